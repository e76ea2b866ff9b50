// A server character's lasting statuses on a fake clock, its experience, fame and level-ups, the
// death penalty and its skill experience.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "common/characters/LevelTables.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0100Buf.h"
#include "common/protocol/DbMsg1100VillageAnswers.h"
#include "common/protocol/DbMsg1800PostOffice.h"
#include "common/protocol/DbMsg9000ServerEvent.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/Msg0200Progress.h"
#include "common/records/LevelThresholds.h"
#include "common/records/SkillLevelUpExp.h"
#include "common/records/cltSkillManager.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltWeaponSkillMaster.h"
#include "common/records/cltPersonInfo.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeEventQueries.h"
#include "tests/support/FakeServerCore.h"
#include "tests/support/FakeSocialQueries.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/FakeSystemQueries.h"

namespace {

using namespace chartest;

// Level n ends at n x 1,000 experience; fame level n ends at n x 100 fame.
struct StepThresholds : cltLevelThresholds {
    // Level 10, for instance, ends at 10,000. Rows outside 0 to 99 give 0, and the product is
    // formed in 64 bits.
    SI64 GetLevelThreshold(SI32 row) const override { return row >= 0 && row < 100 ? SI64(row) * 1000 : 0; }
    // The division drops the remainder, so 510 fame counts as level 5.
    SI32 GetFameLevelFromExp(SI32 fame) const override { return fame / 100; }
};

// Fixture for characters of persons. It replaces the level tables with round numbers, collects
// database requests in db and leaves the clock to the test, so results can be worked out by hand.
class ServerCharProgressTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        dir.MakeDir("Config");
        Start(PROGRAMMODE_SERVER);
        // From here on the requests land in db in the order they were sent. Tests that look at one
        // step alone clear it first.
        RecordDBSends(*main, db);
        SetLevelThresholds(&thresholds);
        main->CurrentClock = 100000;
    }
    void TearDown() override {
        // The thresholds are a member of this fixture, so the shared pointer to them must be
        // withdrawn before the fixture is destroyed.
        SetLevelThresholds(nullptr);
        CharTest::TearDown();
    }
    // Gives a person at half life, 500 of 1,000, whose person id is ten times the character id. An
    // existing slot is used again, so loops may call this repeatedly. Level and life are written
    // after placing, which sets the character up anew.
    cltCharServer* Person(SI32 id, SI32 level = 10) {
        auto* p = dynamic_cast<cltCharServer*>(cm->GetChar(id));
        if (!p) p = AddOwnSlot(id);
        Place(id, id, KIND_HERO, 10, 10, nullptr, 0, id * 10);
        p->GetPersonInfo()->clIP.clCommon.siLevel = static_cast<SI16>(level);
        p->clParam.siMaxLife = p->clParam.siClassicMaxLife = 1000;
        p->SetLife(500);
        return p;
    }
    // The 231 bodies the character sent around since the last look.
    std::vector<sMsgCharStatus> Statuses(SI32 id) {
        std::vector<sMsgCharStatus> out;
        // Taking the messages empties the record, and those of other types are dropped with it.
        // Tests also call this without using the result, to discard what the set-up sent.
        for (const auto& m : Around(id).Take()) {
            if (GetPacketType(m.bytes.data()) != GAMEMSG_RESPONSE_CHAR_EFFECT) continue;
            EXPECT_EQ(m.bytes.size(), 29u);
            sMsgCharStatus s;
            std::memcpy(&s, m.bytes.data() + kPacketHeaderSize, sizeof s);
            out.push_back(s);
        }
        return out;
    }
    long DBCount(UI16 type) const {
        const std::vector<UI16> types = DBTypes();
        return std::count(types.begin(), types.end(), type);
    }
    std::vector<UI16> DBTypes() const {
        std::vector<UI16> out;
        for (const auto& m : db) out.push_back(GetPacketType(m.bytes.data()));
        return out;
    }
    // Reads a complete database message, header included, as its request type. The shorter of the
    // two lengths is copied, so a wrong size fails the check without reading or writing past an
    // end, and bytes not received stay zero.
    template <class Request>
    static Request ReadRecord(const std::vector<UI8>& bytes) {
        std::array<UI8, sizeof(Request)> raw{};
        EXPECT_EQ(bytes.size(), raw.size());
        std::memcpy(raw.data(), bytes.data(), std::min(bytes.size(), raw.size()));
        return std::bit_cast<Request>(raw);
    }
    // Reads what follows the packet header of a client message. The message must be at least as
    // long as header and body together, since the copy takes the full body size.
    template <class Body>
    static Body BodyOf(const std::vector<UI8>& msg) {
        Body b;
        EXPECT_EQ(msg.size(), kPacketHeaderSize + sizeof b);
        std::memcpy(&b, msg.data() + kPacketHeaderSize, sizeof b);
        return b;
    }
    void Advance(UI32 ms) { main->CurrentClock += ms; }

    StepThresholds thresholds;
    std::vector<DBSent> db;
};

// ---- statuses ----

TEST_F(ServerCharProgressTest, IceAndFrozenLastByLevelAndKeepARunningLongerState) {
    cltCharServer* p = Person(1);
    // The duration is 2,000 ms plus 100 for each level, with the level capped at 100. So 50 gives
    // 7,000, and 100 and 200 both give 12,000.
    const struct {
        SI32 level;
        UI32 duration;
    } cases[] = {{100, 12000}, {200, 12000}, {0, 2000}, {50, 7000}};
    for (const auto& c : cases) {
        p->EndAllStatus();
        p->ApplyIce(c.level);
        // The lasting entries are indexed by the bit number of the status: ice, the status of
        // value 2, has entry 1, and the status of value 1024 further down has entry 10.
        EXPECT_EQ(p->clLasting[1].dwDuration, c.duration) << c.level;
        p->ApplyFrozen(c.level);
        EXPECT_EQ(p->clLasting[9].dwDuration, c.duration) << c.level;
    }
    // an ice state that has run longer than the new duration keeps its start and duration
    p->EndAllStatus();
    p->ApplyIce(100);
    const UI32 start = p->clLasting[1].dwStart;
    Advance(3000);
    p->ApplyIce(0);  // 2,000 ms: shorter than the 3,000 already run
    EXPECT_EQ(p->clLasting[1].dwStart, start);
    EXPECT_EQ(p->clLasting[1].dwDuration, 12000u);
    // The new duration is weighed against the time already run, not the time left. 7,000 exceeds
    // the 3,000 run, so the state restarts although 9,000 ms of the old one remained.
    p->ApplyIce(50);  // 7,000 ms: restarts
    EXPECT_EQ(p->clLasting[1].dwStart, main->CurrentClock);
    EXPECT_EQ(p->clLasting[1].dwDuration, 7000u);
}

