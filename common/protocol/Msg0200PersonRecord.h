#pragma once
// Blocks 200 and 7200: the player's person record, whole or by its parts, as the game server sends
// it to the client.
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"
#include "common/records/cltPersonInfo.h"

constexpr UI16 GAMEMSG_RESPONSE_PERSON_FATHER = 202;
constexpr UI16 GAMEMSG_RESPONSE_PERSON_PARTNER = 213;
constexpr UI16 GAMEMSG_RESPONSE_PERSON_STATUS = 215;
constexpr UI16 GAMEMSG_RESPONSE_PERSON_TRIPLE = 216;
constexpr UI16 GAMEMSG_RESPONSE_PERSON_SKILL = 217;
constexpr UI16 GAMEMSG_RESPONSE_PERSON_ITEM = 219;
constexpr UI16 GAMEMSG_RESPONSE_PERSON_ACCOUNTVALUES = 220;
constexpr UI16 GAMEMSG_RESPONSE_PERSON_BLOCKA1 = 221;
constexpr UI16 GAMEMSG_RESPONSE_PERSON_BLOCKA2 = 222;
constexpr UI16 GAMEMSG_RESPONSE_PERSON_BLOCKB = 223;
constexpr UI16 GAMEMSG_RESPONSE_PERSON_QUESTINFO = 225;
constexpr UI16 GAMEMSG_RESPONSE_HORSE_INFO = 226;
constexpr UI16 GAMEMSG_RESPONSE_PERSON_NAMEVALUE = 227;
constexpr UI16 GAMEMSG_RESPONSE_PERSON_SIXVALUES = 229;
constexpr UI16 GAMEMSG_RESPONSE_PERSON_ALLINFO = 247;
constexpr UI16 GAMEMSG_RESPONSE_PERSON_TOTALINFO = 248;
constexpr UI16 GAMEMSG_RESPONSE_PERSON_ITEMSUMMON = 249;
constexpr UI16 GAMEMSG_RESPONSE_PERSON_QUESTVALUE = 286;
constexpr UI16 GAMEMSG_RESPONSE_ITEM_SLOTVALUES = 7237;

// The compact person record: the person record's bytes in order without its item slots and its
// summon part. Three runs of the record travel; the bytes the client does not read (the item-mall
// box and two pads) are left as the record has them.
struct sPersonTotalInfo {
    static constexpr UI32 kSize = 6928;
    // {offset in the compact record, offset in the person record, bytes}
    struct sRun {
        UI32 uiFrom, uiTo, uiBytes;
    };
    static constexpr sRun kRuns[] = {
        {0, 0, offsetof(cltPersonInfo, clCharItem)},                                    // basic, status, skills
        {1848, offsetof(cltPersonInfo, clCharRank), 2},                                // the rank value
        {2568, offsetof(cltPersonInfo, clBankMoney), 2588 - 2568},                     // the account values
        {2592, offsetof(cltPersonInfo, clStockAccount), 6776 - 2592},                  // blocks A, B .. daily quests
        {6776, offsetof(cltPersonInfo, clWorldMarket), 6826 - 6776},                   // market, SI16 value
        {6828, offsetof(cltPersonInfo, clBlock68), sizeof(cltPersonInfo) - offsetof(cltPersonInfo, clBlock68) - 4},
    };
    static_assert(offsetof(cltPersonInfo, clSummonInfo) - offsetof(cltPersonInfo, clStockAccount) == 6776 - 2592);
    static_assert(sizeof(cltPersonInfo) - 4 - offsetof(cltPersonInfo, clBlock68) == kSize - 4 - 6828);

    // Copies the runs of a compact record of kSize bytes into the person record.
    static void CopyInto(const UI8* compact, cltPersonInfo* person) {
        if (!compact || !person) return;
        auto* to = reinterpret_cast<UI8*>(person);
        for (const sRun& run : kRuns) std::memcpy(to + run.uiTo, compact + run.uiFrom, run.uiBytes);
    }
};

// 248: the compact record, then the character's four set-item values.
constexpr UI32 kPersonTotalInfoBody = sPersonTotalInfo::kSize + 4 * sizeof(SI16);
static_assert(kPersonTotalInfoBody == 6936);
// 247: the whole record, then the same four values (more than the dispatcher lets through).
constexpr UI32 kPersonAllInfoBody = sizeof(cltPersonInfo) + 4 * sizeof(SI16);
static_assert(kPersonAllInfoBody == 17848);
// 249: the item slots, then the summon part.
constexpr UI32 kPersonItemSummonBody = sizeof(cltPItemInfo) + sizeof(cltSummonInfo);
static_assert(kPersonItemSummonBody == 10912);

// 202: the teacher.
struct sMsgPersonFather {
    sPersonIdName clTeacher;
    UI8 uiValue;
    UI8 uiPad;
    char szText[MAX_PLAYER_NAME];
};
VARDUN_WIRE_RECORD(sMsgPersonFather, 48);
static_assert(offsetof(sMsgPersonFather, uiValue) == 24 && offsetof(sMsgPersonFather, szText) == 26);

// 7237: the five crystal slots' durability of one item slot.
struct sMsgItemSlotValues {
    SI16 siSlot;
    SI16 siValue[5];
};
VARDUN_WIRE_RECORD(sMsgItemSlotValues, 12);
