#pragma once
// The item count input (243): how many of a stack to split off (request 341) or to drop (request
// 307, or the destroy-item window). Opened by the inventory windows, deleted after every submit or
// cancel. Main thread only.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexMenus.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CStaticText;

class CNSelectItemCountDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_SELECTITEMCOUNT;
    enum : SI16 {
        ID_TOTAL_LABEL = 515,
        ID_TOTAL = 516,
        ID_QUESTION = 517,
        ID_INPUT = 518,
        ID_SUBMIT = 519,
        ID_CANCEL = 520,
    };
    enum : SI16 { MODE_SPLIT = 1, MODE_DROP = 2 };

    CNSelectItemCountDlg();
    ~CNSelectItemCountDlg() override;

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);

    void SetSlot(SI32 slot) { m_siSlot = slot; }
    void Open(SI16 mode);

    SI32 GetSlot() const { return m_siSlot; }
    SI16 GetMode() const { return m_siMode; }
    SI16 GetTotal() const { return m_siTotal; }
    CEditBox* GetInput() const { return m_pInput.get(); }
    CEditBox* GetTotalBox() const { return m_pTotal.get(); }
    CStaticText* GetQuestion() const { return m_pQuestion.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void Submit();
    void Split(SI32 count);
    void Drop(SI32 count);
    void Close();

    SI16 m_siTotal = 0;
    SI32 m_siSlot = -1;
    SI16 m_siMode = MODE_SPLIT;
    bool m_bClosing = false;
    std::unique_ptr<CStaticText> m_pTotalLabel, m_pQuestion;
    std::unique_ptr<CEditBox> m_pTotal, m_pInput;
    std::unique_ptr<CButton> m_pSubmit, m_pCancel;
};
