// The horse requests: a release refused while riding or with the horse's bags in use, the choice
// that dismounts on an empty or unknown entry (and saves no horse for an unknown one), the metered
// horse that needs its riding time, and the option byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg6400TimeMeter.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/Msg0200CharStatus.h"
#include "common/protocol/Msg0300ItemNotices.h"
#include "common/protocol/Msg5500Horse.h"
#include "tests/server/requests/support/MarketHarness.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// The connection id; the person behind it is 501.
constexpr SI32 kId = 5;

// The person starts out riding horse 1, of type 3, with the metered horse at index 2. Tests change
// this state in place, send one request and then compare the record, the database packets and the
// answers to the client.
class HorseRequest : public requesttest::MarketTest {
protected:
    void SetUp() override {
        MarketTest::SetUp();
        p = &Person(kId, 501);
        // Being in a cell is what lets a second person in it receive this one's changed looks.
        p->character.EnterCell();
        Horses().clHorse[1].siHorseType = 3;
        // Type 17 is the horse that uses up riding time, kept in time slot 2.
        Horses().clHorse[2].siHorseType = 17;
        Horses().siCurrentHorseIndex = 1;
        Horses().uiRiding = 1;  // riding
    }
    // A reference into the live record, so a write through it takes effect for the next request.
    cltPersonHorseInfo& Horses() { return Info(*p).clHorseInfo; }
    // Returns only the database packets. Answers to the client stay queued, and a test reads them
    // through Received.
    std::vector<Bytes> Select(SI16 index) {
        Send(kId, GAMEMSG_REQUEST_CHANGEHORSE, BodyBuilder(2).Put<SI16>(0, index).bytes);
        return TakeDB();
    }
    servertest::OnlinePerson* p = nullptr;
};

TEST_F(HorseRequest, AReleaseIsRefusedWhileRidingOrWithItemsInTheHorsesBags) {
    Send(kId, GAMEMSG_REQUEST_HORSEFREE, {});
    EXPECT_TRUE(TakeDB().empty());
    // Off the horse, but with an item in its bags, so the second refusal can only come from the
    // item.
    Horses().uiRiding = 0;
    Info(*p).clCharItem.clItem[40].InitUnique(5000);
    Info(*p).clCharItem.clItem[40].siItemNum = 1;
    Send(kId, GAMEMSG_REQUEST_HORSEFREE, {});
    EXPECT_TRUE(TakeDB().empty());
    EXPECT_EQ(Horses().clHorse[1].siHorseType, 3);
    Info(*p).clCharItem.clItem[40].Init();
    Send(kId, GAMEMSG_REQUEST_HORSEFREE, {});
    const auto db = TakeDB();
    ASSERT_EQ(db.size(), 1u);
    // These offsets count from the start of the packet, header included. Reason 3 marks a release,
    // while choosing a horse saves with reason 2.
    EXPECT_EQ(At<SI16>(db[0], offsetof(sDBRequest_SetHorse, siReason)), 3);
    EXPECT_EQ(At<SI16>(db[0], offsetof(sDBRequest_SetHorse, siHorseIndex)), 1);
    // The entry is saved already emptied: the horse type at its start is 0.
    EXPECT_EQ(At<SI16>(db[0], offsetof(sDBRequest_SetHorse, clHorse)), 0);
    EXPECT_EQ(Horses().clHorse[1].siHorseType, 0);
    EXPECT_EQ(server->siHorseFreeCount, 1);
    const auto told = Received(*p, GAMEMSG_RESPONSE_HORSE_REMOVE);
    ASSERT_EQ(told.size(), 1u);
    // The 5-byte header and a body of two bytes.
    EXPECT_EQ(told[0].size(), 7u);
}

TEST_F(HorseRequest, AnUnknownIndexDismountsKeepsTheIndexAndSavesNoHorse) {
    // Index 7 is past the list. The ride ends, but the current index stays 1 and nothing is saved.
    const auto db = Select(7);
    EXPECT_TRUE(db.empty());
    EXPECT_EQ(Horses().uiRiding, 0);
    EXPECT_EQ(Horses().siCurrentHorseIndex, 1);
    const auto answer = Received(*p, GAMEMSG_RESPONSE_HORSE_CHANGE);
    ASSERT_EQ(answer.size(), 1u);
    ASSERT_EQ(answer[0].size(), 111u);
    // The answer repeats the index asked for, 7, while the record behind it is that of horse 1,
    // which stays current.
    EXPECT_EQ(At<SI16>(answer[0], 5), 7);
    EXPECT_EQ(At<SI16>(answer[0], 9), 3);  // the current horse's record
    EXPECT_EQ(At<SI16>(answer[0], 5 + 104), kId);
}

