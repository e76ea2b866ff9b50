#pragma once
// Stand-ins for the dialogs of the login road until the entry family builds them: each does the least
// the road needs, as a script says, and records what the client asked of it. The program root
// installs MakeEntryDialogStandIns as the client's maker of its entry dialogs.
// - Login (47): gives result 1 once at the start (and again on SubmitLogin), with the account and
//   password the test put into it; records every status text, and whether it was shown.
// - World list (42): when shown it enters the scripted world (position 1 unless set) through
//   cltClient::SetChosenWorld and hides itself; with no such world it stays shown.
// - Character select (49): its enter flag is never set; the scripted choice queues its own deletion,
//   which the next message pass carries out (the interface manager's deletion pass).
// - Notify (16), admin notice (52), opening banner (244) and the panels record what they were given.
// The login, world-list, character-select and notify states also show in the client's dialog table,
// whose stand-in dialogs for 47, 42, 49 and 16 are built, shown, hidden and deleted with them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/dialogtable/EntryDialogs.h"

class cltClient;

// The stand-ins of the client (an EntryDialogsMaker).
std::unique_ptr<cltEntryDialogs> MakeEntryDialogStandIns(cltClient& client);

class cltEntryDialogStandIns : public cltEntryDialogs {
public:
    explicit cltEntryDialogStandIns(cltClient& client) : m_client(client) {}

    void ShowLogin() override;
    void HideLogin() override;
    bool IsLoginShown() const override { return bLoginShown; }
    void SetLoginStatus(const char* text) override;
    SI32 TakeLoginResult() override;
    void GetLoginAccount(char* out) const override;
    void GetLoginPassword(char* out) const override;
    void SetLoginAccountBox(const char* text) override { strAccountBox = text ? text : ""; }
    void SetLoginPasswordBox(const char* text) override { strPasswordBox = text ? text : ""; }

    bool WorldListExists() const override { return bWorldListExists; }
    bool IsWorldListShown() const override { return bWorldListShown; }
    void ShowWorldList() override;
    void OpenOpeningBanner() override { ++siBannerOpened; }

    bool CharSelectExists() const override { return bCharSelectExists; }
    void CreateCharSelect() override;
    bool TakeCharSelectEnter() override;

    void ShowNotifyText(const char* title, const char* text) override;
    void ShowAdminNotice(const char* text) override;

    bool PanelExists(SI32 index) const override { return m_panels.count(index) != 0; }
    bool IsPanelShown(SI32 index) const override;
    void ShowPanel(SI32 index) override;

    // ---- the script ----
    // The player presses the login button again.
    void SubmitLogin() { siLoginResult = 1; }
    // The player picks a character: the dialog queues its own deletion.
    void ChooseCharacter(SI32 slot);
    // The interface manager's message pass: the queued deletions, then a scripted choice of a
    // character select that exists.
    void MessagePass();
    // A panel of the game screen, built and shown or hidden.
    void AddPanel(SI32 index, bool shown) { m_panels[index] = shown; }

    struct sStatus {
        std::string text;
        bool shown;  // false: the dialog ignored it
    };
    struct sNotify {
        std::string title;
        std::string text;
    };

    // Login dialog
    bool bLoginShown = false;
    SI32 siLoginResult = 1;
    char szAccount[kLoginTextSize] = {};   // what the player "typed"
    char szPassword[kLoginTextSize] = {};
    std::string strAccountBox;
    std::string strPasswordBox;
    std::vector<sStatus> clStatus;
    SI32 siLoginShows = 0;  // ShowLogin calls
    // World list
    bool bWorldListExists = true;
    bool bWorldListShown = false;
    SI32 siScriptedWorld = 1;  // position in the client's world list
    SI32 siWorldListShows = 0;
    SI32 siBannerOpened = 0;
    // Character select
    bool bCharSelectExists = false;
    SI32 siCharSelectCreated = 0;
    SI32 siScriptedCharSlot = -1;  // chosen at the next message pass while the dialog exists
    SI32 siChosenCharSlot = -1;
    bool bCharSelectDeleteQueued = false;
    // Notices
    std::vector<sNotify> clNotify;
    bool bAdminNoticeExists = false;
    std::vector<std::string> clAdminNotice;

    // The status texts that were shown, in order.
    std::vector<std::string> ShownStatus() const;

private:
    // The stand-in dialog of the client's table that shows the state: built and shown, or hidden.
    void ShowTableDialog(SI16 index, bool show);

    cltClient& m_client;
    std::map<SI32, bool> m_panels;  // index -> shown
};
