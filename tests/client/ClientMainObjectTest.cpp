// The client main object: its constructor, Create's order, the destructor, the mouse-event queue, the
// screen modes and the small settings files.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NClientUtil.h"
#include "client/frame/LoadingWindow.h"
#include "client/DialogClient.h"
#include "client/cltClient.h"
#include "client/faces/DialogHost.h"
#include "common/protocol/Msg0100NoticeAnswers.h"
#include "common/protocol/SentBodies.h"
#include "common/characters/cltCharManager.h"
#include "common/map/MapClientServices.h"
#include "NLib/Services.h"
#include "graphics/CGraphicsDevice.h"
#include "interface/CInterfaceMgr.h"
#include "graphics/CSoundManager.h"
#include "platform/ErrorSink.h"
#include "platform/Paths.h"
#include "platform/PresentTarget.h"
#include "platform/TextCanvas.h"
#include "tests/NLib/SprFixture.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/GameFolder.h"
#include "tests/support/ItemFixtureFolder.h"
#include "tests/support/RecordingDialogs.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMenus.h"

namespace {

class ClientMainObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        saved = g_clClientSettings;
        g_clClientSettings.bInterfaceSwitch = true;
        g_clClientSettings.bFullScreen = false;
        g_clDialogPosTable = cltDialogPosTable();
        testsupport::RegisterRecordingDialogs();
    }
    void TearDown() override {
        DialogClasses().ResetToDefaults();
        g_clClientSettings = saved;
        g_LoadingWindow.Reset();
        platform::TakeRecordedErrors();
    }
    std::unique_ptr<cltClient> CreatedClient(SI32 screenMode = 2) {
        testsupport::WriteItemFixtureFolder();
        auto client = std::make_unique<cltClient>();
        client->uiServiceArea = ConstServiceArea_Korea;
        client->siScreenMode = screenMode;
        EXPECT_TRUE(client->Create());
        return client;
    }

    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    sClientSettings saved;
};

// The loading steps Create reported after the shared create step's last one (45).
std::vector<SI32> OwnSteps(const cltClient& client) {
    std::vector<SI32> own;
    bool past45 = false;
    for (SI32 step : client.clCreateSteps) {
        if (step == 45) past45 = true;
        else if (past45) own.push_back(step);
    }
    return own;
}

sMouseEvent Move(SI16 x, SI16 y) {
    sMouseEvent e;
    e.uiMoved = 1;
    e.siX = x;
    e.siY = y;
    return e;
}

sMouseEvent Click(SI16 left) {
    sMouseEvent e;
    e.siLeft = left;
    e.siRight = 0;
    e.siDouble = 0;
    return e;
}

TEST_F(ClientMainObjectTest, TheFrameDelayFollowsFramerateDat) {
    struct Case {
        const char* file;
        SI32 delay;
    } cases[] = {{"40", 25}, {"20", 50}, {"30", 50}, {"abc", 50}, {nullptr, 50}};
    for (const Case& c : cases) {
        platform::RemoveFile("Config/framerate.dat");
        if (c.file) dir.Write("Config/framerate.dat", std::string(c.file) + "\n");
        cltClient client;
        EXPECT_EQ(client.siFrameDelay, c.delay) << (c.file ? c.file : "missing");
    }
    dir.Write("Config/language.dat", "2\n");
    EXPECT_EQ(cltClient::ReadLanguage(), 2);
    dir.Write("Config/language.dat", "3\n");
    EXPECT_EQ(cltClient::ReadLanguage(), 1);
    platform::RemoveFile("Config/language.dat");
    EXPECT_EQ(cltClient::ReadLanguage(), 1);
}

