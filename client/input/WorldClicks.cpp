// The three handlers of a finished click on the game world: they read the hover flags and the mouse
// object of the same pass and open a dialog, send a request, tell the player something or fill the
// pending order.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/input/GameInput.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "client/dialogtable/NoticeFaces.h"
#include "client/input/WorldInputFaces.h"
#include "client/cltClient.h"
#include "client/net/TypedRequests.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltScreenMsg.h"
#include "common/items/DirectionCodes.h"
#include "common/logic/StandInManagers.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg0300Items.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/protocol/Msg6200Friends.h"
#include "common/protocol/Msg7200Making.h"
#include "common/protocol/Msg7900EventQuest.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/protocol/Msg8100ServerEvent.h"
#include "common/records/KindConstants.h"
#include "common/records/cltSystemNPCManager.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "interface/CControllerObj.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CMsgBoxDlg.h"
#include "NLib/NClientSettings.h"
#include "NLib/NString.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexGovernment.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/DialogIndexSocial.h"
#include "common/records/DialogIndexTrade.h"

// A left or right click first drops any remembered item pick-up, then tests the hover flags in a
// fixed order, and the first matching branch decides what happens. Ground, enemy and magic clicks
// end by filling clPendingOrder, usually after checks that may refuse with a message instead. An
// item out of reach is kept in clPendingPickUp while a move order brings the player closer, and
// PendingPickUpStep later sends the request or forgets the item. NPC clicks are sorted by
// comparing the NPC's kind with named kinds, and structure clicks go through one table shared by
// the double and the right click.
class cltSummonMarketManager;

namespace {

// Whether the player stands within that many tiles of the item on each axis.
bool InPickUpReach(const cltCharCommon& me, const sPendingPickUp& item, SI32 reach = PICKUP_REACH) {
    // Both axes must pass, so the reach is a square and not a circle: with a reach of 2, an item 2
    // tiles off on both axes passes, while one 3 tiles off on a single axis fails.
    return std::abs(me.GetX() - item.siX) <= reach && std::abs(me.GetY() - item.siY) <= reach;
}
// On the way the drawn walk runs a tile ahead of the server's: the request waits until the player is
// a tile nearer than the server's reach.
constexpr SI32 kWalkingPickUpReach = PICKUP_REACH - 1;

// Serves both as the kind asked of the quest manager and as the third field of the progress
// request, where it is narrowed to 16 bits.
constexpr SI32 kSummonAttackQuestKind = 131;
constexpr SI32 kStatusNoClick = 4;  // an NPC in this status takes no click
constexpr SI32 kNoticeBoxForbidden = 4;
// This number is also a row of kStructures. The row alone does not open the dialog, because
// StructureDialog asks for the summon market manager as well.
constexpr SI32 kSummonMarketUnique = 110;

// The code names of the NPC kinds the kind data names after historical persons; matched to the data.
constexpr const char* kOutlawKind2 = "KIND_OUTLAW2";
constexpr const char* kCourtLadyKind = "KIND_COURTLADY";
constexpr const char* kScientistKind = "KIND_SCIENTIST";

// The structure table: structure unique -> dialog.
constexpr SI32 kStructures[][2] = {
    {1, 163},   {10, 169},  {20, 170},  {40, 171},  {50, 172},  {60, 174},  {70, 173},  {90, 176},
    {100, 177}, {110, 178}, {130, 181}, {140, 180}, {150, 179}, {160, 182}, {170, 183}, {180, 384},
};


// The client character of an id; null for none.
const cltCharClient* ClientChar(const cltClient* client, SI32 id) {
    const cltCharManager* cm = MainManager<cltCharManager>(client);
    return cm ? cm->GetCharClient(id) : nullptr;
}

// The client's quest manager; null before the create step builds it.
cltQuestManager* Quests(const cltClient* client) { return MainManager<cltQuestManager>(client); }

// Opens the dialog (cltClient::CreateInterface) and gives its face.
template <class Face>
Face* OpenFace(cltClient* client, SI16 index) {
    // A null client is tolerated by this call but not by the next one, so callers must pass an
    // existing client. The returned face can still be null, which is why each caller tests it
    // before use.
    OpenWorldDialog(client, index);
    return client->GetDialogFace<Face>(index);
}

}  // namespace

// ---- the dialog table as the world input uses it ----

CDialogBase* GetWorldDialog(cltClient* client, SI16 index) { return client ? client->GetDialog(index) : nullptr; }

void OpenWorldDialog(cltClient* client, SI16 index) {
    if (client) client->CreateInterface(index, false);
}

void DestroyWorldDialog(cltClient* client, SI16 index) {
    // The looked-up dialog is passed on without a null test here; the callers in this code ask
    // Exists or the same lookup first.
    if (client) client->DestroyInterface(client->GetDialog(index));
}

// ---- what the handlers share ----

void cltGameInput::HeadText(const char* text) { m_pclClient->PostChatLine(text); }

// Shows the text only if the notify dialog is already built; otherwise the message is dropped
// without a sound or an error. NoticeBox differs in that it creates its dialog when needed.
void cltGameInput::Notice(SI32 titleText, const char* text) {
    if (auto* notify = m_pclClient->GetDialogFace<cltNotifyMsgFace>(DLG_NOTIFYMSG))
        notify->ShowText(GetTxtFromMgr(titleText), text);
}

void cltGameInput::NoticeBox(SI32 kind) {
    // An existing box is reused for the new kind, and the face is looked up after this step so
    // that a box just created is found too.
    if (!Exists(DLG_NOTICEBOX)) Open(DLG_NOTICEBOX);
    if (auto* box = m_pclClient->GetDialogFace<cltNoticeBoxFace>(DLG_NOTICEBOX)) box->Open(kind);
}

void cltGameInput::PlaySound(const char* name) {
    // A name that gives number 0 plays nothing, so a missing sound never stops the click that
    // asked for it.
    const SI32 number = m_pclClient->GetUniqueFromHash(name);
    if (number) m_pclClient->PlaySoundEffect(number, 0, 0);
}

