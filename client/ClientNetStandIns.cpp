// Stand-ins for what the client does not have yet: the notice windows, the exit-confirm dialog and
// the play-time notice; and the edition's version number. Each records what it was asked, for the owner
// that replaces it.
#include <cstring>

#include "NLib/ServiceArea.h"
#include "client/cltClient.h"

void cltClient::ShowNotice(const char* title, const char* text, bool toFront) {
    clNetStandInLog.notices.push_back({title ? title : "", text ? text : "", toFront});
}

void cltClient::OpenExitConfirmDlg() { clNetStandInLog.dialogsOpened.push_back(21); }

void cltClient::StartPlayTimeNotice() { ++clNetStandInLog.playTimeNotices; }

// the base's table of editions gives the number
SI32 cltClient::GetClientVersion() const { return GetServiceAreaVersion(uiServiceArea); }
