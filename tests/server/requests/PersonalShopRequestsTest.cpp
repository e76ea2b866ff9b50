// Personal shops: the open with its licence and the items a selling shop may not offer, the banner,
// buying from a selling shop and selling to a buying shop with their counts cut to what is there,
// the result codes, closing, and the search with its price bound and its 50 entries.
#include <gtest/gtest.h>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/DbMsg0300PersonalShop.h"
#include "common/protocol/Msg7000PersonalShop.h"
#include "common/protocol/Msg7000ShopSearch.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltPersonInfo.h"
#include "server/requests/PersonalShopRequests.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/common/protocol/SharedLayouts.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// Character ids. The person ids are 501 for the owner and 502 for the customer, and the database
// messages carry both kinds.
constexpr SI32 kOwner = 5, kCustomer = 6;
// The first licence serves the selling shop and the second the making shop. kBarred is refused for
// its item number alone, with no mark set on the item.
constexpr SI16 kLicence = 24010, kMakingLicence = 24065, kHerb = 5000, kSword = 700, kBarred = 8150;

// Shop mode 1 buys, 2 sells and 3 makes to order. Start goes the whole way of a client's request
// and ends at the database message, while Open puts the shop straight into the state that follows
// the database's answer. Trades are sent by the customer, and their outcome is read from the
// customer's one answer, the shop record and the database messages.
class PersonalShop : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        items = testsupport::AddGiftItems(server.get(), {kLicence, kMakingLicence, kHerb, kBarred});
        // The sword is registered apart from the others because it needs its own item type.
        testsupport::AddGiftItems(server.get(), {kSword}, ITEMTYPE_SWORD);
        // The slots and counts matter to the tests: the licences lie in 15 and 16, and the 12
        // herbs in slot 20 are what limits a purchase from a shop that offers 15.
        owner = &Sender(kOwner, 501, "Owner", {{15, kLicence, 1}, {16, kMakingLicence, 1}, {20, kHerb, 12}});
        customer = &Sender(kCustomer, 502, "Customer", {{20, kHerb, 10}});
        AllowShops(true);
    }
    // The permission belongs to the map the people stand on. The other columns are zero.
    void AllowShops(bool on) {
        sMapInfoColumns c{};
        c.siMapType = kMapType;
        c.siShopArea = on ? 1 : 0;
        MainManager<cltMapManager>(server.get())->SetMapInfo(kMapIndex, c);
    }
    cltPersonInfo& Person(servertest::OnlinePerson* p) { return *p->character.GetPersonInfo(); }
    // A shop record of one entry.
    static sPersonShopData Shop(UI8 mode, SI16 unique, SI16 count, SI64 price, SI16 pos = 20) {
        sPersonShopData shop;
        shop.siShopMode = mode;
        shop.clItem[0].InitUnique(unique);
        shop.clItem[0].SetItemNum(count);
        // The entry's inventory slot, 20 unless the test says otherwise, which is where the
        // owner's herbs lie.
        shop.siItemValue[0] = pos;
        shop.siPrice[0] = price;
        return shop;
    }
    void Start(const sPersonShopData& shop) {
        // The owner's id comes first and the shop record starts at 8, which leaves it 664 bytes,
        // the same room it has from 32 to 696 in the database message.
        Bytes body(672, 0);
        const SI16 unique = kOwner;
        std::memcpy(body.data(), &unique, 2);
        std::memcpy(body.data() + 8, &shop, sizeof shop);
        Send(kOwner, GAMEMSG_REQUEST_STARTPERSONALSHOP, body);
    }
    // The shop as its database answer leaves it: open.
    void Open(const sPersonShopData& shop) {
        // The order matters: the first call stores the record with the shop closed, and the second
        // opens it, its null leaving the stored record in place.
        owner->character.SetShopMode(0, &shop);
        owner->character.SetShopMode(1, nullptr);
    }
    Bytes Trade(SI16 unique, SI16 count, SI64 price, UI8 mode, SI16 pos = 0) {
        cltItem item;
        item.InitUnique(unique);
        item.SetItemNum(count);
        // The count at 10 lies inside the item put at 8, so it has to be written after the item.
        // This way the request carries the asked count as it is, such as 10001, whatever
        // SetItemNum made of it.
        return BodyBuilder(112).Put<SI16>(0, kOwner).Put<UI8>(2, mode).Put<SI32>(4, 501).Put(8, item).Put<SI64>(96, price)
            .Put<SI16>(10, count).Put<SI16>(104, 0).Put<SI16>(106, pos).bytes;
    }
    // The result code of the one answer the customer got.
    SI16 Result(UI16 type) {
        const auto sent = customer->TakeSent();
        // 99 stands for no answer, more than one, or one of another type. No test expects it as a
        // code, so each of these fails the comparison.
        if (sent.size() != 1 || GetPacketType(sent[0].data()) != type) return 99;
        return At<SI16>(sent[0], kPacketHeaderSize + 2);
    }
    SI16 StartResult() {
        const auto sent = owner->TakeSent();
        if (sent.size() != 1 || GetPacketType(sent[0].data()) != GAMEMSG_RESPONSE_STARTPERSONALSHOP) return 99;
        EXPECT_EQ(sent[0].size(), 11u);
        return At<SI16>(sent[0], kPacketHeaderSize + 2);
    }
    // The list holds the messages of the whole server. It is emptied on each call, so the next
    // call shows what was sent since.
    std::vector<Bytes> TakeDB() {
        std::vector<Bytes> out;
        for (const auto& s : Server().dbSent) out.push_back(s.bytes);
        Server().dbSent.clear();
        return out;
    }

    cltItemManager* items = nullptr;
    // SetUp assigns both pointers anew. The refusal table runs SetUp again for each row, so its
    // steps reach the people through these members and not through pointers kept from before.
    servertest::OnlinePerson* owner = nullptr;
    servertest::OnlinePerson* customer = nullptr;
};

