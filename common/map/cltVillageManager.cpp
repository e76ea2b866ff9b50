#include "common/map/cltVillageManager.h"

#include <cstdio>

namespace {
bool IsVillage(SI32 unique) { return unique >= 1 && unique < MAX_VILLAGE_NUMBER; }
}  // namespace

cltVillageInfo* cltVillageManager::GetVillage(SI32 unique) const {
    return IsVillage(unique) ? m_village[unique].get() : nullptr;
}

cltVillageInfo* cltVillageManager::SetVillage(SI32 unique, const char* name, SI32 x, SI32 y) {
    if (!IsVillage(unique)) return nullptr;
    m_village[unique] = std::make_unique<cltVillageInfo>();
    cltVillageInfo* v = m_village[unique].get();
    v->siVillageUnique = unique;
    v->siPosX = x;
    v->siPosY = y;
    std::snprintf(v->szName, sizeof v->szName, "%s", name ? name : "");
    return v;
}

void cltVillageManager::RemoveVillage(SI32 unique) {
    if (IsVillage(unique)) m_village[unique].reset();
}

const char* cltVillageManager::GetName(SI32 unique) const {
    const cltVillageInfo* v = GetVillage(unique);
    return v && v->szName[0] ? v->szName : nullptr;
}

SI32 cltVillageManager::FindNearVillage(SI32 x, SI32 y) const {
    SI64 best = 10000;
    SI32 found = 0;
    for (SI32 v = 1; v < MAX_VILLAGE_NUMBER; ++v) {
        const cltVillageInfo* info = m_village[v].get();
        if (!info) continue;
        SI64 dx = static_cast<SI64>(x) - info->siPosX, dy = static_cast<SI64>(y) - info->siPosY;
        dx = dx < 0 ? -dx : dx;
        dy = dy < 0 ? -dy : dy;
        const SI64 d = dx > dy ? dx : dy;
        if (d < best) {
            best = d;
            found = v;
        }
    }
    return found;
}

bool cltVillageManager::IsWarBetween(SI32 a, SI32 b) const {
    const cltVillageInfo* va = GetVillage(a);
    const cltVillageInfo* vb = GetVillage(b);
    if (!va || !vb) return false;
    return va->siWarTarget == b || vb->siWarTarget == a;
}

bool cltVillageManager::IsAtWar(SI32 unique) const {
    const cltVillageInfo* v = GetVillage(unique);
    return m_bWarTime && v && v->siWarTarget != 0;
}
