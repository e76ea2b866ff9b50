#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include "NLib/NPacket.h"
#include "NLib/NPacketCoder.h"
#include "NLib/NRingBuffer.h"
#include "platform/Clock.h"
#include "tests/support/ResidentPages.h"

namespace {

using Bytes = std::vector<UI8>;

Bytes MakeMsg(UI16 size, UI16 type, UI8 fill = 0) {
    Bytes m(size < 5 ? 5 : size, fill);
    SetPacketSize(m.data(), size);
    SetPacketType(m.data(), type);
    m[2] = 0;
    return m;
}

// A small fast generator: the round trips fill hundreds of megabytes.
struct Rng {
    UI64 state;
    explicit Rng(UI64 seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    UI32 operator()() { return UI32(Next() >> 32); }
    UI64 Next() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 0x2545F4914F6CDD1Dull;
    }
};

void FillRandom(UI8* p, size_t n, Rng& rng) {
    for (size_t i = 0; i < n; i += 8) {
        UI64 v = rng.Next();
        memcpy(p + i, &v, std::min<size_t>(8, n - i));
    }
}

// Body bytes that LZF shrinks well: a repeated 24-byte record with a counter and a few noisy bytes.
void FillRecordLike(UI8* p, size_t n, Rng& rng) {
    UI8 rec[24] = {};
    UI32 id = rng() % 1000;
    for (size_t i = 4; i < 12; ++i) rec[i] = UI8(i);
    for (size_t at = 0; at < n; at += sizeof rec, ++id) {
        memcpy(rec, &id, 4);
        UI32 noise = rng() & 0x0303;
        memcpy(rec + 12, &noise, 2);
        memcpy(p + at, rec, std::min(sizeof rec, n - at));
    }
}

// Moves bytes into a receive ring through its free blocks, at most `chunk` bytes per receive.
bool Feed(NRecvBuffer& ring, const UI8* p, size_t n, size_t chunk) {
    while (n) {
        UI8* block;
        UI32 room;
        ring.GetFreeBlock(&block, &room);
        if (room == 0) return false;
        UI32 k = UI32(std::min({size_t(room), n, chunk}));
        memcpy(block, p, k);
        if (!ring.Commit(k)) return false;
        p += k;
        n -= k;
    }
    return true;
}
bool Feed(NRecvBuffer& ring, const Bytes& m, size_t chunk = SIZE_MAX) { return Feed(ring, m.data(), m.size(), chunk); }

// Takes one message out of the ring and checks it whole.
void ExpectNext(NRecvBuffer& ring, const Bytes& want) {
    UI8* got = ring.GetMsg();
    ASSERT_NE(got, nullptr);
    ASSERT_EQ(GetPacketSize(got), want.size());
    EXPECT_EQ(memcmp(got, want.data(), want.size()), 0);
    EXPECT_TRUE(ring.PopMsg());
}

Bytes Patterned(UI16 size, UI16 type, UI32 seed) {
    Bytes m = MakeMsg(size, type);
    for (size_t i = 5; i < m.size(); ++i) m[i] = UI8(i * 31 + seed);
    return m;
}

}  // namespace

TEST(PacketHeader, IsFiveLittleEndianBytesReadThroughCopies) {
    const UI8 wire[] = {0x0A, 0x00, 0x77, 0xE9, 0x83, 1, 2, 3, 4, 5};
    sPacketHeader h;
    memcpy(&h, wire, sizeof h);
    UI16 size = h.uiSize, type = h.uiType;  // packed fields: no references to them
    UI8 check = h.uiCheck;
    EXPECT_EQ(size, 10);
    EXPECT_EQ(check, 0x77);
    EXPECT_EQ(type, 0x83E9);  // type 1001, compressed
    EXPECT_EQ(GetPacketSize(wire + 0), 10);
    EXPECT_EQ(GetPacketType(wire), 0x83E9);
    UI8 back[5];
    memcpy(back, &h, sizeof h);
    EXPECT_EQ(memcmp(back, wire, 5), 0);
}

TEST(PacketCoder, EncodesAKnownMessageAndDecodesIt) {
    const UI8 plain[] = {0x09, 0x00, 0x00, 0xE9, 0x03, 0x11, 0x22, 0x33, 0x44};
    const UI8 coded[] = {0x09, 0x00, 0x55, 0x19, 0x05, 0xF7, 0xE6, 0x3B, 0x32};
    NPacketCoder a, b;
    a.SetKey(0x10, 0x20);
    b.SetKey(0x10, 0x20);
    UI8 out[9];
    a.Encode(plain, out);
    EXPECT_EQ(memcmp(out, coded, 9), 0);
    UI8 back[9] = {};
    ASSERT_TRUE(b.Decode(out, back));
    EXPECT_EQ(memcmp(back, plain, 2), 0);
    EXPECT_EQ(memcmp(back + 3, plain + 3, 6), 0);
    EXPECT_EQ(back[2], 0);  // left as it was
    EXPECT_EQ(a.GetKeyA(), 0x11);
    EXPECT_EQ(a.GetKeyB(), 0x21);
}

