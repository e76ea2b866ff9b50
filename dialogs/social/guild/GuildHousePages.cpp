/*
 * Looks up the player's character at index 1 of the client's character manager and uses it both
 * for the person record and as the sender of requests. Notices and question boxes go through the
 * dialog host instead. Each step of a lookup is tested for null, so without a client, or for a
 * request without a character, the call does nothing and the caller isn't told.
 */
#include "dialogs/social/guild/GuildHousePages.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/dialogtable/NoticeFaces.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/base/structure/CNStrBaseDlg.h"
#include "dialogs/base/structure/CNStrTabDlg.h"
#include "interface/CInterfaceMgr.h"
#include "common/records/DialogIndexMenus.h"

namespace guildhouse {

namespace {

constexpr SI16 kYesNoBox = 1;

cltCharCommon* Own() {
    cltCommonLogic* client = ClientLogic();
    auto* chars = client ? MainManager<cltCharManager>(client) : nullptr;
    return chars ? chars->GetChar(1) : nullptr;
}

}  // namespace

cltPersonInfo* OwnPerson() {
    cltCharCommon* own = Own();
    return own ? own->GetPersonInfo() : nullptr;
}

void SendOwn(UI16 type, const void* body, UI32 size) {
    cltCharCommon* own = Own();
    if (!own) return;
    cltMsg msg(type, size, body);
    own->SendNetMsg(msg);
}

void Notify(SI32 title, SI32 text) {
    cltCommonLogic* client = ClientLogic();
    if (auto* notify = client ? DialogHost().OpenDialogFace<cltNotifyMsgFace>(DLG_NOTIFYMSG) : nullptr)
        notify->ShowText(GetTxtFromMgr(title), GetTxtFromMgr(text));
}

// Formats into a bounded buffer before the window is opened, so a text that can't be filled leaves
// no empty notice on screen.
void NotifyValue(SI32 title, SI32 text, SI32 value) {
    char buffer[256] = {};
    if (!FormatDataText(buffer, sizeof buffer, GetTxtFromMgr(text), {value})) return;
    cltCommonLogic* client = ClientLogic();
    if (auto* notify = client ? DialogHost().OpenDialogFace<cltNotifyMsgFace>(DLG_NOTIFYMSG) : nullptr)
        notify->ShowText(GetTxtFromMgr(title), buffer);
}

// The page's frame owns the box, so msgNumber has to be one that the frame handles; a page without
// a frame asks nothing.
void AskWindow(const CNStrTabDlg& page, SI32 title, const char* text, SI16 msgNumber, const void* data, SI32 size) {
    cltCommonLogic* client = ClientLogic();
    CNStrBaseDlg* window = page.GetFrame();
    if (!client || !window) return;
    sMsgBox box{};
    box.Set(window, GetTxtFromMgr(title), text ? text : "", kYesNoBox, msgNumber);
    DialogHost().PushMsgBox(&box, static_cast<const UI8*>(data), size);
}

void CopyName(char* out, size_t size, const char* field, size_t fieldSize) {
    if (!out || size == 0) return;
    // The bounds are tested before field[n], so an unterminated field isn't read past its end, and
    // n + 1 leaves room for the terminator: a 5-byte out takes "abcd" from "abcdef".
    size_t n = 0;
    while (field && n < fieldSize && n + 1 < size && field[n]) ++n;
    if (n > 0) std::memcpy(out, field, n);
    out[n] = '\0';
}

}  // namespace guildhouse
