#pragma once
// The client's main object. What only the client has lives here; the shared game code reaches it
// through the base's virtual slots or through the small interfaces of the lower layers that Create
// installs.
#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "NLib/NPacket.h"
#include "NLib/NSessionPool.h"
#include "NLib/NWorldList.h"
#include "NLib/cltCommonLogic.h"
#include "common/records/CharSlotInfo.h"

class NClientNetThread;
class cltEntryDialogs;
class cltGameInput;

namespace platform {
class Window;
}

// Game states of the client (the login road, then the game) ----
enum : SI32 {
    GAMESTATE_LOGIN_START = 1,
    GAMESTATE_LOGIN = 2,
    GAMESTATE_WORLD_LIST_OPEN = 3,
    GAMESTATE_WORLD_LIST = 4,
    GAMESTATE_GAME_CONNECT = 5,
    GAMESTATE_GAME_LOGON = 6,
    GAMESTATE_CHAR_LIST = 7,
    GAMESTATE_CHAR_SELECT = 8,
    GAMESTATE_IN_GAME = 9,
    GAMESTATE_EXIT = 10,
};

class cltClient : public cltCommonLogic {
public:
    cltClient();
    // The start of a run (the base's start-up work for the edition); see cltCommonLogic.
    cltClient(const char* className, void* window, void* instance, UI32 serviceArea, SI32 runMode);
    ~cltClient() override;

    // The shared create step (log, texts, every manager, ending with the links), then the links'
    // connection thread.
    bool Create() override;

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
    // outputs; false when the file cannot be read.
    bool ReadServerIP(char* host, size_t hostSize, char* copy, size_t copySize) const;
    // The front link's step of a pass: connection tries in net state 1, one message a pass.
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

    // ---- Map music, area names and small services (ClientMusic.cpp, ClientAreaNames.cpp) ----
    // Stops both music slots, then starts the music of the map entered (looping): the village
    // themes on a village map, the map's own file, the Christmas carols, or a main theme with the
    // main ambience.
    void PlayBackgroundMusic(SI32 mapIndex);
    // The area name of a position on a map 0..399 into text (size bytes; nothing when bit 15 of the
    // size is set); the number of bytes copied.
    SI32 GetAreaName(SI32 mapIndex, SI32 x, SI32 y, char* text, SI32 size);
    // The compass text of the way from (x1, y1) to (x2, y2) on the isometric grid.
    bool GetDirectionText(SI32 x1, SI32 y1, SI32 x2, SI32 y2, char* text, SI32 size);
    // Whether map\<name>\<name>.map of the map's type exists; true for an index above 9,999.
    bool IsMapFileInstalled(SI32 mapIndex);

    // ---- The player's order requests (ClientOrders.cpp) ----
    // Once a frame: the next request of the order-request queue goes out as message 240; a move or an
    // attack passes the client's order check first. 1 when a request was sent.
    SI32 SendOrderRequest();
    // The client's own check of an outgoing move or attack (a recording stand-in until the client
    // character's rules exist): it keeps the record and lets it go.
    bool CheckOrderRequest(const sOrder& request);
    std::vector<sOrder> clCheckedOrderRequests;

    // The same on the front link, never compressed.
    SI32 SendFrontMsg(cltMsg& msg);

    // Slot 18. Refuses a type of 8,209 or more or a total size of 11,006 or more.
    SI32 InBufferMessageOperation(const UI8* msg, SI32 source) override;

    // The character list: a record goes to the slot its index names (0 to 2; others are dropped).
    void SetCharListEntry(const sCharSlotInfo& info);
    void ClearCharListEntry(SI32 slot);

    NSessionPool& GetNetPool() { return m_clNetPool; }
    NSession* GetGameSession() const { return m_pclGameSession; }
    NSession* GetFrontSession() const { return m_pclFrontSession; }
    // The character manager's object of id 1 or 2 (the links' users once bound); null otherwise.
    NSessionUser* GetMyCharBinding(SI32 id) const;

    std::atomic<UI32> clUserState{USERSTATE_NONE};
    UI8 uiFrontCoderReady = 0;  // set once the front server's key message arrived
    UI8 uiGameCoderReady = 0;   // set by the game server's first answer (type 1)
    SI32 siMyCharUnique = 0;    // the player's own character, from type 1
    bool bMyCharDataComplete = false;  // all of the own character's data has come in
    char szGameServerIP[kGameServerIPSize] = {};  // set with the port by the world choice
    UI16 uiGameServerPort = 0;
    // The front server's port; tests point it at their own peer.
    UI16 uiFrontServerPort = kFrontServerPort;
    UI32 uiLastFrontConnectTry = 0;  // frame time of the last front connection attempt
    UI8 uiLostLinkNoticeShown = 0;
    sCharSlotInfo clCharListInfo[MAX_CHAR_SLOT];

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
    std::function<bool(char* cookie, size_t size)> ReadBannerCookie;