TEST(PacketCoder, ADamagedMessageFailsAndTheKeysStayInStep) {
    NPacketCoder tx, rx;
    tx.SetKey(250, 7);  // wraps past 255 within the run
    rx.SetKey(250, 7);
    for (int i = 0; i < 12; ++i) {
        Bytes m = Patterned(UI16(6 + i * 13), UI16(100 + i), i);
        Bytes wire(m.size()), back(m.size());
        tx.Encode(m.data(), wire.data());
        if (i == 3) wire.back() ^= 0x40;  // last byte changed
        if (i == 5) wire[4] ^= 1;         // type changed: caught by the chained check
        bool ok = rx.Decode(wire.data(), back.data());
        if (i == 3 || i == 5) {
            EXPECT_FALSE(ok) << i;
            continue;
        }
        ASSERT_TRUE(ok) << i;
        EXPECT_EQ(memcmp(back.data(), m.data(), 2), 0);
        EXPECT_EQ(memcmp(back.data() + 3, m.data() + 3, m.size() - 3), 0) << i;
    }
}

TEST(PacketCoder, SizesOfThreeOrLessAreCopiedButAdvanceTheKeys) {
    for (UI16 n : {0, 1, 2, 3}) {
        NPacketCoder c;
        c.SetKey(1, 2);
        UI8 msg[5] = {UI8(n), 0, 0xAB, 0xCD, 0xEF};
        UI8 out[5] = {0x11, 0x11, 0x11, 0x11, 0x11};
        c.Encode(msg, out);
        for (UI16 i = 0; i < 5; ++i) EXPECT_EQ(out[i], i < n ? msg[i] : 0x11) << n;
        EXPECT_TRUE(c.Decode(msg, out));
        EXPECT_EQ(c.GetKeyA(), 3);
        EXPECT_EQ(c.GetKeyB(), 4);
    }
    NPacketCoder c;
    UI8 huge[2] = {0xE9, 0xFD};  // 65,001
    UI8 out[2];
    EXPECT_FALSE(c.Decode(huge, out));
    EXPECT_EQ(c.GetKeyA(), 1);
}

// The coder works through whole blocks of bytes where it can; every size, key and start must
// still give exactly the byte rule's output, coded in place or into another buffer.
TEST(PacketCoder, CodesEverySizeExactlyAsTheByteRuleInPlaceOrNot) {
    auto byteRule = [](const Bytes& m, UI8 a, UI8 b) {
        Bytes out = m;
        out[2] = UI8(m.back() + a);
        UI8 x = a, y = b;
        for (size_t i = 3; i < m.size(); ++i) {
            x ^= m[i];
            out[i] = UI8(x + y);
            y = UI8(y + m[i]);
        }
        return out;
    };
    Rng rng(11);
    std::vector<UI16> sizes;
    for (UI16 n = 4; n <= 70; ++n) sizes.push_back(n);
    for (UI16 n : {UI16(1000), UI16(9999), UI16(10311), UI16(64992)}) sizes.push_back(n);
    for (UI16 n : sizes) {
        Bytes m(n);
        FillRandom(m.data(), n, rng);
        SetPacketSize(m.data(), n);
        const UI8 ka = UI8(rng()), kb = UI8(rng());
        NPacketCoder apart, inPlace, rx;
        apart.SetKey(ka, kb);
        inPlace.SetKey(ka, kb);
        rx.SetKey(ka, kb);
        const Bytes want = byteRule(m, UI8(ka + 1), UI8(kb + 1));
        Bytes out(n + 16, 0x5A);
        apart.Encode(m.data(), out.data());
        EXPECT_EQ(Bytes(out.begin(), out.begin() + n), want) << n;
        EXPECT_EQ(out[n], 0x5A) << n;  // nothing written past the message
        Bytes same = m;
        inPlace.Encode(same.data(), same.data());
        EXPECT_EQ(same, want) << n;
        Bytes back(n);
        ASSERT_TRUE(rx.Decode(want.data(), back.data())) << n;
        EXPECT_EQ(memcmp(back.data() + 3, m.data() + 3, n - 3u), 0) << n;
    }
}

TEST(LzfRule, ClientAndServerCompressOnlyWhenTheRuleSays) {
    Rng rng(5);
    struct Case {
        bool server;
        UI16 threshold;
        UI16 size;
        bool recordLike;
        bool compressed;
    } cases[] = {
        {false, 0, 199, true, false},   // below 200: never tried
        {false, 0, 200, true, true},    // shrinks: sent compressed
        {false, 0, 200, false, false},  // does not shrink: plain
        {false, 0, 11004, true, true},
        {true, 0, 5000, true, false},   // threshold 0: off
        {true, 200, 199, true, false},
        {true, 200, 200, false, true},  // any result that fits, shorter or not
        {true, 200, 11004, false, false},  // does not fit the 11,000-byte buffer: plain
    };
    for (const Case& c : cases) {
        Bytes m = MakeMsg(c.size, 1234);
        if (c.recordLike)
            FillRecordLike(m.data() + 5, m.size() - 5, rng);
        else
            FillRandom(m.data() + 5, m.size() - 5, rng);
        auto pack = std::make_unique<NPackBuffer>();
        const UI8* out = c.server ? PackServerMsg(m.data(), c.threshold, *pack) : PackClientMsg(m.data(), *pack);
        SCOPED_TRACE(testing::Message() << c.server << " " << c.size << " " << c.recordLike);
        if (!c.compressed) {
            EXPECT_EQ(out, m.data());
            continue;
        }
        ASSERT_EQ(out, pack->bytes);
        EXPECT_EQ(GetPacketType(out), 1234 | kPacketCompressed);
        if (!c.server) {
            EXPECT_LT(GetPacketSize(out), c.size);
        }
        auto restored = std::make_unique<NServerRestoreBuffer>();
        const UI8* r = RestoreMsg(out, *restored);
        ASSERT_EQ(r, restored->bytes);
        EXPECT_EQ(GetPacketSize(r), c.size);
        EXPECT_EQ(GetPacketType(r), 1234);
        EXPECT_EQ(memcmp(r + 5, m.data() + 5, c.size - 5), 0);
    }
}

