/*
 * Sends the player's own post record as the resignation when the chief clicks the button, and
 * explains the refusal to anybody else.
 */
#include "dialogs/base/structure/CNStrResignChiefDlg.h"

#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/base/structure/StrPageParts.h"

void CNStrResignChiefDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (event != EVENT_BUTTON_CLICKED || controlId != GetMappedId(MAP_RESIGN)) return;
    if (!strpages::IsChief(GetStrManager()))
        return SetMainExplain(GetTxtFromMgr(strpages::NotChiefText(GetStrManager())));
    // OwnPerson can be dereferenced because IsChief has just required a person record.
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_RESIGNCHIEF>(strpages::OwnPerson()->clCharRank);
}
