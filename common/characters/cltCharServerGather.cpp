// Farming, mining and fishing on the server: the tries of the work orders, their produce to the
// database, and the stops.
#include <algorithm>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltRentList.h"
#include "common/items/QuestQueries.h"
#include "common/items/SkillTotals.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg1500Gathering.h"
#include "common/protocol/Msg1800Gathering.h"
#include "common/protocol/Msg7200Making.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "common/services/ServerCore.h"
#include "common/services/ServerEventQueries.h"
#include "platform/Random.h"
#include "platform/SystemTime.h"

// ---- the rent list ----

SI32 cltRentList::IndexOf(SI32 village) const {
    // Village 0 marks a free entry, so searching for it would return a free entry as if it were a
    // rent.
    if (village <= 0) return -1;
    for (SI32 i = 0; i < kEntries; ++i)
        if (siVillage[i] == village) return i;
    return -1;
}

// Renews the village's entry if it has one, else takes the first free one, so a village is not
// entered twice. With every entry taken by other villages the call changes nothing.
void cltRentList::Set(SI32 village, SI32 minute) {
    SI32 i = IndexOf(village);
    for (SI32 k = 0; k < kEntries && i < 0; ++k)
        if (siVillage[k] == 0) i = k;
    if (i < 0) return;
    siVillage[i] = village;
    siPaidUntil[i] = minute;
}

void cltRentList::Remove(SI32 village) {
    const SI32 i = IndexOf(village);
    // Zeroing the village is what frees the entry for Set; the other entries do not move, so a
    // caller may remove while it loops over them.
    if (i >= 0) siVillage[i] = siPaidUntil[i] = 0;
}

SI32 cltRentList::GetPaidUntil(SI32 village) const {
    const SI32 i = IndexOf(village);
    // 0 means that there is no rent; IsPaid and GatherStep test for it before they compare
    // minutes.
    return i >= 0 ? siPaidUntil[i] : 0;
}

bool cltRentList::IsPaid(SI32 village, SI32 nowMinute) const {
    const SI32 until = GetPaidUntil(village);
    // The end minute itself is no longer paid: with an end of 1000, minute 999 is paid and minute
    // 1000 is not. EndExpiredRents uses the same border.
    return until != 0 && nowMinute < until;
}

