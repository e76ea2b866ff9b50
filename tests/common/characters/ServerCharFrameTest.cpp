// The server character's action turn and a person's timed passes, on a fake clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/NLog.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltRentList.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg1500Gathering.h"
#include "common/protocol/DbMsg9000ServerEvent.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg0200PersonRecord.h"
#include "common/protocol/Msg0200Progress.h"
#include "common/records/MagicKindRecord.h"
#include "common/records/ElixirInfo.h"
#include "tests/common/characters/CharTestSupport.h"
#include "platform/Socket.h"
#include "platform/SystemTime.h"
#include "tests/support/FakeMagicEffects.h"
#include "tests/support/FakeServerCore.h"

namespace {

using namespace chartest;

// The clock stands where a test puts it. A test writes main->CurrentClock, calls PersonAction or
// ServerAction, and reads the outcome from the character, its own client or the recorded database
// messages, so a timed pass runs when the test has moved the clock past that pass's interval.
class ServerCharFrameTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        // The folder has to be there before a character is logged: the blocked-tile test reads
        // Config/ErrorLog.log back from it.
        dir.MakeDir("Config");
        Start(PROGRAMMODE_SERVER);
        // Hooked up after the start, so db holds what is sent from here on. Tests that compare the
        // whole list rely on Person() sending nothing itself.
        RecordDBSends(*main, db);
    }

    // A person (id 7 unless said, person id ten times the id) at (10, 10) of the test map, ready,
    // its clocks at 100,000 ms.
    cltCharServer* Person(SI32 id = 7) {
        // The clock is set before the slot is added and the character placed, so that times
        // stamped during creation also begin at 100,000 and the tests can reason in differences
        // from that figure.
        main->CurrentClock = 100000;
        cltCharServer* p = AddOwnSlot(id);
        Place(id, id, KIND_HERO, 10, 10, nullptr, 0, id * 10);
        p->SetLife(100);
        // A maximum of 1000 leaves room above the life of 100 and the mana of 50 used below, so a
        // gain of 5 or 10 shows in full instead of being cut at the maximum.
        p->clParam.siMaxLife = p->clParam.siClassicMaxLife = 1000;
        p->clParam.siMaxMana = p->clParam.siClassicMaxMana = 1000;
        p->bReady = 1;
        // Drops the calls that creating and placing the character recorded, leaving a test with
        // those of its own steps.
        p->clCalls.clear();
        return p;
    }
    bool Called(const cltCharServer* p, const std::string& line) const {
        return std::find(p->clCalls.begin(), p->clCalls.end(), line) != p->clCalls.end();
    }
    // Keeps the sending order and any repeats, so comparing the result with a one-element vector
    // also proves that nothing else went to the database.
    std::vector<UI16> DBTypes() const {
        std::vector<UI16> out;
        for (const auto& m : db) out.push_back(GetPacketType(m.bytes.data()));
        return out;
    }
    // Filled through the reference given to RecordDBSends and never emptied between passes; a test
    // that needs a fresh count clears it itself.
    std::vector<DBSent> db;
    testsupport::FakeServerCore server;
};

TEST_F(ServerCharFrameTest, TheOnceASecondPassNeedsMoreThan1000Ms) {
    cltCharServer* p = Person();
    // The bound is strict: 101000 - 100000 is exactly 1000 and the pass is skipped, leaving its
    // clock alone; at 101001 the difference is 1001 and the clock takes the present time, not the
    // old value plus 1000.
    p->clStep.dwSecondClock = 100000;
    main->CurrentClock = 101000;
    p->PersonAction();
    EXPECT_EQ(p->clStep.dwSecondClock, 100000u);
    main->CurrentClock = 101001;
    p->PersonAction();
    EXPECT_EQ(p->clStep.dwSecondClock, 101001u);
}

