#pragma once
// CNStrTabDlg: the base of every page behind a tab of a structure window. A page is a child of its
// frame built from its own layout: one control per layout entry (id 13000 + the entry's place), which
// the page binds to small map numbers in its InitDlg and reaches by them. Main thread only.
#include <memory>

#include "NLib/NDataTypes.h"
#include "interface/CDialogController.h"

class CComboBox;
class CListBox;
class CNStrBaseDlg;
class cltCharManager;
class cltStrManager;

class CNStrTabDlg : public CDialogBase {
public:
    static constexpr SI32 kMaxControls = 64;
    static constexpr SI32 kNameSize = 32;
    static constexpr SI16 kFirstControlId = 13000;
    static constexpr SI16 kUserPageId = 11100;   // + n
    static constexpr SI16 kChiefPageId = 12100;  // + n
    static constexpr SI32 kMaxSortedComboItems = 150;
    static constexpr SI32 kSortColumns = 6;

    CNStrTabDlg();
    ~CNStrTabDlg() override;

    using CDialogBase::Create;
    // Builds the page as the frame's child from its layout, at the top of the frame's page area, runs
    // InitDlg and hides it. A layout that cannot be loaded leaves the page without dialog and controls.
    void CreatePage(SI32 n, CNStrBaseDlg* frame, const char* layout, const char* name, SI32 chief);

    // Pages take no message-box answers unless they say so.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    // The page maps its controls and sets up its lists here.
    virtual void InitDlg() {}
    using CDialogController::Show;
    virtual void Show() { CDialogController::Show(true); }
    virtual void Hide() { CDialogController::Show(false); }
    // Every page handles its own controls' events here.
    virtual void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) = 0;

    // Map number n (0..63) bound to the first layout entry of that name; a name the page lacks
    // shows "setcontrolmap error: %s" and leaves the slot as it was.
    void SetControlMap(SI32 n, const char* name);
    CControllerObj* GetMapped(SI32 n) const;
    // The id bound to map number n, 0 when none.
    SI32 GetMappedId(SI32 n) const;
    // The mapped control's text; null when the slot is empty.
    const char* GetControlText(SI32 n) const;
    void SetControlText(SI32 n, const char* text);
    // An edit box's text in a colour; other controls are left alone.
    void SetEditText(SI32 n, const char* text, UI32 color);
    // The frame's explain box, as the frame's SetExplainText.
    void SetMainExplain(const char* text);

    // Ascending by text (byte-exact, equal texts keep their order); each item keeps its data. A null
    // control is ignored; a list box column outside 0..5 changes nothing. Re-rendered at the end.
    static void SortComboBox(CComboBox* combo);
    static void SortListBox(CListBox* list, SI32 column);

    // The control of layout entry i (null for the dialog entry and entries that are no control).
    CControllerObj* GetLayoutControl(SI32 i) const;
    const char* GetLayoutName(SI32 i) const;
    SI32 GetEntryCount() const { return m_siEntryCount; }
    CNStrBaseDlg* GetFrame() const { return m_pFrame; }
    cltStrManager* GetStrManager() const { return m_pclManager; }
    cltCharManager* GetCharManager() const { return m_pclCM; }

    // The pages' selection word and selected unique.
    SI32 m_siSelectedIndex = -1;
    SI32 m_siSelectedUnique = 0;

private:
    static void PageCallback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    std::unique_ptr<CControllerObj> m_pControls[kMaxControls];
    char m_szNames[kMaxControls][kNameSize] = {};
    CControllerObj* m_pMapped[kMaxControls] = {};
    SI32 m_siMappedId[kMaxControls] = {};
    SI32 m_siEntryCount = 0;
    CNStrBaseDlg* m_pFrame = nullptr;
    cltStrManager* m_pclManager = nullptr;
    cltCharManager* m_pclCM = nullptr;
};
