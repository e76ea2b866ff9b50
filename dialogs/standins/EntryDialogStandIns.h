#pragma once
// Stand-ins for the dialogs of the login road until the entry family builds them: each does the least
// the road needs. The program root installs MakeEntryDialogStandIns as the client's maker of its
// entry dialogs.
// - Login (47): gives result 1 once, at the start, so that the road submits without a click. Its
//   account and password boxes hold the text they were given (at most 19 characters), and that is
//   what the player typed. A status text shows it unless the client holds the login's credentials.
// - World list (42): the entry family's (cltEntryFamilyDialogs); here it does not exist.
// - Character select (49): built when asked; its enter flag is never set.
// - Notify (16) and admin notice (52) show the last texts they were given; the opening banner (244)
//   and the game screen's panels are not there.
// The login, character-select and notify states also show in the client's dialog table,
// whose stand-in dialogs for 47, 49 and 16 are built, shown and hidden with them.
#include <memory>
#include <string>

#include "client/dialogtable/EntryDialogs.h"

class cltClient;

// The stand-ins of the client (an EntryDialogsMaker).
std::unique_ptr<cltEntryDialogs> MakeEntryDialogStandIns(cltClient& client);

class cltEntryDialogStandIns : public cltEntryDialogs {
public:
    explicit cltEntryDialogStandIns(cltClient& client) : m_client(client) {}

    void ShowLogin() override;
    void HideLogin() override;
    bool IsLoginShown() const override { return m_bLoginShown; }
    void SetLoginStatus(const char* text) override;
    SI32 TakeLoginResult() override;
    void GetLoginAccount(char* out) const override;
    void GetLoginPassword(char* out) const override;
    void SetLoginAccountBox(const char* text) override;
    void SetLoginPasswordBox(const char* text) override;

    bool WorldListExists() const override { return false; }
    bool IsWorldListShown() const override { return false; }
    void ShowWorldList() override {}
    void OpenOpeningBanner() override {}

    bool CharSelectExists() const override { return m_bCharSelectExists; }
    void CreateCharSelect() override;
    bool TakeCharSelectEnter() override { return false; }

    void ShowNotifyText(const char* title, const char* text) override;
    void ShowAdminNotice(const char* text) override { m_strAdminNotice = text ? text : ""; }
    // What the notify box and the admin notice show.
    const std::string& GetNotifyTitle() const { return m_strNotifyTitle; }
    const std::string& GetNotifyText() const { return m_strNotifyText; }
    const std::string& GetAdminNoticeText() const { return m_strAdminNotice; }

    bool PanelExists(SI32) const override { return false; }
    bool IsPanelShown(SI32) const override { return false; }
    void ShowPanel(SI32) override {}

private:
    // The stand-in dialog of the client's table that shows the state: built and shown, or hidden.
    void ShowTableDialog(SI16 index, bool show);

    cltClient& m_client;
    bool m_bLoginShown = false;
    SI32 m_siLoginResult = 1;  // the submit at the start
    char m_szAccountBox[kLoginTextSize] = {};
    char m_szPasswordBox[kLoginTextSize] = {};
    bool m_bCharSelectExists = false;
    std::string m_strNotifyTitle;
    std::string m_strNotifyText;
    std::string m_strAdminNotice;
};
