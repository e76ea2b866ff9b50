#pragma once
// One reader for every item-type data file. A file's layout is a column table: which field of the row
// each column feeds (an integer, a text of a fixed width, or bits of the default item's type-value
// words), the values the loader fixes, and an optional finishing step for what no field covers. The
// binder reads the rows and turns each into an item information record the one common way:
//
//     constexpr cltItemColumn kColumns[] = {ItemInt(IFLD_UNIQUE), ItemText(IFLD_NAME, 60), ...};
//     constexpr cltItemFixedValue kFixed[] = {{IFLD_MAKESKILL, 5}, {IFLD_SOUND, 7}};
//     constexpr cltItemFileLayout kLayout = {"AddSwordItem", ITEMTYPE_SWORD, "SWORD",
//                                            cltItemDefault::Equip, kColumns, kFixed};
//     manager.LoadItemTypeFile(fileName, kLayout);
#include <span>

#include "NLib/NDataTypes.h"

class cltItemManager;
class cltItemInfo;

// What a cell feeds. A field without a column reads the layout's fixed value, else 0 ("" for texts).
enum cltItemField : UI8 {
    IFLD_UNUSED = 0,  // read and dropped
    IFLD_UNIQUE,      // also the item-text number of the display name
    IFLD_NAME,        // only tested: a row with an empty name is skipped
    IFLD_IMAGE,       // picture name
    IFLD_FOLDER,      // picture folder taken from the row in place of the layout's
    IFLD_SECONDNAME,
    IFLD_FLAG8,       // non-zero adds the ITEMINFOATB_ bit of value 8
    IFLD_ATBTEXT,     // ITEMINFOATB_ names separated by blanks or bars
    IFLD_WEIGHT,
    IFLD_VALUE1,
    IFLD_SOUND,
    // make record
    IFLD_MAKESKILL,
    IFLD_MAKELEVEL,
    IFLD_MAKEVALUE1,
    IFLD_MAKEVALUE2,
    IFLD_MAKEHND,
    // use conditions
    IFLD_LEVEL,
    IFLD_STR,
    IFLD_DEX,
    IFLD_MAG,
    IFLD_VIT,
    IFLD_HND,
    IFLD_USESKILL,
    IFLD_USESKILLLEVEL,
    IFLD_ODDKIND,   // 1 when the cell is above 0; 1 without a column
    IFLD_EVENKIND,  // likewise
    IFLD_FAMELEVEL,  // 16-bit
    // default item
    IFLD_DURABILITY,  // durability and maximum durability, 11 bits each
    IFLD_USEDAY,
    IFLD_ENCHANTTYPE,   // low byte of the enchant value
    IFLD_ENCHANTLEVEL,  // high half of the enchant value
    IFLD_TYPEBITS,      // bits of a type-value word (ItemBits)
    // registration
    IFLD_PRODUCTION,
    IFLD_MATERIAL,
    IFLD_TOOL,
    IFLD_VALUE2,
    IFLD_VALUE3,
    IFLD_MARKET,     // stored as 1 when non-zero
    IFLD_LASTVALUE,  // handed to the registration, not kept
    IFLD_OPTION,     // one part of a random option (ItemOption)
    // record fields set after registration
    IFLD_EXPLAIN,
    IFLD_VALUE4,
    IFLD_VALUE5,
    IFLD_VALUE6,
    IFLD_VALUE9,
    IFLD_VALUE11,
    IFLD_VALUE12,
    IFLD_VALUE13,  // never below 0
    IFLD_VALUE14,  // 1 when the cell is above 0
    IFLD_VALUE15,
    IFLD_VALUE16,
    IFLD_VALUE17,
    IFLD_VALUE18,
    IFLD_VALUE19,
    IFLD_VALUE20,
    IFLD_ATTACKRANGE,
    IFLD_ATTACKTYPE,
    IFLD_USEVALUE1,
    IFLD_USEVALUE2,
    IFLD_USEVALUE3,
    IFLD_USEVALUE4,
    IFLD_USEVALUE5,
    IFLD_USEVALUE6,
    IFLD_USEVALUE7,
    IFLD_USEVALUE8,
    IFLD_USEVALUE9,
    IFLD_USEVALUE10,
    IFLD_SKILLNAME,     // SKILL_ name -> siSkillUnique
    IFLD_UPGRADESKILL,  // UPGRADESKILLTYPE_ word -> siUpgradeSkillType
    IFLD_TYPECODE,      // item-type code -> siUseValue9 (-1 when no type has it)
    IFLD_DISEASECODE,   // -> szDiseaseCode
    IFLD_HEROCODE,      // -> szHeroImageCode, the worn item's part code in the hero image
    IFLD_HEALEFFECT,    // HEALEFT_ word -> siHealEffect, and the sound type
    IFLD_HEALTARGET,    // "MAN" 1, "SUMMON" 2 -> siTarget; other words are reported
    IFLD_WORD1,         // texts and numbers for a layout's finishing step
    IFLD_WORD2,
    IFLD_EXTRA1,
    IFLD_EXTRA2,
    IFLD_COUNT
};

