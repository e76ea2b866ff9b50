// The lasting statuses of a server character (poison, ice, freezing, burning and the four curses),
// the drain heal, their ticks and expiries, and the hunger an action costs.
#include <algorithm>
#include <bit>
#include <cstdlib>

#include "NLib/cltCommonLogic.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "NLib/NTextMgr.h"
#include "common/protocol/Msg0100Notice.h"
#include "common/protocol/Msg0200Char.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/TupleRecords.h"

namespace {

// Runs the timed statuses of a character from start to end. An Apply method sets a bit in the
// status word and fills the clLasting record at that bit's index, StatusStep deals the hits and
// finds what has run out, and EndLasting takes the status off again. Starts and ends are told to
// the characters around by SendStatus, so bit, record and message have to change together. The
// same pass spreads the village aura and lets go of old claims, while the drain heal, the timed
// bonus and hunger are worked out on demand.
constexpr UI32 kClaimFrames = 140;

// The position of a bit is also the index of its record: 1 uses record 0, 512 record 9 and 1024
// record 10. A new status needs a single free bit, a row in kKinds and room in clLasting.
constexpr SI32 kBitPoison = 1, kBitIce = 2, kBitCurse4 = 4, kBitCurse8 = 8, kBitCurse64 = 64, kBitCurse128 = 128,
               kBitBurn = 256, kBitFrozen = 512, kBitItemState = 1024;
// The effect kind of each lasting bit in message 231.
struct sStatusKind {
    SI32 bit, kind;
};
constexpr sStatusKind kKinds[] = {{kBitPoison, 1}, {kBitIce, 2},     {kBitCurse4, 7},   {kBitCurse8, 8},
                                  {kBitCurse64, 9}, {kBitCurse128, 10}, {kBitBurn, 14}, {kBitFrozen, 15},
                                  {kBitItemState, 17}};
constexpr SI32 kEffectDrain = 3, kEffect5 = 5, kEffect6 = 6;
constexpr UI32 kTickMs = 2000, kBurnMs = 20000, kPoisonMs = 20000;
constexpr UI32 kEffect5Ms = 60000, kEffect6Ms = 30001;
constexpr SI32 kPoisonHitKind = 21, kBurnHitKind = 61;
constexpr SI32 kHungerFloor = -300;
constexpr SI32 kNoticeCaptionText = 5614, kItemStateEndText = 6413, kTimedBonusText = 6412;
constexpr UI32 kTimedBonusMs = 600000;
constexpr SI32 kTimedBonusKind = 4, kTimedBonusStep = 4, kTimedBonusMax = 20;
// The village aura: every 10 seconds to the characters within 20 tiles.
constexpr UI32 kAuraMs = 10000;
constexpr SI32 kAuraRange = 20, kAuraCap = 50;
constexpr UI8 kAuraChiefRank = 1, kAuraGMState = 1, kAuraPersonKind = 5;

SI32 KindOf(SI32 bit) {
    for (const sStatusKind& k : kKinds)
        if (k.bit == bit) return k.kind;
    return 0;
}
// Expects exactly one bit. For 0 the count would be 32, and several bits would give the index of
// the lowest.
SI32 IndexOf(SI32 bit) { return std::countr_zero(static_cast<UI32>(bit)); }
// The limit itself has not elapsed yet: a tick of 2000 ms comes due at 2001.
bool Elapsed(UI32 now, UI32 then, UI32 ms) { return ClockInterval(now, then) > ms; }
// Level 50 gives 5000 + 2000 = 7000 ms. From level 100 on it stays at 12000, and a negative level
// gives 2000. The product is taken in 64 bits so that a huge level cannot overflow before the
// clamp.
UI32 FreezeDuration(SI32 level) { return static_cast<UI32>(std::clamp<SI64>(static_cast<SI64>(level) * 100, 0, 10000)) + 2000; }
// Level 100 gives 3000 + 5000 = 8000 ms, and the longest, from level 500 on, is 20000.
UI32 CurseDuration(SI32 level) { return static_cast<UI32>(std::clamp<SI64>(static_cast<SI64>(level) * 30, 0, 15000)) + 5000; }

}  // namespace

