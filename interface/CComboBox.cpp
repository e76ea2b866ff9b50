/*
 * Keeps a list of text items with one selected, shows that item's text in the box and drops down a
 * list to choose from. Opening the list renders the rows from the scroll position on into an
 * image, then places it below the box or, where the screen is too short, above it. That pass
 * leaves behind the list's top and drawn height, which the hit tests read to turn a mouse position
 * into an item. Choosing goes through SetCurSel, which updates the box and notifies the dialog.
 */
#include "interface/CComboBox.h"

#include <algorithm>
#include <cstring>

#include "graphics/CGraphics.h"
#include "graphics/Surface16.h"
#include "graphics/SurfaceText.h"
#include "interface/CDialogController.h"
#include "interface/InterfaceScreen.h"
#include "platform/CodePage.h"
#include "platform/UiMsg.h"

using namespace platform;

namespace {

constexpr SI16 kBarWidth = 18;
constexpr SI16 kBarInset = 19;        // the bar's left edge from the box's right edge, as created
constexpr SI16 kPlacedBarInset = 18;  // and as placed beside a rendered list
constexpr SI32 kTextLeft = 3;


}  // namespace

CComboBox::CComboBox(CDialogController* parent)
    : CButton(parent), m_pScrollBar(std::make_unique<CScrollBar>(parent)) {
    m_uiTextFormat = COMBOBOX_FORMAT;
    CopyText(m_szListFrameFile, sizeof m_szListFrameFile, kComboListFrameFile);
    CopyText(m_szHighlightFile, sizeof m_szHighlightFile, kComboHighlightFile);
    CopyText(m_szArrowFile, sizeof m_szArrowFile, kComboArrowFile);
}

CComboBox::~CComboBox() = default;

void CComboBox::Create(SI16 id, const char* imageFile, SI16 imageFrame, bool frameFlag, SI16 pieces, SI16 x, SI16 y,
                       SI16 width, SI16 height, SI16 surfaceWidth, SI16 surfaceHeight, SI16 listHeight,
                       SI16 extraHeight, SI16 listTopMargin) {
    // The list image is as high as the surface less the box (RenderList), so the surface must hold
    // both. With a box of 20, a listHeight of 100 and an extraHeight of 20, a surface of 60 is
    // raised to 120, which leaves 100 for the list.
    surfaceHeight = std::max(surfaceHeight, ToSI16(listHeight + extraHeight));
    m_siListHeight = listHeight;
    m_siListTopMargin = listTopMargin;
    CControllerObj::Create(id, CONTROLLER_KIND_COMBOBOX, imageFile, imageFrame, frameFlag, pieces, x, y, width,
                           height, surfaceWidth, surfaceHeight);
    m_pScrollBar->Create(1, this, nullptr, 0, ToSI16(x + width - kBarInset), ToSI16(y + height), kBarWidth,
                         listHeight, kBarWidth, listHeight, m_siItemHeight, false);
}

// ---- Items and the selection ----

SI16 CComboBox::AddItem(const sComboBoxItem* item) {
    // Returns the new index, or -1 for null or a full list. Nothing is rendered here: ToggleList
    // renders at each opening, and a list already open needs a Refresh to show the item.
    if (!item || m_siItemCount >= kComboBoxMaxItems) return -1;
    auto copy = std::make_unique<sComboBoxItem>(*item);
    copy->szText[kComboBoxItemTextSize - 1] = '\0';
    m_pItems[m_siItemCount] = std::move(copy);
    const SI16 index = m_siItemCount++;
    m_pScrollBar->SetRange(0, m_siItemCount);
    if (m_siItemCount == 1) m_siSelected = m_siHover = -1;
    return index;
}

void CComboBox::Clear() {
    for (SI16 i = 0; i < m_siItemCount; ++i) m_pItems[i].reset();
    m_siItemCount = 0;
    m_pScrollBar->SetRange(0, 0);
    m_siSelected = m_siHover = -1;
    SetText("", static_cast<SI32>(COMBOBOX_FORMAT));
    if (m_pParent) m_pParent->Notify(EVENT_COMBOBOX_SELECTION_CHANGED, 1, this);
}

