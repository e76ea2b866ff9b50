#pragma once
// CNCityhallDlg (163): a village's city hall. Six user tabs (information, finances, stock holders,
// residency, the general meeting and, under switch 58, donations) and seven chief tabs (the chief's
// page, capital, the guardian, base money, events, repair, resignation). In the tutorial village
// (switch 98, village 1) most of them are disabled. The pages' questions are owned by the window and
// handed back to the page that asked, by the box's number. Main thread only.
#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexGovernment.h"
#include "dialogs/base/structure/CNStrBaseDlg.h"

class CNCityhallDlg : public CNStrBaseDlg {
public:
    static constexpr SI16 kIndex = DLG_CITYHALL;
    static constexpr SI32 kPortraitFrame = 0;
    static constexpr UI32 kActionInterval = 200;
    static constexpr SI32 kDefaultExplainText = 1610;
    static constexpr UI32 kChinaArea = 2;  // the service area value, compared whole
    enum : SI32 { USER_INFO, USER_FINANCE, USER_STOCKHOLDER, USER_RESIDENT, USER_MEETING, USER_DONATE };
    enum : SI32 { CHIEF_CHIEF, CHIEF_CAPITAL, CHIEF_GOD, CHIEF_BASEMONEY, CHIEF_EVENT, CHIEF_REPAIR, CHIEF_RESIGN };

    // The village-tree (190) and meeting vote (201) dialogs go with the window.
    ~CNCityhallDlg() override;
    void Create() override;
    // Boxes 0 and 1 to the general meeting, 2 and 3 to residency, 20 to events, 21 to 25 to the
    // guardian, 30 to the chief's page, 31 to donations; any other number is not the window's.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void ShowDefaultExplain() override;

    // The page a box's number belongs to, null when none (or when that tab was not added).
    CNStrTabDlg* PageOfBox(SI16 msgNumber) const;
};
