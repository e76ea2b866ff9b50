/*
 * Fills the body of a character's effect message.
 */
#include "common/protocol/Msg0200Char.h"

void sMsgCharStatus::Init(SI16 charUnique, const sEffectValue& effect) {
    // Goes first, as uiReserved is not set below.
    ZeroRecord(this);
    siCharUnique = charUnique;
    clEffect.Copy(&effect);
}
