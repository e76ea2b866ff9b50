#pragma once
// Block 6800: the paid changes of the character status family: the ability reset, the horse type,
// the name and the character kind, and the horse oil.
#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_REQUEST_HORSE_RESETABILITY = 6811;  // header only
constexpr UI16 GAMEMSG_REQUEST_HORSE_ADDABILITY = 6812;    // byte: 0 speed, 1 str, 2 dex, 3 mag
constexpr UI16 GAMEMSG_REQUEST_CHANGE_HORSEKIND = 6813;  // byte horse type
constexpr UI16 GAMEMSG_REQUEST_CHANGE_NAME = 6814;     // 20-byte name
constexpr UI16 GAMEMSG_REQUEST_CHANGE_CHARKIND = 6816;  // byte character kind
constexpr UI16 GAMEMSG_REQUEST_HORSE_USEHORSEITEM = 6818;  // header only
constexpr UI16 GAMEMSG_REQUEST_HORSE_OIL = 6842;       // i32 item unique

struct sMsgChangeName {
    char szName[20];
};
VARDUN_WIRE_RECORD(sMsgChangeName, 20);
