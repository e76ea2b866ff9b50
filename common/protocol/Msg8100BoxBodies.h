#pragma once
// Block 8100 and 8200's box, roulette, question desk, elixir and new-market answers.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_RESPONSE_AMBERBOX_SELECT = 8131;
constexpr UI16 GAMEMSG_RESPONSE_AMBERBOX_GET = 8134;
constexpr UI16 GAMEMSG_RESPONSE_CHARROULETTE = 8137;
constexpr UI16 GAMEMSG_RESPONSE_QNA_QUESTIONLIST = 8150;
constexpr UI16 GAMEMSG_RESPONSE_QNA_QUESTIONCONTENTS = 8152;
constexpr UI16 GAMEMSG_RESPONSE_QNA_QUESTION = 8157;
constexpr UI16 GAMEMSG_RESPONSE_QNA_ANSWERCOMPLETE = 8159;
constexpr UI16 GAMEMSG_RESPONSE_ITEMNOTICE = 8161;
constexpr UI16 GAMEMSG_RESPONSE_NEWYEARROULETTE = 8167;
constexpr UI16 GAMEMSG_RESPONSE_ELIXIR_NPC = 8170;
constexpr UI16 GAMEMSG_RESPONSE_ELIXIR_SET = 8176;
constexpr UI16 GAMEMSG_RESPONSE_VALENTINE_OPEN = 8182;
constexpr UI16 GAMEMSG_RESPONSE_NEWSELECTBOX_LIST = 8185;
constexpr UI16 GAMEMSG_RESPONSE_NEWSELECTBOX_GET = 8187;
constexpr UI16 GAMEMSG_RESPONSE_IGNORED8192 = 8192;
constexpr UI16 GAMEMSG_RESPONSE_IGNORED8194 = 8194;
constexpr UI16 GAMEMSG_RESPONSE_IGNORED8196 = 8196;
constexpr UI16 GAMEMSG_RESPONSE_IGNORED8202 = 8202;
constexpr UI16 GAMEMSG_RESPONSE_IGNORED8204 = 8204;
constexpr UI16 GAMEMSG_RESPONSE_IGNORED8206 = 8206;
constexpr UI16 GAMEMSG_RESPONSE_IGNORED8208 = 8208;

// 8129: 48 content entries of 16 bytes, the number used (SI32) and the box unique (SI32, of
// which the dialog keeps the low 16 bits).
constexpr UI32 kAmberBoxListBody = 48 * 16 + 4 + 4;
// 8131: three chosen items of 6 bytes.
constexpr UI32 kAmberBoxSelectBody = 18;
// The server's form of 8131: the five values an item use got from the database, in their order;
// the body is the first 18 bytes.
struct sMsgItemUseValues {
    SI32 siValue[4];
    SI16 siValue5;
    UI8 uiPad[2];
};
VARDUN_WIRE_RECORD(sMsgItemUseValues, 20);
static_assert(offsetof(sMsgItemUseValues, siValue5) + sizeof(SI16) == kAmberBoxSelectBody);
// 8134 and 8187: two items, each with its inventory slot.
struct sMsgTwoItems {
    SI16 siSlot1;
    UI8 uiReserved1[2];
    cltItem clItem1;
    SI16 siSlot2;
    UI8 uiReserved2[2];
    cltItem clItem2;
};
static_assert(sizeof(sMsgTwoItems) == 176 && offsetof(sMsgTwoItems, clItem1) == 4 &&
              offsetof(sMsgTwoItems, siSlot2) == 88 && offsetof(sMsgTwoItems, clItem2) == 92);

// 8137 and 8167: a character's roulette starts (1) or stops (2), with its entries.
constexpr SI32 MAX_CHARROULETTE_ENTRY = 30;
constexpr SI32 MAX_NEWYEARROULETTE_ENTRY = 50;
struct sMsgCharRoulette {
    SI16 siCharUnique;
    UI8 uiKind;
    UI8 uiReserved;
    UI16 uiValue;
    SI16 siEntry[MAX_CHARROULETTE_ENTRY];
    UI16 uiCount;
};
static_assert(sizeof(sMsgCharRoulette) == 68 && offsetof(sMsgCharRoulette, siEntry) == 6 &&
              offsetof(sMsgCharRoulette, uiCount) == 66);
struct sMsgNewYearRoulette {
    SI16 siCharUnique;
    UI8 uiKind;
    UI8 uiReserved;
    SI16 siValue;
    SI16 siEntry[MAX_NEWYEARROULETTE_ENTRY];
    SI16 siCount;
    UI16 uiSecondValue;
};
static_assert(sizeof(sMsgNewYearRoulette) == 110 && offsetof(sMsgNewYearRoulette, siCount) == 106 &&
              offsetof(sMsgNewYearRoulette, uiSecondValue) == 108);
constexpr UI8 ROULETTE_START = 1;
constexpr UI8 ROULETTE_STOP = 2;

// 8148: a name and a village for the yes-or-no question.
struct sMsgYesOrNo {
    char szName[20];
    SI32 siVillage;
};
static_assert(sizeof(sMsgYesOrNo) == 24);

// 8150: twenty questions; 8157: a question to answer; 8159: an answer given.
constexpr UI32 kQuestionListBody = 1460;
constexpr SI32 MAX_QNA_QUESTION = 20;
constexpr UI32 kQuestionIdsAt = 20;
struct sMsgQuestion {
    char szName[20];
    char szTitle[48];
    SI32 siId;
};
static_assert(sizeof(sMsgQuestion) == 72 && offsetof(sMsgQuestion, siId) == 68);
constexpr UI32 kAnswerNameAt = 4;
constexpr UI32 kAnswerNameSize = 2048;
constexpr UI32 kAnswerTitleAt = 2052;
constexpr UI32 kAnswerContentsAt = 2100;

