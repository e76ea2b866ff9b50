// The item mall: the server-wide limiter (a refusal sets no pending flag), the pending flag, the
// storage item made from what the storage page holds (never from the request), the product list's
// categories, the edition's purchase forms at the product's listed price, the thanks letter's two
// roads and the DB records' sizes.
#include <gtest/gtest.h>

#include "NLib/ServiceArea.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg5100Letters.h"
#include "common/protocol/DbMsg5700ItemMall.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "common/protocol/Msg6800Present.h"
#include "common/records/cltPersonInfo.h"
#include "server/requests/ItemMallRequests.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// 501 is 0x01F5, so the records spelled out byte by byte further down carry the person as F5 01 00
// 00. 5 and 6 are the uniques under which Sender puts a player online and Send delivers his
// requests.
constexpr SI32 kId = 5, kPerson = 501, kOtherId = 6;
constexpr SI16 kHerb = 5000, kSword = 5010, kHat = 5020;

using requesttest::RawBytes;

// Puts one player online in an open mall and drives the server through its request messages. A
// test fills the storage page with Store or lists a product, sends a request through Take, Buy or
// ProductList, then reads the captured database records by byte offset. Two gates stand before a
// request, the limiter on the server's clock and the character's bMallRequest flag. The helpers
// differ in which of them they reset: Take clears the flag and moves the clock, ProductList clears
// the flag, Buy does neither.
class ItemMallRequest : public requesttest::RequestTest {
protected:
    // The base SetUp comes first because everything after it works on the server it provides. The
    // herb, the sword and the hat are registered under different types, since the mall treats a
    // countable item, a weapon and an item with options differently.
    void SetUp() override {
        RequestTest::SetUp();
        items = testsupport::AddGiftItems(server.get(), {kHerb});
        testsupport::AddGiftItems(server.get(), {kSword}, ITEMTYPE_SWORD);
        testsupport::AddGiftItems(server.get(), {kHat}, ITEMTYPE_HAT);
        server->uiItemMallOpen = 1;
        server->uiServiceArea = ConstServiceArea_Japan;  // the default forms
        // The thanks letter test relies on this number: a letter marked 3 belongs to this server,
        // one marked 4 to another.
        server->ServerUnique = 3;
        p = &Sender(kId, kPerson, "Alice");
        std::memcpy(Info().clBI.szAccountID, "acct1", 5);
        Info().clIP.clCommon.siLife = 100;
    }
    cltPersonInfo& Info() { return *p->character.GetPersonInfo(); }
    cltCharServer& Char() { return p->character; }
    std::vector<Bytes> DB(UI16 type) const { return static_cast<const requesttest::RequestServer&>(*server).DBOfType(type); }
    // Replaces the whole slot, so options or dates left by an earlier use of it cannot leak into
    // the next record.
    void Store(SI32 slot, SI16 unique, SI16 count) {
        cltItem& item = Info().clItemMall.clItem[slot];
        item = cltItem{};
        item.siUnique = unique;
        item.siItemNum = count;
    }
    // The item in the body is the client's claim, which may differ from what Store put in the
    // slot. Clearing the flag and advancing a full second first means that a missing record comes
    // from the item checks and not from either gate. The 77 is an arbitrary entry number that must
    // come back at offset 16 of the record.
    void Take(SI32 slot, SI16 unique, SI16 count, std::array<SI16, 6> options = {}) {
        sItemMallTakeRequest body{};
        body.siEntry = 77;
        body.siSlot = slot;
        body.clItem.siUnique = unique;
        body.clItem.siItemNum = count;
        std::copy(options.begin(), options.end(), body.siStatus);
        Char().clAnswers.bMallRequest = 0;
        Advance(1000);
        Send(kId, GAMEMSG_REQUEST_ITEMMALLGETITEM, RawBytes(body));
    }
    // Leaves bMallRequest as it finds it, so two calls in a row meet the pending flag. The price
    // is again a claim, which the server is expected to replace.
    void Buy(SI32 key, SI32 count, SI32 price) {
        sNewItemMallBuyRequest body{};
        body.siProductKey = key;
        body.siCount = count;
        body.siPrice = price;
        std::memcpy(body.szName, "Cap", 3);
        std::memcpy(body.szSecondPassword, "12345678", 8);
        Send(kId, GAMEMSG_REQUEST_NEWITEMMALL_BUY, RawBytes(body));
    }
    // Clears the flag but does not advance the clock, so a series of calls falls within the same
    // second for the limiter.
    void ProductList(const char* code, SI32 group, SI32 sub, SI32 page = 1) {
        sNewItemMallListRequest body{};
        body.siMainCategory = group;
        body.siSubCategory = sub;
        std::strncpy(body.szListCode, code, sizeof body.szListCode);
        body.siPage = page;
        Char().clAnswers.bMallRequest = 0;
        Send(kId, GAMEMSG_REQUEST_NEWITEMMALL_PRODUCTLIST, RawBytes(body));
    }

