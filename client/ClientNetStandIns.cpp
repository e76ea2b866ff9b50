// Stand-ins for what the client does not have yet: the notice windows, the exit-confirm dialog, the
// edition's version number and the play-time notice. Each records what it was asked, for the owner
// that replaces it.
#include <cstring>

#include "NLib/ServiceArea.h"
#include "client/cltClient.h"

void cltClient::ShowNotice(const char* title, const char* text, bool toFront) {
    clNetStandInLog.notices.push_back({title ? title : "", text ? text : "", toFront});
}

void cltClient::OpenExitConfirmDlg() { clNetStandInLog.dialogsOpened.push_back(21); }

void cltClient::StartPlayTimeNotice() { ++clNetStandInLog.playTimeNotices; }

SI32 cltClient::GetClientVersion() const {
    switch (uiServiceArea) {
        case ConstServiceArea_Korea: return 460;
        case ConstServiceArea_China: return 149;
        case ConstServiceArea_Japan: return 275;
        case ConstServiceArea_English: return 357;
        case ConstServiceArea_Taiwan: return 505;
        case ConstServiceArea_USA: return 538;
        case ConstServiceArea_QZTChina: return 612;
        default: return 100;
    }
}
