// The parts of the magic cost and power rules that read a character: the server's mana saving of the
// active weapon's skill, and the caster's magic attack under the health-add switch.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "NLib/Managers.h"
#include "common/characters/cltCharClient.h"
#include "common/combat/cltMagicManager.h"
#include "common/items/cltItemManagerClient.h"
#include "common/records/cltSkillManager.h"
#include "tests/common/characters/CharTestSupport.h"

using namespace chartest;

namespace {

constexpr SI32 kFireBall = 13;
constexpr SI32 kStaff = 3200;
constexpr SI32 kAxe = 3100;

// 100 mana growing by 500 per ten thousand and level above 10; a base range of 10..20.
cltMagicKindRecord CostRow() {
    cltMagicKindRecord r = {};
    r.siMana = 100;
    r.siManaRate = 500;
    r.siMinSkillLevel = 10;
    r.siMinDamage = 10;
    r.siMaxDamage = 20;
    return r;
}

class MagicCostTest : public CharTest {
protected:
    void StartMode(SI32 mode) {
        Start(mode);
        magics = main->Install(MainManagerMember<cltMagicManager>(), new cltMagicManager(mode));
        magics->SetMagicKind(kFireBall, CostRow());
        platform::TakeRecordedErrors();  // the magic data files this fixture leaves out
    }
    // The item table with a staff and an axe, and the skill table whose staff mana saving is worth
    // 20 at level 1.
    void AddItemsAndSkills(SI32 mode) {
        auto* items = main->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, mode));
        items->InitItemTypes();
        for (auto [unique, type] : {std::pair{kStaff, SI32{ITEMTYPE_STAFF}}, std::pair{kAxe, SI32{ITEMTYPE_AXE}}}) {
            cltItem item;
            item.InitUnique(unique);
            ASSERT_GT(items->AddItemInfo(0, 0, "Weapon", type, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0,
                                         0, nullptr, false, 0),
                      0);
        }
        testsupport::WriteTable(cltSkillManager::kLimitFileName,
                                "Fight skill levels\n<data>\n"
                                "code\tlevel\treqlevel\treqweapon\tother\totherlevel\tpoints\tmoney\tvalue\tmixed\t"
                                "mixedlevel\tmixedweapon\tmixeditem\tmixedcount\n"
                                "STAFF_DECUSEMANA\t1\t0\t0\t\t0\t0\t0\t20\t0\t0\t0\t0\t0\n");
        auto* skills = main->Install(MainManagerMember<cltSkillManager>(), new cltSkillManager());
        skills->RegisterSkills();
        ASSERT_TRUE(skills->LoadSkillLimitInfo());
        ASSERT_EQ(skills->GetWeaponSkillValue(SKILL_STAFF_DECUSEMANA, 1), 20);
        platform::TakeRecordedErrors();
    }
    // A person at `id` holding `weapon` in weapon slot 2 with one level of the staff mana saving.
    cltCharCommon* Person(SI32 id, SI32 weapon) {
        if (main->siProgramMode == PROGRAMMODE_SERVER) AddOwnSlot(id);
        cltCharCommon* c = Place(id, id, KIND_HERO);
        if (!c) return nullptr;
        cltPersonInfo* person = c->GetPersonInfo();
        person->clCharItem.clItem[2].InitUnique(weapon);
        person->clCharSkill.clSkill[SKILL_STAFF_DECUSEMANA].uiSkillUnique = SKILL_STAFF_DECUSEMANA;
        person->clCharSkill.clSkill[SKILL_STAFF_DECUSEMANA].uiLevel = 1;
        return c;
    }
    static sMagicInfo Info(SI32 caster) {
        sMagicInfo info;
        info.Set(kFireBall, caster, 9000, 0);
        return info;
    }

    cltMagicManager* magics = nullptr;
};

