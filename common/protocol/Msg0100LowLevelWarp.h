#pragma once
// 130: the free warp of a low-level character to a map; its body is the paid warp's (sMsgPaidWarp,
// Msg0100NoticeAnswers.h) with no money.
#include "NLib/NDataTypes.h"
#include "common/protocol/SharedTypes.h"

