#pragma once
// The NPC quest dialog (89): the talking NPC's standing portrait over the scene and a panel with the
// quest's title, text, requirements, reward and one action button (accept, finish, restore). It
// holds no quest data: the quest manager keeps the talk state and fills the panel through its
// view; the dialog turns clicks into the quest step request 5700 after the acceptance checks.
// Minimised it is a narrow strip at the right edge whose button blinks while a met quest waits.
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "common/records/DialogIndexQuest.h"
#include "client/input/WorldInputFaces.h"
#include "common/services/QuestDialogView.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CStaticText;
class cltCommonLogic;

class CNNewQuestDlg : public CDialogBase, public cltNewQuestFace, public cltQuestDialogView {
public:
    static constexpr SI16 kIndex = DLG_NEWQUEST;
    static constexpr SI16 kWidth = 566;
    static constexpr SI16 kHeight = 220;
    static constexpr SI16 kStripWidth = 26;
    static constexpr SI16 kStripHeight = 90;
    static constexpr UI32 kActionMs = 1000;
    enum : SI16 {
        ID_TITLE = 4194,
        ID_PICTURE = 4195,
        ID_PICTURE_FRAME = 4196,
        ID_TITLE2 = 4197,
        ID_REQUIREMENT = 4198,
        ID_QUEST_TITLE = 4199,
        ID_REWARD = 4200,
        ID_PICTURE_TEXT = 4201,
        ID_TEXT = 4202,
        ID_SPEECH = 4203,
        ID_CLOSE = 4204,
        ID_MINIMISE = 4205,
        ID_ACTION = 4206,
    };
    enum : SI16 { MODE_ACCEPT = 0, MODE_FINISH = 2, MODE_RESTORE = 3 };
    enum : SI16 { BLINK_FIRST = 12, BLINK_SECOND = 14 };

    CNNewQuestDlg();
    ~CNNewQuestDlg() override;

    // A second call deletes the dialog.
    void Create() override;
    void Action() override;
    void DrawBack(SI16 x, SI16 y) override;
    void OnEvent(SI32 event, SI32 controlId);

    // Starts the talk with the NPC: the quest manager's state, the panel, the portrait and, for a
    // going "go to the NPC" quest naming this kind, one condition report (5702).
    void OpenForNPC(SI32 kind) override;
    // Expanded (true) or the side strip (false).
    void ShowExpanded(bool expand);
    void SetButtonMode(SI16 mode, bool enable) override;
    void SetChristmasQuestType(SI32 type) override { m_siChristmasQuestType = type; }

    // The text setters the quest manager's view ends in.
    void SetTitleText(const char* text);
    void SetRequirementText(const char* text);
    void SetQuestTitleText(const char* text);
    void SetPictureQuestText(const char* text);
    void SetSpeechText(const char* text);
    // The two layouts: full (frame image 0, the text boxes) and compact (frame image 1, the speech).
    void ArrangeLayout(bool compact);

    // ---- cltQuestDialogView ----
    void SetQuestTitle(const char* text) override;
    void SetNpcName(const char* text) override;
    void SetPrerequisiteText(const char* text) override;
    void SetQuestText(const char* text, bool wide) override;
    void ShowImagePanel(bool show) override;
    void SetImage(SI32 control, const char* file, SI32 frame) override;
    void SetRewardText(const char* text) override;
    void SetProgressText(const char*) override {}
    void EnableButtons(bool, bool, bool) override {}
    void ShowButtonSet(SI32 set) override;
    void DisableNextButton() override;
    bool IsButtonMode() const override { return true; }
    SI32 GetSelectedQuestType() const override { return m_siChristmasQuestType; }

    // The portrait set (0 none, 1, 2) and base frame (-1 none) of an NPC kind.
    static void FindPortrait(const cltCommonLogic& client, SI32 kind, SI16& set, SI16& frame);
    // The quest picture that every NPC quest dialog draws is loaded.
    static bool IsQuestPictureLoaded();
    // The portrait frame drawn now; -1 when none is drawn.
    SI32 GetPortraitFrame() const;

    SI16 GetPortraitSet() const { return m_siPortraitSet; }
    SI16 GetPortraitIndex() const { return m_siPortraitIndex; }
    SI16 GetButtonMode() const { return m_siButtonMode; }
    SI16 GetSavedButtonMode() const { return m_siSavedButtonMode; }
    bool IsExpanded() const { return m_bExpanded != 0; }
    SI32 GetBlinkFrame() const { return m_siBlinkFrame; }
    SI32 GetChristmasQuestType() const { return m_siChristmasQuestType; }
    CButton* GetActionButton() const { return m_pAction.get(); }
    CStaticText* GetStatic(SI16 id) const;
    CEditBox* GetEdit(SI16 id) const;
    CControllerObj* GetControl(SI16 id) const;

private:
    void Accept();
    void Finish();
    void SendStep(SI16 step);
    // The acceptance checks; false after the refusal's notice (or none).
    bool AcceptChecks();
    bool IsCompactTalk() const;
    void DrawQuestPicture(SI16 x, SI16 y);

    bool m_bBuilt = false;
    SI16 m_siPortraitSet = 0;
    SI16 m_siPortraitIndex = -1;
    SI16 m_siButtonMode = MODE_ACCEPT;
    SI16 m_siSavedButtonMode = MODE_ACCEPT;
    SI32 m_bExpanded = 0;
    SI32 m_siBlinkFrame = BLINK_FIRST;
    SI32 m_siChristmasQuestType = 0;
    SI16 m_siPanelX = 0, m_siPanelY = 0;  // the panel's place as built, for the narrow screens' restore
    CSprFile m_sprPortrait[2];
    std::unique_ptr<CStaticText> m_pStatic[4];  // 4194..4197
    std::unique_ptr<CEditBox> m_pEdit[6];       // 4198..4203
    std::unique_ptr<CButton> m_pClose;
    std::unique_ptr<CButton> m_pMinimise;
    std::unique_ptr<CButton> m_pAction;
};