TEST(LzfRule, RestoreRefusesCorruptOrOversizedBodies) {
    Rng rng(9);
    Bytes m = MakeMsg(11004, 77);
    FillRecordLike(m.data() + 5, m.size() - 5, rng);
    auto pack = std::make_unique<NPackBuffer>();
    const UI8* c = PackClientMsg(m.data(), *pack);
    ASSERT_EQ(c, pack->bytes);
    Bytes wire(c, c + GetPacketSize(c));
    auto out = std::make_unique<NClientRestoreBuffer>();

    EXPECT_EQ(RestoreMsg(wire.data(), out->bytes, 10998), nullptr);  // one byte short
    EXPECT_NE(RestoreMsg(wire.data(), out->bytes, 10999), nullptr);

    Bytes bad = wire;
    bad[5] = 0xFF;  // a back reference before the start of the output
    EXPECT_EQ(RestoreMsg(bad.data(), *out), nullptr);
    Bytes empty = MakeMsg(5, 77 | kPacketCompressed);
    EXPECT_EQ(RestoreMsg(empty.data(), *out), nullptr);

    Bytes plain = MakeMsg(9, 77);
    EXPECT_EQ(RestoreMsg(plain.data(), *out), plain.data());
    EXPECT_EQ(NLzfCompress(nullptr, 5, out->bytes, 10), 0u);
    EXPECT_EQ(NLzfDecompress(wire.data(), 0, out->bytes, 10), 0u);
}

TEST(RecvBuffer, SizeFieldsOutsideFiveTo64992OrNotBelowTheRingCloseTheLink) {
    struct Case {
        UI32 ring;
        UI16 size;
        bool ok;
    } cases[] = {
        {70001, 0, false},     {70001, 1, false},    {70001, 2, false}, {70001, 4, false},
        {70001, 5, true},      {70001, 64992, true}, {70001, 64993, false},
        {1000, 999, true},     {1000, 1000, false},  // a message must be shorter than its ring
    };
    for (const Case& c : cases) {
        NRecvBuffer ring;
        ring.Create(c.ring, false);
        Bytes m = Patterned(std::max<UI16>(c.size, 5), 1, 0);
        SetPacketSize(m.data(), c.size);
        // The size field alone decides: a bad one is refused as soon as both bytes are in.
        EXPECT_EQ(Feed(ring, m.data(), 2, 1), c.ok) << c.size;
        if (c.ok) {
            ASSERT_TRUE(Feed(ring, m.data() + 2, c.size - 2, 4096));
            ExpectNext(ring, m);
        }
    }
}

TEST(RecvBuffer, RefusesACommitLargerThanTheFreeBlock) {
    NRecvBuffer ring;
    ring.Create(100, false);
    UI8* block;
    UI32 room;
    ring.GetFreeBlock(&block, &room);
    ASSERT_EQ(room, 100u);
    Bytes m = Patterned(60, 1, 1);
    memcpy(block, m.data(), 60);
    EXPECT_FALSE(ring.Commit(101));
    EXPECT_TRUE(ring.Commit(40));
    EXPECT_FALSE(ring.Commit(61));  // more than what is left of the same block
    EXPECT_TRUE(ring.Commit(20));
    ExpectNext(ring, m);
}

TEST(RecvBuffer, AReceiveFillingTheRingUpToTheReadPositionCompletesItsMessages) {
    NRecvBuffer ring;
    ring.Create(100, false);
    // the short one stays behind, so the ring does not start again at its start
    Bytes first = Patterned(55, 1, 1), kept = Patterned(5, 4, 4), a = Patterned(65, 2, 2), b = Patterned(30, 3, 3);
    ASSERT_TRUE(Feed(ring, first));
    ASSERT_TRUE(Feed(ring, kept));
    ExpectNext(ring, first);
    Bytes both = a;
    both.insert(both.end(), b.begin(), b.end());
    // 40 bytes up to the ring end, then 55 bytes that meet the read position.
    ASSERT_TRUE(Feed(ring, both));
    EXPECT_EQ(ring.GetMsgCount(), 3u);
    UI8* block;
    UI32 room;
    ring.GetFreeBlock(&block, &room);
    EXPECT_EQ(room, 0u);  // full, not empty
    ExpectNext(ring, kept);
    ExpectNext(ring, a);
    ExpectNext(ring, b);
}

