#pragma once
// What every page of the character status window shares: the page under the window from its
// layout's entry, its controls from a table, its shown state and its event entry.
#include <span>

#include "NLib/NDataTypes.h"
#include "dialogs/entry/charstatus/CharStatusParts.h"
#include "interface/CDialogController.h"

class CControllerObj;
class CInterfaceFactory;

class CNCharStatusChildDlg : public CDialogBase {
public:
    ~CNCharStatusChildDlg() override;

    void ShowPage();
    void HidePage();
    bool IsShownPage() const { return m_bShown != 0; }
    virtual void OnEvent(SI32 event, SI32 controlId, CControllerObj* control) = 0;

    CControllerObj* Control(SI16 id) const;
    template <class T>
    T* Get(SI16 id) const {
        return dynamic_cast<T*>(Control(id));
    }

protected:
    // The names a page's table of controls is written with.
    using sControlSpec = charstatus::sControlSpec;
    using enum charstatus::eControlKind;
    using enum charstatus::eControlLayout;

    // The page under the parent from the layout's entry (a plain 400 x 420 page without it) with the
    // controls of the table that the page keeps, leaving out those of the skipped layout; the
    // factory keeps the layout for what the page adds.
    void BuildChild(CDialogController* parent, CInterfaceFactory& factory, const char* layout, const char* entry,
                    SI16 childId, std::span<const sControlSpec> controls, charstatus::eControlLayout skipped);
    // Whether a control of the table is built (a country switch can leave one out).
    virtual bool KeepsControl(SI16 id) const {
        (void)id;
        return true;
    }

    charstatus::cltPageControls m_clControls;
    UI8 m_bShown = 0;
};
