// The map editor on the sample editor folder under the memory video device: painting by mode, saving
// and reading back through the map loader, its commands, its keys and its quit question.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NTextMgr.h"
#include "NLib/NotBuilt.h"
#include "client/dialogtable/ClientToolbar.h"
#include "common/records/DialogIndexMenus.h"
#include "client/frame/LoadingWindow.h"
#include "client/frame/MainWindow.h"
#include "common/map/cltFieldObjectInfo.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/records/KindConstants.h"
#include "graphics/CGraphics.h"
#include "graphics/DecodedFrames.h"
#include "graphics/Surface16.h"
#include "interface/CButton.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CMsgBoxDlg.h"
#include "interface/InterfaceScreen.h"
#include "mapeditor/cltMapEditor.h"
#include "platform/CodePage.h"
#include "platform/ErrorSink.h"
#include "platform/NullWindow.h"
#include "platform/UiMsg.h"
#include "programs/vardun/ClientRoot.h"
#include "tests/NLib/SprFixture.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/GameFolder.h"
#include "tests/support/SampleGameFolder.h"

namespace {

constexpr char kVillageMap[] = "map\\Village\\Village.Map";
constexpr SI32 kSand = 2, kDune = 3, kGround = 1, kTree = 901;
constexpr char kQuitQuestion[] = "\xC1\xF8\xC2\xA5 \xC1\xBE\xB7\xE1?";  // code page 949

class MapEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        saved = g_clClientSettings;
        g_clClientSettings.bInterfaceSwitch = true;
        g_clClientSettings.bFullScreen = false;
        RegisterClientProgram();
        testsupport::WriteSampleEditorFolder();
        MakeEditor();
        for (const auto& r : platform::TakeRecordedErrors()) ADD_FAILURE() << r.caption << "|" << r.text;
        ClearNotBuiltReached();
    }
    void MakeEditor() {
        editor.reset();
        editor = std::make_unique<cltMapEditor>("Vardun", nullptr, nullptr, ConstServiceArea_English, 4);
        editor->siScreenMode = 2;
        editor->pclWindow = &window;
        ASSERT_TRUE(editor->Create());
        editor->PostCreate();
    }
    void TearDown() override {
        editor.reset();
        platform::SetErrorBox({});
        pclClient = nullptr;
        g_clClientSettings = saved;
        g_LoadingWindow.Reset();
        MouseClickState = sMouseClickState{};
        QuitRequestTime.store(0);
        platform::TakeRecordedErrors();
    }
    cltMapClient& Map() { return *editor->GetMap(); }
    // A map file read back by the map loader into a slot of its own.
    cltMapCommon* Load(const char* path, SI32 slot) {
        cltMapManager* maps = MainManager<cltMapManager>(editor.get());
        return maps->LoadMapFile(slot, 0, path, nullptr, MainManager<cltTileSetManager>(editor.get()),
                                 MainManager<cltFieldObjectInfo>(editor.get()));
    }
    intptr_t Send(SI32 code, uintptr_t wParam = 0) {
        return MainWndProc(window, platform::UiMsg{static_cast<UI32>(code), wParam, 0});
    }
    std::string Log() const { return dir.Exists("Config/MsgBoxError.log") ? dir.Read("Config/MsgBoxError.log") : ""; }
    // The interface's message box open in the editor's window.
    CMsgBoxDlg* WindowBox() const {
        CInterfaceMgr* mgr = MainManager<CInterfaceMgr>(editor.get());
        for (CDialogController* d = mgr ? mgr->GetFront() : nullptr; d; d = d->GetNextDialog())
            if (d->m_siDialogId == kMsgBoxDialogId && d->IsShown()) return dynamic_cast<CMsgBoxDlg*>(d);
        return nullptr;
    }
    // The user's click on a control of a dialog, through the window procedure and the editor's pass.
    void Click(const CDialogController& dialog, const CControllerObj& control) {
        const int x = dialog.m_siX + control.m_siX + control.m_siWidth / 2 - kInterfaceOffsetX;
        const int y = dialog.m_siY + control.m_siY + control.m_siHeight / 2 - kInterfaceOffsetY;
        window.SetCursorPos(x, y);
        const intptr_t point = platform::MakePointLParam(x, y);
        for (UI32 code : {platform::WM_MOUSEMOVE, platform::WM_LBUTTONDOWN, platform::WM_LBUTTONUP}) {
            const uintptr_t buttons = code == platform::WM_LBUTTONDOWN ? static_cast<uintptr_t>(platform::MK_LBUTTON) : 0;
            MainWndProc(window, platform::UiMsg{code, buttons, point});
        }
        editor->MapEditorMouseAction();
    }

    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    sClientSettings saved;
    platform::NullWindow window{platform::WindowDesc{}};
    std::unique_ptr<cltMapEditor> editor;
};

