#pragma once
// The requests the notice and confirm box and the notify window send as the player's answer: the
// exit, an answer to another player's request, the level-up step, the paid warp, the revive, the
// raccoon lords' questions, the bonus money, the mission quest, the server-event reply and the
// answers to the notify window's confirmation boxes. Requests that have a header already (7008
// closing the shop, 8138 the PVP step, 8168 the Santa gate, 6233 the polling gate) stay there.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_REQUEST_EXIT = 107;              // header only
constexpr UI16 GAMEMSG_REQUEST_GAMESERVER_LEAVE = 109;  // header only: back to the login (the exit window)
constexpr UI16 GAMEMSG_REQUEST_PAID_WARP = 6807;        // sMsgPaidWarp
constexpr UI16 GAMEMSG_REQUEST_REVIVE = 7225;           // sMsgRevive
constexpr UI16 GAMEMSG_REQUEST_REVIVE_ITEM = 7227;      // sMsgRevive
constexpr UI16 GAMEMSG_REQUEST_CONFIRM_VALUE = 7305;    // sMsgConfirmValue
constexpr UI16 GAMEMSG_REQUEST_RACCOONLORD = 7706;      // sMsgRaccoonLord
constexpr UI16 GAMEMSG_REQUEST_BONUS_MONEY = 7707;      // sMsgBonusMoney
constexpr UI16 GAMEMSG_REQUEST_SERVER_REPLY = 7961;     // sMsgServerReply
constexpr UI16 GAMEMSG_REQUEST_EVENT_ANSWER = 8145;     // sMsgEventAnswer

// 201: yes or no to the player who asked (kind 14 of the notice box).
struct sMsgAnswerRequester {
    SI32 siRequesterId;
    UI8 uiOne;     // always 1
    UI8 uiAnswer;  // 1 accept, 2 refuse
    UI8 uiPad[2];
};
VARDUN_WIRE_RECORD(sMsgAnswerRequester, 8);
static_assert(offsetof(sMsgAnswerRequester, uiAnswer) == 5 && kPacketHeaderSize + sizeof(sMsgAnswerRequester) == 13);

// 6806: the level-up reward step (1 at level 10, 3 at level 30).
struct sMsgLevelUpStep {
    SI16 siStep;
};
VARDUN_WIRE_RECORD(sMsgLevelUpStep, 2);

// 6807: a warp paid with money, or free with the pass item (fee 0).
struct sMsgPaidWarp {
    SI32 siMapIndex;
    SI32 siReserved4;
    SI64 siFee;
    UI8 uiFlag;
    UI8 uiPad[3];
    SI32 siReserved20;
};
VARDUN_WIRE_RECORD(sMsgPaidWarp, 24);
static_assert(offsetof(sMsgPaidWarp, siFee) == 8 && offsetof(sMsgPaidWarp, uiFlag) == 16 &&
              kPacketHeaderSize + sizeof(sMsgPaidWarp) == 29);

// 7225 and 7227: revive the own character (7227 with a revive item, mode 1, or in place, mode 2).
struct sMsgRevive {
    SI16 siCharId;
    SI16 siOne;   // always 1
    SI16 siMode;  // 1 for 7225; 1 or 2 for 7227
};
VARDUN_WIRE_RECORD(sMsgRevive, 6);
static_assert(offsetof(sMsgRevive, siMode) == 4 && kPacketHeaderSize + sizeof(sMsgRevive) == 11);

// 7305: a confirmed question of the notify window: the first value of the question's data.
struct sMsgConfirmValue {
    SI32 siValue;
};
VARDUN_WIRE_RECORD(sMsgConfirmValue, 4);

// 7706: one of the three raccoon lords, with the village flag (1) or the tile flag (0).
struct sMsgRaccoonLord {
    SI32 siNpc;
    SI32 siFlag;
};
VARDUN_WIRE_RECORD(sMsgRaccoonLord, 8);
static_assert(kPacketHeaderSize + sizeof(sMsgRaccoonLord) == 13);

// 7707: the bonus money is taken; the byte carries nothing.
struct sMsgBonusMoney {
    UI8 uiReserved;
};
VARDUN_WIRE_RECORD(sMsgBonusMoney, 1);

// 7912 and 7913: the mission quest taken or refused, with the quest's unique.
struct sMsgMissionQuest {
    SI32 siQuestUnique;
};
VARDUN_WIRE_RECORD(sMsgMissionQuest, 4);

// 7961: the reply to a server-event question (its mode and two of its values, B first).
struct sMsgServerReply {
    UI8 uiMode;
    UI8 uiPad[3];
    SI32 siValueB;
    SI32 siValueA;
};
VARDUN_WIRE_RECORD(sMsgServerReply, 12);
static_assert(offsetof(sMsgServerReply, siValueB) == 4 && offsetof(sMsgServerReply, siValueA) == 8 &&
              kPacketHeaderSize + sizeof(sMsgServerReply) == 17);

// 8145: the answer to an event question of the notify window, 1 yes and 0 no.
struct sMsgEventAnswer {
    UI8 uiYes;
};
VARDUN_WIRE_RECORD(sMsgEventAnswer, 1);
