// The post office: the receiver's name (spaces, the sender himself in any letter case, a trail
// byte that is never folded), the money limit, the fees of single and group posts, the post box,
// the kept goods' fees, the market board's fee and its split, and the system post.
#include <gtest/gtest.h>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/cltGlobalValueTable.h"
#include "NLib/cltManagerSet.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemPrice.h"
#include "common/protocol/DbMsg1800PostOffice.h"
#include "common/protocol/Msg1900HuntPostMarkets.h"
#include "common/protocol/Msg2000PostOfficeRequests.h"
#include "common/protocol/Msg2000SavedItems.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltPostOfficeManager.h"
#include "common/systems/cltStrInfo.h"
#include "platform/CodePage.h"
#include "server/requests/PostOfficeRequests.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/support/FakeSystemQueries.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// Requests come in under the char id 5, which the database messages carry as a word at byte 6. The
// person id 501 is what they carry as the posting person, so the two must differ for a mix-up to
// show.
constexpr SI32 kId = 5, kPerson = 501;
constexpr SI16 kHerb = 5000, kRare = 5010;
constexpr SI64 kPostMoneyLimit = 100000;

// Each test starts with Alice online, 100,000 money and 60 herbs in slot 15, but without a post
// office. A test that needs one calls OpenPostOffice() itself, which keeps the missing-office case
// and the requests that work without an office testable from the same fixture.
class PostOfficeRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        items = testsupport::AddGiftItems(server.get(), {kHerb, kRare});
        items->GetItemInfo(kRare)->uiAtb |= ITEMINFOATB_NOTTRADE;
        // The price tables are made just when absent, and before SetItemPrice, which needs a table
        // to write the herb's 2,000 into. The expected item fees are worked out from that price.
        if (!items->pclItemPrice) items->CreatePriceTables();
        items->SetItemPrice(kHerb, 2000, 1, true);
        auto* values = server->Install(&cltManagerSet::pclGlobalValueTable, new cltGlobalValueTable());
        values->Set("GV_PostOfficeMoneyLimit", kPostMoneyLimit);
        p = &Sender(kId, kPerson, "Alice");
        Info().clIP.siMoney = 100000;
        Info().clCharItem.clItem[15].InitUnique(kHerb);
        // 60 herbs cover the largest group post here, ten names with 5 pieces, which takes 50. The
        // group test lowers the stack to 49 and 50 to stand on both sides of that bound.
        Info().clCharItem.clItem[15].siItemNum = 60;
        gacha.isRareItem = [](SI32 unique) { return unique == kRare; };
    }
    // The village's post office: item fee 50 per mille (100 for a herb), money fee 20, text fee 30.
    void OpenPostOffice() {
        // The unit for kMapType has to exist before the fees can be written into its record. The
        // ASSERT below leaves just this helper, not the calling test, so a failure here shows up
        // again as missing database messages there.
        auto* offices = server->Install(MainManagerMember<cltPostOfficeManager>(),
                                        new cltPostOfficeManager(cm, PROGRAMMODE_SERVER, RANKTYPE_POSTOFFICE, ""));
        offices->MakeUnit(kMapType);
        cltStrInfo* info = server->GetStrInfo(kMapType, RANKTYPE_POSTOFFICE);
        ASSERT_NE(info, nullptr);
        cltFee money, item;
        money.siFeeRate = 20;
        item.siFeeRate = 50;
        // The fees are written into the raw bytes of the record: the money fee at 0, the item fee
        // at 24 and the text fee as a plain SI64 at 48. The server reads them back by the same
        // layout, so a change of these offsets must be made on both sides.
        std::memcpy(info->uiKindPart.uiBytes, &money, sizeof money);
        std::memcpy(info->uiKindPart.uiBytes + 24, &item, sizeof item);
        const SI64 text = 30;
        std::memcpy(info->uiKindPart.uiBytes + 48, &text, sizeof text);
    }
    cltPersonInfo& Info() { return *p->character.GetPersonInfo(); }
    // Returns copies in the order of sending. The list behind it grows through the whole test, so
    // a test that counts the messages of a later step must clear dbSent first.
    std::vector<Bytes> DB(UI16 type) {
        std::vector<Bytes> out;
        for (const auto& s : Server().dbSent)
            if (GetPacketType(s.bytes.data()) == type) out.push_back(s.bytes);
        return out;
    }
    // The body holds the name in bytes 0 to 19, the slot at 20, the item id at 24 and the count at
    // 28. Slot and id are both sent so that the server can compare them.
    void PostItem(const std::string& to, SI16 pos, SI32 unique, SI16 count) {
        Send(kId, GAMEMSG_REQUEST_POSTOFFICE_SENDITEM,
             BodyBuilder(32).Text(0, to).Put<SI16>(20, pos).Put<SI32>(24, unique).Put<SI16>(28, count).bytes);
    }
    // Reads up to the first zero byte, so the text in the record must be terminated. It shows the
    // name as the database side would see it, without the bytes behind the end.
    static std::string Name(const Bytes& r, size_t at) { return std::string(reinterpret_cast<const char*>(&r[at])); }

    cltItemManager* items = nullptr;
    servertest::OnlinePerson* p = nullptr;
    testsupport::FakeGachaQueries gacha;
};

