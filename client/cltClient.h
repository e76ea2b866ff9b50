#pragma once
// The client's main object. What only the client has lives here; the shared game code reaches it
// through the base's virtual slots, the client core's interface (with the items' calendar), the
// graphics' host and the person caches, whose slots it fills, or through the small interfaces of the
// lower layers that Create installs.
#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "NLib/NPacket.h"
#include "NLib/NSessionPool.h"
#include "NLib/NWorldList.h"
#include "NLib/cltCommonLogic.h"
#include "client/CPannelManager.h"
#include "client/DialogClient.h"
#include "client/ClientUtil.h"
#include "client/frame/ClientFrame.h"
#include "client/net/ClientHandlers.h"
#include "client/dialogtable/DialogTable.h"
#include "common/items/PersonCache.h"
#include "common/logic/cltGameLogic.h"
#include "common/records/CharMakeInfo.h"
#include "common/records/CharSlotInfo.h"
#include "common/records/PersonLists.h"
#include "common/records/TradeServerRecords.h"
#include "common/services/ClientCore.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/GraphicsHost.h"
#include "platform/SystemTime.h"

class NClientNetThread;
class cltMusicFace;
class cltEntryDialogs;
class cltClientHosts;
class cltGameInput;
class cltClient;
class CDialogBase;
class CDialogController;
class CGlobalImage;
class CLogoSprite;
class CDurabilityDisplay;
class CDrawOrderList;
class CDrawChatSurface;
class CDrawCharNameSurface;
class CHoverTextList;
class cltMapClient;
class CScreenShot;
class CSurface16;
class CSprFile;
class cltNameHashTable;
class cltPersonHashTable;
class cltBeginnerGuide;
class cltVillageMark;
class cltGameTip;
class cltLevelUpText;
class cltPersonInfo;
class cltCharClient;
class CClientToolbar;
class CDelCharConfirmWindow;
class cltPrivateChatManager;
struct sMsgBox;
class cltItem;
struct cltQuestReward;
struct sMsgRPListEntry;
struct cltQuestClearCondition;
struct cltQuestReward;
struct cltDate;

namespace platform {
class Window;
class PresentTarget;
struct SYSTEMTIME;
}

constexpr SI32 kMaxMouseEvents = 50;

// Resolution kinds of the screen: what start-up's screen mode turns into.
enum : SI32 {
    RESOLUTION_800X600 = 2,
    RESOLUTION_1024X768 = 3,
    RESOLUTION_1280X1024 = 4,
    RESOLUTION_1024X600 = 5,
};

// A resolution kind of the screen-mode table and its drawing surface.
struct sScreenModeSurface {
    SI32 kind;
    SI32 width, height;
};
// Every row of the screen-mode table, in its order.
std::vector<sScreenModeSurface> GetScreenModeSurfaces();

// The game states (GAMESTATE_...) are client/DialogClient.h's, which dialogs read too.

// The present target of a window: the SDL presenter, or a null one for a window without a device.
std::unique_ptr<platform::PresentTarget> MakeClientPresentTarget(platform::Window* window);

class cltClient : public cltGameLogic, public cltClientCore, public CGraphicsHost, public cltPersonCache {
public:
    cltClient();
    // The start of a run (the base's start-up work for the edition); see cltCommonLogic.
    cltClient(const char* className, void* window, void* instance, UI32 serviceArea, SI32 runMode);
    // The same for another program mode (the map editor builds itself over the client with its own).
    cltClient(const char* className, void* window, void* instance, SI32 programMode, UI32 serviceArea, SI32 runMode);
    // Frees the client's own objects and every dialog of the table, takes the shipped font out,
    // writes the dialog positions, then frees the managers and last the links.
    ~cltClient() override;

    // Slot 13, in order: the resolution kind, the font, the tool bar (map editor or interface switch
    // off), the graphics, the window's place, game state 1, the loading window and the shared create
    // step, then the client's own objects with the loading window's steps 46 to 105, the interface
    // manager, the shipped fonts, the tile-shape rows and the start-up dialogs; last the window is
    // shown and the interface drawn once. False when the shared create step fails.
    bool Create() override;
    // The create step's debug tool windows: the client's own (ClientUtil.cpp).
    void CreateToolWindows() override;

    // ==== The screen, the window and the drawing members (ClientScreen.cpp) ====
    static constexpr SI32 kBaseViewWidth = 880;
    static constexpr SI32 kBaseViewHeight = 640;
    // The back buffer's margin around the visible area.
    static constexpr SI32 kViewMarginX = kClientViewMarginX;
    static constexpr SI32 kViewMarginY = kClientViewMarginY;

    // Create's first step: the resolution kind and the extra width and height of a screen mode
    // (2: 1024 x 768, 3: 1280 x 1024, 4: 1024 x 600, any other 800 x 600).
    void SetResolutionFromScreenMode(SI32 screenMode, bool fullScreen);
    // The graphics device for the resolution kind: 0 for the kind without a device (4) and, after
    // the report "fd92kf"/"Fd3:%d", for a kind outside the table. Windowed, the main window is hidden
    // until Create shows it.
    SI32 SetupScreenMode();
    SI32 GetScreenXSize() const override { return kBaseViewWidth + siExtraWidth; }
    SI32 GetScreenYSize() const override { return kBaseViewHeight + siExtraHeight; }
    // The visible area: the drawing surface less its margins; 1.
    SI32 GetViewRect(sScreenRect* rect) const;
    // The pointer moved to (x, y) of the client area: kept, and outside the game the cursor's map
    // point follows it; in the game a plain move is queued.
    void SetMousePos(SI32 x, SI32 y);
    SI32 GetCursorMapX() const { return siCursorMapX; }
    SI32 GetCursorMapY() const { return siCursorMapY; }
    // Once: the tool bar of the program mode; 0 when it existed already.
    SI32 CreateToolbar();
    // Slot 3: the tooltip of the tool-bar button with the command id; null without.
    const char* GetToolbarText(SI32 commandId) override;
    // The main window's client area, black.
    void PaintBlack();
    // The leading transparent run and the opaque run of each of the first 40 rows of global image
    // 102's first frame.
    void BuildTileShapeRows();
    // Points the client map's drawing state at the client's terrain surface, view, radius, tile
    // shape rows, draw list and labels.
    void ShareMapScreen();
    static constexpr SI32 kTileShapeRows = 40;
    SI32 siTileShapeSkip[kTileShapeRows] = {};
    SI32 siTileShapeRun[kTileShapeRows] = {};
    // The once-a-pass sound step: the oldest queued effect, heard from the current map's view
    // origin (none before a map is current).
    void SoundStep();
    // Slot 12: the version text, then the drawing clip over the whole surface.
    void SetScreenClip() override;
    // Slots 5 and 6.
    SI32 GetMapOriginX() override { return siMapOriginX; }
    SI32 GetMapOriginY() override { return siMapOriginY; }
    // Slot 1: the global image of the index; null outside the table or before it is loaded.
    CSprFile* GetGlobalSpr(SI32 index) override;
    // Slot 25: the effect queued at the map tile through the sound manager; 0 without it.
    SI32 PlaySoundEffect(SI32 effect, SI32 x, SI32 y) override;
    // Slot 9: at most 50 events wait; a plain move merges into a plain move queued last.
    void PushMouseEvent(const sMouseEvent& event) override;
    // The in-game pass takes the oldest event; false when none waits.
    bool PopMouseEvent(sMouseEvent* event);
    SI32 GetMouseEventCount() const { return siMouseEventCount; }
    const sMouseEvent& GetMouseEvent(SI32 i) const { return clMouseEvents[i]; }
    // Draws the interface over the back buffer and presents the visible area (the frame drawing's
    // least part, until the scene is drawn).
    void PresentInterface();
    void DrawInterface(CSurface16* backBuffer);
    // Game states 1 to 8: the back buffer cleared, then the interface and the frame.
    void DrawLoginScreen();

