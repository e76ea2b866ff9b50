/*
 * Plays the client core for code that reaches it through the service slot, mixing three styles of
 * fake. Callbacks are tried at the moment of the call and, when empty, give way to a fixed neutral
 * value, to no action or, for the cursor position and screen size, to the null object. Plain
 * fields such as the menu bar position, the party set and the quest views are state a test fills
 * and the overrides read. Music requests go the other way: they are recorded for the test to
 * inspect.
 */
#pragma once
// The client core's answers for tests: each question a test sets is answered by it, every other one
// by the null object; the surfaces are plain pointers a test points at its own. It fills
// the client core's slot while it lives.
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "NLib/Services.h"
#include "common/services/ClientCore.h"

namespace testsupport {

class FakeClientCore : public cltClientCore {
public:
    FakeClientCore() { SetService<cltClientCore>(this); }
    ~FakeClientCore() override { ClearService<cltClientCore>(this); }
    FakeClientCore(const FakeClientCore&) = delete;
    FakeClientCore& operator=(const FakeClientCore&) = delete;

    // These pointers are borrowed: the fake hands them out as they are and never deletes them, so
    // what a test points them at must stay alive while the code under test uses it.
    CDrawChatSurface* pclChatSurface = nullptr;
    CDrawCharNameSurface* pclNameSurface = nullptr;
    sMapEditorState* pclEditorState = nullptr;  // the map editor's state; null outside the editor

    std::function<void(const char*, cltMapClient*, SI32)> showMiniMapImage;
    std::function<void(SI32)> setMiniMapMode;
    std::function<void()> clearInterfaceDrawList;
    std::function<bool(SI32)> isKeyHeld;
    std::function<SI32()> getPointedCharId;
    std::function<void(const char*, const char*)> showNotice;
    std::function<bool()> isHideOwnChar;
    std::function<SI32()> getInspectedCharUnique;
    std::function<void(UI32)> requestQuit;
    std::function<SI32()> getScreenMode;
    std::function<SI32()> getTextLanguage;
    std::function<const char*()> getTextFontFace;
    std::function<void(SI32, SI32, SI32, SI32)> noteSeenNpc;
    std::function<bool(SI32)> hasDialog;
    std::function<void(SI32)> openDialog;
    std::function<void(SI32)> closeDialog;
    std::function<void(SI32)> markDialogDirty;
    std::function<bool(SI32&, SI32&)> getCursorPos;
    std::function<void(bool)> setMouseCapture;
    std::function<void(SI32&, SI32&)> adjustMouse;
    std::function<SI32()> getScreenXSize;
    std::function<SI32()> getScreenYSize;
    std::function<SI32()> getStatusBarHeight;
    std::function<CSprFile*(SI32)> getGlobalSpr;
    std::function<bool(CDialogController*)> deleteDialog;
    std::function<void(const cltItem&, SI32)> dropItemOutside;

