/*
 * Loads and saves the small settings that the game needs at its start. Readers bring one line, or
 * a container's body, into a fixed buffer and then take numbers from it with
 * ScanBlankSeparatedInts or cut out its first word; writers format a short text and hand it over
 * in one call. ReadServiceArea is the one function here that changes shared state,
 * g_clClientSettings, and it takes the full-screen flag as an argument, so that value has to be
 * known before it runs.
 */
#include "NLib/NStartupFiles.h"

#include <cstdio>
#include <cstring>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "NLib/NClientSettings.h"
#include "NLib/NLog.h"
#include "NLib/NNCRFile.h"
#include "NLib/NTextScan.h"
#include "NLib/ServiceArea.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"

namespace {

constexpr size_t kLineSize = 1024;  // a line is read with this limit, terminator included

// The two failures are kept apart because ReadVersion reports only PlainUnopened, while
// ReadGameMode treats both alike.
enum class SmallText {
    Read,
    Unreadable,     // missing, unreadable, or a container that is cut short
    PlainUnopened,  // not a container, but it cannot be opened as text
};

// Reads the text of a one-line file that may be a container: the body (cut to 1,023 bytes) or the
// first line of the plain file.
SmallText ReadSmallText(const char* fileName, char (&text)[kLineSize]) {
    text[0] = 0;
    UI32 length = 0;
    switch (LoadSniffedNCRText(fileName, text, sizeof text, &length)) {
        case NCRSniff::Container: return SmallText::Read;
        case NCRSniff::Unreadable: return SmallText::Unreadable;
        case NCRSniff::Refused: {
            // a body longer than the text buffer is cut; one the file does not hold is unreadable
            std::unique_ptr<UI8[]> body;
            if (!LoadNCRFileAlloc(fileName, body, length)) return SmallText::Unreadable;
            // One byte stays free for the terminator: a body of 5,000 bytes keeps 1,023, and the
            // zero lands on index 1,023, the last of the buffer.
            const size_t keep = length < kLineSize - 1 ? length : kLineSize - 1;
            std::memcpy(text, body.get(), keep);
            text[keep] = 0;
            return SmallText::Read;
        }
        case NCRSniff::Plain: break;
    }
    FILE* f = platform::OpenFile(fileName, "r");
    if (!f) return SmallText::PlainUnopened;
    // fgets gives null when there is nothing to read, which still counts as Read with an empty
    // text; ReadGameMode then yields its defaults and ReadVersion 0.
    if (!std::fgets(text, sizeof text, f)) text[0] = 0;
    std::fclose(f);
    return SmallText::Read;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int ScanBlankSeparatedInts(const char* text, SI32* out, int max) {
    if (!text || !out) return 0;
    int count = 0;
    const char* p = text;
    while (count < max) {
        while (*p && IsBlankChar(static_cast<unsigned char>(*p))) ++p;
        const char* q = p;
        bool negative = false;
        // A sign counts only with a digit right after it: "5 - 3" gives 5 alone, as the scan stops
        // at the lone minus.
        if (*q == '+' || *q == '-') negative = *q++ == '-';
        if (!IsDigit(*q)) break;
        SI64 value = 0;
        // Digits are added only while the value is within 32 bits, so it peaks at 21474836479, far
        // inside SI64. The later digits are still stepped over, or they would be taken for another
        // number: "99999999999" ends as the single value 2147483647.
        for (; IsDigit(*q); ++q)
            if (value <= INT32_MAX) value = value * 10 + (*q - '0');  // beyond 32 bits it saturates
        if (negative) value = -value;
        if (value > INT32_MAX) value = INT32_MAX;
        if (value < INT32_MIN) value = INT32_MIN;
        out[count++] = static_cast<SI32>(value);
        // No blank is demanded between numbers, so "1-2" gives 1 and -2.
        p = q;
    }
    return count;
}

bool ReadGameMode(SI32& programMode, SI32& screenMode, SI32& fullScreen, SI32& fourth, SI32& runMode) {
    char text[kLineSize];
    if (ReadSmallText(kGameModeFile, text) != SmallText::Read) {
        ReportError(" No <GameMode.dat> file", "Error");
        return false;
    }
    SI32 values[5] = {2, 1, 0, 0, 4};
    ScanBlankSeparatedInts(text, values, 5);  // the positions after the last number keep their defaults
    programMode = values[0];
    screenMode = values[1];
    fullScreen = values[2];
    fourth = values[3];
    runMode = values[4];
    return true;
}

bool WriteGameMode(SI32 programMode, SI32 screenMode, SI32 fullScreenChoice, SI32 runMode) {
    if (programMode < 1 || programMode > 3) return false;
    if (screenMode < 0 || screenMode > 2) return false;
    char text[128];
    // The longest text, "3 2 1 0 -2147483648", has 19 characters, so n is the full length and not
    // that of a cut text.
    const int n = std::snprintf(text, sizeof text, "%d %d %d %d %d", programMode, screenMode,
                                fullScreenChoice == 1 ? 1 : 0, 0, runMode);
    return WriteNCRFile(kGameModeFile, text, static_cast<size_t>(n));
}

bool ReadFullScreen(SI32& flag) {
    FILE* f = platform::OpenFile(kFullScreenFile, "r");
    if (!f) return false;
    char text[kLineSize] = {};
    if (!std::fgets(text, sizeof text, f)) text[0] = 0;
    std::fclose(f);
    SI32 value = 0;
    // The number is passed on as it stands, such as 2; ReadServiceArea takes a non-zero flag as
    // on, whereas WriteFullScreen stores 1 only for exactly 1.
    flag = ScanBlankSeparatedInts(text, &value, 1) == 1 ? value : 0;
    return true;
}

bool WriteFullScreen(SI32 flag) {
    if (flag < 0) return false;
    return WriteWholeFile(kFullScreenFile, flag == 1 ? "1" : "0", 1);
}

UI32 ServiceAreaFromName(const char* word) {
    static const struct {
        const char* name;
        UI32 area;
    } kAreas[] = {
        {"SERVICEAREA_KOREA", ConstServiceArea_Korea},     {"SERVICEAREA_CHINA", ConstServiceArea_China},
        {"SERVICEAREA_JAPAN", ConstServiceArea_Japan},     {"SERVICEAREA_ENGLISH", ConstServiceArea_English},
        {"SERVICEAREA_TAIWAN", ConstServiceArea_Taiwan},   {"SERVICEAREA_USA", ConstServiceArea_USA},
        {"SERVICEAREA_QZTCHINA", ConstServiceArea_QZTChina}, {"SERVICEAREA_EUROPE", ConstServiceArea_Europe},
    };
    if (!word) return 0;
    for (const auto& a : kAreas)
        if (std::strcmp(word, a.name) == 0) return a.area;
    return 0;
}

bool ReadServiceArea(UI32& area, SI32 fullScreenFlag) {
    FILE* f = platform::OpenFile(kServiceAreaFile, "r");
    if (!f) {
        ReportError(" No <ServiceArea.txt> file", "Error");
        return false;
    }
    char line[kLineSize] = {};
    if (!std::fgets(line, sizeof line, f)) line[0] = 0;
    std::fclose(f);

    // the first run of non-blank characters
    const char* p = line;
    while (*p && IsBlankChar(static_cast<unsigned char>(*p))) ++p;
    // As large as the line, so the longest possible word, 1,023 characters, fits with its
    // terminator and needs no length check.
    char word[kLineSize];
    size_t n = 0;
    while (p[n] && !IsBlankChar(static_cast<unsigned char>(p[n]))) ++n;
    std::memcpy(word, p, n);
    word[n] = 0;

    const UI32 found = ServiceAreaFromName(word);
    if (!found) {
        area = 0;
        ReportError("vc38fj", "fd3:%s", word);
        return false;
    }
    area = found;
    g_clClientSettings.bInterfaceSwitch = true;
    g_clClientSettings.bInterfaceSwitchCopy = true;
    g_clClientSettings.bFullScreen = fullScreenFlag != 0;
    g_clClientSettings.bFullScreenChoice = fullScreenFlag != 0;
    return true;
}

SI32 ReadVersion() {
    char text[kLineSize];
    switch (ReadSmallText(kVersionFile, text)) {
        case SmallText::Unreadable: return 0;
        case SmallText::PlainUnopened: ReportError(" No <Version.dat> file", "Error"); return 0;
        case SmallText::Read: break;
    }
    SI32 version = 0;
    return ScanBlankSeparatedInts(text, &version, 1) == 1 ? version : 0;
}

bool WriteVersion(SI32 version) {
    // 0 is ReadVersion's answer for no version, and the lower bound of 1 keeps it from being
    // stored as a real one.
    if (version < 1) return false;
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%d", version);
    return WriteNCRFile(kVersionFile, text, static_cast<size_t>(n));
}

void GetTestServerName(SI32 kind, char* text, size_t size) {
    // code-page 949 bytes: "test" and "none"
    static const char kTest[] = "\xC5\xD7\xBD\xBA\xC6\xAE";
    static const char kNone[] = "\xBE\xF8\xC0\xBD";
    switch (kind) {
        case 0: platform::CopyText(text, size, kTest); return;
        case 1: platform::CopyText(text, size, "jpn1"); return;
        case 2: platform::CopyText(text, size, "jpn2"); return;
        default:
            platform::CopyText(text, size, kNone);
            ReportError("fhjskhfjd", "servername:%s", kNone);
            return;
    }
}

bool ReadServerIPWord(char* word, size_t size) {
    constexpr size_t kFileMax = 64 * 1024;
    std::vector<char> text(kFileMax);
    switch (LoadSniffedNCRText(kServerIPFile, text.data(), text.size())) {
        case NCRSniff::Container:
            break;
        case NCRSniff::Plain: {
            std::vector<uint8_t> bytes;
            // The limit of 65,535 bytes leaves room in the buffer for the zero written below.
            if (!platform::ReadWholeFile(kServerIPFile, bytes, kFileMax - 1)) return false;
            if (!bytes.empty()) std::memcpy(text.data(), bytes.data(), bytes.size());  // an empty file has no data
            text[bytes.size()] = 0;
            break;
        }
        // A refused container ends here too; unlike in ReadSmallText, there is no second load into
        // a larger buffer.
        default:
            return false;
    }
    // isspace is undefined for negative values other than EOF, so bytes from 0x80 up need the cast
    // to unsigned char.
    const char* p = text.data();
    while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
    size_t n = 0;
    while (p[n] && !std::isspace(static_cast<unsigned char>(p[n])) && n < kServerIPWordMax) ++n;
    std::string found(p, n);
    // With a null word or a size of 0 nothing is copied, yet the answer is true, as it is for a
    // file of blanks, which gives an empty word.
    if (word && size) platform::CopyText(word, size, found.c_str());
    return true;
}
