/*
 * Parses small data files into fixed or bounded member storage and hands out single entries, and
 * turns a bitmap into region rectangles. The table loaders work alike: they drop old contents,
 * open the table through LoadTable, bind local variables as columns, then copy accepted rows out
 * of those locals after each ReadRow. Dialog positions are parsed by hand from plain text instead,
 * and Save writes the same line form that LoadText reads. The random choices draw on
 * platform::GameRand and run only once a non-empty list is certain.
 */
#include "NLib/NClientUtil.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/NLog.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTextTable.h"
#include "NLib/cltCommonLogic.h"
#include "platform/Paths.h"
#include "platform/Random.h"

namespace {

// Every edition reads its tables from the container; without a service area they are plain files.
bool LoadTable(TextTableReader& table, const char* fileName) {
    // The null test comes first because tables can be requested while pclClient is not set; they
    // are then read as plain files.
    if (pclClient && pclClient->IsWhereServiceArea(255)) return table.LoadNCRFile(fileName);
    return table.LoadFile(fileName);
}

// Load and Save share this test, so a layout that does not read the file does not overwrite it
// either.
bool UsesDialogPositions(SI32 screenLayout) { return screenLayout == 2 || screenLayout == 4; }

}  // namespace

// ---- dialog positions ----

cltDialogPosTable g_clDialogPosTable;

const char* cltDialogPosTable::FileName(bool fullScreen) {
    return fullScreen ? "Config/DLGPOS1024Full.dat" : "Config/DLGPOS1024.dat";
}

void cltDialogPosTable::Load(SI32 screenLayout, bool fullScreen) {
    if (!UsesDialogPositions(screenLayout)) return;
    FILE* f = platform::OpenFile(FileName(fullScreen), "rb");
    if (!f) return;
    // Only this much of a file can ever be read: one line of at most kLineBytes - 1 bytes per entry.
    std::string text(static_cast<size_t>(MAX_DIALOG_POS) * (kLineBytes - 1), '\0');
    // Shrinks the buffer to the bytes actually read, so the unused zero bytes are not parsed as
    // further lines.
    text.resize(std::fread(text.data(), 1, text.size(), f));
    std::fclose(f);
    LoadText(text.data(), text.size());
}

void cltDialogPosTable::LoadText(const char* text, size_t size) {
    if (!text) return;
    const char* p = text;
    const char* end = text + size;
    // A line longer than the line buffer is taken in pieces, each piece an entry of its own.
    for (SI32 i = 0; i < MAX_DIALOG_POS && p < end; ++i) {
        char line[kLineBytes];
        size_t n = 0;
        // Stops one byte short of the buffer to leave room for the terminating zero.
        while (p < end && n < kLineBytes - 1) {
            const char c = *p++;
            line[n++] = c;
            if (c == '\n') break;
        }
        line[n] = 0;
        int flag = 0, x = 0, y = 0;
        // Only the fields that were parsed are stored: "1 20" sets the flag and siX and keeps the
        // old siY. A blank line stores nothing but still uses up its index, so later lines stay
        // matched to their dialogs.
        const int got = std::sscanf(line, "%d %d %d", &flag, &x, &y);
        if (got >= 1) m_entries[i].uiFlag = static_cast<UI16>(flag);
        if (got >= 2) m_entries[i].siX = x;
        if (got >= 3) m_entries[i].siY = y;
    }
}

void cltDialogPosTable::Save(SI32 screenLayout, bool fullScreen) const {
    if (!UsesDialogPositions(screenLayout)) return;
    std::string text;
    text.reserve(MAX_DIALOG_POS * 16);
    char line[64];
    for (const sDialogPos& e : m_entries) {
        // The longest line is 5 + 1 + 11 + 1 + 11 + 2 = 31 characters, so it fits the buffer with
        // its terminator.
        std::snprintf(line, sizeof line, "%d %d %d\r\n", e.uiFlag, e.siX, e.siY);
        text += line;
    }
    platform::WriteFileAtomic(FileName(fullScreen), text.data(), text.size());  // failures are ignored
}

// ---- beginner guide ----

bool cltBeginnerGuide::Load(const char* fileName) {
    m_texts.clear();
    m_filled.clear();
    TextTableReader table;
    if (!fileName || !LoadTable(table, fileName)) return false;
    SI32 number = 0;
    char unused[128] = {};
    char text[128] = {};
    TextTableColumn cols[] = {{TEXTTABLE_INT32, &number, 4},
                              {TEXTTABLE_TEXT, unused, sizeof unused},
                              {TEXTTABLE_TEXT, text, sizeof text},
                              {TEXTTABLE_END, nullptr, 0}};
    table.SetColumns(cols);
    bool first = true;
    while (!table.IsEnd()) {
        // A row that cannot be read is skipped; the loop ends only when the table reports its end.
        if (!table.ReadRow()) continue;
        if (first) {
            first = false;
            // The first readable row carries the number of texts in its number column, not a text.
            // The clamp bounds the allocation: 1500 gives 1000 entries, and a negative count gives
            // none, so all later rows are dropped.
            m_texts.assign(std::clamp(number, 0, kMaxTexts), std::string());
            continue;
        }
        // Rows are numbered from 1 and entries from 0, so row 1 fills entry 0.
        if (number < 1 || number > GetCount()) continue;
        // A repeated number replaces the text but is listed once, so it gets no extra weight in
        // the random choice.
        if (std::find(m_filled.begin(), m_filled.end(), number - 1) == m_filled.end())
            m_filled.push_back(number - 1);
        m_texts[number - 1] = text;
    }
    // GetText uses a binary search, which needs this order.
    std::sort(m_filled.begin(), m_filled.end());
    return true;
}

