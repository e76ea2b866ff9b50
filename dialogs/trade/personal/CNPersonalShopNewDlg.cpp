#include "dialogs/trade/personal/CNPersonalShopNewDlg.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

#include "NLib/CWordFilter.h"
#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/dialogtable/NoticeFaces.h"
#include "client/TradeDialogRoutines.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/ItemManagerRules.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemType.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg6000Community.h"
#include "common/protocol/Msg7000PersonalShop.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltPersonInfo.h"
#include "graphics/CGraphics.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"
#include "common/records/DialogIndexMenus.h"

namespace {

constexpr const char* kPortraitFile = "Interface/Portrait/portraiticon.spr";
// Shown when a special shop's first entry is not yet, or not, the sealed premium ticket.
constexpr const char* kTicketFirstText =
    "\xB9\xD0\xBA\xC0 \xC7\xC1\xB8\xAE\xB9\xCC\xBE\xF6 \xC6\xBC\xC4\xCF\xC0\xBB \xB8\xD5\xC0\xFA "
    "\xB5\xEE\xB7\xCF\xC7\xCF\xBC\xC5\xBE\xDF 1\xB0\xB3\xC0\xC7 \xBE\xC6\xC0\xCC\xC5\xDB "
    "\xB5\xEE\xB7\xCF\xC0\xCC \xB0\xA1\xB4\xC9\xC7\xD5\xB4\xCF\xB4\xD9.";
constexpr const char* kNotTicketText =
    "\xB8\xD5\xC0\xFA \xB5\xEE\xB7\xCF\xB5\xC8 \xBE\xC6\xC0\xCC\xC5\xDB\xC0\xCC \xB9\xD0\xBA\xC0 "
    "\xC7\xC1\xB8\xAE\xB9\xCC\xBE\xF6 \xC6\xBC\xC4\xCF\xC0\xCC \xBE\xC6\xB4\xD5\xB4\xCF\xB4\xD9.";
constexpr UI32 kCaptionFormat = 4;
constexpr UI32 kWordBreakFormat = 16;
constexpr SI32 kMaxTypedText = 127;
constexpr SI32 kMaxShopText = 255;
constexpr SI32 kMaxTitle = 20;
constexpr SI32 kMaxHandPoints = 2000;
constexpr SI32 kMaxSkillPoints = 100;
constexpr SI32 kShowcaseItems = 5;
constexpr UI32 kBuyableInfoFlag = 8;
constexpr SI32 kMsgBoxStart = 0;
constexpr SI32 kMsgBoxYesNo = 1;
constexpr SI32 kLastWeaponType = 10;

// The text in the control's own format.
void KeepFormat(CStaticText* control, const char* text) {
    if (control) control->SetText(text, static_cast<SI32>(control->m_uiTextFormat));
}

}  // namespace

CNPersonalShopNewDlg::CNPersonalShopNewDlg() : CNControlTableDlg(kFirstId, kLastId, ID_MESSAGE) { m_clShop.Clear(); }

CNPersonalShopNewDlg::~CNPersonalShopNewDlg() = default;

cltPersonInfo* CNPersonalShopNewDlg::Person() const {
    cltCharClient* me = Me();
    return me ? me->GetPersonInfo() : nullptr;
}

void CNPersonalShopNewDlg::Check(SI16 radio) {
    if (auto* r = Get<CRadioButton>(radio)) {
        r->Select();
        r->SetChecked(true);
    }
}

bool CNPersonalShopNewDlg::IsChecked(SI16 radio) const {
    const auto* r = Get<CRadioButton>(radio);
    return r && r->IsChecked();
}

SI32 CNPersonalShopNewDlg::SelectedKind() const {
    const auto* kind = Get<CComboBox>(ID_KIND);
    return kind ? kind->m_siSelected : -1;
}

bool CNPersonalShopNewDlg::IsPremiumKind() const {
    return m_bNewLayout ? SelectedKind() == KIND_PREMIUM : IsChecked(ID_RADIO_PREMIUM);
}

void CNPersonalShopNewDlg::SetMessage(const char* text) {
    if (auto* box = Get<CEditBox>(ID_MESSAGE)) box->SetText(text ? text : "");
}

void CNPersonalShopNewDlg::Notify(SI32 title, SI32 text) {
    if (ClientLogic()) DialogHost().ShowNotifyText(title, GetTxtFromMgr(text));
}

SI32 CNPersonalShopNewDlg::OwnKind() const {
    const cltCharClient* me = Me();
    return me ? me->GetKind() : 0;
}

void CNPersonalShopNewDlg::SetPortraitFrame(SI32 kind) {
    CControllerObj* portrait = GetControl(ID_PROFILE);
    if (!portrait) return;
    if (kind >= 5 && kind <= 8) portrait->m_siImageFrame = static_cast<SI16>(kind - 1);
}

// ---- creation ----