// One request of each of the five kinds is sent, with a receiver and a filled body. Other tests
// send such posts successfully after OpenPostOffice(), so the silence here comes from the absent
// office.
TEST_F(PostOfficeRequest, SendingEndsAtTheMissingPostOffice) {
    PostItem("Bob", 15, kHerb, 1);
    Send(kId, GAMEMSG_REQUEST_POSTOFFICE_SENDMONEY, BodyBuilder(32).Text(0, "Bob").Put<SI64>(24, 10).bytes);
    Send(kId, GAMEMSG_REQUEST_POSTOFFICE_SENDMSG, BodyBuilder(150).Text(0, "Bob").Text(20, "Hi").bytes);
    // The group body has room for 100 names of 20 bytes, which is why the slot, the item id and
    // the count start at byte 2000. The group text keeps its message at that same offset.
    Send(kId, GAMEMSG_REQUEST_POSTOFFICE_GROUPITEM, BodyBuilder(2012).Text(0, "Bob").Put<SI16>(2000, 15).Put<SI32>(2004, kHerb).Put<SI16>(2008, 1).bytes);
    Send(kId, GAMEMSG_REQUEST_POSTOFFICE_GROUPMSG, BodyBuilder(2130).Text(0, "Bob").Text(2000, "Hi").bytes);
    EXPECT_TRUE(Server().dbSent.empty());
}

TEST_F(PostOfficeRequest, AnItemPostCutsTheNameAndChargesTheFeePerPieceGolden) {
    OpenPostOffice();
    // Spaces stand on both sides of the name, and the record must hold the bare "Bob". A name
    // passed on uncut would not match the receiver's stored name.
    PostItem("  Bob   ", 15, kHerb, 3);
    const auto db = DB(DBMSG_REQUEST_POSTOFFICE_SENDITEM);
    ASSERT_EQ(db.size(), 1u);
    const Bytes& r = db[0];
    ASSERT_EQ(r.size(), 72u);
    EXPECT_EQ(At<UI16>(r, 6), kId);
    EXPECT_EQ(At<SI32>(r, 8), 0);  // no game master
    EXPECT_EQ(At<SI32>(r, 12), kMapType);
    EXPECT_EQ(At<SI32>(r, 16), kPerson);
    EXPECT_EQ(Name(r, 20), "Bob");
    EXPECT_EQ(At<SI16>(r, 40), 15);
    EXPECT_EQ(At<SI32>(r, 44), kHerb);
    EXPECT_EQ(At<SI16>(r, 48), 3);
    EXPECT_EQ(At<UI32>(r, 52), server->clDate.GetWord());
    EXPECT_EQ(At<SI64>(r, 56), 300);  // 5% of 2,000, three times
    EXPECT_EQ(At<SI32>(r, 64), 0);
}

