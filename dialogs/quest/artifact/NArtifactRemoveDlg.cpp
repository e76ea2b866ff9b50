/*
 * Runs the page on which crystals are taken out of an artifact's slots. OnDrop takes the artifact
 * first, which fills the slot cells, and then a material for each slot to be emptied.
 * CheckAndStart tests the whole choice, the inherited work animation runs, and Action sends the
 * request when it ends. Entry 0 of m_clItem is the artifact and the entries from 1 its crystals;
 * m_uiChosen and m_clMaterial use the same numbering, while m_siMaterialPos and clCrystal count
 * from 0, hence the k - 1 in the code.
 */
#include "dialogs/quest/artifact/NArtifactRemoveDlg.h"

#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/items/ItemManagerRules.h"
#include "common/items/cltItemManager.h"
#include "common/records/ItemTypeNumbers.h"
#include "graphics/CGraphics.h"
#include "interface/CButton.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListView.h"
#include "platform/Clock.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NArtifactDlg/NArtifactRemoveDlg.ddf";
constexpr SI32 kChosenImage = 256, kBlinkImage = 260;
constexpr SI32 kChosenLevel = 8, kBlinkLevel = 16;
constexpr SI32 kChosenOffset = 42, kBlinkOffset = 10;
constexpr UI32 kBlinkMs = 400;
constexpr SI32 kRemoveCaption = 8209, kKeepCaption = 9875;

// The ids must agree with the header's enum. The five slot lists and their edit boxes must keep
// consecutive ids, because the code reaches them as ID_SLOT0 + i and ID_SLOTTEXT0 + i.
constexpr questdialogs::sControlRow kRows[] = {
    {"button", "button_remove", 131},           {"listview", "listview_equip_register_Item", 132},
    {"listview", "listview_NONAME1", 133},      {"listview", "listview_NONAME2", 134},
    {"listview", "listview_NONAME3", 135},      {"listview", "listview_NONAME4", 136},
    {"listview", "listview_NONAME5", 137},      {"statictext", "statictext_NONAME1", 138},
    {"statictext", "statictext_NONAME2", 139},  {"statictext", "statictext_NONAME3", 140},
    {"statictext", "statictext_NONAME4", 141},  {"statictext", "statictext_NONAME5", 142},
    {"statictext", "statictext_NONAME6", 143},  {"statictext", "statictext_NONAME7", 144},
    {"statictext", "statictext_NONAME8", 145},  {"editbox", "editbox_NONAME1", 146},
    {"editbox", "editbox_NONAME2", 147},        {"editbox", "editbox_NONAME3", 148},
    {"editbox", "editbox_NONAME4", 149},        {"editbox", "editbox_NONAME5", 150},
    {"editbox", "editbox_NONAME6", 151},        {"outline", "outline_NONAME1", 152},
    {"outline", "outline_NONAME2", 153},        {"outline", "outline_NONAME3", 154},
    {"outline", "outline_NONAME4", 155},        {"outline", "outline_NONAME7", 158},
};

}  // namespace

NArtifactRemoveDlg::NArtifactRemoveDlg(CNArtifactBaseDlg* owner)
    : NArtifactCrystalPageDlg(owner, "NArtifactRemoveDlg",
                              {ID_REMOVE, ID_EQUIP, ID_SLOT0, ID_SLOTTEXT0, ID_SUMMARY, ID_CENTRED1, ID_CENTRED2, ID_GAUGE, 0}) {
    // Without the client logic both marks stay null, so DrawFront tests each before drawing it.
    // The destructor releases neither.
    if (cltCommonLogic* c = ClientLogic()) {
        m_pChosenMark = c->GetGlobalSpr(kChosenImage);
        m_pBlinkMark = c->GetGlobalSpr(kBlinkImage);
    }
}

NArtifactRemoveDlg::~NArtifactRemoveDlg() = default;

void NArtifactRemoveDlg::Create(CDialogController*) {
    BuildCrystalPage(kLayout, "dialog_remove", kDialogId, &ArtifactPageEvent<NArtifactRemoveDlg>, kRows);
    ShowController(ID_GAUGE, false);
}

void NArtifactRemoveDlg::OnSlotEvent(SI32 event, SI32 k) {
    if (event == EVENT_LISTVIEW_RBUTTONUP) Unchoose(k);
}

