#pragma once
// The character choice list (219): the names of the persons standing under the mouse, at most seven;
// choosing one opens the character popup menu for it. Built in code with its one list box.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexMenus.h"
#include "client/input/WorldInputFaces.h"
#include "interface/CDialogController.h"

class CListBox;

class CNCharListDlg : public CDialogBase, public cltCharListFace {
public:
    static constexpr SI16 kIndex = DLG_CHARLIST;
    static constexpr SI16 kWidth = 120;
    static constexpr SI16 kHeight = 170;
    static constexpr SI16 kRowHeight = 22;
    static constexpr SI32 kMaxEntries = 7;
    static constexpr size_t kNameSize = 20;
    enum : SI16 { ID_LIST = 319 };

    struct sEntry {
        SI32 siId = 0;
        SI32 siKind = 0;
        SI32 siValue = 0;
        char szName[kNameSize] = {};
    };

    CNCharListDlg();
    ~CNCharListDlg() override;

    void Create() override;
    // Losing the focus while shown hides the list.
    void SetFocus(bool focus) override;

    void Clear() override;
    void AddEntry(SI32 id, SI32 kind, SI32 value, const char* name) override;
    // The rows of the entries still present, each made to blink; with names asked an entry without a
    // name asks the server for it (297) and gets no row.
    void Fill(bool askNames) override;
    bool IsBusy() const override { return IsShown(); }
    // The server's answer with a listed character's name.
    void SetName(SI32 id, const char* name);
    void OnEvent(SI32 event, SI32 controlId);

    SI32 GetEntryCount() const { return m_siCount; }
    const sEntry& GetEntry(SI32 i) const { return m_Entries[i]; }
    CListBox* GetList() const { return m_pList.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    // The popup menu for the entry of a row; false for an empty row.
    bool OpenMenuFor(SI32 row);

    sEntry m_Entries[kMaxEntries];
    SI32 m_siCount = 0;
    std::unique_ptr<CListBox> m_pList;
};
