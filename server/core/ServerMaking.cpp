#include "NLib/NotBuilt.h"
#include "server/core/cltServer.h"

SI32 cltServer::GetMakeExp(cltCharServer*, SI32, SI32, SI32, SI64) {
    NotBuilt("cltServer::GetMakeExp");
    return 0;
}
SI32 cltServer::GetMakeExp2(cltCharServer*, SI32, SI32, SI32) {
    NotBuilt("cltServer::GetMakeExp2");
    return 0;
}
SI32 cltServer::GetMakeExp3(cltCharServer*, SI32, SI32, SI32) {
    NotBuilt("cltServer::GetMakeExp3");
    return 0;
}
SI32 cltServer::GetMakeSkillExp(cltCharServer*, SI32, SI32, SI32, SI64) {
    NotBuilt("cltServer::GetMakeSkillExp");
    return 0;
}
SI32 cltServer::GetMakeSkillExp2(cltCharServer*, SI32, SI32, SI32) {
    NotBuilt("cltServer::GetMakeSkillExp2");
    return 0;
}
SI32 cltServer::GetMakeSkillExp3(cltCharServer*, SI32, SI32, SI32) {
    NotBuilt("cltServer::GetMakeSkillExp3");
    return 0;
}