// k counts from 1. The three records of a choice go together, so that Check and SendRemove see the
// slot as not chosen.
void NArtifactRemoveDlg::Unchoose(SI32 k) {
    m_uiChosen[k] = 0;
    m_siMaterialPos[k - 1] = 0;
    m_clMaterial[k] = cltItem{};
}

bool NArtifactRemoveDlg::OnDrop(sDragItem* drag) {
    // 0 is no position: only a stack already given to a slot is refused
    bool answer = false;
    // drag is read unchecked from here on, so this shared test has to end a null drag.
    if (EndsDrop(drag, m_siMaterialPos, drag && drag->siSourceSlot != 0, &answer)) return answer;
    const SI32 source = drag->siSourceSlot;
    const cltItem& item = drag->clItem;
    if (item.siUnique == CRYSTAL_REMOVE_MATERIAL || item.siUnique == CRYSTAL_REMOVE_KEEP_MATERIAL)
        if (auto* button = Get<CButton>(ID_REMOVE))
            button->SetText(GetTxtFromMgr(item.siUnique == CRYSTAL_REMOVE_MATERIAL ? kRemoveCaption : kKeepCaption),
                            TEXTFORMAT_KEEP);
    const SI32 target = drag->siTargetControlId;
    if (target == ID_EQUIP) {
        // Cleared before the item is looked at: RegisterEquip refuses an occupied entry 0, and a
        // drop that is no artifact leaves the page empty.
        ClearForEquip();
        m_siEquipPos = 0;
        if (!artifact::IsArtifactItem(item.siUnique)) return true;
        m_uiSelected = 0;
        m_siEquipPos = static_cast<SI16>(source);
        if (!RegisterEquip(item)) {
            m_siEquipPos = 0;
            m_uiSelected = kNone;
        }
        return true;
    }
    if (const SI32 k = artifact::SlotOfCell(target, ID_SLOT0)) {
        // Selection, position and flag are set first because RegisterMaterial finds its slot
        // through m_uiSelected; a refusal takes them back. A drop on the third cell, id 135, gives
        // k = 3 and writes position index 2.
        m_uiSelected = static_cast<UI8>(k);
        m_siMaterialPos[k - 1] = static_cast<SI16>(source);
        m_uiChosen[k] = 1;
        if (!RegisterMaterial(item)) {
            m_uiChosen[k] = 0;
            m_siMaterialPos[k - 1] = 0;
            m_uiSelected = kNone;
        }
        return true;
    }
    return false;
}

bool NArtifactRemoveDlg::RegisterEquip(const cltItem& item) {
    if (m_uiSelected >= kEntries) return false;
    cltItem& entry = m_clItem[m_uiSelected];
    if (entry.siUnique != 0 || entry.siItemNum >= 1) return false;
    entry = item;
    ShowEquip(item);
    ShowSlots();
    return true;
}

// Copies each slot's crystal into the entries from 1 as well as showing it. Only the artifact's
// own slots are visited, so cells beyond SlotCount depend on the clearing done before.
void NArtifactRemoveDlg::ShowSlots() {
    const cltItem& equip = m_clItem[0];
    for (SI32 i = 0; i < artifact::SlotCount(equip); ++i) {
        const cltCrystalSlot& slot = equip.clCrystal[i];
        const SI16 view = static_cast<SI16>(ID_SLOT0 + i);
        EmptyView(view);
        SetEdit(static_cast<SI16>(ID_SLOTTEXT0 + i), slot.siCrystalUnique > 0 ? artifact::SlotText(slot).c_str() : "");
        m_clItem[i + 1] = artifact::CrystalFromSlot(slot);
        artifact::ShowItem(Get<CListView>(view), m_clItem[i + 1], 1);
    }
}

// Accepts a usable removal crystal only for a selected slot that holds a crystal. The material is
// stored with its full stack count; SendRemove reduces it to one.
bool NArtifactRemoveDlg::RegisterMaterial(const cltItem& item) {
    cltItemManager* items = artifact::Items();
    const SI32 k = m_uiSelected;
    const cltItem& equip = m_clItem[0];
    if (!items || !artifact::IsUsableMaterial(item.siUnique) ||
        !items->IsItemInfoAtb(item.siUnique, ITEMINFOATB_CRYSTAL_REMOVE))
        return false;
    if (equip.siUnique <= 0 || k < 1 || k > artifact::SlotCount(equip)) return false;
    if (equip.clCrystal[k - 1].siCrystalUnique <= 0 || item.GetType(items) != ITEMTYPE_CRYSTAL) return false;
    m_clMaterial[k] = item;
    return true;
}

