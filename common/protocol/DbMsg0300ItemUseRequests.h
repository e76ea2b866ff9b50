#pragma once
// The requests and messages of the server character's item use beyond the inventory block: a skill
// book learnt, a timed service started, the prize wheel's values asked for, and what the person's
// own client and everybody else see of a horse, a firework and a prize wheel.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg1500HouseBodies.h"
#include "common/protocol/Msg8100BoxBodies.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 DBMSG_REQUEST_SKILLBOOK = 200;
constexpr UI16 DBMSG_REQUEST_SETTIMEDSERVICE = 6450;
constexpr UI16 DBMSG_REQUEST_ITEMUSEVALUES = 9055;  // answered by 9056 (DbMsg0300Inventory.h)

// The item use's answers other blocks name.
static_assert(GAMEMSG_RESPONSE_HORSENOTICE == 139 && GAMEMSG_RESPONSE_HORSEFULL == 140 &&
              GAMEMSG_RESPONSE_FEASTEFFECT == 2616 && GAMEMSG_RESPONSE_ROULETTEBOXLIST == 8129);

// 200: a skill learnt from a book, the book taken by the database manager.
struct sDBRequest_SkillBook {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    UI8 uiSkillUnique;
    UI8 uiOne;
    UI8 uiSkillType;
    UI8 bKindNotAllowed;
    cltItem clBook;

    sDBRequest_SkillBook() {
        ZeroRecord(this);
        clHead = sDBRequest_Head(DBMSG_REQUEST_SKILLBOOK, sizeof *this);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_SkillBook, 100);
static_assert(offsetof(sDBRequest_SkillBook, siPersonID) == 8 && offsetof(sDBRequest_SkillBook, uiSkillUnique) == 12 &&
              offsetof(sDBRequest_SkillBook, uiOne) == 13 && offsetof(sDBRequest_SkillBook, uiSkillType) == 14 &&
              offsetof(sDBRequest_SkillBook, bKindNotAllowed) == 15 && offsetof(sDBRequest_SkillBook, clBook) == 16);

// 6450: a timed service of a kind for a duration; the head's character id is the index in the
// server's client pool.
struct sDBRequest_SetTimedService {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI16 siServiceKind;
    UI8 uiPad14[2];
    SI32 siDuration;
    cltItem clItem;
    SI16 siValue;
    UI8 uiPad106[2];

    sDBRequest_SetTimedService() {
        ZeroRecord(this);
        clHead = sDBRequest_Head(DBMSG_REQUEST_SETTIMEDSERVICE, sizeof *this);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_SetTimedService, 108);
static_assert(offsetof(sDBRequest_SetTimedService, siPersonID) == 8 &&
              offsetof(sDBRequest_SetTimedService, siServiceKind) == 12 &&
              offsetof(sDBRequest_SetTimedService, siDuration) == 16 && offsetof(sDBRequest_SetTimedService, clItem) == 20 &&
              offsetof(sDBRequest_SetTimedService, siValue) == 104);

// 9055: the values of a prize-wheel box, asked when the wheel starts; answered by 9056.
struct sDBRequest_ItemUseValues {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siCharID;
    SI32 siBoxUnique;

    sDBRequest_ItemUseValues(SI32 personId, SI32 charId, SI32 boxUnique)
        : clHead(DBMSG_REQUEST_ITEMUSEVALUES, sizeof *this), siPersonID(personId), siCharID(charId), siBoxUnique(boxUnique) {}
};
VARDUN_WIRE_RECORD(sDBRequest_ItemUseValues, 20);
static_assert(offsetof(sDBRequest_ItemUseValues, siPersonID) == 8 && offsetof(sDBRequest_ItemUseValues, siCharID) == 12 &&
              offsetof(sDBRequest_ItemUseValues, siBoxUnique) == 16);

// 139: a horse somebody made, to everybody.
struct sMsgHorseNotice {
    char szName[20];
    SI32 siPersonID;
    SI32 siHorseType;
    SI32 siZero;
};
VARDUN_WIRE_RECORD(sMsgHorseNotice, 32);
static_assert(offsetof(sMsgHorseNotice, siPersonID) == 20 && offsetof(sMsgHorseNotice, siHorseType) == 24);

// 140: no horse entry was free.
struct sMsgHorseFull {
    SI16 siZero;
};
VARDUN_WIRE_RECORD(sMsgHorseFull, 2);

// 2616: a firework's effect at a tile.
struct sMsgFirework {
    SI16 siEffect;
    SI16 siX;
    SI16 siY;
};
VARDUN_WIRE_RECORD(sMsgFirework, 6);

// One prize of a wheel: its weight, the unique and the count range.
struct sRoulettePrize {
    SI32 siWeight;
    SI32 siUnique;
    SI32 siMinCount;
    SI32 siMaxCount;
};
VARDUN_WIRE_RECORD(sRoulettePrize, 16);

// 8129: a wheel's 48 prizes, their count and the box unique.
constexpr SI32 MAX_ROULETTE_PRIZE = 48;
struct sMsgRouletteBoxList {
    sRoulettePrize clPrize[MAX_ROULETTE_PRIZE];
    SI32 siCount;
    SI32 siBoxUnique;
};
VARDUN_WIRE_RECORD(sMsgRouletteBoxList, 776);
static_assert(offsetof(sMsgRouletteBoxList, siCount) == 768 && offsetof(sMsgRouletteBoxList, siBoxUnique) == 772);
