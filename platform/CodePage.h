#pragma once
// The edition's ANSI code page. Texts in memory are bytes in this code page; UTF-16 cells from the
// data files are converted on reading. One code page is active for the whole process.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

enum class CodePage { CP1252, CP949, CP936, CP932, CP950 };

// Korea CP949; China and QZT-China CP936; Japan CP932; Taiwan CP950; English, USA, Europe and none CP1252.
CodePage CodePageForServiceArea(uint32_t serviceAreaBit);
const char* CodePageName(CodePage cp);  // the iconv name

void SetCodePage(CodePage cp);
CodePage GetCodePage();

bool IsLeadByte(unsigned char c);  // in the active code page
bool IsLeadByte(CodePage cp, unsigned char c);

// Converts UTF-16 cells into the active code page. Stops at srcLen cells or a zero cell. A character
// the code page lacks becomes '?'. Writes at most dstSize - 1 bytes, never splits a double-byte
// character, always terminates (when dstSize > 0). Returns the bytes written.
size_t Utf16ToAnsi(const char16_t* src, size_t srcLen, char* dst, size_t dstSize);
std::string Utf16ToAnsi(std::u16string_view src);
std::u16string AnsiToUtf16(std::string_view ansi);
std::string AnsiToUtf8(std::string_view ansi);
std::string Utf8ToAnsi(std::string_view utf8);
std::u16string Utf8ToUtf16(std::string_view utf8);
// Text of code page `from` in the encoding `to` names (an iconv name). A character `to` lacks, or a
// broken byte, becomes '?', one for each; empty when iconv knows no such encoding.
std::string ConvertFromCodePage(std::string_view text, CodePage from, const char* to);
// The converters the calling thread has opened so far (each direction keeps its own).
size_t ConverterOpenCount();

// The largest length <= maxBytes at which `s` (of length len) may be cut without splitting a
// double-byte character.
size_t SafeCutLength(const char* s, size_t len, size_t maxBytes);
// Bounded, lead-byte-aware copy: at most dstSize - 1 bytes, terminated; true when nothing was cut.
// At most dstSize bytes of the source are read, so it may be a full fixed field of that size.
bool CopyText(char* dst, size_t dstSize, const char* src);
// Equal when they differ only in the case of ASCII letters (file and key names).
bool EqualNoCaseAscii(std::string_view a, std::string_view b);
// The same over texts of the active code page: a double-byte character must match exactly, so a
// trail byte in the letter range is never folded.
bool EqualNoCaseText(std::string_view a, std::string_view b);
// strchr that never matches a trail byte.
const char* FindChar(const char* s, char c);
// strstr that only matches at character starts.
const char* FindText(const char* s, const char* what);

}  // namespace platform
