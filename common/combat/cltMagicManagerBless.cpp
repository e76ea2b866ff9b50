// The magic manager's answers about a character's blessings.
#include "NLib/ServiceArea.h"
#include "common/characters/cltCharCommon.h"
#include "common/combat/cltMagicManager.h"

void cltMagicManager::ExpireState(cltCharCommon& character) {
    // the server counts a blessing down in ticks; the client ends it by the clock
    character.clBless.Action(siProgramMode == PROGRAMMODE_SERVER ? BLESS_SERVER_TICKS : 0);
}

void cltMagicManager::DrawState(cltCharCommon& character, SI32 x, SI32 y) { character.clBless.Draw(x, y); }

SI32 cltMagicManager::GetBlessLifeBonus(const cltCharCommon& character) {
    return character.clBless.GetLifeBonus(&character);
}
