#pragma once
// The input method as the game's edit boxes see it, in the terms of the window system they were
// written for. The window translates the platform's text events (composition and committed text)
// into WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION, WM_IME_ENDCOMPOSITION and WM_CHAR messages;
// what a composition message is about (the string being composed, its clause attributes, the
// result) is in the input context while that message is handled. The platform has no candidate list
// to hand over: the input-method daemon draws its own at the text-input rectangle, so the context's
// list is only ever filled by tests.
//
// The keyboard device is the window that has the keyboard: the state of a key, and the text input
// with the rectangle near which the input method shows its windows. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/UiMsg.h"

namespace platform {

// One attribute byte per byte of the composition string.
enum : uint8_t {
    ATTR_INPUT = 0,
    ATTR_TARGET_CONVERTED = 1,
    ATTR_CONVERTED = 2,
    ATTR_TARGET_NOTCONVERTED = 3,
};

// The candidate list an input method offers (strings in the edition's code page).
struct ImeCandidateList {
    uint32_t style = 0;
    uint32_t selection = 0;
    uint32_t pageStart = 0;
    uint32_t pageSize = 0;
    std::vector<std::string> candidates;
};

struct ImePoint {
    bool set = false;
    int x = 0;
    int y = 0;
};

struct InputContext {
    // As of the message being handled (code-page bytes).
    std::string composition;
    std::string attributes;  // as many bytes as the composition
    std::string result;
    // The open candidate list, when there is one.
    bool hasCandidates = false;
    ImeCandidateList candidates;
    // What the program told the input method: the page starts it asked for and where it placed the
    // composition and candidate windows (the platform has no such windows; they are recorded).
    std::vector<uint32_t> pageStartRequests;
    ImePoint compositionWindow;
    ImePoint candidateWindow;
};

// The one context of the process.
InputContext& GetInputContext();
void ResetInputContext();

// ---- The translation of text events ----
// A message and, for the input-method messages, the context it is about.
struct TextEventMsg {
    UiMsg msg;
    bool setsContext = false;
    std::string composition;
    std::string attributes;
    std::string result;
};
// Writes a message's composition and result into the context (as the message is handed out).
void ApplyTextEventMsg(const TextEventMsg& m);

// Turns the platform's text events (UTF-8) into messages. A composition that starts gives
// WM_IME_STARTCOMPOSITION, each change WM_IME_COMPOSITION with GCS_COMPSTR | GCS_COMPATTR (the
// characters from start for length are the target clause), an emptied one WM_IME_ENDCOMPOSITION.
// Committed text that ends a composition gives WM_IME_COMPOSITION with GCS_RESULTSTR and then
// WM_IME_ENDCOMPOSITION; outside a composition each character of one code-page byte is a WM_CHAR
// and each run of double-byte characters one GCS_RESULTSTR message, so a double-byte character never
// arrives as two WM_CHAR bytes.
class TextEventTranslator {
public:
    void Editing(std::string_view utf8, int start, int length, std::vector<TextEventMsg>& out);
    void Input(std::string_view utf8, std::vector<TextEventMsg>& out);
    bool IsComposing() const { return m_composing; }

private:
    bool m_composing = false;
};

// ---- The keyboard device ----
struct TextInputRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

class KeyboardDevice {
public:
    virtual ~KeyboardDevice() = default;
    // Whether a virtual key is held now.
    virtual bool IsKeyHeld(int virtualKey) const = 0;
    // Starts text input (idempotent) with the input method's rectangle in client coordinates.
    virtual void StartTextInput(const TextInputRect& rect) = 0;
    // Moves the rectangle of the text input already started.
    virtual void SetTextInputRect(const TextInputRect& rect) = 0;
};

// The device the controls ask (not owned); null puts the null device back (no key held, no text
// input). A window installs itself when it is made and takes itself out when it goes.
void SetKeyboardDevice(KeyboardDevice* device);
KeyboardDevice& GetKeyboardDevice();
bool IsKeyboardDevice(const KeyboardDevice* device);

}  // namespace platform
