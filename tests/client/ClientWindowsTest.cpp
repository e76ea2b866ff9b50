// The older tool windows without windows of their own: the loading window, the notice and info
// windows, the options window and its messages, the deletion confirmation window and the tool bar;
// and the handlers that answer them.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NPacket.h"
#include "NLib/NStartupFiles.h"
#include "common/records/DialogIndexEntry.h"
#include "client/net/ClientHandlers.h"
#include "client/dialogtable/ClientToolbar.h"
#include "client/dialogtable/DelCharConfirmWindow.h"
#include "client/frame/LoadingWindow.h"
#include "client/dialogtable/NoticeWindows.h"
#include "client/dialogtable/OptionsWindow.h"
#include "client/StartUp.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg0200Char.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/entry/options/CNSoundOnOffDlg.h"
#include "graphics/CGraphics.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/Surface16.h"
#include "platform/ErrorSink.h"
#include "platform/NullWindow.h"
#include "platform/PresentTarget.h"
#include "tests/NLib/SprFixture.h"
#include "tests/client/RecordingClient.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/ItemFixtureFolder.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/RecordingGraphics.h"

namespace {

using testsupport::ClientRecord;
using testsupport::RecordingClient;

// Rows are a key, a tab and the text, under a header row that names the Korea column. The tests
// below expect these very words: 1889 gives the deletion question, 2204 the play time, 5162 and
// 2392 the caption and text of the full screen notice. Changing a row means changing its
// expectations too.
constexpr const char* kTexts =
    "key\tKorea\n"
    "1889\tdelete #char# (#level#)?\n"
    "2204\t%d months %d days %d:%d:%d\n"
    "2387\tsubtitles off\n"
    "2388\tsubtitles on\n"
    "2392\trestart to apply\n"
    "5162\tScreen mode\n";

// A sprite of w x h opaque pixels, one frame.
std::vector<UI8> SolidSprite(SI32 w, SI32 h) {
    testsupport::SprFixture spr;
    spr.width = w;
    spr.height = h;
    // The cast comes before the product, so the pixel count is computed as size_t and not as SI32.
    spr.AddPixels(std::vector<UI8>(static_cast<size_t>(w) * h, 7));
    return spr.Bytes();
}

// Much of the state under test lives in globals (settings, loading window, notice windows, options
// window), so the fixture puts it in a known state before a test and restores the settings after
// it. Packets the client sends end up in record.sent. As record is declared before client it
// outlives it, even without the explicit reset in TearDown.
class ClientWindowsTest : public ::testing::Test {
protected:
    // The order matters: the settings are saved before the first change to them, and the text
    // table is written and the service area set before Create, which loads the texts. With
    // bInterfaceSwitch false, notices go to the older windows; a test that wants the dialogs turns
    // it on itself.
    void SetUp() override {
        platform::SetErrorEcho(false);
        saved = g_clClientSettings;
        g_clClientSettings.bInterfaceSwitch = false;
        g_LoadingWindow.Reset();
        g_NoticeWindows.Reset();
        g_OptionsWindow = COptionsWindow();
        testsupport::RegisterRecordingDialogs();
        // Config is also the folder of ErrorLog.log, which the notice test reads back.
        dir.MakeDir("Config");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", kTexts, testsupport::FileForm::Container);
        client = std::make_unique<RecordingClient>(record);
        client->uiServiceArea = ConstServiceArea_Korea;
        client->cltCommonLogic::Create();  // the log writer and the texts
    }
    // The client goes first, while the dialog classes and settings it ran with are still in place.
    // Resetting the classes matters because one test registers a class local to its own body.
    // Errors recorded by a test are taken here, so the next one does not find them.
    void TearDown() override {
        client.reset();
        DialogClasses().ResetToDefaults();
        g_LoadingWindow.Reset();
        g_clClientSettings = saved;
        platform::TakeRecordedErrors();
    }
    // Gives the client a character manager and a player character, which GetChar(1) then returns.
    // Tests that leave this out run without a player character, and the options test relies on
    // that difference. The calls depend on each other: the manager must be installed before
    // SetupMyChars can fill it.
    void AddOwnCharacter() {
        client->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        client->InitNetwork();
        client->SetupMyChars();
    }
    // Reads the type out of the header of each recorded packet, in sending order, so one
    // comparison checks which messages went out, how many and in what order.
    std::vector<UI16> SentTypes() const {
        std::vector<UI16> out;
        for (const auto& m : record.sent) out.push_back(GetPacketType(m.data()));
        return out;
    }

    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    sClientSettings saved;
    ClientRecord record;
    std::unique_ptr<RecordingClient> client;
};

// ---- the loading window ----

TEST_F(ClientWindowsTest, FullScreenHalfwayDrawsTheBarEightyTimesAndPastOneHundredItEnds) {
    ASSERT_TRUE(g_Graphics.InitMemory(1200, 880, 1));
    // The sprite is 20 x 10 whatever the file name says. The window places things by the loaded
    // sprite's real size, which is why 20 and 10 appear in the expected positions below.
    dir.Write("loading/interface_662X481_00_000.SPR", SolidSprite(20, 10));
    dir.Write("loading/IMAGE_4X18_00_000.SPR", SolidSprite(4, 18));
    CLoadingWindow& w = g_LoadingWindow;
    SI32 presents = 0;
    // Hooks stand in for the window's access to the screen: drawing goes to the back buffer that
    // InitMemory set up, and the test can count the presents.
    w.lockBackBuffer = [] {
        g_GraphicsDevice.LockBackBuffer();
        return g_GraphicsDevice.GetBackBuffer();
    };
    // Captures a local by reference, so this hook must not run once the test body has returned.
    w.unlockAndPresent = [&] {
        g_GraphicsDevice.UnlockBackBuffer();
        ++presents;
    };
    // Here 2 is the program mode and the last argument asks for full screen. In that form Show
    // makes the loading window visible without creating a platform window.
    w.Create(nullptr, nullptr, 2, 0, ConstServiceArea_Korea, true);
    w.LoadSprites(ConstServiceArea_Korea);
    w.Show();
    EXPECT_TRUE(w.IsVisible());
    EXPECT_FALSE(w.HasWindow());
    testsupport::RecordingGraphics draws;
    w.SetProgress(50);
    const auto bars = draws.OfImage(&w.GetBarSprite());
    ASSERT_EQ(bars.size(), 80u);  // offsets 0 to 316, below 318
    // The frame is centred on 1024 x 768, not on the 1200 x 880 surface: (1024 - 20) / 2 = 502,
    // plus 103 gives 605 for the first bar piece. Its row is 379 + 487 = 866, below 768 but still
    // inside the surface.
    const SI32 barX = (1024 - 20) / 2 + 103;
    EXPECT_EQ(bars.front().x, barX);
    EXPECT_EQ(bars.back().x, barX + 316);
    EXPECT_EQ(bars.front().y, (768 - 10) / 2 + 487);
    ASSERT_EQ(draws.OfImage(&w.GetFrameSprite()).size(), 1u);
    EXPECT_EQ(draws.OfImage(&w.GetFrameSprite())[0].x, (1024 - 20) / 2 + 90);
    // Show and SetProgress together presented once: the 80 bar pieces and the frame reach the
    // screen in a single present.
    EXPECT_EQ(presents, 1);

    w.SetProgress(-5);  // counts as 0: the frame alone
    EXPECT_EQ(w.GetPercent(), 0);
    // Cleared before the ending call, so the empty list checked at the end covers both the call
    // with 105 and the later one with 50.
    draws.Clear();
    w.SetProgress(105);
    // A value above 100 is the signal to end: the sprites are released and later progress is
    // ignored.
    EXPECT_TRUE(w.IsEnded());
    EXPECT_FALSE(w.GetFrameSprite().IsLoaded());
    w.SetProgress(50);
    EXPECT_TRUE(draws.Records().empty());
    // TearDown does not release the graphics device, so a test that called InitMemory does it
    // here.
    g_GraphicsDevice.Release();
}

// Area 0 picks the other pair of sprites and another layout. Exactly 100 still draws the full bar,
// since the window ends only above 100. The bar's row is (768 - 20) / 2 + 193 = 567.
TEST_F(ClientWindowsTest, ThePlainLayoutDrawsItsOwnBarLength) {
    ASSERT_TRUE(g_Graphics.InitMemory(1200, 880, 1));
    dir.Write("loading/interface_304x174_00_000.spr", SolidSprite(30, 20));
    dir.Write("loading/image_4x19_00_000.spr", SolidSprite(4, 19));
    CLoadingWindow& w = g_LoadingWindow;
    w.lockBackBuffer = [] {
        g_GraphicsDevice.LockBackBuffer();
        return g_GraphicsDevice.GetBackBuffer();
    };
    w.Create(nullptr, nullptr, 2, 0, 0, true);
    w.LoadSprites(0);
    testsupport::RecordingGraphics draws;
    w.SetProgress(100);
    EXPECT_EQ(draws.OfImage(&w.GetBarSprite()).size(), 75u);  // 300 pixels every 4th
    EXPECT_EQ(draws.OfImage(&w.GetBarSprite()).front().y, (768 - 20) / 2 + 193);
    g_GraphicsDevice.Release();
}

// A sprite file and a window factory are both supplied, so it is program mode 3 alone that keeps
// the window from being made, the sprites from loading and the progress from moving.
TEST_F(ClientWindowsTest, OutsideProgramModeTwoTheLoadingWindowDoesNothing) {
    dir.Write("loading/interface_662X481_00_000.SPR", SolidSprite(20, 10));
    CLoadingWindow& w = g_LoadingWindow;
    w.createWindow = platform::NullWindowFactory();
    w.Create(nullptr, nullptr, 3, 0, ConstServiceArea_Korea, false);
    w.LoadSprites(ConstServiceArea_Korea);
    w.Show();
    w.SetProgress(50);
    EXPECT_FALSE(w.HasWindow());
    EXPECT_FALSE(w.IsVisible());
    EXPECT_FALSE(w.GetFrameSprite().IsLoaded());
    EXPECT_EQ(w.GetPercent(), 0);
}

TEST_F(ClientWindowsTest, WindowedTheLoadingWindowShowsTheEditionsPictureOverItsBar) {
    dir.Write("GImg/LoadingK.BMP", testsupport::ItemFixtureBmp());
    CLoadingWindow& w = g_LoadingWindow;
    // Receives the window the factory makes. The test reads it only before progress 105 ends the
    // loading window and its platform window is gone.
    platform::NullWindow* made = nullptr;
    w.createWindow = platform::NullWindowFactory(&made);
    w.createPresentTarget = [](platform::Window&) { return std::make_unique<platform::NullPresentTarget>(); };
    w.Create(nullptr, nullptr, 2, 0, ConstServiceArea_Korea, false);
    ASSERT_TRUE(w.HasWindow());
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->IsShown());
    w.Show();
    EXPECT_TRUE(made->IsShown());
    EXPECT_STREQ(w.GetPictureFile(), "GImg/LoadingK.BMP");
    ASSERT_NE(w.GetPicture(), nullptr);
    EXPECT_EQ(w.GetPicture()->GetWidth(), 2);
    // The fixture picture is 2 x 2, and the bar's rows are added beneath it in the same surface.
    EXPECT_EQ(w.GetPicture()->GetHeight(), 2 + CLoadingWindow::kBarHeight);
    w.SetProgress(50);
    // Half of the picture's width of 2 is one pixel, so in the last row pixel 0 has the fill
    // colour and pixel 1 the colour of the empty bar.
    EXPECT_EQ(w.GetBarFill(), 1);
    const SI32 barRow = 2 + CLoadingWindow::kBarHeight - 1;
    EXPECT_EQ(w.GetPicture()->GetPixel(0, barRow), RGBTo565(240, 144, 56));
    EXPECT_EQ(w.GetPicture()->GetPixel(1, barRow), RGBTo565(232, 232, 248));
    w.SetProgress(105);
    EXPECT_FALSE(w.HasWindow());
    w.SetProgress(10);
    // The percent stays at the value that ended the window; the later 10 is dropped.
    EXPECT_EQ(w.GetPercent(), 105);

