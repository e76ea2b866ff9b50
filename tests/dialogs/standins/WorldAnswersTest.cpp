// The answers to the questions the clicks on the world ask: the stop-gathering question a working
// mining dialog is asked once and holds the order until answered, the notify box's confirming gate.
#include <gtest/gtest.h>

#include "client/dialogtable/DialogTable.h"
#include "dialogs/standins/WorldDialogStandIns.h"
#include "tests/client/WorldInputFixture.h"
#include "common/records/DialogIndexTrade.h"

namespace {

using namespace worldinputtest;

class StandInWorldTest : public WorldInputTest {
protected:
    bool UsesRecordingDialogs() const override { return false; }
};

// A mining dialog at work, with one unit counted, that answers the stop-gathering question as the
// gathering dialogs do: yes stops the player and the pending order; yes or no takes the question off.
class WorkingMiningDouble : public cltStandInDlg, public cltMiningFace {
public:
    WorkingMiningDouble() : cltStandInDlg(DLG_MINING) {}
    SI32 GetWorkCount() const override { return 1; }
    bool IsStopConfirmed() const override { return bStopped; }
    void SetMineTile(SI32, SI32) override {}
    void RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) override {
        auto* client = ClientObject();
        if (msgNumber != 1 || !client) return;
        if (ok) {
            bStopped = true;
            client->GetGameInput().clPendingOrder.siOrder = WORLD_ORDER_STOP;
        }
        client->GetGameInput().uiStopGatheringAsked = 0;
    }
    bool bStopped = false;
};

TEST_F(StandInWorldTest, AWorkingMiningDialogAsksOnceAndHoldsTheOrderUntilTheAnswer) {
    DialogClasses().Set(DLG_MINING, {[]() -> CDialogBase* { return new WorkingMiningDouble(); }, nullptr, nullptr});
    OpenWorldDialog(client.get(), DLG_MINING);
    auto* mining = testsupport::DialogAs<WorkingMiningDouble>(client.get(), DLG_MINING);
    ASSERT_NE(mining, nullptr);
    me->SetCurrentOrder(PLAYER_ORDER_MINING);
    Click(true);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetRequest().pOwner, mining);
    EXPECT_STREQ(Box()->GetRequest().szTitle, "t1937");
    EXPECT_STREQ(Box()->GetRequest().szText, "t5745");
    EXPECT_EQ(Box()->GetRequest().siKind, 1);
    EXPECT_EQ(Box()->GetRequest().siMsgNumber, 1);
    EXPECT_EQ(Box()->GetDataLength(), 0);
    EXPECT_TRUE(TakeOrders().empty());
    CloseBox();
    Click(true);
    EXPECT_EQ(Box(), nullptr);  // not asked again
    EXPECT_TRUE(TakeOrders().empty());

    mining->RetMsgBox(true, 1, nullptr, 0);
    EXPECT_EQ(input->uiStopGatheringAsked, 0);
    Pass();
    auto orders = TakeOrders();
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].clOrder.uiKind, WORLD_ORDER_STOP);
    Click(true);
    orders = TakeOrders();
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].clOrder.uiKind, WORLD_ORDER_MOVE);
}


TEST_F(StandInWorldTest, GatesConfirmWithReturnDataExceptInTheMapEditor) {
    NotifyDialog();
    sGateInfo gate = {};
    gate.Set(7, "Gate", 50, 0, 0, kMapIndex, 10, 10, kMapIndex, 1, 1, 1);
    ASSERT_TRUE(maps->GetGateManager()->SetGate(&gate));
    map->SetFieldObjectUnique(10, 10, 0);
    input->GetMouse().siMouseTileX = 10;
    input->GetMouse().siMouseTileY = 10;
    input->GetMouse().siSpecialObjectIndex = 7;
    HoverFlags = HOVER_GROUND;
    input->OnLeftClick();
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetRequest().pOwner, NotifyDialog());
    EXPECT_STREQ(Box()->GetRequest().szTitle, "t7203");
    EXPECT_EQ(Box()->GetRequest().siKind, 0);
    EXPECT_EQ(Box()->GetRequest().siMsgNumber, 10);
    EXPECT_EQ(BoxData(), Bytes({4, 0, 0, 0, 10, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(input->clPendingOrder.siOrder, 0);
    // with the server's option byte the box asks, and a yes sends the order of the data
    CloseBox();
    input->uiServerOption = 1;
    input->OnLeftClick();
    ASSERT_NE(Box(), nullptr);
    EXPECT_STREQ(Box()->GetRequest().szTitle, "t10096");
    EXPECT_EQ(Box()->GetRequest().siKind, 1);
    EXPECT_EQ(Box()->GetRequest().siMsgNumber, 0);
    std::vector<UI8> data = BoxData();
    CloseBox();
    NotifyDialog()->RetMsgBox(true, 0, data.data(), static_cast<SI16>(data.size()));
    auto orders = TakeOrders();
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].clOrder.uiKind, WORLD_ORDER_MOVE);
    EXPECT_EQ(input->clPendingOrder.siX, 0);

    client->siProgramMode = PROGRAMMODE_MAPEDIT;
    input->OnLeftClick();
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(input->clPendingOrder.siOrder, WORLD_ORDER_MOVE);
}

}  // namespace
