// A server character's sends to the characters around it: who receives each kind of send, when the
// server's threshold compresses, and what a full ring or an incompressible message does.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/Socket.h"
#include "tests/common/characters/CharTestSupport.h"

using namespace chartest;

namespace {

// The sender (a person at 10,10) and three persons with clients: one in its cell, one in a cell
// beside it, one further off.
class ServerCharSendTest : public CharTest {
protected:
    // These values index chars, the ids and positions in SetUp and the vectors that Receivers
    // returns, so their order is also the order of the expected flags in each case.
    enum Who { kSelf, kSameCell, kBeside, kFar, kCount };
    void SetUp() override {
        CharTest::SetUp();
        dir.MakeDir("Config");
        Start(PROGRAMMODE_SERVER);
        // With 0 nothing is compressed, whatever the size; the tests that need compression set
        // their own threshold.
        main->uiSendCompressThreshold = 0;
        const SI32 ids[kCount] = {1, 2, 3, 4};
        // Only the sender's position is fixed. The search below fills in the other three, so the
        // test does not depend on how large a cell is.
        SI32 x[kCount] = {10, 0, 0, 0}, y[kCount] = {10, 0, 0, 0};
        // the cells around the sender's, from its own grid
        for (SI32 id : ids) AddOwnSlot(id);
        Place(1, 1, KIND_HERO, 10, 10);
        // The sender must be in its cell before the search, since that cell and its neighbour list
        // decide which tiles count as same, beside and far.
        cltCharServer* probe = Server(1);
        probe->EnterCell();
        NSectorGrid* grid = probe->pclSectorGrid;
        NSectorCell* own = probe->pclSectorCell;
        ASSERT_NE(own, nullptr);
        bool same = false, beside = false, far = false;
        for (SI32 tx = 0; tx < 40; ++tx)
            for (SI32 ty = 0; ty < 40; ++ty) {
                NSectorCell* c = grid->CellAt(tx, ty);
                // The sender's own tile is left out, so the second person shares the cell but not
                // the tile. The first match of the scan is kept.
                if (c == own && !same && (tx != 10 || ty != 10)) same = true, x[kSameCell] = tx, y[kSameCell] = ty;
                if (!c || c == own) continue;
                bool near = false;
                for (SI32 i = 0; i < own->siNeighbourCount; ++i) near |= own->pclNeighbours[i] == c;
                if (near && !beside) beside = true, x[kBeside] = tx, y[kBeside] = ty;
                if (!near && !far) far = true, x[kFar] = tx, y[kFar] = ty;
            }
        // A role not found would stay at 0,0 and be tested in the wrong cell. A fatal failure in
        // SetUp keeps the test body from running.
        ASSERT_TRUE(same && beside && far);
        for (SI32 w = 0; w < kCount; ++w) {
            if (w != kSelf) Place(ids[w], ids[w], KIND_HERO, x[w], y[w]);
            chars[w] = Server(ids[w]);
            ASSERT_NE(chars[w], nullptr);
            Client(ids[w]);
            chars[w]->EnterCell();
        }
    }
    // Who received the message since the last look, each message as its client restored it.
    std::vector<bool> Receivers(const std::vector<UI8>& expected) {
        // Clearing each client after reading it makes the next call see new messages only. Two
        // equal messages count the same as one, because only emptiness and content are looked at.
        std::vector<bool> out;
        for (SI32 w = 0; w < kCount; ++w) {
            OwnClient& c = Client(chars[w]->GetId());
            const auto got = c.All();
            out.push_back(!got.empty());
            for (const auto& m : got) EXPECT_EQ(m, expected) << "to " << w;
            c.clear();
        }
        return out;
    }
    // Drains the bytes waiting in the send ring as they would go out, without restoring them, so
    // that compression stays visible. The data can come in several blocks, and consuming each one
    // moves the loop on.
    std::vector<UI8> Raw(SI32 w) {
        std::vector<UI8> out;
        NSendBuffer* ring = Client(chars[w]->GetId()).Session().GetSendBuffer();
        const UI8* block;
        UI32 length;
        while (ring->GetSendBlock(&block, &length)) {
            out.insert(out.end(), block, block + length);
            ring->Consume(length);
        }
        return out;
    }

    cltCharServer* chars[kCount] = {};
};

}  // namespace

