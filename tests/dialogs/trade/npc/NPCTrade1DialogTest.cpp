// The NPC trade dialog: its stock request and goods, the count box, the queued buy and sell requests
// the action pump sends, the cash-item list and the results by merchant kind.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/ServiceArea.h"
#include "client/requests/DialogActionPump.h"
#include "common/protocol/Msg5200NPCTradeBodies.h"
#include "dialogs/trade/npc/CNNPCTrade1Dlg.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CListView.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/trade/npc/NPCTradeFixture.h"

namespace npctradetest {
namespace {

constexpr SI32 kMerchantId = 2;
// The dialog is opened with this unique, and it is also what the requests carry, not the character
// id 2.
constexpr SI32 kMerchantUnique = 700;
constexpr SI32 kSword = 1000;  // an object: never piled
constexpr SI32 kPotion = 1010;
constexpr SI32 kCashItem = 1020;

// A 5205 body: goods i of the kind is unique uniques[i] at price (i + 1) * 100.
std::vector<UI8> GoodsBody(SI32 kind, const std::vector<SI32>& uniques) {
    sMsgNPCGoods goods{};
    goods.siKind = kind;
    // Goods beyond the table's size are dropped, and places without a unique stay zero. The goods
    // at index 1 cost 200.
    for (size_t i = 0; i < uniques.size() && i < kNPCGoodsCount; ++i) {
        goods.clGoods[i].clItem.InitUnique(uniques[i]);
        goods.clGoods[i].clItem.siItemNum = 1;
        goods.clGoods[i].siPrice = static_cast<SI64>(i + 1) * 100;
    }
    std::vector<UI8> body(sizeof goods);
    std::memcpy(body.data(), &goods, sizeof goods);
    return body;
}

class NPCTrade1Test : public NPCTradeFixture {
protected:
    // With 15 taken off, slot 20 with 12 potions is row 5 of the inventory list, slot 21 with the
    // cash item is row 6 and slot 22 with the waiting woman's item is row 7.
    void SetUp() override {
        NPCTradeFixture::SetUp();
        WriteNPCTrade1Layout();
        AddItem(kSword, ITEMTYPE_SWORD);
        AddItem(kPotion, ITEMTYPE_HEAL);
        AddItem(kCashItem, ITEMTYPE_HEAL);
        PutItem(20, kPotion, 12);
        PutItem(21, kCashItem, 3);
        PutItem(22, CNNPCTrade1Dlg::kWaitingWomanOnlyUnique, 1);
        AddItem(CNNPCTrade1Dlg::kWaitingWomanOnlyUnique, ITEMTYPE_HEAL);
    }
    // The cash file, the service area that selects it, the merchant and the goods are all prepared
    // before the dialog exists. StoreGoods is static and puts the goods in the merchant table,
    // from which the dialog takes them.
    CNNPCTrade1Dlg* Open(SI32 kind, const std::string& cashFile = "") {
        if (!cashFile.empty()) testsupport::WriteGameFile("Item/Data/CashItemBuyInfoK.txt", cashFile);
        client->uiServiceArea = ConstServiceArea_Korea;
        AddMerchant(kMerchantId, kMerchantUnique, kind);
        std::vector<UI8> body = GoodsBody(kind, {kSword, kPotion});
        EXPECT_TRUE(CNNPCTrade1Dlg::StoreGoods(body.data(), body.size()));
        auto* dialog = Dlg<CNNPCTrade1Dlg>(CNNPCTrade1Dlg::kIndex);
        if (dialog) dialog->OpenForNPC(kMerchantUnique);
        return dialog;
    }
    // This dialog acts when the button is released over a list, so the row is set first and the
    // release event follows.
    static void SelectSlot(CNNPCTrade1Dlg* d, SI32 slot) {
        d->GetInventoryList()->m_siSelectedSlot = static_cast<SI16>(slot - 15);
        d->OnEvent(EVENT_LISTVIEW_LBUTTONUP, CNNPCTrade1Dlg::ID_INVENTORY);
    }
    static void SelectGoods(CNNPCTrade1Dlg* d, SI32 index) {
        d->GetGoodsList()->m_siSelectedSlot = static_cast<SI16>(index);
        d->OnEvent(EVENT_LISTVIEW_LBUTTONUP, CNNPCTrade1Dlg::ID_GOODS);
    }
    // SetText alone does not tell the dialog anything. The change event does, and on it the count
    // is held to the slot.
    static void Type(CNNPCTrade1Dlg* d, const char* text) {
        d->GetCountBox()->SetText(text);
        d->OnEvent(EVENT_EDITBOX_CHANGE, CNNPCTrade1Dlg::ID_COUNT);
    }
    static std::string Message(CNNPCTrade1Dlg* d) { return d->GetMessage()->GetStoredText(); }
    // The queued records, emptying the queue.
    static std::vector<std::vector<UI8>> Queued(CNNPCTrade1Dlg* d) {
        std::vector<std::vector<UI8>> out;
        // PopRequest writes through a bare pointer, so the buffer must be large enough for a whole
        // record. It returns false once the queue is empty, which ends the loop.
        std::vector<UI8> r(96);
        while (d->PopRequest(r.data())) out.push_back(r);
        return out;
    }
    // The offset counts from the start of the bytes given. Queued records have no packet header;
    // for a sent message the caller passes its Body.
    static SI32 At32(const std::vector<UI8>& r, size_t offset) {
        SI32 v;
        std::memcpy(&v, r.data() + offset, sizeof v);
        return v;
    }
    static SI16 At16(const std::vector<UI8>& r, size_t offset) {
        SI16 v;
        std::memcpy(&v, r.data() + offset, sizeof v);
        return v;
    }
};

TEST_F(NPCTrade1Test, OpeningForTheWaitingWomanAsksForItsStockAndShowsItsLook) {
    CNNPCTrade1Dlg* d = Open(KIND_WAITINGWOMAN);
    ASSERT_NE(d, nullptr);
    const std::vector<UI8> sent = TakeSent(GAMEMSG_REQUEST_NPCGOODS);
    // Thirteen bytes are the five of the header and two 32-bit values, the second being the
    // merchant's kind.
    ASSERT_EQ(sent.size(), 13u);
    EXPECT_EQ(At32(Body(sent), 0), 1);
    EXPECT_EQ(At32(Body(sent), 4), KIND_WAITINGWOMAN);
    EXPECT_EQ(Message(d), "t1172");
    EXPECT_STREQ(d->GetPortrait()->m_szImageFile, "Interface/Portrait/PortraitIcon.SPR");
    EXPECT_EQ(d->GetPortrait()->m_siImageFrame, KIND_WAITINGWOMAN - 1);
    EXPECT_TRUE(d->IsOpenedForMerchant());
    EXPECT_TRUE(d->GetSellButton()->IsShown());
    // the inventory lists slots by their number less 15, the waiting woman's own item too
    EXPECT_NE(d->GetInventoryList()->GetItem(5), nullptr);
    EXPECT_NE(d->GetInventoryList()->GetItem(7), nullptr);
}

TEST_F(NPCTrade1Test, TheWaitingWomansItemIsListedForHerOnlyAndTheAnniversaryNPCOnlySells) {
    CNNPCTrade1Dlg* d = Open(KIND_ANNIVERSARY);
    ASSERT_NE(d, nullptr);
    // The hidden item leaves its row empty while the potions stay in row 5: rows follow slot
    // numbers and do not close up.
    EXPECT_EQ(d->GetInventoryList()->GetItem(7), nullptr);
    EXPECT_NE(d->GetInventoryList()->GetItem(5), nullptr);
    EXPECT_FALSE(d->GetSellButton()->IsShown());
    EXPECT_EQ(Message(d), "t8755");
}

TEST_F(NPCTrade1Test, AGoodsAnswerFillsTheTwentyGoodsOfItsKindAndAShortOneNothing) {
    CNNPCTrade1Dlg* d = Open(KIND_WAITINGWOMAN);
    ASSERT_NE(d, nullptr);
    std::vector<SI32> twenty(20, kPotion);
    twenty[19] = kSword;
    std::vector<UI8> body = GoodsBody(KIND_WAITINGWOMAN, twenty);
    ASSERT_TRUE(CNNPCTrade1Dlg::StoreGoods(body.data(), body.size()));
    // Still the two goods from the opening. StoreGoods changed the merchant table, and the dialog
    // keeps its own copy until Action notices the change.
    EXPECT_EQ(d->GetGoodsList()->GetItemCount(), 2);
    d->Action();  // the merchant table changed: the goods follow it
    EXPECT_EQ(d->GetGoodsList()->GetItemCount(), 20);
    EXPECT_EQ(d->GetGoods(19).siUnique, kSword);
    // GoodsBody prices index 19 at (19 + 1) x 100.
    EXPECT_EQ(d->GetGoodsPrice(19), 2000);

    std::vector<UI8> other = GoodsBody(KIND_WAITINGWOMAN, {kSword});
    // A body one byte short is refused, and so is one whose kind has no place in the merchant
    // table.
    EXPECT_FALSE(CNNPCTrade1Dlg::StoreGoods(other.data(), other.size() - 1));
    other = GoodsBody(99, {kSword});
    EXPECT_FALSE(CNNPCTrade1Dlg::StoreGoods(other.data(), other.size()));  // no such merchant
    // Action runs after both refusals, so a change that had got into the table would show up in
    // the goods.
    d->Action();
    EXPECT_EQ(d->GetGoods(19).siUnique, kSword);
}

// The goods answer made the shop (it came after the shop was closed): the shop shows the goods and
// the look of the merchant the answer names; one opened for a merchant keeps to its own.
TEST_F(NPCTrade1Test, AShopTheGoodsAnswerMadeShowsThatMerchantsGoodsAndOneOpenedKeepsItsOwn) {
    std::vector<UI8> body = GoodsBody(KIND_WAITINGWOMAN, {kSword, kPotion});
    ASSERT_TRUE(CNNPCTrade1Dlg::StoreGoods(body.data(), body.size()));
    // Made without OpenForNPC, the shop belongs to no merchant yet. ShowGoods may then give it the
    // kind named by the answer, along with the greeting and the inventory.
    auto* made = Dlg<CNNPCTrade1Dlg>(CNNPCTrade1Dlg::kIndex);
    ASSERT_NE(made, nullptr);
    made->ShowGoods(KIND_WAITINGWOMAN);
    EXPECT_EQ(made->GetMerchantKind(), KIND_WAITINGWOMAN);
    EXPECT_EQ(made->GetGoodsList()->GetItemCount(), 2);
    EXPECT_EQ(Message(made), "t1172");
    EXPECT_NE(made->GetInventoryList()->GetItem(5), nullptr);

    CNNPCTrade1Dlg* d = Open(KIND_INVESTMENT);
    ASSERT_NE(d, nullptr);
    body = GoodsBody(KIND_WAITINGWOMAN, {kPotion});
    ASSERT_TRUE(CNNPCTrade1Dlg::StoreGoods(body.data(), body.size()));
    // This shop was opened for the investment NPC, so the call must leave it alone. The other
    // merchant's first goods are now potions, while this shop still shows a sword.
    d->ShowGoods(KIND_WAITINGWOMAN);
    EXPECT_EQ(d->GetMerchantKind(), KIND_INVESTMENT);
    EXPECT_EQ(d->GetGoods(0).siUnique, kSword);
    EXPECT_EQ(Message(d), "t1174");
}

TEST_F(NPCTrade1Test, SelectionsSetTheCountBoxAndTheBoxKeepsToTheSlotsCount) {
    CNNPCTrade1Dlg* d = Open(KIND_WAITINGWOMAN);
    ASSERT_NE(d, nullptr);
    // Goods are offered one at a time, so the box starts at 1. Index 1 costs (1 + 1) x 100.
    SelectGoods(d, 1);
    EXPECT_STREQ(d->GetCountBox()->GetText(), "1");
    EXPECT_EQ(Message(d), "buy at 200 gold");
    SelectSlot(d, 20);
    // A slot fills in its whole pile, so selling everything takes no typing.
    EXPECT_STREQ(d->GetCountBox()->GetText(), "12");
    EXPECT_EQ(Message(d), "sell at 40");  // a heal item's NPC price
    // The pile has 12, so 50 is cut to 12 on the change event, while 7 is within it and stays.
    Type(d, "50");
    EXPECT_STREQ(d->GetCountBox()->GetText(), "12");
    Type(d, "7");
    EXPECT_STREQ(d->GetCountBox()->GetText(), "7");
    // Choosing goods gives up the slot, so the pile of 12 no longer limits the box. The limit on
    // buying is applied by the button.
    SelectGoods(d, 0);
    Type(d, "50");  // no slot chosen any more
    EXPECT_STREQ(d->GetCountBox()->GetText(), "50");
}

// Keys typed into the count box as a player types them: the count a selection put there gives way to
// the first key wherever the caret stands, and the button sends what was typed.
TEST_F(NPCTrade1Test, ATypedCountTakesThePlaceOfTheOneASelectionPutInTheBox) {
    CNNPCTrade1Dlg* d = Open(KIND_WAITINGWOMAN);
    ASSERT_NE(d, nullptr);
    struct Case {
        const char* what;
        bool buy;       // the potion goods, else the pile of 12 potions in slot 20
        bool caretFirst;  // the caret before the filled count, else after it
        const char* keys;  // '\b' erases
        const char* shown;
    };
    const Case cases[] = {
        {"one typed after the pile's count", false, false, "1", "1"},
        {"one typed before it", false, true, "3", "3"},
        {"two keys", false, false, "10", "10"},
        {"more than the pile", false, false, "50", "12"},
        {"the count erased first", false, false, "\b\b4", "4"},
        {"the goods' one", true, false, "3", "3"},
        {"the goods' one, two keys", true, true, "25", "25"},
    };
    // The cases share one dialog. Selecting afresh in each puts the count back to 12 for the pile
    // or 1 for the goods, and the first key must replace that count. In the case of 50, the 5
    // stands until the 0 makes it exceed 12.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.buy) SelectGoods(d, 1);
        else SelectSlot(d, 20);
        CEditBox* box = d->GetCountBox();
        box->SetFocus(true);
        box->SetCaret(c.caretFirst ? 0 : static_cast<SI32>(std::strlen(box->GetText())));
        for (const char* k = c.keys; *k; ++k) {
            // CharProc takes the key and the scan value by address, so both are made anew for each
            // character.
            uintptr_t key = static_cast<unsigned char>(*k);
            intptr_t scan = 0x20001;  // from the keyboard
            box->CharProc(platform::WM_CHAR, &key, &scan);
        }
        EXPECT_STREQ(box->GetText(), c.shown);
        d->OnEvent(EVENT_BUTTON_CLICKED, c.buy ? CNNPCTrade1Dlg::ID_BUY : CNNPCTrade1Dlg::ID_SELL);
        // Reading the queue also empties it, so the next case starts with nothing queued.
        const auto queued = Queued(d);
        ASSERT_EQ(queued.size(), 1u);
        EXPECT_EQ(At16(queued[0], 14), std::atoi(c.shown));
        d->Action();  // the request's count went into the dialog's copy: back to the person's pile
    }
}

TEST_F(NPCTrade1Test, ButtonsQueueRecordsWithTheCountHeldToItsLimits) {
    CNNPCTrade1Dlg* d = Open(KIND_WAITINGWOMAN);
    ASSERT_NE(d, nullptr);
    struct Case {
        bool buy;
        SI32 index;  // goods index or slot
        const char* count;
        SI32 queuedCount;  // -1: nothing queued
    };
    // A count of zero or an empty box queues nothing. Above the limit the count is lowered and the
    // request still goes out: 5 swords become 1, and 20000 potions become 10000.
    const Case cases[] = {
        {true, 0, "5", 1},          // a sword is bought one at a time
        {true, 1, "20000", 10000},  // potions, held to 10,000
        {true, 1, "0", -1},
        {true, 1, "", -1},
        {false, 20, "3", 3},
        {false, 20, "0", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.buy ? "buy " : "sell ") + std::to_string(c.index) + " " + c.count);
        if (c.buy) SelectGoods(d, c.index);
        else SelectSlot(d, c.index);
        // No change event follows, so the box keeps the raw text and the limits seen here are
        // those the button applies.
        d->GetCountBox()->SetText(c.count);
        d->OnEvent(EVENT_BUTTON_CLICKED, c.buy ? CNNPCTrade1Dlg::ID_BUY : CNNPCTrade1Dlg::ID_SELL);
        const auto queued = Queued(d);
        if (c.queuedCount < 0) {
            EXPECT_TRUE(queued.empty());
            continue;
        }
        ASSERT_EQ(queued.size(), 1u);
        // The record holds the request code at 0, the goods index or slot at 4, the merchant's
        // unique at 8, and the item's unique and count as 16-bit values at 12 and 14.
        EXPECT_EQ(At32(queued[0], 0), c.buy ? 25001 : 25000);
        EXPECT_EQ(At32(queued[0], 4), c.index);
        EXPECT_EQ(At32(queued[0], 8), kMerchantUnique);
        EXPECT_EQ(At16(queued[0], 12), c.buy ? (c.index == 0 ? kSword : kPotion) : kPotion);
        EXPECT_EQ(At16(queued[0], 14), c.queuedCount);
    }
}

