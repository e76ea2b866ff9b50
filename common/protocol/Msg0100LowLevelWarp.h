#pragma once
// 130: the free warp of a low-level character to a map; its body is the paid warp's (sMsgPaidWarp,
// Msg0100NoticeAnswers.h) with no money.
#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_REQUEST_LOWLEVELWARP = 130;  // sMsgPaidWarp
