#pragma once
// The candidate's campaign speech (316): a candidate line and a speech, started and ended by the
// player; the server shows the running speech over the player's character. The dialog shrinks to a
// small bar while the speech runs.
#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexQuest.h"
#include "dialogs/quest/dungeon/DungeonParts.h"
#include "interface/CDialogController.h"

class CEditBox;

class CNElectionStumpDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_ELECTIONSTUMP;
    enum : SI16 { ID_START = 247, ID_END = 248, ID_MINIMUM = 249, ID_MAXIMUM = 250, ID_CANDIDATE = 251, ID_SPEECH = 252,
                  ID_CANDIDATE_LABEL = 253, ID_SPEECH_LABEL = 254, ID_CANDIDATE_OUTLINE = 255, ID_SPEECH_OUTLINE = 256 };
    static constexpr SI16 kBarWidth = 120, kBarHeight = 19;

    CNElectionStumpDlg();
    ~CNElectionStumpDlg() override;
    void Create() override;
    void Action() override {}
    void OnEvent(SI32 event, SI32 controlId);

    void SetExpanded(bool expanded);
    void StartSpeech();
    // Only a running speech is ended.
    void EndSpeech();

    bool IsExpanded() const { return m_uiExpanded != 0; }
    CEditBox* Box(SI16 id) const;
    template <class T>
    T* Control(SI16 id) const {
        return m_clControls.Get<T>(id);
    }

private:
    dungeondialogs::cltControlSet m_clControls;
    SI16 m_siFullWidth = 0;
    SI16 m_siFullHeight = 0;
    UI8 m_uiExpanded = 1;
};
