// The drawing side of the dialog bases: the title, the frame, the children, the controls and the
// open combo lists, plainly or fading in.
#include <algorithm>

#include "graphics/CGraphics.h"
#include "graphics/PixelSnapshot.h"
#include "graphics/Surface16.h"
#include "interface/CDialogController.h"
#include "interface/CStaticText.h"
#include "interface/InterfaceDraw.h"
#include "platform/CodePage.h"

namespace {

constexpr platform::TextRect kTitleRect{3, 1, -1, 19};  // right: the dialog's width less 1
constexpr SI32 kTitleDrawX = 3;
constexpr SI32 kTitleWeight = 400;

// The division truncates, so 50 percent of 16 gives 8, 7 percent gives 1, and 6 percent or less
// gives 0.
SI16 Scaled(SI32 percent, SI32 level) { return static_cast<SI16>(percent * level / 100); }

// The fields a control's own Draw reads, for the kinds whose contents are all in them.
bool AppendControlKey(const CControllerObj& c, std::vector<UI8>& key) {
    // A hidden control adds just its address and the flag, so changing its other fields does not
    // force a redraw, while showing it does.
    if (!c.m_bShow) {  // not drawn
        AppendKeyBytes(key, &c, c.m_bShow);
        return true;
    }
    const auto* text = c.m_siKind == CONTROLLER_KIND_STATICTEXT ? dynamic_cast<const CStaticText*>(&c) : nullptr;
    // One visible control of another kind is enough to leave the whole dialog without a key.
    if (!text && c.m_siKind != CONTROLLER_KIND_IMAGESTATIC) return false;
    if (c.m_bMouseOver) return false;  // its draw asks for the tool tip
    const CSprFile* image = GetInterfaceSpr(c.m_pParent, c.m_szImageFile);
    // Has to cover whatever the Draw of these kinds reads. A field left out could change while the
    // key still matches, and the old pixels would be pasted. A missing sprite counts as load id 0.
    AppendKeyBytes(key, &c, image ? image->GetLoadId() : UI64{0}, c.m_bShow, c.m_siX, c.m_siY, c.m_siWidth,
                   c.m_siHeight, c.m_siImageFrame, c.m_bFrameFlag, c.m_siPieces, c.m_siDrawMode, c.m_siAlphaLevel,
                   c.m_siSurfaceWidth, c.m_siSurfaceHeight, c.m_siFontWeight, c.m_siFontHeight, c.m_siFontWidth,
                   c.m_uiTextColor, c.m_uiTextFormat, c.m_bBorder, c.m_uiBorderColor, c.m_bBackground,
                   c.m_uiBackgroundColor);
    AppendKeyText(key, c.m_szImageFile, sizeof c.m_szImageFile);
    AppendKeyText(key, c.m_szFontName, sizeof c.m_szFontName);
    if (text) {
        AppendKeyBytes(key, text->IsRendered());
        AppendKeyText(key, text->GetStoredText(), kStaticTextSize);
    }
    return true;
}

}  // namespace

void CDialogController::SetTitle(const char* text, UI32 color, SI16 fontHeight, SI16 offsetX, SI16 offsetY) {
    // Cleared first, so each early return below leaves DrawTitle with nothing to draw rather than
    // with the previous title.
    m_bTitleReady = false;
    m_siTitleX = offsetX;
    m_siTitleY = offsetY;
    m_uiTitleColor = color;
    m_siTitleFontHeight = fontHeight;
    if (!text || !*text) {
        m_szTitle[0] = '\0';
        return;
    }
    platform::CopyText(m_szTitle, sizeof m_szTitle, text);
    // The surface is kept while the width is the same and made again only after a resize.
    if (m_pTitleSurface && m_pTitleSurface->GetWidth() != m_siWidth) m_pTitleSurface.reset();
    if (!m_pTitleSurface) {
        m_pTitleSurface = std::make_unique<CControllerSurfaceObj>();
        m_pTitleSurface->Create(m_siWidth, kDialogTitleHeight);
    }
    CSurface16* surface = m_pTitleSurface->GetSurface();
    if (!surface) return;
    // Also wipes the previous title from a reused surface; whatever the text does not touch keeps
    // the key colour.
    surface->Fill(kInterfaceColorKey);
    {
        // The font is declared before the canvas, so the canvas is destroyed first and never
        // outlives the font selected into it. The block ends both before Encode reads the surface.
        std::unique_ptr<platform::TextFont> font =
            MakeInterfaceFont(fontHeight, 0, kTitleWeight, platform::kTextFaceTahoma);
        platform::TextCanvas canvas(InterfaceTextSurface(*surface));
        canvas.SelectFont(font.get());
        canvas.SetTextColor(color);
        canvas.SetBkMode(platform::BK_TRANSPARENT);
        platform::TextRect rect = kTitleRect;
        rect.right = m_siWidth - 1;
        canvas.DrawText(m_szTitle, -1, &rect, platform::DT_SINGLELINE | platform::DT_VCENTER);
    }
    if (!m_pTitleImage) m_pTitleImage = std::make_unique<CInterfaceImage>();
    m_pTitleImage->Allocate(m_siWidth, kDialogTitleHeight);
    // Kept apart from m_siWidth, which can change without a new title; DrawTitle must use the
    // width the image was encoded with.
    m_siTitleImageWidth = m_siWidth;
    if (m_pTitleImage->Encode(surface, m_siWidth, kDialogTitleHeight)) m_bTitleReady = true;
}

