/*
 * Applies the database's answers about merchant trade to the running server. A handler copies its
 * record into a typed struct, tests the result and the slot where there is one, and writes the
 * record's values over those in memory. In sales by persons, what belongs to the server (purse,
 * statistics, tax) is booked before the character is looked up, so it counts even when the seller
 * has left; the character's part and the client's message follow. The table at the end ties
 * message types to record types and handlers.
 */
#include "server/dbhandlers/TradeMerchantDBHandlers.h"

#include <limits>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg5400TradeMerchant.h"
#include "common/protocol/Msg5300TradeMerchantBodies.h"
#include "common/records/HorseRecord.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltMinisterMgr.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"

namespace {

constexpr const char* kLogFile = "Config/TradeMerchant.log";

// The macro's numbers are argument positions: the format is argument 2 and the values start at 3.
// A parameter added in front of them shifts both.
void Log(cltServer* server, const char* format, ...) NLIB_PRINTF(2, 3);
void Log(cltServer* server, const char* format, ...) {
    cltLog* log = MainManager<cltLog>(server);
    // Without a log manager the line is dropped and the caller carries on as usual.
    if (!log) return;
    va_list args;
    va_start(args, format);
    log->WriteV(kLogFile, format, args);
    va_end(args);
}

// The seller or buyer of a merchant answer: a character id of 1 or more, valid, still the person.
cltCharServer* Person(cltServer* server, SI32 charId, SI32 personId) {
    // An id below 1 gives null without a lookup, so the handlers have one null test for a bad id
    // and for a person who is gone.
    return charId >= 1 ? DBCharOfPerson(server, charId, personId) : nullptr;
}

// Given to types 5401 and 5403, which have a row in the table but change nothing.
void DoMsg_Nothing(cltServer*, const UI8*) {}

// A total of the statistics grows by an amount from a record, held at the ends of its range.
void AddTo(SI64& total, SI64 amount) {
    // The builtin returns true when the sum does not fit in 64 bits. That needs both operands to
    // have the same sign, so the sign of the amount tells which end was passed: a total 5 below
    // the maximum plus 10 stays at the maximum.
    SI64 sum = 0;
    total = __builtin_add_overflow(total, amount, &sum) ? (amount > 0 ? std::numeric_limits<SI64>::max()
                                                                      : std::numeric_limits<SI64>::min())
                                                        : sum;
}

void DoMsg_DBMSG_RESPONSE_BUYCASHITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_BuyCashItem>(record);
    // The slot comes from the record and is used to place the item, so it is tested before
    // anything is touched.
    if (!IsPersonItemSlot(r.siItemPos) || !PassesDBResult(r.clHead.siResult, eDBResultTest::One)) return;
    cltCharServer* c = Person(server, r.siCharID, r.siPersonID);
    if (!c) return;
    // Stored silently because the answer below brings the client the same slot and item.
    c->PutItem(r.siItemPos, r.clItem, eRecordNotice::Silent);
    const sBuyCashItemBody body{r.siItemPos, {}, r.clItem};
    SendAnswer<GAMEMSG_RESPONSE_BUYCASHITEM>(*c, body);
}

void DoMsg_DBMSG_RESPONSE_TRADEMERCHANTSET(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_TradeMerchantSet>(record);
    if (!PassesDBResult(r.clHead.siResult, eDBResultTest::One)) return;
    // The kind is the key here: the record changes a merchant that already exists, and an unknown
    // kind is logged and creates nothing.
    cltTradeMerchantNPC* merchant = server->clTradeMerchantNPCMgr.FindByKind(r.siMerchantKind);
    if (!merchant) {
        Log(server, "DoMsg_DBMSG_RESPONSE_TRADEMERCHANTSET pTradeMerchatnNPC == NULL, pclMsg->siTradeMerchantKind = %d",
            r.siMerchantKind);
        return;
    }
    // The tax rate is not in the record. It is read from the minister manager's izo as it stands
    // when the answer arrives and copied into the merchant; with no manager or no izo the default
    // rate is used.
    const cltMinisterMgr* ministers = MainManager<cltMinisterMgr>(server);
    const cltIzo* izo = ministers ? ministers->GetIzo() : nullptr;
    merchant->uiSet = 1;
    merchant->siKind = r.siMerchantKind;
    merchant->siItemUnique = r.siItemUnique;
    merchant->siPrice = r.siPrice;
    merchant->siPurse = r.siPurse;
    merchant->siTaxRate = izo ? izo->GetMerchantTaxRate() : cltIzo::kDefaultMerchantTax;
}

