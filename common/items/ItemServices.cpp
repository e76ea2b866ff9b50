/*
 * Fills a quest's fixed make list, clearing every pair before the match is tested so a miss leaves
 * no stale materials.
 */
#include "common/items/ItemServices.h"

#include "common/items/cltItemInfo.h"


bool GetQuestMakeMaterials(SI32 questItem, SI32 goal, cltItemMaterial* pairs) {
    if (!pairs) return false;
    for (SI32 i = 0; i < MAX_MATERIAL_NUMBER; ++i) pairs[i] = cltItemMaterial{0, 0};
    if (questItem != 25150 || goal != 10) return false;
    pairs[0] = {5030, 30};
    pairs[1] = {5020, 8};
    pairs[2] = {7000, 2};
    pairs[3] = {6110, 3};
    return true;
}
