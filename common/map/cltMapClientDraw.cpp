// The client map's drawing passes: the terrain surface, one tile, the scene, the terrain names, the
// collision overlay and the field objects.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/cltItemManager.h"
#include "common/map/MapClientServices.h"
#include "common/map/MapDrawClip.h"
#include "common/map/cltFieldObjectInfo.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltTileSetManager.h"
#include "common/map/cltVillageManager.h"
#include "common/records/CharMakeInfo.h"
#include "common/records/KindConstants.h"
#include "common/records/cltCharTable.h"
#include "common/services/BulletEffects.h"
#include "common/services/CharacterServices.h"
#include "common/services/ClientCore.h"
#include "common/services/MagicEffects.h"
#include "common/services/SmokeEffects.h"
#include "graphics/CGraphics.h"
#include "graphics/DrawOrderList.h"
#include "graphics/FontCache.h"
#include "graphics/HoverText.h"
#include "platform/TextCanvas.h"

namespace {

// These three stand in for a missing client: not the editor, clock 0 and frame 0, so the drawing
// below can use them without testing pclClient.
bool InEditor() { return pclClient && pclClient->siProgramMode == PROGRAMMODE_MAPEDIT; }
UI32 Clock() { return pclClient ? pclClient->CurrentClock : 0; }
UI32 Frame() { return pclClient ? pclClient->uiFrame : 0; }

// The overlay's colour of the first editor bit of a word; 0 when none is set.
SI32 CollisionColour(UI32 word) {
    // The order is the priority: a word with both BLOCK_CUSTOM and BLOCK_EVENT2 set gives 100, the
    // colour of the first match.
    static constexpr struct {
        UI32 bit;
        SI32 colour;
    } kColours[] = {{BLOCK_CUSTOM, 100}, {BLOCK_EVENT1, 40},  {BLOCK_EVENT2, 228}, {BLOCK_EVENT3, 98},
                    {BLOCK_EVENT4, 130}, {BLOCK_EVENT5, 180}, {BLOCK_EVENT6, 200}, {BLOCK_EVENT7, 230}};
    for (const auto& c : kColours)
        if (word & c.bit) return c.colour;
    return 0;
}

bool RectInSprClip(SI32 left, SI32 top, SI32 width, SI32 height) {
    // The clip's edges are inclusive, hence the - 1: a picture 80 wide at left 720 still fits a
    // clip that ends at 799.
    const sClipRect& c = g_Graphics.SprClip;
    return left >= c.left && top >= c.top && left + width - 1 <= c.right && top + height - 1 <= c.bottom;
}

}  // namespace

// The sprite clip and the device's clip area are separate settings. They are saved, set and
// restored together, so that both kinds of drawing keep to the same rectangle.
sMapClipState SaveMapClip() { return {g_Graphics.SprClip, g_Graphics.Device().GetClipArea()}; }

void SetMapClip(SI32 left, SI32 top, SI32 right, SI32 bottom) {
    g_Graphics.SprClip = {left, top, right, bottom};
    g_Graphics.Device().SetClipArea(left, top, right, bottom);
}

void RestoreMapClip(const sMapClipState& state) {
    g_Graphics.SprClip = state.spr;
    g_Graphics.Device().SetClipArea(state.device.left, state.device.top, state.device.right, state.device.bottom);
}

// ---- terrain

