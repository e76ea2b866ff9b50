// The mouse picking, the in-game action pass and the clicks on the world, on a client with small
// kind and text tables, a 40 x 40 map and scripted image hits.
#include <gtest/gtest.h>

#include "NLib/Managers.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMenus.h"
#include "tests/client/WorldInputFixture.h"
#include "tests/support/FakeGameSystemManagers.h"
#include "tests/support/FakeQuestManager.h"

namespace {

using namespace worldinputtest;

// ---- picking ----

TEST_F(WorldInputTest, TheMouseTileFollowsTheViewAndTheEvent) {
    // SetUp makes the view 800 x 600 inside its margins and Event() points at 400, 300, its
    // centre. The picked tile must therefore be exactly the one the view is centred on, here 12,
    // 7.
    Aim(12, 7);
    Pass();
    EXPECT_EQ(input->GetMouse().siMouseTileX, 12);
    EXPECT_EQ(input->GetMouse().siMouseTileY, 7);
    // a point outside the view leaves no tile
    MouseClickState = sMouseClickState();
    // The event is pushed by hand because Pass() would push the centred one. An x of 900 lies past
    // the 800 wide view, so the tile must go back to -1 and the flags of the earlier pass must be
    // dropped.
    sMouseEvent e = Event();
    e.siX = 900;
    client->PushMouseEvent(e);
    input->Pass();
    EXPECT_EQ(input->GetMouse().siMouseTileX, -1);
    EXPECT_EQ(HoverFlags, 0u);
}

// Character 10 is hit at distance 5 and character 11 at 3, 5 or 7. At 3 the later one is nearer,
// yet 10 stays the candidate. The distance decides only whether 11 joins the list: 3 and 5 do, 7
// does not.
TEST_F(WorldInputTest, OfTwoHitsTheEarlierIsTheCandidateAndTheOverlapListTakesOnlyTheCloseEnough) {
    struct Case {
        SI32 laterDistance;
        size_t listed;
    } cases[] = {{3, 2}, {5, 2}, {7, 1}};
    // The rounds share one client, so the last one, which expects 1 entry after a round with 2,
    // also shows that a search does not add to the entries of the one before.
    for (const Case& t : cases) {
        SCOPED_TRACE(t.laterDistance);
        Place(10, 200, K_HERO, 11, 10);
        Place(11, 201, K_HERO, 10, 11);
        // Assigning to hits rewrites the screen boxes and pixel positions at once. That matters
        // here, as FindCharUnderMouse is called directly and no Pass() applies them.
        hits = {{10, 5}, {11, t.laterDistance}};
        SI32 candidate = 0, count = 0;
        // No mouse event is handled in this test, so the tile the search starts from is set by
        // hand.
        input->GetMouse().siMouseTileX = 10;
        input->GetMouse().siMouseTileY = 10;
        input->GetMouse().FindCharUnderMouse(map, &candidate, &count);
        EXPECT_EQ(candidate, 10);
        EXPECT_EQ(count, static_cast<SI32>(t.listed));
        auto* list = testsupport::DialogAs<testsupport::RecordingCharList>(client.get(), DLG_CHARLIST);
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->IsShown());  // made hidden
        ASSERT_EQ(list->clEntries.size(), t.listed);
        EXPECT_EQ(list->clEntries[0].siId, 10);
        EXPECT_EQ(list->clEntries[0].siValue, 30);  // the level
        EXPECT_EQ(list->clEntries[0].strName, "Someone");
    }
}

// The reach is counted on each axis by itself. From 10, 10 the character at 13, 13 is 3 away on
// both axes and is tried, while the one at 14, 10 is 4 away on x and is not, although its summed
// distance of 4 is less than 6.
TEST_F(WorldInputTest, PickingTriesThreeTilesDiagonallyButNotFourOnOneAxis) {
    Place(10, 200, K_HERO, 13, 13);
    Place(11, 201, K_HERO, 14, 10);
    hits = {{10, 1}, {11, 1}};  // both images under the mouse: each one tried is listed
    SI32 candidate = 0, count = 0;
    input->GetMouse().siMouseTileX = 10;
    input->GetMouse().siMouseTileY = 10;
    input->GetMouse().FindCharUnderMouse(map, &candidate, &count);
    EXPECT_EQ(candidate, 10);
    EXPECT_EQ(count, 1);
    auto* list = testsupport::DialogAs<testsupport::RecordingCharList>(client.get(), DLG_CHARLIST);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->clEntries.size(), 1u);
    EXPECT_EQ(list->clEntries[0].siId, 10);
}

