/*
 * Adds a crystal slot to an artifact. OnDrop takes the artifact into m_clItem[0] and then a
 * crystal into m_clItem[1], the create button asks for confirmation, and RetMsgBox starts the
 * work. Action sends the request when the work ends, and SetResult shows the item that comes back.
 * The rule check runs twice, before the work and again before sending, and the create button stays
 * off in between.
 */
#include "dialogs/quest/artifact/NArtifactSlotCreateDlg.h"

#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/items/ItemManagerRules.h"
#include "common/items/cltItemManager.h"
#include "common/records/ItemTypeNumbers.h"
#include "dialogs/quest/artifact/CNArtifactBaseDlg.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListView.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NArtifactDlg/NArtifactSlotCreateDlg.ddf";
constexpr SI32 kConfirmTitle = 578, kConfirmText = 8360;

constexpr questdialogs::sControlRow kRows[] = {
    {"button", "button_static_register_item", 162}, {"button", "button_static_register_crystal", 163},
    {"button", "button_static_New_Item", 164},      {"button", "button_slot_create", 165},
    {"listview", "listview_equip_register", 167},   {"listview", "listview_crystal_register", 168},
    {"listview", "listview_result_item", 169},      {"outline", "outline_NONAME1", 170},
    {"outline", "outline_NONAME2", 171},            {"outline", "outline_NONAME3", 172},
    {"outline", "outline_NONAME4", 173},            {"outline", "outline_NONAME5", 174},
    {"outline", "outline_NONAME6", 175},            {"outline", "outline_NONAME7", 176},
};

}  // namespace

NArtifactSlotCreateDlg::NArtifactSlotCreateDlg(CNArtifactBaseDlg* owner)
    : NArtifactPageDlg(owner, "NArtifactSlotCreateDlg") {}

NArtifactSlotCreateDlg::~NArtifactSlotCreateDlg() = default;

void NArtifactSlotCreateDlg::Create(CDialogController*) {
    BuildPage(kLayout, "dialog_slot_create", kDialogId, &ArtifactPageEvent<NArtifactSlotCreateDlg>, kRows,
              std::size(kRows));
    ShowController(ID_GAUGE, false);
}

bool NArtifactSlotCreateDlg::BothItems() const { return m_clItem[0].siUnique > 0 && m_clItem[1].siUnique > 0; }

void NArtifactSlotCreateDlg::OnEvent(SI32 event, SI32 controlId) {
    if (Blocked()) return;
    if (controlId == 0) {
        DeleteDialog();
    } else if (controlId == ID_CREATE) {
        if (!BothItems()) {
            artifact::Notice(8084);
            return;
        }
        sMsgBox box{};
        box.Set(m_pOwner, GetTxtFromMgr(kConfirmTitle), GetTxtFromMgr(kConfirmText), 1,
                CNArtifactBaseDlg::MSG_SLOTCREATE);
        if (ClientLogic()) DialogHost().PushMsgBox(&box, nullptr, 0);
    } else if (controlId == ID_EQUIP && event == EVENT_LISTVIEW_RBUTTONUP) {
        // Taking the artifact back drops the material too, because that was accepted against this
        // artifact's slot limit.
        EmptyView(ID_EQUIP);
        EmptyView(ID_MATERIAL);
        m_siEquipPos = m_siMaterialPos = 0;
        m_clItem[0] = m_clItem[1] = cltItem{};
    }
}

SI32 NArtifactSlotCreateDlg::Check() const {
    return CheckCrystalSlotCreate(artifact::Items(), &m_clItem[0], &m_clItem[1]);
}

// Starts the work only after a yes, with both items still there. The button then stays off until
// SendSlotCreate is refused, SetResult brings an answer or Reset runs.
void NArtifactSlotCreateDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    if (!ok || msgNumber != CNArtifactBaseDlg::MSG_SLOTCREATE || !BothItems() || Blocked()) return;
    // checked in full before the animation: a refusal afterwards would leave the button dead
    if (Check() != CRYSTALCHECK_OK) return;
    m_bGauge = 1;
    SetButton(ID_CREATE, false);
}

bool NArtifactSlotCreateDlg::OnDrop(sDragItem* drag) {
    if (Blocked()) return true;
    if (!drag || drag->siKind != DRAGITEM_KIND_ITEM) return false;
    if (drag->siTargetControlId == ID_EQUIP) {
        // Set before the call because the registering code tests it: 0 stands for the artifact, 1
        // for the material.
        m_uiSelected = 0;
        m_siEquipPos = static_cast<SI16>(drag->siSourceSlot);
        RegisterEquip(drag->clItem);
        return true;
    }
    if (drag->siTargetControlId == ID_MATERIAL) {
        m_uiSelected = 1;
        m_siMaterialPos = static_cast<SI16>(drag->siSourceSlot);
        RegisterMaterial(drag->clItem);
        return true;
    }
    return false;
}

