#pragma once
// Blocks 1500, 2500, 2600 and 2800 as the client reads them: the houses with their storage and
// stable, the land and mine rentals, and the party hall.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_RESPONSE_HOUSEOWNERS = 1502;
constexpr UI16 GAMEMSG_RESPONSE_HOUSECONTRACTS = 1504;
constexpr UI16 GAMEMSG_RESPONSE_HOUSEAPPLY = 1506;
constexpr UI16 GAMEMSG_RESPONSE_HOUSEAPPLYCANCEL = 1511;
constexpr UI16 GAMEMSG_RESPONSE_HOUSESTORAGE = 1513;
constexpr UI16 GAMEMSG_RESPONSE_HOUSESTORAGE_ITEM = 1517;
constexpr UI16 GAMEMSG_RESPONSE_HOUSESTABLE_PAY = 1519;
constexpr UI16 GAMEMSG_RESPONSE_HOUSESTABLE_IN = 1521;
constexpr UI16 GAMEMSG_RESPONSE_HOUSESTABLE_OUT = 1523;
constexpr UI16 GAMEMSG_RESPONSE_HOUSESTABLE_SET = 1524;
constexpr UI16 GAMEMSG_RESPONSE_HOUSESTORAGE_SETITEM = 1525;
constexpr UI16 GAMEMSG_RESPONSE_HOUSESTORAGE_OUT = 1527;
constexpr UI16 GAMEMSG_RESPONSE_HOUSEUSERINFO = 1529;  // shares its number with GAMEMSG_RESPONSE_HOUSE_DISMANTLEPREVIEW
// The dismantling preview the server sends under the same type: ten result items.
constexpr UI32 kDismantlePreviewBody = 10 * 84;
constexpr UI16 GAMEMSG_RESPONSE_HOUSESTORAGE_ARRANGE = 1531;
constexpr UI16 GAMEMSG_RESPONSE_HOUSEITEMPROB = 1532;
constexpr UI16 GAMEMSG_RESPONSE_LANDOWNERS = 2502;
constexpr UI16 GAMEMSG_RESPONSE_LANDCONTRACTS = 2504;
constexpr UI16 GAMEMSG_RESPONSE_LANDAPPLYERS = 2506;
constexpr UI16 GAMEMSG_RESPONSE_LANDRENT = 2512;
constexpr UI16 GAMEMSG_RESPONSE_LANDAPPLYCANCEL = 2514;
constexpr UI16 GAMEMSG_RESPONSE_PARTYHALL_RESERVATIONS = 2618;
constexpr UI16 GAMEMSG_RESPONSE_PARTYHALL_RESERVE = 2620;
constexpr UI16 GAMEMSG_RESPONSE_PARTYHALL_PRESENT = 2622;
constexpr UI16 GAMEMSG_RESPONSE_PARTYHALL_INVITE = 2624;
constexpr UI16 GAMEMSG_RESPONSE_PARTYHALL_ENTER = 2626;
constexpr UI16 GAMEMSG_RESPONSE_PARTYHALL_STATUS = 2628;
constexpr UI16 GAMEMSG_RESPONSE_PARTYHALL_DECORATION = 2630;
constexpr UI16 GAMEMSG_RESPONSE_PARTYHALL_LEAVE = 2632;
constexpr UI16 GAMEMSG_RESPONSE_PARTYHALL_CLOSE = 2637;
constexpr UI16 GAMEMSG_RESPONSE_PARTYHALL_DECORATIONLIST = 2638;
constexpr UI16 GAMEMSG_RESPONSE_MINEOWNERS = 2802;
constexpr UI16 GAMEMSG_RESPONSE_MINECONTRACTS = 2804;
constexpr UI16 GAMEMSG_RESPONSE_MINEAPPLYERS = 2806;
constexpr UI16 GAMEMSG_RESPONSE_MINERENT = 2812;
constexpr UI16 GAMEMSG_RESPONSE_MINEAPPLYCANCEL = 2814;

