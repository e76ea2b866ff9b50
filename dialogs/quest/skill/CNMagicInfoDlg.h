#pragma once
// The magic book (27): six weapon tabs listing their magics with the hot-key labels, the figures of
// the selected magic for the player as he is now (skill, delay, organ, mana, damage and its parts),
// and the set button that asks the server to make the selected magic current. The Ctrl hot keys
// pick a magic of the player's weapon the same way.
#include <memory>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "client/dialogtable/CommandFaces.h"
#include "common/records/DialogIndexQuest.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CListBox;
struct cltMagicKindRecord;

class CNMagicInfoDlg : public CDialogBase, public cltMagicInfoFace {
public:
    static constexpr SI16 kIndex = DLG_MAGICINFO;
    enum : SI16 {
        ID_MAGICLIST = 175,
        ID_DETAIL = 176,
        ID_TAB_FIRST = 177,  // 177..182: sword, spear, axe, staff, bow, gun
        ID_SET = 183,
        ID_CLOSE = 184,
        ID_EXPLAIN = 185,
    };
    static constexpr SI32 kTabs = 6;
    static constexpr UI32 kSelectGap = 249;  // ms in which a second choice is ignored
    static constexpr SI32 kQuestCondition = 101;
    static constexpr SI32 kDetailRows = 11;

    CNMagicInfoDlg();
    ~CNMagicInfoDlg() override;

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    void DrawBack(SI16 x, SI16 y) override;
    using CDialogController::Show;
    // Shown with the set button refreshed; reports the book's quest condition.
    void Show();
    void Hide() { CDialogController::Show(false); }

    // ---- cltMagicInfoFace ----
    void SelectQuickSlot(SI32 slot) override { SelectMagic(slot); }
    void Toggle() override;

    void SetTabLook(SI32 tab);
    void FillMagicList(SI32 tab);
    void SelectTab(SI32 tab);
    void SelectRow(SI16 row);
    // The kind of the selected row, -1 for none.
    SI32 GetSelectedMagic() const;
    // The n-th (from 1) listed kind of the tab of the player's weapon; -1 for none.
    SI32 GetHotKeyMagic(SI32 n) const;
    void RefreshSetButton();
    void RefreshDetail();
    // n < 0: the selected row; else hot key n. 1 when it went past the checks.
    SI32 SelectMagic(SI32 n);

    // The tab of a character's attack type, -1 for one no tab uses.
    static SI32 TabOfAttackType(SI32 attackType);

    SI32 GetCurrentTab() const { return m_siCurrentTab; }
    SI32 GetSelectedRow() const { return m_siSelectedRow; }
    SI32 GetIconFrame() const { return m_siIconFrame; }
    CListBox* GetMagicList() const { return m_pMagicList; }
    CListBox* GetDetailList() const { return m_pDetailList; }
    CButton* GetTab(SI32 tab) const { return tab >= 0 && tab < kTabs ? m_pTabButton[tab] : nullptr; }
    CButton* GetSetButton() const { return m_pSetMagicButton; }
    CEditBox* GetExplain() const { return m_pExplainEdit; }
    const CSprFile& GetMagicIcons() const { return m_clMagicIconSpr; }

private:
    // The record of the selected kind when it lies in the current tab's range.
    const cltMagicKindRecord* SelectedRecord(SI32* kind) const;
    void SetButtonNotice(SI32 text);
    void Explain(const char* text);

    std::vector<std::unique_ptr<CControllerObj>> m_controls;
    CListBox* m_pMagicList = nullptr;
    CListBox* m_pDetailList = nullptr;
    CButton* m_pTabButton[kTabs] = {};
    CButton* m_pSetMagicButton = nullptr;
    CButton* m_pCloseButton = nullptr;
    CEditBox* m_pExplainEdit = nullptr;
    SI32 m_siCurrentTab = 0;
    SI32 m_siSelectedRow = -1;
    SI32 m_siIconFrame = -1;
    UI32 m_uiLastSelectTime = 0;
    CSprFile m_clMagicIconSpr;
    CSprFile m_clCoolTimeSpr;
    bool m_bBuilt = false;
};
