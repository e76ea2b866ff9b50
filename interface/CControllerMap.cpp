/*
 * Keeps a dialog's controls in a map that owns them and finds them again by id, optionally as a
 * given class. CreateControllerByKind looks up the class number, allocates the control and hands
 * it to Insert, so the pointer it returns stays the map's to delete. Clear, also run by the
 * destructor, ends every control's life.
 */
#include "interface/CControllerMap.h"

#include "interface/CButton.h"
#include "interface/CChatEdit.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "interface/CStaticText.h"
#include "interface/CTree.h"
#include "interface/ControllerKinds.h"

CControllerMap::CControllerMap() = default;

CControllerMap::~CControllerMap() { Clear(); }

bool CControllerMap::Insert(SI32 id, CControllerObj* control) {
    // Owned from the first line, so a refused control is deleted on return; try_emplace leaves its
    // argument unmoved when the id is taken.
    std::unique_ptr<CControllerObj> owned(control);
    if (!owned) return false;
    return m_controls.try_emplace(id, std::move(owned)).second;
}

void CControllerMap::Clear() {
    // one at a time, so that a control's destructor never sees the map half torn down
    while (!m_controls.empty()) {
        // Moved out and its entry erased first; the control dies at the end of this pass, when a
        // look-up of its id already finds nothing.
        std::unique_ptr<CControllerObj> control = std::move(m_controls.begin()->second);
        m_controls.erase(m_controls.begin());
    }
}

CControllerObj* CControllerMap::FindController(SI32 id) const {
    auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second.get();
}

// The casts need the complete classes, which the header only forward-declares. GetButton also
// answers for a combo box, since CComboBox derives from CButton.
CButton* CControllerMap::GetButton(SI32 id) const { return Get<CButton>(id); }
CStaticText* CControllerMap::GetStaticText(SI32 id) const { return Get<CStaticText>(id); }
CImageStatic* CControllerMap::GetImageStatic(SI32 id) const { return Get<CImageStatic>(id); }
COutLine* CControllerMap::GetOutLine(SI32 id) const { return Get<COutLine>(id); }
CRadioButton* CControllerMap::GetRadioButton(SI32 id) const { return Get<CRadioButton>(id); }
CCheckBox* CControllerMap::GetCheckBox(SI32 id) const { return Get<CCheckBox>(id); }
CListView* CControllerMap::GetListView(SI32 id) const { return Get<CListView>(id); }
CListBox* CControllerMap::GetListBox(SI32 id) const { return Get<CListBox>(id); }
CChatEdit* CControllerMap::GetChatEdit(SI32 id) const { return Get<CChatEdit>(id); }
CEditBox* CControllerMap::GetEditBox(SI32 id) const { return Get<CEditBox>(id); }
CComboBox* CControllerMap::GetComboBox(SI32 id) const { return Get<CComboBox>(id); }
CTree* CControllerMap::GetTree(SI32 id) const { return Get<CTree>(id); }

CControllerObj* CreateControllerByKind(CControllerMap* map, SI32 classNumber, SI32 id, CDialogController* parent) {
    const sControllerClass* c = FindControllerClassByNumber(classNumber);
    // The id is tested before allocating: Insert would delete a duplicate, and the pointer
    // returned below would dangle.
    if (!map || !c || map->FindController(id)) return nullptr;
    CControllerObj* control = c->Allocate(parent);
    map->Insert(id, control);
    return control;
}
