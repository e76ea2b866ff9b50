#pragma once
// What the client item manager asks of the client core: its character table (the own character is
// id 1), its two caches of persons by id and its send operation (cltClient::SendMsg). The client
// installs its own; until then there are no characters and no caches (every person is unknown) and
// nothing can be sent.
#include <cstddef>
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

class cltCharTable;
class cltNameHashTable;
class cltPersonHashTable;

struct cltItemClientServices {
    cltCharTable* pclCharTable = nullptr;
    const cltNameHashTable* pclNameHash = nullptr;
    const cltPersonHashTable* pclPersonHash = nullptr;
    // Hands a whole message record (header first) to the game-server link; false when nothing was sent.
    std::function<bool(const void* message, size_t size)> SendMsg;

    bool Send(const void* message, size_t size) const { return SendMsg && message && SendMsg(message, size); }

    void VisitHooks(const NHookVisitor& visit) const {
        visit("pclCharTable", pclCharTable != nullptr);
        visit("pclNameHash", pclNameHash != nullptr);
        visit("pclPersonHash", pclPersonHash != nullptr);
        visit("SendMsg", static_cast<bool>(SendMsg));
    }
};

// The one set the item manager asks.
cltItemClientServices& ItemClientServices();

// The 9-byte request of a person's name (7310) or record (7308): header, then the person id.
constexpr UI16 GAMEMSG_REQUEST_PERSONNAME = 7310;
constexpr UI16 GAMEMSG_REQUEST_PERSONRECORD = 7308;
constexpr size_t PERSON_REQUEST_SIZE = 9;
void BuildPersonRequest(UI8 (&message)[PERSON_REQUEST_SIZE], UI16 type, SI32 personId);
