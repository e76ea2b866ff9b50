#include "common/items/ItemServices.h"

#include "NLib/NPacket.h"
#include "common/items/cltItemInfo.h"
#include "common/records/cltItem.h"

bool cltItemServices::ItemRemainDays(const cltItem* item, SI32& days) const {
    days = 0;
    if (!item || item->siUnique == 0) return false;
    if (!GetItemRemainDays) return false;
    if (GetItemRemainDays(*item, days)) return true;
    days = 0;
    return false;
}

bool cltItemServices::SendDBMessage(SI32 sessionIndex, const void* packet) const {
    if (!packet) return false;
    const size_t size = GetPacketSize(packet);
    if (size < kPacketHeaderSize || size >= MAX_DBMSG_SIZE) return false;
    return SendDBMsg && SendDBMsg(sessionIndex, packet, size);
}


cltItemServices& ItemServices() {
    static cltItemServices services;
    return services;
}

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
