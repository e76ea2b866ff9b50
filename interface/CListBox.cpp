/*
 * Keeps copies of the rows, turns the visible ones into one image and maps mouse and key input
 * back to rows. Adding and removing rows also resets the selection and the scroll range. Refresh
 * then paints background, cells and texts in that order and encodes the result, which Draw blits
 * with the highlights on top. Painting, hit testing and paging share the bar's scroll position and
 * Pitch(), so a change to the row spacing has to reach all of them. Selections made by mouse or
 * arrow key are reported to the parent dialog through Notify.
 */
#include "interface/CListBox.h"

#include <utility>
#include <vector>

#include "graphics/CGraphics.h"
#include "graphics/Surface16.h"
#include "graphics/SurfaceText.h"
#include "interface/CDialogController.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CToolTip.h"
#include "interface/InterfaceScreen.h"
#include "platform/CodePage.h"
#include "platform/UiMsg.h"

using namespace platform;

// A cell's siImageKind is the index into this table, so reordering the entries changes the icons
// of existing row data.
const char* const kListBoxIconFiles[LISTBOX_ICON_COUNT] = {
    "NInterface/Image/Image_12X12_00_000.Spr",  "NInterface/Image/Image_12X12_01_000.Spr",
    "NInterface/Image/Image_16X16_00_000.SPR",  "NInterface/Button/Button_20x20_00_000.SPR",
    "NInterface/Image/Image_20X22_00_000.SPR",
};

namespace {

// One less than kBarInset, which leaves a free pixel at the right: a list at x 10 with width 200
// ends at 209, and its bar covers 191 to 208.
constexpr SI16 kBarWidth = 18;
constexpr SI16 kBarInset = 19;  // the bar's left edge from the list's right edge

// Tests the row data alone, not whether the sprite loads. RenderTexts uses it to decide whether a
// cell's text has to start to the right of an icon.
bool HasIcon(const sListBoxItem& row, SI32 column) {
    const SI16 kind = row.siImageKind[column];
    return (kind >= 0 && kind < LISTBOX_ICON_COUNT) || row.siGlobalImage[column] >= 0;
}

}  // namespace

// The bar shares the list's parent dialog and is handed the list itself in Create. Both highlights
// start with the same strip file but are separate structs, so a dialog can restyle one without the
// other.
CListBox::CListBox(CDialogController* parent)
    : CControllerObj(parent), m_pScrollBar(std::make_unique<CScrollBar>(parent)) {
    CopyText(m_clSelect.szFile, sizeof m_clSelect.szFile, kListBoxSelectFile);
    CopyText(m_clHover.szFile, sizeof m_clHover.szFile, kListBoxSelectFile);
    m_uiTextFormat = LISTBOX_FORMAT;
}

CListBox::~CListBox() = default;

// Row height, gap and line count are stored before the page is worked out, because Pitch() reads
// all three. Columns and rows from earlier calls are not touched here.
void CListBox::Create(SI16 id, const char* imageFile, SI16 imageFrame, bool frameFlag, SI16 pieces, SI16 x, SI16 y,
                      SI16 width, SI16 height, SI16 surfaceWidth, SI16 surfaceHeight, bool flag1, bool flag2,
                      bool header, bool grid, SI16 rowHeight, bool cellToolTips, SI16 rowGap) {
    CControllerObj::Create(id, CONTROLLER_KIND_LISTBOX, imageFile, imageFrame, frameFlag, pieces, x, y, width, height,
                           surfaceWidth, surfaceHeight);
    m_bFlag1 = flag1;
    m_bFlag2 = flag2;
    m_bHeader = header;
    m_bGrid = grid;
    m_siRowHeight = rowHeight;
    m_bCellToolTips = cellToolTips;
    m_siRowGap = rowGap;
    m_siLinesPerRow = 1;
    m_pScrollBar->Create(1, this, nullptr, 0, static_cast<SI16>(x + width - kBarInset), y, kBarWidth, height,
                         kBarWidth, height, static_cast<SI16>(rowHeight + rowGap), false);
    // The header takes room from the rows: height 200 and a pitch of 16 give (200 - 14) / 16 = 11
    // whole rows. Without a header the page stays as the bar's own Create left it. The pitch test
    // prevents a division by zero.
    if (header && Pitch() > 0) m_pScrollBar->SetPage(static_cast<SI16>((height - kListBoxHeaderHeight) / Pitch()));
}

