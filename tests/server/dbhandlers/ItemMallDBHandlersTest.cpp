// The item mall's answers: the box page kept or cleared, an item taken out by the object-item rule,
// the kind change, the megaphone into the notice queue, the purchase event's 64-bit amount, the gift
// letter through the account channel and the billing refresh by edition.
#include <gtest/gtest.h>

#include <cstring>

#include "NLib/cltManagerSet.h"
#include "NLib/NPacket.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltGlobalValueTable.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0100Gifts.h"
#include "common/protocol/DbMsg1900HorseMarket.h"
#include "common/protocol/DbMsg5100Letters.h"
#include "common/protocol/DbMsg5700ItemMall.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/systems/cltEventTimeManager.h"
#include "tests/common/items/ItemTestSupport.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg7200Making.h"
#include "tests/server/dbhandlers/DBHandlerFixture.h"

namespace {

using RecordingServer = servertest::RecordingServer;
using dbtest::BodyOf;
using dbtest::Record;
using dbtest::Types;

// The id and index under which SetUp puts the buyer online. Mall writes them at offsets 16 and 12,
// so an answer built with it finds this buyer.
constexpr SI32 kPerson = 700;
constexpr UI16 kChar = 5;
constexpr SI16 kObjectItem = 1100;  // a sword: an object item
constexpr SI16 kPileItem = 5010;    // a herb

// Each test hands a database record to the handler through Db and then looks at three places: the
// buyer's person info, the messages his client got (TakeSent) and the requests the server sent to
// the database (dbSent). The static builders write fields at raw byte offsets, so a change in a
// record's layout has to be repeated in them.
class ItemMallDB : public dbtest::DBHandlerTest {
protected:
    // The base SetUp has to run first, because it provides the server that Online and Install work
    // on. The last two assertions check the premise of the slot tests: the sword type counts as an
    // object item and the herb type does not.
    void SetUp() override {
        DBHandlerTest::SetUp();
        buyer = &Online(kChar, kPerson, "Buyer");
        // The gift records carry only the receiver's account, so this one is what the gift letter
        // and the billing refresh must show as the buyer's.
        std::strcpy(Info().clBI.szAccountID, "buyeracct");
        items = server->Install(MainManagerMember<cltItemManager>(), new cltItemManager());
        items->SetItemType(ITEMTYPE_SWORD, 0x10091, 0x1003, "SWORD", "Sword");
        items->SetItemType(ITEMTYPE_HEAL, 0x10040000CLL, 0, "HEAL", "Heal");
        ASSERT_GT(itemtest::Register(*items, {kObjectItem, ITEMTYPE_SWORD, "Blade"}), 0);
        ASSERT_GT(itemtest::Register(*items, {kPileItem, ITEMTYPE_HEAL, "Herb"}), 0);
        ASSERT_TRUE(items->IsObjectItem(kObjectItem));
        ASSERT_FALSE(items->IsObjectItem(kPileItem));
    }
    cltPersonInfo& Info() { return *buyer->character.GetPersonInfo(); }
    // Builds the head shared by most of the answers here: result at 8, character at 12, person at
    // 16. The callers add the fields from offset 20 on.
    static Record Mall(UI16 type, size_t size, SI32 result) {
        return Record(type, size).Put<SI32>(8, result).Put<SI32>(12, kChar).Put<SI32>(16, kPerson);
    }
    // The character is a 16-bit value here, unlike in Mall. The item fills 84 bytes from offset
    // 28, which is why the next field stands at 112.
    static Record Take(SI16 slot, const cltItem& item) {
        return Record(DBMSG_RESPONSE_ITEMMALLTAKEITEM, sizeof(sDBResponse_ItemMallTakeItem)).Put<SI32>(8, 1)
            .Put<UI16>(12, kChar).Put<SI32>(16, kPerson).Put<SI16>(20, slot).Put(28, item).Put<UI8>(112, 1);
    }
    // The record holds the count and the unit price apart; the amount compared with the event's
    // threshold is their product, so Buy(2, 1000) stands for 2,000.
    static Record Buy(SI32 count, SI32 unitPrice) {
        return Mall(DBMSG_RESPONSE_ITEMMALL_BUYITEM, sizeof(sDBResponse_ItemMall_Buyitem), 1).Put<SI32>(44, count)
            .Put<SI32>(48, unitPrice).Text(110, "Box");
    }
    // The server number at 380 chooses the path: with this server's own number the receiver is
    // looked for among the persons online, with another number the letter goes to the database.
    static Record Gift(SI16 receiverServer, const char* receiver) {
        return Mall(DBMSG_RESPONSE_ITEMMALL_GIFTITEM, sizeof(sDBResponse_ItemMall_Giftitem), 1).Text(44, "friendacct")
            .Put<SI32>(64, 500).Put<SI32>(68, 1).Text(130, "Cake").Text(180, "Happy day").Put<SI16>(380, receiverServer)
            .Text(382, receiver).Put<SI32>(404, 77);
    }
    // The period runs from 2000 to the end of 2099, so the event is active whatever the date of
    // the test run. A value table that is already installed is reused. The gift is set to 4 herbs.
    void StartPurchaseEvent(SI64 threshold) {
        auto* events = server->Install(MainManagerMember<cltEventTimeManager>(), new cltEventTimeManager());
        ASSERT_TRUE(events->AddPeriodEvent("ItemMall_GiveItem", 2000, 1, 1, 0, 0, 2099, 12, 31, 23, 59, 1));
        auto* values = server->Managers().pclGlobalValueTable;
        if (!values) values = server->Install(&cltManagerSet::pclGlobalValueTable, new cltGlobalValueTable());
        values->Set("GV_ItemMall_GiveItem_Money", threshold);
        values->Set("GV_ItemMall_GiveItem_ItemUnique", kPileItem);
        values->Set("GV_ItemMall_GiveItem_ItemNum", 4);
    }
    // The result points into server->dbSent, so it has to be read before that list is cleared or
    // filled further.
    std::vector<const RecordingServer::Sent*> Requests(UI16 type) const {
        std::vector<const RecordingServer::Sent*> out;
        for (const auto& s : server->dbSent)
            if (GetPacketType(s.bytes.data()) == type) out.push_back(&s);
        return out;
    }
    servertest::OnlinePerson* buyer = nullptr;
    cltItemManager* items = nullptr;
};

}  // namespace

