#pragma once
// The question the server puts to a player suspected of hunting automatically (100): the question,
// the terms, the last result and the answer box.
#include <memory>

#include "common/records/DialogIndexMenus.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CStaticText;

class CNAutoHuntingDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_AUTOHUNTING;
    enum : SI16 { ID_QUESTION = 1211, ID_TERMS = 1212, ID_RESULT = 1213, ID_NOTE = 1214, ID_ANSWER = 1215,
                  ID_SEND = 1216 };
    static constexpr SI32 kEventEnter = 16;

    CNAutoHuntingDlg();
    ~CNAutoHuntingDlg() override;

    void Create() override;
    // The question text, the time limit in seconds, the question's id and the two values of the terms.
    void SetQuestion(const char* text, SI32 limit, SI32 id, SI16 b, UI16 c);
    // The part of the limit used up and the second value of the result line; nothing more once the
    // whole limit is used.
    void SetResult(SI32 used, SI32 second);
    void Close() { DeleteDialog(); }

    SI32 GetLimit() const { return m_siLimit; }
    SI32 GetQuestionId() const { return m_siQuestionId; }
    CStaticText* Question() const { return m_pQuestion.get(); }
    CEditBox* Terms() const { return m_pTerms.get(); }
    CStaticText* Result() const { return m_pResult.get(); }
    CEditBox* Answer() const { return m_pAnswer.get(); }
    void OnControl(SI32 event, SI32 controlId);

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    // 171 with the kept id and the answer (at most 255 characters).
    void SendAnswer();

    SI32 m_siLimit = 0;
    SI32 m_siQuestionId = 0;
    std::unique_ptr<CStaticText> m_pQuestion;
    std::unique_ptr<CEditBox> m_pTerms;
    std::unique_ptr<CStaticText> m_pResult;
    std::unique_ptr<CStaticText> m_pNote;
    std::unique_ptr<CEditBox> m_pAnswer;
    std::unique_ptr<CButton> m_pSend;
};
