// The structure tab page base: the controls from the layout, the map numbers, and the two sorts.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "client/ClientHooks.h"
#include "common/records/DialogIndexCore.h"
#include "dialogs/base/structure/CNStrBaseDlg.h"
#include "dialogs/base/structure/CNStrTabDlg.h"
#include "interface/CComboBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CMsgBoxDlg.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/base/structure/StrLayouts.h"

namespace {

// Puts small pages into a bare structure frame and checks how they bind and report their controls.
// AddPage writes a layout from a list of controls, adds a new page as the next user tab and hands
// it back, so each test chooses the controls it needs. The frame's layout is written before the
// frame is created, and the frame gets no manager. The two sort tests build their list controls
// directly on the frame and need no page.
constexpr const char* kPageFile = "NInterface/Data/NStructureDlg/DLG_TestPage.ddf";

class Frame : public CNStrBaseDlg {
public:
    void ShowDefaultExplain() override {}
};

class Page : public CNStrTabDlg {
public:
    void NotifyEvent(SI32, SI32, CControllerObj*) override {}
};

class StrTabTest : public testsupport::ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        InstallClientHooks(client.get());
        strtest::WriteFrameLayout();
        // Created directly and not through the client's dialog table, so the fixture owns the
        // frame and has to destroy it itself.
        ASSERT_TRUE(frame->Create(170, nullptr, 0));
    }
    void TearDown() override {
        frame.reset();  // before the client and its interface manager
        ActionFixture::TearDown();
    }
    // A page of the layout as user tab 0.
    Page* AddPage(const strtest::Controls& controls) {
        // Every call rewrites the same file. That works because the page reads it inside
        // AddUserTab, before the next call can replace it.
        strtest::WriteLayout(kPageFile, "dialog_page", controls, 540);
        frame->AddUserTab(slot, "tab", 60, new Page(), kPageFile, "dialog_page");
        // The slot moves on here, so a second page in one test becomes the next tab. The static
        // cast holds because the page was created as a Page one line above.
        return static_cast<Page*>(frame->GetPage(slot++, 0));
    }
    // Null stands for two cases, no box created and a box that is hidden, so a test can use it to
    // say that nothing was reported.
    const sMsgBox* Box() {
        auto* box = dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0));
        return box && box->IsShown() ? &box->GetRequest() : nullptr;
    }
    std::unique_ptr<Frame> frame = std::make_unique<Frame>();
    SI32 slot = 0;
};

TEST_F(StrTabTest, ControlsTakeTheirLayoutPlaceAndMapNumbersBindTheFirstOfAName) {
    Page* page =
        AddPage({{"button", "button_ok"}, {"editbox", "editbox_money"}, {"button", "button_ok"}, {"statictext", "x"}});
    EXPECT_EQ(page->m_siDialogId, CNStrTabDlg::kUserPageId);
    EXPECT_EQ(page->m_siY, CNStrBaseDlg::kPageAreaTop);
    EXPECT_FALSE(page->IsShown());
    EXPECT_EQ(page->GetLayoutControl(0), nullptr);  // the dialog entry
    page->SetControlMap(0, "button_ok");
    page->SetControlMap(1, "editbox_money");
    // The dialog entry is number 0, so the first control has id 13001, the second 13002.
    // "button_ok" also names the third control, 13003, and the map takes the first.
    EXPECT_EQ(page->GetMappedId(0), 13001);
    EXPECT_EQ(page->GetMappedId(1), 13002);
    EXPECT_EQ(page->GetMapped(0), page->GetController(13001));
    page->SetControlText(1, "500");
    EXPECT_STREQ(page->GetControlText(1), "500");
    // Both names were found, so no error box came up.
    EXPECT_EQ(Box(), nullptr);
}

TEST_F(StrTabTest, ANameThePageLacksIsReportedAndLeavesTheSlot) {
    Page* page = AddPage({{"button", "button_ok"}});
    // Binds the slot to a good name first, so that the failed second call can be seen to leave
    // 13001 in place.
    page->SetControlMap(2, "button_ok");
    page->SetControlMap(2, "button_gone");
    const sMsgBox* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->szText, "setcontrolmap error: button_gone");
    EXPECT_EQ(page->GetMappedId(2), 13001);
}

