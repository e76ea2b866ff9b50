/*
 * Lets the player put an artifact item and crystals together and sends them as one mixture
 * request. A drop goes through OnDrop to RegisterEquip or RegisterCrystal, which check it and fill
 * the cells. CheckAndStart tests the whole set before the animation, and SendMixture tests it
 * again and sends it when Action sees the animation end. Item 0 of m_clItem is the equipment and
 * items 1 to 5 are the crystals, while the position and occupied arrays count the same slots from
 * 0. m_uiSelected tells the register methods which entry a drop is meant for, so it is set before
 * they are called.
 */
#include "dialogs/quest/artifact/NArtifactMixtureDlg.h"

#include <cstdio>

#include "NLib/Managers.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/items/ItemManagerRules.h"
#include "common/items/cltItemManager.h"
#include "common/records/ItemTypeNumbers.h"
#include "graphics/CGraphics.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListView.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NArtifactDlg/NArtifactMixtureDlg.ddf";
constexpr SI32 kCoverImage = 252;
constexpr SI32 kOpenCoverLevel = 16, kFilledCoverLevel = 0, kLockedCoverLevel = 13;

// The slot cells 102 to 106 and their texts 125 to 129 must stay in unbroken runs, because the
// code reaches them by adding the slot index to the first id.
constexpr questdialogs::sControlRow kRows[] = {
    {"button", "button_mixture", 100},
    {"listview", "listview_equip_register_Item", 101},
    {"listview", "listview_NONAME1", 102}, {"listview", "listview_NONAME2", 103}, {"listview", "listview_NONAME3", 104},
    {"listview", "listview_NONAME4", 105}, {"listview", "listview_NONAME5", 106},
    {"statictext", "statictext_NONAME1", 107}, {"statictext", "statictext_NONAME2", 108},
    {"statictext", "statictext_NONAME3", 109}, {"statictext", "statictext_NONAME4", 110},
    {"statictext", "statictext_NONAME5", 111}, {"statictext", "statictext_NONAME6", 112},
    {"statictext", "statictext_NONAME7", 113}, {"statictext", "statictext_NONAME8", 114},
    {"outline", "outline_NONAME1", 115}, {"outline", "outline_NONAME2", 116}, {"outline", "outline_NONAME3", 117},
    {"outline", "outline_NONAME4", 118}, {"outline", "outline_NONAME5", 119}, {"outline", "outline_NONAME6", 120},
    {"outline", "outline_NONAME7", 121}, {"outline", "outline_NONAME8", 122}, {"outline", "outline_NONAME9", 123},
    {"outline", "outline_NONAME10", 124},
    {"editbox", "editbox_NONAME1", 125}, {"editbox", "editbox_NONAME2", 126}, {"editbox", "editbox_NONAME3", 127},
    {"editbox", "editbox_NONAME4", 128}, {"editbox", "editbox_NONAME5", 129}, {"editbox", "editbox_NONAME6", 130},
};

bool Filled(const cltItem& item) { return item.siUnique > 0 && item.siItemNum > 0; }

}  // namespace

NArtifactMixtureDlg::NArtifactMixtureDlg(CNArtifactBaseDlg* owner)
    : NArtifactCrystalPageDlg(owner, "NArtifactMixtureDlg",
                              {ID_MIXTURE, ID_EQUIP, ID_SLOT0, ID_SLOTTEXT0, ID_SUMMARY, ID_CENTRED1, ID_CENTRED2, ID_GAUGE, -1}) {
    // The array has no initializer in the class, so -1, meaning no inventory position, is set
    // here.
    for (SI16& pos : m_siCrystalPos) pos = -1;
    if (cltCommonLogic* c = ClientLogic()) m_pCover = c->GetGlobalSpr(kCoverImage);
}

NArtifactMixtureDlg::~NArtifactMixtureDlg() = default;

void NArtifactMixtureDlg::Create(CDialogController*) {
    BuildCrystalPage(kLayout, "dialog_mixture", kDialogId, &ArtifactPageEvent<NArtifactMixtureDlg>, kRows);
}

void NArtifactMixtureDlg::OnSlotEvent(SI32 event, SI32 k) {
    // k must already be 1 to 5, as the occupied flag is read before UnregisterCrystal checks the
    // range. A crystal that came with the item has its flag set and cannot be taken out this way.
    if (event == EVENT_LISTVIEW_RBUTTONDOWN && !m_bOccupied[k - 1]) UnregisterCrystal(k);
}

