#include "dialogs/entry/charstatus/CNCharStatusSummonDlg.h"

#include "dialogs/entry/charstatus/CharStatusParts.h"
#include "interface/CInterfaceFactory.h"

namespace {
constexpr const char* kLayout = "NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Child_NSummon.ddf";
constexpr const char* kDialogEntry = "dialog_summon";
}  // namespace

CNCharStatusSummonDlg::CNCharStatusSummonDlg() = default;
CNCharStatusSummonDlg::~CNCharStatusSummonDlg() = default;

void CNCharStatusSummonDlg::CreatePage(CDialogController* parent) {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    charstatus::CreatePage(this, factory, kLayout, kDialogEntry, kChildId, parent, nullptr, 400, 420);
    HidePage();
}

void CNCharStatusSummonDlg::ShowPage() {
    m_bShown = 1;
    Show(true);
}

void CNCharStatusSummonDlg::HidePage() {
    m_bShown = 0;
    Show(false);
}
