#pragma once
// CNGuildWarApplyDlg (271): another guild's application for a guild war, shown to the challenged
// guild's master. It explains the challenge, counts down a minute and sends the master's answer;
// without one the minute's end denies. Main thread only.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexSocial.h"
#include "common/protocol/Msg2900GuildWarRequests.h"
#include "interface/CDialogController.h"

class CButton;
class CStaticText;

class CNGuildWarApplyDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_GUILDWARAPPLY;
    static constexpr SI32 kAnswerMs = 60000;
    enum : SI16 { ID_EXPLAIN = 733, ID_LEFTTIME = 734, ID_CONFIRM = 735, ID_DENY = 736 };

    CNGuildWarApplyDlg();
    ~CNGuildWarApplyDlg() override;
    void Create() override;
    // The time-out, then the seconds left.
    void Action() override;
    void OnEvent(SI32 event, SI32 controlId);
    // The application copied and explained; null copies nothing.
    void SetApplication(const UI8* record);
    void Accept() { Answer(1); }
    void Deny() { Answer(0); }

    const sGuildWarApplication& GetApplication() const { return m_clApplication; }
    CStaticText* GetExplain() const { return m_pExplain.get(); }
    CStaticText* GetLeftTime() const { return m_pLeftTime.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void Answer(UI8 accept);

    bool m_bBuilt = false;
    bool m_bAnswered = false;
    SI32 m_siOpenedAt = 0;
    sGuildWarApplication m_clApplication{};
    std::unique_ptr<CStaticText> m_pExplain;
    std::unique_ptr<CStaticText> m_pLeftTime;
    std::unique_ptr<CButton> m_pConfirm;
    std::unique_ptr<CButton> m_pDeny;
};
