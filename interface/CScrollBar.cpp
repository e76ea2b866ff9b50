/*
 * Keeps a scroll position in lines and turns it into a thumb rectangle, and mouse input back into
 * a position. Layout places the arrows and the track from the bar's rectangle, Clamp holds the
 * position within the range, and UpdateThumb derives the thumb from both, so they have to run in
 * that order. Changes reach the owner through its Refresh, and mouse actions on the arrows, thumb
 * and wheel also send an event to the parent dialog. Rectangles are in the same coordinates as the
 * bar's own position, with Draw adding the offset it is given. The drag state is shared by all
 * bars, so one thumb at a time can be held.
 */
#include "interface/CScrollBar.h"

#include "interface/CDialogController.h"
#include "interface/InterfaceDraw.h"
#include "interface/InterfaceScreen.h"
#include "platform/CodePage.h"
#include "platform/UiMsg.h"

using namespace platform;

namespace {

// Keeps the thumb large enough to grab when the range is many pages long.
constexpr SI32 kMinThumbLength = 12;

// The one thumb drag of the program.
bool g_bThumbDragging = false;
// Distance from the thumb's leading edge to the point where it was pressed. Releasing the button
// leaves it as it is; the next press on a thumb overwrites it.
SI32 g_siGrabOffset = 0;

// A null name or a negative frame empties the file name, but the frame is stored in either case.
void SetImage(char (&file)[kInterfaceNameSize], SI16& frameField, const char* name, SI16 frame) {
    frameField = frame;
    if (!name || frame < 0) {
        file[0] = '\0';
        return;
    }
    CopyText(file, sizeof file, name);
}

}  // namespace

bool CScrollBar::IsThumbDragging() { return g_bThumbDragging; }
SI32 CScrollBar::GetGrabOffset() { return g_siGrabOffset; }
// Clears the shared state only; the mouse capture taken at the press is not released here.
void CScrollBar::ResetThumbDrag() {
    g_bThumbDragging = false;
    g_siGrabOffset = 0;
}

// These are the images of a vertical bar; Create replaces them for a horizontal one.
CScrollBar::CScrollBar(CDialogController* parent) : CControllerObj(parent) {
    CopyText(m_szTrackFile, sizeof m_szTrackFile, kScrollTrackFile);
    CopyText(m_szThumbFile, sizeof m_szThumbFile, kScrollThumbFile);
    CopyText(m_szFirstArrowFile, sizeof m_szFirstArrowFile, kScrollArrowFile);
    CopyText(m_szSecondArrowFile, sizeof m_szSecondArrowFile, kScrollArrowFile);
    m_siSecondArrowFrame = 4;
}

CScrollBar::~CScrollBar() = default;

void CScrollBar::Create(SI16 id, CControllerObj* owner, const char* imageFile, SI16 imageFrame, SI16 x, SI16 y,
                        SI16 width, SI16 height, SI16 surfaceWidth, SI16 surfaceHeight, SI16 lineHeight,
                        bool horizontal) {
    CControllerObj::Create(id, CONTROLLER_KIND_SCROLLBAR, imageFile, imageFrame, false, 0, x, y, width, height,
                           surfaceWidth, surfaceHeight);
    m_pOwner = owner;
    m_siLineHeight = lineHeight;
    m_bHorizontal = horizontal;
    PageFromSize();
    if (horizontal) {
        SetTrackImage(kScrollTrackFile, 6);
        SetThumbImage(kScrollThumbFileHorizontal, 0);
        SetFirstArrowImage(kScrollArrowFile, 36);
        SetSecondArrowImage(kScrollArrowFile, 40);
    }
    // The thumb is computed from the track rectangle and the clamped position, so both come first.
    // The owner is not notified, and the bar stays hidden until Show(true).
    Layout();
    Clamp();
    UpdateThumb(false);
    Show(false);
}

void CScrollBar::SetRect(SI16 x, SI16 y, SI16 width, SI16 height) {
    CControllerObj::SetRect(x, y, width, height, width, height);
    Layout();
    PageFromSize();
    Clamp();
    UpdateThumb(false);
}

void CScrollBar::PageFromSize() {
    // a line height of 0 would divide by zero: the page stays
    if (m_siLineHeight <= 0) return;
    // Counts whole lines only: a bar 100 pixels high with lines of 16 has a page of 6.
    m_siPage = static_cast<SI16>((m_bHorizontal ? m_siWidth : m_siHeight) / m_siLineHeight);
}

