/*
 * Applies the database's village answers to the village manager's records and to the city hall
 * units, which hold partly the same values and are updated side by side. Either may be missing,
 * and most handlers then update the one that is there. Some answers start further work: a letter,
 * a message to everyone, a money entry or a new database request whose answer comes back through
 * the table at the end. The pot village is state shared by two handlers: one stores it, a later
 * one pays it and clears it.
 */
#include "server/dbhandlers/VillageDBHandlers.h"

#include <cstdint>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDate.h"
#include "NLib/NPacket.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg0400Guardians.h"
#include "common/protocol/DbMsg1100Money.h"
#include "common/protocol/DbMsg1300StockOffering.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/protocol/SentBodies.h"
#include "common/records/DateMoney.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltVillageSystem.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/StructureDBShared.h"

namespace {

// The reasons 5, 6 and 21 go to AddInOutMoney with a money entry, while the two kSpend numbers go
// to SendUseStrMoney. The two sets are separate, so 5 and 6 mean different things in each.
constexpr SI32 kReasonGuardian1 = 5;
constexpr SI32 kReasonGuardian2 = 6;
constexpr SI32 kReasonDonation = 21;
constexpr SI32 kSpendMark = 5;
constexpr SI32 kSpendPayment = 6;
// The mark's price is fixed here and is not read from the record.
constexpr SI64 kMarkPrice = 1000000;
constexpr SI32 kProfitPot = 7;
// Map indexes 0 to 399 are tried when the map of a village is searched.
constexpr SI32 kMapSlots = 400;
constexpr SI32 kStockPrice = 5000;
// The guardians' setting types: the kind, then values 2 (life), 3 (mana) and 4 (level).
constexpr SI16 kGuardKind = 1, kGuardLife = 2, kGuardMana = 3, kGuardLevel = 4;
constexpr SI16 kFirstGuardianLevel = 100;

cltVillageManager* Villages(cltServer* server) { return MainManager<cltVillageManager>(server); }
// Null without a village manager or when GetVillage gives none, so callers test this one pointer.
cltVillageInfo* VillageOf(cltServer* server, SI32 village) {
    cltVillageManager* villages = Villages(server);
    return villages ? villages->GetVillage(village) : nullptr;
}
cltCityHallUnit* HallOf(cltServer* server, SI32 village) {
    cltCityHallManager* halls = MainManager<cltCityHallManager>(server);
    return halls ? halls->GetCityHallUnit(village) : nullptr;
}
// An answer with three zeros and no details. Several handlers send it for refusals as well as for
// success.
void Respond(cltServer* server, SI32 charId) { server->SendServerResponse(0, 0, 0, charId); }
// The body is sent as its raw bytes, so Body has to be a plain struct with the message's exact
// layout. Without a character manager nobody is told.
template <class Body>
void SendToAll(cltServer* server, UI16 type, const Body& body) {
    cltMsg msg(type, sizeof body, &body);
    if (cltCharManager* cm = MainManager<cltCharManager>(server)) cm->SendMsgToAllChars(msg);
}

// The same with the type known when compiled: the pair is kept for the shared table.
template <UI16 Type, class Body>
void SendToAll(cltServer* server, const Body& body) {
    (void)sSentBodySite<Type, sizeof(Body)>::kKept;
    // The third argument picks the overload above, which does the sending.
    SendToAll(server, Type, body);
}

// 401: the kinds of the village's structure sites; then the village map's objects again.
void DoMsg_DBMSG_RESPONSE_GETSTRUCTUREINFO(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetStructureInfo>(record);
    const SI32 village = r.clHead.siVillage;
    if (!PassesDBResult(r.clHead.siResult, eDBResultTest::NonZero) || !IsVillageIndex(village)) return;
    cltVillageInfo* info = VillageOf(server, village);
    if (!info) return;
    // A kind of 0 marks an empty site and is skipped. Kinds are added to the slots, and the slots
    // are not emptied first.
    for (SI32 site = 0; site < MAX_VILLAGE_STR_SITE; ++site)
        if (r.uiKind[site] != 0) info->clStrSlots.Add(r.uiKind[site], site);
    cltMapManager* maps = MainManager<cltMapManager>(server);
    if (!maps) return;
    // The village's map is the first whose village unique equals the index. The reload comes after
    // the sites are filled in, so it works on the new structures, and the search stops there.
    for (SI32 m = 0; m < kMapSlots; ++m)
        if (maps->GetMap(m) && maps->GetVillageUnique(m) == village) {
            maps->ReloadMapObjects(m);
            break;
        }
}

// 403: the village's values; the city hall mirrors values 1, 2 and 4.
void DoMsg_DBMSG_RESPONSE_GETVILLAGEINFO(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetVillageInfo>(record);
    if (!IsVillageIndex(r.siVillage)) return;
    if (cltVillageInfo* info = VillageOf(server, r.siVillage)) {
        // With values 10, 20, 30, 40 and 50 the village gets all five and 30 again as its mark
        // number, while the hall below gets 10, 20 and 40.
        for (SI32 i = 0; i < 5; ++i) info->siVillageValue[i] = static_cast<SI32>(r.uiValue[i]);
        info->uiVillageValue6 = r.uiValue6;
        info->siMarkNumber = static_cast<SI32>(r.uiValue[2]);
    }
    if (cltCityHallPart* hall = CityHallPart(CityHallUnit(server, r.siVillage))) {
        hall->siTopValue = static_cast<SI32>(r.uiValue[0]);
        hall->siStateValue = static_cast<SI32>(r.uiValue[1]);
        hall->siParentVillage = static_cast<SI32>(r.uiValue[3]);
    }
}

// The year is narrowed to 16 bits with a sign. Both callers have turned away years above INT16_MAX
// before this.
sVillageWarDate WarDate(const sDBResponse_DeclareWar& r) { return {static_cast<SI16>(r.uiYear), r.uiMonth, r.uiDay}; }

// 407: a war declared: 1 in the declarer's table, 2 in the target's, told to everyone.
void DoMsg_DBMSG_RESPONSE_DECLAREWAR(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_DeclareWar>(record);
    const SI32 village = r.clHead.siVillage;
    // Both villages serve as subscripts in each other's tables, so both are tested before use. A
    // record that fails here gets no response either.
    if (!IsVillageIndex(village) || !IsVillageIndex(r.siTarget) || r.uiYear > INT16_MAX) return;
    if (r.clHead.siResult == 1) {
        const sVillageWarDate date = WarDate(r);
        cltVillageManager* villages = Villages(server);
        if (cltCityHallUnit* hall = HallOf(server, village)) {
            // When village 3 declares on 5, hall 3 gets 1 at place 5, hall 5 gets 2 at place 3,
            // and the village manager notes 5 as the target of 3. The value thus tells which side
            // declared.
            hall->Record().siWarDeclare[r.siTarget] = 1;
            std::memcpy(hall->Record().uiDeclareDate, &date, sizeof date);
            if (villages) villages->clDeclareDate[village] = date;
        }
        if (cltCityHallUnit* target = HallOf(server, r.siTarget)) target->Record().siWarDeclare[village] = 2;
        if (villages) villages->siDeclareWar[village] = r.siTarget;
        cltGameMsgResponse_DeclareWar told{village, r.siTarget, 0};
        std::memcpy(&told.uiDate, &date, sizeof date);
        SendToAll<GAMEMSG_RESPONSE_DECLAREWAR>(server, told);
    }
    // Sent whatever the result was, if the character is still there; the war itself does not
    // depend on the character.
    if (DBCharOfId(server, r.clHead.usCharID)) Respond(server, r.clHead.usCharID);
}

// 409: a declaration cancelled: both tables and both of the village's targets cleared.
void DoMsg_DBMSG_RESPONSE_CANCELDECLAREWAR(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_DeclareWar>(record);
    const SI32 village = r.clHead.siVillage;
    if (!IsVillageIndex(village) || !IsVillageIndex(r.siTarget) || r.uiYear > INT16_MAX) return;
    if (r.clHead.siResult == 1) {
        if (cltCityHallUnit* hall = HallOf(server, village)) {
            hall->Record().siWarDeclare[r.siTarget] = 0;
            // The date is not emptied: it takes the one that the cancelling record brings.
            const sVillageWarDate date = WarDate(r);
            std::memcpy(hall->Record().uiDeclareDate, &date, sizeof date);
        }
        if (cltCityHallUnit* target = HallOf(server, r.siTarget)) target->Record().siWarDeclare[village] = 0;
        // 0 stands for no target here and in the village's siWarTarget. The two are reached by
        // separate lookups, so one can be cleared without the other being there.
        if (cltVillageManager* villages = Villages(server)) villages->siDeclareWar[village] = 0;
        if (cltVillageInfo* info = VillageOf(server, village)) info->siWarTarget = 0;
        SendToAll(server, GAMEMSG_RESPONSE_CANCELDECLAREWAR, cltGameMsgResponse_VillagePair{village, r.siTarget});
    }
    if (DBCharOfId(server, r.clHead.usCharID)) Respond(server, r.clHead.usCharID);
}

// One guardian setting into the city hall's record, passed to the live guardian where the villages
// keep them.
void SetGuardianValue(cltServer* server, SI32 village, cltCityHallPart& hall, bool second, SI16 type, SI32 value) {
    // Null when the manager is missing or is not a cltVillageSystem. The hall's record is then
    // still changed and just the live guardian is left out.
    auto* system = dynamic_cast<cltVillageSystem*>(Villages(server));
    // The kind can be set for the first guardian alone; for the second, type 1 falls through to
    // the default below and changes nothing.
    if (!second && type == kGuardKind) {
        // Just the low 16 bits are kept, so 65537 would become 1. A new kind starts over with life
        // and mana 0 and level 100, written before the live guardian is touched.
        hall.siGodKind = static_cast<SI16>(value & 0xFFFF);
        hall.siGodLife = hall.siGodMana = 0;
        hall.siGodLevel = kFirstGuardianLevel;
        if (system) system->KillGod(village, hall.siGodKind);
        return;
    }
    // The references choose the guardian once, so the switch serves both sets of fields.
    SI32& life = second ? hall.siCastleLife : hall.siGodLife;
    SI32& mana = second ? hall.siCastleMana : hall.siGodMana;
    SI16& level = second ? hall.siCastleLevel : hall.siGodLevel;
    switch (type) {
        case kGuardLife:
            life = value;
            if (system) second ? system->SetCastleLife(village, value) : system->SetGodLife(village, value);
            break;
        case kGuardMana:
            mana = value;
            if (system) second ? system->SetCastleMana(village, value) : system->SetGodMana(village, value);
            break;
        case kGuardLevel:
            // The cast loses nothing, as SetGuardian has refused levels outside the 16-bit range.
            level = static_cast<SI16>(value);
            if (system) second ? system->SetCastleLevel(village, value) : system->SetGodLevel(village, value);
            break;
        default: break;
    }
}

// 413 and 417: a guardian's setting paid from the city hall's money.
void SetGuardian(cltServer* server, const UI8* record, bool second) {
    const auto r = ReadDBRecord<sDBResponse_SetGuardian>(record);
    const SI32 village = r.clHead.siVillage;
    if (!IsVillageIndex(village)) return;
    // May be null: the setting and the payment are applied without the character, who is needed
    // just for the messages.
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    // Result 2 is a refusal that the player hears about; other results than 1 end below without a
    // word.
    if (r.clHead.siResult == 2) {
        if (c) Respond(server, r.clHead.usCharID);
        return;
    }
    // value 4 (the level) is kept in 16 bits
    if (r.clHead.siResult != 1 || (r.siType == kGuardLevel && (r.siValue < INT16_MIN || r.siValue > INT16_MAX))) return;
    // The unit holds the hall's money and the part holds the guardian's fields, so both pointers
    // are needed.
    cltStrUnit* unit = CityHallUnit(server, village);
    cltCityHallPart* hall = CityHallPart(unit);
    if (!hall) return;
    SetGuardianValue(server, village, *hall, second, r.siType, r.siValue);
    // The amount arrives as two 32-bit halves; the second is passed as a signed number, so it
    // carries the sign.
    const SI64 amount = JoinHalves(r.uiAmount[0], static_cast<SI32>(r.uiAmount[1]));
    // The balance is the record's own figure, set before the entry below reports it together with
    // the change.
    unit->clStrInfo.clMoney.Set(&r.clCityHallMoney);
    (second ? hall->siCastleDate : hall->siGodDate) = static_cast<SI32>(r.uiUpkeep);
    // The entry takes the payment as a loss and the total below takes it as a sum spent: an amount
    // of 500 is passed here as -500 and raises clGuardianSpentMoney by 500.
    AddInOutMoney(server, village, unit, RANKTYPE_CITYHALL, second ? kReasonGuardian2 : kReasonGuardian1, -amount,
                  r.clCityHallMoney.itMoney);
    cltMoney spent;
    spent.Set(amount);
    server->clGuardianSpentMoney.Increase(&spent);
    if (c) {
        const cltGameMsgResponse_SetGuardian told{village, r.siType, r.siValue, 0, amount};
        second ? SendAnswer<GAMEMSG_RESPONSE_VILLAGECASTLE>(*c, told) : SendAnswer<GAMEMSG_RESPONSE_VILLAGEGOD>(*c, told);
    }
}
// False chooses the siGod fields, reason 5 and the god message; true chooses the siCastle fields,
// reason 6 and the castle message.
void DoMsg_DBMSG_RESPONSE_SETGUARDIAN1(cltServer* server, const UI8* record) { SetGuardian(server, record, false); }
void DoMsg_DBMSG_RESPONSE_SETGUARDIAN2(cltServer* server, const UI8* record) { SetGuardian(server, record, true); }

// 419: a village's stock payment: a letter to each holder, and the second village's residents'
// stock offering when it has residents.
void DoMsg_DBMSG_RESPONSE_VILLAGESTOCKPAY(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_VillageStockPay>(record);
    const SI32 village = r.clHead.siVillage;
    if (r.clHead.siResult != 1 || !IsVillageIndex(village) || !IsVillageIndex(r.siSecondVillage)) return;
    if (cltCityHallPart* hall = CityHallPart(CityHallUnit(server, village))) hall->siTotalStock = r.siStockValue;
    // The count is held to the size of the record's arrays, so a larger number cannot lead the
    // loop past their end.
    const SI32 count = r.uiCount < kStockPayPersons ? r.uiCount : kStockPayPersons;
    for (SI32 i = 0; i < count; ++i) {
        // An entry without a person is skipped; the entries after it are still served.
        if (r.siPersonID[i] <= 0) continue;
        sLetterStockPay letter;
        letter.siVillage = village;
        letter.siSecondVillage = r.siSecondVillage;
        letter.siLetterValue = r.siLetterValue;
        letter.siValue = r.siValue[i];
        server->SendLetterMsg(r.siPersonID[i], &letter, sizeof letter);
    }
    // With no entries or nothing to offer the work ends here, after the stock total and the
    // letters.
    if (count == 0 || r.siAmount <= 0) return;
    const cltCityHallPart* second = CityHallPart(CityHallUnit(server, r.siSecondVillage));
    // Also keeps the division below from having 0 residents as its divisor.
    if (!second || second->siResidentNum <= 0) return;
    sDBRequest_StockOffering offering;
    offering.clHeader.uiSize = sizeof offering;
    offering.clHeader.uiType = DBMSG_REQUEST_STOCKOFFERING;
    offering.siVillage = village;
    offering.siTotal = r.siAmount;
    // The batch is an even share rounded down but at least 1: 100 for 30 residents gives 3, and 5
    // for 30 gives 0 and so becomes 1.
    offering.siBatch = r.siAmount / second->siResidentNum > 0 ? r.siAmount / second->siResidentNum : 1;
    offering.siPrice = kStockPrice;
    offering.uiResidentsOnly = 1;
    // Two villages are in the request: siVillage is the one whose stock is offered, and this one
    // is where the buyers must live.
    offering.siResidentsVillage = r.siSecondVillage;
    server->SendDBMsg(0, &offering, sizeof offering);
}

// 421: the city hall's value.
void DoMsg_DBMSG_RESPONSE_SETCITYHALLVALUE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_VillageValue>(record);
    if (r.clHead.siResult != 1 || !IsVillageIndex(r.clHead.siVillage)) return;
    if (cltCityHallPart* hall = CityHallPart(CityHallUnit(server, r.clHead.siVillage))) hall->siValue2304 = r.siValue;
}

