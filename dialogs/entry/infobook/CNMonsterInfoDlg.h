#pragma once
// CNMonsterInfoDlg (33): the monster page of the information book. The player picks a monster from a
// list sorted by name or by level; the page shows its description, portrait, drops with their
// chances and the places where it lives. A drop or a place opens in the second book; showing a
// monster reports the quest condition of searching it.
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexEntry.h"
#include "dialogs/entry/infobook/CNInfoPageDlg.h"

class CNMonsterInfoDlg : public CNInfoPageDlg {
public:
    static constexpr SI16 kIndex = DLG_MONSTERINFO;
    static constexpr SI32 kKindCount = 400;
    static constexpr SI32 kNameSize = 50;
    static constexpr SI32 kPlaceRows = 100;
    static constexpr SI32 QUEST_CLEAR_SEARCHMONSTERINFO = 99;
    enum : SI16 {
        ID_SELECT_LABEL = 290,
        ID_MONSTERS = 291,
        ID_NAME_SORT = 292,
        ID_LEVEL_SORT = 293,
        ID_SEARCH_DETAIL = 294,
        ID_PORTRAIT = 295,
        ID_INFO = 297,
        ID_ITEM_LABEL = 298,
        ID_ITEMS = 299,
        ID_PLACE_LABEL = 300,
        ID_PLACES = 301,
        ID_AUTOLIST = 304,
        ID_SEARCH_EDIT = 305,
        ID_ACCEPT = 306,
        ID_BACK = 307,
    };
    enum : SI32 { SORT_NAME = 0, SORT_LEVEL = 1 };

    CNMonsterInfoDlg();

    void SelectByName(const char* name) override;
    void SetData(const sInfoPageLink* link) override;
    void Action() override;

    bool FillMonsterList();
    void ShowMonster(const char* name);
    void SelectAndShow(const char* name);
    void OnEvent(SI32 event, SI32 controlId) override;

    SI32 GetSortMode() const { return m_siSortMode; }
    // How often the list was built (each build clears and refills the combo box).
    SI32 GetFillCount() const { return m_siFillCount; }
    CComboBox* GetMonsterList() const { return m_pMonsters; }
    CRadioButton* GetNameSort() const { return m_pNameSort; }
    CRadioButton* GetLevelSort() const { return m_pLevelSort; }
    CEditBox* GetInfoEdit() const { return m_pInfo; }
    CImageStatic* GetPortrait() const { return m_pPortrait; }
    CListBox* GetItemList() const { return m_pItems; }
    CListBox* GetPlaceList() const { return m_pPlaces; }
    CButton* GetSearchDetail() const { return m_pSearchDetail; }

protected:
    void CreateControls(CInterfaceFactory& factory) override;
    std::vector<std::string> AutoCandidates() const override;

private:
    void OpenLink(SI16 tab, const std::string& name) const;

    char m_szNames[kKindCount][kNameSize] = {};
    SI32 m_siSortMode = SORT_NAME;
    SI32 m_siFillCount = 0;
    CStaticText* m_pSelectLabel = nullptr;
    CComboBox* m_pMonsters = nullptr;
    CRadioButton* m_pNameSort = nullptr;
    CRadioButton* m_pLevelSort = nullptr;
    CButton* m_pSearchDetail = nullptr;
    CImageStatic* m_pPortrait = nullptr;
    CEditBox* m_pInfo = nullptr;
    CStaticText* m_pItemLabel = nullptr;
    CListBox* m_pItems = nullptr;
    CStaticText* m_pPlaceLabel = nullptr;
    CListBox* m_pPlaces = nullptr;
};
