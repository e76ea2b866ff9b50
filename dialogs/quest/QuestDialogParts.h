#pragma once
// What the quest dialogs share: the own character and its person record, and controls made from the
// layout or, without one, in code.
#include <memory>

#include "NLib/NDataTypes.h"
#include "interface/CDialogController.h"
#include "interface/CInterfaceFactory.h"

class CListView;
class cltCharClient;
class cltCommonLogic;
class cltItem;
class cltPersonInfo;
class CDialogController;

namespace questdialogs {

// A control of a page: its layout kind ("button", "listview", ...), entry name and id.
struct sControlRow {
    const char* kind;
    const char* name;
    SI16 id;
};
// A control of the row's kind, from its entry or, without one, in code at height y.
std::unique_ptr<CControllerObj> MakeControl(CDialogController* parent, CInterfaceFactory& factory,
                                            const sControlRow& row, SI16 y);

cltCharClient* Me(cltCommonLogic* client);
// The own character's person record; null without one.
cltPersonInfo* Person(cltCommonLogic* client);

// The dialog from its layout file's entry (position remembered); without the file, a top dialog
// with its close button at the rectangle given.
void CreateFromLayout(CDialogBase* dialog, CInterfaceFactory& factory, const char* file, SI16 index, const char* entry,
                      DialogCallback callback, SI16 x, SI16 y, SI16 width, SI16 height);

// A page inside its window from its layout file's child entry; without the file, an empty child
// dialog at the rectangle given.
void CreateChildFromLayout(CDialogBase* page, CInterfaceFactory& factory, const char* file, SI16 index,
                           const char* entry, DialogCallback callback, CDialogController* parent, SI16 x, SI16 y,
                           SI16 width, SI16 height);

// The text of the number; null for none (nothing reported, unlike GetTxtFromMgr).
const char* TextIfAny(SI32 number);

// The Create of a dialog that toggles: false on the first call (the dialog marked built), true once a
// later call has deleted the dialog.
bool ClosedByToggle(CDialogBase* dialog, bool& built);

// The item's picture, name and explanation as the view's only cell, with the count; false, and the
// view as it was, for an item without a name or a picture.
bool ShowItemCell(CListView* view, const cltItem& item, SI32 count);

// The item's picture on an image control: its item image file and frame; false, and the control as
// it was, for an item without a picture.
bool ShowItemPicture(CControllerObj* control, SI32 itemUnique);

// Whether the named event runs at the client's copy of the server's clock.
bool EventRuns(const char* name);

// The static callback of a dialog class that handles (event, control id) in its OnEvent.
template <class D>
void ForwardEvent(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<D*>(dialog)) self->OnEvent(event, controlId);
}

template <class T, class Make>
std::unique_ptr<T> Bind(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name, Make make) {
    auto control = std::make_unique<T>(dialog);
    if (!factory.CreateController(control.get(), id, name, 0)) make(*control);
    return control;
}

}  // namespace questdialogs
