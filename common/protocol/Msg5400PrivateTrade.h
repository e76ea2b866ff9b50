#pragma once
// Block 5400: private trade between two players.
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/BasicRecords.h"
#include "common/records/DateMoney.h"
#include "common/records/cltItem.h"

constexpr UI16 GAMEMSG_REQUEST_PRIVATETRADE = 5400;
constexpr UI16 GAMEMSG_RESPONSE_PRIVATETRADE = 5401;
constexpr UI16 GAMEMSG_REQUEST_PRIVATETRADE_ASK = 5402;
constexpr UI16 GAMEMSG_RESPONSE_PRIVATETRADE_ASK = 5403;
constexpr UI16 GAMEMSG_REQUEST_PRIVATETRADE_CANCEL = 5404;
constexpr UI16 GAMEMSG_RESPONSE_PRIVATETRADE_CANCEL = 5405;
constexpr UI16 GAMEMSG_REQUEST_PRIVATETRADE_ADDITEM = 5406;
constexpr UI16 GAMEMSG_RESPONSE_PRIVATETRADE_ADDITEM = 5407;
constexpr UI16 GAMEMSG_REQUEST_PRIVATETRADE_DELLIST = 5408;
constexpr UI16 GAMEMSG_RESPONSE_PRIVATETRADE_DELLIST = 5409;
constexpr UI16 GAMEMSG_REQUEST_PRIVATETRADE_DELITEM = 5410;
constexpr UI16 GAMEMSG_RESPONSE_PRIVATETRADE_DELITEM = 5411;
constexpr UI16 GAMEMSG_REQUEST_PRIVATETRADE_SETPRICE = 5412;
constexpr UI16 GAMEMSG_RESPONSE_PRIVATETRADE_ADDPRICE = 5413;
constexpr UI16 GAMEMSG_REQUEST_PRIVATETRADE_SETSTOCK = 5414;
constexpr UI16 GAMEMSG_RESPONSE_PRIVATETRADE_ADDSTOCK = 5415;
constexpr UI16 GAMEMSG_REQUEST_PRIVATETRADE_SETHOUSE = 5416;
constexpr UI16 GAMEMSG_RESPONSE_PRIVATETRADE_ADDHOUSE = 5417;
constexpr UI16 GAMEMSG_REQUEST_PRIVATETRADE_SETHORSE = 5418;
constexpr UI16 GAMEMSG_RESPONSE_PRIVATETRADE_ADDHORSE = 5419;
constexpr UI16 GAMEMSG_REQUEST_PRIVATETRADE_ACCEPT = 5420;
constexpr UI16 GAMEMSG_RESPONSE_PRIVATETRADE_ACCEPT = 5421;
constexpr UI16 GAMEMSG_REQUEST_PRIVATETRADE_CANCELACCEPT = 5422;
constexpr UI16 GAMEMSG_RESPONSE_PRIVATETRADE_OTHERACCEPT = 5424;
constexpr UI16 GAMEMSG_RESPONSE_PRIVATETRADE_END = 5426;

// A side's acceptance withdrawn: to the acting person and to the partner (body: SI16 1).
constexpr UI16 GAMEMSG_RESPONSE_PRIVATETRADE_CANCELACCEPT_ME = 5423;
constexpr UI16 GAMEMSG_RESPONSE_PRIVATETRADE_CANCELACCEPT_OTHER = 5425;

// Codes of the ask request and its notice.
enum : SI16 {
    PRIVATETRADE_ASK_TRADE = 0,
    PRIVATETRADE_ASK_ENCHANT = 1,
    PRIVATETRADE_ASK_REFUSED = 2,
    PRIVATETRADE_ASK_BUSY = 3,
    PRIVATETRADE_ASK_ENCHANT_ACCEPTED = 4,
    PRIVATETRADE_ASK_ENCHANT_REFUSED = 5,
    PRIVATETRADE_ASK_ENCHANT_BUSY = 6,
};
// Modes of the open request and of its answer.
enum : SI16 {
    PRIVATETRADE_MODE_TRADE = 0,
    PRIVATETRADE_MODE_ENCHANT = 1,
};

// Copies a body of at least `minimum` bytes into a zeroed record (a longer one cut to it); false,
// and the record zeroed, for a shorter one.
template <class T>
bool ReadPrivateTradeBody(const UI8* body, size_t length, size_t minimum, T& out) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memset(static_cast<void*>(&out), 0, sizeof out);
    if (!body || length < minimum) return false;
    std::memcpy(static_cast<void*>(&out), body, length < sizeof out ? length : sizeof out);
    return true;
}

