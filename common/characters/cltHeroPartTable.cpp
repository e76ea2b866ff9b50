/*
 * Turns the hero text tables into arrays of rows and answers lookups on them. The constructor
 * reads each file whole through LoadPartRows or LoadActionCodes, which hand the bytes to
 * ReadPartRows or ReadActionCodes; these empty the table, check the header, fill a new array and
 * install it with its count last. The lookups stay below that count, so a table that failed to
 * load has no row to give.
 */
#include "common/characters/cltHeroPartTable.h"

#include <cstring>
#include <new>
#include <vector>

#include "NLib/NLog.h"
#include "NLib/ServiceArea.h"
#include "common/characters/HeroTextScanner.h"
#include "platform/Paths.h"

namespace {

// Indexed by the HEROPART_ numbers, as is kTableError, so both must keep the order of that enum.
constexpr const char* kTableFile[HEROPART_TABLES] = {
    "CCD\\Txt\\Armor.txt", "CCD\\Txt\\Helmet.txt", "CCD\\Txt\\Weapon.txt", "CCD\\Txt\\Mantle.txt",
    "CCD\\Txt\\Horse.txt"};
constexpr const char* kTableError[HEROPART_TABLES] = {"Load Armor.txt Error", "Load Helmet.txt Error",
                                                      "Load Weapon.txt Error", "Load Mantle.txt Error",
                                                      "Load Horse.txt Error"};

// Three words, the row count, one word per column. -1 for a count the tables refuse.
SI32 ReadHeader(cltHeroTextScanner& in, SI32 columns) {
    for (SI32 i = 0; i < 3; ++i) in.SkipWord();
    const SI32 count = in.Int();
    // The titles are skipped by number and not checked: with a column count one too low, the last
    // title would be read as the first row's first value.
    for (SI32 i = 0; i < columns; ++i) in.SkipWord();
    return count < 0 || count > MAX_HERO_TABLE_ROWS ? -1 : count;
}

// A count of 0 still allocates one row, so a null result means only that memory ran out.
template <class Row>
std::unique_ptr<Row[]> MakeRows(SI32 count) {
    // zeroed, so that rows the file does not hold read as zero
    return std::unique_ptr<Row[]>(new (std::nothrow) Row[count > 0 ? count : 1]());
}

bool ReadFile(const char* path, std::vector<uint8_t>& bytes) {
    return path && platform::ReadWholeFile(path, bytes, size_t(16) << 20);
}

// The bytes have no closing zero, so the size must travel with this pointer.
const char* AsText(const std::vector<uint8_t>& bytes) { return reinterpret_cast<const char*>(bytes.data()); }

}  // namespace

cltHeroPartTable::cltHeroPartTable(SI32 programMode) {
    // the server reports a missing helmet table only
    const bool server = programMode == PROGRAMMODE_SERVER;
    for (SI32 table : {HEROPART_HELMET, HEROPART_WEAPON, HEROPART_MANTLE, HEROPART_HORSE})
        if (!LoadPartRows(table, kTableFile[table]) && (table == HEROPART_HELMET || !server))
            ReportError("error", "%s", kTableError[table]);
    // Reported in every mode, unlike the weapon, mantle and horse tables.
    if (!LoadActionCodes("CCD\\Txt\\ActionCode.txt")) ReportError("error", "Load ActionCode.txt Error");
}

bool cltHeroPartTable::LoadActionCodes(const char* path) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, bytes)) {
        m_actionCodes.reset();
        m_actionCount = 0;
        return false;
    }
    return ReadActionCodes(AsText(bytes), bytes.size());
}

bool cltHeroPartTable::LoadPartRows(SI32 table, const char* path) {
    if (table < 0 || table >= HEROPART_TABLES) return false;
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, bytes)) {
        // A null text makes the reader empty the table and stop before parsing.
        ReadPartRows(table, nullptr, 0);
        return false;
    }
    return ReadPartRows(table, AsText(bytes), bytes.size());
}

