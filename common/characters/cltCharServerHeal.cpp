// The server character's healing items: potions, medicines, the dated services and the buff items
// of the heal type.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/records/DateMoney.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/ServerCore.h"
#include "platform/Random.h"

namespace {

constexpr SI32 kHorseWingsSaveReason = 7;
constexpr UI32 kFrozenStatus = 2;
// These two are effect kinds for SendHealEffect, not values of siHealEffect.
constexpr SI32 kEffectNoFirstAttack = 5;
constexpr SI32 kEffectUnfreeze = 6;
// The item that adds a health point is refused from this value on.
constexpr SI32 kMaxHealthPoint = 110;
constexpr SI32 kHungerCure = 20;
constexpr SI32 kFameGain = 10;
constexpr SI32 kReasonItem = 2;
constexpr SI32 kSummonTarget = 2;

SI32 DayCount() {
    cltDate date;
    // Without a client object the date is made from 0.
    date.MakeFromWord(pclClient ? pclClient->uiGameDate : 0);
    return date.GetDateVary();
}

// The hours of the unique among the listed ones; 0 for any other.
SI32 HoursOf(SI32 unique, std::initializer_list<std::pair<SI32, SI32>> table) {
    for (const auto& [u, hours] : table)
        if (u == unique) return hours;
    // The callers take 0 as a refusal, so an item missing from their table is not used up.
    return 0;
}

// The candy's candidates and what excludes each.
struct sCandyKind {
    // The kind is the buff to give; any buff of excludedBy that the person already has takes it
    // out of the draw.
    SI32 kind;
    std::initializer_list<SI32> excludedBy;
};
// Every kind also excludes itself, so a candy does not give a buff that is already running.
const sCandyKind kCandyKinds[] = {{13, {13, 17}}, {1, {1, 8, 9, 15}}, {2, {2, 8, 9, 16}}, {4, {4}},
                                  {5, {5}},       {10, {10}},        {12, {12}},        {6, {7, 6}}};

// The experience of a draw of 0..999: nothing for 0, else a band's base and a rand of 10,000.
SI64 AddExpRoll() {
    const SI32 r = platform::GameRand() % 1000;
    if (r == 0) return 0;
    // Draws 1 to 700 give 10,000 to 19,999 and 991 to 999 give 90,000 to 99,999. A draw of 800
    // with a second one of 4,321 gives 24,321.
    const SI32 base = r <= 700 ? 10000 : r <= 820 ? 20000 : r <= 890 ? 40000 : r <= 940 ? 60000
                    : r <= 970 ? 70000 : r <= 990 ? 80000 : 90000;
    return base + platform::GameRand() % 10000;
}

}  // namespace

void cltCharServer::SendHealEffect(SI32 effectKind) {
    sEffectValue effect;
    effect.Set(effectKind, true, 1, 0, 0);
    sMsgCharStatus body;
    body.Init(static_cast<SI16>(GetCharUnique()), effect);
    cltMsg msg(GAMEMSG_RESPONSE_CHAR_EFFECT, sizeof body, &body);
    SendClientMsg(msg, 1);
}

// Asks the database to start a dated service. Every path returns false and none calls CloseUse:
// the item is not used up here, it travels in the request with its slot. kind selects the pending
// flag, entry the premium record and its date.
bool cltCharServer::UseServiceItem(const cltItem& item, SI32 slot, SI32 kind, SI32 entry, SI32 days,
                                   std::initializer_list<SI32> excluded) {
    if (!pclCI || slot < 1 || slot >= MAX_ITEM_PER_PERSON) return false;
    // Refuses while an earlier request is pending or the service already runs, so a second click
    // sends no second request.
    if (bServicePending[kind] || pclCI->clBI.clPremium[entry].uiUse) return false;
    for (SI32 k : excluded)
        if (pclCI->clBI.clBufInfo.IsHave(k)) return false;
    sDBRequest_UseDateItem request(GetCharUnique(), GetPersonID(), item, static_cast<SI16>(slot), static_cast<SI16>(kind));
    // The date is an absolute day: on day 1000 a service of 30 days gets 1030.
    request.siDate[entry] = DayCount() + days;
    if (pclClient) pclClient->SendDBMsg(0, &request, sizeof request);
    bServicePending[kind] = 1;
    return false;
}

