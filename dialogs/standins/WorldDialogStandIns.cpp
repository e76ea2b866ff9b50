#include "dialogs/standins/WorldDialogStandIns.h"

#include <cstring>
#include <utility>

#include "NLib/Managers.h"
#include "client/dialogtable/DialogTable.h"
#include "client/input/GameInput.h"
#include "client/cltClient.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg8100ServerEvent.h"
#include "common/records/cltOrderBuffer.h"
#include "interface/CButton.h"
#include "interface/CInterfaceMgr.h"

namespace {
constexpr SI16 kMsgGateConfirm = 0;
constexpr SI16 kMsgGateNotice = 10;
constexpr SI16 kMsgSantaGate = 20;
constexpr SI16 kMsgStopGathering = 1;

// The client of the process (the dialogs are the client's).
cltClient* WorldClient() { return dynamic_cast<cltClient*>(pclClient); }
}  // namespace

void cltCharListStandIn::AddEntry(SI32 id, SI32 kind, SI32 value, const char* name) {
    if (static_cast<SI32>(clEntries.size()) >= kMaxEntries) return;
    clEntries.push_back({id, kind, value, name ? name : ""});
}

void cltCharMenuStandIn::Open(SI32 id, SI32 charUnique, SI32 x, SI32 y, bool restricted) {
    clOpens.push_back({id, charUnique, x, y, restricted});
    Show(true);
}

void cltNotifyMsgStandIn::ShowText(const char* title, const char* text) {
    clTexts.push_back({title ? title : "", text ? text : ""});
    Show(true);
}

void cltNotifyMsgStandIn::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    cltClient* client = WorldClient();
    if (!ok || !client) return;
    if (msgNumber == kMsgGateConfirm && data && dataLength == 16) {
        SI32 order[4];
        std::memcpy(order, data, sizeof order);
        if (MainManager<cltOrderBuffer>(client))
            MainManager<cltOrderBuffer>(client)->AddRequest(MainManager<cltCharManager>(client), order[0], order[1], order[2], order[3], 0, 0);
        client->GetGameInput().clPendingOrder = sPendingOrder();
    } else if (msgNumber == kMsgSantaGate) {
        cltMsg msg(GAMEMSG_REQUEST_SANTAGATE, 0);
        client->SendMsg(msg);
    }
    (void)kMsgGateNotice;  // a plain notice: nothing to do
}

void cltGatheringStandIn::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    cltClient* client = WorldClient();
    if (msgNumber != kMsgStopGathering || !client) return;
    cltGameInput& input = client->GetGameInput();
    if (ok) {
        uiStopConfirmed = 1;
        cltCharManager* cm = MainManager<cltCharManager>(client);
        if (cm && cm->IsValidCharId(1)) cm->GetChar(1)->SetCurrentOrder(WORLD_ORDER_STOP);
        input.clPendingOrder.siOrder = WORLD_ORDER_STOP;
    }
    input.uiStopGatheringAsked = 0;
}

void cltGatheringStandIn::SetMineTile(SI32 x, SI32 y) {
    siTileX = x;
    siTileY = y;
    cltClient* client = WorldClient();
    if (client && !client->IsCountrySwitch(Switch_FishFarmMineChange)) uiStopConfirmed = 0;
}

void cltNPCDialogStandIn::Open(SI32 kind, SI32 charUnique, const char* text1, const char* text2,
                               const char* greeting) {
    clValues.push_back(kind);
    clValues.push_back(charUnique);
    clTexts.push_back(text1 ? text1 : "");
    clTexts.push_back(text2 ? text2 : "");
    clTexts.push_back(greeting ? greeting : "");
}

cltMofuMofuListStandIn::cltMofuMofuListStandIn()
    : cltWorldStandInDlg(DLG_MOFUMOFU_LIST), m_pButton(std::make_unique<CButton>(this)) {
    m_pButton->m_siId = 1;
    AddController(m_pButton.get());
}

cltMofuMofuListStandIn::~cltMofuMofuListStandIn() = default;

// ---- The dialog table as the world input uses it ----

namespace {

template <class T>
CDialogBase* Construct() {
    return new T();
}
template <SI16 kIndex>
CDialogBase* ConstructPlain() {
    return new cltWorldStandInDlg(kIndex);
}
template <class T, SI16 kIndex>
CDialogBase* ConstructAt() {
    return new T(kIndex);
}
template <SI16... kIndexes>
void RegisterPlain(cltStandInClasses& classes, std::integer_sequence<SI16, kIndexes...>) {
    (classes.Set(kIndexes, {&ConstructPlain<kIndexes>, nullptr, nullptr}), ...);
}

}  // namespace

void RegisterWorldDialogClasses(cltStandInClasses& classes) {
    // every dialog the clicks only open
    RegisterPlain(classes, std::integer_sequence<SI16, 59, 63, 64, 73, 74, 76, 77, 83, 90, 111, 125, 129, 133, 152,
                                                 163, 169, 170, 171, 172, 173, 174, 176, 177, 178, 179, 180, 181, 182,
                                                 183, 225, 230, 237, 241, 269, 280, 283, 284, 292, 293, 298, 305, 310,
                                                 314, 326, 333, 335, 357, 363, 378, 381, 384>{});
    classes.Set(DLG_CHARLIST, {&Construct<cltCharListStandIn>, nullptr, nullptr});
    classes.Set(DLG_CHARMENU, {&Construct<cltCharMenuStandIn>, nullptr, nullptr});
    classes.Set(DLG_NOTIFYMSG, {&Construct<cltNotifyMsgStandIn>, nullptr, nullptr});
    classes.Set(DLG_NOTICEBOX, {&Construct<cltNoticeBoxStandIn>, nullptr, nullptr});
    classes.Set(DLG_MINING, {&ConstructAt<cltGatheringStandIn, DLG_MINING>, nullptr, nullptr});
    classes.Set(DLG_FARMING, {&ConstructAt<cltGatheringStandIn, DLG_FARMING>, nullptr, nullptr});
    classes.Set(DLG_FISHING, {&ConstructAt<cltGatheringStandIn, DLG_FISHING>, nullptr, nullptr});
    classes.Set(DLG_NEWQUEST, {&Construct<cltNewQuestStandIn>, nullptr, nullptr});
    classes.Set(DLG_NQUEST, {&Construct<cltQuestStandIn>, nullptr, nullptr});
    classes.Set(DLG_TRADE_MERCHANT, {&Construct<cltTradeMerchantStandIn>, nullptr, nullptr});
    classes.Set(DLG_NPCMENU, {&Construct<cltNPCMenuStandIn>, nullptr, nullptr});
    classes.Set(DLG_MOFUMOFU_LIST, {&Construct<cltMofuMofuListStandIn>, nullptr, nullptr});
}
