// The minimap: tiles to pixels, the picture's two images, the place labels of MonsterHome.txt, the
// zoom and what it keeps, the three sizes, the frame's copy and live marks, the structure icons and
// the timer's rebuilds; and the client core's calls that reach it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "NLib/NSprFile.h"
#include "common/map/MapClientServices.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/records/cltNameValueTable.h"
#include "dialogs/menus/world/CNMiniMapDlg.h"
#include "graphics/CGraphics.h"
#include "graphics/Surface16.h"
#include "interface/CButton.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceMgr.h"
#include "platform/ErrorSink.h"
#include "platform/UiMsg.h"
#include "tests/dialogs/menus/world/WorldMenusFixture.h"
#include "tests/support/PictureSprite.h"
#include "tests/support/RecordingGraphics.h"

namespace {

// The same numbers serve as NPC kinds and as text numbers: a place label with 501 reads "t501" in
// these tests.
constexpr SI32 kWaitingMan = 501;
constexpr SI32 kRoyalGuard = 502;

using testsupport::PictureSprite;

// Gives palette entries recognisable pixel values: index 57 becomes 14650 and index 0 becomes 1,
// so drawn black can be told from an untouched pixel of 0. Index 255 wraps round to 0 in 16 bits.
UI16 PaletteIndexPixel(SI32 index) { return static_cast<UI16>(index * 257 + 1); }

class MiniMapTest : public worldmenustest::WorldMenusFixture {
protected:
    void SetUp() override {
        WorldMenusFixture::SetUp();
        // The drawing area is 880 wide, and the minimap's expected x positions are all counted
        // from that right edge.
        ASSERT_TRUE(g_Graphics.InitMemory(880, 640, PIXELFORMAT_565));
        UI16 palette[256];
        for (SI32 i = 0; i < 256; ++i) palette[i] = PaletteIndexPixel(i);
        g_Graphics.Device().SetPalette(palette, 0);
        g_Graphics.Device().SelectPalette(0);
        // Registers the kind names with the numbers that the tests later pass as NPC kinds.
        MainManager<cltNameValueTable>(client)->Add("KIND_WAITINGMAN", kWaitingMan);
        MainManager<cltNameValueTable>(client)->Add("KIND_ROYALGUARD", kRoyalGuard);
        MapScreen().bFullView = false;
        screen.Create(880, 640);
    }
    void TearDown() override {
        // The flag belongs to the map screen and not to the minimap, so it is put back here as
        // well as in SetUp; otherwise an opened minimap could leave it set.
        MapScreen().bFullView = false;
        WorldMenusFixture::TearDown();
    }
    // Creates the minimap on first use. Its constructor reads MonsterHome.txt, so a test that
    // needs place labels must write the table before the first call.
    CNMiniMapDlg* Mini() {
        if (!client->GetDialog(CNMiniMapDlg::kIndex)) client->CreateInterface(CNMiniMapDlg::kIndex, true);
        return dynamic_cast<CNMiniMapDlg*>(client->GetDialog(CNMiniMapDlg::kIndex));
    }
    // A map of the size at the index, made current, and its picture handed to the minimap.
    cltMapClient* UseMap(SI32 index, SI32 tilesW, SI32 tilesH, SI32 pictureW, SI32 pictureH) {
        auto* m = new cltMapClient(index, 1, tilesW, tilesH, 0, 0, nullptr, nullptr, nullptr);
        EXPECT_TRUE(maps->SetMap(index, m));
        // The map has to be current before the picture is handed over: turning tiles into pixels
        // needs a current map, and SetMap already draws labels and icons into the image.
        EXPECT_TRUE(maps->SetCurrentMap(index));
        testsupport::WriteGameFile("map/M/M.Spr", PictureSprite(pictureW, pictureH));
        Mini()->SetMap("map\\M\\M.Spr", m, index);
        return m;
    }
    // Runs one frame's drawing by hand. The first frame after a rebuild leaves the marks out, so
    // tests that look for marks draw twice.
    void Draw() { Mini()->DrawAfter(&screen, 0, 0); }
    std::set<std::string> Labels() {
        std::set<std::string> out;
        for (SI32 i = 0; i < Mini()->GetDrawnLabelCount(); ++i) out.insert(Mini()->GetDrawnLabel(i).szText);
        return out;
    }
    SI32 CountPixels(UI16 value) const {
        SI32 n = 0;
        for (SI32 y = 0; y < screen.GetHeight(); ++y)
            for (SI32 x = 0; x < screen.GetWidth(); ++x) n += screen.GetPixel(x, y) == value;
        return n;
    }
    CSurface16 screen;
};

TEST_F(MiniMapTest, TilesGoToPixelsOfTheScaledPicture) {
    UseMap(9, 20, 20, 150, 75);
    CNMiniMapDlg* mini = Mini();
    ASSERT_TRUE(mini->IsReady());
    struct sCase {
        float zoom;
        SI32 x, y, px, py;
    };
    // One tile step is half a tile's share of the picture: 150 / 40 = 3.75 across and 75 / 40 =
    // 1.875 down. Tile (10, 3) gives 75 + 7 * 3.75 = 101.25 and 13 * 1.875 = 24.375, so (101, 24).
    // At zoom 0.5 the fractions are kept until the end: tile (1, 0) gives 37.5 + 1.875 = 39.375,
    // so 39, where starting from a rounded 37 would give 38.
    const sCase cases[] = {
        {1.0f, 0, 0, 75, 0},  {1.0f, 1, 0, 78, 1},  {1.0f, 0, 1, 71, 1},  {1.0f, 19, 19, 75, 71}, {1.0f, 10, 3, 101, 24},
        {0.5f, 0, 0, 37, 0},  {0.5f, 1, 0, 39, 0},  {0.5f, 0, 1, 35, 0},  {0.5f, 19, 19, 37, 35}, {0.5f, 10, 3, 50, 12},
    };
    for (const sCase& c : cases) {
        mini->SetZoom(c.zoom);
        SI32 px = -1, py = -1;
        ASSERT_TRUE(mini->TileToMinimap(c.x, c.y, &px, &py));
        EXPECT_EQ(px, c.px) << c.zoom << " " << c.x << "," << c.y;
        EXPECT_EQ(py, c.py) << c.zoom << " " << c.x << "," << c.y;
    }
    EXPECT_EQ(mini->GetDisplayWidth(), 75);
    EXPECT_EQ(mini->GetDisplayHeight(), 37);
    // without a current map there is no pixel
    maps->SetCurrentMap(-1);
    SI32 px = 0, py = 0;
    // The check runs only if -1 really left no current map; the test does not take that for
    // granted.
    if (!maps->GetCurrentMap()) {
        EXPECT_FALSE(mini->TileToMinimap(1, 1, &px, &py));
    }
}

TEST_F(MiniMapTest, AMapOfNoTilesGivesNoPixelAndDrawsNothing) {
    sGateInfo gate{};
    // The gate lies on map 9, the map used here, so it would get a label if its tile had a pixel.
    gate.Set(5, "Gate", 1, 0, 0, 9, 0, 0, 1, 1, 1, 0);
    maps->GetGateManager()->SetGate(&gate);
    UseMap(9, 0, 0, 64, 32);
    CNMiniMapDlg* mini = Mini();
    EXPECT_TRUE(mini->IsReady());
    SI32 px = 0, py = 0;
    // With no tiles there is nothing to divide the picture by, so the conversion must refuse
    // rather than divide by zero, although the picture itself loaded and the minimap is ready.
    EXPECT_FALSE(mini->TileToMinimap(0, 0, &px, &py));
    EXPECT_EQ(mini->GetDrawnLabelCount(), 0);
    mini->SetMiniMode(false);
    Draw();
    // The second frame is the one that draws the marks, so both paths run on the empty map.
    Draw();
}

TEST_F(MiniMapTest, SetMapBuildsThePristineAndTheWorkingImage) {
    UseMap(9, 20, 20, 64, 32);
    CNMiniMapDlg* mini = Mini();
    ASSERT_TRUE(mini->IsReady());
    ASSERT_NE(mini->GetPristine(), nullptr);
    ASSERT_NE(mini->GetWorking(), nullptr);
    EXPECT_EQ(mini->GetPristine()->GetWidth(), 64);
    EXPECT_EQ(mini->GetPristine()->GetHeight(), 32);
    EXPECT_EQ(mini->GetWorking()->GetWidth(), 64);
    EXPECT_FLOAT_EQ(mini->GetZoom(), 1.0f);
    // pixel (x, y) of the picture has index (x + 3 y) % 200 + 1, colour 2 index + 2
    for (auto [x, y] : {std::pair{0, 0}, {5, 2}, {63, 31}}) {
        // For (5, 2) the index is (5 + 6) % 200 + 1 = 12 and the colour 26; for (63, 31) they are
        // 157 and 316. Both images must hold the same colours at zoom 1.
        const UI16 colour = static_cast<UI16>(2 * ((x + 3 * y) % 200 + 1) + 2);
        EXPECT_EQ(mini->GetPristine()->GetPixel(x, y), colour) << x << "," << y;
        EXPECT_EQ(mini->GetWorking()->GetPixel(x, y), colour) << x << "," << y;
    }
    // a missing picture leaves it not ready
    mini->SetMap("map\\None\\None.Spr", dynamic_cast<cltMapClient*>(maps->GetCurrentMap()), 9);
    EXPECT_FALSE(mini->IsReady());
}

// A minimap whose n-th image cannot be made.
class FailingMiniMap : public CNMiniMapDlg {
public:
    explicit FailingMiniMap(SI32 failing) : m_failing(failing) {}

protected:
    SI32 CreateImage(std::unique_ptr<CSurface16>& image, SI32 width, SI32 height) override {
        // The counter rises before it is compared, so failing counts from 1. The chosen call
        // returns 0 without touching the image; the others go to the real method.
        return ++m_made == m_failing ? 0 : CNMiniMapDlg::CreateImage(image, width, height);
    }

private:
    SI32 m_failing;
    SI32 m_made = 0;
};

TEST_F(MiniMapTest, AnImageThatCannotBeMadeIsReportedAndLeavesTheMinimapNotReady) {
    testsupport::WriteGameFile("map/M/M.Spr", PictureSprite(64, 32));
    cltMapClient* m = map;
    // The two creations report different texts, which tells from the message which of them failed.
    for (auto [failing, text] : {std::pair{1, "4357"}, {2, "43572"}}) {
        FailingMiniMap mini(failing);
        platform::TakeRecordedErrors();  // the missing place labels
        mini.SetMap("map\\M\\M.Spr", m, kMapIndex);
        EXPECT_FALSE(mini.IsReady()) << text;
        const auto errors = platform::TakeRecordedErrors();
        // Exactly one error: after a failed creation SetMap must stop and not go on to report a
        // second one.
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_EQ(errors[0].caption, "Error");
        EXPECT_EQ(errors[0].text, text);
    }
}

TEST_F(MiniMapTest, MonsterHomeKeepsTenLabelsAndSkipsShortRows) {
    std::string table = "<data>\nx\ty\tlabel\n";
    table += "1\t2\t501\n";
    table += "3\t4\n";        // short: no label cell
    table += "5\t6\t999\n";   // a number without a text
    // Nine more rows with x from 10 to 18. Two labels are kept before them, so only eight fit, and
    // the last kept is x = 17 at index 9.
    for (int i = 0; i < 9; ++i) table += std::to_string(10 + i) + "\t" + std::to_string(20 + i) + "\t502\n";
    table += "<end>\n";
    testsupport::WriteTable("Data/MonsterHome.txt", table, testsupport::FileForm::Container);
    CNMiniMapDlg mini;
    // The short row takes no place in the list, while the row with number 999 does and gets the
    // name "NULL". That is why index 1 holds x = 5.
    ASSERT_EQ(mini.GetPlaceLabelCount(), 10);
    EXPECT_EQ(mini.GetPlaceLabel(0).siX, 1);
    EXPECT_EQ(mini.GetPlaceLabel(0).siY, 2);
    EXPECT_STREQ(mini.GetPlaceLabel(0).szName, "t501");
    EXPECT_STREQ(mini.GetPlaceLabel(1).szName, "NULL");
    EXPECT_EQ(mini.GetPlaceLabel(1).siX, 5);
    EXPECT_EQ(mini.GetPlaceLabel(9).siX, 17);  // the twelfth row is left out
    EXPECT_STREQ(mini.GetPlaceLabel(9).szName, "t502");
}

TEST_F(MiniMapTest, AMissingMonsterHomeIsReportedAndLeavesNoLabels) {
    // Empties the recorded errors first, so that the single one counted below comes from this
    // constructor.
    platform::TakeRecordedErrors();
    CNMiniMapDlg mini;
    EXPECT_EQ(mini.GetPlaceLabelCount(), 0);
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "Not LoadFromFile MonsterHome.txt");
    EXPECT_EQ(errors[0].text, "Error");
}

