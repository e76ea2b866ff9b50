/*
 * Applies the database's answers on village structures to the units held in memory and tells the
 * people concerned. A typical handler checks the result and the village, replaces a balance with
 * the figure the database returned instead of calculating it, and then writes in-out entries,
 * sends letters or refreshes a bank balance. Some answers start further requests: a structure worn
 * down to 0 is taken down or has money spent on it, and a failed purchase has its slot emptied.
 * The row table at the end ties each handler to its message and record type.
 */
#include "server/dbhandlers/StructureDBHandlers.h"

#include <cstring>
#include <memory>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDate.h"
#include "NLib/NLog.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg1100CityHall.h"
#include "common/protocol/DbMsg5300StructureIncome.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/records/DateMoney.h"
#include "common/records/cltKindInfoSet.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltRankManager.h"
#include "common/systems/cltStrManager.h"
#include "server/core/ServerApi.h"
#include "server/core/ServerLog.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/ItemUseDBHandlers.h"
#include "server/dbhandlers/StructureDBShared.h"

// ReadStrInfo copies the record's bytes over a whole cltStrInfo, so a change in the struct's size
// has to stop the build.
static_assert(sizeof(cltStrInfo) == kStrInfoWireSize);
// The city hall's tables as the information answer places them: the event structures at 2112, the
// seasonal characters at 2240, the war table at 2404 and its declaration date at 2804.
static_assert(16 + offsetof(cltStrInfo, uiKindPart) + offsetof(cltCityHallPart, uiHiredNPC) == 2112);
// Each figure is 16 more than the offset inside cltStrInfo: 2240 means byte 2224 of the struct,
// 128 bytes after the table checked before it. A member inserted ahead of these tables shifts all
// of them.
static_assert(16 + offsetof(cltStrInfo, uiKindPart) + offsetof(cltCityHallPart, uiEventStructures) == 2240);
static_assert(16 + offsetof(cltStrInfo, uiKindPart) + offsetof(cltCityHallPart, siWarDeclare) == 2404);
// LoadWarTable copies the date from these bytes into an sVillageWarDate, so its position matters
// as much as its layout.
static_assert(16 + offsetof(cltStrInfo, uiKindPart) + offsetof(cltCityHallPart, uiDeclareDate) == 2804);
static_assert(16 + offsetof(cltStrInfo, uiKindPart) + offsetof(cltCityHallPart, siValue2324) == 2884);