void cltGameInput::Open(SI16 index) { OpenWorldDialog(m_pclClient, index); }
bool cltGameInput::Exists(SI16 index) const { return GetWorldDialog(m_pclClient, index) != nullptr; }

// The result has three cases that callers separate by testing for more than 0: a dialog index to
// open, 0 for a known structure that is refused at the moment, and -1 for a number the table
// lacks. For example, 10 gives 169, while 120 prints a line ending in 120 and gives -1.
SI32 cltGameInput::StructureDialog(SI32 unique) {
    for (const auto& row : kStructures) {
        if (row[0] != unique) continue;
        // Structure 40 needs level 3: at level 2 the notice appears and 0 is returned, at level 3
        // the row's 171 is returned. A missing player counts as too low.
        if (unique == 40) {
            cltCharCommon* me = Player();
            if (!me || me->GetLevel() < 3) {
                Notice(1093, GetTxtFromMgr(1094));
                return 0;
            }
        }
        // Unlike the level rule above, this refusal is silent.
        if (unique == kSummonMarketUnique && !MainManager<cltSummonMarketManager>(m_pclClient)) return 0;
        return row[1];
    }
    // The fixed text takes 25 characters and a 32-bit number at most 11, so 64 bytes hold the line
    // with its terminator.
    char text[64];
    std::snprintf(text, sizeof text, "NotProperStructureUnique:%d", static_cast<int>(unique));
    HeadText(text);
    return -1;
}

// Turns the reason number set by the magic checks into a chat line. Values without a case here,
// including the 0 the callers start from, show nothing.
void cltGameInput::ShowMagicReason(SI32 reason) {
    switch (reason) {
        case 1:
            HeadText(GetTxtFromMgr(495));
            PlaySound("SOUND_EFFECT_NO_MANA");
            break;
        case 2: HeadText(GetTxtFromMgr(496)); break;
        case 4: HeadText(GetTxtFromMgr(1092)); break;
        default: break;
    }
}

// ---- the double click ----

bool cltGameInput::OnDoubleClick() {
    // A double click away from a structure still returns true, as does every other path of this
    // handler.
    if (!(HoverFlags & HOVER_STRUCTURE)) return true;
    const SI32 unique = clMouse.siStructureValue;
    const SI32 dialog = StructureDialog(unique);
    // An open dialog is left standing here, whereas a right click on the same structure closes it.
    // The test for more than 0 drops both the refusal and the unknown number.
    if (dialog > 0 && !Exists(static_cast<SI16>(dialog))) Open(static_cast<SI16>(dialog));
    // The sound depends on the manager and not on whether a dialog was opened just now, so it also
    // plays when the dialog already stood there.
    if (unique == kSummonMarketUnique && MainManager<cltSummonMarketManager>(m_pclClient)) PlaySound("SOUND_EFFECT_OPEN_HORSE");
    return true;
}

// ---- the left click ----

bool cltGameInput::OnLeftClick() {
    cltClient* client = m_pclClient;
    cltCharManager* cm = MainManager<cltCharManager>(client);
    cltCharCommon* me = Player();
    const SI32 id = clMouse.siHoverCharId;
    const SI32 tx = clMouse.siMouseTileX;
    const SI32 ty = clMouse.siMouseTileY;

    // a new click gives up the walk to an item clicked before
    clPendingPickUp = {};
    // While the player is choosing a direction, the click means only that. This test comes before
    // the hover flags, so an NPC, item or enemy under the mouse is not acted on.
    if (me && me->GetCurrentOrder() == PLAYER_ORDER_DIRECTION) {
        // The direction is worked out from the player's tile towards the clicked tile, and only
        // the resulting code is sent, not the tile itself.
        sDirectionClickBody body = {1, {0, 0, 0}, GetDirection8(me->GetX(), me->GetY(), tx, ty)};
        SendRequest<GAMEMSG_REQUEST_POSE>(*m_pclClient, body);
        return true;
    }

    if (HoverFlags & HOVER_NPC) {
        // OnLeftClickNPC uses the character manager and the NPC without testing them, so these
        // checks must stay ahead of the call.
        if (cm && cm->IsValidCharId(id)) {
            cltCharCommon* npc = cm->GetChar(id);
            if (npc && !(npc->clStatus.siStatus & kStatusNoClick)) {
                const cltKindInfo* kind = npc->GetOwnKindInfo();
                // The select sound plays before the NPC's own handling, so it is heard even when
                // that handling then refuses the click.
                const SI32 sound = kind ? kind->PickSelectSound() : 0;
                if (sound > 0) client->PlaySoundEffect(sound, 0, 0);
                return OnLeftClickNPC(id);
            }
        }
        return false;
    }

    if (HoverFlags & HOVER_ITEM) {
        if (me && me->GetLife() > 0) {
            // The item is copied out of the mouse object because the mouse may point elsewhere by
            // the time the player arrives. The map index is kept with it so that the same tile on
            // another map is not mistaken for this one.
            const sPendingPickUp item = {
                static_cast<UI16>(clMouse.siItemUnique), static_cast<UI16>(clMouse.siItemCount),
                MainManager<cltMapManager>(client) ? MainManager<cltMapManager>(client)->GetCurrentMapIndex() : 0,
                clMouse.siItemX, clMouse.siItemY};
            // This uses the full reach, since the click is judged from where the player is now.
            // The walking check in PendingPickUpStep is one tile stricter.
            if (InPickUpReach(*me, item)) {
                SendPickUp(item);
            } else {
                // out of reach the player walks to the item first; the pass asks for it on the way
                clPendingPickUp = item;
                // The walk is an ordinary move order to the item's tile with no target character.
                // The pick-up itself lives only in clPendingPickUp, which the next left or right
                // click clears.
                clPendingOrder.siOrder = WORLD_ORDER_MOVE;
                clPendingOrder.siX = item.siX;
                clPendingOrder.siY = item.siY;
                clPendingOrder.siTargetId = 0;
            }
        }
        return true;
    }

    if (HoverFlags & HOVER_FARM) {
        // The reason starts at 0 so that a missing player, for whom the check is never made, falls
        // through both message branches in silence.
        SI32 reason = 0;
        if (me && me->CanFarmAt(tx, ty, &reason)) {
            clPendingOrder.siOrder = WORLD_ORDER_FARM;
            clPendingOrder.siX = tx;
            clPendingOrder.siY = ty;
        } else if (reason == 1) {
            HeadText(GetTxtFromMgr(1105));
        } else if (reason == 2) {
            HeadText(GetTxtFromMgr(1106));
        }
        return true;
    }

    if (HoverFlags & HOVER_MINE) {
        SI32 reason = 0;
        if (me && me->CanMineAt(tx, ty, &reason)) {
            clPendingOrder.siOrder = WORLD_ORDER_MINE;
            clPendingOrder.siX = tx;
            clPendingOrder.siY = ty;
            // The mining dialog is told the tile at the moment the order is filled, but only if it
            // exists; it is not opened here, and the order stands without it.
            if (auto* mining = client->GetDialogFace<cltMiningFace>(DLG_MINING)) mining->SetMineTile(tx, ty);
        } else if (reason == 1) {
            HeadText(GetTxtFromMgr(3198));
        } else if (reason == 2) {
            HeadText(GetTxtFromMgr(3199));
        }
        return true;
    }

    if (HoverFlags & (HOVER_GROUND | HOVER_FRIEND)) {
        // Both cases share one handler, so a left click on a friend is a move order that carries
        // the friend's id as its target.
        OnLeftClickGroundOrFriend(id);
        return true;
    }

    if (HoverFlags & HOVER_ENEMY) {
        OnLeftClickEnemy(id);
        return true;
    }

    if (HoverFlags & HOVER_TILENPC) {
        // Only two field objects react to the left click: 305 asks the server for a status and 307
        // opens a board at once. Other numbers count as handled and do nothing.
        if (clMouse.siFieldObjectNumber == 305) {
            SI32 zero = 0;
            cltMsg msg = RequestMsg<GAMEMSG_REQUEST_INSTANTDUNGEON_STATUS>(zero);
            if (me) me->SendNetMsg(msg);
        } else if (clMouse.siFieldObjectNumber == 307) {
            Open(DLG_INSTANTDUNGEONBOARD);
        }
        return true;
    }
    return true;
}