// An accepted open sends the owner nothing yet; it goes to the database with the licence's slot,
// number and count and the full record. The banner is then asked for twice, once while the shop is
// stored but closed and once after it is opened.
TEST_F(PersonalShop, AnOpenSendsTheRecordWithItsLicenceAndKeepsTheBanner) {
    Start(Shop(2, kHerb, 5, 300));
    EXPECT_TRUE(owner->TakeSent().empty());
    const auto db = TakeDB();
    ASSERT_EQ(db.size(), 1u);
    ASSERT_EQ(db[0].size(), 784u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_PERSONALSHOPOPEN);
    EXPECT_EQ(At<UI16>(db[0], 6), 0);
    EXPECT_EQ(At<SI32>(db[0], 8), kOwner);
    EXPECT_EQ(At<SI32>(db[0], 12), 501);
    EXPECT_EQ(At<SI16>(db[0], 20), 15);
    EXPECT_EQ(At<SI16>(db[0], 22), kLicence);
    EXPECT_EQ(At<SI32>(db[0], 24), 1);
    EXPECT_EQ(At<UI8>(db[0], 32), 2);           // the record's mode
    EXPECT_EQ(At<SI32>(db[0], 36), 501);        // its person id, the server's
    EXPECT_EQ(At<SI16>(db[0], 32 + 28), kHerb);  // its first item
    EXPECT_EQ(At<SI64>(db[0], 32 + 464), 300);
    // The licence appears a second time after the record, here as an item: its number and then its
    // count.
    EXPECT_EQ(At<SI16>(db[0], 696), kLicence);
    EXPECT_EQ(At<SI16>(db[0], 698), 1);
    // stored closed until the database opens it; the banner waits for it
    EXPECT_FALSE(owner->character.IsShopOpen());
    Send(kCustomer, kStatusRequest7000, BodyBuilder(2).Put<SI16>(0, kOwner).bytes);
    // A closed shop gives no answer to the status request, rather than a banner with the open flag
    // at 0.
    EXPECT_TRUE(customer->TakeSent().empty());
    owner->character.SetShopMode(1, nullptr);
    Send(kCustomer, kStatusRequest7000, BodyBuilder(2).Put<SI16>(0, kOwner).bytes);
    const auto sent = customer->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    // the open flag at 2, where the client reads it, and the banner at 8
    sharedlayouts::sBanner want;
    want.siUnique = kOwner, want.siOpen = 1, want.uiMode = 2, want.siItem = kHerb, want.siPrice = 300;
    EXPECT_EQ(Bytes(sent[0].begin() + kPacketHeaderSize, sent[0].end()), sharedlayouts::ShopBanner(want));
}

