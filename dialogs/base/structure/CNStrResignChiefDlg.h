#pragma once
// CNStrResignChiefDlg: the chief's tab that gives up the structure's post (1112).
#include "dialogs/base/structure/CNStrTabDlg.h"

class CNStrResignChiefDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_NStrResignChief.ddf";
    static constexpr const char* kDialogName = "dialog_resignchief";
    enum : SI32 { MAP_RESIGN = 0 };

    void InitDlg() override { SetControlMap(MAP_RESIGN, "button_resign"); }
    // A click of the resign button: the chief sends the post record, anybody else is refused.
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
};