// ClientObject() keeps the client made last, yet answers the main object: none, another program's,
// an older client, never a client that is gone. The dialogs' send goes through it: nothing without one.
TEST_F(ClientMainObjectTest, ClientObjectIsTheMainObjectOnlyWhileItIsAClient) {
    cltCommonLogic* const saved = pclClient;
    pclClient = nullptr;
    auto first = std::make_unique<cltClient>();  // the main object: there was none
    EXPECT_EQ(ClientObject(), first.get());
    auto second = std::make_unique<cltClient>();  // made last, not the main object
    EXPECT_EQ(ClientObject(), first.get());
    pclClient = second.get();
    EXPECT_EQ(ClientObject(), second.get());
    EXPECT_EQ(ClientLogic(), static_cast<cltCommonLogic*>(second.get()));
    {
        cltCommonLogic other;
        pclClient = &other;
        EXPECT_EQ(ClientObject(), nullptr);
        // the other program's main object is no client: no logic for the dialogs, no dialog table
        EXPECT_EQ(ClientLogic(), nullptr);
        DialogHost().CreateInterface(DLG_NOTIFYMSG, false);
        EXPECT_EQ(DialogHost().GetDialog(DLG_NOTIFYMSG), nullptr);
        EXPECT_EQ(DialogHost().OpenDialogFace<CDialogBase>(DLG_NOTIFYMSG), nullptr);
    }
    pclClient = nullptr;
    EXPECT_EQ(ClientObject(), nullptr);
    EXPECT_FALSE(DialogHost().SendBytes(GAMEMSG_REQUEST_EXIT, nullptr, 0));
    EXPECT_FALSE(DialogHost().SendBody(GAMEMSG_REQUEST_EXIT, SI32{1}));
    pclClient = second.get();
    second.reset();
    EXPECT_EQ(ClientObject(), nullptr);
    pclClient = first.get();
    EXPECT_EQ(ClientObject(), first.get());
    first.reset();
    EXPECT_EQ(ClientObject(), nullptr);
    pclClient = saved;
}

TEST_F(ClientMainObjectTest, TheConstructorFillsEveryHandlerSlotAndSetsTheDefaults) {
    cltClient client;
    for (SI32 type = 0; type < kClientMsgTypeCount; ++type) ASSERT_NE(client.pHandler[type], nullptr) << type;
    EXPECT_EQ(client.siResolutionKind, RESOLUTION_800X600);
    EXPECT_EQ(client.siMouseX, 10);
    EXPECT_EQ(client.siMouseY, 10);
    EXPECT_EQ(client.uiInterfaceSwitchCopy, 1);
    EXPECT_FALSE(client.clFrame.bPlayTimeShown);
    EXPECT_EQ(client.uiSecondTimerMs, 10000u);
    EXPECT_EQ(client.clUserState, cltClient::USERSTATE_NONE);
}

TEST_F(ClientMainObjectTest, PlainMovesMergeAndAFullQueueDropsTheNext) {
    cltClient client;
    client.PushMouseEvent(Move(1, 1));
    client.PushMouseEvent(Move(2, 3));
    ASSERT_EQ(client.GetMouseEventCount(), 1);
    EXPECT_EQ(client.GetMouseEvent(0).siX, 2);
    client.PushMouseEvent(Click(1));
    client.PushMouseEvent(Move(4, 4));  // after a click: a new entry
    ASSERT_EQ(client.GetMouseEventCount(), 3);
    EXPECT_EQ(client.GetMouseEvent(2).siX, 4);
    // a system key is never merged
    sMouseEvent key;
    key.siKey = 'Q';
    client.PushMouseEvent(key);
    client.PushMouseEvent(Move(5, 5));
    EXPECT_EQ(client.GetMouseEventCount(), 5);

    while (client.GetMouseEventCount() < kMaxMouseEvents) client.PushMouseEvent(Click(0));
    client.PushMouseEvent(Click(1));
    EXPECT_EQ(client.GetMouseEventCount(), kMaxMouseEvents);
    EXPECT_EQ(client.GetMouseEvent(kMaxMouseEvents - 1).siLeft, 0);

    sMouseEvent out;
    ASSERT_TRUE(client.PopMouseEvent(&out));
    EXPECT_EQ(out.siX, 2);  // the oldest, the others move up
    EXPECT_EQ(client.GetMouseEventCount(), kMaxMouseEvents - 1);
    EXPECT_EQ(client.GetMouseEvent(0).siLeft, 1);
}

TEST_F(ClientMainObjectTest, TheMousePositionFollowsTheGameState) {
    cltClient client;
    client.siMapOriginX = 3;
    client.siMapOriginY = 4;
    client.siGameState = GAMESTATE_CHAR_SELECT;
    client.SetMousePos(100, 200);
    EXPECT_EQ(client.GetCursorMapX(), 183);
    EXPECT_EQ(client.GetCursorMapY(), 244);
    EXPECT_EQ(client.GetMouseEventCount(), 0);
    client.siGameState = GAMESTATE_IN_GAME;
    client.SetMousePos(7, 8);
    ASSERT_EQ(client.GetMouseEventCount(), 1);
    EXPECT_EQ(client.GetMouseEvent(0).uiMoved, 1);
    EXPECT_EQ(client.GetMouseEvent(0).siLeft, -1);
    EXPECT_EQ(client.GetCursorMapX(), 183);  // unchanged in game
}