// Here the hit comes from the wolf's own body box and pixel position instead of the scripted
// boxes. The events are pushed directly, because Pass() calls ApplyHits(), which would set the
// screen box of an unlisted character to zero.
TEST_F(WorldInputTest, AClickOnAMonsterAsItIsDrawnAttacksIt) {
    // the wolf's body box from its picture and kind, its place from its tile, as drawing makes them;
    // the click comes on the screen where its body is drawn, a tile below the view's centre
    PlaceEnemy(10, 11, 11);
    hits.clear();
    cltCharClient* wolf = cm->GetCharClient(10);
    wolf->siImageWidth = 60;
    wolf->siImageHeight = 80;
    const SI32 body[4] = {10, 50, 6, 74};  // left, right, top, foot
    std::copy(std::begin(body), std::end(body), wolf->siBodyBox);
    // The pixel position follows from the tile set by PlaceEnemy, so this has to come after the
    // placing.
    wolf->CalcPixelPos();
    // Two points hit and two miss. At x 400 the body still covers y 330 but no longer 345, which
    // puts its foot between them; at y 330 it covers x 400 but not 440.
    struct Case {
        SI16 x, y;
        bool attacked;
    } cases[] = {{400, 330, true}, {415, 300, true}, {400, 345, false}, {440, 330, false}};
    for (const Case& t : cases) {
        SCOPED_TRACE(::testing::Message() << t.x << " " << t.y);
        // The first round only moves the mouse to the point, which also enables clicks in the
        // first case. The second round brings the release at the same point.
        for (bool release : {false, true}) {
            MouseClickState.siLeftReleased = release;
            sMouseEvent e = Event();
            e.siX = t.x;
            e.siY = t.y;
            client->PushMouseEvent(e);
            input->Pass();
        }
        const auto orders = TakeOrders();
        ASSERT_EQ(orders.size(), 1u);
        // A point beside the body falls through to the ground, so the click still gives one order,
        // a move instead of an attack.
        EXPECT_EQ(orders[0].clOrder.uiKind, t.attacked ? WORLD_ORDER_ATTACK : WORLD_ORDER_MOVE);
        if (t.attacked) {
            // Orders name their target by its unique number, not its id: PlaceEnemy gives 9000 +
            // 10.
            EXPECT_EQ(orders[0].clOrder.siTarget, 9010);
        }
        // The clock stands still in this test, so a wolf remembered from a hit would stay hovered
        // at the next point and turn an expected miss into an attack.
        input->GetMouse().siRememberedCharId = 0;
    }
}

// The search has two stages, first by id and then over the tiles in rings around the mouse. The
// wolf has to be missed in the first and hit in the second, so its answer is scripted by call and
// not through hits.
TEST_F(WorldInputTest, ARingHitCloserThanTheBestBecomesTheCandidateWithAHeadText) {
    // the second pool character, whose image is missed by the id pass and closer on the ring
    testsupport::FakeCharClient ring;
    ASSERT_TRUE(cm->SetForeignChar(2, &ring));
    cm->GetIDManager()->AddChar(2, K_WOLF, false, false);
    Place(10, 200, K_HERO, 12, 12);  // found by the id pass
    Place(2, 9001, K_WOLF, 11, 10);  // on ring 1
    map->SetCharAt(2, 11, 10);
    hits = {{10, 5}};
    SI32 calls = 0;
    // The first call, from the id pass, reports a miss. Later calls report a distance 3 below that
    // of character 10: its pixel x is 5000 + 5, so the wolf answers 5002 minus the mouse x against
    // 5005 minus the mouse x.
    ring.pointInView = [&calls, this](SI32, SI32, SI32* distance) {
        if (calls++ == 0) return 0;
        *distance = PixelPosOf::Of(cm->GetChar(10)).siX - input->GetMouse().siMouseX - 3;
        return 1;
    };
    SI32 candidate = 0, count = 0;
    input->GetMouse().siMouseTileX = 10;
    input->GetMouse().siMouseTileY = 10;
    input->GetMouse().FindCharUnderMouse(map, &candidate, &count);
    EXPECT_EQ(candidate, 2);
    // Winning on the ring also leaves a head text with the id and the unique number of the new
    // candidate, in the default notice colour.
    EXPECT_EQ(HeadTexts(), std::vector<std::string>{"id:2 charunique:9001------------"});
    EXPECT_EQ(MainManager<cltScreenMsg>(client)->GetMsgColor(0), kDefaultNoticeColor);
}

// The last real hit is at clock 10000. At 11500 the character is still kept, 1500 ms later; at
// 12001, one past the 2000 ms, the remembered id is dropped.
TEST_F(WorldInputTest, ACharacterStaysHoveredAtMostTwoSecondsAfterTheMouseLeft) {
    Place(10, 9001, K_WOLF, 11, 11);
    hits = {{10, 1}};
    client->CurrentClock = 10000;
    Pass();
    EXPECT_EQ(input->GetMouse().siHoverCharId, 10);
    hits.clear();
    client->CurrentClock = 11500;
    Pass();
    EXPECT_EQ(input->GetMouse().siHoverCharId, 10);  // remembered
    client->CurrentClock = 12001;
    Pass();
    EXPECT_EQ(input->GetMouse().siRememberedCharId, 0);
    // The hovered id is checked one pass after the remembered id was cleared, when nothing is left
    // to restore it from.
    client->CurrentClock = 12050;
    Pass();
    EXPECT_EQ(input->GetMouse().siHoverCharId, 0);
}

// The wait starts with the first pass over the person, at 1000. At 1500 exactly 500 ms have passed
// and nothing is sent; at 1501 the request goes out, and at 1700 it is not repeated.
TEST_F(WorldInputTest, ANamelessPersonUnderTheMouseIsAskedForOnceHalfASecondPassed) {
    Place(10, 250, K_HERO, 11, 11, 30, "");
    hits = {{10, 1}};
    client->CurrentClock = 1000;
    Pass();
    client->CurrentClock = 1500;
    Pass();
    EXPECT_TRUE(SentOfType(243).empty());
    client->CurrentClock = 1501;
    Pass();
    ASSERT_EQ(SentOfType(243).size(), 1u);
    // The packet starts with its length, 9, and has its type, 243, in bytes 3 and 4. The last four
    // bytes are the person's unique number 250, low byte first.
    EXPECT_EQ(SentOfType(243)[0], Bytes({9, 0, 0, 243, 0, 250, 0, 0, 0}));
    client->CurrentClock = 1700;
    Pass();
    EXPECT_EQ(SentOfType(243).size(), 1u);
}

