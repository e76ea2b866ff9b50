#pragma once
// The old quest dialog (37): built hidden at the game's start and kept; the quest manager fills and
// steps it while it is shown and the NPC quest dialog is not the one talked to. The NPC click and the
// leaving paths hide it.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexQuest.h"
#include "client/input/WorldInputFaces.h"
#include "common/services/QuestDialogView.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CImageStatic;
class CStaticText;

class CNQuestDlg : public CDialogBase, public cltQuestFace, public cltQuestDialogView {
public:
    static constexpr SI16 kIndex = DLG_QUEST;
    static constexpr SI32 kExplainSize = 1024;
    enum : SI16 {
        ID_PORTRAIT = 1022,
        ID_CONDITION = 1023,
        ID_REWARD = 1024,
        ID_STATUS = 1025,
        ID_EXPLAIN = 1026,
        ID_EXPLAIN_SPR = 1027,
        ID_ACCEPT = 1028,
        ID_CANCEL = 1029,
        ID_OK = 1030,
        ID_CONDITION_CAPTION = 1031,
        ID_REWARD_CAPTION = 1032,
        ID_STATUS_CAPTION = 1033,
    };

    CNQuestDlg();
    ~CNQuestDlg() override;
    // Built once: no toggle.
    void Create() override;
    void Action() override;
    void Hide();
    void Close() override { Hide(); }

    // ---- cltQuestDialogView ----
    void SetQuestTitle(const char* text) override;
    void SetNpcName(const char*) override {}
    void SetPrerequisiteText(const char* text) override;
    void SetQuestText(const char* text, bool wide) override;
    void ShowImagePanel(bool) override {}
    void SetImage(SI32 control, const char* file, SI32 frame) override;
    void SetRewardText(const char* text) override;
    void SetProgressText(const char* text) override;
    void EnableButtons(bool accept, bool going, bool complete) override;
    void ShowButtonSet(SI32) override {}
    void DisableNextButton() override {}
    bool IsButtonMode() const override { return false; }
    SI32 GetSelectedQuestType() const override { return 0; }

    CControllerObj* GetControl(SI16 id) const;
    CEditBox* GetEdit(SI16 id) const;

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    bool m_bBuilt = false;
    std::unique_ptr<CImageStatic> m_pPortrait;
    std::unique_ptr<CEditBox> m_pEdit[4];  // 1023..1026
    std::unique_ptr<CImageStatic> m_pExplainSpr;
    std::unique_ptr<CButton> m_pButton[3];      // 1028..1030
    std::unique_ptr<CStaticText> m_pCaption[3];  // 1031..1033
};