TEST(RecvBuffer, SizeBytesStraddlingTheRingEndAreJoined) {
    for (size_t chunk : {size_t(1), size_t(3), size_t(64)}) {
        NRecvBuffer ring;
        ring.Create(64, false);
        // 63 bytes leave the parse position on the last ring byte; the short one stays behind, so
        // the ring does not start again at its start
        Bytes first = Patterned(58, 10, 1), kept = Patterned(5, 13, 4);
        Bytes second = Patterned(20, 11, 2);
        Bytes third = Patterned(30, 12, 3);
        ASSERT_TRUE(Feed(ring, first, chunk));
        ASSERT_TRUE(Feed(ring, kept, chunk));
        ExpectNext(ring, first);
        ASSERT_TRUE(Feed(ring, second, chunk));
        ExpectNext(ring, kept);
        ExpectNext(ring, second);
        ASSERT_TRUE(Feed(ring, third, chunk));
        ExpectNext(ring, third);
        EXPECT_EQ(ring.GetMsg(), nullptr);
    }
}

TEST(RecvBuffer, AWrappingLargestMessageIsMovedIntoTheHeadRoom) {
    NRecvBuffer ring;
    ring.Create(70001, false);
    Bytes filler = Patterned(40000, 1, 1), kept = Patterned(5, 5, 5);
    Bytes big = Patterned(UI16(kMaxRingMsgSize), 2, 2);
    Bytes after = Patterned(3000, 3, 3);
    ASSERT_TRUE(Feed(ring, filler, 8192));
    ASSERT_TRUE(Feed(ring, kept));  // not emptied: the big one starts at 40,005 and wraps
    ExpectNext(ring, filler);
    ASSERT_TRUE(Feed(ring, big, 7777));
    ASSERT_TRUE(Feed(ring, after, 500));
    ExpectNext(ring, kept);
    ASSERT_EQ(ring.GetMsgCount(), 2u);

    UI8* msg = ring.GetMsg();
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(memcmp(msg, big.data(), big.size()), 0);
    EXPECT_EQ(ring.GetMsg(), msg);  // the same message until it is popped
    // While it is out, the ring may reuse what it copied away but not the head room.
    Bytes more = Patterned(20000, 4, 4);
    ASSERT_TRUE(Feed(ring, more, 4096));
    EXPECT_EQ(memcmp(msg, big.data(), big.size()), 0);
    EXPECT_TRUE(ring.PopMsg());
    EXPECT_FALSE(ring.PopMsg());
    ExpectNext(ring, after);
    ExpectNext(ring, more);
    EXPECT_EQ(ring.GetMsg(), nullptr);
}

TEST(RecvBuffer, PopWithoutGetFailsAndAFullRingOffersNoRoom) {
    NRecvBuffer ring;
    ring.Create(100, false);
    EXPECT_FALSE(ring.PopMsg());
    Bytes m = Patterned(50, 1, 1);
    ASSERT_TRUE(Feed(ring, m));
    EXPECT_FALSE(ring.PopMsg());  // not handed out yet
    ASSERT_TRUE(Feed(ring, m));
    UI8* block;
    UI32 room;
    ring.GetFreeBlock(&block, &room);
    EXPECT_EQ(room, 0u);
    ExpectNext(ring, m);
    ring.GetFreeBlock(&block, &room);
    EXPECT_EQ(room, 50u);
    ring.Reset();
    EXPECT_EQ(ring.GetMsg(), nullptr);
    ring.GetFreeBlock(&block, &room);
    EXPECT_EQ(room, 100u);
}

TEST(RecvBuffer, TheByteOrderFlagReadsNetworkOrderSizesCountingEightMore) {
    NRecvBuffer recv;
    recv.Create(64, true);
    NSendBuffer send;
    send.Create(nullptr, 64, true, false);
    Bytes m(12, 0xAB);
    m[0] = 0x00;
    m[1] = 0x04;  // 4 + 8 = 12 bytes
    ASSERT_TRUE(send.Write(m.data()));
    EXPECT_EQ(send.GetPending(), 12u);
    ASSERT_TRUE(Feed(recv, m, 5));
    UI8* got = recv.GetMsg();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(memcmp(got, m.data(), 12), 0);
    EXPECT_TRUE(recv.PopMsg());
    const UI8 tooBig[2] = {0xFF, 0xFF};  // 65,535 + 8
    EXPECT_FALSE(Feed(recv, tooBig, 2, 2));
}

