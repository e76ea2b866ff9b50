#pragma once
// Small records that travel with characters or with their messages, and the few operations that
// fill, copy or print them: the personal shop and its text, the shop-search list, the move path and
// the move progress, a monster's claim, the interval timer, the league record, the two dated-item
// requests, message 231 and the person list.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/BasicRecords.h"
#include "common/records/RecordBase.h"
#include "common/records/SummonInfo.h"
#include "common/records/cltItem.h"
#include "platform/SystemTime.h"

class cltItemManager;
class cltPIPInfo;

constexpr SI32 MAX_SHOP_ITEM = 5;
constexpr SI32 MAX_SHOP_TITLE = 21;
constexpr size_t SHOP_TEXT_SIZE = 256;

// The record of a personal shop. Mode 1, 2 or 3 picks the header text.
struct sPersonShopData {
    SI32 siShopMode;
    SI32 siValue;
    char szName[MAX_PLAYER_NAME];
    cltItem clItem[MAX_SHOP_ITEM];
    SI16 siItemValue[MAX_SHOP_ITEM];
    UI8 uiPad0[6];
    SI64 siPrice[MAX_SHOP_ITEM];
    SI32 siRefValue[MAX_SHOP_ITEM][2];  // two halves of a 64-bit value per item
    SI16 siValue1;
    SI16 siValue2;
    char szTitle[MAX_SHOP_TITLE];
    UI8 uiTitleFlag;  // 1: the title is shown
    UI8 uiPad1[2];
    cltItem clSignItem;
    SI32 siValue3;
    UI8 uiPad2[4];

    sPersonShopData() { Zero(); }
    void Zero() { ZeroRecord(this); }
    // The five items and every value cleared, then the whole record zeroed.
    void Clear();
    // Field by field: mode, value, name, title and premium flag, the items with their values, prices
    // and reference prices, the make order's points, the sign and the last value.
    void Set(const sPersonShopData* other);
    // Items, their values and prices; the name stays.
    void ClearItems();
    // The first 88 bytes.
    void ZeroSmall();
    void CopySmall(const sPersonShopData* other);
    // The shop text, at most 255 characters; the title goes to titleOut when its flag is 1.
    void GetText(const cltItemManager* items, char (&out)[SHOP_TEXT_SIZE], char (&titleOut)[MAX_SHOP_TITLE]) const;
};
VARDUN_WIRE_RECORD(sPersonShopData, 664);
static_assert(offsetof(sPersonShopData, clItem) == 28 && offsetof(sPersonShopData, siItemValue) == 448 &&
              offsetof(sPersonShopData, siPrice) == 464 && offsetof(sPersonShopData, siRefValue) == 504 &&
              offsetof(sPersonShopData, siValue1) == 544 && offsetof(sPersonShopData, siValue2) == 546 &&
              offsetof(sPersonShopData, szTitle) == 548 &&
              offsetof(sPersonShopData, uiTitleFlag) == 569 && offsetof(sPersonShopData, clSignItem) == 572 &&
              offsetof(sPersonShopData, siValue3) == 656);

// The compact form of a shop for its balloon, byte for byte the server's shop banner: the mode
// byte, each entry's unique (0 for an entry with nothing left), prices, minimums, title and flag.
struct sPersonShopView {
    UI8 uiShopMode;
    UI8 uiPad0;
    SI16 siItemUnique[MAX_SHOP_ITEM];  // 0 for an item whose count is 0 or less
    UI8 uiPad1[4];
    SI64 siPrice[MAX_SHOP_ITEM];
    SI16 siValue1;
    SI16 siValue2;
    char szTitle[MAX_SHOP_TITLE];
    UI8 uiTitleFlag;
    UI8 uiPad2[6];

    sPersonShopView() { ZeroRecord(this); }
    void From(const sPersonShopData& shop);
};
VARDUN_WIRE_RECORD(sPersonShopView, 88);
static_assert(offsetof(sPersonShopView, siItemUnique) == 2 && offsetof(sPersonShopView, siPrice) == 16 &&
              offsetof(sPersonShopView, siValue1) == 56 && offsetof(sPersonShopView, szTitle) == 60 &&
              offsetof(sPersonShopView, uiTitleFlag) == 81);

constexpr SI32 MAX_SHOP_SEARCH = 50;

// A shop search's answer: four header values and 50 entries held as columns.
struct sShopSearchList {
    SI32 siHeader[4];
    char szName[MAX_SHOP_SEARCH][MAX_PLAYER_NAME];
    SI32 siValue1[MAX_SHOP_SEARCH];
    SI16 siValue2[MAX_SHOP_SEARCH];
    SI32 siValue3[MAX_SHOP_SEARCH];
    SI32 siValue4[MAX_SHOP_SEARCH];
    cltItem clItem[MAX_SHOP_SEARCH];
    SI64 siPrice[MAX_SHOP_SEARCH];
    SI16 siValue5[MAX_SHOP_SEARCH];
    SI16 siValue6[MAX_SHOP_SEARCH];

