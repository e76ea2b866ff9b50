#pragma once
// The stock exchange window's own pages: share trading (user tab 0), the share offering (user tab
// 1), the public subscription (user tab 3) and the chief's fee rate (chief tab 0). Main thread only.
#include <cstddef>
#include <string>

#include "NLib/NDataTypes.h"
#include "dialogs/base/structure/CNStrTabDlg.h"
#include "dialogs/structures/bank/CNBankPages.h"

class cltStockManager;
struct sStockQuestion;

// The exchange's manager; null when the client has none.
cltStockManager* StockManager();

// The fee page of the bank, with the exchange's own request (1316).
class CNStockChiefDlg : public CNBankChiefDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_StockChief.ddf";
    static constexpr const char* kDialogName = "dialog_stockchief";
    CNStockChiefDlg();
};

class CNStockPublicSubscriptionDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_StockPublicSubscription.ddf";
    static constexpr const char* kDialogName = "dialog_stockpublic";
    enum : SI32 { MAP_VILLAGES = 0, MAP_ORDER = 1 };
    static constexpr UI32 kWaitTime = 5000;
    static constexpr SI32 kNoAccountText = 7557;
    static constexpr SI32 kQuestCondition = 149;

    // The game link's adapter (12 hexadecimal digits) and dotted local address; tests give their own.
    struct sLinkAddress {
        std::string clMac;
        std::string clAddress;
    };
    using LinkAddressSource = sLinkAddress (*)();
    static void SetLinkAddressSource(LinkAddressSource source);

    // The list emptied, the manager's list flag cleared, the subscription list asked for (1322).
    void InitDlg() override;
    // The button back after the wait; the villages taking subscriptions once the list arrived.
    void Action() override;
    void Show() override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
    bool IsWaiting() const { return m_bWaiting; }

private:
    bool m_bWaiting = false;
    UI32 m_uiStartTime = 0;
};

class CNStockUserDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_StockUser.ddf";
    static constexpr const char* kDialogName = "dialog_stockuser";
    enum : SI32 {
        MAP_BUY = 0,
        MAP_SELL = 1,
        MAP_CANCEL = 2,
        MAP_VILLAGE = 4,
        MAP_AMOUNT = 7,
        MAP_PRICE = 8,
        MAP_FEERATE = 9,
        MAP_HOLDINGS = 10,
        MAP_ORDERS = 11,
        MAP_BEST_SELLS = 12,
        MAP_BEST_BUYS = 13,
        MAP_AVERAGE_BUY = 14,
        MAP_AVERAGE_SELL = 15,
    };
    enum : SI16 { MSG_BUY = 0, MSG_SELL = 1 };
    static constexpr SI32 kMaxOrders = 5;
    static constexpr SI32 kMaxAmount = 1000;
    static constexpr SI32 kBestRows = 8;

    void InitDlg() override;
    // Every third tick of the window: holdings, orders, the fee and the village's best orders.
    void Action() override;
    // Box 0 buys, box 1 sells, with the 20 bytes of the question, through the character they name.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;

    void Refresh();
    void RefreshHoldings();
    void RefreshOrders();
    void FillVillageCombo();

private:
    void Buy();
    void Sell();
    // The typed price without separators, capped at the global limit.
    SI64 TypedPrice() const;
    void Ask(SI32 title, SI32 text, SI16 number, const sStockQuestion& question, const char* village);

    UI8 m_uiShownHoldings[164] = {};
    bool m_bHoldingsShown = false;
    // bad slots are reported once per window
    UI32 m_uiReportedHoldings = 0;
    UI32 m_uiReportedOrders = 0;
};

class CNStockUser2Dlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_StockUser2.ddf";
    static constexpr const char* kDialogName = "dialog_stockuser2";
    enum : SI32 {
        MAP_BUYER_TYPE = 0,
        MAP_VILLAGE = 1,
        MAP_TIME_LEFT = 2,
        MAP_OFFERED = 3,
        MAP_LEFT = 4,
        MAP_PRICE = 5,
        MAP_AMOUNT = 6,
        MAP_LIMIT = 7,
        MAP_START_DAY = 8,
        MAP_BUY = 9,
        MAP_BIDDERS = 10,
    };
    static constexpr SI16 MSG_BUY = 10;
    static constexpr UI32 kExplainAfter = 6000;
    static constexpr SI32 kWaitText = 1476;

    void InitDlg() override;
    void Action() override;
    // Box 10: the purchase, with the 20 bytes of the question, through the character it names.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;

    SI32 GetSelectedVillageIndex() const { return m_siSelectedVillageIndex; }

private:
    void Buy();
    void ShowOffering(SI32 village);
    void FillBidders(SI32 village);

    SI32 m_siSelectedVillageIndex = 0;
};
