#pragma once
// What the structure, market, gathering and summon handler families share: the player's character
// and person record, a character by its char unique, a village's name, the notice window when it
// exists and an own item slot.
#include <initializer_list>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/cltClient.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltVillageManager.h"
#include "common/records/cltCharTable.h"
#include "common/records/cltItem.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/DialogIndexMenus.h"

namespace structurehandlers {


inline cltCharClient* OwnChar(cltClient* client) {
    cltCharManager* chars = MainManager<cltCharManager>(client);
    return chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}
inline cltPersonInfo* OwnPerson(cltClient* client) {
    cltCharClient* me = OwnChar(client);
    return me ? me->GetPersonInfo() : nullptr;
}
// The character of a char unique; null when it has none.
inline cltCharClient* CharOfUnique(cltClient* client, SI32 unique) {
    cltCharManager* chars = MainManager<cltCharManager>(client);
    if (!chars || unique <= 0) return nullptr;
    const SI32 id = chars->CharIdFromUnique(unique);
    return id > 0 ? chars->GetCharClient(id) : nullptr;
}
// The name of a village 1..99; null when it has none.
inline const char* VillageName(cltClient* client, SI32 unique) {
    cltVillageManager* villages = MainManager<cltVillageManager>(client);
    const char* name = villages && unique >= 1 && unique < MAX_VILLAGE_NUMBER ? villages->GetName(unique) : nullptr;
    return name && name[0] ? name : nullptr;
}
// The notice window shows the title's text over the text, only when the window exists.
inline void Notify(cltClient* client, SI32 title, const char* text) {
    if (client->GetDialog(DLG_NOTIFYMSG) && text) ShowNotifyText(*client, title, text);
}
inline void Notify(cltClient* client, SI32 title, SI32 textNumber) { Notify(client, title, GetTxtFromMgr(textNumber)); }
inline void NotifyFormatted(cltClient* client, SI32 title, SI32 textNumber, std::initializer_list<cltDataTextArg> args) {
    char text[1024];
    if (FormatDataText(text, sizeof text, GetTxtFromMgr(textNumber), args)) Notify(client, title, text);
}
// The player's item slot, when it is one.
inline cltItem* OwnItemSlot(cltClient* client, SI32 slot) {
    cltPersonInfo* person = OwnPerson(client);
    return person && slot >= 0 && slot < MAX_ITEM_PER_PERSON ? &person->clCharItem.clItem[slot] : nullptr;
}

}  // namespace structurehandlers
