#pragma once
// The image-only controls: the image static, a picture that reports every mouse action on it to its
// dialog (events 8 to 15) with the point inside the picture, and the outline, a group frame around
// other controls drawn from a sprite or as a two-colour engraved rectangle.
#include <memory>

#include "NLib/NDataTypes.h"
#include "interface/CControllerObj.h"

constexpr size_t kImageStaticToolTipSize = 260;  // 259 bytes and the terminator
constexpr SI32 kWheelDelta = 120;                 // one notch of the wheel

class CImageStatic : public CControllerObj {
public:
    explicit CImageStatic(CDialogController* parent);
    ~CImageStatic() override;

    // Kind 4, no text.
    void Create(SI16 id, const char* imageFile, SI16 imageFrame, bool frameFlag, SI16 pieces, SI16 x, SI16 y,
                SI16 width, SI16 height, SI16 surfaceWidth, SI16 surfaceHeight);
    // Null turns the tooltip off; a text (259 bytes kept) turns it on with the style.
    void SetToolTip(const char* text, UI8 style);
    // The point relative to the control stored with the last event.
    void GetMousePos(SI32* x, SI32* y) const;
    void ClearMousePos() { m_siMouseX = m_siMouseY = 0; }

    void Draw(SI16 x, SI16 y, SI16 spare) override;
    bool MouseProc(UI32 message, SI16 x, SI16 y, uintptr_t* wParam, intptr_t* lParam) override;

    bool IsLeftPressed() const { return m_bLeftPressed; }
    bool IsRightPressed() const { return m_bRightPressed; }

    UI8 m_uiToolTipStyle = 1;
    SI32 m_siWheelSteps = 0;  // the last wheel turn in notches, read after event 15

private:
    void StorePos(SI16 x, SI16 y);
    void Send(SI32 event);

    bool m_bLeftPressed = false;
    bool m_bRightPressed = false;
    bool m_bToolTip = false;
    SI32 m_siMouseX = 0;
    SI32 m_siMouseY = 0;
    std::unique_ptr<char[]> m_pToolTipText;
};

class COutLine : public CControllerObj {
public:
    explicit COutLine(CDialogController* parent);
    ~COutLine() override;

    // Kind 16; the text is not used.
    void Create(SI16 id, const char* text, const char* imageFile, SI16 imageFrame, bool frameFlag, SI16 pieces,
                SI16 x, SI16 y, SI16 width, SI16 height, SI16 surfaceWidth, SI16 surfaceHeight);
    void Draw(SI16 x, SI16 y, SI16 spare) override;
};
