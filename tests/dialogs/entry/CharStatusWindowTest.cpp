// The character status window and its person page: the window's toggle, tabs, timer, answers, OK
// and Warp buttons; the page's values, gauges, damage range and bonus points, driven through their
// controls and the answers of their message boxes.
#include <gtest/gtest.h>

#include <cmath>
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
#include "client/dialogtable/DialogTable.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemManagerClient.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/entry/EntryFamily.h"
#include "dialogs/entry/charstatus/CNCharStatusAssetDlg.h"
#include "dialogs/entry/charstatus/CNCharStatusDlg.h"
#include "dialogs/entry/charstatus/CNCharStatusHorseDlg.h"
#include "dialogs/entry/charstatus/CNCharStatusPersonDlg.h"
#include "dialogs/entry/charstatus/CNCharStatusSummonDlg.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CStaticText.h"
#include "platform/ErrorSink.h"
#include "platform/NullWindow.h"
#include "platform/UiMsg.h"
#include "tests/dialogs/entry/CharStatusWindowLayouts.h"
#include "tests/dialogs/entry/SendingClient.h"
#include "common/services/NamingQuestQueries.h"
#include "tests/support/FakeQuestQueries.h"
#include "tests/support/FakeService.h"
#include "common/protocol/Msg0200CharStatus.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/RecordingGraphics.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexMenus.h"

namespace {

using entrytest::SendingClient;

// The unique number shared by the character at index 1 and the client's own-character field. Tests
// that need a client without its own character use 999, which no character here has.
constexpr SI32 kMyUnique = 10;

// A message box that records its title, text, kind and number.
struct BoxRecorder : testsupport::RecordingPanel, CMsgBoxTarget {
    // The box answers to the common message box index, so requests a page makes through that index
    // end up here.
    BoxRecorder() : RecordingPanel(DLG_MSGBOX0) {}
    void SetUp(const sMsgBox& request, const UI8*, SI16) override {
        // Joined with slashes in the order title, text, kind, number: the apply question reads
        // "t6438/t6437/2/7". The last part is the number a test passes back to RetMsgBox to answer
        // that box.
        shown.push_back(std::string(request.szTitle) + "/" + request.szText + "/" + std::to_string(request.siKind) +
                        "/" + std::to_string(request.siMsgNumber));
    }
    // Static, so the list outlives the boxes that filled it and can be read after they are gone.
    // For the same reason it carries over from test to test unless SetUp clears it.
    static inline std::vector<std::string> shown;
};

// Gives each test a client with one own character: index 1, kind 2, name "Hero", level 100, life
// 100, Korean service area. A test first changes the records, area or switches, then calls Build
// or OpenCharStatus, since the layout and several texts are settled when the window is built.
// Messages, notices and boxes are recorded instead of shown, and tests compare those records.
class CharStatusWindowTest : public ::testing::Test {
protected:
    // Each test writes its layouts into its own folder: tests run side by side.
    testsupport::TempGameFolder dir;
    // The global settings are saved before they are changed, and the layouts go into the folder
    // that the member above has already set up. Texts, dialog classes, managers and the character
    // follow, and the records of sent messages and errors are emptied last so that a test sees its
    // own alone.
    void SetUp() override {
        platform::SetErrorEcho(false);
        m_saved = g_clClientSettings;
        g_clClientSettings.bInterfaceSwitch = true;
        entrytest::WriteCharStatusLayouts();
        g_clTextMgr.Init();
        std::string texts;
        // Each plain text is given its own number as content, so text 605 reads "t605". An
        // expected "t605/t608" therefore names the two text numbers the code has to pick.
        for (int n : {599, 1121, 8253, 372, 449, 600, 605, 608, 609, 836, 1413, 3722, 3889, 5603, 6033, 6437, 6438, 6572, 8297, 8298,
                      4365, 4367, 5267, 6288, 6541, 8259, 8260, 8261, 8262, 8263, 8264, 10154})
            texts += std::to_string(n) + "\tt" + std::to_string(n) + "\n";
        // Texts that are filled with values keep their placeholders behind a short word, so a list
        // line such as "base 33" shows both which text was chosen and which value went into it.
        texts += "657\tbase %d\n659\ttotal %d\n661\tequip %d\n6414\tstatus %d\n";
        texts += "658\tworn %d\n660\tpct %d\n6577\tguild %d\n7794\tform #value#\n9771\telixir #value#\n";
        texts += "649\tlevel %d\n650\tweapon %d-%d\n651\tbare %d-%d\n652\textra %d\n653\tmagic %d\n654\tmbase %d\n";
        texts += "655\tstr %d\n656\tpct1 %d%c\n6490\tpct2 %d%c\n10088\tpct3 %d%c\n809\tarmour %d\n";
        const std::string bytes = testsupport::TableBytes(texts);
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));

