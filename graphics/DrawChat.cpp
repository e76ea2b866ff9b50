/*
 * Turns a line of text into a speech balloon and shows it with a fade. SetText does the layout and
 * encodes up to four images through the one scratch surface: text first, then the framed
 * background sized from that text, then the title and its plate. Each stage wipes the surface, so
 * each must be encoded before the next begins. Afterwards Step counts the frames and decides when
 * the fade-out starts, while Draw advances the fade and puts the images on screen. When the
 * fade-out is over, or a layout does not fit, Hide ends the balloon and reports it to the host.
 */
#include "graphics/DrawChat.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/NLog.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "graphics/GraphicsHost.h"
#include "graphics/EncBuffer.h"
#include "graphics/FontCache.h"
#include "graphics/GlobalImages.h"
#include "graphics/SurfaceText.h"

namespace {

struct SprFile {
    const char* path;
    const char* text;  // of the load-failure report
};
constexpr SprFile kSprFiles[DRAWCHAT_SPR_SLOTS] = {
    {"./Interface/DrawChat/DrawChat.Spr", "fdsf"},  {"./Interface/DrawChat/Tail.Spr", "fdsf"},
    {"./Interface/DrawChat/DrawChat1.Spr", "fdsf"}, {"./Interface/DrawChat/Tail1.Spr", "fdsf"},
    {"./Interface/DrawChat/DrawChat2.Spr", "fdsf"}, {"./Interface/DrawChat/Tail2.Spr", "fdsf"},
    {"./Interface/DrawChat/DrawChat3.Spr", "fdsf"}, {"./Interface/DrawChat/Tail3.Spr", "fdsf"},
    {"./Interface/DrawChat/DrawChat4.Spr", "24dsf4"}, {"./Interface/DrawChat/Tail4.Spr", "fdsf"},
    {"./Interface/DrawChat/DrawChat5.Spr", "b332df"}, {"./Interface/DrawChat/Tail5.Spr", "bw3r"},
    {nullptr, nullptr},                               {"./Interface/DrawChat/MAL.Spr", "75gh4"},
};

constexpr platform::TextColor kKindColor[5] = {
    platform::TextRGB(0, 0, 0),     platform::TextRGB(131, 0, 0),   platform::TextRGB(0, 59, 169),
    platform::TextRGB(124, 52, 31), platform::TextRGB(180, 244, 210),
};

// The variant counts only from kind 5 up. A negative kind would index before the table; SetText
// turns those away first.
platform::TextColor KindColor(SI32 kind, SI32 variant) {
    if (kind < 5) return kKindColor[kind];
    switch (variant) {
        case 1: return platform::TextRGB(239, 220, 138);
        case 2: return platform::TextRGB(244, 244, 244);
        case 3: return platform::TextRGB(180, 244, 210);
        default: return platform::TextRGB(0, 0, 0);
    }
}

// A frame sprite sits in an even slot with its tail in the next one: kind 3 uses slots 6 and 7.
// Kinds 5 and 6 share slots 10 and 11.
SI32 FrameSlot(SI32 kind) { return kind >= 5 ? 10 : kind * 2; }
SI16 CategoryOf(SI32 kind) { return kind == 0 ? 1 : kind == 1 ? 4 : 8; }

// The layout rectangle of the text (right and bottom exclusive).
constexpr platform::TextRect kTextRect{4, 4, 167, 185};
constexpr SI32 kLineBreakWidth = 167;

struct Emoticon {
    SI32 x;
    SI32 y;
    SI32 frame;
};

// Blanks put in wherever the running width passes 167 pixels, so that word breaking can break runs
// without blanks.
std::string BreakLongRuns(platform::TextCanvas& canvas, const char* text) {
    std::string out;
    const SI32 length = static_cast<SI32>(std::strlen(text));
    // The width since the last blank put in here; blanks already in the text do not restart it.
    // With characters 8 pixels wide the first blank goes before the 21st, since 21 * 8 = 168
    // passes 167.
    SI32 sum = 0;
    for (SI32 i = 0; i < length;) {
        const SI32 n = platform::TextCharBytes(text, i, length);
        platform::TextSize size;
        canvas.GetTextExtentPoint32(text + i, n, &size);
        SI32 w = size.cx;
        // A character that measures zero still has to count, or a run of them would never be
        // broken.
        if (w == 0) w = n == 2 ? 16 : 8;
        sum += w;
        if (sum > kLineBreakWidth) {
            out += ' ';
            sum = 0;
        }
        out.append(text + i, static_cast<size_t>(n));
        i += n;
    }
    return out;
}

// The Chinese edition's layout: character by character, emoticon codes ("~" and a digit, then the
// code's three characters) shown as pictures. The height of the text; *broke tells whether a line
// broke, *lastX where the last line ended.
SI32 LayOutWithEmoticons(platform::TextCanvas& canvas, const std::string& text, const CSprFile* emoticons,
                         std::vector<Emoticon>& placed, bool* broke, SI32* lastX) {
    const SI32 length = static_cast<SI32>(text.size());
    const char* t = text.c_str();
    const SI32 emoW = emoticons ? emoticons->GetXSize() : 0;
    const SI32 emoH = emoticons ? emoticons->GetYSize() : 13;
    SI32 x = kTextRect.left, y = kTextRect.top, lineHeight = 13;
    *broke = false;
    for (SI32 i = 0; i < length;) {
        // Three bytes must follow the tilde, because that many are compared with each table entry.
        // A code that matches none of the 50 entries falls through and is drawn as ordinary text,
        // tilde included.
        if (t[i] == '~' && i + 3 < length && std::isdigit(static_cast<unsigned char>(t[i + 1]))) {
            SI32 match = -1;
            for (SI16 k = 0; k < 50 && match < 0; ++k) {
                const char* entry = MainService<CGraphicsHost>().GetEmoticonEntry(k);
                if (entry && std::memcmp(entry, t + i + 1, 3) == 0) match = k;
            }
            if (match >= 0) {
                if (x + emoW > kTextRect.right) {
                    y += lineHeight;
                    x = kTextRect.left;
                }
                // The picture is only noted here, since sprites are drawn later inside SetText's
                // draw scope. It is centred on the 13-pixel text line: one 21 pixels high starts 4
                // pixels above the line's top.
                placed.push_back({x, y - (emoH - 13) / 2, match});
                x += emoW;
                // A line holding a picture pushes the next line down by the picture's height
                // instead of 13.
                lineHeight = emoH;
                i += 4;
                continue;
            }
        }
        const SI32 n = platform::TextCharBytes(t, i, length);
        platform::TextSize size;
        canvas.GetTextExtentPoint32(t + i, n, &size);
        // With 8-pixel characters starting at x = 4, twenty end at 164 and fit; the next would end
        // at 172, past 167, and opens a new line.
        if (x + size.cx > kTextRect.right) {
            y += lineHeight;
            lineHeight = 13;
            x = kTextRect.left;
            *broke = true;
        }
        canvas.TextOut(x, y, t + i, n);
        x += size.cx;
        i += n;
    }
    *lastX = x;
    // Measured from the surface's top, so the 4-pixel top margin is included.
    return y + 13;
}

}  // namespace

