#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/combat/cltBattleWorld.h"
#include "common/combat/cltDamageRules.h"
#include "common/combat/cltKillRewards.h"
#include "common/combat/cltMagicManager.h"
#include "common/protocol/DbMsg0000Quest.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/Msg7100Summon.h"
#include "common/records/cltAttackTypeInfo.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/PartyQueries.h"
#include "NLib/NShareBuffer.h"
#include "NLib/Services.h"
#include "NLib/NLog.h"
#include "platform/Paths.h"
#include "platform/SystemTime.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeQuestQueries.h"

using namespace chartest;

namespace {

constexpr SI32 kSentinel = 4321;

// The world's answers a test sets: skill values, totals, abilities, resistances, rates, events and
// mother maps.
class ScriptedWorld : public cltBattleWorld {
public:
    SI32 WeaponMaster(const cltCharCommon& c, SI32 n, SI32 slot) override {
        auto it = master.find({c.GetId(), n * 10 + slot});
        return it == master.end() ? 0 : it->second;
    }
    SI32 SkillTotal(const cltCharCommon& c, SI32 skill) override { return Find(totals, c, skill); }
    SI32 WeaponSkillValue(const cltCharCommon& c, SI32 skill) override { return Find(skillValues, c, skill); }
    SI32 EquipAbility(const cltCharCommon& c, SI32 code) override { return Find(abilities, c, code); }
    SI32 ElementResist(const cltCharCommon& c, SI32 element) override { return Find(resists, c, element); }
    SI32 DefenceRate(cltCharCommon&, const cltCharCommon&, bool) override { return defenceRate; }
    SI32 HitRate(cltCharCommon&, const cltCharCommon&, bool) override { return hitRate; }
    void EquipChances(const cltCharCommon&, SI32* p, SI32* i, SI32* d) override {
        *p = poison;
        *i = ice;
        *d = drain;
    }
    bool IsEventTime(const char* name) override { return events.count(name) != 0; }
    SI32 EventPercent(const char* name) override { return events.count(name) ? events[name] : 0; }
    bool HasMotherMap(SI32 mapIndex) override { return motherMaps.count(mapIndex) != 0; }
    SI32 WeaponType(const cltCharCommon& c) override {
        auto it = weapons.find(c.GetId());
        return it == weapons.end() ? 0 : it->second;
    }

    using Key = std::pair<SI32, SI32>;
    static SI32 Find(const std::map<Key, SI32>& m, const cltCharCommon& c, SI32 k) {
        auto it = m.find({c.GetId(), k});
        return it == m.end() ? 0 : it->second;
    }
    std::map<Key, SI32> master, totals, skillValues, abilities, resists;
    std::map<std::string, SI32> events;
    std::set<SI32> motherMaps;
    std::map<SI32, SI32> weapons;
    SI32 defenceRate = 0, hitRate = 0, poison = 0, ice = 0, drain = 0;
};

class DamageTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        kinds->GetKindInfo(KIND_WOLF)->uiAtb |= ATB_MONSTER;
        main->hashValues["KIND_JOKER"] = KIND_JOKER;
        main->CurrentClock = 50000;
        rules = std::make_unique<cltBattleRules>(*main, world);
    }
    void TearDown() override {
        platform::ClearFakeLocalTime();
        CharTest::TearDown();
    }

    cltCharCommon* Char(SI32 id, SI32 kind, SI32 life = 1000, SI32 mapIndex = 5) {
        if (!cm->GetChar(id)) AddOwnSlot(id);
        cltCharCommon* c = Place(id, id, kind, 10, 10, nullptr, 0, id * 10, mapIndex);
        c->clParam.siMaxLife = c->clParam.siClassicMaxLife = life;
        c->SetLife(life);
        c->GetPersonInfo()->clIP.clCommon.siLevel = 10;
        return c;
    }
    // GetDamage's result (0 when refused).
    SI32 Damage(SI32 attacker, SI32 target, SI32 power, SI32 type = 2, bool critical = false, SI32 magic = 0) {
        sAttackInfo out{};
        const sAttackInfo in{type, power, magic};
        return rules->GetDamage(in, attacker, target, critical, &out) ? out.siPower : 0;
    }
    // The draws a step took: the script's values before the sentinel it did not reach.
    static void Script(std::vector<int> values) {
        values.push_back(kSentinel);
        platform::ScriptGameRand(values);
    }
    static void ExpectAllDrawn() { EXPECT_EQ(platform::GameRand(), kSentinel); }

    ScriptedWorld world;
    std::unique_ptr<cltBattleRules> rules;
};

// Every name the rules ask for is answered as the main object's table answers it, asked in any
// order and again; more names than the rules use today all stay answered.
TEST_F(DamageTest, KindNamesAreAnsweredFromTheTableWhateverTheirNumberAndOrder) {
    static const char* const kNames[] = {
        "KIND_A01", "KIND_A02", "KIND_A03", "KIND_A04", "KIND_A05", "KIND_A06", "KIND_A07", "KIND_A08",
        "KIND_A09", "KIND_A10", "KIND_A11", "KIND_A12", "KIND_A13", "KIND_A14", "KIND_A15", "KIND_A16",
        "KIND_A17", "KIND_A18", "KIND_A19", "KIND_A20", "KIND_A21", "KIND_A22", "KIND_A23", "KIND_A24",
        "KIND_A25", "KIND_A26", "KIND_A27", "KIND_A28", "KIND_A29", "KIND_A30", "KIND_A31", "KIND_A32",
        "KIND_A33", "KIND_A34", "KIND_A35", "KIND_A36", "KIND_A37", "KIND_A38", "KIND_A39", "KIND_A40"};
    constexpr SI32 kCount = static_cast<SI32>(std::size(kNames));
    for (SI32 i = 0; i < kCount; i += 2) main->hashValues[kNames[i]] = 100 + i;  // odd ones unknown
    for (SI32 round = 0; round < 2; ++round)
        for (SI32 n = 0; n < kCount; ++n) {
            const SI32 i = round == 0 ? n : kCount - 1 - n;
            EXPECT_EQ(world.KindNumber(kNames[i]), i % 2 == 0 ? 100 + i : 0) << kNames[i] << " round " << round;
        }
    EXPECT_EQ(world.KindNumber(nullptr), 0);
}

TEST_F(DamageTest, TheDefenceFormulaOfEachRuleSet) {
    Char(1, KIND_HERO);
    cltCharCommon* t = Char(8500, KIND_WOLF);
    struct Case {
        bool rates;
        SI32 power, defence, expected;
    };
    const Case cases[] = {
        {false, 100, 100, 55},  // 100 x 100 / 280 = 35, x 1.3 cut to 45
        {false, 10, 1000, 1},   // 15 off 10, raised to 1
        {false, 0, 1, 1},       // divisor 0: c = 0, raised to 1
        {false, 100, 0, 100},
        {true, 1000, 2500, 750},
        {true, 1000, 0, 1000},
    };
    for (const Case& c : cases) {
        main->SetCountrySwitch(Switch_HealthAddChange, c.rates);
        t->clParam.siArmour = c.rates ? 0 : c.defence;
        world.defenceRate = c.rates ? c.defence : 0;
        Script({});
        EXPECT_EQ(Damage(1, 8500, c.power), c.expected) << c.power << " " << c.defence;
        ExpectAllDrawn();
    }
    // the damage reduction in per mille after the defence
    main->SetCountrySwitch(Switch_HealthAddChange, false);
    t->clParam.siArmour = 0;
    t->clParam.siDamageReduction = 250;
    EXPECT_EQ(Damage(1, 8500, 100), 75);
    // the poison and fire ticks pass unchanged; a dead target is refused
    EXPECT_EQ(Damage(1, 8500, 7, ATTACKTYPE_POISONSTATUS), 7);
    t->SetLife(0);
    EXPECT_EQ(Damage(1, 8500, 100), 0);
}

