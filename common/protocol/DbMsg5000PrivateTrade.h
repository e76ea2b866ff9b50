/*
 * Lays out the fixed byte records by which a trade agreed between two persons goes to the database
 * manager and its result comes back. The constructors of the requests fill in the type and size,
 * so a sender only adds the values; the answers are plain layouts to be read in place. Request
 * 5007 states what each side gives and where it should land, and 5008 reports the state after the
 * exchange. The pair 5858 and 5859 fetches one person's inventory anew, and 5200 stands apart from
 * the trade. Offsets are checked at compile time, because both ends of the link must agree on each
 * byte.
 */
#pragma once
// Database-manager block 5000, the private trade's end: the whole exchange of two persons as the
// database made it, and the inventory asked again afterwards.
#include <cstddef>
#include <cstring>

#include "NLib/NDataTypes.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/records/DateMoney.h"
#include "common/records/HorseRecord.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"
#include "common/records/cltPItemInfo.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 DBMSG_RESPONSE_PRIVATETRADE = 5008;
constexpr UI16 DBMSG_RESPONSE_GETPERSONITEMS = 5859;

// Sizes the item and position arrays of both trade records. Another value moves the fields behind
// them, so the offset checks fail until the layout is settled anew with the database manager.
constexpr SI32 kPrivateTradeItems = 5;

// One side's village and amount, or village and house index.
struct sTradeVillageValue {
    SI32 siVillage;
    // The field that holds the record decides the meaning: a stock amount in the clStock fields, a
    // house index in the clHouse fields.
    SI32 siValue;
};

// 5008: the outcome for both sides (1 success, -2 refused, any other a failure).
struct sDBResponse_PrivateTrade {
    // Explicit padding keeps the offsets visible: the result ends at 10, and two bytes bring
    // siPersonA to 12.
    sDBRequest_Head clHead;
    SI16 siResult;
    UI8 uiPad0[2];
    SI32 siPersonA;
    UI16 uiCharA;
    UI8 uiPad1[2];
    SI32 siPersonB;
    UI16 uiCharB;
    UI8 uiPad2[2];
    cltItem clItemA[kPrivateTradeItems];
    SI16 siPosA[kPrivateTradeItems];
    // The five positions fill 448 to 458; these ten bytes bring clItemB to 468.
    UI8 uiPad3[10];
    cltItem clItemB[kPrivateTradeItems];
    SI16 siPosB[kPrivateTradeItems];
    UI8 uiPad4[10];
    // The amounts are holdings after the trade, not differences. If A had 30 and gave 10, siValue
    // here is 20, so a reader sets it and does not subtract it.
    sTradeVillageValue clStockGivenA;     // village, A's remaining amount
    sTradeVillageValue clStockReceivedA;  // village, A's new amount
    sTradeVillageValue clStockGivenB;
    sTradeVillageValue clStockReceivedB;
    // Unlike the stocks, which stand together for both sides, the houses are grouped by side, each
    // pair followed by that side's name.
    sTradeVillageValue clHouseGivenA;  // village, house index
    sTradeVillageValue clHouseReceivedA;
    char szNameA[20];
    sTradeVillageValue clHouseGivenB;
    sTradeVillageValue clHouseReceivedB;
    char szNameB[20];
    cltHorse clHorseToA;
    cltHorse clHorseToB;
    // Index 0 is a real horse slot, so test against -1 and not for zero.
    SI16 siHorseGivenA, siHorseGivenB;          // -1 none
    SI16 siHorseReceivingA, siHorseReceivingB;  // -1 none
};
VARDUN_WIRE_RECORD(sDBResponse_PrivateTrade, 1220);
static_assert(offsetof(sDBResponse_PrivateTrade, siResult) == 8 && offsetof(sDBResponse_PrivateTrade, uiCharA) == 16 &&
              offsetof(sDBResponse_PrivateTrade, siPersonB) == 20 && offsetof(sDBResponse_PrivateTrade, clItemA) == 28 &&
              offsetof(sDBResponse_PrivateTrade, siPosA) == 448 && offsetof(sDBResponse_PrivateTrade, clItemB) == 468 &&
              offsetof(sDBResponse_PrivateTrade, siPosB) == 888 && offsetof(sDBResponse_PrivateTrade, clStockGivenA) == 908 &&
              offsetof(sDBResponse_PrivateTrade, clStockReceivedB) == 932 && offsetof(sDBResponse_PrivateTrade, clHouseGivenA) == 940 &&
              offsetof(sDBResponse_PrivateTrade, szNameA) == 956 && offsetof(sDBResponse_PrivateTrade, clHouseGivenB) == 976 &&
              offsetof(sDBResponse_PrivateTrade, szNameB) == 992 && offsetof(sDBResponse_PrivateTrade, clHorseToA) == 1012 &&
              offsetof(sDBResponse_PrivateTrade, clHorseToB) == 1112 && offsetof(sDBResponse_PrivateTrade, siHorseGivenA) == 1212 &&
              offsetof(sDBResponse_PrivateTrade, siHorseReceivingA) == 1216);

// 5858: a person's whole inventory asked again.
struct sDBRequest_GetPersonItems {
    sDBRequest_Head clHead;
    SI32 siPersonID;

