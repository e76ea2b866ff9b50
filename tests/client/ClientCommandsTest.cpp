// The accelerator table, the window procedure's accelerator commands and slot 7's command ids.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/cltClient.h"
#include "client/input/GameInput.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/DialogIndexSocial.h"
#include "client/input/ClientCommands.h"
#include "client/frame/MainLoop.h"
#include "client/frame/MainWindow.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/CScreenShot.h"
#include "platform/JpegWriter.h"
#include "platform/NullWindow.h"
#include "platform/Paths.h"
#include "client/dialogtable/ClientToolWindows.h"
#include "tests/client/ActionFixture.h"
#include "tests/support/FakeGraphicsHost.h"

using testsupport::Bytes;
using testsupport::Message;
using namespace platform;

namespace {

// Answers as the test says and writes nothing.
class FakeJpegWriter final : public JpegWriter {
public:
    explicit FakeJpegWriter(bool ok) : m_ok(ok) {}
    const char* Name() const override { return "fake"; }
    bool Write(const char*, const BgrImage&, int, JpegSubsampling) override { return m_ok; }

private:
    bool m_ok;
};

class CommandsTest : public testsupport::ActionFixture {
protected:
    // The base fixture runs first because it provides the client used below. The window procedure
    // takes a window but no client, so it reaches this one through pclClient. The 100 set as
    // uiFrame is also the first value expected in the body of message 7002.
    void SetUp() override {
        ActionFixture::SetUp();
        client->SetGameState(GAMESTATE_IN_GAME);
        client->uiFrame = 100;
        client->Whole().pclWindow = &window;
        pclClient = client.get();
    }
    // pclClient is a plain copy of client.get(), so it goes back to null before the base fixture
    // takes down what it points to.
    void TearDown() override {
        pclClient = nullptr;
        ActionFixture::TearDown();
    }
    // A key press through the real table and the window procedure, as the main loop passes it.
    void Press(UI16 key, bool ctrl = false, bool shift = false, bool alt = false) {
        // Ctrl and Shift are held on the window because the message names just one key. Alt shows
        // in the message kind instead: WM_SYSKEYDOWN in place of WM_KEYDOWN.
        window.SetKeyHeld(VK_CONTROL, ctrl);
        window.SetKeyHeld(VK_SHIFT, shift);
        window.QueueInput(UiMsg{alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 0});
        MainLoopPass(window, table);
        window.SetKeyHeld(VK_CONTROL, false);
        window.SetKeyHeld(VK_SHIFT, false);
    }
    // Asks the table alone and dispatches nothing. A key without an entry gives 0, which is why
    // the rows for a plain 'A' and '3' expect 0.
    UI16 CommandOf(UI16 key, bool ctrl = false, bool shift = false, bool alt = false) {
        window.SetKeyHeld(VK_CONTROL, ctrl);
        window.SetKeyHeld(VK_SHIFT, shift);
        UI16 command = 0;
        const bool found = table.Find(window, UiMsg{alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 0}, command);
        window.SetKeyHeld(VK_CONTROL, false);
        window.SetKeyHeld(VK_SHIFT, false);
        return found ? command : 0;
    }
    // Skips the table: the id goes in the low word, and a high word of 1 marks an accelerator as
    // its source.
    void Command(UI16 id) { MainWndProc(window, UiMsg{WM_COMMAND, MakeWParam(id, 1), 0}); }

    NullWindow window;
    cltAcceleratorTable table = LoadClientAccelerators();
};

}  // namespace