bool CComboBox::SetCurSel(SI16 index, bool notify) {
    if (index == -1) {
        ClearSelection();
    } else {
        if (!Holds(index)) return false;
        m_siSelected = m_siHover = index;
        SetText(m_pItems[index]->szText, static_cast<SI32>(COMBOBOX_FORMAT));
    }
    if (notify && m_pParent) m_pParent->Notify(EVENT_COMBOBOX_SELECTION_CHANGED, 1, this);
    return true;
}

const char* CComboBox::GetItemText(SI16 index) const { return Holds(index) ? m_pItems[index]->szText : nullptr; }

SI32 CComboBox::GetItemData(SI16 index) const { return Holds(index) ? m_pItems[index]->siData : 0; }

SI16 CComboBox::FindItem(const char* text) const {
    if (!text || !*text) return -1;
    // Compared byte for byte, so case matters; of items with equal text the first is found.
    for (SI16 i = 0; i < m_siItemCount; ++i)
        if (m_pItems[i] && std::strcmp(m_pItems[i]->szText, text) == 0) return i;
    return -1;
}

void* CComboBox::GetItem(SI16 index) { return Holds(index) ? m_pItems[index].get() : nullptr; }

void CComboBox::SetArrowImage(const char* file) {
    if (file) CopyText(m_szArrowFile, sizeof m_szArrowFile, file);
}

void CComboBox::ClearSelection() {
    SetText(nullptr, TEXTFORMAT_KEEP);
    m_siSelected = m_siHover = -1;
}

// ---- Rendering ----

void CComboBox::Refresh() {
    RenderList();
    // a box text hidden by a cleared selection stays hidden when the list is rendered again
    if (m_bRendered) CStaticText::Refresh();
}

void CComboBox::RenderList() {
    if (m_siItemCount <= 0) return;
    m_clListImage.Free();
    m_siListTop = 0;
    m_siDrawnHeight = m_siListTopMargin;
    CSurface16* surface = GetSurfaceObj() ? GetSurfaceObj()->GetSurface() : nullptr;
    if (surface) {
        const SI32 listHeight = m_siSurfaceHeight - m_siHeight;
        m_clListImage.Allocate(m_siSurfaceWidth, listHeight);
        surface->Fill(kInterfaceColorKey);
        {
            CSurfaceDrawScope scope(g_Graphics, surface);
            if (const CSprFile* spr = GetInterfaceSpr(m_pParent, m_szListFrameFile)) {
                // Pixels from the scroll position to the last item, so the frame shrinks when few
                // are left: 10 items of 14 from position 7 give 42, and with a listHeight of 70
                // and a margin of 3 the frame is 45 high, not 73.
                const SI32 rows = m_siItemHeight * (m_siItemCount - m_pScrollBar->GetPos());
                if (m_bListFrameFlag)
                    DrawFrameRect(spr, INTERFACE_DRAW_OPAQUE, m_siListFrame, m_siAlphaLevel, 0, 0, m_siWidth,
                                  ToSI16(m_siListTopMargin + std::min<SI32>(m_siListHeight, rows)),
                                  m_siListFramePieces, true);
                else
                    g_Graphics.PutSpr(spr, 0, 0, m_siListFrame, false);
            }
        }
        RenderListTexts(surface);
        m_clListImage.Encode(surface, m_siSurfaceWidth, listHeight);
    }
    PlaceList();
}

void CComboBox::RenderListTexts(CSurface16* surface) {
    std::unique_ptr<TextFont> font = MakeInterfaceFont(m_siFontHeight, m_siFontWidth, m_siFontWeight, m_szFontName);
    TextCanvas canvas(InterfaceTextSurface(*surface));
    canvas.SelectFont(font.get());
    canvas.SetTextColor(m_uiTextColor);
    canvas.SetBkMode(BK_TRANSPARENT);
    SI32 drawn = m_siDrawnHeight;
    for (SI32 i = m_pScrollBar->GetPos(); i < m_siItemCount; ++i) {
        const SI32 t = drawn;
        // The top margin counts against the height. With rows of 14, a listHeight of 70 and a
        // margin of 3, rows start at 3, 17, 31 and 45; a fifth at 59 would reach 72 and is left
        // out, so the drawn height ends at 59. With no margin five rows fit.
        if (m_siListHeight < t + m_siItemHeight - 1) continue;  // no longer fits
        TextRect rect{kTextLeft, t, m_siSurfaceWidth - 1, t + m_siItemHeight - 1};
        canvas.DrawText(m_pItems[i]->szText, -1, &rect, m_uiTextFormat);
        drawn += m_siItemHeight;
    }
    m_siDrawnHeight = ToSI16(drawn);
}

