#pragma once
// CNDeleteCharDlg (55): the confirmation step of a deletion in the editions that ask for one. It
// names the character and its level, takes a masked confirmation text and sends the deletion (or,
// with the reservation switch, reserves it) with that text; the server judges the text.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexEntry.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CStaticText;

class CNDeleteCharDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_DELETECHAR;
    static constexpr size_t kCodeSize = 12;  // at most 11 characters
    enum : SI16 {
        ID_QUESTION = 1203,
        ID_TEXT2 = 1204,  // 1204 to 1207
        ID_CODE = 1208,
        ID_OK = 1209,
        ID_CANCEL = 1210,
    };

    CNDeleteCharDlg();
    ~CNDeleteCharDlg() override;

    void Create() override;
    // Shows the question for the character of the slot, with an empty confirmation text.
    void Open(const char* name, const char* levelText, SI32 slot);
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control);

    const char* GetCode() const { return m_szCode; }
    bool IsCodeTaken() const { return m_bTaken; }
    SI32 GetSlot() const { return m_siSlot; }
    CStaticText* GetQuestion() const { return m_pQuestion.get(); }
    CEditBox* GetCodeBox() const { return m_pCode.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    // The select dialog shown again when it exists and is hidden.
    void ReopenSelect() const;

    char m_szCode[kCodeSize] = {};
    bool m_bTaken = false;
    SI32 m_siSlot = 0;
    std::unique_ptr<CStaticText> m_pQuestion;
    std::unique_ptr<CStaticText> m_pTexts[4];
    std::unique_ptr<CEditBox> m_pCode;
    std::unique_ptr<CButton> m_pOk;
    std::unique_ptr<CButton> m_pCancel;
};
