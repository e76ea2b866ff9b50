// The inventory answers: each puts the database's new slot content into the online person's record
// and tells the client, with the option of its reason, the set-item state, the dated services and the
// enchant notices; answers for a person who left or for a slot outside the 80 change nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltSetItemInfo.h"
#include "common/protocol/DbMsg0000Quest.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg7200Making.h"
#include "server/core/cltItemDropManager.h"
#include "tests/common/protocol/SharedLayouts.h"
#include "tests/server/dbhandlers/DBHandlerFixture.h"
#include "tests/support/FakeSocialQueries.h"
#include "tests/support/GoingQuests.h"

namespace {

using dbtest::Bytes;
using dbtest::Record;

// Drives the inventory answers against one online person and checks the slots, the locks, the
// person's flags and the packets the client gets. SetUp puts the person online under these two
// ids, and the builders write them into the records because some answers find him by character and
// others by person id. Db applies a record, after which Slot and Hero show the state and TakeSent
// or SentTypes hand over the packets. Taking the packets empties the queue, so each check sees
// only what came since the last one.
constexpr SI32 kPersonId = 500;
constexpr SI32 kCharId = 3;

// Builders for the common record shapes and readers for the results. The person starts with an
// empty inventory, so a unique of 0 in a slot means that no answer has written to it.
class InventoryDB : public dbtest::DBHandlerTest {
protected:
    void SetUp() override {
        DBHandlerTest::SetUp();
        person = &Online(kCharId, kPersonId);
    }
    cltCharServer& Hero() { return person->character; }
    cltItem& Slot(SI32 slot) { return Hero().GetPersonInfo()->clCharItem.clItem[slot]; }
    // The unique goes in first and the count after it, so the count is set on an item that already
    // has its kind.
    static cltItem Item(SI16 unique, SI16 count) {
        cltItem item;
        item.InitUnique(unique);
        item.SetItemNum(count);
        return item;
    }
    // A two-slot answer (305, 335, 368, 370): the character at 6, the person at 12.
    static Record TwoSlots(UI16 type, SI32 result, SI16 a, const cltItem& itemA, SI16 b, const cltItem& itemB) {
        return Record(type, 192, kCharId).Put<SI32>(8, result).Put<SI32>(12, kPersonId).Put<SI16>(16, a).Put(20, itemA)
            .Put<SI16>(104, b).Put(108, itemB);
    }
    // The header's character is left at 0, so the person must be found by the id at 12. The count
    // at 104 is the amount received, while the item at 108 is the slot's whole new content.
    static Record Input(SI16 slot, SI16 reason, SI16 count, const cltItem& item, SI32 personId = kPersonId) {
        return Record(301, 192).Put<SI32>(8, 1).Put<SI32>(12, personId).Put<SI16>(100, slot).Put<SI16>(102, reason)
            .Put<SI16>(104, count).Put(108, item);
    }
    // Takes the packets out of the queue, so a second call in a row returns an empty list.
    std::vector<UI16> SentTypes() {
        std::vector<UI16> out;
        for (const Bytes& m : person->TakeSent()) out.push_back(GetPacketType(m.data()));
        return out;
    }
    // Cuts off the packet header before parsing. A failed parse marks the test as failed but still
    // returns the change, so the expectations after it run as well.
    static sPersonItemChange Change(const Bytes& msg) {
        sPersonItemChange change;
        EXPECT_TRUE(change.FromBody(msg.data() + kPacketHeaderSize, msg.size() - kPacketHeaderSize));
        return change;
    }
    // Counts the recorded calls that equal the line exactly, arguments included. The record is not
    // emptied between steps.
    size_t Calls(const std::string& line) {
        size_t n = 0;
        for (const std::string& c : Hero().clCalls) n += c == line;
        return n;
    }

    servertest::OnlinePerson* person = nullptr;
};

}  // namespace

