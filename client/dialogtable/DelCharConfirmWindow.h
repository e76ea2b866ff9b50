#pragma once
// The deletion confirmation window of the older tool-window interface: it asks for the seven-character
// personal code before a character is deleted, then sends the deletion request. It has no window in
// this system; its edit box, text line and shown flag are kept as state, and the keys and buttons
// are its operations. Nothing in the client shows it (the character-deletion dialog sends the same
// request itself).
#include <cstddef>
#include <string>
#include <type_traits>

#include "NLib/NDataTypes.h"

class CDelCharConfirmWindow {
public:
    static constexpr size_t kMaxCodeLength = 7;  // the edit's limit
    static constexpr size_t kCodeSize = 12;

    // Hidden.
    void Create(void* instance, void* parent);
    bool IsCreated() const { return m_bCreated; }
    // Shows the window for the character: the state cleared, the code box focused, line 1594 text
    // 1889 with the name and the level.
    void Show(void* parent, const char* name, SI32 level, UI8 slot);
    void Hide() { bShown = false; }
    // Typing into the code box: at most seven characters are kept.
    void Type(const char* text);
    // The code box's Enter and Escape key-ups.
    void OnEnter();
    void OnEscape();
    // The OK and Cancel buttons (Cancel also for the close box).
    void OnOk();
    void OnCancel();
    // True once after a confirmation, clearing it.
    bool TakeConfirmed();
    void ClearState();
    const char* GetCode() const { return m_szCode; }

    bool bShown = false;
    bool bConfirmed = false;
    UI8 uiSlot = 0;
    std::string strEdit;  // the code box
    std::string strLine;  // text line 1594
    // The last request sent, header first (18 bytes).
    UI8 uiLastRequest[18] = {};
    SI32 siRequestsSent = 0;

private:
    void TakeCode();

    bool m_bCreated = false;
    char m_szCode[kCodeSize] = {};
};
