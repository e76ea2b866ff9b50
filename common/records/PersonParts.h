#pragma once
// The smaller parts of the person record: health, quests, daily quests, the item-mall box, stock,
// market and house holdings, world money and the cross-server market blocks. Wire layouts.
#include <cstddef>
#include <cstring>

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
    // The hunger band at the level (kept within 30..100): 1, 2, 4 over-eaten (1 the worst), 520, 528,
    // 544 the normal bands from the full side, 64, 128, 256 hungry (256 the worst).
    SI32 GetDiseaseLevel(SI32 level) const;
    // The hunger band ORed with one band bit per organ n, shifted by 4(n - 1): 0x1000 below -80,
    // 0x2000 below -50, 0x4000 below -20, 0x8000 otherwise.
    SI32 GetHealthFlags(SI32 level) const;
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

// A quest's clear condition: the condition number and its two parameters.
struct cltQuestClearCondition {
    SI16 siKind;
    UI8 uiPad[2];
    SI32 siPara1;
    SI32 siPara2;
};
VARDUN_WIRE_RECORD(cltQuestClearCondition, 12);
static_assert(offsetof(cltQuestClearCondition, siPara1) == 4 && offsetof(cltQuestClearCondition, siPara2) == 8);

constexpr SI32 MAX_QUEST_REWARD_ITEM = 6;

// What a quest gives.
struct cltQuestReward {
    SI64 siMoney;
    SI32 siExp;
    SI16 siBonus;
    UI8 uiPad0[2];
    SI32 siAmount2;
    SI32 siTimedEffect;   // 0 or 1
    UI8 bChooseItem;      // the person picks one of the items
    UI8 uiPad1[3];
    SI32 siNamingType;
    SI32 siNamingLevel;
    SI32 siSkillUnique;
    SI32 siSkillExp;
    UI8 bRandomItem;      // the first item is made at random
    UI8 bMoneyByPriceRate;
    SI16 siItemUnique[MAX_QUEST_REWARD_ITEM];
    SI16 siItemNum[MAX_QUEST_REWARD_ITEM];
    UI8 uiPad2[2];
    SI32 siItemValue[MAX_QUEST_REWARD_ITEM];
};
VARDUN_WIRE_RECORD(cltQuestReward, 96);
static_assert(offsetof(cltQuestReward, siExp) == 8 && offsetof(cltQuestReward, siBonus) == 12 &&
              offsetof(cltQuestReward, siAmount2) == 16 && offsetof(cltQuestReward, bChooseItem) == 24 &&
              offsetof(cltQuestReward, siNamingType) == 28 && offsetof(cltQuestReward, siSkillExp) == 40 &&
              offsetof(cltQuestReward, bRandomItem) == 44 && offsetof(cltQuestReward, siItemUnique) == 46 &&
              offsetof(cltQuestReward, siItemNum) == 58 && offsetof(cltQuestReward, siItemValue) == 72);

// The part of a quest a person can hold himself (quest types 0, 20, 21 and 41).
struct cltQuestCommonInfo {
    SI32 siUnique;
    cltQuestClearCondition clClearCond;
    cltQuestReward clReward;