void CNPersonalShopNewDlg::Create() {
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    cltPersonInfo* person = Person();
    m_pclItemInfo = person ? &person->clCharItem : nullptr;
    m_bNewLayout = pclClient && pclClient->IsCountrySwitch(Switch_SpecialPersonShop);
    CInterfaceFactory factory;
    const char* layout = m_bNewLayout ? kNewLayout : kOldLayout;
    BuildFrame(factory, layout, kDialogEntry, kIndex, 500, 560);

    auto make = [&](CControllerObj* control, SI16 id, const char* name, bool bind) {
        Make(factory, control, id, name, bind);
    };
    make(new CImageStatic(this), ID_PROFILE, "imagestatic_profile", true);
    make(new CEditBox(this), ID_EXPLAIN, "editbox_explain", true);
    make(new CButton(this), ID_MINIHOME, "button_minihome", true);
    make(new CStaticText(this), ID_SHOPITEM_CAPTION, "statictext_shopitem", true);
    make(new CListBox(this), ID_SHOWCASE, "listbox_shop_showcase", true);
    make(new CStaticText(this), ID_USERITEM_CAPTION, "statictext_user_item", true);
    make(new CListView(this), ID_INVENTORY, "listview_user_inventory", true);
    make(new CButton(this), ID_CANCEL, "button_item_cancel", true);
    make(new CStaticText(this), ID_SETTING_CAPTION, "statictext_shop_setting", true);
    make(new CRadioButton(this), ID_RADIO_SELL, "radiobutton_sell", true);
    make(new CRadioButton(this), ID_RADIO_BUY, "radiobutton_buy", true);
    make(new CRadioButton(this), ID_RADIO_MAKE, "radiobutton_makeitem", true);
    make(new CStaticText(this), ID_HAND_LABEL, "statictext_handpoint", true);
    make(new CComboBox(this), ID_ITEM_TYPE, "combobox_iteminfo_type", true);
    make(new CEditBox(this), ID_HAND, "editbox_handpoint", true);
    make(new CEditBox(this), ID_SKILL, "editbox_skillpoint", true);
    make(new CStaticText(this), ID_SKILL_LABEL, "statictext_skillpoint", true);
    make(new CStaticText(this), ID_ITEM_NAME_LABEL, "statictext_item_name", true);
    make(new CComboBox(this), ID_ITEM_NAME, "combobox_iteminfo_name", true);
    make(new CStaticText(this), ID_PRICE_LABEL, "statictext_price", true);
    make(new CEditBox(this), ID_PRICE, "editbox_price", true);
    make(new CStaticText(this), ID_COUNT_LABEL, "statictext_count", true);
    make(new CStaticText(this), ID_AMOUNT_LABEL, "statictext_amount", true);
    make(new CEditBox(this), ID_AMOUNT, "editbox_amount", true);
    make(new CStaticText(this), ID_WON, "statictext_won", true);
    make(new CButton(this), ID_REGISTER, "button_reg_buy_sell", true);
    make(new CEditBox(this), ID_MESSAGE, "editbox_message", true);
    make(new CButton(this), ID_START, "button_start", true);
    make(new CButton(this), ID_STOP, "button_stop", true);
    make(new CButton(this), ID_CLOSE, "button_close", true);
    make(new CComboBox(this), ID_MAKE_ITEM, "combobox_makeitem_name", true);
    make(new CButton(this), ID_SEARCH, "button_item_search", true);
    make(new CStaticText(this), ID_MONEY, "statictext_money", true);
    make(new CStaticText(this), ID_ITEM_TYPE_LABEL, "statictext_item_type", true);
    make(new CStaticText(this), ID_MAKE_ITEM_LABEL, "statictext_makeitem_name", true);
    make(new COutLine(this), ID_OUTLINE, "outline_test", true);
    make(new CImageStatic(this), ID_BACKGROUND, "imagestatic_NONAME1", true);
    make(new CRadioButton(this), ID_RADIO_PREMIUM, "radiobutton_premium", !m_bNewLayout);
    make(new CRadioButton(this), ID_RADIO_NORMAL, "radiobutton_normal", !m_bNewLayout);
    make(new CStaticText(this), ID_TITLE_LABEL, "statictext_ShopTitle", true);
    make(new CEditBox(this), ID_TITLE, "editbox_ShopTitle", true);
    make(new CComboBox(this), ID_KIND, "combobox_personshop_kind", m_bNewLayout);
    make(new CListView(this), ID_TICKET_VIEW, "listview_ticket", m_bNewLayout);
    make(new CListView(this), ID_ITEM_VIEW, "listview_item", m_bNewLayout);
    make(new CImageStatic(this), ID_PREMIUM_BACK, "imagestatic_premium_back", m_bNewLayout);

    m_pclItems = std::make_unique<cltItem[]>(MAX_ITEM_PER_PERSON);
    // 2.
    if (m_bNewLayout) {
        CComboBox* kind = Get<CComboBox>(ID_KIND);
        for (SI32 text : {6616, 6615, 8187}) {
            sComboBoxItem item = {};
            platform::CopyText(item.szText, sizeof item.szText, GetTxtFromMgr(text));
            kind->AddItem(&item);
        }
        kind->SetCurSel(KIND_NORMAL, true);
    }
    // 3.
    Get<CEditBox>(ID_TITLE)->SetBufferSize(kMaxTitle + 1);
    m_bShown = false;
    CListBox* showcase = Get<CListBox>(ID_SHOWCASE);
    showcase->SetColumn(0, 135, GetTxtFromMgr(1227));
    showcase->SetColumn(1, 100, GetTxtFromMgr(1678));
    showcase->SetColumn(2, 60, GetTxtFromMgr(1679));
    showcase->SetColumn(3, 90, GetTxtFromMgr(2191));
    showcase->SetColumn(4, 24, "");
    FillTradeTypes(ID_ITEM_TYPE, &m_clTypeRows);
    Get<CListView>(ID_INVENTORY)->SetBackground(true);
    for (SI16 id : {ID_HAND, ID_SKILL, ID_PRICE, ID_AMOUNT}) Get<CEditBox>(id)->SetDigitsOnly(true);
    Get<CEditBox>(ID_HAND)->SetBufferSize(5);
    Get<CEditBox>(ID_SKILL)->SetBufferSize(5);
    Get<CEditBox>(ID_AMOUNT)->SetBufferSize(6);
    // 4.
    TakeSnapshot();
    FillInventory();
    FillShowcase();
    // 5.
    ShowIds({ID_RADIO_MAKE}, false);
    if (!pclClient || !pclClient->IsCountrySwitch(Switch_Puchikomi)) ShowIds({ID_MINIHOME}, false);
    m_bActionTimer = true;
    m_bCreated = true;
}

// ---- lists ----

void CNPersonalShopNewDlg::FillItemNames() {
    CComboBox* types = Get<CComboBox>(ID_ITEM_TYPE);
    CComboBox* names = Get<CComboBox>(ID_ITEM_NAME);
    cltItemManager* items = Items();
    if (!types || !names) return;
    names->Clear();
    if (!items || types->m_siSelected < 0) return;
    const SI32 type = types->GetItemData(types->m_siSelected);
    for (SI32 i = 0; i < MAX_ITEMINFO_NUMBER; ++i) {
        const cltItemInfo* info = items->pclItemInfo[i];
        if (!info || info->siType != type || (info->uiAtb & kBuyableInfoFlag) == 0) continue;
        sComboBoxItem row = {};
        platform::CopyText(row.szText, sizeof row.szText, info->GetName());
        row.siData = info->GetUnique();
        names->AddItem(&row);
    }
}

void CNPersonalShopNewDlg::FillMakeItems() {
    makeoffer::FillMakeableList(Get<CComboBox>(ID_MAKE_ITEM), m_clMakeable, ClientLogic(), Person(), Items());
}

void CNPersonalShopNewDlg::TakeSnapshot() {
    const cltPersonInfo* person = Person();
    for (SI32 slot = kFirstInventorySlot; slot <= kLastInventorySlot; ++slot) {
        if (person) m_clSnapshot[slot] = person->clCharItem.clItem[slot];
        else m_clSnapshot[slot].Init();
    }
}

bool CNPersonalShopNewDlg::MayList(const cltItem& item) const {
    const cltItemManager* items = Items();
    if (!items) return false;
    if (IsSpecialKind()) {
        const SI32 type = item.GetType(items);
        return (type >= 1 && type <= kLastWeaponType && item.IsEnchanted(items)) || item.siUnique == kSealedPremiumTicket;
    }
    // quest and hidden types are never traded in a shop
    const SI64 atb = items->GetItemAtb(item.siUnique);
    if (atb & (kQuestTypeAtb | kHiddenTypeAtb)) return false;
    return !item.IsEnchanted(items) && item.GetMark() != 1;
}

void CNPersonalShopNewDlg::FillInventory() {
    CListView* view = Get<CListView>(ID_INVENTORY);
    cltItemManager* items = Items();
    const cltPersonInfo* person = Person();
    if (!view) return;
    view->Clear();
    view->m_siIndexBase = kFirstInventorySlot;
    for (SI32 slot = 0; slot < MAX_ITEM_PER_PERSON; ++slot) {
        cltItem& item = m_pclItems[slot];
        if (person) item = person->clCharItem.clItem[slot];
        else item.Init();
        if (item.siUnique <= 0 || !items || !MayList(item)) continue;
        const char* name = items->GetName(item.siUnique);
        if (!name) continue;
        char explain[512] = {};
        items->GetExplain(&item, std::span<char>(explain, sizeof explain - 1), 1, false, false, 0, true);
        if (slot < kFirstInventorySlot) continue;
        SI32 file = -1, frame = -1;
        items->GetItemGImgNum(item.siUnique, file, frame);
        sListViewItem cell;
        cell.Set(static_cast<SI16>(file), static_cast<SI16>(frame), static_cast<SI16>(slot - kFirstInventorySlot),
                 static_cast<UI16>(item.siItemNum), name, explain, 0, 0);
        view->AddItem(&cell);
    }
    view->Refresh();
}

