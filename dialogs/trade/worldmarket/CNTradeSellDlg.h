#pragma once
// CNTradeSellDlg (child 228 of the market window): the player's inventory to offer an item from, the
// item of the player's own order, the fee of the typed price, and the order placed or cancelled
// after a question owned by the window.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexTrade.h"
#include "common/records/cltItem.h"
#include "dialogs/base/structure/CItemListSelection.h"
#include "dialogs/trade/worldmarket/CNTradePageDlg.h"

class CButton;
class CEditBox;
class CInterfaceFactory;
class CListView;
class COutLine;
class CStaticText;
struct cltTradeServerSellInfo;

class CNTradeSellDlg : public CNTradePageDlg {
public:
    static constexpr SI16 kIndex = DLG_TRADESELL;
    enum : SI16 {
        ID_LABEL_FIRST = 378,  // 378..383
        ID_RANKTYPE = 384,
        ID_LABEL10 = 385,
        ID_FEERATE = 386,
        ID_FEE = 387,
        ID_AMOUNT = 388,
        ID_PRICE = 389,
        ID_SELL = 390,
        ID_CANCEL_ORDER = 391,
        ID_INVENTORY = 392,
        ID_STORAGE = 393,
        ID_OUTLINE = 394,
    };
    static constexpr SI32 kLabels = 6;
    // The question's return data: SI32 amount, SI64 price.
    static constexpr SI16 kSellDataSize = 12;

    CNTradeSellDlg();
    ~CNTradeSellDlg() override;

    void Action() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId) override;

    // The fee of a price in world money: a hundredth, at least 1.
    static SI64 Fee(SI64 price);
    // The item of the person's order (empty without one).
    static cltItem OrderItem(const cltTradeServerSellInfo& info);

    CEditBox* GetFeeRate() const { return m_pFeeRate.get(); }
    CEditBox* GetFee() const { return m_pFee.get(); }
    CEditBox* GetPrice() const { return m_pPrice.get(); }
    CListView* GetInventory() const { return m_pInventory.get(); }
    CListView* GetStorage() const { return m_pStorage.get(); }

protected:
    void MakeControls(CInterfaceFactory& factory) override;

private:
    void Sell();
    void AskCancel();
    void ShowOrder(bool always);

    std::unique_ptr<CStaticText> m_pLabels[kLabels];
    std::unique_ptr<CStaticText> m_pRankType;
    std::unique_ptr<CStaticText> m_pLabel10;
    std::unique_ptr<CEditBox> m_pFeeRate;
    std::unique_ptr<CEditBox> m_pFee;
    std::unique_ptr<CEditBox> m_pPrice;
    std::unique_ptr<CButton> m_pSell;
    std::unique_ptr<CButton> m_pCancelOrder;
    std::unique_ptr<CListView> m_pInventory;
    std::unique_ptr<CListView> m_pStorage;
    std::unique_ptr<COutLine> m_pOutline;
    std::unique_ptr<CItemListSelection> m_pInventorySelection;
    std::unique_ptr<CItemListSelection> m_pStorageSelection;
};
