#pragma once
// CNTradeBuyDlg (child 229 of the market window): an item type and an item chosen, the orders for it
// asked of the server and listed by unit price with the seller's server and country, and one order
// bought, with a fee in money when its unit price lies below the item's reference price.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexTrade.h"
#include "dialogs/trade/worldmarket/CNTradePageDlg.h"

class CButton;
class CComboBox;
class CInterfaceFactory;
class CEditBox;
class CImageStatic;
class CListBox;
class COutLine;
class CStaticText;
struct cltTradeServerOrder;

// The fee data of the last page of answer 7507.
struct sTradeBuyFeeData {
    SI64 siReferencePrice = 0;  // R, money
    SI64 siWorldMoneyRate = 0;  // X, money for one unit of world money
    UI8 uiFeeFlag = 0;          // 0: no fee
    SI32 siThreshold = 0;       // T
    SI32 siBase = 0;            // K
};

class CNTradeBuyDlg : public CNTradePageDlg {
public:
    static constexpr SI16 kIndex = DLG_TRADEBUY;
    enum : SI16 {
        ID_LABEL_FIRST = 395,  // 395..398
        ID_SHOWITEM = 399,
        ID_FLAG = 400,
        ID_AMOUNT = 401,
        ID_EXPLAIN = 402,
        ID_ITEMPRICE = 403,
        ID_WORLDMONEYPRICE = 404,
        ID_NATIONNAME = 405,
        ID_REFRESH = 406,
        ID_BUY = 407,
        ID_ITEMTYPE = 408,
        ID_ITEM = 409,
        ID_ORDERLIST = 410,
        ID_OUTLINE_FIRST = 411,  // 411..413
    };
    static constexpr SI32 kLabels = 4;
    static constexpr SI32 kOutlines = 3;
    static constexpr UI32 kCoolDownMs = 1100;
    static constexpr UI32 kActionIntervalMs = 250;

    CNTradeBuyDlg();
    ~CNTradeBuyDlg() override;

    void Action() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void SetFeeData(const sTradeBuyFeeData& fee) { m_clFee = fee; }
    // Rebuilds the list from the client's order array, in ascending unit price.
    void RefreshList();

    // The fee rate D of an order and the fee in money; false when the count or R is 0.
    static bool FeeOf(const sTradeBuyFeeData& fee, SI64 price, SI32 count, SI64* rate, SI64* money);

    const sTradeBuyFeeData& GetFeeData() const { return m_clFee; }
    bool IsCoolingDown() const { return m_bCoolDown; }
    CComboBox* GetItemType() const { return m_pItemType.get(); }
    CComboBox* GetItem() const { return m_pItem.get(); }
    CListBox* GetOrderList() const { return m_pOrderList.get(); }
    CButton* GetBuy() const { return m_pBuy.get(); }
    CButton* GetRefresh() const { return m_pRefresh.get(); }
    CEditBox* GetExplain() const { return m_pExplain.get(); }
    CEditBox* GetItemPrice() const { return m_pItemPrice.get(); }
    CEditBox* GetWorldMoneyPrice() const { return m_pWorldMoneyPrice.get(); }
    CEditBox* GetNationName() const { return m_pNationName.get(); }
    CImageStatic* GetFlag() const { return m_pFlag.get(); }

protected:
    void MakeControls(CInterfaceFactory& factory) override;

private:
    void FillTypes();
    void ChooseType();
    void AskOrders(bool withImage);
    void SelectOrder();
    void Buy();
    void SendBuy(const cltTradeServerOrder& order);
    void StartCoolDown();
    void EnableRequests(bool enable);
    cltTradeServerOrder* SelectedOrder() const;

    sTradeBuyFeeData m_clFee;
    bool m_bCoolDown = false;
    UI32 m_uiLastRequest = 0;
    std::unique_ptr<CStaticText> m_pLabels[kLabels];
    std::unique_ptr<CStaticText> m_pShowItem;
    std::unique_ptr<CImageStatic> m_pFlag;
    std::unique_ptr<CEditBox> m_pExplain;
    std::unique_ptr<CEditBox> m_pItemPrice;
    std::unique_ptr<CEditBox> m_pWorldMoneyPrice;
    std::unique_ptr<CEditBox> m_pNationName;
    std::unique_ptr<CButton> m_pRefresh;
    std::unique_ptr<CButton> m_pBuy;
    std::unique_ptr<CComboBox> m_pItemType;
    std::unique_ptr<CComboBox> m_pItem;
    std::unique_ptr<CListBox> m_pOrderList;
    std::unique_ptr<COutLine> m_pOutlines[kOutlines];
};
