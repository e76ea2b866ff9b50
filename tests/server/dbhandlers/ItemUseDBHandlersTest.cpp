// The item loss of a fight between persons and the confirmed item uses; the NPC sales, purchases
// and repairs: slots, balances, letters, the village's share and the large-sale log.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "NLib/NStatistics.h"
#include "NLib/NotBuilt.h"
#include <set>
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0300ItemUseRequests.h"
#include "common/protocol/DbMsg0300ItemUse.h"
#include "common/protocol/DbMsg5100Letters.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg0300NPCRepair.h"
#include "common/protocol/Msg7200Making.h"
#include "common/systems/cltGuildManager.h"
#include "common/systems/cltLetterUnit.h"
#include "tests/server/dbhandlers/DBHandlerFixture.h"
#include "tests/support/GiftItems.h"

namespace {

using dbtest::Bytes;
using dbtest::Record;
using dbtest::Item;

constexpr SI32 kA = 500, kB = 600;
constexpr SI32 kCharA = 3, kCharB = 4;

// Loss and Use build the two records that several tests share, and Types, LetterAddressees and
// DBSent reduce the results to short lists. What a client got can be read only once, since
// TakeSent empties it, while the requests to the database pile up until a test clears dbSent.
class ItemUseDB : public dbtest::DBHandlerTest {
protected:
    // Empties the person's messages as it reads them, so a second call shows only what came in
    // between.
    std::vector<UI16> Types(servertest::OnlinePerson& p) { return dbtest::Types(p.TakeSent()); }
    // The addressee bytes of the loss letters a person's client got.
    static std::vector<SI32> LetterAddressees(const std::vector<Bytes>& sent) {
        std::vector<SI32> out;
        // Takes only letters of the loss kind and joins two payload bytes into one number: 1 is
        // side 0 with addressee 1, 10 is side 1 with addressee 0. The list keeps the order of
        // sending.
        for (const Bytes& m : sent)
            if (GetPacketType(m.data()) == GAMEMSG_RESPONSE_LETTER && m[kPacketHeaderSize] == LETTER_PKDESTROYITEM)
                out.push_back(m[kPacketHeaderSize + 5] + 10 * m[kPacketHeaderSize + 4]);  // side x 10 + addressee
        return out;
    }
    // Returns copies, so the result stays valid after dbSent is cleared.
    std::vector<Bytes> DBSent(UI16 type) {
        std::vector<Bytes> out;
        for (const auto& s : server->dbSent)
            if (GetPacketType(s.bytes.data()) == type) out.push_back(s.bytes);
        return out;
    }
    // The record holds two equal halves 112 bytes apart: the loser's person, slot, item and name
    // at 12, 16, 20 and 104, the winner's at 124, 128, 132 and 216. Kind and mode follow, and last
    // the unique of the lost item.
    static Record Loss(SI32 kind, UI8 mode, SI32 personA = kA, SI32 personB = kB) {
        return Record(DBMSG_RESPONSE_PKDESTROYITEM, sizeof(sDBResponse_PKDestroyItem)).Put<SI32>(8, 1).Put<SI32>(12, personA)
            .Put<SI16>(16, 20).Put(20, Item(6000, 1)).Text(104, "Loser").Put<SI32>(124, personB).Put<SI16>(128, 21)
            .Put(132, Item(6001, 2)).Text(216, "Winner").Put<SI32>(236, kind).Put<UI8>(240, mode).Put<SI16>(242, 6000);
    }
    // The item at 20 is what remains in the slot, always 4 here; the item at 104 tells how many
    // were used up. The reason at 188 selects what the answer does beyond changing the slot.
    static Record Use(SI16 reason, SI16 unique = 6000, SI16 used = 1) {
        return Record(DBMSG_RESPONSE_USEITEM, sizeof(sDBResponse_UseItem), kCharA).Put<SI32>(8, 1).Put<SI32>(12, kA)
            .Put<SI16>(16, 20).Put(20, Item(unique, 4)).Put(104, Item(unique, used)).Put<SI16>(188, reason);
    }
};

}  // namespace

