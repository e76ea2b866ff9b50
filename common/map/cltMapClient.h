#pragma once
// The client's and the map editor's form of a map: the view and the conversions between tiles, map
// pixels and screen pixels, keyboard scrolling, the fog of war, the particle systems chosen by the
// base tile set, the background sound, sparkles, the drawing passes (the terrain surface shifted by
// one tile and redrawn in strips, the scene through the depth-sorted draw list, terrain names, the
// collision overlay) and the editor's capture of the whole map into a BMP picture.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "common/map/cltAmbienceSet.h"
#include "common/map/cltMapCommon.h"
#include "graphics/Surface16.h"

class CSprFile;
struct sFieldObjectSet;
class CHoverTextList;
namespace platform {
class TextCanvas;
}

// The fog of a tile: 0 visible, 1 seen before, 2 never seen.
enum : UI8 {
    FOG_VISIBLE = 0,
    FOG_SEEN = 1,
    FOG_UNSEEN = 2,
};
constexpr SI32 FOG_IMAGE = 102;         // the global image of the fog frames
constexpr SI32 FOG_FRAME_UNSEEN = 15;
constexpr SI32 GROUND_ITEM_IMAGE = 7;   // the global image of an item lying on a tile
constexpr SI32 MAP_CHAR_DRAW_DISTANCE = 25;
constexpr SI32 MAP_FIELDOBJECT_MARGIN = 6;
constexpr SI32 BACK_SOUND_PERIOD = 400;  // frames

// The neighbour mask of a fog frame: table[mask] is the frame (Part of the client map's data).
extern const UI8 kFogEdgeTable[256];

// One entry of the scene's draw list (the list keeps 28 bytes of each).
struct sMapDrawEntry {
    SI32 siKind;        // 1 field object, 2 character
    SI32 siX;           // the tile
    SI32 siY;
    SI32 siScreenX;     // the tile's view position (field objects)
    SI32 siScreenY;
    SI32 siValue;       // the field object's unique, or the character's id
    SI32 siTypeUnique;  // the field object set's type
};
static_assert(sizeof(sMapDrawEntry) == 28);
static_assert(std::is_trivially_copyable_v<sMapDrawEntry>);
constexpr SI32 MAPDRAW_FIELDOBJECT = 1;
constexpr SI32 MAPDRAW_CHAR = 2;

// Where the view stands: its centre tile's map pixel position and the screen point it is drawn at,
// so that a map pixel p shows at p - map + screen.
struct sMapViewOrigin {
    SI32 mapX = 0;
    SI32 mapY = 0;
    SI32 screenX = 0;
    SI32 screenY = 0;
};

// The terrain surface's pixels after the view centre moved by one tile (dx and dy each -1, 0 or 1,
// not both 0): every tile's picture moves 40 (dy - dx) pixels across and 20 (-dx - dy) rows down,
// and what comes in is 0.
void ShiftTerrainSurface(CSurface16& surface, SI32 dx, SI32 dy);

class cltMapClient : public cltMapCommon {
public:
    // The base map, and in client mode the fog layer (all unseen when the map index's information
    // marks it bFogOfWar) and the four particle systems.
    cltMapClient(SI32 mapIndex, SI32 mapTypeUnique, SI32 width, SI32 height, SI32 tileSet1, SI32 tileSet2,
                 cltCharTable* charTable, cltTileSetManager* tileSetManager, cltFieldObjectInfo* fieldObjectInfo,
                 MapPlanes planes = MapPlanes::Zeroed);
    ~cltMapClient() override;
    // The field-object operation of the server's answer 309 (its three values and a word); the
    // field objects' operations are not built yet: nothing changes.
    // The field-object operation: the item lying on tile (x, y), with its ground id (unique 0:
    // nothing lies there any more).
    void SetObjectState(SI16 x, SI16 y, SI16 itemUnique, UI16 dropId);

    // With the interface on and outside the map editor: the minimap is given the map picture and,
    // unless the full view is on, switched to its small view. 1.
    SI32 LoadImage(SI32 mode, const char* path) override;
    // The base rebuild, then the particle systems by the base tile set.
    void MakeBlockInfo() override;

