/*
 * Exercises the item manager as a registry: building it for a program mode, adding records,
 * mapping them by unique, and answering lookups for known and unknown uniques. The tests add rows
 * through Register or AddItemInfo, in places write into the stored records directly, and then
 * query the manager or its read-only cltItemLookup view. Slots are handed out from 1 in
 * registration order, so pclItemInfo[n] in a test is the record of its n-th registration. Recorded
 * errors are shared state: the fixture drains them before and after a test, and TakeCaptions both
 * reads and clears them, so an expected list covers just the calls since the last drain.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "NLib/Managers.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemManagerClient.h"
#include "common/items/cltItemManagerServer.h"
#include "common/items/cltSetItemInfo.h"
#include "tests/common/items/ItemTestSupport.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using itemtest::ItemRow;
using itemtest::Register;
using itemtest::TakeCaptions;
using testsupport::TempGameFolder;
using testsupport::TestMainObject;

namespace {

class ItemManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reports are still recorded with the echo off; the tests that provoke them read them back
        // with TakeCaptions.
        platform::SetErrorEcho(false);
        // The server form reads its set-item file at construction.
        testsupport::WriteTable("Item/Data/SetItemInfo.txt", "<data>\nid\tname\n");
        // Drops whatever was recorded up to here, so that the captions a test reads come from its
        // own calls.
        platform::TakeRecordedErrors();
    }
    void TearDown() override { platform::TakeRecordedErrors(); }

    // Members are constructed in declaration order and destroyed in reverse, so the folder exists
    // before the main object is built and outlives it.
    TempGameFolder dir;
    TestMainObject main{PROGRAMMODE_CLIENT};
};

}  // namespace

// CreateItemManager both returns the manager and hooks it into the main object: MainManager and
// pclItemLookup must then lead to the same object. The program mode picks the form, with server
// mode giving the server class and both client and map editor giving the client class.
TEST_F(ItemManagerTest, BothFormsAreBuiltForTheMainObject) {
    cltItemManager* m = CreateItemManager(&main, nullptr);
    ASSERT_NE(dynamic_cast<cltItemManagerClient*>(m), nullptr);
    EXPECT_EQ(MainManager<cltItemManager>(&main), m);
    // The cast converts to the lookup base first, so the comparison holds even if that base does
    // not start at the manager's own address.
    EXPECT_EQ(main.pclItemLookup, static_cast<const cltItemLookup*>(m));
    EXPECT_EQ(m->pclSetItemInfo, nullptr);
    EXPECT_EQ(m->GetItemInfoCount(), 0);
    EXPECT_EQ(m->clStatistic.siReferencePrice, 0);
    EXPECT_TRUE(m->bCanMakeRareItem);
    // the attribute names of the item information are registered
    EXPECT_EQ(m->clItemInfoAtb.Parse("ITEMINFOATB_ITEMMALL|ITEMINFOATB_RARE_SUMMONDOLL CANUSEITEM_TYPE_WEST"),
              0x20u | 0x400000u | 0x400u);
    // Freeing the managers must also clear the lookup pointer, which would otherwise point at a
    // destroyed manager.
    main.FreeManagers();
    EXPECT_EQ(main.pclItemLookup, nullptr);

    TestMainObject server(PROGRAMMODE_SERVER);
    cltItemManager* s = CreateItemManager(&server, nullptr);
    ASSERT_NE(dynamic_cast<cltItemManagerServer*>(s), nullptr);
    ASSERT_NE(s->pclSetItemInfo, nullptr);
    // The count is 0 because SetUp wrote a set-item table holding a header row and no data. The
    // client form above has no set-item table at all.
    EXPECT_EQ(s->pclSetItemInfo->siCount, 0);
    EXPECT_EQ(MainManager<cltItemManager>(&server), s);

    TestMainObject editor(PROGRAMMODE_MAPEDIT);
    EXPECT_NE(dynamic_cast<cltItemManagerClient*>(CreateItemManager(&editor, nullptr)), nullptr);
}

// Six records of five types are registered, a few fields are filled in by hand, and then each
// lookup is asked about items that should differ in its answer. The second half repeats the
// lookups for uniques that map to nothing.
TEST_F(ItemManagerTest, RegisteredItemsAnswerEveryLookup) {
    cltItemManagerClient m(nullptr, PROGRAMMODE_CLIENT);
    // The second argument is the attribute mask of the type, which GetItemAtb returns for its
    // items: 0x10091 for the sword 1100 below. The masks of the heal and crystal types do not fit
    // in 32 bits.
    m.SetItemType(ITEMTYPE_SWORD, 0x10091, 0x1003, "SWORD", "Sword");
    m.SetItemType(ITEMTYPE_HEAL, 0x10040000CLL, 0, "HEAL", "Heal");
    m.SetItemType(ITEMTYPE_DOLL, 0x40000008, 0, "DOLL", "Doll");
    m.SetItemType(ITEMTYPE_SHOES, 0x2021, 0x45, "SHOES", "Shoes");
    m.SetItemType(ITEMTYPE_CRYSTAL, 0x10200000001LL, 0, "ATIFACTCRYSTAL", "Crystal");

    // Register returns the slot, starting at 1, which leaves 0 free to mean "not found" in
    // GetItemRef. These are ASSERTs because the lines below index pclItemInfo by the same numbers.
    ASSERT_EQ(Register(m, {5010, ITEMTYPE_HEAL, "Herb", 12}), 1);
    ASSERT_EQ(Register(m, {1100, ITEMTYPE_SWORD, "Blade", 391, ITEMINFOATB_NOTTRADE, "5010(2)"}), 2);
    // The last two fields are a use period of 7 and the market flag. They are why 5020 does not
    // pile and is a market item, although it shares its type with 5010.
    ASSERT_EQ(Register(m, {5020, ITEMTYPE_HEAL, "Tonic", 0, 0, "", "", 7, true}), 3);
    ASSERT_EQ(Register(m, {7000, ITEMTYPE_DOLL, "Doll", 0}), 4);
    ASSERT_EQ(Register(m, {1200, ITEMTYPE_SHOES, "Boots"}), 5);
    ASSERT_EQ(Register(m, {6000, ITEMTYPE_CRYSTAL, "Gem"}), 6);
    m.pclItemInfo[2]->siValue2 = 7;
    m.pclItemInfo[2]->siAttackRange = 1;
    // SetMaterial turns the text "5010(2)" into pairs and looks the uniques up in the manager.
    // Item 5010 must therefore be registered first, or the term would be dropped and HasMaterial
    // would be false.
    m.pclItemInfo[2]->SetMaterial(&m);
    // GetUniqueForKind searches by this value, so kind 42 leads to the doll 7000 and kind 43 to 0.
    m.pclItemInfo[4]->siUseValue8 = 42;
    // Read back through GetScrollFunction(5010), which answers 9.
    m.pclItemInfo[1]->siUseValue4 = 9;
    std::strcpy(m.pclItemInfo[5]->szSecondName, "");
    std::strcpy(m.pclItemInfo[1]->szSecondName, "Green");

    EXPECT_EQ(m.GetItemInfoCount(), 6);
    EXPECT_EQ(m.GetItemRef(1100), 2);
    EXPECT_EQ(m.GetItemInfo(1100), m.pclItemInfo[2]);
    EXPECT_STREQ(m.GetName(1100), "Blade");
    EXPECT_EQ(m.GetItemType(1100), ITEMTYPE_SWORD);
    EXPECT_EQ(m.GetItemValue2(1100), 7);
    EXPECT_EQ(m.GetItemValue8(1100), 1);
    EXPECT_EQ(m.GetItemAtb(1100), 0x10091);
    // IsItemInfoAtb tests the flags of the single record (uiAtb), not the mask of its type that
    // GetItemAtb returns. CanTrade follows the same record flag.
    EXPECT_TRUE(m.IsItemInfoAtb(1100, ITEMINFOATB_NOTTRADE));
    EXPECT_FALSE(m.IsItemInfoAtb(5010, ITEMINFOATB_NOTTRADE));
    EXPECT_FALSE(m.CanTrade(1100));
    EXPECT_TRUE(m.CanTrade(5010));
    EXPECT_TRUE(m.IsObjectItem(1100));
    EXPECT_FALSE(m.CanPile(1100));  // object item
    EXPECT_TRUE(m.CanPile(5010));
    EXPECT_FALSE(m.CanPile(5020));  // a use period never stacks
    EXPECT_TRUE(m.HasMaterial(1100));
    EXPECT_FALSE(m.HasMaterial(5010));
    EXPECT_EQ(m.IsMarketItem(5020), 1);
    EXPECT_EQ(m.IsMarketItem(5010), 0);
    // With this flag the name colour is 13, while a plain item and the unregistered 4321 both get
    // 1. The bit is cleared again below so that later checks see the record as it was registered.
    m.pclItemInfo[2]->uiAtb |= ITEMINFOATB_SPECIAL_GLOBAL;
    EXPECT_EQ(m.GetNameColor(1100), 13);
    EXPECT_EQ(m.GetNameColor(5010), 1);
    EXPECT_EQ(m.GetNameColor(4321), 1);
    m.pclItemInfo[2]->uiAtb &= ~static_cast<UI32>(ITEMINFOATB_SPECIAL_GLOBAL);
    EXPECT_TRUE(m.IsWeaponOrArmour(1100));
    EXPECT_TRUE(m.IsWeaponOrArmour(1200));
    EXPECT_FALSE(m.IsWeaponOrArmour(5010));
    EXPECT_TRUE(m.CanHaveCrystal(1200));
    // Unique 1 is not registered and still answers true, so a true result does not show that the
    // item exists. Zero and the doll are refused.
    EXPECT_TRUE(m.CanHaveCrystal(1));
    EXPECT_FALSE(m.CanHaveCrystal(0));
    EXPECT_FALSE(m.CanHaveCrystal(7000));
    EXPECT_EQ(m.GetUniqueForKind(42), 7000);
    EXPECT_EQ(m.GetUniqueForKind(43), 0);
    // Names are matched with case: "tonic" does not find "Tonic".
    EXPECT_EQ(m.FindUniqueFromName("Tonic"), 5020);
    EXPECT_EQ(m.FindUniqueFromName("tonic"), 0);
    EXPECT_STREQ(m.pclItemInfo[1]->GetSecondName(), "Green");
    // An empty second name is answered as null, not as an empty string, so callers must test the
    // pointer.
    EXPECT_EQ(m.pclItemInfo[5]->GetSecondName(), nullptr);
    EXPECT_EQ(m.GetUseKind(5010), 2);
    EXPECT_EQ(m.GetUseKind(7000), 2);
    EXPECT_EQ(m.GetUseKind(6000), 101);
    EXPECT_EQ(m.GetUseKind(1100), 1);
    EXPECT_EQ(m.GetEquipKind(1200), 102);
    EXPECT_EQ(m.GetEquipKind(1100), 101);
    EXPECT_TRUE(m.IsRegisteredItem(5010));
    EXPECT_EQ(m.GetScrollFunction(5010), 9);
    const cltItemLookup& lookup = m;
    EXPECT_TRUE(lookup.IsRegisteredItem(7000));
    EXPECT_EQ(lookup.GetScrollFunction(7000), 0);

    // unknown, zero and out-of-range uniques answer 0, false or null without a report
    for (SI32 u : {0, -1, 29999, 30000, 40000, 5011}) {
        // 5011 sits next to a registered unique and 29999 next to 30000, so the list covers gaps
        // inside the range as well as values beyond both ends.
        EXPECT_EQ(m.GetItemRef(u), 0) << u;
        EXPECT_EQ(m.GetItemInfo(u), nullptr) << u;
        EXPECT_EQ(m.GetName(u), nullptr) << u;
        EXPECT_EQ(m.GetItemType(u), 0) << u;
        EXPECT_EQ(m.GetItemValue2(u), 0) << u;
        EXPECT_EQ(m.GetItemValue8(u), 0) << u;
        EXPECT_EQ(m.GetItemAtb(u), 0) << u;
        EXPECT_FALSE(m.IsItemInfoAtb(u, 0xFFFFFFFFu)) << u;
        EXPECT_FALSE(m.CanTrade(u)) << u;
        EXPECT_FALSE(m.CanPile(u)) << u;
        EXPECT_FALSE(m.HasMaterial(u)) << u;
        EXPECT_EQ(m.IsMarketItem(u), 0) << u;
        EXPECT_FALSE(m.IsWeaponOrArmour(u)) << u;
        EXPECT_FALSE(m.IsRegisteredItem(u)) << u;
        // The preset -7 shows that a failed picture lookup leaves the file number untouched.
        SI32 file = -7, frame = -7;
        EXPECT_FALSE(m.GetItemGImgNum(u, file, frame)) << u;
        EXPECT_EQ(file, -7);
    }
    // These two do not answer 0 for every unknown item. Zero gives 0, but the unregistered 5011
    // falls back to use kind 1 and equip kind 101, the same answers as the sword.
    EXPECT_EQ(m.GetUseKind(0), 0);
    EXPECT_EQ(m.GetEquipKind(0), 0);
    EXPECT_EQ(m.GetUseKind(5011), 1);
    EXPECT_EQ(m.GetEquipKind(5011), 101);
    EXPECT_TRUE(TakeCaptions().empty());
}

// Runs the same questions through the const cltItemLookup base, which must agree with the manager
// and must see later changes to it, such as a new price rate or newly created price tables.
TEST_F(ItemManagerTest, TheRecordsViewAnswersAsTheManager) {
    cltItemManagerClient m(nullptr, PROGRAMMODE_CLIENT);
    m.SetItemType(ITEMTYPE_SWORD, 0x10091, 0x1003, "SWORD", "Sword");
    m.SetItemType(ITEMTYPE_DOLL, 0x40000008, 0, "DOLL", "Doll");
    // The heal type has not been set up with SetItemType in this manager; registering an item of
    // it works all the same.
    ASSERT_EQ(Register(m, {5010, ITEMTYPE_HEAL, "Herb", 12}), 1);
    ASSERT_EQ(Register(m, {1100, ITEMTYPE_SWORD, "Blade", 391, 0, "5010(2)"}), 2);
    ASSERT_EQ(Register(m, {7000, ITEMTYPE_DOLL, "Doll", 0}), 3);
    m.pclItemInfo[2]->SetMaterial(&m);
    m.pclItemInfo[3]->siUseValue8 = 42;
    const cltItemLookup& lookup = m;

    EXPECT_STREQ(lookup.GetName(1100), "Blade");
    EXPECT_EQ(lookup.GetItemType(1100), ITEMTYPE_SWORD);
    EXPECT_EQ(lookup.GetItemAtb(1100), 0x10091);
    EXPECT_TRUE(lookup.HasItemInfo(5010));
    EXPECT_EQ(lookup.GetUniqueForKind(42), 7000);
    EXPECT_EQ(lookup.GetNPCPriceRate(), 0);
    // The view reads the statistic live: it answered 0 a line earlier and follows the new value at
    // once.
    m.clStatistic.siNPCPriceRate = 85;
    EXPECT_EQ(lookup.GetNPCPriceRate(), 85);

    // no price tables yet: no price and no sell list
    SI32 uniques[4] = {}, count = -1;
    SI64 prices[4] = {};
    EXPECT_EQ(lookup.GetItemPriceValue(1100), 0);
    EXPECT_FALSE(lookup.GetNPCSellList(ITEMTYPE_SWORD, uniques, prices, &count, 4));
    // The count was preset to -1, so 0 shows that a failed sell-list call still writes it.
    EXPECT_EQ(count, 0);
    // The tables must exist before a price can be stored or listed; until then the price reads 0
    // and the sell list fails.
    m.CreatePriceTables();
    m.SetItemPrice(1100, 1000, 1, true);
    EXPECT_EQ(lookup.GetItemPriceValue(1100), 1000);
    EXPECT_EQ(lookup.GetItemPriceValue(1100), m.GetItemPrice(1100)->siPrice);
    // without a minister the rate is held at 50 percent
    ASSERT_TRUE(lookup.GetNPCSellList(ITEMTYPE_SWORD, uniques, prices, &count, 4));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(uniques[0], 1100);
    // The list price is the stored price at the held rate: 1000 × 50 / 100 = 500. The 85 set above
    // does not enter, as that would give 850, and GetItemPriceValue keeps answering the unscaled
    // 1000.
    EXPECT_EQ(prices[0], 500);

    for (SI32 u : {0, -1, 30000, 5011}) {
        EXPECT_EQ(lookup.GetName(u), nullptr) << u;
        EXPECT_EQ(lookup.GetItemType(u), 0) << u;
        EXPECT_EQ(lookup.GetItemAtb(u), 0) << u;
        EXPECT_FALSE(lookup.HasItemInfo(u)) << u;
        EXPECT_EQ(lookup.GetItemPriceValue(u), 0) << u;
    }
    EXPECT_EQ(lookup.GetUniqueForKind(43), 0);
    EXPECT_TRUE(TakeCaptions().empty());
}

TEST_F(ItemManagerTest, NamesLookupRefusesNullInAnyCaseAndTakesTheLowerSlot) {
    cltItemManagerServer m(PROGRAMMODE_SERVER);
    // A record really is named "NULL", so the zeros below come from a refusal of that name and not
    // from a failed search.
    Register(m, {3000, ITEMTYPE_HEAL, "NULL"});
    Register(m, {3001, ITEMTYPE_HEAL, "Twin"});
    Register(m, {3002, ITEMTYPE_HEAL, "Twin"});
    // A null name is replaced by "NONAMEITEM", which is then an ordinary name that the search can
    // find.
    Register(m, {3003, ITEMTYPE_HEAL, nullptr});
    for (const char* n : {"NULL", "null", "NuLl", (const char*)nullptr}) EXPECT_EQ(m.FindUniqueFromName(n), 0);
    EXPECT_EQ(m.FindUniqueFromName("Twin"), 3001);
    EXPECT_STREQ(m.GetName(3003), "NONAMEITEM");
    EXPECT_EQ(m.FindUniqueFromName("NONAMEITEM"), 3003);

    // texts are cut within their fields: the second name at 23 characters, the name at 59
    const std::string second(30, 's'), name(80, 'n');
    // The unique travels inside the default item, since AddItemInfo has no separate argument for
    // it. InitUnique must therefore run before the call.
    cltItem item;
    item.InitUnique(3004);
    m.AddItemInfo(0, 0, name.c_str(), ITEMTYPE_HEAL, 0, nullptr, nullptr, second.c_str(), nullptr,
                  nullptr, 0, 0, &item, 0, 0, nullptr, false, 0);
    // Four rows came before, so this record sits in slot 5.
    EXPECT_EQ(std::string(m.pclItemInfo[5]->GetSecondName()), second.substr(0, 23));
    EXPECT_EQ(std::string(m.GetName(3004)), name.substr(0, 59));
    EXPECT_EQ(m.pclItemInfo[4]->GetSecondName(), nullptr);
    // the defaults of a new record
    const cltItemInfo& info = *m.pclItemInfo[5];
    EXPECT_EQ(info.siValue6, 1);
    EXPECT_EQ(info.siTarget, 1);
    EXPECT_EQ(info.bEquip, 1);
    EXPECT_EQ(info.siAttackRange, 0);
    // The material text was passed as null and is answered as an empty string, unlike a missing
    // second name, which is answered as null.
    EXPECT_STREQ(info.GetMaterialText(), "");
}

TEST_F(ItemManagerTest, RegistrationLimitsDuplicatesAndBadUniques) {
    auto m = std::make_unique<cltItemManagerServer>(PROGRAMMODE_SERVER);
    // a default item without a valid unique is reported, stored and counted, but never mapped
    EXPECT_EQ(Register(*m, {0, ITEMTYPE_HEAL, "Nothing"}), 1);
    EXPECT_EQ(TakeCaptions(), std::vector<std::string>{"fsdf|Vsdf:0"});
    EXPECT_EQ(m->GetItemRef(0), 0);
    EXPECT_EQ(m->GetItemInfo(0), nullptr);
    // Like unique 0, this one takes a slot and raises the count.
    EXPECT_EQ(Register(*m, {30000, ITEMTYPE_HEAL, "Too far"}), 2);
    EXPECT_EQ(m->GetItemInfoCount(), 2);
    // A null default item is stored too, in slot 3. This call and the registration of 30000
    // together leave exactly one report.
    EXPECT_EQ(m->AddItemInfo(0, 0, "x", 1, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0,
                             nullptr, 0, 0, nullptr, false, 0),
              3);
    EXPECT_EQ(TakeCaptions(), std::vector<std::string>{"fsdf|Vsdf:0"});

    // the later slot wins for a duplicate unique
    EXPECT_EQ(Register(*m, {4000, ITEMTYPE_HEAL, "First"}), 4);
    EXPECT_EQ(Register(*m, {4000, ITEMTYPE_HEAL, "Second"}), 5);
    // The unique map lets the later record win, whereas the name search takes the lower slot. The
    // first record keeps its slot, so the duplicate still uses up capacity.
    EXPECT_STREQ(m->GetName(4000), "Second");
    EXPECT_EQ(m->GetItemRef(4000), 5);

    // Five slots are taken, so filler u lands in slot u + 5 and the last one, slot 1499, holds
    // 1494. The fillers stay below 4000 and do not disturb that mapping.
    for (SI32 u = 1; m->GetItemInfoCount() < 1499; ++u) ASSERT_GT(Register(*m, {u, ITEMTYPE_HEAL, "Filler"}), 0);
    EXPECT_EQ(m->pclItemInfo[1499]->GetUnique(), 1494);
    EXPECT_TRUE(TakeCaptions().empty());
    // The 1500th registration returns -1, makes one report, and leaves both the count and the
    // unique map as they were.
    EXPECT_EQ(Register(*m, {29999, ITEMTYPE_HEAL, "One too many"}), -1);
    EXPECT_EQ(TakeCaptions(), std::vector<std::string>{"Item Num Exceed|Item Num Exceed"});
    EXPECT_EQ(m->GetItemInfoCount(), 1499);
    EXPECT_EQ(m->GetItemRef(29999), 0);
    m.reset();  // every information record and its texts are freed (the leak check sees it)
}

TEST_F(ItemManagerTest, PicturesSpreadOverTheSevenImageFiles) {
    cltItemManagerClient m(nullptr, PROGRAMMODE_CLIENT);
    struct Case {
        SI32 index;
        bool ok;
        SI32 file;
        SI32 frame;
    };
    // The frame is the index minus the first index of its file: 1410 - 1211 = 199 in file 161.
    // Files do not all hold 200 pictures: 156 covers 200 to 390, which is 191 frames, and the four
    // files 157 to 160 share the 820 indexes from 391 to 1210. Anything below 0 or above 1410 has
    // no picture.
    const Case cases[] = {{0, true, 155, 0},      {199, true, 155, 199},  {200, true, 156, 0},
                          {390, true, 156, 190},  {391, true, 157, 0},    {1211, true, 161, 0},
                          {1410, true, 161, 199}, {1411, false, 0, 0},    {-1, false, 0, 0}};
    SI32 unique = 100;
    for (const Case& c : cases) {
        Register(m, {unique, ITEMTYPE_HEAL, "Pic", c.index});
        SI32 file = 0, frame = 0;
        EXPECT_EQ(m.GetItemGImgNum(unique, file, frame), c.ok) << c.index;
        if (c.ok) {
            EXPECT_EQ(file, c.file) << c.index;
            EXPECT_EQ(frame, c.frame) << c.index;
        }
        ++unique;
    }
}

TEST_F(ItemManagerTest, MaterialAndToolTexts) {
    cltItemManagerServer m(PROGRAMMODE_SERVER);
    // The uniques that the texts below may name. A term whose unique is missing here is dropped,
    // and more than ten are needed to overfill the pairs.
    for (SI32 u : {5010, 5020, 5030, 6110, 7000, 7001, 7002, 7003, 7004, 7005, 7006, 7007, 7008})
        Register(m, {u, ITEMTYPE_HEAL, "Part"});

    struct Case {
        const char* text;
        bool result;
        std::vector<std::pair<SI32, SI32>> pairs;
    };
    // The cases keep raw c_str() pointers into these strings, so the strings must live as long as
    // the table.
    const std::string longUnique = std::string(200, '1') + "(3)+5020(1)";
    const std::string longCount = "5010(" + std::string(140, '0') + "3)+5020(1)";
    const std::string eleven =
        "5010(1)+5020(1)+5030(1)+6110(1)+7000(1)+7001(1)+7002(1)+7003(1)+7004(1)+7005(1)+7006(1)";
    // A bad term is skipped without failing and without leaving a gap: "9999(3)+5020(2)" puts 5020
    // in pair 0. Counts from 1 to 9999 are kept; 0, 10000 and -3 drop their term. An overlong
    // number drops its term even when, as with 140 zeros and a 3, its value would fit. A "NULL(0)"
    // term ends the reading with false and keeps the pairs before it, while a bare "NULL" is true
    // with no pairs. Of eleven good terms the first ten are stored.
    const Case cases[] = {
        {"5010(3)+5020(1)", true, {{5010, 3}, {5020, 1}}},
        {"5010(3)+NULL(0)", false, {{5010, 3}}},
        {"NULL(0)+5010(3)", false, {}},
        {"5010(0)", true, {}},
        {"5010(10000)", true, {}},
        {"5010(9999)", true, {{5010, 9999}}},
        {" 5010 ( 3 ) + 5030(2) ", true, {{5010, 3}, {5030, 2}}},
        {"9999(3)+5020(2)", true, {{5020, 2}}},  // unknown unique dropped
        {"5010(-3)", true, {}},
        {"5010(3", true, {}},  // a term without its ')' is never stored
        {"", true, {}},
        {"NULL", true, {}},
        {"(3)", true, {}},
        {longUnique.c_str(), true, {{5020, 1}}},
        {longCount.c_str(), true, {{5020, 1}}},
        {eleven.c_str(), true, {{5010, 1}, {5020, 1}, {5030, 1}, {6110, 1}, {7000, 1},
                                {7001, 1}, {7002, 1}, {7003, 1}, {7004, 1}, {7005, 1}}},
    };
    SI32 unique = 9000;
    for (const Case& c : cases) {
        // One text serves as both material and tool, since the two readers must accept and drop
        // the same terms; the tool side keeps the unique and not the count.
        Register(m, {unique, ITEMTYPE_HEAL, "Made", 0, 0, c.text, c.text});
        cltItemInfo* info = m.GetItemInfo(unique);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->SetMaterial(&m), c.result) << c.text;
        EXPECT_EQ(info->SetTool(&m), c.result) << c.text;
        for (SI32 i = 0; i < MAX_MATERIAL_NUMBER; ++i) {
            // Pairs past the expected ones are compared with zero, so leftovers in unused places
            // would show.
            std::pair<SI32, SI32> want = i < static_cast<SI32>(c.pairs.size()) ? c.pairs[i] : std::pair<SI32, SI32>{0, 0};
            EXPECT_EQ(info->clMaterial[i].siUnique, want.first) << c.text << " pair " << i;
            EXPECT_EQ(info->clMaterial[i].siNum, want.second) << c.text << " pair " << i;
        }
        for (SI32 i = 0; i < MAX_TOOL_NUMBER; ++i) {
            SI32 want = i < static_cast<SI32>(c.pairs.size()) ? c.pairs[i].first : 0;
            EXPECT_EQ(info->siToolUnique[i], want) << c.text << " tool " << i;
        }
        ++unique;
    }
    EXPECT_TRUE(TakeCaptions().empty());
}

TEST_F(ItemManagerTest, ItemImageIndexByForm) {
    cltItemManagerServer server(PROGRAMMODE_SERVER);
    // The server form answers index 0 without any name to go with it, so 0 from a server does not
    // mean that a picture was found.
    EXPECT_EQ(server.GetItemImageIndex("FOOD", "apple"), 0);
    EXPECT_EQ(server.GetImageName(0), nullptr);

    cltItemManagerClient client(nullptr, PROGRAMMODE_CLIENT);
    // The client's table starts out filled with "NULL" and has indexes 0 to 1299; the next index
    // answers null.
    EXPECT_STREQ(client.GetImageName(0), "NULL");
    EXPECT_STREQ(client.GetImageName(1299), "NULL");
    EXPECT_EQ(client.GetImageName(1300), nullptr);
    EXPECT_EQ(client.siBigImageNum[1299], 0);
    std::strcpy(client.szImageName[0], "Item\\FOOD\\Bread.bmp");
    std::strcpy(client.szImageName[1], "Item\\FOOD\\Apple.bmp");
    std::strcpy(client.szImageName[3], "Item\\FOOD\\Pear.bmp");  // after the first "NULL": never found
    // The folder and file name are matched without regard to case, and the caller leaves out the
    // leading "Item\\" and the ".bmp". A miss is -1, because 0 is a valid index here.
    EXPECT_EQ(client.GetItemImageIndex("FOOD", "apple"), 1);
    EXPECT_EQ(client.GetItemImageIndex("food", "BREAD"), 0);
    EXPECT_EQ(client.GetItemImageIndex("FOOD", "Pear"), -1);
    EXPECT_EQ(client.GetItemImageIndex("FOOD", "Plum"), -1);
}