namespace {

// In-out money reasons.
constexpr SI32 kReasonDividend = 1;
constexpr SI32 kReasonTax = 2;
// Used by the successful purchase in the 5315 handler; the reasons 13 to 17 of the other spending
// kinds are written as plain numbers in its switch.
constexpr SI32 kReasonEventStructure = 10;
// The 5311 handler writes reasons 1, 11 and 18 together, one entry for each group that receives
// part of a dividend.
constexpr SI32 kReasonResidentDividend = 11;
constexpr SI32 kReasonChiefDividend = 18;
constexpr SI32 kReasonTransfer = 19;
// The city hall's spending kinds of 5314 and their in-out reasons.
constexpr SI32 kSpendEventStructure = 2;
// Sent by the 5327 handler for a worn structure that is not taken down; the 5315 handler records
// this kind with reason 17.
constexpr SI32 kSpendRepair = 8;

// Shared by the handlers that meet a rank type without a manager. The %d needs an int, hence the
// casts at the calls; the tag passed beside it tells the places apart.
const char* const kUnknownRankText = "fdskf83j:%d";

cltStrInfo ReadStrInfo(const sDBResponse_GetStrInfo& r) {
    cltStrInfo info;
    std::memcpy(static_cast<void*>(&info), r.uiStrInfo, sizeof info);
    return info;
}

void GiveServerResponse(cltServer* server, SI32 charId) { server->SendServerResponse(0, 0, 0, charId); }

// The holder of a rank (rank type, village); 0 when nobody holds it.
SI32 RankHolder(cltServer* server, SI32 rankType, SI32 village) {
    // A missing rank manager and a vacant rank both end as 0, so callers cannot tell them apart.
    cltRankManager* ranks = MainManager<cltRankManager>(server);
    const sRankInfo* rank = ranks ? ranks->GetRank(rankType, village) : nullptr;
    return rank ? rank->clPerson.siPersonID : 0;
}

void SendShareLetter(cltServer* server, SI32 personId, SI32 rankType, SI32 village, SI32 value, SI32 second) {
    // Lets callers pass RankHolder's 0 straight in: a vacant rank gets no letter.
    if (personId <= 0) return;
    sLetterStrShare letter;
    letter.clRank.Set(rankType, village);
    letter.siValue = value;
    letter.siSecond = second;
    server->SendLetterMsg(personId, &letter, sizeof letter);
}

// The bank balance of an online person.
void RefreshBank(cltServer* server, SI32 personId, SI64 balance) {
    // The balance is the final figure from the answer. A person who is offline is skipped, as
    // there is no character to update.
    if (cltCharServer* c = DBOnlinePerson(server, personId)) SetPersonBank(*c, balance);
}

// 5301: a structure's information stored after a change.
void DoMsg_DBMSG_RESPONSE_SETSTRINFO(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetStrInfo>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::NonZero) || !IsVillageIndex(r.siVillage)) return;
    const cltStrInfo info = ReadStrInfo(r);
    // The manager is chosen by the type stored inside the information itself, so that block must
    // be read before the lookup.
    cltStrManager* manager = server->GetStrManager(info.siStrType);
    if (!manager) {
        ServerReport(server, "fdsv8dfjfd", kUnknownRankText, static_cast<int>(info.siStrType));
        return;
    }
    manager->SetUnitStrInfo(r.siVillage, &info);
}

// The village's war declarations of the city hall's table: the declared target and its date, and
// the active target once the declaration is two days old.
void LoadWarTable(cltServer* server, SI32 village, const cltCityHallPart& hall) {
    cltVillageManager* villages = MainManager<cltVillageManager>(server);
    if (!villages) return;
    NDate today;
    today.Set(server->sTime.wYear, static_cast<UI8>(server->sTime.wMonth), static_cast<UI8>(server->sTime.wDay));
    sVillageWarDate date;
    std::memcpy(&date, hall.uiDeclareDate, sizeof date);
    NDate declared;
    declared.Set(static_cast<UI16>(date.siYear), date.uiMonth, date.uiDay);
    for (SI32 k = 0; k < MAX_VILLAGE_NUMBER; ++k) {
        // The table has one entry for each possible target and 1 marks a declared one. A village
        // keeps a single target, so with several marks the last one in the table wins.
        if (hall.siWarDeclare[k] != 1) continue;
        villages->siDeclareWar[village] = k;
        villages->clDeclareDate[village] = date;
        // The day numbers must match exactly: a declaration on day 100 sets the war target when
        // this runs on day 102, but not on day 101 or 103.
        if (declared.GetDayNumber() + 2 == today.GetDayNumber())
            if (cltVillageInfo* info = villages->GetVillage(village)) info->siWarTarget = k;
    }
}

