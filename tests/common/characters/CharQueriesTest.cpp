/*
 * Drives a character object through small state changes and queries, and compares the returned
 * values with the fields and map tiles they touch. A test first calls Start for the client or
 * server mode and then Place, whose first two arguments are the character's id and unique. The
 * fixture's shared objects (main, cm, kinds, map) exist from Start on, so settings on them come
 * after it. Results are read back through the character's own getters, or from the raw record, the
 * map or a fake where the getter alone would prove too little.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "NLib/Managers.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeBulletEffects.h"

using namespace chartest;

namespace {
class CharQueriesTest : public CharTest {};
}  // namespace

TEST_F(CharQueriesTest, ManaAndLifeStayWithinTheirBounds) {
    Start(PROGRAMMODE_CLIENT);
    cltCharCommon* c = Place(60, 9000, KIND_WOLF);
    c->clParam.siClassicMaxLife = 80;
    c->clParam.siClassicMaxMana = 40;
    c->SetMana(30);
    // A negative amount is ignored instead of being turned into a gain, so the mana stays at 30.
    EXPECT_EQ(c->DecreaseMana(-5), 30);
    EXPECT_EQ(c->DecreaseMana(12), 18);
    // 18 - 19 would be -1, and the result stops at 0. The increase below stops at siClassicMaxMana
    // in the same way: 0 + 100 gives 40.
    EXPECT_EQ(c->DecreaseMana(19), 0);
    EXPECT_EQ(c->IncreaseMana(100), 40);
    c->SetLife(70);
    EXPECT_EQ(c->IncreaseLife(5), 75);
    EXPECT_EQ(c->IncreaseLife(50), 80);
    // 80 + 0x7FFFFFFF does not fit into a signed 32-bit value. The limit has to hold without the
    // sum wrapping to a negative life.
    EXPECT_EQ(c->IncreaseLife(0x7FFFFFFF), 80);
}

TEST_F(CharQueriesTest, PlacingMarksTheTileAndHorsesStayOffIt) {
    Start(PROGRAMMODE_CLIENT);
    cltCharCommon* wolf = Place(60, 9000, KIND_WOLF, 3, 4);
    EXPECT_EQ(wolf->RemoveFromMap(), 0);  // not placed yet
    EXPECT_EQ(wolf->PlaceOnMap(), 1);
    EXPECT_TRUE(wolf->IsOnMap());
    EXPECT_EQ(map->GetCharAt(3, 4), 60);
    // The whole word is compared, so placing must set the character bit and no other bit. Removal
    // has to bring both the character id and this word back to 0.
    EXPECT_EQ(map->GetCollisionWord(3, 4), CHAR_TILE_BIT);
    EXPECT_EQ(wolf->RemoveFromMap(), 1);
    EXPECT_FALSE(wolf->IsOnMap());
    EXPECT_EQ(map->GetCharAt(3, 4), 0);
    EXPECT_EQ(map->GetCollisionWord(3, 4), 0);

    cltCharCommon* horse = Place(61, 9001, KIND_HORSE, 5, 5);
    // A horse answers 1 although no tile is marked. The return value therefore does not tell
    // whether the character stands on the map; IsOnMap does.
    EXPECT_EQ(horse->PlaceOnMap(), 1);
    EXPECT_FALSE(horse->IsOnMap());
    EXPECT_EQ(map->GetCharAt(5, 5), 0);
    EXPECT_EQ(map->GetCollisionWord(5, 5), 0);

    cltCharCommon* nowhere = cm->GetChar(62);
    cltPersonInfo person;
    person.clBI.SetKind(KIND_WOLF);
    // Set up directly instead of through Place, with null for the pointers other than the person.
    // PlaceOnMap then answers 0, unlike the horse above, which stays off its tile but answers 1.
    nowhere->SetCharInfo(62, 9002, 0, 0, 1, nullptr, nullptr, &person, nullptr);
    EXPECT_EQ(nowhere->PlaceOnMap(), 0);
}

TEST_F(CharQueriesTest, RecentOpponentsKeepThePreviousAndTheNew) {
    Start(PROGRAMMODE_CLIENT);
    cltCharCommon* c = Place(60, 100, KIND_HERO);
    auto list = [&] {
        const sPVPLeagueInfo* r = c->GetPVPLeagueInfo();
        return std::vector<SI32>{r->siRecentOpponent[0], r->siRecentOpponent[1]};
    };
    // The first opponent fills both entries. After that the second entry moves to the first and
    // the new one takes the second: {17, 17}, then {17, 23}, then {23, 40}, at which point 17 is
    // forgotten.
    c->AddRecentOpponent(17);
    EXPECT_EQ(list(), (std::vector<SI32>{17, 17}));
    c->AddRecentOpponent(23);
    EXPECT_EQ(list(), (std::vector<SI32>{17, 23}));
    c->AddRecentOpponent(40);
    EXPECT_EQ(list(), (std::vector<SI32>{23, 40}));
    EXPECT_TRUE(c->IsRecentOpponent(23));
    EXPECT_FALSE(c->IsRecentOpponent(17));
}

TEST_F(CharQueriesTest, LeagueAccessorsWriteTheirPlacesOfTheRecord) {
    Start(PROGRAMMODE_CLIENT);
    cltCharCommon* c = Place(60, 100, KIND_HERO);
    c->SetPVPMarker(700);
    c->SetPVPWinStreak(1);
    c->SetPVPDrawStreak(2);
    c->SetPVPLossStreak(3);
    c->SetPVPGrade(45);
    c->SetPVPGradeWins(5);
    c->SetPVPGradeLosses(6);
    platform::SYSTEMTIME t = {2024, 5, 0, 17, 8, 30, 0, 0};
    c->SetPVPDates(t);
    UI8 bytes[sizeof(sPVPLeagueInfo)];
    // The record is read as raw bytes, so a field that moves is noticed even when its setter and
    // getter still agree with each other.
    std::memcpy(bytes, c->GetPVPLeagueInfo(), sizeof bytes);
    // Puts a 16-bit value together with the low byte first.
    auto u16 = [&](size_t at) { return bytes[at] | bytes[at + 1] << 8; };
    EXPECT_EQ(u16(0), 700);
    EXPECT_EQ(u16(8), 1);
    EXPECT_EQ(u16(10), 2);
    EXPECT_EQ(u16(12), 3);
    EXPECT_EQ(u16(14), 45);
    EXPECT_EQ(u16(16), 5);
    EXPECT_EQ(u16(18), 6);
    // The date starts at byte 24. A SYSTEMTIME begins with year, month, day of week and day, two
    // bytes each, so the day is found at 24 + 6 = 30.
    EXPECT_EQ(u16(24), 2024);
    EXPECT_EQ(u16(30), 17);
    EXPECT_EQ(c->GetPVPGrade(), 45);
    // a non-person has no record: getters 0, setters nothing
    cltCharCommon* wolf = Place(61, 9000, KIND_WOLF);
    wolf->SetPVPGrade(5);
    EXPECT_EQ(wolf->GetPVPGrade(), 0);
    wolf->AddRecentOpponent(3);
    EXPECT_FALSE(wolf->IsRecentOpponent(3));
}

TEST_F(CharQueriesTest, RidingNeedsAHorseAndNoDisguise) {
    Start(PROGRAMMODE_CLIENT);
    cltCharCommon* c = Place(60, 100, KIND_HERO);
    cltPersonHorseInfo& horses = c->GetPersonInfo()->clHorseInfo;
    horses.uiRiding = 0;
    // Entry 1 is the current horse but has no type yet, so the first ride is refused. Type 4 below
    // fills it, and then the disguise is the one thing left that refuses.
    horses.siCurrentHorseIndex = 1;
    EXPECT_FALSE(c->RideHorse());
    horses.clHorse[1].siHorseType = 4;
    c->uiDisguise = 1;
    c->uiDisguiseKind = KIND_WOLF;
    EXPECT_FALSE(c->RideHorse());
    c->uiDisguise = 0;
    EXPECT_TRUE(c->RideHorse());
    EXPECT_EQ(horses.uiRiding, 1);
    EXPECT_TRUE(c->UnrideHorse());
    // The first call has already ended the ride, so a second one reports false.
    EXPECT_FALSE(c->UnrideHorse());
    horses.siCurrentHorseIndex = 5;
    EXPECT_FALSE(c->RideHorse());
}

TEST_F(CharQueriesTest, ASelfBomberFiresOnceFromItsOwnPlace) {
    Start(PROGRAMMODE_SERVER);
    struct Shot {
        SI32 kind, shooter, power, x, y;
        sDamageInfo target;
    };
    std::vector<Shot> shots;
    testsupport::FakeBulletEffects bullets;
    // Takes the place of the real bullet call and keeps the arguments by value, because they are
    // checked after DyingStep has returned.
    bullets.setBullet = [&](cltMapCommon*, SI32 kind, SI32 shooter, SI32 power, SI32 x, SI32 y, SI32, SI32,
                            const sDamageInfo& target, SI32, SI32) {
        shots.push_back({kind, shooter, power, x, y, target});
        return 1;
    };
    cltCharCommon* bomb = Place(8500, 8500, KIND_BOMB, 7, 9);
    // Equal minimum and maximum damage leave no room for chance. The expected power of 60 is twice
    // this 30.
    bomb->clParam.siClassicMinDamage = bomb->clParam.siClassicMaxDamage = 30;
    bomb->clAttackTarget.siKind = 8600;
    EXPECT_FALSE(bomb->DyingStep());
    // The step is run twice on purpose: the second run must add no shot, which the count of 1
    // below confirms.
    EXPECT_FALSE(bomb->DyingStep());
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].kind, 17);
    EXPECT_EQ(shots[0].shooter, 8500);
    EXPECT_EQ(shots[0].power, 60);
    EXPECT_EQ(shots[0].target.siKind, 8600);
    EXPECT_EQ(shots[0].target.clShort3.siFirst, 5);  // the map index and tile
    EXPECT_EQ(shots[0].target.clShort3.siSecond, 7);
    EXPECT_EQ(shots[0].target.clShort3.siThird, 9);
    EXPECT_EQ(shots[0].target.siValue1, 100);
    EXPECT_EQ(bomb->uiBusy, 1);
    // a kind without the attribute fires nothing
    EXPECT_FALSE(Place(8501, 8501, KIND_WOLF)->DyingStep());
    EXPECT_EQ(shots.size(), 1u);
    // the slot's next bomber fires on its own death
    ASSERT_EQ(Place(8500, 8502, KIND_BOMB, 3, 4), bomb);
    // Slot 8500 is the same object under a new unique. What kept the first bomber from firing
    // twice must be reset when the slot is filled again, or this one would die without a shot.
    EXPECT_FALSE(bomb->DyingStep());
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[1].x, 3);
}

TEST_F(CharQueriesTest, AHitStampsTheClockOnlyForKindsWithAHitAnimation) {
    Start(PROGRAMMODE_CLIENT);
    // The wolf kind gets a hit animation while the dog kind is left without one, which is the only
    // difference that matters between the two characters below.
    kinds->GetKindInfo(KIND_WOLF)->clCharAniManager.Add(ANITYPE_HIT, 0, "wolf.spr", 0, 4, 4, 1, 0, 0, 0, 0, 0, 0);
    cltCharCommon* wolf = Place(60, 9000, KIND_WOLF);
    cltCharCommon* dog = Place(61, 9001, KIND_DOG);
    main->CurrentClock = 1234;
    for (cltCharCommon* c : {wolf, dog}) {
        // A step other than 0 makes the restart visible: the wolf goes back to 0 and takes the
        // clock, the dog keeps 3. The hit state itself is set for both.
        c->clAni.siAniStep = 3;
        c->SetHitState(1);
        EXPECT_EQ(c->uiHitState, 1);
    }
    EXPECT_EQ(wolf->clAni.siAniStep, 0);
    EXPECT_EQ(wolf->clAni.uiRestartClock, 1234u);
    EXPECT_EQ(dog->clAni.siAniStep, 3);
}

TEST_F(CharQueriesTest, SmallQueries) {
    Start(PROGRAMMODE_CLIENT);
    cltCharCommon* c = Place(60, 100, KIND_HERO, 1, 1, nullptr, 0, 0, 250);
    kinds->GetKindInfo(KIND_HERO)->siBaseLevel = 30;
    c->GetPersonInfo()->clIP.clCommon.siLevel = 5;
    // Map index 250 gives 50, but 300 further down gives 0 and not 100, so this is more than
    // subtracting 200.
    EXPECT_EQ(c->GetMapNumber200(), 50);
    // The person level counts from 1, so the index is 30 + 5 - 1 = 34.
    EXPECT_EQ(c->GetKindLevelIndex(), 34);
    EXPECT_FALSE(c->IsSystemAccount());
    // Five bytes are the four characters and the closing zero.
    std::memcpy(c->GetPersonInfo()->clBI.szAccountID, "s_gm", 5);
    EXPECT_TRUE(c->IsSystemAccount());
    c->siAnimation = ANITYPE_SLEEP;
    EXPECT_TRUE(c->IsSleeping());
    EXPECT_EQ(Place(61, 101, KIND_HERO, 1, 1, nullptr, 0, 0, 300)->GetMapNumber200(), 0);
    c->clStatus.siValue3 = 4;
    // 4 is already the current status value, so nothing becomes pending and the getter stays at 0.
    // A differing value such as 6 is kept.
    c->SetPendingStatusValue(4);
    EXPECT_EQ(c->GetPendingStatusValue(), 0);
    c->SetPendingStatusValue(6);
    EXPECT_EQ(c->GetPendingStatusValue(), 6);
    c->SetNextMakeValues(1, 2, 3, 4);
    EXPECT_EQ(c->GetNextMakeValue(3), 4);
    // The four values have indexes 0 to 3; index 4 gives 0.
    EXPECT_EQ(c->GetNextMakeValue(4), 0);
    EXPECT_EQ(c->GetMapVillageUnique(), 0);
    // the village of the map loaded at the character's map index
    MainManager<cltMapManager>(main)->LoadMapFile(250, 0, "map\\Test\\Test.Map", cm, nullptr, nullptr)->siVillageUnique = 9;
    EXPECT_EQ(c->GetMapVillageUnique(), 9);
    // the debug line needs a map name: the map manager has one (empty here) for every map index
    char text[1024];
    EXPECT_TRUE(c->MakeDebugText(text));
    // Takes the map manager away from the main object. This comes last, since the map queries
    // above depend on it.
    main->Install(MainManagerMember<cltMapManager>(), static_cast<cltMapManager*>(nullptr));
    EXPECT_FALSE(c->MakeDebugText(text));
}

TEST_F(CharQueriesTest, TheBaseIsAbstractAndTheFormsKeepItsAnswers) {
    // Both checks are made at compile time, so a pure virtual method left open in cltCharServer
    // stops the build before a test runs.
    static_assert(std::is_abstract_v<cltCharCommon>);
    static_assert(!std::is_abstract_v<cltCharServer>);
    Start(PROGRAMMODE_CLIENT);
    cltCharCommon* c = Place(60, 9000, KIND_WOLF);
    EXPECT_EQ(c->GetAvailableMana(), 10000);
    EXPECT_FALSE(c->IsServerFlag());
    EXPECT_FALSE(c->PassStep());
}
