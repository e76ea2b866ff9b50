#pragma once
// The item record: 84 bytes, stored and sent whole, never holding a pointer. What kind of item it is
// follows from the unique alone (through the item manager); the record carries what differs between
// two items of one unique.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"

class cltItemManager;

constexpr SI32 MAX_ITEM_UNIQUE = 30000;    // uniques 0..29,999; 0 is no item
constexpr SI32 MAX_ITEM_PILE_NUMBER = 10000;
constexpr SI32 MAX_CRYSTAL_NUM = 5;

// Crystal ability codes carried by a crystal item and a crystal slot.
enum : SI32 {
    CRYSTALABILITY_STR = 1,
    CRYSTALABILITY_DEX = 2,
    CRYSTALABILITY_MAG = 3,
    CRYSTALABILITY_VIT = 4,
    CRYSTALABILITY_LUK = 5,
    CRYSTALABILITY_HND = 6,
    CRYSTALABILITY_WIS = 39,
    CRYSTALABILITY_DAMAGE = 40,
    CRYSTALABILITY_AC = 46,
    CRYSTALABILITY_MINDAMAGE = 63,
    CRYSTALABILITY_MAXDAMAGE = 64,
};

struct cltCrystalSlot {
    SI16 siCrystalUnique;  // 0 = empty slot
    SI16 siDurability;
    SI16 siValue3;         // carried and compared, not interpreted
    UI8 uiAbilityCode;
    UI8 uiAbilityValue;

    bool operator==(const cltCrystalSlot&) const = default;
};
static_assert(sizeof(cltCrystalSlot) == 8);
static_assert(std::is_trivially_copyable_v<cltCrystalSlot>);
static_assert(offsetof(cltCrystalSlot, siDurability) == 2);
static_assert(offsetof(cltCrystalSlot, siValue3) == 4);
static_assert(offsetof(cltCrystalSlot, uiAbilityCode) == 6);
static_assert(offsetof(cltCrystalSlot, uiAbilityValue) == 7);

class cltItem {
public:
    // Every slot record starts this way.
    void Init();

    // Loader constructors: each zeroes the record, then sets the unique, count 1 and its own words.
    void InitUnique(SI32 unique);
    void InitUseDay(SI32 unique, SI32 useDays);
    // enchant: bytes 16-19 (element in the low byte, level in the high half).
    void InitEquip(SI32 unique, SI32 useDays, UI32 enchant, UI32 durabilityWord, UI32 optionWord,
                   UI32 typeValueWord);
    void InitEquip4(SI32 unique, SI32 useDays, UI32 enchant, UI32 durabilityWord, UI32 optionWord,
                    UI32 typeValueWord, UI32 typeValueWord2);
    void InitValues3(SI32 unique, UI32 durabilityWord, UI32 optionWord, UI32 typeValueWord);
    void InitValues3(SI32 unique, SI32 useDays, UI32 durabilityWord, UI32 optionWord,
                     UI32 typeValueWord);
    void InitValues2(SI32 unique, SI32 useDays, UI32 durabilityWord, UI32 optionWord);

    bool IsEmpty() const { return siUnique == 0; }
    // Same item: unique, (count), the four packed words, dates, period, enchant, maker person,
    // crystal slots. The maker name and the reserved bytes do not count.
    bool IsSame(const cltItem* other, bool withCount) const;
    bool IsPileItem() const;

    // Counts stay within 0..10,000.
    void SetItemNum(SI32 num);
    SI32 GetItemNum() const { return siItemNum; }
    SI32 Increase(SI32 num);
    // Nothing changes when the count is below num; a count that reaches 0 empties the record.
    SI32 Decrease(SI32 num);

    // Option texts of the two random options, appended within size; true when anything was written.
    bool GetOptionText(char* buffer, SI32 size) const;
    static const char* GetEnchantTypeName(SI32 enchantType);

