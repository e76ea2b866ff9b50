/*
 * Holds what the trading market windows share: reading fees and prices out of raw records, sending
 * requests, asking the sale question and building the tabs. The question and its answer form a
 * pair: AskSale packs the price, with or without a character id, into the box's data, and
 * ReadSaleAnswer unpacks it under the same withChar setting. In between,
 * CNTradingMarketDlg::RetMsgBox hands the answer from the window to its sell page.
 */
#include "dialogs/structures/markets/TradingMarket.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/systems/cltStrManager.h"
#include "dialogs/base/structure/CNStrInfoDlg.h"
#include "dialogs/base/structure/CNStrPayTaxDlg.h"
#include "dialogs/base/structure/CNStrRepairDlg.h"
#include "dialogs/base/structure/CNStrResignChiefDlg.h"
#include "dialogs/base/structure/CNStrTabDlg.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"

namespace tradingmarket {

namespace {
constexpr SI32 kLeftAligned = 36;
// A 4-byte character id followed by the 8-byte price, with no padding between them.
constexpr size_t kCharAndPrice = 12;
}  // namespace

// The fee lies in the open structure's raw bytes and is copied out, so changing the result does
// not touch the manager. A null manager gives a default cltFee.
cltFee FeeOf(const cltStrManager* manager) {
    cltFee fee;
    if (manager) std::memcpy(&fee, manager->clOpenStrInfo.uiKindPart.uiBytes, sizeof fee);
    return fee;
}

// The price is the 8 bytes at offset 8 of an order; a null order counts as price 0.
SI64 OrderPrice(const void* order) {
    SI64 price = 0;
    if (order) std::memcpy(&price, static_cast<const UI8*>(order) + 8, sizeof price);
    return price;
}

std::string FeeRateText(SI32 tenths) {
    char text[32] = {};
    strpages::RateText(tenths, text, sizeof text);
    return text;
}

std::string Commas(SI64 value, const char* suffix) {
    char text[64] = {};
    FormatNumberWithCommas(value, text, sizeof text, suffix);
    return text;
}

// Made to be called again and again while the player types. The rate is written first and
// regardless of the price; a missing or overlong price then leaves the fee box as it was. A
// negative charsMap means the page wants no price text with commas.
void ShowPriceAndFee(CNStrTabDlg& page, SI32 rateMap, SI32 priceMap, SI32 charsMap, SI32 feeMap, bool feeCommas) {
    cltFee fee = FeeOf(page.GetStrManager());
    const std::string rate = FeeRateText(fee.GetFeeRate());
    if (auto* text = dynamic_cast<CStaticText*>(page.GetMapped(rateMap))) text->SetText(rate.c_str(), kLeftAligned);
    const char* typed = page.GetControlText(priceMap);
    if (!typed || std::strlen(typed) >= kMaxPriceChars) return;
    const SI64 price = strpages::ReadInt64(typed);
    if (charsMap >= 0) page.SetControlText(charsMap, Commas(price, GetTxtFromMgr(kMoneyUnitText)).c_str());
    const SI64 charge = fee.CalcFee(price, 1000);
    page.SetControlText(feeMap, feeCommas ? Commas(charge).c_str() : std::to_string(charge).c_str());
}

// Without an own character, or with a body larger than a message can hold, nothing is sent and the
// caller is not told.
void SendBytes(UI16 type, const void* body, size_t size) {
    cltCharCommon* own = strpages::OwnChar();
    if (!own || size > kMsgDataCapacity) return;
    cltMsg msg(type, static_cast<UI32>(size), body);
    own->SendNetMsg(msg);
}

// For requests that carry no data of their own: the body is a single 4-byte zero.
void SendZero(UI16 type) {
    const SI32 zero = 0;
    Send(type, zero);
}

void AskSale(CNStrTabDlg& page, SI32 titleText, const char* text, SI64 price, bool withChar) {
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    sMsgBox box{};
    // The answer goes to the owner, so a page within a frame names the frame, whose RetMsgBox
    // passes it on; a page without one receives it itself.
    CDialogController* owner = page.GetFrame() ? static_cast<CDialogController*>(page.GetFrame()) : &page;
    box.Set(owner, GetTxtFromMgr(titleText), text, 1, 0);
    UI8 data[kCharAndPrice] = {};
    const SI32 id = kOwnCharId;
    std::memcpy(data, &id, sizeof id);
    std::memcpy(data + sizeof id, &price, sizeof price);
    if (withChar) DialogHost().PushMsgBox(&box, data, sizeof data);
    else DialogHost().PushMsgBox(&box, data + sizeof id, sizeof price);
}

// Writes price only when it returns true; on false the caller's value is untouched. A record
// longer than needed is accepted and its extra bytes ignored.
bool ReadSaleAnswer(bool ok, SI16 msgNumber, const UI8* data, SI16 length, bool withChar, SI64& price) {
    // the whole record or nothing: a short answer would read past its bytes
    const size_t needed = withChar ? kCharAndPrice : sizeof price;
    if (!ok || msgNumber != 0 || !data || length < 0 || static_cast<size_t>(length) < needed) return false;
    SI32 id = kOwnCharId;
    if (withChar) std::memcpy(&id, data, sizeof id);
    // Without an id in the data the preset value stands, so this test can only fail when withChar
    // is set.
    if (id != kOwnCharId) return false;
    std::memcpy(&price, data + (withChar ? sizeof id : 0), sizeof price);
    return true;
}

SI32 OwnLevel() {
    const cltCharCommon* own = strpages::OwnChar();
    return own ? own->GetLevel() : 0;
}

// True means refused, with the reason already shown. The level itself is enough: for 20, level 20
// passes and 19 does not. Without a character the level counts as 0.
bool RefuseBelowLevel(CNStrTabDlg& page, SI32 level) {
    if (OwnLevel() >= level) return false;
    char text[256] = {};
    FormatDataText(text, sizeof text, GetTxtFromMgr(kLevelText), {level});
    page.SetMainExplain(text);
    return true;
}

// Gives the key that AddRow stored in column 0, not the row number; -1 stands for both no list and
// no selected row.
SI32 SelectedRowData(const CListBox* list) {
    if (!list) return -1;
    SI16 row = -1, column = -1;
    list->GetSelectedIndex(&row, &column);
    return row >= 0 ? list->GetItemData(row, 0) : -1;
}

void AddRow(CListBox* list, std::initializer_list<const char*> texts, SI32 key) {
    if (!list) return;
    sListBoxItem row;
    SI16 column = 0;
    // Texts fill the columns from left to right, so their order must match the columns set up for
    // the list.
    for (const char* text : texts) row.SetText(column++, text);
    row.siData[0] = key;
    list->AddItem(&row);
}

}  // namespace tradingmarket

