#pragma once
// CNSiegeWinDlg (56): one text about a siege's outcome, composed by the message handler.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexEntry.h"
#include "interface/CDialogController.h"

class CStaticText;

class CNSiegeWinDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_SIEGEWIN;
    static constexpr SI16 ID_TEXT = 1193;

    CNSiegeWinDlg();
    ~CNSiegeWinDlg() override;

    void Create() override;
    // Each text replaces the last.
    void SetText(const char* text);
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control);

    CStaticText* GetTextBox() const { return m_pText.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    std::unique_ptr<CStaticText> m_pText;
};
