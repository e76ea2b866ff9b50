#include "dialogs/base/structure/CNStrResignChiefDlg.h"

#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/net/TypedRequests.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/base/structure/StrPageParts.h"

void CNStrResignChiefDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (event != EVENT_BUTTON_CLICKED || controlId != GetMappedId(MAP_RESIGN)) return;
    if (!strpages::IsChief(GetStrManager()))
        return SetMainExplain(GetTxtFromMgr(strpages::NotChiefText(GetStrManager())));
    if (cltClient* client = ClientObject()) SendRequest<GAMEMSG_REQUEST_RESIGNCHIEF>(*client, strpages::OwnPerson()->clCharRank);
}