// ---- The shared surface ----

CDrawChatSurface::CDrawChatSurface(CGlobalImage* images, CGraphics& graphics)
    : m_graphics(graphics), m_images(images) {
    if (m_graphics.Device().CreateOffScreen(m_surface, DRAWCHAT_WIDTH, DRAWCHAT_HEIGHT, false, 0) != 1) {
        m_surface.reset();
        ReportError("CreateOffScreen Error, CDrawChatSurface", "fdsf");
    }
    for (SI32 slot = 0; slot < DRAWCHAT_SPR_SLOTS; ++slot) {
        const SprFile& f = kSprFiles[slot];
        if (!f.path) continue;
        // A sprite that fails to load is reported and the rest still load; GetSpr then gives null
        // for its slot, and the drawing code copes with that.
        if (!m_graphics.LoadSpr(f.path, &m_spr[slot]))
            ReportError((std::string(f.path) + " Error, Load Error").c_str(), "%s", f.text);
    }
}

CDrawChatSurface::~CDrawChatSurface() {
    // The sprites go back through the graphics object that loaded them, so it must outlive this
    // one.
    for (CSprFile& spr : m_spr) m_graphics.FreeSpr(&spr);
}

const CSprFile* CDrawChatSurface::GetSpr(SI32 slot) const {
    if (slot < 0 || slot >= DRAWCHAT_SPR_SLOTS || !m_spr[slot].IsLoaded()) return nullptr;
    return &m_spr[slot];
}