TEST_F(WorldInputTest, GroundItemsAndTheFieldObjectNumbersWithATextAreShownAsHoverTexts) {
    map->SetTileItem(10, 10, 30000, 4);
    Pass();
    EXPECT_EQ(input->GetMouse().siItemUnique, 30000);
    EXPECT_EQ(input->GetMouse().siItemCount, 4);
    for (SI32 i = 0; i < HOVERTEXT_SLOTS; ++i) EXPECT_EQ(labels.Get(i), nullptr);  // no name above 29,999
    // The item is taken off the tile again so that the rows below have the field object alone on
    // it.
    map->SetTileItem(10, 10, 0, 0);

    // Each row pairs a field object number with the key of its text. A key of 0 marks a number
    // without a text, such as 33, for which the mouse must keep 0 and show nothing.
    const SI32 numbers[][2] = {{30, 1120}, {31, 1121}, {32, 1122}, {34, 1123}, {35, 1124}, {39, 599},
                               {301, 7021}, {303, 6998}, {305, 7830}, {307, 7854}, {33, 0}, {300, 0}};
    for (const auto& n : numbers) {
        SCOPED_TRACE(n[0]);
        map->SetFieldObjectUnique(10, 10, n[0]);
        Pass();
        EXPECT_EQ(input->GetMouse().siFieldObjectNumber, n[1] ? n[0] : 0);
        // SetUp writes every plain text as "t" and its key, so 30 must show "t1120". For a key of
        // 0 this gives "t0", which is not in the table and so cannot be found by chance.
        const std::string text = std::string("t").append(std::to_string(n[1]));
        EXPECT_EQ(labels.Find(text.c_str()) >= 0, n[1] != 0);
    }
}

// ---- hover classification ----

TEST_F(WorldInputTest, HoverClassificationOfCharactersAndTileContents) {
    testsupport::FakeCharClient enemy;  // the second pool character, which keeps its hover marks
    ASSERT_TRUE(cm->SetForeignChar(2, &enemy));
    cm->GetIDManager()->AddChar(2, K_WOLF, false, false);
    PlaceEnemy(2, 11, 11);
    Place(11, 3500, K_DAILYQUEST, 11, 11);    // an NPC
    Place(12, 300, K_HERO, 11, 11);           // a person
    // The enemy flag rests on the two sides that PlaceEnemy sets. Checking this first keeps a
    // failure of the set-up apart from a failure of the classification.
    ASSERT_TRUE(me->IsEnemy(2));
    // The hovered id and the tile are written directly and ClassifyHover is called without a pass,
    // so no image hits are needed. The result pairs the flags with the cursor, which have to
    // change together.
    auto classify = [&](SI32 id) {
        input->GetMouse().siMouseTileX = 10;
        input->GetMouse().siMouseTileY = 10;
        input->GetMouse().siHoverCharId = id;
        input->ClassifyHover();
        return std::make_pair(HoverFlags, MainManager<CCursorManager>(client)->GetCursorIndex());
    };
    EXPECT_EQ(classify(2), std::make_pair(UI32(HOVER_ENEMY), SI32(CURSOR_ATTACK)));
    EXPECT_EQ(enemy.hoverMarks, std::vector<bool>{true});
    window.SetKeyHeld(platform::VK_SHIFT, true);
    EXPECT_EQ(classify(2), std::make_pair(UI32(HOVER_ENEMY), SI32(CURSOR_SPECIAL_ATTACK)));
    EXPECT_EQ(enemy.hoverMarks.size(), 1u);  // no mark for the special attack
    window.SetKeyHeld(platform::VK_SHIFT, false);
    EXPECT_EQ(classify(11), std::make_pair(UI32(HOVER_NPC), SI32(CURSOR_NPC)));
    EXPECT_EQ(classify(12), std::make_pair(UI32(HOVER_FRIEND), SI32(CURSOR_NPC)));
    // Ctrl forces nothing unless the server's option byte is 1 and the forced test passes
    window.SetKeyHeld(platform::VK_CONTROL, true);
    // The cursor is put back to normal first, because the call before left the NPC cursor. With
    // Ctrl held the person is no longer classed as a friend, so neither the flag nor that cursor
    // may appear.
    MainManager<CCursorManager>(client)->SetCursorIndex(CURSOR_NORMAL);
    EXPECT_EQ(classify(12), std::make_pair(UI32(0), SI32(CURSOR_NORMAL)));
    input->uiServerOption = 1;
    EXPECT_EQ(classify(12).first, 0u);  // not on PK fields
    window.SetKeyHeld(platform::VK_CONTROL, false);

    // the tile's contents, the first found wins
    cltMouseObject& m = input->GetMouse();
    // Each row points at the field that holds one kind of tile content, so a single loop can set
    // it, classify and clear it again.
    struct Row {
        const char* what;
        SI32* field;
        UI32 flags;
        SI32 cursor;
    };
    // The farm mark is a UI8 in the mouse object while the rows point at SI32 fields, so it goes
    // through this local and is copied over before the call.
    SI32 tileFlag = 0;
    const Row rows[] = {{"structure", &m.siStructureValue, HOVER_STRUCTURE, CURSOR_GATE},
                        {"item", &m.siItemUnique, HOVER_ITEM, CURSOR_GRAB},
                        {"gate", &m.siSpecialObjectIndex, HOVER_GROUND, CURSOR_GATE},
                        {"farm", &tileFlag, HOVER_FARM, CURSOR_FARM},
                        {"field object", &m.siPlainObjectValue, HOVER_GROUND, CURSOR_GATE},
                        {"tile NPC", &m.siFieldObjectNumber, HOVER_TILENPC, CURSOR_NPC}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        *r.field = 1;
        m.uiTileFlag = static_cast<UI8>(tileFlag);
        EXPECT_EQ(classify(0), std::make_pair(r.flags, r.cursor));
        *r.field = 0;
        m.uiTileFlag = 0;
    }
    EXPECT_EQ(classify(0), std::make_pair(UI32(HOVER_GROUND), SI32(CURSOR_NORMAL)));
    // Plain ground sets the normal cursor, but a click cursor already showing must survive it.
    MainManager<CCursorManager>(client)->SetCursorIndex(CURSOR_CLICK);
    EXPECT_EQ(classify(0), std::make_pair(UI32(HOVER_GROUND), SI32(CURSOR_CLICK)));
    // a tile outside the map leaves every flag clear
    m.siMouseTileX = -1;
    // ClassifyHover is called directly here, as the helper would put the tile back to 10, 10.
    input->ClassifyHover();
    EXPECT_EQ(HoverFlags, 0u);
}

