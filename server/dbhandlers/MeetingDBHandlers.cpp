/*
 * Carries a village's general meeting from proposal to close, driven by the database's answers.
 * The state lives in the city hall unit's clMeeting: 1151 fills it, 1149 restores it at start-up,
 * 1155 opens it for answers, and 1153 and 1169 write votes and answers into its voter list. Once
 * these decide the matter, RequestClose asks the database to close the meeting, and the answer,
 * 1157, clears the status and may install a new chief. Apart from this, 1165 steps the chief
 * election's state and can ask for the letters that 1167 sends out.
 */
#include "server/dbhandlers/MeetingDBHandlers.h"

#include <cstring>

#include "NLib/Managers.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg1100CityHall.h"
#include "common/protocol/DbMsg1100VillageAnswers.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltLetterUnit.h"
#include "common/systems/cltRankManager.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/VillageDBShared.h"

namespace {

// Two fields describe a meeting's progress. siStatus is 1 from the proposal and 0 after the close;
// siCount is 0 on a proposal and becomes 1 when 1155 opens it for answers.
constexpr SI32 kMeetingOpen = 1;
constexpr SI32 kVoteFor = 1;
constexpr SI32 kVoteAgainst = 2;
constexpr SI32 kAnswered = 2;
constexpr SI32 kPassed = 1;
constexpr SI32 kClosedWithoutChange = 2;
constexpr UI32 kMeetingCheckDelayMs = 60001;
constexpr SI32 kMeetingCheckMinutes = 10;
constexpr SI32 kPersonIdEnd = 3000;
constexpr UI32 kProposalData = 16;  // the eight proposal values in the meeting record
constexpr SI32 kLetterMonths = 6;

// The meeting record is sent to the client as it stands and its voter list is filled by memcpy, so
// a change of either size must stop the build.
static_assert(sizeof(cltGeneralMeeting) == kGeneralMeetingRecordSize);
static_assert(sizeof(cltGeneralMeeting::clVoter) == kMeetingParticipantsSize);

// Eight values of four bytes fill bytes 16 to 47, across several members, which is why the copy
// goes by offset. Byte 47 belongs to the eighth value and is cleared after the copy; in the other
// order the copy would overwrite the zero.
void SetProposal(cltGeneralMeeting& m, const SI32 (&data)[8]) {
    std::memcpy(reinterpret_cast<UI8*>(&m) + kProposalData, data, sizeof data);
    m.uiValue28[sizeof m.uiValue28 - 1] = 0;  // byte 47
}

SI64 AnsweredStock(const cltGeneralMeeting& m) {
    SI64 total = 0;
    for (const sMeetingVote& v : m.clVoter)
        if (v.clPerson.siPersonID != 0 && v.siValue32 == kAnswered) total += v.siShares;
    return total;
}

void SendMeeting(cltCharServer& c, const cltGeneralMeeting& m) { SendAnswer<GAMEMSG_RESPONSE_GENERALMEETINGSTATE>(c, m); }

// This sends a request and leaves clMeeting untouched; the meeting stays open in memory until 1157
// comes back.
void RequestClose(cltServer* server, SI32 village, SI32 outcome) {
    sDBRequest_GeneralMeetingClose request;
    request.clHeader.uiSize = sizeof request;
    request.clHeader.uiType = DBMSG_REQUEST_GENERALMEETINGCLOSE;
    request.siDate = static_cast<SI32>(GameDateWord(server));
    request.siVillage = village;
    request.siResult = outcome;
    server->SendDBMsg(0, &request, sizeof request);
}

// The outcome a vote reaches, or 0: more than half of the stock for passes, half or more against or
// every share answered closes without change. One outcome per answer, the pass first.
SI32 VoteOutcome(const cltGeneralMeeting& m) {
    // With a stock of 1000, 501 for passes while 500 does not, but 500 against is enough to close.
    // The sums are 64 bits wide so that doubling cannot overflow, and a sum above the total is not
    // taken as a majority. A total of 0 closes without change, as no answered stock already equals
    // it.
    const SI64 total = m.siValue12, yes = m.SumShares(kVoteFor), no = m.SumShares(kVoteAgainst);
    if (m.siStatus == kMeetingOpen && total >= yes && yes * 2 > total) return kPassed;
    if (AnsweredStock(m) >= total) return kClosedWithoutChange;
    if (m.siStatus == kMeetingOpen && total >= no && no * 2 >= total) return kClosedWithoutChange;
    return 0;
}

// 1149: the start-up record of a running meeting.
void DoMsg_DBMSG_RESPONSE_GENERALMEETINGINFO(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GeneralMeetingInfo>(record);
    cltCityHallUnit* unit = HeldCityHall(server, r.siVillage);
    if (!unit) return;
    cltGeneralMeeting& m = unit->clMeeting;
    m.siValue0 = r.siVillage;
    m.siStatus = r.siState;
    m.siValue8 = r.siProposalValue;
    m.siValue12 = r.siTotalStock;
    // The start-up record keeps the proposal in two pieces, of two and six values; they are joined
    // in order to match the single array that 1151 delivers.
    const SI32 data[8] = {r.siData24[0], r.siData24[1], r.siData36[0], r.siData36[1],
                          r.siData36[2], r.siData36[3], r.siData36[4], r.siData36[5]};
    SetProposal(m, data);
    // Restoring this flag lets a meeting that was already open for answers go on accepting them
    // after a restart.
    m.siCount = r.siVotingStarted;
    std::memcpy(static_cast<void*>(m.clVoter), r.uiParticipants, sizeof m.clVoter);
}

// 1151: a meeting proposed.
void DoMsg_DBMSG_RESPONSE_GENERALMEETINGSUGGEST(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GeneralMeetingSuggest>(record);
    cltCityHallUnit* unit = HeldCityHall(server, r.siVillage);
    if (!unit) return;
    // Null when the proposer has left. The meeting is stored all the same; the stock update and
    // the replies are what fall away.
    cltCharServer* c = DBCharOfId(server, r.usCharID);
    if (r.uiResult == 1) {
        cltGeneralMeeting& m = unit->clMeeting;
        m.siValue0 = r.siVillage;
        m.siStatus = kMeetingOpen;
        m.siValue12 = r.siTotalStock;
        m.siValue8 = r.siProposalValue;
        SetProposal(m, r.siData);
        // Answers from 1169 are not recorded while this is 0.
        m.siCount = 0;
        std::memcpy(static_cast<void*>(m.clVoter), r.uiParticipants, sizeof m.clVoter);
        if (cltCityHallUnit* looked = LookedUpCityHall(server, r.siVillage)) {
            const cltRankManager* ranks = Ranks(server);
            const sRankInfo* chief = ranks ? ranks->GetRank(kCityHallRankType, r.siVillage) : nullptr;
            // The succession date is set when the village has no chief and no election is under
            // way; otherwise the date already held must survive the proposal.
            if ((!chief || chief->clPerson.siPersonID == 0) && looked->Record().uiSuccessionState == 0)
                looked->Record().siSuccessionDate = static_cast<SI32>(GameDateWord(server));
        }
        if (c) {
            c->GetPersonInfo()->clStockAccount.SetStockAmount(r.siVillage, r.siProposerStock);
            c->SetUpdateSwitch(eUpdateKind::StockHoldings, 1, 0);
            SendMeeting(*c, m);
        }
        // The next check is put off by just over a minute, so a clock of 500000 gives 560001.
        server->uiNextMeetingCheckClock = server->CurrentClock + kMeetingCheckDelayMs;
        server->siNextMeetingCheckMinute = server->sTime.wMinute + kMeetingCheckMinutes;
        GameLog(server);
    }
    // A failed proposal arrives here too, and its result code is passed on unchanged.
    if (c) Answer(server, r.usCharID, static_cast<SI32>(r.uiResult));
}

// 1153: a vote counted; a decided meeting is closed.
void DoMsg_DBMSG_RESPONSE_GENERALMEETINGVOTE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GeneralMeetingVote>(record);
    if (!IsVillageUnique(r.siVillage)) return;
    cltCityHallUnit* unit = HeldCityHall(server, r.siVillage);
    if (r.siResult == 1 && unit) {
        cltGeneralMeeting& m = unit->clMeeting;
        // The vote must be in the list before the meeting is sent and counted, or the voter would
        // see the old state and a deciding vote would be missed.
        m.SetVoterValue(r.clVoter.siPersonID, r.siVote);
        if (cltCharServer* c = DBCharOfId(server, r.usCharID)) SendMeeting(*c, m);
        // An outcome of 0 means undecided and sends nothing.
        if (const SI32 outcome = VoteOutcome(m)) RequestClose(server, r.siVillage, outcome);
        GameLog(server);
    }
    if (DBCharOfId(server, r.usCharID)) Answer(server, r.usCharID, r.siResult);
}