    SI32 siScreenMode = 1;  // start-up's choice
    SI32 siResolutionKind = RESOLUTION_800X600;
    SI32 siExtraWidth = 0;
    SI32 siExtraHeight = 0;
    SI32 siScreenWidth = 0;   // the drawing surface, set by SetupScreenMode
    SI32 siScreenHeight = 0;
    SI32 siMapDrawRadius = 0;
    sClipRect clScreenClip;
    SI32 siMapOriginX = 0;  // the view's pixel offset inside its origin tile
    SI32 siMapOriginY = 0;
    SI32 siCursorMapX = 0;
    SI32 siCursorMapY = 0;
    CSurface16* pclBackBuffer = nullptr;  // the device's back buffer, which the frame is drawn into
    std::unique_ptr<CSurface16> pclBackScreen;  // the keyed off-screen surface of the surface size
    std::unique_ptr<platform::PresentTarget> pclPresentTarget;
    std::unique_ptr<CClientToolbar> pclToolbar;
    std::unique_ptr<CDelCharConfirmWindow> pclDelCharConfirmWindow;
    std::unique_ptr<CGlobalImage> pclGlobalImage;
    std::unique_ptr<CLogoSprite> pclLogoSprite;
    std::unique_ptr<CDurabilityDisplay> pclDurabilityDisplay;
    std::unique_ptr<CDrawOrderList> pclMapDrawOrder;
    std::unique_ptr<CDrawChatSurface> pclChatSurface;
    std::unique_ptr<CDrawCharNameSurface> pclNameSurface;
    std::unique_ptr<CHoverTextList> pclHoverTextList;
    std::unique_ptr<CScreenShot> pclScreenShot;
    std::unique_ptr<cltNameHashTable> pclNameHash;
    std::unique_ptr<cltPersonHashTable> pclPersonHash;
    std::unique_ptr<cltBeginnerGuide> pclBeginnerGuide;  // China only
    std::unique_ptr<cltVillageMark> pclVillageMark;      // country switch 56
    std::unique_ptr<cltGameTip> pclGameTip;              // country switch 147
    std::unique_ptr<cltLevelUpText> pclLevelUpText;
    std::unique_ptr<cltPersonInfo> pclPersonInfoCopy;  // the player's record for the dialogs
    static constexpr char kFontPath[] = "Font/MSGOTHIC.TTC";
    static constexpr char kFontFace[] = "MSGOTHIC";  // the face it is known by
    char szFontPath[64] = {};  // set once the font was added
    UI32 uiSecondTimerMs = 0;
    // The loading window's steps as Create reported them (for the record of its order).
    std::vector<SI32> clCreateSteps;

    // ==== The dialog table and its factory (ClientDialogs.cpp) ====
    // Builds the dialog of the index on first use, calls its Create and sets its keep flag, then the
    // row's own step. Out-of-range and empty rows, rows without a registered class and rows whose
    // gate is closed do nothing. Whisper windows: a new window into an empty slot, Create(index)
    // again for a built one (which closes it).
    void CreateInterface(SI16 index, bool keep);
    // Deletes the dialog of the first slot that holds it and empties the slot (its position
    // remembered, the interface manager's focus dropped when it had it); nothing for a dialog the
    // table does not hold.
    void DestroyInterface(CDialogController* dialog);
    // The dialog of the index; null when not built.
    CDialogBase* GetDialog(SI32 index) const { return index >= 0 && index < MAX_DIALOG ? m_pclDialog[index] : nullptr; }
    // The dialog of the index through its face (client/*Faces.h): null when the slot is empty, and
    // null when the dialog there does not implement the face, which is reported once per index and
    // face through the error sink.
    template <class Face>
    Face* GetDialogFace(SI32 index) const {
        return DialogFaceOf<Face>(this, index);
    }
    // The same after building the dialog when the slot is empty (CreateInterface(index, false)).
    template <class Face>
    Face* OpenDialogFace(SI16 index) {
        return OpenDialogFaceOf<Face>(this, index);
    }
    // The dialog of the index as its own class, for the handlers, which sit above the dialogs: null
    // when the slot is empty, and null when the row holds another class, reported once per index and
    // class as a missing face is.
    template <class Dialog>
    Dialog* GetDialogAs(SI32 index) const {
        return GetDialogFace<Dialog>(index);
    }
    // The same after building the dialog when the slot is empty.
    template <class Dialog>
    Dialog* OpenDialogAs(SI16 index) {
        return OpenDialogFace<Dialog>(index);
    }
    // The 114 dialogs built up front, each kept on closing all.
    void CreateStartupDialogs();
    // "[%s_v.%d]" (the chosen world and the client version) into the status bar, when it exists.
    void UpdateVersionText();
    // Built and shown.
    bool IsDialogShown(SI32 index) const;
    // The status bar's height with the interface switch on and the bar built; else 0.
    SI32 GetStatusBarHeight() const override;
    // A message box of the toolkit, for a request and return data shorter than 256 bytes.
    void PushMsgBox(const sMsgBox* box, const UI8* data, SI32 length);

