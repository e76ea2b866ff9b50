// The friend answers: the log-in list and its online marks, accepting a friend on line or off, the
// two kinds of removal, the memo's length and a full list.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/protocol/DbMsg5100Letters.h"
#include "common/protocol/DbMsg5500Friends.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg6200Friends.h"
#include "common/records/PersonLists.h"
#include "common/systems/cltLetterUnit.h"
#include "tests/server/dbhandlers/DBHandlerFixture.h"

namespace {

using dbtest::Bytes;
using dbtest::Record;
using dbtest::Types;

constexpr SI32 kA = 500, kB = 600;
constexpr SI32 kCharA = 3, kCharB = 4;

// The result is the index of the first match, or -1. A free entry has person id 0, so searching
// for 0 would find a free place and not a person.
SI32 FindPersonInList(const cltFriendList& list, SI32 personId) {
    for (SI32 i = 0; i < MAX_FRIEND_NUMBER; ++i)
        if (list.clFriend[i].siPersonID == personId) return i;
    return -1;
}

class FriendDB : public dbtest::DBHandlerTest {
protected:
    // The list is created here, so List may be used only on someone made by this helper. The name
    // doubles as the account, which is why the tests expect "Bert" as account text. It is copied
    // without its closing zero, so the rest of szAccountID must already be zero.
    servertest::OnlinePerson& Person(SI32 id, SI32 personId, const char* name) {
        servertest::OnlinePerson& p = Online(id, personId, name);
        p.character.pclFriendInfo = std::make_unique<cltFriendList>();
        std::memcpy(p.character.GetPersonInfo()->clBI.szAccountID, name, std::strlen(name));
        return p;
    }
    static cltFriendList& List(servertest::OnlinePerson& p) { return *p.character.pclFriendInfo; }
    // Each side's group stands with the other side's data: the 2 at 12 is the group B files Anna
    // under, the 3 at 44 the group A files Bert under.
    static Record Accept(SI32 charA = kCharA) {
        return Record(DBMSG_RESPONSE_ACCEPTFRIEND, sizeof(sDBResponse_AcceptFriend)).Put<SI32>(8, 1).Put<UI8>(12, 2)
            .Put<SI32>(16, kA).Put<SI32>(20, charA).Text(24, "Anna").Put<UI8>(44, 3).Put<SI32>(48, kB).Put<SI32>(52, 1)
            .Text(56, "Bert");
    }
};

}  // namespace

TEST_F(FriendDB, AcceptingAFriendWhoIsOffLineStoresNoIdAndStillTellsAndWrites) {
    servertest::OnlinePerson& a = Person(kCharA, kA, "Anna");
    Db(Accept());
    const cltFriendList& list = List(a);
    EXPECT_EQ(list.clFriend[0].siPersonID, kB);
    EXPECT_STREQ(list.clFriend[0].szName, "Bert");
    EXPECT_EQ(list.uiGroup[0], 3);
    EXPECT_EQ(list.siValue[0], 0);
    EXPECT_EQ(list.uiByte[0], 0);
    const auto sent = a.TakeSent();
    ASSERT_EQ(Types(sent), (std::vector<UI16>{GAMEMSG_RESPONSE_FRIENDADD, GAMEMSG_RESPONSE_LETTER}));
    EXPECT_EQ(sent[0].size(), 57u);
    EXPECT_EQ(sent[1][kPacketHeaderSize], LETTER_FRIEND_ADDED);

    // both on line: each side takes the other with its id, mark and account
    servertest::OnlinePerson& b = Person(kCharB, kB, "Bert");
    // Freeing entry 0 lets the second accept land at the same index. Bert's old entry would
    // otherwise still be there.
    List(a).DeleteFriend(0);
    Db(Accept());
    // The id must be that of the character found on line, 4, and not the 1 the record has at 52.
    EXPECT_EQ(List(a).siValue[0], kCharB);
    EXPECT_EQ(List(a).uiByte[0], 1);
    EXPECT_STREQ(List(a).szText[0], "Bert");
    EXPECT_EQ(List(b).clFriend[0].siPersonID, kA);
    EXPECT_EQ(List(b).uiGroup[0], 2);
    EXPECT_EQ(List(b).siValue[0], kCharA);
}

TEST_F(FriendDB, AFullListMakesAnAcceptDoNothingForThatSide) {
    servertest::OnlinePerson& a = Person(kCharA, kA, "Anna");
    servertest::OnlinePerson& b = Person(kCharB, kB, "Bert");
    // The ids start at 1000 so that they stay clear of 500 and 600, and the search for kB below
    // can find nothing unless the accept wrote it.
    for (SI32 i = 0; i < MAX_FRIEND_NUMBER; ++i) List(a).clFriend[i].Set(1000 + i, ("F" + std::to_string(i)).c_str());
    Db(Accept());
    EXPECT_EQ(FindPersonInList(List(a), kB), -1);
    EXPECT_TRUE(a.TakeSent().empty());
    EXPECT_EQ(List(b).clFriend[0].siPersonID, kA);
}

