/*
 * Keeps a queue of short texts moving across an off-screen strip and turns the strip into a
 * run-length image once per update. Create must come first, since it makes the surface, the image
 * buffer and the fonts. AddPrompt queues texts at the right edge; Update moves them, drops or
 * requeues the finished ones, renders the rest and finds the link under the mouse. Draw only puts
 * out the image the last Update encoded, so it can be called without any text work.
 */
#include "graphics/PromptTicker.h"

#include <algorithm>
#include <cstring>

#include "NLib/NLog.h"
#include "NLib/cltCommonLogic.h"
#include "graphics/EncBuffer.h"
#include "graphics/FontCharSet.h"
#include "graphics/SurfaceText.h"
#include "platform/CodePage.h"
#include "platform/TextCanvas.h"

CPromptMgr g_PromptMgr;

CPromptMgr::CPromptMgr(CGraphics& graphics) : m_graphics(graphics) {}

// Defined here because the header only declares platform::TextFont, and unique_ptr needs the
// complete type to delete the fonts.
CPromptMgr::~CPromptMgr() = default;

void CPromptMgr::Create() {
    m_surface.reset();
    m_bReady = false;
    if (m_graphics.Device().CreateOffScreen(m_surface, PROMPT_STRIP_WIDTH, PROMPT_STRIP_HEIGHT, true,
                                            ENCBUFFER_KEY) != 1) {
        m_surface.reset();
        ReportError("CreateOffScreen Error, CPromptMgr ", "fsdfs");
    }
    // The capacity is in bytes and the buffer holds 16-bit units, hence the half; Update passes
    // the size back in bytes.
    m_image.assign(EncBufferCapacity(PROMPT_STRIP_WIDTH, PROMPT_STRIP_HEIGHT) / 2, 0);
    m_imageLength = 0;

    // Glyphs are always monochrome, so the anti-aliasing switch changes nothing.
    platform::FontDesc desc;
    desc.height = 13;
    desc.weight = platform::FW_BOLD;
    desc.charSet = GetFontCharSetFromKeyboard();
    const bool japan = pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_Japan);
    platform::SetFontFace(desc, japan ? platform::kTextFaceGulimChe : platform::kTextFaceTahoma);
    // One description serves both fonts and only the underline differs.
    desc.underline = true;
    m_underline = platform::GetTextBackend().CreateFont(desc);
    if (!m_underline) ReportError("OutlineFont Error, CPromptMgr ", "Font Create");
    desc.underline = false;
    m_normal = platform::GetTextBackend().CreateFont(desc);
    if (!m_normal) ReportError("NormalFont Error, CPromptMgr ", "Font Create");
}

bool CPromptMgr::AddPrompt(const char* text, const char* link, SI32 repeat, UI32 color) {
    // The test lets the 41st prompt in while 40 are held and refuses the next.
    if (!text || GetCount() > PROMPT_MAX_HELD) return false;
    CPromptItem item;
    // Copied before the search so that the text is compared in the form in which the others are
    // stored.
    platform::CopyText(item.szText, sizeof item.szText, text);
    for (const CPromptItem& held : m_items)
        if (std::strcmp(held.szText, item.szText) == 0) return false;
    platform::CopyText(item.szLink, sizeof item.szLink, link ? link : "");
    item.siRepeat = repeat;
    item.uiColor = color;
    m_items.push_back(item);
    return true;
}

