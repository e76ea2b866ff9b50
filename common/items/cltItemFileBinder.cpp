/*
 * Turns item text tables into records of the item manager, guided by a layout that describes a
 * file's columns, fixed values and defaults. LoadItemTypeFile opens the table, and
 * ReadItemTypeTable binds the layout's columns to the cells of a single cltItemFileRow. Each row
 * read overwrites those cells, so AddItemFromRow must take what it needs before the next read. It
 * asks for values by field, and a field the layout lacks reads as 0 or as empty text, which lets
 * one routine serve different layouts.
 */
#include "common/items/cltItemFileBinder.h"

#include <cassert>
#include <cstdio>
#include <cstring>

#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTextTable.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltSkillManager.h"
#include "platform/CodePage.h"

namespace {

struct WordCode {
    const char* word;
    SI32 code;
};

constexpr WordCode kUpgradeSkillWords[] = {
    {"UPGRADESKILLTYPE_MAKE", 1},
    {"UPGRADESKILLTYPE_USEWEAPON", 2},
    {"UPGRADESKILLTYPE_MAKENUSEWEAPON", 3},
};

// The codes are not positions in the table: 24 has no word, so the index of an entry cannot
// replace its code.
constexpr WordCode kHealEffectWords[] = {
    {"HEALEFT_NOFIRSTATTACK", 1},        {"HEALEFT_UNFREEZE", 2},
    {"HEALEFT_PREMIUM", 3},              {"HEALEFT_COMBAT", 4},
    {"HEALEFT_DIGESTIVE", 5},            {"HEALEFT_ALLDESEASE", 6},
    {"HEALEFT_FAME", 7},                 {"HEALEFT_BULLET", 8},
    {"HEALEFT_HEROSTAMINA", 9},          {"HEALEFT_SUMMONSTAMINA", 10},
    {"HEALEFT_NOFIRSTATTACK_PREMIUM", 11}, {"HEALEFT_RESURRECTION", 12},
    {"HEALEFT_SUMMONATACUP", 13},        {"HEALEFT_HEROATTACKUP", 14},
    {"HEALEFT_HERODEFENSEUP", 15},       {"HEALEFT_LOVEPOWER", 16},
    {"HEALEFT_FRIENDSHIP", 17},          {"HEALEFT_HORSEWINGS", 18},
    {"HEALEFT_SUCCESS_MANUFACTURE", 19}, {"HEALEFT_MOFUMOFU_PERFUME", 20},
    {"HEALEFT_FOURLEAF", 21},            {"HEALEFT_PREMIUMEXPUP", 22},
    {"HEALEFT_ADDEXP", 23},              {"HEALEFT_KINDBLOOM", 25},
    {"HEALEFT_HEROATTACKUP30", 26},      {"HEALEFT_HERODEFENSEUP30", 27},
    {"HEALEFT_SUPEREXPUP", 28},          {"HEALEFT_BLACKCACAORANDOM", 29},
    {"HEALEFT_CANDYRANDOM", 30},         {"HEALEFT_REWARDBONUS", 31},
    {"HEALEFT_PREMIUMMAKEEXPUP", 32},    {"HEALEFT_SPECIALAMPUL", 33},
};

template <size_t N>
SI32 FindWord(const WordCode (&table)[N], const char* word) {
    // The match is exact, case included. A null or unknown word gives 0, which neither table uses
    // as a code.
    if (!word) return 0;
    for (const WordCode& w : table)
        if (std::strcmp(w.word, word) == 0) return w.code;
    return 0;
}

// Shifting a 32-bit value by 32 is undefined, so that width gets the full mask directly; 3 bits
// give 7.
UI32 Mask(SI32 bits) { return bits >= 32 ? 0xFFFFFFFFu : ((1u << bits) - 1u); }

UI32 DurabilityWord(SI32 durability) {
    // Keeps 11 bits and stores them twice, side by side: 100 becomes 100 + 100 * 2048 = 204,900.
    const UI32 d = static_cast<UI32>(durability) & 0x7FFu;
    return d | (d << 11);
}

// Bytes 16-19 of the record: the element in the low byte, the level in the high half.
UI32 EnchantValue(SI32 element, SI32 level) {
    // Element 3 at level 2 gives 0x00020003; bits 8 to 15 stay 0.
    return (static_cast<UI32>(element) & 0xFFu) | ((static_cast<UI32>(level) & 0xFFFFu) << 16);
}

}  // namespace

