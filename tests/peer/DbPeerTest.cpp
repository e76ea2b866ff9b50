// The database manager's peer: its accounts folder and its answers to the server's person road.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0000PersonAnswers.h"
#include "common/protocol/DbMsg0000Quest.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg0300Items.h"
#include "common/protocol/DbMsg5000PrivateTrade.h"
#include "common/protocol/FrontMsg.h"
#include "tests/peer/DbPeer.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/SampleGameFolder.h"

namespace {

// Turns a request record into the bytes the peer receives. Nothing here fills in the packet
// header, so the record's constructor or Init must already have set its size and type.
template <class T>
std::vector<UI8> Msg(const T& record) {
    const auto* bytes = reinterpret_cast<const UI8*>(&record);
    return {bytes, bytes + sizeof record};
}

// Reads an answer back as its record. A wrong length fails the test but does not stop it, so the
// copy takes the smaller of the two sizes and stays inside both buffers.
template <class T>
T As(const std::vector<UI8>& answer) {
    T r;
    EXPECT_EQ(answer.size(), sizeof r);
    std::memcpy(static_cast<void*>(&r), answer.data(), std::min(answer.size(), sizeof r));
    return r;
}

// Each test gets its own temporary folder with a store on it, and asks the peer directly through
// Answer. No link is opened, since Begin is not called.
class DbPeerTest : public ::testing::Test {
protected:
    void SetUp() override { Open(); }
    // Called again within a test this stands for a new run: the fresh store knows only what the
    // files under "db" hold, so whatever is seen after it was really written.
    void Open(SI32 extra = 0, SI32 maps = 1) {
        store = std::make_unique<peer::DbStore>();
        std::string why;
        ASSERT_TRUE(store->Open(dir.Path() + "/db", extra, &why, maps)) << why;
        db = std::make_unique<peer::DbPeer>(*store);
    }
    // Expects the peer to take the request itself. The answer may still be empty, because a save
    // such as a position is taken without a reply; callers that need an answer check its size.
    std::vector<UI8> Ask(const std::vector<UI8>& msg, peer::Link link = peer::Link::Db1) {
        std::vector<UI8> answer;
        EXPECT_TRUE(db->Answer(link, msg, &answer));
        return answer;
    }
    sDBResponse_PersonListInfoGet List(SI32 account) {
        sDBRequest_PersonListInfoGet r(DBMSG_REQUEST_PERSONLISTINFOGET, account);
        // An arbitrary sender number, which the answer has to carry back so that the server can
        // tell who asked.
        r.clHead.usCharID = 7;
        const auto a = As<sDBResponse_PersonListInfoGet>(Ask(Msg(r)));
        EXPECT_EQ(a.clHead.usCharID, 7);
        return a;
    }
    // Asks for one person's whole log-in data, by account number and slot index 0 to 2. The caller
    // must check siResult, which is 0 for an empty slot or an unknown account.
    std::unique_ptr<sDBResponse_PersonTotalInfoGetByIDNum> Whole(SI32 account, SI32 slot) {
        sDBRequest_PersonTotalInfoGetByIDNum r{};
        r.clHead = sDBRequest_Head(DBMSG_REQUEST_PERSONTOTALINFOGETBYIDNUM, sizeof r);
        r.siIDNum = account;
        r.siSlot = slot;
        const std::vector<UI8> answer = Ask(Msg(r));
        auto out = std::make_unique<sDBResponse_PersonTotalInfoGetByIDNum>();
        EXPECT_EQ(answer.size(), sizeof *out);
        std::memcpy(static_cast<void*>(out.get()), answer.data(), std::min(answer.size(), sizeof *out));
        return out;
    }
    // Saves a position on map 1 together with a life of 80. The reply must be empty, so a caller
    // learns of the save only by reading the person again.
    void SavePos(SI32 personId, SI16 x, SI16 y) {
        sDBRequest_SetPos r;
        InitDBCharRequest(&r, DBMSG_REQUEST_SETPOS, 3);
        r.siPersonID = personId;
        r.siPos[0] = 1, r.siPos[1] = x, r.siPos[2] = y;
        r.siLife = 80;
        EXPECT_TRUE(Ask(Msg(r)).empty());
    }

