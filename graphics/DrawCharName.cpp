/*
 * Draws a character's name, its outline, the marks beside it and an emblem into a shared scratch
 * surface, then encodes the result into a buffer the tag owns. Render does the costly part and
 * keeps the measures of what it made; Draw needs only those measures and the buffer. A successful
 * Render fills the scratch surface anew and has encoded it before it returns, so many tags can use
 * the surface one after another.
 */
#include "graphics/DrawCharName.h"

#include <cstring>

#include "NLib/NLog.h"
#include "NLib/cltCommonLogic.h"
#include "graphics/EncBuffer.h"
#include "graphics/FontCharSet.h"
#include "graphics/SurfaceText.h"
#include "platform/CodePage.h"
#include "platform/Random.h"

namespace {

constexpr SI32 kTop = 10;         // the text's top in the image
constexpr SI32 kEmblemTop = 3;
constexpr SI32 kBoxRight = 450;
constexpr SI32 kMaxTextHeight = 150;
constexpr SI32 kEmblemLevel = 15;
constexpr platform::TextColor kOutline = platform::TextRGB(68, 68, 68);

}  // namespace

// If creation fails the pointer is reset to null, which Render tests for before it draws.
CDrawCharNameSurface::CDrawCharNameSurface(CGraphics& graphics) : m_graphics(graphics) {
    if (m_graphics.Device().CreateOffScreen(m_surface, DRAWCHARNAME_WIDTH, DRAWCHARNAME_HEIGHT, false, 0) != 1) {
        m_surface.reset();
        ReportError("fdsf", "%s", "CreateOffScreen Error, CDrawCharNameSurface");
    }
}

CDrawCharName::CDrawCharName() : m_graphics(&g_Graphics) {
    platform::FontDesc desc;
    const bool japan = pclClient && pclClient->uiServiceArea == ConstServiceArea_Japan;
    desc.height = japan ? 12 : 13;
    desc.weight = platform::FW_DONTCARE;
    desc.charSet = GetFontCharSetFromKeyboard();
    platform::SetFontFace(desc, japan ? platform::kTextFaceGulim : platform::kTextFaceTahoma);
    m_font = platform::GetTextBackend().CreateFont(desc);
}

CDrawCharName::~CDrawCharName() { m_rendered = false; }

bool CDrawCharName::Render(CDrawCharNameSurface* surface, const char* name, const CSprFile* leftMark,
                           SI32 leftFrame, SI32, SI32, SI32 rightFrame, const CSprFile* rightMark, SI32 emblemFrame,
                           const CSprFile* emblem) {
    if (!name) name = "";
    // A set force flag skips both tests, and Render does not clear it, so no call is turned away
    // here until SetForce(false).
    if (!m_force && ((std::strcmp(name, m_name) == 0 && emblemFrame == m_lastEmblemFrame) || !*name)) return false;
    platform::CopyText(m_name, sizeof m_name, name);
    m_lastEmblemFrame = emblemFrame;
    if (!surface || !surface->GetSurface()) return false;
    m_graphics = &surface->Graphics();
    CSurface16& scratch = *surface->GetSurface();

    if (!m_image) {
        m_capacity = EncBufferCapacity(DRAWCHARNAME_WIDTH, DRAWCHARNAME_HEIGHT);
        // The capacity is in bytes and the buffer in 16-bit words, hence the half.
        m_image = std::make_unique<UI16[]>(m_capacity / 2);
    }
    scratch.Fill(ENCBUFFER_KEY);

    const SI32 leftW = leftMark ? leftMark->GetXSize() : 0;
    const SI32 rightW = rightMark ? rightMark->GetXSize() : 0;
    platform::TextRect box{0, kTop, kBoxRight - rightW, DRAWCHARNAME_HEIGHT};
    // With both marks the text starts further left, to match the shift in Draw. Marks 20 wide and
    // a text of 60 give a left edge of 10; Draw puts the image at x - 40, so the text runs from x
    // - 30 to x + 30.
    if (leftMark) box.left = leftMark && rightMark ? leftW - rightW / 2 : leftW;

    platform::TextCanvas canvas(TextSurfaceOf(scratch, *m_graphics));
    canvas.SelectFont(m_font.get());
    canvas.SetBkMode(platform::BK_TRANSPARENT);
    const SI32 height = canvas.DrawText(m_name, -1, &box, platform::DT_CALCRECT | platform::DT_CENTER);
    // The tallest text let through is 148: from row 10 it ends on row 157, and its outline on row
    // 158 of a surface with 160 rows.
    if (height + 2 > kMaxTextHeight || box.right - box.left > kBoxRight) return false;

    // the outline: the text one pixel off to each corner, then the face over it
    canvas.SetTextColor(kOutline);
    static constexpr SI32 kOffsets[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (const auto& o : kOffsets) {
        platform::TextRect r{box.left + o[0], box.top + o[1], box.right + o[0], box.bottom + o[1]};
        canvas.DrawText(m_name, -1, &r, platform::DT_CENTER | platform::DT_WORDBREAK);
    }
    // n is 0 to 5, so the face stays close to white: 5 gives 255, 250, 252.
    const SI32 n = platform::GameRand() % 6;
    canvas.SetTextColor(platform::TextRGB(250 + n, 255 - n, 250 + n / 2));
    platform::TextRect face = box;
    canvas.DrawText(m_name, -1, &face, platform::DT_CENTER | platform::DT_WORDBREAK);

    m_textWidth = box.right - box.left;
    m_textHeight = height;
    {
        CSurfaceDrawScope scope(*m_graphics, &scratch);
        if (leftMark) m_graphics->PutSpr(leftMark, 0, kTop + (height - leftMark->GetYSize()) / 2, leftFrame, false);
        if (rightMark)
            m_graphics->PutSpr(rightMark, box.right, kTop + (height - rightMark->GetYSize()) / 2, rightFrame, false);
        if (emblem)
            m_graphics->PutSprAlpha(emblem, box.left + (m_textWidth - emblem->GetXSize()) / 2, kEmblemTop, kEmblemLevel,
                                    emblemFrame, false);
        // Marks and emblem must be on the surface by now, because the image holds only what is
        // there when it is encoded.
        m_length = 0;
        m_graphics->Device().MakeEncBuffer(m_image.get(), m_capacity, DRAWCHARNAME_WIDTH, DRAWCHARNAME_HEIGHT,
                                           ENCBUFFER_KEY, &m_length);
    }
    m_hasLeftMark = leftMark != nullptr;
    m_leftMarkWidth = leftW;
    m_rendered = true;
    return true;
}

void CDrawCharName::Draw(SI32 x, SI32 y) {
    if (!m_rendered || !m_image) return;
    x -= m_textWidth / 2;
    if (m_hasLeftMark) x -= m_leftMarkWidth / 2;
    m_graphics->PutEncBufferAlpha(x, y, DRAWCHARNAME_WIDTH, DRAWCHARNAME_HEIGHT, m_image.get(), m_length,
                                  DRAWCHARNAME_LEVEL, ENCBUFFER_KEY);
}