SI32 GetUpgradeSkillType(const char* word) { return FindWord(kUpgradeSkillWords, word); }
SI32 GetHealEffectCode(const char* word) { return FindWord(kHealEffectWords, word); }

// Only the first two effects have a sound of their own; any other word, an unknown one included,
// gets 5.
SI32 GetHealEffectSoundType(const char* word) {
    switch (GetHealEffectCode(word)) {
        case 1: return 21;
        case 2: return 22;
        default: return 5;
    }
}

// ---- the row ----

cltItemFileRow::~cltItemFileRow() { Free(); }

// Setting the pointers to null lets Free run repeatedly, as it does in Bind and again in the
// destructor.
void cltItemFileRow::Free() {
    for (char*& t : m_text) {
        delete[] t;
        t = nullptr;
    }
}

// The row keeps a pointer to the layout, not a copy, so the layout must outlive the row's use.
// Binding again drops the cells of the previous layout.
bool cltItemFileRow::Bind(const cltItemFileLayout& layout) {
    Free();
    m_layout = &layout;
    std::memset(m_int, 0, sizeof m_int);
    // Sets each entry to -1, meaning no column; 0 would point to the first column.
    std::memset(m_fieldColumn, -1, sizeof m_fieldColumn);
    m_columnCount = 0;
    // Leaves the row with no columns and no cells, so a caller must stop on false.
    if (layout.columns.size() > static_cast<size_t>(kMaxColumns)) return false;
    m_columnCount = static_cast<SI32>(layout.columns.size());
    for (SI32 i = 0; i < m_columnCount; ++i) {
        const cltItemColumn& c = layout.columns[i];
        // A width above 0 makes a text cell. Int and Text later tell the kinds apart by whether
        // this pointer is set, and the zeroed buffer reads as empty text before the first row.
        if (c.width > 0) m_text[i] = new char[c.width]();
        // the bit and option columns are read through their column lists, not by field
        if (c.field != IFLD_UNUSED && c.field != IFLD_TYPEBITS && c.field != IFLD_OPTION &&
            m_fieldColumn[c.field] < 0)
            m_fieldColumn[c.field] = static_cast<signed char>(i);
        // One column may feed two fields. As above, the first column to claim a field keeps it.
        if (c.field2 != IFLD_UNUSED && m_fieldColumn[c.field2] < 0)
            m_fieldColumn[c.field2] = static_cast<signed char>(i);
    }
    return true;
}

SI32 cltItemFileRow::Int(UI8 field) const {
    if (field >= IFLD_COUNT) return 0;
    const SI32 column = m_fieldColumn[field];
    // A column takes precedence over a fixed value, even when it is a text column and therefore
    // gives 0.
    if (column >= 0) return m_text[column] ? 0 : m_int[column];
    if (m_layout)
        for (const cltItemFixedValue& f : m_layout->fixed)
            if (f.field == field) return f.value;
    return 0;
}

const char* cltItemFileRow::Text(UI8 field) const {
    if (field >= IFLD_COUNT) return "";
    const SI32 column = m_fieldColumn[field];
    if (column >= 0 && m_text[column]) return m_text[column];
    return "";
}

// A fixed value counts as present too, so a caller can tell a field set to 0 from one the layout
// does not have.
bool cltItemFileRow::Has(UI8 field) const {
    if (field >= IFLD_COUNT) return false;
    if (m_fieldColumn[field] >= 0) return true;
    if (m_layout)
        for (const cltItemFixedValue& f : m_layout->fixed)
            if (f.field == field) return true;
    return false;
}

// Packs the bit columns of one word together. A column with first 4 and bits 3 that holds 5 adds 5
// << 4 = 80; a 9 in it is cut to 1 so that it cannot spill into its neighbours.
UI32 cltItemFileRow::TypeValueWord(SI32 word) const {
    UI32 value = 0;
    if (!m_layout) return 0;
    for (SI32 i = 0; i < m_columnCount; ++i) {
        const cltItemColumn& c = m_layout->columns[i];
        if (c.field != IFLD_TYPEBITS || c.word != word || c.width > 0 || c.first >= 32) continue;
        value |= (static_cast<UI32>(m_int[i]) & Mask(c.bits)) << c.first;
    }
    return value;
}

