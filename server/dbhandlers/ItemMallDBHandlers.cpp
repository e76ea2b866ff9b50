#include "server/dbhandlers/ItemMallDBHandlers.h"

#include <algorithm>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NStatistics.h"
#include "NLib/NString.h"
#include "NLib/NTimeUtil.h"
#include "NLib/ServiceArea.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0100Gifts.h"
#include "common/protocol/DbMsg1900HorseMarket.h"
#include "common/protocol/DbMsg5700ItemMall.h"
#include "common/protocol/Msg0200Progress.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltEventTimeManager.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/ItemUseDBHandlers.h"

namespace {

constexpr SI32 kMallBoxResultCleared = 0;
constexpr SI32 kQuestTakeMallItem = 52;
constexpr SI32 kNameChangeItem = 24114;
constexpr SI32 kKindChangeItem = 24070;
constexpr SI32 kMaxMallKind = 8;
constexpr SI32 kKindChangeWarpReason = 1900;
constexpr SI32 kKindChangeMap = 158, kKindChangeX = 27, kKindChangeY = 87;
constexpr SI32 kMegaphoneKind = 6;
constexpr SI32 kRecommendReason = 2;
constexpr SI32 kPurchaseEventDays = 90;
constexpr SI32 kGiftSession = 4;
constexpr SI32 kBillingSession = 4;
constexpr SI32 kMaxItemCount = 10000;
constexpr const char* kMallLog = "Config\\MRSLog.log";
constexpr const char* kPurchaseEvent = "ItemMall_GiveItem";

// The character of a mall answer: the online character of the person at 16, which must be the one
// at 12.
cltCharServer* MallChar(cltServer* server, SI32 charId, SI32 personId) {
    cltCharManager* cm = personId > 0 ? MainManager<cltCharManager>(server) : nullptr;
    const SI32 id = cm ? cm->CharIdFromPersonId(personId) : 0;
    return id >= 1 && id == charId ? DBCharOfPerson(server, id, personId) : nullptr;
}
cltCharServer* MallChar(cltServer* server, const sDBResponse_MallHead& h) { return MallChar(server, h.siCharID, h.siPersonID); }

cltItemManager* Items(cltServer* server) { return MainManager<cltItemManager>(server); }

// The mall's count of an item taken or used, with the statistics table's count and name.
void CountMallItem(cltServer* server, SI32 unique, SI32 count, const char* column) {
    cltItemManager* items = Items(server);
    if (items) items->AddItemStatItemMall(unique, count);
    if (!column) return;
    if (NStatistics* statistics = MainManager<NStatistics>(server)) {
        statistics->AddValue("Item", unique, column, count);
        const cltItemInfo* info = items ? items->GetItemInfo(unique) : nullptr;
        statistics->SetValue("Item", unique, "Name", info ? info->GetName() : "");
    }
}

// An item made again from its unique with the count; the given item when the unique is unknown.
cltItem RemadeItem(cltServer* server, const cltItem& given, SI32 count) {
    cltItem made;
    SI16 grade = 0;
    cltItemManager* items = Items(server);
    if (given.siUnique <= 0 || !items || !items->MakeRandItem(given.siUnique, &made, 0, 0, &grade)) return given;
    made.SetItemNum(static_cast<SI16>(std::clamp<SI32>(count, 0, kMaxItemCount)));
    if (given.uiDateUseDay != 0) made.uiDateUseDay = given.uiDateUseDay;
    return made;
}

// ---- the mall box ----

// 5701: the mall box emptied and its new-item mark.
void DoMsg_DBMSG_RESPONSE_ITEMMALLNEWITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ItemMallNewItem>(record);
    if (r.clHead.clHead.siResult == 0 || r.clHead.siPersonID <= 0) return;
    cltCharServer* c = MallChar(server, r.clHead);
    if (!c) return;
    cltItemMallBox& box = c->GetPersonInfo()->clItemMall;
    box.Init();
    box.uiFlag = r.uiMark;
    SendAnswer<GAMEMSG_RESPONSE_ITEMMALLEXISTENCE>(*c, r.uiMark);
}

