// The summon requests: what is refused before anything is asked of the database, the item checks
// and their answers, the ability points of the summon out (both forms), the storage's service rule,
// and the shaman's evolution (costs, the free quest evolution, the bonus items only once asked for),
// ability reset and price.
#include <gtest/gtest.h>

#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/Msg7100ShamanRequests.h"
#include "common/protocol/Msg7100Summon.h"
#include "common/protocol/Msg7100SummonRequests.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/systems/cltMinisterMgr.h"
#include "tests/server/requests/support/MarketHarness.h"
#include "tests/support/FakeEventQueries.h"
#include "tests/support/FakeQuestQueries.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// Most request bodies name the owner by kOwner, while kPerson is his person ID, which the pet's
// identity needs as well.
constexpr SI32 kOwner = 5, kPet = 7;
constexpr SI32 kPerson = 501;
constexpr SI32 kId = 77;
constexpr SI16 kKind = 1, kNextKind = 9;
constexpr SI16 kDoll = 4100, kSupplement = 4200, kStone = 5414;

// The owner keeps the summon kId in entry 0 of his summon list. Tests change the records in
// memory, send a request and read the database records it leaves: an empty result means refused.
class SummonRequest : public requesttest::MarketTest {
protected:
    void SetUp() override {
        MarketTest::SetUp();
        items = testsupport::AddGiftItems(server.get(), {kDoll, 24020, 24015, 5370, 13333, 24035, 24030, kStone, 5415});
        // The doll item carries the kind's number in siUseValue8, and entry 0 is of that kind, so
        // kDoll is the doll the revival test must hold. AddGiftItems has to run first, or there is
        // no item record to write to.
        items->GetItemInfo(kDoll)->siUseValue8 = kKind;
        owner = &Person(kOwner, kPerson);
        Kind(kKind)->siSummonRank = 5;
        // s points into the owner's own record, so a change made through it counts for the next
        // request without any further step.
        s = &Summons().clSummon[0];
        s->siSummonID = kId;
        s->siKind = kKind;
        // A kept summon has 2 here. SummonOut writes 1 into the entry it brings out, and the
        // revival test starts from 3.
        s->uiValueA = 2;
        s->clIP.siLevel = 10;
        s->clIP.siLife = 50;
    }
    cltKindInfo* Kind(SI16 kind) { return MainManager<cltKindInfoSet>(server.get())->GetKindInfo(kind); }
    cltSummonInfo& Summons() { return Info(*owner).clSummonInfo; }
    // Init clears whatever the slot held, so a test may fill the same slot again with another
    // count.
    void Give(SI32 slot, SI16 unique, SI16 count) {
        cltItem& it = Info(*owner).clCharItem.clItem[slot];
        it.Init();
        it.InitUnique(unique);
        it.siItemNum = count;
    }
    // Entry index's summon walks beside the owner with bonus points to place.
    cltCharServer& SummonOut(SI32 index, SI16 bonus = 0) {
        servertest::OnlinePerson& pet = Online(kPet, 0, "Pet");
        sCharIdentity who;
        who.uiIdentity = IDENTITY_SUMMON;
        who.siOwnerCharUnique = kOwner;
        who.siOwnerPersonID = kPerson;
        who.siSummonIndex = static_cast<SI16>(index);
        // The points and life are written after this call, so nothing it does to the person record
        // can replace them.
        pet.character.SetCharInfo(kPet, kPet, 0, 0, 1, map, &who, pet.character.GetPersonInfo(), nullptr);
        pet.character.GetPersonInfo()->clIP.clCommon.siBonus = bonus;
        pet.character.GetPersonInfo()->clIP.clCommon.siLife = 10;
        // The link runs both ways: the pet's identity names the owner and the entry index, and the
        // owner holds the pet's char unique. The check below stops a broken link from passing for
        // a refused request later on.
        owner->character.SetChildSummonUnique(kPet);
        EXPECT_EQ(owner->character.GetSummonCharId(), kPet);
        Summons().clSummon[index].uiValueA = 1;
        return pet.character;
    }
    // The records are taken out as they are returned, so each call shows only what its own request
    // caused.
    std::vector<Bytes> Send7(UI16 type, const Bytes& body) {
        Send(kOwner, type, body);
        return TakeDB();
    }
    // The layout shared by release and revival: owner at 0, summon ID at 4 and a value at 8.
    // Release leaves the value 0, and the revival test sends 1 to have the summon come out again.
    Bytes Owned(SI16 value = 0, size_t size = 12) {
        return BodyBuilder(size).Put<SI16>(0, kOwner).Put<SI32>(4, kId).Put<SI16>(8, value).bytes;
    }
    cltItemManager* items = nullptr;
    servertest::OnlinePerson* owner = nullptr;
    sSummon* s = nullptr;
};