// A staff blessing of mana recovery (type 38), its staff skill at the level given.
class ManaBlessing {
public:
    // A blessing needs three things to count: the magic's type must read as mana recovery, the
    // person needs the matching skill level, and a bless unit must be running. The constructor
    // supplies all three, and the object has to outlive the calls under test because the type
    // lookup lives in it.
    ManaBlessing(cltCharServer* c, UI8 staffLevel) {
        magics.magicType = [](SI32 kind) { return kind == kKind ? BLESS_TYPE_MANARECOVERY : -1; };
        c->GetPersonInfo()->clCharSkill.clSkill[MagicKindSkill(kKind)].uiLevel = staffLevel;
        // The second and third values are the duration and the delay left. A turn takes six from
        // each, so 600 does not run out during a test.
        c->clBless.clUnit[0] = cltBlessUnit{kKind, 600, 600, 0, 30000, 0, 0};
    }
    static constexpr SI32 kKind = 14;  // a staff magic
    testsupport::FakeMagicEffects magics;
};

TEST_F(ServerCharFrameTest, TheManaIntervalFollowsTheRecoverySpeed) {
    // The figures fit a whole-number division done before the multiplication: 50000 / 30 is 1666,
    // times 100 gives 166600, where dividing last would give 166666. A speed of 0 takes the same
    // interval as 100, which also avoids a division by zero.
    const struct {
        SI32 speed;
        UI32 interval;
    } cases[] = {{100, 50000}, {200, 25000}, {0, 50000}, {30, 166600}};
    for (const auto& c : cases) EXPECT_EQ(cltCharServer::ManaIntervalFor(c.speed), c.interval) << c.speed;

    // the speed is the mana blessing's: none without it, 200 to 400 by the staff skill
    cltCharServer* p = Person();
    EXPECT_EQ(p->GetManaRecoverySpeed(), 0);
    EXPECT_EQ(p->GetManaInterval(), 50000u);
    // Skill level 51 gives speed 300, and 50000 / 300 is 166, so the interval is 16600 rather than
    // 16666.
    ManaBlessing blessing(p, 51);
    EXPECT_EQ(p->GetManaRecoverySpeed(), 300);
    EXPECT_EQ(p->GetManaInterval(), 16600u);
    Place(8500, 8500, KIND_WOLF);
    // The wolf carries the very same bless unit, so the unchanged 50000 comes from its not being a
    // person and not from a missing blessing.
    Server(8500)->clBless.clUnit[0] = p->clBless.clUnit[0];
    EXPECT_EQ(Server(8500)->GetManaInterval(), 50000u) << "no person";
}

TEST_F(ServerCharFrameTest, HealthAbove100RecoversLifeAndMana) {
    struct Case {
        UI8 health;
        bool blessed;
        SI32 life, mana;
    };
    // Raised before use, so the cases run on persons 8, 9 and 10 and no life, mana or clock
    // carries over from one to the next.
    SI32 id = 7;
    // health 101 to 109 gives 10 mana only under a mana blessing, its own surplus otherwise
    for (const Case& c : {Case{100, false, 100, 50}, Case{105, false, 105, 55}, Case{105, true, 105, 60}}) {
        cltCharServer* p = Person(++id);
        OwnClient& own = Client(id);
        own.clear();
        p->SetMana(50);
        p->siPendingLifeGain = 300;  // a potion still working
        p->GetPersonInfo()->clHealthInfo.uiHealthPoint = c.health;
        // Held in a pointer so that it exists for the blessed case alone and lasts through
        // PersonAction, which asks for the magic's type.
        std::unique_ptr<ManaBlessing> blessing(c.blessed ? new ManaBlessing(p, 40) : nullptr);
        // Life and mana run on clocks of their own; setting the whole array makes both due
        // together, whichever entries they use.
        for (UI32& clock : p->dwPassClock) clock = 100000;
        main->CurrentClock = 150001;  // past both 50,000 ms intervals
        p->PersonAction();
        EXPECT_EQ(p->GetLife(), c.life) << int(c.health);
        EXPECT_EQ(p->GetMana(), c.mana) << int(c.health);
        // Life is told before mana. At health 100 there is no surplus, so neither message is sent,
        // rather than one with a gain of 0.
        const std::vector<UI16> expected =
            c.health > 100 ? std::vector<UI16>{GAMEMSG_RESPONSE_CHAR_LIFE, GAMEMSG_RESPONSE_CHAR_MANA} : std::vector<UI16>{};
        std::vector<UI16> got;
        for (const auto& m : own.All()) {
            const UI16 t = GetPacketType(m.data());
            // Other messages of the pass are passed over, so the comparison below covers just
            // these two types and their order.
            if (t != GAMEMSG_RESPONSE_CHAR_LIFE && t != GAMEMSG_RESPONSE_CHAR_MANA) continue;
            got.push_back(t);
            if (t != GAMEMSG_RESPONSE_CHAR_LIFE) continue;
            // the potion's life still to come goes with it, so the client's climb goes on
            ASSERT_EQ(m.size(), kPacketHeaderSize + msg252::kSize + 4);
            SI32 life = 0, gained = 0, pending = 0;
            std::memcpy(&life, m.data() + kPacketHeaderSize + msg252::kLife, 4);
            std::memcpy(&gained, m.data() + kPacketHeaderSize + msg252::kResult, 4);
            std::memcpy(&pending, m.data() + kPacketHeaderSize + msg252::kRecovery, 4);
            // Life 100 plus the surplus of 5 makes 105. The 300 from the potion is reported but
            // not used up by this pass, and the gain is the same with or without the mana
            // blessing.
            EXPECT_EQ(std::vector<SI32>({life, gained, pending}), std::vector<SI32>({105, 5, 300}));
        }
        EXPECT_EQ(got, expected) << int(c.health);
    }
}