// 423: the village's mark, told to everyone and paid from the city hall's money.
void DoMsg_DBMSG_RESPONSE_SETVILLAGEMARK(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_VillageValue>(record);
    const SI32 village = r.clHead.siVillage;
    if (!IsVillageIndex(village) || !DBCharOfId(server, r.clHead.usCharID)) return;
    // Index 0 is tested apart, because the index test alone does not stand for a village that can
    // have a mark.
    if (r.clHead.siResult == 1 && village != 0) {
        if (cltVillageInfo* info = VillageOf(server, village)) {
            // The mark is kept twice, as value 3 of the village and as its mark number. Both are
            // written, as the answer 403 does.
            info->siVillageValue[2] = r.siValue;
            info->siMarkNumber = r.siValue;
        }
        SendToAll(server, GAMEMSG_RESPONSE_VILLAGEEVENT, cltGameMsgResponse_VillagePair{village, r.siValue});
        Respond(server, r.clHead.usCharID);
        // The price is passed on as a negative amount for the city hall; the hall's balance in
        // memory is not changed here.
        SendUseStrMoney(server, kSpendMark, village, RANKTYPE_CITYHALL, -kMarkPrice);
    } else if (r.clHead.siResult == 2 || r.clHead.siResult == 3) {
        Respond(server, r.clHead.usCharID);
    }
}

