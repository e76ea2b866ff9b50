// The bounded body view the handlers read through, and the list of the registered message types.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "common/protocol/MsgTypes.h"
#include "common/protocol/MsgView.h"

namespace {

std::vector<UI8> Message(UI16 type, const std::vector<UI8>& body) {
    std::vector<UI8> m(kPacketHeaderSize + body.size());
    SetPacketSize(m.data(), static_cast<UI16>(m.size()));
    SetPacketType(m.data(), type);
    if (!body.empty()) std::memcpy(m.data() + kPacketHeaderSize, body.data(), body.size());
    return m;
}

TEST(MsgView, FieldsPastTheStatedSizeReadAsZeroAndRecordsAsMissing) {
    // the buffer is longer than the header says: the view keeps to the header
    std::vector<UI8> m = Message(1, {0x11, 0x22, 0x33, 0x44, 0x55, 0x66});
    m.resize(m.size() + 8, 0xEE);
    const MsgView v(m.data());
    EXPECT_EQ(v.Size(), 6u);
    EXPECT_EQ(v.Get<UI32>(0), 0x44332211u);
    EXPECT_EQ(v.Get<UI16>(4), 0x6655);
    EXPECT_EQ(v.Get<UI32>(4), 0u);           // two bytes short
    EXPECT_EQ(v.Get<UI8>(0xFFFFFFFF), 0u);   // no wrap-around
    UI32 out = 7;
    EXPECT_FALSE(v.Read(3, &out));
    EXPECT_EQ(out, 7u);
    EXPECT_TRUE(v.Read(2, &out));
    EXPECT_EQ(out, 0x66554433u);

    std::vector<UI8> cut = Message(1, {});
    SetPacketSize(cut.data(), 2);  // below the header
    EXPECT_EQ(MsgView(cut.data()).Size(), 0u);
}

TEST(MsgView, TextsStopAtTheirZeroTheirFieldAndTheBody) {
    const std::vector<UI8> m = Message(2, {'a', 'b', 0, 'c', 'd', 'e', 'f', 'g'});
    const MsgView v(m.data());
    char out[8];
    struct Case {
        UI32 offset, width;
        size_t size;
        const char* want;
    } cases[] = {
        {0, 8, sizeof out, "ab"},   // its zero
        {3, 2, sizeof out, "cd"},   // its field
        {3, 20, sizeof out, "cdefg"},  // the body's end
        {3, 20, 3, "cd"},           // the destination
        {9, 4, sizeof out, ""},     // past the body
    };
    for (const Case& c : cases) {
        std::memset(out, 'x', sizeof out);
        v.Text(c.offset, c.width, out, c.size);
        EXPECT_STREQ(out, c.want) << c.offset << " " << c.width;
    }
}

TEST(MsgView, CountsClampToTheItemsPresentAndTheDestination) {
    const std::vector<UI8> body(4 + 3 * 10);
    const MsgView v(body.data(), static_cast<UI32>(body.size()));
    EXPECT_EQ(v.Count(100, 4, 10, 50), 3);  // the bytes present
    EXPECT_EQ(v.Count(100, 4, 10, 2), 2);   // the destination
    EXPECT_EQ(v.Count(-1, 4, 10, 50), 0);
    EXPECT_EQ(v.Count(3, 40, 10, 50), 0);   // offset past the body
}

TEST(MsgTypes, TheListIsInTypeOrderAndEachBlockHoldsTheTypesItRegisters) {
    UI32 previous = 0;
    std::map<UI16, UI16> perBlock;
    for (const sMsgTypeEntry& e : kMsgTypes) {
        EXPECT_TRUE(e.uiType > previous || (previous == 0 && &e == kMsgTypes)) << e.uiType;
        EXPECT_LT(e.uiType, 8209);
        EXPECT_EQ(FindMsgType(e.uiType), &e);
        ASSERT_EQ(std::strncmp(e.pszName, "GAMEMSG_RESPONSE_", 17), 0) << e.uiType;
        previous = e.uiType;
        ++perBlock[e.uiType / 100 * 100];
    }
    EXPECT_EQ(FindMsgType(2), nullptr);
    // types whose handlers are not named yet: their blocks' owners add them
    const std::map<UI16, UI16> unnamed = {};
    UI32 registered = 0;
    for (const sMsgBlockEntry& b : kMsgBlocks) {
        registered += b.uiCount;
        const UI16 missing = unnamed.count(b.uiBlock) ? unnamed.at(b.uiBlock) : 0;
        EXPECT_EQ(perBlock[b.uiBlock] + missing, b.uiCount) << b.uiBlock;
        for (const sMsgTypeEntry& e : kMsgTypes)
            if (e.uiType / 100 * 100 == b.uiBlock) {
                EXPECT_GE(e.uiType, b.uiFirst);
                EXPECT_LE(e.uiType, b.uiLast);
            }
        perBlock.erase(b.uiBlock);
    }
    EXPECT_EQ(registered, 648u);
    EXPECT_TRUE(perBlock.empty()) << "a type outside every block";
}

}  // namespace