// Empties the records without sending anything, unlike EndAllStatus, which tells the characters
// around.
void cltCharServer::ClearLastingStatus() {
    for (sLastingStatus& s : clLasting) s = {};
    bDrainFlag = bEffectFlag5 = bEffectFlag6 = 0;
    dwEffectClock5 = dwEffectClock6 = 0;
    siSpeedCut = 0;
    siItemStateKind = 0;
}

void cltCharServer::SendStatus(SI32 kind, bool on, SI32 value1, SI32 value2, SI32 value3) {
    sEffectValue effect;
    effect.Set(kind, on, value1, value2, value3);
    sMsgCharStatus body;
    body.Init(static_cast<SI16>(GetCharUnique()), effect);
    cltMsg msg(GAMEMSG_RESPONSE_CHAR_EFFECT, sizeof body, &body);
    // The 1 covers the neighbouring cells and does not leave out the character itself, so its own
    // client learns of the change as well.
    SendClientMsg(msg, 1);
}

// For poison and burning only, since any other bit would get the burning time. A second
// application takes over attacker and power and starts the time anew. The tick clock starts at
// now, so the first hit comes after a full tick and not at once.
void cltCharServer::StartTicking(SI32 bit, SI16 attackerId, SI32 powerPerTick) {
    const UI32 now = NowClock();
    sLastingStatus& s = clLasting[IndexOf(bit)];
    clStatus.siStatus |= bit;
    s.siAttacker = attackerId;
    s.dwDuration = bit == kBitPoison ? kPoisonMs : kBurnMs;
    s.dwStart = s.dwTick = now;
    s.siPower = powerPerTick;
    SendStatus(KindOf(bit), true, 0, 0, 0);
}

// Damage 100 makes 50 for each tick; damage 1 is halved to 0.
void cltCharServer::ApplyPoison(SI16 attackerId, SI32 damage) { StartTicking(kBitPoison, attackerId, damage / 2); }

// Damage 100 makes 10 for each tick.
void cltCharServer::ApplyBurn(SI16 attackerId, SI32 damage) { StartTicking(kBitBurn, attackerId, damage / 10); }

namespace {
void StartFreeze(cltCharServer& c, SI32 bit, SI32 level, UI32 now) {
    cltCharServer::sLastingStatus& s = c.clLasting[IndexOf(bit)];
    const UI32 duration = FreezeDuration(level);
    // A freeze that has already run longer than the new one would last keeps its own time. At 9000
    // ms into a freeze of 12000, a new one of 2000 changes nothing; at 1500 ms in, it starts the
    // time again with 2000.
    const bool keep = (c.clStatus.siStatus & bit) && ClockInterval(now, s.dwStart) > duration;
    if (!keep) s.dwStart = now, s.dwDuration = duration;
    c.clStatus.siStatus |= bit;
}
}  // namespace

// The message and the order to stand are given even when StartFreeze kept the running time.
void cltCharServer::ApplyIce(SI32 level) {
    StartFreeze(*this, kBitIce, level, NowClock());
    SendStatus(KindOf(kBitIce), true, 0, 0, 0);
    OrderStand(GetId(), 0);
}

void cltCharServer::ApplyFrozen(SI32 level) {
    StartFreeze(*this, kBitFrozen, level, NowClock());
    SendStatus(KindOf(kBitFrozen), true, 0, 0, 0);
    OrderStand(GetId(), 0);
}

