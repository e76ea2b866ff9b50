// The frame step, the frame clock, the drawing order of a frame and the per-frame client logic.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltScreenMsg.h"
#include "common/characters/SightTree.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/records/cltPersonInfo.h"
#include "graphics/CGraphics.h"
#include "platform/Clock.h"
#include "platform/ErrorSink.h"
#include "client/dialogtable/DialogTable.h"
#include "platform/PresentTarget.h"
#include "tests/client/RecordingClient.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/FakeCharClient.h"
#include "tests/support/FakeClientCore.h"
#include "tests/support/FakeGameSystemManagers.h"
#include "tests/support/FakeQuestManager.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TinyHttpServer.h"
#include "common/records/DialogIndexMenus.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <cstdlib>

namespace {

using Log = std::vector<std::string>;

// Stands in for the map of a frame: its overrides append their names to the shared log instead of
// drawing, and UpdateTerrain and DrawScene then return 1. It holds a reference to the log, which
// must outlive the map.
class RecordingMap : public cltMapClient {
public:
    RecordingMap(SI32 index, Log& log) : cltMapClient(index, 1, 20, 20, 0, 0, nullptr, nullptr, nullptr), m_log(log) {}
    SI32 UpdateTerrain() override { return m_log.push_back("UpdateTerrain"), 1; }
    SI32 DrawScene() override { return m_log.push_back("MapScene"), 1; }
    void DrawFog() override { m_log.push_back("Fog"); }
    void DrawTerrainNumbers(platform::TextCanvas&) override { m_log.push_back("TerrainNumbers"); }
    void DrawTerrainNames(CSurface16*, CHoverTextList*) override { m_log.push_back("TerrainNames"); }
    void RefogView() override { m_log.push_back("Refog"); }
    // The ambience layers: their drawing always, their step when a test asks for it.
    void DrawAmbience(CSurface16*) override { m_log.push_back("Ambience"); }
    void StepAmbience(bool) override {
        // Off by default, so that a test which compares the whole log meets this entry only after
        // asking for it.
        if (bLogAmbienceStep) m_log.push_back("6 Ambience");
    }
    bool bLogAmbienceStep = false;

private:
    Log& m_log;
};

// A character that logs its name tag, head chat and overlay. It has a person record of its own
// with 100 life, so tests can set level, life and leases without loading any data.
class RecordingChar : public testsupport::FakeCharClient {
public:
    RecordingChar(SI32 unique, Log& log) : m_log(log) {
        drawSpecialOverlay = [this] { m_log.push_back("PlayerOverlay"); };
        siCharUnique = static_cast<SI16>(unique);
        pclCI = std::make_unique<cltPersonInfo>();
        pclCI->clIP.clCommon.siLife = 100;
    }
    void DrawName() override { m_log.push_back("Name " + std::to_string(siCharUnique)); }
    void DrawHeadChat() override { m_log.push_back("HeadChat " + std::to_string(siCharUnique)); }
    // The frame number is read from the global client object, with 0 when there is none.
    UI32 GetDrawnFrame() override { return pclClient ? pclClient->uiFrame : 0; }
    cltPersonInfo& Person() { return *pclCI; }
    // Sets id, map and tile directly on the character. AddChar passes neither a map nor a
    // position, so tests that depend on where a character stands call this afterwards.
    void Place(SI16 id, cltMapCommon* map, SI16 x, SI16 y) {
        siID = id;
        pclMap = map;
        SetX(x);
        SetY(y);
    }

private:
    Log& m_log;
};

// The client with the panel object's drawing and the handlers' task logged.
class FrameClient : public testsupport::RecordingClient {
public:
    // The log is held by reference, so the client must be destroyed before it.
    FrameClient(testsupport::ClientRecord& record, Log& log) : RecordingClient(record), m_log(log) {}
    void DrawPanel(SI32, SI32) override { m_log.push_back("Panel"); }
    void RunHandlerTask() override {
        if (bLogHandlerTask) m_log.push_back("7 HandlerTask");
    }
    bool bLogHandlerTask = false;

private:
    Log& m_log;
};

// The minimap (138), whose position line is logged.
Log* g_pMiniMapLog = nullptr;
class LoggingMiniMap : public testsupport::RecordingMiniMap {
public:
    // The minimap is made by a function without captures and cannot be handed the log, hence the
    // global pointer; while that is null the text is stored and nothing is logged.
    void SetText(const char* text) override {
        RecordingMiniMap::SetText(text);
        if (g_pMiniMapLog) g_pMiniMapLog->push_back("14 MiniMap");
    }
};

// A sent packet taken apart by SentOf: its type, and the bytes after the five-byte header.
struct Sent {
    UI16 type;
    std::vector<UI8> body;
};

// Runs a client on a fake clock, in-memory 16-bit graphics and a recording map. What is drawn ends
// up in log, what is sent in record and what would be slept in sleeps, so a test sets the time,
// calls a step and compares these.
class FrameTest : public ::testing::Test {
public:
    // The map index that the quest target and the player share in the test of the logic's order.
    SI32 me_map = 12;

protected:
    static constexpr SI32 kMap = 197;

