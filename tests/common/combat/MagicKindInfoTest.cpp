/*
 * Pins down the table of magic kinds: how a kind number maps to its group and skill, which codes
 * and types the numbers carry, which file a group is read from and how a row of that file lands in
 * its record. The numbers of some staff kinds depend on a country switch, so the tests create the
 * main object and set the switch before they call RegisterNames. Loading comes after that, because
 * a row finds its record through the registered code. Load problems are read back from the
 * recorded errors.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "common/combat/cltMagicKindInfo.h"
#include "platform/ErrorSink.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace {

TEST(MagicKindInfo, GroupsAndTheirSkillsFollowTheKindNumber) {
    // Both ends of each group are listed, so a range moved by one fails here. Skill 0 in group 6
    // is a real answer, while -1 marks a kind outside 1 to 114.
    const struct {
        SI32 kind;
        SI32 group;
        SI32 skill;
    } cases[] = {{0, -1, -1}, {1, 0, 16},  {4, 0, 16},   {5, 1, 17},   {8, 1, 17},   {9, 2, 19},
                 {12, 2, 19}, {13, 3, 21}, {21, 3, 21},  {22, 4, 18},  {25, 4, 18},  {26, 5, 20},
                 {29, 5, 20}, {30, 6, 0},  {114, 6, 0},  {115, -1, -1}, {-3, -1, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(cltMagicKindInfo::GetMagicGroup(c.kind), c.group) << "kind " << c.kind;
        EXPECT_EQ(cltMagicKindInfo::GetEffectNumber(c.kind), c.skill) << "kind " << c.kind;
    }
    SI32 first = 0, last = 0;
    EXPECT_TRUE(cltMagicKindInfo::GetGroupRange(3, &first, &last));
    EXPECT_EQ(first, 13);
    EXPECT_EQ(last, 21);
    EXPECT_TRUE(cltMagicKindInfo::GetGroupRange(6, &first, &last));
    EXPECT_EQ(last, 114);
    EXPECT_FALSE(cltMagicKindInfo::GetGroupRange(7, &first, &last));
}

TEST(MagicKindInfo, TheNamesAndTypesAndTheStaffOrderOfSwitch105) {
    for (bool on : {false, true}) {
        testsupport::TestMainObject main(PROGRAMMODE_CLIENT);
        main.SetCountrySwitch(Switch_HealthAddChange, on);
        cltMagicKindInfo info;
        info.RegisterNames();
        // With the switch on, the whirlpool goes from 16 to 18 and the ice from 19 to 17, so staff
        // kinds have to be looked up by code and not by a fixed number.
        EXPECT_EQ(info.FindKindByCode("MAGIC_STAFF_WHIRLPOOL"), on ? 18 : 16);
        EXPECT_EQ(info.FindKindByCode("MAGIC_STAFF_ICE"), on ? 17 : 19);
        // The kind moves but the type does not: the ice is type 10 in both orders.
        EXPECT_EQ(info.GetValue(info.FindKindByCode("MAGIC_STAFF_ICE")), 10);
        EXPECT_EQ(info.FindKindByCode("MAGIC_SWORD_STRIKING"), 1);
        EXPECT_EQ(info.FindKindByCode("MAGIC_MON_PALMWIND"), 59);
        EXPECT_EQ(info.FindKindByCode("MAGIC_MON_SUMMONDRAGON"), 60);
        EXPECT_EQ(info.FindKindByCode("MAGIC_MON_ROLLINGSTEGO"), 114);
        EXPECT_EQ(info.FindKindByCode("MAGIC_MON_NOSUCH"), -1);
        EXPECT_EQ(info.FindKindByCode(nullptr), -1);
        EXPECT_EQ(info.GetValue(21), 39);  // MAGIC_STAFF_GAIN
        EXPECT_EQ(info.GetValue(60), 40);
        EXPECT_EQ(info.GetValue(114), 94);
        EXPECT_EQ(info.GetValue(0), -1);
        EXPECT_EQ(info.GetValue(115), -1);
    }
}

TEST(MagicKindInfo, TheFileOfAGroupFollowsTheServiceArea) {
    const struct {
        UI32 area;
        SI32 group;
        const char* file;
    } cases[] = {
        {ConstServiceArea_Korea, 0, "./Magic/Magic_SwordK.txt"}, {ConstServiceArea_China, 6, "Magic/Magic_MonC.txt"},
        {ConstServiceArea_QZTChina, 6, "Magic/Magic_MonC.txt"},  {0, 3, "./Magic/Magic_Staff.txt"},
        {ConstServiceArea_Europe, 4, "Magic/Magic_BowG.txt"},    {ConstServiceArea_USA, 5, "Magic/Magic_GunU.txt"},
        {ConstServiceArea_Korea, 7, ""},
    };
    for (const auto& c : cases) {
        // Filled beforehand, so that group 7 proves the call empties the buffer and does not just
        // leave it alone.
        char name[64] = "x";
        cltMagicKindInfo::GetFileName(c.area, c.group, name, sizeof name);
        EXPECT_STREQ(name, c.file) << c.area << " " << c.group;
    }
}

// A data row of 22 cells: code, name, organ cell and a few numbers; the others 0.
std::string Row(const char* code, const char* name, const char* organ, SI32 mana, SI32 minSkill = 0) {
    std::string cells[22];
    for (auto& c : cells) c = "0";
    cells[0] = code;
    cells[1] = name;
    // The loading test reads these cells back by position, counted from 0: 3 as uiCategory, 5 as
    // siMana, 18 as siMinSkillLevel, 19 as the organ, 20 as siOrganDamage and 21 as siExplainText.
    // A column moved in the loader has to move here too.
    cells[3] = "1";
    cells[5] = std::to_string(mana);
    cells[18] = std::to_string(minSkill);
    cells[19] = organ;
    cells[20] = "7";
    cells[21] = "900";
    std::string row;
    for (SI32 i = 0; i < 22; ++i) {
        if (i) row += '\t';
        row += cells[i];
    }
    return row + "\n";
}

class MagicDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        platform::TakeRecordedErrors();
    }
    // after the main object, whose creation starts the texts anew
    static void LoadTexts() {
        g_clTextMgr.Init();
        // Organ n takes text 5193 + n, so ORG3 reads 5196, Liver.
        const std::string texts = testsupport::TableBytes("5194\tHeart\n5195\tLung\n5196\tLiver\n5197\tKidney\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(texts.data(), texts.size(), 1));
    }
    void TearDown() override {
        platform::TakeRecordedErrors();
        // The text manager is global; without this its texts would reach the next test.
        g_clTextMgr.Init();
    }
    static void WriteGroup(const char* file, const std::string& rows) {
        // Three lines go ahead of the rows, and none of them adds to siLoadedCount.
        testsupport::WriteTable(file, "magic\n<data>\ntitle\n" + rows);
    }
    testsupport::TempGameFolder dir;
};

TEST_F(MagicDataTest, ARowBindsByCodeItsOrganCellAndTheSameFileServesBothStaffOrders) {
    // Two of the four codes are registered. The unknown and the empty one are passed over without
    // an error, so siLoadedCount is 2 and only the organ cell LIVER is reported.
    WriteGroup("Magic/Magic_Staff.txt", Row("MAGIC_STAFF_ICE", "Ice", "ORG3", 40, 10) +
                                            Row("MAGIC_STAFF_WHIRLPOOL", "Pool", "LIVER", 50) +
                                            Row("MAGIC_NOSUCH", "x", "ORG1", 1) + Row("", "empty", "ORG1", 1));
    for (bool on : {false, true}) {
        testsupport::TestMainObject main(PROGRAMMODE_CLIENT);
        main.SetCountrySwitch(Switch_HealthAddChange, on);
        LoadTexts();
        // Drains what the set-up recorded, so that the error count below covers the load alone.
        platform::TakeRecordedErrors();
        cltMagicKindInfo info;
        info.RegisterNames();
        ASSERT_TRUE(info.LoadFile("Magic/Magic_Staff.txt"));
        EXPECT_EQ(info.siLoadedCount, 2);
        const cltMagicKindRecord* ice = info.GetRecord(on ? 17 : 19);
        EXPECT_STREQ(ice->szCode, "MAGIC_STAFF_ICE");
        EXPECT_EQ(ice->siMana, 40);
        EXPECT_EQ(ice->siMinSkillLevel, 10);
        EXPECT_EQ(ice->uiCategory, 1);
        EXPECT_EQ(ice->siOrgan, 3);
        EXPECT_STREQ(ice->szOrganName, "Liver");
        EXPECT_EQ(ice->siOrganDamage, 7);
        EXPECT_EQ(ice->siExplainText, 900);
        const cltMagicKindRecord* pool = info.GetRecord(on ? 18 : 16);
        EXPECT_EQ(pool->siMana, 50);
        // LIVER is not ORG with a number: the organ stays 0 with an empty name, but the rest of
        // the row is kept, as the mana of 50 shows.
        EXPECT_EQ(pool->siOrgan, 0);
        EXPECT_STREQ(pool->szOrganName, "");
        // the bad organ cell: the file name as text, the cell as caption
        const auto errors = platform::TakeRecordedErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].caption, "LIVER");
        EXPECT_EQ(errors[0].text, "Magic/Magic_Staff.txt");
        EXPECT_EQ(info.FindKindInGroup("Ice", 3), on ? 17 : 19);
        // The name has to match inside the given group: 17 and 19 both lie in group 3 (13 to 21),
        // so group 2 (9 to 12) finds nothing.
        EXPECT_EQ(info.FindKindInGroup("Ice", 2), -1);
        EXPECT_EQ(info.FindKindInGroup(nullptr, 3), -1);
    }
    testsupport::TestMainObject server(PROGRAMMODE_SERVER);
    LoadTexts();
    platform::TakeRecordedErrors();
    cltMagicKindInfo info;
    info.RegisterNames();
    // The file still holds the bad organ cell, yet in the server the load succeeds and records no
    // error.
    ASSERT_TRUE(info.LoadFile("Magic/Magic_Staff.txt"));
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

TEST_F(MagicDataTest, AMissingFileCostsOnlyItsOwnGroupAndIsNotShownInTheServer) {
    // no Sword file; the later groups are still read
    WriteGroup("Magic/Magic_Spear.txt", Row("MAGIC_SPEAR_POISON", "P", "ORG1", 11));
    WriteGroup("Magic/Magic_Mon.txt", Row("MAGIC_MON_ROLLINGSTEGO", "R", "ORG2", 12));
    for (SI32 mode : {PROGRAMMODE_CLIENT, PROGRAMMODE_SERVER}) {
        testsupport::TestMainObject main(mode);
        LoadTexts();
        platform::TakeRecordedErrors();
        cltMagicKindInfo info;
        info.RegisterNames();
        info.Load();
        // Kind 1 belongs to a group without a file and keeps its zero; kinds 6 and 114 show that
        // the reading went on past the missing files.
        EXPECT_EQ(info.GetRecord(1)->siMana, 0);
        EXPECT_EQ(info.GetRecord(6)->siMana, 11);
        EXPECT_EQ(info.GetRecord(114)->siMana, 12);
        SI32 boxes = 0;
        // Counted by text, so that other recorded errors do not disturb the number. Seven groups
        // less the two files written leave 5.
        for (const auto& e : platform::TakeRecordedErrors()) boxes += e.text == "MagicData Load Error";
        EXPECT_EQ(boxes, mode == PROGRAMMODE_CLIENT ? 5 : 0);  // Sword, Axe, Staff, Bow, Gun
    }
}

TEST_F(MagicDataTest, CutRowsAndBadCellsLeaveTheTableWhole) {
    // a row cut after its mana, a number cell that is text, an over-long code
    WriteGroup("Magic/Magic_Axe.txt", "MAGIC_AXE_POISON\tA\t1\t1\t5\t33\n" + Row("MAGIC_AXE_DRAIN", "D", "ORG4", 0) +
                                          "MAGIC_AXE_METEOR\tM\tx\ty\tz\n" + std::string(300, 'C') + "\tlong\n");
    testsupport::TestMainObject main(PROGRAMMODE_SERVER);
    LoadTexts();
    cltMagicKindInfo info;
    info.RegisterNames();
    ASSERT_TRUE(info.LoadFile("Magic/Magic_Axe.txt"));
    // Mana is cell 5, the last one this cut row has. Its organ cell, 19, is absent and leaves 0.
    EXPECT_EQ(info.GetRecord(10)->siMana, 33);
    EXPECT_EQ(info.GetRecord(10)->siOrgan, 0);
    EXPECT_EQ(info.GetRecord(11)->siOrgan, 4);
    // This row ends at cell 4, before the mana cell.
    EXPECT_EQ(info.GetRecord(12)->siMana, 0);
    // The 300-letter code matches no registered name and is not counted.
    EXPECT_EQ(info.siLoadedCount, 3);
}

}  // namespace