TEST_F(FriendDB, TheLogInListMarksEveryFriendAndNotifiesOnlyWhenAsked) {
    servertest::OnlinePerson& a = Person(kCharA, kA, "Anna");
    servertest::OnlinePerson& b = Person(kCharB, kB, "Bert");
    // Anna stands in Bert's list at 7 and he will stand in hers at 4, so an index taken from the
    // wrong list would show.
    List(b).SetFriend(7, 1, kA, 0, "Anna", 0, "");
    for (const SI32 notify : {0, 1}) {
        SCOPED_TRACE(notify);
        // The mark is put back to off line before each round, so the values seen afterwards come
        // from that round's record.
        List(b).UpdateFriend(7, 1, 0, 0, "");
        // Friends take 24 bytes each from 216 and account texts 20 bytes each from 2616. Entry 5
        // thus begins at 336 and its account at 2716. Entry 4 has no account text, so "Bert" in
        // szText[4] must come from the character on line.
        Db(Record(DBMSG_RESPONSE_FRIENDLIST, sizeof(sDBResponse_FriendList)).Put<SI32>(8, kCharA).Put<SI32>(12, notify)
               .Text(16, "Group").Put<UI8>(116 + 4, 2).Put<SI32>(216 + 4 * 24, kB).Text(216 + 4 * 24 + 4, "Bert")
               .Put<SI32>(216 + 5 * 24, 777).Text(216 + 5 * 24 + 4, "Gone").Text(2616 + 5 * 20, "gone-account"));
        EXPECT_EQ(List(a).siValue[4], kCharB);
        EXPECT_EQ(List(a).uiByte[4], 1);
        EXPECT_STREQ(List(a).szText[4], "Bert");
        EXPECT_EQ(List(a).uiByte[5], 0);
        EXPECT_STREQ(List(a).szText[5], "gone-account");
        EXPECT_EQ(List(b).siValue[7], kCharA);
        EXPECT_EQ(List(b).uiByte[7], 1);
        const auto told = b.TakeSent();
        // The notify value governs this message alone. Bert's list is marked in both rounds.
        EXPECT_EQ(Types(told), notify ? std::vector<UI16>{GAMEMSG_RESPONSE_FRIENDLOGIN} : std::vector<UI16>{});
        const auto own = a.TakeSent();
        ASSERT_EQ(Types(own), std::vector<UI16>{GAMEMSG_RESPONSE_FRIENDALLLIST});
        EXPECT_EQ(own[0].size(), 5105u);
    }
}

TEST_F(FriendDB, RemovingByOneSideKeepsTheEntrysOtherPartsDeletingClearsThem) {
    const struct {
        UI16 type;
        bool bothSides;
    } cases[] = {{DBMSG_RESPONSE_REMOVEFRIEND, false}, {DBMSG_RESPONSE_DELETEFRIEND, true}};
    servertest::OnlinePerson& a = Person(kCharA, kA, "Anna");
    servertest::OnlinePerson& b = Person(kCharB, kB, "Bert");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        List(a).SetFriend(3, 4, kB, kCharB, "Bert", 1, "acct");
        List(b).SetFriend(6, 2, kA, kCharA, "Anna", 1, "acct");
        // The pair names both persons but gives a character id for A only. Each entry has to be
        // found by person id, at 3 in one list and 6 in the other.
        Db(Record(c.type, sizeof(sDBResponse_FriendPair)).Put<SI32>(8, 1).Put<SI32>(12, kA).Put<SI32>(16, kCharA)
               .Put<SI32>(20, kB));
        EXPECT_EQ(List(a).clFriend[3].siPersonID, 0);
        // Removing clears the person and leaves group 4, the mark and the account in place;
        // deleting clears them all. The other side's entry and client are touched only by
        // deleting.
        EXPECT_EQ(List(a).uiGroup[3], c.bothSides ? 0 : 4);
        EXPECT_EQ(List(a).uiByte[3], c.bothSides ? 0 : 1);
        EXPECT_STREQ(List(a).szText[3], c.bothSides ? "" : "acct");
        EXPECT_EQ(Types(a.TakeSent()), std::vector<UI16>{GAMEMSG_RESPONSE_FRIENDDEL});
        EXPECT_EQ(List(b).clFriend[6].siPersonID, c.bothSides ? 0 : kA);
        EXPECT_EQ(Types(b.TakeSent()).size(), c.bothSides ? 1u : 0u);
    }
}

TEST_F(FriendDB, AMemoReachesTheClientCutToTwoHundredCharacters) {
    servertest::OnlinePerson& a = Person(kCharA, kA, "Anna");
    Db(Record(DBMSG_RESPONSE_FRIENDMEMO, sizeof(sDBResponse_FriendMemo)).Put<SI32>(8, 1).Text(12, std::string(204, 'm'))
           .Put<SI32>(216, kCharA));
    const auto sent = a.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    // The size is 5 bytes of header, 200 characters and a closing zero. The string built below
    // reads up to that zero.
    ASSERT_EQ(sent[0].size(), 206u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + kPacketHeaderSize)), std::string(200, 'm'));
}

TEST_F(FriendDB, EachAnswerOneByteShortIsDroppedWithItsLine) {
    servertest::OnlinePerson& a = Person(kCharA, kA, "Anna");
    const struct {
        UI16 type, size;
    } cases[] = {{5501, 44}, {5503, 24}, {5505, 76}, {5507, 24}, {5509, 220},
                 {5511, 16}, {5513, 28}, {5515, 116}, {5517, 4616}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Record r(c.type, c.size - 1);
        // The result is set to 1, so the silence cannot be taken for a plain refusal.
        r.Put<SI32>(8, 1);
        // An SI32 at 12 ends at byte 16. Type 5511 is cut to 15 bytes here, so writing it there
        // would run past the record.
        if (r.bytes.size() >= 16) r.Put<SI32>(12, kA);
        DbShort(r, c.size);
        EXPECT_TRUE(a.TakeSent().empty());
    }
}