// Passing the arrays from index 1 lines them up with the crystal slots, which count from 0:
// m_uiChosen[1] belongs to clCrystal[0].
SI32 NArtifactRemoveDlg::Check() const {
    return CheckCrystalRemove(artifact::Items(), &m_clItem[0], &m_uiChosen[1], &m_clMaterial[1]);
}

bool NArtifactRemoveDlg::Passed(SI32 result) {
    switch (result) {
        case CRYSTALCHECK_OK: return true;
        case CRYSTALCHECK_NOITEM: artifact::Notice(8084); return false;
        case CRYSTALCHECK_NOSLOT: artifact::Notice(8085); return false;
        case CRYSTALCHECK_WORN: artifact::Notice(8686); return false;
        default: artifact::Notice(8082); return false;
    }
}

bool NArtifactRemoveDlg::CheckAndStart() {
    // the whole check before the animation: a worn crystal is refused now, with the button kept
    if (!Passed(Check())) return false;
    SetButton(ID_REMOVE, false);
    return true;
}

void NArtifactRemoveDlg::SendRemove() {
    // Tested again at the end of the work; a refusal gives back the button that CheckAndStart
    // switched off.
    if (!Passed(Check())) {
        SetButton(ID_REMOVE, true);
        return;
    }
    sArtifactRemove record{};
    record.siEquipPos = m_siEquipPos;
    record.clEquip = m_clItem[0];
    for (SI32 i = 0; i < MAX_CRYSTAL_NUM; ++i) {
        cltItem& material = m_clMaterial[i + 1];
        // One piece is sent per slot, whatever the stack held. material is a reference, so the
        // page's own copy drops to 1 too.
        if (material.siUnique > 0) material.siItemNum = 1;
        record.siMaterialPos[i] = m_siMaterialPos[i];
        record.clMaterial[i] = material;
        record.uiChosen[i] = m_uiChosen[i + 1] == 1 ? 1 : 0;
    }
    SetButton(ID_REMOVE, false);
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_REMOVECRYSTAL>(record);
}

void NArtifactRemoveDlg::Action() {
    if (StepWork()) SendRemove();
}

void NArtifactRemoveDlg::DrawFront(SI16 x, SI16 y) {
    const cltItem& equip = m_clItem[0];
    if (equip.siUnique <= 0) return;
    // Changes every 400 ms: at 900 ms the quotient is 2, which gives 0, and at 1300 ms it is 3,
    // which gives 1.
    const SI32 blink = static_cast<SI32>(platform::GetMilliseconds() / kBlinkMs % 2);
    for (SI32 i = 0; i < artifact::SlotCount(equip); ++i) {
        const SI16 id = static_cast<SI16>(ID_SLOT0 + i);
        const CControllerObj* cell = Control(id);
        if (!cell) continue;
        const SI32 cx = x + cell->m_siX, cy = y + cell->m_siY;
        if (m_uiChosen[i + 1] == 1) {
            if (m_pChosenMark) g_Graphics.PutSprAlpha(m_pChosenMark, cx + kChosenOffset, cy, kChosenLevel, 0, false);
            if (m_bEffect) DrawEffect(x, y, id);
        } else if (equip.clCrystal[i].siCrystalUnique > 0 && m_pBlinkMark) {
            g_Graphics.PutSprAlpha(m_pBlinkMark, cx - kBlinkOffset, cy - kBlinkOffset, kBlinkLevel, blink, false);
        }
    }
    // Advanced once per frame outside the loop, so that several chosen slots share one effect at
    // an unchanged pace.
    if (m_bEffect) AdvanceEffect();
    if (m_bGauge) DrawGauge(x, y, ID_GAUGE);
}

void NArtifactRemoveDlg::ClearForEquip() {
    ClearItems();
    // ClearItems leaves the positions alone, so a new artifact has to drop them here, or its slots
    // would start with the places of the old materials.
    ForgetMaterials();
}

void NArtifactRemoveDlg::ForgetMaterials() {
    for (SI16& pos : m_siMaterialPos) pos = 0;
}

void NArtifactRemoveDlg::ClearItems() {
    for (cltItem& entry : m_clMaterial) entry = cltItem{};
    for (UI8& flag : m_uiChosen) flag = 0;
    NArtifactCrystalPageDlg::ClearItems();
}
