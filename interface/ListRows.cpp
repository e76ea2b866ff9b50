/*
 * Fills the fixed-size records handed to the lists, cutting each text to the size of its
 * destination array.
 */
#include "interface/ListRows.h"

#include <cstring>

#include "platform/CodePage.h"

void sListBoxItem::Init() {
    // Clearing the raw bytes is allowed because the record is trivially copyable. The image fields
    // then need -1, since 0 is a valid icon kind and a valid global image.
    std::memset(this, 0, sizeof *this);
    for (SI32 c = 0; c < kListBoxColumns; ++c) {
        siImageKind[c] = LISTBOX_ICON_NONE;
        siGlobalImage[c] = -1;
        siImageFrame[c] = -1;
    }
}

void sListBoxItem::SetText(SI16 column, const char* text) {
    if (column < 0 || column >= kListBoxColumns) return;
    if (!text) {
        std::memset(szText[column], 0, sizeof szText[column]);
        return;
    }
    platform::CopyText(szText[column], sizeof szText[column], text);
}

void sListBoxItem::SetTextAndValue(SI16 column, const char* text, SI32 value) {
    // SetText checks the column too, but this check is what guards siData.
    if (column < 0 || column >= kListBoxColumns) return;
    SetText(column, text);
    siData[column] = value;
}

void sListBoxColumn::Set(SI16 width, const char* title) {
    siWidth = width;
    std::memset(szTitle, 0, sizeof szTitle);
    if (title) platform::CopyText(szTitle, sizeof szTitle, title);
}

void sListViewItem::Set(SI16 image, SI16 frame, SI16 slot, UI16 count, const char* name, const char* toolTip,
                        UI8 tint, UI8 mark) {
    siImage = image;
    siFrame = frame;
    siSlot = slot;
    uiCount = count;
    if (name) platform::CopyText(szName, sizeof szName, name);
    if (toolTip) platform::CopyText(szToolTip, sizeof szToolTip, toolTip);
    uiTint = tint;
    uiMark = mark;
    // Only adds the bit: other overlay bits stay, and a zero mark does not clear one set earlier.
    if (mark) uiOverlay |= LISTVIEW_OVERLAY_MARK;
}