// 5703: a page of the mall box, its items made again; a result of 0 empties the box and still
// shows the page.
void DoMsg_DBMSG_RESPONSE_ITEMMALLBOXLIST(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ItemMallBoxList>(record);
    cltCharServer* c = MallChar(server, r.clHead);
    if (!c) return;
    sMsgItemMallItemList list{};
    for (SI32 i = 0; i < kMallBoxItems; ++i) list.clItem[i] = RemadeItem(server, r.clItem[i], r.clItem[i].GetItemNum());
    std::memcpy(list.uiExtra, r.siValue, sizeof list.uiExtra);
    list.siCount = r.siCount;
    list.siSecond = r.siPage;
    cltItemMallBox& box = c->GetPersonInfo()->clItemMall;
    if (r.clHead.clHead.siResult != kMallBoxResultCleared) {
        std::copy(std::begin(list.clItem), std::end(list.clItem), box.clItem);
        std::copy(std::begin(r.siValue), std::end(r.siValue), box.siValue);
        box.siPage[0] = r.siCount;
        box.siPage[1] = r.siPage;
    } else {
        box.Init();
    }
    SendAnswer<GAMEMSG_RESPONSE_ITEMMALLITEMLIST>(*c, list);
}

// Whether the item may go into the slot: an item that is no object item in any count anywhere,
// any other one alone into an empty slot.
bool TakeFits(cltServer* server, const cltPersonInfo& person, SI32 slot, const cltItem& item) {
    const cltItemManager* items = Items(server);
    const bool plain = items && items->HasItemInfo(item.siUnique) && !items->IsObjectItem(item.siUnique);
    if (plain) return true;
    return person.clCharItem.clItem[slot].siUnique == 0 && item.GetItemNum() == 1;
}

// 5705: an item taken out of the mall box.
void DoMsg_DBMSG_RESPONSE_ITEMMALLTAKEITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ItemMallTakeItem>(record);
    cltCharServer* c = MallChar(server, r.usCharID, r.siPersonID);
    if (!c) return;
    c->clAnswers.bMallRequest = 0;
    cltPersonInfo& person = *c->GetPersonInfo();
    if (r.clHead.siResult != 1 || !IsPersonItemSlot(r.siSlot) || r.clItem.siUnique <= 0 || r.clItem.GetItemNum() <= 0) return;
    if (!TakeFits(server, person, r.siSlot, r.clItem)) return;
    CountMallItem(server, r.clItem.siUnique, r.clItem.GetItemNum(), "MallItemNum");
    c->SaveQuestCondition(kQuestTakeMallItem);
    if (r.uiPutIntoSlot == 1) c->PutItem(r.siSlot, r.clItem, eRecordNotice::Silent);
    sMsgItemMallGetItem taken{};
    taken.siSlot = r.siSlot;
    taken.clItem = r.clItem;
    SendAnswer<GAMEMSG_RESPONSE_ITEMMALLGETITEM>(*c, taken);
    // its answer reloads the person's item slots
    SendDBRequest(server, sDBRequest_HorseMade(static_cast<UI16>(c->GetId()), r.siPersonID));
}

// ---- items that act at once ----

// 5707: a new name.
void DoMsg_DBMSG_RESPONSE_CHANGENAME(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ChangeName>(record);
    cltCharServer* c = DBOnlinePerson(server, r.siPersonID);
    if (!c) return;
    const std::string name = FieldText(r.szName);
    if (r.clHead.siResult == 1) {
        c->GetPersonInfo()->clBI.SetName(name.c_str());
        CountMallItem(server, kNameChangeItem, 1, nullptr);
    }
    c->PutItem(r.siSlot, r.clItem);
    sMsgChangeNameResult answer{};
    answer.siResult = r.clHead.siResult;
    CopyStringN(answer.szName, name.c_str(), sizeof answer.szName);
    SendAnswer<GAMEMSG_RESPONSE_CHANGENAME>(*c, answer);
}