bool CNPersonalShopNewDlg::EntryName(const cltItem& item, char* out, SI32 size) const {
    const cltItemManager* items = Items();
    return items && item.GetFullName(items, out, size);
}

bool CNPersonalShopNewDlg::AnnounceEntry(SI32 text, const cltItem& entry, const char* count, const char* money) {
    char full[128] = {};
    if (!EntryName(entry, full, sizeof full)) return true;
    char message[512] = {};
    FillTextTemplate(message, sizeof message, GetTxtFromMgr(text), "item", full, "num", count, "money", money);
    SetMessage(message);
    RebuildShopText();
    return true;
}

void CNPersonalShopNewDlg::FillShowcase() {
    m_siSelectedEntry = m_siSelectedEntry2 = -1;
    m_siRecordChanged = 0;
    CListBox* list = Get<CListBox>(ID_SHOWCASE);
    if (!list) return;
    list->Clear();
    for (SI32& row : m_siRow) row = -1;
    cltCommonLogic* c = ClientLogic();
    cltItemManager* items = Items();
    SI32 rows = 0;
    for (SI32 i = 0; i < MAX_SHOP_ITEM; ++i) {
        const cltItem& item = m_clShop.clItem[i];
        if (item.siUnique == 0 || item.siItemNum <= 0) continue;
        char name[128] = {};
        if (!EntryName(item, name, sizeof name)) continue;
        sListBoxItem row;
        row.SetText(0, name);
        row.SetText(1, Commas(m_clShop.siPrice[i], GetTxtFromMgr(611)).c_str());
        row.clrText[1] = c ? ClientColorByMoney(m_clShop.siPrice[i]) : 0;
        row.SetText(2, Filled(2209, item.siItemNum).c_str());
        SI64 reference = 0;
        std::memcpy(&reference, m_clShop.siRefValue[i], sizeof reference);
        if (reference != 0) {
            char text[kTokenTextSize] = {};
            platform::CopyText(text, sizeof text, GetTxtFromMgr(1640));
            ReplaceAllTokens(text, "#money#", Commas(reference).c_str());
            row.SetText(3, text);
        }
        list->AddItem(&row);
        m_siRow[rows] = i;
        if (m_bNewLayout && rows < 2 && items) {
            CListView* view = Get<CListView>(rows == 0 ? ID_TICKET_VIEW : ID_ITEM_VIEW);
            SI32 file = -1, frame = -1;
            items->GetItemGImgNum(item.siUnique, file, frame);
            char explain[512] = {};
            items->GetExplain(&item, std::span<char>(explain, sizeof explain - 1), 1, false, false, 0, true);
            sListViewItem cell;
            cell.Set(static_cast<SI16>(file), static_cast<SI16>(frame), 0, static_cast<UI16>(item.siItemNum), name,
                     explain, 0, 0);
            view->Clear();
            view->AddItem(&cell);
            view->Refresh();
        }
        ++rows;
    }
    list->Refresh();
}

void CNPersonalShopNewDlg::RebuildShopText() {
    char title[MAX_SHOP_TITLE] = {};
    m_clShop.GetText(Items(), m_szShopText, title);
    if (auto* explain = Get<CEditBox>(ID_EXPLAIN)) explain->SetText(m_szShopText);
}

// ---- the answers' operations ----

void CNPersonalShopNewDlg::SetRecord(const sPersonShopData& shop) {
    if (&shop != &m_clShop) std::memcpy(static_cast<void*>(&m_clShop), &shop, sizeof m_clShop);
    m_siRecordChanged = 1;
}

void CNPersonalShopNewDlg::SetShopText(const char* text) {
    platform::CopyText(m_szShopText, sizeof m_szShopText, text ? text : "");
}

void CNPersonalShopNewDlg::ShowShop(SI32 charId, SI32 personId, SI32 mode, const char* ownerName,
                                    const char* ownerText, bool running) {
    if (!m_bCreated) return;
    if (!CDialogBase::IsShown()) Show(true);
    m_bShown = true;
    if (ownerText && *ownerText) platform::CopyText(m_szOwnerText, sizeof m_szOwnerText, ownerText);
    if (ownerName && *ownerName) platform::CopyText(m_szOwnerName, sizeof m_szOwnerName, ownerName);
    m_uiRunning = running ? 1 : 0;
    m_siOwnerCharId = charId;
    m_siOwnerPersonId = personId;
    FillMakeItems();
    const cltCharClient* me = Me();
    SetShopMode(me && charId == me->GetCharUnique() ? 1 : 0, mode);
}

void CNPersonalShopNewDlg::ShowKindControls(bool show) {
    ShowIds({ID_RADIO_PREMIUM, ID_RADIO_NORMAL, ID_TITLE_LABEL, ID_TITLE, ID_KIND}, show);
}