    void SetUp() override {
        platform::SetErrorEcho(false);
        // Time now moves only through AdvanceFakeClock, so tests can state due times exactly,
        // counted from 1,000,000.
        platform::SetFakeClock(1000000);
        g_clClientSettings.SetDefaults();
        ASSERT_TRUE(g_Graphics.InitMemory(1120, 800, PIXELFORMAT_565));
        client = std::make_unique<FrameClient>(record, log);
        client->uiServiceArea = ConstServiceArea_Korea;
        // Stores the requested milliseconds instead of sleeping, which keeps the tests fast and
        // lets them check the length.
        client->FrameSleep = [this](UI32 ms) { sleeps.push_back(ms); };
        maps = client->Install(MainManagerMember<cltMapManager>(), new cltMapManager(4, 0, nullptr));
        cm = client->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        client->Install(MainManagerMember<cltScreenMsg>(), new cltScreenMsg());
        client->CreateScreenObjects(false);
        UseMap(kMap);
        // The inner lambda takes any arguments, so one maker serves hooks with different parameter
        // lists. It captures the bare pointer to the name, which is why the callers pass string
        // literals.
        auto hook = [this](const char* name) { return [this, name](auto...) { log.push_back(name); }; };
        testsupport::InstallFakeBlackWarManager(*client)->drawDisplay = hook("BlackWarDisplay");
        testsupport::InstallFakeGuildManager(*client)->drawWarDisplay = hook("GuildWar");
        feast = testsupport::InstallFakeFeastManager(*client);
        feast->drawEffects = hook("Feast");
        testsupport::InstallFakeQuestManager(*client)->drawGuide = hook("QuestGuide");
        // Drops errors recorded while setting up, so they are not taken for a test's own.
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        // The client goes first, since its character manager holds plain pointers to the
        // characters that chars owns. Both also refer to log, which is declared later and would
        // otherwise be destroyed before them.
        client.reset();
        chars.clear();
        g_clClientSettings.SetDefaults();
        g_GraphicsDevice.Release();
        platform::ClearFakeClock();
        platform::TakeRecordedErrors();
    }
    // Fog belongs to the map's info columns, not to the map object. A further call for an index
    // already in use, as in the drawing order test, puts a new map in place of the one from SetUp.
    void UseMap(SI32 index, bool fog = false) {
        sMapInfoColumns c{};
        c.siMapType = 1;
        c.siFog = fog ? 1 : 0;
        maps->SetMapInfo(index, c);
        maps->SetMap(index, new RecordingMap(index, log));
        maps->SetCurrentMap(index);
    }
    // The fixture owns the character and the manager gets a bare pointer. The id is its place in
    // the manager, where 1 is the player; the unique is its kind, such as 2999 or 3000 in the name
    // tag test.
    RecordingChar* AddChar(SI32 id, SI32 unique) {
        chars.push_back(std::make_unique<RecordingChar>(unique, log));
        EXPECT_TRUE(cm->SetForeignChar(id, chars.back().get()));
        cm->GetIDManager()->AddChar(id, 1, true, false);
        return chars.back().get();
    }
    std::vector<Sent> SentOf(UI16 type) const {
        std::vector<Sent> out;
        // A message starts with a five-byte header, so it must be at least that long. The 15-byte
        // request 5702, for example, leaves a body of 10 bytes, or five SI16 values.
        for (const auto& m : record.sent)
            if (GetPacketType(m.data()) == type) out.push_back({type, {m.begin() + 5, m.end()}});
        return out;
    }

    testsupport::TempGameFolder dir;
    testsupport::ClientRecord record;
    std::unique_ptr<FrameClient> client;
    std::vector<std::unique_ptr<RecordingChar>> chars;
    // Borrowed from the client that they are installed in, and not to be used after its reset.
    cltMapManager* maps = nullptr;
    cltCharManager* cm = nullptr;
    std::vector<UI32> sleeps;
    Log log;
    testsupport::FakeFeastManager* feast = nullptr;
};

}  // namespace

// ---- The clock ----

TEST_F(FrameTest, TheClockSleepsOnlyWhenFifteenMillisecondsOrMoreAhead) {
    EXPECT_EQ(client->FrameClock(), 1);  // the first call draws at once
    // Frames are due 50 ms apart, so 34 ms after the first the next is 16 ms away: the call
    // returns 0 and asks for a sleep of 10 ms, which still ends before the due time.
    platform::AdvanceFakeClock(34);      // 16 ms early
    EXPECT_EQ(client->FrameClock(), 0);
    EXPECT_EQ(sleeps, (std::vector<UI32>{10}));
    platform::AdvanceFakeClock(1);  // 15 ms early
    EXPECT_EQ(client->FrameClock(), 0);
    EXPECT_EQ(sleeps.size(), 2u);
    platform::AdvanceFakeClock(1);  // 14 ms early
    EXPECT_EQ(client->FrameClock(), 0);
    // The count stays at 2: at 14 ms the call returns 0 without sleeping, and the caller has to
    // ask again.
    EXPECT_EQ(sleeps.size(), 2u);
    // 34 + 1 + 1 + 14 = 50 ms since the first frame, exactly the due time, which already counts as
    // due.
    platform::AdvanceFakeClock(14);
    EXPECT_EQ(client->FrameClock(), 1);
}

