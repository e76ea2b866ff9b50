#pragma once
// Cutting text lines into values: a shared table of line tokens, a scanf-like reader of separated
// values into typed destinations, hexadecimal and binary text, and the smallest string operations.
#include <array>
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"

// ---- The line token table -------------------------------------------------------------------------

constexpr int kLineTokenCount = 30;
constexpr int kLineTokenSize = 256;

// One table for the whole program; token i is the i-th field of the last line split. Main thread only.
extern char g_szLineTokens[kLineTokenCount][kLineTokenSize];

// Clears the table, then stores the fields of the line cut at TAB, CR, LF and the terminator. Blanks
// that run up to a separator are dropped; consecutive separators give empty tokens. Fields beyond the
// 30th are dropped and a field longer than 255 bytes is cut (never splitting a double-byte character).
void SplitLineToTokens(const char* line);
// Token i of the table; "" for an index outside 0..29.
const char* GetLineToken(int index);

// ---- Scanners ---------------------------------------------------------------------------------------

// A %s destination: the buffer and its size in bytes. The token is cut to size - 1 and terminated.
struct ScanText {
    char* text;
    size_t size;
};

// One destination of a scan, as typed by the caller. The code in the format must match the type:
// %d SI32, %I64d SI64, %f float, %x UI32, %c char or UI8, %s ScanText or a char array. A destination
// whose type does not match its code ends the scan, as does a null one.
struct ScanDest {
    enum Kind : UI8 { None, Int32, Int64, Float, Hex32, Char, Text };
    Kind kind = None;
    void* ptr = nullptr;
    size_t size = 0;

    ScanDest(std::nullptr_t) {}
    ScanDest(SI32* p) : kind(Int32), ptr(p) {}
    ScanDest(SI64* p) : kind(Int64), ptr(p) {}
    ScanDest(float* p) : kind(Float), ptr(p) {}
    ScanDest(UI32* p) : kind(Hex32), ptr(p) {}
    ScanDest(char* p) : kind(Char), ptr(p), size(1) {}
    ScanDest(UI8* p) : kind(Char), ptr(p), size(1) {}
    ScanDest(ScanText t) : kind(Text), ptr(t.text), size(t.size) {}
};

// A char array is a %s destination of its own size; anything else converts as above.
template <class D>
ScanDest MakeScanDest(D&& d) {
    using T = std::remove_cvref_t<D>;
    if constexpr (std::is_array_v<T>) {
        static_assert(std::is_same_v<std::remove_extent_t<T>, char>, "a text destination is a char array");
        return ScanDest(ScanText{d, std::extent_v<T>});
    } else {
        return ScanDest(d);
    }
}

constexpr size_t kScanBufferSize = 10240;   // texts of at most 10,239 characters are scanned
constexpr size_t kScanFieldsMaxText = 10230;
constexpr size_t kScanFieldMaxLength = 2047;

// The cores of the scanners; the templates below gather typed destinations for them.
int ScanTokensWith(const char* separators, const char* text, const char* format, const ScanDest* dests,
                   size_t count);
int ScanFieldsWith(const char* separator, const char* text, const char* format, const ScanDest* dests,
                   size_t count);

// Reads TAB-separated tokens of the text into the destinations, one per code of the format (codes:
// %d %I64d %f %x %c %s; blanks between them are ignored). Runs of separators count as one. Returns the
// number of values stored; the scan stops at the first code it cannot fill.
template <class... Dests>
int ScanTokens(const char* text, const char* format, Dests&&... dests) {
    const std::array<ScanDest, sizeof...(Dests)> d{MakeScanDest(dests)...};
    return ScanTokensWith("\t", text, format, d.data(), d.size());
}

// ScanTokens with the first (up to four) characters of `separators` as the separators.
template <class... Dests>
int ScanTokensBy(const char* separators, const char* text, const char* format, Dests&&... dests) {
    const std::array<ScanDest, sizeof...(Dests)> d{MakeScanDest(dests)...};
    return ScanTokensWith(separators, text, format, d.data(), d.size());
}

// Fields are cut at every occurrence of the whole separator text; empty fields store 0 or "". A text
// of more than 10,230 characters, or one without the separator, stores nothing.
template <class... Dests>
int ScanFields(const char* separator, const char* text, const char* format, Dests&&... dests) {
    const std::array<ScanDest, sizeof...(Dests)> d{MakeScanDest(dests)...};
    return ScanFieldsWith(separator, text, format, d.data(), d.size());
}

// ---- Hexadecimal and binary text --------------------------------------------------------------------

// 0..9 for digits, 10..15 for A..F in either case, 0 for anything else.
int HexDigitValue(char c);
// Writes one byte per two characters (an odd last character pairs with the terminator), at most
// outSize bytes. False only for a missing argument.
bool HexTextToBytes(UI8* out, size_t outSize, const char* hex);
// Two capital digits per byte and a terminator; false for missing arguments, a zero count or size,
// or a size below 2 × count + 1.
bool BytesToHexText(const UI8* bytes, size_t count, char* out, size_t outSize);
// Eight '0'/'1' per byte, highest bit first, and a terminator; false below 8 × count + 1.
bool BytesToBinaryText(const UI8* bytes, size_t count, char* out, size_t outSize);

// ---- Small operations -------------------------------------------------------------------------------

size_t TextLength(const char* s);  // 0 for a null text
// Copies src into dst of dstSize bytes, cut and terminated; returns dst.
char* CopyTextTo(char* dst, size_t dstSize, const char* src);
// Copies at most n - 1 bytes and always writes a terminator at dst[n - 1] (n > 0); returns dst.
char* CopyTextN(char* dst, const char* src, size_t n);
// A blank (space, TAB, LF, VT, FF, CR); never a byte of a double-byte character.
bool IsBlankChar(unsigned char c);
void ZeroBytes(void* p, size_t n);
// Copies a path of at most 259 characters into a 260-byte buffer, terminated.
void CopyPath260(char (&dst)[260], const char* src);
// The character at pos of a 1,024-byte text; 0 for a position outside 0..1,023.
char CharAt1024(const char (&text)[1024], int pos);