    bool HasCrystalSlot() const { return uiCrystalSlotNum > 0; }
    SI32 GetUniqueGroup() const;
    // The largest ability value among the crystal slots carrying the code; bonuses of one code never
    // add up. Scans every slot, whatever the slot count says.
    SI32 GetCrystalAbilityValue(SI32 abilityCode) const;
    // The server wears the crystals of a weapon on each attack and of armour when hit.
    bool WearCrystals(SI32 amount);
    bool SetUseDate(SI32 year, SI32 month, SI32 day);

    // Durability word: bits 0-10 durability, 11-21 maximum, 22-24 rare grade, 25-31 the mark.
    UI32 GetDurabilityBits() const { return uiDurabilityWord & 0x7FFu; }
    void SetDurabilityBits(UI32 v) { uiDurabilityWord = (uiDurabilityWord & ~0x7FFu) | (v & 0x7FFu); }
    UI32 GetMaxDurabilityBits() const { return (uiDurabilityWord >> 11) & 0x7FFu; }
    void SetMaxDurabilityBits(UI32 v) { SetField(uiDurabilityWord, 11, 11, v); }
    SI32 GetRareGrade() const { return static_cast<SI32>((uiDurabilityWord >> 22) & 0x7u); }
    void SetRareGrade(UI32 v) { SetField(uiDurabilityWord, 22, 3, v); }
    UI32 GetMark() const { return uiDurabilityWord >> 25; }
    void SetMark(UI32 v) { SetField(uiDurabilityWord, 25, 7, v); }

    // Option word: option 0 in bits 0-15 (kind 0-5, value 6-15), option 1 in bits 16-31.
    SI32 GetOptionKind(SI32 which) const;
    SI32 GetOptionValue(SI32 which) const;  // in tenths
    void SetOption(SI32 which, UI32 kind, UI32 value);

    // Type values: bytes 28-35 as bits of the first word or as single bytes (index 0 = byte 28).
    UI32 GetTypeBits(SI32 firstBit, SI32 width) const { return GetField(uiTypeValue, firstBit, width); }
    void SetTypeBits(SI32 firstBit, SI32 width, UI32 v) { SetField(uiTypeValue, firstBit, width, v); }
    UI8 GetTypeByte(SI32 index) const;
    void SetTypeByte(SI32 index, UI8 v);

    // --- Operations that need to know what kind of item this is (through the item manager). ---
    // They are built with the item manager, in the items library.
    // Accessors answer 0 for an empty record, an unregistered unique or a type without the value;
    // a wrong type is reported with the operation's name as caption (never for an empty record).

    // Stacking.
    bool CanPile(const cltItemManager* manager) const;
    bool IsObject(const cltItemManager* manager) const;
    // Slot merge: an empty record takes a copy; a pileable stack of the same unique takes the count
    // when the sum stays within 10,000. Anything else is refused and nothing changes.
    bool AddTo(const cltItemManager* manager, const cltItem* item);
    // Whether the dismantling NPC takes the item apart: dated object items, unstackable item-mall
    // items, gacha rare items, the two ranges 13006-13014 and 13016-13020 and (switch 10) object items
    // of level 1 to 29; never necklaces, rings, mantles, untradable items and what the switches and
    // the Chuseok event keep. The two answers of the game systems come from the caller.
    struct sDismantleAsk {
        bool bGachaRare = false;    // the gacha counts the item rare
        bool bChuseokOpen = false;  // the Chuseok event's monsters are out
    };
    bool CanDismantle(const cltItemManager* manager, const sDismantleAsk& ask) const;

