#include "launcher/PatchFiles.h"

#include <cstring>
#include <memory>

#include "NLib/NTextMgr.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"

namespace {

constexpr size_t kMaxFileBytes = 4u << 20;

UI32 Le32(const UI8* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<UI32>(p[3]) << 24); }
UI16 Le16(const UI8* p) { return static_cast<UI16>(p[0] | (p[1] << 8)); }

bool ReadFile(const std::string& path, std::vector<UI8>& bytes) {
    bytes.clear();
    return platform::ReadWholeFile(path, bytes, kMaxFileBytes);
}

std::string Trimmed(std::string s) {
    const char* blanks = " \t\r\n";
    const size_t a = s.find_first_not_of(blanks);
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(blanks) - a + 1);
}

}  // namespace

const char* PatchAreaWord(UI32 serviceArea) {
    switch (serviceArea) {
        case 1: return "KOREA";
        case 2: return "CHINA";
        case 4: return "JAPAN";
        case 8: return "ENGLISH";
        case 16: return "TAIWAN";
        case 32: return "USA";
        case 64: return "QZTCHINA";
        case 128: return "EUROPE";
        default: return "";
    }
}

bool ParsePatchTexts(const void* data, size_t size, sPatchTexts& out) {
    out = sPatchTexts();
    if (!data || size == 0) return false;
    // the table's own reader, on a pool of the launcher's own
    static std::unique_ptr<cltTextMgr> table = std::make_unique<cltTextMgr>();
    table->Init();
    if (!table->LoadFromMemory(data, size, 1)) return false;
    for (SI32 n = 1; n <= kPatchTextCount; ++n) {
        const char* t = table->GetText(std::to_string(n).c_str());
        if (t) out.text[n] = t;
    }
    return true;
}

void AppendNoteLines(const void* data, size_t size, std::vector<std::string>& lines) {
    const auto* p = static_cast<const char*>(data);
    if (!p) return;
    size_t i = 0;
    while (i < size && lines.size() < kMaxNoteLines) {
        size_t end = i;
        while (end < size && p[end] != '\r' && p[end] != '\n') ++end;
        std::string line(p + i, end - i);
        if (line.size() > kMaxNoteLineBytes) {
            // never half a double-byte character at the cut
            size_t cut = 0;
            while (cut < line.size()) {
                const size_t step = platform::IsLeadByte(static_cast<unsigned char>(line[cut])) ? 2 : 1;
                if (cut + step > kMaxNoteLineBytes) break;
                cut += step;
            }
            line.resize(cut);
        }
        lines.push_back(std::move(line));
        if (end < size && p[end] == '\r' && end + 1 < size && p[end + 1] == '\n') ++end;
        i = end + 1;
    }
}

void ParseBaseInfo(const void* data, size_t size, std::string& first, std::string& second) {
    first.clear();
    second.clear();
    std::vector<std::string> lines;
    AppendNoteLines(data, size, lines);
    if (lines.size() > 0) first = Trimmed(lines[0]);
    if (lines.size() > 1) second = Trimmed(lines[1]);
}

bool ParseBitmap(const void* data, size_t size, sPatchBitmap& out) {
    out = sPatchBitmap();
    const auto* b = static_cast<const UI8*>(data);
    if (!b || size < 54 || b[0] != 'B' || b[1] != 'M') return false;
    const UI32 offset = Le32(b + 10);
    const UI32 infoSize = Le32(b + 14);
    if (infoSize < 40) return false;
    const SI32 width = static_cast<SI32>(Le32(b + 18));
    SI32 height = static_cast<SI32>(Le32(b + 22));
    const UI16 bits = Le16(b + 28);
    const UI32 compression = Le32(b + 30);
    const bool bottomUp = height > 0;
    if (height < 0) {
        if (height == INT32_MIN) return false;
        height = -height;
    }
    // uncompressed 24-bit, or 32-bit plain or with the usual masks
    if ((bits != 24 && bits != 32) || !(compression == 0 || (compression == 3 && bits == 32))) return false;
    if (width < 1 || height < 1 || width > kMaxBitmapSide || height > kMaxBitmapSide) return false;
    const size_t bytesPer = bits / 8;
    const size_t stride = (static_cast<size_t>(width) * bytesPer + 3) & ~size_t(3);
    if (offset > size || stride * static_cast<size_t>(height) > size - offset) return false;
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<size_t>(width) * height);
    for (SI32 y = 0; y < height; ++y) {
        const UI8* row = b + offset + stride * static_cast<size_t>(bottomUp ? height - 1 - y : y);
        for (SI32 x = 0; x < width; ++x) {
            const UI8* px = row + static_cast<size_t>(x) * bytesPer;  // blue, green, red
            out.pixels[static_cast<size_t>(y) * width + x] =
                static_cast<UI16>(((px[2] >> 3) << 11) | ((px[1] >> 2) << 5) | (px[0] >> 3));
        }
    }
    return true;
}

sPatchFiles LoadPatchFiles(UI32 serviceArea) {
    sPatchFiles files;
    const std::string area = PatchAreaWord(serviceArea);
    std::vector<UI8> bytes;
    if (ReadFile("PatchInfo\\" + area + "_PATCH.txt", bytes)) ParsePatchTexts(bytes.data(), bytes.size(), files.texts);
    for (const char* name : {"PatchInfo\\Text.txt", "PatchInfo\\Text2.txt", "PatchInfo\\Text3.txt"})
        if (ReadFile(name, bytes)) AppendNoteLines(bytes.data(), bytes.size(), files.notes);
    if (ReadFile("PatchInfo\\PatchBaseInfo" + area + ".txt", bytes))
        ParseBaseInfo(bytes.data(), bytes.size(), files.webAddress[0], files.webAddress[1]);
    if (ReadFile("PatchInfo\\PatchBackGround.bmp", bytes)) ParseBitmap(bytes.data(), bytes.size(), files.background);
    return files;
}
