/*
 * Sells a mall product through one window with product, count and balance, and a second that asks
 * for a password. The caller fills the first window with SetProduct, or with SetHeader and later
 * SetVariants, plus SetBalance; changes of count or variant then redraw the totals. Buy checks the
 * stored values and asks for confirmation, and RetMsgBox acts on the answer. In the China service
 * area it hands the purchase to the second window, whose Send adds the password; elsewhere it
 * sends the request itself. The second window can also carry a present request, chosen by its
 * mode.
 */
#include "dialogs/mall/itemmall/BuyWindows.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "dialogs/mall/itemmall/ChargePages.h"
#include "interface/CCheckBox.h"
#include "interface/CEditBox.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"

namespace {

constexpr SI16 kSilverFrame = 21;
constexpr SI16 kCurrencyMarks[] = {198, 199, 200, 203};
constexpr SI32 kConfirm = 0;

bool Area(UI32 mask) {
    cltCommonLogic* c = ClientLogic();
    return c && c->IsWhereServiceArea(mask);
}

// Adds count controls with consecutive numbers and ids: number 1 with id 184 gives
// statictext_NONAME1 as 184, statictext_NONAME2 as 185 and so on.
void AddSeries(std::vector<sMallControl>& out, const char* kind, const char* prefix, SI32 firstNumber, SI16 firstId,
               SI32 count) {
    static std::vector<std::string> names;  // the table keeps pointers into these
    // The rows hold c_str() pointers, so the vector must not reallocate: a moved short string
    // leaves the old pointer dangling. Layout adds 31 names, well under the reserve; keep the
    // total below it when adding series.
    names.reserve(512);
    for (SI32 i = 0; i < count; ++i) {
        names.push_back(prefix + std::to_string(firstNumber + i));
        out.push_back({kind, names.back().c_str(), static_cast<SI16>(firstId + i)});
    }
}

}  // namespace

// ---- the buy window ----

const sMallLayout& CNBuyWindowDlg::Layout() {
    // Built once, at the first call. The four series join without a gap: buttons 176 to 180, radio
    // buttons 181 to 183, static texts 184 to 204, edit boxes 205 and 206. A changed count here
    // shifts what the ids in the header mean.
    static const sMallLayout layout = [] {
        sMallLayout l{"NInterface/Data/NNewItemMallDlg/DLG_BuyWindow.ddf", "dialog_buywindow", {}};
        AddSeries(l.controls, "button", "button_NONAME", 1, ID_CHARGE, 5);
        AddSeries(l.controls, "radiobutton", "radiobutton_NONAME", 1, ID_RADIO1, kVariants);
        AddSeries(l.controls, "statictext", "statictext_NONAME", 1, ID_NAME, 21);
        AddSeries(l.controls, "editbox", "editbox_NONAME", 1, ID_COUNT, 2);
        return l;
    }();
    return layout;
}

CNBuyWindowDlg::CNBuyWindowDlg() {
    for (sItemMallProduct& v : m_clVariant) v.Init();
}

void CNBuyWindowDlg::Create() {
    // Creating an open window closes it, so the same call works as a toggle.
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    for (SI32 index : {DLG_PRESENTWINDOW, DLG_NEWITEMMALLINFO, DLG_PRESENTINFOWINDOW}) MallCloseDialog(index);
    if (!Build(kIndex, Layout())) return;
    PlaceFromCentre(-105, -270);
    if (Area(ConstServiceArea_USA)) {
        // OnEvent ignores these two buttons under the same area test, so both places have to
        // change together.
        ShowControl(ID_PLUS, false);
        ShowControl(ID_MINUS, false);
    }
    SetFormat(ID_NAME, kMallTextCentre);
    for (SI16 id = ID_CAPTION1; id < ID_CAPTION1 + 3; ++id) SetFormat(id, kMallTextLeft);
    for (SI16 id : {ID_TOTAL, ID_BALANCE, ID_AFTER}) SetFormat(id, kMallTextRight);
    // Matches the starting value of m_siCount. Buy works with that member and uses the box only to
    // see whether it is empty.
    if (auto* count = Get<CEditBox>(ID_COUNT)) count->SetText("1");
    if (auto* explain = Get<CEditBox>(ID_EXPLAIN)) explain->SetTextTags(true);
    SetTopMost(true);
}