// 5303: a structure's information at start-up; the city hall's also places its event structures
// and seasonal characters and loads the war declarations.
void DoMsg_DBMSG_RESPONSE_GETSTRINFO(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetStrInfo>(record);
    if (!IsVillageIndex(r.siVillage) || !PassesDBResult(r.siResult, eDBResultTest::NonZero)) return;
    const cltStrInfo info = ReadStrInfo(r);
    cltStrManager* manager = server->GetStrManager(info.siStrType);
    if (!manager) {
        ServerReport(server, "fdjfd1", kUnknownRankText, static_cast<int>(info.siStrType));
        return;
    }
    // Every structure type is stored here; the steps after the next check are for the city hall
    // alone.
    manager->SetUnitStrInfo(r.siVillage, &info);
    if (info.siStrType != RANKTYPE_CITYHALL) return;
    const cltCityHallPart& hall = *info.CityHall();
    sCityHallSlot slots[MAX_CITYHALL_SLOT];
    // Go by the calls and not by the member names: uiHiredNPC supplies the event structures, and
    // uiEventStructures supplies the village's kind characters further down.
    std::memcpy(slots, hall.uiHiredNPC, sizeof slots);
    for (SI32 i = 0; i < MAX_CITYHALL_SLOT; ++i)
        if (slots[i].siKind != 0) server->SetEventStructure(r.siVillage, i, slots[i].siKind);
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(server);
    // The same buffer is filled again with the second table, so the loop over the first one must
    // be finished. These kinds are also checked against the kind set, and without that set none is
    // placed.
    std::memcpy(slots, hall.uiEventStructures, sizeof slots);
    for (SI32 i = 0; i < MAX_CITYHALL_SLOT; ++i)
        if (slots[i].siKind > 0 && kinds && kinds->IsValidKind(slots[i].siKind))
            server->SetVillageKindChar(r.siVillage, i, slots[i].siKind);
    LoadWarTable(server, r.siVillage, hall);
    // the year's low byte plus 48 is the year since 2000 (modulo 256), as the date word keeps it
    server->clRealDate.uiYear = static_cast<UI8>((server->sTime.wYear & 0xFF) + 48);
    // Month and day are cut to 4 and 6 bits, enough for 12 and 31. For the year, 2024 & 0xFF is
    // 232, plus 48 is 280, and the cast to UI8 leaves 24.
    server->clRealDate.uiMonth = server->sTime.wMonth & 0xF;
    server->clRealDate.uiDay = server->sTime.wDay & 0x3F;
}

// 5305: a year's tax entered into the structure's tax list.
void DoMsg_DBMSG_RESPONSE_SETTAX(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetTax>(record);
    // A negative year is turned away because the cast to UI16 below would make a large year of it:
    // -1 would be entered as 65535.
    if (!PassesDBResult(r.siResult, eDBResultTest::NonZero) || !IsVillageIndex(r.siVillage) || r.siYear < 0) return;
    if (cltStrManager* manager = server->GetStrManager(r.siRankType))
        manager->SetUnitKeyedA(r.siVillage, static_cast<UI16>(r.siYear), &r.clTax);
    else
        ServerReport(server, "fdjfd2", kUnknownRankText, static_cast<int>(r.siRankType));
    // Sent for an unknown rank type too, so the asking character gets its response even though no
    // tax was entered.
    GiveServerResponse(server, r.usCharID);
}

// 5307: a structure's tax paid. The tax is recorded whether or not the payer is still online.
void DoMsg_DBMSG_RESPONSE_PAYTAX(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PayTax>(record);
    // -1 is let through only so that the payer receives the response at the end; nothing is
    // recorded for it. 0 and the other negative results end here.
    if (r.siResult != -1 && r.siResult <= 0) return;
    // May be null when the payer has left, so each use of it below is checked while the recording
    // goes on.
    cltCharServer* payer = DBCharOfId(server, r.usCharID);
    if (r.siResult > 0 && IsVillageIndex(r.siVillage)) {
        if (payer) payer->SetMoneyFromAnswer(r.siPayerMoney);
        // The letter has two 32-bit fields, so the 64-bit amount is split: the low half goes into
        // the first and the high half into the second. An amount of 5 travels as 5 and 0. Going
        // through UI64 keeps the shift free of sign bits.
        const UI64 second = static_cast<UI64>(r.siSecond);
        SendShareLetter(server, RankHolder(server, r.siRankType, r.siVillage), r.siRankType, r.siVillage,
                        static_cast<SI32>(second & 0xFFFFFFFFu), static_cast<SI32>(second >> 32));
        // The city hall's entry shows the payment less siSecond: 100 paid with a siSecond of 5 is
        // entered as 95.
        if (cltStrUnit* hall = CityHallUnit(server, r.siVillage))
            AddInOutMoney(server, r.siVillage, hall, r.siRankType, kReasonTax, r.clPaid.itMoney - r.siSecond,
                          r.clCityHallMoney.itMoney);
        cltStrManager* manager = server->GetStrManager(r.siRankType);
        if (!manager) {
            ServerReport(server, "fdjfd3", kUnknownRankText, static_cast<int>(r.siRankType));
        } else {
            manager->AddUnitKeyedB(r.siVillage, r.uiYear, &r.clPaid);
            cltCityHallManager* halls = MainManager<cltCityHallManager>(server);
            cltStrInfo* unit = manager->GetStrUnit(r.siVillage);
            cltStrInfo* hall = halls ? halls->GetStrUnit(r.siVillage) : nullptr;
            // The two balances change together or not at all. The structure's goes into its
            // clMoney, the city hall's into its clProfit and not into its clMoney.
            if (unit && hall) {
                unit->clMoney.Set(&r.clStrMoney);
                hall->CityHall()->clProfit.Set(&r.clCityHallMoney);
            }
        }
    }
    if (payer) GiveServerResponse(server, r.usCharID);
}

