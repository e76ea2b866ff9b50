// The transformation requests: the start needs time that is not running yet, the end waits for the
// transformation timer (8006 before it), the time items by service area, and a kind's item that
// teaches the kind once and then buys time.
#include <gtest/gtest.h>

#include "NLib/Managers.h"
#include "common/protocol/DbMsg0300ItemUseRequests.h"
#include "common/protocol/DbMsg6400TimeMeter.h"
#include "common/protocol/Msg6800CharChange.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltNameValueTable.h"
#include "tests/server/requests/support/MarketHarness.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

constexpr SI32 kId = 5;
constexpr SI16 kShape = 9;  // the test's stand-in for the ninja kind of item 13615

// The person starts with everything a transformation needs: the kind learned, a matching attack
// type and time on meter 1. Each test then takes one of these away or uses it up.
class TransformRequest : public requesttest::MarketTest {
protected:
    void SetUp() override {
        MarketTest::SetUp();
        testsupport::AddGiftItems(server.get(), {5411, 13615, 13631});
        MainManager<cltNameValueTable>(server.get())->Add("KIND_NINJAMAN", kShape);
        cltKindInfo* shape = MainManager<cltKindInfoSet>(server.get())->GetKindInfo(kShape);
        // The kind needs the transform attribute, and its attack data of 2 equals the attack type
        // the person is given below.
        shape->uiAtb |= ATB_TRANSFORM;
        shape->siAttackData[0] = 2;  // a sword-and-spear kind
        p = &Person(kId, 501);
        p->character.EnterCell();
        p->character.clParam.siAttackType = 2;
        p->character.clTransform.Add(kShape);
        // Meter 1 holds the transformation time in seconds; the riding item's time goes to meter
        // 2.
        Meters().GetSlot(1)->siRemain = 3600;
    }
    cltTimeUseInfo& Meters() { return Info(*p).clBI.clTimeUse; }
    void Give(SI32 slot, SI16 unique) {
        cltItem& it = Info(*p).clCharItem.clItem[slot];
        it.InitUnique(unique);
        it.siItemNum = 1;
    }
    // Returns the messages this request left for the database. Answers to the person stay in p and
    // are read separately.
    std::vector<Bytes> Request(UI16 type, SI32 value) {
        Send(kId, type, BodyBuilder(4).Put<SI32>(0, value).bytes);
        return TakeDB();
    }
    servertest::OnlinePerson* p = nullptr;
};

TEST_F(TransformRequest, AStartNeedsTimeThatIsNotRunning) {
    // A start tick other than zero means the meter is already running, which blocks the start
    // although 3600 seconds remain.
    Meters().GetSlot(1)->uiStartTick = 5;
    EXPECT_TRUE(Request(GAMEMSG_REQUEST_TRANSFORM, kShape).empty());
    EXPECT_EQ(p->character.uiDisguise, 0);
    Meters().GetSlot(1)->uiStartTick = 0;
    const auto db = Request(GAMEMSG_REQUEST_TRANSFORM, kShape);
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_TRANSFORMSTART);
    EXPECT_EQ(At<SI16>(db[0], 12), kShape);
    // The disguise and the meter change as soon as the request is accepted, without waiting for
    // the database.
    EXPECT_EQ(p->character.uiDisguise, 1);
    EXPECT_TRUE(Meters().IsRunning(1));
}

TEST_F(TransformRequest, AnEndTooSoonAnswers8006AndTheShapeStays) {
    ASSERT_EQ(Request(GAMEMSG_REQUEST_TRANSFORM, kShape).size(), 1u);
    p->TakeSent();
    Advance(100);
    EXPECT_TRUE(Request(GAMEMSG_REQUEST_TRANSFORM_END, kShape).empty());
    EXPECT_EQ(Received(*p, GAMEMSG_RESPONSE_TRANSFORM_FAIL).size(), 1u);
    EXPECT_EQ(p->character.uiDisguise, 1);
    // After 100 the end was refused; 30100 since the start is long enough.
    Advance(30000);
    const auto db = Request(GAMEMSG_REQUEST_TRANSFORM_END, kShape);
    // The used time is reported before the transformation itself is closed, and the test holds
    // that order.
    ASSERT_EQ(db.size(), 2u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_TIMEMETERUSE);
    EXPECT_EQ(GetPacketType(db[1].data()), DBMSG_REQUEST_TRANSFORMTIME);
    EXPECT_EQ(At<SI16>(db[1], 12), kShape);
    EXPECT_EQ(p->character.uiDisguise, 0);
    EXPECT_FALSE(Meters().IsRunning(1));
}

TEST_F(TransformRequest, TheTimeItemGrantsByServiceArea) {
    Give(20, 5411);
    // Area 4 grants 604800 seconds, which is 7 days, and area 1 grants 172800, which is 2. The
    // item is still in slot 20 for the second round, since the server has only asked the database
    // to use it.
    for (auto [area, seconds] : {std::pair<UI32, SI32>{4, 604800}, {1, 172800}}) {
        server->uiServiceArea = area;
        const auto db = Request(GAMEMSG_REQUEST_TRANSFORM_USEITEM, 5411);
        ASSERT_EQ(db.size(), 1u);
        EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_SETTIMEDSERVICE);
        EXPECT_EQ(At<SI16>(db[0], 12), 1);
        EXPECT_EQ(At<SI32>(db[0], 16), seconds) << area;
        EXPECT_EQ(At<SI16>(db[0], 104), 20);
    }
}

TEST_F(TransformRequest, AKindsItemTeachesTheKindOnceThenAddsTime) {
    Give(21, 13615);
    // SetUp already taught the kind, so it is cleared to let the item teach it.
    p->character.clTransform.Clear();
    auto db = Request(GAMEMSG_REQUEST_TRANSFORM_USEITEM, 13615);
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_USETRANSFORMITEM);
    EXPECT_EQ(At<SI16>(db[0], 12), kShape);
    EXPECT_EQ(At<SI32>(db[0], 104), 864000);
    // The test adds the kind by hand, as the request alone does not. The same item then buys its
    // 864000 seconds, 10 days, as plain time.
    p->character.clTransform.Add(kShape);
    db = Request(GAMEMSG_REQUEST_TRANSFORM_USEITEM, 13615);
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_SETTIMEDSERVICE);
    EXPECT_EQ(At<SI32>(db[0], 16), 864000);
    // the riding time item acts only as itself
    Give(22, 13631);
    // Item 13615 is held but is no riding item, so this request ignores it. Item 13631 adds 12000
    // seconds, or 3 hours and 20 minutes, to meter 2.
    EXPECT_TRUE(Request(GAMEMSG_REQUEST_HORSE_OIL, 13615).empty());
    db = Request(GAMEMSG_REQUEST_HORSE_OIL, 13631);
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(At<SI16>(db[0], 12), 2);
    EXPECT_EQ(At<SI32>(db[0], 16), 12000);
}

}  // namespace