TEST_F(MiniMapTest, TheWheelZoomsBetweenATenthAndTheWholePicture) {
    UseMap(9, 20, 20, 200, 100);
    CNMiniMapDlg* mini = Mini();
    // A negative turn enlarges, and at 1.0 it changes nothing: the picture is not shown larger
    // than it is.
    mini->Zoom(-120);
    EXPECT_FLOAT_EQ(mini->GetZoom(), 1.0f);
    for (int step = 1; step <= 12; ++step) mini->Zoom(120);
    // Each step multiplies the zoom by 0.9, and 0.9 to the 12th is about 0.282, which makes the
    // width of 200 come out as 56.
    EXPECT_NEAR(mini->GetZoom(), 0.282f, 0.001f);
    EXPECT_EQ(mini->GetDisplayWidth(), static_cast<SI32>(200 * mini->GetZoom()));
    for (int step = 13; step <= 21; ++step) mini->Zoom(120);
    // After 21 steps the zoom is about 0.109, still above the limit. The 22nd would give 0.098 and
    // is held at 0.1, where further steps leave it.
    EXPECT_GT(mini->GetZoom(), 0.1f);
    mini->Zoom(120);
    EXPECT_FLOAT_EQ(mini->GetZoom(), 0.1f);
    mini->Zoom(120);
    EXPECT_FLOAT_EQ(mini->GetZoom(), 0.1f);
    // not while dragging
    mini->Zoom(-120);
    const float zoom = mini->GetZoom();
    // A drag offset on one axis is enough to block the wheel. The same turn just before it did
    // act, since the zoom stood below 1.0.
    mini->SetDrag(3, 0);
    mini->Zoom(-120);
    EXPECT_FLOAT_EQ(mini->GetZoom(), zoom);
}