TEST_F(ItemUseDB, ALossOfKindOneChangesBothSlotsAndWritesNoLetter) {
    servertest::OnlinePerson& a = Online(kCharA, kA, "Loser");
    servertest::OnlinePerson& b = Online(kCharB, kB, "Winner");
    Db(Loss(1, 1));
    EXPECT_EQ(Types(a), std::vector<UI16>{kMsgPersonItemChange});
    EXPECT_EQ(Types(b), std::vector<UI16>{kMsgPersonItemChange});
    EXPECT_EQ(a.character.GetPersonInfo()->clCharItem.clItem[20].siUnique, 6000);
    EXPECT_EQ(b.character.GetPersonInfo()->clCharItem.clItem[21].siItemNum, 2);
    // Both persons are online, and a loss of kind 1 also leaves no letter to be stored for anyone.
    EXPECT_TRUE(DBSent(DBMSG_REQUEST_PUSHLETTER).empty());
}

TEST_F(ItemUseDB, ALossOfKindTwoModeOneWritesTwoLettersToTheLoserAndOneToTheWinner) {
    auto* statistics = server->Install(MainManagerMember<NStatistics>(), new NStatistics());
    servertest::OnlinePerson& a = Online(kCharA, kA, "Loser");
    servertest::OnlinePerson& b = Online(kCharB, kB, "Winner");
    Db(Loss(2, 1));
    // The loser gets two letters, both with side 0 and addressee 1; the winner's single letter has
    // side 1 and addressee 0, hence 10.
    EXPECT_EQ(LetterAddressees(a.TakeSent()), (std::vector<SI32>{1, 1}));
    EXPECT_EQ(LetterAddressees(b.TakeSent()), (std::vector<SI32>{10}));
    // The loss is counted once under 6000, the loser's item, and not under the winner's 6001.
    EXPECT_EQ(statistics->GetValue("Item", 6000, "PKDestroy"), 1);
    // another mode: only the winner's letter on B's side
    Db(Loss(2, 4));
    EXPECT_EQ(LetterAddressees(a.TakeSent()), (std::vector<SI32>{1}));
    EXPECT_EQ(LetterAddressees(b.TakeSent()), (std::vector<SI32>{10}));
}

TEST_F(ItemUseDB, TheLosersVillagersAndEveryGuildEntryAreWritten) {
    auto* guilds = server->Install(MainManagerMember<cltGuildManager>(), new cltGuildManager(cm, PROGRAMMODE_SERVER, 17, ""));
    cltGuild g{};
    g.siUnique = 9;
    // Fills every guild entry, with the loser first. The others get ids from 1001 upwards, which
    // match none of the persons put online, so all of them count as offline.
    for (SI32 i = 0; i < MAX_GUILD_MEMBER_NUM; ++i) g.clMember[i].siPersonID = i == 0 ? kA : 1000 + i;
    ASSERT_TRUE(guilds->AddGuild(&g));
    servertest::OnlinePerson& a = Online(kCharA, kA, "Loser", 7);
    // Guild 9 is the one added above. Without this link the loser would have no guild whose
    // members could be written to.
    a.character.GetPersonInfo()->clBI.clGuild.Set(1, 7, 9, "Guild", 1, 0, 0, 0);
    servertest::OnlinePerson& villager = Online(5, 700, "Villager", 7);
    servertest::OnlinePerson& stranger = Online(6, 800, "Stranger", 8);
    // The winner 9999 is not online. The 31 stored letters below are all accounted for by the
    // guild, so none is kept for him.
    Db(Loss(2, 4, kA, 9999));
    EXPECT_EQ(LetterAddressees(villager.TakeSent()), (std::vector<SI32>{3}));
    EXPECT_TRUE(LetterAddressees(stranger.TakeSent()).empty());
    // the 31 members offline are kept by the database; the loser gets his guild letter and his own
    EXPECT_EQ(DBSent(DBMSG_REQUEST_PUSHLETTER).size(), 31u);
    // The loser belongs to both the village and the guild, yet he gets the letter with addressee 3
    // only once, ahead of his own.
    EXPECT_EQ(LetterAddressees(a.TakeSent()), (std::vector<SI32>{3, 1}));
}

