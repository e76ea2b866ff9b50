// A person's event answers: the transformation item with its meter and slot, refusals and keys out
// of range, an event's steps and gifts, the event record of its own day and the automatic friend.
#include <gtest/gtest.h>

#include <cstring>

#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0100Gifts.h"
#include "common/protocol/DbMsg6000Events.h"
#include "common/protocol/DbMsg6400TimeMeter.h"
#include "common/protocol/DbMsg9000ServerEvent.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/records/ItemTypeNumbers.h"
#include "tests/common/items/ItemTestSupport.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg7200Making.h"
#include "tests/server/dbhandlers/DBHandlerFixture.h"

namespace {

using dbtest::Record;
using dbtest::Types;

constexpr SI32 kPerson = 610;
constexpr UI16 kChar = 4;

class EventDB : public dbtest::DBHandlerTest {
protected:
    // The base set-up must come first, because Online needs the server it prepares. The 100 left
    // in meter 1 is the baseline for the tests: a use that adds 25 must give 125, and a refused
    // one must leave 100.
    void SetUp() override {
        DBHandlerTest::SetUp();
        person = &Online(kChar, kPerson, "Eve");
        Meter(1).siRemain = 100;
    }
    cltPersonInfo& Info() { return *person->character.GetPersonInfo(); }
    // This returns a reference into the person's own record, so a test sees changes at once. The
    // slot pointer is followed without a check, so n must be a valid slot key; the tests use 1 and
    // 2.
    cltTimeUseSlot& Meter(SI32 n) { return *Info().clBI.clTimeUse.GetSlot(n); }
    // Three numbers choose three targets: key is the transformation, itemSlot the inventory slot
    // that takes the item, and slotKey the time meter that grows by added.
    static Record UseTransform(SI32 result, SI16 key, SI16 itemSlot, SI16 slotKey, SI32 added) {
        return Record(DBMSG_RESPONSE_USETRANSFORMITEM, sizeof(sDBResponse_UseTransformItem), kChar).Put<SI32>(8, kPerson)
            .Put<SI32>(12, result).Put(16, dbtest::Item(5010, 7)).Put<SI16>(100, key).Put<SI16>(188, itemSlot)
            .Put<SI16>(190, slotKey).Put<SI32>(192, added);
    }
    // The time added is fixed at 30 and the item count at 2, so a test can tell this answer's
    // effects from those of UseTransform, whose item has a count of 7.
    static Record AddTime(SI32 result, SI16 slotKey, SI16 itemSlot) {
        return Record(DBMSG_RESPONSE_ADDTRANSFORMTIME, sizeof(sDBResponse_AddTransformTime), kChar).Put<SI32>(8, kPerson)
            .Put<SI32>(12, result).Put(20, dbtest::Item(5010, 2)).Put<SI16>(104, slotKey).Put<SI32>(108, 30)
            .Put<SI16>(196, itemSlot);
    }
    static Record Step(SI32 step, SI32 kind) {
        return Record(DBMSG_RESPONSE_EVENTSTEP, sizeof(sDBResponse_EventStep)).Put<SI32>(8, kPerson).Put<SI32>(12, step)
            .Put<SI32>(16, kind);
    }
    servertest::OnlinePerson* person = nullptr;
};

}  // namespace

TEST_F(EventDB, AKnownTransformationKeySendsNoRecordButStillGrowsTheMeterAndFillsTheSlot) {
    // The key is known before the answer arrives, so no transformation record may be sent. The
    // rest still happens: meter 1 goes from 100 to 125, slot 12 takes item 5010, and one message
    // goes out for each.
    person->character.clTransform.Add(31);
    Db(UseTransform(1, 31, 12, 1, 25));
    EXPECT_EQ(Meter(1).siRemain, 125);
    EXPECT_EQ(Info().clCharItem.clItem[12].siUnique, 5010);
    const auto sent = person->TakeSent();
    ASSERT_EQ(Types(sent), (std::vector<UI16>{GAMEMSG_RESPONSE_PERSONSLOT, kMsgPersonItemChange}));
    EXPECT_EQ(sent[0].size(), 21u);

    Db(UseTransform(1, 32, 12, 1, 0));  // a new key: the record goes to the client
    EXPECT_TRUE(person->character.clTransform.Has(32));
    const auto types = Types(person->TakeSent());
    // Only the first message is compared below, and the list must not be empty when types[0] is
    // read.
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types[0], GAMEMSG_RESPONSE_TRANSFORM_INFO);
}

