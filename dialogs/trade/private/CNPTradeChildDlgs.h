#pragma once
// The four pages of the private trade window, child dialogs built by its Create: items and money,
// stock, the current horse and a rented house. They read the player's own person record and hand
// each offer to the window's queue operations; they send nothing themselves.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/cltItem.h"
#include "common/records/cltPItemInfo.h"
#include "dialogs/trade/private/PrivateTradeParts.h"
#include "interface/CDialogController.h"

class CNPrivateTradeDlg;
class CButton;
class CComboBox;
class CEditBox;
class CInterfaceFactory;
class CListBox;
class CListView;
class CStaticText;
class CControllerObj;

// What the four pages share: the window they hand their offers to, their frame built from the page's
// layout under it and the events handed to the page.
class CNPTradeChildBaseDlg : public CDialogBase {
public:
    virtual void OnEvent(SI32 event, SI32 controlId) = 0;

protected:
    // The page's frame from its layout file in the trade window's folder (a plain frame without it);
    // false, with nothing built, when the page is built already or has no window.
    bool BuildPage(CInterfaceFactory& factory, CNPrivateTradeDlg* window, const char* file, const char* entry,
                   SI16 dialogId);

    CNPrivateTradeDlg* m_pWindow = nullptr;

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
};

// Page 1: the inventory's slots 15 to 79, the count and the money boxes.
class CNPTradeChild1Dlg : public CNPTradeChildBaseDlg {
public:
    static constexpr SI16 kDialogId = 117;
    static constexpr SI16 kFirstSlot = privatetrade::kFirstOfferSlot;
    enum : SI16 {
        ID_LIST = 3000,
        ID_ADD = 3001,
        ID_MONEY_BUTTON = 3002,
        ID_HELP = 3003,
        ID_LABEL1 = 3004,
        ID_LABEL2 = 3005,
        ID_COUNT = 3006,
        ID_MONEY = 3007,
    };
    CNPTradeChild1Dlg();
    ~CNPTradeChild1Dlg() override;
    using CDialogBase::Create;
    void Create(CNPrivateTradeDlg* window);
    void OnEvent(SI32 event, SI32 controlId) override;
    void FillItems();
    // Slots 15 to 79 of the page's copy differ from the person's.
    bool IsItemsChanged() const;

    SI16 GetSelectedSlot() const { return m_siSelectedSlot; }
    CListView* GetList() const { return m_pList.get(); }
    CEditBox* GetCountBox() const { return m_pCount.get(); }
    CEditBox* GetMoneyBox() const { return m_pMoney.get(); }
    CButton* GetMoneyButton() const { return m_pMoneyButton.get(); }

private:
    void CapMoney();

    cltItem m_clItem[MAX_ITEM_PER_PERSON];
    SI16 m_siSelectedSlot = -1;
    std::unique_ptr<CListView> m_pList;
    std::unique_ptr<CButton> m_pAdd;
    std::unique_ptr<CButton> m_pMoneyButton;
    std::unique_ptr<CButton> m_pHelp;
    std::unique_ptr<CStaticText> m_pLabel[2];
    std::unique_ptr<CEditBox> m_pCount;
    std::unique_ptr<CEditBox> m_pMoney;
};

// Page 2: the villages where the player holds stock and the amount to offer.
class CNPTradeChild2Dlg : public CNPTradeChildBaseDlg {
public:
    static constexpr SI16 kDialogId = 118;
    enum : SI16 {
        ID_HELP = 3008,
        ID_OFFER = 3009,
        ID_VILLAGES = 3010,
        ID_AMOUNT = 3011,
        ID_LABEL1 = 3012,
        ID_LABEL2 = 3013,
    };
    CNPTradeChild2Dlg();
    ~CNPTradeChild2Dlg() override;
    using CDialogBase::Create;
    void Create(CNPrivateTradeDlg* window);
    void OnEvent(SI32 event, SI32 controlId) override;
    // The window's copies from the person's ten stock entries; the list shows the named villages.
    void FillStocks();
    // On the first entry that differs from the window's copies the list is emptied.
    bool IsStocksChanged();

    SI32 GetSelectedIndex() const { return m_siSelectedIndex; }
    SI32 GetClickTime() const { return m_siClickTime; }
    CComboBox* GetVillages() const { return m_pVillages.get(); }
    CEditBox* GetAmountBox() const { return m_pAmount.get(); }

private:
    // The chosen village's stock with the window's amount, held to the stock limit.
    void OfferStock();

    SI32 m_siSelectedIndex = -1;
    SI32 m_siClickTime = 0;
    std::unique_ptr<CButton> m_pHelp;
    std::unique_ptr<CButton> m_pOffer;
    std::unique_ptr<CComboBox> m_pVillages;
    std::unique_ptr<CEditBox> m_pAmount;
    std::unique_ptr<CStaticText> m_pLabel[2];
};

// Page 3: the current horse.
class CNPTradeChild3Dlg : public CNPTradeChildBaseDlg {
public:
    static constexpr SI16 kDialogId = 119;
    static constexpr SI32 kMinLevel = 15;
    enum : SI16 {
        ID_LABEL = 3014,
        ID_OFFER = 3015,
    };
    CNPTradeChild3Dlg();
    ~CNPTradeChild3Dlg() override;
    using CDialogBase::Create;
    void Create(CNPrivateTradeDlg* window);
    void OnEvent(SI32 event, SI32 controlId) override;

private:
    void OfferHorse();

    std::unique_ptr<CStaticText> m_pLabel;
    std::unique_ptr<CButton> m_pOffer;
};

// Page 4: the rented houses. Its tab is hidden in the window, so it is kept but never shown.
class CNPTradeChild4Dlg : public CNPTradeChildBaseDlg {
public:
    static constexpr SI16 kDialogId = 120;
    static constexpr SI32 kMinLevel = 20;
    enum : SI16 {
        ID_LABEL1 = 3016,
        ID_LABEL2 = 3017,
        ID_HOUSES = 3018,
        ID_OFFER = 3019,
    };
    CNPTradeChild4Dlg();
    ~CNPTradeChild4Dlg() override;
    using CDialogBase::Create;
    void Create(CNPrivateTradeDlg* window);
    void OnEvent(SI32 event, SI32 controlId) override;
    void FillHouses();
    bool IsHousesChanged() const;

    CListBox* GetHouses() const { return m_pHouses.get(); }

private:
    void OfferHouse();

    std::unique_ptr<CStaticText> m_pLabel[2];
    std::unique_ptr<CListBox> m_pHouses;
    std::unique_ptr<CButton> m_pOffer;
};
