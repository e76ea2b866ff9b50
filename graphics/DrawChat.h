#pragma once
// Speech balloons over characters: what a character said, a shop sign, a notice. A balloon is
// rendered once into the shared scratch surface and kept as run-length images (text, framed
// background, title plate and title text); every frame only draws those images, fading in and out.
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "graphics/CGraphics.h"
#include "graphics/Surface16.h"
#include "platform/TextCanvas.h"

class CGlobalImage;

constexpr SI32 DRAWCHAT_WIDTH = 182;
constexpr SI32 DRAWCHAT_HEIGHT = 210;
constexpr SI32 DRAWCHAT_TITLE_HEIGHT = 45;  // the title images' height
constexpr SI32 DRAWCHAT_SPR_SLOTS = 14;
constexpr SI32 DRAWCHAT_TITLE_SLOT = 13;       // MAL.Spr: the title plate
constexpr SI32 DRAWCHAT_KINDS = 7;             // 0..6
constexpr SI32 DRAWCHAT_SHOW_FRAMES = 150;     // frames a balloon stays before it fades out
constexpr SI32 DRAWCHAT_MAX_WIDTH = 172;
constexpr SI32 DRAWCHAT_EMOTICON_IMAGE = 188;  // the global image of the small emoticons

// The shared scratch surface and the balloon sprites: one object of the client.
class CDrawChatSurface {
public:
    // Makes the 182 x 210 surface and loads the fourteen sprites (failures are reported). The
    // emoticons come from the global image table, when one is given.
    explicit CDrawChatSurface(CGlobalImage* images = nullptr, CGraphics& graphics = g_Graphics);
    ~CDrawChatSurface();
    CDrawChatSurface(const CDrawChatSurface&) = delete;
    CDrawChatSurface& operator=(const CDrawChatSurface&) = delete;

    CSurface16* GetSurface() const { return m_surface.get(); }
    // Slots 0..13 (slot 12 is never loaded); null outside them and for a sprite that did not load.
    const CSprFile* GetSpr(SI32 slot) const;
    const CSprFile* GetEmoticonSpr() const;
    CGraphics& Graphics() const { return m_graphics; }

private:
    CGraphics& m_graphics;
    CGlobalImage* m_images;
    std::unique_ptr<CSurface16> m_surface;
    CSprFile m_spr[DRAWCHAT_SPR_SLOTS];
};

// One character's balloon.
class CDrawChatBalloon {
public:
    CDrawChatBalloon();
    ~CDrawChatBalloon();
    CDrawChatBalloon(const CDrawChatBalloon&) = delete;
    CDrawChatBalloon& operator=(const CDrawChatBalloon&) = delete;

    // Lays out and renders the text (kinds 0..6; any other kind shows nothing) and shows it, fading
    // in. A fixed balloon stays until it is hidden; kinds 5 and 6 take a colour variant and a title.
    void SetText(CDrawChatSurface* surface, const char* text, bool fixed, SI32 kind, SI32 colorVariant,
                 const char* title);
    // Every frame: a balloon that is not fixed starts fading out after 150 frames.
    void Step();
    // With the point above the character's head.
    void Draw(SI32 x, SI32 y);
    // Ends the balloon and tells the game server (message 121 with the player's own char unique).
    void Hide();
    // 1, 4 or 8 by kind while shown; 0 once hidden.
    SI16 GetCategory() const { return m_category; }

    bool IsVisible() const { return m_visible; }
    bool IsFixed() const { return m_fixed; }
    bool HasTitle() const { return m_hasTitle; }
    SI32 GetKind() const { return m_kind; }
    SI32 GetWidth() const { return m_width; }
    SI32 GetHeight() const { return m_height; }
    SI32 GetTitleHeight() const { return m_titleHeight; }
    SI32 GetFrameCounter() const { return m_frameCounter; }
    SI16 GetFadeState() const { return m_fadeState; }
    // The fade level of the last Draw (0..12).
    SI32 GetFadeLevel() const { return m_level; }

    // The images as they were encoded (words, byte length), for drawing elsewhere and for tests.
    const UI16* GetTextImage(SI32* length) const;
    const UI16* GetBackgroundImage(SI32* length) const;
    const UI16* GetTitleImage(SI32* length) const;
    const UI16* GetPlateImage(SI32* length) const;

    enum : SI16 { FADE_STEADY = 0, FADE_IN = 1, FADE_OUT = 2 };

private:
    struct Image {
        std::unique_ptr<UI16[]> words;
        size_t capacity = 0;  // bytes
        SI32 length = 0;      // bytes encoded
    };
    static void Allocate(Image& image, SI32 width, SI32 height);
    // Encodes width x height of the locked surface into the image.
    void Encode(Image& image, SI32 width, SI32 height);
    void DrawBackground(CDrawChatSurface& surface);
    bool RenderTitle(CDrawChatSurface& surface, const char* title, platform::TextFont* font);

    CGraphics* m_graphics;
    Image m_background;
    Image m_text;
    Image m_plate;
    Image m_title;
    SI32 m_frameCounter = 0;
    bool m_visible = false;
    bool m_fixed = false;
    bool m_hasTitle = false;
    SI32 m_kind = 0;
    SI16 m_category = 0;
    SI16 m_fadeState = FADE_STEADY;
    SI16 m_fadeStep = 0;
    SI32 m_width = 171;
    SI32 m_height = 0;
    SI32 m_titleHeight = 0;
    SI32 m_level = 0;
};
