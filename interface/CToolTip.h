#pragma once
// The one tooltip of the interface, owned by the interface manager. A control under the mouse hands
// it a text while messages are routed (only the first control of a routing pass counts); the text is
// rendered once into a keyed surface and kept as a run-length image, and on each frame in which a
// control wants it the manager draws it beside the cursor over a translucent nine-piece frame.
// Tagged texts carry colour and weight tags:
//   <Cnn> colour nn of the item colour table   </C> black again
//   <Bn>  weight n (0 normal, 1 semi-bold, 2 bold, 3 extra-bold, 4 heavy)   </B> the font before it
// and CR LF breaks a line. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "NLib/NDataTypes.h"
#include "graphics/Surface16.h"
#include "interface/CControllerObj.h"
#include "interface/InterfaceDraw.h"

class CInterfaceMgr;

constexpr size_t kToolTipTextSize = 512;  // 511 bytes and the terminator
constexpr char kToolTipFrame[] = "NInterface/Common/Common_16X15_00_109.Spr";
constexpr UI8 TOOLTIP_STYLE_TAGGED = 1;

// Developer traces of the text tags (a tag that is not one): stderr when VARDUN_TRACE is set, or the
// sink a test installs (empty: back to stderr).
void SetTextTagTraceSink(std::function<void(const char* line)> sink);
void TextTagTrace(const char* line);

class CToolTip {
public:
    explicit CToolTip(CInterfaceMgr* owner);
    ~CToolTip();
    CToolTip(const CToolTip&) = delete;
    CToolTip& operator=(const CToolTip&) = delete;

    // The surface the text is rendered into, keyed on 0x7111; reported ("CreateOffScreen Error",
    // "CToolTip::Create") when it cannot be made, and the tooltip never shows.
    bool Create(SI16 width, SI16 height);
    // Only the first call after the manager cleared its claim counts. A text equal to the current one
    // changes nothing; another is kept (511 bytes) and rendered, tagged for style 1. Null hides it.
    void SetText(const char* text, UI8 style);
    // The box beside (x, y), a point in drawing coordinates: right of and below it by 25 pixels, or
    // left of or above it where it would pass the drawing screen less the status bar.
    void Draw(SI32 x, SI32 y);

    bool HasText() const { return m_bHasText; }
    const char* GetText() const { return m_szText; }
    SI32 GetTextWidth() const { return m_siTextWidth; }
    SI32 GetTextHeight() const { return m_siTextHeight; }
    CSurface16* GetSurface() const { return m_pSurface.get(); }
    const CInterfaceImage& GetImage() const { return m_clImage; }

    SI16 m_siFontWeight = 0;  // FW_DONTCARE
    SI16 m_siFontHeight = 13;
    SI32 m_siFontWidth = 0;
    UI32 m_uiTextColor = 0;
    SI16 m_siCursorOffset = 25;

private:
    void RenderPlain();
    void RenderTagged();
    // Fills the surface with the key and makes the image's room; false without a surface.
    bool BeginRender();
    void EndRender();
    const char* FaceName() const;

    CInterfaceMgr* m_pOwner;
    std::unique_ptr<CSurface16> m_pSurface;
    char m_szText[kToolTipTextSize] = {};
    bool m_bHasText = false;
    CInterfaceImage m_clImage;
    SI16 m_siSurfaceWidth = 0;
    SI16 m_siSurfaceHeight = 0;
    SI32 m_siTextHeight = 0;
    SI32 m_siTextWidth = 0;
};