constexpr UI32 kPersonIdNameSize = 24;
constexpr UI32 kRentContractSize = 16;
constexpr UI32 kRentApplyerSize = 40;
constexpr UI32 kHouseHorseSize = 100;
constexpr UI32 kHouseItemSize = 84;
// 1502 and the owner lists: persons from 4. 1504 and the contract lists: contracts from 8.
constexpr UI32 kOwnersFirst = 4;
constexpr UI32 kContractsFirst = 8;
constexpr UI32 kApplyersFirst = 8;
// 1506: SI32 applicant index, the person at 8, the contract at 32.
constexpr UI32 kHouseApplyBody = 48;
// The storage messages: SI32 village, SI32 house index, then the part.
constexpr UI32 kHouseStoragePart = 8;
// 1517: SI16 village, signed byte house, signed byte slot, flag byte at 4, the item at 12.
constexpr UI32 kStorageItemBody = 96;
// 1519: SI16 horse slot at 8, SI64 amount at 16.
constexpr UI32 kStablePayBody = 24;
// 1521: SI16 horse slot at 112, the horse at 116.
constexpr UI32 kStableInSlot = 112;
constexpr UI32 kStableInBody = 216;
// 1523: SI16 horse slot at 8, the storage's horse at 12, the player's horse at 116.
constexpr UI32 kStableOutBody = 216;
// 1524, 1525, 1527: SI16 slot at 8, the record at 12.
constexpr UI32 kStorageRecord = 12;
// 1531: SI16 emptied slot at 8, ten SI16 slots at 10, ten items at 32.
constexpr SI32 kArrangeEntries = 10;
constexpr UI32 kArrangeSlots = 10;
constexpr UI32 kArrangeItems = 32;
constexpr UI32 kArrangeBody = 32 + 10 * 84;
// 1532: SI32 char unique, SI16 item, SI16 chance.
constexpr UI32 kItemProbBody = 8;
// 2618: SI16 hall, SI16 part, then up to eight reservations of 360 bytes.
constexpr UI32 kReservationsFirst = 4;
// 2620: the reservation answer (sMsgFeastReserve).
constexpr UI32 kReserveBody = 184;
// 2622: SI32 key, SI16 item, SI16 count, SI16 hall, SI16 present slot, SI16 own item slot.
constexpr UI32 kPresentBody = 14;
// 2630: SI16 kind at 2, SI16 count at 4, SI16 index at 6, the hall record at 8.
constexpr UI32 kDecorationRecord = 8;
// 2638: the decorations left (sMsgFeastDecorationsLeft), ten entries of kind, count and index from 0.


// ---- the party hall's requests (block 2600) ----
constexpr UI16 GAMEMSG_REQUEST_PARTYHALL_RESERVE = 2600;        // date, hour, minute, title
constexpr UI16 GAMEMSG_REQUEST_PARTYHALL_SETFEE = 2602;         // SI32 low word, SI32 high word
constexpr UI16 GAMEMSG_REQUEST_PARTYHALL_ADDMENU = 2604;        // SI16 unique, SI16 count
constexpr UI16 GAMEMSG_REQUEST_PARTYHALL_DELMENU = 2606;        // SI32 place, SI16 unique, SI16 count
constexpr UI16 GAMEMSG_REQUEST_PARTYHALL_PUTITEM = 2608;        // SI16 slot, SI16 unique, SI16 count
constexpr UI16 GAMEMSG_REQUEST_PARTYHALL_TAKEITEM = 2610;       // SI16 entry, SI16 unique, SI16 count
constexpr UI16 GAMEMSG_REQUEST_PARTYHALL_SERVEMENU = 2612;      // SI32 place, SI32 unique, SI32 count
constexpr UI16 GAMEMSG_REQUEST_PARTYHALL_NOTICE = 2614;         // the text from 2
constexpr UI16 GAMEMSG_REQUEST_PARTYHALL_FIREWORKS = 2615;      // SI16 effect value
constexpr UI16 GAMEMSG_REQUEST_PARTYHALL_RESERVELIST = 2617;    // none read
constexpr UI16 GAMEMSG_REQUEST_PARTYHALL_RESERVEHALL = 2619;    // sPartyHallReserveHall
constexpr UI16 GAMEMSG_REQUEST_PARTYHALL_CHANGERESERVATION = 2621;  // SI16 0, SI16 2, SI16 hall, SI16 6, byte 8
constexpr UI16 GAMEMSG_REQUEST_PARTYHALL_ENTER = 2623;          // SI16 hall
constexpr UI16 GAMEMSG_REQUEST_PARTYHALL_WAITINGGUESTS = 2625;  // none read
constexpr UI16 GAMEMSG_REQUEST_PARTYHALL_GIFT = 2627;           // SI32 unique
constexpr UI16 GAMEMSG_REQUEST_PARTYHALL_DECORATE = 2629;       // SI16 village, SI16 kind, SI16 value, 40 bytes
constexpr UI16 GAMEMSG_REQUEST_PARTYHALL_CANCELRESERVATION = 2631;  // none read
constexpr UI16 GAMEMSG_REQUEST_PARTYHALL_EXIT = 2633;           // none read
constexpr UI16 GAMEMSG_REQUEST_PARTYHALL_ADMIT = 2634;          // SI32 the waiting guest's person id
constexpr UI16 GAMEMSG_REQUEST_FIREWORKS = 2636;                 // SI16 effect value
constexpr UI32 kPartyHallListPart = 4 + 8 * 360;
constexpr UI32 kWaitingGuestsBody = 20 * 28;

// 2619: a hall hour reserved; the values no check reads go on to the database unchanged.
struct sPartyHallReserveHall {
    SI16 siYear, siMonth, siDay, siHour, siMinute;
    char szTitle[128];
    SI16 siValue138;
    SI16 siEntranceType;
    SI16 siEntranceValue;
    SI16 siHall;
    UI8 uiPad146[2];
    SI32 siValue148;
    SI16 siValue152;
    UI8 uiPad154[2];
};
VARDUN_WIRE_RECORD(sPartyHallReserveHall, 156);
static_assert(offsetof(sPartyHallReserveHall, szTitle) == 10 && offsetof(sPartyHallReserveHall, siEntranceType) == 140 &&
              offsetof(sPartyHallReserveHall, siHall) == 144 && offsetof(sPartyHallReserveHall, siValue148) == 148 &&
              offsetof(sPartyHallReserveHall, siValue152) == 152);
