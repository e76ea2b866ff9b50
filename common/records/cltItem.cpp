/*
 * Fills, compares, counts and unpacks item records using only the record's own bytes, without the
 * item manager. The Init functions build on one another: each starts from a zeroed record and then
 * adds its words, so earlier contents are lost. Options and type bytes share 32-bit words, which
 * GetField and SetField cut by first bit and width. A unique of 0 marks an empty record, and
 * Decrease returns a record to that state when its count runs out.
 */
#include "common/records/cltItem.h"

#include <cstdio>
#include <cstring>

#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "platform/CodePage.h"
#include "platform/Random.h"


// Clearing the raw bytes is valid only while the class stays trivially copyable, as the header
// asserts.
void cltItem::Init() { std::memset(this, 0, sizeof(cltItem)); }

void cltItem::InitUnique(SI32 unique) {
    Init();
    siUnique = static_cast<SI16>(unique);
    siItemNum = 1;
}

void cltItem::InitUseDay(SI32 unique, SI32 useDays) {
    InitUnique(unique);
    uiDateUseDay = static_cast<UI16>(useDays);
}

void cltItem::InitEquip(SI32 unique, SI32 useDays, UI32 enchant, UI32 durabilityWord,
                        UI32 optionWord, UI32 typeValueWord) {
    InitUseDay(unique, useDays);
    // The copy runs across uiEnchantType, uiReserved17 and siEnchantLevel, so it depends on these
    // staying adjacent. An enchant of 0x00030005 gives element 5 and level 3.
    std::memcpy(&uiEnchantType, &enchant, sizeof enchant);  // bytes 16-19 as one word
    uiDurabilityWord = durabilityWord;
    uiOptionWord = optionWord;
    uiTypeValue = typeValueWord;
}

void cltItem::InitEquip4(SI32 unique, SI32 useDays, UI32 enchant, UI32 durabilityWord,
                         UI32 optionWord, UI32 typeValueWord, UI32 typeValueWord2) {
    InitEquip(unique, useDays, enchant, durabilityWord, optionWord, typeValueWord);
    uiTypeValue2 = typeValueWord2;
}

void cltItem::InitValues3(SI32 unique, UI32 durabilityWord, UI32 optionWord, UI32 typeValueWord) {
    InitUnique(unique);
    uiDurabilityWord = durabilityWord;
    uiOptionWord = optionWord;
    uiTypeValue = typeValueWord;
}

void cltItem::InitValues3(SI32 unique, SI32 useDays, UI32 durabilityWord, UI32 optionWord,
                          UI32 typeValueWord) {
    // The other overload zeroes the record, so the period has to be written after it.
    InitValues3(unique, durabilityWord, optionWord, typeValueWord);
    uiDateUseDay = static_cast<UI16>(useDays);
}

void cltItem::InitValues2(SI32 unique, SI32 useDays, UI32 durabilityWord, UI32 optionWord) {
    InitUseDay(unique, useDays);
    uiDurabilityWord = durabilityWord;
    uiOptionWord = optionWord;
}

// Compares field by field because a comparison of raw bytes would also see siMakerNameID and the
// reserved bytes. Durability is part of a compared word, so two copies worn differently are not
// the same.
bool cltItem::IsSame(const cltItem* other, bool withCount) const {
    if (!other) return false;
    if (siUnique != other->siUnique) return false;
    if (withCount && siItemNum != other->siItemNum) return false;
    if (uiDurabilityWord != other->uiDurabilityWord || uiOptionWord != other->uiOptionWord ||
        uiTypeValue != other->uiTypeValue || uiTypeValue2 != other->uiTypeValue2)
        return false;
    if (uiDateYear != other->uiDateYear || uiDateMonth != other->uiDateMonth ||
        uiDateDay != other->uiDateDay || uiDateUseDay != other->uiDateUseDay)
        return false;
    if (uiEnchantType != other->uiEnchantType || siEnchantLevel != other->siEnchantLevel) return false;
    if (siMakerPersonID != other->siMakerPersonID) return false;
    if (uiCrystalSlotNum != other->uiCrystalSlotNum) return false;
    for (SI32 i = 0; i < MAX_CRYSTAL_NUM; ++i)
        if (!(clCrystal[i] == other->clCrystal[i])) return false;
    return true;
}

bool cltItem::IsPileItem() const {
    switch (siUnique) {
        case 7850:
        case 7855:
        case 13600:
        case 13601: return true;
        default: return false;
    }
}

// The whole value is clamped before it is narrowed, so 40,000 is 10,000 and not a wrapped count.
void cltItem::SetItemNum(SI32 num) {
    if (num > MAX_ITEM_PILE_NUMBER) num = MAX_ITEM_PILE_NUMBER;
    if (num < 0) num = 0;
    siItemNum = static_cast<SI16>(num);
}

