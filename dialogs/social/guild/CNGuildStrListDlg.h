#pragma once
// CNGuildStrListDlg: the guild house's first page, the guilds of the village (name, master, level,
// members) as the last guild-list answer left them in the guild manager's records 0 to 49; the
// player applies to join the selected guild, leaves the own guild or opens the own guild's window.
#include "dialogs/base/structure/CNStrTabDlg.h"

class CNGuildStrListDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_GuildStrList.ddf";
    static constexpr const char* kDialogName = "dialog_guildstrlist";
    static constexpr SI32 kGuilds = 50;
    enum : SI32 { MAP_LIST = 0, MAP_ENTER = 1, MAP_JOIN = 2, MAP_LEAVE = 3 };

    // Maps the controls, sets up the list's columns and asks for the village's guild list.
    void InitDlg() override;
    // The 50 rows again from the guild manager's records.
    void Refresh();
    // The member counts of the list's guilds, as the guild-list answer gives them.
    void SetMemberCounts(const SI16* counts, SI32 count) {
        for (SI32 i = 0; i < kGuilds; ++i) m_siMemberCount[i] = counts && i < count ? counts[i] : 0;
    }
    SI16 GetMemberCount(SI32 i) const { return i >= 0 && i < kGuilds ? m_siMemberCount[i] : 0; }
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;

private:
    void OnSelect();
    void OnEnter();
    void OnJoin();
    void OnLeave();
    void EnableButton(SI32 map, bool enable);

    SI16 m_siMemberCount[kGuilds] = {};
};
