#pragma once
// The guild dungeons of the play match NPC: the list of dungeons with their holding guild and two
// amounts, the selected dungeon's reward item with its counts per tier (261); and the application
// for a dungeon map with the guilds that applied and their values (262, guild masters apply). Main
// thread only.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexSocial.h"
#include "interface/CDialogController.h"

class CButton;
class CComboBox;
class CListBox;
class CStaticText;

class CNGuildDungeonDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_GUILDDUNGEON;
    enum : SI16 {
        ID_DUNGEONS = 671,
        ID_APPLY = 672,
        ID_FRAME = 673,
        ID_ITEMIMAGE = 674,
        ID_ITEMNAME = 675,
        ID_TIERS = 676,
    };

    CNGuildDungeonDlg();
    ~CNGuildDungeonDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    void DrawFront(SI16 x, SI16 y) override;
    // The body of 2945: a row for each map above 0, the map index as the row's data word.
    void SetList(const UI8* body, UI32 size);
    // The reward item and tiers of the selected dungeon from the guild dungeon item table.
    void ShowReward();

    SI32 GetRewardItem() const { return m_siRewardItem; }
    CListBox* GetDungeons() const { return m_pDungeons.get(); }
    CListBox* GetTiers() const { return m_pTiers.get(); }
    CStaticText* GetItemName() const { return m_pItemName.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    bool m_bBuilt = false;
    SI32 m_siRewardItem = 0;
    std::unique_ptr<CListBox> m_pDungeons;
    std::unique_ptr<CButton> m_pApply;
    std::unique_ptr<CStaticText> m_pFrame;
    std::unique_ptr<CStaticText> m_pItemImage;
    std::unique_ptr<CStaticText> m_pItemName;
    std::unique_ptr<CListBox> m_pTiers;
};

class CNGuildDungeonApplyDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_GUILDDUNGEONAPPLY;
    static constexpr SI32 kApplicants = 50;
    enum : SI16 { ID_MAPS = 677, ID_STATUS = 678, ID_APPLY = 679, ID_HELP = 680 };

    CNGuildDungeonApplyDlg();
    ~CNGuildDungeonApplyDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    // Asks for the chosen map's applicants when a map is chosen.
    void RequestStatus();
    // The body of 2941: the applicants by value, largest first, as the exchange order leaves them;
    // empty names make no row.
    void SetStatus(const UI8* body, UI32 size);
    void Apply();

    SI32 GetChosenMap() const { return m_siChosenMap; }
    CComboBox* GetMaps() const { return m_pMaps.get(); }
    CListBox* GetStatus() const { return m_pStatus.get(); }
    CButton* GetApplyButton() const { return m_pApply.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    bool m_bBuilt = false;
    SI32 m_siChosenMap = 0;
    std::unique_ptr<CComboBox> m_pMaps;
    std::unique_ptr<CListBox> m_pStatus;
    std::unique_ptr<CButton> m_pApply;
    std::unique_ptr<CButton> m_pHelp;
};