    // Members are destroyed in reverse order, so the peer goes before the store it holds a
    // reference to, and the folder goes last.
    testsupport::TempGameFolder dir;
    std::unique_ptr<peer::DbStore> store;
    std::unique_ptr<peer::DbPeer> db;
};

}  // namespace

// Walks the sample account through both requests of the log-in: the list of its three slots, then
// the whole data of each person.
TEST_F(DbPeerTest, AnEmptyFolderHoldsTheSampleAccountWhoseListAndPersonsAreAnswered) {
    const auto list = List(777);
    EXPECT_STREQ(list.clBI[0].GetName(), "Aldric");
    EXPECT_EQ(list.clBI[0].GetKind(), 5);
    EXPECT_EQ(list.clBI[0].clPerson.GetPersonID(), 1);
    EXPECT_STREQ(list.clBI[1].GetName(), "Brenna");
    EXPECT_EQ(list.clBI[1].GetX(), 30);
    EXPECT_EQ(list.siLevel[1], 7);
    EXPECT_EQ(list.clBI[2].clPerson.GetPersonID(), 0);

    const auto aldric = Whole(777, 0);
    EXPECT_EQ(aldric->siResult, 1);
    EXPECT_EQ(aldric->clBI.siIDNum, 777);
    EXPECT_EQ(aldric->clBI.GetMapIndex(), 1);
    EXPECT_EQ(aldric->clBI.GetX(), 33);
    EXPECT_EQ(aldric->clBI.GetY(), 36);
    cltPIPInfo ip;
    // The answer carries the person's parts as plain byte arrays, so each is copied into its own
    // type before its fields are read.
    std::memcpy(static_cast<void*>(&ip), aldric->uiIP, sizeof ip);
    EXPECT_EQ(ip.clCommon.siLevel, 12);
    EXPECT_EQ(ip.siMoney, 1000);
    cltItem shoes;
    // Positions 0 to 14 are worn, so 15 is the first slot of the bag.
    std::memcpy(static_cast<void*>(&shoes), aldric->uiItem + 15 * sizeof shoes, sizeof shoes);
    EXPECT_EQ(shoes.siUnique, 2400);
    // each person's experience lies within its level of the sample folder's level table (row i ends
    // level i and begins level i + 1, after five heading lines)
    std::vector<SI64> ends;
    std::istringstream table(testsupport::ReadFixture("levels/LevelUpExp.dat"));
    std::string line;
    for (int n = 0; std::getline(table, line); ++n) {
        long long row = 0, end = 0;
        // A row's place in the vector is its level, not the number read from it, so lines that do
        // not hold two numbers are left out and the rows must stand in order.
        if (n >= 5 && std::sscanf(line.c_str(), "%lld %lld", &row, &end) == 2) ends.push_back(end);
    }
    for (SI32 slot : {0, 1}) {
        cltPIPInfo person;
        // The record Whole returns lives until the end of this statement, long enough for the
        // copy.
        std::memcpy(static_cast<void*>(&person), Whole(777, slot)->uiIP, sizeof person);
        const size_t level = static_cast<size_t>(person.clCommon.siLevel);
        // Stops the test when the table is too short, before ends[level] is read. For Aldric's
        // level 12 the experience must be at least ends[11] and below ends[12].
        ASSERT_LT(level, ends.size());
        EXPECT_GE(person.clCommon.siExp, ends[level - 1]) << slot;
        EXPECT_LT(person.clCommon.siExp, ends[level]) << slot;
        // no more mana than the classic maximum of its abilities shows
        EXPECT_LE(person.clCommon.siMana, 4 * person.clCommon.clBA.siMag) << slot;
    }
    // the empty slot, another account's number: not read
    EXPECT_EQ(Whole(777, 2)->siResult, 0);
    EXPECT_EQ(Whole(12345, 0)->siResult, 0);
}