    // ---- the view: (viewX, viewY) is the tile at the centre of the view rectangle (MapScreen)
    // A tile's screen point; false (outputs untouched) outside the map. Kept to 16 bits.
    bool TileToScreen(SI32 x, SI32 y, SI32& sx, SI32& sy) const;
    // The same through the tile's map pixel position.
    bool TileToScreenByPixel(SI32 x, SI32 y, SI32& sx, SI32& sy) const;
    void MapPixelToScreen(SI32 px, SI32 py, SI32& sx, SI32& sy) const;
    // The map pixel under a screen point, 20 pixels down: the centre row of the tile.
    void ScreenToMapPixel(SI32 sx, SI32 sy, SI32& px, SI32& py) const;
    // The tile centre's position in the view, whether or not the tile is in the map.
    void TileToViewPos(SI32 x, SI32 y, SI32& sx, SI32& sy) const;
    // Inside the view rectangle, edges included.
    bool IsOnScreen(SI32 sx, SI32 sy) const;
    bool IsTileOnScreen(SI32 x, SI32 y) const;
    // In the map and within the view radius r: viewX - r <= x < viewX + r, the same for y.
    bool IsNearView(SI32 x, SI32 y) const;
    void SetViewPos(SI32 x, SI32 y) {
        siViewX = x;
        siViewY = y;
    }
    SI16 GetViewX() const { return static_cast<SI16>(siViewX); }
    SI16 GetViewY() const { return static_cast<SI16>(siViewY); }
    void SetChanged(SI32 flag) { siChanged = flag; }
    SI32 GetChanged() const { return siChanged; }
    // One axis by n tiles: 1, or 0 (the view unchanged) when the new value leaves the map.
    SI32 ScrollRight(SI32 n);
    SI32 ScrollLeft(SI32 n);
    SI32 ScrollDown(SI32 n);
    SI32 ScrollUp(SI32 n);
    // The arrow keys move the view by whole tiles, with the fallbacks at the map's edges.
    void ScrollByKeys();

    // ---- the fog of war (client mode)
    bool HasFogLayer() const { return m_fog != nullptr; }
    // 0 outside the map or without the layer.
    UI8 GetFog(SI32 x, SI32 y) const;
    void SetFog(SI32 x, SI32 y, UI8 value);
    // Kind 0: the tile becomes visible and its unseen neighbours seen; kind 1: the tile becomes seen.
    void RevealTile(SI32 x, SI32 y, SI32 kind);
    // Client mode: every visible tile of the map's view rectangle becomes seen.
    void DimView();
    // The fog frame of a tile, -1 for none.
    SI32 GetFogFrame(SI32 x, SI32 y) const;
    // The fog over the surface (locked) around the view; false when the fog image is missing.
    bool DrawFogOn(CSurface16* surface);

    // Bit 0x02 of the collision word.
    bool IsPassableBit2(SI32 x, SI32 y) const { return (GetCollisionWord(x, y) & 0x02) == 0; }
    bool HasBit2(SI32 x, SI32 y) const { return (GetCollisionWord(x, y) & 0x02) != 0; }

    // The looping sound of a few maps, at most once every 400 frames over all maps.
    void PlayBackSound();
    // A smoke at a random opaque pixel of a drawn frame, on the frames of the flags' period.
    void SpawnSparkles(const UI8* frame, size_t frameBytes, SI32 width, SI32 height, SI32 x, SI32 y, bool mirror,
                       SI32 flags, bool special);

    // ---- drawing (MapScreen gives the terrain surface, the view rectangle and the radius)
    // The terrain surface for the view centre: shifted for a one-tile move with the exposed strip
    // redrawn, redrawn whole when the full-redraw flag is set. 0 when the surface cannot be locked.
    // The map editor keeps what it drew: a frame redraws the tiles whose picture changed (and those
    // drawn over them), the whole view only after a move.
    virtual SI32 UpdateTerrain();
    // Draws one tile's picture with its centre at (sx, sy); 0 when nothing was drawn.
    SI32 DrawTile(SI32 sx, SI32 sy, SI32 x, SI32 y);
    // Characters, field objects, ground items, effects and the editor's marks onto the locked back
    // buffer. 1.
    virtual SI32 DrawScene();
    // The terrain names' centres (and, in the map editor, the numbers) through a canvas of the back
    // buffer, then their labels.
    virtual void DrawTerrainNumbers(platform::TextCanvas& dc);
    virtual void DrawTerrainNames(CSurface16* surface, CHoverTextList* labels);
    // The frame's terrain-name step: both of the above, except in the English edition outside the
    // map editor.
    void DrawTerrainNamePass(platform::TextCanvas& dc, CSurface16* surface, CHoverTextList* labels);
    void DrawCollisionOverlay();
    // A field object with its bottom at the tile's centre (sx, sy); mode 0 takes the set's own.
    void DrawFieldObject(SI32 x, SI32 y, SI32 sx, SI32 sy, SI32 unique, SI32 mode);
    // Where and with which frame DrawFieldObject draws the set found at tile (x, y) (its bottom-right
    // tile, at view position (sx, sy)): false when the set, its picture or the frame is missing.
    struct sFieldObjectPicture {
        const sFieldObjectSet* pclSet = nullptr;
        const CSprFile* pclImage = nullptr;
        SI32 siFrame = 0;
        SI32 siLeft = 0;
        SI32 siTop = 0;
    };
    bool GetFieldObjectPicture(SI32 x, SI32 y, SI32 sx, SI32 sy, SI32 unique, sFieldObjectPicture& out) const;

