/*
 * Turns window messages into game actions: MainWndProc offers each one to the interface manager
 * first, when the program runs as the client, and handles what that leaves. Mouse buttons take two
 * routes, as events queued on the main object and as flags in MouseClickState. Closing has two
 * stages: a close request only asks the player, while WM_DESTROY deletes the main object and posts
 * the quit message that ends the main loop. DestroyMainWindow is the path by which the loop
 * reaches that second stage.
 */
#include "client/frame/MainWindow.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NPacket.h"
#include "client/dialogtable/CommandFaces.h"
#include "client/input/ClientCommands.h"
#include "client/cltClient.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/map/MapClientServices.h"
#include "common/protocol/Msg7200Making.h"
#include "common/protocol/SentBodies.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/CursorManager.h"
#include "interface/CInterfaceMgr.h"
#include "platform/Clock.h"
#include "platform/Window.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexSocial.h"

using namespace platform;

std::atomic<UI32> QuitRequestTime{0};
sMouseClickState MouseClickState;

namespace {

constexpr SI32 kSeatedOrder = 17;      // the player sits; the pose request then stands up
constexpr UI32 kInputAfterFrame = 40;  // mouse and system keys are not queued before this frame

// The default handling of the messages the procedure passes on: nothing to do here.
intptr_t DefaultProc(const UiMsg&) { return 0; }

// False for a null main object, so code behind a true answer may use the pointer without its own
// test.
bool InProgramMode(const cltCommonLogic* main, SI32 mode) { return main && main->siProgramMode == mode; }

// Reached from WM_CLOSE and from Escape, with or without Alt. The window stays open; the player is
// only shown a dialog.
void OnCloseRequest(cltCommonLogic* main) {
    auto* client = ClientObject();
    if (!client) return;
    if (InProgramMode(main, PROGRAMMODE_MAPEDIT)) {
        client->OnEditorCloseRequest();  // the map editor asks its own question
        return;
    }
    if (!InProgramMode(main, PROGRAMMODE_CLIENT)) return;
    // A pending death notice takes the place of the exit dialog, so the exit dialog can't be
    // opened by a close request until the notice is dealt with.
    if (client->IsDeathNoticePending()) client->OpenDeathNotice();
    else client->CreateInterface(DLG_EXIT, false);
}

void OnActivateApp(Window& window, const UiMsg& msg, cltCommonLogic* main) {
    auto* client = ClientObject();
    if (!client) return;
    // An activation counts only when the window is really in front and not minimized. If it is
    // not, neither branch runs and bActive keeps its value.
    if (msg.wParam != 0 && window.IsForeground() && !window.IsMinimized()) {
        client->bActive = true;
        // The very first activation restores nothing; the flag is set at the end of the first
        // call, whatever that call reported.
        if (InProgramMode(main, PROGRAMMODE_CLIENT) && client->bFirstActivationPassed) {
            const bool again = g_clClientSettings.bFullScreen && client->IsCountrySwitch(Switch_ChangeFullScreen);
            client->RestoreSurfaces(again);
            client->bAttention = false;
            client->bAttentionBlink = false;
        }
    } else if (msg.wParam == 0) {
        client->bActive = false;
    }
    client->bFirstActivationPassed = true;
}

void OnTimer(Window& window) {
    auto* client = ClientObject();
    if (client) {
        if (window.IsForeground()) {
            client->bAttention = false;
            client->bAttentionBlink = false;
        }
        // Each timer tick flips the state, so FlashWindow gets true and false in turn until the
        // window comes to the foreground.
        if (client->bAttention) {
            client->bAttentionBlink = !client->bAttentionBlink;
            window.FlashWindow(client->bAttentionBlink);
        }
    }
    const bool inGame = client && client->GetGameState() == GAMESTATE_IN_GAME;
    // Outside the game the timer drives the interface manager; in game this call is left out.
    if (CInterfaceMgr* mgr = client ? MainManager<CInterfaceMgr>(client) : nullptr; mgr && !inGame)
        mgr->Action(GetMilliseconds());
}

void SendPoseRequest(cltCommonLogic* main) {
    cltCharManager* cm = MainManager<cltCharManager>(main);
    // Character 1 is the player's own; before it exists there is no pose to send.
    if (!cm || !cm->IsValidCharId(1)) return;
    const cltCharCommon* player = cm->GetChar(1);
    const SI32 order = player->GetCurrentOrder();
    const SI32 direction = player->GetDirection();
    UI8 body[POSE_REQUEST_SIZE - kPacketHeaderSize] = {};
    // The byte is the wanted pose: order 17, already seated, sends 0 to stand up, and any other
    // order sends 1 to sit down.
    body[0] = order != kSeatedOrder ? 1 : 0;  // bytes 1 to 3 stay zero
    // The direction fills bytes 4 to 7. The body is sized without the packet header, so these
    // offsets count from the end of the header.
    std::memcpy(body + 4, &direction, sizeof direction);
    cltMsg msg = RequestMsg<GAMEMSG_REQUEST_POSE>(body);
    main->SendMsg(msg);
}

// The pointer position events carry: the one the mouse-move handling stored.
void MousePosition(const UiMsg& msg, SI16& x, SI16& y) {
    // With a client object the message's own coordinates are ignored, so a click lands where the
    // last handled mouse move left the pointer.
    if (const cltClient* client = ClientObject()) {
        x = static_cast<SI16>(client->siMouseX);
        y = static_cast<SI16>(client->siMouseY);
    } else {
        x = static_cast<SI16>(PointX(msg.lParam));
        y = static_cast<SI16>(PointY(msg.lParam));
    }
}

// The three button fields are 1 for the button that the message reports and 0 otherwise; a release
// therefore queues all zeros. System keys use -1 in all three and carry the key code instead.
void PushEvent(cltCommonLogic* main, const UiMsg& msg, SI16 left, SI16 right, SI16 twice, SI32 key) {
    sMouseEvent event;
    event.siLeft = left;
    event.siRight = right;
    event.siDouble = twice;
    event.uiMoved = 0;
    event.siKey = key;
    MousePosition(msg, event.siX, event.siY);
    main->PushMouseEvent(event);
}

// The comparison is strict, so input is taken from frame 41 on. Earlier button messages leave
// MouseClickState untouched as well.
bool TakesMouseInput(const cltCommonLogic* main) { return main && main->uiFrame > kInputAfterFrame; }

void OnMouseButton(cltCommonLogic* main, const UiMsg& msg) {
    if (!TakesMouseInput(main)) return;
    CCursorManager* cursors = MainManager<CCursorManager>(main);
    sMouseClickState& s = MouseClickState;
    switch (msg.code) {
        case WM_LBUTTONDOWN:
            PushEvent(main, msg, 1, 0, 0, 0);
            if (cursors) cursors->SetCursorIndex(CURSOR_CLICK);
            s.siLeftDown = 1;
            return;
        case WM_LBUTTONUP:
            PushEvent(main, msg, 0, 0, 0, 0);
            if (cursors) cursors->SetCursorIndex(CURSOR_NORMAL);
            // Windows sends a double click as down, up, double click, up. The first release sets
            // siLeftReleased; the second finds siDoubleClick set and becomes
            // siDoubleClickReleased, so it is not counted as another single click.
            if (s.siDoubleClick) {
                s.siDoubleClick = 0;
                s.siDoubleClickReleased = 1;
            } else {
                s.siLeftDown = 0;
                s.siLeftReleased = 1;
            }
            // The older time has to be saved before the new one overwrites it. Both are frame
            // times, so two releases handled within one pass get equal values.
            s.uiPrevLeftRelease = s.uiLastLeftRelease;
            s.uiLastLeftRelease = main->CurrentClock;
            return;
        case WM_LBUTTONDBLCLK:
            PushEvent(main, msg, 0, 0, 1, 0);
            s.siDoubleClick = 1;
            return;
        case WM_RBUTTONDOWN:
            PushEvent(main, msg, 0, 1, 0, 0);
            s.siRightDown = 1;
            return;
        case WM_RBUTTONUP:
            PushEvent(main, msg, 0, 0, 0, 0);
            s.siRightDown = 0;
            s.siRightReleased = 1;
            return;
        default: return;
    }
}

}  // namespace

