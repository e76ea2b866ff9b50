// Arbitrary lines through the line splitter and the value scanners.
#include <cstdint>
#include <cstring>
#include <string>

#include "NLib/NTextScan.h"

// Runs one text through the splitter, a scan with the picked format, a field scan and both hex
// converters. Nothing is compared; the calls only have to stay within their buffers, some as small
// as four bytes. An empty input still runs, as an empty text with format 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first bytes choose a format; the rest is the text.
    static const char* const kFormats[] = {"%d %d %s", "%I64d %f %x %c", "%s %s %s %s", "%d%q", "%x %I64d %d"};
    size_t pick = size ? data[0] % (sizeof kFormats / sizeof kFormats[0]) : 0;
    std::string text(reinterpret_cast<const char*>(data) + (size ? 1 : 0), size ? size - 1 : 0);
    const char* t = text.c_str();

    SplitLineToTokens(t);
    // strlen reads each token to its end, which exposes one without a terminator.
    for (int i = 0; i < 30; ++i) (void)std::strlen(GetLineToken(i));

    SI32 a = 0, b = 0;
    SI64 big = 0;
    float f = 0;
    UI32 x = 0;
    char c = 0;
    char s1[8], s2[16], s3[4], s4[64];
    switch (pick) {
        case 0: ScanTokens(t, kFormats[0], &a, &b, s1); break;
        case 1: ScanTokens(t, kFormats[1], &big, &f, &x, &c); break;
        case 2: ScanTokens(t, kFormats[2], s1, s2, s3, s4); break;
        case 3: ScanTokens(t, kFormats[3], &a); break;
        default: ScanTokensBy(",;", t, kFormats[4], &x, &big, &a); break;
    }
    ScanFields("::", t, "%d %s %I64d", &a, s2, &big);

    UI8 bytes[16];
    HexTextToBytes(bytes, sizeof bytes, t);
    char hex[40];
    // Sixteen bytes at most become 32 digits, which fit in 40 with a terminator.
    BytesToHexText(data, size < 16 ? size : 16, hex, sizeof hex);
    return 0;
}
