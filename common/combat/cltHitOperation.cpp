/*
 * Resolves attacks against struck characters and turns queued magic records into such attacks. An
 * attack first passes one hit roll against the aimed character, then the attack type's flags
 * choose who is struck, and only when that list is complete does each entry get its critical roll
 * and go to the main object's CalcDamage. Magic records are popped one by one; a heal is applied
 * directly, while the other known codes build an aimed strike and send it through the main
 * object's HitOperation. Random draws are taken in a fixed order, so moving a roll or a check in
 * front of one changes later results.
 */
#include "common/combat/cltHitOperation.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltIDManager.h"
#include "common/combat/cltMagicManager.h"
#include "common/map/cltMapCommon.h"
#include "common/protocol/Msg0200Char.h"
#include "common/records/KindConstants.h"
#include "common/records/TupleRecords.h"
#include "common/records/cltAttackTargetList.h"
#include "common/records/cltAttackTypeInfo.h"
#include "common/records/cltPersonInfo.h"
#include "platform/Random.h"

namespace {

constexpr SI32 STATUS_POISON = 1;
constexpr SI32 STATUS_CRITICAL_CURSE = 8;
constexpr SI32 ATTACKTYPE_MAGIC = 20;
constexpr SI32 ATTACKTYPE_POISON = 25;
constexpr SI32 ATTACKTYPE_ICE = 26;
constexpr SI32 ATTACKTYPE_MAGICFIREBURN = 62;
constexpr SI32 kIceMagicKind = 73;
constexpr SI32 kFireBurnMagicKind = 61;
constexpr SI32 kCriticalItem1 = 13600;
constexpr SI32 kCriticalItem2 = 13601;
constexpr SI32 kWeaponSlot1 = 2;
constexpr SI32 kWeaponSlot2 = 8;
constexpr SI32 kChanceCriticalValue = 19;
constexpr SI32 kAreaDefaultRange = 2;
constexpr SI32 kStatusLifeCode = 4;
constexpr SI32 kPvpRatesSetting = 18;  // the server settings' byte of the PVP hit rates

bool IsPoisoned(const cltCharCommon& c) { return (c.clStatus.siStatus & STATUS_POISON) != 0; }

// The clients round the character hear it (its own link too).
void SendAround(cltCharManager& chars, SI32 id, UI16 type, const void* body, UI32 size) {
    // Without a server-side character for the id, the message is silently dropped.
    cltCharCommon* server = chars.GetCharOnServer(id);
    if (!server) return;
    cltMsg msg(type, size, body);
    server->SendClientMsg(msg, 1);
}

void SendMiss(cltCharManager& chars, SI32 attackerId, const cltCharCommon* aimed, bool dodge) {
    sMsgHit body;
    // Cleared first because only four fields are filled below; whatever else the record holds goes
    // out as zero.
    ZeroRecord(&body);
    body.siCharUnique = aimed ? aimed->GetCharUnique() : 0;
    body.uiMiss = dodge ? 0 : 1;
    body.uiDodge = dodge ? 1 : 0;
    // An aimed character that is not a monster sets this to 1; a monster, or no aimed character,
    // leaves 0.
    body.uiNotMonster = aimed && !aimed->IsAtb(ATB_MONSTER) ? 1 : 0;
    SendAround(chars, attackerId, GAMEMSG_RESPONSE_HIT, &body, sizeof body);
}

bool HasCriticalItem(const cltCharCommon& c) {
    const cltPersonInfo* person = c.GetPersonInfo();
    if (!person) return false;
    // The first match ends the search, so carrying the item in both slots counts once.
    for (SI32 slot : {kWeaponSlot1, kWeaponSlot2}) {
        const SI32 unique = person->clCharItem.clItem[slot].siUnique;
        if (unique == kCriticalItem1 || unique == kCriticalItem2) return true;
    }
    return false;
}

// The attacker's critical chance in per mille against one struck target; the set-item chance rolls
// once per slot.
SI32 CriticalChance(cltCharCommon& attacker) {
    SI32 c = attacker.clParam.siCriticalRate;
    // Dividing first drops the remainder: a rate of 250 gains 2 * 5 = 10, and a rate below 100
    // gains nothing. Each later step works on the result of the one before, so their order
    // matters.
    if (HasCriticalItem(attacker)) c = c + (c / 100) * 5;
    // Here the product comes before the division, so small rates shrink too: 260 with a curse of
    // 50 percent becomes 130.
    if (attacker.clStatus.siStatus & STATUS_CRITICAL_CURSE) c = c - c * attacker.siCriticalCursePercent / 100;
    if (IsPersonId(attacker.GetId())) c = c + (c / 100) * attacker.clBless.GetCriticalBonus(&attacker);
    if (Switch(Switch_Set_Item_Add) && attacker.siSetItem[0] != 0) {
        // Two separate statements keep the order of the two slots' draws fixed; folding them into
        // one expression would leave that order to the compiler.
        const SI32 m1 = attacker.clParam.SetItemValue(&attacker, kChanceCriticalValue, 1);
        const SI32 m2 = attacker.clParam.SetItemValue(&attacker, kChanceCriticalValue, 2);
        c = c + c * (m1 + m2) / 100;
    }
    return c;
}

// The larger of the two axis distances, so a reach describes a square: from (3, 4) to (5, 9) is 5.
SI32 TileDistance(SI32 x1, SI32 y1, SI32 x2, SI32 y2) { return std::max(std::abs(x1 - x2), std::abs(y1 - y2)); }

// An area of up to 25 by 25 tiles is read from the map's character layer, while that layer names
// every character of the map; a wider one, or one on a map where characters have shared a tile, by
// the walk over every active character.
constexpr SI32 kAreaTileReach = 12;
// 25 * 25 = 625 places, the most that AreaCandidates can write for the widest reach it accepts.
constexpr SI32 kAreaTileLimit = (2 * kAreaTileReach + 1) * (2 * kAreaTileReach + 1);

// The active-list places of the characters standing on the tiles within reach of (cx, cy) on the
// attacker's map, in the active list's order, so the struck targets and their order are those of
// the walk over every active character; -1 when the area is too wide or the attacker has no map.
SI32 AreaCandidates(const cltCharCommon& attacker, const cltIDManager& ids, SI32 cx, SI32 cy, SI32 reach,
                    SI32 (&found)[kAreaTileLimit]) {
    const cltMapCommon* on = attacker.GetMap();
    // The caller takes -1 as a request for the full walk, whereas a count of 0 means the tiles
    // were read and nobody stood there.
    if (!on || reach > kAreaTileReach || on->HasSharedTile()) return -1;
    // Clipped to the map: with a width of 100, a centre at 95 and a reach of 12, columns 83 to 99
    // are read.
    const SI32 x0 = std::max(cx - reach, 0), x1 = std::min(cx + reach, on->GetWidth() - 1);
    const SI32 y0 = std::max(cy - reach, 0), y1 = std::min(cy + reach, on->GetHeight() - 1);
    SI32 count = 0;
    for (SI32 y = y0; y <= y1; ++y) {
        for (SI32 x = x0; x <= x1; ++x) {
            const SI32 id = on->GetCharAt(x, y);
            // Empty tiles, and characters without a place in the active list, are left out.
            const SI32 at = id > 0 ? ids.GetActivePos(id) : -1;
            if (at >= 0) found[count++] = at;
        }
    }
    // Tiles were read row by row; sorting the places restores the active list's order, which
    // decides which target gets which random draw later.
    std::sort(found, found + count);
    return count;
}

}  // namespace

