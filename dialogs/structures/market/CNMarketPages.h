#pragma once
// The market window's own pages: the sell page (user tab 0) and the buy page (user tab 1), which is
// built with the window but never shown since its tab opens the buy window. Main thread only.
#include <memory>

#include "NLib/NDataTypes.h"
#include "dialogs/base/structure/CNStrTabDlg.h"

class CItemListSelection;

class CNMarketUserSellDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_MarketUserSell.ddf";
    static constexpr const char* kDialogName = "dialog_marketusersell";
    enum : SI32 {
        MAP_INVENTORY = 0,
        MAP_STORAGE = 1,
        MAP_AMOUNT = 2,
        MAP_PRICE = 3,
        MAP_FEERATE = 4,
        MAP_FEE = 5,
        MAP_TOTAL = 6,
        MAP_SELL = 7,
        MAP_CANCEL = 8,
        MAP_SEARCHPRICE = 9,
        MAP_ROWPRICE = 10,  // .. 13: the prices of the four storage rows in view
        MAP_ORDERCOUNT = 15,
        MAP_MONEYUNIT = 16,
    };
    enum : SI16 { MSG_FEE = 0, MSG_BANK = 1 };
    static constexpr SI32 kMaxAmount = 10000;
    static constexpr SI64 kMaxTotal = 100000000000LL;
    static constexpr SI64 kFeeWithoutQuestion = 100;

    // The data of the fee question, packed: SI32 character at 0, SI64 price at 4, SI32 amount at 12,
    // SI64 fee at 16.
    static constexpr SI32 kFeeQuestionSize = 24;

    CNMarketUserSellDlg();
    ~CNMarketUserSellDlg() override;

    void InitDlg() override;
    // The views refilled when the person record changed; the amount capped at the chosen item's
    // count; the fee and the total of the typed figures.
    void Action() override;
    // Box 0 (the fee question) and box 1 (the bank account offer); only OK with the bytes each needs.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;

    void ShowOrderPrices();
    void ShowVisiblePrices();
    void ShowFeeRate();
    // Orders allowed: 8 with the market premium, 4 without.
    static SI32 AllowedOrders();

    CItemListSelection* GetInventory() const { return m_pInventory.get(); }
    CItemListSelection* GetStorage() const { return m_pStorage.get(); }
    SI32 GetSide() const { return m_siSide; }

private:
    void Sell();
    void TakeBack();
    void SendSellOrder(SI32 charId, SI64 price, SI32 amount);
    void Refuse(SI32 text, bool sound = true);
    void ScrollStorageToTop();
    void ChooseFrom(bool inventory);

    std::unique_ptr<CItemListSelection> m_pInventory;
    std::unique_ptr<CItemListSelection> m_pStorage;
    SI32 m_siSide = 0;  // 1: the last choice was in the inventory view
};

class CNMarketUserBuyDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_MarketUserBuy.ddf";
    static constexpr const char* kDialogName = "dialog_marketuserbuy";
    enum : SI32 { MAP_PRICECOND_LABEL = 0, MAP_PRICECOND_CHECK = 1, MAP_TYPE = 2, MAP_ITEM = 3, MAP_PRICECOND = 8,
                  MAP_ORDERS = 12 };

    void InitDlg() override;
    void Action() override {}
    void NotifyEvent(SI32, SI32, CControllerObj*) override {}
    // Asks the orders of the item again (value 420 while the buy window is closed).
    void RequestOrderList(SI32 itemUnique);

    SI32 m_siIndex[2] = {-1, -1};
    UI8 m_uiByte[2] = {};
};