// Sends at once without checking the distance or the item again, so both callers test the reach
// first. The map index and the tile are narrowed to 16 bits for the message.
void cltGameInput::SendPickUp(const sPendingPickUp& item) {
    PlaySound("SOUND_EFFECT_ITEM_PICKUP");
    const sPickUpItemBody body = {item.uiUnique, item.uiCount, static_cast<UI16>(item.siMapIndex),
                                  static_cast<UI16>(item.siX), static_cast<UI16>(item.siY)};
    SendRequest<GAMEMSG_REQUEST_PICKUPITEM>(*m_pclClient, body);
}

void cltGameInput::PendingPickUpStep() {
    // Work on a copy, because the member is cleared before the item is sent.
    const sPendingPickUp item = clPendingPickUp;
    cltCharCommon* me = Player();
    cltMapManager* maps = MainManager<cltMapManager>(m_pclClient);
    cltMapCommon* map = maps ? maps->GetCurrentMap() : nullptr;
    // The tile is looked up only if the player is still on the map where the item was clicked;
    // otherwise the pick-up counts as lost.
    const sTileItem* lying =
        map && maps->GetCurrentMapIndex() == item.siMapIndex ? map->GetTileItem(item.siX, item.siY) : nullptr;
    // The walk's purpose ends if the player is gone or dead, the tile is empty, or a different
    // item lies there now. Only the remembered pick-up is dropped; the move order is not touched.
    if (!me || me->GetLife() <= 0 || !lying || lying->uiItemUnique != item.uiUnique) {
        clPendingPickUp = {};
        return;
    }
    // Too far away keeps the item remembered, so a later call tries again. An item exactly
    // PICKUP_REACH tiles off therefore waits for one more step.
    if (!InPickUpReach(*me, item, kWalkingPickUpReach)) return;
    // Clearing before sending makes this a single request: a further call does not ask for the
    // same item again.
    clPendingPickUp = {};
    SendPickUp(item);
}

