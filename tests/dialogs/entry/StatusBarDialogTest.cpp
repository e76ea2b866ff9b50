// The status bar and its menus: the bar's size and place, the one click a second, the menus opened
// and closed by each other, the items' dialogs and requests, and the editions' home pages.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/ClientHooks.h"
#include "client/cltClient.h"
#include "client/dialogtable/CommandFaces.h"
#include "client/dialogtable/DialogTable.h"
#include "client/dialogtable/FriendFaces.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "dialogs/entry/statusbar/CNStatusBarDlg.h"
#include "dialogs/entry/statusbar/CNStatusMenuDlg.h"
#include "dialogs/entry/statusbar/StatusHomePages.h"
#include "interface/CButton.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CStaticText.h"
#include "platform/ErrorSink.h"
#include "platform/UrlOpener.h"
#include "tests/dialogs/entry/SendingClient.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/RecordingDialogs.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/DialogIndexSocial.h"

namespace {

using entrytest::SendingClient;
using testsupport::RecordingPanel;

// Takes the place of the system's browser, so a test sees the address and nothing is opened. It
// writes into the test's vector through a plain pointer, which is why TearDown uninstalls it
// before the fixture's members go.
class RecordingOpener : public platform::UrlOpener {
public:
    explicit RecordingOpener(std::vector<std::string>* opened) : m_opened(opened) {}
    const char* Name() const override { return "recording"; }

protected:
    bool Launch(const char* address) override {
        m_opened->push_back(address);
        return true;
    }

private:
    std::vector<std::string>* m_opened;
};

// The dialog table holds plain function pointers, which can't carry an index along. The template
// makes one function for each index instead.
template <SI16 kIndex>
CDialogBase* Panel() {
    return new RecordingPanel(kIndex);
}

// The quest window, toggled through its face.
class QuestWindow : public RecordingPanel, public cltQuestStatusFace {
public:
    // The show and hide calls of the face go through Show(), so IsWindowShown() and the dialog's
    // own shown flag agree.
    QuestWindow() : RecordingPanel(DLG_CHARSTATUSQUEST) {}
    void ShowWindow() override { Show(true); }
    void HideWindow() override { Show(false); }
    bool IsWindowShown() const override { return m_bShow; }
};

// The fixture sets up a client with a living player at id 1 and puts recording dialogs in the
// class table, so the menu items can be run without the real windows. Items are run through
// statusmenu::RunItem or a menu's OnEvent, and the outcome is read from which dialogs exist or are
// shown, from client->sent and from `opened`.
class StatusBarDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        m_saved = g_clClientSettings;
        // The home pages are a global that one test rewrites, so they are saved beside the
        // settings.
        m_savedPages = StatusHomePages();
        g_clClientSettings.bInterfaceSwitch = true;
        g_clTextMgr.Init();
        const std::string bytes = testsupport::TableBytes("8319\tResidents\n8326\tMinimap\n960\t%s | %s\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
        client = std::make_unique<SendingClient>();
        mgr = client->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        InstallClientHooks(client.get());
        // The table must be filled before an item runs, because the client makes a dialog from
        // whatever its index holds then. Entries 27 and 199 need classes of their own, since their
        // items toggle them and look at their shown state.
        for (auto [index, make] : std::initializer_list<std::pair<SI16, CDialogBase* (*)()>>{
                 {22, &Panel<22>},   {27, []() -> CDialogBase* { return new testsupport::RecordingMagicInfo(); }},   {28, &Panel<28>},   {29, &Panel<29>},   {43, &Panel<43>},
                 {131, &Panel<131>}, {135, &Panel<135>}, {199, []() -> CDialogBase* { return new QuestWindow(); }}, {247, &Panel<247>}, {263, &Panel<263>},
                 {267, &Panel<267>}, {346, &Panel<346>}, {376, &Panel<376>}})
            DialogClasses().Set(index, {make, nullptr, nullptr});
        DialogClasses().Set(DLG_NOTICEBOX, {[]() -> CDialogBase* { return new testsupport::RecordingNoticeBox(); }, nullptr,
                                  nullptr});
        client->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        client->InitNetwork();
        // Creates the player's character that GetChar(1) returns just below, so it has to follow
        // the character manager's installation.
        client->SetupMyChars();
        cltCharCommon* me = MainManager<cltCharManager>(client.get())->GetChar(1);
        ASSERT_NE(me, nullptr);
        cltPersonInfo person;
        // A life above zero makes the player alive; the exit test lowers it to 0 later.
        person.clIP.clCommon.siLife = 100;
        me->SetCharInfo(1, 77, 0, 0, 1, nullptr, nullptr, &person, nullptr);
        // The flag belongs to the class, not to one bar, so a click in an earlier test would
        // otherwise still count against the first click here.
        CNStatusBarDlg::HasClicked() = false;
        platform::InstallUrlOpener(std::make_unique<RecordingOpener>(&opened));
        client->sent.clear();  // what setting up the characters sent
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        platform::InstallUrlOpener(nullptr);
        client.reset();
        // The class table is global as well. It is reset only after the client, and with it the
        // dialogs made from the table, is gone.
        DialogClasses().ResetToDefaults();
        StatusHomePages() = m_savedPages;
        g_clClientSettings = m_saved;
        g_clTextMgr.Init();
        platform::TakeRecordedErrors();
    }
    // 13 is the bar, 323 the menu the bar opens, and 324 and 325 the two button menus opened from
    // there. The three menus start hidden.
    void BuildMenus() {
        for (SI16 index : {13, 323, 324, 325}) client->CreateInterface(index, true);
    }
    CNStatusBarDlg* Bar() { return dynamic_cast<CNStatusBarDlg*>(client->GetDialog(DLG_STATUSBAR)); }
    CNStatusMenuDlg* Menu() { return dynamic_cast<CNStatusMenuDlg*>(client->GetDialog(DLG_STATUSMENU)); }
    // False both for a dialog that was never built and for one that is hidden.
    bool Shown(SI16 index) { return client->GetDialog(index) && client->GetDialog(index)->IsShown(); }
    // True for a hidden dialog too, which makes it the right check for items that create a dialog,
    // while Shown() suits those that toggle one.
    bool Exists(SI16 index) { return client->GetDialog(index) != nullptr; }
    cltPersonInfo* Me() { return MainManager<cltCharManager>(client.get())->GetChar(1)->GetPersonInfo(); }

    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    std::unique_ptr<SendingClient> client;
    CInterfaceMgr* mgr = nullptr;
    std::vector<std::string> opened;

private:
    sClientSettings m_saved;
    sStatusHomePages m_savedPages;
};

