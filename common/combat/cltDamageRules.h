#pragma once
// The battle rules after a hit has landed (the game server only): the damage of one struck target
// (defence, elements, criticals, curses, special kinds, then war, guild-war rooms, PVP and the
// weapon-master terms), its application with the status effects of equipment, weapon skills and
// magic, the target's death, the endurance roll and message 268, and the hunting experience that
// every applied hit earns. Every roll comes from the game's one random source, in the order the
// rules are written; the number of draws is part of the behaviour.
#include <memory>

#include "NLib/NDataTypes.h"

class cltBattleWorld;
class cltCharCommon;
class cltCharManager;
class cltCharCommon;
class cltCommonLogic;
class cltKillRewards;
class cltKindInfo;
class cltPVPEnd;
class cltMagicManager;
struct sAttackInfo;

constexpr SI32 ATTACKTYPE_POISONSTATUS = 21;
constexpr SI32 ATTACKTYPE_MAGICFIRESTATUS = 61;

class cltBattleRules {
public:
    cltBattleRules(cltCommonLogic& main, cltBattleWorld& world);
    virtual ~cltBattleRules();

    // What a kill leaves: made on first use; a test may give its own form.
    cltKillRewards& Rewards();
    void SetRewards(std::unique_ptr<cltKillRewards> rewards);
    // What a death means beyond the rewards: made on first use.
    cltPVPEnd& PVPEnd();

    // The damage before the adjustments; false (out untouched) for a dead target, a summon
    // attacker without a valid owner or a summon target without its owner.
    bool GetDamage(const sAttackInfo& attack, SI32 attackerId, SI32 targetId, bool critical, sAttackInfo* out);
    // War, guild-war rooms, PVP and the special kinds on the life damage L and the shown damage S.
    void AdjustDamage(SI32 attackerId, SI32 targetId, SI32& life, SI32& shown);
    // The damage by the PVP percentage of the attack type's weapon; other types unchanged.
    SI32 GetPVPWeaponDamage(SI32 damage, SI32 attackType) const;
    // L and S of a hit, weapon-master terms included.
    void CalcDamageValues(SI32 attackerId, SI32 targetId, const sAttackInfo& attack, bool critical, SI32& life,
                          SI32& shown);

    // One landed hit applied to one struck character.
    bool CalcDamage(SI32 attackerId, SI32 targetId, const sAttackInfo& attack, bool critical);
    void WeaponSkillEffect(SI32 attackerId, SI32 targetId, const sAttackInfo& record);
    void MagicHitEffect(SI32 attackerId, SI32 targetId, const sAttackInfo& record);
    void HitMagicOperation(SI32 attackerId, SI32 targetId, const sAttackInfo& record);
    // The weapon-effect code shown with a hit of the attack type at the use skill's total level.
    static SI32 WeaponEffectCode(SI32 attackType, SI32 skillLevel);

    // Hunting experience. The damage is kept in 32 bits: a big hit earns its share.
    SI32 GiveHitExp(SI32 attackerId, SI32 targetId, const sAttackInfo& record);
    SI32 CalcHuntExp(SI32 attackerId, SI32 targetId, SI32 damage);
    void GiveHuntExp(SI32 id, SI64 amount);

protected:
    // The forms of the kill rewards and the PVP end that Rewards and PVPEnd make on first use; the
    // main object's own forms answer what the managers above the rules hold.
    virtual std::unique_ptr<cltKillRewards> MakeRewards();
    virtual std::unique_ptr<cltPVPEnd> MakePVPEnd();

private:
    cltCharCommon* Char(SI32 id) const;
    cltCharCommon* Server(SI32 id) const;
    bool Alive(SI32 id) const;
    bool Valid(SI32 id) const;
    bool IsKind(const cltCharCommon& c, const char* name) const;
    // The drain percent of the weapon master (v of the drain rules) and the drain skill's roll.
    SI32 DrainMasterPercent(cltCharCommon& c);
    bool DrainSkillRoll(cltCharCommon& c);
    // The weapon type (1..6) in the active weapon slot, 0 for none.
    SI32 ActiveWeaponType(const cltCharCommon& c) const;
    // The numbers of the kinds the damage rules treat apart (0: the name table does not know it),
    // read again whenever the world's kind names change.
    struct sSpecialKinds {
        UI32 uiGeneration = 0;  // the world's kind names they were read from; 0 before the first read
        UI64 uiMask = 0;        // a bit per known number modulo 64: most targets are told apart by it
        SI32 siJoker = 0, siSantaRaccoon = 0, siWildBoarBoss = 0, siTurkey = 0, siKiteRaccoon = 0, siMoon = 0,
             siCosmosRabbit = 0, siRaccoonChina = 0, siBigRaccoon = 0;
        bool MayBeSpecial(SI32 kind) const { return (uiMask >> (static_cast<UI32>(kind) & 63)) & 1; }
        static bool Is(SI32 kind, SI32 number) { return number != 0 && kind == number; }
    };
    const sSpecialKinds& SpecialKinds();
    // The damage and the adjustments of one hit, with the special kinds read once for both.
    bool GetDamage(const sAttackInfo& attack, SI32 attackerId, SI32 targetId, bool critical, sAttackInfo* out,
                   const sSpecialKinds& kinds);
    void AdjustDamage(SI32 attackerId, SI32 targetId, SI32& life, SI32& shown, const sSpecialKinds& kinds);
    SI32 SpecialKindDamage(const cltCharCommon& target, SI32 kind, SI32 c, const sSpecialKinds& kinds) const;
    void Progress(SI32 step);
    // The divisor of a summon's share of skill experience (the owner's share with owner set) for the
    // summon's kind record and level.
    SI32 SummonShareDivisor(const cltKindInfo* kind, SI32 level, bool owner);
    void RollMagic(cltMagicManager& magics, cltCharCommon& caster, const cltCharCommon& target, SI32 kind,
                   SI32* value, SI32* mana);

    cltCommonLogic& m_main;
    cltBattleWorld& m_world;
    cltCharManager* m_chars;
    sSpecialKinds m_special;
    std::unique_ptr<cltKillRewards> m_rewards;
    std::unique_ptr<cltPVPEnd> m_pvpEnd;
};