SI32 cltMapClient::UpdateTerrain() {
    CSurface16* surface = MapScreen().pclTerrainSurface;
    CGraphicsDevice& device = g_Graphics.Device();
    // The surface locked on entry is remembered because the terrain surface takes its place during
    // the update; it is locked again at the end. When the terrain surface cannot be locked nothing
    // has changed yet, neither the clip nor the last view, so the next call still sees the same
    // move.
    CSurface16* previous = device.GetLockedSurface();
    if (!device.LockSurface(surface)) return 0;
    const sMapClipState saved = SaveMapClip();
    const SI32 width = surface->GetWidth(), height = surface->GetHeight();
    SetMapClip(0, 0, width - 1, height - 1);

    const SI32 cx = siViewX, cy = siViewY;
    const SI32 dx = cx - siLastViewX, dy = cy - siLastViewY;
    const SI32 r = MapScreen().siViewRadius;
    // Diagonal moves count as one step too. On the first update siLastViewX is far off, so this is
    // false. Outside the editor a move of two tiles or more is redrawn only when bFullRedraw is
    // set.
    const bool step = (dx || dy) && std::abs(dx) <= 1 && std::abs(dy) <= 1;
    const bool editor = InEditor();
    // the editor draws the whole view again only after a move or when what it kept does not fit it
    if (editor && !step &&
        (dx || dy || m_drawnSurface != surface || m_drawnX != siLastViewX || m_drawnY != siLastViewY ||
         m_drawnRadius != r || m_drawnWidth != width || m_drawnHeight != height))
        bFullRedraw = 1;
    if (step) {
        // The shift has to come first: it moves the old picture into place and blanks what came
        // in, and the strip tiles are then drawn over the blank part.
        ShiftTerrainSurface(*surface, dx, dy);
        DrawTerrainTiles(cx, cy, dx, dy, width, height);
    } else if (bFullRedraw) {
        // The window runs from cx - r to cx + r - 1. When part of it lies off the map no tile
        // covers that part, and the old pixels would stay without the clearing. With r = 20 on a
        // map 100 wide, cx = 80 still reaches only tile 99, while 81 clears.
        if (cx < r || cx > GetWidth() - r || cy < r || cy > GetHeight() - r) device.ClearSurface(surface);
        DrawTerrainTiles(cx, cy, 0, 0, width, height);
    }
    // the game's own redraws skip the tiles partly outside, which the editor draws: what it kept is
    // no longer on the surface
    if (!editor && (step || bFullRedraw)) m_drawnSurface = nullptr;
    if (editor) {
        // After a one-tile step this also repairs tiles whose picture changed in the same frame,
        // because the kept tiles still describe the view before the step. When bFullRedraw is set
        // the changed tiles are not looked for.
        const bool redrawn = !bFullRedraw && RedrawChangedTiles(*surface, cx, cy);
        if (!redrawn && !bFullRedraw) {
            // Reached when RedrawChangedTiles gave up; it has drawn nothing by then, so the whole
            // view is drawn as a full redraw would do it.
            if (cx < r || cx > GetWidth() - r || cy < r || cy > GetHeight() - r) device.ClearSurface(surface);
            DrawTerrainTiles(cx, cy, 0, 0, width, height);
        }
        // a still frame that redrew only the changed tiles has brought what it kept up to date itself
        if (!redrawn || step) KeepDrawnTiles(*surface, cx, cy);
    }

    // the strips of a one-tile move are not all a whole redraw would give: the editor's next frame
    // that does not move draws the view whole, as it always has
    bFullRedraw = editor && step ? 1 : 0;
    device.UnlockSurface(surface);
    if (previous && previous != surface) device.LockSurface(previous);
    RestoreMapClip(saved);
    // Stored only after a successful update, as the next call measures its move from here.
    siLastViewX = cx;
    siLastViewY = cy;
    return 1;
}

cltMapClient::sDrawnTile cltMapClient::DrawnTileOf(SI32 x, SI32 y) const {
    SI32 frame = 0;
    const CSprFile* image = TileImage(x, y, frame);
    // A tile without a picture gets the default entry (frame -1, size 0), which differs from that
    // of a drawn tile. A picture that appears or disappears is thereby noticed as a change.
    if (!image) return {};
    return {image->GetLoadId(), frame, image->GetXSize(), image->GetYSize()};
}

void cltMapClient::KeepDrawnTiles(const CSurface16& surface, SI32 cx, SI32 cy) {
    const SI32 r = MapScreen().siViewRadius;
    // Tiles off the map keep the default entry but still take a place, so the index stays (y -
    // top) * 2r + (x - left). With r = 2 there are 16 entries and the centre tile is number 10. A
    // negative radius gives an empty list.
    m_drawnTiles.assign(static_cast<size_t>(std::max(2 * r, 0)) * static_cast<size_t>(std::max(2 * r, 0)), sDrawnTile{});
    size_t i = 0;
    for (SI32 y = cy - r; y < cy + r; ++y)
        for (SI32 x = cx - r; x < cx + r; ++x, ++i)
            if (IsInMap(x, y)) m_drawnTiles[i] = DrawnTileOf(x, y);
    m_drawnX = cx;
    m_drawnY = cy;
    m_drawnRadius = r;
    m_drawnSurface = &surface;
    m_drawnWidth = surface.GetWidth();
    m_drawnHeight = surface.GetHeight();
}