void CNPersonalShopNewDlg::SetShopMode(SI32 own, SI32 mode) {
    if (!m_bCreated) return;
    // 1.
    Check(ID_RADIO_NORMAL);
    ShowIds({ID_TITLE_LABEL, ID_TITLE}, false);
    // 2.
    const SI32 titleText = mode == 1 ? 2192 : mode == 2 ? 2193 : mode == 3 ? 2194 : 0;
    if (titleText) {
        char title[256] = {};
        if (FormatDataText(title, sizeof title, GetTxtFromMgr(titleText), {static_cast<const char*>(m_szOwnerName)}))
            SetTitle(title, kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
    }
    Get<CListBox>(ID_SHOWCASE)->SetColumn(1, 100, GetTxtFromMgr(mode == 3 ? 2195 : 1678));
    // 3.
    m_siMode = mode;
    m_siOwn = own;
    m_clShop.siShopMode = mode;
    char title[MAX_SHOP_TITLE] = {};
    m_clShop.GetText(Items(), m_szShopText, title);
    SetMessage("");
    Get<CEditBox>(ID_HAND)->SetText("");
    Get<CEditBox>(ID_SKILL)->SetText("");
    CControllerObj* portrait = GetControl(ID_PROFILE);
    platform::CopyText(portrait->m_szImageFile, sizeof portrait->m_szImageFile, kPortraitFile);
    auto caption = [this](SI32 text, SI32 value) {
        Get<CStaticText>(ID_SHOPITEM_CAPTION)->SetText(Filled(text, value).c_str(), kCaptionFormat);
    };
    auto buttonText = [this](SI32 text) { KeepFormat(Get<CButton>(ID_REGISTER), GetTxtFromMgr(text)); };
    CStaticText* priceLabel = Get<CStaticText>(ID_PRICE_LABEL);

    if (own == 1) {
        // 4.
        SetPortraitFrame(OwnKind());
        const bool buy = mode == 1, make = mode == 3;
        if (mode == 1) {
            caption(2196, kShowcaseItems);
            Check(ID_RADIO_BUY);
            KeepFormat(priceLabel, GetTxtFromMgr(2197));
            buttonText(2198);
        } else if (mode == 2) {
            caption(2199, kShowcaseItems);
            Check(ID_RADIO_SELL);
            priceLabel->SetText(GetTxtFromMgr(2197), kWordBreakFormat);
            buttonText(2200);
        } else if (mode == 3) {
            caption(2201, 1);
            Check(ID_RADIO_MAKE);
            priceLabel->SetText(GetTxtFromMgr(2202), kWordBreakFormat);
            buttonText(2203);
        }
        ShowIds({ID_ITEM_TYPE, ID_ITEM_TYPE_LABEL, ID_ITEM_NAME, ID_ITEM_NAME_LABEL}, buy);
        ShowIds({ID_MAKE_ITEM, ID_MAKE_ITEM_LABEL, ID_HAND, ID_HAND_LABEL, ID_SKILL, ID_SKILL_LABEL}, make);

        Get<CListBox>(ID_SHOWCASE)->Clear();
        Get<CEditBox>(ID_EXPLAIN)->SetText(m_szShopText);
        ShowIds({ID_CANCEL, ID_REGISTER, ID_SETTING_CAPTION, ID_RADIO_BUY, ID_RADIO_SELL, ID_PRICE_LABEL, ID_PRICE,
                 ID_MONEY, ID_START, ID_STOP},
                true);
        Get<CEditBox>(ID_AMOUNT)->SetText("");
        Get<CEditBox>(ID_PRICE)->SetText("");
        EnableIds({ID_MAKE_ITEM, ID_HAND, ID_SKILL, ID_INVENTORY}, true);
        if (!m_uiRunning) {
            EnableIds({ID_CANCEL, ID_REGISTER, ID_START}, true);
            EnableIds({ID_STOP}, false);
            EnableIds({ID_AMOUNT, ID_PRICE, ID_RADIO_BUY, ID_RADIO_SELL}, true);
            if (mode == 1) EnableIds({ID_ITEM_TYPE, ID_ITEM_NAME}, true);
            if (mode == 3) {
                EnableIds({ID_ITEM_TYPE, ID_ITEM_NAME}, false);
                EnableIds({ID_MAKE_ITEM, ID_HAND, ID_SKILL}, true);
            }
        } else {
            EnableIds({ID_CANCEL, ID_REGISTER, ID_START}, false);
            EnableIds({ID_STOP}, true);
            EnableIds({ID_AMOUNT, ID_PRICE, ID_RADIO_BUY, ID_RADIO_SELL, ID_RADIO_MAKE}, false);
            if (mode == 1) EnableIds({ID_ITEM_TYPE, ID_ITEM_NAME}, false);
            if (mode == 3) EnableIds({ID_ITEM_TYPE, ID_ITEM_NAME, ID_MAKE_ITEM, ID_HAND, ID_SKILL}, false);
            ShowKindControls(false);
        }
    } else {
        // 5.
        ShowKindControls(false);
        cltCharManager* chars = MainManager<cltCharManager>();
        const SI32 ownerId = chars ? chars->CharIdFromUnique(m_siOwnerCharId) : 0;
        const cltCharClient* owner = chars && ownerId > 0 ? chars->GetCharClient(ownerId) : nullptr;
        if (!owner) return;
        SetPortraitFrame(owner->GetKind());
        if (mode == 1) {
            caption(2196, kShowcaseItems);
            Check(ID_RADIO_BUY);
            buttonText(2205);
            KeepFormat(priceLabel, GetTxtFromMgr(2197));
        } else if (mode == 2) {
            caption(2206, kShowcaseItems);
            Check(ID_RADIO_SELL);
            buttonText(2207);
            KeepFormat(priceLabel, GetTxtFromMgr(2197));
        } else if (mode == 3) {
            caption(2201, 1);
            Check(ID_RADIO_SELL);
            buttonText(2208);
            KeepFormat(priceLabel, GetTxtFromMgr(2202));
        }
        Get<CEditBox>(ID_EXPLAIN)->SetText(m_szShopText);
        ShowIds({ID_CANCEL, ID_PRICE, ID_PRICE_LABEL, ID_MONEY, ID_ITEM_TYPE, ID_ITEM_TYPE_LABEL, ID_ITEM_NAME,
                 ID_ITEM_NAME_LABEL, ID_MAKE_ITEM, ID_MAKE_ITEM_LABEL, ID_HAND, ID_HAND_LABEL, ID_SKILL,
                 ID_SKILL_LABEL, ID_START, ID_STOP},
                false);
        EnableIds({ID_REGISTER, ID_AMOUNT, ID_PRICE, ID_MAKE_ITEM}, true);
        EnableIds({ID_RADIO_BUY, ID_RADIO_SELL, ID_RADIO_MAKE}, false);
        if (mode == 2) EnableIds({ID_ITEM_NAME}, true);
        if (mode == 3) {
            // the sell radio's event finds mode 2 and does nothing
            m_siMode = 2;
            Get<CRadioButton>(ID_RADIO_SELL)->SetCheck(true, true);
            m_siMode = 3;
        }
    }
    // 6.
    if ((own == 1 && (mode == 1 || mode == 3)) || (own != 1 && mode == 1)) {
        Get<CComboBox>(ID_ITEM_TYPE)->SetCurSel(-1, true);
        Get<CComboBox>(ID_ITEM_NAME)->Clear();
    }
}

void CNPersonalShopNewDlg::ShowResult(SI32 result, const char* text) {
    if (result < 1) PlayFailure();
    if (text && *text) SetMessage(text);
}

void CNPersonalShopNewDlg::RefreshSelectedExplain() {
    if (m_siSelectedEntry < 0 || m_siSelectedEntry >= MAX_SHOP_ITEM) return;
    if (m_clShop.clItem[m_siSelectedEntry].siUnique == 0) return;
    BuildExplain(m_siSelectedEntry);
}

// ---- timer and drawing ----

void CNPersonalShopNewDlg::Action() {
    if (!m_bCreated) return;
    // 1.
    if (const cltPersonInfo* person = Person()) {
        bool changed = false;
        for (SI32 slot = kFirstInventorySlot; slot <= kLastInventorySlot && !changed; ++slot)
            changed = std::memcmp(&m_clSnapshot[slot], &person->clCharItem.clItem[slot], sizeof(cltItem)) != 0;
        if (changed) {
            TakeSnapshot();
            FillInventory();
        }
    }
    // 2.
    if (m_siRecordChanged) FillShowcase();
    if (cltCommonLogic* c = ClientLogic(); c && DialogHost().TakeDialogDirty(kIndex)) RefreshSelectedExplain();
    // 3.
    const char* typed = TextOf(ID_PRICE);
    const SI64 price = ReadNumber(typed);
    std::string money;
    if (typed && *typed && std::strlen(typed) <= static_cast<size_t>(kMaxTypedText) && price > 0)
        money = Commas(price, GetTxtFromMgr(611));
    Get<CStaticText>(ID_MONEY)->SetText(money.c_str(), kCaptionFormat);
    // 4.
    if (m_siOwn == 1 && !m_uiRunning) {
        bool any = false;
        for (const cltItem& item : m_clShop.clItem) any = any || item.siUnique != 0;
        EnableIds({ID_START}, any);
    }
}

void CNPersonalShopNewDlg::DrawAfter(CSurface16* surface, SI16 x, SI16 y) {
    CDialogBase::DrawAfter(surface, x, y);
    DrawPicked(m_siX + x + 30, m_siY + y + 452);
}

// ---- events ----

void CNPersonalShopNewDlg::ClearEntriesAndText() {
    m_clShop.ClearItems();
    m_szShopText[0] = 0;
}

void CNPersonalShopNewDlg::TitleStep() {
    if (IsPremiumKind()) {
        Check(ID_RADIO_PREMIUM);
        ShowIds({ID_TITLE_LABEL, ID_TITLE}, true);
    }
}

void CNPersonalShopNewDlg::OnEvent(SI32 event, SI32 controlId) {
    switch (controlId) {
        case 0:
            DeleteDialog();
            return;
        case ID_CLOSE:
            if (event == EVENT_BUTTON_CLICKED) DeleteDialog();
            return;
        case ID_MINIHOME:
            if (event == EVENT_BUTTON_CLICKED) RequestMiniHome();
            return;
        case ID_SHOWCASE:
            if (event == EVENT_LISTBOX_SELECTION) SelectShowcaseRow();
            return;
        case ID_INVENTORY:
            if (event == EVENT_LISTVIEW_LBUTTONDOWN) SelectInventorySlot();
            return;
        case ID_CANCEL:
            if (event != EVENT_BUTTON_CLICKED || m_siOwn != 1 || m_uiRunning) return;
            if (IsSpecialKind()) {
                if (CancelEntry(1)) {
                    m_siRecordChanged = 1;
                    Get<CListView>(ID_ITEM_VIEW)->Clear();
                }
            } else if (CancelEntry(m_siSelectedEntry)) {
                m_siRecordChanged = 1;
            }
            return;
        case ID_RADIO_SELL:
        case ID_RADIO_BUY:
        case ID_RADIO_MAKE: {
            if (event != EVENT_RADIOBUTTON_CHANGED || !IsChecked(static_cast<SI16>(controlId))) return;
            const SI32 mode = controlId == ID_RADIO_SELL ? 2 : controlId == ID_RADIO_BUY ? 1 : 3;
            if (m_siMode == mode) return;
            ClearEntriesAndText();
            SetShopMode(1, mode);
            if (mode != 3) TitleStep();
            return;
        }
        case ID_ITEM_TYPE:
            if (event == EVENT_COMBOBOX_SELECTION_CHANGED) FillItemNames();
            return;
        case ID_PRICE:
            if (event == EVENT_EDITBOX_CHANGE) CapPrice();
            return;
        case ID_REGISTER:
            if (event == EVENT_BUTTON_CLICKED) RegisterOrTrade();
            return;
        case ID_START: {
            if (event != EVENT_BUTTON_CLICKED) return;
            cltMapManager* maps = MainManager<cltMapManager>();
            const cltCharClient* me = Me();
            if (maps && me && maps->IsPersonalShopArea(me->GetMapIndex())) {
                if (IsSpecialKind()) StartSpecialShop();
                else StartShop();
            } else if (ClientLogic()) {
                if (auto* notify = DialogHost().GetDialogFace<cltNotifyMsgFace>(DLG_NOTIFYMSG))
                    notify->ShowText(GetTxtFromMgr(512), GetTxtFromMgr(8282));
            }
            return;
        }
        case ID_STOP:
            if (event == EVENT_BUTTON_CLICKED) StopShop();
            return;
        case ID_SEARCH:
            if (event == EVENT_BUTTON_CLICKED)
                if (ClientLogic()) DialogHost().CreateInterface(DLG_PERSONALSHOPSEARCH, false);
            return;
        case ID_RADIO_PREMIUM:
        case ID_RADIO_NORMAL:
            if (event == EVENT_RADIOBUTTON_CHANGED && IsChecked(static_cast<SI16>(controlId)))
                ShowIds({ID_TITLE_LABEL, ID_TITLE}, controlId == ID_RADIO_PREMIUM);
            return;
        case ID_KIND:
            if (event == EVENT_COMBOBOX_SELECTION_CHANGED) KindChanged();
            return;
        default: return;
    }
}

void CNPersonalShopNewDlg::SelectShowcaseRow() {
    SI16 row = -1, column = -1;
    Get<CListBox>(ID_SHOWCASE)->GetSelectedIndex(&row, &column);
    const SI32 entry = GetShowcaseEntry(row);
    m_siSelectedEntry = m_siSelectedEntry2 = entry;
    if (entry < 0 || m_clShop.clItem[entry].siUnique == 0) return;
    if ((m_siOwn != 1 && m_siMode == 2) || (m_siOwn == 1 && m_siMode == 1))
        Get<CEditBox>(ID_AMOUNT)->SetText(IntToText(m_clShop.clItem[entry].siItemNum));
    BuildExplain(entry);
}

void CNPersonalShopNewDlg::BuildExplain(SI32 entry) {
    cltItemManager* items = Items();
    if (!items) return;
    const cltItem& item = m_clShop.clItem[entry];
    char explain[512] = {};
    if (m_siMode == 2) items->GetExplain(&item, std::span<char>(explain, sizeof explain - 1), 1, false, false, 0, true);
    else GetExplainByUnique(items, item.siUnique, std::span<char>(explain, sizeof explain - 1));
    size_t len = std::strlen(explain);
    if (len > 2 && explain[len - 2] == '\r' && explain[len - 1] == '\n') explain[len - 2] = 0;
    SetMessage(explain);
    PickItemImage(item.siUnique);
}

void CNPersonalShopNewDlg::SelectInventorySlot() {
    const SI32 slot = Get<CListView>(ID_INVENTORY)->GetSelectedIndex();
    m_siSelectedPos = m_siSelectedPos2 = slot;
    if (slot < kFirstInventorySlot || slot > kLastInventorySlot) return;
    const cltItem& item = m_clSnapshot[slot];
    if (item.siUnique == 0) return;
    if (!((m_siOwn == 1 && m_siMode == 2) || (m_siOwn != 1 && m_siMode == 1))) return;
    Get<CEditBox>(ID_AMOUNT)->SetText(IntToText(item.siItemNum));
    if (Items()) PickItemImage(item.siUnique);
}

void CNPersonalShopNewDlg::KindChanged() {
    Get<CListView>(ID_TICKET_VIEW)->Clear();
    Get<CListView>(ID_ITEM_VIEW)->Clear();
    Get<CListBox>(ID_SHOWCASE)->Clear();
    for (SI32 i = 0; i < MAX_SHOP_ITEM; ++i) {
        m_clShop.clItem[i].Init();
        m_clShop.siItemValue[i] = 0;
    }
    switch (SelectedKind()) {
        case KIND_NORMAL:
            ShowIds({ID_TITLE_LABEL, ID_TITLE}, false);
            EnableIds({ID_RADIO_BUY}, true);
            ShowIds({ID_SHOWCASE}, true);
            ShowIds({ID_TICKET_VIEW, ID_ITEM_VIEW}, false);
            break;
        case KIND_PREMIUM:
            ShowIds({ID_TITLE_LABEL, ID_TITLE, ID_SHOWCASE}, true);
            ShowIds({ID_TICKET_VIEW, ID_ITEM_VIEW}, false);
            TakeSnapshot();
            FillInventory();
            break;
        case KIND_SPECIAL: {
            ShowIds({ID_TITLE_LABEL, ID_TITLE}, true);
            EnableIds({ID_RADIO_BUY}, false);
            ShowIds({ID_TICKET_VIEW, ID_ITEM_VIEW}, true);
            ShowIds({ID_SHOWCASE}, false);
            const SI32 pos = m_pclItemInfo ? m_pclItemInfo->FindItemPos(kSealedPremiumTicket) : -1;
            if (pos < 0) {
                Get<CComboBox>(ID_KIND)->SetCurSel(KIND_PREMIUM, true);
                SetMessage(GetTxtFromMgr(8405));
                PlayFailure();
                break;
            }
            if (RegisterSpecialEntry(pos)) {
                m_siRecordChanged = 1;
                Get<CStaticText>(ID_SHOPITEM_CAPTION)->SetText(Filled(2199, 1).c_str(), kCaptionFormat);
            }
            TakeSnapshot();
            FillInventory();
            break;
        }
        default: break;
    }
}

// ---- registering ----

bool CNPersonalShopNewDlg::RegisterOrTrade() {
    bool done = false;
    if (m_siOwn == 1) {
        switch (m_siMode) {
            case 1: done = RegisterBuyEntry(); break;
            case 2: done = IsSpecialKind() ? RegisterSpecialEntry(m_siSelectedPos) : RegisterSellEntry(m_siSelectedPos); break;
            case 3: done = RegisterMakeEntry(); break;
            default: break;
        }
        if (done) m_siRecordChanged = 1;
        return done;
    }
    switch (m_siMode) {
        case 1: return SellToShop(m_siSelectedPos);
        case 2: return BuyFromShop();
        case 3: return OrderFromShop();
        default: return false;
    }
}

bool CNPersonalShopNewDlg::HasFreeEntry(SI32* index) const {
    for (SI32 i = 0; i < MAX_SHOP_ITEM; ++i)
        if (m_clShop.clItem[i].siUnique == 0) {
            *index = i;
            return true;
        }
    return false;
}

bool CNPersonalShopNewDlg::PriceAllowed(SI64 price) {
    if (price <= 0) return Fail(2212), false;
    if (price > kMoneyLimit) return FailWith(2213, kMoneyLimit), false;
    return true;
}

bool CNPersonalShopNewDlg::SlotCountAllowed(SI64 count, SI64 held) {
    if (count <= 0) return Fail(1668), false;
    if (count > held) return Fail(2217), false;
    if (count > kCountLimit) return FailWith(2211, kCountLimit), false;
    return true;
}

SI32 CNPersonalShopNewDlg::FreeEntryForSlot(SI32 pos) {
    for (SI32 i = 0; i < MAX_SHOP_ITEM; ++i)
        if (m_clShop.clItem[i].siUnique != 0 && m_clShop.siItemValue[i] == pos) return Fail(2214), -1;
    SI32 free = -1;
    if (!HasFreeEntry(&free)) return Fail(2216), -1;
    return free;
}

bool CNPersonalShopNewDlg::RegisterBuyEntry() {
    // 1.
    const CComboBox* names = Get<CComboBox>(ID_ITEM_NAME);
    const char* name = names && names->m_siSelected >= 0 ? names->GetItemText(names->m_siSelected) : nullptr;
    cltItemManager* items = Items();
    const SI32 unique = items && name ? items->FindUniqueFromName(name) : 0;
    if (unique < 1 || unique >= MAX_ITEM_UNIQUE || !items->GetItemInfo(unique)) {
        PlayFailure();
        SetMessage("");
        return false;
    }
    // 2.
    const char* countText = TextOf(ID_AMOUNT);
    const char* priceText = TextOf(ID_PRICE);
    if (!countText || !priceText || !*countText || !*priceText) {
        Fail(2210);
        return false;
    }
    // 3. and 4.
    const SI64 count = ReadNumber(countText);
    const SI64 price = ReadNumber(priceText);
    if (count <= 0) return Fail(1688), false;
    if (count > kCountLimit) return FailWith(2211, kCountLimit), false;
    if (!PriceAllowed(price)) return false;
    // 5.
    for (const cltItem& item : m_clShop.clItem)
        if (item.siUnique == unique) return Fail(2214), false;
    SI32 free = -1;
    if (!HasFreeEntry(&free)) return Fail(2216), false;
    // 6.
    cltItem& entry = m_clShop.clItem[free];
    entry.Init();
    entry.siUnique = static_cast<SI16>(unique);
    entry.SetItemNum(static_cast<SI32>(count));
    m_clShop.siPrice[free] = price;
    m_clShop.siItemValue[free] = 0;
    return AnnounceEntry(2215, entry, Int64ToText(count), Commas(price).c_str());
}

bool CNPersonalShopNewDlg::RegisterSellEntry(SI32 pos) {
    // 1.
    const char* countText = TextOf(ID_AMOUNT);
    const char* priceText = TextOf(ID_PRICE);
    if (pos < kFirstInventorySlot || pos > kLastInventorySlot || !countText || !priceText || !*countText) return false;
    const cltItem& source = m_clSnapshot[pos];
    // 2. and 3.
    const SI64 count = ReadNumber(countText);
    const SI64 price = ReadNumber(priceText);
    if (!SlotCountAllowed(count, source.siItemNum) || !PriceAllowed(price)) return false;
    // 4.
    const SI32 free = FreeEntryForSlot(pos);
    if (free < 0) return false;
    // 5.
    cltItem& entry = m_clShop.clItem[free];
    entry = source;
    entry.SetItemNum(static_cast<SI32>(count));
    m_clShop.siPrice[free] = price;
    m_clShop.siItemValue[free] = static_cast<SI16>(pos);
    return AnnounceEntry(2218, entry, Int64ToText(count), Commas(price).c_str());
}

bool CNPersonalShopNewDlg::RegisterSpecialEntry(SI32 pos) {
    // 1.
    if (pos < kFirstInventorySlot || pos > kLastInventorySlot) return false;
    const cltItem& source = m_clSnapshot[pos];
    // 2.
    const bool firstEmpty = m_clShop.clItem[0].siUnique == 0;
    if (firstEmpty && source.siUnique != kSealedPremiumTicket) {
        PlayFailure();
        SetMessage(kTicketFirstText);
        return false;
    }
    if (!firstEmpty && m_clShop.clItem[0].siUnique != kSealedPremiumTicket) {
        PlayFailure();
        SetMessage(kNotTicketText);
        return false;
    }
    // 3.
    if (m_clShop.clItem[1].siUnique != 0) return Fail(8186), false;
    // 4.
    const char* countText = TextOf(ID_AMOUNT);
    const char* priceText = TextOf(ID_PRICE);
    if (!countText || !priceText) return false;
    SI64 price = 0;
    if (!firstEmpty) {
        const SI64 count = ReadNumber(countText);
        price = ReadNumber(priceText);
        if (!SlotCountAllowed(count, source.siItemNum) || !PriceAllowed(price)) return false;
    }
    // 5.
    const SI32 free = FreeEntryForSlot(pos);
    if (free < 0) return false;
    cltItem& entry = m_clShop.clItem[free];
    entry = source;
    entry.SetItemNum(1);
    m_clShop.siPrice[free] = price;
    m_clShop.siItemValue[free] = static_cast<SI16>(pos);
    return AnnounceEntry(2218, entry, "1", Int64ToText(price));
}

bool CNPersonalShopNewDlg::RegisterMakeEntry() {
    // 1. the row keeps its unique and makeable count; its text is never read back
    makeoffer::sMakeable makeable{};
    if (!makeoffer::SelectedMakeable(Get<CComboBox>(ID_MAKE_ITEM), m_clMakeable, makeable)) return false;
    if (makeable.siCount <= 0) return false;
    // 2.
    cltItemManager* items = Items();
    if (!items || makeable.siUnique <= 0 || items->GetItemRef(makeable.siUnique) <= 0) {
        PlayFailure();
        SetMessage("");
        return false;
    }
    // 3.
    makeoffer::sMakeOffer offer{};
    if (!makeoffer::ReadMakeOffer(TextOf(ID_AMOUNT), TextOf(ID_PRICE), TextOf(ID_HAND), TextOf(ID_SKILL), offer))
        return Fail(2220), false;
    const SI64 count = offer.siCount, price = offer.siPrice, hand = offer.siHand, skill = offer.siSkill;
    // 4. to 6.
    if (count <= 0) return Fail(1668), false;
    if (count > makeable.siCount) return FailWith(2221, makeable.siCount), false;
    if (count > kCountLimit) return FailWith(2211, kCountLimit), false;
    if (price < 0) return Fail(2222), false;
    if (price > kMoneyLimit) return FailWith(2223, kMoneyLimit), false;
    if (hand < 0) return Fail(2224), false;
    if (hand > kMaxHandPoints) return FailWith(2225, kMaxHandPoints), false;
    if (skill < 0) return Fail(2226), false;
    if (skill > kMaxSkillPoints) return FailWith(2227, kMaxSkillPoints), false;
    // 7.
    for (const cltItem& item : m_clShop.clItem)
        if (item.siUnique == makeable.siUnique) return Fail(2214), false;
    if (m_clShop.clItem[0].siUnique != 0) return Fail(2216), false;
    // 8.
    makeoffer::StoreMakeOffer(m_clShop, makeable.siUnique, offer);
    char full[128] = {};
    if (!EntryName(m_clShop.clItem[0], full, sizeof full)) return true;
    SetMessage(makeoffer::MakeOfferMessage(2228, full, offer).c_str());
    RebuildShopText();
    return true;
}

bool CNPersonalShopNewDlg::CancelEntry(SI32 index) {
    // 1.
    if (index < 0 || index >= MAX_SHOP_ITEM) return Fail(2229), false;
    // 2.
    m_clShop.clItem[index].Init();
    m_clShop.siItemValue[index] = 0;
    m_clShop.siPrice[index] = 0;
    sPersonShopData rebuilt;
    rebuilt.Zero();
    rebuilt.siShopMode = m_clShop.siShopMode;
    rebuilt.siValue = m_clShop.siValue;
    // the owner text keeps at most 19 characters, read no further than its field
    const size_t keep = platform::SafeCutLength(m_clShop.szName, strnlen(m_clShop.szName, MAX_PLAYER_NAME - 1),
                                                MAX_PLAYER_NAME - 1);
    std::memcpy(rebuilt.szName, m_clShop.szName, keep);
    SI32 next = 0;
    for (SI32 i = 0; i < MAX_SHOP_ITEM; ++i) {
        if (m_clShop.clItem[i].siUnique == 0) continue;
        rebuilt.clItem[next] = m_clShop.clItem[i];
        rebuilt.siItemValue[next] = m_clShop.siItemValue[i];
        rebuilt.siPrice[next] = m_clShop.siPrice[i];
        ++next;
    }
    m_clShop = rebuilt;
    // 3.
    RebuildShopText();
    SetMessage(GetTxtFromMgr(2230));
    return true;
}

// ---- starting and stopping ----

void CNPersonalShopNewDlg::StartShop() {
    cltCommonLogic* c = ClientLogic();
    cltPersonInfo* person = Person();
    if (!c || !person) return;
    // 1. a sum beyond 64 bits can never be paid
    if (m_siMode == 1) {
        SI64 total = 0;
        bool over = false;
        for (SI32 i = 0; i < MAX_SHOP_ITEM; ++i) {
            if (m_clShop.clItem[i].siUnique == 0) continue;
            SI64 line = 0;
            if (__builtin_mul_overflow(static_cast<SI64>(m_clShop.clItem[i].siItemNum), m_clShop.siPrice[i], &line) ||
                __builtin_add_overflow(total, line, &total))
                over = true;
        }
        if (over || total > person->clIP.siMoney) return Notify(6083, 6084);
    }
    // 2.
    const bool premium = IsPremiumKind();
    m_clShop.uiTitleFlag = premium ? 1 : 0;
    // 3.
    if (premium) {
        if (person->clCharItem.GetItemNum(kPremiumTicket) < 1) return Notify(6083, 6617);
        const char* title = TextOf(ID_TITLE);
        if (!title || !*title) return Fail(6639);
    }
    // 4.
    if (person->clCharItem.GetItemNum(premium ? kPremiumTicket : kShopTicket) < 1) return FailWith(2245, 1);
    sMsgBox box = {};
    const std::string text = Filled(2243, 1);
    const SI32 title = !m_bNewLayout && IsChecked(ID_RADIO_PREMIUM) ? 6618 : 2244;
    box.Set(this, GetTxtFromMgr(title), text.c_str(), kMsgBoxYesNo, kMsgBoxStart);
    DialogHost().PushMsgBox(&box, nullptr, 0);
}

void CNPersonalShopNewDlg::StartSpecialShop() {
    cltCommonLogic* c = ClientLogic();
    cltPersonInfo* person = Person();
    if (!c || !person) return;
    if (person->clCharItem.GetItemNum(kSealedPremiumTicket) < 1) return Notify(6083, 6617);
    const char* title = TextOf(ID_TITLE);
    if (!title || !*title) return Fail(6639);
    if (m_clShop.clItem[1].siUnique == 0) return Fail(1865);
    m_clShop.uiTitleFlag = 1;
    sMsgBox box = {};
    const std::string text = Filled(8404, 1);
    box.Set(this, GetTxtFromMgr(5614), text.c_str(), kMsgBoxYesNo, kMsgBoxStart);
    DialogHost().PushMsgBox(&box, nullptr, 0);
}

bool CNPersonalShopNewDlg::PrepareTitle() {
    const char* typed = TextOf(ID_TITLE);
    if (!typed || !*typed) return Fail(6639), false;
    char title[1024] = {};
    platform::CopyText(title, sizeof title, typed);
    if (CWordFilter* filter = MainManager<CWordFilter>()) filter->Filter(title);
    std::memset(m_clShop.szTitle, 0, sizeof m_clShop.szTitle);
    const size_t keep = platform::SafeCutLength(title, std::strlen(title), kMaxTitle);
    std::memcpy(m_clShop.szTitle, title, keep);
    return true;
}

void CNPersonalShopNewDlg::SendStart() {
    cltCharClient* me = Me();
    m_clShop.siShopMode = m_siMode;
    if (m_siMode == 1 && me) {
        me->siShopCheckPending = 1;
        // the orders watched are this shop's alone: none left of an earlier one
        me->clShopData.Zero();
        for (SI32 i = 0; i < MAX_SHOP_ITEM; ++i) {
            if (m_clShop.clItem[i].siUnique == 0) continue;
            me->clShopData.clItem[i] = m_clShop.clItem[i];
            me->clShopData.siPrice[i] = m_clShop.siPrice[i];
        }
    }
    sPersonalShopStartMsg start;
    start.Set(static_cast<SI16>(me ? me->GetCharUnique() : 0), m_clShop);
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_STARTPERSONALSHOP>(start);
    DeleteDialog();
}

void CNPersonalShopNewDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    if (!ok || msgNumber != kMsgBoxStart) return;
    cltPersonInfo* person = Person();
    if (!person) return;
    const char* shopText = TextOf(ID_EXPLAIN);
    if (shopText && std::strlen(shopText) > static_cast<size_t>(kMaxShopText)) return;
    // 1.
    if (IsSpecialKind()) {
        if (person->clCharItem.GetItemNum(kSealedPremiumTicket) < 1) return Notify(6083, 6617);
        if (!PrepareTitle()) return;
        SendStart();
        return;
    }
    // 3.
    if (m_clShop.uiTitleFlag == 1) {
        if (person->clCharItem.GetItemNum(kPremiumTicket) < 1) return Notify(6083, 6617);
        if (!PrepareTitle()) return;
    }
    // 5.
    const cltCharClient* me = Me();
    if (me && me->clState.uiElectionSpeech) return Notify(836, 8278);
    SendStart();
}