TEST_F(StrTabTest, ALayoutOfMoreThan64EntriesIsCutAt64) {
    strtest::Controls controls;
    // 70 buttons and the dialog entry make 71 entries. Cut at 64, that leaves 63 controls with ids
    // 13001 to 13063.
    for (int i = 0; i < 70; ++i) controls.push_back({"button", "button_" + std::to_string(i)});
    Page* page = AddPage(controls);
    EXPECT_EQ(page->GetEntryCount(), 64);
    EXPECT_NE(page->GetController(13063), nullptr);
    EXPECT_EQ(page->GetController(13064), nullptr);
    // The last button kept: the names count from 0 and the ids from 13001, so button_62 has id
    // 13063.
    page->SetControlMap(0, "button_62");
    EXPECT_EQ(page->GetMappedId(0), 13063);
}

TEST_F(StrTabTest, AMissingPageLayoutLeavesAPageWithoutControls) {
    // The page object still takes its slot, though it stays uncreated and has no entries.
    frame->AddUserTab(0, "tab", 60, new Page(), "NInterface/Data/NStructureDlg/none.ddf", "dialog_page");
    CNStrTabDlg* page = frame->GetPage(0, 0);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->m_bCreated);
    EXPECT_EQ(page->GetEntryCount(), 0);
    frame->ShowTab(0);  // its button still works
    EXPECT_EQ(frame->GetSelectedTab(), 0);
}

TEST_F(StrTabTest, TheComboBoxIsSortedByTextAndItemsKeepTheirData) {
    CComboBox combo(frame.get());
    combo.Create(1, nullptr, 0, true, 3, 0, 0, 100, 20, 100, 20, 100, 0, 0);
    // "a" comes twice with different data, which shows that equal texts keep the order they were
    // added in and that the data moves along with its text.
    for (auto [text, data] : std::vector<std::pair<const char*, SI32>>{{"b", 2}, {"a", 1}, {"c", 3}, {"a", 4}}) {
        sComboBoxItem item{};
        std::snprintf(item.szText, sizeof item.szText, "%s", text);
        item.siData = data;
        combo.AddItem(&item);
    }
    CNStrTabDlg::SortComboBox(&combo);
    // A null box has to be accepted without effect.
    CNStrTabDlg::SortComboBox(nullptr);
    std::vector<std::string> out;
    for (SI16 i = 0; i < combo.GetCount(); ++i)
        out.push_back(std::string(combo.GetItemText(i)) + std::to_string(combo.GetItemData(i)));
    EXPECT_EQ(out, (std::vector<std::string>{"a1", "a4", "b2", "c3"}));
}

TEST_F(StrTabTest, TheListBoxIsSortedByAColumnOf0To5Only) {
    CListBox list(frame.get());
    list.Create(1, nullptr, 0, true, 3, 0, 0, 200, 100, 200, 100, false, false, true, true, 16, false, 0);
    list.SetColumn(0, 50, "name");
    list.SetColumn(1, 50, "level");
    // The rows are chosen so that the three orders differ: "bac" as added, "bca" by level, "abc"
    // by name.
    for (auto [name, level] : std::vector<std::pair<const char*, const char*>>{{"b", "1"}, {"a", "3"}, {"c", "2"}}) {
        sListBoxItem row;
        row.SetText(0, name);
        row.SetText(1, level);
        list.AddItem(&row);
    }
    auto names = [&list]() {
        std::string out;
        for (SI16 r = 0; r < list.GetRowCount(); ++r) out += list.GetText(r, 0);
        return out;
    };
    // Just outside the valid range on either side; the order as added has to survive.
    for (SI32 column : {6, -1}) {
        CNStrTabDlg::SortListBox(&list, column);
        EXPECT_EQ(names(), "bac") << column;
    }
    CNStrTabDlg::SortListBox(&list, 1);
    EXPECT_EQ(names(), "bca");
    CNStrTabDlg::SortListBox(&list, 0);
    EXPECT_EQ(names(), "abc");
}

}  // namespace
