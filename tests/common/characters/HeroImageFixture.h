#pragma once
// A CCD tree for the hero-image tests, written by the test into its game folder: the part tables
// under CCD\Txt, .Min layer files under CCD\MinData, loose .Spr images under CCD\ImageData and the
// effect folders, and .sz archives (zip) whose entry names are lower case.
#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "NLib/NSprFile.h"
#include "tests/NLib/SprFixture.h"
#include "tests/support/GameFolder.h"
#include "tests/support/ZipWriter.h"

namespace herotest {

// Hero actions 0 to 28: the unmounted and riding weapon stances, hits, moves and waits, death, the
// special poses and the whole-figure actions.
inline constexpr const char* kActionCodes[] = {
    "1HSU", "2HTU", "2HBU", "2HGU", "HITU", "MOVU", "WT1U", "WT2U", "DTHU", "SPCU", "1HSR", "2HTR", "2HBR", "2HGR", "HITR",
    "MOVR", "WT1R", "WT2R", "DTHR", "SPCR", "SITU", "FSHU", "FAMU", "MINU", "MAMU", "MHEU", "MFOU", "SOPU", "SLEP"};
inline constexpr SI32 kActionCount = static_cast<SI32>(std::size(kActionCodes));

// A game path ("CCD\ImageData\x.Spr") as a path below the test folder.
inline std::string Local(std::string gamePath) {
    for (char& c : gamePath)
        if (c == '\\') c = '/';
    return gamePath;
}

// A sprite of `frames` frames of width x height pixels of one colour.
inline std::vector<UI8> SpriteBytes(SI32 frames, UI8 colour = 1, SI32 width = 4, SI32 height = 4) {
    testsupport::SprFixture spr;
    spr.width = width;
    spr.height = height;
    const std::vector<UI8> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), colour);
    for (SI32 i = 0; i < frames; ++i) spr.AddPixels(pixels);
    return spr.Bytes();
}

inline void WriteSprite(const testsupport::TempGameFolder& dir, const std::string& gamePath, SI32 frames = 20,
                        UI8 colour = 1) {
    dir.Write(Local(gamePath), SpriteBytes(frames, colour));
}

// Frame count of action i in the fixture's ActionCode.txt.
inline SI32 FrameCountOf(SI32 action) { return 10 + action; }

inline std::string ActionCodeTable() {
    std::string text = "ACTION CODE TABLE " + std::to_string(kActionCount) + "\r\nNUM CODE NAME FRAME V5 V6\r\n";
    for (SI32 i = 0; i < kActionCount; ++i)
        text += std::to_string(i + 100) + "\t" + kActionCodes[i] + "\tAction" + std::to_string(i) + "\t" +
                std::to_string(FrameCountOf(i)) + " 5 6\r\n";
    return text;
}

// Weapons: the bare hand and a sword keep the one-handed stance 0, a bow 3, a spear 2; a row
// written in lower case.
inline constexpr const char kWeaponTable[] =
    "WEAPON PART TABLE 5\r\nNAME CODE STANCE CODE2 NUM2\r\n"
    "Bare KOR01 0 NONE 0\r\nSword SWD01 0 NONE 0\r\nBow BOW01 3 NONE 0\r\nSpear SPR01 2 NONE 0\r\n"
    "Small kor02 2 NONE 0\r\n";

inline void WriteTables(const testsupport::TempGameFolder& dir) {
    dir.Write("CCD/Txt/ActionCode.txt", ActionCodeTable());
    dir.Write("CCD/Txt/Helmet.txt", "HELMET PART TABLE 2\r\nNAME CODE NUM\r\nBare KOR01 1\r\nCap HEL01 2\r\n");
    dir.Write("CCD/Txt/Weapon.txt", kWeaponTable);
    dir.Write("CCD/Txt/Mantle.txt", "MANTLE PART TABLE 2\r\nNAME CODE NUM\r\nCape MAN01 1\r\nCloak EMN01 2\r\n");
    dir.Write("CCD/Txt/Horse.txt", "HORSE PART TABLE 1\r\nNAME CODE NUM\r\nBrown HRS01 1\r\n");
}

using LayerRow = std::array<SI32, 8>;

struct MinSpec {
    char letter = 'K';
    SI32 baseType = 1;
    SI32 image = 0;
    SI32 frames = 4;  // per direction
    SI32 value4 = 0;
    SI32 delay = 3;
    std::vector<LayerRow> rows;
    SI32 statedRows = -1;  // the row count written; -1 for the rows given
};

// The eighth code of every row is written as 9: the reader makes it 8.
inline std::string MinText(const MinSpec& m) {
    std::string t;
    t += std::string("LETTER ") + m.letter + " " + std::to_string(m.baseType) + "\r\n";
    t += "IMAGE WORD2 " + std::to_string(m.image) + "\r\n";
    t += "FRAME " + std::to_string(m.frames) + "\r\n";
    t += "VALUE " + std::to_string(m.value4) + "\r\n";
    t += "DELAY " + std::to_string(m.delay) + "\r\n";
    t += "ROWS " + std::to_string(m.statedRows >= 0 ? m.statedRows : static_cast<SI32>(m.rows.size())) + "\r\n";
    SI32 n = 0;
    for (const LayerRow& row : m.rows) {
        t += std::to_string(n++);
        for (SI32 i = 0; i < 7; ++i) t.append(" ").append(std::to_string(row[i]));
        t += " 9\r\n";
    }
    return t;
}

// Five rows, each drawing the row's own layers in one order.
inline std::vector<LayerRow> FiveRows(const LayerRow& row) { return {row, row, row, row, row}; }

inline void WriteMin(const testsupport::TempGameFolder& dir, const std::string& fileName, const MinSpec& m) {
    dir.Write("CCD/MinData/" + fileName, MinText(m));
}

// A .sz archive of lower-case entries, each a sprite.
inline bool WriteArchive(const testsupport::TempGameFolder& dir, const std::string& partCode,
                         const std::vector<std::pair<std::string, std::vector<UI8>>>& entries) {
    testsupport::ZipEntries zip;
    for (const auto& [name, bytes] : entries) zip.push_back({name, std::string(bytes.begin(), bytes.end())});
    dir.MakeDir("CCD/ImageData");
    return testsupport::WriteZip(dir.Path() + "/CCD/ImageData/" + partCode + ".sz", zip);
}

}  // namespace herotest
