/*
 * Runs the mining window. Create builds the controls once and leaves the window hidden; Action,
 * called on the dialog's timer, shows it when the player's order is mining and the work step is
 * reached, and empties and hides it under another order. The start button sends a request for the
 * tile SetMineTile stored, and StartWork puts the answer into the fields that RefreshStatus
 * prints. With the new interface the same button also stops the work, and the stopped flag decides
 * which of the two a click does.
 */
#include "dialogs/trade/gathering/CNMiningDlg.h"

#include <cstring>

#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/TradeHost.h"
#include "common/characters/cltCharCommon.h"
#include "common/map/cltMapCommon.h"
#include "common/protocol/Msg1800GatheringRequests.h"
#include "dialogs/trade/npc/NPCDialogParts.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

using namespace gathering;

namespace {

constexpr const char* kLayout = "NInterface/Data/NMining/DLG_NMining.ddf";
constexpr const char* kDialogEntry = "dialog_NMining";
constexpr UI32 kActionInterval = 1000;
constexpr SI32 kMiningSkill = 35;
constexpr SI32 kTitleText = 3223;
constexpr SI32 kOldItemText = 2446;
constexpr SI32 kIdleButtonText = 3386;
constexpr SI32 kWorkingButtonText = 3387;
constexpr SI32 kCentredFormat = 37;
constexpr SI32 kStatusFormat = 4;
constexpr SI32 kProgressWidth = 218;
constexpr SI16 kWorkPhase = 2;  // the character's order step while it mines
constexpr SI16 kSoundPasses = 7;
constexpr SI32 kNoItemImage = 10100;
constexpr const char* kKoreanImage = "GImg/ItemImg01.SPR";

}  // namespace

CNMiningDlg::CNMiningDlg() : CNGatheringFaceDlg(kProgressWidth, 93, 26) {}

CNMiningDlg::~CNMiningDlg() {
    m_pStart.reset();
    m_pStatus.reset();
    m_pExplain.reset();
}

void CNMiningDlg::Create() {
    if (m_bBuilt) return;
    // RefreshStatus relies on this flag instead of a null test on m_pStatus.
    m_bBuilt = true;
    CInterfaceFactory factory;
    BuildFrame(factory, kLayout, kDialogEntry, kIndex, 280, 220);
    Make(m_pExplain, factory, ID_EXPLAIN, "statictext_NMiningExplain");
    Make(m_pStatus, factory, ID_STATUS, "statictext_NMiningStatic");
    Make(m_pStart, factory, ID_START, "button_NMiningStart");
    const bool fresh = NewInterface();
    // These four controls are made only for the new interface, so code that touches the picture
    // tests the pointer or the interface first.
    if (fresh) {
        Make(m_pTally, factory, ID_TALLY, "editbox_status");
        Make(m_pImage, factory, ID_IMAGE, "imagestatic_NONAME1");
        Make(m_pOutline, factory, ID_OUTLINE, "outline_NONAME1");
        Make(m_pNoName, factory, ID_NONAME_STATIC, "statictext_NONAME1");
        const cltCommonLogic* client = ClientLogic();
        if (client && client->IsWhereServiceArea(1)) SetControlFileName(m_pImage.get(), kKoreanImage);
    } else {
        m_pStatus->m_uiTextFormat = kCentredFormat;
    }
    m_siX = 400;
    m_siY = 150;
    m_bActionTimer = true;
    m_uiActionInterval = kActionInterval;
    Show(false);
}

void CNMiningDlg::SetMineTile(SI32 x, SI32 y) {
    m_siMineX = x;
    m_siMineY = y;
    // The new interface leaves the flag alone here, because Start reads it to tell a resuming
    // click from a stopping one.
    if (!NewInterface()) m_bStopped = false;
}

SI32 CNMiningDlg::MineFieldObject() const {
    // Looked up afresh on each call, so Start and PayRent both send the value the map holds at
    // that moment. Without a player or a map it is 0.
    const cltCharCommon* me = Player();
    const cltMapCommon* map = me ? me->GetMap() : nullptr;
    return map ? map->GetFieldObjectAt(m_siMineX, m_siMineY) : 0;
}

void CNMiningDlg::OnEvent(SI32 event, SI32 controlId) {
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == 0) {
        if (NewInterface()) StopWork();
    } else if (controlId == ID_START) {
        Start();
    }
}

void CNMiningDlg::Start() {
    cltCommonLogic* client = ClientLogic();
    const cltCharCommon* me = Player();
    if (!client || !me) return;
    sMiningStartRequest request{};
    request.siVillage = static_cast<SI16>(TradeHost().FindNearVillage(me->GetX(), me->GetY()));
    request.siFieldObject = MineFieldObject();
    // The old interface sends the start only when a village is near (number above 0). The new one
    // sends it whatever the village number is.
    if (!NewInterface()) {
        if (request.siVillage > 0) DialogHost().SendRequest<GAMEMSG_REQUEST_MINING_START>(request);
        return;
    }
    // True means the work is stopped, so this click clears the flag and asks to start again. False
    // means the click stops the character and drops the item, count, duration and tally.
    if (m_bStopped) {
        m_bStopped = false;
        if (m_pImage) m_pImage->Show(true);
        DialogHost().SendRequest<GAMEMSG_REQUEST_MINING_START>(request);
    } else {
        m_bStopped = true;
        StopCharacter();
        m_pStart->SetText(GetTxtFromMgr(kIdleButtonText), kCentredFormat);
        m_siItem = 0;
        m_siCount = 0;
        m_siDuration = 0;
        ClearTally();
        Show(true);
    }
}