        client = std::make_unique<SendingClient>();
        client->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        InstallClientHooks(client.get());
        // The family's classes are registered first; the recording ones then take over the indices
        // of the message, notify and notice boxes.
        RegisterEntryDialogClasses(DialogClasses());
        DialogClasses().Set(DLG_MSGBOX0, {[]() -> CDialogBase* { return new BoxRecorder(); }, nullptr, nullptr});
        DialogClasses().Set(DLG_NOTIFYMSG, {[]() -> CDialogBase* { return new testsupport::RecordingNotifyMsg(); }, nullptr,
                                 nullptr});
        DialogClasses().Set(DLG_NOTICEBOX, {[]() -> CDialogBase* { return new testsupport::RecordingNoticeBox(); }, nullptr,
                                  nullptr});
        // The unary plus turns each captureless lambda into a plain function pointer. The two
        // lambdas have different types, and the conditional operator needs a common one.
        for (SI16 index : {SI16(96), SI16(332)})
            DialogClasses().Set(index, {index == 96 ? +[]() -> CDialogBase* { return new testsupport::RecordingPanel(DLG_CHANGEGREETING); }
                                                    : +[]() -> CDialogBase* { return new testsupport::RecordingPanel(DLG_SUMMONRESET); },
                                        nullptr, nullptr});
        BoxRecorder::shown.clear();
        client->uiServiceArea = ConstServiceArea_Korea;
        auto* items = client->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
        items->InitItemTypes();
        client->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        client->InitNetwork();
        client->SetupMyChars();
        cltCharCommon* me = MainManager<cltCharManager>(client.get())->GetChar(1);
        ASSERT_NE(me, nullptr);
        cltPersonInfo person;
        person.clBI.SetKind(2);
        person.clBI.clPerson.Set(77, "Hero");
        person.clIP.clCommon.siLevel = 100;
        person.clIP.clCommon.siLife = 100;
        // The record is handed over with the unique number that the next line makes the client's
        // own. Where the two differ, the client has no own character, which is what two of the
        // tests bring about on purpose.
        me->SetCharInfo(1, kMyUnique, 0, 0, 1, nullptr, nullptr, &person, nullptr);
        client->siMyCharUnique = kMyUnique;
        // Setting up the network and the character may already have queued messages, and the tests
        // compare the whole list of sent ones.
        client->sent.clear();
        platform::TakeRecordedErrors();
    }
    // The client goes first, while the dialog classes, settings and texts it was built with are
    // still in place. The keyboard device is cleared because one test sets it to a local object of
    // its own body, and the pointer must not carry over into the next test.
    void TearDown() override {
        client.reset();
        DialogClasses().ResetToDefaults();
        g_clClientSettings = m_saved;
        g_clTextMgr.Init();
        platform::SetKeyboardDevice(nullptr);
        platform::TakeRecordedErrors();
    }

    // Returns the live record, not a copy, so a change counts from the next refresh or handler
    // call. The index 1 is the one SetUp has checked; without that character the dereference would
    // be invalid.
    cltPersonInfo& Me() { return *MainManager<cltCharManager>(client.get())->GetChar(1)->GetPersonInfo(); }
    // The same character seen through its client class, which holds the derived values in clParam,
    // the status and the transformation. Tests write these directly, so they must do so after
    // whatever step last worked them out.
    cltCharClient& MeChar() { return *MainManager<cltCharManager>(client.get())->GetCharClient(1); }
    // Looks the window up anew on each call and gives null when there is none, so it also serves
    // to check that the window is gone.
    CNCharStatusDlg* Window() { return dynamic_cast<CNCharStatusDlg*>(client->GetDialog(DLG_CHARSTATUS)); }
    // Creates the window without asking for it to be shown; tests that need it visible call Show.
    // The reference is valid until the window is destroyed, so after DestroyInterface or
    // ProcessDeletes a test has to build again and use the new one.
    CNCharStatusDlg& Build() {
        client->CreateInterface(DLG_CHARSTATUS, false);
        EXPECT_NE(Window(), nullptr);
        client->sent.clear();  // what the horse page asks for when it is built
        return *Window();
    }
    // Needs an existing window that has its person page. The page is replaced together with the
    // window, so tests call this again after a rebuild and do not keep the old reference.
    CNCharStatusPersonDlg& Person() { return *Window()->GetPersonPage(); }
    // The control must be in the layout that is loaded, because the pointer is used unchecked here
    // and in the next helper. A number found in one person layout alone needs the matching setting
    // of switch 103.
    std::string Edit(SI16 id) { return Person().Get<CEditBox>(id)->GetText(); }
    std::string Static(SI16 id) { return Person().Get<CStaticText>(id)->GetText(); }
    // Gives the type and the full length, header included, of each message since the list was last
    // cleared, in sending order. The bodies are checked separately from kPacketHeaderSize on.
    std::vector<std::pair<UI16, size_t>> Sent() const {
        std::vector<std::pair<UI16, size_t>> out;
        for (const auto& m : client->sent) out.push_back({GetPacketType(m.data()), m.size()});
        return out;
    }
    // The notify window keeps its texts for the whole test, so the list grows. Tests therefore
    // look at back() or at the size, and get an empty list as long as no notify window exists.
    std::vector<std::string> Notices() {
        std::vector<std::string> out;
        if (auto* notify = dynamic_cast<testsupport::RecordingNotifyMsg*>(client->GetDialog(DLG_NOTIFYMSG)))
            for (const auto& t : notify->clTexts) out.push_back(t.title + "/" + t.text);
        return out;
    }
    // Calls the handler directly, past any check of the mouse, of visibility or of the enabled
    // state, so a click also reaches a hidden window or a disabled button. A dialog that is
    // neither of the two classes, or null, is silently ignored.
    void Click(CDialogController* dialog, SI16 id) {
        if (auto* self = dynamic_cast<CNCharStatusDlg*>(dialog)) self->OnEvent(0, id, nullptr);
        else if (auto* page = dynamic_cast<CNCharStatusPersonDlg*>(dialog)) page->OnEvent(0, id, nullptr);
    }

    std::unique_ptr<SendingClient> client;
    // The settings as they were before SetUp switched bInterfaceSwitch on; they are global, so
    // TearDown has to put them back for later tests.
    sClientSettings m_saved;
};

// ---- the window ----

TEST_F(CharStatusWindowTest, TheCommandOpensOnThePersonTabThenTogglesKeepingTheLastTab) {
    // The first call creates and shows the window. Each later call in this test flips its
    // visibility, and the window object stays the same, which is why w may be used to the end.
    ASSERT_EQ(client->OpenCharStatus(), 1);
    CNCharStatusDlg& w = *Window();
    EXPECT_TRUE(w.IsShown());
    // The qualified call skips virtual dispatch and asks the base class, so both answers have to
    // agree. A window that changed one state without the other would fail here.
    EXPECT_TRUE(w.CDialogController::IsShown());
    EXPECT_EQ(w.GetCurrentPage(), CNCharStatusDlg::PAGE_PERSON);
    EXPECT_TRUE(Person().IsShownPage());
    EXPECT_FALSE(w.GetHorsePage()->IsShownPage());
    // The tab of the current page is bold at weight 700 and the others have the normal 400. One
    // chosen and one unchosen tab are compared.
    EXPECT_EQ(w.GetButton(CNCharStatusDlg::ID_PERSON)->m_siFontWeight, 700);
    EXPECT_EQ(w.GetButton(CNCharStatusDlg::ID_HORSE)->m_siFontWeight, 400);
    EXPECT_TRUE(w.m_bActionTimer);
    EXPECT_EQ(w.m_uiActionInterval, 800u);

    client->OpenCharStatus();
    EXPECT_FALSE(w.IsShown());
    EXPECT_FALSE(w.CDialogController::IsShown());

    // The page choice has to be kept although nothing is visible, since the next OpenCharStatus
    // must come back on the asset page instead of the person page it first opened on.
    Click(&w, CNCharStatusDlg::ID_STOCK);  // chosen while hidden
    Me().clIP.clCommon.siBonus = 0;
    Me().clBankMoney.itMoney = 4321;
    client->OpenCharStatus();
    EXPECT_TRUE(w.IsShown());
    EXPECT_EQ(w.GetCurrentPage(), CNCharStatusDlg::PAGE_ASSET);
    EXPECT_TRUE(w.GetAssetPage()->IsShownPage());
    EXPECT_FALSE(Person().IsShownPage());
    EXPECT_NE(w.GetAssetPage()->GetEdit(3053)->GetText(), std::string());  // refreshed on showing
}

TEST_F(CharStatusWindowTest, WithoutTheOwnCharacterTheFirstCreateDeletesTheWindow) {
    client->siMyCharUnique = 999;
    // Creation still yields a window object, but one without a person page, and Show leaves it
    // hidden. It can be looked up until ProcessDeletes carries out the queued deletion, so code
    // running in between must cope with the null page.
    client->CreateInterface(DLG_CHARSTATUS, false);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->GetPersonPage(), nullptr);
    Window()->Show();
    EXPECT_FALSE(Window()->IsShown());
    MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(DLG_CHARSTATUS), nullptr);
}

TEST_F(CharStatusWindowTest, AnswersReachThePageOfTheirNumberRange) {
    CNCharStatusDlg& w = Build();
    // Leaves room for the one strength point that is placed again before each answer.
    Me().clIP.clCommon.siBonus = 5;
    struct Case {
        SI16 number;
        std::vector<UI16> sent;
    };
    // Each answer is a yes. Number 7 belongs to the person page and sends the pending point as
    // message 250, and 12 belongs to the horse page and asks to free the horse. The other numbers,
    // including 10, 20 and 30 at the round limits, must send nothing.
    for (const Case& c : {Case{7, {250}}, Case{0, {}}, Case{8, {}}, Case{9, {}}, Case{12, {GAMEMSG_REQUEST_HORSEFREE}},
                          Case{13, {}}, Case{10, {}}, Case{20, {}}, Case{29, {}}, Case{30, {}}, Case{31, {}}, Case{32, {}}}) {
        // Number 7 uses up the pending points, so every case starts again with exactly one. A
        // wrongly routed answer that applied the points would then show up as a 250 in its own
        // case.
        Person().ClearPendingPoints();
        Person().AddPendingPoints(CNCharStatusPersonDlg::ABILITY_STR, 1);
        client->sent.clear();
        w.RetMsgBox(true, c.number, nullptr, 0);
        std::vector<UI16> types;
        for (const auto& s : Sent()) types.push_back(s.first);
        EXPECT_EQ(types, c.sent) << c.number;
    }
}

