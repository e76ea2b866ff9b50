/*
 * Gives the artifact pages that hold an item and its crystals their common building, input, drop
 * checks and clearing. A derived page passes its control ids in m_Ids and supplies CheckAndStart,
 * RegisterEquip and OnSlotEvent, which are called from here. The item array, the cells and
 * m_uiSelected use one numbering, 0 for the item and 1 to 5 for the slots, and have to change
 * together.
 */
#include "dialogs/quest/artifact/ArtifactCrystalPage.h"

#include "interface/CInterfaceMgr.h"
#include "interface/CListView.h"

NArtifactCrystalPageDlg::NArtifactCrystalPageDlg(CNArtifactBaseDlg* owner, const char* className,
                                                 const sCrystalPageIds& ids)
    : NArtifactPageDlg(owner, className), m_Ids(ids), m_siEquipPos(ids.siNoPos) {}

void NArtifactCrystalPageDlg::BuildCrystalPage(const char* file, const char* entry, SI16 id, DialogCallback callback,
                                               std::span<const questdialogs::sControlRow> rows) {
    BuildPage(file, entry, id, callback, rows.data(), rows.size());
    // The controls exist only after BuildPage, so the format is set afterwards.
    for (SI16 centred : {m_Ids.siCentred1, m_Ids.siCentred2})
        if (CControllerObj* text = Control(centred)) text->m_uiTextFormat = 1;
}

void NArtifactCrystalPageDlg::OnEvent(SI32 event, SI32 controlId) {
    if (Blocked()) return;
    if (controlId == 0) {
        DeleteDialog();
    } else if (controlId == m_Ids.siButton) {
        if (CheckAndStart()) m_bGauge = 1;
    } else if (controlId == m_Ids.siEquip) {
        m_uiSelected = 0;
        if (event == EVENT_LISTVIEW_RBUTTONDOWN) ClearItems();
    } else if (const SI32 k = artifact::SlotOfCell(controlId, m_Ids.siSlot0)) {
        // A k of 0 means that the control is no slot cell. The choice is stored before
        // OnSlotEvent, so the page's handler can already read it.
        m_uiSelected = static_cast<UI8>(k);
        OnSlotEvent(event, k);
    }
}

bool NArtifactCrystalPageDlg::EndsDrop(const sDragItem* drag, std::span<const SI16> given, bool sourceIsPosition,
                                       bool* answer) const {
    if (Blocked()) {
        *answer = true;
        return true;
    }
    if (!drag || drag->siKind != DRAGITEM_KIND_ITEM) {
        *answer = false;
        return true;
    }
    if (sourceIsPosition)
        for (SI16 pos : given)
            if (pos == drag->siSourceSlot) {
                artifact::Notice(8090);
                *answer = true;
                return true;
            }
    return false;
}

bool NArtifactCrystalPageDlg::ShowEquip(const cltItem& item) {
    if (!artifact::ShowItem(Get<CListView>(m_Ids.siEquip), item, item.siItemNum)) return false;
    SetEdit(m_Ids.siSummary, artifact::ItemSummary(item).c_str());
    return true;
}

void NArtifactCrystalPageDlg::SetEquip(const cltItem& item) {
    // Clearing comes first, since it would otherwise wipe what RegisterEquip puts in.
    ClearForEquip();
    m_uiSelected = 0;
    RegisterEquip(item);
    SetButton(m_Ids.siButton, true);
}

void NArtifactCrystalPageDlg::ClearItems() {
    for (cltItem& entry : m_clItem) entry = cltItem{};
    // The range ends at the last slot cell: with five slots, a first id of 20 gives 20 + 5 - 1 =
    // 24.
    EmptyCells(m_Ids.siEquip, static_cast<SI16>(m_Ids.siSlot0 + MAX_CRYSTAL_NUM - 1), m_Ids.siSlotText0,
               m_Ids.siSummary);
}

void NArtifactCrystalPageDlg::Reset() {
    ClearItems();
    // No cell is chosen after a reset, whereas SetEquip leaves the item cell, 0, chosen.
    m_uiSelected = kNone;
    ResetWork();
    SetButton(m_Ids.siButton, true);
}
