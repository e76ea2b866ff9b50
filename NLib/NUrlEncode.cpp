/*
 * Escapes text for URLs byte by byte, in two dialects that share AppendEscaped. UrlEncode writes a
 * space as '+' and takes a counted view, so a zero byte inside becomes "%00"; PercentEncode writes
 * a space as "%20" and stops at the first zero byte.
 */
#include "NLib/NUrlEncode.h"

namespace {

// The C library's classification in its default locale, on unsigned bytes.
bool IsAsciiAlnum(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsUnreserved(unsigned char c) { return IsAsciiAlnum(c) || c == '-' || c == '_' || c == '.' || c == '~'; }

const char kHex[] = "0123456789ABCDEF";

void AppendEscaped(std::string& out, unsigned char c) {
    // The high four bits come first: 0xE9 gives "%E9".
    out.push_back('%');
    out.push_back(kHex[c >> 4]);
    out.push_back(kHex[c & 15]);
}

bool IsSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::string UrlEncode(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // Without the unsigned cast, bytes from 128 up could be negative and index outside kHex.
        const unsigned char c = static_cast<unsigned char>(ch);
        if (IsAsciiAlnum(c) || c == '@') {
            out.push_back(static_cast<char>(c));
        } else if (IsSpace(c)) {
            out.push_back('+');
        } else {
            AppendEscaped(out, c);
        }
    }
    return out;
}

std::string PercentEncode(const char* text) {
    std::string out;
    for (const char* p = text; p && *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (IsUnreserved(c)) out.push_back(static_cast<char>(c));
        else AppendEscaped(out, c);
    }
    return out;
}
