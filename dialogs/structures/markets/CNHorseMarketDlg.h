#pragma once
// CNHorseMarketDlg (176): the village horse market. The sell tab puts the ridden horse on sale and
// takes it back, the buy tab lists the orders of a horse type and price band cheapest first; the
// answers reach the tabs through the horse market manager's fields. Main thread only.
#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexStructures.h"
#include "dialogs/base/structure/CNStrTabDlg.h"
#include "dialogs/structures/markets/TradingMarket.h"

class cltHorseMarketManager;

// The client's manager of the market; null without one.
inline cltHorseMarketManager* ClientHorseMarket() {
    return tradingmarket::ClientManager<cltHorseMarketManager>();
}

class CNHorseMarketDlg : public CNTradingMarketDlg {
public:
    static constexpr SI16 kIndex = DLG_HORSEMARKET;
    CNHorseMarketDlg();
    void Create() override;
};

class CNHorseMarketUserDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_HorseMarketUserDlg.ddf";
    static constexpr const char* kDialogName = "dialog_horsemarket_user";
    enum : SI32 {
        MAP_SELL = 0,
        MAP_CANCELORDER = 1,
        MAP_REALFEE = 2,
        MAP_SELLPRICE = 3,
        MAP_SELLPRICECHAR = 4,
        MAP_EXPLAIN = 5,
        MAP_MYHORSE = 6,
        MAP_MYORDER = 7,
        MAP_FEERATE = 8,
    };
    static constexpr SI64 kMaxPrice = 5000000000LL;

    void InitDlg() override;
    // The fee rate each tick, the horses every fifth, then the typed price and its fee.
    void Action() override;
    // OK on the sale question sends the ridden horse at the asked price.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;

    void ShowMyHorse();
    void ShowMyOrder();

private:
    void Sell();
};

class CNHorseMarketBuyDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_HorseMarketBuyDlg.ddf";
    static constexpr const char* kDialogName = "dialog_horsemarket_buy";
    enum : SI32 { MAP_BUY = 0, MAP_REFRESH = 1, MAP_LIST = 2, MAP_EXPLAIN = 3, MAP_KIND = 4, MAP_PRICE = 5 };
    static constexpr SI64 kPriceBound = 5000000000LL;
    static constexpr SI32 kMinLevel = 15;
    static constexpr SI32 kPriceBands = 7;

    void InitDlg() override;
    // A list that arrived is shown; a query needed is sent with the two filters.
    void Action() override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
    void RefreshOrderList();
};

class CNHorseMarketChiefDlg : public CNTradingMarketChiefDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_HorseMarketChiefDlg.ddf";
    static constexpr const char* kDialogName = "dialog_horsemarketchief";
    CNHorseMarketChiefDlg();
};
