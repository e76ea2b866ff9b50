/*
 * Keeps one stateless fallback object, built on the first call, for all callers.
 */
#include "common/services/CharacterServices.h"

cltCharacterServices& cltCharacterServices::Null() {
    static cltNullCharacterServices null;
    return null;
}