    // Both Chinese areas share one picture, and area 0 gets the file without an edition letter.
    struct Case {
        UI32 area;
        const char* file;
    } cases[] = {{ConstServiceArea_China, "GImg/LoadingC.BMP"}, {ConstServiceArea_QZTChina, "GImg/LoadingC.BMP"},
                 {ConstServiceArea_Europe, "GImg/LoadingG.BMP"}, {0, "GImg/Loading.BMP"}};
    for (const Case& c : cases) EXPECT_STREQ(CLoadingWindow::PictureFile(c.area), c.file);
}

// ---- the notice windows ----

TEST_F(ClientWindowsTest, ANoticePast7167CharactersIsCutAndTheWatchModeStopsOnlyTheFirst) {
    // Longer than the limit, so the 7167 characters found below are the result of the cut and not
    // of the input's length.
    const std::string longText(9000, 'n');
    g_NoticeWindows.ShowNotice(true, "Title", "%s", longText.c_str());
    EXPECT_EQ(std::strlen(g_NoticeWindows.GetText()), 7167u);
    EXPECT_TRUE(g_NoticeWindows.bShownA);
    EXPECT_EQ(g_NoticeWindows.strCaptionA, "Title");
    EXPECT_TRUE(g_NoticeWindows.bBroughtToFront);

    g_NoticeWindows.CloseA();
    EXPECT_FALSE(g_NoticeWindows.bShownA);
    client->bWatchMode = true;
    g_NoticeWindows.ShowNotice(false, "Quiet", "%d", 5);
    EXPECT_FALSE(g_NoticeWindows.bShownA);
    // The count still stands at 1 from the long notice, so the quiet one was stopped before it was
    // counted. bShownA alone would not tell it from a notice shown and closed.
    EXPECT_EQ(g_NoticeWindows.siShowCountA, 1);
    g_NoticeWindows.ShowNotice2("Second", "%s %d", "x", 7);
    EXPECT_TRUE(g_NoticeWindows.bShownB);
    EXPECT_EQ(g_NoticeWindows.strEditB, "x 7");
    EXPECT_EQ(g_NoticeWindows.strCaptionB, "Second");
    // every notice shown is also in the log
    EXPECT_NE(dir.Read("Config/ErrorLog.log").find("Notice [Second] x 7"), std::string::npos);
}

