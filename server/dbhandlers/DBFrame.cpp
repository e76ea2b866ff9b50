/*
 * Finds the character a database answer is meant for and sends bytes to its client or to the
 * database. The lookups build on each other: person id to character id, character id to character,
 * then a check that the character still holds that person.
 */
#include "server/dbhandlers/DBFrame.h"

#include "NLib/Managers.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "server/core/ServerApi.h"

cltCharServer* DBCharOfId(cltServer* server, SI32 charId) {
    cltCharManager* cm = server ? MainManager<cltCharManager>(server) : nullptr;
    return cm ? cm->GetCharServer(charId) : nullptr;
}

cltCharServer* DBCharOfPerson(cltServer* server, SI32 charId, SI32 personId) {
    cltCharServer* c = DBCharOfId(server, charId);
    // A person id of 0 or less never matches, even if the character's own id is equal.
    return c && personId > 0 && c->GetPersonID() == personId ? c : nullptr;
}

cltCharServer* DBOnlinePerson(cltServer* server, SI32 personId) {
    cltCharManager* cm = server && personId > 0 ? MainManager<cltCharManager>(server) : nullptr;
    return cm ? DBCharOfPerson(server, cm->CharIdFromPersonId(personId), personId) : nullptr;
}

bool HasClientSession(const cltCharServer& c) { return c.GetSession() != nullptr; }

void SendToOwnClient(cltCharServer& c, UI16 type, const void* body, size_t size) {
    cltMsg msg(type, static_cast<UI32>(size), body);
    c.SendNetMsg(msg);
}

void SendDBBytes(cltServer* server, const void* request, size_t size, SI32 session) {
    // Without a server the request is dropped silently.
    if (server) server->SendDBMsg(session, request, size);
}