// 5709: a new kind of character; the character is stopped and warped to the kind's village.
void DoMsg_DBMSG_RESPONSE_CHANGECHARKIND(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ChangeCharKind>(record);
    if (r.siKind < 1 || r.siKind > kMaxMallKind || r.clHead.siResult != 1 || r.siPersonID < 1) return;
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(server);
    if (!kinds || !kinds->IsValidKind(r.siKind)) return;
    cltCharServer* c = DBOnlinePerson(server, r.siPersonID);
    if (!c) return;
    cltBasicInfo& bi = c->GetPersonInfo()->clBI;
    if (bi.GetKind() == r.siKind) return;
    bi.SetKind(static_cast<UI16>(r.siKind));
    CountMallItem(server, kKindChangeItem, 1, nullptr);
    OrderStop(c->GetId(), 0);
    sWarpInfo warp;
    warp.Set(1, kKindChangeMap, 0, 0, kKindChangeX, kKindChangeY, -1, -1);
    c->SetWarp(warp, kKindChangeWarpReason);
    c->PutItem(r.siSlot, r.clItem);
    sMsgChangeCharKindResult answer{};
    answer.siResult = r.clHead.siResult;
    answer.siKind = r.siKind;
    SendAnswer<GAMEMSG_RESPONSE_CHANGECHARKIND>(*c, answer);
}

// 5713: the megaphone's notice into the server's notice queue. The item is spent already, so a
// notice the full queue refuses waits for room instead of being lost.
void DoMsg_DBMSG_RESPONSE_MEGAPHONENOTICE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_MegaphoneNotice>(record);
    if (r.clHead.clHead.siResult != 1) return;
    cltCharServer* c = MallChar(server, r.clHead);
    if (!c || !IsPersonItemSlot(r.siSlot)) return;
    c->PutItem(r.siSlot, r.clItem);
    const std::string text = FieldText(r.szText);
    server->AddNoticeOrWait(text.c_str(), c->GetName(), "", r.uiKind ? kMegaphoneKind : 0, 0);
}

// 5715: a premium service switched on or off.
void DoMsg_DBMSG_RESPONSE_SETPREMIUM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetPremium>(record);
    if (r.clHead.clHead.siResult != 1) return;
    cltCharServer* c = MallChar(server, r.clHead);
    if (!c) return;
    if (r.uiSwitch && IsPersonItemSlot(r.siSlot)) {
        CountMallItem(server, r.clItem.siUnique, 1, nullptr);
        c->PutItem(r.siSlot, r.clItem);
    }
    c->GetPersonInfo()->clBI.SetService(r.siKind, r.uiSwitch, r.siDate);
    sMsgItemMallService answer{};
    answer.siKind = r.siKind;
    answer.uiSwitch = r.uiSwitch;
    answer.siDate = r.siDate;
    SendAnswer<GAMEMSG_RESPONSE_ITEMMALLSERVICE>(*c, answer);
}

// 5729: a package's items into their slots.
void DoMsg_DBMSG_RESPONSE_MALLPACKAGEITEMS(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_MallPackageItems>(record);
    if (r.clHead.clHead.siResult != 1) return;
    cltCharServer* c = MallChar(server, r.clHead);
    if (!c) return;
    c->clAnswers.bPackageRequest = 0;
    c->PutItem(r.siSlot, r.clItem);
    for (SI32 k = 0; k < kMallPackageItems; ++k) {
        const cltItem& item = r.clPackageItem[k];
        if (r.siItemSlot[k] != 0 && item.siUnique > 0 && item.GetItemNum() > 0) c->PutItem(r.siItemSlot[k], item);
    }
}

// ---- browsing ----

void ProductFromBlock(cltServer* server, sItemMallProduct& p, const sDBMallProductBlock& b, const sDBMallProductItems& items) {
    p.Init();
    p.siProductKey = b.siProductKey;
    p.siGroupKey = b.siGroupKey;
    p.bFlagA = b.uiFlagA;
    CopyStringN(p.szName, FieldText(b.szName).c_str(), sizeof p.szName);
    p.siPrice = b.siPrice;
    p.siImageUnique = b.siImageUnique;
    CopyStringN(p.szExplain, FieldText(b.szExplain).c_str(), sizeof p.szExplain);
    p.bSilverCoin = server->IsWhereServiceArea(ConstServiceArea_China) ? b.uiSilverCoin : 0;
    p.bBuyFlag = b.uiBuyFlag;
    for (SI32 k = 0; k < ITEMMALL_PRODUCT_ITEMS; ++k) {
        cltItem given;
        given.InitUnique(static_cast<SI16>(items.siUnique[k]));
        p.clItem[k] = items.siUnique[k] > 0 ? RemadeItem(server, given, items.siCount[k]) : cltItem{};
        p.siNeedLevel[k] = items.siNeedLevel[k];
    }
}

