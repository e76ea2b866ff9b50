#pragma once
// The smaller parts of the person record: health, quests, daily quests, the item-mall box, stock,
// market and house holdings, world money and the cross-server market blocks. Wire layouts.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/DateMoney.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"

class TagWriter;

// Hunger, the four inner organs (-100..100, 0 healthy, negative damaged), their diseases and the
// health point.
class cltHealthInfo {
public:
    cltHealthInfo() { Init(); }
    void Init();
    // Organs 1..4; 0 for any other number.
    SI32 GetOrgan(SI32 n) const;
    // Adds to organ n, the sum kept within -100..100; the new value (0 for another number).
    SI32 AddOrgan(SI32 n, SI32 amount);
    // Damages organ n by amount (a negative amount heals), kept within ±(level ÷ 2 + 25). A damaged
    // organ resists any change half of the time unless noResist is set. True when the value changed.
    bool ChangeOrgan(SI32 n, SI32 amount, SI32 level, bool noResist);
    void Dump(TagWriter* writer) const;

    SI16 siHungry;
    SI8 siInnerOrg1;
    SI8 siInnerOrg2;
    SI8 siInnerOrg3;
    SI8 siInnerOrg4;
    UI8 uiOrg1Disease;
    UI8 uiOrg2Disease;
    UI8 uiOrg3Disease;
    UI8 uiOrg4Disease;
    UI8 uiHealthPoint;
    UI8 uiPad;

private:
    SI8* Organ(SI32 n);
};
VARDUN_WIRE_RECORD(cltHealthInfo, 12);
static_assert(offsetof(cltHealthInfo, siInnerOrg1) == 2 && offsetof(cltHealthInfo, uiOrg1Disease) == 6 &&
              offsetof(cltHealthInfo, uiHealthPoint) == 10);

// One special quest (quest types 0, 20, 21 and 41) and its progress.
struct cltSpecialQuestInfo {
    SI32 siValue1;
    SI16 siValue2;
    UI8 uiPad[2];
    SI32 siValue3;
    SI32 siValue4;
    UI8 uiProgress[96];

    void Clear() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(cltSpecialQuestInfo, 112);
static_assert(offsetof(cltSpecialQuestInfo, siValue3) == 8 && offsetof(cltSpecialQuestInfo, uiProgress) == 16);

// One quest type's record: the current quest unique is the first short value (0 = none).
struct cltQuestRecord {
    SI32 siValue1;
    SI16 siCurQuestUnique;
    SI16 siValue[4];
    UI8 uiPad[2];
};
VARDUN_WIRE_RECORD(cltQuestRecord, 16);
static_assert(offsetof(cltQuestRecord, siCurQuestUnique) == 4);

constexpr SI32 MAX_SPECIAL_QUEST = 4;
constexpr SI32 MAX_QUEST_TYPE = 43;

// Listed fields give 1,156 bytes; the record is 8-aligned and ends in 4 padding bytes (1,160).
class alignas(8) cltPersonQuestInfo {
public:
    cltPersonQuestInfo() { Init(); }
    void Init() { ZeroRecord(this); }

    SI32 siValue1;
    SI32 siValue2;
    SI16 siValue3;
    UI8 uiPad0[2];
    cltSpecialQuestInfo clSpecial[MAX_SPECIAL_QUEST];
    SI32 siValue4;
    UI8 uiPad1[4];
    cltQuestRecord clQuest[MAX_QUEST_TYPE];
    UI8 uiPad2[4];
};
VARDUN_WIRE_RECORD(cltPersonQuestInfo, 1160);
static_assert(alignof(cltPersonQuestInfo) == 8 && offsetof(cltPersonQuestInfo, clSpecial) == 12 &&
              offsetof(cltPersonQuestInfo, siValue4) == 460 && offsetof(cltPersonQuestInfo, clQuest) == 468 &&
              offsetof(cltPersonQuestInfo, uiPad2) == 1156);

// The running daily quest. Equality looks at the four short values, the third of the three values,
// the four values after the gap and the short value; the rest is not compared.
struct sDailyQuestInfo {
    SI16 siShort[4];
    SI32 siValue[3];
    UI8 uiGap[4];  // Set leaves these alone
    SI32 siValue2[4];
    SI16 siShort2;
    UI8 uiPad[2];
    SI32 siLast;

