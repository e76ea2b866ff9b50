#pragma once
// The general notice window (16): a title and a text, centred on the screen. Built once at start-up
// and afterwards only shown and hidden. It also owns several confirmation boxes and turns their
// answers into requests.
#include <initializer_list>
#include <memory>

#include "NLib/NDataTextFormat.h"
#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexMenus.h"
#include "client/dialogtable/NoticeFaces.h"
#include "interface/CDialogController.h"

class CEditBox;

class CNNotifyMsgDlg : public CDialogBase, public cltNotifyMsgFace {
public:
    static constexpr SI16 kIndex = DLG_NOTIFYMSG;
    static constexpr SI16 ID_BODY = 72;
    static constexpr size_t kTextSize = 2048;  // 2,047 bytes and the terminator
    // The numbers of the confirmation boxes it owns.
    enum : SI16 { MSG_CONFIRM_ORDER = 0, MSG_SANTAGATE = 20, MSG_CONFIRM_VALUE = 1910, MSG_EVENT_ANSWER = 8501,
                  MSG_POLLINGGATE = 26034 };

    CNNotifyMsgDlg();
    ~CNNotifyMsgDlg() override;

    // From its layout (a plain frame without one), hidden.
    void Create() override;
    // Shows the title and the checked formatter's text (cut at 2,047 bytes) at the layout's size,
    // centred on the screen.
    void ShowText(const char* title, const char* format, std::initializer_list<cltDataTextArg> args) override;
    // The text as it is, never as a format.
    void ShowText(const char* title, const char* text) override;
    void Hide() { Show(false); }
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;

    CEditBox* GetBody() const { return m_pBody.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    std::unique_ptr<CEditBox> m_pBody;
    SI16 m_siLayoutWidth = 0;
    SI16 m_siLayoutHeight = 0;
};
