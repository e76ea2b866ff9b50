/*
 * Runs the window in which a player picks an item, sees its orders sorted by price and buys from
 * one of them. Choosing an item by combo, name search or ShowItem only records it in the market
 * manager and sets m_bNewItem; the next Action sends the request and fills the description.
 * Answers arrive as flags and orders in the same manager, which RefreshOrderList turns into rows.
 * Rows are sorted and filtered, so siRowOrder leads from a clicked row back to its order.
 * m_bSwitch109 selects the layout with name search and item filters.
 */
#include "dialogs/structures/market/CNMarketUserBuySubDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharCommon.h"
#include "common/items/ItemManagerRules.h"
#include "common/items/SkillTotals.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg1400Market.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "common/systems/cltMarketManager.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "dialogs/structures/market/CNMarketDlg.h"
#include "dialogs/structures/market/MarketParts.h"
#include "graphics/CGraphics.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "interface/ListRows.h"
#include "platform/Clock.h"

namespace {

using namespace marketparts;

constexpr SI32 kNoAmountText = 1680;
constexpr SI32 kNoAmountTitle = 1664;
constexpr SI32 kNoSuchItemText = 2266;
constexpr SI64 kHighestListedPrice = 100000000000LL;
constexpr SI32 kKnownUniques = 30000;
constexpr size_t kRequirementSize = 1024;
// Each pair is a column's width and the number of its heading text.
constexpr SI32 kOrderColumns[3][2] = {{150, 1227}, {110, 1678}, {60, 1679}};
constexpr SI32 kGradeBlue = 2, kGradeGreen = 1, kGradeGold = 5;

enum : SI32 { KIND_BUTTON = 0, KIND_STATIC = 1, KIND_COMBO = 2, KIND_IMAGE = 3, KIND_OUTLINE = 5, KIND_RADIO = 7,
              KIND_LIST = 8, KIND_CHECK = 10, KIND_EDIT = 11 };

// The player's own ability, level and skill values the requirement lines compare.
struct sOwnValues {
    SI32 level = 0, str = 0, dex = 0, mag = 0, vit = 0, hnd = 0, luk = 0, kind = 0;
};

// Without an own character or person record the values stay 0, so each requirement above 0 is
// later marked as missing. The braces fill the struct by position and must follow its member
// order, with hnd before luk.
sOwnValues OwnValues() {
    sOwnValues v;
    const cltCharCommon* own = strpages::OwnChar();
    const cltPersonInfo* person = strpages::OwnPerson();
    if (!own || !person) return v;
    const cltBasicAbility& a = person->clIP.clCommon.clBA;
    v = {person->clIP.GetLevel(), a.siStr, a.siDex, a.siMag, a.siVit, a.siHnd, a.siLuk, own->GetKind()};
    return v;
}

// The weapon types' skills.
SI32 TypeSkill(SI32 itemType) {
    // Types 1 to 6 index the table and the rest give 0, meaning no skill. The table is needed
    // because the skills do not rise in step with the types: type 3 gives 19 and type 4 gives 18.
    static constexpr SI32 kSkills[] = {0, 16, 17, 19, 18, 20, 21};
    return itemType >= 1 && itemType <= 6 ? kSkills[itemType] : 0;
}

}  // namespace

CNMarketUserBuySubDlg::CNMarketUserBuySubDlg() = default;

// The controls are cleared here, before the base class part of the dialog is destroyed.
CNMarketUserBuySubDlg::~CNMarketUserBuySubDlg() { m_controls.Clear(); }

void CNMarketUserBuySubDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNMarketUserBuySubDlg*>(dialog)) self->NotifyEvent(event, controlId);
}

// A control that cannot be created is skipped without stopping the build, which is why the other
// methods test what Get and GetControl return before using it.
void CNMarketUserBuySubDlg::Make(CInterfaceFactory& factory, SI32 classNumber, SI16 id, const char* name) {
    if (CControllerObj* control = CreateControllerByKind(&m_controls, classNumber, id, this))
        factory.CreateController(control, id, name, 0);
}