    cltItemManager* items = nullptr;
    servertest::OnlinePerson* p = nullptr;
};

// All eleven requests arrive at one clock time, and the flag is cleared before each, so the
// limiter alone can drop the last.
TEST_F(ItemMallRequest, LimiterRefusesTheEleventhInASecondAndSetsNoFlag) {
    for (SI32 i = 0; i < 11; ++i) {
        Char().clAnswers.bMallRequest = 0;
        Send(kId, GAMEMSG_REQUEST_NEWITEMMALL_PRODUCTINFO, RawBytes(SI32{9}));
    }
    EXPECT_EQ(DB(DBMSG_REQUEST_ITEMMALLPRODUCTINFO).size(), 10u);
    EXPECT_EQ(Char().clAnswers.bMallRequest, 0);
    // At 999 ms the window is still full, and 1 ms later a request passes. The flag is not cleared
    // by hand here, so the final success also depends on both refusals having left it at 0.
    Advance(999);
    Send(kId, GAMEMSG_REQUEST_NEWITEMMALL_PRODUCTINFO, RawBytes(SI32{9}));
    EXPECT_EQ(DB(DBMSG_REQUEST_ITEMMALLPRODUCTINFO).size(), 10u);
    Advance(1);
    Send(kId, GAMEMSG_REQUEST_NEWITEMMALL_PRODUCTINFO, RawBytes(SI32{9}));
    const auto sent = DB(DBMSG_REQUEST_ITEMMALLPRODUCTINFO);
    ASSERT_EQ(sent.size(), 11u);
    // The record is 16 bytes: an 8-byte header, the person at 8 and the product key 9 at 12.
    EXPECT_EQ(sent[10].size(), 16u);
    EXPECT_EQ(At<SI32>(sent[10], 8), kPerson);
    EXPECT_EQ(At<SI32>(sent[10], 12), 9);
    EXPECT_EQ(Char().clAnswers.bMallRequest, 1);
    EXPECT_EQ(Server().DBOn(4).size(), 11u);
}

// The first purchase fails because product 40 is not listed yet, and it must leave no pending
// flag, or the purchase after the listing would be dropped as well.
TEST_F(ItemMallRequest, PendingPurchaseDropsTheSecondAndPaysTheListedPrice) {
    Buy(40, 1, 100);  // a product the mall has not shown
    EXPECT_TRUE(DB(DBMSG_REQUEST_ITEMMALL_BUYITEM).empty());
    Char().ListMallProducts(0, 2, 40, 250);
    // The request offers 1 for a product listed at 250. The record carries 250 at offset 36 and
    // the count 2 at 40, so the price is per piece and not multiplied to 500.
    Buy(40, 2, 1);
    Buy(40, 2, 1);
    const auto sent = DB(DBMSG_REQUEST_ITEMMALL_BUYITEM);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 160u);
    EXPECT_EQ(At<UI16>(sent[0], 6), kId);
    EXPECT_EQ(At<SI32>(sent[0], 12), 40);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sent[0][16])), "acct1");
    EXPECT_EQ(At<SI32>(sent[0], 36), 250);
    EXPECT_EQ(At<SI32>(sent[0], 40), 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sent[0][108])), "Cap");
}