// Request 5400 (open the trade) and request 5402 (ask or answer): the other player's char unique and
// the mode or code; the last two bytes are zero.
struct sPrivateTradeAskMsg {
    SI32 siCharUnique;
    SI16 siValue;
    UI8 uiPad[2];
};
VARDUN_WIRE_RECORD(sPrivateTradeAskMsg, 8);
static_assert(offsetof(sPrivateTradeAskMsg, siValue) == 4);

// Notice 5403: a request or answer of another player; the name and account id are cut to their
// fields and terminated on reading.
struct sPrivateTradeAskNotice {
    SI32 siCharUnique;
    SI16 siCode;
    SI16 siLevel;
    char szName[MAX_PLAYER_NAME];
    char szAccountId[MAX_PLAYER_NAME];

    // False for a body shorter than the record.
    bool Read(const UI8* body, size_t length) {
        if (!ReadPrivateTradeBody(body, length, sizeof *this, *this)) return false;
        szName[sizeof szName - 1] = '\0';
        szAccountId[sizeof szAccountId - 1] = '\0';
        return true;
    }
};
VARDUN_WIRE_RECORD(sPrivateTradeAskNotice, 48);
static_assert(offsetof(sPrivateTradeAskNotice, szName) == 8 && offsetof(sPrivateTradeAskNotice, szAccountId) == 28);

// Answer 5401: the trade opened, to each of the two players.
struct sPrivateTradeStartMsg {
    SI32 siPartner;
    SI16 siTradeIndex;
    SI16 siTradeKey;
    SI16 siMode;
    SI16 siLevel;
    char szName[MAX_PLAYER_NAME];
    char szAccountId[MAX_PLAYER_NAME];

    bool Read(const UI8* body, size_t length) {
        if (!ReadPrivateTradeBody(body, length, sizeof *this, *this)) return false;
        szName[sizeof szName - 1] = '\0';
        szAccountId[sizeof szAccountId - 1] = '\0';
        return true;
    }
};
VARDUN_WIRE_RECORD(sPrivateTradeStartMsg, 52);
static_assert(offsetof(sPrivateTradeStartMsg, siMode) == 8 && offsetof(sPrivateTradeStartMsg, szName) == 12 &&
              offsetof(sPrivateTradeStartMsg, szAccountId) == 32);

// The answers that change one side's offer; the owner is the char unique of the player whose side
// changed. Each names the bytes a body must hold.
struct sPrivateTradeItemSetMsg {  // 5407
    static constexpr size_t kMinSize = 8 + sizeof(cltItem);
    SI32 siOwner;
    SI16 siIndex;
    UI8 uiPad[2];
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sPrivateTradeItemSetMsg, 92);
static_assert(offsetof(sPrivateTradeItemSetMsg, clItem) == 8);

struct sPrivateTradeEntryMsg {  // 5409 (kind and index), 5411 (the index in the kind's place)
    static constexpr size_t kMinSize = 6;
    SI32 siOwner;
    SI16 siKind;
    SI16 siIndex;
};
VARDUN_WIRE_RECORD(sPrivateTradeEntryMsg, 8);

struct sPrivateTradeMoneyMsg {  // 5413
    static constexpr size_t kMinSize = 16;
    SI32 siOwner;
    UI8 uiPad[4];
    SI64 siMoney;
};
VARDUN_WIRE_RECORD(sPrivateTradeMoneyMsg, 16);
static_assert(offsetof(sPrivateTradeMoneyMsg, siMoney) == 8);

struct sPrivateTradeStockMsg {  // 5415
    static constexpr size_t kMinSize = 12;
    SI32 siOwner;
    SI32 siVillage;
    SI32 siAmount;
};
VARDUN_WIRE_RECORD(sPrivateTradeStockMsg, 12);

struct sPrivateTradeHouseMsg {  // 5417
    static constexpr size_t kMinSize = 32;
    SI32 siOwner;
    SI32 siVillage;
    SI32 siHouseIndex;
    UI8 uiPad[4];
    cltRentContract clContract;
};
VARDUN_WIRE_RECORD(sPrivateTradeHouseMsg, 32);
static_assert(offsetof(sPrivateTradeHouseMsg, clContract) == 16);

struct sPrivateTradeHorseMsg {  // 5419
    static constexpr size_t kHorseSize = 100;
    static constexpr size_t kMinSize = 8 + kHorseSize;
    SI32 siOwner;
    SI16 siHorseIndex;
    UI8 uiPad[2];
    UI8 uiHorse[kHorseSize];
};
VARDUN_WIRE_RECORD(sPrivateTradeHorseMsg, 108);
static_assert(offsetof(sPrivateTradeHorseMsg, uiHorse) == 8);