intptr_t MainWndProc(Window& window, const UiMsg& msg) {
    cltCommonLogic* main = pclClient;
    const bool client = InProgramMode(main, PROGRAMMODE_CLIENT);
    auto* clientMain = ClientObject();
    CInterfaceMgr* mgr = clientMain ? MainManager<CInterfaceMgr>(clientMain) : nullptr;
    if (client && mgr) {
        // MsgProc takes pointers to the parameters and could change them; the copy keeps the
        // original message intact for the switch below.
        UiMsg copy = msg;
        if (mgr->MsgProc(copy.code, &copy.wParam, &copy.lParam)) return 0;
    }

    switch (msg.code) {
        case WM_CREATE: return 0;
        case WM_DESTROY:
            if (main) {
                // The pointer is cleared right after the delete, so the main loop, which reads
                // pclClient afresh, finds no main object for the rest of the pass.
                delete main;
                pclClient = nullptr;
            }
            window.PostQuit(0);
            return 0;
        case WM_ACTIVATE:
            // WM_ACTIVATE is ignored until the graphics device has a back buffer; WM_ACTIVATEAPP
            // has no such condition.
            if (!g_GraphicsDevice.GetBackBuffer()) return 0;
            OnActivateApp(window, msg, main);
            return 0;
        case WM_ACTIVATEAPP: OnActivateApp(window, msg, main); return 0;
        case WM_PAINT:
            if (client && clientMain) clientMain->PresentInterface();
            return DefaultProc(msg);
        case WM_CLOSE: OnCloseRequest(main); return 0;
        case WM_ERASEBKGND: return main ? 0 : DefaultProc(msg);
        case WM_KEYDOWN:
            switch (msg.wParam) {
                case VK_ESCAPE: OnCloseRequest(main); return 0;
                case VK_LWIN:
                case VK_RWIN:
                    // The Windows keys minimize the game only where the country switch is on, and
                    // the display mode is restored after the window has been minimized.
                    if (main && main->IsCountrySwitch(Switch_ChangeFullScreen)) {
                        window.Minimize();
                        if (clientMain) clientMain->RestoreDisplayMode();
                    }
                    return 0;
                case VK_F11:
                case VK_F12: return 0;
                default: return DefaultProc(msg);
            }
        case WM_KEYUP:
            if (msg.wParam == VK_RETURN && client) {
                // Acts on the release of Enter, and does nothing while the chat dialog doesn't
                // exist.
                if (auto* chat = clientMain ? clientMain->GetDialogFace<cltChatFace>(DLG_CHAT) : nullptr)
                    chat->FocusInput();
            } else if (msg.wParam == VK_INSERT && client) {
                if (clientMain && clientMain->GetGameState() == GAMESTATE_IN_GAME) SendPoseRequest(main);
            }
            return 0;
        case WM_SYSKEYDOWN:
            // Only the queueing waits for frame 41; Alt with Escape asks to close at any time.
            if (TakesMouseInput(main)) PushEvent(main, msg, -1, -1, -1, static_cast<SI32>(msg.wParam));
            if (msg.wParam == VK_ESCAPE) OnCloseRequest(main);
            return 0;
        case WM_CHAR:
            // the map editor's brush sizes
            if (InProgramMode(main, PROGRAMMODE_MAPEDIT) && clientMain)
                if (sMapEditorState* editor = clientMain->GetMapEditorState()) {
                    if (msg.wParam == '1') editor->siBrushSize = 1;
                    else if (msg.wParam == '2') editor->siBrushSize = 3;
                    else if (msg.wParam == '3') editor->siBrushSize = 9;
                }
            return DefaultProc(msg);
        case WM_IME_STARTCOMPOSITION:
        case WM_IME_ENDCOMPOSITION:
        case WM_IME_COMPOSITION: return 0;
        case WM_COMMAND:
            // the client runs its accelerator commands here; any other id reaches slot 7
            if (client && RunAcceleratorCommand(clientMain, LoWord(msg.wParam))) return 0;
            // The main object can't be null here, since both tests fail without one. The high
            // word, 1 for an accelerator, plays no part.
            if (client || InProgramMode(main, PROGRAMMODE_MAPEDIT)) main->OnCommand(LoWord(msg.wParam));
            return 0;
        case WM_TIMER:
            if (client) OnTimer(window);
            return DefaultProc(msg);
        case WM_MOUSEMOVE:
            if (client || InProgramMode(main, PROGRAMMODE_MAPEDIT)) {
                // This is where the pointer position is stored that later button events report.
                if (clientMain) clientMain->OnMouseMove(PointX(msg.lParam), PointY(msg.lParam));
            }
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP: OnMouseButton(main, msg); return 0;
        case WM_IME_NOTIFY:
            if (msg.wParam == IMN_SETOPENSTATUS && mgr) mgr->UpdateImeStatus();
            return DefaultProc(msg);
        default: return DefaultProc(msg);
    }
}

void DestroyMainWindow(Window& window) {
    // A second call does nothing, so the main object is not deleted again and no second quit
    // message is posted from here.
    if (window.IsDestroyed()) return;
    window.Destroy();
    // The native window is already gone at this point, so the main object's destructor runs
    // without it. The quit message is posted even when there was no main object.
    MainWndProc(window, UiMsg{WM_DESTROY, 0, 0});
}