bool cltMapClient::RedrawChangedTiles(CSurface16& surface, SI32 cx, SI32 cy) {
    // Works in two passes: the first compares every tile with what was kept and collects the
    // rectangles to repair, the second redraws inside each rectangle all tiles that touch it.
    // Nothing is drawn before the first pass has ended, so giving up leaves the surface as it was.
    const SI32 r = MapScreen().siViewRadius, side = 2 * r;
    const SI32 width = surface.GetWidth(), height = surface.GetHeight();
    // a tile's picture on the surface: its centre less (40, 20), the picture's size
    auto pictureRect = [&](SI32 x, SI32 y, const sDrawnTile& t, sClipRect& out) {
        // A tile without a picture covers no pixels and has no rectangle.
        if (t.width <= 0 || t.height <= 0) return false;
        SI32 sx, sy;
        TileToViewPos(x, y, sx, sy);
        out = {sx - 40, sy - 20, sx - 40 + t.width - 1, sy - 20 + t.height - 1};
        return true;
    };
    std::vector<sClipRect> changed;
    for (SI32 y = cy - r; y < cy + r; ++y)
        for (SI32 x = cx - r; x < cx + r; ++x) {
            if (!IsInMap(x, y)) continue;
            // The kept tiles are laid out around the centre they were drawn at, which after a step
            // is the previous one. After a move of +1 along x the left column of the new view is
            // found at kx = 1, and the right column falls at kx = side and is skipped.
            const SI32 kx = x - (m_drawnX - r), ky = y - (m_drawnY - r);
            if (kx < 0 || ky < 0 || kx >= side || ky >= side) continue;  // new to the view: just drawn
            sDrawnTile& before = m_drawnTiles[static_cast<size_t>(ky) * side + kx];
            const sDrawnTile now = DrawnTileOf(x, y);
            if (now == before) continue;
            const sDrawnTile old = before;
            before = now;  // kept as it is drawn below (a false answer keeps all again)
            sClipRect a, b;
            const bool hadOld = pictureRect(x, y, old, a), hasNew = pictureRect(x, y, now, b);
            if (!hadOld && !hasNew) continue;
            // When only one of the two pictures exists, its rectangle serves for both, so the
            // union below is never made from unset values.
            if (!hadOld) a = b;
            if (!hasNew) b = a;
            // The union covers the old picture, which has to go, and the new one, which may be
            // larger or smaller. After a step the old rectangle is still right, because the shift
            // has carried the old pixels to the tile's present position.
            changed.push_back({std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                               std::max(a.bottom, b.bottom)});
            // Gives up when more than one tile in eight has changed: with a side of 40 there are
            // 1600 tiles, so the 201st change returns false.
            if (changed.size() * 8 > static_cast<size_t>(side) * side) return false;
        }
    const bool edge = cx < r || cx > GetWidth() - r || cy < r || cy > GetHeight() - r;
    for (sClipRect c : changed) {
        // Cut to the surface, since the clearing below writes to its memory directly; what lies
        // fully outside is dropped.
        c = {std::max(c.left, 0), std::max(c.top, 0), std::min(c.right, width - 1), std::min(c.bottom, height - 1)};
        if (c.left > c.right || c.top > c.bottom) continue;
        // a whole redraw near the map's edge starts from a cleared surface
        if (edge)
            for (SI32 y = c.top; y <= c.bottom; ++y)
                std::memset(surface.GetPixels() + static_cast<size_t>(y) * width + c.left, 0,
                            static_cast<size_t>(c.right - c.left + 1) * sizeof(UI16));
        // The clip confines the redraw to this rectangle. It works because DrawTile in the editor
        // draws a tile that is partly outside the clip, where the game would skip it.
        SetMapClip(c.left, c.top, c.right, c.bottom);
        // Same order as DrawTerrainTiles, rows of y and then x, so overlapping pictures end up
        // stacked as in a whole redraw.
        for (SI32 y = cy - r; y < cy + r; ++y)
            for (SI32 x = cx - r; x < cx + r; ++x) {
                if (!IsInMap(x, y)) continue;
                sClipRect p;
                if (!pictureRect(x, y, DrawnTileOf(x, y), p)) continue;
                if (p.right < c.left || p.left > c.right || p.bottom < c.top || p.top > c.bottom) continue;
                SI32 sx, sy;
                TileToViewPos(x, y, sx, sy);
                DrawTile(sx, sy, x, y);
            }
    }
    // Back to the whole surface, the clip UpdateTerrain had set before the call and needs if it
    // goes on drawing.
    SetMapClip(0, 0, width - 1, height - 1);
    return true;
}

// Rows are copied in the order that never reads one already overwritten.
void ShiftTerrainSurface(CSurface16& surface, SI32 dx, SI32 dy) {
    // Any other move, or a surface without pixels, leaves the surface untouched.
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1 || (!dx && !dy) || !surface.GetPixels()) return;
    const SI32 width = surface.GetWidth(), height = surface.GetHeight();
    // Positive values move the picture down and right. A view step of (1, 0) gives rows -20 and
    // cols -40, so the picture goes up and left; (1, -1) gives rows 0 and cols -80; (1, 1) gives
    // rows -40 and cols 0.
    const SI32 rows = -20 * (dx + dy), cols = -40 * (dx - dy);
    UI16* pixels = surface.GetPixels();
    const size_t pitch = static_cast<size_t>(width);
    // Held at 0 for a surface smaller than the shift, where nothing of the old picture remains.
    const SI32 keepRows = std::max(height - std::abs(rows), 0);
    const SI32 keepCols = std::max(width - std::abs(cols), 0);
    if (cols == 0) {
        // whole rows: one move of the kept block
        if (keepRows > 0) {
            UI16* to = pixels + (rows > 0 ? static_cast<size_t>(rows) * pitch : 0);
            const UI16* from = pixels + (rows < 0 ? static_cast<size_t>(-rows) * pitch : 0);
            std::memmove(to, from, static_cast<size_t>(keepRows) * pitch * sizeof(UI16));
        }
    } else {
        // Row y takes its pixels from row y - rows, and the columns uncovered at the side are
        // zeroed at once. When rows is 0 source and target are the same row, which memmove allows.
        auto moveRow = [&](SI32 y) {
            UI16* to = pixels + static_cast<size_t>(y) * pitch;
            const UI16* from = pixels + static_cast<size_t>(y - rows) * pitch;
            if (cols > 0) {
                std::memmove(to + cols, from, static_cast<size_t>(keepCols) * sizeof(UI16));
                std::memset(to, 0, static_cast<size_t>(std::min(cols, width)) * sizeof(UI16));
            } else {
                std::memmove(to, from - cols, static_cast<size_t>(keepCols) * sizeof(UI16));
                std::memset(to + keepCols, 0, static_cast<size_t>(width - keepCols) * sizeof(UI16));
            }
        };
        // Moving down, the source lies above the target, so the work goes from the bottom up;
        // moving up or only sideways it goes from the top down.
        if (rows > 0)
            for (SI32 y = height - 1; y >= rows; --y) moveRow(y);
        else
            for (SI32 y = 0; y < height + rows; ++y) moveRow(y);
    }
    // the rows that came in
    if (rows > 0)
        std::memset(pixels, 0, static_cast<size_t>(std::min(rows, height)) * pitch * sizeof(UI16));
    else if (rows < 0)
        std::memset(pixels + static_cast<size_t>(keepRows) * pitch, 0,
                    static_cast<size_t>(height - keepRows) * pitch * sizeof(UI16));
}

