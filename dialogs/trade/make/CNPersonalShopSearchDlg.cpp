/*
 * Searches personal shops by trade mode, item type and price, and lists what comes back. Search
 * checks the inputs and sends the request; SetResult stores the answer and raises m_bArrived, and
 * the next Action shows it. ShowResult sorts the entries, fills the list and builds m_clRowEntry,
 * which SelectRow, Warp and MiniHome use through EntryOfRow to get from a row to its entry in
 * m_clResult. Warp sends nothing itself: it pushes a question, and RetMsgBox sends the request
 * once the player agrees.
 */
#include "dialogs/trade/make/CNPersonalShopSearchDlg.h"

#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/TradeHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemType.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg6000Community.h"
#include "common/protocol/Msg7000ShopSearch.h"
#include "common/records/BasicRecords.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/trade/make/ShopSearchList.h"
#include "graphics/CGraphics.h"
#include "dialogs/trade/npc/NPCDialogParts.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"
#include "common/records/DialogIndexEntry.h"

namespace {

constexpr const char* kSuccessSound = "SOUND_EFFECT_SUCCESS";
constexpr SI32 kNotifyTitle = 1413;
// Marks the warp question, so RetMsgBox can tell its answer from that of another box.
constexpr SI32 kMsgBoxWarp = 0;
constexpr SI32 kMsgBoxYesNo = 1;
constexpr UI32 kCaptionFormat = 4;
// Highest map index that Warp accepts as a destination.
constexpr SI32 kMaxMapIndex = 399;
// Last type ShowResult looks up a name for, and so the bound on its index into pclItemTypeInfo.
constexpr SI32 kLastNamedType = 41;

}  // namespace

// Clears the result before any answer is in; ShowResult skips entries whose unique is 0.
CNPersonalShopSearchDlg::CNPersonalShopSearchDlg() : CNControlTableDlg(kFirstId, kLastId) { m_clResult.Zero(); }

CNPersonalShopSearchDlg::~CNPersonalShopSearchDlg() { m_bActionTimer = false; }

// A control that does not exist counts as unchecked.
bool CNPersonalShopSearchDlg::IsChecked(SI16 id) const {
    const auto* box = Get<CCheckBox>(id);
    return box && box->IsChecked();
}

void CNPersonalShopSearchDlg::SetCaption(SI16 id, SI32 text) {
    if (auto* c = Get<CStaticText>(id)) c->SetText(GetTxtFromMgr(text), static_cast<SI32>(kCaptionFormat));
}

void CNPersonalShopSearchDlg::Notify(SI32 text) {
    if (ClientLogic()) DialogHost().ShowNotifyText(kNotifyTitle, GetTxtFromMgr(text));
}

// Rows and entries drift apart as soon as ShowResult skips an entry: if entry 1 has no name, row 1
// shows entry 2. A row outside the table gives -1, and so does the -1 that stands for no
// selection.
SI32 CNPersonalShopSearchDlg::EntryOfRow(SI32 row) const {
    return row >= 0 && row < static_cast<SI32>(m_clRowEntry.size()) ? m_clRowEntry[row] : -1;
}

// ---- creation ----

