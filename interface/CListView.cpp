/*
 * Shows items as a scrolling grid of image cells, stored by slot number. With fixed slots, cell n
 * is slot n and empty slots leave holes; otherwise the present items are packed together and cell
 * n is the nth of them. CellAt turns a point into a cell number and HitTest turns that into a
 * slot, while Draw walks the slots by the same two schemes, so the two must agree. Items are drawn
 * straight from the array on each Draw, and adding or removing them just updates the scroll range.
 * A press selects, the release confirms or cancels, and both are reported to the parent dialog.
 */
#include "interface/CListView.h"

#include <cstdint>

#include "NLib/cltCommonLogic.h"
#include "graphics/CGraphics.h"
#include "graphics/Surface16.h"
#include "interface/CDialogController.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CToolTip.h"
#include "interface/InterfaceScreen.h"
#include "platform/UiMsg.h"

using namespace platform;

namespace {

constexpr SI16 kBarWidth = 18;
constexpr SI16 kBarInset = 19;  // the bar's left edge from the view's right edge
constexpr SI32 kCountOffsetY = 29;
constexpr SI32 kCountLevel = 12;
constexpr SI32 kOverlayLevel = 9;
constexpr SI32 kOverlayMarkOffsetX = -3;

// A boundary belongs to the cell before it.
SI32 CellIndex(SI32 at, SI32 pitch) { return at / pitch - (at % pitch == 0 ? 1 : 0); }

}  // namespace

CListView::CListView(CDialogController* parent)
    : CControllerObj(parent), m_pScrollBar(std::make_unique<CScrollBar>(parent)) {}

CListView::~CListView() = default;

void CListView::Create(SI16 id, const char* imageFile, SI16 imageFrame, bool frameFlag, SI16 pieces, SI16 x, SI16 y,
                       SI16 width, SI16 height, SI16 surfaceWidth, SI16 surfaceHeight, SI16 leftMargin,
                       SI16 topMargin, SI16 gapX, SI16 gapY, SI16 cellWidth, SI16 cellHeight, bool fixedSlots,
                       bool showCounts, bool toolTips, SI32 spare1, SI32 spare2) {
    CControllerObj::Create(id, CONTROLLER_KIND_LISTVIEW, imageFile, imageFrame, frameFlag, pieces, x, y, width,
                           height, surfaceWidth, surfaceHeight);
    m_siLeftMargin = leftMargin;
    m_siTopMargin = topMargin;
    m_siGapX = gapX;
    m_siGapY = gapY;
    m_siCellWidth = cellWidth;
    m_siCellHeight = cellHeight;
    m_bFixedSlots = fixedSlots;
    m_bShowCounts = showCounts;
    m_bToolTips = toolTips;
    m_siSpare1 = spare1;
    m_siSpare2 = spare2;
    // cells of 0 pixels make no columns (nothing is drawn or hit)
    const SI32 pitch = gapX + cellWidth;
    m_siColumns = 0;
    if (pitch > 0 && cellWidth > 0)
        m_siColumns = static_cast<SI16>(width / pitch + ((width % pitch) / cellWidth == 1 ? 1 : 0));
    m_pScrollBar->Create(1, this, nullptr, 0, static_cast<SI16>(x + width - kBarInset), y, kBarWidth, height,
                         kBarWidth, height, cellHeight, false);
}

// The item names its own slot. An occupied slot is refused, not overwritten, so the old item has
// to be removed first. The view stores a copy.
bool CListView::AddItem(const sListViewItem* item) {
    if (!item || item->siSlot < 0 || item->siSlot >= kListViewSlots || m_pItems[item->siSlot]) return false;
    m_pItems[item->siSlot] = std::make_unique<sListViewItem>(*item);
    ++m_siItemCount;
    UpdateScroll();
    return true;
}

// Frees the item, so a pointer to it from GetItem is invalid afterwards. The other items keep
// their slots; without fixed slots they close up when drawn.
bool CListView::RemoveItem(SI16 slot) {
    if (slot < 0 || slot >= kListViewSlots || !m_pItems[slot]) return false;
    m_pItems[slot].reset();
    --m_siItemCount;
    UpdateScroll();
    if (m_siSelectedSlot == slot) m_siSelectedSlot = -1;
    return true;
}

