// The notify windows: the notice window's text, size and place, the answers of the boxes it owns;
// the item notice's texts, picture and seven seconds; the event notice's image.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "client/input/GameInput.h"
#include "common/records/cltOrderBuffer.h"
#include "dialogs/menus/notices/CNNotifyGetItemDlg.h"
#include "dialogs/menus/notices/CNNotifyMsgDlg.h"
#include "dialogs/standins/EntryDialogStandIns.h"
#include "interface/CEditBox.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/menus/notices/NoticesFixture.h"
#include "tests/dialogs/menus/notices/NoticesLayouts.h"

namespace noticestest {
namespace {

class NotifyWindowsTest : public NoticesFixture {
protected:
    // The tests show through one call and read through the next, so repeated calls have to reach
    // the same window.
    CNNotifyMsgDlg* Notify() { return Dlg<CNNotifyMsgDlg>(CNNotifyMsgDlg::kIndex); }
    CNNotifyGetItemDlg* ItemNotice() { return Dlg<CNNotifyGetItemDlg>(CNNotifyGetItemDlg::kIndex); }
};

// ShowText has to undo an earlier resize, place the window anew and cut the text, so the test
// spoils the rectangle first and then tries the longest text that fits and one a byte longer.
TEST_F(NotifyWindowsTest, TheNoticeShowsAtMost2047BytesCentredAtItsLayoutSize) {
    WriteNotifyLayout();
    CNNotifyMsgDlg* notify = Notify();
    EXPECT_FALSE(notify->IsShown());
    EXPECT_EQ(notify->GetController(CNNotifyMsgDlg::ID_BODY), notify->GetBody());
    // Kept from the freshly built window, because the rectangle is changed below and these are the
    // values ShowText must bring back.
    const SI16 width = notify->m_siWidth, height = notify->m_siHeight;
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 180);
    // Without this spoiled rectangle the size checks below would pass even if ShowText left the
    // size alone.
    notify->SetRect(0, 0, 50, 50);
    const std::string whole(2047, 'w');
    notify->ShowText("Title", whole.c_str());
    EXPECT_TRUE(notify->IsShown());
    EXPECT_STREQ(notify->m_szTitle, "Title");
    EXPECT_EQ(std::string(notify->GetBody()->GetText()), whole);
    EXPECT_EQ(notify->m_siWidth, width);
    EXPECT_EQ(notify->m_siHeight, height);
    // The window sits 40 pixels right of the middle: on a screen 800 wide, (800 - 320) / 2 + 40 =
    // 280. The vertical place has no such offset.
    EXPECT_EQ(notify->m_siX, (client->GetScreenXSize() - width) / 2 + 40);
    EXPECT_EQ(notify->m_siY, (client->GetScreenYSize() - height) / 2);
    // With 2048 bytes the last one is dropped and the first 2047 stay, so the body reads the same
    // as before.
    notify->ShowText("Title", (whole + "x").c_str());
    EXPECT_EQ(std::string(notify->GetBody()->GetText()), whole);
    // the close button only hides it
    notify->m_pCallback(notify, 0, 0, nullptr);
    EXPECT_FALSE(notify->IsShown());
    // Hiding must not delete: the window stays in the client's table and can be shown again.
    EXPECT_NE(client->GetDialog(CNNotifyMsgDlg::kIndex), nullptr);
}

TEST_F(NotifyWindowsTest, AForeignTextIsShownAsItIsNeverAsAFormat) {
    Notify()->ShowText("T", "100% sure %s %n %d");
    EXPECT_STREQ(Notify()->GetBody()->GetText(), "100% sure %s %n %d");
    // through the base's slot a format whose arguments do not match shows nothing
    CDialogBase* base = Notify();
    // The call goes through the base type to reach the overload with an argument list. Two
    // conversions with one argument empty the body; neither the raw format nor the text of the
    // previous call stays.
    base->ShowText("T", "%s and %d", {"only one"});
    EXPECT_STREQ(Notify()->GetBody()->GetText(), "");
    base->ShowText("T", "%s x%d", {"sword", 3});
    EXPECT_STREQ(Notify()->GetBody()->GetText(), "sword x3");
}

// Each row answers one box by its number and compares the whole request with the expected bytes.
// The list of sent requests is emptied before each row, so a request left from the row before
// cannot satisfy the next one.
TEST_F(NotifyWindowsTest, TheBoxesItOwnsAnswerWithTheirRequests) {
    using testsupport::Message;
    struct Case {
        const char* what;
        bool ok;
        SI16 number;
        std::vector<UI8> data;
        std::vector<UI8> sent;  // empty: nothing
    };
    // Two values go in, but the expected request for box 1910 carries just the first, 123456; the
    // 9 shows that the rest of the data is not passed on.
    const std::vector<UI8> value = Bytes().Put<SI32>(123456).Put<SI32>(9).v;
    const Case cases[] = {
        {"20 yes", true, 20, {}, Message(8168, Bytes())},
        {"20 no", false, 20, {}, {}},
        {"1910 yes", true, 1910, value, Message(7305, Bytes().Put<SI32>(123456))},
        {"1910 without data", true, 1910, {}, {}},
        {"8501 yes", true, 8501, {}, Message(8145, Bytes().Put<UI8>(1))},
        {"8501 no", false, 8501, {}, Message(8145, Bytes().Put<UI8>(0))},
        {"26034 yes", true, 26034, {}, Message(6233, Bytes())},
        {"10 yes", true, 10, {}, {}},
        {"0 no", false, 0, Bytes().Put<SI32>(4).Put<SI32>(10).Put<SI32>(11).Put<SI32>(0).v, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        client->sent.clear();
        // The row is const and RetMsgBox is given a plain pointer, so it works on a copy of the
        // data.
        std::vector<UI8> data = c.data;
        // An empty record is passed as null with size 0, which is how the row without data reaches
        // the missing-data case.
        Notify()->RetMsgBox(c.ok, c.number, data.empty() ? nullptr : data.data(), static_cast<SI16>(data.size()));
        if (c.sent.empty()) EXPECT_TRUE(client->sent.empty());
        else EXPECT_EQ(LastSent(), c.sent);
    }
}

TEST_F(NotifyWindowsTest, AConfirmedOrderIsQueuedWithTheTargetsLowHalfAndThePendingOneCleared) {
    // The buffer is installed before the answer, since the confirmed order is queued there.
    auto* orders = client->Install(MainManagerMember<cltOrderBuffer>(), new cltOrderBuffer());
    // Filled with non-zero values so that the zeros checked after the answer prove that the
    // pending order was cleared.
    client->GetGameInput().clPendingOrder.siOrder = 4;
    client->GetGameInput().clPendingOrder.siX = 10;
    // The record is four 32-bit values, 16 bytes: order 4, place 10 and 11, then the target. The
    // target's high half is set to 7, so taking the whole value instead of the low half would not
    // give id 1.
    std::vector<UI8> data = Bytes().Put<SI32>(4).Put<SI32>(10).Put<SI32>(11).Put<SI32>(0x70000 | 1).v;
    Notify()->RetMsgBox(true, 0, data.data(), static_cast<SI16>(data.size()));
    ASSERT_EQ(orders->GetRequestCount(), 1);
    EXPECT_EQ(orders->clRequest[0].clOrder.uiKind, 4);
    // the low half names the player's own character (id 1), whose char unique is recorded
    EXPECT_EQ(orders->clRequest[0].clOrder.siTarget, 100);
    EXPECT_EQ(client->GetGameInput().clPendingOrder.siOrder, 0);
    EXPECT_EQ(client->GetGameInput().clPendingOrder.siX, 0);
    // a short record queues nothing
    data.resize(12);
    // At 12 bytes the record has lost its fourth value, the target, so it is refused and the count
    // stays at the one request from before.
    Notify()->RetMsgBox(true, 0, data.data(), static_cast<SI16>(data.size()));
    EXPECT_EQ(orders->GetRequestCount(), 1);
}

// The two wordings come from the fixture's texts: "%s x%d" for price 0 and "%s x%d for %s"
// otherwise, the last part being the price followed by " gold".
TEST_F(NotifyWindowsTest, TheItemNoticeNamesThePriceOnlyWhenThereIsOne) {
    AddItem(5000, 3);
    cltItem item;
    item.InitUnique(5000);
    item.siItemNum = 7;
    CNNotifyGetItemDlg* notice = ItemNotice();
    EXPECT_FALSE(notice->IsShown());
    notice->Show(&item, 0);
    EXPECT_TRUE(notice->IsShown());
    EXPECT_STREQ(notice->GetBody()->GetStoredText(), "Item x7");
    EXPECT_STREQ(notice->m_szTitle, "t3909");
    // 1 is the smallest price above none, so it pins the edge between the two wordings.
    notice->Show(&item, 1);
    EXPECT_STREQ(notice->GetBody()->GetStoredText(), "Item x7 for 1 gold");
    EXPECT_EQ(notice->GetItem().siItemNum, 7);
}

// Five passes, a second Show and six more make eleven, yet the window is still up, since Show set
// the count back; the seventh pass after that Show hides it. Had the count run on, it would have
// hidden on the second pass of the second loop.
TEST_F(NotifyWindowsTest, TheItemNoticeHidesOnItsSeventhPassAndASecondShowStartsAgain) {
    AddItem(5000, 3);
    cltItem item;
    item.InitUnique(5000);
    item.siItemNum = 1;
    CNNotifyGetItemDlg* notice = ItemNotice();
    notice->Show(&item, 0);
    for (int pass = 0; pass < 5; ++pass) notice->Action();
    notice->Show(&item, 0);  // restarts the seven seconds
    for (int pass = 0; pass < 6; ++pass) notice->Action();
    EXPECT_TRUE(notice->IsShown());
    notice->Action();
    EXPECT_FALSE(notice->IsShown());
    // Hiding also stops the timer, so the next Show has to start it again.
    EXPECT_FALSE(notice->m_bActionTimer);
    // a null item or the watch mode shows nothing, though the timer goes on
    notice->Show(nullptr, 0);
    EXPECT_FALSE(notice->IsShown());
    EXPECT_TRUE(notice->m_bActionTimer);
    client->bWatchMode = true;
    notice->Show(&item, 0);
    EXPECT_FALSE(notice->IsShown());
}

// Each image covers a run of numbers and the frame is the distance from the run's start: 390 is
// 390 - 200 = 190 in image 156, 391 starts image 157 at 0, and 800 is 800 - 601 = 199 in image
// 158. Numbers outside, such as 801 and -1, fall back to image 155, frame 0.
TEST_F(NotifyWindowsTest, ItemPictureNumbersMapOntoTheFourPictureImages) {
    struct Case {
        SI32 number, image, frame;
    };
    const Case cases[] = {{0, 155, 0}, {199, 155, 199}, {200, 156, 0}, {390, 156, 190}, {391, 157, 0},
                          {601, 158, 0}, {800, 158, 199}, {801, 155, 0}, {-1, 155, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // -1 is no expected result, so an output that PictureOf left unwritten would fail the
        // checks.
        SI32 image = -1, frame = -1;
        CNNotifyGetItemDlg::PictureOf(c.number, image, frame);
        EXPECT_EQ(image, c.image);
        EXPECT_EQ(frame, c.frame);
    }
}

// Hiding through the callback also resets the image to -1, so a hidden notice does not keep the 42
// of its last showing.
TEST_F(NotifyWindowsTest, TheEventNoticeKeepsItsImageUntilHidden) {
    auto* notice = Dlg<CNNoticeEventMsgDlg>(CNNoticeEventMsgDlg::kIndex);
    EXPECT_FALSE(notice->IsShown());
    notice->Show("News", 42);
    EXPECT_TRUE(notice->IsShown());
    EXPECT_STREQ(notice->m_szTitle, "News");
    EXPECT_EQ(notice->GetImage(), 42);
    notice->m_pCallback(notice, 0, 0, nullptr);
    EXPECT_FALSE(notice->IsShown());
    EXPECT_EQ(notice->GetImage(), -1);
}

TEST_F(NotifyWindowsTest, TheEntryRoadsNoticeReachesTheNotifyWindow) {
    cltEntryDialogStandIns entry(*client);
    entry.ShowNotifyText("Entry", "road");
    EXPECT_TRUE(Notify()->IsShown());
    EXPECT_STREQ(Notify()->m_szTitle, "Entry");
    EXPECT_STREQ(Notify()->GetBody()->GetText(), "road");
}

}  // namespace
}  // namespace noticestest