// Index 4 is inside the list but holds no horse. Unlike an unknown index it becomes the current
// one and is saved, though the ride ends as well.
TEST_F(HorseRequest, AnEmptyEntryBecomesCurrentAndDismounts) {
    const auto db = Select(4);
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(At<SI16>(db[0], offsetof(sDBRequest_SetHorse, siHorseIndex)), 4);
    EXPECT_EQ(At<SI16>(db[0], offsetof(sDBRequest_SetHorse, siReason)), 2);
    EXPECT_EQ(Horses().siCurrentHorseIndex, 4);
    EXPECT_EQ(Horses().uiRiding, 0);
}

TEST_F(HorseRequest, ChoosingTheRiddenHorseShowsTheOthersInTheCellItsLooksWithTheHorse) {
    servertest::OnlinePerson& other = Person(6, 502);
    other.character.EnterCell();
    // Drops what the second person was sent on entering, so only the looks caused by the choice
    // are counted.
    other.TakeSent();
    // The start date and the years of horse 1 have to turn up in the looks message, the date as
    // its plain word 12345.
    Horses().clHorse[1].clPremiumStartDate.MakeFromWord(12345);
    Horses().clHorse[1].siPremiumYears = 2;
    Select(1);
    std::vector<Bytes> looks;
    for (Bytes& m : other.TakeSent())
        if (GetPacketType(m.data()) == GAMEMSG_RESPONSE_CHAR_EQUIPLOOK) looks.push_back(m);
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_EQ(At<SI32>(looks[0], 5), p->character.GetCharUnique());
    // This structure describes the body alone, so the 5 bytes of the header are added to each
    // offset.
    EXPECT_EQ(At<SI16>(looks[0], 5 + offsetof(sMsgCharEquipLook, siHorseKind)), 3);
    EXPECT_EQ(At<SI32>(looks[0], 5 + offsetof(sMsgCharEquipLook, siHorseRecord)), 12345);
    EXPECT_EQ(At<SI32>(looks[0], 5 + offsetof(sMsgCharEquipLook, siHorseValue)), 2);
}

TEST_F(HorseRequest, TheMeteredHorseNeedsItsRidingTime) {
    auto db = Select(2);
    // Without riding time the choice is saved first, and a second packet with ride flag 0 then
    // takes the person off the horse.
    ASSERT_EQ(db.size(), 2u);
    EXPECT_EQ(GetPacketType(db[1].data()), DBMSG_REQUEST_RIDEHORSE);
    EXPECT_EQ(At<SI16>(db[1], 12), 2);
    EXPECT_EQ(db[1][14], 0);
    EXPECT_EQ(Horses().uiRiding, 0);
    // Riding is set again by hand because the first choice ended it. With 600 left, the same
    // choice sends only the save and the ride goes on.
    Horses().uiRiding = 1;
    Info(*p).clBI.clTimeUse.GetSlot(2)->siRemain = 600;
    db = Select(2);
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(Horses().uiRiding, 1);
}

TEST_F(HorseRequest, OnlyTheAutoFoodOptionIsSet) {
    // 11 is not the auto food option, so it is neither saved nor answered.
    Send(kId, GAMEMSG_REQUEST_SETOPTION, BodyBuilder(20).Put<SI32>(0, 11).Put<UI8>(4, 1).bytes);
    EXPECT_TRUE(TakeDB().empty());
    EXPECT_TRUE(Received(*p, GAMEMSG_RESPONSE_CHAR_EFFECT).empty());
    Send(kId, GAMEMSG_REQUEST_SETOPTION, BodyBuilder(20).Put<SI32>(0, OPTION_AUTOFOOD).Put<UI8>(4, 1).bytes);
    const auto db = TakeDB();
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_SETHORSEOPTION);
    EXPECT_EQ(db[0][12], 1);
    EXPECT_EQ(Horses().uiAutoFeed, 1);
    const auto answer = Received(*p, GAMEMSG_RESPONSE_CHAR_EFFECT);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].size(), 29u);
    EXPECT_EQ(At<SI32>(answer[0], 9), OPTION_AUTOFOOD);
}

