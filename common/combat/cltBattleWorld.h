#pragma once
// What the damage, hit-effect and hunting-experience rules read of the world and write back to it,
// in one place: the main object's battle settings, the values of a kind that the kind record does
// not carry yet, and small settable forms of the game systems and the server core that are not
// built yet (villages at war, guild-war rooms, event percents, city-hall values, instance records,
// the minister's limit, the server event's ranks, the server responses). The queries are virtual so that a
// later owner can answer them; the defaults read what the landed managers hold.
#include <cstdint>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"

class cltCharCommon;
class cltCommonLogic;
class cltKindInfoSet;
class NMsgShareBuffer;

constexpr SI32 BATTLE_MAX_KIND = 400;
constexpr SI32 BATTLE_MAX_VILLAGE = 100;
constexpr SI32 BATTLE_MAX_MAP = 400;
constexpr SI32 BATTLE_GUILDWAR_FIRST_MAP = 195;
constexpr SI32 BATTLE_GUILDWAR_ROOMS = 5;
constexpr SI32 BATTLE_NEWLY_ENTERED_MS = 10000;

// The seven PVP weapon percentages, in the settings' order.
enum : SI32 { PVPWEAPON_HAND, PVPWEAPON_SWORD, PVPWEAPON_SPEAR, PVPWEAPON_AXE, PVPWEAPON_BOW, PVPWEAPON_GUN,
              PVPWEAPON_STAFF, PVPWEAPON_COUNT };

// A kind's battle values: resistance percents of the weapon elements 1, 3, 5, 7 and the general
// one, the element attack values of the elements 2, 4, 6, 8, and the experience value.
struct sKindBattleValues {
    SI32 siResist[5] = {};  // R1, R3, R5, R7, Rg
    SI32 siElementAttack[4] = {};
    SI32 siExp = 0;
};

// A server response issued by the rules, kept as it goes to the server core.
struct sBattleResponse {
    SI32 siCode;
    SI32 siValue1;
    SI32 siValue2;
    SI32 siCharUnique;
};

class cltBattleWorld {
public:
    virtual ~cltBattleWorld() = default;

    // ---- the main object's settings ----
    UI8 uiPVPSetting = 0;  // 1 enables the PVP rules
    SI32 siPVPWeaponPercent[PVPWEAPON_COUNT] = {};
    bool bHuntBonus = false;
    bool bHuntBonusOverride = false;
    SI32 siHuntBonusOverride = 0;
    bool bExtraBonus = false;
    UI8 uiBonusState = 0;
    SI32 siMapExpPercent = 100;
    bool bSummonDouble = false;

    // ---- values of kinds ----
    sKindBattleValues clKind[BATTLE_MAX_KIND];
    const sKindBattleValues& Kind(SI32 kind) const;
    // The experience values of the kinds the set holds (1..399); the kinds it lacks keep theirs.
    void TakeKindValues(const cltKindInfoSet& kinds);

    // ---- settable forms ----
    bool bVillageAtWar[BATTLE_MAX_VILLAGE] = {};
    SI32 siCityHallValue[BATTLE_MAX_VILLAGE] = {};
    struct sRoomEntry {
        SI32 siPersonID;
        UI32 uiClock;  // the main clock when the person entered
    };
    std::vector<sRoomEntry> clRoomEntries[BATTLE_GUILDWAR_ROOMS];
    // The map table's flags E (PVP fields and maps with an experience percent) and C (kills reported
    // to the map's instance record) are not read from the map files yet.
    bool bMapFlagE[BATTLE_MAX_MAP] = {};
    bool bMapFlagC[BATTLE_MAX_MAP] = {};
    SI64 siInstanceExp[BATTLE_MAX_MAP] = {};
    SI32 siMinisterStealLimit = 0;  // the fifth minister's setting, as MinisterStealLimit answers it
    bool bFirstRankedServer = false;  // as IsFirstRankedServer and IsSecondRankedServer answer them
    bool bSecondRankedServer = false;
    std::vector<sBattleResponse> clResponses;
    // The shared-memory ring that the experience rules' progress markers (type 130) go to; none
    // when null.
    NMsgShareBuffer* pclTrace = nullptr;

