/*
 * Expands a printf-style text piece by piece, checking each conversion against the type of its
 * argument before snprintf sees it. The result grows in a string and reaches the caller's buffer
 * only at the end, so a failure halfway leaves the buffer empty.
 */
#include "common/kinds/KindTextFormat.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/CodePage.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool FormatKindText(char* out, size_t outSize, const char* format, std::initializer_list<cltKindTextArg> args) {
    if (!out || outSize == 0) return false;
    out[0] = 0;
    if (!format) return false;
    std::string text;
    const cltKindTextArg* next = args.begin();
    for (const char* p = format; *p;) {
        if (*p != '%') {
            text += *p++;
            continue;
        }
        ++p;
        if (*p == '%') {
            text += '%';
            ++p;
            continue;
        }
        std::string spec = "%";
        while (*p && std::strchr("-+ #0", *p)) spec += *p++;
        for (int n = 0; IsDigit(*p); ++n) {
            // A fourth digit is refused, which keeps widths and precisions at 999 or below.
            if (n == 3) return false;
            spec += *p++;
        }
        if (*p == '.') {
            spec += *p++;
            for (int n = 0; IsDigit(*p); ++n) {
                if (n == 3) return false;
                spec += *p++;
            }
        }
        // The length prefix is read but not copied, since the argument is passed as a 32-bit int:
        // "%I32d" becomes "%d". An "ll" is not consumed and fails below as an unknown conversion.
        bool lengthGiven = false;
        if (std::strncmp(p, "I32", 3) == 0) {
            p += 3;
            lengthGiven = true;
        } else if (*p == 'l' && p[1] != 'l') {
            ++p;
            lengthGiven = true;
        }
        char conv = *p;
        // strchr also finds the closing zero of its list, so a text ending in the middle of a
        // conversion must be caught before the tests below.
        if (!conv) return false;
        ++p;
        if (next == args.end()) return false;
        const cltKindTextArg& arg = *next++;
        // A longer piece, such as one of width 600, is cut to 511 characters by snprintf.
        char piece[512];
        if (std::strchr("diuxXo", conv)) {
            if (arg.IsDouble()) return false;
            spec += conv;
            std::snprintf(piece, sizeof piece, spec.c_str(), arg.GetInt());
        } else if (std::strchr("fFeEgG", conv) && !lengthGiven) {
            if (!arg.IsDouble()) return false;
            spec += conv;
            std::snprintf(piece, sizeof piece, spec.c_str(), arg.GetDouble());
        } else {
            return false;
        }
        text += piece;
    }
    platform::CopyText(out, outSize, text.c_str());
    return true;
}
