// The exit window and the exit confirmation: the window's buttons and pages by edition, its giving
// way outside the game and while the countdown runs, and the confirmation's three exits on the
// clock of the pass.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/NSession.h"
#include "client/cltClient.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexQuest.h"
#include "client/frame/QuitRequest.h"
#include "dialogs/menus/exit/CNExitConfirmDlg.h"
#include "dialogs/menus/exit/CNExitDlg.h"
#include "dialogs/menus/notices/CNNoticeBoxDlg.h"
#include "interface/CButton.h"
#include "interface/CImageStatic.h"
#include "interface/InterfaceScreen.h"
#include "platform/NullWindow.h"
#include "platform/Clock.h"
#include "tests/dialogs/menus/MenuWindowsFixture.h"

namespace {

using menustest::MenuWindowsFixture;

// Tests the exit window and its confirmation up to the point where the program would end. Quitting
// is seen through the global QuitRequestTime, zero meaning that nobody asked, and web pages are
// recorded instead of opened. Exit and Confirm open their window or return the one already open,
// so a test must know whether the last step closed it. Deletions are queued, and Gone runs them
// before it looks. Both clocks stand at 100000, which makes the quit time and the age of the
// server's last answer exact.
class ExitWindowsTest : public MenuWindowsFixture {
protected:
    void SetUp() override {
        MenuWindowsFixture::SetUp();
        // A global that outlives the fixture: a value left by another test would look like a quit
        // request.
        QuitRequestTime = 0;
        // The platform clock and the client's own clock must agree, since the windows work with
        // the time of the current pass.
        platform::SetFakeClock(100000);
        client->CurrentClock = 100000;
    }
    void TearDown() override {
        // The globals are put back before the base fixture takes the client down.
        QuitRequestTime = 0;
        platform::ClearFakeClock();
        MenuWindowsFixture::TearDown();
    }
    CNExitDlg* Exit() { return Dlg<CNExitDlg>(CNExitDlg::kIndex); }
    CNExitConfirmDlg* Confirm() { return Dlg<CNExitConfirmDlg>(CNExitConfirmDlg::kIndex); }
    CNNoticeBoxDlg* NoticeBox() { return dynamic_cast<CNNoticeBoxDlg*>(client->GetDialog(CNNoticeBoxDlg::kIndex)); }
    // The game link up (an established session) or down.
    void Link(bool up) {
        // The network is set up on the first call only; later calls change the state of the same
        // session.
        if (client->Whole().GetNetPool().GetCount() == 0) client->InitNetwork();
        NSession* game = client->Whole().GetNetPool().GetSession(cltClient::kGameLinkIndex);
        // A failed assertion leaves just this helper, not the test that called it.
        ASSERT_NE(game, nullptr);
        game->SetState(up ? SESSION_STATE_ESTABLISHED : SESSION_STATE_NONE);
    }
    // The window is gone once the manager ran its queued deletions.
    bool Gone(SI16 index) {
        // Closing a window only marks it, so without this step a closed window would still be
        // found.
        ProcessDeletes();
        return client->GetDialog(index) == nullptr;
    }
};

TEST_F(ExitWindowsTest, TheWindowBuildsItsControlsAndASecondRequestClosesIt) {
    // Comes before the first Exit, because the position is worked out while the window is built.
    client->siScreenMode = 2;
    CNExitDlg* exit = Exit();
    ASSERT_TRUE(exit->m_bCreated);
    EXPECT_EQ(exit->m_siX, 340);
    EXPECT_EQ(exit->m_siY, 230);
    EXPECT_STREQ(exit->GetPicture()->m_szImageFile, "NInterface/Image/Image_300x300_00_000.SPR");
    for (SI16 id = CNExitDlg::ID_ITEMMALL; id <= CNExitDlg::ID_HOMEPAGE; ++id) ASSERT_NE(exit->GetButton(id), nullptr);
    EXPECT_FALSE(exit->GetButton(CNExitDlg::ID_HOMEPAGE)->IsShown());
    // Creating a window that is already open counts as closing it, which makes the same request
    // work as a switch.
    client->CreateInterface(CNExitDlg::kIndex, false);
    EXPECT_TRUE(Gone(CNExitDlg::kIndex));
}

TEST_F(ExitWindowsTest, OutsideTheGameTheConfirmationTakesItsPlaceAndTheCountdownClosesIt) {
    client->SetGameState(GAMESTATE_CHAR_SELECT);
    Exit();
    // Before the game there is nothing to choose from, so the confirmation opens directly and the
    // exit window closes itself.
    EXPECT_NE(client->GetDialog(CNExitConfirmDlg::kIndex), nullptr);
    EXPECT_TRUE(Gone(CNExitDlg::kIndex));

    client->SetGameState(GAMESTATE_IN_GAME);
    client->CreateInterface(CNNoticeBoxDlg::kIndex, false);
    // Kind 3 is the running countdown. While it is shown, the exit window closes as soon as it is
    // made.
    NoticeBox()->Open(3);
    Exit();
    EXPECT_TRUE(Gone(CNExitDlg::kIndex));
    // The same box with another kind does not stand in the way, so it is the kind that counts and
    // not the open box.
    NoticeBox()->Open(1);
    Exit();
    EXPECT_FALSE(Gone(CNExitDlg::kIndex));
}

TEST_F(ExitWindowsTest, TheItemMallButtonByEditionAndMallState) {
    CommunityHosts().strChinaHelpPage = "http://help.example/";
    // In this edition the button leads to the help page and does not look at the mall.
    SetArea(ConstServiceArea_China);
    Exit()->OnControl(0, CNExitDlg::ID_ITEMMALL);
    EXPECT_EQ(WebPage(), "http://help.example/");
    EXPECT_TRUE(Gone(CNExitDlg::kIndex));

    SetArea(ConstServiceArea_Korea);
    // With the mall closed the player gets a notice instead of a window, and the exit window
    // closes all the same.
    OpenMall(false);
    Exit()->OnControl(0, CNExitDlg::ID_ITEMMALL);
    EXPECT_EQ(Notices(), std::vector<std::string>{"ItemMall/no mall on Lumen"});
    EXPECT_TRUE(Gone(CNExitDlg::kIndex));

    OpenMall(true);
    Exit()->OnControl(0, CNExitDlg::ID_ITEMMALL);
    EXPECT_NE(client->GetDialog(DLG_NEWITEMMALL), nullptr);

    // switch 34: the signed item-list page in Taiwan only, from the host and the fixed path
    SetSwitch(Switch_UseWebPageItemMall, true);
    ExitPages().strItemListHost = "https://shop.example";
    client->Whole().strBillingSecret = "abcdefghijklmnopqr";
    // Empties the address left by the first step, so that the check below can tell that no page
    // was opened.
    g_WebPageDlg.Open("", 0, 0, 0, nullptr);
    Exit()->OnControl(0, CNExitDlg::ID_ITEMMALL);
    EXPECT_EQ(WebPage(), "");
    // Nothing but the edition changes here. The switch and the host were already set when the
    // click before opened no page.
    SetArea(ConstServiceArea_Taiwan);
    Exit()->OnControl(0, CNExitDlg::ID_ITEMMALL);
    EXPECT_EQ(WebPage(),
              "https://shop.example/charge/vardun/vardunitemlist.asp?server_index=100&m_idPlayer=4321&m_szName=Hero"
              "&user_id=tester&md5=c92fbe922a3854d866091344e373a6dc");
}

TEST_F(ExitWindowsTest, BackToTheLoginSendsItsRequestAndWipesTheSavedLoginOfChannelOneOnly) {
    SetArea(ConstServiceArea_Japan);
    // The ending of the account decides: "@TK" loses the saved login, "@RB" keeps it.
    for (const auto& [account, wiped] : {std::pair<const char*, bool>{"tester@TK", true}, {"tester@RB", false}}) {
        SCOPED_TRACE(account);
        std::snprintf(Person().clBI.szAccountID, sizeof Person().clBI.szAccountID, "%s", account);
        // Filled again for each case, since the first one wipes both fields.
        std::snprintf(client->szAccount, sizeof client->szAccount, "%s", "saved");
        std::snprintf(client->Whole().szPassword, sizeof client->Whole().szPassword, "%s", "secret");
        client->sent.clear();
        Exit()->OnControl(0, CNExitDlg::ID_LOGIN);
        ASSERT_EQ(client->sent.size(), 1u);
        // Five bytes are a bare header, so the request has no content beyond its type, 109.
        EXPECT_EQ(client->sent[0].size(), 5u);
        EXPECT_EQ(GetPacketType(client->sent[0].data()), 109);
        // wiped where they lie: every byte zero
        EXPECT_EQ(std::string(client->Whole().szPassword, sizeof client->Whole().szPassword) == std::string(sizeof client->Whole().szPassword, '\0'),
                  wiped);
        // For the account name it is enough that the first byte is zero, while the password is
        // compared over its whole length.
        EXPECT_EQ(client->szAccount[0] == 0, wiped);
        EXPECT_FALSE(Gone(CNExitDlg::kIndex));  // the answer closes it
    }
}

TEST_F(ExitWindowsTest, BackToTheCharacterSelectionLeavesTheGameAndClosesTheDialogs) {
    Dlg<testsupport::RecordingPanel>(DLG_NEWQUEST);
    // This recorder counts the calls that close it, which tells a proper closing from a bare
    // deletion.
    auto* quest = Dlg<testsupport::RecordingQuest>(DLG_QUEST);
    quest->Show(true);
    // The flag marks a window that must survive when all dialogs are closed; it is shown first, so
    // that hiding it can be seen.
    Inv()->m_bKeepOnCloseAll = true;
    Inv()->Show(true);
    Exit()->OnControl(0, CNExitDlg::ID_CHARSELECT);
    // The state changes at once, in the click itself, without waiting for an answer.
    EXPECT_EQ(client->GetGameState(), GAMESTATE_CHAR_LIST);
    EXPECT_EQ(quest->siCloseCalls, 1);
    EXPECT_TRUE(Gone(89));
    EXPECT_TRUE(Gone(CNExitDlg::kIndex));
    EXPECT_NE(client->GetDialog(DLG_NEWINVENTORY0), nullptr);  // a standing window is hidden, not deleted
    EXPECT_FALSE(Inv()->IsShown());
}

TEST_F(ExitWindowsTest, CancelCloseAndExitButtons) {
    // Event 1 on the same button must leave the window open.
    Exit()->OnControl(1, CNExitDlg::ID_CANCEL);  // not a click
    EXPECT_FALSE(Gone(CNExitDlg::kIndex));
    Exit()->OnControl(0, CNExitDlg::ID_CANCEL);
    EXPECT_TRUE(Gone(CNExitDlg::kIndex));
    // Id 0 is the close button, and it does not look at the event, so even 7 closes the window.
    Exit()->OnControl(7, 0);  // the close button on any event
    EXPECT_TRUE(Gone(CNExitDlg::kIndex));
    // The exit button does not quit by itself. It hands over to the confirmation and closes.
    Exit()->OnControl(0, CNExitDlg::ID_EXIT);
    EXPECT_TRUE(Gone(CNExitDlg::kIndex));
    EXPECT_NE(client->GetDialog(CNExitConfirmDlg::kIndex), nullptr);
}

TEST_F(ExitWindowsTest, TheHomeAndPromotionPagesByEditionFromTheSettings) {
    // Each page gets its own host, so the recorded address shows which setting was used.
    sExitPages& pages = ExitPages();
    pages.strPageK = "http://k.example/";
    pages.strPageJ = "http://j.example/";
    pages.strPageA = "http://a.example/";
    pages.strPageE = "https://e.example/";
    pages.strPageT = "http://t.example/";
    pages.strPageQ = "http://q.example/";
    pages.strPageU = "http://u.example/";
    pages.strPageV = "http://v.example/";
    struct Case {
        UI32 area;
        const char* account;
        const char* home;   // empty: nothing opens
        const char* promo;  // empty: nothing opens
    };
    // In the English edition the account's ending picks the page: "@qzt" leads both clicks to page
    // A, "@qz" sends the home button to E and the picture to A, and no ending sends both to E. The
    // Taiwan home button falls back to page K.
    const Case cases[] = {
        {ConstServiceArea_Korea, "a", "http://k.example/", "http://k.example/"},
        {ConstServiceArea_China, "a", "", ""},
        {ConstServiceArea_Japan, "a", "http://j.example/", ""},
        {ConstServiceArea_English, "a@qzt", "http://a.example/", "http://a.example/"},
        {ConstServiceArea_English, "a@qz", "https://e.example/", "http://a.example/"},
        {ConstServiceArea_English, "a", "https://e.example/", "https://e.example/"},
        {ConstServiceArea_Taiwan, "a", "http://k.example/", "http://t.example/"},
        {ConstServiceArea_USA, "a", "http://a.example/", "http://a.example/"},
        {ConstServiceArea_QZTChina, "a", "http://q.example/", "http://a.example/"},
        {ConstServiceArea_Europe, "a", "http://u.example/", "http://v.example/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.area) + " " + c.account);
        SetArea(c.area);
        std::snprintf(client->szAccount, sizeof client->szAccount, "%s", c.account);
        // Emptied for each case, so the comparison covers the pages of this edition alone.
        urls->opened.clear();
        Exit()->OnControl(0, CNExitDlg::ID_HOMEPAGE);
        EXPECT_TRUE(Gone(CNExitDlg::kIndex));
        // The home button closed its window, so this call makes a new one. Event 0 leaves it open,
        // and the next line reaches the same window.
        Exit()->OnControl(0, CNExitDlg::ID_PICTURE);  // the picture answers only its click event
        Exit()->OnControl(CNExitDlg::kPictureClick, CNExitDlg::ID_PICTURE);
        // In the order of the clicks, home first. An empty entry adds nothing, so an unexpected
        // page makes the lists differ.
        std::vector<std::string> want;
        if (c.home[0]) want.emplace_back(c.home);
        if (c.promo[0]) want.emplace_back(c.promo);
        EXPECT_EQ(urls->opened, want);
        // the Japanese picture does nothing at all: the window stays
        EXPECT_EQ(Gone(CNExitDlg::kIndex), c.area != ConstServiceArea_Japan);
        // Removes the window the Japanese case leaves, so that the next edition begins with a new
        // one.
        if (CDialogBase* left = client->GetDialog(CNExitDlg::kIndex)) client->DestroyInterface(left);
    }
}

TEST_F(ExitWindowsTest, OnlyWebAddressesOfTheSettingsOpen) {
    SetArea(ConstServiceArea_Korea);
    // An empty setting, a local file, a program name in front of a good address, and a script. The
    // address has to begin as a web address; containing one is not enough.
    for (const char* page : {"", "file:///etc/passwd", "IEXPLORE.EXE http://k.example/", "javascript:x"}) {
        ExitPages().strPageK = page;
        Exit()->OnControl(0, CNExitDlg::ID_HOMEPAGE);
        // The window closes even when its page is refused, so a bad setting does not hold the
        // player there.
        EXPECT_TRUE(Gone(CNExitDlg::kIndex));
        Exit()->OnControl(CNExitDlg::kPictureClick, CNExitDlg::ID_PICTURE);
        EXPECT_TRUE(Gone(CNExitDlg::kIndex));
    }
    EXPECT_TRUE(urls->opened.empty());
}

TEST_F(ExitWindowsTest, TheConfirmationInTheGameCountsDownWhileTheLinkIsUpAndQuitsWithoutIt) {
    client->siScreenMode = 1;
    CNExitConfirmDlg* confirm = Confirm();
    EXPECT_EQ(confirm->m_siX, 370);
    EXPECT_EQ(confirm->m_siY, 300);
    EXPECT_EQ(confirm->m_uiFadeInTime, 200u);
    // With the link up, the exit button starts the countdown and neither sends nor quits by
    // itself.
    Link(true);
    confirm->OnControl(0, CNExitConfirmDlg::ID_EXIT);
    ASSERT_NE(NoticeBox(), nullptr);
    EXPECT_EQ(NoticeBox()->GetKind(), 3);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(QuitRequestTime.load(), 0u);
    EXPECT_TRUE(Gone(CNExitConfirmDlg::kIndex));

    // The countdown's box must go first, or the check for no box below would find this one.
    client->DestroyInterface(NoticeBox());
    Link(false);
    Confirm()->OnControl(0, CNExitConfirmDlg::ID_EXIT);
    EXPECT_EQ(NoticeBox(), nullptr);
    EXPECT_TRUE(client->sent.empty());
    // The quit request carries the time of the current pass, which the setup fixed at 100000.
    EXPECT_EQ(QuitRequestTime.load(), 100000u);
    EXPECT_TRUE(Gone(CNExitConfirmDlg::kIndex));
}

TEST_F(ExitWindowsTest, TheConfirmationBeforeTheGameAsksTheServerOnlyWhileItAnswers) {
    client->SetGameState(GAMESTATE_CHAR_SELECT);
    // Both the flag and an established link are set here, so the cases differ in the age of the
    // last answer alone.
    client->Whole().uiGameCoderReady = 1;
    Link(true);
    struct Case {
        UI32 lastAnswer;  // 0: no game message yet
        bool asks;
    };
    // The limit is 5000 ms and includes its end: an answer at 95000 still counts, one at 94999
    // does not. A zero means that none has come yet and is treated as if the server answered.
    for (const Case& c : {Case{0, true}, Case{100000 - 3000, true}, Case{100000 - 5000, true},
                          Case{100000 - 5001, false}, Case{100000 - 6000, false}}) {
        SCOPED_TRACE(c.lastAnswer);
        client->uiLastServerAnswer = c.lastAnswer;
        client->sent.clear();
        // Cleared for each case, since a quit time from the one before would pass for a new
        // request.
        QuitRequestTime = 0;
        Confirm()->OnControl(0, CNExitConfirmDlg::ID_EXIT);
        EXPECT_EQ(SentTypes(), c.asks ? std::vector<UI16>{107} : std::vector<UI16>{});
        // Exactly one of the two happens: either the server is asked with message 107, or the
        // program quits directly.
        EXPECT_EQ(QuitRequestTime.load() != 0, !c.asks);
        EXPECT_TRUE(Gone(CNExitConfirmDlg::kIndex));
    }
    // without the link flag the program quits at once
    client->Whole().uiGameCoderReady = 0;
    // Zero is a value that did ask above, so here the missing flag alone keeps the request from
    // being sent.
    client->uiLastServerAnswer = 0;
    client->sent.clear();
    Confirm()->OnControl(0, CNExitConfirmDlg::ID_EXIT);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_NE(QuitRequestTime.load(), 0u);
}

TEST_F(ExitWindowsTest, TheConfirmationHoldsTheClicksInFrontUntilItIsAnsweredAndEscapeClosesIt) {
    CInterfaceMgr* mgr = MainManager<CInterfaceMgr>(client);
    // Opened first, so that the confirmation comes to lie in front of it.
    CNExitDlg* behind = Exit();  // in the game it stays until its exit button asks
    CNExitConfirmDlg* confirm = Confirm();
    EXPECT_TRUE(confirm->m_bModal);
    EXPECT_TRUE(confirm->m_bTopMost);
    EXPECT_EQ(mgr->GetFront(), confirm);
    EXPECT_EQ(mgr->GetFocusDialog(), confirm);
    // a press on the window behind is swallowed: it takes neither the focus nor the front
    const SI32 x = behind->m_siX + 20 - kInterfaceOffsetX, y = behind->m_siY + 60 - kInterfaceOffsetY;
    // The window lives on this test's stack. The client gets a plain pointer to it, which has to
    // be taken back before the test ends.
    platform::NullWindow window{platform::WindowDesc{}};
    client->Whole().pclWindow = &window;
    // The cursor is moved to the same point as the message, so both ways of asking for the
    // position agree.
    window.SetCursorPos(x, y);
    uintptr_t buttons = platform::MK_LBUTTON;
    intptr_t point = platform::MakePointLParam(x, y);
    // True means that the press was used up, although no window acted on it. The focus checks
    // below show that it went no further.
    EXPECT_TRUE(mgr->MsgProc(platform::WM_LBUTTONDOWN, &buttons, &point));
    EXPECT_EQ(mgr->GetFront(), confirm);
    EXPECT_EQ(mgr->GetFocusDialog(), confirm);
    // Escape answers it as its close button, and the clicks are free again
    uintptr_t escape = platform::VK_ESCAPE;
    intptr_t none = 0;
    EXPECT_TRUE(mgr->MsgProc(platform::WM_KEYDOWN, &escape, &none));
    EXPECT_TRUE(Gone(CNExitConfirmDlg::kIndex));
    // Escape closes the confirmation without asking to quit, just as its close button does.
    EXPECT_EQ(QuitRequestTime.load(), 0u);
    // The very same press now reaches the window behind, so it was the confirmation that held it
    // and not the chosen point.
    EXPECT_TRUE(mgr->MsgProc(platform::WM_LBUTTONDOWN, &buttons, &point));
    EXPECT_EQ(mgr->GetFocusDialog(), behind);
    // Takes back the pointer while the window still exists, since the teardown runs after it is
    // gone.
    client->Whole().pclWindow = nullptr;
}

TEST_F(ExitWindowsTest, TheConfirmationsCancelAndCloseOnlyClose) {
    // As in the exit window, the cancel button listens to event 0 alone, while the close button
    // further down takes event 4 too.
    Confirm()->OnControl(1, CNExitConfirmDlg::ID_CANCEL);
    EXPECT_FALSE(Gone(CNExitConfirmDlg::kIndex));
    Confirm()->OnControl(0, CNExitConfirmDlg::ID_CANCEL);
    EXPECT_TRUE(Gone(CNExitConfirmDlg::kIndex));
    Confirm()->OnControl(4, 0);
    EXPECT_TRUE(Gone(CNExitConfirmDlg::kIndex));
    client->CreateInterface(CNExitConfirmDlg::kIndex, false);
    client->CreateInterface(CNExitConfirmDlg::kIndex, false);  // asked again: closes
    EXPECT_TRUE(Gone(CNExitConfirmDlg::kIndex));
    // None of the ways to close has sent a message or set the quit time.
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(QuitRequestTime.load(), 0u);
}

}  // namespace
