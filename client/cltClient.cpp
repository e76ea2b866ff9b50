#include "client/cltClient.h"

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NClientUtil.h"
#include "NLib/NHashTable.h"
#include "NLib/NLog.h"
#include "NLib/NNetThread.h"
#include "NLib/Services.h"
#include "NLib/ServiceArea.h"
#include "client/requests/DialogActionPump.h"
#include "client/requests/cltPrivateChatManager.h"
#include "client/net/ClientHandlers.h"
#include "client/ClientHooks.h"
#include "client/dialogtable/ClientInterface.h"
#include "client/input/GameInput.h"
#include "client/dialogtable/ClientToolbar.h"
#include "client/dialogtable/DelCharConfirmWindow.h"
#include "client/dialogtable/EntryDialogs.h"
#include "client/frame/PresentedDump.h"
#include "client/frame/LoadingWindow.h"
#include "client/dialogtable/NoticeWindows.h"
#include "client/dialogtable/OptionsWindow.h"
#include "client/StartUp.h"
#include "common/characters/RankMarkTable.h"
#include "common/characters/cltCharManager.h"
#include "common/logic/CommonManagers.h"
#include "common/logic/cltGameBattleRules.h"
#include "common/map/MapClientServices.h"
#include "common/protocol/Msg0100Person.h"
#include "common/records/cltEmoticonInfo.h"
#include "common/records/cltPersonInfo.h"
#include "graphics/CGraphics.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/CScreenShot.h"
#include "graphics/CSoundManager.h"
#include "graphics/CWebPageDlg.h"
#include "graphics/DrawCharName.h"
#include "graphics/DrawChat.h"
#include "graphics/DrawOrderList.h"
#include "graphics/FixedSprites.h"
#include "graphics/FontCache.h"
#include "graphics/GlobalImages.h"
#include "graphics/HoverText.h"
#include "graphics/PromptTicker.h"
#include "graphics/cltVillageMark.h"
#include "common/logic/StandInManagers.h"
#include "interface/CDialogController.h"
#include "interface/CInterfaceMgr.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/ErrorSink.h"
#include "platform/Paths.h"
#include "platform/PresentTarget.h"
#include "platform/Window.h"

namespace {

constexpr SI32 kHashBuckets = 500;
constexpr SI32 kHashEntries = 1000;
constexpr SI32 kMapDrawOrderEntries = 500;
constexpr UI32 kSecondTimerMs = 10000;
constexpr SI32 kDurabilityX = 80;
constexpr SI32 kDurabilityY = 100;

bool HasOwnCharacter(const cltClient& client) { return MainManager<cltCharManager>(&client) && MainManager<cltCharManager>(&client)->GetChar(1) != nullptr; }

// The last client made that is still there; the main object is nearly always it.
cltClient* g_pclClientObject = nullptr;

}  // namespace

// The pointer when the main object is the client made last; the cast only for another one or none.
cltClient* ClientObject() { return pclClient && pclClient == g_pclClientObject ? g_pclClientObject : dynamic_cast<cltClient*>(pclClient); }

cltClient::cltClient() {
    siProgramMode = PROGRAMMODE_CLIENT;
    InitClient();
}

cltClient::cltClient(const char* className, void* window, void* instance, UI32 serviceArea, SI32 runMode)
    : cltClient(className, window, instance, PROGRAMMODE_CLIENT, serviceArea, runMode) {}

cltClient::cltClient(const char* className, void* window, void* instance, SI32 programMode, UI32 serviceArea,
                     SI32 runMode)
    : cltGameLogic(className, window, instance, programMode, serviceArea, runMode) {
    InitClient();
}

void cltClient::InitClient() {
    g_pclClientObject = this;
    m_pclEntryDialogs = MakeEntryDialogs(*this);
    pclPrivateChatManager = std::make_unique<cltPrivateChatManager>(*this);
    clUserState = USERSTATE_NONE;
    FillClientHandlerTable(this);
    siResolutionKind = RESOLUTION_800X600;
    siExtraWidth = siExtraHeight = 0;
    szFontPath[0] = 0;
    siScreenMode = g_clStartupValues.siScreenMode;
    siFrameDelay = 1000 / ReadFrameRate();
    uiInterfaceSwitchCopy = 1;
    siMouseX = siMouseY = 10;
    uiPlayTimeStamp = platform::GetMilliseconds();
    uiSecondTimerMs = kSecondTimerMs;
    // the program's main object hosts the graphics from the start (the balloons' hide message)
    if (pclClient == this) SetService<CGraphicsHost>(this);
}