// 425: a payment from the city hall, charged to the village (kind 1) or to the village of the
// payer's map (kind 6).
void DoMsg_DBMSG_RESPONSE_CITYHALLPAYMENT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_CityHallPayment>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    cltMapManager* maps = MainManager<cltMapManager>(server);
    // A missing character, map manager or map all end as map type 0, which the test below refuses.
    const cltMapCommon* map = c && maps ? maps->GetMap(c->GetMapIndex()) : nullptr;
    const SI32 mapType = map ? map->GetMapTypeUnique() : 0;
    if (mapType < 1 || (r.uiKind != 1 && r.uiKind != 6)) return;
    // Sent before the result is tested, so the payer also hears of a refusal.
    Respond(server, r.clHead.usCharID);
    if (r.clHead.siResult != 1 || !cltMoney::IsAmount(r.siAmount)) return;
    // For a payer standing on a map of type 4 and a record naming village 2, kind 1 charges
    // village 2 and kind 6 charges village 4.
    const SI32 village = r.uiKind == 1 ? r.clHead.siVillage : mapType;
    SendUseStrMoney(server, kSpendPayment, village, RANKTYPE_CITYHALL, -r.siAmount);
}

// 427: the village the next pot payout goes to.
void DoMsg_DBMSG_RESPONSE_SETVILLAGEPOT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_VillageValue>(record);
    if (r.clHead.siResult != 1) return;
    // Stored without a test of the village; the payout handler below tests it before it pays.
    if (cltVillageManager* villages = Villages(server)) villages->siAnswerVillage = r.clHead.siVillage;
}

