/*
 * Decides whether a name may be used: the code-page text is converted to UTF-16, and each unit
 * must fall in a character range that the current service area admits. The range tests know
 * nothing of areas; the switch in IsAllowed is what ties them together.
 */
#include "common/records/NameChars.h"

#include <string>

#include "NLib/cltCommonLogic.h"
#include "platform/CodePage.h"

namespace {
constexpr size_t kMaxNameUnits = 31;  // a 32-unit buffer with its terminator

inline bool InRange(char16_t c, char16_t lo, char16_t hi) { return c >= lo && c <= hi; }

// An area that matches no case refuses even digits and Latin letters.
bool IsAllowed(UI32 area, char16_t c) {
    const bool plain = IsDigitChar(c) || IsLatinLetterChar(c);
    switch (area) {
        case ConstServiceArea_Korea:
            return plain || IsHangulSyllableChar(c);
        case ConstServiceArea_China: case ConstServiceArea_Taiwan: case ConstServiceArea_QZTChina:
            return plain || IsCjkIdeographChar(c);
        case ConstServiceArea_Japan:
            return plain || IsHiraganaChar(c) || IsKatakanaChar(c) || IsCjkRadicalChar(c) || IsCjkSymbolChar(c) ||
                   IsCjkCompatibilityChar(c) || IsCjkCompatibilityIdeographChar(c) || IsCjkExtensionAChar(c) ||
                   IsFullwidthFormChar(c) || IsCjkCompatibilityFormChar(c) || IsCjkIdeographChar(c);
        case ConstServiceArea_English: case ConstServiceArea_USA: case ConstServiceArea_Europe:
            return plain;
        default:
            return false;
    }
}

}  // namespace

bool IsDigitChar(char16_t c) { return InRange(c, 0x30, 0x39); }
bool IsLatinLetterChar(char16_t c) { return InRange(c, 0x41, 0x5A) || InRange(c, 0x61, 0x7A); }
// Composed syllables only: a lone jamo such as U+3131 lies outside, so half-typed Hangul is
// refused in Korea.
bool IsHangulSyllableChar(char16_t c) { return InRange(c, 0xAC00, 0xD7A3); }
bool IsCjkIdeographChar(char16_t c) { return InRange(c, 0x4E00, 0x9FFF); }
bool IsCjkRadicalChar(char16_t c) { return InRange(c, 0x2E80, 0x2EFF); }
// Starts at the ideographic space U+3000, so Japan accepts that one, while the ASCII space 0x20 is
// in no range and fails in every area.
bool IsCjkSymbolChar(char16_t c) { return InRange(c, 0x3000, 0x303F); }
bool IsHiraganaChar(char16_t c) { return InRange(c, 0x3040, 0x309F); }
bool IsKatakanaChar(char16_t c) { return InRange(c, 0x30A0, 0x30FF); }
bool IsCjkCompatibilityChar(char16_t c) { return InRange(c, 0x3300, 0x33FF); }
bool IsCjkExtensionAChar(char16_t c) { return InRange(c, 0x3400, 0x4DB5); }
bool IsCjkCompatibilityIdeographChar(char16_t c) { return InRange(c, 0xF900, 0xFAFF); }
bool IsFullwidthFormChar(char16_t c) { return InRange(c, 0xFF00, 0xFFEF); }
bool IsCjkCompatibilityFormChar(char16_t c) { return InRange(c, 0xFE30, 0xFE4F); }

bool IsValidNameChars(const char* text) {
    if (!text) return false;
    if (!*text) return true;
    // Bytes the code page cannot read come back as '?', which no edition allows, so a name that
    // does not convert is refused rather than passing as empty.
    const std::u16string units = platform::AnsiToUtf16(text);
    // The text is not empty here, so no units means the conversion failed. 31 units pass and 32
    // fail.
    if (units.empty() || units.size() > kMaxNameUnits) return false;
    // Without a main object the area is 0.
    const UI32 area = pclClient ? pclClient->uiServiceArea : 0;
    for (char16_t c : units)
        if (!IsAllowed(area, c)) return false;
    return true;
}