TEST_F(MiniMapTest, SmallZoomsDropVillageLabelsAndMarkersThenGateLabelsButKeepPlaceLabels) {
    testsupport::WriteTable("Data/MonsterHome.txt", "<data>\nx\ty\tlabel\n20\t20\t501\n<end>\n",
                            testsupport::FileForm::Container);
    auto* villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
    villages->AddVillage(1, "Vil", 20, 15, 0, 0, false, false);
    sGateInfo gate{};
    gate.Set(5, "Gate", 1, 0, 0, 0, 15, 20, 1, 1, 1, 0);
    maps->GetGateManager()->SetGate(&gate);
    // Map 0 is used because the gate and the marker are registered there. The table, the village
    // and the gate are prepared before this first call that creates the minimap.
    UseMap(0, 40, 40, 800, 400);
    CNMiniMapDlg* mini = Mini();
    mini->AddNpcMarker(kWaitingMan, 0, 22, 22);
    struct sCase {
        float zoom;
        std::set<std::string> labels;
        size_t npcMarkers;
    };
    // The limits themselves belong to the lower side: 0.31 still shows the village and the marker
    // while 0.3 does not, and 0.16 shows the gate while 0.15 does not. The place label has no such
    // limit in this range.
    const sCase cases[] = {
        {1.0f, {"Vil", "t501", "Gate"}, 1},
        {0.31f, {"Vil", "t501", "Gate"}, 1},
        {0.3f, {"t501", "Gate"}, 0},
        {0.16f, {"t501", "Gate"}, 0},
        {0.15f, {"t501"}, 0},
    };
    for (const sCase& c : cases) {
        // A new recorder for each case counts only the sprites drawn by that case's rebuild.
        testsupport::RecordingGraphics recording;
        mini->SetZoom(c.zoom);
        // SetZoom changes only the scale; the labels and markers are drawn again by the rebuild,
        // so reading them without it would show the previous case.
        mini->Rebuild(maps->GetCurrentMap());
        EXPECT_EQ(Labels(), c.labels) << c.zoom;
        EXPECT_EQ(recording.OfImage(&mini->GetNpcSprite()).size(), c.npcMarkers) << c.zoom;
    }
    // a state byte of 1 marks the village: drawn still, in red
    villages->GetVillage(1)->siNoticeFlag = 1;
    mini->SetZoom(1.0f);
    mini->Rebuild(maps->GetCurrentMap());
    EXPECT_EQ(Labels().count("Vil"), 1u);
}