TEST_F(SummonRequest, ReleaseIsRefusedWhileTheSummonWearsAnItemAndOnlyTheOwnerNamesIt) {
    cltItem sword;
    sword.InitUnique(kDoll);
    sword.siItemNum = 1;
    // clEquip[0] belongs to clSummon[0], so a single item in its first place is enough to hold the
    // release back.
    Summons().clEquip[0].clItem[0] = sword;
    EXPECT_TRUE(Send7(GAMEMSG_REQUEST_SUMMONFREE, Owned()).empty());
    Summons().clEquip[0].clItem[0].Init();
    // another char unique names the summon: nothing
    EXPECT_TRUE(Send7(GAMEMSG_REQUEST_SUMMONFREE, BodyBuilder(8).Put<SI16>(0, 9).Put<SI32>(4, kId).bytes).empty());
    const auto db = Send7(GAMEMSG_REQUEST_SUMMONFREE, Owned());
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_SETSUMMON);
    // Action 3 marks the release. The same record type carries 11 in this field when stones are
    // used.
    EXPECT_EQ(At<SI16>(db[0], offsetof(sDBRequest_SetSummon, siAction)), 3);
}

TEST_F(SummonRequest, ADollRevivalNeedsTheLevelInDollsInOneSlotElseAnswers7107) {
    // At level 30 the revival costs 30 dolls from one stack. Slots 20 and 21 hold 20 + 29 = 49,
    // but neither stack reaches 30 by itself.
    s->uiValueA = 3;
    s->clIP.siLevel = 30;
    Give(20, kDoll, 20);
    Give(21, kDoll, 29);  // 49 in all, but not 30 in the first slot
    EXPECT_TRUE(Send7(GAMEMSG_REQUEST_SUMMONREVIVE, Owned(1)).empty());
    const auto answer = Received(*owner, GAMEMSG_RESPONSE_SUMMON_ACTIONRESULT);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].size(), 13u);
    // Offsets count from the start of the packet, whose first 5 bytes are the head. The result is
    // at 7, and the summon ID at 9 fills the last four of the 13 bytes.
    EXPECT_EQ(At<SI16>(answer[0], 7), -1);
    EXPECT_EQ(At<SI32>(answer[0], 9), kId);
    // Slot 20 now covers the whole cost alone, and the record must name that slot, the doll and
    // the count of 30.
    Give(20, kDoll, 30);
    const auto db = Send7(GAMEMSG_REQUEST_SUMMONREVIVE, Owned(1));
    ASSERT_EQ(db.size(), 1u);
    ASSERT_EQ(db[0].size(), sizeof(sDBRequest_SummonRevive));
    EXPECT_EQ(At<UI16>(db[0], 20), 20u);  // the slot
    EXPECT_EQ(At<UI16>(db[0], 22), static_cast<UI16>(kDoll));
    EXPECT_EQ(At<UI16>(db[0], 24), 30u);
    EXPECT_EQ(db[0][32], 1);  // out again: the owner has none out
    EXPECT_EQ(At<SI16>(db[0], 120 + 2), 30);  // the item record's count
    // a kind barred from dolls is refused
    Kind(kKind)->siNoEvolve = 1;
    EXPECT_TRUE(Send7(GAMEMSG_REQUEST_SUMMONREVIVE, Owned(1)).empty());
}

