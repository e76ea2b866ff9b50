// The server's settings text (ServerSettings.txt) and its command line, fed from bytes: the text is
// read as the file's lines, then split at NUL bytes into "--key value" arguments (no settings file
// named there is read).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "server/core/ServerSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    cltServerSettings settings;
    std::string why;
    settings.ReadText(text, &why);
    std::vector<std::string> args;
    std::string word;
    for (char c : text) {
        if (c == 0) {
            args.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    args.push_back(word);
    // a named settings file would read whatever path the input spells
    for (std::string& a : args)
        if (a == "--settings") a = "--unknown";
    cltServerSettings fromArgs;
    fromArgs.ReadArgs(args, &why);
    return 0;
}
