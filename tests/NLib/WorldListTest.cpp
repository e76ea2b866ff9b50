/*
 * Tests the world list against its wire format and its lookup rules. One message is laid out byte
 * by byte, independent of the code under test, then loaded, read back and rebuilt to the same
 * bytes. Other tests pass lists and status updates from a server object to a client object, and
 * feed in counts and sizes that disagree. World positions start at 1, while the byte offsets in
 * the messages start at 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/NPacket.h"
#include "NLib/NWorldList.h"

namespace {

using Bytes = std::vector<UI8>;

// Low byte first, whatever the host's byte order: 1002 is 0x03EA and is stored as EA 03. The
// caller must have sized the buffer already, since nothing grows here.
void Put16(Bytes& b, size_t at, UI16 v) {
    b[at] = UI8(v);
    b[at + 1] = UI8(v >> 8);
}
void Put32(Bytes& b, size_t at, UI32 v) {
    for (int i = 0; i < 4; ++i) b[at + i] = UI8(v >> (8 * i));
}
// Copies no terminator; the zero-filled buffer supplies it as long as the text is shorter than its
// field.
void PutText(Bytes& b, size_t at, const char* s) { memcpy(&b[at], s, strlen(s)); }

// A world-list message written byte by byte at the offsets of the wire format.
Bytes ListFixture() {
    // A 7-byte header and two records of 428 bytes, 863 bytes in all. The header holds the size at
    // 0, the type at 3 and the count at 5.
    Bytes m(7 + 2 * 428, 0);
    Put16(m, 0, UI16(m.size()));
    // A marker in the header byte that BuildList does not write. The round-trip test fills its
    // output buffer with the same 0x99, so the two messages can be compared whole.
    m[2] = 0x99;
    Put16(m, 3, 1002);
    Put16(m, 5, 2);
    for (int w = 0; w < 2; ++w) {
        // Records start at 7 and 435; the offsets below are relative to the start of the record.
        size_t r = 7 + w * 428;
        Put16(m, r + 0, UI16(w + 1));
        PutText(m, r + 2, w ? "Second" : "First");
        Put32(m, r + 24, 0xA0B0C0D0u + w);
        PutText(m, r + 28, "192.168.10.200");
        Put16(m, r + 44, UI16(6000 + w));
        m[r + 100] = 0xEE;  // carried unchanged
        Put16(m, r + 128, 3);
        Put16(m, r + 130, UI16(w));
        Put16(m, r + 132, 2400);
        PutText(m, r + 136, "title");
        PutText(m, r + 156, "about this world");
        Put32(m, r + 412, UI32(-5));
        Put32(m, r + 416, 2000001);
        Put32(m, r + 424, 77);
    }
    return m;
}

sWorldInfo World(const char* name, UI32 key) {
    sWorldInfo w{};
    // Cut to the field size, so a name of 22 letters fills the field and leaves no terminator.
    // Shorter names end in the zeros from w{}.
    memcpy(w.szName, name, std::min(strlen(name), sizeof w.szName));
    w.uiWorldKey = key;
    // In order: picture 9, state 1, load 100.
    w.stStatus = {9, 1, 100};
    return w;
}

}  // namespace

TEST(NWorldList, LoadsTheWireFixtureAndBuildsTheSameBytes) {
    Bytes m = ListFixture();
    NWorldList list;
    ASSERT_TRUE(list.LoadList(m.data() + 0));
    EXPECT_EQ(list.GetCount(), 2);
    sWorldInfo w;
    EXPECT_FALSE(list.GetByIndex(0, &w));
    EXPECT_FALSE(list.GetByIndex(3, &w));
    ASSERT_TRUE(list.GetByIndex(2, &w));
    EXPECT_EQ(w.uiWorldNo, 2);
    EXPECT_STREQ(w.szName, "Second");
    EXPECT_EQ(w.uiWorldKey, 0xA0B0C0D1u);
    EXPECT_STREQ(w.szIP, "192.168.10.200");
    EXPECT_EQ(w.uiPort, 6001);
    // The array begins at record offset 46, so the byte written at offset 100 is element 54.
    EXPECT_EQ(w.reserved46[100 - 46], 0xEE);
    EXPECT_EQ(w.stStatus.uiPicture, 3);
    EXPECT_EQ(w.stStatus.uiState, 1);
    EXPECT_EQ(w.stStatus.uiLoad, 2400);
    EXPECT_STREQ(w.szTitle, "title");
    EXPECT_STREQ(w.szExplain, "about this world");
    EXPECT_EQ(w.siInfoA, -5);
    EXPECT_EQ(w.siCrowd, 2000001);
    EXPECT_EQ(w.siInfoB, 77);

    Bytes out(NWorldList::kMaxListMsgSize, 0x99);
    ASSERT_EQ(list.BuildList(1002, out.data(), out.size()), m.size());
    out.resize(m.size());
    EXPECT_EQ(out, m);  // byte 2 left alone
    // A buffer one byte too small gives 0 rather than a shortened message.
    EXPECT_EQ(list.BuildList(1002, out.data(), m.size() - 1), 0u);
}

TEST(NWorldList, StatusMessagesUpdateInListOrder) {
    Bytes m = ListFixture();
    NWorldList list;
    ASSERT_TRUE(list.LoadList(m.data()));
    Bytes s(7 + 6, 0);
    // 13 bytes: the 7-byte header and one 6-byte entry, which holds picture, state and load at
    // offsets 7, 9 and 11. An entry carries no world key, so only its place in the message ties it
    // to a world.
    Put16(s, 0, 13);
    Put16(s, 3, 9002);
    Put16(s, 5, 1);
    Put16(s, 7, 4);
    Put16(s, 9, 2);
    Put16(s, 11, 1234);
    ASSERT_TRUE(list.LoadStatus(s.data()));
    sWorldStatus st;
    ASSERT_TRUE(list.GetStatusByName("First", &st));
    EXPECT_EQ(st.uiState, 2);
    EXPECT_EQ(st.uiLoad, 1234);
    ASSERT_TRUE(list.GetStatusById(0xA0B0C0D1u, &st));
    EXPECT_EQ(st.uiLoad, 2400);  // fewer entries than worlds: the rest keep theirs
    EXPECT_FALSE(list.GetStatusById(1, &st));
    EXPECT_FALSE(list.GetStatusByName("Third", &st));
}

TEST(NWorldList, NamesCompareWithinTheirField) {
    NWorldList list;
    list.SetRecord(1, World("ABCDEFGHIJKLMNOPQRSTUV", 1));  // fills the field, no terminator
    list.SetRecord(2, World("Short", 2));
    sWorldInfo w;
    EXPECT_TRUE(list.FindByName("ABCDEFGHIJKLMNOPQRSTUV", &w));
    // One letter longer than the field: comparing just the first 22 bytes would wrongly match. The
    // next two lookups check the opposite case, a shorter name that is only the beginning of a
    // stored one.
    EXPECT_FALSE(list.FindByName("ABCDEFGHIJKLMNOPQRSTUVW", &w));
    EXPECT_FALSE(list.FindByName("ABCDEFGHIJKLMNOPQRSTU", &w));
    EXPECT_FALSE(list.FindByName("Shor", &w));
    EXPECT_FALSE(list.FindByName(nullptr, &w));
    ASSERT_TRUE(list.FindByName("Short", &w));
    EXPECT_EQ(w.uiWorldKey, 2u);
    ASSERT_TRUE(list.FindById(1, &w));
    // memcmp with the field size, because this name has no terminator and a string comparison
    // would read on into the next field.
    EXPECT_EQ(memcmp(w.szName, "ABCDEFGHIJKLMNOPQRSTUV", 22), 0);
}

TEST(NWorldList, SetRecordAndSetStatusTakeOnlyPositionsInRange) {
    NWorldList list;
    // A record may replace an existing one or be added at count + 1. Position 2 in an empty list
    // would leave a gap, so it is ignored.
    list.SetRecord(2, World("Gap", 5));  // count + 2
    EXPECT_EQ(list.GetCount(), 0);
    list.SetRecord(1, World("One", 7));
    sWorldInfo uno = World("Uno", 8);
    uno.uiWorldNo = 11;
    list.SetRecord(1, uno);  // replaces
    EXPECT_EQ(list.GetCount(), 1);
    sWorldInfo w;
    ASSERT_TRUE(list.GetByIndex(1, &w));
    EXPECT_STREQ(w.szName, "Uno");
    EXPECT_EQ(w.uiWorldNo, 11);
    EXPECT_EQ(w.stStatus.uiPicture, 9);  // the record as given: world number and picture kept
    EXPECT_EQ(w.stStatus.uiLoad, 100);
    // Position 2 holds no world, so this changes nothing; a status cannot add a record.
    list.SetStatus(2, {0, 3, 3});
    list.SetStatus(1, {4, 2, 50});
    ASSERT_TRUE(list.GetByIndex(1, &w));
    EXPECT_EQ(w.stStatus.uiPicture, 4);
    EXPECT_EQ(w.stStatus.uiState, 2);
    EXPECT_EQ(w.stStatus.uiLoad, 50);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);

    UI8 out[7];
    // An empty list is still a valid message: the bare header with a count of 0.
    ASSERT_EQ(list.BuildList(1002, out, sizeof out), 7u);
    EXPECT_EQ(GetPacketSize(out), 7);
    EXPECT_EQ(GetPacketType(out), 1002);
    EXPECT_EQ(out[5] | out[6] << 8, 0);
}

TEST(NWorldList, HundredWorldsRoundTripCountsBeyondTheSizeAreRefusedAndTheFirstHundredKept) {
    NWorldList server;
    for (int i = 1; i <= 100; ++i) {
        sWorldInfo w = World(("World" + std::to_string(i)).c_str(), UI32(1000 + i));
        w.stStatus.uiLoad = UI16(i * 10);
        server.SetRecord(i, w);
    }
    server.SetRecord(101, World("Over", 1));  // the table is full
    EXPECT_EQ(server.GetCount(), 100);
    // The maximum sizes are exact for 100 worlds, as the next two checks show: 7 + 100 * 428 =
    // 42,807 bytes and 7 + 100 * 6 = 607 bytes.
    Bytes msg(NWorldList::kMaxListMsgSize), status(NWorldList::kMaxStatusMsgSize);
    ASSERT_EQ(server.BuildList(1002, msg.data(), msg.size()), msg.size());
    ASSERT_EQ(server.BuildStatus(9002, status.data(), status.size()), status.size());

    NWorldList client;
    ASSERT_TRUE(client.LoadList(msg.data()));
    // Changed on the server after the client loaded its list, so the client can learn of 999 only
    // through the status message.
    server.SetStatus(40, {0, 2, 999});
    ASSERT_EQ(server.BuildStatus(9002, status.data(), status.size()), status.size());
    ASSERT_TRUE(client.LoadStatus(status.data()));
    for (int i = 1; i <= 100; ++i) {
        sWorldInfo a, b;
        ASSERT_TRUE(server.GetByIndex(i, &a));
        ASSERT_TRUE(client.GetByIndex(i, &b));
        EXPECT_EQ(memcmp(&a, &b, sizeof a), 0) << i;
    }
    sWorldStatus st;
    ASSERT_TRUE(client.GetStatusByName("World40", &st));
    EXPECT_EQ(st.uiLoad, 999);

    struct Bad {
        UI16 count;
        // Each message claims more than its stated size holds: 101 entries need 613 bytes but 607
        // are stated, 3 need 25 but 19 are stated, and 6 is shorter than the header itself.
        UI16 size;
    } bads[] = {{101, UI16(7 + 100 * 6)}, {3, UI16(7 + 2 * 6)}, {0, 6}};
    for (const Bad& b : bads) {
        // Larger than any size tested here, so a refusal has to come from the header fields, not
        // from the end of the buffer.
        Bytes s(700, 0);
        Put16(s, 0, b.size);
        Put16(s, 5, b.count);
        EXPECT_FALSE(client.LoadStatus(s.data())) << b.count;
    }
    Bytes shortList = ListFixture();
    Put16(shortList, 0, UI16(shortList.size() - 1));
    EXPECT_FALSE(client.LoadList(shortList.data()));
    Bytes big(7 + 101 * 428, 0);
    Put16(big, 0, UI16(big.size() - 1));  // one byte short of 101 records
    Put16(big, 5, 101);
    EXPECT_FALSE(client.LoadList(big.data()));
    // The refused messages must leave the earlier list and its statuses as they were.
    EXPECT_EQ(client.GetCount(), 100);
    ASSERT_TRUE(client.GetStatusByName("World40", &st));
    EXPECT_EQ(st.uiLoad, 999);

    // 101 records that the message holds: the first 100 are kept, the last ignored
    Put16(big, 0, UI16(big.size()));
    for (int i = 0; i < 101; ++i) Put32(big, 7 + i * 428 + 24, UI32(5000 + i));
    ASSERT_TRUE(client.LoadList(big.data()));
    EXPECT_EQ(client.GetCount(), 100);
    sWorldInfo w;
    EXPECT_TRUE(client.FindById(5099, &w));
    // Keys run from 5000 to 5100, so 5100 belongs to record 101, the one that is dropped.
    EXPECT_FALSE(client.FindById(5100, &w));
    Bytes status101(7 + 101 * 6, 0);
    Put16(status101, 0, UI16(status101.size()));
    Put16(status101, 5, 101);
    // Entry 100 starts at 7 + 99 * 6 = 601 and its load lies 4 bytes in, at 605. It must reach the
    // last kept world, key 5099, although the message lists 101.
    Put16(status101, 7 + 99 * 6 + 4, 4321);
    ASSERT_TRUE(client.LoadStatus(status101.data()));
    ASSERT_TRUE(client.GetStatusById(5099, &st));
    EXPECT_EQ(st.uiLoad, 4321);
}
