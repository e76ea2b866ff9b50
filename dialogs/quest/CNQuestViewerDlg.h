#pragma once
// The quest viewer (91), a tool for quest writers: it reloads the quest texts and shows any quest, by
// unique and step, inside the NPC quest dialog in either of its layouts, with the quest's
// requirements, reward, title and status. It sends nothing.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexQuest.h"
#include "interface/CDialogController.h"

class CButton;
class CComboBox;
class CEditBox;
class CNNewQuestDlg;
class COutLine;
class CRadioButton;
class CStaticText;

class CNQuestViewerDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_QUESTVIEWER;
    static constexpr SI32 kNpcEntries = 6;
    enum : SI16 {
        ID_CAPTION1 = 1036,
        ID_CAPTION2 = 1037,
        ID_FULL_OFFERED = 1038,
        ID_FULL_GOING = 1039,
        ID_FULL_MET = 1040,
        ID_SPEECH_MET = 1041,
        ID_SPEECH_OFFERED = 1042,
        ID_SHOW = 1043,
        ID_CLEAR = 1044,
        ID_NEXT = 1045,
        ID_PREVIOUS = 1046,
        ID_UNIQUE = 1049,
        ID_OUTLINE = 1050,
        ID_NPC = 1051,
    };

    CNQuestViewerDlg();
    ~CNQuestViewerDlg() override;
    // A second call deletes the viewer.
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);

    void ShowQuest();
    void ShowQuestText(SI32 unique, SI32 step);
    void ShowQuestInfo(SI32 unique, SI32 step);
    void ClearPreview();
    void TurnPage(SI32 delta);

    // The NPC kind of a combo entry; 0 for the last entry or none.
    SI32 GetEntryKind(SI16 entry) const;
    bool IsPreviewShown() const { return m_bShown != 0; }
    CEditBox* GetUniqueBox() const { return m_pUnique.get(); }
    CRadioButton* GetRadio(SI16 id) const;
    CComboBox* GetNpcBox() const { return m_pNpc.get(); }

private:
    SI32 GetUnique() const;
    // The NPC quest dialog, built when absent.
    CNNewQuestDlg* Preview();

    bool m_bBuilt = false;
    SI32 m_siKind = 0;
    UI8 m_bShown = 0;
    std::unique_ptr<CStaticText> m_pCaption[2];
    std::unique_ptr<CRadioButton> m_pRadio[5];  // 1038..1042
    std::unique_ptr<CButton> m_pButton[4];      // 1043..1046
    std::unique_ptr<CEditBox> m_pUnique;
    std::unique_ptr<COutLine> m_pOutline;
    std::unique_ptr<CComboBox> m_pNpc;
};
