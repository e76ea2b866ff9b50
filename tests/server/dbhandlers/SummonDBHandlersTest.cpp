// The summon answers: the sale to the merchant, the change of kind and its notice, the dialog's
// actions, equipment, and placing and deleting summon records.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/ServiceArea.h"
#include "NLib/NotBuilt.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemPrice.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg0300ItemUse.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg7200Making.h"
#include "common/protocol/Msg0300Items.h"
#include "common/protocol/Msg7100Summon.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "tests/server/dbhandlers/DBHandlerFixture.h"
#include "tests/support/GiftItems.h"

namespace {

using dbtest::Bytes;
using dbtest::Item;
using dbtest::Record;

constexpr SI32 kPerson = 500;
constexpr UI16 kChar = 3;
// The character id of the summon when it walks beside its owner; not the summon's own id, which
// starts at 100 in these tests.
constexpr SI32 kPetId = 5;

// The level of 12 is what the tests look for when a stored record should be unchanged.
sSummon Summon(SI32 id, SI16 kind = 1) {
    sSummon s;
    s.siSummonID = id;
    s.siKind = kind;
    s.clIP.siLevel = 12;
    std::memcpy(s.szName, "Pet", 3);
    return s;
}

class SummonDB : public dbtest::DBHandlerTest {
protected:
    void SetUp() override {
        DBHandlerTest::SetUp();
        p = &Online(kChar, kPerson, "Owner");
        // Fills all the owner's records, so index 1 holds id 101 and index 2 holds id 102. A test
        // that needs a free record has to clear one first.
        for (SI32 i = 0; i < MAX_SUMMON_OWN; ++i) {
            const sSummon s = Summon(100 + i);
            Summons().SetSummon(i, &s);
        }
        // Drops marks left by the set-up, so a later look at the list concerns the test alone.
        ClearNotBuiltReached();
    }
    cltSummonInfo& Summons() { return p->character.GetPersonInfo()->clSummonInfo; }
    // The owner's summon of the index walks beside it.
    void SummonOut(SI32 index, SI32 petId = kPetId) {
        servertest::OnlinePerson& pet = Online(petId, 0, "Pet");
        // The link is made in both directions: the identity names the owner and the index of the
        // record, and the owner keeps the character id. Handlers can then tell which record the
        // summon out belongs to.
        sCharIdentity who;
        who.uiIdentity = IDENTITY_SUMMON;
        who.siOwnerCharUnique = kChar;
        who.siOwnerPersonID = kPerson;
        who.siSummonIndex = static_cast<SI16>(index);
        pet.character.SetCharInfo(petId, petId, 0, 0, 1, map, &who, pet.character.GetPersonInfo(), nullptr);
        p->character.SetChildSummonUnique(petId);
        ASSERT_EQ(p->character.GetSummonCharId(), petId);
    }
    // Takes the packets out of the queue, so the next call shows just what was sent since.
    std::vector<UI16> Types() { return dbtest::Types(p->TakeSent()); }
    servertest::OnlinePerson* p = nullptr;
};

}  // namespace

