// The item-list selection: filling a list view from the inventory (slots 15..79 at slot - 15), an
// item array and a price list, the selection copy, the change tests and the bounds of each.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/items/cltItemManager.h"
#include "dialogs/base/structure/CItemListSelection.h"
#include "interface/CListView.h"
#include "interface/ListRows.h"
#include "tests/client/ActionFixture.h"

namespace {

constexpr SI32 kPotion = 5000;  // piles, traded on the cross-server market
constexpr SI32 kHerb = 5001;    // piles, never traded there
constexpr SI32 kSword = 6000;   // does not pile
constexpr SI32 kBound = 5002;   // piles, may not be traded

// The four filled slots lie at both ends of the shown range and between them: 15 is the first slot
// the view shows and 79 the last, so an offset or a bound that is off by one changes the result of
// Slots().
class ItemListSelectionTest : public testsupport::ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        // siValue3 decides the market fill. The potion's 5 and the sword's 1 are shown there,
        // while the herb, equally an ITEMTYPE_HEAL, drops out with 0.
        AddItem(kPotion, ITEMTYPE_HEAL)->siValue3 = 5;
        AddItem(kHerb, ITEMTYPE_HEAL)->siValue3 = 0;
        AddItem(kSword, ITEMTYPE_SWORD)->siValue3 = 1;
        AddItem(kBound, ITEMTYPE_HEAL)->uiAtb |= ITEMINFOATB_NOTTRADE;
        Give(15, kPotion, 20);
        Give(20, kHerb, 3);
        Give(30, kSword, 1);
        Give(79, kBound, 2);
    }
    void Give(SI32 slot, SI32 unique, SI16 count) {
        cltItem& item = Person().clCharItem.clItem[slot];
        item.InitUnique(unique);
        item.siItemNum = count;
    }
    // The view's filled slots.
    std::string Slots() const {
        // Gives view positions in ascending order, not inventory slots, parted by single blanks.
        // An empty view gives an empty string.
        std::string out;
        for (SI16 s = 0; s < 80; ++s)
            if (view.GetItem(s)) out += (out.empty() ? "" : " ") + std::to_string(s);
        return out;
    }
    static cltItem Item(SI32 unique, SI16 count) {
        cltItem item;
        item.InitUnique(unique);
        item.siItemNum = count;
        return item;
    }

    // Declared before the selection, which is handed its address, so the view is destroyed after
    // it.
    CListView view{nullptr};
    CItemListSelection selection;
};

TEST_F(ItemListSelectionTest, TheInventoryShowsItsSlotsAtSlotLess15AndTheSelectedIndexIsTheSlot) {
    selection.SetItems(80, &view, nullptr, CItemListSelection::MODE_ITEMS);
    selection.FillFromInventory(false);
    // Each position is the slot less 15: 15, 20, 30 and 79 become 0, 5, 15 and 64.
    EXPECT_EQ(Slots(), "0 5 15 64");
    EXPECT_EQ(view.GetItem(5)->uiCount, 3);
    // View position 15 stands for inventory slot 30, the sword. The selected index is therefore 15
    // + 15 = 30, a place in the selection's own copy.
    view.m_siSelectedSlot = 15;
    EXPECT_NE(selection.UpdateSelection(), 0);
    EXPECT_EQ(selection.GetSelectedIndex(), 30);
    EXPECT_EQ(selection.GetSelectedItem().siUnique, kSword);
    EXPECT_TRUE(selection.IsSelectionUnchanged(true));
    // nothing selected: the copy is cleared
    view.m_siSelectedSlot = -1;
    EXPECT_EQ(selection.UpdateSelection(), 0);
    EXPECT_EQ(selection.GetSelectedIndex(), -1);
    EXPECT_TRUE(selection.GetSelectedItem().IsEmpty());
    // An empty selection never counts as unchanged here, even though nothing has moved since the
    // last update.
    EXPECT_FALSE(selection.IsSelectionUnchanged(true));
}

TEST_F(ItemListSelectionTest, TheFiltersLeaveOutWhatMayNotPileOrTrade) {
    selection.SetItems(80, &view, nullptr, CItemListSelection::MODE_ITEMS);
    selection.FillFromInventory(true);
    EXPECT_EQ(Slots(), "0 5");  // not the sword, not the bound item
    // The second fill replaces the first without a clear in between: position 5 is gone and the
    // sword is back at 15, since this filter does not ask for piling.
    selection.FillFromInventoryForTrade();
    EXPECT_EQ(Slots(), "0 15");  // the herb and the bound item are not for the market
    // every slot is copied whatever is shown
    EXPECT_EQ(selection.GetItem(79)->siUnique, kBound);
}

TEST_F(ItemListSelectionTest, TheInventoryChangeSeesOneByteOfTheLastSlot) {
    selection.SetItems(80, &view, nullptr, CItemListSelection::MODE_ITEMS);
    // The fill also takes the copy that IsInventoryChanged compares with, so the test right after
    // it finds no difference.
    selection.FillFromInventory(false);
    EXPECT_FALSE(selection.IsInventoryChanged());
    // Flipping one bit changes the byte whatever it held. No named field is touched, so only a
    // comparison of the item's raw bytes up to this offset notices it.
    reinterpret_cast<UI8*>(&Person().clCharItem.clItem[79])[83] ^= 1;
    EXPECT_TRUE(selection.IsInventoryChanged());
}