TEST_F(ServerCharFrameTest, BlessingsCountSixTicksDownEachTurnAndEnd) {
    cltCharServer* p = Person();
    Place(8500, 8500, KIND_WOLF);
    // The countdown belongs to the action turn itself, so a person and a monster must give the
    // same figures.
    for (cltCharServer* c : {p, Server(8500)}) {
        // Worked through: the first unit has duration 6 and delay 12, so one turn leaves 0 and 6
        // and the second turn leaves no delay, which removes it. The other starts at 18 and stands
        // at 12, then 6.
        c->clBless.clUnit[0] = cltBlessUnit{3, 6, 12, 0, 300, 0, 0};
        c->clBless.clUnit[1] = cltBlessUnit{14, 18, 18, 0, 900, 0, 0};
        c->ServerAction();
        EXPECT_EQ(c->clBless.clUnit[0].siLeftDuration, 0) << c->GetId();
        EXPECT_EQ(c->clBless.clUnit[0].siLeftDelay, 6) << "kept until its delay has passed too";
        EXPECT_EQ(c->clBless.clUnit[1].siLeftDelay, 12);
        c->ServerAction();
        // Removal closes the gap, so a unit's index is not stable across turns: what was in slot 1
        // is now in slot 0, and slot 1 reads kind 0.
        EXPECT_EQ(c->clBless.clUnit[0].siKind, 14) << "the first one ended, the second moved up";
        EXPECT_EQ(c->clBless.clUnit[0].siLeftDelay, 6);
        EXPECT_EQ(c->clBless.clUnit[1].siKind, 0);
    }
}

TEST_F(ServerCharFrameTest, APrisonerWithOneSecondLeftIsFreed) {
    cltCharServer* p = Person();
    sNameValue50& prison = p->GetPersonInfo()->clNameValue;
    prison.siValue1 = 600;
    // One second left, while the clock is moved two seconds on, so this single pass uses the
    // sentence up.
    prison.siValue2 = 1;
    std::strcpy(prison.szText, "theft");
    p->clStatus.siStatus |= 32;
    main->CurrentClock = 102000;
    p->PersonAction();
    // Being freed takes several effects together: the prison bit goes, a warp out is set up, the
    // database is told and the record in memory is emptied.
    EXPECT_EQ(p->clStatus.siStatus & 32, 0);
    EXPECT_TRUE(HasWarp(p, 158, 27, 87, 56));
    ASSERT_EQ(DBTypes(), std::vector<UI16>{DBMSG_REQUEST_SETPRISON});
    sDBRequest_SetPrison req;
    std::memcpy(&req, db[0].bytes.data(), sizeof req);
    EXPECT_EQ(req.siCharID, 7);
    EXPECT_EQ(req.siPersonID, 70);
    const sNameValue50 empty;
    // Compared byte for byte with a fresh record, so the reason text has to be wiped too; a
    // leftover "theft" would fail here even with both numbers at 0.
    EXPECT_EQ(std::memcmp(&req.clPrison, &empty, sizeof empty), 0);
    EXPECT_EQ(prison.siValue2, 0);
}

