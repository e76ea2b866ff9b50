// What the client core's network and login parts ask of others: the notice window, the exit-confirm
// dialog and the edition's version number.
#include "NLib/ServiceArea.h"
#include "client/dialogtable/NoticeWindows.h"
#include "client/cltClient.h"

namespace {
}  // namespace

void cltClient::ShowNotice(const char* title, const char* text, bool toFront) {
    g_NoticeWindows.ShowNotice(toFront, title, "%s", text ? text : "");
}

void cltClient::OpenExitConfirmDlg() { CreateInterface(DLG_EXITCONFIRM, false); }


// the base's table of editions gives the number
SI32 cltClient::GetClientVersion() const { return GetServiceAreaVersion(uiServiceArea); }