TEST_F(PostOfficeRequest, PostingToOneselfIsRefusedInAnyLetterCaseButATrailByteIsNotFolded) {
    OpenPostOffice();
    // The sender is "Alice", so both spellings differ from it in case alone. An item post and a
    // money post are tried because each request has to make the comparison.
    PostItem("aLiCe", 15, kHerb, 1);
    Send(kId, GAMEMSG_REQUEST_POSTOFFICE_SENDMONEY, BodyBuilder(32).Text(0, "ALICE").Put<SI64>(24, 10).bytes);
    EXPECT_TRUE(Server().dbSent.empty());

    // The code page is shared by the whole process, so it is saved here and put back at the end.
    // The checks between are EXPECT and not ASSERT, since an early return would leave CP949 set
    // for the tests that follow.
    const platform::CodePage before = platform::GetCodePage();
    platform::SetCodePage(platform::CodePage::CP949);
    // "\xB0\x61" is one character whose trail byte is 'a': it is not "\xB0\x41"
    EXPECT_FALSE(IsOwnName("\xB0\x61x", "\xB0\x41X"));
    EXPECT_TRUE(IsOwnName("\xB0\x61x", "\xB0\x61X"));
    // A name that is merely the beginning of the other is a different name: the comparison must
    // reach the end of both.
    EXPECT_FALSE(IsOwnName("Alice", "Alic"));
    // In CP1252 the byte B0 is a whole character and no lead byte. The 'a' behind it is then an
    // ordinary letter and folds to 'A', so the pair refused under CP949 is now equal.
    platform::SetCodePage(platform::CodePage::CP1252);
    EXPECT_TRUE(IsOwnName("\xB0\x61x", "\xB0\x41X"));  // two single-byte characters fold
    platform::SetCodePage(before);
}

TEST_F(PostOfficeRequest, MoneyAboveZeroWithinTheLimitAndThePurseGoesWithItsFee) {
    OpenPostOffice();
    // Zero, a negative amount and 100,001, one above the limit, are refused. A negative amount
    // must not pass, as it would turn the payment round.
    for (SI64 bad : {SI64{0}, SI64{-5}, kPostMoneyLimit + 1})
        Send(kId, GAMEMSG_REQUEST_POSTOFFICE_SENDMONEY, BodyBuilder(32).Text(0, "Bob").Put<SI64>(24, bad).bytes);
    // the amount with its 2% fee passes the purse
    Send(kId, GAMEMSG_REQUEST_POSTOFFICE_SENDMONEY, BodyBuilder(32).Text(0, "Bob").Put<SI64>(24, 99000).bytes);
    // 99,000 is below the limit and the purse, but its fee of 1,980 brings the total to 100,980,
    // more than the 100,000 held. The 50,000 sent next needs 51,000 and goes through.
    EXPECT_TRUE(DB(DBMSG_REQUEST_POSTOFFICE_SENDMONEY).empty());
    Send(kId, GAMEMSG_REQUEST_POSTOFFICE_SENDMONEY, BodyBuilder(32).Text(0, "Bob").Put<SI64>(24, 50000).bytes);
    const auto db = DB(DBMSG_REQUEST_POSTOFFICE_SENDMONEY);
    ASSERT_EQ(db.size(), 1u);
    ASSERT_EQ(db[0].size(), 72u);
    // A player's post names its receiver by text at 24 and leaves the person id at 20 zero. The
    // system post does it the other way round.
    EXPECT_EQ(At<SI32>(db[0], 20), 0);
    EXPECT_EQ(Name(db[0], 24), "Bob");
    EXPECT_EQ(At<SI64>(db[0], 48), 50000);
    EXPECT_EQ(At<SI64>(db[0], 64), 1000);
}