// In an option column, word selects the option and first selects which member of it the number
// fills.
bool cltItemFileRow::RandomOptions(cltItemRandomOption* out) const {
    bool any = false;
    if (!m_layout) return false;
    // Options without columns of their own stay zero.
    for (SI32 i = 0; i < MAX_ITEM_RANDOM_OPTION; ++i) out[i] = {};
    for (SI32 i = 0; i < m_columnCount; ++i) {
        const cltItemColumn& c = m_layout->columns[i];
        if (c.field != IFLD_OPTION || c.width > 0 || c.word >= MAX_ITEM_RANDOM_OPTION) continue;
        // Depends on the layout, not on the numbers: a row of zeros still returns true.
        any = true;
        cltItemRandomOption& o = out[c.word];
        switch (c.first) {
            case 0: o.siKind = m_int[i]; break;
            case 1: o.siMin = static_cast<SI16>(m_int[i]); break;
            case 2: o.siMax = static_cast<SI16>(m_int[i]); break;
            default: o.siRate = m_int[i]; break;
        }
    }
    return any;
}

// ---- the binder ----

void cltItemManager::LoadItemTypeFile(const char* fileName, const cltItemFileLayout& layout,
                                      const char* folder, SI32 type) {
    char title[128];
    std::snprintf(title, sizeof title, "%s()", layout.loader ? layout.loader : "");
    // With NDEBUG defined the assert is gone; the same limit in Bind then makes ReadItemTypeTable
    // return without adding items.
    assert(layout.columns.size() <= static_cast<size_t>(cltItemFileRow::kMaxColumns) &&
           "an item file layout has more columns than the reader binds");

    TextTableReader table;
    // Service areas 255 and 2 read through LoadNCRFile; without a client object the plain file is
    // used.
    const bool container = pclClient && (pclClient->IsWhereServiceArea(255) || pclClient->IsWhereServiceArea(2));
    const bool loaded = fileName && (container ? table.LoadNCRFile(fileName) : table.LoadFile(fileName));
    if (!loaded) {
        ReportError(title, "LoadError:[%s]", fileName ? fileName : "");
        return;
    }

    ReadItemTypeTable(table, layout, folder, type);
}

void cltItemManager::ReadItemTypeTable(TextTableReader& table, const cltItemFileLayout& layout,
                                       const char* folder, SI32 type) {
    // Owns the cells the table writes into, so it has to live until the last row is read.
    cltItemFileRow row;
    if (!row.Bind(layout)) return;
    // One entry more than the column limit leaves room for the end mark in a full layout.
    TextTableColumn columns[cltItemFileRow::kMaxColumns + 1] = {};
    SI32 n = 0;
    for (const cltItemColumn& c : layout.columns) {
        // The index n is the same in the layout, in the row and here, so Int and Text find the
        // cell that the column filled.
        if (c.width > 0) columns[n] = {TEXTTABLE_TEXT, row.TextCell(n), c.width};
        else columns[n] = {TEXTTABLE_INT32, row.IntCell(n), static_cast<SI32>(sizeof(SI32))};
        ++n;
    }
    columns[n] = {TEXTTABLE_END, nullptr, 0};
    table.SetColumns(columns);

    // The arguments override the layout; a null folder or a type of 0 or less falls back to the
    // layout's own.
    const char* useFolder = folder ? folder : layout.folder;
    const SI32 useType = type > 0 ? type : layout.type;
    while (!table.IsEnd())
        if (table.ReadRow()) AddItemFromRow(row, layout, useFolder, useType);
}