// The second player of the sample world stands beside Aldric with salves to trade; a folder kept
// from before him is given him with a person id no person of it holds.
TEST_F(DbPeerTest, TheSecondSampleAccountIsGivenToEveryFolderThatLacksIt) {
    const auto list = List(778);
    EXPECT_STREQ(list.clBI[0].GetName(), "Corwin");
    // Aldric and Brenna hold 1 and 2, so the next free id is 3.
    EXPECT_EQ(list.clBI[0].clPerson.GetPersonID(), 3);
    EXPECT_TRUE(testsupport::SampleVillageTileFree(list.clBI[0].GetX(), list.clBI[0].GetY()));
    EXPECT_FALSE(list.clBI[0].GetX() == 33 && list.clBI[0].GetY() == 36) << "Aldric's tile";
    cltItem salves;
    std::memcpy(static_cast<void*>(&salves), Whole(778, 0)->uiItem + 16 * sizeof salves, sizeof salves);
    EXPECT_EQ(salves.siUnique, 5020);
    EXPECT_GT(salves.siItemNum, 1);

    // Builds a folder with a full account and no second one: the third slot copies Brenna under
    // another name and takes id 3, the id Corwin had above.
    peer::DbAccount sample = peer::SampleAccount();
    sample.slots[2] = sample.slots[1];
    sample.slots[2].personId = 3;
    sample.slots[2].name = "Cedric";
    std::filesystem::remove_all(dir.Path() + "/db");
    std::filesystem::create_directories(dir.Path() + "/db");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before Open reads it.
    std::ofstream(dir.Path() + "/db/player.acc") << peer::DbStore::Format(sample);
    Open();
    // With 3 taken by Cedric, Corwin must get 4, and the person already in the folder keeps his
    // id.
    EXPECT_EQ(List(778).clBI[0].clPerson.GetPersonID(), 4);
    EXPECT_EQ(List(777).clBI[2].clPerson.GetPersonID(), 3);
}

TEST_F(DbPeerTest, TheFrontStandInAcceptsEveryAccountEchoingTheSender) {
    Open(1);
    // The three names cover a generated account, the second player and a name the folder lacks,
    // which falls back to the sample account's 777. The first two are spelled in another case than
    // the folder's.
    for (const auto& [name, number] : std::vector<std::pair<std::string, SI32>>{{"LOAD0001", 10001}, {"Friend", 778}, {"anyone", 777}}) {
        std::vector<UI8> check(SERVERLOGIN_SIZE, 0);
        SetPacketSize(check.data(), SERVERLOGIN_SIZE);
        SetPacketType(check.data(), FRONTMSG_REQUEST_SERVERLOGIN);
        check[SERVERLOGIN_SENDER] = 42;
        // The name is copied without a terminator; the zeros the buffer was filled with end it.
        std::memcpy(check.data() + SERVERLOGIN_ACCOUNT, name.data(), name.size());
        const std::vector<UI8> a = Ask(check, peer::Link::Front);
        // The size must hold before the fields are read at their offsets, so a short answer ends
        // the test here.
        ASSERT_EQ(a.size(), SERVERLOGIN_ANSWER_SIZE);
        EXPECT_EQ(GetPacketType(a.data()), FRONTMSG_RESPONSE_SERVERLOGIN);
        SI32 result = 0, account = 0;
        std::memcpy(&result, a.data() + SERVERLOGIN_ANSWER_RESULT, 4);
        std::memcpy(&account, a.data() + SERVERLOGIN_ANSWER_ACCOUNT, 4);
        EXPECT_EQ(a[SERVERLOGIN_ANSWER_SENDER], 42);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(account, number) << name;
    }
    // what the store does not answer is left to the rules
    std::vector<UI8> answer;
    sDBRequest_Value other(9000, 1);
    EXPECT_FALSE(db->Answer(peer::Link::Db0, Msg(other), &answer));
}

