/*
 * Checks how a person's inventory finds, counts, places and adds items, and does the same for the
 * separate space box. Each test starts from an inventory read from a text fixture, whose layout
 * decides the expected positions: slots 15 to 29 form the first section, with 17 and 19 empty, a
 * stack of 9,999 food in 16 and one of 50 in 40. The CanAdd calls work out a position without
 * changing anything, while AddInv writes to the slots. Placement looks for a stack with room first
 * and for an empty slot second, and the two searches follow different rules about ranges and
 * reserved slots.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/items/ItemManagerRules.h"
#include "common/records/cltPItemInfo.h"
#include "tests/common/items/ItemOpsTestSupport.h"

using itemops::UniqueOfType;
using itemtest::TakeCaptions;

namespace {

constexpr SI32 SWORD = UniqueOfType(ITEMTYPE_SWORD);  // never piles
constexpr SI32 FOOD = UniqueOfType(ITEMTYPE_FOOD);    // piles
constexpr SI32 HEAL = UniqueOfType(ITEMTYPE_HEAL);    // piles
// The fixture has books in slot 79 alone, outside the sections, which shows whether a search
// covers all slots or just the sections.
constexpr SI32 BOOK = UniqueOfType(ITEMTYPE_BOOK);

// Lines "position unique count" or "first-last unique count"; '#' starts a comment.
cltPItemInfo ReadInventory(const std::string& name) {
    cltPItemInfo inv;
    inv.Init();
    std::ifstream in(testsupport::FixturePath(name));
    EXPECT_TRUE(in) << name;
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string range;
        SI32 unique = 0, count = 0;
        if (!(words >> range >> unique >> count)) continue;
        const size_t dash = range.find('-');
        const SI32 first = std::stoi(range.substr(0, dash));
        const SI32 last = dash == std::string::npos ? first : std::stoi(range.substr(dash + 1));
        for (SI32 p = first; p <= last; ++p) {
            inv.clItem[p].Init();
            inv.clItem[p].siUnique = static_cast<SI16>(unique);
            inv.clItem[p].siItemNum = static_cast<SI16>(count);
        }
    }
    return inv;
}

class InventoryTest : public itemops::ItemOpsTest {
protected:
    void SetUp() override {
        // The base class sets up first; the inventory is then read anew for each test, so changes
        // made in one do not reach the next.
        ItemOpsTest::SetUp();
        inv = ReadInventory("items/ops/inventory.txt");
    }
    cltPItemInfo inv;
};

}  // namespace

TEST_F(InventoryTest, FixtureReadsAsWritten) {
    EXPECT_EQ(inv.clItem[16].siItemNum, 9999);
    EXPECT_EQ(inv.clItem[17].siUnique, 0);
    EXPECT_EQ(inv.clItem[34].siUnique, SWORD);
    EXPECT_EQ(inv.clItem[40].siUnique, FOOD);
    EXPECT_EQ(inv.clItem[79].siUnique, BOOK);
}

TEST_F(InventoryTest, StacksAreLookedForInTheWholeRangeAndNewItemsGoToTheFirstPart) {
    const cltItem food10 = OfType(ITEMTYPE_FOOD, 10);
    SI32 pos = -1, full = 0;
    cltItem copy = Item(0);

    // section 1: the stack at 16 has no room for 10 and 40 lies outside: the first empty slot
    ASSERT_TRUE(inv.CanAddInv(&m, INVSECTION_PERSON, &food10, nullptr, &pos, &copy, &full, nullptr));
    EXPECT_EQ(pos, 17);
    EXPECT_EQ(copy.siUnique, 0);
    // section 5 stacks into 40 and hands out a copy of that slot
    ASSERT_TRUE(inv.CanAddInv(&m, INVSECTION_ALL, &food10, nullptr, &pos, &copy, &full, nullptr));
    EXPECT_EQ(pos, 40);
    EXPECT_EQ(copy.siItemNum, 50);
    // a stack of 9,999 takes one more, not two
    const cltItem food1 = OfType(ITEMTYPE_FOOD, 1), food2 = OfType(ITEMTYPE_FOOD, 2);
    // A stack holds up to 10,000: 9999 + 1 fits in 16, 9999 + 2 does not and moves on to 40.
    ASSERT_TRUE(inv.CanAddInv(&m, INVSECTION_PERSON, &food1, nullptr, &pos, nullptr, &full, nullptr));
    EXPECT_EQ(pos, 16);
    ASSERT_TRUE(inv.CanAddInv(&m, INVSECTION_ALL, &food2, nullptr, &pos, nullptr, &full, nullptr));
    EXPECT_EQ(pos, 40);
    // the stack pass ignores the reserved flags and the excluded positions
    bool reserved[MAX_ITEM_PER_PERSON] = {};
    reserved[40] = true;
    const SI32 excluded[MAX_ADDINV_EXCLUDED] = {40, 17, 0, 0, 0};
    ASSERT_TRUE(inv.CanAddInv(&m, INVSECTION_ALL, &food2, reserved, &pos, nullptr, &full, excluded));
    EXPECT_EQ(pos, 40);
    // the empty search respects both
    reserved[17] = true;
    const cltItem sword = OfType(ITEMTYPE_SWORD);
    // A sword does not pile, so this goes straight to the empty search: 17 is reserved and 19 is
    // next. The flag is then taken back, so that the second call is turned away from 17 by the
    // excluded list alone.
    ASSERT_TRUE(inv.CanAddInv(&m, INVSECTION_PERSON, &sword, reserved, &pos, nullptr, &full, nullptr));
    EXPECT_EQ(pos, 19);
    reserved[17] = false;
    ASSERT_TRUE(inv.CanAddInv(&m, INVSECTION_PERSON, &sword, reserved, &pos, nullptr, &full, excluded));
    EXPECT_EQ(pos, 19);
    // the bags' sections are empty
    ASSERT_TRUE(inv.CanAddInv(&m, INVSECTION_BAG2, &sword, nullptr, &pos, nullptr, &full, nullptr));
    EXPECT_EQ(pos, 67);
    EXPECT_EQ(full, 0);
}

TEST_F(InventoryTest, OnlySectionFiveReportsAFullInventory) {
    bool reserved[MAX_ITEM_PER_PERSON] = {};
    reserved[17] = reserved[19] = true;  // section 1 counts as full
    const cltItem sword = OfType(ITEMTYPE_SWORD);
    SI32 pos = -1, full = 0;
    // Slot 67 in a bag is still empty, but with INVSECTION_ALL new items go to section 1 alone,
    // and both of its gaps are reserved. For the horse section the call fails too, yet full stays
    // 0 and pos keeps its -1.
    EXPECT_FALSE(inv.CanAddInv(&m, INVSECTION_ALL, &sword, reserved, &pos, nullptr, &full, nullptr));
    EXPECT_EQ(full, 1);
    full = 0;
    EXPECT_FALSE(inv.CanAddInv(&m, INVSECTION_HORSE, &sword, nullptr, &pos, nullptr, &full, nullptr));
    EXPECT_EQ(full, 0);
    EXPECT_EQ(pos, -1);

    // a bad section is reported; a null item and an oversized count fail silently
    EXPECT_FALSE(inv.CanAddInv(&m, 6, &sword, nullptr, &pos, nullptr, &full, nullptr));
    EXPECT_EQ(TakeCaptions(), std::vector<std::string>{"vdfd82|fdvkd:6"});
    EXPECT_FALSE(inv.CanAddInv(&m, INVSECTION_ALL, nullptr, nullptr, &pos, nullptr, &full, nullptr));
    const cltItem huge = OfType(ITEMTYPE_FOOD, 10001);
    EXPECT_FALSE(inv.CanAddInv(&m, INVSECTION_ALL, &huge, nullptr, &pos, nullptr, &full, nullptr));
    EXPECT_EQ(full, 0);
    EXPECT_TRUE(TakeCaptions().empty());
}

TEST_F(InventoryTest, SearchesAndCounts) {
    // The two lookups differ for unique 0: one answers 0, the other -1. FindItemPos also skips the
    // equipment, so it finds the sword in 15, while FindItemPosAll starts with the one in slot 2.
    EXPECT_EQ(inv.FindItemPos(0), 0);
    EXPECT_EQ(inv.GetItemPos(0), -1);
    EXPECT_EQ(inv.FindItemPos(SWORD), 15);
    EXPECT_EQ(inv.GetItemPos(HEAL), 20);
    EXPECT_EQ(inv.FindItemPos(BOOK), -1);  // slot 79 lies outside the sections
    EXPECT_EQ(inv.FindItemPosAll(BOOK), 79);
    EXPECT_EQ(inv.FindItemPosAll(SWORD), 2);
    EXPECT_EQ(inv.FindEquipPos(UniqueOfType(ITEMTYPE_ARMOUR)), 1);
    EXPECT_EQ(inv.FindEquipPos(HEAL), -1);
    EXPECT_TRUE(inv.IsEquipped(SWORD));
    EXPECT_FALSE(inv.IsEquipped(HEAL));
    EXPECT_FALSE(inv.IsEquipped(0));

    EXPECT_EQ(inv.GetItemNum(HEAL), 7);  // 3 in slot 20, 4 in slot 60
    EXPECT_EQ(inv.GetItemNum(BOOK), 0);
    EXPECT_EQ(inv.GetItemNum(0), 0);
    // The count covers 15 slots from the pointer it is given: first the equipment, with one sword
    // in slot 2, then slots 15 to 29.
    EXPECT_EQ(GetItemNumIn3x5(inv.clItem, SWORD), 1);
    EXPECT_EQ(GetItemNumIn3x5(inv.clItem + 15, SWORD), 11);  // 15, 18 and 21..29

    EXPECT_TRUE(inv.HasItemInSection2());
    EXPECT_TRUE(inv.HasItemInBags());
    cltPItemInfo other;
    other.Copy(&inv);
    EXPECT_TRUE(other.IsSameAll(&inv, true));
    // The flag decides whether slots outside the sections are compared. The changed book count in
    // 79 goes unnoticed without it.
    other.clItem[79].siItemNum = 8;
    EXPECT_TRUE(other.IsSameAll(&inv, false));
    EXPECT_FALSE(other.IsSameAll(&inv, true));
    other.clItem[60].Init();
    EXPECT_FALSE(other.HasItemInBags());

    cltItem probe = OfType(ITEMTYPE_HEAL, 4);
    // With the flag the count must match as well, so the search passes over the 3 in slot 20 and
    // stops at the 4 in slot 60.
    EXPECT_EQ(inv.FindSameItem(&probe, true), 60);
    EXPECT_EQ(inv.FindSameItem(&probe, false), 20);

    Info(SWORD).siWeight = 3;
    // Weight 0 keeps the large food stacks out of the sum. The total takes in equipment and slot
    // 79 as well as the sections.
    Info(FOOD).siWeight = 0;
    Info(HEAL).siWeight = 2;
    Info(BOOK).siWeight = 1;
    Info(UniqueOfType(ITEMTYPE_HELMET)).siWeight = 5;
    Info(UniqueOfType(ITEMTYPE_ARMOUR)).siWeight = 7;
    // 36 swords, 7 heal items, 7 books, a helmet and an armour
    EXPECT_EQ(inv.GetTotalWeight(&m), 36 * 3 + 7 * 2 + 7 + 5 + 7);
    EXPECT_EQ(inv.GetTypeInSlot(&m, 1), ITEMTYPE_ARMOUR);
    EXPECT_EQ(inv.GetTypeInSlot(&m, 80), 0);

    SI32 pos = -1;
    cltItem first = Item(0);
    Info(SWORD).clItem.uiDateUseDay = 30;
    // The copy handed out gets its 30 days from the item's record; slot 15 itself does not show
    // them.
    ASSERT_TRUE(inv.TakeFirstMainItem(&m, &pos, &first));
    EXPECT_EQ(pos, 15);
    EXPECT_EQ(first.uiDateUseDay, 30);
    EXPECT_EQ(inv.clItem[15].uiDateUseDay, 0);
    cltPItemInfo empty;
    empty.Init();
    EXPECT_FALSE(empty.TakeFirstMainItem(&m, &pos, &first));
}

TEST_F(InventoryTest, MaterialsMustEachLieInOneSlot) {
    const SI32 dish = UniqueOfType(ITEMTYPE_DISH);
    cltItemInfo& info = Info(dish);
    auto need = [&](std::vector<std::pair<SI32, SI32>> pairs) {
        // All materials are cleared first, so a shorter list does not keep pairs from the case
        // before.
        for (cltItemMaterial& mat : info.clMaterial) mat = {0, 0};
        for (size_t i = 0; i < pairs.size(); ++i) info.clMaterial[i] = {pairs[i].first, pairs[i].second};
    };
    need({{HEAL, 7}});
    // A count of 0 does not mean that nothing is needed: 7 fails and 4 passes, just as for a count
    // of 1.
    EXPECT_FALSE(inv.HasMaterials(&m, dish, 0));  // 3 and 4 do not add up
    need({{HEAL, 4}});
    EXPECT_TRUE(inv.HasMaterials(&m, dish, 0));
    need({{HEAL, 2}});
    // The amount is multiplied by the count and must lie in a single slot: 2 x 2 = 4 fits the 4 in
    // slot 60, 2 x 3 = 6 fits none.
    EXPECT_TRUE(inv.HasMaterials(&m, dish, 2));
    EXPECT_FALSE(inv.HasMaterials(&m, dish, 3));
    need({{HEAL, 4}, {BOOK, 7}});  // slot 79 counts here
    EXPECT_TRUE(inv.HasMaterials(&m, dish, 1));
    need({{HEAL, 4}, {FOOD, 10000}});
    EXPECT_FALSE(inv.HasMaterials(&m, dish, 1));
    // Pairs with unique 0 or amount 0 are skipped. When none remain the answer is no, not yes, so
    // an item without a recipe cannot be made from nothing.
    need({{0, 5}, {HEAL, 0}});  // no valid pair
    EXPECT_FALSE(inv.HasMaterials(&m, dish, 1));
    EXPECT_FALSE(inv.HasMaterials(&m, 29999, 1));
}

TEST_F(InventoryTest, PlacingSeveralItemsNeverPromisesOneSlotTwice) {
    cltItem items[MAX_ADDINV_ALL];
    for (cltItem& it : items) it.Init();
    SI32 positions[MAX_ADDINV_ALL] = {-1, -1, -1, -1, -1};

    // two swords for the two empty slots of section 1; unique 0 gets no position
    items[0] = OfType(ITEMTYPE_SWORD);
    items[2] = OfType(ITEMTYPE_SWORD);
    // The first sword's slot is kept back for the second, although the inventory itself does not
    // change. Entries with unique 0 leave their position as it was, here the -1 set above.
    ASSERT_TRUE(inv.CanAddInvAll(&m, items, MAX_ADDINV_ALL, positions));
    EXPECT_EQ(positions[0], 17);
    EXPECT_EQ(positions[1], -1);
    EXPECT_EQ(positions[2], 19);
    // with one empty slot the second sword fails
    cltPItemInfo crowded;
    crowded.Copy(&inv);
    crowded.clItem[19] = OfType(ITEMTYPE_SWORD);
    EXPECT_FALSE(crowded.CanAddInvAll(&m, items, MAX_ADDINV_ALL, positions));

    // two piles of 5,000 food: the stack at 40 (50) takes the first; counting what it was promised,
    // the second does not fit there any more and goes to an empty slot
    items[0] = OfType(ITEMTYPE_FOOD, 5000);
    items[2] = OfType(ITEMTYPE_FOOD, 5000);
    // 50 + 5000 = 5050 fits into 40, but 5050 + 5000 = 10050 is over 10,000. Checked against the
    // slot alone, both piles would have been sent there.
    ASSERT_TRUE(inv.CanAddInvAll(&m, items, MAX_ADDINV_ALL, positions));
    EXPECT_EQ(positions[0], 40);
    EXPECT_EQ(positions[2], 17);
    // small piles may share the stack
    items[0] = OfType(ITEMTYPE_FOOD, 10);
    items[2] = OfType(ITEMTYPE_FOOD, 10);
    ASSERT_TRUE(inv.CanAddInvAll(&m, items, MAX_ADDINV_ALL, positions));
    EXPECT_EQ(positions[0], 40);
    EXPECT_EQ(positions[2], 40);
    // More items than MAX_ADDINV_ALL are refused outright.
    EXPECT_FALSE(inv.CanAddInvAll(&m, items, 6, positions));

    // ten at once: two piles of one unique with one partner stack
    cltItem many[MAX_ADDINV_MANY];
    for (cltItem& it : many) it.Init();
    many[3] = OfType(ITEMTYPE_FOOD, 10);
    many[7] = OfType(ITEMTYPE_FOOD, 10);
    SI32 full = 0;
    // Unlike CanAddInvAll, this call lets a stack take one pile, however small: the other one
    // needs an empty slot. That is why four piles of 10 fail below, although 50 + 40 would fit
    // into slot 40.
    EXPECT_TRUE(inv.CanAddInvMany(&m, INVSECTION_ALL, many, nullptr, &full));
    // three: stack 40, then 17 and 19 (16 has no room for 10), a fourth finds nothing
    many[0] = OfType(ITEMTYPE_FOOD, 10);
    EXPECT_TRUE(inv.CanAddInvMany(&m, INVSECTION_ALL, many, nullptr, &full));
    many[9] = OfType(ITEMTYPE_FOOD, 10);
    EXPECT_FALSE(inv.CanAddInvMany(&m, INVSECTION_ALL, many, nullptr, &full));
    EXPECT_EQ(full, 1);
    // reserved slots are taken for the empty search
    bool reserved[MAX_ITEM_PER_PERSON] = {};
    reserved[17] = true;
    for (cltItem& it : many) it.Init();
    many[0] = OfType(ITEMTYPE_SWORD);
    many[1] = OfType(ITEMTYPE_SWORD);
    full = 0;
    // One gap remains for two swords. Here section 1 reports a full inventory as well, which
    // CanAddInv does for INVSECTION_ALL.
    EXPECT_FALSE(inv.CanAddInvMany(&m, INVSECTION_PERSON, many, reserved, &full));
    EXPECT_EQ(full, 1);
    EXPECT_FALSE(inv.CanAddInvMany(&m, 0, many, nullptr, &full));
    EXPECT_EQ(TakeCaptions(), std::vector<std::string>{"vdfd82|fdvkd:0"});
}

TEST_F(InventoryTest, AddingStacksOrTakesTheFirstEmptySlot) {
    const cltItem food = OfType(ITEMTYPE_FOOD, 5);
    ASSERT_TRUE(inv.AddInv(&m, &food));  // 16 has no room for 5: onto 40
    EXPECT_EQ(inv.clItem[40].siItemNum, 55);
    EXPECT_EQ(inv.clItem[16].siItemNum, 9999);
    const cltItem sword = OfType(ITEMTYPE_SWORD);
    ASSERT_TRUE(inv.AddInv(&m, &sword));
    EXPECT_EQ(inv.clItem[17].siUnique, SWORD);
    ASSERT_TRUE(inv.AddInv(&m, &sword));
    EXPECT_EQ(inv.clItem[19].siUnique, SWORD);
    // The two swords took the last gaps, 17 and 19. The copy proves that a failed add leaves every
    // slot as it was.
    const cltPItemInfo before = inv;
    EXPECT_FALSE(inv.AddInv(&m, &sword));
    EXPECT_TRUE(inv.IsSameAll(&before, true));
    const cltItem huge = OfType(ITEMTYPE_FOOD, 10001);
    EXPECT_FALSE(inv.AddInv(&m, &huge));
    EXPECT_FALSE(inv.AddInv(&m, nullptr));
}

TEST_F(InventoryTest, EquipmentChecksAndOptionBonuses) {
    SI32 unique = 0, pos = -1;
    EXPECT_TRUE(inv.CheckEquip(&m, 1, &unique, &pos));
    inv.clItem[eRing1] = OfType(ITEMTYPE_NECK);
    // On failure the call names the item and the slot that do not go together, here a necklace in
    // a ring slot.
    EXPECT_FALSE(inv.CheckEquip(&m, 1, &unique, &pos));
    EXPECT_EQ(unique, UniqueOfType(ITEMTYPE_NECK));
    EXPECT_EQ(pos, eRing1);

    inv.clItem[eHelmet].SetOption(0, 13, 30);  // skill 3
    inv.clItem[eHat] = OfType(ITEMTYPE_HAT);
    inv.clItem[eHat].SetOption(1, 13, 20);
    inv.clItem[eWeapon1].SetOption(0, 13, 90);  // the weapon does not count here
    // Option 13 stands for skill 3, and its value counts in tenths: 30 on the helmet and 20 on the
    // hat give 3 + 2 = 5. With the weapon's 90 it would be 14.
    EXPECT_EQ(inv.GetEquipOptionSkillBonus(&m, 3), 5);
    EXPECT_TRUE(inv.HasEquipOptionSkillBonus(&m, 3));
    EXPECT_FALSE(inv.HasEquipOptionSkillBonus(&m, 4));
}

TEST_F(InventoryTest, SpaceBox) {
    cltItem box[MAX_ITEM_SPACE_BOX];
    for (cltItem& it : box) it = OfType(ITEMTYPE_SWORD);
    box[5] = OfType(ITEMTYPE_FOOD, 9995);
    box[20].Init();
    box[31] = OfType(ITEMTYPE_FOOD, 100);
    // One slot of 32 is empty, which leaves 31. The size passed in must be that of the box; 31 is
    // refused and counts as 0.
    EXPECT_EQ(cltSpaceBox::CountUsed(box, 32), 31);
    EXPECT_EQ(cltSpaceBox::CountUsed(box, 31), 0);

    SI32 pos = -1;
    cltItem copy = Item(0);
    const cltItem food10 = OfType(ITEMTYPE_FOOD, 10), food5 = OfType(ITEMTYPE_FOOD, 5);
    // 9995 + 5 reaches 10,000 exactly and still fits; ten pieces would make 10,005 and go to the
    // stack in 31.
    ASSERT_TRUE(cltSpaceBox::CanAdd(box, &m, &food5, nullptr, &pos, &copy, nullptr));
    EXPECT_EQ(pos, 5);
    EXPECT_EQ(copy.siItemNum, 9995);
    ASSERT_TRUE(cltSpaceBox::CanAdd(box, &m, &food10, nullptr, &pos, &copy, nullptr));
    EXPECT_EQ(pos, 31);
    const cltItem sword = OfType(ITEMTYPE_SWORD);
    ASSERT_TRUE(cltSpaceBox::CanAdd(box, &m, &sword, nullptr, &pos, nullptr, nullptr));
    EXPECT_EQ(pos, 20);
    bool reserved[MAX_ITEM_SPACE_BOX] = {};
    reserved[20] = true;
    EXPECT_FALSE(cltSpaceBox::CanAdd(box, &m, &sword, reserved, &pos, nullptr, nullptr));
    // Unused entries hold -1 because the box starts at position 0, and a 0 here would name a real
    // slot.
    const SI32 excluded[MAX_ADDINV_EXCLUDED] = {20, -1, -1, -1, -1};
    EXPECT_FALSE(cltSpaceBox::CanAdd(box, &m, &sword, nullptr, &pos, nullptr, excluded));
    const cltItem huge = OfType(ITEMTYPE_FOOD, 10001);
    EXPECT_FALSE(cltSpaceBox::CanAdd(box, &m, &huge, nullptr, &pos, nullptr, nullptr));
}
