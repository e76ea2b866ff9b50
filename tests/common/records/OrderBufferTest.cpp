/*
 * Covers the player's order buffer: requests go in with AddRequest, wait in a queue of three and
 * come out one per TakeNextRequest call, with character ids already turned into char uniques. The
 * static builders fill the smaller order record directly, and the last test wraps such a record in
 * a notice and checks the message byte by byte. A shared table of one live player, one live target
 * and one dead target decides which ids resolve. An id that does not resolve gives a queued
 * request target 0, but makes a builder fail.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "NLib/NPacket.h"
#include "common/protocol/Msg0200Char.h"
#include "common/records/cltOrderBuffer.h"
#include "common/records/cltPersonInfo.h"
#include "tests/common/records/PersonTestSupport.h"

using namespace persontest;

namespace {

// A table with the player's own character (id 1, char unique 1500), a live target (300 → 2100) and a
// dead one (301 → 2101).
struct OrderTable {
    // The members declared below are initialised before this body runs, so the pointers are ready
    // to use. The table is given raw pointers and, being declared last, is destroyed before the
    // persons it refers to.
    OrderTable() {
        own->clIP.clCommon.siLife = 10;
        live->clIP.clCommon.siLife = 5;
        dead->clIP.clCommon.siLife = 0;
        chars.Add(PLAYER_CHAR_ID, 1500, own.get());
        chars.Add(300, 2100, live.get());
        chars.Add(301, 2101, dead.get());
    }
    std::unique_ptr<cltPersonInfo> own = std::make_unique<cltPersonInfo>();
    std::unique_ptr<cltPersonInfo> live = std::make_unique<cltPersonInfo>();
    std::unique_ptr<cltPersonInfo> dead = std::make_unique<cltPersonInfo>();
    FakeCharTable chars;
};

}  // namespace

TEST(OrderBuffer, ConstructedBufferHoldsNothing) {
    auto buffer = std::make_unique<cltOrderBuffer>();
    EXPECT_EQ(buffer->GetRequestCount(), 0);
    for (SI32 s = 0; s < MAX_ORDER_STORE; ++s) EXPECT_TRUE(buffer->IsStoreSlotFree(s));
    sOrder out;
    // 77 is a marker: an empty buffer must leave the caller's record untouched.
    out.clOrder.uiKind = 77;
    EXPECT_EQ(buffer->TakeNextRequest(&out), 0);
    EXPECT_EQ(out.clOrder.uiKind, 77);  // left as it was
    EXPECT_EQ(buffer->TakeNextRequest(nullptr), 0);
}

TEST(OrderBuffer, RequestsLeaveOldestFirstOneAFrame) {
    OrderTable t;
    auto buffer = std::make_unique<cltOrderBuffer>();
    EXPECT_EQ(buffer->AddRequest(&t.chars, ORDER_ATTACK, 100, 200, 300, 7, 8), 1);
    EXPECT_EQ(buffer->AddRequest(&t.chars, ORDER_MAGIC, -1, 5, 301, 0, 0), 1);  // a dead target is none
    // The id is checked against the valid range before the table is asked, which is why the count
    // of out-of-range queries below stays at 0.
    EXPECT_EQ(buffer->AddRequest(&t.chars, ORDER_MOVE, 0, 0, 20000, 0, 0), 1);  // no such id
    // The call returns 1 even though the request is dropped, so the result does not show whether
    // it was queued; GetRequestCount does.
    EXPECT_EQ(buffer->AddRequest(&t.chars, ORDER_STOP, 0, 0, 0, 0, 0), 1);      // a fourth is dropped
    EXPECT_EQ(buffer->GetRequestCount(), 3);
    EXPECT_EQ(t.chars.outOfRangeQueries, 0);
    buffer->clRequest[0].clOrder.uiAutoFlag = 1;  // the store takes every request as the player's

    sOrder out;
    ASSERT_EQ(buffer->TakeNextRequest(&out), 1);
    EXPECT_EQ(out.clOrder.uiKind, ORDER_ATTACK);
    EXPECT_EQ(out.clOrder.uiAutoFlag, 0);
    // x sits in the low 16 bits and y in the high 16: 100 + 200 × 65536 = 13107300.
    EXPECT_EQ(out.clOrder.siPlace, 100 | (200 << 16));
    EXPECT_EQ(out.clOrder.siTarget, 2100);
    EXPECT_EQ(out.clOrder.siValueA, 7);
    EXPECT_EQ(out.clOrder.siValueB, 8);
    EXPECT_EQ(out.siCharUnique, 1500);
    EXPECT_EQ(buffer->GetRequestCount(), 2);
    // A taken request goes straight to the caller and occupies no store slot.
    for (SI32 s = 0; s < MAX_ORDER_STORE; ++s) EXPECT_TRUE(buffer->IsStoreSlotFree(s));

    ASSERT_EQ(buffer->TakeNextRequest(&out), 1);
    EXPECT_EQ(out.clOrder.uiKind, ORDER_MAGIC);
    EXPECT_EQ(out.clOrder.siPlace, -1);  // x | y << 16 as the bits fall: a negative x fills the high half
    EXPECT_EQ(out.clOrder.siTarget, 0);
    ASSERT_EQ(buffer->TakeNextRequest(&out), 1);
    EXPECT_EQ(out.clOrder.uiKind, ORDER_MOVE);
    EXPECT_EQ(buffer->TakeNextRequest(&out), 0);

    // without the player's live character the request belongs to char unique 0
    t.own->clIP.clCommon.siLife = 0;
    // The target still resolves to 2100, because the player's own life and the target's life are
    // checked separately.
    buffer->AddRequest(&t.chars, ORDER_STAND, 1, 1, 300, 0, 0);
    ASSERT_EQ(buffer->TakeNextRequest(&out), 1);
    EXPECT_EQ(out.siCharUnique, 0);
    EXPECT_EQ(out.clOrder.siTarget, 2100);
}

TEST(OrderBuffer, BuildersFillTheNoticeRecords) {
    OrderTable t;
    struct Case {
        bool built;
        sCharOrder rec;
    };
    // Runs one builder on a new record and keeps its result beside the record, so the table below
    // can hold finished cases. The builder gets a pointer that is good only during the call.
    auto make = [](auto&& builder) {
        Case c;
        c.built = builder(&c.rec);
        return c;
    };
    // Each builder is passed 1 as its auto flag, checked once for all in the loop. The place
    // column packs x | y << 16, so 3 and 4 give 262147. The action order keeps just the low 16
    // bits of 0x1FFFF; 0xFFFF read as a signed short is -1, and that widens to a place of -1.
    const struct {
        Case got;
        UI8 kind;
        SI32 place;
        SI16 target, valueA, valueB;
    } cases[] = {
        {make([](sCharOrder* r) { return cltOrderBuffer::MakeStandOrder(r, 1); }), ORDER_STAND, 0, 0, 0, 0},
        {make([](sCharOrder* r) { return cltOrderBuffer::MakeMoveOrder(r, 3, 4, 1); }), ORDER_MOVE, 3 | 4 << 16, 0, 0, 0},
        {make([](sCharOrder* r) { return cltOrderBuffer::MakeStraightMoveOrder(r, 5, 6, 1); }), ORDER_STRAIGHTMOVE,
         5 | 6 << 16, 0, 0, 0},
        {make([](sCharOrder* r) { return cltOrderBuffer::MakeFarmOrder(r, 7, 8, 1); }), ORDER_FARM, 7 | 8 << 16, 0, 0, 0},
        {make([](sCharOrder* r) { return cltOrderBuffer::MakeMineOrder(r, 9, 1, 1); }), ORDER_MINE, 9 | 1 << 16, 0, 0, 0},
        {make([](sCharOrder* r) { return cltOrderBuffer::MakeSitOrder(r, 64, 1); }), ORDER_SIT, 64, 0, 0, 0},
        {make([](sCharOrder* r) { return cltOrderBuffer::MakeActionOrder(r, 0x1FFFF, 1); }), ORDER_ACTION, -1, 0, 0, 0},
        {make([](sCharOrder* r) { return cltOrderBuffer::MakeFishOrder(r, 16, 1); }), ORDER_FISH, 16, 0, 0, 0},
        {make([&](sCharOrder* r) { return cltOrderBuffer::MakeAttackOrder(&t.chars, r, 300, 1, 2); }), ORDER_ATTACK, 0,
         2100, 0, 2},
        {make([&](sCharOrder* r) { return cltOrderBuffer::MakeAttackNoForceOrder(&t.chars, r, 300, 1); }),
         ORDER_ATTACK_NOFORCE, 0, 2100, 0, 0},
        {make([&](sCharOrder* r) { return cltOrderBuffer::MakeMagicOrder(&t.chars, r, 300, 33, 1, 1); }), ORDER_MAGIC,
         0, 2100, 33, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_TRUE(c.got.built);
        EXPECT_EQ(c.got.rec.uiKind, c.kind);
        EXPECT_EQ(c.got.rec.uiAutoFlag, 1);
        EXPECT_EQ(c.got.rec.siPlace, c.place);
        EXPECT_EQ(c.got.rec.siTarget, c.target);
        EXPECT_EQ(c.got.rec.siValueA, c.valueA);
        EXPECT_EQ(c.got.rec.siValueB, c.valueB);
    }
    // a target that is not live leaves the record as it was; a null record is refused
    sCharOrder rec;
    // The three refusals have different causes: 301 is dead, 999 is not in the table, and the last
    // call has no table at all. The kind is still ORDER_WAIT afterwards, as constructed.
    EXPECT_FALSE(cltOrderBuffer::MakeAttackOrder(&t.chars, &rec, 301, 0, 0));
    EXPECT_FALSE(cltOrderBuffer::MakeMagicOrder(&t.chars, &rec, 999, 1, 0, 0));
    EXPECT_FALSE(cltOrderBuffer::MakeAttackNoForceOrder(nullptr, &rec, 300, 0));
    EXPECT_EQ(rec.uiKind, ORDER_WAIT);
    EXPECT_FALSE(cltOrderBuffer::MakeStandOrder(nullptr, 0));
    EXPECT_FALSE(cltOrderBuffer::MakeAttackOrder(&t.chars, nullptr, 300, 0, 0));
}

TEST(OrderBuffer, TheNoticeIsTwentyNineBytes) {
    OrderTable t;
    sCharOrder rec;
    ASSERT_TRUE(cltOrderBuffer::MakeAttackOrder(&t.chars, &rec, 300, 0, 1));
    sOrder notice;
    // The notice pairs the order record with the char unique it belongs to, here 9000, which ends
    // up in the last four bytes.
    notice.Set(9000, &rec);
    cltMsg msg(GAMEMSG_RESPONSE_ORDER, sizeof notice, &notice);
    ASSERT_EQ(msg.GetSize(), ORDER_MSG_SIZE);
    // Five header bytes and 24 bytes of notice make 29. Numbers go out low byte first: 0x34, 0x08
    // is 0x0834 = 2100, and 0x28, 0x23 is 0x2328 = 9000. Adding or reordering a field in the
    // record shifts these bytes and breaks the message layout.
    const std::vector<UI8> expect = {29, 0, 0, 241, 0,                              // header
                                     ORDER_ATTACK, 0, 0, 0, 0, 0, 0, 0, 0x34, 0x08,  // kind, auto, place, 2100
                                     0, 0, 1, 0, 0, 0, 0, 0, 0, 0,                  // A, B = 1, extra
                                     0x28, 0x23, 0, 0};                             // char unique 9000
    EXPECT_EQ(std::vector<UI8>(msg.Bytes(), msg.Bytes() + msg.GetSize()), expect);
}
