#pragma once
// CNGuildManageDlg: the guild-house chief's page of the guilds that asked to register here.
// Least form: built from its layout; its controls answer nothing yet.
#include "dialogs/base/structure/CNStrTabDlg.h"

class CNGuildManageDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_GuildManage.ddf";
    static constexpr const char* kDialogName = "dialog_guildmanage";

    // The rows again from the guild manager's records; the least form only counts the calls.
    void Refresh() { ++m_siRefreshCount; }
    SI32 m_siRefreshCount = 0;

    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override {
        (void)event;
        (void)controlId;
        (void)control;
    }
};
