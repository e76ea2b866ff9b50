/*
 * Carries out what players ask of their characters in the field: orders, hits, shots, revivals and
 * poses. Orders are checked and pushed to the character or its summon, while hits and shots first
 * pass through Attacker and then Target. Those two settle who may strike and whom, and replace the
 * client's figures with the server's. Revivals start from DeadSender, which lets only a dead
 * sender through. Requests that fail a check are dropped without an answer.
 */
#include "server/requests/ActionRequests.h"

#include <algorithm>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/combat/cltBulletManager.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg0100NoticeAnswers.h"
#include "common/protocol/Msg0100PersonRequests.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/Msg7200Making.h"
#include "common/records/cltAttackTypeInfo.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/BulletEffects.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"

namespace {

constexpr SI32 kLastPersonId = 2999;
constexpr SI32 kLastCharId = 19999;
// The shortest time between two hits or shots of one attacker, in milliseconds.
constexpr SI32 kActionIntervalMs = 200;
constexpr SI32 kReviveIntervalMs = 1000;
constexpr SI32 kReviveEffect = 12;
// Both ends are included, so 64 slots are searched for a revival item.
constexpr SI32 kFirstInventorySlot = 15, kLastInventorySlot = 78;
constexpr SI32 kReviveInPlaceChoice = 2;
constexpr SI32 kBeginnersMap = 158, kBeginnersX = 27, kBeginnersY = 87, kBeginnersReason = 56;
constexpr UI8 kMagicAtTarget = 1;
constexpr SI32 kStandFlag = 0;
constexpr SI32 kBerserkerMode = 4;
// A byte offset into cltPersonInfo that the pose handler reads directly. It depends on the
// record's layout, so a change to the fields before it must be followed here.
constexpr SI32 kModeByteAt = 192;

// The kinds a client orders for its own character, and the three it orders for its summon.
enum : UI8 { ORDER_SUMMON_ATTACK = 6, ORDER_SUMMON_MAGIC = 14, ORDER_SUMMON_MOVE = 16 };
// The list of what is allowed: a kind that is neither here nor one of the summon's three is
// dropped.
constexpr UI8 kOwnOrders[] = {ORDER_STOP, ORDER_STAND,         ORDER_MOVE, ORDER_ATTACK, ORDER_MAGIC,
                              ORDER_STRAIGHTMOVE, ORDER_FISH, ORDER_FARM, ORDER_MINE,   ORDER_SIT,
                              ORDER_ATTACK_NOFORCE};

cltCharManager* Chars(cltServer* server) { return MainManager<cltCharManager>(server); }

void DoMsg_GAMEMSG_REQUEST_ORDER(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c) return;
    cltCharManager* cm = Chars(server);
    sCharOrder order;
    std::memcpy(&order, msg + kPacketHeaderSize, sizeof order);
    SI32 actor = senderId;
    // The client marks a summon's order by its kind alone. Which summon it is comes from the
    // sender's own character, so nobody can command another's.
    if (order.uiKind == ORDER_SUMMON_ATTACK || order.uiKind == ORDER_SUMMON_MAGIC || order.uiKind == ORDER_SUMMON_MOVE) {
        actor = c->GetSummonCharId();
        const cltCharCommon* summon = cm->GetValidChar(actor);
        if (!summon) return;
        // The summon must have a magic chosen, and one of the class cast at a target.
        if (order.uiKind == ORDER_SUMMON_MAGIC &&
            (summon->GetCurrentMagic() <= 0 || summon->GetCurrentMagicClass() != kMagicAtTarget))
            return;
        // The summon's kinds exist only in the message; the character receives the ordinary
        // attack, magic or move order.
        order.uiKind = order.uiKind == ORDER_SUMMON_ATTACK ? ORDER_ATTACK
                       : order.uiKind == ORDER_SUMMON_MAGIC ? ORDER_MAGIC
                                                              : ORDER_MOVE;
    } else if (std::find(std::begin(kOwnOrders), std::end(kOwnOrders), order.uiKind) == std::end(kOwnOrders)) {
        return;
    }
    // the dead give no orders
    if (!cm->IsLiveCharId(actor)) return;
    cltCharCommon* who = cm->GetValidChar(actor);
    // The client names the target by its unique number; orders work with the server's character
    // id, so it is translated before the order is pushed.
    order.siTarget = static_cast<SI16>(cm->CharIdFromUnique(order.siTarget));
    who->PushOrder(order);
}

