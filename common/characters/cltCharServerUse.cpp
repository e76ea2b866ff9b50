// The server character's item use: the frame every use goes through and the food items.
#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/CountrySwitches.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharServer.h"
#include "common/items/QuestQueries.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0100Buf.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg1500Gathering.h"
#include "common/protocol/Msg1800Gathering.h"
#include "common/protocol/Msg7200Making.h"
#include "common/services/GuildQueries.h"
#include "common/services/ServerCore.h"
#include "common/services/ServerEventQueries.h"
#include "common/records/DateMoney.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/RandomPicks.h"
#include "common/records/cltHorseManager.h"
#include "common/records/cltPersonInfo.h"
#include "platform/Random.h"

namespace {

constexpr SI32 kQuestUseItem = 47;
constexpr SI32 kQuestEatFood = 14;
constexpr SI32 kMaxHunger = 300;
// Bits 6 to 9 of the disease level; one of them is enough to count as hungry in UsePlainFood.
constexpr SI32 kHungryStates = 0x3c0;
// Shop items that stay usable while listed.
constexpr SI32 kShopExempt[] = {7850, 7855};
// Serves both as the index into bServicePending and as the kind written into the date item
// request.
constexpr SI32 kPremiumKind = 1;
constexpr SI32 kLuckyFoodType = 3;
// The server event quest's progress kind of an item used.
constexpr SI32 kEventItemUse = 5;

cltItemManager* Items() { return pclClient ? MainManager<cltItemManager>() : nullptr; }

// The size comes from the static type, so a request must be passed as its own full type; through a
// reference to a base it would be cut short. Without pclClient nothing is sent.
template <class Request>
void SendDB(const Request& request) {
    if (pclClient) pclClient->SendDBMsg(0, &request, sizeof request);
}

// The game date as a count of hours, the unit in which UseBuffItem sets the end of a buff.
SI32 HourCount() {
    cltDate date;
    date.MakeFromWord(pclClient ? pclClient->uiGameDate : 0);
    return date.GetHourCount();
}

// The game date as a day count, used for the end date of premium food.
SI32 DayCount() {
    cltDate date;
    date.MakeFromWord(pclClient ? pclClient->uiGameDate : 0);
    return date.GetDateVary();
}

// Lucky food's kinds with their weights and what excludes each (itself unless listed).
struct sLuckyKind {
    SI32 kind, weight;
    std::initializer_list<SI32> excludedBy;
};
// The weights add up to 1000, so with nothing excluded a weight of 50 means a 5 percent chance.
// Holding buff 8 rules out kinds 1, 2 and 8, which takes away 330 and raises the chances of the
// rest.
const sLuckyKind kLuckyKinds[] = {
    {13, 50, {13, 17}}, {1, 150, {1, 8, 9, 15}}, {2, 150, {2, 8, 9, 16}}, {4, 80, {4}},  {5, 110, {5}},
    {10, 120, {10}},    {12, 10, {12}},         {7, 30, {7}},           {8, 30, {8}}, {9, 20, {9}},
    {6, 150, {6}},      {20, 100, {20}},
};

}  // namespace

// True while either shop flag is 1 and the shop lists at least as many of this item as are to be
// used. A use from a slot asks about a single piece, so a listing of one or more blocks it.
bool cltCharServer::IsListedInOpenShop(const cltItem& item) const {
    if (uiPersonalShop[0] != 1 && uiPersonalShop[1] != 1) return false;
    if (std::find(std::begin(kShopExempt), std::end(kShopExempt), item.siUnique) != std::end(kShopExempt)) return false;
    for (const cltItem& listed : clShopData.clItem)
        if (listed.siUnique == item.siUnique && listed.siItemNum >= item.siItemNum) return true;
    return false;
}

