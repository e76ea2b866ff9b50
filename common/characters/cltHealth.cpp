/*
 * Grades a person's hunger and organ values into band bits, moves the bound health record forward
 * one step at a time, and looks up and cures the diseases that grow from weak organs. The step
 * runs in a fixed order: hunger damages organ 1, undamaged organs recover, weak organs gain
 * disease levels, and the summed disease penalties pull the health point down or let it rise.
 * Disease data comes from the disease manager by organ and level; without a manager no disease is
 * found and no penalty counts. The public methods return 0 or false when no record is bound.
 */
#include "common/characters/cltHealth.h"

#include <cstdlib>

#include "NLib/Managers.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/cltDiseaseManager.h"
#include "common/records/PersonParts.h"
#include "platform/Random.h"

namespace {

// Every band uses the level clamped to 30..100.
SI32 BandLevel(SI32 level) { return level < 30 ? 30 : level > 100 ? 100 : level; }

const cltDiseaseManager* Diseases() { return pclClient ? MainManager<cltDiseaseManager>() : nullptr; }

const cltDiseaseInfo* DiseaseOf(SI32 organ, SI32 level) {
    const cltDiseaseManager* d = Diseases();
    return d ? d->Find(organ, level) : nullptr;
}

SI8* OrganOf(cltHealthInfo& h, SI32 n) {
    switch (n) {
        case 1: return &h.siInnerOrg1;
        case 2: return &h.siInnerOrg2;
        case 3: return &h.siInnerOrg3;
        default: return &h.siInnerOrg4;
    }
}

UI8* DiseaseLevelOf(cltHealthInfo& h, SI32 n) {
    switch (n) {
        case 1: return &h.uiOrg1Disease;
        case 2: return &h.uiOrg2Disease;
        case 3: return &h.uiOrg3Disease;
        default: return &h.uiOrg4Disease;
    }
}

}  // namespace

SI32 cltHealth::GetHungryStatus(SI32 level) const {
    if (!pclInfo) return 0;
    const SI32 L = BandLevel(level);
    // The bands widen with the level. At level 50, L is 50, t is 83 and w is 16: hunger above 216,
    // 133 and 50 gives the three full bands, 17 to 50 the full side of normal, -15 to 16 the
    // middle, down to -50 the hungry side, then -133 and -216 end the first two hungry bands.
    const SI32 t = (300 - L) / 3;
    const SI32 w = L / 3;
    const SI32 h = pclInfo->siHungry;
    if (h > L + 2 * t) return HEALTH_HUNGRY_FULL3;
    if (h > L + t) return HEALTH_HUNGRY_FULL2;
    if (h > L) return HEALTH_HUNGRY_FULL1;
    if (h > w) return HEALTH_HUNGRY_NORMAL_FULL;
    if (h > -w) return HEALTH_HUNGRY_NORMAL;
    if (h >= -L) return HEALTH_HUNGRY_NORMAL_HUNGRY;
    if (h >= -(L + t)) return HEALTH_HUNGRY_HUNGRY1;
    if (h >= -(L + 2 * t)) return HEALTH_HUNGRY_HUNGRY2;
    return HEALTH_HUNGRY_HUNGRY3;
}

SI32 cltHealth::GetHealthStatus(SI32 level) const {
    if (!pclInfo) return 0;
    SI32 status = GetHungryStatus(level);
    for (SI32 organ = 1; organ <= MAX_HEALTH_ORGAN; ++organ) {
        const SI32 v = pclInfo->GetOrgan(organ);
        const SI32 band = v < -80 ? 0x1 : v < -50 ? 0x2 : v < -20 ? 0x4 : 0x8;
        // Organ 1 takes bits 12 to 15 and organ 4 bits 24 to 27, clear of the hunger bits below.
        // Organ 2 at -60 gives band 0x2, stored as 0x20000.
        status |= band << (8 + 4 * organ);
    }
    return status;
}