TEST_F(FrameTest, AfterAStallTheBacklogIsDroppedOnceAndTheNewScheduleFollows) {
    ASSERT_EQ(client->FrameClock(), 1);  // due next at +50
    platform::AdvanceFakeClock(50);
    ASSERT_EQ(client->FrameClock(), 1);  // +100
    platform::AdvanceFakeClock(1000);    // a one-second stall: 950 ms late
    // The late call draws nothing. It sets the lateness to 0 and plans the next frame from the
    // present, at 1050 + 50 = 1100 ms after the start, instead of working off the backlog.
    EXPECT_EQ(client->FrameClock(), 0);
    EXPECT_EQ(client->clFrame.dLateness, 0);
    const double next = client->clFrame.dNextFrameTime;
    EXPECT_EQ(next, 1000000 + 1050 + 50);
    EXPECT_EQ(client->FrameClock(), 0);  // not yet due
    platform::AdvanceFakeClock(50);
    EXPECT_EQ(client->FrameClock(), 1);
    // A frame on each of two successive due times shows that the 50 ms rhythm is back after the
    // stall.
    platform::AdvanceFakeClock(50);
    EXPECT_EQ(client->FrameClock(), 1);
    EXPECT_EQ(client->clFrame.dLateness, 0);
}

TEST_F(FrameTest, AFramesLogicRunsInTheCallAfterItWasDrawnAndWaitsForAMap) {
    // Any counter from 3 up will do, because frames 0 to 2 are not drawn.
    client->uiFrame = 10;
    EXPECT_EQ(client->FrameStep(), 1);  // drawn; its logic waits
    EXPECT_EQ(client->uiFrame, 10u);
    EXPECT_TRUE(client->clFrame.bFrameDue);
    // Drawing and logic take turns: the first call draws and sets bFrameDue, the second runs the
    // logic, which raises the counter and clears the flag. Its 0 says that it drew nothing.
    EXPECT_EQ(client->FrameStep(), 0);  // the logic; the next frame is not due yet
    EXPECT_EQ(client->uiFrame, 11u);
    EXPECT_FALSE(client->clFrame.bFrameDue);
    platform::AdvanceFakeClock(50);
    EXPECT_EQ(client->FrameStep(), 1);
    maps->SetCurrentMap(3);  // no map there
    // Without a current map the logic is put off, not lost: the flag stays set and the counter
    // stays at 11.
    EXPECT_EQ(client->FrameStep(), 0);
    EXPECT_EQ(client->uiFrame, 11u);
    EXPECT_TRUE(client->clFrame.bFrameDue);
}

TEST_F(FrameTest, FramesZeroToTwoAndARepeatedCounterAreNotDrawn) {
    for (UI32 frame : {0u, 1u, 2u}) {
        client->uiFrame = frame;
        client->DrawFrame();
    }
    EXPECT_TRUE(log.empty());
    client->uiFrame = 3;
    client->DrawFrame();
    EXPECT_FALSE(log.empty());
    log.clear();
    // The counter is still 3, so nothing is drawn again. Tests that draw several frames have to
    // change uiFrame between the calls.
    client->DrawFrame();
    EXPECT_TRUE(log.empty());
}

// ---- The fog of war ----

