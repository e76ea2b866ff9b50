#pragma once
// CNStrPayTaxDlg: the chief's tab that pays the structure's tax to the village.
// Least form: built from its layout; its controls answer nothing yet.
#include "dialogs/base/structure/CNStrTabDlg.h"

class CNStrPayTaxDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_NStrPayTaxDlg.ddf";
    static constexpr const char* kDialogName = "dialog_strpaytax";

    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override {
        (void)event;
        (void)controlId;
        (void)control;
    }
};
