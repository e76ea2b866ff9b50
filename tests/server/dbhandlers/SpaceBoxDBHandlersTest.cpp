// The space boxes' answers: the list's purge of expired, marked and stale event items, the removal
// answers and the moves between the inventory and a box.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0300Items.h"
#include "common/protocol/Msg0300Inventory.h"
#include "common/protocol/Msg0300ItemNotices.h"
#include "common/records/SummonInfo.h"
#include "tests/server/dbhandlers/DBHandlerFixture.h"

namespace {

using dbtest::Bytes;
using dbtest::Item;
using dbtest::Record;

// Feeds database answers about a character's two storage boxes into the server and checks three
// results: the items in the character's stores, the packets sent to the client, and the requests
// sent back to the database. SetUp puts one person online and fixes the server's date, so every
// remaining-days figure is predictable. List builds the raw list answer, while Removed and
// Warnings decode what went out. Reading the client's packets empties that queue, but database
// requests stay until a test clears server->dbSent, so a test with two rounds must clear it in
// between.
constexpr SI32 kPerson = 500;
constexpr UI16 kChar = 3;

// An item whose use period started on 2010-03-<day> and lasts the days (today is 2010-03-10).
cltItem Dated(SI16 unique, UI8 day, UI16 useDays) {
    cltItem item = Item(unique, 1);
    // The year is stored as an offset from 2000. Days left come out as start day plus use days
    // minus today's day: day 1 with 5 days gives 1 + 5 - 10 = -4, and day 10 with 2 days gives 2.
    item.uiDateYear = 10, item.uiDateMonth = 3, item.uiDateDay = day, item.uiDateUseDay = useDays;
    return item;
}

class SpaceBoxDB : public dbtest::DBHandlerTest {
protected:
    void SetUp() override {
        // The base set-up must come first, because Online and server belong to the base fixture.
        DBHandlerTest::SetUp();
        p = &Online(kChar, kPerson, "Keeper");
        platform::SYSTEMTIME today{};
        today.wYear = 2010, today.wMonth = 3, today.wDay = 10;
        // Pins the server's date; with the real date the expected day counts would change from run
        // to run.
        server->sTime = today;
    }
    // The list answer of two boxes given place by place.
    Record List(const std::vector<std::pair<SI32, cltItem>>& box1, const std::vector<std::pair<SI32, cltItem>>& box2) {
        Record r(DBMSG_RESPONSE_STORAGEBOXLIST, sizeof(sDBResponse_StorageBoxList), kChar);
        r.Put<SI32>(12, kPerson);
        // A place takes 84 bytes and a box has 32 places, so box 1 starts at 16 and box 2 at 16 +
        // 32 * 84 = 2704. A place of 32 or more in box 1 would write into box 2.
        for (const auto& [place, item] : box1) r.Put(16 + place * 84, item);
        for (const auto& [place, item] : box2) r.Put(2704 + place * 84, item);
        return r;
    }
    // The places each removal request names (box 1: 310, box 2: 312).
    std::vector<SI32> Removed(UI16 type) {
        std::vector<SI32> out;
        // Reads the requests without removing them, so a second call sees the same ones again
        // unless dbSent was cleared.
        for (const Bytes& b : DBSent(type)) {
            sMsgCharItemUpdate request;
            std::memcpy(&request, b.data(), sizeof request);
            EXPECT_EQ(request.siValue, 1);
            EXPECT_EQ(request.siPersonId, kPerson);
            out.push_back(request.siItemPos);
        }
        return out;
    }
    // The (unique, days) of each 7228 the person got, and the types of everything else.
    std::vector<std::pair<SI32, SI32>> Warnings(std::vector<UI16>* others) {
        std::vector<std::pair<SI32, SI32>> out;
        // Takes the packets out of the person's queue, so each call covers only what was sent
        // since the last one.
        for (const Bytes& m : p->TakeSent()) {
            if (GetPacketType(m.data()) != GAMEMSG_RESPONSE_ITEMEXPIRED) {
                others->push_back(GetPacketType(m.data()));
                continue;
            }
            // The body is copied out from behind the packet header rather than read in place,
            // which avoids relying on the buffer's alignment.
            sItemExpiredBody body;
            std::memcpy(&body, m.data() + kPacketHeaderSize, sizeof body);
            out.emplace_back(body.siItemUnique, body.siDays);
        }
        return out;
    }
    servertest::OnlinePerson* p = nullptr;
};

}  // namespace

