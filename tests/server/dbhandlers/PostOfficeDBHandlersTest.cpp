// The post office's answers: items and money sent with the parcel letter, the received lists cut to
// 30 with game masters shown as "[GM]", items taken out (expired ones used up), the kept goods' fees,
// the kept horse, the name check, the group lists and the records one byte short.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg1800PostOffice.h"
#include "common/records/cltPersonInfo.h"
#include "tests/server/dbhandlers/StructureDBFixture.h"
#include "tests/support/GiftItems.h"

namespace {

using dbtest::Bytes;
using dbtest::Record;
using dbtest::Types;

constexpr UI16 kSender = 4;
constexpr SI32 kPerson = 300;
constexpr SI32 kReceiver = 900;  // offline: the letter is kept by the database

// Item kinds 500 and 600 are registered before each test, as the answers name items by these
// numbers. Most tests put one person in slot 4, feed in a database record and then read the
// person's data, the messages to the client and the requests sent back to the database.
class PostOfficeDB : public dbtest::StructureDBTest {
protected:
    void SetUp() override {
        StructureDBTest::SetUp();
        items = testsupport::AddGiftItems(server.get(), {500, 600});
    }
    cltPersonInfo& PersonOf(servertest::OnlinePerson& p) { return *p.character.GetPersonInfo(); }
    // Builds a successful answer to sending an item. The field at 36 is the count that stays in
    // the slot, not the count sent, and 4321 is the sender's new balance, not the price.
    static Record SendItem(SI16 slot, SI16 left, SI32 unique = 500, SI32 gm = 0) {
        return Record(1801, sizeof(sDBResponse_PostOfficeSendItem), kSender).Put<SI32>(8, 1).Put<SI32>(12, gm)
            .Put<SI32>(20, kPerson).Put<SI32>(24, kReceiver).Put<SI16>(28, slot).Put<SI32>(32, unique).Put<SI16>(36, left)
            .Put<SI64>(48, 4321);
    }
    // The senders' names of the parcel letters kept for the receiver.
    std::vector<std::string> ParcelSenders() const {
        // The checks in this loop hold for every letter, so each test that asks for the names also
        // proves the receiver and the fixed head. The name is read up to its ending zero, which
        // the letter must therefore contain.
        std::vector<std::string> out;
        for (const Bytes& b : Sent(5100)) {
            EXPECT_EQ(At<SI32>(b, 8), kReceiver);
            EXPECT_EQ(At<UI16>(b, 12), 14);
            EXPECT_EQ(At<UI16>(b, 14), 24);
            out.emplace_back(reinterpret_cast<const char*>(b.data() + 16));
        }
        return out;
    }
    cltItemManager* items = nullptr;
};

}  // namespace

TEST_F(PostOfficeDB, SendingAnItemKeepsWhatIsLeftOrChangesNothing) {
    servertest::OnlinePerson& p = Online(kSender, kPerson, "Sender");
    struct Case {
        SI16 slot, left;
        SI32 unique;
        SI16 uniqueAfter, countAfter;
        bool lettered;
    } const cases[] = {
        {10, 0, 500, 0, 0, true},        // nothing left: the slot is emptied
        {10, 3, 500, 500, 3, true},      // three left
        {10, 10001, 500, 500, 9, false},  // a count out of range
        {10, 3, 600, 500, 9, false},     // the slot holds another item now
        {80, 3, 500, 500, 9, false},     // no such slot
    };
    for (const Case& c : cases) {
        // Each case starts again from 9 pieces of item 500 and money 1, so an unchanged slot reads
        // 9 and an unchanged balance reads 1.
        PersonOf(p).clCharItem.clItem[10] = dbtest::Item(500, 9);
        PersonOf(p).clIP.siMoney = 1;
        server->dbSent.clear();
        Db(SendItem(c.slot, c.left, c.unique));
        const cltItem& slot = PersonOf(p).clCharItem.clItem[10];
        EXPECT_EQ(slot.siUnique, c.uniqueAfter) << c.left << " " << c.unique;
        EXPECT_EQ(slot.siItemNum, c.countAfter);
        // Item, money and letter go together: a refused count, item or slot must leave the old
        // balance and send no letter, while an accepted one does all three.
        EXPECT_EQ(PersonOf(p).clIP.siMoney, c.lettered ? 4321 : 1);
        EXPECT_EQ(ParcelSenders(), c.lettered ? std::vector<std::string>{"Sender"} : std::vector<std::string>{});
    }
}