// With the switch on, the first notice goes to dialog 150 and the second to dialog 151, and the
// older windows' flags stay false.
TEST_F(ClientWindowsTest, WithTheInterfaceSwitchNoticesGoToTheErrorPrintDialogs) {
    g_clClientSettings.bInterfaceSwitch = true;
    g_NoticeWindows.ShowNotice(true, "Short", "%s", "first");
    const std::string longTitle(300, 't');
    g_NoticeWindows.ShowNotice2(longTitle.c_str(), "%s", "second");
    EXPECT_FALSE(g_NoticeWindows.bShownA);
    EXPECT_FALSE(g_NoticeWindows.bShownB);
    auto* first = testsupport::DialogAs<testsupport::RecordingErrorPrint>(client.get(), 150);
    auto* second = testsupport::DialogAs<testsupport::RecordingErrorPrint>(client.get(), 151);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->strTitle, "Short");
    EXPECT_EQ(first->strText, "first");
    EXPECT_EQ(second->strTitle, longTitle);  // the dialog decides what a long title does
    EXPECT_EQ(second->strText, "second");
    // a notice while the window is open takes its place in it: no second build, which would close it
    g_NoticeWindows.ShowNotice(true, "Again", "%s", "third");
    // The same pointer and a create count of 1 show that the open dialog was refilled and not
    // rebuilt.
    EXPECT_EQ(testsupport::DialogAs<testsupport::RecordingErrorPrint>(client.get(), 150), first);
    EXPECT_EQ(first->siCreateCalls, 1);
    EXPECT_EQ(first->strTitle, "Again");
    EXPECT_EQ(first->strText, "third");
}

