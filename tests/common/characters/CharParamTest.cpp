/*
 * Checks how a character's parameter object turns its record, kind, health, skills, gear, horse,
 * buffs, guild and owner into totals, speeds, rates and damage. Most cases place a character in a
 * started client or server, write straight into its person record and call UpdateParam, since the
 * results change only when they are computed again. The others use a hand-made kind and record, so
 * that one input can be set with no character behind it. Many cases run under two rule sets,
 * picked by a country switch, and some in both program modes, because the results differ between
 * them. The expected values are worked by hand from round inputs, with integer division.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NSession.h"
#include "NLib/Services.h"
#include "common/characters/cltCharParam.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg0200Char.h"
#include "common/records/SummonInfo.h"
#include "common/records/cltHorseManager.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltSkillManager.h"
#include "common/services/CharacterServices.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeSocialQueries.h"

using namespace chartest;

namespace {

// The switch that picks the rule set: off gives the classic values (siClassicMinDamage,
// siClassicHitRate), on gives the rate rules (siMinDamage, and rates where 10000 is the full
// value).
constexpr SI32 kRates = Switch_HealthAddChange;

// A parameter object of its own over a hand-made kind and record, computed without a character.
struct Bare {
    // The parameter object keeps pointers to these members after Init, so a Bare has to stay where
    // it was made: copying one would leave the copy's p bound to the first one's kind and record.
    cltKindInfo kind{cltKindCreateValues{}};
    cltPIPInfo ip;
    cltHealthInfo health;
    cltPSkillInfo skills;
    cltCharParam p;

    // All seven abilities start at zero, so a test that sets one of them sees its effect alone.
    Bare() { ip.clCommon.clBA.Set(0, 0, 0, 0, 0, 0, 0); }
    // Init runs before each Calc, so totals and timed bonuses left by an earlier call are dropped.
    // A test that needs state to last from one computation to the next has to call p.Calc itself.
    // The skills are passed on request only; otherwise Calc gets null for them.
    SI32 Calc(const sCharIdentity* identity = nullptr, bool notPerson = false, SI16 weaponLevel = 0,
              bool withSkills = false) {
        p.Init(nullptr, &ip, &health, &kind);
        // The program mode comes from the running main, or is 0 when a test started none.
        return p.Calc(nullptr, 0, 2, nullptr, nullptr, &health, withSkills ? &skills : nullptr, identity, weaponLevel,
                      0, pclClient ? pclClient->siProgramMode : 0, notPerson, false);
    }
};

// For the identity types the tests pass here, the strength travels in siSummonIndex, the same
// field whatever the type is.
sCharIdentity Identity(UI8 type, SI16 strength) {
    sCharIdentity who;
    who.uiIdentity = type;
    who.siSummonIndex = strength;
    return who;
}

class CharParamTest : public CharTest {
protected:
    void TearDown() override {
        CharTest::TearDown();
    }

    // A person of the mode at the id (char unique 100, person id 7), kind HERO.
    cltCharCommon* Person(SI32 mode, SI32 id = 10, bool rates = false) {
        // The order matters: the switch belongs to the main that Start sets up, and Place already
        // computes the parameters once, so the rule set has to be chosen between the two. In the
        // server the id also needs its slot before the character is placed.
        Start(mode);
        main->SetCountrySwitch(kRates, rates);
        if (mode == PROGRAMMODE_SERVER) AddOwnSlot(id);
        return Place(id, 100, KIND_HERO, 10, 10, nullptr, 0, 7);
    }
    // The record is written first and the totals follow from UpdateParam. Anything else a test
    // changed in the record before this call is taken into account by the same computation.
    static void SetAbilities(cltCharCommon* c, SI32 str, SI32 dex, SI32 vit, SI32 mag, SI32 hnd, SI32 luk, SI32 wis) {
        c->GetPersonInfo()->clIP.clCommon.clBA.Set(str, dex, vit, mag, hnd, luk, wis);
        c->UpdateParam();
    }
    // Writes the record only: the buff has no effect on the parameters until the caller runs
    // UpdateParam.
    static void AddBuf(cltCharCommon* c, SI32 index, SI16 kind, SI16 power) {
        c->GetPersonInfo()->clBI.clBufInfo.SetBuf(index, kind, power, 0, 0);
    }
};

void ExpectAbilities(const cltBasicAbility& a, const cltBasicAbility& b) {
    EXPECT_EQ(a.siStr, b.siStr);
    EXPECT_EQ(a.siDex, b.siDex);
    EXPECT_EQ(a.siVit, b.siVit);
    EXPECT_EQ(a.siMag, b.siMag);
    EXPECT_EQ(a.siHnd, b.siHnd);
    EXPECT_EQ(a.siLuk, b.siLuk);
    EXPECT_EQ(a.siWis, b.siWis);
}

}  // namespace

// ---- the common part ----------------------------------------------------------------------------------

TEST_F(CharParamTest, WithoutEquipmentHorseOrBuffsTheTotalsAreTheRecordsAbilities) {
    for (bool rates : {false, true}) {
        SCOPED_TRACE(rates);
        cltCharCommon* c = Person(PROGRAMMODE_CLIENT, 10, rates);
        SetAbilities(c, 11, 12, 13, 14, 15, 16, 17);
        ExpectAbilities(c->clParam.clTotalBA, c->GetPersonInfo()->clIP.clCommon.clBA);
        EXPECT_EQ(c->clParam.uiCalculated, 1);

        // The same sum has to come out with no character at all, which shows that the record alone
        // is enough for the base abilities.
        Bare bare;
        bare.ip.clCommon.clBA.Set(21, 22, 23, 24, 25, 26, 27);
        EXPECT_EQ(bare.Calc(), 1);
        ExpectAbilities(bare.p.clTotalBA, bare.ip.clCommon.clBA);
    }
}

// A health point of 90 is a rate of -10 percent: strength 100 - 10 = 90, dexterity 50 - 5 = 45,
// magic 30 - 3 = 27. Vitality stays at 70 under both rule sets.
TEST_F(CharParamTest, AHealthPointOf90LowersTheAbilitiesByATenthButNeverVitality) {
    for (bool rates : {false, true}) {
        SCOPED_TRACE(rates);
        cltCharCommon* c = Person(PROGRAMMODE_CLIENT, 10, rates);
        // Set before SetAbilities, whose UpdateParam is the computation that reads it.
        c->GetPersonInfo()->clHealthInfo.uiHealthPoint = 90;
        SetAbilities(c, 100, 50, 70, 30, 40, 20, 60);
        const cltBasicAbility& t = c->clParam.clTotalBA;
        EXPECT_EQ(t.siStr, 90);
        EXPECT_EQ(t.siDex, 45);
        EXPECT_EQ(t.siMag, 27);
        EXPECT_EQ(t.siVit, 70);
        // hand, luck and wisdom only under the rate rules
        EXPECT_EQ(t.siHnd, rates ? 36 : 40);
        EXPECT_EQ(t.siLuk, rates ? 18 : 20);
        EXPECT_EQ(t.siWis, rates ? 54 : 60);
        // Back at 100 the rate is 0 and strength is 100 again: each computation starts from the
        // record and does not build on the lowered totals.
        c->GetPersonInfo()->clHealthInfo.uiHealthPoint = 100;
        c->UpdateParam();
        EXPECT_EQ(c->clParam.clTotalBA.siStr, 100);
    }
}

TEST_F(CharParamTest, TheHealthLayerOfAReceivedRecordsHugeAbilitiesStaysWithinItsRange) {
    cltCharCommon* c = Person(PROGRAMMODE_CLIENT, 10, false);
    c->GetPersonInfo()->clHealthInfo.uiHealthPoint = 255;  // a rate of +155
    // 100,000,000 x 155 is 15,500,000,000, which does not fit in 32 bits, so the product needs a
    // wider type before the division by 100 brings it back to 155,000,000. Dexterity shows the
    // plain case: 20 x 155 / 100 = 31.
    SetAbilities(c, 100000000, 20, 30, 40, 50, 60, 70);
    EXPECT_EQ(c->clParam.clHealthBA.siStr, 155000000);
    EXPECT_EQ(c->clParam.clHealthBA.siDex, 31);
}

// The cases stand in the order of the rules. Several of them meet the conditions of later rules
// too, so moving a rule up or down changes an expected value: the first case also rides with buff
// 14, which alone would give 20.
TEST_F(CharParamTest, MovementSpeedTakesTheFirstRuleThatMatches) {
    struct Case {
        const char* what;
        SI32 fixed;
        bool riding;
        SI16 buff;
        SI32 kindSpeed;
        SI32 expected;
    };
    const Case cases[] = {
        {"a fixed speed wins over everything", 7, true, 14, 12, 7},
        {"riding with buff 14", 0, true, 14, 12, 20},
        {"riding with buff 31, slow ground and horse", 0, true, 31, 12, 15},
        {"riding: the horse's speed", 0, true, 0, 12, 10},
        {"buff 19 on foot", 0, false, 19, 12, 20},
        {"buff 31 with ground speed 12", 0, false, 31, 12, 15},
        {"buff 31 with ground speed 18", 0, false, 31, 18, 18},
        {"on foot", 0, false, 0, 12, 12},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        cltCharCommon* c = Person(PROGRAMMODE_CLIENT);
        // The kind's ground speed is read from siAttackValue4. With buff 31 on foot it counts only
        // from above 15: 12 gives 15, while 18 stays 18.
        kinds->GetKindInfo(KIND_HERO)->siAttackValue4 = k.kindSpeed;
        cltPersonHorseInfo& horses = c->GetPersonInfo()->clHorseInfo;
        horses.siCurrentHorseIndex = 0;
        horses.clHorse[0].siHorseType = 1;
        // The horse's speed is kept in hundredths, so 1000 comes out as 10.
        horses.clHorse[0].siSpeed = 1000;
        horses.uiRiding = k.riding ? 1 : 0;
        // A buff of 0 in the table stands for no buff.
        if (k.buff) AddBuf(c, 0, k.buff, 1);
        // A fixed speed of 0 means none is set and lets the other rules decide.
        c->clParam.SetFixedSpeed(k.fixed);
        c->UpdateParam();
        EXPECT_EQ(c->clParam.siMoveSpeed, k.expected);
    }
    // without a character the buffs are not asked
    Bare bare;
    bare.kind.siAttackValue4 = 9;
    bare.Calc();
    EXPECT_EQ(bare.p.siMoveSpeed, 9);
    EXPECT_EQ(bare.p.siSummonStamina, 10);
}

// The two limits differ in effect here: 10,001 ms after its start the attack bonus is gone, while
// the defence bonus is still there after 5,001 ms. Both values travel in one message although only
// one of them changed.
TEST_F(CharParamTest, ATimedBonusEndsInTheServerAndTheClientLearnsBothValuesOnce) {
    for (bool rates : {false, true}) {
        SCOPED_TRACE(rates);
        dir.MakeDir("Config");
        cltCharCommon* c = Person(PROGRAMMODE_SERVER, 10, rates);
        NSession session;
        session.CreateBuffers(1024, 10000, false, false);
        session.SetState(SESSION_STATE_ESTABLISHED);
        c->SetSession(&session);
        c->clParam.SetTimedAttackBonus(30, 1000);
        c->clParam.SetTimedDefenceBonus(20, 6000);
        main->CurrentClock = 11001;  // the attack bonus began 10,001 ms ago, the defence bonus 5,001
        c->UpdateParam();
        // The second update finds the attack bonus already at 0 and must not send again; the byte
        // count below would show a second message.
        c->UpdateParam();
        EXPECT_EQ(c->clParam.siTimedAttackBonus, 0);
        EXPECT_EQ(c->clParam.siTimedAttackStart, 0);
        EXPECT_EQ(c->clParam.siTimedDefenceBonus, 20);
        std::vector<UI8> sent;
        const UI8* block = nullptr;
        UI32 length = 0;
        // Takes everything out of the send buffer. It may hand the bytes over in several blocks,
        // so they are joined before they are read as packets.
        while (session.GetSendBuffer()->GetSendBlock(&block, &length)) {
            sent.insert(sent.end(), block, block + length);
            session.GetSendBuffer()->Consume(length);
        }
        // 11 bytes in all and a packet size of 11 mean exactly one packet was sent.
        ASSERT_EQ(sent.size(), 11u);
        EXPECT_EQ(GetPacketSize(sent.data()), 11);
        EXPECT_EQ(GetPacketType(sent.data()), GAMEMSG_RESPONSE_CHAR_PAIR);
        sMsgCharTimedBonus body;
        // Copied out because the body starts at an offset in a byte vector, where a message struct
        // need not be aligned.
        std::memcpy(&body, sent.data() + kPacketHeaderSize, sizeof body);
        EXPECT_EQ(body.siCharUnique, 100);
        EXPECT_EQ(body.siDefenceBonus, 20);
        EXPECT_EQ(body.siAttackBonus, 0);
        // The session is a local of this loop pass, so the character has to let go of it before it
        // is destroyed.
        c->SetSession(nullptr);

        // the client keeps it until the server's message changes it
        c = Person(PROGRAMMODE_CLIENT, 10, rates);
        c->clParam.SetTimedAttackBonus(30, 1000);
        // 49 seconds after the start, far past the server's limit, the client still has its 30 and
        // has sent nothing.
        main->CurrentClock = 50000;
        c->UpdateParam();
        EXPECT_EQ(c->clParam.siTimedAttackBonus, 30);
        EXPECT_TRUE(main->sent.empty());
    }
}

TEST_F(CharParamTest, TheClientsOwnHeroWaitsForItsData) {
    // Makes char unique 100 the client's own hero and lets the test decide when its data counts as
    // complete.
    class HeroMain : public RecordingMain {
    public:
        using RecordingMain::RecordingMain;
        bool IsMyId(SI32 charUnique) const override { return charUnique == 100; }
        bool IsMyCharDataComplete() const override { return complete; }
        bool complete = false;
    };
    // The fixture's Start is not used here, as it would not make a HeroMain. The pointers into the
    // old set-up are dropped before their main goes, then the name table, kinds, map manager,
    // character manager and map are built again by hand in the order they need one another.
    cm = nullptr;
    kinds = nullptr;
    main.reset();
    ResetCharUniqueTable();
    auto* hero = new HeroMain(PROGRAMMODE_CLIENT, 0);
    main.reset(hero);
    CreateNameValueTable(main.get());
    kinds = CreateKindInfoSet(main.get());
    cltMapManager* maps =
        main->Install(MainManagerMember<cltMapManager>(), new cltMapManager(PROGRAMMODE_CLIENT, 0, nullptr));
    cm = main->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
    main->pclCharTable = cm;
    dir.MakeDir("map/Test");
    cltMapClient(kMapIndex, mapType, 40, 40, 0, 0, nullptr, nullptr, nullptr).SaveMap("map\\Test\\Test.Map");
    map = maps->LoadMapFile(kMapIndex, mapType, "map\\Test\\Test.Map", cm, nullptr, nullptr);
    ASSERT_NE(map, nullptr);
    platform::TakeRecordedErrors();

    cltCharCommon* c = Place(3, 100, KIND_HERO);
    EXPECT_EQ(c->clParam.uiCalculated, 0);
    // A direct call gives up as well and returns 0, so the wait sits in Calc itself and not just
    // in UpdateParam.
    EXPECT_EQ(c->clParam.Calc(c, 0, 2, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, PROGRAMMODE_CLIENT, false,
                              false),
              0);
    hero->complete = true;
    c->UpdateParam();
    EXPECT_EQ(c->clParam.uiCalculated, 1);
    // another person does not wait
    EXPECT_EQ(Place(4, 101, KIND_HERO)->clParam.uiCalculated, 1);
}

TEST_F(CharParamTest, TheServerAddsTheGuildsStatusValuesAndNothingToWisdom) {
    testsupport::FakeGuildQueries guilds;
    // The values are 1, 2, 3 and so on, all different, so a status added to the wrong ability
    // shows. The answer is true for guild 44 alone, the guild the person is put in below.
    guilds.getGuildStatus = [](SI32 guild, SI32 (&status)[GUILD_STATUS_VALUES]) {
        for (SI32 i = 0; i < GUILD_STATUS_VALUES; ++i) status[i] = i + 1;
        return guild == 44;
    };
    for (SI32 mode : {PROGRAMMODE_SERVER, PROGRAMMODE_CLIENT}) {
        SCOPED_TRACE(mode);
        cltCharCommon* c = Person(mode);
        c->GetPersonInfo()->clBI.clGuild.Set(1, 5, 44, "Guild", 1, 0, 0, 0);
        SetAbilities(c, 10, 10, 10, 10, 10, 10, 10);
        const cltBasicAbility& t = c->clParam.clTotalBA;
        // In the client nothing is added, so every ability stays at 10 there.
        const SI32 add = mode == PROGRAMMODE_SERVER ? 1 : 0;
        EXPECT_EQ(t.siStr, 10 + add * 1);
        EXPECT_EQ(t.siDex, 10 + add * 2);
        EXPECT_EQ(t.siVit, 10 + add * 3);
        EXPECT_EQ(t.siMag, 10 + add * 4);
        EXPECT_EQ(t.siHnd, 10 + add * 5);
        EXPECT_EQ(t.siLuk, 10 + add * 6);
        EXPECT_EQ(t.siWis, 10);
        // no member (status 3): nothing
        c->GetPersonInfo()->clBI.clGuild.Set(3, 5, 44, "Guild", 1, 0, 0, 0);
        c->UpdateParam();
        EXPECT_EQ(c->clParam.clTotalBA.siStr, 10);
    }
}

TEST_F(CharParamTest, BuffsSetItemsEventDollsAndElixirsEachFillTheirLayer) {
    cltCharCommon* c = Person(PROGRAMMODE_CLIENT);
    main->SetCountrySwitch(Switch_Elixir, true);
    SetAbilities(c, 10, 10, 10, 10, 10, 10, 10);
    // Strength gets 7 from this buff and 3 from the next, 10 together, while dexterity gets just
    // the 3.
    AddBuf(c, 0, 21, 7);   // str
    AddBuf(c, 1, 28, 3);   // everything but luck and wisdom, on top of the single buffs
    c->siSetItem[0] = 1;   // the old set bonus
    c->siEventKind[2] = main->GetUniqueFromHash("KIND_HINADOLL");
    // After the 9 unspent points the fields are strength 1, dexterity 2, life 3, magic 4, hand 5
    // and wisdom 6. They all differ, so a mix-up of two fields would show.
    c->pclElixir = std::make_unique<cltElixirInfo>();
    *c->pclElixir = cltElixirInfo{0, 1, 0, 9, 1, 2, 3, 4, 5, 6};  // 9 points not yet given go nowhere
    c->UpdateParam();
    const cltCharParam& p = c->clParam;
    EXPECT_EQ(p.clBuffBA.siStr, 10);
    EXPECT_EQ(p.clBuffBA.siDex, 3);
    EXPECT_EQ(p.clSetItemBA.siVit, 10);
    EXPECT_EQ(p.clSetItemBA.siHnd, 0);
    EXPECT_EQ(p.clElixirBA.siWis, 6);
    EXPECT_EQ(p.clElixirBA.siHnd, 5);
    EXPECT_EQ(p.clElixirBA.siStr, 1);
    EXPECT_EQ(p.clElixirBA.siVit, 3);  // life
    // the doll needs its kind name; the fixture's name table has none, so it gives nothing
    EXPECT_EQ(p.clEventBA.siStr, 0);
    // Strength is the record's 10, the buffs' 10, the set bonus of 10 and the elixir's 1, together
    // 31.
    EXPECT_EQ(p.clTotalBA.siStr, 10 + 10 + 10 + 1);
    // a horse part bonus: 13641 is none of the six
    cltCharParam other;
    other.AddHorsePartBonus(13641);
    ExpectAbilities(other.clHorseBA, cltBasicAbility());
    other.AddHorsePartBonus(13638);
    EXPECT_EQ(other.clHorseBA.siDex, 30);
}

// ---- worked numbers -----------------------------------------------------------------------------------

TEST_F(CharParamTest, DefenceHitAndDodgeRatesCompareTheLevels) {
    cltCharCommon* c = Person(PROGRAMMODE_CLIENT, 10, true);
    cltCharCommon* target = Place(11, 101, KIND_HERO);
    c->GetPersonInfo()->clIP.clCommon.siLevel = 50;
    target->GetPersonInfo()->clIP.clCommon.siLevel = 50;
    // The inputs are written by hand from here on and no UpdateParam follows, so the queries read
    // exactly these values.
    cltCharParam& p = c->clParam;

    // The numbers fit defence x 10000 / (defence + 700): 700 gives 5000, and a magic defence of
    // 100 gives 1250. The result is held between 1000 and 9000, so a defence of 0 still gives 1000
    // and one of 100,000 gives 9000.
    p.siDefence = 700;
    EXPECT_EQ(p.GetDefenceRate(target, false), 5000);
    EXPECT_EQ(p.siDefenceRate, 5000);
    EXPECT_EQ(p.GetDefenceRateShown(false), 5000);
    p.siDefence = 0;
    EXPECT_EQ(p.GetDefenceRate(target, false), 1000);
    p.siMagDefence = 100;
    EXPECT_EQ(p.GetDefenceRateShown(true), 1250);
    p.siDefence = 100000;
    target->GetPersonInfo()->clIP.clCommon.siLevel = 1;
    EXPECT_EQ(p.GetDefenceRate(target, false), 9000);

    p.siAccuracy = 500;
    target->GetPersonInfo()->clIP.clCommon.siLevel = 50;
    EXPECT_EQ(p.GetHitRate(target, false), 10000);
    // Twenty levels above the attacker cost 1000, which is 50 a level. The term is stored in
    // siHitLevelTerm, next to the result.
    target->GetPersonInfo()->clIP.clCommon.siLevel = 70;
    EXPECT_EQ(p.GetHitRate(target, false), 9000);
    EXPECT_EQ(p.siHitLevelTerm, -1000);
    p.siMagAccuracy = 500;
    EXPECT_EQ(p.GetHitRateShown(true), 10000);
    p.siMagAccuracy = 100;
    EXPECT_EQ(p.GetHitRateShown(true), 8100);
    // The -1000 went into the physical term only. The magic term is still 0, so the shown magic
    // rate carries no level penalty although the target stands at level 70.
    EXPECT_EQ(p.siMagHitLevelTerm, 0);
    target->GetPersonInfo()->clIP.clCommon.siLevel = 50;
    EXPECT_EQ(p.GetHitRate(target, true), 7600);

    // The dodge rate stops at 5000, however high the dodge value is.
    p.siDodge = 1000000;
    EXPECT_EQ(p.GetDodgeRate(target, false), 5000);
    EXPECT_EQ(p.GetDodgeRateShown(false), 5000);
    p.siDodge = 100;
    EXPECT_EQ(p.GetDodgeRate(target, false), 600);
}

// At a defence of -700 the rate's divisor is 0: the quotient counts as 0 and the rate is the lowest.
TEST_F(CharParamTest, ADefenceOfMinus700GivesTheLowestRate) {
    cltCharCommon* c = Person(PROGRAMMODE_CLIENT, 10, true);
    cltCharCommon* target = Place(11, 101, KIND_HERO);
    c->GetPersonInfo()->clIP.clCommon.siLevel = 50;
    target->GetPersonInfo()->clIP.clCommon.siLevel = 50;
    cltCharParam& p = c->clParam;
    for (const bool magic : {false, true}) {
        SCOPED_TRACE(magic ? "magic" : "physical");
        // Both kinds get 700 first and then one of them -700, so the last check can tell which
        // field was read: the untouched kind still shows 5000.
        p.siDefence = p.siMagDefence = 700;
        (magic ? p.siMagDefence : p.siDefence) = -700;
        EXPECT_EQ(p.GetDefenceRate(target, magic), 1000);
        EXPECT_EQ(magic ? p.siMagDefenceRate : p.siDefenceRate, 1000);
        EXPECT_EQ(p.GetDefenceRateShown(magic), 1000);
        EXPECT_EQ(p.GetDefenceRateShown(!magic), 5000);  // the other kind keeps its own
    }
}

TEST_F(CharParamTest, TheClassicHitChance) {
    cltCharCommon* c = Person(PROGRAMMODE_CLIENT);
    cltCharCommon* target = Place(11, 101, KIND_HERO);
    cltCharParam& p = c->clParam;
    // With hit and evasion both 0 the quotient would divide by 0; it counts as 0 instead. Magic
    // then still has 30.
    target->clParam.siEvasion = 0;
    p.siHit = 0;
    p.siExtraHit = 0;
    p.siEquipHit = 0;
    EXPECT_EQ(p.GetHitRate(target, false), 0);  // both 0: the quotient term is 0
    EXPECT_EQ(p.GetHitRate(target, true), 30);
    // The numbers fit 120 x hit / (hit + evasion): 100 against 100 gives 60, and 100 against 300
    // gives 30. The equipment's hit lifts a lower rate up to 60 at most: 30 + 5 = 35, but 30 + 50
    // stops at 60.
    p.siHit = 100;
    target->clParam.siEvasion = 100;
    p.siEquipHit = 5;
    EXPECT_EQ(p.GetHitRate(target, false), 60);  // 60 stays
    target->clParam.siEvasion = 300;
    EXPECT_EQ(p.GetHitRate(target, false), 35);  // 30 + 5
    p.siEquipHit = 50;
    EXPECT_EQ(p.GetHitRate(target, false), 60);  // raised, but not above 60
    // The 60 binds the equipment's share only. A high hit with the extra hit goes past it and
    // stops at 100.
    p.siHit = 1000;
    target->clParam.siEvasion = 0;
    p.siExtraHit = 500;
    EXPECT_EQ(p.GetHitRate(target, false), 100);
    EXPECT_EQ(p.siClassicHitRate, 100);
}

// Strength 100 at level 50 with an interval of 1000 for each attack type. The kind has no damage
// of its own here, so the minimum damage equals the strength part.
TEST_F(CharParamTest, StrengthDamageDependsOnTheAttackType) {
    Start(PROGRAMMODE_CLIENT);
    main->SetCountrySwitch(kRates, true);
    for (auto [type, expected] : {std::pair{2, 62}, std::pair{7, 48}, std::pair{5, 24}, std::pair{1, 62}}) {
        SCOPED_TRACE(type);
        Bare b;
        b.ip.clCommon.clBA.siStr = 100;
        b.ip.clCommon.siLevel = 50;
        b.kind.siAttackData[0] = type;
        b.kind.siAttackValue2 = 1000;  // the attack interval
        b.Calc();
        EXPECT_EQ(b.p.uiStrDamage, expected);
        EXPECT_EQ(b.p.siAttackInterval, 1000);
        EXPECT_EQ(b.p.siMinDamage, expected);
    }
}

TEST_F(CharParamTest, ClassicLifeArmourAndDamageOfTheIdentities) {
    // maximum life: 4 x vit, five times in a duel
    cltCharCommon* c = Person(PROGRAMMODE_CLIENT);
    SetAbilities(c, 0, 0, 30, 0, 0, 0, 0);
    EXPECT_EQ(c->clParam.GetMaxLife(), 120);
    c->siPVPOpponent = 55;
    c->UpdateParam();
    EXPECT_EQ(c->clParam.GetMaxLife(), 600);
    // The first cause of the fivefold life is taken away before the second one is set, so the
    // marker has to give the 600 by itself.
    c->siPVPOpponent = 0;
    c->SetPVPMarker(3);  // the league's current opponent
    c->UpdateParam();
    EXPECT_EQ(c->clParam.GetMaxLife(), 600);

    // Type 2 turns 75 armour into 855 and type 3 into a third of that, 285, with the same damage
    // of 460. For type 1 the damage is multiplied by strength / 10 in whole numbers: 25 / 10 = 2
    // turns 60 into 120. Type 0 ignores the strength.
    struct Case {
        UI8 type;
        SI16 strength;
        SI32 armour, damage, expectedArmour, expectedDamage;
    };
    const Case cases[] = {
        {2, 100, 75, 60, 855, 460},
        {3, 100, 75, 60, 285, 460},
        {1, 15, 10, 60, 10 * 15 * 80 / 100, 60},  // 15 / 10 = 1
        {1, 25, 0, 60, 0, 120},
        {0, 100, 75, 60, 75, 60},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        Bare b;
        // Minimum and maximum are set alike, so both results have to come out the same.
        b.kind.siAttackData[2] = b.kind.siAttackData[3] = k.damage;
        b.kind.siAttackData[4] = k.armour;
        const sCharIdentity who = Identity(k.type, k.strength);
        b.Calc(&who);
        EXPECT_EQ(b.p.siArmour, k.expectedArmour);
        EXPECT_EQ(b.p.siClassicMinDamage, k.expectedDamage);
        EXPECT_EQ(b.p.siClassicMaxDamage, k.expectedDamage);
    }
}

TEST_F(CharParamTest, TheClassicCriticalRateFollowsTheWeaponUseSkill) {
    Start(PROGRAMMODE_CLIENT);
    // The frame counter is fixed because the critical rate depends on when it was last computed,
    // as the second half of the test shows.
    main->uiFrame = 500;
    // From level 25 to 40 the rate rises by 3 a level, 185 + 15 x 3 = 230. Level 200 stops at the
    // cap of 500.
    for (auto [level, expected] : {std::pair{25, 185}, std::pair{40, 230}, std::pair{10, 80}, std::pair{200, 500}}) {
        SCOPED_TRACE(level);
        Bare b;
        b.kind.siAttackData[0] = 2;  // a sword's attack type
        b.skills.clSkill[SKILL_USESWORD1].uiLevel = static_cast<UI8>(level);
        b.Calc(nullptr, false, 0, true);
        EXPECT_EQ(b.p.siCriticalRate, expected);
    }
    // recomputed at most once in 100 frames; a non-person takes its kind's, capped
    Bare b;
    b.kind.siAttackData[0] = 2;
    b.skills.clSkill[SKILL_USESWORD1].uiLevel = 25;
    b.Calc(nullptr, false, 0, true);
    b.skills.clSkill[SKILL_USESWORD1].uiLevel = 40;
    // 600 is exactly 100 frames after the computation at 500, so the old 185 stays although the
    // skill is now 40; at 601 the rate is computed again. p.Calc is called directly because Bare's
    // Calc would run Init first.
    main->uiFrame = 600;
    b.p.Calc(nullptr, 0, 2, nullptr, nullptr, nullptr, &b.skills, nullptr, 0, 0, PROGRAMMODE_CLIENT, false, false);
    EXPECT_EQ(b.p.siCriticalRate, 185);
    main->uiFrame = 601;
    b.p.Calc(nullptr, 0, 2, nullptr, nullptr, nullptr, &b.skills, nullptr, 0, 0, PROGRAMMODE_CLIENT, false, false);
    EXPECT_EQ(b.p.siCriticalRate, 230);
    b.kind.siAttackValue3 = 800;
    // A non-person does not wait for the 100 frames: still at frame 601 it takes the kind's 800 at
    // once, capped to 500.
    b.p.Calc(nullptr, 0, 2, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, PROGRAMMODE_CLIENT, true, false);
    EXPECT_EQ(b.p.siCriticalRate, 500);
}

TEST_F(CharParamTest, ASummonsWeaponLevelAbove90RaisesItsDamage) {
    Start(PROGRAMMODE_CLIENT);
    for (bool rates : {false, true}) {
        SCOPED_TRACE(rates);
        main->SetCountrySwitch(kRates, rates);
        Bare b;
        b.kind.siAttackData[2] = b.kind.siAttackData[3] = 240;
        const sCharIdentity summon = Identity(IDENTITY_SUMMON, 0);
        // The division is in whole numbers, 240 / 100 = 2, so five levels above 90 give 10. The
        // summon's 10 percent is taken from the kind's 240 and not from 250, which makes it 24 and
        // the sum 274.
        b.Calc(&summon, true, 95);
        // (95 - 90) x (240 / 100) = 10, then the summon's 10 percent
        if (!rates) {
            EXPECT_EQ(b.p.siClassicMinDamage, 10 + 240 + 24);
        } else {
            // the rate rules raise the weapon's values only: without one the kind's damage counts
            EXPECT_EQ(b.p.siMinDamage, 240 + 24);
        }
        // 90 itself is not above the limit, so the weapon level adds nothing.
        b.Calc(&summon, true, 90);
        EXPECT_EQ(rates ? b.p.siMinDamage : b.p.siClassicMinDamage, 240 + 24);
    }
}

TEST_F(CharParamTest, RandomDamageAndTheSmallQueries) {
    Start(PROGRAMMODE_CLIENT);
    cltCharParam p;
    // With the maximum below the minimum there is no range to draw from, and the minimum is
    // returned.
    p.siClassicMinDamage = 40;
    p.siClassicMaxDamage = 30;
    main->uiFrame = 12345;
    EXPECT_EQ(p.GetRandomDamage(), 40);
    p.siClassicMaxDamage = 46;
    // 40 to 46 are seven values, so the frame is taken modulo 7: 12345 % 7 = 4 gives 44.
    EXPECT_EQ(p.GetRandomDamage(), 40 + 12345 % 7);
    main->uiFrame = 0xFFFFFFFFu;  // the frame counter counts as unsigned
    // 4,294,967,295 % 7 = 3. Read as signed, the counter would be -1 and the result would fall to
    // 39, below the minimum.
    EXPECT_EQ(p.GetRandomDamage(), 40 + 3);

    cltPIPInfo ip;
    // The last three abilities are 99, so a base power of 23 shows that hand, luck and wisdom take
    // no part in it.
    ip.clCommon.clBA.Set(10, 11, 12, 13, 99, 99, 99);
    ip.clCommon.siLevel = 7;
    p.Init(nullptr, &ip, nullptr, nullptr);
    EXPECT_EQ(p.GetBasePower(), 23);
    EXPECT_EQ(p.GetMaxWeight(), 7000);
    for (auto [level, expected] : {std::pair{20, 1}, std::pair{41, 2}, std::pair{55, 3}, std::pair{70, 5},
                                   std::pair{90, 10}, std::pair{91, 11}})
        EXPECT_EQ(cltCharParam::GetLevelDefenceBonus(level), expected) << level;
}

TEST_F(CharParamTest, InitKeepsThePersonLinkAndClearForgetsEverything) {
    Start(PROGRAMMODE_CLIENT);
    Bare b;
    b.ip.clCommon.clBA.siStr = 30;
    b.Calc();
    cltPersonInfo person;
    b.p.pclPerson = &person;
    b.p.SetTimedAttackBonus(20, 5);
    // Bound to the same record and kind again, Init clears the total layer, the timed bonus and
    // the calculated mark, while the base layer keeps the 30 of the earlier Calc until the next
    // one.
    b.p.Init(nullptr, &b.ip, nullptr, &b.kind);
    EXPECT_EQ(b.p.pclPerson, &person);
    EXPECT_EQ(b.p.clTotalBA.siStr, 0);
    EXPECT_EQ(b.p.clBaseBA.siStr, 30);  // the other layers stay
    EXPECT_EQ(b.p.siTimedAttackBonus, 0);
    EXPECT_EQ(b.p.uiCalculated, 0);
    EXPECT_EQ(b.p.pclAttackDisplay, &b.kind.clAttackDisplay);
    b.p.Clear();
    EXPECT_EQ(b.p.pclPerson, nullptr);
    EXPECT_EQ(b.p.pclIP, nullptr);
    EXPECT_EQ(b.p.clBaseBA.siStr, 0);
    // A null character was no obstacle to Calc before. After Clear there is no record bound any
    // more, so it returns 0.
    EXPECT_EQ(b.p.Calc(nullptr, 0, 2, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 2, false, false), 0);
}

// ---- the character manager's answers for the lower layers ------------------------------------------------

TEST_F(CharParamTest, TheKindQueriesAndTheSummonTestAnswerFromCalc) {
    Start(PROGRAMMODE_CLIENT);
    // The lower layers ask through the service interface, and the character manager has to be the
    // object that answers.
    ASSERT_EQ(InstalledService<cltCharacterServices>(), static_cast<cltCharacterServices*>(cm));
    cltCharacterServices& chars = MainService<cltCharacterServices>();
    cltKindInfo kind{cltKindCreateValues{}};
    kind.siAttackData[2] = 10;
    kind.siAttackData[3] = 20;
    cltKindAbility ability = {};
    ability.siStr = 100;
    // classic: level 50's damage term 6, str / 5
    cltKindAttackValues v = chars.GetCharParamAttack(1, kind, 50, ability);
    EXPECT_EQ(v.siFirst[0], 6 + 20 + 10);
    EXPECT_EQ(v.siFirst[1], 6 + 20 + 20);
    main->SetCountrySwitch(kRates, true);
    kind.siAttackData[0] = 2;
    kind.siAttackValue2 = 1000;
    v = chars.GetCharParamAttack(1, kind, 50, ability);
    // 62 is the strength damage of attack type 2 at strength 100 and level 50; the kind's 10 and
    // 20 come on top.
    EXPECT_EQ(v.siSecond[0], 62 + 10);
    EXPECT_EQ(v.siSecond[1], 62 + 20);

    sSummon summon;
    summon.clIP.clBA.Set(31, 32, 33, 34, 35, 36, 37);
    SI32 str = 0, dex = 0, mag = 0;
    // The three results are strength, dexterity and magic; the summon's vitality of 33 is passed
    // over.
    chars.CalcSummonAbility(summon, kind, str, dex, mag);
    EXPECT_EQ(str, 31);
    EXPECT_EQ(dex, 32);
    EXPECT_EQ(mag, 34);
}

TEST_F(CharParamTest, TheMakeRateReadsTheHandOfTheTotals) {
    cltCharCommon* c = Person(PROGRAMMODE_CLIENT);
    cltItemManager* items = CreateItemManager(main.get(), nullptr);
    cltItem item;
    item.InitUnique(1010);
    cltItemMakeInfo make = {SKILL_MAKESWORD1, 0, 0, 0, 0, 0};
    cltItemConditionInfo condition = {};
    ASSERT_GT(items->AddItemInfo(0, 0, "Blade", ITEMTYPE_SWORD, 10, &make, &condition, nullptr, "", "", 1, 0, &item, 0,
                                 0, nullptr, false, 0),
              0);
    // Written into the totals alone, with the record left as it was and no UpdateParam afterwards,
    // so 77 x 1000 can only have come from the totals.
    c->clParam.clTotalBA.siHnd = 77;
    SI32 levels = 0;
    EXPECT_EQ(items->GetMakeRate(1010, cm, c->GetId(), &levels), 100);
    EXPECT_EQ(levels, 77 * 1000);
    platform::TakeRecordedErrors();
}

TEST_F(CharParamTest, ASummonsOwnerRaisesItsDamageArmourAndStamina) {
    Start(PROGRAMMODE_CLIENT);
    cltKindInfo* dogKind = kinds->GetKindInfo(KIND_DOG);
    dogKind->siAttackData[2] = dogKind->siAttackData[3] = 100;
    dogKind->siAttackData[4] = 100;  // armour
    // The owner is placed before the summon because the summon's first computation, inside Place,
    // already reads the owner's skill. The link runs both ways: 9000 is the summon's char unique,
    // and the summon's identity names char unique 100 and person 7.
    cltCharCommon* owner = Place(60, 100, KIND_HERO, 10, 10, nullptr, 9000, 7);
    owner->GetPersonInfo()->clCharSkill.clSkill[SKILL_SUMMON].uiLevel = 60;
    sSummon record;
    record.siKind = KIND_DOG;
    owner->GetPersonInfo()->clSummonInfo.SetSummon(0, &record);
    sCharIdentity who;
    who.uiIdentity = IDENTITY_SUMMON;
    who.siOwnerCharUnique = 100;
    who.siOwnerPersonID = 7;
    cltCharCommon* dog = Place(61, 9000, KIND_DOG, 11, 10, &who);
    // ability damage 1 + 100, the summon's 10 percent, then the summon attack rate 20 of level 60
    EXPECT_EQ(dog->clParam.siClassicMinDamage, 111 + 22);
    // the summon defence rate 4 of level 60
    EXPECT_EQ(dog->clParam.siArmour, 104);
    EXPECT_EQ(dog->clParam.siSummonStamina, 60 * 10 + 200);
    // the owner's buff 6, at least 20 for damage and 50 for armour with buff 7
    owner->GetPersonInfo()->clBI.clBufInfo.SetBuf(0, 7, 1, 0, 0);
    dog->UpdateParam();
    EXPECT_EQ(dog->clParam.siClassicMinDamage, 133 + 26);
    EXPECT_EQ(dog->clParam.siArmour, 104 + 52);
    // a kind with a fixed stamina keeps it
    dogKind->uiAtb |= ATB_SUMMONSTAMINASTATIC;
    dogKind->siEtcValue8 = 345;
    dog->UpdateParam();
    EXPECT_EQ(dog->clParam.siSummonStamina, 345);
    // The query by level and kind follows the same rule: the dog's fixed 345 whatever the level,
    // and for the wolf 10 x 10 + 200 = 300.
    EXPECT_EQ(main->GetSummonStamina(10, KIND_DOG), 345);
    EXPECT_EQ(main->GetSummonStamina(10, KIND_WOLF), 300);
}

TEST_F(CharParamTest, TheServerRunsTheHealthStepOfAPersonAndSendsWhatChanged) {
    cltCharCommon* c = Person(PROGRAMMODE_SERVER);
    // The update switches belong to the server's character class, so the base pointer is cast down
    // first.
    auto* server = dynamic_cast<cltCharServer*>(c);
    ASSERT_NE(server, nullptr);
    c->GetPersonInfo()->clIP.clCommon.siLevel = 10;
    cltHealthInfo& health = c->GetPersonInfo()->clHealthInfo;
    health.siInnerOrg2 = -5;  // an organ below zero without a disease recovers one a step
    main->CurrentClock = 100;
    c->UpdateParam();
    EXPECT_EQ(server->GetUpdateSwitch(10).uiOn, 0);  // within a minute of the start: no step
    EXPECT_EQ(health.siInnerOrg2, -5);
    main->CurrentClock = 70000;
    c->UpdateParam();
    EXPECT_EQ(server->GetUpdateSwitch(10).uiOn, 1);
    EXPECT_EQ(health.siInnerOrg2, -4);
    // The clock of the step is kept, and the next one is measured from it: 80000 is just 10
    // seconds later, so the organ stays at -4.
    EXPECT_EQ(c->clParam.clHealth.siLastStepClock, 70000);
    main->CurrentClock = 80000;  // the next step waits for the minute
    c->UpdateParam();
    EXPECT_EQ(health.siInnerOrg2, -4);
    // not in the client
    c = Person(PROGRAMMODE_CLIENT);
    c->GetPersonInfo()->clHealthInfo.siInnerOrg2 = -5;
    main->CurrentClock = 200000;
    c->UpdateParam();
    EXPECT_EQ(c->GetPersonInfo()->clHealthInfo.siInnerOrg2, -5);
}

TEST_F(CharParamTest, AWeaponTheCharacterMayNotWearCountsFourFifths) {
    cltCharCommon* c = Person(PROGRAMMODE_CLIENT);
    cltItemManager* items = CreateItemManager(main.get(), nullptr);
    cltItem sword;
    sword.InitUnique(1010);
    cltItemMakeInfo make = {};
    cltItemConditionInfo condition = {};
    ASSERT_GT(items->AddItemInfo(0, 0, "Blade", ITEMTYPE_SWORD, 10, &make, &condition, nullptr, "", "", 1, 0, &sword, 0,
                                 0, nullptr, false, 0),
              0);
    cltItemInfo* info = items->GetItemInfo(1010);
    info->siAttackType = 2;
    info->siAttackRange = 2;
    info->siValue11 = 900;
    // the item manager came after the set-up: the character binds it with the next one
    c = Place(c->GetId(), 100, KIND_HERO, 10, 10, nullptr, 0, 7);
    ASSERT_EQ(c->clParam.pclItemManager, items);
    // With no ability damage, the classic minimum at the end is the weapon's share alone.
    c->GetPersonInfo()->clIP.clCommon.clBA.Set(0, 0, 0, 0, 0, 0, 0);
    cltItem& worn = c->GetPersonInfo()->clCharItem.clItem[eWeapon1];
    worn.InitUnique(1010);
    // The item's damage is packed into one value: the minimum of 50 in the low 11 bits and the
    // maximum of 80 above them.
    worn.uiTypeValue = 50u | (80u << 11);
    c->UpdateParam();
    EXPECT_EQ(c->clParam.siAttackType, 2);
    EXPECT_EQ(c->clParam.siAttackRange, 2);
    EXPECT_EQ(c->clParam.siAttackInterval, 900);
    EXPECT_EQ(c->clParam.siWeaponType, ITEMTYPE_SWORD);
    EXPECT_EQ(c->clParam.siWeaponMinDamage, 50);
    EXPECT_EQ(c->clParam.siWeaponMaxDamage, 80);

    // Four fifths of 50 and 80 are 40 and 64. The weapon still counts, just for less, and the
    // result is the same with the switch on or off.
    info->sCondition.siReserved = 4;  // only a game master of level 2 may wear it
    for (bool plain : {false, true}) {
        SCOPED_TRACE(plain);
        main->SetCountrySwitch(Switch_StatusBug, plain);
        c->UpdateParam();
        EXPECT_EQ(c->clParam.siWeaponMinDamage, 40);
        EXPECT_EQ(c->clParam.siWeaponMaxDamage, 64);
        EXPECT_EQ(c->clParam.siClassicMinDamage, 40);
    }
    platform::TakeRecordedErrors();
}

TEST_F(CharParamTest, EventAttackPercentsByProgramMode) {
    struct Case {
        SI32 mode;
        SI16 buff;
        SI32 expected;
    };
    // the client counts buff 14 twice and never buff 19; the server counts each of them twice
    const Case cases[] = {{PROGRAMMODE_CLIENT, 14, 20}, {PROGRAMMODE_CLIENT, 19, 0}, {PROGRAMMODE_SERVER, 14, 20},
                          {PROGRAMMODE_SERVER, 19, 20}, {PROGRAMMODE_CLIENT, 8, 20}, {PROGRAMMODE_SERVER, 31, 10}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.mode << " " << k.buff);
        cltCharCommon* c = Person(k.mode);
        // A base damage of 100 turns the event percent straight into points: 20 percent gives 120.
        kinds->GetKindInfo(KIND_HERO)->siAttackData[2] = kinds->GetKindInfo(KIND_HERO)->siAttackData[3] = 100;
        // Written to the record without an update; the one UpdateParam after the buff covers kind,
        // abilities and buff together.
        c->GetPersonInfo()->clIP.clCommon.clBA.Set(0, 0, 0, 0, 0, 0, 0);
        AddBuf(c, 0, k.buff, 1);
        c->UpdateParam();
        EXPECT_EQ(c->clParam.siEventAttackRate, k.expected);
        EXPECT_EQ(c->clParam.siClassicMinDamage, 100 + k.expected);
    }
}

TEST_F(CharParamTest, AHorsesPremiumAndPartsCountUntilTheirDayCount) {
    struct Case {
        SI32 mode;
        SI32 todayYear;
        SI32 strength;
    };
    // premium from year 10 for one year and a strength part dated year 10 (+ 360 days): both end on
    // day 3,960; the client takes any dated part
    const Case cases[] = {{PROGRAMMODE_SERVER, 10, 5 + 10 + 30}, {PROGRAMMODE_SERVER, 12, 5},
                          {PROGRAMMODE_CLIENT, 10, 5 + 10 + 30}, {PROGRAMMODE_CLIENT, 12, 5 + 30}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.mode << " " << k.todayYear);
        cltCharCommon* c = Person(k.mode);
        main->Install(MainManagerMember<cltHorseManager>(), new cltHorseManager());
        cltDate today;
        today.Set(k.todayYear, 6, 1, 0, 0);
        main->uiGameDate = today.GetWord();
        cltPersonHorseInfo& horses = c->GetPersonInfo()->clHorseInfo;
        horses.uiRiding = 1;
        // Horse 1 and not 0, so the current index has to be followed to find the values.
        horses.siCurrentHorseIndex = 1;
        cltHorse& h = horses.clHorse[1];
        h.siHorseType = 2;
        h.siStr = 500;  // hundredths
        h.clPremiumStartDate.Set(10, 1, 1, 0, 0);
        h.siPremiumYears = 1;
        cltDate partDate;
        partDate.Set(10, 1, 1, 0, 0);
        h.AddPart(&partDate, 13636);
        // Comes last because it computes: the game date, the horse and its part all have to be in
        // place by then.
        SetAbilities(c, 0, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(c->clParam.clHorseBA.siStr, k.strength);
        // The premium raises dexterity by 10 too. A strength above 35 occurs only where the
        // premium counts, so it serves as the test for it.
        EXPECT_EQ(c->clParam.clHorseBA.siDex, k.strength > 35 ? 10 : 0);
    }
}