// Saves through one store and reads through another. The position and the life come from SavePos,
// and the money falls from 1000 to 750.
TEST_F(DbPeerTest, SavesReachTheFolderAtOnceAndANewRunStartsFromThem) {
    SavePos(1, 40, 31);
    // a money change is answered with the money now held, for the server to tell its person
    sDBRequest_ChangeMoney money(1, 3, 2, -250);
    const auto paid = As<sDBResponse_ChangeMoney>(Ask(Msg(money)));
    EXPECT_EQ(GetPacketType(reinterpret_cast<const UI8*>(&paid)), DBMSG_RESPONSE_CHANGEMONEY);
    // The answer is compared as a whole: result, person, sender, reason, the change asked for and
    // the money left, 1000 - 250 = 750.
    EXPECT_EQ(std::make_tuple(paid.siResult, paid.siPersonID, static_cast<int>(paid.usCharID), static_cast<int>(paid.siReason),
                              paid.siChange, paid.siMoney),
              std::make_tuple(1, 1, 3, 2, SI64{-250}, SI64{750}));
    sDBRequest_SetPos unknown;
    InitDBCharRequest(&unknown, DBMSG_REQUEST_SETPOS, 3);
    unknown.siPersonID = 99;
    // A save for a person nobody holds is still taken by the peer, without an answer, rather than
    // left to the rules.
    EXPECT_TRUE(Ask(Msg(unknown)).empty());

    Open();
    const auto aldric = Whole(777, 0);
    EXPECT_EQ(aldric->clBI.GetX(), 40);
    EXPECT_EQ(aldric->clBI.GetY(), 31);
    cltPIPInfo ip;
    std::memcpy(static_cast<void*>(&ip), aldric->uiIP, sizeof ip);
    EXPECT_EQ(ip.siMoney, 750);
    EXPECT_EQ(ip.clCommon.siLife, 80);
}

// Saves one type's row twice and adds two saves that must leave no trace, then reads the rows back
// after a new run.
TEST_F(DbPeerTest, AQuestRowSavedComesBackInTheLogInDataOnlyForItsPersonAndType) {
    cltQuestRecord row{};
    row.siValue1 = 0x5;
    row.siCurQuestUnique = 301;
    row.siValue[0] = 20, row.siValue[1] = 3, row.siValue[2] = 30, row.siValue[3] = 1;
    auto save = [&](SI32 personId, SI32 type, peer::Link link) {
        sDBRequest_SetQuestInfo r;
        r.Init(personId, type, row);
        EXPECT_TRUE(Ask(Msg(r), link).empty());
    };
    // The two saves of type 1 arrive on different database links and must still meet in the same
    // row.
    save(1, 1, peer::Link::Db2);
    row.siValue[3] = 2;
    save(1, 1, peer::Link::Db0);  // the later save of the type replaces the row
    save(99, 1, peer::Link::Db0);  // nobody's
    save(1, 43, peer::Link::Db0);  // no such type

    Open();
    cltPersonQuestInfo quests;
    std::memcpy(static_cast<void*>(&quests), Whole(777, 0)->uiQuest, sizeof quests);
    // Only the saved part is compared: four bytes of mask, two of the quest's unique and four
    // values of two bytes make 14. Since row now ends in 2, the match also shows that the second
    // save won.
    EXPECT_EQ(std::memcmp(&quests.clQuest[1], &row, 14), 0);
    // The neighbours of type 1 and the last type, 42, must stay empty; 43 is the first number past
    // the range.
    for (SI32 type : {0, 2, 42}) EXPECT_EQ(quests.clQuest[type].siCurQuestUnique, 0) << type;
    std::memcpy(static_cast<void*>(&quests), Whole(777, 1)->uiQuest, sizeof quests);
    EXPECT_EQ(quests.clQuest[1].siCurQuestUnique, 0) << "Brenna's";
}

TEST_F(DbPeerTest, APersonMadeTakesTheFreeSlotOnceAndADeletedOneLeavesIt) {
    auto make = [&](const char* name) {
        // The request is built as raw zeroed bytes, with the basic info at offset 8, so everything
        // the test does not set is zero.
        std::vector<UI8> r(17184, 0);
        SetPacketSize(r.data(), static_cast<UI16>(r.size()));
        SetPacketType(r.data(), DBMSG_REQUEST_MAKEPERSON);
        cltBasicInfo bi;
        bi.siIDNum = 777;
        bi.SetKind(7);
        bi.SetName(name);
        bi.SetMapIndex(158);
        std::memcpy(r.data() + 8, &bi, sizeof bi);
        return As<sDBResponse_PersonMake>(Ask(r));
    };
    // The account file splits its lines at spaces, so a name with one in it could not be read
    // back.
    EXPECT_EQ(make("a b").siResult, 0);  // not a name the folder can keep
    const auto made = make("Cedric");
    EXPECT_EQ(made.siResult, 1);
    // A new id lies above every id in the folder, not just those of this account, whose own are 1
    // and 2.
    EXPECT_GT(made.siPersonID, 2);
    EXPECT_STREQ(List(777).clBI[2].GetName(), "Cedric");
    EXPECT_EQ(make("Dora").siResult, 0);    // no slot left
    EXPECT_EQ(make("aldric").siResult, 0);  // a name taken, whatever its case

    sDBRequest_DelPerson del{};
    del.clHead = sDBRequest_Head(DBMSG_REQUEST_DELPERSON, sizeof del);
    del.siIDNum = 777;
    del.siSlot = 2;
    // Slot and person id must agree: slot 2 holds Cedric, so naming Aldric's id deletes nobody.
    del.siPersonID = 1;  // not the slot's person
    EXPECT_EQ(As<sDBResponse_PersonDel>(Ask(Msg(del))).siResult, 0);
    del.siPersonID = made.siPersonID;
    EXPECT_EQ(As<sDBResponse_PersonDel>(Ask(Msg(del))).siResult, 1);
    // Read from the files again, so the deletion is shown to have been written and not just held
    // in memory.
    Open();
    EXPECT_EQ(List(777).clBI[2].clPerson.GetPersonID(), 0);
}

