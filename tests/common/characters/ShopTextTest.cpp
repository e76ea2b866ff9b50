/*
 * Checks the text of a person's shop: a heading for the shop's mode, then a line with name and
 * price for each item the manager knows. Load has to run first, as it creates the item manager,
 * loads the text table and fills the shop. Text then renders the current state, so a test can
 * change the mode, the edition or the table between two renders.
 */
#include <gtest/gtest.h>

#include <string>

#include "NLib/NTextMgr.h"
#include "common/characters/CharRecords.h"
#include "common/items/cltItemManager.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/common/items/ItemTestSupport.h"

using namespace chartest;

namespace {

class ShopTextTest : public CharTest {
protected:
    void Load(UI32 serviceArea) {
        Start(PROGRAMMODE_CLIENT);
        main->uiServiceArea = serviceArea;
        items = CreateItemManager(main.get(), nullptr);
        ASSERT_NE(items, nullptr);
        itemtest::Register(*items, {5000, ITEMTYPE_HEAL, "AVeryLongItemName"});
        itemtest::Register(*items, {5010, ITEMTYPE_HEAL, "Herb"});
        testsupport::WriteTable("Texts\\Shop.txt",
                                "key\tKorea\n3323\tSELL\n3809\tMAKE\n611\tG\n3512\t%s-%s(%d/%d)\n");
        g_clTextMgr.Init();
        ASSERT_TRUE(g_clTextMgr.LoadFile("Texts\\Shop.txt", 1));
        platform::TakeRecordedErrors();
        shop.clItem[0].siUnique = 5000;
        shop.siPrice[0] = 1234567;
        // Position 1 stays empty, and the expected texts show that the gap leaves no blank line.
        shop.clItem[2].siUnique = 5010;
        shop.siPrice[2] = 5;
        shop.clItem[3].siUnique = 7777;  // unknown: no line
        // These two become the (1/2) of the making lines.
        shop.siValue1 = 1;
        shop.siValue2 = 2;
        std::strcpy(shop.szTitle, "Cheap");
    }
    std::string Text() {
        char out[SHOP_TEXT_SIZE];
        // Emptied first, so a title found afterwards was written by this render, which happens
        // when uiTitleFlag is set.
        title[0] = 0;
        shop.GetText(items, out, title);
        return out;
    }

    cltItemManager* items = nullptr;
    sPersonShopData shop;
    char title[MAX_SHOP_TITLE];
};

}  // namespace

// The 17-character name is cut to its first 13 plus two dots in the English edition; Herb is short
// enough to stay.
TEST_F(ShopTextTest, SellingListsNameAndPriceAndCutsLongNamesInTheWesternEditions) {
    Load(ConstServiceArea_English);
    shop.siShopMode = 1;
    EXPECT_EQ(Text(), "SELL\r\nAVeryLongItem..:1,234,567G\r\nHerb:5G");
    EXPECT_STREQ(title, "");
    shop.uiTitleFlag = 1;
    Text();
    EXPECT_STREQ(title, "Cheap");
    main->uiServiceArea = ConstServiceArea_Korea;
    EXPECT_EQ(Text(), "SELL\r\nAVeryLongItemName:1,234,567G\r\nHerb:5G");
}

// This mode leaves the long name whole in both editions.
TEST_F(ShopTextTest, MakingUsesTheLineFormatAndTheEditionsSeparator) {
    Load(ConstServiceArea_Korea);
    shop.siShopMode = 3;
    EXPECT_EQ(Text(), "MAKE/AVeryLongItemName-1,234,567G(1/2)/Herb-5G(1/2)");
    main->uiServiceArea = ConstServiceArea_Europe;
    EXPECT_EQ(Text(), "MAKE\r\nAVeryLongItemName-1,234,567G(1/2)\r\nHerb-5G(1/2)");
}

TEST_F(ShopTextTest, TheTextIsCutAt255Characters) {
    Load(ConstServiceArea_Korea);
    shop.siShopMode = 2;
    // With a 200-character heading and 17 characters each for name and price, the second item
    // already passes 255.
    for (SI32 i = 0; i < MAX_SHOP_ITEM; ++i) {
        shop.clItem[i].siUnique = 5000;
        shop.siPrice[i] = 9000000000000LL;
    }
    testsupport::WriteTable("Texts\\Shop.txt", "key\tKorea\n3324\t" + std::string(200, 'H') + "\n611\tG\n");
    g_clTextMgr.Init();
    ASSERT_TRUE(g_clTextMgr.LoadFile("Texts\\Shop.txt", 1));
    EXPECT_EQ(Text().size(), 255u);
}
