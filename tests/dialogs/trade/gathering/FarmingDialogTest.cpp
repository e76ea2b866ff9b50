// The farming dialog: the crop list, starting and stopping in both interfaces, the farming answers
// as the handlers give them, the land-rent offer and its answer, and the end of the order.
#include <gtest/gtest.h>

#include "common/records/DialogIndexCore.h"
#include "common/protocol/Msg1800Gathering.h"
#include "common/protocol/Msg1800GatheringRequests.h"
#include "dialogs/trade/gathering/CNFarmingDlg.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CMsgBoxDlg.h"
#include "tests/dialogs/trade/gathering/GatheringFixture.h"

namespace gatheringtest {
namespace {

using testsupport::Bytes;

// Drives the farming dialog through its own methods and through a dispatched server answer, then
// checks the packets, texts and orders that result. SetUp names the crops and puts the player in
// order 13, which the dialog needs to stay open. Tests that call NewInterface do so before opening
// the dialog, and the two interfaces differ in what a second click does. The rent tests follow the
// offer from the answer to the message box and on to the payment request.
class FarmingTest : public GatheringFixture {
protected:
    void SetUp() override {
        GatheringFixture::SetUp();
        // Crop items run from 3600 to 3665 in steps of five; 3615, at position 3, is left without
        // a name on purpose.
        for (SI32 i = 0; i < 14; ++i)
            if (i != 3) AddNamed(3600 + 5 * i, ("Crop" + std::to_string(i)).c_str());
        AddNamed(700, "Hoe");
        me->SetCurrentOrder(13);
    }
    CNFarmingDlg* Open() { return Dlg<CNFarmingDlg>(CNFarmingDlg::kIndex); }
    // Calls the event handler directly, so no mouse input or button position is involved.
    void Click(CNFarmingDlg* d) { d->OnEvent(EVENT_BUTTON_CLICKED, CNFarmingDlg::ID_BUTTON); }
    void Choose(CNFarmingDlg* d, SI16 index) { d->GetCombo()->SetCurSel(index, true); }
    CMsgBoxDlg* Box() const { return dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0)); }
    static Bytes Start(SI16 item, SI16 count, SI16 kind, SI32 duration, SI32 remaining) {
        return Bytes().Put(item).Put(count).Put(kind).Zero(2).Put(duration).Put(remaining);
    }
    static Bytes Result(SI16 item, UI16 count, SI32 charUnique, SI16 kind) {
        return Bytes().Put(item).Put(count).Put(charUnique).Zero(4).Put(kind);
    }
};

TEST_F(FarmingTest, TheCropListHoldsFourteenCropsInOrderANamelessOneEmpty) {
    CNFarmingDlg* d = Open();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->GetCropCount(), 14);
    ASSERT_EQ(d->GetCombo()->GetCount(), 14);
    for (SI16 i = 0; i < 14; ++i) {
        EXPECT_EQ(d->GetCrop(i), 3600 + 5 * i);
        // The nameless crop keeps an empty row. Dropping it would shift the later rows, and a
        // chosen row would no longer match its crop.
        EXPECT_EQ(std::string(d->GetCombo()->GetItemText(i)), i == 3 ? "" : "Crop" + std::to_string(i)) << i;
    }
}

TEST_F(FarmingTest, StartNeedsACropAndTheNewInterfaceStopsOnTheSecondClick) {
    NewInterface(true);
    CNFarmingDlg* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->IsStopped());
    // With no crop chosen the click sends nothing.
    Click(d);
    EXPECT_TRUE(client->sent.empty());

    Choose(d, 2);
    Click(d);
    const std::vector<UI8> start = TakeSent(GAMEMSG_REQUEST_FARMING_START);
    EXPECT_EQ(start.size(), 7u);
    // Row 2 stands for item 3600 + 5 * 2 = 3610.
    EXPECT_EQ(At<SI16>(start, 0), 3610);
    EXPECT_FALSE(d->IsStopped());
    EXPECT_STREQ(d->GetButton()->GetText(), "t8281");

    // Gives the tally an entry, so that finding it empty after the stop means something.
    d->AddHarvest("Crop2", 3);
    Click(d);
    // Stopping sends no packet from the dialog; it changes the player's order and leaves a stop as
    // the pending order.
    EXPECT_TRUE(client->sent.empty());
    EXPECT_TRUE(d->IsStopped());
    EXPECT_EQ(me->GetCurrentOrder(), 2);
    EXPECT_EQ(Input().clPendingOrder.siOrder, WORLD_ORDER_STOP);
    EXPECT_EQ(d->GetTally().Used(), 0);
    EXPECT_STREQ(d->GetButton()->GetText(), "t4923");
}

TEST_F(FarmingTest, TheOldInterfaceSendsOnEveryClick) {
    CNFarmingDlg* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->IsStopped());
    Choose(d, 0);
    Click(d);
    Click(d);
    // The old interface has no stop on the button: the second click repeats the start request and
    // the order stays 13.
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_FARMING_START, GAMEMSG_REQUEST_FARMING_START}));
    EXPECT_EQ(me->GetCurrentOrder(), 13);
}