// The candidate tiles around the centre; after a one-tile move only those of the exposed strip.
void cltMapClient::DrawTerrainTiles(SI32 cx, SI32 cy, SI32 moveX, SI32 moveY, SI32 width, SI32 height) {
    const SI32 r = MapScreen().siViewRadius;
    auto inStrip = [&](SI32 sx, SI32 sy) {
        // Numbers the nine moves 0 to 8. A call with (0, 0) gives 4 and falls to the default,
        // which makes it a whole redraw. The limits are for tile centres: a move of (-1, 0) shifts
        // the picture 20 down and 40 right, so the tiles centred within 20 of the top or 40 of the
        // left are drawn.
        switch ((moveX + 1) * 3 + (moveY + 1)) {
            case 0: return sy <= 40;                                   // (-1, -1)
            case 8: return sy >= height - 40;                          // (+1, +1)
            case 6: return sx >= width - 80;                           // (+1, -1)
            case 2: return sx <= 80;                                   // (-1, +1)
            case 3: return sy <= 20 || sx >= width - 40;               // (0, -1)
            case 1: return sy <= 20 || sx <= 40;                       // (-1, 0)
            case 5: return sy >= height - 20 || sx <= 40;              // (0, +1)
            case 7: return sy >= height - 20 || sx >= width - 40;      // (+1, 0)
            default: return true;                                      // everything
        }
    };
    for (SI32 y = cy - r; y < cy + r; ++y)
        for (SI32 x = cx - r; x < cx + r; ++x) {
            if (!IsInMap(x, y)) continue;
            SI32 sx, sy;
            // Works without a map test of its own and gives the centre even far outside the view;
            // DrawTile decides by the clip whether anything is drawn.
            TileToViewPos(x, y, sx, sy);
            if (inStrip(sx, sy)) DrawTile(sx, sy, x, y);
        }
}

// A tile has one picture: the overlay's cell if it holds one, otherwise the base layer's cell. The
// overlay counts as empty when the top byte of its word is TILESET_NO_OVERLAY. The frame is
// written only when a loaded picture is returned.
const CSprFile* cltMapClient::TileImage(SI32 x, SI32 y, SI32& frame) const {
    const cltTileLayer* overlay = GetTileLayer(1);
    const UI32 over = overlay ? overlay->GetWord(x, y) : 0;
    const bool onOverlay = overlay && static_cast<UI8>(over >> 24) != TILESET_NO_OVERLAY;
    const cltTileLayer* cells = GetTileLayer(onOverlay ? 1 : 0);
    cltTileSetManager* sets = GetTileSetManager();
    if (!cells || !sets || !IsInMap(x, y)) return nullptr;
    // the cell's fields read from one word (0 the frame, 1 the image, 2 the set's slot)
    const UI32 word = onOverlay ? over : cells->GetWord(x, y);
    // The word 0x00030205 means slot 3, image 2 and frame 5. Slot 255 gives no picture.
    const SI32 slot = static_cast<UI8>(word >> 16);
    if (slot > 254) return nullptr;
    const cltTileSet* set = sets->GetTileSet(slot);
    const CSprFile* image = set ? set->GetImage(static_cast<UI8>(word >> 8)) : nullptr;
    if (!image || !image->IsLoaded()) return nullptr;
    frame = static_cast<UI8>(word);
    return image;
}

SI32 cltMapClient::DrawTile(SI32 sx, SI32 sy, SI32 x, SI32 y) {
    SI32 frame = 0;
    const CSprFile* image = TileImage(x, y, frame);
    if (!image) return 0;
    // The point given is the tile's centre, and the picture starts 40 pixels left of it and 20
    // above.
    const SI32 left = sx - 40, top = sy - 20;
    const bool inside = RectInSprClip(left, top, image->GetXSize(), image->GetYSize());
    // the game skips a tile partly outside; the editor draws it clipped
    if (!inside && !InEditor()) return 0;
    g_Graphics.PutSprLiteral(image, left, top, 1, !inside, frame, 0);
    return 1;
}