// The default form keeps the character's unique in the header at 6. This one leaves 0 there and
// writes the unique as 32 bits at 8, which moves the person to 12.
TEST_F(ItemMallRequest, ChinasPurchaseCarriesTheCharUniqueAt8AndTheAddress) {
    server->uiServiceArea = ConstServiceArea_China;
    // 63 characters and the terminator make exactly 64 bytes, the longest text that fits the span
    // compared from offset 48. A copy that cut the text short or lost the terminator would fail
    // there.
    const std::string address(63, '7');
    p->session.SetState(SESSION_STATE_NONE);
    p->session.SetAddress(address.c_str(), 1);  // not an address to reach, but the peer text all the same
    p->session.SetState(SESSION_STATE_ESTABLISHED);
    Char().ListMallProducts(cltCharServer::kMallPageListed, 0, 40, 250);
    Buy(40, 1, 250);
    const auto sent = DB(DBMSG_REQUEST_ITEMMALL_BUYITEM_CHINA);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 172u);
    EXPECT_EQ(At<UI16>(sent[0], 6), 0);
    EXPECT_EQ(At<SI32>(sent[0], 8), kId);
    EXPECT_EQ(At<SI32>(sent[0], 12), kPerson);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sent[0][48]), 64), address + '\0');
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sent[0][162])), "12345678");
}

// The three refused requests come first and nothing may go out on 4, whatever its type. The
// accepted one shows which claims count: the unique is taken from the slot, while the count 3 is
// the one asked for, allowed because five are stored.
TEST_F(ItemMallRequest, StorageItemIsMadeFromTheStoredRecord) {
    Store(0, kHerb, 1);
    Store(1, kSword, 2);
    Store(2, kHerb, 5);
    Take(8, kHerb, 1);  // no slot 8: an empty stored item
    Take(0, kHerb, 2);  // one stored
    Take(1, kSword, 2);  // not countable
    EXPECT_TRUE(Server().DBOn(4).empty());
    Take(2, kSword, 3);  // names another unique: the stored herb is made
    const auto sent = DB(DBMSG_REQUEST_ITEMMALLGETITEM);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 108u);
    EXPECT_EQ(At<SI32>(sent[0], 8), kPerson);
    EXPECT_GE(At<UI16>(sent[0], 12), 15);
    EXPECT_EQ(At<SI32>(sent[0], 16), 77);
    EXPECT_EQ(At<SI16>(sent[0], 20), kHerb);
    EXPECT_EQ(At<SI16>(sent[0], 22), 3);
    // The made item occupies 84 bytes from offset 20, so these two flags follow it directly. The
    // one at 105 is 0 for this herb and becomes 1 for a hat whose stored record has options.
    EXPECT_EQ(sent[0][104], 1);
    EXPECT_EQ(sent[0][105], 0);
    EXPECT_EQ(Char().clAnswers.bMallRequest, 1);
}

// Sends a hat request full of 9s against a stored hat without options, then one without options
// against a stored hat that has them. In both cases the stored record decides.
TEST_F(ItemMallRequest, HatOptionsAreTheStoredOnes) {
    Store(3, kHat, 1);
    Take(3, kHat, 1, {9, 9, 9, 9, 9, 9});  // the stored hat has none: MakeRandItem's stay
    cltItem made{};
    SI16 grade = 0;
    ASSERT_TRUE(items->MakeRandItem(kHat, &made, 0, 0, &grade));
    auto sent = DB(DBMSG_REQUEST_ITEMMALLGETITEM);
    ASSERT_EQ(sent.size(), 1u);
    // Compares bytes 20 to 35 of the item, which are 40 to 55 of the record, with a hat made the
    // same way here. This works as long as MakeRandItem gives the same options for both calls.
    EXPECT_TRUE(std::equal(sent[0].begin() + 20 + 20, sent[0].begin() + 20 + 36, reinterpret_cast<const UI8*>(&made) + 20));
    // Set through raw offsets because the record is checked by offset too: item bytes 29 and 34
    // must turn up at 49 and 54. The slot is not stored again, since the earlier request left the
    // hat in storage.
    reinterpret_cast<UI8*>(&Info().clItemMall.clItem[3])[29] = 4;
    reinterpret_cast<UI8*>(&Info().clItemMall.clItem[3])[34] = 6;
    Take(3, kHat, 1);
    sent = DB(DBMSG_REQUEST_ITEMMALLGETITEM);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1][20 + 29], 4);
    EXPECT_EQ(sent[1][20 + 30], 0);
    EXPECT_EQ(sent[1][20 + 34], 6);
    EXPECT_EQ(sent[1][105], 1);
}