// The attacker of a hit or a shot: the sender itself or its summon, on the attacker's throttle.
cltCharCommon* Attacker(cltServer* server, SI32 senderId, SI32 attackerId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c) return nullptr;
    cltCharManager* cm = Chars(server);
    // The attacker's id comes from the message, so it must be the sender or its present summon.
    // The throttle is asked only after this, and on the attacker itself.
    if (attackerId != senderId && attackerId != c->GetSummonCharId()) return nullptr;
    cltCharCommon* a = cm->GetValidChar(attackerId);
    if (!a || a->IsThrottled(kActionIntervalMs)) return nullptr;
    return a;
}

// A live target on the attacker's map within its reach, its record's place and hit values filled
// from the server's own state.
cltCharCommon* Target(cltServer* server, cltCharCommon& attacker, sDamageInfo& target) {
    cltCharManager* cm = Chars(server);
    // siKind carries the target's character id here. It must be alive before its map and distance
    // are looked at.
    if (!cm->IsLiveCharId(target.siKind)) return nullptr;
    cltCharCommon* t = cm->GetValidChar(target.siKind);
    if (!t || t->GetMapIndex() != attacker.GetMapIndex() || !attacker.IsWithinDistance(t->GetId(), attacker.GetReach()))
        return nullptr;
    // Overwrites the place that came with the message, so the hit is worked out from where the
    // target stands on the server.
    target.clShort3.Set(static_cast<SI16>(t->GetMapIndex()), static_cast<SI16>(t->GetX()), static_cast<SI16>(t->GetY()));
    SI32 hitRate = attacker.clParam.GetHitRate(t, false);
    // Only persons have the blessing's bonus. The division is in whole numbers: a rate of 250
    // counts as 2, so a bonus of 10 adds 20 and gives 270, while a rate below 100 gains nothing.
    if (attacker.GetId() >= 1 && attacker.GetId() <= kLastPersonId)
        hitRate += attacker.clBless.GetHitRateBonus(&attacker) * (hitRate / 100);
    target.siValue1 = hitRate;
    // Without the switch the dodge rate is 0, whatever the target's own values are.
    target.siValue2 = Switch(Switch_HealthAddChange) ? t->clParam.GetDodgeRate(&attacker, false) : 0;
    return t;
}

void DoMsg_GAMEMSG_REQUEST_HIT(cltServer* server, const UI8* msg, SI32 senderId) {
    const SI32 attackerId = MsgValue<SI32>(msg, kPacketHeaderSize);
    cltCharCommon* a = Attacker(server, senderId, attackerId);
    if (!a) return;
    sDamageInfo target;
    // The target record follows the 4-byte attacker id in the body. Target then fills it, and the
    // filled copy goes to HitOperation.
    std::memcpy(&target, msg + kPacketHeaderSize + 4, sizeof target);
    if (!Target(server, *a, target)) return;
    // Attack type and damage are taken from the attacker on the server; the message carries
    // neither into the hit.
    sAttackInfo attack{a->GetAttackType(), a->GetRandomDamage(), 0};
    server->HitOperation(attackerId, &attack, static_cast<SI16>(a->GetReach()), &target, a->GetMap());
}