TEST_F(ServerCharProgressTest, MessageOfAStateStartAndEndIsGolden) {
    cltCharServer* p = Person(1);
    // Drops whatever the set-up sent around, so that exactly the start and the end message remain
    // to be counted.
    Statuses(1);
    p->ApplyIce(10);
    p->EndStatus2();
    const auto sent = Around(1).Take();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0].nearby);
    const std::vector<UI8> on = {29, 0, 0, 231, 0, 1, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0,
                                 0,  0, 0, 0,   0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(sent[0].bytes, on);
    // Start and end differ in byte 13 alone, the on flag, so the expected end message is derived
    // from the start message.
    std::vector<UI8> off = on;
    off[13] = 0;
    EXPECT_EQ(sent[1].bytes, off);
}

TEST_F(ServerCharProgressTest, CursesLastByLevelScaleByTheCastersManaAndRefuseWithoutChange) {
    cltCharServer* caster = Person(1);
    cltCharServer* target = Person(2);
    caster->SetMana(1000);
    // The arguments are level, power, mana cost and the target's id. Level 500 gives 20,000 ms
    // here, and level 0 gives 5,000 below.
    EXPECT_EQ(caster->ApplyStatus4(500, 20, 0, 2), 1);
    EXPECT_EQ(target->clLasting[2].dwDuration, 20000u);
    EXPECT_EQ(target->siAttackCursePercent, 20);
    // A target under this curse refuses the same curse, so it has to be ended before the next one
    // can be applied.
    target->EndStatus4();
    EXPECT_EQ(caster->ApplyStatus4(0, 20, 0, 2), 1);
    EXPECT_EQ(target->clLasting[2].dwDuration, 5000u);
    target->EndStatus4();
    // 5 mana at a cost of 10: half the power for the 5
    caster->SetMana(5);
    Statuses(2);
    EXPECT_EQ(caster->ApplyStatus4(10, 20, 10, 2), 1);
    EXPECT_EQ(target->siAttackCursePercent, 10);
    EXPECT_EQ(caster->GetMana(), 0);
    const auto sent = Statuses(2);
    ASSERT_EQ(sent.size(), 1u);
    // In the message this curse has the number 7, while its bit in siStatus has the value 4. The
    // two numberings must not be mixed up.
    EXPECT_EQ(sent[0].clEffect.siStatusBit, 7);
    EXPECT_EQ(sent[0].clEffect.siValue1, 0);  // the caster's mana
    // the powers are capped
    caster->SetMana(1000);
    // A power of 200 is cut to the limit of each curse, 80 for this one and 30 for the next.
    EXPECT_EQ(caster->ApplyStatus8(10, 200, 0, 2), 1);
    EXPECT_EQ(target->siCriticalCursePercent, 80);
    EXPECT_EQ(caster->ApplyStatus64(10, 200, 0, 2), 1);
    EXPECT_EQ(target->siDefenceCursePercent, 30);
    Statuses(2);
    // an invalid target, one already cursed, a power of 0, or no mana for the cost: 0, nothing changed
    const SI32 status = target->clStatus.siStatus;
    // Each of the four calls fails for one reason of its own. The first three cost nothing, so
    // having no mana does not matter to them; the fourth is the one that needs it.
    caster->SetMana(0);
    EXPECT_EQ(caster->ApplyStatus128(10, 20, 0, 999), 0);
    EXPECT_EQ(caster->ApplyStatus4(10, 20, 0, 2), 0);
    EXPECT_EQ(caster->ApplyStatus128(10, 0, 0, 2), 0);
    EXPECT_EQ(caster->ApplyStatus128(10, 20, 10, 2), 0);
    EXPECT_EQ(target->clStatus.siStatus, status);
    // The value is still the 10 of the half-paid curse above, so the refused second curse did not
    // overwrite it with 20.
    EXPECT_EQ(target->siAttackCursePercent, 10);
    EXPECT_TRUE(Statuses(2).empty());
}

TEST_F(ServerCharProgressTest, APoisonTicksWhileAliveAndEndsAfterItsTime) {
    cltCharServer* p = Person(1);
    Person(2);
    std::vector<sAttackInfo> hits;
    // The hook stands in for the handling of a hit. It checks that the poisoner is named as
    // attacker on a tick and collects the attack, so ticks can be counted without real damage.
    main->onHit = [&](SI32 attacker, const sAttackInfo& attack, SI16, sDamageInfo& info, cltMapCommon*) {
        EXPECT_EQ(attacker, 2);
        EXPECT_EQ(info.siKind, 1);
        EXPECT_EQ(info.siValue1, 10000);
        hits.push_back(attack);
        return true;
    };
    p->ApplyPoison(2, 300);
    Advance(2001);
    p->StatusStep();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].siAttackType, 21);
    // A tick strikes with half the power given to the poison: 300 becomes 150.
    EXPECT_EQ(hits[0].siPower, 150);
    // dead: no more ticks, but the state still ends after 20,000 ms
    p->SetLife(0);
    Statuses(1);
    // The loop makes nine passes of 2,001 ms, 18,009 in all. With the first 2,001 that is 20,010
    // ms since the poison began, so it is the last pass that goes beyond 20,000 and ends it.
    for (UI32 t = 0; t < 17000; t += 2001) {
        Advance(2001);
        p->StatusStep();
    }
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_EQ(p->clStatus.siStatus & 1, 0);
    const auto sent = Statuses(1);
    // One message in nine passes means that the end is told once, and that the passes before it
    // told nothing.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].clEffect.siStatusBit, 1);
    EXPECT_EQ(sent[0].clEffect.uiOn, 0);
}

TEST_F(ServerCharProgressTest, AnItemStateThatWearsOffTellsItsOwnChat) {
    cltCharServer* p = Person(1);
    Client(1);  // the session is in place before the state ends
    // The state is put together by hand: the status bit and its lasting entry belong together, and
    // the step needs both the bit and the start and duration to end it.
    p->clStatus.siStatus |= 1024;
    p->clLasting[10].dwStart = main->CurrentClock;
    p->clLasting[10].dwDuration = 1000;
    Advance(1001);
    p->StatusStep();
    EXPECT_EQ(p->clStatus.siStatus & 1024, 0);
    const auto own = Client(1).Types();
    // Just this message type is counted, because ending the state may send the client others as
    // well.
    EXPECT_EQ(std::count(own.begin(), own.end(), GAMEMSG_RESPONSE_NAMED_LINE), 1);
}