TEST_F(SummonDB, OnlyTheSummonOutIsSoldAndTheSaleTakesItInClearsItAndPays) {
    // The index sold is at 40, the price at 112 and the owner's money after the sale at 120.
    const auto sale = [](SI32 index) {
        return Record(DBMSG_RESPONSE_BUYSUMMON, sizeof(sDBResponse_BuySummon)).Put<SI32>(8, 1).Put<SI32>(12, kChar)
            .Put<SI32>(16, kPerson).Put<SI32>(40, index).Put<SI32>(112, 7000).Put<SI32>(116, 9).Put<SI64>(120, 12345);
    };
    // The same sale is refused for two reasons in turn: first no summon is out, then the one out
    // is of another index.
    Db(sale(1));  // nothing out
    SummonOut(0);
    p->character.bSummonSellPending = 1;
    Db(sale(1));  // index 0 is out, not 1
    EXPECT_TRUE(p->TakeSent().empty());
    EXPECT_EQ(Summons().GetSummon(1)->siSummonID, 101);
    // A refused sale leaves the pending mark standing; the sale that goes through clears it.
    EXPECT_EQ(p->character.bSummonSellPending, 1);
    EXPECT_TRUE(LogLines("Config\\BuySummon.log").empty());

    Db(sale(0));
    EXPECT_FALSE(cm->IsValidCharId(kPetId));
    EXPECT_EQ(Summons().clSummon[0].siSummonID, 0);
    // The money is the database's total, not the old sum plus the price of 7000.
    EXPECT_EQ(p->character.GetPersonInfo()->clIP.siMoney, 12345);
    EXPECT_EQ(p->character.bSummonSellPending, 0);
    EXPECT_EQ(p->character.GetUpdateSwitch(13).uiOn, 1);
    const auto sent = p->TakeSent();
    // The summon's character is removed for the clients before the owner hears of the sale.
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{GAMEMSG_RESPONSE_CHAR_PAIR2, GAMEMSG_RESPONSE_SUMMONTRADE_SELL}));
    // 5 bytes of header and a body of 24.
    ASSERT_EQ(sent[1].size(), 29u);
    sMsgSummonSold body;
    std::memcpy(&body, sent[1].data() + kPacketHeaderSize, sizeof body);
    EXPECT_EQ((std::vector<SI64>{body.siCharID, body.siResult, body.siSummonIndex, body.siPrice, body.siValue, body.siMoney}),
              (std::vector<SI64>{kChar, 1, 0, 7000, 9, 12345}));
    ASSERT_EQ(LogLines("Config\\BuySummon.log").size(), 1u);
    // A search backwards limited to position 0 tests that the line starts with this text. The kind
    // printed between the two parts is not compared.
    EXPECT_EQ(LogLines("Config\\BuySummon.log")[0].rfind("User : [Owner] / SummonKind : [", 0), 0u);
    EXPECT_NE(LogLines("Config\\BuySummon.log")[0].find("] / SummonPrice : [7000]"), std::string::npos);
}

TEST_F(SummonDB, AChangeOfKindIsAnnouncedOnlyForAnOwnerBelowLevel101) {
    // Without a summon rank the kind may not be summoned, and the change would stop before the
    // record is updated.
    MainManager<cltKindInfoSet>(server.get())->GetKindInfo(1)->siSummonRank = 40;
    servertest::OnlinePerson* other = &Online(4, 600, "Bystander");
    // The item goes into bag slot 30, given at 26; the summon at 112 has id 101 and so replaces
    // the owner's record 1.
    const auto evolve = [](SI32 result, SI16 value) {
        sSummon s = Summon(101);
        return Record(DBMSG_RESPONSE_SUMMONEVOLVE, sizeof(sDBResponse_SummonEvolve)).Put<SI32>(8, result).Put<SI32>(12, kChar)
            .Put<SI32>(16, kPerson).Put<SI32>(20, 0).Put<SI16>(26, 30).Put(28, Item(5000, 1)).Put(112, s)
            .Put<UI8>(200, 1).Put<UI8>(201, 1).Put<SI16>(202, value);
    };
    p->character.bSummonEvolvePending = 1;
    Db(evolve(0, 0));
    // The mark goes even on a refusal, as otherwise the owner would stay waiting for an answer
    // already given.
    EXPECT_EQ(p->character.bSummonEvolvePending, 0);
    EXPECT_EQ(Types(), std::vector<UI16>{GAMEMSG_RESPONSE_SHAMAN_SUMMONRESULT});

    // One level on each side of the limit: at 150 the change is silent, at 50 the owner and the
    // bystander both get the notice.
    for (const SI16 level : {150, 50}) {
        SCOPED_TRACE(level);
        p->character.GetPersonInfo()->clIP.clCommon.siLevel = level;
        Db(evolve(1, 0));
        std::vector<UI16> owner = {kMsgPersonItemChange, GAMEMSG_RESPONSE_SUMMONUPDATE, GAMEMSG_RESPONSE_SHAMAN_SUMMONRESULT};
        if (level == 50) owner.push_back(GAMEMSG_RESPONSE_SUMMONEVOLVE_NOTICE);  // the owner hears it too
        EXPECT_EQ(Types(), owner);
        const auto heard = dbtest::Types(other->TakeSent());
        EXPECT_EQ(heard, level == 50 ? std::vector<UI16>{GAMEMSG_RESPONSE_SUMMONEVOLVE_NOTICE} : std::vector<UI16>{});
    }
    EXPECT_EQ(p->character.GetPersonInfo()->clBI.szText199[211 - 199], 1);
    // The slot comes from offset 26 of the record.
    EXPECT_EQ(p->character.GetPersonInfo()->clCharItem.clItem[30].siUnique, 5000);
}

