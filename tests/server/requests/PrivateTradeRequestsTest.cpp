// Private trade: asking and opening, the offers with the reset of both acceptances, the acceptance
// rules, the one exchange request, the repair's one-item rule and the rent renewal.
#include <gtest/gtest.h>

#include "NLib/Managers.h"
#include "NLib/cltGlobalValueTable.h"
#include "NLib/cltManagerSet.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg5000PrivateTrade.h"
#include "common/protocol/Msg5000RealEstate.h"
#include "common/protocol/Msg5400PrivateTrade.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltHouseManager.h"
#include "common/systems/cltPrivateTradeManager.h"
#include "server/requests/PrivateTradeRequests.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

constexpr SI32 kA = 5, kB = 6;  // char ids, also their char uniques
// The person ids differ from the char ids because the two are used side by side: requests name the
// partner by char id, while the trade manager is asked by person id.
constexpr SI32 kPersonA = 501, kPersonB = 602;
constexpr SI16 kHerb = 5000, kSword = 6000;
constexpr SI64 kMoneyLimit = 1000000;

// Alice and Bob are online with nothing traded yet. Open() starts a session and stores its index
// and serial, and the other helpers put these into their requests. Messages are collected with
// Take(), which empties both queues, so a test checks one step at a time.
class PrivateTradeRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        testsupport::AddGiftItems(server.get(), {kHerb});
        testsupport::AddGiftItems(server.get(), {kSword}, ITEMTYPE_SWORD);
        auto* values = server->Install(&cltManagerSet::pclGlobalValueTable, new cltGlobalValueTable());
        values->Set("GV_PrivateTradeMoneyLimit", kMoneyLimit);
        values->Set("GV_PrivateTradeStockLimit", 100);
        a = &Person(kA, kPersonA, "Alice", "acctA");
        b = &Person(kB, kPersonB, "Bob", "acctB");
        // The manager is kept as a pointer so that tests can look at the session directly, or
        // change it without going through a request and its messages.
        trades = server->Install(MainManagerMember<cltPrivateTradeManager>(), new cltPrivateTradeManager());
    }
    // Level 20 lies well above the level 3 an offer needs, and 5,000 is the purse the money tests
    // measure against. The account name is set because the asking and the starting message show it
    // to the partner.
    servertest::OnlinePerson& Person(SI32 id, SI32 personId, const char* name, const char* account) {
        servertest::OnlinePerson& p = Sender(id, personId, name);
        cltPersonInfo& info = *p.character.GetPersonInfo();
        std::strcpy(info.clBI.szAccountID, account);
        info.clIP.clCommon.siLevel = 20;
        info.clIP.siMoney = 5000;
        return p;
    }
    cltPersonInfo& Info(servertest::OnlinePerson* p) { return *p->character.GetPersonInfo(); }
    static cltItem Item(SI16 unique, SI16 count) {
        cltItem item;
        item.InitUnique(unique);
        item.siItemNum = count;
        return item;
    }
    // Both players' messages so far, by type.
    struct Sent {
        std::vector<Bytes> a, b;
    };
    // Taking removes the messages, so a bare Take() in a test serves to drop the answers of the
    // preparation before the step that matters.
    Sent Take() { return {a->TakeSent(), b->TakeSent()}; }
    // Comparing the whole list of types proves more than a search would: it fixes the order and
    // shows that nothing else was sent.
    static std::vector<UI16> Types(const std::vector<Bytes>& msgs) {
        std::vector<UI16> out;
        for (const Bytes& m : msgs) out.push_back(GetPacketType(m.data()));
        return out;
    }
    // The result points into the given list, so the Sent it belongs to must be kept in a variable
    // while the pointer is used. It is null when no message has the type.
    static const Bytes* Find(const std::vector<Bytes>& msgs, UI16 type) {
        for (const Bytes& m : msgs)
            if (GetPacketType(m.data()) == type) return &m;
        return nullptr;
    }
    // A opens a trade with B; the session from A's 5401.
    void Open(SI16 mode = PRIVATETRADE_MODE_TRADE) {
        Send(kA, GAMEMSG_REQUEST_PRIVATETRADE, BodyBuilder(8).Put<SI32>(0, kB).Put<SI16>(4, mode).bytes);
        const Sent s = Take();
        const Bytes* start = Find(s.a, GAMEMSG_RESPONSE_PRIVATETRADE);
        // This leaves Open() alone on a failure. The test would go on with index and serial as
        // they were, 0 in a fresh fixture.
        ASSERT_NE(start, nullptr);
        index = At<SI16>(*start, 9);
        serial = At<SI16>(*start, 11);
    }
    // Requests within a session share their first eight bytes: the partner's char id, the
    // session's index and its serial. What is special to a request starts at 8. Index and serial
    // are read at the time of the call, so a body must be built after Open().
    BodyBuilder Body(size_t size, SI32 other = kB) {
        return std::move(BodyBuilder(size).Put<SI32>(0, other).Put<SI16>(4, index).Put<SI16>(6, serial));
    }
    // The count at 96 is separate from the count inside the item. A player can thus offer 7 out of
    // a stack of 10 while the item still describes the full stack.
    void Offer(SI32 from, SI16 pos, const cltItem& item, SI32 count) {
        Send(from, GAMEMSG_REQUEST_PRIVATETRADE_ADDITEM,
             Body(100, from == kA ? kB : kA).Put<SI16>(8, pos).Put(12, item).Put<SI32>(96, count).bytes);
    }
    void Money(SI32 from, SI64 money) {
        Send(from, GAMEMSG_REQUEST_PRIVATETRADE_SETPRICE, Body(16, from == kA ? kB : kA).Put<SI64>(8, money).bytes);
    }
    // The session must exist, as the result of FindTrade is used unchecked. The count is cut to 16
    // bits because the acceptance request carries it in that width.
    UI16 Counter() { return static_cast<UI16>(trades->FindTrade(index, serial)->GetChangeCount()); }
    void Accept(SI32 from, UI16 counter) {
        Send(from, GAMEMSG_REQUEST_PRIVATETRADE_ACCEPT, Body(10, from == kA ? kB : kA).Put<UI16>(8, counter).bytes);
    }
    // Acceptance belongs to one side, so the order of the arguments matters: the first person is
    // the one whose acceptance is asked for.
    bool Accepted(SI32 person, SI32 other) { return trades->IsAccepted(person, other, index, serial); }
    std::vector<Bytes> DB(UI16 type) {
        std::vector<Bytes> out;
        for (const auto& s : Server().dbSent)
            if (GetPacketType(s.bytes.data()) == type) out.push_back(s.bytes);
        return out;
    }

    servertest::OnlinePerson* a = nullptr;
    servertest::OnlinePerson* b = nullptr;
    cltPrivateTradeManager* trades = nullptr;
    SI16 index = 0, serial = 0;
};