    // ==== What the window procedure, the frame and the input ask of the client (ClientCalls.cpp) ====
    // The virtuals here and among the handlers' parts below are test seams: the window, frame,
    // panel, mall and handler tests stand in their own (tests/client, tests/handlers).
    // The graphics device's surfaces brought back after a reactivation (the display mode set again
    // first when asked), and the desktop's own display mode given back.
    virtual void RestoreSurfaces(bool setDisplayModeAgain);
    virtual void RestoreDisplayMode();
    // The death notice waits: the server asked whether to revive (the handlers set it, the close
    // request reads it); and the notice box (DLG_NOTICEBOX) opened with the death notice.
    virtual bool IsDeathNoticePending() const;
    virtual void OpenDeathNotice();
    // One task of the game-message handlers: the buffered character records placed on the current
    // map once the server's settings arrived.
    virtual void RunHandlerTask();
    // The server's time as message 177 last gave it; the local time until one came.
    virtual void GetServerTime(platform::SYSTEMTIME* now) const;
    // Whether the named event runs at the client's copy of the server's clock; false without the
    // event manager.
    bool IsEventRunning(const char* name) const;
    // The game screen's panels at (80, 40): a redraw is asked on the first frame of a run only, and
    // each drawn frame runs the panel manager with the two values drawn then. The web item mall has
    // no face yet: it is not in use.
    virtual bool PanelNeedsRedraw();
    virtual void DrawPanel(SI32 random1, SI32 random2);
    CPannelManager clPannelManager{*this, 80, 40};
    virtual bool IsWebItemMallInUse() const;
    // The start time of the player's person record, from which the mall's English-edition limits
    // count: the record has no such field yet, so only a test sets it; false while unset.
    bool GetPersonStartTime(platform::SYSTEMTIME* out) const;
    bool bPersonStartTimeSet = false;
    platform::SYSTEMTIME clPersonStartTime = {};
    // Copies the storage flag into the mall button (122) when it exists.
    virtual void SetItemMallFlag(bool flag);
    // A login, character-select or world-list dialog is shown.
    bool IsEntryDialogShown() const;
    // The id of the player's horse character while it stands on the map unridden; 0 otherwise.
    SI32 GetHorseCharId() const;
    // The maps and villages the music, the area names and the lease notices ask: the current map
    // belongs to a village; a map's display name (null when it has none), its own music file and
    // the file name of its map type; the village nearest a world-map position (0 when none), a
    // village's name (null for an empty slot) and its position (false for an empty slot).
    bool IsVillageMap() const;
    const char* GetMapDisplayName(SI32 mapIndex) const;
    // The map name banner (336), built when missing, told the map entered.
    void ShowMapNotice(SI32 mapIndex);
    const char* GetMapMusicFile(SI32 mapIndex) const;
    const char* GetMapFileName(SI32 mapIndex) const;
    SI32 FindNearVillage(SI32 x, SI32 y) const;
    const char* GetVillageName(SI32 village) const;
    bool GetVillagePosition(SI32 village, SI32& x, SI32& y) const;

    // ==== Settings files and the character list (ClientScreen.cpp) ====
    // Config/framerate.dat: 20 or 40; any other number and a missing file give 20.
    static SI32 ReadFrameRate();
    // Config/language.dat: 2, or 1 for anything else and a missing file.
    static SI32 ReadLanguage();
    SI32 siSelectedCharSlot = -1;
    // A game master's watch mode (a chat command): the first notice window stays quiet.
    bool bWatchMode = false;
    bool IsWatchMode() const override { return bWatchMode; }

    // ==== The game-message handlers (ClientHandlers.cpp) ====
    const sClientHandlerRow* pHandler[kClientMsgTypeCount] = {};
    cltClientMsgReports clMsgReports;
    // What the connection and person handlers keep (ClientCalls.cpp).
    void SetServerTime(const platform::SYSTEMTIME& time);
    // The leave message's return to the login dialog: game state 1 once the pass clock is
    // kLeaveReturnMs past the message, without blocking the pass. Called once a pass.
    static constexpr UI32 kLeaveReturnMs = 2000;
    void StartLeaveReturn(UI32 now);
    void StartLeaveReturn(UI32 now, UI32 delayMs);  // the forced logout waits 1,000 ms
    void StepLeaveReturn(UI32 now);
    bool IsLeaveReturnPending() const { return bLeaveReturnPending; }
    platform::SYSTEMTIME clServerTime = {};
    bool bServerTimeSet = false;  // message 177 came
    bool bLeaveReturnPending = false;
    UI32 uiLeaveReturnStart = 0;
    UI32 uiLeaveReturnDelay = kLeaveReturnMs;
    // The mall storage's first page (request 6802) is asked again kMallReloadMs after an item was
    // taken from it, by the pass clock; the leave step runs it each pass.
    static constexpr UI32 kMallReloadMs = 1000;
    void StartMallReload(UI32 now);
    void StepMallReload(UI32 now);
    bool bMallReloadPending = false;
    UI32 uiMallReloadStart = 0;
    bool bPersonDataReady = false;  // set by the person record at entry, cleared on leaving
    UI8 uiPersonDataByte = 0;
    SI16 siMapDataAreaCode = 0;      // the area code the client's map data belongs to
    SI16 siRunTimeAreaCode = 0;      // set at run time; 0 = not set
    SI16 siWorldWord1 = 0;           // the settings message's world word and byte
    UI8 uiWorldByte = 0;
    SI32 siServerNPCPriceRate[3] = {};
    UI32 uiInputStamp = 0;           // the game-ready message's stamp
    UI8 uiLinkByte[2] = {};          // the leave message sets them to 1 and 0
    // Where the handlers hand on to the client's own parts; those not built yet answer neutrally
    // and report themselves. Virtual as test seams: the handler tests record them.
    // The start-up progress report with its step code: made, never sent.
    virtual void SendProgressReport(const char* step);
    virtual void SetMailMark();
    // Whether the party dialog (30) holds the character.
    bool IsPartyMember(SI32 charUnique) const;
    // The summon market window's buy list starts over from its first page with the same kind.
    void ResetSummonMarketList();
    // The whisper windows: a line from a partner, and a partner gone.
    virtual void ReceiveWhisper(bool reply, SI32 charUnique, const char* name, const char* text, SI32 level,
                                const char* secondName);
    virtual void WhisperPartnerGone(SI32 charUnique);
    // An open whisper window of the partner takes a line; false when none does.
    virtual bool AddWhisperPartnerLine(SI32 charUnique, const char* text);
    // A character's chat balloon with the client's balloon font.
    virtual void SetCharBalloon(cltCharClient* who, const char* text, bool fixed, SI32 kind);
    // The dialogs that depend on the map, refreshed or closed after a map load.
    virtual void RefreshMapDialogs();
    // The item types the older foreign merchant (61) offers, by type code (empty = none).
    char szForeignMerchantTypeCodes[42][64] = {};
    // The last structure record of the server's answer 5103; nothing shows it.
    UI8 uiStrRecord[248] = {};
    // The two event monsters' flags (161, 163): set while the monster is out.
    bool bEventMonster[2] = {};

