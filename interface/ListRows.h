#pragma once
// The plain records the lists show: a list-box row with its six cells, a list-box column, and a
// list-view item. Dialogs fill them on the stack and hand them over; the lists keep copies.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"

constexpr SI32 kListBoxColumns = 6;
constexpr size_t kListBoxTextSize = 128;     // 127 bytes and the terminator
constexpr size_t kListBoxToolTipSize = 512;  // 511 bytes and the terminator

// Icon kinds of a list-box cell: small sprites drawn at the cell's left.
enum : SI16 {
    LISTBOX_ICON_NONE = -1,
    LISTBOX_ICON_COUNT = 5,  // kinds 0 to 4
};

// One list-box row.
struct sListBoxItem {
    char szText[kListBoxColumns][kListBoxTextSize];
    SI16 siImageKind[kListBoxColumns];    // -1 none, else an icon kind 0 to 4
    SI16 siGlobalImage[kListBoxColumns];  // -1 none, else a global image drawn centred in the cell
    SI16 siImageFrame[kListBoxColumns];   // the frame of either image
    SI32 siData[kListBoxColumns];         // free for the dialog; column 0's is the row's key
    char szToolTip[kListBoxColumns][kListBoxToolTipSize];
    UI32 clrText[kListBoxColumns];  // 0x00BBGGRR

    sListBoxItem() { Init(); }
    // Empty texts and tooltips, no images (kind, image and frame -1), data 0, black text.
    void Init();
    // At most 127 bytes, never splitting a double-byte character; null clears the column. The
    // column must be 0 to 5.
    void SetText(SI16 column, const char* text);
    // The column's text as SetText does and its value; a column outside 0 to 5 changes nothing.
    void SetTextAndValue(SI16 column, const char* text, SI32 value);
};
static_assert(std::is_trivially_copyable_v<sListBoxItem>);
static_assert(offsetof(sListBoxItem, siImageKind) == 768 && offsetof(sListBoxItem, siData) == 804);
static_assert(offsetof(sListBoxItem, szToolTip) == 828 && offsetof(sListBoxItem, clrText) == 3900);
static_assert(sizeof(sListBoxItem) == 3924);

// One list-box column.
struct sListBoxColumn {
    SI16 siWidth = 0;
    char szTitle[kListBoxTextSize] = {};

    // The title is cut at 127 bytes; null leaves it empty.
    void Set(SI16 width, const char* title);
};
static_assert(std::is_trivially_copyable_v<sListBoxColumn>);
static_assert(offsetof(sListBoxColumn, szTitle) == 2 && sizeof(sListBoxColumn) == 130);

constexpr size_t kListViewNameSize = 64;
constexpr size_t kListViewToolTipSize = 512;

// Overlay marks of a list-view item (global images drawn over it in fixed-slot views).
enum : UI32 {
    LISTVIEW_OVERLAY_MARK = 1u << 0,  // global image 139
    LISTVIEW_OVERLAY_2 = 1u << 1,     // global image 236
    LISTVIEW_OVERLAY_3 = 1u << 2,     // global image 237, translucent
};

// One list-view item.
struct sListViewItem {
    SI16 siImage = 0;  // a global image
    SI16 siFrame = 0;
    SI16 siSlot = 0;  // 0 to 127
    UI16 uiCount = 0;
    char szName[kListViewNameSize] = {};
    char szToolTip[kListViewToolTipSize] = {};
    UI8 uiTint = 0;  // fixed slots: drawn tinted like the selected item
    UI8 uiMark = 0;
    UI32 uiOverlay = 0;

    // Name and tooltip are cut at 63 and 511 bytes; a null one leaves its field as it was. A set
    // mark also sets overlay bit 0.
    void Set(SI16 image, SI16 frame, SI16 slot, UI16 count, const char* name, const char* toolTip, UI8 tint,
             UI8 mark);
};
static_assert(std::is_trivially_copyable_v<sListViewItem>);
static_assert(offsetof(sListViewItem, szName) == 8 && offsetof(sListViewItem, szToolTip) == 72);
static_assert(offsetof(sListViewItem, uiTint) == 584 && offsetof(sListViewItem, uiOverlay) == 588);
static_assert(sizeof(sListViewItem) == 592);
