// The inventory windows: their sections, layouts, cells, weight and slot-count texts and timer.
#include <gtest/gtest.h>

#include "NLib/CountrySwitches.h"
#include "common/records/DialogIndexTrade.h"
#include "client/input/ClientCommands.h"
#include "tests/dialogs/menus/MenusFixture.h"

namespace {

using menustest::MenusFixture;

// Shorthand over the menus fixture for the inventory windows 197, 238, 239 and 240. Title and
// Shown read through the pointer that Inv(index) gives, so the window asked for has to exist.
class InventoryWindowTest : public MenusFixture {
protected:
    // Writes the horse straight into the person record. Nothing is refreshed here, so a window
    // takes notice only when it next reads the record.
    void GiveHorse() { Person().clHorseInfo.clHorse[0].siHorseType = 1; }
    std::string Title(SI16 index) { return Inv(index)->m_szTitle; }
    bool Shown(SI16 index) { return Inv(index)->IsShown(); }
};

TEST_F(InventoryWindowTest, EachWindowShowsItsSectionFromOneLayout) {
    struct Row {
        SI16 index;
        SI16 first, cells;
        const char* title;
    } rows[] = {{197, 15, 20, "t5067"}, {238, 35, 20, "t6349"}, {239, 55, 12, "t6350"}, {240, 67, 12, "t6351"}};
    // Slots 15 to 79 cover all four sections and one slot more. Window 240 starts at 67 with 12
    // cells, so its last slot is 78; slot 79 is filled too, and the null cell after the section
    // therefore comes from the list's range and not from an empty slot. The false leaves the lists
    // as they were, hence the Refresh for each row.
    for (SI32 slot = 15; slot < 80; ++slot) Put(slot, Item(kFood, 2), false);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        Inv(r.index)->Refresh();
        CListView* list = Inv(r.index)->GetList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(Inv(r.index)->m_siDialogId, r.index);
        EXPECT_EQ(Title(r.index), r.title);
        EXPECT_EQ(list->m_siIndexBase, r.first);
        EXPECT_EQ(list->GetItemCount(), r.cells);
        // Cells count from the section's base: cell 0 of window 238 is slot 35.
        EXPECT_NE(list->GetItem(0), nullptr);
        EXPECT_EQ(list->GetItem(static_cast<SI16>(r.cells)), nullptr);  // the next section is not here
    }
    // the bags' list is 180 x 134 at (3, 17)
    const CListView* bag = Inv(239)->GetList();
    EXPECT_EQ(bag->m_siX, 3);
    EXPECT_EQ(bag->m_siY, 17);
    EXPECT_EQ(bag->m_siWidth, 180);
    EXPECT_EQ(bag->m_siHeight, 134);
    EXPECT_EQ(Inv(240)->m_siX, client->GetScreenXSize() - 363);
}

TEST_F(InventoryWindowTest, LayoutsAsATable) {
    const SI32 w = client->GetScreenXSize();
    // A bag in slot 10 opens window 239; window 240 belongs to slot 13, which stays empty. That is
    // why the extended row expects bag1 but not bag2.
    Put(10, Item(kBag));
    GiveHorse();
    struct Row {
        const char* name;
        void (*apply)(CNNewInventoryDlg*);
        CNNewInventoryDlg::eLayout layout;
        SI16 x, width, height;
        const char* title;
        bool horse, bag1, bag2, movable, mallShown;
    } rows[] = {
        {"normal", [](CNNewInventoryDlg* d) { d->SetExtendedLayout(false); }, CNNewInventoryDlg::LAYOUT_NORMAL,
         static_cast<SI16>(w - 218), 218, 280, "t5067", false, false, false, true, true},
        {"extended with a horse", [](CNNewInventoryDlg* d) { d->SetExtendedLayout(true); },
         CNNewInventoryDlg::LAYOUT_EXTENDED, static_cast<SI16>(w - 182), 182, 239, "t4661", true, true, false, false,
         false},
        {"mini", [](CNNewInventoryDlg* d) { d->SetMiniLayout(true); }, CNNewInventoryDlg::LAYOUT_MINI,
         static_cast<SI16>(w - 84), 68, 240, "", false, false, false, false, false},
    };
    // The rows run in order on the same open window, each starting from the layout before it. The
    // mini row thus also proves that the horse and bag windows shown by the extended row are
    // hidden again.
    Inv()->Open();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        r.apply(Inv());
        EXPECT_EQ(CNNewInventoryDlg::GetLayout(), r.layout);
        // The place is measured from the right edge. Normal and extended touch it (218 and 182
        // wide), while mini, 68 wide at w - 84, leaves 16 pixels.
        EXPECT_EQ(Inv()->m_siX, r.x);
        EXPECT_EQ(Inv()->m_siY, 250);
        EXPECT_EQ(Inv()->m_siWidth, r.width);
        EXPECT_EQ(Inv()->m_siHeight, r.height);
        EXPECT_EQ(Title(197), r.title);
        EXPECT_EQ(Shown(238), r.horse);
        EXPECT_EQ(Shown(239), r.bag1);
        EXPECT_EQ(Shown(240), r.bag2);
        EXPECT_EQ(Inv()->m_bMovable, r.movable);
        EXPECT_EQ(Inv()->GetControl(CNNewInventoryDlg::ID_MALL)->IsShown(), r.mallShown);
    }
    // the horse window carries the buttons the main window gives up
    Inv()->SetExtendedLayout(true);
    EXPECT_TRUE(Inv(238)->GetControl(CNNewInventoryDlg::ID_MAKE)->IsShown());
    EXPECT_EQ(Inv()->GetList()->m_siX, 3);
}