TEST_F(ItemListSelectionTest, AnArrayOfFewerThan80ItemsIsNeitherFilledNorCompared) {
    // Slot 15 would fit into 40 items, yet it stays empty: the fill is refused as a whole, not cut
    // short. The comparison then reports no change although the inventory holds items.
    selection.SetItems(40, &view, nullptr, CItemListSelection::MODE_ITEMS);
    selection.FillFromInventory(false);
    EXPECT_EQ(Slots(), "");
    EXPECT_TRUE(selection.GetItem(15)->IsEmpty());
    EXPECT_FALSE(selection.IsInventoryChanged());
}

TEST_F(ItemListSelectionTest, AnItemArrayIsShownFromSlotZeroAndComparedByItsBytes) {
    // The empty item in the middle keeps its place, so the sword is shown at 2 and not moved up to
    // 1.
    const cltItem source[3] = {Item(kPotion, 2), Item(0, 0), Item(kSword, 1)};
    selection.SetItems(3, &view, source, CItemListSelection::MODE_ITEMS);
    // A null array stands for the one given to SetItems, here and in IsItemsChanged below.
    selection.FillFromItems(nullptr, false);
    EXPECT_EQ(Slots(), "0 2");
    EXPECT_FALSE(selection.IsItemsChanged(nullptr));
    cltItem changed[3] = {source[0], source[1], source[2]};
    changed[2].siItemNum = 2;
    EXPECT_TRUE(selection.IsItemsChanged(changed));
    EXPECT_EQ(selection.FindItem(kSword), 2);
    EXPECT_EQ(selection.FindItem(kHerb), -1);
    // Unique 0 is never found, though the empty item at index 1 carries it.
    EXPECT_EQ(selection.FindItem(0), -1);
    // a selected index equal to the count selects nothing
    view.m_siSelectedSlot = 3;
    EXPECT_EQ(selection.UpdateSelection(), 0);
    EXPECT_EQ(selection.GetSelectedIndex(), -1);
}

TEST_F(ItemListSelectionTest, APriceListFillsItsEntriesWithTheirKeysUpToTwelve) {
    sItemPriceList list;
    // The whole structure is compared by memcmp below, so the bytes the loop does not set need a
    // known value too.
    std::memset(&list, 0, sizeof list);
    for (SI32 i = 0; i < MAX_ITEM_PRICE_LIST; ++i) {
        list.siKey[i] = 100 + i;
        list.clItem[i] = Item(kPotion, static_cast<SI16>(i + 1));
    }
    // Thirteen items are one more than the price entries. Position 12 thus lies within the item
    // count, and only the bound of the price list can refuse it.
    selection.SetItems(13, &view, nullptr, CItemListSelection::MODE_PRICELIST);
    selection.FillFromPriceList(&list);
    EXPECT_EQ(view.GetItemCount(), 12);
    EXPECT_EQ(std::memcmp(selection.GetPriceList(), &list, sizeof list), 0);
    view.m_siSelectedSlot = 4;
    EXPECT_EQ(selection.UpdateSelection(), 4);
    // Entry 4 was given key 100 + 4 = 104 and count 4 + 1 = 5. All entries hold the same potion,
    // so FindItem below returns the first, 0.
    EXPECT_EQ(selection.GetSelectedKey(), 104);
    EXPECT_EQ(selection.GetSelectedItem().siItemNum, 5);
    EXPECT_EQ(selection.FindItem(kPotion), 0);
    // past the twelve entries nothing is selected
    view.m_siSelectedSlot = 12;
    EXPECT_EQ(selection.UpdateSelection(), 0);
    EXPECT_EQ(selection.GetSelectedIndex(), -1);
}

TEST_F(ItemListSelectionTest, ThePriceLineIsTheMarketPriceElseTheCrossServerOrder) {
    std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
    // Every country column gets the same text, so the result does not depend on which one the
    // client reads.
    for (auto [key, t] : {std::pair<int, const char*>{280, "sells for "}, {611, " won"}, {6200, "order "}, {6147, " wm"}})
        texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
    testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
    client->LoadTexts();
    const cltItem source[2] = {Item(kPotion, 1), Item(kPotion, 2)};
    // Only array index 0 gets a market price. Index 1 holds the same potion without one and so
    // falls back to the order.
    Person().clMarketAccount.clPrice[0].Set(1500);
    const SI64 order = 70000;
    // The amount is written over the first eight bytes of the account, where the price line finds
    // the potion's order.
    std::memcpy(&Person().clWorldMarket, &order, sizeof order);
    selection.SetItems(2, &view, nullptr, CItemListSelection::MODE_ITEMS);
    selection.FillFromItems(source, true);
    const std::string first = view.GetItem(0)->szToolTip, second = view.GetItem(1)->szToolTip;
    EXPECT_NE(first.find("sells for 1,500 won"), std::string::npos) << first;
    EXPECT_NE(second.find("order 70,000 wm"), std::string::npos) << second;
    // With false the same items are filled again and the tool tip carries no price line.
    selection.FillFromItems(source, false);
    EXPECT_EQ(std::string(view.GetItem(0)->szToolTip).find("sells"), std::string::npos);
}

}  // namespace