// The first refresh comes on the first tick, the next 25 ticks later, and from then on they are 30
// apart: 26, 56, 86. The next would be 116, beyond the 90 ticks tried here.
TEST_F(CharStatusWindowTest, TheAssetTabIsRefreshedOnTicksOneAndTwentySixThenEveryThirtieth) {
    CNCharStatusDlg& w = Build();
    w.Show();
    Click(&w, CNCharStatusDlg::ID_STOCK);
    CEditBox* bank = w.GetAssetPage()->GetEdit(3053);
    std::vector<SI32> refreshed;
    for (SI32 tick = 1; tick <= 90; ++tick) {
        // Emptied before each tick, so any text found afterwards was written by that very call.
        // Without this the text from choosing the tab would make each tick look like a refresh.
        bank->SetText("");
        w.Action();
        if (bank->GetText()[0] != '\0') refreshed.push_back(tick);
    }
    EXPECT_EQ(refreshed, (std::vector<SI32>{1, 26, 56, 86}));

    // the timer pass refreshes every page, also with the window hidden
    w.Hide();
    bank->SetText("");
    CEditBox* bonus = Person().Get<CEditBox>(CNCharStatusPersonDlg::ID_BONUS);
    bonus->SetText("");
    // One past the interval of 800, counted from the last action time, so the pass is due. Both
    // boxes were emptied before, and the bonus box shows that the person page is refreshed
    // although the asset page is the current one.
    w.ActionTick(w.m_uiLastActionTime + 801);
    EXPECT_NE(bank->GetText()[0], '\0');
    EXPECT_NE(bonus->GetText()[0], '\0');
}

TEST_F(CharStatusWindowTest, TheNameTabFontFollowsTheNameLengthAndTheArea) {
    struct Case {
        UI32 area;
        const char* name;
        SI16 height;
        UI32 format;
    };
    // The names have 10, 11 and 13 letters. In Korea the height drops from 12 to 10 between 10 and
    // 11 letters, and in the English area from 13 to 12. The format is 53 up to 11 letters and 21
    // for 13 in both areas tried with that length; 12 letters are not covered.
    for (const Case& c : {Case{ConstServiceArea_Korea, "Abcdefghijk", 10, 53}, Case{ConstServiceArea_Korea, "Abcdefghijklm", 10, 21},
                          Case{ConstServiceArea_English, "Abcdefghijk", 12, 53}, Case{ConstServiceArea_Korea, "Abcdefghij", 12, 53},
                          Case{ConstServiceArea_Taiwan, "Abcdefghij", 12, 53}, Case{ConstServiceArea_English, "Abcdefghij", 13, 53},
                          Case{ConstServiceArea_Europe, "Abcdefghijklm", 12, 21}}) {
        client->uiServiceArea = c.area;
        Me().clBI.clPerson.Set(77, c.name);
        // The tab takes its name and font when the window is built, so the window of the previous
        // case has to go before Build is called with the new area and name.
        if (CDialogBase* old = client->GetDialog(DLG_CHARSTATUS)) client->DestroyInterface(old);
        CButton* tab = Build().GetButton(CNCharStatusDlg::ID_PERSON);
        EXPECT_EQ(tab->m_siFontHeight, c.height) << c.name << " " << c.area;
        EXPECT_EQ(tab->m_uiTextFormat, c.format) << c.name << " " << c.area;
        EXPECT_STREQ(tab->GetText(), c.name);
    }
}

TEST_F(CharStatusWindowTest, OkClosesOrOpensTheGreetingAndSummonResetWindowsOnce) {
    CNCharStatusDlg& plain = Build();
    EXPECT_STREQ(plain.GetButton(CNCharStatusDlg::ID_OK)->GetText(), "t3889");
    Click(&plain, CNCharStatusDlg::ID_OK);
    // OK only queues the deletion, and the window can still be found until this call. The
    // reference named plain is dead afterwards, so the second half builds a new window.
    MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(DLG_CHARSTATUS), nullptr);

    // Set before the second Build. With both switches on, OK no longer closes the window: its
    // label and action follow the tab, with text 8298 and the summon reset window on the summon
    // tab, and text 8297 and the greeting window on the person and horse tabs.
    client->SetCountrySwitch(103, true);
    client->SetCountrySwitch(112, true);
    CNCharStatusDlg& w = Build();
    EXPECT_STREQ(w.GetButton(CNCharStatusDlg::ID_OK)->GetText(), "t8297");
    Click(&w, CNCharStatusDlg::ID_SUMMON);
    EXPECT_STREQ(w.GetButton(CNCharStatusDlg::ID_OK)->GetText(), "t8298");
    Click(&w, CNCharStatusDlg::ID_OK);
    // The second click finds the reset window already open and must not create it again, which the
    // creation count of 1 below confirms.
    Click(&w, CNCharStatusDlg::ID_OK);
    auto* reset = dynamic_cast<testsupport::RecordingPanel*>(client->GetDialog(DLG_SUMMONRESET));
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->siCreateCalls, 1);
    EXPECT_EQ(client->GetDialog(DLG_CHANGEGREETING), nullptr);
    Click(&w, CNCharStatusDlg::ID_HORSE);
    EXPECT_STREQ(w.GetButton(CNCharStatusDlg::ID_OK)->GetText(), "t8297");
    Click(&w, CNCharStatusDlg::ID_OK);
    EXPECT_NE(client->GetDialog(DLG_CHANGEGREETING), nullptr);
    EXPECT_NE(client->GetDialog(DLG_CHARSTATUS), nullptr);
}

TEST_F(CharStatusWindowTest, TheWarpCostFollowsTheLevelAndTheRateWithinTwiceTheSquare) {
    struct Case {
        SI32 level, rate, cost;
    };
    // The cost is the square of half the level, taken at the rate in percent. Level 100 gives 50 *
    // 50 = 2500, and a rate of 150 makes it 3750. A rate of 300 would give 7500 but stops at twice
    // the square, 5000. Level 0, level 1 and rate 0 would come out below 1 and are raised to it.
    for (const Case& c : {Case{1, 100, 1}, Case{100, 100, 2500}, Case{100, 150, 3750}, Case{100, 300, 5000},
                          Case{100, 0, 1}, Case{10, 100, 25}, Case{20, 50, 50}, Case{0, 100, 1}})
        EXPECT_EQ(CNCharStatusDlg::WarpCost(c.level, c.rate), c.cost) << c.level << " " << c.rate;
    for (SI32 level = 1; level <= 100; ++level)
        for (SI32 rate : {0, 100, 150}) {
            const long double x = level * 0.5L;
            // The bound is worked out separately in long double, with 1 added as room for
            // rounding. It covers the levels 1 to 100 at rates of 0, 100 and 150.
            EXPECT_LE(CNCharStatusDlg::WarpCost(level, rate), std::max<long double>(1, 2 * std::trunc(x * x)) + 1)
                << level;
        }
}