void CNPersonalShopNewDlg::StopShop() {
    const SI16 owner = static_cast<SI16>(m_siOwnerCharId);
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_SHOP_CLOSE>(owner);
    // the own shop stopped: its orders' money is no longer watched
    if (cltCharClient* me = m_siOwn ? Me() : nullptr) {
        me->clShopData.Zero();
        me->siShopCheckPending = 0;
    }
    DeleteDialog();
}

// ---- trading ----

bool CNPersonalShopNewDlg::SellToShop(SI32 pos) {
    // 1.
    if (pos < kFirstInventorySlot || pos > kLastInventorySlot) return Fail(2231), false;
    const cltItem& source = m_clSnapshot[pos];
    // 2.
    SI32 entry = -1;
    for (SI32 i = 0; i < MAX_SHOP_ITEM && entry < 0; ++i)
        if (m_clShop.clItem[i].siUnique > 0 && m_clShop.clItem[i].siUnique == source.siUnique) entry = i;
    if (entry < 0) return Fail(2235), false;
    // 3.
    const SI32 wanted = m_clShop.clItem[entry].siItemNum;
    if (wanted < 1 || wanted > kCountLimit) return Fail(2234), false;
    // 4.
    const char* countText = TextOf(ID_AMOUNT);
    if (!countText || std::strlen(countText) > static_cast<size_t>(kMaxTypedText)) return false;
    SI64 count = ReadNumber(countText);
    if (!*countText || count <= 0) return Fail(2233), false;
    if (count > wanted) count = wanted;
    // 5.
    const SI64 price = m_clShop.siPrice[entry];
    if (price <= 0 || price > kMoneyLimit) return Fail(2232), false;
    // 6.
    sPersonalShopTradeMsg trade =
        makeoffer::ShopTrade(m_siOwnerCharId, m_siMode, m_siOwnerPersonId, source, count, price);
    trade.siValue[0] = static_cast<SI16>(entry);
    trade.siValue[1] = static_cast<SI16>(pos);
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_SELLPERSONALSHOP>(trade);
    SetMessage("");
    return true;
}

