/*
 * Pins down the results of the item rules: who may wear an item and where, which crystal actions
 * are allowed, what worn equipment adds up to, and which texts and making rows are shown. The
 * fixture registers one helmet with requirements and one character that meets them exactly. A test
 * then changes a record, the character or a switch in place and calls the rule functions again.
 * The steps inside a test build on each other, so their order matters. The expected numbers are
 * result codes or amounts that follow from those changes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "NLib/cltManagerSet.h"
#include "common/items/ItemManagerRules.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltPItemInfo.h"
#include "tests/common/items/FakeCharacters.h"
#include "tests/common/items/ItemOpsTestSupport.h"
#include "tests/support/FakeQuestQueries.h"

using itemops::UniqueOfType;
using itemtest::TakeCaptions;

namespace {

constexpr SI32 KIND_HERO1 = 1;
constexpr SI32 HERO = 1;  // the character id
constexpr SI32 GUARDED = 3000;  // a helmet with every kind of requirement

// The address of a temporary for the length of one call.
const cltItem& Const(const cltItem& it) { return it; }

// Info gives the registered record itself, not a copy, so a test changes the input of a rule by
// assigning to the record's fields.
class ItemConditionTest : public itemops::ItemOpsTest {
protected:
    void SetUp() override {
        ItemOpsTest::SetUp();
        main.Managers().pclItemManager = &m;
        // The name table gets the same number that the tests pass to SetKind, so a lookup by name
        // and the tests agree on the hero kind.
        CreateNameValueTable(&main)->Add("KIND_HERO1", KIND_HERO1);

        itemtest::Register(m, {GUARDED, ITEMTYPE_HELMET, "Guarded"});
        cltItemConditionInfo& c = Info(GUARDED).sCondition;
        // The order is level, str, dex, mag, vit, hnd, skill, skill level, odd kinds, even kinds,
        // a field left at 0, and fame. Both kind flags are 1, so neither kind is barred. The
        // ability numbers all differ, so two swapped fields would show in the condition text.
        c = {10, 11, 12, 13, 14, 15, SKILL_MAKEHELMET, 5, 1, 1, 0, 2};

        FakeCharacter& h = chars.Add(HERO);
        person = h.person.get();
        person->clBI.SetKind(3);
        person->clIP.clCommon.siLevel = 10;
        // Set takes vit before mag, the reverse of the condition record, hence 14 before 13. From
        // str to hnd each ability equals its requirement, so one point less is enough for a
        // refusal. Luck stays 0 until the part about switch 157 raises it.
        person->clIP.clCommon.clBA.Set(11, 12, 14, 13, 15, 0, 0);  // str dex vit mag hnd luk wis
        person->clIP.siFameLevel = 2;
        person->clCharSkill.clSkill[SKILL_MAKEHELMET].uiLevel = 5;
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        // Undoes the link made in SetUp before the base class tears down, so main does not go on
        // pointing at m.
        main.Managers().pclItemManager = nullptr;
        ItemOpsTest::TearDown();
    }

    // Folds the two outputs of CheckCondition into one number: 0 for accepted, otherwise the
    // reason. The start value of -1 shows whether a reason was written, so an accepted item that
    // still sets one fails here too.
    SI32 Reason(SI32 unique = GUARDED) {
        SI32 reason = -1;
        const bool ok = CheckCondition(&m, unique, &chars, HERO, &reason);
        EXPECT_EQ(ok, reason == -1) << "a refusal always has a reason";
        return ok ? 0 : reason;
    }

    using FakeCharacter = itemops::FakeCharacter;
    // Used both as the index into clSkill and as the skill number in the condition, so the two
    // sides refer to the same skill.
    static constexpr SI32 SKILL_MAKEHELMET = 4;
    itemops::FakeCharTable chars;
    // Points into the entry that chars owns. It is valid while that entry lives and must not be
    // deleted here.
    cltPersonInfo* person = nullptr;
};

}  // namespace

// The reason codes follow the order of the checks: skill 1, level 2, str 3, dex 4, mag 5, vit 6,
// hnd or luck 7, odd kind 8, even kind 9, fame 10. Each case starts from a character that passes,
// so its code comes from its own change.
TEST_F(ItemConditionTest, ReasonsOfTheFirstUnmetRequirement) {
    EXPECT_EQ(Reason(), 0);
    // This reference and cond below stay valid through the loop because the saved state is
    // assigned back into the same objects, not swapped for new ones.
    cltBasicAbility& ba = person->clIP.clCommon.clBA;
    struct Case {
        const char* what;
        std::function<void()> change;
        SI32 reason;
    };
    cltItemConditionInfo& cond = Info(GUARDED).sCondition;
    // Most changes go one below the requirement, such as str 10 against 11. Under switch 157 the
    // sixth condition number, 15, is held against luck, which is 0, so the code is 7 although hnd
    // is enough. In the last case dex (4) and fame (10) both fail, and the earlier check wins.
    const Case cases[] = {
        {"skill", [&] { person->clCharSkill.clSkill[SKILL_MAKEHELMET].uiLevel = 4; }, 1},
        {"level", [&] { person->clIP.clCommon.siLevel = 9; }, 2},
        {"str", [&] { ba.SetStr(10); }, 3},
        {"dex", [&] { ba.SetDex(11); }, 4},
        {"mag", [&] { ba.SetMag(12); }, 5},
        {"vit", [&] { ba.SetVit(13); }, 6},
        {"hnd", [&] { ba.SetHnd(14); }, 7},
        {"luk under switch 157", [&] { main.SetCountrySwitch(157, true); }, 7},
        {"odd kind", [&] { cond.bForOddKind = 0; }, 8},
        {"the hero kind is odd", [&] { person->clBI.SetKind(KIND_HERO1); cond.bForOddKind = 0; }, 8},
        {"even kind", [&] { person->clBI.SetKind(4); cond.bForEvenKind = 0; }, 9},
        {"the hero kind is never even", [&] { person->clBI.SetKind(KIND_HERO1); cond.bForEvenKind = 0; }, 0},
        {"other kinds are neither", [&] { person->clBI.SetKind(9); cond.bForOddKind = cond.bForEvenKind = 0; }, 0},
        {"fame", [&] { person->clIP.siFameLevel = 1; }, 10},
        {"two unmet: the first counts", [&] { person->clIP.siFameLevel = 1; ba.SetDex(0); }, 4},
    };
    const cltPersonInfo saved = *person;
    const cltItemConditionInfo savedCondition = Info(GUARDED).sCondition;
    for (const Case& c : cases) {
        *person = saved;
        Info(GUARDED).sCondition = savedCondition;
        // The switch lives in main and not in the two saved copies, so it has to be put back
        // separately. Otherwise the luck case would make the later cases fail with 7.
        main.SetCountrySwitch(157, false);
        c.change();
        EXPECT_EQ(Reason(), c.reason) << c.what;
    }
    *person = saved;
    // With the switch on, luck 15 just meets the sixth number. The condition needs no restoring
    // here, since the last two cases of the loop leave it alone.
    main.SetCountrySwitch(157, true);
    ba.SetLuk(15);
    EXPECT_EQ(Reason(), 0);

    // an unknown unique or character: false, reason untouched
    SI32 reason = -1;
    // Called directly and not through Reason, which expects a reason with each refusal. Unique
    // 29999 is not registered and character 2 was not added to chars.
    EXPECT_FALSE(CheckCondition(&m, 29999, &chars, HERO, &reason));
    EXPECT_FALSE(CheckCondition(&m, GUARDED, &chars, 2, &reason));
    EXPECT_EQ(reason, -1);
}

TEST_F(ItemConditionTest, AbilityFlagQuestAndSpecialState) {
    cltBasicAbility& ba = person->clIP.clCommon.clBA;
    ba.Set(0, 0, 0, 0, 0, 0, 0);
    // The skill (5 of 5) and the level (10 of 10) still pass, so strength is the first check to
    // fail.
    Info(GUARDED).sCondition.siStr = INT_MAX;  // however high
    EXPECT_EQ(Reason(), 3);
    // All the abilities are 0, so dex, mag, vit and hnd would refuse as well. The pass shows that
    // the flag turns off the whole group of ability checks and not just strength.
    chars.At(HERO).abilityCheck = false;
    EXPECT_EQ(Reason(), 0);
    person->clIP.clCommon.siLevel = 1;  // the level is still checked
    EXPECT_EQ(Reason(), 2);
    person->clIP.clCommon.siLevel = 10;

    // a quest of kind 161 makes a skill level of 9 or less count as 10
    person->clCharSkill.clSkill[SKILL_MAKEHELMET].uiLevel = 0;
    Info(GUARDED).sCondition.siSkillLevel = 10;
    EXPECT_EQ(Reason(), 1);
    SI32 askedKind = 0;
    // The callback keeps the kind it was asked for, so the test can tell that 161 was really
    // looked up. The character's own level is 0, which counts as 10 under the quest: enough for a
    // requirement of 10, too little for 11.
    auto quests = std::make_unique<testsupport::FakeQuestQueries>();
    quests->isQuestGoing = [&](SI32 id, SI32 kind, cltQuestGoing*) {
        askedKind = kind;
        return id == HERO && kind == 161;
    };
    EXPECT_EQ(Reason(), 0);
    EXPECT_EQ(askedKind, 161);
    Info(GUARDED).sCondition.siSkillLevel = 11;
    EXPECT_EQ(Reason(), 1);
    // The quest has to end here. If it still counted the level as 10, the requirement of 3 further
    // down would pass without the hat.
    quests.reset();

    // special state 4 passes every skill requirement up to 100
    chars.At(HERO).specialState = 4;
    Info(GUARDED).sCondition.siSkillLevel = 100;
    EXPECT_EQ(Reason(), 0);
    Info(GUARDED).sCondition.siSkillLevel = 101;
    EXPECT_EQ(Reason(), 1);

    // the skill level is the total: worn equipment counts
    chars.At(HERO).specialState = 0;
    Info(GUARDED).sCondition.siSkillLevel = 3;
    EXPECT_EQ(Reason(), 1);
    // The hat names the skill it raises and its type bits hold the amount. The own level is 0 and
    // the hat gives 3, so the requirement of 3, refused just before, is now met.
    Info(UniqueOfType(ITEMTYPE_HAT)).siSkillUnique = SKILL_MAKEHELMET;
    person->clCharItem.clItem[eHat] = OfType(ITEMTYPE_HAT);
    person->clCharItem.clItem[eHat].SetTypeBits(0, 6, 3);
    EXPECT_EQ(Reason(), 0);
}

TEST_F(ItemConditionTest, ConditionLines) {
    const cltItemConditionInfo& c = Info(GUARDED).sCondition;
    // The text is added to what the buffer already holds, as the kept start shows. The buffer must
    // therefore be a terminated string, and it is emptied before each call that should start
    // afresh.
    char text[256] = "Head|";
    ASSERT_TRUE(GetItemConditionText(&c, text, "Helmet making", SKILL_MAKEHELMET));
    EXPECT_STREQ(text, "Head|Level 10Str 11Dex 12Mag 13Vit 14Hnd 15Helmet making 5Fame 2");
    // the skill line only for the asked skill with a name
    text[0] = 0;
    GetItemConditionText(&c, text, nullptr, SKILL_MAKEHELMET);
    EXPECT_STREQ(text, "Level 10Str 11Dex 12Mag 13Vit 14Hnd 15Fame 2");

    // for a character: what it does not meet is marked
    cltItemConditionInfo odd = {20, 0, 12, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    // Kind 4 is even and the item is for odd kinds, so the east line is marked. Level 20 is above
    // the character's 10 and is marked too, while dex 12 is met and stays plain. Requirements of 0
    // give no line.
    person->clBI.SetKind(4);
    text[0] = 0;
    ASSERT_TRUE(GetItemConditionTextFor(&odd, text, nullptr, 0, &chars, HERO));
    EXPECT_STREQ(text, "<C08>Level 20</C>Dex 12<C08>East only</C>");
    cltItemConditionInfo even = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    person->clBI.SetKind(KIND_HERO1);
    text[0] = 0;
    GetItemConditionTextFor(&even, text, nullptr, 0, &chars, HERO);
    EXPECT_STREQ(text, "<C08>West only</C>");
    // The switch also changes the wording: the sixth number is printed as luck and not as hnd.
    // Both kind flags are set, so no east or west line appears.
    main.SetCountrySwitch(157, true);
    cltItemConditionInfo luck = {0, 0, 0, 0, 0, 30, 0, 0, 1, 1, 0, 0};
    text[0] = 0;
    GetItemConditionText(&luck, text, nullptr, 0);
    EXPECT_STREQ(text, "Luk 30");

    // the text never passes 256 bytes
    std::memset(text, 'x', 250);
    // Leaves room for 5 more characters and the terminator. The first line, Level 10, needs 8, so
    // it is cut in the middle and the length ends at 255.
    text[250] = 0;
    GetItemConditionText(&c, text, "Helmet making", SKILL_MAKEHELMET);
    EXPECT_EQ(std::strlen(text), 255u);
}

TEST_F(ItemConditionTest, EquipmentPositionsAcceptTheirTypes) {
    const std::set<SI32> weapons = {1, 2, 3, 4, 5, 6, ITEMTYPE_IRON, ITEMTYPE_FISHINGROD};
    // Indexed by position. Both ring positions, both weapon positions and two of the bag positions
    // share their types. The last set is empty because position 14 takes every sample type and is
    // handled in the loop.
    const std::set<SI32> accepted[MAX_SHAPE_ITEM] = {
        {ITEMTYPE_HELMET}, {ITEMTYPE_ARMOUR}, weapons,        {ITEMTYPE_NECK},   {ITEMTYPE_RING},
        {ITEMTYPE_RING},   {ITEMTYPE_BELT},   {ITEMTYPE_SHOES}, weapons,        {ITEMTYPE_MANTLE},
        {ITEMTYPE_BAG},    {ITEMTYPE_HAT},    {ITEMTYPE_DRESS}, {ITEMTYPE_BAG}, {},
    };
    for (SI32 pos = 0; pos < MAX_SHAPE_ITEM; ++pos)
        for (SI32 type = 1; type <= itemops::kLastSampleType; ++type) {
            const cltItem it = OfType(type);
            const bool expected = pos == 14 || accepted[pos].count(type) != 0;
            EXPECT_EQ(CheckEquipPos(&m, &it, pos, 0), expected) << "position " << pos << " type " << type;
        }

    // no equip flag: refused everywhere but the third bag
    Info(UniqueOfType(ITEMTYPE_RING)).bEquip = 0;
    const cltItem ring = OfType(ITEMTYPE_RING);
    EXPECT_FALSE(CheckEquipPos(&m, &ring, eRing1, 0));
    EXPECT_TRUE(CheckEquipPos(&m, &ring, eBag3, 0));
    // nothing, or an unknown unique, fits nowhere
    const cltItem unknown = Item(29999), empty = Item(0);
    // Position eBag3 is used because it takes even an item without the equip flag, so a refusal
    // here comes from the item being absent or unknown and not from its type.
    EXPECT_FALSE(CheckEquipPos(&m, &unknown, eBag3, 0));
    EXPECT_FALSE(CheckEquipPos(&m, &empty, eBag3, 0));
    EXPECT_FALSE(CheckEquipPos(&m, nullptr, eBag3, 0));

    // the east/west rule holds for the helmet, the armour and the weapons
    for (SI32 type : {ITEMTYPE_HELMET, ITEMTYPE_ARMOUR, ITEMTYPE_SWORD, ITEMTYPE_BELT})
        Info(UniqueOfType(type)).uiAtb = CANUSEITEM_TYPE_WEST;
    // With the west mark, 5 and 6 are refused and 7 is accepted. The belt carries the same mark
    // but passes with 5, because its position does not look at it.
    EXPECT_FALSE(CheckEquipPos(&m, &Const(OfType(ITEMTYPE_HELMET)), eHelmet, 5));
    EXPECT_TRUE(CheckEquipPos(&m, &Const(OfType(ITEMTYPE_HELMET)), eHelmet, 7));
    EXPECT_FALSE(CheckEquipPos(&m, &Const(OfType(ITEMTYPE_ARMOUR)), eArmor, 5));
    EXPECT_FALSE(CheckEquipPos(&m, &Const(OfType(ITEMTYPE_SWORD)), eWeapon2, 6));
    EXPECT_TRUE(CheckEquipPos(&m, &Const(OfType(ITEMTYPE_BELT)), eBelt, 5));
    // a pile item may be held as a weapon
    itemtest::Register(m, {13600, ITEMTYPE_FOOD, "Pile"});
    // Food is not among the weapon types, so it is the unique 13600 that opens the weapon
    // position. The helmet position stays closed to it.
    EXPECT_TRUE(CheckEquipPos(&m, &Const(Item(13600)), eWeapon1, 3));
    EXPECT_FALSE(CheckEquipPos(&m, &Const(Item(13600)), eHelmet, 3));
}

// The loop also tries -1 and 15, which must be refused like any closed position. Position 8 opens
// for particular uniques and not for a span: 7850 and 7855 pass, 7851 between them does not.
TEST_F(ItemConditionTest, SummonEquipmentPositions) {
    for (SI32 pos = -1; pos <= 15; ++pos) {
        const bool open = pos == 0 || pos == 1 || pos == 2 || pos == 6 || pos == 7 || pos == 9;
        EXPECT_EQ(CanSummonEquipPos(pos, 1001), open) << pos;
    }
    for (SI32 pile : {7850, 7855, 13600, 13601}) EXPECT_TRUE(CanSummonEquipPos(8, pile));
    EXPECT_FALSE(CanSummonEquipPos(8, 7851));
    EXPECT_FALSE(CanSummonEquipPos(4, 7850));
}

// In all three checks 18 is the code for a request that meets the rules. The other codes name the
// first obstacle, so each step removes one obstacle or adds one and watches the code move.
TEST_F(ItemConditionTest, CrystalCheckCodes) {
    const cltItem sword = OfType(ITEMTYPE_SWORD), food = OfType(ITEMTYPE_FOOD), gem = OfType(ITEMTYPE_CRYSTAL);
    cltItem five[MAX_CRYSTAL_NUM];
    for (cltItem& c : five) c.Init();

    EXPECT_EQ(CheckCrystalMixture(&m, &Const(Item(0)), five), 0);
    EXPECT_EQ(CheckCrystalMixture(&m, &food, five), 1);
    EXPECT_EQ(CheckCrystalMixture(&m, &sword, five), 4);
    five[3] = OfType(ITEMTYPE_CRYSTAL, 0);  // a count of 0 holds nothing
    EXPECT_EQ(CheckCrystalMixture(&m, &sword, five), 4);
    // One crystal in any place is enough, here the second. The food put in place 4 afterwards
    // spoils the mixture although the crystal is still there.
    five[1] = gem;
    EXPECT_EQ(CheckCrystalMixture(&m, &sword, five), 18);
    five[4] = food;
    EXPECT_EQ(CheckCrystalMixture(&m, &sword, five), 3);

    cltItem holder = sword;
    UI8 selected[MAX_CRYSTAL_NUM] = {};
    cltItem materials[MAX_CRYSTAL_NUM];
    for (cltItem& c : materials) c.Init();
    EXPECT_EQ(CheckCrystalRemove(&m, &holder, selected, materials), 6);  // no slots
    holder.uiCrystalSlotNum = 3;
    // The second number is the durability, set to 1500 so that it lies just under the limit tested
    // below. Slot 1 is left empty between two filled ones, so that an empty slot can be selected.
    holder.clCrystal[0] = {6001, 1500, 0, 1, 3};
    holder.clCrystal[2] = {6002, 3000, 0, 2, 3};
    EXPECT_EQ(CheckCrystalRemove(&m, &holder, selected, materials), 6);  // none selected
    selected[1] = 1;
    EXPECT_EQ(CheckCrystalRemove(&m, &holder, selected, materials), 6);  // slot 1 holds none
    selected[1] = 0;
    selected[0] = 1;
    EXPECT_EQ(CheckCrystalRemove(&m, &holder, selected, materials), 5);  // no material
    materials[0] = Item(CRYSTAL_REMOVE_KEEP_MATERIAL);
    EXPECT_EQ(CheckCrystalRemove(&m, &holder, selected, materials), 19);  // worn below 1,501
    // With the keep material 1501 is the lowest durability that passes. With the other material
    // even 10 passes, so wear does not count there. The first material is cleared before the
    // second goes into another place, which shows that the place does not matter.
    holder.clCrystal[0].siDurability = 1501;
    EXPECT_EQ(CheckCrystalRemove(&m, &holder, selected, materials), 18);
    holder.clCrystal[0].siDurability = 10;
    materials[0].Init();
    materials[2] = Item(CRYSTAL_REMOVE_MATERIAL);
    EXPECT_EQ(CheckCrystalRemove(&m, &holder, selected, materials), 18);
    materials[2] = Item(1802);
    EXPECT_EQ(CheckCrystalRemove(&m, &holder, selected, materials), 5);
    EXPECT_EQ(CheckCrystalRemove(&m, &food, selected, materials), 1);

    EXPECT_EQ(CheckCrystalSlotCreate(&m, &Const(Item(0)), &gem), 0);
    EXPECT_EQ(CheckCrystalSlotCreate(&m, &sword, &Const(Item(0))), 0);
    EXPECT_EQ(CheckCrystalSlotCreate(&m, &food, &gem), 1);
    EXPECT_EQ(CheckCrystalSlotCreate(&m, &sword, &gem), 18);
    EXPECT_EQ(CheckCrystalSlotCreate(&m, &sword, &food), 3);
    // The same sword type with no slots got 18 above, so the 8 comes from the five slots it
    // already has.
    holder.uiCrystalSlotNum = 5;
    EXPECT_EQ(CheckCrystalSlotCreate(&m, &holder, &gem), 8);
}

TEST_F(ItemConditionTest, EquipmentSums) {
    cltPItemInfo& items = person->clCharItem;
    // The three use values are read from the item's record, while the enchant type comes from the
    // worn item itself. Position 15 lies past the last one and gives 0.
    Info(UniqueOfType(ITEMTYPE_SHOES)).siUseValue1 = 7;
    Info(UniqueOfType(ITEMTYPE_SHOES)).siUseValue2 = 8;
    Info(UniqueOfType(ITEMTYPE_SHOES)).siUseValue3 = 9;
    Info(UniqueOfType(ITEMTYPE_SHOES)).siWeight = 6;
    items.clItem[eShoes] = OfType(ITEMTYPE_SHOES);
    items.clItem[eShoes].uiEnchantType = 4;
    EXPECT_EQ(GetEquipUseValue1(&m, &items, eShoes), 7);
    EXPECT_EQ(GetEquipUseValue2(&m, &items, eShoes), 8);
    EXPECT_EQ(GetEquipUseValue3(&m, &items, eShoes), 9);
    EXPECT_EQ(GetEquipEnchantType(&m, &items, eShoes), 4);
    EXPECT_EQ(GetEquipUseValue1(&m, &items, 15), 0);

    items.clItem[eArmor] = OfType(ITEMTYPE_ARMOUR);
    items.clItem[eArmor].SetOption(0, 1, 30);
    items.clItem[eArmor].SetOption(1, 1, 20);
    items.clItem[eBelt] = OfType(ITEMTYPE_BELT);
    items.clItem[eBelt].SetOption(0, 3, 40);
    // Overwrites option 1 of the armour, which held kind 1 with 20, so the kind 1 sum is 30 and
    // not 50. The kind 3 sum adds the belt's 40 to the asked position: 60 for the armour, and 80
    // for the belt, whose own 40 counts for both parts.
    items.clItem[eArmor].SetOption(1, 3, 20);
    EXPECT_EQ(GetOption1Sum(&items, eArmor), 30);
    EXPECT_EQ(GetOption3Sum(&items, eArmor), 20 + 40);
    EXPECT_EQ(GetOption3Sum(&items, eBelt), 40 + 40);

    // kind 2 over helmet, hat, armour, dress, belt and shoes, stopping at a type without bit 32
    items.clItem[eHelmet] = OfType(ITEMTYPE_HELMET);
    items.clItem[eHelmet].SetOption(0, 2, 5);
    items.clItem[eDress] = OfType(ITEMTYPE_DRESS);
    items.clItem[eDress].SetOption(1, 2, 7);
    items.clItem[eShoes].SetOption(0, 2, 11);
    EXPECT_EQ(GetOption2Sum(&m, &items), 5 + 7 + 11);
    // The walk goes in the order named above and ends at the ring, so the shoes' 11 is lost and 12
    // remains. An unknown armour ends it before the dress, leaving the helmet's 5. The empty hat
    // position does not end it.
    items.clItem[eBelt] = OfType(ITEMTYPE_RING);  // a ring type where the belt would be
    EXPECT_EQ(GetOption2Sum(&m, &items), 5 + 7);
    items.clItem[eArmor] = Item(29999);
    EXPECT_EQ(GetOption2Sum(&m, &items), 5);

    EXPECT_EQ(GetShoesWeight(&m, &items), 6);
    // The character is of kind 3, so odd kinds must be allowed for the weight to count. A level of
    // 50 against 10 then makes the shoes unusable and the weight 0.
    Info(UniqueOfType(ITEMTYPE_SHOES)).sCondition.bForOddKind = 1;
    EXPECT_EQ(GetShoesWeightIfUsable(&m, &items, &chars, HERO), 6);
    Info(UniqueOfType(ITEMTYPE_SHOES)).sCondition.siLevel = 50;
    EXPECT_EQ(GetShoesWeightIfUsable(&m, &items, &chars, HERO), 0);
}

namespace {

// Stands in for the real explanation: it keeps the item and prints the flags it was given, so the
// test can see what GetExplainByUnique passes on.
class ExplainingManager : public cltItemManagerClient {
public:
    ExplainingManager() : cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT) {}
    SI32 GetExplain(const cltItem* item, std::span<char> output, SI32, bool noWarning, bool colour, SI32 kind,
                    bool withWeight) override {
        // Copied and not kept as a pointer, because the test reads it after the call has ended.
        explained = *item;
        std::snprintf(output.data(), output.size(), "%d %d %d %d", noWarning, colour, kind, withWeight);
        return 1;
    }
    cltItem explained = {};
};

}  // namespace

TEST_F(ItemConditionTest, ExplanationOfAUniqueAndTheMakingRows) {
    ExplainingManager em;
    em.InitItemTypes();
    itemtest::Register(em, {500, ITEMTYPE_SWORD, "Blade"});
    // A mark on the record's own item. Finding 123 again in the explained item shows that the
    // explanation is made from the record's default item.
    em.GetItemInfo(500)->clItem.SetMaxDurabilityBits(123);
    char out[64] = {};
    EXPECT_EQ(GetExplainByUnique(&em, 500, out), 1);
    EXPECT_STREQ(out, "1 0 0 1");
    EXPECT_EQ(em.explained.GetMaxDurabilityBits(), 123u);
    EXPECT_EQ(GetExplainByUnique(&em, 501, out), 0);
    TakeCaptions();

    // materials: two registered and one unknown; tools: one registered and one unknown
    const SI32 dish = UniqueOfType(ITEMTYPE_DISH);
    cltItemInfo& info = Info(dish);
    info.clMaterial[0] = {UniqueOfType(ITEMTYPE_FOOD), 3};
    info.clMaterial[1] = {29000, 2};
    info.clMaterial[2] = {UniqueOfType(ITEMTYPE_HEAL), 12};
    info.siToolUnique[0] = UniqueOfType(ITEMTYPE_IRON);
    info.siToolUnique[1] = 29001;
    // The name has 74 characters and a row keeps the first 59 of them.
    std::strcpy(Info(UniqueOfType(ITEMTYPE_HEAL)).szName,
                "A very long name of a healing draught that is well past the width of a row");

    cltMakeMaterialRow rows[10];
    SI32 count = -1;
    ASSERT_EQ(GetMakeMaterialRows(&m, dish, rows, 10, &count), 1);
    // Two title rows, two materials and one tool. The unknown uniques 29000 and 29001 get no row
    // and leave no gap.
    ASSERT_EQ(count, 5);
    struct Row {
        SI32 unique;
        std::string name, count;
    };
    const Row expected[] = {{0, "Materials", ""},
                            {UniqueOfType(ITEMTYPE_FOOD), "Type17", "3"},
                            {UniqueOfType(ITEMTYPE_HEAL), std::string(Info(UniqueOfType(ITEMTYPE_HEAL)).szName, 59), "12"},
                            {0, "Tools", ""},
                            {UniqueOfType(ITEMTYPE_IRON), "Type28", "1"}};
    for (SI32 i = 0; i < count; ++i) {
        EXPECT_EQ(rows[i].siUnique, expected[i].unique) << i;
        EXPECT_EQ(rows[i].szName, expected[i].name) << i;
        EXPECT_EQ(rows[i].szCount, expected[i].count) << i;
    }
    // the capacity holds: rows past it are not written
    cltMakeMaterialRow small[3];
    // The fill pattern shows what was written. The capacity passed is 2 while the array has 3
    // rows, so the last row must keep its pattern, and the count tells the rows written, not the 5
    // that exist.
    std::memset(&small, 0x5A, sizeof small);
    ASSERT_EQ(GetMakeMaterialRows(&m, dish, small, 2, &count), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(small[2].siUnique, 0x5A5A5A5A);
    EXPECT_EQ(GetMakeMaterialRows(&m, 29999, rows, 10, &count), 0);
    EXPECT_EQ(count, 0);

    SI32 need = -1;
    EXPECT_TRUE(GetMaterialNeed(&info, UniqueOfType(ITEMTYPE_HEAL), &need));
    EXPECT_EQ(need, 12);
    // A tool is found as well, but with a need of 0, which also replaces the 12 left by the call
    // before.
    EXPECT_TRUE(GetMaterialNeed(&info, UniqueOfType(ITEMTYPE_IRON), &need));
    EXPECT_EQ(need, 0);
    EXPECT_FALSE(GetMaterialNeed(&info, UniqueOfType(ITEMTYPE_BOOK), &need));
    EXPECT_FALSE(GetMaterialNeed(&info, 0, &need));
}