// Goes through the reasons one by one on the same slot. Several reasons may share an option, as 44
// and 45 both give 37, and reasons without one, such as 3 and 99, are still told, with option 0.
TEST_F(InventoryDB, AnInputAnswerFillsTheSlotClearsItsLockAndTellsTheReasonsOption) {
    const struct {
        SI16 reason, option;
    } cases[] = {{1, 3},   {2, 4},   {4, 6},   {5, 10},  {6, 11},  {18, 13}, {22, 33}, {25, 1},
                 {26, 34}, {32, 35}, {40, 36}, {44, 37}, {45, 37}, {46, 38}, {3, 0},   {99, 0}};
    for (const auto& c : cases) {
        // The lock is set anew for each case, since the answer before it has just cleared it to 0.
        Hero().SetSlotValue(20, 1234);
        Db(Input(20, c.reason, 4, Item(6000, 9)));
        EXPECT_EQ(Slot(20).siItemNum, 9) << c.reason;
        EXPECT_EQ(Hero().GetSlotValue(20), 0) << c.reason;
        const auto sent = person->TakeSent();
        // Stops here when nothing was sent, because the next lines index the first packet.
        ASSERT_EQ(sent.size(), 1u) << c.reason;
        ASSERT_EQ(sent[0].size(), 109u);
        const sPersonItemChange change = Change(sent[0]);
        EXPECT_EQ(change.siPos, 20);
        EXPECT_EQ(change.siReason, c.option) << c.reason;
        // The client is told the 4 received and not the 9 the slot now holds.
        EXPECT_EQ(change.siAmount, 4);
    }
    // reason 25 raises the person record's flag byte at 656
    EXPECT_EQ(reinterpret_cast<const UI8*>(Hero().GetPersonInfo())[656], 1);
}

// Without an override the answer's own count of 4 is reported. With the override at 3 the same
// answer reports 3, and both calls are expected exactly once.
TEST_F(InventoryDB, ABattleRewardReportsTheGameMastersCount) {
    Db(Input(20, 1, 4, Item(6000, 4)));
    Hero().siQuestCountOverride = 3;
    Db(Input(21, 1, 4, Item(6000, 4)));
    EXPECT_EQ(Calls("UpdateTimedRecord 118 6000 4"), 1u);
    EXPECT_EQ(Calls("UpdateTimedRecord 118 6000 3"), 1u);
}

// Only the last of the three answers meets both conditions, a party and reason 1. The expected
// text is party 6, character 3 and item 6000 with the 4 received, not the 9 in the slot.
TEST_F(InventoryDB, ABattleRewardTellsThePartyTheCountGot) {
    testsupport::FakePartyQueries parties;
    std::vector<std::string> told;
    parties.RecordItemGets(told);
    Db(Input(20, 1, 4, Item(6000, 9)));  // no party
    Hero().siPartyIndex = 6;
    Db(Input(21, 2, 4, Item(6000, 9)));  // not a battle reward
    Db(Input(22, 1, 4, Item(6000, 9)));
    EXPECT_EQ(told, std::vector<std::string>{"6 3 6000x4"});
}

// The same equipment is judged twice, with the country switch off and on. Off, only the partial
// set's number is filled in, giving 1, 0, 0, 0. On, its step 4 for four worn pieces and the full
// set 2 are added, giving 1, 4, 2, 0.
TEST_F(InventoryDB, TheSetItemStateWithAndWithoutTheAddedSets) {
    cltItemManager* items = server->Install(MainManagerMember<cltItemManager>(), new cltItemManager());
    cltSetItemInfo sets;
    sets.siCount = 2;
    sets.pclSetItem = std::make_unique<sSetItem[]>(2);
    std::memset(sets.pclSetItem.get(), 0, 2 * sizeof(sSetItem));
    const SI16 pieces[] = {5, 6, 7, 9};
    // The index into siUnique is the equipment slot, so the pieces below are worn in the slots
    // with the same numbers.
    for (SI16 p : pieces) sets.pclSetItem[0].siUnique[p] = static_cast<SI16>(6000 + p);  // set 1: a partial set
    sets.pclSetItem[1].siUnique[3] = 6003;                                                // set 2: a full set
    items->pclSetItemInfo = &sets;
    for (SI16 p : pieces) Slot(p) = Item(static_cast<SI16>(6000 + p), 1);
    Slot(3) = Item(6003, 1);
    for (const bool added : {false, true}) {
        server->SetCountrySwitch(Switch_Set_Item_Add, added);
        // Emptying slot 0 is what makes the server work out the set-item state again; the set
        // pieces themselves are not touched.
        Db(TwoSlots(305, 1, 0, cltItem{}, 20, Item(6002, 1)));
        const auto sent = person->TakeSent();
        ASSERT_EQ(sent.size(), 4u) << "the slots, the set-item state, the active magic";
        sSetItemStateBody state;
        std::memcpy(&state, sent[2].data() + kPacketHeaderSize, sizeof state);
        const SI16 want[4] = {1, SI16(added ? 4 : 0), SI16(added ? 2 : 0), 0};
        EXPECT_EQ((std::vector<SI16>{state.siKind1, state.siStep1, state.siKind2, state.siStep2}),
                  std::vector<SI16>(want, want + 4)) << added;
        // The state is also kept on the character and has to match what the client was told.
        EXPECT_EQ(std::vector<SI16>(Hero().siSetItem, Hero().siSetItem + 4), std::vector<SI16>(want, want + 4)) << added;
    }
    // The set table is a local of this test while the item manager outlives the body, so the
    // pointer must be taken back before the table is destroyed.
    items->pclSetItemInfo = nullptr;
}