TEST_F(CommandsTest, TheTableMapsEveryKeyOfTheResource) {
    // The sum is 53, while the rows below look up 19 mapped keys, so an entry lost outside that
    // sample shows here alone.
    EXPECT_EQ(table.Size(), 5u + 7 + 2 + 10 + 10 + 19);
    // Function keys have consecutive codes, so VK_F1 + 4 is F5. The command ids have gaps: Ctrl+1
    // is 40011 but Ctrl+3 is 40014, not 40013, so an id can't be worked out by counting up from
    // the first digit.
    const struct {
        UI16 key;
        bool ctrl, shift, alt;
        UI16 command;
    } rows[] = {
        {VK_F1, 0, 0, 0, 40004}, {VK_F1 + 4, 0, 0, 0, 40008}, {VK_F1 + 5, 0, 0, 0, 40047}, {VK_F1 + 7, 0, 0, 0, 40030},
        {VK_F1 + 8, 0, 0, 0, 40046}, {VK_F1 + 10, 0, 0, 0, 40022}, {VK_F12, 0, 0, 0, 40077}, {VK_TAB, 0, 0, 0, 40010},
        {VK_TAB, 0, 1, 0, 40068}, {'1', 1, 0, 0, 40011}, {'3', 1, 0, 0, 40014}, {'9', 1, 0, 0, 40020},
        {'0', 1, 0, 0, 40021}, {'1', 0, 0, 1, 40052}, {'0', 0, 0, 1, 40061}, {'A', 0, 0, 1, 40034},
        {'I', 0, 0, 1, 40033}, {'L', 0, 0, 1, 40074}, {'Z', 0, 0, 1, 40078}, {'A', 0, 0, 0, 0}, {'3', 0, 0, 0, 0},
    };
    for (const auto& r : rows) EXPECT_EQ(CommandOf(r.key, r.ctrl, r.shift, r.alt), r.command) << r.key;
    for (const sAccelerator& a : GetClientAcceleratorEntries()) EXPECT_TRUE(a.uiFlags & FNOINVERT);
}

TEST_F(CommandsTest, CtrlThreeSelectsQuickSlotThreeOnlyInGame) {
    auto* magic = Dlg<testsupport::RecordingMagicInfo>(DLG_MAGICINFO);
    // Ctrl+3 travels as 40014 and arrives as slot 3; Ctrl+0 travels as 40021 and arrives as slot
    // 0.
    Press('3', true);
    Press('0', true);
    EXPECT_EQ(magic->clQuickSlots, (std::vector<SI32>{3, 0}));
    client->SetGameState(GAMESTATE_CHAR_SELECT);  // no accelerator outside the game
    Press('3', true);
    EXPECT_EQ(magic->clQuickSlots.size(), 2u);
    Command(40013);  // not a quick slot: slot 7 has no action for it
    EXPECT_EQ(magic->clQuickSlots.size(), 2u);
}

TEST_F(CommandsTest, FTwelveDoesNothingInGame) {
    // F12 is tried by two roads: as accelerator 40077 through the main loop, then as a raw key
    // message straight to the window procedure, which must answer 0.
    const auto before = client->sent.size();
    Press(VK_F12);
    EXPECT_EQ(MainWndProc(window, UiMsg{WM_KEYDOWN, VK_F12, 0}), 0);
    EXPECT_EQ(client->sent.size(), before);
    EXPECT_EQ(client->GetDialog(DLG_NEWINVENTORY0), nullptr);
}

TEST_F(CommandsTest, TabWalksTheChatTabsWhileTheInputIsFocusedOrSwapsTheWeapons) {
    auto* chat = Dlg<testsupport::RecordingChat>(DLG_CHAT);
    Press(VK_TAB);  // no weapon: nothing
    EXPECT_TRUE(client->sent.empty());
    // A swap needs an item in clItem[8] and swapFlag at 0. Here only the first holds, so nothing
    // is sent.
    Person().clCharItem.clItem[8].InitUnique(1001);
    me->swapFlag = 1;
    Press(VK_TAB);
    EXPECT_TRUE(client->sent.empty());
    me->swapFlag = 0;
    // The swap is now possible, so the still empty list proves that the open input line takes Tab
    // before the weapons do.
    chat->bInputLineOpen = true;
    Press(VK_TAB);
    EXPECT_EQ(chat->siCloseCalls, 1);  // the next tab
    EXPECT_TRUE(client->sent.empty());
    chat->bInputLineOpen = false;
    Press(VK_TAB, false, true);  // Shift+Tab without the focused input: nothing
    EXPECT_EQ(chat->siSecondKeyCalls, 0);
    Press(VK_TAB);
    // The whole list is compared, not just its end: one message 315 with an empty body, and
    // nothing from the four presses before it.
    EXPECT_EQ(client->sent, (std::vector<std::vector<UI8>>{Message(315, Bytes())}));
    EXPECT_EQ(client->GetGameInput().clPendingOrder.siOrder, WORLD_ORDER_STOP);  // an order given before stops
    chat->bInputLineOpen = true;
    Press(VK_TAB, false, true);
    EXPECT_EQ(chat->siSecondKeyCalls, 1);
}