TEST_F(ServerCharFrameTest, ADelayedKickDisconnectsOnTheFifthPass) {
    cltCharServer* p = Person();
    OwnClient& own = Client(7);
    own.Session().SetState(SESSION_STATE_NONE);
    // The kick needs a connection it can close, so the session gets a real socket and is then
    // marked established. Without a successful attach the state checks below would prove nothing.
    ASSERT_TRUE(own.Session().Attach(platform::CreateTcpSocket(), platform::SockAddrV4{}));
    own.Session().SetState(SESSION_STATE_ESTABLISHED);
    p->OrderKick(5);
    // The state is checked before each pass, so passes one to four are shown to leave the
    // connection open and the fifth to end it. Each step of 1001 ms makes exactly one pass due.
    for (SI32 pass = 1; pass <= 5; ++pass) {
        EXPECT_EQ(own.Session().GetState(), SESSION_STATE_ESTABLISHED) << pass;
        main->CurrentClock += 1001;
        p->PersonAction();
    }
    EXPECT_NE(own.Session().GetState(), SESSION_STATE_ESTABLISHED);
    EXPECT_EQ(p->bKickPending, 0);
}

TEST_F(ServerCharFrameTest, TheFirstGuildHourSendsNothingAndTheSecondDoes) {
    cltCharServer* p = Person();
    server.isGuildKnown = [](SI32 unique) { return unique == 9; };
    p->GetPersonInfo()->clBI.clGuild.Set(1, 3, 9, "Guild", 1, 0, 0, 0);
    // Asserted because a person without a guild would also send nothing, and the first half of the
    // test would then pass for the wrong reason.
    ASSERT_TRUE(p->GetPersonInfo()->clBI.clGuild.IsMember());
    // One jump past 3,600,000 ms is enough: the hour is measured on the clock and not by counting
    // passes. The second hour is counted from the first one's pass.
    main->CurrentClock = 100000 + 3600001;
    p->PersonAction();
    EXPECT_TRUE(DBTypes().empty());
    main->CurrentClock += 3600001;
    p->PersonAction();
    ASSERT_EQ(DBTypes(), std::vector<UI16>{DBMSG_REQUEST_GUILD_ADDPOINT});
    sDBRequest_GuildAddPoint req;
    std::memcpy(&req, db[0].bytes.data(), sizeof req);
    EXPECT_EQ(req.siGuildUnique, 9);
    EXPECT_EQ(req.siPersonID, 70);
    EXPECT_EQ(req.siValue[0], 1);
    EXPECT_EQ(req.siValue[1], 1);
    EXPECT_EQ(req.siValue[2], 150);
}

TEST_F(ServerCharFrameTest, ACharacterOnABlockedTileIsLoggedAndMovedWithinTwoSeconds) {
    // Set on the kind before the person is placed, so that placing marks the tile as occupied by
    // this character.
    kinds->GetKindInfo(KIND_HERO)->siBlock = BLOCK_NORMAL;
    cltCharServer* p = Person();
    main->CurrentClock = 100500;
    p->PersonAction();  // its own mark on the tile blocks nothing
    EXPECT_FALSE(p->clPendingWarp.GetWarp());
    // Puts an obstacle on the tile where the character already stands. Counted from 100,000, the
    // pass at 1001 ms leaves it there and the one at 2002 ms moves it.
    map->SetCollision(10, 10, BLOCK_NORMAL);
    main->CurrentClock = 101001;
    p->PersonAction();
    EXPECT_FALSE(p->clPendingWarp.GetWarp()) << "the two-second check waits";
    main->CurrentClock = 102002;
    p->PersonAction();
    EXPECT_TRUE(HasWarp(p, 158, 27, 87, 56));
    // the line's layout is text 2817's, which this fixture leaves out
    EXPECT_FALSE(dir.Read("Config/ErrorLog.log").empty());
}