// ---- the scene

SI32 cltMapClient::DrawScene() {
    const sMapScreen& screen = MapScreen();
    CDrawOrderList* order = screen.pclDrawOrder;
    const SI32 cx = siViewX, cy = siViewY, r = screen.siViewRadius;
    const bool editor = InEditor();

    // what the list cannot take is drawn at once, so nothing is lost
    cltCharacterServices& chars = MainService<cltCharacterServices>();
    // Draws one entry, whether it comes from the list or directly from add. Only field objects of
    // type 0 also get the village title and marks.
    auto draw = [this, &chars](const sMapDrawEntry& e) {
        if (e.siKind == MAPDRAW_FIELDOBJECT) {
            DrawFieldObject(e.siX, e.siY, e.siScreenX, e.siScreenY, e.siValue, 0);
            if (e.siTypeUnique == 0) DrawVillageMarks(e.siX, e.siY, e.siScreenX, e.siScreenY);
        } else if (e.siKind == MAPDRAW_CHAR) {
            chars.DrawChar(e.siValue);
        }
    };
    auto add = [order, &draw](SI32 x, SI32 y, SI32 w, SI32 h, const sMapDrawEntry& e) {
        // Without a list, or with a full one, the entry is drawn at once and loses its depth
        // order: whatever the list draws later goes over it.
        if (order && order->GetFreeCount() > 0)
            order->Add(x, y, w, h, &e);
        else
            draw(e);
    };

    // 1. characters
    chars.ForEachActiveChar([&](const sMapSceneChar& c) {
        // The larger of the two tile distances counts, so the limit is a square of 25 tiles around
        // the view centre and not a circle.
        if (std::max(std::abs(c.siX - cx), std::abs(c.siY - cy)) > MAP_CHAR_DRAW_DISTANCE) return;
        // Characters show only on visible tiles. Without a fog layer GetFog gives 0, so the editor
        // shows them all.
        if (GetFog(c.siX, c.siY) >= FOG_SEEN) return;
        // The player's own character passes this filter. Of the others only the three kinds in the
        // mask stay, and among those a summon must be the player's own.
        if (screen.bShowOnlyMonsters && c.siId != PLAYER_CHAR_ID) {
            if (!(c.uiKindAtb & (ATB_MONSTER | ATB_SYSTEMNPC | ATB_DEFAULTCASTLE))) return;
            if (c.siIdentityType == IDENTITY_SUMMON && !c.bOwnSummon) return;
        }
        // The dead skip the list and are drawn immediately, so the entries drawn from the list
        // afterwards cover them.
        if (c.bDead) {
            chars.DrawChar(c.siId);
            return;
        }
        add(c.siX, c.siY, 1, 1, {MAPDRAW_CHAR, c.siX, c.siY, 0, 0, c.siId, 0});
    });

    // 2. field objects, found at their bottom-right tile
    cltFieldObjectInfo* info = GetFieldObjectInfo();
    // The search goes beyond the view radius because an object is found by its bottom-right tile:
    // that tile may lie outside the view while the picture still reaches into it.
    const SI32 m = r + MAP_FIELDOBJECT_MARGIN;
    for (SI32 y = cy - m; y <= cy + m; ++y)
        for (SI32 x = cx - m; x <= cx + m; ++x) {
            if (!IsInMap(x, y)) continue;
            SI32 sx, sy;
            TileToViewPos(x, y, sx, sy);
            if (editor) g_Graphics.FillBox(sx - 1, sy - 1, sx + 1, sy + 1, 16);
            const SI32 unique = GetFieldObjectAt(x, y);
            // Each tile an object covers refers to it; only the one with row 0 and column 0 is
            // taken, so a large object is added once.
            if (!unique || GetFieldObjectRow(x, y) != 0 || GetFieldObjectColumn(x, y) != 0 || !info) continue;
            sFieldObjectSet* set = info->GetSetByUnique(unique);
            if (!set) continue;
            // Read on first use, and before the attributes and the tile size below are asked for.
            if (!set->IsInfoRead()) set->LoadInfo();
            // Floor objects are drawn at once, under what comes from the list.
            if (info->GetAttributes(unique) & FOATB_FLOOR) {
                DrawFieldObject(x, y, sx, sy, unique, 0);
                continue;
            }
            // At least one tile each way, so a set without a size still gets a valid place in the
            // order.
            const SI32 w = std::max(set->siTileXsize, 1), h = std::max(set->siTileYsize, 1);
            // The list takes the top-left tile, the entry keeps the bottom-right one. An object of
            // 3 x 2 tiles found at (10, 8) is added from (8, 7).
            add(x - w + 1, y - h + 1, w, h, {MAPDRAW_FIELDOBJECT, x, y, sx, sy, unique, set->siTypeUnique});
        }

    // 4. and 5. the interface's list, then the draw list in its order
    MainService<cltClientCore>().ClearInterfaceDrawList();
    if (order)
        while (const void* record = order->Pop()) {
            sMapDrawEntry e;
            // Pop returns the list's own raw bytes; they are copied into a proper entry, which
            // sMapDrawEntry allows as it is trivially copyable.
            std::memcpy(&e, record, sizeof e);
            draw(e);
        }

    // 3. the items on the ground, over the field objects and the characters: a figure standing on
    // the tile in front of an item would hide it from the player
    const cltItemManager* items = pclClient ? MainManager<cltItemManager>() : nullptr;
    const CSprFile* itemImage = GlobalSpr(GROUND_ITEM_IMAGE);
    for (SI32 y = cy - r; y < cy + r; ++y)
        for (SI32 x = cx - r; x < cx + r; ++x) {
            const sTileItem* item = GetTileItem(x, y);
            // Only item numbers 1 to 29999 are drawn; the item must also be known to the item
            // manager. All items share one picture, centred on the tile.
            if (!item || item->uiItemUnique < 1 || item->uiItemUnique >= 30000) continue;
            if (!items || !items->GetItemInfo(item->uiItemUnique) || !itemImage) continue;
            SI32 sx, sy;
            TileToViewPos(x, y, sx, sy);
            g_Graphics.PutSpr(itemImage, sx - itemImage->GetXSize() / 2, sy - itemImage->GetYSize() / 2, 0, false);
        }

    // 6. effects
    MainService<cltSmokeEffects>().Draw();
    // The effects come after the list and the ground items and therefore lie over them.
    MainService<cltBulletEffects>().Draw();
    MainService<cltMagicEffects>().Draw();

    // 7. and 8.
    if (bCollisionOverlay) DrawCollisionOverlay();
    if (editor) DrawEditorMarks();
    return 1;
}

