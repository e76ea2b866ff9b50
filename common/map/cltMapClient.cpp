/*
 * Keeps the client's view of a map: which tile stands at the centre of the screen, how tiles, map
 * pixels and screen pixels convert into each other, and what the fog hides. The conversions all
 * start from the view tile and the centre of the MapScreen rectangle, so scrolling changes what
 * they return. The fog is one byte per tile, allocated only in client mode; reading a missing
 * layer gives visible, which lets the same code run in the editor. Background sound and sparkles
 * are timed by pclClient's frame counter and do nothing without a client.
 */
#include "common/map/cltMapClient.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NotBuilt.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/map/MapClientServices.h"
#include "common/map/cltMapManager.h"
#include "common/services/ClientCore.h"
#include "common/services/SmokeEffects.h"
#include "graphics/CGraphics.h"
#include "platform/UiMsg.h"

// Indexed by the mask of FogMask, where bit i stands for kNeighbour[i], so the table and that
// order can only be changed together. No entry is above 14: GetFogFrame adds FOG_FRAME_UNSEEN (15)
// for seen tiles, which puts them at 15 to 29, clear of the 0 to 14 of visible tiles.
const UI8 kFogEdgeTable[256] = {
    0, 7, 4, 7, 8, 0, 8, 11, 3, 0, 0, 0, 8, 0, 8, 11,      //
    5, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 12, 0, 12, 0,      //
    2, 0, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,       //
    5, 0, 0, 0, 0, 0, 12, 0, 5, 0, 0, 0, 12, 0, 12, 0,     //
    6, 10, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,      //
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,        //
    6, 10, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,      //
    9, 0, 0, 0, 0, 0, 0, 0, 9, 0, 9, 0, 9, 0, 0, 0,        //
    1, 7, 0, 7, 0, 0, 0, 11, 13, 0, 0, 0, 0, 11, 0, 11,    //
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,        //
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,        //
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,        //
    6, 10, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,      //
    0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0,        //
    6, 10, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,      //
    9, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 9, 0, 0, 0,        //
};

// Starting at 0 makes frame 0 count as already played, so the first sound can come at frame 400.
UI32 cltMapClient::s_uiLastBackSoundFrame = 0;

namespace {

bool IsProgramMode(SI32 mode) { return pclClient && pclClient->siProgramMode == mode; }

// The neighbours of a tile in mask-bit order.
constexpr SI32 kNeighbour[8][2] = {{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}};

}  // namespace

cltMapClient::cltMapClient(SI32 mapIndex, SI32 mapTypeUnique, SI32 width, SI32 height, SI32 tileSet1, SI32 tileSet2,
                           cltCharTable* charTable, cltTileSetManager* tileSetManager,
                           cltFieldObjectInfo* fieldObjectInfo, MapPlanes planes)
    : cltMapCommon(mapIndex, mapTypeUnique, width, height, tileSet1, tileSet2, charTable, tileSetManager,
                   fieldObjectInfo, planes) {
    // the editor's map is the client's, but shows every tile: no fog, no ambience
    if (!IsProgramMode(PROGRAMMODE_CLIENT)) return;
    const SI32 w = GetWidth(), h = GetHeight();
    const size_t tiles = static_cast<size_t>(w) * static_cast<size_t>(h);
    if (tiles > 0) {
        // Without a map manager or an entry for this index the map starts fully visible.
        const sMapInfo* info = MainManager<cltMapManager>() ? MainManager<cltMapManager>()->GetMapInfo(mapIndex) : nullptr;
        m_fog = std::make_unique<UI8[]>(tiles);
        std::memset(m_fog.get(), info && info->bFogOfWar ? FOG_UNSEEN : FOG_VISIBLE, tiles);
    }
    m_ambience.Make(w, h);
}

cltMapClient::~cltMapClient() = default;

