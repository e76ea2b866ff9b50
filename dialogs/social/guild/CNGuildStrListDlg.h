#pragma once
// CNGuildStrListDlg: the guild house's list of the village's guilds.
// Least form: built from its layout; its controls answer nothing yet.
#include "dialogs/base/structure/CNStrTabDlg.h"

class CNGuildStrListDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_GuildStrList.ddf";
    static constexpr const char* kDialogName = "dialog_guildstrlist";
    static constexpr SI32 kGuilds = 50;

    // The rows again from the guild manager's records; the least form only counts the calls.
    void Refresh() { ++m_siRefreshCount; }
    SI32 m_siRefreshCount = 0;
    // The member counts of the list's guilds, as the guild-list answer gives them.
    void SetMemberCounts(const SI16* counts, SI32 count) {
        for (SI32 i = 0; i < kGuilds; ++i) m_siMemberCount[i] = counts && i < count ? counts[i] : 0;
    }
    SI16 GetMemberCount(SI32 i) const { return i >= 0 && i < kGuilds ? m_siMemberCount[i] : 0; }

    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override {
        (void)event;
        (void)controlId;
        (void)control;
    }

private:
    SI16 m_siMemberCount[kGuilds] = {};
};