// Each record is well formed except for one thing: a person id that is not online, a slot of 80 or
// -1, or a refused result. Since none may write, they can all run against the same empty
// inventory.
TEST_F(InventoryDB, AnswersForAPersonWhoLeftOrASlotOutsideChangeNothing) {
    const cltItem item = Item(6000, 2);
    const Record cases[] = {
        Input(20, 1, 2, item, kPersonId + 1),
        Input(80, 1, 2, item),
        Input(-1, 1, 2, item),
        Record(303, 104, kCharId).Put<SI32>(8, 1).Put<SI32>(12, kPersonId + 1).Put<SI16>(16, 20).Put(20, item),
        Record(303, 104, kCharId).Put<SI32>(8, 1).Put<SI32>(12, kPersonId).Put<SI16>(16, 80).Put(20, item),
        Record(336, 104, kCharId).Put<SI32>(8, 0).Put<SI32>(12, kPersonId).Put<SI16>(16, 20).Put(20, item),
        TwoSlots(305, 1, 20, item, 80, item),
        TwoSlots(335, 1, 20, item, 21, item).Put<SI32>(12, kPersonId + 1),
        Record(358, 132).Put<SI32>(8, 1).Put<SI32>(12, kCharId).Put<SI32>(16, kPersonId + 1).Put(44, item)
            .Put<SI16>(128, 20).Put<UI8>(130, 1),
        Record(360, 112, kCharId).Put<SI32>(8, 1).Put<SI32>(12, kPersonId + 1).Put<SI16>(16, 20).Put(20, item),
        Record(362, 188).Put<SI32>(8, 1).Put<SI32>(12, kPersonId).Put<SI16>(16, 80).Put(104, item),
        Record(323, 216).Put<SI32>(8, 1).Put<SI32>(12, kCharId).Put<SI32>(16, kPersonId + 1).Put<SI16>(20, 20).Put(24, item)
            .Put<SI16>(108, 21).Put(112, item),
    };
    // The trace names the answer's type, so a failure in the shared loop can be matched to its
    // record.
    for (const Record& r : cases) {
        SCOPED_TRACE(GetPacketType(r.bytes.data()));
        Db(r);
        for (SI32 slot = 0; slot < MAX_ITEM_PER_PERSON; ++slot) EXPECT_EQ(Slot(slot).siUnique, 0) << slot;
        EXPECT_TRUE(person->TakeSent().empty());
    }
}

