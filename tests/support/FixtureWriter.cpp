/*
 * Turns readable test sources into the bytes of game files and writes them. A table passes from
 * ReadFixture through TableBytes to WriteGameFile, which makes the folder and chooses the plain or
 * the container writer. MapFileBytes only builds its bytes and leaves the writing to the caller.
 * Relative game paths follow the current directory, so a temporary folder has to be entered before
 * the first write.
 */
#include "tests/support/FixtureWriter.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "NLib/NNCRFile.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "tests/support/GameFolder.h"

namespace testsupport {

// Splitting by shifts gives the low byte first whatever the host's byte order: 0x20AC becomes AC
// 20.
std::string Utf16Bytes(std::u16string_view units) {
    std::string out;
    out.reserve(units.size() * 2);
    for (char16_t u : units) {
        out.push_back(static_cast<char>(u & 0xFF));
        out.push_back(static_cast<char>(u >> 8));
    }
    return out;
}

std::string TableBytes(std::string_view utf8) {
    std::string crlf;
    crlf.reserve(utf8.size() + utf8.size() / 16);
    for (size_t i = 0; i < utf8.size(); ++i) {
        // Only an LF without a CR before it gets one, so "a\nb\r\n" becomes "a\r\nb\r\n". The i ==
        // 0 test keeps utf8[i - 1] from reading before the start.
        if (utf8[i] == '\n' && (i == 0 || utf8[i - 1] != '\r')) crlf.push_back('\r');
        crlf.push_back(utf8[i]);
    }
    return Utf16Bytes(platform::Utf8ToUtf16(crlf));
}

std::string ReadFixture(std::string_view name) {
    std::ifstream in(FixturePath(name), std::ios::binary);
    if (!in) throw std::runtime_error("missing fixture " + std::string(name));
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteGameFile(std::string_view gamePath, std::string_view bytes, FileForm form) {
    std::string path(gamePath);
    size_t slash = path.find_last_of("/\\");
    // With slash at 0, as in "/name", the folder part would be empty, so no folder is made.
    if (slash != std::string::npos && slash > 0 && !platform::MakeDirectories(path.substr(0, slash)))
        throw std::runtime_error("cannot make the folder of " + path);
    bool ok = form == FileForm::Container ? WriteNCRFile(path.c_str(), bytes.data(), bytes.size())
                                          : WriteWholeFile(path.c_str(), bytes.data(), bytes.size());
    if (!ok) throw std::runtime_error("cannot write " + path);
}

void WriteTable(std::string_view gamePath, std::string_view utf8, FileForm form) {
    WriteGameFile(gamePath, TableBytes(utf8), form);
}

void WriteTableFromFixture(std::string_view gamePath, std::string_view fixtureName, FileForm form) {
    WriteTable(gamePath, ReadFixture(fixtureName), form);
}

namespace {

// Adds exactly n zeroed elements, then copies what fits: for n = 6 a plane of 4 leaves two zeros
// and a plane of 9 loses three. The blocks after it keep their offsets either way.
template <class T>
void AppendPlane(std::string* out, const std::vector<T>& plane, size_t n) {
    const size_t at = out->size();
    out->resize(at + n * sizeof(T), 0);
    if (!plane.empty()) std::memcpy(out->data() + at, plane.data(), std::min(plane.size(), n) * sizeof(T));
}

// Overwrites bytes at offset at and doesn't grow the buffer, so the caller must have resized it to
// at least at + sizeof v.
template <class T>
void AppendValue(std::string* out, T v, size_t at) {
    std::memcpy(out->data() + at, &v, sizeof v);
}

}  // namespace

// For a 4 x 3 map n is 12: 176 header bytes, 48 for the first two planes, 60 for each layer and 48
// for each field plane put the terrain block at 440, and the result has 16844 bytes.
std::string MapFileBytes(const sMapFileCells& map) {
    constexpr size_t kHeader = 176, kTerrainNames = 256 * 64;
    const size_t n = static_cast<size_t>(map.width) * static_cast<size_t>(map.height);
    std::string out(kHeader, 0);
    AppendValue<uint32_t>(&out, 2, 0);
    // The header holds each side in 16 bits, the terrain block in 32, so a side above 32767 fits
    // only the latter.
    AppendValue<int16_t>(&out, static_cast<int16_t>(map.width), 140);
    AppendValue<int16_t>(&out, static_cast<int16_t>(map.height), 142);
    AppendValue<int32_t>(&out, map.groundSet, 148);
    AppendValue<int16_t>(&out, map.overlaySet, 154);
    out.append(n * 2 * 2, 0);  // characters, collision
    for (const auto* layer : {&map.ground, &map.overlay}) {
        AppendPlane(&out, *layer, n);
        out.append(n, 0);
    }
    AppendPlane(&out, map.fieldObjects, n);
    AppendPlane(&out, map.fieldValues, n);
    const size_t terrain = out.size();
    out.resize(terrain + 8 + kTerrainNames + n, 0);
    AppendValue<int32_t>(&out, map.width, terrain);
    AppendValue<int32_t>(&out, map.height, terrain + 4);
    // The 64-byte slots are already zero, so the four letters end in a zero without one being
    // copied.
    for (size_t i = 0; i < 256; ++i) std::memcpy(out.data() + terrain + 8 + i * 64, "NULL", 4);
    return out;
}

}  // namespace testsupport