TEST_F(DbPeerTest, GeneratedAccountsStandOnFreeTilesOfTheirOwnAndAreKeptAcrossRuns) {
    Open(300);
    // The set starts with the tiles of Aldric and Brenna, so a generated person placed on either
    // fails the insert below just as two generated ones on one tile would.
    std::set<std::pair<SI16, SI16>> tiles{{33, 36}, {30, 30}};
    for (SI32 i = 0; i < 300; ++i) {
        const auto list = List(10001 + i);
        const cltBasicInfo& bi = list.clBI[0];
        ASSERT_NE(bi.clPerson.GetPersonID(), 0) << i;
        EXPECT_EQ(bi.GetMapIndex(), 1);
        EXPECT_TRUE(testsupport::SampleVillageTileFree(bi.GetX(), bi.GetY()));
        EXPECT_TRUE(tiles.insert({bi.GetX(), bi.GetY()}).second) << bi.GetX() << "," << bi.GetY();
    }
    char first[8];
    // Exactly eight characters are copied, with no terminator, which is why the string is made
    // with a length. The copy is needed as the list is gone after this statement.
    std::memcpy(first, List(10001).clBI[0].GetName(), sizeof first);
    EXPECT_EQ(std::string(first, 8), "Load0001");
    // Moves the first generated person, so that the next Open shows whether existing accounts are
    // kept or made anew.
    SavePos(List(10001).clBI[0].clPerson.GetPersonID(), 20, 21);
    Open(301);
    EXPECT_EQ(List(10001).clBI[0].GetX(), 20);
    // Account i has number 10000 + i. Asking for 301 adds just the one still lacking, 10301, while
    // 10302 does not exist and lists empty slots.
    EXPECT_NE(List(10301).clBI[0].clPerson.GetPersonID(), 0);
    EXPECT_EQ(List(10302).clBI[0].clPerson.GetPersonID(), 0);
}

// Over several maps the persons take turns, each on a free tile no other person of its map holds,
// scattered over the map rather than packed around the square.
TEST_F(DbPeerTest, GeneratedAccountsOverSeveralMapsTakeTurnsOnFreeTilesOfTheirOwn) {
    // The 900 persons come to 300 a map. Person i stands on map 1 + i % 3, so 0, 1, 2 and 3 go to
    // maps 1, 2, 3 and 1.
    constexpr SI32 kMaps = 3, kCount = 900;
    Open(kCount, kMaps);
    // The map is part of the key: the same x and y may be used once on each map.
    std::set<std::tuple<SI16, SI16, SI16>> tiles;
    SI32 far = 0;
    for (SI32 i = 0; i < kCount; ++i) {
        const cltBasicInfo& bi = List(10001 + i).clBI[0];
        ASSERT_NE(bi.clPerson.GetPersonID(), 0) << i;
        EXPECT_EQ(bi.GetMapIndex(), 1 + i % kMaps) << i;
        EXPECT_TRUE(testsupport::SampleVillageTileFree(bi.GetX(), bi.GetY()));
        EXPECT_TRUE(tiles.insert({bi.GetMapIndex(), bi.GetX(), bi.GetY()}).second) << bi.GetX() << "," << bi.GetY();
        // the first few of each map already reach beyond the square
        if (i < 10 * kMaps) far += std::max(std::abs(bi.GetX() - 32), std::abs(bi.GetY() - 34)) > 12;
    }
    EXPECT_GE(far, 10);
}