// The track lies between the arrows. A vertical bar at y 0, 100 high with arrows 20 high, has its
// track from 20 to 78, a length of 58.
void CScrollBar::Layout() {
    const SI32 x = m_siX, y = m_siY, w = m_siWidth, h = m_siHeight;
    const SI32 aw = m_uiArrowWidth, ah = m_uiArrowHeight;
    if (m_bHorizontal) {
        m_rcFirstArrow = {x + 1, y + 1, x + aw - 1, y + ah - 1};
        m_rcSecondArrow = {x + w - aw - 1, y + 1, x + w - 3, y + ah - 1};
        m_rcTrack = {x + aw, y + 1, x + w - aw - 2, y + ah - 1};
    } else {
        m_rcFirstArrow = {x + 1, y + 1, x + w - 1, y + ah - 1};
        m_rcSecondArrow = {x + 1, y + h - ah - 1, x + w - 1, y + h - 3};
        m_rcTrack = {x + 1, y + ah, x + w - 1, y + h - ah - 2};
    }
}

SI32 CScrollBar::TrackLength() const {
    return m_bHorizontal ? m_rcTrack.right - m_rcTrack.left : m_rcTrack.bottom - m_rcTrack.top;
}

SI32 CScrollBar::TrackStart() const { return m_bHorizontal ? m_rcTrack.left : m_rcTrack.top; }

// The last page stays full: with a range of 0 to 20 and a page of 6, position 18 becomes 14. When
// the whole range fits in a page, the position goes back to the minimum.
void CScrollBar::Clamp() {
    if (m_siPos < m_siMin) m_siPos = m_siMin;
    else if (m_siMax - m_siMin > m_siPage) {
        if (m_siPos + m_siPage > m_siMax) m_siPos = m_siMax - m_siPage;
    } else {
        m_siPos = m_siMin;
    }
}

// The thumb rectangle is not recomputed here; it follows at the next UpdateThumb, for example
// through SetPos or Show(true).
void CScrollBar::SetRange(SI16 minimum, SI16 maximum) {
    m_siMin = minimum;
    m_siMax = maximum;
    Clamp();
}

void CScrollBar::SetPos(SI32 position) {
    if (position < m_siMin) position = m_siMin;
    if (position > m_siMax) position = m_siMax;
    m_siPos = position;
    Clamp();
    UpdateThumb(true);
}

void CScrollBar::ScrollBy(SI32 lines) {
    m_siPos += lines;
    Clamp();
    UpdateThumb(true);
}

void CScrollBar::EnsureVisible(SI32 line) {
    if (line > m_siMax - 1) line = m_siMax - 1;
    if (line < 0) line = 0;
    if (line < m_siPos) m_siPos = line;
    else if (line >= m_siPos + m_siPage) m_siPos = line - m_siPage + 1;
    Clamp();
    UpdateThumb(true);
}

void CScrollBar::Show(bool shown) {
    CControllerObj::Show(shown);
    if (shown) UpdateThumb(false);
}

void CScrollBar::SetPosition(SI32 position) {
    m_siPos = position;
    Clamp();
    UpdateThumb(true);
}

void CScrollBar::SetPage(SI16 page) {
    m_siPage = page;
    Clamp();
    UpdateThumb(true);
}

// Changes the page only; position and thumb wait for the next call that clamps and updates them.
void CScrollBar::SetLineHeight(SI16 lineHeight) {
    m_siLineHeight = lineHeight;
    PageFromSize();
}