void CNPersonalShopSearchDlg::Create() {
    // Calling Create on an open window closes it, so the same call works as a toggle.
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    CInterfaceFactory factory;
    const bool layout = factory.LoadFile(kLayout);
    const sDdfEntry* entry = layout ? factory.GetEntry(factory.FindEntry(kDialogEntry)) : nullptr;
    bool built = false;
    if (entry) built = factory.CreateDialog(this, kIndex, kDialogEntry, &Callback, true);
    // A missing layout or entry still gives a plain 420 by 480 dialog, so the controls below have
    // a parent to attach to.
    if (!built)
        CDialogBase::CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, 0, 0, 420, 480,
                                  true, true, true, 1);
    cltCommonLogic* c = ClientLogic();
    // Needs the large-screen setting and the DLG_SOUNDONOFF dialog together; either one alone
    // keeps the narrower placing.
    const bool wide = c && DialogHost().GetDialog(DLG_SOUNDONOFF) && g_clClientSettings.bLargeScreen;
    const SI32 right = wide ? 1040 : 880;
    // With a layout 400 wide the window starts at 880 - 420 - 400 = 60, or at 1040 - 420 - 400 =
    // 220 when wide.
    m_siX = static_cast<SI16>(entry ? right - 420 - entry->siWidth : right - 1040);
    m_siY = 80;

    auto make = [&](CControllerObj* control, SI16 id, const char* name) { Make(factory, control, id, name); };
    make(new CStaticText(this), ID_CAPTION, "statictext_itemsearch");
    make(new CComboBox(this), ID_ITEM_TYPE, "combobox_iteminfo_type");
    make(new CRadioButton(this), ID_RADIO_SELL, "radiobutton_sell");
    make(new CRadioButton(this), ID_RADIO_BUY, "radiobutton_buy");
    make(new CRadioButton(this), ID_RADIO_MAKE, "radiobutton_makeitem");
    make(new CCheckBox(this), ID_PRICE_CHECK, "checkbox_shop_price");
    make(new CEditBox(this), ID_PRICE, "editbox_price_condition");
    make(new CStaticText(this), ID_ABOVE, "statictext_above");
    make(new CButton(this), ID_SEARCH, "button_search");
    make(new CStaticText(this), ID_ITEM_TAG, "statictext_item_tag");
    make(new CStaticText(this), ID_SEARCH_TYPE, "statictext_searchtype");
    make(new CEditBox(this), ID_SEARCHED_TYPE, "editbox_searched_itemtype");
    make(new CEditBox(this), ID_SEARCHED_PRICE, "editbox_itemsearchprice");
    make(new CStaticText(this), ID_SEARCH_BELOW, "statictext_searchbelow");
    make(new CListBox(this), ID_LIST, "listbox_shop_showcase");
    make(new CEditBox(this), ID_EXPLAIN, "editbox_item_explain");
    make(new CEditBox(this), ID_LOCATION, "editbox_shopper_location");
    make(new CButton(this), ID_WARP, "button_personalshop_warp");
    make(new CButton(this), ID_MINIHOME, "button_minihome");
    make(new CButton(this), ID_CLOSE, "button_close");
    make(new CImageStatic(this), ID_BACKGROUND, "imagestatic_NONAME1");

    CListBox* list = Get<CListBox>(ID_LIST);
    // Columns 0 to 3 take the item name, map, price and count in ShowResult; the fifth has no
    // heading and gets no text.
    list->SetColumn(0, 90, GetTxtFromMgr(2251));
    list->SetColumn(1, 80, GetTxtFromMgr(2252));
    list->SetColumn(2, 80, GetTxtFromMgr(1678));
    list->SetColumn(3, 55, GetTxtFromMgr(1679));
    list->SetColumn(4, 18, "");
    list->Refresh();
    FillTradeTypes(ID_ITEM_TYPE, nullptr);

    CEditBox* price = Get<CEditBox>(ID_PRICE);
    // With digits only, the text Search hands to strtoll has no sign or letters in it.
    price->SetDigitsOnly(true);
    price->SetBufferSize(11);
    // One mode is checked from the start, so Search finds a chosen mode even if no radio was
    // touched.
    if (auto* sell = Get<CRadioButton>(ID_RADIO_SELL)) {
        sell->Select();
        sell->SetChecked(true);
    }
    list->Clear();
    Get<CEditBox>(ID_EXPLAIN)->SetText("");
    Get<CEditBox>(ID_LOCATION)->SetText("");
    // The timer has to run for Action to be called, and Action is what shows an arrived result.
    // The destructor switches it off again.
    m_uiActionInterval = 300;
    m_bActionTimer = true;
    m_siImageFile = m_siImageFrame = -1;
    // The mini home button appears only under its country switch; without a client object it is
    // hidden as well.
    if (!pclClient || !pclClient->IsCountrySwitch(Switch_Puchikomi)) Get<CButton>(ID_MINIHOME)->Show(false);
    m_bCreated = true;
}

// ---- searching ----

