#pragma once
// Block 8100: server events and their gates, the PVP league, the seasonal gates.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"

constexpr UI16 GAMEMSG_REQUEST_EVENTGATE = 8105;   // header only
constexpr UI16 GAMEMSG_REQUEST_SERVERGATE = 8111;  // header only
constexpr UI16 GAMEMSG_RESPONSE_SERVEREVENT_INDUNINFO = 8112;
constexpr UI16 GAMEMSG_REQUEST_PVP_STEP = 8138;    // sMsgPVPStep
constexpr UI16 GAMEMSG_REQUEST_SANTAGATE = 8168;

// 8112: a wave instance's status to one person. The listed fields end at 28; the stated 37 bytes
// put four reserved bytes after them.
struct sMsgServerEventIndunInfo {
    SI16 siServerValue;
    UI8 uiReserved2[2];
    SI32 siWave;
    SI32 siTimeLeft;
    SI32 siMonstersLeft;
    SI32 siCounter[2];
    SI32 siScore;
    UI8 uiReserved28[4];

    // The client reads the two counters as one unsigned 64-bit score, low word first.
    UI64 GetScore64() const {
        return static_cast<UI32>(siCounter[0]) | static_cast<UI64>(static_cast<UI32>(siCounter[1])) << 32;
    }
};
VARDUN_WIRE_RECORD(sMsgServerEventIndunInfo, 32);
static_assert(offsetof(sMsgServerEventIndunInfo, siWave) == 4 &&
              offsetof(sMsgServerEventIndunInfo, siTimeLeft) == 8 &&
              offsetof(sMsgServerEventIndunInfo, siMonstersLeft) == 12 &&
              offsetof(sMsgServerEventIndunInfo, siCounter) == 16 && offsetof(sMsgServerEventIndunInfo, siScore) == 24 &&
              kPacketHeaderSize + sizeof(sMsgServerEventIndunInfo) == 37);

// 8138: a step of the player's PVP.
struct sMsgPVPStep {
    SI16 siStep;  // 1 the PVP start, 7 the PVP wait ended
    UI8 uiPad[2];
    SI32 siValue;
};
static_assert(sizeof(sMsgPVPStep) == 8 && offsetof(sMsgPVPStep, siValue) == 4 &&
              std::is_trivially_copyable_v<sMsgPVPStep>);