namespace {

// GatherStep divides the time since the rent's start clock by this to choose the yield.
constexpr UI32 kHourMs = 3600000;
constexpr UI32 kFishIntervalMs = 100000;
constexpr SI32 kWornTool = 9;
constexpr SI32 kRefusedNotice = 0;
constexpr SI32 kFishQuest = 161;
constexpr SI32 kFishSkill = SKILL_FISH;
constexpr SI16 kLuckyFishItem = 8074;
constexpr SI16 kDoubleFishItem = 5040;
constexpr SI16 kRodItem = 13326;
// The level handed to the candidate search in place of the worker's when rod 17160 is wielded.
constexpr SI32 kRodBigLevel = 10000;
// The size of the candidate array, also passed to the search as its limit.
constexpr SI32 kFishCandidates = 30;
// The kinds of the stop message: 0 for fishing here, 1 for farming and 2 for mining in GatherStop.
constexpr UI8 kStopFishing = 0;

// What farming and mining differ in.
struct sWork {
    UI8 uiOrder;
    SI32 siSkill;
    // While this quest is going, a skill level below 10 counts as 10, so the quest can be done
    // without the skill.
    SI32 siNoSkillQuest;
    SI32 siKindWork;
    // Milliseconds between two tries: the starting value and the floor it cannot fall below.
    SI64 siBaseInterval, siLeastInterval;
    SI16 siPlace;
    UI16 uiFailMsg;
    SI32 siWork;
    // The two timed records that advance with each produce of a person.
    SI32 siQuest[2];
    SI32 siServerEventCondition;
    // Hunger is spent when the count of produces exceeds this: with 3 at the fourth, with 1 at the
    // second.
    SI32 siHungerAfter;
    SI32 siOrgan;
    // The items of event windows 0 and 1, in that order.
    SI16 siEventItem[2];
};
// The values follow the field order of sWork, so a field added in the middle shifts both tables.
constexpr sWork kFarming{ORDER_FARM, SKILL_FARM, 157, WORKTYPE_FARMING, 40000, 20000, kWorkFarming,
                         GAMEMSG_RESPONSE_MAKE_NOTICE, 1, {76, 157}, 10, 3, 4, {13014, 13019}};
constexpr sWork kMining{ORDER_MINE, SKILL_MINE, 143, WORKTYPE_MINING, 60000, 40000, kWorkMining,
                        GAMEMSG_RESPONSE_MAKE_RESULT, 2, {78, 143}, 11, 1, 3, {13013, 13019}};

cltItemManager* Items() { return pclClient ? MainManager<cltItemManager>() : nullptr; }
// 0 without a client object; a work clock that still stands at 0 then stays there and no try is
// made.
UI32 Now() { return pclClient ? pclClient->CurrentClock : 0; }

SI32 NowMinute() {
    platform::SYSTEMTIME now = {};
    platform::GetLocalTime(&now);
    // Minutes of the local time, the scale in which the rents' siPaidUntil is compared.
    return static_cast<SI32>(cltCommonLogic::SystemTimeToMinutes(now));
}

// The value a kind gives one kind of work; 0 for other work.
SI32 KindWorkValue(SI32 kind, SI32 work) {
    const cltKindInfoSet* kinds = pclClient ? MainManager<cltKindInfoSet>() : nullptr;
    const cltKindInfo* info = kinds ? kinds->GetKindInfo(kind) : nullptr;
    return info && info->siWorkType == work ? info->siWorkValue : 0;
}

bool HasOrganDisease(const cltHealthInfo& h) {
    return h.uiOrg1Disease || h.uiOrg2Disease || h.uiOrg3Disease || h.uiOrg4Disease;
}

void Refuse(cltCharServer& c) { MainService<cltServerCore>().SendServerResponse(kRefusedNotice, 0, 0, c.GetId()); }

// The fish's rods against the wielded one: every rod type the fish lists must be met by the wielded
// rod (one of the listed uniques that passes the use check), no more and no less. Matches go into
// list when one is given.
bool WieldsRodFor(cltCharServer& c, SI32 fish, sFishingToolEntry* list) {
    // Each rod type becomes a bit, and the bits listed by the fish are compared with those met by
    // the wielded rod. Two listed rods of type 3 both give 8, so wielding either one is enough. A
    // fish that lists no rod gives 0 on both sides and passes.
    const cltItemManager* items = MainManager<cltItemManager>();
    SI32 rods[kFishingStartTools] = {};
    const cltPersonInfo* person = c.GetPersonInfo();
    // Missing data returns false without a notice; the notice is sent for a rod that does not fit.
    if (!items || !person || !MainService<cltServerCore>().GetFishRods(fish, rods)) return false;
    const SI32 weaponPos = c.siEquipSlot[0];
    const bool wields = weaponPos >= 0 && weaponPos < MAX_ITEM_PER_PERSON;
    // With no valid weapon slot a blank item stands in, and no listed rod is matched.
    const cltItem wielded = wields ? person->clCharItem.clItem[weaponPos] : cltItem{};
    auto typeMask = [&](SI32 unique) -> UI64 {
        const SI32 type = items->HasItemInfo(unique) ? items->GetItemType(unique) : -1;
        // Shifting a 64-bit value by 64 or more is undefined, so a type outside 0..63 gives no bit
        // and counts on neither side.
        return type >= 0 && type < 64 ? UI64{1} << type : 0;
    };
    UI64 required = 0, found = 0;
    SI32 listed = 0;
    for (SI32 rod : rods) {
        if (rod <= 0) continue;
        required |= typeMask(rod);
        SI32 reason = 0;
        if (!wields || wielded.siUnique != rod || !c.CheckUseItem(&wielded, &reason)) continue;
        found |= typeMask(rod);
        if (list && listed < kFishingStartTools) list[listed++] = {wielded, static_cast<SI16>(weaponPos), {}};
    }
    if (found == required) return true;
    Refuse(c);
    return false;
}

// The weapon slot holds a tool worn down to 9 or below; a slot outside 0..79 passes.
bool HasWornTool(cltCharServer& c) {
    const SI32 pos = c.siEquipSlot[0];
    const cltPersonInfo* person = c.GetPersonInfo();
    if (!person || pos < 0 || pos >= MAX_ITEM_PER_PERSON) return false;
    const cltItem& tool = person->clCharItem.clItem[pos];
    // GatherStep asks this after the wear of the current try, so that wear already counts.
    return tool.siUnique > 0 && tool.GetDurabilityBits() <= kWornTool;
}

// An event window hit gives its item; the second window wins when both hit.
SI32 EventItemOf(SI32 first, SI32 second) {
    // Both windows are rolled in turn, and the later hit overwrites the earlier one. 0 means that
    // no event item replaces the produce.
    SI32 item = 0;
    cltServerCore& core = MainService<cltServerCore>();
    const SI32 items[2] = {first, second};
    for (SI32 w = 0; w < 2; ++w) {
        const SI32 percent = core.GetGatherEventPercent(w);
        // A negative percent switches the window off. With 5 the draws 0 to 4 of 0..99 hit; 0
        // cannot hit and 100 always does.
        if (percent >= 0 && platform::GameRand() % 100 < percent) item = items[w];
    }
    return item;
}

// A produce or a catch of the worker into a slot of its owner (the person itself, or a summon's
// owner).
template <class Request>
void SendIntoSlot(Request& request, cltCharServer& owner, cltCharServer& worker, SI32 slot, const cltItem& item,
                  const cltItemManager* items) {
    // The head's field is 16 bits wide, so the full id travels separately in siCharID.
    request.clHead.usCharID = static_cast<UI16>(owner.GetId());
    request.siPersonID = owner.GetPersonID();
    request.siCharID = owner.GetId();
    request.siItemPos = slot;
    request.clItem = item;
    // Without the item manager the flag stays 0, as for an item that can be piled.
    request.bCannotPile = items && !item.CanPile(items) ? 1 : 0;
    // The slot is the owner's, but unique and kind are the worker's, so a summon's produce can be
    // told from its owner's.
    request.siCharUnique = worker.GetCharUnique();
    request.siKind = worker.GetKind();
    if (pclClient) pclClient->SendDBMsg(0, &request, sizeof request);
}

template <class Body>
void SendOwn(cltCharServer& c, UI16 type, const Body& body) {
    // The body goes out as its raw bytes, so it must be a plain structure without pointers.
    cltMsg msg(type, sizeof body, &body);
    c.SendNetMsg(msg);
}

}  // namespace

