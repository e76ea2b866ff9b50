#pragma once
// Where the side dialogs of a window stand: at y 100 against the right edge of the play area, which
// is 1040 on the large screen the options dialog chose and 880 otherwise.
#include "NLib/NDataTypes.h"

class CDialogController;
class CInterfaceFactory;

namespace sideplace {

constexpr SI16 kTop = 100;
constexpr SI32 kLargeRight = 1040;
constexpr SI32 kSmallRight = 880;
constexpr SI32 kMissingWidth = 1040;  // a layout without the dialog's entry

// The right edge: the large one while the options dialog exists and its placement option is on.
SI32 RightEdge();
// The width of the layout's dialog entry; kMissingWidth when the file or the entry is missing.
SI32 EntryWidth(CInterfaceFactory& factory, const char* entry);
// The dialog at (right edge - width, top).
void Place(CDialogController* dialog, SI32 width, SI16 top = kTop);
// Moves a dialog placed for a larger screen the least way into the play area, from (80, 40) to the
// client's screen size; one larger than the area keeps its left and top edges at the area's. Where it
// already lies inside it stays.
void KeepInView(CDialogController* dialog);

}  // namespace sideplace
