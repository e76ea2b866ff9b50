// The shop search: one request per half second and none for an empty price condition, the answer
// read whole, sorted by the search's mode with ties in the server's order, the rows keeping their
// own entries, the summary by count, the warp's refusals and confirmed request, the mini home.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg7000ShopSearch.h"
#include "dialogs/trade/make/CNPersonalShopSearchDlg.h"
#include "dialogs/trade/make/ShopSearchList.h"
#include "interface/CCheckBox.h"
#include "tests/dialogs/trade/make/MakeShopLayouts.h"
#include "tests/dialogs/trade/personal/PersonalShopFixture.h"

namespace {

using SearchDlg = CNPersonalShopSearchDlg;

// The packet bytes have no alignment guarantee, so the value is copied out with memcpy instead of
// being read through a cast pointer. The caller has to check first that sizeof(T) bytes are there,
// which is why the tests assert the packet's size before they read it.
template <class T>
T At(const UI8* p) {
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

class ShopSearchDialogTest : public pshoptest::PersonalShopFixture {
protected:
    // The order matters: the text table is written before LoadTexts reads it, and the layout
    // before CreateInterface builds the dialog from it. The clock gets a fixed start, from which
    // the tests step it by hand.
    void SetUp() override {
        PersonalShopFixture::SetUp();
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        pshoptest::AddShopTexts(texts);
        makeshoptest::AddSearchTexts(texts);
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        makeshoptest::WriteSearchLayout();
        client->CreateInterface(SearchDlg::kIndex, false);
        s = dynamic_cast<SearchDlg*>(client->GetDialog(SearchDlg::kIndex));
        ASSERT_NE(s, nullptr);
        client->CurrentClock = 10000;
    }
    // Finds the row by its item data, so the tests don't depend on the order of the types in the
    // box. If no row carries the type, the selection stays as it was and nothing fails here.
    void ChooseType(SI32 type) {
        CComboBox* types = s->Get<CComboBox>(SearchDlg::ID_ITEM_TYPE);
        for (SI16 row = 0; row < types->GetCount(); ++row)
            if (types->GetItemData(row) == type) types->SetCurSel(row, false);
    }
    void Click(SI16 id) { s->OnEvent(EVENT_BUTTON_CLICKED, id); }
    std::string Field(SI16 id) { return s->Get<CEditBox>(id)->GetText(); }
    // An entry of the list: its item, price, owner and where the shop stands.
    static void Entry(sShopSearchList& list, SI32 i, SI32 unique, SI64 price, const char* owner = "Trader",
                      SI16 map = 7, SI32 x = 3, SI32 y = 4) {
        list.clItem[i].Init();
        list.clItem[i].siUnique = static_cast<SI16>(unique);
        list.clItem[i].SetItemNum(2);
        list.siPrice[i] = price;
        std::strncpy(list.szName[i], owner, MAX_PLAYER_NAME - 1);
        // This value comes back in the location text: the entry of "Third" is shown as "at Third
        // 10".
        list.siValue1[i] = 10;
        list.siValue2[i] = map;
        list.siValue3[i] = x;
        list.siValue4[i] = y;
    }
    // Header 0 is the mode that Sort orders by, header 1 the item type. The entries are left for
    // the test to fill.
    static sShopSearchList List(SI32 mode) {
        sShopSearchList list;
        list.siHeader[0] = mode;
        list.siHeader[1] = ITEMTYPE_HEAL;
        return list;
    }
    // SetResult alone is not what the tests look at: one Action pass follows before rows and
    // fields are read.
    void Show(const sShopSearchList& list) {
        s->SetResult(list);
        s->Action();
    }
    // Raises the selection event by hand after setting the index, so that the dialog's own handler
    // runs as it would for a click.
    void SelectRow(SI16 row) {
        s->Get<CListBox>(SearchDlg::ID_LIST)->SetSelectIndex(row);
        s->OnEvent(EVENT_LISTBOX_SELECTION, SearchDlg::ID_LIST);
    }

    SearchDlg* s = nullptr;
};

TEST_F(ShopSearchDialogTest, ASearchIsSentOncePerHalfSecondAndNeverWithAnEmptyPriceCondition) {
    ChooseType(ITEMTYPE_HEAL);
    Click(SearchDlg::ID_SEARCH);
    // 499 ms is one short of the half second, so the second click must add no packet to the first.
    client->CurrentClock += 499;
    Click(SearchDlg::ID_SEARCH);
    auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    // 21 bytes are the 5 of the header and 16 of body: two SI32 and the SI64 price at offset 8.
    ASSERT_EQ(sent[0].size(), 21u);
    EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_REQUEST_SEARCHPERSONALSHOP);
    const UI8* b = sent[0].data() + kPacketHeaderSize;
    EXPECT_EQ(At<SI32>(b), 2);  // sell shops, checked at creation
    EXPECT_EQ(At<SI32>(b + 4), ITEMTYPE_HEAL);
    // The price condition is not checked yet, so the price goes out as 0.
    EXPECT_EQ(At<SI64>(b + 8), 0);

    s->Get<CCheckBox>(SearchDlg::ID_PRICE_CHECK)->SetChecked(true);
    for (const char* typed : {"", "0"}) {
        // A full second passes before each click, so the half-second limit cannot be what keeps
        // the packet back; only the empty or zero price can.
        client->CurrentClock += 1000;
        s->Get<CEditBox>(SearchDlg::ID_PRICE)->SetText(typed);
        Click(SearchDlg::ID_SEARCH);
        EXPECT_TRUE(TakeSent().empty()) << typed;
    }
    client->CurrentClock += 1000;
    s->Get<CEditBox>(SearchDlg::ID_PRICE)->SetText("1500");
    Click(SearchDlg::ID_SEARCH);
    sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(At<SI64>(sent[0].data() + kPacketHeaderSize + 8), 1500);
}

TEST_F(ShopSearchDialogTest, TheAnswerIsReadWholeOrNotAtAll) {
    sShopSearchList list = List(2);
    Entry(list, 0, kPotion, 5);
    // The body is a prefix of kShopSearchAnswerRecordAt bytes and then the record. Byte 0 has to
    // be nonzero: the last check clears it and the answer is refused although its length is right.
    // One byte too few is refused as well.
    std::vector<UI8> body(kShopSearchAnswerRecordAt + sizeof list, 0);
    body[0] = 1;
    std::memcpy(body.data() + kShopSearchAnswerRecordAt, &list, sizeof list);
    sShopSearchList read;
    ASSERT_TRUE(shopsearch::ReadAnswer(body.data(), body.size(), &read));
    EXPECT_EQ(read.clItem[0].siUnique, kPotion);
    EXPECT_FALSE(shopsearch::ReadAnswer(body.data(), body.size() - 1, &read));
    body[0] = 0;
    EXPECT_FALSE(shopsearch::ReadAnswer(body.data(), body.size(), &read));
}

TEST_F(ShopSearchDialogTest, SellShopsSortCheapestFirstOthersDearestFirstTiesInServerOrder) {
    for (SI32 mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        sShopSearchList list = List(mode);
        // Slots 0 and 3 stay empty, so the sort has to close gaps too. A and C share the price 30,
        // and A stands in the lower slot, so it must come first in both directions.
        Entry(list, 1, kPotion, 30, "A");
        Entry(list, 2, kPotion, 10, "B");
        Entry(list, 4, kPotion, 30, "C");
        Entry(list, 5, kPotion, 20, "D");
        shopsearch::Sort(list);
        // Mode 2 gives 10, 20, 30, 30, which is B, D, A, C. Modes 1 and 3 give 30, 30, 20, 10,
        // which is A, C, D, B; a plain reversal of the first order would wrongly put C before A.
        const std::vector<std::string> want =
            mode == 2 ? std::vector<std::string>{"B", "D", "A", "C"} : std::vector<std::string>{"A", "C", "D", "B"};
        for (SI32 i = 0; i < 4; ++i) EXPECT_EQ(list.szName[i], want[i]) << i;
        // C stood in slot 4 before the sort. Four entries now fill slots 0 to 3, so slot 4 must be
        // empty and hold no leftover copy.
        EXPECT_EQ(list.clItem[4].siUnique, 0);
        EXPECT_EQ(list.siHeader[0], mode);
    }
}

TEST_F(ShopSearchDialogTest, TheSummaryTellsNoneSomeOrAFullList) {
    const std::string type = items->pclItemTypeInfo[ITEMTYPE_HEAL]->GetName();
    Show(List(2));
    EXPECT_EQ(Field(SearchDlg::ID_LOCATION), "none " + type);
    EXPECT_EQ(s->Get<CListBox>(SearchDlg::ID_LIST)->GetRowCount(), 0);
    sShopSearchList some = List(2);
    Entry(some, 0, kPotion, 5);
    Entry(some, 1, kPotion, 6);
    Show(some);
    EXPECT_EQ(Field(SearchDlg::ID_LOCATION), "some " + type + " 2");
    // With MAX_SHOP_SEARCH entries the text changes its wording and drops the count, while each
    // entry still gets its row.
    sShopSearchList full = List(2);
    for (SI32 i = 0; i < MAX_SHOP_SEARCH; ++i) Entry(full, i, kPotion, i);
    Show(full);
    EXPECT_EQ(Field(SearchDlg::ID_LOCATION), "full " + type);
    EXPECT_EQ(s->Get<CListBox>(SearchDlg::ID_LIST)->GetRowCount(), MAX_SHOP_SEARCH);
}

TEST_F(ShopSearchDialogTest, ARowWarpsToItsOwnEntryPastANamelessOne) {
    sShopSearchList list = List(2);
    Entry(list, 0, kPotion, 1, "First", 7, 1, 1);
    Entry(list, 1, 9999, 2, "Nameless", 8, 2, 2);  // no such item: no row
    Entry(list, 2, kPotion, 3, "Third", 7, 5, 6);
    Show(list);
    ASSERT_EQ(s->Get<CListBox>(SearchDlg::ID_LIST)->GetRowCount(), 2);
    // Entry 1 gave no row, so row 1 belongs to entry 2. Using the row number as the entry index
    // would warp to "Nameless".
    EXPECT_EQ(s->EntryOfRow(1), 2);
    SelectRow(1);
    EXPECT_NE(Field(SearchDlg::ID_LOCATION).find("at Third 10"), std::string::npos);
    // The minimum level stays 0 and the maximum is 200, so the map itself does not stop the warp
    // and the first click fails on the ticket alone.
    sMapInfoColumns columns = {};
    columns.siMapType = 1;
    columns.siMaxLevel = 200;
    maps->SetMapInfo(kMapIndex, columns);
    Click(SearchDlg::ID_WARP);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t1413/t3192"});  // no ticket
    Put(20, SearchDlg::kWarpTicket, 1);
    Click(SearchDlg::ID_WARP);
    ASSERT_TRUE(Box());
    EXPECT_EQ(BoxText(), "t1418/ticket " + std::string(maps->GetMapName(kMapIndex) ? maps->GetMapName(kMapIndex) : "") + " 5 6");
    EXPECT_TRUE(client->sent.empty());
    s->RetMsgBox(true, 0, nullptr, 0);  // no data: nothing
    EXPECT_TRUE(client->sent.empty());
    // The record is three SI32: map, x and y. That makes 12 bytes of body and 17 with the header,
    // and the y of 6 is found at offset 8.
    const sWarpToPositionRequest where = {7, 5, 6};
    s->RetMsgBox(true, 0, reinterpret_cast<UI8*>(const_cast<sWarpToPositionRequest*>(&where)), sizeof where);
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 17u);
    EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_REQUEST_WARPTOPOSITION);
    EXPECT_EQ(At<SI32>(sent[0].data() + kPacketHeaderSize + 8), 6);
}

