// The orders of a character: the push into the reserved slot, the acceptance of the reserved order
// and the per-frame dispatcher.
#include <cstdlib>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/NSectorGrid.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/DirectionCodes.h"
#include "common/protocol/Msg0200Char.h"
#include "common/records/KindConstants.h"
#include "common/records/MagicKindRecord.h"
#include "common/records/cltOrderBuffer.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/MagicEffects.h"
#include "common/services/PartyQueries.h"

namespace {

// the dispatcher's rules by program: the server paces, announces and marks the dead; the client follows
bool IsServerMode() { return pclClient && pclClient->siProgramMode == PROGRAMMODE_SERVER; }

// For the free order functions, which have no character at hand; null as long as there is no main
// object.
cltCharManager* Chars() { return pclClient ? MainManager<cltCharManager>() : nullptr; }

constexpr SI32 STATUS_ORDER_LOCK = 2 | 512;  // only stop and stand are taken
constexpr SI32 QUEST_CONDITION_MAGIC = 75;

}  // namespace

// ---- order entry ----

SI32 cltCharCommon::PushOrder(const sCharOrder& order) {
    // The slot holds one order. An automatic order is refused only while a non-automatic one waits
    // there; in the other cases the new order replaces the old one. So the automatic stop at the
    // end of a walk does not wipe out a move the player has just asked for.
    const bool replace = clReservedOrder.uiKind == ORDER_WAIT || clReservedOrder.IsAuto() || !order.IsAuto();
    if (!replace) return 0;
    clReservedOrder.Copy(&order);
    return 1;
}

// The way into the slot for the Order functions below, except OrderMagic, which builds its order
// itself. It gives 0 for an id that is not live or an order that PushOrder refused. Target and
// both values are cut to 16 bits, while the place keeps its full width for a packed x and y.
SI32 PushOrderToChar(SI32 kind, SI32 id, SI32 place, SI32 target, SI32 valueA, SI32 valueB, SI32 autoFlag) {
    cltCharManager* cm = Chars();
    if (!cm || !cm->IsLiveCharId(id)) return 0;
    sCharOrder order;
    order.Init();
    order.Set(kind, autoFlag, place, static_cast<SI16>(target), static_cast<SI16>(valueA), static_cast<SI16>(valueB));
    return cm->GetChar(id)->PushOrder(order);
}

SI32 OrderStop(SI32 id, SI32 autoFlag) { return PushOrderToChar(ORDER_STOP, id, 0, 0, 0, 0, autoFlag); }
SI32 OrderStand(SI32 id, SI32 autoFlag) { return PushOrderToChar(ORDER_STAND, id, 0, 0, 0, 0, autoFlag); }
SI32 OrderMove(SI32 id, SI32 x, SI32 y, SI32 autoFlag) {
    return PushOrderToChar(ORDER_MOVE, id, PackOrderPlace(x, y), 0, 0, 0, autoFlag);
}
SI32 OrderStraightMove(SI32 id, SI32 x, SI32 y, SI32 autoFlag) {
    return PushOrderToChar(ORDER_STRAIGHTMOVE, id, PackOrderPlace(x, y), 0, 0, 0, autoFlag);
}
SI32 OrderFarm(SI32 id, SI32 x, SI32 y, SI32 autoFlag) {
    return PushOrderToChar(ORDER_FARM, id, PackOrderPlace(x, y), 0, 0, 0, autoFlag);
}
SI32 OrderMine(SI32 id, SI32 x, SI32 y, SI32 autoFlag) {
    return PushOrderToChar(ORDER_MINE, id, PackOrderPlace(x, y), 0, 0, 0, autoFlag);
}
// The place field carries the facing here, not a tile: TakeReservedOrder turns the character to it
// unless it is 0. OrderFish uses the field in the same way, and OrderAction puts the animation
// type there.
SI32 OrderSit(SI32 id, SI32 value, SI32 autoFlag) { return PushOrderToChar(ORDER_SIT, id, value, 0, 0, 0, autoFlag); }
SI32 OrderDying(SI32 id, SI32 autoFlag) { return PushOrderToChar(ORDER_DYING, id, 0, 0, 0, 0, autoFlag); }
SI32 OrderAction(SI32 id, SI32 anitype, SI32 autoFlag) {
    return PushOrderToChar(ORDER_ACTION, id, static_cast<SI16>(anitype), 0, 0, 0, autoFlag);
}
// The answer is 1 even when the order was refused. Value B stays 0, and since the acceptance reads
// a value above 0 as forced, an attack pushed from here is an unforced one.
SI32 OrderAttack(SI32 id, SI32 target, SI32 autoFlag) {
    PushOrderToChar(ORDER_ATTACK, id, 0, target, 0, 0, autoFlag);
    return 1;
}
SI32 OrderAttackNoForce(SI32 id, SI32 target, SI32 autoFlag) {
    PushOrderToChar(ORDER_ATTACK_NOFORCE, id, 0, target, 0, 0, autoFlag);
    return 1;
}
SI32 OrderFish(SI32 id, SI32 value, SI32 autoFlag) {
    PushOrderToChar(ORDER_FISH, id, value, 0, 0, 0, autoFlag);
    return 1;
}
// Pushed with auto flag 0, so it replaces whatever order is waiting.
SI32 OrderRevive(SI32 id) {
    PushOrderToChar(ORDER_REVIVE, id, 0, 0, 0, 0, 0);
    return 1;
}

