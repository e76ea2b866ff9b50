#pragma once
// Block 2000's kept items and summons: the list answer 2033 and the requests that take an entry back.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_REQUEST_TAKESAVEDITEM = 2028;    // sRequest_TakeSavedItem
constexpr UI16 GAMEMSG_REQUEST_TAKESAVEDSUMMON = 2030;  // sRequest_TakeSavedSummon

// 2033: 60 kept items at 8 and 20 kept summons at 6,248.
constexpr SI32 MAX_SAVED_ITEM = 60;
constexpr SI32 MAX_SAVED_SUMMON = 20;
constexpr UI32 kSavedItemsAt = 8;
constexpr UI32 kSavedSummonsAt = 6248;

// The packed date of keeping: bits 0-7, 8-11 and 12-17 are the three parts the date text shows.
struct sSavedDate {
    UI32 uiPacked;
    SI32 First() const { return static_cast<SI32>(uiPacked & 0xFF); }
    SI32 Second() const { return static_cast<SI32>((uiPacked >> 8) & 0xF); }
    SI32 Third() const { return static_cast<SI32>((uiPacked >> 12) & 0x3F); }
};
VARDUN_WIRE_RECORD(sSavedDate, 4);

struct sSavedItem {
    SI64 siFee;
    UI8 uiServer[8];  // the server's own
    cltItem clItem;
    sSavedDate clDate;
};
VARDUN_WIRE_RECORD(sSavedItem, 104);
static_assert(offsetof(sSavedItem, clItem) == 16 && offsetof(sSavedItem, clDate) == 100);

// The kept summon's record: its first field above 0 marks a used entry; the name follows it.
struct sSavedSummonRecord {
    SI32 siSummonID;
    char szName[12];
    UI8 uiRest[84];
};
VARDUN_WIRE_RECORD(sSavedSummonRecord, 100);

// The server fills bytes 8 to 19: the client reads the packed date at 8.
struct sSavedSummon {
    SI32 siEntry;
    SI16 siReason;
    UI8 uiPad[2];
    sSavedDate clDate;
    UI8 uiServer[8];
    sSavedSummonRecord clSummon;
};
VARDUN_WIRE_RECORD(sSavedSummon, 120);
static_assert(offsetof(sSavedSummon, siReason) == 4 && offsetof(sSavedSummon, clDate) == 8 &&
              offsetof(sSavedSummon, clSummon) == 20);
static_assert(kSavedSummonsAt == kSavedItemsAt + MAX_SAVED_ITEM * sizeof(sSavedItem));
constexpr UI32 kSaveItemListBody = kSavedSummonsAt + MAX_SAVED_SUMMON * sizeof(sSavedSummon);

struct sRequest_TakeSavedItem {
    SI32 siEntry;  // the entry's first 32 bits
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sRequest_TakeSavedItem, 88);
static_assert(kPacketHeaderSize + sizeof(sRequest_TakeSavedItem) == 93);

struct sRequest_TakeSavedSummon {
    SI32 siEntry;
    sSavedSummonRecord clSummon;
};
VARDUN_WIRE_RECORD(sRequest_TakeSavedSummon, 104);
static_assert(kPacketHeaderSize + sizeof(sRequest_TakeSavedSummon) == 109);
