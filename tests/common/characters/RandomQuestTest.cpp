// Quests made up for a person: the special quest, the Kindbloom quest, a naming level and the
// mission, each on a scripted random source, with the records they save and send.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/characters/cltCharServer.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0000Quest.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/NamingQuestQueries.h"
#include "platform/Random.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeServerCore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeSystemQueries.h"
#include "tests/support/GiftItems.h"

namespace {

using namespace chartest;

constexpr SI32 kId = 7, kPerson = 70;

template <class T>
T At(const std::vector<UI8>& bytes, size_t offset) {
    T v{};
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

class FakeNamingLevels : public testsupport::FakeService<cltNamingQuestQueries> {
public:
    bool GetLevelInfo(SI32, SI32, cltNamingLevelInfo*) override { return false; }
    SI32 GetMaxLevel(SI32 type) const override { return type == 2 ? 3 : 0; }
    bool GetLevelCondition(SI32 type, SI32 level, SI32& kind, SI32& first, SI32& second) const override {
        kind = 3;
        first = type * 100 + level;
        second = 15;
        return type == 2 && level >= 1 && level <= 3;
    }
};

class RandomQuestTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        RecordDBSends(*main, db);
        hero = AddOwnSlot(kId);
        Place(kId, kId, KIND_HERO, 10, 10, nullptr, 0, kPerson);
        Quests().clSpecialQuestInfo.siUnique = 99;  // an old quest the maker must clear
        SetLevel(40);
    }
    cltPersonQuestInfo& Quests() { return hero->GetPersonInfo()->clQuestInfo; }
    void SetLevel(SI32 level) { hero->GetPersonInfo()->clIP.clCommon.siLevel = level; }
    void SetSkill(SI32 skill, UI8 level) { hero->GetPersonInfo()->clCharSkill.clSkill[skill].uiLevel = level; }
    // An item made with the skill at the required level, of the item level given.
    void AddMadeItem(SI32 unique, SI32 skill, SI32 needed, SI32 itemLevel, SI32 needMagic = 0) {
        cltItemManager* items = testsupport::AddGiftItems(main.get(), {unique});
        cltItemInfo* info = items->GetItemInfo(unique);
        info->sMake.siMakeSkill = skill;
        info->sMake.siMakeSkillLevel = needed;
        info->sMake.siNeedMag = needMagic;
        info->sCondition.siLevel = itemLevel;
    }
    std::vector<UI16> Types() const { return DBTypesOf(db); }

    testsupport::FakeServerCore server;
    std::vector<DBSent> db;
    cltCharServer* hero = nullptr;
};

TEST_F(RandomQuestTest, TheSpecialQuestIsSavedSentAndSetGoing) {
    OwnClient& client = Client(kId);
    platform::ScriptGameRand({5, 1});  // made, farming
    ASSERT_TRUE(hero->MakeSpecialQuest());
    EXPECT_EQ(Types(), (std::vector<UI16>{DBMSG_REQUEST_SETSPECIALQUESTINFO, DBMSG_REQUEST_SETQUESTINFO}));
    const std::vector<UI8>& save = db.at(0).bytes;
    ASSERT_EQ(save.size(), 144u);
    EXPECT_EQ(db.at(0).session, 2);
    EXPECT_EQ(At<SI32>(save, 8), kPerson);
    EXPECT_EQ(At<SI32>(save, 16), 0);     // the old unique cleared
    EXPECT_EQ(At<SI16>(save, 20), 76);    // farming
    EXPECT_EQ(At<SI32>(save, 24), 0);
    EXPECT_EQ(At<SI32>(save, 28), 1);
    EXPECT_EQ(At<SI32>(save, 40), 4000);  // experience at the reward's offset 8
    const std::vector<UI8>& state = db.at(1).bytes;
    EXPECT_EQ(db.at(1).session, 2);
    EXPECT_EQ(At<SI32>(state, 12), 0);    // type 0
    EXPECT_EQ(At<SI16>(state, 20), 1);    // flag
    EXPECT_EQ(At<SI16>(state, 22), 20);   // going
    EXPECT_EQ(At<SI16>(state, 24), 76);
    const auto& sent = client.All();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_RESPONSE_QUEST_REWARD);
    ASSERT_EQ(sent[0].size(), 117u);
    EXPECT_EQ(At<SI16>(sent[0], 9), 76);
    EXPECT_EQ(At<SI32>(sent[0], 17), 1);
    EXPECT_EQ(At<SI32>(sent[0], 29), 4000);
}

