#pragma once
// What the character status family's windows share: the player, the notice dialog, the requests
// and the confirmation boxes.
#include <initializer_list>
#include <map>
#include <memory>

#include "NLib/NDataTextFormat.h"

#include "NLib/NDataTypes.h"

class CButton;
class CComboBox;
class CControllerObj;
class CDialogBase;
class CDialogController;
class CImageStatic;
class CInterfaceFactory;
class CStaticText;
class cltCharClient;
class cltPersonInfo;

namespace charstatus {

// The controls the kind and horse change dialogs share, their ids first..first + 5 in this order;
// they leave the dialog's list, last first, before the dialog goes.
struct sChangePickControls {
    sChangePickControls();
    ~sChangePickControls();
    void Create(CDialogController* dialog, CInterfaceFactory& factory, SI16 firstId);

    std::unique_ptr<CButton> pLeft;
    std::unique_ptr<CImageStatic> pPortrait;
    std::unique_ptr<CButton> pRight;
    std::unique_ptr<CStaticText> pName;
    std::unique_ptr<CButton> pChange;
    std::unique_ptr<CButton> pCancel;
};

// The player's own character (id 1) and its person record, or null.
cltCharClient* OwnChar();
cltPersonInfo* OwnPerson();
// The notice dialog (16) with a title text and a body text by number; the body as given.
void Notice(SI32 titleText, SI32 bodyText);
void NoticeText(SI32 titleText, const char* body);
// A message box of the owner: kind 1 OK, 2 yes/no; its answer brings the data back.
void Confirm(CDialogController* owner, SI32 titleText, const char* text, SI16 kind, SI16 msgNumber, const void* data,
             SI32 length);
// Status flag 32 of the player's character (a state in which changes are refused).
bool IsOwnStatusBlocked();
// Any worn item in the equipment slots 0..13 other than 10 and 13.
bool WearsBlockingItem(const cltPersonInfo& person);
// The service area's limit on a name's length: 12 characters in China, 16 elsewhere.
SI32 NameLimit();
// The name passes the length limit, the bad-word filter and the name-character check.
bool IsAcceptableName(const char* name, SI32 limit);

// A status page's controls, described by a table: the kind, and the layouts that hold the control.
enum eControlKind { kStatic, kEdit, kButton, kImage, kCombo, kOutline, kCheck, kRadio, kList };
enum eControlLayout { kBoth, kNew, kOld };
struct sControlSpec {
    const char* name;
    SI16 id;
    eControlKind kind;
    eControlLayout layout;
};

// A page's controls by id; they leave the page last first.
class cltPageControls {
public:
    cltPageControls();
    ~cltPageControls();
    cltPageControls(const cltPageControls&) = delete;
    cltPageControls& operator=(const cltPageControls&) = delete;
    // The described control of the dialog, bound to its name in the factory's layout.
    void Add(CDialogController* dialog, CInterfaceFactory& factory, const sControlSpec& spec);
    CControllerObj* Find(SI16 id) const;
    void Clear();

private:
    std::map<SI16, std::unique_ptr<CControllerObj>> m_clControls;
};

// A page class's event entry: the page's OnEvent.
template <class Page>
void PageCallback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    if (auto* page = dynamic_cast<Page*>(dialog)) page->OnEvent(event, controlId, control);
}

// A page of the parent from the layout's entry; without the layout or the entry a plain page of the
// given size. The factory keeps the layout for the controls.
void CreatePage(CDialogBase* page, CInterfaceFactory& factory, const char* layout, const char* entry, SI16 id,
                CDialogController* parent, void (*callback)(CDialogController*, SI32, SI32, CControllerObj*),
                SI16 width, SI16 height);

// The failure sound.
void PlayFailure();
// Whether the named event runs at the client's current time.
bool EventRuns(const char* name);

// A breakdown list of a status page: each line a text by number, formatted and cut to the item's
// size; a null list takes nothing.
struct sBreakdown {
    CComboBox* list;
    void Add(SI32 textNumber, std::initializer_list<cltDataTextArg> args);
    // The text's "#value#" replaced by the number.
    void AddValue(SI32 textNumber, SI32 value);
    // The value and the per-cent sign, only when the value is not 0.
    void AddPercent(SI32 textNumber, SI32 value);
};

}  // namespace charstatus
