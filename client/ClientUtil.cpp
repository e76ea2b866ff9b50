// The client's camera, the caption flashing, the interface font, the map editor's view load, the
// every-n-seconds test and the hooks these operations own.
#include "client/ClientUtil.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "client/dialogtable/ClientToolWindows.h"
#include "client/cltClient.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/map/MapClientServices.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "graphics/FontCache.h"
#include "interface/CInterfaceMgr.h"
#include "platform/CodePage.h"

// ---- The camera ----

namespace {

// One axis: a share of the way left, at least one pixel.
SI32 AxisMove(SI32 current, SI32 target, SI32 n) {
    if (current < target) {
        const SI32 d = (target - current) / n;
        return d < 1 ? 1 : d;
    }
    if (current > target) {
        const SI32 d = (target - current) / n;
        return d > -1 ? -1 : d;
    }
    return 0;
}

// The current map's view origin; a change marks the map for redraw. The camera keeps what it gave.
void SetMapViewOrigin(cltCamera& camera, cltMapClient* map, SI32 x, SI32 y) {
    camera.siOriginTileX = x;
    camera.siOriginTileY = y;
    if (map->GetViewX() == x && map->GetViewY() == y) return;
    map->SetViewPos(x, y);
    map->SetChanged(1);
}

bool IsWalking(const cltCharCommon& c) {
    const UI8 order = c.GetCurrentOrder();
    return order == ORDER_MOVE || order == ORDER_STRAIGHTMOVE;
}

}  // namespace

void cltCamera::Step(SI32 px, SI32 py, SI32 ox, SI32 oy, bool moving, SI32& dx, SI32& dy) {
    dx = dy = 0;
    if (bReset) {
        siCurrentX = siTargetX = px;
        siCurrentY = siTargetY = py;
        siSteps = 0;
        bReset = false;
    }
    SI32 n = siSteps;
    if (!moving) {
        if (n < 1) return;
    } else {
        siTargetX = px + ox;
        siTargetY = py + oy;
        n = kFollowSteps;
    }
    dx = AxisMove(siCurrentX, siTargetX, n);
    dy = AxisMove(siCurrentY, siTargetY, n);
    siSteps = n - 1;
}

SI32 cltClient::UpdateCamera() {
    cltMapClient* map = GetCurrentMapClient();
    cltCharCommon* me = MainManager<cltCharManager>(this) ? MainManager<cltCharManager>(this)->GetChar(PLAYER_CHAR_ID) : nullptr;
    if (!map || !me) return 0;
    // a map just entered snaps the view onto the player
    if (bMapEntered) {
        bMapEntered = false;
        clCamera.bReset = true;
    }
    // 1. the Japanese edition: the origin is the player's tile
    if (IsWhereServiceArea(ConstServiceArea_Japan)) {
        SI32 x = me->GetX(), y = me->GetY();
        if (bMapViewExtra) {
            x += siMapViewExtraX;
            y += siMapViewExtraY;
        }
        SetMapViewOrigin(clCamera, map, x, y);
        return 1;
    }
    // 2.
    SI32 px = 0, py = 0;
    map->GetPixelPos(me->GetX(), me->GetY(), px, py);
    SI32 dx = 0, dy = 0;
    clCamera.Step(px, py, me->GetMoveDrawX(), me->GetMoveDrawY(), IsWalking(*me), dx, dy);
    // 6. the tile under the moved point becomes the origin, the rest is the pixel offset in it
    const SI32 nx = clCamera.siCurrentX + dx, ny = clCamera.siCurrentY + dy;
    SI32 tx = 0, ty = 0;
    map->ScreenToTile(nx, ny, tx, ty);
    clCamera.siCurrentX = nx;
    clCamera.siCurrentY = ny;
    SI32 ox = 0, oy = 0;
    map->GetPixelPos(tx, ty, ox, oy);
    siMapOriginX = nx - ox;
    siMapOriginY = ny - oy;
    MapScreen().siHorizontalOffset = siMapOriginX;
    // 7.
    SetMapViewOrigin(clCamera, map, tx, ty);
    return 1;
}

// ---- The window, the font, the editor's view load ----

void cltClient::SetFlashWindow(bool flag) {
    if (!g_clClientSettings.bFullScreen) bAttention = flag;
}

void cltClient::ChangeInterfaceFont(const sInterfaceFont* font, const char* faceName) {
    if (!faceName || !font) return;
    if (clInterfaceFont.szFileName[0]) RemoveFont(clInterfaceFont.szFileName, szInterfaceFace);
    std::memcpy(&clInterfaceFont, font, sizeof clInterfaceFont);
    clInterfaceFont.szFileName[sizeof clInterfaceFont.szFileName - 1] = 0;
    platform::CopyText(szInterfaceFace, sizeof szInterfaceFace, faceName);
    InstallFont(clInterfaceFont.szFileName, szInterfaceFace);
    if (MainManager<CInterfaceMgr>(this)) MainManager<CInterfaceMgr>(this)->SetFaceName(faceName);
}

void cltClient::LoadMapViewOnce() {
    if (bMapViewLoaded) return;
    // the view load of the current map: its terrain drawn whole on the next update
    if (siProgramMode != PROGRAMMODE_MAPEDIT || bEditorLoadFlag)
        if (cltMapClient* map = GetCurrentMapClient()) map->bFullRedraw = 1;
    bMapViewLoaded = true;
}

bool cltClient::IsEveryNSeconds(SI32 n) const {
    if (n < 1 || siFrameDelay <= 0) return false;
    const SI32 framesPerSecond = 1000 / siFrameDelay;
    if (framesPerSecond < 1) return false;
    return uiFrame % static_cast<UI32>(n * framesPerSecond) == 0;
}

void cltClient::CreateToolWindows() { CreateClientToolWindows(this); }

// ---- The hooks these operations own ----

namespace {
const cltClient* g_pclUtilHooksFor = nullptr;
}

void InstallClientUtilHooks(cltClient* client) {
    g_pclUtilHooksFor = client;
}

void ReleaseClientUtilHooks(const cltClient* client) {
    if (!client || client != g_pclUtilHooksFor) return;
    g_pclUtilHooksFor = nullptr;
}