// The asked entry must hold a horse, but riding time is checked for the current one. Row one asks
// for the metered horse 2 while horse 1 is current and needs no time; the last two rows ask for
// horse 1 while horse 2 is current and do.
TEST_F(HorseRequest, ARideNeedsAHorseAtTheIndexNoDisguiseAndTheMeteredHorsesTime) {
    struct Case {
        const char* what;
        SI16 current;
        SI32 asked;
        bool disguised;
        SI32 meter;
        bool sent;
    } cases[] = {
        {"another horse", 1, 2, false, 0, true},
        {"an empty entry", 1, 0, false, 0, false},
        {"an index below the list", 1, -1, false, 0, false},
        {"an index past the list", 1, 5, false, 0, false},
        {"no current horse", 7, 2, false, 0, false},
        {"in a disguise", 1, 2, true, 0, false},
        {"the metered horse without time", 2, 1, false, 0, false},
        {"the metered horse with time", 2, 1, false, 600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Horses().siCurrentHorseIndex = c.current;
        p->character.uiDisguise = c.disguised ? 1 : 0;
        cltTimeUseSlot& meter = *Info(*p).clBI.clTimeUse.GetSlot(2);
        // Resets the whole slot for each row, so a meter started by an earlier row cannot count in
        // a later one.
        meter = cltTimeUseSlot{2, {}, c.meter, 0, 0};
        Send(kId, GAMEMSG_REQUEST_RIDEHORSE, BodyBuilder(4).Put<SI32>(0, c.asked).bytes);
        const auto db = TakeDB();
        ASSERT_EQ(db.size(), c.sent ? 1u : 0u);
        if (!c.sent) continue;
        EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_RIDEHORSE);
        // The packet carries the asked index and ride flag 1, not the current index.
        EXPECT_EQ(At<SI16>(db[0], 12), c.asked);
        EXPECT_EQ(db[0][14], 1);
        // Read through the reference into the live slot. The first row is sent too, but with no
        // time on the meter it must leave the start tick at 0.
        EXPECT_EQ(meter.uiStartTick != 0, c.meter > 0);  // the metered ride starts its meter
    }
}

TEST_F(HorseRequest, GettingOffTheMeteredHorseSavesItsUsedTimeAndStopsTheMeter) {
    Horses().siCurrentHorseIndex = 2;
    cltTimeUseSlot& meter = *Info(*p).clBI.clTimeUse.GetSlot(2);
    // 500 left, 30 used and a running start tick. The 30 must reach the database when the ride
    // ends.
    meter = cltTimeUseSlot{2, {}, 500, 30, 1234};
    p->character.uiDisguise = 1;
    Send(kId, GAMEMSG_REQUEST_UNRIDEHORSE, BodyBuilder(2).Put<SI16>(0, 3).bytes);
    // A disguise blocks getting off as well as getting on, and the person goes on riding.
    EXPECT_TRUE(TakeDB().empty());
    EXPECT_EQ(Horses().uiRiding, 1);
    p->character.uiDisguise = 0;
    Send(kId, GAMEMSG_REQUEST_UNRIDEHORSE, BodyBuilder(2).Put<SI16>(0, 3).bytes);
    const auto db = TakeDB();
    // The used time is saved first, then the end of the ride. Both must be sent, or the 30 would
    // be missing from the stored time.
    ASSERT_EQ(db.size(), 2u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_TIMEMETERUSE);
    EXPECT_EQ(At<SI16>(db[0], 12), 2);
    EXPECT_EQ(At<SI32>(db[0], 16), 30);
    EXPECT_EQ(db[0][20], 1);
    EXPECT_EQ(GetPacketType(db[1].data()), DBMSG_REQUEST_RIDEHORSE);
    EXPECT_EQ(At<SI16>(db[1], 12), 3);  // the body's index, passed on
    EXPECT_EQ(db[1][14], 0);
    EXPECT_EQ(Horses().uiRiding, 0);
    EXPECT_FALSE(Info(*p).clBI.clTimeUse.IsRunning(2));
    // not riding: nothing to get off
    Send(kId, GAMEMSG_REQUEST_UNRIDEHORSE, BodyBuilder(2).Put<SI16>(0, 3).bytes);
    EXPECT_TRUE(TakeDB().empty());
}

TEST_F(HorseRequest, ARenameSendsTheNameCutToItsField) {
    const auto rename = [&](const char* name) {
        Bytes body = BodyBuilder(sizeof(sMsgHorseName)).Put<SI16>(0, 4).bytes;
        // Copies at most 12 characters and no closing 0, so a name of 12 letters fills the field
        // to its end.
        std::memcpy(body.data() + 2, name, std::min<size_t>(std::strlen(name), 12));
        Send(kId, GAMEMSG_REQUEST_CHANGEHORSENAME, body);
        return TakeDB();
    };
    EXPECT_TRUE(rename("").empty());
    auto db = rename("Swift");
    ASSERT_EQ(db.size(), 1u);
    Bytes want(32, 0);
    const auto put = [&want](size_t at, auto v) { std::memcpy(want.data() + at, &v, sizeof v); };
    // Each value is written in the width of its type: size 32, packet type 60, connection, person
    // 501 and horse index 4. The name follows at 18.
    put(0, UI16{32}), put(3, UI16{60}), put(8, SI32{kId}), put(12, SI32{501}), put(16, SI16{4});
    std::memcpy(want.data() + 18, "Swift", 5);
    EXPECT_EQ(db[0], want);
    db = rename("TwelveLetter");  // a field without its 0
    ASSERT_EQ(db.size(), 1u);
    // The last byte of the field is kept for the closing 0, so 12 letters are cut to 11.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(db[0].data() + 18)), "TwelveLette");
}

}  // namespace
