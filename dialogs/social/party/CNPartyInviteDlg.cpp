/*
 * Builds the hidden invitation box and turns the player's answer into a request to the server.
 * Both Show methods go through Store, which fills the text, keeps the two ids and makes the dialog
 * visible. The stored party index decides what accepting means: 0 stands for a new party with the
 * inviter, 1 or more for joining an existing one.
 */
#include "dialogs/social/party/CNPartyInviteDlg.h"

#include <cstring>

#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/protocol/Msg5800Party.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/DLG_NParty_Invite.ddf";
constexpr const char* kDialogEntry = "dialog_Party_Invite";
constexpr SI32 kInviteText = 2001;

}  // namespace

CNPartyInviteDlg::CNPartyInviteDlg() = default;

// Defined here because the header only forward-declares the control classes, and unique_ptr needs
// the complete type to delete them.
CNPartyInviteDlg::~CNPartyInviteDlg() {
    m_pRefuse.reset();
    m_pAccept.reset();
    m_pText.reset();
}

void CNPartyInviteDlg::Create() {
    CInterfaceFactory factory;
    // When the frame can't be built the three controls stay null, which is why Store tests
    // m_pText.
    if (!BuildFrame(factory, {kIndex, kLayout, kDialogEntry, "", 250, 150, 720, 66, 554, 66})) return;

    m_pText = std::make_unique<CEditBox>(this);
    if (!factory.CreateController(m_pText.get(), ID_TEXT, "editbox_Party_Invite", 0))
        m_pText->Create(ID_TEXT, nullptr, nullptr, 0, false, 0, 10, 30, 230, 70, 230, 70, true, true);
    m_pAccept = std::make_unique<CButton>(this);
    if (!factory.CreateController(m_pAccept.get(), ID_ACCEPT, "button_Accept", 0))
        m_pAccept->Create(ID_ACCEPT, nullptr, nullptr, 0, false, 0, 40, 110, 70, 20, 70, 20);
    m_pRefuse = std::make_unique<CButton>(this);
    if (!factory.CreateController(m_pRefuse.get(), ID_REFUSE, "button_Cancel", 0))
        m_pRefuse->Create(ID_REFUSE, nullptr, nullptr, 0, false, 0, 140, 110, 70, 20, 70, 20);
    Show(false);
}

void CNPartyInviteDlg::Store(SI32 personId, const char* name, SI32 partyIndex) {
    char text[256] = {};
    FormatDataText(text, sizeof text, GetTxtFromMgr(kInviteText), {name ? name : ""});
    if (m_pText) m_pText->SetText(text);
    m_siPartyIndex = partyIndex;
    m_siPersonId = personId;
    Show(true);
}

void CNPartyInviteDlg::ShowInvite(SI32 personId, const char* name) {
    cltCommonLogic* c = ClientLogic();
    if (c && c->IsWatchMode()) return;
    Store(personId, name, 0);
}

void CNPartyInviteDlg::ShowJoinInvite(const char* name, SI32 personId, SI32 partyIndex) {
    cltCommonLogic* c = ClientLogic();
    // An index below 1 must not reach Store, because OnEvent would then answer it as an invitation
    // to a new party.
    if (partyIndex < 1 || (c && c->IsWatchMode())) return;
    Store(personId, name, partyIndex);
}

void CNPartyInviteDlg::OnEvent(SI32 event, SI32 controlId) {
    switch (controlId) {
        case 0:  // the close button: the inviter gets no answer
            Show(false);
            break;
        case ID_ACCEPT:
            if (event != 0) return;
            // Index 12 with person 345 sends the pair {12, 345}; index 0 with person 345 sends 345
            // alone. A person id below 1 sends nothing, yet the dialog still closes.
            if (m_siPartyIndex >= 1 && m_siPersonId >= 1) {
                const SI32 body[2] = {m_siPartyIndex, m_siPersonId};
                DialogHost().SendRequest<GAMEMSG_REQUEST_PARTY_JOIN>(body);
            } else if (m_siPersonId >= 1) {
                DialogHost().SendRequest<GAMEMSG_REQUEST_PARTY_INVITEACCEPT>(m_siPersonId);
            }
            Show(false);
            break;
        case ID_REFUSE:
            if (event != 0) return;
            DialogHost().SendRequest<GAMEMSG_REQUEST_PARTY_INVITEREFUSE>(m_siPersonId);
            Show(false);
            break;
        default: break;
    }
}
