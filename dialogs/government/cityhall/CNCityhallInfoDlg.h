#pragma once
// The city hall's three reading tabs: the information tab (user tab 0: score, residents,
// durability and the holders of the village's posts), the finance tab (user tab 1: money, profit,
// stock, the dividend history and the way to the account book) and the stock-holder tab (user
// tab 2). None changes anything on the server; two ask for a holder's personal page. Main thread
// only.
#include "NLib/NDataTypes.h"
#include "common/systems/cltCityHallManager.h"
#include "dialogs/base/structure/CNStrTabDlg.h"

class CNCityhallInfoDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_Cityhall_Info.ddf";
    static constexpr const char* kDialogName = "dialog_cityhallinfo";
    enum : SI32 {
        MAP_SCORE = 0,
        MAP_RESIDENTS = 1,
        MAP_DURABILITY = 2,
        MAP_CHIEFNAME = 3,
        MAP_RANKLIST = 4,
        MAP_BOARD = 5,
        MAP_MINIHOME = 6,
    };
    static constexpr SI32 kRankEntries = 20;  // entry 0 is never shown

    void InitDlg() override;
    void Action() override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
};

class CNCityhallInfo2Dlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_Cityhall_Info2.ddf";
    static constexpr const char* kDialogName = "dialog_cityhallinfo2";
    enum : SI32 { MAP_MONEY = 0, MAP_PROFIT = 1, MAP_PRICE = 2, MAP_STOCK = 3, MAP_HISTORY = 4, MAP_ACCOUNTBOOK = 6 };
    static constexpr UI32 kActionInterval = 500;
    static constexpr SI32 kQuestCondition = 150;

    void InitDlg() override;
    void Show() override;
    void Action() override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
    // The server's 584-byte dividend block replaces the page's; the list is drawn from it once per
    // window.
    void SetHistory(const UI8* block);
    const cltDividendList& GetHistory() const { return m_clHistory; }

private:
    bool m_bListFilled = false;
    cltDividendList m_clHistory = {};
};

class CNCityhallStockHolderDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_Cityhall_StockHolder.ddf";
    static constexpr const char* kDialogName = "dialog_cityhallstockholder";
    enum : SI32 { MAP_LIST = 0, MAP_NAME = 1, MAP_MINIHOME = 2 };
    static constexpr SI32 kHolders = 100;

    void InitDlg() override;
    void Action() override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
};