TEST_F(ServerCharProgressTest, ATimedBonusLastsTenMinutesIsRaisedOnceAndEndsWithItsNotice) {
    cltCharServer* p = Person(1);
    Client(1);
    Statuses(1);
    p->GiveTimedBonus();
    EXPECT_NE(p->clStatus.siStatus & 1024, 0);
    EXPECT_EQ(p->siItemStateKind, 4);
    EXPECT_EQ(p->clLasting[10].siPower, 4);
    // The bonus keeps its end as a point on the clock, 600,000 ms ahead, instead of a start and a
    // duration.
    EXPECT_EQ(p->dwBonusClock, main->CurrentClock + 600000);
    auto raised = Statuses(1);
    ASSERT_EQ(raised.size(), 1u);
    // The bonus is told as status 17, although it sets the bit of value 1024. The kind of bonus,
    // 4, travels as the first value.
    EXPECT_EQ(raised[0].clEffect.siStatusBit, 17);
    EXPECT_EQ(raised[0].clEffect.uiOn, 1);
    EXPECT_EQ(raised[0].clEffect.siValue1, 4);
    auto own = Client(1).Types();
    EXPECT_EQ(std::count(own.begin(), own.end(), GAMEMSG_RESPONSE_NAMED_LINE), 1);

    // a second bonus while the first lasts only lengthens it
    Advance(300000);
    // The end moves to ten minutes from now, which is 900,000 ms after the first bonus began. The
    // state is already on, so it is neither told around nor announced again.
    p->GiveTimedBonus();
    EXPECT_EQ(p->clLasting[10].siPower, 4);
    EXPECT_TRUE(Statuses(1).empty());
    own = Client(1).Types();  // the notices so far
    EXPECT_EQ(std::count(own.begin(), own.end(), GAMEMSG_RESPONSE_NAMED_LINE), 1);

    // the status pass keeps it for its time (it once ended a bonus at the next pass), then ends it
    Advance(600000);
    // The clock now stands exactly on the end, and the bonus still holds. It goes one millisecond
    // later.
    p->StatusStep();
    EXPECT_NE(p->clStatus.siStatus & 1024, 0);
    Advance(1);
    p->StatusStep();
    EXPECT_EQ(p->clStatus.siStatus & 1024, 0);
    EXPECT_EQ(p->siItemStateKind, 0);
    EXPECT_EQ(p->clLasting[10].siPower, 0);
    own = Client(1).Types();  // and the end's
    // The client's messages were not cleared during this test, so the count of two is one notice
    // for the start and one for the end.
    EXPECT_EQ(std::count(own.begin(), own.end(), GAMEMSG_RESPONSE_NAMED_LINE), 2);
}

TEST_F(ServerCharProgressTest, ADrainHealsAtMostTheMissingLifeAndPaysItsMana) {
    cltCharServer* p = Person(1);
    p->SetMana(100);
    Statuses(1);
    // The 50 percent asked for is cut to 30, so 1,000 damage heals 300 and life goes from 500 to
    // 800. The third argument is the mana cost.
    EXPECT_TRUE(p->DrainHeal(1000, 50, 10));  // 30 percent at most
    EXPECT_EQ(p->GetLife(), 800);
    EXPECT_EQ(p->GetMana(), 90);
    const auto sent = Statuses(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].clEffect.siStatusBit, 3);
    EXPECT_EQ(sent[0].clEffect.siValue1, 800);
    EXPECT_EQ(sent[0].clEffect.siValue3, 300);
    // Here 300 would be healed, but 200 are missing, so life stops at its maximum of 1,000. At
    // full life the next call does nothing and returns false.
    EXPECT_TRUE(p->DrainHeal(1000, 30, 0));
    EXPECT_EQ(p->GetLife(), 1000);
    EXPECT_FALSE(p->DrainHeal(1000, 30, 0));
}

TEST_F(ServerCharProgressTest, HungerDropsByTheActionAndTheLevelNotBelowTheFloor) {
    cltCharServer* p = Person(1, 40);
    p->clParam.siMaxWeight = 1000;
    p->GetPersonInfo()->clHealthInfo.siHungry = 0;
    p->SpendHunger(3);
    // Hunger counts downwards, and action 3 at level 40 costs 8.
    EXPECT_EQ(p->GetPersonInfo()->clHealthInfo.siHungry, -8);
    EXPECT_EQ(p->GetUpdateSwitch(10).uiOn, 1);
    p->GetPersonInfo()->clHealthInfo.siHungry = -295;
    // -295 less 8 would be -303, so the value is held at the floor of -300.
    p->SpendHunger(3);
    EXPECT_EQ(p->GetPersonInfo()->clHealthInfo.siHungry, -300);
}

// ---- experience and fame ----

TEST_F(ServerCharProgressTest, AGainBelowTheLevelIsToldAndASummonsGoesToItsOwner) {
    cltCharServer* p = Person(1);
    p->GetPersonInfo()->clIP.clCommon.siExp = 9000;
    OwnClient& own = Client(1);
    // 9,500 stays below the 10,000 that end level 10. The return value says whether a level was
    // gained, so it is false even though the experience was added.
    EXPECT_FALSE(p->IncreaseExp(500, 7));
    ASSERT_EQ(own.Types(), std::vector<UI16>{GAMEMSG_RESPONSE_GET_EXP});
    const auto gain = BodyOf<sMsgExpGain>(own.All()[0]);
    EXPECT_EQ(gain.siReason, 7);
    EXPECT_EQ(gain.siExp, 500);
    // the summon's message reaches its owner
    sCharIdentity identity{};
    identity.uiIdentity = IDENTITY_SUMMON;
    identity.siOwnerCharUnique = 1;
    identity.siOwnerPersonID = 10;
    // The owner is placed again with 8600 as its summon, so that each names the other before the
    // gain is sent.
    Place(1, 1, KIND_HERO, 10, 10, nullptr, 8600, 10);
    if (!cm->GetChar(8600)) AddOwnSlot(8600);
    Place(8600, 8600, KIND_DOG, 10, 10, &identity);
    Server(8600)->GetPersonInfo()->clIP.clCommon.siLevel = 10;
    own.clear();
    EXPECT_FALSE(Server(8600)->IncreaseExp(20, 0));
    ASSERT_EQ(own.Types(), std::vector<UI16>{GAMEMSG_RESPONSE_GET_EXP});
    // The message goes to the owner's client but carries the summon's unique number, so the client
    // can tell whose gain it is.
    EXPECT_EQ(BodyOf<sMsgExpGain>(own.All()[0]).siCharUnique, 8600);
}