TEST_F(SummonRequest, ASupplementAddsNoMoreThanTheLevelLimitAllows) {
    testsupport::AddGiftItems(server.get(), {kSupplement}, ITEMTYPE_SCROLL);
    cltItemInfo* info = items->GetItemInfo(kSupplement);
    // One supplement is worth siUseValue4 = 30 points, more than the 10 still free below, so the
    // sum has to be cut.
    info->siUseValue3 = 1;
    info->siUseValue4 = 30;
    // Entry 1 is the one out, which leaves entry 0 a kept summon whose stored record the
    // supplement changes.
    SummonOut(1);
    s->uiValueA = 2;
    s->clIP.siLevel = 40;  // limit 200
    // siSecond holds the supplement's unique and siFourth the amount added so far.
    s->clShort4.siSecond = kSupplement;
    s->clShort4.siFourth = 190;
    const Bytes body = BodyBuilder(12).Put<SI32>(0, kOwner).Put<SI32>(4, kId).Put<SI32>(8, kSupplement).bytes;
    EXPECT_TRUE(Send7(GAMEMSG_REQUEST_SUMMONSCROLL, body).empty());  // none held
    // Holding no supplement is refused with an answer to the owner, not in silence.
    EXPECT_EQ(Received(*owner, GAMEMSG_RESPONSE_SUMMON_OPERATIONRESULT).size(), 1u);
    Give(30, kSupplement, 5);
    const auto db = Send7(GAMEMSG_REQUEST_SUMMONSCROLL, body);
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_SUMMONSCROLL);
    // 190 + 30 would be 220, so the amount stops at 200. The summon's record starts at 32 in this
    // request, with the amount 86 bytes in.
    EXPECT_EQ(At<SI16>(db[0], 32 + 86), 200);  // 10 of the 30
    EXPECT_EQ(At<UI16>(db[0], 20), 30u);
    // With the amount at the limit nothing can be added, and the request is refused instead of
    // spending an item for 0 points.
    s->clShort4.siFourth = 200;
    EXPECT_TRUE(Send7(GAMEMSG_REQUEST_SUMMONSCROLL, body).empty());
}

TEST_F(SummonRequest, ScrollsStayWithinTheLevelAndComeFromTheFirstStack) {
    // This test brings no pet character online: the 1 in the entry is enough for the stones to be
    // accepted.
    s->uiValueA = 1;
    // siValueD counts the stones used so far and may not pass the summon's level, which SetUp made
    // 10.
    s->siValueD = 8;
    Give(20, kStone, 5);
    Give(22, kStone, 5);
    const auto stones = [&](SI32 count) {
        return Send7(GAMEMSG_REQUEST_SUMMONSTONE, BodyBuilder(12).Put<SI32>(0, kId).Put<SI32>(4, 1).Put<SI32>(8, count).bytes);
    };
    EXPECT_TRUE(stones(3).empty());  // 8 + 3 > 10
    // 8 + 2 = 10 meets the level exactly and is allowed. Slots 20 and 22 could both pay, and the
    // lower one does.
    const auto db = stones(2);
    // One request leaves two records in a fixed order: the item's use first, then the changed
    // summon. Both carry 11, as reason at 100 and as siAction.
    ASSERT_EQ(db.size(), 2u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_USEITEM);
    EXPECT_EQ(At<SI16>(db[0], 12), 20);
    EXPECT_EQ(At<SI16>(db[0], 16 + 2), 2);
    EXPECT_EQ(At<SI16>(db[0], 100), 11);
    EXPECT_EQ(At<SI16>(db[1], offsetof(sDBRequest_SetSummon, siAction)), 11);
    // The summon's record starts at 16 here, and its stone count has already risen from 8 to 10.
    EXPECT_EQ(At<SI16>(db[1], 16 + 6), 10);
}

TEST_F(SummonRequest, TheStorageRecordsFrom3NeedTheStorageService) {
    // Index 4 lies in the part of the storage that needs the service, so the first request fails
    // although the ID is there.
    Summons().clStored[4].siSummonID = 99;
    const Bytes body = BodyBuilder(8).Put<SI32>(0, 99).Put<UI8>(4, 2).bytes;
    cltDate today;
    today.Set(10, 5, 10, 0, 0);
    server->uiGameDate = today.GetWord();
    EXPECT_TRUE(Send7(GAMEMSG_REQUEST_SUMMONSLOTOUT, body).empty());
    Info(*owner).clBI.uiValue816 = 1;  // service 4 runs
    const auto db = Send7(GAMEMSG_REQUEST_SUMMONSLOTOUT, body);
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_SETSUMMONBONUS);
    // The byte sent at 4 of the body reaches the database at 5.
    EXPECT_EQ(db[0][5], 2);
    EXPECT_EQ(At<SI32>(db[0], 16), 99);
    // an active summon's id is not taken from the storage
    Summons().clStored[4].siSummonID = kId;
    EXPECT_TRUE(Send7(GAMEMSG_REQUEST_SUMMONSLOTOUT, BodyBuilder(8).Put<SI32>(0, kId).bytes).empty());
}

