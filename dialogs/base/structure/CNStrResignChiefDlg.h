#pragma once
// CNStrResignChiefDlg: the chief's tab that gives up the structure's post.
// Least form: built from its layout; its controls answer nothing yet.
#include "dialogs/base/structure/CNStrTabDlg.h"

class CNStrResignChiefDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_NStrResignChief.ddf";
    static constexpr const char* kDialogName = "dialog_resignchief";

    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override {
        (void)event;
        (void)controlId;
        (void)control;
    }
};
