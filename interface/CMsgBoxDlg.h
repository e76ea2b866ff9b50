#pragma once
// The message box: dialog id 0, modal and top-most, asking its owner's question with one button
// (kind 0) or two. The answer goes to the owner's RetMsgBox with the request's message number and
// the data the request came with; an owner gone meanwhile gets none. There is at most one on
// screen: a request made while it is open replaces its content (CInterfaceMgr::ShowMsgBox).
#include <memory>

#include "NLib/NDataTypes.h"
#include "interface/CDialogController.h"
#include "interface/CInterfaceMgr.h"

class CButton;
class CEditBox;

enum : SI16 {
    MSGBOX_KIND_OK = 0,
    MSGBOX_KIND_OKCANCEL = 1,
    MSGBOX_KIND_OTHER_PAIR = 2,
};

constexpr SI16 kMsgBoxDialogId = 0;
constexpr SI16 kMsgBoxWidth = 280;
constexpr SI16 kMsgBoxHeight = 120;
constexpr SI16 kMsgBoxMaxData = 255;

class CMsgBoxDlg : public CDialogBase, public CMsgBoxTarget {
public:
    enum : SI16 {
        ID_TEXT = 3,
        ID_OK = 4,
        ID_CANCEL = 5,
    };

    CMsgBoxDlg();
    ~CMsgBoxDlg() override;

    // Once: the frame, the text box and both buttons, centred on the drawing screen, top-most and
    // modal.
    void Create() override;
    // The request's buttons, title and text; data of 1 to 255 bytes is kept for the answer. The OK
    // button takes the focus, so Enter or Space answers OK.
    void SetUp(const sMsgBox& request, const UI8* data, SI16 dataLength) override;

    static void StaticCallback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    const sMsgBox& GetRequest() const { return m_clRequest; }
    const UI8* GetData() const { return m_uiData; }
    SI16 GetDataLength() const { return m_siDataLength; }
    // The text shows in a read-only, multi-line edit box of id 3.
    CEditBox* GetTextBox() const { return m_pTextBox.get(); }
    CButton* GetOkButton() const { return m_pOkButton.get(); }
    CButton* GetCancelButton() const { return m_pCancelButton.get(); }

private:
    void OnEvent(SI32 event, SI32 controlId);

    std::unique_ptr<CEditBox> m_pTextBox;
    std::unique_ptr<CButton> m_pOkButton;
    std::unique_ptr<CButton> m_pCancelButton;
    sMsgBox m_clRequest = {};
    UI8 m_uiData[kMsgBoxMaxData + 1] = {};
    SI16 m_siDataLength = 0;
    UI32 m_uiRequests = 0;  // counts SetUp, so that an answer can tell a new question came meanwhile
};