// One once-a-second pass with every step due: each leaves its mark, and the own client hears them
// in the pass's order (the transformed mana, the first level check, the equipment's slot values).
TEST_F(ServerCharFrameTest, PersonActionRunsItsStepsInOrder) {
    cltCharServer* p = Person();
    OwnClient& own = Client(7);
    own.clear();
    p->dwSaveClock = 0;
    main->uiFrame = 12000;  // a save check and the slot-lock pass
    const UI32 now = 100000 + 1800001;  // every timer due
    main->CurrentClock = now;
    p->clStep.dwHorseClock = p->clStep.dwQuestSaveClock = 100000;
    // a transformed staff fighter of level 100
    p->uiDisguise = 1;
    p->uiDisguiseKind = KIND_WOLF;
    p->GetPersonInfo()->clIP.clCommon.siLevel = 100;
    p->clParam.siAttackType = 5;
    p->SetMana(50);
    // a slot whose database answer never came, one locked a moment ago
    p->clStep.dwSlotLock[20] = static_cast<SI32>(now - 10001);
    p->clStep.dwSlotLock[21] = static_cast<SI32>(now - 10000);
    // a shown armour with crystal slots
    cltItem& armour = p->GetPersonInfo()->clCharItem.clItem[6];
    // A worn item with a filled crystal slot gives the equipment step something to tell, which is
    // the slot value message heard last.
    armour.siUnique = 900, armour.siItemNum = 1, armour.uiCrystalSlotNum = 1;
    armour.clCrystal[0].siCrystalUnique = 1, armour.clCrystal[0].siDurability = 12;
    // one rent run out, one still paid
    platform::SYSTEMTIME local = {};
    platform::GetLocalTime(&local);
    const SI32 minute = static_cast<SI32>(cltCommonLogic::SystemTimeToMinutes(local));
    p->pclEventData->Set(3, minute - 1);
    p->pclEventData->Set(4, minute + 600);
    // With the flag still 0 and 201 frames gone since setup, the one-time level check is due in
    // this pass; it sets the flag so that it does not run again.
    p->uiSetupFrame = 12000 - 201;
    p->clStep.bStepFlag = 0;

    p->PersonAction();

    EXPECT_EQ(p->clStep.dwSlotLock[20], 0) << "an old lock expires";
    EXPECT_NE(p->clStep.dwSlotLock[21], 0) << "a lock within its bound stays";
    EXPECT_EQ(p->GetMana(), 60) << "transformed mana";
    EXPECT_EQ(p->clStep.bStepFlag, 1);
    EXPECT_EQ(p->pclEventData->IndexOf(3), -1);
    EXPECT_EQ(p->pclEventData->GetPaidUntil(4), minute + 600);
    const std::vector<UI16> sent = DBTypes();
    // The pass may send other requests too, a save among them, so the rent's end is counted and
    // searched for instead of comparing the whole list.
    const auto ends = std::count(sent.begin(), sent.end(), DBMSG_REQUEST_AGRICULTUREPAYMONEY_END);
    ASSERT_EQ(ends, 1);
    const auto end = std::find_if(db.begin(), db.end(), [](const DBSent& m) {
        return GetPacketType(m.bytes.data()) == DBMSG_REQUEST_AGRICULTUREPAYMONEY_END;
    });
    sDBRequest_RentEnd rent;
    ASSERT_EQ(end->bytes.size(), sizeof rent);
    std::memcpy(&rent, end->bytes.data(), sizeof rent);
    EXPECT_EQ(rent.clHead.usCharID, 7);
    EXPECT_EQ(rent.siPersonID, 70);
    EXPECT_EQ(rent.siVillage, 3);
    EXPECT_EQ(rent.siPaidUntil, minute - 1);
    std::vector<UI16> heard;
    // Filtered to three types whose steps lie apart in the pass, so their order shows the order of
    // the steps without tying the test to everything else sent.
    for (UI16 t : own.Types())
        if (t == GAMEMSG_RESPONSE_CHAR_MANA || t == GAMEMSG_RESPONSE_GET_EXP || t == GAMEMSG_RESPONSE_ITEM_SLOTVALUES)
            heard.push_back(t);
    EXPECT_EQ(heard, (std::vector<UI16>{GAMEMSG_RESPONSE_CHAR_MANA, GAMEMSG_RESPONSE_GET_EXP,
                                        GAMEMSG_RESPONSE_ITEM_SLOTVALUES}));
    // the level check tells the experience unchanged: 270 with nothing gained
    for (const auto& m : own.All())
        if (GetPacketType(m.data()) == GAMEMSG_RESPONSE_GET_EXP) {
            ASSERT_EQ(m.size(), kPacketHeaderSize + sizeof(sMsgExpGain));
            sMsgExpGain body;
            std::memcpy(&body, m.data() + kPacketHeaderSize, sizeof body);
            EXPECT_EQ(body.siCharUnique, 7);
            EXPECT_EQ(body.siExp, 0);
            EXPECT_EQ(body.siFame, 0);
        }
    // the one-time step and the transformed mana wait for their next turn
    own.clear();
    // Another 1001 ms makes the once-a-second pass due again, but not the transformed mana, whose
    // interval is longer than that.
    main->CurrentClock = now + 1001;
    p->PersonAction();
    for (UI16 t : own.Types()) {
        EXPECT_NE(t, GAMEMSG_RESPONSE_GET_EXP);
        EXPECT_NE(t, GAMEMSG_RESPONSE_CHAR_MANA);
    }
}

