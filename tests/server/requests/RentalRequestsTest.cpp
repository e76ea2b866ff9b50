// The rental structures: the chief's conditions and their limits, the lists, applications and their
// matching, renting out and removing applicants, for the house, the land and the mine.
#include <gtest/gtest.h>

#include <cstring>

#include "NLib/Managers.h"
#include "common/protocol/DbMsg1500House.h"
#include "common/protocol/DbMsg2300Land.h"
#include "common/protocol/DbMsg2600Mine.h"
#include "common/protocol/Msg1500House.h"
#include "common/protocol/Msg1500HouseBodies.h"
#include "common/protocol/Msg2500Land.h"
#include "common/protocol/Msg2800Mine.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltHouseManager.h"
#include "common/systems/cltRankManager.h"
#include "common/systems/cltRentalManagers.h"
#include "tests/server/requests/support/RequestHarness.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

constexpr SI32 kChief = 5, kChiefPerson = 501, kPlayer = 6, kPlayerPerson = 601;

class RentalRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        houses = server->Install(MainManagerMember<cltHouseManager>(), new cltHouseManager(cm, PROGRAMMODE_SERVER, 5, ""));
        lands = server->Install(MainManagerMember<cltLandManager>(), new cltLandManager(cm, PROGRAMMODE_SERVER, 13, ""));
        mines = server->Install(MainManagerMember<cltMineManager>(), new cltMineManager(cm, PROGRAMMODE_SERVER, 16, ""));
        ranks = server->Install(MainManagerMember<cltRankManager>(), new cltRankManager());
        for (cltStrManager* m : {static_cast<cltStrManager*>(houses), static_cast<cltStrManager*>(lands),
                                 static_cast<cltStrManager*>(mines)}) {
            m->MakeUnit(kMapType);
            m->MakeUnit(9);
        }
        chief = &Sender(kChief, kChiefPerson, "Chief");
        player = &Sender(kPlayer, kPlayerPerson, "Player");
        player->character.GetPersonInfo()->clIP.clCommon.siLevel = 20;
        player->character.GetPersonInfo()->clBankAccount.Set(1, 77);
        for (SI32 rank : {5, 13, 16}) {
            sBytePair key;
            key.Set(rank, kMapType);
            sPersonIdName me;
            me.Set(kChiefPerson, "Chief");
            ranks->SetRank(&key, &me);
        }
        server->clDate.Set(10, 3, 15, 0, 0);
    }
    // The conditions on offer in the village and the day they last changed.
    void Offer(cltStrManager* m, SI64 fee, SI32 term, SI32 lastChangeDays = 0, SI32 village = kMapType) {
        cltStrInfo* info = m->GetStrUnit(village);
        cltRentContract c;
        c.siRentFee = fee;
        c.siRentPeriod = term;
        std::memcpy(info->uiKindPart.uiBytes, &c, sizeof c);
        cltDate last;
        last.SetFromDays(lastChangeDays);
        const UI32 word = last.GetWord();
        std::memcpy(info->uiKindPart.uiBytes + 16, &word, sizeof word);
    }
    static Bytes Terms(SI32 village, SI64 fee, SI32 term) {
        return BodyBuilder(24).Put<SI32>(0, village).Put<SI64>(8, fee).Put<SI32>(16, term).bytes;
    }
    static Bytes Contract(SI64 fee, SI32 term) { return BodyBuilder(16).Put<SI64>(0, fee).Put<SI32>(8, term).bytes; }
    size_t DBCount() {
        const size_t n = Server().dbSent.size();
        Server().dbSent.clear();
        return n;
    }
    // The set-conditions request of the chief is sent.
    bool Sets(UI16 type, SI64 fee, SI32 term) {
        Send(kChief, type, Terms(kMapType, fee, term));
        return DBCount() == 1;
    }
    cltHouseManager* houses = nullptr;
    cltLandManager* lands = nullptr;
    cltMineManager* mines = nullptr;
    cltRankManager* ranks = nullptr;
    servertest::OnlinePerson* chief = nullptr;
    servertest::OnlinePerson* player = nullptr;
};