TEST_F(PrivateTradeRequest, AskAndStartAnswerBothPlayersGolden) {
    Send(kA, GAMEMSG_REQUEST_PRIVATETRADE_ASK, BodyBuilder(8).Put<SI32>(0, kB).Put<UI16>(4, 0).bytes);
    Sent s = Take();
    ASSERT_EQ(s.b.size(), 1u);
    const Bytes& ask = s.b[0];
    ASSERT_EQ(ask.size(), 53u);
    EXPECT_EQ(GetPacketType(ask.data()), GAMEMSG_RESPONSE_PRIVATETRADE_ASK);
    EXPECT_EQ(At<SI32>(ask, 5), kA);
    EXPECT_EQ(At<SI16>(ask, 9), 0);
    EXPECT_EQ(At<SI16>(ask, 11), 20);
    EXPECT_STREQ(reinterpret_cast<const char*>(&ask[13]), "Alice");
    EXPECT_STREQ(reinterpret_cast<const char*>(&ask[33]), "acctA");
    // a reply is relayed with level 0 and no account, whatever the levels
    Info(a).clIP.clCommon.siLevel = 1;
    // The code at byte 4 separates an offer, 0, from a reply, here 3. Level 1 would stop an offer,
    // so the reply getting through shows that the level check does not apply to it.
    Send(kA, GAMEMSG_REQUEST_PRIVATETRADE_ASK, BodyBuilder(8).Put<SI32>(0, kB).Put<UI16>(4, 3).bytes);
    s = Take();
    ASSERT_EQ(s.b.size(), 1u);
    EXPECT_EQ(At<SI16>(s.b[0], 9), 3);
    EXPECT_EQ(At<SI16>(s.b[0], 11), 0);
    EXPECT_EQ(s.b[0][33], 0);
    // an offer needs level 3 on both sides and the partner not refusing
    Send(kA, GAMEMSG_REQUEST_PRIVATETRADE_ASK, BodyBuilder(8).Put<SI32>(0, kB).Put<UI16>(4, 0).bytes);
    // The level is put back before the partner refuses trades. Otherwise the low level alone would
    // explain the next refusals and the flag would go untested.
    Info(a).clIP.clCommon.siLevel = 20;
    b->character.clTalk.bPrivateTradeReject = 1;
    Send(kA, GAMEMSG_REQUEST_PRIVATETRADE_ASK, BodyBuilder(8).Put<SI32>(0, kB).Put<UI16>(4, 0).bytes);
    Send(kA, GAMEMSG_REQUEST_PRIVATETRADE, BodyBuilder(8).Put<SI32>(0, kB).Put<SI16>(4, 0).bytes);
    s = Take();
    // One Take() covers three refused requests: the offer at level 1, the offer to a refusing
    // partner, and the direct attempt to open a trade with him.
    EXPECT_TRUE(s.a.empty() && s.b.empty());
    b->character.clTalk.bPrivateTradeReject = 0;

    Send(kA, GAMEMSG_REQUEST_PRIVATETRADE, BodyBuilder(8).Put<SI32>(0, kB).Put<SI16>(4, 1).bytes);
    s = Take();
    ASSERT_EQ(s.a.size(), 1u);
    ASSERT_EQ(s.b.size(), 1u);
    // Both players get the same index and mode, but the person described in the message is the
    // other one: Alice reads Bob's name and account, Bob reads hers.
    for (const Bytes* m : {&s.a[0], &s.b[0]}) {
        ASSERT_EQ(m->size(), 57u);
        EXPECT_EQ(At<SI16>(*m, 9), 1);   // index
        EXPECT_EQ(At<SI16>(*m, 13), 1);  // mode
    }
    EXPECT_EQ(At<SI32>(s.a[0], 5), kB);
    EXPECT_STREQ(reinterpret_cast<const char*>(&s.a[0][17]), "Bob");
    EXPECT_STREQ(reinterpret_cast<const char*>(&s.a[0][37]), "acctB");
    EXPECT_EQ(At<SI32>(s.b[0], 5), kA);
    EXPECT_STREQ(reinterpret_cast<const char*>(&s.b[0][17]), "Alice");
    // one session per person
    Send(kB, GAMEMSG_REQUEST_PRIVATETRADE, BodyBuilder(8).Put<SI32>(0, kA).Put<SI16>(4, 0).bytes);
    // Both already have a session, so Bob's attempt to open another with Alice sends her nothing.
    EXPECT_TRUE(Take().a.empty());
}