TEST_F(SummonDB, ARevivalOfAKindThatMayNotBeSummonedStopsAfterTheItemAndTheShare) {
    // The village is at 20, the bag slot at 26 and the revived summon at 112, with kind 9 in place
    // of the stored kind 1.
    const auto revive = [](SI32 result) {
        return Record(DBMSG_RESPONSE_SUMMONREVIVE, sizeof(sDBResponse_SummonRevive)).Put<SI32>(8, result).Put<SI32>(12, kChar)
            .Put<SI32>(16, kPerson).Put<SI32>(20, 12).Put<SI16>(24, 3).Put<SI16>(26, 30).Put(28, Item(5000, 1))
            .Put(112, Summon(101, 9));
    };
    // A refusal is answered to the owner but moves no item and pays no share.
    Db(revive(0));
    EXPECT_EQ(Types(), std::vector<UI16>{GAMEMSG_RESPONSE_SUMMON_ACTIONRESULT});
    EXPECT_TRUE(server->dbSent.empty());
    Db(revive(1));  // kind 9 has no summon rank
    // The item packet is the last the owner gets: neither an update nor a result follows, because
    // the kind check comes after the item and the share.
    EXPECT_EQ(Types(), std::vector<UI16>{kMsgPersonItemChange});
    ASSERT_EQ(DBSent(DBMSG_REQUEST_CHANGECITYHALLPROFIT).size(), 1u);
    sMsgCharValue share;
    std::memcpy(&share, DBSent(DBMSG_REQUEST_CHANGECITYHALLPROFIT)[0].data(), sizeof share);
    EXPECT_EQ(share.siValue64, 30);
    // The stored record keeps its old kind, although the answer reported success.
    EXPECT_EQ(Summons().GetSummon(1)->siKind, 1);

    // With a rank for kind 9, the very same record now runs through to the end.
    MainManager<cltKindInfoSet>(server.get())->GetKindInfo(9)->siSummonRank = 1;
    Db(revive(1));  // nothing out: the revived summon is called out beside its owner
    EXPECT_EQ(Summons().GetSummon(1)->siKind, 9);
    EXPECT_EQ(Types(), (std::vector<UI16>{kMsgPersonItemChange, GAMEMSG_RESPONSE_SUMMONUPDATE, 277,
                                           GAMEMSG_RESPONSE_SUMMON_ACTIONRESULT}));
    EXPECT_NE(p->character.GetSummonCharId(), 0);
}