// 429: the pot paid to its village; the pot village is cleared in any case.
void DoMsg_DBMSG_RESPONSE_PAYVILLAGEPOT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PayVillagePot>(record);
    cltVillageManager* villages = Villages(server);
    // A result other than 1 or a flag of 0 returns here, and the stored pot village stays as it
    // was.
    if (r.siResult != 1 || r.uiFlag == 0 || !villages) return;
    const SI32 pot = villages->siAnswerVillage;
    const SI64 amount = JoinHalves(r.uiAmount[0], static_cast<SI32>(r.uiAmount[1]));
    // Two requests make up one payout and must stay together: for an amount of 5000, the village
    // gets a profit of 5000 and the pot is changed by -5000.
    if (IsVillageUnique(pot) && villages->GetVillage(pot) && amount != 0) {
        sMsgCharValue profit;
        profit.Init(kProfitPot, 0, pot, amount);
        server->SendDBMsg(0, &profit, sizeof profit);
        const sDBRequest_ChangeVillagePot change(-amount, 0);
        server->SendDBMsg(0, &change, sizeof change);
    }
    // Cleared whether or not a payment went out, so a further payout needs a new answer 427 to
    // name its village.
    villages->siAnswerVillage = 0;
}

// 435: every village's information asked again.
void DoMsg_DBMSG_RESPONSE_RELOADVILLAGEINFO(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_Result>(record);
    if (r.siResult != 1) return;
    // Starts at 1, so index 0 is not asked for.
    for (SI32 v = 1; v < MAX_VILLAGE_NUMBER; ++v)
        if (VillageOf(server, v)) {
            const sDBRequest_Value ask(DBMSG_REQUEST_GETVILLAGEINFO, v);
            // The first argument runs through 0 to 4 with the village: villages 1, 6 and 11 use 1,
            // and 7 uses 2. The answers come back as 403.
            server->SendDBMsg(v % 5, &ask, sizeof ask);
        }
}