SI32 cltMapClient::LoadImage(SI32 mode, const char* path) {
    (void)mode;
    if (!MapScreen().bInterfaceOn || IsProgramMode(PROGRAMMODE_MAPEDIT)) return 1;
    cltClientCore& core = MainService<cltClientCore>();
    core.ShowMiniMapImage(path, this, GetMapIndex());
    if (!MapScreen().bFullView) core.SetMiniMapMode(1);
    return 1;
}

void cltMapClient::MakeBlockInfo() {
    cltMapCommon::MakeBlockInfo();
    SetupParticles();
}

void cltMapClient::SetupParticles() { m_ambience.Switch(GetHeader().siTileSet1); }

void cltMapClient::StepAmbience(bool fourthToo) { m_ambience.Step(pclClient ? pclClient->CurrentClock : 0, fourthToo); }

void cltMapClient::DrawAmbience(CSurface16* backBuffer) {
    // the fields draw at screen pixel = field pixel - view corner, so the corner is screen (0, 0)
    const sMapViewOrigin origin = GetViewOrigin();
    const sClipRect& view = MapScreen().clViewRect;
    m_ambience.Draw(backBuffer, origin.mapX - origin.screenX, origin.mapY - origin.screenY, view.right + 1,
                    view.bottom + 1);
}

// ---- the view

void cltMapClient::ViewCentre(SI32& cx, SI32& cy) const {
    // The edges are inclusive, hence the + 1: a view of 0 to 799 has its centre at 400.
    const sClipRect& v = MapScreen().clViewRect;
    cx = v.left + (v.right - v.left + 1) / 2;
    cy = v.top + (v.bottom - v.top + 1) / 2;
}

bool cltMapClient::TileToScreen(SI32 x, SI32 y, SI32& sx, SI32& sy) const {
    if (!IsInMap(x, y)) return false;
    SI32 vx, vy;
    TileToViewPos(x, y, vx, vy);
    sx = static_cast<SI16>(vx);
    sy = static_cast<SI16>(vy);
    return true;
}

bool cltMapClient::TileToScreenByPixel(SI32 x, SI32 y, SI32& sx, SI32& sy) const {
    SI32 px, py;
    if (!GetPixelPos(x, y, px, py)) return false;
    SI32 ox, oy;
    MapPixelToScreen(px, py, ox, oy);
    sx = static_cast<SI16>(ox);
    sy = static_cast<SI16>(oy);
    return true;
}

void cltMapClient::MapPixelToScreen(SI32 px, SI32 py, SI32& sx, SI32& sy) const {
    SI32 cx, cy;
    ViewCentre(cx, cy);
    sx = px + cx + 40 * (siViewY - siViewX);
    sy = py + cy - 20 * (siViewX + siViewY);
}

void cltMapClient::ScreenToMapPixel(SI32 sx, SI32 sy, SI32& px, SI32& py) const {
    SI32 cx, cy;
    ViewCentre(cx, cy);
    px = sx + 40 * (siViewX - siViewY) - cx;
    // Undoes MapPixelToScreen except for the added 20: a map pixel sent to the screen and back
    // returns with the same px and a py 20 greater.
    py = sy + 20 * (siViewX + siViewY) - cy + 20;
}

void cltMapClient::TileToViewPos(SI32 x, SI32 y, SI32& sx, SI32& sy) const {
    SI32 cx, cy;
    ViewCentre(cx, cy);
    // One tile along x goes 40 pixels right and 20 down, one along y 40 left and 20 down. With the
    // view at (10, 10) and its centre at (400, 300), tile (12, 11) lies at (440, 360).
    sx = cx + ((x - siViewX) - (y - siViewY)) * 40;
    sy = cy + ((x - siViewX) + (y - siViewY)) * 20;
}

bool cltMapClient::IsOnScreen(SI32 sx, SI32 sy) const {
    const sClipRect& v = MapScreen().clViewRect;
    return sx >= v.left && sx <= v.right && sy >= v.top && sy <= v.bottom;
}

bool cltMapClient::IsTileOnScreen(SI32 x, SI32 y) const {
    SI32 sx, sy;
    return TileToScreen(x, y, sx, sy) && IsOnScreen(sx, sy);
}

