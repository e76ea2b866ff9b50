// The inventory windows' item operations: the click and drag models, the equip slots, the bag and
// seal rules, using items and their questions, and the hand-off to the making window.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "NLib/CountrySwitches.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexTrade.h"
#include "client/dialogtable/MallFaces.h"
#include "client/dialogtable/QuestFaces.h"
#include "common/records/DialogIndexQuest.h"
#include "client/requests/DialogActionPump.h"
#include "common/items/cltItemManager.h"
#include "common/records/ItemTypeNumbers.h"
#include "interface/CButton.h"
#include "tests/dialogs/menus/MenusFixture.h"

namespace {

using menustest::MenusFixture;
using menustest::RecordingMaking;

// The tests drive the windows through list events: a helper places the mouse, marks the hovered
// cell and fires a press or release. The outcome is then read back as operation strings, notices
// or the message box. Ops hands out the queued operations and empties the queue, so two
// comparisons in a row each see just what came in between. Operations are queued and not carried
// out here, so a moved item is still in its old slot afterwards.
class InventoryOperationsTest : public MenusFixture {
protected:
    void SetUp() override {
        MenusFixture::SetUp();
        Inv()->Open();
        mgr = MainManager<CInterfaceMgr>(client.get());
    }
    void TearDown() override {
        // The buttons have client dialogs as parents, so they are released before the base fixture
        // takes the client down.
        controls.clear();
        MenusFixture::TearDown();
    }
    // A control of the id on the dialog of the index, moved to a free corner of the screen.
    CControllerObj* ControlOn(SI16 index, SI16 id) {
        // One control lives at a time: a pointer returned by an earlier call is dead after this
        // line.
        controls.clear();
        CDialogBase* dialog = Dlg<CDialogBase>(index);
        dialog->Show(true);
        dialog->SetRect(100, 100, 200, 100);
        controls.push_back(std::make_unique<CButton>(dialog));
        controls.back()->Create(id, "", "", 0, true, 9, 10, 30, 40, 40, 40, 40);
        return controls.back().get();
    }
    // Picks up the item of the slot (press and release on its cell).
    void PickUp(SI32 slot, SI16 index = 197) {
        // Parks the cursor in the corner so that the place left by an earlier put-down does not
        // carry over into this press. A test that drops on a particular spot must set the mouse
        // again after picking up.
        MouseAt(0, 0);
        Hover(slot, index);
        // Picking up takes press and release, while putting down is the press alone. That
        // difference lets a test fire the leftover release of a put-down and check that it picks
        // nothing up.
        Event(EVENT_LISTVIEW_LBUTTONDOWN, index);
        Event(EVENT_LISTVIEW_LBUTTONUP, index);
    }
    // Puts the held item down over the control.
    void PutDownOn(SI16 index, SI16 id) {
        CControllerObj* control = ControlOn(index, id);
        MouseOver(control->GetParent(), control);
        // The press goes to Event's default window, not to the dialog that owns the control. The
        // target is found from what lies under the mouse.
        Event(EVENT_LISTVIEW_LBUTTONDOWN);
    }
    void PutDownOnCell(SI32 slot, SI16 index = 197) {
        CNNewInventoryDlg* window = Inv(index);
        window->Show(true);
        MouseOver(window, window->GetList());
        Hover(slot, index);
        Event(EVENT_LISTVIEW_LBUTTONDOWN);
    }
    // No free cell of the main section, but slot 20.
    void FillInventory() {
        // Slots 15 to 34 are the 20 cells of the main section. Slot 20 is left out because the
        // caller puts the tested item there afterwards, and with the 19 boxes the section is then
        // full.
        for (SI32 slot = 15; slot <= 34; ++slot)
            if (slot != 20) Put(slot, Item(kBox, 1), false);
    }
    // Gives title/text and the message number, as in "t5661/t5660 3", or an empty string when no
    // box is open. The number is the one RetMsgBox gets with the answer.
    std::string BoxText() { return Box() ? std::string(Box()->GetRequest().szTitle) + "/" + Box()->GetRequest().szText + " " + std::to_string(Box()->GetRequest().siMsgNumber) : ""; }

