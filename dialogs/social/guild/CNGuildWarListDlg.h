#pragma once
// CNGuildWarListDlg: the guild house's guild war page.
// Least form: built from its layout; its controls answer nothing yet.
#include "dialogs/base/structure/CNStrTabDlg.h"

class CNGuildWarListDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_GuildWarList.ddf";
    static constexpr const char* kDialogName = "dialog_guildwarlist";

    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override {
        (void)event;
        (void)controlId;
        (void)control;
    }
};