    // ---- The structures', markets', gathering windows' and summons' dialogs the handlers reach
    // (each only when its dialog exists, unless said) ----
    // The client's tables of the cross-server market: the 1,500 orders (page p holds orders 50p to
    // 50p + 49) and the world-money exchange's 500 offers (pages of 50).
    static constexpr SI32 kTradeServerOrders = cltTradeServerOrderArray::kOrders;
    static constexpr SI32 kWorldMoneyOffers = kWorldMoneyOfferCount;
    std::unique_ptr<cltTradeServerOrderArray> pclTradeServerOrderArray{new cltTradeServerOrderArray()};
    std::unique_ptr<sWorldMoneyOffer[]> pclWorldMoneyOffers{new sWorldMoneyOffer[kWorldMoneyOffers]()};
    // The village event's score record (7711): set once a score arrived.
    bool bEventScoreSet = false;
    SI16 siEventScore = 0;
    // Each character's current-summon selection by character id (-1 none), until the character
    // keeps it.
    SI16 GetSummonSelection(SI32 id) const {
        return id > 0 && id < kSummonSelections ? pSummonSelection[id] : SI16{-1};
    }
    void SetSummonSelection(SI32 id, SI16 value) {
        if (id > 0 && id < kSummonSelections) pSummonSelection[id] = value;
    }
    static constexpr SI32 kSummonSelections = 20000;
    std::unique_ptr<SI16[]> pSummonSelection{MakeSummonSelections()};
    static SI16* MakeSummonSelections() {
        SI16* s = new SI16[kSummonSelections];
        for (SI32 i = 0; i < kSummonSelections; ++i) s[i] = -1;
        return s;
    }
    // ---- what the server's response values keep (handlers/ResponseHandlers.cpp) ----
    bool bBusyNoticeShown = false;  // the busy notice (1600) shows at most once in 30,000 ms
    UI32 uiBusyNoticeClock = 0;
    SI16 siServerValue16 = 0;       // the 16-bit value of response 30023
    // ---- what the country and logout answers keep (handlers/CountryHandlers.cpp) ----
    UI32 uiLanguageArea = 0;        // the service-area bit of the client's texts; 0: the service area
    UI32 GetLanguageArea() const { return uiLanguageArea ? uiLanguageArea : uiServiceArea; }
    // ---- The friend record and the election speeches (test seams: the friend tests' own record) ----
    // The player's friend record: the own character's, null while there is none; made empty for
    // each own character.
    virtual cltFriendList* GetFriendRecord();
    const cltFriendList* GetFriendList() override { return GetFriendRecord(); }
    // The friend login notice over the game screen.
    virtual void ShowFriendLogin(const char* name);

    // ==== The links to the front server and the game server, and the message path ====
    // (ClientNet.cpp: links and passes; ClientMsg.cpp: sending and receiving.)

    // The net state (clUserState): what the links are doing on the road of one login.
    enum : UI32 {
        USERSTATE_NONE = 0,              // idle; also after a front link lost in 2 to 6
        USERSTATE_FRONT_CONNECTING = 1,  // a front connection is tried once a second
        USERSTATE_FRONT_CONNECTED = 2,
        USERSTATE_LOGIN_OK = 3,
        USERSTATE_FRONT_ANSWERED = 4,
        USERSTATE_WORLD_LIST = 5,
        USERSTATE_GAME_CONNECTING = 6,   // the game link connects; the front link is still stepped
        USERSTATE_GAME_CONNECTED = 7,    // the front link is closed from here on
        USERSTATE_GAME_LOGON = 8,        // in game: a lost game link raises the notice once
    };

    static constexpr SI32 kLinkCount = 2;
    static constexpr SI32 kGameLinkIndex = 0;   // session 0, user 1
    static constexpr SI32 kFrontLinkIndex = 1;  // session 1, user 2
    static constexpr UI32 kLinkRingSize = 300000;
    static constexpr UI16 kFrontServerPort = 5700;
    static constexpr UI32 kFrontRetryMs = 1000;
    // How long a login waits for the front server's next answer before it gives up.
    static constexpr UI32 kFrontAnswerWaitMs = 15000;
    static constexpr size_t kAddressTextSize = 20;
    static constexpr size_t kGameServerIPSize = 16;

    // Slot 0: starts the sockets layer and builds the two links with their users, each a client
    // character. Called once: the character manager keeps the users bound.
    void InitNetwork() override;
    // Slot 17: the links' users become the player's characters of ids 1 and 2 in the character
    // manager; nothing before the manager exists.
    void SetupMyChars() override;
    // Slot 15.
    bool IsMyId(SI32 charUnique) const override;
    bool IsMyCharDataComplete() const override { return bMyCharDataComplete; }
    // Slot 16: the network pass (slot 28).
    void NetPass() override;
    // Slot 28: nothing before the character manager exists; then the pool's update, the front-link
    // pass while the net state is 7 or less and the game-link pass while it is above 5.
    virtual void NetworkPass();
    // Create's step: session 0 is the game link, session 1 the front link, and the connection
    // thread starts over the pool.
    void StartNetLinks();

    // ServerIP.dat, plain or in the container: its first word (at most 127 characters) into both
    // outputs; false when the file cannot be read or its word is neither a dotted address nor a
    // host name.
    bool ReadServerIP(char* host, size_t hostSize, char* copy, size_t copySize) const;
    // The front link's step of a pass: connection tries in net state 1, one message a pass. On the
    // login dialog a login whose front link is lost, whose front server stays silent for
    // uiFrontAnswerWaitMs or whose ServerIP.dat cannot be read stops with the reason (StopLogin).
    bool FrontLinkPass();
    // The game link's step of a pass: connection and loss, then every message that was complete
    // when the pass began. False when a message could not be decoded or restored: it is dropped
    // and the game link closed.
    bool GameLinkPass();

    // Slot 10: 1 when the message was queued on the game link. 0, and nothing sent, before the
    // game server's first answer, for a refused record, and when the send ring is full (the link
    // is then closed: the peer stopped reading). Bodies from 200 bytes of total size up go
    // compressed when that makes them shorter.
    SI32 SendMsg(cltMsg& msg) override;
    // One message of the type whose body is the record's bytes, through SendMsg: true when it was
    // queued.
    template <class Body>
    bool SendBody(SI32 type, const Body& body) {
        static_assert(std::is_trivially_copyable_v<Body>, "a message body is copied as bytes");
        return SendBytes(type, &body, sizeof body);
    }
    // The same with the size bytes at data as the body: a record sent cut short, or none (size 0).
    bool SendBytes(SI32 type, const void* data, size_t size);

    // ---- Map music, area names and small services (ClientMusic.cpp, ClientAreaNames.cpp) ----
    // Stops both music slots, then starts the music of the map entered (looping): the village
    // themes on a village map, the map's own file, the Christmas carols, or a main theme with the
    // main ambience.
    void PlayBackgroundMusic(SI32 mapIndex) override;
    // The area name of a position on a map 0..399 into text (size bytes; nothing when bit 15 of the
    // size is set); the number of bytes copied.
    SI32 GetAreaName(SI32 mapIndex, SI32 x, SI32 y, char* text, SI32 size) override;
    // The compass text of the way from (x1, y1) to (x2, y2) on the isometric grid.
    bool GetDirectionText(SI32 x1, SI32 y1, SI32 x2, SI32 y2, char* text, SI32 size);
    // Whether map\<name>\<name>.map of the map's type exists; true for an index above 9,999.
    bool IsMapFileInstalled(SI32 mapIndex);

    // The same on the front link, never compressed.
    SI32 SendFrontMsg(cltMsg& msg);

    // Slot 18. Refuses a type of 8,209 or more or a total size of 11,006 or more; others go to
    // their handler.
    SI32 InBufferMessageOperation(const UI8* msg, SI32 source) override;
    // Message 1: the player's char unique, the game link's keys, and the version check.
    void OnGameLogin(const UI8* msg);

    // The character list: a record goes to the slot its index names (0 to 2; others are dropped);
    // 0 for no record, else 1.
    SI32 SetCharListEntry(const sCharSlotInfo* info);
    // The delete answer's body names the slot in its third byte (signed); 1.
    SI32 ClearCharListEntry(const UI8* body);