TEST_F(FrameTest, EveryTwoSecondsOnAFogMapThePlayersSightIsRevealedAndNothingElse) {
    // The reveal and the expected tiles below both come from this shared tree, so it is built
    // before the first frame.
    SightTree().Build(PROGRAMMODE_CLIENT);
    // The real client map, which dims the view before the characters reveal.
    sMapInfoColumns c{};
    c.siMapType = 1;
    c.siFog = 1;
    maps->SetMapInfo(kMap, c);
    // RecordingMap merely logs RefogView, so this test needs a real map to see tiles dimmed.
    auto* map = new cltMapClient(kMap, 1, 20, 20, 0, 0, nullptr, nullptr, nullptr);
    maps->SetMap(kMap, map);
    maps->SetCurrentMap(kMap);
    map->SetFog(10, 10, FOG_VISIBLE);  // in view: dimmed to seen
    AddChar(1, 5)->Place(1, map, 5, 5);
    AddChar(2, 6)->Place(2, map, 15, 15);  // the other user object clears nothing yet

    // 2050 is 50 ms past a multiple of 2000 and leaves the fog as it was; 4000 further down is a
    // multiple and brings the reveal.
    client->CurrentClock = 2050;  // outside the two-second window
    ASSERT_EQ(client->FrameGate(), 1);
    EXPECT_EQ(map->GetFog(5, 5), FOG_UNSEEN);
    EXPECT_EQ(map->GetFog(10, 10), FOG_VISIBLE);

    client->CurrentClock = 4000;
    // CurrentClock is set by hand and does not drive the frame clock, which has to move 50 ms by
    // itself before FrameGate returns 1 again.
    platform::AdvanceFakeClock(50);
    ASSERT_EQ(client->FrameGate(), 1);
    // an open map: every tile of the sight tree from (5, 5) is visible, their neighbours seen
    bool visible[20][20] = {};
    for (SI32 i = 0; i < SightTree().GetNodeCount(); ++i) {
        const SI32 x = 5 + SightTree().GetNode(i).siX, y = 5 + SightTree().GetNode(i).siY;
        if (x >= 0 && y >= 0) visible[y][x] = true;
    }
    // True if the tile or one of its eight neighbours is visible; neighbours outside the 20 by 20
    // map are skipped before the array is read.
    auto near = [&](SI32 x, SI32 y) {
        for (SI32 dy = -1; dy <= 1; ++dy)
            for (SI32 dx = -1; dx <= 1; ++dx)
                if (x + dx >= 0 && x + dx < 20 && y + dy >= 0 && y + dy < 20 && visible[y + dy][x + dx]) return true;
        return false;
    };
    for (SI32 y = 0; y < 20; ++y) {
        for (SI32 x = 0; x < 20; ++x) {
            // Visible wins over seen, and seen over unseen. Tile (10, 10) started visible and is
            // expected as seen, because the view is dimmed before the reveal. The second character
            // at (15, 15) gets no term of its own.
            const UI8 want = visible[y][x] ? FOG_VISIBLE : near(x, y) || (x == 10 && y == 10) ? FOG_SEEN : FOG_UNSEEN;
            EXPECT_EQ(map->GetFog(x, y), want) << x << ", " << y;
        }
    }
}

TEST_F(FrameTest, OnAMapWithoutFogTheFrameRevealsNothing) {
    AddChar(1, 5)->Place(1, maps->GetCurrentMap(), 5, 5);
    auto* map = client->GetCurrentMapClient();
    ASSERT_NE(map, nullptr);
    map->SetFog(5, 5, FOG_UNSEEN);  // a marker the reveal would clear
    // At this clock value a fog map is revealed, so the unchanged tile comes from siFog being 0.
    client->CurrentClock = 4000;
    ASSERT_EQ(client->FrameGate(), 1);
    EXPECT_EQ(map->GetFog(5, 5), FOG_UNSEEN);
    EXPECT_TRUE(std::find(log.begin(), log.end(), "Refog") == log.end());
}

// ---- The drawing order ----

TEST_F(FrameTest, AFrameIsDrawnInItsOrder) {
    // With the fog column set, "Fog" joins the log; the cases further down use maps without fog
    // and lack that entry. The whole log is compared, so an extra, missing or swapped step fails.
    UseMap(kMap, true);
    g_clClientSettings.bOption19 = true;  // "character names shown"
    AddChar(1, 5)->siLastNameFrame = -100;  // the person's tag is due
    client->uiFrame = 7;
    client->DrawFrame();
    EXPECT_EQ(log, (Log{"UpdateTerrain", "MapScene", "Fog", "TerrainNumbers", "TerrainNames", "Ambience", "Name 5",
                        "HeadChat 5", "Panel", "BlackWarDisplay", "PlayerOverlay", "GuildWar", "Feast", "QuestGuide"}));
    EXPECT_EQ(chars[0]->siLastNameFrame, 7);  // the name texts were remade
}

TEST_F(FrameTest, TheTerrainIsCopiedToTheBackBufferCutToTheSmallerOfTheTwo) {
    CSurface16* back = g_GraphicsDevice.GetBackBuffer();
    ASSERT_NE(back, nullptr);  // 1120 x 800
    const struct {
        // The back buffer is 1120 x 800. The cases copy 30 x 20 (smaller both ways), 1120 x 10
        // (cut in width) and 1120 x 800 (cut both ways).
        SI32 width, height;
    } cases[] = {{30, 20}, {1200, 10}, {1200, 900}};
    for (const auto& t : cases) {
        SCOPED_TRACE(::testing::Message() << t.width << " x " << t.height);
        client->pclBackScreen = std::make_unique<CSurface16>(t.width, t.height);
        for (SI32 y = 0; y < t.height; ++y)
            for (SI32 x = 0; x < t.width; ++x) client->pclBackScreen->SetPixel(x, y, static_cast<UI16>(x * 7 + y));
        // The pattern cannot produce 0xFFFF: its greatest value is 1199 * 7 + 899 = 9292. A pixel
        // that still holds 0xFFFF was therefore not written by the copy.
        back->Fill(0xFFFF);
        ASSERT_TRUE(client->DrawScene());
        const SI32 w = std::min(t.width, back->GetWidth()), h = std::min(t.height, back->GetHeight());
        // First, middle and last row and column, so a wrong offset or a copy one pixel short shows
        // up.
        for (SI32 y : {0, h / 2, h - 1}) {
            for (SI32 x : {0, w / 2, w - 1}) {
                EXPECT_EQ(back->GetPixel(x, y), static_cast<UI16>(x * 7 + y));
            }
        }
        // The pixel just past the copy exists only where the terrain is smaller than the buffer,
        // and it must keep its fill.
        if (w < back->GetWidth()) {
            EXPECT_EQ(back->GetPixel(w, 0), 0xFFFF);
        }
        if (h < back->GetHeight()) {
            EXPECT_EQ(back->GetPixel(0, h), 0xFFFF);
        }
    }
}

