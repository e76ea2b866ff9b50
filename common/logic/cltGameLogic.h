#pragma once
// The game-logic class: the main object's own game operations, overridden once here for the
// client's, the map editor's and the server's main objects, which derive from it. Each body hands
// the work to the manager that owns it; one whose owner is not built yet reports itself through
// NotBuilt and answers as the base does.
#include "NLib/cltCommonLogic.h"

class cltGameLogic : public cltCommonLogic {
public:
    using cltCommonLogic::cltCommonLogic;

    bool HitOperation(SI32 attackerId, const sAttackInfo* attack, SI16 range, sDamageInfo* target,
                      cltMapCommon* map) override;
    // GetCharIDFromName, GetCharNameFromID, MoveChar, WarpChar, GetCharHaveItemNum and
    // GetCharEquipItemNum, in this order, each bound to the character operation of its name; false
    // without a Lua state.
    bool RegisterLuaFunctions() override;
};
