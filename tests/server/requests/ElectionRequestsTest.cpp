// The ruler election: the candidate list and the vote by level, the candidate number, the running
// election and one vote (also while the database has not answered), and the speech with its stump
// item, the title and text cut to their fields, and the head message it puts aside.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "common/protocol/DbMsg5100Letters.h"
#include "common/protocol/Msg6200Friends.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltVoteManager.h"
#include "server/requests/ElectionRequests.h"
#include "tests/server/requests/support/RequestHarness.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

constexpr SI32 kVoterId = 5, kPid = 300;

class ElectionRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        votes = server->Install(MainManagerMember<cltVoteManager>(), new cltVoteManager());
        voter = &Sender(kVoterId, kPid, "Voter");
        // Level 40 is the lowest that may vote; the tests lower it to 39 to reach the refusal.
        Level(40);
    }
    void StartElection() {
        // The first line is the election's title, the second names the columns, and the candidates
        // follow. The file is written before SetVote, so that it is there when the election
        // starts.
        dir.Write("Vote/Vote.txt", "Elect\nnumber name text\n1 Alder a\n2 Birch b\n");
        votes->SetVote(true);
        // In a helper a failed ASSERT leaves only the helper; the calling test still goes on.
        ASSERT_TRUE(votes->IsRunning());
    }
    void Level(SI32 level) { voter->character.GetPersonInfo()->clIP.clCommon.siLevel = level; }
    void Vote(SI16 candidate) { Send(kVoterId, GAMEMSG_REQUEST_VOTE, BodyBuilder(2).Put(0, candidate).bytes); }
    // Counts all messages without looking at their type and does not clear them, so the number
    // grows over a test and holds votes only while nothing else is sent.
    size_t Votes() { return Server().DBOn(0).size(); }
    // The database's answer to the vote.
    void Answer(SI32 result, SI16 candidate) {
        // The layout is the result at 8, the person at 12, the character at 16 and the candidate
        // at 20. It goes straight to the server's database handler, so a test decides when the
        // answer comes.
        const Bytes r = BodyBuilder(24).Put<UI16>(0, 24).Put<UI16>(3, 5109).Put(8, result).Put<SI32>(12, kPid)
                            .Put<SI32>(16, kVoterId).Put(20, candidate).bytes;
        server->DBMsgOperation(r.data(), r.size());
    }

    cltVoteManager* votes = nullptr;
    servertest::OnlinePerson* voter = nullptr;
};

TEST_F(ElectionRequest, CandidatesAndVotesFromLevel40WhileTheElectionRuns) {
    Vote(1);
    EXPECT_EQ(Votes(), 0u) << "no election";
    StartElection();
    Level(39);
    voter->TakeSent();
    // The list and the vote are both tried at level 39, as each has to check the level itself.
    Send(kVoterId, GAMEMSG_REQUEST_BALLOTBOX, {});
    Vote(1);
    EXPECT_TRUE(voter->TakeSent().empty());
    EXPECT_EQ(Votes(), 0u) << "level 39";
    Level(40);
    Send(kVoterId, GAMEMSG_REQUEST_BALLOTBOX, {});
    const std::vector<Bytes> out = voter->TakeSent();
    ASSERT_EQ(out.size(), 1u);
    // The size is 5 of header, 256 for the title and 20 candidates of 284 bytes: 5 + 256 + 5,680 =
    // 5,941. The second candidate therefore begins at 5 + 256 + 284, with the name four bytes in.
    EXPECT_EQ(out[0].size(), 5941u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out[0].data()) + 5), "Elect");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out[0].data()) + 5 + 256 + 284 + 4), "Birch");
    // 0 and 21 lie just outside the accepted numbers, 1 to 20.
    Vote(0);
    Vote(21);
    EXPECT_EQ(Votes(), 0u);
    Vote(20);
    const std::vector<Bytes> db = Server().DBOn(0);
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(db[0], BodyBuilder(20).Put<UI16>(0, 20).Put<UI16>(3, 5108).Put<SI32>(8, kPid).Put<SI32>(12, kVoterId)
                         .Put<SI32>(16, 20).bytes);
}

TEST_F(ElectionRequest, OneVoteBeforeAndAfterTheDatabaseAnswers) {
    StartElection();
    Vote(1);
    // Nothing is stored on the character yet, so the server must remember that a vote is under
    // way; otherwise a quick second request would count twice.
    Vote(2);
    EXPECT_EQ(Votes(), 1u) << "the first still waits";
    // Result 0 is a refusal: it ends the waiting without marking the player as having voted.
    Answer(0, 1);
    Vote(2);
    EXPECT_EQ(Votes(), 2u) << "a refused vote may be cast again";
    // Result 1 stores candidate 2 on the character, and from then on this value blocks another
    // vote.
    Answer(1, 2);
    EXPECT_EQ(voter->character.GetPersonInfo()->clBI.GetVote(), 2);
    Vote(1);
    EXPECT_EQ(Votes(), 2u) << "voted";
}