using namespace tradingmarket;

void CNTradingMarketDlg::ShowDefaultExplain() { SetExplainText(GetTxtFromMgr(m_siExplainText)); }

void CNTradingMarketDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // Only boxes 0 to m_siLastSellBox belong to the sell page; other numbers are dropped here.
    if (msgNumber < 0 || msgNumber > m_siLastSellBox) return;
    if (CNStrTabDlg* sell = GetPage(0, 0)) sell->RetMsgBox(ok, msgNumber, data, dataLength);
}

// Takes over the three pages passed in, even when the window cannot be created, so the caller must
// not delete them or use them after a failure.
void CNTradingMarketDlg::Build(SI16 index, cltStrManager* manager, SI32 userWidth, const sMarketTab& sell,
                               const sMarketTab& buy, SI32 infoText, SI32 chiefWidth, const sMarketTab& fee) {
    if (!CNStrBaseDlg::Create(index, manager, 0)) {
        // the pages were made for a window that is not built
        delete sell.page;
        delete buy.page;
        delete fee.page;
        return;
    }
    auto text = [](SI32 n) { return GetTxtFromMgr(n); };
    SetTabStyle(1, 1);
    AddUserTab(0, text(sell.titleText), userWidth, sell.page, sell.layout, sell.name);
    AddUserTab(1, text(buy.titleText), userWidth, buy.page, buy.layout, buy.name);
    AddUserTab(2, text(infoText), userWidth, new CNStrInfoDlg(), CNStrInfoDlg::kLayoutFile, CNStrInfoDlg::kDialogName);
    SetTabStyle(1, 1);
    AddChiefTab(0, text(fee.titleText), chiefWidth, fee.page, fee.layout, fee.name);
    AddChiefTab(1, text(3443), chiefWidth, new CNStrPayTaxDlg(), CNStrPayTaxDlg::kLayoutFile, CNStrPayTaxDlg::kDialogName);
    AddChiefTab(2, text(3444), chiefWidth, new CNStrRepairDlg(), CNStrRepairDlg::kLayoutFile, CNStrRepairDlg::kDialogName);
    AddChiefTab(3, text(3445), chiefWidth, new CNStrResignChiefDlg(), CNStrResignChiefDlg::kLayoutFile,
                CNStrResignChiefDlg::kDialogName);
    SelectTab(0);
    m_uiActionInterval = 200;
    m_bActionTimer = true;
}