TEST_F(SummonDB, ActionOneSetsTheBonusRecordAndPlacesTheSummonOnlyInAFreeRecord) {
    // The bonus index 4 is at 22, the new summon at 24 and, for action 3, the id to free at 128.
    const auto action = [](SI16 act, SI32 result = 1) {
        return Record(DBMSG_RESPONSE_SUMMONACTION, sizeof(sDBResponse_SummonAction)).Put<SI32>(8, result)
            .Put<UI16>(12, kChar).Put<SI32>(16, kPerson).Put<SI16>(20, act).Put<SI16>(22, 4).Put(24, Summon(300, 7))
            .Put<SI32>(128, 101);
    };
    p->character.bSummonBonusPending = 1;
    // All records are in use, so the bonus is stored but no request to place the summon goes out.
    Db(action(1));
    EXPECT_EQ(p->character.bSummonBonusPending, 0);
    EXPECT_EQ(Types(), std::vector<UI16>{GAMEMSG_RESPONSE_SUMMONBONUS});
    const sStoredSummon& bonus = Summons().clStored[4];
    // Kind 7 and id 300 come from the summon in the answer, and level 12 from the Summon helper.
    EXPECT_EQ((std::vector<SI32>{bonus.siKind, bonus.siLevel, bonus.siSummonID}), (std::vector<SI32>{7, 12, 300}));
    EXPECT_TRUE(DBSent(DBMSG_REQUEST_SETSUMMONBONUS).empty());

    // Frees index 1, the index the request must carry.
    Summons().ClearSummon(1);
    Db(action(1));
    const auto placed = DBSent(DBMSG_REQUEST_SETSUMMONBONUS);
    ASSERT_EQ(placed.size(), 1u);
    // the free index in the header's spare byte, then the character, the person and the summon
    const Bytes expected = {20, 0, 0, 0x57, 0x23, 1, 0, 0, kChar, 0, 0, 0, 0xF4, 0x01, 0, 0, 0x2C, 0x01, 0, 0};
    // The low byte comes first: 0xF4 0x01 is person 500 and 0x2C 0x01 is summon 300. The leading
    // 20 is the length of the whole request.
    EXPECT_EQ(placed[0], expected);

    // action 3 frees the record of the id at 128 and its bonus; a refusal changes nothing
    Summons().clStored[2].Set(1, 1, 101, "Old");
    p->character.siSummonOrder = 4;
    Db(action(3, 0));
    EXPECT_EQ(Summons().clSummon[0].siSummonID, 100);
    EXPECT_EQ(p->character.siSummonOrder, 4);
    Db(action(3));
    EXPECT_EQ(p->character.siSummonOrder, -1);
    // -1 is the answer for an id that no record holds.
    EXPECT_EQ(Summons().GetIndexById(101), -1);
    EXPECT_EQ(Summons().clStored[2].siSummonID, 0);
    // The bonus packet is from the second action 1, as the queue was not read in between; the
    // refused action 3 added nothing.
    EXPECT_EQ(Types(), (std::vector<UI16>{GAMEMSG_RESPONSE_SUMMONBONUS, GAMEMSG_RESPONSE_SUMMONFREE}));
}

TEST_F(SummonDB, ASummonIsPlacedOnlyOnAFreeRecordAndDeletedOnlyForIndexesZeroToTwo) {
    // The index travels in byte 5 of the header. The equipment starts at 112 with 84 bytes an
    // item, so 112 + 84 * 3 is equipment slot 3.
    const auto place = [](UI8 index) {
        Record r(DBMSG_RESPONSE_SETSUMMONSLOT, sizeof(sDBResponse_SetSummonSlot));
        r.Put<UI8>(5, index).Put<SI32>(8, 1).Put<SI32>(12, kChar).Put(24, Summon(400, 2)).Put(112 + 84 * 3, Item(6000, 1));
        return r;
    };
    // Record 1 still holds summon 101. Placing over it would lose that summon, so the answer is
    // dropped without a word to the owner.
    Db(place(1));  // in use
    EXPECT_TRUE(p->TakeSent().empty());
    EXPECT_EQ(Summons().clSummon[1].siSummonID, 101);

    // The index is a single byte at 8 here, with the result at 12 and the character at 16.
    const auto del = [](UI8 index) {
        return Record(DBMSG_RESPONSE_DELETESUMMON, sizeof(sDBResponse_DeleteSummon)).Put<UI8>(8, index).Put<SI32>(12, 1)
            .Put<SI32>(16, kChar);
    };
    // 3 is the first index refused.
    Db(del(3));
    EXPECT_TRUE(p->TakeSent().empty());
    // Gives the summon an item, since a deletion has to empty the equipment too; otherwise the
    // next summon in this record would inherit it.
    Summons().clEquip[1].clItem[0] = Item(6001, 1);
    Db(del(1));
    EXPECT_EQ(Summons().clSummon[1].siSummonID, 0);
    EXPECT_EQ(Summons().clEquip[1].clItem[0].siUnique, 0);
    EXPECT_EQ(Types(), std::vector<UI16>{GAMEMSG_RESPONSE_SUMMONSLOTDEL});

    // The same answer that was dropped above now succeeds, because the deletion freed record 1.
    Db(place(1));
    EXPECT_EQ(Summons().clSummon[1].siSummonID, 400);
    EXPECT_EQ(Summons().clEquip[1].clItem[3].siUnique, 6000);
    const auto sent = p->TakeSent();
    ASSERT_EQ(dbtest::Types(sent), std::vector<UI16>{GAMEMSG_RESPONSE_SUMMONSLOT});
    EXPECT_EQ(sent[0].size(), 1365u);
    EXPECT_EQ(p->character.GetUpdateSwitch(13).uiOn, 1);
    EXPECT_TRUE(NotBuiltReached().empty());  // status byte 0: not called out
}

