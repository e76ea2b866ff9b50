#pragma once
// The pupil window (29): the player's own teacher, the players who offer themselves as teachers
// (marked ones first), taking one of them as teacher after a question, whispers and the teacher's
// community page. A second open closes it; the list and the teacher line follow on the next tick.
// Main thread only.
#include <array>
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexSocial.h"
#include "common/protocol/Msg0100Masters.h"
#include "common/records/TupleRecords.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CListBox;
class CStaticText;

class CNChildDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_CHILD;
    enum : SI16 {
        ID_EXPLAIN = 200,
        ID_HELP = 201,
        ID_TEACHER_WHISPER = 202,
        ID_TEACHER_PAGE = 203,
        ID_TAKE = 204,
        ID_WHISPER = 205,
        ID_LABEL1 = 207,
        ID_TEACHER = 208,
        ID_LABEL3 = 209,
        ID_LABEL4 = 210,
        ID_LIST = 211,
    };
    static constexpr SI16 kTakeQuestion = 0;

    CNChildDlg();
    ~CNChildDlg() override;
    void Create() override;
    void Action() override;
    void DrawBack(SI16, SI16) override {}
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId);

    // Fifty 56-byte records of a block of the size given over the window's; the list is refilled on
    // the next tick. A shorter block leaves the list as it was (false).
    bool SetTeacherList(const UI8* records, UI32 size);

    CListBox* GetList() const { return m_pList.get(); }
    CEditBox* GetExplanation() const { return m_pExplain.get(); }
    CStaticText* GetTeacherLine() const { return m_pTeacher.get(); }
    CButton* GetButton(SI16 id) const;
    const sTwoNames& GetTeacher(SI32 i) const { return m_Teachers[static_cast<size_t>(i)]; }
    SI32 GetSelectedRow() const { return m_siSelectedRow; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void UpdateTeacher();
    void RefillList();
    void AskToTake();
    // The record of the selected row; null without one.
    const sTwoNames* SelectedRecord() const;

    SI32 m_siSelectedRow = -1;
    std::array<sTwoNames, kTeacherListEntries> m_Teachers{};
    bool m_bListChanged = false;
    std::unique_ptr<CEditBox> m_pExplain;
    std::unique_ptr<CButton> m_pHelp;
    std::unique_ptr<CButton> m_pTeacherWhisper;
    std::unique_ptr<CButton> m_pTeacherPage;
    std::unique_ptr<CButton> m_pTake;
    std::unique_ptr<CButton> m_pWhisper;
    std::unique_ptr<CStaticText> m_pLabel1;
    std::unique_ptr<CStaticText> m_pTeacher;
    std::unique_ptr<CStaticText> m_pLabel3;
    std::unique_ptr<CStaticText> m_pLabel4;
    std::unique_ptr<CListBox> m_pList;
    bool m_bBuilt = false;
};
