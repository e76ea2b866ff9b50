/*
 * Checks the order in which a draw list gives back the rectangles added to it, and how many it
 * holds. Order() numbers the records from 0, adds them and pops until null, so an expected {1, 0}
 * means that the second add comes out first. Classify is tested alone, as the pairwise answer
 * behind that order. The last test overfills the list, empties it and uses it again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "graphics/DrawOrderList.h"

namespace {

struct Rect {
    SI32 x, y, w, h;
};

// Each entry's record carries its number, so the pops show the order.
std::vector<SI32> Order(CDrawOrderList& list, const std::vector<Rect>& adds) {
    for (size_t i = 0; i < adds.size(); ++i) {
        UI8 record[DRAWORDER_RECORD_SIZE] = {};
        const SI32 id = SI32(i);
        std::memcpy(record, &id, sizeof id);
        // The record goes out of scope before the first pop, so the list has to hold its own copy;
        // the mark in the last byte shows that the copy has the full size.
        record[DRAWORDER_RECORD_SIZE - 1] = 0xEE;
        list.Add(adds[i].x, adds[i].y, adds[i].w, adds[i].h, record);
    }
    std::vector<SI32> out;
    while (const void* r = list.Pop()) {
        SI32 id;
        std::memcpy(&id, r, sizeof id);
        EXPECT_EQ(static_cast<const UI8*>(r)[DRAWORDER_RECORD_SIZE - 1], 0xEE);
        out.push_back(id);
    }
    return out;
}

}  // namespace

TEST(DrawOrderList, WhatStandsBehindComesFirstWhicheverIsAddedFirst) {
    struct Case {
        const char* what;
        Rect first, second;
        std::vector<SI32> want;  // the order of the two adds
    } cases[] = {
        {"tile (5, 5) before (6, 6)", {5, 5, 1, 1}, {6, 6, 1, 1}, {0, 1}},
        {"tile (5, 5) before (6, 6), added last", {6, 6, 1, 1}, {5, 5, 1, 1}, {1, 0}},
        {"contained before its container", {0, 0, 4, 4}, {1, 1, 1, 1}, {1, 0}},
        {"contained before its container, added first", {1, 1, 1, 1}, {0, 0, 4, 4}, {0, 1}},
    };
    for (const Case& c : cases) {
        CDrawOrderList list(500);
        EXPECT_EQ(Order(list, {c.first, c.second}), c.want) << c.what;
    }
}

TEST(DrawOrderList, AnEntryThatMustComeBeforeTheNewOneMovesInFrontOfIt) {
    // (2) goes in front of (1); then (0), which came after (1), must stand before (2)
    CDrawOrderList list(500);
    // Entry 2 at (1, 0) lies inside entry 1 and goes before it; entry 0 covers (0, 0) and (0, 1)
    // and still has to precede entry 2.
    EXPECT_EQ(Order(list, {{0, 0, 1, 2}, {0, 0, 2, 1}, {1, 0, 1, 1}}), (std::vector<SI32>{0, 2, 1}));
}

TEST(DrawOrderList, ClassificationAnswers) {
    // The first four arguments are the entry already listed, the last four the new one: 1 keeps
    // the listed entry in front, 0 puts the new one in front, 2 demands no order.
    EXPECT_EQ(CDrawOrderList::Classify(1, 1, 1, 1, 0, 0, 4, 4), 1);   // inside the new one
    EXPECT_EQ(CDrawOrderList::Classify(0, 0, 4, 4, 1, 1, 1, 1), 0);   // around the new one
    EXPECT_EQ(CDrawOrderList::Classify(6, 6, 1, 1, 5, 5, 1, 1), 0);
    EXPECT_EQ(CDrawOrderList::Classify(5, 5, 1, 1, 6, 6, 1, 1), 1);
    EXPECT_EQ(CDrawOrderList::Classify(9, 0, 1, 1, 0, 5, 1, 1), 2);   // far apart
}

TEST(DrawOrderList, CapacityPerFrameAndAFullFreeListAfterPopping) {
    CDrawOrderList list(500);
    EXPECT_EQ(list.Pop(), nullptr);
    std::vector<Rect> adds;
    // Tiles in rows of 40, so the one too many, entry 500, is at (20, 12).
    for (SI32 i = 0; i < 501; ++i) adds.push_back({i % 40, i / 40, 1, 1});
    for (size_t i = 0; i < adds.size(); ++i) {
        const SI32 id = SI32(i);
        UI8 record[DRAWORDER_RECORD_SIZE] = {};
        std::memcpy(record, &id, sizeof id);
        list.Add(adds[i].x, adds[i].y, 1, 1, record);
    }
    EXPECT_EQ(list.GetCount(), 500);
    EXPECT_EQ(list.GetFreeCount(), 0);
    std::vector<bool> seen(501);
    SI32 pops = 0;
    while (const void* r = list.Pop()) {
        SI32 id;
        std::memcpy(&id, r, sizeof id);
        ASSERT_TRUE(id >= 0 && id < 500) << id;  // the 501st was dropped
        seen[size_t(id)] = true;
        ++pops;
    }
    EXPECT_EQ(pops, 500);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetFreeCount(), 500);
    EXPECT_EQ(list.Pop(), nullptr);
    // the next frame has every node again
    EXPECT_EQ(Order(list, {{2, 2, 1, 1}, {1, 1, 1, 1}}), (std::vector<SI32>{1, 0}));
}
