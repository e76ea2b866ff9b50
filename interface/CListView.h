#pragma once
// The icon grid of the interface (inventories, shop shelves, skill panels, trade windows): up to 128
// items in 128 slots, each drawn as a global image in a grid of equal cells with an optional count
// under it, scrolled by rows with a vertical scroll bar, with tooltips, both mouse buttons reported to
// the dialog, and the drop target of the interface manager's drag and drop. Items keep fixed slots
// (slot n is always cell n) or are packed in slot order. Selection lives while the view has the
// focus.
#include <memory>

#include "NLib/NDataTypes.h"
#include "interface/CControllerObj.h"
#include "interface/CScrollBar.h"
#include "interface/InterfaceDraw.h"
#include "interface/ListRows.h"

constexpr SI16 kListViewSlots = 128;
constexpr char kListViewDigitFile[] = "NInterface/Common/Common_8X12_00_000.Spr";
// Global images of the overlay marks.
constexpr SI32 kListViewOverlayImage[3] = {139, 236, 237};

class CListView : public CControllerObj {
public:
    explicit CListView(CDialogController* parent);
    ~CListView() override;

    // Kind 9; the columns from the width and the cell pitch (the last cell needs no gap after it);
    // the scroll bar (id 1, 18 pixels wide at x + width - 19, a line a cell high). spare1 and spare2
    // are kept and not used.
    void Create(SI16 id, const char* imageFile, SI16 imageFrame, bool frameFlag, SI16 pieces, SI16 x, SI16 y,
                SI16 width, SI16 height, SI16 surfaceWidth, SI16 surfaceHeight, SI16 leftMargin, SI16 topMargin,
                SI16 gapX, SI16 gapY, SI16 cellWidth, SI16 cellHeight, bool fixedSlots, bool showCounts,
                bool toolTips, SI32 spare1, SI32 spare2);
    // A copy into the item's slot; false for a slot outside 0 to 127 or taken.
    bool AddItem(const sListViewItem* item);
    // False out of range or empty; a selected item's selection goes with it.
    bool RemoveItem(SI16 slot);
    // Keeps the scroll position for the next refill, then empties the view.
    void Clear();
    void ClearSelection();
    // The item of slot 0 to 127, or null. (The controls' item query answers only for combo boxes.)
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
    sListViewItem* GetItem(SI16 slot) const;
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
    // The selected and the hit slot plus the index base, -1 for none.
    SI32 GetSelectedIndex() const;
    SI32 GetHitIndex() const;
    // The slot (plus the base) of the cell at a dialog point, or with fromScreen at a point of the
    // drawing screen (the enclosing dialogs' positions are taken off); -1 off the view. Fixed slots
    // answer empty cells too. The hit slot stays.
    SI32 GetIndexAt(SI32 x, SI32 y, bool fromScreen) const;
    // The tint flag of the item at index - base.
    void SetItemFlag(SI32 index, UI8 flag);
    void SetShowCounts(bool on) { m_bShowCounts = on; }
    // The background box (PaintBox) rendered into the box image when either flag is set.
    void SetBox(bool border, bool background);
    SI16 GetItemCount() const { return m_siItemCount; }
    SI16 GetColumns() const { return m_siColumns; }
    CScrollBar* GetScrollBar() const { return m_pScrollBar.get(); }
    const CInterfaceImage& GetBoxImage() const { return m_clBoxImage; }
    // The slot under a dialog point: it becomes the hit slot (packed: only when an item is there);
    // the slot when it holds an item, else -1.
    SI16 HitTest(SI16 x, SI16 y);

    void Draw(SI16 x, SI16 y, SI16 spare) override;
    // Losing the focus clears the selected, hit and tooltip slots and hides the tooltip.
    void SetFocus(bool focus) override;
    bool MouseProc(UI32 message, SI16 x, SI16 y, uintptr_t* wParam, intptr_t* lParam) override;
    // Forgets the tooltip slot.
    void Refresh() override;
    void SetBorder(bool on) override;
    void SetBackground(bool on) override;

    // ---- Fields ----
    bool m_bLeftPressed = false;
    bool m_bRightPressed = false;
    SI16 m_siSelectedSlot = -1;
    SI16 m_siHitSlot = -1;
    SI16 m_siToolTipSlot = -1;
    SI16 m_siColumns = 0;
    bool m_bShowCounts = false;
    bool m_bToolTips = false;
    SI16 m_siLeftMargin = 0;
    SI16 m_siTopMargin = 0;
    SI16 m_siGapX = 0;
    SI16 m_siGapY = 0;
    SI16 m_siCellWidth = 0;
    SI16 m_siCellHeight = 0;
    bool m_bFixedSlots = false;
    SI16 m_siIndexBase = 0;  // added to the slots the view reports, taken off those passed in
    SI32 m_siSavedPos = 0;
    SI32 m_siSpare1 = 0;
    SI32 m_siSpare2 = 0;

private:
    // The cell number under a dialog point, -1 off the view or on no cell.
    SI32 CellAt(SI32 x, SI32 y) const;
    // The slot of the n-th present item, -1 when there is none.
    SI32 NthPresentSlot(SI32 n) const;
    void UpdateScroll();
    void DrawItem(const sListViewItem& item, SI32 x, SI32 y);
    void DrawCount(UI16 count, SI32 x, SI32 y);
    void Send(SI32 event);
    void TakeFocus();
    bool ImageCapture() const;

    std::unique_ptr<CScrollBar> m_pScrollBar;
    SI16 m_siItemCount = 0;
    std::unique_ptr<sListViewItem> m_pItems[kListViewSlots];
    CInterfaceImage m_clBoxImage;
};
