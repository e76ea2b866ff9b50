#include "dialogs/entry/EntryFamily.h"

#include <utility>

#include "client/cltClient.h"
#include "dialogs/entry/CNSelectWorldListDlg.h"
#include "dialogs/entry/options/CNSoundOnOffDlg.h"

namespace {

template <class T>
CDialogBase* Construct() {
    return new T();
}

}  // namespace

void RegisterEntryDialogClasses(cltDialogClasses& classes) {
    classes.Set(CNSoundOnOffDlg::kIndex, {&Construct<CNSoundOnOffDlg>, nullptr, nullptr});
    classes.Set(CNSelectWorldListDlg::kIndex, {&Construct<CNSelectWorldListDlg>, nullptr, nullptr});
}

cltEntryFamilyDialogs::cltEntryFamilyDialogs(cltClient& client, std::unique_ptr<cltEntryDialogs> inner)
    : m_client(client), m_pInner(inner ? std::move(inner) : std::make_unique<cltNullEntryDialogs>()) {}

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