TEST_F(StatusBarDialogTest, TheBarIsAsWideAsTheScreenModeAtTheBottomAndInFront) {
    // the large screen's view is as wide as the bar's picture; the small one's narrower
    const struct {
        SI32 screenMode;
        bool full;
        SI16 width, textX;
    } cases[] = {{2, true, 1024, 905}, {2, false, 960, 845}, {1, true, 800, 681}, {1, false, 800, 685}};
    // The text keeps its distance from the right end at either width: 1024 - 905 and 800 - 681 are
    // both 119 on the full screen, 960 - 845 and 800 - 685 both 115 in a window.
    for (const auto& [screenMode, full, width, textX] : cases) {
        SCOPED_TRACE(testing::Message() << "screen mode " << screenMode << (full ? " full screen" : " window"));
        g_clClientSettings.bFullScreen = full;
        // The resolution is set before the bar is rebuilt, because the bar takes its size and
        // place from it on creation.
        client->SetResolutionFromScreenMode(screenMode, full);
        client->siMapOriginX = 40;
        client->DestroyInterface(client->GetDialog(DLG_STATUSBAR));
        client->CreateInterface(DLG_STATUSBAR, true);
        CNStatusBarDlg* bar = Bar();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->m_siWidth, width);
        EXPECT_EQ(bar->m_siHeight, 25);
        EXPECT_EQ(bar->m_siX, 120);
        EXPECT_EQ(bar->m_siY, client->GetScreenYSize() - 25);
        EXPECT_TRUE(bar->m_bTopMost);
        EXPECT_EQ(bar->GetTextBox()->m_siX, textX);  // as far from the bar's right end as on the wide bar
        EXPECT_EQ(client->GetStatusBarHeight(), 25);
    }
    std::strcpy(client->szSelectedWorldName, "World1");
    client->UpdateVersionText();
    // rfind with position 0 finds the text only at the very start, so this is a prefix check that
    // leaves the version number open.
    EXPECT_EQ(std::string(Bar()->GetStatusText()).rfind("[World1_v.", 0), 0u);
    // A null text doesn't blank the bar; the world and version line is still there afterwards.
    Bar()->SetText(nullptr);
    EXPECT_EQ(std::string(Bar()->GetStatusText()).rfind("[World1_v.", 0), 0u);
    // 300 characters are cut to 255, and the text box shows the same cut text that the bar keeps.
    Bar()->SetText(std::string(300, 'x').c_str());
    EXPECT_EQ(std::strlen(Bar()->GetStatusText()), 255u);
    EXPECT_STREQ(Bar()->GetTextBox()->GetText(), Bar()->GetStatusText());
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