    void Clear() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(cltQuestCommonInfo, 112);
static_assert(offsetof(cltQuestCommonInfo, clClearCond) == 4 && offsetof(cltQuestCommonInfo, clReward) == 16);
// The quest record the messages carry: the head of cltQuestCommonInfo, the unique and the clear
// condition.
constexpr UI32 kQuestRecordSize = offsetof(cltQuestCommonInfo, clReward);

// One quest type's row: the cleared mask (bit i = the type's quest at index i), the going quest
// unique (0 = none) and its stage, condition kind, first parameter and progress count.
struct cltQuestRecord {
    SI32 siValue1;
    SI16 siCurQuestUnique;
    SI16 siValue[4];
    UI8 uiPad[2];
};
VARDUN_WIRE_RECORD(cltQuestRecord, 16);
static_assert(offsetof(cltQuestRecord, siCurQuestUnique) == 4 && offsetof(cltQuestRecord, siValue) == 6);

constexpr SI32 MAX_QUEST_TYPE = 43;
constexpr SI32 MAX_QUEST_TYPE_INDEX = 32;
constexpr SI32 MAX_QUEST_LETTER = 10;

// The fixed quest data the person's state is read against (the quest manager holds it).
class cltQuestDataSource {
public:
    virtual ~cltQuestDataSource() = default;
    // The unique at an index of a type's row; 0 for none or out of range.
    virtual SI32 GetQuestUniqueAt(SI32 questType, SI32 index) const = 0;
    // A quest's type and index; false for a quest in no type.
    virtual bool FindQuestIndex(SI32 questUnique, SI32& questType, SI32& index) const = 0;
    // A quest's common part; null for a quest without a record.
    virtual const cltQuestCommonInfo* GetQuestCommon(SI32 questUnique) const = 0;
    // The clear kind of the record GetQuestCommon gives for each unique 1..count-1 (a unique with
    // no record may read anything); null when the source keeps none. Lets the rules' frequent
    // question pass over the going quests of other kinds without a lookup each.
    virtual const SI16* ClearKinds(SI32& count) const {
        count = 0;
        return nullptr;
    }
};

class alignas(8) cltPersonQuestInfo {
public:
    cltPersonQuestInfo() { Init(); }
    void Init() { ZeroRecord(this); }

    // False outside 0..42; true when the type has a cleared quest or one going.
    bool HasQuest(SI32 questType) const;
    // False outside 0..42; true when a quest of the type is going.
    bool IsGoing(SI32 questType) const {
        return questType >= 0 && questType < MAX_QUEST_TYPE && clQuest[questType].siCurQuestUnique != 0;
    }
    // Clears the letter flags and the spare bytes after them.
    void ClearLetters();
    // The last two letter flags read as one 16-bit value (the quest condition 159 reads these bytes).
    SI16 GetLetterPair() const {
        SI16 v;
        std::memcpy(&v, bLetter + 8, sizeof v);
        return v;
    }

    // The quest data of a type's going quest: the person's own for types 0, 20, 21 and 41, else the
    // table's; null when nothing is going or the quest has no record.
    const cltQuestCommonInfo* GetGoingQuestData(const cltQuestDataSource& data, SI32 questType) const;
    // Searches the types from *iterator (0 without one) for a going quest of the condition kind;
    // writes the outputs given, moves the iterator past the type found, or back to 0 when none is.
    bool IsQuestGoing(const cltQuestDataSource& data, SI32 clearKind, SI16* questType = nullptr,
                      SI16* questUnique = nullptr, SI16* para1 = nullptr, SI16* para2 = nullptr,
                      SI32* iterator = nullptr) const;
    bool HasGoingQuestOfKind(const cltQuestDataSource& data, SI32 clearKind) const {
        return IsQuestGoing(data, clearKind);
    }
    // Adds to the progress count when the going quest counts this value; caps at 32,767.
    bool IncQuestPara(const cltQuestDataSource& data, SI32 questType, SI32 value, SI32 amount);
    bool IsAllClear(const cltQuestDataSource& data, SI32 questType) const;
    SI32 GetClearCount(const cltQuestDataSource& data, SI32 questType) const;
    bool IsClear(const cltQuestDataSource& data, SI32 questUnique) const;
    // Whether a type's row has the quest going.
    bool IsQuestRunning(SI32 questUnique) const {
        for (const cltQuestRecord& q : clQuest)
            if (questUnique > 0 && q.siCurQuestUnique == questUnique) return true;
        return false;
    }