// The thumb's share of the track is the page's share of the range. With a track of 58, a range of
// 20 and a page of 6 it is 58 * 6 / 20 = 17 pixels, leaving 41 to travel, so position 7 puts it 20
// pixels down and position 14 at the very end.
void CScrollBar::UpdateThumb(bool notifyOwner) {
    const SI32 range = m_siMax - m_siMin;
    const SI32 start = TrackStart();
    // Returning to the track start with no length also keeps range - m_siPage above zero for the
    // division in the other branch.
    if (range <= m_siPage) {
        m_bThumbShown = false;
        if (m_bHorizontal) m_rcThumb = {start, m_rcTrack.top, start, m_rcTrack.bottom};
        else m_rcThumb = {m_rcTrack.left, start, m_rcTrack.right, start};
    } else {
        const SI32 length = TrackLength();
        SI32 thumb = length * m_siPage / range;
        if (thumb < kMinThumbLength) thumb = kMinThumbLength;
        const SI32 at = start + (length - thumb) * (m_siPos - m_siMin) / (range - m_siPage);
        if (m_bHorizontal) m_rcThumb = {at, m_rcTrack.top, at + thumb, m_rcTrack.bottom};
        else m_rcThumb = {m_rcTrack.left, at, m_rcTrack.right, at + thumb};
        m_bThumbShown = true;
    }
    if (notifyOwner && m_pOwner) m_pOwner->Refresh();
}

void CScrollBar::SetTrackImage(const char* file, SI16 frame) { SetImage(m_szTrackFile, m_siTrackFrame, file, frame); }
void CScrollBar::SetThumbImage(const char* file, SI16 frame) { SetImage(m_szThumbFile, m_siThumbFrame, file, frame); }
void CScrollBar::SetFirstArrowImage(const char* file, SI16 frame) {
    SetImage(m_szFirstArrowFile, m_siFirstArrowFrame, file, frame);
}
void CScrollBar::SetSecondArrowImage(const char* file, SI16 frame) {
    SetImage(m_szSecondArrowFile, m_siSecondArrowFrame, file, frame);
}

// Passes a fixed 1, not the id given to Create; the receiver can tell bars apart by the control
// pointer.
void CScrollBar::Send(SI32 event) {
    if (m_pParent) m_pParent->Notify(event, 1, this);
}

void CScrollBar::Draw(SI16 ox, SI16 oy, SI16) {
    if (!m_pOwner || !m_bShow) return;
    const SI32 x = m_siX + ox, y = m_siY + oy;
    DrawFrameRect(GetInterfaceSpr(m_pParent, m_szTrackFile), m_siDrawMode, m_siTrackFrame, m_siAlphaLevel,
                  static_cast<SI16>(x), static_cast<SI16>(y), m_siWidth, m_siHeight, 3, m_bHorizontal);
    PutInterfaceSpr(GetInterfaceSpr(m_pParent, m_szFirstArrowFile), x + 1, y + 1, m_siFirstArrowFrame, m_siDrawMode,
                    m_siAlphaLevel, false);
    // The far arrow is placed by the sprite's real size, while its click area in Layout uses the
    // arrow size fields, so the two sizes have to agree.
    if (const CSprFile* second = GetInterfaceSpr(m_pParent, m_szSecondArrowFile)) {
        if (m_bHorizontal)
            PutInterfaceSpr(second, x + m_siWidth - second->GetXSize() - 1, y + 1, m_siSecondArrowFrame, m_siDrawMode,
                            m_siAlphaLevel, false);
        else
            PutInterfaceSpr(second, x + 1, y + m_siHeight - second->GetYSize() - 1, m_siSecondArrowFrame,
                            m_siDrawMode, m_siAlphaLevel, false);
    }
    if (m_bThumbShown)
        DrawFrameRect(GetInterfaceSpr(m_pParent, m_szThumbFile), m_siDrawMode, m_siThumbFrame, m_siAlphaLevel,
                      static_cast<SI16>(m_rcThumb.left + ox), static_cast<SI16>(m_rcThumb.top + oy),
                      static_cast<SI16>(m_rcThumb.right - m_rcThumb.left),
                      static_cast<SI16>(m_rcThumb.bottom - m_rcThumb.top + 1), 3, m_bHorizontal);
}