// The transformed mana: only a transformed character of level 100 or more with a staff attack type.
TEST_F(ServerCharFrameTest, OnlyATransformedStaffFighterOfLevel100RegainsManaWhileTransformed) {
    // Attack types 5, 6, 52 and 66 count as staff ones, 2 and 7 do not. The other refusals change
    // one condition at a time from the first row: level 99, then no disguise.
    struct Case {
        UI8 disguise;
        SI16 level;
        SI32 attackType;
        SI32 mana;
    } cases[] = {{1, 100, 5, 60}, {1, 100, 6, 60}, {1, 100, 52, 60}, {1, 100, 66, 60},
                 {1, 99, 5, 50},  {0, 100, 5, 50}, {1, 100, 2, 50},  {1, 100, 7, 50}};
    SI32 id = 7;
    for (const Case& c : cases) {
        cltCharServer* p = Person(++id);
        p->uiDisguise = c.disguise;
        // Set even where the disguise flag is 0, so that row shows the flag deciding and not the
        // kind.
        p->uiDisguiseKind = KIND_WOLF;
        p->GetPersonInfo()->clIP.clCommon.siLevel = c.level;
        p->clParam.siAttackType = c.attackType;
        p->SetMana(50);
        // Entry 6 is the transformed mana's clock; 105001 is 5001 ms later, enough for one gain of
        // 10.
        p->dwPassClock[6] = 100000;
        main->CurrentClock = 105001;
        p->PersonAction();
        EXPECT_EQ(p->GetMana(), c.mana) << int(c.disguise) << " " << c.level << " " << c.attackType;
    }
}

TEST_F(ServerCharFrameTest, TheActionTurnRunsTheStepsOfItsKind) {
    cltCharServer* p = Person();
    main->CurrentClock = 101001;
    // a run-out ice state ends in the status step
    auto iceDue = [&](cltCharServer* c) {
        c->clStatus.siStatus |= 2;
        c->clLasting[1].dwStart = main->CurrentClock - 5000;
        c->clLasting[1].dwDuration = 2000;
    };
    iceDue(p);
    p->ServerAction();
    EXPECT_EQ(p->siStepCount, 6);
    EXPECT_EQ(p->clStatus.siStatus & 2, 0);
    // Shows that ServerAction runs a person's once-a-second pass itself, without a separate call
    // to PersonAction.
    EXPECT_EQ(p->clStep.dwSecondClock, 101001u) << "a person's passes";
    Place(8500, 8500, KIND_WOLF);
    cltCharServer* wolf = Server(8500);
    wolf->clCalls.clear();
    main->CurrentClock = 104002;
    iceDue(wolf);
    // The maximum is set before the mana, and is well above 12, so the gain of 2 is not cut short.
    wolf->clParam.siMaxMana = wolf->clParam.siClassicMaxMana = 100;
    wolf->SetMana(10);
    wolf->ServerAction();
    EXPECT_EQ(wolf->clStatus.siStatus & 2, 0);
    EXPECT_EQ(wolf->GetMana(), 12) << "the monster step";
}

}  // namespace

