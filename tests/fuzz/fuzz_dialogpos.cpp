// The saved dialog positions (Config/DLGPOS1024.dat and its full-screen twin), a text file the
// player can edit. Whatever it holds, the table keeps its 389 entries, and what it holds after a
// load is written and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "NLib/NClientUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cltDialogPosTable table;
    table.LoadText(reinterpret_cast<const char*>(data), size);
    if (table.Get(-1) || table.Get(MAX_DIALOG_POS)) __builtin_trap();

    // The file's own form, as Save writes it.
    std::string text;
    char line[64];
    for (SI32 i = 0; i < MAX_DIALOG_POS; ++i) {
        const sDialogPos* e = table.Get(i);
        std::snprintf(line, sizeof line, "%d %d %d\r\n", e->uiFlag, e->siX, e->siY);
        text += line;
    }
    cltDialogPosTable again;
    again.LoadText(text.data(), text.size());
    for (SI32 i = 0; i < MAX_DIALOG_POS; ++i) {
        const sDialogPos* a = table.Get(i);
        const sDialogPos* b = again.Get(i);
        if (a->uiFlag != b->uiFlag || a->siX != b->siX || a->siY != b->siY) __builtin_trap();
    }
    return 0;
}