void DoMsg_DBMSG_RESPONSE_TRADEMERCHANTBUYITEMFROMPERSON(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_TradeMerchantBuyItemFromPerson>(record);
    if (!IsPersonItemSlot(r.siItemPos)) return;
    // Result 2 ends without a log line; other results than 1 are logged below.
    if (r.clHead.siResult == 2) return;
    if (r.clHead.siResult != 1) {
        Log(server, "DoMsg_DBMSG_RESPONSE_TRADEMERCHANTBUYITEMFROMPERSON siResult = %d", r.clHead.siResult);
        return;
    }
    cltTradeMerchantNPC* merchant = server->clTradeMerchantNPCMgr.FindByKind(r.siMerchantKind);
    if (!merchant) {
        Log(server,
            "DoMsg_DBMSG_RESPONSE_TRADEMERCHANTBUYITEMFROMPERSON pTradeMerchatnNPC == NULL, pclMsg->siTradeMerchantKind = %d",
            r.siMerchantKind);
        return;
    }
    // The purse is replaced by the record's value, not reduced by the price, so the server's
    // figure follows the database's.
    merchant->siPurse = r.siPurse;
    cltServerStatistics& statistics = server->clServerStatistics;
    // The sale is booked from here on without regard to the seller being online. With a price of
    // 1000 and a tax of 50, the count grows by 1, the price total by 1000 and the tax total by 50;
    // the same 50 then goes to the ruler and to clMerchantTaxMoney.
    ++statistics.siMerchantItemCount;
    AddTo(statistics.siMerchantItemPrice, r.siPrice);
    AddTo(statistics.siMerchantItemTax, r.siTax);
    const cltMinisterMgr* ministers = MainManager<cltMinisterMgr>(server);
    // The ruler is null when there is no minister manager or it returns none; his share is then
    // skipped while the other totals still grow.
    if (cltVardun* ruler = ministers ? ministers->GetVardun() : nullptr) ruler->AddTax(r.siTax);
    cltMoney tax;
    tax.Set(r.siTax);
    server->clMerchantTaxMoney.Increase(&tax);
    cltCharServer* c = Person(server, r.siCharID, r.siPersonID);
    // Returning here skips just the seller's own slot, money and message; the merchant and the
    // totals have already been updated.
    if (!c) return;
    c->PutItem(r.siItemPos, r.clItem, eRecordNotice::Silent);
    // The amount applied is siMoney from the record, the balance to show, and not siPrice, which
    // goes to the statistics and the message.
    c->SetMoneyFromAnswer(r.siMoney, eRecordNotice::Silent);
    sMsgTradeMerchantSold sold{};
    sold.siSlot = r.siItemPos;
    sold.clItem = r.clItem;
    sold.siPrice = r.siPrice;
    sold.siMoney = r.siMoney;
    SendAnswer<GAMEMSG_RESPONSE_TRADEMERCHANTSELL>(*c, sold);
}

void DoMsg_DBMSG_RESPONSE_TRADEMERCHANTBUYHORSEFROMPERSON(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_TradeMerchantBuyHorseFromPerson>(record);
    if (r.clHead.siResult != 1) {
        Log(server, "DoMsg_DBMSG_RESPONSE_TRADEMERCHANTBUYHORSEFROMPERSON siResult = %d", r.clHead.siResult);
        return;
    }
    // Count and price are booked first, so they hold for a seller who has left; the horse itself
    // is handled further down.
    ++server->clServerStatistics.siMerchantHorseCount;
    AddTo(server->clServerStatistics.siMerchantHorsePrice, r.siPrice);
    cltCharServer* c = Person(server, r.siCharID, r.siPersonID);
    if (!c) return;
    cltPersonHorseInfo& horses = c->GetPersonInfo()->clHorseInfo;
    cltHorse* horse = horses.GetCurrentHorse();
    // A current entry with type 0 or less holds no horse and is not counted. The test has to come
    // before Init, which clears the entry it reads.
    if (horse && horse->siHorseType > 0) ++server->siHorsesSoldSincePrice;
    c->SetMoneyFromAnswer(r.siMoney, eRecordNotice::Silent);
    // The rider is taken off while the horse's entry is still filled; clearing it comes after. The
    // pointer fetched above is kept across this call.
    c->UnrideHorse();
    // the horse sold is the current one: its own entry is the one cleared
    if (horse) horse->Init();
    c->SendMsg7218(horses.siCurrentHorseIndex);
    const sHorseSoldBody sold{r.siPrice, r.siMoney};
    SendAnswer<GAMEMSG_RESPONSE_TRADEMERCHANTHORSESELL>(*c, sold);
    c->SetUpdateSwitch(eUpdateKind::Horses, 1, 0);
}

