#pragma once
// Stand-ins for the dialogs of the login road until the entry family builds them: each does the least
// the road needs. The program root installs MakeEntryDialogStandIns as the client's maker of its
// entry dialogs.
// - Login (47), world list (42) and character select (49): the entry family's
//   (cltEntryFamilyDialogs); here they give the neutral answers.
// - Admin notice (52): the dialog of its row (CNNoticeAdminDlg through its face) shows the text, and
//   the last text is kept here; the opening banner (244) is the dialog table's, and the game screen's
//   panels are what the dialog table holds.
// The notify box is the client's dialog 16 (CNNotifyMsgDlg::ShowText through its face); the last
// title and text are kept here as well.
#include <memory>
#include <string>

#include "client/dialogtable/EntryDialogs.h"

class cltClient;

// The stand-ins of the client (an EntryDialogsMaker).
std::unique_ptr<cltEntryDialogs> MakeEntryDialogStandIns(cltClient& client);

class cltEntryDialogStandIns : public cltNullEntryDialogs {
public:
    explicit cltEntryDialogStandIns(cltClient& client) : m_client(client) {}

    bool WorldListExists() const override { return false; }
    bool IsWorldListShown() const override { return false; }
    void ShowWorldList() override {}
    // The factory builds the banner once per entry into the server-selection step.
    void OpenOpeningBanner() override;

    void ShowNotifyText(const char* title, const char* text) override;
    // The admin notice (52), built when missing for a text; a null text deletes it.
    void ShowAdminNotice(const char* text) override;
    // What the notify box and the admin notice show.
    const std::string& GetNotifyTitle() const { return m_strNotifyTitle; }
    const std::string& GetNotifyText() const { return m_strNotifyText; }
    const std::string& GetAdminNoticeText() const { return m_strAdminNotice; }

    // the game screen's panels (the menu bar among them) are the dialog table's
    bool PanelExists(SI32 index) const override;
    bool IsPanelShown(SI32 index) const override;
    void ShowPanel(SI32 index) override;

private:
    cltClient& m_client;
    std::string m_strNotifyTitle;
    std::string m_strNotifyText;
    std::string m_strAdminNotice;
};