TEST_F(PostOfficeDB, TheParcelLetterNamesAGameMasterAsGMAndCutsALongName) {
    // Twenty letters fill a 20-byte name field with no room for the ending zero, so 19 of them may
    // remain.
    const std::string twenty(20, 'n');
    servertest::OnlinePerson& p = Online(kSender, kPerson, twenty.c_str());
    PersonOf(p).clCharItem.clItem[10] = dbtest::Item(500, 9);
    Db(SendItem(10, 2));
    // The last argument is the game master flag, which puts "[GM]" in place of the person's own
    // name.
    Db(SendItem(10, 1, 500, 1));
    Db(Record(1803, sizeof(sDBResponse_PostOfficeSendMoney), kSender).Put<SI32>(8, 1).Put<SI32>(12, 1).Put<SI32>(20, kPerson)
           .Put<SI32>(24, kReceiver).Put<SI64>(40, 77));
    // An item sent by the server has no sending character, so the record names no slot or person,
    // and the letter is signed "[GM]" without any flag.
    Db(Record(1821, sizeof(sDBResponse_PostOfficeServerSendItem)).Put<SI32>(8, 1).Put<SI32>(12, 100).Put<SI32>(16, kReceiver));
    Db(Record(1821, sizeof(sDBResponse_PostOfficeServerSendItem)).Put<SI32>(8, 1).Put<SI32>(12, 7).Put<SI32>(16, kReceiver));
    EXPECT_EQ(ParcelSenders(), (std::vector<std::string>{twenty.substr(0, 19), "[GM]", "[GM]", "[GM]"}));
    // The money answer came last, so its 77 has replaced the 4321 set by the two item answers.
    EXPECT_EQ(PersonOf(p).clIP.siMoney, 77);
    // a refusal or another person in the slot changes nothing
    server->dbSent.clear();
    // Both records say that 0 pieces are left. Had either the result 2 or the foreign id 301 been
    // accepted, the slot would be empty instead of keeping the 1 from the second send.
    Db(SendItem(10, 0).Put<SI32>(8, 2));
    Db(SendItem(10, 0).Put<SI32>(20, kPerson + 1));
    EXPECT_EQ(PersonOf(p).clCharItem.clItem[10].siItemNum, 1);
    EXPECT_TRUE(ParcelSenders().empty());
}

// The three lists differ in entry size only. Each record has a 24-byte head, and each entry starts
// with the game master flag followed by the name at offset 4.
TEST_F(PostOfficeDB, AReceivedListReachesTheClientCutTo30WithGameMastersShownAsGM) {
    servertest::OnlinePerson& p = Online(kSender, kPerson);
    struct List {
        UI16 type, answer;
        size_t entry;
    } const lists[] = {{1807, 2007, 116}, {1809, 2009, 48}, {1811, 2011, 160}};
    for (const List& l : lists) {
        Record r(l.type, 24 + 31 * l.entry, kSender);
        // The record announces and holds 31 entries, one more than an answer may carry.
        r.Put<SI32>(12, 55).Put<UI16>(20, 31);
        r.Put<SI32>(24, 1).Text(28, "Somebody");  // the first entry a game master's
        r.Text(24 + l.entry + 4, "Plain");
        Db(r);
        const auto sent = p.TakeSent();
        ASSERT_EQ(Types(sent), std::vector<UI16>{l.answer});
        const Bytes body = dbtest::BodyOf(sent[0]);
        // The body has an 8-byte head, 30 entries and 4 more bytes. For the 48-byte entries that
        // is 30 * 48 + 12 = 1452.
        ASSERT_EQ(body.size(), 30 * l.entry + 12) << l.type;
        EXPECT_EQ(At<SI32>(body, 0), 55);
        EXPECT_EQ(At<UI16>(body, 4), 30);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(body.data() + 12)), "[GM]");
        EXPECT_EQ(body[12 + 4], 0);  // nothing of the old name after it
        // The second entry has flag 0 and keeps its name, so the replacement is decided entry by
        // entry.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(body.data() + 8 + l.entry + 4)), "Plain");
    }
    // a count beyond the entries the record holds sends only those
    Db(Record(1809, 24 + 2 * 48, kSender).Put<UI16>(20, 5));
    const auto sent = p.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    // The record says 5, but after the 24-byte head its 120 bytes have room for (120 - 24) / 48 =
    // 2 entries. The smaller number wins, or the answer would read beyond the record.
    EXPECT_EQ(At<UI16>(dbtest::BodyOf(sent[0]), 4), 2);
}