// The gap is added once per row, not per line: 3 lines of 14 with a gap of 2 give 44. The result
// can be 0 or less for unusual heights, so code that divides by it tests it first.
SI32 CListBox::Pitch() const { return m_siLinesPerRow * m_siRowHeight + m_siRowGap; }

// Setting a column again changes it in place and leaves the count alone. The count is not the
// highest index: defining 0 and 2 gives a count of 2 with nothing at 1, and the drawing loops stop
// at that hole.
bool CListBox::SetColumn(SI16 index, SI16 width, const char* title) {
    if (index < 0 || index >= kListBoxColumns) return false;
    if (!m_pColumns[index]) {
        m_pColumns[index] = std::make_unique<sListBoxColumn>();
        ++m_siColumnCount;
    }
    m_pColumns[index]->Set(width, title);
    return true;
}

// The rows fill the array from 0 without holes, which lets other loops dereference any row below
// m_siRowCount. The caller keeps ownership of the item passed in.
SI16 CListBox::AddItem(const sListBoxItem* item) {
    if (!item || m_siRowCount >= kListBoxMaxRows) return -1;
    m_pRows[m_siRowCount] = std::make_unique<sListBoxItem>(*item);
    const SI16 index = m_siRowCount++;
    m_pScrollBar->SetRange(0, m_siRowCount);
    ClearSelection();
    m_siHoverRow = -1;
    return index;
}

// Frees just the used part of the array; the entries past m_siRowCount are already empty. Column
// definitions stay, so the list can be refilled at once.
void CListBox::Clear() {
    for (SI16 i = 0; i < m_siRowCount; ++i) m_pRows[i].reset();
    m_siRowCount = 0;
    ClearSelection();
    m_siHoverRow = -1;
    m_pScrollBar->SetRange(0, 0);
}

// Count, order, selection and scroll position stay as they are, unlike removing the row and adding
// it again.
SI16 CListBox::ReplaceItemByData(const sListBoxItem* item, SI16 key) {
    if (!item || m_siRowCount >= kListBoxMaxRows) return -1;
    for (SI16 i = 0; i < m_siRowCount; ++i) {
        if (m_pRows[i]->siData[0] != key) continue;
        // The copy is made before the old row is freed, so item may point at the very row being
        // replaced. Other pointers to that row from GetItem are dangling afterwards.
        m_pRows[i] = std::make_unique<sListBoxItem>(*item);
        return i;
    }
    return -1;
}

// Expects an index that the caller has checked. AddItem stores new copies, so pointers from
// GetItem to any row become invalid, not just those to the removed one.
void CListBox::RemoveAt(SI16 index) {
    // the rest are added again in order, which clears the selection and resets the scroll range
    std::vector<std::unique_ptr<sListBoxItem>> kept;
    // Moving the rows out leaves null entries behind, so Clear below has just the removed row left
    // to free.
    for (SI16 i = 0; i < m_siRowCount; ++i)
        if (i != index) kept.push_back(std::move(m_pRows[i]));
    Clear();
    for (const auto& row : kept) AddItem(row.get());
}

// Stops at the first match, so two rows with the same key need two calls.
SI16 CListBox::RemoveItemByData(SI16 key) {
    for (SI16 i = 0; i < m_siRowCount; ++i) {
        if (m_pRows[i]->siData[0] != key) continue;
        RemoveAt(i);
        return i;
    }
    return -1;
}

