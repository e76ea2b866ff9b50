// The box openings: the slots each answer writes, the rare prizes announced to everyone, the key
// box's report, the New-Year box's log and the item-use values.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/ServiceArea.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/Msg7300BoxOpen.h"
#include "common/protocol/Msg8100BoxBodies.h"
#include "tests/server/dbhandlers/DBHandlerFixture.h"

namespace {

using dbtest::Bytes;
using dbtest::Item;
using dbtest::Record;

// Box answers are applied to one winner while a bystander listens for announcements. The checks
// follow three traces of an answer: the winner's inventory slots, the messages sent to the winner,
// and the prize notices that reach the bystander. Reading messages empties the person's list, so
// each check sees just what arrived since the last one. Message sizes are checked with their
// header of 5 bytes before a body is copied out.
constexpr SI32 kPerson = 500;
constexpr UI16 kChar = 3;

class BoxDB : public dbtest::DBHandlerTest {
protected:
    void SetUp() override {
        DBHandlerTest::SetUp();
        p = &Online(kChar, kPerson, "Winner");
        other = &Online(4, 600, "Bystander");
        // The announced prizes depend on the service area, so it is fixed here; the table test
        // sets its own for each case.
        server->uiServiceArea = ConstServiceArea_Korea;
    }
    // Positions and items come in pairs: the box at 16 and 20, the key at 104 and 108, the prize
    // at 192 and 196, the second prize at 284 and 288. The 77 and 88 are handed through to the
    // reply. A second prize of 0 gets a count of 0, which makes an empty item.
    static Record Open(SI16 box, SI16 prize, SI16 second = 0, SI16 keyPos = 30, SI16 secondPos = 31) {
        return Record(DBMSG_RESPONSE_OPENBOXITEM, sizeof(sDBResponse_OpenBoxItem)).Put<SI32>(8, 1).Put<SI32>(12, kPerson)
            .Put<SI16>(16, 20).Put(20, Item(box, 2)).Put<SI16>(104, keyPos).Put(108, Item(7000, 1)).Put<SI16>(192, 25)
            .Put(196, Item(prize, 1)).Put<SI32>(280, 77).Put<SI16>(284, secondPos).Put(288, Item(second, second ? 1 : 0))
            .Put<SI32>(372, 88);
    }
    // The prizes the bystander heard announced.
    std::vector<SI32> Announced() {
        std::vector<SI32> out;
        for (const Bytes& m : other->TakeSent()) {
            // The bystander may have been sent other messages, and these do not count as
            // announcements.
            if (GetPacketType(m.data()) != GAMEMSG_RESPONSE_TREASUREBOX_PRIZE) continue;
            EXPECT_EQ(m.size(), 193u);
            sMsgBoxPrizeNotice notice;
            // Copied out instead of cast, because the body starts right after the header and need
            // not be aligned for the struct.
            std::memcpy(&notice, m.data() + kPacketHeaderSize, sizeof notice);
            EXPECT_STREQ(notice.szName, "Winner");
            out.push_back(notice.clPrize.siUnique);
        }
        return out;
    }
    // This points into the winner's live inventory, so tests use it both to plant items beforehand
    // and to read the outcome.
    cltItem* Slots() { return p->character.GetPersonInfo()->clCharItem.clItem; }
    servertest::OnlinePerson* p = nullptr;
    servertest::OnlinePerson* other = nullptr;
};

}  // namespace

TEST_F(BoxDB, AnOpenedBoxFillsItsSlotsUnlocksThemAndReportsAllFour) {
    // A slot value other than 0 stands for a locked slot; the answer has to bring all three back
    // to 0.
    for (const SI32 slot : {25, 30, 31}) p->character.SetSlotValue(slot, 1234);
    Db(Open(13325, 1801, 5000));
    EXPECT_EQ(Slots()[20].siItemNum, 2);
    EXPECT_EQ(Slots()[30].siUnique, 7000);
    EXPECT_EQ(Slots()[25].siUnique, 1801);
    EXPECT_EQ(Slots()[31].siUnique, 5000);
    for (const SI32 slot : {25, 30, 31}) EXPECT_EQ(p->character.GetSlotValue(slot), 0);
    const auto sent = p->TakeSent();
    ASSERT_EQ(dbtest::Types(sent).front(), GAMEMSG_RESPONSE_BOX_OPENRESULT);
    ASSERT_EQ(sent.front().size(), 365u);
    sMsgBoxOpenResult body;
    std::memcpy(&body, sent.front().data() + kPacketHeaderSize, sizeof body);
    // The reply's order is box slot, key slot, prize slot, prize value, second slot, second value.
    EXPECT_EQ((std::vector<SI32>{body.siSlotA, body.siSlotB, body.siSlotC, body.siPrizeValue, body.siSlotD, body.siSecondValue}),
              (std::vector<SI32>{20, 30, 25, 77, 31, 88}));

    // a key slot among the worn ones and an empty second prize leave those slots alone
    Slots()[5] = Item(6000, 1);
    Slots()[31] = Item(5005, 1);
    // The key position is now 5 and the second prize is empty at 31. Had they been written, 7000
    // would replace the 6000 in slot 5 and an empty item the 5005 in slot 31.
    Db(Open(13325, 1802, 0, 5, 31));
    EXPECT_EQ(Slots()[5].siUnique, 6000);
    EXPECT_EQ(Slots()[31].siUnique, 5005);
}

