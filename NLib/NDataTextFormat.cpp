/*
 * Walks a format string once, copying plain characters and rebuilding each conversion as a checked
 * one of its own before snprintf sees it. Arguments are consumed strictly from left to right, one
 * per conversion other than %%. The text is gathered in a string and copied to the caller's buffer
 * only after the whole format was accepted, so a failure halfway leaves no partial text.
 */
#include "NLib/NDataTextFormat.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/CodePage.h"

namespace {

bool IsFlag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads up to three digits into spec; false for more.
bool ReadDigits(const char*& p, std::string& spec) {
    // The limit holds width and precision to 999, which bounds the padding a data file can ask
    // for. No digits at all is valid and adds nothing.
    int n = 0;
    while (IsDigit(*p)) {
        if (++n > 3) return false;
        spec += *p++;
    }
    return true;
}

}  // namespace

// Each piece goes to snprintf as a conversion this function has read and matched to its argument.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
bool FormatDataText(char* out, size_t outSize, const char* format, std::initializer_list<cltDataTextArg> args) {
    if (!out || outSize == 0) return false;
    // Set before any check of the format, so every later false return leaves an empty text.
    out[0] = 0;
    if (!format) return false;
    std::string result;
    const cltDataTextArg* next = args.begin();
    // '%' is never the trail byte of a double-byte character in the editions' code pages, so the
    // walk may go byte by byte.
    for (const char* p = format; *p;) {
        if (*p != '%') {
            result += *p++;
            continue;
        }
        ++p;
        if (*p == '%') {
            result += '%';
            ++p;
            continue;
        }
        std::string spec = "%";
        while (IsFlag(*p)) spec += *p++;
        if (!ReadDigits(p, spec)) return false;
        if (*p == '.') {
            spec += *p++;
            if (!ReadDigits(p, spec)) return false;
        }
        bool wide = false;
        // The length prefix is consumed but not copied to spec; only its width is remembered. "ll"
        // has to be tested before 'l', or its second letter would be taken for the conversion.
        if (std::strncmp(p, "I64", 3) == 0) {
            wide = true;
            p += 3;
        } else if (std::strncmp(p, "ll", 2) == 0) {
            wide = true;
            p += 2;
        } else if (std::strncmp(p, "I32", 3) == 0) {
            p += 3;
        } else if (*p == 'l') {
            ++p;
        }
        const char conv = *p;
        // Catches a format that ends inside a conversion. It must come before the strchr tests
        // below, because strchr also finds the terminating zero.
        if (conv == 0) return false;
        ++p;
        if (next == args.end()) return false;
        const cltDataTextArg& arg = *next++;
        char piece[1100];
        int n;
        if (conv == 's') {
            if (wide || arg.GetKind() != cltDataTextArg::Kind::Text) return false;
            spec += 's';
            n = std::snprintf(piece, sizeof piece, spec.c_str(), arg.GetText());
            // snprintf returns the length it needed, not the length it wrote, so n is the exact
            // size for the second pass.
            if (n >= static_cast<int>(sizeof piece)) {
                // A long text argument: write it whole rather than through the small buffer.
                std::string big(static_cast<size_t>(n) + 1, '\0');
                std::snprintf(big.data(), big.size(), spec.c_str(), arg.GetText());
                result.append(big.data(), static_cast<size_t>(n));
                continue;
            }
        } else if (std::strchr("fFeEgG", conv)) {
            if (wide || arg.GetKind() != cltDataTextArg::Kind::Double) return false;
            spec += conv;
            n = std::snprintf(piece, sizeof piece, spec.c_str(), arg.GetDouble());
        } else if (conv == 'c') {
            if (wide || arg.GetKind() != cltDataTextArg::Kind::Char) return false;
            spec += 'c';
            n = std::snprintf(piece, sizeof piece, spec.c_str(), static_cast<int>(arg.GetNumber()));
        } else if (std::strchr("diuxXo", conv)) {
            const auto want = wide ? cltDataTextArg::Kind::Int64 : cltDataTextArg::Kind::Int32;
            if (arg.GetKind() != want) return false;
            // Integers of both widths are passed as 64-bit values, so spec gets "ll" whatever
            // prefix the format had.
            spec += "ll";
            spec += conv;
            const bool isSigned = conv == 'd' || conv == 'i';
            if (isSigned) {
                n = std::snprintf(piece, sizeof piece, spec.c_str(), static_cast<long long>(arg.GetNumber()));
            } else {
                // Unsigned forms show the argument's own bits: 32 of them for a 32-bit argument.
                unsigned long long bits = wide ? static_cast<unsigned long long>(arg.GetNumber())
                                               : static_cast<UI32>(arg.GetNumber());
                n = std::snprintf(piece, sizeof piece, spec.c_str(), bits);
            }
        } else {
            return false;
        }
        if (n < 0) return false;
        // A double can outgrow piece: 1e308 under %.999f needs 309 + 1 + 999 = 1309 characters, of
        // which the first 1099 are kept.
        result.append(piece, static_cast<size_t>(n) < sizeof piece ? static_cast<size_t>(n) : sizeof piece - 1);
    }
    // outSize is at least 1 here, so the subtraction cannot wrap, and the terminator fits after
    // the cut.
    size_t cut = platform::SafeCutLength(result.data(), result.size(), outSize - 1);
    std::memcpy(out, result.data(), cut);
    out[cut] = 0;
    return true;
}
#pragma GCC diagnostic pop
