#include "handlers/StockHandlers.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/NotBuilt.h"
#include "client/cltClient.h"
#include "handlers/StructureHandlerParts.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltScreenMsg.h"
#include "common/items/cltItemManager.h"
#include "common/logic/StandInManagers.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg1300StockMarket.h"
#include "common/protocol/MsgView.h"
#include "common/records/DateMoney.h"
#include "common/records/cltCharTable.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/mall/events/RewardDialogs.h"
#include "dialogs/trade/make/CNManufactureNPCDlg.h"
#include "graphics/PromptTicker.h"

namespace {

using namespace structurehandlers;

constexpr UI32 kPromptColour = 0xFAFAFA;
constexpr UI32 kHeadChatGrey = 0xDCDCDC;
constexpr SI32 kExchangeTitle = 10277;

// ---- stock exchange ----

void OnStockTables(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltStockManager* stock = MainManager<cltStockManager>(client);
    if (!stock) return;
    SI32 values[4];
    for (UI32 i = 0; i < 4; ++i) values[i] = body.Get<SI32>(kStockTablesValues + 4 * i);
    stock->SetTables(body.Body(), body.Body() + kStockTableSize, values);
}

void OnVillageStock(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI32 village = body.Get<SI32>(0);
    cltStockManager* stock = MainManager<cltStockManager>(client);
    if (!stock || village < 0 || village >= MAX_STR_VILLAGE) return;
    for (UI32 i = 0; i < 6; ++i) stock->siVillageStockValue[village][i] = body.Get<SI32>(4 * i);
}

void OnStockVillageList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltStockManager* stock = MainManager<cltStockManager>(client);
    if (!stock) return;
    const SI32 stated = body.Get<UI16>(0);
    const SI32 count = body.Count(stated, kCountedListFirst, kSevenValueRecord, MAX_STR_VILLAGE);
    for (SI32 i = 0; i < count; ++i) {
        const UI32 at = kCountedListFirst + static_cast<UI32>(i) * kSevenValueRecord;
        const SI32 village = body.Get<SI32>(at);
        if (village < 0 || village >= MAX_STR_VILLAGE) continue;
        body.Copy(at, stock->siVillageStock[village], sizeof stock->siVillageStock[village]);
    }
    stock->bVillageStockLoaded = true;
    if (stated > 0) stock->bVillageStockChanged = true;
}

void OnStockHolders(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltStockManager* stock = MainManager<cltStockManager>(client);
    if (!stock) return;
    stock->ResetHolders();
    const SI32 count = body.Count(body.Get<UI16>(kStockHoldersCount), kCountedListFirst, kStockHolderSize,
                                  cltStockManager::kHolders);
    for (SI32 i = 0; i < count; ++i)
        body.Read(kCountedListFirst + static_cast<UI32>(i) * kStockHolderSize, &stock->clHolder[i]);
    stock->bHoldersChanged = true;
}

void OnStockTradeNotice(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    char text[1024];
    if (MakeStockTradeNotice(client, body.Body(), body.Size(), text, sizeof text))
        g_PromptMgr.AddPrompt(text, "", 1, kPromptColour);
}

void OnStockOrderList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltStockManager* stock = MainManager<cltStockManager>(client);
    if (!stock) return;
    for (UI32 i = 0; i < static_cast<UI32>(cltStockManager::kOrders); ++i) {
        cltStockManager::sOrder& order = stock->clOrder[i];
        const UI32 at = i * sizeof(cltStockManager::sOrder);
        for (UI32 v = 0; v < 3; ++v) order.siValue[v] = body.Get<SI32>(at + 4 * v);
        order.siAmount = body.Get<SI64>(at + 16);
        order.siCount = body.Get<SI32>(at + 24);
    }
    stock->bOrdersChanged = true;
}

void OnStockExchange(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (body.Get<SI32>(0) != 1) {
        ShowNotifyText(*client, kExchangeTitle, GetTxtFromMgr(7549));
        return;
    }
    const char* name = VillageName(client, body.Get<SI32>(4));
    char amount[32];
    std::snprintf(amount, sizeof amount, "%d", body.Get<SI32>(8));
    char text[512];
    FillTextTemplate(text, sizeof text, GetTxtFromMgr(10290), "village", name ? name : "", "amount", amount);
    ShowNotifyText(*client, kExchangeTitle, text);
    if (auto* exchange = client->GetDialogAs<CNExchangeStockDlg>(DLG_EXCHANGESTOCK))
        exchange->SetStockAmount(body.Get<SI32>(12));
}

// ---- market ----