TEST_F(ServerCharProgressTest, AGuildMemberReachingLevelTwentyWithATeacherInItsVillage) {
    testsupport::FakeServerCore server;
    server.isGuildKnown = [](SI32 guild) { return guild == 77; };
    // Finds the character id by dividing the person id by ten, as Person assigns them, and reports
    // success for the pupil 10 and the teacher 20.
    server.findPersonHash = [](SI32 personId, SI32& id) { return (id = personId / 10), personId == 10 || personId == 20; };
    testsupport::FakeMinisterQueries ministers;
    // The bonus is given in units of 100,000, so 3 units make the 300,000 checked at the end.
    ministers.getLevelBonus = [](SI64& units) { return units = 3, true; };
    cltCharServer* teacher = Person(2, 50);
    cltCharServer* p = Person(1, 19);
    cltBasicInfo& bi = p->GetPersonInfo()->clBI;
    bi.clGuild.Set(1, 4, 77, "Oaks", 1, 0, 0, 0);
    // Pupil and teacher share home village 4, the setting in which the teacher's buff and guild
    // point are expected.
    bi.siHomeVillage = 4;
    teacher->GetPersonInfo()->clBI.siHomeVillage = 4;
    bi.clTeacher.siPersonID = 20;
    // The experience stands exactly on the end of level 19, so the gain of 100 carries the person
    // into level 20.
    p->GetPersonInfo()->clIP.clCommon.siExp = 19000;
    const SI16 bonus = p->GetPersonInfo()->clIP.clCommon.siBonus;
    Around(1).clear();
    EXPECT_TRUE(p->IncreaseExp(100, 0));
    EXPECT_EQ(p->GetLevel(), 20);
    EXPECT_EQ(p->GetPersonInfo()->clIP.clCommon.siBonus, bonus + 5);
    EXPECT_EQ(p->GetLife(), 1000);
    // the level info, the guild's point, the buffs of pupil and teacher, the village's level, the
    // teacher's guild point and the level-20 money
    EXPECT_EQ(DBTypes(), (std::vector<UI16>{DBMSG_REQUEST_SETLEVELINFO, DBMSG_REQUEST_GUILD_ADDPOINT,
                                            DBMSG_REQUEST_ADDBUF, DBMSG_REQUEST_ADDBUF, DBMSG_REQUEST_VILLAGELEVELUP,
                                            DBMSG_REQUEST_GUILD_ADDPOINT, DBMSG_REQUEST_CHANGEMONEY}));
    const auto guild = ReadRecord<sDBRequest_GuildAddPoint>(db[1].bytes);
    EXPECT_EQ(std::vector<SI32>({guild.siGuildUnique, guild.siPersonID, guild.siValue[0], guild.siValue[1]}),
              std::vector<SI32>({77, 10, 10, 2}));
    const auto buf = ReadRecord<sDBRequest_AddBuf>(db[3].bytes);
    EXPECT_EQ(buf.siPersonID, 20);
    EXPECT_EQ(buf.clBuf.siKind, 31);
    EXPECT_EQ(buf.clBuf.siPower, 10);
    const auto teacherPoint = ReadRecord<sDBRequest_GuildAddPoint>(db[5].bytes);
    EXPECT_EQ(std::vector<SI32>({teacherPoint.siGuildUnique, teacherPoint.siPersonID, teacherPoint.siValue[0],
                                 teacherPoint.siValue[1]}),
              std::vector<SI32>({20, 0, 1, 8}));
    const auto money = ReadRecord<sDBRequest_ChangeMoney>(db[6].bytes);
    EXPECT_EQ(money.siChangeMoney, 300000);
    EXPECT_EQ(money.siReason, 19);
    // The sum paid to the person is also charged to the ministers' side, once and in full.
    EXPECT_EQ(ministers.charged, std::vector<SI64>{300000});
    const auto around = Around(1).Take();
    ASSERT_EQ(around.size(), 1u);
    const auto level = BodyOf<sMsgLevelUp>(around[0].bytes);
    EXPECT_EQ(level.uiLevel, 20);
    EXPECT_EQ(level.uiFameLevel, 0);
}

TEST_F(ServerCharProgressTest, TheLevelTwentyMoneyFollowsTheTiredState) {
    testsupport::FakeMinisterQueries ministers;
    ministers.getLevelBonus = [](SI64& units) { return units = 2, true; };
    // The bonus of 2 units is paid in full when not tired, halved in state 1 and withheld in state
    // 2.
    for (const auto& [tired, money] : {std::pair{0, 200000}, {1, 100000}, {2, 0}}) {
        // Setting the person up again puts the level back to 19, so the next case crosses level 20
        // anew.
        cltCharServer* p = Person(1, 19);
        p->uiTiredState = static_cast<UI8>(tired);
        p->GetPersonInfo()->clIP.clCommon.siExp = 19000;
        db.clear();
        ministers.charged.clear();
        p->IncreaseExp(1, 0);
        // All money requests are added up, so a second payment in one level-up would show as a
        // wrong total.
        SI64 paid = 0;
        for (const auto& m : db)
            if (GetPacketType(m.bytes.data()) == DBMSG_REQUEST_CHANGEMONEY)
                paid += ReadRecord<sDBRequest_ChangeMoney>(m.bytes).siChangeMoney;
        EXPECT_EQ(paid, money) << tired;
        // Nothing may be charged when the tired state withholds the money.
        EXPECT_EQ(ministers.charged.empty(), money == 0) << tired;
    }
}

TEST_F(ServerCharProgressTest, ALevelUpAtOneHundredStaysThereAndFameAtOneHundredRisesInTotalOnly) {
    cltCharServer* p = Person(1, 100);
    const SI16 bonus = p->GetPersonInfo()->clIP.clCommon.siBonus;
    testsupport::FakePartyQueries parties;
    std::vector<SI32> told;
    // Records what the party is told: its index, the character's unique number and the level after
    // the rise.
    parties.notifyPartyLevel = [&](SI32 party, SI32 unique, SI32 level) { told = {party, unique, level}; };
    p->siPartyIndex = 7;
    p->LevelUp();
    EXPECT_EQ(p->GetLevel(), 100);
    EXPECT_EQ(told, (std::vector<SI32>{7, 1, 100}));  // the party hears the level too
    // The level stays at its top, but the rise still pays its 5 bonus points and fills the life.
    EXPECT_EQ(p->GetPersonInfo()->clIP.clCommon.siBonus, bonus + 5);
    EXPECT_EQ(p->GetLife(), 1000);
    cltPIPInfo& ip = p->GetPersonInfo()->clIP;
    ip.siFameLevel = 100;
    Around(1).clear();
    // The total grows to 500, yet the fame level is already at its top. So the call returns false
    // and nothing is told around.
    EXPECT_FALSE(p->IncreaseFame(500, 0));
    EXPECT_EQ(ip.siFameExp, 500);
    EXPECT_EQ(ip.siFameLevel, 100);
    EXPECT_TRUE(Around(1).Take().empty());
    // below 100 the fame level rises by one, told around
    ip.siFameLevel = 3;
    // The total is now 510, which stands for fame level 5. One call still raises the level by a
    // single step, from 3 to 4.
    EXPECT_TRUE(p->IncreaseFame(10, 0));
    EXPECT_EQ(ip.siFameLevel, 4);
    const auto around = Around(1).Take();
    ASSERT_EQ(around.size(), 1u);
    EXPECT_EQ(BodyOf<sMsgLevelUp>(around[0].bytes).uiFameLevel, 4);
    // A negative gain is refused, and the total stays at 510.
    EXPECT_FALSE(p->IncreaseFame(-5, 0));
    EXPECT_EQ(ip.siFameExp, 510);
}

TEST_F(ServerCharProgressTest, ThePersonLeavesTheBeginnersMapAtLevelTen) {
    cltCharServer* p = Person(1, 8);
    p->GetPersonInfo()->clBI.siMapIndex = 108;
    p->LevelUp();  // level 9 stays
    EXPECT_EQ(p->siWarpReason, 0);
    // Reaching level 10 on map 108 leaves a pending warp to map 158 with reason 56. The person has
    // not moved yet.
    p->LevelUp();
    EXPECT_EQ(p->siWarpReason, 56);
    EXPECT_EQ(p->clPendingWarp.GetMapIndex(), 158);
}

