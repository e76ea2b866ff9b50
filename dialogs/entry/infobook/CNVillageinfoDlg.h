#pragma once
// CNVillageinfoDlg (34): the village page of the information book. The player picks one of the
// rankings and lists of the villages; the page builds the list from the village manager (the
// villages, the war declarations) or ranks the values the server answers. Choosing a village asks
// the server for its information, which fills the text box; the warp button takes the player there.
// In city-hall mode the list shows each village's general meeting and a button switches it through a
// chat command.
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexEntry.h"
#include "dialogs/entry/infobook/CNInfoPageDlg.h"

// A ranking answer read: its kind and the values by village number (kind 25: both tables).
struct sVillageRanking {
    SI16 siKind = 0;
    SI64 siValue[100] = {};
    SI64 siSecond[100] = {};
};

class CNVillageinfoDlg : public CNInfoPageDlg {
public:
    static constexpr SI16 kIndex = DLG_VILLAGEINFO;
    static constexpr SI32 kMaxDetails = 23;
    static constexpr SI32 kNameSize = 64;
    static constexpr SI32 kDescriptionSize = 256;
    static constexpr SI32 kRows = 100;
    static constexpr SI32 QUEST_CLEAR_VILLAGEDETAILINFO = 49;
    static constexpr SI32 QUEST_CLEAR_SEARCHSTOCKINFO = 148;
    static constexpr SI32 QUEST_CLEAR_SEARCHFARM = 156;
    enum : SI16 {
        ID_LABEL = 308,
        ID_DETAILS = 309,
        ID_VILLAGES = 310,
        ID_WARP = 311,
        ID_INFO = 312,
        ID_SORT = 314,
        ID_MEETING = 315,
        ID_AUTOLIST = 316,
        ID_SEARCH_EDIT = 317,
        ID_ACCEPT = 318,
        ID_BACK = 319,
    };
    enum : SI32 { DETAIL_VILLAGES = 1, DETAIL_WARS = 14 };

    struct sDetail {
        SI32 siKind;
        char szName[kNameSize];
        char szDescription[kDescriptionSize];
    };

    CNVillageinfoDlg();

    void OpenPage() override;
    void ClosePage() override;
    void SelectByName(const char* name) override;
    void Action() override;
    void OnEvent(SI32 event, SI32 controlId) override;

    // The text of the page's information box.
    void SetInfoText(const char* text);
    // The ranking answer's body: the kind and one value per village number.
    void ShowDetailList(const UI8* body, UI32 size);
    // The villages' general-meeting states with the switch to change one.
    void ShowCityHallList();
    // Every existing village, by number or by name.
    void ShowVillageList();

    // The ranking answer's body: false, out untouched, when it is shorter than its kind's 100 values
    // (an unknown kind needs only its head).
    static bool ReadRanking(const UI8* body, UI32 size, sVillageRanking& out);

    SI32 GetDetailCount() const { return m_siDetailCount; }
    const sDetail& GetDetail(SI32 i) const { return m_clDetail[i]; }
    SI32 GetDetailKind() const { return m_siDetailKind; }
    bool IsCityHallMode() const { return m_siCityHallMode != 0; }
    SI32 GetRowVillage(SI32 row) const { return row >= 0 && row < kRows ? m_siRowVillage[row] : 0; }
    CComboBox* GetDetailList() const { return m_pDetails; }
    CListBox* GetVillageList() const { return m_pVillages; }
    CEditBox* GetInfoEdit() const { return m_pInfo; }
    CButton* GetWarpButton() const { return m_pWarp; }
    CCheckBox* GetSortCheck() const { return m_pSort; }
    CButton* GetMeetingButton() const { return m_pMeeting; }

protected:
    void CreateControls(CInterfaceFactory& factory) override;
    std::vector<std::string> AutoCandidates() const override;

private:
    void AddRow(const char* text, SI32 village);
    void ClearRows();
    void ShowWarList();
    void RequestVillage(SI32 village) const;
    void SendChatCommand(const char* command) const;
    void SwitchMeeting();
    void Warp();

    sDetail m_clDetail[kMaxDetails] = {};
    SI32 m_siDetailCount = 0;
    SI32 m_siDetailKind = DETAIL_VILLAGES;
    SI32 m_siLastKind = 0;
    SI32 m_siLastVillage = 0;
    SI32 m_siCityHallMode = 0;
    bool m_bSortByName = false;
    SI32 m_siRowVillage[kRows] = {};
    SI32 m_siRowCount = 0;
    CStaticText* m_pLabel = nullptr;
    CComboBox* m_pDetails = nullptr;
    CListBox* m_pVillages = nullptr;
    CButton* m_pWarp = nullptr;
    CEditBox* m_pInfo = nullptr;
    CCheckBox* m_pSort = nullptr;
    CButton* m_pMeeting = nullptr;
};
