// Stand-ins for what the links use and the client does not have yet: the login dialog's status
// line, the notice windows, the exit-confirm dialog, the front-server protocol and the edition's
// version number. Each records what it was asked, for the owner that replaces it.
#include <cstring>

#include "NLib/ServiceArea.h"
#include "client/cltClient.h"

void cltClient::ShowLoginStatus(SI32 textNumber) { clNetStandInLog.loginStatus.push_back(textNumber); }

void cltClient::ShowNotice(const char* title, const char* text, bool toFront) {
    clNetStandInLog.notices.push_back({title ? title : "", text ? text : "", toFront});
}

void cltClient::OpenExitConfirmDlg() { clNetStandInLog.dialogsOpened.push_back(21); }

void cltClient::OnFrontMsg(const UI8* msg) {
    if (!msg) return;
    clNetStandInLog.frontMsgs.emplace_back(msg, msg + GetPacketSize(msg));
}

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