// The same herb is refused at age class 17 and passes at 18, so the limit includes 18. Korea has
// its own message type for the taken item, and an adult's product list carries 1 at offset 28,
// where the default area sends 0.
TEST_F(ItemMallRequest, KoreasMinorsTakeNoAdultItemAndAdultsSeeTheAdultList) {
    server->uiServiceArea = ConstServiceArea_Korea;
    items->GetItemInfo(kHerb)->sCondition.siLevel = 1;
    Store(0, kHerb, 1);
    server->siAgeClass = 17;
    Take(0, kHerb, 1);
    EXPECT_TRUE(Server().DBOn(4).empty());
    server->siAgeClass = 18;
    Take(0, kHerb, 1);
    EXPECT_EQ(DB(DBMSG_REQUEST_ITEMMALLGETITEM_KOREA).size(), 1u);
    ProductList("P", 0, 0);
    const auto list = DB(DBMSG_REQUEST_ITEMMALLPRODUCTLIST);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(At<SI32>(list[0], 28), 1);
}

// With code A, groups 10 and 60 and subcategories 11 and 61 pass unchanged, while group 15 or
// subcategory 16 drops the request. N and S pass with both categories set to 0, so 3/4 is sent as
// 0/0. An unknown letter, an empty code or two letters send nothing.
TEST_F(ItemMallRequest, ProductListCategories) {
    struct Case {
        const char* code;
        SI32 group, sub;
        bool sent;
        SI32 sentGroup, sentSub;
    } cases[] = {
        {"A", 10, 61, true, 10, 61}, {"A", 60, 11, true, 60, 11}, {"A", 15, 11, false, 0, 0},
        {"A", 10, 16, false, 0, 0},  {"N", 10, 61, true, 0, 0},   {"S", 3, 4, true, 0, 0},
        {"Q", 10, 11, false, 0, 0},  {"", 10, 11, false, 0, 0},   {"AB", 10, 11, false, 0, 0},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the expected count is 1 or 0 and not a running total.
        Server().dbSent.clear();
        ProductList(c.code, c.group, c.sub);
        const auto sent = DB(DBMSG_REQUEST_ITEMMALLPRODUCTLIST);
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u) << c.code << c.group << "/" << c.sub;
        if (!c.sent) continue;
        EXPECT_EQ(sent[0].size(), 32u);
        EXPECT_EQ(At<SI32>(sent[0], 12), c.sentGroup);
        EXPECT_EQ(At<SI32>(sent[0], 16), c.sentSub);
        EXPECT_EQ(sent[0][20], c.code[0]);
        EXPECT_EQ(At<SI32>(sent[0], 24), 1);
        EXPECT_EQ(At<SI32>(sent[0], 28), 0);
    }
    Server().dbSent.clear();
    ProductList("N", 0, 0, 0);  // page 0
    server->uiItemMallOpen = 0;  // closed but to game masters
    ProductList("N", 0, 0);
    EXPECT_TRUE(Server().dbSent.empty());
}

// One storage list request yields two records, the list itself and the account's letters, the
// latter on 0. The existence request follows with no flag cleared in between, so the list must not
// hold it up.
TEST_F(ItemMallRequest, StorageListAsksTheAccountsLettersToo) {
    Send(kId, GAMEMSG_REQUEST_ITEMMALLITEMLIST, RawBytes(SI32{-3}));
    Send(kId, GAMEMSG_REQUEST_ITEMMALLEXISTENCE, {});
    const auto list = DB(DBMSG_REQUEST_ITEMMALLITEMLIST);
    ASSERT_EQ(list.size(), 1u);
    // The -3 from the request does not reach the record: offset 12 holds 8 instead. The type
    // stands low byte first at offset 3, so 46 16 is 0x1646.
    EXPECT_EQ(list[0], (Bytes{20, 0, 0, 0x46, 0x16, 0, kId, 0, 0xF5, 0x01, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0}));
    const auto letters = DB(DBMSG_REQUEST_GETACCOUNTLETTER);
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(letters[0].size(), 28u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&letters[0][8])), "acct1");
    EXPECT_EQ(Server().DBOn(0).size(), 1u);
    const auto exists = DB(DBMSG_REQUEST_ITEMMALLEXISTENCE);
    ASSERT_EQ(exists.size(), 1u);
    EXPECT_EQ(exists[0], (Bytes{12, 0, 0, 0x44, 0x16, 0, kId, 0, 0xF5, 0x01, 0, 0}));
}