// Called on the caster, while the status goes onto the target. A target that already has this
// curse is refused, so curses neither stack nor renew, and every refusal comes before any mana is
// spent.
SI32 cltCharServer::ApplyCurse(SI32 bit, SI32 cap, SI32 level, SI32 power, SI32 manaCost, SI16 targetId) {
    cltCharServer* target = pclCM ? pclCM->GetCharServer(targetId) : nullptr;
    if (!target || (target->clStatus.siStatus & bit)) return 0;
    const SI32 mana = GetMana();
    // Too little mana weakens the curse instead of stopping it: power 20 at cost 40 with 10 mana
    // left becomes power 5 at cost 10. With no mana at all this step is skipped, and the test
    // below refuses the curse.
    if (manaCost > 0 && mana > 0 && mana < manaCost) {
        power = static_cast<SI32>(static_cast<SI64>(power) * mana / manaCost);
        manaCost = mana;
    }
    if (power <= 0 || mana < manaCost) return 0;
    // The cap comes after the weakening. Power 100 with half the mana is 50 and is then cut to a
    // cap of 30; the other way round would leave 15.
    power = std::min(power, cap);
    sLastingStatus& s = target->clLasting[IndexOf(bit)];
    target->clStatus.siStatus |= bit;
    s.dwStart = NowClock();
    s.dwDuration = CurseDuration(level);
    s.siPower = power;
    SI32 value2 = 0;
    switch (bit) {
        case kBitCurse4: target->siAttackCursePercent = power; break;
        case kBitCurse8: target->siCriticalCursePercent = power; break;
        case kBitCurse64: target->siDefenceCursePercent = power; break;
        case kBitCurse128: {
            SI32& speed = target->clParam.siMoveSpeed;
            // Speed 200 with power 50 becomes 100. Despite its name, siSpeedCut keeps the speed
            // that is left, not the amount taken off, and the message carries the same value.
            speed = std::max<SI32>(0, speed - static_cast<SI32>(static_cast<SI64>(speed) * power / 100));
            target->siSpeedCut = value2 = speed;
            break;
        }
        default: break;
    }
    if (manaCost > 0) DecreaseMana(manaCost);
    // The message goes out around the target, but the mana in it is the caster's, so it is read
    // after the cost has been taken.
    target->SendStatus(KindOf(bit), true, GetMana(), value2, 0);
    return 1;
}

// This and the next three differ only in bit and cap. The caps are percentages: 30 for attack, 80
// for critical, 30 for defence and 50 for speed.
SI32 cltCharServer::ApplyStatus4(SI32 level, SI32 power, SI32 manaCost, SI16 targetId) {
    return ApplyCurse(kBitCurse4, 30, level, power, manaCost, targetId);
}
SI32 cltCharServer::ApplyStatus8(SI32 level, SI32 power, SI32 manaCost, SI16 targetId) {
    return ApplyCurse(kBitCurse8, 80, level, power, manaCost, targetId);
}
SI32 cltCharServer::ApplyStatus64(SI32 level, SI32 power, SI32 manaCost, SI16 targetId) {
    return ApplyCurse(kBitCurse64, 30, level, power, manaCost, targetId);
}
SI32 cltCharServer::ApplyStatus128(SI32 level, SI32 power, SI32 manaCost, SI16 targetId) {
    return ApplyCurse(kBitCurse128, 50, level, power, manaCost, targetId);
}

// Heals by at most 30 percent of the base and never more than the missing life. Base 200 at 50
// percent gives 60, and with 40 life missing 40; if the cost is 20 and only 10 mana is left, 20 is
// healed for 10 mana. At full life it answers false and costs nothing.
bool cltCharServer::DrainHeal(SI32 amountBase, SI32 percent, SI32 manaCost) {
    const SI64 missing = static_cast<SI64>(clParam.GetMaxLife()) - GetLife();
    SI64 heal = std::min(static_cast<SI64>(amountBase) * std::min<SI32>(percent, 30) / 100, missing);
    const SI32 mana = GetMana();
    if (manaCost > 0 && mana > 0 && mana < manaCost) {
        heal = heal * mana / manaCost;
        manaCost = mana;
    }
    if (heal <= 0 || mana < manaCost) return false;
    // Stands until the next StatusStep clears it.
    bDrainFlag = 1;
    IncreaseLife(static_cast<SI32>(heal));
    if (manaCost > 0) DecreaseMana(manaCost);
    SendStatus(kEffectDrain, true, GetLife(), GetMana(), static_cast<SI32>(heal));
    return true;
}

