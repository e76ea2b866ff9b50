// The structure window's frame: its tab rows, the toggle of a second open, the manager it attaches,
// its action step and its portrait.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "client/ClientHooks.h"
#include "client/dialogtable/DialogTable.h"
#include "common/systems/cltStrManager.h"
#include "dialogs/base/structure/CNStrBaseDlg.h"
#include "dialogs/base/structure/CNStrTabDlg.h"
#include "graphics/GlobalImages.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/base/structure/StrLayouts.h"
#include "tests/support/RecordingGraphics.h"
#include "common/records/DialogIndexStructures.h"

namespace {

// Opens a real CNStrBaseDlg subclass through the client's dialog table and checks its tabs,
// manager link, action step and drawing. SetUp writes the texts and layouts and registers a
// factory for one dialog index; Open then asks the client to create that index and hands the
// dialog back. The factory takes no arguments, so the manager and the portrait number reach the
// frame through static members of TestFrame, which have to be set before Open. Clicks go straight
// to the frame's NotifyEvent, and results are read from the frame, the recording manager and the
// pages' counters.
constexpr SI16 kIndex = DLG_BANK;  // a structure row the test takes over
constexpr const char* kPageFile = "NInterface/Data/NStructureDlg/DLG_TestPage.ddf";

class RecordingManager : public cltStrManager {
public:
    RecordingManager() : cltStrManager(1, nullptr, 4, "") {}
    // Keeps the argument of each call, so a test can check both how often the frame announced
    // itself and with which dialog index.
    void OnOpenDlg(SI32 arg) override {
        opened.push_back(arg);
        siOpenVillage = 1;
    }
    // Counts the steps the frame passes on to its manager, which are fewer than the frame's own
    // Action calls.
    void ServerRtnValOperate() override { ++steps; }
    std::vector<SI32> opened;
    SI32 steps = 0;
};

// A page whose step does nothing but count, which shows whether the frame passed its own step on
// to that page.
class CountingPage : public CNStrTabDlg {
public:
    void Action() override { ++actions; }
    void NotifyEvent(SI32, SI32, CControllerObj*) override {}
    SI32 actions = 0;
};

// The main the tests open: three user tabs of width 80, two chief tabs, each with a page but user
// tab 2.
class TestFrame : public CNStrBaseDlg {
public:
    // Read by Create at the moment of opening. SetUp sets both again for each test, so a portrait
    // number chosen by one test does not leak into the next.
    static inline cltStrManager* manager = nullptr;
    static inline SI32 portrait = 0;
    // Returns at once when the base Create fails, so a frame without its layout gets no tabs; the
    // missing-layout test counts on that. SelectTab comes last because tab 0 and its page have to
    // exist by then.
    void Create() override {
        if (!CNStrBaseDlg::Create(kIndex, manager, portrait)) return;
        AddUserTab(0, "u0", 80, new CountingPage(), kPageFile, "dialog_page");
        AddUserTab(1, "u1", 80, new CountingPage(), kPageFile, "dialog_page");
        AddUserTab(2, "u2", 80, nullptr, nullptr, nullptr);
        SetTabStyle(1, 1);
        AddChiefTab(0, "c0", 60, new CountingPage(), kPageFile, "dialog_page");
        AddChiefTab(1, "c1", 60, new CountingPage(), kPageFile, "dialog_page");
        SelectTab(0);
    }
    void ShowDefaultExplain() override { SetExplainText("default"); }
    // The second argument picks the row, 0 for user tabs and 1 for chief tabs. The cast yields
    // null for a slot that holds no CountingPage, so callers ask just for slots that Create filled
    // with one.
    CountingPage* Page(SI32 n, SI32 chief) const { return dynamic_cast<CountingPage*>(GetPage(n, chief)); }
    // Needs no mouse input and no control object: the id alone tells the frame which button is
    // meant.
    void Click(SI32 id) { NotifyEvent(EVENT_BUTTON_CLICKED, id, nullptr); }
};

class StrFrameTest : public testsupport::ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        InstallClientHooks(client.get());
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        // The five language columns of a row get the same text, so key 3900 reads "t3900"
        // whichever language is in force, and an expected string names its key.
        for (int key : {1547, 3900, 3901, 7550}) {
            const std::string t = "\tt" + std::to_string(key);
            texts += std::to_string(key) + t + t + t + t + t + "\n";
        }
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        // Replaces the class registered at this index, so that CreateInterface builds a TestFrame
        // there.
        DialogClasses().Set(kIndex, {[]() -> CDialogBase* { return new TestFrame(); }, nullptr, nullptr});
        strtest::WriteFrameLayout();
        strtest::WritePageLayout(kPageFile, "dialog_page");
        TestFrame::manager = &manager;
        TestFrame::portrait = 0;
    }
    void TearDown() override {
        // The frame goes first, while the client that holds it and the manager it is attached to
        // are still alive.
        client->DestroyInterface(client->GetDialog(kIndex));
        ActionFixture::TearDown();
    }
    // Creates the window on the first call. A further request for the same index closes it, so a
    // test calls this once.
    TestFrame* Open() {
        client->CreateInterface(kIndex, false);
        return dynamic_cast<TestFrame*>(client->GetDialog(kIndex));
    }
    // GoogleTest builds a new fixture object for each test, so the counts start from nothing each
    // time.
    RecordingManager manager;
};

