// Calling a kept summon out into the world.
#include "NLib/NotBuilt.h"
#include "common/characters/cltCharServer.h"

SI32 cltCharServer::CallSummon(const sSummon&) {
    NotBuilt("cltCharServer::CallSummon");
    return 0;
}
