// The text print windows (their layouts, title rule and buffers) and the obtained-item notice (its
// texts, its ten passes and its width for a long name), from small layouts written by the test.
#include <gtest/gtest.h>

#include <string>

#include "common/records/DialogIndexMenus.h"
#include "client/dialogtable/NoticeFaces.h"
#include "common/items/cltItemInfo.h"
#include "dialogs/menus/notices/CNErrorPrintDlg.h"
#include "dialogs/menus/notices/CNShowGetItemDlg.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/menus/notices/NoticesFixture.h"
#include "tests/dialogs/menus/notices/NoticesLayouts.h"

namespace noticestest {
namespace {

// The pixel width that FakeMeasure reports whatever the text, so the width tests depend neither on
// a font nor on the length of the name.
SI32 g_measured = 0;
SI32 FakeMeasure(const char*) { return g_measured; }

class PrintAndObtainedTest : public NoticesFixture {};

// Both layout files are written before the first Dlg call, because the windows take their places
// and controls from them while being built.
TEST_F(PrintAndObtainedTest, ThePrintWindowsBuildFromTheirLayoutsWithTheirBuffers) {
    WritePrintLayout();
    WritePrint1Layout();
    auto* first = Dlg<CNErrorPrintDlg>(DLG_ERRORPRINT);
    auto* second = Dlg<CNErrorPrint1Dlg>(DLG_ERRORPRINT1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetController(4189), first->GetEdit());
    EXPECT_EQ(second->GetController(4190), second->GetEdit());
    EXPECT_EQ(first->GetEdit()->GetCapacity(), 7168);
    EXPECT_EQ(second->GetEdit()->GetCapacity(), 20480);
    // the second always moves to its place; the first only while the sound options exist
    EXPECT_EQ(second->m_siX, 140);
    // The layout gives y 300, so 65 proves the move. The x of 140 equals the layout's own x and
    // could not show it alone.
    EXPECT_EQ(second->m_siY, 65);
    EXPECT_EQ(first->m_siY, 300);
}

// Opening an open window has to hand back the same one, and title and text are set independently:
// a refused title leaves "First" in place while the text still changes to "two".
TEST_F(PrintAndObtainedTest, APrintWhileOpenReplacesTitleAndTextAndALongTitleIsRefused) {
    auto* window = client->OpenDialogFace<cltErrorPrintFace>(DLG_ERRORPRINT1);
    ASSERT_NE(window, nullptr);
    CDialogBase* built = client->GetDialog(DLG_ERRORPRINT1);
    window->SetTitleText("First");
    window->SetText("one");
    window = client->OpenDialogFace<cltErrorPrintFace>(DLG_ERRORPRINT1);
    // 260 characters is one too many and the whole title is refused, not cut; 259, tried further
    // down, is taken in full.
    window->SetTitleText(std::string(260, 't').c_str());
    window->SetText("two");
    EXPECT_EQ(client->GetDialog(DLG_ERRORPRINT1), built);  // not rebuilt
    EXPECT_STREQ(built->m_szTitle, "First");
    EXPECT_STREQ(static_cast<CErrorPrintWindow*>(built)->GetEdit()->GetText(), "two");
    window->SetTitleText(std::string(259, 't').c_str());
    EXPECT_EQ(std::string(built->m_szTitle), std::string(259, 't'));
    // a second Create closes it, as does its close button
    client->CreateInterface(DLG_ERRORPRINT1, false);
    // Closing leaves the removal from the table to this pass, so the table is checked after it.
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(DLG_ERRORPRINT1), nullptr);
    client->CreateInterface(DLG_ERRORPRINT, false);
    client->GetDialog(DLG_ERRORPRINT)->m_pCallback(client->GetDialog(DLG_ERRORPRINT), 3, 0, nullptr);
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(DLG_ERRORPRINT), nullptr);
}

