// The items on the ground: the drop's free tile, an item laid on its tile once the database took it
// out of the slot (announced to the characters around), and its pick-up off the tile.
#include <cstdlib>
#include <mutex>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NSectorGrid.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg0300Inventory.h"
#include "common/protocol/SentBodies.h"
#include "server/core/cltServer.h"

namespace {

// A tile takes no item while any of these collision bits is set.
constexpr UI32 kDropBlockBits = 0x2E;
constexpr SI32 kDropReach = 2;
// Maps from this index on keep no tile record of their own.
constexpr SI32 kTileRecordMaps = 400;

}  // namespace

NSectorGrid* cltServer::GroundGrid(SI32 mapIndex) const {
    const cltMapManager* maps = MainManager<cltMapManager>(this);
    NAreaGrid* area = maps ? maps->GetAreaGrid() : nullptr;
    return area ? area->GetSection(mapIndex) : nullptr;
}

bool cltServer::FindDropPos(SI32 mapIndex, SI32 x, SI32 y, SI32& outX, SI32& outY) const {
    const cltMapManager* maps = MainManager<cltMapManager>(this);
    cltMapCommon* map = maps ? maps->GetMap(mapIndex) : nullptr;
    if (!map) return false;
    NSectorGrid* grid = GroundGrid(mapIndex);
    for (SI32 reach = 0; reach <= kDropReach; ++reach) {
        for (SI32 dy = -reach; dy <= reach; ++dy) {
            for (SI32 dx = -reach; dx <= reach; ++dx) {
                if (std::abs(dx) != reach && std::abs(dy) != reach) continue;  // the ring of this reach only
                const SI32 tx = x + dx, ty = y + dy;
                if (!map->IsInMap(tx, ty) || map->GetCollision(tx, ty, kDropBlockBits)) continue;
                const NSectorTile* tile = grid ? grid->GetTile(tx, ty) : nullptr;
                if (tile && tile->uiMarker != 0) continue;
                const sTileItem* record = map->GetTileItem(tx, ty);
                if (record && record->uiDropId != 0) continue;
                outX = tx, outY = ty;
                return true;
            }
        }
    }
    return false;
}

void cltServer::AnnounceTile(SI32 mapIndex, SI32 x, SI32 y, SI32 unique, SI32 id) {
    NSectorGrid* grid = GroundGrid(mapIndex);
    NSectorCell* cell = grid ? grid->CellAt(x, y) : nullptr;
    if (!cell) return;
    sItemOnTileBody body{};
    body.siMapIndex = static_cast<SI16>(mapIndex);
    body.siX = static_cast<SI16>(x);
    body.siY = static_cast<SI16>(y);
    body.siItemUnique = static_cast<SI16>(unique);
    body.siGroundId = static_cast<SI16>(id);
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_MAP_OBJECT>(body);
    std::lock_guard<std::mutex> guard(clSendLock);
    cell->SendToNeighbourhood(PackServerMsg(msg.Bytes(), uiSendCompressThreshold, clSendPackBuffer));
}

SI32 cltServer::AddGroundItem(SI32 mapIndex, SI32 x, SI32 y, const cltItem& item, SI32 value) {
    NSectorGrid* grid = GroundGrid(mapIndex);
    // a tile that took another item meanwhile: the nearest free one, so that each item lies on a
    // tile of its own and can be picked up
    const NSectorTile* tile = grid ? grid->GetTile(x, y) : nullptr;
    if (tile && tile->uiMarker != 0) {
        SI32 fx = x, fy = y;
        if (FindDropPos(mapIndex, x, y, fx, fy)) x = fx, y = fy;
    }
    const SI32 id = m_core->clItemDrop.Add(mapIndex, x, y, item, value);
    if (id == 0) return 0;
    if (grid && grid->SetTileMarker(x, y, static_cast<UI16>(id))) AnnounceTile(mapIndex, x, y, item.siUnique, id);
    if (mapIndex >= 0 && mapIndex < kTileRecordMaps) {
        const cltMapManager* maps = MainManager<cltMapManager>(this);
        cltMapCommon* map = maps ? maps->GetMap(mapIndex) : nullptr;
        if (map && map->IsInMap(x, y)) map->SetTileItem(x, y, item.siUnique, id);
    }
    return id;
}

SI32 cltServer::PlaceGroundItem(SI32 mapIndex, SI32 x, SI32 y, const cltItem& item, SI32 value) {
    SI32 fx = 0, fy = 0;
    if (item.siUnique <= 0 || item.siItemNum <= 0 || m_core->clItemDrop.IsFull() || !FindDropPos(mapIndex, x, y, fx, fy)) return 0;
    return AddGroundItem(mapIndex, fx, fy, item, value);
}

bool cltServer::TakeGroundItem(SI32 id) {
    const sGroundItem* e = m_core->clItemDrop.Get(id);
    if (!e) return false;
    const SI32 map = e->siMapIndex, x = e->siX, y = e->siY;
    NSectorGrid* grid = GroundGrid(map);
    const NSectorTile* tile = grid ? grid->GetTile(x, y) : nullptr;
    if (!tile || tile->uiMarker != id || !grid->ClearTileMarker(x, y)) return false;
    AnnounceTile(map, x, y, 0, 0);
    if (map >= 0 && map < kTileRecordMaps) {
        const cltMapManager* maps = MainManager<cltMapManager>(this);
        cltMapCommon* m = maps ? maps->GetMap(map) : nullptr;
        if (m && m->IsInMap(x, y)) m->SetTileItem(x, y, 0, 0);
    }
    return m_core->clItemDrop.Delete(id);
}
