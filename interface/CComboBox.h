#pragma once
// The drop-down selector: a box showing the selected item's text with an arrow at its right end, and
// a list of up to 150 items that drops below the box (or above it when the screen has no room) when
// the box is clicked. The open list is rendered once into the control's surface as a run-length
// image and drawn by the dialog after all its controls, so that it covers them; it scrolls with its
// own scroll bar.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "interface/CButton.h"
#include "interface/CScrollBar.h"
#include "interface/InterfaceDraw.h"

constexpr SI16 kComboBoxMaxItems = 150;
constexpr size_t kComboBoxItemTextSize = 256;
constexpr UI32 COMBOBOX_FORMAT = 36;  // left aligned, vertically centred, one line
constexpr char kComboListFrameFile[] = "NInterface/Common/Common_16X15_00_109.Spr";
constexpr char kComboHighlightFile[] = "NInterface/Common/Common_4X14_00_103.Spr";
constexpr char kComboArrowFile[] = "NInterface/Button/Button_16X15_00_000.Spr";

// One item, copied whole: its text (the dialogs keep at most 255 characters) and a value free for the
// dialog.
struct sComboBoxItem {
    char szText[kComboBoxItemTextSize];
    SI32 siData;

    // The value, and at most 255 bytes of the text, always ended; a null text clears the text.
    void Set(SI32 data, const char* text);
};
static_assert(sizeof(sComboBoxItem) == 260);
static_assert(offsetof(sComboBoxItem, siData) == 256);
static_assert(std::is_trivially_copyable_v<sComboBoxItem>);

class CComboBox : public CButton, public CComboListDrawer {
public:
    explicit CComboBox(CDialogController* parent);
    ~CComboBox() override;

    // The surface height is raised to at least listHeight + extraHeight; kind 10; the scroll bar (id 1)
    // below the box at its right end.
    void Create(SI16 id, const char* imageFile, SI16 imageFrame, bool frameFlag, SI16 pieces, SI16 x, SI16 y,
                SI16 width, SI16 height, SI16 surfaceWidth, SI16 surfaceHeight, SI16 listHeight, SI16 extraHeight,
                SI16 listTopMargin);
    // A copy at the end; its index, or -1 for null or a full box. The first item clears the selection.
    SI16 AddItem(const sComboBoxItem* item);
    // Every item gone, the selection cleared, an empty box text; then event 3.
    void Clear();
    // -1 clears the selection and hides the box text; otherwise the index must hold an item (else
    // false) and the box shows its text. With notify, event 3.
    bool SetCurSel(SI16 index, bool notify);
    // The text, or the value, of a held item; null or 0 otherwise.
    const char* GetItemText(SI16 index) const;
    SI32 GetItemData(SI16 index) const;
    // The first item with exactly that text; -1 for null, an empty text or none.
    SI16 FindItem(const char* text) const;
    SI16 GetCount() const { return m_siItemCount; }
    // At most 259 bytes.
    void SetArrowImage(const char* file);
    CScrollBar* GetScrollBar() const { return m_pScrollBar.get(); }
    const CInterfaceImage& GetListImage() const { return m_clListImage; }
    bool IsOpen() const { return m_bOpen; }

    void Draw(SI16 x, SI16 y, SI16 spare) override;
    // Losing the focus closes the list.
    void SetFocus(bool focus) override;
    bool MouseProc(UI32 message, SI16 x, SI16 y, uintptr_t* wParam, intptr_t* lParam) override;
    // Renders the list (when there are items), then the box text when it is shown.
    void Refresh() override;
    // The item of an index: a record that starts with its text; null for an index not held.
    void* GetItem(SI16 index) override;
    // The open list, its highlight and its scroll bar.
    void DrawComboList(SI16 ox, SI16 oy) override;

    // ---- Fields (dialogs read the selection directly) ----
    SI16 m_siListHeight = 0;  // the most the open list may show, in pixels
    SI16 m_siItemHeight = 14;
    SI16 m_siListTopMargin = 0;
    bool m_bOpen = false;
    SI16 m_siSelected = -1;
    SI16 m_siHover = -1;
    SI16 m_siListTop = 0;     // from the control's y
    SI16 m_siDrawnHeight = 0;  // what the rendered list takes
    bool m_bDropUp = false;
    bool m_bWheel = true;  // the wheel changes the selection
    char m_szListFrameFile[kInterfaceNameSize] = {};
    SI16 m_siListFrame = 9;
    bool m_bListFrameFlag = true;
    SI16 m_siListFramePieces = 9;
    char m_szHighlightFile[kInterfaceNameSize] = {};
    SI16 m_siHighlightFrame = 3;
    SI16 m_siHighlightPieces = 3;
    SI16 m_siHighlightLevel = 8;
    char m_szArrowFile[kInterfaceNameSize] = {};
    SI16 m_siArrowFrame = 4;  // normal, pressed, over, disabled from here

private:
    void RenderList();
    void RenderListTexts(CSurface16* surface);
    // The list's direction from the room on the screen, and the bar's place.
    void PlaceList();
    void ToggleList();
    void CloseList();
    void UpdateBarShown();
    // The item under a point of the open list (relative to the control), before checking it is held.
    SI32 ItemAt(SI32 ly) const;
    bool InList(SI32 lx, SI32 ly) const;
    void ClearSelection();
    bool Holds(SI32 index) const { return index >= 0 && index < m_siItemCount && m_pItems[index]; }

    std::unique_ptr<CScrollBar> m_pScrollBar;
    std::unique_ptr<sComboBoxItem> m_pItems[kComboBoxMaxItems];
    SI16 m_siItemCount = 0;
    CInterfaceImage m_clListImage;
};