    CInterfaceMgr* mgr = nullptr;
    std::vector<std::unique_ptr<CButton>> controls;
};

// The pointed slot counts if the item can be worn there, as with the axe on 8. Otherwise the
// item's own slot is taken: the belt aimed at 0 goes to 6. Bags (10, 13) and swords (2, 8) have a
// second slot for when the first is taken. The helmet has none, so a worn helmet turns the move
// (20000) into an exchange (20008).
TEST_F(InventoryOperationsTest, ThePickedUpItemGoesToTheEquipSlotItsTypeTakes) {
    struct Row {
        const char* name;
        SI32 unique;
        SI32 pointed;  // equipment slot under the cursor
        std::function<void()> setUp;
        std::vector<std::string> ops;
    } rows[] = {
        {"axe on 8 stays 8", kAxe, 8, [] {}, {Move(20000, 20, 8, kAxe)}},
        {"ring on 4 stays 4", kRing, 4, [] {}, {Move(20000, 20, 4, kRing)}},
        {"belt on 0 goes to 6", kBelt, 0, [] {}, {Move(20000, 20, 6, kBelt)}},
        {"box has no slot", kBox, 3, [] {}, {}},
        {"bag to 10", kBag, 0, [] {}, {Move(20000, 20, 10, kBag)}},
        {"bag to 13 behind one", kBag, 0, [this] { Put(10, Item(kBag)); }, {Move(20000, 20, 13, kBag)}},
        {"sword on 5 goes to 2", kSword, 5, [] {}, {Move(20000, 20, 2, kSword)}},
        {"sword to 8 behind one", kSword, 5, [this] { Put(2, Item(kSword2)); }, {Move(20000, 20, 8, kSword)}},
        {"helmet onto a helmet swaps", kHelmet, 0, [this] { Put(0, Item(kHelmet)); }, {Move(20008, 20, 0, kHelmet)}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Worn items left by an earlier row would change the chosen slot: the bag in 10 from one
        // row would push a later bag to 13.
        for (SI32 slot = 0; slot < 80; ++slot) Person().clCharItem.clItem[slot].Init();
        r.setUp();
        Put(20, Item(r.unique));
        PickUp(20);
        ASSERT_EQ(CNNewInventoryDlg::GetHeldSlot(), 20);
        ASSERT_TRUE(mgr->IsImageCapture());
        // The slot controls of dialog 198 are numbered from 29, so slot 4 is control 33.
        PutDownOn(198, static_cast<SI16>(29 + r.pointed));
        EXPECT_EQ(Ops(), r.ops);
        // The hold and the mouse capture end with the press even when nothing was queued, as for
        // the box that no slot takes.
        EXPECT_EQ(CNNewInventoryDlg::GetHeldSlot(), -1);
        EXPECT_FALSE(mgr->IsImageCapture());
    }
}

TEST_F(InventoryOperationsTest, TheSectionTargetsTakeTheFirstPlaceOfTheirSectionWhileItIsThere) {
    Put(20, Item(kFood, 2));
    // Occupies the first cell of the horse section, so the drop on the horse target has to land on
    // 36.
    Put(35, Item(kBox));
    // Each drop picks the food up anew from slot 20, where it stays because the moves are just
    // queued.
    auto dropOn = [this](SI16 id) {
        PickUp(20);
        MouseOver(Inv(), Inv()->GetControl(id));
        Event(EVENT_LISTVIEW_LBUTTONDOWN);
    };
    dropOn(CNNewInventoryDlg::ID_HORSE_TARGET);  // no horse
    dropOn(CNNewInventoryDlg::ID_BAG1_TARGET);   // no bag
    EXPECT_TRUE(Ops().empty());
    Person().clHorseInfo.clHorse[0].siHorseType = 1;
    // A bag in the second bag slot is enough for the second bag section, whose first cell is 67.
    // Slot 10 stays empty.
    Put(13, Item(kBag));
    dropOn(CNNewInventoryDlg::ID_HORSE_TARGET);
    dropOn(CNNewInventoryDlg::ID_BAG2_TARGET);
    EXPECT_EQ(Ops(), (std::vector<std::string>{Move(20000, 20, 36, kFood), Move(20000, 20, 67, kFood)}));
}

TEST_F(InventoryOperationsTest, TheSummonsSlotsAndTheDoubleClick) {
    AddItem(7850, ITEMTYPE_ETC);
    struct Row {
        SI32 unique, slot;
    } rows[] = {{kSword, 2}, {kAxe, 2}, {kHelmet, 0}, {kBelt, 6}, {7850, 8}, {kRing, CNNewInventoryDlg::kNoEquipSlot}};
    // Summons have their own slot choice: the axe goes to 2 and the ring has no slot, though a
    // player can wear a ring on 4.
    for (const Row& r : rows) {
        Put(30, Item(r.unique));
        EXPECT_EQ(Inv()->GetSummonEquipSlot(30), r.slot) << r.unique;
    }
    // a double click equips for the player, onto the summon the equipment window shows
    Put(21, Item(kSword));
    Inv()->OnDoubleClick(21);
    EXPECT_EQ(Ops(), (std::vector<std::string>{Move(20000, 21, 2, kSword)}));
    // Selector 0 picks a summon and -1, set again further down, the player. The operation string
    // does not name the wearer, so the sword reads the same for both; the refused ring is what
    // shows that the summon's rules were used.
    Dlg<testsupport::RecordingEquip>(DLG_CHARSTATUSEQUIP)->siSummonSelector = 0;
    Inv()->OnDoubleClick(21);
    EXPECT_EQ(Ops(), (std::vector<std::string>{Move(20000, 21, 2, kSword)}));
    Put(22, Item(kRing));  // a summon wears no ring
    Inv()->OnDoubleClick(22);
    EXPECT_TRUE(Ops().empty());
    // with the personal shop window open nothing is equipped
    Dlg<testsupport::RecordingEquip>(DLG_CHARSTATUSEQUIP)->siSummonSelector = -1;
    // The panel class has to be registered before CreateInterface can build the window from it.
    testsupport::RegisterRecordingPanel<109>();
    client->CreateInterface(DLG_PERSONALSHOPNEW, false);
    Inv()->OnDoubleClick(21);
    EXPECT_TRUE(Ops().empty());
    EXPECT_EQ(CNNewInventoryDlg::GetHeldSlot(), -1);
}

TEST_F(InventoryOperationsTest, ClicksOnCellsMoveSwapApplyCancelUseAndRefuseDuringAShop) {
    Put(20, Item(kFood, 5));
    Put(25, Item(kSword));
    Put(26, Item(kScroll, 3));
    // onto an empty cell, onto a taken one (25, the number that means no equip slot, is a cell)
    PickUp(20);
    PutDownOnCell(21);
    // The food is picked up from 20 again, since the first move was queued but not carried out.
    PickUp(20);
    EXPECT_EQ(CNNewInventoryDlg::GetHeldSlot(), 20);
    EXPECT_TRUE(mgr->IsImageCapture());
    PutDownOnCell(25);
    // a type-37 item is applied to the item it is put on, not onto itself
    PickUp(26);
    PutDownOnCell(25);
    PickUp(26);
    PutDownOnCell(26);
    // Four put-downs give three operations: a move to the empty cell, an exchange with the sword
    // and the scroll applied to the sword. The scroll put on its own cell queues nothing.
    EXPECT_EQ(Ops(), (std::vector<std::string>{Move(20000, 20, 21, kFood), Move(20008, 20, 25, kFood),
                                               "20006 26 25 109 100"}));

    // the release of the press that put an item down picks nothing up
    PickUp(20);
    PutDownOnCell(20);
    Hover(20);  // the list finds the cell again on the release
    Event(EVENT_LISTVIEW_LBUTTONUP);
    EXPECT_EQ(CNNewInventoryDlg::GetHeldSlot(), -1);
    EXPECT_FALSE(mgr->IsImageCapture());
    // Empties the queue so that the right click below is compared on its own.
    Ops();

    // a right press cancels the hold; a right release uses
    PickUp(20);
    Event(EVENT_LISTVIEW_RBUTTONDOWN);
    EXPECT_EQ(CNNewInventoryDlg::GetHeldSlot(), -1);
    EXPECT_FALSE(mgr->IsImageCapture());
    // The cell is hovered again because the release uses whatever cell the list has under the
    // cursor at that moment.
    Hover(20);
    Event(EVENT_LISTVIEW_RBUTTONUP);
    EXPECT_EQ(Ops(), (std::vector<std::string>{"20001 20 0 0 106"}));

    // a sealed item asks to be unsealed first
    Put(27, Item(kSword, 1, true));
    Hover(27);
    Event(EVENT_LISTVIEW_RBUTTONUP);
    // Box 3 replaces the use operation for now. Answering it with OK is what queues the unseal,
    // operation 20009.
    EXPECT_EQ(BoxText(), "t5661/t5660 3");
    EXPECT_TRUE(Ops().empty());

    // while the player keeps a personal shop open, a press is refused
    me->uiPersonalShop[1] = 1;
    // The refusal comes at the press, so the release that follows in PickUp must not start a hold
    // either.
    PickUp(20);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t1891/t10038"}));
    EXPECT_EQ(CNNewInventoryDlg::GetHeldSlot(), -1);
}

TEST_F(InventoryOperationsTest, OnePressOverAnotherInventoryWindowIsHandledOnceThere) {
    Person().clHorseInfo.clHorse[0].siHorseType = 1;
    Put(36, Item(kFood, 2));
    Put(16, Item(kFood, 2));
    // The extended layout is what brings up window 238 beside the main one.
    Inv()->SetExtendedLayout(true);
    ASSERT_TRUE(Inv(238)->IsShown());
    CListView* horse = Inv(238)->GetList();
    // Window position plus list position plus 5 pixels gives a point just inside the list of
    // window 238.
    MouseAt(Inv(238)->m_siX + horse->m_siX + 5, Inv(238)->m_siY + horse->m_siY + 5);
    Hover(36, 238);
    // Both lists now report a hovered cell, 36 in window 238 and 16 in the main one, so the mouse
    // position has to decide which window answers.
    Hover(16);
    // The event is handed to the main window, which has to leave it to the window under the mouse.
    // One use in the queue of 238 and none in that of 197 shows it was neither handled twice nor
    // by the wrong window.
    Inv()->OnEvent(EVENT_LISTVIEW_RBUTTONUP, CNNewInventoryDlg::ID_LIST);
    EXPECT_TRUE(Ops(197).empty());
    EXPECT_EQ(Ops(238), (std::vector<std::string>{"20001 36 0 0 106"}));
}

// The rows build on each other, as nothing is cleared between them. The food put in 56 by the
// first row is still there in the second, so a bag aimed at its own section gets that notice ahead
// of the one about a bag with items. The sealed sword of the third row stays in 30 for the
// exchange at the end.
TEST_F(InventoryOperationsTest, BagsAndSealedItemsAndWrongKindsAreRefused) {
    struct Row {
        const char* name;
        SI32 from, to;
        std::function<void()> setUp;
        const char* notice;
    } rows[] = {
        {"a first bag with items", 10, 20, [this] { Put(56, Item(kFood)); }, "t1165/t1166"},
        {"a bag into its own section", 10, 57, [] {}, "t1167/t1168"},
        {"a sealed item onto equipment", 30, 2, [this] { Put(30, Item(kSword, 1, true)); }, "t5662/t5663"},
        {"a kind that may not wear it", 31, 2,
         [this] {
             // The flag goes on the item record, not on one sword, so it holds for each kSword2
             // from here on. It is what makes this move to slot 2 a refused one.
             items->GetItemInfo(kSword2)->uiAtb |= CANUSEITEM_TYPE_EAST;
             Put(31, Item(kSword2));
         },
         "t6023/t6024"},
    };
    Put(10, Item(kBag));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The notice window may not exist before the first notice, hence the null test.
        if (Notify()) Notify()->clTexts.clear();
        r.setUp();
        Inv()->DropMove(r.from, r.to);
        EXPECT_EQ(Notices(), (std::vector<std::string>{r.notice}));
        EXPECT_TRUE(Ops().empty());
    }
    // an exchange out of an equipment slot refuses a sealed target
    if (Notify()) Notify()->clTexts.clear();
    Put(2, Item(kSword));
    // An exchange puts the target into the source's slot, so the sealed sword in 30 would end up
    // worn in slot 2. The check therefore has to look at the target as well as at the item being
    // moved.
    Inv()->DropSwap(2, 30);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t5662/t5663"}));
}

// With the switch on, a left release starts a drag kept by the interface manager instead of a held
// slot. The drop then arrives through OnDrop with the drag's source slot and window.
TEST_F(InventoryOperationsTest, DragAndDropMovesExchangesAndDropsOutsideOnlyTheSameItem) {
    SetSwitch(Switch_ClickAndDrop, true);
    Put(20, Item(kFood, 5));
    Put(22, Item(kSword));
    Hover(20);
    Event(EVENT_LISTVIEW_LBUTTONUP);
    ASSERT_NE(mgr->GetDragItem(), nullptr);
    EXPECT_EQ(mgr->GetDragItem()->siSourceSlot, 20);
    EXPECT_EQ(mgr->GetDragItem()->siSourceDialogId, 197);

    // A copy lets the same drag be dropped several times and its source window be changed without
    // touching the manager's own.
    sDragItem drag = *mgr->GetDragItem();
    Hover(21);
    EXPECT_TRUE(Inv()->OnDrop(&drag));
    Hover(22);
    EXPECT_TRUE(Inv()->OnDrop(&drag));
    Hover(20);
    // True means the drop was taken, not that something was queued: on its own cell it returns
    // true and leaves the queue as it was.
    EXPECT_TRUE(Inv()->OnDrop(&drag));  // onto itself: nothing
    EXPECT_EQ(Ops(), (std::vector<std::string>{Move(20000, 20, 21, kFood), Move(20008, 20, 22, kFood)}));
    // A drag from window id 300 is not taken, and false tells the caller so.
    drag.siSourceDialogId = 300;
    EXPECT_FALSE(Inv()->OnDrop(&drag));

    // outside: a stack opens the count input, an object item asks; a changed slot does nothing
    client->DropItemOutside(Item(kFood, 5), 20);
    ASSERT_NE(Count(), nullptr);
    EXPECT_EQ(Count()->GetMode(), CNSelectItemCountDlg::MODE_DROP);
    EXPECT_EQ(Count()->GetSlot(), 20);
    client->DropItemOutside(Item(kSword), 22);
    EXPECT_EQ(BoxText(), "t5261/t5899 2");  // an activated item
    // The sword's box must be gone, or the last check for no box would find it.
    client->DestroyInterface(Box());
    client->DropItemOutside(Item(kFood, 4), 20);
    EXPECT_EQ(Box(), nullptr);
}

// The select box as the inventory opens it: the item it is opened with.
struct SelectBoxDouble : testsupport::RecordingPanel, cltNewSelectBoxFace {
    SelectBoxDouble() : RecordingPanel(DLG_NEWSELECTBOX) {}
    void Open(SI16 itemUnique) override { opened = itemUnique; }
    // Static, because the class table creates the panel and the test reads the value after the
    // rows have closed it.
    static inline SI16 opened = 0;
};

// The elixir use dialog's face: the item it was handed.
struct ElixirUsePanel : testsupport::RecordingPanel, cltElixirUseFace {
    ElixirUsePanel() : RecordingPanel(DLG_MSGBOX0) {}
    void SetElixirItem(SI32 unique) override { siItem = unique; }
    // Belongs to the one panel, so the test has to read it while the dialog is still open.
    SI32 siItem = 0;
};

// The big item box as the inventory opens it: the slot and the item it is handed.
struct BigBoxDouble : testsupport::RecordingPanel, cltBigItemBoxFace {
    BigBoxDouble() : RecordingPanel(DLG_OPENBIGITEMBOX) {}
    bool SetBox(SI16 slot, const cltItem& item) override {
        handed = std::to_string(slot) + " " + std::to_string(item.siUnique);
        return true;
    }
    // Static like the select box's value, so it outlives the panel and must be cleared for each
    // row.
    static inline std::string handed;
};

// What using an item does is chosen by its unique number, then by switches, free space or player
// state. Item 13602 opens dialog 275, with the gacha switch 351, and with the switch and a full
// main section it gives a notice instead. Each row boils its outcome down to one string to
// compare.
TEST_F(InventoryOperationsTest, UseItemByUnique) {
    for (SI32 unique : {7975, 13310, 13325, 13340, 13602, 13630, 13634, 24080, 24094, 24099, 24111, 24114, 24117})
        AddItem(unique, ITEMTYPE_ETC);
    for (SI16 index : {260, 275, 329, 351, 377, 383, 95}) {
        DialogClasses().Set(index, {[]() -> CDialogBase* { return new testsupport::RecordingPanel(DLG_MSGBOX0); }, nullptr, nullptr});
    }
    // Set after the loop above, so that an index registered in both places ends up with the panel
    // that records what it is handed.
    DialogClasses().Set(DLG_NEWSELECTBOX, {[]() -> CDialogBase* { return new SelectBoxDouble(); }, nullptr, nullptr});
    SelectBoxDouble::opened = 0;
    DialogClasses().Set(DLG_OPENBIGITEMBOX, {[]() -> CDialogBase* { return new BigBoxDouble(); }, nullptr, nullptr});
    DialogClasses().Set(DLG_ELIXIRUSE, {[]() -> CDialogBase* { return new ElixirUsePanel(); }, nullptr, nullptr});
    struct Row {
        SI32 unique;
        std::function<void()> setUp;
        const char* expect;  // "dialog N", "notice t/x", "box title/text n" or an operation
    } rows[] = {
        {13310, [] {}, "dialog 260"},
        {13325, [] {}, "dialog 329 box 20 13325"},
        {13340, [] {}, "dialog 383"},
        {13602, [] {}, "dialog 275"},
        {13602, [this] { SetSwitch(Switch_Gacha_Reform, true); }, "dialog 351"},
        {13602, [this] { SetSwitch(Switch_Gacha_Reform, true), FillInventory(); }, "notice t5614/t6634"},
        {13630, [] {}, "dialog 377"},
        {13630, [this] { FillInventory(); }, "notice t5614/t6634"},
        {13634, [] {}, "none"},
        {13634, [this] { SetSwitch(Switch_Elixir, true); }, "dialog 380 item 13634"},
        {24080, [] {}, "notice t5614/t8797"},
        {24094, [] {}, "box t4381/use Item? 4"},
        {24099, [] {}, "box t10157/use Item? 4"},
        {24111, [] {}, "box t7914/use Item? 4"},
        {24117, [] {}, "box t8785/use Item? 4"},
        {24117, [this] { Person().clBI.siValue820 = 1; }, "notice t512/t8769"},
        {24114, [] {}, "dialog 95"},
        {kFood, [] {}, "20001 20 0 0 106"},
        {kBook, [] {}, "box t1143/t1142 1"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.unique);
        // Closes what the previous row opened. Index 0 is closed too, although it is not among the
        // dialogs read back below.
        for (SI16 index : {260, 275, 329, 351, 377, 380, 383, 95, 0})
            if (client->GetDialog(index)) client->DestroyInterface(client->GetDialog(index));
        if (Notify()) Notify()->clTexts.clear();
        for (SI32 slot = 15; slot < 80; ++slot) Person().clCharItem.clItem[slot].Init();
        SetSwitch(Switch_Gacha_Reform, false);
        SetSwitch(Switch_Elixir, false);
        Person().clBI.siValue820 = 0;
        BigBoxDouble::handed.clear();
        r.setUp();
        // Comes after setUp, because FillInventory leaves slot 20 free for this item.
        Put(20, Item(r.unique, 1));
        // A hold is faked so that the next check can show that using an item ends it.
        CNNewInventoryDlg::SetHeldSlot(20);
        Inv()->UseItem(20);
        EXPECT_EQ(CNNewInventoryDlg::GetHeldSlot(), -1);
        // Later findings replace earlier ones: an operation wins over a box, a box over a notice,
        // a notice over a dialog. The elixir and big box details are appended to the dialog
        // instead.
        std::string got = "none";
        for (SI16 index : {260, 275, 329, 351, 377, 380, 383, 95})
            if (client->GetDialog(index)) got = "dialog " + std::to_string(index);
        if (auto* use = dynamic_cast<ElixirUsePanel*>(client->GetDialog(DLG_ELIXIRUSE)))
            got += " item " + std::to_string(use->siItem);
        if (!BigBoxDouble::handed.empty()) got += " box " + BigBoxDouble::handed;
        if (!Notices().empty()) got = "notice " + Notices().back();
        if (Box()) got = "box " + BoxText();
        for (const std::string& op : Ops()) got = op;
        EXPECT_EQ(got, r.expect);
    }
    // Not cleared between the rows, so it also shows that no row after 13340 opened the select box
    // with another item.
    EXPECT_EQ(SelectBoxDouble::opened, 13340);
}

TEST_F(InventoryOperationsTest, TheServiceFlagAnswersFirstAndTheBoxesActOnlyOnOkWithTheItemStillThere) {
    AddItem(24094, ITEMTYPE_ETC);
    cltPremiumPair& service = Person().clBI.clPremium0;
    service.uiUse = 1;
    service.clEndDate.Set(255, 12, 30, 0, 0);
    // Pins the day count of the end date, since the two service texts below differ by that date
    // alone: t7865 for this one and t7864 for the earlier one.
    ASSERT_EQ(service.clEndDate.GetDateVary(), 92159);
    Inv()->AskSpecialUse(24094, 1);
    EXPECT_EQ(BoxText(), "t7863/t7865 5");
    service.clEndDate.Set(20, 1, 1, 0, 0);
    Inv()->AskSpecialUse(24094, 1);
    EXPECT_EQ(BoxText(), "t7863/t7864 5");
    Inv()->AskSpecialUse(24094, 2);  // only kind 1 looks at the flag
    EXPECT_EQ(BoxText(), "t10157/use Item? 4");

    // the answers
    Put(20, Item(kFood, 2));
    // Boxes 1 and 2 carry a 2-byte slot followed by the 84-byte item, 86 bytes in all. Box 3
    // carries a 4-byte slot, so 88. The parts are copied in one by one so that no padding gets
    // between them.
    UI8 slot16[86] = {};
    const SI16 s16 = 20;
    std::memcpy(slot16, &s16, 2);
    std::memcpy(slot16 + 2, &Inv()->GetCopy(20), 84);
    UI8 slot32[88] = {};
    const SI32 s32 = 20;
    std::memcpy(slot32, &s32, 4);
    std::memcpy(slot32 + 4, &Inv()->GetCopy(20), 84);
    // Three answers that must do nothing: not OK, no data, and a length of zero.
    Inv()->RetMsgBox(false, 1, slot16, 86);
    Inv()->RetMsgBox(true, 1, nullptr, 86);
    Inv()->RetMsgBox(true, 1, slot16, 0);
    EXPECT_TRUE(Ops().empty());
    // The same slot and item lead to use (20001), drop (20003) or unseal (20009), depending on the
    // box number alone.
    Inv()->RetMsgBox(true, 1, slot16, 86);
    Inv()->RetMsgBox(true, 2, slot16, 86);
    Inv()->RetMsgBox(true, 3, slot32, 88);
    EXPECT_EQ(Ops(), (std::vector<std::string>{"20001 20 0 0 106", "20003 20 0 0 106", "20009 20 0 0 106"}));
    // The item copy in the answer no longer matches the slot, so an OK that comes late is ignored.
    Put(20, cltItem());  // gone from the slot
    Inv()->RetMsgBox(true, 1, slot16, 86);
    EXPECT_TRUE(Ops().empty());

    client->sent.clear();
    // Boxes 4 and 5 carry just the item's unique number. Of the three answers one sends a message:
    // box 5 sends nothing, and neither does box 4 with unique 0.
    SI32 unique = 24094;
    Inv()->RetMsgBox(true, 4, reinterpret_cast<UI8*>(&unique), 4);
    Inv()->RetMsgBox(true, 5, reinterpret_cast<UI8*>(&unique), 4);
    unique = 0;
    Inv()->RetMsgBox(true, 4, reinterpret_cast<UI8*>(&unique), 4);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], testsupport::Message(6819, testsupport::Bytes().Put(SI32{24094})));
}

