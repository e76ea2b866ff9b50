#pragma once
// The magic manager as the characters use it. A least form: it owns the magic kind table (names,
// types, groups and skills for real; the data rows settable), answers the mana cost with the kind's
// base cost and records the casts it is given; the magic objects, their pools and the cost and
// damage rules come with combat.
#include <cstddef>
#include <type_traits>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/characters/cltMagicKindInfo.h"

class cltMapCommon;

// A cast request: the kind, the record's size (20), the caster's and the target's char uniques and
// the mana spent.
struct sMagicInfo {
    SI32 siKind = 0;
    SI32 siSize = 20;
    SI32 siCasterUnique = 0;
    SI32 siTargetUnique = 0;
    SI32 siValue = 0;

    void Set(SI32 kind, SI32 caster, SI32 target, SI32 value) {
        siKind = kind;
        siSize = 20;
        siCasterUnique = caster;
        siTargetUnique = target;
        siValue = value;
    }
};
static_assert(sizeof(sMagicInfo) == 20 && std::is_trivially_copyable_v<sMagicInfo>);

class cltMagicManager {
public:
    cltMagicManager() { m_clKindInfo.RegisterNames(); }

    cltMagicKindInfo* GetMagicKindInfo() { return &m_clKindInfo; }
    const cltMagicKindInfo* GetMagicKindInfo() const { return &m_clKindInfo; }
    // Null outside 0..114.
    const cltMagicKindRecord* GetMagicKind(SI32 magic) const { return m_clKindInfo.GetRecord(magic); }
    bool SetMagicKind(SI32 magic, const cltMagicKindRecord& record) { return m_clKindInfo.SetRecord(magic, record); }

    // The mana a cast costs at a skill level; the least form answers the kind's base cost.
    struct ManaQuery {
        SI32 siKind;
        SI32 siSkillLevel;
        SI32 siCharId;
    };
    SI32 GetMagicMana(SI32 kind, SI32 skillLevel, SI32 charId) {
        clManaQueries.push_back({kind, skillLevel, charId});
        const cltMagicKindRecord* r = GetMagicKind(kind);
        return r ? r->siMana : 0;
    }

    // Starts a magic: recorded, answering bCastAnswer.
    struct CastCall {
        sMagicInfo clInfo;
        SI32 siPower;
        cltMapCommon* pclMap;
        SI32 siSkillLevel;
        SI32 siOrganValue;
    };
    bool Cast(const sMagicInfo& info, SI32 power, cltMapCommon* map, SI32 skillLevel, SI32 organValue) {
        clCasts.push_back({info, power, map, skillLevel, organValue});
        return bCastAnswer;
    }

    std::vector<ManaQuery> clManaQueries;
    std::vector<CastCall> clCasts;
    bool bCastAnswer = true;

private:
    cltMagicKindInfo m_clKindInfo;
};