// Answer 5426: the trade ended; result 1 when the exchange was made, with what changed of the
// person's stock, houses and horses.
struct sPrivateTradeEndMsg {
    static constexpr size_t kHorseSize = 100;
    static constexpr size_t kMinSize = 160;
    SI16 siResult;
    UI8 uiPad0[2];
    SI32 siStockInVillage;
    SI32 siStockInAmount;
    SI32 siStockOutVillage;
    SI32 siStockOutAmount;
    SI32 siHouseInVillage;
    SI32 siHouseInIndex;
    UI8 uiPad1[4];
    cltRentContract clHouseInContract;
    SI32 siHouseOutVillage;
    SI32 siHouseOutIndex;
    SI16 siHorseSlot;
    UI8 uiPad2[2];
    UI8 uiHorse[kHorseSize];
};
VARDUN_WIRE_RECORD(sPrivateTradeEndMsg, 160);
static_assert(offsetof(sPrivateTradeEndMsg, siStockInVillage) == 4 && offsetof(sPrivateTradeEndMsg, siHouseInVillage) == 20 &&
              offsetof(sPrivateTradeEndMsg, clHouseInContract) == 32 &&
              offsetof(sPrivateTradeEndMsg, siHouseOutVillage) == 48 && offsetof(sPrivateTradeEndMsg, siHorseSlot) == 56 &&
              offsetof(sPrivateTradeEndMsg, uiHorse) == 60);

// ---- the requests as the server reads them ----

// The head of every request after the open: the partner's char unique and the session.
struct sPrivateTradeSessionHead {
    SI32 siOtherUnique;
    SI16 siIndex;
    SI16 siSerial;
};
VARDUN_WIRE_RECORD(sPrivateTradeSessionHead, 8);

struct sPrivateTradeAddItemReq {  // 5406
    sPrivateTradeSessionHead clHead;
    SI16 siPos;
    UI8 uiPad[2];
    cltItem clItem;
    SI32 siCount;
};
VARDUN_WIRE_RECORD(sPrivateTradeAddItemReq, 100);
static_assert(offsetof(sPrivateTradeAddItemReq, clItem) == 12 && offsetof(sPrivateTradeAddItemReq, siCount) == 96);

struct sPrivateTradeDelListReq {  // 5408
    sPrivateTradeSessionHead clHead;
    SI16 siKind;
    SI16 siSlot;
};
VARDUN_WIRE_RECORD(sPrivateTradeDelListReq, 12);

struct sPrivateTradeDelItemReq {  // 5410
    sPrivateTradeSessionHead clHead;
    SI16 siSlot;
    UI8 uiPad[2];
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sPrivateTradeDelItemReq, 96);
static_assert(offsetof(sPrivateTradeDelItemReq, clItem) == 12);

struct sPrivateTradeMoneyReq {  // 5412
    sPrivateTradeSessionHead clHead;
    SI64 siMoney;
};
VARDUN_WIRE_RECORD(sPrivateTradeMoneyReq, 16);

struct sPrivateTradePairReq {  // 5414 (village, amount) and 5416 (village, house index)
    sPrivateTradeSessionHead clHead;
    SI32 siVillage;
    SI32 siValue;
};
VARDUN_WIRE_RECORD(sPrivateTradePairReq, 16);

struct sPrivateTradeShortReq {  // 5418 (horse index) and 5420 (the change counter seen); 10 bytes sent
    static constexpr UI16 kBodySize = 10;
    sPrivateTradeSessionHead clHead;
    SI16 siValue;
    UI8 uiPad[2];
};
VARDUN_WIRE_RECORD(sPrivateTradeShortReq, 12);

// Request 5001 (MSG_HOUSE_RENT): a house rent renewed on the contract terms the client saw.
struct sHouseExtendContractReq {
    SI32 siUnused0;
    SI32 siUnitKind;
    SI32 siHouseIndex;
    UI8 uiUnused12[4];
    cltRentContract clContract;
};
VARDUN_WIRE_RECORD(sHouseExtendContractReq, 32);
static_assert(offsetof(sHouseExtendContractReq, clContract) == 16);

// The one-value answers 5421, 5423, 5424 and 5425 carry 1; 5405 carries a zero word.
struct sPrivateTradeFlagMsg {
    UI16 uiValue = 1;
};
VARDUN_WIRE_RECORD(sPrivateTradeFlagMsg, 2);
