#pragma once
// CNCharStatusQuestDlg (199): the own character's running quests: the three daily quests, one row
// per quest type with a quest going, the special section (the word quest or the Kindbloom quest)
// and the selected row's quest text. A quest or a daily quest can be given up from here.
#include <array>
#include <memory>

#include "NLib/NDataTypes.h"
#include "client/dialogtable/CommandFaces.h"
#include "common/records/DialogIndexEntry.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CListBox;
class CStaticText;
class COutLine;

class CNCharStatusQuestDlg : public CDialogBase, public cltQuestStatusFace {
public:
    static constexpr SI16 kIndex = DLG_CHARSTATUSQUEST;
    // Three daily quests and 42 quest types: of types 0 and 21 the special section takes one.
    static constexpr SI32 kMaxRows = 45;
    static constexpr SI32 kNoRow = -1;
    static constexpr SI32 kDaily1 = -101;
    static constexpr SI32 kDaily2 = 100;
    static constexpr SI32 kDaily3 = 101;
    enum : SI16 {
        ID_CAPTION = 3233,
        ID_CANCEL = 3234,
        ID_TEXT = 3235,
        ID_CLEAR_CAPTION = 3236,
        ID_LIST = 3237,
        ID_SUM = 3238,
        ID_SPECIAL_TITLE = 3239,
        ID_COLLECT = 3240,
        ID_SPECIAL_TEXT = 3241,
        ID_COMPLETE = 3242,
        ID_SPECIAL_CANCEL = 3243,
        ID_OUTLINE = 3244,
        ID_SPECIAL = 3245,
        ID_KINDBLOOM = 3246,
    };
    enum : SI16 { MSGBOX_GIVEUP = 1 };

    CNCharStatusQuestDlg();
    ~CNCharStatusQuestDlg() override;

    void Create() override;
    void Action() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control);

    void ShowWindow() override;
    void HideWindow() override;
    bool IsWindowShown() const override { return m_bVisible != 0; }
    void Refresh(SI32 charId);
    void ShowQuestText(SI32 row);

    SI32 GetRowType(SI32 row) const { return row >= 0 && row < kMaxRows ? m_siRowType[row] : kNoRow; }
    SI16 GetSpecialType() const { return m_siSpecialType; }
    template <class T>
    T* Get(SI16 id) const {
        return dynamic_cast<T*>(GetController(id));
    }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void AddRow(const char* text, SI32 type, UI32 color, bool colored);
    void AskGiveUp(SI32 code, SI32 unique);
    void SelectSpecial(SI16 type);

    std::unique_ptr<CStaticText> m_pCaption, m_pClearCaption, m_pSum, m_pSpecialTitle, m_pCollect, m_pComplete;
    std::unique_ptr<CButton> m_pCancel, m_pSpecialCancel, m_pSpecial, m_pKindbloom;
    std::unique_ptr<CEditBox> m_pText, m_pSpecialText;
    std::unique_ptr<CListBox> m_pList;
    std::unique_ptr<COutLine> m_pOutline;
    std::array<SI32, kMaxRows> m_siRowType{};
    SI32 m_siRows = 0;
    SI16 m_siSpecialType = 0;
    UI8 m_bVisible = 0;
};