TEST_F(RentalRequest, ConditionsKeepTheirTermRentLimitsAndStep) {
    Offer(houses, 15000, 1);
    EXPECT_FALSE(Sets(GAMEMSG_REQUEST_HOUSE_SETCONTRACT, 15000, 3));  // a valid contract, but not an offer
    EXPECT_FALSE(Sets(GAMEMSG_REQUEST_HOUSE_SETCONTRACT, 9999, 1));
    EXPECT_TRUE(Sets(GAMEMSG_REQUEST_HOUSE_SETCONTRACT, 10000, 2));
    Offer(lands, 10000, 1);
    EXPECT_FALSE(Sets(GAMEMSG_REQUEST_LAND_SETCONTRACT, 4999, 1));
    EXPECT_TRUE(Sets(GAMEMSG_REQUEST_LAND_SETCONTRACT, 5000, 1));
    Offer(mines, 50000, 1);
    EXPECT_FALSE(Sets(GAMEMSG_REQUEST_MINE_SETCONTRACT, 60001, 1));
    EXPECT_FALSE(Sets(GAMEMSG_REQUEST_MINE_SETCONTRACT, 39999, 1));
    EXPECT_TRUE(Sets(GAMEMSG_REQUEST_MINE_SETCONTRACT, 60000, 1));
    EXPECT_TRUE(Sets(GAMEMSG_REQUEST_MINE_SETCONTRACT, 40000, 1));
    // only the chief, only for his own village
    Send(kPlayer, GAMEMSG_REQUEST_MINE_SETCONTRACT, Terms(kMapType, 50000, 1));
    Send(kChief, GAMEMSG_REQUEST_MINE_SETCONTRACT, Terms(9, 50000, 1));
    EXPECT_EQ(DBCount(), 0u);
}

TEST_F(RentalRequest, ConditionsChangeThirtyDaysAfterTheLastChange) {
    const SI32 today = server->clDate.GetDateVary();
    Offer(houses, 20000, 1, today - 29);
    EXPECT_FALSE(Sets(GAMEMSG_REQUEST_HOUSE_SETCONTRACT, 20000, 1));
    Offer(houses, 20000, 1, today - 30);
    EXPECT_TRUE(Sets(GAMEMSG_REQUEST_HOUSE_SETCONTRACT, 20000, 1));
}

TEST_F(RentalRequest, LandAndMineConditionsAreSentDatedByTheirTerm) {
    Offer(lands, 10000, 1);
    Offer(mines, 10000, 1);
    Send(kChief, GAMEMSG_REQUEST_LAND_SETCONTRACT, Terms(kMapType, 12000, 2));
    Send(kChief, GAMEMSG_REQUEST_MINE_SETCONTRACT, Terms(kMapType, 12000, 1));
    const auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 2u);
    // size 40, type 2302 / 2602, char 5; village 7; rent 12,000 (0x2EE0); term; contract date year 12 / 11
    // (day 15, month 3); today year 10
    const Bytes land = {40, 0, 0, 0xFE, 0x08, 0, 5, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0xE0, 0x2E, 0, 0, 0, 0, 0, 0,
                        2, 0, 0, 0, 12, 0xF3, 0, 0, 10, 0xF3, 0, 0, 0, 0, 0, 0};
    Bytes mine = land;
    mine[3] = 0x2A;
    mine[4] = 0x0A;
    mine[24] = 1;
    mine[28] = 11;
    EXPECT_EQ(sent[0], land);
    EXPECT_EQ(sent[1], mine);
}