// slicedLevel counts only with the frame flag set, singleMode and singleLevel only without it; the
// sliced frame takes m_siDrawMode directly. A missing sprite skips the frame and the rest of the
// dialog is still drawn.
void CDialogController::DrawFrame(SI16 x, SI16 y, SI16 slicedLevel, SI16 singleMode, SI16 singleLevel) {
    const CSprFile* spr = GetInterfaceSpr(this, m_szFrameSprite);
    if (!spr) return;
    const SI32 left = x + m_siX, top = y + m_siY;
    if (m_bFrameFlag)
        DrawFrameRect(spr, m_siDrawMode, m_siFrameImage, slicedLevel, static_cast<SI16>(left), static_cast<SI16>(top),
                      m_siWidth, m_siHeight, m_siPieces, true);
    else
        PutInterfaceSpr(spr, left, top, m_siFrameImage, singleMode, singleLevel, false);
}

void CDialogController::DrawTitle(SI16 x, SI16 y) {
    if (!m_bTitleReady || !m_pTitleImage) return;
    m_pTitleImage->Draw(x + m_siX + m_siTitleX + kTitleDrawX, y + m_siY + m_siTitleY, m_siTitleImageWidth,
                        kDialogTitleHeight);
}

void CDialogController::DrawDialog(SI16 x, SI16 y) {
    if (!m_bShow) return;
    CGraphicsDevice& device = g_Graphics.Device();
    // Snapshots are not nested: while one is open the dialog draws straight through, as do
    // children and dialogs that do not keep pixels.
    if (!m_bKeepPixels || m_siKind != DIALOG_KIND_TOP || device.IsSnapshotOpen()) {
        DrawDialogNow(x, y);
        return;
    }
    if (!m_pPixels) m_pPixels = std::make_unique<CPixelSnapshot>();
    CPixelSnapshot& pixels = *m_pPixels;
    // taken before the draws: DrawFront may set texts that show next frame
    const bool keyed = MakeDrawKey(x, y, pixels.Key());
    // Needs both a complete key and the device agreeing to paste. DrawOver is not repeated, since
    // its result is part of the pasted pixels.
    if (keyed && device.PasteKept(&pixels)) {
        DrawFront(x, y);
        return;
    }
    device.BeginSnapshot(&pixels);
    DrawDialogNow(x, y);
    device.EndSnapshot();
    // The key is stored only together with pixels that were really kept. Otherwise a later frame
    // could match a key whose pixels belong to something else.
    if (keyed && pixels.IsKept())
        pixels.KeepKey();
    else
        pixels.ForgetKey();
}

bool CDialogController::AppendDrawKey(std::vector<UI8>&) const { return false; }
void CDialogController::DrawOver(SI16, SI16) {}

// Returns false as soon as something cannot be described, and the vector then holds a partial key
// that must not be compared. Controls are added in the order they are drawn.
bool CDialogController::MakeDrawKey(SI16 x, SI16 y, std::vector<UI8>& key) const {
    key.clear();
    if (m_bHasComboBox) return false;
    // Any registered child rules the key out, even a hidden one.
    for (const CDialogController* child : m_pChild)
        if (child) return false;
    const CSprFile* frame = GetInterfaceSpr(this, m_szFrameSprite);
    // The offset and the position are part of the key, so a dialog that moved is drawn anew.
    AppendKeyBytes(key, frame ? frame->GetLoadId() : UI64{0}, x, y, m_siX, m_siY, m_siWidth, m_siHeight, m_siDrawMode,
                   m_siAlphaLevel, m_bFrameFlag, m_siPieces, m_siFrameImage, m_bTitleReady, m_siTitleX, m_siTitleY,
                   m_uiTitleColor, m_siTitleFontHeight);
    AppendKeyText(key, m_szFrameSprite, sizeof m_szFrameSprite);
    AppendKeyText(key, m_szTitle, sizeof m_szTitle);
    for (NListNode* n = const_cast<CDialogController*>(this)->GetUsedList()->GetLast(); n; n = n->GetPrev())
        if (!AppendControlKey(*static_cast<const CControllerObj*>(n), key)) return false;
    return AppendDrawKey(key);
}