TEST_F(PrivateTradeRequest, AChangeNamingAClosedSessionStillClearsBothWindowsAndChangesNothing) {
    Open();
    Send(kA, GAMEMSG_REQUEST_PRIVATETRADE_CANCEL, Body(8).bytes);
    Sent s = Take();
    ASSERT_EQ(s.a.size(), 1u);
    ASSERT_EQ(s.a[0].size(), 9u);
    EXPECT_EQ(Types(s.b), std::vector<UI16>{GAMEMSG_RESPONSE_PRIVATETRADE_CANCEL});
    EXPECT_EQ(trades->FindTrade(index, serial), nullptr);
    // The fixture still holds the index and serial of the cancelled session, so this is a change
    // that arrives late. Both windows must drop their shown acceptances, though there is no
    // session left to change.
    Money(kA, 100);
    s = Take();
    EXPECT_EQ(Types(s.b), std::vector<UI16>{GAMEMSG_RESPONSE_PRIVATETRADE_CANCELACCEPT_OTHER});
    EXPECT_EQ(Types(s.a), std::vector<UI16>{GAMEMSG_RESPONSE_PRIVATETRADE_CANCELACCEPT_ME});
    ASSERT_EQ(s.a[0].size(), 7u);
    EXPECT_EQ(At<UI16>(s.a[0], 5), 1);
}

// A server without the trade manager: each change request clears both windows as with a closed
// session, and nothing else happens.
TEST_F(PrivateTradeRequest, WithoutTheTradeManagerAChangeOnlyClearsBothWindows) {
    // The session is opened while the manager is still there, since the requests below need a real
    // index and serial.
    Open();
    // From here on trades is null, so Counter(), Accepted() and a second Open() cannot be used in
    // this test.
    trades = server->Install(MainManagerMember<cltPrivateTradeManager>(), static_cast<cltPrivateTradeManager*>(nullptr));
    const cltItem herb = Item(kHerb, 1);
    const struct {
        const char* name;
        UI16 type;
        Bytes body;
    } cases[] = {
        {"dellist", GAMEMSG_REQUEST_PRIVATETRADE_DELLIST, Body(12).Put<SI16>(8, 0).Put<SI16>(10, 0).bytes},
        {"delitem", GAMEMSG_REQUEST_PRIVATETRADE_DELITEM, Body(96).Put<SI16>(8, 0).Put(12, herb).bytes},
        {"setprice", GAMEMSG_REQUEST_PRIVATETRADE_SETPRICE, Body(16).Put<SI64>(8, 100).bytes},
    };
    // The exact lists show that neither side receives an answer to the change itself, such as a
    // removed item or a new price. The case's name is printed with a failure, as the three look
    // alike.
    for (const auto& c : cases) {
        Send(kA, c.type, c.body);
        const Sent s = Take();
        EXPECT_EQ(Types(s.a), std::vector<UI16>{GAMEMSG_RESPONSE_PRIVATETRADE_CANCELACCEPT_ME}) << c.name;
        EXPECT_EQ(Types(s.b), std::vector<UI16>{GAMEMSG_RESPONSE_PRIVATETRADE_CANCELACCEPT_OTHER}) << c.name;
    }
}

