// Field objects on the map: each object covers a rectangle of tiles, and every covered tile's word
// says which set covers it and where in the rectangle it lies, so that any covered tile leads back
// to the whole object. Also the gates and buildings that the villages put on their maps.
#include <cstdio>
#include <cstring>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "common/map/cltFieldObjectInfo.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltMapTypeManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"

namespace {

constexpr UI32 kUniqueMask = 0x7FFF;
constexpr UI32 kAnchorBit = 0x8000;
constexpr SI32 kPhaseShift = 16;
constexpr SI32 kRowShift = 20;
constexpr SI32 kColumnShift = 24;
constexpr UI32 kNibble = 0xF;

// The village marks of the world map: off and on.
constexpr SI32 kMarkSetOff = 1, kMarkSetOn = 5, kPlateSetOff = 6, kPlateSetOn = 7;
constexpr SI32 kVillageGateObject = 1840;
constexpr SI32 kVillageEntranceObject = 292;
constexpr SI32 kVillageEntranceObjectJapan = 7176;

const char* FindText(SI32 number) {
    char key[16];
    std::snprintf(key, sizeof key, "%d", number);
    return g_clTextMgr.GetText(key);
}

cltMapManager* Maps() { return pclClient ? MainManager<cltMapManager>() : nullptr; }
cltVillageManager* Villages() {
    cltMapManager* maps = Maps();
    if (maps && maps->GetVillageManager()) return maps->GetVillageManager();
    return pclClient ? MainManager<cltVillageManager>() : nullptr;
}

}  // namespace

// ---- the word's fields ----

void cltMapCommon::SetFieldObjectBits(SI32 x, SI32 y, UI32 mask, UI32 bits) {
    if (!IsInMap(x, y)) return;
    SetFieldObjectWord(x, y, (GetFieldObjectWord(x, y) & ~mask) | (bits & mask));
}

SI32 cltMapCommon::GetFieldObjectAt(SI32 x, SI32 y) const { return static_cast<SI32>(GetFieldObjectWord(x, y) & kUniqueMask); }
void cltMapCommon::SetFieldObjectUnique(SI32 x, SI32 y, SI32 unique) {
    SetFieldObjectBits(x, y, kUniqueMask, static_cast<UI32>(unique));
}
bool cltMapCommon::IsFieldObjectAnchor(SI32 x, SI32 y) const { return (GetFieldObjectWord(x, y) & kAnchorBit) != 0; }
void cltMapCommon::SetFieldObjectAnchor(SI32 x, SI32 y, bool on) { SetFieldObjectBits(x, y, kAnchorBit, on ? kAnchorBit : 0); }
SI32 cltMapCommon::GetFieldObjectPhase(SI32 x, SI32 y) const {
    return static_cast<SI32>((GetFieldObjectWord(x, y) >> kPhaseShift) & kNibble);
}
void cltMapCommon::SetFieldObjectPhase(SI32 x, SI32 y, SI32 phase) {
    SetFieldObjectBits(x, y, kNibble << kPhaseShift, static_cast<UI32>(phase) << kPhaseShift);
}
SI32 cltMapCommon::GetFieldObjectRow(SI32 x, SI32 y) const {
    return static_cast<SI32>((GetFieldObjectWord(x, y) >> kRowShift) & kNibble);
}
void cltMapCommon::SetFieldObjectRow(SI32 x, SI32 y, SI32 row) {
    SetFieldObjectBits(x, y, kNibble << kRowShift, static_cast<UI32>(row) << kRowShift);
}
SI32 cltMapCommon::GetFieldObjectColumn(SI32 x, SI32 y) const {
    return static_cast<SI32>((GetFieldObjectWord(x, y) >> kColumnShift) & kNibble);
}
void cltMapCommon::SetFieldObjectColumn(SI32 x, SI32 y, SI32 column) {
    SetFieldObjectBits(x, y, kNibble << kColumnShift, static_cast<UI32>(column) << kColumnShift);
}

// ---- placing and removing ----

