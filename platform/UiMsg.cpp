#include "platform/UiMsg.h"

namespace platform {

intptr_t KeyLParam(int scanCode, bool release, bool alt) {
    uint32_t v = 1u | (static_cast<uint32_t>(scanCode & 0xFF) << 16);
    // a scan code of 0 would leave the value below the synthesised mark
    if ((v >> 16) == 0) v |= 1u << 16;
    if (alt) v |= 1u << 29;
    if (release) v |= (1u << 30) | (1u << 31);
    return static_cast<intptr_t>(v);
}

}  // namespace platform
