// The item count input: splitting a stack onto the first free usable slot, dropping a chosen count,
// and the values that close it without a request.
#include <gtest/gtest.h>

#include "NLib/CountrySwitches.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexQuest.h"
#include "interface/CEditBox.h"
#include "tests/dialogs/menus/MenusFixture.h"

namespace {

using menustest::MenusFixture;
using testsupport::Bytes;
using testsupport::Message;

// Each test starts with ten pieces of food in slot 20. The same record is kept in stack, from
// which the expected messages are built.
class ItemCountInputTest : public MenusFixture {
protected:
    void SetUp() override {
        MenusFixture::SetUp();
        SetSwitch(Switch_ClickAndDrop, true);  // the slot is set, not taken from the held one
        stack = Item(kFood, 10);
        Put(20, stack);
    }
    // The slot is set before Open, which fills the count, the total and the question for it.
    // Opening the same window again keeps the slot.
    CNSelectItemCountDlg* OpenAt(SI32 slot, SI16 mode) {
        client->CreateInterface(DLG_SELECTITEMCOUNT, false);
        Count()->SetSlot(slot);
        Count()->Open(mode);
        return Count();
    }
    // Types the value and accepts it; the window is gone afterwards.
    void Enter(const char* value, bool withEnter = false) {
        Count()->GetInput()->SetText(value);
        if (withEnter) Count()->OnEvent(EVENT_EDITBOX_ENTER, CNSelectItemCountDlg::ID_INPUT);
        else Count()->OnEvent(EVENT_BUTTON_CLICKED, CNSelectItemCountDlg::ID_SUBMIT);
        MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
        EXPECT_EQ(Count(), nullptr);
    }
    // The argument types fix the layout: two 16-bit slots and a 32-bit count make 8 bytes, and the
    // whole message of 13 leaves 5 for its header.
    static Bytes Split(SI16 from, SI16 to, SI32 count) { return Bytes().Put(from).Put(to).Put(count); }

    cltItem stack;
};

TEST_F(ItemCountInputTest, ASplitGoesToTheFirstFreeSlotOfTheSectionsThePlayerHas) {
    // Fills the slots ahead of the stack. Otherwise slot 15 would be the first free one, and the
    // split would not go to 21.
    for (SI32 slot = 15; slot <= 19; ++slot) Put(slot, Item(kBox), false);
    MouseAt(300, 200);
    OpenAt(20, CNSelectItemCountDlg::MODE_SPLIT);
    EXPECT_EQ(Count()->m_siX, 300);
    EXPECT_EQ(Count()->m_siY, 200);
    Count()->Show(false);
    const SI32 w = client->GetScreenXSize(), h = client->GetScreenYSize();
    MouseAt(w - 10, h - 10);  // near the corner it opens to the left and above
    Count()->Open(CNSelectItemCountDlg::MODE_SPLIT);
    EXPECT_EQ(Count()->m_siX, w - 10 - Count()->m_siWidth);
    EXPECT_EQ(Count()->m_siY, h - 10 - Count()->m_siHeight);
    EXPECT_STREQ(Count()->GetInput()->GetText(), "0");
    EXPECT_STREQ(Count()->GetTotalBox()->GetText(), "10");
    EXPECT_STREQ(Count()->GetQuestion()->GetStoredText(), "t6424");
    EXPECT_STREQ(Count()->m_szTitle, "Item");
    Enter("3");
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], Message(341, Split(20, 21, 3)));
    EXPECT_EQ(client->sent[0].size(), 13u);

    // with the main section full: no horse, no bag, no slot
    for (SI32 slot = 21; slot <= 34; ++slot) Put(slot, Item(kBox), false);
    client->sent.clear();
    OpenAt(20, CNSelectItemCountDlg::MODE_SPLIT);
    Enter("3");
    EXPECT_TRUE(client->sent.empty());
    // the first bag's section opens with a bag, the horse's before it with a horse
    Put(10, Item(kBag), false);
    OpenAt(20, CNSelectItemCountDlg::MODE_SPLIT);
    Enter("2", true);
    Person().clHorseInfo.clHorse[0].siHorseType = 1;
    OpenAt(20, CNSelectItemCountDlg::MODE_SPLIT);
    Enter("2");
    // The first bag is still there for the last split, yet 35 is chosen over 55: the sections are
    // searched in slot order.
    EXPECT_EQ(client->sent, (std::vector<std::vector<UI8>>{Message(341, Split(20, 55, 2)), Message(341, Split(20, 35, 2))}));
}

