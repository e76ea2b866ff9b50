// The magic cool-time display on a fake clock: the current magic's sweep after a cast, the blessing
// entries' time left, blink and sweep, the placement by screen size and the frame step that makes
// the display again.
#include "client/cltClient.h"
#include "common/combat/cltMagicKindInfo.h"
#include "common/combat/cltMagicManager.h"
#include "dialogs/mall/events/CNMagicCoolTimeDlg.h"
#include "interface/CInterfaceMgr.h"
#include "tests/dialogs/mall/MallFixture.h"

namespace {

using CoolDlg = CNMagicCoolTimeDlg;
// kStrike is registered under category 1 and the other two under MAGIC_CATEGORY_SELF. That
// category decides whether a current magic gets a sweep.
constexpr SI32 kStrike = 5, kBless = 40, kBless2 = 41;

// Each test sets a magic or a blessing entry, moves client->CurrentClock by hand and calls
// Action() for one tick, so every frame and text follows from exact milliseconds.
class MagicCoolTimeTest : public malltest::MallFixture {
protected:
    // The layout, the magic kinds and the clock are all in place before Open(), so the display is
    // created against complete data.
    void SetUp() override {
        MallFixture::SetUp();
        malltest::WriteMallLayout(CoolDlg::Layout());
        magics = client->Install(MainManagerMember<cltMagicManager>(), new cltMagicManager(PROGRAMMODE_CLIENT));
        AddKind(kStrike, 1, 20, 17);
        AddKind(kBless, MAGIC_CATEGORY_SELF, 20, 33);
        AddKind(kBless2, MAGIC_CATEGORY_SELF, 40, 34);
        client->CurrentClock = 100000;
        dialog = Open();
        ASSERT_NE(dialog, nullptr);
    }
    // The delay counts frames of 50 ms, so 20 means 1,000 ms. The type is the icon frame the tests
    // expect back, such as 17 for kStrike. Calling this again for the same kind replaces its
    // delay, which the zero-delay check uses.
    void AddKind(SI32 kind, UI8 category, SI32 delay, SI32 type) {
        cltMagicKindRecord r = {};
        r.uiCategory = category;
        r.siDelay = delay;
        ASSERT_TRUE(magics->SetMagicKind(kind, r));
        magics->GetMagicKindInfo()->SetName(kind, ("MAGIC_" + std::to_string(kind)).c_str(), type);
    }
    CoolDlg* Open() {
        client->CreateInterface(CoolDlg::kIndex, false);
        return client->GetDialogAs<CoolDlg>(CoolDlg::kIndex);
    }
    // A blessing in entry k started passed ms ago, lasting duration ms.
    void Bless(SI32 k, SI32 kind, SI32 passed, SI32 duration) {
        cltBlessUnit& unit = me->clBless.clUnit[k];
        unit.siKind = kind;
        // The subtraction is signed because passed may exceed the clock: 103000 passed at clock
        // 100000 gives a start of -3000, and a duration of 100000 then ended 3,000 ms ago.
        unit.siStartTime = static_cast<SI32>(client->CurrentClock) - passed;
        unit.siDurationTime = duration;
    }
    std::string Text(SI16 id) const { return dialog->TextOf(id); }
    bool Shown(SI16 id) const { return dialog->GetControl(id)->IsShown(); }