    UI8 bLetter[MAX_QUEST_LETTER];  // 1 = collected
    UI8 uiLetterPad[2];
    SI32 siValue1;
    cltQuestCommonInfo clSpecialQuestInfo;  // type 0
    cltQuestCommonInfo clNamingQuestInfo;   // type 20
    cltQuestCommonInfo clKindbloomQuestInfo;  // type 21
    cltQuestCommonInfo clMissionQuestInfo;  // type 41
    SI32 siMissionValue;                    // saved with the mission
    SI32 siValue2;
    cltQuestRecord clQuest[MAX_QUEST_TYPE];
};
VARDUN_WIRE_RECORD(cltPersonQuestInfo, 1160);
static_assert(alignof(cltPersonQuestInfo) == 8 && offsetof(cltPersonQuestInfo, siValue1) == 12 &&
              offsetof(cltPersonQuestInfo, clSpecialQuestInfo) == 16 &&
              offsetof(cltPersonQuestInfo, clNamingQuestInfo) == 128 &&
              offsetof(cltPersonQuestInfo, clKindbloomQuestInfo) == 240 &&
              offsetof(cltPersonQuestInfo, clMissionQuestInfo) == 352 &&
              offsetof(cltPersonQuestInfo, siMissionValue) == 464 && offsetof(cltPersonQuestInfo, siValue2) == 468 &&
              offsetof(cltPersonQuestInfo, clQuest) == 472);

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
    // A copy of stored item 0 to 7 (a zeroed item outside), and its storage entry number (0 outside).
    cltItem GetStorageItem(SI32 slot) const;
    SI32 GetStorageEntry(SI32 slot) const;
};
VARDUN_WIRE_RECORD(cltItemMallBox, 716);
static_assert(offsetof(cltItemMallBox, siValue) == 672 && offsetof(cltItemMallBox, siPage) == 704 &&
              offsetof(cltItemMallBox, uiFlag) == 712);

// 164 bytes of fields, 8-aligned: the 4 padding bytes that follow it in the person record are its own.
struct alignas(8) cltStockAccount {
    static constexpr SI32 kHoldings = 10;
    static constexpr size_t kHoldingSize = 16;  // {SI32 village unique (0: empty), SI32 shares, SI32, flag, 3}

    SI32 siCount;
    UI8 uiHoldings[160];
    UI8 uiPad[4];

    void Init() { ZeroRecord(this); }
    // Holding i (0..9): its village unique and number of shares.
    void GetHolding(SI32 i, SI32& village, SI32& shares) const {
        std::memcpy(&village, uiHoldings + i * kHoldingSize, sizeof village);
        std::memcpy(&shares, uiHoldings + i * kHoldingSize + 4, sizeof shares);
    }
    // The shares held of a village; 0 when none.
    SI32 GetStockAmount(SI32 village) const {
        for (SI32 i = 0; i < kHoldings && village != 0; ++i) {
            SI32 v = 0, shares = 0;
            GetHolding(i, v, shares);
            if (v == village) return shares;
        }
        return 0;
    }
    // The shares held of a village: into its holding, else into the first empty one (counted);
    // false when all ten hold other villages.
    bool SetStockAmount(SI32 village, SI32 shares) {
        if (village == 0) return false;
        SI32 empty = -1;
        for (SI32 i = 0; i < kHoldings; ++i) {
            SI32 v = 0, held = 0;
            GetHolding(i, v, held);
            if (v == village) {
                std::memcpy(uiHoldings + i * kHoldingSize + 4, &shares, sizeof shares);
                return true;
            }
            if (v == 0 && empty < 0) empty = i;
        }
        if (empty < 0) return false;
        std::memcpy(uiHoldings + empty * kHoldingSize, &village, sizeof village);
        std::memcpy(uiHoldings + empty * kHoldingSize + 4, &shares, sizeof shares);
        if (siCount < kHoldings) ++siCount;
        return true;
    }
};
static_assert(cltStockAccount::kHoldings * cltStockAccount::kHoldingSize == sizeof(cltStockAccount::uiHoldings));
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