TEST_F(InventoryOperationsTest, DroppingOnTheGroundAsksForObjectsAndCountsStacks) {
    Put(20, Item(kSword));
    Put(21, Item(kFood, 5));
    Put(22, Item(kFood, 1));
    MouseAt(300, 100);  // over the client, on no dialog
    PickUp(20);
    // PickUp moved the mouse to the corner, so the drop point is set again before each press.
    MouseAt(300, 100);
    Event(EVENT_LISTVIEW_LBUTTONDOWN);
    EXPECT_EQ(BoxText(), "t5261/t5899 2");
    client->DestroyInterface(Box());
    PickUp(21);
    MouseAt(300, 100);
    Event(EVENT_LISTVIEW_LBUTTONDOWN);
    ASSERT_NE(Count(), nullptr);
    EXPECT_EQ(Count()->GetSlot(), 21);
    EXPECT_EQ(Count()->GetMode(), CNSelectItemCountDlg::MODE_DROP);
    EXPECT_EQ(CNNewInventoryDlg::GetHeldSlot(), -1);
    // with switch 126 a single item asks, naming it
    SetSwitch(Switch_DestroyDropItem, true);
    PickUp(22);
    MouseAt(300, 100);
    Event(EVENT_LISTVIEW_LBUTTONDOWN);
    EXPECT_EQ(BoxText(), "t5261/drop Item x1? 2");
}

