#pragma once
// CNVillageWarInfoDlg (41): the result of a village war, a blinking win or lose picture and a text
// naming both villages.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexEntry.h"
#include "interface/CDialogController.h"

class CStaticText;

class CNVillageWarInfoDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_VILLAGEWARINFO;
    enum : SI16 { ID_PICTURE = 1060, ID_TEXT = 1061 };

    CNVillageWarInfoDlg();
    ~CNVillageWarInfoDlg() override;

    void Create() override;
    // The winner and the loser village uniques; both must lie in 1..88, otherwise nothing changes.
    void SetResult(SI32 winner, SI32 loser);
    void Action() override;
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control);

    CStaticText* GetPicture() const { return m_pPicture.get(); }
    CStaticText* GetTextBox() const { return m_pText.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    SI16 m_siBlink = 0;
    std::unique_ptr<CStaticText> m_pPicture;
    std::unique_ptr<CStaticText> m_pText;
};
