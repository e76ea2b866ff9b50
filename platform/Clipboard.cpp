/*
 * Keeps the pointer to the clipboard in use and falls back to an in-memory one while that pointer
 * is null. An installed clipboard is not owned, so it must be taken out with SetClipboard before
 * it is destroyed.
 */
#include "platform/Clipboard.h"

namespace platform {
namespace {

Clipboard* g_clipboard = nullptr;

}  // namespace

bool MemoryClipboard::SetText(std::string_view ansi) {
    if (!m_available) return false;
    m_text.assign(ansi);
    // Kept apart from m_text so that an empty text still counts as text.
    m_hasText = true;
    return true;
}

bool MemoryClipboard::HasText() const { return m_available && m_hasText; }

bool MemoryClipboard::GetText(std::string* ansi) {
    if (!HasText() || !ansi) return false;
    *ansi = m_text;
    return true;
}

void MemoryClipboard::Clear() {
    m_text.clear();
    m_hasText = false;
}

MemoryClipboard& GetMemoryClipboard() {
    static MemoryClipboard clipboard;
    return clipboard;
}

void SetClipboard(Clipboard* clipboard) { g_clipboard = clipboard; }

Clipboard& GetClipboard() { return g_clipboard ? *g_clipboard : GetMemoryClipboard(); }

// False for null, even while nothing is installed.
bool IsClipboard(const Clipboard* clipboard) { return clipboard && clipboard == g_clipboard; }

}  // namespace platform
