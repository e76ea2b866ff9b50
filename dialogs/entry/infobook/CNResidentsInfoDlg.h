#pragma once
// CNResidentsInfoDlg (26): the residents page of the information book. It lists the system NPCs and,
// for the chosen one, shows its portrait, its description and where it can be found: a fixed text for
// most, the server's answer of villages and maps for the others. A village place can be warped to.
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexEntry.h"
#include "dialogs/entry/infobook/CNInfoPageDlg.h"

class CNResidentsInfoDlg : public CNInfoPageDlg {
public:
    static constexpr SI16 kIndex = DLG_RESIDENTSINFO;
    static constexpr SI32 kDescriptionSize = 512;
    static constexpr SI32 kVillagePlaces = 88;  // place bytes 1..88 are villages, above them maps
    static constexpr SI32 kLinkedHuntMap = 158;
    static constexpr SI32 QUEST_CLEAR_NPCINFO = 145;
    enum : SI16 {
        ID_LABEL1 = 163,
        ID_LABEL2 = 164,
        ID_NPCS = 166,
        ID_PLACES = 167,
        ID_WARP = 168,
        ID_INFO = 169,
        ID_PORTRAIT = 170,
        ID_SEARCH_EDIT = 171,
        ID_AUTOLIST = 172,
        ID_ACCEPT = 173,
        ID_BACK = 174,
    };

    CNResidentsInfoDlg();

    void SelectByName(const char* name) override;
    void Action() override;

    void ShowNPC(SI32 entry);
    // From the hunting-map page: the kind shown with its name, the combo box's selection kept.
    void ShowNPCKind(SI32 kind, const char* name);
    void SetPlaceText(const char* text);
    // The page shows this kind now.
    bool IsCurrentKind(SI32 kind) const;
    // The places list from the answer's place bytes (0 none, 1..88 a village, above a map).
    void SetPlaces(const UI8* places, SI32 count);
    // One more row with a non-empty text.
    void AddPlaceText(const char* text);
    void OnEvent(SI32 event, SI32 controlId) override;

    SI32 GetPlaceMap() const { return m_siPlaceMap; }
    CComboBox* GetNPCList() const { return m_pNPCs; }
    CListBox* GetPlaceList() const { return m_pPlaces; }
    CEditBox* GetInfoEdit() const { return m_pInfo; }
    CButton* GetWarpButton() const { return m_pWarp; }

protected:
    void CreateControls(CInterfaceFactory& factory) override;
    std::vector<std::string> AutoCandidates() const override;

private:
    // The portrait and the description of the kind.
    void ShowFace(SI32 kind);
    // The fixed place text of the kind (the long table of ShowNPC, or the short one), 0 when the server
    // is asked.
    SI32 FixedPlaceText(SI32 kind, bool full) const;
    void RequestPlaces(SI32 kind) const;
    void Warp();

    SI32 m_siCurrentNPC = -1;  // the kind shown, minus 1
    SI32 m_siSelected = -1;
    SI32 m_siPlaceMap = -1;
    bool m_bListFilled = false;
    char m_szDescription[kDescriptionSize] = {};
    CStaticText* m_pLabel1 = nullptr;
    CStaticText* m_pLabel2 = nullptr;
    CComboBox* m_pNPCs = nullptr;
    CListBox* m_pPlaces = nullptr;
    CButton* m_pWarp = nullptr;
    CEditBox* m_pInfo = nullptr;
    CImageStatic* m_pPortrait = nullptr;
};