TEST_F(PostOfficeDB, AnItemTakenOutIsPlacedUnlessItsDateIsOver) {
    server->sTime.wYear = 2010, server->sTime.wMonth = 3, server->sTime.wDay = 10;
    servertest::OnlinePerson& p = Online(kSender, kPerson);
    cltItem dated = dbtest::Item(500, 1);
    // The year counts from 2000, so 10 matches 2010. Seven days from the 1st end on the 8th, and
    // the server's day is the 10th.
    dated.uiDateYear = 10, dated.uiDateMonth = 3, dated.uiDateDay = 1, dated.uiDateUseDay = 7;  // ended two days ago
    const auto take = [](const cltItem& item, SI16 slot) {
        return Record(1813, sizeof(sDBResponse_PostOfficeGetItem), kSender).Put<SI32>(8, 1).Put<SI32>(12, kPerson)
            .Put<UI16>(16, 6).Put<SI16>(20, slot).Put(24, item);
    };
    Db(take(dated, 20));
    // An item past its date never reaches the inventory; the client is still told to remove the
    // entry, and the database is asked to use the item up.
    EXPECT_EQ(PersonOf(p).clCharItem.clItem[20].siUnique, 0);
    auto sent = p.TakeSent();
    ASSERT_EQ(Types(sent), std::vector<UI16>{5124});
    EXPECT_EQ(At<SI32>(sent[0], 5), 10);
    // Two values share one number: the low half is the entry's index, 6, and the high half tells
    // the kind, 1 for an item and 3 for money in the check at the end.
    EXPECT_EQ(At<SI32>(sent[0], 9), 65536 + 6);
    const auto use = Sent(308);
    ASSERT_EQ(use.size(), 1u);
    EXPECT_EQ(At<SI16>(use[0], 12), 20);
    EXPECT_EQ(At<SI16>(use[0], 100), 1);
    // a plain item is placed; a slot out of range still removes the entry
    Db(take(dbtest::Item(600, 2), 20));
    EXPECT_EQ(PersonOf(p).clCharItem.clItem[20].siUnique, 600);
    Db(take(dbtest::Item(600, 2), 80));
    // Two answers prove that the bad slot 80 was reported as well. Without that the client would
    // go on showing an entry the database has already given out.
    EXPECT_EQ(Types(p.TakeSent()), (std::vector<UI16>{5124, 5124}));
    // money taken out
    Db(Record(1815, sizeof(sDBResponse_PostOfficeGetMoney), kSender).Put<SI32>(8, 1).Put<SI32>(12, kPerson).Put<UI16>(16, 2)
           .Put<SI64>(24, 999));
    EXPECT_EQ(PersonOf(p).clIP.siMoney, 999);
    sent = p.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(At<SI32>(sent[0], 9), 3 * 65536 + 2);
}

TEST_F(PostOfficeDB, KeptGoodsCarryTheirFeesAndNoneWithTheNoFeeSwitch) {
    Online(kSender, kPerson);
    servertest::OnlinePerson& p = *people.back();
    items->CreatePriceTables();
    items->pclItemPrice->SetPrice(500, 1050, 1, true);
    items->clStatistic.siNPCPriceRate = 120;
    // The record has a 24-byte head, then 60 item entries of 104 bytes up to 6264, then entries of
    // 120 bytes with their kind at offset 20.
    Record r(1827, sizeof(sDBResponse_PostOfficeKeptList), kSender);
    r.Put<SI32>(8, 1).Put<SI16>(12, kSender).Put<SI32>(16, kPerson);
    r.Put(24 + 16, dbtest::Item(500, 7)).Put(24 + 104 + 16, dbtest::Item(600, 3));  // 600 has no price
    r.Put<SI16>(6264 + 20, 3).Put<SI16>(6264 + 120 + 20, 0);
    // The same record is sent twice, first with fees and then with the switch on, so the switch is
    // the sole cause of the difference.
    for (UI8 free : {0, 1}) {
        server->uiPostNoFee = free;
        Db(r);
        const auto sent = p.TakeSent();
        ASSERT_EQ(Types(sent), std::vector<UI16>{2033});
        const Bytes body = dbtest::BodyOf(sent[0]);
        // The answer's head is 8 bytes, not 24, so its second table starts at 6248. 8 + 60 * 104 +
        // 20 * 120 = 8648.
        ASSERT_EQ(body.size(), 8648u);
        EXPECT_EQ(At<SI32>(body, 4), kPerson);
        // The fee stands at offset 8 of each entry. 70 for 7 pieces is 10 a piece; an item without
        // a price and an entry of kind 0 cost nothing.
        EXPECT_EQ(At<SI64>(body, 8 + 8), free ? 0 : 70);
        EXPECT_EQ(At<SI64>(body, 8 + 104 + 8), 0);
        EXPECT_EQ(At<SI64>(body, 6248 + 8), free ? 0 : 23999);
        EXPECT_EQ(At<SI64>(body, 6248 + 120 + 8), 0);
    }
}

