#pragma once
// The fees of the post office's part of its structure information, beside the office's requests.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/protocol/Msg2000PostOfficeRequests.h"
#include "common/records/DateMoney.h"

// The office's part of its structure information: the two fees and the price of one message.
struct cltPostOfficePart {
    cltFee clMoneyFee;
    cltFee clItemFee;
    SI64 siMsgFee;
};
static_assert(sizeof(cltPostOfficePart) == 56 && offsetof(cltPostOfficePart, siMsgFee) == 48);

