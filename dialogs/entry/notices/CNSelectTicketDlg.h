#pragma once
// CNSelectTicketDlg (50): the choice of an unlimited-warp ticket. A ticket the player carries is
// confirmed with a box; one not carried is named in a notice. A second request closes the dialog.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexEntry.h"
#include "interface/CDialogController.h"

class CButton;

class CNSelectTicketDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_SELECTTICKET;
    static constexpr SI32 kTickets = 5;
    struct sTicket {
        const char* name;
        SI16 id;
        SI32 itemUnique;
        SI16 msgNumber;
    };
    static const sTicket kTicketTable[kTickets];

    CNSelectTicketDlg();
    ~CNSelectTicketDlg() override;

    void Create() override;
    // The confirmed ticket is not used for anything yet.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control);

    CButton* GetButton(SI32 slot) const { return slot >= 0 && slot < kTickets ? m_pButtons[slot].get() : nullptr; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void Choose(const sTicket& ticket) const;
    std::unique_ptr<CButton> m_pButtons[kTickets];
};