TEST_F(ServerCharProgressTest, ALevelRewardThatDoesNotFitGoesByPostAndAnUnknownOneIsSkipped) {
    // The service area is set before loading because it decides which reward table is read, here
    // the one ending in K.
    main->uiServiceArea = ConstServiceArea_Korea;
    testsupport::WriteTable("ServerData\\LevelUpRewardK.txt",
                            "<data>\nlevel\tunique\tnum\tannounce\ttext\n10\t5000\t2\t0\tknown\n10\t5001\t1\t0\tunknown\n",
                            testsupport::FileForm::Container);
    ASSERT_TRUE(LoadLevelupReward());
    testsupport::FakeEventTimeQueries events;
    events.isEventTime = [](const char* name) { return std::string(name) == "LevelUpReward"; };
    // Items 5000 and 6000 are made known while 5001 is left out, so the table's second row names
    // an item that does not exist here.
    RecordGifts({5000, 6000});
    cltCharServer* p = Person(1, 9);
    // Every slot is filled with another item, which leaves no room for the reward and forces it
    // into the post.
    for (SI32 i = 0; i < MAX_ITEM_PER_PERSON; ++i) {
        cltItem& slot = p->GetPersonInfo()->clCharItem.clItem[i];
        slot.InitUnique(6000);
        slot.SetItemNum(1);
    }
    // Level 9 ends at 9,000, so a gain of 1 is enough to reach level 10, the level of both table
    // rows.
    p->GetPersonInfo()->clIP.clCommon.siExp = 9000;
    EXPECT_TRUE(p->IncreaseExp(1, 0));
    std::vector<sDBRequest_PostOfficeSendItem> posts;
    for (const auto& m : dbSent)
        if (GetPacketType(m.data()) == DBMSG_REQUEST_SYSTEMPOST_SENDITEM) posts.push_back(ReadRecord<sDBRequest_PostOfficeSendItem>(m));
    // The unknown item causes neither a post of its own nor an end to the rewards: the known one
    // still goes out, with its count of 2.
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].clItem.siUnique, 5000);
    EXPECT_EQ(posts[0].clItem.siItemNum, 2);
    EXPECT_EQ(posts[0].siCode, 24);
    EXPECT_EQ(posts[0].siPersonID, 10);
    // The reward table is shared by the whole program and would otherwise still be loaded for the
    // tests that follow.
    ClearLevelTables();
}

TEST_F(ServerCharProgressTest, ALevelUpGivesASkillPointAndTheElixirItsMultiple) {
    main->SetCountrySwitch(Switch_Elixir, true);
    cltCharServer* p = Person(1, 30);
    const SI16 points = p->GetPersonInfo()->clIP.siSkillBonus;
    p->LevelUp();  // no elixir: no request
    EXPECT_EQ(p->GetPersonInfo()->clIP.siSkillBonus, points + 1);
    EXPECT_EQ(DBCount(DBMSG_REQUEST_ELIXIRSET), 0);
    p->pclElixir = std::make_unique<cltElixirInfo>();
    p->pclElixir->uiEndDate = 123456;
    // The multiple is what one level-up adds to the elixir's bonus: 3 becomes 5 in the request,
    // while the other values pass through unchanged.
    p->pclElixir->uiMultiple = 2;
    p->pclElixir->siBonus = 3;
    p->pclElixir->siDex = 4;
    db.clear();
    p->LevelUp();
    std::vector<sDBRequest_ElixirSet> sets;
    for (const auto& m : db)
        if (GetPacketType(m.bytes.data()) == DBMSG_REQUEST_ELIXIRSET) sets.push_back(ReadRecord<sDBRequest_ElixirSet>(m.bytes));
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].siPersonID, 10);
    EXPECT_EQ(sets[0].clHead.usCharID, 1);
    EXPECT_EQ(sets[0].clElixir.uiEndDate, 123456u);
    EXPECT_EQ(sets[0].clElixir.uiMultiple, 2);
    EXPECT_EQ(sets[0].clElixir.siBonus, 5);
    EXPECT_EQ(sets[0].clElixir.siDex, 4);
    EXPECT_EQ(sets[0].siFirstUnique, 0);
    EXPECT_EQ(sets[0].uiUse, 0);
    EXPECT_EQ(p->pclElixir->siBonus, 3) << "the database's answer sets the record";
    // a multiple outside 1..3 holds no elixir
    p->pclElixir->uiMultiple = 4;
    // The earlier request is removed first, so the count of 0 speaks for this level-up alone.
    db.clear();
    p->LevelUp();
    EXPECT_EQ(DBCount(DBMSG_REQUEST_ELIXIRSET), 0);
}

TEST_F(ServerCharProgressTest, FromLevelFiftyTheTeachersRewardIsAskedUntilItIsGiven) {
    cltCharServer* p = Person(1, 48);
    p->GetPersonInfo()->clBI.clTeacher.siPersonID = 20;
    // Collects the teacher reward requests and empties db, so each call sees just what came since
    // the last one. Any other check on db has to come before it, as with the teacher's notice
    // below.
    const auto rewards = [&] {
        std::vector<sDBRequest_TeacherReward> out;
        for (const auto& m : db)
            if (GetPacketType(m.bytes.data()) == DBMSG_REQUEST_TEACHERREWARD)
                out.push_back(ReadRecord<sDBRequest_TeacherReward>(m.bytes));
        db.clear();
        return out;
    };
    p->LevelUp();  // 49
    EXPECT_TRUE(rewards().empty());
    p->LevelUp();  // 50: the teacher's notice too
    EXPECT_EQ(DBCount(DBMSG_REQUEST_TEACHERNOTICE), 1);
    auto asked = rewards();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(std::vector<SI32>({asked[0].siCharID, asked[0].siTeacherID, asked[0].siLevel, asked[0].siPersonID}),
              std::vector<SI32>({1, 20, 50, 10}));
    p->LevelUp();  // 51
    // The request is repeated at level 51 because no answer has yet marked the reward as given.
    EXPECT_EQ(rewards().size(), 1u);
    p->clAnswers.bTeacherRewardGiven = 1;
    p->LevelUp();
    EXPECT_TRUE(rewards().empty());
    // The mark is taken back first, so that the service area is the one thing left to stop the
    // request.
    p->clAnswers.bTeacherRewardGiven = 0;
    main->uiServiceArea = ConstServiceArea_Japan;
    p->LevelUp();
    EXPECT_TRUE(rewards().empty());
}