// Every layer's value at a tile, as text.
std::string CellText(const cltMapCommon& m, SI32 x, SI32 y) {
    std::string t;
    for (SI32 layer = 0; layer < 2; ++layer) {
        const cltTileLayer* l = m.GetTileLayer(layer);
        t += std::to_string(l->GetWord(x, y)) + "/" + std::to_string(l->GetByte(x, y)) + " ";
    }
    t += std::to_string(m.GetCollisionWord(x, y)) + " " + std::to_string(m.GetFieldObjectWord(x, y)) + " " +
         std::to_string(m.GetFieldObjectValue(x, y)) + " " + std::to_string(m.GetCharAt(x, y));
    return t;
}

}  // namespace

TEST_F(MapEditorTest, PaintsPlacesMarksAndSavesOnlyTheChangedCells) {
    // the create step's map 0 is the village, the editor in its passes at once; open the map again as
    // a file, keeping its bytes apart
    ASSERT_NE(editor->GetMap(), nullptr);
    EXPECT_EQ(editor->GetGameState(), GAMESTATE_IN_GAME);
    ASSERT_TRUE(editor->OpenMap(kVillageMap));
    EXPECT_FALSE(editor->IsChanged());
    dir.Write("map/Original/Original.Map", dir.Read("map/Village/Village.Map"));
    cltMapClient& map = Map();

    // a 3 x 3 tile brush of sand, chosen by its key
    Send(platform::WM_CHAR, '2');
    ASSERT_EQ(editor->GetMapEditorState()->siBrushSize, 3);
    editor->SetMode(MAPEDIT_MODE_TILE);
    editor->SetTileSet(kSand);
    ASSERT_TRUE(editor->PaintAt(10, 10, false));
    // a tree on a free tile
    SI32 tx = 5, ty = 50;
    while (map.GetFieldObjectAt(tx, ty)) ++tx;
    editor->SetMode(MAPEDIT_MODE_FIELDOBJECT);
    editor->SetFieldObject(kTree);
    ASSERT_TRUE(editor->PaintAt(tx, ty, false));
    // one collision bit set, and one set and cleared again
    editor->SetMode(MAPEDIT_MODE_COLLISION);
    editor->SetCollisionBits(BLOCK_EVENT3);
    ASSERT_TRUE(editor->PaintAt(40, 40, false));
    ASSERT_TRUE(editor->PaintAt(41, 40, false));
    ASSERT_TRUE(editor->PaintAt(41, 40, true));
    EXPECT_TRUE(editor->IsChanged());

    ASSERT_TRUE(editor->SaveMap());
    EXPECT_FALSE(editor->IsChanged());
    EXPECT_EQ(editor->GetSavePath(), kVillageMap);
    const cltMapCommon* saved = Load(kVillageMap, 5);
    const cltMapCommon* original = Load("map\\Original\\Original.Map", 6);
    ASSERT_NE(saved, nullptr);
    ASSERT_NE(original, nullptr);
    ASSERT_EQ(saved->GetWidth(), original->GetWidth());
    EXPECT_EQ(std::memcmp(&saved->GetHeader(), &original->GetHeader(), sizeof(sMapHeader)), 0);

    // the brush's tiles are sand; the cells around it may take the border, nothing beyond does
    for (SI32 y = 9; y <= 11; ++y)
        for (SI32 x = 9; x <= 11; ++x) EXPECT_EQ(saved->GetTileLayer(0)->GetField3(x, y), kSand) << x << "," << y;
    EXPECT_EQ(saved->GetFieldObjectAt(tx, ty), kTree);
    EXPECT_TRUE(saved->IsFieldObjectAnchor(tx, ty));
    EXPECT_EQ(saved->GetCollisionWord(40, 40), original->GetCollisionWord(40, 40) | BLOCK_EVENT3);
    for (SI32 y = 0; y < saved->GetHeight(); ++y)
        for (SI32 x = 0; x < saved->GetWidth(); ++x) {
            const bool painted = x >= 6 && x <= 13 && y >= 6 && y <= 13;
            if (painted || (x == tx && y == ty) || (x == 40 && y == 40)) continue;
            ASSERT_EQ(CellText(*saved, x, y), CellText(*original, x, y)) << x << "," << y;
        }
    // the info files of the sets on the map are written back as they were read
    EXPECT_EQ(dir.Read("FieldObject/Tree/Tree.txt"),
              "Tree\n\nTileXsize TileYsize TileCenterX TileCenterY IndentX IndentY AniFrame AniDelay\n1 1 0 0 0 0 1 1\n");
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

TEST_F(MapEditorTest, TheModesPaintAndEraseAtTheMouseTile) {
    cltMapClient& map = Map();
    // the right button paints the set's parent in the tile mode
    editor->SetMode(MAPEDIT_MODE_TILE);
    editor->SetTileSet(kDune);
    ASSERT_TRUE(editor->PaintAt(20, 20, false));
    EXPECT_EQ(map.GetTileLayer(0)->GetByte(20, 20), kDune);
    ASSERT_TRUE(editor->PaintAt(20, 20, true));
    EXPECT_EQ(map.GetTileLayer(0)->GetByte(20, 20), kSand);
    // a set that is not painted by transitions changes nothing, nor does the sand's parent (the
    // ground, which has none)
    editor->SetTileSet(kGround);
    EXPECT_FALSE(editor->PaintAt(30, 30, false));
    editor->SetTileSet(kSand);
    EXPECT_FALSE(editor->PaintAt(30, 30, true));
    EXPECT_NE(map.GetTileLayer(0)->GetByte(30, 30), kSand);

    // a brush places one of its sets, the right button takes it away
    editor->SetMode(MAPEDIT_MODE_BRUSH);
    editor->SetBrush(0);
    SI32 x = 2, y = 60;
    while (map.GetFieldObjectAt(x, y)) ++x;
    ASSERT_TRUE(editor->PaintAt(x, y, false));
    const SI32 placed = map.GetFieldObjectAt(x, y);
    EXPECT_TRUE(placed == 901 || placed == 903) << placed;
    ASSERT_TRUE(editor->PaintAt(x, y, true));
    EXPECT_EQ(map.GetFieldObjectAt(x, y), 0);

    // the square block brush covers the brush's square, the right button clears only the chosen bit
    editor->SetMode(MAPEDIT_MODE_BLOCKBRUSH);
    editor->GetMapEditorState()->siBrushSize = 3;
    editor->SetCollisionBits(BLOCK_EVENT7);
    map.SetCollision(46, 46, BLOCK_EVENT1);
    ASSERT_TRUE(editor->PaintAt(45, 45, false));
    for (SI32 ty = 44; ty <= 46; ++ty)
        for (SI32 tx = 44; tx <= 46; ++tx) EXPECT_TRUE(map.GetCollisionWord(tx, ty) & BLOCK_EVENT7);
    EXPECT_FALSE(map.GetCollisionWord(47, 45) & BLOCK_EVENT7);
    ASSERT_TRUE(editor->PaintAt(45, 45, true));
    EXPECT_FALSE(map.GetCollisionWord(46, 46) & BLOCK_EVENT7);
    EXPECT_TRUE(map.GetCollisionWord(46, 46) & BLOCK_EVENT1);
    // outside the map nothing is painted
    EXPECT_FALSE(editor->PaintAt(-1, 3, false));
}

TEST_F(MapEditorTest, TheMouseTileFollowsThePointerAndTheBarTakesItsClicks) {
    cltMapClient& map = Map();
    SI32 cx, cy, x, y;
    map.TileToViewPos(30, 33, cx, cy);
    editor->siMouseX = cx - cltClient::kViewMarginX + 3;
    editor->siMouseY = cy - cltClient::kViewMarginY - 2;
    editor->MapEditorMouseAction();
    EXPECT_EQ(editor->GetMapEditorState()->siMouseTileX, 30);
    EXPECT_EQ(editor->GetMapEditorState()->siMouseTileY, 33);
    ASSERT_TRUE(editor->TileAtMouse(editor->siMouseX, editor->siMouseY, x, y));

    // held over the map the left button paints there
    editor->SetMode(MAPEDIT_MODE_COLLISION);
    editor->SetCollisionBits(BLOCK_EVENT2);
    MouseClickState.siLeftDown = 1;
    editor->MapEditorMouseAction();
    EXPECT_TRUE(map.GetCollisionWord(30, 33) & BLOCK_EVENT2);

    // over the tool bar a press and release on one button runs its command, and paints nothing
    ASSERT_NE(editor->pclToolbar, nullptr);
    SI32 bx = 0;
    while (bx < 600 && editor->pclToolbar->HitTest(bx, 14) != EDITCMD_SHOW_COLLISION) ++bx;
    ASSERT_LT(bx, 600);
    editor->siMouseX = bx;
    editor->siMouseY = 14;
    MouseClickState = sMouseClickState{};
    MouseClickState.siLeftDown = 1;
    editor->MapEditorMouseAction();
    MouseClickState.siLeftDown = 0;
    MouseClickState.siLeftReleased = 1;
    editor->MapEditorMouseAction();
    EXPECT_EQ(map.bCollisionOverlay, 1);
    EXPECT_EQ(editor->pclToolbar->HitTest(1, 14), 0);  // the bar's margin
}

// A button pressed and let go between two passes, as a quick click or a tool's click comes: the
// pass still sees the click, on the bar as on the map, with either button.
TEST_F(MapEditorTest, AClickLetGoBeforeThePassStillRunsTheCommandOrPaints) {
    cltMapClient& map = Map();
    editor->uiFrame = 100;  // past the first frames, which take no mouse input
    editor->SetMode(MAPEDIT_MODE_COLLISION);
    editor->SetCollisionBits(BLOCK_EVENT2);
    SI32 bx = 0;
    while (bx < 600 && editor->pclToolbar->HitTest(bx, 14) != EDITCMD_SHOW_COLLISION) ++bx;
    ASSERT_LT(bx, 600);
    SI32 cx = 0, cy = 0;
    map.TileToViewPos(30, 33, cx, cy);
    const int mapX = cx - cltClient::kViewMarginX + 3, mapY = cy - cltClient::kViewMarginY - 2;
    const auto marked = [&map] { return (map.GetCollisionWord(30, 33) & BLOCK_EVENT2) != 0; };
    struct Case {
        const char* what;
        int x, y;
        UI32 down, up;
        bool overlay, marked;  // after the click
    };
    const Case cases[] = {
        {"the bar's button", bx, 14, platform::WM_LBUTTONDOWN, platform::WM_LBUTTONUP, true, false},
        {"the left button on the map", mapX, mapY, platform::WM_LBUTTONDOWN, platform::WM_LBUTTONUP, true, true},
        {"the right button on the map", mapX, mapY, platform::WM_RBUTTONDOWN, platform::WM_RBUTTONUP, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const intptr_t point = platform::MakePointLParam(c.x, c.y);
        for (UI32 code : {static_cast<UI32>(platform::WM_MOUSEMOVE), c.down, c.up}) MainWndProc(window, platform::UiMsg{code, 0, point});
        editor->MapEditorMouseAction();
        MouseClickState = sMouseClickState{};
        EXPECT_EQ(map.bCollisionOverlay == 1, c.overlay);
        EXPECT_EQ(marked(), c.marked);
    }
}

TEST_F(MapEditorTest, EachCommandReachesItsOperation) {
    struct Case {
        UI16 command;
        std::function<void(cltMapEditor&)> before;
        std::function<void(cltMapEditor&)> check;
    };
    const auto none = [](cltMapEditor&) {};
    const std::vector<Case> cases = {
        {EDITCMD_NEW, none,
         [](cltMapEditor& e) {
             EXPECT_TRUE(e.IsChanged());
             EXPECT_EQ(e.GetSavePath(), "map\\MainMap\\MainMap.Map");
             EXPECT_EQ(e.GetMap()->GetFieldObjectAt(32, 32), 0);
         }},
        {EDITCMD_SAVE, none, [this](cltMapEditor&) { EXPECT_TRUE(dir.Exists("map/MainMap/MainMap.Map")); }},
        {EDITCMD_OPEN, [](cltMapEditor& e) { e.GetMap()->SetCollision(3, 3, BLOCK_EVENT4); },
         [](cltMapEditor& e) {
             EXPECT_FALSE(e.IsChanged());
             EXPECT_FALSE(e.GetMap()->GetCollisionWord(3, 3) & BLOCK_EVENT4);  // read again from the file
         }},
        {EDITCMD_TOOL, [](cltMapEditor& e) { e.SetMode(MAPEDIT_MODE_BLOCKBRUSH); },
         [](cltMapEditor& e) { EXPECT_EQ(e.GetMode(), MAPEDIT_MODE_TILE); }},
        {EDITCMD_TOOL, none, [](cltMapEditor& e) { EXPECT_EQ(e.GetMode(), MAPEDIT_MODE_FIELDOBJECT); }},
        {EDITCMD_HEADER, [](cltMapEditor& e) { e.GetMap()->GetHeader().siTileSet1 = 0; },
         [](cltMapEditor& e) { EXPECT_EQ(e.GetMap()->GetHeader().siTileSet1, kGround); }},
        {EDITCMD_TERRAIN_GUIDE, none,
         [](cltMapEditor&) { EXPECT_TRUE(NotBuiltReached().count("cltMapEditor::OpenTerrainGuide")); }},
        {EDITCMD_MINIMAP, none, [](cltMapEditor& e) { EXPECT_TRUE(e.HasDialog(DLG_MINIMAP)); }},
        {EDITCMD_MINIMAP_SAVE, none, [this](cltMapEditor&) { EXPECT_TRUE(dir.Exists("map/MainMap/MainMap.bmp")); }},
        {EDITCMD_VILLAGES, none, [](cltMapEditor& e) { EXPECT_TRUE(e.AreVillagesRemoved()); }},
        {EDITCMD_SHOW_COLLISION, none, [](cltMapEditor& e) { EXPECT_EQ(e.GetMap()->bCollisionOverlay, 1); }},
        {EDITCMD_RESET_COLLISION, [](cltMapEditor& e) { e.GetMap()->SetCollision(7, 7, BLOCK_EVENT5 | BLOCK_CUSTOM); },
         [](cltMapEditor& e) { EXPECT_EQ(e.GetMap()->GetCollisionWord(7, 7) & BLOCK_EDITOR_BITS, 0u); }},
        {EDITCMD_COLLISION_BITS, [](cltMapEditor& e) { e.SetCollisionBits(BLOCK_EVENT6); },
         [](cltMapEditor& e) { EXPECT_EQ(e.GetMapEditorState()->uiCollisionBit, UI32{BLOCK_EVENT7}); }},
        {EDITCMD_COLLISION_BITS, none,
         [](cltMapEditor& e) { EXPECT_EQ(e.GetMapEditorState()->uiCollisionBit, UI32{BLOCK_CUSTOM}); }},
        {EDITCMD_DELETE_UNIQUES,
         [](cltMapEditor& e) {
             e.SetFieldObject(kTree);
             e.GetMap()->PlaceFieldObject(1, 1, kTree, 0);
             e.GetMap()->PlaceFieldObject(3, 1, kTree, 0);
         },
         [](cltMapEditor& e) {
             EXPECT_EQ(e.GetMap()->GetFieldObjectAt(1, 1), 0);
             EXPECT_EQ(e.GetMap()->GetFieldObjectAt(3, 1), 0);
         }},
        {EDITCMD_REBUILD_OBJECTS,
         [](cltMapEditor& e) {
             e.GetMap()->PlaceFieldObject(5, 1, kTree, 0);
             e.GetMap()->SetFieldObjectValue(5, 1, 77);
         },
         [](cltMapEditor& e) {
             EXPECT_EQ(e.GetMap()->GetFieldObjectAt(5, 1), kTree);
             EXPECT_EQ(e.GetMap()->GetFieldObjectValue(5, 1), 0);
         }},
    };
    // the capture's two questions are answered OK
    platform::SetErrorBox([](const char*, const char*) { return 1; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        c.before(*editor);
        EXPECT_TRUE(editor->OnCommand(c.command));
        c.check(*editor);
    }
    platform::SetErrorBox({});
    EXPECT_FALSE(editor->OnCommand(12345));
    // the tooltips come through slot 3, the drop-down menus by button
    EXPECT_STREQ(editor->GetToolbarText(EDITCMD_SAVE), "\xC1\xF6\xB5\xB5 \xC0\xFA\xC0\xE5");
    EXPECT_EQ(editor->GetToolbarText(EDITCMD_REBUILD_OBJECTS), nullptr);
    const SI32* items = nullptr;
    SI32 count = 0;
    EXPECT_EQ(CClientToolbar::GetDropDownMenu(26, &items, &count), 510);
    EXPECT_EQ(count, 6);
    EXPECT_EQ(CClientToolbar::GetDropDownMenu(107, &items, &count), 508);
    EXPECT_EQ(items[0], 40025);
    EXPECT_EQ(CClientToolbar::GetDropDownMenu(EDITCMD_SAVE, &items, &count), 0);
}

TEST_F(MapEditorTest, TheBrushKeysAndTheQuitQuestion) {
    pclClient = editor.get();
    sMapEditorState& state = *editor->GetMapEditorState();
    for (const auto& [key, size] : std::vector<std::pair<char, SI32>>{{'3', 9}, {'x', 9}, {'1', 1}, {'2', 3}}) {
        Send(platform::WM_CHAR, static_cast<uintptr_t>(key));
        EXPECT_EQ(state.siBrushSize, size) << key;
    }

    struct Case {
        bool changed;
        std::vector<bool> answers;
        UI32 quit;
        size_t questions;
        bool saved;
    };
    for (const Case& c : std::vector<Case>{{false, {false}, 0, 1, false},
                                           {false, {true}, 1, 1, false},
                                           {true, {true, false}, 1, 2, false},
                                           {true, {true, true}, 1, 2, true}}) {
        ASSERT_TRUE(editor->OpenMap(kVillageMap));
        if (c.changed) {
            editor->SetMode(MAPEDIT_MODE_COLLISION);
            editor->SetCollisionBits(BLOCK_EVENT1);
            ASSERT_TRUE(editor->PaintAt(4, 4, false));
        }
        window.clYesNoAnswers = c.answers;
        const size_t before = window.Questions();
        QuitRequestTime.store(0);
        Send(platform::WM_CLOSE);
        EXPECT_EQ(QuitRequestTime.load(), c.quit);
        EXPECT_EQ(window.Questions() - before, c.questions);
        EXPECT_EQ(editor->IsChanged(), c.changed && !c.saved);
    }
    // Escape asks too; a save that fails keeps the editor open
    editor->SetMode(MAPEDIT_MODE_COLLISION);
    editor->PaintAt(5, 5, false);
    dir.Write("map/Village/Village.Map.tmp/blocker", "x");
    window.clYesNoAnswers = {true, true};
    const size_t before = window.Questions();
    QuitRequestTime.store(0);
    Send(platform::WM_KEYDOWN, platform::VK_ESCAPE);
    EXPECT_EQ(window.Questions() - before, 2u);
    EXPECT_EQ(QuitRequestTime.load(), 0u);
    EXPECT_TRUE(editor->IsChanged());
    pclClient = nullptr;
}

TEST_F(MapEditorTest, AFailedSaveLeavesTheOldMapAndTheBadHeadersAndSetsAreRefused) {
    ASSERT_TRUE(editor->OpenMap(kVillageMap));
    const std::string before = dir.Read("map/Village/Village.Map");
    editor->GetMap()->SetCollision(1, 1, BLOCK_EVENT2);
    dir.Write("map/Village/Village.Map.tmp/blocker", "x");  // the file beside it cannot be made
    platform::TakeRecordedErrors();
    EXPECT_FALSE(editor->SaveMap());
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption + "|" + errors[0].text, "Error|Map not saved:map\\Village\\Village.Map");
    EXPECT_EQ(dir.Read("map/Village/Village.Map"), before);

    // a header naming a tile set nobody has is refused, and the map in the editor stays
    std::string bad = before;
    const SI32 unknown = 77;
    std::memcpy(bad.data() + 148, &unknown, sizeof unknown);
    dir.Write("map/Bad/Bad.Map", bad);
    const cltMapClient* current = editor->GetMap();
    EXPECT_FALSE(editor->OpenMap("map\\Bad\\Bad.Map"));
    EXPECT_EQ(editor->GetMap(), current);
    EXPECT_NE(Log().find("Unknown tile set in the map header:map\\Bad\\Bad.Map (77 90)"), std::string::npos) << Log();
    EXPECT_FALSE(editor->SetBaseTileSet(unknown));
    EXPECT_TRUE(editor->SetBaseTileSet(kSand));
    EXPECT_EQ(editor->GetMap()->GetHeader().siTileSet1, kSand);
    EXPECT_FALSE(editor->NewMap(10, 10, unknown, 0));
    EXPECT_FALSE(editor->NewMap(0, 10, 0, 0));

    // an object of no known set gets no info file, and is reported
    std::remove((dir.Path() + "/map/Village/Village.Map.tmp/blocker").c_str());
    std::remove((dir.Path() + "/map/Village/Village.Map.tmp").c_str());
    editor->GetMap()->SetFieldObjectUnique(2, 2, 777);
    EXPECT_TRUE(editor->SaveMap());
    EXPECT_NE(Log().find("Field object of no known set:777"), std::string::npos) << Log();
}

// A window that reads a question as the system's box would, in the code page active then.
class ReadingWindow : public platform::NullWindow {
public:
    Answer Ask(const char* caption, const char* text) override {
        read.push_back(platform::AnsiToUtf16(text));
        return NullWindow::Ask(caption, text);
    }
    std::vector<std::u16string> read;
};

TEST_F(MapEditorTest, ItsOwnTextsAreShownThroughCodePage949AndTheTablesThroughTheEditions) {
    platform::SetCodePage(platform::CodePage::CP1252);  // the English sample folder's
    ReadingWindow reading;
    editor->pclWindow = &reading;
    pclClient = editor.get();
    Send(platform::WM_CLOSE);
    ASSERT_EQ(reading.read.size(), 1u);
    EXPECT_EQ(reading.read[0], u"\uC9C4\uC9DC \uC885\uB8CC?");
    // drawing its tooltips and status line in it, the edition's code page stays for the rest
    CSurface16 back(1024, 768);
    editor->DrawEditorTools(back);
    EXPECT_EQ(platform::GetCodePage(), platform::CodePage::CP1252);
    EXPECT_STREQ(GetTxtFromMgr(3889), "OK");
    editor->pclWindow = &window;
}

// A display without message boxes: the questions are asked in the editor's window and wait there.
TEST_F(MapEditorTest, WithoutMessageBoxesTheQuestionsWaitInTheWindowForTheirAnswers) {
    pclClient = editor.get();
    editor->uiFrame = 100;  // past the frames without mouse input
    window.bNoBoxes = true;
    enum Button { Yes, No };
    struct Case {
        bool changed;
        std::vector<Button> clicks;
        UI32 quit;
        bool saved;
    };
    for (const Case& c : std::vector<Case>{{false, {No}, 0, false},
                                           {false, {Yes}, 1, false},
                                           {true, {Yes, No}, 1, false},
                                           {true, {Yes, Yes}, 1, true}}) {
        SCOPED_TRACE(c.clicks.size() * 10 + c.changed);
        ASSERT_TRUE(editor->OpenMap(kVillageMap));
        if (c.changed) {
            editor->SetMode(MAPEDIT_MODE_COLLISION);
            editor->SetCollisionBits(BLOCK_EVENT1);
            ASSERT_TRUE(editor->PaintAt(4, 4, false));
        }
        QuitRequestTime.store(0);
        Send(platform::WM_CLOSE);
        for (size_t i = 0; i < c.clicks.size(); ++i) {
            // a failed box is no answer: nothing is decided until the window's box is answered
            EXPECT_EQ(QuitRequestTime.load(), 0u);
            EXPECT_EQ(editor->GetOpenBox(), i == 0 ? EDITORBOX_QUIT : EDITORBOX_SAVE);
            CMsgBoxDlg* box = WindowBox();
            ASSERT_NE(box, nullptr);
            EXPECT_STREQ(box->GetRequest().szTitle, kQuitQuestion);
            EXPECT_STREQ(box->GetOkButton()->GetText(), "Yes");
            EXPECT_STREQ(box->GetCancelButton()->GetText(), "No");
            Click(*box, c.clicks[i] == Yes ? *box->GetOkButton() : *box->GetCancelButton());
        }
        EXPECT_EQ(editor->GetOpenBox(), 0);
        EXPECT_EQ(QuitRequestTime.load(), c.quit);
        EXPECT_EQ(editor->IsChanged(), c.changed && !c.saved);
    }

    // while the box is open it is drawn over the editor's tools, and the map is not painted;
    // Escape answers No
    CSurface16 back(1024, 768);
    editor->DrawEditorTools(back);
    const std::vector<UI16> without(back.GetPixels(), back.GetPixels() + 1024 * 768);
    QuitRequestTime.store(0);
    Send(platform::WM_KEYDOWN, platform::VK_ESCAPE);
    ASSERT_EQ(editor->GetOpenBox(), EDITORBOX_QUIT);
    editor->DrawEditorTools(back);
    EXPECT_NE(std::vector<UI16>(back.GetPixels(), back.GetPixels() + 1024 * 768), without);
    editor->SetMode(MAPEDIT_MODE_COLLISION);
    editor->SetCollisionBits(BLOCK_EVENT3);
    SI32 cx, cy;
    Map().TileToViewPos(30, 33, cx, cy);
    editor->siMouseX = cx - cltClient::kViewMarginX;
    editor->siMouseY = cy - cltClient::kViewMarginY;
    MouseClickState.siLeftDown = 1;
    editor->MapEditorMouseAction();
    EXPECT_FALSE(Map().GetCollisionWord(30, 33) & BLOCK_EVENT3);
    Send(platform::WM_KEYDOWN, platform::VK_ESCAPE);
    EXPECT_EQ(editor->GetOpenBox(), 0);
    EXPECT_EQ(QuitRequestTime.load(), 0u);
    // the next close asks again
    Send(platform::WM_CLOSE);
    EXPECT_EQ(editor->GetOpenBox(), EDITORBOX_QUIT);
}

TEST_F(MapEditorTest, TheVillagesButtonTellsWhatItDidInABoxOrInTheWindow) {
    // the program's box: the window's, which here can show none
    platform::SetErrorBox([this](const char* caption, const char* text) { return window.MessageBox(caption, text); });
    MakeEditor();
    pclClient = editor.get();
    editor->uiFrame = 100;
    window.bNoBoxes = true;
    ASSERT_TRUE(editor->OnCommand(EDITCMD_VILLAGES));
    EXPECT_TRUE(editor->AreVillagesRemoved());
    EXPECT_EQ(editor->GetOpenBox(), EDITORBOX_REPORT);
    CMsgBoxDlg* box = WindowBox();
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->GetRequest().szTitle, "Info");
    EXPECT_STREQ(box->GetRequest().szText, "The villages are off the map.");
    EXPECT_FALSE(box->GetCancelButton()->IsShown());
    Click(*box, *box->GetOkButton());
    EXPECT_EQ(editor->GetOpenBox(), 0);
    EXPECT_EQ(Log(), "");  // every text was found

    // where the window's box shows, the report is there alone
    window.bNoBoxes = false;
    ASSERT_TRUE(editor->OnCommand(EDITCMD_VILLAGES));
    EXPECT_EQ(window.Boxes().back().caption + "|" + window.Boxes().back().text, "Info|The villages are back on the map.");
    EXPECT_EQ(editor->GetOpenBox(), 0);
    MainManager<CInterfaceMgr>(editor.get())->ProcessDeletes();  // the answered box goes
    EXPECT_EQ(WindowBox(), nullptr);
}

// A frame of the sample village drawn twice decodes no sprite frame the second time, even when its
// first pass finds the decoded-frame store almost full of frames drawn before: whatever room is left,
// the frames that make room are the earlier ones.
TEST_F(MapEditorTest, TheVillagesFrameDecodesNothingAfterItsFirstPass) {
    auto frame = [&] {
        editor->siProgramMode = PROGRAMMODE_CLIENT;
        editor->DrawScene();
        editor->DrawOverlays();
        editor->siProgramMode = PROGRAMMODE_MAPEDIT;
    };

    // Opaque frames of `pixels` pixels in all (a block of rows of 1,024 and a row of the rest), drawn
    // once each.
    std::vector<std::unique_ptr<CSprFile>> drawn;
    auto drawLarge = [&](size_t pixels) {
        for (const auto& [w, h] : {std::pair<size_t, size_t>{1024, pixels / 1024}, {pixels % 1024, 1}}) {
            if (w * h == 0) continue;
            testsupport::SprFixture large;
            large.version = 1;
            large.width = static_cast<SI32>(w);
            large.height = static_cast<SI32>(h);
            large.frames = {std::vector<UI8>(w * h, 7)};
            const std::vector<UI8> bytes = large.Bytes();
            drawn.push_back(std::make_unique<CSprFile>());
            ASSERT_TRUE(g_Graphics.LoadSprFromMemory(bytes.data(), bytes.size(), drawn.back().get()));
            ASSERT_EQ(g_GraphicsDevice.LockBackBuffer(), 1);
            g_Graphics.PutSpr(drawn.back().get(), 0, 0, 0, false);
            g_GraphicsDevice.UnlockBackBuffer();
        }
    };
    frame();  // the terrain is drawn once and kept
    drawLarge(CDecodedFrames::kMaxPixels);
    frame();
    const size_t village = g_GraphicsDevice.GetDecodedPixels();  // what a frame draws from the store
    ASSERT_GT(village, 0u);
    ASSERT_LT(village, CDecodedFrames::kMaxPixels / 2);

    // the room left: none, a little, half the frame, all but a pixel (the last frame decoded makes it full)
    for (const size_t room : {size_t{0}, size_t{16}, village / 2, village - 16, village - 1}) {
        drawLarge(CDecodedFrames::kMaxPixels);  // the store holds nothing else now
        drawLarge(CDecodedFrames::kMaxPixels - room);
        ASSERT_EQ(g_GraphicsDevice.GetDecodedPixels(), CDecodedFrames::kMaxPixels - room);
        frame();
        const UI64 decoded = g_GraphicsDevice.GetFramesDecoded();
        frame();
        EXPECT_EQ(g_GraphicsDevice.GetFramesDecoded(), decoded) << "room " << room;
        EXPECT_LE(g_GraphicsDevice.GetDecodedPixels(), CDecodedFrames::kMaxPixels);
        drawn.clear();
    }
}

// The editor keeps its terrain drawn: a frame without a change draws no tile, and after tools and
// view moves of every kind (a step, a jump, to the map's edge) the kept terrain is the one a whole
// redraw gives.
TEST_F(MapEditorTest, TheKeptTerrainIsTheWholeRedrawsAfterToolsAndMoves) {
    cltMapClient& map = Map();
    CSurface16* terrain = editor->GetTerrainSurface();
    ASSERT_NE(terrain, nullptr);
    const SI32 w = terrain->GetWidth(), h = terrain->GetHeight();
    auto pixels = [&] {
        std::vector<UI16> out;
        for (SI32 y = 0; y < h; ++y)
            for (SI32 x = 0; x < w; ++x) out.push_back(terrain->GetPixel(x, y));
        return out;
    };
    // two frames: a move's own frame draws strips, the one after it the view whole, as it always did
    auto matchesWholeRedraw = [&](const std::string& step) {
        ASSERT_EQ(map.UpdateTerrain(), 1) << step;
        ASSERT_EQ(map.UpdateTerrain(), 1) << step;
        const std::vector<UI16> kept = pixels();
        map.bFullRedraw = 1;
        ASSERT_EQ(map.UpdateTerrain(), 1) << step;
        const std::vector<UI16> whole = pixels();
        size_t differ = 0;
        for (size_t i = 0; i < kept.size(); ++i) differ += kept[i] != whole[i];
        EXPECT_EQ(differ, 0u) << step;
    };

    ASSERT_EQ(map.UpdateTerrain(), 1);
    terrain->SetPixel(w / 2, h / 2, 0x1234);
    ASSERT_EQ(map.UpdateTerrain(), 1);
    EXPECT_EQ(terrain->GetPixel(w / 2, h / 2), 0x1234) << "an unchanged frame drew a tile";
    map.bFullRedraw = 1;
    ASSERT_EQ(map.UpdateTerrain(), 1);
    EXPECT_NE(terrain->GetPixel(w / 2, h / 2), 0x1234);

    editor->SetMode(MAPEDIT_MODE_TILE);
    const SI32 vx = map.GetViewX(), vy = map.GetViewY();
    struct Step {
        const char* name;
        SI32 viewX, viewY;  // where the view goes first
        std::vector<std::pair<SI32, SI32>> painted;  // offsets from the view's centre
        bool right;
    };
    const Step steps[] = {
        {"dune at the centre", vx, vy, {{0, 0}}, false},
        {"back to sand", vx, vy, {{0, 0}}, true},
        {"a patch and a lone tile", vx, vy, {{1, 1}, {2, 1}, {1, 2}, {-4, 3}}, false},
        {"near the view's edge", vx, vy, {{-9, -9}, {9, 8}}, false},
        {"a step and a tile", vx + 1, vy, {{0, -1}}, false},
        {"a diagonal step", vx, vy - 1, {{2, 2}}, true},
        {"a jump", vx - 4, vy + 3, {{0, 0}}, false},
        {"nothing changed", vx - 4, vy + 3, {}, false},
        {"at the map's corner", 2, 2, {{0, 0}, {1, 0}}, false},
        {"a step at the corner", 3, 2, {{-1, 0}}, true},
    };
    for (const Step& s : steps) {
        map.SetViewPos(s.viewX, s.viewY);
        for (const auto& [ox, oy] : s.painted) {
            editor->SetTileSet(kDune);
            editor->PaintAt(s.viewX + ox, s.viewY + oy, s.right);
        }
        matchesWholeRedraw(s.name);
        // what a frame redrew is kept: the next still frame draws none of those tiles again
        for (const auto& [ox, oy] : s.painted) {
            SI32 sx = 0, sy = 0;
            map.TileToViewPos(s.viewX + ox, s.viewY + oy, sx, sy);
            if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
            editor->PaintAt(s.viewX + ox, s.viewY + oy, !s.right);
            ASSERT_EQ(map.UpdateTerrain(), 1) << s.name;
            const UI16 drawn = terrain->GetPixel(sx, sy);
            terrain->SetPixel(sx, sy, static_cast<UI16>(drawn ^ 0x0421));
            ASSERT_EQ(map.UpdateTerrain(), 1) << s.name;
            EXPECT_EQ(terrain->GetPixel(sx, sy), static_cast<UI16>(drawn ^ 0x0421)) << s.name << ": a kept tile drawn again";
            terrain->SetPixel(sx, sy, drawn);
            editor->PaintAt(s.viewX + ox, s.viewY + oy, s.right);
            matchesWholeRedraw(s.name);
        }
    }
}