// Fills a move order for the player or, under summon control, for the summon. A gate under the
// mouse adds conditions first, and each of them can end the click without setting siOrder.
void cltGameInput::OnLeftClickGroundOrFriend(SI32 id) {
    cltClient* client = m_pclClient;
    if (bDropLatch) return;
    const SI32 tx = clMouse.siMouseTileX;
    const SI32 ty = clMouse.siMouseTileY;
    const bool summonControl = IsSummonControlOn();
    const SI32 gateNumber = clMouse.siSpecialObjectIndex;
    // In the map editor, or with gate number 0, the whole gate part is skipped and the click is a
    // plain move.
    if (client->siProgramMode != PROGRAMMODE_MAPEDIT && gateNumber) {
        const cltGateManager* gates = MainManager<cltMapManager>(client) ? MainManager<cltMapManager>(client)->GetGateManager() : nullptr;
        // the notify box owns the question and answers it
        CDialogBase* notify = client->GetDialogFace<cltNotifyMsgFace>(DLG_NOTIFYMSG) ? client->GetDialog(DLG_NOTIFYMSG)
                                                                                   : nullptr;
        // A gate that asks for confirmation needs the notify box to receive the answer. Without
        // that box the click goes on to the ordinary gate checks.
        if (gates && gates->IsAskConfirm(gateNumber) && notify) {
            // The tile and target are stored now, but siOrder stays as it was. The order's kind
            // travels in the data beside the question, so the click alone starts no move.
            clPendingOrder.siX = tx;
            clPendingOrder.siY = ty;
            clPendingOrder.siTargetId = id;
            // Four values go along in this order: order kind, tile x, tile y, target id. They are
            // pushed as raw bytes, so whoever reads them must keep the same order and width.
            const SI32 data[4] = {summonControl ? WORLD_ORDER_SUMMON_MOVE : WORLD_ORDER_MOVE, tx, ty, id};
            UI8 bytes[sizeof data];
            std::memcpy(bytes, data, sizeof data);
            sMsgBox box = {};
            // With server option 1 the question offers OK and cancel; otherwise it has only an OK
            // button and uses other texts.
            if (uiServerOption == 1)
                box.Set(notify, GetTxtFromMgr(10096), GetTxtFromMgr(10097), MSGBOX_KIND_OKCANCEL, 0);
            else
                box.Set(notify, GetTxtFromMgr(7203), GetTxtFromMgr(7204), MSGBOX_KIND_OK, 10);
            client->PushMsgBox(&box, bytes, sizeof bytes);
            return;
        }
        cltCharCommon* me = Player();
        // Id 1 stands for the player's own character here, the same id CastSelfMagic uses as its
        // target.
        const cltCharClient* player = ClientChar(client, 1);
        const bool hasQuest = player && (player->HasQuestBit(30005) || player->HasQuestBit(30006));
        // On map 158 a player below level 10 may not use a gate unless one of the two quest bits
        // is set: level 9 without a bit gets the notice, level 10 passes.
        if (me && !hasQuest && me->GetMapIndex() == 158 && me->GetLevel() < 10) {
            Notice(1107, GetTxtFromMgr(1108));
            return;
        }
        // Under summon control a click on a gate that asked no question gives no order at all,
        // neither to the summon nor to the player.
        if (summonControl) return;
        const sGateInfo* gate = gates ? gates->GetGate(gateNumber) : nullptr;
        // A gate whose destination map is not installed opens the download dialog in place of the
        // walk. Numbers above 9999, unknown gates and gates without an object skip this test and
        // are walked to as usual.
        if (gateNumber <= 9999 && gate && gate->siObjectUnique && !client->IsMapFileInstalled(gate->siDestMapIndex)) {
            if (!Exists(DLG_DOWNLOADADDON)) Open(DLG_DOWNLOADADDON);
            return;
        }
    }
    clPendingOrder.siX = tx;
    clPendingOrder.siY = ty;
    clPendingOrder.siTargetId = id;
    clPendingOrder.siOrder = summonControl ? WORLD_ORDER_SUMMON_MOVE : WORLD_ORDER_MOVE;
}

// Shared by the left and the right click on an enemy. It returns true after it has told the player
// why the click is refused, and callers must then leave without touching the pending order.
bool cltGameInput::RefuseEnemyClick(SI32 id) {
    const cltCharClient* player = ClientChar(m_pclClient, 1);
    // Both bytes must be set; one alone does not block the click.
    if (player && player->GetRestrictionByte(0) && player->GetRestrictionByte(1)) {
        NoticeBox(kNoticeBoxForbidden);
        return true;
    }
    cltCharCommon* me = Player();
    cltCharManager* cm = MainManager<cltCharManager>(m_pclClient);
    const cltCharCommon* target = cm ? cm->GetChar(id) : nullptr;
    const SI32 santa = m_pclClient->GetUniqueFromHash("KIND_SANTARACCOON_ZIQ");
    // Only levels 10 to 40 inclusive may act on this kind: 9 and 41 are refused, 10 and 40 are
    // not. The test for a nonzero number keeps a name without a known number from matching a
    // target.
    if (me && target && santa && target->GetKind() == santa && (me->GetLevel() < 10 || me->GetLevel() > 40)) {
        Notice(512, GetTxtFromMgr(6656));
        return true;
    }
    return false;
}

void cltGameInput::OnLeftClickEnemy(SI32 id) {
    cltCharCommon* me = Player();
    // Asked before any field is written, so a refused click leaves the earlier order intact.
    if (RefuseEnemyClick(id)) return;
    clPendingOrder.siX = clMouse.siMouseTileX;
    clPendingOrder.siY = clMouse.siMouseTileY;
    clPendingOrder.siTargetId = id;
    // Shift gives the attack to the summon for this one click, and summon control does so for as
    // long as it is on.
    if (IsShiftHeld() || IsSummonControlOn()) {
        clPendingOrder.siOrder = WORLD_ORDER_SUMMON_ATTACK;
        cltQuestGoing going;
        // Beside the order, the server is told of progress if quest kind 131 is going. The request
        // echoes the type, unique and parameters that IsQuestGoing filled in.
        if (cltQuestManager* quests = Quests(m_pclClient);
            quests && quests->IsQuestGoing(1, kSummonAttackQuestKind, &going)) {
            sQuestProgressBody body = {static_cast<UI16>(going.siQuestType), static_cast<UI16>(going.siQuestUnique),
                                       static_cast<UI16>(kSummonAttackQuestKind), static_cast<UI16>(going.siPara1),
                                       static_cast<UI16>(going.siPara2)};
            SendRequest<GAMEMSG_REQUEST_QUEST_PROGRESS>(*m_pclClient, body);
        }
        return;
    }
    clPendingOrder.siOrder = WORLD_ORDER_ATTACK;
    const bool forced = me && me->IsPKTarget(id);
    // The comparison binds before the choice, so with Ctrl held the value is 1 only if the server
    // option is 1 and the target is a PK target. For a PK target: without Ctrl 1, with Ctrl and
    // option 1 also 1, with Ctrl and another option 0. For other targets it is 0 either way.
    if (IsCtrlHeld()) clPendingOrder.siPara2 = uiServerOption == 1 && forced ? 1 : 0;
    else clPendingOrder.siPara2 = forced ? 1 : 0;
}