bool cltMapCommon::GetFieldObjectOrigin(SI32 x, SI32 y, SI32& ox, SI32& oy) const {
    const sFieldObjectSet* set = m_fieldObjectInfo ? m_fieldObjectInfo->GetSetByUnique(GetFieldObjectAt(x, y)) : nullptr;
    if (!IsInMap(x, y) || !set) return false;
    ox = x + GetFieldObjectColumn(x, y) - set->siTileCenterX;
    oy = y + GetFieldObjectRow(x, y) - set->siTileCenterY;
    return true;
}

SI32 cltMapCommon::PlaceFieldObjectAt(SI32 x, SI32 y, SI32 unique, SI32 value, bool over) {
    if (!IsInMap(x, y) || !m_fieldObject || !m_fieldObjectInfo) return 0;
    sFieldObjectSet* set = m_fieldObjectInfo->GetSetByUnique(unique);
    if (!set) return 0;
    set->LoadInfo();
    const SI32 w = set->siTileXsize, h = set->siTileYsize;
    const SI32 left = x + set->siTileCenterX - w + 1, top = y + set->siTileCenterY - h + 1;
    for (SI32 r = 0; r < h; ++r)
        for (SI32 c = 0; c < w; ++c) {
            const SI32 held = GetFieldObjectAt(left + c, top + r);
            if (held != 0 && !(over && held == unique)) return 0;
        }
    for (SI32 r = 0; r < h; ++r)
        for (SI32 c = 0; c < w; ++c) {
            const SI32 tx = left + c, ty = top + r;
            if (!IsInMap(tx, ty)) continue;
            UI32 word = static_cast<UI32>(unique) & kUniqueMask;
            word |= static_cast<UI32>(h - 1 - r) << kRowShift;
            word |= static_cast<UI32>(w - 1 - c) << kColumnShift;
            if (tx == x && ty == y)
                word |= kAnchorBit | (static_cast<UI32>(platform::GameRand() % 16) << kPhaseShift);
            SetFieldObjectWord(tx, ty, word);
            SetFieldObjectValue(tx, ty, value);
        }
    return 1;
}

SI32 cltMapCommon::PlaceFieldObject(SI32 x, SI32 y, SI32 unique, SI32 value) {
    return PlaceFieldObjectAt(x, y, unique, value, false);
}

SI32 cltMapCommon::PlaceFieldObjectOver(SI32 x, SI32 y, SI32 unique, SI32 value) {
    return PlaceFieldObjectAt(x, y, unique, value, true);
}

SI32 cltMapCommon::RemoveFieldObject(SI32 x, SI32 y) {
    const sFieldObjectSet* set = m_fieldObjectInfo ? m_fieldObjectInfo->GetSetByUnique(GetFieldObjectAt(x, y)) : nullptr;
    if (!IsInMap(x, y) || !set) return 0;
    const SI32 right = x + GetFieldObjectColumn(x, y), bottom = y + GetFieldObjectRow(x, y);
    for (SI32 ty = bottom - set->siTileYsize + 1; ty <= bottom; ++ty)
        for (SI32 tx = right - set->siTileXsize + 1; tx <= right; ++tx)
            if (IsInMap(tx, ty)) SetFieldObjectWord(tx, ty, 0);
    return 1;
}

SI32 cltMapCommon::PlaceFieldObjectByName(SI32 x, SI32 y, const char* name, SI32 value) {
    const SI32 unique = m_fieldObjectInfo ? m_fieldObjectInfo->GetUniqueByName(name) : 0;
    if (unique == 0) {
        ReportError("f8rj33r", "2984:%s", name ? name : "");
        return 0;
    }
    return PlaceFieldObject(x, y, unique, value);
}

SI32 cltMapCommon::PlaceBrushObject(SI32 x, SI32 y, SI32 brush) {
    const sFieldObjectBrush* b = m_fieldObjectInfo ? m_fieldObjectInfo->GetBrush(brush) : nullptr;
    return b ? PlaceFieldObject(x, y, b->PickRandom(), 0) : 0;
}

void cltMapCommon::RebuildFieldObjects() {
    struct Placed {
        SI32 x, y, unique;
    };
    std::vector<Placed> anchors;
    for (SI32 y = 0; y < m_height; ++y)
        for (SI32 x = 0; x < m_width; ++x)
            if (GetFieldObjectAt(x, y) && IsFieldObjectAnchor(x, y)) anchors.push_back({x, y, GetFieldObjectAt(x, y)});
    const size_t n = TileCount();
    if (m_fieldObject) std::memset(m_fieldObject, 0, n * sizeof(UI32));
    if (m_fieldObjectValue) std::memset(m_fieldObjectValue, 0, n * sizeof(SI32));
    for (const Placed& p : anchors) PlaceFieldObject(p.x, p.y, p.unique, 0);
}

