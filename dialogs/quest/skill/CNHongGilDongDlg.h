#pragma once
// The weapon-skill master (133), the dialog of the NPC of kind KIND_ALEX: weapon tabs over a tree of
// the weapon's fight skills and two lists of second-weapon skills; it raises the selected skill by one
// level for skill points and money (asked of the server first) or skill points and an item.
#include <memory>

#include "common/records/DialogIndexQuest.h"
#include "dialogs/quest/skill/SkillTreeDlg.h"

class CComboBox;
class CImageStatic;
class COutLine;
class cltItem;

class CNHongGilDongDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_HONGGILDONG;
    enum : SI16 {
        ID_CAPTION1 = 4262,
        ID_CAPTION2 = 4263,
        ID_SWORD = 4264,  // 4264..4269: weapon kinds 1 to 6
        ID_GUN = 4269,
        ID_PLUS = 4270,
        ID_OK = 4271,
        ID_LEVEL = 4272,
        ID_LEFT = 4273,
        ID_STATUS = 4274,
        ID_TREE = 4275,
        ID_PORTRAIT = 4276,
        ID_WORDS = 4277,
        ID_OUTLINE = 4278,
        ID_LIST1 = 4279,  // second-weapon skills of flag 4
        ID_LIST2 = 4280,  // of flag 8
    };
    enum : SI32 { RESULT_PRICE = 0, RESULT_LEARNED = 1, RESULT_MONEY = 2 };

    CNHongGilDongDlg();
    ~CNHongGilDongDlg() override;
    // A second call deletes the dialog.
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    void Action() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    // The handlers' results, the last value the kind: 0 a level's price {skill, level, price low,
    // high}; 1 a level learned (fifth value nonzero); 2 a money figure {_, _, low, high}.
    void OnResult(const SI32 (&values)[6]);

    void SelectTab(SI16 tabId);
    void OnSelectTreeSkill();
    void OnSelectListSkill(SI16 listId);
    void LearnNextLevel();
    void BuildTree(SI32 weapon, SI32 parent, SI32 depth);
    void FillSecondWeaponLists();

    SI16 GetSelectedSkill() const { return m_siSelectedSkill; }
    SI16 GetCurrentTabId() const { return m_siCurrentTabId; }
    SI64 GetNextLevelCost() const { return m_siNextLevelCost; }
    bool IsSecondWeaponSkill() const { return m_bSecondWeaponSkill; }
    CTree* GetTree() const { return m_pTree.get(); }
    CComboBox* GetList(SI16 id) const;
    CEditBox* GetWordsBox() const { return m_pWords.get(); }
    CEditBox* GetStatusBox() const { return m_pStatus.get(); }

private:
    // 293 for the level, the cost forgotten until its answer.
    void QueryCost(SI32 level);
    void ConfirmLearn(SI32 level, SI32 points, const cltItem* item);
    void ShowSkillStatus();
    void SetPortrait();
    void SayText(const char* text);
    void Say(SI32 text);

    bool m_bBuilt = false;
    SI16 m_siSelectedSkill = 0;
    SI16 m_siCurrentTabId = 0;
    SI32 m_siSkillLevelCache[skilldialogs::kSkillCount] = {};
    SI64 m_siNextLevelCost = 0;
    bool m_bSecondWeaponSkill = false;
    std::unique_ptr<CStaticText> m_pCaption[2];
    std::unique_ptr<CButton> m_pTabs[6];
    std::unique_ptr<CButton> m_pPlus;
    std::unique_ptr<CButton> m_pOk;
    std::unique_ptr<CStaticText> m_pLevel;
    std::unique_ptr<CStaticText> m_pLeft;
    std::unique_ptr<CEditBox> m_pStatus;
    std::unique_ptr<CTree> m_pTree;
    std::unique_ptr<CImageStatic> m_pPortrait;
    std::unique_ptr<CEditBox> m_pWords;
    std::unique_ptr<COutLine> m_pOutline;
    std::unique_ptr<CComboBox> m_pList[2];
};