TEST_F(InventoryWindowTest, ExtendedWithoutHorseOrBagsStaysNormalAndOpenReturnsToNormal) {
    Inv()->Open();
    Inv()->SetExtendedLayout(true);
    // With neither horse nor bag there is no further section to show, so the request leaves the
    // layout and the height as they were.
    EXPECT_EQ(CNNewInventoryDlg::GetLayout(), CNNewInventoryDlg::LAYOUT_NORMAL);
    EXPECT_EQ(Inv()->m_siHeight, 280);

    // The second bag alone is enough for the extended layout, and it brings up its own window
    // without the first bag's.
    Put(13, Item(kBag));
    Inv()->SetExtendedLayout(true);
    EXPECT_EQ(CNNewInventoryDlg::GetLayout(), CNNewInventoryDlg::LAYOUT_EXTENDED);
    EXPECT_TRUE(Shown(240));
    EXPECT_FALSE(Shown(239));
    // The bag is still in slot 13 here, so window 240 disappears because Open goes back to the
    // normal layout, not because its section is lost.
    Inv()->Show(false);
    Inv()->Open();
    EXPECT_EQ(CNNewInventoryDlg::GetLayout(), CNNewInventoryDlg::LAYOUT_NORMAL);
    EXPECT_FALSE(Shown(240));
    EXPECT_TRUE(Shown(197));
}

TEST_F(InventoryWindowTest, TheLayoutButtonCyclesWithSwitch88AndTogglesTheMiniLayoutWithout) {
    // Every step presses the same button; only the switch, the horse and the current layout decide
    // where it leads.
    auto click = [this] { Inv()->OnEvent(EVENT_BUTTON_CLICKED, CNNewInventoryDlg::ID_MINI); };
    Inv()->Open();
    click();
    EXPECT_EQ(CNNewInventoryDlg::GetLayout(), CNNewInventoryDlg::LAYOUT_MINI);
    click();
    EXPECT_EQ(CNNewInventoryDlg::GetLayout(), CNNewInventoryDlg::LAYOUT_NORMAL);

    SetSwitch(Switch_SpaceBox, true);
    click();  // no horse, no bag: straight to the mini layout
    EXPECT_EQ(CNNewInventoryDlg::GetLayout(), CNNewInventoryDlg::LAYOUT_MINI);
    // Back to normal before the horse is given, so that the cycle below starts from a known
    // layout.
    click();
    GiveHorse();
    const CNNewInventoryDlg::eLayout cycle[] = {CNNewInventoryDlg::LAYOUT_EXTENDED, CNNewInventoryDlg::LAYOUT_MINI,
                                                CNNewInventoryDlg::LAYOUT_NORMAL};
    for (CNNewInventoryDlg::eLayout expected : cycle) {
        click();
        EXPECT_EQ(CNNewInventoryDlg::GetLayout(), expected);
    }
}

TEST_F(InventoryWindowTest, CellsCarryTheSealedAndExpiredMarksAndTheMakingSelectionIsInUse) {
    // The main list starts at slot 15, so slots 15, 16 and 17 are cells 0, 1 and 2 below.
    Put(15, Item(kSword, 1, true));  // sealed
    Put(16, Item(kSword));
    Put(17, Item(kFood, 3));
    CListView* list = Inv()->GetList();
    EXPECT_EQ(list->GetItem(0)->uiOverlay & 1u, 1u);
    EXPECT_EQ(list->GetItem(1)->uiOverlay, 0u);
    EXPECT_EQ(list->GetItem(2)->uiCount, 3);

    // with switch 6 an item whose period ran out also gets bit 1
    cltItem expired = Item(kSword);
    expired.uiDateUseDay = 1;
    SetSwitch(Switch_DateOverItemNoDestroy, true);
    client->siRealYear = 2010, client->siRealMonth = 1, client->siRealDay = 1;
    Put(16, expired);
    SI32 days = 0;
    // The remaining days are checked first, so a missing mark cannot be blamed on a date that had
    // not run out.
    ASSERT_TRUE(client->GetItemRemainDays(expired, days));
    ASSERT_LT(days, 0);
    EXPECT_EQ(list->GetItem(1)->uiOverlay & 2u, 2u);

    // the making selection's slots are marked while the making window exists
    CNNewInventoryDlg::MakingSelection().siMaterialPos[3] = 17;
    Inv()->Refresh();
    EXPECT_EQ(list->GetItem(2)->uiTint, 0);
    client->CreateInterface(DLG_NEWMAKEITEM, false);
    ASSERT_NE(client->GetDialog(DLG_NEWMAKEITEM), nullptr);
    Inv()->Refresh();
    EXPECT_EQ(list->GetItem(2)->uiTint, 1);
}

