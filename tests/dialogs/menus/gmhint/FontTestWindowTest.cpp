// The font test window: a face installs its font file of the game folder as the interface font, a
// height or a width changes only itself on the sample box, the buttons switch the pages, and a second
// opening closes the window.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "client/ClientHooks.h"
#include "client/ClientUtil.h"
#include "dialogs/menus/MenusFamily.h"
#include "dialogs/menus/gm/CNTestDlg.h"
#include "interface/CChatEdit.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "platform/Paths.h"
#include "platform/TextCanvas.h"
#include "platform/TextFreeType.h"
#include "tests/client/ActionFixture.h"

namespace {

// Opens the font test window over a real FreeType text backend, so that an installed face can be
// looked up afterwards.
class FontTestWindowTest : public testsupport::ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        platform::InstallTextBackend(std::make_unique<platform::FreeTypeText>());
        // The dialog classes have to be registered before CreateInterface can build the window by
        // its index.
        RegisterMenusDialogClasses(DialogClasses());
        InstallClientHooks(client.get());
        client->CreateInterface(CNTestDlg::kIndex, false);
        window = dynamic_cast<CNTestDlg*>(client->GetDialog(CNTestDlg::kIndex));
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        // Faces and backend belong to the whole process, so both are reset here for the tests that
        // follow.
        platform::ResetTextFaces();
        platform::InstallTextBackend(nullptr);
        ActionFixture::TearDown();
    }
    // Looks an entry up by its data value, not by its text or row, and gives the first match. A
    // result of -1 means that no entry has that value.
    static SI16 IndexOf(CComboBox* combo, SI32 data) {
        for (SI16 i = 0; i < combo->GetCount(); ++i)
            if (combo->GetItemData(i) == data) return i;
        return -1;
    }
    CNTestDlg* window = nullptr;
};

TEST_F(FontTestWindowTest, AFaceInstallsItsFontFileAsTheInterfaceFont) {
    CNTestFontDlg* page = window->GetFontPage();
    ASSERT_EQ(page->GetFaces()->GetCount(), CNTestFontDlg::kFaces);
    const std::string face = page->GetFaces()->GetItemText(3);  // the fourth face
    {
        // The test needs this system font and stops here without it. The copy takes the name of
        // the chosen face, because the page looks for Font/<face>.ttf. The inner block closes both
        // streams, so the file is completely written before the face is selected.
        std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", std::ios::binary);
        ASSERT_TRUE(in);
        platform::MakeDirectories("Font");
        std::ofstream out(platform::ResolvePath("Font/" + face + ".ttf"), std::ios::binary);
        out << in.rdbuf();
    }
    // The page reacts within this call; the checks below run without a frame in between.
    page->GetFaces()->SetCurSel(3, true);
    EXPECT_EQ(std::string(client->clInterfaceFont.szFileName), "Font/" + face + ".ttf");
    EXPECT_EQ(client->clInterfaceFont.siSize, 0);
    EXPECT_EQ(std::string(client->szInterfaceFace), face);
    EXPECT_TRUE(platform::IsTextFaceKnown(face.c_str()));
}

TEST_F(FontTestWindowTest, AHeightLeavesTheWidthAndAWidthTheHeight) {
    CNTestFontDlg* page = window->GetFontPage();
    CEditBox* sample = page->GetSample();
    ASSERT_EQ(sample->m_siFontHeight, 14);
    page->GetHeights()->SetCurSel(IndexOf(page->GetHeights(), 9), true);
    EXPECT_EQ(sample->m_siFontHeight, 9);
    // The width is still 0 after the height was chosen, and the height must likewise stay 9 when
    // the width becomes 12.
    EXPECT_EQ(sample->m_siFontWidth, 0);
    page->GetWidths()->SetCurSel(IndexOf(page->GetWidths(), 12), true);
    EXPECT_EQ(sample->m_siFontWidth, 12);
    EXPECT_EQ(sample->m_siFontHeight, 9);
    EXPECT_EQ(IndexOf(page->GetWidths(), -1), -1);  // only the height list offers -1
    // The entry with -1 is the last one of the height list.
    EXPECT_EQ(page->GetHeights()->GetItemData(page->GetHeights()->GetCount() - 1), -1);
}

TEST_F(FontTestWindowTest, TheButtonsSwitchThePagesAndASecondOpeningCloses) {
    // Neither page is visible until a button is pressed; after that, showing one hides the other.
    EXPECT_FALSE(window->GetFontPage()->m_bShow);
    EXPECT_FALSE(window->GetTextPage()->m_bShow);
    CNTestDlg::OnControl(window, EVENT_BUTTON_CLICKED, CNTestDlg::ID_TEXT_PAGE, nullptr);
    EXPECT_TRUE(window->GetTextPage()->m_bShow);
    EXPECT_FALSE(window->GetFontPage()->m_bShow);
    CNTestDlg::OnControl(window, EVENT_BUTTON_CLICKED, CNTestDlg::ID_FONT_PAGE, nullptr);
    EXPECT_TRUE(window->GetFontPage()->m_bShow);
    EXPECT_FALSE(window->GetTextPage()->m_bShow);
    // Creating the window again takes it down instead of adding a second one. Pending deletes are
    // run before the lookup, which must then find nothing.
    client->CreateInterface(CNTestDlg::kIndex, false);
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(CNTestDlg::kIndex), nullptr);
}

}  // namespace
