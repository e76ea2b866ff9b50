#pragma once
// CNHuntmapInfoDlg (24): the hunting-map page of the information book. The player picks a hunting
// area of Data/HuntmapInfo.txt; the page lists the maps behind that area's gate and, for a chosen
// map, shows its picture, where its entrance lies with the level it asks, and the monsters of its
// groups. A monster row opens in the second book; the warp button takes the player to the area or,
// with the in-map warp switch, to the chosen map itself.
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "common/records/DialogIndexEntry.h"
#include "dialogs/entry/infobook/CNInfoPageDlg.h"

class CNHuntmapInfoDlg : public CNInfoPageDlg {
public:
    static constexpr SI16 kIndex = DLG_HUNTMAPINFO;
    static constexpr SI32 kMaxAreas = 400;
    static constexpr SI32 kMonsterRows = 25;
    static constexpr SI32 kMaxDestination = 400;
    static constexpr SI32 QUEST_CLEAR_HUNTMAPINFODLG = 98;
    static constexpr const char* kAreaFile = "Data/HuntmapInfo.txt";
    static constexpr const char* kGatewaySpr = "HuntMapInfo/gateway.SPR";
    static constexpr const char* kPictureSpr = "HuntMapInfo/huntmapinfo.SPR";
    enum : SI16 {
        ID_LABEL1 = 146,
        ID_LABEL3 = 147,
        ID_WARP = 148,
        ID_MONSTERS = 150,
        ID_MAPS = 151,
        ID_AREAS = 152,
        ID_MAP_TEXT = 153,
        ID_AUTOLIST = 133,
        ID_SEARCH_EDIT = 134,
        ID_ACCEPT = 135,
        ID_BACK = 136,
    };
    enum : SI32 { MODE_AREA = 0, MODE_MAP = 1 };

    CNHuntmapInfoDlg();

    void OpenPage() override;
    void ClosePage() override;
    void SelectByName(const char* name) override;
    void Action() override;
    void DrawBack(SI16 x, SI16 y) override;

    // The areas of the file whose map code resolves, each with its name in the area combo box.
    bool LoadAreas();
    void FillMapList(SI32 area, const char* name);
    void ShowMap(const char* name);
    // From the monster and residents pages: the one map alone, the area text blank.
    void ShowMapByLink(const char* name);
    void OnEvent(SI32 event, SI32 controlId) override;

    SI32 GetMode() const { return m_siMode; }
    SI32 GetSelectedArea() const { return m_siSelectedArea; }
    SI32 GetSelectedMapRow() const { return m_siSelectedMapRow; }
    SI32 GetPictureFrame() const { return m_siPictureFrame; }
    SI32 GetAreaCount() const { return static_cast<SI32>(m_areaKeys.size()); }
    SI32 GetAreaKey(SI32 area) const;
    bool AreSpritesLoaded() const { return m_clGateway.IsLoaded() && m_clPicture.IsLoaded(); }
    CComboBox* GetAreaList() const { return m_pAreas; }
    CListBox* GetMapList() const { return m_pMaps; }
    CListBox* GetMonsterList() const { return m_pMonsters; }
    CEditBox* GetMapText() const { return m_pMapText; }
    CButton* GetWarpButton() const { return m_pWarp; }

protected:
    void CreateControls(CInterfaceFactory& factory) override;
    std::vector<std::string> AutoCandidates() const override;

private:
    struct sAreaRow {
        SI32 siText;
        bool bResolved;
        SI32 siKey;
    };
    // The rows of the area file; false (reported once per page) when it cannot be read.
    bool ReadAreaRows(std::vector<sAreaRow>& rows) const;
    void Warp();
    void OpenMonsterLink();

    std::vector<SI32> m_areaKeys;
    SI32 m_siMode = MODE_AREA;
    SI32 m_siSelectedArea = -1;
    SI32 m_siSelectedMapRow = -1;
    SI32 m_siPictureFrame = 0;
    mutable bool m_bAreaFileReported = false;
    CSprFile m_clGateway;
    CSprFile m_clPicture;
    CStaticText* m_pLabel1 = nullptr;
    CStaticText* m_pLabel3 = nullptr;
    CButton* m_pWarp = nullptr;
    CListBox* m_pMonsters = nullptr;
    CListBox* m_pMaps = nullptr;
    CComboBox* m_pAreas = nullptr;
    CEditBox* m_pMapText = nullptr;
};