// The selection holds 25 materials (0 to 24), tools from index 25 on, and the enchant item, its
// material and the elements. It is shared by the windows and outlives each hand-off, so the steps
// below build on one another.
TEST_F(InventoryOperationsTest, TheAddOperationsFillTheSelectionSendOnceAndTellTheMakingWindow) {
    AddItem(5400, ITEMTYPE_ETC);
    AddItem(5350, ITEMTYPE_ETC);
    AddItem(5413, ITEMTYPE_ETC);
    RecordingMaking* making = Making();
    client->sent.clear();
    // materials: one per unique, 332 for each, the 26th changes nothing
    Put(15, Item(kFood, 3));
    Put(16, Item(kBox, 1));
    Inv()->AddMaterial(15);
    // The same food again is already selected, so no second 332 is sent. The messages carry index
    // and slot: 0 with 15, then 1 with 16.
    Inv()->AddMaterial(15);
    Inv()->AddMaterial(16);
    EXPECT_EQ(client->sent, (std::vector<std::vector<UI8>>{
                                testsupport::Message(332, testsupport::Bytes().Put(SI32{0}).Put(SI32{15})),
                                testsupport::Message(332, testsupport::Bytes().Put(SI32{1}).Put(SI32{16}))}));
    EXPECT_EQ(making->clMaterials[1].siUnique, kBox);
    // the one selection of the client, through any window's face
    EXPECT_EQ(client->GetDialogFace<cltNewInventoryFace>(DLG_NEWINVENTORY1)->GetMakingSelection()->siMaterialPos[1], 16);
    // The list starts at slot 15, so its item 0 is the food just added and item 2 is slot 17. A
    // tint of 1 marks a selected cell.
    EXPECT_EQ(Inv()->GetList()->GetItem(0)->uiTint, 1);
    sMakingSelection& s = CNNewInventoryDlg::MakingSelection();
    // Fills places 2 to 24 with uniques 1002 to 1024. The book is then neither a repeat nor has a
    // free place, so the full list is what stops it.
    for (SI32 n = 2; n < 25; ++n) s.siMaterialPos[n] = 50, s.clMaterial[n].InitUnique(1000 + n);
    client->sent.clear();
    making->calls.clear();
    Put(17, Item(kBook, 1));
    Inv()->AddMaterial(17);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_TRUE(making->calls.empty());
    EXPECT_EQ(Inv()->GetList()->GetItem(2)->uiTint, 0);
    // a tool: 332 with index 25 on
    Put(18, Item(kPaper));
    Inv()->AddTool(18);
    EXPECT_EQ(client->sent, (std::vector<std::vector<UI8>>{
                                testsupport::Message(332, testsupport::Bytes().Put(SI32{25}).Put(SI32{18}))}));

    // the enchant parts through the window's lists
    auto hand = [this](SI32 slot, SI16 list) {
        PickUp(slot);
        PutDownOn(203, list);
    };
    if (Notify()) Notify()->clTexts.clear();
    Put(20, Item(kSword));
    Put(21, Item(kSword2));
    Put(22, Item(kSword));
    Put(23, Item(5400, 1));
    Put(24, Item(5350, 1));
    Put(25, Item(5413, 1));
    Put(26, Item(kFood, 1));
    hand(22, 77);  // no enchant item yet
    hand(26, 76);  // food is not enchantable
    hand(20, 76);
    hand(20, 77);  // the enchant item's own slot
    hand(21, 77);  // another unique
    hand(22, 77);
    hand(24, 78);  // 5350 needs a fire element on the item
    hand(23, 78);
    // Eight hand-offs give five notices, in the order of the refusals: 22 too early, the food, the
    // item's own slot, the other unique, and 5350. The other three fill the slots checked next.
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t5927/t5929", "t5927/t5928", "t5927/t5930", "t5927/t5931",
                                                   "t5927/t5932"}));
    EXPECT_EQ(s.siEnchantItemSlot, 20);
    EXPECT_EQ(s.siEnchantMaterialSlot, 22);
    EXPECT_EQ(s.siElementSlot[0], 23);
    // 5413 on an item with an element limits the element buttons
    Notify()->clTexts.clear();
    Person().clCharItem.clItem[20].uiEnchantType = 3;
    // The enchant type was written straight into the player's item, so the window has to take it
    // over before the hand-off looks at it.
    Inv()->Refresh();
    hand(25, 78);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t7940/t7949"}));
    // The limit has to reach the making window before the elements are shown. Its 3 is the enchant
    // type set on the sword, and the new element takes place 1 because 23 holds place 0.
    EXPECT_EQ(making->calls.back(), "elements");
    EXPECT_EQ(making->calls[making->calls.size() - 2], "limit 3");
    EXPECT_EQ(s.siElementSlot[1], 25);
}