SI32 cltMapCommon::DeleteFieldObjectsOfSet(SI32 unique) {
    SI32 count = 0;
    for (SI32 y = 0; y < m_height; ++y)
        for (SI32 x = 0; x < m_width; ++x) {
            const sFieldObjectSet* set = m_fieldObjectInfo ? m_fieldObjectInfo->GetSetByUnique(GetFieldObjectAt(x, y)) : nullptr;
            if (set && set->siUnique == unique && RemoveFieldObject(x, y)) ++count;
        }
    char text[64];
    // "%d objects were deleted", caption "deleted", in the editor's code page
    std::snprintf(text, sizeof text, "%d\xB0\xB3\xC0\xC7 \xBF\xC0\xBA\xEA\xC1\xA7\xC6\xAE\xB0\xA1 \xBB\xE8\xC1\xA6\xB5\xC7\xBE\xFA\xBD\xC0\xB4\xCF\xB4\xD9", static_cast<int>(count));
    platform::ShowError("\xBB\xE8\xC1\xA6\xBF\xCF\xB7\xE1", text);
    return count;
}

// ---- the world map's village marks ----

void cltMapCommon::RemoveVillageMarks() {
    for (SI32 y = 0; y < m_height; ++y)
        for (SI32 x = 0; x < m_width; ++x) {
            const SI32 u = GetFieldObjectAt(x, y);
            if (u >= 1 && u <= 6) RemoveFieldObject(x, y);
        }
}

void cltMapCommon::RemoveGateObjects() {
    for (SI32 y = 0; y < m_height; ++y)
        for (SI32 x = 0; x < m_width; ++x) {
            const sFieldObjectSet* set = m_fieldObjectInfo ? m_fieldObjectInfo->GetSetByUnique(GetFieldObjectAt(x, y)) : nullptr;
            if (set && set->siTypeUnique == FIELDOBJECT_TYPE_GATE) RemoveFieldObject(x, y);
        }
}

void cltMapCommon::PlaceVillageMarks() {
    const cltVillageManager* villages = Villages();
    if (!villages) return;
    for (SI32 v = 0; v < MAX_VILLAGE_NUMBER; ++v) {
        const cltVillageInfo* info = villages->GetVillage(v);
        if (!info) continue;
        const bool on = info->siDisplayFlag != 0;
        PlaceFieldObject(info->siPosX, info->siPosY, on ? kMarkSetOn : kMarkSetOff, v);
        PlaceFieldObject(info->siPosX, info->siPosY + 1, on ? kPlateSetOn : kPlateSetOff, v);
    }
}

// ---- village buildings ----

const cltStrPlacementList* cltMapCommon::GetStructurePlacements(SI32 slot, const cltStrKindInfo** kind, SI32& siteX,
                                                               SI32& siteY) const {
    if (m_mapTypeUnique <= 0 || siVillageUnique < 0 || siVillageUnique > 99 || slot < 0 || slot >= MAX_STRUCTURE_SLOT)
        return nullptr;
    const cltVillageManager* villages = Villages();
    const cltVillageInfo* village = villages ? villages->GetVillage(siVillageUnique) : nullptr;
    const cltMapManager* maps = Maps();
    const sMapTypeInfo* type = maps ? maps->GetMapTypeManager()->GetInfo(m_mapTypeUnique) : nullptr;
    const cltStrKindSet* kinds = pclClient ? MainManager<cltStrKindSet>() : nullptr;
    if (!village || !type || !kinds) return nullptr;
    const SI32 unique = village->clStrSlots.GetStr(slot);
    const cltStrKindInfo* info = unique ? kinds->FindInfo(unique) : nullptr;
    if (!info) return nullptr;
    if (kind) *kind = info;
    siteX = type->sStructSite[slot].siX;
    siteY = type->sStructSite[slot].siY;
    return &info->ListFor(village->siDisplayFlag != 0);
}