// Collects the kinds that no running buff excludes and draws one of them with equal chances. pclCI
// is used unchecked because UseHealItem has tested it.
bool cltCharServer::UseCandy(const cltItem& item, SI32 slot) {
    const cltBufInfo& buffs = pclCI->clBI.clBufInfo;
    SI32 open[std::size(kCandyKinds)];
    SI32 count = 0;
    for (const sCandyKind& c : kCandyKinds) {
        bool excluded = false;
        for (SI32 k : c.excludedBy) excluded = excluded || buffs.IsHave(k);
        if (!excluded) open[count++] = c.kind;
    }
    // With every kind excluded the candy is kept.
    if (count == 0) return false;
    const SI32 kind = open[platform::GameRand() % count];
    const SI32 power = kind == 1 || kind == 2 || kind == 6 ? 20 : kind == 4 ? 50 : 0;
    // The exclusion list is empty since the loop above has already applied it.
    return UseBuffItem(item, slot, kind, power, 24, {});
}

// Applies a potion to the user or to the user's summon. Life is only added to the pending gain,
// mana changes at once, and organs and diseases change for the user alone.
bool cltCharServer::UsePotion(const cltItemInfo& info, const cltItem& item) {
    cltCharCommon* target = this;
    if (info.siTarget == kSummonTarget) {
        target = pclCM ? pclCM->GetChar(GetSummonCharId()) : nullptr;
        // Without a living summon the use is closed with no effect.
        if (!target || target->GetLife() <= 0) return CloseUse(item);
    }
    // Gains still pending count as used room, so several potions in a row do not overfill. With a
    // maximum of 500, a life of 300 and 150 pending, a potion of 100 gives 50.
    const SI32 room = std::max(0, target->clParam.GetMaxLife() - target->siPendingLifeGain - target->GetLife());
    const SI32 lifeGain = std::min(room, info.siValue19);
    target->siPendingLifeGain += lifeGain;
    const SI32 mana = target->GetMana(), maxMana = target->clParam.GetMaxMana();
    target->SetMana(mana + info.siValue20 < maxMana ? mana + info.siValue20 : maxMana);
    // The gain is measured after the cap: 90 of 100 with a potion of 30 gives 10.
    const SI32 manaGain = target->GetMana() - mana;
    // the organs and diseases are the person's own: a summon's blank record is never saved as them
    if (cltPersonInfo* person = target == this ? GetPersonInfo() : nullptr) {
        cltHealthInfo& health = person->clHealthInfo;
        if (info.bValue14 == 1) {
            // The organ values stay within plus and minus this limit; level 50 gives 50.
            const SI32 limit = target->GetLevel() / 2 + 25;
            const SI32 organs[4] = {info.siValue15, info.siValue16, info.siValue17, info.siValue18};
            for (SI32 n = 1; n <= 4; ++n) {
                const SI32 v = organs[n - 1];
                if (v == 0) continue;
                // Tenths are carried by chance, so the average is v / 10: 25 adds 2 and in half
                // the cases 3, -13 takes 1 and in three of ten cases 2.
                SI32 value = health.GetOrgan(n) + v / 10;
                if (platform::GameRand() % 10 < std::abs(v) % 10) value += v > 0 ? 1 : -1;
                value = std::clamp(value, -limit, limit);
                // AddOrgan takes a difference, so the old value is subtracted to land on the
                // clamped one.
                health.AddOrgan(n, value - health.GetOrgan(n));
                SendHealthSave(*person);
            }
        }
        if (info.siDiseaseUnique != 0) {
            bool cured = false;
            // Only the disease that the potion names is cured, and the record is saved only if an
            // organ had it.
            for (UI8* disease : {&health.uiOrg1Disease, &health.uiOrg2Disease, &health.uiOrg3Disease, &health.uiOrg4Disease})
                if (*disease != 0 && *disease == info.siDiseaseUnique) *disease = 0, cured = true;
            if (cured) SendHealthSave(*person);
        }
    }
    if (lifeGain > 0) {
        // 20 bytes: two 16-bit values, then four 32-bit ones from offset 4. The sizes must change
        // together.
        UI8 body[20] = {};
        const SI16 head[2] = {static_cast<SI16>(target->GetCharUnique()), kReasonItem};
        const SI32 values[4] = {target->GetLife(), 0, target->siPendingLifeGain, lifeGain};
        std::memcpy(body, head, sizeof head);
        std::memcpy(body + 4, values, sizeof values);
        cltMsg msg(GAMEMSG_RESPONSE_CHAR_LIFE, sizeof body, body);
        SendNetMsg(msg);
    }
    if (manaGain > 0) {
        const SI16 body[4] = {static_cast<SI16>(target->GetCharUnique()), kReasonItem, static_cast<SI16>(target->GetMana()),
                              static_cast<SI16>(manaGain)};
        cltMsg msg(GAMEMSG_RESPONSE_CHAR_MANA, sizeof body, body);
        SendNetMsg(msg);
    }
    return CloseUse(item);
}

