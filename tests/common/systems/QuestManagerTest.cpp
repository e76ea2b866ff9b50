/*
 * Builds small quest files as text and checks what the quest manager loads, answers, reports and
 * sends from them. The first fixture feeds the manager in two ways: Read hands it buffers while it
 * is in map-editor mode, and WriteFolder lays out a folder that its constructor loads. Error boxes
 * are recorded, not shown, and Reports empties that record, so the place of a Reports call decides
 * which step's boxes a test sees. The second fixture installs a manager in the main object and
 * gives a placed person going quests; the tests of lookups, walks, clear bits and saving work on
 * that shared state.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "common/characters/QuestClearCond.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0000Quest.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltSystemNPCManager.h"
#include "NLib/Services.h"
#include "common/systems/cltQuestManager.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FixtureWriter.h"

namespace {

using chartest::KIND_DOG;

// A quest file of 37 lines; the lines a test gives replace the defaults.
std::string QuestFile(const std::string& condWord, const std::string& para, const std::string& reward,
                      const std::string& items, const std::string& prereq = "1 0 0 0",
                      const std::string& frames = "4 5 6", bool withPara = true) {
    std::vector<std::string> lines(37, "-");
    lines[5] = "7";
    lines[12] = "1 2 3";
    lines[14] = "Condition " + condWord;
    lines[16] = para;
    lines[20] = reward;
    lines[24] = items;
    lines[32] = prereq;
    lines[36] = frames;
    // The erase runs after the places are filled, so what follows moves up by one: the reward from
    // index 20 to 19, the prerequisites from 32 to 31, the frames from 36 to 35. Done earlier, it
    // would shift the indexes of the assignments themselves.
    if (!withPara) lines.erase(lines.begin() + 16);
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

// Eight header lines stand before the rows, and a row is an index within the type and a quest
// unique: {{0, 100}, {1, 101}} ends in "0 100" and "1 101".
std::string ListFile(const std::vector<std::pair<int, int>>& rows) {
    std::string out;
    for (int i = 0; i < 8; ++i) out += "header\r\n";
    for (auto [index, unique] : rows) out += std::to_string(index) + " " + std::to_string(unique) + "\r\n";
    return out;
}

// Read as clear kind 3. Its parameter line is a kind code and a count, so dogCode + " 5" becomes
// siPara1 = KIND_DOG and siPara2 = 5.
constexpr const char* kKillDog = "QUEST_CLEAR_COND_KILLMON";

class QuestManagerTest : public chartest::CharTest {
protected:
    void SetUp() override {
        chartest::CharTest::SetUp();
        Start(PROGRAMMODE_CLIENT);  // a client main object shows the loaders' reports
        items = CreateItemManager(main.get(), nullptr);
        ASSERT_NE(items, nullptr);
        // The fixture adds these two items and no others, so uniques such as 29999 and 6001 are
        // unknown in the tests. The 7 given to InitUseDay is the default that a reward item with a
        // value of 0 takes over.
        for (SI32 unique : {5030, 5020}) {
            cltItem item;
            item.InitUseDay(unique, 7);
            cltItemMakeInfo make = {};
            cltItemConditionInfo condition = {};
            ASSERT_GT(items->AddItemInfo(0, 0, "Stone", ITEMTYPE_SWORD, 1, &make, &condition, nullptr, "", "", 1, 0,
                                         &item, 0, 0, nullptr, false, 0),
                      0);
        }
        // Drops what the set-up itself recorded, so the first Reports of a test holds just that
        // test's boxes.
        platform::TakeRecordedErrors();
        dogCode = kinds->GetKindInfo(KIND_DOG)->szCode;
    }
    // A quest read from a buffer into an empty manager (map-editor mode reads no file).
    const cltQuestInfo* Read(cltQuestManager& q, SI32 type, SI32 unique, const std::string& file) {
        // The list text is built twice because the call needs both a pointer and a length. Both
        // temporaries live until the end of the statement, so the pointer is valid throughout the
        // call.
        q.ReadQuestTypeList(type, ListFile({{0, unique}}).c_str(), ListFile({{0, unique}}).size());
        q.ReadQuestText(type, unique, file.data(), file.size(), nullptr);
        return q.GetQuestInfo(unique);
    }
    // Gives the recorded boxes as "caption|text" and empties the record, so a second call returns
    // what came after the first. Some tests call it for the emptying alone.
    static std::vector<std::string> Reports() {
        std::vector<std::string> out;
        // the letters' texts are absent from these folders
        for (const auto& e : platform::TakeRecordedErrors())
            if (e.caption != "Text Manager NoTextMsg") out.push_back(e.caption + "|" + e.text);
        return out;
    }
    // The fixture folder of one edition: the list of Battle1 (type 1) and two of its quests.
    void WriteFolder(UI32 area, const char* letter, SI32 column) {
        // Kept equal to the area the manager gets in its constructor. The tests pair "E" with
        // column 4 and "K" with column 1; a mismatch would look for the wrong files or show the
        // text "other".
        main->uiServiceArea = area;
        testsupport::WriteGameFile("Quest\\Battle1.txt", ListFile({{0, 100}, {1, 101}}));
        // Money comes first, experience third and the skill seventh, so this line reads back as
        // 1000, 50 and 9.
        const std::string reward = "1000 1 50 3 1 0 9 8 1";
        // Quest 100 carries the odd cases: an item value of 0, a first prerequisite of -5 and one
        // frame number in place of three. Its text rows also leave out the middle and clear texts.
        testsupport::WriteGameFile(std::string("Quest\\Battle1\\100") + letter + ".txt",
                                   QuestFile(kKillDog, dogCode + " 5", reward, "5030 2 0", "-5 3 4 0", "11"));
        // The fourth prerequisite is the quest to be cleared before this one, read back as
        // siNeedClearQuest = 100.
        testsupport::WriteGameFile(std::string("Quest\\Battle1\\101") + letter + ".txt",
                                   QuestFile(kKillDog, dogCode + " 6", reward, "", "0 0 0 100"));
        // Longer than the title field: of the 140 letters 127 are kept, and the terminator takes
        // the last place.
        const std::string longTitle(140, 'L');
        // Puts the text in one of five columns and "other" in the rest, so reading another
        // edition's column shows in the compared strings.
        auto row = [&](const std::string& key, const std::string& text) {
            std::string r = key;
            for (SI32 c = 1; c <= 5; ++c) r += "\t" + (c == column ? text : std::string("other"));
            return r + "\n";
        };
        // The table holds a backslash and a letter here, not control characters. The title keeps
        // "\t" as those two characters, while "\r" in the greeting is turned into a carriage
        // return and a line feed.
        std::string table = row("100_Title", "Ti\\ttle") + row("100_Greeting", "Hello\\rthere") +
                            row("101_Title", longTitle) + row("101_Greeting", "G") + row("101_Middle", "M") +
                            row("101_Clear", "C");
        testsupport::WriteTable("TextMgr\\QuestTextMgr.txt", table, testsupport::FileForm::Container);
    }

    cltItemManager* items = nullptr;
    std::string dogCode;
};

TEST_F(QuestManagerTest, BothEditionsLoadTheirFolderAndAMissingListEndsTheListsWithABox) {
    struct Edition {
        UI32 area;
        const char* letter;
        SI32 column;
    };
    for (Edition e : {Edition{ConstServiceArea_English, "E", 4}, Edition{ConstServiceArea_Korea, "K", 1}}) {
        SCOPED_TRACE(e.letter);
        WriteFolder(e.area, e.letter, e.column);
        cltQuestManager q(PROGRAMMODE_CLIENT, e.area);
        // Taken right after the constructor, because the constructor does the loading and so
        // produces the boxes.
        const std::vector<std::string> reports = Reports();
        // the list of type 2 is missing: its box, and nothing from the types after it
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports[0], "Quest\\MakeHeal1.txt|QuestInfo Load Error");
        EXPECT_EQ(q.GetQuestUnique(1, 0), 100);
        EXPECT_EQ(q.GetQuestUnique(1, 1), 101);
        EXPECT_EQ(q.GetQuestCount(1), 2);
        EXPECT_EQ(q.GetQuestCount(3), 0);
        EXPECT_STREQ(q.GetQuestTypeDirName(1), "Battle1");
        // Type 2 is within the table but was not loaded, so its name is empty. Null is the answer
        // for a type outside the table, such as 43 further down.
        EXPECT_STREQ(q.GetQuestTypeDirName(2), "");

        const cltQuestInfo* a = q.GetQuestInfo(100);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->siQuestType, 1);
        EXPECT_EQ(a->clCommon.clClearCond.siKind, 3);
        EXPECT_EQ(a->clCommon.clClearCond.siPara1, KIND_DOG);
        EXPECT_EQ(a->clCommon.clClearCond.siPara2, 5);
        EXPECT_EQ(a->clCommon.clReward.siMoney, 1000);
        EXPECT_EQ(a->clCommon.clReward.bMoneyByPriceRate, 1);
        EXPECT_EQ(a->clCommon.clReward.siExp, 50);
        EXPECT_EQ(a->clCommon.clReward.siSkillUnique, 9);
        EXPECT_EQ(a->clCommon.clReward.bRandomItem, 1);
        EXPECT_EQ(a->clCommon.clReward.siBonus, 2);
        // an item value of 0 takes the item's default
        EXPECT_EQ(a->clCommon.clReward.siItemUnique[0], 5030);
        EXPECT_EQ(a->clCommon.clReward.siItemValue[0], 7);
        // a prerequisite of -5 is 0
        EXPECT_EQ(a->siNeedLevel, 0);
        EXPECT_EQ(a->siNeedSkill, 3);
        EXPECT_STREQ(a->szTitle, "Ti\\ttle");
        const cltQuestTextInfo* at = q.GetQuestTextInfo(1, 100);
        ASSERT_NE(at, nullptr);
        EXPECT_STREQ(at->szGreeting, "Hello\r\nthere");
        // a missing middle repeats the greeting, a missing clear the middle
        EXPECT_STREQ(at->szMiddle, "Hello\r\nthere");
        EXPECT_STREQ(at->szClear, "Hello\r\nthere");
        // One frame number was given, so it fills the first place and the two without a number
        // hold -1.
        EXPECT_EQ(at->siImage[0], 11);
        EXPECT_EQ(at->siImage[1], -1);
        EXPECT_EQ(at->siImage[2], -1);

        const cltQuestInfo* b = q.GetQuestInfo(101);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(std::strlen(b->szTitle), 127u);
        EXPECT_EQ(b->siNeedClearQuest, 100);
        const cltQuestTextInfo* bt = q.GetQuestTextInfo(1, 101);
        EXPECT_STREQ(bt->szMiddle, "M");
        EXPECT_STREQ(bt->szClear, "C");
    }
}

TEST_F(QuestManagerTest, TheServerShowsNoBoxAndTheMapEditorReadsNothing) {
    WriteFolder(ConstServiceArea_English, "E", 4);
    {
        // The folder is the one that gives a client its box for the missing list of type 2; in
        // server mode the record stays empty, though the two quests of type 1 are loaded.
        cltQuestManager server(PROGRAMMODE_SERVER, ConstServiceArea_English);
        EXPECT_EQ(server.GetQuestCount(1), 2);
        EXPECT_EQ(Reports(), std::vector<std::string>{});
    }
    cltQuestManager editor(PROGRAMMODE_MAPEDIT, ConstServiceArea_English);
    EXPECT_EQ(editor.GetQuestCount(1), 0);
    EXPECT_EQ(editor.GetQuestInfo(100), nullptr);
    // Set even though the tables are empty, so bLoaded does not tell whether there are any quests.
    EXPECT_EQ(editor.bLoaded, 1);
}

TEST_F(QuestManagerTest, TheWordTableHoldsItsWordsInThePositionalBuckets) {
    cltQuestManager q(PROGRAMMODE_MAPEDIT, 0);
    // The word TWOWAYKILLMONBONUS has number 197, above the count of 192, so the numbers have gaps
    // and the count cannot serve as their upper bound.
    EXPECT_EQ(q.GetConditionWordCount(), 192);
    EXPECT_EQ(q.GetConditionWordBucket("ITEM"), 162);
    // 0xB0 is 176 as an unsigned byte and 176 - 256 = -80 as a signed one. The expected bucket
    // fixes the signed reading, and a lookup has to use the same reading as the filling of the
    // table.
    EXPECT_EQ(q.GetConditionWordBucket("A\xB0"), 107);  // the byte counts as -80
    // Words are looked up without the QUEST_CLEAR_COND_ prefix that the files carry. An unknown
    // word gives 0, the same number that a refused condition leaves in siKind.
    EXPECT_EQ(q.FindConditionWord("KILLMON"), 3);
    EXPECT_EQ(q.FindConditionWord("REVIVESUMMON"), 66);
    EXPECT_EQ(q.FindConditionWord("TWOWAYKILLMONBONUS"), 197);
    EXPECT_EQ(q.FindConditionWord("NOSUCHWORD"), 0);
}

TEST_F(QuestManagerTest, EachParameterGroupReportsItsBadLine) {
    struct Case {
        const char* word;
        std::string para;
        std::vector<std::string> reports;
        SI32 kind, p1, p2;
    };
    // An unknown item or kind is reported and leaves both parameters at 0, while the clear kind
    // stays: "29999 3" gives kind 2 with 0 and 0. FISH differs, as "31000 4" gives no report and
    // keeps its count of 4. CHECKSTATUS turns the name "luck" into the number 6. A refused word
    // leaves the kind itself at 0, and the quest still gets its record.
    const std::vector<Case> cases = {
        {"QUEST_CLEAR_COND_ITEM", "29999 3", {"fd83fd|F34:[29999] unique:500"}, 2, 0, 0},
        {"QUEST_CLEAR_COND_ITEM", "5030 3", {}, 2, 5030, 3},
        {"QUEST_CLEAR_COND_ITEMINFO", "-1 3", {"11123fd83fd|F34:-1 unique:500"}, 16, 0, 0},
        {"QUEST_CLEAR_COND_FISH", "31000 4", {}, 56, 0, 4},
        {"QUEST_CLEAR_COND_KILLMON", "KIND_NOBODY 4", {"123fd83fd|F34454:0"}, 3, 0, 0},
        {"QUEST_CLEAR_COND_KILLMON", dogCode + " 4", {}, 3, KIND_DOG, 4},
        {"QUEST_CLEAR_COND_CHECKSTATUS", "luck 40", {}, 167, 6, 40},
        {"QUEST_CLEAR_COND_LEVEL", "12 0", {}, 6, 12, 0},
        {"QUEST_CLEAR_COND_GOGU", "1 1", {"ClearCondError|QUEST_CLEAR_COND_GOGU 7"}, 0, 0, 0},
        {"QUEST_CLEAR_COND_", "1 1", {"ClearCondError|QUEST_CLEAR_COND_ 7"}, 0, 0, 0},
        {"QUEST_CLEAR_COND_NOWORD", "1 1", {"ClearCondError|QUEST_CLEAR_COND_NOWORD 7"}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " " + c.para);
        // Type 4 and unique 500 are used again in each case, so a shared manager could answer with
        // the record of the case before when a read fails.
        cltQuestManager q(PROGRAMMODE_MAPEDIT, 0);
        const cltQuestInfo* info = Read(q, 4, 500, QuestFile(c.word, c.para, "10", ""));
        ASSERT_NE(info, nullptr);
        // The call also empties the record, so the next case starts without this one's boxes.
        EXPECT_EQ(Reports(), c.reports);
        EXPECT_EQ(info->clCommon.clClearCond.siKind, c.kind);
        EXPECT_EQ(info->clCommon.clClearCond.siPara1, c.p1);
        EXPECT_EQ(info->clCommon.clClearCond.siPara2, c.p2);
    }
}

// The reader takes no parameter line after a refused word, so a file without that line still fits:
// money 77, experience 5 and level 9 are found one line up. A reader that skipped the line in any
// case would take the reward and the prerequisites from the wrong lines.
TEST_F(QuestManagerTest, ARefusedConditionMovesTheLaterLinesUpOne) {
    cltQuestManager q(PROGRAMMODE_MAPEDIT, 0);
    // without the parameter line the reward is on line 20 and the prerequisites on 32
    const cltQuestInfo* info =
        Read(q, 4, 500, QuestFile("QUEST_CLEAR_COND_GOGU", "", "77 0 5", "", "9 0 0 0", "1 2 3", false));
    ASSERT_NE(info, nullptr);
    // Empties the record of the refusal's box, which the test before this one compares.
    Reports();
    EXPECT_EQ(info->clCommon.clReward.siMoney, 77);
    EXPECT_EQ(info->clCommon.clReward.siExp, 5);
    EXPECT_EQ(info->siNeedLevel, 9);
}

TEST_F(QuestManagerTest, RewardsTakeTheirBonusAndReportUnknownItems) {
    cltQuestManager q(PROGRAMMODE_MAPEDIT, 0);
    // Items come in threes of unique, number and value: 5020 2 9, then 6001 1 0, then 0 5 5.
    const cltQuestInfo* plain = Read(q, 4, 500, QuestFile(kKillDog, dogCode + " 1", "5", "5020 2 9 6001 1 0 0 5 5"));
    // The report names the quest and the item, 500 and 6001. The third group has unique 0 and is
    // passed over without a report.
    EXPECT_EQ(Reports(), std::vector<std::string>{"fds8vd|fds3:500 6001"});
    // The reward line "5" holds money alone, so the 2 does not come from the file. The quest of
    // type QUEST_TYPE_MAKEBEGINNER1 below, with the same reward line, gets 0.
    EXPECT_EQ(plain->clCommon.clReward.siBonus, 2);
    EXPECT_EQ(plain->clCommon.clReward.siItemUnique[0], 5020);
    EXPECT_EQ(plain->clCommon.clReward.siItemNum[0], 2);
    EXPECT_EQ(plain->clCommon.clReward.siItemValue[0], 9);
    EXPECT_EQ(plain->clCommon.clReward.siItemUnique[1], 0);  // unknown: the slot stays empty
    EXPECT_EQ(plain->clCommon.clReward.siItemUnique[2], 0);  // unique 0 is skipped
    const cltQuestInfo* beginner = Read(q, QUEST_TYPE_MAKEBEGINNER1, 501, QuestFile(kKillDog, dogCode + " 1", "5", ""));
    EXPECT_EQ(beginner->clCommon.clReward.siBonus, 0);
}

TEST_F(QuestManagerTest, LookupsFindTheLowerTypeAndAnswerOutOfRangeQuietly) {
    cltQuestManager q(PROGRAMMODE_MAPEDIT, 0);
    // The higher type is read first, so finding type 3 shows that the lookup goes by type number
    // and not by the order of reading.
    Read(q, 7, 600, QuestFile(kKillDog, dogCode + " 1", "1", ""));
    Read(q, 3, 600, QuestFile(kKillDog, dogCode + " 2", "1", ""));
    ASSERT_NE(q.GetQuestInfo(600), nullptr);
    EXPECT_EQ(q.GetQuestInfo(600)->siQuestType, 3);
    SI32 type = 0, index = 0;
    EXPECT_TRUE(q.FindQuest(600, type, index));
    EXPECT_EQ(type, 3);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(q.GetQuestOrder(3, 0), 600);
    // uniques past a 16-bit field are kept as well, the lower type first too
    Read(q, 9, 40000, QuestFile(kKillDog, dogCode + " 1", "1", ""));
    // Again the lower type is read second and must be found first. As a signed 16-bit value 40000
    // would turn into 40000 - 65536 = -25536, so the lookup has to work with the full number.
    Read(q, 5, 40000, QuestFile(kKillDog, dogCode + " 2", "1", ""));
    ASSERT_NE(q.GetQuestInfo(40000), nullptr);
    EXPECT_EQ(q.GetQuestInfo(40000)->siQuestType, 5);
    // These values sit beside the kept uniques or on the edge of the signed 16-bit range, where a
    // lookup that is off by one, drops the sign or cuts the number would find a record.
    for (SI32 none : {0, -600, 601, 32767, 32768, 40001}) EXPECT_EQ(q.GetQuestInfo(none), nullptr) << none;
    // out of range: -1 and 0, never a read outside the tables
    EXPECT_EQ(q.GetQuestIndex(43, 600), -1);
    // 42 is still a type, so 43 and -1 lie just outside the two ends. Callers have to know the
    // answer of the method they use: -1 for an index, 0 for a unique, null for a directory name.
    EXPECT_EQ(q.GetQuestIndex(-1, 600), -1);
    EXPECT_EQ(q.GetQuestUniqueAt(3, 32), 0);
    EXPECT_EQ(q.GetQuestUniqueAt(-1, 0), 0);
    EXPECT_EQ(q.GetQuestTypeDirName(43), nullptr);

    // Failure is -1 because 0 is a type number too: slot 0 of a person's quests is the special
    // quest.
    EXPECT_EQ(GetQuestTypeFromName("QUEST_TYPE_NONE"), -1);
    EXPECT_EQ(GetQuestTypeFromName("QUEST_TYPE_MAKESTAFF1"), 11);
    EXPECT_EQ(GetQuestTypeFromName("QUEST_TYPE_HUNTINGGROUND12"), 42);
    EXPECT_EQ(q.FindQuestType("QUEST_TYPE_BASIC1"), 16);

    // Filled with ones so that a refused call shows whether it wrote: with 9 the list keeps its
    // unique 1, and with 10 the four rows are replaced.
    cltQuestMaterial list[4] = {{1, 1}, {1, 1}, {1, 1}, {1, 1}};
    EXPECT_FALSE(q.GetTutorialMaterials(25150, 9, list));
    EXPECT_EQ(list[0].siUnique, 1);
    ASSERT_TRUE(q.GetTutorialMaterials(25150, 10, list));
    const SI32 want[4][2] = {{5030, 30}, {5020, 8}, {7000, 2}, {6110, 3}};
    for (SI32 i = 0; i < 4; ++i) {
        EXPECT_EQ(list[i].siUnique, want[i][0]);
        EXPECT_EQ(list[i].siCount, want[i][1]);
    }
    // the makers ask through the queries
    cltItemMaterial rows[MAX_MATERIAL_NUMBER];
    cltQuestQueries& queries = q;
    ASSERT_TRUE(queries.GetMakeMaterials(25150, 10, rows));
    EXPECT_EQ(rows[3].siUnique, 6110);
    EXPECT_EQ(rows[3].siNum, 3);
    // A refusal clears the rows here, although the call before had just filled them.
    // GetTutorialMaterials differs, as it leaves the caller's list alone when it refuses.
    EXPECT_FALSE(queries.GetMakeMaterials(25151, 10, rows));
    EXPECT_EQ(rows[0].siUnique, 0);
}

// The constructor has already read quest 100 with a count of 5. The file is then rewritten with 42
// and the folder read again by hand, so 42 can come only from the second reading.
TEST_F(QuestManagerTest, ARereadReplacesTheOldRecords) {
    WriteFolder(ConstServiceArea_English, "E", 4);
    cltQuestManager q(PROGRAMMODE_SERVER, ConstServiceArea_English);
    testsupport::WriteGameFile("Quest\\Battle1\\100E.txt", QuestFile(kKillDog, dogCode + " 42", "1", ""));
    // True although the folder still lacks the list of type 2, so the result does not promise that
    // all lists were read.
    EXPECT_TRUE(q.LoadQuestFiles());
    ASSERT_NE(q.GetQuestInfo(100), nullptr);
    EXPECT_EQ(q.GetQuestInfo(100)->clCommon.clClearCond.siPara2, 42);
}

TEST_F(QuestManagerTest, LettersAreTheirTextsCutAndUnsetOnesShowAQuestionMark) {
    main->uiServiceArea = ConstServiceArea_Korea;
    std::string table;
    // A text such as "Letter2998xx" has 12 characters and is cut to 9. The numbers 2998 and 2999
    // therefore both read "Letter299", and 3000 to 3005 read "Letter300".
    for (SI32 n = 2998; n <= 3005; ++n) table += std::to_string(n) + "\tLetter" + std::to_string(n) + "xx\n";
    table += "4383\tLetters: %s\n";
    testsupport::WriteTable("TextMgr\\TextMgr.txt", table, testsupport::FileForm::Container);
    // Loaded before the manager is made: a manager made without these texts records the
    // "NoTextMsg" boxes that Reports filters out.
    main->LoadTexts();
    cltQuestManager q(PROGRAMMODE_MAPEDIT, ConstServiceArea_Korea);
    EXPECT_EQ(q.GetLetterCount(), 8);
    EXPECT_STREQ(q.GetLetter(0), "Letter299");
    EXPECT_STREQ(q.GetLetter(8), "");
    // Ten flags for eight letters. The last two stay 0 even when IsAllLettersCollected answers
    // true below, so flags past the letter count play no part.
    UI8 flags[10] = {1, 0, 1, 1, 1, 1, 1, 1};
    EXPECT_FALSE(q.IsAllLettersCollected(flags));
    char out[256];
    ASSERT_TRUE(q.GetLetterText(flags, out, sizeof out));
    // The unset flag 1 puts the question mark in second place. A space follows each entry, the
    // last one included, which is why the text ends in a space.
    EXPECT_STREQ(out, "Letters: Letter299 ? Letter300 Letter300 Letter300 Letter300 Letter300 Letter300 ");
    flags[1] = 1;
    EXPECT_TRUE(q.IsAllLettersCollected(flags));
    EXPECT_FALSE(q.GetLetterText(flags, out, 0));
    // The pick is random, so the test can fix its range of 0 to 7 but no value.
    const SI32 pick = q.GetRandomLetterIndex();
    EXPECT_TRUE(pick >= 0 && pick < 8);
}

TEST_F(QuestManagerTest, TheNPCsQuestTextsAndTypesComeFromTheSystemNPCTable) {
    main->uiServiceArea = ConstServiceArea_Korea;
    testsupport::WriteTable("TextMgr\\TextMgr.txt", "3006\tHire: %s\n3007\tQuest: %s\n3100\tBread\n",
                            testsupport::FileForm::Container);
    main->LoadTexts();
    auto* npcs = main->Install(MainManagerMember<cltSystemNPCManager>(), new cltSystemNPCManager());
    for (SI32 kind : {KIND_DOG, chartest::KIND_WOLF}) {
        sSystemNPCInfo info;
        info.Clear();
        info.siKind = kind;
        info.siQuestType = static_cast<SI16>(kind == KIND_DOG ? 14 : 3);
        // The number of the text "Bread", which fills the %s of both the hire and the quest form.
        info.siExplainText = 3100;
        ASSERT_TRUE(npcs->Add(&info));
    }
    // This attribute picks the form: the dog, which has it, gets text 3006, "Hire: Bread", and the
    // wolf gets 3007, "Quest: Bread".
    kinds->GetKindInfo(KIND_DOG)->uiAtb |= ATB_HIREABLE;
    char out[64] = "untouched";
    // The horse has no entry in the NPC table and is refused. A size of -1 for the dog answers
    // true but writes nothing, so one look at "untouched" covers both calls.
    EXPECT_FALSE(GetNPCQuestInfoText(chartest::KIND_HORSE, out, sizeof out));
    EXPECT_TRUE(GetNPCQuestInfoText(KIND_DOG, out, -1));
    EXPECT_STREQ(out, "untouched");
    ASSERT_TRUE(GetNPCQuestInfoText(KIND_DOG, out, sizeof out));
    EXPECT_STREQ(out, "Hire: Bread");
    ASSERT_TRUE(GetNPCQuestInfoText(chartest::KIND_WOLF, out, sizeof out));
    EXPECT_STREQ(out, "Quest: Bread");
    cltQuestManager q(PROGRAMMODE_MAPEDIT, 0);
    EXPECT_EQ(q.GetQuestTypeOfNPC(KIND_DOG), 14);
    EXPECT_EQ(q.GetQuestTypeOfNPC(chartest::KIND_HORSE), 0);
    EXPECT_EQ(q.GetQuestNPCKind(3), chartest::KIND_WOLF);
    EXPECT_EQ(q.GetQuestNPCKind(5), 0);
    Reports();
}

// Types 3 and 22 run KILLMON quests, type 20 the person's naming quest and type 41 the mission.
class QuestStateTest : public QuestManagerTest {
protected:
    void SetUp() override {
        QuestManagerTest::SetUp();
        // Installed in the main object, so MainService<cltQuestQueries> gives this same manager.
        // Map-editor mode leaves it empty for the two quests read next.
        quests = main->Install(MainManagerMember<cltQuestManager>(), new cltQuestManager(PROGRAMMODE_MAPEDIT, 0));
        Read(*quests, 3, 300, QuestFile(kKillDog, dogCode + " 9", "1", ""));
        Read(*quests, 22, 2200, QuestFile(kKillDog, dogCode + " 4", "1", ""));
        Reports();
        // The service calls ask for this character as 100; 101 stays empty. The last argument,
        // 777, is the number the saving test passes on.
        cltCharCommon* c = Place(100, 100, KIND_DOG, 10, 10, nullptr, 0, 777);
        ASSERT_NE(c, nullptr);
        person = c->GetPersonInfo();
        cltPersonQuestInfo& q = person->clQuestInfo;
        q.clQuest[3].siCurQuestUnique = 300;
        // The progress count: 2 of the 9 dogs that quest 300 asks for.
        q.clQuest[3].siValue[3] = 2;
        q.clQuest[22].siCurQuestUnique = 2200;
        q.clQuest[20].siCurQuestUnique = 1;
        // The manager has no record for this quest, so its clear kind 76 can be found only in the
        // record the person holds.
        q.clNamingQuestInfo.siUnique = 1;
        q.clNamingQuestInfo.clClearCond.siKind = 76;
        q.clQuest[41].siCurQuestUnique = 5;
        q.clMissionQuestInfo.siUnique = 5;
        // Kept beside the mission's record and not in it, so saving has to add it to the packet.
        q.siMissionValue = 99;
    }
    cltQuestManager* quests = nullptr;
    cltPersonInfo* person = nullptr;
};

// The manager's table of clear kinds only passes over quests: every answer and every iterator walk
// is the one the records themselves give (a source without the table), also where a person's own
// record shares its unique with a table quest of another kind, a going unique has no record, or a
// unique lies outside the table.
TEST_F(QuestStateTest, TheClearKindTableGivesTheRecordsOwnAnswers) {
    // Passes three lookups on to the manager but offers no table of clear kinds, so a walk over it
    // has to look at the records. Both sources share the same data, and a difference can come only
    // from the table.
    struct Plain final : cltQuestDataSource {
        const cltQuestManager* m;
        explicit Plain(const cltQuestManager* manager) : m(manager) {}
        SI32 GetQuestUniqueAt(SI32 t, SI32 i) const override { return m->GetQuestUniqueAt(t, i); }
        bool FindQuestIndex(SI32 u, SI32& t, SI32& i) const override { return m->FindQuestIndex(u, t, i); }
        const cltQuestCommonInfo* GetQuestCommon(SI32 u) const override { return m->GetQuestCommon(u); }
    } plain(quests);
    SI32 count = 0;
    // Without a table in the manager both walks would go the same way and the comparisons below
    // would prove nothing.
    ASSERT_NE(quests->ClearKinds(count), nullptr);
    cltQuestClearCondition cond{};
    cond.siKind = 2;
    // The manager now knows unique 1 as kind 2, while the person's naming quest, also unique 1, is
    // kind 76. A filter that went by the unique alone would wrongly pass over the naming quest.
    ASSERT_TRUE(quests->AddQuest(5, 1, nullptr, cond, cltQuestReward{}, "Shares the naming unique", nullptr));
    cond.siKind = 3;
    // A unique of -5 cannot be an index into the table, so its kind has to be read from the
    // record.
    ASSERT_TRUE(quests->AddQuest(9, -5, nullptr, cond, cltQuestReward{}, "Outside the table", nullptr));
    cltPersonQuestInfo& q = person->clQuestInfo;
    q.clQuest[5].siCurQuestUnique = 1;
    q.clQuest[7].siCurQuestUnique = 777;  // no record
    q.clQuest[9].siCurQuestUnique = -5;
    q.clQuest[0].siCurQuestUnique = 300;  // the special quest: its own record, kind 99
    q.clSpecialQuestInfo.siUnique = 300;
    q.clSpecialQuestInfo.clClearCond.siKind = 99;
    q.clSpecialQuestInfo.clClearCond.siPara1 = 12;
    using Walk = std::vector<std::vector<SI32>>;
    // Repeats the call until it answers false. The iterator keeps the place between calls and goes
    // into the rows, so both sources must agree on it as well. The size limit ends the loop if the
    // iterator should fail to reach its end.
    auto walk = [&](const cltQuestDataSource& source, SI32 kind) {
        Walk out;
        SI32 iterator = 0;
        SI16 type = 0, unique = 0, p1 = 0, p2 = 0;
        while (q.IsQuestGoing(source, kind, &type, &unique, &p1, &p2, &iterator) && out.size() < MAX_QUEST_TYPE)
            out.push_back({type, unique, p1, p2, iterator});
        return out;
    };
    // Kind 1000 belongs to none of these quests, so empty walks are compared along with those that
    // find something.
    for (SI32 kind : {0, 2, 3, 76, 99, 1000}) {
        EXPECT_EQ(walk(*quests, kind), walk(plain, kind)) << "kind " << kind;
        EXPECT_EQ(q.IsQuestGoing(*quests, kind), q.IsQuestGoing(plain, kind)) << "kind " << kind;
    }
    // Type 0 also has unique 300, a KILLMON quest in the manager, but its own record is of kind
    // 99, so it is not among the three.
    EXPECT_EQ(walk(*quests, 3).size(), 3u);  // types 3, 9 and 22
    EXPECT_EQ(walk(*quests, 76).size(), 1u);  // the naming quest, though unique 1 is of kind 2 in the table
    EXPECT_EQ(walk(*quests, 99).size(), 1u);
}

TEST_F(QuestStateTest, TheGoingQuestsAnswerThroughTheService) {
    ASSERT_EQ(&MainService<cltQuestQueries>(), static_cast<cltQuestQueries*>(quests));
    cltQuestGoing going;
    ASSERT_TRUE(MainService<cltQuestQueries>().IsQuestGoing(100, 3, &going));
    EXPECT_EQ(going.siQuestType, 3);
    EXPECT_EQ(going.siQuestUnique, 300);
    // For a KILLMON quest siItemUnique carries the kind to kill, taken from siPara1, and siGoal
    // the count from siPara2.
    EXPECT_EQ(going.siItemUnique, KIND_DOG);
    EXPECT_EQ(going.siGoal, 9);
    EXPECT_EQ(going.siCounter, 2);
    EXPECT_TRUE(quests->IsQuestGoing(100, 76, nullptr));  // the naming quest the person holds
    EXPECT_FALSE(quests->IsQuestGoing(100, 2, &going));
    // A failed call clears the result: the type was 3 after the first call and is 0 now, so a
    // caller cannot go on with old values.
    EXPECT_EQ(going.siQuestType, 0);
    EXPECT_FALSE(quests->IsQuestGoing(101, 3, nullptr));  // nobody there
    // the service's walk over every going quest of a kind, as the server's count takes them
    std::vector<SI32> walked;
    SI32 from = 0;
    while (MainService<cltQuestQueries>().NextQuestGoing(100, 3, from, going) && walked.size() < MAX_QUEST_TYPE)
        walked.push_back(going.siQuestType);
    EXPECT_EQ(walked, (std::vector<SI32>{3, 22}));
    // The walk sets its place back to 0 when it finds no more, so the same variable can start
    // another walk.
    EXPECT_EQ(from, 0);

    // the iterator finds 3, then 22, then nothing and starts over
    SI32 iterator = 0;
    SI16 type = 0;
    const cltPersonQuestInfo& q = person->clQuestInfo;
    // Outputs the caller does not want may be null. The iterator must be passed on unchanged
    // between the calls, since it holds where the search goes on.
    ASSERT_TRUE(q.IsQuestGoing(*quests, 3, &type, nullptr, nullptr, nullptr, &iterator));
    EXPECT_EQ(type, 3);
    ASSERT_TRUE(q.IsQuestGoing(*quests, 3, &type, nullptr, nullptr, nullptr, &iterator));
    EXPECT_EQ(type, 22);
    EXPECT_FALSE(q.IsQuestGoing(*quests, 3, &type, nullptr, nullptr, nullptr, &iterator));
    EXPECT_EQ(iterator, 0);

    cltQuestClearCond cond;
    SI32 recordType = -1;
    ASSERT_TRUE(quests->GetQuestClearCond(*person, 22, 2200, cond, recordType));
    EXPECT_EQ(cond.siKind, 3);
    EXPECT_EQ(cond.siCount, 4);
    EXPECT_EQ(recordType, 22);
    // Unique 1 has no record in the manager in this test, so the condition comes from the person's
    // clNamingQuestInfo.
    ASSERT_TRUE(quests->GetQuestClearCond(*person, 20, 1, cond, recordType));
    EXPECT_EQ(cond.siKind, 76);
    EXPECT_FALSE(quests->GetQuestClearCond(*person, 5, 9999, cond, recordType));

    EXPECT_FALSE(quests->IsAllClear(q, 3));
    // siValue1 has one bit for each quest index of the type. Quest 300 has index 0 and is the
    // type's only quest, so setting bit 0 clears both the quest and the whole type.
    person->clQuestInfo.clQuest[3].siValue1 = 1;
    EXPECT_TRUE(quests->IsAllClear(person->clQuestInfo, 3));
    EXPECT_TRUE(person->clQuestInfo.IsClear(*quests, 300));
    EXPECT_FALSE(person->clQuestInfo.IsClear(*quests, 301));
}

TEST_F(QuestStateTest, SavingSendsTheHeldRecordsOnLinkTwoAndEachRowOnLinkZero) {
    std::vector<std::pair<SI32, std::vector<UI8>>> sent;
    // Takes the place of the database link. The bytes are copied because the packet need not
    // outlive the call, and true reports the sending as done.
    main->onSendDBMsg = [&](SI32 link, const void* packet, size_t size) {
        const UI8* p = static_cast<const UI8*>(packet);
        sent.emplace_back(link, std::vector<UI8>(p, p + size));
        return true;
    };
    EXPECT_TRUE(quests->SendAllToDB(person->clQuestInfo, 777));
    // The message type is at offsets 3 and 4 with the low byte first, and a state row has its
    // quest type at offset 12. The request test at the end fixes the same offsets.
    auto typeOf = [](const std::vector<UI8>& b) { return static_cast<SI32>(b[3] | (b[4] << 8)); };
    auto rowType = [](const std::vector<UI8>& b) { return static_cast<SI32>(b[12]); };
    // Four going quests make six packets: types 3, 20, 22 and 41 send a row each, in rising order,
    // and the naming and mission records go out just before the rows of 20 and 41.
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(sent[0].first, 0);
    EXPECT_EQ(rowType(sent[0].second), 3);
    EXPECT_EQ(sent[1].first, 2);
    EXPECT_EQ(typeOf(sent[1].second), 38);
    EXPECT_EQ(sent[2].first, 0);
    EXPECT_EQ(rowType(sent[2].second), 20);
    EXPECT_EQ(rowType(sent[3].second), 22);
    EXPECT_EQ(sent[4].first, 2);
    EXPECT_EQ(typeOf(sent[4].second), 133);
    ASSERT_EQ(sent[4].second.size(), 136u);
    EXPECT_EQ(sent[4].second[128], 99);  // the mission's value after its record
    EXPECT_EQ(sent[5].first, 0);
    EXPECT_EQ(typeOf(sent[5].second), 30);
}

TEST(QuestRequestTest, TheStateRowRequestHasItsBytes) {
    cltQuestRecord row;
    // The comparison runs over all 32 bytes, so a field left unset would show up in it.
    ZeroRecord(&row);
    // The bytes of a number differ from one another, so a wrong byte order is seen: 0x01020304 has
    // to appear as 4, 3, 2, 1.
    row.siValue1 = 0x01020304;
    row.siCurQuestUnique = 0x0506;
    row.siValue[0] = 20;
    row.siValue[1] = 3;
    row.siValue[2] = 0x0708;
    row.siValue[3] = 0x090A;
    sDBRequest_SetQuestInfo req;
    req.Init(0x11223344, 22, row);
    // The first byte equals the packet's size and offset 3 holds the message type 30. 0x11223344
    // starts at offset 8, the quest type 22 is at 12, siValue1 at 16, the unique at 20, and the
    // 16-bit values follow from 22 on.
    const UI8 want[32] = {32, 0, 0, 30, 0, 0, 0, 0, 0x44, 0x33, 0x22, 0x11, 22, 0, 0, 0,
                          4, 3, 2, 1, 6, 5, 20, 0, 3, 0, 8, 7, 0x0A, 9, 0, 0};
    EXPECT_EQ(std::memcmp(&req, want, sizeof want), 0);
}

}  // namespace