void DoMsg_GAMEMSG_REQUEST_BULLET(cltServer* server, const UI8* msg, SI32 senderId) {
    sBulletBody b;
    std::memcpy(&b, msg + kPacketHeaderSize, sizeof b);
    cltCharCommon* a = Attacker(server, senderId, b.siShooter);
    if (!a) return;
    // a magic shot is of the magic the shooter has chosen
    if (b.siMagicKind != 0 && b.siMagicKind != a->GetCurrentMagic()) return;
    cltCharCommon* t = Target(server, *a, b.clTarget);
    if (!t) return;
    SI32 power = a->GetRandomDamage();
    SI32 fromX = 0, fromY = 0, toX = 0, toY = 0;
    // The flight is given in pixels from shooter to target, besides the shooter's map position.
    a->GetPixelPos(&fromX, &fromY);
    t->GetPixelPos(&toX, &toY);
    // Magic shots go to the bullet manager and end here, so the point-blank reduction below
    // applies to ordinary shots only.
    if (b.siMagicKind != 0) {
        if (cltBulletManager* bullets = MainManager<cltBulletManager>(server))
            bullets->SetBullet(a->GetMap(), b.siBulletKind, b.siMagicKind & 0xFFFF, a->GetId(), power, a->GetX(),
                               a->GetY(), fromX, fromY, b.clTarget, toX, toY);
        return;
    }
    // At a distance of 1 a ranged attack keeps seven tenths of its power, but at least 1: 50
    // becomes 35, and 1, which would round to 0, stays 1.
    const cltAttackTypeInfo* types = MainManager<cltAttackTypeInfo>(server);
    // point-blank: any ranged attack type, a summon's monster types too
    if (types && types->IsAtb(a->GetAttackType(), ATTACKTYPE_ATB_RANGED) && a->IsWithinDistance(t->GetId(), 1))
        power = std::max(power * 7 / 10, 1);
    MainService<cltBulletEffects>().SetBullet(a->GetMap(), b.siBulletKind, a->GetId(), power, a->GetX(), a->GetY(),
                                              fromX, fromY, b.clTarget, toX, toY);
}

// ---- revivals ----

// The dead sender of a revival whose body names a character id 1..19,999.
cltCharServer* DeadSender(cltServer* server, const UI8* msg, SI32 senderId) {
    // The id in the body is only tested for its range. The character returned, and so revived, is
    // the sender.
    cltCharServer* c = GetRequestSender(server, senderId);
    const SI32 id = MsgValue<SI16>(msg, kPacketHeaderSize + offsetof(sMsgRevive, siCharId));
    if (!c || id < 1 || id > kLastCharId) return nullptr;
    // a living character is not revived
    if (Chars(server)->IsLiveCharId(senderId) || c->GetLife() > 0) return nullptr;
    return c;
}

void DoMsg_GAMEMSG_REQUEST_REVIVEATVILLAGE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    // The throttle comes before the check for death, so repeated requests are stopped early.
    if (!c || c->IsThrottled(kReviveIntervalMs)) return;
    if (DeadSender(server, msg, senderId)) c->ReviveAtVillage();
}

// The first inventory slot holding a revival item.
SI32 RevivalItemSlot(cltServer* server, const cltPersonInfo& p) {
    const cltItemManager* items = MainManager<cltItemManager>(server);
    if (!items) return -1;
    for (SI32 slot = kFirstInventorySlot; slot <= kLastInventorySlot; ++slot) {
        const cltItem& item = p.clCharItem.clItem[slot];
        // Empty slots are passed over without a lookup. Returns -1 when nothing fits, which the
        // caller tells apart from a slot by its sign.
        const cltItemInfo* info = item.siUnique > 0 ? items->GetItemInfo(item.siUnique) : nullptr;
        if (info && info->siHealEffect == kReviveEffect && item.siItemNum > 0) return slot;
    }
    return -1;
}