TEST_F(RandomQuestTest, TheSpecialQuestFailsFiveTimesInAHundredAndWhenNoMakerFinds) {
    SI32 refused = 0;
    for (SI32 r = 0; r < 100; ++r) {
        platform::ScriptGameRand({r, 2});  // fishing whenever made
        if (!hero->MakeSpecialQuest()) ++refused;
    }
    EXPECT_EQ(refused, 5);

    db.clear();
    Quests().clSpecialQuestInfo.siUnique = 99;
    Quests().clQuest[0].siCurQuestUnique = 1;
    // three hunts with no monster of a fitting level, or a skill the person lacks: nothing made
    platform::ScriptGameRand({50, 0, 4, 10});
    EXPECT_FALSE(hero->MakeSpecialQuest());
    EXPECT_TRUE(db.empty());
    EXPECT_EQ(Quests().clSpecialQuestInfo.siUnique, 0);
    EXPECT_FALSE(Quests().IsGoing(0));
}

TEST_F(RandomQuestTest, TheEventItemRefusesOnlyWhenNoQuestIsMade) {
    testsupport::AddGiftItems(main.get(), {13025}, ITEMTYPE_EVENTITEM)->GetItemInfo(13025)->uiAtb |= ITEMINFOATB_CANUSEITEM;
    hero->GetPersonInfo()->clCharItem.clItem[20] = OneItem(13025);
    platform::ScriptGameRand({4});
    hero->UseItem(OneItem(13025), 20);
    EXPECT_EQ(server.responses.size(), 1u);
    platform::ScriptGameRand({5, 3});
    hero->UseItem(OneItem(13025), 20);
    EXPECT_EQ(server.responses.size(), 1u);
    EXPECT_EQ(Quests().clSpecialQuestInfo.clClearCond.siKind, 78);
}

TEST_F(RandomQuestTest, TheMakersAskTheirConditions) {
    SetSkill(3, 10);
    AddMadeItem(5100, 3, 6, 1);      // within half the level and the level
    AddMadeItem(5105, 3, 3, 1);      // below half
    AddMadeItem(5110, 3, 8, 1, 99);  // the person cannot make it
    const struct {
        std::vector<int> draws;
        SI16 kind;
        SI32 first, second;
    } cases[] = {
        {{5, 3}, 78, 0, 1},           // mining
        {{5, 4, 0}, 9, 3, 11},        // the next level of the skill held
        {{5, 6}, 43, 1, 1},           // one friend more than none
        {{5, 8, 0, 0, 1}, 4, 5100, 4},  // the one item that can be made now, 3 + 1 of it
    };
    for (const auto& c : cases) {
        platform::ScriptGameRand(c.draws);
        ASSERT_TRUE(hero->MakeSpecialQuest()) << c.kind;
        const cltQuestCommonInfo& q = Quests().clSpecialQuestInfo;
        EXPECT_EQ(q.clClearCond.siKind, c.kind);
        EXPECT_EQ(q.clClearCond.siPara1, c.first) << c.kind;
        EXPECT_EQ(q.clClearCond.siPara2, c.second) << c.kind;
        EXPECT_EQ(Quests().clQuest[0].siValue[1], c.kind);
    }
    // a priced item without a price is no quest: the next try makes one
    platform::ScriptGameRand({5, 5, 0, 1});
    ASSERT_TRUE(hero->MakeSpecialQuest());
    EXPECT_EQ(Quests().clSpecialQuestInfo.clClearCond.siKind, 76);
}

