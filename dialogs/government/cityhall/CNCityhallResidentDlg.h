#pragma once
// The city hall's residency tab (user tab 3): who the chief is and for which term, and the
// requests to become a resident, to withdraw, to apply for a village post and to withdraw that
// application. Both withdrawals ask first through the window. Main thread only.
#include "NLib/NDataTypes.h"
#include "dialogs/base/structure/CNStrTabDlg.h"

class cltCityHallManager;

class CNCityhallResidentDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_Cityhall_Resident.ddf";
    static constexpr const char* kDialogName = "dialog_cityhallresident";
    enum : SI32 {
        MAP_CHIEFNAME = 0,
        MAP_BEGINCHIEF = 1,
        MAP_ENDCHIEF = 2,
        MAP_RESIDENTAPPLY = 3,
        MAP_CANCEL_RESIDENTAPPLY = 4,
        MAP_RANKAPPLY = 5,
        MAP_CANCEL_RANKAPPLY = 6,
        MAP_RANK = 7,
    };
    enum : SI16 { MSG_CANCEL_RESIDENT = 2, MSG_CANCEL_RANK = 3 };
    static constexpr SI32 kNobodyText = 1561;
    static constexpr SI32 kDateText = 1605;
    static constexpr SI32 kNoRankText = 1600;
    static constexpr SI32 kTermYears = 2;
    static constexpr SI32 kTutorialVillage = 1;

    // The titles of the village's posts into "combobox_rank".
    void InitDlg() override;
    // Every fourth tick of the window: the chief and the term.
    void Action() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
    void ShowChief();

private:
    void Ask(SI32 title, SI32 text, SI16 number);
};

namespace cityhall {

cltCityHallManager* Hall();
// The village of the open city hall; 0 without a manager.
SI32 HallVillage();
// In the tutorial village: switch 98 on and the village 1.
bool IsTutorialVillage(SI32 village);

}  // namespace cityhall