// One set of conditions with the complete log expected from it; name is printed when the
// comparison fails.
struct DrawCase {
    const char* name;
    UI32 area;
    SI32 map;
    bool option19;
    Log expected;
};

TEST_F(FrameTest, NameTagsTerrainNamesAndTheGuildWarFollowTheirRules) {
    const DrawCase cases[] = {
        {"option 19 off: no tags", ConstServiceArea_Korea, 197, false,
         {"UpdateTerrain", "MapScene", "TerrainNumbers", "TerrainNames", "Ambience", "HeadChat 5", "Panel",
          "BlackWarDisplay", "PlayerOverlay", "GuildWar", "Feast", "QuestGuide"}},
        {"English: no terrain names; map 194: no guild war", ConstServiceArea_English, 194, true,
         {"UpdateTerrain", "MapScene", "Ambience", "Name 5", "HeadChat 5", "Panel", "BlackWarDisplay",
          "PlayerOverlay", "Feast", "QuestGuide"}},
    };
    AddChar(1, 5);
    for (const DrawCase& c : cases) {
        client->uiServiceArea = c.area;
        g_clClientSettings.bOption19 = c.option19;
        UseMap(c.map);
        log.clear();
        // Four in all are added, which takes the counter past the undrawn frames 0 to 2 and off
        // the value drawn in the previous case.
        ++client->uiFrame;
        client->uiFrame += 3;
        client->DrawFrame();
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

TEST_F(FrameTest, PersonTagsShowAlwaysOthersOnlyUnderTheMouse) {
    g_clClientSettings.bOption19 = true;  // "character names shown"
    // The two kinds sit on either side of the limit: 2999 is still a person and keeps its tag,
    // while 3000 needs the mouse.
    AddChar(1, 2999);
    AddChar(2, 3000);
    SI32 pointed = 0;
    testsupport::FakeClientCore core;  // the mouse object's pointed character
    // The lambda reads pointed by reference, so changing the variable later moves the mouse. The
    // value is the character's id, 2, not its unique, 3000.
    core.getPointedCharId = [&] { return pointed; };
    client->uiFrame = 5;
    client->DrawFrame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Name 2999"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Name 3000"), 0);
    pointed = 2;
    log.clear();
    client->uiFrame = 6;
    client->DrawFrame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Name 3000"), 1);
}

TEST_F(FrameTest, TheMoveMarkerRunsThirteenFrames) {
    client->StartMoveMarker(100, 100);
    // The marker shows its frames 0 to 12, one for each drawn frame, and the thirteenth drawing
    // clears the flag. The counter changes on each pass because a repeated value would not be
    // drawn and would not advance the marker.
    for (int i = 0; i < 13; ++i) {
        EXPECT_TRUE(client->clFrame.bMoveMarker) << i;
        EXPECT_EQ(client->clFrame.siMoveMarkerFrame, i);
        client->uiFrame = 10 + i;
        client->DrawFrame();
    }
    EXPECT_FALSE(client->clFrame.bMoveMarker);
}

TEST_F(FrameTest, ThePlayTimeNoticeEndsAfterThreeSeconds) {
    client->StartPlayTimeNotice(1);
    client->DrawInterfaceAndPresent();
    EXPECT_TRUE(client->clFrame.bPlayTimeShown);
    // At 2999 ms the notice is still up; one more millisecond makes 3000, and that drawing call
    // itself ends it.
    platform::AdvanceFakeClock(2999);
    client->DrawInterfaceAndPresent();
    EXPECT_TRUE(client->clFrame.bPlayTimeShown);
    platform::AdvanceFakeClock(1);
    client->DrawInterfaceAndPresent();
    EXPECT_FALSE(client->clFrame.bPlayTimeShown);
}

