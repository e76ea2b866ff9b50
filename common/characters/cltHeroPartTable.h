#pragma once
// What the hero-image composer knows of the parts under CCD\Txt: the action codes (a hero action
// index's four-letter code, used in every image name, and its frame count) and the part tables of
// helmets, armours, weapons, mantles and horses. One table object serves the whole program; it is
// read once and not changed afterwards.
#include <cstddef>
#include <memory>

#include "NLib/NDataTypes.h"

// One row of CCD\Txt\ActionCode.txt; row i is hero action i.
struct sHeroActionCode {
    SI32 siNumber;    // as written; rows are found by position
    SI32 siFrameNum;  // frames of the action's animation, used as a signed 8-bit value
    SI32 siValue5;
    SI32 siValue6;
    char szCode[5];
    char szName[67];
};

// A row of the helmet, armour, mantle and horse tables.
struct sHeroPartRow {
    char szName[64];
    char szCode[8];
    SI32 siNumber;
};

struct sHeroWeaponRow {
    char szName[64];
    char szCode[8];
    SI32 siStance;  // the action that replaces actions 0 to 3 for a hero holding the weapon
    char szCode2[8];
    SI32 siNumber2;
};

enum : SI32 {
    HEROPART_ARMOUR = 0,
    HEROPART_HELMET = 1,
    HEROPART_WEAPON = 2,
    HEROPART_MANTLE = 3,
    HEROPART_HORSE = 4,
    HEROPART_TABLES = 5,
};

// A stated row count above this is refused as a damaged file.
constexpr SI32 MAX_HERO_TABLE_ROWS = 10000;

class cltHeroPartTable {
public:
    // Empty tables (tests and tools fill them with the readers).
    cltHeroPartTable() = default;
    // The program's start: Helmet.txt, Weapon.txt, Mantle.txt, Horse.txt and ActionCode.txt, in this
    // order (Armor.txt is not read: nothing uses the armour rows). A table that cannot be read is
    // reported ("Load Helmet.txt Error", caption "error") and stays empty; the weapon, mantle and
    // horse reports are left out in server mode.
    explicit cltHeroPartTable(SI32 programMode);
    cltHeroPartTable(const cltHeroPartTable&) = delete;
    cltHeroPartTable& operator=(const cltHeroPartTable&) = delete;

    // A table file read whole and replacing that table; false (the table empty) when the file cannot
    // be read or states a row count outside 0..MAX_HERO_TABLE_ROWS.
    bool LoadActionCodes(const char* path);
    bool LoadPartRows(SI32 table, const char* path);
    // The same from the file's bytes. A file shorter than its row count leaves the missing values 0;
    // words longer than their field are cut to it.
    bool ReadActionCodes(const char* text, size_t size);
    bool ReadPartRows(SI32 table, const char* text, size_t size);

    // The first weapon row whose code equals code byte for byte gives its stance to action; with no
    // such row (or no code) action is left as it is.
    void GetWeaponStance(const char* code, SI16* action) const;

    // Row index of the action codes; null outside the table.
    const sHeroActionCode* GetActionCode(SI32 index) const;
    SI32 GetActionCodeCount() const { return m_actionCount; }
    // The row of a part table (not the weapon table) at a signed 8-bit index; null outside it.
    const sHeroPartRow* GetPartRow(SI32 table, SI8 index) const;
    const sHeroWeaponRow* GetWeaponRow(SI8 index) const;
    // The code of a row of any of the five tables; null outside it.
    const char* GetPartCode(SI32 table, SI8 index) const;
    UI32 GetPartCount(SI32 table) const;

private:
    std::unique_ptr<sHeroActionCode[]> m_actionCodes;
    SI32 m_actionCount = 0;
    std::unique_ptr<sHeroPartRow[]> m_partRows[HEROPART_TABLES];  // the weapon slot stays empty
    std::unique_ptr<sHeroWeaponRow[]> m_weaponRows;
    UI32 m_partCount[HEROPART_TABLES] = {};
};
