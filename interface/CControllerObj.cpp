/*
 * Implements the state and default behaviour that the dialog controls share, and the off-screen
 * surface each one renders into. Create stores the geometry, makes the surface and joins the
 * parent's list; the destructor leaves that list again. Changes of position, size, visibility or
 * enabled state go through the virtual Refresh, so a derived control renders itself anew.
 * Positions are relative to the dialog, whose origin is added only when drawing.
 */
#include "interface/CControllerObj.h"

#include <algorithm>
#include <cstring>

#include "NLib/NLog.h"
#include "graphics/CGraphics.h"
#include "graphics/CGraphicsDevice.h"
#include "interface/CDialogController.h"
#include "interface/CInterfaceMgr.h"
#include "interface/InterfaceDraw.h"
#include "platform/CodePage.h"
#include "platform/TextCanvas.h"

// ---- CControllerSurfaceObj ----

CControllerSurfaceObj::CControllerSurfaceObj() = default;
// Defined here because the header only forward-declares CSurface16, and unique_ptr needs the
// complete type to delete it.
CControllerSurfaceObj::~CControllerSurfaceObj() = default;

bool CControllerSurfaceObj::Create(SI16 width, SI16 height) {
    // Releasing first means that every failure below leaves no surface and a size of 0 x 0, never
    // the old one.
    Release();
    if (width <= 0 || height <= 0) return false;
    if (!g_GraphicsDevice.CreateOffScreen(m_pSurface, width, height, true, kInterfaceColorKey)) {
        m_pSurface.reset();
        ReportError("CreateOffScreen Error", "CControllerSurfaceObj::Create");
        return false;
    }
    m_siWidth = width;
    m_siHeight = height;
    return true;
}

void CControllerSurfaceObj::Release() {
    m_pSurface.reset();
    m_siWidth = 0;
    m_siHeight = 0;
}

// ---- CControllerObj ----

CControllerObj::CControllerObj(CDialogController* parent) : m_pParent(parent) {}

CControllerObj::~CControllerObj() {
    m_pSurface.reset();
    // Asks the list owner, not the parent: a control that was never put into a list has a parent
    // but nothing to leave.
    if (m_pListOwner) m_pListOwner->RemoveController(this);
}

void CControllerObj::Draw(SI16, SI16, SI16) {}

bool CControllerObj::IsInside(SI16 x, SI16 y) {
    if (!m_bShow) return false;
    // With x 10 and width 20, the hits run from 11 to 29; 10 and 30 are both outside.
    if (x <= m_siX || x >= m_siX + m_siWidth || y <= m_siY || y >= m_siY + m_siHeight) return false;
    if (m_bFrameFlag || !m_bPixelHitTest) return true;
    // The sprite test wants a point relative to the control: dialog x 15 on a control at 10 tests
    // image column 5.
    return IsImagePixelOpaque(static_cast<SI16>(x - m_siX), static_cast<SI16>(y - m_siY));
}

void CControllerObj::SetFocus(bool focus) { m_bFocus = focus; }
// The base ignores input and answers false; controls that react to it override these.
bool CControllerObj::CharProc(UI32, uintptr_t*, intptr_t*) { return false; }
bool CControllerObj::KeyProc(UI32, uintptr_t*, intptr_t*) { return false; }
bool CControllerObj::MouseProc(UI32, SI16, SI16, uintptr_t*, intptr_t*) { return false; }
void CControllerObj::OnHotKey() {}
void CControllerObj::Refresh() {}
void CControllerObj::SetBorder(bool on) { m_bBorder = on; }
void CControllerObj::SetBackground(bool on) { m_bBackground = on; }
const char* CControllerObj::GetText() { return nullptr; }
void* CControllerObj::GetItem(SI16) { return nullptr; }
void CControllerObj::SetText(const char*) {}

bool CControllerObj::IsImagePixelOpaque(SI16 x, SI16 y) const {
    const CSprFile* spr = GetInterfaceSpr(m_pParent, m_szImageFile);
    return g_Graphics.TestSprPixel(spr, x, y, m_siImageFrame, false) != SPR_TRANSPARENT_RUN;
}

CInterfaceMgr* CControllerObj::GetManager() const {
    // A control without a parent falls back to the global manager, which may still be null.
    return m_pParent ? m_pParent->GetManager() : GetInterfaceMgr();
}

void CControllerObj::DrawImage(SI16 ox, SI16 oy, bool allowScreen) {
    const CSprFile* spr = GetInterfaceSpr(m_pParent, m_szImageFile);
    if (!spr) return;
    // Dialog origin plus control position: a control at 10 in a dialog at 200 draws at 210.
    const SI32 x = m_siX + ox, y = m_siY + oy;
    // The sliced form fills the surface size, not the hit-test size, and does not look at
    // allowScreen.
    if (m_bFrameFlag)
        DrawFrameRect(spr, m_siDrawMode, m_siImageFrame, m_siAlphaLevel, static_cast<SI16>(x), static_cast<SI16>(y),
                      m_siSurfaceWidth, m_siSurfaceHeight, m_siPieces, true);
    else
        PutInterfaceSpr(spr, x, y, m_siImageFrame, m_siDrawMode, m_siAlphaLevel, allowScreen);
}