    sDBRequest_GetPersonItems(UI16 charId, SI32 personId) : clHead(DBMSG_REQUEST_HORSEMADE, 12), siPersonID(personId) {
        // The head's constructor leaves the id at 0, which stands for the server's own requests;
        // it is set here so that the answer can be matched to its character.
        clHead.usCharID = charId;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_GetPersonItems, 12);

// 5859: the inventory, whole.
struct sDBResponse_GetPersonItems {
    sDBResponse_ItemHead clHead;
    // Starts at 12, not 8, as the item answers have a longer head than the requests.
    cltPItemInfo clItems;
};
VARDUN_WIRE_RECORD(sDBResponse_GetPersonItems, 12 + sizeof(cltPItemInfo));
static_assert(offsetof(sDBResponse_GetPersonItems, clItems) == 12);

constexpr UI16 DBMSG_REQUEST_PRIVATETRADE = 5007;
constexpr UI16 DBMSG_REQUEST_EXTENDRENTCONTRACT = 5200;

// 5007: the whole exchange handed over once both accepted. Side A is the person who accepted last.
// Each side's target positions are in the other person's inventory; the two sides are laid out
// field by field, as B's money falls on 520 where a side record would put it on 516.
struct sDBRequest_PrivateTrade {
    sDBRequest_Head clHead;
    SI32 siPersonA;
    SI16 siCharUniqueA;
    UI8 uiPad14[2];
    SI64 siMoneyA;
    cltItem clItemA[kPrivateTradeItems];
    // Entry i of the item, position, target and pile arrays belongs to the same traded item.
    SI16 siPosA[kPrivateTradeItems];
    SI16 siTargetPosA[kPrivateTradeItems];
    UI8 uiPileA[kPrivateTradeItems];
    UI8 uiPad469[3];
    SI32 siStockVillageA;
    SI32 siStockAmountA;
    SI32 siHouseVillageA;
    SI32 siHouseIndexA;
    // Kept as raw bytes, 488 to 504; clContract takes the same 16 bytes of room in request 5200.
    UI8 uiContractA[16];
    SI16 siHorseA;
    SI16 siHorseTargetA;
    SI32 siPersonB;
    SI16 siCharUniqueB;
    // Six bytes where side A needs two: B begins at 508, so its 64-bit money would fall on 516,
    // which is no multiple of 8. From here on B's fields lie 504 above A's (528 against 24 for the
    // items), while siPersonB lies only 500 above siPersonA.
    UI8 uiPad514[6];
    SI64 siMoneyB;
    cltItem clItemB[kPrivateTradeItems];
    SI16 siPosB[kPrivateTradeItems];
    SI16 siTargetPosB[kPrivateTradeItems];
    UI8 uiPileB[kPrivateTradeItems];
    UI8 uiPad973[3];
    SI32 siStockVillageB;
    SI32 siStockAmountB;
    SI32 siHouseVillageB;
    SI32 siHouseIndexB;
    UI8 uiContractB[16];
    SI16 siHorseB;
    SI16 siHorseTargetB;
    // The fields end at 1012; four bytes round the record up to 1016, a multiple of 8 as its
    // 64-bit members need.
    UI8 uiPad1012[4];

    sDBRequest_PrivateTrade() : clHead(DBMSG_REQUEST_PRIVATETRADE, sizeof *this) {
        // Clears the 1008 bytes behind the head, padding included, so no leftover memory goes out.
        // Starting at the record's first byte would wipe the type and size just set. It also
        // leaves siHorseA and siHorseB at 0, not at the -1 that marks no horse in the answer.
        std::memset(reinterpret_cast<UI8*>(this) + sizeof clHead, 0, sizeof *this - sizeof clHead);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_PrivateTrade, 1016);
static_assert(offsetof(sDBRequest_PrivateTrade, siMoneyA) == 16 && offsetof(sDBRequest_PrivateTrade, clItemA) == 24 &&
              offsetof(sDBRequest_PrivateTrade, siPosA) == 444 && offsetof(sDBRequest_PrivateTrade, siTargetPosA) == 454 &&
              offsetof(sDBRequest_PrivateTrade, uiPileA) == 464 && offsetof(sDBRequest_PrivateTrade, siStockVillageA) == 472 &&
              offsetof(sDBRequest_PrivateTrade, siHouseVillageA) == 480 && offsetof(sDBRequest_PrivateTrade, siHorseA) == 504 &&
              offsetof(sDBRequest_PrivateTrade, siPersonB) == 508 && offsetof(sDBRequest_PrivateTrade, siMoneyB) == 520 &&
              offsetof(sDBRequest_PrivateTrade, clItemB) == 528 && offsetof(sDBRequest_PrivateTrade, siPosB) == 948 &&
              offsetof(sDBRequest_PrivateTrade, siTargetPosB) == 958 && offsetof(sDBRequest_PrivateTrade, uiPileB) == 968 &&
              offsetof(sDBRequest_PrivateTrade, siStockVillageB) == 976 && offsetof(sDBRequest_PrivateTrade, siHouseVillageB) == 984 &&
              offsetof(sDBRequest_PrivateTrade, siHorseB) == 1008 && offsetof(sDBRequest_PrivateTrade, siHorseTargetB) == 1010);

// 5200: a house rent renewed; the contract's date is the server's game date.
struct sDBRequest_ExtendRentContract {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siVillage;
    SI32 siUnitKind;
    SI32 siHouseIndex;
    cltRentContract clContract;

    // Copies the contract into the record, so the caller's object need not outlive the call.
    sDBRequest_ExtendRentContract(UI16 charId, SI32 personId, SI32 village, SI32 kind, SI32 index,
                                  const cltRentContract& contract)
        : clHead(DBMSG_REQUEST_EXTENDRENTCONTRACT, sizeof *this), siPersonID(personId), siVillage(village),
          siUnitKind(kind), siHouseIndex(index), clContract(contract) {
        clHead.usCharID = charId;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_ExtendRentContract, 40);
static_assert(offsetof(sDBRequest_ExtendRentContract, siHouseIndex) == 20 &&
              offsetof(sDBRequest_ExtendRentContract, clContract) == 24);