bool cltHealth::Action(SI32 level, SI32 now) {
    if (!pclInfo) return false;
    // The distance counts in both directions, so a clock set back by a minute or more also allows
    // a step; the 64-bit subtraction cannot overflow.
    if (std::llabs(static_cast<SI64>(now) - siLastStepClock) < HEALTH_STEP_INTERVAL) return false;
    siLastStepClock = now;
    cltHealthInfo& h = *pclInfo;
    const SI32 L = BandLevel(level);
    bool changed = false;

    // hunger either way hurts organ 1, down to a floor set by the level
    bool hit = false;
    if (level >= 20) {
        // L is at least 30, so the divisor is never 0. At level 50 with hunger -40 a draw below 40
        // out of 100 does damage.
        const SI32 r = platform::GameRand() % (2 * L);
        if (r < std::abs(static_cast<SI32>(h.siHungry))) {
            // The floor at level 50 is -50. A hit at the floor lowers nothing, yet still reports a
            // change and blocks this step's recovery.
            if (h.siInnerOrg1 > -25 - level / 2) --h.siInnerOrg1;
            changed = true;
            hit = true;
        }
    }
    if (!hit && h.siInnerOrg1 < 0 && h.uiOrg1Disease == 0) {
        // Organ 1 recovers by 2 and stops at 0, so -1 becomes 0 and not 1. A diseased organ does
        // not recover until its disease level is back at 0.
        const SI32 v = h.siInnerOrg1 + 2;
        h.siInnerOrg1 = static_cast<SI8>(v > 0 ? 0 : v);
        changed = true;
    }
    for (SI32 organ = 2; organ <= MAX_HEALTH_ORGAN; ++organ) {
        SI8* v = OrganOf(h, organ);
        if (*v < 0 && *DiseaseLevelOf(h, organ) == 0) {
            ++*v;
            changed = true;
        }
    }

    const bool healthRules = Switch(Switch_Health);
    // Below this level the step ends here, so neither disease levels nor the health point move.
    if (level < (healthRules ? 30 : 20)) return changed;

    const SI32 cap = level / 2 < 50 ? level / 2 : 50;
    for (SI32 organ = 1; organ <= MAX_HEALTH_ORGAN; ++organ) {
        const SI32 v = *OrganOf(h, organ);
        if (v >= -30) continue;
        UI8* disease = DiseaseLevelOf(h, organ);
        const SI32 d = *disease;
        // Each disease level makes the next one rarer. Organ 1 at -40 without disease has 40
        // chances in 1000; at disease level 10 it has 40 in 1300.
        const SI32 range = organ == 1 ? 30 * d + 1000 : 20 * d + 500;
        const SI32 r = platform::GameRand() % range;
        if (r < -v && d < cap) {
            ++*disease;
            changed = true;
        }
    }

    SI32 penalty = 0;
    for (SI32 organ = 1; organ <= MAX_HEALTH_ORGAN; ++organ)
        if (const cltDiseaseInfo* d = DiseaseOf(organ, *DiseaseLevelOf(h, organ))) penalty += d->siPenalty;

    if (penalty > 0) {
        // The health point sinks by one per step towards 100 minus the penalty. Penalties of 20
        // and 40 add up to 60, are cut to 50, and stop it at 50. While any penalty remains it
        // never rises.
        if (penalty > 50) penalty = 50;
        if (h.uiHealthPoint > 100 - penalty) {
            --h.uiHealthPoint;
            return true;
        }
        return changed;
    }
    if (h.uiHealthPoint < 100) {
        ++h.uiHealthPoint;
        return true;
    }
    const bool lucky = platform::GameRand() % 10 == 0;
    const bool healthy = h.siInnerOrg1 >= 0 && h.siInnerOrg2 >= 0 && h.siInnerOrg3 >= 0 && h.siInnerOrg4 >= 0;
    // Above 100 the point climbs only with no organ below 0 and on one draw in ten, up to 110.
    if (lucky && healthy && h.uiHealthPoint < 110) {
        ++h.uiHealthPoint;
        changed = true;
    }
    return changed;
}

bool cltHealth::GetDiseaseUniques(SI16 (&values)[MAX_HEALTH_ORGAN]) const {
    if (!pclInfo) return false;
    bool any = false;
    for (SI32 organ = 1; organ <= MAX_HEALTH_ORGAN; ++organ) {
        if (const cltDiseaseInfo* d = DiseaseOf(organ, *DiseaseLevelOf(*pclInfo, organ))) {
            values[organ - 1] = static_cast<SI16>(d->siUnique);
            any = true;
        }
    }
    return any;
}

bool cltHealth::GetDiseaseName(char* buffer, SI32 size) const {
    // The zeros matter: organs without a disease leave their entry alone, and 0 is what the loop
    // below skips. Only the first disease is tried, even if its name cannot be read.
    SI16 uniques[MAX_HEALTH_ORGAN] = {};
    if (!GetDiseaseUniques(uniques)) return false;
    const cltDiseaseManager* d = Diseases();
    for (SI16 unique : uniques)
        if (unique != 0) return d && d->GetName(unique, buffer, size);
    return false;
}

bool cltHealth::CureDisease(SI32 unique) {
    if (!pclInfo) return false;
    for (SI32 organ = 1; organ <= MAX_HEALTH_ORGAN; ++organ) {
        UI8* level = DiseaseLevelOf(*pclInfo, organ);
        const cltDiseaseInfo* d = DiseaseOf(organ, *level);
        if (!d || d->siUnique != unique) continue;
        // The level can drop below the disease's first level; when no disease is found there, it
        // is set to 0 so that the organ can recover by itself again.
        --*level;
        SI8* v = OrganOf(*pclInfo, organ);
        if (*v < 10) *v = static_cast<SI8>(*v + 10);
        if (!DiseaseOf(organ, *level)) *level = 0;
        return true;
    }
    return false;
}