// Walks through the ways to warp in their order of precedence: refusal on the capital, a running
// quest of kind 94, the free right, and last the paid warp. Each step turns off what the previous
// one relied on, so the order of the blocks matters.
TEST_F(CharStatusWindowTest, WarpRefusesOnTheCapitalUsesTheQuestOrTheFreeRightElseAsksThroughTheNoticeBox) {
    testsupport::FakeQuestQueries quests;
    bool questGoing = false;
    // Captures questGoing by reference, so changing the variable later changes the answer without
    // setting the function again. Any quest kind other than 94 is reported as not running.
    quests.isQuestGoing = [&](SI32, SI32 kind, cltQuestGoing*) { return questGoing && kind == 94; };
    CNCharStatusDlg& w = Build();
    Me().clBI.siMapIndex = 158;
    Click(&w, CNCharStatusDlg::ID_WARP);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t1413/t5603"});
    EXPECT_TRUE(client->sent.empty());

    Me().clBI.siMapIndex = 5;
    questGoing = true;
    struct Case {
        UI16 kind;
        std::vector<std::pair<UI16, size_t>> sent;
    };
    // the quest's condition is reported after the request (5702), and for other kinds without one
    for (const Case& c : {Case{5, {{6807, 29}, {5702, 15}}}, Case{2, {{130, 29}, {5702, 15}}}, Case{9, {{5702, 15}}}}) {
        Me().clBI.SetKind(c.kind);
        client->sent.clear();
        Click(&w, CNCharStatusDlg::ID_WARP);
        EXPECT_EQ(Sent(), c.sent) << c.kind;
    }
    Me().clBI.SetKind(5);
    client->sent.clear();
    Click(&w, CNCharStatusDlg::ID_WARP);
    ASSERT_EQ(client->sent.size(), 2u);
    SI32 map = 0;
    std::memcpy(&map, client->sent[0].data() + kPacketHeaderSize, 4);
    EXPECT_EQ(map, 158);
    // The rest of the body after the map number has to be zero, so bytes left unset would be
    // caught here.
    for (size_t i = kPacketHeaderSize + 4; i < client->sent[0].size(); ++i) EXPECT_EQ(client->sent[0][i], 0) << i;
    Me().clBI.siMapIndex = 158;  // on the capital the quest's warp is refused too, and nothing is reported
    client->sent.clear();
    Click(&w, CNCharStatusDlg::ID_WARP);
    EXPECT_TRUE(client->sent.empty());
    // The first notice dates from the refusal at the start of the test, so this one makes two.
    EXPECT_EQ(Notices().size(), 2u);

    Me().clBI.siMapIndex = 5;
    questGoing = false;
    // The character still has kind 5, so the free right sends the same 6807 as the quest did, but
    // without the 5702 that reports the quest.
    MeChar().SetFreeWarpFlag(1);
    client->sent.clear();
    Click(&w, CNCharStatusDlg::ID_WARP);
    EXPECT_EQ(Sent(), (std::vector<std::pair<UI16, size_t>>{{6807, 29}}));

    MeChar().SetFreeWarpFlag(0);
    client->sent.clear();
    // The rate of 100 makes the fee for level 100 come to 2500. Nothing is sent at this point: the
    // click only hands the map, the fee and kind 17 to the notice box.
    client->siServerNPCPriceRate[0] = 100;
    Click(&w, CNCharStatusDlg::ID_WARP);
    EXPECT_TRUE(client->sent.empty());
    auto* box = dynamic_cast<testsupport::RecordingNoticeBox*>(client->GetDialog(DLG_NOTICEBOX));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->siWarpMap, 158);
    EXPECT_EQ(box->siWarpFee, CNCharStatusDlg::WarpCost(100, 100));
    EXPECT_EQ(box->clKinds, std::vector<SI32>{17});
}

// ---- the person page ----

TEST_F(CharStatusWindowTest, TheBonusAndAbilityBoxesShowPendingPointsAndTheLifeTextsTheirGains) {
    Me().clIP.clCommon.siBonus = 5;
    Me().clIP.clCommon.clBA.siStr = 10;
    CNCharStatusDlg& w = Build();
    Person().Refresh();
    // Without pending points the box shows the bare value followed by a space, and the comparison
    // includes that space.
    EXPECT_EQ(Edit(CNCharStatusPersonDlg::ID_BONUS), "5 ");
    EXPECT_EQ(Edit(CNCharStatusPersonDlg::ID_STRENGTH), "10 ");
    Person().AddPendingPoints(CNCharStatusPersonDlg::ABILITY_STR, 2);
    Person().Refresh();
    EXPECT_EQ(Edit(CNCharStatusPersonDlg::ID_BONUS), "5 > 3");
    // With 2 points pending the new value 10 + 2 = 12 follows in a colour tag. The bonus box shows
    // the remaining 5 - 2 = 3 without a tag.
    EXPECT_EQ(Edit(CNCharStatusPersonDlg::ID_STRENGTH), "10 ><C08>12</C>");

    Person().ClearPendingPoints();
    Person().AddPendingPoints(CNCharStatusPersonDlg::ABILITY_VIT, 3);
    Person().Refresh();
    const SI32 maxLife = MeChar().clParam.GetMaxLife();
    const SI32 life = Me().clIP.GetLife();
    // Three vitality points raise the shown maximum by 12, which is 4 a point. The current life is
    // limited to the raised maximum and is not increased by the pending points.
    EXPECT_EQ(Static(CNCharStatusPersonDlg::ID_LIFEVALUE),
              std::to_string(std::min(life, maxLife + 12)) + " / " + std::to_string(maxLife + 12));
    (void)w;

    client->DestroyInterface(Window());
    // The layout is chosen when the window is built, so the old window is destroyed and the switch
    // set before the next Build. There the same 3 points add 25 to the maximum instead of 12.
    client->SetCountrySwitch(103, true);
    Build();
    Person().AddPendingPoints(CNCharStatusPersonDlg::ABILITY_VIT, 3);
    Person().Refresh();
    const std::string gauge = Static(CNCharStatusPersonDlg::ID_LIFE_GAUGE_TEXT);
    // Skips the slash and the space after it, so the maximum alone is compared and the current
    // life does not matter.
    EXPECT_EQ(gauge.substr(gauge.find('/') + 2), std::to_string(maxLife + 25));
}

TEST_F(CharStatusWindowTest, NoBonusDisablesThePlusButtonsAndSwitch43HidesLuckInBothLayouts) {
    for (bool reform : {false, true}) {
        // On the second pass the window of the first is still there and has the other layout, so
        // it is destroyed before the switches change.
        if (CDialogBase* old = client->GetDialog(DLG_CHARSTATUS)) client->DestroyInterface(old);
        client->SetCountrySwitch(103, reform);
        client->SetCountrySwitch(43, true);
        Me().clIP.clCommon.siBonus = 0;
        Build();
        Person().Refresh();
        // The plus buttons of strength, dex, magic, life2, hand and luk. The minus buttons on the
        // next line stay enabled even with nothing to take back.
        for (SI16 id : {3156, 3157, 3158, 3155, 3168, 3171}) EXPECT_FALSE(Person().Control(id)->IsEnabled()) << id;
        for (SI16 id : {3174, 3175, 3176, 3177, 3178, 3172}) EXPECT_TRUE(Person().Control(id)->IsEnabled()) << id;
        if (reform) {
            EXPECT_FALSE(Person().Control(3207)->IsEnabled());
        }
        // Switch 43 hides the luck pair without changing its enabled state: 3172 passed the
        // enabled check above and is hidden all the same. The hand button 3168 shows that its
        // neighbours stay visible.
        EXPECT_FALSE(Person().Control(3171)->IsShown()) << reform;
        EXPECT_FALSE(Person().Control(3172)->IsShown()) << reform;
        EXPECT_TRUE(Person().Control(3168)->IsShown()) << reform;
        EXPECT_FALSE(Person().Control(CNCharStatusPersonDlg::ID_NOLIMITWARP)->IsShown());
        Me().clIP.clCommon.siBonus = 1;
        Person().Refresh();
        EXPECT_TRUE(Person().Control(3156)->IsEnabled());
    }
}

