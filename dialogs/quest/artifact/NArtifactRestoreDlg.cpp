/*
 * Hands in one item and lists up to five that it yields. OnDrop stores the item and its position,
 * the restore button asks for confirmation, RetMsgBox starts the gauge, and Action sends the
 * request in the frame the gauge ends. The yield comes in through ShowRestored or SetRestoredItems
 * and fills the list, and SendReceive then asks for the listed items one by one. While anything is
 * listed, no new item is accepted.
 */
#include "dialogs/quest/artifact/NArtifactRestoreDlg.h"

#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg7300Dismantle.h"
#include "common/records/ItemTypeNumbers.h"
#include "dialogs/quest/artifact/CNArtifactBaseDlg.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListView.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NArtifactDlg/NArtifactRestoreDlg.ddf";
constexpr SI32 kConfirmTitle = 578, kConfirmText = 8393;

constexpr questdialogs::sControlRow kRows[] = {
    {"button", "button_restore", 177},        {"button", "button_receive", 178},
    {"listview", "listview_equip_register_Item", 179},
    {"listview", "listview_slot1", 180},      {"listview", "listview_slot2", 181},
    {"listview", "listview_slot3", 182},      {"listview", "listview_slot4", 183},
    {"listview", "listview_slot5", 184},      {"outline", "outline_NONAME1", 185},
    {"outline", "outline_NONAME2", 186},      {"outline", "outline_NONAME3", 187},
    {"outline", "outline_NONAME4", 188},      {"outline", "outline_NONAME5", 189},
    {"statictext", "statictext_NONAME1", 190},
};

}  // namespace

NArtifactRestoreDlg::NArtifactRestoreDlg(CNArtifactBaseDlg* owner) : NArtifactPageDlg(owner, "NArtifactRestoreDlg") {}

NArtifactRestoreDlg::~NArtifactRestoreDlg() = default;

void NArtifactRestoreDlg::Create(CDialogController*) {
    BuildPage(kLayout, "dialog_restore", kDialogId, &ArtifactPageEvent<NArtifactRestoreDlg>, kRows, std::size(kRows));
    if (CControllerObj* caption = Control(ID_CAPTION)) caption->m_uiTextFormat = 1;
    ShowController(ID_GAUGE, false);
    // Items still waiting are asked for as the page is built, since they decide whether OnDrop may
    // take a new one.
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_DISMANTLELIST>(DISMANTLE_TARGET_ARTIFACT);
}

void NArtifactRestoreDlg::OnEvent(SI32 event, SI32 controlId) {
    if (Blocked()) return;
    if (controlId == 0) {
        DeleteDialog();
    } else if (controlId == ID_RESTORE) {
        if (!HasItem()) {
            artifact::Notice(8398);
            return;
        }
        sMsgBox box{};
        // The box is set up with the owner window, so the number MSG_RESTORE is what marks the
        // answer as meant for this page.
        box.Set(m_pOwner, GetTxtFromMgr(kConfirmTitle), GetTxtFromMgr(kConfirmText), 1, CNArtifactBaseDlg::MSG_RESTORE);
        if (ClientLogic()) DialogHost().PushMsgBox(&box, nullptr, 0);
    } else if (controlId == ID_RECEIVE) {
        SendReceive();
    } else if (controlId == ID_EQUIP && event == EVENT_LISTVIEW_RBUTTONUP) {
        UnregisterItem();
    }
}

void NArtifactRestoreDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    // The item is tested again, since it may have changed between the question and the answer.
    if (ok && msgNumber == CNArtifactBaseDlg::MSG_RESTORE && HasItem() && !Blocked()) m_bGauge = 1;
}

bool NArtifactRestoreDlg::AnyListed() const {
    for (const cltItem& item : m_clListed)
        if (item.siUnique > 0) return true;
    return false;
}