void PayDividendList(cltServer* server, SI32 village, UI8 list, UI16 count, const sDividendPayee* payees) {
    // The count comes from the record, so it is capped before it is used to walk the payee array.
    const SI32 n = count < kMaxDividendPayees ? count : kMaxDividendPayees;
    for (SI32 i = 0; i < n; ++i) {
        const sDividendPayee& p = payees[i];
        // Entries without a person or a positive amount are passed over, not taken as the end of
        // the list, so later payees are still served.
        if (p.siPersonID <= 0 || p.siAmount <= 0) continue;
        sLetterDividend letter;
        letter.uiList = list;
        letter.siVillage = static_cast<SI16>(village);
        letter.siAmount = p.siAmount;
        server->SendLetterMsg(p.siPersonID, &letter, sizeof letter);
        RefreshBank(server, p.siPersonID, p.siBankMoney);
    }
}

// The stockholders', the residents' and the chief's sums of a dividend; false when one of them is
// no amount of money.
bool DividendSums(const sDBResponse_PayDividend& r, SI64 residents, SI64 (&sums)[3]) {
    // The order is stockholders, residents, chief, and the in-out entries of the 5311 handler rely
    // on it.
    sums[2] = r.siChiefAmount;
    // Overflow is tested before the amounts are judged, and && stops at the first failure, so sums
    // may be only partly filled when this returns false. 1000 shares at 5 each give sums[0] =
    // 5000.
    return !__builtin_mul_overflow(static_cast<SI64>(r.siShares), r.siPerShare, &sums[0]) &&
           !__builtin_mul_overflow(residents, r.siPerResident, &sums[1]) && cltMoney::IsAmount(sums[0]) &&
           cltMoney::IsAmount(sums[1]) && cltMoney::IsAmount(sums[2]);
}

