#pragma once
// Block 200: characters, their effects and orders, names, play time and timed bonuses.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/BasicRecords.h"
#include "common/records/RecordBase.h"

constexpr UI16 GAMEMSG_RESPONSE_CHAR_EFFECT = 231;
// 240 asks the server for an order of the player's character, 241 tells the clients of an order a
// character took: the header and an sOrder, 29 bytes.
constexpr UI16 GAMEMSG_REQUEST_ORDER = 240;
constexpr UI16 GAMEMSG_RESPONSE_ORDER = 241;
constexpr SI32 ORDER_MSG_SIZE = 29;
static_assert(kPacketHeaderSize + sizeof(sOrder) == ORDER_MSG_SIZE);
constexpr UI16 GAMEMSG_REQUEST_CHAR_UNIQUE = 243;  // the char unique
constexpr UI16 GAMEMSG_REQUEST_PLAYTIME = 265;
constexpr UI16 GAMEMSG_RESPONSE_PLAYTIME = 266;
constexpr UI16 GAMEMSG_RESPONSE_HIT = 268;
constexpr UI16 GAMEMSG_RESPONSE_CHAR_PAIR = 271;
constexpr UI16 kStatusRequest275 = 275;  // a char unique widened to 32 bits

// 231: a character's effect value: the char unique and an effect record, 29 bytes in all.
struct sMsgCharStatus {
    SI16 siCharUnique;
    UI8 uiReserved[2];
    sEffectValue clEffect;

    void Init(SI16 charUnique, const sEffectValue& effect);
};
VARDUN_WIRE_RECORD(sMsgCharStatus, 24);
static_assert(offsetof(sMsgCharStatus, clEffect) == 4 && kPacketHeaderSize + sizeof(sMsgCharStatus) == 29);

// 268: one hit's result. Every record is zero-filled before it is written.
struct sMsgHit {
    SI16 siCharUnique;
    UI8 uiPad1[2];
    SI32 siDamage;
    SI32 siLife;
    SI32 siEffect;
    UI8 uiCritical;
    UI8 uiHitMotion;
    UI8 uiMiss;
    UI8 uiDodge;
    UI8 uiNotMonster;
    UI8 uiPad2[3];
};
VARDUN_WIRE_RECORD(sMsgHit, 24);
static_assert(offsetof(sMsgHit, siDamage) == 4 && offsetof(sMsgHit, siEffect) == 12 && offsetof(sMsgHit, uiMiss) == 18 &&
              offsetof(sMsgHit, uiNotMonster) == 20);

// 271: a character's timed bonuses after one of them expired.
struct sMsgCharTimedBonus {
    SI16 siCharUnique;
    SI16 siDefenceBonus;
    SI16 siAttackBonus;
};
VARDUN_WIRE_RECORD(sMsgCharTimedBonus, 6);
static_assert(offsetof(sMsgCharTimedBonus, siDefenceBonus) == 2 && offsetof(sMsgCharTimedBonus, siAttackBonus) == 4);
