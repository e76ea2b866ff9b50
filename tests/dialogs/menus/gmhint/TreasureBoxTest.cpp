// The treasure box: the inventory starts it for a box, the use goes into the main inventory's queue
// once after three seconds, a box moved away ends the opening without a request, a second box waits,
// the answer frees the window, and the question mark's thirteen steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/menus/present/CNTreasureBoxDlg.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/menus/MenusFixture.h"
#include "tests/dialogs/menus/gmhint/GMHintLayouts.h"

namespace {

// Item numbers. The first must turn up again in the queued operation, and the last serves as the
// prize in the answer.
constexpr SI32 kTreasure = 13310, kTreasure2 = 7975, kPrize = 5000;

// Opens a box through the inventory, as a player would, and then drives the window by hand: At
// sets the clock and calls Action in place of the timer. Ops reads the operations queued in the
// inventory and empties them, so a second call shows just what came later.
class TreasureBoxTest : public menustest::MenusFixture {
protected:
    void SetUp() override {
        MenusFixture::SetUp();
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        text(6632, "opening...");
        text(8397, "open [#itemname#] now");
        text(6633, "got %s x%d");
        text(6641, "done");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        gmhinttest::WriteLayout(gmhinttest::TreasureBoxLayout());
        for (SI32 unique : {kTreasure, kTreasure2, kPrize}) AddItem(unique, 20);
        client->CurrentClock = 10000;
    }
    CNTreasureBoxDlg* Box() { return dynamic_cast<CNTreasureBoxDlg*>(client->GetDialog(CNTreasureBoxDlg::kIndex)); }
    void At(UI32 ms) {
        // Times count from the 10000 set in SetUp, not from the previous call. The clock is set
        // before Action, which reads it.
        client->CurrentClock = 10000 + ms;
        Box()->Action();
    }
};

TEST_F(TreasureBoxTest, UsingABoxOpensItAndQueuesItsUseOnceAfterThreeSeconds) {
    Put(20, Item(kTreasure));
    Inv()->UseItem(20);
    CNTreasureBoxDlg* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsOpening());
    EXPECT_STREQ(box->GetStatus()->GetText(), "opening...");
    // The placeholder #itemname# is replaced and the brackets around it stay.
    EXPECT_STREQ(box->m_szTitle, "open [Item] now");
    EXPECT_EQ(box->m_uiActionInterval, 100u);
    // At exactly 3000 ms nothing is queued; the use goes out once the time is above that.
    At(3000);
    EXPECT_TRUE(Ops().empty());
    At(3001);
    // The entry names slot 20 and item 13310.
    EXPECT_EQ(Ops(), (std::vector<std::string>{"20001 20 0 0 13310"}));
    EXPECT_TRUE(box->IsQueued());
    At(3100);
    EXPECT_TRUE(Ops().empty());
    // The use goes through the queue; the window itself sends nothing.
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(TreasureBoxTest, ASecondBoxWhileSpinningDoesNothing) {
    Put(20, Item(kTreasure));
    Put(21, Item(kTreasure2));
    Inv()->UseItem(20);
    Inv()->UseItem(21);
    At(3001);
    EXPECT_EQ(Ops(), (std::vector<std::string>{"20001 20 0 0 13310"}));
}

TEST_F(TreasureBoxTest, TheBoxMovedAwayEndsTheOpeningWithoutARequest) {
    Put(20, Item(kTreasure));
    Inv()->UseItem(20);
    // An empty item clears slot 20. The same box then lies in slot 22, but the opening keeps to
    // its slot and does not look for it elsewhere.
    Put(20, cltItem());
    Put(22, Item(kTreasure));
    At(3001);
    EXPECT_TRUE(Ops().empty());
    EXPECT_TRUE(Box()->IsFree());
}

TEST_F(TreasureBoxTest, TheAnswerShowsThePrizeAndFreesTheWindow) {
    Put(20, Item(kTreasure));
    Inv()->UseItem(20);
    At(3001);
    Box()->ShowResult(kPrize, 3);  // the answer of a box that is not the big one
    EXPECT_STREQ(Box()->GetStatus()->GetText(), "got Item x3");
    EXPECT_STREQ(Box()->m_szTitle, "done");
    EXPECT_TRUE(Box()->IsFree());
    // A plain message replaces the status text, also after the window is free.
    Box()->ShowMessage("refused");
    EXPECT_STREQ(Box()->GetStatus()->GetText(), "refused");
}

TEST_F(TreasureBoxTest, TheQuestionMarkRunsItsThirteenSteps) {
    Put(20, Item(kTreasure));
    Inv()->UseItem(20);
    std::vector<SI32> frames;
    for (int i = 0; i < 14; ++i) {
        // The frame is read before the step, so the list starts with the frame shown at opening.
        // Fourteen readings cover thirteen steps, and all of them fall before the three seconds
        // are up.
        frames.push_back(Box()->GetQuestionFrame());
        At(100 * (i + 1));
    }
    EXPECT_EQ(frames, (std::vector<SI32>{0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 8, 0, 8, 0}));
}

}  // namespace