void CNBuyWindowDlg::ShowName(const char* name) { SetProductName(ID_NAME, name); }

void CNBuyWindowDlg::ShowTotals() {
    // Multiplied in 64 bits, as ten units at 300,000,000 already exceed a 32-bit integer. With a
    // count of 3, a price of 1,200 and a balance of 5,000 the window shows 3,600 and 1,400; a
    // negative remainder is shown too, and Buy refuses it.
    const SI64 total = static_cast<SI64>(m_siCount) * m_siPrice;
    SetText(ID_TOTAL, MallCommas(total));
    SetText(ID_AFTER, MallCommas(m_siUseBalance - total));
}

void CNBuyWindowDlg::SetProduct(const sItemMallProduct& product) {
    for (SI16 i = 0; i < kVariants; ++i) {
        ShowControl(static_cast<SI16>(ID_RADIO1 + i), false);
        ShowControl(static_cast<SI16>(ID_VARIANTPRICE1 + i), false);
    }
    SetText(ID_EXPLAIN, MallProductExplain(product.szExplain));
    MallCopyText(m_szName, sizeof m_szName, product.szName);
    ShowName(m_szName);
    SetItemImage(ID_IMAGE, product.siImageUnique);
    m_siProductKey = product.siProductKey;
    m_siPrice = product.siPrice;
    // Only this path sets the flag; for a product chosen among variants it stays 0.
    m_bBuyFlag = product.bBuyFlag;
    SetText(ID_UNITPRICE, MallCommas(m_siPrice));
    ShowTotals();
}

// Fills the window for a product group before its variants are known. Only the display changes: in
// a fresh window key and price stay 0 until SetVariants, so Buy refuses until then.
void CNBuyWindowDlg::SetHeader(const char* explain, const char* name, SI32 image) {
    char text[ITEMMALL_EXPLAIN_SIZE] = {};
    MallCopyText(text, sizeof text, explain);
    SetText(ID_EXPLAIN, text);
    MallCopyText(text, ITEMMALL_NAME_SIZE, name);
    ShowName(text);
    if (CControllerObj* c = GetControl(ID_IMAGE)) {
        c->m_siImageFrame = static_cast<SI16>(image);
        c->Refresh();
    }
}

void CNBuyWindowDlg::SetBalance(SI32 balance, SI32 eventMoney, bool silverCoin) {
    m_siBalance = balance;
    m_siEventMoney = eventMoney;
    // The currency is settled here once; the totals and the check in Buy read m_siUseBalance.
    m_siUseBalance = silverCoin ? eventMoney : balance;
    for (SI16 id : kCurrencyMarks)
        if (CControllerObj* c = GetControl(id)) {
            c->m_siImageFrame = silverCoin ? kSilverFrame : 0;
            c->Refresh();
        }
    SetText(static_cast<SI16>(ID_CAPTION1 + 1), GetTxtFromMgr(silverCoin ? 10148 : 5964));
    SetText(static_cast<SI16>(ID_CAPTION1 + 2), GetTxtFromMgr(silverCoin ? 10149 : 5965));
    SetText(ID_BALANCE, MallCommas(m_siUseBalance));
    // Takes the price of one unit, which fits the count of 1 the window opens with. For a single
    // product the price must already be set, so SetProduct has to come before this call.
    SetText(ID_AFTER, MallCommas(static_cast<SI64>(m_siUseBalance) - m_siPrice));
}

