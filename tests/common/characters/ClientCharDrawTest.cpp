// The client character's drawing: the list of draws of a fixture scene, the early tests and the
// edges of the timed and status images.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "common/characters/cltHeroImage.h"
#include "common/characters/cltScreenMsg.h"
#include "common/map/cltVillageManager.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/CharacterServices.h"
#include "tests/common/characters/ClientCharTestSupport.h"
#include "tests/support/FakeEventQueries.h"
#include "tests/support/FakeQuestQueries.h"

namespace {

using namespace clienttest;
using chartest::KIND_HERO;
using chartest::KIND_HORSE;
using chartest::KIND_WOLF;

// The wolf at tile (10, 10) stands at screen point (400, 300): drawn at (380, 250), 40 x 60, feet at
// 300, head line 252 (80 % of 60 above the feet), half-head line 276.
class ClientCharDrawTest : public ClientCharTest {
protected:
    // The character object is fetched before `Place` fills it, and the riding word and direction
    // are set afterwards, so each scene starts from an unmounted wolf facing direction 1.
    cltCharClient* Wolf(SI32 id = 60, SI32 unique = 3100) {
        cltCharClient* c = Client(id);
        Place(id, unique, KIND_WOLF);
        c->GetPersonInfo()->clHorseInfo.uiRiding = 0;
        c->SetDirection(1);
        return c;
    }
    // Draws in a new frame and gives what was drawn.
    std::vector<Drawn> DrawFrame(cltCharClient* c, bool* drawn = nullptr) {
        // A character draws once a frame, so without a new frame number a repeated call would
        // record nothing. The recorder has to exist before `Draw` runs.
        NextFrame(0);
        testsupport::RecordingGraphics rec;
        const bool ok = c->Draw();
        if (drawn) *drawn = ok;
        return DrawnOf(rec);
    }
    const CSprFile* Body() const { return kinds->GetKindInfo(KIND_WOLF)->clCharAniManager.GetAnimationImage(ANITYPE_WAIT0); }
};

TEST_F(ClientCharDrawTest, AFixtureSceneDrawsItsListOnceAFrame) {
    CSprFile* shadow = Image(0, 3, 30, 10);
    CSprFile* poison = Image(1, 4, 20, 10);
    CSprFile* jim = Image(18, 4, 16, 8);
    cltCharClient* c = Wolf();  // the claim mark takes its image at set-up
    c->SetLife(10);
    c->clStatus.siStatus = 1;  // poisoned
    // The claimer, 200, is not the wolf's own unique, 3100. `UpdateClaimMark` then has to run
    // before the mark shows in the draw.
    c->clClaim.siClaimer = 200;
    c->UpdateClaimMark();
    main->CurrentClock = 100000;  // poison frame (100000 / 50) mod 4 = 0

    testsupport::RecordingGraphics rec;
    NextFrame(0);
    ASSERT_TRUE(c->Draw());
    // The comparison covers order as well as content, so the list is also the stacking from back
    // to front. Images are centred on x 400: the shadow is 30 wide and starts at 400 - 15 = 385,
    // the poison 20 wide at 390, the claim mark 16 wide at 392. The poison is 10 high, so centring
    // it on 300 - 30 = 270 puts its top at 265.
    const std::vector<Drawn> expected = {
        {eSprDraw::Shade, shadow, 2, 385, 295, false},   // body width 20: the small shadow
        {eSprDraw::Spr, Body(), 0, 380, 250, false},      // the body
        {eSprDraw::Screen, poison, 0, 390, 265, false},   // centred 30 above the feet
        {eSprDraw::Spr, jim, 2, 392, 252, false},         // another's claim, on the head line
    };
    EXPECT_EQ(DrawnOf(rec), expected);
    // The character keeps the number of the frame it was drawn in. While that equals the main
    // object's frame, a further `Draw` returns false.
    EXPECT_EQ(c->GetDrawnFrame(), main->uiFrame);

    // a second Draw in the frame draws nothing
    rec.Clear();
    EXPECT_FALSE(c->Draw());
    EXPECT_TRUE(rec.Records().empty());
    // the next frame draws it again
    EXPECT_EQ(DrawFrame(c), expected);
}

TEST_F(ClientCharDrawTest, AHiddenGameMasterIsDrawnOnlyForItsOwnPlayerAndSoIsItsLedHorse) {
    Image(0, 3, 30, 10);
    cltCharClient* gm = Client(60);
    Place(60, 100, KIND_HERO);
    // The value 2 marks the game master as hidden. The character itself is still placed and
    // active, so the refusal comes from `Draw`.
    gm->GetPersonInfo()->clBI.uiValue215 = 2;
    bool drawn = true;
    DrawFrame(gm, &drawn);
    EXPECT_FALSE(drawn);

    cltCharClient* horse = Wolf(61, 3101);
    // The owner is given as a character id, 60, and not as the unique, 100. The horse carries no
    // hidden mark of its own and is refused through its owner's.
    horse->siLedHorseOwner = 60;
    DrawFrame(horse, &drawn);
    EXPECT_FALSE(drawn);

    // the same person as the player's own character
    cltCharClient* player = AddPlayer(7);
    player->GetPersonInfo()->clBI.uiValue215 = 2;
    DrawFrame(player, &drawn);
    EXPECT_TRUE(drawn);
    // Nothing but the owner changes here, from 60 to 1, so the draw refused above now goes
    // through.
    horse->siLedHorseOwner = 1;
    DrawFrame(horse, &drawn);
    EXPECT_TRUE(drawn);
}

TEST_F(ClientCharDrawTest, TheEarlyTestsLeaveTheCharacterUndrawn) {
    cltCharClient* c = Wolf();
    bool drawn = false;
    c->siVisible = 0;
    DrawFrame(c, &drawn);
    EXPECT_FALSE(drawn);
    c->siVisible = 1;
    // The wolf stays on map 5 while the view moves to map 6, so this refusal rests on the map
    // alone, with `siVisible` already back at 1.
    MainManager<cltMapManager>(main)->SetCurrentMap(6);  // another map in view
    DrawFrame(c, &drawn);
    EXPECT_FALSE(drawn);
    MainManager<cltMapManager>(main)->SetCurrentMap(kMapIndex);
    // With both conditions restored the same wolf draws again, which ties the two refusals to the
    // values changed above.
    DrawFrame(c, &drawn);
    EXPECT_TRUE(drawn);
    cltCharClient* player = AddPlayer(7);
    // The client core's switch is tried on the player's own character, which would otherwise be
    // drawn.
    core.isHideOwnChar = [] { return true; };
    DrawFrame(player, &drawn);
    EXPECT_FALSE(drawn);
}

TEST_F(ClientCharDrawTest, ThePVPCountdownShowsItsFramesBetweenOneAndSevenSeconds) {
    CSprFile* count = Image(284, 6, 20, 10);
    cltCharClient* c = Wolf();
    c->clState.uiPVPCountdown = 1;
    // Inside the window the frame is the whole seconds elapsed less one: 1999 gives 1 - 1 = 0,
    // 2000 gives 1, 6999 gives 5. Both ends are open, so exactly 1000 and exactly 7000 show
    // nothing.
    struct Case {
        UI32 elapsed;
        SI32 frame;  // -1: nothing
    } cases[] = {{1000, -1}, {1001, 0}, {1999, 0}, {2000, 1}, {6999, 5}, {7000, -1}, {9000, -1}};
    for (const Case& k : cases) {
        c->clState.uiPVPStartClock = main->CurrentClock - k.elapsed;
        std::vector<Drawn> frames;
        for (const Drawn& d : DrawFrame(c))
            if (d.image == count) frames.push_back(d);
        if (k.frame < 0) {
            EXPECT_TRUE(frames.empty()) << k.elapsed;
        } else {
            // An assertion that stops the test, since the lines below read the first element.
            ASSERT_EQ(frames.size(), 1u) << k.elapsed;
            EXPECT_EQ(frames[0].frame, k.frame) << k.elapsed;
            EXPECT_EQ(frames[0].x, 390);
            EXPECT_EQ(frames[0].y, 252);  // top on the head line
        }
    }
}

TEST_F(ClientCharDrawTest, APVPResultAtExactlyFiveSecondsIsNeitherDrawnNorCleared) {
    CSprFile* result = Image(294, 3, 20, 10);
    cltCharClient* c = Wolf();
    // The index of the set entry picks the frame: entry 1 shows frame 1 of the result image.
    c->clState.uiPVPResult[1] = 1;
    // Each call draws a new frame, so it also carries out any clearing that `Draw` does; the state
    // is read after the call for that reason.
    auto shown = [&] {
        SI32 n = 0;
        for (const Drawn& d : DrawFrame(c))
            if (d.image == result) {
                EXPECT_EQ(d.frame, 1);
                ++n;
            }
        return n;
    };
    // Two separate comparisons are pinned: below 5000 the result is drawn, above 5000 it is
    // cleared together with its clock. At 5000 neither applies, and the entry keeps its 1 until a
    // later frame.
    c->clState.uiPVPResultClock = main->CurrentClock - 4999;
    EXPECT_EQ(shown(), 1);
    c->clState.uiPVPResultClock = main->CurrentClock - 5000;
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(c->clState.uiPVPResult[1], 1);
    c->clState.uiPVPResultClock = main->CurrentClock - 5001;
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(c->clState.uiPVPResult[1], 0);
    EXPECT_EQ(c->clState.uiPVPResultClock, 0u);
}

// The states checked are 0 for no mark, 1 for a quest to give, 2 for a running quest whose
// condition is not met and 3 for one whose condition is met.
TEST_F(ClientCharTest, AQuestNpcsMarkStateFollowsThePlayersQuestOfItsType) {
    cltCharClient* npc = Client(60);
    Place(60, 3100, KIND_WOLF);
    EXPECT_EQ(npc->GetQuestNpcState(3, 0), 0);  // no player
    cltCharClient* p = AddPlayer(7);
    SI32 condKind = 116;  // always met
    testsupport::FakeQuestQueries quests;
    // The lambda holds `condKind` by reference, so assigning it later changes the answer without
    // installing a new fake.
    quests.getQuestClearCond = [&](const cltPersonInfo&, SI32, SI32, cltQuestClearCond& cond, SI32& type) {
        cond.siKind = condKind;
        type = 3;
        return true;
    };
    EXPECT_EQ(npc->GetQuestNpcState(3, 0), 1);  // none of the type yet: one to give
    // The quest array is indexed by quest type, so entry 3 is the one that the first argument 3
    // asks about.
    p->GetPersonInfo()->clQuestInfo.clQuest[3].siCurQuestUnique = 31;
    EXPECT_EQ(npc->GetQuestNpcState(3, 0), 3);
    condKind = 43;  // never met
    EXPECT_EQ(npc->GetQuestNpcState(3, 0), 2);
    EXPECT_EQ(npc->GetQuestNpcState(3, 3), 0);  // entry mode 3 wants the record check
    quests.checkQuestRecord = [](SI32, SI32) { return true; };
    EXPECT_EQ(npc->GetQuestNpcState(3, 3), 2);
    condKind = 71;
    EXPECT_EQ(npc->GetQuestNpcState(3, 2), 0);  // entry mode 2: quest 31 is not cleared
    // The type equal to `MAX_QUEST_TYPE` is out of range and gives 0, although the fake would
    // still answer for it.
    EXPECT_EQ(npc->GetQuestNpcState(MAX_QUEST_TYPE, 0), 0);
}

TEST_F(ClientCharDrawTest, TheElixirIsMirroredForTheFourLeftwardDirectionsOnly) {
    CSprFile* elixir = Image(299, 10, 20, 10);
    cltCharClient* c = Wolf();
    c->clState.uiElixir = 1;
    // The codes combine bits: 20 is 16 + 4 and 80 is 64 + 16, both mirrored, but 5 is 4 + 1 and is
    // not. Testing for bit 4 alone would therefore turn 5 the wrong way.
    for (SI16 direction : {1, 4, 5, 16, 20, 64, 65, 80}) {
        c->SetDirection(direction);
        const bool expected = direction == 4 || direction == 16 || direction == 20 || direction == 80;
        SI32 n = 0;
        for (const Drawn& d : DrawFrame(c))
            if (d.image == elixir) {
                EXPECT_EQ(d.mirror, expected) << direction;
                EXPECT_EQ(d.y, 252 - 70);
                ++n;
            }
        // The checks in the loop run only when the image is found; this count keeps a missing
        // elixir from passing unnoticed.
        EXPECT_EQ(n, 1) << direction;
    }
}

// The result adds an element part to a part chosen by type and grade. Element 2 gives 1 and
// element 1 gives 2; for type 1, grade 2 adds 2048, grade 7 gives 4096 and grade 10 adds 8192. So
// (2, 1, 10) is 8192 + 1 = 8193 and (1, 1, 2) is 2048 + 2 = 2050.
TEST_F(ClientCharDrawTest, EnchantColoursByElementTypeAndGradeBand) {
    struct Case {
        SI32 element, type, grade, flag, expected;
    } cases[] = {
        {2, 1, 1, 0, 1},  {2, 1, 10, 0, 8193}, {1, 1, 2, 0, 2050}, {0, 1, 7, 0, 4096}, {0, 3, 6, 0, 4},
        {0, 3, 9, 0, 8},  {0, 7, 12, 0, 128},  {0, 5, 2, 0, 256},   {0, 5, 10, 0, 1024}, {0, 2, 10, 0, 0},
        {7, 0, 0, 0, 0},  // no New Year event
    };
    for (const Case& k : cases)
        EXPECT_EQ(cltCharClient::GetEnchantColor(k.element, k.type, k.grade, k.flag), k.expected)
            << k.element << " " << k.type << " " << k.grade;
    // The fake is created after the table has run, because the last row there expects 0 for
    // element 7 without an event.
    testsupport::FakeEventTimeQueries events;
    events.isEventTime = [](const char* name) { return std::string(name) == "NewYearEvent"; };
    EXPECT_EQ(cltCharClient::GetEnchantColor(7, 0, 0, 1), 2);
    // In service area 4 the flag decides during the event: flag 1 gives 1 and flag 0 gives 2.
    // Before this line flag 1 gave 2.
    main->uiServiceArea = 4;
    EXPECT_EQ(cltCharClient::GetEnchantColor(7, 0, 0, 1), 1);
    EXPECT_EQ(cltCharClient::GetEnchantColor(7, 0, 0, 0), 2);
}

TEST_F(ClientCharDrawTest, ACastleAtHalfLifeBurnsWithImagesFiftyAndFortyNine) {
    // The castle is recognised by its kind's name, so giving that name the wolf's number lets the
    // plain wolf stand in for one.
    MainManager<cltNameValueTable>(main)->Add("KIND_CASTLE", KIND_WOLF);
    cltVillageManager* villages = main->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
    villages->AddVillage(3, "North", 0, 0, 0, 0, false, false);
    // Village 3 is the wolf's home below, and its war target is village 4, which puts the castle
    // in a running war.
    villages->GetVillage(3)->siWarTarget = 4;
    villages->AddVillage(4, "South", 0, 0, 0, 0, false, false);
    main->uiWarSwitch = 1;
    main->uiWorldSetting[0] = 1;
    // Images 47 and 48 are loaded too, so that a wrong choice of fire would be recorded and fail
    // the comparison.
    CSprFile* fire[4] = {Image(47), Image(48), Image(49), Image(50)};
    cltCharClient* c = Wolf();
    c->GetPersonInfo()->clBI.siHomeVillage = 3;
    c->clParam.siMaxLife = c->clParam.siClassicMaxLife = 100;
    // Exactly half of 100, so the test sits on the threshold and shows that half life already
    // burns.
    c->SetLife(50);
    std::vector<const void*> burning;
    for (const Drawn& d : DrawFrame(c))
        if (std::find(std::begin(fire), std::end(fire), d.image) != std::end(fire)) {
            EXPECT_EQ(d.call, eSprDraw::Lighten);
            burning.push_back(d.image);
        }
    // Order counts: image 50 is drawn before image 49.
    EXPECT_EQ(burning, (std::vector<const void*>{fire[3], fire[2]}));
    // Life stays at 50; switching the war off is enough to put the fire out.
    main->uiWarSwitch = 0;
    for (const Drawn& d : DrawFrame(c)) EXPECT_TRUE(d.image != fire[3] && d.image != fire[2]);
}

TEST_F(ClientCharDrawTest, TheDrainWithTenFramesFacingSixteenShowsFramesSixAndSevenMirroredThenEnds) {
    CSprFile* drain = Image(63, 10, 20, 10);
    cltCharClient* c = Wolf();
    c->SetDirection(16);
    c->clState.uiDrain = 1;
    std::vector<SI32> frames;
    // One pass more than the frames expected: the first two show 6 and 7, the third must add
    // nothing and leave the state at 0.
    for (SI32 i = 0; i < 3; ++i)
        for (const Drawn& d : DrawFrame(c))
            if (d.image == drain) {
                EXPECT_TRUE(d.mirror);
                EXPECT_EQ(d.call, eSprDraw::Add);
                frames.push_back(d.frame);
            }
    EXPECT_EQ(frames, (std::vector<SI32>{6, 7}));
    EXPECT_EQ(c->clState.uiDrain, 0);
}

TEST_F(ClientCharDrawTest, TheBodyBlendsBrightensAndDrawsTheLightFrame) {
    cltCharClient* c = Wolf();
    struct Case {
        SI16 mode;
        eSprDraw call;
    } cases[] = {{2, eSprDraw::Lighten}, {3, eSprDraw::Half},     {4, eSprDraw::Screen}, {5, eSprDraw::Multiply},
                 {6, eSprDraw::Add},     {7, eSprDraw::Alpha},    {1, eSprDraw::Spr},    {9, eSprDraw::Spr}};
    // Modes 1 and 9 fall back to the plain draw, so a mode without a blend of its own still shows
    // the body.
    for (const Case& k : cases) {
        c->siBlendMode = k.mode;
        c->siAlphaLevel = 20;  // outside 0..16: 16
        std::vector<sSprDrawRecord> body;
        NextFrame(0);
        // The raw records are read here instead of using `DrawFrame`, because the blend level is
        // checked as well.
        testsupport::RecordingGraphics rec;
        c->Draw();
        body = rec.OfImage(Body());
        ASSERT_EQ(body.size(), 1u) << k.mode;
        EXPECT_EQ(body[0].call, k.call) << k.mode;
        if (k.call == eSprDraw::Alpha) {
            EXPECT_EQ(body[0].level, 16);
        }
    }
    // Back to the plain mode, so that the colour table draw below can come from the blinking
    // alone.
    c->siBlendMode = 1;
    c->SetBlinkState(1);  // a blink count of 6 is even: bright
    NextFrame(0);
    {
        testsupport::RecordingGraphics rec;
        c->Draw();
        const auto body = rec.OfImage(Body());
        ASSERT_EQ(body.size(), 1u);
        EXPECT_EQ(body[0].call, eSprDraw::ColorTable);
        EXPECT_EQ(body[0].level, 0);
    }
}

TEST_F(ClientCharDrawTest, AHeroIsDrawnThroughTheComposerWithTheColourCodesAndTheHorse) {
    cltCharClient* c = Client(60);
    Place(60, 100, KIND_HERO);
    cltItem& weapon = c->GetPersonInfo()->clCharItem.clItem[2];
    weapon.siUnique = 0;
    // The shown word packs the element from bit 16, the grade from bit 19 and the type from bit
    // 24. These are the values of the enchant table's (2, 1, 10), which is why the colour expected
    // below is 8193.
    c->clShown.uiWord[SHOWN_WEAPON] = (2u << 16) | (10u << 19) | (1u << 24);  // element 2, grade 10, type 1
    cltPersonHorseInfo& h = c->GetPersonInfo()->clHorseInfo;
    h.uiRiding = 1;
    // The current index selects the entry of `clHorse` that the composer reads, so the type and
    // part are put in entry 0.
    h.siCurrentHorseIndex = 0;
    h.clHorse[0].siHorseType = 17;
    h.clHorse[0].clPart[1].siItemUnique = 777;
    c->SetDirection(16);
    DrawFrame(c);
    const sHeroDrawArgs call = c->GetHeroDrawArgs();
    EXPECT_EQ(call.siColour[0], 8193);
    EXPECT_EQ(call.siDirection, 5);
    EXPECT_EQ(call.siX, 400 - 160);
    EXPECT_EQ(call.siY, 300 - 240 + 13);  // riding type 17 sits 13 lower
    EXPECT_EQ(call.siHorseValue[1], 777);
    EXPECT_EQ(call.siHorseType, 17);
    EXPECT_EQ(call.uiPremium, 0);  // no premium parts in use
    // the hero directions
    const SI32 codes[] = {1, 5, 4, 20, 16, 80, 64, 65, 3};
    // Going round from 1, the seven codes up to 64 become 1 to 7, and 65 closes the circle as 0.
    // The code 3 is not a direction and also gives 0.
    const SI32 expected[] = {1, 2, 3, 4, 5, 6, 7, 0, 0};
    for (size_t i = 0; i < std::size(codes); ++i) EXPECT_EQ(cltCharClient::GetHeroDirection(codes[i]), expected[i]);
}

}  // namespace

