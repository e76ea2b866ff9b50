#pragma once
// CNInfoParentDlg (227, and the second book 231): the information book with its five pages behind
// the tabs 372 (items) to 376 (residents). The least the pages need of it: it builds its pages, gives
// the current page its Action every 400 ms, forwards the warp answers 3, 4 and 5 to the hunting-map,
// village and residents pages, and opens a page by tab and name.
#include <memory>

#include "NLib/NDataTypes.h"
#include "interface/CDialogController.h"

class CButton;
class CNInfoPageDlg;

class CNInfoParentDlg : public CDialogBase {
public:
    static constexpr SI16 kMainIndex = 227;
    static constexpr SI16 kSecondIndex = 231;
    static constexpr SI32 kPageCount = 5;
    static constexpr UI32 kActionInterval = 400;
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

    // The frame, the tabs and the five pages (each page's Create with the book as parent); hidden.
    void Create() override;
    // The current page's Action.
    void Action() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;

    // Shows the book; a created, visible current page runs its Action once (the item page after its
    // OpenPage).
    void ShowPage();
    // The page of the tab becomes current: its OpenPage, the others' ClosePage.
    void SelectPage(SI16 tab);
    // Opens the book at the tab with the page's entry of the name.
    void OpenPageByName(SI16 tab, const char* name);

    SI16 GetIndex() const { return m_siIndex; }
    SI16 GetCurrentTab() const { return m_siCurrentTab; }
    CNInfoPageDlg* GetPage(SI16 tab) const;
    CNInfoPageDlg* GetCurrentPage() const { return GetPage(m_siCurrentTab); }
    CButton* GetTab(SI16 tab) const;

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    SI16 m_siIndex;
    SI16 m_siCurrentTab = TAB_ITEM;
    std::unique_ptr<CNInfoPageDlg> m_pPages[kPageCount];
    std::unique_ptr<CButton> m_pTabs[kPageCount];
};