void CNPersonalShopSearchDlg::Search() {
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    // 1. one request per half second, however the clock moved
    const UI32 now = c->CurrentClock;
    // Takes the distance in either direction. A plain now - m_uiLastSearch would wrap to a huge
    // number once the clock stepped back: with 10000 stored and 9800 now, since is 200 and the
    // click is refused.
    const UI32 since = now >= m_uiLastSearch ? now - m_uiLastSearch : m_uiLastSearch - now;
    // 0 stands for no search yet, so the first one goes through whatever the clock says.
    if (m_uiLastSearch != 0 && since < kSearchIntervalMs) return;
    // Noted before the inputs are checked, so a click that fails a check below uses up its half
    // second too.
    m_uiLastSearch = now;
    // 2.
    const SI32 mode = IsChecked(ID_RADIO_SELL)   ? shopsearch::kModeSell
                      : IsChecked(ID_RADIO_BUY)  ? shopsearch::kModeBuy
                      : IsChecked(ID_RADIO_MAKE) ? shopsearch::kModeMake
                                                 : shopsearch::kModeBuy;
    // 3.
    const CComboBox* types = Get<CComboBox>(ID_ITEM_TYPE);
    cltItemManager* items = Items();
    if (!types || !items || types->m_siSelected < 0) return;
    const char* text = types->GetItemText(types->m_siSelected);
    // The text is only tested here; what travels in the request is the type number from the row's
    // data.
    if (!text || std::strlen(text) >= 128) return;
    // the row keeps its type: the shown name need not be the type's code
    const SI32 type = types->GetItemData(types->m_siSelected);
    if (type <= 0) return;
    // 4.
    SI64 price = 0;
    // With the box off the price goes out as 0. With it on, an empty, zero or unreadable price
    // stops the search, so a 0 in the request always means that no condition was set.
    if (IsChecked(ID_PRICE_CHECK)) {
        const char* typed = Get<CEditBox>(ID_PRICE)->GetText();
        // read whole: a ten-digit condition is not cut to 32 bits
        price = static_cast<SI64>(std::strtoll(typed ? typed : "", nullptr, 10));
        if (price <= 0) return;
    }
    // 5.
    const sShopSearchRequest request = {mode, type, price};
    DialogHost().SendRequest<GAMEMSG_REQUEST_SEARCHPERSONALSHOP>(request);
}

// Only stores the answer; the controls are left to Action. If two answers come in before it runs,
// the later one is shown.
void CNPersonalShopSearchDlg::SetResult(const sShopSearchList& list) {
    m_clResult.Copy(&list);
    m_bArrived = true;
}

void CNPersonalShopSearchDlg::Action() {
    // ShowResult lowers the flag, so one answer is shown once.
    if (m_bArrived) ShowResult();
}

// Works on a copy of the item, so the reset below does not reach m_clResult. Gives an empty text
// for an entry outside the table.
std::string CNPersonalShopSearchDlg::Explain(SI32 entry) const {
    cltItemManager* items = Items();
    if (!items || entry < 0 || entry >= MAX_SHOP_SEARCH) return "";
    char explain[512] = {};
    cltItem item = m_clResult.clItem[entry];
    if (shopsearch::Mode(m_clResult) != shopsearch::kModeSell) {
        // the default explanation of the unique, not of this piece
        const SI16 unique = item.siUnique;
        // Init clears the copy, which is why the unique is saved first and put back after it, with
        // a count of 1.
        item.Init();
        item.siUnique = unique;
        item.SetItemNum(1);
    }
    // The span leaves out the last byte of the zeroed buffer, 511 of 512, so the text is still
    // terminated when it fills the whole span.
    items->GetExplain(&item, std::span<char>(explain, sizeof explain - 1), 1, false, false, 0, true);
    return explain;
}

