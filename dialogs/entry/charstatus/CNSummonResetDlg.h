#pragma once
// CNSummonResetDlg (332): resets the stats of the summon chosen on the summon page. It shows that
// summon's stones and chat commands (the page writes them while this window is visible) and sends the
// reset, free during the stat-reset event, otherwise with the reset item after a confirmation.
// Create toggles it.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexEntry.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CStaticText;

class CNSummonResetDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_SUMMONRESET;
    enum : SI16 { ID_INFO = 361, ID_CAPTION = 362, ID_RESET = 363 };

    CNSummonResetDlg();
    ~CNSummonResetDlg() override;

    void Create() override;
    // Box 28: the own character's unique and the summon's id.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control);
    void SetInfoText(const char* text);
    void RequestReset();

    CEditBox* GetInfoBox() const { return m_pInfo.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    std::unique_ptr<CEditBox> m_pInfo;
    std::unique_ptr<CStaticText> m_pCaption;
    std::unique_ptr<CButton> m_pReset;
};