cltClient::~cltClient() {
    if (g_pclClientObject == this) g_pclClientObject = nullptr;
    // the slots and the hooks point at this object
    ClearService<cltClientCore>(this);
    ClearService<cltItemCalendar>(this);
    ClearService<cltPersonCache>(this);
    ClearService<CGraphicsHost>(this);
    ReleaseClientHooks(this);
    ReleaseClientUtilHooks(this);
    ReleaseClientInterface(this);
    // the pass's dialogs and the mouse object before the interface and the characters
    m_pclGameInput.reset();
    WipePassword();
    WipeChargePassword();
    FreeClientObjects();
    // The links' users are the player's characters in the character manager, so the manager goes
    // before them; the connection thread, which walks the links, before both.
    m_pclNetThread.reset();
    FreeManagers();
    g_GraphicsDevice.Release();
    pclPresentTarget.reset();
    StopNetLinks();
}

void cltClient::FreeClientObjects() {
    if (MapScreen().pclDrawOrder && MapScreen().pclDrawOrder == pclMapDrawOrder.get()) MapScreen() = sMapScreen();
    pclScreenShot.reset();
    pclHoverTextList.reset();
    pclChatSurface.reset();
    pclNameSurface.reset();
    pclMapDrawOrder.reset();
    pclDurabilityDisplay.reset();
    pclNameHash.reset();
    pclPersonHash.reset();
    pclLogoSprite.reset();
    pclBeginnerGuide.reset();
    pclVillageMark.reset();
    pclGameTip.reset();
    pclLevelUpText.reset();
    pclToolbar.reset();
    pclDelCharConfirmWindow.reset();
    pclPersonInfoCopy.reset();
    for (CDialogBase*& slot : m_pclDialog) {
        CDialogBase* dialog = slot;
        slot = nullptr;
        delete dialog;
    }
    if (MainManager<CInterfaceMgr>(this)) Install(MainManagerMember<CInterfaceMgr>(), static_cast<CInterfaceMgr*>(nullptr));
    pclGlobalImage.reset();
    g_WebPageDlg.Destroy();
    if (szFontPath[0]) {
        RemoveFont(szFontPath, kFontFace);
        szFontPath[0] = 0;
    }
    if (m_bCreated) g_clDialogPosTable.Save(siScreenMode, g_clClientSettings.bFullScreen);
}

void cltClient::Step(SI32 progress) {
    clCreateSteps.push_back(progress);
    g_LoadingWindow.SetProgress(progress);
}

bool cltClient::Create() {
    const bool fullScreen = g_clClientSettings.bFullScreen;
    // 1. the resolution kind of the screen mode
    SetResolutionFromScreenMode(siScreenMode, fullScreen);
    // 2. the shipped interface font
    if (InstallFont(kFontPath, kFontFace)) platform::CopyText(szFontPath, sizeof szFontPath, kFontPath);
    // 3. the older tool bar
    if (siProgramMode == PROGRAMMODE_MAPEDIT || !g_clClientSettings.bInterfaceSwitch) CreateToolbar();
    // 4. the graphics
    SetupScreenMode();
    // 5. windowed: the client area shows the visible area, centred on the desktop
    if (!fullScreen && pclWindow && siScreenWidth > 0) {
        sScreenRect view;
        GetViewRect(&view);
        const platform::DesktopSize desktop = platform::Desktop::Size();
        pclWindow->SetClientSize(view.right, view.bottom);
        pclWindow->SetPosition((desktop.width - view.right) / 2, (desktop.height - view.bottom) / 2);
    }
    // 6.
    siGameState = GAMESTATE_LOGIN_START;
    m_bCreated = true;

    // 7. the loading window over the shared create step
    SetService<CGraphicsHost>(this);
    InstallClientHooks(this);
    InstallClientUtilHooks(this);
    g_LoadingWindow.lockBackBuffer = [this]() -> CSurface16* {
        return pclBackBuffer && g_GraphicsDevice.LockBackBuffer() ? pclBackBuffer : nullptr;
    };
    g_LoadingWindow.unlockAndPresent = [this] {
        g_GraphicsDevice.UnlockBackBuffer();
        PresentInterface();
    };
    g_LoadingWindow.Show();
    // the base's create step would load them; it cannot reach the client's window
    g_LoadingWindow.LoadSprites(uiServiceArea);
    if (!CreateCommonManagers(this, pclWindow)) return false;
    // (the map ambience comes with the combat effects)
    Step(46);
    Step(47);
    Step(48);
    Step(50);
    PaintBlack();
    CreateClientObjects();

    // 19. the window in front, and the interface drawn once
    if (pclWindow) {
        pclWindow->Show();
        LogWindowShown(*this);
        pclWindow->Focus();
    }
    PresentInterface();
    return true;
}

