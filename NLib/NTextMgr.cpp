#include "NLib/NTextMgr.h"
#include "NLib/NTextMisses.h"

#include <cstring>
#include <mutex>
#include <set>
#include <utility>

#include "NLib/NLoadFaults.h"
#include "NLib/NLog.h"
#include "NLib/NNCRFile.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"

cltTextMgr g_clTextMgr;
cltTextMgr g_clItemTextMgr;
cltTextMgr g_clQuestTextMgr;

namespace {

// Keys are short decimal numbers: the positional character sum would crowd the 9,000 four-digit keys
// into 91 of the 8,000 buckets, so the key table hashes with a mixing function instead.
constexpr NHashTable<const char*, const char*>::TextHash kKeyHash = NHashTextMixed;

const char kMissingText[] = "NULL";

// Writes a number in decimal (no allocation; lookups run on every drawn text).
const char* DecimalKey(SI64 value, char (&buf)[24]) {
    char* p = buf + sizeof buf;
    *--p = 0;
    UI64 magnitude = value < 0 ? 0 - static_cast<UI64>(value) : static_cast<UI64>(value);
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) *--p = '-';
    return p;
}

struct sMissList {
    std::mutex lock;
    std::set<std::pair<std::string, std::string>> seen;
    std::vector<sTextMiss> order;
};

sMissList& Misses() {
    static sMissList list;
    return list;
}

void NoteMiss(const char* caption, const char* key) {
    sMissList& list = Misses();
    std::lock_guard<std::mutex> hold(list.lock);
    if (list.seen.emplace(caption, key).second) list.order.push_back({caption, key});
}

// Notes the miss and reports it; the report's text is the key as given, then the file the texts
// came from.
void Miss(const char* caption, const char* key, const cltTextMgr& mgr) {
    NoteMiss(caption, key);
    if (mgr.GetFileName()[0]) ReportError(caption, "%s: %s", key, mgr.GetFileName());
    else ReportError(caption, "%s", key);
}

}  // namespace

std::vector<sTextMiss> GetTextMisses() {
    sMissList& list = Misses();
    std::lock_guard<std::mutex> hold(list.lock);
    return list.order;
}

size_t GetTextMissCount() {
    sMissList& list = Misses();
    std::lock_guard<std::mutex> hold(list.lock);
    return list.order.size();
}

void ClearTextMisses() {
    sMissList& list = Misses();
    std::lock_guard<std::mutex> hold(list.lock);
    list.seen.clear();
    list.order.clear();
}

void cltTextMgr::Init() {
    m_poolUsed = 0;
    m_szFileName[0] = 0;
    if (!m_pool) {
        m_pool.reset(new char[kPoolSize]);
        m_poolSize = kPoolSize;
    }
    m_keys.Build(kBucketCount, kEntryCount, kKeySize, kKeyHash);
}

void cltTextMgr::RememberFile(const char* fileName) {
    if (!m_szFileName[0] && fileName) platform::CopyText(m_szFileName, sizeof m_szFileName, fileName);
}

namespace {

// A text file that is there but cannot be taken is a fault of the start; a missing one leaves its
// texts absent, and each lookup of one is reported.
bool NotLoaded(const char* fileName, const char* why) {
    if (fileName && IsWatchingLoadFaults() && platform::FileExists(fileName)) NoteLoadFault(fileName, 0, "%s", why);
    return false;
}

}  // namespace

bool cltTextMgr::LoadFile(const char* fileName, SI32 column) {
    RememberFile(fileName);
    FileBuffer file;
    if (!file.Load(fileName)) return NotLoaded(fileName, "cannot be read whole");
    if (file.Size() == 0) NotLoaded(fileName, "is empty");
    return LoadFromMemory(file.Data(), file.Size(), column);
}

bool cltTextMgr::LoadNCRFile(const char* fileName, SI32 column) {
    RememberFile(fileName);
    FileBuffer file;
    if (!file.Load(fileName)) return NotLoaded(fileName, "cannot be read whole");
    sNCRHeader header;
    if (!ReadNCRHeader(file.Data(), file.Size(), true, &header))
        return NotLoaded(fileName, DescribeNCRFault(file.Data(), file.Size(), file.Size()).c_str());
    size_t units = header.uiBodyLength / 2;
    std::unique_ptr<char16_t[]> text(new char16_t[units + 1]);
    DescrambleNCR(file.Data() + NCR_HEADER_SIZE, reinterpret_cast<UI8*>(text.get()), units * 2, header.uiKey);
    text[units] = 0;
    Parse(text.get(), units, column);
    return true;
}