    // The login dialog's status line with text n, or with a text.
    void ShowLoginStatus(SI32 textNumber);
    void ShowLoginStatusText(const char* text);
    // The client holds both an account and a password, or a publisher login mode is on.
    bool HoldsLoginCredentials() const;
    // The world the player entered: the game server's address (at most 15 characters) and port,
    // the world's name and its whole record.
    void SetChosenWorld(const sWorldInfo& world);
    // Zeroes the stored password.
    void WipePassword();

    cltEntryDialogs& GetEntryDialogs() { return *m_pclEntryDialogs; }
    // The dialog layer's own; the stand-in until then.
    void SetEntryDialogs(std::unique_ptr<cltEntryDialogs> dialogs);

    char szAccount[kAccountSize] = {};    // typed, then the front server's spelling
    char szPassword[kPasswordSize] = {};  // typed; wiped once the logon is queued or the login failed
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

    // ==== Stand-ins for owners not built yet; each records what it was asked ====
    // CNoticeWindows::ShowNotice.
    void ShowNotice(const char* title, const char* text, bool toFront);
    // The exit-confirm dialog (CNExitConfirmDlg, dialog 21).
    void OpenExitConfirmDlg();
    // The edition's version number.
    SI32 GetClientVersion() const;
    // The play-time notice of the frame drawing.
    void StartPlayTimeNotice();
    // The dialog table's factory: index 0 builds the message box (unless one is listed), which
    // CInterfaceMgr::ShowMsgBox asks for; every other index builds nothing.
    void CreateInterface(SI16 index, bool keep = false);
    // The drawing screen's size and the status bar's height (the screen modes and the status bar
    // dialog): values a test sets.
    SI32 GetScreenXSize() const { return siStandInScreenXSize; }
    SI32 GetScreenYSize() const { return siStandInScreenYSize; }
    SI32 GetStatusBarHeight() const { return siStandInStatusBarHeight; }
    SI32 siStandInScreenXSize = 800;
    SI32 siStandInScreenYSize = 600;
    SI32 siStandInStatusBarHeight = 0;

    struct sNotice {
        std::string title;
        std::string text;
        bool toFront;
    };
    struct sNetStandInLog {
        std::vector<sNotice> notices;
        std::vector<SI32> dialogsOpened;
        SI32 playTimeNotices = 0;
    };
    sNetStandInLog clNetStandInLog;
    // ==== end of the stand-ins ====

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
    // The mouse-move handling: stores the position.
    void OnMouseMove(SI32 x, SI32 y);
    // ---- end of the main window's part ----

    // ---- The in-game action pass and the clicks on the world (GameInput.cpp, WorldClicks.cpp) ----
    // Slot 14: one pass of the in-game input; always 0.
    SI32 GameAction() override;
    // Slot 27: the map editor's mouse editing; nothing in the client.
    virtual void MapEditorMouseAction() {}
    // The pass's state and the mouse object; made on first use.
    cltGameInput& GetGameInput();

private:
    std::unique_ptr<cltGameInput> m_pclGameInput;
    void StopNetLinks();
    bool HandleGameMessages();
    void OnGameLogin(const UI8* msg);
    // The login road's parts.
    void OnLoginResult(const UI8* msg);
    void ShowBlockedLogin(const UI8* msg);
    void SendLoginRequest();
    void EnterGame();
    // A report driven by the front server's data, logged once per distinct text.
    void LogFrontReport(const char* caption, const char* text);

    std::unique_ptr<cltEntryDialogs> m_pclEntryDialogs;
    std::set<std::string> m_clFrontReports;
    bool m_bOwnsGameStatusHook = false;

    NSessionPool m_clNetPool;
    std::unique_ptr<NClientNetThread> m_pclNetThread;
    NSession* m_pclGameSession = nullptr;
    NSession* m_pclFrontSession = nullptr;
    NPackBuffer m_clPackBuffer;                               // compression buffer
    UI8 m_uiSendWork[kPacketHeaderSize + kLzfPackCapacity];   // coder work buffer
    UI8 m_uiRecvWork[NPacketCoder::kMaxDecodeSize];           // receive work buffer
    NClientRestoreBuffer m_clRestoreBuffer;
};
