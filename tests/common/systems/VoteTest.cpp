/*
 * Follows a vote from its text file to the broadcast of its result: parsing and cutting the file,
 * starting and stopping a vote, the start message with its minute-by-minute bar messages, and the
 * line written to the result log. The fixture gives each test its own game folder, a server main
 * object and a fake clock, so minutes pass only when a test advances them. Messages are caught at
 * SendToAll and read back as raw bytes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "common/protocol/Msg6200Friends.h"
#include "common/systems/cltVoteManager.h"
#include "platform/Clock.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace {

std::string VoteText(SI32 candidates, const std::string& title = "King of the year") {
    std::string text = title + "\nnumber name description\n";
    for (SI32 i = 1; i <= candidates; ++i)
        text += std::to_string(i) + " Name" + std::to_string(i) + " Says" + std::to_string(i) + "\n";
    return text;
}

// Overrides the one step that would send to the players and keeps a copy of each message's bytes
// instead, in sending order.
class RecordingResult : public cltVoteResult {
public:
    std::vector<std::vector<UI8>> sent;

protected:
    void SendToAll(cltMsg& msg) override { sent.emplace_back(msg.Bytes(), msg.Bytes() + msg.GetSize()); }
};

class VoteTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        platform::SetFakeClock(1000);
    }
    void TearDown() override { platform::ClearFakeClock(); }
    testsupport::TempGameFolder dir;
    testsupport::TestMainObject main{PROGRAMMODE_SERVER, 0};
};

TEST(VoteFileTest, TheFileKeepsTwentyCandidatesAndCutsLongTexts) {
    sVoteFile file;
    const std::string name30(30, 'n');
    std::string text = VoteText(25, std::string(300, 't'));
    ASSERT_TRUE(file.Parse(text.data(), text.size()));
    EXPECT_EQ(file.siCount, 20);
    EXPECT_EQ(std::strlen(file.szTitle), 252u);
    EXPECT_STREQ(file.clCandidate[19].szName, "Name20");
    EXPECT_EQ(file.clCandidate[19].siNumber, 20);
    const std::string one = "Title\r\nskipped line\n7 " + name30 + " " + std::string(300, 'd');
    ASSERT_TRUE(file.Parse(one.data(), one.size()));
    EXPECT_STREQ(file.szTitle, "Title");
    ASSERT_EQ(file.siCount, 1);
    EXPECT_EQ(std::string(file.clCandidate[0].szName), name30.substr(0, 19));
    EXPECT_EQ(std::strlen(file.clCandidate[0].szDescription), 259u);
    // The parse before left one candidate, so the count of 0 shows that a failed parse doesn't
    // keep the old list.
    const std::string cut = "\nnone\n1 A";  // an empty title, and a triple cut short
    EXPECT_FALSE(file.Parse(cut.data(), cut.size()));
    EXPECT_EQ(file.siCount, 0);
}

TEST_F(VoteTest, AVoteRunsFromItsFileAndAStartedVoteIsLeftAlone) {
    cltVoteManager votes;
    votes.SetVote(true);
    EXPECT_FALSE(votes.IsRunning());  // no file
    dir.Write("Vote/Vote.txt", VoteText(3));
    votes.SetVote(true);
    ASSERT_TRUE(votes.IsRunning());
    EXPECT_STREQ(votes.GetTitle(), "King of the year");
    EXPECT_STREQ(votes.GetCandidates()[2].szName, "Name3");
    dir.Write("Vote/Vote.txt", VoteText(1, "Another"));
    // The file now holds another title and a single candidate, but a running vote doesn't read it
    // again. Only SetVote(false) clears the vote.
    votes.SetVote(true);
    EXPECT_STREQ(votes.GetTitle(), "King of the year");
    EXPECT_STREQ(votes.GetCandidates()[2].szName, "Name3");
    votes.SetVote(false);
    EXPECT_FALSE(votes.IsRunning());
    EXPECT_STREQ(votes.GetTitle(), "");
}

TEST_F(VoteTest, TheFirstOfTheBestWinsAndBarsReachTheScoresAfterSixtySteps) {
    dir.Write("Vote/Vote.txt", VoteText(3));
    RecordingResult result;
    const SI32 votes[MAX_VOTE_CANDIDATE] = {5, 9, 9};
    result.ShowResult(votes);
    ASSERT_EQ(result.sent.size(), 1u);
    ASSERT_EQ(result.sent[0].size(), 417u);
    sVoteStatusStartBody start;
    std::memcpy(&start, result.sent[0].data() + 5, sizeof start);
    EXPECT_STREQ(start.szName[1], "Name2");
    EXPECT_EQ(start.uiCount, 3);
    // Each candidate's score is 200 plus its votes, so 5, 9 and 9 become 205, 209 and 209, with a
    // total of 623. The body is read from offset 5, behind the message header.
    EXPECT_EQ(start.siTotal, 205 + 209 + 209);
    EXPECT_EQ(start.siValue, 209);  // the second candidate, the first with nine
    // a second show while this one runs changes nothing
    result.ShowResult(votes);
    EXPECT_EQ(result.sent.size(), 1u);

    // A bar message goes out once a full minute has passed: nothing at 59999 ms, one message at
    // 60000. With the start message, step n leaves n + 1 messages, so 61 steps end at 62. The last
    // step must show the full scores, and the show is over after it.
    for (SI32 step = 1; step <= 61; ++step) {
        platform::AdvanceFakeClock(59999);
        result.Tick();
        EXPECT_EQ(result.sent.size(), static_cast<size_t>(step)) << step;  // not yet a minute
        platform::AdvanceFakeClock(1);
        result.Tick();
        ASSERT_EQ(result.sent.size(), static_cast<size_t>(step + 1));
        ASSERT_EQ(result.sent.back().size(), 85u);
        SI32 shown[MAX_VOTE_CANDIDATE];
        std::memcpy(shown, result.sent.back().data() + 5, sizeof shown);
        for (SI32 i = 0; i < 3; ++i) {
            EXPECT_LE(shown[i], result.GetScore(i));
            if (step > 60) {
                EXPECT_EQ(shown[i], result.GetScore(i)) << i;
            }
        }
    }
    EXPECT_FALSE(result.IsShowing());
    platform::AdvanceFakeClock(120000);
    result.Tick();
    EXPECT_EQ(result.sent.size(), 62u);
}

TEST_F(VoteTest, NoVotesOrNoCandidatesShowNothing) {
    RecordingResult result;
    const SI32 none[MAX_VOTE_CANDIDATE] = {};
    result.ShowResult(none);  // no file
    dir.Write("Vote/Vote.txt", VoteText(4));
    // Now the file has four candidates, but with no votes for any of them there is still no winner
    // to show.
    result.ShowResult(none);
    EXPECT_TRUE(result.sent.empty());
    EXPECT_FALSE(result.IsShowing());
}

TEST_F(VoteTest, TheResultLineNamesEachCandidateWithItsVotes) {
    dir.MakeDir("Config");
    main.Install(MainManagerMember<cltLog>(), new cltLog());
    dir.Write("Vote/Vote.txt", VoteText(2));
    RecordingResult result;
    // WriteResult is given only the vote counts, so the names have to be loaded first. Count and
    // name are paired by position: votes[0] is 3 and gives Name1:3.
    ASSERT_TRUE(result.LoadNames());
    const SI32 votes[MAX_VOTE_CANDIDATE] = {3, 14};
    result.WriteResult(votes);
    EXPECT_NE(dir.Read("Config/voteresult.txt").find("Name1:3\tName2:14"), std::string::npos);
}

}  // namespace
