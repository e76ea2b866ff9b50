/*
 * Checks two containers: a queue that links elements owned by the caller, and a ring of fixed
 * capacity that stores plain pointers. The queue must keep its ends, links and count right when
 * elements leave from the front, the middle or the back. The ring must refuse a push when full and
 * a pop when empty, and keep its order across the wrap and between two threads.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "NLib/NLockedQueue.h"

TEST(NLockedQueue, PushPopAndRemoveKeepFifoOrderAndCount) {
    // The elements outlive the queue's use of them; the queue only links them, so one can be
    // pushed again after it has left.
    NPoolElement e[4];
    for (UI16 i = 0; i < 4; ++i) e[i].SetIndex(i);
    NLockedQueue q;
    EXPECT_EQ(q.Pop(), nullptr);
    q.Push(&e[0]);
    EXPECT_EQ(q.Pop(), &e[0]);  // a queue of one empties
    EXPECT_EQ(q.GetCount(), 0);
    EXPECT_EQ(q.GetFirst(), nullptr);
    q.Push(&e[0]);
    EXPECT_EQ(q.GetFirst(), &e[0]);
    EXPECT_EQ(q.GetLast(), &e[0]);
    for (int i = 1; i < 4; ++i) q.Push(&e[i]);
    q.Remove(&e[2]);  // middle
    q.Remove(&e[3]);  // last
    EXPECT_EQ(q.GetCount(), 2);
    EXPECT_EQ(q.GetLast(), &e[1]);
    EXPECT_EQ(q.Pop(), &e[0]);
    // With its predecessor popped, e[1] is the new front and must not point back to it.
    EXPECT_EQ(e[1].GetPrev(), nullptr);
    q.Push(&e[3]);
    q.Remove(&e[1]);  // first
    EXPECT_EQ(q.Pop(), &e[3]);
    EXPECT_EQ(q.Pop(), nullptr);
    q.Push(&e[2]);
    q.Clear();
    EXPECT_EQ(q.GetCount(), 0);
    EXPECT_EQ(q.Pop(), nullptr);

    // SetInUse returns the previous state, which lets a caller see whether the element was taken
    // before.
    EXPECT_EQ(e[0].SetInUse(1), 0);
    EXPECT_TRUE(e[0].IsInUse());
    EXPECT_EQ(e[0].SetInUse(0), 1);
}

TEST(NLockedRing, FullAndEmptyAndReusableAfterPops) {
    NLockedRing ring;
    void* out = nullptr;
    EXPECT_FALSE(ring.Push(&out));  // not created: no room
    ring.Create(3);
    int items[5];
    // Several rounds: every pop must give its slot back, across the wrap.
    for (int round = 0; round < 4; ++round) {
        // Odd rounds store the items one place further on, items 1 to 3 instead of 0 to 2, so a
        // pointer left over from the previous round would be noticed.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(ring.Push(&items[i + round % 2])) << round;
        EXPECT_FALSE(ring.Push(&items[4]));
        EXPECT_EQ(ring.GetCount(), 3u);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(ring.Pop(&out));
            EXPECT_EQ(out, &items[i + round % 2]);
        }
        EXPECT_FALSE(ring.Pop(&out));
        ASSERT_TRUE(ring.Push(&items[0]));  // shifts the positions for the next round
        ASSERT_TRUE(ring.Pop(&out));
    }
    ring.Create(2);
    EXPECT_EQ(ring.GetCount(), 0u);
    EXPECT_EQ(ring.GetCapacity(), 2u);
}

TEST(NLockedRing, OneProducerOneConsumerLoseNothing) {
    NLockedRing ring;
    ring.Create(8);
    constexpr intptr_t kItems = 20000;
    std::thread producer([&] {
        // The counter moves only after a successful push, so a full ring delays an item and never
        // skips it. Counting starts at 1, which keeps null out of the ring.
        for (intptr_t i = 1; i <= kItems;)
            if (ring.Push(reinterpret_cast<void*>(i))) ++i;
            else std::this_thread::yield();
    });
    intptr_t next = 1;
    while (next <= kItems) {
        void* p;
        if (ring.Pop(&p)) {
            // Comparing with the next expected number catches a lost, repeated or reordered item
            // at once.
            ASSERT_EQ(reinterpret_cast<intptr_t>(p), next);
            ++next;
        } else {
            std::this_thread::yield();
        }
    }
    producer.join();
    EXPECT_EQ(ring.GetCount(), 0u);
}