TEST_F(SpaceBoxDB, AListWarnsOfEndingPeriodsAndPurgesExpiredItemsBeforeItReachesTheClient) {
    cltItem rare = Dated(5001, 1, 5);  // ended 4 days ago, rare grade 5
    // The grade sits in the durability word from bit 22 up. It is what spares this item: it
    // expired on the same day as 5000 but is neither warned of nor removed.
    rare.uiDurabilityWord = 5u << 22;
    // Days left are -4 for 5000, 11 for 5002 and 2 for 5003, while 5004 has no period. Eleven days
    // is too far off for a warning.
    Db(List({{0, Dated(5000, 1, 5)}, {1, rare}, {2, Dated(5002, 1, 20)}}, {{7, Dated(5003, 10, 2)}, {8, Item(5004, 3)}}));
    // The boxes are stored on the server even though the client does not get the list yet.
    EXPECT_EQ(p->character.pclItemStore2->clItem[8].siItemNum, 3);
    std::vector<UI16> others;
    EXPECT_EQ(Warnings(&others), (std::vector<std::pair<SI32, SI32>>{{5000, -4}, {5003, 2}}));
    EXPECT_TRUE(others.empty());  // no list while a removal is on its way
    EXPECT_EQ(Removed(DBMSG_REQUEST_CHARITEMSTORE_UPDATE), std::vector<SI32>{0});
    EXPECT_TRUE(Removed(DBMSG_REQUEST_CHARITEMSTORE2_UPDATE).empty());
    // A removal makes the server ask for the list again, and the client is served from that second
    // answer.
    const auto again = DBSent(DBMSG_REQUEST_PERSONVALUE375);
    ASSERT_EQ(again.size(), 1u);
    // The constructor's zeros are only placeholders, since the next line overwrites the whole
    // struct with the sent bytes.
    sDBRequest_Value request(0, 0);
    std::memcpy(&request, again[0].data(), sizeof request);
    EXPECT_EQ(request.clHead.usCharID, kChar);
    EXPECT_EQ(request.siValue, kPerson);

    // the list asked again, the item gone: both boxes reach the client, the warning repeated
    server->dbSent.clear();
    Db(List({{1, rare}}, {{7, Dated(5003, 10, 2)}}));
    others.clear();
    EXPECT_EQ(Warnings(&others), (std::vector<std::pair<SI32, SI32>>{{5003, 2}}));
    ASSERT_EQ(others, std::vector<UI16>{GAMEMSG_RESPONSE_SPACEBOX_LIST});
    EXPECT_TRUE(server->dbSent.empty());
}

TEST_F(SpaceBoxDB, WithSwitchSixExpiredItemsStaySilentlyWhileEndingOnesAreStillWarned) {
    server->SetCountrySwitch(Switch_DateOverItemNoDestroy, true);
    // Days left are -4, 1 and 0. Zero still counts as ending and is warned of; only the negative
    // one is expired, and with the switch on it causes neither a warning nor a removal.
    Db(List({{0, Dated(5000, 1, 5)}, {3, Dated(5001, 10, 0 + 1)}}, {{4, Dated(5002, 8, 2)}}));
    std::vector<UI16> others;
    EXPECT_EQ(Warnings(&others), (std::vector<std::pair<SI32, SI32>>{{5001, 1}, {5002, 0}}));
    EXPECT_EQ(others, std::vector<UI16>{GAMEMSG_RESPONSE_SPACEBOX_LIST});
    EXPECT_TRUE(server->dbSent.empty());
}

TEST_F(SpaceBoxDB, MarkedItemsAndEventItemsOtherThanTheKeptOneArePurged) {
    // Names 2754 as the event item to keep, so 2755 is the one purged below.
    server->siFourLeafUnique = 2754;
    cltItem marked = Item(5000, 1), markedHigher = Item(5001, 1);
    // Bit 25 alone is the mark; the low bits are filled to show that they play no part.
    marked.uiDurabilityWord = (1u << 25) | 0x1234;
    // With bit 26 set as well, the field holds 3 instead of 1 and the item stays, so the test is
    // for an exact value and not for one bit.
    markedHigher.uiDurabilityWord = (1u << 25) | (1u << 26);
    Db(List({{2, marked}, {3, markedHigher}, {4, Item(2754, 1)}}, {{5, Item(2755, 1)}, {6, Item(2754, 1)}}));
    EXPECT_EQ(Removed(DBMSG_REQUEST_CHARITEMSTORE_UPDATE), std::vector<SI32>{2});
    EXPECT_EQ(Removed(DBMSG_REQUEST_CHARITEMSTORE2_UPDATE), std::vector<SI32>{5});
    // Removals from both boxes lead to a single new list request, not one per box.
    EXPECT_EQ(DBSent(DBMSG_REQUEST_PERSONVALUE375).size(), 1u);
}