void DoMsg_DBMSG_RESPONSE_TRADEMERCHANTBUYITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_TradeMerchantBuyItem>(record);
    if (!IsPersonItemSlot(r.siItemPos)) return;
    if (r.clHead.siResult != 1) {
        Log(server, "DoMsg_DBMSG_RESPONSE_TRADEMERCHANTBUYITEM siResult = %d", r.clHead.siResult);
        return;
    }
    cltCharServer* c = Person(server, r.siCharID, r.siPersonID);
    // The potter's kind is looked up by name. A result of 0 or less means no usable kind, and an
    // answer for another merchant kind is dropped without a log line.
    const SI32 potter = server->GetUniqueFromHash("KIND_MERCHANTPOTTER");
    if (!c || potter <= 0 || r.siMerchantKind != potter) return;
    sMsgPotterSold sold{};
    // the slot still holds what was sold: its unique names it in the client's message
    sold.siSoldUnique = c->GetPersonInfo()->clCharItem.clItem[r.siItemPos].siUnique;
    c->SetMoneyFromAnswer(r.siMoney, eRecordNotice::Silent);
    c->PutItem(r.siItemPos, r.clItem, eRecordNotice::Silent);
    sold.siKind = potter;
    sold.siSlot = r.siItemPos;
    // The message carries both sides of the sale: siSoldUnique is what the slot held before,
    // clItem what it holds after PutItem.
    sold.clItem = r.clItem;
    sold.siPrice = r.siPrice;
    sold.siMoney = r.siMoney;
    SendAnswer<GAMEMSG_RESPONSE_TRADEMERCHANTPOTTERSELL>(*c, sold);
}

void DoMsg_DBMSG_RESPONSE_GETFOREIGNMERCHANTNOWMONEY(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ForeignMerchantNowMoney>(record);
    // A failed answer sets the money to 0 instead of keeping the earlier figure.
    server->clForeignMerchantNowMoney = r.clHead.siResult == 1 ? r.siMoney : 0;
}

void DoMsg_DBMSG_RESPONSE_GETFOREIGNMERCHANTBUYLIMIT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ForeignMerchantValues>(record);
    // Both limits follow the one result: values 7 and 9 with result 1 give 7 and 9, and with
    // another result both become 0.
    const bool ok = r.clHead.siResult == 1;
    server->clForeignMerchantBuyLimit = ok ? r.siValue1 : 0;
    server->clForeignMerchantBuyLimit2 = ok ? r.siValue2 : 0;
}

// The struct named in a row has to be the one its handler reads with ReadDBRecord; change them
// together.
const sServerDBRow kRows[] = {
    DBRowNoBody(DBMSG_RESPONSE_TRADEMERCHANT5401, "DBMSG_RESPONSE_TRADEMERCHANT5401", &DoMsg_Nothing),
    DBRowNoBody(DBMSG_RESPONSE_TRADEMERCHANT5403, "DBMSG_RESPONSE_TRADEMERCHANT5403", &DoMsg_Nothing),
    DBRow<sDBResponse_BuyCashItem>(DBMSG_RESPONSE_BUYCASHITEM, "DBMSG_RESPONSE_BUYCASHITEM", &DoMsg_DBMSG_RESPONSE_BUYCASHITEM),
    DBRow<sDBResponse_TradeMerchantSet>(DBMSG_RESPONSE_TRADEMERCHANTSET, "DBMSG_RESPONSE_TRADEMERCHANTSET",
                                        &DoMsg_DBMSG_RESPONSE_TRADEMERCHANTSET),
    DBRow<sDBResponse_TradeMerchantBuyItemFromPerson>(DBMSG_RESPONSE_TRADEMERCHANTBUYITEMFROMPERSON,
                                                      "DBMSG_RESPONSE_TRADEMERCHANTBUYITEMFROMPERSON",
                                                      &DoMsg_DBMSG_RESPONSE_TRADEMERCHANTBUYITEMFROMPERSON),
    DBRow<sDBResponse_TradeMerchantBuyHorseFromPerson>(DBMSG_RESPONSE_TRADEMERCHANTBUYHORSEFROMPERSON,
                                                       "DBMSG_RESPONSE_TRADEMERCHANTBUYHORSEFROMPERSON",
                                                       &DoMsg_DBMSG_RESPONSE_TRADEMERCHANTBUYHORSEFROMPERSON),
    DBRow<sDBResponse_TradeMerchantBuyItem>(DBMSG_RESPONSE_TRADEMERCHANTBUYITEM, "DBMSG_RESPONSE_TRADEMERCHANTBUYITEM",
                                            &DoMsg_DBMSG_RESPONSE_TRADEMERCHANTBUYITEM),
    DBRow<sDBResponse_ForeignMerchantNowMoney>(DBMSG_RESPONSE_GETFOREIGNMERCHANTNOWMONEY,
                                               "DBMSG_RESPONSE_GETFOREIGNMERCHANTNOWMONEY",
                                               &DoMsg_DBMSG_RESPONSE_GETFOREIGNMERCHANTNOWMONEY),
    DBRow<sDBResponse_ForeignMerchantValues>(DBMSG_RESPONSE_GETFOREIGNMERCHANTBUYLIMIT,
                                             "DBMSG_RESPONSE_GETFOREIGNMERCHANTBUYLIMIT",
                                             &DoMsg_DBMSG_RESPONSE_GETFOREIGNMERCHANTBUYLIMIT),
};

}  // namespace

ServerDBRows TradeMerchantDBRows() { return kRows; }