    void ShowMiniMapImage(const char* path, cltMapClient* map, SI32 mapIndex) override {
        if (showMiniMapImage) showMiniMapImage(path, map, mapIndex);
    }
    void SetMiniMapMode(SI32 mode) override {
        if (setMiniMapMode) setMiniMapMode(mode);
    }
    void ClearInterfaceDrawList() override {
        if (clearInterfaceDrawList) clearInterfaceDrawList();
    }
    // The empty check comes first because calling an empty std::function throws
    // std::bad_function_call; unset, no key counts as held.
    bool IsKeyHeld(SI32 virtualKey) const override { return isKeyHeld && isKeyHeld(virtualKey); }
    sMapEditorState* GetMapEditorState() override { return pclEditorState; }
    SI32 GetPointedCharId() const override { return getPointedCharId ? getPointedCharId() : 0; }
    CDrawChatSurface* GetChatSurface() const override { return pclChatSurface; }
    CDrawCharNameSurface* GetNameSurface() const override { return pclNameSurface; }
    // Reported through showNotice; there is no callback under this method's own name.
    void ShowText(const char* title, const char* text) override {
        if (showNotice) showNotice(title, text);
    }
    bool IsHideOwnChar() const override { return isHideOwnChar && isHideOwnChar(); }
    SI32 GetInspectedCharUnique() const override { return getInspectedCharUnique ? getInspectedCharUnique() : 0; }
    void RequestQuit(UI32 clock) override {
        if (requestQuit) requestQuit(clock);
    }
    SI32 GetScreenMode() const override { return getScreenMode ? getScreenMode() : 0; }
    SI32 GetTextLanguage() const override { return getTextLanguage ? getTextLanguage() : 0; }
    // Null when unset, so code under test that needs a font face must have getTextFontFace set or
    // cope with null.
    const char* GetTextFontFace() const override { return getTextFontFace ? getTextFontFace() : nullptr; }
    void NoteSeenNpc(SI32 kind, SI32 mapIndex, SI32 x, SI32 y) override {
        if (noteSeenNpc) noteSeenNpc(kind, mapIndex, x, y);
    }
    bool HasDialog(SI32 index) const override { return hasDialog && hasDialog(index); }
    void OpenDialog(SI32 index) override {
        if (openDialog) openDialog(index);
    }
    void CloseDialog(SI32 index) override {
        if (closeDialog) closeDialog(index);
    }
    void MarkDialogDirty(SI32 index) override {
        if (markDialogDirty) markDialogDirty(index);
    }
    bool GetCursorPos(SI32& x, SI32& y) override {
        return getCursorPos ? getCursorPos(x, y) : Null().GetCursorPos(x, y);
    }
    void SetMouseCapture(bool capture) override {
        if (setMouseCapture) setMouseCapture(capture);
    }
    // The coordinates are changed in place, so without a callback they come back exactly as they
    // were passed in.
    void AdjustMouse(SI32& x, SI32& y) override {
        if (adjustMouse) adjustMouse(x, y);
    }
    SI32 GetScreenXSize() const override { return getScreenXSize ? getScreenXSize() : Null().GetScreenXSize(); }
    SI32 GetScreenYSize() const override { return getScreenYSize ? getScreenYSize() : Null().GetScreenYSize(); }
    SI32 GetStatusBarHeight() const override { return getStatusBarHeight ? getStatusBarHeight() : 0; }
    CSprFile* GetGlobalSpr(SI32 index) override { return getGlobalSpr ? getGlobalSpr(index) : nullptr; }
    // Unset, this returns false and leaves the dialog alone. A callback that returns true must
    // itself do whatever the test expects to happen to the dialog.
    bool DeleteDialog(CDialogController* dialog) override { return deleteDialog && deleteDialog(dialog); }
    // Looks at the set alone, whereas PartyDialogIsMember also needs inParty. With partyMembers
    // holding 7 and inParty false, this returns true for 7 and PartyDialogIsMember returns false.
    bool PartyDialogHasMember(SI32 charUnique) override { return partyMembers.count(charUnique) > 0; }
    bool PartyDialogIsMember(SI32 charUnique) override { return inParty && partyMembers.count(charUnique) > 0; }
    std::set<SI32> partyMembers;
    bool inParty = false;
    void DropItemOutside(const cltItem& item, SI32 slot) override {
        if (dropItemOutside) dropItemOutside(item, slot);
    }
    // Kept in call order with repeats, so a test can tell one request for a map from two.
    void PlayBackgroundMusic(SI32 mapIndex) override { musicMaps.push_back(mapIndex); }
    std::vector<SI32> musicMaps;
    // the quest guidance's menu bar and open dialogs
    void GetMenuBarPos(SI32& x, SI32& y) const override {
        x = menuBarX;
        y = menuBarY;
    }
    // Reads shownDialogs alone. OpenDialog and CloseDialog do not touch that set: after
    // OpenDialog(3) this still returns false for 3 unless the test, or its openDialog callback,
    // inserts 3.
    bool IsDialogOpen(SI32 index) const override { return shownDialogs.count(index) > 0; }
    SI32 menuBarX = 0;
    SI32 menuBarY = 0;
    std::set<SI32> shownDialogs;
    // the quest dialogs a test stands in
    cltQuestDialogView* GetQuestDialogView(SI32 index) override {
        // find is used rather than operator[], which would add a null entry for each index asked
        // about and change the map the test set up.
        auto it = questDialogs.find(index);
        return it == questDialogs.end() ? nullptr : it->second;
    }
    // The index is ignored; one view answers for all of them, null until a test sets it.
    cltSelectRewardView* GetSelectRewardView(SI32) override { return selectReward; }
    std::map<SI32, cltQuestDialogView*> questDialogs;
    cltSelectRewardView* selectReward = nullptr;
    const char* GetCurrentGameTip() const override { return gameTip; }
    const char* gameTip = nullptr;
    // Unset, it returns 0 and does not write to text, so the buffer keeps its former contents. A
    // callback gets the raw buffer and must stay within size.
    SI32 GetAreaName(SI32 mapIndex, SI32 x, SI32 y, char* text, SI32 size) override {
        return getAreaName ? getAreaName(mapIndex, x, y, text, size) : 0;
    }
    std::function<SI32(SI32, SI32, SI32, char*, SI32)> getAreaName;
};

}  // namespace testsupport