// Pieces with first argument 0 and kind 0 collect without showing anything. A first argument of -1
// shows what has collected in the second window and empties the store.
TEST_F(ClientWindowsTest, PendingTextGoesToTheSecondWindowWhenFlushed) {
    g_NoticeWindows.AppendPending(0, "one ", 0);
    g_NoticeWindows.AppendPending(0, "two", 0);
    EXPECT_FALSE(g_NoticeWindows.bShownB);
    g_NoticeWindows.AppendPending(-1, "", 0);
    EXPECT_TRUE(g_NoticeWindows.bShownB);
    EXPECT_EQ(g_NoticeWindows.strEditB, "one two");
    EXPECT_STREQ(g_NoticeWindows.GetPending(), "");
    g_NoticeWindows.AppendPending(0, "three", 9);  // kind 9 flushes too
    // The store was already empty after the first flush, and the text passed along with kind 9 is
    // not part of what is shown, so the window's text becomes empty.
    EXPECT_EQ(g_NoticeWindows.strEditB, "");
}

TEST_F(ClientWindowsTest, TheInfoWindowShowsThePlayersMoneyWithCommas) {
    AddOwnCharacter();
    // SetUp does not reset g_InfoWindow, so the field is emptied here to make sure the amount
    // comes from this OnTimer call.
    g_InfoWindow.szMoney[0] = 0;
    MainManager<cltCharManager>(client)->GetChar(1)->GetPersonInfo()->clIP.siMoney = 1234567;
    g_InfoWindow.OnTimer();
    EXPECT_STREQ(g_InfoWindow.szMoney, "1,234,567");
    g_InfoWindow.SetText("status");
    EXPECT_EQ(g_InfoWindow.strText, "status");
}