void CListView::Clear() {
    // Saved before the range shrinks to nothing, so that UpdateScroll can use the position when
    // the view is filled again.
    m_siSavedPos = m_pScrollBar->GetPos();
    for (auto& item : m_pItems) item.reset();
    // The count must be 0 before ClearSelection, which calls UpdateScroll and so reads it.
    m_siItemCount = 0;
    ClearSelection();
}

void CListView::ClearSelection() {
    m_siSelectedSlot = m_siHitSlot = m_siToolTipSlot = -1;
    UpdateScroll();
}

sListViewItem* CListView::GetItem(SI16 slot) const {
    return slot >= 0 && slot < kListViewSlots ? m_pItems[slot].get() : nullptr;
}

// Callers see slot + m_siIndexBase, and -1 still means none: with a base of 100, slot 3 is index
// 103. SetItemFlag takes the same kind of index and subtracts the base again.
SI32 CListView::GetSelectedIndex() const { return m_siSelectedSlot < 0 ? -1 : m_siSelectedSlot + m_siIndexBase; }

SI32 CListView::GetHitIndex() const { return m_siHitSlot < 0 ? -1 : m_siHitSlot + m_siIndexBase; }

void CListView::SetItemFlag(SI32 index, UI8 flag) {
    // An index without an item is ignored. DrawItem looks at this flag in fixed-slot mode only.
    if (sListViewItem* item = GetItem(static_cast<SI16>(index - m_siIndexBase))) item->uiTint = flag;
}

void CListView::SetBox(bool border, bool background) {
    m_bBorder = border;
    m_bBackground = background;
    // With both off the old box image is kept, but Draw skips it because it tests the same two
    // flags.
    if (!border && !background) return;
    CSurface16* surface = GetSurfaceObj() ? GetSurfaceObj()->GetSurface() : nullptr;
    if (!surface) return;
    // The control's surface serves as a scratch area: the box is painted here once and encoded, so
    // Draw just blits the result.
    surface->Fill(kInterfaceColorKey);
    {
        TextCanvas canvas(InterfaceTextSurface(*surface));
        PaintBox(canvas, 0, 0, m_siSurfaceWidth, m_siSurfaceHeight);
    }
    m_clBoxImage.Allocate(m_siSurfaceWidth, m_siSurfaceHeight);
    m_clBoxImage.Encode(surface, m_siSurfaceWidth, m_siSurfaceHeight);
}

void CListView::SetBorder(bool on) { SetBox(on, m_bBackground); }
void CListView::SetBackground(bool on) { SetBox(m_bBorder, on); }

// There is no item image to rebuild, since Draw reads the items directly. Dropping the tooltip
// slot stops tip requests until the mouse moves over an item again.
void CListView::Refresh() { m_siToolTipSlot = -1; }

// ---- Cells ----

SI32 CListView::NthPresentSlot(SI32 n) const {
    if (n < 0) return -1;
    for (SI32 slot = 0; slot < kListViewSlots; ++slot) {
        if (!m_pItems[slot]) continue;
        if (n-- == 0) return slot;
    }
    return -1;
}

SI32 CListView::CellAt(SI32 x, SI32 y) const {
    // the control's rectangle, its edges outside (as its hit test)
    if (!m_bShow || x <= m_siX || x >= m_siX + m_siWidth || y <= m_siY || y >= m_siY + m_siHeight) return -1;
    const SI32 pitchX = m_siGapX + m_siCellWidth, pitchY = m_siGapY + m_siCellHeight;
    if (pitchX <= 0 || pitchY <= 0 || m_siColumns <= 0) return -1;
    // the margins are not taken off
    const SI32 row = CellIndex(y - m_siY, pitchY);
    const SI32 column = CellIndex(x - m_siX, pitchX);
    if (row < 0 || column < 0) return -1;
    // Adds the rows scrolled past. With 4 columns and scroll position 2, the second visible row
    // and fourth column give 3 + 4 * (1 + 2) = 15. The 64-bit product cannot overflow here.
    const SI64 n = column + static_cast<SI64>(m_siColumns) * (row + m_pScrollBar->GetPos());
    return n > INT16_MAX ? INT16_MAX : static_cast<SI32>(n);  // slots are 16-bit
}