void CComboBox::PlaceList() {
    const SI32 room = InterfaceScreenYSize() - InterfaceStatusBarHeight();
    const SI32 dialogY = m_pParent ? m_pParent->m_siY : 0;
    const bool barNeeded = m_siListHeight < m_siItemCount * m_siItemHeight;
    const SI16 barX = ToSI16(m_siX + m_siWidth - kPlacedBarInset);
    // m_siY is relative to the dialog, hence dialogY in the sum. With a room of 580, a dialog at
    // 400 and the box at 100 and 20 high, a drawn height of 70 reaches 590, so the list goes up
    // and its top is -70, measured from the box's top.
    if (room < dialogY + m_siY + m_siHeight + m_siDrawnHeight) {
        m_siListTop = ToSI16(-m_siDrawnHeight);
        m_bDropUp = true;
        if (barNeeded) m_pScrollBar->SetRect(barX, ToSI16(m_siY - m_siDrawnHeight), kBarWidth, m_siDrawnHeight);
    } else {
        m_siListTop = m_siHeight;
        m_bDropUp = false;
        if (barNeeded) m_pScrollBar->SetRect(barX, ToSI16(m_siY + m_siHeight), kBarWidth, m_siDrawnHeight);
    }
}

// ---- Drawing ----

void CComboBox::UpdateBarShown() {
    const bool shown = m_bOpen && m_siItemCount * m_siItemHeight > m_siListHeight;
    if (m_pScrollBar->IsShown() != shown) m_pScrollBar->Show(shown);
}

void CComboBox::Draw(SI16 x, SI16 y, SI16) {
    UpdateBarShown();
    DrawButton(x, y, ButtonState(), m_szArrowFile, m_siArrowFrame);
}

void CComboBox::DrawComboList(SI16 ox, SI16 oy) {
    if (!m_bOpen) return;
    const SI32 x = m_siX + ox, y = m_siY + oy;
    m_clListImage.Draw(x, y + m_siListTop, m_siSurfaceWidth, m_siSurfaceHeight - m_siHeight);
    const SI32 first = m_pScrollBar->GetPos();
    // The hover is an index into all items while the image starts at first, so a row scrolled out
    // of view gets no highlight. Hover 7 with first 4 is drawn three rows below the top margin.
    if (m_siHover >= 0 && m_siHover >= first && m_siHover < first + m_pScrollBar->GetPage()) {
        if (const CSprFile* spr = GetInterfaceSpr(m_pParent, m_szHighlightFile))
            DrawFrameRect(spr, INTERFACE_DRAW_ALPHA, m_siHighlightFrame, m_siHighlightLevel, ToSI16(x),
                          ToSI16(y + m_siListTop + m_siListTopMargin + (m_siHover - first) * m_siItemHeight),
                          m_siWidth, m_siItemHeight, m_siHighlightPieces, true);
    }
    if (m_pScrollBar->IsShown()) m_pScrollBar->Draw(ox, oy, 0);
}

// ---- Input ----

void CComboBox::SetFocus(bool focus) {
    CControllerObj::SetFocus(focus);
    if (!focus) CloseList();
}

void CComboBox::CloseList() {
    m_bOpen = false;
    m_siListTop = 0;
    // With a drawn height of 0 InList accepts no point, so a closed list takes no clicks.
    m_siDrawnHeight = 0;
    UpdateBarShown();
}

