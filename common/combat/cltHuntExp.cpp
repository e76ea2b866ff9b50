// Hunting experience: the share of a target's worth that a hit earns, with its bonus percents, the
// strength rule and claims, shared with summons, owners and parties.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NLog.h"
#include "NLib/NShareBuffer.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/combat/cltBattleWorld.h"
#include "common/combat/cltDamageRules.h"
#include "common/combat/cltKillRewards.h"
#include "common/combat/cltMagicKindInfo.h"
#include "common/combat/cltMagicManager.h"
#include "common/items/QuestQueries.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/records/cltAttackTypeInfo.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/PartyQueries.h"
#include "platform/Random.h"
#include "common/services/ServerCore.h"

namespace {

// A hit by magic of this type earns nothing: GiveHitExp turns it away before anything is worked
// out.
constexpr SI32 kDrainMagicType = 11;
constexpr SI32 kProgressKind = 130;
// This bit and STATUS_SPECIAL_GUARD must both be set on a target before its hits stop paying;
// either one alone changes nothing.
constexpr SI32 STATUSWORD_GUARDED = 0x200000;
constexpr SI32 STATUS_SPECIAL_GUARD = 16;
constexpr SI32 kClaimSteps = 100;
constexpr SI32 kResponseStealWarning = 18000;
constexpr SI32 kResponseStealLoss = 18010;
// The reach is measured on the longer axis and is exclusive, so a member 29 away counts and one 30
// away does not.
constexpr SI32 kPartyReach = 30;
constexpr SI32 kPartyLevelGap = 20;
constexpr SI32 kPartyHuntQuest = 100;   // the clear kind whose step a party member's hit runs
constexpr SI32 kPartyKindQuest = 197;   // the party quest of a monster kind
constexpr SI32 kPartyQuestBonus = 20;
constexpr SI32 SKILL_SUMMON_SKILL = 22;  // SKILL_SUMMON
constexpr SI32 kFirstEventMap = 361;
constexpr SI32 kLastEventMap = 365;
constexpr UI8 EVENTMARK_HUNT_BONUS = 3;
// The single-precision factor of the summon shares, widened: 300 x 0.01 gives 2.
const double kShareFactor = static_cast<double>(0.01f);

// A character without person info, for which GetPersonInfo gives null, counts as having no buff.
bool HasBuf(const cltCharCommon& c, SI32 kind) {
    const cltPersonInfo* p = c.GetPersonInfo();
    return p && p->clBI.clBufInfo.IsHave(kind);
}

// The weapon-use skill of an attack type for the kill's skill experience.
SI32 WeaponUseSkill(SI32 type) {
    // The 0 of the default case means that no weapon skill earns. GiveHitExp also takes it as the
    // cue to look at a disguised attacker's own weapon.
    switch (type) {
        case 2: return 16;
        case 3: return 17;
        case 4: return 19;
        case 7: case 53: case 67: return 18;
        case 8: case 54: case 68: return 20;
        case 5: case 6: case 52: case 66: return 21;
        default: return 0;
    }
}

struct sMsgGetExpBody {
    SI16 siCharUnique;
    SI16 siZero;
    SI32 siAmount;
    SI32 siValue;
};
// The body goes out as raw bytes, so its layout is part of the protocol: 2 + 2 + 4 + 4 = 12 with
// no padding.
static_assert(sizeof(sMsgGetExpBody) == 12);

}  // namespace

// GiveHitExp posts rising step numbers, so the last one in the trace tells how far a hit got.
// Without a trace object the call does nothing.
void cltBattleRules::Progress(SI32 step) {
    if (m_world.pclTrace) m_world.pclTrace->Post(kProgressKind, step, 0, 0);
}

