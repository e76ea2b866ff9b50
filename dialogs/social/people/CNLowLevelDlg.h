#pragma once
// CNLowLevelDlg (247): up to 20 low-level players the server picks for the asker, highest level
// first, with a whisper to the chosen one and a fresh request. Opening it asks for the list; opening
// it while it is built closes it. Main thread only.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexSocial.h"
#include "common/records/TupleRecords.h"
#include "interface/CDialogController.h"

class CButton;
class CListBox;

class CNLowLevelDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_LOWLEVEL;
    static constexpr SI32 kEntries = 20;
    static constexpr SI16 kShiftX = 360;
    enum : SI16 { ID_LIST = 551, ID_CLOSE = 552, ID_TALK = 553, ID_UPDATE = 554 };

    CNLowLevelDlg();
    ~CNLowLevelDlg() override;
    void Create() override;
    void Action() override;
    void OnEvent(SI32 event, SI32 controlId);
    // order[] from the level values: the largest first, the lowest index among equal ones; -1 past the last.
    void SortByLevel(const SI32 (&levels)[kEntries]);
    // The name of the entry with the person id; null for none or an id of 0 or less.
    const char* FindName(SI32 personId) const;

    // The answer 7613: the 20 entries of 48 bytes (a shorter block leaves empty entries).
    void SetList(const UI8* entries, UI32 size);

    SI32 GetOrder(SI32 row) const { return row >= 0 && row < kEntries ? m_siOrder[row] : -1; }
    CListBox* GetList() const { return m_pList.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void ResetEntries();
    void Request();
    void Talk();

    sPersonIdName2 m_Entries[kEntries];
    bool m_bRefresh = false;
    SI32 m_siOrder[kEntries];
    SI32 m_siSelectedRow = -1;
    bool m_bBuilt = false;
    std::unique_ptr<CListBox> m_pList;
    std::unique_ptr<CButton> m_pClose;
    std::unique_ptr<CButton> m_pTalk;
    std::unique_ptr<CButton> m_pUpdate;
};
