/*
 * Shows the inventory and one of the two boxes, and turns a selected cell plus a typed count into
 * a move request. OnEvent is the entry point: a list click goes to SelectCell, which records one
 * position and fills in the count, and Keep or Recover then checks both and sends through
 * SendMove. No item is changed locally; the lists show copies, while checks and requests read the
 * character's live data. The current box kind and the Keep button's usable state, set by
 * ShowEndTime, are shared by nearly all paths.
 */
#include "dialogs/quest/dungeon/CNSpaceBoxDlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "NLib/Services.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/QuestHost.h"
#include "client/dialogtable/NoticeFaces.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/items/GachaQueries.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltPItemInfo.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/base/billing/BillingPage.h"
#include "graphics/CGraphics.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListView.h"
#include "interface/CStaticText.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/DialogIndexMenus.h"

using questdialogs::sControlRow;

namespace {

constexpr char kLayout[] = "NInterface/Data/NSpaceBoxDlg/NSpaceBoxDlg.ddf";
constexpr char kEntry[] = "dialog_space_box";
constexpr char kDisableSprite[] = "NInterface/image/SpaceBoxListDisable.SPR";
constexpr SI32 kBoxSize = MAX_ITEM_SPACE_BOX;
constexpr SI32 kSpacePeriod = 1;  // the space box's period among the second service entries
constexpr SI32 kChinaBuyLevel = 90;
// Indexed by the explanation kind, 1 to 7. Entry 0 is only a filler, because SetExplain builds the
// text of kind 0 itself.
constexpr SI32 kRefusals[8] = {0, 7915, 7916, 7917, 7918, 7919, 7920, 7929};

const std::vector<sControlRow>& Rows() {
    static const std::vector<sControlRow> rows{
        {"button", "button_space_box", CNSpaceBoxDlg::ID_SPACE_TAB},
        {"button", "button_treasure", CNSpaceBoxDlg::ID_TREASURE_TAB},
        {"button", "button_buy", CNSpaceBoxDlg::ID_BUY},
        {"button", "button_keep", CNSpaceBoxDlg::ID_KEEP},
        {"button", "button_recovery", CNSpaceBoxDlg::ID_RECOVERY},
        {"statictext", "statictext_explain", CNSpaceBoxDlg::ID_EXPLAIN},
        {"editbox", "editbox_item_count", CNSpaceBoxDlg::ID_COUNT},
        {"statictext", "statictext_end_time", CNSpaceBoxDlg::ID_END_TIME},
        {"statictext", "statictext_my_inventory", CNSpaceBoxDlg::ID_MY_INVENTORY},
        {"statictext", "statictext_space_box", CNSpaceBoxDlg::ID_FILL},
        {"listview", "listview_my_inventory", CNSpaceBoxDlg::ID_INVENTORY},
        {"listview", "listview_space_box", CNSpaceBoxDlg::ID_BOX},
        {"outline", "outline_line", 87},
        {"outline", "outline_line2", 88},
        {"outline", "outline_line3", 89},
        {"outline", "outline_line4", 90},
        {"outline", "outline_line5", 91},
        {"outline", "outline_line6", 92},
    };
    return rows;
}

// Weight 700 marks the tab being shown and 400 the other one. A missing button is skipped.
void SetWeight(CButton* button, SI16 weight) {
    if (!button) return;
    button->m_siFontWeight = weight;
    button->Refresh();
}

}  // namespace

CNSpaceBoxDlg::CNSpaceBoxDlg() {
    // The result is not checked: LoadPicture reports a failure itself and the dialog goes on
    // without the picture.
    dungeondialogs::LoadPicture(m_sprDisable, kDisableSprite, "SpaceBoxListDisable.SPR");
}

CNSpaceBoxDlg::~CNSpaceBoxDlg() { m_clControls.Clear(); }

void CNSpaceBoxDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, kLayout, kIndex, kEntry, &questdialogs::ForwardEvent<CNSpaceBoxDlg>,
                                   200, 100, 460, 420);
    m_clControls.Build(this, factory, Rows());
    // The lists are filled only after Build, since they look their controls up in the set it
    // fills.
    ShowMyInventory();
    ShowSpaceBoxList();
    m_siSelectedInvPos = m_siSelectedBoxIndex = -1;
    // The Keep button must be stored before ShowEndTime, which enables or disables it through this
    // pointer and skips it when null.
    m_pKeepButton = Control<CButton>(ID_KEEP);
    ShowEndTime();
    SetExplain(0);
    SetWeight(Control<CButton>(ID_SPACE_TAB), 700);
}

const cltItem* CNSpaceBoxDlg::BoxList(UI8 kind) const {
    cltCharClient* me = questdialogs::Me(ClientLogic());
    // The pointer leads into the character's own data, not a copy, so callers see its current
    // contents. Kind 0 picks the first list and any other kind the second.
    return me ? me->clSpaceBox[kind == BOX_SPACE ? 0 : 1] : nullptr;
}

bool CNSpaceBoxDlg::IsRare(const cltItem& item) const { return MainService<cltGachaQueries>().IsRareItem(item.siUnique); }

// Fills the view from items[first] to items[last], both included. The cell number is the array
// index less cellBase, so skipped items leave gaps and later ones keep their place. Both callers
// pass 0, and SelectCell depends on that: it takes cell 20 as position 20.
void CNSpaceBoxDlg::FillList(CListView* view, const cltItem* items, SI32 first, SI32 last, SI32 cellBase) {
    cltItemManager* manager = MainManager<cltItemManager>();
    if (!view || !items || !manager) return;
    for (SI32 i = first; i <= last; ++i) {
        const cltItem& item = items[i];
        char name[128] = {};
        SI32 file = 0, frame = 0;
        // Empty places and items without a name or picture are left out of the list.
        if (item.siUnique <= 0 || !item.GetFullName(manager, name, sizeof name) ||
            !manager->GetItemGImgNum(item.siUnique, file, frame))
            continue;
        char explain[512] = {};
        manager->GetExplain(&item, explain, 1, false, false, 0, true);
        sListViewItem entry;
        entry.Set(static_cast<SI16>(file), static_cast<SI16>(frame), static_cast<SI16>(i - cellBase),
                  static_cast<UI16>(item.siItemNum), name, explain, 0, item.IsNotEnchanted(manager) ? 1 : 0);
        view->AddItem(&entry);
    }
    view->Refresh();
}

void CNSpaceBoxDlg::ShowMyInventory() {
    CListView* view = Control<CListView>(ID_INVENTORY);
    if (!view) return;
    const cltPersonInfo* person = questdialogs::Person(ClientLogic());
    // The snapshot is shared with ShowBoxList, so it is wiped first; otherwise items of a box
    // could show up as inventory. Zeroed places are skipped by FillList, so without a person
    // record the list ends up empty.
    std::memset(static_cast<void*>(m_clItemSnapshot), 0, sizeof m_clItemSnapshot);
    // The loop is bounded by both arrays, the 80 places of the snapshot and the person's
    // inventory.
    if (person)
        for (SI32 i = kFirstSlot; i < 80 && i < MAX_ITEM_PER_PERSON; ++i) m_clItemSnapshot[i] = person->clCharItem.clItem[i];
    view->Clear();
    FillList(view, m_clItemSnapshot, kFirstSlot, kLastSlot, 0);
}

void CNSpaceBoxDlg::ShowBoxList(UI8 kind) {
    // Changing the list drops both selections and the count, because a kept index would point at a
    // different item in the new list. The box kind member is not touched here; OnEvent sets it
    // before calling.
    m_siSelectedInvPos = m_siSelectedBoxIndex = -1;
    SetCountText("0");
    CListView* view = Control<CListView>(ID_BOX);
    if (!view) return;
    view->Clear();
    const cltItem* list = BoxList(kind);
    if (!list) return;
    std::memset(static_cast<void*>(m_clItemSnapshot), 0, sizeof m_clItemSnapshot);
    // The snapshot has 80 places, so the box size must not exceed 80.
    std::memcpy(static_cast<void*>(m_clItemSnapshot), list, kBoxSize * sizeof(cltItem));
    FillList(view, m_clItemSnapshot, 0, kBoxSize - 1, 0);
    const SI32 used = cltSpaceBox::CountUsed(list, kBoxSize);
    // The limit of 64 leaves at most 63 bytes of text.
    const std::string fill = dungeondialogs::FilledText(
        kind == BOX_SPACE ? 7931 : 7932, {{"count", std::to_string(used)}, {"totalcount", std::to_string(kBoxSize)}},
        64);
    if (CStaticText* s = Control<CStaticText>(ID_FILL)) s->SetText(fill.c_str(), TEXTFORMAT_KEEP);
}

