#pragma once
// What the game screen's panels share: the player's own character and person record, building a
// panel and its controls from a layout (a plain place when the layout lacks an entry), and the
// pieced bars.
#include <memory>

#include "NLib/NDataTypes.h"

class CControllerObj;
class CDialogBase;
class CInterfaceFactory;
class CSprFile;
class cltCharClient;
class cltPersonInfo;

namespace panels {

cltCharClient* OwnChar();
cltPersonInfo* OwnPerson();

// The dialog from the layout's entry, else a frameless one at (x, y) of the size; never closable.
void CreatePanel(CDialogBase* dialog, CInterfaceFactory& factory, const char* layout, const char* entry, SI16 id,
                 SI16 x, SI16 y, SI16 width, SI16 height);
// The control from the layout's entry, else created at the given place; static texts start empty.
void CreateControl(CInterfaceFactory& factory, CControllerObj* control, SI16 id, const char* name, SI16 x, SI16 y,
                   SI16 width, SI16 height);

// n = ratio x length truncated toward zero, within 0..length.
SI32 BarLength(double ratio, SI32 length);
// A bar of n pixels from x in 2-pixel pieces: over 2, the first piece at 0, middles at 2, 4, ... while
// the offset is below n - 2 and the end piece at the next offset; 1 or 2 only the end piece at 0.
void DrawPiecedBar(const CSprFile& spr, SI32 x, SI32 y, SI32 n, SI32 first, SI32 middle, SI32 end, bool screen);
// One frame in 2-pixel pieces at 0, 2, 4, ... while the offset is below n - 2.
void DrawPlainBar(const CSprFile& spr, SI32 x, SI32 y, SI32 n, SI32 frame, bool screen);

}  // namespace panels
