/*
 * Loads the fixed set of cursor files into the first slots and routes selection, display and
 * animation to the current slot. SetCursorIndex admits just valid slots, so ApplyCursor and Step
 * index the array without a range check and test only for an empty slot.
 */
#include "graphics/CursorManager.h"

#include "platform/Clock.h"

namespace {
// A file's position here is its slot, so the order must match the CURSOR_ values.
constexpr const char* kCursorFiles[] = {
    "Cursor/cursor_normal.ani",     "Cursor/cursor_click.ani",     "Cursor/cursorani_attack.ani",
    "Cursor/cursorani_grab.ani",    "Cursor/cursorani_gate.ani",   "Cursor/cursorani_npc.ani",
    "Cursor/cursorani_hammer.ani",  "Cursor/cursorani_farm.ani",   "Cursor/cursorani_mine.ani",
    "Cursor/cursorani_smatk.ani",   "Cursor/cursorani_html.ani",
};
}  // namespace

CCursorManager::CCursorManager() {
    SI32 slot = 0;
    for (const char* file : kCursorFiles) LoadCursorFile(slot++, file);
}

CCursorManager::~CCursorManager() = default;

bool CCursorManager::LoadCursorFile(SI32 slot, const char* fileName) {
    if (slot < 0 || slot >= CURSOR_SLOTS) return false;
    // Emptied before loading, so a failed load does not leave the old cursor behind.
    m_cursors[slot].reset();
    if (!fileName) return false;
    m_cursors[slot] = platform::Cursor::LoadFromFile(fileName);
    return m_cursors[slot] != nullptr;
}

void CCursorManager::SetCursorIndex(SI32 slot) {
    // Returning early for the current slot keeps repeated calls from restarting its animation.
    if (slot == m_current || slot < 0 || slot >= CURSOR_SLOTS) return;
    m_current = slot;
    // an empty slot leaves the cursor on screen as it is
    if (m_cursors[slot]) m_cursors[slot]->Restart(platform::GetMilliseconds());
}

void CCursorManager::ApplyCursor() {
    if (m_cursors[m_current]) m_cursors[m_current]->Apply();
}

void CCursorManager::Step() {
    if (m_cursors[m_current]) m_cursors[m_current]->Step(platform::GetMilliseconds());
}