// Builds the window once; a second call returns at once. A failure before m_bBuilt is set leaves
// the window unbuilt, so a later call tries again from the start.
void CNMarketUserBuySubDlg::Create() {
    if (m_bBuilt) return;
    cltCommonLogic* client = ClientLogic();
    m_bSwitch109 = client && client->IsCountrySwitch(Switch_MarketBuyNew);
    m_siImageFrame = m_siImageFile = -1;
    CInterfaceFactory factory;
    if (!factory.LoadFile(m_bSwitch109 ? kNewLayoutFile : kLayoutFile)) return;
    // The entry is changed before CreateDialog, because the dialog is created from the loaded
    // layout.
    if (sDdfEntry* entry = factory.GetEntry(factory.FindEntry(kDialogName))) entry->bClosable = true;
    else return;
    if (!factory.CreateDialog(this, kIndex, kDialogName, &Callback, false)) return;
    m_bBuilt = true;

    static constexpr struct {
        SI32 kind;
        SI16 id;
        const char* name;
    } kControls[] = {
        {KIND_STATIC, ID_PRICECOND_LABEL, "statictext_pricecond"}, {KIND_COMBO, ID_TYPE, "combobox_itemtype"},
        {KIND_COMBO, ID_ITEM, "combobox_item"},         {KIND_BUTTON, ID_REFRESH, "button_refresh"},
        {KIND_BUTTON, ID_BUY, "button_buy"},            {KIND_EDIT, ID_AMOUNT, "editbox_amount"},
        {KIND_EDIT, ID_PRICECOND, "editbox_pricecond"}, {KIND_EDIT, ID_EXPLAIN, "editbox_explain"},
        {KIND_LIST, ID_ORDERS, "listbox_orderlist"},    {KIND_IMAGE, ID_IMAGE, "imagestatic_NONAME1"},
        {KIND_EDIT, ID_REQUIREMENTS, "editbox_NONAME1"}, {KIND_STATIC, ID_ITEMNAME, "statictext_itemname"},
        {KIND_STATIC, ID_ITEMTYPE, "statictext_itemtype"}, {KIND_STATIC, ID_ITEMINFO, "statictext_imteinfo"},
        {KIND_STATIC, ID_CHARINFO, "statictext_charinfo"}, {KIND_BUTTON, ID_CLOSE, "button_close"},
        {KIND_CHECK, ID_PRICECOND_CHECK, "checkbox_pricecond"},
    };
    for (const auto& c : kControls) Make(factory, c.kind, c.id, c.name);
    if (m_bSwitch109) {
        static constexpr const char* kFilters[] = {"checkbox_NONAME1", "checkbox_NONAME2", "checkbox_NONAME3",
                                                   "checkbox_NONAME4", "checkbox_NONAME5", "checkbox_NONAME6"};
        Make(factory, KIND_LIST, ID_SEARCH_LIST, "listbox_input");
        // The names are matched to ids by counting up from ID_FILTER_GRADE5, so the six filter ids
        // have to stay consecutive and in this order.
        for (SI16 i = 0; i < 6; ++i) Make(factory, KIND_CHECK, static_cast<SI16>(ID_FILTER_GRADE5 + i), kFilters[i]);
        Make(factory, KIND_RADIO, ID_BROWSE, "radiobutton_NONAME3");
        Make(factory, KIND_RADIO, ID_SEARCH, "radiobutton_NONAME4");
        Make(factory, KIND_EDIT, ID_SEARCH_TEXT, "editbox_NONAME2");
        Make(factory, KIND_OUTLINE, ID_SEARCH_OUTLINE, "outline_NONAME2");
    }
    Make(factory, KIND_EDIT, ID_PRICE, "editbox_itemprice");
    Make(factory, KIND_OUTLINE, ID_OUTLINE, "outline_NONAME1");

    if (m_bSwitch109) {
        // With all six filters on, PassFilter accepts every item, so the list starts unfiltered.
        for (SI16 id = ID_FILTER_GRADE5; id <= ID_FILTER_REST; ++id)
            if (auto* box = Get<CCheckBox>(id)) box->SetChecked(true);
        if (auto* browse = Get<CCheckBox>(ID_BROWSE)) browse->SetChecked(true);
        if (auto* search = Get<CCheckBox>(ID_SEARCH)) search->SetChecked(false);
        ShowControl(ID_SEARCH_TEXT, false);
        ShowControl(ID_PRICECOND_CHECK, false);
        if (auto* list = Get<CListBox>(ID_SEARCH_LIST)) {
            list->SetColumn(0, 140, "");
            list->Show(false);
        }
    }
    if (auto* amount = Get<CEditBox>(ID_AMOUNT)) amount->SetDigitsOnly(true);
    ShowControl(ID_PRICECOND, false);
    ShowControl(ID_PRICECOND_LABEL, false);
    if (auto* orders = Get<CListBox>(ID_ORDERS)) {
        orders->m_bFlag1 = true;
        orders->m_bFlag2 = true;
        for (SI16 c = 0; c < 3; ++c)
            orders->SetColumn(c, static_cast<SI16>(kOrderColumns[c][0]), GetTxtFromMgr(kOrderColumns[c][1]));
        orders->Refresh();
    }
    cltMarketManager* market = ClientMarket();
    if (market) market->siSelectedOrder = -1;
    if (auto* types = Get<CComboBox>(ID_TYPE)) {
        FillItemTypes(types);
        // The true raises the selection event, so NotifyEvent fills the item combo for the first
        // type and chooses its first item. The reset below then undoes that choice, so it has to
        // come after this call.
        types->SetCurSel(0, true);
    }
    // the first item is only shown: nothing is asked until the player chooses
    if (market) market->ResetOrderView();
    m_bNewItem = false;
    // Lets the box read the colour tags that BuildRequirementText puts round unmet requirements.
    if (auto* requirements = Get<CEditBox>(ID_REQUIREMENTS)) requirements->SetTextTags(true);
    m_bActionTimer = true;
    m_uiActionInterval = kActionInterval;
}

