#pragma once
// The stock distribution (155): a village's shares offered by the server; the player types an amount
// and buys it (5320) or rejects the offer.
#include <memory>

#include "common/records/DialogIndexQuest.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CStaticText;

class CNStockDistributionDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_STOCKDISTRIBUTION;
    enum : SI16 {
        ID_CAPTION = 4241,
        ID_BUY = 4242,
        ID_REJECT = 4243,
        ID_EXPLAIN = 4244,
        ID_AMOUNT = 4245,
    };

    CNStockDistributionDlg();
    ~CNStockDistributionDlg() override;
    // A second call deletes the dialog.
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);

    // The offer of answer 5319; an unknown village changes nothing.
    void Open(SI32 village, SI32 maxAmount, SI64 price, UI8 offerFlag);

    bool IsShownOffer() const { return m_bShown; }
    CEditBox* GetExplain() const { return m_pExplain.get(); }
    CEditBox* GetAmount() const { return m_pAmount.get(); }

private:
    void Buy();

    bool m_bBuilt = false;
    SI32 m_siVillage = 0;
    SI32 m_siMaxAmount = 0;
    SI64 m_siPrice = 0;
    UI8 m_bOfferFlag = 0;
    bool m_bShown = false;
    std::unique_ptr<CStaticText> m_pCaption;
    std::unique_ptr<CButton> m_pBuy;
    std::unique_ptr<CButton> m_pReject;
    std::unique_ptr<CEditBox> m_pExplain;
    std::unique_ptr<CEditBox> m_pAmount;
};
