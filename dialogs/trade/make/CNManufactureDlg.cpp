/*
 * Runs the window of a personal making shop for its owner, who registers an offer and starts or
 * stops the shop, and for a visitor, who orders from it. Both sides work on m_clShop: SetRecord or
 * RegisterOffer fills it, ShowShop lays out the controls from it, and Order and RetMsgBox build
 * their requests from it. Create must come first, since Open does nothing until the controls
 * exist, and the record should be set before Open, which shows it at once. Open picks the side by
 * comparing the shop's character with the player's.
 */
#include "dialogs/trade/make/CNManufactureDlg.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg7000PersonalShop.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltPersonInfo.h"
#include "graphics/CGraphics.h"
#include "dialogs/trade/npc/NPCDialogParts.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"

namespace {

constexpr SI16 kShopSearchList = 4014;
constexpr SI32 kMsgBoxStart = 0;
constexpr SI32 kMsgBoxYesNo = 1;
constexpr SI32 kMaxShopText = 255;
// Bit tested in an item's attributes; an item that has it is ordered one at a time.
constexpr SI64 kUnstackableAtb = 1;
constexpr SI32 kMakeShopQuestCondition = 123;

struct sLabel {
    SI16 id;
    const char* name;
};

constexpr sLabel kLabels[] = {
    {467, "statictext_NONAME2"},  {468, "statictext_NONAME3"},  {469, "statictext_NONAME4"},
    {470, "statictext_NONAME5"},  {471, "statictext_NONAME6"},  {472, "statictext_NONAME7"},
    {473, "statictext_NONAME8"},  {474, "statictext_NONAME9"},  {475, "statictext_NONAME10"},
    {476, "statictext_NONAME11"}, {477, "statictext_NONAME12"}, {478, "statictext_NONAME13"},
    {479, "statictext_NONAME14"}, {480, "statictext_NONAME15"},
};

// The making kind of an order, by the item's type.
SI16 MakingKind(SI32 type) {
    // The result travels in the visitor's order as siValue[3]. A type not listed here counts as
    // kind 1.
    switch (type) {
    case ITEMTYPE_FOOD:
    case ITEMTYPE_SEAFOOD: return 3;
    case ITEMTYPE_HEAL:
    case ITEMTYPE_DOLL: return 2;
    case ITEMTYPE_CRYSTAL: return 101;
    default: return 1;
    }
}

}  // namespace

CNManufactureDlg::CNManufactureDlg() : CNControlTableDlg(kFirstId, kLastId, ID_MESSAGE) { m_clShop.Clear(); }

CNManufactureDlg::~CNManufactureDlg() = default;

cltPersonInfo* CNManufactureDlg::Person() const { return npcdialogs::Person(); }

void CNManufactureDlg::SetNumber(SI16 id, SI64 value) {
    char text[32] = {};
    // Writes a leading space, so 1500 goes into the box as " 1500". The longest 64-bit value takes
    // 20 characters, which with the space and the ending zero fits well within 32.
    std::snprintf(text, sizeof text, " %lld", static_cast<long long>(value));
    SetBox(id, text);
}

// ---- creation ----

void CNManufactureDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    BuildFrame(factory, kLayout, kDialogEntry, kIndex, 300, 420);
    auto make = [&](CControllerObj* control, SI16 id, const char* name) { Make(factory, control, id, name); };
    make(new CStaticText(this), ID_ITEM_NAME, "statictext_NONAME1");
    for (const sLabel& label : kLabels) make(new CStaticText(this), label.id, label.name);
    static constexpr const char* kBoxes[] = {"editbox_NONAME1", "editbox_NONAME2", "editbox_NONAME3", "editbox_NONAME4",
                                             "editbox_NONAME5", "editbox_NONAME6", "editbox_NONAME7", "editbox_NONAME8"};
    // Names are matched to ids by position from ID_SHOP_TEXT upward, so the eight edit box ids
    // must stay consecutive and in this order.
    for (SI16 i = 0; i < 8; ++i) make(new CEditBox(this), static_cast<SI16>(ID_SHOP_TEXT + i), kBoxes[i]);
    make(new CButton(this), ID_SEARCH, "button_item_search");
    make(new CButton(this), ID_CLEAR, "button_NONAME2");
    make(new CButton(this), ID_REGISTER, "button_NONAME6");
    make(new CButton(this), ID_START, "button_NONAME3");
    make(new CButton(this), ID_STOP, "button_NONAME4");
    make(new CButton(this), ID_CLOSE, "button_NONAME5");
    make(new CComboBox(this), ID_ITEMS, "combobox_NONAME1");
    make(new COutLine(this), ID_OUTLINE, "outline_NONAME1");
    make(new CImageStatic(this), ID_IMAGE, "imagestatic_NONAME1");
    m_pclItems = std::make_unique<cltItem[]>(80);
    m_siX = 250;
    m_siY = 105;
    // Needs the combo box made above, which it fills.
    FillItemList();
    if (cltCharClient* me = Me()) me->ReportQuestCondition(kMakeShopQuestCondition);
    // The country switch changes this label here and the wording of the hand point messages in
    // RegisterOffer; the limits are the same either way.
    const bool luck = pclClient && pclClient->IsCountrySwitch(Switch_ManufactureInfluenceLuck);
    if (auto* label = Get<CStaticText>(ID_LABEL_COUNTRY))
        label->SetText(GetTxtFromMgr(luck ? 10016 : 3100), static_cast<SI32>(label->m_uiTextFormat));
    // Set last, so Open and ShowShop cannot touch a half-built window.
    m_bCreated = true;
}

void CNManufactureDlg::FillItemList() {
    // Fills the combo box and m_clMakeable together; RegisterOffer later reads the selected row
    // through both. It depends on the player's current state, so Open runs it again.
    makeoffer::FillMakeableList(Get<CComboBox>(ID_ITEMS), m_clMakeable, ClientLogic(), Person(), Items());
}

// ---- the answers' operations ----

void CNManufactureDlg::SetRecord(const sPersonShopData& shop) {
    // Passing the window's own record is allowed: the copy is skipped, because memcpy must not be
    // given overlapping memory, and the record is still marked as changed.
    if (&shop != &m_clShop) std::memcpy(static_cast<void*>(&m_clShop), &shop, sizeof m_clShop);
    m_siRecordChanged = 1;
}

void CNManufactureDlg::SetShopText(const char* text) {
    platform::CopyText(m_szShopText, sizeof m_szShopText, text ? text : "");
}

void CNManufactureDlg::RebuildShopText() {
    char title[MAX_SHOP_TITLE] = {};
    // GetText also fills a title, which is not used here.
    m_clShop.GetText(Items(), m_szShopText, title);
    SetBox(ID_SHOP_TEXT, m_szShopText);
}

void CNManufactureDlg::Open(SI32 charId, SI32 personId, SI32, const char* ownerName, const char* ownerText,
                            bool running) {
    // Before Create there are no controls to fill, so the call is dropped.
    if (!m_bCreated) return;
    if (!CDialogBase::IsShown()) Show(true);
    m_bShown = true;
    // An empty or null text or name keeps the one from an earlier call.
    if (ownerText && *ownerText) platform::CopyText(m_szOwnerText, sizeof m_szOwnerText, ownerText);
    if (ownerName && *ownerName) platform::CopyText(m_szOwnerName, sizeof m_szOwnerName, ownerName);
    m_bRunning = running;
    m_siOwnerCharId = charId;
    m_siOwnerPersonId = personId;
    FillItemList();
    const cltCharClient* me = Me();
    // Without a player character the window opens as a visitor's.
    ShowShop(me && charId == me->GetCharUnique());
}