    cltMagicManager* magics = nullptr;
    // Refers to the display made last; a test that destroys it has to open or look up another
    // before using it again.
    CoolDlg* dialog = nullptr;
};

TEST_F(MagicCoolTimeTest, ACastSweepsTheCurrentMagicUntilItsCoolDownEnds) {
    me->SetCurrentMagic(kStrike, 1);
    dialog->SetCoolTime(20 * 50);
    client->CurrentClock += 500;
    dialog->Action();
    EXPECT_EQ(dialog->ShownFrame(CoolDlg::ID_ACTIVE), 17);
    EXPECT_TRUE(Shown(CoolDlg::ID_ACTIVE_BACK));
    // The sweep has 24 steps over the cool time: 500 of 1,000 ms gives 500 * 24 / 1000 = 12.
    EXPECT_EQ(dialog->ShownFrame(CoolDlg::ID_ACTIVE_COOL), 12);
    client->CurrentClock += 500;
    dialog->Action();
    // At exactly 1,000 ms the last frame still shows. One millisecond later the sweep is gone,
    // read as -1, and the cool time is back to 0.
    EXPECT_EQ(dialog->ShownFrame(CoolDlg::ID_ACTIVE_COOL), 24);
    client->CurrentClock += 1;
    dialog->Action();
    EXPECT_EQ(dialog->ShownFrame(CoolDlg::ID_ACTIVE_COOL), -1);
    EXPECT_EQ(dialog->GetCoolTime(), 0u);
    // no magic hides all three
    me->SetCurrentMagic(0, 0);
    dialog->Action();
    for (SI16 id : {SI16(CoolDlg::ID_ACTIVE), SI16(CoolDlg::ID_ACTIVE_BACK), SI16(CoolDlg::ID_ACTIVE_COOL)}) EXPECT_FALSE(Shown(id));
}

TEST_F(MagicCoolTimeTest, ABlessingAsCurrentMagicShowsItsIconButNoSweep) {
    me->SetCurrentMagic(kBless, MAGIC_CATEGORY_SELF);
    // A running cool time is set on purpose, so that only the magic's category can be what holds
    // the sweep back.
    dialog->SetCoolTime(1000);
    client->CurrentClock += 100;
    dialog->Action();
    EXPECT_EQ(dialog->ShownFrame(CoolDlg::ID_ACTIVE), 33);
    EXPECT_EQ(dialog->ShownFrame(CoolDlg::ID_ACTIVE_COOL), -1);
}

TEST_F(MagicCoolTimeTest, BlessingsShowTheirTimeLeftAndBlinkUnderSixSeconds) {
    struct sCase {
        SI32 left;
        const char* text;
        bool blinks;
    };
    // Seconds are cut, not rounded, so 5999 reads 5. The blink starts strictly below 6000, and an
    // overdue blessing stays at zero while it goes on blinking.
    const sCase cases[] = {{61000, "01 : 01", false}, {6000, "00 : 06", false}, {5999, "00 : 05", true},
                           {-3000, "00 : 00", true}};
    for (const sCase& c : cases) {
        Bless(0, kBless, 100000 - c.left, 100000);
        // Blinking flips the icon's visibility each tick, so every case must start hidden.
        // Otherwise 5999 would start from the icon left shown by 6000 and give false, true, false.
        dialog->GetControl(CoolDlg::ID_BUF1)->Show(false);
        std::vector<bool> shown;
        for (int tick = 0; tick < 3; ++tick) {
            dialog->Action();  // each tick at the same time left
            shown.push_back(Shown(CoolDlg::ID_BUF1));
        }
        EXPECT_EQ(shown, c.blinks ? (std::vector<bool>{true, false, true}) : (std::vector<bool>{true, true, true}))
            << c.left;
        EXPECT_EQ(dialog->ShownFrame(CoolDlg::ID_BUF1), 33) << c.left;
        EXPECT_EQ(Text(CoolDlg::ID_REMAIN1), c.text) << c.left;
        EXPECT_EQ(Text(CoolDlg::ID_REMAIN1_SHADOW), c.text) << c.left;
        EXPECT_TRUE(Shown(CoolDlg::ID_BUF1_BACK));
    }
    // an empty entry hides its controls and empties its texts
    me->clBless.clUnit[0].siKind = 0;
    dialog->Action();
    for (SI16 id : {SI16(CoolDlg::ID_BUF1), SI16(CoolDlg::ID_BUF1_COOL), SI16(CoolDlg::ID_REMAIN1), SI16(CoolDlg::ID_REMAIN1_SHADOW),
                    SI16(CoolDlg::ID_BUF1_BACK)})
        EXPECT_FALSE(Shown(id)) << id;
    EXPECT_EQ(Text(CoolDlg::ID_REMAIN1), "");
}

TEST_F(MagicCoolTimeTest, ABlessingsSweepFollowsItsDelayLessTheReduction) {
    // delay 40 frames, halved: 1,000 ms; 250 ms passed
    me->clParam.siMagicDelayRate = 50;
    // Entry 1 drives the second set of controls. The expected frame is 250 * 24 / 1000 = 6.
    Bless(1, kBless2, 250, 60000);
    dialog->Action();
    EXPECT_EQ(dialog->ShownFrame(CoolDlg::ID_BUF2_COOL), 6);
    EXPECT_EQ(dialog->ShownFrame(CoolDlg::ID_BUF2), 34);
    // Brings the time passed to 1,001 ms, the first millisecond after the sweep's end.
    client->CurrentClock += 751;
    dialog->Action();
    EXPECT_EQ(dialog->ShownFrame(CoolDlg::ID_BUF2_COOL), -1);
    // a kind without a delay never sweeps (no division by a zero length)
    AddKind(kBless, MAGIC_CATEGORY_SELF, 0, 33);
    Bless(0, kBless, 0, 60000);
    dialog->Action();
    EXPECT_EQ(dialog->ShownFrame(CoolDlg::ID_BUF1_COOL), -1);
}

TEST_F(MagicCoolTimeTest, TheDisplaySitsAtTheScreensLowerRightForEachScreenSize) {
    const SI32 width = 420, height = 40 + 6 * 13 + 30;  // the fixture layout's dialog
    for (auto [extraW, extraH] : {std::pair{0, 0}, std::pair{144, 128}, std::pair{400, 128}}) {
        // The display is made anew for each size, with the extra width and height set before
        // Open(), so the position checked is the one taken at creation.
        client->DestroyInterface(dialog);
        client->Whole().siExtraWidth = extraW;
        client->Whole().siExtraHeight = extraH;
        dialog = Open();
        ASSERT_NE(dialog, nullptr);
        // With no extra size this is 880 - 420 - 10 = 450, and y is 640 - 148 - 60 = 432.
        EXPECT_EQ(dialog->m_siX, 880 + extraW - width - 10) << extraW;
        EXPECT_EQ(dialog->m_siY, 640 + extraH - height - 60) << extraH;
        // The layout's width of 420 serves the placement only; the dialog itself keeps a width of
        // 0.
        EXPECT_EQ(dialog->m_siWidth, 0);
        EXPECT_EQ(dialog->m_bActionTimer, true);
        EXPECT_EQ(dialog->m_uiActionInterval, CoolDlg::kTick);
    }
}

TEST_F(MagicCoolTimeTest, ASecondCreateDeletesTheDisplayAndTheFrameStepMakesItAgain) {
    dialog->Create();
    // The deletion is carried out here, so dialog must not be used afterwards; the checks below
    // ask the client instead.
    MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(CoolDlg::kIndex), nullptr);
    client->bInGamePass = true;
    EXPECT_TRUE(client->Whole().DrawOverlays());
    EXPECT_NE(client->GetDialogAs<CoolDlg>(CoolDlg::kIndex), nullptr);
}

}  // namespace
