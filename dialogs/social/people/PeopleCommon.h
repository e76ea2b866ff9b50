#pragma once
// What the election, personal info and low-level list dialogs share: the client, the own character,
// sending a body, and controls made from the layout or, without one, in code.
#include <memory>

#include "NLib/NDataTypes.h"
#include "client/DialogClient.h"
#include "interface/CInterfaceFactory.h"

class cltCharClient;

namespace people {

cltCharClient* Me(cltCommonLogic* client);
// The dialog's frame from the layout's entry; false (nothing built) without the file or the entry.
bool BuildFromLayout(CDialogBase* dialog, CInterfaceFactory& factory, const char* file, const char* entry, SI16 id,
                     DialogCallback callback);

template <class T, class Make>
std::unique_ptr<T> Control(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name, Make make) {
    auto control = std::make_unique<T>(dialog);
    if (!factory.CreateController(control.get(), id, name, 0)) make(*control);
    return control;
}

}  // namespace people
