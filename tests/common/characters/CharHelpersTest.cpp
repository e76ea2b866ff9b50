/*
 * Fills single fields of a placed hero's person record and checks that the counting and searching
 * helpers read exactly those fields.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "common/characters/CharHelpers.h"
#include "tests/common/characters/CharTestSupport.h"

using namespace chartest;

namespace {
class CharHelpersTest : public CharTest {};
}  // namespace

TEST_F(CharHelpersTest, CountsOverThePersonRecord) {
    Start(PROGRAMMODE_CLIENT);
    cltCharCommon* hero = Place(60, 100, KIND_HERO);
    cltPersonInfo* p = hero->GetPersonInfo();
    p->clBankMoney.Set(SI64{123456789012});
    EXPECT_EQ(hero->GetBankMoney(), 123456789012);
    EXPECT_EQ(hero->CountStockOrders(), 0);
    p->clStockOrder[2].siValue[4] = 0;  // the sixth word does not count
    p->clStockOrder[3].siValue[4] = 9;
    p->clStockOrder[5].uiByte = 1;      // the seventh word
    p->clStockOrder[6].uiByte = 2;
    // Records 2, 3, 5 and 6 were touched, but a 9 in record 3's sixth word adds nothing, so two
    // are left.
    EXPECT_EQ(hero->CountStockOrders(), 2);
    p->clMarketAccount.clItem[0].siUnique = 5000;
    p->clMarketAccount.clItem[7].siUnique = 5010;
    EXPECT_EQ(hero->CountSaleItems(), 2);
    EXPECT_TRUE(IsItemInSaleList(p->clMarketAccount, 5010));
    EXPECT_FALSE(IsItemInSaleList(p->clMarketAccount, 5020));
    // Unique 0 means no item and must not match an empty place.
    EXPECT_FALSE(IsItemInSaleList(p->clMarketAccount, 0));
    EXPECT_FALSE(hero->HasHorse());
    // A horse outside the first place shows that the list is searched.
    p->clHorseInfo.clHorse[4].siHorseType = 2;
    EXPECT_TRUE(hero->HasHorse());
}