// The item's state has worn off: a notice in the person's own chat.
void cltCharServer::ItemStateEndNotice() { ItemStateNotice(kItemStateEndText); }

void cltCharServer::ItemStateNotice(SI32 text) {
    sChatNoticeInfo notice;
    notice.Set(GetTxtFromMgr(kNoticeCaptionText), GetTxtFromMgr(text), true);
    cltMsg msg(GAMEMSG_RESPONSE_NAMED_LINE, notice.BodySize(), notice.Body());
    SendNetMsg(msg);
}

// While the state is still on, only its time is renewed; power, message and notice belong to a
// fresh start.
void cltCharServer::GiveTimedBonus() {
    const UI32 now = NowClock();
    // the state's own duration, so that the status pass ends it with the bonus time and not at once
    sLastingStatus& s = clLasting[IndexOf(kBitItemState)];
    // Unlike the other clocks here, this one holds the moment of the end and not of the start.
    dwBonusClock = now + kTimedBonusMs;
    s.dwStart = now;
    s.dwDuration = kTimedBonusMs;
    if (clStatus.siStatus & kBitItemState) return;
    clStatus.siStatus |= kBitItemState;
    siItemStateKind = kTimedBonusKind;
    s.siPower = std::clamp(s.siPower + kTimedBonusStep, 0, kTimedBonusMax);
    SendStatus(KindOf(kBitItemState), true, s.siPower, 0, 0);
    ItemStateNotice(kTimedBonusText);
}

// Does not ask whether the status was on, so the message that it is off goes out in either case.
// The power must be zeroed here because GiveTimedBonus adds to what it finds.
SI32 cltCharServer::EndLasting(SI32 bit) {
    clStatus.siStatus &= ~bit;
    if (const SI32 index = IndexOf(bit); index < kLastingStatusCount) clLasting[index].siPower = 0;
    SI32 value1 = 0;
    switch (bit) {
        case kBitCurse4: siAttackCursePercent = 0, value1 = GetMana(); break;
        case kBitCurse8: siCriticalCursePercent = 0, value1 = GetMana(); break;
        case kBitCurse64: siDefenceCursePercent = 0, value1 = GetMana(); break;
        case kBitCurse128: siSpeedCut = 0; break;
        case kBitItemState: siSpeedCut = 0, siItemStateKind = 0, ItemStateEndNotice(); break;
        default: break;
    }
    SendStatus(KindOf(bit), false, value1, 0, 0);
    return 1;
}

SI32 cltCharServer::EndStatus1() { return EndLasting(kBitPoison); }
SI32 cltCharServer::EndStatus2() { return EndLasting(kBitIce); }
SI32 cltCharServer::EndStatus4() { return EndLasting(kBitCurse4); }
SI32 cltCharServer::EndStatus8() { return EndLasting(kBitCurse8); }
SI32 cltCharServer::EndStatus64() { return EndLasting(kBitCurse64); }
SI32 cltCharServer::EndStatus128() { return EndLasting(kBitCurse128); }
SI32 cltCharServer::EndStatus256() { return EndLasting(kBitBurn); }
SI32 cltCharServer::EndStatus512() { return EndLasting(kBitFrozen); }

// Ends the eight combat statuses and sends a message for each. The item state is left to run out
// by its own time.
void cltCharServer::EndAllStatus() {
    EndStatus1();
    EndStatus2();
    EndStatus4();
    EndStatus8();
    EndStatus64();
    EndStatus128();
    EndStatus256();
    EndStatus512();
}

