// Friend lists through the program's rows: who may be asked (not oneself, not a listed name, not a
// refuser), that an accept or a refusal needs the asker's waiting request, the database records'
// bytes, the list with present and absent friends, the memo's cut and the unchecked group.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "common/protocol/DbMsg5500Friends.h"
#include "common/protocol/Msg6200Friends.h"
#include "common/records/PersonLists.h"
#include "common/records/cltPersonInfo.h"
#include "server/requests/FriendRequests.h"
#include "server/requests/PendingOffers.h"
#include "tests/server/requests/support/RequestHarness.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// Alpha (slot 1, person 1001) and Bravo (slot 2, 1002) with empty lists; Charlie (3) without one.
class FriendRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        const char* names[] = {"", "Alpha", "Bravo", "Charlie"};
        // Index 0 of the names and of p stays unused, so that i is the slot and 1000 + i the
        // person.
        for (SI32 i = 1; i <= 3; ++i) {
            p[i] = &Sender(i, 1000 + i, names[i]);
            p[i]->character.GetPersonInfo()->clIP.clCommon.siLife = 100;
            if (i < 3) p[i]->character.pclFriendInfo = std::make_unique<cltFriendList>();
        }
    }
    // Good for 1 and 2; slot 3 has no list, and this would follow a null pointer.
    cltFriendList& List(SI32 i) { return *p[i]->character.pclFriendInfo; }
    static Bytes Ask(UI8 group, const std::string& name) { return BodyBuilder(21).Put(0, group).Text(1, name).bytes; }
    static Bytes Answer(UI8 group, SI32 person, SI32 charId, const std::string& name) {
        return BodyBuilder(32).Put(0, group).Put(4, person).Put(8, charId).Text(12, name).bytes;
    }
    // Empties the server's record list after copying it, so the next call begins with what is sent
    // from then on.
    std::vector<Bytes> DB() {
        std::vector<Bytes> out = Server().DBOn(0);
        Server().dbSent.clear();
        return out;
    }
    servertest::OnlinePerson* p[4] = {};
};

TEST_F(FriendRequest, AskingReachesTheNamedPlayerUnlessSelfListedOrRefusing) {
    Send(1, GAMEMSG_REQUEST_FRIENDADD, Ask(2, "Alpha"));
    List(1).SetFriend(7, 4, 1002, 0, "Bravo", 0, "");
    Send(1, GAMEMSG_REQUEST_FRIENDADD, Ask(2, "Bravo"));
    EXPECT_TRUE(p[1]->TakeSent().empty());
    EXPECT_TRUE(p[2]->TakeSent().empty()) << "already listed, whatever the group";
    // The listed friend is deleted before the refusing flag is tried, so that one refusal does not
    // hide the other.
    List(1).DeleteFriend(7);
    p[2]->character.clTalk.bFriendAddReject = 1;
    Send(1, GAMEMSG_REQUEST_FRIENDADD, Ask(2, "Bravo"));
    EXPECT_TRUE(p[2]->TakeSent().empty());
    Send(3, GAMEMSG_REQUEST_FRIENDADD, Ask(2, "Alpha"));
    EXPECT_TRUE(p[1]->TakeSent().empty()) << "no list of one's own";
    EXPECT_EQ(PendingOffers(server.get()).Count(), 0u);

    p[2]->character.clTalk.bFriendAddReject = 0;
    Send(1, GAMEMSG_REQUEST_FRIENDADD, Ask(2, "Bravo"));
    const std::vector<Bytes> out = p[2]->TakeSent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], (BodyBuilder(37).Put<UI16>(0, 37).Put<UI16>(3, GAMEMSG_RESPONSE_FRIENDADDREQUEST).Put<UI8>(5, 2)
                           .Put<SI32>(9, 1).Put<SI32>(13, 1001).Text(17, "Alpha").bytes));
}