const char* cltBeginnerGuide::GetText(SI32 index) const {
    // This is also the bounds check: m_filled holds only indexes that are valid in m_texts.
    if (!std::binary_search(m_filled.begin(), m_filled.end(), index)) return nullptr;
    return m_texts[index].c_str();
}

void cltBeginnerGuide::ShowNext(UI32 clock, const std::function<void(const char* text)>& show) {
    // The unsigned difference stays right when the clock wraps: from 0xFFFFFFF0 to 60000 it is
    // 60016, which is enough. The empty test also keeps the modulo below from dividing by zero.
    if (m_filled.empty() || clock - m_lastClock < kInterval) return;
    const SI32 entry = m_filled[platform::GameRand() % static_cast<SI32>(m_filled.size())];
    if (show) show(m_texts[entry].c_str());
    // The interval restarts even when show is empty and nothing was displayed.
    m_lastClock = clock;
}

// ---- level-up texts ----

bool cltLevelUpText::LoadBeginnerText(const char* fileName) {
    std::memset(m_szText, 0, sizeof m_szText);
    std::memset(m_bHas, 0, sizeof m_bHas);
    TextTableReader table;
    if (!fileName || !LoadTable(table, fileName)) {
        ReportError("LoadBeginnerText()", "LoadError:[%s]", fileName ? fileName : "");
        return false;
    }
    SI32 level = 0;
    char text[kTextSize] = {};
    TextTableColumn cols[] = {
        {TEXTTABLE_INT32, &level, 4}, {TEXTTABLE_TEXT, text, sizeof text}, {TEXTTABLE_END, nullptr, 0}};
    table.SetColumns(cols);
    while (!table.IsEnd()) {
        // Level 0 passes here because the arrays have kMaxLevel + 1 slots, although GetText
        // refuses it.
        if (!table.ReadRow() || level < 0 || level > kMaxLevel) continue;
        CopyStringN(m_szText[level], text, kTextSize);
        m_bHas[level] = true;
    }
    return true;
}

bool cltLevelUpText::GetText(SI32 level, char* dest, SI32 size) const {
    // The range tests must precede the m_bHas lookup, which they keep inside the array.
    if (level < 1 || level > kMaxLevel || !m_bHas[level] || !dest) return false;
    CopyStringN(dest, m_szText[level], size);
    return true;
}

// ---- game tips ----

bool cltGameTip::LoadGameTipFile(const char* fileName) {
    m_count = 0;
    TextTableReader table;
    if (!fileName || !LoadTable(table, fileName)) {
        ReportError("LoadGameTipFile()", "LoadError:[%s]", fileName ? fileName : "");
        return false;
    }
    SI32 number = 0, enabled = 0;
    TextTableColumn cols[] = {
        {TEXTTABLE_INT32, &number, 4}, {TEXTTABLE_INT32, &enabled, 4}, {TEXTTABLE_END, nullptr, 0}};
    table.SetColumns(cols);
    // Only enabled tips count towards kMaxTips; disabled rows take no slot.
    while (!table.IsEnd() && m_count < kMaxTips) {
        if (table.ReadRow() && enabled != 0) m_numbers[m_count++] = number;
    }
    return true;
}

const char* cltGameTip::GetRandomTip(bool tipsHidden) const {
    if (tipsHidden || m_count <= 0) return nullptr;
    const SI32 number = m_numbers[platform::GameRand() % m_count];
    // Loading stores the number unchecked, so an enabled row may carry 0.
    if (number == 0) return nullptr;
    return GetTxtFromMgr(number);
}

// ---- window region ----

bool MakeRegionFromBitmap(const UI32* pixels, SI32 width, SI32 height, UI32 colorKey, bool flag,
                          std::vector<sRegionRect>& region) {
    (void)flag;
    // Cleared before the argument checks, so a false result comes with an empty region.
    region.clear();
    if (!pixels || width <= 0 || height <= 0) return false;
    SI32 low[3], high[3];
    for (int c = 0; c < 3; ++c) {
        const SI32 key = (colorKey >> (16 - 8 * c)) & 0xFF;
        // Black and white keys get one-sided bands; other keys get 17 either way, cut to 0..255.
        // Key 0xFF00FF gives 238..255 for red and blue and 0..17 for green.
        if ((colorKey & 0xFFFFFF) == 0) {
            low[c] = 0, high[c] = 16;
        } else if ((colorKey & 0xFFFFFF) == 0xFFFFFF) {
            low[c] = 239, high[c] = 255;
        } else {
            low[c] = std::max(0, key - 17), high[c] = std::min(255, key + 17);
        }
    }
    auto outside = [&](UI32 p) {
        for (int c = 0; c < 3; ++c) {
            // One channel out of its band is enough to put the pixel in the region; the top byte
            // of the pixel is ignored.
            const SI32 v = (p >> (16 - 8 * c)) & 0xFF;
            if (v < low[c] || v > high[c]) return true;
        }
        return false;
    };
    for (SI32 y = 0; y < height; ++y) {
        // The cast makes the product size_t, so large bitmaps do not overflow 32-bit arithmetic.
        const UI32* row = pixels + static_cast<size_t>(y) * width;
        for (SI32 x = 0; x < width;) {
            if (!outside(row[x])) {
                ++x;
                continue;
            }
            // The pixel at start is already known to be outside, so the run is at least one pixel
            // long and x always advances. In row 5, a run over columns 2 to 4 gives {2, 5, 5, 6}.
            const SI32 start = x;
            while (x < width && outside(row[x])) ++x;
            region.push_back({start, y, x, y + 1});
        }
    }
    // A bitmap lying wholly within the band also gives true, with an empty region.
    return true;
}