bool CNPersonalShopNewDlg::BuyFromShop() {
    // 1.
    const SI32 entry = m_siSelectedEntry;
    if (entry < 0 || entry >= MAX_SHOP_ITEM) return Fail(2239), false;
    const cltItem& item = m_clShop.clItem[entry];
    if (item.siItemNum < 1) return Fail(2238), false;
    // 2. no more than the entry holds, and never beyond a count an item can hold
    const char* countText = TextOf(ID_AMOUNT);
    if (!countText || std::strlen(countText) > static_cast<size_t>(kMaxTypedText)) return false;
    SI64 count = ReadNumber(countText);
    if (!*countText || count <= 0) return Fail(2237), false;
    if (count > item.siItemNum) count = item.siItemNum;
    if (count > kCountLimit) count = kCountLimit;
    // 3. a cost beyond 64 bits is never affordable
    const SI64 price = m_clShop.siPrice[entry];
    const cltPersonInfo* person = Person();
    SI64 cost = 0;
    if (__builtin_mul_overflow(price, count, &cost) || !person || cost > person->clIP.siMoney) return Fail(2236), false;
    // 4.
    sPersonalShopTradeMsg trade =
        makeoffer::ShopTrade(m_siOwnerCharId, m_siMode, m_siOwnerPersonId, item, count, price);
    trade.siValue[0] = static_cast<SI16>(entry);
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_BUYPERSONALSHOP>(trade);
    SetMessage("");
    return true;
}

