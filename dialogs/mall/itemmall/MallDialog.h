#pragma once
// What the mall's smaller windows share: their layout as a table of controls (kind word, name, id)
// from which Create builds them into a control map, the typed look-ups, the notify dialog and the
// sex rule of the mall's items.
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "interface/CControllerMap.h"
#include "interface/CDialogController.h"

class cltItemManager;
class cltPersonInfo;

struct sMallControl {
    const char* kind;  // the layout's kind word: "button", "statictext", "editbox" ...
    const char* name;
    SI16 id;
};

struct sMallLayout {
    const char* file;
    const char* entry;
    std::vector<sMallControl> controls;
};

class CMallDialog : public CDialogBase {
public:
    ~CMallDialog() override;

    // Events of the layout's controls, close button (0) included.
    virtual void OnEvent(SI32 event, SI32 controlId) = 0;

    CControllerObj* GetControl(SI16 id) const { return m_controls.FindController(id); }
    template <class T>
    T* Get(SI16 id) const {
        return m_controls.Get<T>(id);
    }
    std::string TextOf(SI16 id) const;

protected:
    // Loads the layout, creates the dialog under the index and makes every control of the table;
    // false when the layout or its dialog entry is missing (nothing is built then). remember: the
    // dialog takes its remembered position.
    bool Build(SI16 index, const sMallLayout& layout, bool closable = true, bool remember = false);
    void SetText(SI16 id, const char* text);
    void SetText(SI16 id, const std::string& text) { SetText(id, text.c_str()); }
    void ShowControl(SI16 id, bool show);
    void EnableControl(SI16 id, bool enable);
    // The control's format bits, then drawn again.
    void SetFormat(SI16 id, UI32 format);
    // The item picture of a unique (file and frame) in the control; false when it has none.
    bool SetItemImage(SI16 id, SI32 unique);
    // The portrait icon of the kind named by its hash name in the control; false when it has none.
    bool SetKindPortrait(SI16 id, const char* kindName);
    // A product's name in the mall's bold name face.
    void SetProductName(SI16 id, const char* name);
    // A question owned by this window; its answer comes back through RetMsgBox.
    void Ask(const char* title, const char* text, SI16 kind, SI16 msgNumber, const void* data = nullptr,
             SI32 length = 0);
    // Centred on the screen by the offsets the windows give (screen width / 2 + dx ...).
    void PlaceFromCentre(SI32 dx, SI32 dy);

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    CControllerMap m_controls;
};

// Text formats of the toolkit's text controls.
constexpr UI32 kMallTextLeft = 0x20;    // one line, left
constexpr UI32 kMallTextCentre = 0x21;  // one line, centred
constexpr UI32 kMallTextRight = 0x22;   // one line, right

std::string MallCommas(SI64 value);
// The notify dialog (16) with a title and a text by number (title 0: none), brought to the top.
void MallNotify(SI32 title, SI32 text);
void MallNotifyText(const char* title, const char* text);
// Deletes the dialog of the index when it is open.
void MallCloseDialog(SI32 index);
// A bounded copy that never cuts a double-byte character; always terminated.
void MallCopyText(char* out, size_t size, const char* text);
// A product's explanation (at most 255 characters), after text 8429 and a line break under the
// no-pay-back switch.
std::string MallProductExplain(const char* explain);
// The player's person record, or null.
cltPersonInfo* MallPerson();
// An item marked for one sex only refuses player kinds of the other: 0 fits, else the refusing
// side's text (6355 for kinds 2, 4, 6 and 8, 6356 for kinds 1, 3, 5 and 7).
SI32 MallSexRefusal(const cltItemManager* items, SI32 unique, SI32 kind);
