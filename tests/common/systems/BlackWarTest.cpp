/*
 * Runs the open-field black war through its manager: a unit file starts it, Action makes units,
 * commander waves and the boss as kills are counted, and the war ends by a win or when its hour is
 * over. The end pays rewards, marks a hero and writes the unit file for the next war. A recorded
 * world supplies clock, frame, people and villages and notes what the manager does, so a test
 * moves the clock or frame and then calls Action. The last test covers the client's result picture
 * and sound.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/cltManagerSet.h"
#include "common/protocol/DbMsg1100Money.h"
#include "common/protocol/Msg7200VillageWarBodies.h"
#include "common/protocol/Msg7300BlackWar.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/systems/cltBlackWarManager.h"
#include "common/systems/cltBlackWarReformManager.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"
#include "tests/common/systems/BlackWarTestWorld.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace {

using namespace blackwartest;

constexpr SI32 kCatar = 10, kRifle = 11, kDaegum = 12, kBoss = 30;

// Read as binary so that the bytes reach the parser unchanged. A file that cannot be opened gives
// an empty string, which shows up later as a failed start.
std::string ReadFixture(const char* name) {
    std::ifstream in(testsupport::FixturePath(std::string("blackwar/") + name), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The parser skips five heading lines, so five fillers come first; NextWarText writes five lines
// above its rows as well. A row holds kind, count, rate, basic level and random level, then one
// more value.
std::string Rows(const std::vector<std::string>& rows) {
    std::string text = "a\nb\nc\nd\ne\n";
    for (const std::string& r : rows) text += r + "\n";
    return text;
}

class BlackWarTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        platform::TakeRecordedErrors();
        world.kinds = {{"KIND_NEWCATAR", kCatar}, {"KIND_NEWRIFLE", kRifle},  {"KIND_NEWDAEGUM", kDaegum},
                       {"KIND_YELLOWSHABEL", 20}, {"KIND_GREENSHABEL", 21}, {"KIND_REDSHABEL", 22},
                       {"KIND_BLUESHABEL", 23},   {"KIND_BLACKBOSS", kBoss}};
        // Village v stands at (100v, 50v), far enough apart that a unit's x alone tells which
        // village it was placed near.
        for (SI32 v = 1; v <= 42; ++v) world.villages[v] = {v * 100, v * 50};
    }
    // A scripted list of random numbers is global, so it is cleared to keep it from steering the
    // next test.
    void TearDown() override { platform::ClearGameRandScript(); }

    // Start reads the file from the game folder, so the text has to be written there first. The
    // war's hour counts from the world's clock at this call.
    bool StartWith(const std::string& text) {
        folder.Write("ServerData/War/BlackWarInfo.txt", text);
        return war.Start(world.clock, 20);
    }
    // Every live black-army monster dies, counted as the battle code counts it.
    void KillAll() {
        // CountKill is told whether the dead one was the boss, and the monster is marked dead in
        // the world too; the two must stay in step, as the win depends on both the counts and the
        // units.
        for (SI32 id : world.LiveMonsters(2)) {
            world.chars[id].live = false;
            war.CountKill(world.chars[id].kind == kBoss);
        }
    }
    SI32 StateOf(const Sent& s) { return RecordingWorld::BodyAs<sBlackWarInfo>(s.body).siState; }

    // Declared first and so destroyed last, which keeps the folder in place for as long as the
    // manager lives.
    testsupport::TempGameFolder folder;
    testsupport::TestMainObject main{PROGRAMMODE_CLIENT};  // reports are recorded
    RecordingWorld world;
    WorldScope scope{&world};
    cltBlackWarManager war;
};

TEST_F(BlackWarTest, StartTakesTenRowsClearsTheFightersAndAnnouncesTheWar) {
    EXPECT_FALSE(war.Start(0, 20));  // no unit file yet
    world.AddPerson(1, "Ann");
    world.AddPerson(2, "Bob");
    world.chars[2].connected = false;
    world.chars[1].hero = true;
    world.chars[1].points[0] = 9;
    // Start numbers the score entries afresh: index 3 becomes village 4 with 0 points, whatever
    // stood there before.
    world.scores[3] = {77, 5};
    world.clock = 5000;

    ASSERT_TRUE(StartWith(ReadFixture("BlackWarInfo.txt")));
    // The list also covers the failed Start above, so a missing unit file returns false without a
    // report.
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);  // the eleventh row; the unknown kind is skipped quietly
    EXPECT_EQ(errors[0].caption, "fdj82jfd");
    EXPECT_EQ(errors[0].text, "dsif83jf");
    ASSERT_EQ(war.GetUnitRowCount(), 10);
    EXPECT_EQ(war.GetUnit(0).siKind, kCatar);
    EXPECT_EQ(war.GetUnit(2).siKind, kDaegum);
    EXPECT_EQ(war.GetUnit(9).siCount, 10);
    EXPECT_EQ(war.GetTotalUnits(), 870);
    // The full hour is left although the clock already reads 5000, because the end is set from the
    // starting time and not from 0.
    EXPECT_EQ(war.GetTimeLeft(), 3600000u);
    EXPECT_TRUE(war.IsBlackWarRunning());
    EXPECT_EQ(war.GetStartHour(), 20);
    EXPECT_FALSE(world.chars[1].hero);
    EXPECT_EQ(world.chars[1].points[0], 0);
    EXPECT_EQ(world.scores[3].siVillageUnique, 4);
    EXPECT_EQ(world.scores[3].siWarPoints, 0);

    const auto infos = world.SentOf(GAMEMSG_RESPONSE_BLACKWAR_STATE);
    ASSERT_EQ(infos.size(), 1u);  // the connected person only
    EXPECT_EQ(infos[0].to, 1);
    EXPECT_EQ(infos[0].body.size() + 5, 281u);
    const auto info = RecordingWorld::BodyAs<sBlackWarInfo>(infos[0].body);
    EXPECT_EQ(info.siState, 5);
    EXPECT_EQ(info.siTimeLeft, 3600000);
    EXPECT_EQ(info.siTotalUnits, 870);
    EXPECT_STREQ(info.szName[0], "Ann");

    // the ranking handed over by the screen messages is kept for the war dialog
    char first[BLACKWAR_RANK_LINES][BLACKWAR_RANK_TEXT] = {"Ann (3P)"};
    char second[BLACKWAR_RANK_LINES][BLACKWAR_RANK_TEXT] = {"", "V4 (9P)"};
    war.SetRanking("title", first, second);
    EXPECT_STREQ(war.GetRankingTitle(), "title");
    EXPECT_STREQ(war.GetRankingLine(0, 0), "Ann (3P)");
    EXPECT_STREQ(war.GetRankingLine(1, 1), "V4 (9P)");
    // There are two rankings, 0 and 1; an index beyond them gives null instead of a line.
    EXPECT_EQ(war.GetRankingLine(2, 0), nullptr);
}

// Units are made on frames divisible by five, and each is placed a few tiles from a village.
// Village 21 is left out of the draw.
TEST_F(BlackWarTest, UnitsComeEveryFifthFrameNearVillagesButNeverNearVillage21) {
    // Rate 100 makes units come readily; basic level 3 with a random part of 4 gives levels 3 to
    // 6.
    ASSERT_TRUE(StartWith(Rows({"KIND_NEWCATAR 500 100 3 4 0"})));
    for (UI32 f = 1; f <= 200; ++f) {
        world.frame = f;
        war.Action();
    }
    ASSERT_GT(world.made.size(), 10u);
    const auto& spot21 = world.villages[21];
    for (const auto& m : world.made) {
        EXPECT_EQ(m[5] % 5, 0) << "frame " << m[5];
        EXPECT_EQ(m[2], 0);  // the world map
        EXPECT_GE(m[1], 3);
        EXPECT_LE(m[1], 6);
        // Units stand from 4 before to 5 behind the village, so adding 4 brings both ends into the
        // same hundred: x from 296 to 305 becomes 300 to 309, which is village 3.
        const SI32 v = (m[3] + 4) / 100;  // villages lie 100 apart in x
        EXPECT_NE(v, 21);
        EXPECT_FALSE(m[3] >= spot21.first - 4 && m[3] <= spot21.first + 5);
        EXPECT_LE(std::abs(m[3] - world.villages[v].first), 5);
        EXPECT_LE(std::abs(m[4] - world.villages[v].second), 5);
    }
    EXPECT_EQ(war.GetMadeUnits(), static_cast<SI32>(world.made.size()));
    EXPECT_EQ(world.LiveMonsters(2).size(), world.made.size());
}

// Waves come when a fifth, two, three and four fifths of the army are killed. The boss comes at 70
// percent, or at 90 percent with switch 82 on.
TEST_F(BlackWarTest, CommanderWavesAndTheBossComeAtSharesOfTheArmy) {
    struct Case {
        bool reform;
        SI32 boss;
    };
    for (const Case c : {Case{false, 700}, Case{true, 900}}) {
        SCOPED_TRACE(c.boss);
        world.made.clear();
        world.dated.clear();
        if (c.reform) world.switches.insert(82);
        // Rate 0 keeps ordinary units from being made, so whatever appears is a commander or the
        // boss. The second case starts the same manager again, and its kills, waves and total must
        // begin anew.
        ASSERT_TRUE(StartWith(Rows({"KIND_NEWCATAR 1000 0 1 1 0"})));
        std::vector<SI32> waves;
        SI32 bossAt = -1;
        // Action runs before the kill is counted, so killed is exactly the number the manager
        // knows at that step.
        for (SI32 killed = 0; killed <= 1000; ++killed) {
            const size_t before = world.made.size();
            war.Action();  // frame 0: a making frame
            SI32 commanders = 0, bosses = 0;
            for (size_t i = before; i < world.made.size(); ++i) {
                commanders += world.made[i][0] >= 20 && world.made[i][0] <= 23;
                bosses += world.made[i][0] == kBoss;
            }
            if (commanders) {
                EXPECT_EQ(commanders, 40);  // ten rounds of four
                waves.push_back(killed);
            }
            if (bosses) bossAt = killed;
            war.CountKill(false);
        }
        // The shares are taken from the 1000 in the file. If the 40 commanders of each wave raised
        // the base, the second wave would come at 416 and not at 400.
        EXPECT_EQ(waves, (std::vector<SI32>{200, 400, 600, 800}));
        EXPECT_EQ(bossAt, c.boss);
        EXPECT_TRUE(war.IsBossMade());
        // Four waves of 40 and the boss are added to the total, so they have to be made and killed
        // as well before the war can be won.
        EXPECT_EQ(war.GetTotalUnits(), 1000 + 160 + 1);
        EXPECT_EQ(world.dated, std::vector<std::string>{"makeboss:create"});
    }
}

TEST_F(BlackWarTest, ABossWithoutAFreeTileWaitsForTheNextStep) {
    ASSERT_TRUE(StartWith(Rows({"KIND_NEWCATAR 10 0 1 1 0"})));
    // Seven kills out of ten reach the boss's 70 percent.
    for (SI32 k = 0; k < 7; ++k) war.CountKill(false);
    world.findsTile = false;
    war.Action();  // the draws stop within their bound
    EXPECT_FALSE(war.IsBossMade());
    world.findsTile = true;
    war.Action();
    EXPECT_TRUE(war.IsBossMade());
}

// Whatever stands is killed after every step, so the waves and the boss come early; the war is won
// at the first tick that finds everything made and dead.
TEST_F(BlackWarTest, TheWarIsWonOnlyWhenEverythingMadeIsDeadAndNothingIsLeftToMake) {
    // The next war's file is written here when the war ends, and the folder is not created by the
    // manager.
    folder.MakeDir("War");
    world.AddPerson(1, "Ann");
    ASSERT_TRUE(StartWith(Rows({"KIND_NEWCATAR 10 100 1 1 0"})));
    bool sawRunning = false;
    // At 10001 ms a step the hour is over by the 360th step, so the win has to come earlier; the
    // limit of 400 merely ends the loop if it never does.
    for (SI32 step = 0; step < 400 && !war.IsWon(); ++step) {
        // Five frames on makes each step a making frame, and 10001 ms makes it due for a state
        // message too.
        world.frame += 5;
        world.clock += 10001;
        // Taken before Action, because the win is decided on what the previous step left behind;
        // afterwards the state would already have changed.
        const bool nothingLeft = war.GetMadeUnits() >= war.GetTotalUnits() && war.IsBossMade() &&
                                 world.LiveMonsters(2).empty();
        war.Action();
        if (war.IsWon()) {
            EXPECT_TRUE(nothingLeft) << "step " << step;
            break;
        }
        sawRunning = sawRunning || StateOf(world.sent.back()) == 8;
        KillAll();
    }
    ASSERT_TRUE(war.IsWon());
    EXPECT_TRUE(sawRunning);
    for (SI32 k = 1; k <= 4; ++k) EXPECT_TRUE(war.IsWaveDone(k));
    EXPECT_EQ(war.GetTotalUnits(), 10 + 160 + 1);
    EXPECT_EQ(war.GetMadeUnits(), war.GetTotalUnits());
    EXPECT_FALSE(war.IsOn());
    const auto infos = world.SentOf(GAMEMSG_RESPONSE_BLACKWAR_STATE);
    ASSERT_GE(infos.size(), 2u);
    EXPECT_EQ(StateOf(infos[infos.size() - 2]), 8);  // the win's own message, then the final one
    EXPECT_EQ(StateOf(infos.back()), 6);
    // rfind from position 0 can match only at the very start, so this checks the beginning and
    // leaves the remaining time open.
    EXPECT_EQ(world.dated.back().rfind("BlackWarResult:Win LeftTime:", 0), 0u);
    // 10 units plus the 500 that a win adds. The commanders and the boss raised the running total
    // but do not enter the file.
    EXPECT_NE(folder.Read("War/BlackWarInfo.txt").find("KIND_NEWCATAR\t510\t"), std::string::npos);
}

TEST_F(BlackWarTest, TimeOutLosesSendsStateZeroAndWritesTheWeakerNextWar) {
    folder.MakeDir("War");
    world.AddPerson(1, "Ann");
    ASSERT_TRUE(StartWith(Rows({"KIND_NEWCATAR 400 0 1 1 0", "KIND_NEWRIFLE 1000 0 1 1 0", "KIND_NEWDAEGUM 100 0 1 1 0"})));
    world.sent.clear();
    // One millisecond beyond the hour that began at clock 0.
    world.clock = 3600001;
    war.Action();
    std::vector<SI32> states;
    for (const Sent& s : world.SentOf(GAMEMSG_RESPONSE_BLACKWAR_STATE)) states.push_back(StateOf(s));
    // Running out of time sends state 0 first, then 7 as the final state of a lost war.
    EXPECT_EQ(states, (std::vector<SI32>{0, 7}));
    EXPECT_EQ(war.GetTimeLeft(), 0u);
    EXPECT_FALSE(war.IsOn());
    EXPECT_FALSE(war.IsWon());
    EXPECT_EQ(world.SentOf(GAMEMSG_RESPONSE_BLACKWAR_ITEMNOTICE).size(), 1u);  // the loser's reward
    ASSERT_EQ(world.dated.size(), 1u);
    // Nothing was killed, so the whole army of 400 + 1000 + 100 is left.
    EXPECT_EQ(world.dated[0], "BlackWarResult:Win LeftUnit:1500");  // the loss's line as written
    const std::string next = folder.Read("War/BlackWarInfo.txt");
    // The read rows had rate 0 and random level 1, yet 50 and 5 are written: the next file takes
    // only the counts from this war, and the other columns are fixed.
    EXPECT_NE(next.find("KIND_NEWCATAR\t400\t50\t1\t5\n"), std::string::npos);  // 400 - 500 would not stay above 0
    EXPECT_NE(next.find("KIND_NEWRIFLE\t500\t50\t1\t5\n"), std::string::npos);
    EXPECT_NE(next.find("KIND_NEWDAEGUM\t100\t30\t1\t5\n"), std::string::npos);
}

// The failed write must not cut the ending short: one report naming the file, and still both state
// messages.
TEST_F(BlackWarTest, ANextWarFileThatCannotBeWrittenIsReportedAndTheLastStateStillGoesOut) {
    world.AddPerson(1, "Ann");
    ASSERT_TRUE(StartWith(Rows({"KIND_NEWCATAR 400 0 1 1 0"})));  // no War folder
    world.sent.clear();
    platform::TakeRecordedErrors();
    world.clock = 3600001;
    war.Action();
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text.find("BlackWarInfo.txt"), std::string::npos);
    const auto infos = world.SentOf(GAMEMSG_RESPONSE_BLACKWAR_STATE);
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(StateOf(infos[1]), 7);
}

TEST_F(BlackWarTest, TheNextWarGrowsAfterAWinAndShrinksAfterALossWithinItsBounds) {
    struct Case {
        SI32 catar, rifle, daegum;
        bool won;
        const char* expect;
    };
    const Case cases[] = {
        {9800, 9600, 1950, true, "KIND_NEWCATAR\t10000\t50\t1\t5\nKIND_NEWRIFLE\t10000\t50\t1\t5\nKIND_NEWDAEGUM\t2000\t30\t1\t5\n"},
        {400, 501, 100, false, "KIND_NEWCATAR\t400\t50\t1\t5\nKIND_NEWRIFLE\t1\t50\t1\t5\nKIND_NEWDAEGUM\t100\t30\t1\t5\n"},
        {1000, 700, 250, false, "KIND_NEWCATAR\t500\t50\t1\t5\nKIND_NEWRIFLE\t200\t50\t1\t5\nKIND_NEWDAEGUM\t150\t30\t1\t5\n"},
    };
    for (const Case& c : cases) {
        const std::string text = Rows({"KIND_NEWCATAR " + std::to_string(c.catar) + " 50 1 5 0",
                                       "KIND_NEWRIFLE " + std::to_string(c.rifle) + " 50 1 5 0",
                                       "KIND_NEWDAEGUM " + std::to_string(c.daegum) + " 30 1 5 0"});
        ASSERT_TRUE(war.ReadUnitText(text.data(), text.size()));
        EXPECT_EQ(war.NextWarText(c.won),
                  std::string("BlackWAr\n2007-04-18\nv0.1\nrvo\nKind\tNum\tRate\tBasicLevel\tRandomLevel\n") + c.expect);
    }
}

TEST_F(BlackWarTest, TheRewardDrawsPickTheirItemsAndTheBestFighterBecomesTheHero) {
    world.AddPerson(1, "Ann");
    world.AddPerson(2, "Bob");
    world.AddPerson(3, "Cid");
    world.chars[1].points[0] = 10;
    world.chars[2].points[0] = 3;
    world.clock = 1000;
    // Sent ahead of the payout and then cleared, so the messages checked below come from
    // PayRewards alone.
    war.SendInfo(8, -1, 0, 0, 0);
    world.sent.clear();
    // One number for each fighter in turn: 0 gives Ann item 5090 and 99 gives Bob item 5025.
    platform::ScriptGameRand({0, 99, 50});
    war.PayRewards(true);

    ASSERT_EQ(world.given.size(), 3u);
    EXPECT_EQ(world.given[0], (std::vector<SI32>{1, 5090, 20, 27}));  // twice his count
    EXPECT_EQ(world.given[1], (std::vector<SI32>{2, 5025, 43, 27}));  // second place: 40 more
    // Third place adds 30, and Cid has no points of his own, so the place alone gives him items
    // after a win.
    EXPECT_EQ(world.given[2][2], 30);
    EXPECT_TRUE(world.chars[1].hero);
    EXPECT_EQ(war.GetHero(), 1001);
    const auto hero = world.SentOf(GAMEMSG_RESPONSE_MVP_EFFECT);
    ASSERT_EQ(hero.size(), 1u);
    EXPECT_EQ(hero[0].body.size() + 5, 7u);
    EXPECT_EQ(RecordingWorld::BodyAs<sMsgBlackWarHero>(hero[0].body).siCharUnique, 1);
    EXPECT_EQ(world.logs, std::vector<std::string>{"Config\\BlackWarLog.log:Name[Ann] ItemNum[20]"});
    const auto notices = world.SentOf(GAMEMSG_RESPONSE_BLACKWAR_ITEMNOTICE);
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_EQ(notices[0].body.size() + 5, 45u);
    const auto first = RecordingWorld::BodyAs<sMsgBlackWarItemNotice>(notices[0].body);
    EXPECT_EQ(first.siPos, -1);
    EXPECT_EQ(first.siItemUnique, 5090);
    EXPECT_EQ(first.siCount, 20);
    EXPECT_EQ(first.uiFlag, 1);

    // a loss: no bonuses; a count of 0 is told but not given
    world.given.clear();
    world.sent.clear();
    world.chars[3].tired = true;
    world.chars[2].points[0] = 0;
    platform::ScriptGameRand({5, 5, 5});
    war.PayRewards(false);
    // Ann gets her plain 10, without the doubling. Bob's points were set to 0 with no new
    // SendInfo, so the count follows the points held at the payout.
    ASSERT_EQ(world.given.size(), 1u);
    EXPECT_EQ(world.given[0], (std::vector<SI32>{1, 5090, 10, 27}));
    EXPECT_EQ(world.SentOf(GAMEMSG_RESPONSE_BLACKWAR_ITEMNOTICE).size(), 3u);
    EXPECT_EQ(RecordingWorld::BodyAs<sMsgBlackWarItemNotice>(world.SentOf(GAMEMSG_RESPONSE_BLACKWAR_ITEMNOTICE)[1].body)
                  .siCount,
              0);

    // the mark lasts a day
    world.clock = 1000 + 86400000;
    war.Action();
    EXPECT_TRUE(world.chars[1].hero);
    world.clock += 1;
    war.Action();
    EXPECT_FALSE(world.chars[1].hero);
    EXPECT_EQ(war.GetHero(), 0);
}

// With these switches on, the second points field counts and money replaces the items. Fighters
// are paid by their points, villages by their place in the village ranking, and the residents of a
// paid village are told.
TEST_F(BlackWarTest, TheReformedVariantPaysMoneyToFightersAndVillages) {
    world.switches = {82, 124};
    world.priceRate = 300;
    world.AddPerson(1, "Ann");
    world.AddPerson(2, "Bob");
    world.AddPerson(3, "Res");
    world.chars[1].points[1] = 10000;
    world.chars[2].points[1] = 10;
    world.chars[3].home = 5;
    world.scores[0] = {5, 100};
    world.scores[1] = {6, 50};
    world.scores[2] = {7, 0};
    world.scores[3] = {8, 40};  // after an empty entry: not paid
    world.hallMoney[5] = 1000;
    war.SendInfo(8, -1, 0, 0, 0);
    const auto info = RecordingWorld::BodyAs<sBlackWarInfo>(world.sent.back().body);
    EXPECT_STREQ(info.szVillage[0], "V5");
    EXPECT_EQ(info.siVillagePoints[1], 50);
    EXPECT_STREQ(info.szVillage[2], "");
    EXPECT_EQ(info.siPoints[0], 10000);
    world.sent.clear();
    war.PayRewards(true);

    EXPECT_EQ(world.chars[1].money, 1000000);  // 7,500,000 kept to the bound
    // At price rate 300 a point is worth 750, so 10 points give 7500. Ann's 10000 points would
    // give 7,500,000 and are cut to 1,000,000.
    EXPECT_EQ(world.chars[2].money, 7500);
    // The sum of what was really paid, after the cut.
    EXPECT_EQ(world.worldMoney, 1007500);
    ASSERT_EQ(world.db.size(), 2u);
    EXPECT_EQ(world.db[1].size(), 152u);
    const auto request = RecordingWorld::BodyAs<sDBRequest_BlackWarMoney>(world.db[1]);
    EXPECT_EQ(static_cast<int>(request.clHeader.uiType), 46);
    EXPECT_EQ(request.siPersonID, 1002);
    EXPECT_EQ(request.siCharId, 2);
    EXPECT_EQ(request.siReason, 5);
    EXPECT_EQ(request.siMoney, 7500);
    EXPECT_TRUE(world.chars[1].hero);

    const auto rewards = world.SentOf(GAMEMSG_RESPONSE_BLACKWARREFORM_REWARD);
    // The third person has no points and gets no fighter's reward.
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].body.size() + 5, 29u);
    SI64 money = 0;
    // Copied from byte 8 of the raw message, so the position of the amount is checked and not just
    // the struct's own view of it.
    std::memcpy(&money, rewards[1].body.data() + 8, sizeof money);
    EXPECT_EQ(money, 7500);
    EXPECT_EQ(RecordingWorld::BodyAs<sMsgBlackWarReward>(rewards[0].body).siCount, 1);  // first place
    EXPECT_EQ(RecordingWorld::BodyAs<sMsgBlackWarReward>(rewards[0].body).uiFlag, 1);

    // villages: min(base x rate / 100, 2 x base), the city hall's books for the one that has one
    ASSERT_EQ(world.link.size(), 3u);
    const auto value5 = RecordingWorld::BodyAs<sMsgCharValue>(world.link[0].second);
    EXPECT_EQ(world.link[0].first, 0);
    EXPECT_EQ(world.link[0].second.size(), 32u);
    EXPECT_EQ(value5.siValue1, 1);
    EXPECT_EQ(value5.siValue3, 5);
    // The double is the lower bound at rate 300: a base of 10,000,000 would triple to 30,000,000
    // but stops at 20,000,000. Village 6 has half that base.
    EXPECT_EQ(value5.siValue64, 20000000);
    const auto inout = RecordingWorld::BodyAs<sDBRequest_InOutMoney>(world.link[1].second);
    EXPECT_EQ(world.link[1].second.size(), 40u);
    EXPECT_EQ(inout.siValue1, 5);
    EXPECT_EQ(inout.siValue3, 24);
    EXPECT_EQ(inout.siValue4, 777);
    EXPECT_EQ(inout.clMoney1.itMoney, 1000);
    // The balance afterwards: the hall's 1000 plus the reward of 20,000,000.
    EXPECT_EQ(inout.clMoney2.itMoney, 20001000);
    EXPECT_EQ(RecordingWorld::BodyAs<sMsgCharValue>(world.link[2].second).siValue64, 10000000);
    const auto residents = world.SentOf(GAMEMSG_RESPONSE_BLACKWARREFORM_RANKREWARD);
    ASSERT_EQ(residents.size(), 1u);
    EXPECT_EQ(residents[0].to, 3);
    EXPECT_EQ(residents[0].body.size() + 5, 29u);
    EXPECT_EQ(world.eventQuest, 13);
}

TEST_F(BlackWarTest, TheClientShowsThePictureOfTheStateForTenSeconds) {
    struct Case {
        SI32 state, frame;
        const char* sound;
        std::vector<SI32> music;
    };
    // State 2 has no picture of its own: it changes the music and leaves frame 2 from the case
    // before, so the order of the cases matters.
    const Case cases[] = {{5, 0, "EFFECT_WARBREAK", {0}}, {6, 1, "EFFECT_WARWIN", {}}, {7, 2, "EFFECT_WARLOSE", {}},
                          {2, 2, nullptr, {7}}};
    for (const Case& c : cases) {
        world.sounds.clear();
        world.music.clear();
        war.ShowResult(c.state);
        EXPECT_EQ(war.GetPicture().GetFrame(), c.frame) << c.state;
        // A null sound means that none may be played; it has to be tested first, since a string
        // cannot be built from a null pointer.
        EXPECT_EQ(world.sounds, c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{}) << c.state;
        EXPECT_EQ(world.music, c.music) << c.state;
    }
    world.clock = 100;
    war.ShowResult(6);
    war.DrawResult(10, 20);
    world.screenFlag = 1;
    world.clock = 10100;
    war.DrawEvent(10, 20);
    world.clock = 10101;
    war.DrawResult(10, 20);  // past the ten seconds: drawn a last time
    war.DrawResult(10, 20);
    // The picture lies 50 below the given height, and 30 lower again while the screen flag is set:
    // 20 becomes 70, then 100. The fourth draw adds nothing, as the third one hid the picture.
    EXPECT_EQ(world.pictures, (std::vector<std::vector<SI32>>{{1, 10, 70}, {1, 10, 100}, {1, 10, 100}}));
    EXPECT_FALSE(war.GetPicture().IsShown());

    // the war rooms' picture is drawn through the display
    auto* rooms = main.Install(MainManagerMember<cltBlackWarReformManager>(), new cltBlackWarReformManager());
    rooms->ShowResult(3);
    war.DrawDisplay(0, 0);
    EXPECT_EQ(world.pictures.back(), (std::vector<SI32>{2, 0, 80}));
}

}  // namespace