TEST_F(RentalRequest, ApplicationsMatchTheOfferOnceAPersonAndVillage) {
    Offer(houses, 20000, 1);
    Offer(lands, 20000, 2);
    Send(kPlayer, GAMEMSG_REQUEST_HOUSE_APPLY, Terms(kMapType, 20001, 1));
    Send(kPlayer, GAMEMSG_REQUEST_HOUSE_APPLY, Terms(kMapType, 20000, 2));
    Send(kPlayer, GAMEMSG_REQUEST_LAND_APPLY, Contract(20000, 1));
    EXPECT_EQ(DBCount(), 0u);
    Send(kPlayer, GAMEMSG_REQUEST_LAND_APPLY, Contract(20000, 2));
    const auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(GetPacketType(sent[0].data()), DBMSG_REQUEST_LAND_APPLY);
    EXPECT_EQ(At<SI32>(sent[0], 8), kMapType);
    EXPECT_EQ(At<SI32>(sent[0], 12), kPlayerPerson);
    EXPECT_EQ(At<UI32>(sent[0], 28), server->clDate.GetWord());  // dated today
    DBCount();

    Send(kPlayer, GAMEMSG_REQUEST_HOUSE_APPLY, Terms(kMapType, 20000, 1));
    EXPECT_EQ(DBCount(), 1u);
    sPersonIdName me;
    me.Set(kPlayerPerson, "Player");
    cltRentContract c;
    houses->AddApplicant(kMapType, &me, &c);
    Send(kPlayer, GAMEMSG_REQUEST_HOUSE_APPLY, Terms(kMapType, 20000, 1));
    EXPECT_EQ(DBCount(), 0u);  // already waiting there
    // a house needs level 20 and a bank account
    auto& poor = Sender(7, 701, "Poor");
    poor.character.GetPersonInfo()->clIP.clCommon.siLevel = 30;
    Send(7, GAMEMSG_REQUEST_HOUSE_APPLY, Terms(kMapType, 20000, 1));
    player->character.GetPersonInfo()->clIP.clCommon.siLevel = 19;
    Send(kPlayer, GAMEMSG_REQUEST_HOUSE_APPLY, Terms(9, 20000, 1));
    EXPECT_EQ(DBCount(), 0u);
}

TEST_F(RentalRequest, WithdrawingAHouseApplicationNamesTheVillageStoodIn) {
    Send(kPlayer, GAMEMSG_REQUEST_HOUSE_APPLYCANCEL, BodyBuilder(4).Put<SI32>(0, 9).bytes);
    EXPECT_EQ(DBCount(), 0u);
    Send(kPlayer, GAMEMSG_REQUEST_HOUSE_APPLYCANCEL, BodyBuilder(4).Put<SI32>(0, kMapType).bytes);
    Send(kPlayer, GAMEMSG_REQUEST_MINE_APPLYCANCEL, {});
    const auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], Bytes({16, 0, 0, 0xE4, 0x05, 0, kPlayer, 0, 0x59, 2, 0, 0, kMapType, 0, 0, 0}));
    EXPECT_EQ(GetPacketType(sent[1].data()), DBMSG_REQUEST_MINE_CANCELAPPLY);
}

TEST_F(RentalRequest, ListsAnswerEveryUnitAndTheHouseApplicantsOnePlaceAMessage) {
    Send(kPlayer, GAMEMSG_REQUEST_HOUSE_APPLYERLIST, {});  // not the chief
    EXPECT_TRUE(chief->TakeSent().empty() && player->TakeSent().empty());
    Send(kChief, GAMEMSG_REQUEST_HOUSE_APPLYERLIST, {});
    auto sent = chief->TakeSent();
    ASSERT_EQ(sent.size(), 50u);
    for (SI32 i = 0; i < 50; ++i) {
        ASSERT_EQ(sent[i].size(), 53u);
        EXPECT_EQ(GetPacketType(sent[i].data()), GAMEMSG_RESPONSE_HOUSEAPPLY);
        EXPECT_EQ(At<SI32>(sent[i], 5), i);
    }

    sPersonIdName renter;
    renter.Set(kPlayerPerson, "Player");
    cltRentContract c;
    c.siRentFee = 30000;
    c.siRentPeriod = 2;
    lands->GetRentalUnit(kMapType)->SetHouseOwner(3, &renter, &c);
    Send(kPlayer, GAMEMSG_REQUEST_LAND_UNITLIST, {});
    sent = player->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 1209u);
    EXPECT_EQ(At<SI32>(sent[0], 5), kMapType);
    EXPECT_EQ(At<SI32>(sent[0], 9 + 3 * 24), kPlayerPerson);
    EXPECT_STREQ(reinterpret_cast<const char*>(sent[0].data() + 13), "NOPERSONNAME");

    Send(kChief, GAMEMSG_REQUEST_MINE_CONTRACTLIST, {});
    Send(kChief, GAMEMSG_REQUEST_HOUSE_CONTRACTLIST, {});
    Send(kChief, GAMEMSG_REQUEST_LAND_CONTRACTLIST, {});
    Send(kChief, GAMEMSG_REQUEST_LAND_APPLYERLIST, {});
    sent = chief->TakeSent();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].size(), 813u);
    EXPECT_EQ(sent[1].size(), 1613u);
    EXPECT_EQ(At<SI64>(sent[2], 13 + 3 * 16), 30000);
    EXPECT_EQ(sent[3].size(), 2013u);
}

