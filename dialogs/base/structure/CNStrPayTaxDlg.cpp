/*
 * Turns a click of the pay button into a tax request for the open structure, once the post and the
 * typed amount have passed the local checks; a refusal goes to the frame's explain text.
 */
#include "dialogs/base/structure/CNStrPayTaxDlg.h"

#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/systems/cltStrManager.h"
#include "dialogs/base/structure/StrPageParts.h"

namespace {
constexpr SI32 kNoAmountText = 1438;
}

void CNStrPayTaxDlg::InitDlg() {
    SetControlMap(MAP_MONEY, "editbox_money");
    SetControlMap(MAP_PAYTAX, "button_paytax");
}

void CNStrPayTaxDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    // one request per click: a double click raises other events too
    if (event != EVENT_BUTTON_CLICKED || controlId != GetMappedId(MAP_PAYTAX)) return;
    cltStrManager* manager = GetStrManager();
    if (!strpages::IsChief(manager)) return SetMainExplain(GetTxtFromMgr(strpages::NotChiefText(manager)));
    // A missing or empty box and text without a leading number all read as 0, so the next check
    // refuses them.
    const SI64 amount = strpages::ReadInt64(GetControlText(MAP_MONEY));
    if (amount <= 0) return SetMainExplain(GetTxtFromMgr(kNoAmountText));
    sStrPayTax body{};
    // The manager is not null here, because IsChief is false for a null one.
    body.siVillageUnique = manager->siOpenVillage;
    body.siStrKind = manager->siRankType;
    body.siMoney = amount;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_PAYTAX>(body);
}