void OnMarketOrders(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltMarketManager* market = MainManager<cltMarketManager>(client);
    if (!market) return;
    bool appended = false;
    for (UI32 i = 0; i < static_cast<UI32>(kMarketOrdersPerPage); ++i) {
        const UI32 at = i * kMarketOrderSize;
        if (!body.Has(at, kMarketOrderSize) || body.Get<SI64>(at + kMarketOrderPrice) == 0) continue;
        if (market->AddOrder(body.Body() + at)) appended = true;
    }
    if (!appended) market->bListEmpty = true;
}

void OnItemPrice(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI64 price = body.Get<SI64>(8);
    if (cltItemManager* items = MainManager<cltItemManager>(client)) items->SetItemPrice(body.Get<SI16>(0), price, 1, true);
    if (body.Get<SI32>(16) != CNManufactureNPCDlg::kIndex) return;
    if (auto* npc = client->GetDialogAs<CNManufactureNPCDlg>(CNManufactureNPCDlg::kIndex)) npc->SetFee(price);
}

void OnMarketSellInfo(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltItemManager* items = MainManager<cltItemManager>(client);
    const char* name = items ? items->GetName(body.Get<SI32>(0)) : nullptr;
    const SI32 count = body.Get<SI32>(4);
    // a sale worth more than any account holds is no sale: nothing shown
    SI64 money = 0;
    if (__builtin_mul_overflow(static_cast<SI64>(count), body.Get<SI64>(8), &money) || !cltMoney::IsAmount(money))
        return;
    char num[16];
    char total[32];
    std::snprintf(num, sizeof num, "%d", count);
    std::snprintf(total, sizeof total, "%lld", static_cast<long long>(money));
    cltScreenMsg* head = MainManager<cltScreenMsg>(client);
    for (SI32 textNumber : {828, 829}) {
        char text[512];
        FillTextTemplate(text, sizeof text, GetTxtFromMgr(textNumber), "item", name ? name : "", "num", num, "money",
                         total);
        if (head) head->SetMsg(text, nullptr, kHeadChatGrey, 0);
    }
    client->PlaySoundEffect(client->GetUniqueFromHash("SOUND_EFFECT_MARKETSELLINFO"), 0, 0);
}

// ---- real-estate market ----

cltRealEstateMarketManager* RealEstate(cltClient* client) { return MainManager<cltRealEstateMarketManager>(client); }

void ReadSevenValues(const MsgView& body, UI32 at, cltRealEstateMarketManager::sOrder& order) {
    order = cltRealEstateMarketManager::sOrder{};
    for (UI32 v = 0; v < 7; ++v) order.siValue[v] = body.Get<SI32>(at + 4 * v);
}

void OnRealEstateCancelOrder(cltClient* client, const UI8* msg) {
    if (cltRealEstateMarketManager* market = RealEstate(client)) {
        market->DelOrder(MsgView(msg).Get<SI32>(0));
        market->bMyOrdersChanged = true;
    }
}

void OnRealEstateMyOrders(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltRealEstateMarketManager* market = RealEstate(client);
    if (!market) return;
    const SI32 count = body.Count(body.Get<UI16>(0), kCountedListFirst, kSevenValueRecord,
                                  cltRealEstateMarketManager::kMyOrders);
    for (auto& order : market->clMyOrder) order = cltRealEstateMarketManager::sOrder{};
    for (SI32 i = 0; i < count; ++i)
        ReadSevenValues(body, kCountedListFirst + static_cast<UI32>(i) * kSevenValueRecord, market->clMyOrder[i]);
    market->bMyOrdersChanged = true;
}

void OnRealEstateOrderList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltRealEstateMarketManager* market = RealEstate(client);
    if (!market) return;
    const SI32 count = body.Count(body.Get<UI16>(0), kCountedListFirst, kSevenValueRecord,
                                  cltRealEstateMarketManager::kListOrders);
    for (auto& order : market->clList) order = cltRealEstateMarketManager::sOrder{};
    for (SI32 i = 0; i < count; ++i)
        ReadSevenValues(body, kCountedListFirst + static_cast<UI32>(i) * kSevenValueRecord, market->clList[i]);
    market->siListCount = count;
    market->bChanged = true;
}

void OnRealEstateSetOrder(cltClient* client, const UI8* msg) {
    cltRealEstateMarketManager* market = RealEstate(client);
    if (!market) return;
    cltRealEstateMarketManager::sOrder order;
    MsgView(msg).Read(0, &order);
    market->AddOrder(order);
    market->bMyOrdersChanged = true;
}

