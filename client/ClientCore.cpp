// The client core's answers to the shared game layers, the interface toolkit and the graphics.
#include "client/cltClient.h"

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NotBuilt.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "client/dialogtable/ClientToolWindows.h"
#include "client/dialogtable/CommandFaces.h"
#include "client/dialogtable/EntryDialogs.h"
#include "client/dialogtable/MusicFace.h"
#include "client/frame/QuitRequest.h"
#include "client/input/GameInput.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltEmoticonInfo.h"
#include "interface/CDialogController.h"
#include "interface/CInterfaceMgr.h"
#include "platform/Window.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexSocial.h"

// Only a result of exactly 1 from the pointer form counts as success.
bool cltClient::GetItemRemainDays(const cltItem* item, SI32& days) { return GetItemRemainDays(item, &days) == 1; }

// Every map load of the client hands the minimap the new picture; the NPC markers of the old map go.
void cltClient::ShowMiniMapImage(const char* path, cltMapClient* map, SI32 mapIndex) {
    auto* mini = OpenDialogFace<cltMiniMapFace>(DLG_MINIMAP);
    if (!mini) return;
    GetDialog(DLG_MINIMAP)->Show(true);
    // The old markers go before the new map is set, so NPCs noted from then on stand alone on the
    // new picture.
    mini->ClearNpcMarkers();
    mini->SetMap(path, map, mapIndex);
}

void cltClient::SetMiniMapMode(SI32 mode) {
    // Any value other than 0 turns the mini mode on. Nothing is remembered for a minimap that does
    // not exist yet.
    if (auto* mini = GetDialogFace<cltMiniMapFace>(DLG_MINIMAP)) mini->SetMiniMode(mode != 0);
}

void cltClient::ClearInterfaceDrawList() { NotBuilt("cltClient::ClearInterfaceDrawList"); }

bool cltClient::IsKeyHeld(SI32 virtualKey) const { return pclWindow && pclWindow->IsKeyHeld(virtualKey); }

// 0 stands for no character, also while there is no game input.
SI32 cltClient::GetPointedCharId() const { return m_pclGameInput ? m_pclGameInput->GetMouse().siHoverCharId : 0; }

void cltClient::ShowText(const char* title, const char* text) { GetEntryDialogs().ShowNotifyText(title, text); }

bool cltClient::IsHideOwnChar() const {
    NotBuilt("cltClient::IsHideOwnChar");
    return false;
}

SI32 cltClient::GetInspectedCharUnique() const {
    // An empty slot or a window of another type casts to null and gives 0, the same as no
    // character inspected.
    const auto* window = dynamic_cast<const CToolWindow*>(GetToolWindow(1));
    return window ? window->GetSelectedValue() : 0;
}

// Stores the clock and returns; nothing is closed during this call.
void cltClient::RequestQuit(UI32 clock) { QuitRequestTime.store(clock); }

SI32 cltClient::GetTextLanguage() const {
    NotBuilt("cltClient::GetTextLanguage");
    return 0;
}

const char* cltClient::GetTextFontFace() const {
    NotBuilt("cltClient::GetTextFontFace");
    return nullptr;
}

// A sighting is kept only by an existing minimap. The map and the position are narrowed to 16
// bits, so they must stay within -32768 to 32767.
void cltClient::NoteSeenNpc(SI32 kind, SI32 mapIndex, SI32 x, SI32 y) {
    if (auto* mini = GetDialogFace<cltMiniMapFace>(DLG_MINIMAP))
        mini->AddNpcMarker(kind, static_cast<SI16>(mapIndex), static_cast<SI16>(x), static_cast<SI16>(y));
}

void cltClient::CloseDialog(SI32 index) { DestroyInterface(GetDialog(index)); }

void cltClient::MarkDialogDirty(SI32 index) {
    if (index >= 0 && index < MAX_DIALOG) m_bDialogDirty[index] = true;
}

// Reads and clears in one go: several marks since the last call give a single true, and the next
// call gives false until the dialog is marked again. An index out of range is never dirty.
bool cltClient::TakeDialogDirty(SI32 index) {
    if (index < 0 || index >= MAX_DIALOG) return false;
    const bool dirty = m_bDialogDirty[index];
    m_bDialogDirty[index] = false;
    return dirty;
}

// Without a window the stored mouse position answers. When the window cannot tell, the result is
// false and x and y stay unchanged.
bool cltClient::GetCursorPos(SI32& x, SI32& y) {
    if (!pclWindow) {
        x = siMouseX;
        y = siMouseY;
        return true;
    }
    int cx = 0, cy = 0;
    if (!pclWindow->GetCursorPos(cx, cy)) return false;
    x = cx;
    y = cy;
    return true;
}

void cltClient::SetMouseCapture(bool capture) {
    if (pclWindow) pclWindow->SetMouseCapture(capture);
}

// The answer is true whatever became of the window, so it does not tell whether one was there.
bool cltClient::DeleteDialog(CDialogController* dialog) {
    DestroyInterface(dialog);
    return true;
}

// Asks the party window's IsPartyMember, while PartyDialogIsMember below ends in its IsMember.
// They are separate questions to the window, so do not swap one for the other.
bool cltClient::PartyDialogHasMember(SI32 charUnique) {
    const auto* party = GetDialogFace<cltPartyFace>(DLG_PARTY);
    return party && party->IsPartyMember(charUnique);
}

bool cltClient::PartyDialogIsMember(SI32 charUnique) { return IsPartyMember(charUnique); }

void cltClient::DropItemOutside(const cltItem& item, SI32 slot) {
    if (auto* inventory = GetDialogFace<cltNewInventoryFace>(kInventoryDialogId)) inventory->DropOutside(item, slot);
}

void cltClient::SendHeadChatHide() {
    // The message carries 16 bits of the number: 70000 would go out as 4464.
    const UI16 unique = static_cast<UI16>(siMyCharUnique);
    cltMsg msg = RequestMsg<GAMEMSG_REQUEST_HIDE_HEADCHAT>(unique);
    SendMsg(msg);
}

const char* cltClient::GetEmoticonEntry(SI16 index) const {
    const cltEmoticonInfo* table = MainManager<cltEmoticonInfo>(this);
    return table ? table->GetEntry(index) : nullptr;
}

bool cltClient::IsFullScreen() const { return g_clClientSettings.bFullScreen; }

// Both pointers are written without a test, so the caller must pass two valid ones.
void cltClient::GetDesktopSize(SI32* width, SI32* height) const {
    const platform::DesktopSize desktop = platform::Desktop::Size();
    *width = desktop.width;
    *height = desktop.height;
}

void cltClient::RadioStopped() {
    if (pclMusicPanel) pclMusicPanel->RadioStopped();
}

// Width and height are written only on success; without a window, or when it gives no size, they
// stay as they were.
bool cltClient::GetClientAreaSize(SI32* width, SI32* height) const {
    int w = 0, h = 0;
    if (!pclWindow || !pclWindow->GetClientSize(w, h)) return false;
    *width = w;
    *height = h;
    return true;
}

void cltClient::GetMapViewOrigin(SI32* x, SI32* y) const {
    *x = siMapOriginX;
    *y = siMapOriginY;
}