// True says only that the caster is live; whether the slot took the order is not passed on.
bool OrderMagic(SI32 id, SI32 target, SI32 magic, SI32 autoFlag) {
    cltCharManager* cm = Chars();
    if (!cm || !cm->IsLiveCharId(id)) return false;
    sCharOrder order;
    order.Init();
    // the acceptance and the cast read the target as an id, so the id goes in (not the char unique
    // that message 241 carries)
    if (cm->IsLiveCharId(target))
        order.Set(ORDER_MAGIC, autoFlag, 0, static_cast<SI16>(target), static_cast<SI16>(magic), 0);
    cm->GetChar(id)->PushOrder(order);
    return true;
}

// ---- acceptance ----

void cltCharCommon::ClearActionTarget() { clAttackTarget.Clear(); }

// Moves the reserved order into the current one if the character may carry it out now. A return
// before the end keeps the order in the slot for a later step; a break out of the switch reaches
// the last lines and empties the slot, whether the order was taken or dropped. The result is 0 in
// each case, so callers learn nothing from it.
SI32 cltCharCommon::TakeReservedOrder() {
    sCharOrder& r = clReservedOrder;
    if (r.uiKind == ORDER_WAIT) return 0;
    // CharOrder sets uiBusy while a tile step is under way, so an order given in mid-step waits
    // here until the character stands on a whole tile. A revive passes both tests, since it is
    // meant for a character that is down.
    if (r.uiKind != ORDER_REVIVE && (GetLife() < 0 || uiBusy == 1)) return 0;
    if ((clStatus.siStatus & STATUS_ORDER_LOCK) && r.uiKind != ORDER_STOP && r.uiKind != ORDER_STAND) return 0;
    if (!r.IsAuto()) ClearWarp();

    // the server announces the orders it takes and tells the party of moves; the client does neither
    const bool server = IsServerMode();
    cltCharManager* cm = pclCM;
    // the stop of a server character that was attacked turns into the counter-attack; when the
    // attacker is gone the record stays empty and is dropped
    if (r.uiKind == ORDER_STOP && HasRecordedAttacker()) TakeRecordedAttacker(&r);

    // Taking an order first clears the old action target. Whatever needs that target must read it
    // before, and a new target must be set after.
    auto take = [&] {
        ClearActionTarget();
        clCurrentOrder.Copy(&r);
    };
    // the notice of an order the server's character took (message 241, auto flag 0)
    auto announce = [&](bool built, sCharOrder& rec, bool toSector) {
        // Only the server sends the notice, and only if the record could be built. The wider
        // sending is asked for in one case, the plain attack of a person.
        if (!server || !built) return;
        sOrder notice;
        notice.Set(siCharUnique, &rec);
        cltMsg msg(GAMEMSG_RESPONSE_ORDER, sizeof notice, &notice);
        if (toSector) SendClientMsgToOthers(msg);
        else SendClientMsg(msg, 1);
    };

    sCharOrder rec;
    rec.Init();
    // These hold tile coordinates only for move, farm and mine orders; for the others the place
    // has another meaning and x and y are not used.
    const SI32 x = OrderPlaceX(r.siPlace);
    const SI32 y = OrderPlaceY(r.siPlace);
    switch (r.uiKind) {
        case ORDER_STOP:
        case ORDER_DYING:
            take();
            break;
        case ORDER_STAND:
            take();
            announce(server && cltOrderBuffer::MakeStandOrder(&rec, 0), rec, false);
            break;
        case ORDER_MOVE:
        case ORDER_STRAIGHTMOVE: {
            // A character that cannot move loses the order, unlike one without the fishing,
            // farming or mining attribute, whose order stays reserved.
            if (!IsAtb(ATB_MOVE)) break;
            const bool straight = r.uiKind == ORDER_STRAIGHTMOVE;
            siMoveMapIndex = static_cast<SI16>(GetMapIndex());
            take();
            SetMoveGoal(x, y);
            announce(straight ? cltOrderBuffer::MakeStraightMoveOrder(&rec, x, y, 0)
                              : cltOrderBuffer::MakeMoveOrder(&rec, x, y, 0),
                     rec, false);
            if (server && !straight && siPartyIndex > 0)
                MainService<cltPartyQueries>().NotifyPartyMove(siPartyIndex, siCharUnique, x, y);
            break;
        }
        case ORDER_ATTACK:
        case ORDER_ATTACK_NOFORCE: {
            const bool noForce = r.uiKind == ORDER_ATTACK_NOFORCE;
            const SI32 target = r.siTarget;
            const bool forced = !noForce && r.siValueB > 0;
            // The attack is tested before anything is changed, so a refused one leaves the current
            // order and its target as they were.
            if (!AttackById(target, forced)) break;
            const SI32 valueB = r.siValueB;
            take();
            siAttackPhase = 1;
            SetAttackTarget(target, forced);
            if (noForce) {
                announce(cltOrderBuffer::MakeAttackNoForceOrder(cm, &rec, target, 0), rec, false);
            } else {
                announce(cltOrderBuffer::MakeAttackOrder(cm, &rec, target, 0, valueB), rec,
                         IsPersonCharUnique(siCharUnique));
            }
            break;
        }
        case ORDER_MAGIC: {
            cltMagicEffects& magics = MainService<cltMagicEffects>();
            const SI32 magic = r.siValueA;
            const cltMagicKindRecord* kind = magic > 0 ? magics.GetMagicKind(magic) : nullptr;
            if (!kind) break;
            const bool selfMagic = kind->uiCategory == MAGIC_CATEGORY_SELF;
            // Magic on oneself ignores the target that came with the order and uses the own id.
            const SI32 target = selfMagic ? siID : r.siTarget;
            const bool forced = r.siValueB > 0;
            SI32 refusal = 0;
            if (!(selfMagic ? CanCastSelfMagic(magic) : CanUseMagicOn(target, magic, forced, &refusal))) break;
            // a monster casting between strikes goes back to its target afterwards
            if (!IsPersonCharUnique(siCharUnique) &&
                (clCurrentOrder.uiKind == ORDER_ATTACK || clCurrentOrder.uiKind == ORDER_ATTACK_NOFORCE))
                SetRecordedAttacker(clAttackTarget.siKind);
            const SI32 valueB = r.siValueB;
            take();
            if (selfMagic) clCurrentOrder.siTarget = siID;  // the cast reads its target from the order
            cltCharCommon* other = !selfMagic && cm && cm->IsValidCharId(target) ? cm->GetChar(target) : nullptr;
            if (other) {
                SetDirection(static_cast<SI16>(GetDirection8(GetX(), GetY(), other->GetX(), other->GetY())));
                // A forced cast with the PK switch on marks both sides, the caster and the target.
                if (forced && pclClient->uiPKSwitch == 1) {
                    clStatus.siValue1 = static_cast<SI16>(clStatus.siValue1 | SIDE_PK);
                    other->clStatus.siValue1 = static_cast<SI16>(other->clStatus.siValue1 | SIDE_PK);
                }
            }
            if (server) announce(cltOrderBuffer::MakeMagicOrder(cm, &rec, target, magic, 0, valueB), rec, false);
            else ReportQuestCondition(QUEST_CONDITION_MAGIC);
            break;
        }
        case ORDER_REVIVE:
            // The busy mark is lifted so that the next orders are accepted. CharOrder checks the
            // life right after this and would turn the order into dying at 0, so the client sets 1
            // here and the server's character must already have life. The order becomes a stop,
            // which the dispatcher then turns into waiting.
            uiBusy = 0;
            if (!server) SetLife(1);
            take();
            clCurrentOrder.uiKind = ORDER_STOP;
            break;
        case ORDER_FISH:
            if (!IsAtb(ATB_FISH)) return 0;  // kept for a later step
            if (r.siPlace != 0) SetDirection(static_cast<SI16>(r.siPlace));
            take();
            announce(cltOrderBuffer::MakeFishOrder(&rec, r.siPlace, 0), rec, false);
            break;
        case ORDER_FARM:
        case ORDER_MINE: {
            const bool farm = r.uiKind == ORDER_FARM;
            if (!IsAtb(farm ? ATB_FARM : ATB_MINE)) return 0;  // kept for a later step
            SI32 reason = 0;
            // a refusal's notice to the player is an empty operation of the server core
            if (!(farm ? CanFarmAt(x, y, &reason) : CanMineAt(x, y, &reason))) break;
            take();
            if (farm) SetFarmTarget(x, y);
            else SetMineTarget(x, y);
            announce(farm ? cltOrderBuffer::MakeFarmOrder(&rec, x, y, 0) : cltOrderBuffer::MakeMineOrder(&rec, x, y, 0),
                     rec, false);
            break;
        }
        case ORDER_SIT: {
            if (r.siPlace != 0) SetDirection(static_cast<SI16>(r.siPlace));
            take();
            // The seat item goes into the record after it has been built and before it is
            // announced, so the notice names the seat as its target.
            const bool built = cltOrderBuffer::MakeSitOrder(&rec, r.siPlace, 0);
            if (GetSeatItem() > 0) rec.siTarget = static_cast<SI16>(GetSeatItem());
            announce(built, rec, false);
            break;
        }
        case ORDER_ACTION:
            take();
            clAni.Restart();
            announce(cltOrderBuffer::MakeActionOrder(&rec, r.siPlace, 0), rec, false);
            break;
        default:
            break;  // dropped
    }
    // Marks the slot as empty; PushOrder then takes any order again.
    r.uiKind = ORDER_WAIT;
    return 0;
}

