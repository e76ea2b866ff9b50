#pragma once
// What the masters dialog and the teacher and pupil windows share: the client and the player, the
// notify window, the requests, and the build from a layout with a plain frame where there is none.
#include <memory>
#include <string>

#include "NLib/NDataTypes.h"
#include "interface/CDialogController.h"
#include "interface/CInterfaceFactory.h"

class cltCharClient;
class cltPersonInfo;
class CButton;
struct cltTeacherLink;

namespace masters {

cltCharClient* Me();
cltPersonInfo* MyPerson();
SI16 MyCharUnique();
// The notify window with two texts by number.
void Notify(SI32 title, SI32 text);
// The community page of a player by name (6003 with person id 0).
void SendCommunityPage(const char* name);
void ReportQuest(SI32 condition);
bool IsArea(UI32 mask);
// A fixed-size name field as text, up to its first null.
std::string Name(const char* text, size_t size);
// The player's own teacher link, or none without a person record; its person id, 0 without one.
const cltTeacherLink* OwnTeacher();
SI32 OwnTeacherId();

// The dialog from its layout, or a plain frame in code where there is none.
void Build(CInterfaceFactory& factory, CDialogBase* dialog, SI16 id, const char* layout, const char* entry,
           DialogCallback callback, SI16 width, SI16 height);

template <class T, class Make>
std::unique_ptr<T> Control(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name, Make make) {
    auto control = std::make_unique<T>(dialog);
    if (!factory.CreateController(control.get(), id, name, 0)) make(*control);
    return control;
}

std::unique_ptr<CButton> MakeButton(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name,
                                    SI16 x, SI16 y);

// Enabled in the given colour, or disabled in it.
void SetButtonState(CButton* button, bool enabled, UI32 color);

}  // namespace masters
