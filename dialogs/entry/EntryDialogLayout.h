#pragma once
// How the entry dialogs are built from their layout files.
#include "NLib/NDataTypes.h"
#include "interface/CDialogController.h"

class CDialogBase;
class CInterfaceFactory;

// Builds the dialog from the layout's entry without a close button; without the layout or the entry,
// a plain frame of the given size, so that the login road still works. The factory keeps the layout
// for the controls.
void CreateEntryDialog(CDialogBase* dialog, CInterfaceFactory& factory, const char* layout, const char* entryName,
                       SI16 index, DialogCallback callback, SI16 width, SI16 height);
