/*
 * Applies the database's answers to NPC sales, purchases and repairs to the characters who are
 * still online. Each handler checks the result, finds the person, puts the item from the record
 * into its slot, sets the money to the balance the database reports and then answers the client.
 * Balances are taken over whole and never computed here, so the server follows the database. Sales
 * and repairs also pass a share to the village's city hall.
 */
#include "server/dbhandlers/NPCTradeDBHandlers.h"

#include <algorithm>
#include <limits>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0300ItemUse.h"
#include "common/protocol/Msg0300NPCRepair.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/ItemUseDBHandlers.h"

namespace {

// Price for one item, not for the whole sale, from which a sale is written to the log.
constexpr SI64 kLargeSaleEach = 10000;
constexpr SI32 kSellAnswer = 3;
constexpr SI32 kRepairerReason = 8;

// The village's 5 % of a price, to its city hall; nothing for a share of 0 or no village. Taken in
// two parts so that no price from the record overflows: the same as price x 5 / 100.
void PayVillageShare(cltServer* server, SI32 village, SI64 price) {
    // For 1250 this is 12 * 5 = 60 plus 50 * 5 / 100 = 2, so 62. Prices from 0 to 19 give a share
    // of 0, and nothing is sent.
    const SI64 share = price / 100 * 5 + price % 100 * 5 / 100;
    if (share != 0 && village > 0) SendCityHallProfit(server, village, share);
}

// The amount is signed from the receiver's side: negative for the owner who pays for a repair,
// positive for the repairer who earns it.
void SendPaid(cltCharServer& c, SI64 money, SI64 amount, SI32 reason) {
    sMsgPaidService paid{};
    paid.siMoney = money;
    paid.siAmount = amount;
    paid.siReason = reason;
    SendAnswer<GAMEMSG_RESPONSE_PAID_SERVICE>(c, paid);
}

void DoMsg_DBMSG_RESPONSE_SELLNPC(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SellNPC>(record);
    // Only a result of exactly 1 goes further; a failed sale pays no share and sends no answer.
    if (!PassesDBResult(r.clSlot.clHead.siResult, eDBResultTest::One)) return;
    // the village's share goes whether or not the seller is still here: the database has paid it
    PayVillageShare(server, r.siVillageUnique, r.siTotalPrice);
    cltCharServer* c = DBCharOfPerson(server, r.clSlot.clHead.clHead.usCharID, r.clSlot.siPersonID);
    if (!c) return;
    c->PutItem(r.clSlot.siItemPos, r.clSlot.clItem);
    // Read before the new balance is set, because the log line shows both.
    const SI64 before = c->GetPersonInfo()->clIP.siMoney;
    c->SetMoneyFromAnswer(r.siMoney);
    const SI32 answer = kSellAnswer;
    SendAnswer<GAMEMSG_RESPONSE_SELLNPC>(*c, answer);
    // The count is tested first, which also keeps the division from dividing by zero. Five items
    // for 50000 are 10000 each and are logged; five for 49999 come to 9999 and are not.
    if (r.siItemNum <= 0 || r.siTotalPrice / r.siItemNum < kLargeSaleEach) return;
    char line[512];
    if (!FormatDataText(line, sizeof line, "Name:%s\tItemUnique:%d\tItemNum:%d\tBefore Money:%I64d\tAfter Money:%I64d",
                        {c->GetName(), SI32{r.siItemUnique}, SI32{r.siItemNum}, before, r.siMoney}))
        return;
    // The finished line is passed as an argument and not as the format, so a percent sign in a
    // character's name does no harm.
    if (cltLog* log = MainManager<cltLog>(server)) log->Write("Config\\SellItemLog.log", "%s", line);
}

// Four item numbers have fixed answers and are tested before the type. Without an item manager the
// type counts as 0.
SI32 PurchaseKind(const cltItemManager* items, SI32 unique) {
    if (unique == 7850 || unique == 13600) return 7;
    if (unique == 7855 || unique == 13601) return 8;
    const SI32 type = items ? items->GetItemType(unique) : 0;
    return type == ITEMTYPE_FOOD ? 9 : type == ITEMTYPE_HEAL ? 10 : 1;
}

void DoMsg_DBMSG_RESPONSE_BUYNPC(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_BuyNPC>(record);
    if (!PassesDBResult(r.clSlot.clHead.siResult, eDBResultTest::One)) return;
    cltCharServer* c = DBCharOfPerson(server, r.clSlot.clHead.clHead.usCharID, r.clSlot.siPersonID);
    if (!c) return;
    c->PutItem(r.clSlot.siItemPos, r.clSlot.clItem);
    c->SetMoneyFromAnswer(r.siMoney);
    // The kind comes from the item in the database's record, not from what the client asked for.
    const SI32 kind = PurchaseKind(MainManager<cltItemManager>(server), r.clSlot.clItem.siUnique);
    SendAnswer<GAMEMSG_RESPONSE_BUYNPC>(*c, kind);
}

void DoMsg_DBMSG_RESPONSE_REPAIRITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_RepairItem>(record);
    // Any result but 0 passes here, unlike sales and purchases. The slot is tested before anything
    // is changed, so a bad slot also stops the repairer's payment.
    if (!PassesDBResult(r.clSlot.clHead.siResult, eDBResultTest::NonZero) || !IsPersonItemSlot(r.clSlot.siItemPos)) return;
    // the owner's side, with the village's share, while the owner is here; an owner who left still
    // leaves the repairer paid, so that the repairer's money here follows the database's
    if (cltCharServer* owner = DBCharOfPerson(server, r.clSlot.clHead.clHead.usCharID, r.clSlot.siPersonID)) {
        owner->PutItem(r.clSlot.siItemPos, r.clSlot.clItem);
        // A free repair still puts the item back, but sends no money message and no share.
        if (r.siPrice != 0) {
            owner->SetMoneyFromAnswer(r.siOwnerMoney);
            // The lowest SI64 has no positive counterpart, so the price is raised to one above it
            // before the sign is turned.
            SendPaid(*owner, r.siOwnerMoney, -std::max(r.siPrice, -std::numeric_limits<SI64>::max()), PAID_SERVICE_REPAIR);
            PayVillageShare(server, r.siVillageUnique, r.siPrice);
        }
    }
    // A balance of 0 stands for no repairer to pay.
    if (r.siRepairerMoney == 0) return;
    // Found by person id alone, as the record's character id belongs to the owner.
    if (cltCharServer* repairer = DBOnlinePerson(server, r.siRepairerPersonID)) {
        repairer->SetMoneyFromAnswer(r.siRepairerMoney);
        SendPaid(*repairer, r.siRepairerMoney, r.siPrice, kRepairerReason);
    }
}

// The struct given to DBRow must be the one its handler reads.
const sServerDBRow kRows[] = {
    DBRow<sDBResponse_SellNPC>(DBMSG_RESPONSE_SELLNPC, "DBMSG_RESPONSE_SELLNPC", &DoMsg_DBMSG_RESPONSE_SELLNPC),
    DBRow<sDBResponse_BuyNPC>(DBMSG_RESPONSE_BUYNPC, "DBMSG_RESPONSE_BUYNPC", &DoMsg_DBMSG_RESPONSE_BUYNPC),
    DBRow<sDBResponse_RepairItem>(DBMSG_RESPONSE_REPAIRITEM, "DBMSG_RESPONSE_REPAIRITEM", &DoMsg_DBMSG_RESPONSE_REPAIRITEM),
};

}  // namespace

ServerDBRows NPCTradeDBRows() { return kRows; }