// 5311: a dividend paid to the stockholders, the residents, the chief and a second person.
void DoMsg_DBMSG_RESPONSE_PAYDIVIDEND(cltServer* server, const UI8* record) {
    // The record lives on the heap and r only refers to it, so held has to stay alive until the
    // handler ends.
    const auto held = std::make_unique<sDBResponse_PayDividend>(ReadDBRecord<sDBResponse_PayDividend>(record));
    const sDBResponse_PayDividend& r = *held;
    if (!PassesDBResult(r.siResult, eDBResultTest::One) || !IsVillageIndex(r.siVillage)) return;
    // If the city hall has no unit, the bookkeeping is skipped but the letters and bank balances
    // below are still handled.
    if (cltStrUnit* unit = CityHallUnit(server, r.siVillage)) {
        // Leaves the whole handler, so with this switch on village 1 gets neither entries nor
        // letters.
        if (server->IsCountrySwitch(Switch_TutorialVillage) && r.siVillage == 1) return;
        cltCityHallPart& hall = *CityHallPart(unit);
        SI64 sums[3];
        // Checked before the first change, so sums that are no amounts of money leave the city
        // hall untouched; the letters are dropped as well.
        if (!DividendSums(r, hall.siResidentNum, sums)) return;
        hall.clProfit.Set(&r.clCityHallMoney);
        cltDate date;
        date.MakeFromWord(r.uiPayDate);
        GetDividendList(&hall)->AddFirst(&date, r.siShares, r.siPerShare);
        // The three entries share this final balance, because the answer gives no balance in
        // between. The sums are negated as money going out: 5000 for the stockholders is entered
        // as -5000.
        const SI64 after = r.clCityHallMoney.itMoney;
        AddInOutMoney(server, r.siVillage, unit, RANKTYPE_CITYHALL, kReasonDividend, -sums[0], after);
        AddInOutMoney(server, r.siVillage, unit, RANKTYPE_CITYHALL, kReasonResidentDividend, -sums[1], after);
        AddInOutMoney(server, r.siVillage, unit, RANKTYPE_CITYHALL, kReasonChiefDividend, -sums[2], after);
    }
    const SI32 chief = RankHolder(server, RANKTYPE_CITYHALL, r.siVillage);
    // As with the tax letter, the two values go into the share letter's 32-bit fields, here taken
    // from separate words of the record.
    SendShareLetter(server, chief, RANKTYPE_CITYHALL, r.siVillage, static_cast<SI32>(r.uiChiefLetter[0]),
                    static_cast<SI32>(r.uiChiefLetter[1]));
    RefreshBank(server, chief, r.siChiefBankMoney);
    if (r.siSecondPerson != 0) {
        sLetterDividendSecond letter;
        letter.siVillage = r.siVillage;
        letter.siAmount = r.siLetterAmount;
        letter.siSecond = r.siLetterValue;
        server->SendLetterMsg(r.siSecondPerson, &letter, sizeof letter);
        RefreshBank(server, r.siSecondPerson, r.siSecondBankMoney);
    }
    // Both lists go through the same function, and the letter's uiList of 0 or 1 tells the
    // receiver which one the payment came from.
    PayDividendList(server, r.siVillage, 0, r.uiFirstCount, r.clFirst);
    PayDividendList(server, r.siVillage, 1, r.uiSecondCount, r.clSecond);
}

// 5313: a fee moved from a person's bank account into the structure's money.
void DoMsg_DBMSG_RESPONSE_CHANGESTRMONEY(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ChangeStrMoney>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::Positive) || !IsVillageIndex(r.siVillage)) return;
    // ReturnZeroStub2 serves throughout as the lookup of a unit by village and rank type, and its
    // result can be null.
    cltStrUnit* unit = server->ReturnZeroStub2(r.siVillage, r.siRankType);
    if (!unit) return;
    // The structure's balance is stored even when the payer has gone; the bank balance needs the
    // character.
    unit->clStrInfo.clMoney.Set(&r.clStrMoney);
    if (cltCharServer* c = DBCharOfPerson(server, r.usCharID, r.siPersonID)) SetPersonBank(*c, r.siBankMoney);
}

// 1118 with kind 0: the slot the failed purchase was to fill is emptied again.
void SendClearEventStructure(cltServer* server, SI32 village, SI32 slot) {
    // The header is filled in by hand here, so size and type must be set before the sending.
    sDBRequest_CityHallRemove clear;
    clear.clHeader.uiSize = sizeof clear;
    clear.clHeader.uiType = DBMSG_REQUEST_CITYHALLREMOVE;
    clear.siVillage = village;
    clear.siIndex = static_cast<SI16>(slot);
    clear.siToday = static_cast<SI32>(server->clDate.GetWord());
    server->SendDBMsg(0, &clear, sizeof clear);
}

