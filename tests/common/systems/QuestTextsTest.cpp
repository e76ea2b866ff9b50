/*
 * Checks the finished strings the quest code makes for the player: the progress of a quest, the
 * lines of a reward and the roster of a type. The fixture gives one person a going quest and fills
 * the text manager with short templates, so a result shows which template, name and number went
 * into it. Status builds a condition on the spot and calls MakeStatusText directly; other tests go
 * through the lookup by character, type and unique. g_clTextMgr is a global, so SetUp loads it
 * after an Init and TearDown empties it again for the tests that follow.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "common/items/cltItemManager.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/systems/cltQuestManager.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FixtureWriter.h"

namespace {

using chartest::KIND_DOG;
constexpr SI32 kStone = 5030;
constexpr SI32 kType = 3;
constexpr SI32 kUnique = 300;

// Fixture texts that show where each placeholder went.
const char* const kTexts =
    "3024\tKill %s \n"
    "3011\tGather %s \n"
    "3012\tMake %s \n"
    "3061\tLevel %d, now %d\n"
    "3044\tMoney %d, have %I64d\n"
    "3054\tEquip %s\n"
    "3059\tWear on %s\n"
    "1026\tHead\n"
    "3069\tOpen the status window\n"
    "8099\tBuy [#itemname#] #nownum#/#totalnum#\n"
    "8675\tCrystal #grade# #nowamount#/#needamount#\n"
    "7855\tRaise #status# to #statuslevel#\n"
    "4370\tAgi:lity:\n"
    "9869\t#now# of #max# (#max#) #now#\n"
    "3030\tSell #item# x#num#\n"
    "3090\tExp %d;\n"
    "3091\tMoney #money#;\n"
    "3092\t%s x%d;\n"
    "8077\tRandom #itemname#;\n"
    "3093\tBonus %d;\n"
    "8362\t#skilltype# +#skillexp#;\n"
    "6409\tTimed;\n";

class QuestTextsTest : public chartest::CharTest {
protected:
    void SetUp() override {
        chartest::CharTest::SetUp();
        Start(PROGRAMMODE_CLIENT);
        items = CreateItemManager(main.get(), nullptr);
        ASSERT_NE(items, nullptr);
        cltItem item;
        item.InitUseDay(kStone, 7);
        cltItemMakeInfo make = {};
        cltItemConditionInfo condition = {};
        ASSERT_GT(items->AddItemInfo(0, 0, "Stone", ITEMTYPE_SWORD, 1, &make, &condition, nullptr, "", "", 1, 0, &item,
                                     0, 0, nullptr, false, 0),
                  0);
        // The kill text takes the monster's name from the kind table, so this is the "Dog" in
        // "Kill Dog (3/10)".
        std::strcpy(kinds->GetKindInfo(KIND_DOG)->szName, "Dog");
        quests = main->Install(MainManagerMember<cltQuestManager>(), new cltQuestManager(PROGRAMMODE_MAPEDIT, 0));
        // the type's quests 300 and 301; 300 asks for ten dogs
        const std::string list = "h\nh\nh\nh\nh\nh\nh\nh\n0 300\n1 301\n";
        // Eight header lines come first, then the rows that give quest 300 index 0 and quest 301
        // index 1. The roster finds a quest's clear bit by this index; the records themselves are
        // added separately below.
        quests->ReadQuestTypeList(kType, list.data(), list.size());
        cltQuestClearCondition kill{};
        kill.siKind = 3;
        kill.siPara1 = KIND_DOG;
        kill.siPara2 = 10;
        ASSERT_TRUE(quests->AddQuest(kType, 300, nullptr, kill, cltQuestReward{}, "First", nullptr));
        ASSERT_TRUE(quests->AddQuest(kType, 301, nullptr, kill, cltQuestReward{}, "Second", nullptr));
        // The service call that names no character relies on this slot to know that character 1 is
        // meant.
        AddOwnSlot(1);  // the player's own character
        cltCharCommon* c = Place(1, 1, KIND_DOG);
        ASSERT_NE(c, nullptr);
        person = c->GetPersonInfo();
        person->clQuestInfo.clQuest[kType].siCurQuestUnique = kUnique;
        person->clQuestInfo.clQuest[kType].siValue[3] = 3;  // the progress count
        const std::string texts = testsupport::TableBytes(kTexts);
        // The templates arrive after the manager was made, so the texts have to be looked up when
        // a line is built, not kept from the constructor.
        g_clTextMgr.Init();
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(texts.data(), texts.size(), 1));
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        g_clTextMgr.Init();
        chartest::CharTest::TearDown();
    }
    // The progress text of a quest of the fixture's type with this clear condition.
    std::string Status(SI16 kind, SI32 p1, SI32 p2) {
        // The record is made here instead of being read, so a kind can be tried with values that
        // no quest file has. The progress count still comes from the person's quest of kType. The
        // call's answer is dropped: a refused kind shows as the empty string that out starts with.
        cltQuestCommonInfo record{};
        record.clClearCond.siKind = kind;
        record.clClearCond.siPara1 = p1;
        record.clClearCond.siPara2 = p2;
        char out[1024] = {};
        quests->MakeStatusText(cm->GetChar(1), kType, record, out, sizeof out);
        return out;
    }

    cltItemManager* items = nullptr;
    cltQuestManager* quests = nullptr;
    cltPersonInfo* person = nullptr;
};

TEST_F(QuestTextsTest, EachFormOfProgressTextFillsItsPlaceholders) {
    // Four stones against a progress count of 3, so the number in a text tells its source:
    // "(3/10)" comes from the quest's progress and "(4/9)" from the inventory.
    person->clCharItem.clItem[20].siUnique = kStone;
    person->clCharItem.clItem[20].siItemNum = 4;
    person->clIP.siMoney = 1234567;
    person->clIP.clCommon.siLevel = 12;
    struct Case {
        SI16 kind;
        SI32 p1, p2;
        const char* text;
    };
    // In the first two rows the counts are put behind the filled template: "Kill %s " becomes
    // "Kill Dog " and then gets "(3/10)". Other templates name the places of their numbers
    // themselves, as "#nownum#/#totalnum#" does for "3/8".
    const Case cases[] = {
        {3, KIND_DOG, 10, "Kill Dog (3/10)"},                // counted by the person's progress
        {2, kStone, 9, "Gather Stone (4/9)"},                // counted over the inventory
        {6, 0, 20, "Level 20, now 12"},                      // values
        {12, 0, 500, "Money 500, have 1234567"},             // a 64-bit value
        {55, 1, 0, "Wear on Head"},                          // an equip position's name
        {55, 14, 0, "Wear on "},                             // an unknown position: an empty name
        {5, 0, 0, "Open the status window"},                 // fixed
        {176, kStone, 8, "Buy [Stone] 3/8"},                 // a template
        {176, 0, 8, "Buy 3/8"},                              // any item: the item part dropped
        {188, 7, 5, "Crystal S1 3/5"},
        {188, 9, 5, ""},                                     // no such grade
        {167, 2, 30, "Raise Agility: to 30"},                // only the first ':' goes
        {194, 0, 7, "3 of 7 (7) #now#"},                     // every #max#, the first #now#
        {21, 0, 2, "Sell  x2"},                              // a missing item name stays empty
        {53, 0, 0, ""},                                      // refused conditions show nothing
        {0, 0, 0, ""},
        {198, 0, 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Status(c.kind, c.p1, c.p2), c.text) << "kind " << c.kind;
}

TEST_F(QuestTextsTest, AMissingNameFailsOnlyTheFormsThatNeedIt) {
    struct Case {
        SI16 kind;
        SI32 p1;
        bool ok;
    };
    // Kind 3 with the unknown monster 99 fails because its text needs the name, while kind 16 with
    // the unknown item 9999 still answers true. The buffer is empty in all of these cases, so an
    // empty text alone does not mean a failure.
    for (const Case c : {Case{3, 99, false}, Case{4, 9999, false}, Case{10, 9999, false}, Case{176, 9999, false},
                         Case{167, 0, false}, Case{188, 0, false}, Case{16, 9999, true}, Case{11, 99, true}}) {
        cltQuestCommonInfo record{};
        record.clClearCond.siKind = c.kind;
        record.clClearCond.siPara1 = c.p1;
        char out[256] = {};
        EXPECT_EQ(quests->MakeStatusText(cm->GetChar(1), kType, record, out, sizeof out), c.ok) << "kind " << c.kind;
        EXPECT_STREQ(out, "") << "kind " << c.kind;
    }
}

TEST_F(QuestTextsTest, TheStatusTextAnswersWithoutWritingWhereNothingMayBeWritten) {
    char out[64] = "stale";
    EXPECT_TRUE(quests->GetQuestStatusText(1, kType, kUnique, out, sizeof out));
    EXPECT_STREQ(out, "Kill Dog (3/10)");
    std::strcpy(out, "keep");
    // As a signed 16-bit size 0x8000 is -32768. The quest is found, so the answer is true, but
    // nothing is written and "keep" stays; a null buffer is refused instead.
    EXPECT_TRUE(quests->GetQuestStatusText(1, kType, kUnique, out, static_cast<SI16>(0x8000)));  // bit 15
    EXPECT_STREQ(out, "keep");
    EXPECT_FALSE(quests->GetQuestStatusText(1, kType, kUnique, nullptr, 64));
    EXPECT_FALSE(quests->GetQuestStatusText(2, kType, kUnique, out, sizeof out));  // nobody there
    EXPECT_FALSE(quests->GetQuestStatusText(1, kType, 999, out, sizeof out));      // no record
    // the person's own record for the naming quest
    person->clQuestInfo.clNamingQuestInfo.clClearCond.siKind = 5;
    // The unique 0 does no harm here, since for the naming type the condition is taken from the
    // person and not looked up by unique.
    EXPECT_TRUE(quests->GetQuestStatusText(1, QUEST_TYPE_NAMING, 0, out, sizeof out));
    EXPECT_STREQ(out, "Open the status window");
    // a cut buffer keeps its terminator
    char small[8] = {};
    // Eight bytes hold seven characters and the terminator, and a cut text still counts as
    // success.
    EXPECT_TRUE(quests->GetQuestStatusText(1, QUEST_TYPE_NAMING, 0, small, sizeof small));
    EXPECT_STREQ(small, "Open th");
    // the layers below ask through the service, for the player's own character
    EXPECT_TRUE(MainService<cltQuestQueries>().GetQuestStatusText(QUEST_TYPE_NAMING, 0, out, sizeof out));
    EXPECT_STREQ(out, "Open the status window");
}

TEST_F(QuestTextsTest, TheRewardTextHasOneLinePerPart) {
    cltQuestReward reward{};
    reward.siExp = 50;
    reward.siMoney = 1000;
    reward.bMoneyByPriceRate = 1;
    // The rate is in percent: 1000 * 150 / 100 = 1500, which the text shows as "1,500".
    items->clStatistic.siNPCPriceRate = 150;
    // Slot i gets the number i + 1, so "Stone x5" is known to be the fifth slot and a line for the
    // sixth would read "x6".
    for (SI32 i = 0; i < MAX_QUEST_REWARD_ITEM; ++i) {
        reward.siItemUnique[i] = kStone;
        reward.siItemNum[i] = static_cast<SI16>(i + 1);
    }
    // The flag changes the first item's line alone: it uses the random template, which has no
    // number, and the items after it keep theirs.
    reward.bRandomItem = 1;
    reward.siBonus = 2;
    reward.siSkillUnique = 5;  // no skill experience: no skill line
    reward.siTimedEffect = 1;
    char out[512] = "stale";
    EXPECT_TRUE(GetQuestRewardText(reward, out, sizeof out));
    // the random first item, then items 2 to 5; the sixth has no line
    EXPECT_STREQ(out, "Exp 50;Money 1,500;Random Stone;Stone x2;Stone x3;Stone x4;Stone x5;Bonus 2;Timed;");

    reward = cltQuestReward{};
    reward.siMoney = 1000;  // without the flag the rate does not count
    EXPECT_TRUE(GetQuestRewardText(reward, out, sizeof out));
    EXPECT_STREQ(out, "Money 1,000;");
    std::strcpy(out, "keep");
    // A negative size again answers true and leaves the buffer as it was.
    EXPECT_TRUE(GetQuestRewardText(reward, out, static_cast<SI16>(0x8000)));
    EXPECT_STREQ(out, "keep");
}

TEST_F(QuestTextsTest, TheRosterMarksEachQuestClearedOrNot) {
    person->clQuestInfo.clQuest[kType].siValue1 = 0b10;  // index 1 cleared
    char out[256] = "stale";
    EXPECT_TRUE(quests->GetQuestRosterText(kType, person->clQuestInfo, out, sizeof out));
    // Bit 0 is unset, so quest 300 at index 0 gets (X); bit 1 is set, so 301 at index 1 gets (O).
    // The lines follow the index order of the list, and each ends in a carriage return and a line
    // feed.
    EXPECT_STREQ(out, "300.First(X)\r\n301.Second(O)\r\n");
    std::strcpy(out, "keep");
    EXPECT_TRUE(quests->GetQuestRosterText(kType, person->clQuestInfo, out, static_cast<SI16>(0x8000)));
    EXPECT_STREQ(out, "keep");
}

}  // namespace
