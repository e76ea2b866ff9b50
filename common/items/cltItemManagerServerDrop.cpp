// The server's monster drop items: a roll on a kind's drop table, then the drawn unique's default
// item with the drawn count.
#include "common/items/cltItemManagerServer.h"
#include "common/records/cltKindInfo.h"

bool cltItemManagerServer::MakeDropItem(SI32 /*unused*/, SI32 bonusPercent, const void* dropTable, cltItem* out) {
    const auto* kind = static_cast<const cltKindInfo*>(dropTable);
    if (!kind || !out) return false;
    SI32 unique = 0, count = 0;
    if (!kind->RollDrop(bonusPercent, &unique, &count) || unique == 0) return false;
    SI16 grade = 0;  // no quality roll, so no grade to keep
    if (!MakeRandItem(unique, out, 0, 0, &grade)) return false;
    out->SetItemNum(count);
    return true;
}
