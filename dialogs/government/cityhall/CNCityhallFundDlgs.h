#pragma once
// The city hall's money pages: the capital tab (chief tab 1: new stock and the capital fund), the
// base-money tab (chief tab 3: a structure's base money from the city hall's money) and the donation
// tab (user tab 5: money given to the village of the player's map, and the donors page by page).
// Amounts are checked against the player's or the hall's money by the server. Main thread only.
#include "NLib/NDataTypes.h"
#include "dialogs/base/structure/CNStrTabDlg.h"

struct sDonationEntry;

class CNCityhallCapitalDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_Cityhall_Capital.ddf";
    static constexpr const char* kDialogName = "dialog_cityhallcapital";
    enum : SI32 { MAP_REQUESTSTOCK, MAP_TOCAPITAL, MAP_STOCKMONEY, MAP_MONEY, MAP_STATIC1, MAP_STATIC2, MAP_STATIC5, MAP_OUTLINE };
    static constexpr SI64 kMinStock = 5000;
    static constexpr SI64 kMaxCapital = 5000000000LL;

    void InitDlg() override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
};

class CNCityhallSetBaseMoneyDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_Cityhall_SetBaseMoney.ddf";
    static constexpr const char* kDialogName = "dialog_cityhallsetbasemoney";
    enum : SI32 { MAP_LIST, MAP_SETMONEY, MAP_AMOUNT };

    void InitDlg() override;
    // The list is built once, at the first tick after InitDlg.
    void Action() override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
    SI16 GetPickedRankType() const { return m_siRankType; }

private:
    bool m_bRefresh = false;
    SI16 m_siRankType = 0;
};

class CNCityhallDonateDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_Cityhall_Donate.ddf";
    static constexpr const char* kDialogName = "dialog_donate";
    enum : SI32 { MAP_DONATE, MAP_PREV, MAP_NEXT, MAP_LIST, MAP_AMOUNT, MAP_PAGE };
    static constexpr SI16 kBoxNumber = 31;
    static constexpr SI64 kMinDonation = 100000;
    static constexpr SI32 kDonorsPerPage = 10;

    void InitDlg() override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    // Ten donors of the current page (an amount of 0 is no row) and the page count.
    void SetDonorList(const sDonationEntry* donors, SI32 pageCount);
    SI32 GetPage() const { return m_siPage; }
    SI32 GetPageCount() const { return m_siPageCount; }

private:
    void SendPage();

    SI32 m_siPage = 1;
    SI32 m_siPageCount = 1;
};
