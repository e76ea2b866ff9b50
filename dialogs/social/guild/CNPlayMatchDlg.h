#pragma once
// The battle-zone NPC's menu (129): the black-army application for 5,000 money, the MVP ranking,
// and the guild dungeons (with country switch 160 the newer layout's two buttons open 387 and 388
// instead); and the black-army MVP ranking (202): the five best of one of 15 war maps. A second
// open of either closes it. Main thread only.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexSocial.h"
#include "interface/CDialogController.h"

class CButton;
class CComboBox;
class CListBox;
class CStaticText;

class CNPlayMatchDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_PLAYMATCH;
    static constexpr SI32 kApplyFee = 5000;
    enum : SI16 {
        ID_PORTRAIT = 4055,
        ID_TEXT = 4056,
        ID_APPLY = 4057,
        ID_MVP = 4058,
        ID_DUNGEON = 4059,
        ID_BATTLE = 4060,
        ID_HUNTINGMAP = 667,
        ID_BATTLEGUILD = 668,
    };

    CNPlayMatchDlg();
    ~CNPlayMatchDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    // The NPC's words replaced, in the text's own format; null changes nothing.
    void SetResultText(const char* text);
    void Hide() { DeleteDialog(); }

    CStaticText* GetText() const { return m_pText.get(); }
    CStaticText* GetPortrait() const { return m_pPortrait.get(); }
    // Null where the layout of the country switch has no such button.
    CButton* GetButton(SI16 id) const;

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    std::unique_ptr<CStaticText> m_pPortrait;
    std::unique_ptr<CStaticText> m_pText;
    std::unique_ptr<CButton> m_pApply;
    std::unique_ptr<CButton> m_pMVP;
    std::unique_ptr<CButton> m_pDungeon;
    std::unique_ptr<CButton> m_pBattle;
    std::unique_ptr<CButton> m_pHuntingMap;
    std::unique_ptr<CButton> m_pBattleGuild;
};

class CNBlackArmyMVPDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_BLACKARMYMVP;
    static constexpr SI32 kMaps = 15;
    static constexpr SI32 kFirstMap = 180;
    static constexpr SI32 kRanks = 5;
    enum : SI16 { ID_MAP = 4061, ID_LIST = 4062, ID_CLOSE = 4063, ID_MAPNAME = 4064, ID_WARLOSE = 4065 };

    CNBlackArmyMVPDlg();
    ~CNBlackArmyMVPDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    void FillMapList();
    // Five rows, blank where the score is 0 or less; the no-winner text shows when every row is blank.
    // The position is not used; names need not be terminated.
    void SetRanking(SI32 position, const SI32 scores[kRanks], const char names[kRanks][20]);
    void Hide() { DeleteDialog(); }

    CComboBox* GetMaps() const { return m_pMap.get(); }
    CListBox* GetList() const { return m_pList.get(); }
    CStaticText* GetWarLose() const { return m_pWarLose.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    std::unique_ptr<CComboBox> m_pMap;
    std::unique_ptr<CListBox> m_pList;
    std::unique_ptr<CButton> m_pClose;
    std::unique_ptr<CStaticText> m_pMapName;
    std::unique_ptr<CStaticText> m_pWarLose;
};
