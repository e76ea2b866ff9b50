/*
 * Applies a group of server answers to the client. Each handler reads the message body through
 * MsgView and then writes the player's character or person record, changes the map the player
 * stands on, or passes the data to a dialog or notice. Managers, characters and dialogs are looked
 * up again on each call, and a missing one ends that part of the work quietly. Some answers open
 * their window when it is missing, while others only feed a window that is already open. The table
 * at the end ties each message number to its handler and body size, and TransformHandlerRows hands
 * that table out.
 */
#include "handlers/TransformHandlers.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NTextMgr.h"
#include "client/cltClient.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltScreenMsg.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/records/FixedText.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/quest/artifact/CNArtifactBaseDlg.h"
#include "dialogs/quest/artifact/NArtifactMixtureDlg.h"
#include "dialogs/quest/artifact/NArtifactRemoveDlg.h"
#include "dialogs/quest/artifact/NArtifactSlotCreateDlg.h"
#include "dialogs/quest/boxes/CNBuffRouletteDlg.h"
#include "dialogs/quest/dungeon/CNBlackWarReformDlgs.h"
#include "dialogs/quest/dungeon/CNInstantDungeonDlgs.h"
#include "dialogs/quest/dungeon/CNRareItem2Dlg.h"
#include "handlers/HandlerDialogs.h"