// True means the message was used up. Arrows are tested first, then the thumb, then the track, so
// a press on the thumb never pages.
bool CScrollBar::MouseProc(UI32 message, SI16 x, SI16 y, uintptr_t* wParam, intptr_t*) {
    if (!m_bShow) return false;
    m_siLastMouseX = x;
    m_siLastMouseY = y;
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            if (m_rcFirstArrow.Contains(x, y)) {
                // The thumb is updated before the event goes out, so a handler reads the new
                // position.
                if (m_siPos > m_siMin) --m_siPos;
                UpdateThumb(true);
                m_siLastArrow = 1;
                Send(EVENT_SCROLLBAR_FIRST_ARROW);
                return true;
            }
            if (m_rcSecondArrow.Contains(x, y)) {
                if (m_siPos + m_siPage < m_siMax) ++m_siPos;
                UpdateThumb(true);
                m_siLastArrow = 2;
                Send(EVENT_SCROLLBAR_SECOND_ARROW);
                return true;
            }
            if (m_rcThumb.Contains(x, y)) {
                // a thumb already dragging elsewhere keeps the drag
                if (!g_bThumbDragging) {
                    // Capture lets the drag go on when the pointer leaves the bar. With the
                    // thumb's top at 40, a press at 45 stores 5, and a move to 60 then puts the
                    // top at 55.
                    SetInterfaceCapture(true);
                    g_bThumbDragging = true;
                    g_siGrabOffset = m_bHorizontal ? x - m_rcThumb.left : y - m_rcThumb.top;
                }
                return true;
            }
            if (!m_rcTrack.Contains(x, y)) return false;
            const bool across = m_bHorizontal ? y >= m_rcThumb.top && y < m_rcThumb.bottom
                                              : x >= m_rcThumb.left && x < m_rcThumb.right;
            if (!across) return false;
            const bool before = m_bHorizontal ? x < m_rcThumb.left : y < m_rcThumb.top;
            // Moves one line less than a page, so a line of the old view stays visible: a page of
            // 6 moves by 5.
            ScrollBy(before ? 1 - m_siPage : m_siPage - 1);
            return true;
        }
        case WM_MOUSEMOVE: {
            if (!g_bThumbDragging || !m_bThumbShown) return false;
            const SI32 length = TrackLength();
            const SI32 thumb = m_bHorizontal ? m_rcThumb.right - m_rcThumb.left : m_rcThumb.bottom - m_rcThumb.top;
            const SI32 free = length - thumb;
            // The minimum thumb length can fill a short track, which leaves nothing to travel and
            // would make the division below one by zero.
            if (free <= 0) return false;
            const SI32 trackStart = TrackStart();
            SI32 at = (m_bHorizontal ? x : y) - g_siGrabOffset;
            if (at < trackStart) at = trackStart;
            if (at + thumb > trackStart + length) at = trackStart + length - thumb;
            if (m_bHorizontal) m_rcThumb = {at, m_rcThumb.top, at + thumb, m_rcThumb.bottom};
            else m_rcThumb = {m_rcThumb.left, at, m_rcThumb.right, at + thumb};
            // to the nearest line; a range shrunk to the page since the thumb was laid out has none
            const SI32 lines = (m_siMax - m_siMin) - m_siPage;
            // Half a line's worth of pixels is added before dividing, so the result rounds. With
            // 41 free pixels and 14 lines, a thumb 20 pixels down gives (20 + 1) * 14 / 41 = 7.
            // UpdateThumb then snaps the thumb to that line.
            m_siPos = lines > 0 ? m_siMin + (at - trackStart + free / (2 * lines)) * lines / free : m_siMin;
            Clamp();
            UpdateThumb(true);
            Send(EVENT_SCROLLBAR_POSITION);
            return true;
        }
        case WM_LBUTTONUP:
            // A drag ends wherever the button is released, and no event is sent, since each move
            // has already reported its position.
            if (g_bThumbDragging) {
                SetInterfaceCapture(false);
                g_bThumbDragging = false;
                UpdateThumb(true);
                m_siLastArrow = 0;
                return true;
            }
            return IsInside(x, y);
        case WM_MOUSEWHEEL:
            if (!IsInside(x, y)) return false;
            // The sign is turned because a positive delta means scrolling up: 120 moves one line
            // back, -240 two lines forward.
            ScrollBy(-((wParam ? WheelDelta(*wParam) : 0) / WHEEL_DELTA));
            Send(EVENT_SCROLLBAR_POSITION);
            return true;
        default: return false;
    }
}

// Gives the bar the focus only when it used the message, so input it ignores leaves the focus
// where it was.
bool CScrollBar::OwnerMouseProc(UI32 message, SI16 x, SI16 y, uintptr_t* wParam, intptr_t* lParam) {
    if (!MouseProc(message, x, y, wParam, lParam)) return false;
    if (!m_bFocus && m_pParent) m_pParent->SetFocusController(this);
    return true;
}
