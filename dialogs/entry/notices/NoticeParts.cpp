/*
 * Looks up the player's character, record and name, and builds a notice's frame from a layout or
 * without one. Each lookup passes a missing step on as null, or as an empty name in OwnName.
 */
#include "dialogs/entry/notices/NoticeParts.h"

#include "NLib/Managers.h"
#include "client/DialogClient.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "interface/CInterfaceFactory.h"

namespace entrynotices {

cltCharCommon* OwnChar(cltCommonLogic* client) {
    cltCharManager* cm = client ? MainManager<cltCharManager>(client) : nullptr;
    return cm ? cm->GetChar(1) : nullptr;
}

cltPersonInfo* OwnPerson(cltCommonLogic* client) {
    cltCharCommon* me = OwnChar(client);
    return me ? me->GetPersonInfo() : nullptr;
}

const char* OwnName(cltCommonLogic* client) {
    cltCharCommon* me = OwnChar(client);
    const char* name = me ? me->GetName() : nullptr;
    return name ? name : "";
}

void CreateNoticeDialog(CDialogBase* dialog, CInterfaceFactory& factory, const char* layout, const char* entryName,
                        SI16 index, DialogCallback callback, SI16 width, SI16 height) {
    bool built = false;
    if (factory.LoadFile(layout)) {
        if (sDdfEntry* entry = factory.GetEntry(factory.FindEntry(entryName))) {
            // The flag is set on the loaded entry before CreateDialog, which builds from that
            // entry.
            entry->bClosable = true;
            built = factory.CreateDialog(dialog, index, entryName, callback, false);
        }
    }
    // One test covers a missing file, a missing entry and a failed build alike.
    if (!built)
        dialog->CDialogBase::CreateDialog(index, DIALOG_KIND_TOP, nullptr, callback, "", "", 0, true, 9, 0, 0, width,
                                          height, true, true, true, 0);
}

}  // namespace entrynotices
