/*
 * Applies the database's answers about personal shops to the characters online and tells their
 * clients. kRows ties each answer to its handler: one opens a shop, and one template serves both
 * trade directions. A trade answer looks up owner and customer separately, so either may be gone
 * and the other is still served. The shop state is copied once the owner's side is settled, and
 * that copy goes to both clients. A trade that leaves the shop without goods also closes it.
 */
#include "server/dbhandlers/PersonalShopDBHandlers.h"

#include <algorithm>

#include "NLib/NPacket.h"
#include "common/characters/CharRecords.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg0300PersonalShop.h"
#include "common/protocol/Msg7000PersonalShop.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/ItemUseDBHandlers.h"

namespace {

// 7001: the shop's list record to everyone around.
struct sShopOpenedBody {
    SI16 siCharUnique;
    UI8 uiShopMode;
    // 2 + 1 + 5 bytes put clList at offset 8, which the assert below holds to the protocol's
    // constant.
    UI8 uiPad[5];
    sPersonShopView clList;
};
VARDUN_WIRE_RECORD(sShopOpenedBody, kShopBannerBodySize);
static_assert(offsetof(sShopOpenedBody, clList) == kShopBannerSummaryAt);

// 7007: the shop open, with the character's shop byte.
struct sShopStartedBody {
    SI16 siCharUnique;
    SI16 siOne;
    SI16 siShopByte;
};
VARDUN_WIRE_RECORD(sShopStartedBody, 6);

// 7005: the shop after a trade, to either side; the flag is 1 for the side that asked.
struct sShopUpdateBody {
    SI16 siOwnerCharID;
    UI8 uiPad0[6];
    sPersonShopData clShop;
    SI32 siItemUnique;
    SI32 siCount;
    SI32 siTradeValue1;
    SI32 siTradeValue2;
    SI32 siAsked;
    // Bodies are value-initialised before filling, so the pads go out as zeros.
    UI8 uiPad1[4];
};
VARDUN_WIRE_RECORD(sShopUpdateBody, kShopUpdateBodySize);
static_assert(offsetof(sShopUpdateBody, clShop) == kShopAnswerRecordAt &&
              offsetof(sShopUpdateBody, siItemUnique) == kShopUpdateUniqueAt &&
              offsetof(sShopUpdateBody, siCount) == kShopUpdateCountAt &&
              offsetof(sShopUpdateBody, siTradeValue1) == kShopUpdateMoneyAt &&
              offsetof(sShopUpdateBody, siAsked) == kShopUpdateBoughtAt);

// Here the fee is only credited to the village's city hall; this handler takes no money from the
// owner.
constexpr SI64 kShopFee = 5000;
constexpr SI16 kClosedEmpty = 2;
constexpr SI32 kQuestShopOpened = 29;
constexpr SI32 kQuestSoldInShop = 96;
// Saved for the shop's owner when a customer sells to the shop; the selling customer gets no quest
// condition here.
constexpr SI32 kQuestBoughtFromShop = 115;
constexpr SI32 kQuestBought = 28;

void DoMsg_DBMSG_RESPONSE_OPENPERSONSHOP(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_OpenPersonShop>(record);
    if (!PassesDBResult(r.clHead.siResult, eDBResultTest::NonZero)) return;
    cltCharServer* c = DBCharOfId(server, r.siCharID);
    if (!c) return;
    // The item is stored only if the character ID still belongs to the person named in the answer.
    if (c->GetPersonID() == r.siPersonID) c->PutItem(r.siItemPos, r.clItem);
    if (r.siVillageUnique >= 1 && r.siVillageUnique <= 99) SendCityHallProfit(server, r.siVillageUnique, kShopFee);
    c->SetShopBanner(0, nullptr);
    c->SetShopMode(1, nullptr);
    const sShopStartedBody started{static_cast<SI16>(c->GetCharUnique()), 1, c->uiPersonalShop[0]};
    SendAnswer<GAMEMSG_RESPONSE_STARTPERSONALSHOP>(*c, started);
    // Filled after the banner and mode calls above, so the record carries whatever they left in
    // the character.
    sShopOpenedBody opened{};
    opened.siCharUnique = static_cast<SI16>(c->GetCharUnique());
    opened.uiShopMode = static_cast<UI8>(c->clShopData.siShopMode);
    opened.clList = c->clShopList;
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_PERSONALSHOPBANNER>(opened);
    c->SendClientMsg(msg, 1);
    c->SaveQuestCondition(kQuestShopOpened);
}

// An entry counts as stock only with a number above 0; one sold down to 0 may keep its other
// fields and still be empty.
bool IsShopEmpty(const sPersonShopData& shop) {
    for (const cltItem& entry : shop.clItem)
        if (entry.siItemNum > 0) return false;
    return true;
}

void SendShopUpdate(cltCharServer& to, const sDBResponse_PersonShopTrade& r, const sPersonShopData& shop, SI32 unique,
                    bool withTrade, bool asked) {
    sShopUpdateBody update{};
    update.siOwnerCharID = r.siOwnerCharID;
    update.clShop = shop;
    // Without a trade the item, count, value and flag fields stay zero, and the client gets just
    // the shop's state.
    if (withTrade) {
        update.siItemUnique = unique;
        update.siCount = r.siCount;
        update.siTradeValue1 = r.siTradeValue1;
        update.siTradeValue2 = r.siTradeValue2;
        update.siAsked = asked ? 1 : 0;
    }
    SendAnswer<GAMEMSG_RESPONSE_PERSONALSHOPUPDATE>(to, update);
}

// A customer's trade with a shop: buying (340) takes the customer's item unique, selling (342) the
// owner's.
template <bool kBuying>
void DoMsg_ShopTrade(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PersonShopTrade>(record);
    const UI16 answer = kBuying ? GAMEMSG_RESPONSE_BUYPERSONALSHOP : GAMEMSG_RESPONSE_SELLPERSONALSHOP;
    const SI32 unique = kBuying ? r.clCustomerItem.siUnique : r.clOwnerItem.siUnique;
    sPersonShopData shop;
    shop.Clear();
    shop.siValue = r.siOwnerPersonID;
    cltCharServer* owner = DBCharOfPerson(server, r.siOwnerCharID, r.siOwnerPersonID);
    cltCharServer* customer = DBCharOfPerson(server, r.siCustomerCharID, r.siCustomerPersonID);
    if (!PassesDBResult(r.clHead.siResult, eDBResultTest::Positive)) {
        if (owner) {
            // the reserved count goes back to the shop
            if (r.siShopEntry >= 0 && r.siShopEntry < MAX_SHOP_ITEM) {
                cltItem& entry = owner->clShopData.clItem[r.siShopEntry];
                // Added in 64 bits and then clamped, so a large count can't overflow: 3 left plus
                // 2 reserved gives 5, and a sum above MAX_ITEM_PILE_NUMBER stops there.
                entry.SetItemNum(static_cast<SI32>(std::clamp<SI64>(SI64{entry.siItemNum} + r.siCount, 0, MAX_ITEM_PILE_NUMBER)));
            }
            if (!owner->IsShopOpen()) owner->clShopData.siShopMode = 0;
            // Copied after the count and mode are corrected, so the refused customer sees the
            // goods back on offer.
            shop = owner->clShopData;
        }
        if (customer) {
            const sShopTradeBody refused{r.siCustomerCharID, 0, unique, r.siCount, 0};
            SendToOwnClient(*customer, answer, refused);
            SendShopUpdate(*customer, r, shop, 0, false, false);
        }
        return;
    }
    bool emptied = false;
    if (owner) {
        sPersonShopData& own = owner->clShopData;
        if (!owner->IsShopOpen()) own.siShopMode = 0;
        // No count is lowered here, since the traded number was reserved before the answer came;
        // the entries already show what remains.
        emptied = IsShopEmpty(own);
        if (emptied) own.siShopMode = 0;
        // Taken after the mode is zeroed, so both clients learn from the update itself that an
        // emptied shop is shut.
        shop = own;
        owner->SetShopList(&own);
        owner->SaveQuestCondition(kBuying ? kQuestSoldInShop : kQuestBoughtFromShop);
    }
    if (customer) {
        customer->PutItem(r.siCustomerPos, r.clCustomerItem);
        customer->SetMoneyFromAnswer(r.siCustomerMoney);
        const sShopTradeBody done{r.siCustomerCharID, 1, unique, 0, 0};
        SendToOwnClient(*customer, answer, done);
        // The last argument is true for the side that receives the goods: the customer when
        // kBuying, the owner otherwise. That is also the side whose item supplied unique.
        SendShopUpdate(*customer, r, shop, unique, true, kBuying);
        if (kBuying) customer->SaveQuestCondition(kQuestBought);
    }
    if (!owner) return;
    owner->PutItem(r.siOwnerPos, r.clOwnerItem);
    owner->SetMoneyFromAnswer(r.siOwnerMoney);
    // When a customer buys and the owner has a kept item, one use of that item is requested from
    // the database, with its stored position.
    if (kBuying && owner->clShopKeptItem.siUnique > 0) {
        const sDBRequest_UseItem use(static_cast<UI16>(owner->GetId()), owner->GetPersonID(), owner->siShopKeptPos,
                                     owner->clShopKeptItem, 0);
        server->SendDBMsg(0, &use, sizeof use);
    }
    SendShopUpdate(*owner, r, shop, unique, true, !kBuying);
    // Closing comes after the owner's update, so the client gets the last trade before the stop
    // message. With stock left the shop stays as it is.
    if (!emptied) return;
    owner->SetShopList(nullptr);
    owner->SetShopMode(0, nullptr);
    const sShopClosedBody closed{owner->GetCharUnique(), owner->GetPersonID(), kClosedEmpty, {}};
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_STOPPERSONALSHOP>(closed);
    owner->SendClientMsg(msg, 1);
}

const sServerDBRow kRows[] = {
    DBRow<sDBResponse_OpenPersonShop>(DBMSG_RESPONSE_OPENPERSONSHOP, "DBMSG_RESPONSE_OPENPERSONSHOP",
                                      &DoMsg_DBMSG_RESPONSE_OPENPERSONSHOP),
    DBRow<sDBResponse_PersonShopTrade>(DBMSG_RESPONSE_BUYPERSONSHOP, "DBMSG_RESPONSE_BUYPERSONSHOP", &DoMsg_ShopTrade<true>),
    DBRow<sDBResponse_PersonShopTrade>(DBMSG_RESPONSE_SELLPERSONSHOP, "DBMSG_RESPONSE_SELLPERSONSHOP", &DoMsg_ShopTrade<false>),
};

}  // namespace

ServerDBRows PersonalShopDBRows() { return kRows; }

// Sends the shop's state outside a trade, in the same message as a trade's update but with the
// trade fields zero.
void SendShopData(cltCharServer& to, SI16 ownerCharId, const sPersonShopData& shop) {
    sShopUpdateBody update{};
    update.siOwnerCharID = ownerCharId;
    update.clShop = shop;
    SendAnswer<GAMEMSG_RESPONSE_PERSONALSHOPUPDATE>(to, update);
}