    // The number of a kind the rules name (KIND_JOKER and the like), kept once asked until the
    // main object or its name table changes; 0 for a name the table does not know.
    SI32 KindNumber(const char* name);
    // Moves on each time the kept kind numbers are dropped, never 0: what the rules keep of
    // KindNumber's answers is good while this stays the same.
    UI32 KindNamesGeneration();

    // ---- queries ----
    // Value n of weapon-master slot s (1 or 2) of the character; 0 without that slot.
    virtual SI32 WeaponMaster(const cltCharCommon& c, SI32 n, SI32 slot);
    // The total level of a skill (equipment counted) and the skill table's value at that level.
    virtual SI32 SkillTotal(const cltCharCommon& c, SI32 skill);
    virtual SI32 WeaponSkillValue(const cltCharCommon& c, SI32 skill);
    // The target's defence rate (per ten thousand) against the attacker.
    virtual SI32 DefenceRate(cltCharCommon& target, const cltCharCommon& attacker, bool magical);
    // The attacker's hit rate against the target (per ten thousand with the flag, else percent).
    virtual SI32 HitRate(cltCharCommon& attacker, const cltCharCommon& target, bool flag);
    // The weapon type (1 sword .. 6 staff) in the active weapon slot (2 or 8); 0 for none.
    virtual SI32 WeaponType(const cltCharCommon& c);
    // An equipment ability total (codes 51..58).
    virtual SI32 EquipAbility(const cltCharCommon& c, SI32 code);
    // A person's elemental resistance of element 2, 4, 6 or 8 in percent.
    virtual SI32 ElementResist(const cltCharCommon& c, SI32 element);
    // The poison, ice and drain chances (per mille) of a person's worn equipment.
    virtual void EquipChances(const cltCharCommon& c, SI32* poison, SI32* ice, SI32* drain);
    // Whether the named event runs now, and its percent.
    virtual bool IsEventTime(const char* name);
    virtual SI32 EventPercent(const char* name);
    // Map rules: a mother map (instance or clone), map flags E and C.
    virtual bool HasMotherMap(SI32 mapIndex);
    virtual bool MapFlagE(SI32 mapIndex);
    virtual bool MapFlagC(SI32 mapIndex);
    // A home village at war.
    virtual bool IsAtWar(SI32 village);
    // A guild member's kill: the target kind's kill statistics, and (one kill in a hundred) the
    // experience into the guild's total; no record keeps either yet.
    virtual void CountGuildKill(SI32 guildUnique, SI32 kind);
    virtual void AddGuildExp(SI32 guildUnique, SI64 exp);
    // The person entered guild-war room 0..4 less than 10,000 ms before the clock.
    bool IsNewlyEntered(SI32 room, SI32 personId, UI32 clock) const;
    // The fifth minister's claim-steal limit, and whether this server holds the first or the second
    // place of the server event's ranking.
    virtual SI32 MinisterStealLimit() { return siMinisterStealLimit; }
    virtual bool IsFirstRankedServer() { return bFirstRankedServer; }
    virtual bool IsSecondRankedServer() { return bSecondRankedServer; }
    // The server core's response operation.
    void SendServerResponse(SI32 code, SI32 value1, SI32 value2, SI32 charUnique);
    // The minister's limit in 3..10.
    SI32 StealLimit();

private:
    static constexpr SI32 kKindNamesKept = 64;  // far more than the rules name: each is found at once
    static_assert(kKindNamesKept == 64);
    // Drops the kept numbers when the main object, its lookup or any name table changed.
    void ForgetStaleKindNames();
    struct sKindName {
        const char* pszName;
        SI32 siNumber;
    };
    // The rules pass literals: the pointer is the key, and the probe starts where it hashes to.
    static SI32 KindSlot(const char* name) {
        const UI64 hash = static_cast<UI64>(reinterpret_cast<uintptr_t>(name)) * 0x9E3779B97F4A7C15ull;
        return static_cast<SI32>(hash >> 58);  // the top six bits: 64 slots
    }
    sKindName m_kindNames[kKindNamesKept] = {};
    // what the kept numbers were read from
    const void* m_pKindNamesMain = nullptr;
    const void* m_pKindNamesLookup = nullptr;
    UI32 m_uiKindNamesChanges = 0;
    UI32 m_uiKindNamesGeneration = 1;
};

// The enchant element damage of a grade: 1..10 give 20, 30, 60, 100, 150, 200, 250, 320,
// 400, 500; any other grade 0.
SI32 GetEnchantDamage(SI32 grade);
