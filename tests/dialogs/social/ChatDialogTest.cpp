// The main chat window: the channel of a line by tab and prefix, the repeat refusal, the history,
// the size modes, the tabs kept in step with the player's village, guild, party and dress, docking,
// the megaphone's answer, and the lines from the server with their kinds, colours and refusals.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/NTimeUtil.h"
#include "client/cltClient.h"
#include "client/dialogtable/CommandFaces.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/DialogIndexSocial.h"
#include "client/frame/MainWindow.h"
#include "client/requests/DialogActionPump.h"
#include "common/records/cltSkillManager.h"
#include "interface/CButton.h"
#include "platform/NullWindow.h"
#include "dialogs/social/party/CNPartyDlg.h"
#include "tests/dialogs/social/SocialFixture.h"
#include "tests/support/RecordingDialogs.h"

using testsupport::Bytes;
using testsupport::Message;

namespace {

class ChatDialogTest : public socialtest::SocialFixture {};

TEST_F(ChatDialogTest, TheTabAndTheFirstByteChooseTheChannel) {
    struct sCase {
        SI32 tab;
        const char* line;
        const char* queued;
    };
    const sCase cases[] = {
        {0, "@x", "26550 x"},   {0, "#x", "26600 x"},  {0, "$x", "26560 x"},   {0, "!x", "26500 !x"},
        {0, "x", "26500 x"},    {1, "@x", "26550 @x"}, {1, "!x", "26500 x"},   {1, "x", "26550 x"},
        {2, "#x", "26600 #x"},  {2, "@x", "26550 x"},  {3, "$x", "26560 $x"},  {3, "#x", "26600 x"},
        {4, "@x", "26540 @x"},  {5, "!x", "26590 !x"}, {6, "$x", "26580 $x"},
    };
    for (const sCase& c : cases) {
        Chat()->SelectTab(c.tab);
        Enter(c.line);
        EXPECT_EQ(Queued(), (std::vector<std::string>{c.queued})) << c.tab << " " << c.line;
        EXPECT_STREQ(Chat()->GetInput()->GetText(), "");
    }
    Enter("");
    EXPECT_TRUE(Queued().empty());
}

TEST_F(ChatDialogTest, TheSameLineASeventhTimeIsRefusedBelowLevelOneHundred) {
    for (int i = 0; i < 7; ++i) Enter("hello");
    EXPECT_EQ(Queued().size(), 6u);
    EXPECT_EQ(HeadTexts(), (std::vector<std::string>{"t5943"}));
    EXPECT_EQ(MainManager<cltScreenMsg>(client)->GetMsgColor(0), InterfaceRGB(230, 70, 70));
    Enter("other");  // a different line resets the counter
    for (int i = 0; i < 5; ++i) Enter("other");
    EXPECT_EQ(Queued().size(), 6u);
    SetLevel(100);
    Enter("other");
    EXPECT_EQ(Queued(), (std::vector<std::string>{"26500 other"}));
    EXPECT_EQ(HeadTexts().size(), 1u);
}

TEST_F(ChatDialogTest, TheHistoryKeepsOneHundredAndOneLinesAndWalksThem) {
    for (int i = 0; i < 102; ++i) Enter(("line " + std::to_string(i)).c_str());
    EXPECT_EQ(Chat()->GetHistoryCount(), 101u);
    for (int i = 0; i < 105; ++i) Chat()->OnEvent(19, CNChatDlg::ID_INPUT);
    EXPECT_STREQ(Chat()->GetInput()->GetText(), "line 1");  // the oldest kept, and Up stays there
    Chat()->OnEvent(20, CNChatDlg::ID_INPUT);
    EXPECT_STREQ(Chat()->GetInput()->GetText(), "line 2");
    for (int i = 0; i < 99; ++i) Chat()->OnEvent(20, CNChatDlg::ID_INPUT);
    EXPECT_STREQ(Chat()->GetInput()->GetText(), "line 101");
    Chat()->OnEvent(20, CNChatDlg::ID_INPUT);  // Down from the last line empties the box
    EXPECT_STREQ(Chat()->GetInput()->GetText(), "");
    Chat()->OnEvent(19, CNChatDlg::ID_INPUT);
    EXPECT_STREQ(Chat()->GetInput()->GetText(), "line 101");
}

TEST_F(ChatDialogTest, TheSizeModesPlaceTheViewAndStopAtTheirEnds) {
    CNChatDlg* chat = Chat();
    const CChatEdit* view = chat->GetView();
    struct sMode {
        UI16 mode;
        bool shown;
        SI16 y, h;
        const char* tip;
        const char* sprite;
    };
    const char* k160 = "NInterface/Interface/INTERFACE_344X160_CHATEDIT.SPR";
    const char* k510 = "NInterface/Interface/INTERFACE_344X510_CHATEDIT.SPR";
    const sMode modes[] = {{2, true, -160, 150, "t3414", k160},
                           {3, true, -510, 500, "t5095", k510},
                           {0, false, -510, 500, "t3414", k510},  // hidden, the rest unchanged
                           {1, true, -90, 80, "t3414", "NInterface/Interface/INTERFACE_344X90_CHATEDIT.SPR"}};
    EXPECT_EQ(chat->GetSizeMode(), 1);
    for (const sMode& m : modes) {
        chat->OnEvent(0, CNChatDlg::ID_SIZE);
        EXPECT_EQ(chat->GetSizeMode(), m.mode);
        EXPECT_STREQ(view->m_szImageFile, m.sprite) << m.mode;
        EXPECT_EQ(view->IsShown(), m.shown) << m.mode;
        EXPECT_EQ(view->m_siY, m.y) << m.mode;
        EXPECT_EQ(view->m_siHeight, m.h) << m.mode;
        EXPECT_STREQ(chat->GetSizeButton()->GetToolTip(), m.tip) << m.mode;
        EXPECT_EQ(chat->GetTabButton(3)->m_siY, -15);
    }
    for (int i = 0; i < 5; ++i) chat->OnEvent(21, CNChatDlg::ID_INPUT);
    EXPECT_EQ(chat->GetSizeMode(), 3);
    for (int i = 0; i < 2; ++i) chat->OnEvent(22, CNChatDlg::ID_INPUT);
    for (int i = 0; i < 3; ++i) chat->OnEvent(18, CNChatDlg::ID_INPUT);
    EXPECT_EQ(chat->GetSizeMode(), 0);
}

TEST_F(ChatDialogTest, TheTabsFollowTheVillageGuildPartyAndDress) {
    CNChatDlg* chat = Chat();
    Person().clBI.siHomeVillage = 3;
    Person().clBI.clGuild.uiStatus = 2;
    Person().clBI.clGuild.uiGrade = 1;
    chat->Action();
    EXPECT_TRUE(chat->GetTabButton(1)->IsEnabled());
    EXPECT_TRUE(chat->GetTabButton(2)->IsEnabled());
    EXPECT_FALSE(chat->GetTabButton(3)->IsEnabled());  // no party
    auto* party = Dlg<CNPartyDlg>(DLG_PARTY);
    ASSERT_NE(party, nullptr);
    sPartyMemberBlock member = {};
    member.siCharUnique = 9;
    party->PartyCreated(4, false, member, member);
    chat->Action();
    EXPECT_TRUE(chat->GetTabButton(3)->IsEnabled());
    chat->OnEvent(0, CNChatDlg::ID_TAB0 + 3);
    party->Reset();  // the party is gone: its tab too, and tab 0 is chosen
    chat->Action();
    EXPECT_FALSE(chat->GetTabButton(3)->IsEnabled());
    EXPECT_EQ(chat->GetTab(), 0);
    g_clClientSettings.bChatTabFixed = true;
    g_clClientSettings.siChatTab = 0;
    chat->OnEvent(0, CNChatDlg::ID_TAB0 + 1);
    EXPECT_EQ(chat->GetTab(), 1);
    EXPECT_EQ(g_clClientSettings.siChatTab, 1);  // the player's click is kept
    // with the options dialog open, it keeps the tab too and writes its file
    client->CreateInterface(DLG_SOUNDONOFF, false);
    auto* options = dynamic_cast<testsupport::RecordingSoundOnOff*>(client->GetDialog(DLG_SOUNDONOFF));
    ASSERT_NE(options, nullptr);
    chat->OnEvent(0, CNChatDlg::ID_TAB0 + 2);
    chat->OnEvent(0, CNChatDlg::ID_TAB0 + 1);
    EXPECT_EQ(options->clKeptTabs, (std::vector<SI16>{2, 1}));
    Person().clBI.siHomeVillage = 0;  // leaving the village: tab 0, and the kept tab clicked again
    chat->Action();
    EXPECT_FALSE(chat->GetTabButton(1)->IsEnabled());
    EXPECT_EQ(chat->GetTab(), 1);
    EXPECT_EQ(g_clClientSettings.siChatTab, 1);
    g_clClientSettings.bChatTabFixed = false;
    chat->Action();
    Person().clBI.siHomeVillage = 3;
    chat->Action();
    Person().clBI.siHomeVillage = 0;
    chat->Action();
    EXPECT_EQ(chat->GetTab(), 0);
    Person().clBI.clGuild.uiStatus = 0;
    chat->Action();
    EXPECT_FALSE(chat->GetTabButton(2)->IsEnabled());

    Person().clCharItem.clItem[12].InitUnique(23505);
    chat->Action();
    EXPECT_FALSE(chat->IsTab6Shown());  // the byte beside the village is not 1
    Person().clBI.uiGRank = 1;
    chat->Action();
    EXPECT_TRUE(chat->IsTab6Shown());
    EXPECT_TRUE(chat->GetTabButton(6)->IsShown());
    for (SI32 i = 0; i < CNChatDlg::kTabs; ++i) EXPECT_EQ(chat->GetTabButton(i)->m_siX, 48 * i + 3);
    Person().clCharItem.clItem[12].InitUnique(23501);
    chat->Action();
    EXPECT_FALSE(chat->IsTab6Shown());
    for (SI32 i = 0; i < CNChatDlg::kTabs; ++i) EXPECT_EQ(chat->GetTabButton(i)->m_siX, 50 * i + 27);
}

TEST_F(ChatDialogTest, TheWindowSnapsToItsDockWithinFifteenPixels) {
    CNChatDlg* chat = Chat();
    const SI16 y0 = static_cast<SI16>(client->GetScreenYSize() - 24 - chat->m_siHeight);
    const SI16 x0 = client->Whole().IsFullScreen() ? 112 : 80;
    chat->m_siX = static_cast<SI16>(x0 + 10);
    chat->m_siY = static_cast<SI16>(y0 - 10);
    chat->Action();
    EXPECT_EQ(chat->m_siX, x0);
    EXPECT_EQ(chat->m_siY, y0);
    chat->m_siX = static_cast<SI16>(x0 + 20);
    chat->m_siY = static_cast<SI16>(y0 - 20);
    chat->Action();
    EXPECT_EQ(chat->m_siX, x0 + 20);
    EXPECT_EQ(chat->m_siY, y0 - 20);
}

TEST_F(ChatDialogTest, TheLineFilterShowsOnlyTheTabsKindButKeepsEveryLine) {
    client->SetCountrySwitch(95, true);
    CNChatDlg* chat = Chat();
    chat->OnEvent(0, CNChatDlg::ID_TAB0 + 2);
    EXPECT_EQ(chat->GetView()->GetLineKindFilter(), 12540);
    chat->AddChat("Ann", "hi", false, 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"12500 Ann|hi 10 2"}));
    chat->OnEvent(0, CNChatDlg::ID_TAB0);
    EXPECT_EQ(chat->GetView()->GetLineKindFilter(), 0);
}

