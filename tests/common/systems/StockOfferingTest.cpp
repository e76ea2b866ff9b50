/*
 * Checks the pool of share offerings, their announcements and the schedule that requests new ones.
 * Offerings are added, sold, aged and freed in the manager, while a subclass records each
 * announcement on its way out. ScheduleStep looks up villages through the installed village system
 * and city hall, sends its requests through the main object's database hook and takes its notice
 * texts from the global text manager. That manager outlives a test, so it has to be filled before
 * and cleared after each one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "common/protocol/DbMsg1300StockOffering.h"
#include "common/protocol/Msg5300StockDistribution.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltStockOfferingManager.h"
#include "common/systems/cltVillageSystem.h"
#include "platform/ErrorSink.h"
#include "tests/support/FakeServerCore.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace {

// The announcements recorded with whom they were for.
class RecordingOfferings : public cltStockOfferingManager {
public:
    // The bytes are a copy, so they stay readable after the message is gone.
    struct Sent {
        std::vector<UI8> bytes;
        UI8 residentsOnly;
        SI32 village;
    };
    std::vector<Sent> sent;

protected:
    // Records first and then calls the base, so the real announcement code still runs in each
    // test.
    void Announce(cltMsg& msg, UI8 residentsOnly, SI32 residentsVillage) override {
        sent.push_back({std::vector<UI8>(msg.Bytes(), msg.Bytes() + msg.GetSize()), residentsOnly, residentsVillage});
        cltStockOfferingManager::Announce(msg, residentsOnly, residentsVillage);
    }
};

class StockOfferingTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        hall = main.Install(MainManagerMember<cltCityHallManager>(), new cltCityHallManager(nullptr, PROGRAMMODE_SERVER, 1, ""));
        cltStrManager* managers[kStructureManagerCount] = {};
        // Only the city hall is needed here, for a village's total stock; the other managers stay
        // null.
        managers[2] = hall;
        villages = main.Install(MainManagerMember<cltVillageManager>(), new cltVillageSystem(PROGRAMMODE_SERVER, managers));
        villages->AddVillage(1, "One", 10, 10, 0, 0, false, false);
        villages->AddVillage(2, "Two", 20, 10, 0, 0, false, false);
        hall->GetCityHallUnit(1)->Record().siTotalStock = 100;  // village 2 is the first without stocks
        main.onSendDBMsg = [this](SI32, const void* p, size_t n) {
            const UI8* b = static_cast<const UI8*>(p);
            db.emplace_back(b, b + n);
            return true;
        };
        g_clTextMgr.Init();
        // Each line is a text number, a tab and the text; %s takes the village's name. The short
        // texts let a test see from the words alone which notice was chosen.
        const std::string texts = testsupport::TableBytes(
            "3613\tsoon %s\n3614\tlater %s\n3615\tearly %s\n3616\tlate %s\n3622\tm30-0\n3623\tm30-15\n"
            "3626\tm31-0\n3628\tm31-30\n3629\tm31-45\n3630\tm31-end\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(texts.data(), texts.size(), 1));
    }
    void TearDown() override {
        // Empties the global text table and the recorded errors, so that later tests in the same
        // process don't meet them.
        g_clTextMgr.Init();
        platform::TakeRecordedErrors();
    }

    testsupport::TempGameFolder dir;
    testsupport::TestMainObject main{PROGRAMMODE_SERVER};
    cltCityHallManager* hall = nullptr;
    cltVillageSystem* villages = nullptr;
    RecordingOfferings offerings;
    std::vector<std::vector<UI8>> db;
};

// AddOffering returns the offering's index, counted from 1, or a negative code: -2 when the
// village already has an offering with that flag, -1 when the pool is full.
TEST_F(StockOfferingTest, AVillageHasOneOfferingPerFlagAndThePoolHolds128) {
    EXPECT_EQ(offerings.AddOffering(5, 100, 10, 5000, 0, 0), 1);
    EXPECT_EQ(offerings.AddOffering(5, 100, 10, 5000, 0, 0), -2);
    EXPECT_EQ(offerings.AddOffering(5, 100, 10, 5000, 1, 5), 2);
    EXPECT_FALSE(offerings.IsVillageFree(5));
    EXPECT_TRUE(offerings.IsVillageFree(6));
    EXPECT_TRUE(offerings.HasOpenOffering());
    ASSERT_NE(offerings.FindOffering(5, 1), nullptr);
    EXPECT_EQ(offerings.FindOffering(5, 1)->GetIndex(), 2);
    // The two offerings of village 5 and these 126 make 128. Village 500 is new, so its refusal
    // can only come from the full pool.
    for (SI32 v = 10; v < 10 + 126; ++v) EXPECT_GT(offerings.AddOffering(v, 1, 1, 1, 0, 0), 0) << v;
    EXPECT_EQ(offerings.AddOffering(500, 1, 1, 1, 0, 0), -1);
    EXPECT_EQ(offerings.GetUsedCount(), 128);
}

TEST_F(StockOfferingTest, SalesCloseAnOfferingAtItsTotalAndAgeFreesItPast6000Steps) {
    const SI32 index = offerings.AddOffering(5, 100, 10, 5000, 0, 0);
    // The pointer stays usable after the offering closes, because it points to a place in the pool
    // that is reset and not deleted.
    cltStockOffering* o = offerings.GetOffering(index);
    offerings.AddSold(5, 90);
    EXPECT_EQ(o->GetRemaining(), 10);
    EXPECT_EQ(o->GetVillage(), 5);
    // 90 + 20 would pass the total of 100. The offering closes, and its place goes back to the
    // free list with village -1 and nothing sold.
    offerings.AddSold(5, 20);  // never past the total: closed
    EXPECT_EQ(o->GetVillage(), -1);
    EXPECT_EQ(o->GetSold(), 0);
    EXPECT_EQ(offerings.GetUsedCount(), 0);
    EXPECT_EQ(offerings.GetFreeCount(), 128);
    EXPECT_TRUE(offerings.IsVillageFree(5));

    offerings.AddOffering(6, 100, 10, 5000, 1, 6);
    // Each call adds one step. At exactly 6000 the offering still stands, and the next call frees
    // it.
    for (SI32 i = 0; i < 6000; ++i) offerings.Age();
    EXPECT_EQ(offerings.FindOffering(6, 1)->GetAge(), 6000);
    offerings.Age();
    EXPECT_EQ(offerings.FindOffering(6, 1), nullptr);
    EXPECT_EQ(offerings.GetFreeCount(), 128);
}

TEST_F(StockOfferingTest, TheOpeningGoesToAllToTheResidentsOrToNobody) {
    // The price is larger than 32 bits can hold, so the body must carry it in full width.
    offerings.AddOffering(5, 1000, 20, 7000000000LL, 0, 0);
    offerings.AddOffering(5, 500, 10, 5000, 1, 3);
    // Residents only, but of village 0: Announce is still called and therefore recorded, though no
    // character is a resident there.
    offerings.AddOffering(6, 500, 10, 5000, 1, 0);
    ASSERT_EQ(offerings.sent.size(), 3u);
    const auto& all = offerings.sent[0];
    // 5 header bytes come before the body, which leaves 32 for it. The type sits in bytes 3 and 4,
    // low byte first.
    ASSERT_EQ(all.bytes.size(), 37u);
    sMsgStockDistribution body;
    std::memcpy(&body, all.bytes.data() + 5, sizeof body);
    EXPECT_EQ(all.bytes[3] + (all.bytes[4] << 8), 5319);
    EXPECT_EQ(body.siVillage, 5);
    EXPECT_EQ(body.siTotal, 1000);
    EXPECT_EQ(body.siBatch, 20);
    EXPECT_EQ(body.siPrice, 7000000000LL);
    EXPECT_EQ(body.uiResidentsOnly, 0);
    EXPECT_EQ(offerings.sent[1].residentsOnly, 1);
    EXPECT_EQ(offerings.sent[1].village, 3);
    EXPECT_EQ(offerings.sent[2].village, 0);
}

TEST_F(StockOfferingTest, TheScheduleRequestsAnOfferingForTheFirstVillageWithoutStocksAndTellsItsTimes) {
    offerings.ScheduleStep(0, 1, 32, 17, 0);  // the value must be 0 or 5
    EXPECT_TRUE(db.empty());
    offerings.ScheduleStep(0, 5, 32, 17, 0);
    ASSERT_EQ(db.size(), 1u);
    ASSERT_EQ(db[0].size(), 40u);
    sDBRequest_StockOffering r;
    std::memcpy(&r, db[0].data(), sizeof r);
    // The unary plus makes a plain value, so EXPECT_EQ does not have to bind a reference to the
    // header's field.
    EXPECT_EQ(+r.clHeader.uiSize, 40);
    EXPECT_EQ(+r.clHeader.uiType, 1328);
    // Village 1 already has 100 stocks, so the request names village 2. The fields are compared as
    // one list, which shows them all when one differs.
    EXPECT_EQ((std::vector<SI64>{r.siVillage, r.siTotal, r.siBatch, r.siPrice, r.uiResidentsOnly, r.uiOpen,
                                 r.siResidentsVillage}),
              (std::vector<SI64>{2, 100000, 20, 5000, 0, 1, 0}));
    // an open offering running: none
    offerings.AddOffering(9, 1, 1, 1, 0, 0);
    offerings.ScheduleStep(0, 0, 32, 17, 0);
    EXPECT_EQ(db.size(), 1u);

    // the current village's offering at (32, 20)
    offerings.siCurrentVillage = 1;
    // The open offering of village 9 is still running, yet this request goes out: it stops the
    // request at (32, 17) but not this one.
    offerings.ScheduleStep(0, 0, 32, 20, 0);
    ASSERT_EQ(db.size(), 2u);
    std::memcpy(&r, db[1].data(), sizeof r);
    EXPECT_EQ(r.siVillage, 1);

    // the notices: before the hour every 2,400 steps, in the last two hours the minute notices
    struct Case {
        // A row holds ScheduleStep's arguments apart from the second, which is 0 in every case,
        // and then the texts expected in order. "Two" is the first village without stocks and
        // "One" the current village, so the name shows which of them a notice took.
        SI32 step, high, low, minute;
        std::vector<std::string> notices;
    } cases[] = {
        {2400, 29, 17, 0, {"soon Two"}},
        {2401, 29, 17, 0, {}},
        {2400, 31, 20, 0, {"m31-0"}},  // a multiple of 20 takes the minute notice first
        {20, 31, 17, 45, {"m31-45", "m31-end"}},
        {20, 30, 17, 15, {"m30-15"}},
        {20, 30, 17, 10, {}},
        {4800, 33, 20, 0, {}},         // no village for that pair
        {6000, 31, 16, 0, {"early Two"}},
        {6000, 31, 18, 0, {"late One"}},
        {2400, 31, 20, 1, {}},
    };
    // each goes to every character as a server notice
    testsupport::FakeServerCore core;
    // Empties the record after reading it, so each case sees only its own notices.
    auto sent = [&core] {
        std::vector<std::string> out;
        for (const auto& n : core.chatNotices) {
            EXPECT_EQ(n.mapType, -1);
            out.push_back(n.text);
        }
        core.chatNotices.clear();
        return out;
    };
    for (const Case& c : cases) {
        offerings.ScheduleStep(c.step, 0, c.high, c.low, c.minute);
        EXPECT_EQ(sent(), c.notices) << c.step << " " << c.high << "/" << c.low;
    }
    // a village without a name says nothing
    offerings.siCurrentVillage = 7;
    // The same arguments gave "late One" above, so the missing name alone makes the difference.
    offerings.ScheduleStep(6000, 0, 31, 18, 0);
    EXPECT_TRUE(sent().empty());
}

}  // namespace