TEST_F(FarmingTest, TheGatheringAnswersFillTheDialog) {
    NewInterface(true);
    client->CurrentClock = 5000;
    client->CreateInterface(CNFarmingDlg::kIndex, false);
    auto* d = dynamic_cast<CNFarmingDlg*>(client->GetDialog(CNFarmingDlg::kIndex));
    ASSERT_NE(d, nullptr);
    d->StartWork(3600, 60000, 4, 125);
    d->Stamp(1);
    EXPECT_EQ(d->GetItem(), 3600);
    EXPECT_EQ(d->GetCount(), 4);
    EXPECT_EQ(d->GetDuration(), 60000);
    EXPECT_EQ(d->GetRemaining(), 125);
    EXPECT_EQ(d->GetCycleStart(), 5000u);
    EXPECT_TRUE(d->IsShown());
    EXPECT_STREQ(d->GetStatus()->GetText(), "[Crop0]\r\nx4;");  // stopped: no time left shown

    // The clock moves on so that a restarted cycle, at 7000, can be told from the first, at 5000.
    client->CurrentClock = 7000;
    d->AddResult("Crop0", 2);
    d->Stamp(-1);
    d->AddResult("Crop0", 3);
    // Results with the same name share one tally entry, 2 + 3 = 5.
    EXPECT_EQ(d->GetTally().Used(), 1);
    EXPECT_EQ(d->GetCycleStart(), 7000u);
    EXPECT_STREQ(d->GetTallyBox()->GetText(), "Crop0 5;");

    d->SetRemaining(61);
    EXPECT_EQ(d->GetRemaining(), 61);
    d->SetRemaining(0);  // ignored
    EXPECT_EQ(d->GetRemaining(), 61);
}

TEST_F(FarmingTest, TheLandRentIsAskedWithTheWholeFeeAndPaidOnYes) {
    CNFarmingDlg* d = Open();
    ASSERT_NE(d, nullptr);
    // Too large for 32 bits: the answer carries it as high half 1 and low half 705,032,704. Losing
    // the high half would change both the question and the payment.
    const SI64 fee = 5'000'000'000;
    // Money exactly equal to the fee is enough for the offer.
    Person().clIP.siMoney = fee;
    // the lease answer: village, value, kind, the fee's low and high halves
    Dispatch(GAMEMSG_RESPONSE_AGRICULTURE_LEASEINFO, Bytes().Put<SI16>(3).Put<SI16>(-2).Put<SI16>(13).Zero(2)
                                                          .Put(static_cast<SI32>(fee & 0xFFFFFFFF))
                                                          .Put(static_cast<SI32>(fee >> 32)));
    ASSERT_NE(Box(), nullptr);
    EXPECT_STREQ(Box()->GetRequest().szTitle, "t1259");
    EXPECT_STREQ(Box()->GetRequest().szText, "Ash/Ash 5000000000");
    ASSERT_EQ(Box()->GetDataLength(), 12);
    std::vector<UI8> data(Box()->GetData(), Box()->GetData() + 12);

    d->RetMsgBox(true, 0, data.data(), 9);  // too short for the fee and the value
    EXPECT_TRUE(client->sent.empty());
    // Answering no sends nothing, even with complete data.
    d->RetMsgBox(false, 0, data.data(), 12);
    EXPECT_TRUE(client->sent.empty());
    d->RetMsgBox(true, 0, data.data(), 12);
    const std::vector<UI8> pay = TakeSent(GAMEMSG_REQUEST_FARMING_PAYRENT);
    EXPECT_EQ(pay.size(), 21u);
    EXPECT_EQ(At<SI64>(pay, 0), fee);
    // A negative value shows that the sign survives the way through the box and into the request.
    EXPECT_EQ(At<SI16>(pay, 8), -2);
    // The bytes after the two-byte value must be zero, not leftover memory.
    for (size_t i = 10; i < 16; ++i) EXPECT_EQ(pay[kPacketHeaderSize + i], 0) << i;
}

TEST_F(FarmingTest, ShortMoneyRefusesTheRent) {
    CNFarmingDlg* d = Open();
    ASSERT_NE(d, nullptr);
    // One less than the fee of 500, so a notice appears in place of the question.
    Person().clIP.siMoney = 499;
    d->OfferLandRent("Ash", 500, 1);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t1261/t1260"});
}

TEST_F(FarmingTest, TheEndOfTheOrderDeletesTheDialog) {
    CNFarmingDlg* d = Open();
    ASSERT_NE(d, nullptr);
    // While the order is still 13, Action leaves the dialog alone.
    d->Action();
    EXPECT_EQ(client->GetDialog(CNFarmingDlg::kIndex), d);
    me->SetCurrentOrder(2);
    d->Action();
    // The dialog is looked up only after pending deletions have been processed.
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(CNFarmingDlg::kIndex), nullptr);
}

}  // namespace
}  // namespace gatheringtest