TEST_F(PostOfficeDB, AKeptHorseTakesItsPlaceOnlyAtIndexesZeroToFour) {
    servertest::OnlinePerson& p = Online(kSender, kPerson);
    const auto take = [](SI16 index) {
        return Record(1829, sizeof(sDBResponse_PostOfficeGetKeptHorse), kSender).Put<SI32>(8, 1).Put<SI32>(12, kSender)
            .Put<SI32>(16, kPerson).Put<SI16>(22, index).Put<SI64>(24, 640).Put<SI16>(32, 6);
    };
    // Index 5 is the first one past the end. No horse may change, yet the balance of 640 is still
    // taken over, so the money does not depend on the horse being placed.
    Db(take(5));
    for (const cltHorse& h : PersonOf(p).clHorseInfo.clHorse) EXPECT_EQ(h.siHorseType, 0);
    EXPECT_EQ(PersonOf(p).clIP.siMoney, 640);
    Db(take(2).Put<SI64>(24, 10));
    EXPECT_EQ(PersonOf(p).clHorseInfo.clHorse[2].siHorseType, 6);
    EXPECT_EQ(PersonOf(p).clIP.siMoney, 10);
    // a horse kind of 32,768 or more is refused
    Db(take(3).Put<UI16>(32, 40000));
    // 40000 does not fit a signed 16-bit field and would turn into -25536 there.
    EXPECT_EQ(PersonOf(p).clHorseInfo.clHorse[3].siHorseType, 0);
}

TEST_F(PostOfficeDB, TheNameCheckTellsWhetherThePersonIsOnline) {
    servertest::OnlinePerson& p = Online(kSender, kPerson);
    Online(5, 77, "Friend");
    const auto check = [](SI32 personId) {
        // The name fills its 20 bytes with no ending zero, and the result follows directly at 40.
        // A copy that looked for the zero would run on into that field.
        return Record(1831, sizeof(sDBResponse_PostOfficeCheckName), kSender).Put<UI16>(10, 3).Put<UI16>(12, 4)
            .Put<SI32>(16, personId).Put<SI32>(40, 1).Put(20, std::array<char, 20>{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J',
                                                                               'K', 'L', 'M', 'N', 'O', 'P', 'Q', 'R', 'S', 'T'});
    };
    Db(check(77));
    Db(check(78));
    Db(check(78).Put<SI32>(40, 0));
    const auto sent = p.TakeSent();
    // Three checks give two answers, because the one with result 0 sends nothing to the client.
    ASSERT_EQ(Types(sent), (std::vector<UI16>{2027, 2027}));
    const Bytes online = dbtest::BodyOf(sent[0]), offline = dbtest::BodyOf(sent[1]);
    EXPECT_EQ(online.size(), 32u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(online.data())), "ABCDEFGHIJKLMNOPQRS");  // the unended field cut
    EXPECT_EQ(At<UI16>(online, 24), 3);
    EXPECT_EQ(At<UI16>(online, 26), 4);
    EXPECT_EQ(online[28], 1);
    EXPECT_EQ(At<SI32>(offline, 20), 78);
    // No one with id 78 is online, so the answer goes out with the flag at 28 cleared.
    EXPECT_EQ(offline[28], 0);
}

TEST_F(PostOfficeDB, GroupListsStopAtTheirCapacityOrTheFirstEmptyName) {
    servertest::OnlinePerson& p = Online(kSender, kPerson);
    Online(5, 77, "Name1");
    struct Case {
        UI16 type;
        SI32 entries, named, expected;
    } const cases[] = {{1833, 110, 110, 100}, {1835, 40, 40, 32}, {1837, 110, 110, 100}, {1833, 10, 5, 5}};
    for (const Case& c : cases) {
        Record r(c.type, 8 + 28 * c.entries, kSender);
        // The byte at 5 says that a list follows; the record at the end of this test leaves it 0
        // and gets no answer, although it holds a name.
        r.Put<UI8>(5, 1);
        for (SI32 i = 0; i < c.named; ++i)
            r.Put<SI16>(8 + 28 * i, static_cast<SI16>(i)).Put<SI16>(8 + 28 * i + 2, 7).Text(8 + 28 * i + 8, "Name" + std::to_string(i));
        Db(r);
        const auto sent = p.TakeSent();
        ASSERT_EQ(Types(sent), std::vector<UI16>{2025});
        const Bytes body = dbtest::BodyOf(sent[0]);
        // The body is made of columns with 100 places each: names of 20 bytes, two 16-bit numbers
        // and an online byte, so 100 * (20 + 2 + 2 + 1) = 2500. It keeps that size for the list
        // limited to 32.
        ASSERT_EQ(body.size(), 2500u);
        // The names are counted up to the first empty one; the bound of 100 keeps a full list from
        // being read on into the next column.
        SI32 names = 0;
        while (names < 100 && body[20 * names] != 0) ++names;
        EXPECT_EQ(names, c.expected) << c.type;
        EXPECT_EQ(At<SI16>(body, 2000 + 2 * 4), 4);
        EXPECT_EQ(At<SI16>(body, 2200), 7);
        // The records give names and no person ids, so the online state is found by name.
        EXPECT_EQ(body[2400 + 1], 1);  // "Name1" is online
        EXPECT_EQ(body[2400], 0);
    }
    Db(Record(1833, 8 + 28, kSender).Text(8 + 8, "Name0"));  // no list follows
    EXPECT_TRUE(p.TakeSent().empty());
}