// 5315: the city hall's money spent, kept in its in-out list by the spending's kind.
void DoMsg_DBMSG_RESPONSE_USESTRMONEY(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_UseStrMoney>(record);
    if (!IsVillageIndex(r.siVillage)) return;
    cltStrUnit* unit = server->ReturnZeroStub2(r.siVillage, r.siRankType);
    const bool done = r.siResult == 1;
    // Comes before the switch, so the new balance is kept even for a spending kind that gets no
    // in-out entry.
    if (done && unit) unit->clStrInfo.clMoney.Set(&r.clMoneyAfter);
    SI32 reason = 0;
    switch (r.siKind) {
        case kSpendEventStructure:
            // A failed purchase leaves nothing to book, only the slot to be emptied, so the
            // handler stops here.
            if (!done) {
                SendClearEventStructure(server, r.siVillage, r.siSlot);
                return;
            }
            // The amount is checked before it is booked and before its sign is turned.
            if (!unit || !cltMoney::IsAmount(r.siAmount)) return;
            AddInOutMoney(server, r.siVillage, unit, r.uiCounterpart, kReasonEventStructure, r.siAmount,
                          r.clMoneyAfter.itMoney);
            {
                // Spending arrives as a negative amount while the counter of spent money grows, so
                // the sign is turned: -500 adds 500.
                cltMoney spent;
                spent.Set(-r.siAmount);
                server->clEventStructureSpentMoney.Increase(&spent);
            }
            return;
        case 3: reason = 13; break;
        case 5: reason = 14; break;
        // Only the city hall's spending of this kind is entered; for other structures the reason
        // stays 0 and the last line writes nothing.
        case 6: reason = r.siRankType == RANKTYPE_CITYHALL ? 15 : 0; break;
        case 7: reason = 16; break;
        case kSpendRepair: reason = 17; break;
        default: return;
    }
    // These kinds pass 0 where the purchase passes its counterpart.
    if (done && unit && reason != 0) AddInOutMoney(server, r.siVillage, unit, 0, reason, r.siAmount, r.clMoneyAfter.itMoney);
}

// 5319: a structure chief's information to the asking character.
void DoMsg_DBMSG_RESPONSE_GETSTRCHIEFINFO(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetStrChiefInfo>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::One)) return;
    cltCharServer* c = DBCharOfPerson(server, r.usCharID, r.siPersonID);
    if (!c) return;
    cltGameMsgResponse_StrChiefInfo answer;
    answer.clRank = r.clRank;
    // The length is that of the answer's text, so the record's text must be at least as long.
    std::memcpy(answer.szText, r.szText, sizeof answer.szText);
    SendAnswer<GAMEMSG_RESPONSE_STRCHIEF>(*c, answer);
}

// The repair values at 532, 536 and 540 of the structure information.
void SetMaintenance(cltStrInfo& info, UI32 first, UI32 second, UI32 third) {
    // The second and third values are 32 bits each and are laid side by side over the first 8
    // bytes of clMoney2, not assigned as a sum of money.
    info.siValue532 = static_cast<SI32>(first);
    const UI32 money[2] = {second, third};
    std::memcpy(static_cast<void*>(&info.clMoney2), money, sizeof money);
}

// 5321: the repair values set, told to the repairer with the item the repair used.
void DoMsg_DBMSG_RESPONSE_SETSTRMAINTENANCE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetStrMaintenance>(record);
    if (!IsVillageIndex(r.siVillage) || !PassesDBResult(r.siResult, eDBResultTest::One)) return;
    cltCharServer* c = DBCharOfId(server, r.usCharID);
    if (!c) return;
    if (cltStrUnit* unit = server->ReturnZeroStub2(r.siVillage, r.siRankType))
        SetMaintenance(unit->clStrInfo, r.uiFirst, r.uiSecond, r.uiThird);
    cltGameMsgResponse_StrMaintenance answer;
    answer.siRankType = r.siRankType;
    answer.siFirst = static_cast<SI32>(r.uiFirst);
    answer.siSecond = static_cast<SI32>(r.uiSecond);
    answer.siThird = static_cast<SI32>(r.uiThird);
    SendAnswer<GAMEMSG_RESPONSE_STRDURABILITY>(*c, answer);
    // The slot is overwritten only when the answer says that an item was involved; otherwise
    // r.clItem is ignored.
    if (r.siItemFlag != 0) c->PutItem(r.siItemSlot, r.clItem);
}