// 1155: the meeting opens for answers; every participant online is asked.
void DoMsg_DBMSG_RESPONSE_GENERALMEETINGOPEN(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GeneralMeetingOpen>(record);
    cltCityHallUnit* unit = HeldCityHall(server, r.siVillage);
    if (r.siResult != 1 || !unit) return;
    cltGeneralMeeting& m = unit->clMeeting;
    // From here on 1169 records answers.
    m.siCount = 1;
    m.siEndDate = r.siCloseDate;
    if (cltCharServer* c = DBCharOfId(server, r.usCharID)) {
        SendMeeting(*c, m);
        Answer(server, r.usCharID, r.siResult);
    }
    cltCharManager* cm = MainManager<cltCharManager>(server);
    if (cm) {
        cltMsg open = SentMsg<GAMEMSG_RESPONSE_GENERALMEETINGVILLAGE>(r.siVillage);
        cm->SendMsgToAllChars(open);
    }
    for (const sMeetingVote& v : m.clVoter) {
        // An offline participant has no usable char id and is skipped by the range test. The
        // person id is checked again when the character is fetched.
        const SI32 id = cm && v.clPerson.siPersonID != 0 ? cm->CharIdFromPersonId(v.clPerson.siPersonID) : 0;
        if (id < 1 || id >= kPersonIdEnd) continue;
        cltCharServer* c = DBCharOfPerson(server, id, v.clPerson.siPersonID);
        if (!c) continue;
        sMsgMeetingAsk ask{};
        // The village is named to participants who have not answered yet; those with a value
        // already receive 0 in its place.
        ask.siVillage = v.siValue32 == 0 ? r.siVillage : 0;
        SendAnswer<GAMEMSG_RESPONSE_GENERALMEETINGLETTER>(*c, ask);
    }
    GameLog(server);
}

