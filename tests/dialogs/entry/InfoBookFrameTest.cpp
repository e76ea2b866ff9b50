// The information book's frame: its toggle through the factory, the two books' closing, the tabs'
// styles, the timer's tick counter and the layout chosen by the find switch.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "client/ClientHooks.h"
#include "common/protocol/Msg0100NoticeAnswers.h"
#include "common/protocol/Msg7200VillageWarBodies.h"
#include "dialogs/entry/EntryFamily.h"
#include "dialogs/entry/infobook/CNInfoPageDlg.h"
#include "dialogs/entry/infobook/CNInfoParentDlg.h"
#include "interface/CButton.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/entry/InfoBookLayouts.h"
#include "tests/support/MsgBuilder.h"

namespace {

// Drives the information book's frame through the client's factory and message entry points and
// checks whether the book is open, which tab is current and what it sends. Standing() supplies a
// book that is built once and hidden, the state from which the tests open it. Tests that need a
// certain page call SelectPage, which also restarts the tick counter. Close buttons are pressed by
// calling the dialog's callback directly.
class InfoBookFrameTest : public testsupport::ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        RegisterEntryDialogClasses(DialogClasses());
        InstallClientHooks(client.get());
        entrytest::WriteItemInfoLayout();
    }
    // The book as the start-up pass builds it: once, hidden and kept.
    CNInfoParentDlg* Standing(SI16 index = CNInfoParentDlg::kMainIndex) {
        // The check matters: a second CreateInterface for a standing book would open or close it
        // instead of returning it as it is.
        if (!client->GetDialog(index)) client->CreateInterface(index, true);
        return Dlg<CNInfoParentDlg>(index);
    }
    // Only the dialog's x differs between the files written here, so m_siX tells which one was
    // loaded. The tabs stand 80 apart, starting at 12.
    static void WriteFrameLayout(const char* path, int x) {
        std::string text = "dialog>dialog,dialog_info," + std::to_string(x) +
                           ",66,430,520,,430,520,0,1,0,0,,0,Info,0,1,1,\n";
        const char* tabs[] = {"button_item", "button_monster", "button_hunt", "button_village", "button_npc"};
        for (int i = 0; i < 5; ++i) text += entrytest::ControlLine("button", tabs[i], 12 + i * 80, 26, 76, 20, "T,");
        testsupport::WriteGameFile(path, text);
    }
};

TEST_F(InfoBookFrameTest, EachRequestAfterTheStartUpBuildOpensOrClosesTheBook) {
    CNInfoParentDlg* book = Standing();
    EXPECT_FALSE(book->IsShown());
    EXPECT_FALSE(book->IsActive());
    EXPECT_EQ(book->m_uiActionInterval, 400u);
    // The start-up build left the book hidden, so this first request opens it and the next one
    // closes it.
    client->CreateInterface(CNInfoParentDlg::kMainIndex, false);
    EXPECT_TRUE(book->IsActive());
    client->CreateInterface(CNInfoParentDlg::kMainIndex, false);
    EXPECT_FALSE(book->IsShown());
    EXPECT_FALSE(book->IsActive());
    // hidden by another hand (closing all dialogs), the next request opens it again
    client->CreateInterface(CNInfoParentDlg::kMainIndex, false);
    // Only the window is hidden, without the book's own closing. The next request must go by what
    // is shown and open the book, not close it a second time.
    book->Show(false);
    client->CreateInterface(CNInfoParentDlg::kMainIndex, false);
    EXPECT_TRUE(book->IsActive());
}

TEST_F(InfoBookFrameTest, ClosingTheFirstBookClosesTheSecondAndNotTheOtherWayRound) {
    CNInfoParentDlg* first = Standing();
    CNInfoParentDlg* second = Standing(CNInfoParentDlg::kSecondIndex);
    first->ShowPage();
    second->ShowPage();
    second->m_pCallback(second, 0, 0, nullptr);  // its close button
    EXPECT_FALSE(second->IsActive());
    EXPECT_TRUE(first->IsActive());
    // Opened again, so that closing the first book has a second one to take along.
    second->ShowPage();
    first->m_pCallback(first, 0, 0, nullptr);
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(second->IsActive());
    EXPECT_FALSE(second->IsShown());
}

TEST_F(InfoBookFrameTest, TheCurrentTabIsBoldAndDarkAndTheTimerCountsThirtyTicks) {
    CNInfoParentDlg* book = Standing();
    book->ShowPage();
    book->SelectPage(CNInfoParentDlg::TAB_MONSTER);
    for (SI16 tab = CNInfoParentDlg::TAB_ITEM; tab <= CNInfoParentDlg::TAB_NPC; ++tab) {
        const bool current = tab == CNInfoParentDlg::TAB_MONSTER;
        EXPECT_EQ(book->GetTab(tab)->m_siFontWeight, current ? 700 : 400) << tab;
        EXPECT_EQ(book->GetTab(tab)->m_uiTextColor, current ? InterfaceRGB(50, 60, 85) : InterfaceRGB(140, 150, 180))
            << tab;
    }
    EXPECT_EQ(book->GetTick(), 0);
    for (int i = 0; i < 31; ++i) book->Action();
    EXPECT_EQ(book->GetTick(), 31);
    book->Action();
    // The count was 31, past the limit, so it went back to 1 and this tick made it 2.
    EXPECT_EQ(book->GetTick(), 2);  // past 30 it starts again at 1
    book->SelectPage(CNInfoParentDlg::TAB_ITEM);
    // Changing the page sets the counter back to 0, which also gives the closed-book check below a
    // known start.
    EXPECT_EQ(book->GetTick(), 0);
    book->Hide();
    book->Action();
    EXPECT_EQ(book->GetTick(), 0);  // a closed book does not tick
}