TEST_F(ItemMallDB, ABoxPageIsKeptOrWithResultZeroClearedAndShownEitherWay) {
    // The two page numbers end up in the opposite order: the 2 at offset 20 becomes siPage[1] and
    // the 9 at offset 24 becomes siPage[0]. The items follow each other from offset 60 in steps of
    // 84 bytes.
    Record page = Mall(DBMSG_RESPONSE_ITEMMALLBOXLIST, sizeof(sDBResponse_ItemMallBoxList), 1).Put<SI32>(20, 2)
                      .Put<SI32>(24, 9).Put<SI32>(28, 41).Put(60, dbtest::Item(kPileItem, 3)).Put(60 + 84, dbtest::Item(4444, 2));
    Db(page);
    const cltItemMallBox& box = Info().clItemMall;
    EXPECT_EQ(box.clItem[0].siUnique, kPileItem);
    EXPECT_EQ(box.clItem[0].GetItemNum(), 3);
    EXPECT_EQ(box.clItem[1].siUnique, 4444);  // an unknown unique keeps the record's item
    EXPECT_EQ(box.siValue[0], 41);
    EXPECT_EQ(box.siPage[0], 9);
    EXPECT_EQ(box.siPage[1], 2);
    // Drops the first answer's message, so that the count of one below belongs to the second
    // answer alone.
    buyer->TakeSent();

    // The same page again with result 0. The stored box is emptied, yet the client still gets the
    // record's content: 3 herbs and the count 9. The message is therefore filled from the record
    // and not from the stored box.
    Db(page.Put<SI32>(8, 0));
    EXPECT_EQ(Info().clItemMall.clItem[0].siUnique, 0);
    EXPECT_EQ(Info().clItemMall.siPage[0], 0);
    const auto sent = buyer->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 717u);
    sMsgItemMallItemList list;
    std::memcpy(&list, sent[0].data() + kPacketHeaderSize, sizeof list);
    EXPECT_EQ(list.clItem[0].siUnique, kPileItem);
    EXPECT_EQ(list.clItem[0].GetItemNum(), 3);
    EXPECT_EQ(list.siCount, 9);
}