TEST_F(PrivateTradeRequest, MoneyIsSetOnceAndAnOfferBeyondTheLimitOrPurseKeepsTheAcceptances) {
    Open();
    Money(kA, 100);
    Sent s = Take();
    const Bytes* money = Find(s.b, GAMEMSG_RESPONSE_PRIVATETRADE_ADDPRICE);
    ASSERT_NE(money, nullptr);
    ASSERT_EQ(money->size(), 21u);
    EXPECT_EQ(At<SI32>(*money, 5), kA);
    EXPECT_EQ(At<SI64>(*money, 13), 100);
    // A side can name its money once. The second amount is within limit and purse, so the refusal
    // comes from the 100 already set, which stays in the session.
    Money(kA, 200);
    s = Take();
    EXPECT_EQ(Find(s.a, GAMEMSG_RESPONSE_PRIVATETRADE_ADDPRICE), nullptr);
    EXPECT_EQ(trades->GetMoney(kPersonA, kPersonB, index, serial), 100);

    // Bob's acceptance is set on the manager directly, without a request, so no message and no
    // waiting time get in the way of the check.
    ASSERT_TRUE(trades->Accept(kPersonB, kPersonA, index, serial));
    // 1,000,001 is one above the limit and 5,001 one above Bob's purse. The amount has to be
    // checked before the acceptances are reset: in the other order a refused offer would still
    // undo an agreement.
    for (SI64 bad : {kMoneyLimit + 1, SI64{5001}}) {
        Money(kB, bad);
        s = Take();
        EXPECT_TRUE(s.a.empty() && s.b.empty()) << bad;
        EXPECT_TRUE(Accepted(kPersonB, kPersonA)) << bad;
    }
}

TEST_F(PrivateTradeRequest, ItemOffersTakeTheCountOfAStackAndAtMostFiveDistinctPlaces) {
    Open();
    // Places 15 and 16 get ten herbs each and 17 to 20 one sword each. That is six places, one
    // more than a side may offer.
    for (SI16 pos = 15; pos < 21; ++pos) Info(a).clCharItem.clItem[pos] = Item(pos < 17 ? kHerb : kSword, pos < 17 ? 10 : 1);
    Offer(kA, 15, Item(kHerb, 10), 7);
    Sent s = Take();
    const Bytes* added = Find(s.b, GAMEMSG_RESPONSE_PRIVATETRADE_ADDITEM);
    ASSERT_NE(added, nullptr);
    ASSERT_EQ(added->size(), 97u);
    EXPECT_EQ(At<SI32>(*added, 5), kA);
    EXPECT_EQ(At<SI16>(*added, 9), 0);
    EXPECT_EQ(At<SI16>(*added, 13), kHerb);
    // The item sent by the client says 10, the request's count says 7, and the partner is shown 7.
    EXPECT_EQ(At<SI16>(*added, 15), 7);
    EXPECT_NE(Find(s.a, GAMEMSG_RESPONSE_PRIVATETRADE_ADDITEM), nullptr);
    // refused: two of a sword, the same place again, more than held, a marked item
    Offer(kA, 17, Item(kSword, 1), 2);
    Offer(kA, 15, Item(kHerb, 10), 1);
    Offer(kA, 16, Item(kHerb, 10), 11);
    cltItem marked = Item(kSword, 1);
    marked.SetMark(1);
    // The marked sword is put into the inventory too, so the offered item matches the one held and
    // the mark is what stops it.
    Info(a).clCharItem.clItem[20] = marked;
    Offer(kA, 20, marked, 1);
    s = Take();
    EXPECT_EQ(Find(s.b, GAMEMSG_RESPONSE_PRIVATETRADE_ADDITEM), nullptr);
    // An unmarked sword takes the place again. The last offer below is then refused for being the
    // sixth and for no other reason.
    Info(a).clCharItem.clItem[20] = Item(kSword, 1);
    for (SI16 pos : {16, 17, 18, 19}) Offer(kA, pos, Info(a).clCharItem.clItem[pos], 1);
    Offer(kA, 20, Item(kSword, 1), 1);  // the sixth
    s = Take();
    SI32 adds = 0;
    for (const Bytes& m : s.b) adds += GetPacketType(m.data()) == GAMEMSG_RESPONSE_PRIVATETRADE_ADDITEM ? 1 : 0;
    // Place 15 was offered before, so 16 to 19 fill the five and give four messages. A fifth
    // message here would mean that the offer from place 20 got in.
    EXPECT_EQ(adds, 4);
}

