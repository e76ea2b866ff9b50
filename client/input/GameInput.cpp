// The in-game action pass: the mouse event, the picking, the hover flags and cursor, the click
// step, the pending order and the dialog actions.
#include "client/input/GameInput.h"

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/requests/DialogActionPump.h"
#include "client/frame/MainWindow.h"
#include "client/input/WorldInputFaces.h"
#include "client/dialogtable/NoticeFaces.h"
#include "client/cltClient.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/records/cltOrderBuffer.h"
#include "common/records/cltPersonInfo.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/CursorManager.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CMsgBoxDlg.h"
#include "interface/InterfaceScreen.h"
#include "platform/UiMsg.h"
#include "platform/Window.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexTrade.h"

// ClassifyHover sets this back to 0 before it looks at the map, so the bits describe one pass only
// and stay 0 while the mouse is on no map tile.
UI32 HoverFlags = 0;
UI32 LastMoveSoundTime = 0;

namespace {


constexpr UI32 kMoveSoundGapMs = 5000;
constexpr SI32 kStopTitleText = 1937;
constexpr SI32 kStopText = 5745;

// The sound of a move by the horse kind ridden.
const char* HorseMoveSound(SI32 horseType) {
    // A kind with no case of its own falls to the horse sound, so an unknown number still yields a
    // usable name.
    switch (horseType) {
        case 6: case 9: case 11: case 14: case 16: return "SOUND_EFFECT_WOLF_MOVE";
        case 15: return "SOUND_EFFECT_ELEPHANT_MOVE";
        case 17: return "SOUND_EFFECT_MOTORCYCLE_MOVE";
        case 18: return "SOUND_EFFECT_FIREHATCH_MOVE";
        default: return "SOUND_EFFECT_HORSE_MOVE";
    }
}

}  // namespace

void GetWorldViewRect(cltClient* client, sScreenRect* rect) {
    // the visible area, inside the drawing surface's border
    sScreenRect view;
    client->GetViewRect(&view);
    // The margins move the client's rectangle into drawing-surface pixels, and the 1 taken off
    // makes right and bottom the last pixels inside. With a margin m, a view from 0 to 800 becomes
    // m to m + 799, so its width is right - left + 1.
    rect->left = cltClient::kViewMarginX + view.left;
    rect->top = cltClient::kViewMarginY + view.top;
    rect->right = cltClient::kViewMarginX + view.right - 1;
    rect->bottom = cltClient::kViewMarginY + view.bottom - 1;
}