// The step is an entry point into one sequence: 1 runs all of it, 2 leaves out the first action,
// and 3 also leaves the quest dialog open and goes straight to the NPC quest dialog.
void cltGameInput::QuestPath(SI32 kind, SI32 step) {
    cltClient* client = m_pclClient;
    if (step <= 1 && Exists(DLG_NEWQUEST)) Open(DLG_NEWQUEST);
    if (step <= 2) {
        auto* quest = client->GetDialogFace<cltQuestFace>(DLG_QUEST);
        if (quest && client->IsDialogShown(DLG_QUEST)) quest->Close();
    }
    // Asked afresh, because the calls above may have changed the answer. If the dialog exists at
    // this point, this call is the whole action and the set-up for the NPC below does not run.
    if (Exists(DLG_NEWQUEST)) {
        Open(DLG_NEWQUEST);
        return;
    }
    Open(DLG_NEWQUEST);
    auto* dialog = client->GetDialogFace<cltNewQuestFace>(DLG_NEWQUEST);
    if (!dialog) return;
    // The flag is set before the dialog is filled for the NPC. A missing quest manager skips only
    // this flag, not the dialog.
    if (cltQuestManager* quests = Quests(client)) quests->SetNpcTalkFlag(1);
    // Accept mode with its button enabled is the starting state. The dialog is filled for the kind
    // next and shown last, once its content is set.
    dialog->SetButtonMode(0, true);
    dialog->OpenForNPC(kind);
    client->GetDialog(DLG_NEWQUEST)->Show(true);
}