// The megaphone's return data: mode, value and text as the box hands them back.
std::vector<UI8> MegaphoneData(UI16 mode, SI32 value, const char* text) {
    std::vector<UI8> data(134, 0);
    std::memcpy(data.data(), &mode, 2);
    std::memcpy(data.data() + 4, &value, 4);
    std::memcpy(data.data() + 8, text, std::strlen(text));
    return data;
}

TEST_F(ChatDialogTest, TheMegaphoneAnswerSendsOnlyWithOKAndTheWholeData) {
    CNChatDlg* chat = Chat();
    std::vector<UI8> data = MegaphoneData(12, 7, "loud");
    chat->RetMsgBox(false, 0, data.data(), 134);
    chat->RetMsgBox(true, 1, data.data(), 134);
    chat->RetMsgBox(true, 0, data.data(), 133);
    chat->RetMsgBox(true, 0, nullptr, 134);
    EXPECT_TRUE(client->sent.empty());
    chat->RetMsgBox(true, 0, data.data(), 134);
    char text[256] = "loud";
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], Message(117, Bytes().Put(UI16{13}).Put(UI16{12}).Put(SI32{7}).Raw(text, 5)));
}

// A message box that keeps the request and the return data it is shown.
struct KeptMsgBox : testsupport::RecordingPanel, CMsgBoxTarget {
    KeptMsgBox() : RecordingPanel(DLG_MSGBOX0) {}
    void SetUp(const sMsgBox& r, const UI8* d, SI16 length) override {
        request = r;
        data.assign(d, d + length);
    }
    static inline sMsgBox request;
    static inline std::vector<UI8> data;
};