void CNManufactureDlg::ShowShop(bool own) {
    if (!m_bCreated) return;
    // Empties each box from ID_SHOP_TEXT to ID_MESSAGE, so nothing from the shop shown before
    // remains; ids put between these two are cleared as well.
    for (SI16 id = ID_SHOP_TEXT; id <= ID_MESSAGE; ++id) SetBox(id, "");
    EnableIds({ID_CLEAR}, false);
    char title[256] = {};
    if (FormatDataText(title, sizeof title, GetTxtFromMgr(2194), {static_cast<const char*>(m_szOwnerName)}))
        SetTitle(title, kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
    m_bOwn = own;
    // Set before GetText, so the text is composed from a record already in this mode.
    m_clShop.siShopMode = 3;
    char shopTitle[MAX_SHOP_TITLE] = {};
    m_clShop.GetText(Items(), m_szShopText, shopTitle);
    const cltItem& offer = m_clShop.clItem[0];
    if (own) {
        SetBox(ID_SHOP_TEXT, m_szShopText);
        ReadOnly({ID_HAND, ID_SKILL}, false);
        // A running shop is locked: the inputs are read-only, the values come from the record, and
        // stopping is the only one of the shop's actions left on.
        if (m_bRunning) {
            EnableIds({ID_ITEMS, ID_CLEAR, ID_REGISTER, ID_START}, false);
            ReadOnly({ID_HAND, ID_COUNT, ID_PRICE, ID_SKILL}, true);
            EnableIds({ID_STOP}, true);
            SetNumber(ID_HAND, m_clShop.siValue1);
            SetNumber(ID_COUNT, offer.siItemNum);
            SetNumber(ID_PRICE, m_clShop.siPrice[0]);
            SetNumber(ID_SKILL, m_clShop.siValue2);
            PickItemImage(offer.siUnique);
            ShowIds({ID_ITEMS, ID_LABEL_VISITOR1}, false);
            ShowNumbers();
        } else {
            EnableIds({ID_ITEMS, ID_CLEAR, ID_REGISTER}, true);
            ReadOnly({ID_HAND, ID_COUNT, ID_PRICE, ID_SKILL}, false);
            // Start stays off until RegisterOffer has accepted an offer and turns it on.
            EnableIds({ID_START, ID_STOP}, false);
        }
        return;
    }
    cltCharManager* chars = MainManager<cltCharManager>();
    // The owner must be a character this client knows. With no manager ownerId is 0, so the test
    // below returns before it uses chars; the boxes then stay empty.
    const SI32 ownerId = chars && m_siOwnerCharId > 0 ? chars->CharIdFromUnique(m_siOwnerCharId) : 0;
    if (ownerId <= 0 || !chars->IsValidCharId(ownerId)) return;
    SetBox(ID_SHOP_TEXT, m_szShopText);
    ShowIds({ID_CLEAR, ID_ITEMS}, false);
    // The visitor orders with the button the owner registers with; OnEvent picks the action by
    // m_bOwn.
    if (auto* order = Get<CButton>(ID_REGISTER)) order->SetText(GetTxtFromMgr(2208));
    EnableIds({ID_REGISTER}, true);
    SetBox(ID_COUNT, "");
    ReadOnly({ID_HAND, ID_SKILL}, true);
    ShowIds({ID_PRICE, ID_LABEL_VISITOR3, ID_LABEL_VISITOR1, ID_LABEL_VISITOR2}, false);
    EnableIds({ID_START, ID_STOP}, false);
    SetNumber(ID_OFFERED, offer.siItemNum);
    SetNumber(ID_PRICE_SHOWN, m_clShop.siPrice[0]);
    SetNumber(ID_HAND, m_clShop.siValue1);
    SetNumber(ID_SKILL, m_clShop.siValue2);
    const cltItemManager* items = Items();
    // An unstackable item has its count fixed at 1 here, and Order forces the same value again
    // before sending.
    if (items && offer.siUnique > 0 && (items->GetItemAtb(offer.siUnique) & kUnstackableAtb)) {
        SetBox(ID_COUNT, "1");
        ReadOnly({ID_COUNT}, true);
    }
    PickItemImage(offer.siUnique);
}

void CNManufactureDlg::ShowNumbers() {
    SetNumber(ID_OFFERED, m_clShop.clItem[0].siItemNum);
    // the whole 64-bit price
    SetNumber(ID_PRICE_SHOWN, m_clShop.siPrice[0]);
}

void CNManufactureDlg::ShowResult(bool ok, const char* text) {
    if (!ok) PlayFailure();
    if (text) SetBox(ID_MESSAGE, text);
}

void CNManufactureDlg::DrawAfter(CSurface16* surface, SI16 x, SI16 y) {
    CDialogBase::DrawAfter(surface, x, y);
    // Drawn after the base class, so the item picture lies on top of what that draws.
    DrawPicked(m_siX + 25, m_siY + 165);
}

// ---- events ----

void CNManufactureDlg::OnEvent(SI32 event, SI32 controlId) {
    // Tested before the event type, so any event from control 0 closes the window.
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    switch (controlId) {
    case ID_SEARCH:
        if (ClientLogic()) {
            DialogHost().CreateInterface(DLG_PERSONALSHOPSEARCH, false);
            // the selected result shown again
            if (CDialogBase* search = DialogHost().GetDialog(DLG_PERSONALSHOPSEARCH); search && search->m_pCallback)
                search->m_pCallback(search, EVENT_LISTBOX_SELECTION, kShopSearchList, nullptr);
        }
        break;
    case ID_CLEAR:
        // Only the owner of a shop that is not running may clear the offer. Start goes off with
        // it, since there is nothing left to sell.
        if (m_bOwn && !m_bRunning && ClearOffer()) {
            EnableIds({ID_START}, false);
            SetBox(ID_OFFERED, "");
            SetBox(ID_PRICE_SHOWN, "");
        }
        break;
    case ID_REGISTER:
        if (!m_bOwn) {
            Order();
        } else if (RegisterOffer()) {
            EnableIds({ID_START, ID_CLEAR}, true);
            ShowNumbers();
        }
        break;
    case ID_START: AskStart(); break;
    case ID_STOP: StopShop(); break;
    case ID_CLOSE: DeleteDialog(); break;
    default: break;
    }
}

// ---- the owner ----

bool CNManufactureDlg::RegisterOffer() {
    // the row keeps its unique and makeable count; its text is never read back
    makeoffer::sMakeable makeable{};
    if (!makeoffer::SelectedMakeable(Get<CComboBox>(ID_ITEMS), m_clMakeable, makeable)) return false;
    // A row with nothing makeable is refused without a message.
    if (makeable.siCount < 1) return false;
    cltItemManager* items = Items();
    // The unique must still lead to an item record; otherwise the failure is signalled and any old
    // message is removed.
    if (!items || makeable.siUnique <= 0 || items->GetItemRef(makeable.siUnique) <= 0) {
        PlayFailure();
        SetBox(ID_MESSAGE, "");
        return false;
    }
    makeoffer::sMakeOffer offer{};
    // The four boxes are read together, and one failure message covers them all. The comma form
    // used from here on reports the failure and then returns false.
    if (!makeoffer::ReadMakeOffer(TextOf(ID_COUNT), TextOf(ID_PRICE), TextOf(ID_HAND), TextOf(ID_SKILL), offer))
        return Fail(2220), false;
    const SI64 count = offer.siCount, price = offer.siPrice, hand = offer.siHand, skill = offer.siSkill;
    if (count <= 0) return Fail(1668), false;
    // the shop's own limit first: the makeable count is itself capped at that limit
    if (count > kCountLimit) return FailWith(2211, kCountLimit), false;
    // With 30 makeable, an entry of 40 that is within the shop's limit fails here, and the message
    // names 30.
    if (count > makeable.siCount) return FailWith(2221, makeable.siCount), false;
    // A price of 0 is accepted; only a negative one is refused.
    if (price < 0) return Fail(2222), false;
    const bool luck = pclClient && pclClient->IsCountrySwitch(Switch_ManufactureInfluenceLuck);
    if (hand < 0) return Fail(luck ? 9865 : 2224), false;
    // Hand and skill points may each run from 0 up to and including their maximum.
    if (hand > kMaxHandPoints) return FailWith(luck ? 9866 : 2225, kMaxHandPoints), false;
    if (skill < 0) return Fail(2226), false;
    if (skill > kMaxSkillPoints) return FailWith(2227, kMaxSkillPoints), false;
    // The record is written only after every check has passed, so a refused entry leaves the
    // earlier offer as it was.
    makeoffer::StoreMakeOffer(m_clShop, makeable.siUnique, offer);
    const cltItem& entry = m_clShop.clItem[0];
    char full[128] = {};
    // The offer is already stored, so a missing name still counts as success and only skips the
    // updates below.
    if (!entry.GetFullName(items, full, sizeof full)) return true;
    if (auto* name = Get<CStaticText>(ID_ITEM_NAME)) name->SetText(full, static_cast<SI32>(name->m_uiTextFormat));
    SetBox(ID_MESSAGE, makeoffer::MakeOfferMessage(luck ? 9863 : 2228, full, offer).c_str());
    // The shop text is composed from the record, so it must be rebuilt after the offer is stored.
    RebuildShopText();
    PickItemImage(entry.siUnique);
    return true;
}

bool CNManufactureDlg::ClearOffer() {
    // Builds an empty record and carries over only the mode, siValue and the name, so the item,
    // its price and the hand and skill points all go back to their cleared state.
    sPersonShopData kept;
    kept.Clear();
    kept.siShopMode = 3;
    kept.siValue = m_clShop.siValue;
    std::memcpy(kept.szName, m_clShop.szName, sizeof kept.szName);
    std::memcpy(static_cast<void*>(&m_clShop), &kept, sizeof m_clShop);
    RebuildShopText();
    SetBox(ID_OFFERED, "");
    SetBox(ID_PRICE_SHOWN, "");
    SetBox(ID_MESSAGE, GetTxtFromMgr(2230));
    // Unique 0 stands for no item, so the picture of the old offer is not kept.
    PickItemImage(0);
    return true;
}

void CNManufactureDlg::AskStart() {
    cltCommonLogic* c = ClientLogic();
    cltPersonInfo* person = Person();
    if (!c || !person) return;
    // At least one shop ticket must be held before the question is asked. The ticket is only
    // counted here, not taken.
    if (person->clCharItem.GetItemNum(kShopTicket) < 1) return FailWith(6321, 1);
    sMsgBox box = {};
    const std::string text = Filled(6322, 1);
    // The box carries kMsgBoxStart as its number, which RetMsgBox checks before it starts the
    // shop.
    box.Set(this, GetTxtFromMgr(6323), text.c_str(), kMsgBoxYesNo, kMsgBoxStart);
    DialogHost().PushMsgBox(&box, nullptr, 0);
}

void CNManufactureDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    if (!ok || msgNumber != kMsgBoxStart) return;
    const char* shopText = TextOf(ID_SHOP_TEXT);
    // A shop text longer than 255 bytes sends nothing and leaves the window open for the owner to
    // shorten it.
    if (shopText && std::strlen(shopText) > static_cast<size_t>(kMaxShopText)) return;
    m_clShop.siShopMode = 3;
    const cltCharClient* me = Me();
    sPersonalShopStartMsg start;
    // The request names the player's own character; the id given to Open is used only when there
    // is no player character.
    start.Set(static_cast<SI16>(me ? me->GetCharUnique() : m_siOwnerCharId), m_clShop);
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_STARTPERSONALSHOP>(start);
    DeleteDialog();
}