// Works out what one hit is worth: the target's experience, raised by the bonus percents, cut by
// the strength rule, wiped by a foreign claim, then scaled by damage while the target lives. It is
// no pure calculation, because it also counts steals, takes experience from a thief and spends
// hunger. Calling it twice for one hit would apply those effects twice.
SI32 cltBattleRules::CalcHuntExp(SI32 attackerId, SI32 targetId, SI32 damage) {
    cltCharCommon* attacker = Char(attackerId);
    cltCharCommon* target = Char(targetId);
    if (!attacker || !target) return 0;
    // A level 1 target is worth exactly its kind's experience, and each further level adds one:
    // 100 at level 11 gives 110.
    SI64 E = m_world.Kind(target->GetKind()).siExp + target->GetLevel() - 1;

    // the bonus percents, added into one
    SI32 B = 0;
    if (m_world.bHuntBonus) {
        // An override of 0 or less is ignored and the service area decides. The chain stops at its
        // first match, so the order of the areas matters.
        if (m_world.bHuntBonusOverride && m_world.siHuntBonusOverride > 0) B = m_world.siHuntBonusOverride;
        else if (m_main.IsWhereServiceArea(ConstServiceArea_English)) B = 30;
        else if (m_main.IsWhereServiceArea(ConstServiceArea_Japan)) B = 50;
        else if (m_main.IsWhereServiceArea(ConstServiceArea_Korea)) B = 20;
        else if (m_main.IsWhereServiceArea(ConstServiceArea_USA)) B = m_world.bExtraBonus && m_world.uiBonusState != 1 ? 30 : 100;
        else if (m_main.IsWhereServiceArea(ConstServiceArea_QZTChina | ConstServiceArea_Europe)) B = 30;
        else B = 100;
    }
    // A running event replaces the area bonus instead of adding to it, even when its percent is
    // lower. If several run, the last name in the list wins.
    for (const char* name : {"VardunDay_HuntExpBonus150_9", "VardunDay_HuntExpBonus150_15", "VardunDay_HuntExpBonus200_21"})
        if (m_world.IsEventTime(name)) B = m_world.EventPercent(name);
    const cltCharCommon* attackerServer = Server(attackerId);
    const bool secondFlag = attackerServer && attackerServer->bHuntBonusFlag2;
    // With both flags the floor of 50 is applied before the 50 is added: a B of 20 becomes 100
    // with both, but 70 with the first flag alone.
    if (attackerServer && attackerServer->bHuntBonusFlag1) {
        if (secondFlag) B = std::max(B, 50);
        B += 50;
    }
    if (const cltCharCommon* t = Server(targetId); t && t->uiEventMark == EVENTMARK_HUNT_BONUS) B += 100;
    const bool person = IsPersonId(attackerId);
    // A non-person attacker takes its bonus from its owner. The owner's flag or buff 13 lifts B to
    // at least 50 and adds nothing to a B that is already higher.
    if (!person) {
        const SI32 ownerId = attacker->GetParentCharId();
        const cltCharCommon* ownerServer = Server(ownerId);
        if (cltCharCommon* owner = Char(ownerId);
            owner && ((ownerServer && ownerServer->bHuntBonusFlag2) || HasBuf(*owner, 13)))
            B = std::max(B, 50);
    } else {
        // The two arrays run in parallel, kind against percent, and must keep equal length and
        // order. The percents of several buffs add up.
        static constexpr SI32 kBufs[] = {17, 7, 8, 9, 13, 27, 26, 33};
        static constexpr SI32 kBufPercent[] = {100, 100, 50, 100, 50, 100, 100, 200};
        bool anyBuf = false;
        for (SI32 i = 0; i < 8; ++i) {
            if (HasBuf(*attacker, kBufs[i])) {
                B += kBufPercent[i];
                anyBuf = true;
            }
        }
        // The second flag is a floor for persons who hold none of the buffs above; one held buff
        // switches it off here.
        if (!anyBuf && secondFlag) B = std::max(B, 50);
        if (m_main.IsCountrySwitch(Switch_Server_Event)) {
            // This list is not the one above: it includes buff 4 and leaves out 33. A holder of 33
            // can therefore still collect the server event bonus.
            bool clean = true;
            for (SI32 k : {9, 8, 7, 4, 13, 17, 27, 26}) clean = clean && !HasBuf(*attacker, k);
            // The three branches exclude each other. The map bonus comes into play when neither
            // event runs, and it does not ask for the absence of buffs.
            if (m_world.IsEventTime("server_event")) {
                const SI32 state = MainService<cltServerCore>().GetServerEventState();
                if (clean && state == 1) B += 50;
                else if (clean && state == 3) B += 100;
            } else if (m_world.IsEventTime("server_event_reward")) {
                if (clean && m_world.IsFirstRankedServer()) B += 100;
                else if (clean && m_world.IsSecondRankedServer()) B += 50;
            } else if (attacker->GetMapIndex() >= kFirstEventMap && attacker->GetMapIndex() <= kLastEventMap) {
                B += 100;
            }
        }
        // Other grades leave both names null and get no league bonus. The second event is
        // consulted only while the first is not running, so the two never add up.
        const SI32 league = attacker->GetPVPGrade();
        const char* first = league == 45 ? "PVP_League_1Grade_Bonus" : league == 40 ? "PVP_League_2Grade_Bonus"
                          : league == 35 ? "PVP_League_3Grade_Bonus" : nullptr;
        const char* second = league == 45 ? "PVP_League_1Grade_Bonus_2" : league == 40 ? "PVP_League_2Grade_Bonus_2"
                           : league == 35 ? "PVP_League_3Grade_Bonus_2" : nullptr;
        if (first && m_world.IsEventTime(first)) B += m_world.EventPercent(first);
        else if (second && m_world.IsEventTime(second)) B += m_world.EventPercent(second);
    }
    // The sum is applied once, so the percents do not compound: 110 with a B of 150 gives 110 +
    // 165 = 275.
    if (B > 0) E = E + E * B / 100;

    // the strength rule
    SI32 code = 0;
    // Cuts the worth of targets weaker than the attacker, for persons above level 20. r is the
    // target's base power as a percent of the attacker's: 130 against 200 gives 65, which first
    // falls under the edge 70, so 275 becomes 165 and the code is 2. From 80 percent on nothing is
    // cut.
    if (person && attacker->GetLevel() > 20) {
        const SI32 P = attacker->clParam.GetBasePower();
        const SI32 T = target->clParam.GetBasePower();
        if (P >= 0) {
            // A power of 0 would divide by zero, so r is set to 0, which lands under the first
            // edge and leaves no experience.
            const SI64 r = P == 0 ? 0 : static_cast<SI64>(T) * 100 / P;
            static constexpr SI32 kEdge[] = {40, 50, 60, 70, 80};
            static constexpr SI32 kRate[] = {0, 30, 40, 60, 80};
            static constexpr SI32 kCode[] = {5, 4, 3, 2, 1};
            for (SI32 i = 0; i < 5; ++i) {
                if (r < kEdge[i]) {
                    E = E * kRate[i] / 100;
                    // Between levels 21 and 49 the experience is cut all the same, but the code
                    // passed on to SpendHunger stays 0.
                    if (attacker->GetLevel() >= 50) code = kCode[i];
                    break;
                }
            }
        }
    }

    // claims
    const SI32 claimer = target->clClaim.siClaimer;
    // A claimed target pays the claimer, the claimer's summon or owner, and the claimer's party.
    // For others E drops to 0, whatever the bonuses made of it.
    if (claimer != 0) {
        const SI32 claimerId = m_chars->CharIdFromUnique(claimer);
        const cltCharCommon* claimant = Char(claimerId);
        const bool own = claimerId == attackerId || claimerId == attacker->GetSummonCharId() ||
                         claimerId == attacker->GetParentCharId();
        // The test for an index above 0 keeps two characters without a party from passing as
        // members of the same one.
        const bool sameParty = claimant && attacker->siPartyIndex > 0 && claimant->siPartyIndex == attacker->siPartyIndex;
        if (!own && !sameParty) {
            E = 0;
            cltCharCommon* thief = Server(attackerId);
            // A foreign hit counts as a steal when it kills and comes more than 100 frames after
            // the target's first hit. Other foreign hits merely earn nothing.
            if (thief && m_main.uiFrame - target->clClaim.uiFirstHitFrame > static_cast<UI32>(kClaimSteps) &&
                !Alive(targetId)) {
                // The count rises before it is compared. With a limit of 5 the first four steals
                // bring a warning and the fifth costs ten times the level, 300 at level 30.
                // Nothing here resets the count, so further steals keep costing.
                ++thief->siStealCount;
                const SI32 limit = m_world.StealLimit();
                if (thief->siStealCount < limit) {
                    m_world.SendServerResponse(kResponseStealWarning, thief->siStealCount, limit,
                                               attacker->GetCharUnique());
                } else {
                    const SI32 loss = attacker->GetLevel() * 10;
                    const sMsgGetExpBody body{static_cast<SI16>(attacker->GetCharUnique()), 0, -loss, 0};
                    cltMsg msg(GAMEMSG_RESPONSE_GET_EXP, sizeof body, &body);
                    thief->SendNetMsg(msg);
                    thief->IncreaseExp(-loss);
                    m_world.SendServerResponse(kResponseStealLoss, loss, 0, attacker->GetCharUnique());
                }
            }
        }
    }

    // Roughly one hit in eight spends hunger, also when a claim has set E to 0. The random number
    // is drawn for living attackers alone.
    if (Alive(attackerId) && platform::GameRand() % 8 == 0)
        if (cltCharCommon* s = Server(attackerId)) s->SpendHunger(code);

    // The killing hit returns the whole worth, regardless of its damage.
    if (!Alive(targetId)) return static_cast<SI32>(E);
    const SI32 maxLife = target->clParam.GetMaxLife();
    if (maxLife == 0) return 0;
    // Multiplying before dividing keeps small hits from rounding away too early. 200 damage on
    // 1000 life with E at 165 gives 33, then 11; 1 damage gives 0, which GiveHitExp treats as
    // nothing earned.
    return static_cast<SI32>(static_cast<SI64>(damage) * E / maxLife / 3);
}