    NSessionPool& GetNetPool() { return m_clNetPool; }
    NSession* GetGameSession() const { return m_pclGameSession; }
    NSession* GetFrontSession() const { return m_pclFrontSession; }
    // The character manager's object of id 1 or 2 (the links' users once bound); null otherwise.
    NSessionUser* GetMyCharBinding(SI32 id) const;

    std::atomic<UI32> clUserState{USERSTATE_NONE};
    UI8 uiFrontCoderReady = 0;  // set once the front server's key message arrived
    UI8 uiGameCoderReady = 0;   // set by the game server's first answer (type 1)
    SI32 siMyCharUnique = 0;    // the player's own character, from type 1
    // All of the own character's data has come in: the own person information's flag is the one the
    // person record sets at entry and leaving clears (bPersonDataReady), under the name its readers use.
    bool& bMyCharDataComplete = bPersonDataReady;
    char szGameServerIP[kGameServerIPSize] = {};  // set with the port by the world choice
    UI16 uiGameServerPort = 0;
    // The front server's port; tests point it at their own peer.
    UI16 uiFrontServerPort = kFrontServerPort;
    UI32 uiLastFrontConnectTry = 0;  // frame time of the last front connection attempt
    UI32 uiLastFrontAnswer = 0;      // frame time of the front connect or of its last message
    UI32 uiFrontAnswerWaitMs = kFrontAnswerWaitMs;  // tests shorten it
    UI8 uiLostLinkNoticeShown = 0;
    sCharSlotInfo clCharListInfo[MAX_CHAR_SLOT];

    // ==== The characters waiting to be placed and the presence flags (ClientCharBuffer.cpp) ====
    static constexpr SI32 kMaxPendingChars = 300;
    // Appends a copy; false when 300 are held (in the server mode logged as "PushCharBufferFull").
    bool PushCharBuffer(const sCharMakeInfo* info);
    // The oldest record; false when none is held or a village answer is awaited.
    bool PopCharBuffer(sCharMakeInfo* info);
    // The first record of the char unique, the last one taking its place; false when none.
    bool RemoveCharBuffer(SI32 charUnique);
    // Places the held records on the current map once the server's settings arrived, until none is
    // left; false when a character could not be made (the rest wait for the next pass).
    bool PlaceBufferedChars();
    SI32 GetPendingCharCount() const { return siPendingCharCount; }
    // The i-th held record in arrival order (0: the oldest); null past the count.
    const sCharMakeInfo* GetPendingChar(SI32 i) const;
    bool bSettingsReceived = false;  // set by the server's settings message; holds the placement back
    bool bVillageWait = false;       // set while the village request's answer is awaited
    bool bReviveAsked = false;       // the server asked whether to revive; read by the close request
    bool bKingLoginShown = false;    // the king's entrance is shown once per run
    bool bMapEntered = false;        // the view update's mark of a new map
    UI8 uiTiredState = 0;
    SI32 siMouseMode = 0;            // 2 after the own level rose
    // The own person record kept across a map change, put back on the own character once placed.
    bool bSavedState = false;
    std::unique_ptr<cltPersonInfo> pclSavedState;

private:
    std::unique_ptr<sCharMakeInfo[]> m_pclPendingChars;  // a ring, made on the first push
    SI32 siPendingCharHead = 0;
    SI32 siPendingCharCount = 0;

public:

    // ==== The login road: the front-server protocol and the game-server logon (FrontProtocol.cpp),
    // the login and game-state machine (LoginStates.cpp) ====
    static constexpr size_t kAccountSize = 20;   // 19 characters and the terminator
    static constexpr size_t kPasswordSize = 20;
    static constexpr size_t kWorldNameSize = 22;
    static constexpr UI32 kResubmitWaitMs = 10000;
    static constexpr UI32 kPlayTimeIntervalMs = 3600000;

    // Slot 8, once a pass: the next queued sound effect, the step of the game state, the play-time
    // notice (Korean edition, in game) and, before the game, the login screen.
    void Action() override;
    // Game state 1: the login dialog again, with text 1036; true.
    bool ResetLogin();
    // Game state 2: 1 when the world list may be opened, -1 when the player asked to leave, 0 else.
    SI32 LoginStep();
    // Game state 6: 1 once the logon went out (or is not needed), 0 while the game server's first
    // answer is awaited.
    SI32 GameLogon();

    // One message of the front link. Answers shorter than their layout are refused and logged once
    // per type; so is an unknown type.
    void OnFrontMsg(const UI8* msg);
    // The hardware address of the adapter owning the front link's local address as twelve upper-case
    // hex digits, cut to size - 1; empty when no adapter owns it.
    void GetMacAddressText(char* text, size_t size) const;
    // Request 7 with the account, the banner value of the web site's cookie and the password.
    void WebLogin();
    // The web site's "tkbanner" cookie text; none until the client has a cookie store.
    bool ReadBannerCookie(char* cookie, size_t size) const;

    // The login dialog's status line with text n, or with a text.
    void ShowLoginStatus(SI32 textNumber);
    void ShowLoginStatusText(const char* text);
    // The client holds both an account and a password, or a publisher login mode is on.
    bool HoldsLoginCredentials() const;
    // One of the publisher login modes is on: the login goes on without the dialog.
    bool IsPublisherLoginOn() const;
    // A login that failed on its way on the dialog: the front link closed, the net state 0, nothing
    // held that would submit on its own, the typed account back in its box and text n shown. The
    // player's next submit is taken at once.
    void StopLogin(SI32 textNumber);
    // A login submitted on the dialog is on its way over the front link (net states 2 to 4).
    bool IsLoginOnItsWay() const;
    // The world the player entered: the game server's address (at most 15 characters) and port,
    // the world's name and its whole record.
    void SetChosenWorld(const sWorldInfo& world);
    // Zeroes the stored password.
    void WipePassword();
    // Zeroes the password kept for the Japanese edition's charge page.
    void WipeChargePassword();

    cltEntryDialogs& GetEntryDialogs() { return *m_pclEntryDialogs; }
    // What the dialogs ask of this client, every face of client/faces/ in one, made on first ask
    // (client/faces/ClientHosts.cpp, so that this header names no face).
    cltClientHosts& Hosts();
    // The dialog layer's own; null: those of the installed maker (SetEntryDialogsMaker), or the null
    // object when none is installed.
    void SetEntryDialogs(std::unique_ptr<cltEntryDialogs> dialogs);

