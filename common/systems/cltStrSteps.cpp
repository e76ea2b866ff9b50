/*
 * Finds the player's own character under index 1 of the character manager and sends one 32-bit
 * value through it; a null manager is allowed.
 */
#include "common/systems/cltStrSteps.h"

#include "NLib/NPacket.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"

namespace {
constexpr SI32 kOwnCharId = 1;
}

void SendOwnRequest(cltCharManager* chars, UI16 type, SI32 value) {
    cltCharCommon* own = chars ? chars->GetChar(kOwnCharId) : nullptr;
    if (!own) return;
    cltMsg msg(type, sizeof value, &value);
    own->SendNetMsg(msg);
}