TEST_F(WorldInputTest, OverAShownDialogTheHoverIsExactlyGround) {
    CInterfaceMgr* mgr = MainManager<CInterfaceMgr>(client);
    mgr->SetScreenArea(80, 67, 880, 590);
    core.getCursorPos = [](SI32& x, SI32& y) {
        x = 150;
        y = 150;
        return true;
    };
    auto dialog = std::make_unique<CDialogBase>();
    dialog->CreateDialog(5, DIALOG_KIND_TOP, nullptr, nullptr, "", "", 0, true, 9, 200, 150, 100, 100, true, false,
                         false, 0);
    // This is a precondition: if the mouse did not count as over the dialog, the checks below
    // would test the ordinary classification.
    ASSERT_TRUE(mgr->IsMouseOverDialog());
    // An enemy and an item are both put under the mouse, so that the plain ground flag can only
    // come from the dialog covering them.
    PlaceEnemy(10, 11, 11);
    input->GetMouse().siMouseTileX = 10;
    input->GetMouse().siMouseTileY = 10;
    input->GetMouse().siHoverCharId = 10;
    input->GetMouse().siItemUnique = 5;
    MainManager<CCursorManager>(client)->SetCursorIndex(CURSOR_GRAB);
    input->ClassifyHover();
    EXPECT_EQ(HoverFlags, UI32(HOVER_GROUND));
    EXPECT_EQ(MainManager<CCursorManager>(client)->GetCursorIndex(), CURSOR_NORMAL);
    g_clClientSettings.bInterfaceSwitch = true;  // the status bar is built with the newer interface
    client->CreateInterface(DLG_STATUSBAR, false);          // its link byte set
    g_clClientSettings.bInterfaceSwitch = false;
    auto* bar = testsupport::DialogAs<testsupport::RecordingStatusBar>(client.get(), 13);
    ASSERT_NE(bar, nullptr);
    // A link under the mouse changes the cursor alone; the hover flag stays at ground.
    bar->bLinkSet = true;
    input->ClassifyHover();
    EXPECT_EQ(HoverFlags, UI32(HOVER_GROUND));
    EXPECT_EQ(MainManager<CCursorManager>(client)->GetCursorIndex(), CURSOR_HTML);
    dialog.reset();
}

// ---- the action pass ----

TEST_F(WorldInputTest, AClickOfTheFirstPassDoesNothingAndItsFlagIsCleared) {
    // Clicks are enabled by the first pass itself, so a release that arrives with it is dropped.
    // Its flag must still be cleared, or it would run as a click on the next pass. Click() makes
    // an empty pass first for this reason.
    Pass(true);
    EXPECT_TRUE(TakeOrders().empty());
    EXPECT_EQ(MouseClickState.siLeftReleased, 0);
    Pass(true);
    ASSERT_EQ(TakeOrders().size(), 1u);
}

// Both releases are set for the same pass. One move order comes out, and the right release is
// cleared although it was not used, so it cannot run a pass later.
TEST_F(WorldInputTest, LeftAndRightReleasesInOnePassRunOnlyTheLeftClick) {
    Click(true, true);
    auto orders = TakeOrders();
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].clOrder.uiKind, WORLD_ORDER_MOVE);
    EXPECT_EQ(MouseClickState.siRightReleased, 0);
}