// Needs a valid id and an existing character manager, which OnLeftClick checks. The first branch
// whose name matches the NPC's kind wins, and the result is true unless a branch refuses the click
// or the NPC is not one this chain serves.
bool cltGameInput::OnLeftClickNPC(SI32 id) {
    cltClient* client = m_pclClient;
    cltCharManager* cm = MainManager<cltCharManager>(client);
    cltCharCommon* npc = cm->GetChar(id);
    cltCharCommon* me = Player();
    const SI32 kind = npc->GetKind();
    const SI32 level = me ? me->GetLevel() : 0;
    const bool interfaceSwitch = g_clClientSettings.bInterfaceSwitch;
    // Compares by number: the name is turned into its unique and matched with the NPC's kind. A
    // name that yields 0 never matches, so a kind absent from the data simply leaves its branch
    // unused.
    auto is = [client, kind](const char* name) {
        const SI32 number = client->GetUniqueFromHash(name);
        return number != 0 && number == kind;
    };
    // Gives back the caller's buffer so the call can stand inside Notice. If the text cannot be
    // formatted the buffer becomes an empty string, never left with unset contents.
    auto formatted = [](SI32 textNumber, SI32 value, char* out, size_t size) {
        if (!FormatDataText(out, size, GetTxtFromMgr(textNumber), {value})) out[0] = '\0';
        return out;
    };
    char text[512];

    if (is("KIND_CHINAMERCHANT")) {
        // This dialog takes the NPC's character unique, while the trade merchant below takes the
        // character id; the two are not interchangeable.
        if (auto* d = OpenFace<cltForeignMerchantFace>(client, DLG_FOREIGNMERCHANTNORMAL2)) d->SetNPC(npc->GetCharUnique());
    } else if (is("KIND_JAPANTRADER")) {
        if (interfaceSwitch)
            if (auto* d = OpenFace<cltTradeMerchantFace>(client, DLG_TRADEMERCHANT)) d->OpenForNPC(id);
    } else if (is("KIND_MERCHANTHORSE")) {
        if (interfaceSwitch) Open(DLG_TRADEMERCHANTHORSE);
    } else if (is("KIND_DAILYQUEST")) {
        // Level 24 gets the notice and level 25 opens the dialog. A missing player has level 0 and
        // is refused as well.
        if (level < 25) {
            Notice(5598, formatted(6027, 25, text, sizeof text));
            return false;
        }
        Open(DLG_DAILYQUEST);
    } else if (is("KIND_DAILYQUEST2")) {
        if (level < 90) {
            // the text is filled with 25 though the rule is level 90, as the data expects
            Notice(512, formatted(8073, 25, text, sizeof text));
            return false;
        }
        Open(DLG_DAILYQUEST2);
    } else if (is("KIND_DAILYQUEST3")) {
        Open(DLG_DAILYQUEST3);
    } else if (is("KIND_KINDBLOOM_NPC1") || is("KIND_KINDBLOOM_NPC2") || is("KIND_KINDBLOOM_NPC3")) {
        Open(DLG_KINDBLOOM);
    } else if (is("KIND_CHRISTMASTREE")) {
    } else if (is("KIND_CHRISTMASTREEBASE")) {
        Open(DLG_CHRISTNASEVENT);
    } else if (is("KIND_CHRISTMASTREE1")) {
        Open(DLG_BUFFROULETTE);
    } else if (is("KIND_ROULETTESTATUEBASE")) {
        // Without the country switch the statue still counts as clicked, but nothing opens.
        if (client->IsCountrySwitch(Switch_Hero_Bronze_Statue)) Open(DLG_CHRISTNASEVENT);
    } else if (is("KIND_ROULETTESTATUE")) {
        if (client->IsCountrySwitch(Switch_Hero_Bronze_Statue)) Open(DLG_BUFFROULETTE);
    } else if (is("KIND_HALLOWEENBASE")) {
        if (client->IsCountrySwitch(Switch_HalloweenEvent)) Open(DLG_CHRISTNASEVENT);
    } else if (is("KIND_HALLOWEEN")) {
        if (client->IsCountrySwitch(Switch_HalloweenEvent)) Open(DLG_CHARROULETTE);
    } else if (is("KIND_HALLOWEENPC")) {
        if (client->IsCountrySwitch(Switch_HalloweenEvent) && me) {
            const cltCharClient* player = ClientChar(client, 1);
            const UI8 flag = player ? player->GetEventFlag() : 0;
            const cltPersonInfo* person = me->GetPersonInfo();
            const bool buff = person && person->clBI.clBufInfo.IsHave(30);
            // One of the two conditions is enough to go on: event flag 1, or entry 30 among the
            // buffs. With neither, the notice appears.
            if (flag != 1 && !buff) {
                Notice(8880, GetTxtFromMgr(8877));
            } else if ((player ? player->GetPersonEventValue() : 0) == 0) {
                // The request goes out only while the person's event value is 0. A player who
                // meets the condition above but has another value gets no message and sends
                // nothing.
                SI32 one = 1;
                SendRequest<GAMEMSG_REQUEST_MISSIONQUEST>(*m_pclClient, one);
            }
        }
    } else if (is("KIND_EVENTGATE")) {
        SendEmptyRequest<GAMEMSG_REQUEST_EVENTGATE>(*m_pclClient);
    } else if (is("KIND_REVISENPC")) {
        Open(DLG_CHANGE);
    } else if (is("KIND_WAITINGWOMAN") || is("KIND_MAGICALRACCOON_NPC") || is("KIND_ANNIVERSARY")) {
        if (interfaceSwitch) {
            // A second click closes the dialog again. The other branch looks the face up right
            // after opening, so the NPC is set only on a dialog that was really built.
            if (Exists(DLG_NPCTRADE1))
                DestroyWorldDialog(client, DLG_NPCTRADE1);
            else if (auto* d = OpenFace<cltNPCTrade1Face>(client, DLG_NPCTRADE1))
                d->OpenForNPC(npc->GetCharUnique());
        }
    } else if (is("KIND_WENNYOLDMAN")) {
        if (interfaceSwitch && !Exists(DLG_WENNYMAN)) Open(DLG_WENNYMAN);
    } else if (is("KIND_BATTLEZONE")) {
        Open(DLG_PLAYMATCH);
    } else if (is("KIND_CHINATRADER")) {
        // The country switch picks between two different trader dialogs, 357 when it is on and 225
        // when it is off.
        Open(client->IsCountrySwitch(Switch_Trade_Renewal) ? 357 : 225);
    } else if (is("KIND_RUSSIATRADER")) {
        Open(DLG_TRADEBASE);
    } else if (is("KIND_RECOMMENDER")) {
        Open(DLG_RPBASE);
    } else if (is("KIND_GUYAJA")) {
        Open(DLG_MANUFACTURENPC);
    } else if (is(SYSTEMNPC_OUTLAW_KIND_NAME)) {
        const cltCharClient* player = ClientChar(client, 1);
        const SI32 value = player ? player->GetOwnKindOutlawValue() : 0;
        // Outside the China service area a value of 2 ends the click without a dialog or a
        // message. In that area the value has no effect, and without a player character it counts
        // as 0.
        if (client->uiServiceArea != ConstServiceArea_China && value == 2) return false;
        QuestPath(kind, 3);
    } else if (is("KIND_MUDANG")) {
        if (interfaceSwitch) Open(DLG_MUDANG);
    } else if (is("KIND_ARTIFACTNPC")) {
        if (!Exists(DLG_ARTIFACTBASE)) Open(DLG_ARTIFACTBASE);
        // The NPC quest dialog follows even if the artifact dialog was already open.
        QuestPath(kind, 3);
    } else if (is("KIND_PARTYNPC")) {
        if (Exists(DLG_PARTYHALLINBASE)) DestroyWorldDialog(client, DLG_PARTYHALLINBASE);
        else Open(DLG_PARTYHALLINBASE);
    } else if (is("KIND_INVESTMENT")) {
        if (interfaceSwitch) {
            if (Exists(DLG_NPCMENU)) {
                DestroyWorldDialog(client, DLG_NPCMENU);
            } else if (auto* d = OpenFace<cltNPCMenuFace>(client, DLG_NPCMENU)) {
                // The last text is the greeting, so the text numbers are not in rising order: 1098
                // and 1099 fill the two texts before it.
                d->Open(kind, npc->GetCharUnique(), GetTxtFromMgr(1098), GetTxtFromMgr(1099), GetTxtFromMgr(1097));
            }
        }
    } else if (is("KIND_WAITINGMAN2")) {
        QuestPath(kind, 3);
    } else if (is("KIND_SUMMONMERCHANT")) {
        Open(DLG_TRADEMERCHANTHORSE2);
    } else if (is("KIND_MERCHANTPOTTER")) {
        if (interfaceSwitch) Open(DLG_TRADEMERCHANTPOTTER);
    } else if (is("KIND_ALEX")) {
        Open(DLG_HONGGILDONG);
    } else if (is("KIND_RACCOONLORD_NPC1") || is("KIND_RACCOONLORD_NPC2") || is("KIND_RACCOONLORD_NPC3")) {
        // The offset from the first kind picks the box, which relies on the three kinds having
        // consecutive numbers: 0, 1 and 2. The second NPC, for example, gives 1 and so box 11 or
        // box 8 below.
        const SI32 k = kind - client->GetUniqueFromHash("KIND_RACCOONLORD_NPC1");
        cltMapCommon* map = me ? me->GetMap() : nullptr;
        const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
        // Any one of the three block flags around the player is enough, and this case is tested
        // before the village. If neither case applies, the click shows nothing but still counts as
        // handled.
        if (map && (map->GetBlockFlagsAround(me->GetX(), me->GetY()) & (0x200 | 0x400 | 0x800))) {
            NoticeBox(10 + k);
        } else if (person && siEventVillage > 0 && siEventVillage == person->clBI.siHomeVillage) {
            // Reached only by members of the event village. The test for more than 0 keeps a
            // village number of 0 from matching a person whose home village is also 0.
            NoticeBox(7 + k);
        }
    } else if (is("KIND_ZORRORACCOON_NPC")) {
        if (auto* d = OpenFace<cltMofuMofuListFace>(client, DLG_MOFUMOFULIST))
            if (d->GetFirstButton()) d->GetFirstButton()->Enable(false);
    } else if (is("KIND_TITLENPC")) {
        Open(DLG_NAMINGQUESTLIST);
    } else if (is("KIND_REWARD")) {
        Open(DLG_SYSTEMREWARDLIST);
    } else if (is("KIND_PIRATESHIP_GATE")) {
        SendEmptyRequest<GAMEMSG_REQUEST_PIRATESHIPGATE>(*m_pclClient);
    } else if (is("KIND_SANTAGATE")) {
        if (client->GetDialogFace<cltNotifyMsgFace>(DLG_NOTIFYMSG)) {
            // The face test above makes sure the dialog in this slot can act as the notify box
            // before it is named as the owner of the question. No data goes along, unlike the gate
            // question on the ground.
            CDialogBase* notify = client->GetDialog(DLG_NOTIFYMSG);  // it answers the question
            sMsgBox box = {};
            box.Set(notify, GetTxtFromMgr(4045), GetTxtFromMgr(8929), MSGBOX_KIND_OKCANCEL, 20);
            client->PushMsgBox(&box, nullptr, 0);
        }
    } else if (is("KIND_POLLINGGATE")) {
        SendEmptyRequest<GAMEMSG_REQUEST_POLLINGGATE>(*m_pclClient);
    } else if (is("KIND_BALLOTBOX")) {
        SendEmptyRequest<GAMEMSG_REQUEST_BALLOTBOX>(*m_pclClient);
    } else if (is("KIND_SERVERGATE") || is("KIND_ROBIGATE")) {
        SendEmptyRequest<GAMEMSG_REQUEST_SERVERGATE>(*m_pclClient);
    } else if (!npc->GetOwnKindInfo() || !npc->GetOwnKindInfo()->IsAtb(ATB_SYSTEMNPC)) {
        // Kinds tested above this point need no special attribute. Every branch below is reached
        // only by NPCs whose kind carries ATB_SYSTEMNPC, so a new branch for an ordinary NPC has
        // to stand above it.
        return false;
    } else if (is("KIND_ROYALGUARD") || is("KIND_WAITINGMAN") || is("KIND_BONGSAMI") || is("KIND_BONG") ||
               is("KIND_BONGTAGI") || is("KIND_BONGDAL") || is("KIND_BONGSUNI") || is(kCourtLadyKind) ||
               is(kOutlawKind2) || is(kScientistKind)) {
        // Step 2 closes a shown quest dialog but skips the first action on the NPC quest dialog,
        // which the default at the end includes.
        QuestPath(kind, 2);
    } else if (is("KIND_RUDOLPH")) {
        cltQuestManager* quests = Quests(client);
        // A missing quest manager is treated like a missing counter: both open the Christmas
        // dialog. Only with the counter present does this NPC talk through the ordinary quest
        // dialog.
        if (!(quests && quests->HasChristmasQuestCounter(1))) Open(DLG_CHRISTMASQUEST);
        else QuestPath(kind, 1);
    } else if (is("KIND_KADOMACH") || is("KIND_RETURNTOWER") || is("KIND_HINADOLL")) {
        // These kinds are named so that they do not fall into the final branch, which would open
        // the quest dialog for them.
        return false;
    } else if (is("KIND_NEWYEARTREEBASE")) {
        Open(DLG_CHRISTNASEVENT);
    } else if (is("KIND_NEWYEARTREE")) {
        Open(DLG_NEWYEAREVENTROULETTE);
    } else if (is("KIND_ELIXIRNPC")) {
        Open(DLG_ELIXIRNPC);
    } else {
        // The default for a system NPC without a branch of its own: the full quest sequence from
        // step 1.
        QuestPath(kind, 1);
    }
    return true;
}