// The result tells the caller whether to take the item away now. False covers refusals and also
// the uses that only send a request to the database, such as buff and box food, so it must not be
// read as a failure alone.
bool cltCharServer::UseItem(const cltItem& item, SI32 slot) {
    SI32 reason = 0;
    if (!CheckUseItem(&item, &reason) || IsListedInOpenShop(item)) return false;
    const SI32 unique = item.siUnique;
    cltItemManager* items = Items();
    // The unique is checked against the table's range before the lookup, and the handlers below
    // rely on info being present for it.
    const cltItemInfo* info = unique >= 0 && unique < MAX_ITEM_UNIQUE && items ? items->GetItemInfo(unique) : nullptr;
    if (!info || !(info->uiAtb & ITEMINFOATB_CANUSEITEM)) return false;
    // Kept after the other checks, so that an item already refused is not put to the match's
    // count.
    if (IsMatchMap(GetMapIndex()) && !MainService<cltGuildQueries>().CountMatchItemUse(GetMapIndex(), GetPersonID(), unique))
        return false;
    switch (info->siType) {
        case ITEMTYPE_FOOD:
        case ITEMTYPE_SEAFOOD: return UseFood(items, item, slot, unique);
        // These types have no use of their own and are refused quietly, while a type unknown to
        // the switch is reported.
        case ITEMTYPE_CRYSTAL:
        case ITEMTYPE_COMPOSITIONMATERIAL: return false;
        case ITEMTYPE_HEAL: return UseHealItem(*info, item, slot);
        case ITEMTYPE_BOX: return UseBoxItem(item, slot);
        case ITEMTYPE_ANIMAL: return UseHorseCertificate(*info, item);
        case ITEMTYPE_PREMIUM: return UseHorsePart(item);
        case ITEMTYPE_BOOK: return UseSkillBook(*info, item);
        case ITEMTYPE_DOLL: return UseDoll(item);
        // A ticket has no effect here beyond the quest counting in CloseUse.
        case ITEMTYPE_TICKET: return CloseUse(item);
        case ITEMTYPE_EVENTITEM: return UseEventItem(item, slot);
        case ITEMTYPE_ETC: return UseEtcItem(item, slot);
        case ITEMTYPE_QUEST: return UseQuestItem(item);
        default: ReportError("UseItem()", "re974:%d", static_cast<int>(info->siType)); return false;
    }
}

// Uses one piece out of a stack. The handlers get a copy with the amount 1, so quests count one
// piece and not the stack, and the real entry shrinks only when the use was completed at once.
bool cltCharServer::UseItem(SI32 slot, cltItem& item) {
    cltItem one = item;
    one.SetItemNum(1);
    if (!UseItem(one, slot)) return false;
    AddItemChange(item.siUnique, -1, slot);
    item.Decrease(1);
    return true;
}

// The common end of a completed use. It returns true so that a handler can end with it; a handler
// that returns without it leaves the quests uncounted.
bool cltCharServer::CloseUse(const cltItem& item) {
    CountItemQuest(kQuestUseItem, item.siUnique, item.siItemNum);
    if (Switch(Switch_Server_Event))
        MainService<cltServerEventQueries>().AddEventQuestProgress(
            kEventItemUse, item.siUnique, std::max<SI32>(item.siItemNum, siQuestCountOverride));
    return true;
}

// Asks the database to add the buff; the buff list in memory isn't touched here. The pending mark
// makes UseBuffItem and UseLuckyFood refuse further items, so a second request can't be built on
// the same free entry.
void cltCharServer::SendItemBuf(const cltItem& item, SI32 slot, SI32 index, const stBuf& buf, SI16 useFlag) {
    sDBRequest_AddBuf request(GetPersonID(), index, buf, &item);
    request.siValue1 = useFlag;
    request.siValue2 = static_cast<SI16>(slot);
    SendDB(request);
    bBufRequestPending = 1;
}

// Checks and sends a buff request, and returns false on every path, so the caller never takes the
// item away itself. Slot 0 is refused like one past the end. The excluded list names buffs that
// must not be held at the time.
bool cltCharServer::UseBuffItem(const cltItem& item, SI32 slot, SI32 kind, SI32 power, SI32 hours,
                                std::initializer_list<SI32> excluded, SI32 type, bool anyState, bool zeroEnd,
                                SI16 useFlag) {
    if (!pclCI || slot < 1 || slot >= MAX_ITEM_PER_PERSON || bBufRequestPending) return false;
    const cltBufInfo& buffs = pclCI->clBI.clBufInfo;
    for (SI32 k : excluded)
        if (buffs.IsHave(k)) return false;
    // a kind that may hold several entries takes any free one
    SI32 index = -1;
    // An entry whose siKind is 0 is free, and the first such one is taken.
    if (anyState) {
        for (SI32 i = 0; i < MAX_BUF_COUNT && index < 0; ++i)
            if (buffs.m_stBuf[i].siKind == 0) index = i;
    } else {
        index = buffs.FindFree(kind);
    }
    if (index < 0) return false;
    stBuf buf{};
    // The end is an absolute hour count: at hour 1000 a 24-hour buff ends at 1024. With zeroEnd
    // the end is stored as 0 instead.
    buf.Set(static_cast<SI16>(kind), static_cast<SI16>(power), zeroEnd ? 0 : HourCount() + hours, static_cast<SI16>(type));
    SendItemBuf(item, slot, index, buf, useFlag);
    return false;
}