TEST_F(ItemCountInputTest, ADropStartsWithTheWholeStackAndSendsTheChosenCount) {
    OpenAt(20, CNSelectItemCountDlg::MODE_DROP);
    EXPECT_STREQ(Count()->GetInput()->GetText(), "10");
    EXPECT_STREQ(Count()->GetQuestion()->GetStoredText(), "t6425");
    EXPECT_EQ(Count()->m_siX, (client->GetScreenXSize() - Count()->m_siWidth) / 2 + 40);
    Enter("10", true);
    ASSERT_EQ(client->sent.size(), 1u);
    // A drop carries the slot in 4 bytes and the 84 bytes of the item, 88 in all, with 5 more for
    // the header.
    EXPECT_EQ(client->sent[0], Message(307, Bytes().Put(SI32{20}).Raw(&stack, 84)));
    EXPECT_EQ(client->sent[0].size(), 93u);

    client->sent.clear();
    OpenAt(20, CNSelectItemCountDlg::MODE_DROP);
    Enter("4");
    // For a part of the stack the same item record is sent with only its number changed, so the
    // expected one is a copy holding 4.
    cltItem four = stack;
    four.siItemNum = 4;
    EXPECT_EQ(client->sent, (std::vector<std::vector<UI8>>{Message(307, Bytes().Put(SI32{20}).Raw(&four, 84))}));
}

TEST_F(ItemCountInputTest, ValuesOutsideTheStackCloseWithoutARequest) {
    // One more than the stack of 10, zero, no text and a negative number, each in both modes.
    // Enter itself checks that the window closes.
    for (const char* value : {"11", "0", "", "-1"}) {
        SCOPED_TRACE(value);
        for (SI16 mode : {CNSelectItemCountDlg::MODE_SPLIT, CNSelectItemCountDlg::MODE_DROP}) {
            OpenAt(20, mode);
            Enter(value);
        }
    }
    OpenAt(20, CNSelectItemCountDlg::MODE_DROP);
    // Cancel does not go through Enter, so the deletion queue is run here by hand.
    Count()->OnEvent(EVENT_BUTTON_CLICKED, CNSelectItemCountDlg::ID_CANCEL);
    MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
    EXPECT_EQ(Count(), nullptr);
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(ItemCountInputTest, TheTileDecidesTheDropAndSwitch126HandsItToTheDestroyWindow) {
    // a tile off the map has no collision to read: the drop stops after its text
    me->SetX(40);
    OpenAt(20, CNSelectItemCountDlg::MODE_DROP);
    Enter("10");
    // Back on the map, where the collision value 2 on the tile refuses the drop with a text of its
    // own. The two texts are compared in this order at the end.
    me->SetX(5);
    map->SetCollision(5, 5, 2);
    OpenAt(20, CNSelectItemCountDlg::MODE_DROP);
    Enter("10");
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(HeadTexts(), (std::vector<std::string>{"t1056", "t1057"}));

    // The tile is cleared first, so that the collision cannot be what keeps the request from being
    // sent.
    map->ClearCollision(5, 5, 2);
    SetSwitch(Switch_DestroyDropItem, true);
    OpenAt(20, CNSelectItemCountDlg::MODE_DROP);
    Enter("6");
    EXPECT_TRUE(client->sent.empty());
    auto* destroy = dynamic_cast<testsupport::RecordingDestroyItem*>(client->GetDialog(DLG_DESTROYITEM));
    ASSERT_NE(destroy, nullptr);
    // The destroy window must receive the chosen count and not the whole stack, so the comparison
    // runs over all 84 bytes of a copy holding 6.
    cltItem six = stack;
    six.siItemNum = 6;
    EXPECT_EQ(destroy->siPosition, 20);
    EXPECT_EQ(std::memcmp(destroy->uiItem, &six, 84), 0);
}

TEST_F(ItemCountInputTest, TheClickModelTakesTheHeldSlot) {
    SetSwitch(Switch_ClickAndDrop, false);
    // SetSlot is left out on purpose: Open has to take slot 20 from the held one and then clear
    // that to -1.
    CNNewInventoryDlg::SetHeldSlot(20);
    client->CreateInterface(DLG_SELECTITEMCOUNT, false);
    Count()->Open(CNSelectItemCountDlg::MODE_DROP);
    EXPECT_EQ(Count()->GetSlot(), 20);
    EXPECT_EQ(CNNewInventoryDlg::GetHeldSlot(), -1);
    EXPECT_EQ(Count()->GetTotal(), 10);
}

}  // namespace