TEST_F(SummonDB, EquipmentMovesNeedASummonOutAndTheBagSlots) {
    // Summon id 102 is at 20, the bag slot at 24 with what is left in it at 28, and equipment slot
    // 4 at 114 with its new item at 116.
    const auto equip = [](SI16 slot) {
        return Record(DBMSG_RESPONSE_SUMMONEQUIP, sizeof(sDBResponse_SummonEquip)).Put<SI32>(8, 1).Put<UI16>(12, kChar)
            .Put<SI32>(16, kPerson).Put<SI32>(20, 102).Put<SI16>(24, slot).Put(28, Item(0, 0)).Put<SI16>(114, 4)
            .Put(116, Item(6000, 1));
    };
    Db(equip(20));
    EXPECT_TRUE(p->TakeSent().empty());
    // Summon 102 is in record 2, so that is the index that has to be out.
    SummonOut(2);
    // Slot 15 is not a bag slot, so the whole move is refused, not just its bag half.
    Db(equip(15));
    EXPECT_TRUE(p->TakeSent().empty());
    Db(equip(20));
    EXPECT_EQ(Summons().clEquip[2].clItem[4].siUnique, 6000);
    const auto sent = p->TakeSent();
    // The bag is told first, then the summon's equipment.
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{kMsgPersonItemChange, kMsgSummonItemChange}));
    sSummonItemChange body;
    // 5 bytes of header and a body of 88.
    ASSERT_EQ(sent[1].size(), 93u);
    std::memcpy(&body, sent[1].data() + kPacketHeaderSize, sizeof body);
    EXPECT_EQ((std::vector<SI32>{body.uiSummonIndex, body.siSlot, body.clItem.siUnique}), (std::vector<SI32>{2, 4, 6000}));
    // The mark is set on the summon's character, not on the owner's, since it is the summon that
    // wears the item.
    EXPECT_EQ(cm->GetChar(kPetId)->GetNeedRefresh(), 1);
}

TEST_F(SummonDB, EachAnswerOneByteShortIsDropped) {
    const struct {
        UI16 type;
        size_t size;
    } answers[] = {{DBMSG_RESPONSE_SUMMONACTION, sizeof(sDBResponse_SummonAction)},
                   {DBMSG_RESPONSE_SUMMONREVIVE, sizeof(sDBResponse_SummonRevive)},
                   {DBMSG_RESPONSE_SUMMONEVOLVE, sizeof(sDBResponse_SummonEvolve)},
                   {DBMSG_RESPONSE_SUMMONSCROLL, sizeof(sDBResponse_SummonRevive)},
                   {DBMSG_RESPONSE_SUMMONABILITYINIT, sizeof(sDBResponse_SummonAbilityInit)},
                   {DBMSG_RESPONSE_SUMMONSETTING, sizeof(sDBResponse_SummonSetting)},
                   {DBMSG_RESPONSE_BUYSUMMON, sizeof(sDBResponse_BuySummon)},
                   {DBMSG_RESPONSE_SUMMONEQUIP, sizeof(sDBResponse_SummonEquip)},
                   {DBMSG_RESPONSE_SUMMONUNEQUIP, sizeof(sDBResponse_SummonEquip)},
                   {DBMSG_RESPONSE_SETSUMMONEQUIP, sizeof(sDBResponse_SetSummonEquip)},
                   {DBMSG_RESPONSE_SETSUMMONSLOT, sizeof(sDBResponse_SetSummonSlot)},
                   {DBMSG_RESPONSE_DELETESUMMON, sizeof(sDBResponse_DeleteSummon)}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.type);
        Record r(a.type, a.size - 1);
        // The owner's ids are filled in so that the missing byte, and not an unknown character, is
        // the reason for the drop.
        r.Put<SI32>(8, 1).Put<SI32>(12, kChar);
        // An answer of 20 bytes is cut to 19 here and has no room for the four bytes at 16.
        if (a.size > 20) r.Put<SI32>(16, kPerson);
        DbShort(r, a.size);
    }
    EXPECT_TRUE(p->TakeSent().empty());
}