// Chooses the action by the item's heal effect. A plain false leaves the item unused; effects
// applied at once end in CloseUse, while services and buffs go through their own methods. Any
// number without a case is treated as a potion.
bool cltCharServer::UseHealItem(const cltItemInfo& info, const cltItem& item, SI32 slot) {
    const SI32 unique = item.siUnique;
    if (unique == 2789 || !pclCI) return false;
    // Slot 0 does not count as the bag.
    const bool inBag = slot >= 1 && slot < MAX_ITEM_PER_PERSON;
    cltHealthInfo& health = pclCI->clHealthInfo;
    switch (info.siHealEffect) {
        case 1:
            bNoFirstAttack = 1, dwNoFirstAttackClock = NowClock();
            SendHealEffect(kEffectNoFirstAttack);
            return CloseUse(item);
        case 2:
            // Clears just the frozen bit; the other status bits stay.
            clStatus.siStatus &= ~static_cast<SI32>(kFrozenStatus);
            bUnfreeze = 1, dwUnfreezeClock = NowClock();
            SendHealEffect(kEffectUnfreeze);
            return CloseUse(item);
        case 3: return UseServiceItem(item, slot, 1, 0, 2, {7, 8, 9, 13});
        case 4: return UseServiceItem(item, slot, 2, 1, 30, {});
        case 5:
            if (!inBag) return false;
            health.siHungry = static_cast<SI16>(health.siHungry - kHungerCure);
            SetUpdateSwitch(eUpdateKind::Health, 1, 0);
            return CloseUse(item);
        case 6: {
            if (!inBag) return false;
            bool had = false;
            for (UI8* disease : {&health.uiOrg1Disease, &health.uiOrg2Disease, &health.uiOrg3Disease, &health.uiOrg4Disease})
                if (*disease != 0) *disease = 0, had = true;
            // A healthy person still uses the item up, but nothing is saved.
            if (had) SendHealthSave(*pclCI);
            return CloseUse(item);
        }
        case 7:
            if (!inBag) return false;
            IncreaseFame(kFameGain);
            return CloseUse(item);
        case 8: return UseServiceItem(item, slot, 5, 3, 361, {});
        case 9:
            // At the cap the item is refused and so not lost.
            if (!inBag || health.uiHealthPoint >= kMaxHealthPoint) return false;
            ++health.uiHealthPoint;
            SetUpdateSwitch(eUpdateKind::Health, 1, 0);
            return CloseUse(item);
        case 10: return UseServiceItem(item, slot, 6, 4, 2, {7});
        case 11: return UseBuffItem(item, slot, 5, 0, 24, {9});
        case 13: return UseBuffItem(item, slot, 6, 20, 24, {7});
        case 14: return UseBuffItem(item, slot, 1, 20, 24, {8, 9, 15});
        case 15: return UseBuffItem(item, slot, 2, 20, 24, {8, 9, 16});
        case 18: {
            // Needs a current horse with a type of 1 or more. The increment tests the old count,
            // so the start date is set at the first use and kept at later ones.
            cltPersonHorseInfo& horses = pclCI->clHorseInfo;
            cltHorse* horse = horses.GetCurrentHorse();
            if (!horse || horse->siHorseType < 1) return false;
            // the wings' uses and their first day are kept in the horse's premium fields
            if (horse->siPremiumYears++ == 0) horse->clPremiumStartDate.MakeFromWord(pclClient ? pclClient->uiGameDate : 0);
            SetUpdateSwitch(eUpdateKind::Horses, 1, 0);
            SendHorseSave(horses.siCurrentHorseIndex, *horse, kHorseWingsSaveReason);
            return CloseUse(item);
        }
        case 19: return UseBuffItem(item, slot, 10, 0, 24, {});
        case 20: {
            const cltKindInfoSet* kinds = pclClient ? MainManager<cltKindInfoSet>() : nullptr;
            // The buff's power carries the kind to turn into, or 0 without the kind set.
            return UseBuffItem(item, slot, 11, kinds ? kinds->FindKindFromCode("KIND_RABBIT") : 0, 24, {});
        }
        case 21:
            // With the switch on, of 2754 and 2755 only the one the server currently names can be
            // used.
            if (Switch(Switch_FourLeaf) && (unique == 2754 || unique == 2755) &&
                unique != MainService<cltServerCore>().GetFourLeafUnique())
                return false;
            return UseBuffItem(item, slot, 12, 0, 24, {27});
        case 22: {
            // The table is in hours: 720 are 30 days, 5040 are 210 and 21,600 are 900.
            const SI32 hours = HoursOf(unique, {{2757, 720}, {2759, 5040}, {2760, 21600}, {2761, 21600}});
            return hours != 0 && UseBuffItem(item, slot, 13, 0, hours, {17, 33});
        }
        case 23:
            if (!inBag) return false;
            // The roll can give 0, and the item is used up all the same.
            IncreaseExp(AddExpRoll());
            return CloseUse(item);
        case 25: return UseBuffItem(item, slot, 14, 0, 15, {});
        // Buffs 15 and 16 are the long forms beside 1 and 2: each pair has the same power of 20
        // and shuts the other out in both directions.
        case 26: return UseBuffItem(item, slot, 15, 20, 21600, {8, 9, 1});
        case 27: return UseBuffItem(item, slot, 16, 20, 21600, {8, 9, 2});
        case 28: {
            const SI32 hours = HoursOf(unique, {{2775, 5040}, {2778, 10800}, {2780, 21600}});
            return hours != 0 && UseBuffItem(item, slot, 17, 0, hours, {13, 9, 7, 8, 27, 33});
        }
        case 29:
        case 30: return UseCandy(item, slot);
        case 31: return UseBuffItem(item, slot, 27, 0, 720, {4, 17, 13, 9, 7, 8, 12, 18, 33});
        case 32: {
            const SI32 hours = HoursOf(unique, {{2788, 720}, {2787, 5040}, {2786, 21600}});
            return hours != 0 && UseBuffItem(item, slot, 32, 0, hours, {});
        }
        // Item 2790 runs for 24 hours; any other unique passes 0 hours and sets the last argument
        // instead.
        case 33: return UseBuffItem(item, slot, 33, 0, unique == 2790 ? 24 : 0, {17, 13, 9, 7, 8, 27}, 0, false,
                                    unique != 2790);
        default: return UsePotion(info, item);
    }
}
