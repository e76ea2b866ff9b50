#pragma once
// CNMonsterInfoDlg (33): the monster page of the information book. The player picks a monster from a
// list sorted by name or by level; the page shows its description, portrait, drops with their
// chances and the places where it lives. A drop or a place opens in the second book; showing a
// monster reports the quest condition of searching it.
#include <memory>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "client/dialogtable/DialogIndex.h"
#include "dialogs/entry/infobook/CNInfoPageDlg.h"

class CButton;
class CComboBox;
class CEditBox;
class CImageStatic;
class CListBox;
class CRadioButton;
class CStaticText;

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
    ~CNMonsterInfoDlg() override;

    void Create(CDialogController* parent) override;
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
    CComboBox* GetMonsterList() const { return m_pMonsters.get(); }
    CRadioButton* GetNameSort() const { return m_pNameSort.get(); }
    CRadioButton* GetLevelSort() const { return m_pLevelSort.get(); }
    CEditBox* GetInfoEdit() const { return m_pInfo.get(); }
    CImageStatic* GetPortrait() const { return m_pPortrait.get(); }
    CListBox* GetItemList() const { return m_pItems.get(); }
    CListBox* GetPlaceList() const { return m_pPlaces.get(); }
    CButton* GetSearchDetail() const { return m_pSearchDetail.get(); }

protected:
    std::vector<std::string> AutoCandidates() const override;

private:
    void OpenLink(SI16 tab, const std::string& name) const;

    char m_szNames[kKindCount][kNameSize] = {};
    SI32 m_siSortMode = SORT_NAME;
    SI32 m_siFillCount = 0;
    std::unique_ptr<CStaticText> m_pSelectLabel;
    std::unique_ptr<CComboBox> m_pMonsters;
    std::unique_ptr<CRadioButton> m_pNameSort;
    std::unique_ptr<CRadioButton> m_pLevelSort;
    std::unique_ptr<CButton> m_pSearchDetail;
    std::unique_ptr<CImageStatic> m_pPortrait;
    std::unique_ptr<CEditBox> m_pInfo;
    std::unique_ptr<CStaticText> m_pItemLabel;
    std::unique_ptr<CListBox> m_pItems;
    std::unique_ptr<CStaticText> m_pPlaceLabel;
    std::unique_ptr<CListBox> m_pPlaces;
};