// ---- farming and mining ----

SI32 cltCharServer::GatherEventItem(SI32 first, SI32 second) const { return EventItemOf(first, second); }
SI32 cltCharServer::GetFarmEventItem() const { return GatherEventItem(kFarming.siEventItem[0], kFarming.siEventItem[1]); }
SI32 cltCharServer::GetMineEventItem() const { return GatherEventItem(kMining.siEventItem[0], kMining.siEventItem[1]); }
// Fishing has no sWork table, so its two event items stand here.
SI32 cltCharServer::GetFishEventItem() const { return GatherEventItem(13008, 13018); }

// The result is true only when a produce has been sent to the database.
bool cltCharServer::FarmStep(bool isPerson) { return GatherStep(true, isPerson); }
bool cltCharServer::MineStep(bool isPerson) { return GatherStep(false, isPerson); }
void cltCharServer::FarmStop() { GatherStop(true); }
void cltCharServer::MineStop() { GatherStop(false); }

// Tells the database of each rent whose end has come and then drops it from the list. The request
// is filled before Remove zeroes the entry.
void cltCharServer::EndExpiredRents() {
    cltRentList* rents = pclEventData.get();
    if (!rents || !pclClient) return;
    const SI32 minute = NowMinute();
    for (SI32 i = 0; i < cltRentList::kEntries; ++i) {
        const SI32 village = rents->siVillage[i], until = rents->siPaidUntil[i];
        // An entry with an end of 0 holds no paid time and is left alone.
        if (village <= 0 || until == 0 || minute < until) continue;
        sDBRequest_RentEnd end;
        end.clHead.usCharID = static_cast<UI16>(GetId());
        end.siPersonID = GetPersonID();
        end.siVillage = village;
        end.siPaidUntil = until;
        pclClient->SendDBMsg(0, &end, sizeof end);
        rents->Remove(village);
    }
}

// Fishing, farming and mining share this message; the kind tells them apart.
void cltCharServer::SendGatherStop(UI8 kind) { SendOwn(*this, GAMEMSG_RESPONSE_FISHING_READY, sGatherStopBody{kind, 0}); }

// Ends the work by clearing the chosen item, without which a person's GatherStep does nothing, and
// by ordering the character to stand. The stop message goes out only if the automatic work was on,
// so a repeated stop sends it once.
void cltCharServer::GatherStop(bool farm) {
    (farm ? siFarmItem : siMineItem) = 0;
    OrderStand(GetId(), 0);
    UI8& automatic = farm ? bAutoFarm : bAutoMine;
    if (!automatic) return;
    automatic = 0;
    SendGatherStop(farm ? 1 : 2);
}