TEST_F(InfoBookFrameTest, TheBookHandsAWarpAnswerOnlyToThePageOfItsNumber) {
    CNInfoParentDlg* book = Standing();
    sInfoWarpData warp{108, 1};
    std::vector<UI8> data(sizeof warp);
    std::memcpy(data.data(), &warp, sizeof warp);
    // The data is a valid warp and the answer is yes each time, so only the number can be the
    // reason that nothing is sent.
    for (SI16 number : {SI16{0}, SI16{2}, SI16{6}})
        book->RetMsgBox(true, number, data.data(), static_cast<SI16>(data.size()));
    EXPECT_TRUE(client->sent.empty());
    // 5 is the residents page's, the only page with that number
    book->RetMsgBox(true, CNInfoParentDlg::MSG_NPC_WARP, data.data(), static_cast<SI16>(data.size()));
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_PAID_WARP}));
}

TEST_F(InfoBookFrameTest, TheVillageAnswersOpenTheBookAtItsVillageTab) {
    // The body is kVillageTableCount zero bytes, passed through the same entry point as a packet
    // from the server.
    auto villageDisplay = [this] {
        const std::vector<UI8> bytes =
            testsupport::MsgBuilder(GAMEMSG_RESPONSE_VILLAGE_DISPLAY).Zeros(kVillageTableCount).Bytes();
        client->InBufferMessageOperation(bytes.data(), 1);
    };
    villageDisplay();  // no book yet: nothing
    EXPECT_EQ(client->GetDialog(CNInfoParentDlg::kMainIndex), nullptr);
    CNInfoParentDlg* book = Standing();
    villageDisplay();
    EXPECT_TRUE(book->IsActive());
    EXPECT_EQ(book->GetCurrentTab(), CNInfoParentDlg::TAB_VILLAGE);
    // Unlike a factory request, the answer does not toggle: a second one would otherwise close the
    // book.
    villageDisplay();  // an open book stays open
    EXPECT_TRUE(book->IsActive());
}

// The monster and village pages' close button: the book owns its pages, so the page only closes and
// stays the book's, to open again from its tab; the book's end deletes it once.
TEST_F(InfoBookFrameTest, APagesOwnCloseButtonClosesItAndTheBookKeepsIt) {
    CNInfoParentDlg* book = Standing();
    book->ShowPage();
    for (SI16 tab : {CNInfoParentDlg::TAB_MONSTER, CNInfoParentDlg::TAB_VILLAGE}) {
        SCOPED_TRACE(tab);
        book->SelectPage(tab);
        CNInfoPageDlg* page = book->GetPage(tab);
        ASSERT_TRUE(page->IsShown());
        page->m_pCallback(page, 0, 0, nullptr);
        // Runs the pending deletes, so a page that had queued itself for deletion would be gone
        // before the checks that follow.
        MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
        EXPECT_EQ(book->GetPage(tab), page);
        EXPECT_FALSE(page->IsShown());
        // Leaves for another tab first, so that coming back is a real change of page and has to
        // show it again.
        book->SelectPage(CNInfoParentDlg::TAB_ITEM);
        book->SelectPage(tab);
        EXPECT_TRUE(page->IsShown());
    }
    // Destroying the book inside the test brings a page deleted twice to light here.
    client->DestroyInterface(book);
}

TEST_F(InfoBookFrameTest, TheFindSwitchChoosesTheFramesLayout) {
    WriteFrameLayout("NInterface/Data/NInfoDlg/dlg_Ninfo_parent.ddf", 70);
    WriteFrameLayout("NInterface/Data/NInfoDlg/dlg_Ninfo_parent_J.ddf", 90);
    for (const auto& [on, x] : {std::pair<bool, SI16>{true, 70}, {false, 90}}) {
        SCOPED_TRACE(on);
        client->SetCountrySwitch(Switch_FindInfo, on);
        // Standing() returns an existing book unchanged, so the old one has to go before the
        // switch can affect the layout.
        if (CDialogBase* old = client->GetDialog(CNInfoParentDlg::kMainIndex)) client->DestroyInterface(old);
        CNInfoParentDlg* book = Standing();
        EXPECT_EQ(book->m_siX, x);
        // The hunt tab is the third, at 12 + 2 * 80 = 172 in both files; its position shows that
        // the tabs were read from the layout too.
        EXPECT_EQ(book->GetTab(CNInfoParentDlg::TAB_HUNT)->m_siX, 12 + 2 * 80);
    }
}

}  // namespace
