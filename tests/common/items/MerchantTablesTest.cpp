/*
 * Checks the foreign merchants' buy lists, the trader table and the cash item and product tables
 * loaded by service area. Each test that needs a game folder makes an npctest::World first,
 * because the managers find the main object, its names and its items through it. The table tests
 * write a file into that folder, call the loader and read the result back through the getters.
 * Refusals are checked by their trace: on the client through TakeReports, on the server through
 * the log files in the folder.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "common/records/cltBuyCashItemInfo.h"
#include "common/records/cltForeignMerchantManager.h"
#include "tests/common/items/NPCTestSupport.h"

using npctest::Date;
using npctest::TakeReports;
using testsupport::FileForm;

namespace {

// "상인 없는 번호 왔다. 상인번호 = " in code page 949.
const std::string kNoMerchant =
    "\xbb\xf3\xc0\xce \xbe\xf8\xb4\xc2 \xb9\xf8\xc8\xa3 \xbf\xd4\xb4\xd9. \xbb\xf3\xc0\xce\xb9\xf8\xc8\xa3 = ";

// Reads exactly siItemCount places, so b must not be null and the count must be right. Zeroed
// places after the list are not seen here and are checked one by one in the tests.
std::vector<SI16> Uniques(const sForeignMerchantBuyInfo* b) {
    return std::vector<SI16>(b->siItemUnique, b->siItemUnique + b->siItemCount);
}

// Splits a log into lines and cuts the time stamp off each, so that "abc \t 12:00\n" gives
// {"abc"}. A line without the separator is kept whole, because substr takes npos as "to the end".
// A final newline adds no empty line, and an empty text gives an empty vector.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end - start);
        out.push_back(line.substr(0, line.find(" \t ")));  // the text before the time stamp
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

}  // namespace

TEST(ForeignMerchant, SetFindsOrTakesARecord) {
    npctest::World world(PROGRAMMODE_SERVER);
    world.dir.MakeDir("Config");
    cltForeignMerchantManager m;
    // These three lookups miss on purpose, and each leaves one line in the error log. The
    // comparison at the end of the test is exact, so it also proves that the successful calls in
    // between log nothing.
    EXPECT_EQ(m.GetForeignMerchantNPC(5), nullptr);
    EXPECT_EQ(m.GetForeignMerchantNPCInfo(6), nullptr);
    EXPECT_EQ(m.GetForeignMerchantNPC(-1), nullptr);  // free records are no merchant

    const SI32 u1[] = {5110, 5120, 5130}, p1[] = {100, 200, 300};
    ASSERT_TRUE(m.Set(5, 2, u1, p1, 3));
    // One item after three: the zeros at places 1 and 2 further down show that the rest of the old
    // list is wiped, not just hidden by the smaller count.
    const SI32 u2[] = {7000}, p2[] = {900};
    ASSERT_TRUE(m.Set(5, 9, u2, p2, 1));  // the same record; the first list is gone
    sForeignMerchantNPC* n = m.GetForeignMerchantNPC(5);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n, &m.clNPC[0]);
    EXPECT_TRUE(n->IsSet());
    EXPECT_EQ(n->siHasList, 1);
    EXPECT_EQ(n->siBuyItemType, 2);  // the record keeps the type it was taken with
    const sForeignMerchantBuyInfo* b = m.GetForeignMerchantNPCInfo(5);
    ASSERT_EQ(b, n->GetBuyInfo());
    EXPECT_EQ(b->siMerchantKind, 5);
    // The type is held twice. The record's own stays 2 from the first Set, while the list carries
    // the 9 of the latest one.
    EXPECT_EQ(b->siBuyItemType, 9);
    EXPECT_EQ(Uniques(b), std::vector<SI16>{7000});
    EXPECT_EQ(b->siPrice[0], 900);
    EXPECT_EQ(b->siItemUnique[1], 0);
    EXPECT_EQ(b->siPrice[2], 0);
    sForeignMerchantBuyInfo copy;
    n->CopyBuyInfo(&copy);
    // memcmp compares any padding too, so CopyBuyInfo has to reproduce the whole struct and not
    // only the filled places.
    EXPECT_EQ(std::memcmp(&copy, b, sizeof copy), 0);

    // the count is held to the 50 places
    std::vector<SI32> many(80), prices(80, 7);
    // The uniques run from 100 to 179, so the last one kept, at index 49, is 149. The other 30 are
    // dropped and Set still returns true.
    std::iota(many.begin(), many.end(), 100);
    ASSERT_TRUE(m.Set(6, 1, many.data(), prices.data(), 80));
    EXPECT_EQ(m.GetForeignMerchantNPCInfo(6)->siItemCount, 50);
    EXPECT_EQ(m.GetForeignMerchantNPCInfo(6)->siItemUnique[49], 149);
    // A negative count is taken as 0: the call succeeds and empties the list that was there.
    ASSERT_TRUE(m.Set(6, 1, many.data(), prices.data(), -3));
    EXPECT_EQ(m.GetForeignMerchantNPCInfo(6)->siItemCount, 0);

    // the client's path: the record first, then the 16-bit list
    m.EnsureMerchant(7, 3);
    // A second call for a known kind changes nothing, so the type stays 3. The record exists but
    // IsSet stays false until a list arrives.
    m.EnsureMerchant(7, 4);
    EXPECT_EQ(m.GetForeignMerchantNPC(7)->siBuyItemType, 3);
    EXPECT_FALSE(m.GetForeignMerchantNPC(7)->IsSet());
    const SI16 u3[] = {13000, 13001};
    const SI32 p3[] = {5, 6};
    ASSERT_TRUE(m.Set(7, 3, u3, p3, 2));
    EXPECT_EQ(Uniques(m.GetForeignMerchantNPCInfo(7)), (std::vector<SI16>{13000, 13001}));

    EXPECT_EQ(Lines(world.dir.Read("Config/ErrorLog.log")),
              (std::vector<std::string>{"GetForeignMerchantNPC" + kNoMerchant + "5",
                                        "GetForeignMerchantNPCInfo" + kNoMerchant + "6",
                                        "GetForeignMerchantNPC" + kNoMerchant + "-1"}));
}

TEST(ForeignMerchant, AFullTableRefusesAndLogs) {
    const std::string set32 =
        "Set( SI16 siKind, SI32 siBuyItemType, SI32 *psiItemUniqueList, SI32 *psiItemPriceList, SI32 siListCount )";
    const std::string set16 =
        "Set( SI16 siKind, SI32 siBuyItemType, SI16 *psiItemUniqueList, SI32 *psiItemPriceList, SI32 siListCount )";
    for (SI32 mode : {PROGRAMMODE_CLIENT, PROGRAMMODE_SERVER}) {
        SCOPED_TRACE(mode);
        // A new world for each mode means a new folder, so the logs of the client run cannot show
        // up in the server run.
        npctest::World world(mode);
        world.dir.MakeDir("Config");
        cltForeignMerchantManager m;
        const SI32 u[] = {1}, p[] = {1};
        const SI16 u16[] = {1};
        // Kinds 0 up to the limit take every record. From here on a new kind finds no place,
        // whichever call brings it.
        for (SI16 k = 0; k < MAX_FOREIGN_MERCHANT_NPC; ++k) ASSERT_TRUE(m.Set(k, 1, u, p, 1));
        // With the table full this takes no record and logs nothing itself; the line for 40 in the
        // server's log comes from the lookup after it.
        m.EnsureMerchant(40, 1);
        EXPECT_EQ(m.GetForeignMerchantNPC(40), nullptr);
        EXPECT_FALSE(m.Set(30, 1, u, p, 1));
        EXPECT_FALSE(m.Set(31, 1, u16, p, 1));
        // The two Set forms log to different places. The 32-bit one writes ForeignMerchantLog.txt
        // in both modes, the 16-bit one goes to the error log, which is written on the server
        // only.
        EXPECT_EQ(Lines(world.dir.Read("ForeignMerchantLog.txt")),
                  std::vector<std::string>{set32 + kNoMerchant + "30"});
        if (mode == PROGRAMMODE_SERVER) {
            EXPECT_EQ(Lines(world.dir.Read("Config/ErrorLog.log")),
                      (std::vector<std::string>{"GetForeignMerchantNPC" + kNoMerchant + "40",
                                                set16 + kNoMerchant + "31"}));
        } else {
            EXPECT_FALSE(world.dir.Exists("Config/ErrorLog.log"));
        }
    }
}

TEST(ForeignMerchant, RefreshAllSetsEveryMerchantOnTheHundredthFrame) {
    npctest::World world(PROGRAMMODE_SERVER);
    // two made items of every buy type but the last; the NPCs pay half the price without a minister
    std::vector<npctest::PricedItem> items;
    for (SI32 k = 0; k < 18; ++k) {
        const SI32 type = FOREIGN_MERCHANT_BUY_TYPE[k];
        // Uniques are made from the type, type x 100 and the next one, so the expected lists can
        // be worked out again in the check below. They have to fit the 16 bits of the list.
        items.push_back({type * 100, "Made", 1000, type});
        items.push_back({type * 100 + 1, "Made", type == 1 ? 6000000000LL : 1000, type});
    }
    world.AddItems(items);
    for (const npctest::PricedItem& i : items) world.items->GetItemInfo(i.unique)->clMaterial[0] = {5010, 3};

    cltForeignMerchantManager m;
    cltDate unset;
    // Two calls that must do nothing: frame 200 is a hundredth frame but the date is unset, and
    // frame 201 has a date but is off the beat. Merchant 0 still being missing proves both.
    world.main->uiFrame = 200;
    m.RefreshAll(&unset);
    world.main->uiFrame = 201;
    cltDate date = Date(3, 2, 1);
    m.RefreshAll(&date);
    EXPECT_EQ(m.GetForeignMerchantNPC(0), nullptr);

    world.main->uiFrame = 300;
    m.RefreshAll(&date);
    for (SI16 k = 0; k < 18; ++k) {
        SCOPED_TRACE(k);
        const SI32 type = FOREIGN_MERCHANT_BUY_TYPE[k];
        const sForeignMerchantBuyInfo* b = m.GetForeignMerchantNPCInfo(k);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->siBuyItemType, type);
        EXPECT_EQ(Uniques(b), (std::vector<SI16>{static_cast<SI16>(type * 100), static_cast<SI16>(type * 100 + 1)}));
        EXPECT_EQ(b->siPrice[0], 500);
    }
    // Half of 6,000,000,000 is beyond the 32-bit range, so a price narrowed on its way into the
    // list would fail here. Merchant 3 is the one that buys type 1.
    EXPECT_EQ(m.GetForeignMerchantNPCInfo(3)->siPrice[1], 3000000000LL);  // 64-bit prices stay whole
    // a type without items keeps no list
    EXPECT_FALSE(m.GetForeignMerchantNPC(18)->IsSet());
    EXPECT_EQ(m.GetForeignMerchantNPC(18)->siBuyItemType, 39);

    // one merchant's own refresh; merchant 0 never refreshes itself
    sForeignMerchantNPC* n = m.GetForeignMerchantNPC(3);
    sForeignMerchantNPC* zero = m.GetForeignMerchantNPC(0);
    // The counts are emptied by hand so that a refresh becomes visible: merchant 3 comes back to
    // its 2 items, merchant 0 stays at 0.
    n->clBuyInfo.siItemCount = 0;
    zero->clBuyInfo.siItemCount = 0;
    n->RefreshBuyList();
    zero->RefreshBuyList();
    EXPECT_EQ(n->clBuyInfo.siItemCount, 2);
    EXPECT_EQ(zero->clBuyInfo.siItemCount, 0);
}

TEST(Traders, SetAndFind) {
    npctest::World world;
    // The name is put in before the manager is made. Trader 61 can then be found without any
    // SetTrader call, with state and values at 0.
    world.names.Add("KIND_JAPANTRADER", 61);
    cltTraderManager t;
    const sTraderInfo* japan = t.FindTrader(61);
    ASSERT_NE(japan, nullptr);
    EXPECT_EQ(japan->siState, 0);
    EXPECT_EQ(japan->siValues[5], 0);

    const SI32 v[TRADER_VALUE_COUNT] = {1, 2, 3, 4, 5, 6};
    // State 7 is passed but 1 is stored, because 61 is already known; the new trader 62 below
    // keeps the 7. The record is changed in place, so the pointer taken earlier shows the new
    // values.
    ASSERT_TRUE(t.SetTrader(7, 61, 9, v));
    EXPECT_EQ(japan->siState, 1);  // a known trader always becomes state 1
    EXPECT_EQ(japan->siValue, 9);
    EXPECT_EQ(japan->siValues[5], 6);
    ASSERT_TRUE(t.SetTrader(7, 62, 1, v));
    EXPECT_EQ(t.FindTrader(62)->siState, 7);
    // Traders 61 and 62 plus these eight make ten, which fills the table. Number 71 is refused and
    // leaves no record behind.
    for (SI32 k = 63; k < 71; ++k) ASSERT_TRUE(t.SetTrader(0, k, 0, v));
    EXPECT_FALSE(t.SetTrader(0, 71, 0, v));
    EXPECT_EQ(t.FindTrader(71), nullptr);
    EXPECT_NE(t.FindTrader(70), nullptr);
}

TEST(CashItems, LoadsValuesAndCategories) {
    npctest::World world(PROGRAMMODE_CLIENT, ConstServiceArea_Korea);
    world.AddItems({{5110, "Apple", 0, ITEMTYPE_HEAL}, {5120, "Pear", 0, ITEMTYPE_HEAL}, {7000, "Tonic", 0, ITEMTYPE_FOOD}});
    testsupport::WriteTableFromFixture("Item\\Data\\CashItemBuyInfoK.txt", "npcs/CashItemBuyInfoK.txt", FileForm::Container);
    cltBuyCashItemInfo c;
    ASSERT_TRUE(c.LoadBuyCashItemInfo());
    EXPECT_EQ(TakeReports(), std::vector<std::string>{});

    // the nameless row is skipped; "생생탕" and a repeated category add nothing
    EXPECT_EQ(c.GetCategoryCount(), 4);
    EXPECT_STREQ(c.GetCategory(0), "Food");
    EXPECT_STREQ(c.GetCategory(1), "Toys");
    EXPECT_STREQ(c.GetCategory(2), "Drinks");
    EXPECT_STREQ(c.GetCategory(3), "Zero");
    EXPECT_EQ(c.GetUnique(2), 7000);
    SI32 value = 0;
    // 5110 stands in the table twice, with 10 and 50. GetValue stops at the first, while
    // GetItemsOfType below lists both, in table order.
    ASSERT_TRUE(c.GetValue(5110, &value));
    EXPECT_EQ(value, 10);  // the first entry of a unique
    ASSERT_TRUE(c.GetValue(7000, &value));
    EXPECT_EQ(value, 30);
    EXPECT_FALSE(c.GetValue(7100, &value));
    EXPECT_FALSE(c.GetValue(0, &value));  // the row of unique 0 is stored but never found

    SI16 uniques[MAX_CASHITEM_BUY_NUMBER], values[MAX_CASHITEM_BUY_NUMBER];
    // The -1 fill makes untouched places show. Zeros at index 3 and at 255 prove that the rest of
    // the array is cleared, not only the three places used.
    std::fill(std::begin(uniques), std::end(uniques), SI16{-1});
    EXPECT_EQ(c.GetItemsOfType(ITEMTYPE_HEAL, uniques, values), 3);
    EXPECT_EQ(std::vector<SI16>(uniques, uniques + 4), (std::vector<SI16>{5110, 5120, 5110, 0}));
    EXPECT_EQ(std::vector<SI16>(values, values + 3), (std::vector<SI16>{10, 20, 50}));
    EXPECT_EQ(uniques[255], 0);
    // Type 0 finds nothing, yet the array is still cleared: the 5110 left at index 0 by the call
    // before is gone.
    EXPECT_EQ(c.GetItemsOfType(0, uniques, values), 0);
    EXPECT_EQ(uniques[0], 0);
    EXPECT_EQ(c.GetItemsOfType(ITEMTYPE_HEAL, nullptr, values), 0);

    char categories[MAX_CASHITEM_CATEGORY][CASHITEM_CATEGORY_SIZE];
    ASSERT_TRUE(c.CopyCategories(categories));
    EXPECT_STREQ(categories[2], "Drinks");
    EXPECT_STREQ(categories[4], "");
}

TEST(CashItems, TableLimits) {
    npctest::World world(PROGRAMMODE_CLIENT);
    std::string rows = "<data>\nunique\tname\tcategory\tvalue\n";
    // One row more than the table holds, and 50 different categories, which is also too many. Both
    // surpluses are dropped without failing the load: 256 is found and 257 is not.
    for (int i = 1; i <= 257; ++i)
        rows += std::to_string(i) + "\tItem\tCat" + std::to_string(i % 50) + "\t" + std::to_string(i) + "\n";
    world.main->uiServiceArea = 0;
    cltBuyCashItemInfo c;
    EXPECT_FALSE(c.LoadBuyCashItemInfo());  // no area: no file name
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"LoadBuyCashItemInfo()|LoadError:[]"});

    world.main->uiServiceArea = ConstServiceArea_Korea;
    testsupport::WriteTable("Item/Data/CashItemBuyInfoK.txt", rows + "<end>\n", FileForm::Container);
    ASSERT_TRUE(c.LoadBuyCashItemInfo());
    SI32 value = 0;
    EXPECT_TRUE(c.GetValue(256, &value));
    EXPECT_FALSE(c.GetValue(257, &value));
    EXPECT_EQ(c.GetCategoryCount(), MAX_CASHITEM_CATEGORY);
    // Categories are kept in the order they first appear. Row 1 brings Cat1, so index 41 holds
    // Cat42.
    EXPECT_STREQ(c.GetCategory(41), "Cat42");

    // This area's file was not written, so the load fails. The rows of the earlier good load must
    // be gone as well, which the two checks after the report show.
    world.main->uiServiceArea = ConstServiceArea_QZTChina;
    EXPECT_FALSE(c.LoadBuyCashItemInfo());
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"LoadBuyCashItemInfo()|LoadError:[Item/Data/CashItemBuyInfoC.txt]"});
    EXPECT_EQ(c.GetCategoryCount(), 0);
    EXPECT_FALSE(c.GetValue(1, &value));
}

TEST(RecommandProducts, LoadsPositiveRowsUpToSixteen) {
    npctest::World world(PROGRAMMODE_CLIENT, ConstServiceArea_Korea);
    testsupport::WriteTableFromFixture("Data\\RecommandProductK.txt", "npcs/RecommandProductK.txt", FileForm::Container);
    cltRecommandProductInfo r;
    ASSERT_TRUE(r.LoadRecommandProductInfo());
    EXPECT_EQ(r.GetProduct(0)->siValue[3], 4);
    EXPECT_EQ(r.GetProduct(1)->siValue[0], 5);  // the row of 0 did not count
    EXPECT_EQ(r.GetProduct(1)->siValue[3], 8);
    EXPECT_EQ(r.GetProduct(2)->siValue[0], 0);
    EXPECT_EQ(r.GetProduct(16), nullptr);

    std::string rows = "<data>\na\tb\tc\td\n";
    // Twenty good rows for sixteen places: the last place, index 15, holds row 16 with 16 and 160,
    // and the rest are ignored. The text has no end line, and the load still succeeds.
    for (int i = 1; i <= 20; ++i) rows += std::to_string(i) + "\t0\t0\t" + std::to_string(i * 10) + "\n";
    testsupport::WriteTable("Data\\RecommandProductK.txt", rows, FileForm::Container);
    ASSERT_TRUE(r.LoadRecommandProductInfo());
    EXPECT_EQ(r.GetProduct(15)->siValue[0], 16);
    EXPECT_EQ(r.GetProduct(15)->siValue[3], 160);

    world.main->uiServiceArea = ConstServiceArea_Europe;
    // Europe's letter is G and no such file exists here. The failed load also clears the products
    // read before.
    EXPECT_FALSE(r.LoadRecommandProductInfo());
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"LoadRecommandProductInfo()|LoadError:[Data/RecommandProductG.txt]"});
    EXPECT_EQ(r.GetProduct(0)->siValue[0], 0);
}

TEST(NPCTableLetters, ByServiceArea) {
    EXPECT_EQ(GetServiceAreaLetter(ConstServiceArea_Korea), 'K');
    EXPECT_EQ(GetServiceAreaLetter(ConstServiceArea_China), 'C');
    EXPECT_EQ(GetServiceAreaLetter(ConstServiceArea_QZTChina), 'C');
    EXPECT_EQ(GetServiceAreaLetter(ConstServiceArea_Japan), 'J');
    EXPECT_EQ(GetServiceAreaLetter(ConstServiceArea_English), 'E');
    EXPECT_EQ(GetServiceAreaLetter(ConstServiceArea_Taiwan), 'T');
    EXPECT_EQ(GetServiceAreaLetter(ConstServiceArea_USA), 'U');
    EXPECT_EQ(GetServiceAreaLetter(ConstServiceArea_Europe), 'G');
    // An unknown area gives the character of value 0, not the digit '0'. The loaders then have no
    // file name, as the empty brackets in the TableLimits report show.
    EXPECT_EQ(GetServiceAreaLetter(0), 0);
    EXPECT_EQ(GetServiceAreaLetter(3), 0);
}
