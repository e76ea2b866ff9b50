#pragma once
// The war-join window (134): a text and two buttons. The confirm button closes it only for a player
// who may go: a prisoner gets a notice, and on the war map a character below level 100 stays.
#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexGovernment.h"
#include "dialogs/government/ministry/MinistryParts.h"

class CNWarJoinDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_WARJOIN;
    static constexpr SI32 kPrisonFlag = 32;
    static constexpr SI32 kWarMap = 329;
    static constexpr SI32 kWarLevel = 100;
    enum : SI16 { ID_CONFIRM = 4281, ID_CLOSE = 4282, ID_TEXT = 4283 };

    CNWarJoinDlg();
    ~CNWarJoinDlg() override;
    void Create() override;

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void OnEvent(SI32 event, SI32 controlId);

    ministry::cControls m_controls;
};