TEST_F(ClientMainObjectTest, ScreenModesGiveTheResolutionKindAndExtras) {
    struct Case {
        SI32 mode;
        bool fullScreen;
        SI32 kind, extraW, extraH;
    } cases[] = {
        {2, true, RESOLUTION_1024X768, 224, 168},  {2, false, RESOLUTION_1024X768, 160, 120},
        {3, false, RESOLUTION_1280X1024, 0, 0},    {1, false, RESOLUTION_800X600, 0, 0},
        {7, true, RESOLUTION_800X600, 0, 0},       {4, true, RESOLUTION_1024X600, 224, 0},
        {4, false, RESOLUTION_1024X600, 160, -10},
    };
    for (const Case& c : cases) {
        cltClient client;
        client.SetResolutionFromScreenMode(c.mode, c.fullScreen);
        EXPECT_EQ(client.siResolutionKind, c.kind) << c.mode;
        EXPECT_EQ(client.siExtraWidth, c.extraW) << c.mode << c.fullScreen;
        EXPECT_EQ(client.siExtraHeight, c.extraH) << c.mode << c.fullScreen;
        EXPECT_EQ(client.GetScreenYSize(), 640 + c.extraH);
        // the shared layers (the screen messages) see the same width through the main object
        const cltCommonLogic& main = client;
        EXPECT_EQ(main.GetScreenXSize(), 880 + c.extraW);
    }
}