namespace {
// Accepts each presentation and keeps its copy records. The pixel pointers in them still point
// into the back buffer, so they are valid only as long as that buffer is.
class RecordingTarget : public platform::PresentTarget {
public:
    bool Open(int, int, bool) override { return true; }
    void Close() override {}
    int PixelFormat() const override { return platform::PRESENT_FORMAT_565; }
    bool Present(const platform::PresentCopy* copies, int count) override {
        // The parameter hides the member of the same name, hence this->.
        for (int i = 0; i < count; ++i) this->copies.push_back(copies[i]);
        return true;
    }
    std::vector<platform::PresentCopy> copies;
};

// Fixed, unequal origins, so that exchanging x and y would change the presented address.
class OriginClient : public testsupport::RecordingClient {
public:
    using RecordingClient::RecordingClient;
    SI32 GetMapOriginX() override { return 7; }
    SI32 GetMapOriginY() override { return 3; }
};
}  // namespace

TEST_F(FrameTest, PresentShowsTheVisibleAreaFromTheOrigin) {
    RecordingTarget target;
    // The fixture has already opened the graphics in memory, so that device is released before a
    // windowed one is created.
    g_GraphicsDevice.Release();
    ASSERT_EQ(g_GraphicsDevice.CreateWindowed(&target, 960, 680, 16, 1120, 800), 1);
    testsupport::ClientRecord r;
    OriginClient c(r);
    c.Present(g_GraphicsDevice.GetBackBuffer(), true);
    ASSERT_EQ(target.copies.size(), 1u);
    const auto& copy = target.copies[0];
    EXPECT_EQ(copy.width, 1120 - 160);
    EXPECT_EQ(copy.height, 800 - 80);
    // Half of each margin plus the map origin: 160 / 2 + 7 = 87 columns and 80 / 2 + 3 = 43 rows,
    // with 1120 pixels to a row.
    const UI16* origin = g_GraphicsDevice.GetBackBuffer()->GetPixels() + 43 * 1120 + 87;
    EXPECT_EQ(copy.pixels, origin);
    // The target is a local object, so the device lets go of it here; the Release in TearDown
    // would come after its end.
    g_GraphicsDevice.Release();
}

// ---- The per-frame logic ----

namespace {
void SetLevel(RecordingChar* c, SI32 level) { c->Person().clIP.clCommon.siLevel = level; }
}  // namespace

TEST_F(FrameTest, TheKeepAliveGoesOutEveryThirtySecondsWhileThePlayerExists) {
    client->CurrentClock = 100000;
    client->FrameLogic();
    EXPECT_TRUE(SentOf(100).empty());  // no player
    AddChar(1, 5);
    client->FrameLogic();
    ASSERT_EQ(SentOf(100).size(), 1u);
    EXPECT_TRUE(SentOf(100)[0].body.empty());
    // Exactly 30000 ms after the last keep-alive is not enough; the next one goes out at 30001.
    client->CurrentClock += 30000;
    client->FrameLogic();
    EXPECT_EQ(SentOf(100).size(), 1u);
    client->CurrentClock += 1;
    client->FrameLogic();
    EXPECT_EQ(SentOf(100).size(), 2u);
}

TEST_F(FrameTest, LeaseNoticesComeEveryFiveMinutesFromNinetyDaysBefore) {
    RecordingChar* me = AddChar(1, 5);
    // High above the levels of the beginner hints, so the lease notices are the ones counted.
    SetLevel(me, 50);
    cltDate today;
    today.SetFromDays(1000);
    client->uiGameDate = today.GetWord();
    cltDate start;
    // Day 730 plus a year of 360 days is day 1090, 90 days after today's day 1000. The second
    // lease starts a day later, ends 91 days away and gives no notice, which is why one message is
    // expected.
    start.SetFromDays(1000 + 90 - 360);  // a one-year lease ending in 90 days
    cltRentContract contract;
    contract.Set(100, 1, &start);
    ASSERT_TRUE(me->Person().clRentHouse.Set(1, 7, 2, &contract));
    cltDate later;
    later.SetFromDays(1000 + 91 - 360);
    contract.Set(100, 1, &later);
    ASSERT_TRUE(me->Person().clRentHouse.Set(2, 7, 3, &contract));
    auto notices = [&] { return MainManager<cltScreenMsg>(client)->GetMsgCount(); };
    client->CurrentClock = 300000 * 7 + 1;  // not a tick of any other notice
    client->FrameLogic();
    EXPECT_EQ(notices(), 1);
    // Here the full interval is enough: 299999 ms bring nothing and 300000 ms bring the next
    // notice, unlike the keep-alive, which needs one millisecond more than its period.
    client->CurrentClock += 299999;
    client->FrameLogic();
    EXPECT_EQ(notices(), 1);
    client->CurrentClock += 1;
    client->FrameLogic();
    EXPECT_EQ(notices(), 2);
}

