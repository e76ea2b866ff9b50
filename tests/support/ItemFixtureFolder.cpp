/*
 * Assembles a folder of item data from small sources kept per item word. WriteItemFixtureFolder
 * walks kItemTypeWords for the texts, the tables and the image names and passes the results to the
 * fixture writers. A word's missing source counts as empty or gives a table without rows, but the
 * main text and the two set-item sources must exist, because ReadFixture throws. The written image
 * list and ItemFixtureImageIndex both rest on ItemFixtureImageNames, which keeps their positions
 * in step.
 */
#include "tests/support/ItemFixtureFolder.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/support/GameFolder.h"

namespace testsupport {

namespace {

constexpr const char* kFolder = "items/folder/";
constexpr const char* kTextHeader = "key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
// A title line and five empty ones come before the first entry. The CR LF ends are spelled out
// because the lists are written as raw bytes, without TableBytes.
constexpr const char* kListHeader = "Item image list\r\n\r\n\r\n\r\n\r\n\r\n";

bool HasFixture(const std::string& name) { return std::filesystem::exists(FixturePath(name)); }

std::string OptionalFixture(const std::string& name) { return HasFixture(name) ? ReadFixture(name) : std::string(); }

// Joins sources so that each one ends its last line.
void Append(std::string& out, const std::string& part) {
    // An empty part adds no blank row, and back() is never called on an empty string.
    if (part.empty()) return;
    out += part;
    if (out.back() != '\n') out += '\n';
}

std::string WordSource(std::string_view word, const char* file) {
    return std::string(kFolder) + std::string(word) + "/" + file;
}

// Lowest byte first: the value 70 in 4 bytes becomes 46 00 00 00. bytes may be 4 at most, as a
// 32-bit value can't be shifted by 32.
void PutLE(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

std::string ItemTypeFilePath(std::string_view word, char letter) {
    return "Item/Data/ItemType" + std::string(word) + std::string(1, letter) + ".txt";
}

std::vector<std::string> ItemFixtureImageNames() {
    std::vector<std::string> names;
    for (const char* word : kItemTypeWords) {
        const std::string text = OptionalFixture(WordSource(word, "images.txt"));
        size_t at = 0;
        while (at < text.size()) {
            size_t end = text.find('\n', at);
            // A last line without LF still counts: end becomes the text's size, and at = end + 1
            // then stops the loop.
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(at, end - at);
            // Removing the CR makes names compare equal for either kind of line end. Lines left
            // empty are skipped and take no position.
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
                line.pop_back();
            if (!line.empty()) names.push_back(line);
            at = end + 1;
        }
    }
    return names;
}

// Positions run on across the words: if the first word lists three names, the second word's first
// name is 3. A repeated name gives its first position. Each call reads the sources again.
int ItemFixtureImageIndex(std::string_view name) {
    const std::vector<std::string> names = ItemFixtureImageNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string ItemFixtureBmp(bool truncated) {
    // rows of 2 pixels x 3 bytes, padded to 8 bytes; bottom row first
    const uint32_t pixelOffset = 14 + 40;
    // 16 bytes of pixels after the 54 of the headers make the file size 70.
    const uint32_t imageSize = 2 * 8;
    std::string bmp;
    bmp += "BM";
    PutLE(bmp, pixelOffset + imageSize, 4);
    PutLE(bmp, 0, 4);
    PutLE(bmp, pixelOffset, 4);
    PutLE(bmp, 40, 4);         // header size
    PutLE(bmp, 2, 4);          // width
    PutLE(bmp, 2, 4);          // height
    PutLE(bmp, 1, 2);          // planes
    PutLE(bmp, 24, 2);         // bits per pixel
    PutLE(bmp, 0, 4);          // no compression
    PutLE(bmp, imageSize, 4);
    PutLE(bmp, 2835, 4);
    PutLE(bmp, 2835, 4);
    PutLE(bmp, 0, 4);
    PutLE(bmp, 0, 4);
    // blue, green / red, white (B, G, R byte order)
    const unsigned char rows[2][8] = {{0xFF, 0, 0, 0, 0xFF, 0, 0, 0}, {0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}};
    for (const auto& row : rows) bmp.append(reinterpret_cast<const char*>(row), sizeof row);
    // Leaves 58 bytes, the headers and 4 of the 16 pixel bytes, while the size fields still say 70
    // and 16.
    if (truncated) bmp.resize(pixelOffset + 4);
    return bmp;
}

void WriteItemFixtureFolder(const ItemFixtureOptions& options, const std::string& extraItemTexts) {
    const FileForm form = options.form;

    WriteTableFromFixture("TextMgr/TextMgr.txt", std::string(kFolder) + "TextMgr.txt", form);

    std::string itemTexts = kTextHeader;
    // Append closes each source's last line, so a file without a final line end can't run into the
    // next word's first row.
    for (const char* word : kItemTypeWords) Append(itemTexts, OptionalFixture(WordSource(word, "text.txt")));
    Append(itemTexts, extraItemTexts);
    WriteTable("TextMgr/ItemTextMgr.txt", itemTexts, form);

    for (const char* word : kItemTypeWords) {
        for (char letter : options.letters) {
            std::string source = WordSource(word, ("data" + std::string(1, letter) + ".txt").c_str());
            // For "Sword" and 'K', Sword/dataK.txt is tried first, then Sword/data.txt, so letters
            // without a source of their own share one table.
            if (!HasFixture(source)) source = WordSource(word, "data.txt");
            const std::string table =
                HasFixture(source) ? ReadFixture(source) : std::string(word) + " items\n<data>\nunique\tname\n";
            WriteTable(ItemTypeFilePath(word, letter), table, form);
        }
    }

    // the two lists are plain text in every area
    std::string list = kListHeader;
    // "NULL" follows the names, so an entry's place after the heading equals its
    // ItemFixtureImageIndex.
    for (const std::string& name : ItemFixtureImageNames()) list += name + "\r\n";
    list += "NULL\r\n";
    WriteGameFile("Item/ItemImageList.txt", list);

    std::string big = kListHeader;
    // The rows run from 0 with 1 to 259 with 260; the -1 row comes last.
    for (int p = 0; p < kItemFixtureBigImageCount; ++p) big += std::to_string(p) + "\t" + std::to_string(p + 1) + "\r\n";
    big += "-1\t0\r\n";
    WriteGameFile("Item/ItemImageBigList.txt", big);

    WriteTableFromFixture("Item/Data/SetItemInfo.txt", std::string(kFolder) + "SetItemInfo.txt", form);
    WriteTableFromFixture("Item/Data/SetItemStepInfo.txt", std::string(kFolder) + "SetItemStepInfo.txt", form);

    const std::vector<std::string> images = ItemFixtureImageNames();
    // Of the listed pictures only the first gets a file here, and none does when the list is
    // empty.
    if (!images.empty()) WriteGameFile(images.front(), ItemFixtureBmp());
    WriteGameFile(kItemFixtureTruncatedBmpPath, ItemFixtureBmp(true));
}

}  // namespace testsupport