TEST_F(SummonDB, ScrollsSettingsAndResetsAnswerTheOwner) {
    // Kind 1 needs a rank to get past the summon check.
    MainManager<cltKindInfoSet>(server.get())->GetKindInfo(1)->siSummonRank = 1;
    Db(Record(DBMSG_RESPONSE_SUMMONSCROLL, sizeof(sDBResponse_SummonRevive)).Put<SI32>(8, 1).Put<SI32>(12, kChar)
           .Put<SI32>(16, kPerson).Put<SI32>(20, 100).Put<SI16>(24, 2).Put<SI16>(26, 90).Put(112, Summon(102)));
    // village 100 takes no share, slot 90 is no slot
    EXPECT_TRUE(DBSent(DBMSG_REQUEST_CHANGECITYHALLPROFIT).empty());
    // No item packet comes first, as slot 90 is outside the bag; the summon is updated all the
    // same.
    EXPECT_EQ(Types(), (std::vector<UI16>{GAMEMSG_RESPONSE_SUMMONUPDATE, GAMEMSG_RESPONSE_SUMMON_OPERATIONRESULT}));

    const auto reset = [](SI32 result) {
        return Record(DBMSG_RESPONSE_SUMMONABILITYINIT, sizeof(sDBResponse_SummonAbilityInit)).Put<SI32>(8, result)
            .Put<SI32>(12, kChar).Put<SI32>(16, kPerson).Put<SI16>(20, 30).Put(24, Item(5000, 2)).Put(112, Summon(101));
    };
    // Unlike the refusals of other answers, this one is not even told to the owner.
    Db(reset(2));  // only a result of 1 acts
    EXPECT_TRUE(p->TakeSent().empty());
    // Record 1 is the one being reset, so its summon must be taken in before the record changes.
    SummonOut(1);
    Db(reset(1));
    EXPECT_FALSE(cm->IsValidCharId(kPetId));
    EXPECT_EQ(Types(), (std::vector<UI16>{kMsgPersonItemChange, GAMEMSG_RESPONSE_CHAR_PAIR2, GAMEMSG_RESPONSE_SUMMONUPDATE}));

    Db(Record(DBMSG_RESPONSE_SUMMONSETTING, sizeof(sDBResponse_SummonSetting)).Put<SI32>(8, 1).Put<SI32>(12, kChar)
           .Put<SI32>(16, kPerson).Put<SI16>(20, 2).Put<UI8>(22, 1));
    EXPECT_EQ((std::vector<SI32>{Summons().siAutoHealLevel, Summons().uiAutoHeal}), (std::vector<SI32>{2, 1}));
    const auto sent = p->TakeSent();
    ASSERT_EQ(dbtest::Types(sent), std::vector<UI16>{GAMEMSG_RESPONSE_SUMMON_SETVALUE});
    // Four 16-bit values, low byte first: the character, the result 1, the level 2 and the switch
    // 1.
    EXPECT_EQ(dbtest::BodyOf(sent[0]), (Bytes{kChar, 0, 1, 0, 2, 0, 1, 0}));
}

