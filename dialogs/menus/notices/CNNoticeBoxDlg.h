#pragma once
// The client's one notice and confirm box (192). A kind number (1 to 33) decides the title, the body,
// which buttons show, where they stand and what they say, and what pressing them does: most kinds
// send one request, a few call back into the dialog that asked, some only inform. Opening a kind
// replaces whatever the box showed. Built in code, top-most while open.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexMenus.h"
#include "client/input/WorldInputFaces.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class cltClient;

class CNNoticeBoxDlg : public CDialogBase, public cltNoticeBoxFace {
public:
    static constexpr SI16 kIndex = DLG_NOTICEBOX;
    enum : SI16 { ID_BODY = 3, ID_OK = 4, ID_CANCEL = 5 };
    static constexpr SI32 kCountdownSeconds = 20;
    static constexpr UI32 kActionMs = 100;
    static constexpr UI32 kCountdownMs = 1000;
    static constexpr UI32 kExitAnswerWindowMs = 5000;  // the last game message at most this old: ask the server
    static constexpr size_t kNameSize = 20;

    CNNoticeBoxDlg();
    ~CNNoticeBoxDlg() override;

    // Builds once: the frame, the body and the two buttons; top-most, in front, the timer on.
    void Create() override;
    // 1 auto-close; 2 the exit countdown of kind 3.
    void Action() override;

    void Open(SI32 kind) override;
    void SetText(const char* text) override;
    void SetAutoClose(SI32 seconds) override;
    // The player who asked (kind 14): at most 20 bytes of the name.
    void SetRequester(SI32 id, const char* name);
    void SetWarpFee(SI32 mapIndex, SI32 fee) override;
    void SetReplyData(UI8 mode, SI32 a, SI32 b, SI32 c) override;
    void SetTargetId(SI32 id) override;
    SI32 GetKind() const { return m_siKind; }
    // In game with a game message at most 5,000 ms old (or none yet): ask the server (107), whose
    // answer ends the program; otherwise quit at once. The box closes.
    void ExitGame();

    // A click (event 0) of OK, CANCEL or the close button (0); other events are ignored.
    void OnEvent(SI32 event, SI32 controlId);

    CEditBox* GetBody() const { return m_pBody.get(); }
    CButton* GetOk() const { return m_pOk.get(); }
    CButton* GetCancel() const { return m_pCancel.get(); }
    SI32 GetCountdown() const { return m_siCountdown; }

private:
    enum class eButton { Ok, Cancel, Close };
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    // What the kind does for the button; false when the box stays open.
    bool Press(cltClient* client, eButton button);
    void Arrange(SI32 kind);
    void SetBodyText(SI32 textNumber);
    void SendRevive(cltClient* client, UI16 type, SI16 mode);
    void BackToLogin(cltClient* client);
    void CloseShop(cltClient* client);
    void AnswerDailyQuest(cltClient* client, SI16 index, SI32 answer);

    SI32 m_siKind = 0;
    SI32 m_siCountdown = 0;
    SI32 m_siRequesterId = 0;
    char m_szRequesterName[kNameSize + 1] = {};
    SI64 m_siFee = 0;
    SI32 m_siWarpMap = 0;
    UI8 m_uiReplyMode = 0;
    SI32 m_siReplyA = 0;
    SI32 m_siReplyB = 0;
    SI32 m_siReplyC = 0;
    SI32 m_siTargetId = 0;
    UI32 m_uiAutoCloseStart = 0;
    UI32 m_uiAutoCloseLength = 0;
    std::unique_ptr<CEditBox> m_pBody;
    std::unique_ptr<CButton> m_pOk;
    std::unique_ptr<CButton> m_pCancel;
};
