// The character choice list: its rows of the persons under the mouse, the names asked of the server
// and the answer that rebuilds the list, the limit of seven, and the popup menu it opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/menus/world/CNCharListDlg.h"
#include "dialogs/menus/world/CNCharMenuDlg.h"
#include "interface/CListBox.h"
#include "tests/dialogs/menus/world/WorldMenusFixture.h"

namespace {

using testsupport::Bytes;
using testsupport::Message;

class CharListTest : public worldmenustest::WorldMenusFixture {
protected:
    void SetUp() override {
        WorldMenusFixture::SetUp();
        client->CreateInterface(CNCharListDlg::kIndex, true);
        list = dynamic_cast<CNCharListDlg*>(client->GetDialog(CNCharListDlg::kIndex));
        ASSERT_NE(list, nullptr);
        // The fixed corner (300, 200) is what the popup's expected place is computed from, so
        // moving the list here means changing those numbers too.
        list->SetRect(300, 200, list->m_siWidth, list->m_siHeight);
        list->Show(true);
    }
    // Persons 10, 11, 12 with kinds 6, 7, 8, listed as the picking lists them.
    void ListThree(const char* secondName = "Brenna") {
        AddPerson(10, 310, "Aldric", 8, 8, 20, 6);
        AddPerson(11, 311, secondName, 8, 8, 20, 7);
        AddPerson(12, 312, "Cora", 8, 8, 20, 8);
        // AddEntry only stores entries; the rows appear once a test calls Fill. The persons are
        // added as well because Fill lists only entries whose person is still present.
        list->Clear();
        list->AddEntry(10, 6, 0, "Aldric");
        list->AddEntry(11, 7, 0, secondName);
        list->AddEntry(12, 8, 0, "Cora");
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> out;
        // Reads column 0 of the list box itself, so it shows what the last Fill built and not the
        // stored entries.
        for (SI16 r = 0; r < list->GetList()->GetRowCount(); ++r) out.emplace_back(list->GetList()->GetText(r, 0));
        return out;
    }
    CNCharMenuDlg* Menu() { return dynamic_cast<CNCharMenuDlg*>(client->GetDialog(CNCharMenuDlg::kIndex)); }
    CNCharListDlg* list = nullptr;
};

TEST_F(CharListTest, ThreePersonsGiveThreeRowsAndHoveringTheSecondOpensThePopupBesideIt) {
    ListThree();
    list->Fill(true);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Aldric", "Brenna", "Cora"}));
    EXPECT_TRUE(client->sent.empty());
    // each row's icon: image kind 4 at frame kind - 5
    EXPECT_EQ(list->GetList()->GetItem(1, 0)->siImageKind[0], 4);
    EXPECT_EQ(list->GetList()->GetItem(1, 0)->siImageFrame[0], 2);
    // There is no real mouse here: the handler takes its row from the list box, so the row must be
    // set before the event is sent. Row 1 is person 11.
    list->GetList()->m_siHoverRow = 1;
    list->OnEvent(EVENT_LISTBOX_MOUSEOVER, CNCharListDlg::ID_LIST);
    CNCharMenuDlg* menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetTargetId(), 11);
    EXPECT_EQ(menu->m_siX, 300 + CNCharListDlg::kWidth);
    EXPECT_EQ(menu->m_siY, 200 + 1 * 22);
    EXPECT_TRUE(list->IsShown());  // the list stays
}

TEST_F(CharListTest, AnUnknownNameIsAskedAndTheAnswerRebuildsTheListWithItsRow) {
    ListThree("");
    list->Fill(true);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Aldric", "Cora"}));
    // The request carries the person's unique 311, not the id 11 under which the list keeps the
    // entry.
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{Message(297, Bytes().Put<SI32>(311))});
    client->sent.clear();
    list->SetName(11, "Brenna");  // what the handler of 298 calls
    // The new name reaches the rows only through another Fill. Brenna returns between the other
    // two, so her entry was kept in its place while it had no row.
    list->Fill(false);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Aldric", "Brenna", "Cora"}));
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(CharListTest, OnlySevenPersonsAreListedAndOnlyThosePresent) {
    for (SI32 i = 0; i < 8; ++i) {
        AddPerson(10 + i, 310 + i, "P", 8, 8, 20, 6);
        list->AddEntry(10 + i, 6, 0, ("P" + std::to_string(i)).c_str());
    }
    // Ids 10 to 16 fill the list; the eighth call, id 17 with "P7", is dropped and replaces
    // nothing.
    EXPECT_EQ(list->GetEntryCount(), 7);
    cm->DeleteChar(12);  // one left
    list->Fill(true);
    // Id 12 was entry "P2". Its row goes, and "P7" does not move up into the gap because it was
    // not stored.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"P0", "P1", "P3", "P4", "P5", "P6"}));
}

TEST_F(CharListTest, AClickOpensThePopupWithTheShopFlagAndHidesTheList) {
    ListThree();
    // The flag is set on the person before Fill and the click, and must travel through the list
    // into the popup, where it decides whether the shop button shows.
    cm->GetChar(12)->uiPersonalShop[0] = 1;
    list->Fill(false);
    list->GetList()->m_siSelectedRow = 2;
    list->OnEvent(EVENT_LISTBOX_SELECTION, CNCharListDlg::ID_LIST);
    CNCharMenuDlg* menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetTargetId(), 12);
    EXPECT_TRUE(menu->IsButtonVisible(CNCharMenuDlg::ID_SHOP));
    EXPECT_FALSE(list->IsShown());
    // losing the focus hides a shown list
    list->Show(true);
    list->SetFocus(false);
    EXPECT_FALSE(list->IsShown());
}

}  // namespace