// Checks the file form without a folder: Parse must undo Format, and must refuse each broken text
// with a reason.
TEST(DbStoreText, AnAccountReadsBackAsWrittenAndABadLineIsNamed) {
    peer::DbAccount sample = peer::SampleAccount();
    // an item with its whole record, zero bytes and high bytes among them
    std::string record(84, '\0');
    // The record is binary, so it has to survive zeros in its middle, a byte above 0x7F, and a
    // last byte that shows the full 84 were kept.
    record[0] = 'A', record[20] = static_cast<char>(0xF4), record[83] = 0x01;
    sample.slots[0].items.push_back({20, 3740, 1, record});
    sample.slots[0].bonus = 5, sample.slots[0].skillBonus = 1;
    peer::DbAccount back;
    std::string why;
    ASSERT_TRUE(peer::DbStore::Parse(peer::DbStore::Format(sample), &back, &why)) << why;
    // The accounts are compared by their file form; the fields checked after it would show a loss
    // that both texts share.
    EXPECT_EQ(peer::DbStore::Format(back), peer::DbStore::Format(sample));
    EXPECT_EQ(back.slots[0].items.back().record, record);
    EXPECT_EQ(back.slots[0].bonus, 5);
    EXPECT_EQ(back.slots[0].skillBonus, 1);
    // In turn: a slot line cut short after X, slot 3 of 0 to 2, item position 80, a slot before
    // any account line, a record of only two bytes, a name that would lead out of the folder as a
    // file name, and quest type 43.
    for (const char* bad : {"account player 777\nslot 0 1 Aldric 5 1 33\n", "account player 777\nslot 3 1 A 5 1 1 1 1 1 1 1 1\n",
                            "account player 777\nitem 0 80 2400 1\n", "slot 0 1 A 5 1 1 1 1 1 1 1 1\n",
                            "account player 777\nitem 0 20 3740 1 00ff\n",
                            "account ../x 777\n", "account player 777\nquest 0 43 0 1 20 3 0 0\n"}) {
        EXPECT_FALSE(peer::DbStore::Parse(bad, &back, &why)) << bad;
        EXPECT_FALSE(why.empty());
    }
}

// Tries a trade that asks for too much, then one that can be met, on the same two persons. The
// first must leave the store untouched, or the sums of the second would not come out.
TEST_F(DbPeerTest, APrivateTradeIsMadeWholeOrNotAtAllAndTheInventoryIsAskedBack) {
    // Aldric (1) gives two of his five salves at 16 and 100 to Brenna (2), who gives 40 back
    const auto trade = [&](SI32 count) {
        auto r = std::make_unique<sDBRequest_PrivateTrade>();
        r->siPersonA = 1, r->siCharUniqueA = 11, r->siMoneyA = 100;
        r->clItemA[0].siUnique = 5020, r->clItemA[0].siItemNum = static_cast<SI16>(count);
        // The salves leave Aldric's position 16 for Brenna's 15, and the pile flag says they join
        // the stack already there.
        r->siPosA[0] = 16, r->siTargetPosA[0] = 15, r->uiPileA[0] = 1;
        r->siPersonB = 2, r->siCharUniqueB = 12, r->siMoneyB = 40;
        return As<sDBResponse_PrivateTrade>(Ask(Msg(*r), peer::Link::Db0));
    };
    // more salves than Aldric holds: nothing moves
    const auto refused = trade(9);
    EXPECT_NE(refused.siResult, 1);
    peer::DbAccount a;
    ASSERT_TRUE(store->Get(777, &a));
    EXPECT_EQ(a.slots[0].money, 1000);
    EXPECT_EQ(a.slots[1].items.size(), 1u);

    const auto done = trade(2);
    EXPECT_EQ(done.siResult, 1);
    EXPECT_EQ(done.uiCharA, 11);
    EXPECT_EQ(done.siPersonB, 2);
    EXPECT_EQ(done.uiCharB, 12);
    EXPECT_EQ(done.clItemA[0].siUnique, 5020);
    // No horse is part of this trade, which the answer shows as -1.
    EXPECT_EQ(done.siHorseGivenA, -1);
    EXPECT_STREQ(done.szNameB, "Brenna");
    // Get fills a copy, so the account has to be fetched again to show the trade. Aldric ends with
    // 1000 - 100 + 40 = 940 and Brenna with 500 + 100 - 40 = 560.
    ASSERT_TRUE(store->Get(777, &a));
    EXPECT_EQ(a.slots[0].money, 940);
    EXPECT_EQ(a.slots[1].money, 560);
    // the salves pile onto Brenna's two at 15
    sDBRequest_GetPersonItems ask(12, 2);
    const std::vector<UI8> answer = Ask(Msg(ask), peer::Link::Db0);
    auto items = std::make_unique<sDBResponse_GetPersonItems>();
    ASSERT_EQ(answer.size(), sizeof *items);
    std::memcpy(static_cast<void*>(items.get()), answer.data(), sizeof *items);
    EXPECT_EQ(items->clHead.clHead.usCharID, 12);
    EXPECT_EQ(items->clHead.siResult, 1);
    EXPECT_EQ(items->clItems.clItem[15].siUnique, 5020);
    // Brenna's two and the two given make 4, while Aldric is left with 5 - 2 = 3 further down.
    EXPECT_EQ(items->clItems.clItem[15].siItemNum, 4);
    ASSERT_TRUE(store->Get(777, &a));
    const auto salves = std::find_if(a.slots[0].items.begin(), a.slots[0].items.end(),
                                     [](const peer::DbItem& i) { return i.pos == 16; });
    ASSERT_NE(salves, a.slots[0].items.end());
    EXPECT_EQ(salves->count, 3);
}

