#pragma once
// Everything the game keeps about one person: 17,840 bytes copied whole between the database
// handlers, the server, the messages and the client's characters.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/BasicRecords.h"
#include "common/records/DateMoney.h"
#include "common/records/HorseRecord.h"
#include "common/records/PersonBasicInfo.h"
#include "common/records/PersonParts.h"
#include "common/records/RecordBase.h"
#include "common/records/SummonInfo.h"
#include "common/records/TupleRecords.h"
#include "common/records/cltPItemInfo.h"
#include "common/records/cltPSkillInfo.h"

class cltPersonInfo {
public:
    cltPersonInfo() { Init(); }
    // Every part to its starting state; parts and padding not named start at zero.
    void Init();
    // The whole record. Every part is a plain value, so the copy is the record's bytes (the basic
    // part's own Copy would keep its 68-byte block, which a reset to an empty record must not).
    void CopyFrom(const cltPersonInfo* other) {
        if (other && other != this) std::memcpy(static_cast<void*>(this), other, sizeof *this);
    }
    // The partner's two values and name; the record has no partner fields yet: nothing is kept.
    void SetPartner(SI32 first, SI32 second, const char* name);

    cltBasicInfo clBI;
    cltPIPInfo clIP;
    cltPSkillInfo clCharSkill;
    cltPItemInfo clCharItem;
    cltSimpleRank clCharRank;
    UI8 uiPadRank[2];
    cltItemMallBox clItemMall;
    cltMoney clBankMoney;
    sIntPair clBankAccount;  // an account exists when the second value is not 0
    SI32 siValue9;
    UI8 uiPadValue9[4];
    cltStockAccount clStockAccount;
    cltStockOrder clStockOrder[MAX_STOCK_ORDER];
    cltMarketAccount clMarketAccount;
    sAccountEntryList clRentHouse;
    cltWorldMoneyAccount clWorldMoney;
    cltHealthInfo clHealthInfo;
    cltPersonHorseInfo clHorseInfo;
    UI8 uiPadHorse[4];
    cltPersonQuestInfo clQuestInfo;
    sNameValue50 clNameValue;
    cltChatOption clChatOption;
    sDailyQuestInfo clDailyQuest;
    sDailyQuest2Info clDailyQuest2;
    sDailyQuest3Info clDailyQuest3;
    cltSummonInfo clSummonInfo;
    cltWorldMarketInfo clWorldMarket;
    SI16 siValue25;
    UI8 uiPadValue25[2];
    cltValueBlock68 clBlock68;
    cltWorldMarketOrder clWorldMarketOrder;
    UI8 uiMarketPremium;  // set: 8 market orders in place of 4, no sale fee and no confirmation
    UI8 uiPadTail[3];
};
VARDUN_WIRE_RECORD(cltPersonInfo, 17840);
static_assert(alignof(cltPersonInfo) == 8);
static_assert(offsetof(cltPersonInfo, clBI) == 0 && offsetof(cltPersonInfo, clIP) == 824 &&
              offsetof(cltPersonInfo, clCharSkill) == 888 && offsetof(cltPersonInfo, clCharItem) == 1848 &&
              offsetof(cltPersonInfo, clCharRank) == 8568 && offsetof(cltPersonInfo, clItemMall) == 8572 &&
              offsetof(cltPersonInfo, clBankMoney) == 9288 && offsetof(cltPersonInfo, clBankAccount) == 9296 &&
              offsetof(cltPersonInfo, siValue9) == 9304 && offsetof(cltPersonInfo, clStockAccount) == 9312 &&
              offsetof(cltPersonInfo, clStockOrder) == 9480 && offsetof(cltPersonInfo, clMarketAccount) == 10504 &&
              offsetof(cltPersonInfo, clRentHouse) == 11240 && offsetof(cltPersonInfo, clWorldMoney) == 11560 &&
              offsetof(cltPersonInfo, clHealthInfo) == 11584 && offsetof(cltPersonInfo, clHorseInfo) == 11596 &&
              offsetof(cltPersonInfo, clQuestInfo) == 12104 && offsetof(cltPersonInfo, clNameValue) == 13264 &&
              offsetof(cltPersonInfo, clChatOption) == 13328 && offsetof(cltPersonInfo, clDailyQuest) == 13336 &&
              offsetof(cltPersonInfo, clDailyQuest2) == 13384 && offsetof(cltPersonInfo, clDailyQuest3) == 13440 &&
              offsetof(cltPersonInfo, clSummonInfo) == 13496 && offsetof(cltPersonInfo, clWorldMarket) == 17688 &&
              offsetof(cltPersonInfo, siValue25) == 17736 && offsetof(cltPersonInfo, clBlock68) == 17740 &&
              offsetof(cltPersonInfo, clWorldMarketOrder) == 17808 && offsetof(cltPersonInfo, uiMarketPremium) == 17836);