TEST_F(DamageTest, ElementTermsOfWeaponsMonstersAndResistances) {
    cltCharCommon* a = Char(1, KIND_HERO);
    Char(8500, KIND_WOLF);
    cltItem& weapon = a->GetPersonInfo()->clCharItem.clItem[2];
    weapon.siUnique = 1;
    weapon.uiEnchantType = 1;
    weapon.siEnchantLevel = 4;  // v = 100
    world.clKind[KIND_WOLF].siResist[0] = 50;
    // 100 x 50 x the single-precision -0.01 gives -49: v = 51
    EXPECT_EQ(Damage(1, 8500, 100), 151);

    // under the rate rules element 7 takes R5, then R7: 100 - 49 = 51, then 51 - 25 = 26
    main->SetCountrySwitch(Switch_HealthAddChange, true);
    weapon.uiEnchantType = 7;
    world.clKind[KIND_WOLF].siResist[2] = 50;
    world.clKind[KIND_WOLF].siResist[3] = 50;
    EXPECT_EQ(Damage(1, 8500, 100), 126);
    // the ability percent comes before the resistances
    world.abilities[{1, 54}] = 100;  // v = 200, 200 - 99 = 101, 101 - 50 = 51
    EXPECT_EQ(Damage(1, 8500, 100), 151);

    // a monster adds its four element values, a person's resistances take them off again
    main->SetCountrySwitch(Switch_HealthAddChange, false);
    world.clKind[KIND_WOLF].siResist[0] = world.clKind[KIND_WOLF].siResist[2] = world.clKind[KIND_WOLF].siResist[3] = 0;
    world.clKind[KIND_WOLF].siElementAttack[0] = 10;
    world.clKind[KIND_WOLF].siElementAttack[1] = 20;
    world.clKind[KIND_WOLF].siElementAttack[2] = 30;
    world.clKind[KIND_WOLF].siElementAttack[3] = 40;
    Char(8501, KIND_WOLF);
    Char(2, KIND_HERO);
    EXPECT_EQ(Damage(8501, 8500, 100), 200);
    EXPECT_EQ(Damage(8501, 2, 100), 200);
    for (SI32 e : {2, 4, 6, 8}) world.resists[{2, e}] = 50;
    EXPECT_EQ(Damage(8501, 2, 100), 150);  // 5 + 10 + 15 + 20 off
    // the general resistance raises a monster's damage
    world.clKind[KIND_HERO].siResist[4] = 10;
    EXPECT_EQ(Damage(8501, 2, 100), 170);  // 200 + 20, then 50 off
}

TEST_F(DamageTest, LimitsCriticalsDoubleAttacksAndSpecialKinds) {
    main->hashValues["KIND_MOON"] = KIND_DOG;
    Char(1, KIND_HERO);
    cltCharCommon* t = Char(8500, KIND_WOLF);
    kinds->GetKindInfo(KIND_WOLF)->uiAtb |= ATB_DAMAGELIMIT;
    t->SetCharInfo(8500, 8500, 0, 0, 1, map, nullptr, t->GetPersonInfo(), nullptr);  // the kind's bits again
    Script({});
    EXPECT_EQ(Damage(1, 8500, 1000), 300);
    EXPECT_EQ(Damage(1, 8500, 1000, 2, true), 600);
    ExpectAllDrawn();
    kinds->GetKindInfo(KIND_WOLF)->uiAtb &= ~static_cast<UI32>(ATB_DAMAGELIMIT);
    t->SetCharInfo(8500, 8500, 0, 0, 1, map, nullptr, t->GetPersonInfo(), nullptr);

    // the sword's double attack of value 100 always doubles: one draw of 1..100
    world.skillValues[{1, 61}] = 100;
    Script({99});
    EXPECT_EQ(Damage(1, 8500, 100), 200);
    ExpectAllDrawn();
    world.skillValues[{1, 61}] = 50;
    Script({50});  // roll 51
    EXPECT_EQ(Damage(1, 8500, 100), 100);
    ExpectAllDrawn();
    world.skillValues.clear();

    // the joker takes 10, also on a critical; the moon always 1
    cltCharCommon* joker = Char(8502, KIND_JOKER);
    (void)joker;
    EXPECT_EQ(Damage(1, 8502, 500, 2, true), 10);
    Char(8503, KIND_DOG);
    EXPECT_EQ(Damage(1, 8503, 500), 1);
}

// The kinds treated apart are kept between hits, yet a kind table loaded anew (a name given another
// number) or another name table is followed at the next hit, by the damage and by the adjustments.
TEST_F(DamageTest, SpecialKindsFollowTheNameTableWhenItChanges) {
    cltNameValueTable names, other;
    main->pclNameValueLookup = &names;
    Char(1, KIND_HERO);
    Char(8500, KIND_DOG);
    Char(8501, KIND_HORSE);
    const SI32 plain = Damage(1, 8500, 100);
    ASSERT_GT(plain, 1);
    names.Add("KIND_MOON", KIND_DOG);
    EXPECT_EQ(Damage(1, 8500, 100), 1);
    names.Add("KIND_MOON", KIND_HORSE);
    EXPECT_EQ(Damage(1, 8500, 100), plain);
    EXPECT_EQ(Damage(1, 8501, 100), 1);
    EXPECT_EQ(world.KindNumber("KIND_MOON"), KIND_HORSE);
    names.Add("KIND_RACCOONCHINA", KIND_DOG);
    SI32 life = 0, shown = 0;
    rules->CalcDamageValues(1, 8500, {2, 100, 0}, false, life, shown);
    EXPECT_EQ(life, 1);
    EXPECT_EQ(shown, 1);
    main->pclNameValueLookup = &other;
    EXPECT_EQ(Damage(1, 8501, 100), plain);
    rules->CalcDamageValues(1, 8500, {2, 100, 0}, false, life, shown);
    EXPECT_EQ(life, plain);
    EXPECT_EQ(world.KindNumber("KIND_MOON"), 0);
    main->pclNameValueLookup = nullptr;
}

TEST_F(DamageTest, SeasonalKindsTakeOneInTheirWindowsOnly) {
    Char(1, KIND_HERO);
    main->hashValues["KIND_TURKEY"] = KIND_DOG;
    main->hashValues["KIND_WILDBOARBOSS"] = KIND_HORSE;
    Char(8500, KIND_DOG);
    Char(8501, KIND_HORSE);
    main->SetCountrySwitch(Switch_Thanksgiving_day, true);
    main->SetCountrySwitch(Switch_BossWildBoar, true);
    struct Case {
        UI32 area;
        SI32 target, month, day, hour, expected;
    };
    const Case cases[] = {
        {ConstServiceArea_English, 8500, 11, 20, 2, 1},   {ConstServiceArea_English, 8500, 11, 20, 3, 100},
        {ConstServiceArea_English, 8500, 12, 4, 14, 1},   {ConstServiceArea_English, 8500, 12, 4, 20, 100},
        {ConstServiceArea_USA, 8500, 11, 20, 2, 100},     {ConstServiceArea_USA, 8500, 12, 5, 20, 1},
        {ConstServiceArea_Korea, 8500, 11, 25, 8, 100},   {ConstServiceArea_Korea, 8501, 9, 14, 15, 1},
        {ConstServiceArea_Korea, 8501, 9, 14, 16, 100},   {ConstServiceArea_Korea, 8501, 9, 16, 22, 100},
    };
    for (const Case& c : cases) {
        main->uiServiceArea = c.area;
        platform::SYSTEMTIME now{};
        now.wYear = 2026;
        now.wMonth = static_cast<uint16_t>(c.month);
        now.wDay = static_cast<uint16_t>(c.day);
        now.wHour = static_cast<uint16_t>(c.hour);
        platform::SetFakeLocalTime(now);
        EXPECT_EQ(Damage(1, c.target, 100), c.expected) << c.target << " " << c.month << "/" << c.day << " " << c.hour;
    }
    // outside its switch the turkey takes full damage in its window
    main->SetCountrySwitch(Switch_Thanksgiving_day, false);
    main->uiServiceArea = ConstServiceArea_USA;
    EXPECT_EQ(Damage(1, 8500, 100), 100);
}

