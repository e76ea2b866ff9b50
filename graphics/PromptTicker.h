#pragma once
// The prompt ticker: server notices and announcements that scroll right to left through a strip of
// 750 x 25 pixels above the game view. Message handlers add prompts, the frame logic moves them and
// re-renders the strip into a run-length image, and the scene drawing draws the image. A prompt may
// carry a link: while the mouse is over it, it is underlined and its link is the current one.
#include <list>
#include <memory>
#include <vector>

#include "NLib/NDataTypes.h"
#include "graphics/CGraphics.h"
#include "graphics/Surface16.h"

namespace platform {
class TextFont;
}

constexpr SI32 PROMPT_STRIP_WIDTH = 750;
constexpr SI32 PROMPT_STRIP_HEIGHT = 25;
constexpr SI32 PROMPT_MAX_HELD = 40;  // a prompt is added only while at most this many are held
constexpr size_t PROMPT_TEXT_SIZE = 128;
constexpr size_t PROMPT_LINK_SIZE = 260;
constexpr SI32 PROMPT_STEP = 2;      // pixels a frame
constexpr SI32 PROMPT_GAP = 20;      // between the end of one prompt and the start of the next
constexpr SI32 PROMPT_SCREEN_X = 195;  // the strip's left edge, right of the view origin

struct CPromptItem {
    UI32 uiColor = 0;  // 0x00BBGGRR
    char szText[PROMPT_TEXT_SIZE] = {};
    char szLink[PROMPT_LINK_SIZE] = {};
    SI32 siRepeat = 0;  // crossings to make; 0 or less repeats until Clear
    SI32 siShown = 0;
    SI32 siX = PROMPT_STRIP_WIDTH;
    bool bMoving = false;
};

// What Update needs of the client each frame: the map-view origin, the mouse point in drawing
// coordinates and the strip's vertical offset.
struct sPromptView {
    SI32 originX = 0;
    SI32 originY = 0;
    SI32 mouseX = -100000;
    SI32 mouseY = -100000;
    SI32 stripOffsetY = 0;
};

class CPromptMgr {
public:
    explicit CPromptMgr(CGraphics& graphics = g_Graphics);
    ~CPromptMgr();
    CPromptMgr(const CPromptMgr&) = delete;
    CPromptMgr& operator=(const CPromptMgr&) = delete;

    // The strip's surface, its image buffer and the two fonts; failures are reported and leave the
    // ticker without a surface (Update then does nothing).
    void Create();
    // False for a text already held and while more than 40 prompts are held.
    bool AddPrompt(const char* text, const char* link, SI32 repeat, UI32 color);
    // Once a logic frame: moves the prompts and renders the strip.
    void Update(const sPromptView& view);
    // The strip's image at (x, y) of the locked surface, when there are prompts and it is ready.
    void Draw(SI32 x, SI32 y);
    void Clear();
    // The prompts and both fonts.
    void Destroy();

    bool HasLink() const { return m_bLink; }
    const char* GetLink() const { return m_szLink; }
    SI32 GetCount() const { return static_cast<SI32>(m_items.size()); }
    const std::list<CPromptItem>& Items() const { return m_items; }
    bool HasSurface() const { return m_surface != nullptr; }
    bool IsImageReady() const { return m_bReady; }
    // The font the prompt was last drawn with was the underlined one.
    const platform::TextFont* GetUnderlineFont() const { return m_underline.get(); }
    const platform::TextFont* LastFontUsed() const { return m_lastFont; }

private:
    CGraphics& m_graphics;
    std::list<CPromptItem> m_items;
    std::unique_ptr<CSurface16> m_surface;
    std::vector<UI16> m_image;
    SI32 m_imageLength = 0;
    bool m_bReady = false;
    std::unique_ptr<platform::TextFont> m_normal;
    std::unique_ptr<platform::TextFont> m_underline;
    const platform::TextFont* m_lastFont = nullptr;
    char m_szLink[PROMPT_LINK_SIZE] = {};
    bool m_bLink = false;
};

// The one ticker of the process: built before the client object and kept until the program ends.
extern CPromptMgr g_PromptMgr;