    sDailyQuestInfo() { Clear(); }
    void Clear() { ZeroRecord(this); }
    void Set(SI16 s1, SI16 s2, SI16 s3, SI16 s4, SI32 v1, SI32 v2, SI32 v3, SI32 w1, SI32 w2, SI32 w3, SI32 w4,
             SI16 shortValue, SI32 last);
    void Copy(const sDailyQuestInfo* other) {
        if (other) std::memcpy(static_cast<void*>(this), other, sizeof *this);
    }
    bool IsSame(const sDailyQuestInfo* other) const;
};
VARDUN_WIRE_RECORD(sDailyQuestInfo, 48);
static_assert(offsetof(sDailyQuestInfo, siValue) == 8 && offsetof(sDailyQuestInfo, uiGap) == 20 &&
              offsetof(sDailyQuestInfo, siValue2) == 24 && offsetof(sDailyQuestInfo, siShort2) == 40 &&
              offsetof(sDailyQuestInfo, siLast) == 44);

// The second kind: the same fields, then a byte.
struct sDailyQuest2Info {
    SI16 siShort[4];
    SI32 siValue[3];
    UI8 uiGap[4];
    SI32 siValue2[4];
    SI16 siShort2;
    UI8 uiPad[2];
    SI32 siLast;
    UI8 uiByte;
    UI8 uiTail[7];

    sDailyQuest2Info() { Clear(); }
    void Clear() { ZeroRecord(this); }
    void Set(SI16 s1, SI16 s2, SI16 s3, SI16 s4, SI32 v1, SI32 v2, SI32 v3, SI32 w1, SI32 w2, SI32 w3, SI32 w4,
             SI16 shortValue, SI32 last, UI8 byteValue);
    void Copy(const sDailyQuest2Info* other) {
        if (other) std::memcpy(static_cast<void*>(this), other, sizeof *this);
    }
    bool IsSame(const sDailyQuest2Info* other) const;
};
VARDUN_WIRE_RECORD(sDailyQuest2Info, 56);
static_assert(offsetof(sDailyQuest2Info, siLast) == 44 && offsetof(sDailyQuest2Info, uiByte) == 48);

// The third kind: two values in place of the four short values, then as the second kind.
struct sDailyQuest3Info {
    SI32 siLead[2];
    SI32 siValue[3];
    UI8 uiGap[4];
    SI32 siValue2[4];
    SI16 siShort2;
    UI8 uiPad[2];
    SI32 siLast;
    UI8 uiByte;
    UI8 uiTail[7];

    sDailyQuest3Info() { Clear(); }
    void Clear() { ZeroRecord(this); }
    void Set(SI32 lead1, SI32 lead2, SI32 v1, SI32 v2, SI32 v3, SI32 w1, SI32 w2, SI32 w3, SI32 w4, SI16 shortValue,
             SI32 last, UI8 byteValue);
    void Copy(const sDailyQuest3Info* other) {
        if (other) std::memcpy(static_cast<void*>(this), other, sizeof *this);
    }
    bool IsSame(const sDailyQuest3Info* other) const;
};
VARDUN_WIRE_RECORD(sDailyQuest3Info, 56);
static_assert(offsetof(sDailyQuest3Info, siValue) == 8 && offsetof(sDailyQuest3Info, uiByte) == 48);

constexpr SI32 MAX_ITEMMALL_BOX = 8;

// Items bought in the item mall and not yet taken, with the dialog's paging values.
struct cltItemMallBox {
    cltItem clItem[MAX_ITEMMALL_BOX];
    SI32 siValue[8];
    SI32 siPage[2];
    UI8 uiFlag;
    UI8 uiPad[3];

    void Init();
};
VARDUN_WIRE_RECORD(cltItemMallBox, 716);
static_assert(offsetof(cltItemMallBox, siValue) == 672 && offsetof(cltItemMallBox, siPage) == 704 &&
              offsetof(cltItemMallBox, uiFlag) == 712);

// 164 bytes of fields, 8-aligned: the 4 padding bytes that follow it in the person record are its own.
struct alignas(8) cltStockAccount {
    SI32 siCount;
    UI8 uiHoldings[160];
    UI8 uiPad[4];

