#pragma once
// The fees of the post office's part of its structure information, beside the office's requests.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/protocol/Msg2000PostOfficeRequests.h"
#include "common/records/DateMoney.h"
#include "common/systems/cltStrKindParts.h"  // cltPostOfficePart