TEST_F(EventDB, KeysAndSlotsOutOfRangeAndRefusalsChangeNothing) {
    // Each part is out of range by itself: key 0 is no transformation, slot key 3 is no meter and
    // 80 is no inventory slot. The result is 1, so it is the ranges that stop the changes.
    Db(UseTransform(1, 0, 80, 3, 25));  // no key, slot key 3, item slot 80
    EXPECT_EQ(Meter(1).siRemain, 100);
    EXPECT_EQ(Meter(2).siRemain, 0);
    EXPECT_TRUE(person->TakeSent().empty());
    // Now the numbers are good and the result is 2, which must stop both kinds of answer before
    // anything is stored or sent.
    Db(UseTransform(2, 33, 12, 1, 25));
    Db(AddTime(2, 1, 12));
    EXPECT_FALSE(person->character.clTransform.Has(33));
    EXPECT_EQ(Meter(1).siRemain, 100);
    EXPECT_EQ(Info().clCharItem.clItem[12].siUnique, 0);
    EXPECT_TRUE(person->TakeSent().empty());
    // A valid answer closes the test: meter 2 goes from 0 to 30 and slot 13 takes two pieces.
    Db(AddTime(1, 2, 13));
    EXPECT_EQ(Meter(2).siRemain, 30);
    EXPECT_EQ(Info().clCharItem.clItem[13].GetItemNum(), 2);
}

TEST_F(EventDB, AnEventStepIsAnnouncedOnlyForItsKindsAndStepSevenGivesItsGift) {
    // Silence has two causes here: step 2 with a kind it does not announce, 7 or 0, and step 3
    // with kind 1. Step 2 with kind 6 is then announced.
    Db(Step(2, 7));
    Db(Step(2, 0));
    Db(Step(3, 1));
    EXPECT_TRUE(person->TakeSent().empty());
    Db(Step(2, 6));
    const auto sent = person->TakeSent();
    ASSERT_EQ(Types(sent), std::vector<UI16>{GAMEMSG_RESPONSE_AUCTIONEVENT});
    ASSERT_EQ(sent[0].size(), 13u);

    // The item must be registered before step 7 is tried. Otherwise the silence for kind 2 could
    // come from an unknown item and not from the kind.
    cltItemManager* items = server->Install(MainManagerMember<cltItemManager>(), new cltItemManager());
    items->SetItemType(ITEMTYPE_HEAL, 0x10040000CLL, 0, "HEAL", "Heal");
    ASSERT_GT(itemtest::Register(*items, {3880, ITEMTYPE_HEAL, "Candy"}), 0);
    Db(Step(7, 2));  // no gift of kind 2
    EXPECT_TRUE(server->dbSent.empty());
    // Kind 15 does have a gift: a single request to the database for five pieces of item 3880.
    Db(Step(7, 15));
    ASSERT_EQ(server->dbSent.size(), 1u);
    sDBRequest_GiveGift gift;
    std::memcpy(&gift, server->dbSent[0].bytes.data(), sizeof gift);
    // The unary plus yields a temporary value. EXPECT_EQ takes its arguments by reference, and
    // this way it never binds to the header field itself.
    EXPECT_EQ(+gift.clHeader.uiType, DBMSG_REQUEST_GIVEGIFT);
    EXPECT_EQ(gift.siPersonID, kPerson);
    EXPECT_EQ(gift.clGift.clItem.siUnique, 3880);
    EXPECT_EQ(gift.clGift.clItem.GetItemNum(), 5);
}

