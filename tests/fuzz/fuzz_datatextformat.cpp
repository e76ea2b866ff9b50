// Arbitrary data texts through the checked formatter.
#include <cstdint>
#include <string>

#include "NLib/NDataTextFormat.h"

// Runs one format string, cut at its first zero byte, against mixed, text-only and single-integer
// arguments, the last with a one-character output buffer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string format(reinterpret_cast<const char*>(data), size);
    char out[64];
    FormatDataText(out, sizeof out, format.c_str(), {SI32{-7}, SI64{1234567890123LL}, "text", '%'});
    FormatDataText(out, sizeof out, format.c_str(), {"a", "b"});
    FormatDataText(out, 1, format.c_str(), {SI32{1}});
    return 0;
}
