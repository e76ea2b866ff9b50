// The text of a letter from any record of up to 304 bytes: the first byte picks the output's size,
// the rest is the record. Whatever the bytes, the text is ended within the output and nothing is
// read or written past the record or the output.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/NTextMgr.h"
#include "common/systems/cltLetterUnit.h"
#include "platform/ErrorSink.h"

namespace {

// The texts the letters use, each with its placeholders and conversions, so that the fills and the
// checked formats run.
std::string FixtureTexts() {
    std::string rows;
    auto row = [&rows](int n, const char* text) { rows += std::to_string(n) + "\t" + text + "\n"; };
    for (int n : {2898, 2899, 2902, 2903, 2904, 2905, 2906, 2907, 2909, 2910, 2911, 2912, 2913, 2916, 2917,
                  2918, 2921, 2922, 2923, 2924, 2925, 2929, 2930, 2931, 2932, 2933, 2934, 2936, 2937, 2940,
                  2941, 2942, 2946, 2947, 2948, 2949, 2950, 3251, 3252, 3253, 3254, 3255, 6254, 6258, 6276,
                  6566, 6597, 6742, 7134, 8781, 9123, 9833, 10017, 10018, 10188})
        row(n, "#village# #index# #money# #fee# #item# #name# #user# ## #itemname# %s %d");
    for (int n : {2914, 2915, 2919, 2920, 2926, 2939, 2951, 6011, 6012, 6740, 6744, 6864, 10023, 10025}) row(n, "[%s]");
    for (int n : {2935, 2938, 8651, 10061, 10065, 10067}) row(n, "%s and %s");
    for (int n : {2952, 2953, 2954, 5527, 5528}) row(n, "%d.%d.%d");
    row(5152, "%s %d.%d.%d");
    row(5153, "%s %d.%d.%d");
    row(5838, "%d %s");
    row(6385, "%s %d %d %d");
    row(6253, "%d %s %d");
    row(6427, "%s %d %s %d");
    row(6695, "%s %s %d %d");
    row(7513, "%s %s %d %s");
    row(10029, "%s %d %s %d");
    row(10030, "%d %s %d");
    row(10063, "%s %s %s");
    return rows;
}

// The text manager's table form: UTF-16LE cells (the texts here are ASCII).
std::vector<char> TableBytes(const std::string& text) {
    std::vector<char> out;
    for (char c : text) {
        if (c == '\n') {
            out.insert(out.end(), {'\r', 0, '\n', 0});
            continue;
        }
        out.push_back(c);
        out.push_back(0);
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        platform::SetErrorEcho(false);
        g_clTextMgr.Init();
        const std::vector<char> texts = TableBytes(FixtureTexts());
        g_clTextMgr.LoadFromMemory(texts.data(), texts.size(), 1);
        return true;
    }();
    (void)ready;
    if (size < 1 || size > 1 + MAX_LETTER_SIZE) return 0;
    const SI32 outSize = 1 + data[0] * 4;  // 1 .. 1,021
    const cltLetterUnit letter(data + 1, size - 1);
    // the output exactly as large as its size, so that an over-write shows
    std::vector<char> out(static_cast<size_t>(outSize));
    letter.GetText(out.data(), outSize);
    if (::strnlen(out.data(), out.size()) >= out.size()) __builtin_trap();
    platform::TakeRecordedErrors();
    return 0;
}
