#include "server/dbhandlers/VoteDBHandlers.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg5100Letters.h"
#include "common/protocol/Msg6200Friends.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltVoteManager.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"

namespace {

// A voter's gift: one item, given with this reason and no period.
constexpr SI32 kVoteGiftUnique = 24094;
constexpr SI32 kVoteGiftReason = 29;
// Persons hold the character ids below this one.
constexpr SI32 kPersonIdEnd = 3000;

// The vote manager's candidate table (MAX_VOTE_CANDIDATE entries); null without a manager.
const sVoteCandidate* Candidates(cltServer* server) {
    const cltVoteManager* votes = MainManager<cltVoteManager>(server);
    return votes ? votes->GetCandidates() : nullptr;
}

// The candidate table's entry n - 1 when it holds the number n (1..20); null otherwise.
const sVoteCandidate* FindCandidate(cltServer* server, SI32 number) {
    const sVoteCandidate* table = Candidates(server);
    if (!table || number < 1 || number > MAX_VOTE_CANDIDATE) return nullptr;
    const sVoteCandidate& entry = table[number - 1];
    return entry.siNumber > 0 && entry.siNumber == number ? &entry : nullptr;
}

// A name cut to its field with room for the 0.
void CopyName(char (&out)[kFriendNameSize], const char* name) {
    std::memset(out, 0, sizeof out);
    CopyStringN(out, name, sizeof out);
}

// 5109: the vote is stored; a vote for a listed candidate is answered and gets its gift.
void DoMsg_DBMSG_RESPONSE_VOTE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_Vote>(record);
    cltCharServer* voter = r.siVoterCharID >= 1 ? DBCharOfPerson(server, r.siVoterCharID, r.siPersonID) : nullptr;
    // any answer ends the wait, so that a refused vote may be cast again
    if (voter) voter->bVotePending = 0;
    if (!PassesDBResult(r.siResult, eDBResultTest::One)) return;
    if (r.siCandidate < 1 || r.siCandidate > kVoteCandidateCount || !voter || !voter->GetPersonInfo()) return;
    voter->GetPersonInfo()->clBI.SetVote(r.siCandidate);
    const sVoteCandidate* candidate = FindCandidate(server, r.siCandidate);
    if (!candidate) return;
    sVoteKingNoticeBody answer{};
    answer.siNumber = r.siCandidate;
    CopyName(answer.szName, candidate->szName);
    SendAnswer<GAMEMSG_RESPONSE_VOTEKINGNOTICE>(*voter, answer);
    voter->GiveRandItem(kVoteGiftUnique, 1, kVoteGiftReason, 0);
}

// 5111: the standing, to the asking character with the candidates' names, or handed to the vote
// result to show or to write.
void DoMsg_DBMSG_RESPONSE_VOTESTATUS(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_VoteStatus>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::One) || r.siAskCharID < 1) return;
    switch (r.uiKind) {
        case kVoteStatusToChar: {
            cltCharServer* c = DBCharOfId(server, r.siAskCharID);
            if (!c) return;
            // each entry's name goes to the slot of its own number
            sVoteKingRankBody standing{};
            if (const sVoteCandidate* table = Candidates(server))
                for (SI32 i = 0; i < MAX_VOTE_CANDIDATE; ++i)
                    if (const SI32 n = table[i].siNumber; n >= 1 && n <= kVoteCandidateCount)
                        CopyName(standing.szName[n - 1], table[i].szName);
            static_assert(sizeof standing.siNumber == sizeof r.siCount);
            std::memcpy(standing.siNumber, r.siCount, sizeof standing.siNumber);
            SendAnswer<GAMEMSG_RESPONSE_VOTEKINGRANK>(*c, standing);
            return;
        }
        case kVoteStatusShow:
            if (cltVoteResult* result = MainManager<cltVoteResult>(server)) result->ShowResult(r.siCount);
            return;
        case kVoteStatusWrite:
            if (cltVoteResult* result = MainManager<cltVoteResult>(server)) result->WriteResult(r.siCount);
            return;
        default:
            return;
    }
}

// 5113: every online person's vote is cleared and the election stops.
void DoMsg_DBMSG_RESPONSE_VOTEINIT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_VoteInit>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::One)) return;
    for (SI32 id = 1; id < kPersonIdEnd; ++id)
        if (cltCharServer* c = DBCharOfId(server, id); c && c->GetPersonInfo()) c->GetPersonInfo()->clBI.SetVote(0);
    if (cltVoteManager* votes = MainManager<cltVoteManager>(server)) votes->SetVote(false);
}

const sServerDBRow kRows[] = {
    DBRow<sDBResponse_Vote>(DBMSG_RESPONSE_VOTE, "DBMSG_RESPONSE_VOTE", &DoMsg_DBMSG_RESPONSE_VOTE),
    DBRow<sDBResponse_VoteStatus>(DBMSG_RESPONSE_VOTESTATUS, "DBMSG_RESPONSE_VOTESTATUS", &DoMsg_DBMSG_RESPONSE_VOTESTATUS),
    DBRow<sDBResponse_VoteInit>(DBMSG_RESPONSE_VOTEINIT, "DBMSG_RESPONSE_VOTEINIT", &DoMsg_DBMSG_RESPONSE_VOTEINIT),
};

}  // namespace

ServerDBRows VoteDBRows() { return kRows; }