TEST_F(StrFrameTest, TabButtonsFollowEachOtherFromX5AndEachRowStartsAgain) {
    TestFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    for (SI32 n = 0; n < 3; ++n) {
        const CButton* b = frame->GetTabButton(n, 0);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->m_siId, CNStrBaseDlg::ID_USER_TAB + n);
        // Each button starts where the last one ends: three widths of 80 give x 5, 85 and 165.
        EXPECT_EQ(std::vector<SI32>({b->m_siX, b->m_siY, b->m_siWidth, b->m_siHeight}),
                  std::vector<SI32>({5 + 80 * n, 100, 80, 24}));
    }
    EXPECT_EQ(frame->GetTabButton(0, 1)->m_siX, 5);
    // The first chief tab is 60 wide, so the second starts at 5 + 60 = 65; the 240 pixels of user
    // tabs do not count here.
    EXPECT_EQ(frame->GetTabButton(1, 1)->m_siX, 65);
    // the user row is shown, the chief row's buttons wait hidden
    EXPECT_TRUE(frame->GetTabButton(2, 0)->IsShown());
    EXPECT_FALSE(frame->GetTabButton(0, 1)->IsShown());
    // the 16-pixel style: row 2 lies at y 112
    frame->SetTabStyle(2, 2);
    // The style is set first because a tab takes the one in force when it is added: height 16
    // instead of 24. Slots 2 to 4 are still empty, and x is 5 all the same, so the slot number
    // does not set the place.
    frame->AddChiefTab(5, "c5", 40, nullptr, nullptr, nullptr);
    EXPECT_EQ(std::vector<SI32>({frame->GetTabButton(5, 1)->m_siX, frame->GetTabButton(5, 1)->m_siY,
                                 frame->GetTabButton(5, 1)->m_siHeight}),
              std::vector<SI32>({5, 112, 16}));
    // a taken slot keeps its tab
    frame->AddUserTab(0, "again", 30, new CountingPage(), kPageFile, "dialog_page");
    EXPECT_EQ(frame->GetTabButton(0, 0)->m_siWidth, 80);
}

TEST_F(StrFrameTest, OpeningAnOpenWindowClosesIt) {
    ASSERT_NE(Open(), nullptr);
    client->CreateInterface(kIndex, false);
    // The second request leaves the closing to the delete queue, so the queue has to run before
    // the dialog can be gone from the client.
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(kIndex), nullptr);
    // the closed window let its manager go
    EXPECT_EQ(manager.pclWindow, nullptr);
}

TEST_F(StrFrameTest, TheManagerIsAttachedAndToldTheDialogIndex) {
    TestFrame* frame = Open();
    EXPECT_EQ(manager.opened, std::vector<SI32>{kIndex});
    // The manager holds the window through its cltStrWindow base, so that part of the frame is
    // what gets compared.
    EXPECT_EQ(manager.pclWindow, static_cast<cltStrWindow*>(frame));
    EXPECT_STREQ(frame->GetExplainBox()->GetText(), "default");
    // The layout is 560 wide and the page area stops 8 pixels short of that, at 552.
    EXPECT_EQ(frame->GetPageArea().right, 560 - 8);
    // the manager's texts reach the explain box through the window
    manager.SetExplainText("from the manager");
    EXPECT_STREQ(frame->GetExplainBox()->GetText(), "from the manager");
}

TEST_F(StrFrameTest, AMissingLayoutBuildsNothingAndAttachesNoManager) {
    // SetUp has already written this file, so it has to be removed before Open reads it. The
    // dialog object still comes into being, but stays uncreated.
    std::remove((dir.Path() + "/NInterface/Data/NStructureDlg/DLG_NStrBaseDlg.ddf").c_str());
    TestFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->m_bCreated);
    EXPECT_EQ(frame->GetTabButton(0, 0), nullptr);
    EXPECT_TRUE(manager.opened.empty());
    EXPECT_EQ(manager.pclWindow, nullptr);
}

TEST_F(StrFrameTest, TheActionStepRunsTheManagerEveryThirdTimeAndTheShownRowsShownPages) {
    TestFrame* frame = Open();
    for (int i = 0; i < 7; ++i) frame->Action();
    // Of seven steps two reach the manager, as 7 / 3 rounds down to 2, while the shown page gets
    // all seven.
    EXPECT_EQ(manager.steps, 2);
    EXPECT_EQ(frame->Page(0, 0)->actions, 7);
    EXPECT_EQ(frame->Page(1, 0)->actions, 0);  // hidden
    EXPECT_EQ(frame->Page(0, 1)->actions, 0);  // the other row
}