TEST_F(BoxDB, RarePrizesAreAnnouncedByTheBoxesTable) {
    // The list belongs to the box and sometimes to the area: 5370 from box 8126 is announced in
    // Korea but not in Japan. Box 13331 shows that the second prize is looked up too, and box 9999
    // that prizes rare elsewhere stay quiet when the box has no entry.
    const struct {
        UI32 area;
        SI16 box, prize, second;
        std::vector<SI32> announced;
    } cases[] = {
        {ConstServiceArea_Korea, 13325, 1801, 0, {1801}},   {ConstServiceArea_Korea, 13325, 1802, 0, {}},
        {ConstServiceArea_Korea, 8126, 5370, 0, {5370}},    {ConstServiceArea_Japan, 8126, 5370, 0, {}},
        {ConstServiceArea_Japan, 8128, 2756, 0, {2756}},    {ConstServiceArea_Korea, 13331, 5000, 12506, {12506}},
        {ConstServiceArea_Korea, 13335, 12506, 0, {12506}}, {ConstServiceArea_Korea, 9999, 2756, 12506, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.box) + " " + std::to_string(c.prize));
        server->uiServiceArea = c.area;
        Db(Open(c.box, c.prize, c.second));
        EXPECT_EQ(Announced(), c.announced);
    }
}

TEST_F(BoxDB, AKeyBoxWritesTheReportedSlotsButNeverSlotZeroAndAlwaysReports) {
    const auto key = [](SI32 result, SI16 prizePos, SI16 prize) {
        // The same two items are carried twice, at 24 and 112 and again at 196 and 280. This
        // answer names the character at 16 and has no person id set.
        return Record(DBMSG_RESPONSE_OPENKEYBOX, sizeof(sDBResponse_OpenKeyBox)).Put<SI32>(8, result).Put<SI32>(16, kChar)
            .Put<SI16>(20, 40).Put(24, Item(8000, 1)).Put<SI16>(108, prizePos).Put(112, Item(prize, 1))
            .Put(196, Item(8000, 1)).Put(280, Item(prize, 1));
    };
    // Result 0 ends without a message, even though the prize, 5748, is one that is announced
    // below.
    Db(key(0, 41, 5748));
    EXPECT_TRUE(p->TakeSent().empty());
    // Planted so that a write to slot 0 would show as 5748 in place of 6000.
    Slots()[0] = Item(6000, 1);
    Db(key(1, 0, 5748));
    EXPECT_EQ(Slots()[0].siUnique, 6000);
    EXPECT_EQ(Slots()[40].siUnique, 8000);
    // The prize is announced although position 0 kept it out of the inventory.
    EXPECT_EQ(Announced(), std::vector<SI32>{5748});
    const auto sent = p->TakeSent();
    // The winner hears the announcement as well, and it comes before the winner's own report.
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{GAMEMSG_RESPONSE_TREASUREBOX_PRIZE, GAMEMSG_RESPONSE_AMBERBOX_GET}));
    ASSERT_EQ(sent[1].size(), 181u);
    sMsgTwoItems body;
    std::memcpy(&body, sent[1].data() + kPacketHeaderSize, sizeof body);
    // The report still gives the prize with its slot 0, so the client is told what was won even
    // when no slot was written.
    EXPECT_EQ((std::vector<SI32>{body.siSlot1, body.siSlot2, body.clItem2.siUnique}), (std::vector<SI32>{40, 0, 5748}));
    // a prize that does not pile is written too (no item information here: nothing piles)
    Db(key(2, 41, 5001));
    EXPECT_EQ(Slots()[41].siUnique, 5001);
    EXPECT_TRUE(Announced().empty());
}