void OnRealEstateBuy(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltPersonInfo* person = OwnPerson(client);
    cltRentContract contract;
    if (!person || !body.Read(16, &contract)) return;
    person->clRentHouse.Set(1, body.Get<SI32>(4), body.Get<SI32>(8), &contract);
}

void OnRealEstateInfo(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltRealEstateMarketManager* market = RealEstate(client);
    if (!market) return;
    for (UI32 i = 0; i < 11; ++i) market->siSummary[i] = body.Get<SI32>(4 * i);
    market->bSummaryChanged = true;
}

constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_STOCKTABLES, "GAMEMSG_RESPONSE_STOCKTABLES", &OnStockTables, kStockTablesBody},
    {GAMEMSG_RESPONSE_VILLAGESTOCK, "GAMEMSG_RESPONSE_VILLAGESTOCK", &OnVillageStock, kVillageStockBody},
    {GAMEMSG_RESPONSE_STOCKVILLAGELIST, "GAMEMSG_RESPONSE_STOCKVILLAGELIST", &OnStockVillageList, 2},
    {GAMEMSG_RESPONSE_STOCKHOLDERS, "GAMEMSG_RESPONSE_STOCKHOLDERS", &OnStockHolders, kStockHoldersCount + 2},
    {GAMEMSG_RESPONSE_STOCKTRADE_NOTICE, "GAMEMSG_RESPONSE_STOCKTRADE_NOTICE", &OnStockTradeNotice, kStockTradeNoticeBody},
    {GAMEMSG_RESPONSE_STOCKORDERLIST, "GAMEMSG_RESPONSE_STOCKORDERLIST", &OnStockOrderList, kStockOrderListBody},
    {GAMEMSG_RESPONSE_STOCKEXCHANGE, "GAMEMSG_RESPONSE_STOCKEXCHANGE", &OnStockExchange, kStockExchangeBody},
    {GAMEMSG_RESPONSE_MARKETORDERS, "GAMEMSG_RESPONSE_MARKETORDERS", &OnMarketOrders, kMarketOrdersPerPage * kMarketOrderSize},
    {GAMEMSG_RESPONSE_ITEMPRICE, "GAMEMSG_RESPONSE_ITEMPRICE", &OnItemPrice, kItemPriceBody},
    {GAMEMSG_RESPONSE_MARKETSELLINFO, "GAMEMSG_RESPONSE_MARKETSELLINFO", &OnMarketSellInfo, kMarketSellInfoBody},
    {GAMEMSG_RESPONSE_REALESTATE_CANCELORDER, "GAMEMSG_RESPONSE_REALESTATE_CANCELORDER", &OnRealEstateCancelOrder, 4},
    {GAMEMSG_RESPONSE_REALESTATE_MYORDERS, "GAMEMSG_RESPONSE_REALESTATE_MYORDERS", &OnRealEstateMyOrders, 2},
    {GAMEMSG_RESPONSE_REALESTATE_ORDERLIST, "GAMEMSG_RESPONSE_REALESTATE_ORDERLIST", &OnRealEstateOrderList, 2},
    {GAMEMSG_RESPONSE_REALESTATE_SETORDER, "GAMEMSG_RESPONSE_REALESTATE_SETORDER", &OnRealEstateSetOrder, kSevenValueRecord},
    {GAMEMSG_RESPONSE_REALESTATE_BUY, "GAMEMSG_RESPONSE_REALESTATE_BUY", &OnRealEstateBuy, kRealEstateBuyBody},
    {GAMEMSG_RESPONSE_REALESTATE_INFO, "GAMEMSG_RESPONSE_REALESTATE_INFO", &OnRealEstateInfo, kRealEstateInfoBody},
};

}  // namespace

bool MakeStockTradeNotice(cltClient* client, const UI8* bytes, UI32 size, char* text, size_t textSize) {
    if (!text || textSize == 0) return false;
    text[0] = 0;
    const MsgView body(bytes, size);
    const char* name = structurehandlers::VillageName(client, body.Get<SI16>(0));
    if (!name) return false;
    std::string line = "[";
    line.append(name).append("]");
    const SI32 texts[2] = {851, 852};
    for (UI32 i = 0; i < 2; ++i) {
        const SI64 amount = body.Get<SI64>(8 + 16 * i);
        if (amount == 0) continue;
        char part[256];
        if (FormatDataText(part, sizeof part, GetTxtFromMgr(texts[i]), {body.Get<SI32>(16 + 16 * i), amount}))
            line += part;
    }
    std::snprintf(text, textSize, "%s", line.c_str());
    return true;
}

ClientHandlerRows StockHandlerRows() { return kRows; }