    // Durability, damage, armour class.
    SI32 SetDurability(const cltItemManager* manager, SI32 value);
    SI32 GetMaxDurability(const cltItemManager* manager) const;
    SI32 SetMaxDurability(const cltItemManager* manager, SI32 value);
    SI32 SetMinDamage(const cltItemManager* manager, SI32 value);
    SI32 SetMaxDamage(const cltItemManager* manager, SI32 value);
    SI32 GetAC(const cltItemManager* manager) const;
    SI32 SetAC(const cltItemManager* manager, SI32 value);
    // The damage and armour getters add the crystal bonus of their codes to `bonus` (items with
    // crystal slots only).
    SI32 GetMinDamage(const cltItemManager* manager, SI32& bonus) const;
    SI32 GetMaxDamage(const cltItemManager* manager, SI32& bonus) const;
    SI32 GetArmourAC(const cltItemManager* manager, SI32& bonus) const;
    SI32 GetSecondArmourValue(const cltItemManager* manager) const;
    SI32 GetSpeed(const cltItemManager* manager) const;
    SI32 GetEnchantType(const cltItemManager* manager) const;
    SI32 GetWeaponEnchantLevel(const cltItemManager* manager) const;
    // The armour enchant level; a refused type is reported only when asked to.
    SI32 GetEnchantAC(const cltItemManager* manager, bool report) const;
    // For an element: the armour bonus of the enchant level (armour types, even element), and the
    // weapon enchant level (weapon types and rings, odd element); 0 when the element is not the
    // item's. Both report under the caption of GetEnchantAC.
    SI32 GetEnchantAC(const cltItemManager* manager, bool report, SI32 element) const;
    SI32 GetEnchantWeaponLevel(const cltItemManager* manager, bool report, SI32 element) const;

    // Ability bonuses of equipment: the item's own bonus; with crystal slots `crystal` is set to the
    // crystal value of the ability's code.
    SI32 GetEquipStr(const cltItemManager* manager, SI32& crystal) const;
    SI32 GetEquipDex(const cltItemManager* manager, SI32& crystal) const;
    SI32 GetEquipMag(const cltItemManager* manager, SI32& crystal) const;
    SI32 GetEquipVit(const cltItemManager* manager, SI32& crystal) const;
    SI32 GetEquipLuk(const cltItemManager* manager, SI32& crystal) const;
    SI32 GetEquipHnd(const cltItemManager* manager, SI32& crystal) const;
    SI32 GetEquipWis(const cltItemManager* manager, SI32& crystal) const;
    // The crystal-only bonuses (codes 41-45, 47-58, 65, 66 and 78; 65 and 66 count with 41): adds the
    // crystal value to `out` when the record holds an item with crystal slots. Answers 0.
    SI32 GetCrystalOnlyBonus(SI32 code, SI32& out) const;

    // Skill bonuses: of the two random options, and of the whole item for one skill.
    SI32 GetOptionSkillBonus(const cltItemManager* manager, SI32 skill) const;
    SI32 GetSkillBonus(const cltItemManager* manager, SI32 skill, bool withCrystal) const;
    // The crystal code that raises a skill; 0 when none does.
    static SI32 GetSkillCrystalCode(SI32 skill);

    // Wear and repair. Durability 1001 and 1002 mark items that never wear; a durability that would
    // reach 0 destroys the item (the record is zeroed).
    bool DecreaseDurability(const cltItemManager* manager, SI32 amount);
    bool ReduceMaxDurability(const cltItemManager* manager, SI32 amount);

    // Use period. Whether an item is an object item follows from its type's object attribute (type
    // 0 counts as one), so a stackable item that has a use-day is neither unset nor set.
    bool IsUseDateUnset(const cltItemManager* manager) const;
    bool IsUseDateSet(const cltItemManager* manager) const;
    // A sealed item must be unsealed before it is worn or used as a tool; an activated one has its
    // start date. They are the use-date tests under the names the trade and inventory rules use.
    bool IsNotEnchanted(const cltItemManager* manager) const { return IsUseDateUnset(manager); }
    bool IsEnchanted(const cltItemManager* manager) const { return IsUseDateSet(manager); }
    bool CanExtendPeriod(const cltItemManager* manager) const;

    bool CanSellToTradeMerchant(const cltItemManager* manager) const;