// Gives the tests a built but hidden notice, an item with a picture and a fake text measure. The
// layout file and the measure have to be in place before the window is built and shown
// respectively.
class ObtainedItemTest : public NoticesFixture {
protected:
    void SetUp() override {
        NoticesFixture::SetUp();
        WriteShowGetItemLayout();
        // Picture 201 lies in the second image, which starts at 200, so the notice should take
        // file 02 and frame 201 - 200 = 1.
        AddItem(5000, 3)->siImageIndex = 201;
        item.InitUnique(5000);
        item.siItemNum = 3;
        notice = Dlg<CNShowGetItemDlg>(CNShowGetItemDlg::kIndex);
        ASSERT_NE(notice, nullptr);
        notice->SetTextMeasure(&FakeMeasure);
        // 40 is below the 90 pixels at which the window starts to widen, so tests that don't set a
        // width keep the layout's sizes.
        g_measured = 40;
    }
    cltItem item;
    CNShowGetItemDlg* notice = nullptr;
};

TEST_F(ObtainedItemTest, ShowsTheNameCountPriceAndPicture) {
    EXPECT_FALSE(notice->IsShown());
    EXPECT_EQ(notice->m_siY, 40);
    // The layout has x 0; the window is moved to 655 pixels left of the screen's right edge, which
    // is x 145 on a screen 800 wide.
    EXPECT_EQ(notice->m_siX, client->GetScreenXSize() - 655);
    notice->Show(&item, "Sword", 12345);
    EXPECT_TRUE(notice->IsShown());
    EXPECT_STREQ(notice->GetName()->GetStoredText(), "[Sword]");
    // The fixture's text 717 holds no format, so the count of 3 does not appear in it.
    EXPECT_STREQ(notice->GetUnits()->GetStoredText(), "t717");
    // The price is grouped by thousands and followed by text 611, whose leading blank separates
    // the two.
    EXPECT_STREQ(notice->GetPrice()->GetStoredText(), "12,345 gold");
    EXPECT_STREQ(notice->GetImage()->m_szImageFile, "GImg/ItemImg02.spr");
    EXPECT_EQ(notice->GetImage()->m_siImageFrame, 1);
    // an item without a picture shows nothing
    notice->Show(false);
    // Item 5001 was not added by the setup, so it has no picture. The notice was hidden just
    // before, so that staying hidden shows that this Show was refused.
    cltItem unknown;
    unknown.InitUnique(5001);
    notice->Show(&unknown, "Nothing", 1);
    EXPECT_FALSE(notice->IsShown());
}

// Unlike the item notice with its seven passes, a second Show changes the contents but not the
// count: 5 + 4 passes leave it up and the tenth hides it.
TEST_F(ObtainedItemTest, HidesAfterTenPassesFromTheFirstShow) {
    notice->Show(&item, "Sword", 1);
    for (int pass = 0; pass < 5; ++pass) notice->Action();
    notice->Show(&item, "Shield", 1);  // keeps the count
    for (int pass = 0; pass < 4; ++pass) notice->Action();
    EXPECT_TRUE(notice->IsShown());
    notice->Action();
    EXPECT_FALSE(notice->IsShown());
    // The count must be back at 0, or the next showing would be cut short.
    EXPECT_EQ(notice->GetCounter(), 0);
}

TEST_F(ObtainedItemTest, ALongNameWidensTheWindowAndAShortOneRestoresIt) {
    // Both base widths are read before the first Show, as later showings change the current widths
    // but must still start from these.
    const SI16 base = notice->GetBaseWidth();
    const SI16 nameBase = notice->GetBaseNameWidth();
    EXPECT_EQ(nameBase, 100);
    g_measured = 90;  // at most 90 px keeps the base widths
    notice->Show(&item, "Sword", 1);
    EXPECT_EQ(notice->m_siWidth, base);
    g_measured = 123;
    notice->Show(&item, "A very long sword", 1);
    EXPECT_EQ(notice->m_siWidth, base + 20 + 8);  // (123 - 100) down to 20, plus 8
    // The name's control grows by the same 28 as the window, from 100 to 128, which leaves room
    // for the measured 123.
    EXPECT_EQ(notice->GetName()->m_siWidth, nameBase + 28);
    // Back to a short name after a long one: the widths are set from the base again, not from the
    // widened size.
    g_measured = 60;
    notice->Show(&item, "Sword", 1);
    EXPECT_EQ(notice->m_siWidth, base);
    EXPECT_EQ(notice->GetName()->m_siWidth, nameBase);
}

}  // namespace
}  // namespace noticestest
