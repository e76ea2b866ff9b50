#pragma once
// CNGuildStrChiefDlg: the guild-house chief's page (the fee).
// Least form: built from its layout; its controls answer nothing yet.
#include "dialogs/base/structure/CNStrTabDlg.h"

class CNGuildStrChiefDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_GuildStrChief.ddf";
    static constexpr const char* kDialogName = "dialog_guildstrchief";

    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override {
        (void)event;
        (void)controlId;
        (void)control;
    }
};