TEST_F(WorldInputTest, AStructureUnderTheMouseIsNamedAndADoubleClickWithALeftReleaseRunsBoth) {
    // This has to come before UseStructureMap, which copies the village number from the present
    // map to the new one.
    map->siVillageUnique = 3;
    // Slot 0 is the site at 8, 8, which covers tiles 8 to 15, so the mouse at 10, 10 finds the
    // value 10 there.
    testsupport::InstallFakeCityHallManager(*client)->getStructureValue = [](SI32 village, SI32 slot) {
        return village == 3 && slot == 0 ? 10 : 0;
    };
    UseStructureMap("Bank");
    me->GetPersonInfo()->clIP.clCommon.siLevel = 9;
    Pass();
    EXPECT_EQ(input->GetMouse().siStructureValue, 10);
    EXPECT_EQ(HoverFlags, UI32(HOVER_STRUCTURE));
    EXPECT_GE(labels.Find("Bankt1119"), 0);  // below level 10 the hint follows the name
    // The latch is set to show that the left release really was handled beside the double click:
    // using that release is what clears it.
    input->bDropLatch = true;
    Pass(true, false, true);
    EXPECT_TRUE(Has(169));                              // the double click's
    EXPECT_EQ(MouseClickState.siLeftReleased, 0);        // the left one was used too
    EXPECT_EQ(MouseClickState.siDoubleClickReleased, 0);
    EXPECT_FALSE(input->bDropLatch);
    Aim(20, 20);  // off the site
    Pass();
    EXPECT_EQ(input->GetMouse().siStructureValue, 0);
}

// The clicks come at 10000, 13000 and 16000. The second is 3 s after the last sound and stays
// silent, the third is 6 s after it, so three clicks make two sounds.
TEST_F(WorldInputTest, MoveSoundsComeAtMostEveryFiveSecondsAndNeverForTheSummonsMove) {
    me->GetPersonInfo()->clHorseInfo.uiRiding = 0;
    client->CurrentClock = 10000;
    Click(true);
    client->CurrentClock = 13000;
    Click(true);
    client->CurrentClock = 16000;
    Click(true);
    EXPECT_EQ(client->sounds, (std::vector<SI32>{Sound("SOUND_EFFECT_HERO_MOVING"), Sound("SOUND_EFFECT_HERO_MOVING")}));
    EXPECT_TRUE(client->clFrame.bMoveMarker);  // at the clicked point's map pixel
    EXPECT_EQ(client->clFrame.siMoveMarkerX, 0);
    EXPECT_EQ(client->clFrame.siMoveMarkerY, 420);
    client->sounds.clear();
    // At 30000 the last sound is 14 s old, so the silence below comes from the kind of order and
    // not from the five seconds.
    client->CurrentClock = 30000;
    input->clPendingOrder.siOrder = WORLD_ORDER_SUMMON_MOVE;
    Pass();
    EXPECT_TRUE(client->sounds.empty());
}

TEST_F(WorldInputTest, RidingPicksTheMoveSoundByTheHorseKind) {
    cltPersonHorseInfo& horses = me->GetPersonInfo()->clHorseInfo;
    horses.uiRiding = 1;
    // Index 0 makes clHorse[0] the current horse, the entry whose type the loop changes.
    horses.siCurrentHorseIndex = 0;
    const std::pair<SI32, const char*> cases[] = {{7, "SOUND_EFFECT_HORSE_MOVE"}, {16, "SOUND_EFFECT_WOLF_MOVE"}};
    for (const auto& c : cases) {
        horses.clHorse[0].siHorseType = static_cast<SI16>(c.first);
        // Both cases click at the same clock, so without this the five second gap after the first
        // sound would silence the second.
        LastMoveSoundTime = 0;
        client->sounds.clear();
        client->CurrentClock = 100000;
        Click(true);
        EXPECT_EQ(client->sounds, std::vector<SI32>{Sound(c.second)}) << c.first;
    }
}

// ---- the clicks ----

