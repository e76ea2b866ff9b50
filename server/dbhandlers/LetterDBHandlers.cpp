#include "server/dbhandlers/LetterDBHandlers.h"

#include <cstring>

#include "common/characters/cltCharServer.h"
#include "common/records/cltPersonInfo.h"
#include "common/protocol/DbMsg5100Letters.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"

namespace {

// 5101, 5105: the database kept a letter; nothing to do.
void DoMsg_DBMSG_RESPONSE_PUSHLETTER(cltServer*, const UI8*) {}
void DoMsg_DBMSG_RESPONSE_PUSHACCOUNTLETTER(cltServer*, const UI8*) {}

// 5103: one kept letter, to the character that asked while it still holds the letter's person (a
// reused slot must not read another person's letters) and has a client.
void DoMsg_DBMSG_RESPONSE_GETLETTER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetLetter>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::NonZero)) return;
    cltCharServer* c = DBCharOfPerson(server, r.clHead.usCharID, r.siPersonID);
    if (c && HasClientSession(*c)) c->SendLetterMsg(r.uiLetter);
}

// 5107: the account's letter, to the character that asked while it still belongs to the account.
void DoMsg_DBMSG_RESPONSE_GETACCOUNTLETTER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetAccountLetter>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::NonZero)) return;
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (!c || !HasClientSession(*c) || !c->GetPersonInfo()) return;
    const char* account = c->GetPersonInfo()->clBI.szAccountID;
    if (std::strncmp(account, r.szAccount, sizeof r.szAccount) != 0) return;
    c->SendAccountLetter(r.uiLetter);
}

const sServerDBRow kRows[] = {
    DBRowNoBody(DBMSG_RESPONSE_PUSHLETTER, "DBMSG_RESPONSE_PUSHLETTER", &DoMsg_DBMSG_RESPONSE_PUSHLETTER),
    DBRow<sDBResponse_GetLetter>(DBMSG_RESPONSE_GETLETTER, "DBMSG_RESPONSE_GETLETTER", &DoMsg_DBMSG_RESPONSE_GETLETTER),
    DBRowNoBody(DBMSG_RESPONSE_PUSHACCOUNTLETTER, "DBMSG_RESPONSE_PUSHACCOUNTLETTER",
                &DoMsg_DBMSG_RESPONSE_PUSHACCOUNTLETTER),
    DBRow<sDBResponse_GetAccountLetter>(DBMSG_RESPONSE_GETACCOUNTLETTER, "DBMSG_RESPONSE_GETACCOUNTLETTER",
                                        &DoMsg_DBMSG_RESPONSE_GETACCOUNTLETTER),
};

}  // namespace

ServerDBRows LetterDBRows() { return kRows; }
