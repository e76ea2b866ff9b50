// The key bindings' file may be written by anyone: each input is read as its bytes, and a file that
// parses must write back the same bytes and name only slots the bindings can look up.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "dialogs/quest/quest/CNMyKeyDlg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cltMyKeySlots slots;
    slots.fill(-1);
    if (!mykey::ParseSlots(data, size, slots)) return 0;
    UI8 back[mykey::kFileSize];
    mykey::WriteSlots(slots, back);
    if (std::memcmp(back, data, sizeof back) != 0) std::abort();
    for (SI32 slot : slots) (void)CNMyKeyDlg::GetTextNumber(slot);
    return 0;
}