bool cltCharServer::UseLuckyFood(const cltItem& item, SI32 slot) {
    // The same checks as in UseBuffItem, needed here as well because the request to delete the old
    // lucky buff goes out before that call.
    if (!pclCI || slot < 1 || slot >= MAX_ITEM_PER_PERSON || bBufRequestPending) return false;
    cltBufInfo& buffs = pclCI->clBI.clBufInfo;
    // the draw is weighed before anything goes out: with every kind excluded nothing changes
    SI32 weights[std::size(kLuckyKinds)];
    SI32 total = 0;
    for (size_t i = 0; i < std::size(kLuckyKinds); ++i) {
        bool excluded = false;
        for (SI32 k : kLuckyKinds[i].excludedBy) excluded = excluded || buffs.IsHave(k);
        // An excluded kind keeps its row with weight 0, so the indexes of weights and kLuckyKinds
        // stay in step.
        weights[i] = excluded ? 0 : kLuckyKinds[i].weight;
        total += weights[i];
    }
    if (total <= 0) return false;
    // r runs from 1 to total. Starting at 1 matters: with 0 the first row would win even at weight
    // 0.
    const SI32 r = platform::GameRand() % total + 1;
    SI32 kind = 0;
    // Takes the first row whose running sum reaches r. With nothing excluded the sums begin 50,
    // 200, 350, 430, so r = 50 gives kind 13, r = 51 gives kind 1 and r = 351 gives kind 4.
    for (size_t i = 0, sum = 0; i < std::size(kLuckyKinds) && kind == 0; ++i)
        if ((sum += weights[i]) >= static_cast<size_t>(r)) kind = kLuckyKinds[i].kind;
    // The previous lucky buff is found by its type, since its kind may be any from the table.
    const SI32 old = buffs.FindIndexByType(kLuckyFoodType);
    if (old >= 0) SendDB(sDBRequest_DelBuf(GetPersonID(), old, buffs.m_stBuf[old]));
    const SI32 power = kind == 1 || kind == 2 || kind == 6 ? 20 : kind == 4 ? 50 : 0;
    // No exclusions are passed, because the weights have already dealt with them.
    return UseBuffItem(item, slot, kind, power, 24, {}, kLuckyFoodType);
}

// Like the buff foods it only sends a request and returns false. It is refused while an earlier
// request is pending, while the first premium entry is in use, or while buff 7, 8 or 9 is held.
bool cltCharServer::UsePremiumFood(const cltItem& item, SI32 slot) {
    if (!pclCI || bServicePending[kPremiumKind] || pclCI->clBI.clPremium[0].uiUse || slot < 1 ||
        slot >= MAX_ITEM_PER_PERSON)
        return false;
    const cltBufInfo& buffs = pclCI->clBI.clBufInfo;
    if (buffs.IsHave(8) || buffs.IsHave(7) || buffs.IsHave(9)) return false;
    sDBRequest_UseDateItem request(GetCharUnique(), GetPersonID(), item, static_cast<SI16>(slot), kPremiumKind);
    // The end date lies two days past the current game day, so day 100 gives 102.
    request.siDate[0] = DayCount() + 2;
    SendDB(request);
    bServicePending[kPremiumKind] = 1;
    return false;
}

// Draws one item, makes it and finds it a place before SendOpenBox is called, so a full inventory
// or a failed making leaves the box food untouched.
bool cltCharServer::UseBoxFood(const cltItemManager* items, const cltItem& item, SI32 slot) {
    static constexpr sValueWeight kRows[] = {{5620, 4}, {24040, 4}, {15900, 4}, {18110, 4},
                                             {2575, 30}, {2580, 20}, {24015, 20}, {24000, 14}};
    if (!HasEmptySlots(1, INVSECTION_ALL)) return false;
    // The row weights add up to the 100 passed here; changing a row means keeping that sum.
    const SI32 unique = PickByWeight(kRows, static_cast<SI32>(std::size(kRows)), 100);
    // Only 15900 and 18110 are made with a period, 30 and 7; the others get 0.
    const SI32 period = unique == 15900 ? 30 : unique == 18110 ? 7 : 0;
    cltItem made;
    made.Init();
    SI16 grade = 0;
    if (!items || !const_cast<cltItemManager*>(items)->MakeRandItem(unique, &made, 0, 0, &grade, 0, 0, 0, 0, 0, period))
        return false;
    // Each item in kRows needs a case below, or its amount would stay 0.
    SI32 count = 0;
    switch (unique) {
        case 2575: count = 30; break;
        case 2580: count = 15; break;
        case 5620: case 15900: case 18110: count = 1; break;
        case 24000: case 24040: count = 5; break;
        case 24015: count = 2; break;
        default: break;
    }
    made.SetItemNum(count);
    SI32 at = -1;
    // The amount is set before this, so the place is sought for the item as it will be given.
    if (!FindItemPlace(INVSECTION_ALL, made, &at, nullptr, nullptr)) return false;
    SendOpenBox(item, slot, &made, &at, 1);
    return false;
}