// ---- the options window ----

TEST_F(ClientWindowsTest, ShowingTheOptionsAsksForThePlayTimeAndTheBoxesFollowTheRecord) {
    g_OptionsWindow.Create(nullptr, nullptr);
    // Create fills the subtitle list from the text table: entry 0 is text 2387 and entry 1 is text
    // 2388.
    EXPECT_EQ(g_OptionsWindow.strSubtitleItems[1], "subtitles on");
    g_clClientSettings.bRefuseTrade = true;
    g_clClientSettings.bInterfaceSwitchCopy = false;
    ToggleOptionsWindow();
    EXPECT_TRUE(g_clClientSettings.bOptionsWindowShown);
    EXPECT_TRUE(g_OptionsWindow.IsChecked(OPTION_REFUSE_TRADE));
    // This box is the inverse of bInterfaceSwitchCopy: false in the settings shows as checked.
    EXPECT_TRUE(g_OptionsWindow.IsChecked(OPTION_WINDOWED));
    EXPECT_TRUE(record.sent.empty());  // no player character: no question
    ToggleOptionsWindow();
    EXPECT_FALSE(g_clClientSettings.bOptionsWindowShown);

    AddOwnCharacter();
    // The window was closed by the second toggle, so this one opens it again, now with a player
    // character to ask about.
    ToggleOptionsWindow();
    ASSERT_EQ(SentTypes(), std::vector<UI16>{GAMEMSG_REQUEST_PLAYTIME});
    EXPECT_EQ(GetPacketSize(record.sent[0].data()), 7);
}

// A box changes the settings in any case; the game state decides only whether the server is told.
// The whisper box shows this, as its setting changes during character selection while nothing is
// sent.
TEST_F(ClientWindowsTest, RefusalBoxesSendTheirMessagesOnlyInGame) {
    g_OptionsWindow.Create(nullptr, nullptr);
    client->siGameState = GAMESTATE_CHAR_SELECT;
    g_OptionsWindow.OnCheck(OPTION_REFUSE_WHISPER, true);
    EXPECT_TRUE(g_clClientSettings.bRefuseWhisper);
    EXPECT_TRUE(record.sent.empty());
    client->siGameState = GAMESTATE_IN_GAME;
    g_OptionsWindow.OnCheck(OPTION_REFUSE_FRIEND, true);
    g_OptionsWindow.OnCheck(OPTION_REFUSE_PARTY, false);
    g_OptionsWindow.OnCheck(OPTION_REFUSE_LUXURY, true);  // no message
    g_OptionsWindow.OnSubtitle(1);
    ASSERT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_REFUSE_FRIEND, GAMEMSG_REQUEST_REFUSE_PARTY,
                                              GAMEMSG_REQUEST_SUBTITLE}));
    // The body starts at byte 5 of a packet. A refusal is 6 bytes long, with the box's state as
    // its one body byte; the subtitle message has two body bytes and is 7 long.
    EXPECT_EQ(GetPacketSize(record.sent[0].data()), 6);
    EXPECT_EQ(record.sent[0][5], 1);
    EXPECT_EQ(record.sent[1][5], 0);
    EXPECT_EQ(GetPacketSize(record.sent[2].data()), 7);
    EXPECT_EQ(g_clClientSettings.siSubtitleMode, 1);
    EXPECT_TRUE(g_clClientSettings.bRefuseLuxuryNotice);
}

