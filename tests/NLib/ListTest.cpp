/*
 * Checks the linked list, the two-list node pool built on it, and the record lists that store
 * copies of fixed-size records. Nodes carry a one-letter label, so a whole list can be compared as
 * a string such as "xabc". Labels reads the list in both directions, which makes each such
 * comparison check the back links and the count as well. Much of the checking concerns ownership:
 * nodes that are removed or refused belong to the caller again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NLib/NList.h"

namespace {

// The buffer holds exactly one byte, the label. The caller owns the node until a list or pool
// takes it.
NListNode* Labelled(char c) {
    auto* n = new NListNode(1);
    n->SetData(&c, 1);
    return n;
}

std::string Labels(const NList& list) {
    std::string s;
    for (NListNode* n = list.GetFirst(); n; n = n->GetNext()) s += char(*n->GetDataPointer());
    std::string back;
    // Walking from the tail and inserting at the front must rebuild the same string; a wrong
    // previous pointer gives a different one although the forward walk looks right.
    for (NListNode* n = list.GetLast(); n; n = n->GetPrev()) back.insert(back.begin(), char(*n->GetDataPointer()));
    EXPECT_EQ(s, back) << "links disagree";
    EXPECT_EQ(SI32(s.size()), list.GetCount());
    return s;
}

}  // namespace

TEST(NList, InsertAtHeadTailAndBetween) {
    struct Case {
        SI32 position;
        const char* want;
    } cases[] = {{0, "xabc"}, {1, "axbc"}, {2, "abxc"}, {3, "abcx"}};
    // Positions run from 0 to the count inclusive: with three nodes, 3 appends and gives "abcx".
    for (const Case& c : cases) {
        NList list;
        for (char l : std::string("abc")) list.AddTail(Labelled(l));
        ASSERT_TRUE(list.InsertAt(c.position, Labelled('x')));
        EXPECT_EQ(Labels(list), c.want);
    }
    NList list;
    NListNode* stray = Labelled('y');
    // Position 1 lies beyond the end of an empty list. The refused node stays with the caller, who
    // has to delete it.
    EXPECT_FALSE(list.InsertAt(1, stray));
    EXPECT_EQ(list.GetCount(), 0);
    delete stray;
}

TEST(NList, InsertBeforeAMemberOrAtTheEnd) {
    for (int at = 0; at <= 3; ++at) {
        NList list;
        NListNode* nodes[3];
        for (int i = 0; i < 3; ++i) list.AddTail(nodes[i] = Labelled(char('a' + i)));
        // A null reference node means the end of the list. For at = 1 the new node goes before
        // 'b', giving "axbc"; for at = 3 it gives "abcx".
        list.InsertBefore(at < 3 ? nodes[at] : nullptr, Labelled('x'));
        std::string want = "abc";
        want.insert(want.begin() + at, 'x');
        EXPECT_EQ(Labels(list), want);
    }
    NList empty;
    empty.InsertBefore(nullptr, Labelled('x'));
    EXPECT_EQ(Labels(empty), "x");
}

TEST(NList, RemoveUnlinksFromAnywhereAndNodesKeepTheirData) {
    NList list;
    for (char l : std::string("abcd")) list.AddTail(Labelled(l));
    list.AddHead(Labelled('z'));
    // The list is now z, a, b, c, d, so two steps from the head reach 'b'.
    NListNode* b = list.GetFirst()->GetNext()->GetNext();
    // Remove only unlinks. The node and its data stay valid and belong to the test, which uses
    // them below and deletes them at the end.
    list.Remove(b);
    EXPECT_EQ(b->GetNext(), nullptr);
    EXPECT_EQ(Labels(list), "zacd");
    // The removed end nodes, 'z' and 'd', are handed over to the caller, so they are deleted here.
    delete list.RemoveHead();
    delete list.RemoveTail();
    EXPECT_EQ(Labels(list), "ac");

    UI8 out[4];
    UI32 len = 0;
    EXPECT_EQ(b->GetData(out, &len), 1u);
    EXPECT_EQ(out[0], 'b');
    const UI8 big[2] = {1, 2};
    EXPECT_FALSE(b->SetData(big, 2));  // above the buffer's capacity
    EXPECT_EQ(b->GetNodeData()->GetLength(), 1u);
    b->Reset();
    EXPECT_EQ(b->GetNodeData()->GetLength(), 0u);
    delete b;

    NListNode bare;  // no buffer
    EXPECT_FALSE(bare.SetData(big, 1));
    EXPECT_EQ(bare.GetData(out, nullptr), 0u);

    list.AddNodes(3, 8);
    // The two remaining nodes, 'a' and 'c', plus three new ones.
    EXPECT_EQ(list.GetCount(), 5);
    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.RemoveHead(), nullptr);
}

// Runs the eight move operations from one table, in two situations. With both lists filled, a node
// goes from the named end of one list to the named end of the other. With the source list empty, a
// recycling pool takes a node from the far end of the destination and puts it back at the
// operation's target end: GetFree turns used "abc" into "bca", while FreeHeadToUsedHead turns it
// into "cab".
TEST(NNodePool, MovesTakeAndPutAtTheStatedEnds) {
    using Op = NListNode* (NNodePool::*)();
    struct Case {
        const char* name;
        Op op;
        bool toUsed;
        char moved;  // with both lists full: used "abc", free "xyz"
        const char* used;
        const char* free;
        char recycled;  // source list empty, recycling on
        const char* other;
    } cases[] = {
        {"GetFree", &NNodePool::GetFree, true, 'x', "abcx", "yz", 'a', "bca"},
        {"FreeHeadToUsedHead", &NNodePool::FreeHeadToUsedHead, true, 'x', "xabc", "yz", 'c', "cab"},
        {"FreeTailToUsedHead", &NNodePool::FreeTailToUsedHead, true, 'z', "zabc", "xy", 'c', "cab"},
        {"FreeTailToUsedTail", &NNodePool::FreeTailToUsedTail, true, 'z', "abcz", "xy", 'a', "bca"},
        {"GetUsed", &NNodePool::GetUsed, false, 'a', "bc", "xyza", 'x', "yzx"},
        {"UsedHeadToFreeHead", &NNodePool::UsedHeadToFreeHead, false, 'a', "bc", "axyz", 'z', "zxy"},
        {"UsedTailToFreeHead", &NNodePool::UsedTailToFreeHead, false, 'c', "ab", "cxyz", 'z', "zxy"},
        {"UsedTailToFreeTail", &NNodePool::UsedTailToFreeTail, false, 'c', "ab", "xyzc", 'x', "yzx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool toUsed = c.toUsed;
        {
            NNodePool pool(false);
            for (char l : std::string("abc")) pool.PutUsed(Labelled(l));
            for (char l : std::string("xyz")) pool.PutFree(Labelled(l));
            NListNode* n = (pool.*c.op)();
            ASSERT_NE(n, nullptr);
            EXPECT_EQ(char(*n->GetDataPointer()), c.moved);
            EXPECT_EQ(Labels(*pool.GetUsedList()), c.used);
            EXPECT_EQ(Labels(*pool.GetFreeList()), c.free);
        }
        for (bool recycle : {false, true}) {
            NNodePool pool(recycle);
            // Only the destination side holds nodes.
            for (char l : std::string(toUsed ? "abc" : "xyz"))
                toUsed ? pool.PutUsed(Labelled(l)) : pool.PutFree(Labelled(l));
            NListNode* n = (pool.*c.op)();
            NList& dest = toUsed ? *pool.GetUsedList() : *pool.GetFreeList();
            // Without recycling an empty source gives null, and the destination must stay as it
            // was.
            if (!recycle) {
                EXPECT_EQ(n, nullptr);
                EXPECT_EQ(Labels(dest), toUsed ? "abc" : "xyz");
                continue;
            }
            ASSERT_NE(n, nullptr);
            EXPECT_EQ(char(*n->GetDataPointer()), c.recycled);
            EXPECT_EQ(Labels(dest), c.other);
        }
    }
}

TEST(NNodePool, FillTakeAndReleaseAll) {
    NNodePool pool(false);
    pool.Fill(4, 16);
    EXPECT_EQ(pool.GetFreeCount(), 4);
    NListNode* a = pool.GetFree();
    NListNode* b = pool.GetFree();
    pool.GetFree();
    EXPECT_EQ(pool.GetUsedCount(), 3);
    EXPECT_EQ(pool.TakeUsedHead(), a);
    // TakeUsedHead removed the node from the pool altogether. Putting it back at the front
    // restores the order a, b and the third node, on which the checks after ReleaseAll depend.
    pool.PutUsedFront(a);
    pool.ReleaseAll();
    EXPECT_EQ(pool.GetUsedCount(), 0);
    EXPECT_EQ(pool.GetFreeCount(), 4);
    // One node was never taken, so it stays first in the free list and the used ones follow it.
    EXPECT_EQ(pool.GetFreeList()->GetFirst()->GetNext(), a);  // used nodes appended, first on
    EXPECT_EQ(pool.GetFreeList()->GetFirst()->GetNext()->GetNext(), b);
    NListNode* t = pool.TakeFreeTail();
    pool.PutFreeFront(t);
    EXPECT_EQ(pool.GetFreeList()->GetFirst(), t);
}

// An add returns the new number of records, or 0 when it refuses. Records come out in the order
// they went in, and parts the caller did not supply read as zero.
TEST(NRecordList, DataListAddsWholeZeroedNodesInOrder) {
    NDataRecordList list;
    UI8 item[kItemRecordSize];
    memset(item, 0x5A, sizeof item);
    EXPECT_EQ(list.Add(7, 70, item), 1);
    EXPECT_EQ(list.AddHeader3(8, 80, 81), 2);
    EXPECT_EQ(list.AddHeader4(9, 90, 91, 92, nullptr), 3);
    UI8 data[kRecordDataSize + 1] = {1, 2, 3};
    EXPECT_EQ(list.AddData(data, kRecordDataSize + 1), 0);  // refused
    // The result is 4, not 5, because the oversized record before it was not stored.
    EXPECT_EQ(list.AddData(data, 3), 4);

    sRecordHeader h;
    ASSERT_TRUE(list.PopHeader(&h));
    EXPECT_EQ(h.siValue1, 7);
    EXPECT_EQ(h.siValue2, 70);
    EXPECT_EQ(h.siValue3, 0);
    EXPECT_EQ(h.siValue4, 0);
    EXPECT_EQ(memcmp(h.item, item, sizeof item), 0);
    ASSERT_TRUE(list.PopHeader(&h));
    EXPECT_EQ(h.siValue3, 81);
    EXPECT_EQ(h.item[0], 0);
    ASSERT_TRUE(list.PopHeader(&h));
    EXPECT_EQ(h.siValue4, 92);
    UI8 out[kRecordDataSize];
    UI32 len = 0;
    ASSERT_TRUE(list.PopData(out, &len));
    EXPECT_EQ(len, 3u);
    EXPECT_EQ(out[2], 3);

    // The fill pattern lets the failed pop be told apart from one that copies zeros: siValue1 must
    // still hold 0x7777.
    memset(&h, 0x77, sizeof h);
    EXPECT_FALSE(list.PopHeader(&h));
    EXPECT_EQ(h.siValue1, 0x7777);  // nothing copied
    EXPECT_FALSE(list.PopData(out, &len));
    list.Add(1, 1, nullptr);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);

    NShortRecordList shorts;
    shorts.Add(3, nullptr, 4, 5);
    sShortRecord r;
    // Filled with ones beforehand, so the zeros found below must come from the stored record,
    // whose data was passed as null.
    memset(&r, 0xFF, sizeof r);
    ASSERT_TRUE(shorts.Pop(&r));
    EXPECT_EQ(r.siValue1, 3);
    EXPECT_EQ(r.data[95], 0);
    EXPECT_EQ(r.siValue2, 4);
    EXPECT_EQ(r.uiValue3, 5);
    EXPECT_EQ(r.uiZero, 0);
    EXPECT_FALSE(shorts.Pop(&r));
}

TEST(NRecordList, LineHistoryKeeps151LinesAfter200Additions) {
    NLineHistory history;
    for (int i = 1; i <= 200; ++i)
        history.AddLine(("name" + std::to_string(i)).c_str(), ("line " + std::to_string(i)).c_str());
    EXPECT_EQ(history.GetCount(), 151);
    char buf[160];
    ASSERT_TRUE(history.GetLine(0, buf, sizeof buf));
    EXPECT_STREQ(buf, "name50 : line 50");
    ASSERT_TRUE(history.GetLine(150, buf, sizeof buf));
    EXPECT_STREQ(buf, "name200 : line 200");
    EXPECT_FALSE(history.GetLine(151, buf, sizeof buf));
    // An index past the end also empties the caller's buffer, so no earlier line remains in it.
    EXPECT_STREQ(buf, "");

    history.AddLine(std::string(30, 'n').c_str(), std::string(150, 't').c_str());
    ASSERT_TRUE(history.GetLine(150, buf, sizeof buf));
    // The name is cut to 19 characters and the text to 99. With the separator that makes 121, so
    // the 160-byte buffer is not what limits it.
    EXPECT_EQ(std::string(buf), std::string(19, 'n') + " : " + std::string(99, 't'));
    ASSERT_TRUE(history.GetLine(150, buf, 8));
    // A buffer of 8 takes 7 characters and the terminator.
    EXPECT_STREQ(buf, "nnnnnnn");
}