TEST_F(StatusBarDialogTest, OneClickASecondOpensAndClosesTheMenu) {
    BuildMenus();
    EXPECT_FALSE(Shown(323));
    EXPECT_FALSE(Shown(324));
    EXPECT_FALSE(Shown(325));
    client->CurrentClock = 10000;
    Bar()->OnEvent(0, CNStatusBarDlg::ID_MENU, Bar()->GetMenuButton());
    EXPECT_TRUE(Shown(323));
    // Only 500 after the first click, so it is ignored and the menu stays open.
    client->CurrentClock = 10500;
    Bar()->OnEvent(0, CNStatusBarDlg::ID_MENU, Bar()->GetMenuButton());
    EXPECT_TRUE(Shown(323));
    // a click on the prompt counts too
    client->CurrentClock = 11600;
    // 1600 after the first click, so it is accepted and starts a new wait.
    Bar()->OnEvent(0, CNStatusBarDlg::ID_PROMPT, Bar()->GetPromptButton());
    // This is 2000 after the last accepted menu click but only 400 after the one on the prompt, so
    // it is the prompt click that blocks it.
    client->CurrentClock = 12000;
    Bar()->OnEvent(0, CNStatusBarDlg::ID_MENU, Bar()->GetMenuButton());
    EXPECT_TRUE(Shown(323));
    // 1100 after the prompt click, so the menu closes. It is only 700 after the ignored click at
    // 12000, which shows that ignored clicks don't restart the wait.
    client->CurrentClock = 12700;
    Bar()->OnEvent(0, CNStatusBarDlg::ID_MENU, Bar()->GetMenuButton());
    EXPECT_FALSE(Shown(323));
    EXPECT_FALSE(Bar()->IsLinkSet());  // no prompt links a page
}

TEST_F(StatusBarDialogTest, TheButtonMenusCloseEachOtherAndEveryItemClosesAllThree) {
    BuildMenus();
    Menu()->ShowMenu(true);
    Menu()->OnEvent(0, CNStatusMenuDlg::ID_MENU1, nullptr);
    EXPECT_TRUE(Shown(324));
    // Opening the second button menu closes the first, while the menu they both belong to stays
    // open.
    Menu()->OnEvent(0, CNStatusMenuDlg::ID_MENU2, nullptr);
    EXPECT_FALSE(Shown(324));
    EXPECT_TRUE(Shown(325));
    EXPECT_TRUE(Shown(323));
    // The same item again closes its menu, and the first one can then be opened as before.
    Menu()->OnEvent(0, CNStatusMenuDlg::ID_MENU2, nullptr);
    EXPECT_FALSE(Shown(325));
    Menu()->OnEvent(0, CNStatusMenuDlg::ID_MENU1, nullptr);
    EXPECT_TRUE(Shown(324));

    auto* first = dynamic_cast<CNStatusButtonMenuBase*>(client->GetDialog(DLG_STATUSBUTTONMENU));
    // Choosing an item opens its dialog and closes the main menu and both button menus together.
    first->OnEvent(0, CNStatusButtonMenuDlg::ID_GUILD, nullptr);
    EXPECT_FALSE(Shown(323));
    EXPECT_FALSE(Shown(324));
    EXPECT_FALSE(Shown(325));
    EXPECT_TRUE(Exists(DLG_GUILDMEMBER));

    Menu()->ShowMenu(true);
    Menu()->OnEvent(0, CNStatusMenuDlg::ID_MENU1, nullptr);
    // Hiding the main menu takes an open button menu with it, so none is left standing alone.
    Menu()->ShowMenu(false);
    EXPECT_FALSE(Shown(323));
    EXPECT_FALSE(Shown(324));
}

