#pragma once
// CNStrRepairDlg: the chief's tab that repairs the structure.
// Least form: built from its layout; its controls answer nothing yet.
#include "dialogs/base/structure/CNStrTabDlg.h"

class CNStrRepairDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_NStrRepair.ddf";
    static constexpr const char* kDialogName = "dialog_strrepair";

    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override {
        (void)event;
        (void)controlId;
        (void)control;
    }
};