void CPromptMgr::Update(const sPromptView& view) {
    if (!m_surface || m_items.empty()) return;

    // Move; a prompt that has crossed is dropped after its last crossing, else queued at the end.
    std::vector<std::list<CPromptItem>::iterator> crossed;
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        if (!it->bMoving) continue;
        it->siX -= PROMPT_STEP;
        // A crossing runs from 750 to the first position below -750, which is -752, so it takes
        // 751 moves.
        if (it->siX < -PROMPT_STRIP_WIDTH) {
            ++it->siShown;
            it->siX = PROMPT_STRIP_WIDTH;
            it->bMoving = false;
            crossed.push_back(it);
        }
    }
    // Requeueing waits until the loop is over, because a prompt moved to the end would be visited
    // again. List iterators stay valid while other elements are erased or spliced.
    for (auto it : crossed) {
        // The count is at least 1 by now, so a repeat of 0 or less never matches and the prompt
        // goes round again.
        if (it->siShown == it->siRepeat) m_items.erase(it);
        else m_items.splice(m_items.end(), m_items, it);
    }
    if (m_items.empty()) return;

    m_surface->Fill(ENCBUFFER_KEY);
    m_bLink = false;
    m_szLink[0] = 0;
    platform::TextCanvas canvas(TextSurfaceOf(*m_surface, m_graphics));
    canvas.SetBkMode(platform::BK_TRANSPARENT);
    canvas.SelectFont(m_normal.get());
    m_lastFont = m_normal.get();

    // Below any position a prompt can have, so the first one is never held back. After that, last
    // is the end of the previous text plus the gap: with a text 100 wide at 630 it is 750 and the
    // next prompt waits at 750; at 628 it is 748 and the next one enters.
    SI32 last = -20000;
    for (CPromptItem& p : m_items) {
        if (p.siX <= last || p.siX > PROMPT_STRIP_WIDTH) continue;
        canvas.SelectFont(m_normal.get());
        platform::TextSize size{};
        canvas.GetTextExtentPoint32(p.szText, -1, &size);
        const SI32 right = p.siX + size.cx;
        // A text that has left on the left side is not drawn and does not move last, yet keeps
        // moving until its crossing ends.
        if (size.cx <= 0 || right <= 0) continue;

        const SI32 textTop = (PROMPT_STRIP_HEIGHT - size.cy) / 2;
        // The hit box is cut at the strip's left edge, so the part already scrolled out does not
        // react to the mouse.
        const SI32 left = view.originX + std::max(p.siX, 0) + PROMPT_SCREEN_X;
        const SI32 rightEdge = view.originX + std::max(right, 0) + PROMPT_SCREEN_X;
        const SI32 top = view.originY + view.stripOffsetY + textTop - 20;
        const SI32 bottom = view.originY + view.stripOffsetY + textTop + size.cy - 20;
        const bool over = view.mouseX > left && view.mouseX < rightEdge && view.mouseY > top && view.mouseY < bottom;
        if (over && p.szLink[0]) {
            canvas.SelectFont(m_underline.get());
            m_lastFont = m_underline.get();
            platform::CopyText(m_szLink, sizeof m_szLink, p.szLink);
            m_bLink = true;
        } else {
            m_lastFont = m_normal.get();
        }
        const unsigned flags = platform::DT_SINGLELINE | platform::DT_VCENTER;
        // The shadow lies one pixel right and down and is drawn first, so that the face covers it.
        platform::TextRect shadow{p.siX + 1, 1, p.siX + 1 + size.cx, PROMPT_STRIP_HEIGHT + 1};
        canvas.SetTextColor(platform::TextRGB(10, 10, 10));
        canvas.DrawText(p.szText, -1, &shadow, flags);
        platform::TextRect face{p.siX, 0, p.siX + size.cx, PROMPT_STRIP_HEIGHT};
        canvas.SetTextColor(p.uiColor);
        canvas.DrawText(p.szText, -1, &face, flags);
        last = p.siX + size.cx + PROMPT_GAP;
        // Movement starts only once a prompt has been drawn; until there is room it stays at the
        // right edge.
        p.bMoving = true;
    }

    CSurfaceDrawScope scope(m_graphics, m_surface.get());
    m_imageLength = 0;
    m_graphics.Device().MakeEncBuffer(m_image.data(), m_image.size() * 2, PROMPT_STRIP_WIDTH, PROMPT_STRIP_HEIGHT,
                                      ENCBUFFER_KEY, &m_imageLength);
    m_bReady = true;
}

void CPromptMgr::Draw(SI32 x, SI32 y) {
    // When the last prompt goes, Update returns without rendering and the old image remains, so
    // the empty list is what stops it from being shown.
    if (m_items.empty() || !m_bReady) return;
    m_graphics.PutEncBuffer(x, y, PROMPT_STRIP_WIDTH, PROMPT_STRIP_HEIGHT, m_image.data(),
                            static_cast<size_t>(m_imageLength), ENCBUFFER_KEY);
}

void CPromptMgr::Clear() { m_items.clear(); }

void CPromptMgr::Destroy() {
    Clear();
    m_normal.reset();
    m_underline.reset();
    // It points at one of the two fonts just released.
    m_lastFont = nullptr;
}
