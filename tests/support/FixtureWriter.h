#pragma once
// Builds the game's data files for tests from readable sources: UTF-8, tab-separated, one row per
// line, checked in under tests/fixtures/ or written inline. Tables become UTF-16LE with CR LF line
// ends (no byte-order mark), and container files go through the project's own WriteNCRFile, so a test
// fills a TempGameFolder with exactly what the loaders read.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

enum class FileForm { Plain, Container };

// UTF-8 text with LF or CR LF line ends -> the bytes of a UTF-16LE table with CR LF line ends. A last
// line without a line end stays without one.
std::string TableBytes(std::string_view utf8);
// UTF-16 code units as they are (byte-order marks, odd cells) -> little-endian bytes.
std::string Utf16Bytes(std::u16string_view units);
// The bytes of tests/fixtures/<name>; throws when it cannot be read.
std::string ReadFixture(std::string_view name);

// Writes bytes as a file (game path, '\' or '/', relative to the current folder), plain or as a
// container; missing folders are made. Throws on failure, so a test never runs on a half-built folder.
void WriteGameFile(std::string_view gamePath, std::string_view bytes, FileForm form = FileForm::Plain);
// A table from inline UTF-8 text.
void WriteTable(std::string_view gamePath, std::string_view utf8, FileForm form = FileForm::Plain);
// A table from a fixture source under tests/fixtures/.
void WriteTableFromFixture(std::string_view gamePath, std::string_view fixtureName,
                           FileForm form = FileForm::Plain);

// A map file as the map loader reads it (version 2): the 176-byte header, the character and collision
// planes (zero: the loader rebuilds collision), both tile layers (a word per tile: frame, image,
// slot and set unique from the low byte up, then a byte plane of zeros), the field-object words and
// values, and the terrain block with every name "NULL". Missing planes are written as zeros.
struct sMapFileCells {
    int32_t width = 0;
    int32_t height = 0;
    int32_t groundSet = 1;
    int16_t overlaySet = 90;
    std::vector<uint32_t> ground, overlay, fieldObjects;
    std::vector<int32_t> fieldValues;
};
std::string MapFileBytes(const sMapFileCells& map);
// The tile layer word of a set's frame.
constexpr uint32_t TileWord(uint32_t setUnique, uint32_t image, uint32_t frame) {
    return (setUnique & 0xFF) << 24 | (image & 0xFF) << 8 | (frame & 0xFF);
}

}  // namespace testsupport
