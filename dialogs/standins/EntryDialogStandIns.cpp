/*
 * Passes the login road's notices on to the client's dialogs and keeps a copy of the last texts,
 * so they can be read back without the dialogs. Questions about panels are answered from the
 * client's dialog table at the moment of the call, so no panel state is held here that could go
 * stale.
 */
#include "dialogs/standins/EntryDialogStandIns.h"

#include "client/cltClient.h"
#include "client/dialogtable/NoticeFaces.h"
#include "client/dialogtable/QuestionFaces.h"
#include "interface/CDialogController.h"
#include "common/records/DialogIndexMenus.h"

std::unique_ptr<cltEntryDialogs> MakeEntryDialogStandIns(cltClient& client) {
    return std::make_unique<cltEntryDialogStandIns>(client);
}

void cltEntryDialogStandIns::ShowNotifyText(const char* title, const char* text) {
    m_strNotifyTitle = title ? title : "";
    m_strNotifyText = text ? text : "";
    if (auto* notify = m_client.OpenDialogFace<cltNotifyMsgFace>(DLG_NOTIFYMSG)) notify->ShowText(title, text);
}

void cltEntryDialogStandIns::ShowAdminNotice(const char* text) {
    m_strAdminNotice = text ? text : "";
    // A text opens the dialog, while null only looks up one that already exists, so that taking a
    // notice away does not build a dialog first.
    auto* notice = text ? m_client.OpenDialogFace<cltNoticeAdminFace>(DLG_NOTICEADMIN)
                        : m_client.GetDialogFace<cltNoticeAdminFace>(DLG_NOTICEADMIN);
    if (notice) notice->ShowNotice(text);
}

bool cltEntryDialogStandIns::PanelExists(SI32 index) const { return m_client.GetDialog(index) != nullptr; }

bool cltEntryDialogStandIns::IsPanelShown(SI32 index) const {
    const CDialogController* panel = m_client.GetDialog(index);
    return panel && panel->IsShown();
}

void cltEntryDialogStandIns::ShowPanel(SI32 index) {
    if (CDialogController* panel = m_client.GetDialog(index)) panel->Show(true);
}

void cltEntryDialogStandIns::OpenOpeningBanner() {
    constexpr SI16 kOpeningBanner = 244;
    m_client.CreateInterface(kOpeningBanner, false);
}
