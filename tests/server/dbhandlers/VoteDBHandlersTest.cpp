// The vote's answers: a person's vote stored, answered and rewarded for a listed candidate, the
// standing by the candidates' own numbers, and the reset that clears every vote and stops the
// election.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "common/protocol/Msg6200Friends.h"
#include "common/systems/cltVoteManager.h"
#include "tests/server/dbhandlers/DBHandlerFixture.h"
#include "tests/support/GiftItems.h"

namespace {

using dbtest::BodyOf;
using dbtest::Record;

// Runs the vote managers on a server in memory with a candidate file written by the test. A test
// starts the vote, puts persons online, feeds an answer through Db, and then checks the stored
// vote, the packet sent and the gift asked for.
class VoteDB : public dbtest::DBHandlerTest {
protected:
    void SetUp() override {
        // The base has to run first, because the server it prepares is used on the next line.
        DBHandlerTest::SetUp();
        votes = server->Install(MainManagerMember<cltVoteManager>(), new cltVoteManager());
        server->Install(MainManagerMember<cltVoteResult>(), new cltVoteResult());
        // The gift item has to be known to the server before a vote can be rewarded with it.
        testsupport::AddGiftItems(server.get(), {24094});
    }
    // The candidates in file order, each "number name text".
    void StartVote(const std::string& rows) {
        // The two lines before the rows are a title and the column names. The file must be written
        // before SetVote(true), which starts the vote from it.
        dir.Write("Vote/Vote.txt", "Elect\nnumber name text\n" + rows);
        votes->SetVote(true);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(votes->IsRunning());
    }
    // Twenty candidates numbered as their rows, row 7 numbered 0.
    void StartFullVote() {
        std::string rows;
        // Row 7 gets the number 0, so number 7 is inside the range 1 to 20 but belongs to no
        // candidate.
        for (SI32 n = 1; n <= 20; ++n) rows += std::to_string(n == 7 ? 0 : n) + " Name" + std::to_string(n) + " t\n";
        StartVote(rows);
    }
    // Person and character are separate fields, so a test can name a person who is not the one in
    // that character slot.
    static Record Vote(SI32 personId, SI32 charId, SI16 candidate, SI32 result = 1) {
        return Record(5109, 24).Put<SI32>(8, result).Put<SI32>(12, personId).Put<SI32>(16, charId).Put<SI16>(20, candidate);
    }
    static SI16 VoteOf(servertest::OnlinePerson& p) { return p.character.GetPersonInfo()->clBI.GetVote(); }
    // The vote gifts the person's character asked the database for.
    size_t Gifts(servertest::OnlinePerson& p) const {
        std::vector<std::vector<UI8>> sent;
        for (const auto& r : server->dbSent) sent.push_back(r.bytes);
        size_t n = 0;
        // Each comparison adds 0 or 1, so the result is the number of matching gift lines.
        for (const std::string& gift : testsupport::GiftLines(sent, p.character.GetId())) n += gift == "Gift 24094 1 29";
        return n;
    }

    cltVoteManager* votes = nullptr;
};

}  // namespace

TEST_F(VoteDB, AVoteForCandidateTwentyIsStoredAnsweredAndRewarded) {
    StartFullVote();
    servertest::OnlinePerson& voter = Online(3, 500);
    // 20 is the highest number accepted; 21 is refused in the next test.
    Db(Vote(500, 3, 20));
    EXPECT_EQ(VoteOf(voter), 20);
    auto sent = voter.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(GetPacketType(sent[0].data()), 6223);
    // Five bytes of header, two for the number and twenty for the name.
    ASSERT_EQ(sent[0].size(), 27u);
    SI16 number = 0;
    // Copied out because the number starts at the odd offset 5, where a direct 16-bit read could
    // be misaligned.
    std::memcpy(&number, sent[0].data() + 5, 2);
    EXPECT_EQ(number, 20);
    EXPECT_STREQ(reinterpret_cast<const char*>(sent[0].data() + 7), "Name20");
    EXPECT_EQ(Gifts(voter), 1u);
}