// 5717: a page of six products.
void DoMsg_DBMSG_RESPONSE_ITEMMALLPRODUCTPAGE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ItemMallProductPage>(record);
    cltCharServer* c = MallChar(server, r.clHead);
    if (!c) return;
    c->clAnswers.bMallRequest = 0;
    if (r.clHead.clHead.siResult != 1) return;
    sMsgNewItemMallProductList page{};
    page.siResult = r.clHead.clHead.siResult;
    page.siValue4 = r.siValue20;
    page.siValue8 = r.siValue24;
    std::memcpy(page.szValue12, r.szValue28, sizeof page.szValue12);
    page.siPage = r.siPage;
    page.siPageCount = r.siPageCount;
    for (SI32 i = 0; i < kMallPageProducts; ++i) {
        ProductFromBlock(server, page.clProduct[i], r.clProduct[i], r.clItems[i]);
        c->ListMallProducts(0, i, r.clProduct[i].siProductKey, r.clProduct[i].siPrice);
    }
    SendAnswer<GAMEMSG_RESPONSE_NEWITEMMALL_PRODUCTLIST>(*c, page);
}

// 5719: three short products.
void DoMsg_DBMSG_RESPONSE_ITEMMALLPRODUCTLIST(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ItemMallProductList>(record);
    cltCharServer* c = MallChar(server, r.clHead);
    if (!c) return;
    c->clAnswers.bMallRequest = 0;
    if (r.clHead.clHead.siResult != 1) return;
    sMsgNewItemMallProductInfo list{};
    list.siResult = r.clHead.clHead.siResult;
    for (SI32 i = 0; i < kMallListProducts; ++i) {
        sItemMallProduct& p = list.clProduct[i];
        p.Init();
        p.siProductKey = r.clProduct[i].siProductKey;
        CopyStringN(p.szName, FieldText(r.clProduct[i].szName).c_str(), sizeof p.szName);
        p.siPrice = r.clProduct[i].siPrice;
        c->ListMallProducts(cltCharServer::kMallPageListed, i, p.siProductKey, p.siPrice);
    }
    SendAnswer<GAMEMSG_RESPONSE_NEWITEMMALL_PRODUCTINFO>(*c, list);
}

// 5721: the account's cash.
void DoMsg_DBMSG_RESPONSE_ITEMMALLCASH(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ItemMallCash>(record);
    cltCharServer* c = DBCharOfId(server, r.usCharID);
    if (!c) return;
    const sMsgNewItemMallMyCash cash{r.clHead.siResult, r.siCash, r.siSecondCash};
    SendAnswer<GAMEMSG_RESPONSE_NEWITEMMALL_MYCASH>(*c, cash);
}

// ---- purchases and gifts ----

enum class eMallDeal { Purchase, Gift };

// The billing service's refresh of the buyer's account, by edition.
void SendBillingRefresh(cltServer* server, cltCharServer& buyer, SI32 personId, eMallDeal deal) {
    UI16 type = 0;
    bool extra = false;
    SI32 extraValue = 0;
    if (server->IsWhereServiceArea(ConstServiceArea_China)) type = DBMSG_REQUEST_BILLINGREFRESH_CHINA;
    else if (server->IsWhereServiceArea(ConstServiceArea_English | ConstServiceArea_Europe))
        type = DBMSG_REQUEST_BILLINGREFRESH_ENGLISH;
    else if (server->IsWhereServiceArea(ConstServiceArea_Japan | ConstServiceArea_Taiwan))
        type = DBMSG_REQUEST_BILLINGREFRESH_JAPAN;
    else if (server->IsWhereServiceArea(ConstServiceArea_USA) && deal == eMallDeal::Gift) {
        type = DBMSG_REQUEST_BILLINGREFRESH_USA;
        extra = true;
        extraValue = buyer.clAnswers.siBillingValue;
    } else if (server->IsWhereServiceArea(ConstServiceArea_QZTChina) && deal == eMallDeal::Purchase) {
        type = DBMSG_REQUEST_BILLINGREFRESH_QZT;
        extra = true;
        extraValue = server->siBillingValue;
    }
    if (type == 0) return;
    sDBRequest_BillingRefresh request(type, extra);
    request.usCharID = static_cast<UI16>(buyer.GetCharUnique());
    request.siPersonID = personId;
    std::memcpy(request.szAccount, buyer.GetPersonInfo()->clBI.szAccountID, sizeof request.szAccount);
    request.siExtra = extraValue;
    SendDBBytes(server, &request, request.clHeader.uiSize, kBillingSession);
}

