#pragma once
// A whisper window (139 + i, i 0..9): a private conversation with one partner. The whisper store
// opens and feeds it; a line the player enters goes to the store's queue only when the store takes
// it. While its save-log box is ticked every line is appended to the day's chat log of the own
// character. Minimised windows share one icon place at the right edge. Main thread only.
#include <memory>
#include <string>

#include "NLib/NDataTypes.h"
#include "client/dialogtable/CommandFaces.h"
#include "common/records/DialogIndexSocial.h"
#include "interface/CChatEdit.h"
#include "interface/CDialogController.h"

class CButton;
class CCheckBox;
class CEditBox;
class CStaticText;

class CNPrivateChatDlg : public CDialogBase, public cltPrivateChatFace {
public:
    static constexpr SI16 kFirstIndex = DLG_PRIVATECHAT0;
    static constexpr SI32 kWindows = 10;
    enum : SI16 {
        ID_VIEW = 4122,
        ID_INPUT = 4123,
        ID_LABEL = 4124,
        ID_SEND = 4127,
        ID_REJECT = 4128,
        ID_REJECTLIST = 4129,
        ID_MINIMIZE = 4130,
        ID_ICON = 4131,
        ID_SAVELOG = 4132,
    };

    CNPrivateChatDlg();
    ~CNPrivateChatDlg() override;

    void Create() override {}
    // The first call builds the window under the index; a later one deletes it.
    void Create(SI16 index);
    void OnEvent(SI32 event, SI32 controlId);
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;

    // ---- cltPrivateChatFace ----
    bool IsPartner(SI32 id, const char* name) const override;
    SI32 GetPartnerId() const override { return m_siPartnerId; }
    bool IsAccepted() const override { return m_bAccepted; }
    void SetPartner(SI32 id, const char* name, SI32 level) override;
    void AddLine(const char* speaker, const char* text) override;
    void AddAbsentLine() override;
    void WriteLog(const char* speaker, const char* listener, const char* text) override;
    void SetMinimized(SI32 mode) override;

    void Send();
    SI32 GetMinimized() const { return m_siMinimized; }
    const char* GetPartnerName() const { return m_szPartnerName; }
    const char* GetTitleText() const { return m_szTitle; }
    CChatEdit* GetView() const { return m_pView.get(); }
    CEditBox* GetInput() const { return m_pInput.get(); }
    CCheckBox* GetSaveLogBox() const { return m_pSaveLog.get(); }
    CButton* GetIconButton() const { return m_pIcon.get(); }
    // "ChatLog/<own name>_<YYYYMMDD>.txt" for today, the name's bytes that a file name may not hold
    // replaced by '_'.
    static std::string LogFileName(const char* ownName);

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void ShowControls(bool show);

    std::unique_ptr<CChatEdit> m_pView;
    std::unique_ptr<CEditBox> m_pInput;
    std::unique_ptr<CButton> m_pSend;
    std::unique_ptr<CButton> m_pReject;
    std::unique_ptr<CButton> m_pRejectList;
    std::unique_ptr<CButton> m_pMinimize;
    SI32 m_siMinimized = 0;
    std::unique_ptr<CStaticText> m_pLabel;
    std::unique_ptr<CButton> m_pIcon;
    std::unique_ptr<CCheckBox> m_pSaveLog;
    SI16 m_siSavedX = 0;
    SI16 m_siSavedY = 0;
    SI32 m_siSavedWidth = 0;
    SI32 m_siSavedHeight = 0;
    SI32 m_siPartnerId = 0;
    char m_szPartnerName[20] = {};
    char m_szTitle[256] = {};
    bool m_bAccepted = false;
    bool m_bBuilt = false;
};
