#pragma once
// A person's 80 item slots, kept inside the person record and copied whole. The operations that take
// the item manager are built with it, in the items library.
#include <type_traits>

#include "common/records/cltItem.h"

constexpr SI32 MAX_ITEM_PER_PERSON = 80;

// Equipment positions 0..14; then section 1 (15..34, the person's inventory), section 2 (35..54,
// carried by the person's animal), sections 3 and 4 (55..66 and 67..78, the bags' contents) and the
// last slot 79, outside every section.
enum : SI32 {
    eHelmet = 0,
    eArmor = 1,
    eWeapon1 = 2,
    eNecklace = 3,
    eRing1 = 4,
    eRing2 = 5,
    eBelt = 6,
    eShoes = 7,
    eWeapon2 = 8,
    eCloak = 9,
    eBag1 = 10,
    eHat = 11,
    eDress = 12,
    eBag2 = 13,
    eBag3 = 14,
    MAX_SHAPE_ITEM = 15,
    PERSONITEM_INV0 = 15,
    PERSONITEM_HORSE0 = 35,
    PERSONITEM_BAG0 = 55,
    PERSONITEM_BAG_SUB0 = 67,
    PERSONITEM_LAST = 79,
};
constexpr SI32 MAX_INVITEM_PER_PERSON = 20;
constexpr SI32 MAX_ITEM_PER_BAG = 12;

// Sections of the placement operations; section 5 stacks anywhere in 15..78 but places new items in
// section 1 only.
enum : SI32 {
    INVSECTION_PERSON = 1,
    INVSECTION_HORSE = 2,
    INVSECTION_BAG1 = 3,
    INVSECTION_BAG2 = 4,
    INVSECTION_ALL = 5,
};
constexpr SI32 MAX_ADDINV_EXCLUDED = 5;   // positions an earlier item was already given
constexpr SI32 MAX_ADDINV_MANY = 10;      // items placed together by CanAddInvMany
constexpr SI32 MAX_ADDINV_ALL = 5;        // items placed one after the other by CanAddInvAll

class cltItemManager;

class cltPItemInfo {
public:
    // Whole-array operations.
    void Init();
    void Copy(const cltPItemInfo* source);
    SI32 GetTotalWeight(const cltItemManager* manager) const;
    SI32 GetTypeInSlot(const cltItemManager* manager, SI32 pos) const;

    // Searches. Ranges: 15..78 (the sections), 0..79 (every slot), 0..14 (the equipment). The Find
    // forms answer 0 for a unique that is not above 0; every search answers -1 when nothing matches.
    SI32 GetItemPos(SI32 unique) const;
    SI32 FindItemPos(SI32 unique) const;
    SI32 FindItemPosAll(SI32 unique) const;
    SI32 FindEquipPos(SI32 unique) const;
    bool IsEquipped(SI32 unique) const;
    SI32 FindSameItem(const cltItem* item, bool withCount) const;
    SI32 GetItemNum(SI32 unique) const;
    bool HasItemInSection2() const;
    bool HasItemInBags() const;
    bool IsSameAll(const cltPItemInfo* other, bool withCount) const;
    // False with the first worn item the equipment check refuses at its own position for the kind.
    bool CheckEquip(const cltItemManager* manager, SI32 kind, SI32* unique, SI32* pos) const;
    // The option skill bonus of helmet, armour, hat and dress.
    SI32 GetEquipOptionSkillBonus(const cltItemManager* manager, SI32 skill) const;
    bool HasEquipOptionSkillBonus(const cltItemManager* manager, SI32 skill) const;
    // The first item of section 1 and a copy of it with the period length of its default item.
    bool TakeFirstMainItem(const cltItemManager* manager, SI32* pos, cltItem* copy) const;

    // Placement. `reserved` is null or 80 flags (a flagged slot counts as taken); `excluded` is null
    // or five positions that may not be given. Nothing changes.
    bool CanAddInv(const cltItemManager* manager, SI32 section, const cltItem* item, const bool* reserved,
                   SI32* pos, cltItem* copyOut, SI32* full, const SI32* excluded) const;
    // Whether all of ten items (those with a unique above 0) fit at once; never two on one slot.
    // slots, when given, receives each item's slot (-1 for a skipped record).
    bool CanAddInvMany(const cltItemManager* manager, SI32 section, const cltItem* items, const bool* reserved,
                       SI32* full, SI32* slots = nullptr) const;
    // Up to five items in section 5 one after the other; positions[i] receives item i's slot (items
    // with unique 0 get none). A stack counts what earlier items of the call already put on it.
    bool CanAddInvAll(const cltItemManager* manager, const cltItem* items, SI32 count, SI32* positions) const;
    // Stacks the item in 15..78 or copies it into the first empty slot of 15..34; false, and nothing
    // changed, when neither exists.
    bool AddInv(const cltItemManager* manager, const cltItem* item);
    // Whether single slots of 15..79 hold every material of making the item (times the multiplier
    // when it is 1 or more).
    bool HasMaterials(const cltItemManager* manager, SI32 unique, SI32 multiplier) const;

    // Equipment totals: the summed values of the options of kind 4, 5 or 6 of the item at a position
    // (0 when its type lacks attribute 0x80, 0x100 or 0x2000); free room in a section 1..5; whether the
    // item at a position is not a crystal carrying an ability.
    SI32 GetOptionKind4Value(const cltItemManager* manager, SI32 pos) const;
    SI32 GetOptionKind5Value(const cltItemManager* manager, SI32 pos) const;
    SI32 GetOptionKind6Value(const cltItemManager* manager, SI32 pos) const;
    bool HasEmptySlots(SI32 section, SI32 count) const;
    bool IsNotAbilityCrystalAt(const cltItemManager* manager, SI32 pos) const;
    SI32 GetOptionKindValue(const cltItemManager* manager, SI32 pos, SI32 kind, SI64 typeAtb) const;

    cltItem clItem[MAX_ITEM_PER_PERSON];
};

static_assert(sizeof(cltPItemInfo) == 6720);
static_assert(std::is_trivially_copyable_v<cltPItemInfo>);
static_assert(std::is_standard_layout_v<cltPItemInfo>);

// The sum of the counts of 15 consecutive records (an equipment list) for a unique above 0.
SI32 GetItemNumIn3x5(const cltItem* list, SI32 unique);

// A person's space box: a storage list of 32 records.
constexpr SI32 MAX_ITEM_SPACE_BOX = 32;

class cltSpaceBox {
public:
    // CanAddInv over the 32 records: stacking and the empty search both in 0..31; `reserved` is
    // null or 32 flags.
    static bool CanAdd(const cltItem* list, const cltItemManager* manager, const cltItem* item, const bool* reserved,
                       SI32* pos, cltItem* copyOut, const SI32* excluded);
    // The number of non-empty records; 0 unless size is 32.
    static SI32 CountUsed(const cltItem* list, SI32 size);
};
