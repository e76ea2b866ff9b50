#pragma once
// CNRealEstateMarketDlg (177): the village real-estate market, where players sell the houses they
// rent. The sell tab offers a rented house and takes an offer back, the buy tab lists every order
// cheapest first and shows a chosen house's details. Main thread only.
#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexStructures.h"
#include "dialogs/base/structure/CNStrTabDlg.h"
#include "dialogs/structures/markets/TradingMarket.h"

class cltRealEstateMarketManager;

// The client's manager of the market; null without one.
inline cltRealEstateMarketManager* ClientRealEstateMarket() {
    return tradingmarket::ClientManager<cltRealEstateMarketManager>();
}

class CNRealEstateMarketDlg : public CNTradingMarketDlg {
public:
    static constexpr SI16 kIndex = DLG_REALESTATEMARKET;
    CNRealEstateMarketDlg();
    void Create() override;
};

class CNRealEstateMarketUserDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_RealEstateMarketUserDLG.ddf";
    static constexpr const char* kDialogName = "dialog_realestatemarket_user";
    enum : SI32 {
        MAP_SELL = 0,
        MAP_CANCELORDER = 1,
        MAP_REALFEE = 2,
        MAP_SELLPRICE = 3,
        MAP_SELLPRICECHAR = 4,
        MAP_MYHOUSE = 5,
        MAP_MYORDER = 6,
        MAP_EXPLAIN = 7,
        MAP_FEERATE = 8,
    };
    static constexpr const char* kPriceLimit = "GV_EstateMarketMoneyLimit";

    void InitDlg() override;
    void Action() override;
    // OK on the sale question offers the chosen house at the asked price.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;

    void RefreshMyHouseList();
    void RefreshMyOrderList();

private:
    void Sell();
};

class CNRealEstateMarketBuyDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_RealEstateMarketBuyDLG.ddf";
    static constexpr const char* kDialogName = "dialog_realestatemarket_buy";
    enum : SI32 { MAP_BUY = 0, MAP_REFRESH = 1, MAP_LIST = 2, MAP_EXPLAIN = 3 };
    static constexpr SI32 kMinLevel = 20;

    void InitDlg() override;
    // The details that arrived, the detail request of a chosen row, the list that arrived and a
    // query needed, in this order.
    void Action() override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
    void RefreshOrderList();
    void ShowDetails();
};

class CNRealEstateMarketChiefDlg : public CNTradingMarketChiefDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_RealEstateMarketChiefDlg.ddf";
    static constexpr const char* kDialogName = "dialog_realestatemarketchief";
    CNRealEstateMarketChiefDlg();
};
