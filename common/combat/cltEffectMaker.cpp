/*
 * Builds the drawing objects of the client map and character from numbered global sprites.
 * Everything is allocated with new and no pointer to it is kept here, so releasing it falls to the
 * receiving side.
 */
#include "common/combat/cltEffectMaker.h"

#include <ctime>

#include "NLib/cltCommonLogic.h"
#include "common/characters/CharEffectSet.h"
#include "common/combat/CharEffectObjects.h"
#include "common/combat/cltMapParticles.h"

cltAmbienceField* cltEffectMaker::MakeField(eAmbienceField which, SI32 width, SI32 height, SI32 capacity) {
    // Whole seconds, so two fields made within the same second start from the same seed.
    const UI32 seed = static_cast<UI32>(std::time(nullptr));
    switch (which) {
        case AMBIENCE_BUBBLES: return new cltMapParticleA(GlobalSpr(4), width, height, capacity, seed);
        case AMBIENCE_FIREFLIES: return new cltMapParticleB(GlobalSpr(10), true, width, height, capacity, seed);
        case AMBIENCE_ICEFLASHES: return new cltMapParticleB(GlobalSpr(20), false, width, height, capacity, seed);
        case AMBIENCE_SEEDS: {
            const CSprFile* images[4] = {GlobalSpr(135), GlobalSpr(136), GlobalSpr(137), GlobalSpr(138)};
            return new cltMapParticleD(images, width, height, capacity, seed);
        }
        // A value without a case gives null, which the caller has to expect.
        default: return nullptr;
    }
}

cltCharEffectSet* cltEffectMaker::MakeCharEffects() { return new cltCharEffectObjects(); }

cltEffectMaker& cltEffectMaker::Instance() {
    static cltEffectMaker maker;
    return maker;
}
