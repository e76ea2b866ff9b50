#pragma once
// CNLandDlg (181): the village's farm land of 50 plots. Players apply for the offered contract or
// withdraw; the chief sets the contract and gives free plots to applicants. Main thread only.
#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexStructures.h"
#include "dialogs/base/structure/CNStrBaseDlg.h"
#include "dialogs/base/structure/CNStrTabDlg.h"

class cltLandManager;

// The client's land manager; null without one.
cltLandManager* ClientLand();

class CNLandDlg : public CNStrBaseDlg {
public:
    static constexpr SI16 kIndex = DLG_LAND;
    static constexpr SI32 kPortraitFrame = 3;
    static constexpr SI32 kDefaultExplainText = 1829;

    void Create() override;
    // Box 0 (open a bank account) goes to the application tab.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void ShowDefaultExplain() override;
};

class CNLandListDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_LandList.ddf";
    static constexpr const char* kDialogName = "dialog_landlist";
    enum : SI32 { MAP_LIST = 0 };

    void InitDlg() override;
    void Action() override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
};

class CNLandUserDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_LandUser.ddf";
    static constexpr const char* kDialogName = "dialog_landuser";
    enum : SI32 { MAP_FEE = 0, MAP_PERIOD = 1, MAP_CONTRACT = 2, MAP_APPLY = 3, MAP_CANCEL = 4 };
    static constexpr SI32 kMinLevel = 30;
    static constexpr SI16 MSG_OPEN_ACCOUNT = 0;

    void InitDlg() override;
    void Action() override;
    // OK on the account question opens an account in the village the asking character stands in.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
    void ShowTerms();

private:
    void Apply();
};

class CNLandChiefDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_LandChief.ddf";
    static constexpr const char* kDialogName = "dialog_landchief";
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
    static constexpr SI64 kMinFee = 5000;
    static constexpr SI64 kMaxFee = 200000;

    void InitDlg() override;
    void Action() override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;

private:
    void ShowPlot();
    void Setup();
    void Rent();
};
