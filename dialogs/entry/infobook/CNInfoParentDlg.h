#pragma once
// CNInfoParentDlg (227, and the second book 231): the information book with its five pages behind
// the tabs 372 (items) to 376 (residents). It builds its pages once, hidden; every later Create
// toggles it (shows it when it is not active, hides it when it is). It gives the current page its
// Action every 400 ms, forwards the warp answers 3, 4 and 5 to the hunting-map, village and
// residents pages, and opens a page by tab and name. Hiding the first book hides the second too.
#include <memory>

#include "NLib/NDataTypes.h"
#include "client/dialogtable/CommandFaces.h"
#include "common/records/DialogIndexEntry.h"
#include "client/dialogtable/InfoBookFace.h"
#include "interface/CDialogController.h"

class CButton;
class CNInfoPageDlg;

class CNInfoParentDlg : public CDialogBase, public cltInfoParentFace {
public:
    static constexpr SI16 kMainIndex = DLG_INFOPARENT0;
    static constexpr SI16 kSecondIndex = DLG_INFOPARENT1;
    static constexpr SI32 kPageCount = 5;
    static constexpr UI32 kActionInterval = 400;
    static constexpr SI32 kTickCycle = 30;  // the tick counter runs 1 to 30, then again
    static constexpr SI16 kCurrentTabWeight = 700;
    static constexpr SI16 kOtherTabWeight = 400;
    enum : SI16 {
        TAB_ITEM = 372,
        TAB_MONSTER = 373,
        TAB_HUNT = 374,
        TAB_VILLAGE = 375,
        TAB_NPC = 376,
    };
    // The warp confirmations' message numbers of the hunting-map, village and residents pages.
    enum : SI16 { MSG_HUNT_WARP = 3, MSG_VILLAGE_WARP = 4, MSG_NPC_WARP = 5 };

    explicit CNInfoParentDlg(SI16 index);
    ~CNInfoParentDlg() override;

    // The first time the frame (NInterface/Data/NInfoDlg/dlg_Ninfo_parent.ddf with the find switch,
    // dlg_Ninfo_parent_J.ddf without; built in code when the layout is missing), the tabs and the
    // five pages (each page's Create with the book as parent); hidden. Later: ShowPage when the book
    // is not active, else Hide.
    void Create() override;
    // While the book is shown: the tick counter and the current page's Action.
    void Action() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;

    // Shows the book and makes it active; a created, visible current page runs its Action once (the
    // item page after its OpenPage), the residents page always.
    void ShowPage() override;
    // The page of the tab becomes current: the tick counter restarts, its OpenPage, the others'
    // ClosePage, and the tabs' styles.
    void SelectPage(SI16 tab);
    // The first book hides the second one and then itself; the second only itself.
    void Hide() override;
    // The village tab.
    void ShowVillages();
    // Shown through ShowPage and not hidden since.
    bool IsActive() const { return m_bActive && IsShown(); }
    SI32 GetTick() const { return m_siTick; }
    // Opens the book at the tab with the page's entry of the name.
    void OpenPageByName(SI16 tab, const char* name) override;

    SI16 GetIndex() const { return m_siIndex; }
    SI16 GetCurrentTab() const { return m_siCurrentTab; }
    CNInfoPageDlg* GetPage(SI16 tab) const;
    CNInfoPageDlg* GetCurrentPage() const { return GetPage(m_siCurrentTab); }
    CButton* GetTab(SI16 tab) const;

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    void Build();
    void StyleTabs();

    SI16 m_siIndex;
    SI16 m_siCurrentTab = TAB_ITEM;
    SI32 m_siTick = 0;
    bool m_bActive = false;
    std::unique_ptr<CNInfoPageDlg> m_pPages[kPageCount];
    std::unique_ptr<CButton> m_pTabs[kPageCount];
};