    // ---- the client frame's entry points
    // The fog over the locked surface.
    virtual void DrawFog();
    virtual sMapViewOrigin GetViewOrigin() const;
    // The fog's periodic dimming (DimView).
    virtual void RefogView() { DimView(); }
    // The background sound's step of a frame (PlayBackSound, which reads the frame counter).
    virtual void StepBackgroundSound(UI32 frame) {
        (void)frame;
        PlayBackSound();
    }
    // The village structures for the mouse picking: whether an opaque pixel of the building that
    // stands for the structure of a village site (its placement entries flagged as the main object)
    // lies at the view point, and the display name of the site's structure kind (null for none).
    virtual bool HitStructureImage(SI32 slot, SI32 x, SI32 y) const;
    virtual const char* GetStructureName(SI32 slot) const;

    // The map editor's capture: the whole map reduced into "<map file>.bmp". 1 when a picture was
    // written.
    SI32 CaptureMap();

    // The view centre of the last terrain update (none yet: far off, so that the first update is a
    // jump), and the two drawing flags.
    static constexpr SI32 kNoLastView = -100000;
    SI32 siLastViewX = kNoLastView;
    SI32 siLastViewY = kNoLastView;
    UI8 bFullRedraw = 1;
    UI8 bCollisionOverlay = 0;

    // The map's particle fields (none outside the client).
    const cltAmbienceSet& GetAmbience() const { return m_ambience; }

    // The map's particle fields: one frame of them at the loop clock (the seeds only when fourthToo
    // is set), and their drawing over the view of the locked back buffer.
    virtual void StepAmbience(bool fourthToo);
    virtual void DrawAmbience(CSurface16* backBuffer);

    // The frame counter of the last background sound, shared by every map.
    static UI32 s_uiLastBackSoundFrame;

private:
    // The view's coordinate becomes `to` when it lies in 0..size-1: 1, else 0 and unchanged.
    static SI32 ScrollAxis(SI32& view, SI32 to, SI32 size);
    bool MoveView(SI32 dx, SI32 dy);
    void SetupParticles();
    // The fog mask of the neighbours whose value is at least the threshold.
    SI32 FogMask(SI32 x, SI32 y, UI8 threshold) const;
    // The view centre in screen pixels.
    void ViewCentre(SI32& cx, SI32& cy) const;
    void DrawTerrainTiles(SI32 cx, SI32 cy, SI32 moveX, SI32 moveY, SI32 width, SI32 height);
    // The picture a tile is drawn with (null for none) and its frame.
    const CSprFile* TileImage(SI32 x, SI32 y, SI32& frame) const;
    // The map editor's kept terrain: the picture each tile of the view was last drawn with.
    struct sDrawnTile {
        UI64 loadId = 0;
        SI32 frame = -1;
        SI32 width = 0;
        SI32 height = 0;
        bool operator==(const sDrawnTile&) const = default;
    };
    sDrawnTile DrawnTileOf(SI32 x, SI32 y) const;
    void KeepDrawnTiles(const CSurface16& surface, SI32 cx, SI32 cy);
    // Redraws, clipped to each changed tile's old and new pictures, every tile of the view over
    // them in the drawing order; false when too many changed and the view is better redrawn whole.
    bool RedrawChangedTiles(CSurface16& surface, SI32 cx, SI32 cy);
    std::vector<sDrawnTile> m_drawnTiles;  // (2 x radius)^2, row by row from (x - radius, y - radius)
    const CSurface16* m_drawnSurface = nullptr;
    SI32 m_drawnX = kNoLastView, m_drawnY = kNoLastView, m_drawnRadius = 0, m_drawnWidth = 0, m_drawnHeight = 0;
    void DrawEditorMarks();
    void DrawVillageMarks(SI32 x, SI32 y, SI32 sx, SI32 sy);
    // The tiles and then the objects of the capture, shifted by the offset.
    void CaptureDraw(SI32 step, SI32 offsetX, SI32 offsetY, bool split);

    SI32 siViewX = 0;
    SI32 siViewY = 0;
    SI32 siChanged = 1;
    std::unique_ptr<UI8[]> m_fog;
    cltAmbienceSet m_ambience;
};