    sShopSearchList() { Zero(); }
    void Zero() { ZeroRecord(this); }
    void Clear() { Zero(); }
    void CopyHeader(const sShopSearchList* other);
    void Copy(const sShopSearchList* other);
    // Entries 0..49 only; anything else changes nothing.
    void CopyEntry(SI32 a, const sShopSearchList* other, SI32 b);
    void ClearEntry(SI32 a);
    void MoveEntry(SI32 a, sShopSearchList* source, SI32 b);
};
static_assert(std::is_trivially_copyable_v<sShopSearchList>);

constexpr SI32 MAX_MOVE_PATH = 10;

struct sMovePoint {
    SI32 siX;
    SI32 siY;
};

// The tiles still to walk, at most ten.
struct sMovePath {
    SI32 siCount;
    sMovePoint clPoint[MAX_MOVE_PATH];

    sMovePath() { ZeroRecord(this); }
    void Clear() { siCount = 0; }
    bool IsLast(SI32 x, SI32 y) const;
    void Pop();
};
VARDUN_WIRE_RECORD(sMovePath, 84);

// Progress of the current tile step in percent, with what ran over.
struct sMoveProgress {
    SI32 siProgress = 0;
    SI32 siOverflow = 0;

    SI32 Add(SI32 amount);
    void Clear() { siProgress = siOverflow = 0; }
};

// Who claimed a monster by hitting it first.
struct sCharClaim {
    SI32 siClaimer;
    SI32 siClaimant;
    UI32 uiLastHitFrame;
    UI32 uiFirstHitFrame;

    sCharClaim() { Clear(); }
    void Clear() { ZeroRecord(this); }
    // Stores the value only when none is set; whether it did.
    bool SetClaimant(SI32 value);
    // A different claimer is refused; otherwise the claimer and the last-hit frame are stored.
    bool Claim(SI32 charUnique, UI32 frame);
};
VARDUN_WIRE_RECORD(sCharClaim, 16);

struct sFlagIdPair {
    SI16 siFlag = 0;
    SI16 siId = 0;

    void Clear() { siFlag = siId = 0; }
    void Set(SI16 flag, SI16 id) {
        siFlag = flag;
        siId = id;
    }
};

// The common rate limiter; times in whatever unit the caller passes.
struct sIntervalTimer {
    UI8 uiEnabled = 0;
    UI64 uiLastStamp = 0;
    UI64 uiInterval = 0;

    // True when enabled and at least the interval has passed since the last stamp; then the stamp
    // becomes now and the enabled flag the new value. False otherwise, unchanged.
    bool CheckAndStamp(UI64 now, bool enabled);
};

// The league record of a person; recent opponents are person ids kept in 16 bits.
struct sPVPLeagueInfo {
    SI16 siOpponent;  // the current opponent's person id, 0 outside a fight
    UI16 uiCounter[3];
    UI16 uiWinStreak;
    UI16 uiDrawStreak;
    UI16 uiLossStreak;
    UI16 uiGrade;
    UI16 uiGradeWins;
    UI16 uiGradeLosses;
    SI16 siRecentOpponent[2];  // newest last
    platform::SYSTEMTIME clLastResult;

    sPVPLeagueInfo() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sPVPLeagueInfo, 40);
static_assert(offsetof(sPVPLeagueInfo, uiWinStreak) == 8 && offsetof(sPVPLeagueInfo, uiDrawStreak) == 10 &&
              offsetof(sPVPLeagueInfo, uiLossStreak) == 12 && offsetof(sPVPLeagueInfo, uiGrade) == 14 &&
              offsetof(sPVPLeagueInfo, uiGradeWins) == 16 && offsetof(sPVPLeagueInfo, uiGradeLosses) == 18 &&
              offsetof(sPVPLeagueInfo, siRecentOpponent) == 20 && offsetof(sPVPLeagueInfo, clLastResult) == 24);

constexpr SI32 MAX_PERSON_LIST = 100;

// A character's person list, filled by the client's message handlers.
struct cltPersonList {
    sPersonIdName clEntry[MAX_PERSON_LIST];

    cltPersonList() { Init(); }
    // Every entry as a new one ("NOPERSONNAME").
    void Init();
};
static_assert(std::is_trivially_copyable_v<cltPersonList>);

// A summon with its 15 equipment items.
struct cltSummonRecord {
    sSummon clSummon;
    cltItemList15 clEquip;

    void Init(const sSummon* summon, const cltItemList15* equip);
    void CopyFrom(const cltSummonRecord* other);
};
static_assert(std::is_trivially_copyable_v<cltSummonRecord>);

// The match maps 195..199.
inline bool IsMatchMap(SI32 mapIndex) { return mapIndex >= 195 && mapIndex <= 199; }
inline SI32 GetIndexPlus10A(SI32 v) { return v + 10; }
inline SI32 GetIndexPlus10B(SI32 v) { return v + 10; }

// Entry 0..4 of a five-entry array; any other index yields one shared empty entry.
template <class T>
T* GetCheckedEntry(T (&entries)[5], SI32 index) {
    static T empty{};
    if (index < 0 || index >= 5) {
        empty = T{};
        return &empty;
    }
    return &entries[index];
}

// Copies at most 31 characters into a 32-byte field and terminates; nothing for a null source.
void CopyName31(char (&dst)[32], const char* src);

// The new-person defaults of the ability block: zeroed, then life and mana 20, str, dex, vit, mag,
// hnd and luk 5, level 1, bonus points 5 and fame level 1.
void SetNewDefaults(cltPIPInfo& info);
