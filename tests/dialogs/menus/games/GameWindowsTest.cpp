// The mini-game windows: built at their places, the block window's close sending the result, the
// roulette's leave question.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceMgr.h"
#include "dialogs/menus/games/CNMonsterCorporationDlg.h"
#include "dialogs/menus/games/CNRouletteGameDlg.h"
#include "platform/Clock.h"
#include "tests/dialogs/menus/MenusFixture.h"
#include "tests/dialogs/menus/games/GameLayouts.h"

namespace {

class GameWindowsTest : public menustest::MenusFixture {
protected:
    // The base set-up comes first because it creates the client. The layout is written before a
    // test opens the roulette window, and the sent list is emptied so that a test counts only its
    // own packets.
    void SetUp() override {
        MenusFixture::SetUp();
        platform::SetFakeClock(20000);
        gamestest::WriteRouletteLayout();
        client->sent.clear();
    }
    void TearDown() override {
        platform::ClearFakeClock();
        MenusFixture::TearDown();
    }
    // More than a query: it carries out the pending deletions first, as a closed window is
    // otherwise still found. After it returns true, the test's pointer to that window must not be
    // used.
    bool Gone(SI16 index) {
        MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
        return client->GetDialog(index) == nullptr;
    }
    // Copies the matching packets in the order they were sent.
    std::vector<std::vector<UI8>> SentOf(UI16 type) const {
        std::vector<std::vector<UI8>> out;
        for (const auto& m : client->sent)
            if (GetPacketType(m.data()) == type) out.push_back(m);
        return out;
    }
    // The payload starts after the 5-byte header. That offset is not aligned for an SI32, hence
    // the memcpy. The packet must hold at least 9 bytes; the length is not checked here.
    static SI32 FirstWord(const std::vector<UI8>& packet) {
        SI32 value = 0;
        std::memcpy(&value, packet.data() + 5, sizeof value);
        return value;
    }
};

// The place is chosen when the window is built, so it has to be gone before the next mode is
// tried. Mode 1 gives 120,40; modes 2 and 4 share 200,83.
TEST_F(GameWindowsTest, BlockWindowIsPlacedByScreenModeAndASecondRequestClosesIt) {
    for (SI32 mode : {1, 2, 4}) {
        client->siScreenMode = mode;
        auto* dlg = Dlg<CNMonsterCorporationDlg>(CNMonsterCorporationDlg::kIndex);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->m_siX, mode == 1 ? 120 : 200);
        EXPECT_EQ(dlg->m_siY, mode == 1 ? 40 : 83);
        EXPECT_EQ(dlg->m_siWidth, 722);
        EXPECT_EQ(dlg->m_siHeight, 600);
        ASSERT_NE(dlg->Board(), nullptr);
        EXPECT_EQ(dlg->Board()->m_siId, CNMonsterCorporationDlg::ID_BOARD);
        EXPECT_TRUE(dlg->m_bActionTimer);
        EXPECT_EQ(dlg->m_uiActionInterval, 1u);
        ASSERT_NE(dlg->Game(), nullptr);
        EXPECT_EQ(dlg->Game()->GetState(), 0);
        client->CreateInterface(CNMonsterCorporationDlg::kIndex, false);
        EXPECT_TRUE(Gone(CNMonsterCorporationDlg::kIndex));
    }
    // Closing by a second request sends nothing, unlike the close button, which sends the result.
    EXPECT_TRUE(client->sent.empty());
}