// Returns a slot only if it holds an item, so callers can use the result to index m_pItems without
// a null test.
SI16 CListView::HitTest(SI16 x, SI16 y) {
    const SI32 n = CellAt(x, y);
    if (n < 0) return -1;
    if (m_bFixedSlots) {
        if (n >= kListViewSlots) {
            m_siHitSlot = -1;
            return -1;
        }
        // With fixed slots an empty cell is remembered as hit although the result is -1.
        // GetHitIndex can therefore name an empty cell when GetSelectedIndex cannot.
        m_siHitSlot = static_cast<SI16>(n);
        return m_pItems[n] ? static_cast<SI16>(n) : -1;
    }
    const SI32 slot = NthPresentSlot(n);
    if (slot < 0) return -1;
    m_siHitSlot = static_cast<SI16>(slot);
    return static_cast<SI16>(slot);
}

// Does the same lookup without changing the hit slot. With fixed slots it gives an index for empty
// cells too, so the caller has to check for an item.
SI32 CListView::GetIndexAt(SI32 x, SI32 y, bool fromScreen) const {
    if (fromScreen)
        for (const CDialogController* d = m_pParent; d; d = d->GetParent()) {
            x -= d->m_siX;
            y -= d->m_siY;
        }
    const SI32 n = CellAt(x, y);
    if (n < 0) return -1;
    if (m_bFixedSlots) return n + m_siIndexBase;
    const SI32 slot = NthPresentSlot(n);
    return slot < 0 ? -1 : slot + m_siIndexBase;
}

// Has to run after a change to the items or their count, because the row count is worked out from
// them.
void CListView::UpdateScroll() {
    SI32 rows = 0;
    if (m_siColumns > 0) {
        SI32 used = m_siItemCount;
        // Holes take up cells here, so the last occupied slot decides: a single item in slot 20
        // needs room for 21 cells. Packed items need just their count.
        if (m_bFixedSlots) {
            used = 0;
            for (SI32 slot = kListViewSlots - 1; slot >= 0; --slot)
                if (m_pItems[slot]) {
                    used = slot + 1;
                    break;
                }
        }
        // Rounds up: 9 cells in 4 columns give (9 + 3) / 4 = 3 rows.
        rows = (used + m_siColumns - 1) / m_siColumns;
    }
    m_pScrollBar->SetRange(0, static_cast<SI16>(rows));
    const SI32 page = m_pScrollBar->GetPage();
    if (rows <= page) {
        m_pScrollBar->Show(false);
        return;
    }
    if (static_cast<SI64>(m_siColumns) * page * m_siSavedPos >= rows - 1) m_pScrollBar->SetPos(m_siSavedPos);
    m_pScrollBar->Show(true);
}

// ---- Drawing ----

void CListView::DrawCount(UI16 count, SI32 x, SI32 y) {
    const CSprFile* digits = GetInterfaceSpr(m_pParent, kListViewDigitFile);
    if (!digits) return;
    char text[8];
    SI32 n = 0;
    UI32 v = count;
    do {
        // Stores digit values 0 to 9, not characters, because they serve as frame numbers of the
        // digit sprite. The lowest digit comes first: 305 is stored as 5, 0, 3 and drawn from the
        // end. A count of 0 still gives one digit, and 65535 fills five.
        text[n++] = static_cast<char>(v % 10);
        v /= 10;
    } while (v && n < 5);
    // In alpha mode the digits fade with the view: level 8 gives 8 * 12 / 16 = 6.
    const SI32 level = m_siDrawMode == INTERFACE_DRAW_ALPHA ? m_siAlphaLevel * kCountLevel / 16 : kCountLevel;
    for (SI32 i = n - 1; i >= 0; --i) {
        g_Graphics.PutSprAlpha(digits, x, y, level, text[i], false);
        x += digits->GetXSize();
    }
}

// Layers go on in order: image, count, then overlay marks, so marks cover the count where they
// meet.
void CListView::DrawItem(const sListViewItem& item, SI32 x, SI32 y) {
    if (const CSprFile* spr = InterfaceGlobalImage(item.siImage)) {
        // The selected item and a flagged one look the same. Both are drawn through the colour
        // table, which ignores the view's draw mode and alpha level.
        const bool tinted = item.siSlot == m_siSelectedSlot || (m_bFixedSlots && item.uiTint);
        if (tinted) g_Graphics.PutSprColorTable(spr, x, y, 2, item.siFrame, false);
        else PutInterfaceSpr(spr, x, y, item.siFrame, m_siDrawMode, m_siAlphaLevel, false);
    }
    if (m_bShowCounts) DrawCount(item.uiCount, x, y + kCountOffsetY);
    if (!m_bFixedSlots || m_siDrawMode != INTERFACE_DRAW_OPAQUE) return;
    // The overlay bits are tested separately, so one item can carry several marks at once.
    for (SI32 bit = 0; bit < 2; ++bit)
        if (item.uiOverlay & (1u << bit))
            if (const CSprFile* mark = InterfaceGlobalImage(kListViewOverlayImage[bit]))
                g_Graphics.PutSpr(mark, x + kOverlayMarkOffsetX, y, 0, false);
    if (item.uiOverlay & LISTVIEW_OVERLAY_3)
        if (const CSprFile* mark = InterfaceGlobalImage(kListViewOverlayImage[2]))
            g_Graphics.PutSprAlpha(mark, x, y, kOverlayLevel, 0, false);
}