// 1157: the meeting closed; a passed one makes the elected person the chief.
void DoMsg_DBMSG_RESPONSE_CLOSEGENERALMEETING(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_CloseGeneralMeeting>(record);
    cltCityHallUnit* unit = HeldCityHall(server, r.siVillage);
    if (!unit || (r.siResult != 1 && r.siResult != 2)) return;
    // Both results end the meeting in memory; a new chief needs result 1 together with a passed
    // outcome.
    unit->clMeeting.siStatus = 0;
    cltRankManager* ranks = Ranks(server);
    if (r.siResult == 1 && r.siOutcome == kPassed && ranks) {
        // the date cannot be kept when the lookup gives no unit
        if (cltCityHallUnit* looked = LookedUpCityHall(server, r.siVillage))
            looked->Record().siChiefDate = static_cast<SI32>(r.uiDate);
        // A person may hold one rank at a time, so the ranks the elected person has are emptied
        // first. The loop searches again after each Init until none is found, and an id of 0 skips
        // the search.
        const SI32 elected = r.clElected.siPersonID;
        while (sRankInfo* held = elected != 0 ? ranks->FindRankOfPerson(elected) : nullptr) held->Init();
        sBytePair chiefRank;
        chiefRank.Set(kCityHallRankType, r.siVillage);
        // Read after the clearing above: a chief who is elected again has just been emptied from
        // this slot, so no dismissal letter goes to them. The id is copied out because SetRank
        // below replaces the holder.
        const sRankInfo* current = ranks->GetRank(kCityHallRankType, r.siVillage);
        const SI32 previous = current ? current->clPerson.siPersonID : 0;
        if (previous != 0 && previous != elected) {
            SendRankLetter(server, LETTER_DISMISSRANK, chiefRank, previous);
            if (cltCharServer* c = DBOnlinePerson(server, previous)) SetOwnRank(*c, nullptr);
        }
        ranks->SetRank(&chiefRank, &r.clElected);
        // The returned id is 0 when there is no character to update; the rank itself is already
        // stored by then.
        const SI32 id = SendRankLetter(server, LETTER_BERANK, chiefRank, elected);
        if (cltCharServer* c = id ? DBCharOfId(server, id) : nullptr) SetOwnRank(*c, &chiefRank);
    }
    GameLog(server);
}

