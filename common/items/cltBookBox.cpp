/*
 * Turns the book box text into running sums of chances and draws books from them. Load passes the
 * file's bytes to LoadText, which empties the box first and then fills it by fixed line positions.
 * GetRandomBook depends on the sums being cumulative: it takes the first entry whose sum lies
 * above the roll. The item manager reaches the box of the main object through GetRandItemSource.
 */
#include "common/items/cltBookBox.h"

#include <cstdio>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NotBuilt.h"
#include "NLib/NTextScan.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/cltItemManager.h"
#include "platform/ErrorSink.h"
#include "platform/Paths.h"
#include "platform/Random.h"

namespace {

constexpr size_t kLineMax = 256;
// The most that is read of a file; what lies beyond 1 MiB is ignored.
constexpr size_t kFileMax = 1u << 20;

// The text's lines, each cut at 256 characters.
std::vector<std::string> SplitLines(const char* text, size_t size) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c == '\0') {
            // A zero byte ends the text, but the line begun before it is still kept below.
            break;
        } else if (line.size() < kLineMax) {
            line += c;
        }
    }
    // Keeps a last line that has no line break; a text ending in a break gains no extra empty
    // line.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// "<label> <number>"; the label is read into a bounded field and not used.
SI32 LabelledNumber(const std::string& line) {
    char label[kLineMax + 1] = {};
    SI32 value = 0;
    ScanTokensBy(" \t", line.c_str(), "%s %d", ScanText{label, sizeof label}, &value);
    return value;
}

// Running sums of outside numbers wrap instead of overflowing.
SI32 AddWrapping(SI32 a, SI32 b) { return static_cast<SI32>(static_cast<UI32>(a) + static_cast<UI32>(b)); }

}  // namespace

bool cltBookBox::Load() {
    if (!pclClient || !pclClient->IsWhereServiceArea(ConstServiceArea_China)) return false;
    return Load("Data\\BookBox\\BookBox.txt");
}

bool cltBookBox::Load(const char* fileName) {
    FILE* f = fileName ? platform::OpenFile(fileName, "r") : nullptr;
    if (!f) {
        platform::ShowError("error", "Load BookBox.txt Error");
        return false;
    }
    std::vector<char> bytes(kFileMax);
    const size_t n = std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return LoadText(bytes.data(), n);
}

bool cltBookBox::LoadText(const char* text, size_t size) {
    *this = cltBookBox();
    // The box is already emptied here, so a null text also discards the earlier books.
    if (!text) return false;
    const std::vector<std::string> lines = SplitLines(text, size);
    // Positions count from 0. A line past the end reads as empty, so a short file cannot index
    // outside the list; the empty string is static because a reference to it is returned.
    auto line = [&](size_t i) -> const std::string& {
        static const std::string empty;
        return i < lines.size() ? lines[i] : empty;
    };

    // Four lines of notes, the first value, a note, the three group chances, three notes, the books.
    siFirstValue = LabelledNumber(line(4));
    SI32 sum = 0;
    for (SI32 g = 0; g < MAX_BOOKBOX_GROUP; ++g) {
        // Chances of 50, 30 and 20 are stored as 50, 80 and 100.
        sum = AddWrapping(sum, LabelledNumber(line(6 + g)));
        siGroupChance[g] = sum;
    }
    SI32 running[MAX_BOOKBOX_GROUP] = {};
    for (size_t i = 12; i < lines.size() && siBookNum < MAX_BOOKBOX_BOOK; ++i) {
        SI32 v[2 * MAX_BOOKBOX_GROUP] = {};
        // A book line holds one pair of unique and chance for each group.
        if (ScanTokensBy(" \t", lines[i].c_str(), "%d %d %d %d %d %d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) !=
            2 * MAX_BOOKBOX_GROUP)
            continue;  // a blank or broken line is no book
        for (SI32 g = 0; g < MAX_BOOKBOX_GROUP; ++g) {
            running[g] = AddWrapping(running[g], v[2 * g + 1]);
            siBookUnique[g][siBookNum] = v[2 * g];
            siBookChance[g][siBookNum] = running[g];
        }
        // Skipped lines do not advance the count, so the books stay packed from slot 0.
        ++siBookNum;
    }
    return siBookNum > 0;
}

SI32 cltBookBox::GetRandomBook() const {
    const SI32 a = platform::GameRand() % 100;
    // With sums 50, 80 and 100, a roll of 49 takes group 0, 50 takes group 1 and 80 takes group 2.
    // The last group takes whatever remains; its own sum is not compared.
    const SI32 g = a < siGroupChance[0] ? 0 : a < siGroupChance[1] ? 1 : 2;
    const SI32 c = platform::GameRand() % 100;
    // With sums 40 and 100, a roll of 39 gives the first book and 40 the second. Unfilled slots
    // hold 0 and so never lie above a roll from 0 up.
    for (SI32 i = 0; i < MAX_BOOKBOX_BOOK; ++i)
        if (siBookChance[g][i] > c) return siBookUnique[g][i];
    return 0;
}

SI32 cltItemManager::GetRandItemSource() const {
    const cltBookBox* box = pclClient ? MainManager<cltBookBox>() : nullptr;
    return box ? box->GetRandomBook() : 0;
}

SI32 cltItemManager::GetRandomRewardUnique() const {
    NotBuilt("cltItemManager::GetRandomRewardUnique");
    return 0;
}