// The summon's owner while it works the same order beside it; null otherwise.
cltCharServer* cltCharServer::WorkOwner(UI8 order) {
    // Turns the owner's unique into an id, checks the id and then the type. An id above 0 implies
    // that pclCM exists, which is why it is used unchecked on the next line.
    const SI32 unique = clIdentity.siOwnerCharUnique;
    const SI32 id = unique > 0 && pclCM ? pclCM->CharIdFromUnique(unique) : 0;
    auto* owner = id > 0 && pclCM->IsValidCharId(id) ? dynamic_cast<cltCharServer*>(pclCM->GetChar(id)) : nullptr;
    return owner && owner->GetCurrentOrder() == order ? owner : nullptr;
}

// One call of the work order: checks the worker and the rent, waits for the interval, rolls for
// success, sizes the produce, finds a slot and sends it to the database. A summon works for its
// owner: item, rent and slot are the owner's, while level and clock are its own.
bool cltCharServer::GatherStep(bool farm, bool isPerson) {
    const sWork& w = farm ? kFarming : kMining;
    UI32& clock = farm ? dwFarmClock : dwMineClock;
    const UI32 now = Now();
    // The first call only starts the clock, so a full interval passes before the first try.
    if (clock == 0) {
        clock = now;
        return false;
    }
    if (GetMapIndex() != 0) return false;

    cltCharServer* owner = this;
    SI32 level = 0;
    SI16 item = 0;
    if (!isPerson) {
        // A summon whose owner no longer does the same work stops too.
        owner = WorkOwner(w.uiOrder);
        if (!owner) {
            OrderStand(GetId(), 0);
            return false;
        }
        // A kind value of 20 at level 37 gives 20 + 7 = 27; a kind without this work still gets at
        // least 1.
        level = std::max(1, KindWorkValue(GetKind(), w.siKindWork) + GetLevel() / 5);
        item = farm ? owner->siFarmItem : owner->siMineItem;
    } else {
        item = farm ? siFarmItem : siMineItem;
        if (!pclCI || item <= 0 || !pclEventData) return false;
        level = GetTotalSkillLevel(&pclCI->clCharSkill, w.siSkill, 0, 0, &pclCI->clCharItem, pclCM, GetId());
        // With the quest going, level 0 becomes 10. Without it, a level below 1 ends the step and
        // levels 1 to 9 stay as they are.
        if (level < 10 && MainService<cltQuestQueries>().IsQuestGoing(GetId(), w.siNoSkillQuest, nullptr)) level = 10;
        else if (level < 1) return false;
        // A diseased organ ends a person's work with a notice; summons are not tested.
        if (HasOrganDisease(pclCI->clHealthInfo)) {
            Refuse(*this);
            GatherStop(farm);
            return false;
        }
    }
    cltRentList* rents = owner->pclEventData.get();
    cltPersonInfo* ownerInfo = owner->GetPersonInfo();
    if (!rents || !ownerInfo) return false;
    const SI32 village = rents->siCurrentVillage;
    const SI32 minute = NowMinute();
    const SI32 paidUntil = rents->GetPaidUntil(village);
    // The timer is the last condition because the check also stamps it: without a rent it must
    // stay untouched.
    if (isPerson && paidUntil != 0 && clTimer[6].CheckAndStamp(now, true))
        SendOwn(*this, GAMEMSG_RESPONSE_AGRICULTURE_SETVALUE, sGatherRentBody{w.siPlace, {}, paidUntil - minute});
    const bool paid = rents->IsPaid(village, minute);
    const bool tenant = MainService<cltServerCore>().IsGatherTenant(farm, village, owner->GetPersonID());
    // Either a running rent or a tenancy is enough. Failing both stops the owner's work, also when
    // a summon made the try.
    if (village <= 0 || (!paid && !tenant)) {
        owner->GatherStop(farm);
        return false;
    }
    // A tenant has no end to count down, so 0 is sent for the remaining minutes.
    const SI32 rentMinutes = tenant || !paid ? 0 : paidUntil - minute;

    // Whole divisions make the price level a step count, and each step saves 2 seconds. A level of
    // 500,000 gives (5 + 1) / 2 = 3 steps, so farming waits 34,000 ms and mining 54,000. At 10
    // steps, from 1,900,000 on, both reach their floor.
    const SI64 steps = (MainService<cltServerCore>().GetPriceLevel() / 100000 + 1) / 2;
    const SI64 interval = std::max(w.siLeastInterval, w.siBaseInterval - steps * 2000);
    if (ClockInterval(now, clock) < interval) return false;
    // The clock restarts whatever the roll brings, but not for the refusals above, which therefore
    // cost no waiting time.
    clock = now;

    const SI32 chance = level + 10;
    // The draw of 1..100 must stay below the chance. Level 10 has a chance of 20, so 1 to 19
    // succeed, which is 19 percent; from level 91 on every draw succeeds.
    if (platform::GameRand() % 100 + 1 >= chance) {
        const sGatherFailBody fail{GetId(), item, {}};
        cltMsg msg(w.uiFailMsg, sizeof fail, &fail);
        SendClientMsg(msg, 1);
        // The second message gives the worker the chance, the interval and the rent left; the
        // chance is cut to 32,767 because its field has 16 bits.
        SendOwn(*this, GAMEMSG_RESPONSE_AGRICULTURE_START,
                sGatherTryBody{item, static_cast<SI16>(std::min(chance, 32767)), w.siPlace, {}, static_cast<SI32>(interval), rentMinutes});
        return false;
    }

    SI32 count = 0;
    // The yield falls with the hours since the start clock: 1 to 3 in the first hour, 1 to 2 in
    // the second, 0 to 1 in the third, and nothing after that.
    switch (ClockInterval(now, static_cast<UI32>(rents->siStartClock)) / kHourMs) {
        case 0: count = platform::GameRand() % 3 + 1; break;
        case 1: count = platform::GameRand() % 2 + 1; break;
        case 2: count = platform::GameRand() % 2; break;
        default: return false;
    }
    // With this switch on, a mine product near the worker replaces the chosen item. An event item
    // still wins, since it is applied later.
    if (!farm && pclClient && pclClient->IsCountrySwitch(113))
        if (const SI32 near = MainService<cltServerCore>().GetNearMineProduct(GetX(), GetY()); near > 0) item = static_cast<SI16>(near);
    const SI32 eventItem = farm ? GetFarmEventItem() : GetMineEventItem();
    cltItemManager* items = Items();
    cltItem produce;
    produce.InitUnique(static_cast<SI16>(eventItem ? eventItem : item));
    // An event item comes as a single piece without the multiplier. Otherwise a count of 3 with a
    // multiplier of 2 gives 6; the product is taken in 64 bits and then clamped to one pile.
    const SI64 yield = eventItem ? 1 : SI64{count} * MainService<cltServerCore>().GetCollectionMultiplier();
    produce.SetItemNum(static_cast<SI32>(std::clamp<SI64>(yield, 0, MAX_ITEM_PILE_NUMBER)));
    // a try that yields nothing puts nothing into a slot
    if (produce.siItemNum <= 0) return false;

    SI32 slot = -1, full = 0;
    cltItem slotItem;
    // The slot is sought before the tools wear, so a full inventory stops the work without costing
    // durability.
    if (!owner->FindItemPlace(5, produce, &slot, &slotItem, &full)) {
        Refuse(*owner);
        owner->GatherStop(farm);
        return false;
    }
    if (isPerson) {
        // The wear comes first: a try that brings the tool down to the worn limit ends the work
        // and sends no produce.
        WearMakeTools(w.siSkill, false);
        if (HasWornTool(*this)) {
            GatherStop(farm);
            return false;
        }
    }
    // The produce is not put into the slot here; the database request carries it.
    sDBRequest_GatherProduct request;
    request.siWork = w.siWork;
    SendIntoSlot(request, *owner, *this, slot, produce, items);

    // A summon earns 2 experience and leaves here: skill, quests and hunger concern persons only.
    if (!isPerson) {
        IncreaseExp(2);
        return true;
    }
    const cltItemInfo* info = items ? items->GetItemInfo(produce.siUnique) : nullptr;
    // The skill gains as much as the item's required level, at least 1, also when the item has no
    // record.
    AddSkillExp(w.siSkill, info ? std::max(1, info->sCondition.siLevel) : 1);
    // A positive reward rate replaces the number of pieces in the quest records, it does not
    // multiply it.
    const SI32 questCount = siRewardRate > 0 ? siRewardRate : produce.siItemNum;
    UpdateTimedRecord(w.siQuest[0], produce.siUnique, questCount);
    UpdateTimedRecord(w.siQuest[1], produce.siUnique, questCount);
    if (pclClient && pclClient->IsCountrySwitch(124))
        MainService<cltServerEventQueries>().AddEventQuestProgress(w.siServerEventCondition, produce.siUnique, questCount);
    // This buff spares hunger and organ; the produce count does not advance either.
    if (pclCI->clBI.clBufInfo.IsHave(20)) return true;
    SI16& made = farm ? siFarmCount : siMineCount;
    // The count starts again at 0 once hunger is spent, so farming pays at every fourth produce
    // and mining at every second.
    if (++made > w.siHungerAfter) {
        SpendHunger(0);
        if (pclCI->clHealthInfo.ChangeOrgan(w.siOrgan, 5, GetLevel(), false)) SetUpdateSwitch(eUpdateKind::Health, 1, 0);
        made = 0;
    }
    return true;
}