// ---- the right click ----

bool cltGameInput::OnRightClick() {
    // Cleared even when there is no player, so any right click ends the wait for an item.
    clPendingPickUp = {};
    cltCharCommon* me = Player();
    // The enemy, ground and self-cast handlers use the player without testing again and depend on
    // this exit.
    if (!me) return false;
    const SI32 id = clMouse.siHoverCharId;
    if (HoverFlags & HOVER_ENEMY) {
        OnRightClickEnemy(id);
    } else if (HoverFlags & HOVER_FRIEND) {
        OnRightClickFriend(id);
    } else if (HoverFlags & HOVER_STRUCTURE) {
        const SI32 dialog = StructureDialog(clMouse.siStructureValue);
        if (dialog > 0) {
            // A right click toggles the structure's dialog, with one exception: DLG_PARTYHALL is
            // never destroyed here but goes to Open even if it exists.
            if (Exists(static_cast<SI16>(dialog)) && dialog != DLG_PARTYHALL)
                DestroyWorldDialog(m_pclClient, static_cast<SI16>(dialog));
            else
                Open(static_cast<SI16>(dialog));
        }
    } else if (HoverFlags & HOVER_TILENPC) {
        const bool interfaceSwitch = g_clClientSettings.bInterfaceSwitch;
        // Field objects 34, 35 and 39 also need the interface switch; 30 to 32 open regardless.
        // Numbers without a case do nothing.
        switch (clMouse.siFieldObjectNumber) {
            case 30: Open(DLG_BYUNGZO); break;
            case 31: Open(DLG_GONGZO); break;
            case 32: Open(DLG_HYUNGZOBASE); break;
            case 34: if (interfaceSwitch) Open(DLG_HOZOBASE); break;
            case 35: if (interfaceSwitch) Open(DLG_IZOBASE); break;
            case 39: if (interfaceSwitch) Open(DLG_VARDUN); break;
            default: break;
        }
    } else if (HoverFlags & HOVER_GROUND) {
        OnRightClickGround();
    }
    return true;
}