bool cltTextMgr::LoadFromMemory(const void* data, size_t size, SI32 column) {
    if (!data && size > 0) return false;
    // the whole text, rounded down to whole code units and terminated with a zero unit
    size_t units = size / 2;
    std::unique_ptr<char16_t[]> text(new char16_t[units + 1]);
    if (units > 0) std::memcpy(text.get(), data, units * 2);
    text[units] = 0;
    Parse(text.get(), units, column);
    return true;
}

void cltTextMgr::Parse(char16_t* text, size_t units, SI32 column) {
    if (!m_pool || !m_keys.IsBuilt()) Init();
    if (column < 1) return;  // no language column: nothing to take

    char16_t* const end = text + units;
    char16_t* p = text;
    if (p < end && *p == 0xFEFF) ++p;  // a byte-order mark is no part of the first key
    char16_t* cell = p;
    SI32 index = 0;
    char key[kKeySize] = {};
    while (p < end && *p) {
        if (*p == u'\t') {
            *p = 0;
            size_t len = static_cast<size_t>(p - cell);
            if (len > 0) {
                if (index == 0) platform::Utf16ToAnsi(cell, len, key, sizeof key);
                else if (index == column) StoreText(key, cell, len);
            }
            cell = ++p;
            ++index;
        } else if (*p == u'\r') {
            *p = 0;
            size_t len = static_cast<size_t>(p - cell);
            if (len > 0 && index == column) StoreText(key, cell, len);
            if (end - p < 2) break;  // a last CR without LF ends the text
            p += 2;
            cell = p;
            index = 0;
            key[0] = 0;
        } else {
            ++p;
        }
    }
}

void cltTextMgr::StoreText(const char* key, char16_t* cell, size_t len) {
    if (len > 0 && cell[0] == u'"') {
        ++cell;
        --len;
    }
    if (len > 0 && cell[len - 1] == u'"') --len;
    // "\r" in a text is a line break; rewritten in UTF-16, where no trail byte can look like '\'
    for (size_t i = 0; i + 1 < len; ++i) {
        if (cell[i] == u'\\' && cell[i + 1] == u'r') {
            cell[i] = u'\r';
            cell[i + 1] = u'\n';
            ++i;
        }
    }
    char converted[kTextSize];
    size_t n = platform::Utf16ToAnsi(cell, len, converted, sizeof converted);
    // a text that no longer fits the pool is dropped whole; its lookups miss
    if (!m_pool || m_poolUsed + n + 1 > m_poolSize) return;
    char* place = m_pool.get() + m_poolUsed;
    std::memcpy(place, converted, n);
    place[n] = 0;
    m_keys.Insert(key, place);  // an empty key or a full table leaves the text unreachable
    m_poolUsed += n + 1;
}

const char* cltTextMgr::GetText(const char* key) const {
    const char* const* text = m_keys.FindValue(key);
    return text ? *text : nullptr;
}

const char* cltTextMgr::GetTextOrEmpty(const char* key) const {
    const char* text = GetText(key);
    return text ? text : "";
}

// ---------------------------------------------------------------------------------------------------

const char* GetTxtFromMgr(SI32 number, bool structure) {
    char buf[24];
    const char* key = DecimalKey(structure ? static_cast<SI64>(number) + 15000 : number, buf);
    if (const char* text = g_clTextMgr.GetText(key)) return text;
    if (structure) {
        char given[24];
        Miss("NoStructureMsg", DecimalKey(number, given), g_clTextMgr);
    } else {
        Miss("Text Manager NoTextMsg", key, g_clTextMgr);
    }
    return kMissingText;
}

const char* GetHelpTxtFromMgr(SI32 number) {
    char buf[24];
    const char* key = DecimalKey(static_cast<SI64>(number) + 20000, buf);
    if (const char* text = g_clTextMgr.GetText(key)) return text;
    Miss("Help NoTextMsg", key, g_clTextMgr);
    return kMissingText;
}

const char* GetItemTxtFromMgr(SI32 number) {
    char buf[24];
    const char* key = DecimalKey(number, buf);
    if (const char* text = g_clItemTextMgr.GetText(key)) return text;
    Miss("NoItemTextMsg", key, g_clItemTextMgr);
    return kMissingText;
}

const char* GetQuestTxtFromMgr(const char* key) {
    if (!key) return kMissingText;
    if (const char* text = g_clQuestTextMgr.GetText(key)) return text;
    Miss("Quest NoTextMsg", key, g_clQuestTextMgr);
    return kMissingText;
}