// The purchase event: a bought amount (64 bits) at or above the threshold gives the event's item
// as a gift kept for 90 days.
void PurchaseEvent(cltServer* server, cltCharServer& buyer, SI32 personId, SI32 count, SI32 unitPrice) {
    cltEventTimeManager* events = MainManager<cltEventTimeManager>(server);
    if (!events || !events->IsEventTime(kPurchaseEvent, &server->sTime)) return;
    const SI64 threshold = server->GetGlobalValue("GV_ItemMall_GiveItem_Money");
    const SI64 unique = server->GetGlobalValue("GV_ItemMall_GiveItem_ItemUnique");
    const SI64 number = server->GetGlobalValue("GV_ItemMall_GiveItem_ItemNum");
    if (threshold <= 0 || unique <= 0 || number <= 0) return;
    if (static_cast<SI64>(count) * unitPrice < threshold) return;
    cltItemManager* items = Items(server);
    cltItem item;
    SI16 grade = 0;
    if (!items || !items->MakeRandItem(static_cast<SI32>(unique), &item, 0, 0, &grade)) return;
    item.SetItemNum(static_cast<SI16>(std::min<SI64>(number, kMaxItemCount)));
    platform::SYSTEMTIME limit = server->sTime;
    AddDaysToTime(&server->sTime, kPurchaseEventDays, &limit);
    sGiveItemInfo gift;
    gift.Init();
    gift.Set(limit, item, "");
    sDBRequest_GiveGift request;
    request.Init(GIVEGIFT_KIND_EVENT, personId, buyer.GetId(), gift);
    SendDBRequest(server, request, kGiftSession);
}

// 5723: a purchase for oneself.
void DoMsg_DBMSG_RESPONSE_ITEMMALL_BUYITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ItemMall_Buyitem>(record);
    cltCharServer* c = MallChar(server, r.clHead);
    if (!c) return;
    c->clAnswers.bMallRequest = 0;
    sMsgNewItemMallBuy answer{};
    answer.siResult = r.clHead.clHead.siResult;
    answer.clProduct.Init();
    answer.clProduct.siProductKey = r.siProductKey;
    answer.clProduct.siPrice = r.siUnitPrice;
    CopyStringN(answer.clProduct.szName, FieldText(r.szProductName).c_str(), sizeof answer.clProduct.szName);
    answer.siValue = r.siCount;
    answer.siCash = r.siCash;
    answer.siSecondCash = r.siSecondCash;
    CopyStringN(answer.szText, FieldText(r.szText).c_str(), sizeof answer.szText);
    const bool done = r.clHead.clHead.siResult == 1;
    const cltBasicInfo& bi = c->GetPersonInfo()->clBI;
    if (done && bi.clRecommender.siPersonID > 0 && server->siMallRecommendDivisor != 0) {
        const SI64 amount = static_cast<SI64>(r.siCount) * r.siUnitPrice / server->siMallRecommendDivisor;
        sDBRequest_RecommendReward reward{};
        reward.clHead = sDBRequest_Head(DBMSG_REQUEST_RECOMMENDREWARD, sizeof reward);
        reward.siCharID = c->GetId();
        reward.siPersonID = r.clHead.siPersonID;
        CopyStringN(reward.szName, c->GetName(), sizeof reward.szName);
        reward.siRecommenderID = bi.clRecommender.siPersonID;
        reward.siLevel = c->GetLevel();
        reward.siRecommendValue = static_cast<SI32>(std::clamp<SI64>(amount, INT32_MIN, INT32_MAX));
        reward.siFlag = kRecommendReason;
        SendDBRequest(server, reward);
    }
    SendAnswer<GAMEMSG_RESPONSE_NEWITEMMALL_BUY>(*c, answer);
    if (!done || r.clHead.siPersonID <= 0) return;
    SendBillingRefresh(server, *c, r.clHead.siPersonID, eMallDeal::Purchase);
    PurchaseEvent(server, *c, r.clHead.siPersonID, r.siCount, r.siUnitPrice);
}

