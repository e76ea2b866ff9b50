#pragma once
// CNGuildStrUserDlg: the guild house's page that founds a guild (name, level, money and no guild
// yet), asks to register the own guild at this guild house or moves it here. Each passes to a
// question box of the guild house window, which sends the request.
#include "dialogs/base/structure/CNStrTabDlg.h"

class CNGuildStrUserDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_GuildStrUser.ddf";
    static constexpr const char* kDialogName = "dialog_guildstruser";
    static constexpr SI32 kNameBuffer = 13;  // at most 12 bytes of name
    static constexpr SI32 kFoundLevel = 40;
    static constexpr SI64 kFoundMoney = 1000000;
    static constexpr SI32 kOpenCondition = 147;
    enum : SI32 { MAP_NAME = 0, MAP_CREATE = 1, MAP_REGISTER = 2, MAP_MOVE = 3, MAP_CONTRACT = 4 };

    void InitDlg() override;
    // Shown, the visit is reported.
    void Show() override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;

private:
    void OnCreate();
    void OnRegister();
    void OnMove();
};