// Gives Aldric items on a pile, into an empty slot and in three ways that must be refused, then
// checks the bag after a new run.
TEST_F(DbPeerTest, AGivenItemGoesOntoItsPileOrIntoAnEmptySlotNeverOntoAnotherAndIsKept) {
    const auto give = [&](SI16 slot, SI16 unique, SI16 count, bool pile) {
        cltItem item;
        // The whole item is zeroed first, since the request carries all its bytes and not only the
        // two fields set here.
        std::memset(static_cast<void*>(&item), 0, sizeof item);
        item.siUnique = unique, item.siItemNum = count;
        const sDBRequest_InputItemToPerson r(3, 1, slot, 3, pile, item, false);
        return As<sDBResponse_InputItemToPerson>(Ask(Msg(r), peer::Link::Db0));
    };
    // Aldric's five salves in the bag's second slot, his shoes in its first
    const auto salve = give(16, 5020, 1, true);
    EXPECT_EQ(salve.clHead.siResult, 1);
    EXPECT_EQ(salve.siPersonID, 1);
    EXPECT_EQ(salve.siItemPos, 16);
    EXPECT_EQ(salve.siInputReason, 3);
    // siCount is what was added, 1, while the item in the answer shows the slot as it now is, 5 +
    // 1 = 6.
    EXPECT_EQ(salve.siCount, 1);
    EXPECT_EQ(salve.clItem.siUnique, 5020);
    EXPECT_EQ(salve.clItem.siItemNum, 6);
    const auto potions = give(20, 8112, 2, false);
    EXPECT_EQ(potions.clHead.siResult, 1);
    EXPECT_EQ(potions.clItem.siItemNum, 2);
    // Refused in turn: salves onto the shoes at 15, a count of 0, and position 80. Each answer has
    // result 0 and an empty item.
    for (const auto& refused : {give(15, 5020, 1, true), give(21, 5020, 0, true), give(80, 5020, 1, true)}) {
        EXPECT_EQ(refused.clHead.siResult, 0);
        EXPECT_EQ(refused.clItem.siUnique, 0);
    }
    // a new run of the peer reads what was given
    Open();
    const auto aldric = Whole(777, 0);
    cltItem items[MAX_ITEM_PER_PERSON];
    std::memcpy(static_cast<void*>(items), aldric->uiItem, sizeof items);
    EXPECT_EQ(items[15].siUnique, 2400);
    EXPECT_EQ(items[16].siItemNum, 6);
    EXPECT_EQ(items[20].siUnique, 8112);
    EXPECT_EQ(items[20].siItemNum, 2);
    // The gift of nothing to slot 21 must not have left an entry with a count of 0 in the file.
    EXPECT_EQ(items[21].siUnique, 0);
}

