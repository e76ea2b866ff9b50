#pragma once
// The weapon-skill window (132): six weapon tabs over a tree of each weapon's use skill and fight
// skills, the skill window's texts, and the reset of the selected skill (free at person level 10 or
// 30, else one item 24040 per base level).
#include "common/records/DialogIndexQuest.h"
#include "dialogs/quest/skill/SkillTreeDlg.h"

class CNWeaponSkillDlg : public CNSkillTreeDlg {
public:
    static constexpr SI16 kIndex = DLG_WEAPONSKILL;
    enum : SI16 {
        ID_CAPTION0 = 4246,
        ID_TAB_FIRST = 4249,  // 4249..4254: sword, spear, axe, staff, bow, gun
        ID_RESET = 4255,
        ID_OK = 4256,
        ID_LEVEL = 4257,
        ID_LEFT = 4258,
        ID_EXPLAIN = 4259,
        ID_STATUS = 4260,
        ID_TREE = 4261,
    };
    static constexpr SI16 kTabs = 6;

    CNWeaponSkillDlg();
    ~CNWeaponSkillDlg() override;
    // A second call deletes the window.
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    void Action() override;

    void SelectTab(SI16 tab);
    void ResetSkill() { LowerSkill(true); }
    // Appends the rows of the weapon kind under the parent, depth first, whatever their type.
    void BuildTree(SI32 weapon, SI32 parent, SI32 depth = 1);

private:
    SI16 DecreaseFlag(SI16 msgNumber) const override { return msgNumber == 0 ? 0 : 2; }
};
