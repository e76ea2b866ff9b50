#pragma once
// The quest information window (346): two tabs, the going quests and the all-quests guide, which
// lists the quest-giving system NPCs of the beginner, manufacture and world categories.
#include <array>
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexQuest.h"
#include "dialogs/quest/dungeon/DungeonParts.h"
#include "interface/CDialogController.h"

class CNQuestInfoGoingQuestDlg;

// The all-quests page (348).
class CNQuestInfoAllQuestDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_QUESTINFOALLQUEST;
    static constexpr SI16 kMaxShownRows = 19;
    enum : SI16 { ID_BEGINNER = 472, ID_MANUFACTURE = 473, ID_WORLD = 474, ID_LIST = 475 };
    static constexpr SI16 kSelectedFrame = 12;

    CNQuestInfoAllQuestDlg();
    ~CNQuestInfoAllQuestDlg() override;

    void Build(CDialogController* parent);
    void Action() override {}
    void OnEvent(SI32 event, SI32 controlId);

    // The category of the button (472..474): its NPCs listed, the list under the button.
    void SelectCategory(SI16 id);
    void FillNPCList(SI32 category);
    // At most 19 rows high; the scroll bar beside it.
    void FitList();

    template <class T>
    T* Control(SI16 id) const {
        return m_clControls.Get<T>(id);
    }

private:
    dungeondialogs::cltControlSet m_clControls;
    std::array<SI16, 3> m_siButtonY{};
    SI16 m_siBarOffset = 0;  // the scroll bar's x from the list's
};

class CNQuestInfoParentDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_QUESTINFOPARENT;
    static constexpr UI32 kActionMs = 1000;
    static constexpr SI32 kOpenCondition = 160;
    enum : SI16 { ID_SUBTITLE = 462, ID_GOING_TAB = 463, ID_ALL_TAB = 464, ID_OK = 465 };
    enum : SI32 { TAB_GOING = 0, TAB_ALL = 1 };

    CNQuestInfoParentDlg();
    ~CNQuestInfoParentDlg() override;

    // A second call deletes the window.
    void Create() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId);
    void SelectTab(SI32 tab);

    SI32 GetTab() const { return m_siTab; }
    CNQuestInfoGoingQuestDlg* GetGoingPage() const { return m_pGoing.get(); }
    CNQuestInfoAllQuestDlg* GetAllPage() const { return m_pAll.get(); }
    template <class T>
    T* Control(SI16 id) const {
        return m_clControls.Get<T>(id);
    }

private:
    bool m_bBuilt = false;
    SI32 m_siTab = TAB_GOING;
    dungeondialogs::cltControlSet m_clControls;
    std::unique_ptr<CNQuestInfoGoingQuestDlg> m_pGoing;
    std::unique_ptr<CNQuestInfoAllQuestDlg> m_pAll;
};
