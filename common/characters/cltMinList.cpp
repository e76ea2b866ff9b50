/*
 * Reads the layer files into a doubly linked list of records and finds them again by name or by
 * image number and base type. LoadAll lists the folder, and for each file Load reads the bytes,
 * Read parses them and SetNameFromPath makes the search key. Names are upper-cased both when
 * stored and when looked up, so the search ignores ASCII case. A record that failed to load stays
 * in the list with bLoaded false, and the searches pass over it.
 */
#include "common/characters/cltMinList.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "NLib/NLog.h"
#include "NLib/ServiceArea.h"
#include "common/characters/HeroTextScanner.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"

void HeroUpperCase(char* text) {
    if (!text) return;
    for (char* p = text; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (platform::IsLeadByte(c)) {
            // A lead byte right before the terminator has no second byte; stepping over it would
            // run past the end of the text.
            if (!p[1]) break;
            ++p;
        } else if (c >= 'a' && c <= 'z') {
            *p = static_cast<char>(c - 'a' + 'A');
        }
    }
}

// ---- sMinRecord ----

void sMinRecord::SetNameFromPath(const char* path) {
    szName[0] = 0;
    if (!path) return;
    const char* name = path;
    for (const char* p = path; *p; ++p)
        if (*p == '\\' || *p == '/') name = p + 1;
    size_t length = std::strlen(name);
    // For ABCDEFGHI.Min the length 13 becomes 9, first is 2 and the name is CDEFGHI. A file name
    // of four characters or fewer gives an empty name.
    length = length > 4 ? length - 4 : 0;
    const size_t first = length > MIN_NAME_CHARS ? length - MIN_NAME_CHARS : 0;
    std::memcpy(szName, name + first, length - first);
    szName[length - first] = 0;
    HeroUpperCase(szName);
}

void sMinRecord::Read(const char* text, size_t size) {
    cltHeroTextScanner in(text, text ? size : 0);
    // a value the file no longer holds keeps the record's default, as with a short read
    auto number = [&](SI32& out) {
        if (!in.AtEnd()) out = in.Int();
    };
    in.SkipWord();
    if (!in.AtEnd()) chLetter = in.Char();
    number(siBaseType);
    in.SkipWord();
    if (!in.AtEnd()) in.Word(szWord2, sizeof szWord2);
    number(siImageNumber);
    in.SkipWord();
    number(siFrameNum);
    in.SkipWord();
    number(siValue4);
    in.SkipWord();
    number(siDelay);
    in.SkipWord();
    SI32 rows = 0;
    number(rows);
    siRowCount = rows < 0 ? 0 : rows > MIN_ROWS ? MIN_ROWS : rows;
    // The loop runs on the file's own row count, not the clamped one, so that surplus rows are
    // consumed; the end of the text stops a count that is too large.
    for (SI32 r = 0; r < rows && !in.AtEnd(); ++r) {
        in.Int();
        SI32 codes[MIN_LAYERS] = {};
        for (SI32& code : codes) number(code);
        if (r >= MIN_ROWS) continue;
        for (SI32 i = 0; i < MIN_LAYERS; ++i) siLayer[r][i] = codes[i];
        // Overwrites whatever the file gave for the last layer.
        siLayer[r][MIN_LAYERS - 1] = 8;
    }
}

bool sMinRecord::Load(const char* path) {
    std::vector<uint8_t> bytes;
    if (!path || !platform::ReadWholeFile(path, bytes, size_t(1) << 20)) return false;
    Read(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    SetNameFromPath(path);
    // Set last, so a record whose file could not be read stays false and has an empty name.
    bLoaded = true;
    return true;
}

// ---- cltMinList ----

cltMinList::cltMinList(SI32 programMode) : m_programMode(programMode) { LoadAll(); }

cltMinList::~cltMinList() { Clear(); }

void cltMinList::Clear() {
    while (sMinRecord* r = m_first) {
        m_first = r->pNext;
        delete r;
    }
    m_last = nullptr;
    m_count = 0;
    m_loaded = false;
}

SI32 cltMinList::Add(sMinRecord* record) {
    if (!record) return m_count;
    record->pNext = nullptr;
    record->pPrev = m_last;
    // An empty list has no last record, so the new one becomes the first as well.
    if (m_last) m_last->pNext = record;
    else m_first = record;
    m_last = record;
    return ++m_count;
}

void cltMinList::LoadAll() {
    Clear();
    // Forgets the missing names too, so after a reload each can be reported once more.
    m_missing.clear();
    std::vector<std::string> files;
    if (!platform::ListFiles("CCD\\MinData", ".Min", files) || files.empty()) return;
    for (const std::string& file : files) {
        std::string path = "CCD\\MinData\\" + file;
        if (path.size() > MIN_NAME_SIZE - 1) path.resize(MIN_NAME_SIZE - 1);
        auto* record = new sMinRecord();
        // the headless server draws nothing: a missing image is no fault there
        if (!record->Load(path.c_str()) && m_programMode != PROGRAMMODE_SERVER)
            ReportError("strFileName", "Load Min File Error");
        Add(record);
    }
    m_loaded = true;
}

const sMinRecord* cltMinList::FindByName(const char* text) const {
    if (!text) return nullptr;
    char name[MIN_NAME_SIZE];
    std::strncpy(name, text, sizeof name - 1);
    name[sizeof name - 1] = 0;
    HeroUpperCase(name);
    for (const sMinRecord* r = m_first; r; r = r->pNext)
        if (r->bLoaded && std::strcmp(r->szName, name) == 0) return r;
    return nullptr;
}

SI32 cltMinList::FindDelay(SI32 imageNumber, SI32 parity) const {
    if (!m_first) return 0;
    SI32 n = 0;
    for (const sMinRecord* r = m_first; r && n < m_count; r = r->pNext, ++n)
        if (r->bLoaded && r->siImageNumber == imageNumber && r->siBaseType == parity)
            return static_cast<SI8>(r->siDelay);
    return -1;
}

bool cltMinList::NoteMissing(const char* name) {
    if (!name) return false;
    if (m_missing.find(std::string_view(name)) != m_missing.end()) return false;
    m_missing.emplace(name);
    return true;
}