TEST_F(CommandsTest, CommandsOpenToggleAndSendAsTheTablesSay) {
    Command(40004 + 2);  // F3: inventory slot 23
    Command(40030);      // F8: status page 2
    // Fetched only after the first command, so slot 23 found no dialog to record it and the list
    // holds F1's slot 15 alone.
    auto* inventory = Dlg<testsupport::RecordingInventory>(DLG_NEWINVENTORY0);
    Command(40004);
    EXPECT_EQ(inventory->clQuickUses, (std::vector<SI32>{15}));  // 197 was not built for the first
    EXPECT_EQ(Dlg<testsupport::RecordingCharStatus>(DLG_CHARSTATUS)->clSlots, (std::vector<SI32>{2}));
    Command(40047);  // F6: slot 0 of the window already built, which is not asked for again
    Command(40048);
    EXPECT_EQ(Dlg<testsupport::RecordingCharStatus>(DLG_CHARSTATUS)->clSlots, (std::vector<SI32>{2, 0, 1}));
    EXPECT_EQ(Dlg<testsupport::RecordingCharStatus>(DLG_CHARSTATUS)->siCreateCalls, 1);

    Command(40033);  // command 14 toggles the inventory
    EXPECT_FALSE(client->IsDialogShown(DLG_NEWINVENTORY0));
    Command(40033);
    EXPECT_TRUE(client->IsDialogShown(DLG_NEWINVENTORY0));
    Command(40072);  // the party dialog: built and minimised, then restored
    ASSERT_NE(Dlg<testsupport::RecordingParty>(DLG_PARTY), nullptr);
    EXPECT_TRUE(Dlg<testsupport::RecordingParty>(DLG_PARTY)->bMinimized);
    Command(40072);
    EXPECT_FALSE(Dlg<testsupport::RecordingParty>(DLG_PARTY)->bMinimized);

    Command(40038);  // command 11: the minimap built, then its size mode switched
    ASSERT_NE(client->GetDialog(DLG_MINIMAP), nullptr);
    // Hidden by hand so that the second command has to show the minimap as well as switch its
    // size. One switch in total means that the first command, which built the dialog, did not
    // switch.
    client->GetDialog(DLG_MINIMAP)->Show(false);
    Command(40038);
    EXPECT_TRUE(client->IsDialogShown(DLG_MINIMAP));
    EXPECT_EQ(Dlg<testsupport::RecordingMiniMap>(DLG_MINIMAP)->siSizeSwitches, 1);

    Command(107);
    EXPECT_EQ(client->sent.back(), Message(7002, Bytes().Put(SI32{100}).Put(SI32{0})));
    // Two SI32 take 8 bytes, which leaves 5 for what Message puts around the body.
    EXPECT_EQ(client->sent.back().size(), 13u);

    // switches gate the space box and the transformation dialog, which are built and destroyed
    Command(40078);
    EXPECT_EQ(client->GetDialog(DLG_SPACEBOX), nullptr);
    client->SetCountrySwitch(Switch_SpaceBox, true);
    Command(40078);
    EXPECT_NE(client->GetDialog(DLG_SPACEBOX), nullptr);
    Command(40078);
    // The check is on GetDialog and not on IsDialogShown: the second command has to remove the
    // dialog, not just hide it.
    EXPECT_EQ(client->GetDialog(DLG_SPACEBOX), nullptr);

    // the help topic in the editions of mask 206
    Command(40045);
    client->SetCountrySwitch(Switch_Help, true);
    Command(40045);
    // This one check covers both commands above: the one without the switch, and the one with it
    // in an edition that has no help topic.
    EXPECT_EQ(client->GetDialog(DLG_HINT), nullptr);  // Korea
    client->uiServiceArea = ConstServiceArea_English;
    Command(40045);
    EXPECT_EQ(Dlg<testsupport::RecordingHint>(DLG_HINT)->clTopics, (std::vector<std::string>{"NULL"}));
}

