/*
 * Shared helpers that hold no state of their own. The lookups build on one another, from the
 * client logic to the character manager, the player's character, his person record and his teacher
 * link, and a step that finds nothing gives null, 0 or no action. Windows are built from a layout
 * first, with code filling in for what the layout does not give.
 */
#include "dialogs/social/masters/MastersCommon.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg6000Community.h"
#include "common/records/BasicRecords.h"
#include "common/records/cltPersonInfo.h"
#include "interface/CButton.h"

namespace masters {

cltCharClient* Me() {
    cltCommonLogic* c = ClientLogic();
    auto* chars = c ? MainManager<cltCharManager>(c) : nullptr;
    return chars ? chars->GetCharClient(1) : nullptr;
}

cltPersonInfo* MyPerson() {
    cltCharClient* me = Me();
    return me ? me->GetPersonInfo() : nullptr;
}

// An answer of 0 stands for no player.
SI16 MyCharUnique() {
    const cltCharClient* me = Me();
    return static_cast<SI16>(me ? me->GetCharUnique() : 0);
}

void Notify(SI32 title, SI32 text) {
    if (ClientLogic()) DialogHost().ShowNotifyText(title, GetTxtFromMgr(text));
}

void SendCommunityPage(const char* name) {
    sPersonIdName page;
    page.InitWithName(name);
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_COMMUNITYPAGE>(page);
}

void ReportQuest(SI32 condition) {
    if (cltCharClient* me = Me()) me->ReportQuestCondition(condition);
}

bool IsArea(UI32 mask) {
    const cltCommonLogic* c = ClientLogic();
    return c && c->IsWhereServiceArea(mask);
}

// A field without a null is taken whole: 20 filled bytes give 20 characters, and nothing past them
// is read.
std::string Name(const char* text, size_t size) { return std::string(text, ::strnlen(text, size)); }

// The link lies inside the person record, so the pointer is good only as long as that record.
const cltTeacherLink* OwnTeacher() {
    const cltPersonInfo* me = MyPerson();
    return me ? &me->clBI.clTeacher : nullptr;
}

SI32 OwnTeacherId() {
    const cltTeacherLink* t = OwnTeacher();
    return t ? t->siPersonID : 0;
}

void Build(CInterfaceFactory& factory, CDialogBase* dialog, SI16 id, const char* layout, const char* entry,
           DialogCallback callback, SI16 width, SI16 height) {
    // The tests run in order, as the entry can be found only in a loaded file; the first failure
    // leads to the plain frame.
    if (!(factory.LoadFile(layout) && factory.GetEntry(factory.FindEntry(entry)) &&
          factory.CreateDialog(dialog, id, entry, callback, true)))
        dialog->CreateDialog(id, DIALOG_KIND_TOP, nullptr, callback, "", "", 0, true, 9, 100, 100, width, height, true,
                             true, true, 0);
}

std::unique_ptr<CButton> MakeButton(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name,
                                    SI16 x, SI16 y) {
    return Control<CButton>(dialog, factory, id, name,
                            [id, x, y](CButton& b) { b.Create(id, nullptr, nullptr, 0, false, 1, x, y, 60, 20, 60, 20); });
}

void SetButtonState(CButton* button, bool enabled, UI32 color) {
    // Null is accepted, so a window may set its buttons before they are built.
    if (!button) return;
    button->Enable(enabled);
    button->m_uiTextColor = color;
    button->Refresh();
}

}  // namespace masters