SI32 cltItem::Increase(SI32 num) {
    if (num < 0) return siItemNum;  // a negative amount would be a hidden decrease
    // The amount is capped before the addition so that a huge num cannot overflow the sum. With
    // 9,990 held, adding 20 stores 10,000 and drops the surplus 10.
    SI32 n = siItemNum + (num > MAX_ITEM_PILE_NUMBER ? MAX_ITEM_PILE_NUMBER : num);
    SetItemNum(n);
    return siItemNum;
}

// A refusal also answers with the current count, so a caller that must notice one compares the
// result with the count before the call.
SI32 cltItem::Decrease(SI32 num) {
    if (num < 0 || siItemNum < num) return siItemNum;
    siItemNum = static_cast<SI16>(siItemNum - num);
    if (siItemNum == 0) Init();
    return siItemNum;
}

// Each option's kind selects a text number, and the filled text is appended to the buffer. Kinds
// 20 and 30 to 63 have no text: they are reported and skipped, and the other option is still
// shown.
bool cltItem::GetOptionText(char* buffer, SI32 size) const {
    if (!buffer || size <= 0) return false;
    buffer[0] = 0;
    static const SI32 kAbilityTexts[6] = {687, 691, 688, 689, 690, 692};
    static const SI32 kSkillTexts[13] = {693, 694, 696, 695, 697, 698, 699, 700, 701, 702, 703, 704, 705};
    for (SI32 which = 0; which < 2; ++which) {
        const SI32 kind = GetOptionKind(which);
        if (kind == 0) continue;
        const SI32 raw = GetOptionValue(which);
        SI32 textNum = 0;
        if (kind >= 1 && kind <= 6) textNum = kAbilityTexts[kind - 1];
        else if (kind >= 7 && kind <= 19) textNum = kSkillTexts[kind - 7];
        else if (kind == 21) textNum = 707;
        else if (kind == 22) textNum = 708;
        else if (kind == 23) textNum = 709;
        else if (kind == 24) textNum = 710;
        else if (kind == 25 || kind == 29) textNum = 711;
        else if (kind == 26) textNum = 712;
        else if (kind == 27) textNum = 713;
        else if (kind == 28) textNum = 5679;
        if (textNum == 0) {
            ReportError("vdidjf", "f38fdsjf:%d", kind);
            continue;
        }
        char text[256];
        // The option text is a format from the data; one that does not fit its arguments (a number,
        // then a '%' for the percentage kinds) is shown as it stands.
        const char* format = GetTxtFromMgr(textNum);
        // Values are held in tenths, so a raw 125 is shown as 12 with the fraction cut. Kind 21
        // alone shows the raw number.
        const SI32 value = kind == 21 ? raw : raw / 10;
        const bool filled = kind <= 6 ? FormatDataText(text, sizeof text, format, {value, '%'})
                                      : FormatDataText(text, sizeof text, format, {value});
        if (!filled) platform::CopyText(text, sizeof text, format);
        const size_t len = std::strlen(buffer);
        if (len + 1 < static_cast<size_t>(size))
            platform::CopyText(buffer + len, static_cast<size_t>(size) - len, text);
    }
    return buffer[0] != 0;
}

const char* cltItem::GetEnchantTypeName(SI32 enchantType) {
    if (enchantType >= 1 && enchantType <= 8) return GetTxtFromMgr(5902 + enchantType - 1);
    return GetTxtFromMgr(5910);
}

SI32 cltItem::GetUniqueGroup() const {
    // Eight groups of six odd uniques from 1805 on.
    if (siUnique < 1805 || siUnique > 1899 || (siUnique % 2) == 0) return 0;
    // Six odd uniques span twelve numbers: 1805 to 1815 give 1, 1817 gives 12 / 12 + 1 = 2, and
    // 1899 gives 94 / 12 + 1 = 8.
    return (siUnique - 1805) / 12 + 1;
}

SI32 cltItem::GetCrystalAbilityValue(SI32 abilityCode) const {
    SI32 best = 0;
    for (const cltCrystalSlot& slot : clCrystal)
        if (slot.uiAbilityCode == abilityCode && slot.uiAbilityValue > best) best = slot.uiAbilityValue;
    return best;
}

// Each filled slot has its own 15 in 100 chance to wear. A crystal that reaches 0 stays in its
// slot, and GetCrystalAbilityValue still counts it, until the next call clears the slot. True
// means that a crystal was present, not that one wore.
bool cltItem::WearCrystals(SI32 amount) {
    if (uiCrystalSlotNum < 1) return false;
    bool any = false;
    for (cltCrystalSlot& slot : clCrystal) {
        if (slot.siCrystalUnique == 0) continue;
        any = true;
        if (slot.siDurability < 1) {
            std::memset(&slot, 0, sizeof slot);
        } else if (platform::GameRand() % 100 < 15) {
            SI32 d = slot.siDurability - amount;
            slot.siDurability = static_cast<SI16>(d < 0 ? 0 : d);
        }
    }
    return any;
}

