#pragma once
// The launcher's own files under PatchInfo\ in the game folder:
// - <AREA>_PATCH.txt: the window's texts 1 to 31, a text-manager table (UTF-16LE, the number in
//   cell 0, the text in cell 1). AREA is the service-area word without "SERVICEAREA_" ("KOREA").
// - PatchBaseInfo<AREA>.txt: the addresses of the two browser views, one a line (plain text; a
//   missing line leaves its view blank).
// - PatchBackGround.bmp: the window's background, an uncompressed 24- or 32-bit Windows bitmap.
// - Text.txt, Text2.txt, Text3.txt: notes in the edition's code page, shown one after the other.
// Every reader takes the bytes it is given and fails cleanly on anything it cannot use.
#include <cstddef>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"

constexpr SI32 kPatchTextCount = 31;
constexpr size_t kMaxNoteLines = 200;
constexpr size_t kMaxNoteLineBytes = 200;
constexpr SI32 kMaxBitmapSide = 2048;

// "KOREA", "ENGLISH", ...; empty for no single edition.
const char* PatchAreaWord(UI32 serviceArea);

// Texts 1 to 31 (index 0 unused); a number the file lacks stays empty.
struct sPatchTexts {
    std::string text[kPatchTextCount + 1];
    const char* Get(SI32 number, const char* fallback) const {
        return number >= 1 && number <= kPatchTextCount && !text[number].empty() ? text[number].c_str() : fallback;
    }
};
bool ParsePatchTexts(const void* data, size_t size, sPatchTexts& out);

// Lines of a note file appended to lines: CR LF, LF or CR end a line, a line is cut at
// kMaxNoteLineBytes without splitting a double-byte character, and at most kMaxNoteLines are kept.
void AppendNoteLines(const void* data, size_t size, std::vector<std::string>& lines);

// The two view addresses: the first two lines, blanks around them dropped.
void ParseBaseInfo(const void* data, size_t size, std::string& first, std::string& second);

// A bitmap in 5-6-5 pixels, top row first.
struct sPatchBitmap {
    SI32 width = 0;
    SI32 height = 0;
    std::vector<UI16> pixels;
};
bool ParseBitmap(const void* data, size_t size, sPatchBitmap& out);

// Everything the window shows from the game folder; what is missing stays empty.
struct sPatchFiles {
    sPatchTexts texts;
    std::vector<std::string> notes;
    std::string webAddress[2];
    sPatchBitmap background;  // width 0 when there is none
};
sPatchFiles LoadPatchFiles(UI32 serviceArea);
