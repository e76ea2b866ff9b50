#pragma once
// What the skill window and the weapon-skill window share: the skill tree made in code, the tab
// buttons, the level, points, explanation and status texts, the cache of the totals last shown,
// and the lowering of the selected skill with its notices and question.
#include <memory>
#include <vector>

#include "NLib/NDataTypes.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CInterfaceFactory;
class CStaticText;
class CTree;
class cltCharManager;
class cltPersonInfo;
class cltSkillManager;
struct cltSkillInfo;

namespace skilldialogs {

constexpr SI32 kSkillCount = 119;   // skills 1 to 119
constexpr SI16 kResetItem = 24040;  // the item that pays for lowering a skill
constexpr char kTreeSprite[] = "NInterface/Common/Common_24x24_00_109.Spr";
constexpr UI32 kTabOnColor = InterfaceRGB(50, 60, 85);
constexpr UI32 kTabOffColor = InterfaceRGB(140, 150, 180);
constexpr SI32 kLastIndex = 119;  // the trees look at indexes 0 to 119
constexpr SI32 kMaxDepth = 8;     // deeper than any skill chain; ends a loop in bad data
// The weapon tabs of the weapon-skill window and the master, weapon kinds 1 to 6.
inline const char* const kWeaponTabNames[6] = {"button_Sword", "button_Spear", "button_Axe",
                                               "button_Staff", "button_Bow",   "button_Gun"};

cltSkillManager* Skills();
// The base level of a skill of the person; 0 outside 1 to 119.
SI32 BaseLevel(const cltPersonInfo* person, SI32 skill);
// The character table the totals read (the player's equipment); null without a client.
cltCharManager* Chars();
// The total level (base, experience and equipment) of the player's own skill.
SI32 Total(const cltPersonInfo* person, SI32 skill, cltCharManager* chars);
// The skill's tree label made again from the player's total: the fight label (the skill's own
// maximum) or the general one (maximum + 70).
const char* Label(const cltPersonInfo* person, SI32 skill, bool fight);
// The count of the first of the item slots 15 to 78 holding the item; 0 without one.
SI32 HeldCount(const cltPersonInfo* person, SI16 unique);
// The first of the item slots 15 to 78 holding the item, else none (-1).
SI32 HeldSlot(const cltPersonInfo* person, SI16 unique);
// All held items of the unique in slots 15 to 78.
SI32 CountItems(const cltPersonInfo* person, SI16 unique);
// One tree row of the skill: id its index, icon set 1 with its image, data its unique.
void AddRow(CTree& tree, SI32 index, SI32 parent, const cltSkillInfo& info, const char* label);
// A tab button's look: chosen or not.
void SetTabLook(CButton* tab, bool chosen);
// The notify dialog with a title and a text by number.
void Notify(SI32 title, SI32 text);

}  // namespace skilldialogs

class CNSkillTreeDlg : public CDialogBase {
public:
    // The ids of one window's controls.
    struct sIds {
        SI16 firstCaption;
        SI16 firstTab;
        SI16 tabCount;
        SI16 minus;
        SI16 ok;
        SI16 level;
        SI16 left;
        SI16 explain;
        SI16 status;
        SI16 tree;
    };

    CNSkillTreeDlg(const sIds& ids, SI16 firstTab);
    ~CNSkillTreeDlg() override;

    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;

    SI16 GetSelectedSkill() const { return m_siSelectedSkill; }
    void SetSelectedSkill(SI16 unique) { m_siSelectedSkill = unique; }
    SI16 GetCurrentTab() const { return m_siCurrentTab; }
    CTree* GetTree() const { return m_pTree.get(); }
    CButton* GetTab(SI16 tab) const;
    CStaticText* GetLevelText() const { return m_pLevel.get(); }
    CStaticText* GetLeftText() const { return m_pLeft.get(); }
    CEditBox* GetExplainBox() const { return m_pExplain.get(); }
    CEditBox* GetStatusBox() const { return m_pStatus.get(); }
    SI32 GetCachedTotal(SI32 skill) const;

protected:
    // The layout's controls and the tree at the rectangle given.
    void BuildControls(CInterfaceFactory& factory, const char* const* tabNames, SI16 treeX, SI16 treeY, SI16 treeWidth,
                       SI16 treeHeight);
    // The totals of every skill as now.
    void FillCache();
    // Marks the chosen tab; false when the tab is not another valid one.
    bool ChooseTab(SI16 tab);
    // The first skill whose total changed and whose row is in the tree gets its row's label again;
    // the totals of changed skills without a row are kept too, so they do not hold the others back.
    void RefreshChangedRow();
    void ShowPoints();
    void ShowLevelAndExplain();
    void ShowSkillStatus();
    // Lowering the selected skill: free at person level 10 or 30; otherwise for items 24040, one or
    // (wholeLevel) as many as the skill's base level.
    void LowerSkill(bool wholeLevel);
    // The flag that 251 carries for the question's message number.
    virtual SI16 DecreaseFlag(SI16 msgNumber) const = 0;
    // Whether a row's label is the fight label.
    virtual bool IsFightLabel(const cltSkillInfo& info) const;

    sIds m_ids;
    bool m_bBuilt = false;
    SI16 m_siSelectedSkill = 0;
    SI16 m_siCurrentTab;
    SI32 m_siSkillLevelCache[skilldialogs::kSkillCount] = {};
    std::unique_ptr<CTree> m_pTree;
    std::vector<std::unique_ptr<CButton>> m_pTabs;
    std::unique_ptr<CButton> m_pMinus;
    std::unique_ptr<CButton> m_pOk;
    std::unique_ptr<CStaticText> m_pCaption[3];
    std::unique_ptr<CStaticText> m_pLevel;
    std::unique_ptr<CStaticText> m_pLeft;
    std::unique_ptr<CEditBox> m_pExplain;
    std::unique_ptr<CEditBox> m_pStatus;
};