    // Names. GetFullName fails only for an unregistered unique; GetNameWithNum writes nothing when
    // bit 15 of size is set.
    SI32 GetType(const cltItemManager* manager) const;
    const char* GetName(const cltItemManager* manager) const;
    bool GetFullName(const cltItemManager* manager, char* buffer, SI32 size) const;
    bool GetNameWithNum(const cltItemManager* manager, char* buffer, SI32 size) const;

    // Information shortcuts: one field of the item's information, 0 or null when unregistered.
    SI32 GetImageIndex(const cltItemManager* manager) const;
    // The unit weight, or count times unit weight when total is 1.
    SI32 GetWeight(const cltItemManager* manager, SI32 total) const;
    SI32 GetMakeSkill(const cltItemManager* manager) const;
    SI32 GetRequiredLevel(const cltItemManager* manager) const;
    const char* GetSecondName(const cltItemManager* manager) const;
    SI32 GetDiseaseUnique(const cltItemManager* manager) const;
    // Use values 1..10 of the information; 0 for any other number.
    SI32 GetUseValue(const cltItemManager* manager, SI32 number) const;

    // Other tests. IsType reports a different type ("cltItem0").
    bool IsType(const cltItemManager* manager, SI32 type) const;
    bool IsSealingType(const cltItemManager* manager) const;
    bool IsWeapon(const cltItemManager* manager) const;
    // East/west wear rule of the information (pile items always pass, non-object types never).
    bool CanUseByKind(const cltItemManager* manager, SI32 kind) const;

    static UI32 GetField(UI32 word, SI32 firstBit, SI32 width);
    static void SetField(UI32& word, SI32 firstBit, SI32 width, UI32 v);

    SI16 siUnique;
    SI16 siItemNum;
    UI8 uiDateYear;   // start year - 2000; 0 = not started
    UI8 uiDateMonth;
    UI8 uiDateDay;
    UI8 uiReserved7;
    UI16 uiDateUseDay;  // length of the use period in days; 0 = none
    UI8 uiReserved10[2];
    SI32 siMakerNameID;
    UI8 uiEnchantType;  // element 1..8: odd weapon, even armour
    UI8 uiReserved17;
    SI16 siEnchantLevel;
    UI32 uiDurabilityWord;
    UI32 uiOptionWord;
    UI32 uiTypeValue;   // bytes 28-31
    UI32 uiTypeValue2;  // bytes 32-35
    SI32 siMakerPersonID;
    UI8 uiReserved40[2];
    UI8 uiCrystalSlotNum;
    UI8 uiReserved43;
    cltCrystalSlot clCrystal[MAX_CRYSTAL_NUM];
};

static_assert(sizeof(cltItem) == 84);
static_assert(std::is_trivially_copyable_v<cltItem>);
static_assert(std::is_standard_layout_v<cltItem>);
static_assert(offsetof(cltItem, siItemNum) == 2);
static_assert(offsetof(cltItem, uiDateYear) == 4);
static_assert(offsetof(cltItem, uiDateUseDay) == 8);
static_assert(offsetof(cltItem, siMakerNameID) == 12);
static_assert(offsetof(cltItem, uiEnchantType) == 16);
static_assert(offsetof(cltItem, siEnchantLevel) == 18);
static_assert(offsetof(cltItem, uiDurabilityWord) == 20);
static_assert(offsetof(cltItem, uiOptionWord) == 24);
static_assert(offsetof(cltItem, uiTypeValue) == 28);
static_assert(offsetof(cltItem, uiTypeValue2) == 32);
static_assert(offsetof(cltItem, siMakerPersonID) == 36);
static_assert(offsetof(cltItem, uiCrystalSlotNum) == 42);
static_assert(offsetof(cltItem, clCrystal) == 44);

// Durability loss of one repair by the repairer's skill level.
SI32 GetRepairLoss(SI32 level);

// The colour of a colour kind 2..13 as a colour reference (red in the low byte); any other kind,
// 1 included, is black (0).
UI32 GetColorOfKind(SI32 kind);