// Slots 15 and 40 are both plain inventory, so the two slot changes are all that is sent. Slot 0
// is the weapon's, and touching it adds the set-item state, the re-evaluation and the magic check.
TEST_F(InventoryDB, AMoveBetweenInventorySlotsSendsNoSetStateAndAWeaponMoveReevaluates) {
    Db(TwoSlots(305, 1, 15, Item(6000, 1), 40, Item(6001, 2)));
    EXPECT_EQ(Slot(15).siUnique, 6000);
    EXPECT_EQ(Slot(40).siUnique, 6001);
    auto sent = person->TakeSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Change(sent[0]).siPos, 15);
    EXPECT_EQ(Change(sent[1]).siPos, 40);
    EXPECT_EQ(Calls("ReevaluateWeapon"), 0u);
    // the weapon out of slot 0: the set-item state (8 bytes) and the weapon's re-evaluation
    Db(TwoSlots(305, 1, 0, cltItem{}, 20, Item(6002, 1)));
    sent = person->TakeSent();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(GetPacketType(sent[2].data()), GAMEMSG_RESPONSE_SETITEMSTATE);
    EXPECT_EQ(sent[2].size(), kPacketHeaderSize + 8);
    EXPECT_EQ(Calls("ReevaluateWeapon"), 1u);
    EXPECT_EQ(GetPacketType(sent[3].data()), GAMEMSG_RESPONSE_CURRENT_MAGIC) << "the weapon's fit with the magic";
}

// The kind at 130 picks the pending flag, which is cleared even when the result is 0, so that a
// refused service does not stay pending.
TEST_F(InventoryDB, ADatedServiceAnswerClearsItsPendingFlagWhateverTheResult) {
    const cltItem item = Item(3860, 1);
    auto answer = [&](SI32 result, UI8 kind) {
        return Record(358, 132).Put<SI32>(8, result).Put<SI32>(12, kCharId).Put<SI32>(16, kPersonId).Put<UI8>(20, 1)
            .Put<SI32>(24, 111).Put<SI32>(28, 222).Put<SI32>(32, 333).Put<SI32>(36, 444).Put<SI32>(40, 555)
            .Put(44, item).Put<SI16>(128, 20).Put<UI8>(130, kind);
    };
    Hero().bServicePending[1] = 1;
    Db(answer(0, 1));
    EXPECT_EQ(Hero().bServicePending[1], 0);
    EXPECT_EQ(Slot(20).siUnique, 0);
    EXPECT_TRUE(person->TakeSent().empty());
    // kind 3 is no service: the slot changes, nothing is told
    Db(answer(1, 3));
    EXPECT_EQ(Slot(20).siUnique, 3860);
    EXPECT_TRUE(person->TakeSent().empty());
    // Empties the slot that the kind 3 answer has just filled, so the next step starts from a
    // clean one.
    Slot(20).Init();
    Hero().bServicePending[4] = 1;
    Db(answer(1, 4));
    EXPECT_EQ(Hero().bServicePending[4], 0);
    EXPECT_EQ(Hero().GetPersonInfo()->clBI.clPremium[2].uiUse, 1);
    // Of the five dates at 24 to 40, kind 4 uses the third, 333, and keeps it at premium index 2.
    EXPECT_EQ(Hero().GetPersonInfo()->clBI.clPremium[2].clEndDate.GetWord(), 333u);
    const auto sent = person->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 121u);
    EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_RESPONSE_SERVICE_ITEM);
    sUseDateItemBody body;
    std::memcpy(static_cast<void*>(&body), sent[0].data() + kPacketHeaderSize, sizeof body);
    EXPECT_EQ(body.siItemPos, 20);
    // The client gets all five dates, the last one being 555.
    EXPECT_EQ(body.siDate[4], 555);
    EXPECT_EQ(body.uiKind, 4);
}