TEST_F(ClientWindowsTest, EnteringTheGameSendsTheFourRefusals) {
    AddOwnCharacter();
    // The four values alternate, so a refusal placed in its neighbour's message would show. With
    // the friend refusal in 154, the 1 in message 150 can only be the trade refusal.
    g_clClientSettings.bRefuseWhisper = false;
    g_clClientSettings.bRefuseTrade = true;
    g_clClientSettings.bRefuseParty = false;
    g_clClientSettings.bRefuseFriend = true;
    client->siGameState = GAMESTATE_CHAR_SELECT;
    SendOptionsToServer();
    EXPECT_TRUE(record.sent.empty());
    client->siGameState = GAMESTATE_IN_GAME;
    SendOptionsToServer();
    ASSERT_EQ(SentTypes(), (std::vector<UI16>{148, 150, 152, 154}));
    EXPECT_EQ(record.sent[1][5], 1);
    EXPECT_EQ(record.sent[3][5], 1);  // 154 carries the friend-request refusal
    EXPECT_EQ(record.sent[0][5], 0);
}

TEST_F(ClientWindowsTest, FullScreenChoiceWritesTheStartUpFilesAndLocksTheWindowBox) {
    g_OptionsWindow.Create(nullptr, nullptr);
    g_clStartupValues.siProgramMode = 2;
    g_clStartupValues.siScreenMode = 2;
    g_clStartupValues.siRunMode = 4;
    g_OptionsWindow.OnCheck(OPTION_FULL_SCREEN, true);
    EXPECT_TRUE(g_clClientSettings.bFullScreenChoice);
    EXPECT_TRUE(g_clClientSettings.bInterfaceSwitchCopy);
    EXPECT_FALSE(g_OptionsWindow.IsEnabled(OPTION_WINDOWED));
    // The notice lands in the older window because the box changes bInterfaceSwitchCopy and not
    // bInterfaceSwitch, which SetUp left false.
    EXPECT_EQ(g_NoticeWindows.strCaptionA, "Screen mode");
    EXPECT_EQ(g_NoticeWindows.strEditA, "restart to apply");
    SI32 flag = 0;
    // The choice is read back from the start-up files, in both places that hold it, since it takes
    // effect only after a restart.
    ASSERT_TRUE(ReadFullScreen(flag));
    EXPECT_EQ(flag, 1);
    SI32 mode = 0, screen = 0, full = 0, fourth = 0, run = 0;
    ASSERT_TRUE(ReadGameMode(mode, screen, full, fourth, run));
    EXPECT_EQ(full, 1);
    // the disabled box takes no change
    g_OptionsWindow.OnCheck(OPTION_WINDOWED, true);
    EXPECT_FALSE(g_OptionsWindow.IsChecked(OPTION_WINDOWED));
}