// The item flagged as not tradable may be posted while the gacha query calls it rare. It then
// costs no fee, and the field at 64, which is 0 for an ordinary herb, is 1.
TEST_F(PostOfficeRequest, ARareGachaItemThatMayNotBeTradedTravelsFreeAndAMarkedItemNever) {
    OpenPostOffice();
    Info().clCharItem.clItem[16].InitUnique(kRare);
    PostItem("Bob", 16, kRare, 1);
    auto db = DB(DBMSG_REQUEST_POSTOFFICE_SENDITEM);
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(At<SI64>(db[0], 56), 0);
    EXPECT_EQ(At<SI32>(db[0], 64), 1);
    // Without the query's answer the not-trade flag decides, so the same item from the same slot
    // is now refused. The herb in slot 17 would be postable but for its mark.
    gacha.isRareItem = nullptr;
    Info().clCharItem.clItem[17].InitUnique(kHerb);
    Info().clCharItem.clItem[17].SetMark(1);
    PostItem("Bob", 16, kRare, 1);
    PostItem("Bob", 17, kHerb, 1);
    // dbSent was not cleared, so the one message counted is the first post. Neither of the two
    // later requests added another.
    EXPECT_EQ(DB(DBMSG_REQUEST_POSTOFFICE_SENDITEM).size(), 1u);
}

TEST_F(PostOfficeRequest, AGroupOfTenNeedsTheItemsAndTheFeesOfAllAndSkipsTheSender) {
    OpenPostOffice();
    const auto group = [&](SI32 names, SI16 count, bool withSelf) {
        BodyBuilder body(2012);
        for (SI32 i = 0; i < names; ++i) body.Text(static_cast<size_t>(i) * 20, "P" + std::to_string(i));
        // The sender's name overwrites the second entry, at byte 20, so the list still has ten
        // names and no gap that could end it early.
        if (withSelf) body.Text(20, "ALICE");
        body.Put<SI16>(2000, 15).Put<SI32>(2004, kHerb).Put<SI16>(2008, count);
        Send(kId, GAMEMSG_REQUEST_POSTOFFICE_GROUPITEM, body.bytes);
    };
    // Ten names with 5 pieces need 50 herbs. 49 is one short, and the whole group is refused: no
    // part of it is sent for the names that could still be served.
    Info().clCharItem.clItem[15].siItemNum = 49;
    group(10, 5, false);
    EXPECT_TRUE(Server().dbSent.empty());
    Info().clCharItem.clItem[15].siItemNum = 50;
    // A fee is 5 x 100 = 500, so ten come to 5,000 and 4,999 is one short. The stack is already
    // raised to 50, which leaves the money as the reason for the refusal.
    Info().clIP.siMoney = 4999;  // ten fees of 500
    group(10, 5, false);
    EXPECT_TRUE(Server().dbSent.empty());
    Info().clIP.siMoney = 5000;
    group(10, 5, true);
    const auto db = DB(DBMSG_REQUEST_POSTOFFICE_SENDITEM);
    // Ten names less the sender leave nine posts. "P2" following "P0" shows that his entry is
    // passed over and does not end the list.
    ASSERT_EQ(db.size(), 9u);
    EXPECT_EQ(Name(db[0], 20), "P0");
    EXPECT_EQ(Name(db[1], 20), "P2");
    for (const Bytes& r : db) EXPECT_EQ(At<SI64>(r, 56), 500);
}

TEST_F(PostOfficeRequest, AGroupTextGoesToEveryNameUpToTheFirstEmptyOneTheSenderIncluded) {
    OpenPostOffice();
    Send(kId, GAMEMSG_REQUEST_POSTOFFICE_GROUPMSG,
         BodyBuilder(2130).Text(0, "Bob").Text(20, "Alice").Text(60, "Carl").Text(2000, "Hello").bytes);
    const auto db = DB(DBMSG_REQUEST_POSTOFFICE_SENDMSG);
    // The 20 bytes at 40 are empty, so the list ends there and Carl at 60 gets nothing. Unlike the
    // group item, the group text does go to the sender's own name.
    ASSERT_EQ(db.size(), 2u);
    ASSERT_EQ(db[0].size(), 184u);
    EXPECT_EQ(Name(db[1], 24), "Alice");
    EXPECT_EQ(Name(db[1], 44), "Hello");
    // A group text costs 500 for a receiver and does not use the office's text fee of 30, which
    // the single text below pays.
    EXPECT_EQ(At<SI64>(db[1], 176), 500);
    // a single text pays the office's text fee
    Server().dbSent.clear();
    Send(kId, GAMEMSG_REQUEST_POSTOFFICE_SENDMSG, BodyBuilder(150).Text(0, "Bob").Text(20, "Hi").bytes);
    const auto one = DB(DBMSG_REQUEST_POSTOFFICE_SENDMSG);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(Name(one[0], 24), "Bob");
    EXPECT_EQ(At<SI64>(one[0], 176), 30);
}