TEST_F(ItemMallDB, AnObjectItemComesOutAloneIntoAnEmptySlotAPileAnywhere) {
    Info().clCharItem.clItem[20] = dbtest::Item(kPileItem, 5);
    // The rows build on each other. The first is refused because an object item must come as a
    // single piece, which leaves slot 21 empty for the sword of the third row. In the fourth, 3
    // herbs sent to the slot holding 5 leave 3, not 8: the record's item replaces the content.
    // Slot 80 lies just past the last slot.
    const struct {
        SI16 slot;
        cltItem item;
        bool done;
    } cases[] = {
        {21, dbtest::Item(kObjectItem, 3), false},
        {20, dbtest::Item(kObjectItem, 1), false},  // the slot holds items
        {21, dbtest::Item(kObjectItem, 1), true},
        {20, dbtest::Item(kPileItem, 3), true},
        {80, dbtest::Item(kPileItem, 3), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        server->dbSent.clear();
        // Slot 80 must not be read, so that row copies slot 0 in its place; the copy is compared
        // only for slots below 80.
        const cltItem before = Info().clCharItem.clItem[c.slot < 80 ? c.slot : 0];
        // Set again in every round, since the answer has to clear the pending request even when
        // the item is refused; otherwise the buyer's next request would find it still set.
        buyer->character.clAnswers.bMallRequest = 1;
        Db(Take(c.slot, c.item));
        EXPECT_EQ(buyer->character.clAnswers.bMallRequest, 0);
        const auto sent = buyer->TakeSent();
        if (!c.done) {
            EXPECT_TRUE(sent.empty());
            EXPECT_TRUE(server->dbSent.empty());
            if (c.slot < 80) {
                EXPECT_EQ(Info().clCharItem.clItem[c.slot].siUnique, before.siUnique);
            }
            continue;
        }
        EXPECT_EQ(Info().clCharItem.clItem[c.slot].siUnique, c.item.siUnique);
        EXPECT_EQ(Info().clCharItem.clItem[c.slot].GetItemNum(), c.item.GetItemNum());
        ASSERT_EQ(Types(sent), std::vector<UI16>{GAMEMSG_RESPONSE_ITEMMALLGETITEM});
        EXPECT_EQ(sent[0].size(), 93u);
        // An item taken out also sends one DBMSG_REQUEST_HORSEMADE to the database, while a
        // refused one sends no request, as checked above.
        EXPECT_EQ(Requests(DBMSG_REQUEST_HORSEMADE).size(), 1u);
    }
}

TEST_F(ItemMallDB, TheKindChangesOnlyToAnotherKnownKindOfOneToEight) {
    Info().clBI.SetKind(1);
    // This record has its own layout: the person stands at 12 with no character before him, then
    // the kind at 16, the slot at 18 and the item at 20.
    const auto change = [](SI16 kind) {
        return Record(DBMSG_RESPONSE_CHANGECHARKIND, sizeof(sDBResponse_ChangeCharKind)).Put<SI32>(8, 1).Put<SI32>(12, kPerson)
            .Put<SI16>(16, kind).Put<SI16>(18, 4).Put(20, dbtest::Item(kPileItem, 1));
    };
    Db(change(1));  // the current kind
    Db(change(9));  // known, but no mall kind
    EXPECT_TRUE(buyer->TakeSent().empty());
    EXPECT_EQ(Info().clCharItem.clItem[4].siUnique, 0);

    // With kind 2 as the current one, the request for kind 1 that was refused above becomes a real
    // change and goes through.
    Info().clBI.SetKind(2);
    Db(change(1));
    EXPECT_EQ(Info().clBI.GetKind(), 1);
    EXPECT_EQ(Info().clCharItem.clItem[4].siUnique, kPileItem);
    const auto sent = buyer->TakeSent();
    // The order is part of the check: the slot change reaches the client before the answer about
    // the kind.
    ASSERT_EQ(Types(sent), (std::vector<UI16>{kMsgPersonItemChange, GAMEMSG_RESPONSE_CHANGECHARKIND}));
    EXPECT_EQ(sent[1].size(), 13u);
}

TEST_F(ItemMallDB, AMegaphoneNoticeMeetingAFullQueueWaitsForRoom) {
    // Fills every entry of the queue. The refused call after the loop proves that it is full, so
    // the megaphone below cannot find an entry at once.
    for (SI32 i = 0; i < cltServer::kNoticeQueueSize; ++i) ASSERT_TRUE(server->AddNotice("t", "n", "", 0, 0));
    ASSERT_FALSE(server->AddNotice("t", "n", "", 0, 0));
    Db(Mall(DBMSG_RESPONSE_MEGAPHONENOTICE, sizeof(sDBResponse_MegaphoneNotice), 1).Put<SI16>(20, 3)
           .Put<UI8>(108, 1).Text(109, "Selling swords"));
    EXPECT_EQ(server->WaitingNotices(), 1u);
    server->FlushNotices();  // entries 0..19 sent: the waiting notice takes entry 0
    EXPECT_EQ(server->WaitingNotices(), 0u);
    EXPECT_STREQ(server->Notice(0).szText, "Selling swords");
    // The record is given no sender's name, so the name has to come from the buyer who is online.
    EXPECT_STREQ(server->Notice(0).szName, "Buyer");
    EXPECT_EQ(server->Notice(0).siKind, 6);
}

TEST_F(ItemMallDB, ThePurchaseEventCountsTheAmountInSixtyFourBits) {
    StartPurchaseEvent(3000);
    // 2 x 1,000 = 2,000 stays below the threshold of 3,000. The next purchase, 3 x 1,000, equals
    // it exactly, and that is already enough for the gift.
    Db(Buy(2, 1000));
    EXPECT_TRUE(Requests(DBMSG_REQUEST_GIVEGIFT).empty());
    Db(Buy(3, 1000));
    ASSERT_EQ(Requests(DBMSG_REQUEST_GIVEGIFT).size(), 1u);
    const auto* gift = Requests(DBMSG_REQUEST_GIVEGIFT)[0];
    EXPECT_EQ(gift->session, 4);
    sDBRequest_GiveGift request;
    // A database request is copied from its first byte because its struct includes the header; the
    // structs of client messages are copied from kPacketHeaderSize on.
    std::memcpy(&request, gift->bytes.data(), sizeof request);
    EXPECT_EQ(request.siPersonID, kPerson);
    EXPECT_EQ(request.siKind, GIVEGIFT_KIND_EVENT);
    EXPECT_EQ(request.clGift.clItem.siUnique, kPileItem);
    EXPECT_EQ(request.clGift.clItem.GetItemNum(), 4);
    // 70,000 x 70,000 overflows 32 bits; the amount is still above the threshold
    server->dbSent.clear();
    Db(Buy(70000, 70000));
    EXPECT_EQ(Requests(DBMSG_REQUEST_GIVEGIFT).size(), 1u);
    const auto sent = buyer->TakeSent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().size(), 1593u);
}

