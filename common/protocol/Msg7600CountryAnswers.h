#pragma once
// The answers of block 7600 (country, sound option, user list, forced logouts, low-level list,
// buffs, character values, emoticons), of the reward and attendance part of block 7800 and of the
// empire part of block 7900.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/protocol/DbMsg0100Gifts.h"
#include "common/records/cltItem.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_RESPONSE_SETCOUNTRY = 7600;         // SI32 country (-1 not chosen); 4 flag byte
constexpr UI16 GAMEMSG_RESPONSE_SOUNDOPTION = 7606;        // one byte
constexpr UI16 GAMEMSG_RESPONSE_USERLISTBYCOUNTRY = 7608;  // sMsgUserListByCountry
constexpr UI16 GAMEMSG_RESPONSE_FORCEDLOGOUT = 7609;
constexpr UI16 GAMEMSG_RESPONSE_LOWLEVELLIST = 7613;       // twenty entries of 48 bytes
constexpr UI16 GAMEMSG_RESPONSE_ADDBUF = 7614;             // sMsgAddBuf
constexpr UI16 GAMEMSG_RESPONSE_DELETEBUF = 7615;          // 2 SI16 entry index
constexpr UI16 GAMEMSG_RESPONSE_EMOTICON = 7619;           // UI16 emoticon; 2 SI16 char unique
constexpr UI16 GAMEMSG_RESPONSE_FORCEDLOGOUT2 = 7620;
constexpr UI16 GAMEMSG_RESPONSE_FORCEDLOGOUT3 = 7621;
constexpr UI16 GAMEMSG_RESPONSE_FORCEDLOGOUT4 = 7622;
constexpr UI16 GAMEMSG_RESPONSE_SYSTEMREWARDLIST = 7811;   // twenty sGiveItemInfo
constexpr UI16 GAMEMSG_RESPONSE_RECEIVESYSTEMREWARD = 7813;  // sMsgReceiveSystemReward
constexpr UI16 GAMEMSG_RESPONSE_ATTENDANCE = 7820;         // SI16 total; 2 SI16 needed; 5 show byte
constexpr UI16 GAMEMSG_RESPONSE_ATTENDANCE_STAMP = 7822;   // SI32 count; 8 valid byte
constexpr UI16 GAMEMSG_RESPONSE_IGNORED7905 = 7905;
constexpr UI16 GAMEMSG_RESPONSE_IGNORED7951 = 7951;
constexpr UI16 GAMEMSG_RESPONSE_IGNORED7953 = 7953;
constexpr UI16 GAMEMSG_RESPONSE_EMPIRE_INVITE = 7955;      // kind byte; 4 first, 8 third, 12 second SI32
constexpr UI16 GAMEMSG_RESPONSE_IGNORED7957 = 7957;
constexpr UI16 GAMEMSG_RESPONSE_EMPIRE_CHARINFO = 7958;    // SI16 char unique; 2 kind; 4 first, 8 second
constexpr UI16 GAMEMSG_RESPONSE_EMPIRE_INFO = 7960;        // 1 list-page byte; the empire record from 2
constexpr UI16 GAMEMSG_RESPONSE_IGNORED7964 = 7964;

constexpr SI32 kUserListEntries = 50;
// 7608: fifty person ids, names, levels and texts.
struct sMsgUserListByCountry {
    SI32 siPersonId[kUserListEntries];
    char szName[kUserListEntries][20];
    SI32 siLevel[kUserListEntries];
    char szText[kUserListEntries][32];
};
static_assert(std::is_trivially_copyable_v<sMsgUserListByCountry> && sizeof(sMsgUserListByCountry) == 3000 &&
              offsetof(sMsgUserListByCountry, szName) == 200 && offsetof(sMsgUserListByCountry, siLevel) == 1200 &&
              offsetof(sMsgUserListByCountry, szText) == 1400);

constexpr UI32 kLowLevelListBody = 20 * 48;

// 7614: a buff into an entry of the player's buff record.
struct sMsgAddBuf {
    UI8 uiPad[2];
    SI16 siIndex;
    SI32 siKindAndPower;  // the kind in the low 16 bits, the second value in the high 16
    SI32 siType;          // kept as 16 bits
    SI32 siOverTime;
};
static_assert(std::is_trivially_copyable_v<sMsgAddBuf> && sizeof(sMsgAddBuf) == 16 &&
              offsetof(sMsgAddBuf, siIndex) == 2 && offsetof(sMsgAddBuf, siOverTime) == 12);

// 7813: the reward (not read), the inventory slot, the item and the money after it.
struct sMsgReceiveSystemReward {
    sGiveItemInfo clReward;
    SI16 siSlot;
    UI8 uiPad[2];
    cltItem clItem;
    SI64 siMoney;
};
static_assert(std::is_trivially_copyable_v<sMsgReceiveSystemReward> && sizeof(sMsgReceiveSystemReward) == 488 &&
              offsetof(sMsgReceiveSystemReward, siSlot) == 392 && offsetof(sMsgReceiveSystemReward, clItem) == 396 &&
              offsetof(sMsgReceiveSystemReward, siMoney) == 480);

// The reward list's requests: 7810 (SI32 0) asks for the list, 7812 claims one sGiveItemInfo.
constexpr UI16 GAMEMSG_REQUEST_SYSTEMREWARDLIST = 7810;
constexpr UI16 GAMEMSG_REQUEST_RECEIVESYSTEMREWARD = 7812;
static_assert(kPacketHeaderSize + sizeof(sGiveItemInfo) == 397);