void cltClient::CreateClientObjects() {
    const bool interfaceSwitch = g_clClientSettings.bInterfaceSwitch;
    // 8.
    pclPersonInfoCopy = std::make_unique<cltPersonInfo>();
    LoadBillingSettings();
    Step(51);
    platform::CopyText(szProgramFolder, sizeof szProgramFolder, platform::GetCurrentDirectory().c_str());
    Step(53);
    // 9. the mouse object with the in-game pass (the whisper windows' chat log comes with its
    // subsystem)
    InstallWorldInput(this);
    Step(54);
    // 10.
    Install(MainManagerMember<CSoundManager>(), new CSoundManager(this));
    Step(55);
    // 11. sessions 0 and 1 become the game and front links, and their thread starts
    StartNetLinks();
    // 12. (the sight tree is built by the shared create step)
    pclLogoSprite = std::make_unique<CLogoSprite>();
    pclLogoSprite->Load();
    pclGlobalImage = std::make_unique<CGlobalImage>();
    pclNameHash = std::make_unique<cltNameHashTable>();
    pclNameHash->Create(kHashBuckets, kHashEntries);
    pclPersonHash = std::make_unique<cltPersonHashTable>();
    pclPersonHash->Create(kHashBuckets, kHashEntries);

    // 13. the notice windows and the web page window; the older windows without the switch
    g_NoticeWindows.Create(pInstance, pclWindow);
    g_WebPageDlg.Create();
    Step(56);
    if (!interfaceSwitch) {
        pclDelCharConfirmWindow = std::make_unique<CDelCharConfirmWindow>();
        pclDelCharConfirmWindow->Create(pInstance, pclWindow);
        Step(57);
        if (HasOwnCharacter(*this)) {
            Step(70);
            Step(73);
            g_OptionsWindow.Create(pInstance, pclWindow);
            Step(74);
        } else {
            ReportError("fds98jf", "fds8j2");
        }
        Step(75);
    }

    // 14. (the login background comes with the screen texts)
    Step(77);
    Step(78);
    Step(79);
    if (HasOwnCharacter(*this)) {
        Step(80);
        Step(81);
    } else {
        ReportError("fds89jf", "fds8j3");
    }
    Step(82);

    // 15. (the panel, the black-army war display and the feast effects come with their subsystems;
    // the login background of step 14 is built with the screen notices)
    g_PromptMgr.Create();
    pclDurabilityDisplay = std::make_unique<CDurabilityDisplay>(kDurabilityX, kDurabilityY);
    Step(85);
    pclMapDrawOrder = std::make_unique<CDrawOrderList>(kMapDrawOrderEntries);
    pclChatSurface = std::make_unique<CDrawChatSurface>(pclGlobalImage.get());
    pclNameSurface = std::make_unique<CDrawCharNameSurface>();
    Step(90);
    pclHoverTextList = std::make_unique<CHoverTextList>(pclGlobalImage.get());
    Step(100);
    pclScreenShot = std::make_unique<CScreenShot>(&g_GraphicsDevice);
    CreateScreenObjects(g_clClientSettings.bFullScreen);
    Step(105);

    // 16. the edition's texts
    if (uiServiceArea == ConstServiceArea_China) {
        pclBeginnerGuide = std::make_unique<cltBeginnerGuide>();
        pclBeginnerGuide->Load("TextMgr\\BeginnerGuide.txt");
    }
    if (IsCountrySwitch(Switch_LevelupUpText)) {
        pclVillageMark = std::make_unique<cltVillageMark>();
        pclVillageMark->Load();
        if (cltCityHallManager* hall = MainManager<cltCityHallManager>(this)) hall->SetVillageMarks(pclVillageMark.get());
    }
    if (IsCountrySwitch(Switch_GameTip)) pclGameTip = std::make_unique<cltGameTip>();
    pclLevelUpText = std::make_unique<cltLevelUpText>();
    LoadNpcMgr();
    Install(MainManagerMember<cltEmoticonInfo>(), new cltEmoticonInfo())->Load();

    // 17. the interface manager over the screen mode's area
    CreateClientInterface(this);
    // 18.
    InstallShippedFonts();
    BuildTileShapeRows();
    ShareMapScreen();
    CreateStartupDialogs();
    Step(105);
}