TEST_F(RandomQuestTest, TheHuntAsksForAMonsterALittleAboveTheLevel) {
    // a level estimate of 45 (dex 176): within 41..50 of a level-40 person
    cltKindInfo* wolf = kinds->GetKindInfo(KIND_WOLF);
    wolf->uiAtb = ATB_MONSTER;
    wolf->clBA.siDex = 176;
    wolf->clBA.siVit = 6;
    platform::ScriptGameRand({5, 0, 0, 10});  // made, a hunt, the one monster, 200 + 10 of it
    ASSERT_TRUE(hero->MakeSpecialQuest());
    const cltQuestCommonInfo& q = Quests().clSpecialQuestInfo;
    EXPECT_EQ(q.clClearCond.siKind, 3);
    EXPECT_EQ(q.clClearCond.siPara1, KIND_WOLF);
    EXPECT_EQ(q.clClearCond.siPara2, 210);
    EXPECT_EQ(q.clReward.siExp, 2 * 40 * 210);
    platform::ScriptGameRand({300, 0, 10});
    ASSERT_TRUE(hero->MakeKindbloomQuest());
    const cltQuestCommonInfo& k = Quests().clKindbloomQuestInfo;
    EXPECT_EQ(k.clClearCond.siPara1, KIND_WOLF);
    EXPECT_EQ(k.clClearCond.siPara2, 210);
    EXPECT_EQ(k.clReward.siExp, 0);
    EXPECT_EQ(k.clReward.siItemUnique[0], 2770);
    // a boss is never asked for: no monster fits and the three tries make nothing
    wolf->uiAtb = ATB_MONSTER | ATB_BOSS;
    platform::ScriptGameRand({5, 0, 9, 10});
    EXPECT_FALSE(hero->MakeSpecialQuest());
}

TEST_F(RandomQuestTest, TheShopItemAsksForAMaterialOnSaleThatThePersonLacks) {
    testsupport::FakeMarketQueries market;
    market.randomOrderItem = [](SI32 type) {
        return type == ITEMTYPE_MINERAL ? 5500 : type == ITEMTYPE_CLOTH ? 5700 : type == ITEMTYPE_TREE ? 5600 : 0;
    };
    cltItemManager* items = testsupport::AddGiftItems(main.get(), {5500, 5600, 5700});
    items->GetItemInfo(5700)->uiAtb |= ITEMINFOATB_NOTDAILYQUEST;
    const cltQuestCommonInfo& q = Quests().clSpecialQuestInfo;
    const auto asked = [&](const cltQuestCommonInfo& quest) {
        return std::vector<SI32>{quest.clClearCond.siKind, quest.clClearCond.siPara1, quest.clClearCond.siPara2};
    };
    platform::ScriptGameRand({5, 7, 0});  // made, the shop item, the mineral row
    ASSERT_TRUE(hero->MakeSpecialQuest());
    EXPECT_EQ(asked(q), (std::vector<SI32>{2, 5500, 50}));
    EXPECT_EQ(q.clReward.siExp, 4000);
    // one held is drawn again (here the tree row), up to three times; the last draw stands
    hero->GetPersonInfo()->clCharItem.clItem[20] = OneItem(5500);
    platform::ScriptGameRand({5, 7, 0, 0, 2});
    ASSERT_TRUE(hero->MakeSpecialQuest());
    EXPECT_EQ(q.clClearCond.siPara1, 5600);
    platform::ScriptGameRand({5, 7, 0, 0, 0, 0});
    ASSERT_TRUE(hero->MakeSpecialQuest());
    EXPECT_EQ(q.clClearCond.siPara1, 5500);
    // an item kept out of the daily quests: never the special quest's, but the Kindbloom quest's
    platform::ScriptGameRand({5, 7, 1, 7, 1, 7, 1});
    EXPECT_FALSE(hero->MakeSpecialQuest());
    platform::ScriptGameRand({150, 1, 7});
    ASSERT_TRUE(hero->MakeKindbloomQuest());
    EXPECT_EQ(asked(Quests().clKindbloomQuestInfo), (std::vector<SI32>{2, 5700, 17}));
    EXPECT_EQ(Quests().clKindbloomQuestInfo.clReward.siItemUnique[0], 2770);
    // nothing on sale in the row drawn: the maker fails
    market.randomOrderItem = [](SI32) { return 0; };
    platform::ScriptGameRand({5, 7, 0, 7, 1, 7, 2});
    EXPECT_FALSE(hero->MakeSpecialQuest());
}