const CSprFile* CDrawChatSurface::GetEmoticonSpr() const {
    const CSprFile* spr = m_images ? m_images->GetImage(DRAWCHAT_EMOTICON_IMAGE) : nullptr;
    return spr && spr->IsLoaded() ? spr : nullptr;
}

// ---- One balloon ----

CDrawChatBalloon::CDrawChatBalloon() : m_graphics(&g_Graphics) {}
CDrawChatBalloon::~CDrawChatBalloon() = default;

// Four bytes a pixel: a row of one-pixel runs takes two words a pixel, and the text is other players'.
void CDrawChatBalloon::Allocate(Image& image, SI32 width, SI32 height) {
    // A buffer is made once and never grows, so an image must be given the same size each time:
    // the full surface for text and background, the title height for plate and title.
    if (image.words) return;
    image.capacity = EncBufferCapacity(width, height);
    image.words = std::make_unique<UI16[]>(image.capacity / 2);
    image.length = 0;
}

// Reads the scratch surface, so it has to be called while a CSurfaceDrawScope on that surface is
// open.
void CDrawChatBalloon::Encode(Image& image, SI32 width, SI32 height) {
    image.length = 0;
    m_graphics->Device().MakeEncBuffer(image.words.get(), image.capacity, width, height, ENCBUFFER_KEY, &image.length);
}