void CNMiningDlg::PayRent(const UI8* data, SI16 dataLength) {
    sMineRentRequest request{};
    // Data too short to hold a whole fee is dropped before the copy could read past its end.
    if (dataLength < static_cast<SI16>(sizeof request.siFee)) return;
    // the whole fee: a low half of 2^31 or more must not turn negative and pass the money check
    std::memcpy(&request.siFee, data, sizeof request.siFee);
    if (PlayerMoney() < request.siFee) {
        Notice(1261, 1260);
        return;
    }
    // The player may have left the mining order while the question was open, so the order is
    // tested again when the answer comes.
    if (PlayerOrder() != kOrderMining) {
        Notice(1260, 6164);
        return;
    }
    request.siFieldObject = MineFieldObject();
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_MINING_PAYRENT>(request);
}

void CNMiningDlg::StartWork(SI32 itemUnique, SI32 first, SI32 second, SI32 remaining) {
    SetMiningInfo(itemUnique, first, second);
    m_siRemaining = remaining;
}

void CNMiningDlg::SetMiningInfo(SI32 item, SI32 count, SI32 duration) {
    if (m_pStart) m_pStart->SetText(GetTxtFromMgr(kWorkingButtonText), kCentredFormat);
    m_siItem = item;
    m_siCount = static_cast<SI16>(count);
    // Only the upper end is limited: an answer of 420000 ms is kept as 300000, which the old
    // interface's item line shows as 5 minutes and 0 seconds.
    m_siDuration = duration > kMaxDuration ? kMaxDuration : duration;
    RefreshStatus();
    SetLevelTitle(this, kTitleText, SkillLevel(kMiningSkill, 0));
}

void CNMiningDlg::RefreshStatus() {
    if (!m_bBuilt) return;
    char line[kStatusTextSize] = {};
    const char* itemLine = nullptr;
    if (const char* name = m_siItem > 0 ? ItemName(m_siItem) : nullptr) {
        // Only the old interface words the item line; in the new one it stays empty but not null,
        // so StatusText still sees that an item is set. A duration of 95000 ms gives 95000 / 60000
        // = 1 minute and 95 % 60 = 35 seconds.
        if (!NewInterface() && !FormatDataText(line, sizeof line, GetTxtFromMgr(kOldItemText),
                                               {name, m_siDuration / 60000, (m_siDuration / 1000) % 60}))
            line[0] = '\0';
        itemLine = line;
    }
    m_pStatus->SetText(StatusText(itemLine, true).c_str(), kStatusFormat);
}

void CNMiningDlg::ShowTally(const std::string& text) {
    if (NewInterface()) CNGatheringWorkDlg::ShowTally(text);
}

void CNMiningDlg::Action() {
    const cltCharCommon* me = Player();
    if (PlayerOrder() == kOrderMining) {
        // Waits for the work step, so the window does not appear as soon as the order changes to
        // mining.
        if (!IsShown() && me && me->GetAttackPhase() == kWorkPhase) {
            Show(true);
            if (NewInterface() && m_pImage) m_pImage->Show(false);
        }
    } else {
        // Under another order the work fields are reset on every pass, so no old item or time is
        // left when the window shows again.
        if (m_pStart) m_pStart->SetText(GetTxtFromMgr(kIdleButtonText), kCentredFormat);
        m_siItem = 0;
        m_siCount = 0;
        m_siDuration = 0;
        m_siRemaining = 0;
        if (NewInterface()) ClearTally();
        Show(false);
    }
    if (!IsShown()) return;
    // The counter must pass 7, so the sound plays on every eighth shown pass, about every 8
    // seconds at the 1000 ms interval. Hidden passes return above and do not count.
    if (++m_siSoundCounter > kSoundPasses) {
        m_siSoundCounter = 0;
        if (cltCommonLogic* client = ClientLogic())
            client->PlaySoundEffect(client->GetUniqueFromHash("SOUND_EFFECT_MINING_NOW"), 0, 0);
    }
    RefreshStatus();
}

void CNMiningDlg::DrawFront(SI16 x, SI16 y) {
    if (!NewInterface()) {
        DrawItemImage(m_siItem > 0 ? m_siItem : kNoItemImage, m_siX + x + 6, m_siY + y + 44);
    } else if (m_siItem > 0) {
        DrawItemImage(m_siItem, m_siX + x + 20, m_siY + y + 57);
    }
}