// The same purchase is sent twice. The first gets -1 because the shop is merely stored; the second
// passes and becomes a database request. The opening in between is the one thing that changed.
TEST_F(PersonalShop, AStoredShopTradesOnlyOnceTheDatabaseOpensIt) {
    sPersonShopData shop = Shop(2, kHerb, 15, 10);
    shop.uiTitleFlag = 1;  // the special flag sets the special byte, not the open one
    Start(shop);
    // This also empties the list, so the last count of the test covers the purchase and not the
    // open.
    ASSERT_EQ(TakeDB().size(), 1u);
    Person(customer).clIP.siMoney = 1000;
    Send(kCustomer, GAMEMSG_REQUEST_BUYPERSONALSHOP, Trade(kHerb, 1, 10, 2));
    EXPECT_EQ(Result(GAMEMSG_RESPONSE_BUYPERSONALSHOP), -1);
    owner->character.SetShopMode(1, nullptr);
    Send(kCustomer, GAMEMSG_REQUEST_BUYPERSONALSHOP, Trade(kHerb, 1, 10, 2));
    EXPECT_TRUE(customer->TakeSent().empty());
    EXPECT_EQ(TakeDB().size(), 1u);
}

TEST_F(PersonalShop, ASellingShopOffersNoItemThatMayNotChangeHands) {
    cltItem bound;
    bound.InitUnique(kHerb);
    bound.SetItemNum(1);
    // Bit 25 of this word is what bars the herb; the plain herb in the first entry is accepted.
    bound.uiDurabilityWord = 1u << 25;
    cltItem dated;
    dated.InitUnique(kSword);
    dated.SetItemNum(1);
    // The date alone bars the sword. It is an ordinary item in the other tests.
    dated.uiDateYear = 26, dated.uiDateMonth = 3, dated.uiDateDay = 4;
    cltItem barred;
    barred.InitUnique(kBarred);
    barred.SetItemNum(1);
    for (const cltItem& item : {bound, dated, barred}) {
        sPersonShopData shop = Shop(2, kHerb, 1, 10);
        // The barred item goes into the second entry behind a good first one, so a check that
        // looked no further than the first entry would let it through.
        shop.clItem[1] = item;
        Start(shop);
        EXPECT_EQ(StartResult(), -3) << item.siUnique;
    }
    EXPECT_TRUE(TakeDB().empty());
}

// On such a map a selling shop is dropped in silence, with no result code and no database message.
// A making shop goes on, with the licence from slot 16 instead of the one from slot 15.
TEST_F(PersonalShop, OnlyAMakingShopOpensWhereShopsAreNotAllowed) {
    AllowShops(false);
    Start(Shop(2, kHerb, 1, 10));
    EXPECT_TRUE(owner->TakeSent().empty());
    EXPECT_TRUE(TakeDB().empty());
    Start(Shop(3, kSword, 1, 10));
    const auto db = TakeDB();
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(At<SI16>(db[0], 22), kMakingLicence);
}

// Asked 20, offered 15 and held 12, so 12 are sold: the price is 12 * 10 = 120 and the offer falls
// to 15 - 12 = 3.
TEST_F(PersonalShop, BuyingTakesTheLeastOfAskedOfferedAndHeld) {
    Open(Shop(2, kHerb, 15, 10));
    Person(customer).clIP.siMoney = 1000;
    Send(kCustomer, GAMEMSG_REQUEST_BUYPERSONALSHOP, Trade(kHerb, 20, 10, 2));
    EXPECT_TRUE(customer->TakeSent().empty());
    // The offer is already lowered when the request leaves, before any database answer, so a
    // second customer cannot be promised the same pieces.
    EXPECT_EQ(owner->character.clShopData.clItem[0].siItemNum, 3);
    const auto db = TakeDB();
    ASSERT_EQ(db.size(), 1u);
    ASSERT_EQ(db[0].size(), 128u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_PERSONALSHOPBUYITEM);
    EXPECT_EQ(At<UI16>(db[0], 6), kCustomer);
    EXPECT_EQ(At<SI32>(db[0], 8), 502);
    EXPECT_EQ(At<SI32>(db[0], 12), kOwner);
    EXPECT_EQ(At<SI32>(db[0], 16), 501);
    EXPECT_EQ(At<SI16>(db[0], 20), 20);  // stacks on the customer's herbs
    EXPECT_EQ(At<SI16>(db[0], 22), 20);
    EXPECT_EQ(At<SI32>(db[0], 24), 0);
    EXPECT_EQ(At<SI64>(db[0], 32), 120);
    EXPECT_EQ(At<SI16>(db[0], 40), kHerb);
    EXPECT_EQ(At<SI16>(db[0], 42), 12);
    EXPECT_EQ(At<UI8>(db[0], 124), 1);
}