void cltMapClient::DrawVillageMarks(SI32 x, SI32 y, SI32 sx, SI32 sy) {
    cltVillageManager* villages = pclClient ? MainManager<cltVillageManager>() : nullptr;
    // The tile's field object value names the village; no village there means no title and no
    // marks.
    cltVillageInfo* village = villages ? villages->GetVillage(GetFieldObjectValue(x, y)) : nullptr;
    if (!village) return;
    village->DrawTitle(sx, sy);
    if (!village->siNoticeFlag) return;
    static constexpr struct {
        SI32 image, dx, dy;
    } kMarks[] = {{47, 0, -10}, {48, -40, -20}, {49, 40, -20}, {50, -60, -60}};
    for (const auto& mark : kMarks) {
        const CSprFile* image = GlobalSpr(mark.image);
        if (!image || image->GetFrameNum() <= 0) continue;
        const SI32 px = sx + mark.dx, py = sy + mark.dy;
        // The frame advances once per 100 of the clock: at 1250 an image of 5 frames shows 12 % 5
        // = 2. The test above keeps the divisor from being 0.
        const SI32 frame = static_cast<SI32>((Clock() / 100) % static_cast<UI32>(image->GetFrameNum()));
        // Each mark is centred across its point, with its lower edge 20 pixels below it.
        g_Graphics.PutSprLighten(image, px - image->GetXSize() / 2, py + 20 - image->GetYSize(), frame, false);
    }
}

void cltMapClient::DrawEditorMarks() {
    const sMapEditorState& editor = CurrentMapEditorState();
    if (editor.siMode == MAPEDIT_MODE_FIELDOBJECT || editor.siMode == MAPEDIT_MODE_BRUSH) {
        cltFieldObjectInfo* info = GetFieldObjectInfo();
        if (sFieldObjectSet* set = info ? info->GetSetByUnique(editor.siFieldObjectUnique) : nullptr) {
            if (!set->IsInfoRead()) set->LoadInfo();
            // DrawFieldObject expects the bottom-right tile, so the set's centre offset is added
            // to the tile under the mouse.
            const SI32 tx = editor.siMouseTileX + set->siTileCenterX, ty = editor.siMouseTileY + set->siTileCenterY;
            SI32 sx, sy;
            TileToViewPos(tx, ty, sx, sy);
            // Mode 4 overrides the set's own draw mode and blends the preview over the terrain.
            DrawFieldObject(tx, ty, sx, sy, editor.siFieldObjectUnique, 4);
        }
        SI32 sx, sy;
        TileToViewPos(editor.siMouseTileX, editor.siMouseTileY, sx, sy);
        // The four lines trace the tile's diamond, 80 pixels wide and 40 high, around its centre;
        // they come after the preview and stay visible on it.
        g_Graphics.DrawLine(sx - 40, sy, sx, sy - 20, 200);
        g_Graphics.DrawLine(sx, sy - 20, sx + 40, sy, 200);
        g_Graphics.DrawLine(sx + 40, sy, sx, sy + 20, 200);
        g_Graphics.DrawLine(sx, sy + 20, sx - 40, sy, 200);
        g_Graphics.FillBox(sx - 5, sy - 5, sx + 5, sy + 5, 200);
    } else if (editor.siMode == MAPEDIT_MODE_BLOCKBRUSH) {
        // This mark follows the mouse in pixels and does not snap to a tile as the one above does.
        const SI32 px = editor.siMouseX + 80 + MapScreen().siHorizontalOffset, py = editor.siMouseY + 16;
        // Sizes 2 to 10 give 1 to 9, and any other size counts as 1. A size of 5 gives k = 4, a
        // box reaching 160 pixels to each side and 80 up and down.
        const SI32 k = editor.siBrushSize >= 2 && editor.siBrushSize <= 10 ? editor.siBrushSize - 1 : 1;
        // the brush shows no colour for Event1
        const SI32 colour = editor.uiCollisionBit == BLOCK_EVENT1 ? 0 : CollisionColour(editor.uiCollisionBit);
        g_Graphics.DrawBox(px - 40 * k, py - 20 * k, px + 40 * k, py + 20 * k, colour);
        g_Graphics.DrawBox(px - 40 * k + 1, py - 20 * k + 1, px + 40 * k - 1, py + 20 * k - 1, colour);
        g_Graphics.DrawLine(px, py - 20 * k, px + 40 * k, py, 40);
        g_Graphics.DrawLine(px + 40 * k, py, px, py + 20 * k, 40);
        g_Graphics.DrawLine(px, py + 20 * k, px - 40 * k, py, 40);
        g_Graphics.DrawLine(px - 40 * k, py, px, py - 20 * k, 40);
        g_Graphics.FillBox(px - 10 * k, py - 10 * k, px + 10 * k, py + 10 * k, 0);
    }
}