void CNMarketUserBuySubDlg::ShowControl(SI16 id, bool show) {
    if (auto* edit = Get<CEditBox>(id)) edit->Show(show);
    else if (CControllerObj* c = GetControl(id)) c->Show(show);
}

void CNMarketUserBuySubDlg::SetControlText(SI16 id, const char* text) {
    // The static text comes first because its SetText takes a second argument; other controls go
    // through the common one. Null is turned into empty text for both.
    if (auto* st = Get<CStaticText>(id)) st->SetText(text ? text : "", -1);
    else if (CControllerObj* c = GetControl(id)) c->SetText(text ? text : "");
}

// Never gives null, so callers can hand the result straight to atoi or std::string. A caller that
// is going to change the control should copy the text first.
const char* CNMarketUserBuySubDlg::ControlText(SI16 id) const {
    CControllerObj* c = GetControl(id);
    const char* text = c ? c->GetText() : nullptr;
    return text ? text : "";
}

bool CNMarketUserBuySubDlg::IsChecked(SI16 id) const {
    const auto* box = Get<CCheckBox>(id);
    return box && box->IsChecked();
}

// The search button exists only in the new layout, so without the switch this is false.
bool CNMarketUserBuySubDlg::IsNameSearch() const { return m_bSwitch109 && IsChecked(ID_SEARCH); }

// Replaces the list with a single message row that has text in column 0 only. The empty amount
// column is how the ID_ORDERS event tells it from an order in the older layout.
void CNMarketUserBuySubDlg::ShowOneRow(SI32 textNumber) {
    auto* orders = Get<CListBox>(ID_ORDERS);
    if (!orders) return;
    orders->Clear();
    sListBoxItem row;
    row.SetText(0, GetTxtFromMgr(textNumber));
    orders->AddItem(&row);
    orders->Refresh();
}

// Sends nothing itself. When one action raises several choices, as the type combo does, they all
// land in the same two fields and the next Action makes a single request for the last one.
void CNMarketUserBuySubDlg::ChooseItem(SI32 itemUnique) {
    if (cltMarketManager* market = ClientMarket()) market->siSelectedItem = itemUnique;
    m_bNewItem = true;
    ShowOneRow(kWaitText);
}

void CNMarketUserBuySubDlg::SelectItemFromCombo() {
    const auto* combo = Get<CComboBox>(ID_ITEM);
    const cltItemManager* items = MainManager<cltItemManager>();
    const char* name = combo ? combo->GetItemText(combo->m_siSelected) : nullptr;
    // The combo holds display names, so the item is found again by name; 0 means not found and
    // leaves the present choice alone.
    const SI32 unique = items && name ? items->FindUniqueFromName(name) : 0;
    if (unique != 0) ChooseItem(unique);
}

void CNMarketUserBuySubDlg::SelectItemByName(const char* name) {
    std::string text = name ? name : "";
    // One leading space is dropped before the lookup, so " Sword" finds the same item as "Sword".
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    const cltItemManager* items = MainManager<cltItemManager>();
    const SI32 unique = items ? items->FindUniqueFromName(text.c_str()) : 0;
    if (unique > 0) return ChooseItem(unique);
    if (ClientLogic())
        DialogHost().ShowNotifyText(kWaitText, ReplaceFirst(GetTxtFromMgr(kNoSuchItemText), "[%s]", text.c_str()).c_str());
}