// No office is opened here: reading the post box works without one. The clear message must come
// first, so that the lists arriving later fill an empty window.
TEST_F(PostOfficeRequest, ThePostBoxClearsTheWindowAndAsksTheThreeListsInOrder) {
    Send(kId, GAMEMSG_REQUEST_POSTOFFICE_RECVLIST, {});
    auto sent = p->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 9u);
    EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_RESPONSE_POSTBOXCLEAR);
    EXPECT_EQ(At<SI32>(sent[0], 5), 10);
    ASSERT_EQ(Server().dbSent.size(), 3u);
    for (UI16 i = 0; i < 3; ++i) {
        const Bytes& r = Server().dbSent[i].bytes;
        // The three list requests have message types two apart, so i = 0, 1, 2 gives the item list
        // type plus 0, 2 and 4. The loop thereby also fixes their order.
        EXPECT_EQ(GetPacketType(r.data()), DBMSG_REQUEST_POSTOFFICE_RECVITEMLIST + 2 * i);
        ASSERT_EQ(r.size(), 16u);
        EXPECT_EQ(At<SI32>(r, 8), kMapType);
        EXPECT_EQ(At<SI32>(r, 12), kPerson);
    }
    Send(kId, GAMEMSG_REQUEST_POSTOFFICE_GETMSG, BodyBuilder(4).Put<SI32>(0, 7).bytes);
    sent = p->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 13u);
    EXPECT_EQ(At<SI32>(sent[0], 5), 10);
    // One number carries two values: the post's index 7 in the low 16 bits and 2 in the high ones,
    // together 131,079.
    EXPECT_EQ(At<SI32>(sent[0], 9), 7 + (2 << 16));
}

TEST_F(PostOfficeRequest, TakingOutAPostedItemNeedsRoomAndUnderTheSwitchTheCurrentFourLeaf) {
    testsupport::AddGiftItems(server.get(), {2754, 2755});
    server->siFourLeafUnique = 2755;
    const auto take = [&](SI16 unique) {
        cltItem item;
        item.InitUnique(unique);
        Send(kId, GAMEMSG_REQUEST_POSTOFFICE_GETITEM, BodyBuilder(88).Put<SI32>(0, 12).Put(4, item).bytes);
    };
    take(2754);  // the other leaf passes while the switch is off
    server->SetCountrySwitch(Switch_FourLeaf, true);
    take(2754);
    take(2755);
    const auto db = DB(DBMSG_REQUEST_POSTOFFICE_GETITEM);
    // Of three requests two pass: 2754 while the switch is off and 2755, the current leaf, once it
    // is on. Slot 15 holds the herbs, which is why 16 is the free one.
    ASSERT_EQ(db.size(), 2u);
    ASSERT_EQ(db[1].size(), 24u);
    EXPECT_EQ(At<SI32>(db[1], 8), kPerson);
    EXPECT_EQ(At<SI32>(db[1], 12), 12);
    EXPECT_EQ(At<SI16>(db[1], 16), 16);  // the first free slot
    EXPECT_EQ(At<SI32>(db[1], 20), 1);
}