// One column of a file, in file order.
struct cltItemColumn {
    UI8 field = IFLD_UNUSED;
    UI8 field2 = IFLD_UNUSED;  // a second field fed by the same cell
    UI16 width = 0;            // bytes of a text cell, terminator included; 0 for an integer
    UI8 word = 0;   // IFLD_TYPEBITS: type-value word 0 or 1; IFLD_OPTION: option index 0..5
    UI8 first = 0;  // IFLD_TYPEBITS: first bit; IFLD_OPTION: 0 kind, 1 minimum, 2 maximum, 3 chance
    UI8 bits = 0;   // IFLD_TYPEBITS: width in bits
};

constexpr cltItemColumn ItemInt(UI8 field, UI8 field2 = IFLD_UNUSED) { return {field, field2, 0, 0, 0, 0}; }
constexpr cltItemColumn ItemText(UI8 field, UI16 width) { return {field, IFLD_UNUSED, width, 0, 0, 0}; }
constexpr cltItemColumn ItemSkip() { return ItemInt(IFLD_UNUSED); }
constexpr cltItemColumn ItemSkipText(UI16 width) { return ItemText(IFLD_UNUSED, width); }
// The cell masked to `bits` bits, placed at `first` of type-value word `word` (0: record bytes
// 28-31, 1: bytes 32-35).
constexpr cltItemColumn ItemBits(UI8 word, UI8 first, UI8 bits) {
    return {IFLD_TYPEBITS, IFLD_UNUSED, 0, word, first, bits};
}
constexpr cltItemColumn ItemOption(UI8 index, UI8 part) { return {IFLD_OPTION, IFLD_UNUSED, 0, index, part, 0}; }

struct cltItemFixedValue {
    UI8 field;
    SI32 value;
};

// Which constructor builds the default item (the record's own forms).
enum class cltItemDefault : UI8 {
    Unique,   // unique and count only
    UseDay,   // + use period
    Equip,    // + use period, enchant, durability word, option word 0, type-value word
    Equip4,   // as Equip, + the second type-value word
    Values3,  // + use period, durability word, option word 0, type-value word; no enchant
    Values2,  // + use period, durability word, option word 0
};

class cltItemFileRow;

struct cltItemFileLayout {
    const char* loader;  // the report title, without "()"
    SI32 type;           // item type index
    const char* folder;  // picture folder word
    cltItemDefault item;
    std::span<const cltItemColumn> columns;
    std::span<const cltItemFixedValue> fixed = {};
    UI32 atb = 0;  // ITEMINFOATB_ bits every record gets
    // Runs on each registered record after the common fields are set.
    void (*finish)(cltItemManager& manager, cltItemInfo& info, const cltItemFileRow& row) = nullptr;
};

// The cells of one row, by field.
class cltItemFileRow {
public:
    static constexpr SI32 kMaxColumns = 64;

    // Binds the layout's columns; false when it has more than kMaxColumns.
    bool Bind(const cltItemFileLayout& layout);

    // The cell bound to the field, else the layout's fixed value, else 0.
    SI32 Int(UI8 field) const;
    // The text cell bound to the field, else "".
    const char* Text(UI8 field) const;
    // Whether a column or a fixed value gives the field.
    bool Has(UI8 field) const;
    bool HasColumn(UI8 field) const { return m_fieldColumn[field] >= 0; }

    // The two type-value words from the ItemBits columns.
    UI32 TypeValueWord(SI32 word) const;
    // True when the layout has option columns; fills the six options from them.
    bool RandomOptions(struct cltItemRandomOption* out) const;

    // The cell storage, for binding the table reader.
    SI32* IntCell(SI32 column) { return &m_int[column]; }
    char* TextCell(SI32 column) { return m_text[column]; }

    ~cltItemFileRow();
    cltItemFileRow() = default;
    cltItemFileRow(const cltItemFileRow&) = delete;
    cltItemFileRow& operator=(const cltItemFileRow&) = delete;

private:
    void Free();

    const cltItemFileLayout* m_layout = nullptr;
    SI32 m_columnCount = 0;
    SI32 m_int[kMaxColumns] = {};
    char* m_text[kMaxColumns] = {};
    signed char m_fieldColumn[IFLD_COUNT] = {};
};

// Word tables shared by the loaders; exact, case-sensitive comparisons.
SI32 GetUpgradeSkillType(const char* word);        // 1..3, else 0
SI32 GetHealEffectCode(const char* word);          // 1..33 (24 unused), else 0
SI32 GetHealEffectSoundType(const char* word);     // 21, 22, or 5