// 437, 439 and 445: logged actions; nothing to apply.
void DoMsg_DBMSG_RESPONSE_LOGGED(cltServer*, const UI8*) {}

// 447: a donation to the city hall: the donor's money, the city hall's profit, the answer and the
// donor list asked.
void DoMsg_DBMSG_RESPONSE_VILLAGEDONATE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_VillageDonate>(record);
    cltCharServer* donor = DBCharOfId(server, r.siCharID);
    if (!donor || r.siResult != 1 || !IsVillageIndex(r.siVillage)) return;
    cltStrUnit* unit = CityHallUnit(server, r.siVillage);
    cltCityHallPart* hall = CityHallPart(unit);
    if (!hall) return;
    // Donor's money and hall's profit are both set to the record's balances; the donated amount
    // itself goes into the entry and the message.
    donor->SetMoneyFromAnswer(r.siDonorMoney);
    hall->clProfit.Set(r.siProfitMoney);
    AddInOutMoney(server, r.siVillage, unit, RANKTYPE_CITYHALL, kReasonDonation, r.siAmount, r.siProfitMoney);
    // The second member is the upper half of the amount, and the whole amount follows: 5000000000
    // gives 1 there. The unsigned cast makes the shift bring in zeros.
    const cltGameMsgResponse_VillageDonate told{r.siVillage, static_cast<SI32>(static_cast<UI64>(r.siAmount) >> 32), r.siAmount};
    SendAnswer<GAMEMSG_RESPONSE_MAPVALUENOTICE>(*donor, told);
    const sDBRequest_VillageThree ask(DBMSG_REQUEST_GETDONATELIST, 0, r.siCharID, r.siVillage, 1);
    server->SendDBMsg(0, &ask, sizeof ask);
}