TEST_F(FrameTest, AtLevelElevenNeitherBeginnerHintShows) {
    RecordingChar* me = AddChar(1, 5);
    for (UI32 area : {ConstServiceArea_Korea, ConstServiceArea_China, ConstServiceArea_English}) {
        client->uiServiceArea = area;
        for (SI32 level : {11, 9}) {
            SetLevel(me, level);
            me->Person().clIP.clCommon.siLife = 1;  // below half of the maximum: text 941
            me->clParam.siMaxLife = me->clParam.siClassicMaxLife = 100;
            // Empties the messages, so the count belongs to this area and level alone.
            MainManager<cltScreenMsg>(client)->Init();
            // A tick is 50 ms of CurrentClock, so 200000 ms is tick 4,000.
            client->CurrentClock = 4000 * 50;  // tick 4,000: both periods, not the 6,000 of text 956
            client->uiFrame = 1;                   // not the first-login frame
            // Sets the last lease check to the present, so that the lease step is not due in this
            // frame.
            client->clFrame.uiLastLeaseCheck = client->CurrentClock;
            client->FrameLogic();
            // Level 9 gets both hints, except in China; level 11 gets none in any of the three
            // areas.
            const SI32 expected = level == 11 || area == ConstServiceArea_China ? 0 : 2;
            EXPECT_EQ(MainManager<cltScreenMsg>(client)->GetMsgCount(), expected) << area << " " << level;
        }
    }
}

// The first-login line every 1,200 frames below level 5, outside China; the kind whose record holds
// 2 in its outlaw field gets an empty line.
TEST_F(FrameTest, TheFirstLoginLineIsEmptyForTheKindMarkedTwo) {
    RecordingChar* me = AddChar(1, 5);
    SetLevel(me, 3);
    client->bFirstLogin = true;
    client->CurrentClock = 4001 * 50;  // on no period of the other lines
    client->clFrame.uiLastLeaseCheck = client->CurrentClock;
    const char* first = GetTxtFromMgr(952);
    const struct {
        UI32 area;
        SI32 value;
        std::vector<std::string> lines;
    } cases[] = {{ConstServiceArea_Korea, 0, {first}}, {ConstServiceArea_Korea, 2, {""}}, {ConstServiceArea_China, 0, {}}};
    for (const auto& c : cases) {
        client->uiServiceArea = c.area;
        me->ownKindOutlawValue = c.value;
        MainManager<cltScreenMsg>(client)->Init();
        // Set anew for each case, so that the logic runs on a multiple of 1,200 each time.
        client->uiFrame = 1200;
        client->FrameLogic();
        std::vector<std::string> lines;
        for (SI32 i = 0; i < MainManager<cltScreenMsg>(client)->GetMsgCount(); ++i) lines.emplace_back(MainManager<cltScreenMsg>(client)->GetMsg(i));
        // The texts are compared and not just counted, because for the value 2 one line does
        // arrive and is empty, while in China there is no line at all.
        EXPECT_EQ(lines, c.lines) << c.area << " " << c.value;
    }
}

TEST_F(FrameTest, NoticesFollowSwitch119) {
    client->SetCountrySwitch(Switch_Notice_Separate, true);
    // With the switch on, a notice goes to the personal list and a chat line to the common one.
    // With it off, the notice joins the common list, which then holds two.
    client->PostNotice("personal");
    EXPECT_EQ(MainManager<cltScreenMsg>(client)->GetPersonalCount(), 1);
    EXPECT_EQ(MainManager<cltScreenMsg>(client)->GetMsgCount(), 0);
    client->PostChatLine("chat");
    EXPECT_EQ(MainManager<cltScreenMsg>(client)->GetMsgCount(), 1);
    client->SetCountrySwitch(Switch_Notice_Separate, false);
    client->PostNotice("line");
    EXPECT_EQ(MainManager<cltScreenMsg>(client)->GetMsgCount(), 2);
}

TEST_F(FrameTest, MovingBetweenStructuresSendsOneRequestPerChange) {
    EXPECT_TRUE(client->PointStructure(4, 10, 10));
    // The same structure at another position is no change, so the result is false and no request
    // goes out.
    EXPECT_FALSE(client->PointStructure(4, 12, 10));
    EXPECT_TRUE(client->PointStructure(9, 10, 10));
    EXPECT_TRUE(client->PointStructure(0, 10, 10));
    const auto sent = SentOf(1148);
    // Three calls reported a change, but the one to 0 sends nothing, which leaves the requests for
    // 4 and 9.
    ASSERT_EQ(sent.size(), 2u);
    SI32 v = 0;
    std::memcpy(&v, sent[1].body.data(), 4);
    EXPECT_EQ(sent[1].body.size(), 4u);
    EXPECT_EQ(v, 9);
}

TEST_F(FrameTest, AFileOrFtpAddressStartsNoTransferAndSendsNothing) {
    for (const char* address : {"file:///etc/passwd", "ftp://127.0.0.1/x"}) {
        client->GetScreenObjects()->clWebAnswerCheck.Request(address);
        // Request marks the check as pending for these addresses too; the five frames that follow
        // send no message 1110 for them.
        EXPECT_TRUE(client->GetScreenObjects()->clWebAnswerCheck.IsPending());
        for (int i = 0; i < 5; ++i) {
            client->CurrentClock += 50;
            client->FrameLogic();
        }
    }
    EXPECT_TRUE(SentOf(1110).empty());
}

