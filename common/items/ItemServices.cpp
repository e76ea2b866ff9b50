#include "common/items/ItemServices.h"

#include "NLib/NPacket.h"
#include "common/items/cltItem.h"

bool cltItemServices::MinisterDismantleBonus(SI16& bonus) const {
    bonus = 0;
    return GetMinisterDismantleBonus && GetMinisterDismantleBonus(bonus);
}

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

bool cltItemServices::MarketPrice(SI32 itemUnique, SI64& price, SI32& count) const {
    price = 0;
    count = 0;
    if (!GetItemMarketPrice || !GetItemMarketPrice(itemUnique, price, count) || count < 0) {
        price = 0;
        count = 0;
        return false;
    }
    return true;
}

cltItemServices& ItemServices() {
    static cltItemServices services;
    return services;
}
