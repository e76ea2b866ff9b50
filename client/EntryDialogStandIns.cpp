/*
 * Plays the part of the login, world list, character select and notice windows by keeping flags,
 * counters and texts instead of drawing. Scripted values answer for the player: the world is
 * chosen as soon as the list is shown, the character on a message pass. Choosing a character only
 * queues the window's deletion, which a later MessagePass carries out.
 */
#include "client/EntryDialogStandIns.h"

#include <cstring>

#include "NLib/NWorldList.h"
#include "client/cltClient.h"
#include "platform/CodePage.h"

void cltEntryDialogStandIns::ShowLogin() {
    bLoginShown = true;
    ++siLoginShows;
}

void cltEntryDialogStandIns::SetLoginStatus(const char* text) {
    // A status that arrives while the client holds login credentials is recorded but marked as not
    // shown; ShownStatus leaves it out.
    const bool shown = !m_client.HoldsLoginCredentials();
    clStatus.push_back({text ? text : "", shown});
    if (shown) bLoginShown = true;
}

SI32 cltEntryDialogStandIns::TakeLoginResult() {
    const SI32 result = siLoginResult;
    // Result 1 is handed out once and then reset to 0; other values stay for the next call.
    if (result == 1) siLoginResult = 0;
    return result;
}

void cltEntryDialogStandIns::GetLoginAccount(char* out) const {
    platform::CopyText(out, kLoginTextSize, szAccount);
}

void cltEntryDialogStandIns::GetLoginPassword(char* out) const {
    platform::CopyText(out, kLoginTextSize, szPassword);
}

void cltEntryDialogStandIns::ShowWorldList() {
    bWorldListShown = true;
    ++siWorldListShows;
    sWorldInfo world;
    // An index outside the list leaves the list open and no world chosen.
    if (!m_client.clWorldList.GetByIndex(siScriptedWorld, &world)) return;
    m_client.SetChosenWorld(world);
    bWorldListShown = false;
}

void cltEntryDialogStandIns::CreateCharSelect() {
    bCharSelectExists = true;
    bCharSelectDeleteQueued = false;
    ++siCharSelectCreated;
}

bool cltEntryDialogStandIns::TakeCharSelectEnter() { return false; }

void cltEntryDialogStandIns::ChooseCharacter(SI32 slot) {
    if (!bCharSelectExists) return;
    siChosenCharSlot = slot;
    bCharSelectDeleteQueued = true;
}

void cltEntryDialogStandIns::MessagePass() {
    // The queued deletion runs before the scripted choice, so a window chosen in this pass still
    // exists until the next one. The choice needs a negative siChosenCharSlot, so it is not
    // repeated.
    if (bCharSelectDeleteQueued) {
        bCharSelectExists = false;
        bCharSelectDeleteQueued = false;
    }
    if (bCharSelectExists && siScriptedCharSlot >= 0 && siChosenCharSlot < 0) ChooseCharacter(siScriptedCharSlot);
}

void cltEntryDialogStandIns::ShowNotifyText(const char* title, const char* text) {
    clNotify.push_back({title ? title : "", text ? text : ""});
}

void cltEntryDialogStandIns::ShowAdminNotice(const char* text) {
    bAdminNoticeExists = true;
    clAdminNotice.emplace_back(text ? text : "");
}

bool cltEntryDialogStandIns::IsPanelShown(SI32 index) const {
    auto it = m_panels.find(index);
    return it != m_panels.end() && it->second;
}

void cltEntryDialogStandIns::ShowPanel(SI32 index) {
    // Only a panel already in the map can be shown; an unknown index is ignored, not added.
    auto it = m_panels.find(index);
    if (it != m_panels.end()) it->second = true;
}

std::vector<std::string> cltEntryDialogStandIns::ShownStatus() const {
    std::vector<std::string> out;
    for (const sStatus& s : clStatus)
        if (s.shown) out.push_back(s.text);
    return out;
}
