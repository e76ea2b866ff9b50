/*
 * Finds the player's own character and builds dialog frames from layout files.
 */
#include "dialogs/social/people/PeopleCommon.h"

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "client/DialogClient.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/records/cltCharTable.h"

namespace people {

// Null without a client or its character manager, so callers must check.
cltCharClient* Me(cltCommonLogic* client) {
    auto* chars = client ? MainManager<cltCharManager>(client) : nullptr;
    return chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}

bool BuildFromLayout(CDialogBase* dialog, CInterfaceFactory& factory, const char* file, const char* entry, SI16 id,
                     DialogCallback callback) {
    // The order matters: the entry is looked up in the file just loaded, and the first failure
    // stops before the dialog is touched.
    return factory.LoadFile(file) && factory.GetEntry(factory.FindEntry(entry)) &&
           factory.CreateDialog(dialog, id, entry, callback, true);
}

}  // namespace people
