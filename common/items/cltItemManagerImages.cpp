// Item pictures and sounds: the client's image lists, bitmaps and item sounds, and the picture paths
// every form answers.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "NLib/NLog.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemManagerClient.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"

namespace {

constexpr const char* kImageListFile = "Item\\ItemImageList.txt";
constexpr const char* kBigImageListFile = "Item\\ItemImageBigList.txt";
// Both list loaders skip six lines before reading entries. A file that ends sooner makes them
// return with nothing stored and no report.
constexpr SI32 kListHeaderLines = 6;
constexpr size_t kImageListWordScan = 99;  // the name is the first word of the line's first 99 bytes
// 8u << 20 is 8 MiB for a text list and 64u << 20 is 64 MiB for a bitmap; both are handed to
// ReadWholeFile as its limit.
constexpr size_t kMaxListFileBytes = 8u << 20;
constexpr size_t kMaxBmpFileBytes = 64u << 20;

// Compares plain characters instead of calling isspace, which is undefined for negative char
// values. Bytes of 0x80 and above, as in multi-byte names, therefore count as part of a word.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Cuts a file's bytes into lines (LF or CR LF), never reading past them.
class LineCursor {
public:
    // The cursor holds only a view, so the vector must outlive it and must not be resized while
    // lines are being read.
    explicit LineCursor(const std::vector<uint8_t>& bytes)
        : m_text(reinterpret_cast<const char*>(bytes.data()), bytes.size()) {}

