#pragma once
// What the village, structure, war, guild and ministry handler families share: the village
// manager and the city hall, a village and its name, the head line, the notice window with a
// formatted text, the book's village page and the auto-hunting question.
#include <initializer_list>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/cltClient.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltScreenMsg.h"
#include "common/records/cltPersonInfo.h"
#include "common/logic/StandInManagers.h"
#include "common/map/cltVillageManager.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMenus.h"
#include "dialogs/entry/infobook/CNInfoParentDlg.h"
#include "dialogs/entry/infobook/CNVillageinfoDlg.h"
#include "dialogs/menus/letters/CNAutoHuntingDlg.h"
#include "handlers/HandlerDialogs.h"

namespace villagehandlers {

constexpr UI32 kStructureLineColour = 0xDCDCDC;
constexpr SI32 kNoticeTitle = 3465;
constexpr UI32 kWarLineColour = 0x00C8C8;

inline cltVillageManager* Villages(cltClient* client) { return MainManager<cltVillageManager>(client); }
inline cltCityHallManager* CityHall(cltClient* client) { return MainManager<cltCityHallManager>(client); }

// The village of a unique 0..99 that exists; null otherwise.
inline cltVillageInfo* Village(cltClient* client, SI32 unique) {
    cltVillageManager* villages = Villages(client);
    return villages && unique >= 0 && unique < MAX_VILLAGE_NUMBER ? villages->GetVillage(unique) : nullptr;
}
inline const char* VillageName(cltClient* client, SI32 unique) {
    cltVillageInfo* village = Village(client, unique);
    return village ? village->szName : "";
}

inline void HeadLine(cltClient* client, const char* text, UI32 colour) {
    if (cltScreenMsg* head = MainManager<cltScreenMsg>(client)) head->SetMsg(text, nullptr, colour, 0);
}

// The notice window with the title's text and a text number formatted with the arguments; nothing
// when the text cannot be made.
inline void NotifyFormatted(cltClient* client, SI32 title, SI32 textNumber, std::initializer_list<cltDataTextArg> args) {
    char text[512];
    if (FormatDataText(text, sizeof text, GetTxtFromMgr(textNumber), args)) ShowNotifyText(*client, title, text);
}

// ---- the dialogs these answers reach ----

// The main book's (227) village page; null when the book is not built.
inline CNVillageinfoDlg* VillagePage(cltClient* client) {
    return BookPage<CNVillageinfoDlg>(client, DLG_INFOPARENT0, CNInfoParentDlg::TAB_VILLAGE);
}

// The auto-hunting question (100) deleted, when it exists.
inline void CloseAutoHunting(cltClient* client) {
    if (auto* question = client->GetDialogAs<CNAutoHuntingDlg>(DLG_AUTOHUNTING)) question->Close();
}

// The notice window, only when it exists.
inline void NotifyIfOpen(cltClient* client, SI32 title, SI32 text) {
    ShowNotify(client, GetTxtFromMgr(title), GetTxtFromMgr(text), false);
}
inline void PlaySound(cltClient* client, const char* name) { client->PlaySoundEffect(client->GetUniqueFromHash(name), 0, 0); }

// The player's home village; 0 without a character.
inline SI32 OwnVillage(cltClient* client) {
    cltCharManager* chars = MainManager<cltCharManager>(client);
    cltCharClient* me = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
    cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    return person ? person->clBI.siHomeVillage : 0;
}

// A type the client takes and does nothing with.
inline void OnIgnored(cltClient*, const UI8*) {}

}  // namespace villagehandlers