TEST_F(PostOfficeRequest, KeptGoodsUseTheDatabasesItemAndTheHorseCosts19999AtIndex100) {
    items->clStatistic.siNPCPriceRate = 100;
    // The entry stands at place 3 but has the id 42. The request names the id, so the server has
    // to search the list and cannot use the number as an index.
    p->character.clSavedItem[3] = {42, {}};
    p->character.clSavedItem[3].clItem.InitUnique(kHerb);
    p->character.clSavedItem[3].clItem.siItemNum = 4;
    // the client claims 9,000 of them: the listed 4 are placed and charged
    cltItem claimed;
    claimed.InitUnique(kHerb);
    claimed.siItemNum = 9000;
    Send(kId, GAMEMSG_REQUEST_TAKESAVEDITEM, BodyBuilder(88).Put<SI16>(0, 42).Put(4, claimed).bytes);
    Send(kId, GAMEMSG_REQUEST_TAKESAVEDITEM, BodyBuilder(88).Put<SI16>(0, 41).Put(4, claimed).bytes);  // not listed
    auto db = DB(DBMSG_REQUEST_SAVEDITEM_GETITEM);
    ASSERT_EQ(db.size(), 1u);
    ASSERT_EQ(db[0].size(), 32u);
    EXPECT_EQ(At<SI16>(db[0], 12), 42);
    EXPECT_EQ(At<SI16>(db[0], 14), 15);  // joins the herbs
    EXPECT_EQ(db[0][16], 1);
    // Charging the claimed 9,000 would give 180,000, more than the purse holds. The 80 shows that
    // the count comes from the server's own entry.
    EXPECT_EQ(At<SI64>(db[0], 24), 80);  // 4 x 2,000 / 100

    Send(kId, GAMEMSG_REQUEST_TAKESAVEDSUMMON, BodyBuilder(8).Put<SI16>(0, 3).Put<SI16>(4, 1).bytes);
    db = DB(DBMSG_REQUEST_SAVEDITEM_GETHORSE);
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(At<SI32>(db[0], 16), 0);
    EXPECT_EQ(At<SI64>(db[0], 24), 19999);
}

TEST_F(PostOfficeRequest, TheMarketBoardCostsFiftyPerKindAndNothingWithoutRows) {
    items->clStatistic.siNPCPriceRate = 100;
    Sender(9, 909, "Board");  // the board's NPC on the test map
    const SI32 type = items->GetItemType(kHerb);
    const auto board = [&](SI32 kind, SI32 itemType) {
        Send(kId, GAMEMSG_REQUEST_MARKETCONDITIONS,
             BodyBuilder(16).Put<SI32>(0, 9).Put<SI32>(4, kind).Put<SI32>(8, itemType).Put<SI16>(12, kHerb).bytes);
    };
    // A question without rows must end before the fee is taken, so both the database and the
    // client's queue stay empty.
    board(2, type + 1000);  // a type without items
    EXPECT_TRUE(Server().dbSent.empty());
    EXPECT_TRUE(p->TakeSent().empty());
    for (SI32 kind : {1, 2}) {
        Server().dbSent.clear();
        board(kind, type);
        const auto take = DB(46);
        ASSERT_EQ(take.size(), 1u) << kind;
        // The fee is sent as a negative amount, 5,000 times the kind: -5,000 for kind 1 and
        // -10,000 for kind 2.
        EXPECT_EQ(At<SI64>(take[0], 16), -5000 * kind);
        EXPECT_EQ(At<SI16>(take[0], 14), 31);
        const auto sent = p->TakeSent();
        ASSERT_EQ(sent.size(), 1u);
        ASSERT_EQ(sent[0].size(), 2533u);
        EXPECT_EQ(At<SI16>(sent[0], 5), kHerb);
        EXPECT_EQ(At<SI64>(sent[0], 13), 2000);
        EXPECT_EQ(At<SI64>(sent[0], 21), 0);  // kind 1 leaves the change 0
    }
    // kind 3: the recorded days of one item
    items->pclDailyPrice[0] = std::make_unique<std::unique_ptr<cltDailyItemPrice>[]>(MAX_ITEMINFO_NUMBER);
    // The recorded price 1,900 differs from the current 2,000, so the answer shows which of the
    // two was read.
    items->pclDailyPrice[0][0] = std::make_unique<cltDailyItemPrice>(cltDailyItemPrice{kHerb, 1900});
    Server().dbSent.clear();
    board(3, 0);
    const auto take = DB(46);
    ASSERT_EQ(take.size(), 1u);
    EXPECT_EQ(At<SI64>(take[0], 16), -15000);
    const auto sent = p->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(At<SI64>(sent[0], 13), 1900);
    // The treasury adds up over the three paid questions. Of 5,000, 10,000 and 15,000 the village
    // gets 250, 500 and 750, and the rest is 28,500 in all.
    EXPECT_EQ(server->clTreasury.itMoney, 4750 + 9500 + 14250);
    // the village's share to the board's village
    const auto share = DB(1144);
    ASSERT_EQ(share.size(), 1u);
    EXPECT_EQ(At<SI32>(share[0], 16), kMapType);
    EXPECT_EQ(At<SI64>(share[0], 24), 750);
    // 5% of 99 is 4.95 and is cut to 4. The treasury gets the remainder, 95, so the two parts
    // always add up to the fee and no unit is lost in rounding.
    const sMarketFeeSplit split = SplitMarketFee(99);
    EXPECT_EQ(split.siVillage, 4);
    EXPECT_EQ(split.siTreasury, 95);
    EXPECT_EQ(SplitMarketFee(15000).siVillage, 750);
}