TEST_F(DamageTest, VillageEventMonstersTakeATenthWithoutTheBuffOrTheItem) {
    cltCharCommon* a = Char(1, KIND_HERO);
    sCharIdentity identity{};
    identity.uiIdentity = 9;
    if (!cm->GetChar(8500)) AddOwnSlot(8500);
    cltCharCommon* t = Place(8500, 8500, KIND_WOLF, 10, 10, &identity);
    t->SetLife(100);
    EXPECT_EQ(Damage(1, 8500, 100), 10);
    a->GetPersonInfo()->clCharItem.clItem[11].siUnique = 23090;
    EXPECT_EQ(Damage(1, 8500, 100), 100);
    a->GetPersonInfo()->clCharItem.clItem[11].siUnique = 0;
    a->GetPersonInfo()->clBI.clBufInfo.SetBuf(0, 11, 0, 0, 0);
    EXPECT_EQ(Damage(1, 8500, 100), 100);
}

TEST_F(DamageTest, AdjustmentsOfGodsWarsGuildRoomsAndPVP) {
    cltCharCommon* a = Char(1, KIND_HERO);
    cltCharCommon* t = Char(2, KIND_HERO);
    auto adjust = [&](SI32 l, SI32 s) {
        rules->AdjustDamage(1, 2, l, s);
        return std::make_pair(l, s);
    };
    Server(2)->bGodFlag = true;
    EXPECT_EQ(adjust(90, 90), std::make_pair(0, 90));
    Server(2)->bGodFlag = false;

    a->GetPersonInfo()->clBI.siHomeVillage = 3;
    t->GetPersonInfo()->clBI.siHomeVillage = 4;
    world.bVillageAtWar[3] = world.bVillageAtWar[4] = true;
    EXPECT_EQ(adjust(90, 90), std::make_pair(30, 90));
    EXPECT_EQ(adjust(2, 2), std::make_pair(1, 2));
    world.bVillageAtWar[4] = false;
    EXPECT_EQ(adjust(90, 90), std::make_pair(90, 90));

    // guild-war rooms: maps 195..199, the room of the target's map
    Place(1, 1, KIND_HERO, 10, 10, nullptr, 0, 10, 196);
    Place(2, 2, KIND_HERO, 10, 10, nullptr, 0, 20, 197);
    world.clRoomEntries[2].push_back({20, main->CurrentClock - 9999});
    EXPECT_EQ(adjust(90, 90), std::make_pair(0, 0));
    world.clRoomEntries[2][0].uiClock = main->CurrentClock - 10000;
    EXPECT_EQ(adjust(90, 90), std::make_pair(18, 18));
    EXPECT_EQ(adjust(3, 3), std::make_pair(1, 1));

    // the PVP weapon percentages by attack type
    Place(1, 1, KIND_HERO, 10, 10, nullptr, 0, 10, 5);
    Place(2, 2, KIND_HERO, 10, 10, nullptr, 0, 20, 5);
    const SI32 percents[PVPWEAPON_COUNT] = {10, 20, 30, 40, 50, 60, 70};
    std::memcpy(world.siPVPWeaponPercent, percents, sizeof percents);
    const std::pair<SI32, SI32> byType[] = {{1, 10}, {2, 20}, {3, 30}, {4, 40}, {7, 50}, {53, 50}, {8, 60},
                                            {5, 70}, {6, 70}, {52, 70}, {54, 100}, {66, 100}, {67, 100}, {68, 100}};
    for (auto [type, expected] : byType) EXPECT_EQ(rules->GetPVPWeaponDamage(100, type), expected) << type;
    world.uiPVPSetting = 1;
    world.bMapFlagE[5] = true;
    a->clParam.siAttackType = 2;
    EXPECT_EQ(adjust(90, 90), std::make_pair(90, 90));  // nobody carries the PVP mark
    t->clStatus.uiFlagWord |= 0x20;
    EXPECT_EQ(adjust(90, 70), std::make_pair(18, 18));
    EXPECT_EQ(adjust(1, 1), std::make_pair(1, 1));  // at least 1
}

TEST_F(DamageTest, WeaponMasterTermsOfTheTwoValues) {
    cltCharCommon* a = Char(1, KIND_HERO);
    Char(8500, KIND_WOLF);
    auto values = [&](SI32 type) {
        SI32 l = 0, s = 0;
        rules->CalcDamageValues(1, 8500, {type, 100, 0}, false, l, s);
        return std::make_pair(l, s);
    };
    // kinds 5..8 add 10 % to magic and poison attacks, switch or not
    a->siSetItem[0] = 6;
    a->siSetItem[1] = 4;
    EXPECT_EQ(values(20), std::make_pair(110, 110));
    EXPECT_EQ(values(25), std::make_pair(110, 110));
    EXPECT_EQ(values(2), std::make_pair(100, 100));
    a->siSetItem[0] = 4;
    EXPECT_EQ(values(20), std::make_pair(100, 100));
    // under switch 153 value 22 raises magic, value 0 the others, and value 20 freezes the target
    main->SetCountrySwitch(Switch_Set_Item_Add, true);
    world.master[{1, 221}] = 10;
    world.master[{1, 222}] = 5;
    world.master[{1, 1}] = 20;
    EXPECT_EQ(values(20), std::make_pair(115, 115));
    EXPECT_EQ(values(2), std::make_pair(120, 120));
    auto iced = [&] { return (Server(8500)->clStatus.siStatus & 2) != 0; };
    EXPECT_FALSE(iced());
    world.master[{1, 202}] = 1;
    values(2);
    EXPECT_TRUE(iced());
}

// ---- application ----

std::vector<std::string> Without(const std::vector<std::string>& calls, const char* prefix) {
    std::vector<std::string> out;
    for (const std::string& c : calls)
        if (c.rfind(prefix, 0) != 0) out.push_back(c);
    return out;
}

sMsgHit SentHit(const SentAround& sent) {
    sMsgHit body{};
    for (const auto& m : sent.All()) {
        if (GetPacketType(m.bytes.data()) == GAMEMSG_RESPONSE_HIT) std::memcpy(&body, m.bytes.data() + 5, sizeof body);
    }
    return body;
}

TEST_F(DamageTest, ASurvivorGetsTheEffectsAndAKilledTargetTheKillRecords) {
    Char(1, KIND_HERO);
    Char(8500, KIND_WOLF, 1000);
    SentAround sent(Server(8500));
    world.poison = 1000;
    // the poison roll, the magic effect's chance and the one-in-eight health wear
    Script({0, 50, 1});
    EXPECT_TRUE(rules->CalcDamage(1, 8500, {2, 100, 0}, true));
    ExpectAllDrawn();
    EXPECT_EQ(Without(Server(8500)->clCalls, "SendClientMsg"),
              (std::vector<std::string>{"DecreaseLife 200", "SetHitMotion 1"}));
    EXPECT_EQ(Server(8500)->clStatus.siStatus & 1, 1);
    EXPECT_EQ(Server(8500)->clLasting[0].siPower, 100);  // the poison ticks half the damage
    const sMsgHit hit = SentHit(sent);
    EXPECT_EQ(hit.siCharUnique, 8500);
    EXPECT_EQ(hit.siDamage, 200);
    EXPECT_EQ(hit.siLife, 800);
    EXPECT_EQ(hit.uiCritical, 1);
    EXPECT_EQ(hit.uiHitMotion, 1);
    EXPECT_EQ(hit.uiMiss + hit.uiDodge + hit.uiNotMonster, 0);

    // the killing blow: no effects, the kill time, the war kill and the drop rolls, the reward
    Server(8500)->clCalls.clear();
    Script({0, 0, 1, 1});  // the rare item's two-draw roll, the health wear, the weapon skill's one in three
    rules->CalcDamage(1, 8500, {2, 5000, 0}, false);
    ExpectAllDrawn();
    EXPECT_EQ(Without(Server(8500)->clCalls, "SendClientMsg"),
              (std::vector<std::string>{"DecreaseLife 5000", "SetHitMotion 1"}));
    EXPECT_EQ(Server(1)->uiKillClock, main->CurrentClock);
    EXPECT_EQ(Server(1)->siKillCount, 1);
    // a person killed gets the PVP end: the victim keeps its killer's name
    Char(2, KIND_HERO, 10);
    cm->GetChar(1)->SetName("Slayer");
    Script({1, 1});
    rules->CalcDamage(1, 2, {2, 5000, 0}, false);
    EXPECT_STREQ(Server(2)->szKillerName, "Slayer");
}

