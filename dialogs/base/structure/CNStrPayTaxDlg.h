#pragma once
// CNStrPayTaxDlg: the chief's tab that pays the structure's tax to the village (5106).
#include "dialogs/base/structure/CNStrTabDlg.h"

class CNStrPayTaxDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_NStrPayTaxDlg.ddf";
    static constexpr const char* kDialogName = "dialog_strpaytax";
    enum : SI32 { MAP_MONEY = 0, MAP_PAYTAX = 1 };

    void InitDlg() override;
    // A click of the pay button: refused for a non-chief and an amount of 0 or less, else sent.
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
};
