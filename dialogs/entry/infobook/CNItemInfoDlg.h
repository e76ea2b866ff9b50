#pragma once
// CNItemInfoDlg (23): the item page of the information book. The player picks an item type and an
// item; the page shows its picture, its description with the make line, its explanation, what making
// it takes, its materials with how many the player holds, the monsters that drop it and the items
// made from it; rows of the three lists open in the second book. It reports the item tutorials'
// quest conditions.
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexEntry.h"
#include "dialogs/entry/infobook/CNInfoPageDlg.h"

class CNItemInfoDlg : public CNInfoPageDlg {
public:
    static constexpr SI16 kIndex = DLG_ITEMINFO;
    static constexpr SI32 kTypeCount = 42;
    static constexpr SI32 kListRows = 100;
    static constexpr UI32 kOwnInterval = 400;
    static constexpr UI32 kOpenInterval = 5000;
    enum : SI16 {
        ID_TYPE = 115,
        ID_NAME = 116,
        ID_LABEL1 = 117,  // to 123
        ID_DESCRIPTION = 124,
        ID_EXPLAIN = 125,
        ID_REQUIREMENTS = 126,
        ID_MATERIALS = 127,
        ID_MONSTERS = 128,
        ID_PRODUCTS = 129,
        ID_PICTURE_FRAME = 130,
        ID_INFO_BUTTON = 131,
        ID_PROPERTY_BUTTON = 132,
        ID_AUTOLIST = 133,
        ID_SEARCH_EDIT = 134,
        ID_ACCEPT = 135,
        ID_BACK = 136,
    };
    // The clear conditions the page reports.
    enum : SI32 {
        QUEST_CLEAR_ITEMINFO = 16,
        QUEST_CLEAR_ITEMINFODLG = 24,
        QUEST_CLEAR_CLICKITEMINFO = 84,
        QUEST_CLEAR_CLICKITEMPROPERTY = 141,
    };

    CNItemInfoDlg();

    void OpenPage() override;
    void ClosePage() override;
    void SelectByName(const char* name) override;
    void Action() override;
    void MarkRefresh() override { m_siRefresh = 1; }
    void DrawFront(SI16 x, SI16 y) override;

    void FillTypeList(bool all);
    void FillNameList(SI32 typeIndex);
    void ShowItem(const char* name);
    void SelectAndShow(const char* name);
    void OnEvent(SI32 event, SI32 controlId) override;

    // Where DrawFront puts the picture for the offset; false when it draws none.
    bool GetPicturePlace(SI16 x, SI16 y, SI32* px, SI32* py) const;

    SI32 GetCurrentType() const { return m_siCurrentType; }
    SI16 GetCurrentName() const { return m_siCurrentName; }
    SI32 GetShownUnique() const { return m_siShownUnique; }
    SI32 GetPictureFile() const { return m_siPictureFile; }
    SI32 GetPictureFrame() const { return m_siPictureFrame; }
    bool IsRefreshSet() const { return m_siRefresh != 0; }
    SI32 GetTypeOfEntry(SI32 entry) const { return entry >= 0 && entry < kTypeCount ? m_siTypePos[entry] : -1; }
    CComboBox* GetTypeBox() const { return m_pType; }
    CComboBox* GetNameBox() const { return m_pName; }
    CEditBox* GetDescription() const { return m_pDescription; }
    CEditBox* GetExplain() const { return m_pExplain; }
    CEditBox* GetRequirements() const { return m_pRequirements; }
    CListBox* GetMaterials() const { return m_pMaterials; }
    CListBox* GetMonsters() const { return m_pMonsters; }
    CListBox* GetProducts() const { return m_pProducts; }
    CButton* GetInfoButton() const { return m_pInfoButton; }
    CButton* GetPropertyButton() const { return m_pPropertyButton; }

protected:
    void CreateControls(CInterfaceFactory& factory) override;
    // The items of the information table that the lists show, in table order.
    std::vector<std::string> AutoCandidates() const override;

private:
    void FillMaterials(SI32 unique);
    // A list box link into the second book's page of the tab.
    void OpenLink(CListBox* list, SI16 tab, SI16 lastColumn);

    SI32 m_siTypePos[kTypeCount] = {};
    SI32 m_siTypeEntries = 0;
    SI32 m_siCurrentType = -1;
    SI16 m_siCurrentName = -1;
    SI32 m_siPictureFile = 0;
    SI32 m_siPictureFrame = -1;
    SI32 m_siShownUnique = 0;
    SI32 m_siRefresh = 0;
    CComboBox* m_pType = nullptr;
    CComboBox* m_pName = nullptr;
    CStaticText* m_pLabels[7] = {};
    CEditBox* m_pDescription = nullptr;
    CEditBox* m_pExplain = nullptr;
    CEditBox* m_pRequirements = nullptr;
    CListBox* m_pMaterials = nullptr;
    CListBox* m_pMonsters = nullptr;
    CListBox* m_pProducts = nullptr;
    CImageStatic* m_pPictureFrame = nullptr;
    CButton* m_pInfoButton = nullptr;
    CButton* m_pPropertyButton = nullptr;
};
