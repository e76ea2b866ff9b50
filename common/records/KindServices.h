#pragma once
// What the kind loader asks of other subsystems: the attack types by name, and the loading of a
// kind's sprite files. The game systems and the graphics install their own answers; until then the
// table is empty (every name unknown) and no sprite is loaded. The attack types are the main
// object's one table (pclAttackTypeInfo), filled by its owner.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

class CSprFile;

struct cltKindServices {
    // Reads a kind's sprite file (the name as the data give it) into the sprite; false when it cannot
    // be read.
    std::function<bool(const char* fileName, CSprFile& sprite)> LoadCharSprite;

    // Through the main object's attack-type table; -1 without one.
    SI32 FindAttackType(const char* name) const;

    // The main object's attack-type table exists and has entries.
    static bool HasAttackTypes();

    void VisitHooks(const NHookVisitor& visit) const {
        visit("clAttackTypes", HasAttackTypes());
        visit("LoadCharSprite", static_cast<bool>(LoadCharSprite));
    }
};

// The one set the kind loader asks.
cltKindServices& KindServices();