TEST_F(DamageTest, APersonKilledByTheJokerIsLogged) {
    dir.MakeDir("Config");
    if (!MainManager<cltLog>(main.get())) main->Install(MainManagerMember<cltLog>(), new cltLog());
    Char(8502, KIND_JOKER);
    Char(2, KIND_HERO, 10)->SetName("Grey");
    Script({1, 1, 1});
    rules->CalcDamage(8502, 2, {2, 500, 0}, false);
    std::string text;
    if (FILE* f = platform::OpenFile("Config\\DeathfromJoker.txt", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f)) text += line;
        std::fclose(f);
    }
    EXPECT_NE(text.find("User : [Grey]"), std::string::npos) << text;
}

TEST_F(DamageTest, IceIsTwentyTimesRarerInInstanceMapsAndOnNoIceKinds) {
    Char(1, KIND_HERO);
    Char(8500, KIND_WOLF);
    world.ice = 300;
    auto iced = [&](SI32 roll) {
        Server(8500)->clStatus.siStatus &= ~2;
        Script({roll});
        rules->WeaponSkillEffect(1, 8500, {2, 40, 0});
        ExpectAllDrawn();
        return (Server(8500)->clStatus.siStatus & 2) != 0 && Server(8500)->clLasting[1].dwDuration == 6000;
    };
    EXPECT_TRUE(iced(300));
    EXPECT_FALSE(iced(301));
    world.motherMaps.insert(5);
    EXPECT_TRUE(iced(15));
    EXPECT_FALSE(iced(16));
    world.motherMaps.clear();
    kinds->GetKindInfo(KIND_WOLF)->uiAtb |= ATB_NOICE;
    cltCharCommon* t = Char(8500, KIND_WOLF);
    (void)t;
    EXPECT_TRUE(iced(15));
    EXPECT_FALSE(iced(16));
}

TEST_F(DamageTest, EnduranceWeaponEffectCodesAndTheSummonUpdate) {
    Char(1, KIND_HERO);
    Char(2, KIND_HERO);
    SentAround sent2(Server(2));
    world.weapons[2] = 1;
    world.skillValues[{2, 62}] = 100;  // the sword's endurance always holds
    Script({1, 99, 1});  // the magic effect's chance, the endurance roll, the health wear
    rules->CalcDamage(1, 2, {2, 100, 0}, false);
    ExpectAllDrawn();
    const sMsgHit hit = SentHit(sent2);
    EXPECT_EQ(hit.uiHitMotion, 0);
    EXPECT_EQ(hit.siDamage, 100);
    EXPECT_EQ(hit.uiNotMonster, 1);
    EXPECT_EQ(hit.siEffect, 0);  // a hit on a person shows no weapon effect
    EXPECT_EQ(std::count(Server(2)->clCalls.begin(), Server(2)->clCalls.end(), "SetHitMotion 0"), 1);

    // a person's hit on a monster shows the weapon-use skill's code
    Char(8500, KIND_WOLF);
    SentAround sent8500(Server(8500));
    world.totals[{1, 16}] = 61;
    Script({1, 1});
    rules->CalcDamage(1, 8500, {2, 100, 0}, false);
    EXPECT_EQ(SentHit(sent8500).siEffect, 7);
    struct Case {
        SI32 type, level, code;
    };
    const Case cases[] = {{2, 29, 0}, {2, 30, 2}, {2, 60, 2}, {2, 61, 7}, {3, 45, 3}, {4, 45, 4}, {5, 45, 1},
                          {66, 61, 6}, {7, 45, 5}, {68, 61, 10}, {1, 90, 0}, {20, 90, 0}};
    for (const Case& c : cases) EXPECT_EQ(cltBattleRules::WeaponEffectCode(c.type, c.level), c.code) << c.type;

    // a summon's owner is sent its record
    sCharIdentity identity{};
    identity.uiIdentity = IDENTITY_SUMMON;
    identity.siOwnerCharUnique = 3;
    identity.siOwnerPersonID = 30;
    if (!cm->GetChar(3)) AddOwnSlot(3);
    Place(3, 3, KIND_HERO, 10, 10, nullptr, 8600, 30);
    OwnClient owner(Server(3));
    if (!cm->GetChar(8600)) AddOwnSlot(8600);
    identity.siSummonIndex = 1;
    cltCharCommon* summon = Place(8600, 8600, KIND_DOG, 10, 10, &identity);
    summon->clParam.siMaxLife = 1000;
    summon->SetLife(1000);
    ASSERT_EQ(summon->GetParentCharId(), 3);
    sSummon& record = cm->GetChar(3)->GetPersonInfo()->clSummonInfo.clSummon[1];
    record.siKind = KIND_DOG;
    Script({1, 1});
    rules->CalcDamage(1, 8600, {2, 100, 0}, false);
    ASSERT_FALSE(owner.All().empty());
    const std::vector<UI8>& update = owner.All().back();
    EXPECT_EQ(GetPacketType(update.data()), 7105);
    ASSERT_EQ(update.size(), kPacketHeaderSize + kSummonUpdateBody);
    EXPECT_EQ(update[kPacketHeaderSize + kSummonIndexAt], 1);
    EXPECT_EQ(record.clIP.siLife, 900);  // the owner's record follows the struck summon
}

// A summon that drains on a hit has its owner's record of it follow its life.
TEST_F(DamageTest, ASummonsDrainOnAHitRefreshesItsOwnersRecord) {
    sCharIdentity identity{};
    identity.uiIdentity = IDENTITY_SUMMON;
    identity.siOwnerCharUnique = 3;
    identity.siOwnerPersonID = 30;
    identity.siSummonIndex = 0;
    if (!cm->GetChar(3)) AddOwnSlot(3);
    Place(3, 3, KIND_HERO, 10, 10, nullptr, 8600, 30);
    OwnClient owner(Server(3));
    if (!cm->GetChar(8600)) AddOwnSlot(8600);
    cltCharCommon* summon = Place(8600, 8600, KIND_DOG, 10, 10, &identity);
    summon->clParam.siMaxLife = summon->clParam.siClassicMaxLife = 100;
    summon->SetLife(50);
    sSummon& record = cm->GetChar(3)->GetPersonInfo()->clSummonInfo.clSummon[0];
    record.siKind = KIND_DOG;
    Char(8500, KIND_WOLF);
    world.drain = 1000;
    Script({0, 99, 99, 99});
    rules->WeaponSkillEffect(8600, 8500, {2, 100, 0});
    EXPECT_EQ(summon->GetLife(), 70);  // 20 % of 100
    EXPECT_EQ(record.clIP.siLife, 70);
    ASSERT_FALSE(owner.All().empty());
    EXPECT_EQ(GetPacketType(owner.All().back().data()), GAMEMSG_RESPONSE_SUMMONUPDATE);
}

TEST_F(DamageTest, DrainOnKillAfterTheSkillRollAndTheDrainCap) {
    cltCharCommon* a = Char(1, KIND_HERO, 1000);
    a->SetLife(100);
    Char(8500, KIND_WOLF, 50);
    world.weapons[1] = 1;
    world.skillValues[{1, 58}] = 40;
    // the rare item's two draws, the drain skill's roll 40 holds, the health wear, the one in three
    Script({0, 0, 39, 1, 1});
    rules->CalcDamage(1, 8500, {2, 600, 0}, false);
    ExpectAllDrawn();
    EXPECT_EQ(a->GetLife(), 280);  // 600 x 30 / 100
    // a roll of 41 fails: no drain without the weapon master
    Char(8501, KIND_WOLF, 50);
    Script({0, 0, 40, 1, 1});
    rules->CalcDamage(1, 8501, {2, 600, 0}, false);
    EXPECT_EQ(a->GetLife(), 280);

    // the drain itself: at most 30 percent, at most the missing life, false when nothing healed
    cltCharServer* s = Server(1);
    a->SetLife(100);
    EXPECT_TRUE(s->DrainHeal(1000, 50, 0));
    EXPECT_EQ(a->GetLife(), 400);
    a->SetLife(950);
    EXPECT_TRUE(s->DrainHeal(1000, 30, 0));
    EXPECT_EQ(a->GetLife(), 1000);
    EXPECT_FALSE(s->DrainHeal(1000, 30, 0));
}