TEST_F(NPCTrade1Test, ThePumpSendsOneQueuedRequestAPassWhileThePlayerLivesAndDropsItWhileDead) {
    CNNPCTrade1Dlg* d = Open(KIND_WAITINGWOMAN);
    ASSERT_NE(d, nullptr);
    // Drops the stock request from the opening, so the list holds what the pump sends.
    client->sent.clear();
    SelectSlot(d, 20);
    d->GetCountBox()->SetText("2");
    d->OnEvent(EVENT_BUTTON_CLICKED, CNNPCTrade1Dlg::ID_SELL);
    SelectGoods(d, 1);
    d->GetCountBox()->SetText("4");
    d->OnEvent(EVENT_BUTTON_CLICKED, CNNPCTrade1Dlg::ID_BUY);
    EXPECT_EQ(d->GetQueue().GetCount(), 2);

    // The message carries the person's own item with the count that was asked for, 2, and not the
    // 12 of the pile. A bought item is built new from its unique.
    cltItem sold = Person().clCharItem.clItem[20];
    sold.siItemNum = 2;
    cltItem bought;
    bought.InitUnique(kPotion);
    bought.siItemNum = 4;
    // Builds the exact message: the length 101, the type with its low byte first, three 32-bit
    // values and the item. With 5 bytes of header and 12 of values, the item takes 84. The
    // merchant 700 is written as BC 02 00 00.
    auto golden = [](UI16 type, SI32 code, SI32 index, const cltItem& item) {
        std::vector<UI8> m = {101, 0, 0, static_cast<UI8>(type & 0xFF), static_cast<UI8>(type >> 8)};
        for (SI32 v : {code, index, kMerchantUnique})
            for (int i = 0; i < 4; ++i) m.push_back(static_cast<UI8>(static_cast<UI32>(v) >> (8 * i)));
        const UI8* p = reinterpret_cast<const UI8*>(&item);
        m.insert(m.end(), p, p + sizeof item);
        return m;
    };
    // One request goes out per pass in the order queued: the sale first, then the purchase, and
    // the third pass finds nothing.
    RunDialogActionPump(client.get());
    EXPECT_EQ(TakeSent(5200), golden(5200, 25000, 20, sold));
    RunDialogActionPump(client.get());
    EXPECT_EQ(TakeSent(5202), golden(5202, 25001, 1, bought));
    RunDialogActionPump(client.get());
    EXPECT_TRUE(client->sent.empty());

    // The goods and the count are still chosen, so one click queues another purchase. With no life
    // left the pump removes it unsent, so it cannot go out later when the player lives again.
    d->OnEvent(EVENT_BUTTON_CLICKED, CNNPCTrade1Dlg::ID_BUY);
    Person().clIP.clCommon.siLife = 0;
    RunDialogActionPump(client.get());
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(d->GetQueue().GetCount(), 0);
}