TEST_F(PostOfficeRequest, TheSystemPostSendsTextItemAndMoneyEachOnlyWhenThere) {
    cltItem item;
    item.InitUnique(kHerb);
    item.siItemNum = 2;
    server->clDate.Set(10, 2, 3, 0, 0);
    server->SendItemByPost(kPerson, &item, "Reward", 700);
    ASSERT_EQ(Server().dbSent.size(), 3u);
    const Bytes& text = Server().dbSent[0].bytes;
    ASSERT_EQ(text.size(), 184u);
    EXPECT_EQ(GetPacketType(text.data()), DBMSG_REQUEST_POSTOFFICE_SENDMSG);
    // Bytes 6 to 19 hold the sender's side in a player's post. Here nobody sends, so they must all
    // be zero, any padding included.
    for (size_t i = 6; i < 20; ++i) EXPECT_EQ(text[i], 0) << i;
    EXPECT_EQ(At<SI32>(text, 20), kPerson);
    EXPECT_EQ(text[24], 0);
    EXPECT_EQ(Name(text, 44), "Reward");
    EXPECT_EQ(At<UI32>(text, 172), server->clDate.GetWord());
    EXPECT_EQ(At<SI64>(text, 176), 0);
    const Bytes& posted = Server().dbSent[1].bytes;
    ASSERT_EQ(posted.size(), 124u);
    // The system item has a message type of its own that carries the whole item from byte 36 on. A
    // player's post names a slot instead, but this item lies in no inventory.
    EXPECT_EQ(GetPacketType(posted.data()), DBMSG_REQUEST_SYSTEMPOST_SENDITEM);
    EXPECT_EQ(At<SI32>(posted, 8), 0);
    EXPECT_EQ(At<SI32>(posted, 12), kPerson);
    EXPECT_EQ(At<SI16>(posted, 36), kHerb);
    EXPECT_EQ(At<SI16>(posted, 38), 2);
    EXPECT_EQ(At<UI32>(posted, 120), server->clDate.GetWord());
    const Bytes& money = Server().dbSent[2].bytes;
    ASSERT_EQ(money.size(), 72u);
    EXPECT_EQ(At<SI32>(money, 20), kPerson);
    EXPECT_EQ(At<SI64>(money, 48), 700);
    EXPECT_EQ(At<SI64>(money, 64), 0);

    // an item of count 0 and money 0: the text alone
    Server().dbSent.clear();
    item.siItemNum = 0;
    server->SendItemByPost(kPerson, &item, "Only", 0);
    ASSERT_EQ(Server().dbSent.size(), 1u);
    EXPECT_EQ(GetPacketType(Server().dbSent[0].bytes.data()), DBMSG_REQUEST_POSTOFFICE_SENDMSG);
    // by name the item goes whenever given, with byte 35 the name's end
    Server().dbSent.clear();
    // The name has 21 letters and its field 20 bytes, from 16 to 35, so 19 letters and the closing
    // zero remain. The item still has count 0 and is sent all the same, while the null text and
    // the zero money produce no message.
    server->SendItemByPostToName("Bobbobbobbobbobbobbob", &item, nullptr, 0);
    ASSERT_EQ(Server().dbSent.size(), 1u);
    const Bytes& named = Server().dbSent[0].bytes;
    EXPECT_EQ(At<SI32>(named, 12), 0);
    EXPECT_EQ(Name(named, 16), "Bobbobbobbobbobbobb");
    EXPECT_EQ(named[35], 0);
}

}  // namespace
