/*
 * Makes a gift item from a slot of the gift table and sends the data-file check list through the
 * player's character. Both functions reach their managers through the main object and give up
 * early when one they need is missing. The gift is built in a local record and copied out last,
 * while the message body is built as a count followed by the entries.
 */
#include "common/logic/GiftItems.h"

#include <cstring>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/cltCommonLogic.h"
#include "NLib/cltDataFileCheckList.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/records/cltItem.h"

bool MakeGiftItem(cltCommonLogic* main, SI32 slot, cltItem* out) {
    // Cleared ahead of the checks, so an early return leaves the caller a zeroed record and not
    // old contents.
    if (out) std::memset(static_cast<void*>(out), 0, sizeof(cltItem));
    if (!main || !out || !MainManager<cltItemManager>(main)) return false;
    // 1.
    const cltGiftItem* gift = main->clGiftTable.Get(slot);
    if (!gift || gift->siItemUnique < 0 || gift->siItemUnique >= 30000) return false;
    cltItemManager* items = MainManager<cltItemManager>(main);
    const cltItemInfo* info = items->GetItemInfo(gift->siItemUnique);
    if (!info) return false;
    // 2.
    const SI32 days = gift->siUseDays >= 1 ? gift->siUseDays : info->clItem.uiDateUseDay;
    // 3.
    cltItem item;
    item.Init();
    SI16 grade = 0;
    // The period passed here is the slot's own when it is at least 1: a slot with 7 days gives 7,
    // one with 0 or less takes the default from the item's info.
    if (!items->MakeRandItem(gift->siItemUnique, &item, 0, 0, &grade, 0, 0, 0, 0, 0, days)) return false;
    // 4.
    item.SetItemNum(item.CanPile(items) ? gift->siItemNum : 1);
    // 5. a period starts when the item is first used
    if (item.uiDateUseDay != 0) item.uiDateYear = item.uiDateMonth = item.uiDateDay = 0;
    // 6.
    std::memcpy(static_cast<void*>(out), &item, sizeof(cltItem));
    // Unique 0 passes the range check above, so success is decided by the finished record.
    return out->siUnique != 0;
}

void SendDataFileCheckList(cltCommonLogic* main) {
    if (!main || !MainManager<cltCharManager>(main) || !MainManager<cltDataFileCheckList>(main)) return;
    cltCharCommon* me = MainManager<cltCharManager>(main)->GetChar(PLAYER_CHAR_ID);
    if (!me) return;
    const cltDataFileCheckList& list = *MainManager<cltDataFileCheckList>(main);
    // 1. the staging copy
    std::vector<sDataFileCheck> staged(static_cast<size_t>(list.GetCount()));
    list.CopyEntries(staged.data(), list.GetCount());
    const SI32 count = list.GetCount();
    const SI32 dataSize = 4 + static_cast<SI32>(sizeof(sDataFileCheck)) * count;
    // 2.
    if (static_cast<SI32>(sizeof(sDataFileCheck)) * count >= kDataFileCheckBodyLimit) {
        // The reported size includes the four bytes of the count, unlike the size compared with
        // the limit.
        ReportError("cltMsg", "type:%d datasize:%d", static_cast<int>(GAMEMSG_REQUEST_DATAFILE_CHECKLIST),
                    static_cast<int>(dataSize));
        return;
    }
    std::vector<UI8> body(static_cast<size_t>(dataSize));
    std::memcpy(body.data(), &count, sizeof count);
    // The entries start at offset 4, right behind the count. An empty list skips the copy and is
    // still sent, as a four-byte body holding 0.
    if (count > 0) std::memcpy(body.data() + 4, staged.data(), sizeof(sDataFileCheck) * static_cast<size_t>(count));
    cltMsg msg(GAMEMSG_REQUEST_DATAFILE_CHECKLIST, static_cast<UI32>(dataSize), body.data());
    me->SendNetMsg(msg);
}