TEST_F(NPCTrade1Test, AnItemOfTheCashListCannotBeSold) {
    // Six header lines are passed over before the list begins. The one entry, 1020, is the item in
    // slot 21.
    CNNPCTrade1Dlg* d = Open(KIND_WAITINGWOMAN, "h1\nh2\nh3\nh4\nh5\nh6\n1020\tcash potion\r\n");
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->GetCashItems().GetCount(), 1);
    SelectSlot(d, 21);
    EXPECT_FALSE(d->GetSellButton()->IsEnabled());
    EXPECT_EQ(Message(d), "t5588");
    SelectSlot(d, 20);
    // Choosing a slot decides the button anew, so an item off the list switches it back on.
    EXPECT_TRUE(d->GetSellButton()->IsEnabled());
}

TEST(CashItemList, ReadsUniquesAfterSixHeadersSkippingBadLinesAndKeepsAtMost256) {
    cltCashItemList list;
    const std::string headers = "a\nb\tc\nd\ne\nf\n1\n";  // the sixth header looks like a unique
    // Only 100 and 200 are taken. The unique ends at the tab, and a trailing space or carriage
    // return does no harm. Blank lines, words, -5, 70000 and 0 are passed over, and 12x is not
    // read as 12.
    std::string text = headers + "100 \tname\n  \nabc\n-5\n70000\n12x\n200\r\n0\n";
    list.LoadFromText(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_TRUE(list.IsCashItem(100));
    EXPECT_TRUE(list.IsCashItem(200));
    EXPECT_FALSE(list.IsCashItem(1));

    std::string many = headers;
    // Of the 300 uniques the first 256 are kept, so 256 is in the list and 257 is not.
    for (int i = 1; i <= 300; ++i) many += std::to_string(i) + "\n";
    list.LoadFromText(reinterpret_cast<const uint8_t*>(many.data()), many.size());
    EXPECT_EQ(list.GetCount(), 256);
    EXPECT_TRUE(list.IsCashItem(256));
    EXPECT_FALSE(list.IsCashItem(257));

    // a line longer than the reader's buffer goes on as the next line
    std::string longLine = headers + std::string(1023, '7') + "300\n";
    list.LoadFromText(reinterpret_cast<const uint8_t*>(longLine.data()), longLine.size());
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_TRUE(list.IsCashItem(300));
}

TEST_F(NPCTrade1Test, TheJapaneseEditionHasNoCashListAndAMissingFileLeavesItEmpty) {
    // A null name means that the edition has no list, and Load then leaves it empty.
    EXPECT_EQ(cltCashItemList::FileName(ConstServiceArea_Japan), nullptr);
    EXPECT_STREQ(cltCashItemList::FileName(ConstServiceArea_QZTChina), "Item/Data/CashItemBuyInfoC.txt");
    testsupport::WriteGameFile("Item/Data/CashItemBuyInfoK.txt", "h\nh\nh\nh\nh\nh\n1020\n");
    cltCashItemList list;
    // The Korean file exists by now, so the 0 shows that it is not used for Japan. For Europe no
    // file was written, which gives an empty list as well.
    list.Load(ConstServiceArea_Japan);
    EXPECT_EQ(list.GetCount(), 0);
    list.Load(ConstServiceArea_Europe);
    EXPECT_EQ(list.GetCount(), 0);
    list.Load(ConstServiceArea_Korea);
    EXPECT_EQ(list.GetCount(), 1);
}

TEST_F(NPCTrade1Test, ResultsShowTheirTextAndSoundByMerchantKind) {
    struct Case {
        SI32 kind;
        SI32 result;
        const char* text;  // null: nothing shown
        SI32 sound;
    };
    // The same result reads differently by kind. Result 3 gives t1179 with the selling sound for
    // the waiting woman, t1182 with the success sound for the investment NPC, and nothing for the
    // anniversary NPC.
    const Case cases[] = {
        {KIND_WAITINGWOMAN, 1, "t1177", SOUND_SUCCESS},   {KIND_WAITINGWOMAN, 3, "t1179", SOUND_SELL_ITEM},
        {KIND_WAITINGWOMAN, 5, "t5588", kFailureSound},  {KIND_WAITINGWOMAN, 7, "t1177", SOUND_BUY_ARROW},
        {KIND_WAITINGWOMAN, 10, "t1177", SOUND_BUY_HEAL}, {KIND_INVESTMENT, 3, "t1182", SOUND_SUCCESS},
        {KIND_INVESTMENT, 5, "t5588", kFailureSound},    {KIND_INVESTMENT, 7, nullptr, 0},
        {KIND_MAGICALRACCOON_NPC, 10, "t7046", SOUND_SUCCESS}, {KIND_MAGICALRACCOON_NPC, 8, nullptr, 0},
        {KIND_ANNIVERSARY, 2, "t8703", kFailureSound},   {KIND_ANNIVERSARY, 3, nullptr, 0},
        {KIND_WAITINGWOMAN, 11, nullptr, 0},
    };
    AddMerchant(kMerchantId, kMerchantUnique, KIND_WAITINGWOMAN);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.result));
        // The kind is changed before OpenForNPC, which is where the dialog learns which merchant
        // it serves.
        SetKind(kMerchantId, c.kind);
        auto* d = Dlg<CNNPCTrade1Dlg>(CNNPCTrade1Dlg::kIndex);
        ASSERT_NE(d, nullptr);
        d->OpenForNPC(kMerchantUnique);
        // Cleared after opening, so what is counted belongs to the result. The message is kept as
        // well, because a result with no text must leave the old one standing.
        client->sounds.clear();
        const std::string before = Message(d);
        d->OnResult(c.result);
        if (c.text) {
            EXPECT_EQ(Message(d), c.text);
            EXPECT_EQ(client->sounds, std::vector<SI32>{c.sound});
        } else {
            EXPECT_EQ(Message(d), before);
            EXPECT_TRUE(client->sounds.empty());
        }
    }
}

TEST_F(NPCTrade1Test, ActionFollowsThePersonsSlotsAndTheCloseButtonDeletesTheDialog) {
    CNNPCTrade1Dlg* d = Open(KIND_WAITINGWOMAN);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetInventoryList()->GetItem(10), nullptr);
    // Slot 25 is row 10. The list is not told of the new item; Action compares it with the
    // person's slots and adds it.
    PutItem(25, kSword, 1);
    d->Action();
    EXPECT_NE(d->GetInventoryList()->GetItem(10), nullptr);
    // Control id 0 is the close button. The dialog is looked up after the pending deletions have
    // run.
    d->OnEvent(EVENT_BUTTON_CLICKED, 0);
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(CNNPCTrade1Dlg::kIndex), nullptr);
}

}  // namespace
}  // namespace npctradetest