namespace {

using namespace clienttest;

class MakeItemBarTest : public ClientCharTest {};

TEST_F(MakeItemBarTest, TheBarFillsByTheElapsedSecondsAndShowsBothNumbers) {
    CSprFile* frame = Image(55, 1, 60, 12);
    CSprFile* cell = Image(54, 1, 6, 4);
    CSprFile* digits = Image(56, 11, 5, 7);
    cltCharClient* c = Client(60);
    Place(60, 100, chartest::KIND_HERO);
    // The duration is in milliseconds: 10000 here and 5000 on the clock next appear as the numbers
    // 5 and 10.
    EXPECT_TRUE(c->SetMakingProgress(10000));
    main->CurrentClock += 5000;
    CSurface16 surface;
    ASSERT_TRUE(surface.Create(800, 600));
    testsupport::RecordingGraphics rec;
    c->DrawMakeItemBar(&surface, 10, 20);
    // 9 cells fit the frame; 5 of 10 seconds fill 4 of them
    std::vector<Drawn> expected = {{eSprDraw::Spr, frame, 0, 460, 100, false}};
    // The fill rounds down: 9 cells times 5 / 10 is 4.5, so 4 are drawn. They start 3 inside the
    // frame and step by the cell's width of 6; (12 - 4) / 2 = 4 centres them in its height.
    for (SI32 i = 0; i < 4; ++i) expected.push_back({eSprDraw::Spr, cell, 0, 463 + 6 * i, 104, false});
    // The numbers start at the frame's right edge, 460 + 60 = 520, and advance by the digit width
    // of 5, with frame 10 of the digits image between them.
    expected.push_back({eSprDraw::Number, digits, 0, 520, 103, false});
    expected.push_back({eSprDraw::Spr, digits, 10, 525, 103, false});
    expected.push_back({eSprDraw::Number, digits, 0, 530, 103, false});
    EXPECT_EQ(DrawnOf(rec), expected);
    // `Drawn` does not carry the value of a number, so the two are read from the raw records.
    EXPECT_EQ(rec.Of(eSprDraw::Number)[0].number, 5);
    EXPECT_EQ(rec.Of(eSprDraw::Number)[1].number, 10);
    // switched off, nothing is drawn
    EXPECT_TRUE(c->SetMakingProgress(0));
    rec.Clear();
    c->DrawMakeItemBar(&surface, 10, 20);
    EXPECT_TRUE(rec.Records().empty());
}

}  // namespace