bool cltHeroPartTable::ReadActionCodes(const char* text, size_t size) {
    // The old rows go before the new text is checked, so a failed read leaves an empty table, not
    // a stale one.
    m_actionCodes.reset();
    m_actionCount = 0;
    cltHeroTextScanner in(text, text ? size : 0);
    const SI32 count = ReadHeader(in, 6);
    if (count < 0 || !text) return false;
    auto rows = MakeRows<sHeroActionCode>(count);
    if (!rows) return false;
    for (SI32 i = 0; i < count; ++i) {
        sHeroActionCode& r = rows[i];
        // The reads follow the file's column order, which is not the field order of the struct.
        r.siNumber = in.Int();
        in.Word(r.szCode, sizeof r.szCode);
        in.Word(r.szName, sizeof r.szName);
        r.siFrameNum = in.Int();
        r.siValue5 = in.Int();
        r.siValue6 = in.Int();
    }
    m_actionCodes = std::move(rows);
    m_actionCount = count;
    return true;
}

bool cltHeroPartTable::ReadPartRows(SI32 table, const char* text, size_t size) {
    if (table < 0 || table >= HEROPART_TABLES) return false;
    m_partRows[table].reset();
    if (table == HEROPART_WEAPON) m_weaponRows.reset();
    m_partCount[table] = 0;
    if (!text) return false;
    cltHeroTextScanner in(text, size);
    // Five columns for a weapon row and three for the others, matching the reads per row below.
    const SI32 count = ReadHeader(in, table == HEROPART_WEAPON ? 5 : 3);
    if (count < 0) return false;
    if (table == HEROPART_WEAPON) {
        auto rows = MakeRows<sHeroWeaponRow>(count);
        if (!rows) return false;
        for (SI32 i = 0; i < count; ++i) {
            sHeroWeaponRow& r = rows[i];
            in.Word(r.szName, sizeof r.szName);
            in.Word(r.szCode, sizeof r.szCode);
            r.siStance = in.Int();
            in.Word(r.szCode2, sizeof r.szCode2);
            r.siNumber2 = in.Int();
        }
        m_weaponRows = std::move(rows);
    } else {
        auto rows = MakeRows<sHeroPartRow>(count);
        if (!rows) return false;
        for (SI32 i = 0; i < count; ++i) {
            sHeroPartRow& r = rows[i];
            in.Word(r.szName, sizeof r.szName);
            in.Word(r.szCode, sizeof r.szCode);
            r.siNumber = in.Int();
        }
        m_partRows[table] = std::move(rows);
    }
    m_partCount[table] = static_cast<UI32>(count);
    return true;
}

// The 32-bit counter reaches the whole table, while GetWeaponRow with its signed 8-bit index stops
// at row 127. The stance is cut to 16 bits on the way out.
void cltHeroPartTable::GetWeaponStance(const char* code, SI16* action) const {
    if (!code || !action) return;
    for (UI32 i = 0; i < m_partCount[HEROPART_WEAPON]; ++i)
        if (std::strcmp(m_weaponRows[i].szCode, code) == 0) {
            *action = static_cast<SI16>(m_weaponRows[i].siStance);
            return;
        }
}

const sHeroActionCode* cltHeroPartTable::GetActionCode(SI32 index) const {
    return index >= 0 && index < m_actionCount ? &m_actionCodes[index] : nullptr;
}

const sHeroPartRow* cltHeroPartTable::GetPartRow(SI32 table, SI8 index) const {
    // Weapon rows live in m_weaponRows but are counted in m_partCount, so without this refusal a
    // valid weapon index would pass the count check and index a null array.
    if (table < 0 || table >= HEROPART_TABLES || table == HEROPART_WEAPON || index < 0) return nullptr;
    return static_cast<UI32>(index) < m_partCount[table] ? &m_partRows[table][index] : nullptr;
}

const sHeroWeaponRow* cltHeroPartTable::GetWeaponRow(SI8 index) const {
    return index >= 0 && static_cast<UI32>(index) < m_partCount[HEROPART_WEAPON] ? &m_weaponRows[index] : nullptr;
}

// The code returned lies inside the table's own row, so the pointer holds only until that table is
// read again.
const char* cltHeroPartTable::GetPartCode(SI32 table, SI8 index) const {
    if (table == HEROPART_WEAPON) {
        const sHeroWeaponRow* row = GetWeaponRow(index);
        return row ? row->szCode : nullptr;
    }
    const sHeroPartRow* row = GetPartRow(table, index);
    return row ? row->szCode : nullptr;
}

UI32 cltHeroPartTable::GetPartCount(SI32 table) const {
    return table >= 0 && table < HEROPART_TABLES ? m_partCount[table] : 0;
}
