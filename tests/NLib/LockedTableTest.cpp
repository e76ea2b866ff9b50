/*
 * Checks a table that numbers its slots from 0 and hands them out through a free queue: PopFree
 * marks a slot as in use, and PushFree clears it and makes it available again. Creating the table
 * again starts over, whatever was still taken. A table without slots can list nodes owned by
 * another table.
 */
#include <gtest/gtest.h>

#include "NLib/cltLockedTable.h"

TEST(cltLockedTable, CreateNumbersFreeNodesAndRecreateStartsOver) {
    cltLockedTable t;
    ASSERT_TRUE(t.Create(3, true));
    EXPECT_EQ(t.GetSlotCount(), 3);
    EXPECT_EQ(t.GetFreeQueue()->GetCount(), 3);
    EXPECT_EQ(t.GetUsedQueue()->GetCount(), 0);
    EXPECT_EQ(t.GetSlot(3), nullptr);
    EXPECT_EQ(t.GetSlot(-1), nullptr);

    int object = 7;
    cltSlotNode* a = t.PopFree();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetIndex(), 0);
    EXPECT_TRUE(a->IsInUse());
    a->pObject = &object;
    EXPECT_EQ(a->Get<int>(), &object);
    EXPECT_EQ(t.PopFree()->GetIndex(), 1);
    EXPECT_EQ(t.PopFree()->GetIndex(), 2);
    EXPECT_EQ(t.PopFree(), nullptr);

    t.PushFree(a);
    EXPECT_FALSE(a->IsInUse());
    EXPECT_EQ(a->pObject, nullptr);
    // All three slots had been taken, so the returned one is the only node the queue can give.
    EXPECT_EQ(t.PopFree(), a);

    ASSERT_TRUE(t.Create(2, true));
    EXPECT_EQ(t.GetFreeQueue()->GetCount(), 2);
    // Slot 0 was in use just before the second Create, so this shows that its state does not carry
    // over.
    EXPECT_FALSE(t.GetSlot(0)->IsInUse());
}

TEST(cltLockedTable, TableWithoutSlotsListsForeignNodesAndBadCountsFail) {
    cltLockedTable owner, cell;
    ASSERT_TRUE(owner.Create(2, true));
    ASSERT_TRUE(cell.Create(0, false));
    EXPECT_EQ(cell.GetSlotCount(), 0);
    EXPECT_EQ(cell.PopFree(), nullptr);
    cltSlotNode* n = owner.PopFree();
    cell.GetUsedQueue()->Push(n);
    EXPECT_EQ(cell.GetUsedQueue()->GetFirst(), n);
    // The node is unlinked here first and only then goes back to the free queue of its owner.
    cell.GetUsedQueue()->Remove(n);
    owner.PushFree(n);
    EXPECT_EQ(owner.GetFreeQueue()->GetCount(), 2);

    cltLockedTable bad;
    // One below and one above the permitted range; both fail before any queue is made, and the
    // maximum itself works.
    EXPECT_FALSE(bad.Create(-1, true));
    EXPECT_FALSE(bad.Create(cltLockedTable::kMaxSlots + 1, true));
    EXPECT_EQ(bad.GetFreeQueue(), nullptr);
    EXPECT_TRUE(bad.Create(cltLockedTable::kMaxSlots, true));
    EXPECT_EQ(bad.GetSlot(cltLockedTable::kMaxSlots - 1)->GetIndex(), 65535);
}