TEST_F(CharStatusWindowTest, WithoutTheOwnCharacterRefreshShowsOnlyTheKindZeroPortrait) {
    Me().clIP.clCommon.siBonus = 5;
    Build();
    Person().Refresh();
    Person().siCharUnique = 999;
    // Changed after the number was made invalid, so a refresh that still reached the character
    // would show "8 " in place of the old "5 ".
    Me().clIP.clCommon.siBonus = 8;
    Person().Refresh();
    EXPECT_EQ(Edit(CNCharStatusPersonDlg::ID_BONUS), "5 ");  // unchanged
    Person().AddPendingPoints(CNCharStatusPersonDlg::ABILITY_STR, 1);
    EXPECT_EQ(Person().GetPending(CNCharStatusPersonDlg::ABILITY_STR), 0);
    // Called directly, past the pending points, to show that sending has its own check for the
    // character.
    Person().SendUseBonus(0, 1);
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(CharStatusWindowTest, TheDamageRangeFollowsAttackTypeBuffsNamingAndTransformation) {
    cltBufInfo buffs;
    // The second argument is the kind and the third its value. Kinds 8 and 14 count here with a
    // value of 0, so their shares do not come from the record.
    buffs.SetBuf(0, 8, 0, 0, 0);
    buffs.SetBuf(1, 1, 35, 0, 0);
    buffs.SetBuf(2, 14, 0, 0, 0);
    buffs.SetBuf(3, 29, 5, 0, 0);
    // 20 from kind 8, the larger 35 of kind 1, 10 of kind 14, then kind 29 adds max(45, 5)
    EXPECT_EQ(CNCharStatusPersonDlg::BuffDamagePercent(buffs, 0), 90);
    EXPECT_EQ(CNCharStatusPersonDlg::BuffDamagePercent(buffs, 2), 110);
    cltBufInfo fifteen;
    fifteen.SetBuf(0, 9, 0, 0, 0);
    fifteen.SetBuf(1, 15, 12, 0, 0);
    // The result is 20 and not 32, so the 12 of kind 15 is not added on top of the share of kind
    // 9.
    EXPECT_EQ(CNCharStatusPersonDlg::BuffDamagePercent(fifteen, 0), 20);

    struct Case {
        const char* what;
        sDamageInputs in;
        SI32 min, max;
    };
    // The base for the cases below: strength 52 adds 10 to the weapon's 10 to 20, which gives 20
    // to 30. Each further input is a copy with a few fields changed, so the difference in the
    // result comes from those fields.
    sDamageInputs melee;
    melee.siStrength = 52;
    melee.siWeaponMin = 10;
    melee.siWeaponMax = 20;
    sDamageInputs doubled = melee;
    doubled.bDoubleStrength = true;
    sDamageInputs magic = melee;
    magic.siAttackType = 6;
    magic.siMagicBase = 30;
    magic.siMagic = 41;
    sDamageInputs staff = magic;
    staff.siAttackType = 59;
    sDamageInputs strong = melee;
    strong.siAttackPercent = 50;
    strong.bStrongAttack = true;
    sDamageInputs order = melee;  // buff 50 and naming 10 in the two orders
    order.siBuffPercent = 50;
    order.siNamingPercent = 10;
    order.siWeaponMin = 11;
    order.siWeaponMax = 11;
    sDamageInputs transformed = melee;
    transformed.siTransformBonus = 120;
    // The flag doubles the strength part from 10 to 20. Magic adds 40 to both ends, and attack
    // type 59 leaves the magic base of 30 out. The 50 percent makes 30 and 45, and the strong
    // attack another 30 percent, 39 and 58.5, cut to 58. The transformation's 120 is added flat.
    for (const Case& c : {Case{"melee", melee, 20, 30}, Case{"world flag 18", doubled, 30, 40},
                          Case{"magic", magic, 50, 60}, Case{"attack type 59", staff, 20, 30},
                          Case{"percent and strong", strong, 39, 58}, Case{"buff then naming", order, 34, 34},
                          Case{"transformation", transformed, 140, 150}})
        EXPECT_EQ((std::pair{CNCharStatusPersonDlg::MinDamage(c.in), CNCharStatusPersonDlg::MaxDamage(c.in)}),
                  (std::pair{c.min, c.max}))
            << c.what;
    // the minimum takes the buff share first (29 + 14 = 43, + 4), the maximum the naming one (29 + 2 = 31, + 15)
    order.siStrength = 0;
    // With 11 and the strength part both orders give 34, so that case cannot tell them apart. A
    // plain 29 does, because the cut-off fractions differ; the minimum then lies one above the
    // maximum, and that is the expected result.
    order.siWeaponMin = order.siWeaponMax = 29;
    EXPECT_EQ(CNCharStatusPersonDlg::MinDamage(order), 47);
    EXPECT_EQ(CNCharStatusPersonDlg::MaxDamage(order), 46);

    struct Bonus {
        SI32 level, type, bonus;
    };
    // The bonus depends on level and type together. Type 5 gives nothing even at level 100, and at
    // level 51 type 4 gives 25 where type 8 gives 20.
    for (const Bonus& b : {Bonus{100, 2, 20}, Bonus{99, 3, 0}, Bonus{51, 4, 25}, Bonus{51, 8, 20}, Bonus{100, 5, 0}})
        EXPECT_EQ(CNCharStatusPersonDlg::TransformAttackBonus(b.level, b.type), b.bonus) << b.level << " " << b.type;

    // the page takes the naming share from the level record of the title the person bears
    struct NamingLevels : testsupport::FakeService<cltNamingQuestQueries> {
        // The record is cleared before the check, so a refused type or level leaves zeros and no
        // values from an earlier call. The defence share of 50 is there to expose a page that
        // reads the wrong field.
        bool GetLevelInfo(SI32 type, SI32 level, cltNamingLevelInfo* info) override {
            *info = cltNamingLevelInfo();
            if (type != 2 || level != 3) return false;
            info->siAttackPercent = 10;
            info->siDefencePercent = 50;
            return true;
        }
    } levels;
    Build();
    cltCharParam& p = MeChar().clParam;
    p.clTotalBA.siStr = 50;
    p.siWeaponMinDamage = 30;
    p.siWeaponMaxDamage = 50;
    const SI32 min = Person().GetMinDamage(), max = Person().GetMaxDamage();
    // Makes sure that a tenth of the minimum is at least 1. With a smaller value the share would
    // be cut to 0 and the comparisons below would pass even if it were ignored.
    ASSERT_GT(min, 10);
    // The first number of the pair is the title's type and the second its level. Level 4 gets
    // false from the lookup, and the damage must then stay exactly as it was.
    Me().clBI.clPair.siFirst = 2;
    Me().clBI.clPair.siSecond = 4;  // a level without a record
    EXPECT_EQ(Person().GetMinDamage(), min);
    Me().clBI.clPair.siSecond = 3;
    EXPECT_EQ(Person().GetMinDamage(), min + min * 10 / 100);
    EXPECT_EQ(Person().GetMaxDamage(), max + max * 10 / 100);
}

TEST_F(CharStatusWindowTest, GaugesDrawFullWithoutAMaximumAndTheirBackLayerWithThePendingHeal) {
    // The full gauge is 144 pixels wide. Life 50 of 100 fills 72 in front, and 50 + 25 = 75 fills
    // 108 behind it. A maximum of 0 must not be divided by and gives the full width, and a value
    // above the maximum is limited to it.
    const sGaugeWidths half = CNCharStatusPersonDlg::GaugeWidths(50, 25, 100);
    EXPECT_EQ(half.siFront, 72);
    EXPECT_EQ(half.siBack, 108);
    EXPECT_EQ(CNCharStatusPersonDlg::GaugeWidths(5, 0, 0).siFront, 144);
    EXPECT_EQ(CNCharStatusPersonDlg::GaugeWidths(500, 0, 100).siFront, 144);

    client->SetCountrySwitch(103, true);
    Build();
    cltCharParam& p = MeChar().clParam;
    // Both maximum fields get the same value, so the expected widths hold whichever of them the
    // page reads.
    p.siMaxLife = p.siClassicMaxLife = 100;
    p.siMaxMana = p.siClassicMaxMana = 0;
    Me().clIP.clCommon.siLife = 50;
    MeChar().siPendingLifeGain = 25;
    const SI32 X = Person().m_siX + 123;
    // the end frames of the life layers: the blended back layer over 108 pixels, the front over 72
    const auto lifeEnds = [&]() {
        // A new recorder for each call, so the list holds the drawing of one pass and nothing from
        // the one before.
        testsupport::RecordingGraphics graphics;
        Person().DrawBack(0, 0);
        std::vector<std::pair<bool, SI32>> ends;
        // Frame 2 on the row of the life gauge picks out the end piece of each layer. Each piece
        // starts 2 pixels before the end of its layer, hence 108 - 2 = 106 and 72 - 2 = 70. The
        // back layer has to come first in the list because the front one is drawn over it.
        for (const auto& r : graphics.Records())
            if (r.frame == 2 && r.y == Person().m_siY - 2 + 46) ends.push_back({r.call == eSprDraw::Screen, r.x - X});
        return ends;
    };
    EXPECT_EQ(lifeEnds(), (std::vector<std::pair<bool, SI32>>{{true, 106}, {false, 70}}));
    // Life 10 of 1440 is 10 * 144 / 1440 = 1 pixel, narrower than an end piece. Its position must
    // not go left of the gauge, so 0 is expected and not -1.
    p.siMaxLife = p.siClassicMaxLife = 1440;  // a front of 1 pixel: frame 2 of each layer at the start
    Me().clIP.clCommon.siLife = 10;
    EXPECT_EQ(lifeEnds(), (std::vector<std::pair<bool, SI32>>{{true, 0}, {false, 0}}));
    testsupport::RecordingGraphics graphics;
    Person().DrawBack(0, 0);
    SI32 manaPixels = 0;  // a maximum of 0 draws the mana gauge full
    // Frames 4 to 6 belong to the mana gauge. Each record counts for 2 pixels, so a full gauge
    // takes 72 of them.
    for (const auto& r : graphics.Records())
        if (r.frame >= 4 && r.frame <= 6) manaPixels += 2;
    EXPECT_EQ(manaPixels, 144);
}

TEST_F(CharStatusWindowTest, PlusAndMinusPlaceAtMostThePointsLeftAndShiftMovesTen) {
    platform::NullWindow keys;
    platform::SetKeyboardDevice(&keys);
    Me().clIP.clCommon.siBonus = 3;
    Build();
    // Shift asks for 10 points but 3 are left, so plus places those 3. The plain click after it
    // finds none left and changes nothing.
    keys.SetKeyHeld(platform::VK_SHIFT, true);
    Click(&Person(), 3156);
    EXPECT_EQ(Person().GetPending(0), 3);
    keys.SetKeyHeld(platform::VK_SHIFT, false);
    Click(&Person(), 3156);
    EXPECT_EQ(Person().GetPending(0), 3);

    Me().clIP.clCommon.siBonus = 20;
    Person().ClearPendingPoints();
    Person().AddPendingPoints(CNCharStatusPersonDlg::ABILITY_DEX, 7);
    // Minus behaves differently from plus: with 7 points pending, a step of 10 is not cut down to
    // 7 but does nothing. The plain click then takes one back.
    keys.SetKeyHeld(platform::VK_SHIFT, true);
    Click(&Person(), 3175);
    EXPECT_EQ(Person().GetPending(1), 7);
    keys.SetKeyHeld(platform::VK_SHIFT, false);
    Click(&Person(), 3175);
    EXPECT_EQ(Person().GetPending(1), 6);
    EXPECT_EQ(Edit(CNCharStatusPersonDlg::ID_BONUS), "20 > 14");  // refreshed by the click
}

TEST_F(CharStatusWindowTest, ApplyConfirmsThenSendsEachPendingCountInAbilityOrder) {
    Me().clIP.clCommon.siBonus = 5;
    CNCharStatusDlg& w = Build();
    Click(&Person(), CNCharStatusPersonDlg::ID_STATUSAPPLY);
    EXPECT_TRUE(BoxRecorder::shown.empty());  // nothing pending
    // Placed in the opposite order to the abilities' numbers, so the strength message coming first
    // below shows that sending goes by ability and not by the order of placing.
    Person().AddPendingPoints(CNCharStatusPersonDlg::ABILITY_DEX, 1);
    Person().AddPendingPoints(CNCharStatusPersonDlg::ABILITY_STR, 2);
    Click(&Person(), CNCharStatusPersonDlg::ID_STATUSAPPLY);
    EXPECT_EQ(BoxRecorder::shown, std::vector<std::string>{"t6438/t6437/2/7"});
    // A no sends nothing and keeps the points, so the player can go on changing them. The yes that
    // follows answers the same number and still finds both counts.
    w.RetMsgBox(false, 7, nullptr, 0);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(Person().GetPending(0), 2);
    w.RetMsgBox(true, 7, nullptr, 0);
    ASSERT_EQ(Sent(), (std::vector<std::pair<UI16, size_t>>{{250, 13}, {250, 13}}));
    // Reads the body as a 4-byte ability number followed by a 2-byte count. It is copied out with
    // memcpy because the bytes after the header need not be aligned for these types.
    const auto body = [this](size_t i) {
        SI32 ability = 0;
        SI16 amount = 0;
        std::memcpy(&ability, client->sent[i].data() + kPacketHeaderSize, 4);
        std::memcpy(&amount, client->sent[i].data() + kPacketHeaderSize + 4, 2);
        return std::pair<SI32, SI32>{ability, amount};
    };
    EXPECT_EQ(body(0), (std::pair<SI32, SI32>{0, 2}));
    EXPECT_EQ(body(1), (std::pair<SI32, SI32>{1, 1}));
    EXPECT_EQ(Person().GetPending(0), 0);
    EXPECT_EQ(Person().GetPending(1), 0);
}

// The checks run in the order ticket, status, worn items, and the first that fails decides the
// notice. Each block repairs one condition and leaves the next one broken, so the steps build on
// each other.
TEST_F(CharStatusWindowTest, TheResetNeedsATicketAFreeStatusAndNoWornItems) {
    CNCharStatusDlg& w = Build();
    CNCharStatusPersonDlg& page = Person();
    page.OnEvent(0, CNCharStatusPersonDlg::ID_INIT, nullptr);
    EXPECT_EQ(Notices().back(), "t605/t608");

    client->uiServiceArea = ConstServiceArea_China;
    // Slot 20 is used for the ticket. Both its number and its count are set, and later blocks
    // change the number alone and keep the count of 1.
    Me().clCharItem.clItem[20].siUnique = 24031;
    Me().clCharItem.clItem[20].siItemNum = 1;
    MeChar().clStatus.siStatus = 32;
    page.OnEvent(0, CNCharStatusPersonDlg::ID_INIT, nullptr);
    EXPECT_EQ(Notices().back(), "t836/t6033");
    MeChar().clStatus.siStatus = 0;
    client->uiServiceArea = ConstServiceArea_Korea;  // 24031 counts only in China and Taiwan
    page.OnEvent(0, CNCharStatusPersonDlg::ID_INIT, nullptr);
    EXPECT_EQ(Notices().back(), "t605/t608");

    // Ticket 24030 is accepted in the Korean area, so the check gets as far as the worn items,
    // where the item in slot 0 stops it.
    Me().clCharItem.clItem[20].siUnique = 24030;
    Me().clCharItem.clItem[0].siUnique = 100;  // a worn helmet
    page.OnEvent(0, CNCharStatusPersonDlg::ID_INIT, nullptr);
    EXPECT_EQ(Notices().back(), "t605/t6572");
    Me().clCharItem.clItem[0].siUnique = 0;
    // Slots 10 and 13 are filled while slot 0 is empty again, so the question appears although
    // something is still worn. Nothing may be sent before answer 6 comes back as a yes.
    Me().clCharItem.clItem[10].siUnique = 100;  // bags may stay
    Me().clCharItem.clItem[13].siUnique = 100;
    page.OnEvent(0, CNCharStatusPersonDlg::ID_INIT, nullptr);
    EXPECT_EQ(BoxRecorder::shown, std::vector<std::string>{"t605/t609/2/6"});
    EXPECT_TRUE(client->sent.empty());
    w.RetMsgBox(true, 6, nullptr, 0);
    ASSERT_EQ(Sent(), (std::vector<std::pair<UI16, size_t>>{{6806, 9}}));
    // Starts at 1 so that the zero found afterwards must have come from the message.
    SI32 zero = 1;
    std::memcpy(&zero, client->sent[0].data() + kPacketHeaderSize, 4);
    EXPECT_EQ(zero, 0);
}

TEST_F(CharStatusWindowTest, TheStatusTextGivesTheHealthByItsBandAndTheGuildByItsStatus) {
    cltPersonInfo person;
    struct Case {
        UI8 health;
        const char* line;
    };
    // The percentage is the distance of the health points from 100: 97 gives -3%, 103 gives 3% and
    // 106 gives 6%. At exactly 100 the line has no number. The four cases fall into different
    // bands, texts 8259 to 8262.
    for (const Case& c : {Case{100, "t4365     t8260 (t8264) \r\n \r\n"}, Case{97, "t4365          t8259 (-3% t8263) \r\n \r\n"},
                          Case{103, "t4365     t8261 (3% t10154) \r\n \r\n"}, Case{106, "t4365     t8262 (6% t10154) \r\n \r\n"}}) {
        person.clHealthInfo.uiHealthPoint = c.health;
        char text[2048] = {};
        CNCharStatusPersonDlg::BuildStatusText(person, "Land", text, sizeof text);
        const std::string all = text;
        // The land line is 13 characters long including its line end and must come first. The next
        // check compares the tail of the text, so the health line must be the last one.
        EXPECT_EQ(all.substr(0, 13), "t6288 Land \r\n");
        EXPECT_EQ(all.substr(all.size() - std::strlen(c.line)), c.line) << int(c.health);
    }
    person.clBI.clGuild.uiStatus = 4;
    // The 5 bytes are the four letters and the terminating zero.
    std::memcpy(person.clBI.clGuild.szGuildName, "Oaks", 5);
    char text[2048] = {};
    CNCharStatusPersonDlg::BuildStatusText(person, "", text, sizeof text);
    EXPECT_NE(std::string(text).find("          Oaks t6541\r\n"), std::string::npos);
    char small[20];
    std::memset(small, 'x', sizeof small);
    small[0] = '\0';
    // The size passed is 12 although the array has 20 bytes. The text is cut to 11 characters and
    // a terminator, and the byte at index 12 must keep its 'x' to show that nothing was written
    // past the given size.
    CNCharStatusPersonDlg::BuildStatusText(person, "Land", small, 12);
    EXPECT_EQ(std::strlen(small), 11u);
    EXPECT_EQ(small[12], 'x');
}

TEST_F(CharStatusWindowTest, TheSpeedListShowsOneLineWhileTransformedElseItsSources) {
    Build();
    cltCharParam& p = MeChar().clParam;
    // The status share is what remains of the move speed: 16 - 10 - 2 = 4. It is listed with
    // status 1024 and left out with status 0, although the numbers are the same.
    p.siKindSpeed = 10;
    p.siEquipSpeed = 2;
    p.siMoveSpeed = 16;
    const auto lines = [this]() {
        // Filled again on each call. The shorter lists expected later show that earlier lines are
        // removed first.
        Person().FillSpeedList();
        std::vector<std::string> out;
        CComboBox* list = Person().Get<CComboBox>(3191);
        for (SI16 i = 0; list && i < list->GetCount(); ++i) out.push_back(list->GetItemText(i));
        return out;
    };
    MeChar().clStatus.siStatus = 1024;
    EXPECT_EQ(lines(), (std::vector<std::string>{"base 10", "equip 2", "status 4"}));
    MeChar().clStatus.siStatus = 0;
    EXPECT_EQ(lines(), (std::vector<std::string>{"base 10", "equip 2"}));
    // A transformation replaces all the sources with one line for the whole speed, 16.
    MeChar().siTransformKind = 5;
    EXPECT_EQ(lines(), (std::vector<std::string>{"total 16"}));
}

TEST_F(CharStatusWindowTest, TheStatusTextNamesAPostOnlyForPostKindsOneToSeven) {
    cltPersonInfo person;
    // Both ends of the valid range are tried together with the value just outside each of them,
    // since the kind picks the text and a kind out of range has none.
    for (auto [kind, shown] : {std::pair{UI8(1), true}, std::pair{UI8(7), true}, std::pair{UI8(0), false},
                               std::pair{UI8(8), false}}) {
        person.clBI.uiGRank = kind;
        char text[2048] = {};
        CNCharStatusPersonDlg::BuildStatusText(person, "Land", text, sizeof text);
        const std::string want = std::string("t8253     t") + (kind == 1 ? "599" : "1121") + " \r\n";
        EXPECT_EQ(std::string(text).find(want) != std::string::npos, shown) << int(kind);
        // Also rules out the heading on its own, which the search above would not notice for kinds
        // 0 and 8.
        EXPECT_EQ(std::string(text).find("t8253") != std::string::npos, shown) << int(kind);
    }
}

TEST_F(CharStatusWindowTest, TheOlderLayoutsRankNamesThePostTheCharacterHolds) {
    Build();
    for (auto [kind, text] : {std::pair{UI8(1), "t599"}, std::pair{UI8(7), "t1121"}}) {
        Me().clBI.uiGRank = kind;
        Person().Refresh();
        EXPECT_STREQ(Person().GetRank(0)->GetText(), text) << int(kind);
        EXPECT_STREQ(Person().GetRank(1)->GetText(), text) << int(kind);
    }
    // The last loop pass left the text of kind 7 in the box. Without a post the refresh must not
    // keep that name.
    Me().clBI.uiGRank = 0;  // no post and no village rank
    Person().Refresh();
    EXPECT_STRNE(Person().GetRank(0)->GetText(), "t1121");
}

TEST_F(CharStatusWindowTest, AbilityListsHoldTheirOwnLinesInOrder) {
    Me().clIP.clCommon.siBonus = 10;
    Me().clIP.clCommon.clBA.siStr = 30;
    Me().clIP.clCommon.clBA.siLuk = 30;
    Me().clIP.clCommon.clBA.siVit = 30;
    Build();
    cltCharParam& p = MeChar().clParam;
    const auto lines = [this](SI16 id) {
        std::vector<std::string> out;
        CComboBox* list = Person().Get<CComboBox>(id);
        for (SI16 i = 0; list && i < list->GetCount(); ++i) out.push_back(list->GetItemText(i));
        return out;
    };
    // Both abilities get the same 3 pending points, yet the strength list below starts with 30 + 3
    // = 33 and the luck list with the plain 30.
    Person().AddPendingPoints(CNCharStatusPersonDlg::ABILITY_STR, 3);
    Person().AddPendingPoints(CNCharStatusPersonDlg::ABILITY_LUK, 3);
    p.clEquipBA.siStr = 2;
    p.clHorseBA.siStr = 1;
    p.siHealthRate[0] = -5;
    p.clGuildBA.siLuk = 4;
    p.clDisguiseBA.siVit = 7;
    // The lists are filled directly and not through Refresh, so the parameter values written above
    // are used as they stand.
    for (SI32 ability : {CNCharStatusPersonDlg::ABILITY_STR, CNCharStatusPersonDlg::ABILITY_LUK,
                         CNCharStatusPersonDlg::ABILITY_VIT})
        Person().FillStatList(ability);
    // The three lists differ in order and content: luck has the guild line before the percentage,
    // and vitality has no percentage line at all. Lines with a value of 0 are kept here, unlike in
    // the attack and defence lists.
    EXPECT_EQ(lines(3179), (std::vector<std::string>{"base 33", "worn 2", "total 1", "pct -5", "guild 0", "form 0"}));
    EXPECT_EQ(lines(3173), (std::vector<std::string>{"base 30", "worn 0", "total 0", "guild 4", "pct 0", "form 0"}));
    EXPECT_EQ(lines(3182), (std::vector<std::string>{"base 30", "worn 0", "total 0", "guild 0", "form 7"}));

    client->SetCountrySwitch(154, true);  // the elixir line, never for luck
    for (SI32 ability : {CNCharStatusPersonDlg::ABILITY_STR, CNCharStatusPersonDlg::ABILITY_LUK})
        Person().FillStatList(ability);
    EXPECT_EQ(lines(3179).back(), "elixir 0");
    EXPECT_EQ(lines(3173).back(), "form 0");
}

TEST_F(CharStatusWindowTest, AttackAndDefenceListsFollowTheWeaponTestAttackTypeAndNonZeroShares) {
    Me().clIP.clCommon.clBA.siStr = 50;
    Me().clIP.clCommon.clBA.siMag = 40;
    Build();
    cltCharParam& p = MeChar().clParam;
    const auto lines = [this](SI16 id) {
        // Picks the filler that belongs to the list asked for, so any number other than 3192 fills
        // the defence list.
        id == 3192 ? Person().FillAttackList() : Person().FillDefenceList();
        std::vector<std::string> out;
        CComboBox* list = Person().Get<CComboBox>(id);
        for (SI16 i = 0; list && i < list->GetCount(); ++i) out.push_back(list->GetItemText(i));
        return out;
    };
    p.clTotalBA.siStr = 50;
    p.clTotalBA.siMag = 41;
    p.siLevelDamage = 7;
    p.siWeaponMinDamage = 10;
    p.siWeaponMaxDamage = 20;
    p.siMinMagDamage = 30;
    p.siAttackType = 59;
    // no weapon worn: the bare values even for attack type 59
    EXPECT_EQ(lines(3192), (std::vector<std::string>{"level 7", "bare 10-20", "magic 10"}));

    auto* items = MainManager<cltItemManager>(client.get());
    cltItem proto;
    proto.InitUnique(1100);
    // Allows odd and even kinds, so the item's own conditions do not keep the character from
    // wearing it.
    cltItemConditionInfo anyKind{};
    anyKind.bForOddKind = anyKind.bForEvenKind = true;
    items->AddItemInfo(0, 0, "Sword", ITEMTYPE_SWORD, 1, nullptr, &anyKind, nullptr, "", "", 1, 0, &proto, 0, 0, nullptr,
                       false, 0);
    cltItem& weapon = Me().clCharItem.clItem[2];
    weapon.InitUnique(1100);
    weapon.siItemNum = 1;
    // Set to 3 and 6 on purpose, different from the 10 and 20 in the parameters. The list shows
    // the parameters' values, so the worn item decides between the weapon line and the bare one
    // but does not supply the numbers.
    weapon.SetMinDamage(items, 3);
    weapon.SetMaxDamage(items, 6);
    MainManager<cltCharManager>(client.get())->GetIDManager()->AddChar(1, 1, true, false);  // the wear test reads it
    ASSERT_TRUE(items->IsWeaponEffective(Me().clCharItem.clItem, 2, MainManager<cltCharManager>(client.get()), 1));
    EXPECT_EQ(items->GetSlotMinAttack(Me().clCharItem.clItem, 2), 3);
    // With a weapon in effect, attack type 59 doubles the range of 10 to 20.
    EXPECT_EQ(lines(3192)[1], "weapon 20-40");

    p.siAttackType = 6;
    p.siKindValueA = 4;
    // Attack type 6 lists the extra value and the magic base and has no strength line. Type 1
    // below has a strength line and neither of the magic ones.
    EXPECT_EQ(lines(3192), (std::vector<std::string>{"level 7", "weapon 10-20", "extra 4", "magic 10", "mbase 30"}));
    p.siAttackType = 1;
    p.siKindValueA = 0;
    p.siTimedAttackBonus = 5;
    p.siQuestAttackRate = 9;
    // The quest rate of 9 is already set but not listed yet; its line appears once switch 19 is
    // on. The extra line is gone because its value is now 0.
    EXPECT_EQ(lines(3192), (std::vector<std::string>{"level 7", "weapon 10-20", "str 10", "pct1 5%"}));
    client->uiWorldSetting[18] = 1;  // strength counts twice
    client->SetCountrySwitch(19, true);
    // World setting 18 doubles the strength line from 10 to 20 and leaves the other lines as they
    // were.
    EXPECT_EQ(lines(3192), (std::vector<std::string>{"level 7", "weapon 10-20", "str 20", "pct1 5%", "pct3 9%"}));

    p.siLevelDefence = 3;
    p.siKindArmour = 8;
    p.siEquipArmour = 12;
    p.siEventDefenceRate = 6;
    EXPECT_EQ(lines(3193), (std::vector<std::string>{"level 3", "base 8", "armour 12", "pct2 6%"}));
    p.siDisguiseArmour = 2;
    // With a disguise armour set, the third line is the extra one with its value of 2, where the
    // equipment's armour of 12 stood before.
    EXPECT_EQ(lines(3193)[2], "extra 2");
}

}  // namespace