// ---- fishing ----

void cltCharServer::FishStop() {
    // Without a bait a person's next FishStep ends early, and so does a summon's that fishes for
    // this owner.
    siFishBait = 0;
    OrderStand(GetId(), 0);
    if (!bAutoFish) return;
    bAutoFish = 0;
    SendGatherStop(kStopFishing);
}

bool cltCharServer::CheckRodForBait(SI16 bait, SI16 fish) {
    // The order matters: a bait that is not carried returns false silently, and the rod check with
    // its notice is not reached.
    return bait > 0 && pclCI && pclCI->clCharItem.FindItemPos(bait) >= 0 && WieldsRodFor(*this, fish, nullptr);
}

bool cltCharServer::CollectRodForBait(SI16 fish, sFishingToolEntry (&list)[kFishingStartTools]) {
    // Entries left from an earlier call are blanked first, so the list is clean of old rods also
    // when the check fails.
    for (sFishingToolEntry& entry : list) entry = {};
    return WieldsRodFor(*this, fish, list);
}

SI32 cltCharServer::GetLuckyFishItem(SI32 level) const {
    if (level < 10 || !pclClient) return 0;
    const SI32 odds = MainService<cltServerCore>().IsDoubleCatch() ? 50 : 100;
    // The sum is taken in 64 bits because the frame counter may be near its limit. One value in
    // 100 hits, or one in 50 with double catch, and the result is then 5040.
    return (static_cast<SI64>(pclClient->uiFrame) + platform::GameRand()) % odds == 0 ? kDoubleFishItem : 0;
}