SI16 CListBox::RemoveItem(SI16 index) {
    if (index < 0 || index >= kListBoxMaxRows || index >= m_siRowCount) return -1;
    RemoveAt(index);
    return index;
}

// The column is only checked, not used to pick anything: the pointer is to the whole row. The list
// still owns it, and it is valid until that row is replaced or rows are removed or cleared.
sListBoxItem* CListBox::GetItem(SI16 row, SI16 column) const {
    if (row < 0 || row >= m_siRowCount || column < 0 || column >= m_siColumnCount || column >= kListBoxColumns)
        return nullptr;
    return m_pRows[row].get();
}

const char* CListBox::GetText(SI16 row, SI16 column) const {
    const sListBoxItem* item = GetItem(row, column);
    return item ? item->szText[column] : nullptr;
}

// An index out of range gives 0, which a caller cannot tell from a stored 0.
SI32 CListBox::GetItemData(SI16 row, SI16 column) const {
    const sListBoxItem* item = GetItem(row, column);
    return item ? item->siData[column] : 0;
}

void CListBox::GetSelectedIndex(SI16* row, SI16* column) const {
    if (row) *row = m_siSelectedRow;
    if (column) *column = m_siSelectedColumn;
}

// A refused row leaves the old selection in place. KeyProc relies on this to stop at both ends of
// the list.
bool CListBox::SetSelectIndex(SI16 row) {
    if (row < 0 || row >= m_siRowCount || !m_pRows[row]) return false;
    m_siSelectedRow = m_siHighlightRow = row;
    m_siSelectedColumn = m_siColumnCount > 0 ? 0 : -1;
    const SI32 first = m_pScrollBar->GetPos();
    // The page is first to first + page - 1. At position 5 with a page of 11, rows 5 to 15 do not
    // scroll, while row 16 becomes the new top row.
    if (row < first || row >= first + m_pScrollBar->GetPage()) m_pScrollBar->SetPos(row);
    return true;
}

void CListBox::ClearSelection() {
    m_siSelectedRow = m_siHighlightRow = -1;
    m_siSelectedColumn = -1;
}

SI32 CListBox::GetScrollPos() const { return m_pScrollBar->GetPos(); }

void CListBox::SetScrollPos(SI32 row) { m_pScrollBar->SetPos(row); }

void CListBox::SetHeightByRows(SI16 rows, bool exact) {
    if (!exact && m_siRowCount < rows) rows = m_siRowCount;
    const SI32 height = HeaderSpace() + rows * m_siRowHeight;
    CControllerObj::SetRect(m_siX, m_siY, m_siWidth, static_cast<SI16>(height), m_siSurfaceWidth,
                            static_cast<SI16>(height));
}

// The upper limit is what the SI8 field can hold. Other values are ignored, and the text format
// changes along with the count so that several lines can be drawn.
void CListBox::SetLinesPerRow(SI32 lines) {
    if (lines <= 0 || lines > 127) return;
    m_siLinesPerRow = static_cast<SI8>(lines);
    m_uiTextFormat = lines == 1 ? LISTBOX_FORMAT : LISTBOX_FORMAT_MULTILINE;
    // the bar pages by the pitch the rows are drawn at, gap included
    const SI32 pitch = Pitch();
    if (pitch <= 0) return;
    m_pScrollBar->SetLineHeight(static_cast<SI16>(pitch));
    m_pScrollBar->SetPage(static_cast<SI16>((m_siHeight - HeaderSpace()) / pitch));
}

// Works in dialog coordinates. With the list at y 100, a header of 14, a pitch of 14 and scroll
// position 5, y 150 gives 36 / 14 = 2, so row 7. The result can lie past the last row, so the
// mouse code passes it through InPage.
SI32 CListBox::RowAt(SI16 y) const {
    const SI32 pitch = Pitch();
    if (m_siRowHeight <= 0 || pitch <= 0) return -1;
    // the header is no row
    const SI32 ry = y - m_siY - HeaderSpace();
    if (ry < 0) return -1;
    return ry / pitch + m_pScrollBar->GetPos();
}

