/*
 * Handles the four requests for working the land: starting to farm or mine, and paying the village
 * rent that allows it. Farming and mining share one path, and a sWorkKind record passed along
 * supplies what differs. A start handler gathers village, product and permission and hands them to
 * StartWork, which either begins the work or quotes the rent. The pay handlers work the rent out
 * again, compare it with the client's figure and let PayRent ask the database for the payment. The
 * place is judged from the character's position, and most refusals end in Stand, which makes the
 * character stand up.
 */
#include "server/requests/FarmingRequests.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

#include "NLib/Managers.h"
#include "NLib/ServiceArea.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/characters/cltRentList.h"
#include "common/items/QuestQueries.h"
#include "common/items/SkillTotals.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg1500Gathering.h"
#include "common/protocol/Msg1800Gathering.h"
#include "common/protocol/Msg1800GatheringRequests.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltRentalManagers.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"

namespace {

constexpr SI64 kBaseRent = 10000;
// Minutes, the same unit as NowMinute, so a rent paid now runs for ten hours.
constexpr SI32 kRentMinutes = 600;
constexpr SI32 kMinLevel = 20;
constexpr SI32 kLastWorkVillage = 88;
constexpr SI32 kSkillFloorInQuest = 10;
constexpr SI32 kShownSkillBonus = 10;
constexpr SI32 kRentMoneyKind = 1;

// What tells farming from mining.
struct sWorkKind {
    // Also serves as the farm or mine test in the shared functions: RANKTYPE_LAND means farming
    // and anything else is treated as mining.
    SI32 siRankType;
    SI32 siSkill;
    SI32 siQuest;  // the clear condition that lets a person work without the skill
    SI32 siBaseTime, siMinTime;
    SI32 siLastListedVillage;  // villages above it need no structure
};
constexpr sWorkKind kFarm = {RANKTYPE_LAND, SKILL_FARM, 157, 40000, 20000, kLastWorkVillage};
// The last listed village is 87, so village 88 counts as a mining village without a structure,
// while farming needs one in all 88.
constexpr sWorkKind kMine = {RANKTYPE_MINE, SKILL_MINE, 143, 60000, 40000, kLastWorkVillage - 1};

const cltItemManager* Items(cltServer* s) { return MainManager<cltItemManager>(s); }

// The work time of one unit: shorter as prices rise, never below the kind's floor.
SI32 WorkTime(cltServer* s, const sWorkKind& kind) {
    // Integer division moves the time in steps of 2000. A reference price of 300000 gives (3 + 1)
    // / 2 = 2, so farming takes 36000 and mining 56000. From 1900000 on, k is at least 10 and both
    // kinds sit at their floor. Without an item manager the base time holds.
    const cltItemManager* items = Items(s);
    const SI64 average = items ? items->clStatistic.siReferencePrice : 0;
    const SI64 k = (average / 100000 + 1) / 2;
    return static_cast<SI32>(std::max<SI64>(kind.siBaseTime - 2000 * k, kind.siMinTime));
}

constexpr SI64 kFixedAreaRent = 250000;

// The structure's fee (the rent of its offered contract) when above 0, else 10,000, by the price
// index; a fixed rent in the one service area that has it, unless the village's city hall waives it.
SI64 RentPrice(cltServer* s, SI32 village, SI32 rankType) {
    SI64 base = kBaseRent;
    if (const cltStrInfo* info = s->GetStrInfo(village, rankType)) {
        SI64 fee;
        // The fee is the first eight bytes of a raw byte array, so it is copied out rather than
        // read through a cast pointer.
        std::memcpy(&fee, info->uiKindPart.uiBytes, sizeof fee);
        if (fee > 0) base = fee;
    }
    cltCityHallManager* halls = MainManager<cltCityHallManager>(s);
    const cltCityHallUnit* hall = halls && village >= 1 && village <= 99 ? halls->GetCityHallUnit(village) : nullptr;
    // The fixed rent returns before the price index is applied. It needs a city hall record, so a
    // village without one falls through to the indexed price.
    if (s->IsWhereServiceArea(ConstServiceArea_Taiwan) && hall && !hall->bFeeFree) return kFixedAreaRent;
    const cltItemManager* items = Items(s);
    // The rate is a percentage: a base of 10000 at a rate of 120 costs 12000. Without an item
    // manager the price is 0, which the pay handlers refuse because they demand at least 1.
    return (items ? items->GetNPCPriceRate() : 0) * base / 100;
}

SI32 NowMinute(cltServer* s) { return static_cast<SI32>(cltCommonLogic::SystemTimeToMinutes(s->sTime)); }

SI32 VillageHere(cltServer* s, const cltCharServer& c) {
    const cltVillageManager* villages = MainManager<cltVillageManager>(s);
    // Returns 0 without a village manager, and the village checks below reject that as outside
    // 1..88.
    return villages ? villages->FindNearVillage(c.GetX(), c.GetY()) : 0;
}

// The village 1..88 has the kind's structure (villages past the listed ones need none).
bool IsWorkVillage(cltServer* s, const sWorkKind& kind, SI32 village) {
    if (village < 1 || village > kLastWorkVillage) return false;
    if (village > kind.siLastListedVillage) return true;
    const cltVillageManager* villages = MainManager<cltVillageManager>(s);
    return villages && villages->IsStructureBuilt(village, kind.siRankType);
}

bool CanWorkHere(cltCharServer& c, const sWorkKind& kind) {
    return kind.siRankType == RANKTYPE_LAND ? c.CanFarmAt(c.GetX(), c.GetY(), nullptr) : c.CanMineAt(c.GetX(), c.GetY(), nullptr);
}

// Looks the unique up in the farming item list; a list that was not filled in matches nothing.
bool IsFarmProduct(SI32 unique) {
    SI32 count = 0;
    std::unique_ptr<SI32[]> list;
    cltItemManager::GetFarmingItemList(&count, list);
    return list && std::find(list.get(), list.get() + count, unique) != list.get() + count;
}

void Stand(SI32 senderId) { OrderStand(senderId, 0); }

// Starts the work under a running rent or tenancy, else tells the rent price.
void StartWork(cltServer* s, const sWorkKind& kind, cltCharServer& c, SI32 senderId, SI32 village, SI32 product,
               bool allowed) {
    // Refusals reach this point as allowed == false instead of returning in the handler, so the
    // client gets the stand order and is not left waiting in the work pose.
    if (c.GetLevel() < kMinLevel || !allowed) {
        Stand(senderId);
        return;
    }
    cltRentList& rents = *c.pclEventData;
    const SI32 now = NowMinute(s);
    const bool paid = rents.IsPaid(village, now);
    // The cast gives null when the structure's manager is of another type, and the person then
    // simply counts as no tenant.
    auto* rentals = dynamic_cast<cltRentalManager*>(s->GetStrManager(kind.siRankType));
    const bool tenant = rentals && rentals->IsRenter(village, c.GetPersonID());
    UI8 body[16] = {};
    if (paid || tenant) {
        if (kind.siRankType == RANKTYPE_LAND) {
            // The chosen product is remembered on the character and the count starts again from
            // zero with each start.
            c.siFarmItem = static_cast<SI16>(product);
            c.siFarmCount = 0;
        } else {
            c.siMineItem = static_cast<SI16>(product);
            c.siMineCount = 0;
        }
        // Minutes of paid rent left. A tenant gets 0 even if a paid rent is also running, because
        // the tenancy does not depend on it.
        const SI32 left = paid && !tenant ? rents.GetPaidUntil(village) - now : 0;
        rents.SetCurrent(village, static_cast<SI32>(s->CurrentClock));
        cltPersonInfo& person = *c.GetPersonInfo();
        SI32 skill = GetTotalSkillLevel(&person.clCharSkill, kind.siSkill, 0, 0, &person.clCharItem, c.GetCharManager(), senderId);
        // The quest lifts a low skill to 10 and never lowers a higher one. With skill 3 the client
        // is sent 13, or 20 while the quest is going, since the bonus is added afterwards.
        if (skill < kSkillFloorInQuest && MainService<cltQuestQueries>().IsQuestGoing(senderId, kind.siQuest, nullptr))
            skill = kSkillFloorInQuest;
        const SI16 head[3] = {static_cast<SI16>(product), static_cast<SI16>(skill + kShownSkillBonus),
                              static_cast<SI16>(kind.siRankType)};
        const SI32 tail[2] = {WorkTime(s, kind), left};
        // Both answers share one layout: three 16-bit values in bytes 0 to 5, two zero bytes, then
        // eight bytes from offset 8. Here those are the work time and the minutes left, in the
        // lease answer the 64-bit price.
        std::memcpy(body, head, sizeof head);
        std::memcpy(body + 8, tail, sizeof tail);
        cltMsg answer = SentMsg<GAMEMSG_RESPONSE_AGRICULTURE_START>(body);
        c.SendNetMsg(answer);
        return;
    }
    // Neither rent nor tenancy: quote the price. The product goes out as 0 for mining, where the
    // server finds it from the position itself.
    const SI16 head[3] = {static_cast<SI16>(village), static_cast<SI16>(kind.siRankType == RANKTYPE_LAND ? product : 0),
                          static_cast<SI16>(kind.siRankType)};
    const SI64 price = RentPrice(s, village, kind.siRankType);
    std::memcpy(body, head, sizeof head);
    std::memcpy(body + 8, &price, sizeof price);
    cltMsg answer = SentMsg<GAMEMSG_RESPONSE_AGRICULTURE_LEASEINFO>(body);
    c.SendNetMsg(answer);
}

// StartWork dereferences pclEventData without a check, so both start handlers must get their
// character here.
cltCharServer* Worker(cltServer* s, SI32 senderId) {
    cltCharServer* c = PassRequestTests(s, senderId, {});
    return c && c->pclEventData ? c : nullptr;
}

void PayRent(cltServer* s, const sWorkKind& kind, cltCharServer& c, SI32 senderId, SI32 village, SI64 price, SI32 product) {
    // The money is only compared here, not taken; the price travels in the request.
    if (c.GetPersonInfo()->clIP.siMoney < price) {
        Stand(senderId);
        return;
    }
    sDBRequest_AgriculturePayMoneyForRentLand request;
    request.uiPersonID = static_cast<UI32>(c.GetPersonID());
    request.uiCharID = static_cast<UI32>(senderId);
    request.siVillage = static_cast<SI16>(village);
    request.siRankType = static_cast<SI16>(kind.siRankType);
    request.siPrice = price;
    request.siItemUnique = static_cast<SI16>(product);
    request.uiRentEnd = static_cast<UI32>(NowMinute(s) + kRentMinutes);
    // The rent is counted in the money statistics only once the request has gone out.
    if (SendDBRequest(s, 0, &request)) s->AddMoneyCount(kRentMoneyKind, price);
}

void DoMsg_GAMEMSG_REQUEST_FARMING_START(cltServer* s, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Worker(s, senderId);
    const SI32 product = MsgValue<SI16>(msg, kPacketHeaderSize);
    // A missing product is dropped without an answer, unlike the refusals that go through
    // StartWork.
    if (!c || product <= 0) return;
    const SI32 village = VillageHere(s, *c);
    // One nonzero entry in the block array is enough to forbid farming.
    const bool blocked = std::any_of(std::begin(c->uiFarmBlock), std::end(c->uiFarmBlock), [](UI8 b) { return b != 0; });
    const bool allowed = !blocked && IsFarmProduct(product) && CanWorkHere(*c, kFarm) && IsWorkVillage(s, kFarm, village);
    StartWork(s, kFarm, *c, senderId, village, product, allowed);
}

void DoMsg_GAMEMSG_REQUEST_MINING_START(cltServer* s, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Worker(s, senderId);
    if (!c) return;
    const SI32 village = VillageHere(s, *c);
    const SI32 product = s->GetNearMineProduct(c->GetX(), c->GetY());
    // The client names the village it believes it is in, and this must match the one found from
    // the position. Mining also needs map index 0 and a mine product nearby.
    const bool allowed = c->GetMapIndex() == 0 && village == MsgValue<SI16>(msg, kPacketHeaderSize) && product >= 1 &&
                         CanWorkHere(*c, kMine) && IsWorkVillage(s, kMine, village);
    StartWork(s, kMine, *c, senderId, village, product, allowed);
}

void DoMsg_GAMEMSG_REQUEST_FARMING_PAYRENT(cltServer* s, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(s, senderId, {});
    const sLandRentRequest body = MsgValue<sLandRentRequest>(msg, kPacketHeaderSize);
    if (!c || body.siFee < 1) return;
    const SI32 village = VillageHere(s, *c);
    // The client has to send back exactly the price that RentPrice gives now. If the price index
    // moved after the quote, the payment is refused and a new start request brings the new price.
    if (!CanWorkHere(*c, kFarm) || !IsWorkVillage(s, kFarm, village) ||
        body.siFee != RentPrice(s, village, kFarm.siRankType)) {
        Stand(senderId);
        return;
    }
    PayRent(s, kFarm, *c, senderId, village, body.siFee, body.siValue);
}

void DoMsg_GAMEMSG_REQUEST_MINING_PAYRENT(cltServer* s, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(s, senderId, {});
    const SI64 price = MsgValue<SI64>(msg, kPacketHeaderSize);
    if (!c || price < 1) return;
    const SI32 village = VillageHere(s, *c);
    const SI32 product = s->GetNearMineProduct(c->GetX(), c->GetY());
    const cltStrInfo* mine = s->GetStrInfo(village, kMine.siRankType);
    // The order matters: VillageHere gives 0 without a village manager, so the range test stops
    // the chain before that manager is dereferenced. Unlike the start check, this asks for a built
    // mine in village 88 too, and for a city hall record.
    if (!CanWorkHere(*c, kMine) || village < 1 || village > kLastWorkVillage ||
        !MainManager<cltVillageManager>(s)->IsStructureBuilt(village, kMine.siRankType) || product < 1 || !mine ||
        !s->GetStrInfo(village, RANKTYPE_CITYHALL) || price != RentPrice(s, village, kMine.siRankType)) {
        Stand(senderId);
        return;
    }
    PayRent(s, kMine, *c, senderId, village, price, product);
}

// Builds the row's name and handler from the message constant, so a handler must be called DoMsg_
// followed by exactly that constant.
#define ROW(type, body) {type, "DoMsg_" #type, &DoMsg_##type, body}
const sServerRequestRow kRows[] = {
    ROW(GAMEMSG_REQUEST_FARMING_START, sizeof(sFarmingStartRequest)),
    ROW(GAMEMSG_REQUEST_FARMING_PAYRENT, 10),
    ROW(GAMEMSG_REQUEST_MINING_START, 2),
    ROW(GAMEMSG_REQUEST_MINING_PAYRENT, sizeof(SI64)),
};
#undef ROW

}  // namespace

ServerRequestRows FarmingRequestRows() { return kRows; }