bool cltMapClient::IsNearView(SI32 x, SI32 y) const {
    const SI32 r = MapScreen().siViewRadius;
    return IsInMap(x, y) && x >= siViewX - r && x < siViewX + r && y >= siViewY - r && y < siViewY + r;
}

SI32 cltMapClient::ScrollAxis(SI32& view, SI32 to, SI32 size) {
    // A move that leaves the map is refused, not shortened to the edge: at 98 of 100 a step of 2
    // leaves the view at 98.
    if (to >= size || to < 0) return 0;
    view = to;
    return 1;
}

SI32 cltMapClient::ScrollRight(SI32 n) { return ScrollAxis(siViewX, siViewX + n, GetWidth()); }
SI32 cltMapClient::ScrollLeft(SI32 n) { return ScrollAxis(siViewX, siViewX - n, GetWidth()); }
SI32 cltMapClient::ScrollDown(SI32 n) { return ScrollAxis(siViewY, siViewY + n, GetHeight()); }
SI32 cltMapClient::ScrollUp(SI32 n) { return ScrollAxis(siViewY, siViewY - n, GetHeight()); }

bool cltMapClient::MoveView(SI32 dx, SI32 dy) {
    // Moves along one axis only, x first: dy is ignored when dx is not 0. The Scroll methods take
    // distances, so negative steps are negated.
    if (dx > 0) return ScrollRight(dx) != 0;
    if (dx < 0) return ScrollLeft(-dx) != 0;
    if (dy > 0) return ScrollDown(dy) != 0;
    return ScrollUp(-dy) != 0;
}

void cltMapClient::ScrollByKeys() {
    const cltClientCore& core = MainService<cltClientCore>();
    const bool up = core.IsKeyHeld(platform::VK_UP), down = core.IsKeyHeld(platform::VK_DOWN);
    const bool left = core.IsKeyHeld(platform::VK_LEFT), right = core.IsKeyHeld(platform::VK_RIGHT);
    if (up || down || left || right) siChanged = 1;
    const SI32 ox = siViewX, oy = siViewY;
    // The first step along one axis; at the edge a double step along the other. Else the second
    // step along the other axis, or at its edge the first one again, or at last a step back.
    auto step = [this](SI32 ax, SI32 ay, SI32 bx, SI32 by) {
        // For the up key this is y - 1 and then x - 1, straight up by 40 pixels on the screen. At
        // y = 0 the view goes x - 2 instead; at x = 0 it goes y - 2.
        if (!MoveView(ax, ay)) {
            MoveView(2 * bx, 2 * by);
        } else if (!MoveView(bx, by)) {
            if (!MoveView(ax, ay)) MoveView(-ax, -ay);
        }
    };
    if (up)
        step(0, -1, -1, 0);
    else if (down)
        step(0, 1, 1, 0);
    if (left)
        step(-1, 0, 0, 1);
    else if (right)
        step(1, 0, 0, -1);

    const SI32 x = siViewX, y = siViewY;
    // Two keys held at an edge can add up to three tiles along one axis and one back along the
    // other; that is cut to two tiles along one axis. Up and left at y = 0: up gives (-2, 0), left
    // adds (-1, +1), and the sum (-3, +1) becomes (-2, 0).
    if (x == ox + 1 && y == oy - 3)
        SetViewPos(ox, oy - 2);
    else if (x == ox - 3 && y == oy + 1)
        SetViewPos(ox - 2, oy);
    else if (x == ox + 3 && y == oy - 1)
        SetViewPos(ox + 2, oy);
    else if (x == ox - 1 && y == oy + 3)
        SetViewPos(ox, oy + 2);
}

// ---- fog of war

UI8 cltMapClient::GetFog(SI32 x, SI32 y) const {
    // Tiles off the map read as visible, so a neighbour beyond the edge never sets a bit in
    // FogMask.
    if (!m_fog || !IsInMap(x, y)) return 0;
    return m_fog[static_cast<size_t>(y) * GetWidth() + x];
}

