#pragma once
// The multi-column list of the dialogs: up to 512 rows of up to 6 columns, an optional header row
// and grid, an icon, a colour, a tooltip and a data value per cell, a selected row and column, a
// hover highlight and a vertical scroll bar. The visible rows are rendered once into the control's
// surface and kept as a run-length image (Refresh); a frame only blits it and the two highlights.
// Adding, replacing, removing and clearing rows do not render: the dialog calls Refresh afterwards.
#include <memory>

#include "NLib/NDataTypes.h"
#include "interface/CControllerObj.h"
#include "interface/CScrollBar.h"
#include "interface/InterfaceDraw.h"
#include "interface/ListRows.h"

constexpr SI16 kListBoxMaxRows = 512;
constexpr SI16 kListBoxHeaderHeight = 14;
constexpr UI32 LISTBOX_FORMAT = 37;            // centred on one line
constexpr UI32 LISTBOX_FORMAT_MULTILINE = 5;  // centred, several lines
constexpr char kListBoxSelectFile[] = "NInterface/Common/Common_4X14_00_103.Spr";
constexpr char kListBoxHeaderFile[] = "NInterface/Common/Common_4x14_00_103.SPR";
extern const char* const kListBoxIconFiles[LISTBOX_ICON_COUNT];

// How a highlighted row is drawn.
struct sListBoxHighlight {
    char szFile[128] = {};
    SI16 siFrame = 3;
    SI16 siLevel = 8;
    bool bFrameFlag = true;  // a sliced strip; else one frame
    SI16 siPieces = 3;
};

class CListBox : public CControllerObj {
public:
    explicit CListBox(CDialogController* parent);
    ~CListBox() override;

    // Kind 8 and the scroll bar (id 1, 18 pixels wide at x + width - 19); flag1 and flag2 are kept
    // and not used.
    void Create(SI16 id, const char* imageFile, SI16 imageFrame, bool frameFlag, SI16 pieces, SI16 x, SI16 y,
                SI16 width, SI16 height, SI16 surfaceWidth, SI16 surfaceHeight, bool flag1, bool flag2, bool header,
                bool grid, SI16 rowHeight, bool cellToolTips, SI16 rowGap);
    // Columns 0 to 5, defined from 0 without gaps; false for any other index.
    bool SetColumn(SI16 index, SI16 width, const char* title);
    // A copy at the end; its index, or -1 for null or a full list. Clears the selection and hover.
    SI16 AddItem(const sListBoxItem* item);
    void Clear();
    // The first row whose column-0 data equals the key replaced; its index or -1 (also for null or a
    // full list).
    SI16 ReplaceItemByData(const sListBoxItem* item, SI16 key);
    // The first row whose column-0 data equals the key removed; its index or -1.
    SI16 RemoveItemByData(SI16 key);
    // The row removed (the rest keep their order; selection and hover cleared, scrolled to the top);
    // the index, or -1 out of range.
    SI16 RemoveItem(SI16 index);
    // The row's text of a column, null out of range (the column against the column count).
    const char* GetText(SI16 row, SI16 column) const;
    using CControllerObj::GetText;
    sListBoxItem* GetItem(SI16 row, SI16 column) const;
    using CControllerObj::GetItem;
    SI32 GetItemData(SI16 row, SI16 column) const;
    void GetSelectedIndex(SI16* row, SI16* column) const;
    // Selects a row (column 0 when a column is defined) and scrolls it to the top when it is not in
    // the page; no event. False outside the rows.
    bool SetSelectIndex(SI16 row);
    void ClearSelection();
    SI32 GetScrollPos() const;
    void SetScrollPos(SI32 row);
    // On exactly for 1.
    void SetHoverHighlight(SI32 value) { m_bHoverHighlight = value == 1; }
    // The height of that many rows (the header included); unless exact, no more rows than there are.
    void SetHeightByRows(SI16 rows, bool exact);
    void SetLinesPerRow(SI32 lines);
    SI16 GetRowCount() const { return m_siRowCount; }
    SI16 GetColumnCount() const { return m_siColumnCount; }
    SI16 GetRowHeight() const { return m_siRowHeight; }
    void SetCellToolTips(bool on) { m_bCellToolTips = on; }
    CScrollBar* GetScrollBar() const { return m_pScrollBar.get(); }
    const CInterfaceImage& GetContentImage() const { return m_clContent; }
    // Where the row under a dialog point is (-1 for none) and where a visible row is drawn.
    SI32 RowAt(SI16 y) const;
    SI32 VisibleRowTop(SI32 row) const;

    void Draw(SI16 x, SI16 y, SI16 spare) override;
    bool KeyProc(UI32 message, uintptr_t* wParam, intptr_t* lParam) override;
    bool MouseProc(UI32 message, SI16 x, SI16 y, uintptr_t* wParam, intptr_t* lParam) override;
    // Renders the visible rows into the content image; nothing while hidden or disabled.
    void Refresh() override;

    // ---- Fields (dialogs set the looks directly) ----
    sListBoxHighlight m_clSelect;
    sListBoxHighlight m_clHover;
    bool m_bHeader = false;
    bool m_bGrid = true;
    UI32 m_uiGridColor = InterfaceRGB(115, 130, 175);
    bool m_bCellToolTips = false;
    SI16 m_siRowHeight = 14;
    SI16 m_siRowGap = 0;
    SI16 m_siLeftMargin = 0;
    SI16 m_siTopMargin = 0;
    SI16 m_siSelectedRow = -1;
    SI16 m_siHighlightRow = -1;  // always the selected row
    SI16 m_siSelectedColumn = -1;
    SI16 m_siHoverRow = -1;
    bool m_bClicked = false;  // the last release or double click landed on a row
    UI8 m_uiHeaderStyle = 0;  // 0, 6 or 12: the first frame of the header strip
    SI8 m_siLinesPerRow = 1;
    bool m_bHoverHighlight = false;
    bool m_bFlag1 = false;
    bool m_bFlag2 = false;

private:
    // L x H + G: how far apart the rows are drawn, hit and paged.
    SI32 Pitch() const;
    SI32 HeaderSpace() const { return m_bHeader ? kListBoxHeaderHeight : 0; }
    // The column whose right edge is the first at or past x (relative to the list), -1 for none.
    SI32 ColumnAt(SI32 x) const;
    bool InPage(SI32 row) const;
    void DrawHighlight(const sListBoxHighlight& look, SI32 row, SI32 x, SI32 oy);
    void RemoveAt(SI16 index);
    void RenderCells(CSurface16* surface);
    void RenderTexts(CSurface16* surface);

    std::unique_ptr<CScrollBar> m_pScrollBar;
    SI16 m_siColumnCount = 0;
    std::unique_ptr<sListBoxColumn> m_pColumns[kListBoxColumns];
    SI16 m_siRowCount = 0;
    std::unique_ptr<sListBoxItem> m_pRows[kListBoxMaxRows];
    CInterfaceImage m_clContent;
    SI16 m_siIconWidth[kListBoxColumns] = {};
};
