#pragma once
// The parameters every character holds inline: the totals derived from its person record, kind,
// equipment, skills and horses. A bare form: the calculation is not built yet, so Calc only counts
// its calls and the totals keep the values they are given.
#include "NLib/NDataTypes.h"

class cltItem;
class cltItemManager;
class cltKindInfo;
class cltPersonHorseInfo;
class cltPersonInfo;
class cltPSkillInfo;
struct sCharIdentity;

// What one calculation is given.
struct cltCharParamInput {
    const cltItem* pclEquipment = nullptr;  // the person's items, or the summon's 15 slots
    const cltPersonHorseInfo* pclHorses = nullptr;
    const cltPSkillInfo* pclSkills = nullptr;
    const sCharIdentity* pclIdentity = nullptr;
    bool bKindSource = false;  // a non-person: abilities come from the kind
    bool bSummonRecord = false;  // the owner's summon record was used
    SI32 siSummonValue1 = 0;
    SI32 siSummonValue2 = 0;
    SI32 siProgramMode = 0;
};

class cltCharParam {
public:
    void Bind(cltPersonInfo* person, const cltKindInfo* kind, cltItemManager* items) {
        pclPerson = person;
        pclKind = kind;
        pclItems = items;
    }
    void Calc(const cltCharParamInput& input) {
        clLastInput = input;
        ++siCalcCount;
    }

    SI32 GetMaxLife() const { return siMaxLife; }
    SI32 GetMaxMana() const { return siMaxMana; }
    SI32 GetAttackType() const { return siAttackType; }
    SI32 GetAttackRange() const { return siAttackRange; }
    SI32 GetTotalAttack() const { return siTotalAttack; }
    SI32 GetRandomDamage() const { return siMinDamage; }
    SI32 GetMaxWeight() const { return siMaxWeight; }
    SI32 GetHitRate() const { return siHitRate; }

    cltPersonInfo* pclPerson = nullptr;
    const cltKindInfo* pclKind = nullptr;
    cltItemManager* pclItems = nullptr;

    SI32 siMaxLife = 0;
    SI32 siMaxMana = 0;
    SI32 siAttackType = 0;
    SI32 siAttackRange = 0;
    SI32 siTotalAttack = 0;
    SI32 siMinDamage = 0;
    SI32 siMaxWeight = 0;
    SI32 siHitRate = 0;

    SI32 siCalcCount = 0;
    cltCharParamInput clLastInput;
};