TEST_F(ChatDialogTest, TheMegaphoneLineGoesOutOnlyOnceThePlayerConfirmsIt) {
    DialogClasses().Set(DLG_MSGBOX0, {[]() -> CDialogBase* { return new KeptMsgBox(); }, nullptr, nullptr});
    KeptMsgBox::data.clear();
    CNChatDlg* chat = Chat();
    Person().clCharItem.clItem[30].InitUnique(24045);
    EXPECT_EQ(client->SendChat(12, "hear me", 5), 1);
    EXPECT_TRUE(client->sent.empty());
    ASSERT_EQ(KeptMsgBox::data.size(), 134u);
    EXPECT_EQ(KeptMsgBox::request.pOwner, chat);
    EXPECT_EQ(KeptMsgBox::request.siKind, 1);
    EXPECT_STREQ(KeptMsgBox::request.szTitle, "t1856");
    EXPECT_EQ(KeptMsgBox::data, MegaphoneData(12, 5, "hear me"));
    chat->RetMsgBox(true, KeptMsgBox::request.siMsgNumber, KeptMsgBox::data.data(), 134);
    char text[256] = "hear me";
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], Message(117, Bytes().Put(UI16{16}).Put(UI16{12}).Put(SI32{5}).Raw(text, 8)));
}

