#pragma once
// CNBankDlg (169): the village bank's structure window. Every visitor gets the account page and the
// bank's information; the bank's chief also the fee rate, tax, repair and resign pages. The account
// page's two questions (close the account, withdraw everything) are answered here and passed on to
// it. Main thread only.
#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexStructures.h"
#include "dialogs/base/structure/CNStrBaseDlg.h"

class CNBankUserDlg;

class CNBankDlg : public CNStrBaseDlg {
public:
    static constexpr SI16 kIndex = DLG_BANK;
    static constexpr SI32 kPortraitFrame = 1;
    static constexpr UI32 kActionInterval = 200;
    static constexpr SI32 kDefaultExplainText = 1452;
    static constexpr const char* kFolder = "NInterface/Data/NStructureDlg/";

    void Create() override;
    // Boxes 0 and 1 go to the account page; others are not the bank's.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void ShowDefaultExplain() override;

    CNBankUserDlg* GetUserPage() const;
};
