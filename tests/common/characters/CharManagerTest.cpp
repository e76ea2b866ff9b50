/*
 * Drives the character table through set-up, lookup, the frame pass and deletion, in both client
 * and server mode. A test calls Start to build the managers of one mode, places characters by id,
 * unique and kind, then reads the table, the characters or the recorded messages. On the server, a
 * person's slot has to be added before the person is placed, while the table makes its own objects
 * when their ids are taken. Deleting a character frees its id but keeps its object, so later
 * set-ups of the same id meet old state. The last tests take the id table and the server cast on
 * their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "NLib/Managers.h"
#include "common/characters/CharOrders.h"
#include "common/characters/CharServerCast.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltHeroImage.h"
#include "common/characters/cltIDManager.h"
#include "common/combat/cltMagicManager.h"
#include "common/characters/cltGuardSpawner.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/records/cltPersonInfo.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeBlackWarQueries.h"
#include "tests/support/FakeServerCore.h"
#include "tests/support/FakeSocialQueries.h"

using namespace chartest;

namespace {

class CharManagerTest : public CharTest {};

// Names the owner in two ways, by character unique and by person id, and the tests vary them to
// make a summon that is or is not its owner's. The unique is narrowed to 16 bits, so it has to fit
// them.
sCharIdentity SummonOf(SI32 ownerUnique, SI32 ownerPersonId, SI16 slot = 0) {
    sCharIdentity who;
    who.uiIdentity = IDENTITY_SUMMON;
    who.siSummonIndex = slot;
    who.siOwnerCharUnique = static_cast<SI16>(ownerUnique);
    who.siOwnerPersonID = ownerPersonId;
    return who;
}

}  // namespace

TEST_F(CharManagerTest, TheTableMakesTheObjectsOfItsMode) {
    Start(PROGRAMMODE_CLIENT);
    // A client table fills ids 3 to 449 when it is built; 1 and 2 stay empty for objects from
    // outside, and 450 is the first id past its end.
    EXPECT_EQ(cm->GetChar(1), nullptr);
    EXPECT_EQ(cm->GetChar(2), nullptr);
    ASSERT_NE(cm->GetChar(3), nullptr);
    EXPECT_NE(dynamic_cast<cltCharClient*>(cm->GetChar(449)), nullptr);
    EXPECT_EQ(cm->GetChar(450), nullptr);
    EXPECT_EQ(cm->GetChar(3)->GetCharManager(), cm);
    EXPECT_EQ(cm->GetLifeStep(), 5);
    EXPECT_EQ(cm->GetSummonRefreshInterval(), 500);
    // the client's own two characters go into ids 1 and 2; the table's own slots are not taken over
    cltCharClient own;
    // The caller keeps the ownership of a foreign object, so it must live as long as the table
    // points to it. Here the managers are freed before this local goes out of scope.
    EXPECT_TRUE(cm->SetForeignChar(1, &own));
    EXPECT_FALSE(cm->SetForeignChar(1, &own));
    EXPECT_FALSE(cm->SetForeignChar(3, &own));
    EXPECT_EQ(cm->GetChar(1), &own);
    Place(1, 100, KIND_HERO);
    EXPECT_EQ(cm->GetCharClient(1), &own);
    // The typed lookups answer null for an object of the other class instead of casting it
    // blindly.
    EXPECT_EQ(cm->GetCharServer(1), nullptr);
    main->FreeManagers();  // a foreign object is not the table's to delete
    EXPECT_EQ(own.GetId(), 1);
}

TEST_F(CharManagerTest, TheServerTableHoldsNonPersonsFrom3000) {
    // The table is built by hand instead of through Start, so that the PK switch and the fake core
    // are in place before its constructor runs.
    main = std::make_unique<RecordingMain>(PROGRAMMODE_SERVER, 0);
    main->uiPKSwitch = 1;
    testsupport::FakeServerCore core;  // the server's life step under the PK switch
    core.lifeStep = 77;
    cltCharManager server(PROGRAMMODE_SERVER);
    EXPECT_EQ(server.GetChar(2999), nullptr);
    EXPECT_EQ(server.TakeChar(2999), nullptr) << "the persons' slots belong to the server's client pool";
    // the table's own slots get their objects when their ids are first taken
    EXPECT_EQ(server.GetChar(3000), nullptr);
    EXPECT_EQ(server.GetChar(19999), nullptr);
    cltCharCommon* first = server.TakeChar(3000);
    EXPECT_NE(dynamic_cast<cltCharServer*>(first), nullptr);
    EXPECT_EQ(server.GetChar(3000), first);
    // Taking an id twice must give the same object; a second one would cut off everybody who holds
    // the first.
    EXPECT_EQ(server.TakeChar(3000), first);
    EXPECT_EQ(first->GetCharManager(), &server);
    EXPECT_NE(server.TakeChar(19999), nullptr);
    // The ids end at 19999: the 20000 that GetMaxId answers is a bound and not itself an id.
    EXPECT_EQ(server.TakeChar(20000), nullptr);
    // Taking 3000 makes that one object and none for its neighbours.
    EXPECT_EQ(server.GetChar(3001), nullptr);
    EXPECT_EQ(server.GetIDManager()->GetMaxId(), 20000);
    // Under the switch the value comes from the core, here 77, where the client table answers a
    // fixed 5.
    EXPECT_EQ(server.GetLifeStep(), 77);
    EXPECT_EQ(server.GetSummonRefreshInterval(), 20000);
}

// A server id never taken has no object; every reader of the table answers for it as for an id
// that was used and freed (whose object stays in its slot), and the set-up of a freed id reuses its
// object.
TEST_F(CharManagerTest, AServerIdNeverTakenAnswersAsAFreedIdAndItsObjectIsMadeOnceWhenTaken) {
    Start(PROGRAMMODE_SERVER);
    constexpr SI32 kFreed = 8500, kNever = 8501;
    EXPECT_EQ(cm->GetChar(kFreed), nullptr);
    // The last two arguments are the position; the first two are the id and the unique, which are
    // equal for this monster.
    cltCharCommon* wolf = Place(kFreed, kFreed, KIND_WOLF, 12, 7);
    ASSERT_NE(wolf, nullptr);
    EXPECT_TRUE(cm->IsValidCharId(kFreed));
    EXPECT_EQ(cm->DeleteChar(kFreed), 1);
    ASSERT_EQ(cm->GetChar(kFreed), wolf);  // kept for the next use
    ASSERT_EQ(cm->GetChar(kNever), nullptr);

    // Each entry boils one call, or a few, down to a single number, so that answers of different
    // types can be compared in one loop.
    struct Reader {
        const char* name;
        std::function<SI64(cltCharManager&, SI32)> answer;
    };
    // Pointers are compared only as null or not null.
    auto isNull = [](const void* p) -> SI64 { return p == nullptr; };
    const Reader readers[] = {
        {"IsValidCharId", [](cltCharManager& t, SI32 id) -> SI64 { return t.IsValidCharId(id); }},
        {"IsLiveCharId", [](cltCharManager& t, SI32 id) -> SI64 { return t.IsLiveCharId(id); }},
        {"GetValidChar", [&](cltCharManager& t, SI32 id) { return isNull(t.GetValidChar(id)); }},
        {"GetCharServer", [&](cltCharManager& t, SI32 id) { return isNull(t.GetCharServer(id)); }},
        {"GetCharOnServer", [&](cltCharManager& t, SI32 id) { return isNull(t.GetCharOnServer(id)); }},
        {"GetPersonInfo", [&](cltCharManager& t, SI32 id) { return isNull(t.GetPersonInfo(id)); }},
        {"GetCharUnique", [](cltCharManager& t, SI32 id) -> SI64 { return t.GetCharUnique(id); }},
        {"GetActiveWeaponPos", [](cltCharManager& t, SI32 id) -> SI64 { return t.GetActiveWeaponPos(id); }},
        {"IsAbilityCheck", [](cltCharManager& t, SI32 id) -> SI64 { return t.IsAbilityCheck(id); }},
        {"GetSpecialState", [](cltCharManager& t, SI32 id) -> SI64 { return t.GetSpecialState(id); }},
        {"GetSetState", [](cltCharManager& t, SI32 id) -> SI64 { return t.GetSetState(id).siFirstSetId; }},
        {"GetBlockMask", [](cltCharManager& t, SI32 id) -> SI64 { return t.GetBlockMask(id); }},
        {"GetTotalAbility", [&](cltCharManager& t, SI32 id) { return isNull(t.GetTotalAbility(id)); }},
        {"GetInstanceCounters",
         [](cltCharManager& t, SI32 id) -> SI64 {
             // Both start at -1 so that a call that leaves them alone shows up as -1 * 1000 - 1 =
             // -1001, which cannot be mistaken for two zero counts.
             SI32 a = -1, b = -1;
             t.GetInstanceCounters(id, a, b);
             return a * 1000 + b;
         }},
        {"GetSummonCharId", [](cltCharManager& t, SI32 id) -> SI64 { return t.GetSummonCharId(id); }},
        {"GetPartyUnique", [](cltCharManager& t, SI32 id) -> SI64 { return t.GetPartyUnique(id); }},
        {"FindWoundedCharNear",
         [](cltCharManager& t, SI32 id) -> SI64 { return t.FindWoundedCharNear(id, kMapIndex, 12, 7); }},
        {"PushOrderToChar",
         [](cltCharManager&, SI32 id) -> SI64 { return PushOrderToChar(ORDER_MOVE, id, 0, 0, 3, 3, 0); }},
        {"RemoveNPC", [](cltCharManager& t, SI32 id) -> SI64 { return t.RemoveNPC(id); }},
        {"DeleteChar", [](cltCharManager& t, SI32 id) -> SI64 { return t.DeleteChar(id); }},
        {"SendToChar, WarpChar, ClearWarpRequest",
         [](cltCharManager& t, SI32 id) -> SI64 {
             // These calls return nothing to compare; the entry passes if they come back for an id
             // that has no object.
             cltMsg msg(1, 0, nullptr);
             t.SendToChar(id, msg);
             sWarpInfo warp;
             t.WarpChar(id, warp);
             t.ClearWarpRequest(id);
             return 0;
         }},
        {"ActionAll", [](cltCharManager& t, SI32) -> SI64 { return t.ActionAll(); }},
    };
    // The two answers are held against each other and not against fixed values, so a reader may
    // change what it says of a freed id as long as it says the same of an id never taken.
    for (const Reader& r : readers)
        EXPECT_EQ(r.answer(*cm, kNever), r.answer(*cm, kFreed)) << r.name;
    EXPECT_EQ(cm->GetChar(kNever), nullptr) << "reading makes no object";
    // The wolf was the only active character and has been deleted, so any count above 0 would come
    // from one of the readers.
    EXPECT_EQ(cm->GetIDManager()->GetActiveNum(), 0);

    // set-up takes the kept object again, and makes one for the id never taken
    EXPECT_EQ(Place(kFreed, kFreed, KIND_WOLF, 12, 7), wolf);
    cltCharCommon* second = Place(kNever, kNever, KIND_WOLF, 13, 7);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, wolf);
    EXPECT_EQ(cm->GetCharServer(kNever), second);
    EXPECT_EQ(second->GetCharManager(), cm);
}

TEST_F(CharManagerTest, SetUpRecordsTheUniqueAndAddsTheCharacter) {
    Start(PROGRAMMODE_CLIENT);
    cltCharCommon* wolf = Place(60, 9000, KIND_WOLF, 12, 7);
    // The unique table is filled by the set-up itself, so the id can be found from the unique with
    // no further call.
    EXPECT_EQ(cm->CharIdFromUnique(9000), 60);
    EXPECT_TRUE(cm->IsValidCharId(60));
    EXPECT_EQ(cm->GetIDManager()->GetOtherNum(), 1);
    EXPECT_EQ(wolf->GetOwnKindInfo(), kinds->GetKindInfo(KIND_WOLF));
    EXPECT_EQ(wolf->GetBlockMask(), BLOCK_DEEPWATER | BLOCK_NORMAL | CHAR_SOLID_BIT);
    EXPECT_EQ(wolf->GetTileBits(), CHAR_TILE_BIT);
    EXPECT_EQ(wolf->siAnimation, 5);
    EXPECT_EQ(wolf->GetDirection(), 1);
    EXPECT_EQ(wolf->GetCurrentOrder(), ORDER_WAIT);
    Place(61, 100, KIND_HERO);
    // This wolf differs from the first in its unique: 4000 falls in the middle group and 9000 in
    // the other one, so the kind does not decide the group.
    Place(62, 4000, KIND_WOLF);
    EXPECT_EQ(cm->GetIDManager()->GetPersonNum(), 1);
    EXPECT_EQ(cm->GetIDManager()->GetMiddleNum(), 1);
    // One person, one middle and one other make the three active ids.
    EXPECT_EQ(cm->GetIDManager()->GetActiveNum(), 3);
}

TEST_F(CharManagerTest, SummonsCalledOutComeInAsOut) {
    Start(PROGRAMMODE_CLIENT);
    cltCharCommon* c = cm->GetChar(60);
    cltPersonInfo person;
    person.clBI.SetKind(KIND_HERO);
    // State 1 turns into 2 at set-up, while any other state, here 3, has to come through
    // unchanged.
    const UI8 states[3] = {1, 3, 1};
    for (SI32 i = 0; i < 3; ++i) person.clSummonInfo.clSummon[i].uiValueA = states[i];
    c->SetCharInfo(60, 100, 0, 0, 1, map, nullptr, &person, nullptr);
    const UI8 expected[3] = {2, 3, 2};
    for (SI32 i = 0; i < 3; ++i) {
        // The set-up writes into the record the caller passed as well as into the character's
        // copy, so a caller must not expect its record back as it was.
        EXPECT_EQ(person.clSummonInfo.clSummon[i].uiValueA, expected[i]) << i;
        EXPECT_EQ(c->GetPersonInfo()->clSummonInfo.clSummon[i].uiValueA, expected[i]) << i;
    }
}

TEST_F(CharManagerTest, ASummonUsesItsOwnKindRecordWhenSummonsAreSeparate) {
    // Start runs again for each setting, so nothing set up under the first one reaches the second.
    for (bool separate : {false, true}) {
        Start(PROGRAMMODE_CLIENT, separate);
        const sCharIdentity who = SummonOf(100, 7);
        cltCharCommon* dog = Place(60, 9000, KIND_DOG, 1, 1, &who);
        ASSERT_NE(dog->GetOwnKindInfo(), nullptr);
        if (separate) {
            EXPECT_EQ(dog->GetOwnKindInfo(), kinds->GetSummonKindInfo(KIND_DOG));
            // Two records exist for the same kind number here, so comparing kind numbers alone
            // would not tell which one is in use.
            EXPECT_NE(dog->GetOwnKindInfo(), kinds->GetKindInfo(KIND_DOG));
        } else {
            EXPECT_EQ(dog->GetOwnKindInfo(), kinds->GetKindInfo(KIND_DOG));
        }
        // a non-summon of the kind keeps the kind's own record
        EXPECT_EQ(Place(61, 9001, KIND_DOG)->GetOwnKindInfo(), kinds->GetKindInfo(KIND_DOG));
    }
}

TEST_F(CharManagerTest, ASecondSetUpKeepsThePersonsRecordsAndComposer) {
    Start(PROGRAMMODE_CLIENT);
    cltCharCommon* hero = Place(60, 100, KIND_HERO);
    // All seven must exist before the addresses are compared, or two null pointers would pass as a
    // record that was kept.
    ASSERT_TRUE(hero->pclPersonList && hero->pclItemStore1 && hero->pclItemStore2 && hero->pclDisplay &&
                hero->pclLevelRecord && hero->GetPVPLeagueInfo() && hero->pclHeroImage);
    const void* records[] = {hero->pclPersonList.get(), hero->pclItemStore1.get(), hero->pclItemStore2.get(),
                             hero->pclDisplay.get(), hero->pclLevelRecord.get(), hero->GetPVPLeagueInfo(),
                             hero->pclHeroImage.get()};
    // The win streak and the parts set below are marks that the second set-up has to wipe: it
    // keeps the objects but not their contents.
    hero->SetPVPWinStreak(4);
    EXPECT_EQ(hero->pclHeroImage->uiProgramMode, PROGRAMMODE_CLIENT);
    EXPECT_STREQ(hero->pclHeroImage->szHelmetCode, "KOR01");  // a hero kind gets its parts
    hero->pclHeroImage->SetParts(KIND_HERO, "HEL07", "DRE19", "BOW02");
    // The delete frees id 60 so that it can be added again; the hero object and the records it
    // owns stay.
    cm->DeleteChar(60);
    Place(60, 100, KIND_HERO);
    const void* again[] = {hero->pclPersonList.get(), hero->pclItemStore1.get(), hero->pclItemStore2.get(),
                           hero->pclDisplay.get(), hero->pclLevelRecord.get(), hero->GetPVPLeagueInfo(),
                           hero->pclHeroImage.get()};
    // Equal addresses show that the set-up filled the old records again and did not replace them.
    for (size_t i = 0; i < std::size(records); ++i) EXPECT_EQ(records[i], again[i]) << i;
    EXPECT_EQ(hero->GetPVPWinStreak(), 0);  // the league record is zeroed at each set-up
    // the second set-up gives the bare parts again
    EXPECT_STREQ(hero->pclHeroImage->szHelmetCode, "KOR01");
    EXPECT_STREQ(hero->pclHeroImage->szArmourCode, "KOR01");
    EXPECT_STREQ(hero->pclHeroImage->szWeaponCode, "KOR01");
    // a non-person gets a composer but none of the person's records
    cltCharCommon* wolf = Place(61, 9000, KIND_WOLF);
    EXPECT_TRUE(wolf->pclHeroImage);
    EXPECT_FALSE(wolf->pclPersonList || wolf->GetPVPLeagueInfo() || wolf->pclDisplay);
}

TEST_F(CharManagerTest, ABadIdOrUniqueIsReportedAndLeavesTheUniqueTable) {
    Start(PROGRAMMODE_CLIENT);
    // Unique 9000 is tied to id 77 beforehand, so a refused set-up that still wrote to the table
    // would be seen at the end.
    SetCharIdOfUnique(9000, 77);
    cltCharCommon* c = cm->GetChar(60);
    cltPersonInfo person;
    person.clBI.SetKind(KIND_WOLF);
    // Both calls go one past the end: first a bad id with a good unique, then a good id with a bad
    // unique.
    c->SetCharInfo(20000, 9000, 0, 0, 1, map, nullptr, &person, nullptr);
    c->SetCharInfo(60, 20000, 0, 0, 1, map, nullptr, &person, nullptr);
    const auto reports = TakeReports();
    // the set-up goes on: the id table then refuses the id as well (the test wolf has no animation to
    // measure, which the client's set-up reports)
    EXPECT_EQ(reports, (std::vector<std::string>{"fdsf2|Fd2dff:charunique:9000 id:20000", "fd9jfd|fd9jf:NOPERSONNAME",
                                                 "fd9737495|4398754:0 20000", "fdsf2|Fd2dff:charunique:20000 id:60",
                                                 "fd9jfd|fd9jf:NOPERSONNAME"}));
    EXPECT_EQ(cm->CharIdFromUnique(9000), 77);
}

TEST_F(CharManagerTest, AKindOutsideTheTableEndsTheSetUpAfterTheCopy) {
    Start(PROGRAMMODE_CLIENT);
    cltCharCommon* c = Place(60, 9000, KIND_WOLF);
    // This is the wolf's record, kept to see whether the failed set-up touches the pointer.
    const cltKindInfo* before = c->GetOwnKindInfo();
    cm->DeleteChar(60);
    // The kind number is copied before the kind's record is looked up, so after this call the
    // object holds kind 400 beside the wolf's record. Since the set-up stops before the character
    // is added, the id table is the one to ask whether it is in play.
    Place(60, 9001, 400);
    EXPECT_EQ(c->GetKind(), 400);
    EXPECT_EQ(c->GetOwnKindInfo(), before);
    EXPECT_FALSE(cm->IsValidCharId(60));
}

TEST_F(CharManagerTest, ANonPersonTakesItsKindsDefaultMagicAndCategory) {
    Start(PROGRAMMODE_CLIENT);
    // The magic has to be registered before the wolf is placed, because the set-up reads its
    // category from the manager.
    auto* magic = main->Install(MainManagerMember<cltMagicManager>(), new cltMagicManager(main->siProgramMode));
    cltMagicKindRecord fire = {};
    fire.uiCategory = 1;
    ASSERT_TRUE(magic->SetMagicKind(31, fire));
    kinds->GetKindInfo(KIND_WOLF)->siMagicKind = 31;
    // The hero's kind gets the same default, so the 0 expected of the hero below comes from being
    // a person and not from a kind without magic.
    kinds->GetKindInfo(KIND_HERO)->siMagicKind = 31;
    cltCharCommon* wolf = Place(60, 9000, KIND_WOLF);
    EXPECT_EQ(wolf->GetCurrentMagic(), 31);
    // The class is the category 1 that was stored with magic 31.
    EXPECT_EQ(wolf->GetCurrentMagicClass(), 1);
    EXPECT_FALSE(wolf->IsMagicBlocked());
    EXPECT_EQ(Place(61, 100, KIND_HERO)->GetCurrentMagic(), 0);  // persons choose their own
    EXPECT_EQ(magic->GetMagicKind(115), nullptr);
    EXPECT_EQ(magic->GetMagicKind(-1), nullptr);
}

TEST_F(CharManagerTest, AJokerTakesTheNameOfAnotherKindOnItsMap) {
    Start(PROGRAMMODE_CLIENT);
    // alone on its map, the joker keeps its name
    cltCharCommon* joker = Place(60, 9000, KIND_JOKER);
    EXPECT_STREQ(joker->GetName(), "Someone");
    // a long kind name is cut to the 19 bytes the name field holds
    std::strcpy(kinds->GetKindInfo(KIND_WOLF)->szName, "AVeryLongWolfNameOfThirtyChars");
    Place(61, 9001, KIND_WOLF);
    // The last argument of Place is the map, so this wolf is on map 6, apart from the joker and
    // the other wolf.
    Place(62, 9002, KIND_WOLF, 1, 1, nullptr, 0, 0, 6);  // another map
    // The name is picked during set-up, so the joker has to be removed and placed again to notice
    // the wolf that came later.
    cm->DeleteChar(60);
    joker = Place(60, 9000, KIND_JOKER);
    EXPECT_STREQ(joker->GetName(), "AVeryLongWolfNameOf");
    // The last byte of the field stays 0, so the cut name still ends properly: 19 letters and the
    // terminator.
    EXPECT_EQ(joker->GetPersonInfo()->clBI.clPerson.szName[MAX_PLAYER_NAME - 1], 0);
}

TEST_F(CharManagerTest, DeleteRestoresTheCountsAndEmptiesThePerson) {
    Start(PROGRAMMODE_CLIENT);
    // A wolf that stays makes the active count 1 and not 0, so a delete that cleared the counts
    // would be noticed.
    Place(60, 9000, KIND_WOLF);
    cltIDManager* ids = cm->GetIDManager();
    const SI32 active = ids->GetActiveNum(), persons = ids->GetPersonNum();
    cltCharCommon* hero = Place(61, 100, KIND_HERO, 4, 5);
    // A life of 50 is set so that the reset to the value of a newly built person record can be
    // seen.
    hero->SetLife(50);
    // Standing on the map writes id 61 into the cell, and the delete has to take it out again, or
    // the cell would point to a character that is gone.
    ASSERT_TRUE(hero->PlaceOnMap());
    ASSERT_EQ(map->GetCharAt(4, 5), 61);
    EXPECT_EQ(cm->DeleteChar(61), 1);
    EXPECT_EQ(ids->GetActiveNum(), active);
    EXPECT_EQ(ids->GetPersonNum(), persons);
    EXPECT_EQ(cm->CharIdFromUnique(100), 0);
    EXPECT_EQ(hero->GetKind(), 0);
    EXPECT_EQ(hero->GetLife(), cltPersonInfo().clIP.clCommon.siLife);
    EXPECT_EQ(map->GetCharAt(4, 5), 0);
    // The bits under 0x5000 must leave the collision word along with the id in the cell.
    EXPECT_EQ(map->GetCollisionWord(4, 5) & 0x5000u, 0u);
    EXPECT_EQ(cm->GetChar(61), hero);  // the object stays in its slot
    // A second delete changes nothing and says so with 0, so callers may repeat it.
    EXPECT_EQ(cm->DeleteChar(61), 0);
}

TEST_F(CharManagerTest, AnIdTableRefusalIsReported) {
    Start(PROGRAMMODE_CLIENT);
    Place(60, 9000, KIND_WOLF);
    TakeReports();  // the client's set-up: the test wolf has no animation to measure
    // Id 60 is already active, and a duplicate is refused with 0 and a report, not added a second
    // time.
    EXPECT_EQ(cm->AddChar(cm->GetChar(60)), 0);
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"fd9737495|4398754:0 60"});
    EXPECT_EQ(cm->AddChar(nullptr), 0);
}

TEST_F(CharManagerTest, ActionAllDeletesTheDeadAndStepsEveryOtherOnce) {
    Start(PROGRAMMODE_SERVER);
    // The count on map 5 is raised so that its return to 0 proves that the frame pass also ran the
    // map manager's step.
    MainManager<cltMapManager>(main)->AddActionCount(5);
    // the guard groups 11 and 15 each made of one of the dead
    SI32 give = 0;  // the one character each spawn makes
    auto* guards = main->Install(MainManagerMember<cltGuardSpawner>(),
                                 new cltGuardSpawner([&](SI32, SI32, SI32, SI32, SI32, const sCharStatus&) {
                                     // The exchange hands out the prepared id once and 0 from then
                                     // on, so a group gets one member however often the spawner
                                     // asks.
                                     return std::exchange(give, 0);
                                 }));
    for (SI32 id = 8500; id < 8506; ++id) Place(id, id, KIND_WOLF);
    for (SI32 group : {11, 15}) {
        give = group == 11 ? 8501 : 8505;
        const SI32 kindList[5] = {KIND_WOLF}, levels[5] = {1}, weights[5] = {1};
        ASSERT_TRUE(guards->Configure(group, 5, 20, 20, 1, kindList, levels, weights));
        // The random draws are scripted as zeros, which makes the spawner's choices the same on
        // every run.
        platform::ScriptGameRand({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        guards->Spawn(group);
    }
    ASSERT_EQ(guards->GetMembers(11).siMember[0], 8501);
    ASSERT_EQ(guards->GetMembers(15).siMember[0], 8505);
    // A spawned character carries its group's number, and this is what leads from the dead guard
    // back to the slot to be freed.
    ASSERT_EQ(Server(8501)->siSpawnVillage, 11);
    // This one lies in the middle of the active list: its deletion moves the last id into its
    // place, and the pass must neither skip that character nor step it twice.
    Server(8501)->SetCurrentOrder(ORDER_DEAD);
    Server(8505)->SetCurrentOrder(ORDER_DEAD);  // the last: nothing moves into its place
    // The characters must be in sector cells first, or the later check that the dead have left
    // theirs would prove nothing.
    for (SI32 id = 8500; id < 8506; ++id) Server(id)->EnterCell();
    SentAround player(Server(8500), true);  // someone near keeps the monsters awake
    // a server character acts on the frames of its id modulo 6: six passes step each once
    for (UI32 frame = 0; frame < 6; ++frame) {
        main->uiFrame = frame;
        EXPECT_EQ(cm->ActionAll(), 1);
    }
    EXPECT_EQ(MainManager<cltMapManager>(main)->GetMapInfo(5)->siActionCount, 0);  // the map manager's step ran
    // the dead gave their slots back
    EXPECT_EQ(guards->GetMembers(11).siMember[0], 0);
    EXPECT_EQ(guards->GetMembers(15).siMember[0], 0);
    auto dead = [](SI32 id) { return id == 8501 || id == 8505; };
    for (SI32 id = 8500; id < 8506; ++id) {
        auto* s = cm->GetChar(id);
        auto* server = dynamic_cast<cltCharServer*>(s);
        // The counter stands at 6 after a single step, and the two deleted characters show the
        // same value as the living.
        EXPECT_EQ(server->siStepCount, 6) << id;
        EXPECT_EQ(cm->IsValidCharId(id), !dead(id)) << id;
        EXPECT_EQ(server->pclSectorCell == nullptr, dead(id)) << id << " the dead leave their cells";
    }
    // Six were placed and two died.
    EXPECT_EQ(cm->GetIDManager()->GetActiveNum(), 4);
}

// The frame passes a character that is not on its frame without reading it: each character (the
// table's monsters and the persons in slots of their own) steps on exactly the frames its own rule
// (its id modulo 6) names, over two rounds of six and ids of every residue.
TEST_F(CharManagerTest, ActionAllStepsEachCharacterOnTheFramesOfItsOwnId) {
    Start(PROGRAMMODE_SERVER);
    // By id modulo 6 these give 1, 2, 0 and 5. Of the monsters below, 3000 to 3005 cover every
    // residue, and 8500, 17777 and 19999 add 4, 5 and 1 from further up the range.
    const SI32 persons[] = {1, 2, 6, 2999};
    for (SI32 id : persons) {
        // The table makes no objects below 3000, so a person's slot has to be filled before Place
        // can use it.
        AddOwnSlot(id);
        Place(id, id, KIND_HERO);
    }
    const SI32 monsters[] = {3000, 3001, 3002, 3003, 3004, 3005, 8500, 17777, 19999};
    for (SI32 id : monsters) Place(id, id, KIND_WOLF);
    std::vector<SI32> ids(std::begin(persons), std::end(persons));
    ids.insert(ids.end(), std::begin(monsters), std::end(monsters));
    for (SI32 id : ids) Server(id)->EnterCell();
    SentAround player(Server(3000), true);  // someone near keeps the monsters awake
    for (UI32 frame = 0; frame < 12; ++frame) {
        std::map<SI32, SI32> before;
        // The counters are read before every pass, because the question is whether this very frame
        // moved them.
        for (SI32 id : ids) before[id] = Server(id)->siStepCount;
        main->uiFrame = frame;
        EXPECT_EQ(cm->ActionAll(), 1);
        for (SI32 id : ids) {
            // Id 17777, for example, has the remainder 5 and is to step on frames 5 and 11 alone.
            // The comparison fails for a missed step as well as for one too many.
            const bool own = static_cast<SI16>(cm->GetChar(id)->GetId()) % 6 == static_cast<SI32>(frame % 6);
            EXPECT_EQ(Server(id)->siStepCount != before[id], own) << id << " on frame " << frame;
        }
    }
}

TEST_F(CharManagerTest, ADeadPlayerWithASessionIsRevivedByItsRuleOrAskedWhetherToRevive) {
    Start(PROGRAMMODE_SERVER);
    SI32 arena = 0;
    testsupport::FakeGuildQueries guilds;
    // Map and person are packed into one number: map 196 and person 7 give 196007, and 0 means
    // that the guild rule was not called.
    guilds.arenaRevive = [&](SI32 mapIndex, SI32 personId) { arena = mapIndex * 1000 + personId; };
    struct Case {
        SI32 mapIndex, marker;
        std::vector<std::string> calls;
        SI32 arena;
        bool warpInPlace, penalty;
    };
    // The three cases are a map with its own revival rule, a marker of -100 that revives in place,
    // and an ordinary death that is penalised and asked about.
    const Case cases[] = {
        {196, 0, {}, 196007, false, false},
        {5, -100, {}, 0, true, false},
        {5, 0, {}, 0, false, true},
    };
    cltCharServer* person = AddOwnSlot(10);
    OwnClient own(person);
    for (const Case& c : cases) {
        arena = 0;
        Place(10, 10, KIND_HERO, 10, 10, nullptr, 0, 7, c.mapIndex);
        // The person needs a session for the question to be sent, and own collects what goes
        // through it.
        person->SetSession(&own.Session());
        own.clear();
        person->clCalls.clear();
        // The same object serves all three cases, so warps, calls and messages of the case before
        // have to be cleared.
        person->ClearWarp();
        person->siReviveMarker = static_cast<SI16>(c.marker);
        person->siReviveRecord = 9;
        person->SetCurrentOrder(ORDER_DEAD);
        main->uiFrame = 10;  // id 10 acts on frames 4, 10, 16, ...
        cm->ActionAll();
        EXPECT_EQ(person->clCalls, c.calls) << c.mapIndex << " " << c.marker;
        // in place: carried out at once where it stood
        const bool inPlace = !person->clPendingWarp.GetWarp() && person->siWarpReason == 200 &&
                             person->GetMapIndex() == 5 && person->GetX() == 10 && person->GetY() == 10;
        // Warp reason 200 with no warp pending shows that the warp was asked for and already
        // carried out, on the same map and tile.
        EXPECT_EQ(inPlace, c.warpInPlace) << c.mapIndex << " " << c.marker;
        EXPECT_EQ(arena, c.arena);
        EXPECT_EQ(person->bDeathPenaltyDone != 0, c.penalty) << c.mapIndex << " " << c.marker;
        EXPECT_TRUE(cm->IsValidCharId(10));
        EXPECT_EQ(person->siReviveMarker, c.mapIndex == 196 ? c.marker : 0);
        // The revive record is used up only by the -100 marker; the other two cases leave the 9 as
        // it was.
        EXPECT_EQ(person->siReviveRecord, c.marker == -100 ? 0 : 9);
        // the penalised are asked once (7226 with their id, kind 1 and 1) and stay dead where they
        // lie until their client answers
        std::vector<std::vector<UI8>> asked;
        for (const auto& m : own.All())
            if (GetPacketType(m.data()) == GAMEMSG_RESPONSE_REVIVE_ASK) asked.push_back(m);
        ASSERT_EQ(asked.size(), c.penalty ? 1u : 0u) << c.mapIndex << " " << c.marker;
        if (c.penalty) {
            // Past the header the payload is three 16-bit words, low byte first: 10, 1 and 1.
            EXPECT_EQ(std::vector<UI8>(asked[0].begin() + kPacketHeaderSize, asked[0].end()),
                      (std::vector<UI8>{10, 0, 1, 0, 1, 0}));
            EXPECT_FALSE(person->clPendingWarp.GetWarp());
            EXPECT_EQ(person->GetCurrentOrder(), ORDER_DEAD);
            // 16 is the next frame of id 10, since 10 and 16 both leave 4 modulo 6; the person is
            // still dead then, so the death is seen a second time.
            main->uiFrame = 16;
            cm->ActionAll();
            EXPECT_EQ(own.Types(), std::vector<UI16>{GAMEMSG_RESPONSE_REVIVE_ASK}) << "asked once a death";
            // a revival forgets the death: the next one is penalised and asked about again
            person->ReviveInPlace(true);
            EXPECT_EQ(person->bDeathPenaltyDone, 0);
            // The person is put back into death by hand: life at 0, no reserved order left, then
            // the dead order.
            person->SetLife(0);
            person->clReservedOrder.Init();
            person->SetCurrentOrder(ORDER_DEAD);
            // 22 also leaves 4 modulo 6, so this is again a frame on which the person acts.
            main->uiFrame = 22;
            cm->ActionAll();
            EXPECT_EQ(person->bDeathPenaltyDone, 1);
            const auto types = own.Types();
            EXPECT_EQ(std::count(types.begin(), types.end(), GAMEMSG_RESPONSE_REVIVE_ASK), 2);
        }
        // The session is taken off before the delete, and the next case sets it again after its
        // own set-up.
        person->SetSession(nullptr);
        cm->DeleteChar(10);
    }
}

TEST_F(CharManagerTest, ASummonBelongsToItsOwnerOnlyWhileThePersonIdMatches) {
    Start(PROGRAMMODE_CLIENT);
    // The last two arguments are the unique of the summon the hero has out, 9000, and the hero's
    // person id, 7. The link holds only if the summon's identity names the same person.
    cltCharCommon* owner = Place(60, 100, KIND_HERO, 10, 10, nullptr, 9000, 7);
    const sCharIdentity who = SummonOf(100, 7);
    cltCharCommon* dog = Place(61, 9000, KIND_DOG, 11, 10, &who);
    // The link is checked from both ends, as each side looks up the other by itself.
    EXPECT_EQ(owner->GetSummonCharId(), 61);
    EXPECT_EQ(dog->GetParentCharId(), 60);
    // handed to another person
    const sCharIdentity other = SummonOf(100, 8);
    cm->DeleteChar(61);
    dog = Place(61, 9000, KIND_DOG, 11, 10, &other);
    EXPECT_EQ(owner->GetSummonCharId(), 0);
    EXPECT_EQ(dog->GetParentCharId(), 0);
    EXPECT_EQ(dog->GetSummonIndex(), 0);
}

TEST_F(CharManagerTest, ASummonsParametersComeFromItsOwnersSummonRecord) {
    Start(PROGRAMMODE_CLIENT);
    cltKindInfo* dogKind = kinds->GetKindInfo(KIND_DOG);
    // Minimum and maximum are both 240, so the damage has one exact value to compare.
    dogKind->siAttackData[2] = dogKind->siAttackData[3] = 240;  // the kind's damage range
    cltCharCommon* owner = Place(60, 100, KIND_HERO, 10, 10, nullptr, 9000, 7);
    sSummon record;
    record.siKind = KIND_DOG;
    record.siValueD = 95;
    // The record goes into slot 1, and the identity below names slot 1 as well; the weapon level
    // is found through that number.
    owner->GetPersonInfo()->clSummonInfo.SetSummon(1, &record);
    const sCharIdentity who = SummonOf(100, 7, 1);
    cltCharCommon* dog = Place(61, 9000, KIND_DOG, 11, 10, &who);
    // ability damage 1 + the kind's 240, then the summon's 10 % and the record's weapon level 95:
    // (95 - 90) x (240 / 100)
    EXPECT_EQ(dog->clParam.siWeaponMinDamage, 240);
    // In whole numbers 240 / 100 is 2, so the level bonus is 5 * 2 = 10; multiplying first would
    // give 12. With 241 and its tenth, cut to 24, the sum is 275.
    EXPECT_EQ(dog->clParam.siClassicMinDamage, 10 + 241 + 24);
    // a summon of another person's record takes no level bonus
    cm->DeleteChar(61);
    const sCharIdentity stray = SummonOf(100, 8, 1);
    dog = Place(61, 9000, KIND_DOG, 11, 10, &stray);
    // Person id 8 does not match the owner, so exactly the 10 of the level bonus is missing and
    // 265 is left.
    EXPECT_EQ(dog->clParam.siClassicMinDamage, 241 + 24);
    // a non-person's luck is not summed under the classic rules
    EXPECT_EQ(owner->clParam.clTotalBA.siLuk, 5);
    EXPECT_EQ(dog->clParam.clTotalBA.siLuk, 0);
}

TEST_F(CharManagerTest, GiveItemToCharsByMode) {
    Start(PROGRAMMODE_SERVER);
    RecordGifts({5000});
    struct Person {
        SI32 id, level, village;
        bool connected;
    };
    // The three differ in what the modes look at: 11 has a low level and no home village, 12 has a
    // village but no session, and 10 has everything.
    const Person persons[] = {{10, 30, 3, true}, {11, 10, 0, true}, {12, 25, 4, false}};
    NSession session;
    session.SetState(SESSION_STATE_ESTABLISHED);
    for (const Person& p : persons) {
        cltCharServer* c = AddOwnSlot(p.id);
        Place(p.id, p.id, KIND_HERO);
        c->GetPersonInfo()->clIP.clCommon.siLevel = static_cast<SI16>(p.level);
        c->GetPersonInfo()->clBI.siHomeVillage = static_cast<SI8>(p.village);
        if (p.connected) c->SetSession(&session);
    }
    Place(8500, 8500, KIND_WOLF);
    struct Case {
        SI32 mode, minLevel, village;
        std::vector<SI32> given;
    };
    // Mode 1 serves the named person alone and mode 3 everyone. Mode 5 applies the minimum level,
    // so level 10 fails against 11. Mode 6 passes over person 12, who has no session, even when
    // village 4 is asked for. Modes 4 and 7 give nothing.
    const Case cases[] = {{1, 0, 0, {12}}, {2, 0, 0, {10, 12}}, {3, 0, 0, {10, 11, 12}}, {4, 0, 0, {}},
                          {5, 11, 0, {10, 12}}, {6, 0, 0, {10}}, {6, 0, 3, {10}}, {6, 0, 4, {}}, {7, 0, 0, {}}};
    for (const Case& c : cases) {
        dbSent.clear();
        cm->GiveItemToChars(12, 5000, 2, c.mode, 9, 4, 0, c.minLevel, c.village);
        std::vector<SI32> given;
        for (const Person& p : persons)
            if (!Gifts(p.id).empty()) given.push_back(p.id);
        EXPECT_EQ(given, c.given) << "mode " << c.mode;
        if (c.mode == 1) {
            // Mode 1 records 2 as the last number in place of the 9 that was passed, which mode 3
            // does record.
            EXPECT_EQ(Gifts(12).at(0), "Gift 5000 2 2");
        }
        if (c.mode == 3) {
            EXPECT_EQ(Gifts(11).at(0), "Gift 5000 2 9");
        }
    }
    dbSent.clear();
    // Item 0 and count 0 each have to stop the gift; mode 3 would otherwise reach all three
    // persons.
    cm->GiveItemToChars(12, 0, 2, 3, 9, 4, 0, 0, 0);
    cm->GiveItemToChars(12, 5000, 0, 3, 9, 4, 0, 0, 0);
    for (const Person& p : persons) EXPECT_TRUE(Gifts(p.id).empty());
}

TEST_F(CharManagerTest, ShareItemOnMapDealsRoundsThenDraws) {
    // Each call starts a new server, deals the items and returns one text for each of the ids 10
    // to 14, with a dash where nothing came.
    auto shares = [&](SI32 persons, SI32 count, std::vector<int> draws) {
        Start(PROGRAMMODE_SERVER);
        RecordGifts({5000});
        for (SI32 id = 10; id < 15; ++id) AddOwnSlot(id);
        for (SI32 id = 10; id < 10 + persons; ++id) Place(id, id, KIND_HERO);
        if (persons < 5) Place(14, 14, KIND_HERO, 1, 1, nullptr, 0, 0, 8);  // a person on another map
        platform::ScriptGameRand(draws);
        cltItem item;
        item.Init();
        item.siUnique = 5000;
        item.siItemNum = static_cast<SI16>(count);
        cm->ShareItemOnMap(item, 5, 3);
        std::vector<std::string> out;
        for (SI32 id = 10; id < 15; ++id) {
            // Only the first gift is read, so a person's shares must arrive added up in one gift
            // to be seen in full.
            const std::vector<std::string> gifts = Gifts(id);
            out.push_back(gifts.empty() ? "-" : gifts.at(0));
        }
        return out;
    };
    // five items, two persons: two rounds, then one draw (1 % 2 = the second person)
    EXPECT_EQ(shares(2, 5, {1}),
              (std::vector<std::string>{"Gift 5000 2 3", "Gift 5000 3 3", "-", "-", "-"}));
    // three items, five persons: three draws, one person drawn twice
    EXPECT_EQ(shares(5, 3, {2, 7, 4}),
              (std::vector<std::string>{"-", "-", "Gift 5000 2 3", "-", "Gift 5000 1 3"}));
    // With nobody on the map nothing is dealt, no draw is needed, and the person on map 8 gets
    // nothing either.
    EXPECT_EQ(shares(0, 3, {}), (std::vector<std::string>{"-", "-", "-", "-", "-"}));
}

TEST_F(CharManagerTest, GainsGoToThePersonHereOrToTheDatabase) {
    Start(PROGRAMMODE_SERVER);
    AddOwnSlot(10);
    Place(10, 10, KIND_HERO, 1, 1, nullptr, 0, 700);
    testsupport::FakeServerCore server;
    // Only person 700 is known here, as character 10; for anyone else the lookup fails and the
    // gain has to go to the database.
    server.findPersonHash = [](SI32 personId, SI32& id) {
        id = personId == 700 ? 10 : 0;
        return personId == 700;
    };
    std::vector<std::vector<UI8>> sent;
    main->onSendDBMsg = [&](SI32 session, const void* packet, size_t size) {
        EXPECT_EQ(session, 0);
        // The bytes are copied during the call so that the layout can be checked afterwards.
        sent.emplace_back(static_cast<const UI8*>(packet), static_cast<const UI8*>(packet) + size);
        return true;
    };
    // Five thousand million does not fit 32 bits, so a narrower type anywhere on this path would
    // spoil the sum.
    cm->IncreaseExpByPersonId(700, 5000000000LL, 3);
    cm->IncreaseFameExpByPersonId(700, 12, 0, 3);
    EXPECT_EQ(Server(10)->GetPersonInfo()->clIP.clCommon.siExp, 5000000000LL);
    EXPECT_EQ(Server(10)->GetPersonInfo()->clIP.siFameExp, 12);
    EXPECT_TRUE(sent.empty());
    cm->IncreaseExpByPersonId(800, 250, 6);
    cm->IncreaseFameExpByPersonId(800, 9, 0, 6);
    ASSERT_EQ(sent.size(), 2u);
    // size 20, type 48 or 50, person id at 8, reason at 12, amount at 16
    const std::vector<UI8> exp = {20, 0, 0, 48, 0, 0, 0, 0, 0x20, 3, 0, 0, 6, 0, 0, 0, 250, 0, 0, 0};
    // The numbers lie low byte first: 800 is 3 * 256 + 32, which gives 0x20 and 3.
    EXPECT_EQ(sent[0], exp);
    EXPECT_EQ(sent[1][3], 50);
    EXPECT_EQ(sent[1][16], 9);
}

TEST_F(CharManagerTest, WarScoresRankTheBestPersonsFirst) {
    Start(PROGRAMMODE_CLIENT);
    const SI32 other[] = {5, 9, 5, 0, 7};
    const SI32 black[] = {1, 2, 3, 4, 0};
    for (SI32 i = 0; i < 5; ++i) {
        cltCharCommon* c = Place(60 + i, 100 + i, KIND_HERO);
        c->siWarScore[0] = other[i];
        c->siBlackWarScore[0] = black[i];
        // Odd indexes go to team 1, which makes characters 61 and 63 its only members.
        c->siTeam = i % 2;
        c->siTeamScore = 10 + i;
    }
    Place(70, 9000, KIND_WOLF)->siWarScore[0] = 100;  // persons are told by id (1..2,999), not char unique
    SI32 ids[3] = {};
    EXPECT_TRUE(cm->RankWarScores(ids, 3));
    // The scores behind this order are 100, 9 and 7; the two fives of 60 and 62 do not reach the
    // first three.
    EXPECT_EQ(std::vector<SI32>(ids, ids + 3), (std::vector<SI32>{70, 61, 64}));
    // during the reformed black-army war the black-war counts decide
    main->SetCountrySwitch(Switch_BlackWarReform, true);
    testsupport::FakeBlackWarQueries war;
    war.bRunning = true;
    SI32 black3[3] = {};
    cm->RankWarScores(black3, 3);
    // Here the counts 4, 3 and 2 decide, so character 63, who has no ordinary score at all, comes
    // first.
    EXPECT_EQ(std::vector<SI32>(black3, black3 + 3), (std::vector<SI32>{63, 62, 61}));
    SI32 team[4] = {};
    cm->RankTeamScores(team, 4, 1);
    // Team scores are 13 for character 63 and 11 for 61; the places that nobody fills hold 0.
    EXPECT_EQ(std::vector<SI32>(team, team + 4), (std::vector<SI32>{63, 61, 0, 0}));
}

TEST_F(CharManagerTest, LookupsAnswerZeroOutsideTheirCases) {
    Start(PROGRAMMODE_CLIENT);
    Place(60, 9000, KIND_WOLF);
    Place(61, 9001, KIND_DOG);
    Place(62, 9002, KIND_WOLF);
    // Characters 60 and 62 are both wolves, and the first of them is the answer.
    EXPECT_EQ(cm->CharIdFromKind(KIND_WOLF), 60);
    EXPECT_EQ(cm->CharIdFromKind(KIND_HORSE), 0);
    EXPECT_EQ(cm->CharIdFromName("Someone"), 0);  // no name hash yet
    testsupport::FakeServerCore server;
    server.findNameHash = [](const char* name, SI32& id) {
        // The id is written whether or not the name matches, so only the returned flag says that
        // it counts.
        id = 61;
        return std::strcmp(name, "A twenty char name!!") == 0;
    };
    // The name is cut to its first 20 characters before the lookup; the whole text would not
    // match.
    EXPECT_EQ(cm->CharIdFromName("A twenty char name!! and more"), 61);
    // Life alone decides here: the character stays in the table, and one point brings it back
    // among the living.
    cm->GetChar(60)->SetLife(0);
    EXPECT_FALSE(cm->IsLiveCharId(60));
    cm->GetChar(60)->SetLife(1);
    EXPECT_TRUE(cm->IsLiveCharId(60));
    EXPECT_EQ(cm->GetCharServer(60), nullptr);
    EXPECT_EQ(cm->GetChar(0), nullptr);
    EXPECT_EQ(cm->GetChar(20000), nullptr);

    Start(PROGRAMMODE_SERVER);
    Place(8500, 8500, KIND_WOLF);
    // On the server the search by kind answers 0 even though such a wolf is there.
    EXPECT_EQ(cm->CharIdFromKind(KIND_WOLF), 0);
    EXPECT_EQ(cm->GetCharClient(8500), nullptr);
}

TEST_F(CharManagerTest, TheVillageMapsPersonsAreSentToTheVillagesWorldPosition) {
    Start(PROGRAMMODE_SERVER);
    cltVillageManager* villages = main->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
    // The village is entered under the number of its map, and 120 and 140 are its place in the
    // world.
    villages->AddVillage(kMapIndex, "Five", 120, 140, 0, 0, false, false);
    // The person record is gone when this helper returns, which works because the set-up copies it
    // into the character.
    auto place = [&](cltCharCommon* c, SI32 id, SI32 unique, SI32 kind, SI32 mapIndex) {
        auto person = std::make_unique<cltPersonInfo>();
        person->clBI.SetKind(static_cast<UI16>(kind));
        person->clBI.SetMapIndex(static_cast<SI16>(mapIndex));
        c->SetCharInfo(id, unique, 0, 0, 1, map, nullptr, person.get(), nullptr);
    };
    cltCharServer* home = AddOwnSlot(1);
    cltCharServer* away = AddOwnSlot(2);
    place(home, 1, 100, KIND_HERO, kMapIndex);
    place(away, 2, 101, KIND_HERO, 6);
    // The server table has no object for 3000 until the id is taken, so TakeChar is used here and
    // not GetChar.
    place(cm->TakeChar(3000), 3000, 3000, KIND_WOLF, kMapIndex);  // no person: stays

    cm->WarpOutOfVillageMap(100);  // no village map: nothing
    cm->WarpOutOfVillageMap(7);    // no such village: nothing
    EXPECT_FALSE(home->clPendingWarp.GetWarp());
    cm->WarpOutOfVillageMap(kMapIndex);
    // The warp is only requested at this point and stays pending, unlike the revival in place,
    // which is carried out within the same pass.
    EXPECT_TRUE(home->clPendingWarp.GetWarp());
    // Map 0 is the world map, on which the village's position applies.
    EXPECT_EQ(home->clPendingWarp.GetMapIndex(), 0);
    EXPECT_EQ(home->clPendingWarp.GetX(), 120);
    EXPECT_EQ(home->clPendingWarp.GetY(), 140);
    EXPECT_EQ(home->siWarpReason, 60);
    // This person is on map 6, so the village's map does not concern it.
    EXPECT_FALSE(away->clPendingWarp.GetWarp());
    EXPECT_FALSE(Server(3000)->clPendingWarp.GetWarp());
}

TEST(IDManagerTest, TheActivePlaceOfAnIdFollowsTheLastIdIntoAFreedPlace) {
    cltIDManager ids(100, 10, 20);
    // The active places 0 to 4 now hold 5, 7, 9, 11 and 13.
    for (SI32 id : {5, 7, 9, 11, 13}) ASSERT_GE(ids.AddChar(id, 1, false, false), 0);
    ASSERT_EQ(ids.DelChar(7), 1);  // 13 takes its place
    // The list is 5, 13, 9, 11 here, so deleting 13 at place 1 works only if its place was updated
    // by the move. Then 11 follows into place 1, which leaves 5, 11, 9 and makes place 3 the next
    // free one.
    ASSERT_EQ(ids.DelChar(13), 1);
    ASSERT_EQ(ids.AddChar(7, 1, false, false), 3);
    // The list of ids and the table of places must undo each other for every active id.
    for (SI32 i = 0; i < ids.GetActiveNum(); ++i) EXPECT_EQ(ids.GetActivePos(ids.GetActiveId(i)), i);
    // Besides the deleted 13 these are ids outside the table: 100 is the first past its end, and 0
    // and -1 lie below the usable ones.
    for (SI32 id : {13, 0, -1, 100, 4000}) EXPECT_EQ(ids.GetActivePos(id), -1) << id;
}

TEST(CharServerCast, FindsServerCharactersAndThoseDerivedFromThemOnly) {
    // A type derived from the server character, as a test for a cast that would compare exact
    // types only.
    struct DerivedServer : cltCharServer {};
    auto server = std::make_unique<cltCharServer>();
    auto derived = std::make_unique<DerivedServer>();
    auto client = std::make_unique<cltCharClient>();
    EXPECT_EQ(AsCharServer(server.get()), server.get());
    EXPECT_EQ(AsCharServer(derived.get()), static_cast<cltCharServer*>(derived.get()));
    EXPECT_EQ(AsCharServer(client.get()), nullptr);
    // Null goes in and null comes out, so callers can pass on the result of a lookup unchecked.
    EXPECT_EQ(AsCharServer(nullptr), nullptr);
}
