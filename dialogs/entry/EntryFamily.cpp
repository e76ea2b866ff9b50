/*
 * Ties the login road to the real dialogs. One function fills the class table with a constructor
 * for each dialog index; the wrapper class then finds its dialogs in the client by those same
 * indexes. It keeps no dialog pointers and looks them up again on each call, so a dialog that has
 * gone is met as null instead of as a stale pointer. The login dialog is built on demand, while
 * the world list, the character select and the panels are only looked up, and a call for a missing
 * one does nothing or answers false.
 */
#include "dialogs/entry/EntryFamily.h"

#include <utility>

#include "client/cltClient.h"
#include "dialogs/entry/CNDeleteCharDlg.h"
#include "dialogs/entry/CNLoginDlg.h"
#include "dialogs/entry/CNMakeCharDlg.h"
#include "dialogs/entry/CNSelectCharDlg.h"
#include "dialogs/entry/CNSelectWorldListDlg.h"
#include "dialogs/entry/charstatus/CNChangeCharDlg.h"
#include "dialogs/entry/charstatus/CNCharStatusAbilityDetailDlg.h"
#include "dialogs/entry/charstatus/CNCharStatusDlg.h"
#include "dialogs/entry/charstatus/CNCharStatusEquipDlg.h"
#include "dialogs/entry/charstatus/CNCharStatusQuestDlg.h"
#include "dialogs/entry/charstatus/CNChangeGreetingDlg.h"
#include "dialogs/entry/charstatus/CNSummonResetDlg.h"
#include "dialogs/entry/charstatus/CNChangeHorseDlg.h"
#include "dialogs/entry/charstatus/CNChangeNameDlg.h"
#include "dialogs/entry/notices/CNDeathDlg.h"
#include "dialogs/entry/notices/CNEventNoticeDlg.h"
#include "dialogs/entry/notices/CNMakeItemDlg.h"
#include "dialogs/entry/infobook/CNHuntmapInfoDlg.h"
#include "dialogs/entry/infobook/CNInfoParentDlg.h"
#include "dialogs/entry/infobook/CNMonsterInfoDlg.h"
#include "dialogs/entry/infobook/CNVillageinfoDlg.h"
#include "dialogs/entry/notices/CNRareItemDlg.h"
#include "dialogs/entry/notices/CNSelectTicketDlg.h"
#include "dialogs/entry/notices/CNSiegeWinDlg.h"
#include "dialogs/entry/notices/CNVillageWarInfoDlg.h"
#include "dialogs/entry/options/CNSoundOnOffDlg.h"
#include "dialogs/entry/statusbar/CNStatusBarDlg.h"
#include "dialogs/entry/statusbar/CNStatusMenuDlg.h"
#include "interface/CEditBox.h"