    char szAccount[kAccountSize] = {};    // typed, then the front server's spelling
    char szPassword[kPasswordSize] = {};  // typed; wiped once the logon is queued or the login failed
    // The Japanese edition's charge page asks with the login password again (request 6833): only
    // there is it kept past the logon, never logged; wiped with the client and on a new login.
    char szChargePassword[kPasswordSize] = {};
    SI32 siAccountNumber = 0;
    char szLoginWorldName[kAccountSize] = {};  // the login result's second name: a world name
    bool bWorldListFlag = false;               // the login result's value at offset 31 was 90 or more
    SI32 siLoginInProgress = 0;                // from a submit until a failure answer
    UI32 uiLastSubmitTime = 0;
    UI8 uiLoginSubmitted = 0;
    UI8 uiLoginSent = 0;
    UI8 uiRequest2Sent = 0;
    UI8 uiRequest3Sent = 0;
    // Publisher login modes: nothing turns them on; kept so that an edition can.
    SI16 siQuillmartJPMode = 0;
    UI8 uiUSARolbaneMode = 0;
    UI8 uiRolbaneMode = 0;
    UI8 uiWebLoginMode = 0;
    NWorldList clWorldList;
    char szSelectedWorldName[kWorldNameSize] = {};
    sWorldInfo clSelectedWorld = {};
    // The interface switch as the client copied it on the way to the game server; the logon carries it.
    UI8 uiInterfaceSwitchCopy = 1;
    UI32 uiPlayTimeStamp = 0;  // the play-time timer's start
    // ==== end of the login road ====

    // ==== What the network and login parts ask of others ====
    // A notice in the first notice window (CNoticeWindows::ShowNotice, the text taken as it is).
    void ShowNotice(const char* title, const char* text, bool toFront);
    // The exit-confirm dialog (CNExitConfirmDlg, dialog 21).
    void OpenExitConfirmDlg();
    // The edition's version number.
    SI32 GetClientVersion() const;
    // ==== end of what the network and login parts ask ====

    // ==== What the menu bar, the exit windows, the button bar and the GM info window ask of the
    // client (ClientCalls.cpp) ====
    // The world settings of message 106 that these windows read, one byte each.
    static constexpr SI32 kItemMallSetting = 22;
    static constexpr SI32 kAutoUnblockSetting = 23;
    static constexpr SI32 kFishingEventSetting = 24;
    static constexpr SI32 kSystemBuySetting = 25;
    bool IsItemMallOpen() const { return uiWorldSetting[kItemMallSetting] != 0; }
    bool IsAutoUnblockMode() const { return uiWorldSetting[kAutoUnblockSetting] != 0; }
    bool IsFishingEventMode() const { return uiWorldSetting[kFishingEventSetting] != 0; }
    bool IsSystemBuyMode() const { return uiWorldSetting[kSystemBuySetting] != 0; }
    // The game-server session exists and is neither free nor closing.
    bool IsGameLinkUp() const;
    // The character status window (92): built when absent, else asked for again (which toggles
    // it); then marked for refresh, and the player's character reports quest condition 5.
    void ToggleCharStatusDlg();
    // The saved account id and password are zeroed in place.
    void WipeSavedLogin();
    // A link the road into the game needs was lost in game states 3 to 8.
    bool LostLinkBeforeGame() const;
    // Back to the login dialog with a message after such a loss.
    void ReturnToLogin();
    // ==== end of the menu windows' part ====

    // ==== What the client core answers the game layers, the toolkit and the graphics
    // (ClientCore.cpp); the other answers of both interfaces are declared with their parts ====
    // the items' calendar counts from the client's real date, so it is always kept
    bool KeepsItemCalendar() override { return true; }
    bool GetItemRemainDays(const cltItem* item, SI32& days) override;
    const cltNameHashTable* GetNameHash() const override { return pclNameHash.get(); }
    const cltPersonHashTable* GetPersonHash() const override { return pclPersonHash.get(); }
    bool RequestPersonName(SI32 personId) override;
    bool RequestPersonRecord(SI32 personId) override;
    void ShowMiniMapImage(const char* path, cltMapClient* map, SI32 mapIndex) override;
    void SetMiniMapMode(SI32 mode) override;
    void ClearInterfaceDrawList() override;
    bool IsKeyHeld(SI32 virtualKey) const override;
    SI32 GetPointedCharId() const override;
    CDrawChatSurface* GetChatSurface() const override { return pclChatSurface.get(); }
    CDrawCharNameSurface* GetNameSurface() const override { return pclNameSurface.get(); }
    // The entry dialogs' notify box (not the notice windows of ShowNotice).
    void ShowText(const char* title, const char* text) override;
    bool IsHideOwnChar() const override;
    // Tool window 1's chosen char unique.
    SI32 GetInspectedCharUnique() const override;
    void RequestQuit(UI32 clock) override;
    SI32 GetScreenMode() const override { return siScreenMode; }
    SI32 GetTextLanguage() const override;
    const char* GetTextFontFace() const override;
    void NoteSeenNpc(SI32 kind, SI32 mapIndex, SI32 x, SI32 y) override;
    bool HasDialog(SI32 index) const override { return GetDialog(index) != nullptr; }
    void OpenDialog(SI32 index) override { CreateInterface(static_cast<SI16>(index), false); }
    // The menu bar's (193) place while it is built, else the core's default.
    void GetMenuBarPos(SI32& x, SI32& y) const override;
    bool IsDialogOpen(SI32 index) const override { return IsDialogShown(index); }
    // The dialog of the index when it is one of these views.
    cltQuestDialogView* GetQuestDialogView(SI32 index) override;
    cltSelectRewardView* GetSelectRewardView(SI32 index) override;
    void CloseDialog(SI32 index) override;
    // The dialog of the index reads its flag with TakeDialogDirty; indices outside the table are
    // ignored.
    void MarkDialogDirty(SI32 index) override;
    bool TakeDialogDirty(SI32 index);
    // Without a window: the last point the mouse-move handling kept.
    bool GetCursorPos(SI32& x, SI32& y) override;
    void SetMouseCapture(bool capture) override;
    // The tool bar has no window here, so points need no correction.
    void AdjustMouse(SI32&, SI32&) override {}
    // Through the dialog table; a dialog the table does not hold is left alone.
    bool DeleteDialog(CDialogController* dialog) override;
    void DropItemOutside(const cltItem& item, SI32 slot) override;
    bool PartyDialogHasMember(SI32 charUnique) override;
    bool PartyDialogIsMember(SI32 charUnique) override;
    SI32 GetGameStatus() const override { return GetGameState(); }
    // The hide message carries the player's own char unique.
    void SendHeadChatHide() override;
    const char* GetEmoticonEntry(SI16 index) const override;
    bool IsFullScreen() const override;
    SI32 GetScreenSizeSetting() const override { return siResolutionKind; }
    void GetDesktopSize(SI32* width, SI32* height) const override;
    // The held radio panel, if any, starts over.
    void RadioStopped() override;
    cltMusicFace* pclMusicPanel = nullptr;  // set by the panel while it lives
    // The screenshot's main window and map view.
    bool GetClientAreaSize(SI32* width, SI32* height) const override;
    void GetMapViewOrigin(SI32* x, SI32* y) const override;
    // ==== end of the client core's answers ====