// Deals at most one hit in a call: the tick clock is set to now, so a late pass does not make up
// for missed ticks. The hit comes before the expiry test, and one that is due still lands in the
// pass that ends the status. A dead character takes no hits, but its time runs on.
void cltCharServer::StatusTick(SI32 bit, SI32 hitKind, SI32 hitValue, UI32 now) {
    if (!(clStatus.siStatus & bit)) return;
    sLastingStatus& s = clLasting[IndexOf(bit)];
    if (Elapsed(now, s.dwTick, kTickMs)) {
        s.dwTick = now;
        if (GetLife() > 0 && pclClient) {
            const sAttackInfo attack{hitKind, s.siPower, 0};
            sShort3 place;
            place.siFirst = static_cast<SI16>(GetId());
            place.siSecond = static_cast<SI16>(GetX());
            place.siThird = static_cast<SI16>(GetY());
            sDamageInfo info;
            info.Set(GetId(), &place, hitValue, 0, 0);
            pclClient->HitOperation(s.siAttacker, &attack, 0, &info, GetMap());
        }
    }
    if (Elapsed(now, s.dwStart, s.dwDuration)) EndLasting(bit);
}

void cltCharServer::StatusStep() {
    const UI32 now = NowClock();
    StatusTick(kBitPoison, kPoisonHitKind, 10000, now);
    // These deal no damage and only have to be ended when their time is up.
    for (SI32 bit : {kBitIce, kBitFrozen, kBitCurse4, kBitCurse8, kBitCurse64, kBitCurse128, kBitItemState}) {
        const sLastingStatus& s = clLasting[IndexOf(bit)];
        if ((clStatus.siStatus & bit) && Elapsed(now, s.dwStart, s.dwDuration)) EndLasting(bit);
    }
    StatusTick(kBitBurn, kBurnHitKind, 100, now);
    bDrainFlag = 0;
    AuraStep(now);
    // a claim ends with its claimer, when the claimer turned to another, or 140 frames after the hit
    if (clClaim.siClaimer != 0 && pclCM) {
        // The claim holds the claimer's unique, so the id is looked up afresh in each pass, and a
        // claimer that cannot be found counts as gone.
        const SI32 id = pclCM->CharIdFromUnique(clClaim.siClaimer);
        const cltCharCommon* claimer = pclCM->IsValidCharId(id) ? pclCM->GetChar(id) : nullptr;
        const UI32 frame = pclClient ? pclClient->uiFrame : 0;
        if (!claimer || claimer->clClaim.siClaimant != GetCharUnique() || frame - clClaim.uiLastHitFrame > kClaimFrames)
            ReleaseClaim();
    }
    if (bEffectFlag5 && Elapsed(now, dwEffectClock5, kEffect5Ms)) {
        bEffectFlag5 = 0;
        SendStatus(kEffect5, false, 0, 0, 0);
    }
    // With >= against 30001 the effect ends at the same moment as a test for more than 30000 would
    // end it.
    if (bEffectFlag6 && ClockInterval(now, dwEffectClock6) >= kEffect6Ms) {
        bEffectFlag6 = 0;
        SendStatus(kEffect6, false, 0, 0, 0);
    }
}

void cltCharServer::SpendHunger(SI32 amount) {
    cltPersonInfo* person = GetPersonInfo();
    if (!person || !IsPersonCharUnique(GetCharUnique())) return;
    // At level 40 the extra is 5, and 12 when the load has reached the maximum, so an action of 10
    // costs 15 or 22. Below level 16 it is 1, or 2 when loaded. In the China service area weight
    // makes no difference.
    SI64 extra = std::max<SI32>(GetLevel() / 8, 1);
    const bool heavy = !(pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_China)) &&
                       GetTotalWeight() >= GetMaxWeight();
    if (heavy) extra = extra * 5 / 2;
    SI16& hungry = person->clHealthInfo.siHungry;
    hungry = static_cast<SI16>(std::max<SI64>(kHungerFloor, hungry - amount - extra));
    SetUpdateSwitch(eUpdateKind::Health, 1, 0);
}