TEST_F(PostOfficeDB, EachAnswerOneByteShortIsDroppedWithItsLine) {
    servertest::OnlinePerson& p = Online(kSender, kPerson);
    const std::pair<UI16, size_t> types[] = {
        {1801, sizeof(sDBResponse_PostOfficeSendItem)},     {1803, sizeof(sDBResponse_PostOfficeSendMoney)},
        {1805, sizeof(sDBResponse_PostOfficeSendMoney)},    {1807, sizeof(sDBResponse_PostOfficeRecvList)},
        {1809, sizeof(sDBResponse_PostOfficeRecvList)},     {1811, sizeof(sDBResponse_PostOfficeRecvList)},
        {1813, sizeof(sDBResponse_PostOfficeGetItem)},      {1815, sizeof(sDBResponse_PostOfficeGetMoney)},
        {1821, sizeof(sDBResponse_PostOfficeServerSendItem)}, {1823, sizeof(sDBResponse_PostOfficeRecordList)},
        {1825, sizeof(sDBResponse_PostOfficeGetKeptItem)},  {1827, sizeof(sDBResponse_PostOfficeKeptList)},
        {1829, sizeof(sDBResponse_PostOfficeGetKeptHorse)}, {1831, sizeof(sDBResponse_PostOfficeCheckName)},
        {1833, sizeof(sDBResponse_PostOfficeGroupList)},    {1835, sizeof(sDBResponse_PostOfficeGroupList)},
        {1837, sizeof(sDBResponse_PostOfficeGroupList)},
    };
    for (const auto& [type, size] : types) {
        Record r(type, size, kSender);
        // The group records are just 8 bytes long here and have no result field at 8, so writing
        // one would go past their end.
        if (size >= 12) r.Put<SI32>(8, 1);
        r.Put<UI8>(5, 1);
        // The record is built at full size and then cut, and the size in its header is lowered to
        // match. The record then looks whole to the reader, and only the check against its type
        // can drop it.
        r.bytes.resize(size - 1);
        SetPacketSize(r.bytes.data(), static_cast<UI16>(size - 1));
        // Cut to 7 bytes, a group record fails the general minimum before its type is looked at,
        // so a different log line is expected.
        if (size > 8) {
            DbShort(r, size);
            continue;
        }
        Db(r);  // below the least record of all
        EXPECT_EQ(LogLines().back(), "DBMsgOperation: a record of 7 bytes dropped");
    }
    // After all the short records, neither a client message nor a parcel letter may have gone out.
    EXPECT_TRUE(p.TakeSent().empty());
    EXPECT_TRUE(Sent(5100).empty());
}

TEST_F(PostOfficeDB, TheSendRecordsAreCutTo100) {
    servertest::OnlinePerson& p = Online(kSender, kPerson);
    Record r(1823, 24 + 101 * 56, kSender);
    // The first, the hundredth and the hundred-and-first entry are marked 9, 8 and 7, which shows
    // where the cut falls.
    r.Put<UI16>(16, 101).Put<UI8>(24, 9).Put<UI8>(24 + 99 * 56, 8).Put<UI8>(24 + 100 * 56, 7);
    Db(r);
    const auto sent = p.TakeSent();
    ASSERT_EQ(Types(sent), std::vector<UI16>{2020});
    const Bytes body = dbtest::BodyOf(sent[0]);
    // 8 + 100 * 56 = 5608, so the entry marked 7 has no room in the answer, and the one marked 8
    // is the last.
    ASSERT_EQ(body.size(), 5608u);
    EXPECT_EQ(At<UI16>(body, 0), 100);
    EXPECT_EQ(body[8], 9);
    EXPECT_EQ(body[8 + 99 * 56], 8);
}