TEST_F(ChatDialogTest, AMutedPlayerGetsTheMinutesInsteadOfTheMegaphone) {
    platform::SYSTEMTIME now = {};
    now.wYear = 2009, now.wMonth = 12, now.wDay = 25, now.wHour = 13;
    platform::SYSTEMTIME end;
    ASSERT_TRUE(AddSecondsToTime(&now, 600, &end));
    client->serverTime = now;
    me->muteEnd = end;
    std::vector<UI8> data = MegaphoneData(12, 0, "loud");
    Chat()->RetMsgBox(true, 0, data.data(), 134);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t5614/10 minutes left"}));
    me->muteEnd = now;  // the mute just ended: nothing at all
    Chat()->RetMsgBox(true, 0, data.data(), 134);
    EXPECT_EQ(Notices().size(), 1u);
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(ChatDialogTest, ChatLinesTakeTheirKindColourAndRefusal) {
    CNChatDlg* chat = Chat();
    chat->AddChat("Ann", "a", false, 0);
    chat->AddChat("Bob", "b", false, 1);
    chat->AddChat("Cid", "c", false, 2);
    chat->AddChat("Dee", "d", true, 3);  // a GM's party line
    chat->AddChat("Eve", "e", false, 9);
    const std::string name29(29, 'n');
    chat->AddChat(name29.c_str(), "long", false, 0);
    chat->AddChat(std::string(30, 'n').c_str(), "gone", false, 0);
    chat->AddChat("Ann", std::string(100, 't').c_str(), false, 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"12500 Ann|a 10 2", "12505 Bob|b 10 9", "12540 Cid|c 10 12",
                                                 "12510 Dee|d 10 10", "12500 Eve|e 10 10",
                                                 "12500 " + std::string(19, 'n') + "|long 10 2"}));
    Person().clChatOption.uiOption[1] = 1;  // village lines refused
    Person().clChatOption.uiOption[4] = 1;  // notices refused
    chat->AddChat("Bob", "b", false, 1);
    chat->AddNotice("GM", "notice");
    EXPECT_EQ(chat->GetView()->GetLineCount(), 6u);
    Person().clChatOption.uiOption[4] = 0;
    chat->AddNotice("GM", "notice");
    EXPECT_EQ(Lines().back(), "12515 GM|notice 10 10");
}

