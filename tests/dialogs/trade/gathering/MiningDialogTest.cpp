// The mining dialog: the start request from the nearest village and the mine tile, the cap of the
// cycle, the sound on every eighth pass, the whole mine-rent fee, and the stop question of both work
// dialogs.
#include <gtest/gtest.h>

#include "common/records/DialogIndexCore.h"
#include "common/protocol/Msg1800Gathering.h"
#include "common/protocol/Msg1800GatheringRequests.h"
#include "dialogs/trade/gathering/CNFarmingDlg.h"
#include "dialogs/trade/gathering/CNMiningDlg.h"
#include "interface/CMsgBoxDlg.h"
#include "tests/dialogs/trade/gathering/GatheringFixture.h"

namespace gatheringtest {
namespace {

using testsupport::Bytes;

// Places field object 321 on tile (7, 8) and gives the player order 15, under which mining counts
// as going on; several tests switch to order 2 to end it.
class MiningTest : public GatheringFixture {
protected:
    void SetUp() override {
        GatheringFixture::SetUp();
        AddNamed(5000, "Ore");
        map->SetFieldObjectUnique(7, 8, 321);
        me->SetCurrentOrder(15);
    }
    CNMiningDlg* Open() { return Dlg<CNMiningDlg>(CNMiningDlg::kIndex); }
    CMsgBoxDlg* Box() const { return dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0)); }
};

// The same button starts and stops. The first click sends village 3 and object 321, looked up from
// the tile set just before; the second sends nothing, marks the work as stopped and moves the
// order to 2.
TEST_F(MiningTest, StartSendsTheNearestVillageAndTheTilesFieldObject) {
    NewInterface(true);
    CNMiningDlg* d = Open();
    ASSERT_NE(d, nullptr);
    d->SetMineTile(7, 8);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNMiningDlg::ID_START);
    const std::vector<UI8> start = TakeSent(GAMEMSG_REQUEST_MINING_START);
    EXPECT_EQ(start.size(), 13u);
    EXPECT_EQ(At<SI16>(start, 0), 3);
    EXPECT_EQ(At<SI16>(start, 2), 0);
    EXPECT_EQ(At<SI32>(start, 4), 321);
    // the second click stops without a request
    d->OnEvent(EVENT_BUTTON_CLICKED, CNMiningDlg::ID_START);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_TRUE(d->IsStopped());
    EXPECT_EQ(me->GetCurrentOrder(), 2);
}

TEST_F(MiningTest, TheCycleIsCappedAndTheProgressFollowsTheClock) {
    NewInterface(true);
    client->CurrentClock = 1000;
    client->CreateInterface(CNMiningDlg::kIndex, false);
    auto* d = dynamic_cast<CNMiningDlg*>(client->GetDialog(CNMiningDlg::kIndex));
    ASSERT_NE(d, nullptr);
    // 400000 is cut to the maximum of 300000, and the progress runs against the cut value: 150000
    // * 218 / 300000 = 109. Stamp takes its start from the clock, so the clock is set to 1000
    // beforehand.
    d->StartWork(5000, 2, 400000, 90);
    d->Stamp(1);
    EXPECT_EQ(d->GetDuration(), CNMiningDlg::kMaxDuration);
    EXPECT_EQ(d->GetCount(), 2);
    EXPECT_EQ(d->ProgressWidth(218), 0);
    client->CurrentClock = 1000 + 150000;
    EXPECT_EQ(d->ProgressWidth(218), 109);
    client->CurrentClock = 1000 + 300000;
    EXPECT_EQ(d->ProgressWidth(218), -1);  // the cycle is over
}

TEST_F(MiningTest, TheSoundPlaysOnEveryEighthPassWhileShown) {
    CNMiningDlg* d = Open();
    ASSERT_NE(d, nullptr);
    d->Action();  // not at work yet: stays hidden
    EXPECT_FALSE(d->IsShown());
    // Order 15 alone leaves the dialog hidden; with attack phase 2 as well, a pass shows it. The
    // sixteen passes then give two sounds, and leaving the order hides the dialog and clears its
    // item.
    me->SetAttackPhase(2);
    for (int pass = 1; pass <= 16; ++pass) d->Action();
    EXPECT_TRUE(d->IsShown());
    EXPECT_EQ(client->sounds, (std::vector<SI32>{kMiningSound, kMiningSound}));
    me->SetCurrentOrder(2);
    d->Action();
    EXPECT_FALSE(d->IsShown());
    EXPECT_EQ(d->GetItem(), 0);
}

TEST_F(MiningTest, TheWholeRentFeeIsShownComparedAndSent) {
    CNMiningDlg* d = Open();
    ASSERT_NE(d, nullptr);
    d->SetMineTile(7, 8);
    // One more than a signed 32-bit value can hold, so a fee cut to 32 bits anywhere between the
    // comparison and the request would show.
    const SI64 fee = 2'147'483'648;
    Person().clIP.siMoney = fee - 1;
    // the box's return data as the handler gives it: the fee's 8 bytes
    std::vector<UI8> data(8);
    std::memcpy(data.data(), &fee, 8);

    // The second argument picks the question: 0 is the rent fee, 1 the stop question. With one
    // coin too few, a notice appears and nothing is sent; money equal to the fee is enough.
    d->RetMsgBox(true, 0, data.data(), 8);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(Notices(), std::vector<std::string>{"t1261/t1260"});

    Person().clIP.siMoney = fee;
    d->RetMsgBox(true, 0, data.data(), 8);
    const std::vector<UI8> pay = TakeSent(GAMEMSG_REQUEST_MINING_PAYRENT);
    EXPECT_EQ(pay.size(), 21u);
    EXPECT_EQ(At<SI64>(pay, 0), fee);
    EXPECT_EQ(At<SI32>(pay, 8), 321);

    // Once the player no longer mines, a yes pays nothing, even with enough money.
    me->SetCurrentOrder(2);
    d->RetMsgBox(true, 0, data.data(), 8);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(Notices().back(), "t1260/t6164");
}

// Unlike fishing, these dialogs stop the player's order on a yes under the old interface too. The
// no comes first for each dialog, so its check can't be met by a stop mark that an earlier yes
// left behind. Either answer clears the asked mark.
TEST_F(MiningTest, TheStopQuestionIsAnsweredByBothWorkDialogs) {
    NewInterface(false);
    for (SI16 index : {CNFarmingDlg::kIndex, CNMiningDlg::kIndex}) {
        for (bool yes : {false, true}) {
            client->CreateInterface(index, false);
            auto* d = dynamic_cast<CNGatheringWorkDlg*>(client->GetDialog(index));
            ASSERT_NE(d, nullptr);
            me->SetCurrentOrder(index == CNFarmingDlg::kIndex ? 13 : 15);
            Input().clPendingOrder.siOrder = 0;
            Input().uiStopGatheringAsked = 1;
            d->RetMsgBox(yes, 1, nullptr, 0);
            EXPECT_EQ(Input().uiStopGatheringAsked, 0) << index;
            EXPECT_EQ(d->IsStopped(), yes) << index;
            EXPECT_EQ(me->GetCurrentOrder() == 2, yes) << index;
            EXPECT_EQ(Input().clPendingOrder.siOrder == WORLD_ORDER_STOP, yes) << index;
        }
    }
}

}  // namespace
}  // namespace gatheringtest
