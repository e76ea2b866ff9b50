/*
 * Keeps a structure's durability, chief, money and tax list current on its page, reading them from
 * the manager's open structure on every third action of the frame.
 */
#include "dialogs/base/structure/CNStrInfoDlg.h"

#include "common/systems/cltStrManager.h"
#include "dialogs/base/structure/CNStrBaseDlg.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "interface/CListBox.h"

void CNStrInfoDlg::InitDlg() {
    SetControlMap(MAP_DURA, "editbox_strdura");
    SetControlMap(MAP_CHIEF, "editbox_chief");
    SetControlMap(MAP_MONEY, "editbox_money");
    SetControlMap(MAP_TAXLIST, "listbox_taxlist");
    strpages::SetUpTaxList(dynamic_cast<CListBox*>(GetMapped(MAP_TAXLIST)));
    // A rebuilt page has an empty list, so Action must fill it again.
    m_siTaxListFilled = 0;
}

void CNStrInfoDlg::Action() {
    cltStrManager* manager = GetStrManager();
    if (!manager || !GetFrame() || GetFrame()->GetActionCounter() % 3 != 0) return;
    const cltStrInfo& info = manager->clOpenStrInfo;
    char text[128] = {};
    strpages::DurabilityText(info.siDura, text, sizeof text);
    SetControlText(MAP_DURA, text);
    // the chief-changed flag 5130 raises
    if (manager->uiFlag[0]) {
        // Cleared on reading, so the name is looked up once per change rather than on each pass.
        manager->uiFlag[0] = 0;
        if (manager->siOpenVillage > 0 && strpages::ChiefName(*manager, text, sizeof text)) SetControlText(MAP_CHIEF, text);
    }
    strpages::MoneyText(info.clMoney.itMoney, text, sizeof text);
    SetControlText(MAP_MONEY, text);
    // Tried again on later passes until FillTaxList reports success, then left alone.
    if (!m_siTaxListFilled && strpages::FillTaxList(dynamic_cast<CListBox*>(GetMapped(MAP_TAXLIST)), info))
        m_siTaxListFilled = 1;
}