// True means the drop is dealt with, even when it is refused; false is left for a null drag or one
// that carries no item.
bool NArtifactRestoreDlg::OnDrop(sDragItem* drag) {
    if (Blocked()) return true;
    if (!drag || drag->siKind != DRAGITEM_KIND_ITEM) return false;
    if (drag->siTargetControlId != ID_EQUIP) return true;
    const cltItemManager* items = artifact::Items();
    const SI32 type = items ? items->GetItemType(drag->clItem.siUnique) : 0;
    // Both ends are included, so this relies on the accepted types lying together between
    // ITEMTYPE_SWORD and ITEMTYPE_SHOES.
    if (type < ITEMTYPE_SWORD || type > ITEMTYPE_SHOES) {
        artifact::Notice(8399);
        return true;
    }
    if (AnyListed()) {
        artifact::Notice(8400);  // the waiting items first
        return true;
    }
    m_siItemPos = static_cast<SI16>(drag->siSourceSlot);
    RegisterItem(drag->clItem);
    return true;
}

void NArtifactRestoreDlg::RegisterItem(const cltItem& item) {
    m_clItem = item;
    if (item.siUnique >= 1) artifact::ShowItem(Get<CListView>(ID_EQUIP), item, item.siItemNum);
}

void NArtifactRestoreDlg::UnregisterItem() {
    m_clItem = cltItem{};
    // the position goes too: nothing of an item taken back can be sent
    m_siItemPos = -1;
    EmptyView(ID_EQUIP);
}

void NArtifactRestoreDlg::SendRestore() {
    if (!HasItem()) return;
    const sDismantleItem record{m_siItemPos, m_clItem, DISMANTLE_TARGET_ARTIFACT, {}};
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_DISMANTLEITEM>(record);
}

void NArtifactRestoreDlg::SendReceive() {
    cltCommonLogic* c = ClientLogic();
    // i is sent as the item's place in the list, so empty entries are skipped and not closed up.
    // The list itself stays until SetRestoredItems brings a new one.
    for (SI32 i = 0; c && i < kListed; ++i) {
        const cltItem& item = m_clListed[i];
        if (item.siUnique <= 0 || item.siItemNum <= 0) continue;
        const sDismantleReceive record{static_cast<SI16>(i), {}, item, DISMANTLE_TARGET_ARTIFACT, {}};
        DialogHost().SendRequest<GAMEMSG_REQUEST_TAKEDISMANTLED>(record);
    }
}

void NArtifactRestoreDlg::Action() {
    // the request leaves as the gauge ends, under the effect
    const bool gauge = m_bGauge;
    StepWork();
    // Only the change from running to ended sends: the gauge was set before StepWork and is clear
    // after it. Later frames find it clear both times, so one run sends one request.
    if (gauge && !m_bGauge) SendRestore();
}

void NArtifactRestoreDlg::DrawFront(SI16 x, SI16 y) {
    if (m_bGauge) DrawGauge(x, y, ID_GAUGE);
    if (!m_bEffect) return;
    for (SI32 i = 0; i < kListed; ++i)
        if (m_clKept[i].siUnique > 0) DrawEffect(x, y, static_cast<SI16>(ID_LIST0 + i));
    AdvanceEffect();
}

// items must point to kListed entries, where a siUnique of 0 is an empty one; null changes
// nothing. The registered item goes, and HasItem is then false even though m_siItemPos keeps its
// value.
void NArtifactRestoreDlg::SetRestoredItems(const cltItem* items) {
    if (!items) return;
    for (SI32 i = 0; i < kListed; ++i) m_clKept[i] = items[i];
    m_clItem = cltItem{};
    EmptyView(ID_EQUIP);
    for (SI32 i = 0; i < kListed; ++i) {
        m_clListed[i] = items[i];
        const SI16 view = static_cast<SI16>(ID_LIST0 + i);
        EmptyView(view);
        if (items[i].siUnique > 0) artifact::ShowItem(Get<CListView>(view), items[i], items[i].siItemNum);
    }
}

void NArtifactRestoreDlg::ShowRestored(const cltItem* items) {
    if (!items) return;
    // a hidden page draws no frames: its effect would never end and would hold the whole window
    if (IsShown()) PlayEffect();
    SetRestoredItems(items);
}

// The listed items are not touched, so a reset page goes on refusing drops while any are listed.
void NArtifactRestoreDlg::Reset() {
    m_clItem = cltItem{};
    EmptyView(ID_EQUIP);
    ResetWork();
}