// Opens the window on a given item, as the sell page's price search needs. The combos are moved to
// match it, but the item stays chosen even when its type or name is not in them. Numbers below 1
// are ignored.
void CNMarketUserBuySubDlg::ShowItem(SI32 itemUnique) {
    if (itemUnique < 1) return;
    if (cltMarketManager* market = ClientMarket()) market->siSelectedItem = itemUnique;
    m_bNewItem = true;
    const cltItemManager* items = MainManager<cltItemManager>();
    const cltItemInfo* info = items && itemUnique < kKnownUniques ? items->GetItemInfo(itemUnique) : nullptr;
    auto* types = Get<CComboBox>(ID_TYPE);
    auto* combo = Get<CComboBox>(ID_ITEM);
    const cltItemType* type = info ? items->GetItemTypeInfo(info->siType) : nullptr;
    if (info && type && types) {
        types->SetCurSel(types->FindItem(type->GetCode()), true);
        // A negative selection means the type is not in the combo, so the item list is left as it
        // was.
        if (types->m_siSelected >= 0 && combo) {
            FillItems(combo, info->siType);
            combo->SetCurSel(combo->FindItem(info->GetName()), true);
        }
    }
    // the notifications above chose the item again; the price search's item holds
    if (cltMarketManager* market = ClientMarket()) market->siSelectedItem = itemUnique;
    ShowOneRow(kWaitText);
}

// Setting the shared count to 0 also blocks buying until new orders arrive, since the ID_BUY event
// checks the selected order against that count. The price condition is 0 unless its box is
// checked.
void CNMarketUserBuySubDlg::RequestOrderList(SI32 itemUnique) {
    if (itemUnique < 1) return;
    if (auto* orders = Get<CListBox>(ID_ORDERS)) orders->Clear();
    if (cltMarketManager* market = ClientMarket()) market->siOrderCount = 0;
    const SI64 condition = IsChecked(ID_PRICECOND_CHECK) ? std::atoi(ControlText(ID_PRICECOND)) : 0;
    RequestOrders(itemUnique, condition);
}

void CNMarketUserBuySubDlg::Action() {
    cltCommonLogic* client = ClientLogic();
    cltMarketManager* market = ClientMarket();
    // value 420: the manager asks the shown window again
    if (client && DialogHost().TakeDialogDirty(kIndex) && market) RequestOrderList(market->siSelectedItem);
    // Answers already in the manager are shown before a new item is taken up. In the other order,
    // RequestOrderList would set the count to 0 first and the waiting answer would be drawn as an
    // empty list.
    RefreshOrderList();
    ShowItemPrice();
    if (m_bNewItem && market) {
        m_bNewItem = false;
        // Waiting starts with the request and ends in RefreshOrderList, by an answer or by the
        // time limit.
        m_bWaiting = true;
        m_uiWaitStart = platform::GetMilliseconds();
        RequestOrderList(market->siSelectedItem);
        ShowItemDescription(market->siSelectedItem);
    }
    if (m_bSwitch109) SearchByName();
}

void CNMarketUserBuySubDlg::ShowItemPrice() {
    const cltMarketManager* market = ClientMarket();
    cltItemManager* items = MainManager<cltItemManager>();
    const cltItemPriceEntry* entry = market && items ? items->GetItemPrice(market->siSelectedItem) : nullptr;
    auto* box = Get<CEditBox>(ID_PRICE);
    // With no price entry for the item the box keeps what it shows.
    if (!entry || !box) return;
    box->SetText(Commas(entry->siPrice, GetTxtFromMgr(kMoneyUnitText)).c_str(), ClientColorByMoney(entry->siPrice));
}

void CNMarketUserBuySubDlg::ShowItemDescription(SI32 itemUnique) {
    cltItemManager* items = MainManager<cltItemManager>();
    if (!items || itemUnique < 1 || itemUnique >= kKnownUniques || !items->GetItemInfo(itemUnique)) return;
    char text[2048] = {};
    if (!GetExplainByUnique(items, itemUnique, std::span<char>(text, sizeof text))) return;
    // The explanation is cut at its first two line ends: "A\r\nB\r\nC" gives A as the name, B as
    // the type line and C, with all that follows, as the explanation. skipNewline steps over the
    // '\n' after each '\r' when there is one.
    const std::string all = text;
    const size_t first = all.find('\r');
    const size_t second = first == std::string::npos ? std::string::npos : all.find('\r', first + 1);
    auto skipNewline = [&all](size_t at) { return at < all.size() && all[at] == '\n' ? at + 1 : at; };
    SetControlText(ID_ITEMNAME, all.substr(0, first).c_str());
    if (first != std::string::npos) {
        const size_t from = skipNewline(first + 1);
        SetControlText(ID_ITEMTYPE, all.substr(from, second == std::string::npos ? std::string::npos : second - from).c_str());
    }
    if (second != std::string::npos) SetControlText(ID_EXPLAIN, all.substr(skipNewline(second + 1)).c_str());
    SetControlText(ID_REQUIREMENTS, BuildRequirementText(itemUnique).c_str());
    SI32 file = -1, frame = -1;
    // Both numbers go back to -1 when no image is found, even if one was already written;
    // DrawAfter draws nothing for a negative frame.
    if (!items->GetItemGImgNum(itemUnique, file, frame)) file = frame = -1;
    m_siImageFile = file;
    m_siImageFrame = frame;
}

