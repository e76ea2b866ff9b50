#pragma once
// CNTradeBaseDlg (230): the cross-server market window. One frame with two pages, the sell page
// (the player's one order) and the buy page (other players' orders); the sell page shows first.
// Building it a second time through the factory closes it.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexTrade.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CImageStatic;
class CNTradeBuyDlg;
class CNTradeSellDlg;
class COutLine;
struct sTradeBuyFeeData;

class CNTradeBaseDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_TRADEBASE;
    enum : SI16 {
        ID_PORTRAIT = 414,
        ID_EXPLAIN = 415,
        ID_SELL_PAGE = 416,
        ID_BUY_PAGE = 417,
        ID_CLOSE = 418,
        ID_OUTLINE = 419,
    };
    // Message numbers of the market's questions.
    enum : SI16 { MSG_SELL = 0, MSG_CANCEL = 1, MSG_BUY = 2 };

    CNTradeBaseDlg();
    ~CNTradeBaseDlg() override;

    void Create() override;
    void Action() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    // The buy page's fee data of the last page of answer 7507 and its order list rebuilt from the
    // client's order array (null fee data: only the list).
    void Refresh(const sTradeBuyFeeData* fee);
    void OnEvent(SI32 event, SI32 controlId);

    CNTradeSellDlg* GetSellPage() const { return m_pSell.get(); }
    CNTradeBuyDlg* GetBuyPage() const { return m_pBuy.get(); }
    CEditBox* GetExplain() const { return m_pExplain.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void ShowPage(bool sell);

    std::unique_ptr<CImageStatic> m_pPortrait;
    std::unique_ptr<CEditBox> m_pExplain;
    std::unique_ptr<CButton> m_pSellButton;
    std::unique_ptr<CButton> m_pBuyButton;
    std::unique_ptr<CButton> m_pCloseButton2;
    std::unique_ptr<COutLine> m_pOutline;
    std::unique_ptr<CNTradeSellDlg> m_pSell;
    std::unique_ptr<CNTradeBuyDlg> m_pBuy;
};