bool NArtifactMixtureDlg::OnDrop(sDragItem* drag) {
    bool answer = false;
    // The lines below read drag without a test, so a null drag has to be ended here.
    if (EndsDrop(drag, m_siCrystalPos, drag && drag->siSourceSlot >= 0, &answer)) return answer;
    const SI32 source = drag->siSourceSlot;
    const SI32 target = drag->siTargetControlId;
    if (target == ID_EQUIP) {
        if (!artifact::IsArtifactItem(drag->clItem.siUnique)) return false;
        // The clearing comes first because it sets m_siEquipPos back to -1; done later, it would
        // wipe the position just stored. It also drops crystals chosen for the previous item.
        ClearItems();
        m_uiSelected = 0;
        m_siEquipPos = static_cast<SI16>(source);
        if (!RegisterEquip(drag->clItem)) {
            m_siEquipPos = -1;
            m_uiSelected = kNone;
        }
        return true;
    }
    // k is 1-based: a drop on control 104 gives k = 3, which is m_clItem[3] but position index 2.
    if (const SI32 k = artifact::SlotOfCell(target, ID_SLOT0)) {
        m_uiSelected = static_cast<UI8>(k);
        m_siCrystalPos[k - 1] = static_cast<SI16>(source);
        if (!RegisterCrystal(drag->clItem, drag->clItem.siItemNum)) {
            m_siCrystalPos[k - 1] = -1;
            m_uiSelected = kNone;
        }
        return true;
    }
    return false;
}

bool NArtifactMixtureDlg::RegisterEquip(const cltItem& item) {
    if (m_uiSelected != 0) return false;
    m_clItem[0] = item;
    if (item.siUnique > 0) ShowEquip(item);
    ShowSlots();
    return true;
}

// Fills only as many cells as the item has slots; the rest are not touched and must have been
// emptied before. An item with three slots writes cells 102 to 104. The flags are rebuilt from the
// item itself, so they mark its own crystals and not dropped ones.
void NArtifactMixtureDlg::ShowSlots() {
    for (UI32& flag : m_bOccupied) flag = 0;
    const cltItem& equip = m_clItem[0];
    for (SI32 i = 0; i < artifact::SlotCount(equip); ++i) {
        const cltCrystalSlot& slot = equip.clCrystal[i];
        if (slot.siCrystalUnique > 0) m_bOccupied[i] = 1;
        m_clItem[i + 1] = artifact::CrystalFromSlot(slot);
        // The text is set only if the cell could show a known item, so an empty slot gets none.
        if (artifact::ShowItem(Get<CListView>(static_cast<SI16>(ID_SLOT0 + i)), m_clItem[i + 1], 1))
            SetEdit(static_cast<SI16>(ID_SLOTTEXT0 + i), artifact::SlotText(slot).c_str());
    }
}

bool NArtifactMixtureDlg::RegisterCrystal(const cltItem& item, SI32 count) {
    cltItemManager* items = artifact::Items();
    const SI32 k = m_uiSelected;
    // Unusable material is refused without a notice, as are a wrong slot or item type further
    // down; the other refusals tell the player why.
    if (!items || !artifact::IsUsableMaterial(item.siUnique)) return false;
    if (items->IsItemInfoAtb(item.siUnique, ITEMINFOATB_CRYSTAL_SLOT_CREATE | ITEMINFOATB_CRYSTAL_REMOVE)) {
        artifact::Notice(8082);
        return false;
    }
    const cltItem& equip = m_clItem[0];
    if (equip.siUnique <= 0) {
        artifact::Notice(8084);
        return false;
    }
    // k has to lie within the array and within the slots this item really has: with three slots, k
    // = 4 is refused.
    if (k < 1 || k > MAX_CRYSTAL_NUM || k > equip.uiCrystalSlotNum || item.GetType(items) != ITEMTYPE_CRYSTAL) return false;
    // The item's required level must reach the crystal's: a level 30 item refuses a level 45
    // crystal, and equal levels pass.
    if (equip.GetRequiredLevel(items) < item.GetRequiredLevel(items)) {
        artifact::Notice(8357);
        return false;
    }
    m_clItem[k] = item;
    artifact::ShowItem(Get<CListView>(static_cast<SI16>(ID_SLOT0 + k - 1)), item, count);
    char text[160];
    // Reads the fields in the layout CrystalFromSlot writes: ability code in bits 16 to 23,
    // ability value above them. Code 0 means there is no ability to describe, so the crystal's
    // name is shown instead.
    const SI32 kind = (item.uiTypeValue >> 16) & 0xFF;
    if (kind != 0) {
        char ability[64] = {};
        cltItemManager::GetCrystalAbilityText(kind, item.uiTypeValue >> 24, std::span<char>(ability, 50));
        // A crystal item carries a single durability, so it stands for both numbers: 6000 reads
        // "20 / 20". The divisor must match the unit SlotText uses, or the two kinds of slot text
        // would disagree.
        const SI32 durability = artifact::CrystalDurability(item) / 300;
        std::snprintf(text, sizeof text, "%s\r\n %d / %d", ability, durability, durability);
    } else {
        const char* name = items->GetName(item.siUnique);
        std::snprintf(text, sizeof text, "%s\r\n", name ? name : "");
    }
    SetEdit(static_cast<SI16>(ID_SLOTTEXT0 + k - 1), text);
    return true;
}