TEST_F(ClientMainObjectTest, TheGraphicsFollowTheResolutionKind) {
    struct Case {
        SI32 kind;
        bool fullScreen;
        SI32 result, width, height, radius;
        bool reported;
    } cases[] = {
        {RESOLUTION_800X600, true, 1, 960, 680, 14, false},   {RESOLUTION_800X600, false, 1, 960, 680, 14, false},
        {RESOLUTION_1024X768, true, 1, 1200, 880, 18, false}, {RESOLUTION_1024X768, false, 1, 1120, 800, 18, false},
        {RESOLUTION_1024X600, false, 1, 1120, 680, 16, false},
        {RESOLUTION_1024X600, true, 1, 1200, 680, 16, false}, {RESOLUTION_1280X1024, true, 0, 1440, 1000, 20, false},
        {1, false, 0, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        g_clClientSettings.bFullScreen = c.fullScreen;
        cltClient client;
        client.siResolutionKind = c.kind;
        platform::TakeRecordedErrors();
        EXPECT_EQ(client.SetupScreenMode(), c.result) << c.kind;
        EXPECT_EQ(client.siScreenWidth, c.width) << c.kind;
        EXPECT_EQ(client.siScreenHeight, c.height) << c.kind;
        EXPECT_EQ(client.siMapDrawRadius, c.radius) << c.kind;
        const auto errors = platform::TakeRecordedErrors();
        bool reported = false;
        for (const auto& e : errors) reported |= e.caption == "fd92kf" && e.text == "Fd3:1";
        EXPECT_EQ(reported, c.reported) << c.kind;
        if (!c.result) continue;
        ASSERT_NE(client.pclBackBuffer, nullptr);
        EXPECT_EQ(client.pclBackBuffer->GetWidth(), c.width);
        ASSERT_NE(client.pclBackScreen, nullptr);
        EXPECT_TRUE(client.pclBackScreen->HasColorKey());
        // the visible area is the surface less its margins
        sScreenRect view;
        EXPECT_EQ(client.GetViewRect(&view), 1);
        EXPECT_EQ(view.right, c.width - 160);
        EXPECT_EQ(view.bottom, c.height - 80);
        if (!c.fullScreen) {
            // the picture is the presented area and the window's client area is made that size, so
            // the presented rectangle is the whole window
            EXPECT_EQ(g_GraphicsDevice.GetWidth(), view.right) << c.kind;
            EXPECT_EQ(g_GraphicsDevice.GetHeight(), view.bottom) << c.kind;
            EXPECT_EQ(platform::FitPicture(view.right, view.bottom, g_GraphicsDevice.GetWidth(),
                                           g_GraphicsDevice.GetHeight()),
                      (platform::PictureRect{0, 0, view.right, view.bottom}));
        }
        // windowed or full screen, the picture is the whole visible area and a frame covers all of it
        // (the presenter scales the picture to the window or the desktop)
        auto* target = dynamic_cast<platform::NullPresentTarget*>(client.pclPresentTarget.get());
        ASSERT_NE(target, nullptr);
        client.Present(client.pclBackBuffer, true);
        EXPECT_EQ(target->Picture().width, view.right) << c.kind << " full screen " << c.fullScreen;
        EXPECT_EQ(target->Picture().height, view.bottom) << c.kind << " full screen " << c.fullScreen;
        EXPECT_EQ(target->LastCovered(), (platform::PictureRect{0, 0, view.right, view.bottom}))
            << c.kind << " full screen " << c.fullScreen;
        client.SetScreenClip();
        EXPECT_EQ(g_GraphicsDevice.GetClipArea().right, c.width - 1);
        EXPECT_EQ(g_GraphicsDevice.GetClipArea().bottom, c.height - 1);
    }
    // full screen on the 1024 x 768 kind: the display mode of the table
    g_clClientSettings.bFullScreen = true;
    cltClient client;
    client.siResolutionKind = RESOLUTION_1024X768;
    ASSERT_EQ(client.SetupScreenMode(), 1);
    EXPECT_EQ(g_GraphicsDevice.GetWidth(), 0);  // exclusive: the device keeps no display size
    EXPECT_EQ(client.pclBackBuffer->GetWidth(), 1200);
}

TEST_F(ClientMainObjectTest, TheTileShapeRowsMeasureGlobalImage102) {
    // a 6-pixel-wide diamond edge over 3 rows: 2 transparent then 2 opaque, 1 then 4, 0 then 6
    testsupport::SprFixture spr;
    spr.version = 0;
    spr.width = 6;
    spr.height = 3;
    const std::vector<UI8> pixels = {254, 254, 1, 1, 254, 254, 254, 2, 2, 2, 2, 254, 3, 3, 3, 3, 3, 3};
    ASSERT_TRUE(spr.AddPixels(pixels));
    const std::vector<UI8> bytes = spr.Bytes();
    dir.Write("Gimg/Fog.spr", bytes);
    auto client = CreatedClient();
    EXPECT_EQ(client->siTileShapeSkip[0], 2);
    EXPECT_EQ(client->siTileShapeRun[0], 2);
    EXPECT_EQ(client->siTileShapeSkip[1], 1);
    EXPECT_EQ(client->siTileShapeRun[1], 4);
    EXPECT_EQ(client->siTileShapeSkip[2], 0);
    EXPECT_EQ(client->siTileShapeRun[2], 6);
    EXPECT_EQ(client->siTileShapeRun[3], 0);
}

TEST_F(ClientMainObjectTest, CreateRunsInOrderWithTheLoadingStepsTo105) {
    auto client = CreatedClient();
    const std::vector<SI32> own = OwnSteps(*client);
    EXPECT_EQ(own, (std::vector<SI32>{46, 47, 48, 50, 51, 53, 54, 55, 56, 77, 78, 79, 80, 81, 82, 85, 90, 100, 105,
                                      105}));
    EXPECT_EQ(client->GetGameState(), GAMESTATE_LOGIN_START);
    EXPECT_EQ(client->siResolutionKind, RESOLUTION_1024X768);
    ASSERT_NE(MainManager<CSoundManager>(client), nullptr);
    ASSERT_NE(MainManager<CInterfaceMgr>(client), nullptr);
    ASSERT_NE(client->pclNameHash, nullptr);
    EXPECT_EQ(MainService<cltPersonCache>().GetNameHash(), client->pclNameHash.get());
    EXPECT_EQ(MainService<cltPersonCache>().GetPersonHash(), client->pclPersonHash.get());
    EXPECT_EQ(&MainService<CGraphicsHost>(), static_cast<CGraphicsHost*>(client.get()));
    EXPECT_NE(client->pclLevelUpText, nullptr);
    EXPECT_EQ(client->pclBeginnerGuide, nullptr);  // China only
    EXPECT_EQ(client->pclToolbar, nullptr);          // the interface switch is on
    EXPECT_NE(client->pclScreenShot, nullptr);
    // the start-up dialogs
    EXPECT_NE(client->GetDialog(DLG_LOGIN), nullptr);
    EXPECT_NE(client->GetDialog(DLG_SOUNDONOFF), nullptr);  // the player's character exists once the links are bound
    EXPECT_FALSE(client->IsDialogShown(DLG_STATUSBAR));
    // the screen clip puts the chosen world and the version into the status bar
    std::strcpy(client->szSelectedWorldName, "World1");
    client->SetScreenClip();
    auto* bar = testsupport::DialogAs<testsupport::RecordingStatusBar>(client.get(), 13);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->strVersionText, "[World1_v." + std::to_string(client->GetClientVersion()) + "]");
    EXPECT_EQ(g_GraphicsDevice.GetClipArea().right, client->siScreenWidth - 1);
    // the client map draws on the client's terrain surface, inside the view margins
    const sMapScreen& screen = MapScreen();
    EXPECT_EQ(screen.pclTerrainSurface, client->GetTerrainSurface());
    EXPECT_EQ(screen.clViewRect.left, cltClient::kViewMarginX);
    EXPECT_EQ(screen.clViewRect.bottom, client->siScreenHeight - cltClient::kViewMarginY - 1);
    EXPECT_EQ(screen.siViewRadius, client->siMapDrawRadius);
    EXPECT_EQ(screen.siFogRowRun[20], client->siTileShapeRun[20]);
    EXPECT_EQ(screen.pclDrawOrder, client->pclMapDrawOrder.get());
    EXPECT_EQ(screen.pclTerrainLabels, client->GetHoverTextList());
    client.reset();  // the map keeps nothing of a client that is gone
    EXPECT_EQ(MapScreen().pclTerrainSurface, nullptr);
    EXPECT_EQ(MapScreen().pclDrawOrder, nullptr);
}