void CControllerObj::Enable(bool enable) {
    m_bEnable = enable;
    // Replaces whatever text colour was set before, so a custom colour has to be set again after
    // each call. It must precede Refresh, which may render with it.
    m_uiTextColor = enable ? kEnabledTextColor : kDisabledTextColor;
    Refresh();
}

void CControllerObj::PaintBox(platform::TextCanvas& canvas, SI32 x, SI32 y, SI32 width, SI32 height) const {
    // With neither flag the canvas is left untouched, its brush and pen included.
    if (!m_bBorder && !m_bBackground) return;
    canvas.SetBrush(m_bBackground ? m_uiBackgroundColor : 5);
    canvas.SetPen(m_uiBorderColor, m_bBorder ? 1 : 0);
    canvas.RoundRect(x, y, x + width, y + height, 1, 1);
}

void CControllerObj::MakeSurface() {
    // The old surface goes before the new one is made, so the two never exist together and the old
    // picture is lost.
    m_pSurface.reset();
    auto surface = std::make_unique<CControllerSurfaceObj>();
    // The result is not needed here: the wrapper is kept even when no surface could be made.
    // GetSurfaceObj then answers non-null while its GetSurface is null, so code that renders has
    // to test both.
    surface->Create(m_siSurfaceWidth, m_siSurfaceHeight);
    m_pSurface = std::move(surface);
}

void CControllerObj::Create(SI16 id, SI16 kind, const char* imageFile, SI16 imageFrame, bool frameFlag, SI16 pieces,
                            SI16 x, SI16 y, SI16 width, SI16 height, SI16 surfaceWidth, SI16 surfaceHeight) {
    m_siId = id;
    m_siKind = kind;
    platform::CopyText(m_szImageFile, sizeof m_szImageFile, imageFile ? imageFile : "");
    m_siImageFrame = imageFrame;
    m_bFrameFlag = frameFlag;
    m_siPieces = pieces;
    m_siX = x;
    m_siY = y;
    m_siWidth = width;
    m_siHeight = height;
    m_siSurfaceWidth = surfaceWidth;
    m_siSurfaceHeight = surfaceHeight;
    // The new surface holds no picture yet; Create does not call Refresh itself.
    MakeSurface();
    // a control made again stays where it is in the list
    if (m_pParent && !m_pListOwner) m_pParent->AddController(this);
}

void CControllerObj::Show(bool show) {
    m_bShow = show;
    if (show) {
        Refresh();
        return;
    }
    // The flag and the dialog's pointer are cleared together, so the dialog does not go on
    // treating a hidden control as the one under the mouse.
    if (m_pParent && m_pParent->m_pMouseOverController == this) {
        m_bMouseOver = false;
        m_pParent->m_pMouseOverController = nullptr;
    }
}

void CControllerObj::SetPos(SI16 x, SI16 y) {
    m_siX = x;
    m_siY = y;
    Refresh();
}

// Unlike SetPos, this does not render again; the surface content does not depend on the dialog
// position here.
void CControllerObj::MoveBy(SI16 dx, SI16 dy) {
    m_siX = static_cast<SI16>(m_siX + dx);
    m_siY = static_cast<SI16>(m_siY + dy);
}

void CControllerObj::SetRect(SI16 x, SI16 y, SI16 width, SI16 height, SI16 surfaceWidth, SI16 surfaceHeight) {
    m_siX = x;
    m_siY = y;
    m_siWidth = width;
    m_siHeight = height;
    m_siSurfaceWidth = surfaceWidth;
    m_siSurfaceHeight = surfaceHeight;
    // Must come before Refresh, which renders into the new surface.
    MakeSurface();
    Refresh();
}

void CControllerObj::SetSurfaceWidth(SI16 width) {
    // Only the surface changes; m_siWidth, and with it the hit test, stays as it was.
    m_siSurfaceWidth = width;
    MakeSurface();
    Refresh();
}

void CControllerObj::SetFontName(const char* name) {
    // Only stores the name; text already rendered keeps its old font until the next Refresh.
    platform::CopyText(m_szFontName, sizeof m_szFontName, name && *name ? name : "Tahoma");
}

void SetControlFileName(CControllerObj* control, const char* fileName) {
    if (!control || !fileName) return;
    // One byte is kept for the terminator: a 300-byte name is cut to 259 bytes and ended at index
    // 259.
    const size_t length = std::min(std::strlen(fileName), sizeof control->m_szImageFile - 1);
    std::memcpy(control->m_szImageFile, fileName, length);
    control->m_szImageFile[length] = '\0';
}
