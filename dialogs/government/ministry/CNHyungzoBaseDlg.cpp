/*
 * Runs the justice office: a top dialog holds the greeting and buttons, while four child pages and
 * a separate criminal-list window are built with it and kept as long as it lives. Create settles
 * whether the player is the minister and asks the server for the settings; the answer reaches
 * SetHyungzoInfo, which hands the values and prison records to their pages. The tab buttons go
 * through ShowPage, so one page is visible at a time. Set reads the settings page and the greeting
 * and sends both in one request. An accusation begun on the user page comes back through RetMsgBox
 * once the player confirms it.
 */
#include "dialogs/government/ministry/CNHyungzoBaseDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/protocol/Msg0100WhisperAnswer.h"
#include "common/protocol/Msg0400MinistryBodies.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"

using namespace ministry;

namespace {

constexpr const char* kFolder = "NInterface/Data/NHyungzoDlg/";
constexpr SI32 kLookJustice = 44;
constexpr SI32 kLookPrison = 137;
constexpr SI32 kPoliceClick = 155;

std::string Layout(const char* file) { return std::string(kFolder) + file; }

}  // namespace

// ---- the office ----

CNHyungzoBaseDlg::CNHyungzoBaseDlg() = default;

// Four of the pages were created with this dialog as their parent, so they are released before the
// office's own controls, in reverse order of creation.
CNHyungzoBaseDlg::~CNHyungzoBaseDlg() {
    m_pCriminals.reset();
    m_pPolice.reset();
    m_pAnnouncement.reset();
    m_pUser.reset();
    m_pMain.reset();
    m_controls.Clear();
}

void CNHyungzoBaseDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNHyungzoBaseDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNHyungzoBaseDlg::Create() {
    if (CloseIfOpen()) return;
    CInterfaceFactory f;
    BuildTop(this, f, Layout("DLG_Hyungzo_Base.ddf").c_str(), "dialog_Hyungzo_Base", kIndex, &Callback);
    m_controls.Make<CStaticText>(f, this, ID_HEADING, "statictext_NONAME1");
    char name[32];
    // Buttons 1 to 8 take consecutive ids from ID_PAGE: n = 1 gives 2212 and n = 8 gives 2219, the
    // police tab. The enum order must therefore follow the numbering in the layout.
    for (SI16 n = 1; n <= 8; ++n) {
        std::snprintf(name, sizeof name, "button_NONAME%d", n);
        m_controls.Make<CButton>(f, this, static_cast<SI16>(ID_PAGE + n - 1), name);
    }
    m_controls.Make<CButton>(f, this, ID_HELP, "button_NONAME19");
    m_controls.Make<CEditBox>(f, this, ID_GREETING, "editbox_NONAME1");
    SelectTab(4);
    m_pMain = std::make_unique<CNHyungzoMainDlg>();
    m_pMain->Create(this);
    m_pUser = std::make_unique<CNHyungzoUserDlg>();
    m_pUser->Create(this);
    m_pAnnouncement = std::make_unique<CNHyungzoAnnouncementDlg>();
    m_pAnnouncement->Create(this);
    m_pPolice = std::make_unique<CNHyungzoPoliceDlg>();
    m_pPolice->Create(this);
    m_pCriminals = std::make_unique<CNHyungzoCriminalListDlg>();
    m_pCriminals->Create();
    m_siPage = 1;
    m_pMain->Show(true);
    m_pUser->Show(false);
    m_pAnnouncement->Show(false);
    m_pPolice->Show(false);

    // The minister flag has to be settled before the lines below pass it to the pages, and the
    // pages must already be built to take it.
    DecideMinister(hyungzo::kRank, ID_GREETING);
    m_pMain->SetEditable(m_bMinister);
    m_pUser->SetEditable(m_bMinister);
    if (m_bMinister) {
        m_controls.Grey(ID_PAGE);
        m_controls.Grey(ID_WHISPER);
    } else {
        m_controls.Grey(ID_SET);
    }
    ReportOpen(kLookJustice);
    // The request has no body. The settings and the prison list stay unfilled until the answer
    // reaches SetHyungzoInfo.
    DialogHost().SendBytes(GAMEMSG_REQUEST_GETHYUNGZOINFO, nullptr, 0);
    if (!SwitchOn(Switch_Puchikomi)) m_controls.Show(ID_PAGE, false);
    Show(true);
}

// Tabs are numbered 4 to 7, three above their page: tab 4 is button 2216 (settings) and tab 7 is
// button 2219 (police).
void CNHyungzoBaseDlg::SelectTab(SI32 tab) {
    for (SI32 n = 4; n <= 7; ++n)
        if (CControllerObj* b = m_controls.Get(static_cast<SI16>(ID_TAB_SETTINGS + n - 4))) {
            b->m_uiTextColor = n == tab ? kTabSelected : kTabOther;
            b->Refresh();
        }
}

