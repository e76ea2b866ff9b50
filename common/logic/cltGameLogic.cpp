#include "common/logic/cltGameLogic.h"

#include "NLib/NLuaScript.h"
#include "NLib/NotBuilt.h"
#include "common/characters/cltCharManager.h"

// The battle rules belong to combat, which is not built: no attack lands.
bool cltGameLogic::HitOperation(SI32, const sAttackInfo*, SI16, sDamageInfo*, cltMapCommon*) {
    NotBuilt("cltGameLogic::HitOperation");
    return false;
}

bool cltGameLogic::RegisterLuaFunctions() {
    NLuaScript* script = GetLuaScript();
    if (!script || !script->GetState()) return false;
    RegisterCharScriptFunctions(*script);
    return true;
}
