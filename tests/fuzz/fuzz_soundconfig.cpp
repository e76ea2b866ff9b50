// The options dialog's SoundConfig.dat line. The input's first byte gives the full-screen flag of
// the start; the rest is the file's bytes. Whatever the line holds, the dialog writes 27 numbers in
// their ranges, and reading what it wrote gives the same line again, but for position 4: a flag off
// there is written 0, which reads as on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "NLib/NClientSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const bool fullScreen = data[0] & 1;
    sSoundConfig config;
    config.Parse(reinterpret_cast<const char*>(data + 1), size - 1, fullScreen);
    const std::string line = config.Format();

    int count = 0;
    const char* p = line.c_str();
    while (*p) {
        char* end = nullptr;
        const long value = std::strtol(p, &end, 10);
        if (end == p || *end != ' ') __builtin_trap();
        ++count;
        if ((count == 14 && (value < -1 || value > 2)) || ((count == 17 || count == 18) && (value < 0 || value > 4)) ||
            (count != 14 && count != 17 && count != 18 && count != 22 && value != 0 && value != 1))
            __builtin_trap();
        if ((count == 6 || count == 9) && value != 0) __builtin_trap();  // never restored
        p = end + 1;
    }
    if (count != sSoundConfig::kPositions) __builtin_trap();
    if (config.bFullScreen != fullScreen || (fullScreen && !config.bReserved)) __builtin_trap();

    sSoundConfig again;
    again.Parse(line.data(), line.size(), fullScreen);
    std::string expected = line;
    expected[6] = '1';  // position 4 ("1 0 1 " before it: every earlier number is one digit)
    if (again.Format() != expected) __builtin_trap();
    return 0;
}
