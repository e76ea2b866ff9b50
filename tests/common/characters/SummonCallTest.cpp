// The summon call's stamina rule, the carrying limit of an item put straight into the inventory, and
// the number board's reset.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "NLib/cltCommonLogic.h"
#include "common/items/cltItemInfo.h"
#include "platform/SystemTime.h"
#include "tests/common/characters/CharTestSupport.h"

using namespace chartest;

namespace {

constexpr SI32 kPersonId = 100;

class SummonCallTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        RecordGifts({});
        kinds->GetKindInfo(KIND_DOG)->siSummonRank = 1;
        AddOwnSlot(1);
        Place(1, 1, KIND_HERO, 10, 10, nullptr, 0, kPersonId);
        hero = Server(1);
        hero->SetLife(100);
        // The clock is frozen at noon and minute holds that same moment in minutes, so a last call
        // 19 or 20 minutes back is exact and does not depend on the real time.
        platform::SYSTEMTIME now{};
        now.wYear = 2009, now.wMonth = 3, now.wDay = 1, now.wHour = 12;
        platform::SetFakeLocalTime(now);
        minute = cltCommonLogic::SystemTimeToMinutes(now);
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        // The faked time is set through the platform, not the fixture, so it is taken back here
        // before the next test runs.
        platform::ClearFakeLocalTime();
        CharTest::TearDown();
    }
    // Fills entry 0 of the hero's own summon list and returns a reference to it. The stamina is
    // kept in siLuk, and the minute of the last call in siValueF.
    sSummon& Summon(SI32 stamina, UI32 lastCall) {
        sSummon& s = hero->GetPersonInfo()->clSummonInfo.clSummon[0];
        s.siKind = KIND_DOG;
        s.siSummonID = 77;
        s.clIP.clBA.siLuk = stamina;
        s.clIP.siLife = 40;
        s.siValueF = static_cast<SI32>(lastCall);
        return s;
    }

    cltCharServer* hero = nullptr;
    UI32 minute = 0;
};

}  // namespace

// With stamina left a summon comes at once. With none it is refused 19 minutes after its last call
// and comes at 20. If its kind has fixed stamina, waiting does not help: it is refused even after
// 60 minutes.
TEST_F(SummonCallTest, ASummonWithoutStaminaRestsTwentyMinutesUnlessItsStaminaIsFixed) {
    struct Case {
        const char* name;
        SI32 stamina;
        UI32 minutesSinceCall;
        bool fixed;
        bool called;
    };
    const Case cases[] = {
        {"stamina left", 5, 0, false, true},
        {"19 minutes", 0, 19, false, false},
        {"20 minutes", 0, 20, false, true},
        {"fixed stamina, none left", 0, 60, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the summon that an earlier case has called.
        cm->DeleteNonPersonsOnMap(kMapIndex);
        // The flag stays on the kind once it is set, so the fixed case has to be the last in the
        // table.
        if (c.fixed) kinds->GetKindInfo(KIND_DOG)->uiAtb |= ATB_SUMMONSTAMINASTATIC;
        const sSummon& s = Summon(c.stamina, minute - c.minutesSinceCall);
        const sSummon before = s;
        const SI32 id = hero->CallSummon(s);
        EXPECT_EQ(id != 0, c.called);
        EXPECT_EQ(std::memcmp(&before, &s, sizeof s), 0);  // the record itself is left as it was
        if (!id) continue;
        cltCharServer* called = cm->GetCharServer(id);
        ASSERT_NE(called, nullptr);
        EXPECT_EQ(called->GetKind(), KIND_DOG);
        EXPECT_EQ(called->GetLife(), 40);
        EXPECT_EQ(called->GetIdentity().siOwnerPersonID, kPersonId);
        EXPECT_GT(called->GetPersonInfo()->clIP.clCommon.clBA.siLuk, 0);  // a stamina of 0 is refilled
    }
    // Stamina 5 would let this one come, so the refusal is due to its id 78, which differs from
    // the 77 in the list.
    sSummon stranger = Summon(5, minute);
    stranger.siSummonID = 78;  // not in the person's list
    EXPECT_EQ(hero->CallSummon(stranger), 0);
}

TEST_F(SummonCallTest, AnItemOneWeightUnitOverTheLimitIsNotCarried) {
    cltItemManager* items = testsupport::AddGiftItems(main.get(), {6000});
    // At a weight of 1 the number of items equals their weight, so limit + 1 pieces are exactly
    // one unit too heavy.
    items->GetItemInfo(6000)->siWeight = 1;
    hero->GetPersonInfo()->clIP.clCommon.siLevel = 5;
    const SI32 limit = hero->GetMaxWeight();
    ASSERT_GT(limit, 1);
    // The pile must be able to hold limit + 1 pieces, or the refusal could come from the pile's
    // size and not from the weight.
    ASSERT_LT(limit, MAX_ITEM_PILE_NUMBER);
    cltItem item;
    item.InitUnique(6000);
    item.SetItemNum(limit + 1);
    EXPECT_EQ(hero->AddItemIfCarryable(&item), 0);
    EXPECT_EQ(hero->AddItemIfCarryable(nullptr), 0);
    item.SetItemNum(limit);
    EXPECT_EQ(hero->AddItemIfCarryable(&item), 1);
    EXPECT_EQ(hero->GetPersonInfo()->clCharItem.clItem[PERSONITEM_INV0].siItemNum, limit);
}

// ResetBoard(true) starts a round: state 1, the current clock and a limit of 30 seconds. With
// false the state and the limit are 0. A mark and a row value are set in between to show that the
// reset clears them, and the cells count from 1, so cell 7 holds 8.
TEST_F(SummonCallTest, AClearedBoardNumbersItsCellsRowByRow) {
    main->CurrentClock = 1234;
    hero->ResetBoard(true);
    EXPECT_EQ(hero->clBoard.uiState, 1);
    EXPECT_EQ(hero->clBoard.dwStartClock, 1234u);
    EXPECT_EQ(hero->clBoard.dwLimitMs, 30000u);
    hero->clBoard.clCell[7].bMarked = 1;
    hero->clBoard.siRow[2] = 3;
    hero->ResetBoard(false);
    EXPECT_EQ(hero->clBoard.uiState, 0);
    EXPECT_EQ(hero->clBoard.dwLimitMs, 0u);
    EXPECT_EQ(hero->clBoard.siRow[2], 0);
    std::vector<SI32> numbers;
    for (const auto& cell : hero->clBoard.clCell) {
        numbers.push_back(cell.siNumber);
        EXPECT_EQ(cell.bMarked, 0);
    }
    std::vector<SI32> expected;
    for (SI32 n = 1; n <= 25; ++n) expected.push_back(n);
    EXPECT_EQ(numbers, expected);
}
