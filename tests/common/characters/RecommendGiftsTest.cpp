// The level gifts of a recommended person and of the recommender: the posts, the letters with their
// tired states, and the rows that need country switch 48.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg1800PostOffice.h"
#include "common/protocol/DbMsg5100Letters.h"
#include "common/records/cltPersonInfo.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeServerCore.h"
#include "tests/support/GiftItems.h"

namespace {

using namespace chartest;

// Slot numbers and person ids differ on purpose in these checks: a post or letter addressed by
// slot 7 instead of person 70 fails.
constexpr SI32 kNew = 7, kOld = 8;
constexpr SI32 kNewPerson = 70, kOldPerson = 80;

class RecommendGiftsTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        // From here on each recorded database message lands in db, and Posts() picks the gift
        // posts out of it.
        RecordDBSends(*main, db);
        testsupport::AddGiftItems(main.get(), {7980, 7985, 5017, 15900});
        fresh = AddOwnSlot(kNew);
        Place(kNew, kNew, KIND_HERO, 10, 10, nullptr, 0, kNewPerson);
        fresh->SetName("Newbie");
        // Only the recommender's person id and name are set here. Whether that person is online is
        // up to the test, which calls OnlineRecommender() before it gives any gift.
        fresh->GetPersonInfo()->clBI.clRecommender.Set(kOldPerson, "Elder");
    }
    cltCharServer* OnlineRecommender() {
        cltCharServer* c = AddOwnSlot(kOld);
        Place(kOld, kOld, KIND_HERO, 12, 12, nullptr, 0, kOldPerson);
        // The lookup finds person 80 in slot 8. For another id it returns false and sets the slot
        // to 0, which here stands for not found.
        server.findPersonHash = [](SI32 personId, SI32& id) {
            id = personId == kOldPerson ? kOld : 0;
            return id != 0;
        };
        return c;
    }
    // The posts asked for: (person id, unique, count) each.
    std::vector<std::vector<SI32>> Posts() const {
        std::vector<std::vector<SI32>> out;
        for (const auto& m : db) {
            // Other packet types in the log are skipped, so extra database traffic does not
            // disturb the expected lists.
            if (GetPacketType(m.bytes.data()) != DBMSG_REQUEST_SYSTEMPOST_SENDITEM) continue;
            sDBRequest_PostOfficeSendItem r;
            std::memcpy(&r, m.bytes.data(), sizeof r);
            out.push_back({r.siPersonID, r.clItem.siUnique, r.clItem.GetItemNum()});
        }
        return out;
    }
    sLetterRecommendGift Letter(size_t i) const {
        sLetterRecommendGift l;
        // The size check guards the copy below, and at() throws if letter i was never sent.
        EXPECT_EQ(server.letters.at(i).bytes.size(), sizeof l);
        std::memcpy(&l, server.letters.at(i).bytes.data(), sizeof l);
        return l;
    }

    testsupport::FakeServerCore server;
    std::vector<DBSent> db;
    cltCharServer* fresh = nullptr;
};

TEST_F(RecommendGiftsTest, AMuchTiredPersonGetsALetterOfNothingAndTheRecommenderHisGift) {
    cltCharServer* elder = OnlineRecommender();
    fresh->uiTiredState = 2;
    fresh->GiveRecommendGifts(20);
    // In tired state 2 the new person gets no post, while the recommender, who is not tired, gets
    // all 10.
    EXPECT_EQ(Posts(), (std::vector<std::vector<SI32>>{{kOldPerson, 7980, 10}}));
    ASSERT_EQ(server.letters.size(), 2u);
    EXPECT_EQ(server.letters[0].personId, kNewPerson);
    const sLetterRecommendGift own = Letter(0);
    EXPECT_EQ(own.uiReceiver, 1);
    EXPECT_EQ(own.uiTiredState, 2);
    EXPECT_EQ(own.siCount, 0);
    EXPECT_EQ(own.szName[0], 0);
    EXPECT_EQ(server.letters[1].personId, kOldPerson);
    // the recommender's letter, byte for byte
    const std::vector<UI8> golden = {74, 0, 40, 0, 0, 0, 'N', 'e', 'w', 'b', 'i', 'e', 0, 0, 0, 0, 0, 0, 0, 0,
                                     0,  0, 0,  0, 0, 0, 0,   0,   20,  0,   0,   0,   0x2c, 0x1f, 0, 0, 10, 0, 0, 0};
    EXPECT_EQ(server.letters[1].bytes, golden);

    // Tired state 1 halves the recommender's gift from 10 to 5. The new person, now in state 0,
    // gets a gift of 5 as well.
    elder->uiTiredState = 1;
    // Both logs grow with each call, so they are emptied to let Letter(1) mean the recommender's
    // letter of the second round.
    db.clear();
    server.letters.clear();
    fresh->uiTiredState = 0;
    fresh->GiveRecommendGifts(20);
    EXPECT_EQ(Posts(), (std::vector<std::vector<SI32>>{{kNewPerson, 7980, 5}, {kOldPerson, 7980, 5}}));
    EXPECT_EQ(Letter(1).uiTiredState, 1);
}

TEST_F(RecommendGiftsTest, AnOfflineRecommenderGetsTheWholeGiftAndNoRecommenderNothing) {
    fresh->GiveRecommendGifts(30);
    EXPECT_EQ(Posts(), (std::vector<std::vector<SI32>>{{kOldPerson, 7985, 10}}));
    ASSERT_EQ(server.letters.size(), 1u);
    EXPECT_EQ(Letter(0).uiTiredState, 0);

    db.clear();
    server.letters.clear();
    // Person id 0 means no recommender. Even level 20, which gave the new person 5 items above,
    // then sends nothing.
    fresh->GetPersonInfo()->clBI.clRecommender.Set(0, "");
    for (SI32 level : {20, 25, 30, 35, 40, 50, 60, 70}) fresh->GiveRecommendGifts(level);
    EXPECT_TRUE(db.empty());
    EXPECT_TRUE(server.letters.empty());
}

TEST_F(RecommendGiftsTest, SwitchFortyEightOpensItsRowsAndTheSecondGiftOfLevel35) {
    const struct {
        SI32 level;
        bool on;
        std::vector<std::vector<SI32>> posts;
    } cases[] = {
        {35, false, {{kNewPerson, 7985, 5}}},
        {35, true, {{kNewPerson, 7985, 5}, {kNewPerson, 5017, 10}}},
        {25, false, {}},
        {25, true, {{kNewPerson, 15900, 1}}},
        {21, true, {}},
    };
    for (const auto& c : cases) {
        // Posts() reads the whole log, so posts of the previous case must go first. The letters
        // may pile up because this test doesn't look at them.
        db.clear();
        main->SetCountrySwitch(Switch_TeacherLevelReward, c.on);
        fresh->GiveRecommendGifts(c.level);
        EXPECT_EQ(Posts(), c.posts) << c.level << " " << c.on;
    }
}

}  // namespace