TEST_F(CommandsTest, TeacherAndPupilByEditionAndLevel) {
    // The limit itself already belongs to the teachers: 29 opens the child dialog, 30 the teacher
    // dialog.
    client->Whole().siPupilLevelLimit = 30;
    SetLevel(29);
    Command(40041);
    EXPECT_TRUE(client->IsDialogShown(DLG_CHILD));
    EXPECT_EQ(client->GetDialog(DLG_FATHER), nullptr);
    SetLevel(30);  // at the limit: the teacher dialog and the low-level list
    Command(40041);
    EXPECT_TRUE(client->IsDialogShown(DLG_FATHER) && client->IsDialogShown(DLG_LOWLEVEL));
    // All three go, because the Japan part checks the same dialogs and a leftover would decide its
    // result.
    client->DestroyInterface(client->GetDialog(DLG_FATHER));
    client->DestroyInterface(client->GetDialog(DLG_CHILD));
    client->DestroyInterface(client->GetDialog(DLG_LOWLEVEL));
    client->uiServiceArea = ConstServiceArea_Japan;
    SetLevel(19);
    Command(40041);
    EXPECT_TRUE(client->IsDialogShown(DLG_CHILD) && client->IsDialogShown(DLG_LOWLEVEL));
    EXPECT_EQ(client->GetDialog(DLG_FATHER), nullptr);
}

TEST_F(CommandsTest, AltDigitsRunTheKeyBindingOnlyWithItsSwitchAndOption) {
    // The conditions are met one at a time: no switch, then the switch without the option, then
    // both. Only the last builds the key dialogs.
    Command(40052);
    EXPECT_EQ(client->GetDialog(DLG_MYKEY), nullptr);
    client->SetCountrySwitch(Switch_Mykey, true);
    auto* sound = Dlg<testsupport::RecordingSoundOnOff>(DLG_SOUNDONOFF);
    Command(40052);
    EXPECT_EQ(client->GetDialog(DLG_MYKEY), nullptr);
    sound->bKeyBindingOption = true;
    Command(40053);
    auto* keys = Dlg<testsupport::RecordingMyKey>(DLG_MYKEY);
    ASSERT_NE(keys, nullptr);
    EXPECT_FALSE(keys->m_bShow);  // built hidden
    EXPECT_NE(client->GetDialog(DLG_MYKEYMINI), nullptr);
    EXPECT_EQ(keys->clCommands, (std::vector<UI16>{40053}));
    client->CreateInterface(DLG_GACHA, false);  // a gacha dialog blocks it
    Command(40054);
    EXPECT_EQ(keys->clCommands.size(), 1u);
}

TEST_F(CommandsTest, TheClientAnswersTheScreenShotsViewFromItsWindowAndItsMapOrigin) {
    window.SetClientSize(320, 200);
    client->Whole().siMapOriginX = 7;
    client->Whole().siMapOriginY = -3;
    const CGraphicsHost& host = client->Whole();
    SI32 width = 0, height = 0, x = 0, y = 0;
    EXPECT_TRUE(host.GetClientAreaSize(&width, &height));
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 200);
    host.GetMapViewOrigin(&x, &y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, -3);
    client->Whole().pclWindow = nullptr;  // no window: no client area
    // The 5 is a marker: a failed call has to return false and leave it in place.
    width = height = 5;
    EXPECT_FALSE(host.GetClientAreaSize(&width, &height));
    EXPECT_EQ(width, 5);
}