void CNBuyWindowDlg::SetVariants(const sItemMallProduct (&variants)[kVariants]) {
    // Entries with a key of 1 or less are left out; in a fresh window their places in m_clVariant
    // keep the state Init gave them.
    for (SI32 i = 0; i < kVariants; ++i)
        if (variants[i].siProductKey > 1) m_clVariant[i].Set(variants[i]);
    if (auto* first = Get<CRadioButton>(ID_RADIO1)) first->Select();
    m_siProductKey = m_clVariant[0].siProductKey;
    m_siPrice = m_clVariant[0].siPrice;
    SetText(ID_TOTAL, MallCommas(static_cast<SI64>(m_siPrice) * m_siCount));
    for (SI16 i = 0; i < kVariants; ++i) SetText(static_cast<SI16>(ID_VARIANTPRICE1 + i), MallCommas(m_clVariant[i].siPrice));
}

void CNBuyWindowDlg::SelectVariant(SI32 k) {
    if (k < 0 || k >= kVariants) return;
    const auto* radio = Get<CRadioButton>(static_cast<SI16>(ID_RADIO1 + k));
    // A change event may concern a button that is not checked; only the checked one sets the
    // product.
    if (radio && !radio->m_bChecked) return;
    m_siProductKey = m_clVariant[k].siProductKey;
    m_siPrice = m_clVariant[k].siPrice;
    MallCopyText(m_szName, sizeof m_szName, m_clVariant[k].szName);
    ShowName(m_szName);
    ShowTotals();
}

void CNBuyWindowDlg::ChangeCount(SI32 step) {
    m_siCount += step;
    // Keeps the count within 1 to 10: a step of +1 at 10 gives 11 and is set back to 10. The box
    // is rewritten afterwards so that it shows the stored count.
    if (m_siCount > kMaxCount) m_siCount = kMaxCount;
    if (m_siCount < 1) m_siCount = 1;
    if (auto* box = Get<CEditBox>(ID_COUNT)) box->SetText(std::to_string(m_siCount).c_str());
    ShowTotals();
}

void CNBuyWindowDlg::Buy() {
    const auto refuse = [](SI32 text) { MallNotify(5945, text); };
    const std::string typed = TextOf(ID_COUNT);
    if (typed.empty()) return refuse(5947);
    if (m_siProductKey <= 0) return refuse(5948);
    if (m_siPrice <= 0) return refuse(5949);
    if (m_siCount <= 0) return refuse(5947);
    if (m_siCount > kMaxCount) return refuse(5946);
    // Worked out in 64 bits, so a large total cannot wrap round and pass as affordable. A balance
    // equal to the total passes, because the remainder is 0.
    if (static_cast<SI64>(m_siUseBalance) - static_cast<SI64>(m_siCount) * m_siPrice < 0) return refuse(5950);
    char name[128] = {};
    MallCopyText(name, sizeof name, m_szName);
    char text[512] = {};
    const char* format = GetTxtFromMgr(5952);
    if (!format || !FormatDataText(text, sizeof text, format, {name})) MallCopyText(text, sizeof text, name);
    Ask(GetTxtFromMgr(5951), text, 1, kConfirm);
}

// Runs when the question from Buy is answered. A refusal or another message number changes
// nothing, and the window stays open.
void CNBuyWindowDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    cltCommonLogic* c = ClientLogic();
    if (!ok || msgNumber != kConfirm || !c) return;
    if (c->IsWhereServiceArea(ConstServiceArea_China)) {
        // The second window takes over the figures and sends the request after the password; this
        // window is not closed here.
        if (auto* second = DialogHost().OpenDialogAs<CNBuySecondWindowDlg>(DLG_BUYSECONDWINDOW))
            second->SetBuy(m_siProductKey, m_siCount, m_siPrice, m_szName);
        return;
    }
    sNewItemMallBuyRequest body = {};
    body.siProductKey = m_siProductKey;
    body.siCount = m_siCount;
    body.siPrice = m_siPrice;
    MallCopyText(body.szName, sizeof body.szName, m_szName);
    body.bBuyFlag = m_bBuyFlag;
    DialogHost().SendRequest<GAMEMSG_REQUEST_NEWITEMMALL_BUY>(body);
    DeleteDialog();
}