bool NArtifactSlotCreateDlg::RegisterEquip(const cltItem& item) {
    if (m_uiSelected != 0) return false;
    if (!artifact::IsArtifactItem(item.siUnique)) {
        artifact::Notice(8084);
        return false;
    }
    // The old material and result go first, as they belong to the previous artifact. ClearItems
    // leaves the positions alone, so the one OnDrop has just stored is kept.
    ClearItems();
    m_clItem[0] = item;
    artifact::ShowItem(Get<CListView>(ID_EQUIP), item, item.siItemNum);
    return true;
}

bool NArtifactSlotCreateDlg::CheckSlotLimit() {
    if (m_uiSelected != 1) return false;
    const cltItem& equip = m_clItem[0];
    if (equip.siUnique <= 0) {
        artifact::Notice(8084);
        return false;
    }
    // An artifact already at its limit is refused: with a limit of 3, 2 slots pass and 3 do not.
    // The limit depends on the item's required level.
    if (equip.uiCrystalSlotNum >= artifact::MaxCrystalSlots(equip.GetRequiredLevel(artifact::Items()))) {
        artifact::Notice(8087);
        return false;
    }
    return true;
}

// A missing slot-creation attribute and the refusals of CheckSlotLimit can give a notice; an
// unusable item, or one whose type is no crystal, is refused silently.
bool NArtifactSlotCreateDlg::RegisterMaterial(const cltItem& item) {
    cltItemManager* items = artifact::Items();
    if (!items || !artifact::IsUsableMaterial(item.siUnique)) return false;
    if (!items->IsItemInfoAtb(item.siUnique, ITEMINFOATB_CRYSTAL_SLOT_CREATE)) {
        artifact::Notice(8402);
        return false;
    }
    if (!CheckSlotLimit() || item.GetType(items) != ITEMTYPE_CRYSTAL) return false;
    m_clItem[1] = item;
    artifact::ShowItem(Get<CListView>(ID_MATERIAL), item, item.siItemNum);
    return true;
}

void NArtifactSlotCreateDlg::SendSlotCreate() {
    // only a passed check sends; a refusal gives the button back
    if (Check() != CRYSTALCHECK_OK) {
        SetButton(ID_CREATE, true);
        return;
    }
    sArtifactSlotCreate record{};
    record.siEquipPos = m_siEquipPos;
    record.clEquip = m_clItem[0];
    record.siMaterialPos = m_siMaterialPos;
    record.clMaterial = m_clItem[1];
    // One piece is sent. Only the record is changed, so the page's own entry keeps the full stack
    // count.
    record.clMaterial.siItemNum = 1;
    SetButton(ID_CREATE, false);
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_CREATECRYSTALSLOT>(record);
}

void NArtifactSlotCreateDlg::Action() {
    // The request waits until StepWork reports the end of the work that RetMsgBox began by setting
    // m_bGauge.
    if (StepWork()) SendSlotCreate();
}

void NArtifactSlotCreateDlg::DrawFront(SI16 x, SI16 y) {
    if (m_bGauge) DrawGauge(x, y, ID_GAUGE);
    if (m_bEffect) {
        DrawEffect(x, y, ID_RESULT);
        AdvanceEffect();
    }
}

void NArtifactSlotCreateDlg::SetResult(const cltItem& item) {
    ClearItems();
    // m_clResult is set only when the cell really shows the item, so the two agree. An empty item
    // leaves both cleared, and the button still comes back.
    if (item.siUnique > 0 && artifact::ShowItem(Get<CListView>(ID_RESULT), item, item.siItemNum)) m_clResult = item;
    SetButton(ID_CREATE, true);
}

void NArtifactSlotCreateDlg::ClearItems() {
    m_clItem[0] = m_clItem[1] = m_clResult = cltItem{};
    for (SI16 id : {ID_EQUIP, ID_MATERIAL, ID_RESULT}) EmptyView(id);
}

void NArtifactSlotCreateDlg::Reset() {
    ClearItems();
    // With nothing selected, RegisterEquip and CheckSlotLimit refuse until a drop picks a cell
    // again.
    m_uiSelected = kNone;
    ResetWork();
    SetButton(ID_CREATE, true);
}