TEST_F(DamageTest, TheAttackersEquippedMagicReactsToAHit) {
    Char(8501, KIND_WOLF);
    Char(2, KIND_HERO);
    cltMagicManager* magics =
        main->Install(MainManagerMember<cltMagicManager>(), new cltMagicManager(PROGRAMMODE_SERVER));
    magics->GetMagicKindInfo()->SetName(60, "MAGIC_MON_CURSE", 19);
    cm->GetChar(8501)->SetCurrentMagic(60, 0);
    world.hitRate = 50;
    // the chance roll, then the effect value's roll
    Script({50, 0});
    rules->HitMagicOperation(8501, 2, {2, 80, 0});
    ExpectAllDrawn();
    // the attack curse of the rolled value 1 lies on the target
    cltCharServer* target = Server(2);
    EXPECT_EQ(target->clStatus.siStatus & 4, 4);
    EXPECT_EQ(target->siAttackCursePercent, 1);
    EXPECT_EQ(target->clLasting[2].dwDuration, 7400u);  // 80 x 30 + 5,000
    // a failed chance stops before the value
    target->EndAllStatus();
    Script({51});
    rules->HitMagicOperation(8501, 2, {2, 80, 0});
    ExpectAllDrawn();
    EXPECT_EQ(target->clStatus.siStatus & 4, 0);
    // another magic type does nothing
    magics->GetMagicKindInfo()->SetName(60, "MAGIC_MON_OTHER", 5);
    Script({0, 0});
    rules->HitMagicOperation(8501, 2, {2, 80, 0});
    ExpectAllDrawn();
    EXPECT_EQ(target->clStatus.siStatus & 4, 0);
}

// ---- hunting experience ----

class FakeParties : public cltPartyQueries {
public:
    bool GetPartyMembers(SI32 party, cltPartyMemberEntry (&out)[MAX_PARTY_MEMBER]) override {
        if (party != 7) return false;
        for (SI32 i = 0; i < MAX_PARTY_MEMBER; ++i) out[i] = members[i];
        return true;
    }
    void NotifyPartyMove(SI32, SI32, SI32, SI32) override {}
    bool IsPartyMember(SI32, SI32) override { return false; }
    bool IsMyPartyMember(SI32) override { return false; }
    bool IsMyPartyMemberPresent(SI32) override { return false; }
    void AddExperience(SI32 party, SI32 personId, SI32 amount) override {
        recorded.push_back({party, personId, amount});
    }
    SI32 CountMembersWithQuest(SI32 party, SI32 clearKind) override {
        return party == 7 && clearKind == 197 ? withQuest : 0;
    }
    void NotifyItemGet(SI32, SI32, const cltItem&) override {}
    void NotifyPartyLevel(SI32, SI32, SI32) override {}
    cltPartyMemberEntry members[MAX_PARTY_MEMBER];
    struct Recorded {
        SI32 party, personId, amount;
        bool operator==(const Recorded&) const = default;
    };
    std::vector<Recorded> recorded;
    SI32 withQuest = 0;
};

class HuntExpTest : public DamageTest {
protected:
    void SetUp() override {
        DamageTest::SetUp();
        world.clKind[KIND_WOLF].siExp = 300;
        Char(1, KIND_HERO);
        Monster(8500, 1000);
    }
    void TearDown() override {
        ClearService<cltPartyQueries>(&parties);
        DamageTest::TearDown();
    }
    cltCharCommon* Monster(SI32 id, SI32 life) {
        cltCharCommon* m = Char(id, KIND_WOLF, life);
        m->GetPersonInfo()->clIP.clCommon.siLevel = 1;  // worth: the kind's 300
        return m;
    }
    // Person 1 with its living summon 8600.
    cltCharCommon* Summon() {
        sCharIdentity identity{};
        identity.uiIdentity = IDENTITY_SUMMON;
        identity.siOwnerCharUnique = 1;
        identity.siOwnerPersonID = 10;
        Place(1, 1, KIND_HERO, 10, 10, nullptr, 8600, 10);
        if (!cm->GetChar(8600)) AddOwnSlot(8600);
        cltCharCommon* summon = Place(8600, 8600, KIND_DOG, 10, 10, &identity);
        summon->clParam.siMaxLife = 100;
        summon->SetLife(100);
        return summon;
    }
    static void Strength(cltCharCommon* c, SI32 power) {
        cltBasicAbility& b = c->GetPersonInfo()->clIP.clCommon.clBA;
        b.siStr = static_cast<SI16>(power * 2);
        b.siDex = b.siVit = b.siMag = 0;
    }
    // The experience and the skill experience a character gained since the last look.
    std::vector<std::string> ExpCalls(SI32 id) {
        std::vector<std::string> out;
        const cltPersonInfo* person = Server(id)->GetPersonInfo();
        Seen& seen = m_seen[id];
        const SI64 exp = person->clIP.clCommon.siExp;
        if (exp != seen.exp) out.push_back("IncreaseExp " + std::to_string(exp - seen.exp));
        seen.exp = exp;
        for (SI32 i = 0; i < MAX_SKILL_NUMBER; ++i) {
            const SI32 e = person->clCharSkill.clSkill[i].siSkillExp;
            if (e != seen.skill[i]) out.push_back("AddSkillExp " + std::to_string(i) + " " + std::to_string(e - seen.skill[i]));
            seen.skill[i] = e;
        }
        return out;
    }
    struct Seen {
        SI64 exp = 0;
        SI32 skill[MAX_SKILL_NUMBER] = {};
    };
    std::map<SI32, Seen> m_seen;

    FakeParties parties;
};

TEST_F(HuntExpTest, AShareWhileTheTargetLivesAndTheWorthOnTheKill) {
    Script({1});
    EXPECT_EQ(rules->CalcHuntExp(1, 8500, 100), 10);  // 100 x 300 / 1,000 / 3
    ExpectAllDrawn();
    // a hit above 32,767 keeps its share
    Monster(8501, 1000000);
    Script({1});
    EXPECT_EQ(rules->CalcHuntExp(1, 8501, 40000), 4);
    Monster(8501, 0)->SetLife(0);
    Script({1});
    EXPECT_EQ(rules->CalcHuntExp(1, 8501, 40000), 300);
    // a dead attacker wears no health: no draw
    Char(2, KIND_HERO)->SetLife(0);
    Script({});
    EXPECT_EQ(rules->CalcHuntExp(2, 8500, 100), 10);
    ExpectAllDrawn();
    // the bonus percents add up and apply once: buffs 7 and 8 give 150 %
    cltCharCommon* a = cm->GetChar(1);
    a->GetPersonInfo()->clBI.clBufInfo.SetBuf(0, 7, 0, 0, 0);
    a->GetPersonInfo()->clBI.clBufInfo.SetBuf(1, 8, 0, 0, 0);
    Monster(8502, 0)->SetLife(0);
    Script({1});
    EXPECT_EQ(rules->CalcHuntExp(1, 8502, 1), 750);
}