void CNSpaceBoxDlg::ShowEndTime() {
    const cltPersonInfo* person = questdialogs::Person(ClientLogic());
    CStaticText* end = Control<CStaticText>(ID_END_TIME);
    const cltPremiumPair* period = person ? &person->clBI.clPremium2[kSpacePeriod] : nullptr;
    // Only the use flag decides whether the period runs; the end date is just displayed, not
    // compared with the current time.
    if (period && period->uiUse == 1) {
        // The day number is split by a calendar of 360-day years and 30-day months. For example
        // 8735 gives year 24 and rest 95, which is month 95 / 30 + 1 = 4 and day 95 % 30 + 1 = 6.
        const SI32 d = period->clEndDate.GetDateVary();
        // Adding 360 before the second remainder keeps the rest within 0 to 359 for negative
        // values too: -1 becomes 359, so month and day stay in range.
        const SI32 rest = ((d % 360) + 360) % 360;
        const std::string text = dungeondialogs::FilledText(7923, {{"year", std::to_string((d / 360) & 0xFF)},
                                                                   {"month", std::to_string(rest / 30 + 1)},
                                                                   {"day", std::to_string(rest % 30 + 1)}});
        if (end) end->SetText(text.c_str(), TEXTFORMAT_KEEP);
        if (m_pKeepButton) {
            m_pKeepButton->Enable(true);
            m_pKeepButton->m_uiTextColor = 0;
        }
        return;
    }
    if (end) end->SetText(GetTxtFromMgr(7928), TEXTFORMAT_KEEP);
    if (!m_pKeepButton) return;
    // Without a running period the Keep button still works for the treasure box; only the space
    // box is closed to new items.
    const bool treasure = m_uiBoxKind == BOX_TREASURE;
    m_pKeepButton->Enable(treasure);
    m_pKeepButton->m_uiTextColor = treasure ? 0 : kDisabledColour;
}

void CNSpaceBoxDlg::SetExplain(SI32 kind) {
    CStaticText* line = Control<CStaticText>(ID_EXPLAIN);
    if (!line) return;
    std::string text;
    if (kind == 0) {
        const char* item = GetTxtFromMgr(7930);
        // The default text is nested: text 7930 goes into the item mark of 7927, and that result
        // into the subexplain mark of 7926.
        const std::string sub = dungeondialogs::FilledText(7927, {{"item", item ? item : ""}});
        text = dungeondialogs::FilledText(7926, {{"subexplain", sub}});
    } else if (kind >= 1 && kind <= 7) {
        const char* refusal = GetTxtFromMgr(kRefusals[kind]);
        text = refusal ? refusal : "";
    }
    line->SetText(text.c_str(), TEXTFORMAT_KEEP);
}

void CNSpaceBoxDlg::DrawFront(SI16 x, SI16 y) {
    // The picture covers the space box only while its Keep button is unusable, the state
    // ShowEndTime sets without a period.
    if (m_uiBoxKind != BOX_SPACE || !m_pKeepButton || m_pKeepButton->IsUsable()) return;
    g_Graphics.PutSprAlpha(&m_sprDisable, m_siX + x + 18, m_siY + y + 250, 7, 0, false);
}

SI32 CNSpaceBoxDlg::TypedCount() const {
    CEditBox* box = Control<CEditBox>(ID_COUNT);
    const char* text = box ? box->GetText() : nullptr;
    // Missing, empty or non-numeric text counts as 0, which Keep and Recover refuse with
    // explanation 7.
    return text ? std::atoi(text) : 0;
}