void cltMapClient::SetFog(SI32 x, SI32 y, UI8 value) {
    if (m_fog && IsInMap(x, y)) m_fog[static_cast<size_t>(y) * GetWidth() + x] = value;
}

void cltMapClient::RevealTile(SI32 x, SI32 y, SI32 kind) {
    // Kind 1 also takes a visible tile back to seen; a kind other than 0 and 1 changes nothing.
    if (kind == 1) {
        SetFog(x, y, FOG_SEEN);
        return;
    }
    if (kind != 0) return;
    SetFog(x, y, FOG_VISIBLE);
    // Only unseen neighbours are raised; without that test, revealing a tile would dim the visible
    // ones beside it.
    for (const auto& n : kNeighbour)
        if (IsInMap(x + n[0], y + n[1]) && GetFog(x + n[0], y + n[1]) == FOG_UNSEEN) SetFog(x + n[0], y + n[1], FOG_SEEN);
}

void cltMapClient::DimView() {
    // the editor keeps no fog
    if (!IsProgramMode(PROGRAMMODE_CLIENT)) return;
    // The bounds are inclusive and come from the base map's view fields, not from the radius that
    // DrawFogOn uses. A dimmed tile stays seen until RevealTile or SetFog makes it visible again.
    for (SI32 y = siViewTop; y <= siViewBottom; ++y)
        for (SI32 x = siViewLeft; x <= siViewRight; ++x)
            if (IsInMap(x, y) && GetFog(x, y) == FOG_VISIBLE) SetFog(x, y, FOG_SEEN);
}

SI32 cltMapClient::FogMask(SI32 x, SI32 y, UI8 threshold) const {
    SI32 mask = 0;
    for (SI32 i = 0; i < 8; ++i)
        if (GetFog(x + kNeighbour[i][0], y + kNeighbour[i][1]) >= threshold) mask |= 1 << i;
    return mask;
}

SI32 cltMapClient::GetFogFrame(SI32 x, SI32 y) const {
    if (!m_fog || !IsInMap(x, y)) return -1;
    const UI8 fog = GetFog(x, y);
    if (fog == FOG_UNSEEN) return FOG_FRAME_UNSEEN;
    if (fog == FOG_SEEN) {
        // A seen tile looks only for unseen neighbours, while a visible one counts seen and unseen
        // alike. With just (x, y + 1) darker the mask is 1 and the table gives 7, so a seen tile
        // gets frame 22 and a visible one frame 7.
        const SI32 mask = FogMask(x, y, FOG_UNSEEN);
        return mask ? kFogEdgeTable[mask] + FOG_FRAME_UNSEEN : 0;
    }
    const SI32 mask = FogMask(x, y, FOG_SEEN);
    return mask ? kFogEdgeTable[mask] : -1;
}

bool cltMapClient::DrawFogOn(CSurface16* surface) {
    const CSprFile* image = GlobalSpr(FOG_IMAGE);
    // False stands only for a missing image; a map without fog or a surface without pixels counts
    // as done.
    if (!image || !image->IsLoaded()) return false;
    if (!m_fog || !surface || !surface->GetPixels()) return true;
    const sMapScreen& screen = MapScreen();
    const sClipRect& v = screen.clViewRect;
    const SI32 r = screen.siViewRadius;
    const SI32 w = image->GetXSize(), h = image->GetYSize();
    for (SI32 y = siViewY - r; y < siViewY + r; ++y)
        for (SI32 x = siViewX - r; x < siViewX + r; ++x) {
            SI32 sx, sy;
            if (!TileToScreen(x, y, sx, sy)) continue;
            const SI32 left = sx - 40, top = sy - 20;
            if (left < v.left || top < v.top || left + w - 1 > v.right || top + h - 1 > v.bottom) continue;
            if (GetFog(x, y) != FOG_UNSEEN) {
                const SI32 frame = GetFogFrame(x, y);
                if (frame >= 0) g_Graphics.PutSprShade(image, left, top, frame);
                continue;
            }
            // An unseen tile is blacked out directly, with the start and length of each row taken
            // from MapScreen's tables. The writes go straight into the surface's memory, so the
            // row and column limits here are what keeps them inside it.
            for (SI32 row = 0; row < MAP_FOG_ROWS; ++row) {
                const SI32 py = top + row;
                if (py < 0 || py >= surface->GetHeight()) continue;
                const SI32 from = std::max(left + screen.siFogRowSkip[row], 0);
                const SI32 to = std::min(left + screen.siFogRowSkip[row] + screen.siFogRowRun[row], surface->GetWidth());
                UI16* pixels = surface->GetPixels() + static_cast<size_t>(py) * surface->GetWidth();
                for (SI32 px = from; px < to; ++px) pixels[px] = 0;
            }
        }
    return true;
}