    // ==== The frame step, the frame clock and the scene (ClientFrame.cpp), the per-frame client
    // logic and its timed notices (ClientFrameLogic.cpp) ====
    // Slot 26: the logic of the frame drawn last (once a current map exists in program mode 2),
    // then the gate; answers the gate's answer.
    SI16 FrameStep() override;
    // 1 when a frame was drawn (the next queued order sent, the fog refreshed every 2 s on a fog map).
    SI32 FrameGate();
    // 1 when a frame was due and has been drawn; sleeps 10 ms when the next one is 15 ms or more
    // ahead; a backlog of more than ten frame delays is dropped (0, nothing drawn).
    SI32 FrameClock();
    void DrawFrame();
    bool DrawScene();
    bool DrawOverlays();
    // The interface, the play-time notice and the present; also for WM_PAINT and the login screen.
    void DrawInterfaceAndPresent();
    // Shows the visible part of the surface: from (80 + origin x, 40 + origin y), the screen less
    // (160, 80).
    void Present(CSurface16* surface, bool originChanged);
    // The play-time notice for 3,000 ms at its position kind (0 top, 1 lower).
    void StartPlayTimeNotice(SI32 positionKind = 0);
    // The move-target marker at a map pixel point: 13 frames of global image 14.
    void StartMoveMarker(SI32 mapX, SI32 mapY);
    // The structure under the mouse: the balloon follows it, and a change to a structure asks the
    // server for its text (request 1148). True when it changed.
    bool PointStructure(SI32 value, SI32 x, SI32 y);
    // 0 without a current map, else 1: the client's tasks of one logic frame.
    SI32 FrameLogic();
    // The current horse's unmet need, then the text, in the balloon of the horse on the map or the
    // player's own.
    void ShowOwnBalloon(const char* text);
    // A notice: the personal line with switch 119, else a head-chat line; a chat line is always the
    // latter.
    void PostNotice(const char* text);
    void PostChatLine(const char* text);
    // The current map as the client's form; null without one.
    cltMapClient* GetCurrentMapClient() const;
    // Built by Create (the drawing screen's size): the notices, the balloon, the strip, the login
    // background and the web check.
    void CreateScreenObjects(bool fullScreen);
    cltScreenObjects* GetScreenObjects() const { return m_pclScreenObjects.get(); }
    // The terrain surface the map keeps up to date: the client's keyed off-screen surface.
    CSurface16* GetTerrainSurface() const { return pclBackScreen.get(); }
    CHoverTextList* GetHoverTextList() const { return pclHoverTextList.get(); }

    cltFrameState clFrame;
    // The clock's sleep; a callback because it is the tests' seam of the clock (empty: the real sleep).
    std::function<void(UI32 ms)> FrameSleep;
    // Set by game handlers: global image 21 drawn with frame (number - 1) while the flag is 1.
    SI32 siImage21Flag = 0;
    SI32 siImage21Number = 0;
    SI32 siHourCounter = 0;                 // the play-time notice's frame: 1 above 17
    bool bHintFlag[2] = {};                 // each set flag shows chat line 944 every 1,000 ticks
    UI32 uiLastServerAnswer = 0;            // the frame time of the last message from the game server
    UI8 uiServerWatch = 0;                  // 1: text 945 joins the server-failure warning
    bool bFirstLogin = false;               // the player's first login
    // ==== end of the frame ====

    // ==== Client utility operations: the camera and the window (ClientUtil.cpp), small requests to
    // the game server (ClientRequests.cpp), dialogs, texts and settings (ClientTexts.cpp), the data
    // dumps (ClientDumps.cpp) ====
    // Once a frame with the current map: the view follows the player (the Japanese edition puts the
    // origin on the player's tile); 0 without a map or a player, else 1.
    SI32 UpdateCamera();
    cltCamera clCamera;  // the reset flag snaps it (the enter-game handler sets it)
    // The map view's extra offset in tiles (Japanese edition) and its flag.
    SI32 siMapViewExtraX = 0;
    SI32 siMapViewExtraY = 0;
    bool bMapViewExtra = false;
    // Windowed: the caption flashes while the flag is set (the window's timer clears it in front).
    void SetFlashWindow(bool flag);
    // The interface font file and size, and the face the interface manager draws with; nothing for
    // a null face name.
    void ChangeInterfaceFont(const sInterfaceFont* font, const char* faceName);
    sInterfaceFont clInterfaceFont = {};
    char szInterfaceFace[32] = {};
    // The map editor's view load of the current map, once (outside the editor always; in the editor
    // only while its load flag is set).
    void LoadMapViewOnce();
    void SetMapViewLoaded(bool loaded) { bMapViewLoaded = loaded; }
    bool bMapViewLoaded = false;
    bool bEditorLoadFlag = false;

    // Whispers (message 123): the text of a player below level 100 is masked first, and when no word
    // list is loaded the notice 1853/1854 is shown and nothing is sent. True when sent.
    bool SendWhisperRequest(SI32 personId, const char* text);
    bool SendWhisperRequestToID(SI32 charUnique, const char* text);
    bool SendWhisperRequestToName(const char* name, const char* text);
    // An order of the player: moves and attacks (4, 5, 18) are given at once to the player's
    // character, then message 240 goes out; 1.
    SI32 SendOrder(const sOrder& order);
    // Once a pass: the next order of the order buffer; 0 while sending is blocked, else 1.
    SI32 SendNextOrder();
    bool bOrderSendBlock = false;
    // The going quest whose clear condition is of kind 8, as message 5702; 0.
    SI32 SendQuestConditionReport();
    // The ride key: off the horse (5502) while riding, else on it (5500) when the current entry holds
    // a horse.
    void ToggleRideHorse();
    // Message 7618 with the value, at most once in 1,000 ms.
    void SendThrottled7618(SI16 value);
    bool bSent7618 = false;
    UI32 uiLast7618Time = 0;
    // The balloons of the player's horse on the map and of the player (each hide sends 121).
    void HideHorseBalloons();

    // The help of a topic: the web page (China), nothing (Korea, 1), else the hint dialog (124).
    SI32 ShowHelpWindow(const char* topic);
    // The dialogs of the world left behind, deleted in their order; 152 asked for again when open;
    // 300 and 310 hidden; 335, 363, 378 and 384 deleted.
    void CloseWorldDialogs();
    // The character status dialog (92), then the quest condition of kind 5; 0 without the interface
    // switch, else 1.
    SI32 OpenCharStatus();
    // Black below 1,000,000 (and for a negative amount), orange from 1,000,000, red from 1,000,000,000.
    static UI32 GetColorByMoney(SI64 amount);
    // The name of fame level n from Fame/FameLevelName.txt (line 6 + n) within size bytes.
    static bool GetFameLevelName(SI32 level, char* name, size_t size);
    // The days left of a dated item on the client's date; 1, or 0 for no item.
    SI32 GetItemRemainDays(const cltItem* item, SI32* days);
    // The event-state object reports 1 and the player's record holds the entry with state 1.
    bool IsEventEntryActive(SI32 entry) const;
    // The developer dumps of the GM commands, each into its file in the current folder.
    void DumpNPCData();
    void DumpMonsterData();
    void DumpMonsterItemData();
    void DumpItemMakeData();
    void DumpItemMaterialData();
    // True on one frame in every n seconds: the frame counter a multiple of n x (1,000 / delay).
    bool IsEveryNSeconds(SI32 n) const;
    // ==== end of the utility operations ====

