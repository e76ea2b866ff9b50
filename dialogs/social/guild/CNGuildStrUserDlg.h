#pragma once
// CNGuildStrUserDlg: the guild house's page that founds a guild, registers it here or moves it here.
// Least form: built from its layout; its controls answer nothing yet.
#include "dialogs/base/structure/CNStrTabDlg.h"

class CNGuildStrUserDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_GuildStrUser.ddf";
    static constexpr const char* kDialogName = "dialog_guildstruser";

    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override {
        (void)event;
        (void)controlId;
        (void)control;
    }
};
