/*
 * Gives the making windows guarded access to the client, its managers and the inventory's
 * selection, and builds their dialogs and controls. Each lookup goes through the one before it and
 * passes null on, so a caller tests only the last result. CreateFromLayout loads the layout into
 * the caller's factory, and the MakeControl overloads then take their entries from that same
 * factory. Where a layout or entry is missing, plain frames and controls stand in, so the code of
 * the windows still has objects to work on.
 */
#include "dialogs/trade/making/MakingCommon.h"

#include <span>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/QuestQueries.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltQuestManager.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CStaticText.h"
#include "interface/CListView.h"
#include "common/records/DialogIndexMenus.h"

namespace making {

cltItemManager* Items() { return MainManager<cltItemManager>(); }

// Null without a client, without a character manager, or when the player's character is not a
// cltCharClient.
cltCharClient* Me() {
    cltCommonLogic* c = ClientLogic();
    cltCharManager* chars = c ? MainManager<cltCharManager>(c) : nullptr;
    return chars ? dynamic_cast<cltCharClient*>(chars->GetChar(PLAYER_CHAR_ID)) : nullptr;
}

cltPersonInfo* Person() {
    cltCharClient* me = Me();
    return me ? me->GetPersonInfo() : nullptr;
}

// The client is tested before DialogHost is used; callers must still expect null when the window
// is not there.
cltNewInventoryFace* Inventory() {
    cltCommonLogic* c = ClientLogic();
    return c ? DialogHost().GetDialogFace<cltNewInventoryFace>(DLG_NEWINVENTORY0) : nullptr;
}

// Points into the inventory window's own data, so a write through it changes the selection itself;
// fetch it anew rather than keeping it.
sMakingSelection* Selection() {
    cltNewInventoryFace* inventory = Inventory();
    return inventory ? inventory->GetMakingSelection() : nullptr;
}

// The four ids are not in one run: 197 stands alone and 238 to 240 follow each other, so 198 or
// 237 gives false.
bool IsInventoryWindow(SI32 dialogId) { return dialogId == 197 || (dialogId >= 238 && dialogId <= 240); }

// The kind is tested as well as the source, since a drag of another kind can start from the same
// window. A null item gives false.
bool IsInventoryDrop(const sDragItem* item) {
    return item && item->siKind == DRAGITEM_KIND_ITEM && IsInventoryWindow(item->siSourceDialogId);
}

void Notice(SI32 titleText, SI32 bodyText) { NoticeText(titleText, GetTxtFromMgr(bodyText)); }

void NoticeText(SI32 titleText, const char* text) {
    if (ClientLogic()) DialogHost().ShowNotifyText(titleText, text);
}

namespace {

// Shared by both quest queries; on true, going holds the quest's type, unique and parameters,
// which ReportQuest sends.
bool Going(SI32 clearKind, cltQuestGoing* going) {
    cltCommonLogic* c = ClientLogic();
    cltQuestManager* quests = c ? MainManager<cltQuestManager>(c) : nullptr;
    return quests && quests->IsQuestGoing(PLAYER_CHAR_ID, clearKind, going);
}

}  // namespace

bool IsQuestGoing(SI32 clearKind) {
    cltQuestGoing going;
    return Going(clearKind, &going);
}

// Nothing is sent unless a quest of the kind is going. The record's values are narrowed to the
// 16-bit fields of the message.
bool ReportQuest(SI32 clearKind) {
    cltQuestGoing going;
    if (!Going(clearKind, &going)) return false;
    const sMsgQuestProgress report{static_cast<SI16>(going.siQuestType), static_cast<SI16>(going.siQuestUnique),
                                   static_cast<SI16>(clearKind), static_cast<SI16>(going.siPara1),
                                   static_cast<SI16>(going.siPara2)};
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_QUEST_PROGRESS>(report);
    return true;
}

// The view is emptied first, so a null list or a missing manager leaves it blank rather than
// showing old cells.
void FillList(CListView* view, const cltItem* items, SI32 count) {
    if (!view) return;
    view->Clear();
    cltItemManager* manager = Items();
    for (SI32 i = 0; manager && items && i < count; ++i) {
        const cltItem& item = items[i];
        const char* name = manager->GetName(item.siUnique);
        // Empty entries and items without a name are skipped but keep their place: with entries 0
        // and 2 filled, the cells are put at 0 and 2, so a cell index is still an entry index.
        if (item.siUnique == 0 || !name) continue;
        SI32 file = -1, frame = -1;
        manager->GetItemGImgNum(item.siUnique, file, frame);
        char explain[512] = {};
        // The span is one byte shorter than the zeroed buffer, so the text stays terminated even
        // if it fills the span.
        manager->GetExplain(&item, std::span<char>(explain, sizeof explain - 1), 1, false, false, 0, true);
        sListViewItem cell;
        cell.Set(static_cast<SI16>(file), static_cast<SI16>(frame), static_cast<SI16>(i),
                 static_cast<UI16>(item.siItemNum), name, explain, 0, 0);
        view->AddItem(&cell);
    }
    view->Refresh();
}

// Without a client the area is unknown and the general layout is taken.
const char* AreaLayout(const char* layout, const char* koreaLayout) {
    cltCommonLogic* c = ClientLogic();
    return c && c->uiServiceArea == ConstServiceArea_Korea ? koreaLayout : layout;
}

void CreateFromLayout(CDialogBase* dialog, CInterfaceFactory& factory, const char* layout, const char* entry,
                      SI16 dialogId, CDialogController* parent, DialogCallback callback, SI16 width, SI16 height) {
    bool built = false;
    // The file has to be loaded before the entry can be found in it; if either step fails, built
    // stays false and the plain frame is made.
    if (factory.LoadFile(layout) && factory.GetEntry(factory.FindEntry(entry)))
        built = parent ? factory.CreateChildDialog(dialog, dialogId, entry, callback, parent)
                       : factory.CreateDialog(dialog, dialogId, entry, callback, false);
    // Also reached when the factory finds the entry but fails to create the dialog. The parent
    // decides the kind here as well: child with one, top without.
    if (!built)
        dialog->CreateDialog(dialogId, parent ? DIALOG_KIND_CHILD : DIALOG_KIND_TOP, parent, callback, "", "", 0, true,
                             9, 0, 0, width, height, true, true, parent == nullptr, 0);
}

// The fallback gives a 60 by 20 button at 0, 0. The other overloads work alike with sizes for
// their own control, so several missing entries lie over each other in the corner.
void MakeControl(CInterfaceFactory& factory, CButton& control, SI16 id, const char* name) {
    if (!factory.CreateController(&control, id, name, 0)) control.Create(id, "", "", 0, true, 9, 0, 0, 60, 20, 60, 20);
}

void MakeControl(CInterfaceFactory& factory, CListView& control, SI16 id, const char* name) {
    // The fallback list has 2 by 2 cells of 40 by 40, whatever the number of entries the page
    // keeps.
    if (!factory.CreateController(&control, id, name, 0))
        control.Create(id, "", 0, true, 9, 0, 0, 180, 80, 180, 80, 2, 2, 2, 2, 40, 40, true, true, true, 0, 0);
}

void MakeControl(CInterfaceFactory& factory, CComboBox& control, SI16 id, const char* name) {
    if (!factory.CreateController(&control, id, name, 0))
        control.Create(id, "", 0, true, 9, 0, 0, 140, 18, 140, 18, 100, 14, 1);
}

void MakeControl(CInterfaceFactory& factory, CEditBox& control, SI16 id, const char* name) {
    if (!factory.CreateController(&control, id, name, 0))
        control.Create(id, "", "", 0, true, 9, 0, 0, 60, 18, 60, 18, false, false);
}

void MakeControl(CInterfaceFactory& factory, CStaticText& control, SI16 id, const char* name) {
    if (!factory.CreateController(&control, id, name, 0))
        control.Create(id, "", "", 0, true, 9, 0, 0, 120, 18, 120, 18);
}

}  // namespace making
