// The menu bar: what it builds by screen mode, its snap back to its line, its buttons and the
// item-mall step by edition, with the signed billing link of the Taiwanese edition.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/NClientSettings.h"
#include "NLib/NClientUtil.h"
#include "client/cltClient.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMall.h"
#include "dialogs/menus/bars/CNMenuBarDlg.h"
#include "dialogs/menus/bars/MenuWindowSupport.h"
#include "interface/CButton.h"
#include "interface/CMsgBoxDlg.h"
#include "tests/dialogs/menus/MenuWindowsFixture.h"

namespace {

using menustest::MenuWindowsFixture;

// Opens the bar in a chosen screen mode, presses its buttons and sets the mall's billing data.
// Click goes through Bar with its defaults, so each click also sets screen mode 2 and turns full
// screen off.
class MenuBarTest : public MenuWindowsFixture {
protected:
    // The mode and the full-screen flag are written before the bar is asked for, because a newly
    // made bar builds itself by them.
    CNMenuBarDlg* Bar(SI32 screenMode = 2, bool fullScreen = false) {
        client->siScreenMode = screenMode;
        g_clClientSettings.bFullScreen = fullScreen;
        return Dlg<CNMenuBarDlg>(CNMenuBarDlg::kIndex);
    }
    void Click(SI16 id) { Bar()->OnEvent(0, id); }
    void SetBilling(const std::string& address, const std::string& salt) {
        client->Whole().strBillingAddress = address;
        client->Whole().strBillingSecret = salt;
    }
    static constexpr char kSalt[] = "abcdefghijklmnopqr";
    // The full link for the player, name and account that the fixture's SetUp writes. It is
    // compared as a whole, so a change in the order of the parameters or in the signed text breaks
    // the match.
    static constexpr char kGolden[] =
        "https://billing.example/charge?server_index=100&m_idPlayer=4321&m_szName=Hero&user_id=tester"
        "&md5=c92fbe922a3854d866091344e373a6dc";
};

TEST_F(MenuBarTest, ScreenModeOneBuildsNothingAndTheWideModesBuildFiveButtonsAtTheirHome) {
    struct Case {
        SI32 mode;
        bool fullScreen;
        bool built;
        SI16 homeX;
    };
    for (const Case& c : {Case{1, false, false, 0}, Case{2, false, true, 424}, Case{4, true, true, 456}}) {
        SCOPED_TRACE(c.mode);
        // A bar that exists already would keep what it built for the previous mode, so each case
        // starts without one.
        if (CDialogBase* old = client->GetDialog(CNMenuBarDlg::kIndex)) client->DestroyInterface(old);
        CNMenuBarDlg* bar = Bar(c.mode, c.fullScreen);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->m_bCreated, c.built);
        if (!c.built) {
            EXPECT_EQ(bar->FirstController(), nullptr);
            // hidden unbuilt, it keeps its place under its own id
            g_clDialogPosTable = cltDialogPosTable();
            bar->Show(false);
            EXPECT_EQ(g_clDialogPosTable.Get(0)->uiFlag, 0);
            continue;
        }
        EXPECT_EQ(bar->m_siX, c.homeX);
        EXPECT_EQ(bar->m_siY, client->GetScreenYSize() - 50);
        // The buttons stand 113 apart: 111 of width and a gap of 2, so 25 is followed by 138 and
        // 251. The index below relies on the button ids being consecutive.
        const SI16 xs[] = {25, 138, 251, 364, 477};
        for (SI16 id = CNMenuBarDlg::ID_STATUS; id <= CNMenuBarDlg::ID_ITEMMALL; ++id) {
            CButton* button = bar->GetButton(id);
            ASSERT_NE(button, nullptr) << id;
            EXPECT_EQ(button->m_siX, xs[id - CNMenuBarDlg::ID_STATUS]);
            EXPECT_EQ(button->m_siWidth, 111);
        }
        EXPECT_STREQ(bar->GetButton(CNMenuBarDlg::ID_STATUS)->GetToolTip(), "Alt+A");
        EXPECT_FALSE(bar->GetButton(CNMenuBarDlg::ID_ITEMMALL)->HasToolTip());
    }
}

