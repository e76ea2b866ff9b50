#pragma once
// The entry family: the login dialog (47), the world list (42), the character select (49), the make
// (51) and delete (55) dialogs and the sound and option dialog (32). The program root registers the rows (RegisterEntryDialogClasses) and
// wraps the login road's other dialogs in cltEntryFamilyDialogs, which answers the login, the world
// list and the character select from the real dialogs.
#include <memory>

#include "client/dialogtable/DialogTable.h"
#include "client/dialogtable/EntryDialogs.h"

class cltClient;
class CNLoginDlg;
class CNSelectCharDlg;
class CNSelectWorldListDlg;

void RegisterEntryDialogClasses(cltDialogClasses& classes);

// The login road's dialogs: the login, the world list and the character select are this family's;
// every other call goes to the inner dialogs (those not built here yet).
class cltEntryFamilyDialogs : public cltEntryDialogs {
public:
    cltEntryFamilyDialogs(cltClient& client, std::unique_ptr<cltEntryDialogs> inner);

    // The dialog of row 47, built when missing.
    void ShowLogin() override;
    void HideLogin() override;
    bool IsLoginShown() const override;
    void SetLoginStatus(const char* text) override;
    SI32 TakeLoginResult() override;
    void GetLoginAccount(char* out) const override;
    // The password leaves the dialog: its account block is wiped.
    void GetLoginPassword(char* out) const override;
    void SetLoginAccountBox(const char* text) override;
    void SetLoginPasswordBox(const char* text) override;

    // The dialog of row 42 when it is the world list.
    bool WorldListExists() const override { return WorldList() != nullptr; }
    bool IsWorldListShown() const override;
    void ShowWorldList() override;
    void OpenOpeningBanner() override { m_pInner->OpenOpeningBanner(); }

    // The dialog of row 49: it exists until it deletes itself on entering the game.
    bool CharSelectExists() const override;
    void CreateCharSelect() override;
    bool TakeCharSelectEnter() override;
    void CloseRoadDialogs() override;
    void ShowNotifyText(const char* title, const char* text) override { m_pInner->ShowNotifyText(title, text); }
    void ShowAdminNotice(const char* text) override { m_pInner->ShowAdminNotice(text); }
    // the game screen's panels are whatever the start-up pass built at their rows
    bool PanelExists(SI32 index) const override;
    bool IsPanelShown(SI32 index) const override;
    void ShowPanel(SI32 index) override;

    CNSelectWorldListDlg* WorldList() const;
    // The dialog of row 47 when it is the login dialog, built when the slot is empty.
    CNLoginDlg* Login() const;
    CNSelectCharDlg* CharSelect() const;
    cltEntryDialogs& Inner() const { return *m_pInner; }

private:
    cltClient& m_client;
    std::unique_ptr<cltEntryDialogs> m_pInner;
};
