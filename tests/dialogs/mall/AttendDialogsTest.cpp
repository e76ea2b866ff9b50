// The attendance board and notice: the icon and the full board, the two asks, the stamps and the
// walking raccoon on a recording canvas, and the notice's counts.
#include <gtest/gtest.h>

#include "common/protocol/Msg7900EventQuest.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "dialogs/mall/events/AttendDialogs.h"
#include "interface/CButton.h"
#include "interface/CInterfaceMgr.h"
#include "tests/dialogs/mall/MallFixture.h"
#include "tests/support/RecordingGraphics.h"

namespace {

using malltest::MallFixture;

// Opens the two dialogs on layouts written for the test and drives them by events and draws. The
// raccoon's walk advances with the draws, so the number of draws made is part of the state a test
// sets up.
class AttendDialogsTest : public MallFixture {
protected:
    void SetUp() override {
        MallFixture::SetUp();
        malltest::WriteMallLayout(CNAttendCheckDlg::Layout());
        malltest::WriteMallLayout(CNAttendNoticeDlg::Layout());
        // Text 7991 holds one tag twice, to show that each occurrence is replaced and not just the
        // first.
        LoadTextTable({{7990, "notice"}, {7994, "explain"}, {8189, "count"},
                       {7991, "#totalstamp# of #needstamp# (#totalstamp#)"}});
        // A global that outlives the test, so it is set back here for a test that runs after the
        // full screen one.
        g_clClientSettings.bFullScreen = false;
    }
    CNAttendCheckDlg* Board() {
        client->CreateInterface(CNAttendCheckDlg::kIndex, false);
        return client->GetDialogAs<CNAttendCheckDlg>(CNAttendCheckDlg::kIndex);
    }
    // A control that does not exist counts as not shown.
    bool Shown(CMallDialog* d, SI16 id) { return d->GetControl(id) && d->GetControl(id)->m_bShow; }
    // A raccoon whose walk has the frame count and whose standing has one frame.
    void AddRaccoon(SI32 walkFrames) {
        cltKindInfoSet* kinds = LoadHeroAndRaccoon();
        // A failed ASSERT leaves this helper only; the test that called it goes on.
        ASSERT_NE(kinds, nullptr);
        const SI32 kind = kinds->FindKindFromCode("KIND_RACCOON");
        ASSERT_GE(kind, 1);
        cltCharAnimationManager& ani = kinds->GetKindInfo(kind)->clCharAniManager;
        // The walk's frame count sets the pace: the raccoon moves one place on for each full
        // cycle.
        ani.Add(CNAttendCheckDlg::ANI_WALK, 1, "raccoon.spr", 0, walkFrames, 0, 0, 0, 0, 0, 0, 0, 0);
        ani.Add(CNAttendCheckDlg::ANI_STAND, 1, "raccoon.spr", 0, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    }
    // The stamps drawn by one draw, as offsets from the board's corner.
    std::vector<std::pair<SI32, SI32>> Stamps(CNAttendCheckDlg* board) {
        testsupport::RecordingGraphics rec;
        // This is a real draw and also moves the raccoon along, so calling Stamps twice is two
        // steps of the animation.
        board->DrawFront(0, 0);
        std::vector<std::pair<SI32, SI32>> out;
        // Stamps are the alpha draws; the raccoon is drawn by the plain sprite call and does not
        // appear here.
        for (const auto& r : rec.Of(eSprDraw::Alpha)) {
            EXPECT_EQ(r.level, CNAttendCheckDlg::kStampLevel);
            out.emplace_back(r.x - board->m_siX, r.y - board->m_siY);
        }
        return out;
    }
};

TEST_F(AttendDialogsTest, TheBoardStartsAsTheIconAndClosingOnlyShrinksIt) {
    CNAttendCheckDlg* board = Board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->GetShowMode(), 0);
    EXPECT_EQ(board->m_siX, 430);
    EXPECT_EQ(board->m_siY, 650);
    EXPECT_EQ(board->m_siWidth, 54);
    EXPECT_EQ(board->m_siHeight, 54);
    EXPECT_EQ(board->m_siAlphaLevel, 0);
    EXPECT_TRUE(Shown(board, CNAttendCheckDlg::ID_ATTEND));
    for (SI16 id : {CNAttendCheckDlg::ID_STAMP, CNAttendCheckDlg::ID_REWARD, CNAttendCheckDlg::ID_EXPLAIN,
                    CNAttendCheckDlg::ID_COUNT, CNAttendCheckDlg::ID_RESULT})
        EXPECT_FALSE(Shown(board, id)) << id;
    ASSERT_NE(board->GetCloseButton(), nullptr);
    EXPECT_FALSE(board->GetCloseButton()->m_bShow);