// Follows the queue one step further: each operation becomes one message. Move gives 303, exchange
// 305, use 306, unseal 7223 and applying the scroll 310. Drop gives 307 for the food but 7312 for
// the activated sword.
TEST_F(InventoryOperationsTest, TheActionPumpSendsWhatTheWindowsQueue) {
    Put(20, Item(kSword));
    Put(21, Item(kFood, 2));
    Put(22, Item(kHelmet));
    Put(0, Item(kHelmet));
    Put(23, Item(kSword, 1, true));
    // The food's record gets the use flag before the pump runs; the tests that stop at the queue
    // do without it.
    items->GetItemInfo(kFood)->uiAtb |= ITEMINFOATB_CANUSEITEM;
    auto pump = [this] {
        // Clears earlier messages so that the result holds just the types of this one run.
        client->sent.clear();
        RunDialogActionPump(client.get());
        return SentTypes();
    };
    Inv()->OnDoubleClick(20);
    EXPECT_EQ(pump(), (std::vector<UI16>{303}));
    Inv()->OnDoubleClick(22);
    EXPECT_EQ(pump(), (std::vector<UI16>{305}));
    Inv()->UseItem(21);
    EXPECT_EQ(pump(), (std::vector<UI16>{306}));
    UI8 data[88] = {};
    SI32 slot = 23;
    std::memcpy(data, &slot, 4);
    std::memcpy(data + 4, &Inv()->GetCopy(23), 84);
    Inv()->RetMsgBox(true, 3, data, 88);
    EXPECT_EQ(pump(), (std::vector<UI16>{7223}));
    SI16 slot16 = 21;
    std::memcpy(data, &slot16, 2);
    std::memcpy(data + 2, &Inv()->GetCopy(21), 84);
    // The buffer is reused with the shorter layout, so the length 86 keeps the two bytes left over
    // from box 3 out of it.
    Inv()->RetMsgBox(true, 2, data, 86);
    EXPECT_EQ(pump(), (std::vector<UI16>{307}));
    slot16 = 20;  // the sword is activated
    std::memcpy(data, &slot16, 2);
    std::memcpy(data + 2, &Inv()->GetCopy(20), 84);
    Inv()->RetMsgBox(true, 2, data, 86);
    EXPECT_EQ(pump(), (std::vector<UI16>{7312}));
    // a scroll put on the sword
    cltItem sword = Item(kSword);
    sword.SetDurabilityBits(30);
    Put(25, sword);
    Put(26, Item(kScroll, 2));
    // Slot -1 is no cell and must queue nothing, or the pump below would return more than the 310.
    Inv()->OnDoubleClick(-1);
    // Builds the hold by hand: held slot and mouse capture together are the state that PickUp
    // leaves behind.
    CNNewInventoryDlg::SetHeldSlot(26);
    MainManager<CInterfaceMgr>(client.get())->SetImageCapture(1, 0);
    MouseOver(Inv(), Inv()->GetList());
    Hover(25);
    Event(EVENT_LISTVIEW_LBUTTONDOWN);
    EXPECT_EQ(pump(), (std::vector<UI16>{310}));
}

}  // namespace

