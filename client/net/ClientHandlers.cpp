#include "client/net/ClientHandlers.h"

#include <algorithm>

#include "client/cltClient.h"

void cltClientHandlerFamilies::Register(ClientHandlerFamily family) {
    if (family && std::find(m_families.begin(), m_families.end(), family) == m_families.end())
        m_families.push_back(family);
}

cltClientHandlerFamilies& ClientHandlerFamilies() {
    static cltClientHandlerFamilies families;
    return families;
}

void DefaultClientHandler(cltClient*, const UI8*) {}

void FillClientHandlerTable(cltClient* client) {
    for (ClientMsgHandler& h : client->pHandler) h = &DefaultClientHandler;
    for (ClientHandlerFamily family : ClientHandlerFamilies().Get()) family(client->pHandler);
}