TEST_F(ItemMallDB, AGiftLetterReachesAnOnlineReceiverAsMessage176AndAnOfflineOneAsAnAccountLetter) {
    // The receiver is found by name, so this has to match the name given to Gift below.
    servertest::OnlinePerson& receiver = Online(6, 800, "Friend");
    Db(Gift(server->ServerUnique, "Friend"));
    const auto got = receiver.TakeSent();
    ASSERT_EQ(Types(got), std::vector<UI16>{GAMEMSG_RESPONSE_PRESENT});
    ASSERT_EQ(got[0].size(), 517u);
    sLetterItemMallGift letter;
    std::memcpy(&letter, got[0].data() + kPacketHeaderSize, sizeof letter);
    EXPECT_EQ(letter.uiKind, 54);
    EXPECT_EQ(letter.uiSize, 304);
    // The giver's name and account are taken from the buyer online. The message, the product name,
    // the price of 500 and the value 77 are carried over from the record.
    EXPECT_STREQ(letter.szGiverName, "Buyer");
    EXPECT_STREQ(letter.szMessage, "Happy day");
    EXPECT_STREQ(letter.szProductName, "Cake");
    EXPECT_EQ(letter.siUnitPrice, 500);
    EXPECT_EQ(letter.siValue, 77);
    EXPECT_STREQ(letter.szGiverAccount, "buyeracct");
    EXPECT_EQ(Types(buyer->TakeSent()), std::vector<UI16>{GAMEMSG_RESPONSE_NEWITEMMALL_PRESENT});

    // In these two editions a letter for a receiver who is not online is stored under the account,
    // on session 3. The request has the account name at offset 8 and the letter from offset 28,
    // with the letter's size two bytes into it.
    for (const UI32 area : {UI32(ConstServiceArea_Korea), UI32(ConstServiceArea_English)}) {
        SCOPED_TRACE(area);
        server->uiServiceArea = area;
        server->dbSent.clear();
        Db(Gift(server->ServerUnique, "Nobody"));
        const auto stored = Requests(5104);
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0]->session, 3);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(stored[0]->bytes.data() + 8)), "friendacct");
        UI16 size = 0;
        std::memcpy(&size, stored[0]->bytes.data() + 28 + 2, sizeof size);
        EXPECT_EQ(size, 304);
    }
    // China stores no letter when the receiver belongs to this server but is not online. A
    // receiver on another server still gets one, so the edition matters only for the local case.
    server->uiServiceArea = ConstServiceArea_China;
    server->dbSent.clear();
    Db(Gift(server->ServerUnique, "Nobody"));
    EXPECT_TRUE(Requests(5104).empty());
    Db(Gift(static_cast<SI16>(server->ServerUnique + 1), "Elsewhere"));
    EXPECT_EQ(Requests(5104).size(), 1u);
}