bool CNPersonalShopNewDlg::OrderFromShop() {
    // 1.
    if (m_siSelectedEntry != 0) return Fail(2242), false;
    const cltItem& item = m_clShop.clItem[0];
    if (item.siItemNum < 1) return Fail(2241), false;
    // 2. limited as a purchase is
    const char* countText = TextOf(ID_AMOUNT);
    SI64 count = ReadNumber(countText);
    if (!countText || !*countText || count <= 0) return Fail(2240), false;
    if (count > item.siItemNum) count = item.siItemNum;
    if (count > kCountLimit) count = kCountLimit;
    SI64 cost = 0;
    if (__builtin_mul_overflow(m_clShop.siPrice[0], count, &cost)) return Fail(2236), false;
    // 3.
    const sPersonalShopTradeMsg trade =
        makeoffer::MakeOrder(m_clShop, m_siOwnerCharId, m_siMode, m_siOwnerPersonId, count);
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_MAKEPERSONALSHOP>(trade);
    SetMessage("");
    return true;
}

void CNPersonalShopNewDlg::RequestMiniHome() {
    if (m_siOwnerCharId <= 0) return;
    sCommunityPageRequest request = {};
    request.siCharUnique = m_siOwnerCharId;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_COMMUNITYPAGE>(request);
}

void CNPersonalShopNewDlg::CapPrice() {
    CEditBox* box = Get<CEditBox>(ID_PRICE);
    if (!box || !pclClient) return;
    SI64 price = ReadNumber(box->GetText());
    const SI64 limit = pclClient->GetGlobalValue("GV_PersonalShopMoneyLimit");
    if (price > limit) price = limit;
    const NSmallText text = Int64ToText(price, 10);
    if (std::strcmp(box->GetText() ? box->GetText() : "", text) != 0) box->SetText(text);
}