// Sorting has to come first: it reorders the entries, and the row table built afterwards stores
// their positions. Sorting later would make each row point at the wrong shop.
void CNPersonalShopSearchDlg::ShowResult() {
    cltCommonLogic* c = ClientLogic();
    cltItemManager* items = Items();
    cltMapManager* maps = MainManager<cltMapManager>();
    // 1.
    shopsearch::Sort(m_clResult);
    // 2.
    m_siSelectedRow = -1;
    // Lowered before the list is looked up, so a missing list does not bring the same result back
    // on each Action.
    m_bArrived = false;
    CListBox* list = Get<CListBox>(ID_LIST);
    if (!list) return;
    // The list and its row table are emptied together, as row numbers are valid only while the two
    // match.
    list->Clear();
    m_clRowEntry.clear();
    // 3. a row for each named entry, keeping the entry it shows
    for (SI32 i = 0; i < MAX_SHOP_SEARCH; ++i) {
        const cltItem& item = m_clResult.clItem[i];
        char name[128] = {};
        // An empty entry or one without a readable name gets no row, which is why row and entry
        // numbers can differ.
        if (item.siUnique == 0 || !items || !item.GetFullName(items, name, sizeof name)) continue;
        sListBoxItem row;
        row.SetText(0, name);
        const char* mapName = maps ? maps->GetMapName(m_clResult.siValue2[i]) : nullptr;
        row.SetText(1, mapName ? mapName : "");
        row.SetText(2, Commas(m_clResult.siPrice[i], GetTxtFromMgr(611)).c_str());
        row.clrText[2] = ClientColorByMoney(m_clResult.siPrice[i]);
        char count[128] = {};
        // If the count cannot be formatted its cell stays empty, but the row is still added.
        if (!FormatDataText(count, sizeof count, GetTxtFromMgr(2209), {item.siItemNum})) count[0] = 0;
        row.SetText(3, count);
        // The tooltip is the same explanation SelectRow puts into the box, so hovering over a row
        // is enough to read it.
        const std::string explain = Explain(i);
        platform::CopyText(row.szToolTip[0], sizeof row.szToolTip[0], explain.c_str());
        // The entry is recorded only after its row was accepted, which keeps m_clRowEntry exactly
        // as long as the list.
        if (list->AddItem(&row) < 0) break;
        m_clRowEntry.push_back(i);
    }
    list->Refresh();
    // 4.
    const SI32 type = shopsearch::ItemType(m_clResult);
    const char* typeName = "";
    // The range test comes before the index, because the type is taken from the answer. For a type
    // outside 1 to 41 the name stays empty in the summary and the type box keeps its text.
    if (type >= 1 && type <= kLastNamedType && items && items->pclItemTypeInfo[type])
        typeName = items->pclItemTypeInfo[type]->GetName();
    if (type >= 1 && type <= kLastNamedType) Get<CEditBox>(ID_SEARCHED_TYPE)->SetText(typeName);
    const SI64 condition = shopsearch::PriceCondition(m_clResult);
    Get<CEditBox>(ID_SEARCHED_PRICE)->SetText(Commas(condition).c_str(), ClientColorByMoney(condition));
    // 5.
    const SI32 mode = shopsearch::Mode(m_clResult);
    SetCaption(ID_SEARCH_TYPE, mode == shopsearch::kModeBuy ? 2263 : mode == shopsearch::kModeSell ? 2264 : 2265);
    // Sets the same column again to change its heading, since a make shop's price has a different
    // one; the width stays 80.
    list->SetColumn(2, 80, GetTxtFromMgr(mode == shopsearch::kModeMake ? 2195 : 1678));
    SetCaption(ID_SEARCH_BELOW, 2254);
    // No row is selected after a new result, so the old item's explanation has to go.
    Get<CEditBox>(ID_EXPLAIN)->SetText("");
    if (c) c->PlaySoundEffect(c->GetUniqueFromHash(kSuccessSound), 0, 0);
    // 6.
    const SI32 rows = static_cast<SI32>(m_clRowEntry.size());
    char summary[512] = {};
    if (rows == 0) FormatDataText(summary, sizeof summary, GetTxtFromMgr(2266), {typeName});
    else if (rows == MAX_SHOP_SEARCH) FormatDataText(summary, sizeof summary, GetTxtFromMgr(2268), {typeName});
    else FormatDataText(summary, sizeof summary, GetTxtFromMgr(2267), {typeName, rows});
    // The summary shares this box with the shop's location, which replaces it once a row is
    // selected.
    Get<CEditBox>(ID_LOCATION)->SetText(summary);
}

