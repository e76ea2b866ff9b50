#pragma once
// What the shared game layers and the interface toolkit ask of the client core: its calendar of the
// items' use periods (the items' own interface, which the dialogs ask through the core), notices and
// the dialogs by index (the game layers never name a dialog), its options and screen, the main
// window's keys, cursor and mouse, and the shared scratch surfaces of balloons and name tags. The
// client implements it and fills the slot once it is created; without a client (the server, tests)
// the null object answers: no calendar, nothing shown, nothing known, no key held, an 800 x 600
// screen.
#include "NLib/NDataTypes.h"
#include "common/items/ItemCalendar.h"

class CDialogController;
class CSprFile;
class CDrawCharNameSurface;
class CDrawChatSurface;
class cltFriendList;
class cltItem;
class cltMapClient;
class cltQuestDialogView;
class cltSelectRewardView;
struct sMapEditorState;

class cltClientCore : public cltItemCalendar {
public:
    ~cltClientCore() override = default;

    // ---- the client map ----
    // The minimap shows the map's picture; mode 1 is its small corner view.
    virtual void ShowMiniMapImage(const char* path, cltMapClient* map, SI32 mapIndex) = 0;
    virtual void SetMiniMapMode(SI32 mode) = 0;
    // The interface's per-frame draw list, emptied before the map's draw list.
    virtual void ClearInterfaceDrawList() = 0;
    // Whether a virtual key (platform/UiMsg.h) is held now in the main window.
    virtual bool IsKeyHeld(SI32 virtualKey) const = 0;
    // The map editor's mode, brush, chosen bits, mouse tile and map file, which the scene drawing and
    // the capture read; null outside the map editor.
    virtual sMapEditorState* GetMapEditorState() { return nullptr; }

    // ---- the characters ----
    // The id of the character under the mouse cursor, 0 for none.
    virtual SI32 GetPointedCharId() const = 0;
    // The shared scratch surfaces of the speech balloons and the name tags; null: nothing renders.
    virtual CDrawChatSurface* GetChatSurface() const = 0;
    virtual CDrawCharNameSurface* GetNameSurface() const = 0;
    // The notice dialog with a title and a body text.
    virtual void ShowText(const char* title, const char* text) = 0;
    // The option that hides the player's own character.
    virtual bool IsHideOwnChar() const = 0;
    // The char unique chosen in the character-inspection tool window; 0 for none.
    virtual SI32 GetInspectedCharUnique() const = 0;
    // The main loop closes 2,000 ms after the clock.
    virtual void RequestQuit(UI32 clock) = 0;
    virtual SI32 GetScreenMode() const = 0;
    // The language of the texts (4 draws name tags in the Dotum face); 0 unknown.
    virtual SI32 GetTextLanguage() const = 0;
    // The face of the texts over characters; null for the default face.
    virtual const char* GetTextFontFace() const = 0;
    // A character kind seen on a map at a tile, for the minimap's list.
    virtual void NoteSeenNpc(SI32 kind, SI32 mapIndex, SI32 x, SI32 y) = 0;

    // ---- the dialogs by index ----
    // The dialog of the index is built (shown or not).
    virtual bool HasDialog(SI32 index) const = 0;
    // Builds the dialog of the index on first use and opens it.
    virtual void OpenDialog(SI32 index) = 0;
    // Deletes the dialog of the index and empties its slot.
    virtual void CloseDialog(SI32 index) = 0;
    // The dialog of the index shows state that changed: it reads it again.
    virtual void MarkDialogDirty(SI32 index) = 0;