// Each row is stored under the index its class declares, so the lookups further down, which use
// the same constants, find the matching class. Only the constructor slot is filled; the other two
// stay null.
void RegisterEntryDialogClasses(cltDialogClasses& classes) {
    classes.Set(CNSoundOnOffDlg::kIndex, {&Construct<CNSoundOnOffDlg>, nullptr, nullptr});
    classes.Set(CNSelectWorldListDlg::kIndex, {&Construct<CNSelectWorldListDlg>, nullptr, nullptr});
    classes.Set(CNLoginDlg::kIndex, {&Construct<CNLoginDlg>, nullptr, nullptr});
    classes.Set(CNSelectCharDlg::kIndex, {&Construct<CNSelectCharDlg>, nullptr, nullptr});
    classes.Set(CNDeleteCharDlg::kIndex, {&Construct<CNDeleteCharDlg>, nullptr, nullptr});
    classes.Set(CNMakeCharDlg::kIndex, {&Construct<CNMakeCharDlg>, nullptr, nullptr});
    classes.Set(CNRareItemDlg::kIndex, {&Construct<CNRareItemDlg>, nullptr, nullptr});
    classes.Set(CNSelectTicketDlg::kIndex, {&Construct<CNSelectTicketDlg>, nullptr, nullptr});
    classes.Set(CNSiegeWinDlg::kIndex, {&Construct<CNSiegeWinDlg>, nullptr, nullptr});
    classes.Set(CNStatusBarDlg::kIndex, {&Construct<CNStatusBarDlg>, nullptr, nullptr});
    classes.Set(CNStatusMenuDlg::kIndex, {&Construct<CNStatusMenuDlg>, nullptr, nullptr});
    classes.Set(CNStatusButtonMenuDlg::kIndex, {&Construct<CNStatusButtonMenuDlg>, nullptr, nullptr});
    classes.Set(CNStatusButtonMenu2Dlg::kIndex, {&Construct<CNStatusButtonMenu2Dlg>, nullptr, nullptr});
    classes.Set(CNDeathDlg::kIndex, {&Construct<CNDeathDlg>, nullptr, nullptr});
    classes.Set(CNEventNoticeDlg::kIndex, {&Construct<CNEventNoticeDlg>, nullptr, nullptr});
    classes.Set(CNVillageWarInfoDlg::kIndex, {&Construct<CNVillageWarInfoDlg>, nullptr, nullptr});
    classes.Set(CNMakeItemDlg::kIndex, {&Construct<CNMakeItemDlg>, nullptr, nullptr});
    classes.Set(CNChangeCharDlg::kIndex, {&Construct<CNChangeCharDlg>, nullptr, nullptr});
    classes.Set(CNChangeHorseDlg::kIndex, {&Construct<CNChangeHorseDlg>, nullptr, nullptr});
    classes.Set(CNChangeNameDlg::kIndex, {&Construct<CNChangeNameDlg>, nullptr, nullptr});
    classes.Set(CNChangeGreetingDlg::kIndex, {&Construct<CNChangeGreetingDlg>, nullptr, nullptr});
    classes.Set(CNCharStatusAbilityDetailDlg::kIndex, {&Construct<CNCharStatusAbilityDetailDlg>, nullptr, nullptr});
    classes.Set(CNCharStatusDlg::kIndex, {&Construct<CNCharStatusDlg>, nullptr, nullptr});
    classes.Set(CNCharStatusEquipDlg::kIndex, {&Construct<CNCharStatusEquipDlg>, nullptr, nullptr});
    classes.Set(CNCharStatusQuestDlg::kIndex, {&Construct<CNCharStatusQuestDlg>, nullptr, nullptr});
    classes.Set(CNSummonResetDlg::kIndex, {&Construct<CNSummonResetDlg>, nullptr, nullptr});
    // the two information books
    classes.Set(CNInfoParentDlg::kMainIndex,
                {[]() -> CDialogBase* { return new CNInfoParentDlg(CNInfoParentDlg::kMainIndex); }, nullptr, nullptr});
    // One class serves both books and takes its index as a constructor argument, so a lambda
    // passes it in where the other rows use Construct. The lambda captures nothing, which lets it
    // serve as a plain function pointer.
    classes.Set(CNInfoParentDlg::kSecondIndex,
                {[]() -> CDialogBase* { return new CNInfoParentDlg(CNInfoParentDlg::kSecondIndex); }, nullptr, nullptr});
    // the monster, hunting-map and village pages under their own indexes (the books build their controls)
    classes.Set(CNMonsterInfoDlg::kIndex, {&Construct<CNMonsterInfoDlg>, nullptr, nullptr});
    classes.Set(CNHuntmapInfoDlg::kIndex, {&Construct<CNHuntmapInfoDlg>, nullptr, nullptr});
    classes.Set(CNVillageinfoDlg::kIndex, {&Construct<CNVillageinfoDlg>, nullptr, nullptr});
}

// A null inner is replaced by a cltNullEntryDialogs, so m_pInner is never null and the forwarding
// methods and Inner() can dereference it unchecked. The client is held by reference and must
// outlive this object.
cltEntryFamilyDialogs::cltEntryFamilyDialogs(cltClient& client, std::unique_ptr<cltEntryDialogs> inner)
    : m_client(client), m_pInner(inner ? std::move(inner) : std::make_unique<cltNullEntryDialogs>()) {}

// The cast gives null both for an empty slot and for a dialog of another class at this index, so
// callers need just one test.
CNSelectWorldListDlg* cltEntryFamilyDialogs::WorldList() const {
    return dynamic_cast<CNSelectWorldListDlg*>(m_client.GetDialog(CNSelectWorldListDlg::kIndex));
}

bool cltEntryFamilyDialogs::IsWorldListShown() const {
    const CNSelectWorldListDlg* dialog = WorldList();
    return dialog && dialog->IsShown();
}

void cltEntryFamilyDialogs::ShowWorldList() {
    if (CNSelectWorldListDlg* dialog = WorldList()) dialog->Show();
}

// Looks the slot up a second time because CreateInterface may just have filled it. The result is
// still null if the build failed or if the slot holds a dialog of another class, which is not
// replaced. Callers therefore have to test it, and even the const getters that come through here
// can create the dialog.
CNLoginDlg* cltEntryFamilyDialogs::Login() const {
    if (!m_client.GetDialog(CNLoginDlg::kIndex)) m_client.CreateInterface(CNLoginDlg::kIndex, true);
    return dynamic_cast<CNLoginDlg*>(m_client.GetDialog(CNLoginDlg::kIndex));
}

