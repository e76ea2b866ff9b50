#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "NLib/NPacket.h"
#include "NLib/NSectorGrid.h"
#include "NLib/NSession.h"
#include "NLib/NSessionBatch.h"

namespace {

// A player on a coded link: the real send ring and coder; a full ring is recorded.
class CodedUser : public NSessionUser {
public:
    explicit CodedUser(UI32 ringSize) {
        m_link.CreateBuffers(1024, ringSize, false, true);
        m_link.GetCoderB().SetKey(kCoderBStartKey.uiKeyA, kCoderBStartKey.uiKeyB);
        SetSession(&m_link);
    }
    bool OnSendRingFull(const void* msg) override {
        Full.push_back(GetPacketType(msg));
        return NSessionUser::OnSendRingFull(msg);
    }
    // A message to this player alone, as the character's own sends write it: what the frame
    // gathered for the player goes first.
    void SendDirect(const UI8* msg) {
        if (pclSendBatch) pclSendBatch->FlushUser(this);
        if (!GetSendBuffer()->Write(msg)) OnSendRingFull(msg);
    }
    // Everything in the send ring, in order, as the network thread would send it.
    std::vector<UI8> Drain() {
        std::vector<UI8> out;
        const UI8* block = nullptr;
        UI32 length = 0;
        while (GetSendBuffer()->GetSendBlock(&block, &length)) {
            out.insert(out.end(), block, block + length);
            GetSendBuffer()->Consume(length);
        }
        return out;
    }
    std::vector<UI16> Full;

private:
    NSession m_link;
};

std::vector<UI8> Msg(UI16 type, UI32 bodySize, UI8 fill) {
    std::vector<UI8> m(kPacketHeaderSize + bodySize, fill);
    SetPacketSize(m.data(), static_cast<UI16>(m.size()));
    SetPacketType(m.data(), type);
    m[2] = 0;
    return m;
}

struct Step {
    enum Kind { Around, AroundExcept, Cell, Direct } kind;
    SI32 user;  // where the send is made (its cell), the one excepted, or the one addressed
    UI32 bodySize;
};

// Players on a 100 x 100 map of 10 x 10 cells, some sharing a cell, some in the next ones, one far
// off; rings of several sizes, so that some fill up within the script.
struct World {
    static constexpr SI32 kUsers = 6;
    World() {
        EXPECT_TRUE(area.Create(0, 10, 10, 1, 1, 0, 0, 16));
        EXPECT_TRUE(grid.Build(100, 100));
        const SI32 where[kUsers][2] = {{50, 50}, {51, 50}, {50, 61}, {40, 45}, {58, 58}, {5, 5}};
        const UI32 rings[kUsers] = {4000, 600, 100000, 300, 100000, 2000};
        for (SI32 i = 0; i < kUsers; ++i) {
            users.push_back(std::make_unique<CodedUser>(rings[i]));
            grid.Place(where[i][0], where[i][1], users.back().get(), nullptr);
        }
    }
    void Run(const std::vector<Step>& script) {
        UI8 fill = 1;
        for (const Step& s : script) {
            const std::vector<UI8> m = Msg(static_cast<UI16>(100 + fill), s.bodySize, fill);
            ++fill;
            CodedUser* u = users[static_cast<size_t>(s.user)].get();
            switch (s.kind) {
            case Step::Around: u->pclSectorCell->SendToNeighbourhood(m.data()); break;
            case Step::AroundExcept: u->pclSectorCell->SendToNeighbourhoodExcept(u, m.data()); break;
            case Step::Cell: u->pclSectorCell->SendToUsersExcept(u, m.data()); break;
            case Step::Direct: u->SendDirect(m.data()); break;
            }
        }
    }
    // the users outlive the grid, which takes them out of its cells when it goes
    std::vector<std::unique_ptr<CodedUser>> users;
    NAreaGrid area;
    NSectorGrid grid{&area};
};

std::vector<Step> Script() {
    std::vector<Step> s;
    const Step::Kind kinds[] = {Step::Around, Step::AroundExcept, Step::Cell, Step::Direct};
    // sizes both below and above the 16-byte blocks of the coder, and large ones that wrap the rings
    const UI32 sizes[] = {0, 3, 11, 16, 40, 250, 1, 90};
    for (SI32 i = 0; i < 96; ++i)
        s.push_back(Step{kinds[(i * 7 + i / 5) % 4], (i * 5 + i / 3) % World::kUsers, sizes[(i * 3) % 8]});
    return s;
}

}  // namespace

