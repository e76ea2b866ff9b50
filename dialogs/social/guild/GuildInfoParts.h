#pragma once
// What the guild info, member, send-message, play match, black-army MVP and guild dungeon dialogs
// share: the client and the own character, sending a body, notices, map names, the own guild grade,
// and controls made from the layout or, without one, in code.
#include <cstddef>
#include <memory>

#include "NLib/NDataTypes.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "interface/CDialogController.h"
#include "interface/CInterfaceFactory.h"

class cltCharClient;
class CListBox;
class cltPersonInfo;

namespace guildinfo {

cltCharClient* Me(cltCommonLogic* client);
const cltPersonInfo* OwnPerson(cltCommonLogic* client);
// The grade byte of the own guild record (1 master, 2 member, 3 applicant, 4 sub-master); 0 without one.
UI8 OwnGuildGrade(cltCommonLogic* client);
// The notify window with a title and a text, both by number.
void Notify(cltCommonLogic* client, SI32 title, SI32 text);
// The map's name; empty for an index of 0 or less or a map without a record.
const char* MapName(cltCommonLogic* client, SI32 mapIndex);
// Copies at most size - 1 bytes of a field that need not be terminated, and terminates.
void CopyField(char* out, size_t outSize, const char* field, size_t fieldSize);
// The dialog from its layout entry with the close button; in code at the given size otherwise.
void BuildDialog(CDialogBase* dialog, CInterfaceFactory& factory, const char* file, const char* entry, SI16 index,
                 DialogCallback callback, SI16 width, SI16 height);
// The two drawing options every list of these dialogs turns on.
void FrameList(CControllerObj* control);
// The factory's dialog of the index, built when missing; null when the row builds another class.
template <class T>
T* OpenDialog(cltCommonLogic* client, SI16 index) {
    if (!client) return nullptr;
    if (!DialogHost().GetDialog(index)) DialogHost().CreateInterface(index, false);
    return dynamic_cast<T*>(DialogHost().GetDialog(index));
}

template <class T, class Make>
std::unique_ptr<T> Control(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name, Make make) {
    auto control = std::make_unique<T>(dialog);
    if (!factory.CreateController(control.get(), id, name, 0)) make(*control);
    return control;
}

}  // namespace guildinfo