TEST_F(CommandsTest, TheClientCoreAnswersTheInspectedCharFromToolWindowOneAndKeepsDirtyMarksPerDialog) {
    EXPECT_EQ(client->GetInspectedCharUnique(), 0);  // no tool windows
    CreateClientToolWindows(client.get());
    // This local hides the fixture's window for the rest of the test. The cast gives null if tool
    // window 1 has another type, and the assertion stops the test before it is used.
    auto* window = dynamic_cast<CCharInfoWindow*>(client->GetToolWindow(1));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(client->GetInspectedCharUnique(), 0);  // nothing chosen
    window->SetEditText("4321");
    window->PressButton(CCharInfoWindow::kConfirmButton);
    EXPECT_EQ(client->GetInspectedCharUnique(), 4321);

    // DLG_MINIMAP is index 138, so the mark must show there and not at its neighbour 137.
    client->MarkDialogDirty(DLG_MINIMAP);
    client->MarkDialogDirty(-1);          // outside the table: ignored
    client->MarkDialogDirty(MAX_DIALOG);
    EXPECT_FALSE(client->TakeDialogDirty(137));
    EXPECT_TRUE(client->TakeDialogDirty(138));
    EXPECT_FALSE(client->TakeDialogDirty(138));  // taken once
    EXPECT_FALSE(client->TakeDialogDirty(MAX_DIALOG));
}

TEST_F(CommandsTest, TheScreenShotCommandShowsTextNineSixtyOnlyWhenTheFileWasWritten) {
    CGraphicsDevice device;
    ASSERT_TRUE(device.CreateMemory(320, 240, PIXELFORMAT_565));
    testsupport::FakeGraphicsHost host;
    host.getClientAreaSize = [](SI32* w, SI32* h) { return *w = 64, *h = 48, true; };
    client->Whole().pclScreenShot = std::make_unique<CScreenShot>(&device);
    // SYSTEMTIME holds the weekday in third place, so 5 is the weekday and 25 the day. The file
    // name leaves the weekday out and pads the rest: 13, 4, 5 and 7 become 130405.007.
    platform::SetFakeLocalTime(platform::SYSTEMTIME{2009, 12, 5, 25, 13, 4, 5, 7});
    InstallJpegWriter(std::make_unique<FakeJpegWriter>(false));
    Command(40042);  // command 32
    EXPECT_TRUE(HeadTexts().empty());
    InstallJpegWriter(std::make_unique<FakeJpegWriter>(true));
    Command(40042);
    // The name comes from the screen shot object itself and would agree with any result, so the
    // stamp is checked again below against fixed digits.
    const std::string expected = "saved " + platform::GetCurrentDirectory() + client->Whole().pclScreenShot->GetFileName();
    EXPECT_EQ(HeadTexts(), (std::vector<std::string>{expected}));
    EXPECT_NE(expected.find("(20091225_130405.007).jpg"), std::string::npos);
    // The writer and the clock are global, and later tests would inherit them. The screen shot was
    // built on the local device while the client outlives this body, so it is released before the
    // device goes.
    InstallJpegWriter(nullptr);
    platform::ClearFakeLocalTime();
    client->Whole().pclScreenShot.reset();
}

TEST_F(CommandsTest, TheItemMallCommandNamesTheWorldOrMinimisesTheFullScreen) {
    std::memcpy(client->Whole().szSelectedWorldName, "Aster", 6);
    client->OnCommand(110);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"ItemMall/no mall on Aster"}));
    // With the web mall in use and a full screen the same command minimises the window. The notice
    // count staying at 1 shows that the first answer is not repeated.
    client->webItemMallInUse = true;
    g_clClientSettings.bFullScreen = true;
    client->OnCommand(110);
    EXPECT_TRUE(window.IsMinimized());
    EXPECT_EQ(Notices().size(), 1u);
}