TEST(SendBuffer, AWriteFillingTheFreeSpaceFitsAndOneByteMoreLeavesRingAndCoderAlone) {
    NPacketCoder coder;
    coder.SetKey(kCoderBStartKey.uiKeyA, kCoderBStartKey.uiKeyB);
    NSendBuffer ring;
    ring.Create(&coder, 1000, false, true);
    Bytes a = Patterned(700, 1, 1);
    ASSERT_TRUE(ring.Write(a.data()));
    const UI8* block;
    UI32 len;
    ASSERT_TRUE(ring.GetSendBlock(&block, &len));
    ASSERT_EQ(len, 700u);
    Bytes wire(block, block + 600);
    EXPECT_FALSE(ring.GetSendBlock(&block, &len));  // one send in flight
    ring.Consume(600);                              // short send: 100 stay pending

    Bytes tooBig = Patterned(901, 2, 2);
    EXPECT_FALSE(ring.Write(tooBig.data()));
    EXPECT_EQ(ring.GetPending(), 100u);
    EXPECT_EQ(coder.GetKeyA(), UI8(kCoderBStartKey.uiKeyA + 1));

    Bytes exact = Patterned(900, 3, 3);  // wraps: 300 bytes at the end, 600 at the start
    ASSERT_TRUE(ring.Write(exact.data()));
    EXPECT_EQ(ring.GetPending(), 1000u);
    Bytes tiny = Patterned(5, 4, 4);
    EXPECT_FALSE(ring.Write(tiny.data()));

    // The peer sees both messages whole and decodes them in step.
    NPacketCoder peer;
    peer.SetKey(kCoderBStartKey.uiKeyA, kCoderBStartKey.uiKeyB);
    while (ring.GetSendBlock(&block, &len)) {
        wire.insert(wire.end(), block, block + len);
        ring.Consume(len);
    }
    ASSERT_EQ(wire.size(), 1600u);
    Bytes out(1000);
    ASSERT_TRUE(peer.Decode(wire.data(), out.data()));
    EXPECT_EQ(memcmp(out.data() + 3, a.data() + 3, 697), 0);
    ASSERT_TRUE(peer.Decode(wire.data() + 700, out.data()));
    EXPECT_EQ(memcmp(out.data() + 3, exact.data() + 3, 897), 0);
}

TEST(SendBuffer, WithoutTheEncodeFlagMessagesGoOutAsWritten) {
    NSendBuffer ring;
    ring.Create(nullptr, 64, false, false);
    const UI8* block;
    UI32 len;
    EXPECT_FALSE(ring.GetSendBlock(&block, &len));
    Bytes m = Patterned(40, 9, 9);
    Bytes kept = Patterned(5, 8, 8);
    ASSERT_TRUE(ring.Write(m.data()));
    ASSERT_TRUE(ring.Write(kept.data()));
    ASSERT_TRUE(ring.GetSendBlock(&block, &len));
    ASSERT_EQ(len, 45u);
    EXPECT_EQ(memcmp(block, m.data(), 40), 0);
    ring.Consume(40);  // the short one stays pending, so the ring does not start again at its start
    ASSERT_TRUE(ring.Write(m.data()));  // 19 bytes at the end, 21 at the start
    ASSERT_TRUE(ring.GetSendBlock(&block, &len));
    EXPECT_EQ(len, 24u);
    EXPECT_EQ(memcmp(block, kept.data(), 5), 0);
    EXPECT_EQ(memcmp(block + 5, m.data(), 19), 0);
    ring.Consume(len);
    ASSERT_TRUE(ring.GetSendBlock(&block, &len));
    EXPECT_EQ(len, 21u);
    EXPECT_EQ(memcmp(block, m.data() + 19, 21), 0);
}

// A link that keeps up: each message is read (or sent) before the next comes, so the ring empties
// between them and starts again at its start, touching only its first bytes; a message still
// pending keeps its place and the next follows it.
TEST(RecvBuffer, AnEmptiedRingTakesTheNextBytesAtItsStartAndAPendingMessageKeepsItsPlace) {
    struct Case {
        UI32 ring;
        UI16 size;
        size_t chunk;
        int messages;
    } cases[] = {
        {100000, 40, SIZE_MAX, 5000},  // the old ring walked all 100,000 bytes
        {100000, 1500, 700, 300},
        {70001, UI16(kMaxRingMsgSize), 8192, 4},  // the old ring wrapped every second one
        {64, 63, 1, 10},
    };
    for (const Case& c : cases) {
        NRecvBuffer ring;
        ring.Create(c.ring, false);
        UI8* start;
        UI32 room;
        ring.GetFreeBlock(&start, &room);
        ASSERT_EQ(room, c.ring);
        size_t highest = 0;  // the furthest byte past the start that a receive filled
        for (int i = 0; i < c.messages; ++i) {
            const Bytes m = Patterned(c.size, UI16(i), UI32(i));
            for (size_t at = 0; at < m.size();) {
                UI8* block;
                ring.GetFreeBlock(&block, &room);
                ASSERT_GT(room, 0u) << c.size << " message " << i;
                const UI32 k = UI32(std::min({size_t(room), m.size() - at, c.chunk}));
                memcpy(block, m.data() + at, k);
                highest = std::max(highest, size_t(block + k - start));
                ASSERT_TRUE(ring.Commit(k));
                at += k;
            }
            ExpectNext(ring, m);
        }
        EXPECT_LE(highest, size_t(c.size)) << c.size;
        UI8* block;
        ring.GetFreeBlock(&block, &room);
        EXPECT_EQ(block, start) << c.size;
        EXPECT_EQ(room, c.ring) << c.size;
    }

    NRecvBuffer ring;
    ring.Create(100, false);
    UI8* start;
    UI32 room;
    ring.GetFreeBlock(&start, &room);
    const Bytes a = Patterned(30, 1, 1), b = Patterned(20, 2, 2), c = Patterned(10, 3, 3);
    ASSERT_TRUE(Feed(ring, a));
    ASSERT_TRUE(Feed(ring, b));
    ExpectNext(ring, a);
    UI8* block;
    ring.GetFreeBlock(&block, &room);
    EXPECT_EQ(block, start + 50);  // b still waits: no new start
    EXPECT_EQ(room, 50u);
    ASSERT_TRUE(Feed(ring, c));
    ExpectNext(ring, b);
    ExpectNext(ring, c);
    ring.GetFreeBlock(&block, &room);
    EXPECT_EQ(block, start);
    EXPECT_EQ(room, 100u);
}

