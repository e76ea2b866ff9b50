#pragma once
// The scroll bar: a range, a page and a position in lines, with two arrow buttons, a track and a
// thumb laid out inside its rectangle. The list box, list view, combo box, tree, edit box and chat
// view each own one and use its position as their first visible line; every change of position
// re-renders the owner (its Refresh). The dialog does not route the mouse to a scroll bar: owners
// forward every mouse message to theirs first. One thumb drag at a time for the whole program.
#include "NLib/NDataTypes.h"
#include "interface/CControllerObj.h"

// A rectangle in dialog coordinates; a point is in it from left/top up to, not including,
// right/bottom.
struct sScrollRect {
    SI32 left = 0;
    SI32 top = 0;
    SI32 right = 0;
    SI32 bottom = 0;

    bool Contains(SI32 x, SI32 y) const { return x >= left && x < right && y >= top && y < bottom; }
};

constexpr char kScrollTrackFile[] = "NInterface/Scroll/Scroll_18X18_00_203.Spr";
constexpr char kScrollThumbFile[] = "NInterface/Scroll/Scroll_16X4_00_203.Spr";
constexpr char kScrollThumbFileHorizontal[] = "NInterface/Scroll/Scroll_6x16_00_203.SPR";
constexpr char kScrollArrowFile[] = "NInterface/Button/Button_16X15_00_000.Spr";

class CScrollBar : public CControllerObj {
public:
    explicit CScrollBar(CDialogController* parent);
    ~CScrollBar() override;

    // Kind 11, the frame flag off and no pieces (the bar draws its own parts); the page from the
    // size and the line height; a horizontal bar takes the horizontal images. Starts hidden.
    void Create(SI16 id, CControllerObj* owner, const char* imageFile, SI16 imageFrame, SI16 x, SI16 y, SI16 width,
                SI16 height, SI16 surfaceWidth, SI16 surfaceHeight, SI16 lineHeight, bool horizontal);
    // Moves and sizes the bar (surface the same size), lays out its parts and recomputes the page.
    void SetRect(SI16 x, SI16 y, SI16 width, SI16 height);
    using CControllerObj::SetRect;
    // Stores the range and clamps the position; no redraw, no notification.
    void SetRange(SI16 minimum, SI16 maximum);
    // The position clamped to the range and then to the page rule; the owner is told.
    void SetPos(SI32 position);
    void ScrollBy(SI32 lines);
    // Scrolls the least that brings the line (clamped to 0..maximum - 1) into the page.
    void EnsureVisible(SI32 line);
    // Showing also recomputes the thumb, without telling the owner.
    void Show(bool shown);
    // The thumb from the position; with notify the owner re-renders.
    void UpdateThumb(bool notifyOwner);
    // At most 259 bytes and the frame; a null file or a negative frame clears the file (that part is
    // then not drawn).
    void SetTrackImage(const char* file, SI16 frame);
    void SetThumbImage(const char* file, SI16 frame);
    void SetFirstArrowImage(const char* file, SI16 frame);
    void SetSecondArrowImage(const char* file, SI16 frame);
    SI32 GetPos() const { return m_siPos; }
    SI16 GetPage() const { return m_siPage; }
    // The plain setters: no range clamp, only the page rule; the thumb follows and the owner is told.
    void SetPosition(SI32 position);
    void SetPage(SI16 page);
    // Only recomputes the page from the size.
    void SetLineHeight(SI16 lineHeight);

    void Draw(SI16 x, SI16 y, SI16 spare) override;
    // While the bar is visible, enabled or not.
    bool MouseProc(UI32 message, SI16 x, SI16 y, uintptr_t* wParam, intptr_t* lParam) override;
    // An owner's forward: MouseProc, and a bar that takes the message takes its dialog's focus too, so
    // that the rest of a drag reaches it first.
    bool OwnerMouseProc(UI32 message, SI16 x, SI16 y, uintptr_t* wParam, intptr_t* lParam);

    // The one drag of the program: whether a thumb is being dragged, and where it was grabbed.
    static bool IsThumbDragging();
    static SI32 GetGrabOffset();
    // Ends a drag without a release (tests start each from none).
    static void ResetThumbDrag();

    bool m_bThumbShown = false;
    sScrollRect m_rcFirstArrow;   // up, or left
    sScrollRect m_rcSecondArrow;  // down, or right
    sScrollRect m_rcTrack;
    sScrollRect m_rcThumb;
    bool m_bHorizontal = false;
    SI32 m_siPos = 0;
    SI16 m_siPage = 1;
    SI16 m_siMin = 0;
    SI16 m_siMax = 1;  // the number of lines; positions run from the minimum to maximum - page
    SI16 m_siLineHeight = 0;
    SI32 m_siLastMouseX = 0;
    SI32 m_siLastMouseY = 0;
    SI32 m_siLastArrow = 0;  // 1 the first, 2 the second; cleared when a drag ends
    CControllerObj* m_pOwner = nullptr;
    char m_szTrackFile[kInterfaceNameSize] = {};
    SI16 m_siTrackFrame = 0;
    char m_szThumbFile[kInterfaceNameSize] = {};
    SI16 m_siThumbFrame = 0;
    char m_szFirstArrowFile[kInterfaceNameSize] = {};
    SI16 m_siFirstArrowFrame = 0;
    char m_szSecondArrowFile[kInterfaceNameSize] = {};
    SI16 m_siSecondArrowFrame = 0;
    UI16 m_uiArrowWidth = 16;
    UI16 m_uiArrowHeight = 15;

private:
    void Layout();
    void PageFromSize();
    void Clamp();
    void Send(SI32 event);
    // The track's length and start along the bar.
    SI32 TrackLength() const;
    SI32 TrackStart() const;
};
