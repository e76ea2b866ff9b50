/*
 * Serves an election from the voter's and the speaker's side. The candidate list and the vote
 * share the tests for level and an earlier vote, and the vote itself goes to the database, whose
 * later mark in the person record is what HasVoted reads. A speech lives on the character: the
 * start stores its texts and sets bSpeaking, other clients can ask for it meanwhile, and the end
 * clears it. A request that fails a test gets no answer.
 */
#include "server/requests/ElectionRequests.h"

#include <cstring>

#include "NLib/Managers.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg5100Letters.h"
#include "common/protocol/Msg6200Friends.h"
#include "common/protocol/SentBodies.h"
#include "common/records/BasicRecords.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltVoteManager.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"

namespace {

constexpr SI32 kVoterMinLevel = 40;
constexpr SI32 kVoteQuestCondition = 113;
// A single bit of siStatus: a status of 33 (32 + 1) has it set, a status of 1 does not.
constexpr SI32 kPrisonFlag = 32;
constexpr SI32 kVotePlaceX = 26, kVotePlaceY = 38;
constexpr SI32 kVotePlaceReason = 905;

// Null without a manager, so callers test IsRunning before they use the result.
const cltVoteManager* Votes(cltServer* s) { return MainManager<cltVoteManager>(s); }
bool IsRunning(cltServer* s) { return Votes(s) && Votes(s)->IsRunning(); }

// A live sender's character.
cltCharServer* LiveSender(cltServer* s, SI32 senderId) {
    const cltCharManager* chars = MainManager<cltCharManager>(s);
    return chars && chars->IsLiveCharId(senderId) ? GetRequestSender(s, senderId) : nullptr;
}

bool HasVoted(cltCharServer& c) { return c.GetPersonInfo()->clBI.GetVote() > 0; }

// The speech shown over a character (6226).
cltMsg SpeechMsg(const cltCharServer& speaker, SI32 charUnique) {
    sElectionStumpBody body{};
    body.siCharUnique = charUnique;
    std::memcpy(body.szTitle, speaker.szSpeechTitle, sizeof body.szTitle);
    std::memcpy(body.szText, speaker.szSpeechText, sizeof body.szText);
    return cltMsg(GAMEMSG_RESPONSE_ELECTIONSTUMP_START, sizeof body, &body);
}

void DoMsg_GAMEMSG_REQUEST_VOTEKING_CANDIDATES(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = LiveSender(server, senderId);
    // The same level and vote tests as for voting, so the list goes only to those who could still
    // use it.
    if (!c || !IsRunning(server) || HasVoted(*c) || c->GetLevel() < kVoterMinLevel) return;
    // One flat block: the title fills the bytes up to kVoteKingCandidatesAt and the candidate
    // table follows in records of fixed size. Bytes not covered go out as zero.
    UI8 body[kVoteKingListBody] = {};
    std::memcpy(body, Votes(server)->GetTitle(), kVoteKingCandidatesAt);
    std::memcpy(body + kVoteKingCandidatesAt, Votes(server)->GetCandidates(), MAX_VOTEKING_CANDIDATE * kVoteKingCandidateSize);
    cltMsg answer = SentMsg<GAMEMSG_RESPONSE_VOTEKINGLIST>(body);
    c->SendNetMsg(answer);
}

void DoMsg_GAMEMSG_REQUEST_VOTEKING_VOTE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = LiveSender(server, senderId);
    const SI16 candidate = MsgValue<SI16>(msg, kPacketHeaderSize);
    if (!c || c->GetPersonID() <= 0 || c->GetLevel() < kVoterMinLevel) return;
    // Candidates are numbered from 1: 0 and MAX_VOTEKING_CANDIDATE + 1 are both refused.
    if (candidate < 1 || candidate > MAX_VOTEKING_CANDIDATE || HasVoted(*c)) return;
    // the database sets the vote mark later: one vote waits at a time, and only while the election runs
    if (c->bVotePending || !IsRunning(server)) return;
    const sDBRequest_VoteKing request(c->GetPersonID(), senderId, candidate);
    // The address of bVotePending travels with the request, and the test above relies on that flag
    // while the answer is outstanding. If the request cannot be sent, the quest step below is not
    // counted.
    if (!SendDBRequest(server, 0, &request, &c->bVotePending)) return;
    c->IncQuestPara(kVoteQuestCondition);
}