namespace {

// The selection keeps its own item copies, so Action has to compare them with the slots. A smaller
// stack of the same item stays selected with its new count, 3 becoming 1. A slot that now holds
// another item loses its entry, and unique and position go back to 0.
TEST_F(InventoryOperationsTest, TheActionPassKeepsTheMakingSelectionInStepWithTheItems) {
    RecordingMaking* making = Making();
    Put(15, Item(kFood, 3));
    Put(16, Item(kBox, 2));
    Inv()->AddMaterial(15);
    Inv()->AddMaterial(16);
    // Adding the materials already made calls to the making window; they are dropped so that those
    // of the pass stand alone.
    making->calls.clear();
    Put(15, Item(kFood, 1), false);  // fewer of the same
    Put(16, Item(kBook, 2), false);  // another item in the slot
    Inv()->Action();
    const sMakingSelection& s = CNNewInventoryDlg::MakingSelection();
    EXPECT_EQ(s.clMaterial[0].siItemNum, 1);
    EXPECT_EQ(s.clMaterial[1].siUnique, 0);
    EXPECT_EQ(s.siMaterialPos[1], 0);
    ASSERT_FALSE(making->calls.empty());
    EXPECT_EQ(making->calls.front(), "materials");
    EXPECT_EQ(making->clMaterials[0].siItemNum, 1);
    // nothing changed: nothing shown again
    making->calls.clear();
    // The first pass brought the copies up to date, so a second one finds no difference and leaves
    // the making window alone.
    Inv()->Action();
    EXPECT_TRUE(making->calls.empty());
}

}  // namespace
