/*
 * Runs the farming window: the player picks a crop in the combo box, Start sends the request, and
 * farming info given to StartWork or SetFarmingInfo fills the status box. Create builds the window
 * hidden and ShowFirst shows it once. While the player's order is farming, the timed Action
 * refreshes the status; otherwise it hides and resets the window. NewInterface chooses between a
 * button that toggles start and stop and one that only starts. The land rent question is a
 * separate path, from OfferLandRent to PayRent.
 */
#include "dialogs/trade/gathering/CNFarmingDlg.h"

#include <cstdio>
#include <cstring>

#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg1800GatheringRequests.h"
#include "dialogs/trade/npc/NPCDialogParts.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

using namespace gathering;

namespace {

constexpr const char* kLayout = "NInterface/Data/DLG_NFarming.ddf";
constexpr const char* kDialogEntry = "dialog_FarmingDlg";
constexpr UI32 kActionInterval = 500;
constexpr SI32 kFarmingSkill = 34;
constexpr SI32 kTitleText = 2445;
constexpr SI32 kOldItemText = 2446;
constexpr SI32 kStopButtonText = 8281;
constexpr SI32 kStartButtonText = 4923;
constexpr SI32 kOfferText = 1258;
constexpr SI32 kOfferTitle = 1259;
constexpr SI32 kButtonFormat = 37;
constexpr SI32 kProgressWidth = 210;
constexpr const char* kResetImage = "GImg/ItemImg02.SPR";
constexpr SI16 kResetFrame = 192;
constexpr SI32 kLandRentData = 10;  // the fee and the value

}  // namespace

CNFarmingDlg::CNFarmingDlg() : CNGatheringFaceDlg(kProgressWidth, 100, 23) {}

CNFarmingDlg::~CNFarmingDlg() {
    m_pStatic2.reset();
    m_pStatic1.reset();
    m_pStatus.reset();
    m_pButton.reset();
    m_pCombo.reset();
}

// True only for the instance the dialog host holds under kIndex; another one stays hidden after
// Create until RefreshStatus runs.
bool CNFarmingDlg::InClientTable() const {
    const cltCommonLogic* client = ClientLogic();
    return client && DialogHost().GetDialog(kIndex) == this;
}

void CNFarmingDlg::Create() {
    if (m_bBuilt) return;
    m_bBuilt = true;
    m_bActionTimer = true;
    m_uiActionInterval = kActionInterval;
    CInterfaceFactory factory;
    BuildFrame(factory, kLayout, kDialogEntry, kIndex, 300, 260);
    Make(m_pImage, factory, ID_IMAGE, "imagestatic_FarmingImage");
    Make(m_pCombo, factory, ID_COMBO, "combobox_FarmingCombo");
    Make(m_pButton, factory, ID_BUTTON, "button_FarmingButton");
    Make(m_pStatus, factory, ID_STATUS, "editbox_FarmingEdit");
    Make(m_pStatic1, factory, ID_STATIC1, "statictext_FarmingStatic1");
    Make(m_pStatic2, factory, ID_STATIC2, "statictext_FarmingStatic2");
    if (NewInterface()) {
        Make(m_pNoName, factory, ID_NONAME_STATIC, "statictext_NONAME1");
        Make(m_pTally, factory, ID_TALLY, "editbox_NONAME1");
        Make(m_pOutline, factory, ID_OUTLINE, "outline_NONAME1");
    }
    cltItemManager::GetFarmingItemList(&m_siCropCount, m_pCrops);
    // A null list counts as no crops, which keeps AddCropNames and Start from indexing it.
    if (!m_pCrops) m_siCropCount = 0;
    AddCropNames();
    Show(false);
    if (InClientTable()) ShowFirst();
}

void CNFarmingDlg::AddCropNames() {
    for (SI32 i = 0; i < m_siCropCount; ++i) {
        sComboBoxItem item{};
        const char* name = ItemName(m_pCrops[i]);
        // A crop without a name still gets its row, an empty one, because Start uses the combo's
        // row number as the index into m_pCrops.
        if (name) CopyStringN(item.szText, name, static_cast<SI32>(sizeof item.szText));
        m_pCombo->AddItem(&item);
    }
}

void CNFarmingDlg::ShowFirst() {
    // While the flag stands, a refresh does not bring back a window that Action has hidden.
    if (m_bShownOnce) return;
    SetLevelTitle(this, kTitleText, SkillLevel(kFarmingSkill, 0));
    m_bShownOnce = true;
    Show(true);
    m_bActionTimer = true;
}

void CNFarmingDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0 && event == EVENT_BUTTON_CLICKED) {
        if (NewInterface()) StopWork();
        else Show(false);
    } else if (controlId == ID_BUTTON && event == EVENT_BUTTON_CLICKED) {
        Start();
    } else if (controlId == ID_COMBO && event == EVENT_COMBOBOX_SELECTION_CHANGED) {
        m_siSelected = m_pCombo->m_siSelected;
        if (m_siSelected < 0) {
            // Returns at once, so that ShowFirst below does not show a dialog that is being
            // deleted.
            DeleteDialog();
            return;
        }
    }
    if (InClientTable()) ShowFirst();
}