TEST_F(StatusBarDialogTest, TheFirstButtonMenuHasTheLeagueOnlyUnderItsSwitchAndAreaOneHasItsFont) {
    for (bool league : {false, true}) {
        client->SetCountrySwitch(152, league);
        // The items are laid out on creation, so the menu has to be rebuilt for the switch to
        // show.
        client->DestroyInterface(client->GetDialog(DLG_STATUSBUTTONMENU));
        client->CreateInterface(DLG_STATUSBUTTONMENU, true);
        auto* first = dynamic_cast<CNStatusButtonMenuBase*>(client->GetDialog(DLG_STATUSBUTTONMENU));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetItemCount(), league ? 8 : 7);
        // One more item makes the menu 20 higher: 156 with seven items, 176 with eight.
        EXPECT_EQ(first->m_siHeight, league ? 176 : 156);
        // The bottom edge stays 76 above the bottom of the screen, so the extra item moves the top
        // edge up.
        EXPECT_EQ(first->m_siY, client->GetScreenYSize() - 76 - first->m_siHeight);
        EXPECT_STREQ(first->GetItem(0).szCaption, "Residents");
        EXPECT_EQ(first->GetButton(0)->m_siId, CNStatusButtonMenuDlg::ID_RESIDENTS);
    }
    // Set before BuildMenus(), which creates the main and the second button menu for the first
    // time in this test; they take their font from the area then.
    client->uiServiceArea = ConstServiceArea_Korea;
    BuildMenus();
    EXPECT_STREQ(Menu()->GetButton(0)->m_szFontName, "Harrowvale");
    EXPECT_EQ(Menu()->GetButton(0)->m_siFontHeight, 15);
    auto* second = dynamic_cast<CNStatusButtonMenuBase*>(client->GetDialog(DLG_STATUSBUTTONMENU2));
    EXPECT_STREQ(second->GetButton(0)->m_szFontName, "Harrowvale");
    EXPECT_EQ(second->GetButton(0)->m_siFontHeight, 15);
    EXPECT_EQ(second->m_siHeight, 116);
}

TEST_F(StatusBarDialogTest, TheItemsOpenTheirDialogs) {
    BuildMenus();
    statusmenu::RunItem(client.get(), CNStatusMenuDlg::ID_SKILL);
    EXPECT_FALSE(Exists(DLG_SKILL));  // not in the game state
    // The skill item needs both the game state and a skill manager. Each is added in turn, and the
    // dialog appears only when both are there.
    client->SetGameState(9);
    statusmenu::RunItem(client.get(), CNStatusMenuDlg::ID_SKILL);
    EXPECT_FALSE(Exists(DLG_SKILL));  // no skill manager
    client->Install(MainManagerMember<cltSkillManager>(), new cltSkillManager());
    statusmenu::RunItem(client.get(), CNStatusMenuDlg::ID_SKILL);
    EXPECT_TRUE(Exists(DLG_SKILL));

    // the toggles act on dialogs that exist, by their shown flag
    for (SI16 index : {27, 199}) {
        client->CreateInterface(index, false);
        // Both start from a known hidden state, so the first run of the item must show the dialog
        // and the second must hide it.
        client->GetDialog(index)->Show(false);
    }
    for (auto [id, index] : {std::pair<SI32, SI16>{CNStatusMenuDlg::ID_MAGIC, 27}, {CNStatusMenuDlg::ID_QUEST, 199}}) {
        statusmenu::RunItem(client.get(), id);
        EXPECT_TRUE(Shown(static_cast<SI16>(index))) << id;
        statusmenu::RunItem(client.get(), id);
        EXPECT_FALSE(Shown(static_cast<SI16>(index))) << id;
    }
    // the friend list toggles itself, which asks for the list on opening
    struct FriendList : CDialogBase, cltNewFriendFace {
        void Create() override {}
        // Counts the calls only, as the test wants to know that the item goes through Toggle() and
        // doesn't show or hide the dialog by itself.
        void Toggle() override { ++toggles; }
        void Hide() override {}
        SI32 toggles = 0;
    };
    statusmenu::RunItem(client.get(), CNStatusButtonMenuDlg::ID_FRIENDS);  // not built: nothing
    // The class is registered and the dialog built only after the first run of the item, which
    // therefore had nothing to toggle.
    DialogClasses().Set(DLG_NEWFRIEND, {[]() -> CDialogBase* { return new FriendList(); }, nullptr, nullptr});
    client->CreateInterface(DLG_NEWFRIEND, false);
    statusmenu::RunItem(client.get(), CNStatusButtonMenuDlg::ID_FRIENDS);
    statusmenu::RunItem(client.get(), CNStatusButtonMenuDlg::ID_FRIENDS);
    auto* list = dynamic_cast<FriendList*>(client->GetDialog(DLG_NEWFRIEND));
    ASSERT_NE(list, nullptr);
    // Two runs after the dialog was built count as two; the one before it left no trace.
    EXPECT_EQ(list->toggles, 2);
    // so does the residents dialog, which checks the home village and asks for the residents
    struct Residents : CDialogBase, cltResidentsFace {
        void Create() override {}
        void AddNotice(const char*, const char*) override {}
        void Toggle() override { ++toggles; }
        SI32 toggles = 0;
    };
    DialogClasses().Set(DLG_RESIDENTS, {[]() -> CDialogBase* { return new Residents(); }, nullptr, nullptr});
    client->CreateInterface(DLG_RESIDENTS, false);
    statusmenu::RunItem(client.get(), CNStatusButtonMenuDlg::ID_RESIDENTS);
    auto* residents = dynamic_cast<Residents*>(client->GetDialog(DLG_RESIDENTS));
    ASSERT_NE(residents, nullptr);
    EXPECT_EQ(residents->toggles, 1);

    // With switch 135 on, the quest item opens a different dialog and leaves the old quest window,
    // 199, hidden.
    client->SetCountrySwitch(135, true);
    statusmenu::RunItem(client.get(), CNStatusMenuDlg::ID_QUEST);
    EXPECT_TRUE(Exists(DLG_QUESTINFOPARENT));
    EXPECT_FALSE(Shown(199));

    for (auto [id, index] :
         {std::pair<SI32, SI16>{CNStatusButtonMenuDlg::ID_MASTERS, 43}, {CNStatusButtonMenuDlg::ID_PVPLEAGUE, 376}}) {
        statusmenu::RunItem(client.get(), id);
        EXPECT_TRUE(Exists(static_cast<SI16>(index))) << id;
    }
}