TEST_F(MagicCostTest, TheServerLowersAStaffBearersManaByItsSavingSkillAndTheClientDoesNot) {
    for (SI32 mode : {PROGRAMMODE_SERVER, PROGRAMMODE_CLIENT}) {
        SCOPED_TRACE(mode);
        StartMode(mode);
        AddItemsAndSkills(mode);
        cltCharCommon* c = Person(100, kStaff);
        ASSERT_NE(c, nullptr);
        const SI32 saved = mode == PROGRAMMODE_SERVER ? 160 : 200;
        EXPECT_EQ(magics->GetMagicMana(kFireBall, 30, 100), saved);
        // the second weapon slot counts when it is the active one; any other slot does not
        c->GetPersonInfo()->clCharItem.clItem[8].InitUnique(kStaff);
        c->GetPersonInfo()->clCharItem.clItem[2].Init();
        EXPECT_EQ(magics->GetMagicMana(kFireBall, 30, 100), 200);
        c->siEquipSlot[0] = 8;
        EXPECT_EQ(magics->GetMagicMana(kFireBall, 30, 100), saved);
        c->siEquipSlot[0] = 3;
        EXPECT_EQ(magics->GetMagicMana(kFireBall, 30, 100), 200);
        // an axe asks for the axe's saving skill, which this person lacks
        c->siEquipSlot[0] = 2;
        c->GetPersonInfo()->clCharItem.clItem[2].InitUnique(kAxe);
        EXPECT_EQ(magics->GetMagicMana(kFireBall, 30, 100), 200);
        // ids outside the persons' and ids without a character pay in full
        c->GetPersonInfo()->clCharItem.clItem[2].InitUnique(kStaff);
        EXPECT_EQ(magics->GetMagicMana(kFireBall, 30, 100), saved);
        EXPECT_EQ(magics->GetMagicMana(kFireBall, 30, 101), 200);
        EXPECT_EQ(magics->GetMagicMana(kFireBall, 30, 0), 200);
    }
}

TEST_F(MagicCostTest, UnderTheHealthAddSwitchTheRangeGainsTheCastersMagicAttackForPersonAndMonsterIds) {
    StartMode(PROGRAMMODE_SERVER);
    main->SetCountrySwitch(Switch_HealthAddChange, true);
    const struct {
        SI32 id;
        bool counted;
    } ids[] = {{1, true}, {2999, true}, {8500, true}, {19999, true}, {3000, false}, {8499, false}};
    for (const auto& e : ids) {
        cltCharCommon* c = cm->GetChar(e.id);
        if (!c) {
            AddOwnSlot(e.id);
            c = cm->GetChar(e.id);
        }
        ASSERT_NE(c, nullptr) << e.id;
        c->clParam.siMinMagDamage = 7;
        c->clParam.siMaxMagDamage = 30;
    }
    SI32 lo = -1, hi = -1;
    for (const auto& e : ids) {
        // the power argument is left out under the switch
        ASSERT_TRUE(magics->GetMagicDamage(Info(e.id), 90, 10, &lo, &hi, 0)) << e.id;
        EXPECT_EQ(lo, e.counted ? 17 : 10) << e.id;
        EXPECT_EQ(hi, e.counted ? 50 : 20) << e.id;
    }
    ASSERT_TRUE(magics->GetMagicDamage(Info(20000), 90, 10, &lo, &hi, 0));
    EXPECT_EQ(lo, 10);
    EXPECT_EQ(hi, 20);
    // the organ rate applies to the sum
    ASSERT_TRUE(magics->GetMagicDamage(Info(8500), 90, 10, &lo, &hi, 100));
    EXPECT_EQ(lo, 25);
    EXPECT_EQ(hi, 75);

    // the client always counts its own character, id 1, whoever the request names
    StartMode(PROGRAMMODE_CLIENT);
    main->SetCountrySwitch(Switch_HealthAddChange, true);
    owned.push_back(std::make_unique<cltCharClient>());
    cltCharCommon* own = owned.back().get();
    ASSERT_TRUE(cm->SetForeignChar(1, own));
    own->clParam.siMinMagDamage = 4;
    own->clParam.siMaxMagDamage = 5;
    ASSERT_TRUE(magics->GetMagicDamage(Info(5000), 90, 10, &lo, &hi, 0));
    EXPECT_EQ(lo, 14);
    EXPECT_EQ(hi, 25);
}

}  // namespace