void CNFarmingDlg::Start() {
    if (m_siSelected < 0 || m_siSelected >= m_siCropCount) return;
    const sFarmingStartRequest request{static_cast<SI16>(m_pCrops[m_siSelected])};
    if (!NewInterface()) {
        if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_FARMING_START>(request);
        return;
    }
    // m_bStopped is true while the button offers a start. The flag and the button text change at
    // the click, without waiting for an answer.
    if (m_bStopped) {
        m_bStopped = false;
        m_pButton->SetText(GetTxtFromMgr(kStopButtonText), kButtonFormat);
        if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_FARMING_START>(request);
    } else {
        m_bStopped = true;
        StopCharacter();
        m_pButton->SetText(GetTxtFromMgr(kStartButtonText), kButtonFormat);
        ClearTally();
    }
}

void CNFarmingDlg::PayRent(const UI8* data, SI16 dataLength) {
    if (dataLength < kLandRentData) return;
    sLandRentRequest request{};
    std::memcpy(&request.siFee, data, sizeof request.siFee);
    std::memcpy(&request.siValue, data + sizeof request.siFee, sizeof request.siValue);
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_FARMING_PAYRENT>(request);
}

void CNFarmingDlg::OfferLandRent(const char* villageName, SI64 fee, SI16 value) {
    char money[32];
    if (!FormatDataText(money, sizeof money, "%I64d", {fee})) money[0] = '\0';
    const char* village = villageName ? villageName : "";
    char text[512];
    FillTextTemplate(text, sizeof text, GetTxtFromMgr(kOfferText), "village1", village, "village2", village, "money",
                     money);
    // The question is asked only when the money covers the fee: with a fee of 1000, 1000 is enough
    // and 999 brings the notice instead.
    if (PlayerMoney() < fee) {
        Notice(1261, 1260);
        return;
    }
    UI8 data[12] = {};
    const SI32 word = value;
    // The fee takes bytes 0 to 7 and the value, widened to 32 bits, bytes 8 to 11; PayRent reads
    // them in the same order and needs at least 10 bytes.
    std::memcpy(data, &fee, sizeof fee);
    std::memcpy(data + sizeof fee, &word, sizeof word);
    npcdialogs::AskYesNo(this, GetTxtFromMgr(kOfferTitle), text, kMsgRent, data, sizeof data);
}

void CNFarmingDlg::StartWork(SI32 itemUnique, SI32 first, SI32 second, SI32 remaining) {
    SetFarmingInfo(itemUnique, first, second);
    m_siRemaining = remaining;
}

void CNFarmingDlg::SetFarmingInfo(SI32 item, SI32 duration, SI32 count) {
    m_siItem = item;
    m_siDuration = duration;
    m_siCount = static_cast<SI16>(count);
    RefreshStatus();
}

void CNFarmingDlg::RefreshStatus() {
    // Info that comes before Create is kept in the members; there is no status box yet to write
    // to.
    if (!m_bBuilt) return;
    char line[kStatusTextSize];
    const char* itemLine = nullptr;
    if (const char* name = m_siItem > 0 ? ItemName(m_siItem) : nullptr) {
        // The old text splits a duration in milliseconds: 150000 gives 2 minutes and 30 seconds.
        // The new interface shows the name alone.
        const bool ok = NewInterface()
                            ? FormatDataText(line, sizeof line, "[%s]\r\n", {name})
                            : FormatDataText(line, sizeof line, GetTxtFromMgr(kOldItemText),
                                             {name, m_siDuration / 60000, (m_siDuration / 1000) % 60});
        itemLine = ok ? line : "";
    }
    m_pStatus->SetText(StatusText(itemLine, false).c_str());
    ShowFirst();
}

void CNFarmingDlg::Action() {
    if (PlayerOrder() == kOrderFarming) {
        RefreshStatus();
        return;
    }
    if (NewInterface()) ClearTally();
    m_siCount = 0;
    Show(false);
    Reset();
}

void CNFarmingDlg::Reset() {
    m_pCombo->Clear();  // its selection of -1 deletes the dialog
    AddCropNames();
    SetControlFileName(m_pImage.get(), kResetImage);
    m_pImage->m_siImageFrame = kResetFrame;
    m_pStatus->SetText(" ");
    ClearTally();
}

void CNFarmingDlg::DrawFront(SI16 x, SI16 y) {
    // With the window at 100, 50 and both x and y 0, the picture goes to 135, 90.
    if (NewInterface() && m_siItem > 0) DrawItemImage(m_siItem, m_siX + x + 35, m_siY + y + 40);
}
