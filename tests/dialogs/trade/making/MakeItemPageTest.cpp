// The making window's tabs and close, and its item-making page: the selection told to the server,
// the makeable list, the count, the materials' and tools' removal, the recipe fill and the drops.
#include <gtest/gtest.h>

#include "NLib/CountrySwitches.h"
#include "platform/UiMsg.h"
#include "common/protocol/Msg0300Items.h"
#include "common/protocol/Msg0300Making.h"
#include "common/protocol/Msg5700Quest.h"
#include "tests/dialogs/trade/making/MakingFixture.h"
#include "tests/support/FakeQuestManager.h"

namespace makingtest {
namespace {

using testsupport::Bytes;

// Each test starts from the same stock: 250 irons in slot 15, a hammer without a date in slot 16,
// and a potion recipe of two irons. A test opens the window, puts slots on the page through the
// inventory double, and then compares the packets, notices and queued operations that the fixture
// recorded.
class MakeItemPageTest : public MakingFixture {
protected:
    static constexpr SI32 kPotion = 2000;  // made of two irons, stackable
    static constexpr SI32 kHammer = 6000;  // a tool (an object item)

    void SetUp() override {
        MakingFixture::SetUp();
        cltItemInfo* potion = AddItem(kPotion, 17);  // making kind 3
        // Two irons go into one potion, so the 250 irons of slot 15 make 250 / 2 = 125. The list
        // text and the count limits in the tests rest on this number.
        potion->clMaterial[0] = {kIron, 2};
        AddItem(kHammer, 1);
        PutItem(15, kIron, 250);
        // The hammer gets no date here, which counts as sealed for an object item; the drop test
        // has to date this slot before the page accepts it.
        Slot(16).InitUnique(kHammer);
        ClearRecords();
    }
    // The window opened and the slot added as a material.
    void OpenWith(SI32 slot) {
        // The window has to be open before the slot is added: opening wipes the selection, and the
        // double can hand its list only to a window that exists.
        ASSERT_NE(Window(), nullptr);
        Inventory()->AddMaterial(slot);
    }
    // The combo's entry of the potion picked, as the player picks it.
    void Pick(const char* count) {
        // A fatal assertion in a helper ends the helper but not the test that called it, so the
        // caller's own checks still run after a failure here.
        ASSERT_GT(MakePage()->GetKindBox()->GetCount(), 0);
        // The entry is chosen before the count is typed, because choosing rewrites the count box:
        // "1" for an item that does not stack, empty for one that does.
        MakePage()->GetKindBox()->SetCurSel(0, true);
        MakePage()->GetCountBox()->SetText(count);
    }
};

TEST_F(MakeItemPageTest, OpeningTellsTheServerAllTwentyNineEntriesAreEmptyAndClearsTheCopies) {
    // Stale values are planted inside the lists before the window exists, so the zero checks
    // further down prove that the opening clears them and do not just read a fresh selection.
    Inventory()->clSelection.clMaterial[3].InitUnique(kIron);
    Inventory()->clSelection.siMaterialPos[3] = 18;
    Inventory()->clSelection.clTool[1].InitUnique(kHammer);
    Inventory()->clSelection.siCharTool[1] = 16;
    ClearRecords();
    ASSERT_NE(Window(), nullptr);
    const auto selects = Bodies(MSG_MAKING_SELECT);
    ASSERT_EQ(selects.size(), 29u);
    // Each request names one entry, from 0 to 28 in order, followed by 0 for "empty".
    for (SI32 i = 0; i < 29; ++i) EXPECT_EQ(selects[i], Bytes().Put<SI32>(i).Put<SI32>(0).v) << i;
    // Bodies() cuts the header off, so the raw messages are measured here: 5 header bytes and two
    // 4-byte numbers make 13.
    for (const auto& m : client->sent) {
        if (GetPacketType(m.data()) == MSG_MAKING_SELECT) {
            EXPECT_EQ(m.size(), 13u);
        }
    }
    EXPECT_EQ(Selection().clMaterial[3].siUnique, 0);
    EXPECT_EQ(Selection().siMaterialPos[3], 0);
    EXPECT_EQ(Selection().clTool[1].siUnique, 0);
    // The opening clears the character's tool slot too, unlike the removal of a tool by right
    // click, which leaves it set.
    EXPECT_EQ(Selection().siCharTool[1], 0);
    // the enchanting page, built first, cancels its selection and asks whether enchanting is open
    EXPECT_EQ(Bodies(MSG_ENCHANT_SELECT), std::vector<std::vector<UI8>>{std::vector<UI8>(28, 0)});
    EXPECT_EQ(Bodies(MSG_ENCHANT_OPEN_ASK), std::vector<std::vector<UI8>>{{1}});
    EXPECT_TRUE(MakePage()->IsShown());
    EXPECT_FALSE(EnchantPage()->IsShown());
    EXPECT_FALSE(Window()->GetMakeTab()->IsEnabled());
    // its place is the large screen's: on the small one its right edge keeps to the view's
    EXPECT_EQ(Window()->m_siX, 880 - Window()->m_siWidth);
    EXPECT_EQ(Window()->m_siY, 205);
    client->DestroyInterface(Window());
    // The old window is destroyed before the mode changes, so the next Window() call opens a new
    // one that takes its place from the new resolution.
    client->SetResolutionFromScreenMode(2, false);
    EXPECT_EQ(Window()->m_siX, 635);
    EXPECT_EQ(Window()->m_siY, 205);
}

TEST_F(MakeItemPageTest, TheTabsSwapThePagesAndTheOpenTabOnlyRedrawsItsButton) {
    Window()->OnEvent(EVENT_BUTTON_CLICKED, CNNewMakeItemDlg::ID_ENCHANT_TAB);
    EXPECT_TRUE(EnchantPage()->IsShown());
    EXPECT_FALSE(MakePage()->IsShown());
    EXPECT_FALSE(Window()->GetEnchantTab()->IsEnabled());
    EXPECT_TRUE(Window()->GetMakeTab()->IsEnabled());
    // The frame is overwritten with 0 first, so the next check reads what the repeated
    // ShowEnchantPage() call writes and not what was left by the tab click.
    Window()->GetMakeTab()->m_siImageFrame = 0;
    Window()->ShowEnchantPage();
    EXPECT_EQ(Window()->GetMakeTab()->m_siImageFrame, CNNewMakeItemDlg::kOpenTabFrame);
    EXPECT_TRUE(EnchantPage()->IsShown());
    Window()->OnEvent(EVENT_BUTTON_CLICKED, CNNewMakeItemDlg::ID_MAKE_TAB);
    EXPECT_TRUE(MakePage()->IsShown());
    EXPECT_FALSE(EnchantPage()->IsShown());
}

TEST_F(MakeItemPageTest, TheMaterialsListWhatTheyMakeWithItsCount) {
    OpenWith(15);
    CComboBox* kinds = MakePage()->GetKindBox();
    ASSERT_EQ(kinds->GetCount(), 1);
    // Text 676 is "%s (%d)", filled with the item's name and the makeable count 250 / 2.
    EXPECT_STREQ(kinds->GetItemText(0), "Item (125)");
    ASSERT_NE(MakePage()->GetMaterialList()->GetItem(0), nullptr);
    // The list keeps the full stack of 250, not the share that one potion uses.
    EXPECT_EQ(MakePage()->GetMaterialList()->GetItem(0)->uiCount, 250);
}

// A count is accepted from 1 to 125. Both ends are tried, together with empty, zero, negative and
// one too many, and a number of twenty digits that does not fit even 64 bits.
TEST_F(MakeItemPageTest, OnlyAWholeCountWithinTheMakeableCountQueuesTheMaking) {
    OpenWith(15);
    struct Case {
        const char* count;
        bool queued;
    };
    // 65,636 would read as 100 when taken as a 16-bit number
    for (const Case& t : {Case{"", false}, Case{"0", false}, Case{"-3", false}, Case{"126", false},
                          Case{"65636", false}, Case{"99999999999999999999", false}, Case{"125", true},
                          Case{"1", true}}) {
        SCOPED_TRACE(t.count);
        // The entry is picked again on each round, since an accepted making may have rebuilt the
        // list and dropped the choice.
        Pick(t.count);
        MakePage()->OnEvent(EVENT_BUTTON_CLICKED, CNNewItemDlg::ID_PROCESS);
        const std::vector<std::string> expected =
            t.queued ? std::vector<std::string>{"20005 2000 " + std::string(t.count)} : std::vector<std::string>{};
        // Queued() empties the queue as it reads, so an operation from one case cannot show up in
        // the next. The expected text is the operation code, the item and the count, such as
        // "20005 2000 125".
        EXPECT_EQ(Queued(), expected);
        EXPECT_EQ(MakePage()->GetKindBox()->GetCount(), 1);  // the list is rebuilt or kept
    }
}

// Process() only queues the making; the action pump takes it from the queue later and turns it
// into the request. The character's state is therefore tested at the pump, after the page has
// already accepted the count.
TEST_F(MakeItemPageTest, TheQueuedMakingGoesOutAsRequest300WithTheMakingKindOfTheTypeUnlessTheCharacterIsMaking) {
    OpenWith(15);
    Pick("7");
    MakePage()->Process();
    // Records are cleared between queuing and pumping, so what is found afterwards was sent by the
    // pump.
    ClearRecords();
    RunDialogActionPump(client.get());
    // The body is 8 bytes: item 2000, count 7 and a zero as 16-bit numbers, then making kind 3,
    // which belongs to the potion's item type 17, and a zero byte.
    EXPECT_EQ(Bodies(MSG_USEITEM_SPECIAL),
              std::vector<std::vector<UI8>>{Bytes().Put<SI16>(kPotion).Put<SI16>(7).Put<SI16>(0).Put<UI8>(3).Put<UI8>(0).v});
    // while the character is making, the pump shows the making notice instead
    me->uiFormByte = 1;  // the making state the server's answer 302 sets
    Pick("7");
    MakePage()->Process();
    ClearRecords();
    RunDialogActionPump(client.get());
    EXPECT_TRUE(Bodies(MSG_USEITEM_SPECIAL).empty());
    EXPECT_EQ(Notices(), std::vector<std::string>{"t5893/t8416"});
    me->uiFormByte = 0;  // the making over
    Pick("7");
    MakePage()->Process();
    ClearRecords();
    RunDialogActionPump(client.get());
    EXPECT_EQ(Bodies(MSG_USEITEM_SPECIAL).size(), 1u);
}

TEST_F(MakeItemPageTest, AnItemThatDoesNotStackFixesTheCountAtOneReadOnly) {
    cltItemInfo* sword = items->GetItemInfo(kSword);
    // The recipe is set before the window opens because the list of makeable items is worked out
    // when the materials reach the page. Five irons each give 250 / 5 = 50 swords.
    sword->clMaterial[0] = {kIron, 5};
    OpenWith(15);
    CComboBox* kinds = MakePage()->GetKindBox();
    ASSERT_EQ(kinds->GetCount(), 2);
    // Both items carry the name "Item", so the count in the text tells them apart, and the test
    // does not depend on their order. With two entries, 1 - swordEntry is the potion's.
    const SI16 swordEntry = std::string(kinds->GetItemText(0)) == "Item (50)" ? 0 : 1;
    kinds->SetCurSel(swordEntry, true);
    EXPECT_STREQ(MakePage()->GetCountBox()->GetText(), "1");
    EXPECT_TRUE(MakePage()->GetCountBox()->IsReadOnly());
    // Going back to the stackable potion has to undo both effects of the sword: the fixed "1" is
    // emptied and the box can be edited again.
    kinds->SetCurSel(static_cast<SI16>(1 - swordEntry), true);
    EXPECT_STREQ(MakePage()->GetCountBox()->GetText(), "");
    EXPECT_FALSE(MakePage()->GetCountBox()->IsReadOnly());
}

TEST_F(MakeItemPageTest, ARightClickedMaterialIsToldEmptyButATooIsRemovedWithoutARequest) {
    OpenWith(15);
    // The tool is added before the records are cleared, so nothing sent while filling the page is
    // counted against the two removals.
    Inventory()->AddTool(16);
    ClearRecords();
    CListView* materials = MakePage()->GetMaterialList();
    materials->SetFocus(true);
    ASSERT_NE(materials->GetItem(0), nullptr);
    // the cell is selected by the right press over it
    materials->MouseProc(platform::WM_RBUTTONDOWN, 12, 12, nullptr, nullptr);
    ASSERT_EQ(materials->GetSelectedIndex(), 0);
    MakePage()->OnEvent(EVENT_LISTVIEW_RBUTTONUP, CNNewItemDlg::ID_MATERIALS);
    EXPECT_EQ(Bodies(MSG_MAKING_SELECT), std::vector<std::vector<UI8>>{Bytes().Put<SI32>(0).Put<SI32>(0).v});
    // The inventory cell of slot 15 gets its mark taken off, which the double records as
    // "slot=flag".
    EXPECT_EQ(Inventory()->clFlags, std::vector<std::string>{"15=0"});
    EXPECT_EQ(Selection().clMaterial[0].siUnique, 0);
    EXPECT_EQ(materials->GetItem(0), nullptr);
    EXPECT_EQ(MakePage()->GetMaterial(0).siUnique, 0);

    ClearRecords();
    CListView* tools = MakePage()->GetToolList();
    tools->SetFocus(true);
    // The tool list starts at 10,220 in the layout, so 12,232 lies in its first cell.
    tools->MouseProc(platform::WM_RBUTTONDOWN, 12, 232, nullptr, nullptr);
    ASSERT_EQ(tools->GetSelectedIndex(), 0);
    MakePage()->OnEvent(EVENT_LISTVIEW_RBUTTONUP, CNNewItemDlg::ID_TOOLS);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(tools->GetItem(0), nullptr);
    EXPECT_EQ(Selection().clTool[0].siUnique, 0);
    EXPECT_EQ(Selection().siCharTool[0], 16);  // the server and the character keep the tool's slot
}

TEST_F(MakeItemPageTest, WithTheWholeInventorySwitchChoosingAnItemFillsTheListsFromItsRecipe) {
    // The switch is set before the window opens, so the very first list is already built from the
    // whole inventory.
    client->SetCountrySwitch(Switch_AutoMakeItem, true);
    items->GetItemInfo(kPotion)->siToolUnique[0] = kHammer;
    ASSERT_NE(Window(), nullptr);
    // the whole inventory is offered, so the potion is listed with no material on the page
    ASSERT_EQ(MakePage()->GetKindBox()->GetCount(), 1);
    // The 29 requests of the opening are dropped here; the ten counted below come from the choice
    // alone.
    ClearRecords();
    MakePage()->GetKindBox()->SetCurSel(0, true);
    EXPECT_EQ(Inventory()->clAdded, (std::vector<std::string>{"material 15", "tool 16"}));
    EXPECT_EQ(Bodies(MSG_MAKING_SELECT).size(), 10u);  // the clear of the first ten entries

    // a recipe whose first material is missing leaves the lists empty and adds no tool
    items->GetItemInfo(kPotion)->clMaterial[0] = {7777, 1};
    items->GetItemInfo(kPotion)->clMaterial[1] = {kIron, 1};
    // ClearRecords() does not touch the list of add operations, so it is emptied by hand.
    Inventory()->clAdded.clear();
    MakePage()->FillFromRecipe();
    EXPECT_TRUE(Inventory()->clAdded.empty());
    EXPECT_EQ(MakePage()->GetMaterialList()->GetItem(0), nullptr);
    EXPECT_EQ(MakePage()->GetToolList()->GetItem(0), nullptr);
}

// OnDrop() returns true for a drop aimed at one of its lists, even when the item is then refused
// with a notice; false means that the drop was not for this page.
TEST_F(MakeItemPageTest, DropsFromTheInventoryGoToItsAddOperationsAndASealedToolIsRefused) {
    sDragItem material = Drop(15, Slot(15), CNNewItemDlg::kDialogId, CNNewItemDlg::ID_MATERIALS);
    EXPECT_TRUE(MakePage()->OnDrop(&material));
    cltItem sealed;
    sealed.InitUnique(kHammer);  // an object item with no date: sealed
    sDragItem tool = Drop(17, sealed, CNNewItemDlg::kDialogId, CNNewItemDlg::ID_TOOLS);
    EXPECT_TRUE(MakePage()->OnDrop(&tool));
    EXPECT_EQ(Notices(), std::vector<std::string>{"t5662/t5663"});
    // Any date unseals the hammer, so the same kind of item is now accepted. The refused drop from
    // slot 17 leaves no "tool 17" among the add operations.
    Slot(16).uiDateYear = 26;
    Slot(16).uiDateMonth = Slot(16).uiDateDay = 1;
    tool = Drop(16, Slot(16), CNNewItemDlg::kDialogId, CNNewItemDlg::ID_TOOLS);
    EXPECT_TRUE(MakePage()->OnDrop(&tool));
    EXPECT_EQ(Inventory()->clAdded, (std::vector<std::string>{"material 15", "tool 16"}));
    sDragItem elsewhere = Drop(15, Slot(15), CNNewItemDlg::kDialogId, CNNewItemDlg::ID_KIND);
    EXPECT_FALSE(MakePage()->OnDrop(&elsewhere));
    elsewhere = Drop(15, Slot(15), CNNewItemDlg::kDialogId, CNNewItemDlg::ID_MATERIALS);
    // The target is right this time and the source window is changed from 197 to 116, so the
    // source alone causes the refusal.
    elsewhere.siSourceDialogId = 116;
    EXPECT_FALSE(MakePage()->OnDrop(&elsewhere));
}

TEST_F(MakeItemPageTest, ClosingClearsTheWholeSelectionAndLetsTheInventoryRedraw) {
    OpenWith(15);
    // Enchanting fields are filled directly, although the making page is the open one, to show
    // that closing clears both halves of the selection.
    Selection().siEnchantItemSlot = 20;
    Selection().siEnchantType = 3;
    Selection().clElement[2].InitUnique(5350);
    Window()->OnEvent(EVENT_BUTTON_CLICKED, 0);
    EXPECT_EQ(Selection().clMaterial[0].siUnique, 0);
    EXPECT_EQ(Selection().siMaterialPos[0], 0);
    EXPECT_EQ(Selection().siEnchantItemSlot, 0);
    EXPECT_EQ(Selection().siEnchantType, 0);
    EXPECT_EQ(Selection().clElement[2].siUnique, 0);
    EXPECT_EQ(Inventory()->siRefreshes, 1);
    // The window is looked up after the manager has carried out its pending deletes, and through
    // GetDialog(), because Window() would open a new one.
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(CNNewMakeItemDlg::kIndex), nullptr);
}

TEST_F(MakeItemPageTest, QuestsOfTheMaterialsAndTheEnchantTabAreReported) {
    // The fake reports quests of kinds 86 and 90 as under way with the same values, so the kind is
    // what tells the two reports apart.
    testsupport::InstallFakeQuestManager(*client)->isQuestGoing = [](SI32, SI32 kind, cltQuestGoing* going) {
        if (kind != 86 && kind != 90) return false;
        *going = {4, 9, 1, 2, 0, 0, 0};
        return true;
    };
    ASSERT_NE(Window(), nullptr);
    ClearRecords();
    MakePage()->OnEvent(EVENT_COMBOBOX_DROPDOWN, CNNewItemDlg::ID_KIND);
    // With no materials on the page, opening the combo gives a notice and reports no quest.
    EXPECT_EQ(Notices(), std::vector<std::string>{"t6139/t6145"});
    EXPECT_TRUE(Bodies(GAMEMSG_REQUEST_QUEST_PROGRESS).empty());
    SI32 slot = 30;
    // The four quest materials go to slots 30 to 33, one piece each. The iron's item record
    // already exists from the fixture, so it is not added twice.
    for (SI32 unique : {5030, 5020, 7000, 6110}) {
        if (unique != kIron) AddItem(unique, 20);
        PutItem(slot, unique, 1);
        Inventory()->AddMaterial(slot++);
    }
    ClearRecords();
    MakePage()->OnEvent(EVENT_COMBOBOX_DROPDOWN, CNNewItemDlg::ID_KIND);
    EXPECT_TRUE(Notices().empty());
    // The first two quest values (4, 9) come before the kind and the next two (1, 2) after it.
    // Five 16-bit numbers and the 5-byte header give the 15 bytes checked at the end.
    const std::vector<UI8> report86 = Bytes().Put<SI16>(4).Put<SI16>(9).Put<SI16>(86).Put<SI16>(1).Put<SI16>(2).v;
    EXPECT_EQ(Bodies(GAMEMSG_REQUEST_QUEST_PROGRESS), std::vector<std::vector<UI8>>{report86});
    ClearRecords();
    Window()->ShowEnchantPage();
    const std::vector<UI8> report90 = Bytes().Put<SI16>(4).Put<SI16>(9).Put<SI16>(90).Put<SI16>(1).Put<SI16>(2).v;
    EXPECT_EQ(Bodies(GAMEMSG_REQUEST_QUEST_PROGRESS), std::vector<std::vector<UI8>>{report90});
    EXPECT_EQ(client->sent[0].size(), 15u);
}

}  // namespace
}  // namespace makingtest