void CNSpaceBoxDlg::SetCountText(const char* text) {
    if (CEditBox* box = Control<CEditBox>(ID_COUNT)) box->SetText(text);
}

void CNSpaceBoxDlg::SendMove(UI16 type, const cltItem& source, SI32 position, SI32 count) {
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    sSpaceBoxItemRequest request{};
    // The box kind in the request comes from the item itself and not from the tab shown.
    request.uiBoxKind = IsRare(source) ? 1 : 0;
    request.siPosition = position;
    request.clItem = source;
    // The request carries a full copy of the item with only the number replaced. Both callers
    // limit the count to 10000 first, so it fits 16 bits.
    request.clItem.siItemNum = static_cast<SI16>(count);
    DialogHost().SendBody(type, request);
}

void CNSpaceBoxDlg::Keep() {
    cltCommonLogic* c = ClientLogic();
    cltCharClient* me = questdialogs::Me(c);
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!c || !person) return;
    // Nothing is kept while either personal shop flag is 1; the player gets a notice instead.
    if (me->uiPersonalShop[0] == 1 || me->uiPersonalShop[1] == 1) {
        DialogHost().ShowNotifyText(1891, GetTxtFromMgr(10038));
        return;
    }
    const SI32 count = TypedCount();
    // The position is checked before it is used as an index; this also catches -1, the value for
    // no selection.
    if (m_siSelectedInvPos < kFirstSlot || m_siSelectedInvPos > kLastSlot) return SetExplain(3);
    if (count < 1 || count > kMaxCount) return SetExplain(7);
    const cltItem& item = person->clCharItem.clItem[m_siSelectedInvPos];
    if (item.siItemNum < count) return SetExplain(4);
    const bool rare = IsRare(item);
    // Rare goods go only into the treasure box and others only into the space box. A mismatch with
    // the tab shown is refused with 5 or 6, so the kind SendMove derives matches the tab.
    if (rare && m_uiBoxKind != BOX_TREASURE) return SetExplain(5);
    if (!rare && m_uiBoxKind == BOX_TREASURE) return SetExplain(6);
    SendMove(GAMEMSG_REQUEST_PUTINTOSTORAGEBOX, item, m_siSelectedInvPos, count);
    // Dropping the selection stops a second click from sending the same move again; it ends in
    // explanation 3 until a new cell is chosen.
    m_siSelectedInvPos = -1;
    SetCountText("0");
    ShowEndTime();
}

void CNSpaceBoxDlg::Recover() {
    const SI32 count = TypedCount();
    const cltItem* list = BoxList(m_uiBoxKind);
    if (!list) return;
    if (m_siSelectedBoxIndex < 0 || m_siSelectedBoxIndex >= kBoxSize) return SetExplain(3);
    if (count < 1 || count > kMaxCount) return SetExplain(7);
    const cltItem& entry = list[m_siSelectedBoxIndex];
    // The count is at least 1 here, so a place holding 0 items is refused as well.
    if (entry.siItemNum < count) return SetExplain(4);
    SendMove(GAMEMSG_REQUEST_TAKEFROMSTORAGEBOX, entry, m_siSelectedBoxIndex, count);
    m_siSelectedBoxIndex = -1;
    SetCountText("0");
    ShowEndTime();
}

void CNSpaceBoxDlg::Buy() {
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    // In the China service area the mall is not opened directly: a level below 90 gets the help,
    // others a message box.
    if (c->IsWhereServiceArea(ConstServiceArea_China)) {
        cltCharClient* me = questdialogs::Me(c);
        if (me && me->GetLevel() < kChinaBuyLevel) {
            DialogHost().ShowHelp("NULL");
        } else {
            sMsgBox box{};
            box.Set(this, GetTxtFromMgr(4314), GetTxtFromMgr(7547), 1, 0);
            DialogHost().PushMsgBox(&box, nullptr, 0);
        }
        return;
    }
    if (!QuestHost().IsItemMallOpen()) {
        // The name is copied as a field of fixed size, so the buffer has one extra zeroed byte to
        // end the string.
        char world[kClientWorldNameSize + 1] = {};
        std::memcpy(world, QuestHost().GetSelectedWorldName(), kClientWorldNameSize);
        char text[512] = {};
        if (!FormatDataText(text, sizeof text, GetTxtFromMgr(962), {static_cast<const char*>(world)})) return;
        if (auto* notify = DialogHost().OpenDialogFace<cltNotifyMsgFace>(DLG_NOTIFYMSG)) notify->ShowText("ItemMall", text);
        return;
    }
    if (c->IsCountrySwitch(Switch_UseWebPageItemMall)) {
        OpenBillingPage();  // the Taiwan edition's page; nothing elsewhere
        return;
    }
    DialogHost().CreateInterface(DLG_NEWITEMMALL, false);
}

