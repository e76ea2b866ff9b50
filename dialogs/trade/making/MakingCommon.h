#pragma once
// What the making window, its pages and the enchant-other window share: the client and its managers,
// the main inventory window's face and the making selection it keeps, requests, notices, the quest
// report and the list cells of items.
#include <cstddef>
#include <memory>

#include "NLib/NDataTypes.h"
#include "client/dialogtable/MakingFaces.h"
#include "interface/CDialogController.h"

class cltItemManager;
class cltNewInventoryFace;
class cltPersonInfo;
class cltCharClient;
class CButton;
class CComboBox;
class CControllerObj;
class CDialogBase;
class CDialogController;
class CEditBox;
class CInterfaceFactory;
class CListView;
class CStaticText;
struct sDragItem;

namespace making {

constexpr SI32 kNotifyTitleMaterial = 5912;

cltItemManager* Items();
cltCharClient* Me();
cltPersonInfo* Person();
// The main inventory window and the selection it keeps; null while it is not built.
cltNewInventoryFace* Inventory();
sMakingSelection* Selection();
// One of the four inventory windows (197, 238, 239, 240).
bool IsInventoryWindow(SI32 dialogId);
// An item drag from an inventory window.
bool IsInventoryDrop(const sDragItem* item);

// The notice dialog (16): the title's text over the body's text, or over a text made here.
void Notice(SI32 titleText, SI32 bodyText);
void NoticeText(SI32 titleText, const char* text);
// Request 5702 when a quest of that clear condition is going; true when one is.
bool ReportQuest(SI32 clearKind);
bool IsQuestGoing(SI32 clearKind);
// Empties the view and puts one cell per known item of the list at the cell of its entry (image,
// count, name and explanation as the tooltip); refreshes the view.
void FillList(CListView* view, const cltItem* items, SI32 count);

// The layout for the service area: Korea's own, the other one elsewhere.
const char* AreaLayout(const char* layout, const char* koreaLayout);
// Builds the dialog (a page under its parent when one is given) from the layout's entry, or a plain
// frame of the size when the layout or the entry is missing. The factory keeps the layout.
void CreateFromLayout(CDialogBase* dialog, CInterfaceFactory& factory, const char* layout, const char* entry,
                      SI16 dialogId, CDialogController* parent, DialogCallback callback, SI16 width, SI16 height);
// A control of the layout's entry, or a small one at the dialog's corner without it.
void MakeControl(CInterfaceFactory& factory, CButton& control, SI16 id, const char* name);
void MakeControl(CInterfaceFactory& factory, CListView& control, SI16 id, const char* name);
void MakeControl(CInterfaceFactory& factory, CComboBox& control, SI16 id, const char* name);
void MakeControl(CInterfaceFactory& factory, CEditBox& control, SI16 id, const char* name);
void MakeControl(CInterfaceFactory& factory, CStaticText& control, SI16 id, const char* name);
template <class T>
T* NewControl(CInterfaceFactory& factory, std::unique_ptr<T>& slot, CDialogController* parent, SI16 id,
              const char* name) {
    slot = std::make_unique<T>(parent);
    MakeControl(factory, *slot, id, name);
    return slot.get();
}

}  // namespace making