TEST_F(WorldInputTest, DailyQuestNPCsRefuseBelowTheirLevels) {
    Notify();
    Place(10, 3500, K_DAILYQUEST, 11, 11);
    Place(11, 3501, K_DAILYQUEST2, 11, 11);
    struct Case {
        SI32 npc, level;
        SI16 dialog;
        bool opened;
        const char* notice;
    } cases[] = {{10, 24, 152, false, "from level 25"}, {10, 25, 152, true, nullptr},
                 {11, 89, 314, false, "level 25 first"}, {11, 90, 314, true, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        me->GetPersonInfo()->clIP.clCommon.siLevel = c.level;
        // The dialog is destroyed first, so that finding it after the click means that this click
        // opened it.
        DestroyWorldDialog(client.get(), c.dialog);
        Notify()->clTexts.clear();
        input->GetMouse().siHoverCharId = c.npc;
        HoverFlags = HOVER_NPC;
        EXPECT_EQ(input->OnLeftClick(), c.opened);
        EXPECT_EQ(Has(c.dialog), c.opened);
        if (c.notice) {
            ASSERT_EQ(Notify()->clTexts.size(), 1u);
            EXPECT_EQ(Notify()->clTexts[0].text, c.notice);
            EXPECT_EQ(Notify()->clTexts[0].title, c.npc == 10 ? "t5598" : "t512");
        }
    }
}

TEST_F(WorldInputTest, StructuresOpenByRightClickCloseByASecondAndDoubleClicksNeverClose) {
    // The value 10 leads to dialog 169. The right click toggles that dialog, while the double
    // click only opens it, so two in a row leave it on screen.
    input->GetMouse().siStructureValue = 10;
    HoverFlags = HOVER_STRUCTURE;
    input->OnRightClick();
    EXPECT_TRUE(Has(169));
    input->OnRightClick();
    EXPECT_FALSE(Has(169));
    input->OnDoubleClick();
    input->OnDoubleClick();
    EXPECT_TRUE(Has(169));
    // A value with no dialog of its own opens nothing and leaves a head text with the number.
    input->GetMouse().siStructureValue = 999;
    input->OnRightClick();
    EXPECT_EQ(HeadTexts(), std::vector<std::string>{"NotProperStructureUnique:999"});
}

TEST_F(WorldInputTest, TheDropLatchKeepsAGroundClickFromMoving) {
    // This pass enables clicks. Without it the release below would be dropped as that of a first
    // pass, and the test would pass without the latch doing anything.
    Pass();
    input->bDropLatch = true;
    Pass(true);
    EXPECT_TRUE(TakeOrders().empty());
    EXPECT_FALSE(input->bDropLatch);  // the used release clears it
    Pass(true);
    EXPECT_EQ(TakeOrders().size(), 1u);
}

TEST_F(WorldInputTest, ShiftOnAnEnemyWithTheSummonAttackQuestSendsItsProgressAndOrdersTheSummon) {
    PlaceEnemy(10, 11, 11);
    hits = {{10, 1}};
    // The fake reports a running quest for kind 131 alone. Its values all differ, so a swapped
    // field would show in the bytes below.
    testsupport::InstallFakeQuestManager(*client)->isQuestGoing = [](SI32, SI32 kind, cltQuestGoing* going) {
        if (kind != 131) return false;
        going->siQuestType = 3;
        going->siQuestUnique = 0x1234;
        going->siPara1 = 7;
        going->siPara2 = 9;
        return true;
    };
    window.SetKeyHeld(platform::VK_SHIFT, true);
    Click(true);
    ASSERT_EQ(SentOfType(5702).size(), 1u);
    // After the length, 15, and the type, 0x1646 or 5702, come five 16-bit numbers, low byte
    // first: quest type 3, unique 0x1234, kind 131, then the parameters 7 and 9.
    EXPECT_EQ(SentOfType(5702)[0], Bytes({15, 0, 0, 0x46, 0x16, 3, 0, 0x34, 0x12, 131, 0, 7, 0, 9, 0}));
    auto orders = TakeOrders();
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].clOrder.uiKind, WORLD_ORDER_SUMMON_ATTACK);
    EXPECT_EQ(orders[0].clOrder.siTarget, 9010);
    EXPECT_EQ(cm->GetCharClient(10)->uiBlink, 1);  // the target blinks
}

TEST_F(WorldInputTest, BothClicksOnAnEnemyRefuseForTheRestrictionBytesAndTheSantaRaccoonsLevelBand) {
    // The raccoon's kind is looked up by name, so adding the name with the wolf's number makes the
    // wolf count as one.
    MainManager<cltNameValueTable>(client)->Add("KIND_SANTARACCOON_ZIQ", K_WOLF);
    PlaceEnemy(10, 11, 11);
    testsupport::RecordingNotifyMsg* notify = Notify();
    ASSERT_NE(notify, nullptr);
    // The box needs both restriction bytes, as the first alone lets the click through. At level 5
    // with both set the box comes without the level notice, so the bytes are tested before the
    // level. Of the levels, 9 and 41 are refused while 30 and 40 pass.
    struct Case {
        UI8 secondByte;  // the first restriction byte is always set
        SI16 level;
        bool box;
        bool notice;
    } cases[] = {{1, 30, true, false}, {1, 5, true, false}, {0, 30, false, false},
                 {0, 9, false, true},  {0, 41, false, true}, {0, 40, false, false}};
    for (bool left : {true, false}) {
        for (const Case& t : cases) {
            SCOPED_TRACE(::testing::Message() << (left ? "left " : "right ") << int(t.secondByte) << " " << t.level);
            me->restriction[0] = 1;
            me->restriction[1] = t.secondByte ? 1 : 0;
            me->GetPersonInfo()->clIP.clCommon.siLevel = t.level;
            notify->clTexts.clear();
            // The notice box may not exist before the first refusal, so it is looked up again in
            // each round and cleared only when there.
            if (auto* box = testsupport::DialogAs<testsupport::RecordingNoticeBox>(client.get(), DLG_NOTICEBOX)) box->clKinds.clear();
            // An accepted left click leaves an attack pending, which would make the next refused
            // click look as if it had ordered one.
            input->clPendingOrder = sPendingOrder();
            input->GetMouse().siHoverCharId = 10;
            HoverFlags = HOVER_ENEMY;
            if (left) input->OnLeftClick();
            else input->OnRightClick();
            auto* box = testsupport::DialogAs<testsupport::RecordingNoticeBox>(client.get(), DLG_NOTICEBOX);
            EXPECT_EQ(box ? box->clKinds : std::vector<SI32>{}, t.box ? std::vector<SI32>{4} : std::vector<SI32>{});
            ASSERT_EQ(notify->clTexts.size(), t.notice ? 1u : 0u);
            if (t.notice) {
                EXPECT_EQ(notify->clTexts[0].title + "/" + notify->clTexts[0].text, "t512/t6656");
            }
            // a refused left click orders nothing; an accepted one attacks
            if (left) {
                EXPECT_EQ(input->clPendingOrder.siOrder, t.box || t.notice ? 0 : WORLD_ORDER_ATTACK);
            }
        }
    }
}

