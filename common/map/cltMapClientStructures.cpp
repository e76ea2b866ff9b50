// The village structures under the mouse on a village map: the building of a site is hit where its
// main object's picture has an opaque pixel, and it is named by its structure kind.
#include "NLib/NSprFile.h"
#include "common/map/cltFieldObjectInfo.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltStrKindSet.h"

namespace {

// Whether the frame, literal-run encoded as field-object pictures are drawn, has an opaque pixel at
// (column, row) of the picture.
bool IsOpaquePixel(const CSprFile& image, SI32 frame, SI32 column, SI32 row) {
    if (column < 0 || row < 0 || column >= image.GetXSize() || row >= image.GetYSize()) return false;
    size_t length = 0;
    const UI8* data = image.GetFrameData(frame, &length);
    if (!data) return false;
    NSprLiteralRowReader rows(data, length, image.GetXSize());
    bool opaque = false;
    for (SI32 r = 0; r <= row; ++r) {
        const bool last = r == row;
        if (!rows.NextRow([&](SI32 c, UI8) { opaque = opaque || (last && c == column); }) && !last) return false;
    }
    return opaque;
}

}  // namespace

bool cltMapClient::HitStructureImage(SI32 slot, SI32 x, SI32 y) const {
    SI32 siteX = 0, siteY = 0;
    const cltStrPlacementList* list = GetStructurePlacements(slot, nullptr, siteX, siteY);
    cltFieldObjectInfo* info = GetFieldObjectInfo();
    if (!list || !info) return false;
    for (SI32 i = 0; i < list->siCount; ++i) {
        const sStrPlacement& entry = list->clEntry[i];
        const sFieldObjectSet* set = entry.uiFlag ? info->GetSetByUnique(entry.siSetUnique) : nullptr;
        if (!set) continue;
        // the main object as the scene draws it, from its bottom-right tile, and only when that tile
        // leads back to where the kind put it (a building torn down or built over is not hit)
        const SI32 px = siteX + entry.siDx, py = siteY + entry.siDy;
        const SI32 bx = px + set->siTileCenterX, by = py + set->siTileCenterY;
        SI32 ox = 0, oy = 0;
        if (GetFieldObjectAt(bx, by) != entry.siSetUnique || GetFieldObjectRow(bx, by) != 0 ||
            GetFieldObjectColumn(bx, by) != 0 || !GetFieldObjectOrigin(bx, by, ox, oy) || ox != px || oy != py)
            continue;
        SI32 sx = 0, sy = 0;
        TileToViewPos(bx, by, sx, sy);
        sFieldObjectPicture picture;
        if (!GetFieldObjectPicture(bx, by, sx, sy, entry.siSetUnique, picture) || !picture.pclImage->IsLoaded())
            continue;
        if (IsOpaquePixel(*picture.pclImage, picture.siFrame, x - picture.siLeft, y - picture.siTop)) return true;
    }
    return false;
}

const char* cltMapClient::GetStructureName(SI32 slot) const {
    SI32 siteX = 0, siteY = 0;
    const cltStrKindInfo* kind = nullptr;
    return GetStructurePlacements(slot, &kind, siteX, siteY) && kind ? kind->szName : nullptr;
}
