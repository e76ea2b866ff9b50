#include "dialogs/quest/QuestDialogParts.h"

#include "NLib/Managers.h"
#include "client/cltClient.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/records/cltPersonInfo.h"

namespace questdialogs {

cltCharClient* Me(cltClient* client) {
    cltCharManager* chars = client ? MainManager<cltCharManager>(client) : nullptr;
    return chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}

cltPersonInfo* Person(cltClient* client) {
    cltCharClient* me = Me(client);
    return me ? me->GetPersonInfo() : nullptr;
}

void CreateFromLayout(CDialogBase* dialog, CInterfaceFactory& factory, const char* file, SI16 index, const char* entry,
                      DialogCallback callback, SI16 x, SI16 y, SI16 width, SI16 height) {
    if (factory.LoadFile(file) && factory.CreateDialog(dialog, index, entry, callback, true)) return;
    dialog->CreateDialog(index, DIALOG_KIND_TOP, nullptr, callback, "", "", 0, true, 9, x, y, width, height, true, true,
                         true, 0);
}

}  // namespace questdialogs
