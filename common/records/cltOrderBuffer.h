#pragma once
// The player's order requests on their way to the server: up to three wait to be moved on, and the
// store holds what goes out next, one request a frame as message 240 (the 24-byte sOrder as its
// body). Beside it the builders of the order records the server announces in message 241; those
// with a target name it by its char unique.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/BasicRecords.h"

class cltCharTable;

constexpr SI32 MAX_ORDER_REQUEST = 3;
constexpr SI32 MAX_ORDER_STORE = 50;

class cltOrderBuffer {
public:
    cltOrderBuffer();

    // The request {kind, auto flag 0, place x | y << 16, the char unique of the live character at
    // targetId (else 0), value A, value B}, for the player's own character (id 1; its char unique
    // when it is live, else 0). Kept while fewer than three wait; a fourth is dropped. Always 1.
    SI32 AddRequest(const cltCharTable* chars, SI32 kind, SI32 x, SI32 y, SI32 targetId, SI32 valueA, SI32 valueB);
    // Moves the oldest waiting request into the lowest free store slot (auto flag 0), then hands out
    // the lowest used slot and frees it: 1. 0 when the store is empty (out unchanged) or out is null.
    SI32 TakeNextRequest(sOrder* out);
    SI32 GetRequestCount() const { return siRequestCount; }
    // A store slot is free while its kind byte is 0.
    bool IsStoreSlotFree(SI32 slot) const;

    // ---- the builders (false for a null record) ----
    static bool MakeStandOrder(sCharOrder* rec, SI32 autoFlag);
    static bool MakeMoveOrder(sCharOrder* rec, SI32 x, SI32 y, SI32 autoFlag);
    static bool MakeStraightMoveOrder(sCharOrder* rec, SI32 x, SI32 y, SI32 autoFlag);
    static bool MakeFarmOrder(sCharOrder* rec, SI32 x, SI32 y, SI32 autoFlag);
    static bool MakeMineOrder(sCharOrder* rec, SI32 x, SI32 y, SI32 autoFlag);
    static bool MakeSitOrder(sCharOrder* rec, SI32 value, SI32 autoFlag);
    static bool MakeActionOrder(sCharOrder* rec, SI32 anitype, SI32 autoFlag);
    static bool MakeFishOrder(sCharOrder* rec, SI32 value, SI32 autoFlag);
    // These also answer false, leaving the record as it was, when the target id is not live.
    static bool MakeAttackOrder(const cltCharTable* chars, sCharOrder* rec, SI32 targetId, SI32 autoFlag,
                                SI32 valueB);
    static bool MakeAttackNoForceOrder(const cltCharTable* chars, sCharOrder* rec, SI32 targetId, SI32 autoFlag);
    static bool MakeMagicOrder(const cltCharTable* chars, sCharOrder* rec, SI32 targetId, SI32 magic,
                               SI32 autoFlag, SI32 valueB);

    sOrder clRequest[MAX_ORDER_REQUEST];
    SI32 siRequestCount;
    sOrder clStore[MAX_ORDER_STORE];
};
