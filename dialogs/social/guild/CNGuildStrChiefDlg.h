#pragma once
// CNGuildStrChiefDlg: the guild-house chief's page that shows and sets the guild-house fee rate (1 to
// 10; the structure information keeps ten times the rate).
#include "dialogs/base/structure/CNStrTabDlg.h"

class CNGuildStrChiefDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_GuildStrChief.ddf";
    static constexpr const char* kDialogName = "dialog_guildstrchief";
    enum : SI32 { MAP_RATE = 0, MAP_RENT = 1, MAP_SETUP = 2, MAP_LIST = 3, MAP_SETUP2 = 4, MAP_LABEL = 5 };

    void InitDlg() override;
    // The stored fee value divided by 10 into the rate box.
    void ShowFee();
    // The setup controls usable only for the guild-house chief here, never in the tutorial village.
    void Action() override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
};
