#pragma once
// CNExitConfirmDlg (21): asks once more, then quits: in the game with the link up through the exit
// countdown of the notice box (kind 3); before the game through the exit request 107 while the game
// link answers; otherwise at once. A second Create closes it.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexMenus.h"
#include "interface/CDialogController.h"

class CButton;
class CStaticText;

class CNExitConfirmDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_EXITCONFIRM;
    enum : SI16 { ID_EXIT = 105, ID_CANCEL = 106, ID_TEXT = 107 };
    static constexpr UI32 kFadeInMs = 200;
    static constexpr UI32 kAnswerWindowMs = 5000;  // the last game message at most this old: ask the server

    CNExitConfirmDlg();
    ~CNExitConfirmDlg() override;

    void Create() override;
    void OnControl(SI32 event, SI32 controlId);
    // The exit button's step.
    void Exit();

    CButton* GetExitButton() const { return m_pExit.get(); }
    CButton* GetCancelButton() const { return m_pCancel.get(); }
    CStaticText* GetText() const { return m_pText.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    std::unique_ptr<CButton> m_pExit;
    std::unique_ptr<CButton> m_pCancel;
    std::unique_ptr<CStaticText> m_pText;
};