bool cltCharServer::UseBait(SI16 bait) { return UseOneItem(bait); }

// Uses up one piece of the item. The change is recorded first, so a failure there returns with the
// inventory untouched; only then does the use take effect, the count fall and the slot go to the
// client.
bool cltCharServer::UseOneItem(SI16 unique) {
    cltPersonInfo* person = GetPersonInfo();
    const SI32 slot = person && unique > 0 ? person->clCharItem.FindItemPos(unique) : -1;
    if (slot < 0 || slot >= MAX_ITEM_PER_PERSON) return false;
    cltItem& item = person->clCharItem.clItem[slot];
    // a full table is flushed by the change itself; the last one goes out at once
    if (!AddItemChange(unique, -1, slot)) return false;
    if (item.siItemNum == 1) FlushItemChanges();
    // The use gets a copy with a count of 1, so it cannot act on the whole pile, and the slot
    // itself is lowered separately.
    cltItem one = item;
    one.SetItemNum(1);
    UseItem(one, slot);
    item.Decrease(1);
    SendItemSlot(slot, 0, 0, 0);
    return true;
}

// One call of the fishing order: picks a fish by bait, place and level, decides what may take its
// place, checks for a slot, rolls the catch and sends it. A summon uses the bait, rod and slots of
// its owner. Unlike GatherStep, true is also returned when the fish gets away.
bool cltCharServer::FishStep(bool isPerson) {
    const UI32 now = Now();
    if (dwFishClock == 0) {
        dwFishClock = now;
        return false;
    }
    if (ClockInterval(now, dwFishClock) < kFishIntervalMs) return false;
    // The clock restarts before the remaining checks, so a step they refuse still costs the full
    // 100 seconds.
    dwFishClock = now;
    if (GetMapIndex() != 0) return false;
    const bool quest = MainService<cltQuestQueries>().IsQuestGoing(GetId(), kFishQuest, nullptr);

    cltCharServer* owner = this;
    SI32 kindValue = 0, level = 0;
    SI16 bait = siFishBait;
    if (!isPerson) {
        owner = WorkOwner(ORDER_FISH);
        kindValue = KindWorkValue(GetKind(), WORKTYPE_FISHING);
        bait = owner ? owner->siFishBait : 0;
        if (!owner || bait < 1) {
            FishStop();
            return false;
        }
        level = std::max(1, GetLevel() / 5 + kindValue);
    } else {
        if (bait < 1 || !pclCI) return false;
        level = GetTotalSkillLevel(&pclCI->clCharSkill, kFishSkill, 0, 0, &pclCI->clCharItem, pclCM, GetId());
        // Level 0 goes on only with the quest, which raises it to 10 just below.
        if (level < 1 && !quest) return false;
    }
    if (quest && level < 10) level = 10;
    cltPersonInfo* ownerInfo = owner->GetPersonInfo();
    if (!ownerInfo) return false;

    const SI32 weaponPos = owner->siEquipSlot[0];
    const SI32 rod = weaponPos >= 0 && weaponPos < MAX_ITEM_PER_PERSON ? ownerInfo->clCharItem.clItem[weaponPos].siUnique : 0;
    cltServerCore& core = MainService<cltServerCore>();
    SI32 candidates[kFishCandidates] = {};
    // Rod 17160 searches at level 10,000, but the catch roll further down still uses the real
    // level.
    const SI32 found = core.FindFishCandidates(bait, GetX(), GetY(), rod == 17160 ? kRodBigLevel : level, candidates, kFishCandidates);
    if (found <= 0) return false;
    // Each candidate found is equally likely.
    const SI32 fish = candidates[platform::GameRand() % found];
    SI32 fishItem = 0, fishExp = 0;
    if (!core.GetFishRecord(fish, fishItem, fishExp)) return false;

    // what takes the fish's place: the lucky rod's item, the 5040 item, an event item
    enum class eCatch { Fish, Lucky, Double, Event } kind = eCatch::Fish;
    cltItem place;
    // The fish is the default. The replacements below change kind and item together, and a later
    // one overrides an earlier one, so an event item wins over the lucky and the 5040 item.
    place.InitUnique(static_cast<SI16>(fishItem));
    place.SetItemNum(1);
    SI32 luckyCount = 1;
    // Chances in a thousand: rods 17100 and 17150 have 5 in automatic fishing and 15 otherwise,
    // rod 17200 has 30, which is 3 percent.
    const SI32 rodChance = rod == 17100 || rod == 17150 ? (bAutoFish ? 5 : 15) : rod == 17200 ? 30 : 0;
    if (pclClient && pclClient->IsCountrySwitch(53) && rodChance > 0 && platform::GameRand() % 1000 < rodChance) {
        kind = eCatch::Lucky;
        luckyCount = static_cast<SI32>(ApplyTiredRate(1));
        place.InitUnique(kLuckyFishItem);
    } else if (pclClient && !pclClient->IsCountrySwitch(107)) {
        if (GetLuckyFishItem(level) == kDoubleFishItem) {
            kind = eCatch::Double;
            place.InitUnique(kDoubleFishItem);
        }
    }
    if (const SI32 event = GetFishEventItem()) {
        kind = eCatch::Event;
        place.InitUnique(static_cast<SI16>(event));
    }
    // One piece is enough for this first search; the real count is known only after the roll.
    place.SetItemNum(1);
    SI32 slot = -1, full = 0;
    cltItem slotItem;
    if (!owner->FindItemPlace(5, place, &slot, &slotItem, &full)) {
        Refuse(*owner);
        FishStop();
        return false;
    }

    // the fishing roll multiplies in 64 bits: two draws of 0..32,767 overflow 32
    const SI32 roll = static_cast<SI32>((SI64{platform::GameRand()} * platform::GameRand()) % 100000);
    SI32 caught = core.GetFishCatch(fish, level, roll, kindValue);
    // This rod turns a negative result into a catch of one; a result of 0 still fails.
    if (rod == 17160 && caught < 0) caught = 1;
    // The rod wears before the result is looked at, so a missed fish costs durability too.
    if (isPerson) WearMakeTools(kFishSkill, false);
    if (caught < 1) {
        // The result below 1 is passed on, so the receiver can tell one kind of failure from
        // another.
        const sFishFailBody fail{static_cast<SI16>(caught), static_cast<SI16>(fishItem), 0, {}, GetCharUnique(), GetKind()};
        cltMsg msg(GAMEMSG_RESPONSE_FISHING_RESULT, sizeof fail, &fail);
        SendClientMsg(msg, 1);
        return true;
    }

    SI64 count = caught;
    // The order of these lines sets the counts. An event or 5040 item starts at 1 and may double
    // to 2; a lucky item gets its own count after the doubling and so escapes it; only a real fish
    // is multiplied. A catch of 3 with double catch and a multiplier of 2 gives 12.
    if (kind == eCatch::Double || kind == eCatch::Event) count = 1;
    if (core.IsDoubleCatch()) count *= 2;
    if (kind == eCatch::Lucky) count = luckyCount;
    if (kind == eCatch::Fish) count *= core.GetCollectionMultiplier();
    cltItem catchItem = place;
    if (rod == 17160) {
        // Draws 0 to 9 make 10 percent for a single 13326. Only when that misses is the second
        // draw made, so the count doubles in 5 percent of the remaining 90.
        if (platform::GameRand() % 100 <= 9) catchItem.InitUnique(kRodItem), count = 1;
        else if (platform::GameRand() % 100 < 5) count *= 2;
    }
    catchItem.SetItemNum(static_cast<SI32>(std::clamp<SI64>(count, 0, MAX_ITEM_PILE_NUMBER)));
    const SI32 exp = kind == eCatch::Double ? 5 : fishExp;
    cltItemManager* items = Items();
    // The item is captured by reference, so the request holds its final unique and count.
    auto sendCatch = [&](SI32 at) {
        sDBRequest_FishCatch request;
        SendIntoSlot(request, *owner, *this, at, catchItem, items);
    };
    if (!isPerson) {
        sendCatch(slot);
        // The summon's experience is cut to a whole number: 5 gives 7.
        IncreaseExp(static_cast<SI64>(exp * 1.5));
        return true;
    }
    // The search is repeated because the catch may now be another item or a larger pile than the
    // one tested above.
    if (!FindItemPlace(5, catchItem, &slot, &slotItem, &full)) {
        Refuse(*this);
        FishStop();
        return false;
    }
    sendCatch(slot);
    AddSkillExp(kFishSkill, core.IsDoubleCatch() ? exp * 2 : exp);
    const SI32 questCount = siRewardRate > 0 ? siRewardRate : catchItem.siItemNum;
    UpdateTimedRecord(56, catchItem.siUnique, questCount);
    // The record has the same number as the quest that lets a beginner fish.
    UpdateTimedRecord(kFishQuest, catchItem.siUnique, questCount);
    if (pclClient && pclClient->IsCountrySwitch(124))
        MainService<cltServerEventQueries>().AddEventQuestProgress(9, catchItem.siUnique, questCount);
    return true;
}