TEST_F(ItemMallRequest, ReceiverCheckRecord) {
    Send(kId, GAMEMSG_REQUEST_NEWITEMMALL_CHECKNAME, BodyBuilder(22).Put<SI16>(0, 2).Text(2, "Bob").bytes);
    const auto sent = DB(DBMSG_REQUEST_CHECKGIFTRECEIVER);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 36u);
    EXPECT_EQ(At<UI16>(sent[0], 12), 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sent[0][14])), "Bob");
    // With the flag cleared, the empty name is what stops the second request, and the count stays
    // at 1.
    Char().clAnswers.bMallRequest = 0;
    Send(kId, GAMEMSG_REQUEST_NEWITEMMALL_CHECKNAME, BodyBuilder(22).Put<SI16>(0, 2).bytes);
    EXPECT_EQ(DB(DBMSG_REQUEST_CHECKGIFTRECEIVER).size(), 1u);
}

// siKind holds the giver's server number. 3 equals ServerUnique and Bob is online, so the letter
// goes to his session and the database hears nothing.
TEST_F(ItemMallRequest, ThanksLetterToAnOnlineGiverGoesStraightToHim) {
    servertest::OnlinePerson& bob = Sender(kOtherId, 600, "Bob");
    // Drops whatever going online queued for Bob, so that the letter is the one message counted.
    bob.TakeSent();
    sMsgPresentAnswer body{};
    body.siKind = 3;
    std::memcpy(body.szReceiver, "Bob", 3);
    std::memcpy(body.szSecondName, "bobacct", 7);
    std::memcpy(body.szNote, "thanks", 6);
    Send(kId, GAMEMSG_REQUEST_PRESENT_ANSWER, RawBytes(body));
    const auto got = bob.TakeSent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(GetPacketType(got[0].data()), GAMEMSG_RESPONSE_PRESENT);
    EXPECT_EQ(got[0].size(), 517u);
    EXPECT_EQ(At<SI16>(got[0], 5), 55);
    EXPECT_EQ(At<SI16>(got[0], 5 + 2), 226);
    EXPECT_EQ(At<SI16>(got[0], 5 + 4), 3);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&got[0][5 + 6])), "Alice");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&got[0][5 + 26])), "thanks");
    EXPECT_TRUE(Server().dbSent.empty());
    // on another server, or not online here: kept for the giver's account
    for (SI16 serverNumber : {SI16{4}, SI16{3}}) {
        Server().dbSent.clear();
        body.siKind = serverNumber;
        // The order of the loop matters. With 4 the body still names Bob, who is online here, so
        // the server number alone sends the letter to the database. With 3 the number matches, and
        // the unknown name does it.
        if (serverNumber == 3) std::memcpy(body.szReceiver, "Nobody", 6);
        Advance(1000);
        Send(kId, GAMEMSG_REQUEST_PRESENT_ANSWER, RawBytes(body));
        const auto kept = Server().DBOn(3);
        ASSERT_EQ(kept.size(), 1u) << serverNumber;
        EXPECT_EQ(GetPacketType(kept[0].data()), DBMSG_REQUEST_PUSHACCOUNTLETTER);
    }
    EXPECT_TRUE(bob.TakeSent().empty());
}

TEST_F(ItemMallRequest, RequestSixThousandEightHundredThirtySixDoesNothing) {
    // The request counts as handled, with a return of 1, yet neither the database nor the player
    // gets anything.
    EXPECT_EQ(Send(kId, 6836, BodyBuilder(8).bytes), 1);
    EXPECT_TRUE(Server().dbSent.empty());
    EXPECT_TRUE(p->TakeSent().empty());
}

}  // namespace