TEST_F(MiniMapTest, TheThreeSizesAndTheFullMinimapFlag) {
    CNMiniMapDlg* mini = Mini();
    EXPECT_FALSE(mini->IsShown());
    // Each size is kept against the right edge, so x is 880 minus the width: 836 for the icon, 668
    // for the normal view and 244 for the detailed one.
    EXPECT_EQ(mini->m_siX, 880 - mini->m_siWidth);
    EXPECT_EQ(mini->m_siY, 40);
    mini->SetMiniMode(true);
    EXPECT_EQ(mini->m_siX, 880 - 44);
    EXPECT_EQ(mini->m_siWidth, 44);
    EXPECT_EQ(mini->m_siHeight, 40);
    EXPECT_FALSE(mini->m_bMovable);
    EXPECT_TRUE(mini->GetMiniButton()->IsShown());
    EXPECT_FALSE(mini->GetView()->IsShown());
    EXPECT_FALSE(mini->GetDetailButton()->IsShown());
    EXPECT_FALSE(MapScreen().bFullView);

    mini->OnEvent(EVENT_BUTTON_CLICKED, CNMiniMapDlg::ID_MINI);
    EXPECT_FALSE(mini->IsMiniMode());
    EXPECT_EQ(mini->m_siX, 880 - 212);
    EXPECT_EQ(mini->m_siWidth, 212);
    EXPECT_EQ(mini->m_siHeight, 169);
    // The view is 4 narrower than the dialog in both opened sizes: 212 gives 208 and 636 gives
    // 632.
    EXPECT_EQ(mini->GetViewWidth(), 208);
    EXPECT_EQ(mini->GetViewHeight(), 150);
    EXPECT_EQ(mini->GetView()->m_siWidth, 208);
    EXPECT_TRUE(mini->GetDetailButton()->IsShown());
    EXPECT_EQ(mini->GetDetailButton()->m_siX, 3);
    EXPECT_EQ(mini->GetDetailButton()->m_siY, 169 - mini->GetDetailButton()->m_siHeight - 3);
    EXPECT_FALSE(mini->GetMiniButton()->IsShown());
    // Leaving the icon asks for a rebuild, which the next drawn frame carries out.
    EXPECT_TRUE(mini->IsRebuildPending());
    EXPECT_TRUE(MapScreen().bFullView);

    mini->OnEvent(EVENT_BUTTON_CLICKED, CNMiniMapDlg::ID_DETAIL);
    EXPECT_TRUE(mini->IsDetailMode());
    EXPECT_EQ(mini->m_siX, 880 - 636);
    EXPECT_EQ(mini->m_siWidth, 636);
    EXPECT_EQ(mini->m_siHeight, 507);
    EXPECT_EQ(mini->GetViewWidth(), 632);
    EXPECT_EQ(mini->GetViewHeight(), 487);
    mini->OnEvent(EVENT_BUTTON_CLICKED, CNMiniMapDlg::ID_DETAIL);
    EXPECT_FALSE(mini->IsDetailMode());
    EXPECT_EQ(mini->m_siWidth, 212);

    // the close button turns it into the icon; the command switches back and forth
    mini->OnEvent(EVENT_BUTTON_CLICKED, 0);
    EXPECT_TRUE(mini->IsMiniMode());
    EXPECT_NE(client->GetDialog(CNMiniMapDlg::kIndex), nullptr);
    mini->SwitchSizeMode();
    EXPECT_FALSE(mini->IsMiniMode());
    mini->SwitchSizeMode();
    EXPECT_TRUE(mini->IsMiniMode());
    // the title is kept out of the icon
    mini->SetText("Place 1, 2");
    // A text set while the icon is shown is dropped, not kept for later; after the switch it has
    // to be set again.
    EXPECT_STREQ(mini->m_szTitle, "");
    mini->SwitchSizeMode();
    mini->SetText("Place 1, 2");
    EXPECT_STREQ(mini->m_szTitle, "Place 1, 2");
    // A second text replaces the first in the opened view, so the title can follow the player's
    // position.
    mini->SetText("Place 3, 4");
    EXPECT_STREQ(mini->m_szTitle, "Place 3, 4");
}