void CNBuyWindowDlg::OnEvent(SI32 event, SI32 id) {
    if (id >= ID_RADIO1 && id < ID_RADIO1 + kVariants) {
        if (event == EVENT_RADIOBUTTON_CHANGED) SelectVariant(id - ID_RADIO1);
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    cltCommonLogic* c = ClientLogic();
    if (id == ID_CHARGE && c) OpenChargePage(*c, eChargeWindow::Buy);
    else if (id == ID_BUY) Buy();
    else if (id == ID_CANCEL || id == 0) DeleteDialog();
    else if (id == ID_PLUS && !Area(ConstServiceArea_USA)) ChangeCount(1);
    else if (id == ID_MINUS && !Area(ConstServiceArea_USA)) ChangeCount(-1);
}

// ---- the second-password window ----

const sMallLayout& CNBuySecondWindowDlg::Layout() {
    static const sMallLayout layout{"NInterface/Data/NNewItemMallDlg/DLG_BuySecondWindow.ddf",
                                    "dialog_buysecondwindow",
                                    {{"statictext", "statictext_NONAME1", ID_CAPTION},
                                     {"editbox", "editbox_NONAME2", ID_EXPLAIN},
                                     {"editbox", "editbox_NONAME1", ID_PASSWORD},
                                     {"button", "button_NONAME1", ID_SEND}}};
    return layout;
}

CNBuySecondWindowDlg::~CNBuySecondWindowDlg() {
    // nothing typed outlives the window
    if (auto* box = Get<CEditBox>(ID_PASSWORD)) box->Clear();
}

void CNBuySecondWindowDlg::Create() {
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    if (!Build(kIndex, Layout())) return;
    SetText(ID_EXPLAIN, GetTxtFromMgr(10053));
    if (auto* box = Get<CEditBox>(ID_PASSWORD)) box->SetPassword(true);
    SetTopMost(true);
}

void CNBuySecondWindowDlg::SetBuy(SI32 productKey, SI32 count, SI32 price, const char* name) {
    m_siMode = MODE_BUY;
    m_clBuy = {};
    m_clBuy.siProductKey = productKey;
    m_clBuy.siCount = count;
    m_clBuy.siPrice = price;
    MallCopyText(m_clBuy.szName, sizeof m_clBuy.szName, name);
}

void CNBuySecondWindowDlg::SetPresent(const sNewItemMallPresentRequest& present) {
    m_siMode = MODE_PRESENT;
    m_clPresent = present;
    // The stored copy holds no password; Send puts the typed one into a temporary body.
    std::memset(m_clPresent.szSecondPassword, 0, sizeof m_clPresent.szSecondPassword);
}

void CNBuySecondWindowDlg::Send() {
    cltCommonLogic* c = ClientLogic();
    auto* box = Get<CEditBox>(ID_PASSWORD);
    if (!c) return;
    const char* typed = box ? box->GetText() : "";
    if (m_siMode == MODE_BUY) {
        // The password goes into a local copy only, which is wiped right after sending, so m_clBuy
        // never contains it.
        sNewItemMallBuyRequest body = m_clBuy;
        MallCopyText(body.szSecondPassword, sizeof body.szSecondPassword, typed);
        body.bBuyFlag = 0;
        DialogHost().SendRequest<GAMEMSG_REQUEST_NEWITEMMALL_BUY>(body);
        WipeBytes(&body, sizeof body);
    } else {
        sNewItemMallPresentRequest body = m_clPresent;
        MallCopyText(body.szSecondPassword, sizeof body.szSecondPassword, typed);
        DialogHost().SendRequest<GAMEMSG_REQUEST_NEWITEMMALL_PRESENT>(body);
        WipeBytes(&body, sizeof body);
    }
    // typed points at the box's text, so the box may only be cleared once the body has been
    // filled.
    if (box) box->Clear();
    DeleteDialog();
}

void CNBuySecondWindowDlg::OnEvent(SI32 event, SI32 id) {
    if (event != EVENT_BUTTON_CLICKED) return;
    if (id == ID_SEND) Send();
    else if (id == 0) DeleteDialog();
}