void CNMarketUserBuySubDlg::RefreshOrderList() {
    cltMarketManager* market = ClientMarket();
    if (!market) return;
    // After the time limit the "no orders" row replaces the waiting row. An answer that comes
    // later is still shown, because bChanged is tested whether or not the window is waiting.
    if (m_bWaiting && platform::GetMilliseconds() - m_uiWaitStart >= kWaitLimitMs) {
        m_bWaiting = false;
        ShowOneRow(kNoOrdersText);
    }
    if (market->bListEmpty) {
        // An empty answer also clears bChanged, or the next pass would rebuild the list and wipe
        // out the message row.
        market->bListEmpty = false;
        market->bChanged = false;
        m_bWaiting = false;
        ShowOneRow(kNoOrdersText);
        return;
    }
    if (!market->bChanged) return;
    market->bChanged = false;
    m_bWaiting = false;
    auto* orders = Get<CListBox>(ID_ORDERS);
    if (!orders) return;
    orders->Clear();
    const cltItemManager* items = MainManager<cltItemManager>();
    // The count comes from the manager and is forced into 0 to kMaxOrders, the size of taken,
    // before it is used as a loop bound.
    const SI32 count = std::clamp(market->siOrderCount, 0, cltMarketManager::kMaxOrders);
    bool taken[cltMarketManager::kMaxOrders] = {};
    // Picks the next row on each round. Prices 500, 300, 300 at places 0, 1, 2 come out as places
    // 2, 1, 0. Orders priced above kHighestListedPrice are passed over and so never listed.
    for (;;) {
        // the cheapest left, the later one on a tie
        SI32 best = -1;
        for (SI32 i = 0; i < count; ++i) {
            const SI64 price = market->clShownOrder[i].siPrice;
            if (taken[i] || price > kHighestListedPrice) continue;
            if (best < 0 || price <= market->clShownOrder[best].siPrice) best = i;
        }
        if (best < 0) break;
        // Marked before the filter and name tests: both skip with continue, and an unmarked order
        // would be picked again for ever.
        taken[best] = true;
        const cltTradeOrder& order = market->clShownOrder[best];
        if (m_bSwitch109 && !PassFilter(order.clItem)) continue;
        char name[128] = {};
        if (!items || !order.clItem.GetFullName(items, name, sizeof name)) continue;
        sListBoxItem row;
        row.SetText(0, name);
        row.clrText[0] = GetColorOfKind(items->GetNameColor(order.clItem.siUnique));
        row.SetText(1, Commas(order.siPrice, GetTxtFromMgr(kMoneyUnitText)).c_str());
        row.clrText[1] = ClientColorByMoney(order.siPrice);
        row.SetText(2, std::to_string(order.siAmount).c_str());
        row.siData[0] = best;
        const SI16 at = orders->AddItem(&row);
        // A skipped order takes no row, so the place is stored under the row number AddItem
        // returned, not under a counter of the rounds.
        if (at >= 0 && at < cltMarketManager::kMaxOrders) market->siRowOrder[at] = best;
    }
    orders->Refresh();
    // The rows have moved, so the earlier selection no longer points at what the player clicked.
    market->siSelectedOrder = -1;
}

// An item passes when at least one checked filter fits it, so a grade 2 item with a crystal is
// shown by either the grade or the slot filter. The last filter takes exactly the items that none
// of the other five describe.
bool CNMarketUserBuySubDlg::PassFilter(const cltItem& item) const {
    const cltItemManager* items = MainManager<cltItemManager>();
    const SI32 grade = item.GetRareGrade();
    const SI32 weapon = items ? item.GetEnchantType(items) : 0;
    bool slot = false;
    // Only a slot with a crystal in it counts; empty slots leave the flag false. The second bound
    // keeps the loop inside the array whatever slot number the item carries.
    for (SI32 i = 0; i < item.uiCrystalSlotNum && i < MAX_CRYSTAL_NUM; ++i)
        if (item.clCrystal[i].siCrystalUnique > 0) slot = true;
    if (IsChecked(ID_FILTER_GRADE2) && grade == kGradeBlue) return true;
    if (IsChecked(ID_FILTER_GRADE1) && grade == kGradeGreen) return true;
    if (IsChecked(ID_FILTER_GRADE5) && grade == kGradeGold) return true;
    if (IsChecked(ID_FILTER_WEAPON) && weapon > 0) return true;
    if (IsChecked(ID_FILTER_SLOT) && slot) return true;
    return IsChecked(ID_FILTER_REST) && grade != kGradeBlue && grade != kGradeGreen && grade != kGradeGold &&
           weapon <= 0 && !slot;
}

