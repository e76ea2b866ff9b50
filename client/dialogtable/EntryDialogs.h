#pragma once
// What the login road asks of the dialogs it meets: the login dialog (47), the world list (42), the
// character select (49), the notify box (16), the admin notice (52), the opening banner (244) and the
// panels shown on entering the game. The dialogs live in a layer above the client: the program root
// installs the maker of their implementation (SetEntryDialogsMaker), and each client takes its own
// from it; without one the client holds the null object below.
#include <cstddef>
#include <memory>

#include "NLib/NDataTypes.h"

class cltClient;

class cltEntryDialogs {
public:
    static constexpr size_t kLoginTextSize = 20;  // the account and password boxes

    virtual ~cltEntryDialogs() = default;

    // ---- the login dialog (47) ----
    // Shows the dialog without a status text.
    virtual void ShowLogin() = 0;
    virtual void HideLogin() = 0;
    virtual bool IsLoginShown() const = 0;
    // The status line: shows the dialog and the text, also while the client holds the typed account
    // and password; ignored while a publisher login mode is on (cltClient::IsPublisherLoginOn).
    virtual void SetLoginStatus(const char* text) = 0;
    // 1 submit (read once), 2 leave, 0 nothing yet; other values are kept as they are.
    virtual SI32 TakeLoginResult() = 0;
    // What the player typed, each into a 20-byte field (at most 19 characters, terminated).
    virtual void GetLoginAccount(char* out) const = 0;
    virtual void GetLoginPassword(char* out) const = 0;
    // What the account and password boxes show.
    virtual void SetLoginAccountBox(const char* text) = 0;
    virtual void SetLoginPasswordBox(const char* text) = 0;

    // ---- the world list (42) ----
    virtual bool WorldListExists() const = 0;
    virtual bool IsWorldListShown() const = 0;
    // Fills the dialog from the client's world list and shows it. The dialog hides itself once the
    // player chose a world, after giving the choice to the client (cltClient::SetChosenWorld).
    virtual void ShowWorldList() = 0;
    // The opening banner (244) beside it.
    virtual void OpenOpeningBanner() = 0;

    // ---- the character select (49) ----
    virtual bool CharSelectExists() const = 0;
    virtual void CreateCharSelect() = 0;
    // The enter flag: true when the player entered the game, and the flag is cleared.
    virtual bool TakeCharSelectEnter() = 0;
    // Back to the login after a lost link: the world list hidden, the character select closed.
    virtual void CloseRoadDialogs() {}

    // ---- notices ----
    // The notify box (16) with its title and text (CNNotifyMsgDlg::ShowText).
    virtual void ShowNotifyText(const char* title, const char* text) = 0;
    // The admin notice (52), built when missing, with its text.
    virtual void ShowAdminNotice(const char* text) = 0;

    // ---- the panels of the game screen (13, 193, 194, 195, 277, 279) ----
    virtual bool PanelExists(SI32 index) const = 0;
    virtual bool IsPanelShown(SI32 index) const = 0;
    virtual void ShowPanel(SI32 index) = 0;
};

// Neutral answers: nothing is shown, exists or was chosen, and the login result is "nothing yet".
class cltNullEntryDialogs : public cltEntryDialogs {
public:
    void ShowLogin() override {}
    void HideLogin() override {}
    bool IsLoginShown() const override { return false; }
    void SetLoginStatus(const char*) override {}
    SI32 TakeLoginResult() override { return 0; }
    void GetLoginAccount(char* out) const override;
    void GetLoginPassword(char* out) const override;
    void SetLoginAccountBox(const char*) override {}
    void SetLoginPasswordBox(const char*) override {}
    bool WorldListExists() const override { return false; }
    bool IsWorldListShown() const override { return false; }
    void ShowWorldList() override {}
    void OpenOpeningBanner() override {}
    bool CharSelectExists() const override { return false; }
    void CreateCharSelect() override {}
    bool TakeCharSelectEnter() override { return false; }
    void ShowNotifyText(const char*, const char*) override {}
    void ShowAdminNotice(const char*) override {}
    bool PanelExists(SI32) const override { return false; }
    bool IsPanelShown(SI32) const override { return false; }
    void ShowPanel(SI32) override {}
};

// What makes a client's entry dialogs; the program root installs it (null removes it).
using EntryDialogsMaker = std::unique_ptr<cltEntryDialogs> (*)(cltClient& client);
void SetEntryDialogsMaker(EntryDialogsMaker maker);
// The installed maker's dialogs for the client, or the null object.
std::unique_ptr<cltEntryDialogs> MakeEntryDialogs(cltClient& client);