TEST_F(BoxDB, ANewYearBoxLogsAndAnswersAndAnnouncesOnlyAnItemGot) {
    // The person id is at offset 8 and the character id at 12, unlike Open, which has the result
    // and the person there. The count is used three times: in both copies of the won item and at
    // offset 366.
    const auto box = [](SI16 count, SI32 personId = kPerson) {
        return Record(DBMSG_RESPONSE_NEWYEARBOX, sizeof(sDBResponse_NewYearBox)).Put<SI32>(8, personId).Put<SI32>(12, kChar)
            .Put<SI32>(16, 1).Put(20, Item(13600, 1)).Put(104, Item(5500, count)).Put<SI16>(188, 2).Put(192, Item(13600, 0))
            .Put<SI16>(276, 22).Put(280, Item(5500, count)).Put<SI16>(364, 23).Put<SI16>(366, count);
    };
    // Slot 3 is held by person 500 while the record names 501, so the character must be left
    // alone.
    Db(box(3, kPerson + 1));  // another person's character: nothing, no line
    EXPECT_TRUE(p->TakeSent().empty());
    EXPECT_TRUE(LogLines("Config\\NewYear.log").empty());
    // A count of 0 withholds only the announcement; slot 23, the reply and the log line are still
    // written.
    Db(box(0));
    EXPECT_TRUE(Announced().empty());
    EXPECT_EQ(Slots()[23].siUnique, 5500);
    const auto sent = p->TakeSent();
    ASSERT_EQ(dbtest::Types(sent), std::vector<UI16>{GAMEMSG_RESPONSE_NEWSELECTBOX_GET});
    ASSERT_EQ(sent[0].size(), 265u);
    sMsgNewSelectBoxGet body;
    std::memcpy(&body, sent[0].data() + kPacketHeaderSize, sizeof body);
    EXPECT_EQ((std::vector<SI32>{body.siSlot1, body.siSlot2, body.clWon.siUnique}), (std::vector<SI32>{22, 23, 5500}));
    // The whole log is compared, which also shows that the refused record added no line.
    EXPECT_EQ(LogLines("Config\\NewYear.log"),
              std::vector<std::string>{"PersonID=500\tBoxItemUnique=13600\tSelectIndex=2\tGetItemUnique=5500\tGetItemNum=0"});
    Db(box(4));
    // It is the same item 5500 as before; only the count of 4 makes it an announcement.
    EXPECT_EQ(Announced(), std::vector<SI32>{5500});
}

TEST_F(BoxDB, ItemUseValuesReachTheCharacterInOrder) {
    Db(Record(DBMSG_RESPONSE_ITEMUSEVALUES, sizeof(sDBResponse_ItemUseValues)).Put<SI32>(12, kChar).Put<SI32>(16, 1)
           .Put<SI32>(20, 2).Put<SI32>(24, 3).Put<SI32>(28, 4).Put<SI16>(32, 5));
    const auto sent = p->TakeSent();
    ASSERT_EQ(dbtest::Types(sent), std::vector<UI16>{GAMEMSG_RESPONSE_AMBERBOX_SELECT});
    ASSERT_EQ(sent[0].size(), 23u);
    const Bytes body = dbtest::BodyOf(sent[0]);
    // Four 32-bit values and one 16-bit value, low byte first, make 18 bytes; with the header of 5
    // that is the 23 checked above.
    const Bytes expected = {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5, 0};
    EXPECT_EQ(body, expected);
}

TEST_F(BoxDB, EachAnswerOneByteShortIsDropped) {
    const struct {
        UI16 type;
        size_t size;
    } answers[] = {{DBMSG_RESPONSE_OPENBOXITEM, sizeof(sDBResponse_OpenBoxItem)},
                   {DBMSG_RESPONSE_ITEMUSEVALUES, sizeof(sDBResponse_ItemUseValues)},
                   {DBMSG_RESPONSE_OPENKEYBOX, sizeof(sDBResponse_OpenKeyBox)},
                   {DBMSG_RESPONSE_NEWYEARBOX, sizeof(sDBResponse_NewYearBox)}};
    // Each record is cut to one byte less than its struct, and the full size goes along as the
    // least size expected.
    for (const auto& a : answers) DbShort(Record(a.type, a.size - 1).Put<SI32>(8, 1).Put<SI32>(12, kChar), a.size);
    EXPECT_TRUE(p->TakeSent().empty());
}