namespace {
// A young character gets more of an aura: 30 below level 20, 20 below 30, 10 below 40.
SI32 AuraFor(SI32 value, SI32 level) {
    if (level < 20) return value + 30;
    if (level < 30) return value + 20;
    if (level < 40) return value + 10;
    return value;
}
}  // namespace

void cltCharServer::AuraStep(UI32 now) {
    if (!Elapsed(now, clAnswers.dwAuraClock, kAuraMs)) return;
    // Set before the tests, so a character that has no aura to give is also looked at only once in
    // ten seconds.
    clAnswers.dwAuraClock = now;
    const cltPersonInfo* person = GetPersonInfo();
    if (!person || !IsPersonCharUnique(GetCharUnique()) || !pclCM || !pclCM->IsValidCharId(GetId())) return;
    const SI64 level = GetLevel();
    // Level 100 gives 35 for defence and 20 for attack. The cap of 50 is reached at level 143 for
    // the first and at level 250 for the second.
    const SI32 first = static_cast<SI32>(std::min<SI64>(level * 35 / 100, kAuraCap));
    const SI32 second = static_cast<SI32>(std::min<SI64>(level * 20 / 100, kAuraCap));
    const cltSimpleRank& post = person->clCharRank;
    // The first case comes before any rank and gives both bonuses to everyone in range. Rank 1
    // gives only defence and any other rank only attack, in both cases just to the giver's own
    // village.
    if (clAnswers.uiAuraGMState == kAuraGMState || clAnswers.uiAuraPersonKind == kAuraPersonKind)
        SpreadAura(first, second, true);
    else if (post.uiRankType == kAuraChiefRank)
        SpreadAura(first, 0, false);
    else if (post.uiRankType != 0)
        SpreadAura(0, second, false);
}

// Relies on AuraStep having checked the person record and pclCM, which are used here without a
// test.
void cltCharServer::SpreadAura(SI32 first, SI32 second, bool everyone) {
    const SI32 village = GetPersonInfo()->clCharRank.uiVillageUnique;
    if (!everyone && village <= 0) return;
    const UI32 now = NowClock();
    for (SI32 i = 0;; ++i) {
        const SI32 id = pclCM->GetActiveId(i);
        if (id == 0) break;
        cltCharServer* target = id == GetId() ? nullptr : pclCM->GetCharServer(id);
        if (!target || !pclCM->IsLiveCharId(id) || target->GetMapIndex() != GetMapIndex()) continue;
        // The larger axis counts and must stay below 20, so a character 19 tiles away is reached
        // and one at 20 is not.
        if (std::max(std::abs(target->GetX() - GetX()), std::abs(target->GetY() - GetY())) >= kAuraRange) continue;
        if (!everyone && (!target->GetPersonInfo() || target->GetPersonInfo()->clBI.siHomeVillage != village)) continue;
        const SI32 level = target->GetLevel();
        // The extra goes by the level of the one who receives it and is added after the cap: an
        // aura of 50 gives 80 to a character of level 15.
        if (first > 0) target->clParam.SetTimedDefenceBonus(AuraFor(first, level), static_cast<SI32>(now));
        if (second > 0) target->clParam.SetTimedAttackBonus(AuraFor(second, level), static_cast<SI32>(now));
        // Low levels round down to nothing: at level 2, 70 / 100 is 0, and no message is sent.
        if (first <= 0 && second <= 0) continue;
        // Both bonuses are read back from the target, so the message also carries the one that
        // another giver's aura may have set.
        sMsgCharTimedBonus body{static_cast<SI16>(target->GetCharUnique()),
                                static_cast<SI16>(target->clParam.siTimedDefenceBonus),
                                static_cast<SI16>(target->clParam.siTimedAttackBonus)};
        cltMsg msg(GAMEMSG_RESPONSE_CHAR_PAIR, sizeof body, &body);
        target->SendClientMsg(msg, 1);
    }
}
