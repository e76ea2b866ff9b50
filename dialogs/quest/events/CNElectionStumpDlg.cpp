/*
 * Lets the player enter a candidate line and a speech, then asks the server to start or end the
 * speech. Whether a speech is running is read from the player's character, not stored here, so the
 * dialog can be closed and reopened during one. Create fills the boxes from that character and
 * records the full size, which SetExpanded needs when it switches between the full window and the
 * small bar. Starting leaves the dialog open, while the end button closes it.
 */
#include "dialogs/quest/events/CNElectionStumpDlg.h"

#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/protocol/Msg6200Friends.h"
#include "NLib/NTextMgr.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "platform/CodePage.h"
#include "common/records/DialogIndexMenus.h"

CNElectionStumpDlg::CNElectionStumpDlg() = default;
CNElectionStumpDlg::~CNElectionStumpDlg() { m_clControls.Clear(); }

void CNElectionStumpDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, "NInterface/Data/NElectionStumpDlg/DLG_NElectionStump.ddf", kIndex,
                                   "dialog_election_stump", &questdialogs::ForwardEvent<CNElectionStumpDlg>, 300, 200,
                                   320, 260);
    m_clControls.Build(this, factory,
                       {{"button", "button_stump_start", ID_START},
                        {"button", "button_stump_end", ID_END},
                        {"button", "button_minimum", ID_MINIMUM},
                        {"button", "button_maximum", ID_MAXIMUM},
                        {"editbox", "editbox_candidate", ID_CANDIDATE},
                        {"editbox", "editbox_maintenance", ID_SPEECH},
                        {"statictext", "statictext_candidate", ID_CANDIDATE_LABEL},
                        {"statictext", "statictext_maintenance", ID_SPEECH_LABEL},
                        {"outline", "outline_candidate", ID_CANDIDATE_OUTLINE},
                        {"outline", "outline_maintenance", ID_SPEECH_OUTLINE}});
    // Each limit is one below its size constant, which leaves a byte for the terminating null in a
    // buffer of that size.
    if (CEditBox* e = Box(ID_CANDIDATE)) e->SetBufferSize(kStumpTitleSize - 1);
    if (CEditBox* e = Box(ID_SPEECH)) e->SetBufferSize(kStumpTextSize - 1);
    // The full size has to be saved before the first SetExpanded call, since that method sets the
    // rectangle from these fields and a later shrink overwrites the dialog's own width and height.
    m_siFullWidth = m_siWidth;
    m_siFullHeight = m_siHeight;
    const cltCharClient* me = questdialogs::Me(ClientLogic());
    // Reopening during a running speech shows the texts in use instead of empty boxes.
    if (me && me->IsStumpSpeechRunning()) {
        if (CEditBox* e = Box(ID_CANDIDATE)) e->SetText(me->szNameText1);
        if (CEditBox* e = Box(ID_SPEECH)) e->SetText(me->szNameText2);
    }
    SetExpanded(true);
}

CEditBox* CNElectionStumpDlg::Box(SI16 id) const { return m_clControls.Get<CEditBox>(id); }

void CNElectionStumpDlg::OnEvent(SI32 event, SI32 controlId) {
    if (event != EVENT_BUTTON_CLICKED) return;
    switch (controlId) {
        case 0: DeleteDialog(); break;
        case ID_START: StartSpeech(); break;
        case ID_END:
            // EndSpeech does nothing when no speech is running, but the dialog closes either way.
            EndSpeech();
            DeleteDialog();
            break;
        case ID_MINIMUM: SetExpanded(false); break;
        case ID_MAXIMUM: SetExpanded(true); break;
        default: break;
    }
}

void CNElectionStumpDlg::SetExpanded(bool expanded) {
    // The loop covers ids 247 to 256, so the enum must stay consecutive. ID_MAXIMUM is the one
    // control shown in the small bar, and it is hidden in the full window.
    for (SI16 id = ID_START; id <= ID_SPEECH_OUTLINE; ++id) m_clControls.Show(id, id == ID_MAXIMUM ? !expanded : expanded);
    if (CButton* close = GetCloseButton()) close->Show(expanded);
    // Both sizes keep the current corner, so the window shrinks and grows in place wherever it has
    // been moved.
    if (expanded) SetRect(m_siX, m_siY, m_siFullWidth, m_siFullHeight);
    else SetRect(m_siX, m_siY, kBarWidth, kBarHeight);
    m_uiExpanded = expanded ? 1 : 0;
}

void CNElectionStumpDlg::StartSpeech() {
    cltCommonLogic* c = ClientLogic();
    const cltCharClient* me = questdialogs::Me(c);
    if (!c || !me) return;
    // A value of 1 in either personal shop entry blocks the speech.
    if (me->uiPersonalShop[0] == 1 || me->uiPersonalShop[1] == 1) {
        if (DialogHost().GetDialog(DLG_NOTIFYMSG)) DialogHost().ShowNotifyText(836, GetTxtFromMgr(8280));
        return;
    }
    // A second click during a running speech ends here without a message or another request.
    if (me->IsStumpSpeechRunning()) return;
    CEditBox* candidate = Box(ID_CANDIDATE);
    CEditBox* speech = Box(ID_SPEECH);
    const char* candidateText = candidate ? candidate->GetText() : nullptr;
    const char* speechText = speech ? speech->GetText() : nullptr;
    // Both texts need at least one character. The pointer tests come first because a missing box
    // leaves its text null.
    if (!candidateText || !*candidateText || !speechText || !*speechText) {
        DialogHost().ShowNotifyText(5614, GetTxtFromMgr(8057));
        return;
    }
    sMsgElectionStumpStart body{};
    platform::CopyText(body.szCandidate, sizeof body.szCandidate, candidateText);
    platform::CopyText(body.szSpeech, sizeof body.szSpeech, speechText);
    DialogHost().SendRequest<GAMEMSG_REQUEST_ELECTIONSTUMP_START>(body);
}

void CNElectionStumpDlg::EndSpeech() {
    cltCommonLogic* c = ClientLogic();
    const cltCharClient* me = questdialogs::Me(c);
    if (!me || !me->IsStumpSpeechRunning()) return;
    cltMsg end = EmptyRequestMsg<GAMEMSG_REQUEST_ELECTIONSTUMP_END>();
    c->SendMsg(end);
}