// Three outcomes of the enchant answers: a second slot outside the inventory, a refusal and a
// success. The lock on a named slot is released in each of them, since a lock left standing would
// outlast the enchant.
TEST_F(InventoryDB, AnEnchantNoticeWithSlotBOutsideReplacesNeitherButTellsSlotA) {
    Hero().SetSlotValue(20, 99);
    Db(TwoSlots(368, 1, 20, Item(6000, 1), 80, Item(6001, 1)));
    EXPECT_EQ(Hero().GetSlotValue(20), 0);
    EXPECT_EQ(Slot(20).siUnique, 0);
    auto sent = person->TakeSent();
    // Slot 20 stays empty on the server, yet the client is sent its change and then the notice
    // with kind 100 for item 6000.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Change(sent[0]).clItem.siUnique, 6000);
    ASSERT_EQ(sent[1].size(), kPacketHeaderSize + 88);
    sEnchantNoticeBody notice;
    std::memcpy(static_cast<void*>(&notice), sent[1].data() + kPacketHeaderSize, sizeof notice);
    EXPECT_EQ(notice.siKind, 100);
    EXPECT_EQ(notice.clItem.siUnique, 6000);
    // a refused 370 still clears both locks
    Hero().SetSlotValue(21, 5), Hero().SetSlotValue(22, 5);
    Db(TwoSlots(370, 0, 21, Item(6000, 1), 22, Item(6001, 1)));
    EXPECT_EQ(Hero().GetSlotValue(21), 0);
    EXPECT_EQ(Hero().GetSlotValue(22), 0);
    EXPECT_TRUE(person->TakeSent().empty());
    Db(TwoSlots(370, 1, 21, Item(6000, 1), 22, Item(6001, 1)));
    EXPECT_EQ(Slot(22).siUnique, 6001);
    sent = person->TakeSent();
    // Two slot changes come before the notice, which is why it is read from the third packet; kind
    // 110 belongs to answer 370.
    ASSERT_EQ(sent.size(), 3u);
    std::memcpy(static_cast<void*>(&notice), sent[2].data() + kPacketHeaderSize, sizeof notice);
    EXPECT_EQ(notice.siKind, 110);
}

// The count at 106 is what falls to the ground, and the item at 20 is what stays in the slot. The
// order of the two rounds matters: 0 must leave the ground empty before 2 lays the first item.
TEST_F(InventoryDB, ADropWithNothingDroppedLaysNothingButTheSlotChanges) {
    for (const SI16 count : {SI16(0), SI16(2)}) {
        Db(Record(329, 196, kCharId).Put<SI32>(8, 1).Put<SI32>(12, kPersonId).Put<SI16>(16, 20).Put(20, Item(6000, 3))
               .Put<SI16>(104, 6000).Put<SI16>(106, count).Put<SI16>(188, 0).Put<SI16>(190, 5).Put<SI16>(192, 6));
        EXPECT_EQ(server->ItemDrops().GetCount(), count ? 1 : 0);
        // The first item laid has index 1. The round with count 0 skips this block, and the ground
        // count above already fails if the item is missing.
        if (const sGroundItem* lying = server->ItemDrops().Get(1); count && lying) {
            EXPECT_EQ(lying->clItem.siItemNum, count);
            EXPECT_EQ(lying->siX, 5);
            EXPECT_EQ(lying->siY, 6);
            EXPECT_EQ(lying->siValue, kPersonId);
        }
        EXPECT_EQ(Slot(20).siItemNum, 3);
        EXPECT_EQ(SentTypes(), std::vector<UI16>{kMsgPersonItemChange});
    }
}