TEST_F(ItemUseDB, AConfirmedUseCountsRemovesAndAppliesOrGivesTheVillageItsShare) {
    auto* statistics = server->Install(MainManagerMember<NStatistics>(), new NStatistics());
    // a box: its type's attribute word lacks the bit of value 4, so the answer applies its effect
    cltItemManager* items = testsupport::AddGiftItems(server.get(), {6000, 13334}, ITEMTYPE_BOX);
    for (SI32 u : {6000, 13334}) items->GetItemInfo(u)->uiAtb |= ITEMINFOATB_CANUSEITEM;
    // Starts from an empty list, so that the check after the first two uses speaks only of those
    // uses.
    ClearNotBuiltReached();
    servertest::OnlinePerson& a = Online(kCharA, kA);
    a.character.clCalls.clear();
    Db(Use(1, 6000, 3));  // the use period is over: removed and counted only
    EXPECT_EQ(a.character.GetPersonInfo()->clCharItem.clItem[20].siItemNum, 4);
    EXPECT_EQ(statistics->GetValue("Item", 6000, "DateOver"), 3);
    EXPECT_EQ(statistics->GetText("Item", 6000, "Name"), "Gift");
    Db(Use(2));
    EXPECT_TRUE(NotBuiltReached().empty());  // no effect applied
    // the prize-wheel box's effect: its values asked of the database
    Db(Use(0, 13334));
    EXPECT_EQ(DBSent(DBMSG_REQUEST_ITEMUSEVALUES).size(), 1u);
    // The request count stays at 1 although dbSent was not cleared, which shows that the second
    // use of the same box asked for nothing.
    items->GetItemInfo(13334)->uiAtb |= 4096;  // the item's own attribute also keeps it from the effect
    Db(Use(0, 13334));
    EXPECT_EQ(DBSent(DBMSG_REQUEST_ITEMUSEVALUES).size(), 1u);

    // reason 6: 5,000 for the village the person stands in, nothing on a hunting map
    cltMapManager* maps = MainManager<cltMapManager>(server.get());
    // Type 12 stands for a village and 150 for a hunting map. The same use is confirmed on both,
    // so only the map decides about the share.
    for (const SI32 mapType : {12, 150}) {
        server->dbSent.clear();
        // The map table is handed out as const, so the cast is needed to change the type of the
        // map in place.
        const_cast<sMapInfo*>(maps->GetMapInfo(kMapIndex))->siMapTypeUnique = mapType;
        Db(Use(6));
        const auto profit = DBSent(DBMSG_REQUEST_CHANGECITYHALLPROFIT);
        ASSERT_EQ(profit.size(), mapType == 12 ? 1u : 0u);
        if (profit.empty()) continue;
        sMsgCharValue v;
        std::memcpy(&v, profit[0].data(), sizeof v);
        // The third value names the village by its map type, 12, and the 64-bit value carries the
        // share of 5,000.
        EXPECT_EQ((std::vector<SI64>{v.siValue1, v.siValue2, v.siValue3, v.siValue64}), (std::vector<SI64>{1, 0, 12, 5000}));
    }
    platform::TakeRecordedErrors();
}

