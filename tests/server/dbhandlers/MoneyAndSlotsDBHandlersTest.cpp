// The database answers that change a person's money and item slots, across their families: each
// leaves the record as the answer says, sets the part's update mark where the handler tells the
// client at the next pass, and sends the own client exactly the messages it sent before the
// changes went through the server character's operations.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/protocol/DbMsg0300ItemUse.h"
#include "common/protocol/DbMsg1200Bank.h"
#include "common/protocol/DbMsg1400Market.h"
#include "common/protocol/DbMsg1800PostOffice.h"
#include "common/protocol/DbMsg2700Guild.h"
#include "common/protocol/DbMsg9000NewMarket.h"
#include "common/protocol/Msg1900HuntPostMarkets.h"
#include "common/protocol/Msg2900GuildBodies.h"
#include "common/protocol/Msg7200Making.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltGuildManager.h"
#include "common/systems/cltTradeOrder.h"
#include "tests/server/dbhandlers/StructureDBFixture.h"
#include "tests/support/GiftItems.h"

namespace {

using dbtest::Item;
using dbtest::Record;

constexpr UI16 kChar = 4;
constexpr SI32 kPerson = 300;
constexpr SI32 kAway = 900;  // a person who is not online
constexpr SI32 kGuild = 51;
constexpr SI16 kSword = 6000, kParcel = 500;
constexpr SI64 kMoneyBefore = 1000;
constexpr SI32 kHeldSlot = 20, kEmptySlot = 30;  // the slot holding 5 swords, and an empty one

// An answer of the type from its record filled by field: the header is the answer's own.
template <class Body, class Fill>
Record Answer(UI16 type, Fill fill) {
    Body body;
    ZeroRecord(&body);
    fill(body);
    Record r(type, sizeof body);
    std::memcpy(r.bytes.data() + kPacketHeaderSize, reinterpret_cast<const UI8*>(&body) + kPacketHeaderSize,
                sizeof body - kPacketHeaderSize);
    return r;
}

void FillSlot(sDBResponse_OneSlot& s, SI32 slot, const cltItem& item) {
    s.clHead.clHead.usCharID = kChar;
    s.clHead.siResult = 1;
    s.siPersonID = kPerson;
    s.siItemPos = static_cast<SI16>(slot);
    s.clItem = item;
}

cltGuild Guild() {
    cltGuild g;
    g.Init();
    g.siUnique = kGuild;
    g.siMasterPersonID = kPerson;
    return g;
}

struct sCase {
    const char* name;
    Record (*answer)();
    SI64 money;           // the person's money after the answer
    SI32 slot;            // the slot the answer changes, -1 for none
    cltItem item;         // and what it holds then
    bool moneyMarked;     // the abilities' update mark (money goes at the next pass)
    bool slotMarked;      // the item slots' update mark
    std::vector<UI16> sent;  // the messages to the own client, in order
};

void PrintTo(const sCase& c, std::ostream* os) { *os << c.name; }

const sCase kCases[] = {
    {"NPCSell",
     [] {
         return Answer<sDBResponse_SellNPC>(DBMSG_RESPONSE_SELLNPC, [](auto& r) {
             FillSlot(r.clSlot, kHeldSlot, Item(kSword, 2));
             r.siMoney = 1300, r.siTotalPrice = 300, r.siItemUnique = kSword, r.siItemNum = 3;
         });
     },
     1300, kHeldSlot, Item(kSword, 2), true, false, {kMsgPersonItemChange, GAMEMSG_RESPONSE_SELLNPC}},
    {"NPCBuy",
     [] {
         return Answer<sDBResponse_BuyNPC>(DBMSG_RESPONSE_BUYNPC, [](auto& r) {
             FillSlot(r.clSlot, kEmptySlot, Item(kSword, 1));
             r.siMoney = 700;
         });
     },
     700, kEmptySlot, Item(kSword, 1), true, false, {kMsgPersonItemChange, GAMEMSG_RESPONSE_BUYNPC}},
    // the bank's own answer is the server's response, which names no code here and sends nothing
    {"BankIn",
     [] {
         return Answer<sDBResponse_BankAccountMoney>(DBMSG_RESPONSE_BANKACCOUNTMONEY, [](auto& r) {
             r.usCharID = kChar, r.siResult = 1, r.clAccount.siBalance = 600, r.siMoney = 400;
         });
     },
     400, -1, {}, true, false, {}},
    {"BankOut",
     [] {
         return Answer<sDBResponse_BankAccountMoney>(DBMSG_RESPONSE_BANKACCOUNTMONEY, [](auto& r) {
             r.usCharID = kChar, r.siResult = 1, r.clAccount.siBalance = 0, r.siMoney = 1600;
         });
     },
     1600, -1, {}, true, false, {}},
    // the parcel letter goes to the receiver; the sender hears of both changes at the next pass
    {"PostSendItem",
     [] {
         return Answer<sDBResponse_PostOfficeSendItem>(DBMSG_RESPONSE_POSTOFFICE_SENDITEM, [](auto& r) {
             r.usCharID = kChar, r.siResult = 1, r.siSenderPersonID = kPerson, r.siReceiverPersonID = kAway;
             r.siSlot = kHeldSlot, r.siItemUnique = kSword, r.siCountLeft = 2, r.siMoney = 950;
         });
     },
     950, kHeldSlot, Item(kSword, 2), true, true, {}},
    {"PostTakeKeptItem",
     [] {
         return Answer<sDBResponse_PostOfficeGetKeptItem>(DBMSG_RESPONSE_POSTOFFICE_GETKEPTITEM, [](auto& r) {
             r.siResult = 1, r.siCharID = kChar, r.siPersonID = kPerson, r.siSlot = kEmptySlot, r.siMoney = 900;
             r.clItem = Item(kParcel, 4);
         });
     },
     900, kEmptySlot, Item(kParcel, 4), false, true, {GAMEMSG_RESPONSE_POSTOFFICE_MONEY}},
    {"MarketBuy",
     [] {
         return Answer<sDBResponse_TradeMarket>(DBMSG_RESPONSE_TRADEMARKET, [](auto& r) {
             cltTradeOrder order{};
             order.siIndex = 8, order.siKind = TRADEORDER_KIND_ITEM, order.siPersonID = kAway;
             static_assert(sizeof order <= sizeof r.uiOrder);
             std::memcpy(r.uiOrder, &order, sizeof order);
             r.clHead.usCharID = kChar, r.siResult = 1, r.siBuyerPersonID = kPerson, r.siBuyerMoney = 500;
             r.siPrice = 100, r.siInvSlot = kEmptySlot, r.clInvItem = Item(kSword, 3), r.siSellerPersonID = kAway;
             r.siBought = 3;
         });
     },
     500, kEmptySlot, Item(kSword, 3), true, false, {kMsgPersonItemChange}},
    {"NewMarketOrderFee",
     [] {
         return Answer<sDBResponse_NewMarketOrder>(DBMSG_RESPONSE_NEWMARKETORDER, [](auto& r) {
             r.clHead.usCharID = kChar, r.siResult = 1, r.siPersonID = kPerson, r.siInvSlot = kHeldSlot;
             r.clInvItem = Item(kSword, 1), r.siFee = 100;
         });
     },
     900, kHeldSlot, Item(kSword, 1), true, false, {kMsgPersonItemChange}},
    {"GuildDonation",
     [] {
         return Answer<sDBResponse_Guild_Donate>(DBMSG_RESPONSE_GUILD_DONATE, [](auto& r) {
             r.clHead.siResult = 1, r.clHead.siPersonID = kPerson, r.clHead.siCharID = kChar;
             const cltGuild g = Guild();
             std::memcpy(r.uiGuild, &g, sizeof g);
             r.siAmount = 500, r.siMoney = 500;
         });
     },
     500, -1, {}, false, false, {GAMEMSG_RESPONSE_GUILD_PAY}},
};

class MoneyAndSlotsDB : public dbtest::StructureDBTest, public testing::WithParamInterface<sCase> {
protected:
    void SetUp() override {
        StructureDBTest::SetUp();
        testsupport::AddGiftItems(server.get(), {kSword, kParcel});
        guilds = server->Install(MainManagerMember<cltGuildManager>(), new cltGuildManager(cm, PROGRAMMODE_SERVER, 17, ""));
        const cltGuild g = Guild();
        ASSERT_TRUE(guilds->AddGuild(&g));
        person = &Online(kChar, kPerson, "Holder");
        PersonRecord().clIP.siMoney = kMoneyBefore;
        PersonRecord().clCharItem.clItem[kHeldSlot] = Item(kSword, 5);
    }
    cltPersonInfo& PersonRecord() { return *person->character.GetPersonInfo(); }
    bool Marked(eUpdateKind kind) const {
        return person->character.GetUpdateSwitch(static_cast<SI32>(kind)).uiOn == 1;
    }
    cltGuildManager* guilds = nullptr;
    servertest::OnlinePerson* person = nullptr;
};

}  // namespace

