/*
 * Keeps copies of the items chosen for enchanting, shows them in lists and queues the operation. A
 * derived window passes its control ids to the constructor, then calls BeginBuild and, if that is
 * true, MakeControls. TakeItem, SetMaterial and TakeElements copy first and fill the list from the
 * copy. PushEnchant later uses the unique that TakeItem stored.
 */
#include "dialogs/trade/making/CNEnchantBaseDlg.h"

#include <cstring>

#include "client/dialogtable/ActionPumpFaces.h"
#include "common/items/cltItemManager.h"
#include "dialogs/trade/making/MakingCommon.h"
#include "interface/CButton.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListView.h"

CNEnchantBaseDlg::CNEnchantBaseDlg(const sIds& ids) : m_clIds(ids) {}

CNEnchantBaseDlg::~CNEnchantBaseDlg() = default;

CButton* CNEnchantBaseDlg::GetButton(SI16 id) const {
    // The four element ids must be consecutive: with siWater at 10, id 12 gives m_pElement[2],
    // wind.
    if (id >= m_clIds.siWater && id < m_clIds.siWater + 4) return m_pElement[id - m_clIds.siWater].get();
    return id == m_clIds.siStart ? m_pStart.get() : nullptr;
}

CListView* CNEnchantBaseDlg::GetList(SI16 id) const {
    if (id == m_clIds.siItem) return m_pItemList.get();
    if (id == m_clIds.siMaterial) return m_pMaterialList.get();
    return id == m_clIds.siElements ? m_pElementList.get() : nullptr;
}

bool CNEnchantBaseDlg::BeginBuild() {
    // The mark is set before any control exists, so a second build can't start even while the
    // first is running.
    if (m_bBuilt) return false;
    m_bBuilt = true;
    return true;
}

void CNEnchantBaseDlg::MakeControls(CInterfaceFactory& factory) {
    making::NewControl(factory, m_pItemList, this, m_clIds.siItem, "listview_OriginalItem");
    making::NewControl(factory, m_pMaterialList, this, m_clIds.siMaterial, "listview_MaterialItem");
    making::NewControl(factory, m_pElementList, this, m_clIds.siElements, "listview_ElementItem");
    static constexpr const char* kElementNames[4] = {"button_Water", "button_Fire", "button_Wind", "button_Ground"};
    for (SI32 i = 0; i < 4; ++i)
        making::NewControl(factory, m_pElement[i], this, static_cast<SI16>(m_clIds.siWater + i), kElementNames[i]);
    making::NewControl(factory, m_pStart, this, m_clIds.siStart, "button_StartEnchant");
}

void CNEnchantBaseDlg::TakeItem(const cltItem& item) {
    m_clItem = item;
    m_siItemUnique = item.siUnique;
    making::FillList(m_pItemList.get(), &m_clItem, 1);
}

void CNEnchantBaseDlg::SetMaterial(const cltItem& item) {
    m_clMaterial = item;
    m_siMaterialUnique = item.siUnique;
    making::FillList(m_pMaterialList.get(), &m_clMaterial, 1);
}

void CNEnchantBaseDlg::TakeElements(const cltItem* elements, SI32 count) {
    // A larger count would overrun m_clElement. Entries past a smaller count keep what they held.
    if (count > kMaxElements) count = kMaxElements;
    std::memcpy(static_cast<void*>(m_clElement), elements, sizeof(cltItem) * static_cast<size_t>(count));
    making::FillList(m_pElementList.get(), m_clElement, count);
}

SI32 CNEnchantBaseDlg::ButtonOfKind(SI32 kind) {
    if (kind < 1 || kind > 8) return -1;
    static constexpr SI32 kButton[4] = {1, 0, 2, 3};  // fire, water, wind, ground by (kind - 1) / 2
    // Two kinds share each element: 3 and 4 both give entry 1 of the table, (3 - 1) / 2 and (4 -
    // 1) / 2, which is button 0, water.
    return kButton[(kind - 1) / 2];
}

bool CNEnchantBaseDlg::BelowTopGrade(const cltItemManager& items) const {
    if (m_clItem.siEnchantLevel < items.GetMaxEnchantGrade(m_clItem.siUnique)) return true;
    making::Notice(kStartTitle, 5933);
    return false;
}

void CNEnchantBaseDlg::PushEnchant() const {
    cltNewInventoryFace* inventory = making::Inventory();
    if (!inventory) return;
    sItemAction action = {};
    action.siCode = ITEMACTION_SPECIALUSE2;
    // The operation names the item by its unique, not by its slot; the slots have to reach the
    // server another way.
    action.siValue = m_siItemUnique;
    action.siValue8 = 1;
    inventory->PushOperation(action);
}
