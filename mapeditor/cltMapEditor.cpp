/*
 * Edits one map, held in a fixed slot of the map manager: it is created, opened, painted and saved
 * here, and the tool bar and status line are drawn over it. PushMouseEvent notes presses as they
 * arrive, and MapEditorMouseAction turns them, once per pass, into a tool-bar command for
 * OnCommand or a stroke for PaintAt. Successful edits raise m_bChanged, which decides whether
 * closing also asks about saving. Questions run from Ask to OnAnswer, either directly or through a
 * box in the window whose reply comes back by OnBoxAnswer. While m_siOpenBox is set, the mouse
 * belongs to that box and not to the map.
 */
#include "mapeditor/cltMapEditor.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NotBuilt.h"
#include "client/dialogtable/ClientToolbar.h"
#include "common/records/DialogIndexMenus.h"
#include "client/frame/MainWindow.h"
#include "common/map/cltFieldObjectInfo.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltTileSetManager.h"
#include "graphics/SurfaceText.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CMsgBoxDlg.h"
#include "platform/CodePage.h"
#include "platform/ErrorSink.h"
#include "platform/Paths.h"
#include "platform/TextCanvas.h"
#include "platform/UiMsg.h"
#include "platform/Window.h"

namespace {

constexpr SI32 kEditorMapSlot = 0;  // the map manager's slot the editor works in
constexpr SI32 kMaxNewMapSize = 1024;
constexpr char kDefaultName[] = "MainMap";
// Also the caption of both questions: Ask passes it as the title whichever text it shows.
constexpr char kQuitQuestion[] = "\xC1\xF8\xC2\xA5 \xC1\xBE\xB7\xE1?";                                  // 진짜 종료?
constexpr char kSaveQuestion[] = "\xC1\xF6\xB5\xB5\xB8\xA6 \xC0\xFA\xC0\xE5\xC7\xD2\xB1\xEE\xBF\xE4?";  // 지도를 저장할까요?
// The chosen-collision choice's names, in the order of kEditorCollisionBits.
constexpr const char* kCollisionBitNames[] = {"\xC0\xCC\xB5\xBF\xBA\xD2\xB0\xA1",  // 이동불가
                                              "Event1", "Event2", "Event3", "Event4", "Event5", "Event6", "Event7"};

// The base name of a file path: without its folders (either slash) and its extension.
std::string StemOf(const char* path) {
    std::string name = path ? path : "";
    // The folders go before the dot is looked for, so a dot in a folder name cannot cut the
    // result: "a.b\Town" gives "Town", not "a".
    const size_t slash = name.find_last_of("\\/");
    if (slash != std::string::npos) name.erase(0, slash + 1);
    // Only the last dot counts: "Town.v2.Map" becomes "Town.v2". A name such as ".Map" becomes
    // empty, and GetSavePath then puts the default name in its place.
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

// 0 stands for the default set and passes even without a manager; another number needs both a
// manager and a slot in it.
bool IsRegisteredSet(const cltTileSetManager* tiles, SI32 unique) {
    return unique == 0 || (tiles && tiles->FindSlot(unique) >= 0);
}

// The owner of the boxes the editor opens in its window: a hidden dialog that hands the message
// box's answer on to the editor.
class CEditorBoxOwner : public CDialogBase {
public:
    // Holds a plain reference, so the editor has to outlive this dialog's last answer.
    explicit CEditorBoxOwner(cltMapEditor& editor) : m_editor(editor) {}
    void Create() override {
        // no remembered place: -1 is no row of the table
        CreateDialog(-1, DIALOG_KIND_TOP, nullptr, nullptr, "", "", 0, false, 0, 0, 0, 1, 1, false, false, false, 0);
        m_bKeepOnCloseAll = true;  // it lives as long as the manager
        Show(false);
    }
    // The two calls take their arguments in opposite order. bool and SI16 convert to each other
    // silently, so a swap here would still compile.
    void RetMsgBox(bool ok, SI16 box, UI8*, SI16) override { m_editor.OnBoxAnswer(box, ok); }

private:
    cltMapEditor& m_editor;
};

// The editor's own texts (its tooltips, bit names and questions) are code page 949 in every
// edition: they are drawn and shown through it, the tables' texts through the edition's.
class EditorTextScope {
public:
    // The member is initialised before the body runs, so it holds the page that was set on entry.
    // Scopes can therefore nest: each one puts back what it found.
    EditorTextScope() : m_edition(platform::GetCodePage()) { platform::SetCodePage(platform::CodePage::CP949); }
    ~EditorTextScope() { platform::SetCodePage(m_edition); }
    // A copy would restore the page a second time from its own destructor, at a moment nobody
    // chose.
    EditorTextScope(const EditorTextScope&) = delete;
    EditorTextScope& operator=(const EditorTextScope&) = delete;

private:
    platform::CodePage m_edition;
};

// Looks for a message box that is both listed and shown. ShowInWindow uses it to learn whether its
// request produced a box, and DrawEditorTools to notice that one has gone.
bool IsMsgBoxListed(const CInterfaceMgr& mgr) {
    for (const CDialogController* d = mgr.GetFront(); d; d = d->GetNextDialog())
        if (d->m_siDialogId == kMsgBoxDialogId && d->IsShown()) return true;
    return false;
}

}  // namespace

cltMapEditor::cltMapEditor(const char* className, void* window, void* instance, UI32 serviceArea, SI32 runMode)
    : cltClient(className, window, instance, PROGRAMMODE_MAPEDIT, serviceArea, runMode) {}

cltMapEditor::~cltMapEditor() {
    // The handler set in Create captures this, so it has to be replaced before the object is gone.
    // m_clWindowBox is empty when Create never took over, and then the current handler is left
    // alone.
    if (m_clWindowBox) platform::SetErrorBox(m_clWindowBox);
}

bool cltMapEditor::Create() {
    // A failed base Create returns before the error box is replaced, so the destructor then has
    // nothing to put back.
    if (!cltClient::Create()) return false;
    // a report the window's box could not show is shown in the editor's own window
    if (platform::ErrorBox box = platform::GetErrorBox()) {
        // Stored before the new handler is set, because that handler calls it first on each
        // report.
        m_clWindowBox = std::move(box);
        platform::SetErrorBox([this](const char* caption, const char* text) {
            // A non-zero answer from the earlier box is passed on as it is. Zero leads to the box
            // in the window, which does not wait: 1 is returned at once, before the user has
            // answered it.
            if (const int answer = m_clWindowBox(caption, text)) return answer;
            ShowInWindow(EDITORBOX_REPORT, caption, text, MSGBOX_KIND_OK);
            return 1;
        });
    }
    ChooseDefaults();
    // no link and no login: the editor's passes are the in-game ones from the start
    SetGameState(GAMESTATE_IN_GAME);
    return true;
}

void cltMapEditor::LoadWorldMaps() {
    // The base loads the maps first. If slot 0 is still empty afterwards, no current map is chosen
    // here, which is why the other methods test GetMap for null.
    cltClient::LoadWorldMaps();
    if (cltMapManager* maps = MainManager<cltMapManager>(this); maps && maps->GetMap(kEditorMapSlot)) {
        maps->SetCurrentMap(kEditorMapSlot);
        if (cltMapClient* map = GetMap()) map->SetViewPos(map->GetWidth() / 2, map->GetHeight() / 2);
    }
}

// Each default fills only a value that is still 0, so a tool chosen earlier is kept. The tile set
// must have TILEATB_8DIR because PaintTiles refuses a set without it.
void cltMapEditor::ChooseDefaults() {
    if (const cltTileSetManager* tiles = MainManager<cltTileSetManager>(this); tiles && !m_siTileSet)
        for (SI32 slot = 0; slot < tiles->GetTileSetCount(); ++slot)
            if (const cltTileSet* set = tiles->GetTileSet(slot); set && set->IsAtb(TILEATB_8DIR)) {
                m_siTileSet = set->siUnique;
                break;
            }
    if (const cltFieldObjectInfo* info = MainManager<cltFieldObjectInfo>(this); info && !m_state.siFieldObjectUnique)
        if (const sFieldObjectSet* set = info->GetSet(0)) m_state.siFieldObjectUnique = set->siUnique;
    // Starting on a table entry lets the bit command step on from it and the status line find its
    // name.
    if (!m_state.uiCollisionBit) m_state.uiCollisionBit = kEditorCollisionBits[0];
}

cltMapClient* cltMapEditor::GetMap() const { return GetCurrentMapClient(); }

// Null clears the name, after which GetSavePath falls back to the default one.
void cltMapEditor::SetFileName(const char* name) {
    platform::CopyText(m_state.szMapFileName, sizeof m_state.szMapFileName, name ? name : "");
}

std::string cltMapEditor::GetSavePath() const {
    // Only the stem survives, so the save path does not follow the folder a map was opened from:
    // "data\Town.map" is saved as "map\Town\Town.Map".
    std::string name = StemOf(m_state.szMapFileName);
    if (name.empty()) name = kDefaultName;
    return "map\\" + name + "\\" + name + ".Map";
}

// ---- the map ----

bool cltMapEditor::NewMap(SI32 width, SI32 height, SI32 tileSet1, SI32 tileSet2) {
    cltMapManager* maps = MainManager<cltMapManager>(this);
    cltTileSetManager* tiles = MainManager<cltTileSetManager>(this);
    // The size and tile-set checks stand before FreeAllImages, so a request they refuse leaves the
    // current map and its images untouched.
    if (!maps || width < 1 || height < 1 || width > kMaxNewMapSize || height > kMaxNewMapSize) return false;
    if (!IsRegisteredSet(tiles, tileSet1) || !IsRegisteredSet(tiles, tileSet2)) {
        ReportError("12f9nnf", "Unknown tile set in the new map's header:%d %d", tileSet1, tileSet2);
        return false;
    }
    if (tiles) {
        tiles->FreeAllImages();
        tiles->LoadMapTileSets(tileSet1, tileSet2);
    }
    const cltMapCommon* old = maps->GetMap(kEditorMapSlot);
    // The new map inherits the type of the one it replaces, read while that one still holds the
    // slot; an empty slot gives 0.
    const SI32 type = old ? old->GetMapTypeUnique() : 0;
    auto* map = new cltMapClient(kEditorMapSlot, type, width, height, tileSet1, tileSet2, pclCharTable, tiles,
                                 MainManager<cltFieldObjectInfo>(this));
    if (!maps->SetMap(kEditorMapSlot, map)) return false;
    maps->SetCurrentMap(kEditorMapSlot);
    map->SetViewPos(width / 2, height / 2);
    // Gives the save path "map\MainMap\MainMap.Map", whatever the previous map was called.
    SetFileName((std::string(kDefaultName) + ".map").c_str());
    m_bChanged = true;  // nothing of it is on disk yet
    return true;
}

bool cltMapEditor::OpenMap(const char* path) {
    cltMapManager* maps = MainManager<cltMapManager>(this);
    cltTileSetManager* tiles = MainManager<cltTileSetManager>(this);
    if (!maps || !path) return false;
    sMapHeader header{};
    // The header is read on its own first, because its two set numbers must be checked and their
    // images loaded before the map itself is read.
    if (!cltMapCommon::ReadMapHeader(path, &header)) {
        ReportError("12f9nnf", "f9j2f:%s", path);
        return false;
    }
    // a set the manager does not hold would be painted and saved as garbage
    if (!IsRegisteredSet(tiles, header.siTileSet1) || !IsRegisteredSet(tiles, header.siTileSet2)) {
        ReportError("12f9nnf", "Unknown tile set in the map header:%s (%d %d)", path, header.siTileSet1,
                    header.siTileSet2);
        return false;
    }
    if (tiles) {
        tiles->FreeAllImages();
        tiles->LoadMapTileSets(header.siTileSet1, header.siTileSet2);
    }
    const cltMapCommon* old = maps->GetMap(kEditorMapSlot);
    const SI32 type = old ? old->GetMapTypeUnique() : 0;
    // The name and m_bChanged are updated only after this succeeds, so a failed open never points
    // the next save at the file that could not be loaded.
    if (!maps->LoadMapFile(kEditorMapSlot, type, path, pclCharTable, tiles, MainManager<cltFieldObjectInfo>(this)))
        return false;
    maps->SetCurrentMap(kEditorMapSlot);
    if (cltMapClient* map = GetMap()) map->SetViewPos(map->GetWidth() / 2, map->GetHeight() / 2);
    SetFileName(path);
    m_bChanged = false;
    return true;
}

bool cltMapEditor::SaveMap() {
    cltMapClient* map = GetMap();
    if (!map) return false;
    const std::string path = GetSavePath();
    // This works on the live map, not on a copy: the gates disappear from the editor as well as
    // from the file.
    if (AreVillagesRemoved()) map->RemoveGateObjects();
    // The path from GetSavePath always holds a backslash, so the cut is well defined:
    // "map\Town\Town.Map" gives "map\Town". The result of making the folder is not tested; a
    // folder that is missing shows up as a failed map write.
    const std::string folder = path.substr(0, path.find_last_of('\\'));
    platform::MakeDirectory(folder);
    if (!map->SaveMap(path.c_str())) {
        // the map went to a file beside the old one first: the old file stands unchanged
        platform::ShowError("Error", ("Map not saved:" + path).c_str());
        return false;
    }
    // The map file is already written at this point. A failed info file still returns false and
    // leaves the name and m_bChanged as they were, so a quit that was waiting for this save does
    // not go on.
    if (!WriteSetInfos(*map)) return false;
    SetFileName(path.c_str());
    m_bChanged = false;
    return true;
}

bool cltMapEditor::WriteSetInfos(cltMapClient& map) {
    cltFieldObjectInfo* info = MainManager<cltFieldObjectInfo>(this);
    if (!info) return true;
    // A set, so that an info file is written once however many tiles carry its objects: tiles with
    // 7, 0, 7 and 3 lead to files for 3 and 7, since 0 means no object.
    std::set<SI32> uniques;
    for (SI32 y = 0; y < map.GetHeight(); ++y)
        for (SI32 x = 0; x < map.GetWidth(); ++x)
            if (const SI32 unique = map.GetFieldObjectAt(x, y)) uniques.insert(unique);
    // Only a failed write turns this false, and the loop still goes on to the remaining sets. An
    // object of no known set is reported but does not fail the save.
    bool ok = true;
    for (SI32 unique : uniques) {
        const sFieldObjectSet* set = info->GetSetByUnique(unique);
        if (!set) {
            // an info file is named by its set: without one there is nothing it could describe
            ReportError("Error", "Field object of no known set:%d", unique);
            continue;
        }
        if (!set->IsInfoRead()) continue;  // nothing was read that could be written back
        char path[128];
        set->MakeInfoPath(path, sizeof path);
        if (!set->WriteInfo(path)) {
            platform::ShowError("Error", (std::string("Set info not saved:") + path).c_str());
            ok = false;
        }
    }
    return ok;
}

bool cltMapEditor::SetBaseTileSet(SI32 unique) {
    cltMapClient* map = GetMap();
    cltTileSetManager* tiles = MainManager<cltTileSetManager>(this);
    if (!map) return false;
    // 0 is refused here although IsRegisteredSet accepts it: a base set has to be named.
    if (unique < 1 || !IsRegisteredSet(tiles, unique)) {
        ReportError("12f9nnf", "Unknown base tile set:%d", unique);
        return false;
    }
    // Only the header's first set number changes; this method repaints no tile.
    map->GetHeader().siTileSet1 = unique;
    if (tiles) tiles->LoadImages(unique);
    m_bChanged = true;
    return true;
}

// ---- painting ----

bool cltMapEditor::TileAtMouse(SI32 mx, SI32 my, SI32& x, SI32& y) const {
    const cltMapClient* map = GetMap();
    if (!map) return false;
    // the tile whose diamond holds the back-buffer point
    SI32 cx, cy;
    map->TileToViewPos(0, 0, cx, cy);
    // u and v are the distances from the centre of tile (0,0) in tile widths (80) and heights
    // (40); the margins turn the client point into a back-buffer one. One step in x is 40 right
    // and 20 down, so that point has u = v = 0.5 and gives x = floor(1.5) = 1, y = floor(0.5) = 0.
    const double u = (mx + kViewMarginX - cx) / 80.0, v = (my + kViewMarginY - cy) / 40.0;
    // floor, not a plain cast: a cast rounds towards zero, so -0.3 would become 0 and points just
    // outside the map would count as its first row.
    x = static_cast<SI32>(std::floor(u + v + 0.5));
    y = static_cast<SI32>(std::floor(v - u + 0.5));
    return map->IsInMap(x, y);
}

bool cltMapEditor::PaintTiles(cltMapClient& map, SI32 x, SI32 y, bool right) {
    const cltTileSetManager* tiles = map.GetTileSetManager();
    const cltTileSet* set = tiles ? tiles->GetTileSetOfUnique(m_siTileSet) : nullptr;
    // A set without a parent becomes null here, so the right button then paints nothing.
    if (set && right) set = set->pclParent;
    if (!set || !set->IsAtb(TILEATB_8DIR) || set->IsAtb(TILEATB_NODIR)) return false;
    const bool overlay = set->IsAtb(TILEATB_LAYER2);
    // Integer division makes the square's side odd: sizes 0 and 1 paint one tile, 2 and 3 paint
    // 3x3, 4 and 5 paint 5x5.
    const SI32 half = m_state.siBrushSize / 2;
    bool changed = false;
    for (SI32 ty = y - half; ty <= y + half; ++ty)
        for (SI32 tx = x - half; tx <= x + half; ++tx) {
            // Tiles beyond the edge are skipped one by one, so a brush at the border still paints
            // the part that lies inside.
            if (!map.IsInMap(tx, ty)) continue;
            // Sets with TILEATB_LAYER2 go to layer 1, the others to layer 0. The call stands in
            // its own statement because behind the || below it would be skipped once changed is
            // true.
            const SI32 done = overlay ? map.PaintTerrain4(1, tx, ty, set->siUnique) : map.PaintTerrain2(0, tx, ty, set->siUnique);
            changed = changed || done;
        }
    return changed;
}

bool cltMapEditor::PaintAt(SI32 x, SI32 y, bool right) {
    cltMapClient* map = GetMap();
    if (!map || !map->IsInMap(x, y)) return false;
    const UI32 bits = m_state.uiCollisionBit;
    bool changed = false;
    switch (m_state.siMode) {
        case MAPEDIT_MODE_TILE: changed = PaintTiles(*map, x, y, right); break;
        case MAPEDIT_MODE_FIELDOBJECT:
            // The right button removes what stands on the tile, whichever object is chosen.
            changed = right ? map->RemoveFieldObject(x, y) : map->PlaceFieldObject(x, y, m_state.siFieldObjectUnique, 0);
            break;
        case MAPEDIT_MODE_BRUSH:
            changed = right ? map->RemoveFieldObject(x, y) : map->PlaceBrushObject(x, y, m_siBrush);
            break;
        case MAPEDIT_MODE_COLLISION:
        case MAPEDIT_MODE_BLOCKBRUSH: {
            // the collision mode marks the tile, the square block brush the brush's square
            const SI32 half = m_state.siMode == MAPEDIT_MODE_BLOCKBRUSH ? m_state.siBrushSize / 2 : 0;
            for (SI32 ty = y - half; ty <= y + half; ++ty)
                for (SI32 tx = x - half; tx <= x + half; ++tx) {
                    if (!map->IsInMap(tx, ty)) continue;
                    // The whole word is compared before and after, so marking a tile that already
                    // has the bits does not count as a change.
                    const UI16 before = map->GetCollisionWord(tx, ty);
                    if (right) map->ClearCollision(tx, ty, bits);
                    else map->SetCollision(tx, ty, bits);
                    changed = changed || before != map->GetCollisionWord(tx, ty);
                }
            break;
        }
        default: break;
    }
    // The flag is only raised here, never lowered: a stroke that changes nothing must not hide
    // earlier unsaved ones.
    if (changed) m_bChanged = true;
    return changed;
}

void cltMapEditor::MapEditorMouseAction() {
    cltMapClient* map = GetMap();
    if (!map) return;
    // Scrolling comes before TileAtMouse, so the tile is worked out from the view as it stands
    // after the scroll.
    if (m_bKeyScroll) map->ScrollByKeys();
    m_state.siMouseX = siMouseX;
    m_state.siMouseY = siMouseY;
    SI32 x = 0, y = 0;
    const bool inMap = TileAtMouse(siMouseX, siMouseY, x, y);
    // Outside the map these still hold the computed tile, which may be negative; with no hit test
    // on them, inMap alone tells whether they can be used.
    m_state.siMouseTileX = x;
    m_state.siMouseTileY = y;

    sMouseClickState& clicks = MouseClickState;
    const bool leftPressed = m_bLeftPressed, rightPressed = m_bRightPressed;
    // Cleared before the early returns below, so a press spent on a box or the bar cannot paint in
    // a later pass.
    m_bLeftPressed = m_bRightPressed = false;
    if (m_siOpenBox) {
        // the clicks were the box's
        clicks.siLeftDown = clicks.siLeftReleased = clicks.siRightDown = clicks.siRightReleased = 0;
        clicks.siDoubleClick = clicks.siDoubleClickReleased = 0;
        m_siPressed = 0;
        return;
    }
    if (pclToolbar && siMouseY >= 0 && siMouseY < CClientToolbar::kBarHeight) {
        // the bar takes the clicks over it: a command runs when the button is let go on it
        const SI32 command = pclToolbar->HitTest(siMouseX, siMouseY);
        // While the button is held, the armed command follows the mouse. A press already let go
        // before this pass is judged by where it went down. In the pass that only sees the
        // release, the armed command stays.
        if (clicks.siLeftDown) m_siPressed = command;
        else if (leftPressed) m_siPressed = m_siPressY >= 0 && m_siPressY < CClientToolbar::kBarHeight
                                                ? pclToolbar->HitTest(m_siPressX, m_siPressY)
                                                : 0;
        if (clicks.siLeftReleased) {
            clicks.siLeftReleased = 0;
            const SI32 pressed = m_siPressed;
            m_siPressed = 0;
            // Press and release must name the same button: armed on 35 and released on 35 saves,
            // released on 36 does nothing. 0 is no button.
            if (command && command == pressed) OnCommand(static_cast<UI16>(command));
        }
        // The full width of the bar's strip ends here, gaps between buttons included, so nothing
        // is painted on the map beneath it.
        return;
    }
    // Leaving the bar disarms the button, so letting go on the map runs no command.
    m_siPressed = 0;
    if (clicks.siLeftDown || clicks.siRightDown) {
        // With both buttons down the left one wins, and the stroke paints instead of erasing.
        if (inMap) PaintAt(x, y, !clicks.siLeftDown);
        return;
    }
    // pressed and let go since the last pass: the click paints once where it was pressed
    const bool overBar = pclToolbar && m_siPressY >= 0 && m_siPressY < CClientToolbar::kBarHeight;
    SI32 px = 0, py = 0;
    // Uses the point of the press, not the present mouse position, which may have moved on. A
    // press that began on the bar is left out.
    if ((leftPressed || rightPressed) && !overBar && TileAtMouse(m_siPressX, m_siPressY, px, py))
        PaintAt(px, py, !leftPressed);
}

void cltMapEditor::ResetCollision(cltMapClient& map) {
    for (SI32 y = 0; y < map.GetHeight(); ++y)
        for (SI32 x = 0; x < map.GetWidth(); ++x) map.ClearCollision(x, y, BLOCK_EDITOR_BITS);
    // Runs after the loops, so it works from the cleared words. The map then counts as changed
    // even if no tile had a bit to clear.
    map.MakeBlockInfo();
    m_bChanged = true;
}

// ---- commands ----

bool cltMapEditor::OnCommand(UI16 commandId) {
    cltMapClient* map = GetMap();
    // True means that the id is known, not that the command succeeded: a refused or failed action
    // still returns true.
    switch (commandId) {
        case EDITCMD_NEW: {
            // The new map takes over the size and tile sets of the current one; without one it is
            // 64x64 over the default sets.
            const SI32 w = map ? map->GetWidth() : 64, h = map ? map->GetHeight() : 64;
            NewMap(w, h, map ? map->GetHeader().siTileSet1 : 0, map ? map->GetHeader().siTileSet2 : 0);
            return true;
        }
        // Reads the file at the path a save would write, so the map on disk replaces the one being
        // edited.
        case EDITCMD_OPEN: OpenMap(GetSavePath().c_str()); return true;
        case EDITCMD_SAVE: SaveMap(); return true;
        // Steps through the modes and wraps to 0 after MAPEDIT_MODE_BLOCKBRUSH, which therefore
        // has to stay the highest mode number.
        case EDITCMD_TOOL: m_state.siMode = (m_state.siMode + 1) % (MAPEDIT_MODE_BLOCKBRUSH + 1); return true;
        case EDITCMD_HEADER: {
            // the next registered ground set becomes the base
            const cltTileSetManager* tiles = MainManager<cltTileSetManager>(this);
            if (!map || !tiles) return true;
            const SI32 count = tiles->GetTileSetCount();
            // A header value of 0 is searched for as set 1.
            const SI32 current = tiles->FindSlot(map->GetHeader().siTileSet1 ? map->GetHeader().siTileSet1 : 1);
            for (SI32 k = 1; k <= count; ++k) {
                // Adding count keeps the index from going negative when the current set was not
                // found: slot -1 with k = 1 and 5 sets gives 5 % 5 = 0. The last step, k = count,
                // comes back to the current set. With no sets the loop never runs, so there is no
                // division by zero.
                const cltTileSet* set = tiles->GetTileSet((current + k + count) % count);
                if (set && set->IsAtb(TILEATB_BASE)) {
                    SetBaseTileSet(set->siUnique);
                    break;
                }
            }
            return true;
        }
        case EDITCMD_TERRAIN_GUIDE: NotBuilt("cltMapEditor::OpenTerrainGuide"); return true;
        case EDITCMD_MINIMAP: CreateInterface(DLG_MINIMAP, false); return true;
        case EDITCMD_MINIMAP_SAVE:
            if (map) map->CaptureMap();
            return true;
        case EDITCMD_VILLAGES: ToggleVillages(); return true;
        case EDITCMD_SHOW_COLLISION:
            // A matter of display only, so the map is not marked as changed.
            if (map) map->bCollisionOverlay = map->bCollisionOverlay ? 0 : 1;
            return true;
        case EDITCMD_RESET_COLLISION:
            if (map) ResetCollision(*map);
            return true;
        case EDITCMD_COLLISION_BITS: {
            SI32 k = 0;
            while (k < 8 && kEditorCollisionBits[k] != m_state.uiCollisionBit) ++k;
            // 2048 at index 6 moves to 8192 at index 7, and that wraps to 32 at index 0. The 8 is
            // the length of kEditorCollisionBits and has to change with it, here and in
            // DrawStatus.
            m_state.uiCollisionBit = kEditorCollisionBits[(k + 1) % 8];
            return true;
        }
        case EDITCMD_DELETE_UNIQUES:
            // Marks the map only when at least one object was deleted.
            if (map && map->DeleteFieldObjectsOfSet(m_state.siFieldObjectUnique) > 0) m_bChanged = true;
            return true;
        case EDITCMD_REBUILD_OBJECTS:
            if (map) {
                map->RebuildFieldObjects();
                m_bChanged = true;
            }
            return true;
        default: return false;
    }
}

void cltMapEditor::OnEditorCloseRequest() {
    // A close request during an open box answers that box instead of stacking a second question on
    // it.
    if (m_siOpenBox) {
        // the box in the window takes Escape as its close button: No
        if (CInterfaceMgr* mgr = MainManager<CInterfaceMgr>(this)) {
            uintptr_t key = platform::VK_ESCAPE;
            intptr_t none = 0;
            mgr->MsgProc(platform::WM_KEYDOWN, &key, &none);
        }
        return;
    }
    Ask(EDITORBOX_QUIT);
}

void cltMapEditor::Ask(SI16 question) {
    // Without a window the question is dropped and the editor stays open.
    if (!pclWindow) return;
    const char* text = question == EDITORBOX_QUIT ? kQuitQuestion : kSaveQuestion;
    platform::Window::Answer answer;
    {
        // Its block ends before the answer is handled: OnAnswer may save and report errors, and
        // those texts need the edition's code page again.
        EditorTextScope own;
        answer = pclWindow->Ask(kQuitQuestion, text);
    }
    switch (answer) {
        case platform::Window::Answer::Yes: OnAnswer(question, true); break;
        case platform::Window::Answer::No: OnAnswer(question, false); break;
        // nobody saw it: it is asked again in the window, and waits there
        case platform::Window::Answer::NotShown: ShowInWindow(question, kQuitQuestion, text, MSGBOX_KIND_OKCANCEL); break;
    }
}

// Carries the quit across two questions. Yes to quitting ends at once for an unchanged map;
// otherwise the save question follows, and the quit waits for its answer. No to saving quits
// without it. The answer to a report ends in the last branch and does nothing.
void cltMapEditor::OnAnswer(SI16 question, bool yes) {
    if (question == EDITORBOX_QUIT) {
        if (!yes) return;
        if (m_bChanged) {
            Ask(EDITORBOX_SAVE);
            return;
        }
    } else if (question == EDITORBOX_SAVE) {
        if (yes && !SaveMap()) return;
    } else {
        return;
    }
    QuitRequestTime.store(1);
}

void cltMapEditor::OnBoxAnswer(SI16 box, bool yes) {
    // Drops an answer for a box other than the one now open.
    if (box != m_siOpenBox) return;
    // Cleared before OnAnswer, which may open the save question and set this again; clearing it
    // afterwards would wipe out the new box.
    m_siOpenBox = 0;
    m_bBoxLeftDown = false;
    // Tells ShowInWindow that the message box is still inside its own call, so the manager's
    // pending deletes must wait.
    m_bAnswering = true;
    OnAnswer(box, yes);
    m_bAnswering = false;
}

void cltMapEditor::ShowInWindow(SI16 box, const char* caption, const char* text, SI16 kind) {
    CInterfaceMgr* mgr = MainManager<CInterfaceMgr>(this);
    // a report made while the box itself is being built would only replace it
    if (!mgr || m_bShowingBox) return;
    // Building the box can itself raise a report, which comes back into this method through the
    // error handler; the flag stops it at the test above.
    m_bShowingBox = true;
    // a box answered a moment ago is not taken for this one; while one is answering, it is the box
    // the next question takes
    if (!m_bAnswering) mgr->ProcessDeletes();
    // The manager may have freed the owner since the last box, so the kept pointer is looked up in
    // its list before it is used again.
    if (!m_pBoxOwner || !mgr->IsDialog(m_pBoxOwner)) {
        auto* owner = new CEditorBoxOwner(*this);
        owner->Create();
        m_pBoxOwner = owner;
    }
    sMsgBox request{};
    request.pOwner = m_pBoxOwner;
    platform::CopyText(request.szTitle, sizeof request.szTitle, caption ? caption : "");
    platform::CopyText(request.szText, sizeof request.szText, text ? text : "");
    request.siKind = kind;
    // The number travels with the box and returns through RetMsgBox, which is how OnBoxAnswer
    // knows the question.
    request.siMsgNumber = box;
    {
        // a report's text is the tables'; a question is the editor's own
        std::optional<EditorTextScope> own;
        if (box != EDITORBOX_REPORT) own.emplace();
        mgr->ShowMsgBox(&request, nullptr, 0);
    }
    // without the box nothing could take the input it would hold
    if (IsMsgBoxListed(*mgr)) {
        m_siOpenBox = box;
        // The release of a press made before this box opened must not reach it as a click.
        m_bBoxLeftDown = false;
    }
    m_bShowingBox = false;
}

void cltMapEditor::PushMouseEvent(const sMouseEvent& event) {
    // Without an open box, or without a manager to take the input, events follow the ordinary
    // path.
    CInterfaceMgr* mgr = m_siOpenBox ? MainManager<CInterfaceMgr>(this) : nullptr;
    if (!mgr) {
        // A double click counts as a left press. The note is needed because a press and its
        // release may both arrive between two passes, when the button state alone would show
        // nothing held.
        if (!event.uiMoved && (event.siLeft == 1 || event.siDouble == 1 || event.siRight == 1)) {
            (event.siRight == 1 ? m_bRightPressed : m_bLeftPressed) = true;
            m_siPressX = event.siX;
            m_siPressY = event.siY;
        }
        cltClient::PushMouseEvent(event);
        return;
    }
    UI32 message = 0;
    uintptr_t buttons = 0;
    if (event.uiMoved) {
        message = platform::WM_MOUSEMOVE;
    } else if (event.siLeft == 1 || event.siDouble == 1) {
        message = platform::WM_LBUTTONDOWN;
        buttons = platform::MK_LBUTTON;
        m_bBoxLeftDown = true;
    } else if (event.siLeft == 0 && event.siRight == 0 && m_bBoxLeftDown) {
        message = platform::WM_LBUTTONUP;  // the release of the left button
        m_bBoxLeftDown = false;
    } else {
        // Right clicks and other events end here: they reach neither the box nor the map.
        return;
    }
    intptr_t point = platform::MakePointLParam(event.siX, event.siY);
    mgr->MsgProc(message, &buttons, &point);
}

// ---- drawing ----

void cltMapEditor::DrawStatus(CSurface16& back) {
    if (pclToolbar) pclToolbar->Draw(back, kViewMarginX, kViewMarginY, m_siPressed, AreVillagesRemoved());
    // the status line: mode, brush, chosen bits and the file
    SI32 k = 0;
    while (k < 8 && kEditorCollisionBits[k] != m_state.uiCollisionBit) ++k;
    char text[400];
    // The length limit cuts a long path instead of overrunning the buffer. The trailing * marks
    // unsaved changes.
    std::snprintf(text, sizeof text, "mode %d  brush %d  set %d  object %d  %s  %s%s", m_state.siMode,
                  m_state.siBrushSize, m_siTileSet, m_state.siFieldObjectUnique, k < 8 ? kCollisionBitNames[k] : "",
                  GetSavePath().c_str(), m_bChanged ? " *" : "");
    // Stays in force to the end of the method, so it covers the tooltip as well.
    EditorTextScope own;  // the status line and the tooltips are the editor's
    platform::TextCanvas canvas(TextSurfaceOf(back));
    canvas.SetBkMode(platform::BK_TRANSPARENT);
    canvas.SetTextColor(platform::TextRGB(255, 255, 255));
    canvas.TextOut(kViewMarginX + 4, kViewMarginY + CClientToolbar::kBarHeight + 4, text, -1);
    // the tooltip of the button under the mouse (slot 3), below the bar
    if (pclToolbar && siMouseY >= 0 && siMouseY < CClientToolbar::kBarHeight)
        if (const char* tip = GetToolbarText(pclToolbar->HitTest(siMouseX, siMouseY))) {
            canvas.SetBkMode(platform::BK_OPAQUE);
            canvas.SetBkColor(platform::TextRGB(255, 255, 225));
            canvas.SetTextColor(platform::TextRGB(0, 0, 0));
            canvas.TextOut(kViewMarginX + siMouseX, kViewMarginY + CClientToolbar::kBarHeight + 20, tip, -1);
        }
}

void cltMapEditor::DrawEditorTools(CSurface16& back) {
    CInterfaceMgr* mgr = MainManager<CInterfaceMgr>(this);
    // a box gone without an answer (closed with every dialog) leaves its question unanswered
    if (m_siOpenBox && (!mgr || !IsMsgBoxListed(*mgr))) m_siOpenBox = 0;
    DrawStatus(back);
    // the box in the window, over everything
    if (m_siOpenBox && mgr) {
        // The same choice of code page as in ShowInWindow, repeated because the box's text is
        // drawn in each pass, long after that scope ended.
        std::optional<EditorTextScope> own;
        if (m_siOpenBox != EDITORBOX_REPORT) own.emplace();
        mgr->Draw(&back, static_cast<SI16>(GetMapOriginX()), static_cast<SI16>(GetMapOriginY()));
    }
}
