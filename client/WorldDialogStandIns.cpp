/*
 * Keeps the world input's dialogs in a table inside the client's game input, keyed by dialog
 * index. Opening an index builds its dialog on first use and then calls Create; looking one up
 * never builds it, and destroying it drops the slot with everything recorded. Most dialog methods
 * just append their arguments to public lists, while the answers to message boxes act on the
 * client: they push orders, send a request or change the pending order. Message boxes and mouse
 * events wait in queues of the same game input object.
 */
#include "client/WorldDialogStandIns.h"

#include <cstring>

#include "client/GameInput.h"
#include "client/cltClient.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/records/cltOrderBuffer.h"
#include "interface/CButton.h"
#include "interface/CInterfaceMgr.h"

namespace {
constexpr UI16 GAMEMSG_REQUEST_SANTAGATE = 8168;
constexpr SI16 kMsgGateConfirm = 0;
constexpr SI16 kMsgGateNotice = 10;
constexpr SI16 kMsgSantaGate = 20;
constexpr SI16 kMsgStopGathering = 1;
}  // namespace

// OpenWorldDialog reads this count to tell whether the NPC quest dialog was already created.
void cltWorldStandInDlg::Create() {
    ++siCreateCalls;
    Show(true);
}

// Puts the height back to 170 at each opening, so a height changed in between does not carry over.
void cltCharListStandIn::Create() {
    cltWorldStandInDlg::Create();
    m_siHeight = kHeight;
}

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
    // A "no" changes nothing here, so the pending order stays as it was.
    if (!ok || !m_pclClient) return;
    // The 16 bytes are four SI32 values; the exact length is checked first because the copy below
    // always reads all of them.
    if (msgNumber == kMsgGateConfirm && data && dataLength == 16) {
        SI32 order[4];
        std::memcpy(order, data, sizeof order);
        if (m_pclClient->pclOrderBuffer)
            m_pclClient->pclOrderBuffer->AddRequest(m_pclClient->pclCM, order[0], order[1], order[2], order[3], 0, 0);
        // Cleared even when there is no order buffer to take the order.
        m_pclClient->GetGameInput().clPendingOrder = sPendingOrder();
    } else if (msgNumber == kMsgSantaGate) {
        cltMsg msg(GAMEMSG_REQUEST_SANTAGATE, 0);
        m_pclClient->SendMsg(msg);
    }
    (void)kMsgGateNotice;  // a plain notice: nothing to do
}

void cltGatheringStandIn::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    // Answers to other messages leave the question byte set.
    if (msgNumber != kMsgStopGathering || !m_pclClient) return;
    cltGameInput& input = m_pclClient->GetGameInput();
    if (ok) {
        uiStopConfirmed = 1;
        cltCharManager* cm = m_pclClient->pclCM;
        // Character 1 is the player's own. The pending order below is set even when that character
        // is not there.
        if (cm && cm->IsValidCharId(1)) cm->GetChar(1)->SetCurrentOrder(WORLD_ORDER_STOP);
        input.clPendingOrder.siOrder = WORLD_ORDER_STOP;
    }
    input.uiStopGatheringAsked = 0;
}

void cltGatheringStandIn::SetMineTile(SI32 x, SI32 y) {
    siTileX = x;
    siTileY = y;
    // With the switch on, or without a client, an earlier confirmation survives the change of
    // tile.
    if (m_pclClient && !m_pclClient->IsCountrySwitch(Switch_FishFarmMineChange)) uiStopConfirmed = 0;
}

void cltNPCDialogStandIn::Open(SI32 kind, SI32 charUnique, const char* text1, const char* text2,
                               const char* greeting) {
    // Each call adds two values and three texts, a null text as an empty string to keep the
    // grouping: the second call's texts are at 3 to 5.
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

// Classes serving several indexes are given theirs. Whatever is returned derives from
// cltWorldStandInDlg, which the cast in OpenWorldDialog relies on.
CDialogBase* MakeWorldStandIn(cltClient* client, SI16 index) {
    switch (index) {
        case DLG_CHARLIST: return new cltCharListStandIn();
        case DLG_CHARMENU: return new cltCharMenuStandIn();
        case DLG_NOTIFYMSG: return new cltNotifyMsgStandIn(client);
        case DLG_NOTICEBOX: return new cltNoticeBoxStandIn();
        case DLG_MINING:
        case DLG_FARMING:
        case DLG_FISHING: return new cltGatheringStandIn(index, client);
        case DLG_NEWQUEST: return new cltNewQuestStandIn();
        case DLG_NQUEST: return new cltQuestStandIn();
        case DLG_FOREIGN_MERCHANT:
        case DLG_TRADE_MERCHANT:
        case DLG_NPCMENU:
        case DLG_NPCTRADE1: return new cltNPCDialogStandIn(index);
        case DLG_MOFUMOFU_LIST: return new cltMofuMofuListStandIn();
        default: return new cltWorldStandInDlg(index);
    }
}

}  // namespace

CDialogBase* GetWorldDialog(cltClient* client, SI16 index) {
    if (!client) return nullptr;
    auto& table = client->GetGameInput().clDialogs;
    // A find rather than [], which would leave an empty slot behind for an index that was never
    // opened.
    auto it = table.find(index);
    return it == table.end() ? nullptr : it->second.get();
}

void OpenWorldDialog(cltClient* client, SI16 index) {
    if (!client) return;
    auto& table = client->GetGameInput().clDialogs;
    std::unique_ptr<CDialogBase>& slot = table[index];
    if (!slot) slot.reset(MakeWorldStandIn(client, index));
    // the NPC quest dialog builds once: a later Create returns at once
    if (index == DLG_NEWQUEST && static_cast<cltWorldStandInDlg*>(slot.get())->siCreateCalls > 0) return;
    // An already built dialog gets Create again, so it is shown once more with its earlier records
    // kept.
    slot->Create();
}

// The next opening builds a new dialog with a Create count of 0, so even the NPC quest dialog is
// created again.
void DestroyWorldDialog(cltClient* client, SI16 index) {
    if (!client) return;
    client->GetGameInput().clDialogs.erase(index);
}

void PushWorldMsgBox(cltClient* client, const sMsgBox* box, const UI8* data, SI32 length) {
    if (!client || !box) return;
    // The bytes are copied, so the caller's buffer may go after the call. Null data gives an empty
    // list whatever the length.
    client->GetGameInput().clMsgBoxes.push_back({*box, std::vector<UI8>(data, data + (data ? length : 0))});
}

// On false the event is left unwritten; otherwise it must point to storage, as it is not checked.
bool PopWorldMouseEvent(cltClient* client, sMouseEvent* event) {
    if (!client) return false;
    auto& queue = client->GetGameInput().clMouseEvents;
    if (queue.empty()) return false;
    *event = queue.front();
    queue.erase(queue.begin());
    return true;
}

void RunDialogActionPump(cltClient*) {}