TEST_F(MenuBarTest, ABarNearItsLineSnapsBackAndOneFartherAwayStays) {
    CNMenuBarDlg* bar = Bar();
    const SI16 lineY = bar->m_siY;
    struct Case {
        SI32 dy, dx;
        SI32 wantY, wantX;
    };
    // Less than 15 pixels counts as near. The height is tested first and the side only follows it:
    // at dy 14 the bar returns to its line while dx 15 stays, but at dy 15 even a dx of 3 is left
    // alone.
    for (const Case& c : {Case{-14, 14, 0, 0}, Case{14, 15, 0, 15}, Case{-15, 0, -15, 0}, Case{15, 3, 15, 3}}) {
        SCOPED_TRACE(std::to_string(c.dy) + " " + std::to_string(c.dx));
        bar->m_siY = static_cast<SI16>(lineY + c.dy);
        // 424 is the bar's home in screen mode 2, the default of Bar. Both coordinates are set
        // anew for each case, so no case depends on the one before.
        bar->m_siX = static_cast<SI16>(424 + c.dx);
        bar->Action();
        EXPECT_EQ(bar->m_siY, lineY + c.wantY);
        EXPECT_EQ(bar->m_siX, 424 + c.wantX);
    }
}

TEST_F(MenuBarTest, TheButtonsOpenTheirWindowsAndEveryClickPlaysTheMenuSound) {
    Bar();
    // equipment: shown and hidden in turn
    CDialogBase* equip = Dlg<CDialogBase>(DLG_CHARSTATUSEQUIP);
    equip->Show(false);
    Click(CNMenuBarDlg::ID_EQUIP);
    EXPECT_TRUE(equip->IsShown());
    Click(CNMenuBarDlg::ID_EQUIP);
    EXPECT_FALSE(equip->IsShown());
    // inventory: opened, then every inventory window hidden
    Inv()->Show(false);
    // The main window is hidden while the horse's is shown, so the second click has to hide a
    // window that the first did not open.
    Inv(238)->Show(true);
    Click(CNMenuBarDlg::ID_INVENTORY);
    EXPECT_TRUE(Inv()->IsShown());
    Click(CNMenuBarDlg::ID_INVENTORY);
    EXPECT_FALSE(Inv()->IsShown());
    EXPECT_FALSE(Inv(238)->IsShown());
    // the info book is asked for (its Create toggles it), staying one of the windows kept when all
    // close, and the status window toggled
    Click(CNMenuBarDlg::ID_INFOBOOK);
    Click(CNMenuBarDlg::ID_INFOBOOK);
    EXPECT_EQ(Dlg<testsupport::RecordingPanel>(DLG_INFOPARENT0)->siCreateCalls, 2);
    EXPECT_TRUE(client->GetDialog(DLG_INFOPARENT0)->m_bKeepOnCloseAll);
    Click(CNMenuBarDlg::ID_STATUS);
    EXPECT_EQ(Dlg<testsupport::RecordingCharStatus>(DLG_CHARSTATUS)->siCreateCalls, 1);
    // Two clicks each on equipment, inventory and info book and one on status make seven sounds.
    EXPECT_EQ(client->sounds, std::vector<SI32>(7, kMenuClick));
    // another event or control does nothing
    Bar()->OnEvent(1, CNMenuBarDlg::ID_EQUIP);
    Bar()->OnEvent(0, 57);
    EXPECT_EQ(client->sounds.size(), 7u);
}

TEST_F(MenuBarTest, AClosedMallShowsItsNoticeInEveryEditionButChina) {
    OpenMall(false);
    for (UI32 area : {ConstServiceArea_Korea, ConstServiceArea_Japan, ConstServiceArea_English, ConstServiceArea_Taiwan,
                      ConstServiceArea_USA, ConstServiceArea_QZTChina, ConstServiceArea_Europe}) {
        SetArea(area);
        Click(CNMenuBarDlg::ID_ITEMMALL);
    }
    // The notice is text 962, "no mall on %s", filled with the world name Lumen, once for each of
    // the seven areas.
    EXPECT_EQ(Notices(), std::vector<std::string>(7, "ItemMall/no mall on Lumen"));
    SetArea(ConstServiceArea_China);
    Click(CNMenuBarDlg::ID_ITEMMALL);
    // The count is still 7, so the Chinese edition added no notice of its own.
    EXPECT_EQ(Notices().size(), 7u);
}