// A row above the scroll position gets a top above the list, so DrawHighlight checks InPage before
// using it.
SI32 CListBox::VisibleRowTop(SI32 row) const {
    const SI32 header = m_bHeader ? kListBoxHeaderHeight + m_siRowGap : 0;
    return m_siY + (row - m_pScrollBar->GetPos()) * Pitch() + header;
}

// Both limits are needed: the page can reach past the last row when the list is short.
bool CListBox::InPage(SI32 row) const {
    const SI32 first = m_pScrollBar->GetPos();
    return row >= first && row < m_siRowCount && row - first < m_pScrollBar->GetPage();
}

// Adds up widths until the sum reaches x. With widths 50 and 80, x 50 is column 0, x 51 is column
// 1 and x 131 is -1. An undefined column counts as 0 wide.
SI32 CListBox::ColumnAt(SI32 x) const {
    SI32 sum = 0;
    for (SI32 c = 0; c < m_siColumnCount && c < kListBoxColumns; ++c) {
        sum += m_pColumns[c] ? m_pColumns[c]->siWidth : 0;
        if (sum >= x) return c;
    }
    return -1;
}

// ---- Rendering ----

void CListBox::Refresh() {
    // Hidden or disabled, the list keeps its previous image. Past this test the old image is freed
    // first, so a missing surface leaves the list without content.
    if (!m_bShow || !m_bEnable) return;
    m_clContent.Free();
    CSurface16* surface = GetSurfaceObj() ? GetSurfaceObj()->GetSurface() : nullptr;
    if (!surface) return;
    m_clContent.Allocate(m_siSurfaceWidth, m_siSurfaceHeight);
    surface->Fill(kInterfaceColorKey);
    {
        // The block ends the draw scope before the text canvas opens on the same surface.
        CSurfaceDrawScope scope(g_Graphics, surface);
        if (const CSprFile* spr = GetInterfaceSpr(m_pParent, m_szImageFile)) {
            if (m_bFrameFlag)
                DrawFrameRect(spr, INTERFACE_DRAW_OPAQUE, m_siImageFrame, m_siAlphaLevel, 0, 0, m_siWidth, m_siHeight,
                              m_siPieces, true);
            else
                g_Graphics.PutSpr(spr, 0, 0, 0, false);
        }
    }
    {
        TextCanvas canvas(InterfaceTextSurface(*surface));
        PaintBox(canvas, 0, 0, m_siSurfaceWidth, m_siSurfaceHeight);
    }
    // Has to run before RenderTexts, which reads the icon widths measured here to place the texts.
    RenderCells(surface);
    RenderTexts(surface);
    m_clContent.Encode(surface, m_siSurfaceWidth, m_siSurfaceHeight);

    // The bar appears when all rows together are taller than the list: 20 rows at a pitch of 16
    // plus a header of 14 and a gap of 2 make 336, which needs a bar in a list 200 high.
    SI32 content = m_siRowCount * Pitch();
    if (m_bHeader) content += m_siRowGap + kListBoxHeaderHeight;
    m_pScrollBar->Show(content > m_siHeight);
}