// The mouse is 4 tiles from the player in x and 0 in y. The request of 13 bytes holds the five
// leading ones and then 1 and 64 as 32-bit numbers, low byte first; the usual move order must not
// come with it.
TEST_F(WorldInputTest, WithCurrentOrder17ALeftClickSendsOnlyTheDirectionRequest) {
    me->SetCurrentOrder(PLAYER_ORDER_DIRECTION);
    Aim(14, 10);  // straight on in x
    Click(true);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], Bytes({13, 0, 0, 0x3F, 0x1C, 1, 0, 0, 0, 64, 0, 0, 0}));
    EXPECT_TRUE(TakeOrders().empty());
}

TEST_F(WorldInputTest, RightClickingAGroupOfPersonsOpensTheListBesideTheMouse) {
    for (SI32 id = 10; id < 13; ++id) Place(id, 300 + id, K_HERO, 11, 11);
    // All three have the same distance, so none is left out of the overlap list for being farther
    // than the first.
    hits = {{10, 4}, {11, 4}, {12, 4}};
    Click(false, true);
    EXPECT_EQ(input->GetMouse().siPersonCount, 3);
    auto* list = testsupport::DialogAs<testsupport::RecordingCharList>(client.get(), DLG_CHARLIST);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsShown());
    EXPECT_EQ(list->siFillCalls, 1);
    EXPECT_TRUE(list->bAskedNames);
    // The mouse's 400, 300 in the view is 480, 340 on the screen. The list starts 5 to the left of
    // that point and ends at its height, so its top is 340 less its own height.
    EXPECT_EQ(list->m_siX, 480 - 5);
    EXPECT_EQ(list->m_siY, 340 - testsupport::RecordingCharList::kHeight);
    EXPECT_FALSE(Has(DLG_CHARMENU));
    // one person opens the menu instead
    DestroyWorldDialog(client.get(), DLG_CHARLIST);
    hits = {{10, 4}};
    Click(false, true);
    auto* menu = testsupport::DialogAs<testsupport::RecordingCharMenu>(client.get(), DLG_CHARMENU);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->clOpens.size(), 1u);
    EXPECT_EQ(menu->clOpens[0].siId, 10);
    EXPECT_EQ(menu->clOpens[0].siCharUnique, 310);
    EXPECT_EQ(menu->clOpens[0].siX, 470);
    EXPECT_EQ(menu->clOpens[0].siY, 300);
}

TEST_F(WorldInputTest, AGroundItemIsPickedUpWithItsSound) {
    // The item is 2 tiles away in x and 1 in y, still within reach from 10, 10, so the click asks
    // for it at once without a walk.
    map->SetTileItem(12, 9, 0x0102, 3);
    Aim(12, 9);
    Click(true);
    ASSERT_EQ(SentOfType(308).size(), 1u);
    // The type 0x0134 is 308. After it come the item 0x0102, the count 3, the map index and the
    // tile 12, 9, each in 16 bits with the low byte first.
    EXPECT_EQ(SentOfType(308)[0], Bytes({15, 0, 0, 0x34, 0x01, 2, 1, 3, 0, kMapIndex, 0, 12, 0, 9, 0}));
    EXPECT_EQ(client->sounds, std::vector<SI32>{Sound("SOUND_EFFECT_ITEM_PICKUP")});
}

// From farther than two tiles the click walks the player to the item and the pass asks for it once he
// is a tile nearer than that (the server sees the walk a tile behind); an item gone meanwhile, or
// another click, gives the walk up.
TEST_F(WorldInputTest, AGroundItemOutOfReachIsWalkedToAndAskedForOnceNearEnough) {
    map->SetTileItem(14, 10, 0x0102, 3);
    Aim(14, 10);
    Click(true);
    EXPECT_TRUE(SentOfType(308).empty());
    const std::vector<sOrder> orders = TakeOrders();
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].clOrder.uiKind, WORLD_ORDER_MOVE);
    // The place packs both coordinates into one number, x in the low 16 bits and y above them: 14
    // + 10 * 65536 = 655374.
    EXPECT_EQ(orders[0].clOrder.siPlace, 14 | 10 << 16);
    Aim(10, 10);  // the mouse elsewhere; the walk goes on
    Pass();
    EXPECT_TRUE(SentOfType(308).empty());
    Place(1, 100, K_HERO, 12, 12);  // two tiles away on each axis
    Pass();
    EXPECT_TRUE(SentOfType(308).empty());
    // From 13, 11 the item at 14, 10 is 1 tile away on each axis. At 12, 12 it was 2 away, near
    // enough for a click but not yet for the walk.
    Place(1, 100, K_HERO, 13, 11);
    Pass();
    ASSERT_EQ(SentOfType(308).size(), 1u);
    EXPECT_EQ(SentOfType(308)[0], Bytes({15, 0, 0, 0x34, 0x01, 2, 1, 3, 0, kMapIndex, 0, 14, 0, 10, 0}));
    EXPECT_EQ(client->sounds, std::vector<SI32>{Sound("SOUND_EFFECT_ITEM_PICKUP")});
    // The request ends the walk, so standing beside the item for another pass must not ask again.
    Pass();
    EXPECT_EQ(SentOfType(308).size(), 1u);

    struct Case {
        const char* name;
        bool taken;       // someone else takes it on the way
        bool clickAgain;  // the player clicks the ground on the way
    } cases[] = {{"gone", true, false}, {"another click", false, true}};
    for (const Case& c : cases) {
        Place(1, 100, K_HERO, 10, 10);
        map->SetTileItem(20, 10, 0x0102, 4);
        Aim(20, 10);
        Click(true);
        Aim(10, 10);
        // The item is missing for just one pass, and that pass has to end the walk.
        if (c.taken) map->SetTileItem(20, 10, 0, 0);
        Pass(c.clickAgain);
        // The item is put back and the player set beside it, so a walk still remembered would send
        // a second request. The count stays at the 1 sent before the loop.
        map->SetTileItem(20, 10, 0x0102, 4);
        Place(1, 100, K_HERO, 19, 10);
        Pass();
        EXPECT_EQ(SentOfType(308).size(), 1u) << c.name;
    }
}

