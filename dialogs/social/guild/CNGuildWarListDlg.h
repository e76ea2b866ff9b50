#pragma once
// CNGuildWarListDlg: the guild house's guild war page. It lists the remaining reservations of one of
// the five war rooms for the day and lets the guild's master apply against a named guild for a free
// half-hour slot. Main thread only.
#include "NLib/NDataTypes.h"
#include "common/systems/cltGuildWarReserve.h"
#include "dialogs/base/structure/CNStrTabDlg.h"

class CNGuildWarListDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_GuildWarList.ddf";
    static constexpr const char* kDialogName = "dialog_guildwarlist";
    static constexpr SI32 kRooms = 5;
    static constexpr SI32 kSlots = GUILDWAR_SLOT_NUM;
    enum : SI32 { MAP_ROOM = 0, MAP_LIST = 3, MAP_RECOMMEND = 4, MAP_ENEMY = 5, MAP_APPLY = 6 };

    CNGuildWarListDlg();
    void InitDlg() override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
    // The records of an answer, 44 bytes each from index 0 (at most 48), then the list shown again.
    void SetReserves(const UI8* entries, SI32 count);
    // The rows from the records up to the first free one; the master may apply.
    void Refresh();
    void SetEnemyName(const char* name);

    SI32 GetRoom() const { return m_siRoom; }
    const sGuildWarReserveUnit& GetReserve(SI32 i) const { return m_clReserve[i]; }

private:
    void Apply();
    void RequestRoom() const;

    SI32 m_siRoom = 0;
    sGuildWarReserveUnit m_clReserve[kSlots];
};