void cltMapClient::DrawCollisionOverlay() {
    const sMapClipState saved = SaveMapClip();
    // The clip is widened to the terrain surface for this pass and put back at the end; without a
    // terrain surface the caller's clip stays.
    if (const CSurface16* terrain = MapScreen().pclTerrainSurface)
        SetMapClip(0, 0, terrain->GetWidth() - 1, terrain->GetHeight() - 1);
    const SI32 r = MapScreen().siViewRadius;
    for (SI32 y = siViewY - r; y < siViewY + r; ++y)
        for (SI32 x = siViewX - r; x < siViewX + r; ++x) {
            if (!IsInMap(x, y)) continue;
            // Land alone is no obstacle worth showing: with that bit removed a plain land tile has
            // no flags left and is skipped.
            const UI32 flags = GetBlockFlagsAround(x, y) & ~static_cast<UI32>(BLOCK_LAND);
            SI32 sx, sy;
            if (!flags || !TileToScreen(x, y, sx, sy)) continue;
            // The coloured box is drawn first and the smaller one over it, which leaves a coloured
            // rim of 5 pixels. A tile whose flags include none of the editor's bits shows only the
            // inner box.
            if (const SI32 colour = CollisionColour(flags)) g_Graphics.FillBox(sx - 15, sy - 15, sx + 15, sy + 15, colour);
            g_Graphics.FillBox(sx - 10, sy - 10, sx + 10, sy + 10, 0);
        }
    RestoreMapClip(saved);
}

bool cltMapClient::GetFieldObjectPicture(SI32 x, SI32 y, SI32 sx, SI32 sy, SI32 unique,
                                         sFieldObjectPicture& out) const {
    cltFieldObjectInfo* info = GetFieldObjectInfo();
    sFieldObjectSet* set = info ? info->GetSetByUnique(unique) : nullptr;
    if (!set) return false;
    const CSprFile* image = info->GetImage(set, Frame());
    if (!image) return false;
    // Zero in the delay or the frame count is taken as 1, as both are divisors below.
    const SI32 delay = set->siAniDelay ? set->siAniDelay : 1;
    const SI32 frames = set->siAniFrame ? set->siAniFrame : 1;
    // A clock too large for a signed number would turn negative after the cast; it is held at 0.
    const SI32 time = std::max(static_cast<SI32>(Clock()) / 50, 0);
    // The tile's phase lets equal objects run out of step. With phase 3, clock 1000, delay 4 and 4
    // frames: (3 + 20) / 4 = 5, and 5 % 4 gives frame 1.
    const SI32 frame = ((GetFieldObjectPhase(x, y) + time) / delay) % frames;
    if (frame < 0 || frame >= image->GetFrameNum()) return false;
    out.pclSet = set;
    out.pclImage = image;
    out.siFrame = frame;
    out.siLeft = sx - image->GetXSize() / 2 + set->siIndentX;
    // Without an indent the picture ends at the tile's lower corner, 20 pixels below its centre,
    // and grows upwards from there.
    out.siTop = sy - image->GetYSize() + set->siIndentY + 20;
    return true;
}