namespace {

// Red and green at full and blue at zero, with red in the lowest byte.
constexpr UI32 kEventYellow = 0xFFFF;
constexpr SI32 kBlockReach = 10;  // the tiles around a placed object whose blocking is renewed

// Null while the character manager or the player's character is missing, so callers test the
// result before use.
cltCharClient* OwnChar(cltClient* client) {
    auto* chars = MainManager<cltCharManager>(client);
    return chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}
// Null when either the character or its person record is missing; one test by the caller covers
// both.
cltPersonInfo* OwnPerson(cltClient* client) {
    cltCharClient* me = OwnChar(client);
    return me ? me->GetPersonInfo() : nullptr;
}

// The number of bytes comes from the destination array, so the array's layout has to match the
// message body byte for byte.
void OnTransformInfo(cltClient* client, const UI8* msg) {
    if (cltCharClient* me = OwnChar(client)) MsgView(msg).Copy(0, me->clTransform.clEntry, sizeof me->clTransform.clEntry);
}

// Builds the notice from three parts of the body: the item, the character's name and the kind
// number. Without a complete item nothing is shown.
void OnTransformNotice(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltItem item;
    if (!body.Read(0, &item)) return;
    char name[64];
    // The name has no fixed width here, so the body size is given as the limit and the 64-byte
    // buffer bounds what is kept.
    body.Text(kTransformNoticeNameAt, body.Size(), name, sizeof name);
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(client);
    const char* kindName = kinds ? kinds->GetName(body.Get<UI16>(kTransformNoticeKindAt)) : nullptr;
    Text512 text;
    text.Copy(GetTxtFromMgr(7796));
    text.Replace("#charname#", name);
    // A kind without a name is replaced by an empty text, so the placeholder itself does not reach
    // the screen.
    text.Replace("#transform#", kindName ? kindName : "");
    ShowRareNotice(client, &item, name, GetTxtFromMgr(5614), text.Get(), 0, 0, 0);
}

void OnTransformFail(cltClient* client, const UI8*) { ShowNotifyText(*client, 5614, GetTxtFromMgr(7778)); }

// One time meter as the server keeps it (8050: its 16 bytes); a slot number the person has no meter
// of is dropped, and the meter keeps its number.
void OnPersonSlot(cltClient* client, const UI8* msg) {
    cltCharClient* me = OwnChar(client);
    // The person is taken only if the character in the player's place carries the unique the
    // client knows as its own; otherwise the pointer stays null and the meter is dropped.
    cltPersonInfo* person = me && me->GetCharUnique() == client->siMyCharUnique ? me->GetPersonInfo() : nullptr;
    cltTimeUseSlot meter;
    if (!person || !MsgView(msg).Read(0, &meter)) return;
    cltTimeUseSlot* slot = person->clBI.clTimeUse.GetSlot(meter.siSlot);
    if (!slot) return;
    slot->siRemain = meter.siRemain;
    slot->siInUse = meter.siInUse;
    slot->uiStartTick = meter.uiStartTick;
}

// ---- the dialogs of this block ----

// The artifact window's mixture (0), remove (1) or slot-create (2) page shows the artifact.
void ShowArtifact(cltClient* client, SI32 page, const cltItem& artifact) {
    auto* window = client->GetDialogAs<CNArtifactBaseDlg>(DLG_ARTIFACTBASE);
    if (!window) return;
    // Any page number other than 0 and 1 ends at the slot-create page, so callers must pass 0, 1
    // or 2.
    if (page == 0) window->GetMixture()->SetEquip(artifact);
    else if (page == 1) window->GetRemove()->SetEquip(artifact);
    else window->GetSlotCreate()->SetResult(artifact);
}
// The player's result and value.
void ShowBuffRoulette(cltClient* client, UI8 result, SI32 value) {
    // The result is reduced to yes or no here: any nonzero value counts as true.
    if (auto* roulette = client->GetDialogAs<CNBuffRouletteDlg>(DLG_BUFFROULETTE)) roulette->SetResult(result != 0, value);
}

// The board's answers, dropped without a board.
void OnBoardPage(cltClient* client, const UI8* msg, bool ranking) {
    auto* board = client->GetDialogAs<CNInstantDungeonBoardDlg>(CNInstantDungeonBoardDlg::kIndex);
    if (!board) return;
    const MsgView body(msg);
    // Two 16-bit numbers lie side by side: the page shown, and two bytes later the last page.
    const SI32 page = body.Get<SI16>(kInstantDungeonBoardPageAt), last = body.Get<SI16>(kInstantDungeonBoardPageAt + 2);
    // Both lists share one body layout up to here, and the flag only selects the receiving list.
    // The dialog gets the whole body and reads the entries itself.
    if (ranking) board->SetRankingList(body.Body(), body.Size(), page, last);
    else board->SetHallOfFameList(body.Body(), body.Size(), page, last);
}
void OnHallOfFame(cltClient* client, const UI8* msg) { OnBoardPage(client, msg, false); }
void OnRanking(cltClient* client, const UI8* msg) { OnBoardPage(client, msg, true); }

// The dialog of the index, built when missing.
template <class Dialog>
Dialog* Opened(cltClient* client) {
    // The dialog is looked up again after creation, so a failed creation gives null; callers test
    // for it.
    if (!client->GetDialog(Dialog::kIndex)) client->CreateInterface(Dialog::kIndex, false);
    return client->GetDialogAs<Dialog>(Dialog::kIndex);
}

// The answer itself opens the status window, unlike the board answers, which need their board to
// be open.
void OnDungeonStatus(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (auto* status = Opened<CNInstantDungeonStatusDlg>(client)) status->SetStatusList(body.Body(), body.Size());
}

// The run record reaches the overlay, shown; a finished run closes it.
void OnRunInfo(cltClient* client, const UI8* msg) {
    sMsgInstanceRunInfo m{};
    if (!MsgView(msg).Read(0, &m)) return;
    if (auto* run = Opened<CNInstantDungeonRunInfoDlg>(client)) {
        run->Show(true);
        run->SetRunInfo(m);
    }
    // An ended run still passes through the overlay first: it is built if missing, shown and given
    // the record, and only then closed.
    if (m.uiStatus == INSTANCE_STATUS_ENDED) client->CloseDialog(DLG_INSTANTDUNGEONRUNINFO);
}

// Places the listed objects on the player's current map and then renews the blocking around each
// one. Entries for other maps are filtered out by PickMapFieldObjects.
void OnMapFieldObjects(cltClient* client, const UI8* msg) {
    cltCharClient* me = OwnChar(client);
    auto* maps = MainManager<cltMapManager>(client);
    if (!me || !maps) return;
    const SI32 mapIndex = me->GetMapIndex();
    // Map indexes run from 1 to MAX_MAPINFO_NUMBER - 1; 0 counts as no map.
    if (mapIndex < 1 || mapIndex >= MAX_MAPINFO_NUMBER) return;
    cltMapCommon* map = maps->GetMap(mapIndex);
    if (!map) return;
    // Sized for the largest count PickMapFieldObjects can return, so its result fits whatever
    // count the message states.
    auto picked = std::make_unique<sMsgMapFieldObject[]>(MAX_MAPFIELDOBJECT_PER_MSG);
    const SI32 n = PickMapFieldObjects(MsgView(msg), mapIndex, picked.get());
    for (SI32 i = 0; i < n; ++i) {
        const sMsgMapFieldObject& o = picked[i];
        // The tile is cleared before the new object is placed, so an object already there gives
        // way to the new one.
        map->RemoveFieldObject(o.siX, o.siY);
        map->PlaceFieldObject(o.siX, o.siY, o.siObjectUnique, o.siValue);
        // The offsets run from -10 to 9 on both axes, 400 tiles for each object: one at (50, 60)
        // covers x 40 to 59 and y 50 to 69. Only tiles with nonzero flags are written, so this
        // loop adds blocking and does not clear any.
        for (SI32 k = -kBlockReach; k < kBlockReach; ++k)
            for (SI32 j = -kBlockReach; j < kBlockReach; ++j)
                if (const UI32 flags = map->GetBlockFlagsAround(o.siX + k, o.siY + j))
                    map->SetCollision(o.siX + k, o.siY + j, flags);
    }
}

// A guild's notice (names within their 20-byte fields) in the second rare-item window.
void OnGuildDungeonNotice(cltClient* client, const UI8* msg) {
    // The body holds the guild in bytes 0 to 19, a number in 20 to 23 and the name in 24 to 43.
    // The 21-byte buffers leave room for the terminator when a field is full.
    const MsgView body(msg);
    char guild[21], name[21];
    body.Text(0, 20, guild, sizeof guild);
    body.Text(24, 20, name, sizeof name);
    if (auto* notice = Opened<CNRareItem2Dlg>(client)) notice->SetGuildNotice(body.Get<SI32>(20), guild, name);
}
void OnGuildDungeonScore(cltClient* client, const UI8* msg) {
    // Here two numbers follow the guild, at 20 and 24, which moves the name to 28, four bytes
    // later than in the plain notice.
    const MsgView body(msg);
    char guild[21], name[21];
    body.Text(0, 20, guild, sizeof guild);
    body.Text(28, 20, name, sizeof name);
    if (auto* notice = Opened<CNRareItem2Dlg>(client))
        notice->SetGuildScoreNotice(body.Get<SI32>(20), guild, body.Get<SI32>(24), name);
}

// The results; each folds an open run panel.
void OnBlackWarReward(cltClient* client, const UI8* msg) {
    sBlackWarCharResult r{};
    if (!MsgView(msg).Read(0, &r)) return;
    if (auto* reward = Opened<CNBlackWarReformRewardDlg>(client)) reward->SetCharResult(r);
}
void OnBlackWarRankReward(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // Zeroed beforehand because a body shorter than the record leaves its tail uncopied. Read is
    // not used since it needs the full record.
    sBlackWarVillageResult r{};
    body.Copy(0, &r, std::min<UI32>(body.Size(), sizeof r));  // the last four bytes are always 0
    if (auto* reward = Opened<CNBlackWarReformRewardDlg>(client)) reward->SetVillageResult(r);
}

void OnIgnored(cltClient*, const UI8*) {}

// An item into an inventory slot of the person; a slot outside the 80 takes nothing.
void PutItem(cltPersonInfo& person, SI16 slot, const cltItem& item) {
    if (slot >= 0 && slot < MAX_ITEM_PER_PERSON) person.clCharItem.clItem[slot] = item;
}

// Only the display depends on the window. The callers have stored the items by then, so the
// inventory is right even with the window closed.
void ShowArtifactPage(cltClient* client, SI32 page, const cltItem& artifact) {
    if (client->HasDialog(DLG_ARTIFACTBASE)) ShowArtifact(client, page, artifact);
}

void OnArtifactMixture(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltPersonInfo* person = OwnPerson(client);
    if (!person) return;
    const cltItem artifact = body.Get<cltItem>(kArtifactItemAt);
    PutItem(*person, body.Get<SI16>(0), artifact);
    // Slots and items lie in two parallel arrays: for i = 2 the slot is 4 bytes into the first and
    // the item two cltItem sizes into the second.
    for (SI32 i = 0; i < kArtifactItems; ++i) {
        const SI16 slot = body.Get<SI16>(kArtifactSlotsAt + 2 * i);
        // A slot of 0 marks an unused entry here, so this loop does not write to inventory slot 0.
        // The artifact above has no such rule and may lie in slot 0.
        if (slot > 0) PutItem(*person, slot, body.Get<cltItem>(kArtifactItemsAt + sizeof(cltItem) * i));
    }
    ShowArtifactPage(client, 0, artifact);
}

void OnArtifactRemove(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltPersonInfo* person = OwnPerson(client);
    if (!person) return;
    const cltItem artifact = body.Get<cltItem>(kArtifactItemAt);
    PutItem(*person, body.Get<SI16>(0), artifact);
    // Each entry may change two inventory slots, so there are two slot arrays and two item arrays,
    // all read with the same index.
    for (SI32 i = 0; i < kArtifactItems; ++i) {
        const SI16 firstSlot = body.Get<SI16>(kArtifactSlotsAt + 2 * i);
        const cltItem first = body.Get<cltItem>(kArtifactItemsAt + sizeof(cltItem) * i);
        const SI16 secondSlot = body.Get<SI16>(kArtifactSecondSlotsAt + 2 * i);
        const cltItem second = body.Get<cltItem>(kArtifactSecondItemsAt + sizeof(cltItem) * i);
        // A real second item, with a unique and a count above 0, means both places are written.
        if (second.siUnique > 0 && second.siItemNum > 0) {
            PutItem(*person, firstSlot, first);
            PutItem(*person, secondSlot, second);
        } else if (firstSlot != 0 && first.siItemNum >= 0) {
            PutItem(*person, firstSlot, first);
        }
    }
    ShowArtifactPage(client, 1, artifact);
}

void OnArtifactSlotCreate(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltPersonInfo* person = OwnPerson(client);
    if (!person) return;
    const cltItem artifact = body.Get<cltItem>(kArtifactItemAt);
    PutItem(*person, body.Get<SI16>(0), artifact);
    // The second changed slot is a 16-bit number at 88 and its item starts at 92; the two bytes
    // between are not read.
    PutItem(*person, body.Get<SI16>(88), body.Get<cltItem>(92));
    ShowArtifactPage(client, 2, artifact);
}

void OnEventItemNotice(cltClient* client, const UI8* msg) {
    sMsgEventItemNotice m{};
    // The player's setting is tested first, so a refused notice is dropped before the body is
    // read.
    if (g_clClientSettings.bRefuseLuxuryNotice || !MsgView(msg).Read(0, &m) || m.siItemUnique <= 0) return;
    cltItemManager* items = MainManager<cltItemManager>(client);
    cltItem item;
    SI16 grade = 0;
    // The item is made only for the notice window to show; it does not enter the inventory.
    if (!items || !items->MakeRandItem(m.siItemUnique, &item, 0, 0, &grade)) return;
    // The name may fill its 20 bytes without a terminator, so it is read through a view of exactly
    // 20 bytes into a buffer of 21.
    char name[21];
    MsgView(reinterpret_cast<const UI8*>(m.szName), 20).Text(0, 20, name, sizeof name);
    const char* itemName = items->GetName(m.siItemUnique);
    Text512 text;
    text.Copy(GetTxtFromMgr(7984));
    text.Replace("#username#", name);
    text.Replace("#itemname#", itemName ? itemName : "");
    client->PlaySoundEffect(client->GetUniqueFromHash("SOUND_EFFECT_MAKE_MASTER"), 0, 0);
    ShowRareItem(client, item, name, GetTxtFromMgr(7981), text.Get());
}

void OnEventItemEnd(cltClient* client, const UI8*) {
    if (cltScreenMsg* head = MainManager<cltScreenMsg>(client)) head->SetMsg(GetTxtFromMgr(7983), nullptr, kEventYellow, 0);
}

void OnSetChat(cltClient* client, const UI8* msg) {
    // The option array in the person record sets the length, so enlarging it would also ask for
    // more bytes from the message.
    if (cltPersonInfo* person = OwnPerson(client)) MsgView(msg).Copy(0, person->clChatOption.uiOption, sizeof person->clChatOption.uiOption);
}
// A second message number with the same body; the later of the two answers replaces the options.
void OnSetChat2(cltClient* client, const UI8* msg) { OnSetChat(client, msg); }

void OnBuffRoulette(cltClient* client, const UI8* msg) {
    sMsgBuffRoulette m{};
    auto* chars = MainManager<cltCharManager>(client);
    if (!chars || !MsgView(msg).Read(0, &m)) return;
    // The message names a character by its unique, which must first be turned into the client's
    // own id; a character not present here is skipped.
    const SI32 id = chars->CharIdFromUnique(m.siCharUnique);
    cltCharClient* who = chars->IsValidCharId(id) ? chars->GetCharClient(id) : nullptr;
    if (!who) return;
    // The result is kept for whichever character it belongs to, but the roulette window shows only
    // the player's own.
    who->clState.uiRoulette = m.uiResult;
    if (id == PLAYER_CHAR_ID && client->HasDialog(DLG_BUFFROULETTE)) ShowBuffRoulette(client, m.uiResult, m.siValue);
}

// The last column is the body size a handler counts on. It is 2 for the field objects, enough for
// the count alone because the number of entries varies, and 0 where the body is not read. A new
// handler is reached only through a row here.
constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_TRANSFORM_INFO, "GAMEMSG_RESPONSE_TRANSFORM_INFO", &OnTransformInfo, 80},
    {GAMEMSG_RESPONSE_TRANSFORM_NOTICE, "GAMEMSG_RESPONSE_TRANSFORM_NOTICE", &OnTransformNotice, kTransformNoticeNameAt},
    {GAMEMSG_RESPONSE_TRANSFORM_FAIL, "GAMEMSG_RESPONSE_TRANSFORM_FAIL", &OnTransformFail, 0},
    {GAMEMSG_RESPONSE_PERSONSLOT, "GAMEMSG_RESPONSE_PERSONSLOT", &OnPersonSlot, 16},
    {GAMEMSG_RESPONSE_INSTANTDUNGEON_HOFLIST, "GAMEMSG_RESPONSE_INSTANTDUNGEON_HOFLIST", &OnHallOfFame,
     kInstantDungeonBoardBody},
    {GAMEMSG_RESPONSE_INSTANTDUNGEON_RANKLIST, "GAMEMSG_RESPONSE_INSTANTDUNGEON_RANKLIST", &OnRanking,
     kInstantDungeonBoardBody},
    {GAMEMSG_RESPONSE_INSTANTDUNGEON_STATUS, "GAMEMSG_RESPONSE_INSTANTDUNGEON_STATUS", &OnDungeonStatus,
     kInstantDungeonStatusBody},
    {GAMEMSG_RESPONSE_INSTANTDUNGEON_RUNINFO, "GAMEMSG_RESPONSE_INSTANTDUNGEON_RUNINFO", &OnRunInfo,
     sizeof(sMsgInstanceRunInfo)},
    {GAMEMSG_RESPONSE_MAPFIELDOBJECTS, "GAMEMSG_RESPONSE_MAPFIELDOBJECTS", &OnMapFieldObjects, 2},
    {GAMEMSG_RESPONSE_GUILDDUNGEON_NOTICE, "GAMEMSG_RESPONSE_GUILDDUNGEON_NOTICE", &OnGuildDungeonNotice,
     kGuildDungeonNoticeBody},
    {GAMEMSG_RESPONSE_GUILDDUNGEON_SCORE, "GAMEMSG_RESPONSE_GUILDDUNGEON_SCORE", &OnGuildDungeonScore,
     sizeof(sMsgGuildDungeonScore)},
    {GAMEMSG_RESPONSE_BLACKWARREFORM_REWARD, "GAMEMSG_RESPONSE_BLACKWARREFORM_REWARD", &OnBlackWarReward,
     sizeof(sBlackWarCharResult)},
    {GAMEMSG_RESPONSE_BLACKWARREFORM_RANKREWARD, "GAMEMSG_RESPONSE_BLACKWARREFORM_RANKREWARD", &OnBlackWarRankReward,
     kBlackWarRankRewardBody},
    {GAMEMSG_RESPONSE_IGNORED8064, "GAMEMSG_RESPONSE_IGNORED8064", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_ARTIFACT_MIXTURE, "GAMEMSG_RESPONSE_ARTIFACT_MIXTURE", &OnArtifactMixture, kArtifactMixtureBody},
    {GAMEMSG_RESPONSE_ARTIFACT_REMOVE, "GAMEMSG_RESPONSE_ARTIFACT_REMOVE", &OnArtifactRemove, kArtifactRemoveBody},
    {GAMEMSG_RESPONSE_ARTIFACT_SLOTCREATE, "GAMEMSG_RESPONSE_ARTIFACT_SLOTCREATE", &OnArtifactSlotCreate,
     kArtifactSlotCreateBody},
    {GAMEMSG_RESPONSE_EVENTITEM_NOTICE, "GAMEMSG_RESPONSE_EVENTITEM_NOTICE", &OnEventItemNotice,
     sizeof(sMsgEventItemNotice)},
    {GAMEMSG_RESPONSE_EVENTITEM_END, "GAMEMSG_RESPONSE_EVENTITEM_END", &OnEventItemEnd, 0},
    {GAMEMSG_RESPONSE_SETCHAT, "GAMEMSG_RESPONSE_SETCHAT", &OnSetChat, 6},
    {GAMEMSG_RESPONSE_SETCHAT2, "GAMEMSG_RESPONSE_SETCHAT2", &OnSetChat2, 6},
    {GAMEMSG_RESPONSE_BUFFROULETTE, "GAMEMSG_RESPONSE_BUFFROULETTE", &OnBuffRoulette, sizeof(sMsgBuffRoulette)},
};

}  // namespace

SI32 PickMapFieldObjects(const MsgView& body, SI32 mapIndex, sMsgMapFieldObject* out) {
    if (!out) return 0;
    const SI32 stated = body.Get<SI16>(0);
    // Taken from the struct, so any padding between the 16-bit count and the first entry is
    // included.
    const UI32 at = offsetof(sMsgMapFieldObjects, clEntry);
    // The stated count is only a wish: it is cut to what the body holds and to the maximum, which
    // keeps the writes to out within its capacity.
    const SI32 n = body.Count(stated, at, sizeof(sMsgMapFieldObject), MAX_MAPFIELDOBJECT_PER_MSG);
    SI32 picked = 0;
    for (SI32 i = 0; i < n; ++i) {
        sMsgMapFieldObject entry;
        if (!body.Read(at + sizeof entry * i, &entry)) break;
        // Skipped entries leave no gap, since picked moves only on a match: with three entries and
        // the second on another map, out[0] and out[1] are filled and 2 is returned.
        if (entry.siObjectUnique == 0 || entry.siMapIndex != mapIndex) continue;
        out[picked++] = entry;
    }
    return picked;
}

// The table is local to this source, so this is the way the rest of the program gets at it.
ClientHandlerRows TransformHandlerRows() { return kRows; }