TEST_F(VoteDB, AVoteOutsideTheTableChangesAtMostThePersonsVote) {
    StartFullVote();
    servertest::OnlinePerson& voter = Online(3, 500);
    struct Case {
        const char* what;
        SI32 person, charId;
        SI16 candidate;
        SI32 result;
        // The first four rows stop before the vote is stored. The last passes those checks, so 7
        // is stored, but without a candidate there is neither an answer nor a gift.
        SI16 vote;  // the person's vote after
    } cases[] = {
        {"candidate 21", 500, 3, 21, 1, 0},
        {"candidate 0", 500, 3, 0, 1, 0},
        {"refused", 500, 3, 5, 0, 0},
        {"another person in the slot", 501, 3, 5, 1, 0},
        {"missing from the table", 500, 3, 7, 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each row, so a vote left from the row before cannot be mistaken for a
        // result.
        voter.character.GetPersonInfo()->clBI.SetVote(0);
        Db(Vote(c.person, c.charId, c.candidate, c.result));
        EXPECT_EQ(VoteOf(voter), c.vote);
        EXPECT_TRUE(voter.TakeSent().empty());
        EXPECT_EQ(Gifts(voter), 0u);
    }
}

TEST_F(VoteDB, TheStandingNamesEachCandidateInTheSlotOfItsNumber) {
    // Number n belongs in slot n - 1, so 5 goes to slot 4 although Cedar is the third row.
    StartVote("1 Alder a\n2 Birch b\n5 Cedar c\n");
    servertest::OnlinePerson& asker = Online(3, 500);
    Record r(5111, 104);
    // The asker's character id is at 12 and the kind at 100; kind 0 sends the standing to the
    // asker.
    r.Put<SI32>(8, 1).Put<SI32>(12, 3).Put<UI8>(100, 0);
    for (SI32 i = 0; i < 20; ++i) r.Put<SI32>(20 + 4 * i, 100 + i);
    Db(r);
    auto sent = asker.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(GetPacketType(sent[0].data()), 6224);
    ASSERT_EQ(sent[0].size(), 485u);
    sVoteKingRankBody body;
    std::memcpy(&body, sent[0].data() + 5, sizeof body);
    for (SI32 slot = 0; slot < 20; ++slot) {
        const char* expected = slot == 0 ? "Alder" : slot == 1 ? "Birch" : slot == 4 ? "Cedar" : "";
        EXPECT_STREQ(body.szName[slot], expected) << slot;
        // Counts are passed on for every slot, including those without a name.
        EXPECT_EQ(body.siNumber[slot], 100 + slot);
    }

    // kind 2 hands the counts to the result's file (with the names it has read); kind 3 and an asker
    // id of 0 do nothing
    ASSERT_TRUE(MainManager<cltVoteResult>(server.get())->LoadNames());
    // Works on a copy, so r keeps kind 0 and asker 3 for the records that follow.
    Db(Record(r).Put<UI8>(100, 2));
    std::vector<uint8_t> file;
    ASSERT_TRUE(platform::ReadWholeFile("Config\\voteresult.txt", file));
    EXPECT_NE(std::string(file.begin(), file.end()).find("Alder:100\tBirch:101"), std::string::npos);
    Db(Record(r).Put<UI8>(100, 3));
    Db(Record(r).Put<SI32>(12, 0));
    EXPECT_TRUE(asker.TakeSent().empty());
}

TEST_F(VoteDB, TheResetClearsEveryOnlineVoteAndStopsTheElection) {
    StartFullVote();
    servertest::OnlinePerson& a = Online(3, 500);
    // A high character id, so a reset that covered only the first characters would miss this vote.
    servertest::OnlinePerson& b = Online(2999, 501);
    a.character.GetPersonInfo()->clBI.SetVote(4);
    b.character.GetPersonInfo()->clBI.SetVote(9);
    // Any effect here would be wrong: with result 0 the votes and the running election stay as
    // they are.
    Db(Record(5113, 12).Put<SI32>(8, 0));
    EXPECT_EQ(VoteOf(a), 4);
    EXPECT_TRUE(votes->IsRunning());
    Db(Record(5113, 12).Put<SI32>(8, 1));
    EXPECT_EQ(VoteOf(a), 0);
    EXPECT_EQ(VoteOf(b), 0);
    EXPECT_FALSE(votes->IsRunning());
    // Stopping also empties the candidate table, not just the running flag.
    EXPECT_EQ(votes->GetCandidates()[0].siNumber, 0);
}