// Draws the header strip and the icons, and records the icon widths in m_siIconWidth. The loops
// stop at the same rows and columns as those in RenderTexts; if one changes, the other must follow
// or icons and texts drift apart.
void CListBox::RenderCells(CSurface16* surface) {
    CSurfaceDrawScope scope(g_Graphics, surface);
    const SI32 lineHeight = m_siLinesPerRow * m_siRowHeight;
    SI32 y = m_siTopMargin;
    if (m_bHeader) {
        const CSprFile* strip = GetInterfaceSpr(m_pParent, kListBoxHeaderFile);
        // With any other style the strip is left out, but RenderTexts still draws the titles.
        const bool styled = m_uiHeaderStyle == 0 || m_uiHeaderStyle == 6 || m_uiHeaderStyle == 12;
        SI32 x = m_siLeftMargin;
        for (SI32 c = 0; c < m_siColumnCount; ++c) {
            if (!m_pColumns[c]) break;  // defined with a gap
            const SI32 w = m_pColumns[c]->siWidth;
            if (y + m_siRowHeight - 1 >= m_siHeight || x + w - 1 >= m_siWidth) break;
            if (styled && strip)
                DrawFrameRect(strip, INTERFACE_DRAW_OPAQUE, m_uiHeaderStyle, 16, static_cast<SI16>(x),
                              static_cast<SI16>(y), static_cast<SI16>(w), static_cast<SI16>(strip->GetYSize()), 3,
                              true);
            x += w;
        }
        y = m_siTopMargin + kListBoxHeaderHeight + m_siRowGap;
    }
    // A row is drawn only if it fits completely, so a partly visible last row is left out.
    for (SI32 row = m_pScrollBar->GetPos(); row < m_siRowCount && y + lineHeight - 1 < m_siHeight; ++row) {
        const sListBoxItem& item = *m_pRows[row];
        SI32 x = m_siLeftMargin;
        for (SI32 c = 0; c < m_siColumnCount; ++c) {
            if (!m_pColumns[c]) break;  // defined with a gap
            const SI32 w = m_pColumns[c]->siWidth;
            if (x + w - 1 >= m_siWidth) break;
            if (item.siGlobalImage[c] >= 0) {
                if (const CSprFile* spr = InterfaceGlobalImage(item.siGlobalImage[c])) {
                    g_Graphics.PutSpr(spr, x + (w - spr->GetXSize()) / 2, y + (m_siRowHeight - spr->GetYSize()) / 2,
                                      item.siImageFrame[c], false);
                    // One width is kept per column, not per row, so the last icon drawn in a
                    // column sets the text indent for all its cells that have an icon. The 4 extra
                    // pixels allow for the image being centred in the cell.
                    m_siIconWidth[c] = static_cast<SI16>(spr->GetXSize() + 4);
                }
            }
            // Comes second, so in a cell with both images this one lies on top and its width is
            // the one kept.
            const SI16 kind = item.siImageKind[c];
            if (kind >= 0 && kind < LISTBOX_ICON_COUNT) {
                if (const CSprFile* spr = GetInterfaceSpr(m_pParent, kListBoxIconFiles[kind])) {
                    g_Graphics.PutSpr(spr, x, y, item.siImageFrame[c], false);
                    m_siIconWidth[c] = static_cast<SI16>(spr->GetXSize());
                }
            }
            x += w;
        }
        y += lineHeight + m_siRowGap;
    }
}

