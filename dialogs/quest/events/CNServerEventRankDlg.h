#pragma once
// The server event rank panel (337): the overall and today's ranking of the game servers and the
// ranking of the best players, one tab each. It starts as one button and expands to the list.
#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexQuest.h"
#include "common/protocol/Msg8100ServerEventBodies.h"
#include "dialogs/quest/dungeon/DungeonParts.h"
#include "interface/CDialogController.h"

class CListBox;

class CNServerEventRankDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_SERVEREVENTRANK;
    enum : SI16 { ID_SERVER = 403, ID_DAILY = 404, ID_PERSONAL = 405, ID_BIG = 406, ID_SMALL = 407, ID_LIST = 408 };
    enum : SI32 { TAB_NONE = -1, TAB_SERVER = 0, TAB_PERSONAL = 1, TAB_DAILY = 2 };
    // English, QZT China and Europe show no overall ranking.
    static constexpr UI32 kNoOverallAreas = 200;

    CNServerEventRankDlg();
    ~CNServerEventRankDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);

    // What the server event's handlers hand the window (virtual: the handlers' tests stand a
    // recording double in for it).
    // The record with the servers' names written; the current tab's list is filled.
    virtual void SetRankInfo(const cltServerEventRankInfo& info);
    // One list copied in at its offset (0, 160 or 320); the list shown stays as it was.
    virtual void SetRankList(UI32 offset, const UI8* list, UI32 size);

    void SetExpanded(bool expanded);
    void SelectTab(SI32 tab);
    void SetColumns(SI32 tab);
    void FillList(SI32 tab);

    SI32 GetTab() const { return m_siTab; }
    CListBox* List() const;
    template <class T>
    T* Control(SI16 id) const {
        return m_clControls.Get<T>(id);
    }

private:
    void ShowTab(SI32 tab);

    dungeondialogs::cltControlSet m_clControls;
    cltServerEventRankInfo m_clInfo;
    SI32 m_siTab = TAB_NONE;
};