bool BattleHitOperation(cltCommonLogic& main, SI32 attackerId, const sAttackInfo* attack, SI16 range,
                        sDamageInfo* target, cltMapCommon*) {
    cltCharManager* chars = MainManager<cltCharManager>(&main);
    if (!chars || !attack || !target) return false;
    cltAttackTargetList list;
    // The damage record doubles as the aim: siKind holds the struck character's id, siValue1 the
    // hit rate, siValue2 the evasion and clShort3 the map and tile.
    const SI32 aimedId = target->siKind;
    if (!chars->IsValidCharId(aimedId) || !chars->IsValidCharId(attackerId)) return false;
    cltCharCommon* attacker = chars->GetChar(attackerId);
    cltCharCommon* aimed = chars->GetChar(aimedId);
    if (!attacker || !aimed) return false;
    // Done before the hit roll, so a live target learns of its attacker even when the attack
    // misses.
    if (chars->IsLiveCharId(aimedId)) aimed->SetAttacker(attackerId);

    // the hit roll: per ten thousand with a dodge band under the switch, else percent
    const SI32 hitRate = target->siValue1;
    bool hit = false, dodge = false;
    if (Switch(Switch_HealthAddChange)) {
        // One draw decides both outcomes. With a rate of 7000 and an evasion of 1000, rolls up to
        // 7000 hit, 7001 to 7500 dodge and the rest miss.
        const SI32 roll = platform::GameRand() % 10000;
        hit = roll <= hitRate;
        dodge = !hit && roll <= hitRate + target->siValue2 / 2;
    } else {
        hit = platform::GameRand() % 100 <= hitRate;
    }
    if (!hit) {
        SendMiss(*chars, attackerId, aimed, dodge);
        return false;
    }
    // Called once the roll succeeds, before the target checks below, which may still refuse the
    // attack.
    if (cltCharCommon* struck = chars->GetCharOnServer(aimedId)) struck->OnHitBy(static_cast<SI16>(attackerId));

    const cltAttackTypeInfo* types = MainManager<cltAttackTypeInfo>(&main);
    // Without the type table the flags are 0, which ends in the error report and an empty list.
    // When several flags are set, the order of the tests below decides which one counts.
    const UI32 flags = types ? types->GetTargetFlags(attack->siAttackType) : 0;
    const bool sameMap = attacker->GetMapIndex() == aimed->GetMapIndex();
    if (flags & ATTACKTYPE_TARGET_INREACH) {
        if (!chars->IsLiveCharId(attackerId) || !chars->IsLiveCharId(aimedId)) return false;
        // A poisoned target is exempt from the same-map rule, here and in the single-target
        // branch.
        if (!IsPoisoned(*aimed) && !sameMap) return false;
        // Out of range nothing is added, yet the attack still counts as resolved and returns true.
        if (attacker->IsInAttackRange(aimedId, range)) list.Add(aimedId, *attack);
    } else if (flags & ATTACKTYPE_TARGET_ONE) {
        // Only the target has to be alive here; the attacker may already be dead, in which case
        // the critical roll below is skipped.
        if (!chars->IsLiveCharId(aimedId)) return false;
        if (!IsPoisoned(*aimed) && !sameMap) return false;
        list.Add(aimedId, *attack);
    } else if (flags & ATTACKTYPE_TARGET_AREA) {
        const SI32 reach = range <= 0 ? kAreaDefaultRange : range;
        if (!chars->IsValidCharId(attackerId)) return false;
        // The area lies round the aimed tile, not round the aimed character's present position,
        // and is searched on the attacker's map.
        const SI32 cx = target->clShort3.siSecond, cy = target->clShort3.siThird;
        const SI32 map = attacker->GetMapIndex();
        const cltIDManager* ids = chars->GetIDManager();
        // Both ways of finding candidates pass through this one filter, so a character read from
        // the tiles meets the same conditions as one from the full walk.
        auto consider = [&](SI32 id) {
            // the place first: the enemy rules are the dear test, and few are in reach
            if (!chars->IsLiveCharId(id)) return;
            const cltCharCommon* c = chars->GetChar(id);
            if (!c || c->GetMapIndex() != map) return;
            const SI32 d = TileDistance(c->GetX(), c->GetY(), cx, cy);
            if (d > reach || !attacker->IsEnemy(id) || list.Contains(id)) return;
            // Power falls with distance: for power 1000 and reach 2, distance 1 loses 33 percent
            // and leaves 670, distance 2 loses 66 percent and leaves 340. Dividing by reach + 1
            // keeps the loss below 100 percent at the edge.
            sAttackInfo each = *attack;
            // kept in 32 bits: a strong attack must not turn negative
            each.siPower = attack->siPower - (d * 100 / (reach + 1)) * attack->siPower / 100;
            list.Add(id, each);
        };
        SI32 found[kAreaTileLimit];
        const SI32 count = ids ? AreaCandidates(*attacker, *ids, cx, cy, reach, found) : -1;
        if (count >= 0) {
            for (SI32 i = 0; i < count; ++i) consider(ids->GetActiveId(found[i]));
        } else {
            for (SI32 i = 0, n = ids ? ids->GetActiveNum() : 0; i < n; ++i) consider(ids->GetActiveId(i));
        }
    } else {
        ReportError("A1284", "attacktype:%d kind:%d", attack->siAttackType, attacker->GetKind());
    }

    SI32 id = 0;
    sAttackInfo each{};
    // Striking starts after the search has ended, so a death caused by CalcDamage cannot disturb
    // the walk over the active list.
    while (list.TakeFirst(&id, &each)) {
        // Worked out anew for each target, because the set-item values may draw random numbers
        // each time.
        const SI32 chance = CriticalChance(*attacker);
        // The live test comes first, so a dead attacker uses no draw here; it is repeated per
        // target since an earlier hit may have changed the answer. A chance of 250 succeeds on
        // rolls 0 to 249.
        const bool critical = chars->IsLiveCharId(attackerId) && platform::GameRand() % 1000 < chance;
        main.CalcDamage(attackerId, id, &each, critical);
    }
    return true;
}