    // ---- The main window and the loop (client/StartUp, client/MainWindow, client/MainLoop) ----
    // The game state (GAMESTATE_ below), written with interlocked exchanges: the network thread
    // may look at it.
    std::atomic<SI32> siGameState{0};
    SI32 GetGameState() const { return siGameState.load(); }
    void SetGameState(SI32 state) { siGameState.store(state); }
    platform::Window* pclWindow = nullptr;  // the main window; start-up owns it
    char szClassName[20] = {};              // the window's class name and title
    // The last pointer position the mouse-move handling stored; mouse events carry it.
    SI32 siMouseX = 10;
    SI32 siMouseY = 10;
    bool bActive = false;  // the window is the active one
    bool bFirstActivationPassed = false;
    bool bAttention = false;       // the taskbar entry should flash
    bool bAttentionBlink = false;  // the flash is inverted now
    // The mouse-move handling (SetMousePos).
    void OnMouseMove(SI32 x, SI32 y);
    // ---- end of the main window's part ----

    // ==== Chat input and chat commands (ChatInput.cpp), the accelerator commands
    // (ClientCommands.cpp) and the dialog action pump (DialogActionPump.cpp) ====
    enum : SI32 {
        CHATMODE_NORMAL = 1,    // the only mode that runs the slash commands
        CHATMODE_UNMUTED = 8,   // sent without the mute test
        CHATMODE_PARTY = 10,
        CHATMODE_MEGAPHONE = 12,
    };
    // A typed line (at most 255 characters are taken): filtered, the mute and the megaphone rule
    // enforced, sent as chat request 117, or run as a slash command from level 100. 1 when it was sent
    // or handled, 0 when it was refused or empty.
    SI32 SendChat(SI32 mode, const char* text, SI32 extra = 0);
    // "execfile <name>": every line of the file as chat of mode 1; nothing for a missing file or name.
    void SendChatFile(const char* command);
    // A slash command of a level-100 character (the text with its '/'); false for an unknown word.
    bool RunChatCommand(const char* text);
    // The billing page of the Taiwanese edition: its address and shared secret, read by Create from
    // Config/BillingPage.txt (two lines); without both "showweb" does nothing.
    void LoadBillingSettings();
    std::string MakeBillingPageAddress() const;
    // The signed billing link over an address and a salt: the address, "?" (or "&" after a query) and
    // "server_index=%d&m_idPlayer=%d&m_szName=%s&user_id=%s&md5=%s" with 100, the person id, the name
    // and the account id (both URL-encoded), the MD5 of "%d%d%s%s%s" over 100, the person id, the
    // account id, the name and the salt. Empty when the address is no web address, the salt is empty
    // or the player has no record.
    std::string MakeSignedBillingLink(const std::string& address, const std::string& salt) const;
    void OpenBillingPage();
    std::string strBillingAddress;
    std::string strBillingSecret;
    // The publisher portal of the edition that uses it (a setting; empty elsewhere): its login
    // address, ending in "/login.aspx?p=".
    std::string strPortalLoginAddress;
    // The server operators' own sender address (a setting; empty: none): an administrator notice
    // from it names them by text 834 instead.
    std::string strOperatorAddress;
    // Slot 7: the client's command ids; true.
    bool OnCommand(UI16 commandId) override;
    // The item-use failure reporter: a head text or a notice by reason.
    void ShowItemUseFailure(SI32 reason);
    // The whisper store: reject list, auto answer and the whisper lines waiting to go out.
    std::unique_ptr<cltPrivateChatManager> pclPrivateChatManager;
    SI32 siPupilLevelLimit = 20;  // the teacher level, until the game server sends its own

    // ---- The in-game action pass and the clicks on the world (GameInput.cpp, WorldClicks.cpp) ----
    // Slot 14: one pass of the in-game input; always 0.
    SI32 GameAction() override;
    // Slot 27: the map editor's mouse editing; nothing in the client.
    virtual void MapEditorMouseAction() {}
    // Program-mode seams, the map editor's own:
    // The map editor's answer to ESC or the window's closing (its quit question); nothing in the
    // client, whose exit dialog answers them.
    virtual void OnEditorCloseRequest() {}
    // The map editor's tool bar and status line over the drawn scene; nothing in the client.
    virtual void DrawEditorTools(CSurface16& backBuffer) { (void)backBuffer; }
    // The pass's state and the mouse object; made on first use.
    cltGameInput& GetGameInput();
    // The player's pending order becomes a stop: an order given before a weapon swap is not carried on.
    void StopPendingOrder();

private:
    std::unique_ptr<cltGameInput> m_pclGameInput;
    void StopNetLinks();
    bool HandleGameMessages();
    // The login road's parts.
    void OnLoginResult(const UI8* msg);
    void ShowBlockedLogin(const UI8* msg);
    void SendLoginRequest();
    void EnterGame();
    // A report driven by the front server's data, logged once per distinct text.
    void LogFrontReport(const char* caption, const char* text);

    // The constructor's steps both forms share.
    void InitClient();
    // Create's steps after the shared create step.
    void CreateClientObjects();
public:
    // One step of the loading window's progress, kept in clCreateSteps.
    void Step(SI32 progress);

private:
    void FreeClientObjects();
    void ReportDialogFaceMismatch(SI32 index, const std::type_info& face) const;
    friend void ReportDialogFaceMismatch(const cltClient* client, SI32 index, const std::type_info& face);
    friend class cltClientHosts;

    bool m_bCreated = false;  // Create ran: the destructor writes the dialog positions
    CDialogBase* m_pclDialog[MAX_DIALOG] = {};
    sMouseEvent clMouseEvents[kMaxMouseEvents] = {};
    SI32 siMouseEventCount = 0;
    std::unique_ptr<cltEntryDialogs> m_pclEntryDialogs;
    std::unique_ptr<cltClientHosts, void (*)(cltClientHosts*)> m_pclHosts{nullptr, nullptr};
    mutable std::vector<std::pair<SI32, const std::type_info*>> m_clFaceMismatches;  // reported once
    std::unique_ptr<cltScreenObjects> m_pclScreenObjects;
    std::set<std::string> m_clFrontReports;
    bool m_bDialogDirty[MAX_DIALOG] = {};
    // The own character's friend record and the character it was made for.
    std::unique_ptr<cltFriendList> m_pclFriendRecord;
    const void* m_pFriendRecordOwner = nullptr;

    NSessionPool m_clNetPool;
    std::unique_ptr<NClientNetThread> m_pclNetThread;
    NSession* m_pclGameSession = nullptr;
    NSession* m_pclFrontSession = nullptr;
    NPackBuffer m_clPackBuffer;                               // compression buffer
    UI8 m_uiSendWork[kPacketHeaderSize + kLzfPackCapacity];   // coder work buffer
    UI8 m_uiRecvWork[NPacketCoder::kMaxDecodeSize];           // receive work buffer
    NClientRestoreBuffer m_clRestoreBuffer;
};