// Opened from the menu (the corner icon already shown and nothing in front), Escape turns the view
// back into the icon; the icon then lets Escape go on to the game, which asks whether to quit.
TEST_F(MiniMapTest, EscapeTurnsTheOpenedViewBackIntoTheIconAndThenReachesTheGame) {
    CInterfaceMgr* mgr = MainManager<CInterfaceMgr>(client);
    CNMiniMapDlg* mini = Mini();
    mini->Show(true);
    mini->SetMiniMode(true);
    // With no dialog in focus, the check below shows that opening the view takes the focus by
    // itself, which Escape needs to reach it.
    mgr->ClearFocus();
    const auto escape = [mgr] {
        uintptr_t key = platform::VK_ESCAPE;
        intptr_t none = 0;
        // The result tells whether the interface used the key: true stops it here, false passes it
        // on to the game.
        return mgr->MsgProc(platform::WM_KEYDOWN, &key, &none);
    };
    for (bool detail : {false, true}) {
        SCOPED_TRACE(detail);
        // Each round ends with the icon, so one switch opens the view again for the second round,
        // which also covers the detailed size.
        mini->SwitchSizeMode();
        if (detail) mini->OnEvent(EVENT_BUTTON_CLICKED, CNMiniMapDlg::ID_DETAIL);
        EXPECT_EQ(mgr->GetFocusDialog(), mini);
        EXPECT_TRUE(escape());
        EXPECT_TRUE(mini->IsMiniMode());
        EXPECT_FALSE(escape());
        EXPECT_TRUE(mini->IsMiniMode());
    }
}