using testsupport::ResidentPages;

// A pool's idle link holds no page of its rings; a quiet one only the pages its bytes went to.
TEST(RecvBuffer, AnIdleRingHoldsNoPageInMemoryAndAQuietOneOnlyThoseItsBytesTook) {
    NRecvBuffer ring;
    ring.Create(100000, false);
    UI8* start;
    UI32 room;
    ring.GetFreeBlock(&start, &room);
    ASSERT_EQ(room, 100000u);
    const UI8* storage = start - NRecvBuffer::kHeadRoom;
    const size_t span = NRecvBuffer::kHeadRoom + 100000;
    EXPECT_EQ(ResidentPages(storage, span), 0u);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(Feed(ring, Patterned(40, UI16(i), UI32(i))));
        ExpectNext(ring, Patterned(40, UI16(i), UI32(i)));
    }
    EXPECT_EQ(ResidentPages(storage, span), ResidentPages(start, 40));
    EXPECT_LE(ResidentPages(storage, span), 2u);
}

// A burst takes pages past the part a ring keeps; once the ring empties they go back (at most once
// a second), and the ring still carries the next burst's bytes in order.
TEST(RingStorage, AnEmptiedRingGivesBackThePagesOfABurstAtMostOnceASecond) {
    platform::SetFakeClock(5000);
    const size_t kept = NRingStorage::kKeptBytes / size_t(sysconf(_SC_PAGESIZE)) + 1;
    auto burst = [](UI32 seed) {
        std::vector<Bytes> out;
        for (UI32 i = 0; i < 20; ++i) out.push_back(Patterned(3000, UI16(i), seed + i));
        return out;
    };

    NRecvBuffer recv;
    recv.Create(100000, false);
    UI8* start;
    UI32 room;
    recv.GetFreeBlock(&start, &room);
    const UI8* storage = start - NRecvBuffer::kHeadRoom;
    const size_t span = NRecvBuffer::kHeadRoom + 100000;
    NSendBuffer send;
    send.Create(nullptr, 100000, false, false);
    const UI8* sendStart = nullptr;
    struct Step {
        UI32 advanceMs;
        bool trimmed;
    } steps[] = {{0, true}, {10, false}, {989, false}, {1, true}};  // 0, 10, 999 and 1,000 ms after a trim
    for (const Step& step : steps) {
        const auto messages = burst(step.advanceMs);
        Bytes wire, want;
        for (const Bytes& m : messages) {
            ASSERT_TRUE(Feed(recv, m));
            ASSERT_TRUE(send.Write(m.data()));
            want.insert(want.end(), m.begin(), m.end());
        }
        for (const Bytes& m : messages) ExpectNext(recv, m);
        // both rings empty after the step's time
        platform::AdvanceFakeClock(step.advanceMs);
        recv.GetFreeBlock(&start, &room);  // the empty ring starts again
        ASSERT_EQ(room, 100000u);
        const size_t held = ResidentPages(storage, span);
        EXPECT_EQ(held <= kept, step.trimmed) << step.advanceMs << " ms, " << held << " pages";

        const UI8* block;
        UI32 len;
        while (send.GetSendBlock(&block, &len)) {
            if (!sendStart) sendStart = block;
            wire.insert(wire.end(), block, block + len);
            send.Consume(len);
        }
        EXPECT_EQ(wire, want) << step.advanceMs;
        const size_t sent = ResidentPages(sendStart, 100000);
        EXPECT_EQ(sent <= kept, step.trimmed) << step.advanceMs << " ms, " << sent << " pages";
    }
    platform::ClearFakeClock();
}