TEST_F(ClientMainObjectTest, WithoutTheInterfaceSwitchTheOlderWindowsAreBuilt) {
    g_clClientSettings.bInterfaceSwitch = false;
    auto client = CreatedClient();
    const std::vector<SI32> own = OwnSteps(*client);
    EXPECT_EQ(own, (std::vector<SI32>{46, 47, 48, 50, 51, 53, 54, 55, 56, 57, 70, 73, 74, 75, 77, 78, 79, 80, 81, 82,
                                      85, 90, 100, 105, 105}));
    EXPECT_NE(client->pclToolbar, nullptr);
    EXPECT_NE(client->pclDelCharConfirmWindow, nullptr);
    EXPECT_STREQ(client->GetToolbarText(11), "\xC0\xFC\xC3\xBC\xC1\xF6\xB5\xB5\r\nALT+W");
    EXPECT_EQ(client->GetToolbarText(12), nullptr);  // a separator
    EXPECT_EQ(client->GetToolbarText(999), nullptr);
    EXPECT_EQ(client->CreateToolbar(), 0);
    EXPECT_EQ(client->GetStatusBarHeight(), 0);
}

TEST_F(ClientMainObjectTest, TheDestructorSavesTheDialogPositionsAndTakesTheFontOut) {
    dir.Write("Font/MSGOTHIC.TTC", std::string("a font"));
    dir.MakeDir("Config");  // start-up makes it
    {
        auto client = CreatedClient(2);
        EXPECT_TRUE(platform::IsTextFaceKnown(cltClient::kFontFace));
        g_clDialogPosTable.Get(47)->uiFlag = 1;
        g_clDialogPosTable.Get(47)->siX = 123;
        g_clDialogPosTable.Get(47)->siY = 45;
    }
    EXPECT_FALSE(platform::IsTextFaceKnown(cltClient::kFontFace));
    ASSERT_TRUE(dir.Exists("Config/DLGPOS1024.dat"));
    g_clDialogPosTable = cltDialogPosTable();
    g_clDialogPosTable.Load(2, false);
    EXPECT_EQ(g_clDialogPosTable.Get(47)->siX, 123);
    EXPECT_EQ(g_clDialogPosTable.Get(47)->siY, 45);
    // every slot it filled answers with the null object again
    EXPECT_EQ(InstalledService<cltClientCore>(), nullptr);
    EXPECT_EQ(InstalledService<CGraphicsHost>(), nullptr);
}

TEST_F(ClientMainObjectTest, SlotsOneAndTwentyFiveReachTheImagesAndTheSounds) {
    auto client = CreatedClient();
    EXPECT_NE(client->GetGlobalSpr(102), nullptr);  // the slot exists, loaded or not
    EXPECT_EQ(client->GetGlobalSpr(-1), nullptr);
    EXPECT_EQ(client->PlaySoundEffect(1, 3, 4), 1);
    EXPECT_EQ(client->PlaySoundEffect(900, 3, 4), 0);
    EXPECT_EQ(MainManager<CSoundManager>(client)->GetQueueCount(), 1);
    client->SoundStep();
    EXPECT_EQ(MainManager<CSoundManager>(client)->GetQueueCount(), 0);
}

}  // namespace