// The three wrong accepts each differ from the waiting request in one thing and do not use it up,
// since the right accept still works after them. That one does use it up: sent twice, it gives one
// record.
TEST_F(FriendRequest, AnAcceptNeedsTheAskersRequestAndGoesToTheDatabaseOnce) {
    Send(2, GAMEMSG_REQUEST_FRIENDADDACCEPT, Answer(3, 1001, 1, "Alpha"));
    EXPECT_TRUE(DB().empty()) << "nobody asked";
    Send(1, GAMEMSG_REQUEST_FRIENDADD, Ask(2, "Bravo"));
    Send(3, GAMEMSG_REQUEST_FRIENDADDACCEPT, Answer(3, 1001, 1, "Alpha"));
    Send(2, GAMEMSG_REQUEST_FRIENDADDACCEPT, Answer(3, 1003, 3, "Charlie"));
    Send(2, GAMEMSG_REQUEST_FRIENDADDACCEPT, Answer(3, 1001, 9, "Alpha"));
    EXPECT_TRUE(DB().empty()) << "another accepter, another asker, another character";
    Send(2, GAMEMSG_REQUEST_FRIENDADDACCEPT, Answer(3, 1001, 1, "Alpha"));
    Send(2, GAMEMSG_REQUEST_FRIENDADDACCEPT, Answer(3, 1001, 1, "Alpha"));
    const std::vector<Bytes> db = DB();
    ASSERT_EQ(db.size(), 1u);
    // The accepter comes first in the record and the asker second. The group 3 is the accepter's
    // choice, not the 2 sent with the request.
    EXPECT_EQ(db[0], (BodyBuilder(64).Put<UI16>(0, 64).Put<UI16>(3, DBMSG_REQUEST_FRIENDADD).Put<UI8>(5, 3)
                          .Put<SI32>(8, 1002).Put<SI32>(12, 2).Text(16, "Bravo").Put<SI32>(36, 1001).Put<SI32>(40, 1)
                          .Text(44, "Alpha").bytes));
}

// A refusal without a waiting request sends nothing. The first valid one uses the request up, so
// its repetition brings no second letter.
TEST_F(FriendRequest, ARefusalSendsTheAskerOneLetter) {
    Send(2, GAMEMSG_REQUEST_FRIENDADDREFUSE, Answer(0, 1001, 1, "Alpha"));
    EXPECT_TRUE(p[1]->TakeSent().empty());
    Send(1, GAMEMSG_REQUEST_FRIENDADD, Ask(0, "Bravo"));
    Send(2, GAMEMSG_REQUEST_FRIENDADDREFUSE, Answer(0, 1001, 1, "Alpha"));
    Send(2, GAMEMSG_REQUEST_FRIENDADDREFUSE, Answer(0, 1001, 1, "Alpha"));
    const std::vector<Bytes> out = p[1]->TakeSent();
    ASSERT_EQ(out.size(), 1u);
    const std::string bytes(out[0].begin(), out[0].end());
    // The length 5 keeps the zeros in the string, where the first would otherwise end it. "Bravo"
    // is added apart because its B is a hex digit and would be read as part of the last escape.
    const std::string letter = std::string("\x49\0\x1a\0\x01", 5) + "Bravo";
    EXPECT_NE(bytes.find(letter), std::string::npos);
}

TEST_F(FriendRequest, TheListFillsOnlyFriendsInTheGame) {
    // The list is filled to its end so that the last entry's place can be checked: friend 99 has
    // group 99 % 5 = 4, person 5099 and the name F99.
    for (SI32 i = 0; i < MAX_FRIEND_NUMBER; ++i)
        List(1).SetFriend(i, static_cast<UI8>(i % 5), 5000 + i, 0, ("F" + std::to_string(i)).c_str(), 0, "");
    Send(1, GAMEMSG_REQUEST_FRIENDLIST, BodyBuilder(1).bytes);
    std::vector<Bytes> out = p[1]->TakeSent();
    ASSERT_EQ(out.size(), 1u);
    ASSERT_EQ(out[0].size(), 4405u);
    EXPECT_EQ(out[0][5 + 99], 4);
    EXPECT_EQ(At<SI32>(out[0], 5 + 100 + 24 * 99), 5099);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&out[0][5 + 104 + 24 * 99])), "F99");
    // The body is a row of arrays of 100 entries: groups at 0, person and name in 24 bytes at 100,
    // four arrays of 4-byte values from 2500, two rank bytes at 4100 and one byte at 4300. None of
    // these friends is in the game, so the 1900 bytes from 2500 on stay zero.
    EXPECT_EQ(Bytes(out[0].begin() + 5 + 2500, out[0].end()), Bytes(1900, 0));

    cltPersonInfo& bravo = *p[2]->character.GetPersonInfo();
    bravo.clIP.clCommon.siLevel = 33;
    bravo.clBI.siHomeVillage = 6;
    bravo.clBI.uiGRank = 3;
    bravo.clCharRank.Set(2, 6);
    // Bravo takes the place of friend 10, so its values lie at ten times the element size: 40, 20
    // or 10 bytes into an array.
    List(1).SetFriend(10, 1, 1002, 0, "Bravo", 0, "");
    Send(1, GAMEMSG_REQUEST_FRIENDLIST, BodyBuilder(1).bytes);
    out = p[1]->TakeSent();
    ASSERT_EQ(out.size(), 1u);
    const Bytes& m = out[0];
    // Map 0 reads the same as an absent friend's zero; the level and the values after it show that
    // Bravo was filled in.
    EXPECT_EQ(At<SI32>(m, 5 + 2500 + 40), 0) << "map 0";
    EXPECT_EQ(At<SI32>(m, 5 + 2900 + 40), 33);
    EXPECT_EQ(At<SI32>(m, 5 + 3300 + 40), 6);
    EXPECT_EQ(At<SI32>(m, 5 + 3700 + 40), 1) << "kind";
    EXPECT_EQ(m[5 + 4100 + 20], 2);
    EXPECT_EQ(m[5 + 4101 + 20], 6);
    EXPECT_EQ(m[5 + 4300 + 10], 3);
    EXPECT_EQ(At<SI32>(m, 5 + 2900 + 44), 0) << "the next friend is absent";
}