TEST_F(PrivateTradeRequest, AcceptanceRulesAndTheExchangeRequestGolden) {
    Open();
    Info(a).clCharItem.clItem[15] = Item(kHerb, 10);
    Info(b).clCharItem.clItem[16] = Item(kSword, 1);
    Offer(kA, 15, Item(kHerb, 10), 7);
    Offer(kB, 16, Item(kSword, 1), 1);
    Money(kB, 300);
    Take();
    server->uiFrame = 1000;
    // The counter moves with the changes to the offers and ties an acceptance to the state the
    // player had before him. An acceptance carrying an older value was given for other terms and
    // must not count.
    Accept(kA, static_cast<UI16>(Counter() - 1));  // an old counter is ignored
    Sent s = Take();
    EXPECT_TRUE(s.a.empty() && s.b.empty());
    Accept(kA, Counter());
    s = Take();
    EXPECT_EQ(Types(s.a), std::vector<UI16>{GAMEMSG_RESPONSE_PRIVATETRADE_ACCEPT});
    EXPECT_EQ(Types(s.b), std::vector<UI16>{GAMEMSG_RESPONSE_PRIVATETRADE_OTHERACCEPT});
    // 61 frames after the first acceptance is just enough. At a distance of 60 the trade is ended
    // instead, as the test after this one shows.
    server->uiFrame = 1061;
    Accept(kB, Counter());
    const auto db = DB(DBMSG_REQUEST_PRIVATETRADE);
    ASSERT_EQ(db.size(), 1u);
    const Bytes& r = db[0];
    // The message has a half for each player. From the money on, a field of the second half lies
    // 504 bytes behind its twin: money at 16 and 520, the first item at 24 and 528, its old place
    // at 444 and 948, its new place at 454 and 958. The person ids stand at 8 and 508.
    ASSERT_EQ(r.size(), 1016u);
    EXPECT_EQ(At<UI16>(r, 0), 1016);
    // Bob, whose acceptance comes second, fills the first half here; Alice's half follows with her
    // person id at 508.
    EXPECT_EQ(At<SI32>(r, 8), kPersonB);  // A is the last to accept
    EXPECT_EQ(At<SI16>(r, 12), kB);
    EXPECT_EQ(At<SI64>(r, 16), 300);
    EXPECT_EQ(At<SI16>(r, 24), kSword);
    EXPECT_EQ(At<SI16>(r, 444), 16);
    EXPECT_EQ(At<SI16>(r, 454), 16);  // Alice's first free place: her herbs stay at 15 until the answer
    EXPECT_EQ(r[464], 0);
    EXPECT_EQ(At<SI16>(r, 504), -1);
    EXPECT_EQ(At<SI16>(r, 506), -1);
    EXPECT_EQ(At<SI32>(r, 508), kPersonA);
    EXPECT_EQ(At<SI64>(r, 520), 0);
    EXPECT_EQ(At<SI16>(r, 528), kHerb);
    // The seven offered herbs travel, not the ten in her stack. They leave her place 15 and go to
    // Bob's place 15, his first free one.
    EXPECT_EQ(At<SI16>(r, 530), 7);
    EXPECT_EQ(At<SI16>(r, 948), 15);
    EXPECT_EQ(At<SI16>(r, 958), 15);
    EXPECT_EQ(r[968], 1);
    EXPECT_EQ(At<SI16>(r, 1008), -1);
}

TEST_F(PrivateTradeRequest, ASecondAcceptanceWithin60FramesEndsTheTrade) {
    Open();
    server->uiFrame = 500;
    Accept(kA, Counter());
    Take();
    // 500 to 560 is exactly 60 frames, which still counts as too soon. Such a pair of acceptances
    // does not merely fail: the session is removed and both windows are closed.
    server->uiFrame = 560;
    Accept(kB, Counter());
    const Sent s = Take();
    EXPECT_EQ(Types(s.a), std::vector<UI16>{GAMEMSG_RESPONSE_PRIVATETRADE_CANCEL});
    EXPECT_EQ(Types(s.b), std::vector<UI16>{GAMEMSG_RESPONSE_PRIVATETRADE_CANCEL});
    EXPECT_EQ(trades->FindTrade(index, serial), nullptr);
    EXPECT_TRUE(DB(DBMSG_REQUEST_PRIVATETRADE).empty());
}