TEST_F(ItemUseDB, SalesLogFromTenThousandEachAndShareWhateverTheSeller) {
    servertest::OnlinePerson& a = Online(kCharA, kA, "Seller");
    // The balance at 104 is the seller's money after the sale, and the total at 112 covers all
    // pieces sold. The village at 120 comes with the record, so its share does not depend on
    // finding the seller.
    const auto sale = [](SI64 total, SI16 count, SI32 personId = kA) {
        return Record(DBMSG_RESPONSE_SELLNPC, sizeof(sDBResponse_SellNPC), kCharA).Put<SI32>(8, 1).Put<SI32>(12, personId)
            .Put<SI16>(16, 20).Put(20, Item(6000, 1)).Put<SI64>(104, 90000).Put<SI64>(112, total).Put<SI32>(120, 4)
            .Put<SI16>(124, 6000).Put<SI16>(126, count);
    };
    // A starting balance unlike the record's, so that the 90,000 found later must have come from
    // the answer.
    a.character.GetPersonInfo()->clIP.siMoney = 100;
    // The limit applies to the price of one piece: 29,997 / 3 = 9,999 stays out of the log, while
    // 30,000 / 3 = 10,000 is written.
    Db(sale(29997, 3));
    EXPECT_TRUE(LogLines("Config\\SellItemLog.log").empty());
    Db(sale(30000, 3));
    EXPECT_EQ(LogLines("Config\\SellItemLog.log"),
              std::vector<std::string>{"Name:Seller\tItemUnique:6000\tItemNum:3\tBefore Money:90000\tAfter Money:90000"});
    EXPECT_EQ(a.character.GetPersonInfo()->clIP.siMoney, 90000);
    EXPECT_EQ(Types(a), (std::vector<UI16>{kMsgPersonItemChange, GAMEMSG_RESPONSE_SELLNPC, kMsgPersonItemChange,
                                           GAMEMSG_RESPONSE_SELLNPC}));
    // Both sales pay the village, logged or not: 5 % of 29,997 and of 30,000 are well above 0.
    EXPECT_EQ(DBSent(DBMSG_REQUEST_CHANGECITYHALLPROFIT).size(), 2u);
    server->dbSent.clear();
    a.TakeSent();
    Db(sale(19, 1));  // 19 x 5 / 100 = 0
    EXPECT_TRUE(DBSent(DBMSG_REQUEST_CHANGECITYHALLPROFIT).empty());
    a.TakeSent();
    Db(sale(1000, 1, kA + 1));  // the seller left: the village still gets its share
    EXPECT_EQ(DBSent(DBMSG_REQUEST_CHANGECITYHALLPROFIT).size(), 1u);
    EXPECT_TRUE(a.TakeSent().empty());
    // the largest price a record can carry: its 5 % without overflowing on the way
    Db(sale(std::numeric_limits<SI64>::max(), 1, kA + 1));
    const auto profit = DBSent(DBMSG_REQUEST_CHANGECITYHALLPROFIT);
    // The sale of 1,000 just before is still in the list, so the share looked at is the second
    // entry.
    ASSERT_EQ(profit.size(), 2u);
    sMsgCharValue v;
    std::memcpy(&v, profit[1].data(), sizeof v);
    EXPECT_EQ(v.siValue64, 461168601842738790LL);
}

TEST_F(ItemUseDB, APurchaseReportsTheKindOfWhatWasBought) {
    testsupport::AddGiftItems(server.get(), {3000}, ITEMTYPE_FOOD);
    testsupport::AddGiftItems(server.get(), {2000}, ITEMTYPE_HEAL);
    testsupport::AddGiftItems(server.get(), {6000}, ITEMTYPE_ETC);
    servertest::OnlinePerson& a = Online(kCharA, kA);
    // The first four uniques are never registered here, so their kinds follow from the number
    // alone: 7850 and 13600 give 7, 13601 and 7855 give 8. The last three get theirs through the
    // item type, with 1 for the plain ITEMTYPE_ETC.
    const struct {
        SI16 unique;
        SI32 kind;
    } cases[] = {{7850, 7}, {13600, 7}, {13601, 8}, {7855, 8}, {3000, 9}, {2000, 10}, {6000, 1}};
    for (const auto& c : cases) {
        Db(Record(DBMSG_RESPONSE_BUYNPC, sizeof(sDBResponse_BuyNPC), kCharA).Put<SI32>(8, 1).Put<SI32>(12, kA)
               .Put<SI16>(16, 20).Put(20, Item(c.unique, 1)).Put<SI64>(104, 55));
        // The slot change comes first and the purchase answer second; the kind is the first field
        // of that second message.
        const auto sent = a.TakeSent();
        ASSERT_EQ(sent.size(), 2u);
        SI32 kind = 0;
        std::memcpy(&kind, sent[1].data() + kPacketHeaderSize, sizeof kind);
        EXPECT_EQ(kind, c.kind) << c.unique;
        EXPECT_EQ(a.character.GetPersonInfo()->clIP.siMoney, 55);
    }
}

