#pragma once
// CNHouseDlg (172): the village's house rental. Players see the 100 houses, apply under the village's
// rent terms and enter or give back the house they rent; the chief sets the terms, sees the
// applicants and gives free houses to them. Main thread only.
#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexStructures.h"
#include "dialogs/base/structure/CNStrBaseDlg.h"
#include "dialogs/base/structure/CNStrTabDlg.h"

class CListBox;
class cltHouseManager;
struct cltRentContract;

// The client's house manager; null without one.
cltHouseManager* ClientHouses();

class CNHouseDlg : public CNStrBaseDlg {
public:
    static constexpr SI16 kIndex = DLG_HOUSE;
    static constexpr SI32 kPortraitFrame = 3;
    static constexpr SI32 kDefaultExplainText = 1698;
    static constexpr SI16 MSG_RECALL = 0;

    void Create() override;
    // OK on the recall question confirms giving back the chosen house.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void ShowDefaultExplain() override;
};

// The house list: the older layout with one list, or the newer with the player's own houses in a
// second list as well.
class CNHouseListDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_HouseList.ddf";
    static constexpr const char* kNewLayoutFile = "NInterface/Data/NStructureDlg/DLG_HouseNewList.ddf";
    static constexpr const char* kDialogName = "dialog_houselist";
    enum : SI32 { MAP_LIST = 0, MAP_ENTER = 1, MAP_RECALL = 2, MAP_MYLIST = 3 };

    explicit CNHouseListDlg(bool withOwnList = false) : m_bOwnList(withOwnList) {}
    void InitDlg() override;
    void Action() override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
    void Refill();

private:
    void Select(SI32 map);
    void Enter();
    CListBox* List(SI32 map) const;
    bool m_bOwnList;
};

class CNHouseNewListDlg : public CNHouseListDlg {
public:
    CNHouseNewListDlg() : CNHouseListDlg(true) {}
};

class CNHouseUserDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_HouseUser.ddf";
    static constexpr const char* kDialogName = "dialog_houseuser";
    enum : SI32 { MAP_FEE = 0, MAP_PERIOD = 1, MAP_CONTRACT = 2, MAP_APPLY = 3, MAP_CANCEL = 4 };
    static constexpr SI32 kMinLevel = 20;
    static constexpr SI32 kQuestCondition = 158;

    void Show() override;
    void InitDlg() override;
    void Action() override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
    void ShowTerms();

private:
    void Apply();
};

class CNHouseChiefDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_HouseChief.ddf";
    static constexpr const char* kDialogName = "dialog_housechief";
    enum : SI32 {
        MAP_FEE = 0,
        MAP_PERIOD = 1,
        MAP_EXPLAIN = 2,
        MAP_RENTLIST = 3,
        MAP_APPLYLIST = 4,
        MAP_SETUP = 5,
        MAP_REFRESH_RENT = 6,
        MAP_REFRESH_APPLY = 7,
        MAP_RENT = 8,
        MAP_CLEAR = 9,
    };
    static constexpr SI64 kMinFee = 10000;
    static constexpr SI64 kMaxFee = 200000;
    static constexpr const char* kFeeLimit = "GV_FeeLimit";

    void InitDlg() override;
    void Action() override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;

private:
    void ShowHouse();
    void Setup();
    void Rent();
    // True for the chief; others get the not-chief text.
    bool CheckChief();
};