TEST_F(SummonRequest, Switch91PlacesPointsOnlyWhenTheSixValuesAddUpToATotalWithinThePoints) {
    // With the switch on, the request is a 24-byte body holding six values and a total. The test
    // after this one leaves the switch alone and sends the 12-byte form, which moves a single
    // point.
    server->SetCountrySwitch(Switch_Summon_Ability_Reform, true);
    cltCharServer& pet = SummonOut(0, 5);
    // The six values take two bytes each from 8 to 19, which puts the total at 20.
    const auto place = [&](std::initializer_list<SI16> six, SI16 total) {
        BodyBuilder b(24);
        b.Put<SI16>(0, kOwner).Put<SI32>(4, kId).Put<SI16>(20, total);
        SI32 at = 8;
        for (SI16 v : six) b.Put<SI16>(at, v), at += 2;
        // The clock moves on before each try, so no two requests fall at the same moment.
        Advance(1000);
        return Send7(GAMEMSG_REQUEST_SUMMONUSEBONUS, b.bytes);
    };
    cltBasicAbility& ba = pet.GetPersonInfo()->clIP.clCommon.clBA;
    // Starting from zero lets the values placed be read back directly.
    ba.Set(0, 0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(place({0, 0, 0, 0, 0, 0}, 0).empty());
    EXPECT_TRUE(place({6, 0, 0, 0, 0, 0}, 6).empty());   // above the points
    // These add up to 4, equal to the total and within the 5 points, so only a check of each
    // single value can refuse them.
    EXPECT_TRUE(place({5, -1, 0, 0, 0, 0}, 4).empty());  // a negative value
    EXPECT_TRUE(place({5, 5, 0, 0, 0, 0}, 2).empty());   // more placed than spent
    EXPECT_EQ(ba.siStr, 0);
    // 1 + 2 + 1 = 4 matches the total, and 5 - 4 leaves 1 point. The first value goes to siStr,
    // the third to siMag and the sixth to siHnd.
    const auto db = place({1, 0, 2, 0, 0, 1}, 4);
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(ba.siStr, 1);
    EXPECT_EQ(ba.siMag, 2);
    EXPECT_EQ(ba.siHnd, 1);
    EXPECT_EQ(pet.GetPersonInfo()->clIP.clCommon.siBonus, 1);
    // The mark is set on the owner's character, although it is the pet's abilities that changed.
    EXPECT_EQ(owner->character.GetUpdateSwitch(13).uiOn, 1);
}

TEST_F(SummonRequest, APointTakenBackUsesOneItemTakenFromItsSlotAtOnce) {
    cltCharServer& pet = SummonOut(0);
    // 7 is one above the kind's base of 6, so exactly one point can be taken back.
    pet.GetPersonInfo()->clIP.clCommon.clBA.siDex = 7;
    Kind(kKind)->clBA.siDex = 6;
    Give(25, 24035, 1);
    // In this form 1116 at 8 picks siDex, and the 1 at 10 goes with taking the point back.
    const Bytes back = BodyBuilder(12).Put<SI16>(0, kOwner).Put<SI32>(4, kId).Put<SI16>(8, 1116).Put<UI8>(10, 1).bytes;
    const auto db = Send7(GAMEMSG_REQUEST_SUMMONUSEBONUS, back);
    ASSERT_EQ(db.size(), 2u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_USEITEM);
    EXPECT_EQ(pet.GetPersonInfo()->clIP.clCommon.clBA.siDex, 6);
    EXPECT_EQ(pet.GetPersonInfo()->clIP.clCommon.siBonus, 1);
    // The slot is emptied in memory before the database has answered, so a quick second request
    // cannot spend the same item again.
    EXPECT_EQ(Info(*owner).clCharItem.clItem[25].siItemNum, 0);
    // at the kind's base value, or with the item gone, nothing more
    EXPECT_TRUE(Send7(GAMEMSG_REQUEST_SUMMONUSEBONUS, back).empty());
}

TEST_F(SummonRequest, ACloneMapChoiceOtherThanTheSummonOutEndsAsNone) {
    sMapInfoColumns columns{};
    columns.siMapType = kMapType;
    columns.siParent = 3;
    MainManager<cltMapManager>(server.get())->SetMapInfo(kMapIndex, columns);
    SummonOut(0);
    const auto choose = [&](SI16 entry) {
        Send(kOwner, GAMEMSG_REQUEST_SUMMON_CLONEMAPSELECT, BodyBuilder(2).Put<SI16>(0, entry).bytes);
        const auto answer = Received(*owner, GAMEMSG_RESPONSE_SUMMON_SETCURRENT);
        EXPECT_EQ(answer.size(), 1u);
        // -2 stands for a missing answer, so silence cannot be mistaken for the -1 that means
        // none.
        return answer.empty() ? SI16{-2} : At<SI16>(answer[0], 5);
    };
    // Only entry 0 is out. The wrong choice is still answered, and the -1 is also kept on the
    // character, as the next check shows.
    EXPECT_EQ(choose(1), -1);
    EXPECT_EQ(owner->character.siCloneMapSummon, -1);
    EXPECT_EQ(choose(0), 0);
}

// ---- the shaman ----

class SummonShamanRequest : public SummonRequest {
protected:
    void SetUp() override {
        SummonRequest::SetUp();
        // Entry 1 walks outside while entry 0 stays kept: evolution and reset work on entry 0,
        // price and sale on entry 1.
        SummonOut(1);
        s->uiValueA = 2;
    }
    // Evolve entry 0 from grade to grade + 1 (mode 0) with what is held; the request's records.
    std::vector<Bytes> Evolve(SI32 grade, SI32 newGrade, SI32 mode = 0) {
        Kind(kKind)->siSummonRank = grade;
        Kind(kNextKind)->siSummonRank = newGrade;
        // A granted evolution leaves this at 1, which refuses the next request. Clearing it lets
        // one test evolve many times.
        owner->character.bSummonEvolvePending = 0;
        return Send7(GAMEMSG_REQUEST_SUMMONEVOLVE,
                     BodyBuilder(16).Put<SI32>(0, kOwner).Put<SI32>(4, kId).Put<SI32>(8, kNextKind).Put<SI32>(12, mode).bytes);
    }
};

TEST_F(SummonShamanRequest, EvolutionCostsByGrade) {
    // The requests do not take the items: the 5370 cases below ask for 430 in all, yet the one
    // stack of 200 serves each of them.
    Give(20, 24015, 200);
    Give(21, 5370, 200);
    struct Case {
        SI32 grade;
        SI16 unique;
        UI16 count;
    };
    // Grade 6 pays with 24015, the others here with 5370, and the price climbs in steps to the
    // full 200 at grade 48.
    for (const Case& c : {Case{6, 24015, 10}, Case{7, 5370, 10}, Case{20, 5370, 30}, Case{30, 5370, 40}, Case{40, 5370, 50},
                          Case{47, 5370, 100}, Case{48, 5370, 200}}) {
        const auto db = Evolve(c.grade, c.grade + 1);
        ASSERT_EQ(db.size(), 1u) << c.grade;
        ASSERT_EQ(db[0].size(), 216u);
        EXPECT_EQ(At<UI16>(db[0], 22), static_cast<UI16>(c.unique)) << c.grade;
        EXPECT_EQ(At<UI16>(db[0], 24), c.count) << c.grade;
        EXPECT_EQ(owner->character.bSummonEvolvePending, 1);
    }
    // a second while one is pending, a transform to another grade, a devolve to grade 0
    EXPECT_TRUE(Send7(GAMEMSG_REQUEST_SUMMONEVOLVE,
                      BodyBuilder(16).Put<SI32>(0, kOwner).Put<SI32>(4, kId).Put<SI32>(8, kNextKind).bytes)
                    .empty());
    // Evolve clears the pending mark, so this refusal and the next come from the mode and the
    // grades, not from an evolution still waiting.
    EXPECT_TRUE(Evolve(5, 6, 2).empty());
    EXPECT_TRUE(Evolve(1, 0, 1).empty());
    // Going down from grade 5 to 4 is granted and costs 10 items too.
    const auto devolve = Evolve(5, 4, 1);
    ASSERT_EQ(devolve.size(), 1u);
    EXPECT_EQ(At<UI16>(devolve[0], 24), 10u);
    EXPECT_EQ(At<UI16>(devolve[0], 122), 1u);
}

TEST_F(SummonShamanRequest, AMissingItemAnswers7113AndTheNewRecordTakesTheNewKind) {
    EXPECT_TRUE(Evolve(7, 8).empty());
    const auto answer = Received(*owner, GAMEMSG_RESPONSE_SHAMAN_SUMMONRESULT);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].size(), 21u);
    // The answer names the item that was lacking, at 13.
    EXPECT_EQ(At<SI32>(answer[0], 13), 5370);
    // 10 is exactly the price from grade 7, so the same evolution now passes.
    Give(21, 5370, 10);
    Kind(kNextKind)->siEtcItem1 = 4300;
    s->uiValueB = 1;
    s->clShort4.siThird = 9;
    const auto db = Evolve(7, 8);
    ASSERT_EQ(db.size(), 1u);
    sSummon changed;
    // The bytes are copied into a real sSummon because the record lies inside a byte buffer. The
    // cast to void* states that overwriting the object bytewise is intended.
    std::memcpy(static_cast<void*>(&changed), db[0].data() + 32, sizeof changed);
    EXPECT_EQ(changed.siKind, kNextKind);
    EXPECT_EQ(changed.siSummonID, kId);
    EXPECT_EQ(changed.uiValueA, 2);
    // uiValueB rises by one with the evolution, from 1 to 2.
    EXPECT_EQ(changed.uiValueB, 2);
    // Level 10 gives 50 points and the reset test's level 12 gives 60, five for each level in
    // both.
    EXPECT_EQ(changed.clIP.siBonus, 50);
    // The new kind's siEtcItem1 replaces siFirst, while siThird falls from 9 back to 0.
    EXPECT_EQ(changed.clShort4.siFirst, 4300);
    EXPECT_EQ(changed.clShort4.siThird, 0);
}