TEST_F(WorldInputTest, NPCRequestsCarryTheirGoldenBytes) {
    client->SetCountrySwitch(Switch_HalloweenEvent, true);
    me->eventFlag = 1;
    // Six of the requests are nothing but the five leading bytes, and the server gate and the robi
    // gate share one, 0x1FAF. The Halloween NPC's adds the 32-bit number 1.
    struct Case {
        SI32 kind;
        std::vector<UI8> bytes;
    } cases[] = {
        {K_EVENTGATE, Bytes({5, 0, 0, 0xA9, 0x1F})},
        {K_PIRATESHIP_GATE, Bytes({5, 0, 0, 0x87, 0x1F})},
        {K_POLLINGGATE, Bytes({5, 0, 0, 0x59, 0x18})},
        {K_BALLOTBOX, Bytes({5, 0, 0, 0x4C, 0x18})},
        {K_SERVERGATE, Bytes({5, 0, 0, 0xAF, 0x1F})},
        {K_ROBIGATE, Bytes({5, 0, 0, 0xAF, 0x1F})},
        {K_HALLOWEENPC, Bytes({9, 0, 0, 0xE6, 0x1E, 1, 0, 0, 0})},
    };
    // Every row gets an id of its own, so no NPC takes the place of an earlier one.
    SI32 id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        client->sent.clear();
        Place(id, 3500 + id, c.kind, 11, 11);
        input->GetMouse().siHoverCharId = id++;
        HoverFlags = HOVER_NPC;
        EXPECT_TRUE(input->OnLeftClick());
        ASSERT_EQ(client->sent.size(), 1u);
        EXPECT_EQ(client->sent[0], c.bytes);
    }
    // tile NPC 305 through the player's character
    client->sent.clear();
    input->GetMouse().siFieldObjectNumber = 305;
    HoverFlags = HOVER_TILENPC;
    input->OnLeftClick();
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], Bytes({9, 0, 0, 0x77, 0x1F, 0, 0, 0, 0}));
    // The hover flag is still that of a tile NPC, as OnLeftClick is called without a new
    // classification. Number 307 opens a dialog where 305 sent a request.
    input->GetMouse().siFieldObjectNumber = 307;
    input->OnLeftClick();
    EXPECT_TRUE(Has(298));
}

TEST_F(WorldInputTest, ARightClickWithABlessingOrdersTheMagicOnThePlayer) {
    // SetUp installs no magic manager, so the test brings its own with the single magic 20.
    auto* magics = client->Install(MainManagerMember<cltMagicManager>(), new cltMagicManager(client->siProgramMode));
    cltMagicKindRecord record = {};
    record.uiCategory = 2;
    ASSERT_TRUE(magics->SetMagicKind(20, record));
    me->SetCurrentMagic(20, 2);
    me->clParam.siAttackType = 5;  // a staff, as the magic's group asks
    input->GetMouse().siMouseTileX = 12;
    input->GetMouse().siMouseTileY = 13;
    SI32 reason = -1;
    // The character is asked first whether it can cast, so that a refusal fails with its reason
    // instead of as a missing order.
    const bool castable = me->CanCastSelfMagic(20, &reason);
    HoverFlags = HOVER_GROUND;
    input->OnRightClick();
    if (castable) {
        EXPECT_EQ(input->clPendingOrder.siOrder, WORLD_ORDER_MAGIC);
        // The target is the player's own id, 1, although the mouse is on tile 12, 13; the order
        // still carries the mouse's tile as its place.
        EXPECT_EQ(input->clPendingOrder.siTargetId, 1);
        EXPECT_EQ(input->clPendingOrder.siPara1, 20);
        EXPECT_EQ(input->clPendingOrder.siX, 12);
    } else {
        ADD_FAILURE() << "the blessing cannot be cast, reason " << reason;
    }
    // a magic of target kind 0 starts nothing
    input->clPendingOrder = sPendingOrder();
    me->SetCurrentMagic(20, 0);
    input->OnRightClick();
    EXPECT_EQ(input->clPendingOrder.siOrder, 0);
}

}  // namespace