// Two origins are in use. The frame, the title and the Draw hooks get the parent's origin x, y,
// while children and controls get this dialog's corner ox, oy. With x 80 and m_siX 100, ox is 180,
// and a child at 10 puts its frame at 190.
void CDialogController::DrawDialogNow(SI16 x, SI16 y) {
    DrawFrame(x, y, m_siAlphaLevel, m_siDrawMode, m_siAlphaLevel);
    DrawTitle(x, y);
    const SI16 ox = static_cast<SI16>(x + m_siX), oy = static_cast<SI16>(y + m_siY);
    for (CDialogController* child : m_pChild)
        if (child && child->m_bShow) child->DrawDialog(ox, oy);
    // Runs after the children, so this dialog's own background drawing and controls lie over them.
    DrawBack(x, y);
    // the first created control ends on top, as it is the first hit
    for (NListNode* n = GetUsedList()->GetLast(); n; n = n->GetPrev()) {
        auto* c = static_cast<CControllerObj*>(n);
        if (c->m_bShow) c->Draw(ox, oy, 0);
    }
    DrawOver(x, y);
    DrawFront(x, y);
    // Last, so an open list lies over everything else in the dialog. Children do not do this
    // themselves; the top-level dialog draws their lists for them.
    if (m_siKind == DIALOG_KIND_TOP) DrawComboLists(x, y);
}

void CDialogController::DrawDialogFading(SI16 x, SI16 y, SI32 percent) {
    if (!m_bShow) return;
    percent = std::clamp<SI32>(percent, 0, 100);
    const SI16 level = Scaled(percent, 16);
    // Scales the dialog's own level: at 50 percent a dialog with level 12 gets 6, while a plain
    // control gets 8 of 16.
    const SI16 frameLevel = Scaled(percent, m_siAlphaLevel);
    // a single frame in draw mode 0 fades at the plain level, in mode 1 from its own level
    DrawFrame(x, y, frameLevel, m_siDrawMode == 0 || m_siDrawMode == 1 ? 1 : m_siDrawMode,
              m_siDrawMode == 0 ? level : frameLevel);
    DrawTitle(x, y);
    const SI16 ox = static_cast<SI16>(x + m_siX), oy = static_cast<SI16>(y + m_siY);
    // Children get the unscaled percent and apply it to their own levels, so the fade is not
    // applied twice.
    for (CDialogController* child : m_pChild)
        if (child && child->m_bShow) child->DrawDialogFading(ox, oy, percent);
    for (NListNode* n = GetUsedList()->GetLast(); n; n = n->GetPrev()) {
        auto* c = static_cast<CControllerObj*>(n);
        if (!c->m_bShow) continue;
        if (c->m_siDrawMode == 0) {
            // Draw reads the mode and level from the control's fields, so they are lent for one
            // call. Afterwards the control is back at mode 0 with level 16, whatever level it had
            // before.
            c->m_siDrawMode = 1;
            c->m_siAlphaLevel = level;
            c->Draw(ox, oy, 0);
            c->m_siDrawMode = 0;
            c->m_siAlphaLevel = 16;
        } else if (c->m_siDrawMode == 1) {
            // An already translucent control fades in toward its own level, which is put back
            // after the draw so the next frame does not scale a scaled value.
            const SI16 own = c->m_siAlphaLevel;
            c->m_siAlphaLevel = Scaled(percent, own);
            c->Draw(ox, oy, 0);
            c->m_siAlphaLevel = own;
        } else {
            // Controls in other modes are drawn unchanged throughout the fade.
            c->Draw(ox, oy, 0);
        }
    }
}

void CDialogController::DrawComboLists(SI16 x, SI16 y) {
    const SI16 ox = static_cast<SI16>(x + m_siX), oy = static_cast<SI16>(y + m_siY);
    // Only direct children are visited. Their lists come first, so a list of this dialog ends on
    // top of them.
    for (CDialogController* child : m_pChild)
        if (child && child->m_bShow)
            child->DrawOwnComboLists(static_cast<SI16>(ox + child->m_siX), static_cast<SI16>(oy + child->m_siY));
    DrawOwnComboLists(ox, oy);
}

// Takes the corner of this dialog itself, with m_siX and m_siY already added, unlike
// DrawComboLists. Walking from last to first leaves the first created combo box's list on top.
void CDialogController::DrawOwnComboLists(SI16 ox, SI16 oy) {
    if (!m_bHasComboBox) return;
    for (NListNode* n = GetUsedList()->GetLast(); n; n = n->GetPrev()) {
        auto* c = static_cast<CControllerObj*>(n);
        if (c->m_siKind != CONTROLLER_KIND_COMBOBOX || !c->m_bShow) continue;
        if (auto* combo = dynamic_cast<CComboListDrawer*>(c)) combo->DrawComboList(ox, oy);
    }
}