    void Init() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(cltStockAccount, 168);
static_assert(offsetof(cltStockAccount, uiHoldings) == 4 && offsetof(cltStockAccount, uiPad) == 164);

// A stock order; the stock and market managers of the villages keep the same record.
struct cltStockOrder {
    SI16 siValue1;
    SI16 siValue2;
    SI32 siValue[5];
    UI8 uiByte;
    UI8 uiPad[3];
    cltItem clItem;
    UI8 uiTail[16];

    void Init();
    void Reset();
};
VARDUN_WIRE_RECORD(cltStockOrder, 128);
static_assert(offsetof(cltStockOrder, uiByte) == 24 && offsetof(cltStockOrder, clItem) == 28 &&
              offsetof(cltStockOrder, uiTail) == 112);

constexpr SI32 MAX_STOCK_ORDER = 8;
constexpr SI32 MAX_MARKET_ITEM = 8;

// Prices and items the person offers in the village market.
struct cltMarketAccount {
    cltMoney clPrice[MAX_MARKET_ITEM];
    cltItem clItem[MAX_MARKET_ITEM];

    void Init();
};
VARDUN_WIRE_RECORD(cltMarketAccount, 736);
static_assert(offsetof(cltMarketAccount, clItem) == 64);

// A rented house; key 1 = 0 marks a free entry.
struct cltRentHouse {
    SI32 siKey1;
    SI32 siKey2;
    SI32 siKey3;
    UI8 uiPad[4];
    cltRentContract clContract;

    void Clear() { siKey1 = siKey2 = siKey3 = 0; }
};
VARDUN_WIRE_RECORD(cltRentHouse, 32);
static_assert(offsetof(cltRentHouse, clContract) == 16);

constexpr SI32 MAX_RENT_HOUSE = 10;

// Ten keyed entries (the person's rented units): an entry is free while key 1 is 0.
struct sAccountEntryList {
    cltRentHouse clEntry[MAX_RENT_HOUSE];

    // Every entry free, its contract cleared.
    void Init();
    void Copy(const sAccountEntryList* other) {
        if (other) std::memcpy(static_cast<void*>(this), other, sizeof *this);
    }
    // Replaces the contract of the entry with the three keys, or fills the first free entry; false
    // when none is free, or for key 1 = 0 (which would make the entry look free).
    bool Set(SI32 key1, SI32 key2, SI32 key3, const cltRentContract* contract);
    // Clears the entry with the three keys (keys 0, contract cleared); false when there is none.
    bool Remove(SI32 key1, SI32 key2, SI32 key3);
    // The first free entry, -1 when all are used.
    SI32 FindFree() const;
    // The entry with the three keys, null when none. The first two come in the order key 2, key 1.
    const cltRentHouse* Find(SI32 key2, SI32 key1, SI32 key3) const;
    cltRentHouse* Find(SI32 key2, SI32 key1, SI32 key3);
};
VARDUN_WIRE_RECORD(sAccountEntryList, 320);

// The world money held and two amounts of the person's world-money trade.
struct cltWorldMoneyAccount {
    SI64 siWorldMoney;
    SI64 siTradeValue1;
    SI64 siTradeValue2;
};
VARDUN_WIRE_RECORD(cltWorldMoneyAccount, 24);

// Six option bytes written by the chat-settings dialog.
struct cltChatOption {
    UI8 uiOption[6];
    UI8 uiPad[2];
};
VARDUN_WIRE_RECORD(cltChatOption, 8);

// The cross-server market's state: 47 bytes of fields and one padding byte.
struct cltWorldMarketInfo {
    SI32 siValue[3];
    SI16 siShort[5];
    UI8 uiByte;
    UI8 uiBlock[24];
    UI8 uiPad;
};
VARDUN_WIRE_RECORD(cltWorldMarketInfo, 48);
static_assert(offsetof(cltWorldMarketInfo, siShort) == 12 && offsetof(cltWorldMarketInfo, uiByte) == 22 &&
              offsetof(cltWorldMarketInfo, uiBlock) == 23);

// An order on the cross-server market.
struct cltWorldMarketOrder {
    SI32 siValue[7];
};
VARDUN_WIRE_RECORD(cltWorldMarketOrder, 28);