TEST_F(ItemMallDB, TheBillingRefreshFollowsTheEdition) {
    // A type of 0 means that no refresh is sent. USA refreshes only after a gift and QZTChina only
    // after a purchase, and these two use the longer request of 36 bytes.
    const struct {
        UI32 area;
        UI16 purchase, gift;
        size_t purchaseSize, giftSize;
    } cases[] = {
        {ConstServiceArea_Korea, 0, 0, 0, 0},
        {ConstServiceArea_China, 5740, 5740, 32, 32},
        {ConstServiceArea_Europe, 5736, 5736, 32, 32},
        {ConstServiceArea_USA, 0, 5754, 0, 36},
        {ConstServiceArea_QZTChina, 5758, 0, 36, 0},
        {ConstServiceArea_Taiwan, 5720, 5720, 32, 32},
    };
    // Two different values, so that the check of the extra field shows its source: the server's 31
    // after a purchase, the character's 47 after a gift.
    server->siBillingValue = 31;
    buyer->character.clAnswers.siBillingValue = 47;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        server->uiServiceArea = c.area;
        for (const bool gift : {false, true}) {
            server->dbSent.clear();
            // The gift goes to another server, so no receiver has to be online. The letter it
            // causes leaves on session 3 and is kept out by the test for session 4 below.
            Db(gift ? Gift(static_cast<SI16>(server->ServerUnique + 1), "X") : Buy(1, 10));
            std::vector<const RecordingServer::Sent*> refresh;
            for (const auto& s : server->dbSent)
                if (s.session == 4 && GetPacketType(s.bytes.data()) != DBMSG_REQUEST_GIVEGIFT) refresh.push_back(&s);
            const UI16 want = gift ? c.gift : c.purchase;
            if (want == 0) {
                EXPECT_TRUE(refresh.empty());
                continue;
            }
            ASSERT_EQ(refresh.size(), 1u);
            const auto& bytes = refresh[0]->bytes;
            EXPECT_EQ(GetPacketType(bytes.data()), want);
            ASSERT_EQ(bytes.size(), gift ? c.giftSize : c.purchaseSize);
            // The size written in the packet's header must agree with the number of bytes really
            // sent.
            EXPECT_EQ(GetPacketSize(bytes.data()), bytes.size());
            SI32 person = 0;
            std::memcpy(&person, bytes.data() + 8, sizeof person);
            EXPECT_EQ(person, kPerson);
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + 12)), "buyeracct");
            // The account name fills the 20 bytes from 12 to 32, where the short request ends;
            // only the long one has a further value behind it.
            if (bytes.size() == 36) {
                SI32 extra = 0;
                std::memcpy(&extra, bytes.data() + 32, sizeof extra);
                EXPECT_EQ(extra, gift ? 47 : 31);
            }
        }
    }
}

TEST_F(ItemMallDB, EachAnswerOneByteShortIsDroppedWithItsLine) {
    // Pairs each answer's number with its full record size. Since the sizes come from sizeof, they
    // follow a change of the structs. The last two numbers share one struct.
    const std::pair<UI16, size_t> rows[] = {
        {5701, sizeof(sDBResponse_ItemMallNewItem)},    {5703, sizeof(sDBResponse_ItemMallBoxList)},
        {5705, sizeof(sDBResponse_ItemMallTakeItem)},   {5707, sizeof(sDBResponse_ChangeName)},
        {5709, sizeof(sDBResponse_ChangeCharKind)},     {5713, sizeof(sDBResponse_MegaphoneNotice)},
        {5715, sizeof(sDBResponse_SetPremium)},         {5717, sizeof(sDBResponse_ItemMallProductPage)},
        {5719, sizeof(sDBResponse_ItemMallProductList)}, {5721, sizeof(sDBResponse_ItemMallCash)},
        {5723, sizeof(sDBResponse_ItemMall_Buyitem)},   {5725, sizeof(sDBResponse_ItemMall_Giftitem)},
        {5727, sizeof(sDBResponse_CheckGiftReceiver)},  {5729, sizeof(sDBResponse_MallPackageItems)},
        {5747, sizeof(sDBResponse_ItemMall_ForXNoti)},  {5749, sizeof(sDBResponse_ItemMall_ForXNoti)},
    };
    for (const auto& [type, size] : rows) {
        SCOPED_TRACE(type);
        // One byte less than the full size is the closest wrong length, so a handler that compared
        // with too small a size would be noticed here.
        DbShort(Record(type, size - 1, kChar), size);
    }
    EXPECT_TRUE(buyer->TakeSent().empty());
}
