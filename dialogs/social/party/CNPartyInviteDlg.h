#pragma once
// The party invitation dialog (31): asks whether to accept an invitation to make a new party with the
// inviter or to join the inviter's party. One invitation at a time; a new one overwrites the shown
// one. Built once at start-up.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexSocial.h"
#include "dialogs/social/party/CNPartyBaseDlg.h"

class CButton;
class CEditBox;

class CNPartyInviteDlg : public CNPartyBaseDlg {
public:
    static constexpr SI16 kIndex = DLG_PARTYINVITE;
    enum : SI16 { ID_TEXT = 228, ID_ACCEPT = 229, ID_REFUSE = 230 };

    CNPartyInviteDlg();
    ~CNPartyInviteDlg() override;

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;

    void ShowInvite(SI32 personId, const char* name);
    // Nothing for a party index below 1.
    void ShowJoinInvite(const char* name, SI32 personId, SI32 partyIndex);

    SI32 GetPartyIndex() const { return m_siPartyIndex; }
    SI32 GetPersonId() const { return m_siPersonId; }
    CEditBox* GetText() const { return m_pText.get(); }

private:
    void Store(SI32 personId, const char* name, SI32 partyIndex);

    SI32 m_siPartyIndex = 0;
    SI32 m_siPersonId = 0;
    std::unique_ptr<CEditBox> m_pText;
    std::unique_ptr<CButton> m_pAccept;
    std::unique_ptr<CButton> m_pRefuse;
};
