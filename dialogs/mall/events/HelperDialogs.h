#pragma once
// The question-and-answer desk: the mini button that opens it (370), the list of open questions an
// answerer picks from (373), the window that writes a question or an answer (372) and the answer as
// the asker receives it, with the rating buttons (374).
#include <string>

#include "common/records/DialogIndexMall.h"
#include "dialogs/mall/itemmall/MallDialog.h"

class CListBox;

class CNHelperMiniDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_HELPERMINI;
    enum : SI16 { ID_BUTTON = 1016 };
    static constexpr UI32 kActionMs = 1000;
    static constexpr SI32 kAnswerLevel = 50;     // from this level on a player answers
    static constexpr SI32 kAnswerGMLevel = 200;  // and a GM from this GM level on
    static const sMallLayout& Layout();

    // Built hidden and without a close button; its Action shows it.
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void Action() override;
};

class CNHelperQuestionListDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_HELPERQUESTIONLIST;
    enum : SI16 { ID_CAPTION = 1022, ID_LIST = 1023, ID_CONTENTS = 1024, ID_ANSWER = 1025, ID_GM_DELETE = 1026 };
    static constexpr SI32 kMaxQuestions = 100;
    static constexpr SI32 kPageQuestions = 20;
    static const sMallLayout& Layout();

    // Deletes the question-or-answer window; the list starts empty.
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    // One page of answer 8150 (its 1,460 bytes): rows appended after those held while their asker id
    // is 1 or more; the list keeps at most a hundred and ignores more.
    void AddQuestions(const UI8* page);
    void SetContents(const char* text);
    void ShowGmDelete(bool show);
    SI32 GetQuestionCount() const { return m_siQuestionCount; }
    CListBox* GetList() const;

private:
    // The asker id of the selected row; 0 without one.
    SI32 SelectedAsker() const;

    SI32 m_siQuestionCount = 0;
    SI32 m_siQuestionerId[kMaxQuestions] = {};
    char m_szQuestionTitle[kMaxQuestions][48] = {};
    char m_szQuestionerName[kMaxQuestions][20] = {};
};

class CNHelperQuestionOrAnswerDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_HELPERQUESTIONORANSWER;
    enum : SI16 { ID_TITLE_CAPTION = 1017, ID_CONTENTS_CAPTION = 1018, ID_TITLE = 1019, ID_CONTENTS = 1020, ID_SEND = 1021 };
    enum : UI8 { MODE_QUESTION = 0, MODE_ANSWER = 1 };
    static constexpr UI32 kActionMs = 1000;
    static constexpr UI32 kAnswerMs = 600000;  // the answerer's ten minutes
    static constexpr size_t kMinText = 4;       // shorter titles and texts are not sent
    static const sMallLayout& Layout();

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void Action() override;
    void SetMode(UI8 mode);
    // The question to answer: its asker and title (read-only).
    void SetQuestion(const char* name, const char* title, SI32 askerId);
    UI8 GetMode() const { return m_uiMode; }
    SI32 GetAskerId() const { return m_siQuestionerId; }

private:
    void Send();

    UI8 m_uiMode = MODE_QUESTION;
    char m_szQuestionerName[20] = {};
    SI32 m_siQuestionerId = 0;
    UI32 m_uiAnswerStartTime = 0;
};

class CNHelperAnswerCompleteDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_HELPERANSWERCOMPLETE;
    enum : SI16 {
        ID_TITLE_CAPTION = 1027,
        ID_CONTENTS_CAPTION = 1028,
        ID_TITLE = 1029,
        ID_CONTENTS = 1030,
        ID_SATISFIED = 1031,
        ID_DISSATISFIED = 1032,
    };
    static const sMallLayout& Layout();

    // Closes only through its two rating buttons, so it has no close button.
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    // The answerer, the window's title (text 9624 filled with his name), the title and the text.
    void SetAnswer(SI32 answererId, const char* heading, const char* title, const char* text);
    SI32 GetAnswererId() const { return m_siAnswererId; }

private:
    SI32 m_siAnswererId = 0;
};
