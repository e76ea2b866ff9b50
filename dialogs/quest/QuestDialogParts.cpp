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

}  // namespace questdialogs