TEST_F(SummonDB, ActionsTakeTheSummonInAndRewriteTheirRecords) {
    // The record is at 24, but which summon it is for is told by the id at 128.
    const auto action = [](SI16 act, const sSummon& record, SI32 id) {
        return Record(DBMSG_RESPONSE_SUMMONACTION, sizeof(sDBResponse_SummonAction)).Put<SI32>(8, 1)
            .Put<UI16>(12, kChar).Put<SI32>(16, kPerson).Put<SI16>(20, act).Put(24, record).Put<SI32>(128, id);
    };
    sSummon changed = Summon(101);
    changed.siValueD = 7, changed.siValueE = 8;
    changed.clIP.clBA.SetLuk(55);
    // The level differs from the stored 12, so that copying the whole record can be told from
    // copying single values.
    changed.clIP.siLevel = 99;
    Db(action(10, changed, 101));  // luck only
    EXPECT_EQ(Summons().clSummon[1].clIP.clBA.GetLuk(), 55);
    // The 99 in the answer must not come through with the luck.
    EXPECT_EQ(Summons().clSummon[1].clIP.siLevel, 12);
    // Needed for the call that action 11 makes.
    MainManager<cltKindInfoSet>(server.get())->GetKindInfo(changed.siKind)->siSummonRank = 1;
    Db(action(11, changed, 101));  // the two values, then a call as nothing is out
    EXPECT_EQ((std::vector<SI32>{Summons().clSummon[1].siValueD, Summons().clSummon[1].siValueE}), (std::vector<SI32>{7, 8}));
    EXPECT_NE(p->character.GetSummonCharId(), 0);
    const std::vector<UI16> sent = Types();
    // Just the first two packets are compared; those that the call adds are left aside.
    EXPECT_EQ(std::vector<UI16>(sent.begin(), sent.begin() + 2),
              (std::vector<UI16>{GAMEMSG_RESPONSE_SUMMONUPDATE, GAMEMSG_RESPONSE_SUMMONUPDATE}));

    SummonOut(1);
    p->character.siSummonOrder = 4;
    // Action 6 takes the summon in and copies the whole record, so the level becomes 99 at last.
    Db(action(6, changed, 101));
    EXPECT_EQ(p->character.siSummonOrder, -1);
    EXPECT_FALSE(cm->IsValidCharId(kPetId));
    EXPECT_EQ(Summons().clSummon[1].clIP.siLevel, 99);
    EXPECT_EQ(Types(), (std::vector<UI16>{GAMEMSG_RESPONSE_CHAR_PAIR2, GAMEMSG_RESPONSE_SUMMONUPDATE}));

    // 7: the summon out is taken in and marked, then the other one is called out and its record kept
    SummonOut(0, kPetId + 1);
    p->character.siSummonOrder = 4;
    // 102 is the id of record 2, while record 0 is the one out.
    Db(action(7, Summon(102), 102));
    EXPECT_EQ(p->character.siSummonOrder, -1);
    EXPECT_FALSE(cm->IsValidCharId(kPetId + 1));
    // The mark is put on record 0, the one taken in.
    EXPECT_EQ(Summons().clSummon[0].uiValueA, 2);
    EXPECT_NE(p->character.GetSummonCharId(), 0);
    EXPECT_EQ(Types(), (std::vector<UI16>{GAMEMSG_RESPONSE_CHAR_PAIR2, GAMEMSG_RESPONSE_SUMMONUPDATE,
                                           GAMEMSG_RESPONSE_CHAR_PAIR2, GAMEMSG_RESPONSE_SUMMONUPDATE}));
}

TEST_F(SummonDB, AnUnequippedOrSetSummonSlotIsToldBeforeTheInventory) {
    SummonOut(0);
    // The slots are the other way round from equipping: equipment slot 3 is at 24 and bag slot 40
    // at 114.
    Db(Record(DBMSG_RESPONSE_SUMMONUNEQUIP, sizeof(sDBResponse_SummonEquip)).Put<SI32>(8, 1).Put<UI16>(12, kChar)
           .Put<SI32>(16, kPerson).Put<SI32>(20, 100).Put<SI16>(24, 3).Put<SI16>(114, 40).Put(116, Item(6000, 1)));
    EXPECT_EQ(p->character.GetPersonInfo()->clCharItem.clItem[40].siUnique, 6000);
    // The summon's side is told first here, the reverse of the order when equipping.
    EXPECT_EQ(Types(), (std::vector<UI16>{kMsgSummonItemChange, kMsgPersonItemChange}));
    const auto set = [](SI32 result) {
        return Record(DBMSG_RESPONSE_SETSUMMONEQUIP, sizeof(sDBResponse_SetSummonEquip)).Put<SI32>(8, result)
            .Put<UI16>(12, kChar).Put<SI32>(16, kPerson).Put<SI32>(20, 100).Put<SI16>(24, 14).Put(28, Item(6001, 1));
    };
    Db(set(2));  // only 1 acts
    EXPECT_TRUE(p->TakeSent().empty());
    Db(set(1));
    // Equipment slot 14 comes from offset 24; the bag has no part in this answer, so no bag packet
    // follows.
    EXPECT_EQ(Summons().clEquip[0].clItem[14].siUnique, 6001);
    EXPECT_EQ(Types(), std::vector<UI16>{kMsgSummonItemChange});
}

