/*
 * Checks the weapon master table: the conversions between weapon numberings, the names used in its
 * data file, loading, and the lookups and texts built on it. Lookups start from an item type or a
 * use skill, convert it to a master type and read that entry, so a mixed-up numbering silently
 * gives another weapon's data. Tests that need files or texts create the folder first, then the
 * main object, then load the texts. The others fill the table through Set and need neither.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltSkillManager.h"
#include "common/records/cltWeaponSkillMaster.h"
#include "tests/common/records/SkillsTestSupport.h"
#include "tests/support/TestMainObject.h"

using skilltest::SkillFolder;
using skilltest::TakeReports;
using testsupport::FileForm;
using testsupport::TestMainObject;

// The three weapon numberings side by side, one row per weapon:
// skill weapon type, item type, master type and use skill.
TEST(WeaponNumberings, EveryConversionAgreesOnEachWeapon) {
    // The weapon name serves the failure message alone. The four numbers are the same weapon in
    // each numbering.
    const struct {
        const char* weapon;
        SI32 skillWeapon;
        SI32 itemType;
        SI32 masterType;
        SI32 useSkill;
    } rows[] = {
        {"sword", SKILLWEAPON_SWORD, ITEMTYPE_SWORD, MASTERWEAPON_SWORD, SKILL_USESWORD1},
        {"spear", SKILLWEAPON_SPEAR, ITEMTYPE_SPEAR, MASTERWEAPON_SPEAR, SKILL_USESPEAR1},
        {"axe", SKILLWEAPON_AXE, ITEMTYPE_AXE, MASTERWEAPON_AXE, SKILL_USEAXE1},
        {"staff", SKILLWEAPON_STAFF, ITEMTYPE_STAFF, MASTERWEAPON_STAFF, SKILL_USESTAFF1},
        {"bow", SKILLWEAPON_BOW, ITEMTYPE_BOW, MASTERWEAPON_BOW, SKILL_USEBOW1},
        {"gun", SKILLWEAPON_GUN, ITEMTYPE_GUN, MASTERWEAPON_GUN, SKILL_USEGUN1},
    };
    // The numbers themselves, so that a constant moved to another numbering shows.
    const SI32 numbers[][4] = {{1, 1, 1, 16}, {2, 2, 2, 17}, {3, 3, 4, 19},
                               {4, 6, 6, 21}, {5, 4, 3, 18}, {6, 5, 5, 20}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        const auto& r = rows[i];
        SCOPED_TRACE(r.weapon);
        // Just sword and spear have equal numbers in the first three columns. The bow is 5, 4 and
        // 3, so an unconverted number is still valid but means another weapon.
        EXPECT_EQ(r.skillWeapon, numbers[i][0]);
        EXPECT_EQ(r.itemType, numbers[i][1]);
        EXPECT_EQ(r.masterType, numbers[i][2]);
        EXPECT_EQ(r.useSkill, numbers[i][3]);
        // The conversions must agree along both routes from an item type: the bow's 4 gives master
        // type 3 directly, and also through use skill 18.
        EXPECT_EQ(cltSkillManager::GetUseSkillOfWeaponType(r.skillWeapon), r.useSkill);
        EXPECT_EQ(GetUseWeaponSkill(r.itemType), r.useSkill);
        EXPECT_EQ(cltWeaponSkillMaster::GetMasterTypeOfItemType(r.itemType), r.masterType);
        EXPECT_EQ(GetMasterTypeOfUseSkill(r.useSkill), r.masterType);
    }
    // 0 means no weapon in each numbering, and numbers outside 1 to 6 convert to it.
    for (SI32 n : {0, 7, -1, 32}) {
        EXPECT_EQ(GetUseWeaponSkill(n), 0);
        EXPECT_EQ(cltWeaponSkillMaster::GetMasterTypeOfItemType(n), 0);
        EXPECT_EQ(cltSkillManager::GetUseSkillOfWeaponType(n), 0);
    }
    // 15 and 22 are the direct neighbours of the use skills 16 to 21.
    EXPECT_EQ(GetMasterTypeOfUseSkill(15), 0);
    EXPECT_EQ(GetMasterTypeOfUseSkill(22), 0);
}

TEST(WeaponSkillMaster, Names) {
    // Weapon names are matched with the prefix SKILLMSTER_, ability names with SKILLMASTER_. A
    // weapon written with the ability prefix converts to 0, so the two prefixes must not be
    // unified in the code alone while data files use them.
    EXPECT_EQ(GetMasterWeaponTypeFromName("SKILLMSTER_WEAPONTYPE_SWORD"), 1);
    EXPECT_EQ(GetMasterWeaponTypeFromName("SKILLMSTER_WEAPONTYPE_BOW"), 3);
    EXPECT_EQ(GetMasterWeaponTypeFromName("SKILLMSTER_WEAPONTYPE_STAFF"), 6);
    EXPECT_EQ(GetMasterWeaponTypeFromName("SKILLMASTER_WEAPONTYPE_SWORD"), 0);
    EXPECT_EQ(GetMasterWeaponTypeFromName(nullptr), 0);
    EXPECT_EQ(GetMasterAbilityFromName("SKILLMASTER_PHYSICALATTACK"), 1);
    EXPECT_EQ(GetMasterAbilityFromName("SKILLMASTER_LUCK"), 15);
    EXPECT_EQ(GetMasterAbilityFromName("SKILLMASTER_ATTACKINTERVAL"), 18);
    // The match is case-sensitive.
    EXPECT_EQ(GetMasterAbilityFromName("skillmaster_luck"), 0);
    EXPECT_EQ(GetMasterAbilityFromName(""), 0);
    EXPECT_EQ(GetMasterAbilityFromName(nullptr), 0);
}

TEST(WeaponSkillMaster, LoadsTheFixturePlainAndInTheContainer) {
    for (FileForm form : {FileForm::Plain, FileForm::Container}) {
        SCOPED_TRACE(form == FileForm::Plain ? "plain" : "container");
        // Locals are destroyed in reverse order, so the main object is gone before the folder's
        // destructor empties the text manager and restores the code page.
        SkillFolder folder(skilltest::kMaster, form);
        TestMainObject main(PROGRAMMODE_CLIENT, form == FileForm::Plain ? 0u : UI32{ConstServiceArea_Japan});
        folder.LoadTexts();
        cltWeaponSkillMaster master;
        ASSERT_TRUE(master.Load());
        // Taking the reports also empties the record, so nothing from this round leaks into the
        // next one.
        EXPECT_EQ(TakeReports(), std::vector<std::string>{});

        const cltWeaponSkillMasterEntry* bow = master.GetEntry(MASTERWEAPON_BOW);
        EXPECT_EQ(bow->siMasterLevel, 40);
        EXPECT_EQ(bow->siAbility, SKILLMASTER_ATTACKRANGE);
        EXPECT_EQ(bow->siValue, 2);
        // The bow's row is read through the bow's item type (4), not through entry 4 (the axe).
        EXPECT_EQ(master.GetMasterValue(ITEMTYPE_BOW, 40, SKILLMASTER_ATTACKRANGE), 2);
        // The level must be at least the master level of 40, and the ability asked for must be the
        // entry's own. Otherwise the value is 0, which adds nothing to an ability.
        EXPECT_EQ(master.GetMasterValue(ITEMTYPE_BOW, 39, SKILLMASTER_ATTACKRANGE), 0);
        EXPECT_EQ(master.GetMasterValue(ITEMTYPE_BOW, 40, SKILLMASTER_PHYSICALATTACK), 0);
        EXPECT_EQ(master.GetMasterValue(ITEMTYPE_SWORD, 70, SKILLMASTER_PHYSICALATTACK), 15);

        // The later spear row wins; an unlisted ability is stored as 0; the misspelt gun row counts for
        // nothing.
        EXPECT_EQ(master.GetEntry(MASTERWEAPON_SPEAR)->siMasterLevel, 35);
        EXPECT_EQ(master.GetEntry(MASTERWEAPON_SPEAR)->siAbility, SKILLMASTER_PHYSICALDEFENSE);
        EXPECT_EQ(master.GetEntry(MASTERWEAPON_AXE)->siMasterLevel, 25);
        EXPECT_EQ(master.GetEntry(MASTERWEAPON_AXE)->siAbility, 0);
        EXPECT_TRUE(master.GetEntry(MASTERWEAPON_GUN)->IsEmpty());
        EXPECT_TRUE(master.GetEntry(MASTERWEAPON_STAFF)->IsEmpty());
        // Entry 0 exists and stays empty, so a failed conversion to 0 still gives an entry to
        // read. 7 and -1 lie outside the table and give null, which a caller has to check.
        EXPECT_TRUE(master.GetEntry(0)->IsEmpty());
        EXPECT_EQ(master.GetEntry(7), nullptr);
        EXPECT_EQ(master.GetEntry(-1), nullptr);
    }
}

TEST(WeaponSkillMaster, AMissingFileIsShownOutsideTheServerAndLeavesTheTableEmpty) {
    // No file flag is set, so the folder holds the texts but none of the data files.
    SkillFolder folder(0);
    for (SI32 mode : {PROGRAMMODE_CLIENT, PROGRAMMODE_MAPEDIT, PROGRAMMODE_SERVER}) {
        TestMainObject main(mode);
        // Each round creates a new main object, which clears the texts, so they have to be loaded
        // again.
        folder.LoadTexts();
        cltWeaponSkillMaster master;
        // Clear empties this entry before Load runs. The checks at the end of the loop therefore
        // show both that Clear works and that a failed Load puts nothing in.
        master.Set(MASTERWEAPON_SWORD, 1, 1, 1);
        master.Clear();
        EXPECT_FALSE(master.Load());
        // On the server the false result is the sole sign of the failure. In the other two modes a
        // report is recorded as well.
        EXPECT_EQ(TakeReports(), mode == PROGRAMMODE_SERVER
                                     ? std::vector<std::string>{}
                                     : std::vector<std::string>{"Error|WeaponSkillMaster Load Error"});
        for (SI32 t = 0; t <= 6; ++t) EXPECT_TRUE(master.GetEntry(t)->IsEmpty());
        EXPECT_EQ(master.GetReachedMasterType(ITEMTYPE_SWORD, 70), 0);
    }
}

TEST(WeaponSkillMaster, ReachedMasterType) {
    cltWeaponSkillMaster master;
    master.Set(MASTERWEAPON_BOW, 40, SKILLMASTER_ATTACKRANGE, 2);
    master.Set(0, 1, 1, 1);  // ignored
    master.Set(7, 1, 1, 1);  // ignored
    EXPECT_TRUE(master.GetEntry(0)->IsEmpty());
    // The master level itself counts as reached: 39 gives 0, 40 and 70 give the bow's master type.
    EXPECT_EQ(master.GetReachedMasterType(ITEMTYPE_BOW, 39), 0);
    EXPECT_EQ(master.GetReachedMasterType(ITEMTYPE_BOW, 40), MASTERWEAPON_BOW);
    EXPECT_EQ(master.GetReachedMasterType(ITEMTYPE_BOW, 70), MASTERWEAPON_BOW);
    EXPECT_EQ(master.GetReachedMasterType(ITEMTYPE_AXE, 70), 0);  // empty entry
    EXPECT_EQ(master.GetReachedMasterType(ITEMTYPE_BOW, 0), 0);
    // A helmet has no master type, so it converts to 0 and ends at the empty entry 0.
    EXPECT_EQ(master.GetReachedMasterType(ITEMTYPE_HELMET, 70), 0);
    // An entry with only a value is not empty; its master level 0 is reached by any level above 0.
    master.Set(MASTERWEAPON_GUN, 0, 0, 3);
    EXPECT_EQ(master.GetReachedMasterType(ITEMTYPE_GUN, 1), MASTERWEAPON_GUN);
}

TEST(WeaponSkillMaster, Texts) {
    SkillFolder folder(0);
    TestMainObject main(PROGRAMMODE_CLIENT);
    folder.LoadTexts();
    cltWeaponSkillMaster master;
    // The entries are set by hand, so these checks depend on the loaded texts and not on the data
    // file.
    master.Set(MASTERWEAPON_BOW, 40, SKILLMASTER_ATTACKRANGE, 2);
    master.Set(MASTERWEAPON_STAFF, 30, SKILLMASTER_MAGICALATTACK, 125);
    master.Set(MASTERWEAPON_AXE, 20, 0, 5);   // ability 0: no text
    master.Set(MASTERWEAPON_GUN, 10, 19, 5);  // outside 1..18: no text

    char text[512];
    // This call takes an item type and writes from the master level upwards, so 41 is enough for
    // 40.
    ASSERT_TRUE(master.GetMasterText(ITEMTYPE_BOW, 41, text, sizeof text));
    EXPECT_STREQ(text, "Bow Emblem : Range +2");
    ASSERT_TRUE(master.GetMasterText(ITEMTYPE_STAFF, 30, text, sizeof text));
    EXPECT_STREQ(text, "Staff Emblem : Magic attack +125");
    // Above the master level only the plain master text is written.
    std::strcpy(text, "untouched");
    EXPECT_FALSE(master.GetMasterInfoText(SKILL_USEBOW1, 41, text, sizeof text));
    EXPECT_STREQ(text, "untouched");
    // This call takes a use skill. At exactly the master level both calls write a text, and this
    // one also names the level.
    ASSERT_TRUE(master.GetMasterInfoText(SKILL_USEBOW1, 40, text, sizeof text));
    EXPECT_STREQ(text, "Master at 40: Bow Emblem (Range +2)");
    ASSERT_TRUE(master.GetMasterInfoText(SKILL_USESTAFF1, 30, text, sizeof text));
    EXPECT_STREQ(text, "Master at 30: Staff Emblem (Magic attack +125)");

    // The buffer's size bounds the copy.
    char small[8];
    // Seven characters and the terminator fit into 8 bytes. The call still returns true, so a cut
    // text is not reported to the caller.
    ASSERT_TRUE(master.GetMasterText(ITEMTYPE_BOW, 40, small, sizeof small));
    EXPECT_STREQ(small, "Bow Emb");

    // The refused calls that follow share this buffer. One comparison at the end shows that none
    // of them wrote to it.
    std::strcpy(text, "untouched");
    EXPECT_FALSE(master.GetMasterText(ITEMTYPE_BOW, 39, text, sizeof text));
    EXPECT_FALSE(master.GetMasterText(ITEMTYPE_BOW, 0, text, sizeof text));
    // A size of 0 leaves no room even for a terminator, so it is refused like a null buffer.
    EXPECT_FALSE(master.GetMasterText(ITEMTYPE_BOW, 40, text, 0));
    EXPECT_FALSE(master.GetMasterText(ITEMTYPE_BOW, 40, nullptr, 10));
    EXPECT_FALSE(master.GetMasterText(ITEMTYPE_SWORD, 70, text, sizeof text));  // empty entry
    EXPECT_FALSE(master.GetMasterText(ITEMTYPE_AXE, 20, text, sizeof text));
    EXPECT_FALSE(master.GetMasterText(ITEMTYPE_GUN, 10, text, sizeof text));
    EXPECT_FALSE(master.GetMasterInfoText(SKILL_USEAXE1, 20, text, sizeof text));
    EXPECT_FALSE(master.GetMasterInfoText(SKILL_USESWORD1, 0, text, sizeof text));
    // The bow's item type is 4, which lies outside the use skills 16 to 21 and so converts to no
    // master type.
    EXPECT_FALSE(master.GetMasterInfoText(ITEMTYPE_BOW, 40, text, sizeof text));  // an item type is no use skill
    EXPECT_STREQ(text, "untouched");
    // A refusal is an ordinary answer here and records no error.
    EXPECT_EQ(TakeReports(), std::vector<std::string>{});
}