void CDrawChatBalloon::SetText(CDrawChatSurface* surface, const char* text, bool fixed, SI32 kind,
                               SI32 colorVariant, const char* title) {
    // Refused input leaves a balloon that is already showing as it was.
    if (!surface || !surface->GetSurface() || kind < 0 || kind >= DRAWCHAT_KINDS) return;
    m_graphics = &surface->Graphics();
    CSurface16& scratch = *surface->GetSurface();
    // Cleared first so that a title from an earlier text is not drawn with this one; only a
    // successful RenderTitle sets it again.
    m_hasTitle = false;
    m_fadeState = FADE_IN;
    m_fadeStep = 0;
    Allocate(m_background, DRAWCHAT_WIDTH, DRAWCHAT_HEIGHT);
    Allocate(m_text, DRAWCHAT_WIDTH, DRAWCHAT_HEIGHT);

    const bool japan = pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_Japan);
    platform::TextFont* font = g_FontCache.GetFont(13, japan ? platform::kTextFaceGulim : platform::kTextFaceTahoma);
    platform::TextCanvas canvas(TextSurfaceOf(scratch, *m_graphics));
    canvas.SelectFont(font);

    std::string shown = text ? text : "";
    if (Switch(Switch_ChatBalloonLine)) {
        platform::TextSize size;
        canvas.GetTextExtentPoint32(shown.c_str(), static_cast<int>(shown.size()), &size);
        if (size.cx >= kLineBreakWidth + 1) shown = BreakLongRuns(canvas, shown.c_str());
    }

    m_width = 171;
    m_kind = kind;
    m_fixed = fixed;
    m_category = CategoryOf(kind);
    m_frameCounter = 0;
    m_visible = true;

    scratch.Fill(ENCBUFFER_KEY);
    canvas.SetTextColor(KindColor(kind, colorVariant));
    canvas.SetBkMode(platform::BK_TRANSPARENT);
    const bool emoticons = kind <= 1 && pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_China);
    std::vector<Emoticon> placed;
    bool broke = false;
    SI32 lastX = kTextRect.left, measuredWidth = 0, textHeight = 0;
    if (emoticons) {
        textHeight = LayOutWithEmoticons(canvas, shown, surface->GetEmoticonSpr(), placed, &broke, &lastX);
    } else {
        platform::TextRect calc = kTextRect;
        textHeight = canvas.DrawText(shown.c_str(), -1, &calc, platform::DT_WORDBREAK | platform::DT_CALCRECT);
        measuredWidth = calc.right - calc.left;
        // Drawing starts from a fresh rectangle because the measuring call has changed calc to the
        // text's own size.
        platform::TextRect draw = kTextRect;
        canvas.DrawText(shown.c_str(), -1, &draw, platform::DT_WORDBREAK);
    }

    m_height = textHeight + 22;
    // A text 178 high makes a balloon of 200 and is shown; one pixel more and the balloon is
    // hidden rather than cut off.
    if (m_height < 13 || m_height > 200) {
        Hide();
        return;
    }

    const bool withTitle = kind >= 5 && title && *title;
    if (emoticons) {
        // Once a line has broken the balloon takes the full width; otherwise the right margin
        // equals the left one, 4 pixels.
        m_width = broke ? DRAWCHAT_MAX_WIDTH : lastX + 4;
    } else {
        m_width = measuredWidth + 9;
        if (withTitle) {
            platform::TextSize size;
            canvas.GetTextExtentPoint32(title, -1, &size);
            m_width = std::max(m_width, static_cast<SI32>(size.cx) + 9);
        }
    }
    m_width = std::min(m_width, DRAWCHAT_MAX_WIDTH);
    // Rounded up to a multiple of four: a text of 100 gives 109, then 112. The cap of 172 is
    // itself such a multiple, so rounding after the cap cannot exceed it.
    m_width = (m_width + 3) / 4 * 4;

    {
        CSurfaceDrawScope scope(*m_graphics, &scratch);
        const CSprFile* emo = surface->GetEmoticonSpr();
        for (const Emoticon& e : placed) m_graphics->PutSpr(emo, e.x, e.y, e.frame, false);
        Encode(m_text, DRAWCHAT_WIDTH, DRAWCHAT_HEIGHT);
    }

    // Needs the final width and height, and refills the scratch surface, so the text image must
    // already be encoded.
    DrawBackground(*surface);

    if (withTitle && !RenderTitle(*surface, title, font)) Hide();
}

