#pragma once
// CNSelectWorldListDlg (42): the world list of the login road. The client core shows it in its
// server-select state; the player picks a world and enters it, which gives the world's record to the
// client (cltClient::SetChosenWorld) and hides the dialog, and the core goes on to connect. While it
// is shown it asks the front server for fresh load figures every 30 action steps.
#include <memory>
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/NWorldList.h"
#include "common/records/DialogIndexEntry.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CIconButton;
class CStaticText;
class cltClient;

// The display order of a list: list order, but world 11 last; with byLoad (country switch 38) the
// loaded worlds ascend by load before those of load 0, world 11 staying last, and the row named
// loginWorld (not the last row) moves to the top.
std::vector<sWorldInfo> OrderWorldRows(const NWorldList& list, bool byLoad, const char* loginWorld);
// The icon frame of a row's state and load; current for a state that leaves it unchanged.
SI32 WorldIconFrame(const sWorldStatus& status, bool china, SI32 current);
// The information text's number of a crowd value: 1126 to 1130.
SI32 WorldInfoTextNumber(SI32 crowd);

class CNSelectWorldListDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_SELECTWORLDLIST;
    static constexpr SI32 kMaxRows = 36;
    static constexpr SI32 kRefreshSteps = 30;
    enum : SI16 {
        ID_PICTURE = 1064,
        ID_EXPLAIN = 1068,
        ID_INFO = 1069,
        ID_ENTER = 1070,
        ID_ROW = 1071,
    };

    CNSelectWorldListDlg();
    ~CNSelectWorldListDlg() override;

    void Create() override;
    // Refresh request, fresh records and the row buttons.
    void Action() override;
    // The two images of the Korean edition.
    void DrawBack(SI16 x, SI16 y) override;

    using CDialogController::Show;
    // Opens the dialog with the client's current list.
    void Show();
    // Frees the rows, stops the action timer and hides the dialog; the selected row stays.
    void Hide();
    // The information line from the short title, the crowd value and the two values.
    void SetServerInfo(const char* title, SI32 crowd, SI32 valueA, SI32 valueB);

    // A row button (any event selects it; a click shows it, a double click enters) or the enter
    // button; what the dialog's callback passes on.
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control);

    SI32 GetSelectedRow() const { return m_siSelectedRow; }
    SI32 GetRowCount() const { return static_cast<SI32>(m_rows.size()); }
    bool HasRows() const { return m_bRows; }
    const sWorldInfo* GetRow(SI32 row) const;
    CIconButton* GetRowButton(SI32 row) const;
    CEditBox* GetExplainBox() const { return m_pExplain.get(); }
    CEditBox* GetInfoBox() const { return m_pInfo.get(); }
    CStaticText* GetPicture() const { return m_pPicture.get(); }
    CButton* GetEnterButton() const { return m_pEnter.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    // The description and the information line of a row, or both cleared for an empty short title.
    void ShowRowText(const sWorldInfo& row, bool clearWhenEmpty);
    void SelectRow(SI32 row);
    void EnterWorld(SI32 row);

    SI32 m_siSelectedRow = 0;
    std::vector<sWorldInfo> m_rows;
    bool m_bRows = false;
    SI32 m_siStepCounter = 0;
    std::unique_ptr<CStaticText> m_pPicture;
    std::unique_ptr<CEditBox> m_pExplain;
    std::unique_ptr<CEditBox> m_pInfo;
    std::unique_ptr<CButton> m_pEnter;
    std::unique_ptr<CIconButton> m_pRowButtons[kMaxRows];
};