TEST_F(ServerCharProgressTest, WhileTheRecommendEventRunsTheTableGivesThePersonHisLevelsGifts) {
    testsupport::FakeServerCore server;
    testsupport::FakeEventTimeQueries events;
    events.isEventTime = [](const char* name) { return std::string(name) == "RecommendReward"; };
    cltCharServer* p = Person(1, 39);
    // The event is running and level 40 is reached, so the missing recommender is what keeps both
    // the report and the table silent.
    p->LevelUp();  // no recommender: no report, no table
    EXPECT_EQ(DBCount(DBMSG_REQUEST_RECOMMENDREWARD), 0);
    EXPECT_TRUE(server.recommendRewards.empty());
    p->GetPersonInfo()->clBI.clRecommender.Set(70, "Elder");
    p->LevelUp();  // 41
    EXPECT_EQ(DBCount(DBMSG_REQUEST_RECOMMENDREWARD), 1);
    using Asked = testsupport::FakeServerCore::RecommendReward;
    // The server core is handed person id, new level and name, and the gifts follow from there.
    // That is why the level-up itself sends no post.
    EXPECT_EQ(server.recommendRewards, (std::vector<Asked>{{10, 41, p->GetName()}}));
    EXPECT_EQ(DBCount(DBMSG_REQUEST_SYSTEMPOST_SENDITEM), 0);
}

TEST_F(ServerCharProgressTest, TheTutorialVillagePaysItsShareholdersAtThirtyAndLetsItsResidentsGoAtForty) {
    main->SetCountrySwitch(Switch_TutorialVillage, true);
    testsupport::FakeMinisterQueries ministers;
    ministers.getTutorialBonus = [](SI64& units) { return units = 2, true; };
    // Sets the person up at one level, with a home village and shares in village 1, and raises the
    // level once. Requests and charges are cleared just before, so they belong to that rise.
    const auto level = [&](SI32 from, SI32 village, SI32 shares) {
        cltCharServer* p = Person(1, from);
        p->GetPersonInfo()->clBI.siHomeVillage = static_cast<SI8>(village);
        // The account is emptied before the shares are entered, so each case holds exactly the
        // amount it names.
        p->GetPersonInfo()->clStockAccount.Init();
        p->GetPersonInfo()->clStockAccount.SetStockAmount(1, shares);
        db.clear();
        ministers.charged.clear();
        p->LevelUp();
    };
    level(29, 1, 10);
    ASSERT_EQ(DBTypes().back(), DBMSG_REQUEST_CHANGEMONEY);
    const auto money = ReadRecord<sDBRequest_ChangeMoney>(db.back().bytes);
    // Two units of 100,000 are paid on reaching level 30 with 10 shares and village 1 as home.
    EXPECT_EQ(money.siChangeMoney, 200000);
    EXPECT_EQ(money.siReason, 29);
    EXPECT_EQ(ministers.charged, std::vector<SI64>{200000});
    // Each pair breaks one condition: 9 shares are one too few, and village 2 is the wrong home.
    for (const auto& [village, shares] : {std::pair{1, 9}, {2, 10}}) {
        level(29, village, shares);
        EXPECT_EQ(DBCount(DBMSG_REQUEST_CHANGEMONEY), 0) << village << shares;
    }
    // Leaving the village at level 40 does not depend on shares, so the person holds none.
    level(39, 1, 0);
    ASSERT_EQ(DBTypes().back(), DBMSG_REQUEST_CANCELRESIDENT);
    const auto leave = ReadRecord<sDBRequest_CancelResident>(db.back().bytes);
    EXPECT_EQ(std::vector<SI32>({leave.clHead.usCharID, leave.siPersonID, leave.siVillage, leave.uiZero}),
              std::vector<SI32>({1, 10, 1, 1}));
    // With the country switch off, the same rise from 39 to 40 in village 1 asks for no departure.
    main->SetCountrySwitch(Switch_TutorialVillage, false);
    level(39, 1, 10);
    EXPECT_EQ(DBCount(DBMSG_REQUEST_CANCELRESIDENT), 0);
}

// ---- the village aura ----

TEST_F(ServerCharProgressTest, AChiefsAuraReachesItsYoungAndOldResidentsNearbyEveryTenSeconds) {
    // Places a person at a chosen x on one row, so the difference in x is the distance to the
    // chief at 10.
    const auto at = [&](SI32 id, SI32 x, SI32 level, SI32 village) {
        cltCharServer* c = AddOwnSlot(id);
        Place(id, id, KIND_HERO, x, 10, nullptr, 0, id * 10);
        c->GetPersonInfo()->clIP.clCommon.siLevel = static_cast<SI16>(level);
        c->GetPersonInfo()->clBI.siHomeVillage = static_cast<SI8>(village);
        c->clParam.siMaxLife = c->clParam.siClassicMaxLife = 1000;
        c->SetLife(500);
        return c;
    };
    cltCharServer* chief = at(1, 10, 100, 4);
    // Rank 1 in village 4 makes this person the chief. The village of the post is what decides who
    // gets the aura.
    chief->GetPersonInfo()->clCharRank.Set(1, 4);
    cltCharServer* young = at(2, 12, 15, 4);
    cltCharServer* old = at(3, 29, 60, 4);     // 19 tiles away
    cltCharServer* far = at(4, 30, 60, 4);     // 20 tiles away
    cltCharServer* stranger = at(5, 11, 60, 5);
    Around(2).clear();
    chief->StatusStep();
    // Residents in reach get 35 defence, and the young one at level 15 gets 30 more. The one at
    // level 60 has the 35 alone.
    EXPECT_EQ(young->clParam.siTimedDefenceBonus, 35 + 30);
    EXPECT_EQ(old->clParam.siTimedDefenceBonus, 35);
    EXPECT_EQ(young->clParam.siTimedAttackBonus, 0);
    // The aura reaches 19 tiles and not 20. The stranger next to the chief goes without because
    // its home is village 5, and the chief gets nothing from its own aura.
    EXPECT_EQ(far->clParam.siTimedDefenceBonus, 0);
    EXPECT_EQ(stranger->clParam.siTimedDefenceBonus, 0);
    EXPECT_EQ(chief->clParam.siTimedDefenceBonus, 0);
    const auto told = Around(2).Take();
    ASSERT_EQ(told.size(), 1u);
    // The 65 is the whole defence bonus, 35 and 30 together, sent in one message and not one for
    // each part.
    EXPECT_EQ(told[0].bytes, (std::vector<UI8>{11, 0, 0, 15, 1, 2, 0, 65, 0, 0, 0}));
    // not again before ten seconds, and an official spreads only the second aura
    chief->GetPersonInfo()->clCharRank.Set(3, 4);
    Advance(10000);
    // Exactly 10,000 ms after the last aura is still too early; one more millisecond lets it
    // spread again.
    chief->StatusStep();
    EXPECT_EQ(old->clParam.siTimedAttackBonus, 0);
    Advance(1);
    chief->StatusStep();
    // An official of rank 3 gives the attack bonus of 20, where the chief above gave defence.
    EXPECT_EQ(old->clParam.siTimedAttackBonus, 20);
    // a post without a village spreads nothing; the game master's state spreads both to everyone
    stranger->clParam.SetTimedDefenceBonus(0, 0);
    chief->GetPersonInfo()->clCharRank.Set(1, 0);
    Advance(10001);
    // Enough time has passed for another aura, so the post's village of 0 is what holds it back.
    chief->StatusStep();
    EXPECT_EQ(stranger->clParam.siTimedDefenceBonus, 0);
    // This state overrides rank and village: the post still has no village, yet the stranger from
    // village 5 receives both bonuses.
    chief->clAnswers.uiAuraGMState = 1;
    Advance(10001);
    chief->StatusStep();
    EXPECT_EQ(stranger->clParam.siTimedDefenceBonus, 35);
    EXPECT_EQ(stranger->clParam.siTimedAttackBonus, 20);
}