void CNManufactureDlg::StopShop() {
    // The close request carries only the owner's character id, in 16 bits.
    const SI16 owner = static_cast<SI16>(m_siOwnerCharId);
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_SHOP_CLOSE>(owner);
    DeleteDialog();
}

// ---- a visitor ----

bool CNManufactureDlg::Order() {
    const cltItem& item = m_clShop.clItem[0];
    // Nothing left on offer ends the order before the count box is read.
    if (item.siItemNum < 1) return Fail(2241), false;
    const char* countText = TextOf(ID_COUNT);
    SI64 count = ReadNumber(countText);
    if (!countText || !*countText || count <= 0) return Fail(2240), false;
    // no more than is offered, nor than a shop may hold
    if (count > item.siItemNum) count = item.siItemNum;
    if (count > kCountLimit) count = kCountLimit;
    const cltItemManager* items = Items();
    // Runs after the limits, so an unstackable item is ordered singly whatever the box holds.
    if (items && item.siUnique > 0 && (items->GetItemAtb(item.siUnique) & kUnstackableAtb)) count = 1;
    sPersonalShopTradeMsg trade = makeoffer::MakeOrder(m_clShop, m_siOwnerCharId, 3, m_siOwnerPersonId, count);
    // The kind is added after MakeOrder has built the message, from the type of the item on offer.
    trade.siValue[3] = MakingKind(items ? items->GetItemType(item.siUnique) : 0);
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_MAKEPERSONALSHOP>(trade);
    // The window stays open after the order; the message box is emptied so that an older text is
    // not taken for the answer, which ShowResult writes there.
    SetBox(ID_MESSAGE, "");
    return true;
}
