#pragma once
// The entry family: the world list (42) and the sound and option dialog (32). The program root
// registers the rows (RegisterEntryDialogClasses) and wraps the login road's other dialogs in
// cltEntryFamilyDialogs, which answers the world list from the real dialog.
#include <memory>

#include "client/dialogtable/DialogTable.h"
#include "client/dialogtable/EntryDialogs.h"

class cltClient;
class CNSelectWorldListDlg;

void RegisterEntryDialogClasses(cltDialogClasses& classes);

// The login road's dialogs: the world list is this family's; every other call goes to the inner
// dialogs (those not built here yet).
class cltEntryFamilyDialogs : public cltEntryDialogs {
public:
    cltEntryFamilyDialogs(cltClient& client, std::unique_ptr<cltEntryDialogs> inner);

    void ShowLogin() override { m_pInner->ShowLogin(); }
    void HideLogin() override { m_pInner->HideLogin(); }
    bool IsLoginShown() const override { return m_pInner->IsLoginShown(); }
    void SetLoginStatus(const char* text) override { m_pInner->SetLoginStatus(text); }
    SI32 TakeLoginResult() override { return m_pInner->TakeLoginResult(); }
    void GetLoginAccount(char* out) const override { m_pInner->GetLoginAccount(out); }
    void GetLoginPassword(char* out) const override { m_pInner->GetLoginPassword(out); }
    void SetLoginAccountBox(const char* text) override { m_pInner->SetLoginAccountBox(text); }
    void SetLoginPasswordBox(const char* text) override { m_pInner->SetLoginPasswordBox(text); }

    // The dialog of row 42 when it is the world list.
    bool WorldListExists() const override { return WorldList() != nullptr; }
    bool IsWorldListShown() const override;
    void ShowWorldList() override;
    void OpenOpeningBanner() override { m_pInner->OpenOpeningBanner(); }

    bool CharSelectExists() const override { return m_pInner->CharSelectExists(); }
    void CreateCharSelect() override { m_pInner->CreateCharSelect(); }
    bool TakeCharSelectEnter() override { return m_pInner->TakeCharSelectEnter(); }
    void ShowNotifyText(const char* title, const char* text) override { m_pInner->ShowNotifyText(title, text); }
    void ShowAdminNotice(const char* text) override { m_pInner->ShowAdminNotice(text); }
    bool PanelExists(SI32 index) const override { return m_pInner->PanelExists(index); }
    bool IsPanelShown(SI32 index) const override { return m_pInner->IsPanelShown(index); }
    void ShowPanel(SI32 index) override { m_pInner->ShowPanel(index); }

    CNSelectWorldListDlg* WorldList() const;
    cltEntryDialogs& Inner() const { return *m_pInner; }

private:
    cltClient& m_client;
    std::unique_ptr<cltEntryDialogs> m_pInner;
};