// Starts the period only for an item that has one. Years up to 2000 are refused because a stored 0
// means not started; 2024 is stored as 24.
bool cltItem::SetUseDate(SI32 year, SI32 month, SI32 day) {
    if (uiDateUseDay == 0 || year <= 2000) return false;
    uiDateYear = static_cast<UI8>(year - 2000);
    uiDateMonth = static_cast<UI8>(month);
    uiDateDay = static_cast<UI8>(day);
    return true;
}

SI32 cltItem::GetOptionKind(SI32 which) const {
    if (which < 0 || which > 1) return 0;
    return static_cast<SI32>(GetField(uiOptionWord, which * 16, 6));
}

SI32 cltItem::GetOptionValue(SI32 which) const {
    if (which < 0 || which > 1) return 0;
    return static_cast<SI32>(GetField(uiOptionWord, which * 16 + 6, 10));
}

// Option 1 with kind 5 and value 120 puts 5 in bits 16-21 and 120 in bits 22-31; option 0 keeps
// its bits.
void cltItem::SetOption(SI32 which, UI32 kind, UI32 value) {
    if (which < 0 || which > 1) return;
    SetField(uiOptionWord, which * 16, 6, kind);
    SetField(uiOptionWord, which * 16 + 6, 10, value);
}

UI8 cltItem::GetTypeByte(SI32 index) const {
    if (index < 0 || index > 7) return 0;
    // Index 5 reads the second word shifted right by 8, which is byte 33 of the record.
    UI32 word = index < 4 ? uiTypeValue : uiTypeValue2;
    return static_cast<UI8>(word >> ((index % 4) * 8));
}

void cltItem::SetTypeByte(SI32 index, UI8 v) {
    if (index < 0 || index > 7) return;
    SetField(index < 4 ? uiTypeValue : uiTypeValue2, (index % 4) * 8, 8, v);
}

UI32 cltItem::GetField(UI32 word, SI32 firstBit, SI32 width) {
    if (firstBit < 0 || width <= 0 || firstBit + width > 32) return 0;
    // Shifting a 32-bit value by 32 is undefined in C++, so the full width gets its own mask.
    UI32 mask = width == 32 ? 0xFFFFFFFFu : ((1u << width) - 1u);
    return (word >> firstBit) & mask;
}

void cltItem::SetField(UI32& word, SI32 firstBit, SI32 width, UI32 v) {
    if (firstBit < 0 || width <= 0 || firstBit + width > 32) return;
    UI32 mask = width == 32 ? 0xFFFFFFFFu : ((1u << width) - 1u);
    // The value is masked before it is shifted, so bits too many for the field are dropped and do
    // not spill into the neighbouring one.
    word = (word & ~(mask << firstBit)) | ((v & mask) << firstBit);
}

// Peels the level off from the top band down, each band adding less per level: 2 up to 10, then
// 1.4, 0.9 above 20, 0.5 above 30 and 0.28 above 33. Each band is cut to a whole number by itself.
// Level 25 sums 4 + 14 + 20 = 38, so the loss is 22; it never falls below 2.
SI32 GetRepairLoss(SI32 level) {
    SI32 x = level;
    SI32 sum = 0;
    if (x > 33) {
        sum += static_cast<SI32>(static_cast<float>(x - 33) * 0.28f);
        x = 33;
    }
    if (x > 30) {
        sum += (5 * x - 150) / 10;
        x = 30;
    }
    if (x > 20) {
        sum += (9 * x - 180) / 10;
        x = 20;
    }
    if (x > 10) {
        sum += 14 * (x - 10) / 10;
        x = 10;
    }
    sum += 2 * x;
    SI32 loss = 60 - sum;
    return loss < 2 ? 2 : loss;
}

UI32 GetColorOfKind(SI32 kind) {
    struct Rgb {
        UI8 r, g, b;
    };
    static constexpr Rgb kColors[] = {{255, 255, 255}, {250, 70, 70},  {25, 130, 20},   {25, 70, 230},
                                      {240, 110, 0},   {25, 70, 230},  {255, 0, 0},     {173, 255, 127},
                                      {255, 202, 5},   {33, 204, 255}, {245, 150, 200}, {183, 39, 191}};
    if (kind < 2 || kind > 13) return 0;
    // The table starts at kind 2, so its length and the range test above must change together.
    // Kind 3 gives 250, 70, 70, packed as 0x4646FA.
    const Rgb& c = kColors[kind - 2];
    return static_cast<UI32>(c.r) | static_cast<UI32>(c.g) << 8 | static_cast<UI32>(c.b) << 16;
}
