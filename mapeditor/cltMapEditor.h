#pragma once
// The map editor's main object (program mode 3): the client without its links, over one map that it
// paints by mode at the mouse tile and saves. Its tool bar's commands come through slot 7, its
// mouse editing through slot 27; the scene drawing and the capture read its state through the
// client core.
#include <string>

#include "client/cltClient.h"
#include "common/map/MapClientServices.h"
#include "platform/ErrorSink.h"

class CDialogController;
class cltMapClient;

// The editor's command ids (the tool bar's and the menu's).
enum : UI16 {
    EDITCMD_MINIMAP = 11,
    EDITCMD_TOOL = 33,
    EDITCMD_HEADER = 34,
    EDITCMD_SAVE = 35,
    EDITCMD_OPEN = 36,
    EDITCMD_VILLAGES = 37,
    EDITCMD_MINIMAP_SAVE = 38,
    EDITCMD_NEW = 39,
    EDITCMD_SHOW_COLLISION = 40,
    EDITCMD_RESET_COLLISION = 41,
    EDITCMD_TERRAIN_GUIDE = 42,
    EDITCMD_COLLISION_BITS = 43,
    EDITCMD_DELETE_UNIQUES = 48,
    EDITCMD_REBUILD_OBJECTS = 49,  // the menu's rebuild; no button carries it
};

// The questions and the report the editor may show in its own window.
enum : SI16 {
    EDITORBOX_QUIT = 1,
    EDITORBOX_SAVE = 2,
    EDITORBOX_REPORT = 3,
};

// The bits of the chosen-collision choice, in its order: "이동불가", then "Event1" to "Event7".
inline constexpr UI32 kEditorCollisionBits[] = {32, 64, 128, 256, 512, 1024, 2048, 8192};

class cltMapEditor : public cltClient {
public:
    // The run's identity; the program mode is 3 whatever the start-up file said. The editor's own
    // texts (its tooltips, bit names and questions) are code page 949 in every edition and are
    // drawn and shown through it.
    cltMapEditor(const char* className, void* window, void* instance, UI32 serviceArea, SI32 runMode);
    ~cltMapEditor() override;

    // Slot 13: the client's Create (no link is started: slot 28 does nothing), then the first tile
    // set, field-object set and collision bit are chosen and the game state is the in-game one (the
    // editor has no login road).
    bool Create() override;
    // The post-create step's map 0, which becomes the current map, its view at its middle.
    void LoadWorldMaps() override;
    // Slot 7: the editor's commands; false for an id it does not know.
    bool OnCommand(UI16 commandId) override;
    // Slot 27: the tile under the mouse, the tool bar's clicks, and painting while a button is held.
    void MapEditorMouseAction() override;
    // Slot 28: the editor has no link.
    void NetworkPass() override {}
    sMapEditorState* GetMapEditorState() override { return &m_state; }
    // "진짜 종료?" (Yes/No); after Yes, a changed map asks again to be saved, and a save that fails
    // keeps the editor open. Where the display shows no message box, each question is asked in the
    // editor's own window (the interface's message box) and waits there for its answer; while it
    // is open, Escape answers No.
    void OnEditorCloseRequest() override;
    void DrawEditorTools(CSurface16& backBuffer) override;
    // While a box is open in the window, the mouse goes to it and the map is not edited.
    void PushMouseEvent(const sMouseEvent& event) override;
    // The question or report open in the window (EDITORBOX_*), 0 when none.
    SI16 GetOpenBox() const { return m_siOpenBox; }
    // The message box's answer for the box it was asked for.
    void OnBoxAnswer(SI16 box, bool yes);

    // ---- the map
    // A new map of that size over the two tile sets (0: the defaults), ground set everywhere; named
    // "MainMap". False for a size outside 1..1,024 or a tile set the manager does not hold.
    bool NewMap(SI32 width, SI32 height, SI32 tileSet1, SI32 tileSet2);
    // The map file at the game path becomes the current map (its two tile sets loaded first). False,
    // reported, when the header cannot be read, names a tile set the manager does not hold, or the
    // file does not fit its header.
    bool OpenMap(const char* path);
    // "map\<name>\<name>.Map" of the map's name (the file name without its folders and extension);
    // the gates go first when the villages were removed; then the info files of the sets on the map.
    // False, reporting the file that failed, when the map or an info file could not be written: the
    // old map file is then unchanged.
    bool SaveMap();
    std::string GetSavePath() const;
    cltMapClient* GetMap() const;
    bool IsChanged() const { return m_bChanged; }
    // The header editor: the base (ground) tile set of the map; false, reported, for a set the
    // manager does not hold.
    bool SetBaseTileSet(SI32 unique);

    // ---- the tools
    void SetMode(SI32 mode) { m_state.siMode = mode; }
    SI32 GetMode() const { return m_state.siMode; }
    void SetTileSet(SI32 unique) { m_siTileSet = unique; }
    SI32 GetTileSet() const { return m_siTileSet; }
    void SetFieldObject(SI32 unique) { m_state.siFieldObjectUnique = unique; }
    void SetBrush(SI32 index) { m_siBrush = index; }
    SI32 GetBrush() const { return m_siBrush; }
    void SetCollisionBits(UI32 bits) { m_state.uiCollisionBit = bits; }
    void SetKeyScroll(bool on) { m_bKeyScroll = on; }
    // One stroke of the current mode at the tile: the left button paints, the right erases (the
    // tile mode paints the set's parent). True when the map changed.
    bool PaintAt(SI32 x, SI32 y, bool right);
    // The tile under a point of the main window's client area; false outside the map.
    bool TileAtMouse(SI32 mx, SI32 my, SI32& x, SI32& y) const;

private:
    void Ask(SI16 question);
    // The tool bar, the status line and the tooltip.
    void DrawStatus(CSurface16& backBuffer);
    void OnAnswer(SI16 question, bool yes);
    // The interface's message box in the editor's window (kind MSGBOX_KIND_*).
    void ShowInWindow(SI16 box, const char* caption, const char* text, SI16 kind);
    bool PaintTiles(cltMapClient& map, SI32 x, SI32 y, bool right);
    bool WriteSetInfos(cltMapClient& map);
    void ResetCollision(cltMapClient& map);
    void ChooseDefaults();
    void SetFileName(const char* name);

    sMapEditorState m_state;
    SI32 m_siTileSet = 0;  // the painted set of the tile mode
    SI32 m_siBrush = 0;    // the brush of the brush mode
    bool m_bChanged = false;
    bool m_bKeyScroll = true;  // the arrow keys scroll the view
    SI32 m_siPressed = 0;       // the tool-bar button under a held left button
    // A press since the last pass, and where: one let go before the pass still counts as a click.
    bool m_bLeftPressed = false;
    bool m_bRightPressed = false;
    SI32 m_siPressX = 0, m_siPressY = 0;
    SI16 m_siOpenBox = 0;
    bool m_bBoxLeftDown = false;  // the left button went down over the open box
    bool m_bShowingBox = false;
    bool m_bAnswering = false;
    CDialogController* m_pBoxOwner = nullptr;  // listed in (and freed by) the interface manager
    platform::ErrorBox m_clWindowBox;            // the reports' box before the editor's
};