TEST_F(ClientCharDrawTest, TheClientMapsSceneSeesTheActiveCharactersAndDrawsThemThroughTheirDraw) {
    // the character manager answers the client map through its slot
    ASSERT_EQ(InstalledService<cltCharacterServices>(), static_cast<cltCharacterServices*>(cm));
    cltCharacterServices& scene = MainService<cltCharacterServices>();
    cltCharClient* wolf = Wolf();
    cltCharClient* dead = Wolf(61, 3101);
    // A dead character is still reported to the map; the flag in its record tells it apart.
    dead->SetCurrentOrder(ORDER_DEAD);
    std::vector<std::tuple<SI32, SI32, SI32, bool, bool>> seen;
    scene.ForEachActiveChar([&](const sMapSceneChar& c) {
        seen.emplace_back(c.siId, c.siX, c.siY, (c.uiKindAtb & ATB_MONSTER) != 0, c.bDead);
    });
    // The monster flag is worked out from the loaded kind, so the expectation follows the wolf's
    // attributes instead of repeating them.
    const std::tuple<SI32, SI32, SI32, bool, bool> mine = {60, 10, 10, (kinds->GetKindInfo(KIND_WOLF)->uiAtb & ATB_MONSTER) != 0, false};
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], mine);
    EXPECT_TRUE(std::get<4>(seen[1]));
    testsupport::RecordingGraphics rec;
    NextFrame(0);
    scene.DrawChar(wolf->GetId());
    // The frame number is set by the character's own `Draw`, so this shows that the scene went
    // through it.
    EXPECT_EQ(wolf->GetDrawnFrame(), main->uiFrame);
    EXPECT_FALSE(rec.Records().empty());
    scene.DrawChar(9999);  // no character: nothing
    // the map's notices go to the screen message layer
    main->Install(MainManagerMember<cltScreenMsg>(), new cltScreenMsg());
    // Message numbers run on by one, so the numbers on either side reveal the one between: the
    // scene's notice takes `before` + 1 and the last message `before` + 2.
    const SI32 before = MainManager<cltScreenMsg>(main)->SetMsg("x", nullptr, 0, 0);
    scene.SetScreenMsg("Field Object is Empty:7");
    EXPECT_EQ(MainManager<cltScreenMsg>(main)->SetMsg("y", nullptr, 0, 0), before + 2);
}