TEST_F(InventoryWindowTest, AChangeInThePersonRecordShowsWithinOneActionAndLevelChangesRefreshOnce) {
    Inv()->Open();
    // Put with false changes the record but not the list, so cell 5 (slot 20 less the base 15)
    // stays empty until Action compares the two.
    Put(20, Item(kFood, 4), false);
    EXPECT_EQ(Inv()->GetList()->GetItem(5), nullptr);
    Inv()->Action();
    ASSERT_NE(Inv()->GetList()->GetItem(5), nullptr);
    EXPECT_EQ(Inv()->GetList()->GetItem(5)->uiCount, 4);

    // the level and abilities: a change refreshes once, the same values again do not
    Inv()->Action();  // takes the values
    // The tint serves as a marker: a rebuild sets it back to 0, so a 1 that survives Action proves
    // that the list was left alone. SetItemFlag takes the slot, 20, and not the cell.
    Inv()->GetList()->SetItemFlag(20, 1);
    SetLevel(51);
    Inv()->Action();
    EXPECT_EQ(Inv()->GetList()->GetItem(5)->uiTint, 0);  // rebuilt
    Inv()->GetList()->SetItemFlag(20, 1);
    Inv()->Action();
    EXPECT_EQ(Inv()->GetList()->GetItem(5)->uiTint, 1);  // not rebuilt again
    Person().clIP.clCommon.clBA.siStr += 1;
    Inv()->Action();
    EXPECT_EQ(Inv()->GetList()->GetItem(5)->uiTint, 0);
}

TEST_F(InventoryWindowTest, TheWeightTextShowsTenthsAndGoesRedOverTheCapacity) {
    SetLevel(1);  // a capacity of 1,000
    // With a weight of 1 each, the 1,234 pieces weigh 1,234 tenths, shown as 123.4 against the
    // capacity of 1,000 shown as 100.0. The total is asserted first, so nothing else carried can
    // distort the text.
    items->GetItemInfo(kFood)->siWeight = 1;
    Put(20, Item(kFood, 1234));
    ASSERT_EQ(me->GetTotalWeight(), 1234);
    Inv()->Open();
    Inv()->Action();
    CStaticText* text = Inv()->GetWeightText();
    EXPECT_STREQ(text->GetStoredText(), "123.4/100.0");
    EXPECT_EQ(text->m_uiTextColor, InterfaceRGB(225, 50, 50));

    // unchanged values are not rendered again
    text->SetText("kept", platform::DT_LEFT);
    Inv()->Action();
    EXPECT_STREQ(text->GetStoredText(), "kept");
    Put(20, Item(kFood, 10));
    Inv()->Action();
    EXPECT_STREQ(text->GetStoredText(), "1.0/100.0");
    EXPECT_EQ(text->m_uiTextColor, InterfaceRGB(80, 100, 135));
}

TEST_F(InventoryWindowTest, ScreenMode2CountsTheFilledSlotsOfTheSectionsThePlayerHas) {
    client->siScreenMode = 2;
    GiveHorse();
    Put(10, Item(kBag));
    // Three slots lie in the main section, two in the horse's and two in the first bag's, which
    // makes 7 of 20 + 20 + 12 = 52. Slot 70 is filled as well but counts on neither side.
    for (SI32 slot : {15, 16, 17, 40, 41, 60, 61}) Put(slot, Item(kFood), false);
    Put(70, Item(kFood), false);  // the second bag's section without the second bag
    Inv()->Open();
    Inv()->Action();
    EXPECT_STREQ(Inv()->GetWeightText()->GetStoredText(), "7/52");
}

TEST_F(InventoryWindowTest, TheCommandsEquipEquipmentAndUseTheRestThroughTheFace) {
    Put(23, Item(kSword));
    Put(27, Item(kFood, 2));
    client->sent.clear();
    // Both commands fit slot 15 + 4n, with n counted from 40004: n = 2 gives slot 23 and n = 3
    // gives slot 27.
    RunAcceleratorCommand(client.get(), 40004 + 2);  // F3: slot 23
    RunAcceleratorCommand(client.get(), 40004 + 3);  // F4: slot 27
    // The sword goes out as a move to slot 2 and the food as a use of slot 27. The whole list is
    // compared, so an extra request or another order fails too.
    EXPECT_EQ(Ops(), (std::vector<std::string>{Move(20000, 23, 2, kSword), "20001 27 0 0 106"}));
    EXPECT_TRUE(Inv()->IsEquipItem(kRing));
    EXPECT_FALSE(Inv()->IsEquipItem(kBag));
    EXPECT_FALSE(Inv()->IsEquipItem(kFood));
}

}  // namespace