// 449: the donor list to the asking character.
void DoMsg_DBMSG_RESPONSE_VILLAGEDONORLIST(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_VillageDonorList>(record);
    cltCharServer* c = DBCharOfId(server, r.siCharID);
    if (!c || r.siResult != 1) return;
    sMsgDonationList list{};
    // The entries are copied as raw bytes, so a change in the size of either array stops the build
    // here.
    static_assert(sizeof list.clEntry == sizeof r.uiEntries);
    std::memcpy(static_cast<void*>(list.clEntry), r.uiEntries, sizeof r.uiEntries);
    list.siPages = r.siTotal;
    SendAnswer<GAMEMSG_RESPONSE_DONATIONLIST>(*c, list);
}

// 451: the village's items changed: the result to the person, then the item information asked.
void DoMsg_DBMSG_RESPONSE_VILLAGEITEMCHANGE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_VillageItemChange>(record);
    // In this record the head's siVillage field carries the person id, not a village; it is
    // checked against the character and sent on as such.
    const SI32 personId = r.clHead.siVillage;
    cltCharServer* c = DBCharOfPerson(server, r.clHead.usCharID, personId);
    if (!c) return;
    SendAnswer<GAMEMSG_RESPONSE_EVENTSTRUCTURE_MAKE>(*c, r.clHead.siResult);
    // Asked after a failed change too, so the client gets the current state in either case.
    const sDBRequest_VillageThree ask(DBMSG_REQUEST_GETEVENTSTRUCTUREINFO, r.clHead.usCharID, personId, r.siValue, r.siShort);
    server->SendDBMsg(0, &ask, sizeof ask);
}

// 453: the village's item information to the person.
void DoMsg_DBMSG_RESPONSE_GETVILLAGEITEMINFO(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetVillageItemInfo>(record);
    cltCharServer* c = DBCharOfPerson(server, r.usCharID, r.siPersonID);
    if (!c) return;
    cltGameMsgResponse_VillageItemInfo info{};
    info.siValue = r.siValue;
    info.siShort = r.siShort;
    // The length is that of the message's text, so the record's text must be at least as long.
    std::memcpy(info.szText, r.szText, sizeof info.szText);
    SendAnswer<GAMEMSG_RESPONSE_EVENTSTRUCTURE_STATUS>(*c, info);
}

