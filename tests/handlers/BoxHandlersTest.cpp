#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/NotBuilt.h"
#include "client/dialogtable/DialogIndex.h"
#include "handlers/BoxHandlers.h"
#include "common/protocol/Msg8100BoxBodies.h"
#include "dialogs/mall/MallFamily.h"
#include "dialogs/mall/gacha/CNNewSelectBoxDlg.h"
#include "dialogs/mall/gacha/Roulettes.h"
#include "tests/dialogs/mall/MallLayouts.h"
#include "tests/handlers/SocialHandlerFixture.h"

namespace {

using testsupport::MsgBuilder;

class BoxHandlersTest : public testsupport::SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        ClearNotBuiltReached();
    }
    static bool Reached(const char* name) { return NotBuiltReached().count(name) > 0; }
    void OpenDialog(SI16 index) {
        RegisterPanel(index);
        client->CreateInterface(index, false);
    }
    // A dialog of the mall family from its layout.
    template <class T>
    T* OpenMall() {
        RegisterMallDialogClasses(DialogClasses());
        malltest::WriteMallLayout(T::Layout());
        client->CreateInterface(T::kIndex, false);
        return client->GetDialogAs<T>(T::kIndex);
    }
    static MsgBuilder Roulette(SI16 unique, UI8 kind, UI16 count) {
        sMsgCharRoulette m{};
        m.siCharUnique = unique;
        m.uiKind = kind;
        m.uiValue = 9;
        for (SI32 i = 0; i < MAX_CHARROULETTE_ENTRY; ++i) m.siEntry[i] = static_cast<SI16>(i + 1);
        m.uiCount = count;
        return std::move(MsgBuilder(GAMEMSG_RESPONSE_CHARROULETTE).Raw(&m, sizeof m));
    }
    static MsgBuilder Elixir(SI32 unique, SI32 minutes, UI8 multiple) {
        return std::move(MsgBuilder(GAMEMSG_RESPONSE_ELIXIR_SET).I32(unique).I32(minutes).U8(multiple).Zeros(1).Zeros(14));
    }
};

TEST(GameMinutes, MakeTheCalendarsYearsMonthsDaysAndClock) {
    struct Case {
        SI32 minutes;
        UI32 year, month, day, hour, minute;
    } cases[] = {{600000, 1, 2, 27, 16, 0}, {0, 0, 1, 1, 0, 0}, {518399, 0, 12, 30, 23, 59}, {1441, 0, 1, 2, 0, 1}};
    for (const Case& c : cases) {
        const cltDate d = DateFromMinutes(c.minutes);
        EXPECT_EQ((std::vector<UI32>{d.uiYear, d.uiMonth, d.uiDay, d.uiHour, d.uiMinute}),
                  (std::vector<UI32>{c.year, c.month, c.day, c.hour, c.minute}))
            << c.minutes;
    }
}

TEST_F(BoxHandlersTest, ARouletteOfAnotherSetsOnlyItsFlagAndTheOwnDialogTakesThirtyEntries) {
    auto* other = AddOther(2, 55);
    auto* roulette = OpenMall<CNCharRouletteDlg>();
    ASSERT_NE(roulette, nullptr);
    Dispatch(Roulette(55, ROULETTE_START, 5));
    EXPECT_EQ(other->clState.uiRoulette, 1);
    EXPECT_EQ(me->clState.uiRoulette, 0);
    EXPECT_EQ(roulette->GetResult(), 0);
    Dispatch(Roulette(static_cast<SI16>(OwnUnique()), ROULETTE_START, 40));
    EXPECT_EQ(roulette->GetCandidateCount(), 30);
    EXPECT_EQ(roulette->GetCandidate(29), 30);
    EXPECT_EQ(roulette->GetResult(), 9);
    Dispatch(Roulette(55, ROULETTE_STOP, 0));
    EXPECT_EQ(other->clState.uiRoulette, 0);
    EXPECT_EQ(me->clState.uiRoulette, 1);
}