TEST_F(RandomQuestTest, TheMakersDrawFromTheOneSeededSource) {
    // a seed whose first two draws make a quest at once (farming, fishing or mining)
    uint32_t seed = 1;
    for (;; ++seed) {
        uint32_t s = seed;
        const int made = platform::NextRand(s) % 100, kind = platform::NextRand(s) % 11;
        if (made > 4 && kind >= 1 && kind <= 3) break;
    }
    platform::SeedGameRand(seed);
    ASSERT_TRUE(hero->MakeSpecialQuest());
    uint32_t expected = seed;
    platform::NextRand(expected);
    platform::NextRand(expected);
    EXPECT_EQ(platform::GameRand(), platform::NextRand(expected));  // the sequence went on, unseeded
}

TEST_F(RandomQuestTest, TheKindbloomQuestPaysItsItemAndFailsAfterFiveTries) {
    SetSkill(3, 4);
    platform::ScriptGameRand({250, 0, 1});  // the skill maker, the one skill, one level more
    ASSERT_TRUE(hero->MakeKindbloomQuest());
    EXPECT_EQ(Types(), (std::vector<UI16>{DBMSG_REQUEST_SETKINDBLOOMQUESTINFO, DBMSG_REQUEST_SETQUESTINFO}));
    const std::vector<UI8>& save = db.at(0).bytes;
    ASSERT_EQ(save.size(), 128u);
    EXPECT_EQ(At<SI16>(save, 20), 9);
    EXPECT_EQ(At<SI32>(save, 24), 3);
    EXPECT_EQ(At<SI32>(save, 28), 6);
    EXPECT_EQ(At<SI32>(save, 40), 0);     // no experience
    EXPECT_EQ(At<SI16>(save, 78), 2770);  // the reward item at the reward's offset 46
    EXPECT_EQ(At<SI16>(save, 90), 1);
    EXPECT_EQ(At<SI32>(db.at(1).bytes, 12), 21);
    EXPECT_EQ(At<SI16>(db.at(1).bytes, 24), 9);

    db.clear();
    SetSkill(3, 0);
    platform::ScriptGameRand({0, 150, 0, 299, 300, 399});  // the shop item's row drawn, nothing on sale
    EXPECT_FALSE(hero->MakeKindbloomQuest());
    EXPECT_TRUE(db.empty());
    EXPECT_EQ(Quests().clKindbloomQuestInfo.clClearCond.siKind, 0);
    EXPECT_FALSE(Quests().IsGoing(21));
}