void CComboBox::ToggleList() {
    if (m_bOpen) {
        CloseList();
        return;
    }
    // Set before UpdateBarShown, which shows the bar only for an open list. The event comes last,
    // after rendering, so a handler that changes the items has to call Refresh.
    m_bOpen = true;
    Refresh();
    UpdateBarShown();
    if (m_pParent) m_pParent->Notify(EVENT_COMBOBOX_DROPDOWN, 1, this);
}

bool CComboBox::InList(SI32 lx, SI32 ly) const {
    return lx > 0 && lx < m_siWidth && ly > m_siListTop && ly < m_siListTop + m_siDrawnHeight;
}

SI32 CComboBox::ItemAt(SI32 ly) const {
    if (m_siItemHeight <= 0) return -1;
    // With the list top at 20, a margin of 3, rows of 14 and scroll position 4, ly 50 gives 27 /
    // 14 = 1 and so item 5. Division rounds toward zero, so a margin smaller than a row counts as
    // the first visible row.
    return (ly - m_siListTop - m_siListTopMargin) / m_siItemHeight + m_pScrollBar->GetPos();
}

bool CComboBox::MouseProc(UI32 message, SI16 x, SI16 y, uintptr_t* wParam, intptr_t* lParam) {
    if (!IsUsable()) return false;
    // The bar lies over the list's right edge and so is asked first; otherwise a click on it would
    // pick the item beneath.
    if (m_pScrollBar->MouseProc(message, x, y, wParam, lParam)) {
        // the box keeps the focus while its bar works, so the list stays open
        if (!m_pScrollBar->m_bFocus && m_pParent) m_pParent->SetFocusController(this);
        return true;
    }
    const SI32 lx = x - m_siX, ly = y - m_siY;
    switch (message) {
        case WM_MOUSEMOVE:
            if (!m_bOpen || !InList(lx, ly)) return false;
            m_siHover = ToSI16(ItemAt(ly));
            return true;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            if (!IsInside(x, y)) return m_bOpen && InList(lx, ly);
            m_bLeftPressed = true;
            if (!m_bFocus && m_pParent) m_pParent->SetFocusByMouse(this);
            if (!m_bFocus) return true;
            ToggleList();
            return true;
        case WM_LBUTTONUP: {
            // The release that ends the opening click must not choose or close. A press dragged
            // from the box into the list fails this test and picks the item under the pointer.
            if (m_bLeftPressed && IsInside(x, y)) {
                m_bLeftPressed = false;
                return true;
            }
            if (!m_bOpen) {
                m_siHover = -1;
                return false;
            }
            if (!InList(lx, ly)) {
                // Letting go outside the open list drops the selection as well as the list, and
                // the release is reported as not handled.
                SetCurSel(-1, true);
                CloseList();
                return false;
            }
            const SI32 index = ItemAt(ly);
            m_siHover = ToSI16(index);
            if (index < 0) SetCurSel(-1, true);
            else if (Holds(index)) SetCurSel(static_cast<SI16>(index), true);
            CloseList();
            return true;
        }
        case WM_MOUSEWHEEL: {
            if (!m_bWheel) return true;
            const SI32 notches = (wParam ? WheelDelta(*wParam) : 0) / WHEEL_DELTA;
            if (m_bOpen) {
                m_pScrollBar->ScrollBy(-notches);
                return true;
            }
            // A closed box moves one item per message, however many notches it carries, starting
            // from the hover, which SetCurSel moves along. At either end next stays -1 and the
            // selection is kept.
            SI32 next = -1;
            if (notches > 0) {
                if (m_siHover > 0) next = m_siHover - 1;
            } else if (m_siHover + 1 < m_siItemCount) {
                next = m_siHover + 1;
            }
            if (Holds(next)) SetCurSel(static_cast<SI16>(next), true);
            return true;
        }
        default: return false;
    }
}

void sComboBoxItem::Set(SI32 data, const char* text) {
    siData = data;
    // Zeroed first and filled with at most one byte less than the array, so the text always ends
    // in a zero; null leaves it empty.
    std::memset(szText, 0, sizeof szText);
    if (text) std::memcpy(szText, text, strnlen(text, sizeof szText - 1));
}