TEST_F(BoxHandlersTest, TheElixirFollowsItsMultipleAndTheStatusDialogShowsTheOwnEnd) {
    Dispatch(Elixir(0, 600000, 3));
    EXPECT_FALSE(Reached("CNElixirStatusDlg::SetElixir"));  // no status dialog
    OpenDialog(DLG_ELIXIRSTATUS);
    Dispatch(Elixir(0, 600000, 3));
    EXPECT_EQ(me->clState.uiElixir, 1);
    ASSERT_NE(me->pclElixir, nullptr);
    EXPECT_EQ(me->pclElixir->uiMultiple, 3);
    EXPECT_EQ(me->pclElixir->uiEndDate, DateFromMinutes(600000).GetWord());
    EXPECT_TRUE(Reached("CNElixirStatusDlg::SetElixir"));
    ClearNotBuiltReached();
    auto* other = AddOther(2, 55);
    Dispatch(Elixir(55, 1000, 2));
    EXPECT_EQ(other->clState.uiElixir, 1);
    EXPECT_FALSE(Reached("CNElixirStatusDlg::SetElixir"));  // another's elixir is not shown
    Dispatch(Elixir(OwnUnique(), 600000, 0));
    EXPECT_EQ(me->clState.uiElixir, 0);
    EXPECT_TRUE(Reached("CNElixirStatusDlg::SetElixir"));
    OpenDialog(DLG_ELIXIRUSE);
    Dispatch(Elixir(0, 10, 2));
    EXPECT_FALSE(client->HasDialog(DLG_ELIXIRUSE));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t5614/elixir x2"}));
}

TEST_F(BoxHandlersTest, BoxItemsGoIntoSlotsOneToSeventyNineOnly) {
    cltItem item;
    item.siUnique = 6300;
    item.siItemNum = 2;
    auto get = [&item](SI16 first, SI16 second) {
        return std::move(MsgBuilder(GAMEMSG_RESPONSE_AMBERBOX_GET).I16(first).Zeros(2).Raw(&item, sizeof item).I16(second).Zeros(2).Raw(&item, sizeof item));
    };
    OpenDialog(DLG_AMBERBOX);
    Dispatch(get(0, 80));
    Dispatch(get(-1, 79));
    EXPECT_EQ(Person().clCharItem.clItem[0].siUnique, 0);
    EXPECT_EQ(Person().clCharItem.clItem[79].siUnique, 6300);
    EXPECT_FALSE(client->HasDialog(DLG_AMBERBOX));
}

TEST_F(BoxHandlersTest, TheSelectBoxTakesABoxOfOneToTwelveAndTheWonItemOfTheLongerForm) {
    auto* box = OpenMall<CNNewSelectBoxDlg>();
    ASSERT_NE(box, nullptr);
    for (SI16 count : {SI16(0), SI16(13)})
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_NEWSELECTBOX_LIST).Zeros(2).I16(count).I16(77).Zeros(22));
    EXPECT_EQ(box->GetState(), CNNewSelectBoxDlg::STATE_IDLE);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_NEWSELECTBOX_LIST).Zeros(2).I16(12).I16(77).Zeros(22));
    EXPECT_EQ(box->GetState(), CNNewSelectBoxDlg::STATE_SPINNING);
    EXPECT_EQ(box->GetWheel(0), 77);
    cltItem item;
    item.siUnique = 6301;
    item.siItemNum = 1;
    cltItem won = item;
    won.siUnique = 6302;
    won.siItemNum = 4;
    MsgBuilder get(GAMEMSG_RESPONSE_NEWSELECTBOX_GET);
    get.Raw(&item, sizeof item).I32(7).Raw(&item, sizeof item).I32(0).Raw(&won, sizeof won).Zeros(5);  // 265 bytes
    Dispatch(get);
    EXPECT_EQ(Person().clCharItem.clItem[7].siUnique, 6301);
    EXPECT_EQ(box->GetState(), CNNewSelectBoxDlg::STATE_PRIZE);
    EXPECT_EQ(box->GetWheel(7), 6302) << "the prize four steps past the centre";
}

TEST_F(BoxHandlersTest, NoticesAndTheQuestion) {
    AddItem(6300, "Gem");
    AddItem(2781, "Gift");
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_ITEMNOTICE).U8(1).Zeros(3).I32(6300).I16(3));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_ITEMNOTICE).U8(0).Zeros(3).I32(6300).I16(3));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GIFTITEMNOTICE));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t5614/3 Gem", "t5614/t9116", "t9766/gift Gift"}));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_YESORNO).Text("Mayor", 20).I32(0));
    EXPECT_TRUE(Reached("CNYesOrNoDlg::Ask"));
}

TEST_F(BoxHandlersTest, TheNewMarketListNeedsResultZeroAndTheBuyWindow) {
    auto list = [](UI8 result) {
        return std::move(MsgBuilder(GAMEMSG_RESPONSE_NEWMARKET_ITEMLIST).U8(result).U8(0).I16(4).Zeros(12 + 50 * 112));
    };
    Dispatch(list(0));
    OpenDialog(DLG_NEWMARKETUSERBUYSUB);
    Dispatch(list(5));
    EXPECT_FALSE(Reached("CNNewMarketUserBuySubDlg::SetList"));
    Dispatch(list(0));
    EXPECT_TRUE(Reached("CNNewMarketUserBuySubDlg::SetList"));
}

}  // namespace
