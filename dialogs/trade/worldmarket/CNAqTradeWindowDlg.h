#pragma once
// CNAqTradeWindowDlg (225): the exchange where players sell world money for money. It lists the
// cheapest offers of the client's offer table, places the player's own offer after a question,
// buys from a chosen offer and cancels the player's offer. Building it a second time through the
// factory closes it.
#include <memory>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexTrade.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CListBox;
class COutLine;
class CStaticText;

class CNAqTradeWindowDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_AQTRADEWINDOW;
    enum : SI16 {
        ID_STATIC_FIRST = 341,  // 341..353
        ID_LIST_MONEY = 343,
        ID_WORLD_MONEY = 346,
        ID_TOTAL = 351,
        ID_CANCEL = 353,  // the first button shares the last static text's id
        ID_SELL = 354,
        ID_BUY = 355,
        ID_CLOSE = 356,
        ID_REFRESH = 357,
        ID_EXPLAIN = 358,
        ID_SELL_AMOUNT = 359,
        ID_SELL_PRICE = 360,
        ID_BUY_AMOUNT = 361,
        ID_OFFERS = 362,
        ID_MY_OFFER = 363,
        ID_OUTLINE_FIRST = 364,  // 364..366
    };
    static constexpr SI32 kStatics = 13;
    static constexpr SI32 kOutlines = 3;
    static constexpr SI32 kListed = 250;
    enum : SI16 { MSG_SELL = 0 };

    CNAqTradeWindowDlg();
    ~CNAqTradeWindowDlg() override;

    void Create() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    // The money value of the last page of answer 7404, and the list rebuilt.
    void SetValues(SI64 money);
    // The list rebuilt from the client's offer table, the player's world money and own offer.
    void Refresh();
    void OnEvent(SI32 event, SI32 controlId);

    // The table positions listed, in list order.
    const std::vector<SI32>& GetListed() const { return m_clListed; }
    SI32 GetSelected() const { return m_siSelected; }
    CStaticText* GetStatic(SI16 id) const;
    CEditBox* GetSellAmount() const { return m_pSellAmount.get(); }
    CEditBox* GetSellPrice() const { return m_pSellPrice.get(); }
    CEditBox* GetBuyAmount() const { return m_pBuyAmount.get(); }
    CEditBox* GetExplain() const { return m_pExplain.get(); }
    CListBox* GetOffers() const { return m_pOffers.get(); }
    CListBox* GetMyOffer() const { return m_pMyOffer.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void ShowPerson();
    void TypedChanged(SI32 controlId);
    void AskSell();
    void BuyOffer();

    SI64 m_siAmount = 0;
    SI64 m_siPrice = 0;
    SI32 m_siSelected = -1;
    std::vector<SI32> m_clListed;
    SI64 m_siListMoney = 0;
    std::unique_ptr<CStaticText> m_pStatics[kStatics];
    std::unique_ptr<CButton> m_pCancel;
    std::unique_ptr<CButton> m_pSell;
    std::unique_ptr<CButton> m_pBuy;
    std::unique_ptr<CButton> m_pClose;
    std::unique_ptr<CButton> m_pRefresh;
    std::unique_ptr<CEditBox> m_pExplain;
    std::unique_ptr<CEditBox> m_pSellAmount;
    std::unique_ptr<CEditBox> m_pSellPrice;
    std::unique_ptr<CEditBox> m_pBuyAmount;
    std::unique_ptr<CListBox> m_pOffers;
    std::unique_ptr<CListBox> m_pMyOffer;
    std::unique_ptr<COutLine> m_pOutlines[kOutlines];
};