void CListView::Draw(SI16 ox, SI16 oy, SI16) {
    if (!m_bShow) return;
    const SI32 x0 = m_siX + ox, y0 = m_siY + oy;
    if (m_bBorder || m_bBackground) {
        if (m_siDrawMode == INTERFACE_DRAW_OPAQUE) m_clBoxImage.Draw(x0, y0, m_siSurfaceWidth, m_siSurfaceHeight);
        else if (m_siDrawMode == INTERFACE_DRAW_ALPHA)
            m_clBoxImage.DrawAlpha(x0, y0, m_siSurfaceWidth, m_siSurfaceHeight, m_siAlphaLevel);
    }
    PutInterfaceSpr(GetInterfaceSpr(m_pParent, m_szImageFile), x0, y0, m_siImageFrame, m_siDrawMode, m_siAlphaLevel,
                    false);

    // Without columns the divisions below would be by zero.
    if (m_siColumns > 0) {
        const SI32 first = m_siColumns * m_pScrollBar->GetPos();
        SI32 k = 0;
        SI32 skip = first;
        // With 4 columns at scroll position 2, fixed slots start right at slot 8, while packed
        // items pass over the first 8 present ones.
        for (SI32 slot = m_bFixedSlots ? first : 0; slot < kListViewSlots; ++slot) {
            if (!m_bFixedSlots) {
                if (!m_pItems[slot]) continue;
                if (skip > 0) {
                    --skip;
                    continue;
                }
            }
            const SI32 x = x0 + m_siLeftMargin + (k % m_siColumns) * (m_siCellWidth + m_siGapX);
            const SI32 y = y0 + m_siTopMargin + (k / m_siColumns) * (m_siCellHeight + m_siGapY);
            // Stops at the first row that does not fit completely, so no cell is cut off at the
            // bottom.
            if (y + m_siCellHeight > y0 + m_siHeight) break;
            if (m_pItems[slot]) DrawItem(*m_pItems[slot], x, y);
            // Counts empty fixed slots too, which keeps later items in their own cells.
            ++k;
        }
    }

    if (m_pScrollBar->IsShown()) m_pScrollBar->Draw(ox, oy, 0);
    if (m_bMouseOver && m_bToolTips && m_siToolTipSlot != -1) {
        CInterfaceMgr* mgr = GetManager();
        if (mgr) mgr->m_bToolTipWanted = true;
    }
}

// ---- Focus and input ----

void CListView::SetFocus(bool focus) {
    CControllerObj::SetFocus(focus);
    if (focus) return;
    ClearSelection();
    CInterfaceMgr* mgr = GetManager();
    if (CToolTip* tip = mgr ? mgr->GetToolTip() : nullptr) tip->SetText(nullptr, TOOLTIP_STYLE_TAGGED);
}

void CListView::Send(SI32 event) {
    if (m_pParent) m_pParent->Notify(event, 1, this);
}

void CListView::TakeFocus() {
    if (!m_bFocus && m_pParent) m_pParent->SetFocusByMouse(this);
}

bool CListView::ImageCapture() const {
    const CInterfaceMgr* mgr = GetManager();
    return mgr && mgr->IsImageCapture();
}