TEST_F(SpaceBoxDB, ARemovalAnswerWritesItsPlaceAndTellsTheClientUnlessRefusedOrOutOfRange) {
    const auto answer = [](UI16 type, SI32 result, SI16 place) {
        return Record(type, sizeof(sDBResponse_StorageBoxUpdate), kChar).Put<SI32>(8, result).Put<SI32>(12, kPerson)
            .Put<SI16>(16, place).Put(20, Item(5100, 2));
    };
    p->character.pclItemStore1->clItem[4] = Item(5000, 1);
    Db(answer(DBMSG_RESPONSE_CHARITEMSTORE_UPDATE, -1, 4));
    // Place 32 is one past the last place, 31, which is accepted further down.
    Db(answer(DBMSG_RESPONSE_CHARITEMSTORE_UPDATE, 0, 32));
    EXPECT_TRUE(p->TakeSent().empty());
    EXPECT_EQ(p->character.pclItemStore1->clItem[4].siUnique, 5000);
    // Result 0 means success for this answer, and the place takes the item from the record, not an
    // empty one.
    Db(answer(DBMSG_RESPONSE_CHARITEMSTORE_UPDATE, 0, 4));
    Db(answer(DBMSG_RESPONSE_CHARITEMSTORE2_UPDATE, 0, 31));
    EXPECT_EQ(p->character.pclItemStore1->clItem[4].siUnique, 5100);
    EXPECT_EQ(p->character.pclItemStore2->clItem[31].siItemNum, 2);
    const auto sent = p->TakeSent();
    EXPECT_EQ(dbtest::Types(sent), (std::vector<UI16>{GAMEMSG_RESPONSE_SPACEBOX_ITEM, GAMEMSG_RESPONSE_SPACEBOX_ITEM2}));
    sMsgSpaceBoxItem body;
    ASSERT_EQ(sent[1].size(), kPacketHeaderSize + sizeof body);
    std::memcpy(&body, sent[1].data() + kPacketHeaderSize, sizeof body);
    EXPECT_EQ(body.siBoxIndex, 31);
    EXPECT_EQ(body.clItem.siUnique, 5100);
}

TEST_F(SpaceBoxDB, MovesApplyWhatTheyCarryAndOnlyBoxBytesZeroAndOneAreAnswered) {
    const auto move = [](UI16 type, SI32 result, UI8 box) {
        // The inventory slot (20) and its item come first, then the box place (9) and its item,
        // then the box byte at 192. Both items are the contents after the move.
        return Record(type, sizeof(sDBResponse_StorageBoxMove)).Put<SI32>(8, result).Put<SI32>(12, kPerson)
            .Put<SI16>(16, 20).Put(20, Item(5000, 1)).Put<SI16>(104, 9).Put(108, Item(5001, 4)).Put<UI8>(192, box);
    };
    cltItem* slots = p->character.GetPersonInfo()->clCharItem.clItem;
    // Box byte 2 is written to the second store like byte 1, but no packet follows.
    Db(move(DBMSG_RESPONSE_PUTINTOSTORAGEBOX, 0, 2));
    EXPECT_EQ(slots[20].siUnique, 5000);
    EXPECT_EQ(p->character.pclItemStore2->clItem[9].siItemNum, 4);
    EXPECT_TRUE(p->TakeSent().empty());
    Db(move(DBMSG_RESPONSE_PUTINTOSTORAGEBOX, 0, 0));
    Db(move(DBMSG_RESPONSE_TAKEFROMSTORAGEBOX, -1, 1));  // the take's result only feeds a game log
    EXPECT_EQ(p->character.pclItemStore1->clItem[9].siUnique, 5001);
    const auto sent = p->TakeSent();
    EXPECT_EQ(dbtest::Types(sent), (std::vector<UI16>{GAMEMSG_RESPONSE_SPACEBOX_MOVE, GAMEMSG_RESPONSE_SPACEBOX_MOVE2}));
    sMsgSpaceBoxMove body;
    ASSERT_EQ(sent[1].size(), kPacketHeaderSize + sizeof body);
    std::memcpy(&body, sent[1].data() + kPacketHeaderSize, sizeof body);
    // The packet's list value is 1 for the second box, and both sides of the move are sent with
    // their new items.
    EXPECT_EQ((std::vector<SI32>{body.uiList, body.siItemSlot, body.clSlotItem.siUnique, body.siBoxIndex, body.clBoxItem.siUnique}),
              (std::vector<SI32>{1, 20, 5000, 9, 5001}));
}

TEST_F(SpaceBoxDB, EachAnswerOneByteShortIsDropped) {
    const struct {
        UI16 type;
        size_t size;
    } answers[] = {{DBMSG_RESPONSE_CHARITEMSTORE_UPDATE, sizeof(sDBResponse_StorageBoxUpdate)},
                   {DBMSG_RESPONSE_CHARITEMSTORE2_UPDATE, sizeof(sDBResponse_StorageBoxUpdate)},
                   {DBMSG_RESPONSE_PUTINTOSTORAGEBOX, sizeof(sDBResponse_StorageBoxMove)},
                   {DBMSG_RESPONSE_TAKEFROMSTORAGEBOX, sizeof(sDBResponse_StorageBoxMove)},
                   {DBMSG_RESPONSE_STORAGEBOXLIST, sizeof(sDBResponse_StorageBoxList)}};
    // The person id still fits in the shortened record, so the size is what makes the difference
    // and not a missing person.
    for (const auto& a : answers) DbShort(Record(a.type, a.size - 1, kChar).Put<SI32>(12, kPerson), a.size);
    EXPECT_TRUE(p->TakeSent().empty());
    EXPECT_TRUE(server->dbSent.empty());
}
