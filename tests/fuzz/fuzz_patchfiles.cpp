// Arbitrary launcher files: the first byte picks the reader (0 the patch texts, 1 the notes, 2 the
// view addresses, 3 the background bitmap), the rest is the file.
#include <cstdint>
#include <string>
#include <vector>

#include "launcher/PatchFiles.h"
#include "platform/ErrorSink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        platform::SetErrorEcho(false);
        return true;
    }();
    (void)quiet;
    if (size < 1) return 0;
    const uint8_t* file = data + 1;
    const size_t n = size - 1;
    switch (data[0] % 4) {
        case 0: {
            sPatchTexts texts;
            ParsePatchTexts(file, n, texts);
            break;
        }
        case 1: {
            std::vector<std::string> lines;
            AppendNoteLines(file, n, lines);
            break;
        }
        case 2: {
            std::string a, b;
            ParseBaseInfo(file, n, a, b);
            break;
        }
        default: {
            sPatchBitmap bitmap;
            ParseBitmap(file, n, bitmap);
            break;
        }
    }
    platform::TakeRecordedErrors();
    return 0;
}