bool CListView::MouseProc(UI32 message, SI16 x, SI16 y, uintptr_t* wParam, intptr_t* lParam) {
    if (!IsUsable()) return false;
    const bool inside = IsInside(x, y);
    // The bar is called before the inside test, so it also sees messages from outside the view.
    if (m_pScrollBar->MouseProc(message, x, y, wParam, lParam) && inside) {
        m_bLeftPressed = true;
        Send(EVENT_LISTVIEW_LBUTTONDOWN);
        TakeFocus();
        return true;
    }
    CInterfaceMgr* mgr = GetManager();
    switch (message) {
        case WM_MOUSEMOVE:
            // While a button is held, the tooltip slot stays as it was.
            if (m_bLeftPressed || m_bRightPressed) return false;
            if (!inside) {
                m_siToolTipSlot = -1;
                return false;
            }
            m_siToolTipSlot = HitTest(x, y);
            if (m_siToolTipSlot >= 0)
                if (CToolTip* tip = mgr ? mgr->GetToolTip() : nullptr)
                    tip->SetText(m_pItems[m_siToolTipSlot]->szToolTip, TOOLTIP_STYLE_TAGGED);
            return false;
        case WM_LBUTTONDOWN:
            if (inside) {
                m_bLeftPressed = true;
                // Set before the event is sent, so the handler can already read the new selection.
                // An empty cell selects -1.
                m_siSelectedSlot = HitTest(x, y);
                Send(EVENT_LISTVIEW_LBUTTONDOWN);
                TakeFocus();
                return true;
            }
            // A press outside is normally left to others. During image capture it clears the
            // selection and is still reported to the dialog.
            if (!ImageCapture()) return false;
            m_bLeftPressed = false;
            m_siSelectedSlot = m_siHitSlot = -1;
            Send(EVENT_LISTVIEW_LBUTTONDOWN);
            return true;
        case WM_LBUTTONUP: {
            // A release counts only if the press was noted by this view.
            if (!m_bLeftPressed) return false;
            m_bLeftPressed = false;
            if (!inside) {
                if (ImageCapture()) {
                    m_siSelectedSlot = m_siHitSlot = -1;
                    Send(EVENT_LISTVIEW_LBUTTONUP);
                }
                return true;
            }
            const SI16 slot = HitTest(x, y);
            // With this switch on, a release hands a carried item to the parent, and the drag ends
            // only if OnDrop accepts it; otherwise the item stays on the mouse. With nothing
            // carried, the selection stays and the normal release event follows.
            if (Switch(Switch_ClickAndDrop)) {
                if (sDragItem* drag = mgr ? mgr->GetDragItem() : nullptr) {
                    drag->siTargetDialogId = m_pParent ? m_pParent->m_siDialogId : 0;
                    drag->siTargetControlId = m_siId;
                    if (m_pParent && m_pParent->OnDrop(drag)) mgr->EndDrag();
                    return true;
                }
            } else if (slot != m_siSelectedSlot) {
                m_siSelectedSlot = m_siHitSlot = -1;
            }
            Send(EVENT_LISTVIEW_LBUTTONUP);
            return true;
        }
        case WM_LBUTTONDBLCLK:
            if (inside) {
                if (HitTest(x, y) != m_siSelectedSlot) m_siSelectedSlot = m_siHitSlot = -1;
                // The first click of the pair may have started a drag, which is ended before the
                // dialog handles the double click.
                if (mgr && mgr->GetDragItem()) mgr->EndDrag();
                Send(EVENT_LISTVIEW_DBCLICKED);
                // Returns false although the event was sent, so the message does not count as used
                // up.
                return false;
            }
            if (!ImageCapture()) return false;
            m_siSelectedSlot = m_siHitSlot = -1;
            m_bLeftPressed = false;
            return true;
        case WM_RBUTTONDOWN:
            if (inside) {
                m_bRightPressed = true;
                m_siSelectedSlot = HitTest(x, y);
                Send(EVENT_LISTVIEW_RBUTTONDOWN);
                TakeFocus();
                return true;
            }
            if (!ImageCapture()) return false;
            m_bRightPressed = false;
            m_siSelectedSlot = m_siHitSlot = -1;
            Send(EVENT_LISTVIEW_RBUTTONDOWN);
            return true;
        case WM_RBUTTONUP:
            if (!m_bRightPressed) return false;
            m_bRightPressed = false;
            // A right release outside is used up without an event, unlike the left one, which
            // reports it during image capture.
            if (!inside) return true;
            if (HitTest(x, y) != m_siSelectedSlot) m_siSelectedSlot = -1;
            Send(EVENT_LISTVIEW_RBUTTONUP);
            return true;
        case WM_MOUSEWHEEL:
            if (!inside) return false;
            m_pScrollBar->ScrollBy(-((wParam ? WheelDelta(*wParam) : 0) / WHEEL_DELTA));
            // Tells the dialog that the position may have changed. The view itself needs no
            // Refresh, since Draw reads the position directly.
            Send(EVENT_SCROLLBAR_POSITION);
            return true;
        default: return false;
    }
}
