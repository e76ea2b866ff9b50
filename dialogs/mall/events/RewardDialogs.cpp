#include "dialogs/mall/events/RewardDialogs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTimeUtil.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg1300StockMarket.h"
#include "common/protocol/Msg7600CountryAnswers.h"
#include "common/records/cltPersonInfo.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/ListRows.h"

namespace {

constexpr UI32 kWideFirstColumnAreas = ConstServiceArea_English | ConstServiceArea_USA | ConstServiceArea_Europe;

std::string DateText(const platform::SYSTEMTIME& t) {
    char text[256] = {};
    FormatSystemTime(&t, text, sizeof text, true);
    return text;
}

}  // namespace

// ---- the reward list ----

const sMallLayout& CNSystemRewardListDlg::Layout() {
    static const sMallLayout layout{"NInterface/Data/NSystemRewardList/DLG_NSystemRewardList.ddf",
                                    "dialog_systemreward",
                                    {{"imagestatic", "imagestatic_portrait", ID_PORTRAIT},
                                     {"statictext", "statictext_explain", ID_EXPLAIN},
                                     {"listbox", "listbox_reward", ID_LIST},
                                     {"button", "button_refresh", ID_REFRESH},
                                     {"button", "button_recieve", ID_RECEIVE}}};
    return layout;
}

CNSystemRewardListDlg::CNSystemRewardListDlg() {
    for (sGiveItemInfo& r : m_clReward) r.Init();
}

CListBox* CNSystemRewardListDlg::GetList() const { return Get<CListBox>(ID_LIST); }

void CNSystemRewardListDlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout())) return;
    SetKindPortrait(ID_PORTRAIT, "KIND_REWARD");
    SetText(ID_EXPLAIN, GetTxtFromMgr(7612));
    if (CListBox* list = GetList()) {
        cltCommonLogic* c = ClientLogic();
        const SI16 first = c && (c->uiServiceArea & kWideFirstColumnAreas) ? 40 : 30;
        list->SetColumn(0, first, GetTxtFromMgr(1641));
        list->SetColumn(1, static_cast<SI16>(list->m_siWidth - first - 170), GetTxtFromMgr(3469));
        list->SetColumn(2, 80, GetTxtFromMgr(10183));
        list->SetColumn(3, 90, GetTxtFromMgr(10184));
        list->Refresh();
    }
    RequestRewardList();
}

void CNSystemRewardListDlg::RequestRewardList() {
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_SYSTEMREWARDLIST>(SI32{0});
    EnableControl(ID_REFRESH, false);
}

void CNSystemRewardListDlg::SetRewardList(const sGiveItemInfo* list) {
    CListBox* box = GetList();
    if (box) box->Clear();
    for (SI32 i = 0; i < kSlots; ++i) {
        m_clReward[i].Init();
        if (!list || list[i].IsEmpty()) continue;
        m_clReward[i].Set(&list[i]);
        if (!box) continue;
        const sGiveItemInfo& r = m_clReward[i];
        sListBoxItem row;
        row.SetTextAndValue(0, std::to_string(i + 1).c_str(), i);
        row.SetText(1, r.szText);
        row.SetText(2, DateText(r.clGiveTime).c_str());
        row.SetText(3, DateText(r.clLimitTime).c_str());
        box->AddItem(&row);
    }
    if (box) box->Refresh();
    EnableControl(ID_REFRESH, true);
}

SI32 CNSystemRewardListDlg::SelectedSlot() const {
    CListBox* box = GetList();
    SI16 row = -1, column = -1;
    if (box) box->GetSelectedIndex(&row, &column);
    if (row < 0 || !box->GetItem(row, 0)) return -1;
    const SI32 slot = box->GetItemData(row, 0);
    return slot >= 0 && slot < kSlots && !m_clReward[slot].IsEmpty() ? slot : -1;
}