void cltMapClient::DrawFieldObject(SI32 x, SI32 y, SI32 sx, SI32 sy, SI32 unique, SI32 mode) {
    sFieldObjectPicture picture;
    if (!GetFieldObjectPicture(x, y, sx, sy, unique, picture)) return;
    const sFieldObjectSet* set = picture.pclSet;
    const CSprFile* image = picture.pclImage;
    const SI32 frame = picture.siFrame;
    const SI32 drawMode = mode ? mode : set->siDrawMode;
    // A level outside 0 to 8 is replaced by the middle value 4.
    const SI32 level = set->siDrawLevel >= 0 && set->siDrawLevel <= 8 ? set->siDrawLevel : 4;
    // GetFieldObjectPicture does not test whether the picture is loaded, so it is done here; the
    // message on the screen names the set, and nothing is drawn.
    if (!image->IsLoaded()) {
        char text[64];
        std::snprintf(text, sizeof text, "Field Object is Empty:%d", unique);
        MainService<cltCharacterServices>().SetScreenMsg(text);
        return;
    }
    const SI32 left = picture.siLeft;
    const SI32 top = picture.siTop;
    SI32 kind = 1;  // plain
    switch (drawMode) {
        case 2:
        case 3:
        case 5: kind = 7; break;  // multiply
        case 4: kind = 6; break;  // screen
        case 6:
        case 7: kind = 8; break;  // translucent at the level
        default: break;
    }
    // An object partly outside is drawn clipped in the game as well, whereas DrawTile skips such a
    // tile there.
    const bool clip = !RectInSprClip(left, top, image->GetXSize(), image->GetYSize());
    g_Graphics.PutSprLiteral(image, left, top, kind, clip, frame, level);
}

// ---- terrain names

void cltMapClient::DrawTerrainNumbers(platform::TextCanvas& dc) {
    // The canvas gets its own font back at the end, so later text on it is not changed by this
    // pass.
    platform::TextFont* previous = dc.GetFont();
    dc.SelectFont(g_FontCache.GetFont(13, platform::kTextFaceGulim));
    dc.SetBkMode(platform::BK_TRANSPARENT);
    cltTerrainInfo* terrain = GetTerrainInfo();
    const bool editor = InEditor();
    if (terrain) {
        // The totals are started again on each call, since they cover only the tiles around the
        // present view. DrawTerrainNames reads them, so this method has to run before it.
        for (SI32 i = 0; i < MAX_TERRAIN_NUMBER; ++i) {
            terrain->siSumX[i] = -1;
            terrain->siSumY[i] = -1;
            terrain->siCount[i] = 0;
        }
        const SI32 r = MapScreen().siViewRadius;
        for (SI32 y = siViewY - r; y < siViewY + r; ++y)
            for (SI32 x = siViewX - r; x < siViewX + r; ++x) {
                const SI32 m = terrain->GetIndex(x, y);
                // Index 0 marks a tile that belongs to no terrain.
                if (!m) continue;
                terrain->siSumX[m] += x;
                terrain->siSumY[m] += y;
                ++terrain->siCount[m];
                // The game needs only the totals; the numbers on the tiles are for the editor.
                if (!editor) continue;
                char text[8];
                std::snprintf(text, sizeof text, "%d", m);
                platform::TextSize size;
                dc.GetTextExtentPoint32(text, -1, &size);
                SI32 sx, sy;
                TileToViewPos(x, y, sx, sy);
                // Half the measured size is taken off, so the number is centred on the tile.
                dc.TextOut(sx - size.cx / 2, sy - size.cy / 2, text, -1);
            }
    }
    if (editor) {
        char text[32];
        const sMapEditorState& state = CurrentMapEditorState();
        std::snprintf(text, sizeof text, "%d , %d", state.siMouseTileX, state.siMouseTileY);
        dc.TextOut(500, 700, text, -1);
    }
    dc.SelectFont(previous);
}

void cltMapClient::DrawTerrainNames(CSurface16* surface, CHoverTextList* labels) {
    const cltTerrainInfo* terrain = GetTerrainInfo();
    if (!terrain || !labels) return;
    for (SI32 i = 0; i < MAX_TERRAIN_NUMBER; ++i) {
        // Terrains with no tile around the view have no centre; skipping them also keeps the
        // division below from dividing by 0.
        if (terrain->siCount[i] <= 0) continue;
        // The average of the counted tiles, not of the whole terrain: as the view moves over a
        // large terrain its label moves along.
        const SI32 x = terrain->siSumX[i] / terrain->siCount[i], y = terrain->siSumY[i] / terrain->siCount[i];
        if (!IsNearView(x, y)) continue;
        const char* name = terrain->GetName(i);
        SI32 sx, sy;
        TileToViewPos(x, y, sx, sy);
        // A name already in the list has its label moved instead of being added again each frame.
        // Two terrains with the same name therefore share one label.
        const SI32 slot = labels->Find(name);
        if (slot < 0)
            labels->Add(name, sx, sy);
        else
            labels->Refresh(slot, sx, sy);
    }
    labels->DrawAll(surface);
}

void cltMapClient::DrawTerrainNamePass(platform::TextCanvas& dc, CSurface16* surface, CHoverTextList* labels) {
    // The return skips both steps, so the totals are left as they were. Without a client the pass
    // is drawn.
    if (pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_English) && !InEditor()) return;
    DrawTerrainNumbers(dc);
    DrawTerrainNames(surface, labels);
}
