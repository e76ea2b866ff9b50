#pragma once
// The teacher window (28): registering as a teacher or withdrawing, the pupils ordered by level,
// whispers and community pages, removing a pupil and inviting one to the home village, each after
// a question, and the player's own teacher. A second open closes it. The pupils accumulate from
// every answer until the reload button clears them. Main thread only.
#include <array>
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexSocial.h"
#include "common/protocol/Msg0100Masters.h"
#include "common/records/TupleRecords.h"
#include "interface/CDialogController.h"

class CButton;
class CListBox;
class CStaticText;

class CNFatherDlg : public CDialogBase {
public:
    // Its own index also as its dialog id, apart from the pupil window's.
    static constexpr SI16 kIndex = DLG_FATHER;
    static constexpr SI32 kPupils = 50;
    enum : SI16 {
        ID_TEACHER_WHISPER = 186,
        ID_TEACHER_PAGE = 187,
        ID_REGISTER = 188,
        ID_WITHDRAW = 189,
        ID_HELP = 190,
        ID_RELOAD = 191,
        ID_WHISPER = 192,
        ID_PAGE = 193,
        ID_REMOVE = 194,
        ID_INVITE = 195,
        ID_LIST = 199,
        // static texts send no events, so they share the buttons' numbers
        ID_TEACHER = 186,
        ID_EXPLAIN = 187,
        ID_LABEL = 188,
    };
    static constexpr SI16 kRemoveQuestion = 0;
    static constexpr SI16 kInviteQuestion = 100;

    CNFatherDlg();
    ~CNFatherDlg() override;
    void Create() override;
    void Action() override;
    void DrawBack(SI16, SI16) override {}
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId);

    // false when the record is refused (no person, listed already, no free record).
    bool AddPupil(const sPersonIdName2& pupil);
    // The list is rebuilt on the next tick.
    void MarkListChanged() { m_bListChanged = true; }

    CListBox* GetList() const { return m_pList.get(); }
    CStaticText* GetTeacherLine() const { return m_pTeacher.get(); }
    CButton* GetButton(SI16 id) const;
    SI32 GetPendingPupil() const { return m_siPendingPupil; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void SortPupilsByLevel();
    void AskToRemove();
    void AskToInvite();
    // The pupil of the selected row; null without one.
    const sPersonIdName2* SelectedPupil() const;

    SI32 m_siSelectedRow = -1;
    SI32 m_siPendingPupil = 0;
    bool m_bListChanged = false;
    std::array<sPersonIdName2, kPupils> m_Pupils{};
    std::array<SI32, kPupils> m_RowOrder{};
    std::array<std::unique_ptr<CButton>, 10> m_pButtons;  // 186 to 195
    std::unique_ptr<CStaticText> m_pTeacher;
    std::unique_ptr<CStaticText> m_pExplain;
    std::unique_ptr<CStaticText> m_pLabel;
    std::unique_ptr<CListBox> m_pList;
    bool m_bBuilt = false;
};
