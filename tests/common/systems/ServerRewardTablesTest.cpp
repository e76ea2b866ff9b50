/*
 * Checks the server's reward tables, which turn rows of a text file into gift requests for the
 * database. Each test writes its table into a temporary game folder and then builds the tables,
 * which load themselves when the program runs as a server. Giving a reward looks the item up in
 * the item manager, adds a text and a time limit, and sends one message per gift. The fixture
 * catches these messages as records and fixes the clock, so that the limit can be compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/ServiceArea.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0100Gifts.h"
#include "common/systems/cltServerRewardTables.h"
#include "platform/ErrorSink.h"
#include "platform/SystemTime.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace {

constexpr SI32 kFirstUnique = 5000;

class ServerRewardTablesTest : public ::testing::Test {
protected:
    // The order matters: the clock is fixed and the text file written before the main object is
    // built and loads its texts, and the main object has to exist before the item manager can be
    // installed in it.
    void SetUp() override {
        platform::SetErrorEcho(false);
        platform::SetFakeLocalTime({2026, 12, 0, 27, 10, 0, 0, 0});
        testsupport::WriteTable("TextMgr/TextMgr.txt", "Key\tKorea\n8931\tWelcome gift\n8932\tFor #name#\n",
                                testsupport::FileForm::Container);
        main = std::make_unique<testsupport::TestMainObject>(PROGRAMMODE_SERVER, ConstServiceArea_Korea);
        main->LoadTexts();
        main->onSendDBMsg = [this](SI32 session, const void* p, size_t n) {
            EXPECT_EQ(session, 0);
            sDBRequest_GiveGift gift;
            // The record is cleared and at most its own size is copied. A message of the wrong
            // length then fails the size check without writing past the record or leaving random
            // bytes in it.
            ZeroRecord(&gift);
            EXPECT_EQ(n, sizeof gift);
            std::memcpy(&gift, p, std::min(n, sizeof gift));
            gifts.push_back(gift);
            return true;
        };
        items = main->Install(MainManagerMember<cltItemManager>(), new cltItemManager());
        items->InitItemTypes();
        // Items 5000 to 5024 exist, more than the tables below name; 9999 is left out and serves
        // as the unknown item.
        for (SI32 i = 0; i < 25; ++i) {
            cltItem item;
            item.InitUnique(kFirstUnique + i);
            cltItemMakeInfo make = {};
            cltItemConditionInfo condition = {};
            ASSERT_GT(items->AddItemInfo(0, 0, "Gift", ITEMTYPE_BOX, 1, &make, &condition, nullptr, "", "", 1, 0, &item,
                                         0, 0, nullptr, false, 0),
                      0);
        }
    }
    void TearDown() override {
        // The main object goes first, while the clock is still fixed; reports made on its way out
        // are then dropped by the last line.
        main.reset();
        platform::ClearFakeLocalTime();
        platform::TakeRecordedErrors();
    }

    testsupport::TempGameFolder dir;
    // Held by pointer because it can be built only after SetUp has written the files it reads.
    std::unique_ptr<testsupport::TestMainObject> main;
    cltItemManager* items = nullptr;
    std::vector<sDBRequest_GiveGift> gifts;
};

}  // namespace

TEST_F(ServerRewardTablesTest, ANewPersonGetsEachOfTheFirstTwentyRewardsAsAGiftForThirtyDays) {
    std::string table = "<data>\nunique\tcount\n";
    // 22 rows for a table that keeps 20. Every count differs from the others, so a swapped row
    // would be noticed.
    for (SI32 i = 0; i < 22; ++i) table += std::to_string(kFirstUnique + i) + "\t" + std::to_string(i + 1) + "\n";
    testsupport::WriteTable(cltCreateCharReward::kFile, table);
    const cltServerRewardTables tables;  // the server loads them as it builds them
    const cltCreateCharReward& rewards = tables.clCreateChar;
    EXPECT_EQ(rewards.GetCount(), 20);

    // An id of 0 or below is no person: the result is 0 gifts and nothing is sent.
    EXPECT_EQ(rewards.Give(0), 0);
    EXPECT_EQ(rewards.Give(-4), 0);
    EXPECT_TRUE(gifts.empty());

    // The result is the number of gifts sent, in the order of the file's rows.
    EXPECT_EQ(rewards.Give(7), 20);
    ASSERT_EQ(gifts.size(), 20u);
    for (SI32 i = 0; i < 20; ++i) {
        const sDBRequest_GiveGift& g = gifts[i];
        const UI16 type = g.clHeader.uiType;
        EXPECT_EQ(type, DBMSG_REQUEST_GIVEGIFT);
        EXPECT_EQ(g.siPersonID, 7);
        EXPECT_EQ(g.clGift.clItem.siUnique, kFirstUnique + i);
        EXPECT_EQ(g.clGift.clItem.GetItemNum(), i + 1);
        EXPECT_STREQ(g.clGift.szText, "Welcome gift");
        // to be collected until 30 days from now
        EXPECT_EQ(g.clGift.clLimitTime.wYear, 2027);
        // Thirty days from 27 December cross the end of both the month and the year: 4 days to the
        // 31st and 26 more give 26 January.
        EXPECT_EQ(g.clGift.clLimitTime.wMonth, 1);
        EXPECT_EQ(g.clGift.clLimitTime.wDay, 26);
    }
}

TEST_F(ServerRewardTablesTest, ATableEndsAtItsFirstEmptyRowAndTheClientLoadsNone) {
    testsupport::WriteTable(cltCreateCharReward::kFile,
                            "<data>\nunique\tcount\n5000\t1\n0\t0\n5001\t1\n");
    // The row of zeros ends the table, so 5001 after it is not read and the count is 1.
    EXPECT_EQ(cltServerRewardTables().clCreateChar.GetCount(), 1);
    // The mode is looked up when the tables are built, so changing it on the same main object is
    // enough. The file is still there, and the count of 0 comes from the mode.
    main->siProgramMode = PROGRAMMODE_CLIENT;
    EXPECT_EQ(cltServerRewardTables().clCreateChar.GetCount(), 0);
    // no file: no rewards and no complaint
    main->siProgramMode = PROGRAMMODE_SERVER;
    cltRecommendReward missing;
    EXPECT_FALSE(missing.Load("ServerData\\Nothing.txt"));
    EXPECT_EQ(missing.GetCount(), 0);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

TEST_F(ServerRewardTablesTest, TheRecommenderGetsTheRewardsOfTheLevelReached) {
    testsupport::WriteTable(cltRecommendReward::kFile,
                            "<data>\nlevel\tunique\tcount\ttext\n"
                            "20\t5001\t3\t8932\n20\t5002\t1\t0\n20\t9999\t1\t0\n30\t5003\t1\t0\n");
    const cltServerRewardTables tables;
    const cltRecommendReward& rewards = tables.clRecommend;
    // All four rows are counted, the one with the unknown item too: items are not looked up until
    // a reward is given.
    EXPECT_EQ(rewards.GetCount(), 4);
    EXPECT_EQ(rewards.Give(0, 20, "Kim"), 0);
    // Level 25 gets nothing although there are rows for level 20: the level has to match exactly.
    EXPECT_EQ(rewards.Give(9, 25, "Kim"), 0);
    EXPECT_TRUE(gifts.empty());
    // an item the item manager cannot make is not sent
    EXPECT_EQ(rewards.Give(9, 20, "Kim"), 2);
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[0].siPersonID, 9);
    EXPECT_EQ(gifts[0].clGift.clItem.siUnique, 5001);
    EXPECT_EQ(gifts[0].clGift.clItem.GetItemNum(), 3);
    // The row's text number 8932 is looked up and the given name replaces #name# in it; number 0
    // in the second row leaves the text empty.
    EXPECT_STREQ(gifts[0].clGift.szText, "For Kim");
    EXPECT_STREQ(gifts[1].clGift.szText, "");
}
