#pragma once
// CNSetWorldMoneyBuyDlg (226): the server's offer of world money for sale. The player types an
// amount; it is checked against the offer and the player's money before request 7401 goes out.
// Building it a second time through the factory closes it.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexTrade.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CStaticText;

class CNSetWorldMoneyBuyDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_SETWORLDMONEYBUY;
    enum : SI16 {
        ID_LABEL = 367,
        ID_BUY = 368,
        ID_REJECT = 369,
        ID_EXPLAIN = 370,
        ID_AMOUNT = 371,
    };

    CNSetWorldMoneyBuyDlg();
    ~CNSetWorldMoneyBuyDlg() override;

    void Create() override;
    // The offer of answer 7400: its text and the amount offered, and the window shown.
    void Open(SI64 amount, SI64 unitPrice, SI32 value1, SI32 value2);
    void OnEvent(SI32 event, SI32 controlId);

    bool IsShownFlag() const { return m_bShown; }
    CEditBox* GetExplain() const { return m_pExplain.get(); }
    CEditBox* GetAmount() const { return m_pAmount.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void Buy();

    bool m_bShown = false;
    SI64 m_siAmount = 0;
    SI64 m_siUnitPrice = 0;
    std::unique_ptr<CStaticText> m_pLabel;
    std::unique_ptr<CButton> m_pBuy;
    std::unique_ptr<CButton> m_pReject;
    std::unique_ptr<CEditBox> m_pExplain;
    std::unique_ptr<CEditBox> m_pAmount;
};