// The shop wants 20 at 100 each and the customer brings 10, but the owner's 450 pays for 4. So 4
// change hands for 400, and the shop still wants 20 - 4 = 16.
TEST_F(PersonalShop, SellingToABuyingShopSellsWhatItsMoneyPays) {
    Open(Shop(1, kHerb, 20, 100));
    Person(owner).clIP.siMoney = 450;
    Send(kCustomer, GAMEMSG_REQUEST_SELLPERSONALSHOP, Trade(kHerb, 10, 100, 1, 20));
    EXPECT_TRUE(customer->TakeSent().empty());
    EXPECT_EQ(owner->character.clShopData.clItem[0].siItemNum, 16);
    const auto db = TakeDB();
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_PERSONALSHOPSELLITEM);
    EXPECT_EQ(At<SI16>(db[0], 20), 20);
    EXPECT_EQ(At<SI64>(db[0], 32), 400);
    EXPECT_EQ(At<SI16>(db[0], 42), 4);
}

// Each row prepares a state, sends one request and names the code expected. The first three rows
// show that -1 covers several causes, and the row of the shop already open expects 0.
TEST_F(PersonalShop, RefusalsAnswerTheirCodes) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::function<SI16()> run;
        SI16 code;
    };
    const auto buy = [this](SI16 count, SI64 price) {
        // The inner function runs long after buy has returned, so it keeps its own copies of the
        // count and the price.
        return [this, count, price] {
            Send(kCustomer, GAMEMSG_REQUEST_BUYPERSONALSHOP, Trade(kHerb, count, price, 2));
            return Result(GAMEMSG_RESPONSE_BUYPERSONALSHOP);
        };
    };
    const auto sell = [this] {
        Send(kCustomer, GAMEMSG_REQUEST_SELLPERSONALSHOP, Trade(kHerb, 10, 100, 1, 20));
        return Result(GAMEMSG_RESPONSE_SELLPERSONALSHOP);
    };
    const auto start = [this] {
        Start(Shop(2, kHerb, 1, 10));
        return StartResult();
    };
    const auto selling = [this] { Open(Shop(2, kHerb, 15, 10)), Person(customer).clIP.siMoney = 1000; };
    const auto buyingShop = [this] { Open(Shop(1, kHerb, 20, 100)), Person(owner).clIP.siMoney = 1000; };
    // Some rows fix the order of the checks. A price above the cap also differs from the shop's
    // 10, yet the code is -2 and not -3. A count of 10001 is refused, not cut down as the 20 was
    // in the purchase above. The money rows stand one short of a single piece: 9 against 10, and
    // 99 against 100.
    const Case cases[] = {
        {"no shop open", [] {}, buy(1, 10), -1},
        {"a buying shop is not bought from", buyingShop, buy(1, 100), -1},
        {"no licence", [this] { Person(owner).clCharItem.clItem[15].Init(); }, start, -1},
        {"already open", [this] { owner->character.SetShopMode(1, nullptr); }, start, 0},
        {"shops closed on the server", [this] { server->uiShopsAllowed = 0; }, start, -2},
        {"a price above the cap", selling, buy(1, kMaxShopPrice + 1), -2},
        {"a count above 10,000", selling, buy(10001, 10), -2},
        {"another price", selling, buy(1, 11), -3},
        {"the owner no longer holds it", [this, selling] { selling(), Person(owner).clCharItem.clItem[20].Init(); }, buy(1, 10), -4},
        {"not enough money", [this, selling] { selling(), Person(customer).clIP.siMoney = 9; }, buy(1, 10), -5},
        {"the owner has no money", [this, buyingShop] { buyingShop(), Person(owner).clIP.siMoney = 99; }, sell, -5},
        {"no room for the buyer", [this, selling] {
             selling();
             // Slots 15 to 34 are filled with swords, which also overwrites the customer's herbs
             // in slot 20. With those left in place the purchase could stack on them and need no
             // free slot.
             for (SI32 s = 15; s <= 34; ++s) Person(customer).clCharItem.clItem[s].InitUnique(kSword), Person(customer).clCharItem.clItem[s].SetItemNum(1);
         }, buy(1, 10), -6},
    };
    for (const Case& c : cases) {
        // The rows change money, items and server settings, so each one starts on a new server.
        // TearDown comes first because the framework has already run SetUp once, and its own
        // TearDown closes the last row.
        TearDown();
        SetUp();
        c.setUp();
        EXPECT_EQ(c.run(), c.code) << c.name;
        // A refusal must stop before the database: the code alone would not show that nothing was
        // sent.
        EXPECT_TRUE(TakeDB().empty()) << c.name;
    }
}