// 8161: an item notice.
struct sMsgItemNotice {
    UI8 uiIsItem;
    UI8 uiReserved[3];
    SI32 siItemUnique;
    SI16 siCount;
};
static_assert(offsetof(sMsgItemNotice, siItemUnique) == 4 && offsetof(sMsgItemNotice, siCount) == 8);
constexpr UI32 kItemNoticeBody = 10;

// 8170: the elixir NPC's items and values.
constexpr SI32 MAX_ELIXIR_NPC_ITEM = 48;
struct sMsgElixirNPC {
    SI32 siItemUnique[MAX_ELIXIR_NPC_ITEM];
    SI32 siValue[MAX_ELIXIR_NPC_ITEM];
};
static_assert(sizeof(sMsgElixirNPC) == 384);

// 8176: a character's elixir.
struct sMsgElixirSet {
    SI32 siCharUnique;  // 0 or less: the message's character
    SI32 siEndMinutes;
    UI8 uiMultiple;     // 0: no elixir
    UI8 uiReserved;
    SI16 siValue[7];
};
static_assert(sizeof(sMsgElixirSet) == 24 && offsetof(sMsgElixirSet, siValue) == 10);

// 8181: a character's five values by its char unique.
struct sMsgCharRecord20 {
    SI32 siCharUnique;
    SI32 siValue[5];
};
static_assert(sizeof(sMsgCharRecord20) == 24);

// 8185: the chosen box's twelve items.
constexpr SI32 MAX_NEWSELECTBOX_ITEM = 12;
struct sMsgNewSelectBoxList {
    SI16 siBoxItemUnique;
    SI16 siBoxNumber;
    SI16 siItemUnique[MAX_NEWSELECTBOX_ITEM];
};
static_assert(sizeof(sMsgNewSelectBoxList) == 28);
// 8187: the two items, then the item won. The sender's form is 265 bytes with 32-bit slots and an
// item at 176; the low halves and the item's first two fields sit at the same offsets.
constexpr UI32 kNewSelectBoxWonAt = 176;
constexpr UI32 kNewSelectBoxGetBody = 180;
struct sMsgNewSelectBoxGet {
    cltItem clItem1;
    SI32 siSlot1;
    cltItem clItem2;
    SI32 siSlot2;
    cltItem clWon;
};
VARDUN_WIRE_RECORD(sMsgNewSelectBoxGet, 260);
static_assert(offsetof(sMsgNewSelectBoxGet, siSlot1) == 84 && offsetof(sMsgNewSelectBoxGet, clItem2) == 88 &&
              offsetof(sMsgNewSelectBoxGet, siSlot2) == 172 && offsetof(sMsgNewSelectBoxGet, clWon) == kNewSelectBoxWonAt);

// 8198: the sell page's record; 8200: a buy page of fifty offers.
constexpr UI32 kNewMarketInfoBody = 1152;
constexpr SI32 MAX_NEWMARKET_OFFER = 50;
constexpr UI32 kNewMarketOffersAt = 16;
constexpr UI32 kNewMarketOfferSize = 112;
constexpr UI32 kNewMarketListBody = kNewMarketOffersAt + MAX_NEWMARKET_OFFER * kNewMarketOfferSize;

// ---- the new market's requests ----
constexpr UI16 GAMEMSG_REQUEST_NEWMARKET_MYORDER = 8197;     // no body
constexpr UI16 GAMEMSG_REQUEST_NEWMARKET_ORDERLIST = 8199;   // sNewMarketOrderListMsg
constexpr UI16 GAMEMSG_REQUEST_NEWMARKET_GETITEMBACK = 8201; // sNewMarketGetItemBackMsg
constexpr UI16 GAMEMSG_REQUEST_NEWMARKET_SELL = 8203;        // sNewMarketSellMsg
constexpr UI16 GAMEMSG_REQUEST_NEWMARKET_BUY = 8205;         // the order as the buyer saw it (112 bytes)
constexpr UI16 GAMEMSG_REQUEST_NEWMARKET_SETFEE = 8207;      // a cltFee

struct sNewMarketOrderListMsg {
    SI16 siItemUnique;
    SI16 siPage;
    UI8 uiMode;  // passed on as it comes
};
static_assert(sizeof(sNewMarketOrderListMsg) == 6 && offsetof(sNewMarketOrderListMsg, uiMode) == 4);
constexpr UI32 kNewMarketOrderListBody = 5;

struct sNewMarketGetItemBackMsg {
    SI32 siOrder;
    UI8 uiPile;
    UI8 uiPad5[3];
    cltItem clItem;  // the count to take back
};
static_assert(sizeof(sNewMarketGetItemBackMsg) == 92 && offsetof(sNewMarketGetItemBackMsg, clItem) == 8);

struct sNewMarketSellMsg {
    cltItem clItem;
    UI8 uiPad84[12];
    SI32 siAmount;
    UI8 uiPad100[4];
    SI64 siPrice;
    SI16 siInvPos;
    UI8 uiPad114[6];
};
static_assert(sizeof(sNewMarketSellMsg) == 120 && offsetof(sNewMarketSellMsg, siAmount) == 96 &&
              offsetof(sNewMarketSellMsg, siPrice) == 104 && offsetof(sNewMarketSellMsg, siInvPos) == 112);
constexpr UI32 kNewMarketSellBody = 114;