TEST_F(SummonShamanRequest, Switch143GivesTheBonusItemsOnlyForAnEvolutionTheDatabaseWasAskedFor) {
    server->SetCountrySwitch(Switch_MudangPresent, true);
    Give(21, 5370, 100);
    // Counts the records other than the evolution's own, which here are the bonus items.
    const auto gifts = [](const std::vector<Bytes>& db) {
        SI32 n = 0;
        for (const Bytes& r : db) n += GetPacketType(r.data()) != DBMSG_REQUEST_SUMMONEVOLVE;
        return n;
    };
    Server().bRefuseDB = true;
    // 35 is a winning roll, as the next evolution shows, so the missing gift is due to the refused
    // database alone.
    ScriptRandom({35});
    EXPECT_TRUE(Evolve(8, 9).empty());
    // The pending mark must stay clear when nothing was sent: no answer would come to clear it,
    // and the owner could not evolve again.
    EXPECT_EQ(owner->character.bSummonEvolvePending, 0);
    Server().bRefuseDB = false;
    ScriptRandom({35});  // a roll of 36 within V = 36
    EXPECT_EQ(gifts(Evolve(8, 9)), 1);
    // A scripted 36 makes a roll of 37, just above V = 36, so the evolution goes out without a
    // gift.
    ScriptRandom({36});
    EXPECT_EQ(gifts(Evolve(8, 9)), 0);
    // from grade 29 (40 items): V = 240, two whole and a roll within 40
    ScriptRandom({39});
    const auto db = Evolve(29, 30);
    // All the items travel in one record: 240 gives 2 for the two hundreds, and the scripted 39, a
    // roll of 40, adds the third.
    ASSERT_EQ(gifts(db), 1);
    for (const Bytes& r : db)
        if (GetPacketType(r.data()) != DBMSG_REQUEST_SUMMONEVOLVE) {
            EXPECT_EQ(At<SI16>(r, 20 + 2), 3);
        }
}