// 1165: the chief election moves on.
void DoMsg_DBMSG_RESPONSE_SETCHIEFELECTIONSTATE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetChiefElectionState>(record);
    // The village is unsigned in the record, so this one test also keeps the cast below from
    // producing a negative number.
    if (r.uiVillage > static_cast<UI32>(kLastVillage)) return;
    const SI32 village = static_cast<SI32>(r.uiVillage);
    cltCityHallUnit* unit = LookedUpCityHall(server, village);
    if (!unit) return;
    // A reference into the unit's record, so the assignments below change the stored state
    // directly.
    UI8& state = unit->Record().uiSuccessionState;
    if (r.siResult != 1) {
        // A failed step writes the kind back as the state, without a log entry or a request for
        // letters.
        state = r.uiKind;
        return;
    }
    GameLog(server);
    const UI8 value = r.uiValue;
    // The kind selects the step and the value decides where it leads. If each new state comes back
    // as the next kind with value 0, the states run 0, 3, 2, 1 and then stay at 1, asking for the
    // letters. At kind 1 any other value ends in 0, and at kind 2 a village with stock goes to 1
    // whatever the value.
    switch (r.uiKind) {
        case 0: state = value == 3 ? 0 : 3; break;
        case 1:
            if (value != 0) {
                state = 0;
            } else {
                state = 1;
                const sDBRequest_GeneralMeetingLetters request(village);
                server->SendDBMsg(0, &request, sizeof request);
            }
            break;
        case 2: state = unit->Record().siTotalStock != 0 ? 1 : (value == 1 ? 2 : 1); break;
        case 3: state = value == 2 ? 3 : 2; break;
        default: break;
    }
}

// 1167: the meeting letters, kind 0 with the deadline six months ahead, kind 1 for today.
void DoMsg_DBMSG_RESPONSE_GENERALMEETINGLETTERS(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GeneralMeetingLetters>(record);
    if (r.siResult != 1 || r.uiKind > 1) return;
    // A copy, so adding six months does not move the server's own date.
    cltDate date = server->clDate;
    if (r.uiKind == 0) date.AddMonth(kLetterMonths);
    sLetterSuccession letter{};
    letter.uiKind = LETTER_SUCCESSION;
    letter.uiSize = sizeof letter;
    letter.siVillage = r.siVillage;
    letter.uiDate = date.GetWord();
    letter.uiKindByte = r.uiKind;
    for (const SI32 personId : r.siPersonID)
        if (personId != 0) server->SendLetterMsg(personId, &letter, sizeof letter);
}