TEST_P(MoneyAndSlotsDB, TheAnswerChangesTheRecordMarksItAndTellsTheClientAsBefore) {
    const sCase& c = GetParam();
    Db(c.answer());
    EXPECT_EQ(PersonRecord().clIP.siMoney, c.money);
    if (c.slot >= 0) {
        const cltItem& slot = PersonRecord().clCharItem.clItem[c.slot];
        EXPECT_EQ(slot.siUnique, c.item.siUnique);
        EXPECT_EQ(slot.siItemNum, c.item.siItemNum);
    }
    if (c.slot != kHeldSlot) {
        EXPECT_EQ(PersonRecord().clCharItem.clItem[kHeldSlot].siItemNum, 5);
    }
    EXPECT_EQ(Marked(eUpdateKind::Status), c.moneyMarked);
    EXPECT_EQ(Marked(eUpdateKind::Items), c.slotMarked);
    EXPECT_EQ(dbtest::Types(person->TakeSent()), c.sent);
}

INSTANTIATE_TEST_SUITE_P(Answers, MoneyAndSlotsDB, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<sCase>& info) { return std::string(info.param.name); });

// The operations under the answers: a slot outside 0..79 changes nothing and sends nothing (an
// answer's slot is written only through them); a slot's message carries the option; money grows and
// shrinks by the amount.
class MoneyAndSlotOperations : public dbtest::StructureDBTest {};