// Shows the explanation, picture and location of the selected row's entry.
void CNPersonalShopSearchDlg::SelectRow() {
    const CListBox* list = Get<CListBox>(ID_LIST);
    if (!list || list->m_siSelectedRow < 0) return;
    // Kept in the dialog because Warp and MiniHome work from this row and do not ask the list
    // again.
    m_siSelectedRow = list->m_siSelectedRow;
    const SI32 i = EntryOfRow(m_siSelectedRow);
    if (i < 0) return;
    std::string explain = Explain(i);
    // Drops one closing line break: "abc" with its break has 5 characters and is cut to 3. A text
    // that is nothing but a break stays as it is.
    if (explain.size() > 2 && explain.ends_with("\r\n")) explain.resize(explain.size() - 2);
    Get<CEditBox>(ID_EXPLAIN)->SetText(explain.c_str());
    PickItemImage(m_clResult.clItem[i].siUnique);
    cltCommonLogic* c = ClientLogic();
    char area[128] = {};
    if (c) TradeHost().GetAreaName(m_clResult.siValue2[i], m_clResult.siValue3[i], m_clResult.siValue4[i], area, sizeof area);
    cltMapManager* maps = MainManager<cltMapManager>();
    const char* mapName = maps ? maps->GetMapName(m_clResult.siValue2[i]) : nullptr;
    // One byte longer than the name field and zeroed, so a name that fills the whole field is
    // still terminated.
    char owner[MAX_PLAYER_NAME + 1] = {};
    std::memcpy(owner, m_clResult.szName[i], MAX_PLAYER_NAME);
    char text[1024] = {};
    // If formatting fails, the box keeps the text it had.
    if (FormatDataText(text, sizeof text, GetTxtFromMgr(2269),
                       {static_cast<const char*>(owner), m_clResult.siValue1[i], mapName ? mapName : "",
                        m_clResult.siValue3[i], m_clResult.siValue4[i], static_cast<const char*>(area),
                        static_cast<SI32>(m_clResult.siValue5[i]), static_cast<SI32>(m_clResult.siValue6[i])}))
        Get<CEditBox>(ID_LOCATION)->SetText(text);
}

void CNPersonalShopSearchDlg::DrawAfter(CSurface16* surface, SI16 x, SI16 y) {
    // The base draws first, so the item picture lies on top of it.
    CDialogBase::DrawAfter(surface, x, y);
    DrawPicked(m_siX + x + 48, m_siY + y + 363);
}

// ---- warp and mini home ----

void CNPersonalShopSearchDlg::Warp() {
    // Checks run from the row to the ticket, and the first that fails ends the call; the question
    // is asked only when all of them pass.
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    // 1.
    const SI32 i = EntryOfRow(m_siSelectedRow);
    // Also covers a click before any row was selected, as the row is then -1.
    if (i < 0) return Notify(2257);
    const SI32 map = m_clResult.siValue2[i], x = m_clResult.siValue3[i], y = m_clResult.siValue4[i];
    // Maps 1 to 399 count even at position 0,0. Map 0 needs at least one coordinate: 0 with 5,0
    // passes, 0 with 0,0 is refused, and so is map 400.
    const bool placed = (map >= 1 && map <= kMaxMapIndex) || (map == 0 && (x != 0 || y != 0));
    if (m_clResult.szName[i][0] == 0 || !placed) return Notify(2257);
    // 2.
    cltCharClient* me = Me();
    // A player who cannot act gets no notice, unlike the refusals around it.
    if (!me || !me->CanAct()) return;
    // 3.
    cltMapManager* maps = MainManager<cltMapManager>(c);
    // a flagged map is open whatever the level
    if (!maps || (!GetFlag100(c, map) && !maps->IsLevelInRange(map, me->GetLevel()))) {
        char text[512] = {};
        FormatDataText(text, sizeof text, GetTxtFromMgr(2261), {maps ? maps->GetMinLevel(map) : 0});
        DialogHost().ShowNotifyText(kNotifyTitle, text);
        return;
    }
    // 4.
    SI32 title = 3189, question = 3193;
    // A player who may not warp to this map for free needs a ticket in his inventory, and the
    // question changes to match. The ticket is only looked for here, not taken.
    if (!me->CanWarpFree(map)) {
        const cltPersonInfo* person = me->GetPersonInfo();
        if (!person || person->clCharItem.GetItemPos(kWarpTicket) < 0) return Notify(3192);
        title = 1418;
        question = 2262;
    }
    const char* mapName = maps->GetMapName(map);
    char text[512] = {};
    // Falls back to the unformatted question, so the player is still asked.
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(question), {mapName ? mapName : "", x, y}))
        platform::CopyText(text, sizeof text, GetTxtFromMgr(question));
    // 5.
    const sWarpToPositionRequest where = {map, x, y};
    // The place goes along with the box as plain bytes and comes back in RetMsgBox. The request
    // therefore uses the place that was asked about, even if another row is selected or a new
    // result arrives before the answer.
    UI8 data[sizeof where];
    std::memcpy(data, &where, sizeof where);
    sMsgBox box = {};
    box.Set(this, GetTxtFromMgr(title), text, kMsgBoxYesNo, kMsgBoxWarp);
    DialogHost().PushMsgBox(&box, data, sizeof data);
}

void CNPersonalShopSearchDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // The length is tested before the copy, so a short block is never read past its end; a refusal
    // or another box's number ends here too.
    if (!ok || msgNumber != kMsgBoxWarp || !data || dataLength < static_cast<SI16>(sizeof(sWarpToPositionRequest)))
        return;
    sWarpToPositionRequest where;
    // Copied rather than cast, since a byte pointer need not be aligned for the record.
    std::memcpy(&where, data, sizeof where);
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_WARPTOPOSITION>(where);
}

void CNPersonalShopSearchDlg::MiniHome() {
    const SI32 i = EntryOfRow(m_siSelectedRow);
    // Returns without a notice when there is no row or no owner name.
    if (i < 0 || m_clResult.szName[i][0] == 0) return;
    // The extra zero byte ends a name that fills its whole field.
    char name[MAX_PLAYER_NAME + 1] = {};
    std::memcpy(name, m_clResult.szName[i], MAX_PLAYER_NAME);
    sPersonIdName who;
    who.InitWithName(name);
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_COMMUNITYPAGE>(who);
}

// ---- events ----

void CNPersonalShopSearchDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    // Choosing a mode only rewords the labels; Search reads the radio buttons itself when it is
    // clicked.
    switch (controlId) {
    case ID_RADIO_SELL:
        if (event == EVENT_BUTTON_CLICKED && IsChecked(ID_RADIO_SELL)) {
            SetCaption(ID_PRICE_CHECK, 2253);
            SetCaption(ID_SEARCH_BELOW, 2255);
        }
        break;
    case ID_RADIO_BUY:
        if (event == EVENT_BUTTON_CLICKED && IsChecked(ID_RADIO_BUY)) {
            SetCaption(ID_PRICE_CHECK, 2253);
            SetCaption(ID_SEARCH_BELOW, 2254);
        }
        break;
    case ID_RADIO_MAKE:
        if (event == EVENT_BUTTON_CLICKED) {
            SetCaption(ID_PRICE_CHECK, 2256);
            SetCaption(ID_SEARCH_BELOW, 2254);
        }
        break;
    case ID_PRICE_CHECK:
        // The price field can be edited only while its box is checked, which is also the only time
        // Search reads it.
        if (event == EVENT_CHECKBOX_CHANGED) Get<CEditBox>(ID_PRICE)->Enable(IsChecked(ID_PRICE_CHECK));
        break;
    case ID_SEARCH:
        if (event == EVENT_BUTTON_CLICKED) Search();
        break;
    case ID_LIST:
        if (event == EVENT_LISTBOX_SELECTION) SelectRow();
        break;
    case ID_WARP:
        if (event == EVENT_BUTTON_CLICKED) Warp();
        break;
    case ID_MINIHOME:
        if (event == EVENT_BUTTON_CLICKED) MiniHome();
        break;
    case ID_CLOSE:
        if (event == EVENT_BUTTON_CLICKED) DeleteDialog();
        break;
    default: break;
    }
}