TEST_F(SummonShamanRequest, AGoingEvolutionQuestWithTheFreeFlagClearNeedsNoItem) {
    testsupport::FakeQuestQueries quests;
    // The fake answers for quest kind 70 alone, and no item was given, so the evolution can only
    // come from the quest.
    quests.isQuestGoing = [](SI32, SI32 kind, cltQuestGoing*) { return kind == 70; };
    const auto db = Evolve(5, 6);
    ASSERT_EQ(db.size(), 1u);
    // Slot 0 with count 0 says that no item is to be taken.
    EXPECT_EQ(At<UI16>(db[0], 20), 0u);
    EXPECT_EQ(At<UI16>(db[0], 24), 0u);
    EXPECT_EQ(db[0][120], 1);
    EXPECT_EQ(db[0][121], 0);
}

TEST_F(SummonShamanRequest, TheResetIsFreeDuringItsEventAndOtherwiseTakesItsItem) {
    s->clIP.siLevel = 12;
    // 99 is far from the kind's 7, so the check at the end shows the value was replaced and not
    // merely lowered.
    s->clIP.clBA.siStr = 99;
    Kind(kKind)->clBA.siStr = 7;
    const Bytes body = BodyBuilder(8).Put<SI16>(0, kOwner).Put<SI32>(4, kId).bytes;
    EXPECT_TRUE(Send7(GAMEMSG_REQUEST_SUMMONABILITYINIT, body).empty());
    Give(22, 24030, 1);
    auto db = Send7(GAMEMSG_REQUEST_SUMMONABILITYINIT, body);
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(At<UI16>(db[0], 16), 22u);
    EXPECT_EQ(At<SI16>(db[0], 20), 24030);
    // The fake is created only here, so both requests above ran outside the event.
    testsupport::FakeEventTimeQueries events;
    events.isEventTime = [](const char* name) { return std::string(name) == "char_ability_init"; };
    // The slot is emptied by hand to make sure the second reset is not paid for with the item.
    Info(*owner).clCharItem.clItem[22].Init();
    db = Send7(GAMEMSG_REQUEST_SUMMONABILITYINIT, body);
    ASSERT_EQ(db.size(), 1u);
    ASSERT_EQ(db[0].size(), 192u);
    EXPECT_EQ(At<UI16>(db[0], 16), 0u);
    EXPECT_EQ(At<SI16>(db[0], 20), 0);
    sSummon reset;
    std::memcpy(static_cast<void*>(&reset), db[0].data() + 104, sizeof reset);
    EXPECT_EQ(reset.clIP.clBA.siStr, 7);
    // Level 12 times 5 gives 60 points to place again. The level itself is kept.
    EXPECT_EQ(reset.clIP.siBonus, 60);
    EXPECT_EQ(reset.clIP.siLevel, 12);
}