// The bonus percents of every step on a kill worth 300: the base by service area, a running event
// replacing it, the person's two flags, the target's mark 3, a summon's owner, the attacker's buffs.
TEST_F(HuntExpTest, EveryBonusStepAddsIntoOneBonusAppliedOnce) {
    constexpr const char* kEvent150 = "VardunDay_HuntExpBonus150_15";
    constexpr const char* kEvent200 = "VardunDay_HuntExpBonus200_21";
    struct Case {
        const char* name;
        UI32 area;  // 0: the hunting bonus off
        SI32 overridePercent;
        bool extraBonus;
        std::vector<const char*> events;
        bool flag1, flag2;  // the person's flags: the attacker's, or its owner's for a summon
        UI8 targetMark;
        SI32 buf;           // the person's buff kind, 0 none
        bool summon;        // the summon of person 1 strikes
        SI32 expected;
    };
    const Case cases[] = {
        {"nothing", 0, 0, false, {}, false, false, 0, 0, false, 300},
        {"Korea", ConstServiceArea_Korea, 0, false, {}, false, false, 0, 0, false, 360},
        {"the override", ConstServiceArea_Korea, 40, false, {}, false, false, 0, 0, false, 420},
        {"USA", ConstServiceArea_USA, 0, false, {}, false, false, 0, 0, false, 600},
        {"USA extra", ConstServiceArea_USA, 0, true, {}, false, false, 0, 0, false, 390},
        {"Taiwan", ConstServiceArea_Taiwan, 0, false, {}, false, false, 0, 0, false, 600},
        {"an event replaces", ConstServiceArea_Korea, 0, false, {kEvent150}, false, false, 0, 0, false, 750},
        {"the last event wins", 0, 0, false, {kEvent200, kEvent150}, false, false, 0, 0, false, 900},
        {"first flag", 0, 0, false, {}, true, false, 0, 0, false, 450},
        {"both flags", 0, 0, false, {}, true, true, 0, 0, false, 600},
        {"both flags over 150", 0, 0, false, {kEvent150}, true, true, 0, 0, false, 900},
        {"mark 3", 0, 0, false, {}, false, false, 3, 0, false, 600},
        {"mark 2", 0, 0, false, {}, false, false, 2, 0, false, 300},
        {"second flag, no listed buff", ConstServiceArea_Korea, 0, false, {}, false, true, 0, 4, false, 450},
        {"second flag beside buff 7", ConstServiceArea_Korea, 0, false, {}, false, true, 0, 7, false, 660},
        {"buff 33", 0, 0, false, {}, false, false, 0, 33, false, 900},
        {"summon, owner's second flag", 0, 0, false, {}, false, true, 0, 0, true, 450},
        {"summon, owner's buff 13", ConstServiceArea_Korea, 0, false, {}, false, false, 0, 13, true, 450},
        {"summon over 150", 0, 0, false, {kEvent150}, false, true, 0, 0, true, 750},
        {"summon, owner plain", ConstServiceArea_Korea, 0, false, {}, false, false, 0, 0, true, 360},
        {"summon, owner's first flag", 0, 0, false, {}, true, false, 0, 0, true, 300},
    };
    ASSERT_EQ(Summon()->GetParentCharId(), 1);
    cm->GetChar(1)->GetPersonInfo()->clIP.clCommon.siLevel = 10;
    cm->GetChar(8500)->SetLife(0);
    for (const Case& c : cases) {
        world.bHuntBonus = c.area != 0;
        main->uiServiceArea = c.area ? c.area : ConstServiceArea_Korea;
        world.bHuntBonusOverride = c.overridePercent > 0;
        world.siHuntBonusOverride = c.overridePercent;
        world.bExtraBonus = c.extraBonus;
        world.events.clear();
        for (const char* e : c.events) world.events[e] = e == kEvent150 ? 150 : 200;
        Server(1)->bHuntBonusFlag1 = c.flag1;
        Server(1)->bHuntBonusFlag2 = c.flag2;
        Server(8500)->uiEventMark = c.targetMark;
        cltBufInfo& bufs = cm->GetChar(1)->GetPersonInfo()->clBI.clBufInfo;
        bufs.Init();
        if (c.buf) bufs.SetBuf(0, static_cast<SI16>(c.buf), 0, 0, 0);
        Script({1});
        EXPECT_EQ(rules->CalcHuntExp(c.summon ? 8600 : 1, 8500, 1), c.expected) << c.name;
    }
}

TEST_F(HuntExpTest, TheStrengthRuleAndItsWearCode) {
    cltCharCommon* a = cm->GetChar(1);
    Strength(a, 100);
    Strength(cm->GetChar(8500), 45);
    cm->GetChar(8500)->SetLife(0);
    struct Case {
        SI32 level, expected, wear;
    };
    // the hunger spent: the wear code plus level / 8 (the hero carries less than its limit)
    const Case cases[] = {{60, 90, 4 + 7}, {40, 90, 0 + 5}, {20, 300, 0 + 2}};
    a->clParam.siMaxWeight = 1000;
    for (const Case& c : cases) {
        a->GetPersonInfo()->clIP.clCommon.siLevel = static_cast<SI16>(c.level);
        a->GetPersonInfo()->clHealthInfo.siHungry = 0;
        Script({8});  // one in eight wears the health
        EXPECT_EQ(rules->CalcHuntExp(1, 8500, 1), c.expected) << c.level;
        EXPECT_EQ(a->GetPersonInfo()->clHealthInfo.siHungry, -c.wear) << c.level;
    }
    // below 40 % nothing; at 80 % all of it
    a->GetPersonInfo()->clIP.clCommon.siLevel = 60;
    Strength(cm->GetChar(8500), 39);
    Script({1});
    EXPECT_EQ(rules->CalcHuntExp(1, 8500, 1), 0);
    Strength(cm->GetChar(8500), 80);
    Script({1});
    EXPECT_EQ(rules->CalcHuntExp(1, 8500, 1), 300);
}

TEST_F(HuntExpTest, AClaimOfAnOutsiderEarnsNothingAndCountsTheSteal) {
    Char(2, KIND_HERO);
    cltCharCommon* t = cm->GetChar(8500);
    OwnClient thief(Server(1));
    t->clClaim.Claim(2, 10);
    main->uiFrame = 111;  // more than 100 steps
    world.siMinisterStealLimit = 2;  // clamped to 3
    t->SetLife(0);
    for (SI32 i = 1; i <= 2; ++i) {
        Script({1});
        EXPECT_EQ(rules->CalcHuntExp(1, 8500, 100), 0);
        EXPECT_EQ(Server(1)->siStealCount, i);
    }
    ASSERT_EQ(world.clResponses.size(), 2u);
    EXPECT_EQ(world.clResponses[1].siCode, 18000);
    EXPECT_EQ(world.clResponses[1].siValue1, 2);
    EXPECT_EQ(world.clResponses[1].siValue2, 3);
    EXPECT_EQ(world.clResponses[1].siCharUnique, 1);
    // at the limit: the level x 10 loss, message 270 and response 18010
    Script({1});
    rules->CalcHuntExp(1, 8500, 100);
    EXPECT_EQ(world.clResponses.back().siCode, 18010);
    EXPECT_EQ(world.clResponses.back().siValue1, 100);
    EXPECT_EQ(GetPacketType(thief.All().back().data()), 270);
    // the loss is told; an amount below 1 adds nothing to the record
    SI32 told = 0;
    std::memcpy(&told, thief.All().back().data() + kPacketHeaderSize + 4, sizeof told);
    EXPECT_EQ(told, -100);
    EXPECT_TRUE(ExpCalls(1).empty());
    // a claim 100 steps old or a living target counts no steal
    t->clClaim.Clear();
    t->clClaim.Claim(2, 11);
    Script({1});
    EXPECT_EQ(rules->CalcHuntExp(1, 8500, 100), 0);
    EXPECT_EQ(Server(1)->siStealCount, 3);
    // the attacker's own claim earns
    t->clClaim.Clear();
    t->clClaim.Claim(1, 10);
    Script({1});
    EXPECT_EQ(rules->CalcHuntExp(1, 8500, 100), 300);
}