void CDrawChatBalloon::DrawBackground(CDrawChatSurface& surface) {
    CSurface16& scratch = *surface.GetSurface();
    scratch.Fill(ENCBUFFER_KEY);
    CSurfaceDrawScope scope(*m_graphics, &scratch);
    const CSprFile* frame = surface.GetSpr(FrameSlot(m_kind));
    const CSprFile* tail = surface.GetSpr(FrameSlot(m_kind) + 1);
    const SI32 tileW = frame ? frame->GetXSize() : 0, tileH = frame ? frame->GetYSize() : 0;
    // Without a usable frame sprite neither tiles nor tail are drawn; the background is encoded
    // blank and the text appears on its own. The test also keeps the divisions below from dividing
    // by zero.
    if (tileW > 0 && tileH > 0) {
        const SI32 tailH = tail ? tail->GetYSize() : 0;
        const SI32 columns = m_width / tileW + (m_width % tileW == 0 ? 1 : 0);
        // Rounded up so that the tiles cover the height above the tail: a height of 61 with a tail
        // of 10 and tiles of 16 leaves 51, which takes 4 rows.
        const SI32 rows = std::max<SI32>(0, (m_height - tailH + tileH - 1) / tileH);
        for (SI32 r = 0; r < rows; ++r) {
            const bool top = r == 0, bottom = r == rows - 1;
            for (SI32 c = 0; c < columns; ++c) {
                const bool left = c == 0, right = c == columns - 1;
                // the last column overlaps the one before it, whose edge tiles it covers
                if ((top || bottom) && !left && !right && c == columns - 2) continue;
                // The frames form a three by three grid: 0 to 2 along the top, 3 to 5 in the
                // middle, 6 to 8 along the bottom. A single row counts as the top.
                SI32 f = 4;
                if (top) f = left ? 0 : right ? 2 : 1;
                else if (bottom) f = left ? 6 : right ? 8 : 7;
                else f = left ? 3 : right ? 5 : 4;
                const SI32 x = right ? c * tileW - 4 : c * tileW;
                m_graphics->PutSpr(frame, x, r * tileH, f, false);
            }
        }
        // The tail hangs right of the middle and overlaps the last row by 3 pixels. At a width of
        // 112 it starts at 74 - 10 = 64.
        if (tail) m_graphics->PutSpr(tail, 2 * m_width / 3 - 10, rows * tileH - 3, 0, false);
    }
    Encode(m_background, DRAWCHAT_WIDTH, DRAWCHAT_HEIGHT);
}

bool CDrawChatBalloon::RenderTitle(CDrawChatSurface& surface, const char* title, platform::TextFont* font) {
    Allocate(m_plate, DRAWCHAT_WIDTH, DRAWCHAT_TITLE_HEIGHT);
    Allocate(m_title, DRAWCHAT_WIDTH, DRAWCHAT_TITLE_HEIGHT);
    CSurface16& scratch = *surface.GetSurface();
    const CSprFile* plate = surface.GetSpr(DRAWCHAT_TITLE_SLOT);
    const SI32 plateH = plate ? std::min(plate->GetYSize(), DRAWCHAT_TITLE_HEIGHT) : DRAWCHAT_TITLE_HEIGHT;

    scratch.Fill(ENCBUFFER_KEY);
    platform::TextCanvas canvas(TextSurfaceOf(scratch, *m_graphics));
    canvas.SelectFont(font);
    canvas.SetTextColor(platform::TextRGB(0, 0, 0));
    canvas.SetBkMode(platform::BK_TRANSPARENT);
    platform::TextRect rect{0, 0, m_width, plateH};
    m_titleHeight =
        canvas.DrawText(title, -1, &rect, platform::DT_SINGLELINE | platform::DT_VCENTER | platform::DT_CENTER);
    // Leaving here keeps m_hasTitle false, and SetText then hides the whole balloon, not just its
    // title.
    if (m_titleHeight < 13 || m_titleHeight > 35) return false;
    {
        CSurfaceDrawScope scope(*m_graphics, &scratch);
        Encode(m_title, DRAWCHAT_WIDTH, DRAWCHAT_TITLE_HEIGHT);
    }

    // Plate and title text are separate images because Draw shows the plate throughout the fade
    // but the text only from level 7.
    scratch.Fill(ENCBUFFER_KEY);
    CSurfaceDrawScope scope(*m_graphics, &scratch);
    // the plate's columns are counted as the background's, in the plate's own tiles
    const SI32 tileW = plate ? plate->GetXSize() : 0;
    if (tileW > 0) {
        const SI32 columns = m_width / tileW + (m_width % tileW == 0 ? 1 : 0);
        for (SI32 c = 0; c <= columns - 2; ++c)
            m_graphics->PutSpr(plate, c * tileW, 0, c == 0 ? 0 : c == columns - 2 ? 2 : 1, false);
    }
    Encode(m_plate, DRAWCHAT_WIDTH, DRAWCHAT_TITLE_HEIGHT);
    m_hasTitle = true;
    return true;
}