void CNHyungzoBaseDlg::Action() {
    if (m_siPage != 3) TickHeading(2018, ID_HEADING, ID_GREETING);
}

void CNHyungzoBaseDlg::SetHyungzoInfo(const UI8* body, UI32 size) {
    if (!body || size < kHyungzoInfoBody) return;
    // An answer taken by the done notice ends here, and no field is refreshed from it.
    if (TakeDoneNotice()) return;
    // The flag limits the sound to the first answer that gets this far, so later answers to the
    // same open dialog stay silent.
    if (!m_bSoundPlayed) {
        m_bSoundPlayed = true;
        if (cltCommonLogic* c = ClientLogic()) c->PlaySoundEffect(c->GetUniqueFromHash("SOUND_EFFECT_HYUNGZO"), 0, 0);
    }
    auto info = std::make_unique<sHyungzoInfo>();
    std::memcpy(info.get(), body, sizeof *info);
    CopyHead(body);
    ShowHead(2047, ID_HEADING, ID_GREETING, static_cast<UI32>(TEXTFORMAT_KEEP));
    // The order matters: the settings page puts the first three values in its edit boxes and
    // matches the fourth against its radio buttons.
    const UI16 values[4] = {info->uiStealLimit, info->uiAutoHuntSeconds, info->uiPrisonMinutes, info->uiPenaltyFactor};
    if (m_pMain) m_pMain->SetInfo(values);
    if (m_pAnnouncement) m_pAnnouncement->SetList(info->clPrison);
}

void CNHyungzoBaseDlg::ShowPage(SI32 page) {
    m_siPage = page;
    SelectTab(page + 3);
    if (m_pMain) m_pMain->Show(page == 1);
    if (m_pUser) m_pUser->Show(page == 2);
    if (m_pAnnouncement) m_pAnnouncement->Show(page == 3);
    if (m_pPolice) m_pPolice->Show(page == 4);
    // Set works on the settings page alone. For other players the button is left untouched here,
    // so it stays grey as Create made it.
    if (m_bMinister) m_controls.Enable(ID_SET, page == 1);
}

void CNHyungzoBaseDlg::OnEvent(SI32 event, SI32 controlId) {
    // Control 0 closes the office whatever the event is, so it is tested before the filter for
    // button clicks.
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    switch (controlId) {
        case ID_CLOSE: DeleteDialog(); break;
        case ID_HELP:
            DialogHost().ShowHelp("NULL");
            break;
        case ID_PAGE: SendPersonalPage(); break;
        case ID_WHISPER: Whisper(); break;
        case ID_SET:
            if (m_bMinister && m_siPage == 1) Set();
            break;
        case ID_TAB_SETTINGS: ShowPage(1); break;
        case ID_TAB_USER: ShowPage(2); break;
        case ID_TAB_ANNOUNCEMENT:
            ShowPage(3);
            ReportOpen(kLookPrison);
            break;
        case ID_TAB_POLICE:
            ReportOpen(kPoliceClick);
            ShowPage(4);
            // The officers are asked for at each click on the tab; the answer fills the page
            // through SetPoliceList.
            DialogHost().SendBytes(GAMEMSG_REQUEST_HYUNGZO_LIST1, nullptr, 0);
            break;
        default: break;
    }
}

// Nothing is sent unless both the four values and the greeting are accepted.
void CNHyungzoBaseDlg::Set() {
    sHyungzoSetInfo set{};
    if (!m_pMain || !m_pMain->ReadValues(set.siValue)) return;
    if (!ReadGreeting(ID_GREETING, set.szGreeting)) return;
    DialogHost().SendRequest<GAMEMSG_REQUEST_SETHYUNGZOINFO>(set);
    m_bSetSent = true;
}

void CNHyungzoBaseDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (!ok || msgNumber != kAccuseBox || !data || dataLength <= 0) return;
    char name[kNameSize] = {};
    // The bytes are the name the user page attached to its message box. The length is capped by
    // both the data and the buffer, and the zeroed buffer keeps its final zero.
    std::memcpy(name, data, strnlen(reinterpret_cast<const char*>(data),
                                    std::min<size_t>(static_cast<size_t>(dataLength), kNameSize - 1)));
    DialogHost().SendRequest<GAMEMSG_REQUEST_REPORTUSER>(name);
    // The name is cleared only after the report went out; a cancelled box leaves it in place for
    // another try.
    if (m_pUser) m_pUser->ClearAccused();
}

void CNHyungzoBaseDlg::SetPoliceList(const sHyungzoPoliceEntry* entries) {
    if (m_pPolice && entries) m_pPolice->SetList(entries);
}

void CNHyungzoBaseDlg::SetCriminalList(const sHyungzoCriminalEntry* entries) {
    if (m_pCriminals && entries) m_pCriminals->SetList(entries);
}
