#pragma once
// The masters dialog (43): the skills in a combo box, the masters of the chosen skill ordered by
// level, a master's greeting, his community page and a whisper to him. A second open closes it.
// The table keeps each skill's last answer while the window lives. Main thread only.
#include <array>
#include <memory>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexSocial.h"
#include "common/protocol/Msg0100Masters.h"
#include "interface/CDialogController.h"

class CButton;
class CComboBox;
class CEditBox;
class CListBox;
class CStaticText;

class CNMasterDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_MASTER;
    static constexpr SI32 kFirstSkill = 1;
    static constexpr SI32 kLastSkill = 119;
    enum : SI16 {
        ID_SKILL_LABEL = 1072,
        ID_GREETING_CAPTION = 1073,
        ID_GREETING = 1074,
        ID_SKILLS = 1075,
        ID_LIST = 1076,
        ID_COMMUNITY = 1079,
        ID_WHISPER = 1080,
        ID_CLOSE = 1081,
    };

    CNMasterDlg();
    ~CNMasterDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    // The skills of the skill table that have masters, in the order of their names.
    void FillSkillCombo();
    // The listed masters of a skill (1 to 119) from its row of the table.
    void FillMasterList(SI32 skill);

    // The skill's row of the table takes the entries (56 bytes each, at most 20), then the list shows it.
    void SetList(SI16 skill, const UI8* entries, SI32 count);
    void ShowGreeting(const char* name, const char* text);

    CListBox* GetList() const { return m_pList.get(); }
    CComboBox* GetSkillBox() const { return m_pSkills.get(); }
    CStaticText* GetGreetingCaption() const { return m_pGreetingCaption.get(); }
    CEditBox* GetGreeting() const { return m_pGreeting.get(); }
    CButton* GetCommunityButton() const { return m_pCommunity.get(); }
    SI32 GetSelectedSkill() const { return m_siSelectedSkill; }
    SI32 GetSelectedEntry() const { return m_siSelectedEntry; }

private:
    struct sSkillMasters {
        SI32 siCount = 0;
        std::array<sMasterEntry, kMasterListEntries> clEntries{};
    };
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void ChooseSkill();
    void ChooseRow();
    // The selected master when his character id is above 0; null otherwise.
    const sMasterEntry* SelectedMaster() const;

    std::vector<sSkillMasters> m_Table;  // by skill number, 0 to 119
    std::array<SI32, kMasterListEntries> m_RowOrder{};
    SI32 m_siSelectedSkill = 0;
    SI32 m_siSelectedEntry = -1;
    std::unique_ptr<CStaticText> m_pSkillLabel;
    std::unique_ptr<CStaticText> m_pGreetingCaption;
    std::unique_ptr<CEditBox> m_pGreeting;
    std::unique_ptr<CComboBox> m_pSkills;
    std::unique_ptr<CListBox> m_pList;
    std::unique_ptr<CButton> m_pCommunity;
    std::unique_ptr<CButton> m_pWhisper;
    std::unique_ptr<CButton> m_pClose;
    bool m_bBuilt = false;
};