// The owner's 50 does not pay for one herb at 100. Besides the refusal to the customer, the shop
// itself is closed and the owner receives the closing message.
TEST_F(PersonalShop, ABuyingShopThatCannotPayClosesForEveryoneAround) {
    // The owner is placed in a cell first, since the closing goes to the people around.
    ASSERT_EQ(owner->character.EnterCell(), 1);
    Open(Shop(1, kHerb, 20, 100));
    Person(owner).clIP.siMoney = 50;
    Send(kCustomer, GAMEMSG_REQUEST_SELLPERSONALSHOP, Trade(kHerb, 10, 100, 1, 20));
    EXPECT_EQ(Result(GAMEMSG_RESPONSE_SELLPERSONALSHOP), -5);
    EXPECT_FALSE(owner->character.IsShopOpen());
    const auto sent = owner->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 17u);
    // The reason for closing: 3 when the shop cannot pay, against 1 when the owner closes it in
    // the next test.
    EXPECT_EQ(At<SI16>(sent[0], kPacketHeaderSize + 8), 3);
}

TEST_F(PersonalShop, TheOwnerClosesTheShop) {
    ASSERT_EQ(owner->character.EnterCell(), 1);
    Open(Shop(2, kHerb, 15, 10));
    Send(kOwner, GAMEMSG_REQUEST_SHOP_CLOSE, BodyBuilder(2).Put<SI16>(0, kOwner).bytes);
    EXPECT_FALSE(owner->character.IsShopOpen());
    // The stored record's mode is reset as well, so no selling shop is left behind the closed
    // state.
    EXPECT_EQ(owner->character.clShopData.siShopMode, 0);
    const auto sent = owner->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(At<SI32>(sent[0], kPacketHeaderSize + 4), 501);
    EXPECT_EQ(At<SI16>(sent[0], kPacketHeaderSize + 8), 1);
}

// Two checks come one after the other. An order that names skill 4 against the shop's 5 fails on
// the terms with -3. With 5 the terms agree, and the customer's own missing skill gives -6.
// Neither starts any making.
TEST_F(PersonalShop, AMakingOrderAsksTheShopsTermsAndTheMakersSkill) {
    items->GetItemInfo(kSword)->sMake.siMakeSkill = 10;
    sPersonShopData shop = Shop(3, kSword, 2, 500);
    shop.siValue1 = 0, shop.siValue2 = 5;  // no hand asked, skill level 5
    Open(shop);
    Person(owner).clIP.siMoney = 1000;
    const auto order = [this](SI16 minSkill) {
        cltItem item;
        item.InitUnique(kSword);
        item.SetItemNum(1);
        // The layout is that of Trade with mode 3, but the field at 106 carries the skill level
        // the customer believes the shop asks for, not an inventory slot.
        Send(kCustomer, GAMEMSG_REQUEST_MAKEPERSONALSHOP,
             BodyBuilder(112).Put<SI16>(0, kOwner).Put<UI8>(2, 3).Put<SI32>(4, 501).Put(8, item).Put<SI64>(96, 500)
                 .Put<SI16>(104, 0).Put<SI16>(106, minSkill).Put<SI16>(108, 0).Put<UI8>(110, 1).bytes);
        const auto sent = customer->TakeSent();
        // The answer is looked for by type among all messages, so other messages to the customer
        // do not disturb the result. 99 means none was found.
        for (const Bytes& m : sent)
            if (GetPacketType(m.data()) == GAMEMSG_RESPONSE_MAKEPERSONALSHOP) return At<SI16>(m, kPacketHeaderSize + 2);
        return SI16{99};
    };
    EXPECT_EQ(order(4), -3);  // not the shop's terms
    EXPECT_EQ(order(5), -6);  // the customer has no skill
    EXPECT_EQ(customer->character.uiMakingState, 0);
}

