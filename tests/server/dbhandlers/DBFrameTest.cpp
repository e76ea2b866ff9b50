// The frame every database-response handler keeps: a response for a person who left or whose slot
// now holds somebody else changes nothing; responses apply in arrival order; a record shorter than
// its type's least size is dropped with one error line before any handler runs.
#include <gtest/gtest.h>

#include <string>

#include "NLib/Managers.h"
#include "common/systems/cltVoteManager.h"
#include "tests/server/dbhandlers/DBHandlerFixture.h"

namespace {

using dbtest::Record;

class DBFrame : public dbtest::DBHandlerTest {
protected:
    void SetUp() override {
        DBHandlerTest::SetUp();
        votes = server->Install(MainManagerMember<cltVoteManager>(), new cltVoteManager());
        dir.Write("Vote/Vote.txt", "Elect\nnumber name text\n1 Alder a\n2 Birch b\n");
        votes->SetVote(true);
    }
    static Record Vote(SI32 personId, SI32 charId, SI16 candidate) {
        return Record(5109, 24).Put<SI32>(8, 1).Put<SI32>(12, personId).Put<SI32>(16, charId).Put<SI16>(20, candidate);
    }
    static Record Letter(UI16 charId, SI32 personId) { return Record(5103, 80, charId).Put<SI32>(8, 1).Put<SI32>(12, personId); }
    static SI16 VoteOf(servertest::OnlinePerson& p) { return p.character.GetPersonInfo()->clBI.GetVote(); }

    cltVoteManager* votes = nullptr;
};

}  // namespace

TEST_F(DBFrame, APersonWhoLeftOrWhoseSlotWasReusedIsLeftAlone) {
    // person 500 left slot 3 before the answers came; somebody else is online elsewhere
    servertest::OnlinePerson& bystander = Online(4, 600);
    Db(Vote(500, 3, 1));
    Db(Letter(3, 500));
    EXPECT_TRUE(bystander.TakeSent().empty());
    EXPECT_EQ(VoteOf(bystander), 0);

    // another person has taken the slot since
    servertest::OnlinePerson& after = Online(3, 777, "Other");
    Db(Vote(500, 3, 1));
    Db(Letter(3, 500));
    EXPECT_EQ(VoteOf(after), 0);
    EXPECT_TRUE(after.TakeSent().empty());
    EXPECT_TRUE(after.character.clCalls.empty());
    EXPECT_TRUE(server->dbSent.empty());
}

TEST_F(DBFrame, ResponsesOfOneSessionApplyInArrivalOrder) {
    servertest::OnlinePerson& voter = Online(3, 500);
    Db(Vote(500, 3, 2));
    Db(Vote(500, 3, 1));
    EXPECT_EQ(VoteOf(voter), 1);
    auto sent = voter.TakeSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_STREQ(reinterpret_cast<const char*>(sent[0].data() + 7), "Birch");
    EXPECT_STREQ(reinterpret_cast<const char*>(sent[1].data() + 7), "Alder");
}

TEST_F(DBFrame, ARecordOneByteShortIsDroppedWithItsLine) {
    servertest::OnlinePerson& voter = Online(3, 500);
    const struct {
        UI16 type;
        UI16 size;
    } cases[] = {{5002, 16}, {5004, 32}, {5020, 812}, {5028, 32}, {5030, 24},  {5038, 16}, {9001, 16},
                 {9003, 152}, {5103, 80}, {5107, 544}, {5109, 24}, {5111, 104}, {5113, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // a record that would act: result 1 and the voter's ids where the votes read them
        Record r(c.type, c.size, 3);
        r.Put<SI32>(8, 1);
        if (c.type == 5109) r.Put<SI32>(12, 500).Put<SI32>(16, 3).Put<SI16>(20, 1);
        Record shorter = r;
        shorter.bytes.pop_back();
        SetPacketSize(shorter.bytes.data(), static_cast<UI16>(c.size - 1));
        const size_t lines = LogLines().size();
        Db(shorter);
        const auto after = LogLines();
        ASSERT_EQ(after.size(), lines + 1);
        EXPECT_EQ(after.back(), "DBMsgOperation: Msg:" + std::to_string(c.type) + " Size:" + std::to_string(c.size - 1) +
                                    " below " + std::to_string(c.size));
        EXPECT_EQ(VoteOf(voter), 0);
        EXPECT_TRUE(voter.TakeSent().empty());
        // the whole record passes the check
        Db(r);
        EXPECT_EQ(LogLines().size(), lines + 1);
        voter.TakeSent();
        voter.character.GetPersonInfo()->clBI.SetVote(0);
    }
}