TEST_F(SummonShamanRequest, APriceOfGrade10AtIndex100AndRate5Is550000AndASaleWaitsForItsAnswer) {
    Kind(kKind)->siSummonRank = 10;
    auto* ministers = server->Install(MainManagerMember<cltMinisterMgr>(), new cltMinisterMgr());
    ministers->GetIzo()->clInfo.siPriceRate = 5;
    items->clStatistic.siNPCPriceRate = 100;
    // Entry 1 is the one out and needs an ID of its own, since the price and sale requests name
    // the summon by ID alone.
    Summons().clSummon[1].siSummonID = kId + 1;
    Summons().clSummon[1].siKind = kKind;
    Summons().clSummon[1].clIP.siLife = 5;
    Send(kOwner, GAMEMSG_REQUEST_SUMMONTRADE_PRICE, BodyBuilder(4).Put<SI32>(0, kId + 1).bytes);
    const auto quote = Received(*owner, GAMEMSG_RESPONSE_SUMMONTRADE_PRICE);
    ASSERT_EQ(quote.size(), 1u);
    EXPECT_EQ(quote[0].size(), 21u);
    // The price is an SI64 at 13 and closes the 21-byte answer.
    EXPECT_EQ(At<SI64>(quote[0], 13), 550000);
    // the summon kept is not the one out
    Send(kOwner, GAMEMSG_REQUEST_SUMMONTRADE_PRICE, BodyBuilder(4).Put<SI32>(0, kId).bytes);
    EXPECT_TRUE(Received(*owner, GAMEMSG_RESPONSE_SUMMONTRADE_PRICE).empty());
    const Bytes sell = BodyBuilder(24).Put<SI32>(4, kId + 1).bytes;
    ASSERT_EQ(Send7(GAMEMSG_REQUEST_SUMMONTRADE_SELL, sell).size(), 1u);
    // The first sale is still waiting for the database, so the same request again is refused and
    // the summon cannot be sold twice.
    EXPECT_TRUE(Send7(GAMEMSG_REQUEST_SUMMONTRADE_SELL, sell).empty());
}

}  // namespace
