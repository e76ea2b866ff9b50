/*
 * Compares the whole text that MakeExplainText builds about a person's hunger, organs, diseases,
 * services, buffs and weapon bonus. Hunger, organ and disease values sit in the info object given
 * to health, while services, buffs and the weapon in hand are read from the player's character.
 * The wording comes from the global text manager, which must be loaded after the main object has
 * started. A test changes one of these sources and calls Explain again, so the markers and their
 * order show which texts were picked.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "common/characters/cltHealth.h"
#include "common/items/cltDiseaseManager.h"
#include "common/items/cltItemManager.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/SkillLevelUpExp.h"
#include "common/records/cltSkillManager.h"
#include "platform/ErrorSink.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/CodePageScope.h"

namespace {

using chartest::CharTest;

// Every text a short marker ending in "|", so that the whole result can be compared.
const char kTexts[] =
    "532\tFULL3\n533\tFULL1\n534\tNORMAL\n535\tHUNGRY1\n536\tHUNGRY3\n"
    "537\tH%d/%d/%d|\n538\tD%s:%d|\n"
    "539\tO539:%d/%d|\n540\tO540:%d/%d|\n541\tO541:%d/%d|\n542\tO542:%d/%d|\n"
    "543\tO543:%d/%d|\n544\tO544:%d/%d|\n545\tO545:%d/%d|\n546\tO546:%d/%d|\n"
    "547\tO547:%d/%d|\n548\tO548:%d/%d|\n549\tO549:%d/%d|\n550\tO550:%d/%d|\n"
    "551\tO551:%d/%d|\n552\tO552:%d/%d|\n553\tO553:%d/%d|\n554\tO554:%d/%d|\n"
    "2824\tDyspepsia\n2825\tGastritis\n2826\tCancer\n2827\tPressure\n2828\tCold\n2829\tHeadache\n"
    "3808\t%d-%d-%d %d\n3187\tS[%s]|\n7866\tNoEnd\n"
    "7937\tB13[%s]|\n7938\tB17[%s]|\n9888\tB33[%s]|\n7962\tB20[%s]|\n"
    "8468\tP21[%s]%d|\n8469\tP22[%s]%d|\n8470\tP23[%s]%d|\n8471\tP24[%s]%d|\n8472\tP25[%s]%d|\n8542\tP26[%s]%d|\n"
    "6130\tMake[%s]|\n6275\tBullet[%s]|\n6440\tStamina[%s]|\n"
    "10169\tE10169[%s]|\n8648\tF20[%s]|\n8649\tF10[%s]|\n8650\tF5[%s]|\n9554\tB32[%s]|\n";

// Three service lines, set apart so that a test can lengthen them.
const char kServiceTexts[] = "5606\tPremium[%s]|\n5620\tCombat[%s]|\n7913\tT[%s]|\n";

// Init comes first, so a call replaces the whole table; a test that adds texts has to pass
// kServiceTexts again along with its own.
void LoadTexts(const std::string& services = kServiceTexts) {
    const std::string bytes = testsupport::TableBytes(std::string(kTexts) + services);
    g_clTextMgr.Init();
    ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
}

// The own hunger, organ and disease values of a person of level 40 with no service and no buff.
constexpr char kHealthy[] = "NORMAL\r\nH0/-40/40|O542:0/45|O546:0/45|O550:0/45|O554:0/45|";

class HealthExplainTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        LoadTexts();  // the main object's start empties the text manager
        main->Install(MainManagerMember<cltDiseaseManager>(), new cltDiseaseManager());
        AddOwnSlot(PLAYER_CHAR_ID);
        ASSERT_NE(Place(PLAYER_CHAR_ID, 1, chartest::KIND_HERO), nullptr);
        // A borrowed pointer into the placed character: it must not be read once that character is
        // deleted.
        person = cm->GetChar(PLAYER_CHAR_ID)->GetPersonInfo();
        info.Init();
        // health works on info itself, so a test may change info afterwards and the next Explain
        // uses the new values.
        health.Init(&info);
    }
    void TearDown() override {
        // The text manager is global, so its texts are dropped before the next test runs.
        g_clTextMgr.Init();
        CharTest::TearDown();
    }
    std::string Explain(SI32 level = 40) {
        char buffer[2048];
        // The fill makes a missing terminator visible, because the text would run on into the x's.
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_TRUE(health.MakeExplainText(level, buffer, sizeof buffer));
        return buffer;
    }
    void SetService(cltPremiumPair& pair, SI32 days) {
        pair.uiUse = 1;
        // Days count from 0-1-1 with 30-day months and 360-day years: day 30 is 0-2-1 and day 360
        // is 1-1-1.
        pair.clEndDate.SetFromDays(days);
    }

    cltPersonInfo* person = nullptr;
    cltHealthInfo info;
    cltHealth health;
};

}  // namespace

TEST_F(HealthExplainTest, AHealthyPersonGetsTheHungerLineAndFourOrganLines) {
    // At level 40 the organ limit is 45, that is 25 + 40 / 2, while the hunger limit is 40.
    EXPECT_EQ(Explain(), kHealthy);
}

TEST_F(HealthExplainTest, HungerAndOrganBandsPickTheirTexts) {
    // The limits in the hunger line follow the level: 30 at level 10, 40 at level 40 and 100 at
    // level 500.
    struct {
        SI16 hungry;
        SI32 level;
        const char* line;
    } hunger[] = {
        {1000, 40, "FULL3\r\nH1000/-40/40|"},  {100, 40, "FULL1\r\nH100/-40/40|"},
        {-60, 40, "HUNGRY1\r\nH-60/-40/40|"}, {-1000, 10, "HUNGRY3\r\nH-1000/-30/30|"},
        {5, 500, "NORMAL\r\nH5/-100/100|"},
    };
    for (auto& c : hunger) {
        info.siHungry = c.hungry;
        // Just the start is compared, since the four organ lines follow it.
        EXPECT_EQ(Explain(c.level).substr(0, std::strlen(c.line)), c.line) << c.hungry;
    }
    info.siHungry = 0;
    // Each organ has four text numbers in a row, worst band first: 539 to 542 for organ 1, 543 to
    // 546 for organ 2. So -20 gives 542, the mildest, -81 gives 543, the worst, -51 gives 548 and
    // -21 gives 553.
    info.siInnerOrg1 = -20;
    info.siInnerOrg2 = -81;
    info.siInnerOrg3 = -51;
    info.siInnerOrg4 = -21;
    EXPECT_EQ(Explain(200), "NORMAL\r\nH0/-100/100|O542:-20/100|O543:-81/100|O548:-51/100|O553:-21/100|");
}

TEST_F(HealthExplainTest, ADiseaseTakesTheOrgansLineWithItsStage) {
    info.uiOrg1Disease = 25;  // the third disease of organ 1 starts at level 20
    // A value this low would pick the worst organ text, but the disease line replaces it. The
    // stage counts from 1 within the disease: 25 - 20 + 1 = 6.
    info.siInnerOrg1 = -90;
    EXPECT_EQ(Explain(), "NORMAL\r\nH0/-40/40|DCancer:6|O546:0/45|O550:0/45|O554:0/45|");
}

TEST_F(HealthExplainTest, ServicesAndBuffsShowTheirEndDates) {
    cltBasicInfo& bi = person->clBI;
    SetService(bi.clPremium0, 92159);  // the last day of year 255: no end
    SetService(bi.clPremium[1], 360);
    // The text for this entry does not come from the loaded table, so the expected string spells
    // out its bytes.
    SetService(bi.clPremium2[0], 361);
    SetService(bi.clPremium2[1], 30);
    cltBufInfo& buffs = bi.clBufInfo;
    buffs.SetBuf(0, 13, 0, 0, 8640 + 5);  // year 1, month 1, day 1, hour 5
    buffs.SetBuf(1, 22, 7, 0, 0);
    // Hour 24 is the start of the next day. This buff shows its power 5 as 105, while buff 22
    // shows its 7 unchanged.
    buffs.SetBuf(2, 26, 5, 0, 24);
    buffs.SetBuf(3, 28, 15, 0, 0);  // a power without a text adds nothing
    buffs.SetBuf(4, 32, 0, 0, 1);
    // Services and buffs are mixed in a set order: clPremium0, buff 13, clPremium2[1], buffs 22
    // and 26, clPremium[1], clPremium2[0] and last buff 32.
    const std::string want = std::string(kHealthy) +
                             "S[NoEnd]|B13[1-1-1 5]|T[0-2-1 0]|P22[0-1-1 0]7|P26[0-1-2 0]105|Combat[1-1-1 0]|"
                             "[1-1-2 0]\xB1\xEE\xC1\xF6  \xC5\xEB\xC7\xD5\xBD\xC3\xC0\xE5 \xC7\xC1\xB8\xAE\xB9\xCC"
                             "\xBE\xF6\xC0\xBB \xBB\xE7\xBF\xEB \xC1\xDF\xC0\xD4\xB4\xCF\xB4\xD9.B32[0-1-1 1]|";
    EXPECT_EQ(Explain(), want);

    // the day before the last shows its date; buff 28 at a known power shows
    SetService(bi.clPremium0, 92158);
    buffs.SetBuf(3, 28, 10, 0, 0);
    const std::string again = Explain();
    EXPECT_NE(again.find("S[255-12-29 0]|"), std::string::npos) << again;
    EXPECT_NE(again.find("F10[0-1-1 0]|"), std::string::npos) << again;
}

TEST_F(HealthExplainTest, TheCallersBufferGetsTheTextCutToItsSize) {
    char small[10];
    std::memset(small, 'x', sizeof small);
    ASSERT_TRUE(health.MakeExplainText(40, small, sizeof small));
    // Ten bytes hold nine characters and the terminator: the six of NORMAL, the two of the line
    // break and the H.
    EXPECT_STREQ(small, "NORMAL\r\nH");
    char untouched[4] = "abc";
    // A size of 0 or -1 writes nothing, not even a terminator, and the call still returns true.
    EXPECT_TRUE(health.MakeExplainText(40, untouched, -1));
    EXPECT_STREQ(untouched, "abc");
    EXPECT_TRUE(health.MakeExplainText(40, untouched, 0));
    EXPECT_STREQ(untouched, "abc");

    // the working text holds 2,047 characters: long service lines are cut there
    const std::string tail(1000, 'z');
    // Three lines of over 1,000 characters each come to more than 3,000, well past the limit.
    LoadTexts("5606\tPremium[%s]" + tail + "\n5620\tCombat[%s]" + tail + "\n7913\tT[%s]" + tail + "\n");
    SetService(person->clBI.clPremium2[1], 30);
    SetService(person->clBI.clPremium[0], 30);
    SetService(person->clBI.clPremium[1], 30);
    EXPECT_EQ(Explain().size(), 2047u);
}

TEST_F(HealthExplainTest, WithoutThePlayersCharacterNothingIsWritten) {
    // health still has its info, but the text also needs the player's character, so the call fails
    // before it touches the buffer.
    cm->DeleteChar(PLAYER_CHAR_ID);
    char untouched[4] = "abc";
    EXPECT_FALSE(health.MakeExplainText(40, untouched, sizeof untouched));
    EXPECT_STREQ(untouched, "abc");
}

TEST_F(HealthExplainTest, TheWeaponInHandAddsItsMasterBonusLast) {
    LoadTexts(std::string(kServiceTexts) + "9807\tBow\n9827\tRange +#value#|\n");
    cltItemManager* items = CreateItemManager(main.get(), nullptr);
    ASSERT_NE(items, nullptr);
    cltItem bow;
    bow.InitUnique(1010);
    cltItemMakeInfo make = {};
    cltItemConditionInfo condition = {};
    ASSERT_GT(items->AddItemInfo(0, 0, "Bow", ITEMTYPE_BOW, 10, &make, &condition, nullptr, "", "", 1, 0, &bow, 0, 0,
                                 nullptr, false, 0),
              0);
    cltSkillManager* skills = main->Install(MainManagerMember<cltSkillManager>(), new cltSkillManager());
    // A bow user gets 2 more attack range from skill level 40 on.
    skills->clWeaponSkillMaster.Set(MASTERWEAPON_BOW, 40, SKILLMASTER_ATTACKRANGE, 2);
    // level n from 10 n experience
    std::string table = "h\nh\nh\nh\nh\n";
    // With this table 400 experience is level 40 and 399 is still level 39, which puts the two
    // checks below on either side of the master level.
    for (SI32 i = 0; i <= 70; ++i) table += std::to_string(i) + "\t" + std::to_string(10 * i) + "\t0\n";
    g_clSkillExpTable.ParseText(table.c_str(), table.size());

    person->clCharItem.clItem[2].InitUnique(1010);
    person->clCharSkill.clSkill[SKILL_USEBOW1].siSkillExp = 400;
    EXPECT_EQ(Explain(), std::string(kHealthy) + "Bow : Range +2|");
    // below the master level, or with no weapon in the active slot: no weapon line
    person->clCharSkill.clSkill[SKILL_USEBOW1].siSkillExp = 399;
    EXPECT_EQ(Explain(), kHealthy);
    person->clCharSkill.clSkill[SKILL_USEBOW1].siSkillExp = 400;
    person->clCharItem.clItem[2].Init();
    EXPECT_EQ(Explain(), kHealthy);

    // The experience table is global too, so it is emptied before other tests can read these
    // levels.
    g_clSkillExpTable.Clear();
    platform::TakeRecordedErrors();
}