TEST_F(StatusBarDialogTest, TeacherAndPupilByAreaAndLevel) {
    // elsewhere than in Japan the teacher level is the server's setting (20 until it sends one)
    struct Case {
        UI32 area;
        SI32 teacherLevel;
        SI16 level;
        bool teacher, pupil, lowLevel;
    };
    // Japan ignores the setting: level 19 is a pupil even with the setting at 19, and level 20 a
    // teacher even with it at 30. In the English area the level is compared with the setting, so
    // 25 is a pupil under 30 and 15 a teacher under 15. The low-level dialog opens in each
    // Japanese case, and in the English area only beside the teacher's.
    const Case cases[] = {
        {ConstServiceArea_Japan, 20, 20, true, false, true},    {ConstServiceArea_Japan, 19, 19, false, true, true},
        {ConstServiceArea_Japan, 30, 20, true, false, true},    {ConstServiceArea_English, 20, 20, true, false, true},
        {ConstServiceArea_English, 20, 19, false, true, false}, {ConstServiceArea_English, 30, 25, false, true, false},
        {ConstServiceArea_English, 15, 15, true, false, true},
    };
    for (const Case& c : cases) {
        // The dialogs of the case before must go, since the checks below ask only whether one
        // exists.
        for (SI16 index : {28, 29, 247}) client->DestroyInterface(client->GetDialog(index));
        client->uiServiceArea = c.area;
        // Despite its name, this field holds the level from which a player counts as a teacher
        // outside Japan.
        client->siPupilLevelLimit = c.teacherLevel;
        Me()->clIP.clCommon.siLevel = c.level;
        statusmenu::RunItem(client.get(), CNStatusButtonMenuDlg::ID_TEACHER);
        EXPECT_EQ(Exists(DLG_FATHER), c.teacher) << c.area << " " << c.level;
        EXPECT_EQ(Exists(DLG_CHILD), c.pupil) << c.area << " " << c.level;
        EXPECT_EQ(Exists(DLG_LOWLEVEL), c.lowLevel) << c.area << " " << c.level;
    }
}

