#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "common/records/PersonParts.h"

namespace {

void Put16(unsigned char* b, size_t at, SI16 v) { std::memcpy(b + at, &v, 2); }
void Put32(unsigned char* b, size_t at, SI32 v) { std::memcpy(b + at, &v, 4); }
void Put64(unsigned char* b, size_t at, SI64 v) { std::memcpy(b + at, &v, 8); }

// A small quest table: uniques by type and index, one common record per unique.
class TableData final : public cltQuestDataSource {
public:
    SI32 uniques[MAX_QUEST_TYPE][MAX_QUEST_TYPE_INDEX] = {};
    cltQuestCommonInfo records[8] = {};
    SI32 recordCount = 0;

    cltQuestCommonInfo& Add(SI32 type, SI32 index, SI32 unique, SI16 kind, SI32 para1) {
        uniques[type][index] = unique;
        cltQuestCommonInfo& r = records[recordCount++];
        r.Clear();
        r.siUnique = unique;
        r.clClearCond.siKind = kind;
        r.clClearCond.siPara1 = para1;
        r.clClearCond.siPara2 = 5;
        return r;
    }
    SI32 GetQuestUniqueAt(SI32 t, SI32 i) const override { return uniques[t][i]; }
    bool FindQuestIndex(SI32 unique, SI32& t, SI32& i) const override {
        for (t = 0; t < MAX_QUEST_TYPE; ++t)
            for (i = 0; i < MAX_QUEST_TYPE_INDEX; ++i)
                if (unique != 0 && uniques[t][i] == unique) return true;
        return false;
    }
    const cltQuestCommonInfo* GetQuestCommon(SI32 unique) const override {
        for (SI32 k = 0; k < recordCount; ++k)
            if (records[k].siUnique == unique) return &records[k];
        return nullptr;
    }
};

constexpr SI16 kKillMon = 1;

}  // namespace

// A quest block written byte by byte at the places the database and the client read.
TEST(PersonQuestInfo, ReadsAHandMadeBlock) {
    unsigned char b[1160] = {};
    b[0] = 1;                              // first letter collected
    b[9] = 1;                              // tenth letter
    Put32(b, 12, 77);                      // the unused value
    Put32(b, 16, 6400);                    // special quest unique
    Put16(b, 20, 3);                       // its condition kind
    Put32(b, 24, 5020);                    // first parameter
    Put32(b, 28, 8);                       // second parameter
    Put64(b, 32, 1234567890123LL);         // reward money, 8-aligned
    Put32(b, 40, 500);                     // reward experience
    Put16(b, 44, 2);                       // bonus
    Put16(b, 32 + 46, 7000);               // first reward item
    Put16(b, 32 + 58, 2);                  // its count
    Put32(b, 32 + 72, -9);                 // its value
    Put32(b, 128, 2001);                   // naming quest unique
    Put32(b, 352 + 16 + 28, 4);            // mission reward's naming type
    Put32(b, 464, 99);                     // the mission's value
    Put32(b, 468, -1);
    Put32(b, 472 + 3 * 16, 0x80000005);    // type 3: indexes 0, 2 and 31 cleared
    Put16(b, 472 + 3 * 16 + 4, 31);        // going unique
    Put16(b, 472 + 3 * 16 + 6, 20);        // stage
    Put16(b, 472 + 3 * 16 + 8, 3);         // condition kind
    Put16(b, 472 + 3 * 16 + 10, 5020);     // first parameter
    Put16(b, 472 + 3 * 16 + 12, 32767);    // progress count
    Put16(b, 472 + 42 * 16 + 14, 5);       // the last row's further value

    auto q = std::make_unique<cltPersonQuestInfo>();
    std::memcpy(q.get(), b, sizeof b);
    EXPECT_EQ(q->bLetter[0], 1);
    EXPECT_EQ(q->bLetter[9], 1);
    EXPECT_EQ(q->siValue1, 77);
    EXPECT_EQ(q->clSpecialQuestInfo.siUnique, 6400);
    EXPECT_EQ(q->clSpecialQuestInfo.clClearCond.siKind, 3);
    EXPECT_EQ(q->clSpecialQuestInfo.clClearCond.siPara1, 5020);
    EXPECT_EQ(q->clSpecialQuestInfo.clClearCond.siPara2, 8);
    EXPECT_EQ(q->clSpecialQuestInfo.clReward.siMoney, 1234567890123LL);
    EXPECT_EQ(q->clSpecialQuestInfo.clReward.siExp, 500);
    EXPECT_EQ(q->clSpecialQuestInfo.clReward.siBonus, 2);
    EXPECT_EQ(q->clSpecialQuestInfo.clReward.siItemUnique[0], 7000);
    EXPECT_EQ(q->clSpecialQuestInfo.clReward.siItemNum[0], 2);
    EXPECT_EQ(q->clSpecialQuestInfo.clReward.siItemValue[0], -9);
    EXPECT_EQ(q->clNamingQuestInfo.siUnique, 2001);
    EXPECT_EQ(q->clMissionQuestInfo.clReward.siNamingType, 4);
    EXPECT_EQ(q->siMissionValue, 99);
    EXPECT_EQ(q->siValue2, -1);
    const cltQuestRecord& row = q->clQuest[3];
    EXPECT_EQ(static_cast<UI32>(row.siValue1), 0x80000005u);
    EXPECT_EQ(row.siCurQuestUnique, 31);
    EXPECT_EQ(row.siValue[0], 20);
    EXPECT_EQ(row.siValue[1], 3);
    EXPECT_EQ(row.siValue[2], 5020);
    EXPECT_EQ(row.siValue[3], 32767);
    EXPECT_EQ(q->clQuest[42].uiPad[0], 5);

    EXPECT_TRUE(q->HasQuest(3));
    EXPECT_FALSE(q->HasQuest(4));
    EXPECT_FALSE(q->HasQuest(-1));
    EXPECT_FALSE(q->HasQuest(43));

    q->uiLetterPad[1] = 7;
    q->ClearLetters();
    for (UI8 f : q->bLetter) EXPECT_EQ(f, 0);
    EXPECT_EQ(q->uiLetterPad[0], 0);
    EXPECT_EQ(q->uiLetterPad[1], 0);
    EXPECT_EQ(q->siValue1, 77);  // the value after the letters is left alone
}

