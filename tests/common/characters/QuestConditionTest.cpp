/*
 * Checks how a character judges a quest's clear condition, finds its next quest and hands over the
 * items a quest asks for. A test first places a person on a client or a server, then writes
 * levels, progress, friends or bag items straight into that person's records and asks the
 * question. Quest tables come from a fake whose functions the test fills in. Handing over items is
 * followed furthest, from the bag through the messages in the session's send buffer to the
 * database requests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "NLib/NSession.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/Msg7200Making.h"
#include "common/records/PersonLists.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeQuestQueries.h"

using namespace chartest;

namespace {

class QuestConditionTest : public CharTest {
protected:
    void TearDown() override {
        CharTest::TearDown();
    }
    // Starts the program in the given mode and places the person, so it must come before any use
    // of the character. A server needs its own slot 7 added first; a client uses id 60. The common
    // base type is returned, so the same calls serve both modes.
    cltCharCommon* Person(SI32 mode) {
        Start(mode);
        if (mode == PROGRAMMODE_SERVER) AddOwnSlot(7);
        cltCharCommon* c = Place(mode == PROGRAMMODE_SERVER ? 7 : 60, 7, KIND_HERO);
        c->SetLife(50);
        return c;
    }
    static void SetProgress(cltCharCommon* c, SI32 type, SI16 kind, SI16 para, SI16 count) {
        // Progress is kept as three numbers from index 1 on: kind, parameter and count. Index 0 is
        // left as it was.
        SI16* v = c->GetPersonInfo()->clQuestInfo.clQuest[type].siValue;
        v[1] = kind;
        v[2] = para;
        v[3] = count;
    }
};

}  // namespace

TEST_F(QuestConditionTest, OneTableOverTheKindsOfTests) {
    cltCharCommon* c = Person(PROGRAMMODE_CLIENT);
    cltPersonInfo& p = *c->GetPersonInfo();
    p.clIP.clCommon.siLevel = 30;
    p.clIP.siMoney = 500;
    const SI32 type = 4;
    struct Case {
        const char* name;
        SI16 kind;
        SI32 para, count;
        bool met;
    };
    // Progress is now kind 5 with parameter 3001 and count 2. Kind 5 wants an exact match, so a
    // condition asking for 1 fails at 2. Kind 3 fails here even with a count of 1, because the
    // stored progress belongs to kind 5.
    SetProgress(c, type, 5, 3001, 2);
    const Case before[] = {
        {"116 always", 116, 0, 0, true},
        {"level reached", 6, 0, 30, true},
        {"level not reached", 6, 0, 31, false},
        {"money", 12, 0, 500, true},
        {"no summons: none has a value", 57, 0, 0, true},
        {"no party", 139, 0, 0, false},
        {"exact progress", 5, 3001, 2, true},
        {"progress of another parameter", 5, 3002, 2, false},
        {"progress past the count is not exact", 5, 3001, 1, false},
        {"count reached needs its own kind in the progress", 3, 0, 1, false},
        {"a kind in no list never passes", 199, 0, 0, false},
        {"kind 0 never passes", 0, 0, 0, false},
        {"a quest record check answers for itself", 20, 9, 0, false},
    };
    for (const Case& k : before) {
        cltQuestClearCond cond;
        cond.siKind = k.kind, cond.siParam = k.para, cond.siCount = k.count;
        EXPECT_EQ(c->IsQuestClearCond(type, &cond), k.met) << k.name;
    }
    // count reached, the party, the quest record check and a summon with its value
    SetProgress(c, type, 3, 0, 4);
    c->siPartyIndex = 2;
    testsupport::FakeQuestQueries quests;
    // The check passes for parameter 9 alone. The same condition, kind 20 with 9, failed in the
    // first table, before this fake existed.
    quests.checkQuestRecord = [](SI32, SI32 parameter) { return parameter == 9; };
    sSummon* s = p.clSummonInfo.GetSummon(1);
    s->siKind = KIND_DOG;
    const SI16 value = 3;
    // Writes the summon's 16-bit value at byte 62 of its record. Condition 57 holds while no
    // summon has such a value, so it turns from true to false in the second table.
    std::memcpy(reinterpret_cast<UI8*>(s) + 62, &value, sizeof value);
    // Kind 3 needs the stored count to reach the one asked for: 4 meets 4, but not 5.
    const Case after[] = {
        {"count reached", 3, 0, 4, true},
        {"count above", 3, 0, 5, false},
        {"a party", 139, 0, 0, true},
        {"the quest record check", 20, 9, 0, true},
        {"a summon with its value", 57, 0, 0, false},
    };
    for (const Case& k : after) {
        cltQuestClearCond cond;
        cond.siKind = k.kind, cond.siParam = k.para, cond.siCount = k.count;
        EXPECT_EQ(c->IsQuestClearCond(type, &cond), k.met) << k.name;
    }
    cltQuestClearCond any;
    // Kind 116 passes for a valid type, so the failures below come from the type, 43 and -1 both
    // being out of range, and from the null condition.
    any.siKind = 116;
    EXPECT_FALSE(c->IsQuestClearCond(43, &any));
    EXPECT_FALSE(c->IsQuestClearCond(-1, &any));
    EXPECT_FALSE(c->IsQuestClearCond(0, nullptr));

    // 163: a cleared mask counts only as a positive signed number
    cltQuestClearCond any163;
    any163.siKind = 163;
    // Bits are set in this mask, but as a signed number it is negative, so it does not count as
    // cleared. The plain 1 stored for type 13 below does.
    p.clQuestInfo.clQuest[2].siValue1 = static_cast<SI32>(0x80000001u);
    EXPECT_FALSE(c->IsQuestClearCond(0, &any163));
    p.clQuestInfo.clQuest[13].siValue1 = 1;
    EXPECT_TRUE(c->IsQuestClearCond(0, &any163));
}

TEST_F(QuestConditionTest, TheNextQuestAndTheClearedOnes) {
    cltCharCommon* c = Person(PROGRAMMODE_CLIENT);
    EXPECT_EQ(c->GetNextQuest(3), -1) << "no quest manager";
    testsupport::FakeQuestQueries quests;
    quests.getQuestOrder = [](SI32 type, SI32 index) {
        if (type != 3) return 0;
        // The position is the quest index and the value its order; 0 means no quest. The lowest
        // order wins, so index 5 with order 3 comes first, then indexes 2 and 3 tied at 5, then
        // index 1 at 7.
        const SI32 orders[6] = {0, 7, 5, 5, 1000000, 3};
        return index < 6 ? orders[index] : 0;
    };
    EXPECT_EQ(c->GetNextQuest(3), 5);
    c->GetPersonInfo()->clQuestInfo.clQuest[3].siValue1 = 1 << 5;
    EXPECT_EQ(c->GetNextQuest(3), 2) << "ties to the lower index";
    // Bit n of the mask marks quest index n as cleared. With 1, 2, 3 and 5 gone, index 4 alone is
    // left, and its order of 1,000,000 rules it out.
    c->GetPersonInfo()->clQuestInfo.clQuest[3].siValue1 = (1 << 5) | (1 << 2) | (1 << 3) | (1 << 1);
    EXPECT_EQ(c->GetNextQuest(3), -1) << "an order of 1,000,000 does not count";
    EXPECT_EQ(c->GetNextQuest(43), -1);

    // Splits a quest number into type and index: 305 is type 3, index 5, whose bit is set, while
    // 304 is index 4, whose bit is not.
    quests.findQuest = [](SI32 unique, SI32& type, SI32& index) {
        type = unique / 100;
        index = unique % 100;
        return unique > 0;
    };
    EXPECT_TRUE(c->IsQuestCleared(305));
    EXPECT_FALSE(c->IsQuestCleared(304));
    EXPECT_FALSE(c->IsQuestCleared(4305)) << "type 43";
    cltQuestClearCond cleared;
    // Condition 71 asks whether the quest named by its parameter is cleared. It reads type 3 from
    // that number, not the type 0 passed in.
    cleared.siKind = 71;
    cleared.siParam = 305;
    EXPECT_TRUE(c->IsQuestClearCond(0, &cleared));
}

TEST_F(QuestConditionTest, AFriendsQuestCountsTheFriendsInTheServersList) {
    cltCharCommon* c = Person(PROGRAMMODE_SERVER);
    cltQuestClearCond friends;
    friends.siKind = 43;
    friends.siParam = 1;
    friends.siCount = 2;
    EXPECT_FALSE(c->IsQuestClearCond(0, &friends)) << "no list";
    // A reference to the character's own pointer, so the assignment below gives the list to the
    // character. Until then the condition fails.
    auto& list = Server(7)->pclFriendInfo;
    list = std::make_unique<cltFriendList>();
    list->SetFriend(0, 0, 501, 0, "One", 0, "");
    list->SetFriend(9, 1, 502, 0, "Two", 0, "");
    EXPECT_TRUE(c->IsQuestClearCond(0, &friends));
    // Two friends met a count of 2; the same list falls short of 3.
    friends.siCount = 3;
    EXPECT_FALSE(c->IsQuestClearCond(0, &friends));
}

TEST_F(QuestConditionTest, DeliveredItemsComeFromTheLowestBagPositionsFirst) {
    cltCharCommon* c = Person(PROGRAMMODE_SERVER);
    NSession session;
    session.CreateBuffers(1024, 100000, false, false);
    // The session is given buffers and an established state so that the item messages can be read
    // back from its send buffer.
    session.SetState(SESSION_STATE_ESTABLISHED);
    c->SetSession(&session);
    RecordGifts({5000, 5001});
    cltItem* items = c->GetPersonInfo()->clCharItem.clItem;
    // The stacks are filled out of position order, so the result cannot come from the order of
    // filling. Of the 5 asked for, 3 come from position 20 and empty it, 2 come from 30 and leave
    // 1, and 40 is not reached.
    for (SI32 pos : {40, 20, 30}) {
        items[pos].siUnique = 5000;
        items[pos].siItemNum = 3;
    }
    // A different item at a lower position than the others, to show that the search goes by item
    // and not by position alone.
    items[16].siUnique = 5001;
    items[16].siItemNum = 9;
    cltQuestClearCond deliver;
    deliver.siKind = 2;
    deliver.siParam = 5000;
    deliver.siCount = 5;
    EXPECT_TRUE(c->IsQuestClearCond(0, &deliver));
    EXPECT_TRUE(c->TakeQuestItems(&deliver));
    EXPECT_EQ(items[20].siUnique, 0);
    EXPECT_EQ(items[30].siItemNum, 1);
    EXPECT_EQ(items[40].siItemNum, 3);
    EXPECT_EQ(items[16].siItemNum, 9);
    std::vector<SI32> positions;
    const UI8* block = nullptr;
    UI32 length = 0;
    ASSERT_TRUE(session.GetSendBuffer()->GetSendBlock(&block, &length));
    // A message is a 5-byte header and a 104-byte body, which is why the loop steps by 109 and
    // reads the body at offset 5.
    ASSERT_EQ(length % 109, 0u);  // one 109-byte message a position
    for (UI32 at = 0; at < length; at += 109) {
        EXPECT_EQ(GetPacketType(block + at), kMsgPersonItemChange);
        sPersonItemChange change;
        ASSERT_TRUE(change.FromBody(block + at + 5, 104));
        positions.push_back(change.siPos);
    }
    session.GetSendBuffer()->Consume(length);
    EXPECT_EQ(positions, (std::vector<SI32>{20, 30}));
    // the database takes them too: the emptied position at once, the rest with the queue's flush
    EXPECT_EQ(DBOfType(DBMSG_REQUEST_USEITEM).size(), 1u);
    c->FlushItemChanges();
    const auto uses = DBOfType(DBMSG_REQUEST_USEITEM);
    ASSERT_EQ(uses.size(), 2u);
    std::vector<std::pair<SI16, SI32>> taken;
    for (const auto& b : uses) {
        sDBRequest_UseItem r(0, 0, 0, cltItem{}, 0);
        ASSERT_EQ(b.size(), sizeof r);
        std::memcpy(&r, b.data(), sizeof r);
        taken.emplace_back(r.siItemPos, r.clItem.siItemNum);
    }
    // The requests carry the number taken, not the number left: 3 from position 20 and 2 from
    // position 30.
    EXPECT_EQ(taken, (std::vector<std::pair<SI16, SI32>>{{20, 3}, {30, 2}}));
    cltQuestClearCond other;
    // Kind 3 is not a delivery, so taking its items succeeds and removes nothing.
    other.siKind = 3;
    EXPECT_TRUE(c->TakeQuestItems(&other));
    EXPECT_EQ(items[40].siItemNum, 3);
    // The session is local to this test while the character belongs to the fixture, so the pointer
    // is dropped before the session goes out of scope.
    c->SetSession(nullptr);
}

TEST_F(QuestConditionTest, TheClientsCharacterKeepsTheDeliveredItems) {
    // the items go on the server's word: the client's copy of the bag is not touched
    cltCharCommon* c = Person(PROGRAMMODE_CLIENT);
    cltItem* items = c->GetPersonInfo()->clCharItem.clItem;
    items[20].siUnique = 5000;
    items[20].siItemNum = 3;
    cltQuestClearCond deliver;
    deliver.siKind = 2;
    deliver.siParam = 5000;
    deliver.siCount = 2;
    // True here means that nothing stands in the way of the delivery, not that items were removed.
    EXPECT_TRUE(c->TakeQuestItems(&deliver));
    EXPECT_EQ(items[20].siUnique, 5000);
    EXPECT_EQ(items[20].siItemNum, 3);
}