// Each player's coded bytes, their order and which messages found a full ring are the same whether
// the sends go out at once or through a batch flushed afterwards (and in between, by direct sends).
TEST(SendBatchTest, EveryPlayerGetsTheSameCodedBytesAsWithoutTheBatch) {
    const std::vector<Step> script = Script();
    World atOnce, batched;
    atOnce.Run(script);
    NSendBatch batch;
    {
        NSendBatch::Scope scope(batch);
        ASSERT_EQ(NSendBatch::Active(), &batch);
        batched.Run(script);
        EXPECT_GT(batch.GetQueuedCount(), 0u);
        // a second scope inside the first neither opens nor flushes
        NSendBatch other;
        { NSendBatch::Scope inner(other); }
        EXPECT_EQ(NSendBatch::Active(), &batch);
    }
    EXPECT_EQ(NSendBatch::Active(), nullptr);
    EXPECT_EQ(batch.GetQueuedCount(), 0u);
    bool someFull = false;
    for (SI32 i = 0; i < World::kUsers; ++i) {
        SCOPED_TRACE(i);
        const std::vector<UI8> expected = atOnce.users[static_cast<size_t>(i)]->Drain();
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(batched.users[static_cast<size_t>(i)]->Drain(), expected);
        EXPECT_EQ(batched.users[static_cast<size_t>(i)]->Full, atOnce.users[static_cast<size_t>(i)]->Full);
        someFull = someFull || !atOnce.users[static_cast<size_t>(i)]->Full.empty();
    }
    EXPECT_TRUE(someFull);
}

// Sends on a thread without an open batch are written at once; a player that goes away before the
// flush is forgotten, and the flush writes only to the others.
TEST(SendBatchTest, OtherThreadsWriteAtOnceAndAPlayerGoneIsForgotten) {
    World w;
    NSendBatch batch;
    const std::vector<UI8> m = Msg(120, 20, 7);
    {
        NSendBatch::Scope scope(batch);
        std::thread([&] {
            EXPECT_EQ(NSendBatch::Active(), nullptr);
            w.users[5]->pclSectorCell->SendToNeighbourhood(m.data());
        }).join();
        EXPECT_EQ(w.users[5]->GetSendBuffer()->GetPending(), m.size());

        w.users[0]->pclSectorCell->SendToNeighbourhood(m.data());
        EXPECT_EQ(w.users[0]->GetSendBuffer()->GetPending(), 0u);
        w.grid.Leave(w.users[1].get());
        w.users[1].reset();
    }
    EXPECT_EQ(w.users[0]->GetSendBuffer()->GetPending(), m.size());
    EXPECT_EQ(w.users[5]->GetSendBuffer()->GetPending(), m.size());
}

// A player that loses its session while standing in a cell gets nothing more from the cell's sends,
// and gets them again with a session back; what was gathered for it before goes to its own ring.
TEST(SendBatchTest, APlayerGettingOrLosingItsSessionInACellIsSentToAccordingly) {
    World w;
    CodedUser& a = *w.users[0];
    NSectorCell* cell = a.pclSectorCell;
    const SI32 withSessions = cell->GetSessionUserCount();
    NSession* link = a.GetSession();
    const std::vector<UI8> m = Msg(121, 8, 3);
    NSendBatch batch;
    {
        NSendBatch::Scope scope(batch);
        cell->SendToUsers(m.data());
        a.SetSession(nullptr);
        EXPECT_EQ(link->GetSendBuffer()->GetPending(), m.size());  // written before the session went
        cell->SendToUsers(m.data());
    }
    EXPECT_EQ(cell->GetSessionUserCount(), withSessions - 1);
    EXPECT_EQ(link->GetSendBuffer()->GetPending(), m.size());
    a.SetSession(link);
    EXPECT_EQ(cell->GetSessionUserCount(), withSessions);
    cell->SendToUsers(m.data());
    EXPECT_EQ(link->GetSendBuffer()->GetPending(), 2 * m.size());
}
