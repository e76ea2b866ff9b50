#pragma once
// What the entry family's notices share: the player's own character.
#include "NLib/NDataTypes.h"

#include "interface/CDialogController.h"

class CInterfaceFactory;
class cltCharCommon;
class cltCommonLogic;
class cltPersonInfo;

namespace entrynotices {

// The player's own character (id 1), or null.
cltCharCommon* OwnChar(cltCommonLogic* client);
cltPersonInfo* OwnPerson(cltCommonLogic* client);
// The own character's name; empty without one.
const char* OwnName(cltCommonLogic* client);

// Builds the dialog from the layout's entry with a close button, at the layout's place; without the
// layout or the entry, a plain closable frame of the given size. The factory keeps the layout for the
// controls.
void CreateNoticeDialog(CDialogBase* dialog, CInterfaceFactory& factory, const char* layout, const char* entryName,
                        SI16 index, DialogCallback callback, SI16 width, SI16 height);

}  // namespace entrynotices
