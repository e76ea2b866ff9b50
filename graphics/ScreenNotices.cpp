/*
 * Draws the notices that lie over the game screen, and the login background. A login notice is
 * rendered once, in Show, into a run-length image; Step then moves it by frame count and Draw puts
 * the image out. The balloon, the banner and the strip keep no such image and draw their sprite,
 * and for two of them their text, on every call. Code that draws to a surface given by the caller
 * locks it for the sprite and afterwards locks again the surface that was locked before.
 */
#include "graphics/ScreenNotices.h"

#include <cstring>

#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/Services.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "graphics/EncBuffer.h"
#include "graphics/FontCache.h"
#include "graphics/GraphicsHost.h"
#include "graphics/SurfaceText.h"
#include "platform/CodePage.h"
#include "platform/TextCanvas.h"

namespace {


bool TahomaEdition() {
    // Without a client object the answer is false, and the notices use Gulim.
    return pclClient &&
           pclClient->IsWhereServiceArea(ConstServiceArea_English | ConstServiceArea_QZTChina | ConstServiceArea_Europe);
}

platform::TextFont* NoticeFont() {
    return g_FontCache.GetFont(13, TahomaEdition() ? platform::kTextFaceTahoma : platform::kTextFaceGulim);
}

}  // namespace

// ---- Login notices ----

CLoginNotice::CLoginNotice(Kind kind, SI32 screenHeight, CGraphics& graphics)
    : m_kind(kind), m_screenHeight(screenHeight), m_graphics(graphics), m_y(screenHeight - 50) {
    if (m_graphics.Device().CreateOffScreen(m_surface, GetWidth(), GetHeight(), true, ENCBUFFER_KEY) != 1) {
        // Without a surface the image buffer stays empty; Show then stops before rendering and
        // Draw puts out nothing.
        m_surface.reset();
        ReportError("CreateOffScreen Error, CDrawChatSurface", "fdsfsdgadg");
        return;
    }
    m_image.assign(EncBufferCapacity(GetWidth(), GetHeight()) / 2, 0);
}

void CLoginNotice::Show(const char* name) {
    if (!name) return;
    // Showing again restarts the whole run, even in the middle of a rise or wait. The state is set
    // before the surface test, so a notice without a surface still runs its time in Step.
    m_bActive = true;
    m_frame = 0;
    m_wait = 0;
    m_y = m_screenHeight - 50;
    // If the text cannot be formatted, the bare name is shown.
    if (!FormatDataText(m_text, sizeof m_text, GetTxtFromMgr(LOGINNOTICE_TEXT), {name}))
        platform::CopyText(m_text, sizeof m_text, name);
    if (!m_surface) return;

    // The old notice is wiped with the key colour first. The order matters from here on:
    // background, then text over it, then the encoding of both.
    m_surface->Fill(ENCBUFFER_KEY);
    CSurfaceDrawScope scope(m_graphics, m_surface.get());
    if (CSprFile* back = GlobalSpr(m_kind == Friend ? GIMG_FRIENDLOGIN : GIMG_RESIDENCELOGIN))
        m_graphics.PutSpr(back, 0, 0, 0, false);
    platform::TextCanvas canvas(TextSurfaceOf(*m_surface, m_graphics));
    canvas.SelectFont(NoticeFont());
    canvas.SetBkMode(platform::BK_TRANSPARENT);
    canvas.SetTextColor(platform::TextRGB(255, 255, 255));
    platform::TextRect rect{30, 13, 115, 38};
    // A friend notice may wrap over several lines. The other kind stays on one line, which
    // DT_VCENTER needs to take effect.
    canvas.DrawText(m_text, -1, &rect,
                    m_kind == Friend ? platform::DT_CENTER | platform::DT_WORDBREAK
                                     : platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE);
    m_imageLength = 0;
    m_graphics.Device().MakeEncBuffer(m_image.data(), m_image.size() * 2, GetWidth(), GetHeight(), ENCBUFFER_KEY,
                                      &m_imageLength);
}