    // The click swaps the two sets of controls and moves the dialog from the icon's corner to the
    // board's own.
    board->OnEvent(EVENT_BUTTON_CLICKED, CNAttendCheckDlg::ID_ATTEND);
    EXPECT_EQ(board->GetShowMode(), 1);
    EXPECT_EQ(board->m_siX, 200);
    EXPECT_EQ(board->m_siY, 100);
    EXPECT_EQ(board->m_siWidth, 420);  // the layout's size
    EXPECT_EQ(board->m_siHeight, 106);
    EXPECT_TRUE(Shown(board, CNAttendCheckDlg::ID_STAMP));
    EXPECT_FALSE(Shown(board, CNAttendCheckDlg::ID_ATTEND));
    EXPECT_TRUE(board->GetCloseButton()->m_bShow);

    board->m_siX = 300;  // moved by the player
    // Id 0 is the close event. The pump would remove a dialog marked for deletion, so finding the
    // same pointer afterwards shows that the board merely shrank.
    board->OnEvent(EVENT_BUTTON_CLICKED, 0);
    Pump();
    ASSERT_EQ(client->GetDialog(CNAttendCheckDlg::kIndex), board);
    EXPECT_EQ(board->GetShowMode(), 0);
    // The board reopens at the x it was left at, 300, and not at its starting 200.
    board->OnEvent(EVENT_BUTTON_CLICKED, CNAttendCheckDlg::ID_ATTEND);
    EXPECT_EQ(board->m_siX, 300);

    board->SetShowMode(7);  // no control changes, the mode is kept
    EXPECT_EQ(board->GetShowMode(), 7);
    EXPECT_FALSE(Shown(board, CNAttendCheckDlg::ID_ATTEND));
}

TEST_F(AttendDialogsTest, TheIconSitsLowerOnAFullScreen) {
    // Set before the board is created, which is when its place is chosen.
    g_clClientSettings.bFullScreen = true;
    CNAttendCheckDlg* board = Board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->m_siX, 460);
    EXPECT_EQ(board->m_siY, 695);
}

TEST_F(AttendDialogsTest, TheButtonsAskForTheStampAndTheReward) {
    CNAttendCheckDlg* board = Board();
    ASSERT_NE(board, nullptr);
    board->OnEvent(EVENT_BUTTON_CLICKED, CNAttendCheckDlg::ID_STAMP);
    board->OnEvent(EVENT_BUTTON_CLICKED, CNAttendCheckDlg::ID_REWARD);
    const auto stamp = Sent(GAMEMSG_REQUEST_ATTENDANCE_STAMP), reward = Sent(GAMEMSG_REQUEST_ATTENDANCE_REWARD);
    ASSERT_EQ(stamp.size(), 1u);
    ASSERT_EQ(reward.size(), 1u);
    // The message is 6 bytes long: the size low byte first, a zero byte, the type low byte first
    // (0x1E8D is 7821) and one byte that tells the stamp, 1, from the reward, 3.
    EXPECT_EQ(stamp[0], (std::vector<UI8>{6, 0, 0, 0x8D, 0x1E, 1}));
    EXPECT_EQ(reward[0], (std::vector<UI8>{6, 0, 0, 0x8F, 0x1E, 3}));
}

TEST_F(AttendDialogsTest, StampsDrawRightToLeftBehindTheRaccoonAndStartAgainAfter28) {
    AddRaccoon(2);
    CNAttendCheckDlg* board = Board();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(Stamps(board).empty());  // the icon draws nothing
    board->SetShowMode(1);
    board->SetStampCount(3);
    SI32 draws = 0;
    // The limit of 100 draws ends the loop if the raccoon never arrives; the exact count is
    // checked below.
    while (board->GetRaccoonPos() < 3 && draws < 100) {
        EXPECT_EQ(board->GetAniType(), draws ? CNAttendCheckDlg::ANI_WALK : CNAttendCheckDlg::ANI_STAND);
        Stamps(board);
        ++draws;
        if (board->GetRaccoonPos() < 3) {
            EXPECT_EQ(board->GetAniDir(), 5);  // walking left along the bottom
        }
    }
    // two draws a frame, two frames a place: one place per cycle, the first reached as the walk's
    // first frame turns to its last
    EXPECT_EQ(draws, 2 + 4 + 4);
    // Stamps lie 62 pixels apart along the bottom: 446, 384, 322.
    EXPECT_EQ(Stamps(board), (std::vector<std::pair<SI32, SI32>>{{446, 446}, {384, 446}, {322, 446}}));
    EXPECT_EQ(board->GetAniType(), CNAttendCheckDlg::ANI_STAND);
    EXPECT_EQ(board->GetAniDir(), 65);

    board->SetStampCount(28);
    // At four draws a place the remaining 25 places take about 100 draws, well inside the limit.
    // On reaching 28 the round is complete and no stamp is drawn.
    for (SI32 i = 0; i < 400 && board->GetRaccoonPos() < 28; ++i) Stamps(board);
    EXPECT_EQ(board->GetRaccoonPos(), 28);
    EXPECT_TRUE(Stamps(board).empty());
}