bool IsPointInWorldView(cltClient* client, const cltMapCommon*, SI32 x, SI32 y) {
    sScreenRect r;
    GetWorldViewRect(client, &r);
    return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

void WorldViewToMapPixel(cltClient* client, const cltMapCommon* map, SI32 x, SI32 y, SI32& mapX, SI32& mapY) {
    sScreenRect r;
    GetWorldViewRect(client, &r);
    SI32 ox = 0, oy = 0;
    // Only a cltMapClient carries a view origin; for another kind of map the origin stays at tile
    // (0, 0).
    if (const auto* view = dynamic_cast<const cltMapClient*>(map)) {
        ox = view->GetViewX();
        oy = view->GetViewY();
    }
    // A tile step along x changes the map pixel by +40 and +20, a step along y by -40 and +20. The
    // point's distance from the middle of the view is added to the origin tile's pixel. With
    // origin (10, 4) and a point exactly in the middle, mapX is 40 * 6 = 240 and mapY is 20 * 14 +
    // 20 = 300. The casts keep only 16 bits of each result.
    mapX = static_cast<SI16>(x + 40 * (ox - oy) - r.left - (r.right - r.left + 1) / 2);
    mapY = static_cast<SI16>(y + 20 * (ox + oy) - r.top - (r.bottom - r.top + 1) / 2 + 20);
}

cltGameInput::cltGameInput(cltClient* client)
    : m_pclClient(client), clMouse(client, client ? MainManager<cltCharManager>(client) : nullptr) {}

SI32 cltClient::GameAction() { return GetGameInput().Pass(); }

cltGameInput& cltClient::GetGameInput() {
    // Built on first use, so StopPendingOrder and GameAction work whether or not InstallWorldInput
    // ran before them.
    if (!m_pclGameInput) m_pclGameInput = std::make_unique<cltGameInput>(this);
    return *m_pclGameInput;
}

void cltClient::StopPendingOrder() {
    sPendingOrder& order = GetGameInput().clPendingOrder;
    // The waiting order is replaced whole, target and coordinates included. The stop then takes
    // the same way as a click's order, through PendingOrderStep and its gathering guard.
    order = sPendingOrder();
    order.siOrder = WORLD_ORDER_STOP;
}

void InstallWorldInput(cltClient* client) { client->GetGameInput(); }

cltCharCommon* cltGameInput::Player() const {
    cltCharManager* cm = MainManager<cltCharManager>(m_pclClient);
    // The player's own character has id 1. Callers must expect null while that id is not valid.
    return cm && cm->IsValidCharId(1) ? cm->GetChar(1) : nullptr;
}

bool cltGameInput::IsShiftHeld() const { return m_pclClient->pclWindow && m_pclClient->pclWindow->IsKeyHeld(platform::VK_SHIFT); }
bool cltGameInput::IsCtrlHeld() const {
    return m_pclClient->pclWindow && m_pclClient->pclWindow->IsKeyHeld(platform::VK_CONTROL);
}

bool cltGameInput::IsSummonControlOn() const {
    cltCharCommon* me = Player();
    cltCharManager* cm = MainManager<cltCharManager>(m_pclClient);
    if (!me || !cm) return false;
    const cltCharClient* player = cm->GetCharClient(1);
    // Slot -1 means that no summon is commanded. With slot 2 commanded and a living summon of
    // index 1 the answer is still false, because the two must be equal.
    const SI32 slot = player ? player->GetCommandedSummonSlot() : -1;
    if (slot == -1) return false;
    const SI32 summon = me->GetSummonCharId();
    if (!cm->IsLiveCharId(summon)) return false;
    const cltCharCommon* s = cm->GetChar(summon);
    return s && s->GetSummonIndex() == slot;
}

// The steps depend on their order: the mouse tile and hover data come before ClassifyHover, its
// flags before the click handlers, and the handlers before the pending steps, so that an order
// made by a click goes out in the same pass.
SI32 cltGameInput::Pass() {
    cltClient* client = m_pclClient;
    client->MapEditorMouseAction();

    sMouseEvent event;
    const bool taken = client->PopMouseEvent(&event);
    if (taken) {
        // Without a new event the last position is kept, so the hover is still worked out while
        // the mouse rests and the view or the characters move.
        uiMouseMapX = static_cast<UI16>(client->GetMapOriginX() + event.siX + kInterfaceOffsetX);
        uiMouseMapY = static_cast<UI16>(client->GetMapOriginY() + event.siY + kInterfaceOffsetY);
    }

    clMouse.pclCM = MainManager<cltCharManager>(client);
    // Outside the view UpdateHover is not called and the mouse object's other fields keep values
    // of an earlier pass. The -1 tells ClassifyHover that there is no tile, so it does not use
    // them.
    clMouse.siMouseTileX = -1;
    clMouse.siMouseTileY = -1;
    cltMapCommon* map = MainManager<cltMapManager>(client) ? MainManager<cltMapManager>(client)->GetCurrentMap() : nullptr;
    if (map && IsPointInWorldView(client, map, uiMouseMapX, uiMouseMapY)) {
        SI32 px = 0, py = 0;
        WorldViewToMapPixel(client, map, uiMouseMapX, uiMouseMapY, px, py);
        SI32 tx = -1, ty = -1;
        map->ScreenToTile(px, py, tx, ty);
        // The tile must be stored before UpdateHover, which reads it for its own tests and tile
        // queries.
        clMouse.siMouseTileX = tx;
        clMouse.siMouseTileY = ty;
        // in the game the cursor's map point is the mouse map position of the events
        clMouse.UpdateHover(map, uiMouseMapX, uiMouseMapY);
    }

    ClassifyHover();

    // A click needs an event taken in this same pass. A false bClickEnabled holds back one pass
    // only, as it is set again right after, and the flags of a skipped click are cleared below, so
    // it is not made up for later.
    if (bClickEnabled && taken) {
        // A double click does not shut out the left click: with both flags set both handlers run,
        // this one first. A left release does shut out a right one.
        if (MouseClickState.siDoubleClickReleased) OnDoubleClick();
        if (MouseClickState.siLeftReleased) OnLeftClick();
        else if (MouseClickState.siRightReleased) OnRightClick();
    }
    bClickEnabled = true;

    if (clPendingOrder.siOrder != 0) PendingOrderStep();
    if (clPendingPickUp.uiUnique != 0) PendingPickUpStep();

    if (MouseClickState.siRightReleased) MouseClickState.siRightReleased = 0;
    if (MouseClickState.siLeftReleased) {
        MouseClickState.siLeftReleased = 0;
        // Cleared after the click step, so a handler of this very release still finds the latch
        // set.
        bDropLatch = false;
    }
    if (MouseClickState.siDoubleClickReleased) MouseClickState.siDoubleClickReleased = 0;

    RunDialogActionPump(client);
    return 0;
}

void cltGameInput::ClassifyHover() {
    HoverFlags = 0;
    cltClient* client = m_pclClient;
    cltMapCommon* map = MainManager<cltMapManager>(client) ? MainManager<cltMapManager>(client)->GetCurrentMap() : nullptr;
    const SI32 tx = clMouse.siMouseTileX;
    const SI32 ty = clMouse.siMouseTileY;
    if (!map || !map->IsInMap(tx, ty)) return;
    CCursorManager* cursors = MainManager<CCursorManager>(client);
    auto cursor = [cursors](SI32 slot) {
        if (cursors) cursors->SetCursorIndex(slot);
    };

    // A dialog covers the world, so whatever the mouse object found behind it is not reported and
    // the mouse counts as over plain ground.
    if (MainManager<CInterfaceMgr>(client) && MainManager<CInterfaceMgr>(client)->IsMouseOverDialog()) {
        HoverFlags = HOVER_GROUND;
        const auto* bar = client->GetDialogFace<cltStatusBarFace>(DLG_STATUSBAR);
        cursor(bar && bar->IsLinkSet() ? CURSOR_HTML : CURSOR_NORMAL);
        return;
    }

    cltCharManager* cm = MainManager<cltCharManager>(client);
    cltCharCommon* me = Player();
    const SI32 id = clMouse.siHoverCharId;
    // A living character wins over everything on the tile: this branch returns before the
    // structure, item and terrain tests.
    if (me && cm && cm->IsLiveCharId(id)) {
        cltCharCommon* target = cm->GetChar(id);
        auto mark = [cm, id] {
            if (cltCharClient* hovered = cm->GetCharClient(id)) hovered->SetHoverMark(true);
        };
        if (me->IsEnemy(id)) {
            HoverFlags |= HOVER_ENEMY;
            if (IsShiftHeld()) {
                cursor(CURSOR_SPECIAL_ATTACK);
            } else {
                mark();
                cursor(CURSOR_ATTACK);
            }
        } else if (IsCtrlHeld()) {
            // Ctrl can turn a character that is no enemy into a target, but only with server
            // option 1 and a passed PK test. Otherwise no flag is set and the cursor stays as it
            // was.
            if (uiServerOption == 1 && me->IsPKTarget(id)) {
                HoverFlags |= HOVER_ENEMY;
                mark();
                cursor(CURSOR_ATTACK);
            }
        } else {
            const SI32 unique = target->GetCharUnique();
            // Uniques from MAX_PERSON_NUMBER up to 19999 count as NPCs; those below and those from
            // 20000 up count as friends.
            HoverFlags |= unique >= MAX_PERSON_NUMBER && unique < 20000 ? HOVER_NPC : HOVER_FRIEND;
            cursor(CURSOR_NPC);
        }
        return;
    }

    SI32 reason = 0;
    // The first match wins, so the order of the tests is the priority: an item lying on farmland
    // gives HOVER_ITEM, not HOVER_FARM. CanMineAt is asked only when the four tests before it
    // found nothing.
    if (clMouse.siStructureValue) {
        HoverFlags |= HOVER_STRUCTURE;
        cursor(CURSOR_GATE);
    } else if (clMouse.siItemUnique) {
        HoverFlags |= HOVER_ITEM;
        cursor(CURSOR_GRAB);
    } else if (clMouse.siSpecialObjectIndex) {
        HoverFlags |= HOVER_GROUND;
        cursor(CURSOR_GATE);
    } else if (clMouse.uiTileFlag) {
        HoverFlags |= HOVER_FARM;
        cursor(CURSOR_FARM);
    } else if (me && me->CanMineAt(tx, ty, &reason)) {
        HoverFlags |= HOVER_MINE;
        cursor(CURSOR_MINE);
    } else if (clMouse.siPlainObjectValue) {
        // Tested before the field-object number, so a tile that has both a plain object's value
        // and a number with a text is treated as ground.
        HoverFlags |= HOVER_GROUND;
        cursor(CURSOR_GATE);
    } else if (clMouse.siFieldObjectNumber) {
        HoverFlags |= HOVER_TILENPC;
        cursor(CURSOR_NPC);
    } else {
        HoverFlags |= HOVER_GROUND;
        // The click cursor is left in place over bare ground; without this test the next pass
        // would replace it with the normal one.
        if (!cursors || cursors->GetCursorIndex() != CURSOR_CLICK) cursor(CURSOR_NORMAL);
    }
}

bool cltGameInput::GatheringBlocks() {
    cltCharCommon* me = Player();
    if (!me) return false;
    const UI8 order = me->GetCurrentOrder();
    const cltGatheringFace* dialog = nullptr;
    SI16 index = 0;
    bool working = false;
    if (order == PLAYER_ORDER_MINING) {
        index = DLG_MINING;
        dialog = m_pclClient->GetDialogFace<cltGatheringFace>(index);
        working = dialog && static_cast<SI16>(dialog->GetWorkCount()) > 0;
    } else if (order == PLAYER_ORDER_FARMING) {
        index = DLG_FARMING;
        dialog = m_pclClient->GetDialogFace<cltGatheringFace>(index);
        working = dialog && dialog->GetWorkCount() > 0;
    } else if (order == PLAYER_ORDER_FISHING) {
        index = DLG_FISHING;
        dialog = m_pclClient->GetDialogFace<cltGatheringFace>(index);
        // Fishing counts as working from 0 up, mining and farming only from 1. With a count of 0
        // an order is held back while fishing but let through in the other two.
        working = dialog && dialog->GetWorkCount() >= 0;
    }
    if (!working) return false;
    // The guard runs again for each pending order, and this flag keeps it from pushing a second
    // box while the first question stands.
    if (!uiStopGatheringAsked) {
        // the gathering dialog owns the question and answers it
        sMsgBox box = {};
        box.Set(m_pclClient->GetDialog(index), GetTxtFromMgr(kStopTitleText), GetTxtFromMgr(kStopText),
                MSGBOX_KIND_OKCANCEL, 1);
        m_pclClient->PushMsgBox(&box, nullptr, 0);
        uiStopGatheringAsked = 1;
    }
    // While fishing, a confirmed stop lets the order through only if the country switch is on as
    // well; for mining and farming the confirmation is enough. The dialog is not null here,
    // because working is true only with a dialog.
    if (order == PLAYER_ORDER_FISHING)
        return !(m_pclClient->IsCountrySwitch(Switch_FishFarmMineChange) && dialog->IsStopConfirmed());
    return !dialog->IsStopConfirmed();
}

void cltGameInput::PlayMoveSound() {
    cltCharCommon* me = Player();
    const char* name = "SOUND_EFFECT_HERO_MOVING";
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (me && person && me->IsRiding()) {
        const cltHorse* horse = person->clHorseInfo.GetCurrentHorse();
        // The hero's sound stays when the player rides but no current horse is found.
        if (horse) name = HorseMoveSound(horse->siHorseType);
    }
    PlaySound(name);
}

void cltGameInput::PendingOrderStep() {
    cltClient* client = m_pclClient;
    // Asked for every kind of order, so an attack or a stop can also bring up the question. A
    // held-back move still gets its marker and sound; only the request is dropped.
    const bool blocked = GatheringBlocks();
    sPendingOrder& order = clPendingOrder;

    if (order.siOrder == WORLD_ORDER_MOVE || order.siOrder == WORLD_ORDER_SUMMON_MOVE) {
        cltMapCommon* map = MainManager<cltMapManager>(client) ? MainManager<cltMapManager>(client)->GetCurrentMap() : nullptr;
        if (map) {
            SI32 px = 0, py = 0;
            // The marker goes to the mouse point of this pass, not to the order's siX and siY. For
            // a click handled in this pass that is the clicked point.
            WorldViewToMapPixel(client, map, uiMouseMapX, uiMouseMapY, px, py);
            client->StartMoveMarker(px, py);
        }
        const UI32 now = client->CurrentClock;
        // The difference is taken from the larger value, so a clock behind the last sound time
        // does not wrap to a huge gap. With the last sound at 7000, a move at 12000 is silent
        // (5000 is not more than 5000) and one at 12001 is heard.
        const UI32 gap = now > LastMoveSoundTime ? now - LastMoveSoundTime : LastMoveSoundTime - now;
        // A summon's move is silent and leaves the time alone, so it does not delay the player's
        // next move sound.
        if (gap > kMoveSoundGapMs && order.siOrder != WORLD_ORDER_SUMMON_MOVE) {
            LastMoveSoundTime = now;
            PlayMoveSound();
        }
    }

    cltCharManager* cm = MainManager<cltCharManager>(client);
    if (order.siTargetId != 0 && cm && cm->IsLiveCharId(order.siTargetId))
        if (cltCharClient* target = cm->GetCharClient(order.siTargetId)) target->SetBlinkState(1);

    if (!blocked && MainManager<cltOrderBuffer>(client))
        MainManager<cltOrderBuffer>(client)->AddRequest(cm, order.siOrder, order.siX, order.siY, order.siTargetId, order.siPara1,
                                           order.siPara2);
    // Emptied whether or not it was sent: a held-back order is not tried again and has to be given
    // anew once the stop is confirmed.
    order = sPendingOrder();
}