TEST_F(RandomQuestTest, ANamingQuestStartsOnlyAtTheNextLevel) {
    FakeNamingLevels levels;
    hero->siNamingLevel[2] = 1;
    for (const auto& [naming, step] : std::vector<std::pair<SI32, SI32>>{{2, 1}, {2, 3}, {15, 1}, {-1, 1}, {4, 1}}) {
        EXPECT_FALSE(hero->StartNamingQuest(naming, step)) << naming << " " << step;
    }
    hero->siNamingLevel[2] = 3;
    EXPECT_FALSE(hero->StartNamingQuest(2, 4));  // past the type's last level
    EXPECT_TRUE(db.empty());
    EXPECT_FALSE(Quests().IsGoing(20));

    hero->siNamingLevel[2] = 1;
    ASSERT_TRUE(hero->StartNamingQuest(2, 2));
    EXPECT_EQ(Types(), (std::vector<UI16>{DBMSG_REQUEST_SETNAMINGQUESTINFO, DBMSG_REQUEST_SETQUESTINFO}));
    const std::vector<UI8>& save = db.at(0).bytes;
    EXPECT_EQ(At<SI32>(save, 20), 3);    // the condition as a 32-bit value
    EXPECT_EQ(At<SI32>(save, 24), 202);
    EXPECT_EQ(At<SI32>(save, 28), 15);
    EXPECT_EQ(At<SI32>(save, 60), 2);    // the naming number and the step in the reward
    EXPECT_EQ(At<SI32>(save, 64), 2);
    EXPECT_EQ(At<SI32>(save, 40), 0);
    EXPECT_EQ(At<SI32>(db.at(1).bytes, 12), 20);
    EXPECT_EQ(At<SI16>(db.at(1).bytes, 22), 20);
}

TEST_F(RandomQuestTest, TheMissionFollowsTheLevel) {
    kinds->GetKindInfo(KIND_WOLF)->siBaseLevel = 55;
    kinds->GetKindInfo(KIND_WOLF)->uiAtb = ATB_DAILYQUEST;
    kinds->GetKindInfo(KIND_DOG)->siBaseLevel = 56;
    kinds->GetKindInfo(KIND_DOG)->uiAtb = ATB_DAILYQUEST | ATB_BOSS;  // never asked for
    kinds->GetKindInfo(KIND_JOKER)->siBaseLevel = 70;
    kinds->GetKindInfo(KIND_JOKER)->uiAtb = ATB_DAILYQUEST2;
    AddMadeItem(5200, 1, 1, 15);
    const cltQuestCommonInfo& q = Quests().clMissionQuestInfo;
    const struct {
        SI32 level;
        std::vector<int> draws;
        SI16 kind;
        SI32 target, count, seconds, reward;
    } cases[] = {
        {60, {99, 1, 0}, 3, KIND_WOLF, 10, 900, 1},    // level 60 hunts; h 0 caps the reward at 1
        {60, {99, 0, 25}, 3, KIND_WOLF, 35, 3600, 2},  // G - L of -5: difficulty 2
        {40, {0, 0, 20}, 3, KIND_WOLF, 30, 1800, 2},   // difficulty 3 within cap 2
        {61, {49, 0, 40}, 3, KIND_JOKER, 50, 3600, 2}, // 61 hunts at 49
        {61, {50, 0, 5, 1}, 4, 5200, 11, 3600, 3},     // and gathers at 50
    };
    for (const auto& c : cases) {
        SetLevel(c.level);
        platform::ScriptGameRand(c.draws);
        EXPECT_TRUE(hero->MakeMission(1));
        EXPECT_EQ(q.siUnique, 1);
        EXPECT_EQ(q.clClearCond.siKind, c.kind) << c.level;
        EXPECT_EQ(q.clClearCond.siPara1, c.target) << c.level;
        EXPECT_EQ(q.clClearCond.siPara2, c.count) << c.level;
        EXPECT_EQ(Quests().siMissionValue, c.seconds) << c.level;
        EXPECT_EQ(q.clReward.siItemUnique[0], 13050);
        EXPECT_EQ(q.clReward.siItemNum[0], c.reward) << c.level;
    }
    EXPECT_TRUE(db.empty());  // the caller saves it

    Quests().clMissionQuestInfo.Clear();
    platform::ScriptGameRand({0});
    SetLevel(101);  // in no band
    EXPECT_TRUE(hero->MakeMission(1));
    EXPECT_TRUE(hero->MakeMission(0));
    EXPECT_EQ(q.siUnique, 0);
}

}  // namespace