TEST_F(MoneyAndSlotOperations, ASlotOutsideTheRecordChangesNothing) {
    servertest::OnlinePerson& p = Online(kChar, kPerson);
    cltCharServer& c = p.character;
    c.GetPersonInfo()->clIP.siMoney = 100;
    c.AddMoney(50);
    c.TakeMoney(30, eRecordNotice::Silent);
    EXPECT_EQ(c.GetPersonInfo()->clIP.siMoney, 120);
    for (const SI32 slot : {-1, MAX_ITEM_PER_PERSON}) {
        EXPECT_FALSE(c.PutItem(slot, Item(kSword, 1))) << slot;
        EXPECT_FALSE(c.ClearItem(slot, eRecordNotice::Mark)) << slot;
    }
    EXPECT_EQ(c.GetUpdateSwitch(static_cast<SI32>(eUpdateKind::Items)).uiOn, 0);
    EXPECT_TRUE(c.PutItem(MAX_ITEM_PER_PERSON - 1, Item(kSword, 1), eRecordNotice::Slot, 4));
    const auto sent = p.TakeSent();
    ASSERT_EQ(dbtest::Types(sent), std::vector<UI16>{kMsgPersonItemChange});
    sPersonItemChange change;
    ASSERT_TRUE(change.FromBody(sent[0].data() + kPacketHeaderSize, sent[0].size() - kPacketHeaderSize));
    EXPECT_EQ(change.siPos, MAX_ITEM_PER_PERSON - 1);
    EXPECT_EQ(change.siReason, 4);
    EXPECT_TRUE(c.ClearItem(MAX_ITEM_PER_PERSON - 1, eRecordNotice::Mark));
    EXPECT_EQ(c.GetPersonInfo()->clCharItem.clItem[MAX_ITEM_PER_PERSON - 1].siUnique, 0);
    EXPECT_EQ(c.GetUpdateSwitch(static_cast<SI32>(eUpdateKind::Items)).uiOn, 1);
}
