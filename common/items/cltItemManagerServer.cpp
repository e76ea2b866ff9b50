/*
 * Ties the set-item table to the server manager's lifetime: loaded on construction, freed and
 * nulled on destruction.
 */
#include "common/items/cltItemManagerServer.h"

#include "common/items/cltSetItemInfo.h"

cltItemManagerServer::cltItemManagerServer(SI32 /*programMode*/) {
    pclSetItemInfo = new cltSetItemInfo();
    pclSetItemInfo->LoadSetItemInfo();
}

cltItemManagerServer::~cltItemManagerServer() {
    delete pclSetItemInfo;
    pclSetItemInfo = nullptr;
}