TEST_F(ChatDialogTest, MadeItemAndLevelNoticesFormatTheirTexts) {
    CNChatDlg* chat = Chat();
    chat->AddMakeItemNotice("Sword", 2, 0);
    chat->AddMakeItemNotice("Sword", 1, 1234567);
    auto* skills = client->Install(MainManagerMember<cltSkillManager>(), new cltSkillManager());
    skills->AddSkill(5, 1, 0, "SK", "Smith", 30, 0, 0, 0, 0);
    chat->AddLevelNotice("Ann", 21, 99, 5, 1);
    chat->AddLevelNotice("Ann", 0, 30, 5, 2);
    chat->AddLevelNotice("Ann", 0, 31, 5, 2);
    chat->AddLevelNotice("Ann", 0, 31, 6, 2);  // a skill without a name
    Person().clChatOption.uiOption[2] = 1;  // guild lines refused
    chat->AddLevelNotice("Ann", 50, 0, 0, 1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"12500 |Sword x2 made 9 9", "12500 |Sword x1 for 1,234,567 gold 9 9",
                                                 "12540 |t5561 Ann reached 21 10 12", "12505 |t1217 Ann: Smith at 31 10 9"}));
}

// The residents dialog's notices, as "name|text".
struct RecordingResidents : testsupport::RecordingPanel, cltResidentsFace {
    RecordingResidents() : RecordingPanel(DLG_RESIDENTS) {}
    void AddNotice(const char* name, const char* text) override { notices.push_back(std::string(name) + "|" + text); }
    void Toggle() override {}
    static inline std::vector<std::string> notices;
};

TEST_F(ChatDialogTest, ANoticeAlsoReachesTheResidentsDialogUnlessRefused) {
    CNChatDlg* chat = Chat();
    chat->AddNotice("GM", "before");  // no residents dialog: the view alone
    DialogClasses().Set(DLG_RESIDENTS, {[]() -> CDialogBase* { return new RecordingResidents(); }, nullptr, nullptr});
    RecordingResidents::notices.clear();
    client->CreateInterface(DLG_RESIDENTS, false);
    chat->AddNotice("GM", "open");
    Person().clChatOption.uiOption[4] = 1;
    chat->AddNotice("GM", "refused");
    chat->AddNotice(std::string(30, 'n').c_str(), "too long a name");
    EXPECT_EQ(RecordingResidents::notices, (std::vector<std::string>{"GM|open"}));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"12515 GM|before 10 10", "12515 GM|open 10 10"}));
}

