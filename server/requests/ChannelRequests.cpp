/*
 * Answers requests for a channel's web page and passes web-login requests on to the agent. The
 * three handlers first go through ChannelSender, which limits how often they can be used. The page
 * address is built on the spot from a table keyed by the account id's suffix and sent back at
 * once. The login requests are packed into a record with the sender's ids and go to the agent,
 * with no answer to the client from here.
 */
#include "server/requests/ChannelRequests.h"

#include <cstdio>
#include <cstring>

#include "common/characters/cltCharServer.h"
#include "common/protocol/AgentMsg.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "common/protocol/SentBodies.h"
#include "server/core/ServerApi.h"
#include "server/core/ServerSettings.h"
#include "server/requests/RequestConventions.h"

namespace {

constexpr SI32 kChannelIntervalMs = 1000;
// The suffix keeps at most this many characters.
constexpr size_t kSuffixSize = 20;

struct sChannelPage {
    const char* pszCode;
    const char* pszScheme;
    const char* pszPath;
    bool bWithAccount;  // the path ends in the query key and takes the whole account id
};
constexpr sChannelPage kChannelPages[] = {
    {"RB", "http", "/channeling/rolbane/notice.asp", false},
    {"LD", "http", "/channeling/lindrop/notice.asp", false},
    {"FV", "https", "/channeling/fervost/term.asp?user_id=", true},
    {"TK", "https", "/channeling/payment/term.asp?user_id=", true},
    {"CV", "http", "/channeling/carva/notice.asp", false},
};

// The sender of a channel request: valid, not too soon, a loaded person.
cltCharServer* ChannelSender(cltServer* server, SI32 senderId) {
    cltCharServer* sender = GetRequestSender(server, senderId);
    if (!sender) return nullptr;
    // Sender id 0 is exempt from the one-second interval.
    if (senderId != 0 && IsRequestTooSoon(*sender, kChannelIntervalMs)) return nullptr;
    return HasPerson(*sender) ? sender : nullptr;
}

// The account id and the key of a web-login request into the agent's record.
void FillWebLogin(sAgentRequest_WebLoginKey& record, const cltCharServer& sender, const UI8* msg) {
    record.siCharUnique = sender.GetCharUnique();
    record.siPersonID = sender.GetPersonID();
    // The body consists of fixed-width fields: the account id, the key right behind it and, for
    // the page request, the path after both.
    CopyBodyText(msg, 0, sizeof record.szAccountID, record.szAccountID, sizeof record.szAccountID);
    CopyBodyText(msg, sizeof record.szAccountID, sizeof record.szKey, record.szKey, sizeof record.szKey);
}

}  // namespace

bool GetChannelingPageURL(const char* accountId, const char* host, char* out, size_t size) {
    if (!out || size == 0) return false;
    // Emptied first, so every later return of false leaves an empty string.
    out[0] = 0;
    if (!accountId || !host) return false;
    const char* at = std::strchr(accountId, '@');
    if (!at) return false;
    char suffix[kSuffixSize] = {};
    // At most 19 characters are copied, and the zeroed array supplies the end. For a@RB@x the
    // suffix is RB@x, which matches no page.
    std::strncpy(suffix, at + 1, kSuffixSize - 1);
    for (const sChannelPage& page : kChannelPages) {
        if (std::strcmp(suffix, page.pszCode) != 0) continue;
        // For user1@TK the whole id, suffix included, goes behind the query key; user1@RB gets the
        // path alone.
        const int n = std::snprintf(out, size, "%s://%s%s%s", page.pszScheme, host, page.pszPath,
                                    page.bWithAccount ? accountId : "");
        // snprintf returns the length it needed, so a result of size or more means the address was
        // cut.
        if (n < 0 || static_cast<size_t>(n) >= size) {
            out[0] = 0;  // a cut address would open another page
            return false;
        }
        return true;
    }
    return false;
}

void DoMsg_GAMEMSG_REQUEST_CHANNELINGPAGE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* sender = ChannelSender(server, senderId);
    if (!sender) return;
    char account[kChannelingPageBody];
    CopyBodyText(msg, 0, kChannelingPageBody, account, sizeof account);
    char body[kWebTextSize] = {};
    // An account id without a channel page gets no answer.
    if (!GetChannelingPageURL(account, server->Settings().szBillingHost.c_str(), body, sizeof body)) return;
    cltMsg answer = SentMsg<GAMEMSG_RESPONSE_OPENWEBPAGE>(body);
    sender->SendNetMsg(answer);
}

void DoMsg_GAMEMSG_REQUEST_WEBLOGINKEY(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* sender = ChannelSender(server, senderId);
    if (!sender) return;
    sAgentRequest_WebLoginKey record;
    FillWebLogin(record, *sender, msg);
    server->SendAgentMsg(&record);
}

void DoMsg_GAMEMSG_REQUEST_WEBLOGINPAGE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* sender = ChannelSender(server, senderId);
    if (!sender) return;
    sAgentRequest_WebLoginPage record;
    // FillWebLogin serves both login requests, as the page record holds a key record inside it.
    FillWebLogin(record.clKey, *sender, msg);
    CopyBodyText(msg, kWebLoginKeyBody, sizeof record.szPath, record.szPath, sizeof record.szPath);
    server->SendAgentMsg(&record);
}