TEST_F(FriendRequest, RemovalGroupsMemosAndNamesGoToTheDatabase) {
    Send(1, GAMEMSG_REQUEST_FRIENDDEL, BodyBuilder(4).Put<SI32>(0, 1002).bytes);
    Send(1, GAMEMSG_REQUEST_FRIENDMOVEGROUP, BodyBuilder(8).Put<UI8>(0, 9).Put<SI32>(4, 1002).bytes);
    EXPECT_TRUE(DB().empty()) << "not a friend";
    List(1).SetFriend(3, 0, 1002, 0, "Bravo", 0, "");
    Send(1, GAMEMSG_REQUEST_FRIENDDEL, BodyBuilder(4).Put<SI32>(0, 1002).bytes);
    // The removal was asked for just before, yet the move still reaches the database, so that
    // request leaves the friend in the list. Group 9 goes through as sent.
    Send(1, GAMEMSG_REQUEST_FRIENDMOVEGROUP, BodyBuilder(8).Put<UI8>(0, 9).Put<SI32>(4, 1002).bytes);
    // 300 characters go in and 200 arrive in the record.
    const std::string memo(300, 'm');
    Send(1, GAMEMSG_REQUEST_FRIENDMEMOSET, BodyBuilder(4 + 300).Put<SI32>(0, 1002).Text(4, memo).bytes);
    Send(1, GAMEMSG_REQUEST_FRIENDMEMO, BodyBuilder(4).Put<SI32>(0, 1002).bytes);
    // The body is five names of 20 bytes. The third fills its 20 with no closing zero, and the
    // record holds 19 characters and a zero.
    Send(1, GAMEMSG_REQUEST_FRIENDGROUPNAME,
         BodyBuilder(100).Text(20, "Work").Text(40, std::string(20, 'x')).bytes);
    const std::vector<Bytes> db = DB();
    ASSERT_EQ(db.size(), 5u);
    EXPECT_EQ(db[0], (BodyBuilder(20).Put<UI16>(0, 20).Put<UI16>(3, DBMSG_REQUEST_FRIENDDEL).Put<SI32>(8, 1001)
                          .Put<SI32>(12, 1).Put<SI32>(16, 1002).bytes));
    EXPECT_EQ(db[1], (BodyBuilder(24).Put<UI16>(0, 24).Put<UI16>(3, DBMSG_REQUEST_FRIENDCHANGEGROUP).Put<SI32>(8, 1001)
                          .Put<SI32>(12, 1).Put<SI32>(16, 9).Put<SI32>(20, 1002).bytes));
    // The memo records carry the friend at 12 and the character last, while the removal and the
    // group change carry the character at 12 and the friend last.
    EXPECT_EQ(db[2], (BodyBuilder(224).Put<UI16>(0, 224).Put<UI16>(3, DBMSG_REQUEST_FRIENDSETMEMO).Put<SI32>(8, 1001)
                          .Put<SI32>(12, 1002).Text(16, std::string(200, 'm')).Put<SI32>(220, 1).bytes));
    EXPECT_EQ(db[3], (BodyBuilder(20).Put<UI16>(0, 20).Put<UI16>(3, DBMSG_REQUEST_FRIENDGETMEMO).Put<SI32>(8, 1001)
                          .Put<SI32>(12, 1002).Put<SI32>(16, 1).bytes));
    // The names begin at 12 in the record, so 20 and 40 in the body become 32 and 52, and the
    // character follows the 100 bytes at 112.
    EXPECT_EQ(db[4], (BodyBuilder(116).Put<UI16>(0, 116).Put<UI16>(3, DBMSG_REQUEST_FRIENDCHANGEGROUPNAME)
                          .Put<SI32>(8, 1001).Text(32, "Work").Text(52, std::string(19, 'x')).Put<SI32>(112, 1).bytes));
}

}  // namespace