TEST_F(InventoryDB, TheSmallerAnswers) {
    // 303 and 336 set a slot, 335 each slot in range, 360 the item and its two values, 362 the slot
    Db(Record(303, 104, kCharId).Put<SI32>(8, 1).Put<SI32>(12, kPersonId).Put<SI16>(16, 20).Put(20, Item(6000, 1)));
    // Answer 336 succeeds with result 2, where its neighbours use 1.
    Db(Record(336, 104, kCharId).Put<SI32>(8, 2).Put<SI32>(12, kPersonId).Put<SI16>(16, 21).Put(20, Item(6001, 1)));
    // Slot 99 is left out while slot 22 is still set, unlike a 305, which needs both slots in
    // range.
    Db(TwoSlots(335, 1, 22, Item(6002, 1), 99, Item(6003, 1)));
    EXPECT_EQ(Slot(20).siUnique, 6000);
    EXPECT_EQ(Slot(21).siUnique, 6001);
    EXPECT_EQ(Slot(22).siUnique, 6002);
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{kMsgPersonItemChange, kMsgPersonItemChange, kMsgPersonItemChange}));
    cltItem valued{};
    valued.siUnique = 6004;
    valued.siItemNum = 1;
    Db(Record(360, 112, kCharId).Put<SI32>(8, 1).Put<SI32>(12, kPersonId).Put<SI16>(16, 23).Put(20, valued)
           .Put<SI32>(104, 7).Put<SI32>(108, 8));
    EXPECT_EQ(Slot(23).siUnique, 6004);
    EXPECT_EQ(Hero().GetUpdateSwitch(1).uiOn, 1);
    const auto sent = person->TakeSent();
    // The slot change comes first and the purchase answer second, with the two values 7 and 8 from
    // the end of the record.
    ASSERT_EQ(sent.size(), 2u);
    // the recommendation merchant's purchase answer, as the client reads it
    EXPECT_EQ(GetPacketType(sent[1].data()), GAMEMSG_RESPONSE_RPBUY);
    EXPECT_EQ(dbtest::BodyOf(sent[1]), sharedlayouts::RPBought(7, 8, 6004, 1));
    Db(Record(362, 188).Put<SI32>(8, 1).Put<SI32>(12, kPersonId).Put<SI16>(16, 24).Put(104, Item(6005, 1)));
    EXPECT_EQ(Slot(24).siUnique, 6005);
    // an exchange with the rare flag: both slots, 320, and the quest event, which fulfils the
    // condition at once and saves it
    testsupport::GoingQuests quests;
    // Quest place 4 waits for event 35 and needs 3, so its count reads 3 once the exchange has
    // been handled.
    quests.Take(kCharId, *Hero().GetPersonInfo(), 4, 35, 0, 3);
    cltItem rare = Item(6007, 1);
    rare.SetRareGrade(2);
    Db(Record(323, 216).Put<SI32>(8, 1).Put<SI32>(12, kCharId).Put<SI32>(16, kPersonId).Put<SI16>(20, 25)
           .Put(24, Item(6006, 1)).Put<SI16>(108, 26).Put(112, rare).Put<UI8>(208, 1));
    EXPECT_EQ(Slot(26).siUnique, 6007);
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{kMsgPersonItemChange, GAMEMSG_RESPONSE_EXCHANGEITEM}));
    EXPECT_EQ(testsupport::GoingQuests::Count(*Hero().GetPersonInfo(), 4), 3);
    EXPECT_EQ(DBSent(DBMSG_REQUEST_SETQUESTINFO).size(), 1u);
    EXPECT_EQ(reinterpret_cast<const UI8*>(Hero().GetPersonInfo())[182], 1);
    // a whole conversion: both slots, and quest event 61 the same way
    quests.Take(kCharId, *Hero().GetPersonInfo(), 5, 61, 0, 2);
    Db(Record(335, 192, kCharId).Put<SI32>(8, 1).Put<SI32>(12, kPersonId).Put<SI16>(16, 27).Put(20, Item(6008, 1))
           .Put<SI16>(104, 28).Put(108, Item(6009, 1)));
    EXPECT_EQ(Slot(28).siUnique, 6009);
    EXPECT_EQ(testsupport::GoingQuests::Count(*Hero().GetPersonInfo(), 5), 2);
    // The save requests add up over the test: one from the exchange and one from the conversion.
    EXPECT_EQ(DBSent(DBMSG_REQUEST_SETQUESTINFO).size(), 2u);
}

// Each type is sent one byte below its size and must leave exactly one log line and no packet. For
// 301 the line ends in "Size:191 below 192".
TEST_F(InventoryDB, EachAnswerOneByteShortIsDroppedWithItsLine) {
    const struct {
        UI16 type, size;
    } cases[] = {{301, 192}, {303, 104}, {305, 192}, {319, 16}, {323, 216}, {329, 196}, {335, 192},
                 {336, 104}, {358, 132}, {360, 112}, {362, 188}, {366, 12},  {368, 192}, {370, 192}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Record r(c.type, c.size - 1, kCharId);
        // The result takes bytes 8 to 11. The 366 record is only 11 bytes long here, so writing it
        // there would run past the end.
        if (r.bytes.size() >= 12) r.Put<SI32>(8, 1);
        // The log keeps the lines of earlier rounds, so the new line is found by comparing with
        // the count taken just before.
        const size_t lines = LogLines().size();
        Db(r);
        const auto after = LogLines();
        ASSERT_EQ(after.size(), lines + 1);
        EXPECT_EQ(after.back(), "DBMsgOperation: Msg:" + std::to_string(c.type) + " Size:" + std::to_string(c.size - 1) +
                                    " below " + std::to_string(c.size));
        EXPECT_TRUE(person->TakeSent().empty());
    }
}
