/*
 * Finds the running client and the player's own record for the menu and exit windows and carries
 * out their item-mall step. The step is a chain of early returns: a closed mall gives the notice,
 * the client's own mall window comes next, and the web page is the last resort. A lookup that
 * finds no client or character ends quietly, so the button handlers need no checks of their own.
 */
#include "dialogs/menus/bars/MenuWindowSupport.h"

#include <algorithm>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NMD5.h"
#include "NLib/NTextMgr.h"
#include "NLib/NUrlEncode.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/cltClient.h"
#include "client/dialogtable/NoticeFaces.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/records/cltPersonInfo.h"
#include "graphics/CWebPageDlg.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/DialogIndexMenus.h"

namespace menuwindows {

namespace {

constexpr SI32 kClosedMallText = 962;

}  // namespace

cltCharClient* OwnChar(cltCommonLogic* client) {
    cltCharManager* cm = client ? MainManager<cltCharManager>(client) : nullptr;
    // Id 1 is read only after IsValidCharId accepts it, so one null result covers a missing
    // client, manager or character.
    return cm && cm->IsValidCharId(1) ? cm->GetCharClient(1) : nullptr;
}

cltPersonInfo* OwnPerson(cltCommonLogic* client) {
    cltCharClient* me = OwnChar(client);
    return me ? me->GetPersonInfo() : nullptr;
}

void PlayMenuClick(cltCommonLogic& client) {
    client.PlaySoundEffect(client.GetUniqueFromHash("SOUND_EFFECT_MENU_CLICK"), 0, 0);
}

bool OpenMallPage(const std::string& link) {
    if (link.empty()) return false;
    g_WebPageDlg.Open(link.c_str(), kMallPageWidth, kMallPageHeight, CWebPageDlg::CALLER_DEFAULT, nullptr);
    return true;
}

void ShowClosedMallNotice() {
    const cltClient* client = ClientObject();
    if (!client) return;
    char world[cltClient::kWorldNameSize + 1] = {};
    // The buffer is zero-filled and one byte longer than the name, so the text ends even when the
    // name fills all its bytes.
    std::memcpy(world, client->szSelectedWorldName, cltClient::kWorldNameSize);
    char text[512];
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(kClosedMallText), {static_cast<const char*>(world)})) return;
    if (auto* notify = DialogHost().OpenDialogFace<cltNotifyMsgFace>(DLG_NOTIFYMSG)) notify->ShowText("ItemMall", text);
}

void RunItemMallStep(const std::string& address) {
    cltClient* found = ClientObject();
    if (!found) return;
    cltClient& client = *found;
    if (!client.IsItemMallOpen()) {
        ShowClosedMallNotice();
        return;
    }
    if (!client.IsCountrySwitch(Switch_UseWebPageItemMall)) {
        client.CreateInterface(DLG_NEWITEMMALL, false);
        return;
    }
    if (client.uiServiceArea == ConstServiceArea_Taiwan)
        OpenMallPage(client.MakeSignedBillingLink(address, client.strBillingSecret));
}

void RunItemMallStep() {
    // The exit window passes its own item-list address to the other overload instead.
    if (const cltClient* client = ClientObject()) RunItemMallStep(client->strBillingAddress);
}

}  // namespace menuwindows