// Turns a hit into paid experience. While the target lives the attacker alone is paid; on the kill
// guild and weapon skill gain too, and a party splits the amount. The return value is the amount
// before tired rate and summon shares, and for a party kill it is the whole pool, not the
// attacker's part.
SI32 cltBattleRules::GiveHitExp(SI32 attackerId, SI32 targetId, const sAttackInfo& record) {
    Progress(1);
    if (!Alive(attackerId)) return 0;
    cltCharCommon* attacker = Char(attackerId);
    cltCharCommon* target = Char(targetId);
    if (!attacker || !target) return 0;
    const cltMagicManager* magics = MainManager<cltMagicManager>(&m_main);
    if (record.siMagicKind > 0 && magics && magics->GetMagicType(record.siMagicKind) == kDrainMagicType) return 0;
    if (!IsPersonId(attackerId) && !attacker->IsSummon()) return 0;
    if ((target->clStatus.siStatus & STATUSWORD_GUARDED) && (target->clStatus.siStatus & STATUS_SPECIAL_GUARD)) return 0;
    Progress(2);
    // This has to come after the refusals above, because CalcHuntExp counts steals and spends
    // hunger, and a refused hit must do neither.
    SI64 E = CalcHuntExp(attackerId, targetId, record.siPower);
    if (E <= 0) return 0;
    Progress(3);

    SI32 V = 0;
    const cltPersonInfo* person = attacker->GetPersonInfo();
    const SI32 village = person ? person->clBI.siHomeVillage : 0;
    // The range check protects the array index. Half the city hall value counts, up to 50: a value
    // of 70 gives 35, and 120 gives 50.
    if (village > 0 && village < BATTLE_MAX_VILLAGE) V = std::min(m_world.siCityHallValue[village] / 2, 50);
    cltPartyMemberEntry members[MAX_PARTY_MEMBER];
    const bool party = attacker->siPartyIndex > 0;
    cltPartyQueries& parties = MainService<cltPartyQueries>();
    // The entries in members are read further down only when this is true.
    const bool partyExists = party && parties.GetPartyMembers(attacker->siPartyIndex, members);
    if (partyExists) {
        // The party is credited with E before the village and quest percents are added.
        parties.AddExperience(attacker->siPartyIndex, attacker->GetPersonID(), static_cast<SI32>(E));
        if (cltCharCommon* s = Server(attackerId)) s->IncQuestPara(kPartyHuntQuest);
        // hunting the kind of a party quest that two or more members run
        cltQuestGoing going;
        // The && order matters: going is read only after IsQuestGoing has answered that the quest
        // runs.
        if (MainService<cltQuestQueries>().IsQuestGoing(attackerId, kPartyKindQuest, &going) &&
            going.siPara1 == target->GetKind() && parties.CountMembersWithQuest(attacker->siPartyIndex, kPartyKindQuest) >= 2)
            V += kPartyQuestBonus;
    }
    if (V > 0) E = E + E * V / 100;
    Progress(4);
    if (Alive(targetId)) {
        GiveHuntExp(attackerId, E);
        return static_cast<SI32>(E);
    }

    // the kill
    Progress(5);
    if (person && person->clBI.clGuild.IsMember()) {
        const SI32 guild = person->clBI.clGuild.siGuildUnique;
        m_world.CountGuildKill(guild, target->GetKind());
        // About one kill in a hundred brings the guild the full E, undivided.
        if (platform::GameRand() % 100 == 0) m_world.AddGuildExp(guild, E);
    }
    if (cltCharCommon* s = Server(attackerId)) {
        const SI32 effectSkill = cltMagicKindInfo::GetEffectNumber(record.siMagicKind);
        // Magic with an effect skill trains it on every kill with a tenth of E. Other kills train
        // the weapon skill one time in three, but with half of E.
        if (record.siMagicKind > 0 && effectSkill > 0) {
            s->AddSkillExp(effectSkill, static_cast<SI32>(s->ApplyTiredRate(E / 10)));
        } else if (platform::GameRand() % 3 == 0) {
            SI32 skill = WeaponUseSkill(record.siAttackType);
            // a transformed person's shot flies as its form's bullet: its own weapon earns
            const cltAttackTypeInfo* types = MainManager<cltAttackTypeInfo>(&m_main);
            if (skill == 0 && attacker->HasDisguise() && types && types->GetBulletKind(record.siAttackType) > 0)
                skill = WeaponUseSkill(attacker->GetAttackType());
            if (skill) s->AddSkillExp(skill, static_cast<SI32>(s->ApplyTiredRate(E / 2)));
        }
    }
    Progress(6);
    if (!party) {
        GiveHuntExp(attackerId, E);
        return static_cast<SI32>(E);
    }
    if (!partyExists) return static_cast<SI32>(E);
    Progress(7);

    SI32 counted[MAX_PARTY_MEMBER];
    SI32 n = 0;
    SI64 L = 0;
    for (const cltPartyMemberEntry& m : members) {
        if (!m.bInUse) continue;
        cltCharCommon* c = Char(m.siCharId);
        // A character id can be taken over by somebody else, so the person id must match before
        // the entry counts.
        if (!c || c->GetPersonID() != m.siPersonID || !Alive(m.siCharId)) continue;
        if (c->GetMapIndex() != target->GetMapIndex()) continue;
        if (std::max(std::abs(c->GetX() - target->GetX()), std::abs(c->GetY() - target->GetY())) >= kPartyReach) continue;
        if (m_main.IsCountrySwitch(Switch_20levelparty) && std::abs(c->GetLevel() - attacker->GetLevel()) > kPartyLevelGap)
            continue;
        counted[n++] = m.siCharId;
        L += c->GetLevel();
    }
    if (n == 0) return 0;
    // Each member beyond the first adds 10 percent to the pool: three members turn 1000 into 1200.
    if (n >= 2) E = E + (n - 1) * E * 10 / 100;
    Progress(8);
    if (L > 0) {
        for (SI32 i = 0; i < n; ++i) {
            cltCharCommon* c = Char(counted[i]);
            const SI64 level = c->GetLevel();
            // Shares go by level and are capped at a hundred times the level. A pool of 1200 among
            // levels 10, 20 and 30 gives 200, 400 and 600; what a cap cuts off is not passed to
            // the others.
            GiveHuntExp(counted[i], std::min(level * E / L, level * 100));
            if (cltCharCommon* s = Server(counted[i]))
                for (SI32 clear : {130, 175, 197}) s->IncQuestPara(clear, target->GetKind(), 1);
        }
    }
    Progress(9);
    return static_cast<SI32>(E);
}