// k indexes m_clItem directly, the other places use k - 1: k = 2 clears item 2, cell 103 and index
// 1 of both arrays. An empty entry is left alone.
void NArtifactMixtureDlg::UnregisterCrystal(SI32 k) {
    if (k < 1 || k > MAX_CRYSTAL_NUM || !Filled(m_clItem[k])) return;
    m_clItem[k] = cltItem{};
    EmptyView(static_cast<SI16>(ID_SLOT0 + k - 1));
    m_bOccupied[k - 1] = 0;
    m_siCrystalPos[k - 1] = -1;
}

// ShowSlots leaves positions at -1, so a crystal that came with the item goes out with -1 and a
// dropped one with its inventory position. Entries past the slot count stay zero, the position
// included.
sArtifactMixture NArtifactMixtureDlg::BuildRecord() const {
    sArtifactMixture record{};
    record.siEquipPos = m_siEquipPos;
    record.clEquip = m_clItem[0];
    for (SI32 i = 0; i < artifact::SlotCount(m_clItem[0]); ++i) {
        record.siCrystalPos[i] = m_siCrystalPos[i];
        record.clCrystal[i] = m_clItem[i + 1];
        // RegisterCrystal keeps the dropped item with its whole stack count, but a slot takes one
        // crystal, so the record names one.
        if (record.clCrystal[i].siUnique > 0) record.clCrystal[i].siItemNum = 1;
    }
    return record;
}

bool NArtifactMixtureDlg::Passed(SI32 result) {
    if (result == CRYSTALCHECK_OK) return true;
    // Only the missing item has its own notice; every other failed check shares text 8082.
    artifact::Notice(result == CRYSTALCHECK_NOITEM ? 8084 : 8082);
    return false;
}

bool NArtifactMixtureDlg::CheckAndStart() {
    if (m_clItem[0].siUnique <= 0) artifact::Notice(8084);
    // This also ends the empty case, since a unique of 0 or less is not an artifact item; the line
    // above merely adds the notice.
    if (!artifact::IsArtifactItem(m_clItem[0].siUnique)) return false;
    const sArtifactMixture record = BuildRecord();
    if (!Passed(CheckCrystalMixture(artifact::Items(), &record.clEquip, record.clCrystal))) return false;
    // Switched off before the animation so the same mixture cannot be started twice from the
    // button.
    SetButton(ID_MIXTURE, false);
    return true;
}

void NArtifactMixtureDlg::SendMixture() {
    // The set is checked again because the request leaves only after the animation, not at the
    // moment CheckAndStart approved it.
    if (!artifact::IsArtifactItem(m_clItem[0].siUnique)) {
        SetButton(ID_MIXTURE, true);
        return;
    }
    const sArtifactMixture record = BuildRecord();
    // a refusal here gives the button back: nothing else would until the next reset
    if (!Passed(CheckCrystalMixture(artifact::Items(), &record.clEquip, record.clCrystal))) {
        SetButton(ID_MIXTURE, true);
        return;
    }
    SetButton(ID_MIXTURE, false);
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_ARTIFACT_MIXTURE>(record);
}

void NArtifactMixtureDlg::Action() {
    // StepWork answers true once per finished effect, so each animation leads to one attempt to
    // send.
    if (StepWork()) SendMixture();
}

void NArtifactMixtureDlg::DrawFront(SI16 x, SI16 y) {
    // Without an item nothing is drawn, and since gauge and effect advance by drawing, they stand
    // still too.
    if (m_clItem[0].siUnique <= 0) return;
    if (m_bGauge) DrawGauge(x, y, ID_GAUGE);
    const SI32 slots = artifact::SlotCount(m_clItem[0]);
    for (SI32 i = 0; i < MAX_CRYSTAL_NUM; ++i) {
        // Take an item with three slots, the first filled by its own crystal and the second by a
        // dropped one. Cell 102 is skipped, 103 gets the filled level and the effect, 104 the open
        // level, and 105 and 106 the locked level.
        if (m_clItem[0].clCrystal[i].siCrystalUnique > 0) continue;
        const CControllerObj* cell = Control(static_cast<SI16>(ID_SLOT0 + i));
        if (!cell) continue;
        const SI32 cx = x + cell->m_siX, cy = y + cell->m_siY;
        if (i < slots) {
            const bool has = Filled(m_clItem[i + 1]);
            if (m_pCover) g_Graphics.PutSprAlpha(m_pCover, cx, cy, has ? kFilledCoverLevel : kOpenCoverLevel, 1, false);
            if (has && m_bEffect) DrawEffect(x, y, static_cast<SI16>(ID_SLOT0 + i));
        } else if (m_pCover) {
            g_Graphics.PutSprAlpha(m_pCover, cx, cy, kLockedCoverLevel, 0, false);
        }
    }
    // Called once after the loop, so all cells show the same frame and the pace does not depend on
    // how many are filled.
    if (m_bEffect) AdvanceEffect();
}

// Resets what this page adds, then lets the base class clear its share. OnDrop relies on this to
// start a new item without old positions or flags.
void NArtifactMixtureDlg::ClearItems() {
    m_siEquipPos = -1;
    for (SI16& pos : m_siCrystalPos) pos = -1;
    for (UI32& flag : m_bOccupied) flag = 0;
    NArtifactCrystalPageDlg::ClearItems();
}