void cltMapClient::DrawFog() { DrawFogOn(g_Graphics.Device().GetLockedSurface()); }

sMapViewOrigin cltMapClient::GetViewOrigin() const {
    sMapViewOrigin origin;
    origin.mapX = (siViewX - siViewY) * (MAP_TILE_XSIZE / 2);
    origin.mapY = (siViewX + siViewY) * (MAP_TILE_YSIZE / 2);
    ViewCentre(origin.screenX, origin.screenY);
    return origin;
}

// ---- sound and sparkles

void cltMapClient::PlayBackSound() {
    if (!pclClient) return;
    const UI32 frame = pclClient->uiFrame;
    if (frame == s_uiLastBackSoundFrame || frame % BACK_SOUND_PERIOD != 0) return;
    // Stamped before the map is looked up, so a map without a sound uses up this frame for the
    // other maps too.
    s_uiLastBackSoundFrame = frame;
    const char* sound = nullptr;
    switch (GetMapIndex()) {
        case 94:
        case 109: sound = "SOUND_EFFECT_BACK_SEAPALACE"; break;
        case 98:
        case 110: sound = "SOUND_EFFECT_BACK_GOBLIN"; break;
        case 104:
        case 105:
        case 106: sound = "SOUND_EFFECT_BACK_MIHWABGSA"; break;
        default: return;
    }
    pclClient->PlaySoundEffect(pclClient->GetUniqueFromHash(sound), 0, 0);
}

void cltMapClient::SpawnSparkles(const UI8* frame, size_t frameBytes, SI32 width, SI32 height, SI32 x, SI32 y,
                                 bool mirror, SI32 flags, bool special) {
    if (!pclClient || !frame) return;
    // Bit 1 goes before bit 2 in both the period and the kind. Without special and without either
    // bit the kind stays 0 and no smoke is set.
    const UI32 period = (flags & 1) ? 20 : (flags & 2) ? 10 : 15;
    if (pclClient->uiFrame % period != 0) return;
    sSprPoint point{};
    // Asks for one point; the pick writes back how many it found, and below 1 nothing is spawned.
    SI32 count = 1;
    if (special)
        CGraphics::PickSprPixelsLow(x, y, width, height, frame, frameBytes, &count, &point, mirror);
    else
        CGraphics::PickSprPixels(x, y, width, height, frame, frameBytes, &count, &point, mirror);
    if (count < 1) return;
    SI32 px, py;
    ScreenToMapPixel(point.x, point.y, px, py);
    // ScreenToMapPixel has added 20, so this leaves the smoke 10 map pixels below the picked
    // point.
    py -= 10;
    const SI32 kind = special ? 59 : (flags & 1) ? 16 : (flags & 2) ? 14 : 0;
    if (kind) MainService<cltSmokeEffects>().SetSmoke(kind, px, py, this);
}

// The ground items are the only field objects this message carries: unique 0 takes one off.
void cltMapClient::SetObjectState(SI16 x, SI16 y, SI16 itemUnique, UI16 dropId) { SetTileItem(x, y, itemUnique, dropId); }
