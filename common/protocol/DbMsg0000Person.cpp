/*
 * Fills a money-change request, zeroing the whole record before any field is set.
 */
#include "common/protocol/DbMsg0000Person.h"

#include <cstring>

sDBRequest_ChangeMoney::sDBRequest_ChangeMoney(SI32 personId, SI16 charId, SI16 reason, SI64 change, const char* text) {
    ZeroRecord(this);
    clHead = sDBRequest_Head(DBMSG_REQUEST_CHANGEMONEY, sizeof *this);
    siPersonID = personId;
    siCharID = charId;
    siReason = reason;
    siChangeMoney = change;
    // At most 127 characters are copied, so the zero fill still ends a longer text.
    if (text) std::strncpy(szText, text, sizeof szText - 1);
}