// The gift letter to the receiver: on line here as the account letter (176); otherwise kept for
// the receiver's account (5104), except an off-line receiver of this server in the China edition.
void DeliverGiftLetter(cltServer* server, const sDBResponse_ItemMall_Giftitem& r, const sLetterItemMallGift& letter) {
    const bool here = r.siReceiverServer == server->ServerUnique;
    if (here) {
        cltCharManager* cm = MainManager<cltCharManager>(server);
        const std::string name = FieldText(r.szReceiverName);
        const SI32 id = cm && !name.empty() ? cm->CharIdFromName(name.c_str()) : 0;
        if (cltCharServer* receiver = id > 0 ? DBCharOfId(server, id) : nullptr) {
            UI8 body[cltServer::kMaxAccountLetterSize] = {};
            std::memcpy(body, &letter, sizeof letter);
            receiver->SendAccountLetter(body);
            return;
        }
        if (server->IsWhereServiceArea(ConstServiceArea_China)) return;
    }
    server->SendAccountLetter(FieldText(r.szReceiverAccount).c_str(), &letter);
}

// 5725: a purchase as a gift.
void DoMsg_DBMSG_RESPONSE_ITEMMALL_GIFTITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ItemMall_Giftitem>(record);
    cltCharServer* c = MallChar(server, r.clHead);
    if (!c) return;
    c->clAnswers.bMallRequest = 0;
    sMsgNewItemMallPresent answer{};
    answer.siResult = r.clHead.clHead.siResult;
    CopyStringN(answer.szRecipient, FieldText(r.szReceiverName).c_str(), sizeof answer.szRecipient);
    answer.siValue = r.siValue20;
    answer.siUnitPrice = r.siUnitPrice;
    answer.siCount = r.siCount;
    answer.siCash = r.siCash;
    answer.siSecondCash = r.siSecondCash;
    CopyStringN(answer.szProductName, FieldText(r.szProductName).c_str(), sizeof answer.szProductName);
    CopyStringN(answer.szProduct, FieldText(r.szText).c_str(), sizeof answer.szProduct);
    answer.siReason = r.siValue412;
    SendAnswer<GAMEMSG_RESPONSE_NEWITEMMALL_PRESENT>(*c, answer);
    if (r.clHead.clHead.siResult != 1) return;
    sLetterItemMallGift letter;
    letter.siServerUnique = server->ServerUnique;
    CopyStringN(letter.szGiverName, c->GetName(), sizeof letter.szGiverName);
    CopyStringN(letter.szMessage, FieldText(r.szMessage).c_str(), sizeof letter.szMessage);
    CopyStringN(letter.szProductName, FieldText(r.szText).c_str(), sizeof letter.szProductName);
    letter.siUnitPrice = r.siUnitPrice;
    letter.siValue = r.siValue404;
    std::memcpy(letter.szGiverAccount, c->GetPersonInfo()->clBI.szAccountID, sizeof letter.szGiverAccount);
    DeliverGiftLetter(server, r, letter);
    SendBillingRefresh(server, *c, r.clHead.siPersonID, eMallDeal::Gift);
    PurchaseEvent(server, *c, r.clHead.siPersonID, r.siCount, r.siUnitPrice);
}