void CListBox::RenderTexts(CSurface16* surface) {
    std::unique_ptr<TextFont> font = MakeInterfaceFont(m_siFontHeight, m_siFontWidth, m_siFontWeight, m_szFontName);
    TextCanvas canvas(InterfaceTextSurface(*surface));
    canvas.SelectFont(font.get());
    canvas.SetBkMode(BK_TRANSPARENT);
    canvas.SetTextColor(m_uiTextColor);
    const SI32 lineHeight = m_siLinesPerRow * m_siRowHeight;

    if (m_bGrid) {
        canvas.SetPen(m_uiGridColor, 1);
        SI32 sum = 0;
        // Lines go between columns, none after the last: widths 50, 80 and 70 give lines at 50 and
        // 130.
        for (SI32 c = 0; c + 1 < m_siColumnCount && m_pColumns[c]; ++c) {
            sum += m_pColumns[c]->siWidth;
            canvas.MoveTo(sum, 0);
            canvas.LineTo(sum, m_siHeight - 1);
        }
        // a pitch of 0 would never end
        if (lineHeight + m_siRowGap > 0) {
            for (SI32 gy = HeaderSpace() + lineHeight; gy < m_siHeight; gy += m_siRowGap + lineHeight) {
                canvas.MoveTo(0, gy);
                canvas.LineTo(m_siWidth, gy);
            }
        }
    }

    SI32 y = m_siTopMargin;
    if (m_bHeader) {
        SI32 x = m_siLeftMargin;
        for (SI32 c = 0; c < m_siColumnCount; ++c) {
            if (!m_pColumns[c]) break;  // defined with a gap
            const SI32 w = m_pColumns[c]->siWidth;
            if (y + m_siRowHeight - 1 >= m_siHeight || x + w - 1 >= m_siWidth) break;
            TextRect rect{x, y + 1, x + w - 1, y + kListBoxHeaderHeight};
            canvas.DrawText(m_pColumns[c]->szTitle, -1, &rect, m_uiTextFormat);
            x += w;
        }
        y += m_siRowGap + kListBoxHeaderHeight;
    }
    for (SI32 row = m_pScrollBar->GetPos(); row < m_siRowCount && y + lineHeight - 1 < m_siHeight; ++row) {
        const sListBoxItem& item = *m_pRows[row];
        SI32 x = m_siLeftMargin;
        for (SI32 c = 0; c < m_siColumnCount; ++c) {
            if (!m_pColumns[c]) break;  // defined with a gap
            const SI32 w = m_pColumns[c]->siWidth;
            if (x + w - 1 >= m_siWidth) break;
            TextRect rect{x, y + 1, x + w - 1, y + lineHeight};
            // With an icon 12 wide the text area starts 12 + 2 + 1 = 15 pixels into the cell, the
            // last pixel coming from the inset on the next line.
            if (HasIcon(item, c)) rect.left += m_siIconWidth[c] + 2;
            rect = {rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
            canvas.SetTextColor(item.clrText[c]);
            canvas.DrawText(item.szText[c], -1, &rect, m_uiTextFormat);
            x += w;
        }
        y += lineHeight + m_siRowGap;
    }
}

// ---- Drawing and input ----

void CListBox::DrawHighlight(const sListBoxHighlight& look, SI32 row, SI32 x, SI32 oy) {
    if (!InPage(row)) return;
    const CSprFile* spr = GetInterfaceSpr(m_pParent, look.szFile);
    if (!spr) return;
    const SI32 top = VisibleRowTop(row) + oy;
    if (look.bFrameFlag) {
        // Leaves the scroll bar's strip free while the bar is shown.
        const SI32 width = m_siWidth - (m_pScrollBar->IsShown() ? kBarWidth : 0);
        DrawFrameRect(spr, INTERFACE_DRAW_ALPHA, look.siFrame, look.siLevel, static_cast<SI16>(x),
                      static_cast<SI16>(top), static_cast<SI16>(width),
                      static_cast<SI16>(m_siLinesPerRow * m_siRowHeight), look.siPieces, true);
    } else {
        g_Graphics.PutSprAlpha(spr, x, top, look.siLevel, look.siFrame, false);
    }
}

// The cells show the scroll position of the last Refresh, while the highlights use the current
// one. Scrolling therefore needs a Refresh to bring them together again.
void CListBox::Draw(SI16 ox, SI16 oy, SI16) {
    if (!m_bShow) return;
    const SI32 x = m_siX + ox;
    m_clContent.Draw(x, m_siY + oy, m_siSurfaceWidth, m_siSurfaceHeight);
    DrawHighlight(m_clSelect, m_siSelectedRow, x, oy);
    // The selected row keeps its own look under the mouse instead of getting both highlights.
    if (m_bHoverHighlight && m_siHoverRow != m_siSelectedRow) DrawHighlight(m_clHover, m_siHoverRow, x, oy);
    if (m_pScrollBar->IsShown()) m_pScrollBar->Draw(ox, oy, 0);
    if (m_bCellToolTips && m_siHoverRow >= 0 && m_bMouseOver) {
        CInterfaceMgr* mgr = GetManager();
        if (mgr) mgr->m_bToolTipWanted = true;
    }
}

// With nothing selected (-1), down selects row 0, and up asks for row -2, which is refused. The
// event is sent in either case, so a handler should read the selected row and not assume it
// changed.
bool CListBox::KeyProc(UI32 message, uintptr_t* wParam, intptr_t*) {
    if (!IsUsable() || !m_bFocus || message != WM_KEYDOWN || !wParam) return false;
    if (*wParam != VK_UP && *wParam != VK_DOWN) return false;
    SetSelectIndex(static_cast<SI16>(m_siSelectedRow + (*wParam == VK_UP ? -1 : 1)));
    if (m_pParent) m_pParent->Notify(EVENT_LISTBOX_SELECTION, 1, this);
    return true;
}

bool CListBox::MouseProc(UI32 message, SI16 x, SI16 y, uintptr_t* wParam, intptr_t* lParam) {
    if (!IsUsable()) return false;
    if (message == WM_LBUTTONDOWN && !m_bFocus && m_pParent) m_pParent->SetFocusByMouse(this);
    // The bar goes first, so a click it uses never selects the row beneath it.
    if (m_pScrollBar->OwnerMouseProc(message, x, y, wParam, lParam)) return true;
    const bool inside = IsInside(x, y);
    switch (message) {
        case WM_MOUSEMOVE: {
            if (!inside || m_siRowCount == 0) {
                m_siHoverRow = -1;
                return false;
            }
            const SI32 row = RowAt(y);
            // InPage turns a point below the last row into -1, which makes the row lookup further
            // down valid.
            m_siHoverRow = static_cast<SI16>(InPage(row) ? row : -1);
            if (m_siHoverRow < 0) return false;
            if (m_pParent) m_pParent->Notify(EVENT_LISTBOX_MOUSEOVER, 1, this);
            const SI32 rx = x - m_siX;
            if (m_bCellToolTips && rx >= 0 && m_siHoverRow >= 0 && m_siHoverRow < m_siRowCount) {
                const SI32 column = ColumnAt(rx);
                const char* text = column >= 0 ? m_pRows[m_siHoverRow]->szToolTip[column] : nullptr;
                if (text && *text) {
                    CInterfaceMgr* mgr = GetManager();
                    if (CToolTip* tip = mgr ? mgr->GetToolTip() : nullptr) tip->SetText(text, TOOLTIP_STYLE_TAGGED);
                } else {
                    // A cell without tooltip text drops the hover row, so Draw does not ask for a
                    // tip.
                    m_siHoverRow = -1;
                }
            }
            return false;
        }
        // The press is claimed but selects nothing; the selection is made on release.
        case WM_LBUTTONDOWN: return inside;
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK: {
            // Cleared first and set again only for a hit on a row, before the event goes out, so a
            // handler can tell a click on a row from one on empty space.
            m_bClicked = false;
            if (!inside) return false;
            if (m_siRowCount == 0) return true;
            const SI32 row = RowAt(y);
            if (!InPage(row)) return true;
            m_siSelectedRow = m_siHighlightRow = static_cast<SI16>(row);
            m_bClicked = true;
            m_siSelectedColumn = static_cast<SI16>(ColumnAt(x - m_siX));
            if (m_pParent)
                m_pParent->Notify(message == WM_LBUTTONDBLCLK ? EVENT_LISTBOX_DBCLICKED : EVENT_LISTBOX_SELECTION, 1,
                                  this);
            return true;
        }
        case WM_MOUSEWHEEL:
            if (!inside) return false;
            // One wheel notch forward is a delta of 120, which scrolls by -1, towards the top.
            // Deltas smaller than a notch divide to 0 and do nothing.
            m_pScrollBar->ScrollBy(-((wParam ? WheelDelta(*wParam) : 0) / WHEEL_DELTA));
            return true;
        default: return false;
    }
}
