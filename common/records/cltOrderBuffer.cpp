/*
 * Queues the player's orders and fills order records. AddRequest appends to clRequest; each
 * TakeNextRequest call moves the oldest request into clStore and then hands out the lowest used
 * store slot, so a request can enter the store and leave it in the same call. The static Make
 * functions are separate from this queue: they only write the record the caller passes, through
 * MakePlain or MakeTargeted.
 */
#include "common/records/cltOrderBuffer.h"

#include "common/records/cltCharTable.h"

namespace {

// The place field is not always a map place: sit, action and fish orders carry their value in it.
bool MakePlain(sCharOrder* rec, SI32 kind, SI32 place, SI32 autoFlag) {
    if (!rec) return false;
    rec->Set(kind, autoFlag, place, 0, 0, 0);
    return true;
}

bool MakeTargeted(const cltCharTable* chars, sCharOrder* rec, SI32 kind, SI32 targetId, SI32 valueA, SI32 valueB,
                  SI32 autoFlag) {
    // Everything is checked before Set, so a refusal leaves the record untouched. The record gets
    // the target's char unique, not the id passed in.
    if (!rec || !chars || !chars->IsLiveCharId(targetId)) return false;
    rec->Set(kind, autoFlag, 0, static_cast<SI16>(chars->GetCharUnique(targetId)), static_cast<SI16>(valueA),
             static_cast<SI16>(valueB));
    return true;
}

}  // namespace

cltOrderBuffer::cltOrderBuffer() {
    // Slots are judged free by their kind alone, so the store has to start out cleared.
    for (sOrder& o : clRequest) o.Clear();
    siRequestCount = 0;
    for (sOrder& o : clStore) o.Clear();
}

SI32 cltOrderBuffer::AddRequest(const cltCharTable* chars, SI32 kind, SI32 x, SI32 y, SI32 targetId, SI32 valueA,
                                SI32 valueB) {
    // Unlike MakeTargeted, a target that is not live does not stop the request; it is queued with
    // target 0.
    const bool hasTarget = chars && chars->IsLiveCharId(targetId);
    const SI32 target = hasTarget ? chars->GetCharUnique(targetId) : 0;
    const SI32 self = chars && chars->IsLiveCharId(PLAYER_CHAR_ID) ? chars->GetCharUnique(PLAYER_CHAR_ID) : 0;
    sCharOrder order;
    order.Set(kind, 0, PackOrderPlace(x, y), static_cast<SI16>(target), static_cast<SI16>(valueA),
              static_cast<SI16>(valueB));
    // With two waiting, the new one goes to index 2 and the count becomes 3; the next call then
    // stores nothing. The return value is the same either way, so only GetRequestCount shows the
    // difference.
    if (siRequestCount >= 0 && siRequestCount < MAX_ORDER_REQUEST) {
        clRequest[siRequestCount].Set(self, &order);
        ++siRequestCount;
    }
    return 1;
}

bool cltOrderBuffer::IsStoreSlotFree(SI32 slot) const {
    // The range test comes first to guard the index. A slot out of range counts as not free.
    return slot >= 0 && slot < MAX_ORDER_STORE && clStore[slot].clOrder.uiKind == 0;
}

SI32 cltOrderBuffer::TakeNextRequest(sOrder* out) {
    if (!out) return 0;
    if (siRequestCount > 0) {
        // Copied out before the shift overwrites index 0. With A, B, C waiting, the queue becomes
        // B, C and index 2 is cleared.
        sOrder next = clRequest[0];
        for (SI32 i = 1; i < siRequestCount && i < MAX_ORDER_REQUEST; ++i) clRequest[i - 1] = clRequest[i];
        --siRequestCount;
        if (siRequestCount < MAX_ORDER_REQUEST) clRequest[siRequestCount].Clear();
        for (SI32 s = 0; s < MAX_ORDER_STORE; ++s) {
            // A request of kind 0 leaves the queue here, but its slot still counts as free and is
            // never handed out.
            if (IsStoreSlotFree(s)) {
                clStore[s] = next;
                clStore[s].clOrder.uiAutoFlag = 0;
                break;
            }
        }
    }
    for (SI32 s = 0; s < MAX_ORDER_STORE; ++s) {
        if (!IsStoreSlotFree(s)) {
            *out = clStore[s];
            // Freed only after the copy to out; kind 0 is what makes the slot reusable.
            clStore[s].clOrder.Init();
            clStore[s].clOrder.uiKind = 0;
            return 1;
        }
    }
    return 0;
}

bool cltOrderBuffer::MakeStandOrder(sCharOrder* rec, SI32 autoFlag) { return MakePlain(rec, ORDER_STAND, 0, autoFlag); }
bool cltOrderBuffer::MakeMoveOrder(sCharOrder* rec, SI32 x, SI32 y, SI32 autoFlag) {
    // The place packs both coordinates: x 10 and y 3 give 10 + 3 * 65536 = 196618.
    return MakePlain(rec, ORDER_MOVE, PackOrderPlace(x, y), autoFlag);
}
bool cltOrderBuffer::MakeStraightMoveOrder(sCharOrder* rec, SI32 x, SI32 y, SI32 autoFlag) {
    return MakePlain(rec, ORDER_STRAIGHTMOVE, PackOrderPlace(x, y), autoFlag);
}
bool cltOrderBuffer::MakeFarmOrder(sCharOrder* rec, SI32 x, SI32 y, SI32 autoFlag) {
    return MakePlain(rec, ORDER_FARM, PackOrderPlace(x, y), autoFlag);
}
bool cltOrderBuffer::MakeMineOrder(sCharOrder* rec, SI32 x, SI32 y, SI32 autoFlag) {
    return MakePlain(rec, ORDER_MINE, PackOrderPlace(x, y), autoFlag);
}
bool cltOrderBuffer::MakeSitOrder(sCharOrder* rec, SI32 value, SI32 autoFlag) {
    return MakePlain(rec, ORDER_SIT, value, autoFlag);
}
bool cltOrderBuffer::MakeActionOrder(sCharOrder* rec, SI32 anitype, SI32 autoFlag) {
    return MakePlain(rec, ORDER_ACTION, static_cast<SI16>(anitype), autoFlag);
}
bool cltOrderBuffer::MakeFishOrder(sCharOrder* rec, SI32 value, SI32 autoFlag) {
    return MakePlain(rec, ORDER_FISH, value, autoFlag);
}

bool cltOrderBuffer::MakeAttackOrder(const cltCharTable* chars, sCharOrder* rec, SI32 targetId, SI32 autoFlag,
                                     SI32 valueB) {
    return MakeTargeted(chars, rec, ORDER_ATTACK, targetId, 0, valueB, autoFlag);
}
bool cltOrderBuffer::MakeAttackNoForceOrder(const cltCharTable* chars, sCharOrder* rec, SI32 targetId,
                                            SI32 autoFlag) {
    return MakeTargeted(chars, rec, ORDER_ATTACK_NOFORCE, targetId, 0, 0, autoFlag);
}
bool cltOrderBuffer::MakeMagicOrder(const cltCharTable* chars, sCharOrder* rec, SI32 targetId, SI32 magic,
                                    SI32 autoFlag, SI32 valueB) {
    // The magic travels as value A, which attack orders leave at 0.
    return MakeTargeted(chars, rec, ORDER_MAGIC, targetId, magic, valueB, autoFlag);
}