void CNSpaceBoxDlg::SelectCell(SI32 controlId) {
    CListView* view = Control<CListView>(static_cast<SI16>(controlId));
    const SI32 cell = view ? view->GetSelectedIndex() : -1;
    // No selected cell leaves the former selection and count as they were.
    if (cell < 0) return;
    char count[16] = {};
    if (controlId == ID_INVENTORY) {
        const cltPersonInfo* person = questdialogs::Person(ClientLogic());
        if (!person || cell >= MAX_ITEM_PER_PERSON) return;
        m_siSelectedInvPos = cell;
        // Only one of the two selections is set at a time, so choosing in one list clears the
        // other.
        m_siSelectedBoxIndex = -1;
        // The whole stack is offered as the count: clicking a stack of 40 writes 40, which the
        // player may lower.
        std::snprintf(count, sizeof count, "%d", person->clCharItem.clItem[cell].siItemNum);
    } else {
        const cltItem* list = BoxList(m_uiBoxKind);
        if (!list || cell >= kBoxSize) return;
        m_siSelectedBoxIndex = cell;
        m_siSelectedInvPos = -1;
        std::snprintf(count, sizeof count, "%d", list[cell].siItemNum);
    }
    SetCountText(count);
}

void CNSpaceBoxDlg::OnEvent(SI32 event, SI32 controlId) {
    // Every event first restores the default explanation, so an old refusal disappears; the
    // branches below may then replace it.
    SetExplain(0);
    if (!BoxList(BOX_SPACE) || !BoxList(BOX_TREASURE)) return;
    switch (controlId) {
        // Returning here keeps ShowEndTime at the end from running on a deleted dialog.
        case 0: DeleteDialog(); return;
        case ID_SPACE_TAB:
        case ID_TREASURE_TAB: {
            const bool treasure = controlId == ID_TREASURE_TAB;
            SetWeight(Control<CButton>(ID_SPACE_TAB), treasure ? 400 : 700);
            SetWeight(Control<CButton>(ID_TREASURE_TAB), treasure ? 700 : 400);
            // The kind must change before the list is shown and before ShowEndTime below, which
            // sets the Keep button by it.
            m_uiBoxKind = treasure ? BOX_TREASURE : BOX_SPACE;
            ShowBoxList(m_uiBoxKind);
            break;
        }
        case ID_BUY: Buy(); break;
        case ID_KEEP: Keep(); return;
        case ID_RECOVERY: Recover(); return;
        case ID_COUNT: {
            if (ClientLogic()) QuestHost().SetMousePos(100, 100);
            // The typed text is brought into range: 12000 becomes 10000, 007 becomes 7, and 0 or
            // letters empty the field. The literal must stay equal to kMaxCount.
            const SI32 count = TypedCount();
            if (count > kMaxCount) SetCountText("10000");
            else if (count <= 0) SetCountText("");
            else SetCountText(std::to_string(count).c_str());
            break;
        }
        case ID_INVENTORY:
            // While Keep is unusable an inventory event only shows explanation 1 and selects
            // nothing.
            if (!m_pKeepButton || !m_pKeepButton->IsUsable()) SetExplain(1);
            else if (event == EVENT_LISTVIEW_LBUTTONDOWN) SelectCell(ID_INVENTORY);
            break;
        case ID_BOX:
            if (event == EVENT_LISTVIEW_LBUTTONDOWN) SelectCell(ID_BOX);
            break;
        default: break;
    }
    ShowEndTime();
}
