#pragma once
// CNStrInfoDlg: the structure information tab (durability, chief, money, tax list).
// Least form: built from its layout; its controls answer nothing yet.
#include "dialogs/base/structure/CNStrTabDlg.h"

class CNStrInfoDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_NStrInfoDlg.ddf";
    static constexpr const char* kDialogName = "dialog_strinfo";

    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override {
        (void)event;
        (void)controlId;
        (void)control;
    }
};