// ---- the death penalty ----

TEST_F(ServerCharProgressTest, DeathAtLevelNineteenCostsNothingAtTwentyAMoneyTenthAndTwoHundred) {
    for (const SI32 level : {19, 20}) {
        cltCharServer* p = Person(1, level);
        cltPIPInfo& ip = p->GetPersonInfo()->clIP;
        ip.siMoney = 5000;
        ip.clCommon.siExp = 10000;
        // The person has to be dead before the penalty is taken. Setting the person up again for
        // the next level gives a new life and with it a new death.
        p->SetLife(0);
        OwnClient& own = Client(1);
        own.clear();
        db.clear();
        p->DeathPenalty(-1, nullptr);
        p->DeathPenalty(-1, nullptr);  // once per death
        // At level 19 neither experience nor money is touched, and neither the database nor the
        // client hears anything.
        if (level == 19) {
            EXPECT_EQ(ip.clCommon.siExp, 10000);
            EXPECT_TRUE(db.empty());
            EXPECT_TRUE(own.All().empty());
            continue;
        }
        EXPECT_EQ(ip.clCommon.siExp, 9800);
        EXPECT_EQ(ip.siMoney, 5000) << "the money changes with the database's answer";
        EXPECT_EQ(DBTypes(), (std::vector<UI16>{DBMSG_REQUEST_SETLEVELINFO, DBMSG_REQUEST_CHANGEMONEY}));
        // A tenth of 5,000 is asked for as a change of -500. The client's message below gives the
        // same loss as a positive 500.
        EXPECT_EQ(ReadRecord<sDBRequest_ChangeMoney>(db[1].bytes).siChangeMoney, -500);
        EXPECT_EQ(own.Types(), (std::vector<UI16>{GAMEMSG_RESPONSE_GET_EXP, GAMEMSG_RESPONSE_DEATH_INFO}));
        const auto penalty = BodyOf<sMsgDeathPenalty>(own.All()[1]);
        EXPECT_EQ(penalty.siMoney, 500);
        EXPECT_EQ(penalty.siExp, 200);
        own.clear();
        p->SendDeathNotice(1, 1);
        // The notice too goes out once for a death: two calls leave a single message with the
        // client.
        p->SendDeathNotice(1, 1);
        EXPECT_EQ(own.Types(), std::vector<UI16>{GAMEMSG_RESPONSE_REVIVE_ASK});
    }
}