// Returns the slot of the new record, 0 for a row skipped for lack of a name, and -1 when
// AddItemInfo gives no slot. The order matters: the item, make and condition parts are built
// first, AddItemInfo creates the record from them, and the remaining fields are then written into
// it.
SI32 cltItemManager::AddItemFromRow(const cltItemFileRow& row, const cltItemFileLayout& layout,
                                    const char* folder, SI32 type) {
    // A layout without a name column would have all its rows skipped here, since Text then gives
    // an empty string.
    if (row.Text(IFLD_NAME)[0] == 0) return 0;

    // A folder column wins over the argument, even when its cell is empty.
    const char* pictureFolder = row.HasColumn(IFLD_FOLDER) ? row.Text(IFLD_FOLDER) : folder;
    SI32 image = GetItemImageIndex(pictureFolder, row.Text(IFLD_IMAGE));
    // A picture that is not found falls back to index 0, and the item is still added.
    if (image < 0) image = 0;

    const SI32 unique = row.Int(IFLD_UNIQUE);
    const SI32 useDays = row.Int(IFLD_USEDAY);
    const UI32 durability = DurabilityWord(row.Int(IFLD_DURABILITY));
    const UI32 enchant = EnchantValue(row.Int(IFLD_ENCHANTTYPE), row.Int(IFLD_ENCHANTLEVEL));
    cltItem item;
    // The layout decides how much of the item is filled in. The second word of type bits is used
    // by Equip4 alone.
    switch (layout.item) {
        case cltItemDefault::Unique: item.InitUnique(unique); break;
        case cltItemDefault::UseDay: item.InitUseDay(unique, useDays); break;
        case cltItemDefault::Equip:
            item.InitEquip(unique, useDays, enchant, durability, 0, row.TypeValueWord(0));
            break;
        case cltItemDefault::Equip4:
            item.InitEquip4(unique, useDays, enchant, durability, 0, row.TypeValueWord(0), row.TypeValueWord(1));
            break;
        case cltItemDefault::Values3:
            item.InitValues3(unique, useDays, durability, 0, row.TypeValueWord(0));
            break;
        case cltItemDefault::Values2: item.InitValues2(unique, useDays, durability, 0); break;
    }

    cltItemMakeInfo make = {};
    make.siMakeSkill = row.Int(IFLD_MAKESKILL);
    make.siMakeSkillLevel = row.Int(IFLD_MAKELEVEL);
    make.siMakeValue1 = row.Int(IFLD_MAKEVALUE1);
    make.siMakeValue2 = row.Int(IFLD_MAKEVALUE2);
    make.siNeedHnd = row.Int(IFLD_MAKEHND);
    make.siNeedMag = 0;

    cltItemConditionInfo condition = {};
    condition.siLevel = row.Int(IFLD_LEVEL);
    condition.siStr = row.Int(IFLD_STR);
    condition.siDex = row.Int(IFLD_DEX);
    condition.siMag = row.Int(IFLD_MAG);
    condition.siVit = row.Int(IFLD_VIT);
    condition.siHnd = row.Int(IFLD_HND);
    condition.siSkillUnique = row.Int(IFLD_USESKILL);
    condition.siSkillLevel = row.Int(IFLD_USESKILLLEVEL);
    // A layout without this field leaves the flag at 1; otherwise only a value above 0 sets it.
    // The even flag below works alike.
    condition.bForOddKind = row.Has(IFLD_ODDKIND) ? (row.Int(IFLD_ODDKIND) > 0 ? 1 : 0) : 1;
    condition.bForEvenKind = row.Has(IFLD_EVENKIND) ? (row.Int(IFLD_EVENKIND) > 0 ? 1 : 0) : 1;
    condition.siFameLevel = static_cast<SI16>(row.Int(IFLD_FAMELEVEL));

    // With a heal effect column the sound follows from the effect word, and the sound field is
    // ignored.
    const SI32 sound = row.HasColumn(IFLD_HEALEFFECT) ? GetHealEffectSoundType(row.Text(IFLD_HEALEFFECT))
                                                      : row.Int(IFLD_SOUND);
    cltItemRandomOption options[MAX_ITEM_RANDOM_OPTION];
    const bool hasOptions = row.RandomOptions(options);
    // looked up before the record exists, so a type code never sees the record itself
    const SI32 typeCode = row.HasColumn(IFLD_TYPECODE) ? FindItemTypeFromCode(row.Text(IFLD_TYPECODE)) : 0;

    // The name passed on comes from GetItemTxtFromMgr by unique; the row's name cell only decided
    // above whether the row counts.
    const SI32 slot = AddItemInfo(image, row.Int(IFLD_VALUE1), GetItemTxtFromMgr(unique), type,
                                  row.Int(IFLD_WEIGHT), &make, &condition,
                                  row.HasColumn(IFLD_SECONDNAME) ? row.Text(IFLD_SECONDNAME) : nullptr,
                                  row.Text(IFLD_MATERIAL), row.Text(IFLD_TOOL), row.Int(IFLD_PRODUCTION),
                                  sound, &item, row.Int(IFLD_VALUE2), row.Int(IFLD_VALUE3),
                                  hasOptions ? options : nullptr, row.Int(IFLD_MARKET) != 0,
                                  row.Int(IFLD_LASTVALUE));
    // Must come before the slot is used as an index.
    if (slot < 0) return -1;
    cltItemInfo& info = *pclItemInfo[slot];

    if (row.Int(IFLD_FLAG8) != 0) info.uiAtb |= 8u;
    // Attribute bits are only added here, so those already set by AddItemInfo or by the flag
    // column stay.
    info.uiAtb |= layout.atb;
    info.siAttackRange = row.Int(IFLD_ATTACKRANGE);
    info.siAttackType = row.Int(IFLD_ATTACKTYPE);
    info.uiAtb |= clItemInfoAtb.Parse(row.Text(IFLD_ATBTEXT));

    info.siExplainTextNum = row.Int(IFLD_EXPLAIN);
    info.siValue4 = row.Int(IFLD_VALUE4);
    info.siValue5 = row.Int(IFLD_VALUE5);
    // Without the field, siValue6 keeps what AddItemInfo left in it, while the values around it
    // are overwritten with 0 when the layout lacks them.
    if (row.Has(IFLD_VALUE6)) info.siValue6 = row.Int(IFLD_VALUE6);
    info.siValue9 = row.Int(IFLD_VALUE9);
    info.siValue11 = row.Int(IFLD_VALUE11);
    info.siValue12 = row.Int(IFLD_VALUE12);
    // Negative numbers are stored as 0.
    info.siValue13 = row.Int(IFLD_VALUE13) < 0 ? 0 : row.Int(IFLD_VALUE13);
    info.bValue14 = row.Int(IFLD_VALUE14) > 0 ? 1 : 0;
    info.siValue15 = row.Int(IFLD_VALUE15);
    info.siValue16 = row.Int(IFLD_VALUE16);
    info.siValue17 = row.Int(IFLD_VALUE17);
    info.siValue18 = row.Int(IFLD_VALUE18);
    info.siValue19 = row.Int(IFLD_VALUE19);
    info.siValue20 = row.Int(IFLD_VALUE20);
    SI32* useValues[] = {&info.siUseValue1, &info.siUseValue2, &info.siUseValue3, &info.siUseValue4,
                         &info.siUseValue5, &info.siUseValue6, &info.siUseValue7, &info.siUseValue8,
                         &info.siUseValue9, &info.siUseValue10};
    // Relies on the ten use value fields being numbered in a row, in the same order as the
    // pointers above.
    for (SI32 i = 0; i < 10; ++i) *useValues[i] = row.Int(static_cast<UI8>(IFLD_USEVALUE1 + i));

    if (row.HasColumn(IFLD_SKILLNAME)) info.siSkillUnique = GetSkillUniqueFromName(row.Text(IFLD_SKILLNAME));
    if (row.HasColumn(IFLD_UPGRADESKILL))
        info.siUpgradeSkillType = GetUpgradeSkillType(row.Text(IFLD_UPGRADESKILL));
    // Has to follow the loop above, which has just written siUseValue9 from its own field.
    if (row.HasColumn(IFLD_TYPECODE)) info.siUseValue9 = typeCode;
    if (row.HasColumn(IFLD_DISEASECODE))
        platform::CopyText(info.szDiseaseCode, sizeof info.szDiseaseCode, row.Text(IFLD_DISEASECODE));
    if (row.HasColumn(IFLD_HEROCODE))
        platform::CopyText(info.szHeroImageCode, sizeof info.szHeroImageCode, row.Text(IFLD_HEROCODE));
    if (row.HasColumn(IFLD_HEALEFFECT)) info.siHealEffect = GetHealEffectCode(row.Text(IFLD_HEALEFFECT));
    if (row.HasColumn(IFLD_HEALTARGET)) {
        const char* word = row.Text(IFLD_HEALTARGET);
        if (std::strcmp(word, "MAN") == 0) {
            info.siTarget = 1;
        } else if (std::strcmp(word, "SUMMON") == 0) {
            info.siTarget = 2;
        } else {
            // Any other word, an empty one included, is reported, but the record stays and gets
            // the same target as MAN.
            ReportError("fd3fdf", "vcdfdf:%s", word);
            info.siTarget = 1;
        }
    }

    // Runs last, so the layout's own step finds the fields above already set and can still read
    // the row's cells.
    if (layout.finish) layout.finish(*this, info, row);
    return slot;
}
