#pragma once
// CNHuntDlg (174): the village hunting ground's structure window. Visitors get the entry page and
// the ground's information; the chief also the monsters and storage, tax, repair and resign pages
// and, on a second row, the move to another hunting map. Main thread only.
#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexStructures.h"
#include "dialogs/base/structure/CNStrBaseDlg.h"

class CNHuntChangeMapDlg;

class CNHuntDlg : public CNStrBaseDlg {
public:
    static constexpr SI16 kIndex = DLG_HUNT;
    static constexpr SI32 kPortraitFrame = 0;
    static constexpr UI32 kActionInterval = 200;
    static constexpr SI32 kDefaultExplainText = 2153;

    void Create() override;
    // Box 10 goes to the change-map page; others are not the hunting ground's.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void DrawAfter(CSurface16* surface, SI16 x, SI16 y) override;
    void ShowDefaultExplain() override;

    CNHuntChangeMapDlg* GetChangeMapPage() const;
};