TEST_F(StrFrameTest, TabClicksShowTheirPageAndTheChiefButtonSwitchesRows) {
    TestFrame* frame = Open();
    frame->Click(CNStrBaseDlg::ID_USER_TAB + 1);
    EXPECT_TRUE(frame->Page(1, 0)->IsShown());
    EXPECT_FALSE(frame->Page(0, 0)->IsShown());
    // The shown tab's caption is bold (700) and the one left behind goes back to normal weight
    // (400).
    EXPECT_EQ(frame->GetTabButton(1, 0)->m_siFontWeight, 700);
    EXPECT_EQ(frame->GetTabButton(0, 0)->m_siFontWeight, 400);
    // the tab already shown shows again
    frame->Click(CNStrBaseDlg::ID_USER_TAB + 1);
    EXPECT_TRUE(frame->Page(1, 0)->IsShown());
    EXPECT_EQ(frame->GetSelectedTab(), 1);
    // a tab without page hides the others and is remembered
    frame->Click(CNStrBaseDlg::ID_USER_TAB + 2);
    EXPECT_FALSE(frame->Page(1, 0)->IsShown());
    EXPECT_EQ(frame->GetSelectedTab(), 2);

    frame->Click(CNStrBaseDlg::ID_CHIEF);
    EXPECT_EQ(frame->GetChiefRowShown(), 1);
    // Switching rows starts on the first tab of the new row, although user tab 2 was the one
    // selected before.
    EXPECT_TRUE(frame->Page(0, 1)->IsShown());
    EXPECT_FALSE(frame->GetTabButton(0, 0)->IsShown());
    EXPECT_TRUE(frame->GetTabButton(1, 1)->IsShown());
    EXPECT_STREQ(frame->GetChiefButton()->GetText(), "t3900");
    // Chief tab 1 is chosen before switching back, so finding user tab 0 afterwards shows that
    // neither row's old selection is carried over.
    frame->Click(CNStrBaseDlg::ID_CHIEF_TAB + 1);
    frame->Click(CNStrBaseDlg::ID_CHIEF);
    EXPECT_EQ(frame->GetChiefRowShown(), 0);
    EXPECT_EQ(frame->GetSelectedTab(), 0);
    EXPECT_TRUE(frame->Page(0, 0)->IsShown());
    EXPECT_FALSE(frame->Page(1, 1)->IsShown());
    EXPECT_STREQ(frame->GetChiefButton()->GetText(), "t3901");
    // a disabled tab button and the close button
    frame->DisableTab(1, 0);
    // Slot 10 holds no tab, so this call has to pass without any effect.
    frame->DisableTab(10, 0);
    EXPECT_FALSE(frame->GetTabButton(1, 0)->IsEnabled());
    frame->Click(CNStrBaseDlg::ID_CLOSE);
    EXPECT_EQ(MainManager<CInterfaceMgr>(client)->QueuedDeleteCount(), 1u);
}

TEST_F(StrFrameTest, TheChiefButtonOfACityHallRefusesAPlayerWithoutItsPost) {
    RecordingManager hall;
    // With rank type 1 the chief click is checked against the person's post; the fixture's manager
    // leaves the type alone, and there the click needs none.
    hall.siRankType = 1;
    TestFrame::manager = &hall;
    TestFrame* frame = Open();
    frame->Click(CNStrBaseDlg::ID_CHIEF);
    EXPECT_EQ(frame->GetChiefRowShown(), 0);
    EXPECT_STREQ(frame->GetExplainBox()->GetText(), "t1547");
    // Gives the person the post the hall asks for, so the same click now goes through.
    Person().clCharRank.Set(1, 1);
    frame->Click(CNStrBaseDlg::ID_CHIEF);
    EXPECT_EQ(frame->GetChiefRowShown(), 1);
    // The frame is attached to a manager that lives in this function, so it has to go before that
    // manager does; TearDown would be too late.
    client->DestroyInterface(frame);
}

TEST_F(StrFrameTest, APortraitFrameOutsideTheSpriteDrawsFrameZero) {
    client->pclGlobalImage = std::make_unique<CGlobalImage>();
    TestFrame::portrait = 7;
    TestFrame* frame = Open();
    // Started after Open, so the recording holds just what DrawBack draws.
    testsupport::RecordingGraphics graphics;
    frame->DrawBack(0, 0);
    const CSprFile* portrait = client->pclGlobalImage->GetImage(CNStrBaseDlg::kPortraitImage);
    const auto draws = graphics.OfImage(portrait);
    ASSERT_EQ(draws.size(), 1u);
    // Frame 7 was asked for and 0 is drawn, at 12 and 25 pixels from the window's corner.
    EXPECT_EQ(std::vector<SI32>({draws[0].frame, draws[0].x, draws[0].y}),
              std::vector<SI32>({0, frame->m_siX + 12, frame->m_siY + 25}));
}

}  // namespace
