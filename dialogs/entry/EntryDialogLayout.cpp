/*
 * Builds an entry dialog from its layout and treats a failed load, a missing entry and a refused
 * build alike: built stays false and the plain frame follows.
 */
#include "dialogs/entry/EntryDialogLayout.h"

#include "interface/CDialogController.h"
#include "interface/CInterfaceFactory.h"

void CreateEntryDialog(CDialogBase* dialog, CInterfaceFactory& factory, const char* layout, const char* entryName,
                       SI16 index, DialogCallback callback, SI16 width, SI16 height) {
    bool built = false;
    if (factory.LoadFile(layout)) {
        if (sDdfEntry* entry = factory.GetEntry(factory.FindEntry(entryName))) {
            // Cleared before CreateDialog, which builds from this same entry.
            entry->bClosable = false;
            built = factory.CreateDialog(dialog, index, entryName, callback, false);
        }
    }
    if (!built)
        dialog->CDialogBase::CreateDialog(index, DIALOG_KIND_TOP, nullptr, callback, "", "", 0, true, 9, 0, 0, width,
                                          height, true, true, false, 0);
}
