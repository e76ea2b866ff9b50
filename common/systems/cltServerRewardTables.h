#pragma once
// The game server's reward tables: the gifts of a newly made person and those a recommender gets
// when the person he recommended reaches a level. Gifts go to the database as gift requests (123),
// to be collected within 30 days.
#include <cstddef>

#include "NLib/NDataTypes.h"

class TextTableReader;

constexpr SI32 REWARD_GIFT_DAYS = 30;

// A table of rows of whole numbers, the first Max rows taken; a row whose first number is not above 0
// ends it.
template <SI32 Columns, SI32 Max>
class cltNumberRowTable {
public:
    // False when the table cannot be read; it is empty then.
    bool Load(const char* fileName);
    bool LoadBuffer(const void* bytes, size_t length);
    SI32 GetCount() const { return siCount; }

protected:
    bool Read(TextTableReader& table);
    SI32 siRow[Max][Columns] = {};
    SI32 siCount = 0;
};

// ServerData\CreateCharReward.txt: rows of item unique and count, the first 20 taken; a row whose
// unique is not above 0 ends the table.
class cltCreateCharReward : public cltNumberRowTable<2, 20> {
public:
    static constexpr const char* kFile = "ServerData\\CreateCharReward.txt";
    static constexpr SI32 kGiftText = 8931;

    // One gift request for each reward the item manager can make, to the person (above 0); the
    // requests sent.
    SI32 Give(SI32 personId) const;
};

// ServerData\RecommendReward.txt: rows of the level reached, item unique, count and the number of the
// gift's text, in which "#name#" stands for the recommended person; a row whose level is not above 0
// ends the table.
class cltRecommendReward : public cltNumberRowTable<4, 100> {
public:
    static constexpr const char* kFile = "ServerData\\RecommendReward.txt";

    // One gift request to the recommender (above 0) for each reward of the level; the requests sent.
    SI32 Give(SI32 recommenderPersonId, SI32 level, const char* name) const;
};

// Both tables, which the game server loads when it builds them.
class cltServerRewardTables {
public:
    cltServerRewardTables();
    cltCreateCharReward clCreateChar;
    cltRecommendReward clRecommend;
};