// Orders the summon to use its own current magic on the target. It leaves silently, with the order
// unchanged, if there is no valid summon, no magic is chosen, or the magic is not of class 1.
void cltGameInput::SummonMagicOn(SI32 id) {
    cltCharCommon* me = Player();
    cltCharManager* cm = MainManager<cltCharManager>(m_pclClient);
    const SI32 summonId = me ? me->GetSummonCharId() : 0;
    cltCharCommon* summon = cm && cm->IsValidCharId(summonId) ? cm->GetChar(summonId) : nullptr;
    if (!summon || summon->GetCurrentMagic() == 0 || summon->GetCurrentMagicClass() != 1) return;
    clPendingOrder.siX = clMouse.siMouseTileX;
    clPendingOrder.siY = clMouse.siMouseTileY;
    clPendingOrder.siTargetId = id;
    clPendingOrder.siOrder = WORLD_ORDER_SUMMON_MAGIC;
    // The magic comes from the summon and not from the player, whose selected magic plays no part
    // here.
    clPendingOrder.siPara1 = summon->GetCurrentMagic();
    clPendingOrder.siPara2 = 0;
}

void cltGameInput::OnRightClickEnemy(SI32 id) {
    cltCharCommon* me = Player();
    if (RefuseEnemyClick(id)) return;
    // Tested before the player's magic, so the summon can be ordered even when the player has none
    // selected.
    if (IsShiftHeld() || IsSummonControlOn()) {
        SummonMagicOn(id);
        return;
    }
    const SI16 magic = me->GetCurrentMagic();
    if (magic == 0) return;
    // Class 1 magic is aimed at the clicked enemy and needs CanUseMagicOn to agree. Class 2 goes
    // to CastSelfMagic, so the enemy under the mouse does not become its target.
    if (me->GetCurrentMagicClass() == 1) {
        // The flag needs both server option 1 and Ctrl. It enters the check as well as the order,
        // so the order carries the same value that was approved.
        const bool pk = uiServerOption == 1 && IsCtrlHeld();
        SI32 reason = 0;
        if (me->CanUseMagicOn(id, magic, pk, &reason)) {
            clPendingOrder.siX = clMouse.siMouseTileX;
            clPendingOrder.siY = clMouse.siMouseTileY;
            clPendingOrder.siTargetId = id;
            clPendingOrder.siOrder = WORLD_ORDER_MAGIC;
            clPendingOrder.siPara1 = magic;
            clPendingOrder.siPara2 = pk ? 1 : 0;
            return;
        }
        ShowMagicReason(reason);
    } else if (me->GetCurrentMagicClass() == 2) {
        CastSelfMagic(magic);
    }
}

void cltGameInput::OnRightClickFriend(SI32 id) {
    cltClient* client = m_pclClient;
    cltCharManager* cm = MainManager<cltCharManager>(client);
    const cltCharClient* player = ClientChar(client, 1);
    // -1 means that no summon is being commanded, and a missing player character gives the same
    // value. Any other slot turns the click into a summon order and no menu appears.
    const SI32 slot = player ? player->GetCommandedSummonSlot() : -1;
    if (slot != -1) {
        SummonMagicOn(id);
        return;
    }
    // The valid id matters further down, where the character is used without a null test to open
    // the menu.
    if (!cm || !cm->IsValidCharId(id) || !g_clClientSettings.bUserMenuShown) return;
    // Several persons under the mouse lead to a list to choose from first; a single one goes
    // straight to the person menu.
    if (clMouse.siPersonCount > 1) {
        if (!Exists(DLG_CHARLIST)) Open(DLG_CHARLIST);
        if (auto* list = client->GetDialogFace<cltCharListFace>(DLG_CHARLIST)) {
            list->Fill(true);
            CDialogBase* dialog = client->GetDialog(DLG_CHARLIST);
            dialog->Show(true);
            // The list is placed so that its y plus its height equals the pointer's y. With the
            // pointer at 300, 400 and a height of 120, it goes to 295, 280.
            dialog->m_siX = static_cast<SI16>(uiMouseMapX - 5);
            dialog->m_siY = static_cast<SI16>(uiMouseMapY - dialog->m_siHeight);
        }
        return;
    }
    // While the list is shown, a click on a single person does not open the menu beside it.
    if (client->GetDialogFace<cltCharListFace>(DLG_CHARLIST) && client->IsDialogShown(DLG_CHARLIST)) return;
    if (!Exists(DLG_CHARMENU)) Open(DLG_CHARMENU);
    if (auto* menu = client->GetDialogFace<cltCharMenuFace>(DLG_CHARMENU)) {
        const cltCharClient* target = ClientChar(client, id);
        // The shop text serves as the sign of an open shop: a nonzero first byte means open. A
        // target without a client character counts as having none.
        const bool shopOpen = target && target->uiPersonalShop[0] != 0;
        menu->Open(id, cm->GetChar(id)->GetCharUnique(), uiMouseMapX - 10, uiMouseMapY - 40, shopOpen);
    }
}

void cltGameInput::OnRightClickGround() {
    cltCharCommon* me = Player();
    const SI16 magic = me->GetCurrentMagic();
    // Magic of class 1 needs a target, so on bare ground it gives neither an order nor a message.
    if (magic != 0 && me->GetCurrentMagicClass() == 2) CastSelfMagic(magic);
}

// Needs an existing player, which OnRightClick has checked for both ways that lead here. On
// success it fills a magic order; on failure the order stays as it was and the reason is shown.
void cltGameInput::CastSelfMagic(SI16 magic) {
    SI32 reason = 0;
    if (Player()->CanCastSelfMagic(magic, &reason)) {
        clPendingOrder.siX = clMouse.siMouseTileX;
        clPendingOrder.siY = clMouse.siMouseTileY;
        // The target is id 1, the player's own character, whatever was under the mouse. The tile
        // still comes from the mouse.
        clPendingOrder.siTargetId = 1;
        clPendingOrder.siOrder = WORLD_ORDER_MAGIC;
        clPendingOrder.siPara1 = magic;
        return;
    }
    ShowMagicReason(reason);
}
