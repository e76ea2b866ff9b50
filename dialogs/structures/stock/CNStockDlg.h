#pragma once
// CNStockDlg (170): the village stock exchange's structure window. Visitors get the trading page,
// the offering page (not where country switch 1 is on: its slot stays empty), the exchange's
// information and the public subscription; the chief also the fee rate, tax, repair and resign
// pages. The pages' questions are owned by the window, which hands the answers back. Main thread only.
#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexStructures.h"
#include "dialogs/base/structure/CNStrBaseDlg.h"

class CNStockUserDlg;
class CNStockUser2Dlg;

class CNStockDlg : public CNStrBaseDlg {
public:
    static constexpr SI16 kIndex = DLG_STOCK;
    static constexpr SI32 kPortraitFrame = 4;
    static constexpr UI32 kActionInterval = 200;
    static constexpr SI32 kDefaultExplainText = 1499;
    static constexpr SI32 kTabWidth = 65;

    void Create() override;
    // Boxes 0 and 1 go to the trading page, box 10 to the offering page; others are not the exchange's.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void ShowDefaultExplain() override;

    CNStockUserDlg* GetUserPage() const;
    CNStockUser2Dlg* GetOfferingPage() const;
};