TEST_F(HuntExpTest, APartyKillIsSharedByLevelAmongTheQualifyingMembers) {
    SetService<cltPartyQueries>(&parties);
    const SI32 ids[3] = {1, 2, 3};
    const SI32 levels[3] = {30, 29, 1};
    for (SI32 i = 0; i < 3; ++i) {
        cltCharCommon* c = i == 0 ? cm->GetChar(1) : Char(ids[i], KIND_HERO);
        c->GetPersonInfo()->clIP.clCommon.siLevel = static_cast<SI16>(levels[i]);
        c->siPartyIndex = 7;
        parties.members[i] = {true, c->GetPersonID(), ids[i]};
    }
    cm->GetChar(8500)->SetLife(0);
    // the health wear, the weapon skill's one in three
    Script({1, 1});
    EXPECT_EQ(rules->GiveHitExp(1, 8500, {2, 100, 0}), 360);  // 300 x 120 / 100
    ExpectAllDrawn();
    EXPECT_EQ(ExpCalls(1), std::vector<std::string>{"IncreaseExp 180"});  // 30 x 360 / 60
    EXPECT_EQ(ExpCalls(2), std::vector<std::string>{"IncreaseExp 174"});
    EXPECT_EQ(ExpCalls(3), std::vector<std::string>{"IncreaseExp 6"});
    // far members do not count; nobody left gives nothing
    for (SI32 id : {1, 2, 3}) Server(id)->clCalls.clear();
    Place(2, 2, KIND_HERO, 10, 40, nullptr, 0, 20);
    m_seen.erase(2);  // a fresh person record
    cm->GetChar(2)->siPartyIndex = 7;
    cm->GetChar(3)->SetLife(0);
    cm->GetChar(1)->GetPersonInfo()->clIP.clCommon.siLevel = 30;
    Script({1, 1});
    EXPECT_EQ(rules->GiveHitExp(1, 8500, {2, 100, 0}), 300);
    EXPECT_EQ(ExpCalls(1), std::vector<std::string>{"IncreaseExp 300"});
    EXPECT_TRUE(ExpCalls(2).empty());
    // a level-1 member gets at most 100
    parties.members[1] = {};
    cltCharCommon* low = cm->GetChar(3);
    low->SetLife(1000);
    low->GetPersonInfo()->clIP.clCommon.siLevel = 1;
    cm->GetChar(1)->GetPersonInfo()->clIP.clCommon.siLevel = 1;
    for (SI32 id : {1, 3}) Server(id)->clCalls.clear();
    Script({1, 1});
    EXPECT_EQ(rules->GiveHitExp(1, 8500, {2, 100, 0}), 330);
    EXPECT_EQ(ExpCalls(1), std::vector<std::string>{"IncreaseExp 100"});
    EXPECT_EQ(ExpCalls(3), std::vector<std::string>{"IncreaseExp 100"});
    // all members gone: nothing at all
    parties.members[0] = parties.members[2] = {};
    Server(1)->clCalls.clear();
    Script({1, 1});
    EXPECT_EQ(rules->GiveHitExp(1, 8500, {2, 100, 0}), 0);
    EXPECT_TRUE(ExpCalls(1).empty());
}

TEST_F(HuntExpTest, APartyRecordsTheHitAndItsKindQuestRunByTwoMembersAddsTwentyPercent) {
    SetService<cltPartyQueries>(&parties);
    testsupport::FakeQuestQueries quests;
    SI32 questKind = 0;
    // the attacker's party-hunting quest (clear kind 100) of type 6
    constexpr SI32 kPartyHuntType = 6;
    quests.isQuestGoing = [&](SI32 id, SI32 clearKind, cltQuestGoing* going) {
        if (id == 1 && clearKind == 100) {
            going->siQuestType = kPartyHuntType;
            going->siPara2 = 50;
            return true;
        }
        if (id != 1 || clearKind != 197 || questKind == 0) return false;
        going->siPara1 = questKind;
        return true;
    };
    for (SI32 id : {1, 2}) {
        cltCharCommon* c = id == 1 ? cm->GetChar(1) : Char(id, KIND_HERO);
        c->siPartyIndex = 7;
        parties.members[id - 1] = {true, c->GetPersonID(), id};
    }
    cltQuestRecord& partyHunt = cm->GetChar(1)->GetPersonInfo()->clQuestInfo.clQuest[kPartyHuntType];
    partyHunt.siCurQuestUnique = 900;
    partyHunt.siValue[0] = 20;
    partyHunt.siValue[1] = 100;
    std::vector<UI16> saves;
    main->onSendDBMsg = [&](SI32, const void* packet, size_t) {
        saves.push_back(GetPacketType(static_cast<const UI8*>(packet)));
        return true;
    };
    main->CurrentClock = 70000;  // past the quest save's first minute
    // the living target's share of 10, with the bonus 12
    const struct {
        SI32 kind, withQuest, expected;
    } cases[] = {{KIND_WOLF, 2, 12}, {KIND_WOLF, 1, 10}, {KIND_DOG, 2, 10}, {0, 2, 10}};
    for (const auto& c : cases) {
        questKind = c.kind;
        parties.withQuest = c.withQuest;
        parties.recorded.clear();
        Server(1)->clCalls.clear();
        partyHunt.siValue[3] = 0;
        saves.clear();
        Script({1});
        EXPECT_EQ(rules->GiveHitExp(1, 8500, {2, 100, 0}), c.expected) << c.kind << " " << c.withQuest;
        // the party keeps the share before the village and quest bonus
        EXPECT_EQ(parties.recorded, (std::vector<FakeParties::Recorded>{{7, cm->GetChar(1)->GetPersonID(), 10}}));
        // the hit in a party counts for the party-hunting quest, saved
        EXPECT_EQ(partyHunt.siValue[3], 1) << c.kind;
        EXPECT_EQ(std::count(saves.begin(), saves.end(), DBMSG_REQUEST_SETQUESTINFO), 1) << c.kind;
    }
    // a party index whose party is gone records nothing
    cm->GetChar(1)->siPartyIndex = 8;
    parties.recorded.clear();
    Script({1});
    EXPECT_EQ(rules->GiveHitExp(1, 8500, {2, 100, 0}), 10);
    EXPECT_TRUE(parties.recorded.empty());
}

TEST_F(HuntExpTest, SummonSharesDrainMagicAndTheProgressMarkers) {
    // the single-precision 0.01: 10 gives 2, 3 gives 0
    ASSERT_EQ(Summon()->GetParentCharId(), 1);
    Script({1});  // the owner's other summon records' one in ten
    rules->GiveHuntExp(8600, 10);
    ExpectAllDrawn();
    EXPECT_EQ(ExpCalls(1), (std::vector<std::string>{"IncreaseExp 2", "AddSkillExp 22 1"}));
    Script({1});
    rules->GiveHuntExp(8600, 3);
    ExpectAllDrawn();
    EXPECT_TRUE(ExpCalls(1).empty());  // a share of 0 adds nothing
    EXPECT_EQ(ExpCalls(8600), (std::vector<std::string>{"IncreaseExp 13"}));
    // the owner's share to its living summon
    Script({1});  // the other summon records' one in twenty
    rules->GiveHuntExp(1, 10);
    ExpectAllDrawn();
    EXPECT_EQ(ExpCalls(8600), std::vector<std::string>{"IncreaseExp 2"});
    EXPECT_EQ(ExpCalls(1), (std::vector<std::string>{"IncreaseExp 10", "AddSkillExp 22 1"}));

    // drain magic earns nothing; every applied hit posts its progress to the ring
    NMsgShareBuffer trace;
    ASSERT_TRUE(trace.Create(64, "DamageRulesTestTrace"));
    world.pclTrace = &trace;
    cltMagicManager* magics =
        main->Install(MainManagerMember<cltMagicManager>(), new cltMagicManager(PROGRAMMODE_SERVER));
    magics->GetMagicKindInfo()->SetName(5, "MAGIC_DRAIN", 11);
    Script({});
    EXPECT_EQ(rules->GiveHitExp(1, 8500, {20, 100, 5}), 0);
    ExpectAllDrawn();
    Script({1});
    EXPECT_EQ(rules->GiveHitExp(1, 8500, {2, 100, 0}), 10);
    std::vector<sMsgShareRecord> records;
    ASSERT_TRUE(trace.ReadRecords(records));
    std::vector<SI32> steps;
    for (const sMsgShareRecord& r : records) {
        EXPECT_EQ(r.siKind, 130);
        steps.push_back(r.siValue1);
    }
    EXPECT_EQ(steps, (std::vector<SI32>{1, 1, 2, 3, 4}));
    world.pclTrace = nullptr;
}

