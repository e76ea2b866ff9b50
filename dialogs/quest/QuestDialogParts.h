#pragma once
// What the quest dialogs share: the own character and its person record, and controls made from the
// layout or, without one, in code.
#include <memory>

#include "NLib/NDataTypes.h"
#include "interface/CInterfaceFactory.h"

class cltCharClient;
class cltClient;
class cltPersonInfo;
class CDialogController;

namespace questdialogs {

cltCharClient* Me(cltClient* client);
// The own character's person record; null without one.
cltPersonInfo* Person(cltClient* client);

template <class T, class Make>
std::unique_ptr<T> Bind(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name, Make make) {
    auto control = std::make_unique<T>(dialog);
    if (!factory.CreateController(control.get(), id, name, 0)) make(*control);
    return control;
}

}  // namespace questdialogs