// The base owner's shop stays closed here, so the shops found are those made by ShopOf. The
// customer does the searching.
class ShopSearch : public PersonalShop {
protected:
    // A person with an open shop of the mode holding herbs at the price.
    void ShopOf(SI32 id, UI8 mode, SI64 price, SI16 entries = 1) {
        // The seller is given no items, so what the search finds comes from the shop record and
        // not from the inventory.
        servertest::OnlinePerson& p = Sender(id, 600 + id, "Seller");
        sPersonShopData shop;
        shop.siShopMode = mode;
        for (SI32 i = 0; i < entries; ++i) {
            shop.clItem[i].InitUnique(kHerb);
            shop.clItem[i].SetItemNum(1);
            shop.siPrice[i] = price;
        }
        p.character.SetShopMode(0, &shop);
        p.character.SetShopMode(1, nullptr);
    }
    // The prices the answer lists.
    std::vector<SI64> Search(SI32 mode, SI64 bound) {
        Send(kCustomer, GAMEMSG_REQUEST_SEARCHPERSONALSHOP,
             BodyBuilder(16).Put<SI32>(0, mode).Put<SI32>(4, ITEMTYPE_ETC).Put<SI64>(8, bound).bytes);
        const auto sent = customer->TakeSent();
        std::vector<SI64> prices;
        // A missing answer gives an empty list, the same as a search with no hits; the tests
        // expect hits, so it would still fail them.
        if (sent.size() != 1) return prices;
        EXPECT_EQ(sent[0].size(), 6533u);
        // The answer has one size for any number of hits, with room for 50. Items are 84 bytes
        // apart from 1716 and end at 1716 + 4200 = 5916; the 8-byte prices start at 5920. An item
        // number of 0 marks an unused entry.
        for (SI32 i = 0; i < 50; ++i)
            if (At<SI16>(sent[0], kPacketHeaderSize + 8 + 1716 + i * 84) != 0)
                prices.push_back(At<SI64>(sent[0], kPacketHeaderSize + 8 + 5920 + i * 8));
        return prices;
    }
};

// The bound itself is included both ways: at 1000 a selling shop passes with 999 or 1000, a buying
// shop with 1000 or 1001. A bound of 0 lets all three buying shops through.
TEST_F(ShopSearch, ThePriceBoundCapsSellingShopsAndFloorsBuyingShops) {
    ShopOf(10, 2, 999);
    ShopOf(11, 2, 1000);
    ShopOf(12, 2, 1001);
    ShopOf(13, 1, 999);
    ShopOf(14, 1, 1000);
    ShopOf(15, 1, 1001);
    EXPECT_EQ(Search(2, 1000), (std::vector<SI64>{999, 1000}));
    EXPECT_EQ(Search(1, 1000), (std::vector<SI64>{1000, 1001}));
    EXPECT_EQ(Search(1, 0), (std::vector<SI64>{999, 1000, 1001}));
}

TEST_F(ShopSearch, StopsAtFiftyEntries) {
    for (SI32 id = 10; id < 22; ++id) ShopOf(id, 2, 50, 5);  // 60 entries
    // Twelve shops with five entries each offer 60, so ten of them fill the answer. The bound of 0
    // does not work as a cap for selling shops, or the entries at 50 would be left out.
    const auto prices = Search(2, 0);
    EXPECT_EQ(prices.size(), 50u);
}

}  // namespace