// A row with only a cleared mask, or only a going unique, still counts as having quests.
TEST(PersonQuestInfo, HasQuestByMaskOrGoingUnique) {
    auto q = std::make_unique<cltPersonQuestInfo>();
    q->clQuest[0].siValue1 = static_cast<SI32>(0x80000000u);
    q->clQuest[42].siCurQuestUnique = 9;
    q->clQuest[5].siValue[0] = 20;  // a stage without a unique is no quest
    EXPECT_TRUE(q->HasQuest(0));
    EXPECT_TRUE(q->HasQuest(42));
    EXPECT_FALSE(q->HasQuest(5));
}

// Going quests of one kind in types 3 and 22, a person-held one of another kind in type 0.
TEST(PersonQuestInfo, IteratorWalksTheGoingQuestsOfAKind) {
    TableData data;
    data.Add(3, 0, 300, kKillMon, 11);
    data.Add(22, 1, 2201, kKillMon, 12);
    data.Add(5, 0, 500, 2, 0);
    auto q = std::make_unique<cltPersonQuestInfo>();
    q->clQuest[3].siCurQuestUnique = 300;
    q->clQuest[22].siCurQuestUnique = 2201;
    q->clQuest[5].siCurQuestUnique = 500;
    q->clQuest[0].siCurQuestUnique = 9;  // the person's own record decides, not the table
    q->clSpecialQuestInfo.clClearCond.siKind = 7;

    SI32 it = 0;
    SI16 type = -1, unique = 0, p1 = 0, p2 = 0;
    ASSERT_TRUE(q->IsQuestGoing(data, kKillMon, &type, &unique, &p1, &p2, &it));
    EXPECT_EQ(type, 3);
    EXPECT_EQ(unique, 300);
    EXPECT_EQ(p1, 11);
    EXPECT_EQ(p2, 5);
    EXPECT_EQ(it, 4);
    ASSERT_TRUE(q->IsQuestGoing(data, kKillMon, &type, nullptr, nullptr, nullptr, &it));
    EXPECT_EQ(type, 22);
    EXPECT_EQ(it, 23);
    EXPECT_FALSE(q->IsQuestGoing(data, kKillMon, &type, nullptr, nullptr, nullptr, &it));
    EXPECT_EQ(it, 0);

    EXPECT_TRUE(q->HasGoingQuestOfKind(data, 7));
    EXPECT_FALSE(q->HasGoingQuestOfKind(data, 99));
    q->clQuest[3].siCurQuestUnique = 301;  // a going unique without a record has no quest data
    q->clQuest[22].siCurQuestUnique = 0;
    EXPECT_FALSE(q->HasGoingQuestOfKind(data, kKillMon));
}

TEST(PersonQuestInfo, IncQuestParaCountsTheMatchingValueAndCaps) {
    TableData data;
    data.Add(3, 0, 300, kKillMon, 11);
    data.Add(4, 0, 400, kKillMon, 0);
    auto q = std::make_unique<cltPersonQuestInfo>();
    q->clQuest[3].siCurQuestUnique = 300;
    q->clQuest[4].siCurQuestUnique = 400;
    q->clQuest[3].siValue[3] = 32760;

    EXPECT_FALSE(q->IncQuestPara(data, 3, 12, 1));  // another monster
    EXPECT_TRUE(q->IncQuestPara(data, 3, 11, 10));
    EXPECT_EQ(q->clQuest[3].siValue[3], 32767);
    EXPECT_TRUE(q->IncQuestPara(data, 4, 12345, 2));  // a first parameter of 0 counts anything
    EXPECT_EQ(q->clQuest[4].siValue[3], 2);
    EXPECT_FALSE(q->IncQuestPara(data, 5, 0, 1));   // nothing going
    EXPECT_FALSE(q->IncQuestPara(data, 43, 0, 1));  // no such type
}

TEST(PersonQuestInfo, ClearedMaskAgainstTheTypesRow) {
    TableData data;
    data.Add(2, 0, 200, kKillMon, 0);
    data.Add(2, 3, 203, kKillMon, 0);
    data.Add(2, 31, 231, kKillMon, 0);
    auto q = std::make_unique<cltPersonQuestInfo>();
    q->clQuest[2].siValue1 = (1 << 0) | (1 << 3) | (1 << 5);  // bit 5 has no quest: not counted

    EXPECT_FALSE(q->IsAllClear(data, 2));
    EXPECT_EQ(q->GetClearCount(data, 2), 2);
    q->clQuest[2].siValue1 |= static_cast<SI32>(1u << 31);
    EXPECT_TRUE(q->IsAllClear(data, 2));
    EXPECT_EQ(q->GetClearCount(data, 2), 3);

    EXPECT_TRUE(q->IsAllClear(data, 9));  // an empty type
    EXPECT_EQ(q->GetClearCount(data, 9), 0);
    EXPECT_FALSE(q->IsAllClear(data, -1));

    EXPECT_TRUE(q->IsClear(data, 231));
    EXPECT_FALSE(q->IsClear(data, 999));  // listed in no type
    q->clQuest[2].siValue1 = 0;
    EXPECT_FALSE(q->IsClear(data, 203));
}
