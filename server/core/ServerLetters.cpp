// Letters, notices and the tutorial village's candidacy of the server's main object.
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg5100Letters.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg0100Notice.h"
#include "common/systems/cltRankManager.h"
#include "server/core/cltServer.h"
#include "server/core/ServerLog.h"

namespace {

// The notices' titles: to one character, to everyone, to a village's residents, to a map type.
constexpr SI32 kTitleToChar = 5614;
constexpr SI32 kTitleToAll = 5482;
constexpr SI32 kTitleToVillage = 1218;
constexpr SI32 kTitleToMapType = 5483;
constexpr UI8 kTutorialRankType = 1;
constexpr UI8 kTutorialVillage = 1;

}  // namespace

// Returns the character's id when the letter went to a character on this server, else 0. A letter
// passed to the database manager also gives 0, so 0 alone does not mean that it was lost.
SI32 cltServer::SendLetterMsg(SI32 personId, const void* letter, size_t size) {
    if (!letter) return 0;
    // The copy into body below relies on this bound. The letter's first two bytes hold its type,
    // which the report names.
    if (size > kLetterWireSize) {
        SI16 kind = 0;
        std::memcpy(&kind, letter, sizeof kind);
        ServerReport(this, "cltLetterUnit", "Exceed: size:%d type:%d", static_cast<int>(size), static_cast<int>(kind));
        return 0;
    }
    cltCharManager* cm = MainManager<cltCharManager>(this);
    const SI32 id = cm ? cm->CharIdFromPersonId(personId) : 0;
    if (cltCharServer* c = id ? cm->GetCharServer(id) : nullptr) {
        // The character is always given a full-size body, so the zeros fill what a shorter letter
        // leaves over.
        UI8 body[kLetterWireSize] = {};
        std::memcpy(body, letter, size);
        c->SendLetterMsg(body);
        return id;
    }
    sDBRequest_PushLetter request(personId);
    std::memcpy(request.uiLetter, letter, size);
    SendDBMsg(kLetterDBSession, &request, sizeof request);
    return 0;
}

bool cltServer::SendAccountLetter(const char* account, const void* letter) {
    if (!account || !letter) return false;
    sDBRequest_PushAccountLetter request;
    // The letter carries its own size, so an oversized one is turned away here before anything is
    // sent.
    if (!CopyAccountLetter(request.uiLetter, letter)) return false;
    std::strncpy(request.szAccount, account, sizeof request.szAccount - 1);
    return SendDBMsg(kLetterDBSession, &request, sizeof request);
}

bool CopyAccountLetter(void* destination, const void* letter) {
    if (!destination || !letter) return false;
    UI16 size = 0;
    // The size sits in bytes 2 and 3, behind the type, and counts from the letter's start: a size
    // of 120 copies bytes 0 to 119, these fields included. The caller must supply at least that
    // many bytes.
    std::memcpy(&size, static_cast<const UI8*>(letter) + 2, sizeof size);
    if (size > cltServer::kMaxAccountLetterSize) return false;
    std::memcpy(destination, letter, size);
    return true;
}

// The result is true on every path, even when nobody received the notice, so it tells nothing
// about delivery.
bool cltServer::SendNoticeMsg(SI32 mapType, SI32 village, SI32 charId, const char* text) {
    cltCharManager* cm = MainManager<cltCharManager>(this);
    if (!cm) return true;
    SI32 title = kTitleToAll;
    // A map type of -1 means that the village or the character decides. With no village, an
    // invalid character id widens the notice to everyone, so a caller aiming at one character must
    // check the id first. A map type of 0 or below -1 sends nothing.
    if (mapType == -1 && village < 1) title = cm->IsValidCharId(charId) ? kTitleToChar : kTitleToAll;
    else if (mapType == -1) title = kTitleToVillage;
    else if (mapType > 0) title = kTitleToMapType;
    else return true;
    sChatNoticeInfo notice;
    notice.Set(GetTxtFromMgr(title), text, true);
    cltMsg msg(GAMEMSG_RESPONSE_NAMED_LINE, notice.BodySize(), notice.Body());
    // The title is both the heading shown and the choice of receivers, so the four title numbers
    // must stay distinct.
    switch (title) {
        case kTitleToChar:
            if (cltCharServer* c = cm->GetCharServer(charId)) c->SendNetMsg(msg);
            break;
        case kTitleToAll:
            cm->SendMsgToAllChars(msg);
            break;
        case kTitleToVillage:
            cm->SendMsgToVillageResidents(msg, village);
            break;
        default:
            cm->SendMsgToMapTypeChars(msg, mapType);
            break;
    }
    return true;
}

void cltServer::ApplyTutorialChiefCandidate(SI32 personId) {
    if (cltRankManager* ranks = MainManager<cltRankManager>(this)) {
        // A person who already holds a rank of this type in any village is not put forward again.
        // Without a rank manager this test is skipped and the request still goes out.
        for (SI32 v = 0; v < MAX_RANK_VILLAGE_NUMBER; ++v) {
            const sRankInfo* rank = ranks->GetRank(kTutorialRankType, v);
            if (rank && rank->clPerson.siPersonID == personId) return;
        }
    }
    const sDBRequest_Candidate request(personId, kTutorialRankType, kTutorialVillage);
    SendDBMsg(0, &request, sizeof request);
}