TEST(SendBuffer, AnEmptiedRingWritesTheNextMessageAtItsStartInTheSameCodedOrder) {
    struct Case {
        UI32 ring;
        UI16 size;
        UI32 chunk;  // bytes the socket takes a send
        int messages;
        bool encode;
    } cases[] = {
        {100000, 40, 1000, 5000, true},  // the old ring walked all 100,000 bytes
        {100000, 1500, 600, 300, true},
        {100000, 11005, 4096, 40, false},
        {64, 63, 7, 10, false},
    };
    for (const Case& c : cases) {
        NPacketCoder coder, reference;
        coder.SetKey(kCoderBStartKey.uiKeyA, kCoderBStartKey.uiKeyB);
        reference.SetKey(kCoderBStartKey.uiKeyA, kCoderBStartKey.uiKeyB);
        NSendBuffer ring;
        ring.Create(&coder, c.ring, false, c.encode);
        const UI8* start = nullptr;
        size_t highest = 0;
        Bytes wire, want;
        for (int i = 0; i < c.messages; ++i) {
            const Bytes m = Patterned(c.size, UI16(i), UI32(i));
            Bytes coded = m;
            if (c.encode) reference.Encode(m.data(), coded.data());
            want.insert(want.end(), coded.begin(), coded.end());
            ASSERT_TRUE(ring.Write(m.data())) << c.size << " message " << i;
            const UI8* block;
            UI32 len;
            while (ring.GetSendBlock(&block, &len)) {
                if (!start) start = block;
                const UI32 n = std::min(len, c.chunk);
                wire.insert(wire.end(), block, block + n);
                highest = std::max(highest, size_t(block + n - start));
                ring.Consume(n);
            }
        }
        EXPECT_EQ(wire, want) << c.size;
        EXPECT_LE(highest, size_t(c.size)) << c.size;
    }

    // a message still pending keeps its place: the next follows it
    NSendBuffer ring;
    ring.Create(nullptr, 100, false, false);
    const Bytes a = Patterned(30, 1, 1), b = Patterned(20, 2, 2);
    const UI8* start;
    const UI8* block;
    UI32 len;
    ASSERT_TRUE(ring.Write(a.data()));
    ASSERT_TRUE(ring.GetSendBlock(&start, &len));
    ring.Consume(25);
    ASSERT_TRUE(ring.Write(b.data()));
    ASSERT_TRUE(ring.GetSendBlock(&block, &len));
    EXPECT_EQ(block, start + 25);
    ASSERT_EQ(len, 25u);
    EXPECT_EQ(memcmp(block, a.data() + 25, 5), 0);
    EXPECT_EQ(memcmp(block + 5, b.data(), 20), 0);
    ring.Consume(len);
    ASSERT_TRUE(ring.Write(a.data()));
    ASSERT_TRUE(ring.GetSendBlock(&block, &len));
    EXPECT_EQ(block, start);
    EXPECT_EQ(len, 30u);
}

namespace {

// One direction of a link in one process: the sender's rule and coder, the send ring, a socket
// moving random chunk sizes, the receive ring, the receiver's coder and restore.
class LinkHarness {
public:
    enum class Side { Client, Server };

    LinkHarness(Side side, UI32 seed) : m_side(side), m_rng(seed) {
        UI8 ka = UI8(m_rng()), kb = UI8(m_rng());
        if (side == Side::Server) ka = kCoderBStartKey.uiKeyA, kb = kCoderBStartKey.uiKeyB;
        m_tx.SetKey(ka, kb);
        m_rx.SetKey(ka, kb);
        m_send.Create(side == Side::Server ? &m_tx : nullptr, 80021, false, side == Side::Server);
        m_recv.Create(70001, false);
    }

    void Run(int count) {
        int sent = 0, received = 0, idle = 0;
        bool havePending = false;
        while (received < count) {
            bool progress = false;
            for (int w = int(m_rng() % 4); w >= 0 && sent < count; --w) {
                if (!havePending) {
                    Make(sent, m_msg);
                    Prepare();
                    havePending = true;
                }
                if (!m_send.Write(m_wire.data())) break;  // full: retried with the same bytes
                m_inFlight.push_back(m_msg);
                havePending = false;
                ++sent;
                progress = true;
            }
            for (int t = int(m_rng() % 6); t >= 0; --t) progress |= Transfer();
            for (int r = int(m_rng() % 5); r >= 0; --r) {
                if (!Receive(received)) break;
                ++received;
                progress = true;
            }
            ASSERT_FALSE(HasFatalFailure());
            idle = progress ? 0 : idle + 1;
            ASSERT_LT(idle, 100) << "stuck at " << received;
        }
        EXPECT_EQ(m_send.GetPending(), 0u);
        EXPECT_EQ(m_recv.GetMsgCount(), 0u);
    }

private:
    static bool HasFatalFailure() { return testing::Test::HasFatalFailure(); }

    void Make(int i, Bytes& m) {
        Rng g(UI64(i) + 17);
        bool huge = g() % 400 == 0;
        UI16 size = huge ? UI16(kMaxRingMsgSize) : UI16(5 + g() % 11000);
        m.assign(size, 0);
        SetPacketSize(m.data(), size);
        m[2] = UI8(g());
        SetPacketType(m.data(), UI16(g() & 0x7FFF));
        // The largest ones are random: compressed, they could not be restored into the body room.
        if (huge || g() % 4 == 0)
            FillRandom(m.data() + 5, size - 5, g);
        else
            FillRecordLike(m.data() + 5, size - 5, g);
    }

    void Prepare() {
        const UI8* out = m_side == Side::Client ? PackClientMsg(m_msg.data(), m_pack)
                                                : PackServerMsg(m_msg.data(), 200, m_pack);
        UI16 n = GetPacketSize(out);
        m_wire.resize(n);
        if (m_side == Side::Client)
            m_tx.Encode(out, m_wire.data());  // the client codes before Write
        else
            memcpy(m_wire.data(), out, n);    // the server's ring codes inside Write
    }