void CNSystemRewardListDlg::ShowRewardInfo() {
    const SI32 slot = SelectedSlot();
    if (slot < 0) return;
    const sGiveItemInfo& r = m_clReward[slot];
    cltCommonLogic* c = ClientLogic();
    char reward[256] = {};
    if (r.clItem.siUnique != 0) {
        char name[128] = {};
        r.clItem.GetFullName(c ? MainManager<cltItemManager>(c) : nullptr, name, sizeof name);
        FormatDataText(reward, sizeof reward, GetTxtFromMgr(10171), {name, static_cast<SI32>(r.clItem.siItemNum)});
    }
    if (r.siMoney != 0) {
        char money[64] = {};
        FormatDataText(money, sizeof money, GetTxtFromMgr(10172), {static_cast<SI64>(r.siMoney)});
        const size_t used = std::strlen(reward);
        MallCopyText(reward + used, sizeof reward - used, money);
    }
    char reason[260] = {};
    MallCopyText(reason, sizeof reason, r.szText);
    char text[512] = {};
    FormatDataText(text, sizeof text, GetTxtFromMgr(10170),
                   {reason, reward, DateText(r.clGiveTime).c_str(), DateText(r.clLimitTime).c_str()});
    SetText(ID_EXPLAIN, text);
}

void CNSystemRewardListDlg::RequestReceive() {
    const SI32 slot = SelectedSlot();
    cltCommonLogic* c = ClientLogic();
    if (slot < 0 || !c) return;
    DialogHost().SendRequest<GAMEMSG_REQUEST_RECEIVESYSTEMREWARD>(m_clReward[slot]);
}

void CNSystemRewardListDlg::OnEvent(SI32 event, SI32 id) {
    if (id == 0) {
        DeleteDialog();
    } else if (id == ID_LIST && event == EVENT_LISTBOX_SELECTION) {
        ShowRewardInfo();
    } else if (id == ID_REFRESH && event == EVENT_BUTTON_CLICKED) {
        RequestRewardList();
    } else if (id == ID_RECEIVE && event == EVENT_BUTTON_CLICKED) {
        RequestReceive();
    }
}

// ---- the stock exchange ----

const sMallLayout& CNExchangeStockDlg::Layout() {
    static const sMallLayout layout{"NInterface/Data/NSystemRewardList/DLG_ExchangeStock.ddf",
                                    "dialog_exchangestock",
                                    {{"statictext", "statictext_secondpassword", ID_PASSWORD_CAPTION},
                                     {"statictext", "statictext_bank", ID_BANK_CAPTION},
                                     {"statictext", "statictext_bankaccount", ID_ACCOUNT_CAPTION},
                                     {"statictext", "statictext_village", ID_VILLAGE_CAPTION},
                                     {"statictext", "statictext_stockamount", ID_STOCK_CAPTION},
                                     {"statictext", "statictext_sellamount", ID_SELL_CAPTION},
                                     {"editbox", "editbox_secondpassword", ID_PASSWORD},
                                     {"editbox", "editbox_bankaccount", ID_ACCOUNT},
                                     {"editbox", "editbox_stockamount", ID_STOCKAMOUNT},
                                     {"combobox", "combobox_sellamount", ID_SELLAMOUNT},
                                     {"combobox", "combobox_bank", ID_BANK},
                                     {"combobox", "combobox_village", ID_VILLAGE},
                                     {"button", "button_exchange", ID_EXCHANGE}}};
    return layout;
}

CNExchangeStockDlg::~CNExchangeStockDlg() {
    if (auto* box = Get<CEditBox>(ID_PASSWORD)) box->Clear();
}

void CNExchangeStockDlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout())) return;
    if (auto* password = Get<CEditBox>(ID_PASSWORD)) {
        password->SetBufferSize(kExchangeStockTextSize);
        password->SetPassword(true);
    }
    if (auto* account = Get<CEditBox>(ID_ACCOUNT)) {
        account->SetBufferSize(kExchangeStockTextSize);
        account->SetDigitsOnly(true);
    }
    if (auto* bank = Get<CComboBox>(ID_BANK)) {
        sComboBoxItem item{};
        item.Set(0, GetTxtFromMgr(10288));
        bank->AddItem(&item);
        bank->SetCurSel(0, true);
    }
    const cltPersonInfo* person = MallPerson();
    if (!person) return;
    const cltStockAccount& stocks = person->clStockAccount;
    bool holds = false;
    for (SI32 i = 0; i < cltStockAccount::kHoldings; ++i) {
        SI32 village = 0, shares = 0;
        stocks.GetHolding(i, village, shares);
        holds = holds || village != 0;
    }
    if (!holds) return;
    cltCommonLogic* c = ClientLogic();
    const cltVillageManager* villages = c ? MainManager<cltVillageManager>(c) : nullptr;
    if (auto* combo = Get<CComboBox>(ID_VILLAGE)) {
        for (SI32 i = 0; i < cltStockAccount::kHoldings; ++i) {
            SI32 village = 0, shares = 0;
            stocks.GetHolding(i, village, shares);
            if (village == 0) continue;
            const char* name = villages ? villages->GetName(village) : nullptr;
            sComboBoxItem item{};
            item.Set(0, name ? name : "");
            combo->AddItem(&item);
            if (i == 0) SetStockAmount(shares);
        }
        combo->SetCurSel(0, true);
    }
    if (auto* amounts = Get<CComboBox>(ID_SELLAMOUNT)) {
        for (SI32 n = 1; n <= 10; ++n) {
            sComboBoxItem item{};
            item.Set(0, std::to_string(n * 100).c_str());
            amounts->AddItem(&item);
        }
        amounts->SetCurSel(0, true);
    }
}

void CNExchangeStockDlg::SetStockAmount(SI32 amount) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", amount);
    SetText(ID_STOCKAMOUNT, text);
}

void CNExchangeStockDlg::ChooseVillage() {
    auto* combo = Get<CComboBox>(ID_VILLAGE);
    const SI16 index = combo ? combo->m_siSelected : -1;
    if (index < 0 || index > 9) return;
    cltCommonLogic* c = ClientLogic();
    const cltVillageManager* villages = c ? MainManager<cltVillageManager>(c) : nullptr;
    const char* name = combo->GetItemText(index);
    m_siVillageUnique = villages && name ? villages->GetVillageUnique(name) : -1;
    const cltPersonInfo* person = MallPerson();
    if (m_siVillageUnique == 0 || !person) return;
    for (SI32 i = 0; i < cltStockAccount::kHoldings; ++i) {
        SI32 village = 0, shares = 0;
        person->clStockAccount.GetHolding(i, village, shares);
        if (village == m_siVillageUnique) {
            SetStockAmount(shares);
            return;
        }
    }
}

void CNExchangeStockDlg::Exchange() {
    auto* amounts = Get<CComboBox>(ID_SELLAMOUNT);
    const SI16 index = amounts ? amounts->m_siSelected : -1;
    const char* amountText = index >= 0 && index <= 9 ? amounts->GetItemText(index) : nullptr;
    cltCommonLogic* c = ClientLogic();
    const cltPersonInfo* person = MallPerson();
    if (!amountText || !c || !person) return;
    const SI32 amount = std::atoi(amountText);
    if (amount < 0) return;
    // a village not held (or none chosen) holds 0, which no amount of 100 or more fits
    const SI32 held = m_siVillageUnique > 0 ? person->clStockAccount.GetStockAmount(m_siVillageUnique) : 0;
    if (amount > held) return;
    sExchangeStockOrder order{};
    order.siVillageUnique = m_siVillageUnique;
    order.siAmount = amount;
    MallCopyText(order.szBankAccount, sizeof order.szBankAccount, TextOf(ID_ACCOUNT).c_str());
    auto* password = Get<CEditBox>(ID_PASSWORD);
    MallCopyText(order.szSecondPassword, sizeof order.szSecondPassword, password ? password->GetText() : "");
    DialogHost().SendRequest<GAMEMSG_REQUEST_STOCKEXCHANGE>(order);
    WipeBytes(&order, sizeof order);
    // the password is typed again for another order
    if (password) password->Clear();
}

void CNExchangeStockDlg::OnEvent(SI32 event, SI32 id) {
    if (id == 0) {
        DeleteDialog();
    } else if (id == ID_VILLAGE && event == EVENT_COMBOBOX_SELECTION_CHANGED) {
        ChooseVillage();
    } else if (id == ID_EXCHANGE && event == EVENT_BUTTON_CLICKED) {
        Exchange();
    }
}
