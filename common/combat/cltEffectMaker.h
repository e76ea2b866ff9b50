#pragma once
// Makes the client map's particle fields and the client character's effect objects from the global
// images, each field on a random stream seeded from the time. Stateless: the create step installs
// the one instance.
#include "common/services/EffectObjects.h"

class cltEffectMaker final : public cltEffectObjects {
public:
    cltAmbienceField* MakeField(eAmbienceField which, SI32 width, SI32 height, SI32 capacity) override;
    cltCharEffectSet* MakeCharEffects() override;
    static cltEffectMaker& Instance();
};
