/*
 * Null-tolerant lookups of the player's character and of map names, plus the building steps the
 * guild dialogs have in common. The lookups form a chain from client to character manager to
 * character to person record to guild grade, and a gap at one link passes down as null, or as 0
 * for the grade. Dialogs are tried from their layout file first and made in code only when that
 * fails.
 */
#include "dialogs/social/guild/GuildInfoParts.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/faces/DialogHost.h"
#include "common/records/DialogIndexMenus.h"
#include "client/dialogtable/NoticeFaces.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltMapManager.h"
#include "common/records/cltPersonInfo.h"
#include "interface/CControllerObj.h"

namespace guildinfo {

cltCharClient* Me(cltCommonLogic* client) {
    auto* chars = client ? MainManager<cltCharManager>(client) : nullptr;
    return chars ? chars->GetCharClient(1) : nullptr;
}

const cltPersonInfo* OwnPerson(cltCommonLogic* client) {
    const cltCharClient* me = Me(client);
    return me ? me->GetPersonInfo() : nullptr;
}

UI8 OwnGuildGrade(cltCommonLogic* client) {
    const cltPersonInfo* person = OwnPerson(client);
    return person ? person->clBI.clGuild.uiStatus : 0;
}

void Notify(cltCommonLogic* client, SI32 title, SI32 text) {
    if (!client) return;
    if (auto* notify = DialogHost().OpenDialogFace<cltNotifyMsgFace>(DLG_NOTIFYMSG))
        notify->ShowText(GetTxtFromMgr(title), GetTxtFromMgr(text));
}

// A null from the manager also becomes an empty string, so the result can be used as text without
// a test.
const char* MapName(cltCommonLogic* client, SI32 mapIndex) {
    const cltMapManager* maps = client ? MainManager<cltMapManager>(client) : nullptr;
    const char* name = maps && mapIndex > 0 ? maps->GetMapName(mapIndex) : nullptr;
    return name ? name : "";
}

void CopyField(char* out, size_t outSize, const char* field, size_t fieldSize) {
    if (!out || outSize == 0) return;
    // The length is capped by the smaller of the field and the room before the terminator: a
    // 20-byte field gives up to 20 bytes to a 21-byte out, but 7 to an 8-byte one.
    const size_t n = field ? strnlen(field, fieldSize < outSize - 1 ? fieldSize : outSize - 1) : 0;
    if (n) std::memcpy(out, field, n);
    out[n] = 0;
}

void BuildDialog(CDialogBase* dialog, CInterfaceFactory& factory, const char* file, const char* entry, SI16 index,
                 DialogCallback callback, SI16 width, SI16 height) {
    // The steps depend on each other and stop at the first failure: the file must load before its
    // entry can be found, and the entry must exist before it is built from.
    if (factory.LoadFile(file) && factory.GetEntry(factory.FindEntry(entry)) &&
        factory.CreateDialog(dialog, index, entry, callback, true))
        return;
    dialog->CreateDialog(index, DIALOG_KIND_TOP, nullptr, callback, "", "", 0, true, 9, 150, 150, width, height, true,
                         true, true, 0);
}

void FrameList(CControllerObj* control) {
    if (!control) return;
    control->SetBorder(true);
    control->SetBackground(true);
}

}  // namespace guildinfo