TEST_F(EventDB, TheEventRecordCountsOnItsOwnDayOfTheMonth) {
    server->sTime.wDay = 14;
    // The value at 20 packs two numbers: the day of the month in the upper 16 bits and 3 in the
    // lower. Day 14 gives 14 * 65536 + 3 = 917507.
    const auto valentine = [](SI32 day) {
        return Record(DBMSG_RESPONSE_VALENTINEEVENT, sizeof(sDBResponse_ValentineEvent)).Put<SI32>(8, kPerson)
            .Put<SI32>(12, 1).Put<SI32>(20, (day << 16) | 3).Put<SI32>(28, 5);
    };
    // The server's clock says the 14th, so a record of the 15th is not stored. The client gets the
    // short message and the record in memory stays at 0.
    Db(valentine(15));
    auto sent = person->TakeSent();
    ASSERT_EQ(Types(sent), std::vector<UI16>{GAMEMSG_RESPONSE_VALENTINE_OPEN2});
    EXPECT_EQ(sent[0].size(), 6u);
    EXPECT_EQ(person->character.clAnswers.siEventRecord[0], 0);
    // With the day matching, the values are stored in order from offset 12. The 1 at 12 becomes
    // entry 0, and the 5 at 28, four SI32 further on, becomes entry 4.
    Db(valentine(14));
    sent = person->TakeSent();
    ASSERT_EQ(Types(sent), std::vector<UI16>{GAMEMSG_RESPONSE_CHARRECORD20});
    EXPECT_EQ(sent[0].size(), 25u);
    EXPECT_EQ(person->character.clAnswers.siEventRecord[0], 1);
    EXPECT_EQ(person->character.clAnswers.siEventRecord[4], 5);
}

TEST_F(EventDB, TheValuePairFillsTheChatOptionsAndSetNeedsAResult) {
    // The six options travel as an SI32 and an SI16. In little-endian order 0x04030201 is the
    // bytes 1, 2, 3, 4 and 0x0605 is 5, 6, which gives the array want. The character is named in
    // the body at 12.
    const auto pair = [](UI16 type, SI32 result, UI16 charId) {
        return Record(type, sizeof(sDBResponse_ValuePair)).Put<SI32>(8, result).Put<SI32>(12, charId)
            .Put<SI32>(20, 0x04030201).Put<SI16>(24, 0x0605);
    };
    const UI8 want[6] = {1, 2, 3, 4, 5, 6};
    Db(pair(DBMSG_RESPONSE_SETVALUEPAIR, 0, kChar));
    EXPECT_TRUE(person->TakeSent().empty());
    EXPECT_EQ(Info().clChatOption.uiOption[0], 0);
    Db(pair(DBMSG_RESPONSE_GETVALUEPAIR, 0, kChar + 1));  // nobody there
    EXPECT_TRUE(person->TakeSent().empty());
    for (UI16 type : {DBMSG_RESPONSE_SETVALUEPAIR, DBMSG_RESPONSE_GETVALUEPAIR}) {
        SCOPED_TRACE(type);
        // Clearing the options keeps the second round from passing on the bytes the first one left
        // behind.
        Info().clChatOption = {};
        // The set answer needs result 1, while the get answer is sent with 0 and must still fill
        // the options. The two also reach the client under different message types.
        Db(pair(type, type == DBMSG_RESPONSE_SETVALUEPAIR ? 1 : 0, kChar));
        const auto sent = person->TakeSent();
        ASSERT_EQ(Types(sent), std::vector<UI16>{type == DBMSG_RESPONSE_SETVALUEPAIR ? GAMEMSG_RESPONSE_SETCHAT
                                                                                    : GAMEMSG_RESPONSE_SETCHAT2});
        EXPECT_EQ(dbtest::BodyOf(sent[0]), dbtest::Bytes(want, want + 6));
        EXPECT_EQ(std::memcmp(Info().clChatOption.uiOption, want, 6), 0);
    }
}

TEST_F(EventDB, EachAnswerOneByteShortIsDroppedWithItsLine) {
    const std::pair<UI16, size_t> rows[] = {
        {6201, sizeof(sDBResponse_EventStep)},        {6405, sizeof(sDBResponse_UseTransformItem)},
        {6451, sizeof(sDBResponse_AddTransformTime)}, {6453, sizeof(sDBResponse_SetTransformTime)},
        {9079, sizeof(sDBResponse_ValentineEvent)},   {9081, sizeof(sDBResponse_SetEventRecord)},
        {9083, sizeof(sDBResponse_SetEventByte)},     {9118, sizeof(sDBResponse_AutoFriend)},
        {9018, sizeof(sDBResponse_ValuePair)},        {9020, sizeof(sDBResponse_ValuePair)},
    };
    for (const auto& [type, size] : rows) {
        SCOPED_TRACE(type);
        // The header names a character who is on line, so an answer that slipped through would
        // have someone to reach. The check after the loop shows that nothing did.
        DbShort(Record(type, size - 1, kChar), size);
    }
    EXPECT_TRUE(person->TakeSent().empty());
}