TEST_F(ShopSearchDialogTest, AWarpNeedsAPlacedShopAndTheMiniHomeSendsTheOwnersName) {
    sShopSearchList list = List(2);
    Entry(list, 0, kPotion, 1, "Nowhere", 0, 0, 0);
    Entry(list, 1, kPotion, 2, "Owner", 0, 4, 0);
    Show(list);
    Click(SearchDlg::ID_WARP);  // no row selected
    SelectRow(0);
    Click(SearchDlg::ID_WARP);  // map 0 at (0, 0)
    // One notice for each of the two clicks: a missing selection and an unplaced shop are refused
    // with the same text.
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t1413/t2257", "t1413/t2257"}));
    EXPECT_FALSE(Box());
    EXPECT_TRUE(client->sent.empty());
    // Row 0 is still selected after the refused warp, so the name sent must be "Nowhere" and not
    // the second row's "Owner".
    Click(SearchDlg::ID_MINIHOME);
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 29u);
    EXPECT_EQ(At<SI32>(sent[0].data() + kPacketHeaderSize), 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(sent[0].data() + kPacketHeaderSize + 4), "Nowhere");
}

TEST_F(ShopSearchDialogTest, AFlaggedMapIsOpenWhateverTheLevel) {
    sShopSearchList list = List(2);
    Entry(list, 0, kPotion, 1, "Owner", static_cast<SI16>(kMapIndex), 5, 6);
    Show(list);
    SelectRow(0);
    // The ticket is there from the start, so the level is the one thing that refuses the first
    // click: 10 against a minimum of 50, the number shown in the notice.
    Put(20, SearchDlg::kWarpTicket, 1);
    sMapInfoColumns columns = {};
    columns.siMapType = 1;
    columns.siMinLevel = 50;
    columns.siMaxLevel = 200;
    maps->SetMapInfo(kMapIndex, columns);
    SetLevel(10);
    Click(SearchDlg::ID_WARP);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t1413/t2261 50"});
    EXPECT_FALSE(Box());
    auto* villages = MainManager<cltVillageManager>(client.get());
    // A manager is installed only if the fixture has not brought one, so an existing one is not
    // replaced.
    if (!villages) villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
    ASSERT_EQ(villages->AddVillage(kMapIndex, "Town", 1, 1, 0, 0, false, false), 1);
    Click(SearchDlg::ID_WARP);
    EXPECT_TRUE(Box());
    // Still the one notice of the first click: the second opened the box without a refusal.
    EXPECT_EQ(Notices().size(), 1u);
}

}  // namespace
