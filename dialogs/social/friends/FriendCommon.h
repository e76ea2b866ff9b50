#pragma once
// What the friend dialogs share: the client, the own character and its friend record, sending a
// body, and controls made from the layout or, without one, in code.
#include <cstring>
#include <memory>

#include "NLib/NDataTypes.h"
#include "client/DialogClient.h"
#include "interface/CInterfaceFactory.h"

class cltCharClient;
class cltFriendList;

namespace friends {

cltCharClient* Me(cltCommonLogic* client);
// The own character's friend record; null without one.
cltFriendList* Record(cltCommonLogic* client);
void SendFriendListRequest(cltCommonLogic* client);
// A notice of two texts by number, the second used as it is.
void Notify(cltCommonLogic* client, SI32 title, const char* text);
// The same with the title as a text.
void NotifyTitled(cltCommonLogic* client, const char* title, const char* text);
// The entry (0..99) of a used friend whose name is exactly the text; -1 when none.
SI32 FindByName(const cltFriendList& record, const char* name);

template <class T, class Make>
std::unique_ptr<T> Control(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name, Make make) {
    auto control = std::make_unique<T>(dialog);
    if (!factory.CreateController(control.get(), id, name, 0)) make(*control);
    return control;
}

}  // namespace friends
