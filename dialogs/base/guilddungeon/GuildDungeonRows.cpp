/*
 * Fills the list boxes of the guild dungeon windows. One function turns the server's answer into a
 * row per dungeon, the other searches the item table by map index and lists the reward tiers. The
 * index that a row keeps is the same sort of key the second function searches by.
 */
#include "dialogs/base/guilddungeon/GuildDungeonRows.h"

#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "client/DialogClient.h"
#include "common/items/cltGuildDungeonItemInfo.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg2900GuildInfoBodies.h"
#include "interface/CListBox.h"
#include "interface/ListRows.h"

void FillGuildDungeonRows(CListBox* list, const UI8* body, UI32 size, cltCommonLogic* client) {
    if (!list) return;
    const sGuildDungeonListAnswer answer = ReadBody<sGuildDungeonListAnswer>(body, size);
    const cltMapManager* maps = client ? MainManager<cltMapManager>(client) : nullptr;
    list->Clear();
    for (SI32 i = 0; i < 30; ++i) {
        const SI32 map = answer.siMapIndex[i];
        // Slots of 0 or less give no row, so row numbers can differ from slot numbers; siData[0]
        // is the way back to the map.
        if (map <= 0) continue;
        sListBoxItem row;
        const char* name = maps ? maps->GetMapName(map) : nullptr;
        row.SetText(0, name ? name : "");
        char text[32];
        std::memcpy(text, answer.szGuild[i], sizeof answer.szGuild[i]);
        // The guild field is copied whole and terminated here, so it may fill its array
        // completely; text must stay larger than that field.
        text[sizeof answer.szGuild[i]] = 0;
        row.SetText(1, text);
        std::snprintf(text, sizeof text, "%d", static_cast<int>(answer.siAmount[i]));
        row.SetText(2, text);
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(answer.siMoney[i]));
        row.SetText(3, text);
        row.siData[0] = map;
        list->AddItem(&row);
    }
    list->Refresh();
}

// Appends to tiers without clearing or redrawing it; both are left to the caller.
SI32 FillGuildDungeonTiers(CListBox* tiers, SI32 mapIndex, cltCommonLogic* client) {
    const cltGuildDungeonItemInfo* table = client ? MainManager<cltGuildDungeonItemInfo>(client) : nullptr;
    if (!tiers || !table) return 0;
    SI32 reward = 0;
    for (const cltGuildDungeonItem* record : table->pclInfo) {
        if (!record || record->siKey != mapIndex) continue;
        // Neighbouring bounds make one range: 0, 100 and 200 give "1 ~ 100" and "101 ~ 200",
        // without overlap.
        for (SI32 j = 0; j < MAX_GUILDDUNGEON_ITEM_STEP; ++j) {
            sListBoxItem tier;
            char text[64];
            // the last tier is open-ended: its own bound, not the bound plus one
            if (j + 1 < MAX_GUILDDUNGEON_ITEM_STEP)
                std::snprintf(text, sizeof text, "%d ~ %d", static_cast<int>(record->siLimit[j]) + 1,
                              static_cast<int>(record->siLimit[j + 1]));
            else
                std::snprintf(text, sizeof text, "%d ~", static_cast<int>(record->siLimit[j]));
            tier.SetText(0, text);
            std::snprintf(text, sizeof text, "%d", static_cast<int>(record->siItem[j]));
            tier.SetText(1, text);
            tiers->AddItem(&tier);
        }
        // Should several records share the key, the tiers of all are listed and the last one's
        // value is returned.
        reward = record->siValue;
    }
    return reward;
}