TEST_F(ElectionRequest, ASpeechUsesOneStumpItemAndCutsItsTexts) {
    server->bElectionStump = 1;
    // Both fields are filled to the last byte, 21 + 256 = 277, with no room for an ending zero.
    // The server has to cut them before using them as strings.
    const Bytes body = BodyBuilder(277).Text(0, std::string(21, 'T')).Text(21, std::string(256, 'x')).bytes;
    voter->character.clTalk.bHeadMsg = 1;
    Send(kVoterId, GAMEMSG_REQUEST_ELECTIONSTUMP_START, body);
    EXPECT_FALSE(voter->character.bSpeaking) << "no stump item";
    EXPECT_EQ(voter->character.clTalk.bHeadMsg, 1) << "a refused speech keeps the head message";
    // The item lies at place 20, the number expected in the database message below.
    cltItem& item = voter->character.GetPersonInfo()->clCharItem.clItem[20];
    item.siUnique = kStumpItemUnique;
    item.siItemNum = 3;
    voter->character.EnterCell();
    // Drops what entering the cell may have sent, so only the speech's own packet is counted.
    voter->TakeSent();
    Send(kVoterId, GAMEMSG_REQUEST_ELECTIONSTUMP_START, body);
    ASSERT_TRUE(voter->character.bSpeaking);
    EXPECT_EQ(voter->character.clTalk.bHeadMsg, 0) << "the speech takes the head message's place";
    const std::vector<Bytes> db = Server().DBOn(0);
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(db[0].size(), 104u);
    EXPECT_EQ(At<SI16>(db[0], 12), 20);
    EXPECT_EQ(At<SI16>(db[0], 16), kStumpItemUnique);
    EXPECT_EQ(At<SI16>(db[0], 18), 1) << "one of the three";
    const std::vector<Bytes> out = voter->TakeSent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].size(), 289u);
    // One character of each field gives way to the ending zero: 20 of 21 for the title and 255 of
    // 256 for the text.
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(out[0].data()) + 5 + 4), 20u);
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(out[0].data()) + 5 + 25), 255u);
    // A start during a speech must not use up a second item, so the count of database messages
    // stays at 1.
    Send(kVoterId, GAMEMSG_REQUEST_ELECTIONSTUMP_START, body);
    EXPECT_EQ(Server().DBOn(0).size(), 1u) << "speaking already";
    Send(kVoterId, GAMEMSG_REQUEST_ELECTIONSTUMP_END, {});
    EXPECT_FALSE(voter->character.bSpeaking);
    const std::vector<Bytes> end = voter->TakeSent();
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0].size(), 9u);
}

TEST_F(ElectionRequest, TheJourneyToTheVotingPlaceWhileTheElectionRuns) {
    auto asked = [&] {
        // The waiting journey is cleared before each request, so a success cannot be left over
        // from an earlier one.
        voter->character.clPendingWarp.Init();
        Send(kVoterId, GAMEMSG_REQUEST_POLLINGGATE, {});
        return voter->character.clPendingWarp.GetMapIndex() == VOTE_MAP;
    };
    EXPECT_FALSE(asked()) << "no election";
    StartElection();
    // Sets and later clears this one bit, leaving the rest of the status alone.
    voter->character.clStatus.siStatus |= 32;
    EXPECT_FALSE(asked()) << "in prison";
    voter->character.clStatus.siStatus &= ~32;
    voter->character.uiPersonalShop[0] = 1;
    EXPECT_FALSE(asked()) << "a shop open";
    voter->character.uiPersonalShop[0] = 0;
    // The same request succeeds once each hindrance is gone; the coordinates below mean something
    // only then.
    ASSERT_TRUE(asked());
    EXPECT_EQ(voter->character.clPendingWarp.GetX(), 26);
    EXPECT_EQ(voter->character.clPendingWarp.GetY(), 38);
}

TEST_F(ElectionRequest, TheStatusRepeatsTheCountAsItWasShownToEverybody) {
    auto* result = server->Install(MainManagerMember<cltVoteResult>(), new cltVoteResult());
    dir.Write("Vote/Vote.txt", "Elect\nnumber name text\n1 Alder a\n2 Birch b\n");
    // Only two counts are given; the rest of the array is zero.
    const SI32 counts[MAX_VOTE_CANDIDATE] = {5, 9};
    result->ShowResult(counts);
    // The showing itself sends packets to everybody, so they are dropped before the status is
    // asked for.
    voter->TakeSent();
    Send(kVoterId, GAMEMSG_REQUEST_VOTESTATUS, {});
    const auto sent = voter->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 417u);
    EXPECT_EQ(requesttest::At<UI16>(sent[0], 3), GAMEMSG_RESPONSE_VOTESTATUS_START);
    EXPECT_STREQ(reinterpret_cast<const char*>(sent[0].data()) + 5 + 20, "Birch");
    EXPECT_EQ(sent[0][5 + 400], 2);
    // The shown scores are each 200 above the counts: 5 becomes 205 and 9 becomes 209, 414
    // together. The status must repeat these and not the counts.
    EXPECT_EQ(requesttest::At<SI32>(sent[0], 5 + 404), 205 + 209) << "the total of the shown scores";
    EXPECT_EQ(requesttest::At<SI32>(sent[0], 5 + 408), 209) << "the winner's";
}

}  // namespace