// Three obstacles are tried one after the other in the same session, all found when the second
// acceptance arrives: goods moved to the shop, no room for a horse, and horses of one name. The
// first two clear the acceptances and let the trade go on, the last one ends it.
TEST_F(PrivateTradeRequest, AnOfferMovedIntoTheShopOrHorsesOfOneNameStopTheExchange) {
    Open();
    Info(a).clCharItem.clItem[15] = Item(kHerb, 10);
    Offer(kA, 15, Item(kHerb, 10), 5);
    // The herbs are put into the shop after the offer was taken, so the check at offering time
    // cannot catch it. Shop place 0 points to inventory place 15, the stack that is on offer.
    // Without a second look at the exchange the same herbs could be given away twice.
    a->character.uiPersonalShop[0] = 1;
    a->character.clShopData.siShopMode = 2;
    a->character.clShopData.siItemValue[0] = 15;
    a->character.clShopData.clItem[0] = Item(kHerb, 5);
    server->uiFrame = 100;
    Accept(kA, Counter());
    server->uiFrame = 200;
    // 100 frames lie between the acceptances, here and in the rounds below, so the rule of 60
    // frames is never the reason for a stop.
    Accept(kB, Counter());
    EXPECT_TRUE(DB(DBMSG_REQUEST_PRIVATETRADE).empty());
    EXPECT_FALSE(Accepted(kPersonA, kPersonB));  // both cleared, the trade goes on
    EXPECT_FALSE(Accepted(kPersonB, kPersonA));
    ASSERT_NE(trades->FindTrade(index, serial), nullptr);
    // The shop is emptied so that it does not also stop the following rounds.
    a->character.uiPersonalShop[0] = 0;

    // Both horses get the name "Swift" from the start, but the first round with them fails for
    // lack of room before the name matters.
    for (servertest::OnlinePerson* p : {a, b}) {
        cltPersonHorseInfo& horses = Info(p).clHorseInfo;
        horses.siCurrentHorseIndex = 0;
        horses.clHorse[0].siHorseType = 1;
        std::strcpy(horses.clHorse[0].szName, "Swift");
    }
    Send(kA, GAMEMSG_REQUEST_PRIVATETRADE_SETHORSE, Body(10).Put<SI16>(8, 0).bytes);
    Send(kB, GAMEMSG_REQUEST_PRIVATETRADE_SETHORSE, Body(10, kA).Put<SI16>(8, 0).bytes);
    Info(a).clHorseInfo.clHorse[1].siHorseType = 0;
    // one horse place a person without the five-horse switch: no room, both acceptances cleared
    Take();
    server->uiFrame = 300;
    Accept(kA, Counter());
    server->uiFrame = 400;
    Accept(kB, Counter());
    EXPECT_FALSE(Accepted(kPersonA, kPersonB));
    EXPECT_FALSE(Accepted(kPersonB, kPersonA));
    ASSERT_NE(trades->FindTrade(index, serial), nullptr);
    // With the switch on there is room for the partner's horse, and the equal names are the
    // obstacle that remains.
    server->SetCountrySwitch(Switch_Can5Horse, true);  // room on both sides
    Take();
    server->uiFrame = 500;
    Accept(kA, Counter());
    server->uiFrame = 600;
    Accept(kB, Counter());
    server->SetCountrySwitch(Switch_Can5Horse, false);
    const Sent s = Take();
    EXPECT_NE(Find(s.a, GAMEMSG_RESPONSE_PRIVATETRADE_CANCEL), nullptr);
    EXPECT_EQ(trades->FindTrade(index, serial), nullptr);
    EXPECT_TRUE(DB(DBMSG_REQUEST_PRIVATETRADE).empty());
}

TEST_F(PrivateTradeRequest, StockNeverEntersWithoutTheCityHallsInformation) {
    Open();
    Send(kA, GAMEMSG_REQUEST_PRIVATETRADE_SETSTOCK, Body(16).Put<SI32>(8, 7).Put<SI32>(12, 5).bytes);
    const Sent s = Take();
    EXPECT_TRUE(s.a.empty() && s.b.empty());
    // Both start at -1, so the zeros below prove that GetStock wrote them and that no stock was
    // entered.
    SI32 village = -1, amount = -1;
    ASSERT_TRUE(trades->GetStock(kPersonA, kPersonB, index, serial, &village, &amount, nullptr, nullptr));
    EXPECT_EQ(village, 0);
    EXPECT_EQ(amount, 0);
}