TEST_F(MiniMapTest, TheFrameAfterARebuildShowsThePictureAloneThenTheMarks) {
    cltMapClient* m = UseMap(9, 20, 20, 400, 200);
    // Tile (10, 10) of 20 x 20 on a 400 x 200 picture lies at pixel (200, 100), so the view of 208
    // x 150 can be filled from the picture on every side.
    m->SetViewPos(10, 10);
    CNMiniMapDlg* mini = Mini();
    mini->SetMiniMode(false);
    testsupport::RecordingGraphics recording;
    Draw();
    EXPECT_TRUE(recording.OfImage(&mini->GetOwnMarkerSprite()).empty());
    EXPECT_TRUE(recording.OfImage(&mini->GetOverlaySprite()).empty());
    // the view shows the part around the view centre's pixel (200, 100)
    const SI32 viewLeft = mini->m_siX + mini->GetView()->m_siX, viewTop = mini->m_siY + mini->GetView()->m_siY;
    // The view centre is (104, 75), half of 208 x 150. The other two offsets are the view's first
    // and last pixel, which catches a copy that is one off in either direction.
    for (auto [dx, dy] : {std::pair{0, 0}, {-104, -75}, {103, 74}})
        EXPECT_EQ(screen.GetPixel(viewLeft + 104 + dx, viewTop + 75 + dy), mini->GetWorking()->GetPixel(200 + dx, 100 + dy))
            << dx << "," << dy;
    // 0 means never drawn on, while black from the palette is 1, so this shows that the copy stops
    // at the view's right edge.
    EXPECT_EQ(screen.GetPixel(viewLeft + 208, viewTop), 0);  // the view ends there
    // a centre at the picture's top edge: the copy starts there and the view above it is black
    m->SetViewPos(0, 0);  // pixel (200, 0)
    Draw();
    EXPECT_EQ(screen.GetPixel(viewLeft + 104, viewTop + 75), mini->GetWorking()->GetPixel(200, 0));
    // Row 74 lies one above the picture's first row. It must be filled with black, or the picture
    // of the previous frame would remain there.
    EXPECT_EQ(screen.GetPixel(viewLeft + 104, viewTop + 74), PaletteIndexPixel(0));
    EXPECT_EQ(screen.GetPixel(viewLeft, viewTop), PaletteIndexPixel(0));
    m->SetViewPos(10, 10);
    recording.Clear();
    Draw();
    const auto own = recording.OfImage(&mini->GetOwnMarkerSprite());
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].frame, 0);
    // The player's marker stands at the view's centre, 104 to the right and 75 down from its
    // corner.
    EXPECT_EQ(own[0].x, viewLeft + 104);
    EXPECT_EQ(own[0].y, viewTop + 75);
    const auto overlay = recording.OfImage(&mini->GetOverlaySprite());
    ASSERT_EQ(overlay.size(), 1u);
    EXPECT_EQ(overlay[0].frame, 0);
    // a zoom outside the drawing pass: the next frame rebuilds again and shows no marks
    mini->Zoom(120);
    recording.Clear();
    Draw();
    // This frame used up the rebuild, so each Draw in the loop below is an ordinary frame with
    // marks.
    EXPECT_TRUE(recording.OfImage(&mini->GetOwnMarkerSprite()).empty());
    // the own marker's frame by the player's kind
    for (auto [kind, frame] : {std::pair{6, 1}, {7, 2}, {8, 3}, {9, 0}}) {
        Person().clBI.SetKind(static_cast<UI16>(kind));
        recording.Clear();
        Draw();
        const auto marks = recording.OfImage(&mini->GetOwnMarkerSprite());
        ASSERT_EQ(marks.size(), 1u) << kind;
        EXPECT_EQ(marks[0].frame, frame) << kind;
    }
}

TEST_F(MiniMapTest, APartyMemberIsDrawnOnlyWellInsideTheView) {
    // 200 x 200 tiles on a 400 x 200 picture: a tile across is one pixel across
    cltMapClient* m = UseMap(9, 200, 200, 400, 200);
    m->SetViewPos(100, 100);
    CNMiniMapDlg* mini = Mini();
    mini->SetMiniMode(false);
    worldmenustest::FakePartyDialog* party = Party();
    party->bInParty = true;
    // A slot holds whether it is used, the person's unique and a position of map, x and y. Unique
    // 100 is the player, who is skipped here and has the marker of his own.
    party->clSlots[0] = {true, 100, {9, 100, 100, {}}};  // the player: never drawn
    Draw();
    // The first Draw spends the pending rebuild, and only the second would draw party marks.
    Draw();
    const SI32 before = CountPixels(PaletteIndexPixel(57));
    // A count of 0 before any member is drawn shows that neither the picture nor other marks use
    // this colour. The picture's own values stay at 402 or below, while colour 57 is 14650.
    EXPECT_EQ(before, 0);
    // view width / 2 - 5 = 99 pixels to the side: not drawn; 98: drawn, in slot 1's colour 57
    party->clSlots[1] = {true, 900, {9, 199, 100, {}}};
    Draw();
    EXPECT_EQ(CountPixels(PaletteIndexPixel(57)), 0);
    party->clSlots[1].clPos.siX = 198;
    Draw();
    EXPECT_GT(CountPixels(PaletteIndexPixel(57)), 0);
    // a member on another map is not drawn
    party->clSlots[1].clPos.siMapIndex = 7;
    Draw();
    EXPECT_EQ(CountPixels(PaletteIndexPixel(57)), 0);
}

