#pragma once
// Small members of the client that put short-lived pictures and texts over the game view: the
// friend and resident login notices, the structure-information balloon, the village-war and
// new-year notices, the notice strip, and the login background. The client builds them in its
// Create with its drawing screen's size; the frame logic steps them and the overlay drawing draws
// them.
#include <memory>
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "graphics/CGraphics.h"
#include "graphics/Surface16.h"

// The global images of the notices.
enum : SI32 {
    GIMG_FRIENDLOGIN = 60,
    GIMG_VILLAGENOTICEBACKGROUND = 65,
    GIMG_RESIDENCELOGIN = 79,
    GIMG_VILLAGEWAR_NOTICE = 175,
    GIMG_NEWYEAREVENT = 183,
};

constexpr SI32 LOGINNOTICE_TEXT = 1432;
constexpr SI32 LOGINNOTICE_RISE = 5;        // pixels a step
constexpr SI32 LOGINNOTICE_STEP_FRAMES = 3;
constexpr SI32 LOGINNOTICE_WAIT_STEPS = 50;  // the step that finds more than this ends it

class CLoginNotice {
public:
    enum Kind { Friend, Resident };
    // The notice's surface (200 x 200 for the friend notice, 200 x 100 for the resident one) over a
    // screen of the given height.
    CLoginNotice(Kind kind, SI32 screenHeight, CGraphics& graphics = g_Graphics);
    CLoginNotice(const CLoginNotice&) = delete;
    CLoginNotice& operator=(const CLoginNotice&) = delete;

    // Starts the notice with text 1432 filled with the name; nothing for a null name.
    void Show(const char* name);
    void Step();
    void Draw(SI32 x, SI32 y);

    bool IsActive() const { return m_bActive; }
    SI32 GetY() const { return m_y; }
    SI32 GetWidth() const { return 200; }
    SI32 GetHeight() const { return m_kind == Friend ? 200 : 100; }
    const char* GetText() const { return m_text; }

private:
    Kind m_kind;
    SI32 m_screenHeight;
    CGraphics& m_graphics;
    std::unique_ptr<CSurface16> m_surface;
    std::vector<UI16> m_image;
    SI32 m_imageLength = 0;
    bool m_bActive = false;
    SI32 m_frame = 0;
    SI32 m_wait = 0;
    SI32 m_y = 0;
    char m_text[256] = {};
};

class CStructInfoBalloon {
public:
    explicit CStructInfoBalloon(CGraphics& graphics = g_Graphics) : m_graphics(graphics) {}
    // The structure under the mouse (0: none) and its anchor; true when the structure changed.
    bool SetStructure(SI32 value, SI32 x, SI32 y);
    // The server's answer, taken only while a structure is current.
    void SetText(const char* text, bool show);
    void Draw(CSurface16* surface, SI32 x, SI32 y);

    SI32 GetStructure() const { return m_value; }
    bool HasText() const { return m_bHasText; }
    const char* GetText() const { return m_text; }

private:
    CGraphics& m_graphics;
    SI32 m_value = 0;
    bool m_bHasText = false;
    char m_text[256] = {};
    SI32 m_anchorX = 0;
    SI32 m_anchorY = 0;
};

// The village-war notice (kinds 1 to 4 draw their frame; it lasts 100 frames) and the new-year
// notice (400 frames; nothing in the game starts it).
class CTimedBanner {
public:
    CTimedBanner(SI32 image, SI32 frames, SI32 screenWidth, CGraphics& graphics = g_Graphics)
        : m_image(image), m_frames(frames), m_screenWidth(screenWidth), m_graphics(graphics) {}
    void Start(SI16 kind) {
        m_kind = kind;
        m_counter = 0;
        m_bActive = kind != 0;
    }
    void Step() {
        if (m_bActive && ++m_counter >= m_frames) m_bActive = false;
    }
    bool IsActive() const { return m_bActive; }
    SI16 GetKind() const { return m_kind; }

protected:
    void DrawFrame(SI32 frame, SI32 x, SI32 y);
    SI32 m_image;
    SI32 m_frames;
    SI32 m_screenWidth;
    CGraphics& m_graphics;
    bool m_bActive = false;
    SI16 m_kind = 0;
    SI32 m_counter = 0;
};

class CVillageWarNotice : public CTimedBanner {
public:
    explicit CVillageWarNotice(SI32 screenWidth, CGraphics& graphics = g_Graphics)
        : CTimedBanner(GIMG_VILLAGEWAR_NOTICE, 100, screenWidth, graphics) {}
    void Draw(SI32 x, SI32 y) {
        if (m_bActive && m_kind >= 1 && m_kind <= 4) DrawFrame(m_kind - 1, x, y);
    }
};

class CNewYearNotice : public CTimedBanner {
public:
    explicit CNewYearNotice(SI32 screenWidth, CGraphics& graphics = g_Graphics)
        : CTimedBanner(GIMG_NEWYEAREVENT, 400, screenWidth, graphics) {}
    void Start() { CTimedBanner::Start(1); }
    void Draw(SI32 x, SI32 y) {
        if (m_bActive) DrawFrame(0, x, y);
    }
};

// The notice strip: one sprite and one text (255 characters) drawn over the map view; new text is
// ignored while it is switched off.
class cltNoticeStrip {
public:
    explicit cltNoticeStrip(CGraphics& graphics = g_Graphics) : m_graphics(graphics) {}
    void SetText(const char* text);
    void Enable(bool on) { m_bEnabled = on; }
    bool IsEnabled() const { return m_bEnabled; }
    const char* GetText() const { return m_text; }
    // The sprite with the text over it at the origin, while on, with a text and a sprite.
    void Draw(SI32 x, SI32 y);
    CSprFile& Sprite() { return m_spr; }

private:
    CGraphics& m_graphics;
    CSprFile m_spr;
    char m_text[256] = {};
    bool m_bEnabled = true;
};

// The picture behind the login screens.
class CLoginBackground {
public:
    // Loads "GImg\Loading.SPR"; the offset follows the screen and the window mode.
    CLoginBackground(SI32 screenWidth, SI32 screenHeight, bool fullScreen, CGraphics& graphics = g_Graphics);
    ~CLoginBackground();
    CLoginBackground(const CLoginBackground&) = delete;
    CLoginBackground& operator=(const CLoginBackground&) = delete;

    // On the surface at (x, y) plus the offset. The Korean edition shows its government picture in
    // game states 1 and 2, loading it again only when the choice changes.
    void Draw(CSurface16* surface, SI32 x, SI32 y);

    SI32 GetOffsetX() const { return m_offsetX; }
    SI32 GetOffsetY() const { return m_offsetY; }
    const char* GetLoadedFile() const { return m_file; }
    SI32 GetLoadCount() const { return m_loads; }

private:
    void Load(const char* file);
    CGraphics& m_graphics;
    CSprFile m_spr;
    SI32 m_offsetX = 0;
    SI32 m_offsetY = 0;
    const char* m_file = nullptr;
    SI32 m_loads = 0;
};