TEST_F(StatusBarDialogTest, TheShopItemsSendTheirModeAndExitFollowsTheDeathNotice) {
    statusmenu::RunItem(client.get(), CNStatusButtonMenuDlg::ID_SHOP0);
    statusmenu::RunItem(client.get(), CNStatusButtonMenuDlg::ID_SHOP1);
    ASSERT_EQ(client->sent.size(), 2u);
    // The mode is also the index of its message, because the items were run in the order 0, 1.
    for (SI32 mode : {0, 1}) {
        const std::vector<UI8>& m = client->sent[mode];
        // Thirteen bytes: the header of five, the player's unique number at 5, two zero bytes at
        // 7, and the mode as four bytes at 9.
        ASSERT_EQ(m.size(), 13u);
        EXPECT_EQ(GetPacketType(m.data()), 7002);
        SI16 unique = 0;
        SI32 sentMode = -1;
        std::memcpy(&unique, m.data() + 5, 2);
        std::memcpy(&sentMode, m.data() + 9, 4);
        EXPECT_EQ(unique, 77);
        EXPECT_EQ(m[7], 0);
        EXPECT_EQ(m[8], 0);
        EXPECT_EQ(sentMode, mode);
    }

    statusmenu::RunItem(client.get(), CNStatusButtonMenu2Dlg::ID_EXIT);
    EXPECT_TRUE(Exists(DLG_EXIT));
    EXPECT_FALSE(Exists(DLG_NOTICEBOX));
    client->DestroyInterface(client->GetDialog(DLG_EXIT));
    // A life of zero alone doesn't hold the exit back; the revive question must have been asked as
    // well.
    Me()->clIP.clCommon.siLife = 0;
    statusmenu::RunItem(client.get(), CNStatusButtonMenu2Dlg::ID_EXIT);
    EXPECT_TRUE(Exists(DLG_EXIT));  // dead, but no death notice asked
    client->DestroyInterface(client->GetDialog(DLG_EXIT));
    // With both conditions met, a notice of kind 1 appears and the exit dialog isn't created.
    client->bReviveAsked = true;
    statusmenu::RunItem(client.get(), CNStatusButtonMenu2Dlg::ID_EXIT);
    EXPECT_FALSE(Exists(DLG_EXIT));
    auto* box = testsupport::DialogAs<testsupport::RecordingNoticeBox>(client.get(), 192);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->clKinds, std::vector<SI32>{1});
}

TEST_F(StatusBarDialogTest, TheHomePageByAreaAndChannelOpensOnlyWebAddresses) {
    sStatusHomePages& pages = StatusHomePages();
    pages.strJapanTK = "https://tk.example/";
    pages.strJapanRB = "https://rb.example/";
    pages.strUSA = "https://usa.example/";
    pages.strEnglish = "https://english.example/";
    // An address that isn't a web page, to show that it is turned away before Launch() is reached.
    pages.strTaiwan = "file:///etc/passwd";
    struct Case {
        UI32 area;
        const char* account;
        const char* page;
    };
    // In Japan the letters after the @ choose the page, and an account without them or with a
    // channel that has no page opens nothing. In the English area a suffix such as @qz leads to
    // the USA page, and a plain account to the English one.
    const Case cases[] = {
        {ConstServiceArea_Japan, "player@TK", "https://tk.example/"},
        {ConstServiceArea_Japan, "player@RB", "https://rb.example/"},
        {ConstServiceArea_Japan, "player", nullptr},
        {ConstServiceArea_Japan, "player@XX", nullptr},
        {ConstServiceArea_Japan, "player@LD", nullptr},  // a channel without a page
        {ConstServiceArea_English, "player@qz", "https://usa.example/"},
        {ConstServiceArea_English, "player", "https://english.example/"},
        {ConstServiceArea_USA, "player", "https://usa.example/"},
        {256, "player@TK", nullptr},
        {ConstServiceArea_Taiwan, "player", nullptr},  // not a web address
    };
    for (const Case& c : cases) {
        // The whole list is compared, so the addresses of the case before have to be cleared.
        opened.clear();
        client->uiServiceArea = c.area;
        std::strcpy(client->szAccount, c.account);
        statusmenu::RunItem(client.get(), CNStatusMenuDlg::ID_HOMEPAGE);
        // A page is expected exactly once and with no other address beside it; a null page means
        // that nothing may be opened.
        if (c.page) EXPECT_EQ(opened, std::vector<std::string>{c.page}) << c.area << " " << c.account;
        else EXPECT_TRUE(opened.empty()) << c.area << " " << c.account;
    }
}

}  // namespace