// 5727: the gift receiver's check.
void DoMsg_DBMSG_RESPONSE_CHECKGIFTRECEIVER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_CheckGiftReceiver>(record);
    if (r.szName[0] == 0) return;
    cltCharServer* c = MallChar(server, r.clHead);
    if (!c) return;
    c->clAnswers.bMallRequest = 0;
    sMsgNewItemMallCheckName answer{};
    answer.siResult = r.clHead.clHead.siResult;
    answer.uiKind = r.uiKind;
    std::memcpy(answer.szName, r.szName, sizeof answer.szName);
    std::memcpy(answer.szText1, r.szText1, sizeof answer.szText1);
    std::memcpy(answer.szText2, r.szText2, sizeof answer.szText2);
    SendAnswer<GAMEMSG_RESPONSE_NEWITEMMALL_CHECKNAME>(*c, answer);
}

// 5747, 5749: the notifications, logged.
template <const char* Name>
void DoMsg_ForXNoti(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ItemMall_ForXNoti>(record);
    if (cltLog* log = MainManager<cltLog>(server)) log->Write(kMallLog, "Msg:[%s] [siArrayIndex:%d]", Name, r.siArrayIndex);
}
constexpr char kBuyNoti[] = "sDBResponse_ItemMall_Buyitem_ForXNoti";
constexpr char kGiftNoti[] = "sDBResponse_ItemMall_Giftitem_ForXNoti";

#define MALL_ROW(Record, type) DBRow<Record>(type, #type, &DoMsg_##type)
const sServerDBRow kRows[] = {
    MALL_ROW(sDBResponse_ItemMallNewItem, DBMSG_RESPONSE_ITEMMALLNEWITEM),
    MALL_ROW(sDBResponse_ItemMallBoxList, DBMSG_RESPONSE_ITEMMALLBOXLIST),
    MALL_ROW(sDBResponse_ItemMallTakeItem, DBMSG_RESPONSE_ITEMMALLTAKEITEM),
    MALL_ROW(sDBResponse_ChangeName, DBMSG_RESPONSE_CHANGENAME),
    MALL_ROW(sDBResponse_ChangeCharKind, DBMSG_RESPONSE_CHANGECHARKIND),
    MALL_ROW(sDBResponse_MegaphoneNotice, DBMSG_RESPONSE_MEGAPHONENOTICE),
    MALL_ROW(sDBResponse_SetPremium, DBMSG_RESPONSE_SETPREMIUM),
    MALL_ROW(sDBResponse_ItemMallProductPage, DBMSG_RESPONSE_ITEMMALLPRODUCTPAGE),
    MALL_ROW(sDBResponse_ItemMallProductList, DBMSG_RESPONSE_ITEMMALLPRODUCTLIST),
    MALL_ROW(sDBResponse_ItemMallCash, DBMSG_RESPONSE_ITEMMALLCASH),
    MALL_ROW(sDBResponse_ItemMall_Buyitem, DBMSG_RESPONSE_ITEMMALL_BUYITEM),
    MALL_ROW(sDBResponse_ItemMall_Giftitem, DBMSG_RESPONSE_ITEMMALL_GIFTITEM),
    MALL_ROW(sDBResponse_CheckGiftReceiver, DBMSG_RESPONSE_CHECKGIFTRECEIVER),
    MALL_ROW(sDBResponse_MallPackageItems, DBMSG_RESPONSE_MALLPACKAGEITEMS),
    DBRowNoBody(DBMSG_RESPONSE_ITEMMALL_5731, "DBMSG_RESPONSE_ITEMMALL_5731", &DoMsgDBNothing),
    DBRow<sDBResponse_ItemMall_ForXNoti>(DBMSG_RESPONSE_ITEMMALL_BUYITEM_FORXNOTI, "DBMSG_RESPONSE_ITEMMALL_BUYITEM_FORXNOTI",
                                         &DoMsg_ForXNoti<kBuyNoti>),
    DBRow<sDBResponse_ItemMall_ForXNoti>(DBMSG_RESPONSE_ITEMMALL_GIFTITEM_FORXNOTI,
                                         "DBMSG_RESPONSE_ITEMMALL_GIFTITEM_FORXNOTI", &DoMsg_ForXNoti<kGiftNoti>),
};
#undef MALL_ROW

}  // namespace

ServerDBRows ItemMallDBRows() { return kRows; }
