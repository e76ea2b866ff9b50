#pragma once
// The health rules over a person's health record: the hunger and organ bands, the once-a-minute
// health step of the server and the cure of diseases by items. Every character's parameters hold
// one; it reads and writes the person record it is bound to and owns nothing.
#include "NLib/NDataTypes.h"

class cltHealthInfo;

// Hunger bands: three degrees of over-eating (1 the worst), the normal band (0x200 with 8 the full
// side, 0x10 the middle, 0x20 the hungry side) and three degrees of hunger (0x100 the worst).
enum : SI32 {
    HEALTH_HUNGRY_FULL3 = 0x1,
    HEALTH_HUNGRY_FULL2 = 0x2,
    HEALTH_HUNGRY_FULL1 = 0x4,
    HEALTH_HUNGRY_NORMAL_FULL = 0x208,
    HEALTH_HUNGRY_NORMAL = 0x210,
    HEALTH_HUNGRY_NORMAL_HUNGRY = 0x220,
    HEALTH_HUNGRY_HUNGRY1 = 0x40,
    HEALTH_HUNGRY_HUNGRY2 = 0x80,
    HEALTH_HUNGRY_HUNGRY3 = 0x100,
};

constexpr SI32 HEALTH_STEP_INTERVAL = 60000;  // ms between two health steps
constexpr SI32 MAX_HEALTH_ORGAN = 4;

class cltHealth {
public:
    void Init(cltHealthInfo* info) { pclInfo = info; }
    void Clear() { pclInfo = nullptr; }
    cltHealthInfo* GetInfo() const { return pclInfo; }

    // The hunger band at the character's level (0 without a record).
    SI32 GetHungryStatus(SI32 level) const;
    // The hunger band with one band bit per organ.
    SI32 GetHealthStatus(SI32 level) const;
    // The health step at the main object's clock (ms): nothing within a minute of the last step;
    // otherwise hunger, recovery, disease onset and the health point. True when something changed.
    bool Action(SI32 level, SI32 now);
    // For each organ 1..4 with a disease at its level, the disease's unique in values[organ - 1]
    // (other entries as the caller left them); true when any organ has one.
    bool GetDiseaseUniques(SI16 (&values)[MAX_HEALTH_ORGAN]) const;
    // The display name of the first disease in organ order; false when there is none or no name.
    bool GetDiseaseName(char* buffer, SI32 size) const;
    // Lowers the first organ whose current disease has the unique by one level (+10 to that organ
    // while it is below 10; no disease left at the new level means level 0); false when none has it.
    bool CureDisease(SI32 unique);
    // The status window's health text: hunger and organs from this record, then the services, buffs
    // and premiums of the player's own character (id 1) with their end dates and the weapon-master
    // bonus in hand, cut to the buffer (nothing copied for a negative size). False, the buffer
    // untouched, without a valid character 1.
    bool MakeExplainText(SI32 level, char* buffer, SI16 size) const;

    SI32 siLastStepClock = 0;

private:
    cltHealthInfo* pclInfo = nullptr;
};
