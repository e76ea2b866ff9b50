#pragma once
// CNStrInfoDlg: the structure information tab: durability, the chief, the structure's money and its
// tax list (filled once per window, from the first information holding a tax entry). It refreshes
// every third tick of the frame.
#include "dialogs/base/structure/CNStrTabDlg.h"

class CNStrInfoDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_NStrInfoDlg.ddf";
    static constexpr const char* kDialogName = "dialog_strinfo";
    enum : SI32 { MAP_DURA = 0, MAP_CHIEF = 1, MAP_MONEY = 2, MAP_TAXLIST = 3 };

    void InitDlg() override;
    void Action() override;
    void NotifyEvent(SI32, SI32, CControllerObj*) override {}

    bool IsTaxListFilled() const { return m_siTaxListFilled != 0; }

private:
    SI32 m_siTaxListFilled = 0;
};