TEST_F(ItemUseDB, ARepairPaysTheOwnerTheVillageAndThePersonWhoRepaired) {
    servertest::OnlinePerson& owner = Online(kCharA, kA);
    servertest::OnlinePerson& smith = Online(kCharB, kB);
    // A repairer of 0 means that an NPC did the work. The record carries two finished balances,
    // the repairer's at 120 and the owner's, always 700, at 128; the price at 112 serves for the
    // amounts shown.
    const auto repair = [](SI32 ownerId, SI32 repairer, SI64 price, SI64 repairerMoney, SI32 village) {
        return Record(DBMSG_RESPONSE_REPAIRITEM, sizeof(sDBResponse_RepairItem), kCharA).Put<SI32>(8, 1)
            .Put<SI32>(12, ownerId).Put<SI16>(16, 20).Put(20, Item(6000, 1)).Put<SI32>(104, repairer)
            .Put<SI64>(112, price).Put<SI64>(120, repairerMoney).Put<SI64>(128, 700).Put<SI32>(136, village);
    };
    // Reduces a payment message to balance, change and reason. The owner sees a negative change
    // with reason 16, the repairer a positive one with reason 8.
    const auto paid = [](const Bytes& m) {
        sMsgPaidService p{};
        std::memcpy(&p, m.data() + kPacketHeaderSize, sizeof p);
        return std::vector<SI64>{p.siMoney, p.siAmount, p.siReason};
    };
    Db(repair(kA, 0, 400, 0, 3));  // at an NPC
    auto sent = owner.TakeSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(paid(sent[1]), (std::vector<SI64>{700, -400, 16}));
    EXPECT_TRUE(smith.TakeSent().empty());
    EXPECT_EQ(DBSent(DBMSG_REQUEST_CHANGECITYHALLPROFIT).size(), 1u);

    server->dbSent.clear();
    Db(repair(kA, kB, 10, 900, 3));  // a share of 0, the repairer still paid
    EXPECT_TRUE(DBSent(DBMSG_REQUEST_CHANGECITYHALLPROFIT).empty());
    sent = smith.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(paid(sent[0]), (std::vector<SI64>{900, 10, 8}));
    owner.TakeSent();
    // The price of 400 earned the village a share in the first repair, but with the owner gone
    // none is sent. This differs from a sale, where the village is paid even without the seller.
    Db(repair(kA + 1, kB, 400, 950, 3));  // the owner left: the repairer is still paid
    EXPECT_TRUE(owner.TakeSent().empty());
    EXPECT_EQ(smith.character.GetPersonInfo()->clIP.siMoney, 950);
    EXPECT_EQ(smith.TakeSent().size(), 1u);
    EXPECT_TRUE(DBSent(DBMSG_REQUEST_CHANGECITYHALLPROFIT).empty());
}

TEST_F(ItemUseDB, EachAnswerOneByteShortIsDroppedWithItsLine) {
    servertest::OnlinePerson& a = Online(kCharA, kA);
    // The sizes are written as numbers, so these rows also pin the record layouts: 128 is where
    // the sale's count at 126 ends, and 112 is where the purchase's balance at 104 ends.
    const struct {
        UI16 type, size;
    } cases[] = {{307, 244}, {309, 192}, {315, 128}, {317, 112}, {327, 144}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Record r(c.type, c.size - 1, kCharA);
        // Result and person are valid, so only the missing byte can be the cause of the refusal.
        r.Put<SI32>(8, 1).Put<SI32>(12, kA);
        DbShort(r, c.size);
        EXPECT_TRUE(a.TakeSent().empty());
    }
}

TEST_F(ItemUseDB, ALostWeaponDropsTheShownWeaponSkillGrade) {
    // The grade falls only when both conditions hold, a loss of kind 2 and slot 2. Each of the
    // other two rows breaks one of them.
    struct Case {
        SI16 slot;
        SI32 kind;
        bool dropped;
    } cases[] = {{2, 2, true}, {20, 2, false}, {2, 1, false}};
    servertest::OnlinePerson& a = Online(kCharA, kA, "Loser");
    a.character.EnterCell();
    for (const Case& c : cases) {
        // Set anew in each round, because the first row leaves the grade at 0.
        a.character.uiWeaponSkillGrade = 3;
        // Overwrites the slot 20 that Loss has put at offset 16.
        Db(Loss(c.kind, 0).Put<SI16>(16, c.slot));
        EXPECT_EQ(a.character.uiWeaponSkillGrade, c.dropped ? 0 : 3) << c.slot << " " << c.kind;
        SI32 shown = 0;
        for (const Bytes& m : a.TakeSent())
            if (GetPacketType(m.data()) == 231) {
                ++shown;
                EXPECT_EQ(m[kPacketHeaderSize + 4], 22);  // the effect kind
            }
        // The effect must be shown exactly once when the grade falls and not at all when it stays.
        EXPECT_EQ(shown, c.dropped ? 1 : 0) << c.slot << " " << c.kind;
    }
}