// Takes effect at once in the character's health record. It relies on UseFood having checked pclCI
// and on UseItem having checked the item's info.
bool cltCharServer::UsePlainFood(const cltItemManager* items, const cltItem& item, SI32 unique) {
    const cltItemInfo* info = items->GetItemInfo(unique);
    cltHealthInfo& health = pclCI->clHealthInfo;
    const SI32 level = GetLevel();
    // The bound for each organ value in both directions: level 50 gives -50 to 50, and level 51
    // the same, as the half is dropped.
    const SI32 limit = level / 2 + 25;
    // Read before the food is added, since the new siHungry could change the answer for this very
    // meal.
    const bool hungry = (health.GetDiseaseLevel(level) & kHungryStates) != 0;
    health.siHungry = static_cast<SI16>(std::min(health.siHungry + info->siValue12, kMaxHunger));
    const SI32 organs[4] = {info->siValue15, info->siValue16, info->siValue17, info->siValue18};
    for (SI32 n = 1; n <= 4; ++n) {
        const SI32 v = organs[n - 1];
        // Harmful values act in any state, helpful ones only on a hungry character.
        if (v == 0 || (v > 0 && !hungry)) continue;
        SI32 value = health.GetOrgan(n) + v / 10;
        // The values are in tenths and the last digit is a chance: 25 adds 2 and half the time 1
        // more, while -7 adds nothing for sure and takes 1 away in 7 of 10 cases.
        if (platform::GameRand() % 10 < std::abs(v) % 10) value += v > 0 ? 1 : -1;
        value = std::clamp(value, -limit, limit);
        // AddOrgan takes a difference, so the bounded target is turned back into one.
        health.AddOrgan(n, value - health.GetOrgan(n));
        SetUpdateSwitch(eUpdateKind::Health, 1, 0);
    }
    cltQuestGoing quest;
    // The quest must ask for this very food, and its type is checked because it indexes clQuest
    // next.
    if (MainService<cltQuestQueries>().IsQuestGoing(GetId(), kQuestEatFood, &quest) && quest.siItemUnique == unique &&
        quest.siQuestType >= 0 && quest.siQuestType < MAX_QUEST_TYPE) {
        pclCI->clQuestInfo.clQuest[quest.siQuestType].siValue[3] = 1;
        SetUpdateSwitch(eUpdateKind::Quests, 1, 0);
    }
    // Carries the new siHungry, which reaches the client this way even when no organ changed and
    // Health wasn't marked.
    sEatFoodBody eaten{static_cast<SI16>(unique), health.siHungry};
    cltMsg msg(GAMEMSG_RESPONSE_ITEM_EATNOTICE, sizeof eaten, &eaten);
    SendNetMsg(msg);
    return CloseUse(item);
}

// Casts the bait. Water, fish and rod are all checked before the bait and clock are stored, so a
// refused cast doesn't replace them. Unlike buff food, a successful cast uses up the bait at once.
bool cltCharServer::UseBaitItem(const cltItemManager*, const cltItem& item, SI32 unique) {
    // bait is only cast within two tiles of water
    SI32 direction = 0;
    if (!FindWaterDirAround(GetX(), GetY(), &direction)) return false;
    cltServerCore& core = MainService<cltServerCore>();
    // A first look with the last argument false. When it finds no fish, the fishing under way is
    // stopped as well.
    if (core.FindBaitFish(unique, GetX(), GetY(), false) <= 0) {
        FishStop();
        return false;
    }
    SI32 fish = 0;
    // The switch picks where fish may come from: with it on, the lookup with true decides alone;
    // with it off, the character must also stand on a fishing tile.
    if (Switch(Switch_FishFarmMineChange)) {
        fish = core.FindBaitFish(unique, GetX(), GetY(), true);  // only the areas around count
        if (fish <= 0) return false;
    } else {
        if (!core.IsFishingTile(GetX(), GetY())) return false;
        fish = core.FindBaitFish(unique, GetX(), GetY(), false);
    }
    const SI16 bait = static_cast<SI16>(unique);
    const SI16 record = static_cast<SI16>(fish);  // at most the table's hundred
    sDBRequest_FishingStart request;
    // CollectRodForBait fills the request's tools, and the same list is later copied into the
    // client's message, so both sides get the same tools.
    if (!CheckRodForBait(bait, record) || !CollectRodForBait(record, request.clTool)) {
        FishStop();
        return false;
    }
    siFishBait = bait;
    dwFishClock = pclClient ? pclClient->CurrentClock : 0;
    request.siPersonID = GetPersonID();
    request.siCharID = GetId();
    if (pclClient) pclClient->SendDBMsg(0, &request, sizeof request);
    sFishingStartBody started;
    started.siBait = unique;
    std::copy(std::begin(request.clTool), std::end(request.clTool), started.clTool);
    cltMsg msg(GAMEMSG_RESPONSE_FISHING_START, sizeof started, &started);
    SendNetMsg(msg);
    // The direction is the one FindWaterDirAround set at the top.
    OrderFish(GetId(), direction, 0);
    return CloseUse(item);
}