TEST_F(FrameTest, ACompletedWebCheckSendsOneForYesAndNotOnAHundredthTick) {
    setenv("no_proxy", "*", 1);  // loopback only
    struct Case {
        // The answer is compared with its case: "YES" sends 1, while "yes" still sends a message,
        // but with 0.
        const char* answer;
        SI32 flag;
    } cases[] = {{"YES", 1}, {"yes", 0}};
    for (const Case& c : cases) {
        record.sent.clear();
        testsupport::TinyHttpServer server(testsupport::Response(200, c.answer));
        CWebAnswerCheck& check = client->GetScreenObjects()->clWebAnswerCheck;
        check.Request(server.Url("/check").c_str());
        // a tick that is a multiple of 100 never takes the answer
        client->CurrentClock = 100 * 50 * 1000;
        // The transfer runs in real time, beside the fake clock. The loop gives it up to 200
        // passes of at least 2 ms, with ten seconds as the upper bound.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int i = 0; i < 200 && std::chrono::steady_clock::now() < end; ++i) {
            client->FrameLogic();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(check.IsPending()) << "answered on a hundredth tick";
        // CurrentClock stood at tick 100,000; 50 ms more make it 100,001, no longer a multiple of
        // 100, so the waiting answer is taken.
        client->CurrentClock += 50;
        client->FrameLogic();
        const auto sent = SentOf(1110);
        ASSERT_EQ(sent.size(), 1u) << c.answer;
        ASSERT_EQ(sent[0].body.size(), 4u);
        // Starts at a value that neither answer sends.
        SI32 flag = -1;
        std::memcpy(&flag, sent[0].body.data(), 4);
        EXPECT_EQ(flag, c.flag) << c.answer;
    }
}

TEST_F(FrameTest, TheLogicsStepsRunInTheirOrder) {
    RecordingChar* me = AddChar(1, 5);
    SetLevel(me, 8);
    client->uiServiceArea = ConstServiceArea_China;
    auto hook = [this](const char* name) { return [this, name](auto...) { log.push_back(name); }; };
    // The cast holds because UseMap in SetUp made the current map a RecordingMap.
    static_cast<RecordingMap*>(client->GetCurrentMapClient())->bLogAmbienceStep = true;
    client->bLogHandlerTask = true;
    me->healthWarnings = [this](SI32) -> UI32 { return log.push_back("10 Health"), 0; };
    me->tellEvent = [this](SI32 event) { log.push_back("11 PlayerEvent " + std::to_string(event)); };
    g_pMiniMapLog = &log;
    // The row must be replaced before CreateInterface, which calls its maker.
    DialogClasses().Set(DLG_MINIMAP, {[]() -> CDialogBase* { return new LoggingMiniMap(); }, nullptr, nullptr});
    client->CreateInterface(DLG_MINIMAP, false);
    testsupport::InstallFakeQuestManager(*client)->getQuestTarget = [this](cltQuestTarget* t) {
        log.push_back("16 QuestTarget");
        // The target lies on the map where the player is placed below.
        t->siMapIndex = me_map;
        t->siValue[0] = 11;
        return true;
    };
    feast->stepEffects = hook("20 Feast");
    me->Person().clBI.SetMapIndex(static_cast<SI16>(me_map));
    client->CurrentClock = 4000 * 50;  // a tick every period of these steps falls on
    client->uiFrame = 7;
    ASSERT_EQ(client->FrameLogic(), 1);
    // The number at the head of each entry rises through the list, so a step out of turn is easy
    // to spot.
    EXPECT_EQ(log, (Log{"6 Ambience", "7 HandlerTask", "10 Health", "11 PlayerEvent 30003", "14 MiniMap",
                        "16 QuestTarget", "20 Feast"}));
    // The log ends with the fixture while this pointer and the table live on, so both are put back
    // here; this fixture's TearDown does not touch them.
    g_pMiniMapLog = nullptr;
    DialogClasses().ResetToDefaults();
    // the keep-alive before the quest target's request 5702
    ASSERT_EQ(record.sent.size(), 2u);
    EXPECT_EQ(GetPacketType(record.sent[0].data()), 100);
    // Five bytes of header and five SI16 values of two bytes each make 15.
    ASSERT_EQ(record.sent[1].size(), 15u);
    EXPECT_EQ(GetPacketType(record.sent[1].data()), 5702);
    SI16 body[5];
    std::memcpy(body, record.sent[1].data() + 5, sizeof body);
    EXPECT_EQ(body[0], 11);  // the quest type, then its unique, the kind 19 and the parameters
    EXPECT_EQ(body[2], 19);
}
