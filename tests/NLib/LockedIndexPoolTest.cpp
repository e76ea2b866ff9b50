/*
 * Checks a pool that numbers its slot nodes from 0 and moves them between a free queue and their
 * current holder. TakeFree marks a node as in use and Release clears it and queues it at the end
 * again, so slots are reused in first-in, first-out order. A pool can also be created without
 * nodes, to list nodes that belong to another pool. The last test has several threads share one
 * pool to show that no slot is handed out twice or lost.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include "NLib/NLockedIndexPool.h"

namespace {

// Pops from the queue directly instead of through TakeFree, and turns an empty queue into -1,
// which no slot uses.
SI32 PopIndex(NLockedIndexPool& pool) {
    auto* node = static_cast<cltSlotNode*>(pool.GetFreeQueue()->Pop());
    return node ? node->GetIndex() : -1;
}

}  // namespace

TEST(NLockedIndexPool, CreateQueuesTheSlotsInOrderAndASecondCreateStartsOver) {
    NLockedIndexPool pool;
    ASSERT_TRUE(pool.Create(3, true));
    EXPECT_EQ(pool.GetCount(), 3);
    EXPECT_EQ(pool.GetUsedQueue()->GetCount(), 0);
    for (SI32 i = 0; i < 3; ++i) EXPECT_FALSE(pool.GetNode(i)->IsInUse());
    EXPECT_EQ(PopIndex(pool), 0);
    EXPECT_EQ(PopIndex(pool), 1);
    EXPECT_EQ(PopIndex(pool), 2);
    EXPECT_EQ(PopIndex(pool), -1);

    // the first set of queues and nodes goes: the new pool holds only its own two
    pool.AttachAuxQueue(std::make_unique<NLockedQueue>());
    // The attached queue and buffer belong to the pool from here on, so the second Create has
    // something extra to discard.
    auto buffer = std::make_unique<NLockedBuffer>();
    buffer->pBuffer.reset(new UI8[64]);
    pool.AttachLockedBuffer(std::move(buffer));
    ASSERT_TRUE(pool.Create(2, true));
    EXPECT_EQ(pool.GetAuxQueue(), nullptr);
    EXPECT_EQ(pool.GetLockedBuffer(), nullptr);
    EXPECT_EQ(pool.GetFreeQueue()->GetCount(), 2);
    EXPECT_EQ(pool.GetNode(2), nullptr);
    EXPECT_EQ(pool.GetNode(-1), nullptr);
}

TEST(NLockedIndexPool, WithoutNodesOnlyTheQueuesAreMadeAndForeignNodesCanBeListed) {
    NLockedIndexPool owner, cell;
    ASSERT_TRUE(owner.Create(2, true));
    ASSERT_TRUE(cell.Create(5, false));
    EXPECT_EQ(cell.GetCount(), 0);
    ASSERT_NE(cell.GetUsedQueue(), nullptr);
    EXPECT_EQ(cell.GetFreeQueue()->GetCount(), 0);
    // The free queue exists but is empty, so taking gives null although a count of 5 was passed.
    EXPECT_EQ(cell.TakeFree(), nullptr);

    cltSlotNode* n = owner.TakeFree();
    ASSERT_NE(n, nullptr);
    cell.GetUsedQueue()->Push(n);
    EXPECT_EQ(cell.GetUsedQueue()->GetFirst(), n);
    // The node has to leave the borrowed list before its owner gets it back and queues it as free.
    cell.GetUsedQueue()->Remove(n);
    owner.Release(n);
    EXPECT_EQ(owner.GetFreeQueue()->GetCount(), 2);

    NLockedIndexPool bad;
    EXPECT_FALSE(bad.Create(-1, true));
    EXPECT_FALSE(bad.Create(NLockedIndexPool::kMaxSlots + 1, true));
    EXPECT_EQ(bad.GetFreeQueue(), nullptr);
    EXPECT_TRUE(bad.Create(NLockedIndexPool::kMaxSlots, true));
    // Slots count from 0, so the largest permitted pool ends at index 65535.
    EXPECT_EQ(bad.GetNode(NLockedIndexPool::kMaxSlots - 1)->GetIndex(), 65535);
}

TEST(NLockedIndexPool, ReleaseClearsTheNodeAndASecondReleaseDoesNotQueueItTwice) {
    NLockedIndexPool pool;
    ASSERT_TRUE(pool.Create(2, true));
    int object = 7;
    cltSlotNode* a = pool.TakeFree();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->IsInUse());
    a->pObject = &object;
    EXPECT_EQ(a->Get<int>(), &object);
    pool.Release(a);
    EXPECT_FALSE(a->IsInUse());
    EXPECT_EQ(a->pObject, nullptr);
    // The node is no longer in use, so this call must change nothing: the count below stays 2 and
    // does not become 3.
    pool.Release(a);
    pool.Release(nullptr);
    EXPECT_EQ(pool.GetFreeQueue()->GetCount(), 2);
    // Slot 1 was never taken and is now at the front; the released node waits behind it.
    EXPECT_EQ(pool.TakeFree()->GetIndex(), 1);
    EXPECT_EQ(pool.TakeFree(), a);
    EXPECT_EQ(pool.TakeFree(), nullptr);
}

// Eight threads take and give back slots as fast as they can: no slot is lost or held twice, and
// every node is free at the end.
TEST(NLockedIndexPool, EightThreadsLoseNoSlot) {
    constexpr SI32 kSlots = 64;
    constexpr int kThreads = 8;
    constexpr int kRounds = 20000;
    NLockedIndexPool pool;
    ASSERT_TRUE(pool.Create(kSlots, true));
    // One counter per slot, giving the number of threads that hold it at the moment.
    std::vector<std::atomic<int>> holders(kSlots);
    std::atomic<int> doubleHeld{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int r = 0; r < kRounds; ++r) {
                cltSlotNode* node = pool.TakeFree();
                if (!node) continue;
                // fetch_add returns the value before the addition, so anything but 0 means another
                // thread holds this slot too. The counter goes down again before Release, because
                // the next holder may come right after it.
                if (holders[node->GetIndex()].fetch_add(1) != 0) ++doubleHeld;
                if (!node->IsInUse()) ++doubleHeld;
                holders[node->GetIndex()].fetch_sub(1);
                pool.Release(node);
            }
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(doubleHeld.load(), 0);
    EXPECT_EQ(pool.GetFreeQueue()->GetCount(), kSlots);
    // Draining into a set counts distinct indexes: 64 nodes with a repeated index would leave
    // fewer than 64 entries.
    std::set<SI32> seen;
    while (cltSlotNode* n = pool.TakeFree()) seen.insert(n->GetIndex());
    EXPECT_EQ(seen.size(), static_cast<size_t>(kSlots));
}