// The divisor of a summon's share of skill experience: the plain one, or by the kind's base level b
// against the summon's level s (2b < s, 1.5b < s, else) for a summonable kind without the
// fixed-rate mark; the owner's share also needs the kind table to accept the kind's rank.
SI32 cltBattleRules::SummonShareDivisor(const cltKindInfo* kind, SI32 level, bool owner) {
    const SI32 plain = owner ? 20 : 10;
    // These early answers give 10 to the owner too, not the plain 20, so the owner's share is then
    // larger.
    if (!kind || kind->siSummonRank <= 0 || Rewards().HasFixedRateMark(*kind)) return 10;
    const SI32 b = kind->siBaseLevel;
    if (b >= level) return 10;
    if (owner) {
        const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(&m_main);
        if (!kinds || !kinds->HasSummonRank(kind->siSummonRank)) return 10;
    }
    // Whole-number forms of b against level/2 and level/1.5. At summon level 100 a base of 40
    // gives 20 (30 for an owner), 60 gives 15 (25) and 70 gives 10 (20).
    if (2 * b < level) return plain + 10;
    if (3 * b < 2 * level) return plain + 5;
    return plain;
}

// Pays one character and passes shares between summon and owner. The map percent comes first, then
// the tired rate, and the shares are taken from that result. They are extra: what the summon or
// owner receives is not subtracted from the character's own amount.
void cltBattleRules::GiveHuntExp(SI32 id, SI64 amount) {
    cltCharCommon* c = Char(id);
    cltCharCommon* s = Server(id);
    if (!c || !s) return;
    if (m_world.MapFlagE(c->GetMapIndex())) amount = amount * m_world.siMapExpPercent / 100;
    amount = s->ApplyTiredRate(amount);
    if (m_world.MapFlagC(c->GetMapIndex())) {
        const SI32 map = c->GetMapIndex();
        if (map >= 0 && map < BATTLE_MAX_MAP) m_world.siInstanceExp[map] += amount;
    }
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(&m_main);
    // a living summon takes its share
    const SI32 summonId = c->GetSummonCharId();
    if (summonId && Alive(summonId)) {
        cltCharCommon* summon = Char(summonId);
        if (c->GetLevel() + summon->GetLevel() <= 0)
            LogErrorLine("fdieff:summonlevel:%d parentlevel:%d", summon->GetLevel(), c->GetLevel());
        // About 30 percent, rounded down by the slightly small factor: an amount of 100 gives 29,
        // not 30.
        const SI32 x = static_cast<SI32>(static_cast<double>(amount * 30) * kShareFactor);
        const cltKindInfo* kind = kinds ? kinds->GetKindInfo(summon->GetKind()) : nullptr;
        // The summoning skill gains at least 1 here, even when x is 0.
        s->AddSkillExp(SKILL_SUMMON_SKILL, std::max(x / SummonShareDivisor(kind, summon->GetLevel(), false), 1));
        SI64 C = x + static_cast<SI64>(x) * m_world.SkillTotal(*c, SKILL_SUMMON_SKILL) / 100;
        if (m_world.bSummonDouble && kind && Rewards().HasFixedRateMark(*kind)) C *= 2;
        if (C > 0) {
            if (cltCharCommon* ss = Server(summonId)) ss->IncreaseExp(C);
            if (platform::GameRand() % 20 == 0) s->ShareSummonExp(summon->GetSummonIndex(), C, false);
        }
    }
    // a summon shares with its living owner
    if (c->IsSummon()) {
        const SI32 ownerId = c->GetParentCharId();
        // If the owner is dead or not on the server, the summon keeps its plain amount, without
        // the owner's skill bonus below.
        cltCharCommon* owner = ownerId && Alive(ownerId) ? Server(ownerId) : nullptr;
        if (owner) {
            if (c->GetLevel() + owner->GetLevel() <= 0)
                LogErrorLine("f123dieff:summonlevel:%d parentlevel:%d", c->GetLevel(), owner->GetLevel());
            const SI32 share = static_cast<SI32>(static_cast<double>(amount * 30) * kShareFactor);
            if (share > 0) owner->IncreaseExp(share);
            const cltKindInfo* kind = nullptr;
            if (m_main.IsCountrySwitch(Switch_Summon_Separate)) kind = Rewards().SummonKindInfo(c->GetKind());
            // The general table answers when the summon table is switched off or has no record of
            // the kind.
            if (!kind && kinds) kind = kinds->GetKindInfo(c->GetKind());
            owner->AddSkillExp(SKILL_SUMMON_SKILL,
                               static_cast<SI32>(amount / SummonShareDivisor(kind, c->GetLevel(), true)));
            // The owner's summoning skill raises what the summon itself earns: 200 with a skill of
            // 50 becomes 300.
            amount = amount + amount * m_world.SkillTotal(*Char(ownerId), SKILL_SUMMON_SKILL) / 100;
            if (amount <= 0) return;
            if (platform::GameRand() % 10 == 0) owner->ShareSummonExp(c->GetSummonIndex(), amount, true);
        }
    }
    if (amount > 0) s->IncreaseExp(amount);
}