// The blow that ends a life: the kind's statistics count the life span once; a person's place is kept
// and saved, and on the beginners' map the death takes its own cause without a killer.
TEST_F(ServerCharProgressTest, TheBlowThatEndsALifeCountsItAndSavesAPersonsPlace) {
    // Every case starts from a life of 500, cause 7 and a killer named Wolf. The columns give the
    // blow, the life left, whether the death is counted and the cause afterwards.
    struct Case {
        const char* what;
        bool person;
        SI32 mapIndex;
        SI32 blow;
        SI32 life;
        bool counted;
        SI16 cause;
    } cases[] = {
        {"a blow short of death", true, 5, 499, 1, false, 7},
        {"a negative blow heals nothing", true, 5, -50, 500, false, 7},
        {"a person's death", true, 5, 600, 0, true, 7},
        {"a death on the world map", true, 0, 500, 0, true, 7},
        {"a death on the beginners' map", true, 108, 500, 0, true, 3},
        {"a monster's death", false, 5, 500, 0, true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cltCharServer* who = c.person ? Person(1) : nullptr;
        if (c.person) {
            // The person is placed a second time, on the map of the case. Life, cause and killer
            // are written after this, so placing cannot overwrite them.
            Place(1, 1, KIND_HERO, 12, 14, nullptr, 0, 10, c.mapIndex);
        } else {
            Place(8500, 8500, KIND_WOLF, 12, 14);
            who = Server(8500);
        }
        who->clParam.siMaxLife = who->clParam.siClassicMaxLife = 1000;
        who->SetLife(500);
        who->siDeathCause = 7;
        std::strcpy(who->szKillerName, "Wolf");
        // The world position is zeroed so that a place kept by the death can be told from one left
        // over.
        who->siWorldX = who->siWorldY = 0;
        who->uiSetupFrame = main->uiFrame;
        // 40 frames at 20 a second make the life span of 2 seconds expected in the kind's total.
        main->uiFrame += 40;  // two seconds of frames
        cltKindInfo* kind = kinds->GetKindInfo(who->GetKind());
        // The statistics belong to the kind and outlive a single case, so they start from zero
        // each time.
        kind->siKillCount = kind->siLifeSpanTotal = 0;
        db.clear();
        // Life stops at 0 when the blow is larger, as with 600 against 500, and a negative blow
        // leaves it unchanged.
        who->DecreaseLife(c.blow);
        EXPECT_EQ(who->GetLife(), c.life);
        EXPECT_EQ(kind->siKillCount, c.counted ? 1 : 0);
        EXPECT_EQ(kind->siLifeSpanTotal, c.counted ? 2 : 0);
        // A place is saved for a person's death. A monster's death and a blow that is survived
        // send no such request.
        EXPECT_EQ(DBCount(DBMSG_REQUEST_SETPOS), c.person && c.counted ? 1 : 0);
        EXPECT_EQ(who->siDeathCause, c.cause);
        // The cause becomes 3 on map 108 and the killer's name is emptied with it. On the other
        // maps both keep what was set before the blow.
        EXPECT_STREQ(who->szKillerName, c.cause == 3 ? "" : "Wolf");
        // The world position takes the person's tile, 12 and 14, when the death happens on map 0.
        // A death on another map leaves it alone.
        const bool kept = c.mapIndex == 0 && c.counted;
        EXPECT_EQ(who->siWorldX, kept ? 12 : 0);
        EXPECT_EQ(who->siWorldY, kept ? 14 : 0);
        // a blow on the fallen counts nothing more
        if (c.counted) {
            who->DecreaseLife(10);
            EXPECT_EQ(kind->siKillCount, 1);
        }
    }
}

// ---- skill experience ----

class ServerCharSkillTest : public ServerCharProgressTest {
protected:
    void SetUp() override {
        ServerCharProgressTest::SetUp();
        // experience level n from n x 100
        std::string text = "a\nb\nc\nd\ne\n";
        // The rows follow five heading lines and hold the level first, then the experience it
        // starts at. 850 experience is therefore level 8.
        for (SI32 l = 0; l <= MAX_SKILL_EXP_LEVEL; ++l)
            text += std::to_string(l) + " " + std::to_string(l * 100) + " 0 0\n";
        g_clSkillExpTable.ParseText(text.c_str(), text.size());
    }
    void TearDown() override {
        // The skill table is a global, so it is emptied here and does not reach into tests that
        // expect none.
        g_clSkillExpTable.Clear();
        ServerCharProgressTest::TearDown();
    }
};

TEST_F(ServerCharSkillTest, AGainOutsideTheSkillsChangesNothingAndOneBelowTheLevelSendsOnlyItsEntry) {
    cltCharServer* p = Person(1);
    OwnClient& own = Client(1);
    // Three gains that must be ignored: a skill number beyond the range, a negative amount and a
    // negative skill number.
    p->AddSkillExp(120, 50);
    p->AddSkillExp(5, -3);
    p->AddSkillExp(-1, 3);
    EXPECT_TRUE(own.All().empty());
    EXPECT_EQ(p->clStep.bSkillExpChanged, 0);
    p->AddSkillExp(5, 50);
    ASSERT_EQ(own.Types(), std::vector<UI16>{GAMEMSG_RESPONSE_SKILL_EXP});
    const auto entry = BodyOf<sMsgSkillExp>(own.All()[0]);
    EXPECT_EQ(entry.siSkillPos, 5);
    EXPECT_EQ(entry.clSkill.siSkillExp, 50);
    // The gain is marked on its entry for a later save, and no database request goes out at this
    // point.
    EXPECT_EQ(p->clStep.bSkillExpDirty[5], 1);
    EXPECT_TRUE(db.empty());
}

TEST_F(ServerCharSkillTest, EveryFifthLevelOfAMakingSkillPaysItsBonus) {
    cltSkillManager* skills = main->Install(MainManagerMember<cltSkillManager>(), new cltSkillManager());
    skills->AddSkill(SKILL_MAKESWORD1, 1, 0, "SKILL_MAKESWORD1", "sword", 50, 0, 0, 0, 0);
    cltItemManager* items = MainManager<cltItemManager>(main.get());
    if (!items) items = main->Install(MainManagerMember<cltItemManager>(), new cltItemManager());
    items->clStatistic.siNPCPriceRate = 4;
    testsupport::FakeMinisterQueries ministers;
    ministers.getSkillBonusRate = [](SI64& rate) { return rate = 10, true; };
    cltCharServer* p = Person(1);
    // 950 and 60 make 1,010, which crosses from level 9 to level 10, a multiple of five.
    p->GetPersonInfo()->clCharSkill.clSkill[SKILL_MAKESWORD1].siSkillExp = 950;
    p->AddSkillExp(SKILL_MAKESWORD1, 60);  // level 10
    // The base is (400 + 8,000) x 5 = 42,000, where the 4 is the price rate set above. The
    // ministers' rate of 10 percent adds 4,200, for 46,200 in all.
    const SI64 base = (4LL * 100 + 8000) * 5;
    ASSERT_EQ(DBTypes(), std::vector<UI16>{DBMSG_REQUEST_CHANGEMONEY});
    EXPECT_EQ(ReadRecord<sDBRequest_ChangeMoney>(db[0].bytes).siChangeMoney, base + base * 10 / 100);
    EXPECT_EQ(ReadRecord<sDBRequest_ChangeMoney>(db[0].bytes).siReason, 23);
    db.clear();
    // 1,110 experience is level 11. The level does rise, but it is not a multiple of five, so no
    // money is asked for.
    p->AddSkillExp(SKILL_MAKESWORD1, 100);  // level 11
    EXPECT_TRUE(db.empty());
}

TEST_F(ServerCharSkillTest, TheWeaponSkillGradeFollowsTheActiveWeaponsSkillLevelAndIsToldOnChange) {
    cltSkillManager* skills = main->Install(MainManagerMember<cltSkillManager>(), new cltSkillManager());
    // Mastery of the sword begins at skill level 10, so the test walks the skill from 8 past that
    // mark.
    skills->clWeaponSkillMaster.Set(MASTERWEAPON_SWORD, 10, SKILLMASTER_STR, 5);
    cltItemManager* items = MainManager<cltItemManager>(main.get());
    if (!items) items = CreateItemManager(main.get(), nullptr);
    cltItem sword;
    sword.InitUnique(1010);
    cltItemMakeInfo make = {SKILL_MAKESWORD1, 0, 0, 0, 0, 0};
    cltItemConditionInfo condition = {};
    ASSERT_GT(items->AddItemInfo(0, 0, "Blade", ITEMTYPE_SWORD, 10, &make, &condition, nullptr, "", "", 1, 0, &sword, 0,
                                 0, nullptr, false, 0),
              0);
    cltCharServer* p = Person(1);
    // The skill for using a sword is a different one from the skill for making it. The grade
    // depends on the former.
    const SI32 useSkill = GetUseWeaponSkill(ITEMTYPE_SWORD);
    cltSkillEntry& entry = p->GetPersonInfo()->clCharSkill.clSkill[useSkill];
    entry.siSkillExp = 850;  // level 8
    p->GetPersonInfo()->clCharItem.clItem[2] = sword;
    p->GetPersonInfo()->clCharItem.clItem[2].siItemNum = 1;
    Statuses(1);

    p->AddSkillExp(useSkill, 100);  // level 9: below the master level
    EXPECT_TRUE(Statuses(1).empty());
    EXPECT_EQ(p->uiWeaponSkillGrade, 0);
    // The making skill passes level 10 here with a sword in hand, which shows that the grade looks
    // at the weapon's own skill.
    p->AddSkillExp(SKILL_MAKESWORD1, 1000);  // another skill's level tells nothing
    EXPECT_TRUE(Statuses(1).empty());
    p->AddSkillExp(useSkill, 100);  // level 10: the sword's master level
    auto told = Statuses(1);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].clEffect.siStatusBit, 22);
    // The on flag is 0 even though the grade was gained. The news is in the first value, which
    // holds the new grade, or 0 when it is lost.
    EXPECT_EQ(told[0].clEffect.uiOn, 0);
    EXPECT_EQ(told[0].clEffect.siValue1, MASTERWEAPON_SWORD);
    EXPECT_EQ(p->uiWeaponSkillGrade, MASTERWEAPON_SWORD);
    // 1,150 experience is level 11, still within the same grade, so the comparison with the stored
    // grade suppresses the message.
    p->AddSkillExp(useSkill, 100);  // the same grade again: nothing told
    EXPECT_TRUE(Statuses(1).empty());

    // the looks recompute it at the skill's present level: a weapon in another position has none
    p->siEquipSlot[0] = 12;
    entry.siSkillExp = 0;
    p->SendLooks();
    // Position 12 yields no grade message. The change is told at the next look instead, so until
    // then the stored grade was still the sword's.
    EXPECT_TRUE(Statuses(1).empty());
    p->siEquipSlot[0] = 2;
    p->SendLooks();
    told = Statuses(1);
    ASSERT_EQ(told.size(), 1u);
    // With the sword active again and its skill at level 0, the mastery is gone. The loss is told
    // once, with the value 0.
    EXPECT_EQ(told[0].clEffect.siValue1, 0);
    EXPECT_EQ(p->uiWeaponSkillGrade, 0);
}

}  // namespace