TEST_F(MiniMapTest, StructureIconsHaveTheirFramesAndTexts) {
    struct sIcon {
        SI32 kind, frame, text;
    };
    // Kinds 40 and 180 share frame 1 but have different texts, so a kind cannot be found back from
    // its frame.
    const sIcon icons[] = {{1, 0, 2830},   {10, 4, 1437},  {20, 3, 1469},  {40, 1, 1664},   {50, 2, 370},
                           {60, 10, 1704}, {70, 7, 5010},  {90, 12, 1757}, {100, 6, 1775},  {110, 13, 1847},
                           {130, 8, 1826}, {140, 11, 1836}, {160, 9, 2832}, {170, 5, 5360}, {180, 1, 9832}};
    for (const sIcon& icon : icons) {
        SI32 frame = -1, text = -1;
        ASSERT_TRUE(CNMiniMapDlg::StructureIcon(icon.kind, &frame, &text)) << icon.kind;
        EXPECT_EQ(frame, icon.frame) << icon.kind;
        EXPECT_EQ(text, icon.text) << icon.kind;
    }
    SI32 frame = 0, text = 0;
    // 0 is what an unused slot holds, so it must give no icon; the other three are gaps between
    // and after the known kinds.
    for (SI32 kind : {0, 30, 120, 190}) EXPECT_FALSE(CNMiniMapDlg::StructureIcon(kind, &frame, &text)) << kind;

    // on the village map of the player's map type: the built sites' icons, slot by slot
    auto* villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
    villages->AddVillage(1, "Vil", 20, 15, 0, 0, false, false);
    villages->GetVillage(1)->clStrSlots.siStr[0] = 10;
    villages->GetVillage(1)->clStrSlots.siStr[3] = 170;
    // Ties the player's map to village 1. The lookup goes through the player's own map, while the
    // picture shown below belongs to map 9.
    const_cast<sMapInfo*>(maps->GetMapInfo(kMapIndex))->siMapTypeUnique = 1;
    testsupport::RecordingGraphics recording;
    // The icons are drawn into the image while the picture is being set, so the village, its slots
    // and the recorder must all be ready before this call.
    UseMap(9, 60, 60, 960, 480);
    CNMiniMapDlg* mini = Mini();
    const auto drawn = recording.OfImage(&mini->GetStructureSprite());
    // Only slots 0 and 3 are filled, and the icons follow the slot order: kind 10 with frame 4,
    // then kind 170 with frame 5.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].frame, 4);
    EXPECT_EQ(drawn[1].frame, 5);
    EXPECT_EQ(Labels(), (std::set<std::string>{"t1437", "t5360"}));
    // The drawn kinds are kept by slot number, not by drawing order, so the second icon is found
    // at 3.
    EXPECT_EQ(mini->GetDrawnStructureKind(0), 10);
    EXPECT_EQ(mini->GetDrawnStructureKind(3), 170);
    // at zoom 0.5 and below none
    recording.Clear();
    mini->SetZoom(0.5f);
    mini->Rebuild(maps->GetCurrentMap());
    EXPECT_TRUE(recording.OfImage(&mini->GetStructureSprite()).empty());
}