template <class F>
bool cltMapCommon::ForEachStructurePlacement(SI32 slot, F&& f) const {
    SI32 sx = 0, sy = 0;
    const cltStrPlacementList* list = GetStructurePlacements(slot, nullptr, sx, sy);
    if (!list) return false;
    for (SI32 i = 0; i < list->siCount; ++i)
        f(sx + list->clEntry[i].siDx, sy + list->clEntry[i].siDy, list->clEntry[i].siSetUnique);
    return true;
}

void cltMapCommon::PlaceVillageStructures() {
    for (SI32 slot = 0; slot < MAX_STRUCTURE_SLOT; ++slot)
        ForEachStructurePlacement(slot, [this](SI32 x, SI32 y, SI32 set) { PlaceFieldObject(x, y, set, 0); });
}

void cltMapCommon::RemoveStructureObjects(SI32 slot) {
    ForEachStructurePlacement(slot, [this](SI32 x, SI32 y, SI32) { RemoveFieldObject(x, y); });
}

void cltMapCommon::PlaceGatesAndBuildings() {
    cltMapManager* maps = Maps();
    cltGateManager* gates = maps ? maps->GetGateManager() : nullptr;
    const cltVillageManager* villages = Villages();
    const sMapTypeInfo* type = maps ? maps->GetMapTypeManager()->GetInfo(m_mapTypeUnique) : nullptr;
    const SI32 gx = type && m_mapTypeUnique ? type->siGateX : 0;
    const SI32 gy = type && m_mapTypeUnique ? type->siGateY : 0;

    const cltVillageInfo* village =
        villages && siVillageUnique >= 0 && siVillageUnique <= 99 ? villages->GetVillage(siVillageUnique) : nullptr;
    const char* gateName = FindText(252);
    if (village && gateName && gates) {
        sGateInfo gate;
        gate.Set(siVillageUnique, gateName, kVillageGateObject, 0, 0, 0, 0, 0, 0, village->siPosX, village->siPosY, 0);
        gates->SetGate(&gate);
        RemoveFieldObject(gx, gy);
        PlaceFieldObject(gx, gy, kVillageGateObject, siVillageUnique);

        const bool japan = pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_Japan);
        gate.siObjectUnique = japan ? kVillageEntranceObjectJapan : kVillageEntranceObject;
        gates->SetGate(&gate);
        const SI32 ex = m_mapTypeUnique ? 35 : 0, ey = m_mapTypeUnique ? 63 : 0;
        RemoveFieldObject(ex, ey);
        PlaceFieldObject(ex, ey, gate.siObjectUnique, siVillageUnique);
    }
    if (siVillageUnique != 0) PlaceVillageStructures();

    const SI32 v = m_mapIndex - 200;
    if (v >= 1 && v <= 99 && villages && villages->GetVillage(v)) {
        SI32 object = 0;
        switch (m_mapTypeUnique) {
            case 13: object = 8028; break;
            case 36: object = 8100; break;
            case 46: object = 6670; break;
            case 51: object = 4340; break;
            default: ReportError("fdsfd3fd", "F3df:%d", m_mapTypeUnique); break;
        }
        const char* huntName = FindText(253);
        if (object && huntName && gates) {
            sGateInfo gate;
            gate.Set(m_mapIndex, huntName, object, 0, 0, m_mapIndex, gx, gy, v, 0, 0, 0);
            gates->SetGate(&gate);
            PlaceFieldObject(gx, gy, object, m_mapIndex);
        }
    }
}

void cltMapCommon::PlaceStandingGates(const cltGateManager& gates) {
    const bool planes = HasBlockPlanes();
    sSetFlags cache;
    bool cached = false;
    for (SI32 g = 0; g < MAX_GATE_NUMBER; ++g) {
        const sGateInfo* gate = gates.GetGate(g);
        if (!gate || gate->siObjectUnique == 0 || gate->siMapIndex != m_mapIndex) continue;
        PlaceFieldObjectOver(gate->siX, gate->siY, gate->siObjectUnique, gate->siUnique);
        if (!planes) continue;
        // the tile sets stay as they are while the gates go on, so their flags are read once
        if (!cached) FillSetFlags(cache);
        cached = true;
        AddBlockFlags(gate->siX - 10, gate->siY - 10, gate->siX + 10, gate->siY + 10, 0xFFFF, cache);
    }
}
