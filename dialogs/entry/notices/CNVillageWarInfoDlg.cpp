/*
 * Shows a war result as text plus a picture that alternates between two frames. Create builds both
 * controls, SetResult fills them from the two village numbers, and the timed Action switches the
 * frame. The win or lose choice comes from the home village of the player's own character.
 */
#include "dialogs/entry/notices/CNVillageWarInfoDlg.h"

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "common/map/cltVillageManager.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/entry/notices/NoticeParts.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/Nvillagewarinfor/DLG_Nvillagewarinfor.ddf";
constexpr const char* kDialogEntry = "dialog_Nvillagewarinfo";
constexpr const char* kWinPicture = "Interface/VillageWarInfoDlg/VillageWarInfo_Win.SPR";
constexpr const char* kLosePicture = "Interface/VillageWarInfoDlg/VillageWarInfo_Lose.SPR";
constexpr SI32 kResultText = 3358;
constexpr SI32 kLastWarVillage = 88;
constexpr UI32 kBlinkInterval = 200;
constexpr SI32 kFormatWordBreak = 16;

}  // namespace

CNVillageWarInfoDlg::CNVillageWarInfoDlg() {
    // Action tests the picture pointer because the timer is switched on here, before Create makes
    // the picture.
    m_bActionTimer = true;
    m_uiActionInterval = kBlinkInterval;
}

CNVillageWarInfoDlg::~CNVillageWarInfoDlg() {
    m_pText.reset();
    m_pPicture.reset();
}

void CNVillageWarInfoDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    if (auto* self = dynamic_cast<CNVillageWarInfoDlg*>(dialog)) self->OnEvent(event, controlId, control);
}

void CNVillageWarInfoDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    entrynotices::CreateNoticeDialog(this, factory, kLayout, kDialogEntry, kIndex, &Callback, 280, 220);
    m_pPicture = std::make_unique<CStaticText>(this);
    m_pText = std::make_unique<CStaticText>(this);
    factory.CreateController(m_pPicture.get(), ID_PICTURE, "statictext_Nvillagewarinfo1", 0);
    factory.CreateController(m_pText.get(), ID_TEXT, "statictext_Nvillagewarinfo2", 0);
}

void CNVillageWarInfoDlg::SetResult(SI32 winner, SI32 loser) {
    // One number out of range rejects the whole result: 88 and 89, for example, leave text and
    // picture as they were.
    if (winner < 1 || winner > kLastWarVillage || loser < 1 || loser > kLastWarVillage) return;
    cltCommonLogic* client = ClientLogic();
    const cltVillageManager* villages = client ? MainManager<cltVillageManager>() : nullptr;
    const char* who = villages ? villages->GetName(winner) : nullptr;
    const char* whom = villages ? villages->GetName(loser) : nullptr;
    char text[256] = {};
    // An unknown village name becomes empty, so the template is still filled.
    FillTextTemplate(text, sizeof text, GetTxtFromMgr(kResultText), "who", who ? who : "", "whom", whom ? whom : "");
    if (m_pText) {
        m_pText->SetBorder(true);
        m_pText->SetBackground(true);
        m_pText->SetText(text, kFormatWordBreak);
    }
    const cltPersonInfo* me = entrynotices::OwnPerson(client);
    // Only a player whose home is the winning village gets the win picture; any other home, or no
    // character at all, gives the lose picture.
    const bool won = me && me->clBI.siHomeVillage == winner;
    SetControlFileName(m_pPicture.get(), won ? kWinPicture : kLosePicture);
}

void CNVillageWarInfoDlg::Action() {
    // The frame is set first and flipped after, which gives 0, 1, 0, 1 from the start.
    if (m_pPicture) m_pPicture->m_siImageFrame = m_siBlink;
    m_siBlink = m_siBlink == 0 ? 1 : 0;
}

void CNVillageWarInfoDlg::OnEvent(SI32, SI32 controlId, CControllerObj*) {
    if (controlId == 0) DeleteDialog();
}