void DoMsg_GAMEMSG_REQUEST_VOTEKING_STARTELECTIONSTUMP(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = LiveSender(server, senderId);
    // bSpeaking refuses a second start during a speech, so no second item is spent on it.
    if (!c || !server->bElectionStump || c->IsShopOpen() || c->bSpeaking) return;
    char title[kStumpTitleSize] = {};
    char text[kStumpTextSize] = {};
    // The title and the text lie one after the other in the body, the text from kStumpTitleSize
    // on. An empty one ends the request before the character or the item is touched.
    if (CopyBodyText(msg, 0, kStumpTitleSize, title, sizeof title) == 0) return;
    if (CopyBodyText(msg, kStumpTitleSize, kStumpTextSize, text, sizeof text) == 0) return;
    const cltPItemInfo& items = c->GetPersonInfo()->clCharItem;
    const SI32 pos = items.FindItemPos(kStumpItemUnique);
    // A position below PERSONITEM_INV0 is refused, so the item has to lie in the inventory part of
    // the list.
    if (pos < PERSONITEM_INV0 || items.clItem[pos].siItemNum < 1) return;
    c->bSpeaking = 1;
    std::memcpy(c->szSpeechTitle, title, sizeof title);
    std::memcpy(c->szSpeechText, text, sizeof text);
    // the speech shows over the character in place of its head message
    c->SetBalloon(0, nullptr);
    // A copy with a count of 1 tells the database how much to use: of a stack of 5, one goes.
    cltItem used = items.clItem[pos];
    used.siItemNum = 1;
    const sDBRequest_UseItem request(static_cast<UI16>(senderId), c->GetPersonID(), static_cast<SI16>(pos), used, 0);
    SendDBRequest(server, 0, &request);
    // The speech is shown at once, without waiting for the database to answer about the item.
    cltMsg speech = SpeechMsg(*c, c->GetCharUnique());
    c->SendClientMsg(speech, 1);
}

void DoMsg_GAMEMSG_REQUEST_VOTEKING_ENDELECTIONSTUMP(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = LiveSender(server, senderId);
    // bElectionStump is not asked here, so a running speech can still be ended after that switch
    // goes off. A second end finds bSpeaking at 0 and does nothing.
    if (!c || !c->bSpeaking) return;
    c->bSpeaking = 0;
    std::memset(c->szSpeechTitle, 0, sizeof c->szSpeechTitle);
    std::memset(c->szSpeechText, 0, sizeof c->szSpeechText);
    const SI32 unique = c->GetCharUnique();
    cltMsg end = SentMsg<GAMEMSG_RESPONSE_ELECTIONSTUMP_END>(unique);
    c->SendClientMsg(end, 1);
}

// Gives one client the speech of a character named by its unique, for those who did not get the
// message sent at the start.
void DoMsg_GAMEMSG_REQUEST_VOTEKING_ELECTIONSTUMP(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const cltCharManager* chars = MainManager<cltCharManager>(server);
    const SI16 unique = MsgValue<SI16>(msg, kPacketHeaderSize);
    // An id of 0 or less means nobody was found, and the request is dropped with the speaker left
    // null.
    const SI32 id = chars ? chars->CharIdFromUnique(unique) : 0;
    const cltCharServer* speaker = id > 0 ? GetRequestSender(server, id) : nullptr;
    if (!c || !speaker || !speaker->bSpeaking) return;
    cltMsg speech = SpeechMsg(*speaker, unique);
    c->SendNetMsg(speech);
}

void DoMsg_GAMEMSG_REQUEST_VOTEKING_GOTOVOTEPLACE(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = LiveSender(server, senderId);
    // Neither the level nor an earlier vote is tested here; someone who has voted can still go to
    // the place.
    if (!c || !IsRunning(server) || c->GetMapIndex() == VOTE_MAP || c->IsShopOpen() || c->uiPersonalShop[1] != 0) return;
    if (c->clStatus.siStatus & kPrisonFlag) return;
    sWarpInfo warp;
    warp.Set(1, VOTE_MAP, 1, 0, kVotePlaceX, kVotePlaceY, -1, -1);
    // The target has to be set first, as WarpToMap itself is given no destination.
    c->SetWarp(warp, kVotePlaceReason);
    c->WarpToMap(false);
}

// The count as everybody was shown it, to one who opens the window late.
void DoMsg_GAMEMSG_REQUEST_VOTEKING_STATUS(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = LiveSender(server, senderId);
    const cltVoteResult* result = MainManager<cltVoteResult>(server);
    // A running election is not required, so the count can be read after it too.
    if (!c || !result) return;
    sVoteStatusStartBody body{};
    result->FillStatus(body);
    cltMsg answer = SentMsg<GAMEMSG_RESPONSE_VOTESTATUS_START>(body);
    c->SendNetMsg(answer);
}

// The message type is given apart from the name, because the types do not follow the handlers'
// common prefix.
#define ROW(type, name, size) {type, "DoMsg_GAMEMSG_REQUEST_VOTEKING_" #name, &DoMsg_GAMEMSG_REQUEST_VOTEKING_##name, size}
const sServerRequestRow kRows[] = {
    ROW(GAMEMSG_REQUEST_BALLOTBOX, CANDIDATES, 0),
    ROW(GAMEMSG_REQUEST_VOTE, VOTE, sizeof(SI16)),
    ROW(GAMEMSG_REQUEST_ELECTIONSTUMP_START, STARTELECTIONSTUMP, 1),
    ROW(GAMEMSG_REQUEST_ELECTIONSTUMP_END, ENDELECTIONSTUMP, 0),
    ROW(kStatusRequest6229, ELECTIONSTUMP, sizeof(SI16)),
    ROW(GAMEMSG_REQUEST_POLLINGGATE, GOTOVOTEPLACE, 0),
    ROW(GAMEMSG_REQUEST_VOTESTATUS, STATUS, 0),
};
#undef ROW

}  // namespace

ServerRequestRows ElectionRequestRows() { return kRows; }