TEST_F(PrivateTradeRequest, ARepairOfTwoItemsOrNoneEndsWithoutEffect) {
    Open(PRIVATETRADE_MODE_ENCHANT);
    // none offered
    server->uiFrame = 100;
    Accept(kA, Counter());
    server->uiFrame = 200;
    Accept(kB, Counter());
    Sent s = Take();
    EXPECT_EQ(Find(s.a, GAMEMSG_RESPONSE_PRIVATETRADE_END), nullptr);
    EXPECT_TRUE(Server().dbSent.empty());
    ASSERT_NE(trades->FindTrade(index, serial), nullptr);
    // two, one on each side (set on the sessions directly: the add request takes none in a repair)
    Info(a).clCharItem.clItem[15] = Item(kSword, 1);
    Info(b).clCharItem.clItem[15] = Item(kSword, 1);
    // AddItem gives a negative result when it does not take the item, hence the ASSERT: without
    // both swords in the session the check for two items would test nothing.
    ASSERT_GE(trades->AddItem(kPersonA, kPersonB, index, serial, Item(kSword, 1), 15), 0);
    ASSERT_GE(trades->AddItem(kPersonB, kPersonA, index, serial, Item(kSword, 1), 15), 0);
    // The second round has to begin without acceptances left from the first. Counter() is read
    // again afterwards, so the new acceptances carry the current value.
    trades->CancelAccept(kPersonA, kPersonB, index, serial);
    server->uiFrame = 300;
    Accept(kA, Counter());
    server->uiFrame = 400;
    Accept(kB, Counter());
    s = Take();
    EXPECT_EQ(Find(s.a, GAMEMSG_RESPONSE_PRIVATETRADE_END), nullptr);
    EXPECT_TRUE(Server().dbSent.empty());
}

TEST_F(PrivateTradeRequest, ARepairOfOneItemIsRepairedByThePartnerAndEndsTheSession) {
    testsupport::AddGiftItems(server.get(), {6300}, ITEMTYPE_MANTLE);
    Open(PRIVATETRADE_MODE_ENCHANT);
    cltItem mantle = Item(6300, 1);
    // The mantle is worn to 50 of 100, so there is something to repair. The same values are in the
    // inventory and in the session, as the copy is made after they are set.
    mantle.SetDurabilityBits(50);
    mantle.SetMaxDurabilityBits(100);
    Info(a).clCharItem.clItem[15] = mantle;
    ASSERT_GE(trades->AddItem(kPersonA, kPersonB, index, serial, mantle, 15), 0);
    // Bob gets a horse of kind 3 and Alice none, so the end messages must differ in the horse
    // field and a mixed-up receiver would show.
    Info(b).clHorseInfo.siCurrentHorseIndex = 0;
    Info(b).clHorseInfo.clHorse[0].siHorseType = 3;
    server->uiFrame = 100;
    Accept(kA, Counter());
    server->uiFrame = 200;
    Accept(kB, Counter());
    ASSERT_EQ(Server().dbSent.size(), 1u);  // the repair's own request
    const Sent s = Take();
    const Bytes* endA = Find(s.a, GAMEMSG_RESPONSE_PRIVATETRADE_END);
    const Bytes* endB = Find(s.b, GAMEMSG_RESPONSE_PRIVATETRADE_END);
    ASSERT_NE(endA, nullptr);
    ASSERT_NE(endB, nullptr);
    ASSERT_EQ(endA->size(), 165u);
    EXPECT_EQ(At<SI16>(*endA, 5), 1);
    EXPECT_EQ(At<SI16>(*endA, 61), -1);
    EXPECT_EQ(At<SI16>(*endA, 65), 0);  // Alice has no horse
    EXPECT_EQ(At<SI16>(*endB, 65), 3);  // each gets his own current horse
    // Unlike a refused repair, a finished one removes the session, so its index and serial are of
    // no further use.
    EXPECT_EQ(trades->FindTrade(index, serial), nullptr);
}