// A folder that takes nothing more (its account file's writes fail, as on a full disk): each kind of
// change is answered as refused where it has an answer and reported as "UNSAVED" in place of its
// "SAVE" line; nothing of it is kept, in the file or in what the peer answers next, and no
// temporary file is left behind.
TEST_F(DbPeerTest, AChangeTheFolderCannotTakeIsRefusedReportedAndLeavesNoTemporaryFile) {
    std::vector<std::string> lines;
    // A second peer on the same store, with a report callback so that its lines can be compared.
    peer::DbPeer reporting(*store, [&](const std::string& line) { lines.push_back(line); });
    const std::string file = dir.Path() + "/db/player.acc";
    const std::string temporary = file + ".tmp";
    peer::DbAccount before;
    ASSERT_TRUE(store->Get(777, &before));

    sDBRequest_SetPos pos;
    InitDBCharRequest(&pos, DBMSG_REQUEST_SETPOS, 3);
    pos.siPersonID = 1;
    pos.siPos[0] = 1, pos.siPos[1] = 40, pos.siPos[2] = 31;
    cltItem salve;
    std::memset(static_cast<void*>(&salve), 0, sizeof salve);
    salve.siUnique = 5020, salve.siItemNum = 1;
    auto trade = std::make_unique<sDBRequest_PrivateTrade>();
    // Like the other requests here, this one could be met: both have the money they give. So a
    // refusal comes from the failed write alone.
    trade->siPersonA = 1, trade->siMoneyA = 100, trade->siPersonB = 2, trade->siMoneyB = 40;
    struct Case {
        const char* what;
        std::vector<UI8> request;
        // the answer's result; none for a change the server waits for no answer of
        std::function<SI32(const std::vector<UI8>&)> result;
    } cases[] = {
        {"pos", Msg(pos), {}},
        {"money", Msg(sDBRequest_ChangeMoney(1, 3, 0, -250)),
         [](const std::vector<UI8>& a) { return As<sDBResponse_ChangeMoney>(a).siResult; }},
        {"input", Msg(sDBRequest_InputItemToPerson(3, 1, 16, 3, true, salve, false)),
         [](const std::vector<UI8>& a) { return As<sDBResponse_InputItemToPerson>(a).clHead.siResult; }},
        {"trade", Msg(*trade), [](const std::vector<UI8>& a) { return As<sDBResponse_PrivateTrade>(a).siResult; }},
    };
    for (const Case& c : cases) {
        // the account's next file goes nowhere
        ASSERT_EQ(symlink("/dev/full", temporary.c_str()), 0) << c.what;
        lines.clear();
        std::vector<UI8> answer;
        EXPECT_TRUE(reporting.Answer(peer::Link::Db0, c.request, &answer)) << c.what;
        // A case without a result function is a save that gets no answer, so the reply must be
        // empty.
        if (c.result) EXPECT_EQ(c.result(answer), 0) << c.what;
        else EXPECT_TRUE(answer.empty()) << c.what;
        const std::string unsaved = std::string("UNSAVED ") + c.what + " 1";
        // A trade names both its persons, the others only one. The std::string makes this compare
        // text and not pointers.
        EXPECT_EQ(lines, (std::vector<std::string>{c.what == std::string("trade") ? unsaved + " 2" : unsaved}));
        peer::DbAccount now;
        // Both places are checked, first what the store holds in memory and then the account file
        // itself; each must equal the state before the first case.
        ASSERT_TRUE(store->Get(777, &now));
        EXPECT_EQ(peer::DbStore::Format(now), peer::DbStore::Format(before)) << c.what;
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), peer::DbStore::Format(before)) << c.what;
        struct stat st;
        // lstat looks at the link itself and not at its target, so it fails only once the name is
        // gone.
        EXPECT_NE(lstat(temporary.c_str(), &st), 0) << c.what << ": a temporary file is left";
    }
    // a folder that takes it again keeps the next change
    lines.clear();
    std::vector<UI8> answer;
    // The same request as the first case, now without the link in the way: the line gives person
    // 1, map 1, x 40 and y 31.
    EXPECT_TRUE(reporting.Answer(peer::Link::Db0, Msg(pos), &answer));
    EXPECT_EQ(lines, (std::vector<std::string>{"SAVE pos 1 1 40 31"}));
}