TEST_F(MiniMapTest, ActionRebuildsWhenTheNpcKindsOrTheStructuresChange) {
    auto* villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
    villages->AddVillage(1, "Vil", 20, 15, 0, 0, false, false);
    const_cast<sMapInfo*>(maps->GetMapInfo(kMapIndex))->siMapTypeUnique = 1;
    UseMap(9, 60, 60, 480, 240);
    CNMiniMapDlg* mini = Mini();
    mini->SetMiniMode(false);
    // Draws the frame that does the rebuild and one ordinary frame after it, so that a pending
    // rebuild seen later can come only from the Action being tested.
    auto settle = [&] {
        Draw();
        Draw();
        ASSERT_FALSE(mini->IsRebuildPending());
    };
    settle();
    mini->Action();
    EXPECT_FALSE(mini->IsRebuildPending());  // nothing changed
    mini->AddNpcMarker(kRoyalGuard, 9, 30, 30);
    // Each marker kind has its own bit: the waiting man 1, the royal guard 2. Action sees a new
    // kind through these flags, so a second NPC of a known kind changes nothing in them.
    EXPECT_EQ(mini->GetNpcKindFlags(), 2);
    mini->Action();
    EXPECT_TRUE(mini->IsRebuildPending());
    settle();
    // The slot now differs from the kind that was last drawn for it, and this alone must make
    // Action ask for a rebuild.
    villages->GetVillage(1)->clStrSlots.siStr[2] = 40;
    mini->Action();
    EXPECT_TRUE(mini->IsRebuildPending());
    settle();
    // at zoom 0.3 and below the timer looks at nothing
    mini->SetZoom(0.3f);
    mini->AddNpcMarker(kWaitingMan, 9, 31, 31);
    mini->Action();
    // A new kind was added, which would have caused a rebuild at zoom 1. The check also shows that
    // SetZoom by itself leaves none pending.
    EXPECT_FALSE(mini->IsRebuildPending());
}

TEST_F(MiniMapTest, NpcMarkersAreTheFiveKindsAndAtMostTen) {
    CNMiniMapDlg* mini = Mini();
    mini->AddNpcMarker(777, 9, 1, 1);  // not a marker kind
    EXPECT_EQ(mini->GetNpcKindFlags(), 0);
    // Tiles (0, 0) to (10, 10) are all different, so the tenth entry holds x = 9 and the eleventh
    // finds no room.
    for (SI16 i = 0; i < 11; ++i) mini->AddNpcMarker(kWaitingMan, 9, i, i);
    EXPECT_EQ(mini->GetNpcKindFlags(), 1);
    EXPECT_EQ(mini->GetNpcMarker(9).siX, 9);  // the eleventh is dropped
    mini->ClearNpcMarkers();
    // the same NPC told of frame after frame takes one entry
    for (int frame = 0; frame < 12; ++frame) mini->AddNpcMarker(kWaitingMan, 9, 4, 4);
    mini->AddNpcMarker(kRoyalGuard, 9, 6, 6);
    EXPECT_EQ(mini->GetNpcMarker(1).siKind, kRoyalGuard);
    EXPECT_EQ(mini->GetNpcKindFlags(), 3);
    mini->ClearNpcMarkers();
    EXPECT_EQ(mini->GetNpcKindFlags(), 0);
    EXPECT_EQ(mini->GetNpcMarker(0).siKind, 0);
}

// What the client map, the character drawing and the commands ask of the client core.
TEST_F(MiniMapTest, TheClientCoreHandsTheMinimapEachMapAndItsNpcs) {
    testsupport::WriteGameFile("map/M/M.Spr", PictureSprite(64, 32));
    auto* m = new cltMapClient(9, 1, 20, 20, 0, 0, nullptr, nullptr, nullptr);
    ASSERT_TRUE(maps->SetMap(9, m));
    // With no minimap this call must neither fail nor create one; ShowMiniMapImage is what creates
    // and shows it.
    client->NoteSeenNpc(kWaitingMan, 9, 3, 4);  // before the minimap exists: nothing
    client->ShowMiniMapImage("map\\M\\M.Spr", m, 9);
    CNMiniMapDlg* mini = dynamic_cast<CNMiniMapDlg*>(client->GetDialog(CNMiniMapDlg::kIndex));
    ASSERT_NE(mini, nullptr);
    EXPECT_TRUE(mini->IsShown());
    EXPECT_TRUE(mini->IsReady());
    client->NoteSeenNpc(kWaitingMan, 9, 3, 4);
    EXPECT_EQ(mini->GetNpcMarker(0).siKind, kWaitingMan);
    EXPECT_EQ(mini->GetNpcMarker(0).siY, 4);
    client->ShowMiniMapImage("map\\M\\M.Spr", m, 9);  // the next map load clears them
    EXPECT_EQ(mini->GetNpcMarker(0).siKind, 0);
    // Mode 1 is the icon and 0 the opened view, whereas command 11 switches from whichever is
    // shown, here back to the icon.
    client->SetMiniMapMode(1);
    EXPECT_TRUE(mini->IsMiniMode());
    client->SetMiniMapMode(0);
    EXPECT_FALSE(mini->IsMiniMode());
    client->OnCommand(11);
    EXPECT_TRUE(mini->IsMiniMode());
}

}  // namespace
