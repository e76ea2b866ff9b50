#pragma once
// The simplest text-bearing control: a sprite background and a text rendered once into the
// control's surface and kept as a run-length image, so that a frame only blits it. The base of the
// buttons.
#include "NLib/NDataTypes.h"
#include "interface/CControllerObj.h"
#include "interface/InterfaceDraw.h"

constexpr size_t kStaticTextSize = 512;  // 511 bytes and the terminator

// DrawText formats the control classes start with.
constexpr UI32 STATICTEXT_FORMAT = 16;  // word-wrapped
constexpr UI32 BUTTON_FORMAT = 37;      // centred on one line, vertically centred
constexpr SI32 TEXTFORMAT_KEEP = -1;    // SetText keeps the stored format

// A text's extent on one line, in pixels.
struct sTextExtent {
    SI32 siWidth = 0;
    SI32 siHeight = 0;
};

class CStaticText : public CControllerObj {
public:
    explicit CStaticText(CDialogController* parent);
    ~CStaticText() override;

    // Kind 3, then the text in the current format.
    void Create(SI16 id, const char* text, const char* imageFile, SI16 imageFrame, bool frameFlag, SI16 pieces,
                SI16 x, SI16 y, SI16 width, SI16 height, SI16 surfaceWidth, SI16 surfaceHeight);
    // A null text hides the text (the stored one stays). The same text in the same format, while it
    // is shown, renders nothing and hands back the kept extent; anything else (format -1 always) is
    // kept, cut at 511 bytes, and rendered, the extent measured when one is asked for.
    void SetText(const char* text, SI32 format, sTextExtent* extent = nullptr);
    using CControllerObj::SetText;
    // Later renders lay the text out in this rectangle.
    void SetTextRect(SI32 left, SI32 top, SI32 right, SI32 bottom);

    void Draw(SI16 x, SI16 y, SI16 spare) override;
    // Renders the text again (after a font, colour or size change).
    void Refresh() override;
    // The stored text while it is shown, else null.
    const char* GetText() override;

    bool IsRendered() const { return m_bRendered; }
    const CInterfaceImage& GetTextImage() const { return m_clTextImage; }
    const char* GetStoredText() const { return m_szText; }
    const sTextExtent& GetTextExtent() const { return m_clExtent; }

protected:
    // The text image at (x, y) in the draw mode (none in mode 2).
    void DrawTextImage(SI32 x, SI32 y);
    // Renders the stored text into the surface and its image; measures it when asked.
    void Render(sTextExtent* extent);

    bool m_bRendered = false;
    char m_szText[kStaticTextSize] = {};
    CInterfaceImage m_clTextImage;
    bool m_bCustomTextRect = false;
    platform::TextRect m_rcText;
    sTextExtent m_clExtent;
};