// Foods with an effect of their own are picked by item number first; the rest go by their item
// info, as horse food, then bait, then plain food. A numbered food therefore never reaches the
// info checks.
bool cltCharServer::UseFood(const cltItemManager* items, const cltItem& item, SI32 slot, SI32 unique) {
    switch (unique) {
        case 3730: return UseBoxFood(items, item, slot);
        case 3860: case 3865: case 3870: return UsePremiumFood(item, slot);
        // Buff 4 with power 20 for 24 hours, refused while 8, 7 or 9 is held.
        case 3875: return UseBuffItem(item, slot, 4, 20, 24, {8, 7, 9});
        case 3880: return UseBuffItem(item, slot, 4, 50, 24, {27});
        case 3890: case 3899: return UseBuffItem(item, slot, 7, 0, 24, {17, 27, 33});
        case 3895: case 3901: return UseBuffItem(item, slot, 8, 0, 24, {17, 27, 33});
        case 3897: return UseBuffItem(item, slot, 9, 0, 24, {17, 27, 33});
        case 3903: return UseBuffItem(item, slot, 18, 50, 24, {27});
        case 3911: return UseBuffItem(item, slot, 19, 0, 15, {});
        // Only 3918, 3919 and 3920 pass anyState, so their buff 20 can take any free entry. Their
        // hours come to 30, 210 and 900 days.
        case 3918: return UseBuffItem(item, slot, 20, 0, 720, {}, 0, true);
        case 3919: return UseBuffItem(item, slot, 20, 0, 5040, {}, 0, true);
        case 3920: return UseBuffItem(item, slot, 20, 0, 21600, {}, 0, true);
        case 3926: return UseLuckyFood(item, slot);
        default: break;
    }
    const cltItemInfo* info = items->GetItemInfo(unique);
    if (info->siValue13 >= 1 && info->siValue13 <= 3) return UseHorseFood(item, info->siValue13);
    if (info->bValue14) return UseBaitItem(items, item, unique);
    return pclCI ? UsePlainFood(items, item, unique) : false;
}

// Horse food goes to the current horse, which takes it against what it asks for.
bool cltCharServer::UseHorseFood(const cltItem& item, SI32 foodKind) {
    // A horse of this type is refused food before GiveNeedItem is asked.
    constexpr SI32 kUnfedHorseType = 9;
    constexpr SI16 kFedSaveReason = 2;
    constexpr SI32 kFedCondition = 64, kFedCondition3 = 65;
    if (!pclCI) return false;
    cltPersonHorseInfo& horses = pclCI->clHorseInfo;
    cltHorse* horse = horses.GetCurrentHorse();
    const cltHorseManager* manager = MainManager<cltHorseManager>();
    // GiveNeedItem stands last because it acts on the horse; the checks before it must have passed
    // by then.
    if (!horse || horse->siHorseType < 0 || horse->siHorseType == kUnfedHorseType || !manager ||
        !manager->GiveNeedItem(horse, item.siUnique, item.GetItemNum()))
        return false;
    // The mark sends the horse record to the player's client on the next SendUpdatedInfo, while
    // the save below goes out separately.
    SetUpdateSwitch(eUpdateKind::Horses, 1, 0);
    SendHorseSave(horses.siCurrentHorseIndex, *horse, kFedSaveReason);
    // Food kind 3 has a condition of its own, 65; kinds 1 and 2 share 64.
    SaveQuestCondition(foodKind == 3 ? kFedCondition3 : kFedCondition);
    return CloseUse(item);
}
