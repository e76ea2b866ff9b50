#pragma once
// The part the make shop, the personal shop, the shop search, the beginners' NPC windows and the
// making demo share: their controls in one table by control id, the frame from the layout entry, the
// events forwarded to the dialog, and the small operations on controls named by id.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "interface/CDialogController.h"

class CInterfaceFactory;
class cltCharClient;
class cltItemManager;

class CNControlTableDlg : public CDialogBase {
public:
    ~CNControlTableDlg() override;

    virtual void OnEvent(SI32 event, SI32 controlId) = 0;

    // The control of an id in the table's range, null outside it or before Create.
    CControllerObj* GetControl(SI16 id) const;
    template <class T>
    T* Get(SI16 id) const {
        return dynamic_cast<T*>(GetControl(id));
    }

protected:
    // The ids firstId..lastId; messageId is the edit box Fail and FailWith write into (0: none).
    CNControlTableDlg(SI16 firstId, SI16 lastId, SI16 messageId = 0);

    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    // The frame from the layout's entry, built with this dialog's callback, or a plain top-level
    // dialog of that size when the layout cannot be read.
    void BuildFrame(CInterfaceFactory& factory, const char* layout, const char* entry, SI16 index, SI16 width,
                    SI16 height);
    // The control takes its id's place in the table; bound to its layout name unless bind is false.
    void Make(CInterfaceFactory& factory, CControllerObj* control, SI16 id, const char* name, bool bind = true);

    const char* TextOf(SI16 id) const;
    // The text of an edit box (null as empty).
    void SetBox(SI16 id, const char* text);
    void ShowIds(std::initializer_list<SI16> ids, bool show);
    void EnableIds(std::initializer_list<SI16> ids, bool enable);
    void ReadOnly(std::initializer_list<SI16> ids, bool readOnly);
    // The failure sound, then the text in the message box.
    void PlayFailure();
    void Fail(SI32 text);
    void FailWith(SI32 text, SI64 value);

    // The picture of the item drawn after the controls (none for an item without one), and its drawing.
    void PickItemImage(SI32 unique);
    void DrawPicked(SI32 left, SI32 top);

    // The combo box's rows of the item types a shop trades (every type neither hidden nor a quest
    // type), each row's data its type; rows, when given, gets the type of each row added.
    void FillTradeTypes(SI16 comboId, std::vector<SI32>* rows);

    cltCharClient* Me() const;
    cltItemManager* Items() const;

    // The text read as a signed 64-bit decimal number; a value beyond the range stays at its end.
    static SI64 ReadNumber(const char* text);
    // The text's template filled with the value (as a 64-bit, else a 32-bit number).
    static std::string Filled(SI32 text, SI64 value);
    static std::string Commas(SI64 value, const char* suffix = nullptr);

    static constexpr SI64 kQuestTypeAtb = 1LL << 1;
    static constexpr SI64 kHiddenTypeAtb = 1LL << 33;

    SI32 m_siImageFile = -1;
    SI32 m_siImageFrame = -1;

private:
    SI16 m_siFirstId;
    SI16 m_siLastId;
    SI16 m_siMessageId;
    std::unique_ptr<std::unique_ptr<CControllerObj>[]> m_pControl;
};