namespace {

// The battle rules' hit motion is the struck character's hit state.
TEST_F(ServerCharFrameTest, TheHitMotionSetsTheHitState) {
    cltCharServer* p = Person();
    p->SetHitMotion(1);
    EXPECT_EQ(p->uiHitState, 1);
    p->SetHitMotion(0);
    EXPECT_EQ(p->uiHitState, 0);
}

// An elixir in force past its end asks for its end (9084 with only the character and the person)
// on every turn; one still running, none in force or the elixir switch off ask nothing.
TEST_F(ServerCharFrameTest, AnElixirPastItsEndAsksTheDatabaseEveryTurn) {
    main->SetCountrySwitch(Switch_Elixir, true);
    cltDate today;
    // One game date in two forms: the word that the main object holds, and the minute count in
    // which an elixir's end is given.
    today.Set(3, 2, 10, 5, 30);
    main->uiGameDate = today.GetWord();
    const SI32 now = today.GetMinuteCount();
    cltCharServer* p = Person();
    p->pclElixir = std::make_unique<cltElixirInfo>();
    // Multiples 1 and 3 ask once the end is past, while 0 and 4 never do. An end equal to the
    // present minute is still running, so the comparison is strict.
    struct Case {
        UI8 multiple;
        SI32 end;
        bool switchOn;
        bool asks;
    } cases[] = {
        {1, now - 1, true, true}, {3, now - 60, true, true}, {2, now, true, false}, {0, now - 1, true, false},
        {4, now - 1, true, false}, {1, now - 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.multiple) + " " + std::to_string(c.end - now));
        main->SetCountrySwitch(Switch_Elixir, c.switchOn);
        p->pclElixir->uiMultiple = c.multiple;
        p->pclElixir->uiEndDate = static_cast<UI32>(c.end);
        db.clear();
        // Two turns without moving the clock must give two requests: the asking is not tied to a
        // timer, and an outstanding request does not hold back the next.
        p->ServerAction();
        p->ServerAction();
        const auto types = DBTypes();
        EXPECT_EQ(std::count(types.begin(), types.end(), DBMSG_REQUEST_ELIXIRSET), c.asks ? 2 : 0);
    }
    // The last case left the switch off, so it has to be turned on again before the message itself
    // is examined.
    main->SetCountrySwitch(Switch_Elixir, true);
    p->pclElixir->uiMultiple = 1;
    p->pclElixir->uiEndDate = static_cast<UI32>(now - 1);
    db.clear();
    p->ServerAction();
    const auto it = std::find_if(db.begin(), db.end(),
                                 [](const DBSent& m) { return GetPacketType(m.bytes.data()) == DBMSG_REQUEST_ELIXIRSET; });
    ASSERT_NE(it, db.end());
    // The whole message is compared, so each byte not named here must be 0. The type lies in bytes
    // 3 and 4, low byte first; byte 2 is cleared in the copy before comparing.
    std::vector<UI8> golden(56, 0);
    golden[0] = 56;
    golden[3] = DBMSG_REQUEST_ELIXIRSET & 0xff;
    golden[4] = DBMSG_REQUEST_ELIXIRSET >> 8;
    golden[6] = 7;    // the character id
    golden[8] = 70;   // the person id
    std::vector<UI8> got = it->bytes;
    got[2] = 0;  // the coder byte
    EXPECT_EQ(got, golden);
}

}  // namespace