void cltEntryFamilyDialogs::ShowLogin() {
    if (CNLoginDlg* dialog = Login()) dialog->ShowLogin(nullptr);
}

void cltEntryFamilyDialogs::HideLogin() {
    if (CNLoginDlg* dialog = Login()) dialog->Hide();
}

// Goes to the client directly instead of through Login(), so merely asking does not build the
// dialog; an empty slot counts as not shown.
bool cltEntryFamilyDialogs::IsLoginShown() const {
    const CNLoginDlg* dialog = dynamic_cast<CNLoginDlg*>(m_client.GetDialog(CNLoginDlg::kIndex));
    return dialog && dialog->IsShown();
}

// The status goes through the same ShowLogin call that opens the dialog, where a null text is
// passed for opening without a status.
void cltEntryFamilyDialogs::SetLoginStatus(const char* text) {
    if (CNLoginDlg* dialog = Login()) dialog->ShowLogin(text);
}

// Without a login dialog the answer is 0.
SI32 cltEntryFamilyDialogs::TakeLoginResult() {
    CNLoginDlg* dialog = Login();
    return dialog ? dialog->GetAction() : 0;
}

// Without a dialog the buffer becomes an empty string, so the caller does not read old contents; a
// null out is skipped on that path. No size is passed, so the caller must provide room for the
// whole account name.
void cltEntryFamilyDialogs::GetLoginAccount(char* out) const {
    if (CNLoginDlg* dialog = Login()) dialog->TakeAccountId(out);
    else if (out) out[0] = '\0';
}

void cltEntryFamilyDialogs::GetLoginPassword(char* out) const {
    if (CNLoginDlg* dialog = Login()) dialog->TakePassword(out);
    else if (out) out[0] = '\0';
}

// A null text empties the box. The box is tested apart from the dialog, since GetAccountBox can
// return null on its own.
void cltEntryFamilyDialogs::SetLoginAccountBox(const char* text) {
    CNLoginDlg* dialog = Login();
    if (dialog && dialog->GetAccountBox()) dialog->GetAccountBox()->SetText(text ? text : "");
}

void cltEntryFamilyDialogs::SetLoginPasswordBox(const char* text) {
    CNLoginDlg* dialog = Login();
    if (dialog && dialog->GetPasswordBox()) dialog->GetPasswordBox()->SetText(text ? text : "");
}

// Unlike Login(), this does not build a missing dialog: creation is a separate step,
// CreateCharSelect, so that the dialog's existence can be asked about without changing it.
CNSelectCharDlg* cltEntryFamilyDialogs::CharSelect() const {
    return dynamic_cast<CNSelectCharDlg*>(m_client.GetDialog(CNSelectCharDlg::kIndex));
}

// Tests only that the slot is filled, without the class check that CharSelect() makes.
bool cltEntryFamilyDialogs::CharSelectExists() const { return m_client.GetDialog(CNSelectCharDlg::kIndex) != nullptr; }

void cltEntryFamilyDialogs::CreateCharSelect() { m_client.CreateInterface(CNSelectCharDlg::kIndex, false); }

// A missing dialog reads as no hand-off, so this can be asked before the character select is
// built.
bool cltEntryFamilyDialogs::TakeCharSelectEnter() {
    CNSelectCharDlg* dialog = CharSelect();
    return dialog && dialog->TakeHandOff();
}

// The two dialogs are closed differently: the world list is only hidden and can be shown again by
// ShowWorldList, while the character select is destroyed and needs CreateCharSelect. The login
// dialog is not touched here.
void cltEntryFamilyDialogs::CloseRoadDialogs() {
    if (CNSelectWorldListDlg* worlds = WorldList()) worlds->Hide();
    // built again, empty, when the next character list comes
    m_client.DestroyInterface(CharSelect());
}

// The panel calls take a table index and accept a dialog of any class in that slot.
bool cltEntryFamilyDialogs::PanelExists(SI32 index) const { return m_client.GetDialog(index) != nullptr; }

bool cltEntryFamilyDialogs::IsPanelShown(SI32 index) const {
    const CDialogController* panel = m_client.GetDialog(index);
    return panel && panel->IsShown();
}

// A panel that was not built is skipped, not created.
void cltEntryFamilyDialogs::ShowPanel(SI32 index) {
    if (CDialogController* panel = m_client.GetDialog(index)) panel->Show(true);
}
