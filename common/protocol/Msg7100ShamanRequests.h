#pragma once
// The shaman's and the summon merchant's requests: evolve, scroll, stones, price and sale (the
// shaman's revive is 7106 of Msg7100SummonRequests.h with value 1).
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"

constexpr UI16 GAMEMSG_REQUEST_SUMMONEVOLVE = 7112;     // sRequest_SummonEvolve
constexpr UI16 GAMEMSG_REQUEST_SUMMONSCROLL = 7114;     // sRequest_SummonScroll
constexpr UI16 GAMEMSG_REQUEST_SUMMONTRADE_PRICE = 7119;  // sRequest_SummonPrice
constexpr UI16 GAMEMSG_REQUEST_SUMMONTRADE_SELL = 7121;   // sRequest_SummonSell
constexpr UI16 GAMEMSG_REQUEST_SUMMONSTONE = 8115;      // sRequest_SummonStone

// Mode 0 evolve, 1 devolve, 2 transform.
struct sRequest_SummonEvolve {
    SI32 siCharUnique;
    SI32 siSummonID;
    SI32 siNewKind;
    SI32 siMode;
};
static_assert(kPacketHeaderSize + sizeof(sRequest_SummonEvolve) == 21);
VARDUN_WIRE_RECORD(sRequest_SummonEvolve, 16);

struct sRequest_SummonScroll {
    SI32 siCharUnique;
    SI32 siSummonID;
    SI32 siScrollUnique;
};
static_assert(kPacketHeaderSize + sizeof(sRequest_SummonScroll) == 17);
VARDUN_WIRE_RECORD(sRequest_SummonScroll, 12);

// Stone kind 1 weapon stones, 2 armour stones.
struct sRequest_SummonStone {
    SI32 siSummonID;
    SI32 siStoneKind;
    SI32 siCount;
};
static_assert(kPacketHeaderSize + sizeof(sRequest_SummonStone) == 17);
VARDUN_WIRE_RECORD(sRequest_SummonStone, 12);

struct sRequest_SummonPrice {
    SI32 siSummonID;
};
static_assert(kPacketHeaderSize + sizeof(sRequest_SummonPrice) == 9);
VARDUN_WIRE_RECORD(sRequest_SummonPrice, 4);

struct sRequest_SummonSell {
    SI16 siCharUnique;
    UI8 uiPad0[2];
    SI32 siSummonID;
    SI16 siGrade;
    UI8 uiPad1[6];
    SI64 siPrice;
};
static_assert(kPacketHeaderSize + sizeof(sRequest_SummonSell) == 29);
VARDUN_WIRE_RECORD(sRequest_SummonSell, 24);
static_assert(offsetof(sRequest_SummonSell, siSummonID) == 4 && offsetof(sRequest_SummonSell, siGrade) == 8 &&
              offsetof(sRequest_SummonSell, siPrice) == 16);

// 7120: the echoed SI16 at 0 and the SI64 price at 8.
constexpr UI32 kSummonPriceAt = 8;

