#include "common/systems/cltServerRewardTables.h"

#include <algorithm>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTextTable.h"
#include "NLib/NTimeUtil.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0100Gifts.h"
#include "platform/SystemTime.h"

namespace {

// A gift of the item to the person, to be collected within 30 days; false when the item manager
// cannot make the item or nothing could be sent.
bool SendGift(SI32 personId, SI32 unique, SI32 count, const char* text) {
    cltItemManager* items = MainManager<cltItemManager>();
    if (!items || !pclClient || count <= 0) return false;
    cltItem item;
    item.Init();
    SI16 grade = 0;
    if (!items->MakeRandItem(unique, &item, 0, 0, &grade)) return false;
    item.SetItemNum(count);
    platform::SYSTEMTIME now{}, limit{};
    platform::GetLocalTime(&now);
    if (!AddDaysToTime(&now, REWARD_GIFT_DAYS, &limit)) limit = now;
    sGiveItemInfo gift;
    gift.Set(limit, item, text ? text : "");
    sDBRequest_GiveGift request;
    request.Init(GIVEGIFT_KIND_EVENT, personId, 0, gift);
    pclClient->SendDBMsg(0, &request, sizeof request);  // a lost request is the link's to log
    return true;
}

}  // namespace

// ---- the tables ----

template <SI32 Columns, SI32 Max>
bool cltNumberRowTable<Columns, Max>::Load(const char* fileName) {
    TextTableReader table;
    siCount = 0;
    return fileName && table.LoadFile(fileName) && Read(table);
}

template <SI32 Columns, SI32 Max>
bool cltNumberRowTable<Columns, Max>::LoadBuffer(const void* bytes, size_t length) {
    TextTableReader table;
    siCount = 0;
    return bytes && table.SetBuffer(bytes, length) && Read(table);
}

template <SI32 Columns, SI32 Max>
bool cltNumberRowTable<Columns, Max>::Read(TextTableReader& table) {
    SI32 row[Columns] = {};
    TextTableColumn columns[Columns + 1] = {};
    for (SI32 c = 0; c < Columns; ++c) columns[c] = {TEXTTABLE_INT32, &row[c], 4};
    columns[Columns] = {TEXTTABLE_END, nullptr, 0};
    table.SetColumns(columns);
    while (siCount < Max && !table.IsEnd()) {
        if (!table.ReadRow()) continue;
        if (row[0] <= 0) break;
        std::copy(row, row + Columns, siRow[siCount++]);
    }
    return true;
}

template class cltNumberRowTable<2, 20>;
template class cltNumberRowTable<4, 100>;

// ---- the new person's gifts: unique, count ----

SI32 cltCreateCharReward::Give(SI32 personId) const {
    if (personId <= 0) return 0;
    SI32 sent = 0;
    for (SI32 i = 0; i < siCount; ++i)
        if (SendGift(personId, siRow[i][0], siRow[i][1], GetTxtFromMgr(kGiftText))) ++sent;
    return sent;
}

// ---- the recommender's gifts: level, unique, count, text ----

SI32 cltRecommendReward::Give(SI32 recommenderPersonId, SI32 level, const char* name) const {
    if (recommenderPersonId <= 0) return 0;
    SI32 sent = 0;
    for (SI32 i = 0; i < siCount; ++i) {
        const SI32* r = siRow[i];
        if (r[0] != level) continue;
        char text[256] = {};
        if (r[3] > 0) FillTextTemplate(text, sizeof text, GetTxtFromMgr(r[3]), "name", name ? name : "");
        if (SendGift(recommenderPersonId, r[1], r[2], text)) ++sent;
    }
    return sent;
}

// ---- both ----

cltServerRewardTables::cltServerRewardTables() {
    // the reward tables are read by the server alone, which hands the rewards
    if (!pclClient || pclClient->siProgramMode != PROGRAMMODE_SERVER) return;
    clCreateChar.Load(cltCreateCharReward::kFile);
    clRecommend.Load(cltRecommendReward::kFile);
}
