#pragma once
// The client's main object. What only the client has lives here; the shared game code reaches it
// through the base's virtual slots or through the small interfaces of the lower layers that Create
// installs.
#include <atomic>

#include "NLib/cltCommonLogic.h"

namespace platform {
class Window;
}

class cltClient : public cltCommonLogic {
public:
    cltClient();
    ~cltClient() override;

    // The base's create step (log, texts), then the client's hooks, then the shared managers.
    bool Create() override;

    // Slot 10. Nothing is sent until the game-server link exists.
    SI32 SendMsg(cltMsg& msg) override;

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
};

// ---- The main window's part: game states of the client (the login road, then the game) ----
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