// 457: village values 7 and 8.
void DoMsg_DBMSG_RESPONSE_SETVILLAGEVALUES(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetVillageValues>(record);
    if (!IsVillageIndex(r.siVillage)) return;
    // The record brings one value, and both fields take it.
    if (cltVillageInfo* info = VillageOf(server, r.siVillage))
        info->siVillageValue78[0] = info->siVillageValue78[1] = static_cast<SI32>(r.uiValue);
}

// Builds number, text and handler from one name, so a handler must be called DoMsg_ plus the
// message's name. The three logged types share one handler and are therefore written out with
// DBRow.
#define VILLAGE_ROW(Record, name) DBRow<Record>(name, #name, &DoMsg_##name)
const sServerDBRow kRows[] = {
    VILLAGE_ROW(sDBResponse_GetStructureInfo, DBMSG_RESPONSE_GETSTRUCTUREINFO),
    VILLAGE_ROW(sDBResponse_GetVillageInfo, DBMSG_RESPONSE_GETVILLAGEINFO),
    VILLAGE_ROW(sDBResponse_DeclareWar, DBMSG_RESPONSE_DECLAREWAR),
    VILLAGE_ROW(sDBResponse_DeclareWar, DBMSG_RESPONSE_CANCELDECLAREWAR),
    VILLAGE_ROW(sDBResponse_SetGuardian, DBMSG_RESPONSE_SETGUARDIAN1),
    VILLAGE_ROW(sDBResponse_SetGuardian, DBMSG_RESPONSE_SETGUARDIAN2),
    VILLAGE_ROW(sDBResponse_VillageStockPay, DBMSG_RESPONSE_VILLAGESTOCKPAY),
    VILLAGE_ROW(sDBResponse_VillageValue, DBMSG_RESPONSE_SETCITYHALLVALUE),
    VILLAGE_ROW(sDBResponse_VillageValue, DBMSG_RESPONSE_SETVILLAGEMARK),
    VILLAGE_ROW(sDBResponse_CityHallPayment, DBMSG_RESPONSE_CITYHALLPAYMENT),
    VILLAGE_ROW(sDBResponse_VillageValue, DBMSG_RESPONSE_SETVILLAGEPOT),
    VILLAGE_ROW(sDBResponse_PayVillagePot, DBMSG_RESPONSE_PAYVILLAGEPOT),
    VILLAGE_ROW(sDBResponse_Result, DBMSG_RESPONSE_RELOADVILLAGEINFO),
    DBRow<sDBResponse_LoggedAction>(DBMSG_RESPONSE_LOGGED437, "DBMSG_RESPONSE_LOGGED437", &DoMsg_DBMSG_RESPONSE_LOGGED),
    DBRow<sDBResponse_LoggedAction>(DBMSG_RESPONSE_LOGGED439, "DBMSG_RESPONSE_LOGGED439", &DoMsg_DBMSG_RESPONSE_LOGGED),
    DBRow<sDBResponse_LoggedAction>(DBMSG_RESPONSE_LOGGED445, "DBMSG_RESPONSE_LOGGED445", &DoMsg_DBMSG_RESPONSE_LOGGED),
    VILLAGE_ROW(sDBResponse_VillageDonate, DBMSG_RESPONSE_VILLAGEDONATE),
    VILLAGE_ROW(sDBResponse_VillageDonorList, DBMSG_RESPONSE_VILLAGEDONORLIST),
    VILLAGE_ROW(sDBResponse_VillageItemChange, DBMSG_RESPONSE_VILLAGEITEMCHANGE),
    VILLAGE_ROW(sDBResponse_GetVillageItemInfo, DBMSG_RESPONSE_GETVILLAGEITEMINFO),
    VILLAGE_ROW(sDBResponse_SetVillageValues, DBMSG_RESPONSE_SETVILLAGEVALUES),
};
#undef VILLAGE_ROW

}  // namespace

ServerDBRows VillageDBRows() { return kRows; }
