/*
 * Resets a character slot part by part; the zeroed time means no deletion is pending.
 */
#include "common/records/CharSlotInfo.h"

#include <cstring>

void sCharSlotInfo::Init() {
    clBI.Init();
    clIP.Init();
    for (cltItem& item : clCharItem) item.Init();
    std::memset(&stDelTime, 0, sizeof stDelTime);
    std::memset(uiReserved, 0, sizeof uiReserved);
}
