#pragma once
// The client's mouse cursors: 32 slots of animated cursors, the first eleven loaded from Cursor/ at
// creation, and which one is current. The window shows the current one on WM_SETCURSOR
// (ApplyCursor) and the main loop steps its frames (Step).
#include <memory>

#include "NLib/NDataTypes.h"
#include "platform/Cursor.h"

constexpr SI32 CURSOR_SLOTS = 32;

enum : SI32 {
    CURSOR_NORMAL = 0,
    CURSOR_CLICK = 1,  // a button held down
    CURSOR_ATTACK = 2,
    CURSOR_GRAB = 3,
    CURSOR_GATE = 4,
    CURSOR_NPC = 5,
    CURSOR_HAMMER = 6,
    CURSOR_FARM = 7,
    CURSOR_MINE = 8,
    CURSOR_SPECIAL_ATTACK = 9,
    CURSOR_HTML = 10,  // a web link
};

class CCursorManager {
public:
    // Loads slots 0 to 10; a file that cannot be loaded leaves its slot empty.
    CCursorManager();
    ~CCursorManager();
    CCursorManager(const CCursorManager&) = delete;
    CCursorManager& operator=(const CCursorManager&) = delete;

    // Nothing when the slot is current already; otherwise it becomes current and, when it holds a
    // cursor, is shown from its first frame. A slot outside 0..31 changes nothing.
    void SetCursorIndex(SI32 slot);
    SI32 GetCursorIndex() const { return m_current; }
    // Shows the current slot's cursor again (WM_SETCURSOR).
    void ApplyCursor();
    // Once per pass of the main loop: the current cursor's frames move on by the platform clock.
    void Step();

    // Fills a slot from a cursor file (replacing what it held); false, and the slot empty, when the
    // file cannot be loaded.
    bool LoadCursorFile(SI32 slot, const char* fileName);
    bool HasCursor(SI32 slot) const { return slot >= 0 && slot < CURSOR_SLOTS && m_cursors[slot]; }

private:
    std::unique_ptr<platform::Cursor> m_cursors[CURSOR_SLOTS];
    SI32 m_current = CURSOR_NORMAL;
};