TEST_F(AttendDialogsTest, TheRaccoonSlidesOneStepOfItsCycleAFrame) {
    AddRaccoon(4);
    CNAttendCheckDlg* board = Board();
    ASSERT_NE(board, nullptr);
    board->SetShowMode(1);
    board->SetStampCount(9);  // from place 8 on the left side the raccoon walks up
    while (board->GetRaccoonPos() < 8) Stamps(board);
    testsupport::RecordingGraphics rec;
    std::vector<SI32> ys;
    // Eight draws at two draws a frame cover the four frames of one cycle.
    for (SI32 i = 0; i < 8; ++i) {
        board->DrawFront(0, 0);
        for (const auto& r : rec.Of(eSprDraw::Spr)) ys.push_back(r.y - board->m_siY);
        // Without the clear, the next pass would collect the earlier draws again.
        rec.Clear();
    }
    ASSERT_FALSE(ys.empty());
    // place 1 of side 1 is 62 pixels above 446; steps of 61 / 4 = 15 pixels up
    const SI32 base = 446 - 62 - 15;
    // The values allowed are 369, 354, 339 and 324, one for each frame.
    for (SI32 y : ys) EXPECT_TRUE(y == base || y == base - 15 || y == base - 30 || y == base - 45) << y;
    EXPECT_EQ(board->GetAniDir(), 20);
}

TEST_F(AttendDialogsTest, WithoutARaccoonTheStampsStillShow) {
    CNAttendCheckDlg* board = Board();
    ASSERT_NE(board, nullptr);
    board->SetShowMode(1);
    board->SetStampCount(2);
    // The first draw only brings the animation up to date; the second is the one counted.
    Stamps(board);
    EXPECT_EQ(Stamps(board).size(), 2u);
    // A negative count is ignored, and the 2 stays in both the field and the text.
    board->SetStampCount(-1);
    EXPECT_EQ(board->GetStampCount(), 2);
    EXPECT_EQ(board->TextOf(CNAttendCheckDlg::ID_RESULT), "2");
}

TEST_F(AttendDialogsTest, TheNoticeFillsEveryTagTogglesAndOpensTheBoard) {
    client->CreateInterface(CNAttendNoticeDlg::kIndex, false);
    auto* notice = client->GetDialogAs<CNAttendNoticeDlg>(CNAttendNoticeDlg::kIndex);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->TextOf(CNAttendNoticeDlg::ID_NOTICE), "notice");
    notice->SetStamps(3, 10);
    // A negative total leaves the 3 as it is, while the needed count still changes to 12.
    notice->SetStamps(-1, 12);
    EXPECT_EQ(notice->TextOf(CNAttendNoticeDlg::ID_INFORMATION), "3 of 12 (3)");

    client->CreateInterface(CNAttendNoticeDlg::kIndex, false);  // a second call closes it
    Pump();
    EXPECT_EQ(client->GetDialog(CNAttendNoticeDlg::kIndex), nullptr);

    client->CreateInterface(CNAttendNoticeDlg::kIndex, false);
    notice = client->GetDialogAs<CNAttendNoticeDlg>(CNAttendNoticeDlg::kIndex);
    ASSERT_NE(notice, nullptr);
    // The button closes the notice and opens the board at full size, not as the icon it normally
    // starts as.
    notice->OnEvent(EVENT_BUTTON_CLICKED, CNAttendNoticeDlg::ID_STAMP);
    Pump();
    EXPECT_EQ(client->GetDialog(CNAttendNoticeDlg::kIndex), nullptr);
    auto* board = client->GetDialogAs<CNAttendCheckDlg>(CNAttendCheckDlg::kIndex);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->GetShowMode(), 1);
}

}  // namespace
