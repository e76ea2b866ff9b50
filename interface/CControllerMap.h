#pragma once
// A dialog's controls by id, owned by the map: clearing or destroying it deletes every control in
// it. Many dialogs keep one and allocate their controls into it with CreateControllerByKind. The
// typed look-ups answer null for a missing id and for a control of another class.
#include <map>
#include <memory>

#include "NLib/NDataTypes.h"
#include "interface/CControllerObj.h"

class CButton;
class CChatEdit;
class CCheckBox;
class CComboBox;
class CDialogController;
class CEditBox;
class CImageStatic;
class CListBox;
class CListView;
class COutLine;
class CRadioButton;
class CStaticText;
class CTree;

class CControllerMap {
public:
    CControllerMap();
    ~CControllerMap();
    CControllerMap(const CControllerMap&) = delete;
    CControllerMap& operator=(const CControllerMap&) = delete;

    // Takes the control. An id already present keeps its control; the new one is deleted and false
    // answered.
    bool Insert(SI32 id, CControllerObj* control);
    // Deletes every control.
    void Clear();
    size_t Size() const { return m_controls.size(); }

    CControllerObj* FindController(SI32 id) const;
    template <class T>
    T* Get(SI32 id) const {
        return dynamic_cast<T*>(FindController(id));
    }
    CButton* GetButton(SI32 id) const;
    CStaticText* GetStaticText(SI32 id) const;
    CImageStatic* GetImageStatic(SI32 id) const;
    COutLine* GetOutLine(SI32 id) const;
    CRadioButton* GetRadioButton(SI32 id) const;
    CCheckBox* GetCheckBox(SI32 id) const;
    CListView* GetListView(SI32 id) const;
    CListBox* GetListBox(SI32 id) const;
    CChatEdit* GetChatEdit(SI32 id) const;
    CEditBox* GetEditBox(SI32 id) const;
    CComboBox* GetComboBox(SI32 id) const;
    CTree* GetTree(SI32 id) const;

private:
    std::map<SI32, std::unique_ptr<CControllerObj>> m_controls;
};

// Allocates the control of a class number (see ControllerKinds.cpp) with the parent and puts it
// into the map under the id; null for a class number no class is registered for, and when the id is
// already taken (nothing is allocated then).
CControllerObj* CreateControllerByKind(CControllerMap* map, SI32 classNumber, SI32 id, CDialogController* parent);