TEST_F(ServerCharSendTest, EachSendReachesItsCells) {
    const auto m = TestMessage(400, 60, false);
    using V = std::vector<bool>;
    struct Case {
        const char* name;
        // The lambdas capture nothing and so convert to plain function pointers, which lets each
        // row carry its own call.
        SI32 (*send)(cltCharServer*, const UI8*);
        V receivers;  // self, same cell, beside, far
    };
    // Flag 0 stays within the sender's cell and leaves the sender out, flag 1 covers the cell and
    // its neighbours with the sender, and the send to others is flag 1 without the sender.
    const Case cases[] = {
        {"flag 0", [](cltCharServer* s, const UI8* b) { return s->SendClientMsg(b, 0); }, V{false, true, false, false}},
        {"flag 1", [](cltCharServer* s, const UI8* b) { return s->SendClientMsg(b, 1); }, V{true, true, true, false}},
        {"others", [](cltCharServer* s, const UI8* b) { return s->SendClientMsgToOthers(b); }, V{false, true, true, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.send(chars[kSelf], m.data()), 1) << c.name;
        EXPECT_EQ(Receivers(m), c.receivers) << c.name;
    }
    // a character in no cell sends nothing
    chars[kSelf]->LeaveCell();
    for (const Case& c : cases) {
        EXPECT_EQ(c.send(chars[kSelf], m.data()), 0) << c.name;
        EXPECT_EQ(Receivers(m), (V{false, false, false, false})) << c.name;
    }
}

TEST_F(ServerCharSendTest, TheThresholdCompressesFromItsSizeUpAndTheCopyRestores) {
    const auto fixture = TestMessage(401, 300, true);
    struct Case {
        UI16 threshold;
        UI32 size;
        bool compressed;
    };
    // A threshold of 0 means off, and otherwise the size equal to it is the first that compresses:
    // with 200, 199 bytes go plain and 200 are packed.
    for (const Case& c : {Case{0, 300, false}, Case{200, 199, false}, Case{200, 200, true}, Case{200, 300, true}}) {
        main->uiSendCompressThreshold = c.threshold;
        auto m = fixture;
        m.resize(c.size);
        // The header carries the size, so it has to be rewritten after the message is cut.
        SetPacketSize(m.data(), static_cast<UI16>(c.size));
        EXPECT_EQ(chars[kSelf]->SendClientMsg(m.data(), 1), 1);
        const auto raw = Raw(kSameCell);
        ASSERT_GE(raw.size(), kPacketHeaderSize);
        EXPECT_EQ((GetPacketType(raw.data()) & kPacketCompressed) != 0, c.compressed) << c.threshold << " " << c.size;
        NClientRestoreBuffer restored;
        const UI8* plain = RestoreMsg(raw.data(), restored);
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(std::vector<UI8>(plain, plain + GetPacketSize(plain)), m);
        // The send reached these two rings as well; they are emptied so that the next case starts
        // clean.
        Raw(kSelf);
        Raw(kBeside);
    }
}

TEST_F(ServerCharSendTest, AMonstersOwnSendIsPlainWhileItsSendToOthersIsCompressed) {
    main->uiSendCompressThreshold = 200;
    Place(8500, 8500, KIND_WOLF, 10, 10);
    cltCharServer* wolf = Server(8500);
    wolf->EnterCell();
    const auto m = TestMessage(402, 300, true);
    wolf->SendClientMsg(m.data(), 1);
    // The 300 bytes are above the threshold of 200, yet arrive unchanged. The wolf stands on the
    // sender's tile, so the person there receives both of its sends.
    EXPECT_EQ(Raw(kSelf), m);
    wolf->SendClientMsgToOthers(m.data());
    const auto packed = Raw(kSelf);
    ASSERT_GE(packed.size(), kPacketHeaderSize);
    EXPECT_EQ(GetPacketType(packed.data()), 402 | kPacketCompressed);
    EXPECT_LT(packed.size(), m.size());
}

TEST_F(ServerCharSendTest, AnIncompressibleMessageGoesPlainAndAFullRingClosesOnlyItsLink) {
    main->uiSendCompressThreshold = 200;
    // compressed it would not fit the shared buffer
    const auto noise = TestMessage(403, 11004, false);
    chars[kSelf]->SendClientMsg(noise.data(), 1);
    EXPECT_EQ(Raw(kSameCell), noise);
    Raw(kSelf);
    Raw(kBeside);

    // a ring with room for less than the message, on a link of its own
    NSession& slow = Client(chars[kSameCell]->GetId()).Session();
    // The send ring holds 100 bytes and the message has 150, so not even the first send fits.
    slow.CreateBuffers(1024, 100, false, false);
    slow.SetState(SESSION_STATE_NONE);
    ASSERT_TRUE(slow.Attach(platform::CreateTcpSocket(), platform::SockAddrV4{}));
    slow.SetState(SESSION_STATE_ESTABLISHED);
    const auto m = TestMessage(404, 150, false);
    // The result is 1 although one receiver is cut off, so it says nothing about a single link.
    EXPECT_EQ(chars[kSelf]->SendClientMsg(m.data(), 1), 1);
    EXPECT_EQ(chars[kSelf]->SendClientMsg(m.data(), 1), 1);
    // the slow reader's link is closed, not fed a stream with a gap; the others get both
    EXPECT_EQ(slow.GetState(), SESSION_STATE_CLOSING);
    EXPECT_TRUE(Raw(kSameCell).empty());
    std::vector<UI8> twice = m;
    twice.insert(twice.end(), m.begin(), m.end());
    EXPECT_EQ(Raw(kSelf), twice);
    EXPECT_EQ(Raw(kBeside), twice);
    const std::string log = dir.Read("Config/ErrorLog.log");
    const size_t line = log.find("SendNetMsg dropped cmd:404 size:150");
    EXPECT_NE(line, std::string::npos) << log;
    // The second search starts behind the first hit. The second send finds the link already
    // closing and must add no further line.
    EXPECT_EQ(log.find("SendNetMsg dropped", line + 1), std::string::npos) << "logged once: " << log;
}