void CDrawChatBalloon::Step() {
    if (!m_visible || m_fixed) return;
    ++m_frameCounter;
    // The 151st call starts the fade-out. Without the state test each later call would set the
    // step back to 0 and the fade would never finish.
    if (m_frameCounter > DRAWCHAT_SHOW_FRAMES && m_fadeState != FADE_OUT) {
        m_fadeState = FADE_OUT;
        m_fadeStep = 0;
    }
}

void CDrawChatBalloon::Draw(SI32 x, SI32 y) {
    if (!m_visible) return;
    SI32 level = 12;
    if (m_fadeState == FADE_IN) {
        // The step advances per Draw, not per Step, so a balloon that is not drawn does not fade.
        // The levels run 1, 3, 5, 7, 9, 10, and the seventh Draw computes 12.6 and settles at 12.
        ++m_fadeStep;
        level = static_cast<SI32>(m_fadeStep * 1.8);
        if (level >= 12) {
            level = 12;
            m_fadeState = FADE_STEADY;
        }
    } else if (m_fadeState == FADE_OUT) {
        ++m_fadeStep;
        // the integer part, toward zero: a level of -0.6 still draws
        level = static_cast<SI32>(12 - m_fadeStep * 0.9);
        // Step 14 gives -0.6, which becomes 0 and still draws; step 15 gives -1.5, which becomes
        // -1 and ends the balloon.
        if (level < 0) {
            m_level = 0;
            Hide();
            return;
        }
    }
    m_level = level;
    const SI32 left = x - m_width / 2, top = y - m_height;
    const SI32 titleTop = y - m_titleHeight - m_height - 5;
    CGraphics& g = *m_graphics;
    if (m_hasTitle)
        g.PutEncBuffer(left, titleTop, DRAWCHAT_WIDTH, DRAWCHAT_TITLE_HEIGHT, m_plate.words.get(), m_plate.length,
                       ENCBUFFER_KEY);
    g.PutEncBufferAlpha(left, top, DRAWCHAT_WIDTH, DRAWCHAT_HEIGHT, m_background.words.get(), m_background.length,
                        level, ENCBUFFER_KEY);
    // The text is not blended, so it switches on and off: it appears on the fourth Draw of the
    // fade-in and is last seen on the fifth of the fade-out, where 7.5 becomes 7.
    if (level >= 7) {
        g.PutEncBuffer(left, top, DRAWCHAT_WIDTH, DRAWCHAT_HEIGHT, m_text.words.get(), m_text.length, ENCBUFFER_KEY);
        if (m_hasTitle)
            g.PutEncBuffer(left, titleTop, DRAWCHAT_WIDTH, DRAWCHAT_TITLE_HEIGHT, m_title.words.get(), m_title.length,
                           ENCBUFFER_KEY);
    }
}

// Each call notifies the host, whether or not the balloon was visible. The image buffers stay
// allocated for the next SetText.
void CDrawChatBalloon::Hide() {
    m_frameCounter = 0;
    m_visible = false;
    m_fixed = false;
    m_category = 0;
    MainService<CGraphicsHost>().SendHeadChatHide();
}

// The balloon keeps ownership. The pointer is null until a first SetText has got past its checks,
// and the next one overwrites the contents.
const UI16* CDrawChatBalloon::GetTextImage(SI32* length) const {
    if (length) *length = m_text.length;
    return m_text.words.get();
}
const UI16* CDrawChatBalloon::GetBackgroundImage(SI32* length) const {
    if (length) *length = m_background.length;
    return m_background.words.get();
}
// May still hold an earlier title; HasTitle tells whether it belongs to the current text.
const UI16* CDrawChatBalloon::GetTitleImage(SI32* length) const {
    if (length) *length = m_title.length;
    return m_title.words.get();
}
const UI16* CDrawChatBalloon::GetPlateImage(SI32* length) const {
    if (length) *length = m_plate.length;
    return m_plate.words.get();
}