// Builds one line for each requirement the item has, showing the player's own value and colouring
// it when it is too low. An unknown item or a number outside the known range gives empty text.
std::string CNMarketUserBuySubDlg::BuildRequirementText(SI32 itemUnique) const {
    cltItemManager* items = MainManager<cltItemManager>();
    const cltItemInfo* info = items && itemUnique >= 0 && itemUnique < kKnownUniques ? items->GetItemInfo(itemUnique) : nullptr;
    if (!info) return {};
    const sOwnValues own = OwnValues();
    std::string out;
    auto line = [&out](const std::string& text, bool missing) {
        std::string next = missing ? "<C08>" + text + "</C>\r\n" : text + "\r\n";
        // A line that would reach the 1024 limit is left out whole, so a colour tag is never cut
        // in half.
        if (out.size() + next.size() < kRequirementSize) out += next;
    };
    auto ability = [&line](SI32 textNumber, SI32 mine, SI32 needed) {
        // A requirement of 0 means none and gets no line. For a level of 12 against a needed 20
        // the line shows 12 and is marked as missing.
        if (needed == 0) return;
        char text[256] = {};
        if (!FormatDataText(text, sizeof text, GetTxtFromMgr(textNumber), {mine})) return;
        line(text, mine < needed);
    };
    const cltItemConditionInfo& need = info->sCondition;
    const bool luck = pclClient && pclClient->IsCountrySwitch(Switch_ManufactureInfluenceLuck);
    ability(649, own.level, need.siLevel);
    ability(655, own.str, need.siStr);
    ability(6301, own.dex, need.siDex);
    ability(653, own.mag, need.siMag);
    ability(6302, own.vit, need.siVit);
    // With the switch on, the same siHnd requirement is compared with the player's luk value and
    // shown under another text.
    if (luck) ability(6065, own.luk, need.siHnd);
    else ability(6303, own.hnd, need.siHnd);

    const SI32 skill = TypeSkill(info->siType);
    const cltSkillManager* skills = MainManager<cltSkillManager>();
    char skillName[64] = {};
    const cltPersonInfo* person = strpages::OwnPerson();
    // The skill line appears only when the weapon type's skill is also the one the item asks for.
    // The total includes what the worn items are passed in for, and a total of 3 against a needed
    // 5 is marked as missing.
    if (skill && skills && person && skill == need.siSkillUnique &&
        skills->GetSkillName(skill, std::span<char>(skillName, sizeof skillName))) {
        const SI32 total = GetTotalSkillLevelOver(&person->clCharSkill, skill, person->clCharItem.clItem);
        char text[128] = {};
        std::snprintf(text, sizeof text, "%s: %d", skillName, total);
        line(text, total < need.siSkillLevel);
    }
    const UI32 kinds = info->uiAtb;
    if (kinds & (CANUSEITEM_TYPE_EAST | CANUSEITEM_TYPE_WEST)) {
        // Kinds 5 and 6 see text 6304, marked when the item has the WEST bit; kinds 7 and 8 see
        // text 6305, marked when it has the EAST bit. Other kinds get no line.
        if (own.kind == 5 || own.kind == 6) line(GetTxtFromMgr(6304), (kinds & CANUSEITEM_TYPE_WEST) != 0);
        else if (own.kind == 7 || own.kind == 8) line(GetTxtFromMgr(6305), (kinds & CANUSEITEM_TYPE_EAST) != 0);
    }
    return out;
}

// The first group wins when an area has bits from both. SearchByName looks only at whether the
// result is 0, which turns the search off.
SI32 CNMarketUserBuySubDlg::GetNameSearchStep(UI32 serviceArea) {
    if (serviceArea & (ConstServiceArea_Korea | ConstServiceArea_China | ConstServiceArea_Japan | ConstServiceArea_Taiwan))
        return 2;
    if (serviceArea & (ConstServiceArea_English | ConstServiceArea_USA | ConstServiceArea_QZTChina | ConstServiceArea_Europe))
        return 1;
    return 0;
}

