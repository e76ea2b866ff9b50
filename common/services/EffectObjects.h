#pragma once
// What the client map and the client character below combat ask of it: the particle fields a map
// holds and the effect objects a character draws. Combat's effect maker implements it; the null
// object makes none.
#include "NLib/NDataTypes.h"

class cltAmbienceField;
class cltCharEffectSet;
enum eAmbienceField : SI32;

class cltEffectObjects {
public:
    virtual ~cltEffectObjects() = default;

    // A new field of a kind over width x height field pixels with its capacity; the caller owns it.
    // Null when none is made.
    virtual cltAmbienceField* MakeField(eAmbienceField which, SI32 width, SI32 height, SI32 capacity) = 0;
    // A client character's new effect objects with their images; the caller owns them. Null when none
    // are made.
    virtual cltCharEffectSet* MakeCharEffects() = 0;

    static cltEffectObjects& Null();
};

class cltNullEffectObjects final : public cltEffectObjects {
public:
    cltAmbienceField* MakeField(eAmbienceField, SI32, SI32, SI32) override { return nullptr; }
    cltCharEffectSet* MakeCharEffects() override { return nullptr; }
};