// A packet goes out even for a score of 0. In the last case the score is altered from 250 to 251
// behind the guard, and 0 is sent.
TEST_F(GameWindowsTest, BlockWindowCloseSendsTheCurrentResultAtAnyTime) {
    struct Case {
        SI32 score;
        bool tamper;
        SI32 sent;
    } cases[] = {{0, false, 0}, {250, false, 250}, {250, true, 0}};
    for (const Case& c : cases) {
        client->sent.clear();
        auto* dlg = Dlg<CNMonsterCorporationDlg>(CNMonsterCorporationDlg::kIndex);
        ASSERT_NE(dlg, nullptr);
        dlg->Game()->SetScore(c.score);
        if (c.tamper) dlg->Game()->TamperScore(c.score + 1);
        dlg->Notify(0, 0, dlg->GetCloseButton());
        const auto results = SentOf(326);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(GetPacketSize(results[0].data()), 9);
        EXPECT_EQ(FirstWord(results[0]), c.sent);
        EXPECT_TRUE(Gone(CNMonsterCorporationDlg::kIndex));
    }
}

TEST_F(GameWindowsTest, RouletteWindowBuildsItsControlsAndRules) {
    auto* dlg = Dlg<CNRouletteGameDlg>(CNRouletteGameDlg::kIndex);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->m_bCreated);
    EXPECT_EQ(dlg->m_siX, 120);
    EXPECT_EQ(dlg->m_siY, 40);
    ASSERT_NE(dlg->GetController(CNRouletteGameDlg::ID_BOARD), nullptr);
    ASSERT_NE(dlg->GetController(CNRouletteGameDlg::ID_SPIN), nullptr);
    ASSERT_NE(dlg->GetController(CNRouletteGameDlg::ID_RULES), nullptr);
    const std::string rules = dlg->Rules()->GetText();
    // Counts line breaks, not rules; the search below shows that the third rule starts on a new
    // line.
    EXPECT_EQ(std::count(rules.begin(), rules.end(), '\n'), 4);
    EXPECT_NE(rules.find("\r\n3. "), std::string::npos);
    // the first pass opens the bets and the spin button
    dlg->Action();
    EXPECT_EQ(dlg->Game()->GetState(), 1);
    EXPECT_TRUE(dlg->SpinButton()->IsEnabled());
}

TEST_F(GameWindowsTest, RouletteCloseAsksAndOnlyYesLeaves) {
    auto* dlg = Dlg<CNRouletteGameDlg>(CNRouletteGameDlg::kIndex);
    ASSERT_NE(dlg, nullptr);
    dlg->Action();
    // The bet is written straight into the board, so that the close button finds a game with
    // something at stake.
    dlg->Game()->Board().aCells[3].uiBet = 1;
    dlg->Game()->Board().siBetCount = 1;
    dlg->Notify(0, 0, dlg->GetCloseButton());
    EXPECT_TRUE(client->sent.empty());
    // Stands in for the message box's answer. A refusal must leave the window, the bet and the
    // sent list as they were.
    dlg->RetMsgBox(false, CNRouletteGameDlg::kLeaveQuestion, nullptr, 0);
    EXPECT_FALSE(Gone(CNRouletteGameDlg::kIndex));
    EXPECT_EQ(dlg->Game()->Board().siBetCount, 1);
    EXPECT_TRUE(SentOf(330).empty());
    dlg->RetMsgBox(true, CNRouletteGameDlg::kLeaveQuestion, nullptr, 0);
    const auto leaves = SentOf(330);
    ASSERT_EQ(leaves.size(), 1u);
    // The leave message is the bare 5-byte header, with no payload.
    EXPECT_EQ(GetPacketSize(leaves[0].data()), 5);
    EXPECT_TRUE(Gone(CNRouletteGameDlg::kIndex));
}

TEST_F(GameWindowsTest, TheDrawnNumbersReachTheRouletteGame) {
    auto* dlg = Dlg<CNRouletteGameDlg>(CNRouletteGameDlg::kIndex);
    ASSERT_NE(dlg, nullptr);
    // Deliberately out of order, so that sorting the numbers on the way would be noticed.
    const SI16 numbers[5] = {4, 25, 1, 13, 8};
    dlg->SetResults(numbers);
    for (SI32 i = 0; i < 5; ++i) EXPECT_EQ(dlg->Game()->Board().siDrawn[i], numbers[i]);
}

}  // namespace