// ---- the tools of a make or a gathering ----

void cltCharServer::WearMakeTools(SI32 skill, bool force) {
    // Lowers the durability of the equipped tools that serve the skill, or of every equipped item
    // when forced. Summons have no tools to wear.
    if (!IsPersonCharUnique(GetCharUnique()) || !pclCI) return;
    const cltItemManager* items = Items();
    for (SI32 slot : {11, 0, 1, 12, 3}) {
        cltItem& item = pclCI->clCharItem.clItem[slot];
        if (item.siUnique == 0) continue;
        const cltItemInfo* info = items ? items->GetItemInfo(item.siUnique) : nullptr;
        // An item without a record ends the whole pass, so the slots after it in this order are
        // not worn.
        if (!info) break;
        // Without force, a skill of 0 matches nothing.
        if (!force && !(skill > 0 && info->siSkillUnique == skill)) continue;
        const SI32 wear = info->siValue6 > 0 ? info->siValue6 : 3;
        // The subtraction is signed: 2 left with a wear of 3 gives -1 and then 0, where unsigned
        // numbers would wrap to a huge durability.
        const SI32 left = std::max<SI32>(0, static_cast<SI32>(item.GetDurabilityBits()) - wear);
        item.SetDurabilityBits(static_cast<UI32>(left));
        clStep.bEquipChanged = 1;
        clStep.bEquipDirty[slot] = 1;
        // The code 5 goes with the slot when the tool has just reached 0.
        SendItemSlot(slot, left == 0 ? 5 : 0, 0, 0);
    }
}