// 5323: the maintenance pair.
void DoMsg_DBMSG_RESPONSE_SETSTRMAINTENANCEPAIR(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetStrMaintenancePair>(record);
    if (!IsVillageIndex(r.siVillage)) return;
    if (cltStrUnit* unit = server->ReturnZeroStub2(r.siVillage, r.siRankType)) {
        // The three members are set together, with siValue530 reset to 0 each time, so nothing is
        // left of an earlier pair.
        unit->clStrInfo.siValue524 = static_cast<SI32>(r.uiValue);
        unit->clStrInfo.siValue528 = r.siShort;
        unit->clStrInfo.siValue530 = 0;
    }
}

// 5325: the durability set.
void DoMsg_DBMSG_RESPONSE_SETSTRDURABILITY(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_StrDurability>(record);
    if (!IsVillageIndex(r.siVillage)) return;
    // Only stores the value. Even a 0 has no consequences here, unlike in the 5327 handler, so the
    // answer to that handler's own request for 0 cannot start the wear-out steps again.
    if (cltStrUnit* unit = server->ReturnZeroStub2(r.siVillage, r.siRankType)) unit->clStrInfo.siDura = r.siDurability;
}

// 5327: the durability lowered; a structure worn to 0 is taken down (a destroyable kind) or set to
// 0 with half the city hall's money spent on it.
void DoMsg_DBMSG_RESPONSE_DECREASESTRDURABILITY(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_StrDurability>(record);
    if (!IsVillageIndex(r.siVillage)) return;
    cltStrUnit* unit = server->ReturnZeroStub2(r.siVillage, r.siRankType);
    if (!unit) return;
    unit->clStrInfo.siDura = r.siDurability;
    // A structure with durability left is finished here; what follows is for 0 and below.
    if (r.siDurability > 0) return;
    const cltStrKindSet* kinds = MainManager<cltStrKindSet>(server);
    const cltStrKindInfo* kind = kinds ? kinds->GetInfo(kinds->FindIndexByRankType(r.siRankType)) : nullptr;
    cltVillageManager* villages = MainManager<cltVillageManager>(server);
    cltVillageInfo* village = villages ? villages->GetVillage(r.siVillage) : nullptr;
    // Without its kind, or once the village's slots no longer hold this rank type, no further
    // request is sent.
    if (!kind || !village || !village->clStrSlots.HasRankType(r.siRankType)) return;
    // A nonzero siBuildable is what makes a kind destroyable. Its slot is found by the kind's own
    // number, not by the rank type, and the removal is left to the database.
    if (kind->siBuildable != 0) {
        const SI32 slot = village->clStrSlots.FindSlot(kind->siUnique);
        if (slot < 0) return;
        sDBRequest_DestroyStructure destroy;
        destroy.siVillage = r.siVillage;
        destroy.siSlot = slot;
        destroy.siStrKind = kind->siUnique;
        destroy.siRankType = r.siRankType;
        destroy.siDays = server->clDate.GetDateVary();
        server->SendDBMsg(0, &destroy, sizeof destroy);
        return;
    }
    const sDBRequest_SetStrDurability zero(r.siVillage, r.siRankType);
    server->SendDBMsg(0, &zero, sizeof zero);
    // Half of the city hall's money is asked for as a negative amount: 1001 gives 500 and sends
    // -500. A balance of 1 halves to 0 and sends nothing. The balance itself changes only when the
    // 5315 answer arrives.
    if (cltStrUnit* hall = CityHallUnit(server, r.siVillage))
        if (const SI64 half = hall->clStrInfo.clMoney.itMoney / 2; half > 0)
            SendUseStrMoney(server, kSpendRepair, r.siVillage, RANKTYPE_CITYHALL, -half);
}

