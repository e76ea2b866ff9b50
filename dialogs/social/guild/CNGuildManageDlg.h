#pragma once
// CNGuildManageDlg: the guild-house chief's page of the village's guilds with their registration
// state; the chief accepts or refuses a guild's registration at this guild house through a question
// box of the guild house window.
#include "dialogs/base/structure/CNStrTabDlg.h"

class CNGuildManageDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_GuildManage.ddf";
    static constexpr const char* kDialogName = "dialog_guildmanage";
    static constexpr SI32 kGuilds = 50;
    enum : SI32 { MAP_LIST = 0, MAP_ACCEPT = 1, MAP_REFUSE = 2 };

    // Maps the controls and sets up the list's columns.
    void InitDlg() override;
    // The 50 rows again from the guild manager's records.
    void Refresh();
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;

private:
    void OnSelect();
    // The box of the selected guild: accept (true) or refuse.
    void Ask(bool accept);
};