// Called from each Action in the new layout, so it compares the typed text with m_strLastSearch
// and goes through the items only after a change.
void CNMarketUserBuySubDlg::SearchByName() {
    auto* list = Get<CListBox>(ID_SEARCH_LIST);
    if (!list) return;
    if (!IsChecked(ID_SEARCH)) {
        list->Clear();
        list->Show(false);
        return;
    }
    const std::string typed = ControlText(ID_SEARCH_TEXT);
    if (typed.empty()) {
        m_strLastSearch.clear();
        list->Show(false);
        return;
    }
    if (typed == m_strLastSearch) {
        // Once the only hit is exactly the typed name there is nothing left to choose, so the list
        // is hidden.
        if (list->GetRowCount() == 1 && typed == (list->GetText(0, 0) ? list->GetText(0, 0) : "")) list->Show(false);
        return;
    }
    m_strLastSearch = typed;
    list->Clear();
    auto* combo = Get<CComboBox>(ID_ITEM);
    if (combo) combo->Clear();
    if (GetNameSearchStep(pclClient ? pclClient->uiServiceArea : 0) == 0) return;
    const cltItemManager* items = MainManager<cltItemManager>();
    for (SI32 i = 0; items && i < MAX_ITEMINFO_NUMBER; ++i) {
        const cltItemInfo* info = items->pclItemInfo[i];
        // Only items with bMarket set are offered. The match is case-sensitive and may lie
        // anywhere in the name: "ring" finds "Gold ring" and also "String".
        if (!info || !info->bMarket || !std::strstr(info->GetName(), typed.c_str())) continue;
        if (combo) {
            sComboBoxItem item;
            item.Set(0, info->GetName());
            combo->AddItem(&item);
        }
        sListBoxItem row;
        row.SetText(0, info->GetName());
        list->AddItem(&row);
    }
    list->Refresh();
    if (list->GetRowCount() > 0) list->Show(true);
}

void CNMarketUserBuySubDlg::ShowPriceCondition() {
    const bool on = IsChecked(ID_PRICECOND_CHECK);
    ShowControl(ID_PRICECOND, on);
    ShowControl(ID_PRICECOND_LABEL, on);
}

