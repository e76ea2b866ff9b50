/*
 * Checks how a kill is paid out: rare gifts, treasure boxes, item drops, village earnings,
 * captures and party sharing, plus a few pure rules such as chances, grades and time windows. A
 * fixture test places characters, sets the answers of the two scripted doubles and the coming
 * random draws, then calls one of the reward methods. Results are read back from recorded
 * hand-overs, recorded gift requests, client messages or statistics. Draws are scripted in the
 * order the rules take them, so a changed number or order of draws can break a test even where the
 * reward stays the same.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NStatistics.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "common/combat/cltBattleWorld.h"
#include "common/combat/cltKillRewards.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg7200VillageWarBodies.h"
#include "common/protocol/Msg7300EventMonsterNotice.h"
#include "common/records/cltItem.h"
#include "common/services/PartyQueries.h"
#include "platform/Random.h"
#include "platform/SystemTime.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/GiftItems.h"
#include "tests/support/FakeServerCore.h"

using namespace chartest;

namespace {

// Ends a draw script, so that reading it back shows that exactly the scripted values were taken.
// After too few draws a leftover value comes back instead; after too many the sentinel is already
// gone. No scripted value may equal it.
constexpr SI32 kSentinel = 4321;
constexpr SI32 kDropUnique = 5000;

// Answers the battle world's event and skill questions from two maps. An event is on as soon as
// its name is a key, whatever percentage is stored, and a skill other than 31 totals 0.
class EventWorld : public cltBattleWorld {
public:
    bool IsEventTime(const char* name) override { return events.count(name) != 0; }
    SI32 EventPercent(const char* name) override { return events.count(name) ? events[name] : 0; }
    // The map's operator[] adds a zero entry for an unknown character, so a killer whose capture
    // skill was not set totals 0.
    SI32 SkillTotal(const cltCharCommon& c, SI32 skill) override { return skill == 31 ? capture[c.GetId()] : 0; }
    std::map<std::string, SI32> events;
    std::map<SI32, SI32> capture;
};

// The monster's drop and the game systems' answers a test sets; the hand-overs it records.
class ScriptedRewards : public cltKillRewards {
public:
    using cltKillRewards::cltKillRewards;
    // Takes no random draw, so the draws a test scripts belong to the rules around the drop. A
    // dropCount of 0 means nothing dropped and leaves the item untouched.
    bool RollDrop(const cltCharCommon&, cltItem* item) override {
        if (dropCount == 0) return false;
        item->siUnique = kDropUnique;
        item->SetItemNum(dropCount);
        return true;
    }
    SI64 ItemPrice(SI32) override { return price; }
    // The rule number selects how a party's receiver is chosen. NextItemTaker's answer matters
    // under rule 1, where 0 means that nobody is named.
    SI32 PartyItemRule(SI32) override { return rule; }
    SI32 NextItemTaker(SI32, const SI32*, SI32) override { return next; }
    SI32 CaptureItem(SI32 kind) override { return captureItems.count(kind) ? captureItems[kind] : 0; }
    // Only notes the receiver and the item, so inventory room plays no part in the drop tests.
    void HandOverDropItem(cltCharCommon& r, const cltCharCommon&, const cltItem& item, SI32 flag) override {
        handed.push_back({r.GetId(), item.siUnique, item.GetItemNum(), flag});
    }
    struct Handed {
        SI32 id, unique, count, flag;
        bool operator==(const Handed&) const = default;
    };
    bool HasBuff(const cltCharCommon& c, SI32 buff) override { return buffs.count({c.GetId(), buff}) != 0; }
    bool IsFourLeafItem(SI32 unique) override { return fourLeaf.count(unique) != 0; }
    std::set<std::pair<SI32, SI32>> buffs;  // (character id, buff)
    std::set<SI32> fourLeaf;
    // With the default of 0 a kill takes the no-drop path, which is the one that leads to the
    // capture roll.
    SI32 dropCount = 0;
    SI64 price = 10;
    SI32 rule = 2, next = 0;
    std::map<SI32, SI32> captureItems;
    std::vector<Handed> handed;
};

class KillRewardsTest : public CharTest {
protected:
    // The base set-up and Start come first because main and the kind table are used right after
    // them. The wolf is flagged as a monster here, once for all the tests of the fixture.
    void SetUp() override {
        CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        kinds->GetKindInfo(KIND_WOLF)->uiAtb |= ATB_MONSTER;
        rewards = std::make_unique<ScriptedRewards>(*main, world);
        RecordGifts({13325, 13315, 13314, 5360, 6100});
    }
    // The draw script and the fake clock live in the platform layer, not in the fixture, so they
    // would carry over into the next test if they were left set.
    void TearDown() override {
        platform::ClearGameRandScript();
        platform::ClearFakeLocalTime();
        CharTest::TearDown();
    }
    // Places a character at (10, 10) with full life, adding its slot the first time the id is
    // used. The person number is id * 10, and a party entry must repeat it to match the character.
    cltCharCommon* Char(SI32 id, SI32 kind, SI32 level = 10, SI32 mapIndex = 5) {
        if (!cm->GetChar(id)) AddOwnSlot(id);
        cltCharCommon* c = Place(id, id, kind, 10, 10, nullptr, 0, id * 10, mapIndex);
        c->clParam.siMaxLife = c->clParam.siClassicMaxLife = 100;
        c->SetLife(100);
        c->GetPersonInfo()->clIP.clCommon.siLevel = static_cast<SI16>(level);
        return c;
    }
    // An empty list leaves just the sentinel, so Script({}) followed by ExpectAllDrawn states that
    // the call between them draws nothing.
    static void Script(std::vector<int> values) {
        values.push_back(kSentinel);
        platform::ScriptGameRand(values);
    }
    static void ExpectAllDrawn() { EXPECT_EQ(platform::GameRand(), kSentinel); }
    // The gifts asked for since the last look.
    std::vector<std::string> Gives(SI32 id) {
        std::vector<std::string> out = Gifts(id);
        dbSent.clear();
        return out;
    }

    EventWorld world;
    std::unique_ptr<ScriptedRewards> rewards;
};

TEST(KillRewardRules, TheRareItemChanceUsesSinglePrecisionConstants) {
    // The result is the limit a roll must stay below: 145 for luck 20 means that rolls 0 to 144
    // hit.
    EXPECT_EQ(cltKillRewards::RareItemChance(20), 145);
    EXPECT_EQ(cltKillRewards::RareItemChance(100), 882);
    EXPECT_EQ(cltKillRewards::RareItemChance(250), 882);  // luck counts at most 100
    EXPECT_EQ(cltKillRewards::RareItemChance(0), 0);
}

TEST(KillRewardRules, TheEventMonsterNoticeIsZeroFilled) {
    sMsgEventMonsterNotice n;
    n.uiKind = 2, n.siMonsterKind = 0x0102, n.siItemUnique = 13049;
    std::strncpy(n.szName, "Tam", sizeof n.szName - 1);
    // The bytes fix the layout: kind at 0, monster kind at 4, item at 8 and name at 12, with the
    // low byte first. 13049 is 0x32F9, hence F9 32. The gap after the kind and the tail of the
    // name are compared too, so leftover memory there would fail the test.
    UI8 expected[32] = {2, 0, 0, 0, 0x02, 0x01, 0, 0, 0xF9, 0x32, 0, 0, 'T', 'a', 'm'};
    EXPECT_EQ(std::memcmp(&n, expected, sizeof expected), 0);
}

TEST(KillRewardRules, TheRareGradesOfAShare) {
    // A share takes the grade of the band it falls in, and from 27 on the grade stays at 150. The
    // last share lies above the signed 32-bit range, where a signed comparison would see a
    // negative number and pick the lowest grade.
    const std::pair<UI32, SI32> cases[] = {{0, 0},   {2, 0},    {3, 10},   {8, 25},   {11, 35}, {14, 45},
                                           {17, 60}, {20, 80},  {23, 100}, {26, 125}, {27, 150}, {4000000000u, 150}};
    for (const auto& [share, grade] : cases) EXPECT_EQ(cltKillRewards::RareGrade(share), grade) << share;
}

TEST(KillRewardRules, TheNewYearWindowOfEachArea) {
    auto t = [](int y, int mo, int d, int h, int mi = 0) {
        // The zero start leaves seconds and milliseconds at 0, so a case is exact to the minute.
        platform::SYSTEMTIME s{};
        s.wYear = static_cast<uint16_t>(y), s.wMonth = static_cast<uint16_t>(mo), s.wDay = static_cast<uint16_t>(d);
        s.wHour = static_cast<uint16_t>(h), s.wMinute = static_cast<uint16_t>(mi);
        return s;
    };
    struct Case {
        UI32 area;
        platform::SYSTEMTIME time;
        bool in;
    };
    // Korea's cases probe both edges: the opening minute is in and the minute before it out, the
    // closing hour is in and one minute later out. The areas do not share one window, so a change
    // to one of them needs its own cases here.
    const Case cases[] = {
        {ConstServiceArea_Korea, t(2007, 12, 27, 0), true},     {ConstServiceArea_Korea, t(2007, 12, 26, 23, 59), false},
        {ConstServiceArea_Korea, t(2008, 1, 10, 23), true},     {ConstServiceArea_Korea, t(2008, 1, 10, 23, 1), false},
        {ConstServiceArea_Japan, t(2008, 1, 10, 11), true},     {ConstServiceArea_Japan, t(2008, 1, 10, 12), false},
        {ConstServiceArea_English, t(2008, 11, 10, 3), true},   {ConstServiceArea_Europe, t(2008, 11, 10, 2), false},
        {ConstServiceArea_Europe, t(2008, 12, 31, 2), true},    {ConstServiceArea_USA, t(2008, 1, 9, 23), true},
        {ConstServiceArea_Taiwan, t(2008, 1, 10, 0), false},    {ConstServiceArea_QZTChina, t(2007, 12, 27, 2), false},
        {ConstServiceArea_QZTChina, t(2008, 1, 8, 2), true},    {ConstServiceArea_China, t(2008, 1, 1, 0), false},
    };
    for (const Case& c : cases) EXPECT_EQ(cltKillRewards::IsNewYearEventPeriod(c.area, c.time), c.in) << c.area;
}

TEST_F(KillRewardsTest, TheRareItemRollByLuckAndLevels) {
    cltCharCommon* k = Char(1, KIND_HERO, 30);
    Char(8500, KIND_WOLF, 30);
    k->clParam.clTotalBA.siLuk = 20;
    // Luck 20 gives a limit of 145 and the comparison is strict: 144 wins and 145 does not.
    Script({144});
    EXPECT_TRUE(rewards->RareItemInMonster(1, 8500));
    ExpectAllDrawn();
    EXPECT_EQ(Gives(1), std::vector<std::string>{"Gift 13325 1 1"});
    Script({145});
    EXPECT_FALSE(rewards->RareItemInMonster(1, 8500));
    ExpectAllDrawn();
    // a refused item is answered with the no-room response and is not a drop
    for (SI32 slot = PERSONITEM_INV0; slot < PERSONITEM_HORSE0; ++slot) k->GetPersonInfo()->clCharItem.clItem[slot].InitUnique(13315);
    // A roll of 0 is below the limit, so the false result comes from the full inventory alone. The
    // response names the item that found no room in siValue1.
    Script({0});
    EXPECT_FALSE(rewards->RareItemInMonster(1, 8500));
    ASSERT_EQ(world.clResponses.size(), 1u);
    EXPECT_EQ(world.clResponses[0].siCode, 19000);
    EXPECT_EQ(world.clResponses[0].siValue1, 13325);
    // a target below level 25 or 31 levels apart: no roll
    Char(8501, KIND_WOLF, 24);
    Char(8502, KIND_WOLF, 61);
    // The level checks must return before the roll. A draw taken for a refused target would shift
    // the random sequence for whatever draws next.
    Script({});
    EXPECT_FALSE(rewards->RareItemInMonster(1, 8501));
    EXPECT_FALSE(rewards->RareItemInMonster(1, 8502));
    ExpectAllDrawn();
}

TEST_F(KillRewardsTest, TheTreasureBoxAndChinaStoppingAfterIt) {
    main->SetCountrySwitch(Switch_MaterialBox, true);
    main->SetCountrySwitch(Switch_ManufactureRevitalize, true);
    Char(1, KIND_HERO, 30)->clParam.clTotalBA.siLuk = 1000;
    Char(8500, KIND_WOLF, 30);
    // the two-draw roll of 1 out of a million, then 30 or more: the second box
    Script({0, 1, 30});
    EXPECT_TRUE(rewards->RareItemInMonster2(1, 8500));
    ExpectAllDrawn();
    EXPECT_EQ(Gives(1), std::vector<std::string>{"Gift 13315 1 1"});
    // the largest two draws make a non-negative roll: no box, then the switch-7 rare roll (500)
    Server(1)->clCalls.clear();
    // If combining the two draws ever produced a negative number, it would count as below the
    // limit and give a box, which is why the top values are tried.
    Script({32767, 32767, 1});
    EXPECT_FALSE(rewards->RareItemInMonster2(1, 8500));
    ExpectAllDrawn();
    EXPECT_TRUE(Gives(1).empty());
    // China: the first box always, and nothing after the box roll
    main->uiServiceArea = ConstServiceArea_China;
    // The last draw of 99 would pick the second box outside China, since it is 30 or more, yet
    // 13314 is expected here.
    Script({0, 1, 99});
    EXPECT_TRUE(rewards->RareItemInMonster2(1, 8500));
    EXPECT_EQ(Gives(1), std::vector<std::string>{"Gift 13314 1 1"});
    // A box roll of 2 misses where 1 hit. These two draws are all that is taken, while outside
    // China a third one follows a missed box.
    Script({0, 2});
    EXPECT_FALSE(rewards->RareItemInMonster2(1, 8500));
    ExpectAllDrawn();
}

TEST_F(KillRewardsTest, TheRareItemOfTheGradeRule) {
    // level 10: v = 60; base luck 12 -> a = 20 (grade 80), hand 6 -> h = 10 (grade 35): g = 66
    cltCharCommon* k = Char(1, KIND_HERO, 10);
    // Luck and hand are set in the killer's base abilities for this rule, unlike the luck of the
    // earlier rolls, which is set in the totals. The target's strength is set in its totals.
    k->GetPersonInfo()->clIP.clCommon.clBA.siLuk = 12;
    k->GetPersonInfo()->clIP.clCommon.clBA.siHnd = 6;
    cltCharCommon* t = Char(8500, KIND_WOLF, 10);
    struct Case {
        SI32 strength, below;  // E: the roll below it gives the item
    };
    // The limits are fifths of g = 66 with the remainder dropped: 13, 26, 39, 52 and 66, one more
    // fifth for every three points of strength from 15 on. At 14 the limit is 0, so even a roll of
    // 0 misses.
    const Case cases[] = {{14, 0}, {15, 13}, {18, 26}, {21, 39}, {24, 52}, {27, 66}};
    for (const Case& c : cases) {
        t->clParam.clTotalBA.siStr = c.strength;
        Server(1)->clCalls.clear();
        Script({0, c.below});  // the roll c.below misses; one below it hits
        EXPECT_FALSE(rewards->RareItemInMonster2(1, 8500)) << c.strength;
        ExpectAllDrawn();
        if (c.below == 0) continue;
        // A hit takes one more draw than a miss, and here its value of 2 leads to item 5360.
        Script({0, c.below - 1, 2});
        EXPECT_TRUE(rewards->RareItemInMonster2(1, 8500)) << c.strength;
        ExpectAllDrawn();
        EXPECT_EQ(Gives(1), std::vector<std::string>{"Gift 5360 1 1"}) << c.strength;
    }
    // a killer in a hunting ground gets no rare roll
    Char(2, KIND_HERO, 10, 205);
    Script({});
    EXPECT_FALSE(rewards->RareItemInMonster2(2, 8500));
    ExpectAllDrawn();
}

TEST_F(KillRewardsTest, TheSoloDropCountAndReceiver) {
    auto* statistics = main->Install(MainManagerMember<NStatistics>(), new NStatistics());
    rewards->dropCount = 4;
    cltCharCommon* k = Char(1, KIND_HERO, 31);
    cltCharCommon* t = Char(8500, KIND_WOLF);
    k->clParam.clTotalBA.siStr = 100;
    struct Case {
        SI32 targetStrength, count;
    };
    // T x 100 / P below 40 takes 3, below 70 takes 2, the count at least 1
    for (const Case& c : {Case{39, 1}, Case{40, 2}, Case{69, 2}, Case{70, 4}}) {
        // P is 100, so the target's strength is itself the percentage. Of 4 items, 39 leaves 4 - 3
        // = 1, 40 and 69 leave 4 - 2 = 2, and 70 leaves all 4.
        t->clParam.clTotalBA.siStr = c.targetStrength;
        rewards->handed.clear();
        Script({});
        rewards->GetItem(1, 8500);
        ExpectAllDrawn();
        ASSERT_EQ(rewards->handed.size(), 1u) << c.targetStrength;
        EXPECT_EQ(rewards->handed[0], (ScriptedRewards::Handed{1, kDropUnique, c.count, 1})) << c.targetStrength;
    }
    // every count handed over is added to the item's statistics row
    EXPECT_EQ(statistics->GetValue("Item", kDropUnique, "MonNum"), 1 + 2 + 2 + 4);

    // a claimant whose own claim names the target receives it
    t->clParam.clTotalBA.siStr = 100;
    cltCharCommon* claimant = Char(2, KIND_HERO);
    // The claim is written on both sides: the target names its claimer, and the claimer names the
    // target back. The killer then gets nothing, as the single hand-over shows.
    t->clClaim.siClaimer = claimant->GetCharUnique();
    claimant->clClaim.siClaimant = t->GetCharUnique();
    rewards->handed.clear();
    Script({});
    rewards->GetItem(1, 8500);
    ASSERT_EQ(rewards->handed.size(), 1u);
    EXPECT_EQ(rewards->handed[0].id, 2);

    // the luck bonus: b = 2, r = 1, 2 >= rand() % 100 + 1 for a roll of 1
    t->clClaim.siClaimer = 0;
    k->clParam.clTotalBA.siLuk = 60;
    rewards->handed.clear();
    // Both draws are 1. One yields r = 1, the other 1 % 100 + 1 = 2, which just meets 2 >= 2, so
    // the 4 dropped items become 5.
    Script({1, 1});
    rewards->GetItem(1, 8500);
    ExpectAllDrawn();
    EXPECT_EQ(rewards->handed.at(0).count, 5);
}

TEST_F(KillRewardsTest, TheFourLeafBuffDoublesTheDropAndPaysAHundredfoldOnTheClocksTenThousandth) {
    rewards->dropCount = 1;
    Char(1, KIND_HERO);
    Char(8500, KIND_WOLF);
    struct Case {
        bool buff;
        UI32 clock;
        bool listed;
        SI32 count;
    };
    // Without the buff the clock has no effect. With it the count of 1 becomes 2, or 100 when the
    // clock divides evenly by 10000, which 0 also does. An item on the four-leaf list stays at
    // double even then.
    const Case cases[] = {
        {false, 20000, false, 1}, {true, 12345, false, 2}, {true, 20000, false, 100},
        {true, 20000, true, 2},   {true, 0, false, 100},
    };
    for (const Case& c : cases) {
        rewards->buffs.clear();
        if (c.buff) rewards->buffs.insert({1, 12});
        rewards->fourLeaf.clear();
        if (c.listed) rewards->fourLeaf.insert(kDropUnique);
        main->CurrentClock = c.clock;
        rewards->handed.clear();
        Script({});
        rewards->GetItem(1, 8500);
        ExpectAllDrawn();
        ASSERT_EQ(rewards->handed.size(), 1u) << c.clock;
        EXPECT_EQ(rewards->handed[0].count, c.count) << c.buff << " " << c.clock << " " << c.listed;
    }
}

TEST_F(KillRewardsTest, OneHuntingGroundDropInFiveBecomesTheVillagesEarnings) {
    testsupport::FakeServerCore core;
    using Earnings = std::vector<std::pair<SI32, SI64>>;
    rewards->dropCount = 3;
    rewards->price = 7;
    // Map 212 is the hunting ground of village 12, as the earnings expected below show.
    Char(1, KIND_HERO, 10, 212);
    Char(8500, KIND_WOLF, 10, 212);
    Script({0});
    rewards->GetItem(1, 8500);
    ExpectAllDrawn();
    EXPECT_EQ(core.huntEarnings, (Earnings{{12, 21}}));  // village 12's, the price times the count
    EXPECT_TRUE(rewards->handed.empty());
    // A draw of 4 is not the one in five, so the drop goes to the killer as usual.
    Script({4});
    rewards->GetItem(1, 8500);
    EXPECT_EQ(rewards->handed.size(), 1u);
    // an item without a price is handed over even on the fifth
    rewards->price = 0;
    Script({0});
    rewards->GetItem(1, 8500);
    // The list was not cleared since the last kill, so 2 means one more hand-over.
    EXPECT_EQ(rewards->handed.size(), 2u);
    EXPECT_EQ(core.huntEarnings, (Earnings{{12, 21}}));
}

// The big raccoon's drop is told to everybody as a treasure notice of kind 3 with its text; the kite
// raccoon's as an event-monster notice of kind 2.
TEST_F(KillRewardsTest, TheRaccoonBossesDropsAreToldToEverybody) {
    // The text manager is a global shared by all tests, so it is reset before the one text is
    // loaded and again at the end.
    g_clTextMgr.Init();
    const std::string texts = testsupport::TableBytes("7610\t%s took %s x%d\n");
    ASSERT_TRUE(g_clTextMgr.LoadFromMemory(texts.data(), texts.size(), 1));
    // The drop needs an item info here because the notice text contains the item's name.
    testsupport::AddGiftItems(main.get(), {kDropUnique});
    rewards->dropCount = 2;
    cltCharCommon* k = Char(1, KIND_HERO);
    k->GetPersonInfo()->clBI.clPerson.Set(10, "Ann");
    OwnClient heard(Server(1));
    Char(8500, KIND_DOG);
    const char* itemName = MainManager<cltItemManager>(main.get())->GetName(kDropUnique);
    ASSERT_NE(itemName, nullptr);
    const struct {
        const char* kindName;
        UI16 type;
    } cases[] = {{"KIND_BIGRACCOON", GAMEMSG_RESPONSE_TREASURE_AREA}, {"KIND_KITERACCOON", GAMEMSG_RESPONSE_EVENTMONSTER_NOTICE}};
    // one kind stands for both bosses: each notice is looked for on its own
    for (const auto& c : cases) main->hashValues[c.kindName] = KIND_DOG;
    for (const auto& c : cases) {
        heard.clear();
        Script({});
        rewards->GetItem(1, 8500);
        std::vector<std::vector<UI8>> told;
        for (const auto& m : heard.All())
            if (GetPacketType(m.data()) == c.type) told.push_back(m);
        ASSERT_EQ(told.size(), 1u) << c.kindName;
        const UI8* body = told[0].data() + kPacketHeaderSize;
        if (c.type == GAMEMSG_RESPONSE_TREASURE_AREA) {
            EXPECT_EQ(told[0].size(), 485u);
            SI32 kind = 0;
            // Copied out because a position inside a byte buffer need not be aligned for an SI32.
            std::memcpy(&kind, body, sizeof kind);
            EXPECT_EQ(kind, 3);
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(body + kTreasureText)),
                      std::string("Ann took ") + itemName + " x2");
        } else {
            // The first byte is the notice's uiKind, the field the layout test above places at
            // offset 0.
            EXPECT_EQ(body[0], 2);
        }
    }
    g_clTextMgr.Init();
}

TEST_F(KillRewardsTest, ACaptureGivesTheKindsItemAndSkillExperience) {
    kinds->GetKindInfo(KIND_WOLF)->siCaptureMinLevel = 1;
    kinds->GetKindInfo(KIND_WOLF)->siCaptureBaseRate = 500;
    world.clKind[KIND_WOLF].siExp = 40;
    Char(1, KIND_HERO);
    Char(8500, KIND_WOLF);
    world.capture[1] = 5;
    rewards->captureItems[KIND_WOLF] = 6100;
    // The rate is asked from the kind itself, so the test fixes only the comparison: a roll equal
    // to the rate fails and one below it captures. It must be above 0, or rate - 1 would be no
    // valid draw.
    const SI32 rate = kinds->GetKindInfo(KIND_WOLF)->GetCaptureRate(5);
    ASSERT_GT(rate, 0);
    Script({rate});
    rewards->GetItem(1, 8500);
    ExpectAllDrawn();
    EXPECT_TRUE(Gives(1).empty());
    Script({rate - 1});
    rewards->GetItem(1, 8500);
    EXPECT_EQ(Gives(1), std::vector<std::string>{"Gift 6100 1 1"});
    // After one miss and one capture the skill has gained 8 in total, from a kind worth 40
    // experience.
    EXPECT_EQ(Server(1)->GetPersonInfo()->clCharSkill.clSkill[31].siSkillExp, 8);
}

TEST_F(KillRewardsTest, ThePartyDropByTheItemRule) {
    rewards->dropCount = 2;
    Char(1, KIND_HERO);
    Char(2, KIND_HERO);
    Char(3, KIND_HERO);
    Char(4, KIND_HERO, 10, 6);  // on another map: not a qualifying member
    Char(8500, KIND_WOLF);
    cltPartyMemberEntry members[MAX_PARTY_MEMBER];
    // Person numbers follow the id * 10 of Char, so all four entries match their characters and
    // only the map rules out the fourth.
    for (SI32 i = 0; i < 4; ++i) members[i] = {true, (i + 1) * 10, i + 1};
    cm->GetChar(1)->siPartyIndex = 7;
    struct Case {
        SI32 rule, next;
        std::vector<int> draws;
        SI32 receiver;  // 0: none
    };
    // Rule 1 gives to the named taker, or to the killer when none is named; rule 2 gives to the
    // killer. Rule 3 draws among the three qualifying members: 4 % 3 = 1 is the second one,
    // character 2, whereas counting the fourth would give 4 % 4 = 0 and character 1. Rule 4 hands
    // over nothing.
    const Case cases[] = {{1, 3, {}, 3}, {1, 0, {}, 1}, {2, 0, {}, 1}, {3, 0, {4}, 2}, {4, 0, {}, 0}};
    for (const Case& c : cases) {
        rewards->rule = c.rule;
        rewards->next = c.next;
        rewards->handed.clear();
        Script(c.draws);
        rewards->PartyGetItem(1, 8500, members);
        ExpectAllDrawn();
        if (c.receiver == 0) {
            EXPECT_TRUE(rewards->handed.empty()) << c.rule;
        } else {
            ASSERT_EQ(rewards->handed.size(), 1u) << c.rule;
            EXPECT_EQ(rewards->handed[0].id, c.receiver) << c.rule;
        }
    }

    // a claimant outside the party receives the drop
    Char(5, KIND_HERO);
    cm->GetChar(8500)->clClaim.siClaimer = 5;
    cm->GetChar(5)->clClaim.siClaimant = 8500;
    // Rule 2 would give the drop to the killer, so character 5 can only receive it through the
    // claim.
    rewards->rule = 2;
    rewards->handed.clear();
    rewards->PartyGetItem(1, 8500, members);
    ASSERT_EQ(rewards->handed.size(), 1u);
    EXPECT_EQ(rewards->handed[0].id, 5);
}

// The capture item is the monster's doll; of two dolls of a kind the later info in the table.
TEST_F(KillRewardsTest, TheCaptureItemIsTheLastDollOfTheKind) {
    cltItemManager* items = MainManager<cltItemManager>(main.get());
    ASSERT_NE(items, nullptr);
    // The plain class is needed because the scripted one overrides CaptureItem.
    cltKillRewards plain(*main, world);
    EXPECT_EQ(plain.CaptureItem(KIND_WOLF), 0);
    items->GetItemInfo(13315)->siUseValue8 = KIND_WOLF;
    EXPECT_EQ(plain.CaptureItem(KIND_WOLF), 13315);
    // 5360 is the smaller number and still replaces 13315, so the place in the table decides and
    // not the item number.
    items->GetItemInfo(5360)->siUseValue8 = KIND_WOLF;
    EXPECT_EQ(plain.CaptureItem(KIND_WOLF), 5360);
    EXPECT_EQ(plain.CaptureItem(KIND_HERO), 0);
    EXPECT_EQ(plain.CaptureItem(0), 0);  // the infos that are no doll
}

// With a drop and no member near, nothing at all; with no drop the capture roll runs alone.
TEST_F(KillRewardsTest, APartyWithoutAQualifyingMemberCapturesOnlyWhenNothingDropped) {
    rewards->dropCount = 2;
    kinds->GetKindInfo(KIND_WOLF)->siCaptureMinLevel = 1;
    kinds->GetKindInfo(KIND_WOLF)->siCaptureBaseRate = 10000;
    rewards->captureItems[KIND_WOLF] = 6100;
    Char(1, KIND_HERO);
    world.capture[1] = 5;
    Char(8500, KIND_WOLF);
    cltPartyMemberEntry members[MAX_PARTY_MEMBER];
    // Character 1 has person number 10, so the 11 makes the entry fail although its character id
    // is right.
    members[0] = {true, 11, 1};  // another person's entry: no member qualifies
    // The capture is already set up to succeed, so an empty script proves that a drop suppresses
    // the capture roll, even when nobody receives that drop.
    Script({});
    rewards->PartyGetItem(1, 8500, members);
    ExpectAllDrawn();
    EXPECT_TRUE(rewards->handed.empty());
    EXPECT_TRUE(Gives(1).empty());
    rewards->dropCount = 0;
    Script({0});
    rewards->PartyGetItem(1, 8500, members);
    ExpectAllDrawn();
    EXPECT_TRUE(rewards->handed.empty());
    EXPECT_EQ(Gives(1), std::vector<std::string>{"Gift 6100 1 1"});
}

}  // namespace