void CLoginNotice::Step() {
    if (!m_bActive) return;
    // Only one call in LOGINNOTICE_STEP_FRAMES gets past this line, so the rise and the wait are
    // counted in steps and not in frames.
    if (++m_frame < LOGINNOTICE_STEP_FRAMES) return;
    m_frame = 0;
    // With a screen height of 768 the notice starts at 718 and rises as long as its y is 668 or
    // more; the first step that takes it below 668 ends the rise.
    if (m_y + 50 >= m_screenHeight - 50) {
        // The branches form the phases: rise, wait, off. The wait is tested before it is counted,
        // so it lasts LOGINNOTICE_WAIT_STEPS + 1 steps and the step after them switches the notice
        // off.
        m_y -= LOGINNOTICE_RISE;
    } else if (m_wait > LOGINNOTICE_WAIT_STEPS) {
        m_bActive = false;
        m_wait = 0;
        m_y = m_screenHeight - 50;
    } else {
        ++m_wait;
    }
}

void CLoginNotice::Draw(SI32 x, SI32 y) {
    if (!m_bActive || !m_surface || m_imageLength <= 0) return;
    const SI32 left = x + (m_kind == Friend ? 920 : 80);
    m_graphics.PutEncBuffer(left, y + m_y, GetWidth(), GetHeight(), m_image.data(),
                            static_cast<size_t>(m_imageLength), ENCBUFFER_KEY);
}

// ---- Structure-information balloon ----

bool CStructInfoBalloon::SetStructure(SI32 value, SI32 x, SI32 y) {
    // The anchor is taken over even when the value is the same, so the balloon follows its
    // structure. The result reports only a change of value.
    m_anchorX = x;
    m_anchorY = y;
    if (value == m_value) return false;
    m_value = value;
    // Value 0 means no structure: the text goes, and SetText and Draw do nothing until another
    // value is set.
    if (value == 0) {
        m_bHasText = false;
        m_text[0] = 0;
    }
    return true;
}

void CStructInfoBalloon::SetText(const char* text, bool show) {
    if (m_value == 0) return;
    m_bHasText = show;
    if (show) platform::CopyText(m_text, sizeof m_text, text ? text : "");
    else m_text[0] = 0;
}

void CStructInfoBalloon::Draw(CSurface16* surface, SI32 x, SI32 y) {
    if (m_value == 0 || !m_bHasText || !surface) return;
    const CSprFile* back = GlobalSpr(GIMG_VILLAGENOTICEBACKGROUND);
    const SI32 w = back ? back->GetXSize() : 0, h = back ? back->GetYSize() : 0;
    // The anchor is the middle of the balloon's bottom edge: a 250 x 130 background anchored at
    // (400, 300) starts at (275, 170) when x and y are 0. Without the sprite both sizes are 0 and
    // the text starts from the anchor itself.
    const SI32 left = x + m_anchorX - w / 2, top = y + m_anchorY - h;
    if (back) {
        // Remembered because the sprite goes to the device's locked surface, which has to be this
        // one for the moment; the caller's lock is set again below, even if locking this one
        // failed.
        CSurface16* previous = m_graphics.Device().GetLockedSurface();
        if (m_graphics.Device().LockSurface(surface)) {
            m_graphics.PutSprAlpha(back, left, top, 12, 0, false);
            m_graphics.Device().UnlockSurface(surface);
        }
        if (previous) m_graphics.Device().LockSurface(previous);
    }
    // The text comes after the sprite, which would otherwise cover it.
    platform::TextCanvas canvas(TextSurfaceOf(*surface, m_graphics));
    canvas.SelectFont(NoticeFont());
    canvas.SetBkMode(platform::BK_TRANSPARENT);
    canvas.SetTextColor(platform::TextRGB(255, 255, 255));
    platform::TextRect rect{left + 10, top + 10, left + 10 + 230, top + 10 + 110};
    canvas.DrawText(m_text, -1, &rect, platform::DT_WORDBREAK);
}

// ---- Village-war and new-year notices ----

