#pragma once
// The skill window (131): nine tabs, one per skill type, each a tree of the player's skills of that
// type with their totals; the selected skill's explanation and figures, the unspent points, and the
// lowering of the selected skill by one level. It shows the person record on its refresh.
#include <memory>

#include "common/records/DialogIndexQuest.h"
#include "dialogs/quest/skill/SkillTreeDlg.h"

class CNSkillDlg : public CNSkillTreeDlg {
public:
    static constexpr SI16 kIndex = DLG_SKILL;
    enum : SI16 {
        ID_CAPTION0 = 4066,
        ID_TAB_FIRST = 4071,  // 4071..4079, skill types 1 to 9
        ID_MINUS = 4080,
        ID_OK = 4081,
        ID_WEAPONSKILL = 4082,
        ID_LEVEL = 4083,
        ID_LEFT = 4084,
        ID_EXPLAIN = 4085,
        ID_STATUS = 4086,
        ID_TREE = 4087,
    };
    static constexpr SI16 kTabs = 9;
    static constexpr SI16 kUseWeaponTab = 3;

    CNSkillDlg();
    ~CNSkillDlg() override;
    // A second call deletes the window.
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    void Action() override;

    void SelectTab(SI16 tab);
    void OnSelectSkill();
    void DecreaseSkill() { LowerSkill(false); }
    // Appends the rows of (type, parent) depth first; in fight mode the type is the weapon kind.
    void BuildTree(SI32 type, SI32 parent, SI32 expand, SI32 depth, bool fight);

    CButton* GetWeaponSkillButton() const { return m_pWeaponSkill.get(); }

private:
    SI16 DecreaseFlag(SI16 msgNumber) const override { return msgNumber; }

    std::unique_ptr<CButton> m_pWeaponSkill;
};