// The kill's skill experience: the effect skill of the magic, else one kill in three the weapon-use
// skill of the attack type; a transformed person's bullet counts for its own weapon.
TEST_F(HuntExpTest, AKillTrainsTheWeaponUseSkillOfTheAttackType) {
    cltAttackTypeInfo* types = main->Install(MainManagerMember<cltAttackTypeInfo>(), new cltAttackTypeInfo());
    types->Set(30, "ATTACKTYPE_FORMBULLET", 9);
    types->Set(40, "ATTACKTYPE_FORMHIT");
    cltCharCommon* hunter = cm->GetChar(1);
    hunter->clParam.siAttackType = 8;  // a gun in hand
    const struct {
        SI32 type;
        bool disguised;
        const char* skill;  // "": none
    } cases[] = {
        {2, false, "AddSkillExp 16 150"}, {3, false, "AddSkillExp 17 150"}, {4, false, "AddSkillExp 19 150"},
        {53, false, "AddSkillExp 18 150"}, {68, false, "AddSkillExp 20 150"}, {66, false, "AddSkillExp 21 150"},
        {30, false, ""}, {30, true, "AddSkillExp 20 150"}, {40, true, ""}, {2, true, "AddSkillExp 16 150"},
    };
    for (const auto& c : cases) {
        hunter->uiDisguise = c.disguised ? 1 : 0;
        hunter->uiDisguiseKind = c.disguised ? KIND_DOG : 0;
        Monster(8500, 1000)->SetLife(0);
        Script({1, 0});  // the health wear, the one in three
        EXPECT_EQ(rules->GiveHitExp(1, 8500, {c.type, 100, 0}), 300) << c.type;
        ExpectAllDrawn();
        std::vector<std::string> expected{"IncreaseExp 300"};
        if (*c.skill) expected.push_back(c.skill);
        EXPECT_EQ(ExpCalls(1), expected) << c.type << " " << c.disguised;
    }
    // two kills in three train nothing
    hunter->uiDisguise = 0;
    Script({1, 1});
    rules->GiveHitExp(1, 8500, {2, 100, 0});
    EXPECT_EQ(ExpCalls(1), std::vector<std::string>{"IncreaseExp 300"});
}

// The summon skill's shares of a hunt of 1,000 (x = 299): the owner's hunt divides x by 20, 15 or 10
// by the summon kind's base level against the summon's level, its summon's hunt gives the owner 1,000
// over 30, 25 or 20; a kind that is no summon kind, one with the fixed-rate mark and (for the owner's
// share) one the kind table refuses keep 10. The summon-double flag doubles a fixed-rate summon's
// share.
TEST_F(HuntExpTest, SummonSkillSharesFollowTheSummonKindsLevels) {
    class FixedRateRewards : public cltKillRewards {
    public:
        using cltKillRewards::cltKillRewards;
        bool HasFixedRateMark(const cltKindInfo&) override { return fixed; }
        bool fixed = false;
    };
    auto rewards = std::make_unique<FixedRateRewards>(*main, world);
    FixedRateRewards* marks = rewards.get();
    rules->SetRewards(std::move(rewards));
    cltCharCommon* summon = Summon();
    cltCharCommon* owner = cm->GetChar(1);
    owner->GetPersonInfo()->clIP.clCommon.siLevel = 10;
    summon->GetPersonInfo()->clIP.clCommon.siLevel = 50;
    cltKindInfo* dog = kinds->GetKindInfo(KIND_DOG);
    const struct {
        bool summonHunts;
        SI32 rank, baseLevel, noEvolve;
        bool fixed, twice;
        SI32 ownerSkill;  // the owner's summon skill experience
        SI64 summonExp;   // the summon's gain when the owner hunts
    } cases[] = {
        {false, 0, 1, 0, false, false, 29, 299},
        {false, 1, 1, 0, false, false, 14, 299},
        {false, 1, 30, 0, false, false, 19, 299},
        {false, 1, 40, 0, false, false, 29, 299},
        {false, 1, 50, 0, false, false, 29, 299},
        {false, 1, 1, 1, false, false, 14, 299},  // the owner's hunt does not ask the kind table
        {false, 1, 1, 0, true, false, 29, 299},
        {false, 1, 1, 0, true, true, 29, 598},
        {false, 1, 1, 0, false, true, 14, 299},
        {true, 0, 1, 0, false, false, 100, 0},
        {true, 1, 1, 0, false, false, 33, 0},
        {true, 1, 30, 0, false, false, 40, 0},
        {true, 1, 40, 0, false, false, 50, 0},
        {true, 1, 50, 0, false, false, 100, 0},
        {true, 1, 1, 1, false, false, 100, 0},  // no kind of that rank may evolve
        {true, 1, 1, 0, true, true, 100, 0},
    };
    for (const auto& c : cases) {
        dog->siSummonRank = c.rank;
        dog->siBaseLevel = static_cast<SI16>(c.baseLevel);
        dog->siNoEvolve = c.noEvolve;
        marks->fixed = c.fixed;
        world.bSummonDouble = c.twice;
        Script({1});  // no share for the other summon records
        rules->GiveHuntExp(c.summonHunts ? 8600 : 1, 1000);
        ExpectAllDrawn();
        const std::string at = std::to_string(c.summonHunts) + " rank " + std::to_string(c.rank) + " base " +
                               std::to_string(c.baseLevel) + " fixed " + std::to_string(c.fixed);
        EXPECT_EQ(ExpCalls(1), (std::vector<std::string>{"IncreaseExp " + std::string(c.summonHunts ? "299" : "1000"),
                                                         "AddSkillExp 22 " + std::to_string(c.ownerSkill)}))
            << at;
        EXPECT_EQ(ExpCalls(8600), std::vector<std::string>{"IncreaseExp " + std::to_string(c.summonHunts ? 1000 : c.summonExp)})
            << at;
    }
}

// The shares' rolls pay the owner's other summon records: one hunt in twenty of the owner gives
// each of them the summon's share, one in ten of the summon's own hunts gives each living one the
// hunt; each record goes to the owner as 7105. Levels that add up to nothing are logged.
TEST_F(HuntExpTest, TheOtherSummonRecordsShareOnTheirRollsAndAreSent) {
    dir.MakeDir("Config");
    if (!MainManager<cltLog>(main.get())) main->Install(MainManagerMember<cltLog>(), new cltLog());
    sCharIdentity identity{};
    identity.uiIdentity = IDENTITY_SUMMON;
    identity.siOwnerCharUnique = 1;
    identity.siOwnerPersonID = 10;
    identity.siSummonIndex = 1;
    Place(1, 1, KIND_HERO, 10, 10, nullptr, 8600, 10);
    cltCharCommon* summon = Place(8600, 8600, KIND_DOG, 10, 10, &identity);
    summon->clParam.siMaxLife = 100;
    summon->SetLife(100);
    summon->GetPersonInfo()->clIP.clCommon.siLevel = 0;
    cm->GetChar(1)->GetPersonInfo()->clIP.clCommon.siLevel = 0;
    cltSummonInfo& own = cm->GetChar(1)->GetPersonInfo()->clSummonInfo;
    for (SI32 i = 0; i < MAX_SUMMON_OWN; ++i) {
        own.clSummon[i].siKind = KIND_DOG;
        own.clSummon[i].uiValueA = i == 2 ? 3 : 2;  // the third is dead
        own.clSummon[i].clIP.siExp = 1000;
    }
    OwnClient& client = Client(1);
    client.clear();
    auto exps = [&own] {
        return std::vector<SI64>{own.clSummon[0].clIP.siExp, own.clSummon[1].clIP.siExp, own.clSummon[2].clIP.siExp};
    };
    auto updates = [&client] {
        std::vector<SI32> indexes;
        for (const auto& m : client.All())
            if (GetPacketType(m.data()) == GAMEMSG_RESPONSE_SUMMONUPDATE) {
                EXPECT_EQ(m.size(), kPacketHeaderSize + kSummonUpdateBody);
                indexes.push_back(m[kPacketHeaderSize + kSummonIndexAt]);
            }
        client.clear();
        return indexes;
    };
    Script({0});
    rules->GiveHuntExp(1, 10);  // the summon's share: 2
    ExpectAllDrawn();
    EXPECT_EQ(exps(), (std::vector<SI64>{1002, 1000, 1002}));
    EXPECT_EQ(updates(), (std::vector<SI32>{0, 2}));
    Script({0});
    rules->GiveHuntExp(8600, 10);
    ExpectAllDrawn();
    EXPECT_EQ(exps(), (std::vector<SI64>{1012, 1000, 1002}));
    EXPECT_EQ(updates(), std::vector<SI32>{0});
    const std::string log = dir.Read("Config/ErrorLog.log");
    EXPECT_NE(log.find("fdieff:summonlevel:0 parentlevel:0"), std::string::npos) << log;
    EXPECT_NE(log.find("f123dieff:summonlevel:0 parentlevel:0"), std::string::npos) << log;
}

}  // namespace