void CNMarketUserBuySubDlg::NotifyEvent(SI32 event, SI32 controlId) {
    cltMarketManager* market = ClientMarket();
    switch (controlId) {
    case 0:
    case ID_CLOSE:
        // Control 0 closes the window on any event, the close button only on a click.
        if (controlId == 0 || event == EVENT_BUTTON_CLICKED) DeleteDialog();
        return;
    case ID_PRICECOND_CHECK:
        return ShowPriceCondition();
    case ID_SEARCH: {
        const bool search = IsChecked(ID_SEARCH);
        ShowControl(ID_SEARCH_TEXT, search);
        // Emptying the text also makes the next SearchByName clear m_strLastSearch, so typing the
        // same name again starts a new search.
        SetControlText(ID_SEARCH_TEXT, "");
        ShowControl(ID_TYPE, !search);
        if (search)
            if (auto* combo = Get<CComboBox>(ID_ITEM)) combo->Clear();
        return;
    }
    case ID_SEARCH_LIST: {
        auto* list = Get<CListBox>(ID_SEARCH_LIST);
        if (event != EVENT_LISTBOX_SELECTION || !IsNameSearch() || !list) return;
        SI16 row = -1, column = -1;
        list->GetSelectedIndex(&row, &column);
        const char* text = row >= 0 ? list->GetText(row, 0) : nullptr;
        if (!text) return;
        // The name is copied because the pointer belongs to the list, which is cleared a few lines
        // further down.
        const std::string name = text;
        SetControlText(ID_SEARCH_TEXT, name.c_str());
        // Recording the name as already searched keeps the next Action from running the search
        // again and reopening the list.
        m_strLastSearch = name;
        SelectItemByName(name.c_str());
        list->Clear();
        list->Show(false);
        return;
    }
    case ID_TYPE: {
        const auto* types = Get<CComboBox>(ID_TYPE);
        const cltItemManager* items = MainManager<cltItemManager>();
        const char* code = types ? types->GetItemText(types->m_siSelected) : nullptr;
        // Another event, a missing item manager and an empty selection all become -1 here, so the
        // single test below covers them.
        const SI32 type = event == EVENT_COMBOBOX_SELECTION_CHANGED && items && code ? items->FindItemTypeFromCode(code) : -1;
        if (type < 0) return;
        auto* combo = Get<CComboBox>(ID_ITEM);
        FillItems(combo, type);
        if (combo) combo->SetCurSel(0, true);
        return SelectItemFromCombo();
    }
    case ID_ITEM: {
        if (event != EVENT_COMBOBOX_SELECTION_CHANGED) return;
        const auto* combo = Get<CComboBox>(ID_ITEM);
        const char* name = combo ? combo->GetItemText(combo->m_siSelected) : nullptr;
        if (IsNameSearch() && name) {
            const std::string chosen = name;
            SetControlText(ID_SEARCH_TEXT, chosen.c_str());
            // Without this the next SearchByName would take the name for newly typed text and
            // empty the combo the player has just used.
            m_strLastSearch = chosen;
            return SelectItemByName(chosen.c_str());
        }
        return SelectItemFromCombo();
    }
    case ID_REFRESH:
        if (event != EVENT_BUTTON_CLICKED) return;
        if (IsNameSearch()) return SelectItemByName(ControlText(ID_SEARCH_TEXT));
        // Refreshing chooses the current item again, so it goes through the same waiting row and
        // request as a new choice.
        return SelectItemFromCombo();
    case ID_BUY: {
        if (event != EVENT_BUTTON_CLICKED || !market) return;
        const SI32 selected = market->siSelectedOrder;
        // The count falls to 0 when a new request goes out, so an order from the earlier list can
        // no longer be bought.
        if (selected < 0 || selected >= std::min(market->siOrderCount, cltMarketManager::kMaxOrders)) return;
        const SI32 amount = std::atoi(ControlText(ID_AMOUNT));
        if (amount < 1) {
            cltCommonLogic* client = ClientLogic();
            if (auto* window = client ? DialogHost().GetDialogAs<CNMarketDlg>(CNMarketDlg::kIndex) : nullptr)
                window->SetExplainText(GetTxtFromMgr(kNoAmountText));
            else if (client)
                DialogHost().ShowNotifyText(kNoAmountTitle, GetTxtFromMgr(kNoAmountText));
            return;
        }
        cltTradeOrder order = market->clShownOrder[selected];
        // Asking for 50 from an order of 30 sends 30. The change is made on a copy, so the shown
        // order keeps its amount.
        order.siAmount = std::min(order.siAmount, amount);
        DialogHost().SendRequest<GAMEMSG_REQUEST_BUYFROMMARKET>(order);
        return;
    }
    case ID_ORDERS: {
        auto* orders = Get<CListBox>(ID_ORDERS);
        if (event != EVENT_LISTBOX_SELECTION || !market || !orders) return;
        // Cleared before the tests, so a click that does not lead to an order leaves nothing
        // selected for ID_BUY.
        market->siSelectedOrder = -1;
        SI16 row = -1, column = -1;
        orders->GetSelectedIndex(&row, &column);
        if (row < 0 || row >= cltMarketManager::kMaxOrders) return;
        if (!m_bSwitch109) {
            const char* amount = orders->GetText(row, 2);
            if (!amount || !amount[0]) return;
        }
        const SI32 index = market->siRowOrder[row];
        if (index < 0 || index >= std::min(market->siOrderCount, cltMarketManager::kMaxOrders)) return;
        market->siSelectedOrder = index;
        cltItemManager* items = MainManager<cltItemManager>();
        char text[2048] = {};
        if (items && items->GetExplain(&market->clShownOrder[index].clItem, std::span<char>(text, sizeof text), 0, true,
                                       false, 0, true)) {
            // from the third line on
            const char* rest = text;
            // Each round moves past one line end, of one or two characters. With fewer than two
            // line ends rest becomes null and the explanation is emptied.
            for (SI32 n = 0; n < 2 && rest; ++n) {
                rest = std::strchr(rest, '\r');
                if (rest) rest += rest[1] == '\n' ? 2 : 1;
            }
            SetControlText(ID_EXPLAIN, rest ? rest : "");
        }
        // An empty or zero amount becomes 1, so that buying works right after a click; an amount
        // already typed is kept.
        if (std::atoi(ControlText(ID_AMOUNT)) == 0) SetControlText(ID_AMOUNT, "1");
        return ShowPriceCondition();
    }
    default:
        return;
    }
}

void CNMarketUserBuySubDlg::DrawAfter(CSurface16* surface, SI16 x, SI16 y) {
    // The base class draws first, so the item picture lies on top of the window.
    CDialogBase::DrawAfter(surface, x, y);
    const auto* types = Get<CComboBox>(ID_TYPE);
    const CControllerObj* place = GetControl(ID_IMAGE);
    cltCommonLogic* client = ClientLogic();
    // Since the picture is drawn last it would cover the opened type list, so it is left out while
    // that list is open.
    if (!IsShown() || (types && types->IsOpen()) || m_siImageFrame < 0 || !place || !client) return;
    if (CSprFile* spr = client->GetGlobalSpr(m_siImageFile))
        g_Graphics.PutSpr(spr, m_siX + x + place->m_siX + 10, m_siY + y + place->m_siY + 2, m_siImageFrame, false);
}