TEST_F(ClientWindowsTest, ThePlayTimeAnswerGoesToTheOptionsDialogOrTheOlderWindow) {
    // A month counts as 31 days: 31 * 86400 = 2678400. The rest splits into 2 days, 3 hours, 4
    // minutes and 5 seconds, printed without leading zeros.
    ShowPlayTime(2678400 + 86400 * 2 + 3600 * 3 + 60 * 4 + 5);
    EXPECT_EQ(g_OptionsWindow.strPlayTime, "1 months 2 days 3:4:5");

    UI8 body[8];
    const SI32 total = 3661, counter = 9;
    // The answer's body is two 32-bit values, the total seconds first and the second counter after
    // it. 3661 seconds are 1 hour, 1 minute and 1 second.
    std::memcpy(body, &total, 4);
    std::memcpy(body + 4, &counter, 4);
    cltMsg answer(GAMEMSG_RESPONSE_PLAYTIME, sizeof body, body);
    client->InBufferMessageOperation(answer.Bytes(), 1);
    EXPECT_EQ(g_OptionsWindow.strPlayTime, "0 months 0 days 1:1:1");

    // the options dialog itself, keeping the values it was given
    struct Options : CNSoundOnOffDlg {
        void SetPlayTime(SI32 totalSeconds, SI32 secondCounter) override {
            siPlayTime = totalSeconds;
            siSecondCounter = secondCounter;
            // The base method still runs, so the real dialog's handling of the values is exercised
            // as well as recorded.
            CNSoundOnOffDlg::SetPlayTime(totalSeconds, secondCounter);
        }
        SI32 siPlayTime = -1, siSecondCounter = -1;
    };
    // Must come before CreateInterface, which builds the dialog from the class registered at that
    // moment.
    DialogClasses().Set(DLG_SOUNDONOFF, {[]() -> CDialogBase* { return new Options(); }, nullptr, nullptr});
    AddOwnCharacter();
    client->CreateInterface(DLG_SOUNDONOFF, true);
    // Emptied so that the last check can tell whether the answer also reached the older window.
    // While the dialog is open, it must not.
    g_OptionsWindow.strPlayTime.clear();
    client->InBufferMessageOperation(answer.Bytes(), 1);
    auto* options = testsupport::DialogAs<Options>(client.get(), DLG_SOUNDONOFF);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->siPlayTime, 3661);
    EXPECT_EQ(options->siSecondCounter, 9);
    EXPECT_TRUE(g_OptionsWindow.strPlayTime.empty());
}

TEST_F(ClientWindowsTest, TheDeleteAnswerNamesItsSlotInTheThirdByte) {
    // The slots get the indexes 0, 1 and 2. A deleted entry reads 0, the same as slot 0, so the
    // checks look at slots 1 and 2, where a deletion is visible.
    for (UI8 slot = 0; slot < 3; ++slot) client->clCharListInfo[slot].clBI.SetIndex(slot);
    // A third byte of 0xFF means -1, no slot, and leaves the list as it was. With 1 in that byte,
    // entry 1 is cleared and entry 2 keeps its index.
    const UI8 minusOne[3] = {0, 0, 0xFF};
    cltMsg refused(GAMEMSG_RESPONSE_CHARLISTDELETE, sizeof minusOne, minusOne);
    client->InBufferMessageOperation(refused.Bytes(), 1);
    EXPECT_EQ(client->clCharListInfo[2].GetSlotIndex(), 2);
    const UI8 one[3] = {0, 0, 1};
    cltMsg deleted(GAMEMSG_RESPONSE_CHARLISTDELETE, sizeof one, one);
    client->InBufferMessageOperation(deleted.Bytes(), 1);
    EXPECT_EQ(client->clCharListInfo[1].GetSlotIndex(), 0);
    EXPECT_EQ(client->clCharListInfo[2].GetSlotIndex(), 2);
    EXPECT_EQ(client->SetCharListEntry(nullptr), 0);
}

// ---- the deletion confirmation window and the tool bar ----