    // The returned view points into the file's bytes and has no terminator. Empty lines are
    // returned as such, but a final line end adds no extra line: "a\r\n\r\nb\n" gives "a", "", "b"
    // and then false.
    bool Next(std::string_view& line) {
        if (m_pos >= m_text.size()) return false;
        size_t end = m_text.find('\n', m_pos);
        if (end == std::string_view::npos) end = m_text.size();
        line = m_text.substr(m_pos, end - m_pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Steps over the LF. After a last line without one this is size + 1, which is why the test
        // at the top uses >= and not ==.
        m_pos = end + 1;
        return true;
    }

private:
    std::string_view m_text;
    size_t m_pos = 0;
};

// Returns an empty view for a blank line. A NUL byte also ends the word, so the result can be
// copied as a C string without hiding text behind the terminator.
std::string_view FirstWord(std::string_view line) {
    size_t b = 0;
    while (b < line.size() && IsBlank(line[b])) ++b;
    size_t e = b;
    while (e < line.size() && !IsBlank(line[e]) && line[e] != '\0') ++e;
    return line.substr(b, e - b);
}

// Two decimal numbers at the start of a line, as "%d%d" reads them.
bool ReadTwoNumbers(std::string_view line, SI32& first, SI32& second) {
    // strtol needs a terminated string and the view has none, so at most 255 bytes are copied
    // first.
    std::string copy(line.substr(0, 255));
    const char* p = copy.c_str();
    SI32* out[2] = {&first, &second};
    for (SI32* o : out) {
        char* end = nullptr;
        // strtol skips leading white space and takes a sign, so "12 -3" gives 12 and -3. For "12"
        // alone the second pass finds no digits and the result is false, though first has already
        // been written; callers must not use the numbers after a false.
        long v = std::strtol(p, &end, 10);
        if (end == p) return false;
        // Matters where long has 64 bits: a larger number is clamped instead of losing its high
        // bits in the cast. With a 32-bit long, strtol itself already stops at these limits.
        if (v > INT32_MAX) v = INT32_MAX;
        if (v < INT32_MIN) v = INT32_MIN;
        *o = static_cast<SI32>(v);
        p = end;
    }
    return true;
}

// Effect names by sound kind (1..22) and action (select, use, repair, make); null plays nothing.
constexpr const char* kItemSounds[22][4] = {
    {"SOUND_EFFECT_SELECT_BOOK", "SOUND_EFFECT_USE_BOOK", "SOUND_EFFECT_REPAIR_SWORD", "SOUND_EFFECT_MAKE_ETC"},
    {"SOUND_EFFECT_SELECT_BOW", "SOUND_EFFECT_SELECT_BOW", "SOUND_EFFECT_REPAIR_SWORD", "SOUND_EFFECT_MAKE_WEAPON"},
    {"SOUND_EFFECT_SELECT_CLOTH", "SOUND_EFFECT_SELECT_CLOTH", "SOUND_EFFECT_REPAIR_CLOTH", "SOUND_EFFECT_MAKE_ARMOUR"},
    {"SOUND_EFFECT_SELECT_FOOD", "SOUND_EFFECT_SELECT_FOOD", "SOUND_EFFECT_REPAIR_SWORD", "SOUND_EFFECT_MAKE_FOOD"},
    {"SOUND_EFFECT_SELECT_HEAL", "SOUND_EFFECT_USE_HEAL", "SOUND_EFFECT_REPAIR_SWORD", "SOUND_EFFECT_MAKE_MEDICAL"},
    {"SOUND_EFFECT_SELECT_HELMET", "SOUND_EFFECT_SELECT_HELMET", "SOUND_EFFECT_REPAIR_CLOTH", "SOUND_EFFECT_MAKE_ARMOUR"},
    {"SOUND_EFFECT_SELECT_SWORD", "SOUND_EFFECT_SELECT_SWORD", "SOUND_EFFECT_REPAIR_SWORD", "SOUND_EFFECT_MAKE_WEAPON"},
    {"SOUND_EFFECT_SELECT_FOOD", "SOUND_EFFECT_USE_MEAT", "SOUND_EFFECT_REPAIR_SWORD", "SOUND_EFFECT_MAKE_FOOD"},
    {"SOUND_EFFECT_SELECT_FOOD", "SOUND_EFFECT_USE_NOODLE", "SOUND_EFFECT_REPAIR_SWORD", "SOUND_EFFECT_MAKE_FOOD"},
    {"SOUND_EFFECT_SELECT_FOOD", "SOUND_EFFECT_USE_SOUP", "SOUND_EFFECT_REPAIR_SWORD", "SOUND_EFFECT_MAKE_FOOD"},
    {"SOUND_EFFECT_SELECT_FOOD", "SOUND_EFFECT_USE_VEGETABLE", "SOUND_EFFECT_REPAIR_SWORD", "SOUND_EFFECT_MAKE_FOOD"},
    {"SOUND_EFFECT_SELECT_AXE", "SOUND_EFFECT_SELECT_AXE", "SOUND_EFFECT_REPAIR_SWORD", "SOUND_EFFECT_MAKE_WEAPON"},
    {"SOUND_EFFECT_SELECT_BELT", "SOUND_EFFECT_SELECT_BELT", "SOUND_EFFECT_REPAIR_CLOTH", "SOUND_EFFECT_MAKE_ORNAMENT"},
    {"SOUND_EFFECT_SELECT_ETC", "SOUND_EFFECT_SELECT_ETC", "SOUND_EFFECT_REPAIR_SWORD", "SOUND_EFFECT_MAKE_ETC"},
    {"SOUND_EFFECT_SELECT_GUN", "SOUND_EFFECT_SELECT_GUN", "SOUND_EFFECT_REPAIR_SWORD", "SOUND_EFFECT_MAKE_WEAPON"},
    {"SOUND_EFFECT_SELECT_NECK", "SOUND_EFFECT_SELECT_NECK", "SOUND_EFFECT_REPAIR_SWORD", "SOUND_EFFECT_MAKE_ORNAMENT"},
    {"SOUND_EFFECT_SELECT_SHOES", "SOUND_EFFECT_SELECT_SHOES", "SOUND_EFFECT_REPAIR_CLOTH", "SOUND_EFFECT_MAKE_ARMOUR"},
    {"SOUND_EFFECT_SELECT_STAFF", "SOUND_EFFECT_SELECT_STAFF", "SOUND_EFFECT_REPAIR_SWORD", "SOUND_EFFECT_MAKE_WEAPON"},
    {nullptr, nullptr, nullptr, "SOUND_EFFECT_MAKE_ETC"},
    {nullptr, nullptr, nullptr, "SOUND_EFFECT_MAKE_CERAMIC"},
    {"SOUND_EFFECT_SELECT_HEAL", "SOUND_EFFECT_USE_SMELLHEAL", nullptr, "SOUND_EFFECT_MAKE_MEDICAL"},
    {"SOUND_EFFECT_SELECT_HEAL", "SOUND_EFFECT_USE_UNFREEZEHEAL", nullptr, "SOUND_EFFECT_MAKE_MEDICAL"},
};

// The picture files are "<stem><file number>.SPR"; a negative number names the first one.
void InterfacePicturePath(SI32 number, char* path, SI32 size, SI32& frame, const char* stem, const char* first) {
    // Each file holds 250 pictures, so the quotient selects the file and the remainder the frame
    // in it: 520 gives file 2, frame 20.
    frame = number % 250;
    const SI32 file = number / 250;
    if (file < 0) {
        frame = 0;
        // A caller that passes a null path or no room still gets the frame.
        if (path && size > 0) platform::CopyText(path, static_cast<size_t>(size), first);
        return;
    }
    // snprintf cuts a path that is too long but still terminates it. Number 520 with the 80x80
    // stem gives "NInterface/Image/ImageC_80x80_00_002.SPR".
    if (path && size > 0) std::snprintf(path, static_cast<size_t>(size), "%s%d.SPR", stem, static_cast<int>(file));
}

}  // namespace

// ---- The client's image lists -------------------------------------------------------------------

void cltItemManagerClient::LoadItemImageList() {
    // A picture's number is the position of its line after the heading, not something written in
    // the file. Inserting or removing a line therefore renumbers every name behind it.
    std::vector<uint8_t> bytes;
    if (!platform::ReadWholeFile(kImageListFile, bytes, kMaxListFileBytes)) {
        ReportError("fdsfijf", "vssfdsa");
        return;
    }
    LineCursor lines(bytes);
    std::string_view line;
    for (SI32 i = 0; i < kListHeaderLines; ++i)
        if (!lines.Next(line)) return;

    SI32 count = 0;
    while (lines.Next(line)) {
        // The line is cut before the search, so a word that begins after byte 99 counts as missing
        // and one that crosses the limit is shortened.
        const std::string_view word = FirstWord(line.substr(0, kImageListWordScan));
        // Only the exact word ends the list; "NULL2" would be stored as a name. Lines after the
        // end mark are not read.
        if (word == "NULL") break;
        // a line without a word still takes its position, so later names keep their numbers
        const size_t n = word.size() < ITEMIMAGE_NAME_SIZE - 1 ? word.size() : ITEMIMAGE_NAME_SIZE - 1;
        // n leaves one byte for the terminator, so a longer name is cut without a report.
        std::memcpy(szImageName[count], word.data(), n);
        szImageName[count][n] = '\0';
        // Tested after each store, so the next write can't pass the end of the array. A list that
        // fills the array exactly is reported too, even if its next line is the end mark.
        if (++count >= MAX_ITEMIMAGE_NUMBER) {
            ReportError("vcjv8cdj", "Vcfdfg");
            break;
        }
    }
}

void cltItemManagerClient::LoadItemImageBigList() {
    std::vector<uint8_t> bytes;
    if (!platform::ReadWholeFile(kBigImageListFile, bytes, kMaxListFileBytes)) {
        ReportError("AAAAAAAAA1", "BBBBBBBBB1");
        return;
    }
    LineCursor lines(bytes);
    std::string_view line;
    for (SI32 i = 0; i < kListHeaderLines; ++i)
        if (!lines.Next(line)) return;

    // Counts accepted entries only. Unlike in LoadItemImageList, a skipped line takes no position
    // here.
    SI32 position = 0;
    while (lines.Next(line)) {
        SI32 listed = 0, number = 0;
        if (!ReadTwoNumbers(line, listed, number)) continue;  // a blank or broken line holds no entry
        // The end row needs a second number as well, because a row with only one was already
        // skipped above.
        if (listed == -1) break;
        // A wrong listed number is only reported. The entry still goes to the running position,
        // which is what GetBigImage later turns into a file and frame.
        if (listed != position) ReportError("AAAAAAAAA4", "BBBBBBBBB4");
        // Stored in 16 bits, so a number outside that range would no longer match the full value
        // GetBigImage is asked for.
        siBigImageNum[position] = static_cast<SI16>(number);
        if (++position >= MAX_ITEMIMAGE_NUMBER) {
            ReportError("AAAAAAAAA3", "BBBBBBBBB3");
            break;
        }
    }
}

// ---- Bitmaps and sounds ---------------------------------------------------------------------------

std::unique_ptr<cltItemBitmap> cltItemManagerClient::LoadBmpFile(const char* path) {
    // A null path and a file that can't be read both give null, so callers must test the result.
    // They own the bitmap they receive.
    if (!path) return nullptr;
    std::vector<uint8_t> bytes;
    if (!platform::ReadWholeFile(path, bytes, kMaxBmpFileBytes)) return nullptr;
    return DecodeItemBitmap(bytes.data(), bytes.size());
}

void cltItemManagerClient::PlayEffect(SI32 effect) {
    if (pclClient) pclClient->PlaySoundEffect(effect, 0, 0);
}

const char* cltItemManagerClient::GetItemSoundName(SI32 soundType, SI32 action) {
    // Kind and action both count from 1, hence the - 1 on each index. Kind 19 with the make action
    // reads row 18, column 3. Null can mean an argument out of range or an empty place in the
    // table.
    if (soundType < 1 || soundType > 22 || action < ITEMSOUND_SELECT || action > ITEMSOUND_MAKE) return nullptr;
    return kItemSounds[soundType - 1][action - 1];
}

void cltItemManagerClient::PlayItemSound(SI32 itemUnique, SI32 action) {
    const cltItemInfo* info = GetItemInfo(itemUnique);
    if (!info) return;
    // An item with a kind outside 1..22, such as 0, stays silent without a report, whereas a wrong
    // action is reported below.
    if (info->siSoundType < 1 || info->siSoundType > 22) return;
    if (action < ITEMSOUND_SELECT || action > ITEMSOUND_MAKE) {
        ReportError("fdsfs9vj", "fds3f:%d", action);
        return;
    }
    const char* name = GetItemSoundName(info->siSoundType, action);
    if (!name || !pclClient) return;
    // The table holds names, and the client turns them into effect numbers at each play. Zero is
    // taken as no effect.
    const SI32 effect = pclClient->GetUniqueFromHash(name);
    if (effect != 0) PlayEffect(effect);
}

// ---- Picture paths --------------------------------------------------------------------------------

bool cltItemManager::GetBigImage(SI32 bigImageNumber, std::string& path, SI32& frame) const {
    // Both results are reset first, so a failed search leaves an empty path and frame -1 rather
    // than old values.
    path.clear();
    frame = -1;
    // The big image list belongs to the client class, while this method is on the base. On a
    // manager that isn't a client the cast gives null and the answer is false.
    const auto* client = dynamic_cast<const cltItemManagerClient*>(this);
    if (!client) return false;
    // Searches from the number back to its position; if a number is listed twice, the first
    // position wins.
    for (SI32 position = 0; position < MAX_ITEMIMAGE_NUMBER; ++position) {
        if (client->siBigImageNum[position] != bigImageNumber) continue;
        char text[128];
        std::snprintf(text, sizeof text, "GImg/ITEMIMGBIG%d.SPR", position / ITEMIMAGE_BIG_PER_FILE);
        path = text;
        // The frame is the position in the whole list, not a remainder within one file as in
        // InterfacePicturePath.
        frame = position;
        return true;
    }
    return false;
}

void cltItemManager::GetImageC80Path(SI32 number, char* path, SI32 size, SI32& frame) const {
    // Number 250 is the first picture of the second file: "ImageC_80x80_00_001.SPR", frame 0.
    InterfacePicturePath(number, path, size, frame, "NInterface/Image/ImageC_80x80_00_00",
                         "NInterface/Image/ImageC_80x80_00_000.SPR");
}

void cltItemManager::GetImage90x20Path(SI32 number, char* path, SI32 size, SI32& frame) const {
    // Same numbering as the 80x80 pictures, with another stem: 499 gives file 1, frame 249.
    InterfacePicturePath(number, path, size, frame, "NInterface/Image/Image_90x20_00_00",
                         "NInterface/Image/Image_90x20_00_000.SPR");
}
