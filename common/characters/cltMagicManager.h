#pragma once
// The magic manager as the characters use it. A least form: it owns the magic kind table (names,
// types, groups and skills for real; the data rows settable), answers the mana cost with the kind's
// base cost and records the casts it is given; the magic objects, their pools and the cost and
// damage rules come with combat. It answers the layers below it through cltMagicEffects once it is
// built (until then the null object does); what the characters and the client ask of its running
// magic reports itself not built and answers "none".
#include <cstddef>
#include <type_traits>
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/NotBuilt.h"
#include "common/characters/cltMagicKindInfo.h"
#include "common/services/MagicEffects.h"

class cltCharCommon;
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
    using ServiceInterface = cltMagicEffects;
    cltMagicManager() { m_clKindInfo.RegisterNames(); }
    virtual ~cltMagicManager() = default;
    cltMagicManager(const cltMagicManager&) = delete;
    cltMagicManager& operator=(const cltMagicManager&) = delete;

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

    // The per-frame step of the running magic.
    virtual void Action() { NotBuilt("cltMagicManager::Action"); }
    // A character's magic and buff state: its expired entries dropped, its running effects drawn at
    // a screen point.
    virtual void ExpireState(cltCharCommon& character) {
        (void)character;
        NotBuilt("cltMagicManager::ExpireState");
    }
    virtual void DrawState(cltCharCommon& character, SI32 x, SI32 y) {
        (void)character;
        (void)x;
        (void)y;
        NotBuilt("cltMagicManager::DrawState");
    }
    // The life bonus of the character's running blessing; 0 without one.
    virtual SI32 GetBlessLifeBonus(const cltCharCommon& character) {
        (void)character;
        NotBuilt("cltMagicManager::GetBlessLifeBonus");
        return 0;
    }

    std::vector<ManaQuery> clManaQueries;
    std::vector<CastCall> clCasts;
    bool bCastAnswer = true;

private:
    cltMagicKindInfo m_clKindInfo;
};
