/*
 * Looks up the player's own character and its person record, and opens the notify window with two
 * numbered texts; every step that finds nothing ends quietly.
 */
#include "dialogs/menus/notices/NoticeSupport.h"

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/faces/DialogHost.h"
#include "client/dialogtable/NoticeFaces.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/records/DialogIndexMenus.h"

namespace notices {

cltCharClient* OwnChar(cltCommonLogic* client) {
    // The id is checked before the character is fetched, so a caller gets null while id 1 is not
    // valid.
    cltCharManager* cm = client ? MainManager<cltCharManager>(client) : nullptr;
    return cm && cm->IsValidCharId(1) ? cm->GetCharClient(1) : nullptr;
}

cltPersonInfo* OwnPerson(cltCommonLogic* client) {
    cltCharClient* me = OwnChar(client);
    return me ? me->GetPersonInfo() : nullptr;
}

void ShowNotify(cltCommonLogic* client, SI32 titleText, SI32 bodyText) {
    if (!client) return;
    // The window is reached through its face, so this code does not depend on the dialog class;
    // when none can be opened, no notice appears.
    if (auto* notify = DialogHost().OpenDialogFace<cltNotifyMsgFace>(DLG_NOTIFYMSG))
        notify->ShowText(GetTxtFromMgr(titleText), GetTxtFromMgr(bodyText));
}

}  // namespace notices