void CTimedBanner::DrawFrame(SI32 frame, SI32 x, SI32 y) {
    const CSprFile* spr = GlobalSpr(m_image);
    if (!spr) return;
    // Centred on the screen width and then moved 40 right: a sprite 600 wide on a 1024 screen
    // starts at 252, plus x.
    m_graphics.PutSpr(spr, (m_screenWidth - spr->GetXSize()) / 2 + 40 + x, y + 100, frame, false);
}

// ---- Notice strip ----

void cltNoticeStrip::SetText(const char* text) {
    // While disabled the strip ignores new texts and keeps the one it has.
    if (!m_bEnabled) return;
    platform::CopyText(m_text, sizeof m_text, text ? text : "");
}

void cltNoticeStrip::Draw(SI32 x, SI32 y) {
    if (!m_bEnabled || !m_text[0] || !m_spr.IsLoaded()) return;
    m_graphics.PutSpr(&m_spr, x, y, 0, false);
    // The text goes to the surface the sprite was just put on; with none locked there is nowhere
    // to write it.
    CSurface16* locked = m_graphics.Device().GetLockedSurface();
    if (!locked) return;
    platform::TextCanvas canvas(TextSurfaceOf(*locked, m_graphics));
    canvas.SelectFont(NoticeFont());
    canvas.SetBkMode(platform::BK_TRANSPARENT);
    canvas.SetTextColor(platform::TextRGB(255, 255, 255));
    platform::TextRect rect{x, y, x + m_spr.GetXSize(), y + m_spr.GetYSize()};
    canvas.DrawText(m_text, -1, &rect, platform::DT_CENTER | platform::DT_VCENTER | platform::DT_WORDBREAK);
}

// ---- Login background ----

namespace {
constexpr char kLoadingFile[] = "GImg\\Loading.SPR";
constexpr char kGovernmentFile[] = "GImg\\GovernMentRankBackground.SPR";
}  // namespace

CLoginBackground::CLoginBackground(SI32 screenWidth, SI32 screenHeight, bool fullScreen, CGraphics& graphics)
    : m_graphics(graphics) {
    Load(kLoadingFile);
    // Full screen comes before the service area. In the last case the 1024 x 768 picture is
    // centred: a 1280 x 1024 screen gives 128 for both offsets.
    if (fullScreen) {
        m_offsetX = 80;
        m_offsetY = 40;
    } else if (pclClient && pclClient->uiServiceArea != 0) {
        m_offsetX = (screenWidth - 1024) / 2;
        m_offsetY = -8;
    } else {
        m_offsetX = (screenWidth - 1024) / 2;
        m_offsetY = (screenHeight - 768) / 2;
    }
}

CLoginBackground::~CLoginBackground() { m_graphics.FreeSpr(&m_spr); }

void CLoginBackground::Load(const char* file) {
    // The same sprite object is used for each file, so the old picture is released before the next
    // is loaded.
    m_graphics.FreeSpr(&m_spr);
    m_graphics.LoadSpr(file, &m_spr);
    // Recorded whether or not the load worked, so that Draw does not try a failing file again on
    // every frame.
    m_file = file;
    ++m_loads;
}

void CLoginBackground::Draw(CSurface16* surface, SI32 x, SI32 y) {
    if (pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_Korea)) {
        const SI32 state = MainService<CGraphicsHost>().GetGameStatus();
        // In the Korean area game status 1 or 2 selects the government picture and any other the
        // loading one. The file is read only when the choice changes, and this happens even
        // without a surface to draw on.
        const char* want = state == 1 || state == 2 ? kGovernmentFile : kLoadingFile;
        if (want != m_file) Load(want);
    }
    if (!surface || !m_spr.IsLoaded()) return;
    CSurface16* previous = m_graphics.Device().GetLockedSurface();
    if (m_graphics.Device().LockSurface(surface)) {
        m_graphics.PutSpr(&m_spr, x + m_offsetX, y + m_offsetY, 0, false);
        m_graphics.Device().UnlockSurface(surface);
    }
    if (previous) m_graphics.Device().LockSurface(previous);
}