TEST_F(SummonDB, APlacedSummonOfStatusOneIsCalledOutUnlessTheSummonHouseRuns) {
    Summons().ClearSummon(2);
    sSummon fresh = Summon(400);
    // Status 1 asks for the summon to be called out as soon as it is placed.
    fresh.uiValueA = 1;
    const auto place = [&fresh] {
        Record r(DBMSG_RESPONSE_SETSUMMONSLOT, sizeof(sDBResponse_SetSummonSlot));
        r.Put<UI8>(5, 2).Put<SI32>(8, 1).Put<SI32>(12, kChar).Put(24, fresh);
        return r;
    };
    // Gives the kind a rank, so that the switch alone decides between the two rounds.
    MainManager<cltKindInfoSet>(server.get())->GetKindInfo(fresh.siKind)->siSummonRank = 1;
    server->SetCountrySwitch(Switch_SummonHouse, true);
    Db(place());
    EXPECT_EQ(p->character.GetSummonCharId(), 0);
    // The first placement stored the summon although it did not call it out. Record 2 has to be
    // freed again or the second one would be dropped as in use.
    Summons().ClearSummon(2);
    server->SetCountrySwitch(Switch_SummonHouse, false);
    Db(place());
    EXPECT_NE(p->character.GetSummonCharId(), 0);
}

TEST_F(SummonDB, AChangeOfKindPaysItsVillageByEditionAndTakesTheChangedSummonIn) {
    cltItemManager* items = testsupport::AddGiftItems(server.get(), {5000});
    // The share in the Japan round is worked out from the item's price, so the price tables must
    // exist before SetPrice fills them.
    items->CreatePriceTables();
    items->pclItemPrice->SetPrice(5000, 3000, 1, true);
    // The count 3 is at 24 and item 5000 at 204; the price set for that item is 3000.
    const auto evolve = [] {
        return Record(DBMSG_RESPONSE_SUMMONEVOLVE, sizeof(sDBResponse_SummonEvolve)).Put<SI32>(8, 1).Put<SI32>(12, kChar)
            .Put<SI32>(16, kPerson).Put<SI32>(20, 12).Put<SI16>(24, 3).Put<SI16>(26, 30).Put(112, Summon(101, 9))
            .Put<SI16>(202, 1).Put<SI16>(204, 5000);
    };
    // Gives 0 unless exactly one request was sent, and clears the list so that the next round is
    // counted by itself.
    const auto share = [this] {
        const auto sent = DBSent(DBMSG_REQUEST_CHANGECITYHALLPROFIT);
        sMsgCharValue v{};
        if (sent.size() == 1) std::memcpy(&v, sent[0].data(), sizeof v);
        server->dbSent.clear();
        return v.siValue64;
    };
    server->uiServiceArea = ConstServiceArea_Korea;
    Db(evolve());
    // Kind 9 has no rank yet, so these first two rounds pay the share and leave the summon as it
    // was.
    EXPECT_EQ(share(), 300000);
    server->uiServiceArea = ConstServiceArea_Japan;
    Db(evolve());
    // Half the price of three items: 3 * 3000 / 2 is 4500.
    EXPECT_EQ(share(), 3 * 3000 / 2);

    // a kind that may be summoned: the summon out of this record is taken in before it changes
    MainManager<cltKindInfoSet>(server.get())->GetKindInfo(9)->siSummonRank = 1;
    SummonOut(1);
    // Throws away the packets of the first two rounds and of calling the summon out.
    p->TakeSent();
    Db(evolve());
    EXPECT_FALSE(cm->IsValidCharId(kPetId));
    EXPECT_EQ(Summons().clSummon[1].siKind, 9);
    // The removal comes before the update, so clients never have the old character beside a
    // changed record. No item packet is sent, as this record brings no item.
    EXPECT_EQ(Types(), (std::vector<UI16>{GAMEMSG_RESPONSE_CHAR_PAIR2, GAMEMSG_RESPONSE_SUMMONUPDATE,
                                           GAMEMSG_RESPONSE_SHAMAN_SUMMONRESULT}));
}