// The hit animation is not played while CheckSilence holds the character, because the first test
// returns before it.
bool cltCharCommon::IsActionBlocked() {
    if (CheckSilence()) return true;
    return PlayHitAnimation();
}

// ---- the dispatcher ----

void cltCharCommon::PrefetchStepLines() const {
    // Prefetching is only a hint to the processor: the addresses are those of this object's own
    // members, the pointers among them are not followed, and no state changes.
    __builtin_prefetch(this);
    __builtin_prefetch(&pclSectorCell);
    __builtin_prefetch(&siID);
    __builtin_prefetch(&clIdentity);
    __builtin_prefetch(&pclCI);
    __builtin_prefetch(&siSpecialMarker);
    __builtin_prefetch(&siAwake);
}

// A dozing note is made for a character together with its sector cell, so it no longer holds once
// the cell changes.
void cltCharCommon::OnCellChanged() {
    if (pclCM) pclCM->ForgetDozing(siID);
}

// One step of a character: pacing and dozing on the server, then the reserved order, life,
// parameters and each side's own step, and at last the current order. The answer is 0 only for a
// dead character and 1 otherwise, also when the step was skipped.
SI32 cltCharCommon::CharOrder() {
    const bool server = IsServerMode();
    cltIDManager* ids = pclCM ? pclCM->GetIDManager() : nullptr;
    // wake and sleep touch the manager's counter only when siAwake really changes, which keeps the
    // count equal to the number of awake characters.
    auto wake = [&] {
        if (siAwake) return;
        siAwake = 1;
        if (ids) ids->IncAwakeNum();
    };
    auto sleep = [&] {
        if (!siAwake) return;
        siAwake = 0;
        if (ids) ids->DecAwakeNum();
    };

    if (server) {
        // each character acts on one frame in six
        if (static_cast<SI32>(static_cast<SI16>(siID) % 6) != static_cast<SI32>(pclClient->uiFrame % 6)) return 1;
        if (pclCM) pclCM->ForgetDozing(siID);
        // Only living characters outside the person range may doze, and no summons. With no client
        // session near its cell such a character is noted as dozing and does nothing more in this
        // step: it takes no order and gains no life.
        const bool mayDoze = siCharUnique >= MAX_PERSON_NUMBER && siCharUnique < MAX_CHAR_UNIQUE && !IsSummon() &&
                             siSpecialMarker != 2 && GetLife() > 0;
        if (!mayDoze) {
            wake();
        } else if (pclSectorCell) {
            if (!pclSectorCell->HasSessionsNearby()) {
                sleep();
                if (pclCM) pclCM->NoteDozing(siID, pclSectorCell);
                return 1;
            }
            wake();
        }
    }

    // A blocked character leaves its reserved order in the slot and its pending life untouched
    // until the block is over.
    if (IsActionBlocked()) return 1;
    RetaliateStep();
    if (clReservedOrder.uiKind != ORDER_WAIT) TakeReservedOrder();
    FirstActionStep();

    // Runs after the order was taken, so having no life overrides whatever was just accepted.
    if (GetLife() <= 0) {
        if (clCurrentOrder.uiKind != ORDER_DYING && clCurrentOrder.uiKind != ORDER_DEAD)
            clCurrentOrder.uiKind = ORDER_DYING;
    } else if (siPendingLifeGain != 0) {
        // Pending life is paid out in steps. With 25 pending and a step of 10, three calls add 10,
        // 10 and 5.
        const SI32 step = pclCM ? pclCM->GetLifeStep() : siPendingLifeGain;
        // a small remainder goes in whole, but like the rest never past the maximum life
        if (siPendingLifeGain < step) {
            IncreaseLife(siPendingLifeGain);
            siPendingLifeGain = 0;
        } else {
            siPendingLifeGain -= step;
            IncreaseLife(step);
        }
        const SI32 owner = GetParentCharId();
        if (owner && (!IsSummon() || clIdentity.siSummonIndex >= 0) && GetSummonIndex() < MAX_SUMMON_OWN) {
            // The life of a summon is copied into its owner's summon record, so that the record
            // follows each gain.
            cltPersonInfo* ownerInfo = pclCM->GetChar(owner)->GetPersonInfo();
            sSummon* summon = ownerInfo ? ownerInfo->clSummonInfo.GetSummon(GetSummonIndex()) : nullptr;
            if (summon) summon->clIP.siLife = GetLife();
        }
    }

    const UI32 now = pclClient ? pclClient->CurrentClock : 0;
    const SI32 interval = pclCM ? pclCM->GetSummonRefreshInterval() : 0;
    // Both clocks are widened to 64 bits before the subtraction, so a clock that jumped back gives
    // a large distance and causes a refresh. siNeedRefresh forces one at once without moving the
    // clock stamp.
    const SI64 gap = std::llabs(static_cast<SI64>(now) - static_cast<SI64>(uiLastRefreshClock));
    bool refresh = false;
    if (gap > interval) {
        uiLastRefreshClock = now;
        refresh = true;
    }
    if (refresh || siNeedRefresh) UpdateParam();
    siNeedRefresh = 0;

    // each side's own step (the other side's is empty)
    ServerAction();
    ClientAction();

    // The kind is copied because the steps below may change the current order while the switch is
    // still at work.
    const UI8 kind = clCurrentOrder.uiKind;
    switch (kind) {
        case ORDER_WAIT:
            // The step runs between RemoveFromMap and PlaceOnMap because it may change the
            // position: the character is taken off where it stood and put back where it ends up. A
            // new order whose step can move the character needs the same pair.
            RemoveFromMap();
            IdleStep();
            PlaceOnMap();
            break;
        case ORDER_STOP:
        case ORDER_STAND:
        case ORDER_REVIVE:
            RemoveFromMap();
            // Stop, stand and revive last a single step and then become waiting.
            clCurrentOrder.uiKind = ORDER_WAIT;
            PlaceOnMap();
            break;
        case ORDER_MOVE:
        case ORDER_STRAIGHTMOVE: {
            RemoveFromMap();
            const SI32 fromX = GetX(), fromY = GetY();
            // An arrival pushes an automatic stop, which is taken in a later step and gives way to
            // an order from the player that is already waiting.
            if (MoveStep(kind == ORDER_STRAIGHTMOVE) == 1) OrderStop(siID, 1);
            // busy in the middle of a tile step: the reserved order waits for the tile
            uiBusy = GetMoveProgress() != 0 ? 1 : 0;
            PlaceOnMap();
            // a server character arriving on a tile may stand on a gate
            if (GetX() != fromX || GetY() != fromY) UseGate(GetX(), GetY());
            break;
        }
        case ORDER_ATTACK:
        case ORDER_ATTACK_NOFORCE: {
            RemoveFromMap();
            const SI32 answer = AttackStep();
            if (answer == -1) OrderStop(siID, 1);
            else if (answer == -2) OrderStand(siID, 1);
            PlaceOnMap();
            break;
        }
        case ORDER_DYING:
            RemoveFromMap();
            // When the dying is over the character is not put back on the map. Only the server
            // goes on to dead; the client stays in the dying order.
            if (DyingStep()) {
                if (server) clCurrentOrder.uiKind = ORDER_DEAD;
            } else {
                PlaceOnMap();
            }
            break;
        case ORDER_DEAD:
            DeadStep();
            // The dead no longer count as awake, and this return skips the pixel position and the
            // pass step.
            sleep();
            return 0;
        case ORDER_MAGIC:
            RemoveFromMap();
            MagicStep();
            PlaceOnMap();
            break;
        case ORDER_FISH:
            RemoveFromMap();
            FishStep();
            PlaceOnMap();
            break;
        case ORDER_FARM:
            RemoveFromMap();
            FarmStep();
            PlaceOnMap();
            break;
        case ORDER_MINE:
            RemoveFromMap();
            MineStep();
            PlaceOnMap();
            break;
        case ORDER_SIT:
            RemoveFromMap();
            // Two seat values call for the sleeping animation; with any other the character sits.
            SitStep(siSeatValue == 13628 || siSeatValue == 13629 ? ANITYPE_SLEEP : ANITYPE_SITDOWN);
            PlaceOnMap();
            break;
        case ORDER_ACTION:
            if (ActionStep()) OrderStop(siID, 1);
            break;
        default:
            ReportError("CharOrder", "No Order kind:%d  order:%d", static_cast<int>(GetKind()), static_cast<int>(kind));
            break;
    }
    CalcPixelPos();
    PassStep();
    return 1;
}