TEST_F(MenuBarTest, AnOpenMallBuildsTheItemMallWithoutSwitch34AndOpensTheSignedLinkOnlyInTaiwan) {
    OpenMall(true);
    SetBilling("https://billing.example/charge", kSalt);
    SetArea(ConstServiceArea_Korea);
    Click(CNMenuBarDlg::ID_ITEMMALL);
    EXPECT_NE(client->GetDialog(DLG_NEWITEMMALL), nullptr);
    // Removed so that the last check of this test can show that the web page opens in place of the
    // mall window and not beside it.
    client->DestroyInterface(client->GetDialog(DLG_NEWITEMMALL));

    SetSwitch(Switch_UseWebPageItemMall, true);
    Click(CNMenuBarDlg::ID_ITEMMALL);  // another edition: nothing
    EXPECT_EQ(WebPage(), "");
    SetArea(ConstServiceArea_Taiwan);
    Click(CNMenuBarDlg::ID_ITEMMALL);
    EXPECT_EQ(WebPage(), kGolden);
    EXPECT_EQ(g_WebPageDlg.GetRect().width, 970);
    EXPECT_EQ(g_WebPageDlg.GetRect().height, 756);
    EXPECT_EQ(client->GetDialog(DLG_NEWITEMMALL), nullptr);
}

TEST_F(MenuBarTest, TheBillingLinkNeedsAWebAddressAndASaltAndKeepsTheSaltOutOfTheLink) {
    OpenMall(true);
    SetSwitch(Switch_UseWebPageItemMall, true);
    SetArea(ConstServiceArea_Taiwan);
    // Each row breaks a single condition: no address, no salt, and two addresses whose scheme is
    // not a web one. The first pair spells out its type because the list takes its element type
    // from it.
    for (const auto& [address, salt] : {std::pair<std::string, std::string>{"", kSalt},
                                        {"https://billing.example/charge", ""},
                                        {"file:///etc/passwd", kSalt},
                                        {"javascript:alert(1)", kSalt}}) {
        SetBilling(address, salt);
        Click(CNMenuBarDlg::ID_ITEMMALL);
        EXPECT_EQ(WebPage(), "") << address;
    }
    // a name that would end the query is encoded; the salt shows nowhere
    Person().clBI.clPerson.Set(4321, "a&b=c");
    // This address already has a query, so the parameters continue it with & and not with a second
    // question mark.
    const std::string link = client->Whole().MakeSignedBillingLink("http://billing.example/p?x=1", kSalt);
    // rfind with position 0 looks only at the start, so this is a test for the prefix; the digest
    // that follows is left open.
    EXPECT_EQ(link.rfind("http://billing.example/p?x=1&server_index=100&m_idPlayer=4321&m_szName=a%26b%3Dc&", 0), 0u)
        << link;
    EXPECT_EQ(link.find(kSalt), std::string::npos);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

TEST_F(MenuBarTest, ChinaGivesOrdinaryPlayersTheHelpPageAndAsksAGMFirst) {
    SetArea(ConstServiceArea_China);
    OpenMall(false);
    CommunityHosts().strChinaHelpPage = "http://help.example/";
    Click(CNMenuBarDlg::ID_ITEMMALL);
    EXPECT_EQ(WebPage(), "http://help.example/");
    EXPECT_EQ(Box(), nullptr);

    // The same click now opens a question, and nothing else may happen until it is answered.
    me->SetGMLevel(90);
    Click(CNMenuBarDlg::ID_ITEMMALL);
    ASSERT_NE(Box(), nullptr);
    EXPECT_STREQ(Box()->GetRequest().szTitle, "t4314");
    EXPECT_STREQ(Box()->GetRequest().szText, "t7547");
    EXPECT_EQ(Box()->GetRequest().siMsgNumber, CNMenuBarDlg::kMallQuestion);
    EXPECT_TRUE(Notices().empty());
    // A refusal and a yes to some other message number both do nothing. Only a yes with
    // kMallQuestion goes on, and it ends in the notice because the mall is closed.
    Bar()->RetMsgBox(false, CNMenuBarDlg::kMallQuestion, nullptr, 0);
    Bar()->RetMsgBox(true, 1, nullptr, 0);
    EXPECT_TRUE(Notices().empty());
    Bar()->RetMsgBox(true, CNMenuBarDlg::kMallQuestion, nullptr, 0);
    EXPECT_EQ(Notices(), std::vector<std::string>{"ItemMall/no mall on Lumen"});
}

}  // namespace
