#include "common/records/cltPersonInfo.h"

#include "NLib/NotBuilt.h"

void cltPersonInfo::Init() {
    // Zero first: the parts below set their own starting values, the rest (the item-mall box's
    // trailing values, the world money, every padding byte) stays zero.
    ZeroRecord(this);
    clBI.Init();
    clIP.Init();
    clCharSkill.Init();
    for (cltItem& item : clCharItem.clItem) item.Init();
    clCharRank.Init();
    clItemMall.Init();
    clStockAccount.Init();
    for (cltStockOrder& order : clStockOrder) order.Init();
    clMarketAccount.Init();
    clRentHouse.Init();
    clHealthInfo.Init();
    clHorseInfo.Init();
    clQuestInfo.Init();
    clNameValue.Clear();
    clDailyQuest.Clear();
    clDailyQuest2.Clear();
    clDailyQuest3.Clear();
    clSummonInfo.Clear();
    clBlock68.Init();
}

void cltPersonInfo::SetPartner(SI32, SI32, const char*) { NotBuilt("cltPersonInfo::SetPartner"); }