TEST_F(ClientWindowsTest, TheDeletionCodeTakesSevenCharactersAndOkSendsTheRequest) {
    CDelCharConfirmWindow w;
    w.Create(nullptr, nullptr);
    EXPECT_FALSE(w.bShown);
    w.Show(nullptr, "Hero", 12, 2);
    EXPECT_TRUE(w.bShown);
    EXPECT_EQ(w.strLine, "delete Hero (12)?");
    w.Type("1234");
    // Nine characters are typed over two calls; the limit applies to the whole field, so the
    // second call adds 567 and loses 89.
    w.Type("56789");
    EXPECT_EQ(w.strEdit, "1234567");
    w.OnOk();
    EXPECT_FALSE(w.bShown);
    EXPECT_TRUE(w.strEdit.empty());
    ASSERT_EQ(record.sent.size(), 1u);
    const std::vector<UI8>& sent = record.sent[0];
    ASSERT_EQ(sent.size(), 18u);
    EXPECT_EQ(GetPacketType(sent.data()), GAMEMSG_REQUEST_DELETECHAR);
    // The slot given to Show is the first body byte. The code follows from byte 6 and ends with a
    // zero inside the remaining 12 bytes, or the string built from it would run on. OnOk also
    // keeps a copy of the whole packet in uiLastRequest.
    EXPECT_EQ(sent[5], 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sent[6])), "1234567");
    EXPECT_EQ(std::memcmp(w.uiLastRequest, sent.data(), 18), 0);

    // Enter confirms without sending; Escape clears
    w.Show(nullptr, "Hero", 12, 1);
    w.Type("abc");
    w.OnEnter();
    // Reading the confirmation uses it up, so a second call returns false. The code itself stays
    // readable until Escape clears it along with the field.
    EXPECT_TRUE(w.TakeConfirmed());
    EXPECT_FALSE(w.TakeConfirmed());
    EXPECT_STREQ(w.GetCode(), "abc");
    w.Type("zz");
    w.OnEscape();
    EXPECT_TRUE(w.strEdit.empty());
    EXPECT_STREQ(w.GetCode(), "");
    EXPECT_EQ(record.sent.size(), 1u);
}

TEST_F(ClientWindowsTest, TheToolBarTablesHoldTheirButtons) {
    SI32 count = 0;
    const sToolbarButton* buttons = GetToolbarButtons(false, &count);
    EXPECT_EQ(count, 25);
    EXPECT_EQ(buttons[5].siStyle, 8);
    EXPECT_EQ(buttons[24].siCommand, 116);
    GetToolbarButtons(true, &count);
    EXPECT_EQ(count, 16);
    CClientToolbar bar;
    ASSERT_TRUE(bar.Create(nullptr, nullptr, true));
    // This table has 16 buttons, so 37 cannot be a position in it: GetButtonInfo looks a button up
    // by its number.
    ASSERT_NE(bar.GetButtonInfo(37), nullptr);
    EXPECT_EQ(bar.GetButtonInfo(37)->siStyle, 2);
    EXPECT_EQ(bar.GetButtonInfo(11)->siPicture, 6);
    EXPECT_TRUE(g_InfoWindow.IsCreated());
}

// The bar's pixels, pinned by a hash of each picture: the editor draws it every frame, so its drawing
// is tuned, and it must stay the same bar (placed inside, pressed and checked, cut by each edge).
TEST_F(ClientWindowsTest, TheEditorsToolBarDrawsTheSamePixels) {
    CClientToolbar bar;
    ASSERT_TRUE(bar.Create(nullptr, nullptr, true));
    // Taken from the bar's own second button, so the pressed cases name a command that exists in
    // the table.
    const SI32 pressed = bar.GetButtons()[1].siCommand;
    struct Case {
        SI32 left, top, pressed;
        bool checked;
        UI64 hash;
    };
    const Case cases[] = {
        {4, 6, 0, false, 6886324322071898466ull},
        {10, 0, pressed, true, 7743859360598236690ull},
        {-37, -9, 0, true, 2071839908908220013ull},
        {300, 30, pressed, false, 14192775113930176826ull},
    };
    for (const Case& c : cases) {
        CSurface16 surface;
        surface.Create(400, 48);
        // The background is hashed too, so a pixel the bar wrongly covers or leaves bare changes
        // the result just as a wrong colour does.
        surface.Fill(0x1111);
        bar.Draw(surface, c.left, c.top, c.pressed, c.checked);
        // Each pixel is mixed in by xor and then a multiplication that wraps at 64 bits, so the
        // order of the pixels counts. The start value, the multiplier, the row by row order, the
        // fill and the surface size are all part of the pinned numbers; changing one of them means
        // new hashes for every case.
        UI64 hash = 1469598103934665603ull;
        for (SI32 y = 0; y < surface.GetHeight(); ++y)
            for (SI32 x = 0; x < surface.GetWidth(); ++x) hash = (hash ^ surface.GetPixel(x, y)) * 1099511628211ull;
        // A wrong hash says nothing about where the picture differs, so the position is printed to
        // tell which case failed.
        EXPECT_EQ(hash, c.hash) << c.left << "," << c.top;
    }
}

}  // namespace
