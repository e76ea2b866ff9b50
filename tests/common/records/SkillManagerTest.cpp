/*
 * Checks the skill table that cltSkillManager::Init builds and the level records it fills from the
 * data files. A test sets up a game folder, a main object and the texts, in that order, and only
 * then calls Init, because the result depends on the program mode, service area, country switch
 * and files in place. One group compares each registered skill with a handwritten list and tries
 * the lookups by slot, code and name. The other reads level records, point costs and learn
 * conditions, where a mixed skill takes its data from the skill it copies. Load errors collect in
 * a shared report list that TakeReports returns and empties, so tests drain it even when they do
 * not compare it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <set>
#include <string>
#include <vector>

#include "common/records/SkillLevelUpExp.h"
#include "common/records/cltSkillManager.h"
#include "tests/common/records/SkillsTestSupport.h"
#include "tests/support/TestMainObject.h"

using skilltest::SkillFolder;
using skilltest::TakeReports;
using testsupport::FileForm;
using testsupport::TestMainObject;

namespace {

// One row of the handwritten list. The members are filled by position, so their order must match
// the columns of kExpected and kArtifact.
struct ExpectedSkill {
    SI32 unique;
    // The code without the "SKILL_" prefix that the data files put before it.
    const char* code;
    SI32 type;
    // For mixed skills this is 4 when the parent is the first fight skill of a weapon (36, 39, 42,
    // 45, 48, 51) and 8 when it is the second (37, 40, 43, 46, 49, 52).
    SI32 flags;
    SI32 maxLevel;
    // For a plain fight skill, the skill that comes before it, as 36 for 37; for a mixed skill,
    // the one it copies, as 39 for 56. 0 means none.
    SI32 parent;
    // The weapon of the learner, not of the copied skill: 56 copies a spear skill but is bound to
    // the sword, 1. 0 means no weapon.
    SI32 weapon;
    // Mixed skills take icon and explanation from the copied skill: 56 has 16 and 5146, just like
    // 39.
    SI32 icon;
    SI32 explanation;
};

// Written out by hand from the skill list, so the generator of the mixed skills is checked too.
const ExpectedSkill kExpected[] = {
    {1, "MAKEMED", 7, 1, 30, 0, 0, 0, 85},
    {2, "MAKEFOOD", 7, 1, 30, 0, 0, 1, 86},
    {3, "MAKEARMOUR1", 1, 1, 30, 0, 0, 2, 87},
    {4, "MAKEHELMET1", 1, 1, 30, 0, 0, 3, 88},
    {5, "MAKESWORD1", 2, 1, 30, 0, 0, 4, 89},
    {6, "MAKESPEAR1", 2, 1, 30, 0, 0, 5, 90},
    {7, "MAKEAXE1", 2, 1, 30, 0, 0, 6, 91},
    {8, "MAKESTAFF1", 2, 1, 30, 0, 0, 7, 92},
    {9, "MAKEBOW1", 2, 1, 30, 0, 0, 8, 93},
    {10, "MAKEGUN1", 2, 1, 30, 0, 0, 9, 94},
    {11, "MAKESHOES", 3, 1, 30, 0, 0, 10, 95},
    {12, "MAKEBELT1", 3, 1, 30, 0, 0, 11, 96},
    {16, "USESWORD1", 4, 0, 30, 0, 1, 15, 100},
    {17, "USESPEAR1", 4, 0, 30, 0, 2, 16, 101},
    {18, "USEBOW1", 4, 0, 30, 0, 5, 17, 102},
    {19, "USEAXE1", 4, 0, 30, 0, 3, 18, 103},
    {20, "USEGUN1", 4, 0, 30, 0, 6, 19, 104},
    {21, "USESTAFF1", 4, 0, 30, 0, 4, 20, 105},
    {22, "SUMMON", 8, 1, 30, 0, 0, 21, 117},
    {23, "FISH", 6, 1, 20, 0, 0, 22, 107},
    {26, "HORSETRAINING1", 8, 1, 30, 0, 0, 25, 110},
    {27, "MAKEIRON1", 5, 1, 30, 0, 0, 26, 111},
    {31, "CAPTURE", 8, 1, 30, 0, 0, 30, 114},
    {34, "FARM", 7, 1, 30, 0, 0, 33, 119},
    {35, "MINE", 7, 1, 30, 0, 0, 33, 120},
    {36, "SWORD_INCDR", 9, 0, 5, 0, 1, 15, 5145},
    {37, "SWORD_INCVIT", 9, 0, 5, 36, 1, 15, 5144},
    {39, "SPEAR_INCAC", 9, 0, 5, 0, 2, 16, 5146},
    {40, "SPEAR_DOUBLEAT", 9, 0, 5, 39, 2, 16, 5149},
    {42, "AXE_DECGAP", 9, 0, 5, 0, 3, 18, 5147},
    {43, "AXE_INDURE", 9, 0, 5, 42, 3, 18, 5203},
    {45, "BOW_DRAIN", 9, 0, 5, 0, 5, 17, 5139},
    {46, "BOW_INCRANGE", 9, 0, 5, 45, 5, 17, 5143},
    {48, "GUN_INCPHYAR", 9, 0, 5, 0, 6, 19, 5204},
    {49, "GUN_DECMAGDELAY", 9, 0, 5, 48, 6, 19, 5150},
    {51, "STAFF_INCMAG", 9, 0, 5, 0, 4, 20, 5148},
    {52, "STAFF_DECUSEMANA", 9, 0, 5, 51, 4, 20, 5205},
    {54, "MAKETOOL1", 5, 1, 30, 0, 0, 27, 121},
    {56, "SWORD_SPEAR_INCAC", 9, 4, 5, 39, 1, 16, 5146},
    {57, "SWORD_AXE_DECGAP", 9, 4, 5, 42, 1, 18, 5147},
    {58, "SWORD_BOW_DRAIN", 9, 4, 5, 45, 1, 17, 5139},
    {59, "SWORD_GUN_INCPHYAR", 9, 4, 5, 48, 1, 19, 5204},
    {60, "SWORD_STAFF_INCMAG", 9, 4, 5, 51, 1, 20, 5148},
    {61, "SWORD_SPEAR_DOUBLEAT", 9, 8, 5, 40, 1, 16, 5149},
    {62, "SWORD_AXE_INDURE", 9, 8, 5, 43, 1, 18, 5203},
    {63, "SWORD_BOW_INCRANGE", 9, 8, 5, 46, 1, 17, 5143},
    {64, "SWORD_GUN_DECMAGDELAY", 9, 8, 5, 49, 1, 19, 5150},
    {65, "SWORD_STAFF_DECUSEMANA", 9, 8, 5, 52, 1, 20, 5205},
    {66, "SPEAR_SWORD_INCDR", 9, 4, 5, 36, 2, 15, 5145},
    {67, "SPEAR_AXE_DECGAP", 9, 4, 5, 42, 2, 18, 5147},
    {68, "SPEAR_BOW_DRAIN", 9, 4, 5, 45, 2, 17, 5139},
    {69, "SPEAR_GUN_INCPHYAR", 9, 4, 5, 48, 2, 19, 5204},
    {70, "SPEAR_STAFF_INCMAG", 9, 4, 5, 51, 2, 20, 5148},
    {71, "SPEAR_SWORD_INCVIT", 9, 8, 5, 37, 2, 15, 5144},
    {72, "SPEAR_AXE_INDURE", 9, 8, 5, 43, 2, 18, 5203},
    {73, "SPEAR_BOW_INCRANGE", 9, 8, 5, 46, 2, 17, 5143},
    {74, "SPEAR_GUN_DECMAGDELAY", 9, 8, 5, 49, 2, 19, 5150},
    {75, "SPEAR_STAFF_DECUSEMANA", 9, 8, 5, 52, 2, 20, 5205},
    {76, "AXE_SWORD_INCDR", 9, 4, 5, 36, 3, 15, 5145},
    {77, "AXE_SPEAR_INCAC", 9, 4, 5, 39, 3, 16, 5146},
    {78, "AXE_BOW_DRAIN", 9, 4, 5, 45, 3, 17, 5139},
    {79, "AXE_GUN_INCPHYAR", 9, 4, 5, 48, 3, 19, 5204},
    {80, "AXE_STAFF_INCMAG", 9, 4, 5, 51, 3, 20, 5148},
    {81, "AXE_SWORD_INCVIT", 9, 8, 5, 37, 3, 15, 5144},
    {82, "AXE_SPEAR_DOUBLEAT", 9, 8, 5, 40, 3, 16, 5149},
    {83, "AXE_BOW_INCRANGE", 9, 8, 5, 46, 3, 17, 5143},
    {84, "AXE_GUN_DECMAGDELAY", 9, 8, 5, 49, 3, 19, 5150},
    {85, "AXE_STAFF_DECUSEMANA", 9, 8, 5, 52, 3, 20, 5205},
    {86, "BOW_SWORD_INCDR", 9, 4, 5, 36, 5, 15, 5145},
    {87, "BOW_SPEAR_INCAC", 9, 4, 5, 39, 5, 16, 5146},
    {88, "BOW_AXE_DECGAP", 9, 4, 5, 42, 5, 18, 5147},
    {89, "BOW_GUN_INCPHYAR", 9, 4, 5, 48, 5, 19, 5204},
    {90, "BOW_STAFF_INCMAG", 9, 4, 5, 51, 5, 20, 5148},
    {91, "BOW_SWORD_INCVIT", 9, 8, 5, 37, 5, 15, 5144},
    {92, "BOW_SPEAR_DOUBLEAT", 9, 8, 5, 40, 5, 16, 5149},
    {93, "BOW_AXE_INDURE", 9, 8, 5, 43, 5, 18, 5203},
    {94, "BOW_GUN_DECMAGDELAY", 9, 8, 5, 49, 5, 19, 5150},
    {95, "BOW_STAFF_DECUSEMANA", 9, 8, 5, 52, 5, 20, 5205},
    {96, "GUN_SWORD_INCDR", 9, 4, 5, 36, 6, 15, 5145},
    {97, "GUN_SPEAR_INCAC", 9, 4, 5, 39, 6, 16, 5146},
    {98, "GUN_AXE_DECGAP", 9, 4, 5, 42, 6, 18, 5147},
    {99, "GUN_BOW_DRAIN", 9, 4, 5, 45, 6, 17, 5139},
    {100, "GUN_STAFF_INCMAG", 9, 4, 5, 51, 6, 20, 5148},
    {101, "GUN_SWORD_INCVIT", 9, 8, 5, 37, 6, 15, 5144},
    {102, "GUN_SPEAR_DOUBLEAT", 9, 8, 5, 40, 6, 16, 5149},
    {103, "GUN_AXE_INDURE", 9, 8, 5, 43, 6, 18, 5203},
    {104, "GUN_BOW_INCRANGE", 9, 8, 5, 46, 6, 17, 5143},
    {105, "GUN_STAFF_DECUSEMANA", 9, 8, 5, 52, 6, 20, 5205},
    {106, "STAFF_SWORD_INCDR", 9, 4, 5, 36, 4, 15, 5145},
    {107, "STAFF_SPEAR_INCAC", 9, 4, 5, 39, 4, 16, 5146},
    {108, "STAFF_AXE_DECGAP", 9, 4, 5, 42, 4, 18, 5147},
    {109, "STAFF_BOW_DRAIN", 9, 4, 5, 45, 4, 17, 5139},
    {110, "STAFF_GUN_INCPHYAR", 9, 4, 5, 48, 4, 19, 5204},
    {111, "STAFF_SWORD_INCVIT", 9, 8, 5, 37, 4, 15, 5144},
    {112, "STAFF_SPEAR_DOUBLEAT", 9, 8, 5, 40, 4, 16, 5149},
    {113, "STAFF_AXE_INDURE", 9, 8, 5, 43, 4, 18, 5203},
    {114, "STAFF_BOW_INCRANGE", 9, 8, 5, 46, 4, 17, 5143},
    {115, "STAFF_GUN_DECMAGDELAY", 9, 8, 5, 49, 4, 19, 5150},
};
// Kept out of kExpected because slot 55 is filled only while country switch 93 is on.
const ExpectedSkill kArtifact = {55, "ARTFACT", 8, 1, 30, 0, 0, 35, 8226};

// Compares the manager with the list in both directions: each listed skill must be there with
// these values, and each number not listed must be empty. With the switch off, 55 is therefore
// required to be missing.
void ExpectTable(const cltSkillManager& m, bool artifact) {
    std::vector<ExpectedSkill> expected(std::begin(kExpected), std::end(kExpected));
    if (artifact) expected.push_back(kArtifact);
    std::set<SI32> registered;
    for (const ExpectedSkill& e : expected) {
        SCOPED_TRACE(e.unique);
        registered.insert(e.unique);
        const cltSkillInfo* s = m.GetSkillInfo(e.unique);
        // Guards the dereferences below. A fatal failure leaves only this helper, so the calling
        // test goes on with its next pass.
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->siUnique, e.unique);
        EXPECT_STREQ(s->szCode, e.code);
        EXPECT_EQ(s->siSkillType, e.type);
        EXPECT_EQ(s->siSkillAtb, e.flags);
        EXPECT_EQ(s->siMaxSkillLevel, e.maxLevel);
        EXPECT_EQ(s->siParentRef, e.parent);
        EXPECT_EQ(s->siWeaponType, e.weapon);
        EXPECT_EQ(s->siBitmapIndex, e.icon);
        EXPECT_EQ(s->siExplainUnique, e.explanation);
        // Level records exist exactly for weapon-bound skills that are not use skills.
        EXPECT_EQ(s->HasLevelRecords(), e.weapon != 0 && e.type != SKILLTYPE_USEWEAPON);
        // Codes must be unique across the table, or this lookup would return a different skill
        // with the same code.
        EXPECT_EQ(m.FindSkillByCode(e.code), e.unique);
        // Three skills go by another name in the data files, so their own code with the prefix
        // finds nothing: 11 is SKILL_MAKESHOES1, 26 is SKILL_HORSETRAINING and 55 is
        // SKILL_ARTIFACT.
        EXPECT_EQ(GetSkillUniqueFromName(("SKILL_" + std::string(e.code)).c_str()),
                  e.unique == 11 || e.unique == 26 || e.unique == 55 ? 0 : e.unique);
    }
    // The range runs past the last valid slot, 119, so out-of-range numbers are checked for null
    // along with the gaps.
    for (SI32 n = 0; n <= 130; ++n)
        if (!registered.count(n)) {
            EXPECT_EQ(m.GetSkillInfo(n), nullptr) << n;
        }
}

}  // namespace

TEST(SkillTable, EverySkillAsRegisteredWithoutAndWithTheArtifactSwitch) {
    SkillFolder folder;
    for (bool artifact : {false, true}) {
        SCOPED_TRACE(artifact);
        TestMainObject main(PROGRAMMODE_CLIENT);
        folder.LoadTexts();
        // Must come before Init, which decides there whether to register the artifact skill.
        main.SetCountrySwitch(93, artifact);
        cltSkillManager m;
        EXPECT_TRUE(m.Init());
        ExpectTable(m, artifact);
    }
    // Empties the report list so that nothing left here shows up in a later test that compares it
    // exactly.
    TakeReports();
}

TEST(SkillTable, TypesTakeTheirSlotsAndNamesComeFromTheTexts) {
    SkillFolder folder;
    TestMainObject main(PROGRAMMODE_CLIENT);
    folder.LoadTexts();
    cltSkillManager m;
    m.Init();
    // Index 0 is a filler, so that the index equals the type's slot number.
    const char* codes[] = {nullptr, "SKILLTYPE_WEAR", "SKILLTYPE_MAKEWEAPON", "SKILLTYPE_ACCESSARY",
                           "SKILLTYPE_USEWEAPON", "SKILLTYPE_MAKETOOL", "SKILLTYPE_SEA", "SKILLTYPE_HARVEST",
                           "SKILLTYPE_ETC", "SKILLTYPE_FIGHT"};
    for (SI32 t = 1; t <= 9; ++t) {
        EXPECT_EQ(m.FindSkillTypeSlot(t), t);
        EXPECT_EQ(m.FindSkillTypeSlotByCode(codes[t]), t);
        // Only the fight type, 9, carries no flag.
        EXPECT_EQ(m.GetSkillTypeInfo(t)->siFlag, t == 9 ? 0 : 1);
    }
    EXPECT_STREQ(m.GetSkillTypeInfo(1)->szName, "Wear");
    EXPECT_STREQ(m.GetSkillTypeInfo(9)->szName, "Fight");
    EXPECT_EQ(m.GetSkillTypeInfo(10), nullptr);
    // No type is registered under 10 yet; a failed lookup gives 0, which is never a slot in use
    // here.
    EXPECT_EQ(m.FindSkillTypeSlot(10), 0);
    EXPECT_EQ(m.FindSkillTypeSlotByCode(nullptr), 0);

    // Five more types fill slots 10..14; then there is no room.
    for (SI32 t = 10; t <= 14; ++t) EXPECT_EQ(m.AddSkillType(100 + t, "X", nullptr, 0), t);
    // A null name is replaced by a default text.
    EXPECT_STREQ(m.GetSkillTypeInfo(14)->szName, "NoSkillTypeName");
    EXPECT_EQ(m.AddSkillType(200, "Y", "y", 0), 0);

    // Mixed skills show the copied skill's name.
    char name[64];
    // The span overload of the array carries its size, so the call knows how much it may write.
    ASSERT_TRUE(m.GetSkillName(56, name));
    EXPECT_STREQ(name, "Iron Guard");
    // The mixed skills 56, 77, 87, 97 and 107 copy skill 39 and share its name, yet the lookup
    // must answer with the original.
    EXPECT_EQ(m.FindSkillByName("Iron Guard"), 39);
    EXPECT_EQ(m.FindSkillByName(nullptr), 0);
    EXPECT_EQ(m.FindSkillByCode(nullptr), 0);
    ASSERT_TRUE(m.GetSkillName(3, name));
    EXPECT_STREQ(name, "Armour making");
    // 13 is a valid number with no skill in it, 120 lies past the end; both are refused.
    EXPECT_FALSE(m.GetSkillName(13, name));
    EXPECT_FALSE(m.GetSkillName(120, name));
    TakeReports();
}

TEST(SkillTable, AddSkillRefusesATakenOrOutOfRangeSlotAndDefaultsItsTexts) {
    // Init is not called, so the table starts out empty and slot 13 is free.
    TestMainObject main;
    cltSkillManager m;
    // A fight skill bound to a weapon gets level records, and the maximum level of 3 bounds them:
    // level 3 has a record, level 4 gives null.
    EXPECT_EQ(m.AddSkill(13, 9, 0, nullptr, nullptr, 3, 0, 0, 0, SKILLWEAPON_AXE), 13);
    EXPECT_STREQ(m.GetSkillInfo(13)->szCode, "NOCodeSkill");
    EXPECT_STREQ(m.GetSkillInfo(13)->szName, "NoNameSkill");
    EXPECT_NE(m.GetSkillInfo(13)->GetLevelRecord(3), nullptr);
    EXPECT_EQ(m.GetSkillInfo(13)->GetLevelRecord(4), nullptr);
    // The slot is taken, so the call returns 0 and must leave the first entry as it was, which the
    // next check confirms through the code.
    EXPECT_EQ(m.AddSkill(13, 1, 0, "OTHER", "other", 30, 0, 0, 0, 0), 0);
    EXPECT_STREQ(m.GetSkillInfo(13)->szCode, "NOCodeSkill");
    // Valid slots are 1 to 119. 0 doubles as the failure result, so it can never name a skill.
    EXPECT_EQ(m.AddSkill(0, 1, 0, "A", "a", 1, 0, 0, 0, 0), 0);
    EXPECT_EQ(m.AddSkill(120, 1, 0, "A", "a", 1, 0, 0, 0, 0), 0);
    EXPECT_EQ(m.AddSkill(-4, 1, 0, "A", "a", 1, 0, 0, 0, 0), 0);
}

// The name lookup needs no manager or Init. It also knows names for slots the table leaves empty,
// such as 14, 32 and 38, so a result other than 0 does not prove that the skill is registered. The
// ALL_ names give 121 to 124, beyond the last skill slot. Case and prefix must match exactly.
TEST(SkillTable, DataFileNames) {
    const struct {
        const char* name;
        SI32 unique;
    } cases[] = {
        {"SKILL_MAKESHOES1", 11},       {"SKILL_MAKESHOES", 0},          {"SKILL_MAKEHAT1", 32},
        {"SKILL_MAKEDRESS1", 14},       {"SKILL_HORSETRAINING", 26},     {"SKILL_HORSETRAINING1", 0},
        {"SKILL_ARTIFACT", 55},         {"SKILL_ARTFACT", 0},            {"SKILL_SWORD_INCMAGAT", 38},
        {"SKILL_SPEAR_INCMAGAT", 41},   {"SKILL_AXE_INCCRI", 44},        {"SKILL_BOW_INCMAGAT", 47},
        {"SKILL_GUN_INCWEAAT", 50},     {"SKILL_STAFF_INCMAGAT", 53},    {"SKILL_MAKETOOL1", 54},
        {"SKILL_SWORD_SPEAR_INCAC", 56}, {"SKILL_STAFF_GUN_DECMAGDELAY", 115},
        {"SWORD_SPEAR_INCAC", 0},       {"ALL_MAKESKILL_UNIQUE", 121},   {"ALL_WEAPONSKILL_UNIQUE", 122},
        {"ALL_PRODUCTSKILL_UNIQUE", 123}, {"ALL_ALLSKILL_UNIQUE", 124},  {"skill_makemed", 0},
        {"SKILL_", 0},                  {"", 0},                         {nullptr, 0},
    };
    // The failure message swaps a null name for a text, since a null char pointer must not be
    // streamed.
    for (const auto& c : cases) EXPECT_EQ(GetSkillUniqueFromName(c.name), c.unique) << (c.name ? c.name : "null");
}

TEST(SkillTable, Queries) {
    SkillFolder folder;
    TestMainObject main(PROGRAMMODE_CLIENT);
    folder.LoadTexts();
    cltSkillManager m;
    m.Init();
    // The highest base level is set per skill, 20 for 23 and 5 for 36, whereas GetMaxSkillLevel is
    // one limit of 70 for all. An empty slot and numbers out of range give 0.
    EXPECT_EQ(m.GetMaxBaseLevel(23), 20);
    EXPECT_EQ(m.GetMaxBaseLevel(36), 5);
    EXPECT_EQ(m.GetMaxBaseLevel(13), 0);
    EXPECT_EQ(m.GetMaxBaseLevel(0), 0);
    EXPECT_EQ(m.GetMaxBaseLevel(-1), 0);
    EXPECT_EQ(m.GetMaxBaseLevel(500), 0);
    EXPECT_EQ(cltSkillManager::GetMaxSkillLevel(), 70);
    EXPECT_EQ(m.GetParentSkill(37), 36);
    EXPECT_EQ(m.GetParentSkill(56), 39);
    EXPECT_EQ(m.GetParentSkill(0), 0);
    EXPECT_EQ(m.GetSkillType(56), 9);
    EXPECT_EQ(m.GetSkillType(13), 0);

    // Skill weapon types: 1 sword, 2 spear, 3 axe, 4 staff, 5 bow, 6 gun.
    const SI32 useSkills[] = {0, 16, 17, 19, 21, 18, 20, 0};
    for (SI32 w = 0; w <= 7; ++w) EXPECT_EQ(cltSkillManager::GetUseSkillOfWeaponType(w), useSkills[w]) << w;
    // The way back: the use skill found for a weapon must itself be bound to that weapon.
    for (SI32 w = 1; w <= 6; ++w)
        EXPECT_EQ(m.GetSkillInfo(cltSkillManager::GetUseSkillOfWeaponType(w))->siWeaponType, w);

    std::set<SI32> kindOK;
    for (SI32 s = -1; s <= 120; ++s)
        if (m.IsSkillKindOK(s)) kindOK.insert(s);
    // The skill type alone does not decide this: 1 and 2 are accepted, but 34 and 35, also of type
    // 7, are not.
    EXPECT_EQ(kindOK, (std::set<SI32>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 27, 54}));
    TakeReports();
}

TEST(SkillLimitInfo, LevelRecordsFromTheFixturePlainAndInTheContainer) {
    for (FileForm form : {FileForm::Plain, FileForm::Container}) {
        SCOPED_TRACE(form == FileForm::Plain ? "plain" : "container");
        SkillFolder folder(skilltest::kAllFiles, form);
        // The area has to fit the form of the files: without a service area the plain files are
        // read, with one the containers. Both passes must give the same records.
        TestMainObject main(PROGRAMMODE_CLIENT, form == FileForm::Plain ? 0u : UI32{ConstServiceArea_Korea});
        folder.LoadTexts();
        cltSkillManager m;
        ASSERT_TRUE(m.Init());
        // Compared before the records are read, so a file that failed to load shows up as its
        // report and not just as zero values.
        EXPECT_EQ(TakeReports(), std::vector<std::string>{});

        // One complete row. The required and the mixed fields are separate sets: learning level 2
        // directly asks for person level 20 and weapon level 10, learning it as a mixed skill for
        // 50 and 20.
        const cltWeaponSkillInfo* r = m.GetSkillInfo(36)->GetLevelRecord(2);
        EXPECT_EQ(r->siSkillUnique, 36);
        EXPECT_EQ(r->siRequiredLevel, 20);
        EXPECT_EQ(r->siRequiredWeaponLevel, 10);
        EXPECT_EQ(r->siOtherSkill, 0);
        EXPECT_EQ(r->siSkillPoint, 2);
        EXPECT_EQ(r->siMoney, 2000);
        EXPECT_EQ(r->siValue, 6);
        EXPECT_EQ(r->siMixedAllowed, 1);
        EXPECT_EQ(r->siMixedRequiredLevel, 50);
        EXPECT_EQ(r->siMixedWeaponLevel, 20);
        EXPECT_EQ(r->siMixedItem, 5370);
        EXPECT_EQ(r->siMixedItemCount, 2);

        // This row names a second skill as a condition, 36 at level 3. Its price is close to the
        // upper end of a signed 32-bit number and must arrive unchanged.
        const cltWeaponSkillInfo* vit = m.GetSkillInfo(37)->GetLevelRecord(1);
        EXPECT_EQ(vit->siOtherSkill, 36);
        EXPECT_EQ(vit->siOtherSkillLevel, 3);
        EXPECT_EQ(vit->siMoney, 2000000000);

        // Rows for a level outside 1..5 and for skills without level records change nothing.
        const cltWeaponSkillInfo* unread = m.GetSkillInfo(36)->GetLevelRecord(5);
        EXPECT_EQ(unread->siSkillUnique, 0);
        EXPECT_EQ(unread->siValue, 0);
        // Level 4 has a record but no row filled it, so its skill number stays 0. That is how a
        // missing row differs from a level out of range, where no record exists.
        EXPECT_EQ(m.GetSkillInfo(36)->GetLevelRecord(4)->siSkillUnique, 0);

        // Values: the skill's own records, a mixed skill its copied skill's.
        EXPECT_EQ(m.GetWeaponSkillValue(36, 3), 9);
        EXPECT_EQ(m.GetWeaponSkillValue(56, 1), 4);  // SWORD_SPEAR_INCAC reads SPEAR_INCAC
        // Levels outside 1 to 5, a use skill without records and an unknown skill number all give
        // 0 instead of failing.
        EXPECT_EQ(m.GetWeaponSkillValue(36, 0), 0);
        EXPECT_EQ(m.GetWeaponSkillValue(36, 6), 0);
        EXPECT_EQ(m.GetWeaponSkillValue(16, 1), 0);
        EXPECT_EQ(m.GetWeaponSkillValue(200, 1), 0);
        // Starts at a value no cost has, so the checks can tell a written result from an untouched
        // one.
        SI32 points = -1;
        EXPECT_TRUE(m.GetSkillPointCost(37, 1, &points));
        EXPECT_EQ(points, 4);
        EXPECT_TRUE(m.GetSkillPointCost(66, 2, &points));  // SPEAR_SWORD_INCDR reads SWORD_INCDR
        EXPECT_EQ(points, 2);
        // Reset so that the last check proves the refused calls wrote nothing.
        points = -1;
        EXPECT_FALSE(m.GetSkillPointCost(1, 1, &points));
        EXPECT_FALSE(m.GetSkillPointCost(36, 6, &points));
        EXPECT_FALSE(m.GetSkillPointCost(36, 1, nullptr));
        EXPECT_EQ(points, -1);
    }
}

// Each block builds its own folder and main object and compares the whole report list, including
// its order. A loader that fails does not stop Init from going on to the next one.
TEST(SkillLimitInfo, MissingFilesAreReportedByTheirLoaders) {
    {
        // No skill data files are written, so all three loaders report. "File Open Error" is the
        // report of the experience table.
        SkillFolder folder(0);
        TestMainObject main(PROGRAMMODE_CLIENT);
        folder.LoadTexts();
        cltSkillManager m;
        EXPECT_FALSE(m.Init());
        EXPECT_EQ(TakeReports(), (std::vector<std::string>{"Error|WeaponSkillMaster Load Error",
                                                           "Error|File Open Error",
                                                           "Error|SkillLimitInfoLoad Error"}));
        // The table itself is still built, its level records zero.
        EXPECT_EQ(m.GetSkillInfo(115)->siUnique, 115);
        EXPECT_EQ(m.GetSkillInfo(36)->GetLevelRecord(1)->siSkillUnique, 0);
    }
    {
        // A service area reads the container only: a plain file there counts as missing.
        SkillFolder folder(skilltest::kAllFiles, FileForm::Plain);
        TestMainObject main(PROGRAMMODE_MAPEDIT, ConstServiceArea_USA);
        folder.LoadTexts();
        cltSkillManager m;
        EXPECT_FALSE(m.Init());
        EXPECT_EQ(TakeReports(), (std::vector<std::string>{"Error|WeaponSkillMaster Load Error",
                                                           "Error|SkillLimitInfoLoad Error"}));
    }
    {
        // The server shows no box for the two tables.
        SkillFolder folder(skilltest::kLevelUpExp);
        TestMainObject main(PROGRAMMODE_SERVER);
        folder.LoadTexts();
        cltSkillManager m;
        EXPECT_FALSE(m.Init());
        EXPECT_EQ(TakeReports(), std::vector<std::string>{});
    }
}

TEST(SkillLimitInfo, LearnConditionTexts) {
    SkillFolder folder;
    TestMainObject main(PROGRAMMODE_CLIENT);
    folder.LoadTexts();
    cltSkillManager m;
    ASSERT_TRUE(m.Init());
    char text[256];
    // The text is put together from the level record: person level and weapon level, then a third
    // line only if the record names another skill, as 37 does with 36.
    ASSERT_TRUE(m.GetLearnConditionText(36, 1, text));
    EXPECT_STREQ(text, "Level 10 or above\r\nSword Use at 5");
    ASSERT_TRUE(m.GetLearnConditionText(37, 1, text));
    EXPECT_STREQ(text, "Level 40 or above\r\nSword Use at 20\r\nKeen Edge learned to 3");
    // A mixed skill: the learner's own weapon, the copied skill's mixed fields.
    ASSERT_TRUE(m.GetLearnConditionText(56, 1, text));
    EXPECT_STREQ(text, "Level 45 or above\r\nSword Use at 12");
    // The numbers 50 and 20 are the mixed fields of SWORD_INCDR level 2, while the weapon named is
    // the spear, since 66 belongs to the spear user.
    ASSERT_TRUE(m.GetLearnConditionText(66, 2, text));
    EXPECT_STREQ(text, "Level 50 or above\r\nSpear Use at 20");

    // A marker text: each refused call must return false without touching the buffer.
    std::strcpy(text, "untouched");
    EXPECT_FALSE(m.GetLearnConditionText(36, 0, text));
    EXPECT_FALSE(m.GetLearnConditionText(36, 6, text));
    EXPECT_FALSE(m.GetLearnConditionText(1, 1, text));    // no weapon
    EXPECT_FALSE(m.GetLearnConditionText(16, 1, text));   // a use skill has no level records
    EXPECT_FALSE(m.GetLearnConditionText(120, 1, text));
    // An empty span has no room even for a terminator, so it is refused although skill and level
    // are valid.
    EXPECT_FALSE(m.GetLearnConditionText(36, 1, {}));
    EXPECT_STREQ(text, "untouched");
    TakeReports();
}

TEST(SkillLimitInfo, ShortBuffersGetACutNamesAndConditions) {
    SkillFolder folder;
    TestMainObject main(PROGRAMMODE_CLIENT);
    folder.LoadTexts();
    cltSkillManager m;
    ASSERT_TRUE(m.Init());
    // Larger than the spans passed below, so the bytes behind a span can show a write beyond its
    // end.
    char buffer[12];
    std::memset(buffer, 'Z', sizeof buffer);
    // Nine bytes hold the 8 characters of "Level 10" and the terminator. The call still succeeds,
    // and byte 9, the first one outside the span, must keep its Z.
    ASSERT_TRUE(m.GetLearnConditionText(36, 1, std::span<char>(buffer, 9)));
    EXPECT_STREQ(buffer, "Level 10");
    EXPECT_EQ(buffer[9], 'Z');
    std::memset(buffer, 'Z', sizeof buffer);
    // The same limit for names: 7 bytes take the 6 letters of "Armour" and the terminator, and
    // "Armour making" is cut there.
    ASSERT_TRUE(m.GetSkillName(3, std::span<char>(buffer, 7)));
    EXPECT_STREQ(buffer, "Armour");
    EXPECT_EQ(buffer[7], 'Z');
    TakeReports();
}