// 5329: city-hall money moved into a structure of the village.
void DoMsg_DBMSG_RESPONSE_MOVECITYHALLMONEY(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_MoveCityHallMoney>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::One) || !IsVillageUnique(r.siVillage)) return;
    // Stands before the changes, as the amount is negated for the in-out entry.
    if (!cltMoney::IsAmount(r.siAmount)) return;
    cltCityHallManager* halls = MainManager<cltCityHallManager>(server);
    if (cltStrUnit* hall = halls ? halls->GetUnit(r.siVillage) : nullptr) {
        hall->clStrInfo.clMoney.Set(&r.clCityHallMoney);
        AddInOutMoney(server, r.siVillage, hall, RANKTYPE_CITYHALL, kReasonTransfer, -r.siAmount, r.clCityHallMoney.itMoney);
        // The receiving structure's money goes through SetUnitMoney2, and only when the city
        // hall's unit was found, so that one side is not updated alone. The response below is sent
        // in either case.
        if (cltStrManager* manager = server->GetStrManager(r.siRankType)) manager->SetUnitMoney2(r.siVillage, &r.clTargetMoney);
    }
    GiveServerResponse(server, r.siCharID);
}

// 5331: the first repair value cleared.
void DoMsg_DBMSG_RESPONSE_CLEARSTRMAINTENANCE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ClearStrMaintenance>(record);
    if (!IsVillageIndex(r.siVillage)) return;
    // Only the first repair value is reset; the two kept in clMoney2 stay as they are.
    if (cltStrUnit* unit = server->ReturnZeroStub2(r.siVillage, r.siRankType)) unit->clStrInfo.siValue532 = 0;
}

// Takes no action. Its row is made with DBRowNoBody because there is no record type to name.
void DoMsg_DBMSG_RESPONSE_5309(cltServer*, const UI8*) {}

// Builds the handler's name from the message name, so the two must match exactly. The record type
// is not derived from it and must be the one the handler reads.
#define STR_ROW(Record, name) DBRow<Record>(name, #name, &DoMsg_##name)
// The handlers are local to this namespace, so a row here is their only way to be called. Two
// pairs of messages share a record type: 5301 with 5303, and 5325 with 5327.
const sServerDBRow kRows[] = {
    STR_ROW(sDBResponse_GetStrInfo, DBMSG_RESPONSE_SETSTRINFO),
    STR_ROW(sDBResponse_GetStrInfo, DBMSG_RESPONSE_GETSTRINFO),
    STR_ROW(sDBResponse_SetTax, DBMSG_RESPONSE_SETTAX),
    STR_ROW(sDBResponse_PayTax, DBMSG_RESPONSE_PAYTAX),
    DBRowNoBody(DBMSG_RESPONSE_5309, "DBMSG_RESPONSE_5309", &DoMsg_DBMSG_RESPONSE_5309),
    STR_ROW(sDBResponse_PayDividend, DBMSG_RESPONSE_PAYDIVIDEND),
    STR_ROW(sDBResponse_ChangeStrMoney, DBMSG_RESPONSE_CHANGESTRMONEY),
    STR_ROW(sDBResponse_UseStrMoney, DBMSG_RESPONSE_USESTRMONEY),
    STR_ROW(sDBResponse_GetStrChiefInfo, DBMSG_RESPONSE_GETSTRCHIEFINFO),
    STR_ROW(sDBResponse_SetStrMaintenance, DBMSG_RESPONSE_SETSTRMAINTENANCE),
    STR_ROW(sDBResponse_SetStrMaintenancePair, DBMSG_RESPONSE_SETSTRMAINTENANCEPAIR),
    STR_ROW(sDBResponse_StrDurability, DBMSG_RESPONSE_SETSTRDURABILITY),
    STR_ROW(sDBResponse_StrDurability, DBMSG_RESPONSE_DECREASESTRDURABILITY),
    STR_ROW(sDBResponse_MoveCityHallMoney, DBMSG_RESPONSE_MOVECITYHALLMONEY),
    STR_ROW(sDBResponse_ClearStrMaintenance, DBMSG_RESPONSE_CLEARSTRMAINTENANCE),
};
#undef STR_ROW

}  // namespace

ServerDBRows StructureDBRows() { return kRows; }