    bool Transfer() {
        const UI8* block;
        UI32 len;
        if (!m_send.GetSendBlock(&block, &len)) return false;
        UI8* dst;
        UI32 room;
        m_recv.GetFreeBlock(&dst, &room);
        UI32 chunk = m_rng() % 3 == 0 ? 1 + m_rng() % 7 : 1 + m_rng() % len;
        UI32 n = std::min({len, room, chunk});
        if (n) memcpy(dst, block, n);
        EXPECT_TRUE(m_recv.Commit(n));
        m_send.Consume(n);
        return n != 0;
    }

    bool Receive(int index) {
        UI8* msg = m_recv.GetMsg();
        if (!msg) return false;
        EXPECT_EQ(m_recv.GetMsg(), msg);
        EXPECT_TRUE(m_rx.Decode(msg, m_decoded.data())) << index;
        const UI8* r = m_side == Side::Client ? RestoreMsg(m_decoded.data(), m_serverRestore)
                                              : RestoreMsg(m_decoded.data(), m_clientRestore);
        EXPECT_NE(r, nullptr) << index;
        const Bytes& want = m_inFlight.front();
        if (r) {
            EXPECT_EQ(GetPacketSize(r), want.size()) << index;
            EXPECT_TRUE(GetPacketSize(r) == want.size() && memcmp(r, want.data(), 2) == 0 &&
                        memcmp(r + 3, want.data() + 3, want.size() - 3) == 0)
                << "message " << index << " differs";
        }
        m_inFlight.pop_front();
        EXPECT_TRUE(m_recv.PopMsg());
        return true;
    }

    Side m_side;
    Rng m_rng;
    NPacketCoder m_tx, m_rx;
    NSendBuffer m_send;
    NRecvBuffer m_recv;
    Bytes m_msg, m_wire;
    std::deque<Bytes> m_inFlight;  // written, not yet received
    Bytes m_decoded = Bytes(65536);
    NPackBuffer m_pack;
    NClientRestoreBuffer m_clientRestore;
    NServerRestoreBuffer m_serverRestore;
};

// Unoptimised and instrumented builds are many times slower; they run a tenth of the messages,
// same mix and edges.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VARDUN_TEST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || defined(VARDUN_TEST_ASAN) || !defined(__OPTIMIZE__)
constexpr int kRoundTripMessages = 10000;
#else
constexpr int kRoundTripMessages = 100000;
#endif

}  // namespace

TEST(LinkRoundTrip, ClientRuleAndCoderAThroughBothRings) {
    auto link = std::make_unique<LinkHarness>(LinkHarness::Side::Client, 1);
    link->Run(kRoundTripMessages);
}

TEST(LinkRoundTrip, ServerRuleAndCoderBInsideWrite) {
    auto link = std::make_unique<LinkHarness>(LinkHarness::Side::Server, 2);
    link->Run(kRoundTripMessages);
}

TEST(LinkRoundTrip, WritersSenderAndReaderOnTheirOwnThreads) {
    constexpr int kPerWriter = 3000;
    NSendBuffer send;
    NRecvBuffer recv;
    send.Create(nullptr, 20011, false, false);
    recv.Create(15013, false);
    std::atomic<bool> done{false};
    auto writer = [&](UI16 w) {
        Rng rng(w + 100);
        Bytes m;
        for (UI32 i = 0; i < kPerWriter; ++i) {
            UI16 size = UI16(9 + rng() % 3000);
            m.assign(size, UI8(i * 7 + w));
            SetPacketSize(m.data(), size);
            SetPacketType(m.data(), w);
            memcpy(m.data() + 5, &i, 4);
            while (!send.Write(m.data())) {
                if (done) return;
                std::this_thread::yield();
            }
        }
    };
    std::thread network([&] {
        Rng rng(7);
        while (!done) {
            const UI8* block;
            UI32 len;
            if (!send.GetSendBlock(&block, &len)) {
                std::this_thread::yield();
                continue;
            }
            UI8* dst;
            UI32 room;
            recv.GetFreeBlock(&dst, &room);
            UI32 n = std::min({len, room, 1 + rng() % 4000});
            if (n) memcpy(dst, block, n);
            if (!recv.Commit(n)) ADD_FAILURE() << "commit refused";
            send.Consume(n);
            if (!n) std::this_thread::yield();
        }
    });
    std::thread w0(writer, 0), w1(writer, 1);
    UI32 next[2] = {0, 0};
    for (int got = 0; got < 2 * kPerWriter;) {
        UI8* m = recv.GetMsg();
        if (!m) {
            std::this_thread::yield();
            continue;
        }
        UI16 w = GetPacketType(m);
        UI32 i;
        memcpy(&i, m + 5, 4);
        // Each writer's messages arrive whole and in order.
        if (w > 1 || i != next[w] || m[GetPacketSize(m) - 1] != UI8(i * 7 + w)) {
            ADD_FAILURE() << "message " << got << ": writer " << w << " number " << i;
            break;
        }
        ++next[w];
        EXPECT_TRUE(recv.PopMsg());
        ++got;
    }
    done = true;
    w0.join();
    w1.join();
    network.join();
}
