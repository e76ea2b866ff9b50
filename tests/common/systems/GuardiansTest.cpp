/*
 * Drives the village system through simulated minutes and checks the characters it keeps standing:
 * a god, a castle and, during a war, a king monument. The city-hall record says which kinds belong
 * to a village and what life, mana and level they last had; the village system creates the
 * characters, writes their state back to the record and asks the database to store it. Creation,
 * removal and database requests are caught by callbacks that log them, so a test compares whole
 * lists of events. The last tests cover the search for a village without a chief and the crowded
 * flag set by open shops.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/protocol/DbMsg0400Guardians.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltStrInfo.h"
#include "common/systems/cltStrManager.h"
#include "common/systems/cltVillageSystem.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeCharacterServices.h"

namespace {

using chartest::KIND_DOG;
using chartest::KIND_WOLF;
constexpr SI32 KIND_MONUMENT = 77;

// Village 5 (the test map) with a city hall whose record names a god and a castle never summoned.
class GuardiansTest : public chartest::CharTest {
protected:
    void SetUp() override {
        chartest::CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        // The village system learns the monument's kind by name, so the name has to resolve before
        // a war test runs.
        main->hashValues["KIND_KINGMONUMENT"] = KIND_MONUMENT;
        // the guardians the city-hall unit asks the database to store (410 god, 414 castle)
        main->onSendDBMsg = [this](SI32, const void* packet, size_t size) {
            sDBRequest_SetGuardian r;
            // Requests are told apart by their size alone; one of another size is answered with
            // false and not logged.
            if (size != sizeof r) return false;
            std::memcpy(&r, packet, sizeof r);
            guardianStores.push_back({r.clHeader.uiType, r.siVillage, r.siKind, r.siLife, r.siMana, r.siLevel});
            return true;
        };
        // Only slot 2, the city hall, is filled. The village system has to cope with null for the
        // other structure kinds.
        for (SI32 i = 0; i < kStructureManagerCount; ++i) managers[i] = nullptr;
        managers[2] = &hall;
        villages = std::make_unique<cltVillageSystem>(PROGRAMMODE_SERVER, managers);
        villages->AddVillage(5, "Five", 40, 20, 0, 0, false, false);
        villages->AddVillage(7, "Seven", 60, 20, 0, 0, false, false);
        // This points into the hall's own unit, so a change made through it is what the village
        // system reads on its next step.
        record = hall.GetStrUnit(5)->CityHall();
        record->siGodKind = KIND_DOG;
        record->siGodLevel = 102;
        record->siCastleKind = KIND_WOLF;
        record->siCastleLevel = 150;
        // after the start, whose character manager takes the characters' slot
        characters = std::make_unique<testsupport::FakeCharacterServices>();
        characters->createNPC = [this](SI32 kind, SI32 map, SI32 x, SI32 y) {
            created.push_back({kind, map, x, y});
            const SI32 id = next++;
            Place(id, id, kind, x, y, nullptr, 0, 0, map);
            return id;
        };
        characters->removeNPC = [this](SI32 id) {
            removed.push_back(id);
            return cm->DeleteChar(id) != 0;
        };
    }
    // Moves the clock a full minute and runs one step. The time adds up over calls, so each call
    // is a new minute to the timers inside Action.
    void Minute() {
        clock += 60000;
        main->CurrentClock = clock;
        villages->Action();
    }
    // The parameters are recalculated first, because the maximum life depends on them.
    SI32 FullLife(SI32 id) {
        cltCharCommon* c = cm->GetChar(id);
        c->UpdateParam();
        return c->clParam.GetMaxLife();
    }

    struct sGuardianStore {
        // The field order must match the braces in the database callback, which fill it by
        // position.
        SI32 siRequest, siVillage, siKind, siLife, siMana, siLevel;
    };
    std::vector<sGuardianStore> guardianStores;
    // The hall and the manager array are declared before the village system that uses them, so
    // they are destroyed after it.
    cltCityHallManager hall{nullptr, PROGRAMMODE_SERVER, 1, ""};
    cltStrManager* managers[kStructureManagerCount] = {};
    std::unique_ptr<cltVillageSystem> villages;
    cltCityHallPart* record = nullptr;
    std::unique_ptr<testsupport::FakeCharacterServices> characters;
    std::vector<std::vector<SI32>> created;
    std::vector<SI32> removed;
    // Ids for created characters count up from here, so the first is 3000 and the second 3001.
    SI32 next = 3000;
    UI32 clock = 0;
};

TEST_F(GuardiansTest, AFirstSummonTakesFullLifeForTheGodAndATenthForTheCastleAndStoresThem) {
    Minute();
    // The god stands on the village's own map 5, the castle on map 0 at 39,23, beside the
    // village's spot of 40,20 there.
    ASSERT_EQ(created, (std::vector<std::vector<SI32>>{{KIND_DOG, 5, 30, 30}, {KIND_WOLF, 0, 39, 23}}));
    const SI32 god = villages->GetVillage(5)->siGodId, castle = villages->GetVillage(5)->siCastleId;
    ASSERT_EQ(god, 3000);
    ASSERT_EQ(castle, 3001);
    const SI32 godLife = FullLife(god), castleLife = FullLife(castle) / 10;
    // With a maximum life below 10 the division would give 0, and the comparisons that follow
    // would prove nothing.
    ASSERT_GT(castleLife, 0);
    EXPECT_EQ(cm->GetChar(god)->GetLife(), godLife);
    EXPECT_EQ(cm->GetChar(castle)->GetLife(), castleLife);
    // summon god (410), store god (410), summon castle (414), store castle (414)
    const auto& stores = guardianStores;
    // Each guardian is stored twice in its first minute, once by the summon and once by the
    // regular store that follows it.
    ASSERT_EQ(stores.size(), 4u);
    EXPECT_EQ(stores[0].siRequest, 410);
    EXPECT_EQ(stores[0].siKind, KIND_DOG);
    EXPECT_EQ(stores[0].siLife, godLife);
    EXPECT_EQ(stores[0].siLevel, 100);  // 102 - 4, at least 100
    EXPECT_EQ(stores[2].siRequest, 414);
    EXPECT_EQ(stores[2].siLife, castleLife);
    EXPECT_EQ(stores[2].siLevel, 150);
    EXPECT_EQ(stores[3].siRequest, 414);
    EXPECT_EQ(stores[3].siKind, KIND_WOLF);
    EXPECT_EQ(record->siGodLife, godLife);
    EXPECT_EQ(record->siCastleLife, castleLife);

    // a minute later both stand: nothing is made, the god's current life is stored
    cm->GetChar(god)->SetLife(9);
    Minute();
    EXPECT_EQ(created.size(), 2u);
    EXPECT_EQ(record->siGodLife, 9);
    EXPECT_EQ(guardianStores.size(), 6u);  // store god and store castle
    // village 7's record names no god: nothing stands there
    EXPECT_EQ(villages->GetVillage(7)->siGodId, 0);
}

TEST_F(GuardiansTest, ALaterSummonKeepsTheStoredValuesAndTheWarTimeStopsAFirstOne) {
    // A life other than 0 in the record marks the god as summoned before: it comes back with 55
    // instead of full life, and its level stays 102 instead of dropping to 100.
    record->siGodLife = 55;
    record->siGodMana = 6;
    main->uiWarSwitch = 1;  // a stored life lets the god come even in war time
    Minute();
    ASSERT_FALSE(created.empty());
    EXPECT_EQ(created[0], (std::vector<SI32>{KIND_DOG, 5, 30, 30}));
    EXPECT_EQ(cm->GetChar(villages->GetVillage(5)->siGodId)->GetLife(), 55);
    EXPECT_EQ(record->siGodLevel, 102);
    // the castle was never summoned: not in war time
    EXPECT_EQ(villages->GetVillage(5)->siCastleId, 0);
}

TEST_F(GuardiansTest, TheKingMonumentStandsOnlyWhileAtWarInWarTime) {
    // With no god kind set, no guardian is expected here at all, so the created list holds
    // monuments alone.
    record->siGodKind = 0;
    // Only village 7 names a target, yet both villages get a monument later: being the target
    // counts as being at war.
    villages->GetVillage(7)->siWarTarget = 5;
    Minute();  // at war, but not war time
    EXPECT_TRUE(created.empty());
    main->uiWarSwitch = 1;
    Minute();
    ASSERT_EQ(created, (std::vector<std::vector<SI32>>{{KIND_MONUMENT, 5, 32, 50}, {KIND_MONUMENT, 7, 32, 50}}));
    // The ids are read now because the village sets them back to 0 once the monuments are removed.
    const SI32 monument5 = villages->GetVillage(5)->siMonumentId, monument7 = villages->GetVillage(7)->siMonumentId;
    // A further minute of war must not add a second pair.
    Minute();
    EXPECT_EQ(created.size(), 2u);
    main->uiWarSwitch = 0;
    Minute();
    EXPECT_EQ(removed, (std::vector<SI32>{monument5, monument7}));
    EXPECT_EQ(villages->GetVillage(5)->siMonumentId, 0);
    EXPECT_EQ(villages->GetVillage(7)->siMonumentId, 0);
}

TEST_F(GuardiansTest, TheGuardiansAreReachedThroughTheirVillageAndAKillSummonsTheNewKind) {
    // Starting from -1 shows that a failed lookup writes 0 to the id rather than leaving it alone.
    SI32 id = -1;
    EXPECT_FALSE(villages->GetGodChar(5, id));  // not summoned yet
    EXPECT_EQ(id, 0);
    Minute();
    const SI32 god = villages->GetVillage(5)->siGodId, castle = villages->GetVillage(5)->siCastleId;
    ASSERT_TRUE(villages->GetGodChar(5, id));
    EXPECT_EQ(id, god);
    ASSERT_TRUE(villages->GetCastleChar(5, id));
    EXPECT_EQ(id, castle);
    EXPECT_FALSE(villages->GetGodChar(7, id));  // no god named
    EXPECT_FALSE(villages->GetGodChar(99, id));
    // Setters fail as well when the guardian cannot be found.
    EXPECT_FALSE(villages->SetGodLife(7, 1));

    EXPECT_TRUE(villages->SetGodLife(5, 40));
    EXPECT_TRUE(villages->SetGodMana(5, 4));
    EXPECT_EQ(villages->GetGodLife(5), 40);
    EXPECT_EQ(cm->GetChar(god)->GetMana(), 4);
    EXPECT_TRUE(villages->SetCastleLife(5, 30));
    EXPECT_EQ(villages->GetCastleLife(5), 30);
    // Levels are held between 100 and 300: 290 + 50 stops at 300, and the castle's 150 - 500 stops
    // at 100.
    EXPECT_TRUE(villages->SetGodLevel(5, 290));
    EXPECT_TRUE(villages->AddGodLevel(5, 50));
    EXPECT_EQ(record->siGodLevel, 300);
    EXPECT_TRUE(villages->AddCastleLevel(5, -500));
    EXPECT_EQ(record->siCastleLevel, 100);

    // a character of another kind, or of another home village, is not the guardian
    record->siGodKind = KIND_WOLF;
    EXPECT_FALSE(villages->GetGodChar(5, id));
    record->siGodKind = KIND_DOG;
    // The home village is changed on the living character and put back below, so the later kill
    // still finds its god.
    cm->GetChar(god)->GetPersonInfo()->clBI.siHomeVillage = 7;
    EXPECT_FALSE(villages->GetGodChar(5, id));
    // Life reads as 0 for a guardian that is not recognised, the same value as for one with no
    // life left.
    EXPECT_EQ(villages->GetGodLife(5), 0);
    cm->GetChar(god)->GetPersonInfo()->clBI.siHomeVillage = 5;

    // Remembering the count lets the checks below index the requests made by the kill itself.
    const size_t stores = guardianStores.size();
    // The kill removes the old god and summons the next kind in the same call, with no minute
    // passing in between.
    villages->KillGod(5, KIND_WOLF);
    EXPECT_EQ(removed, (std::vector<SI32>{god}));
    ASSERT_EQ(created.size(), 3u);
    EXPECT_EQ(created[2], (std::vector<SI32>{KIND_WOLF, 5, 30, 30}));
    ASSERT_GE(guardianStores.size(), stores + 2);
    // the new kind stored afresh, then its first summon's full life
    EXPECT_EQ(guardianStores[stores].siKind, KIND_WOLF);
    // A stored life of 0 means not summoned yet, which is why the summon that follows grants full
    // life. The level starts over at 100 although it had reached 300.
    EXPECT_EQ(guardianStores[stores].siLife, 0);
    EXPECT_EQ(guardianStores[stores].siLevel, 100);
    const SI32 newGod = villages->GetVillage(5)->siGodId;
    EXPECT_EQ(record->siGodLife, FullLife(newGod));
    ASSERT_TRUE(villages->GetGodChar(5, id));
    EXPECT_EQ(id, newGod);

    // The castle follows the same path and keeps its place on map 0.
    villages->KillCastle(5, KIND_DOG);
    EXPECT_EQ(removed.back(), castle);
    EXPECT_EQ(created.back(), (std::vector<SI32>{KIND_DOG, 0, 39, 23}));
    EXPECT_EQ(record->siCastleKind, KIND_DOG);
}

TEST_F(GuardiansTest, TheFirstVillageWithoutAChiefHasNoSuccessionAndNoStock) {
    cltCityHallPart* seven = hall.GetStrUnit(7)->CityHall();
    // Neither village has a chief. Village 5 is ruled out by its running succession and village 7
    // by its stock of 5, so the answer is 0. Lifting one bar at a time gives 7 and then 5, the
    // earlier village winning once both qualify.
    record->uiSuccessionState = 1;
    seven->siTotalStock = 5;
    EXPECT_EQ(villages->FirstVillageWithoutChief(), 0);
    seven->siTotalStock = 0;
    EXPECT_EQ(villages->FirstVillageWithoutChief(), 7);
    record->uiSuccessionState = 0;
    EXPECT_EQ(villages->FirstVillageWithoutChief(), 5);
}

}  // namespace

namespace {

// Every 3,000 ms the server's village step counts the open personal shops: more than nine make
// the village crowded (the flags of message 128).
TEST_F(GuardiansTest, AVillageWithMoreThanNineOpenShopsIsCrowded) {
    // Ten users stand on map 5, each with an open shop, and one shop is closed again below to sit
    // exactly on the limit of nine.
    for (SI32 id = 1; id <= 10; ++id) {
        cltCharServer* p = AddOwnSlot(id);
        Place(id, id, chartest::KIND_HERO, 10 + id, 10, nullptr, 0, 100 + id, 5);
        p->uiPersonalShop[0] = 1;
    }
    cm->GetCharServer(10)->uiPersonalShop[0] = 0;  // nine open
    AddOwnSlot(3500);  // a monster on the village map is no user
    Place(3500, 8600, KIND_DOG, 30, 30, nullptr, 0, 0, 5);
    Minute();
    // Ten users with nine shops leave the village uncrowded, so it is the shops that count and not
    // the users.
    EXPECT_FALSE(villages->GetVillage(5)->bCrowded);
    EXPECT_EQ(villages->GetUserCount(5), 10);
    cm->GetCharServer(10)->uiPersonalShop[0] = 1;
    // The clock member itself is not moved, so this step comes 2,999 ms after the last count, one
    // short of the interval. The next Minute still adds a full 60,000 to the old time.
    main->CurrentClock = clock + 2999;
    villages->Action();
    EXPECT_FALSE(villages->GetVillage(5)->bCrowded) << "counted every 3,000 ms";
    Minute();
    EXPECT_TRUE(villages->GetVillage(5)->bCrowded);
    EXPECT_FALSE(villages->GetVillage(7)->bCrowded);
}

}  // namespace