// Tries the ways of revival in a fixed order: the warp to the beginners' place, an item from the
// inventory, then the choice in the message, with the village as the last resort.
void DoMsg_GAMEMSG_REQUEST_REVIVE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = DeadSender(server, msg, senderId);
    if (!c || !c->GetPersonInfo()) return;
    const cltMapManager* maps = MainManager<cltMapManager>(server);
    // On a map that has a parent, a death with code 0 leads to a fixed spot, map 158 at 27, 87. It
    // returns before the item search, so no revival item is spent.
    if (maps && maps->GetParentMap(c->GetMapIndex()) > 0 && c->siDeathCode == 0) {
        sWarpInfo warp;
        warp.Set(1, kBeginnersMap, 0, 0, kBeginnersX, kBeginnersY, -1, -1);
        c->SetWarp(warp, kBeginnersReason);
        c->WarpToMap(0);
        return;
    }
    cltPersonInfo& p = *c->GetPersonInfo();
    const SI32 slot = RevivalItemSlot(server, p);
    if (slot >= 0) {
        const cltItem& item = p.clCharItem.clItem[slot];
        // The item change must be accepted first; if it is refused, the item stays and there is no
        // revival.
        if (!c->AddItemChange(item.siUnique, -1, slot)) return;
        // With the last item of the slot, the change is flushed before PutItem replaces the
        // contents.
        if (item.siItemNum == 1) c->FlushItemChanges();
        // Works on a copy, since the slot is seen through a const reference and is written only by
        // PutItem.
        cltItem left = item;
        left.Decrease(1);
        c->PutItem(slot, left);
        c->ReviveInPlace(0);
        return;
    }
    // The mode counts only when no item was found. Mode 2 revives on the spot, with argument 1
    // where the item's way passes 0; other modes lead to the village.
    if (MsgValue<SI16>(msg, kPacketHeaderSize + offsetof(sMsgRevive, siMode)) == kReviveInPlaceChoice) c->ReviveInPlace(1);
    else c->ReviveAtVillage();
}

// ---- poses ----

void DoMsg_GAMEMSG_REQUEST_POSE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c || !c->GetPersonInfo()) return;
    const SI32 berserker = server->GetUniqueFromHash("KIND_BERSERKER");
    // The kind is compared only when the name was found, as a number of 0 or less is no kind. A
    // berserker, by kind or by mode, takes no poses.
    if ((berserker > 0 && c->GetKind() == berserker) ||
        reinterpret_cast<const UI8*>(c->GetPersonInfo())[kModeByteAt] == kBerserkerMode)
        return;
    // Raised before the pose is read, so standing up counts as well as sitting down.
    c->IncQuestPara(144);
    // The first byte alone decides on standing; the direction is read only for a sitting pose.
    if (MsgValue<UI8>(msg, kPacketHeaderSize) == kStandFlag) {
        OrderStand(senderId, 0);
        return;
    }
    const SI32 code = MsgValue<SI32>(msg, kPacketHeaderSize + offsetof(sDirectionClickBody, siDirection));
    // The only codes accepted. The code comes from the client and is used as a direction below, so
    // others must stop here.
    constexpr SI32 kPoses[] = {1, 4, 5, 16, 20, 64, 65, 80};
    if (std::find(std::begin(kPoses), std::end(kPoses), code) == std::end(kPoses)) return;
    // the pose is a sitting order that faces the code's direction
    c->SetDirection(static_cast<SI16>(code));
    OrderSit(senderId, code, 0);
}

// Ties each message to its handler with a body size. The village revival has 2 bytes, enough for
// the character id, while the item revival takes the full record because it also reads the mode.
const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_ORDER, "DoMsg_GAMEMSG_REQUEST_ORDER", &DoMsg_GAMEMSG_REQUEST_ORDER, sizeof(sCharOrder)},
    {GAMEMSG_REQUEST_HIT, "DoMsg_GAMEMSG_REQUEST_HIT", &DoMsg_GAMEMSG_REQUEST_HIT, 4 + sizeof(sDamageInfo)},
    {GAMEMSG_REQUEST_BULLET, "DoMsg_GAMEMSG_REQUEST_BULLET", &DoMsg_GAMEMSG_REQUEST_BULLET, sizeof(sBulletBody)},
    {GAMEMSG_REQUEST_REVIVE, "DoMsg_GAMEMSG_REQUEST_REVIVEATVILLAGE", &DoMsg_GAMEMSG_REQUEST_REVIVEATVILLAGE, 2},
    {GAMEMSG_REQUEST_REVIVE_ITEM, "DoMsg_GAMEMSG_REQUEST_REVIVE", &DoMsg_GAMEMSG_REQUEST_REVIVE, sizeof(sMsgRevive)},
    {GAMEMSG_REQUEST_POSE, "DoMsg_GAMEMSG_REQUEST_POSE", &DoMsg_GAMEMSG_REQUEST_POSE, sizeof(sDirectionClickBody)},
};

}  // namespace

ServerRequestRows ActionRequestRows() { return kRows; }