// 1169: a participant's answer; half the stock answered closes the meeting.
void DoMsg_DBMSG_RESPONSE_GENERALMEETINGANSWER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GeneralMeetingAnswer>(record);
    cltCityHallUnit* unit = HeldCityHall(server, r.siVillage);
    cltCharServer* c = DBCharOfId(server, r.usCharID);
    if (!unit || !c || r.siResult != 1) return;
    cltGeneralMeeting& m = unit->clMeeting;
    // The first answer stands: a participant whose value is no longer 0 is not matched again,
    // though the reply below is still sent.
    if (m.siStatus == kMeetingOpen && m.siCount != 0)
        for (sMeetingVote& v : m.clVoter)
            if (v.clPerson.siPersonID == r.siPersonID && v.siValue32 == 0) {
                v.siValue32 = r.siAnswer;
                break;
            }
    // Half is enough here, where VoteOutcome waits for all of the stock: with 1000 shares, 500
    // answered closes the meeting. The sum is taken after the new answer was stored, so that
    // answer counts.
    if (AnsweredStock(m) * 2 >= static_cast<SI64>(m.siValue12)) RequestClose(server, r.siVillage, kClosedWithoutChange);
    GameLog(server);
    const sMsgMeetingAnswer answer{r.siVillage, r.siAnswer};
    SendAnswer<GAMEMSG_RESPONSE_GENERALMEETINGLETTERRESULT>(*c, answer);
}

// Each row pairs a message type with its handler; the record type named must be the one the
// handler reads.
const sServerDBRow kRows[] = {
    DBRow<sDBResponse_GeneralMeetingInfo>(DBMSG_RESPONSE_GENERALMEETINGINFO, "DBMSG_RESPONSE_GENERALMEETINGINFO",
                                          &DoMsg_DBMSG_RESPONSE_GENERALMEETINGINFO),
    DBRow<sDBResponse_GeneralMeetingSuggest>(DBMSG_RESPONSE_GENERALMEETINGSUGGEST, "DBMSG_RESPONSE_GENERALMEETINGSUGGEST",
                                             &DoMsg_DBMSG_RESPONSE_GENERALMEETINGSUGGEST),
    DBRow<sDBResponse_GeneralMeetingVote>(DBMSG_RESPONSE_GENERALMEETINGVOTE, "DBMSG_RESPONSE_GENERALMEETINGVOTE",
                                          &DoMsg_DBMSG_RESPONSE_GENERALMEETINGVOTE),
    DBRow<sDBResponse_GeneralMeetingOpen>(DBMSG_RESPONSE_GENERALMEETINGOPEN, "DBMSG_RESPONSE_GENERALMEETINGOPEN",
                                          &DoMsg_DBMSG_RESPONSE_GENERALMEETINGOPEN),
    DBRow<sDBResponse_CloseGeneralMeeting>(DBMSG_RESPONSE_CLOSEGENERALMEETING, "DBMSG_RESPONSE_CLOSEGENERALMEETING",
                                           &DoMsg_DBMSG_RESPONSE_CLOSEGENERALMEETING),
    DBRow<sDBResponse_SetChiefElectionState>(DBMSG_RESPONSE_SETCHIEFELECTIONSTATE, "DBMSG_RESPONSE_SETCHIEFELECTIONSTATE",
                                             &DoMsg_DBMSG_RESPONSE_SETCHIEFELECTIONSTATE),
    DBRow<sDBResponse_GeneralMeetingLetters>(DBMSG_RESPONSE_GENERALMEETINGLETTERS, "DBMSG_RESPONSE_GENERALMEETINGLETTERS",
                                             &DoMsg_DBMSG_RESPONSE_GENERALMEETINGLETTERS),
    DBRow<sDBResponse_GeneralMeetingAnswer>(DBMSG_RESPONSE_GENERALMEETINGANSWER, "DBMSG_RESPONSE_GENERALMEETINGANSWER",
                                            &DoMsg_DBMSG_RESPONSE_GENERALMEETINGANSWER),
};

}  // namespace

ServerDBRows MeetingDBRows() { return kRows; }