TEST_F(PrivateTradeRequest, TheRentRenewalTakesTheStructuresTermsAndTheGameDate) {
    auto* houses = server->Install(MainManagerMember<cltHouseManager>(), new cltHouseManager(cm, PROGRAMMODE_SERVER, 5, ""));
    houses->MakeUnit(kMapType);
    cltRentContract terms;
    terms.siRentFee = 3000;
    terms.siRentPeriod = 2;
    // The village's terms are set first and the same terms are then written into house 4 with its
    // owner. A renewal is compared with them, so a request with another fee or period must not
    // pass.
    houses->GetHouseUnit(kMapType)->SetContract(&terms);
    sPersonIdName owner;
    owner.siPersonID = kPersonA;
    ASSERT_TRUE(houses->GetHouseUnit(kMapType)->SetHouseOwner(4, &owner, &terms));
    server->clDate.Set(12, 3, 4, 0, 0);
    // The client sends back the contract it was shown, at byte 16, next to the house's index at 8.
    // The parameter named index is the house and hides the fixture's session index inside this
    // lambda.
    const auto renew = [&](SI64 fee, SI32 index) {
        cltRentContract seen;
        seen.siRentFee = fee;
        seen.siRentPeriod = 2;
        Send(kA, MSG_HOUSE_RENT, BodyBuilder(32).Put<SI32>(4, 1).Put<SI32>(8, index).Put(16, seen).bytes);
    };
    renew(2999, 4);  // other terms
    renew(3000, 5);  // not his house
    // Both refusals are checked together: a fee of 2,999 against the set 3,000, and house 5, which
    // Alice does not own. The valid request that follows differs from each in one value.
    EXPECT_TRUE(DB(DBMSG_REQUEST_EXTENDRENTCONTRACT).empty());
    renew(3000, 4);
    const auto db = DB(DBMSG_REQUEST_EXTENDRENTCONTRACT);
    ASSERT_EQ(db.size(), 1u);
    const Bytes& r = db[0];
    ASSERT_EQ(r.size(), 40u);
    EXPECT_EQ(At<UI16>(r, 6), kA);
    EXPECT_EQ(At<SI32>(r, 8), kPersonA);
    EXPECT_EQ(At<SI32>(r, 12), kMapType);
    EXPECT_EQ(At<SI32>(r, 16), 1);
    EXPECT_EQ(At<SI32>(r, 20), 4);
    EXPECT_EQ(At<SI64>(r, 24), 3000);
    EXPECT_EQ(At<SI32>(r, 32), 2);
    EXPECT_EQ(At<UI32>(r, 36), server->clDate.GetWord());
}

TEST_F(PrivateTradeRequest, EveryAnswerHasItsSize) {
    // The stock, house and end messages are not sent in this test, so their sizes are fixed at
    // compile time, with the five header bytes included: 5 + 12, 5 + 32 and 5 + 160.
    static_assert(kPacketHeaderSize + sizeof(sPrivateTradeStockMsg) == 17);
    static_assert(kPacketHeaderSize + sizeof(sPrivateTradeHouseMsg) == 37);
    static_assert(kPacketHeaderSize + sizeof(sPrivateTradeEndMsg) == 165);
    Open();
    Info(a).clCharItem.clItem[15] = Item(kSword, 1);
    cltPersonHorseInfo& horses = Info(a).clHorseInfo;
    horses.siCurrentHorseIndex = 2;
    horses.clHorse[2].siHorseType = 1;
    Offer(kA, 15, Item(kSword, 1), 1);
    Take();
    const auto sizes = [&](const std::vector<Bytes>& msgs) {
        std::vector<std::pair<UI16, size_t>> out;
        for (const Bytes& m : msgs) out.push_back({GetPacketType(m.data()), m.size()});
        return out;
    };
    using Sizes = std::vector<std::pair<UI16, size_t>>;
    Send(kA, GAMEMSG_REQUEST_PRIVATETRADE_SETHORSE, Body(10).Put<SI16>(8, 2).bytes);
    // A change sends two messages to a player, in this order: first the 7-byte one that clears his
    // shown acceptance, 5425 to the partner and 5423 to the one who made the change, then the
    // change itself.
    EXPECT_EQ(sizes(Take().b), (Sizes{{5425, 7}, {5419, 113}}));
    Send(kA, GAMEMSG_REQUEST_PRIVATETRADE_DELLIST, Body(12).Put<SI16>(8, 4).bytes);
    EXPECT_EQ(sizes(Take().a), (Sizes{{5423, 7}, {5409, 13}}));
    Send(kA, GAMEMSG_REQUEST_PRIVATETRADE_DELITEM, Body(96).Put<SI16>(8, 0).Put(12, Item(kSword, 1)).bytes);
    EXPECT_EQ(sizes(Take().b), (Sizes{{5425, 7}, {5411, 13}}));
    Accept(kA, Counter());
    const Sent s = Take();
    EXPECT_EQ(sizes(s.a), (Sizes{{5421, 7}}));
    EXPECT_EQ(sizes(s.b), (Sizes{{5424, 7}}));
    // a horse of a kind that never changes hands is refused
    horses.clHorse[2].siHorseType = 9;
    Send(kA, GAMEMSG_REQUEST_PRIVATETRADE_SETHORSE, Body(10).Put<SI16>(8, 2).bytes);
    EXPECT_TRUE(Take().b.empty());
}

// The neighbours 5, 7, 10, 11 and 20 are checked to show that the kinds are single values and no
// range. Kind 0, an empty horse place, also gives false, so a caller must find out by other means
// whether there is a horse.
TEST(PrivateTradeHorses, KindsThatNeverChangeHands) {
    for (SI32 k : {6, 9, 12, 15, 19}) EXPECT_TRUE(IsUntradableHorseKind(k)) << k;
    for (SI32 k : {0, 1, 5, 7, 10, 11, 20}) EXPECT_FALSE(IsUntradableHorseKind(k)) << k;
}

}  // namespace