TEST_F(RentalRequest, RentingOutTakesAWaitingApplicantUnderTheOfferIntoAFreeUnit) {
    Offer(houses, 20000, 1);
    Offer(mines, 20000, 1);
    sPersonIdName me;
    me.Set(kPlayerPerson, "Player");
    cltRentContract asked;
    asked.siRentFee = 20000;
    asked.siRentPeriod = 1;
    houses->AddApplicant(kMapType, &me, &asked);
    mines->GetRentalUnit(kMapType)->AddApplicant(&me, &asked);
    const auto rent = [&](SI32 person, SI32 village, SI32 index) {
        Send(kChief, GAMEMSG_REQUEST_HOUSE_RENT, BodyBuilder(12).Put<SI32>(0, person).Put<SI32>(4, village).Put<SI32>(8, index).bytes);
        return DBCount();
    };
    EXPECT_EQ(rent(999, kMapType, 4), 0u);  // not an applicant
    EXPECT_EQ(rent(kPlayerPerson, 9, 4), 0u);
    EXPECT_EQ(rent(kPlayerPerson, kMapType, 100), 0u);
    houses->GetHouse(kMapType, 4)->clOwner.Set(42, "Other");
    EXPECT_EQ(rent(kPlayerPerson, kMapType, 4), 0u);  // taken
    Offer(houses, 21000, 1);
    EXPECT_EQ(rent(kPlayerPerson, kMapType, 5), 0u);  // the offer moved since
    Offer(houses, 20000, 1);
    EXPECT_EQ(rent(kPlayerPerson, kMapType, 5), 1u);

    Send(kChief, GAMEMSG_REQUEST_MINE_RENT, BodyBuilder(12).Put<SI32>(0, kPlayerPerson).Put<SI32>(8, 2).bytes);
    const auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(GetPacketType(sent[0].data()), DBMSG_REQUEST_MINE_RENTOUT);
    EXPECT_EQ(At<SI32>(sent[0], 8), kPlayerPerson);  // the mine names the applicant first
    EXPECT_EQ(At<SI32>(sent[0], 12), kMapType);
    EXPECT_EQ(At<SI32>(sent[0], 16), 2);
    EXPECT_EQ(At<SI64>(sent[0], 24), 20000);
    EXPECT_EQ(At<UI32>(sent[0], 36), server->clDate.GetWord());
}

TEST_F(RentalRequest, OnlyTheChiefRemovesAnApplicantPlace) {
    Send(kPlayer, GAMEMSG_REQUEST_LAND_CLEARAPPLYER, {3});
    Send(kChief, GAMEMSG_REQUEST_LAND_CLEARAPPLYER, {50});
    EXPECT_EQ(DBCount(), 0u);
    Send(kChief, GAMEMSG_REQUEST_LAND_CLEARAPPLYER, {3});
    const auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Bytes({20, 0, 0, 0x06, 0x09, 0, kChief, 0, 0xF5, 1, 0, 0, kMapType, 0, 0, 0, 3, 0, 0, 0}));
}

}  // namespace