TEST_F(ChatDialogTest, TheChatOptionSwitchAddsTheSettingsButtonAndNarrowsTheInput) {
    DialogClasses().Set(DLG_SETCHAT, {[]() -> CDialogBase* { return new testsupport::RecordingPanel(DLG_SETCHAT); }, nullptr, nullptr});
    struct sCase {
        bool option;
        const char* frame;
        SI16 inputWidth, emoticonX;
    };
    for (const sCase& c : {sCase{false, "NInterface/Interface/INTERFACE_344x42_CHAT.SPR", 260, 294},
                           sCase{true, "NInterface/Interface/INTERFACE_344X26_00_000.SPR", 240, 275}}) {
        client->SetCountrySwitch(120, c.option);
        CNChatDlg chat;
        chat.Create();
        EXPECT_STREQ(chat.m_szFrameSprite, c.frame);
        EXPECT_EQ(chat.GetInput()->m_siWidth, c.inputWidth);
        ASSERT_NE(chat.GetController(CNChatDlg::ID_EMOTICON), nullptr);
        EXPECT_EQ(chat.GetController(CNChatDlg::ID_EMOTICON)->m_siX, c.emoticonX);
        CControllerObj* settings = chat.GetController(CNChatDlg::ID_CHATOPTION);
        ASSERT_EQ(settings != nullptr, c.option);
        // the language indicator: the input method is closed here
        chat.DrawBack(0, 0);
        EXPECT_EQ(chat.GetController(CNChatDlg::ID_LANGUAGE)->m_siImageFrame, 4);
        if (!settings) continue;
        EXPECT_EQ(settings->m_siX, 297);
        chat.OnEvent(0, CNChatDlg::ID_CHATOPTION);
        EXPECT_NE(client->GetDialog(DLG_SETCHAT), nullptr);
    }
}

TEST_F(ChatDialogTest, EnterInGameFocusesTheInputAndTabThenWalksTheTabs) {
    CNChatDlg* chat = Chat();
    chat->Action();  // no village, guild or party: their tabs off
    platform::NullWindow window;
    client->Whole().pclWindow = &window;
    client->SetGameState(GAMESTATE_IN_GAME);
    client->uiFrame = 100;
    cltCommonLogic* before = pclClient;
    pclClient = client.get();
    MainWndProc(window, platform::UiMsg{platform::WM_KEYUP, platform::VK_RETURN, 0});
    EXPECT_TRUE(chat->IsInputFocused());
    MainWndProc(window, platform::UiMsg{platform::WM_COMMAND, platform::MakeWParam(40010, 1), 0});
    EXPECT_EQ(chat->GetTab(), 4);
    MainWndProc(window, platform::UiMsg{platform::WM_COMMAND, platform::MakeWParam(40068, 1), 0});
    EXPECT_EQ(chat->GetTab(), 0);
    client->Whole().pclWindow = nullptr;
    pclClient = before;
}

TEST_F(ChatDialogTest, TheClientReachesTheWindowThroughItsFace) {
    CNChatDlg* chat = Chat();
    chat->AddChat("Ann", "hi", false, 3);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"12510 Ann|hi 10 11"}));
    chat->AddLevelNotice("Ann", 21, 0, 0, 1);  // a member's level notice (7222)
    EXPECT_EQ(Lines(), (std::vector<std::string>{"12510 Ann|hi 10 11", "12540 |t5561 Ann reached 21 10 12"}));
    chat->AddNotice("GM", "notice");  // a named line with its chat-window flag (112)
    EXPECT_EQ(Lines().back(), "12515 GM|notice 10 10");
    auto* face = client->GetDialogFace<cltChatFace>(CNChatDlg::kIndex);
    ASSERT_EQ(face, chat);
    EXPECT_FALSE(face->IsInputFocused());
    face->FocusInput();
    EXPECT_TRUE(face->IsInputFocused());
    EXPECT_EQ(MainManager<CInterfaceMgr>(client)->GetFocusDialog(), chat);
    chat->SelectTab(4);
    face->NextTab();  // tab 5
    EXPECT_EQ(chat->GetTab(), 5);
    face->NextTab();
    EXPECT_EQ(chat->GetTab(), 0);
    face->PrevTab();
    EXPECT_EQ(chat->GetTab(), 5);

    chat->QueueRequest(CHATACTION_NORMAL, "one");
    chat->QueueRequest(CHATACTION_NORMAL, "two");
    RunDialogActionPump(client.get());
    EXPECT_EQ(chat->GetQueuedCount(), 1u);
}

}  // namespace
