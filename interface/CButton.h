#pragma once
// Buttons: a static text that reacts to the mouse and the keys, shows four states (normal, pressed,
// over or focused, disabled) and reports clicks (event 0), double clicks (1) and right clicks (2) to
// its dialog; a tab-strip variant with a selected state, and a variant with an icon. The base of the
// check box, the radio button and the combo box.
#include <memory>

#include "NLib/NDataTypes.h"
#include "interface/CStaticText.h"

constexpr size_t kButtonToolTipSize = 260;  // 259 bytes and the terminator

// Button states, in the order of their frames.
enum : SI16 {
    BUTTON_STATE_NORMAL = 0,
    BUTTON_STATE_PRESSED = 1,
    BUTTON_STATE_OVER = 2,  // also focused
    BUTTON_STATE_DISABLED = 3,
};

class CButton : public CStaticText {
public:
    explicit CButton(CDialogController* parent);
    ~CButton() override;

    // Kind 5, then the text in the current format (centred on one line unless changed).
    void Create(SI16 id, const char* text, const char* imageFile, SI16 imageFrame, bool frameFlag, SI16 pieces,
                SI16 x, SI16 y, SI16 width, SI16 height, SI16 surfaceWidth, SI16 surfaceHeight);
    // Null turns the tooltip off; a text (259 bytes kept) turns it on.
    void SetToolTip(const char* text);

    void Draw(SI16 x, SI16 y, SI16 spare) override;
    // Enter or Space (WM_CHAR) on the focused button clicks it.
    bool KeyProc(UI32 message, uintptr_t* wParam, intptr_t* lParam) override;
    bool MouseProc(UI32 message, SI16 x, SI16 y, uintptr_t* wParam, intptr_t* lParam) override;
    // Clicks the button.
    void OnHotKey() override;

    bool IsLeftPressed() const { return m_bLeftPressed; }
    bool IsRightPressed() const { return m_bRightPressed; }
    bool HasToolTip() const { return m_bToolTip && m_pToolTipText && m_pToolTipText[0]; }
    const char* GetToolTip() const { return m_pToolTipText ? m_pToolTipText.get() : nullptr; }

    // The glow animation of the over state: off unless a dialog turns it on.
    bool m_bGlow = false;
    UI16 m_uiGlowStep = 0;
    UI16 m_uiGlowMode = 0;  // 0 idle, 2 glowing

protected:
    // The state of this frame; marks the tooltip wanted while the mouse is over a button with one.
    SI16 ButtonState();
    // The image of a state and then the text. A combo box (kind 10) draws its box in one frame and,
    // after the text, the arrow frame arrowFirst + state of the arrow sprite at the box's right end.
    void DrawButton(SI16 ox, SI16 oy, SI16 state, const char* arrowFile, SI16 arrowFirst);
    // The frame of a state under the glow animation, advancing it one step.
    SI32 GlowFrame(SI16 state);
    // The manager's tooltip shows the text (style 1) when the point is inside and a tooltip is set.
    void OfferToolTip(SI16 x, SI16 y);
    void MarkToolTipWanted();

    bool m_bLeftPressed = false;
    bool m_bRightPressed = false;
    bool m_bToolTip = false;
    std::unique_ptr<char[]> m_pToolTipText;
};

// A tab of a tab strip: the current tab (selected 1) shows as pressed.
class CTabButton : public CButton {
public:
    explicit CTabButton(CDialogController* parent);
    ~CTabButton() override;

    void Draw(SI16 x, SI16 y, SI16 spare) override;
    bool GetLeftPressed() const { return m_bLeftPressed; }
    void SetLeftPressed(bool pressed) { m_bLeftPressed = pressed; }

    SI32 m_siSelected = 0;  // the owner writes it
};

// A button with an icon sprite and offsets for the icon and the text, always drawn opaque.
class CIconButton : public CButton {
public:
    explicit CIconButton(CDialogController* parent);
    ~CIconButton() override;

    void Draw(SI16 x, SI16 y, SI16 spare) override;
    // A null name keeps the icon; at most 259 bytes are kept.
    void SetIconFile(const char* name);
    void SetIconFrame(SI32 frame) { m_siIconFrame = frame; }
    SI32 GetIconFrame() const { return m_siIconFrame; }
    void SetIconOffset(SI32 x, SI32 y) {
        m_siIconX = x;
        m_siIconY = y;
    }
    void SetTextOffset(SI32 x, SI32 y) {
        m_siTextX = x;
        m_siTextY = y;
    }
    void SetUserValue(SI32 value) { m_siUserValue = value; }
    SI32 GetUserValue() const { return m_siUserValue; }
    const char* GetIconFile() const { return m_szIconFile; }

private:
    char m_szIconFile[kInterfaceNameSize] = {};
    SI32 m_siIconFrame = 0;
    SI32 m_siIconX = 0;
    SI32 m_siIconY = 0;
    SI32 m_siTextX = 0;
    SI32 m_siTextY = 0;
    SI32 m_siUserValue = 0;
};