bool ReadMagicHit(const void* bytes, SI32 length, sMagicHitInfo* out) {
    if (!bytes || !out || length < MAGIC_HIT_LENGTH_BASE) return false;
    // Zeroed before the copy, so fields beyond a short record read as 0 and the code can be
    // examined before the length it requires is known.
    std::memset(out, 0, sizeof *out);
    std::memcpy(out, bytes, static_cast<size_t>(std::min<SI32>(length, sizeof *out)));
    const SI32 need = out->siHitCode == MAGIC_HIT_RING     ? MAGIC_HIT_LENGTH_RING
                      : out->siHitCode == MAGIC_HIT_SQUARE ? MAGIC_HIT_LENGTH_SQUARE
                                                           : MAGIC_HIT_LENGTH_BASE;
    return length >= need;
}

namespace {

// The caster's hit rate and the target's evasion for a magic's strike.
void MagicRates(cltCharCommon& caster, cltCharCommon& target, bool casterRateWithoutSwitch, SI32* hitRate,
                SI32* evasion) {
    // The scale has to match the roll in BattleHitOperation. Without the switch that roll runs
    // from 0 to 99, so a rate of 100 lands every time.
    if (Switch(Switch_HealthAddChange)) {
        *hitRate = caster.clParam.GetHitRate(&target, true);
        *evasion = target.clParam.GetDodgeRate(&caster, true);
    } else {
        *hitRate = casterRateWithoutSwitch ? caster.clParam.GetHitRate(&target, true) : 100;
        *evasion = 0;
    }
}

// A strike of the caster's at the target's place with its rates, range 1.
void MagicStrike(cltCommonLogic& main, cltCharCommon& caster, cltCharCommon& target, SI32 type, SI32 power,
                 SI32 kind, bool casterRateWithoutSwitch) {
    SI32 hitRate = 0, evasion = 0;
    MagicRates(caster, target, casterRateWithoutSwitch, &hitRate, &evasion);
    sShort3 place;
    // Map, x, y in this order: the area branch of the hit operation takes its centre from the
    // second and third values.
    place.Set(static_cast<SI16>(target.GetMapIndex()), target.GetX(), target.GetY());
    sDamageInfo aimed;
    aimed.Set(target.GetId(), &place, hitRate, evasion, 0);
    const sAttackInfo attack{type, power, kind};
    main.HitOperation(caster.GetId(), &attack, 1, &aimed, caster.GetMap());
}

// One record; false ends the pass.
bool ApplyMagicHit(cltCommonLogic& main, cltCharManager& chars, const sMagicHitInfo& hit) {
    // Records name their participants by unique number, looked up only now; an id below 1 is
    // treated as a participant who is gone.
    const SI32 casterId = chars.CharIdFromUnique(hit.siCasterUnique);
    const SI32 targetId = chars.CharIdFromUnique(hit.siTargetUnique);
    // without the switch the caster's own hit rate counts only under the server's PVP-rates setting
    const bool kPvpRates = main.uiWorldSetting[kPvpRatesSetting] == 1;
    switch (hit.siHitCode) {
        case MAGIC_HIT_HEAL: {
            // An unresolved participant ends the whole pass, while a dead one, tested next, only
            // costs this record.
            if (casterId < 1 || targetId < 1) return false;
            if (!chars.IsLiveCharId(casterId) || !chars.IsLiveCharId(targetId)) return true;
            cltCharCommon* target = chars.GetChar(targetId);
            if (!target) return true;
            // Life is raised before the message is built, so clients receive the new total
            // together with the record's healing value.
            target->IncreaseLife(hit.siValue);
            sEffectValue effect;
            effect.Set(kStatusLifeCode, true, target->GetLife(), hit.siValue, 0);
            sMsgCharStatus body;
            body.Init(static_cast<SI16>(target->GetCharUnique()), effect);
            SendAround(chars, targetId, GAMEMSG_RESPONSE_CHAR_EFFECT, &body, sizeof body);
            if (target->IsSummon())
                if (cltCharCommon* server = chars.GetCharOnServer(targetId)) server->RefreshOwnerRecord();
            return true;
        }
        case MAGIC_HIT_TARGET: {
            // Stricter than healing: a dead caster or target also ends the pass.
            if (!chars.IsLiveCharId(casterId) || !chars.IsLiveCharId(targetId)) return false;
            const SI32 type = hit.siKind == kIceMagicKind ? ATTACKTYPE_ICE : ATTACKTYPE_MAGIC;
            MagicStrike(main, *chars.GetChar(casterId), *chars.GetChar(targetId), type, hit.siValue, hit.siKind,
                        kPvpRates);
            return true;
        }
        case MAGIC_HIT_RING: {
            if (!chars.IsLiveCharId(casterId)) return false;
            cltCharCommon* caster = chars.GetChar(casterId);
            cltMapCommon* map = caster ? caster->GetMap() : nullptr;
            if (!map) return false;
            const SI32 type = hit.siKind == 37 || hit.siKind == 84        ? ATTACKTYPE_POISON
                              : hit.siKind == kFireBurnMagicKind ? ATTACKTYPE_MAGICFIREBURN
                                                                 : ATTACKTYPE_MAGIC;
            // Both are held to at least 1, which keeps the division by R below valid and the ring
            // clear of the caster's own tile.
            const SI32 r = std::max(hit.siExtra[0], 1), R = std::max(hit.siExtra[1], 1);
            const SI32 d = std::min(r, R);
            // With R = 5 and a value of 100, a ring at r = 2 strikes with 3 * 100 / 5 = 60. From r
            // = 5 outward the factor stays at 1, giving 20.
            const SI32 power = std::max(R - d, 1) * hit.siValue / R;
            const SI32 x = caster->GetX(), y = caster->GetY();
            for (SI32 dy = -r; dy <= r; ++dy) {
                for (SI32 dx = -r; dx <= r; ++dx) {
                    // Keeps only the border of the square: for r = 2, 16 of the 25 tiles.
                    if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
                    const SI32 id = map->GetCharAt(x + dx, y + dy);
                    if (id < 1 || !chars.IsLiveCharId(id) || !caster->IsEnemy(id)) continue;
                    // Each enemy on the ring gets a strike of its own, with its own rates and hit
                    // roll.
                    MagicStrike(main, *caster, *chars.GetChar(id), type, power, hit.siKind, kPvpRates);
                }
            }
            return true;
        }
        case MAGIC_HIT_SQUARE: {
            if (casterId < 1 || targetId < 1) return false;
            // the square only marks the splash; the target alone is struck
            cltCharCommon* caster = chars.GetChar(casterId);
            cltCharCommon* target = chars.GetChar(targetId);
            if (!caster || !target || !chars.IsLiveCharId(casterId) || !caster->GetMap()) return true;
            // Whether the caster's own rate counts without the switch depends on the service area
            // here, not on the server setting used by the target and ring codes.
            const bool areaRates = main.IsWhereServiceArea(ConstServiceArea_English | ConstServiceArea_QZTChina |
                                                           ConstServiceArea_Europe);
            MagicStrike(main, *caster, *target, ATTACKTYPE_MAGIC, hit.siValue, hit.siKind, areaRates);
            return true;
        }
        default:
            ReportError("fdsf93jfdf", "dv9ejd:%d", hit.siHitCode);
            // Returning true lets the records behind an unknown code still be applied.
            return true;
    }
}

}  // namespace

void BattleMagicHitOperation(cltCommonLogic& main) {
    cltMagicManager* magics = MainManager<cltMagicManager>(&main);
    cltCharManager* chars = MainManager<cltCharManager>(&main);
    if (!magics || !chars) return;
    UI8 bytes[MAGIC_HIT_SIZE];
    SI32 length = 0;
    // A record leaves the queue before it is examined, so the one that ends the pass is used up
    // and only those after it wait for the next call.
    while (magics->PopHit(bytes, &length)) {
        if (length >= MAGIC_HIT_MAX_LENGTH) {
            ReportError("dsfv8dfjd", "fSDfcv9df:%d", length);
            continue;
        }
        sMagicHitInfo hit;
        if (!ReadMagicHit(bytes, length, &hit)) continue;
        if (!ApplyMagicHit(main, *chars, hit)) return;
    }
}
