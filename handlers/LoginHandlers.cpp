#include "handlers/LoginHandlers.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/net/TypedRequests.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltScreenMsg.h"
#include "common/combat/cltBulletManager.h"
#include "common/combat/cltMagicManager.h"
#include "common/combat/cltSmokeManager.h"
#include "common/items/cltItemManager.h"
#include "common/map/MapClientServices.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "client/cltClient.h"
#include "client/dialogtable/OptionsWindow.h"
#include "common/protocol/Msg0000Welcome.h"
#include "dialogs/entry/CNSelectCharDlg.h"
#include "dialogs/quest/CNNewQuestDlg.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/MsgView.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltQuestManager.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/DialogIndexMenus.h"

namespace {

void OnGameLogin(cltClient* client, const UI8* msg) { client->OnGameLogin(msg); }

void OnCharListEntry(cltClient* client, const UI8* msg) {
    sCharSlotInfo info;
    if (MsgView(msg).Read(0, &info)) client->SetCharListEntry(&info);
}

// A new slot record also redraws the character select's slots, keeping the chosen one.
void OnCharListNewEntry(cltClient* client, const UI8* msg) {
    OnCharListEntry(client, msg);
    if (auto* select = client->GetDialogAs<CNSelectCharDlg>(CNSelectCharDlg::kIndex))
        select->Refresh(client->siSelectedCharSlot);
}

void OnCharListDelete(cltClient* client, const UI8* msg) { client->ClearCharListEntry(MsgView(msg).Body()); }

// The player's own character entering a map: the map and the character table are made anew and
// the own record is placed first.
constexpr SI32 kKingItemLimit = 30000;
constexpr SI32 kKingItemType = 2;
constexpr UI32 kHeadGrey = 0xDCDCDC;
constexpr SI32 kNewcomerMap = 158;
constexpr SI32 kNewcomerLevel = 3;

// The own person record kept over the map change, at the record's place and alive.
void SaveOwnState(cltClient* client, cltCharManager* cm, const sCharMakeInfo& info) {
    const cltPersonInfo* mine = cm->GetPersonInfo(PLAYER_CHAR_ID);
    if (!mine) return;
    if (!client->pclSavedState) client->pclSavedState = std::make_unique<cltPersonInfo>();
    cltPersonInfo& saved = *client->pclSavedState;
    saved.CopyFrom(mine);
    saved.clBI.SetMapIndex(static_cast<SI16>(info.GetMapIndex()));
    saved.clBI.SetX(static_cast<SI16>(info.GetX()));
    saved.clBI.SetY(static_cast<SI16>(info.GetY()));
    saved.clIP.clCommon.siLife = std::max<SI32>(1, saved.clIP.clCommon.siLife);
    client->bSavedState = true;
}

void OnSetMyChar(cltClient* client, const UI8* msg) {
    sCharMakeInfo info;
    if (!MsgView(msg).Read(0, &info)) return;
    // 1.
    client->PushCharBuffer(&info);
    // 2. a king's entrance, once per run
    const SI32 item = info.clPacked.clEntry[0].siValue;
    cltItemManager* items = MainManager<cltItemManager>(client);
    if (!client->bKingLoginShown && item > 0 && item < kKingItemLimit && items &&
        items->GetItemType(item) == kKingItemType) {
        client->bKingLoginShown = true;
        client->PlaySoundEffect(client->GetUniqueFromHash("SOUND_EFFECT_KING_LOGIN"), 0, 0);
        if (cltScreenMsg* head = MainManager<cltScreenMsg>(client))
            head->SetMsg(GetTxtFromMgr(817), nullptr, kHeadGrey, 0);
    }
    // 3.
    if (!client->IsMyId(info.siCharUnique)) return;
    cltCharManager* cm = MainManager<cltCharManager>(client);
    cltMapManager* maps = MainManager<cltMapManager>(client);
    if (!cm || !maps) return;
    // 4.
    if (cltCharClient* me = cm->GetCharClient(PLAYER_CHAR_ID)) {
        me->clPackedLook = info.clPacked;
        std::memcpy(me->clShown.uiWord, info.clPacked.clEntry, sizeof me->clShown.uiWord);
    }
    if (auto* smoke = MainManager<cltSmokeManager>(client)) smoke->ClearAll();
    if (auto* bullets = MainManager<cltBulletManager>(client)) bullets->ClearAll();
    if (auto* magic = MainManager<cltMagicManager>(client)) magic->ClearAll();
    // 5.
    if (client->bMyCharDataComplete) SaveOwnState(client, cm, info);
    // 6.
    cm->DeleteAllChars();
    const bool fullMiniMap = MapScreen().bFullView;
    maps->DeleteAllMaps();
    maps->LoadMapByIndex(client, info.GetMapIndex(), info.siValue11);
    maps->SetCurrentMap(info.GetMapIndex());
    client->bMapEntered = true;
    // 7.
    client->PlaceBufferedChars();
    // 8. the minimap keeps its state over the new map
    MapScreen().bFullView = fullMiniMap;
    if (fullMiniMap && !client->GetDialog(DLG_MINIMAP)) client->CreateInterface(DLG_MINIMAP, false);
    client->RefreshMapDialogs();
    // 9. a village map waits for its village's answer before placing anyone else
    const SI32 mapIndex = maps->GetCurrentMapIndex();
    const cltMapCommon* map = maps->GetCurrentMap();
    if (map && map->siVillageUnique != 0) {
        SendRequest<GAMEMSG_REQUEST_VILLAGE_INFO, SI32>(*client, map->siVillageUnique);
        client->bVillageWait = true;
    }
    // 10. the first entry of the run, before the own data came in
    if (!client->bMyCharDataComplete) {
        SendOptionsToServer();  // the options dialog's when it exists, else the stored ones
        client->PlaySoundEffect(client->GetUniqueFromHash("SOUND_EFFECT_WELCOME_TO_VARDUN"), 0, 0);
    }
    // 11, 12. the item-mall box is asked for afresh: the one from before the change is not kept
    client->PlayBackgroundMusic(mapIndex);
    if (cltPersonInfo* mine = cm->GetPersonInfo(PLAYER_CHAR_ID)) mine->clItemMall.Init();
    if (client->pclSavedState) client->pclSavedState->clItemMall.Init();
    SendRequest<GAMEMSG_REQUEST_ITEMMALLEXISTENCE, SI32>(*client, 0);
    // 13.
    OrderStop(PLAYER_CHAR_ID, 0);
    // 14. a newcomer on the first map meets the waiting man
    const cltCharCommon* me = cm->GetChar(PLAYER_CHAR_ID);
    if (me && me->GetLevel() <= kNewcomerLevel && mapIndex == kNewcomerMap && !client->GetDialog(DLG_NEWQUEST))
        if (auto* quest = client->OpenDialogAs<CNNewQuestDlg>(DLG_NEWQUEST)) {
            if (auto* quests = MainManager<cltQuestManager>(client)) quests->siNewDialog = 1;
            quest->SetButtonMode(CNNewQuestDlg::MODE_ACCEPT, true);
            quest->OpenForNPC(client->GetUniqueFromHash("KIND_WAITINGMAN"));
            quest->ShowExpanded(true);
        }
    // 15.
    if (client->IsCountrySwitch(Switch_FreshManHelpDialog)) client->CreateInterface(DLG_HELPBUTTON, false);
    // 16. a rider leaves its follower behind
    if (info.uiValue17a == 1)
        if (cltCharClient* own = cm->GetCharClient(PLAYER_CHAR_ID)) own->DeleteChild();
    // 17.
    if (client->IsCountrySwitch(Switch_Show_MapName)) client->ShowMapNotice(mapIndex);
}

// Records of the characters in sight: whole ones for persons, heads for the rest.
void OnMakeChar(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    UI32 used = 0;
    sCharMakeInfo info;
    while (used < body.Size()) {
        const bool full = (body.Get<UI8>(used) & 1u) != 0;
        const UI32 size = full ? kCharMakeFullSize : kCharMakeHeadSize;
        if (!body.Has(used, size)) break;  // a cut record is not placed
        info.Init();
        body.Copy(used, &info, size);
        client->PushCharBuffer(&info);
        used += size;
    }
}

void OnDelChar(cltClient* client, const UI8* msg) {
    const SI32 unique = MsgView(msg).Get<SI32>(0);
    cltCharManager* cm = MainManager<cltCharManager>(client);
    const SI32 id = cm ? cm->CharIdFromUnique(unique) : 0;
    if (id == PLAYER_CHAR_ID) return;
    if (cm && cm->IsValidCharId(id)) cm->DeleteChar(id);
    if (unique != 0) client->RemoveCharBuffer(unique);
}

void OnIgnored(cltClient*, const UI8*) {}

constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_GAMELOGIN, "GAMEMSG_RESPONSE_GAMELOGIN", &OnGameLogin, 8},  // char unique, two key bytes, version
    {GAMEMSG_RESPONSE_CHARLISTENTRY, "GAMEMSG_RESPONSE_CHARLISTENTRY", &OnCharListNewEntry, sizeof(sCharSlotInfo)},
    {GAMEMSG_RESPONSE_SETMYCHAR, "GAMEMSG_RESPONSE_SETMYCHAR", &OnSetMyChar, kCharMakeFullSize},
    {GAMEMSG_RESPONSE_MAKECHAR, "GAMEMSG_RESPONSE_MAKECHAR", &OnMakeChar, kCharMakeHeadSize},
    {GAMEMSG_RESPONSE_CHARLISTUPDATE, "GAMEMSG_RESPONSE_CHARLISTUPDATE", &OnCharListEntry, sizeof(sCharSlotInfo)},
    {GAMEMSG_RESPONSE_CHARLISTDELETE, "GAMEMSG_RESPONSE_CHARLISTDELETE", &OnCharListDelete, 3},
    {GAMEMSG_RESPONSE_DELCHAR, "GAMEMSG_RESPONSE_DELCHAR", &OnDelChar, 4},
    {GAMEMSG_RESPONSE_IGNORED84, "GAMEMSG_RESPONSE_IGNORED84", &OnIgnored, 0},
};

}  // namespace

ClientHandlerRows LoginHandlerRows() { return kRows; }