    // ---- the interface toolkit ----
    // The cursor in the main window's client coordinates; false when it cannot be told.
    virtual bool GetCursorPos(SI32& x, SI32& y) = 0;
    // Takes (true) or gives back (false) the mouse for the main window.
    virtual void SetMouseCapture(bool capture) = 0;
    // The client's correction of a client point for its tool bar.
    virtual void AdjustMouse(SI32& x, SI32& y) = 0;
    // The drawing screen's width and height in pixels, and the status bar's height at its bottom (0
    // while it is not counted).
    virtual SI32 GetScreenXSize() const = 0;
    virtual SI32 GetScreenYSize() const = 0;
    virtual SI32 GetStatusBarHeight() const = 0;
    // A sprite of the client's global image table (0 to 301), null for none (the main object's own
    // global image slot).
    virtual CSprFile* GetGlobalSpr(SI32 index) = 0;
    // A dialog of the toolkit to delete: the client's dialog table deletes it and empties its slot.
    // False when nobody took it: the toolkit deletes it through its destructor.
    virtual bool DeleteDialog(CDialogController* dialog) = 0;
    // An inventory item released over no dialog: the inventory takes the item and its slot.
    virtual void DropItemOutside(const cltItem& item, SI32 slot) = 0;
    // The party dialog's slots: whether one holds the char unique (false without the dialog), and
    // whether it does while the player is in a party.
    virtual bool PartyDialogHasMember(SI32 charUnique) = 0;
    virtual bool PartyDialogIsMember(SI32 charUnique) = 0;
    // ---- the sounds ----
    // Starts the music of a map (the war results go back to the map's music).
    virtual void PlayBackgroundMusic(SI32 mapIndex) = 0;

    // ---- the quest guidance ----
    // The menu bar's (193) place; (0, 0) until a menu bar exists.
    virtual void GetMenuBarPos(SI32& x, SI32& y) const {
        x = 0;
        y = 0;
    }
    // Whether the dialog of the index is built and shown.
    virtual bool IsDialogOpen(SI32) const { return false; }
    // The quest dialog (37 or 89) and the reward-item selection dialog (286) of the index while built;
    // null otherwise.
    virtual cltQuestDialogView* GetQuestDialogView(SI32) { return nullptr; }
    virtual cltSelectRewardView* GetSelectRewardView(SI32) { return nullptr; }
    // The game tip the client shows now (country switch 147); null while it shows none.
    virtual const char* GetCurrentGameTip() const { return nullptr; }
    // The player's friend list as the server last sent it; null while none is kept.
    virtual const cltFriendList* GetFriendList() { return nullptr; }

    // ---- the maps ----
    // The area name of a position on a map 0..399 into text (size bytes); the bytes copied, 0 when
    // none.
    virtual SI32 GetAreaName(SI32 mapIndex, SI32 x, SI32 y, char* text, SI32 size) = 0;

    // The neutral answers, while no client implements this.
    static cltClientCore& Null();
};

class cltNullClientCore final : public cltClientCore {
public:
    void ShowMiniMapImage(const char*, cltMapClient*, SI32) override {}
    void SetMiniMapMode(SI32) override {}
    void ClearInterfaceDrawList() override {}
    bool IsKeyHeld(SI32) const override { return false; }
    SI32 GetPointedCharId() const override { return 0; }
    CDrawChatSurface* GetChatSurface() const override { return nullptr; }
    CDrawCharNameSurface* GetNameSurface() const override { return nullptr; }
    void ShowText(const char*, const char*) override {}
    bool IsHideOwnChar() const override { return false; }
    SI32 GetInspectedCharUnique() const override { return 0; }
    void RequestQuit(UI32) override {}
    SI32 GetScreenMode() const override { return 0; }
    SI32 GetTextLanguage() const override { return 0; }
    const char* GetTextFontFace() const override { return nullptr; }
    void NoteSeenNpc(SI32, SI32, SI32, SI32) override {}
    bool HasDialog(SI32) const override { return false; }
    void OpenDialog(SI32) override {}
    void CloseDialog(SI32) override {}
    void MarkDialogDirty(SI32) override {}
    bool GetCursorPos(SI32& x, SI32& y) override {
        x = y = 0;
        return false;
    }
    void SetMouseCapture(bool) override {}
    void AdjustMouse(SI32&, SI32&) override {}
    SI32 GetScreenXSize() const override { return 800; }
    SI32 GetScreenYSize() const override { return 600; }
    SI32 GetStatusBarHeight() const override { return 0; }
    CSprFile* GetGlobalSpr(SI32) override { return nullptr; }
    bool DeleteDialog(CDialogController*) override { return false; }
    void DropItemOutside(const cltItem&, SI32) override {}
    bool PartyDialogHasMember(SI32) override { return false; }
    bool PartyDialogIsMember(SI32) override { return false; }
    void PlayBackgroundMusic(SI32) override {}
    SI32 GetAreaName(SI32, SI32, SI32, char*, SI32) override { return 0; }
};
