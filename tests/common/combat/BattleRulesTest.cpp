/*
 * Puts characters on a map, scripts the random draws and checks who is struck, with what power and
 * what is sent around. A direct hit goes through main's HitOperation with an aimed record, while
 * magic hits are queued in the magic manager and worked off by BattleMagicHitOperation. Both leave
 * their strikes in main->damages, which a test clears before it counts again. Scripted draws must
 * follow the order in which the rules draw: the hit roll first, then a critical roll for a struck
 * target.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "common/combat/cltHitOperation.h"
#include "common/combat/cltMagicManager.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/Msg7100Summon.h"
#include "common/records/cltAttackTypeInfo.h"
#include "platform/Paths.h"
#include "tests/common/characters/CharTestSupport.h"

using namespace chartest;

namespace {

// 20 and 26 are the types that queued magic hits come out with, so they have to keep these
// numbers. TYPE_NONE gets no target flags in SetUp, which the test of the reported type relies on.
constexpr SI32 TYPE_SWORD = 2, TYPE_ONE = 40, TYPE_AREA = 41, TYPE_NONE = 42, TYPE_MAGIC = 20, TYPE_ICE = 26;

class BattleTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        for (SI32 k = KIND_HERO; k <= KIND_DOG; ++k) {
            kinds->GetKindInfo(k)->uiAtb |= ATB_ATTACK | ATB_MOVE;
            kinds->GetKindInfo(k)->siSize = 1;
            kinds->GetKindInfo(k)->clCharAniManager.Add(ANITYPE_ATTACK, 0, nullptr, 0, 4, 2, 0, 0, 0, 0, 0, 0, 0);
        }
        kinds->GetKindInfo(KIND_HERO)->uiAtb &= ~static_cast<UI32>(ATB_HERO);
        // The wolf is made the monster here and the dog is not, which decides a flag in the
        // message of a missed hit.
        kinds->GetKindInfo(KIND_WOLF)->uiAtb |= ATB_MONSTER;
        types = main->Install(MainManagerMember<cltAttackTypeInfo>(), new cltAttackTypeInfo());
        types->SetTargetFlags(TYPE_SWORD, ATTACKTYPE_TARGET_INREACH);
        types->SetTargetFlags(TYPE_ONE, ATTACKTYPE_TARGET_ONE);
        types->SetTargetFlags(TYPE_MAGIC, ATTACKTYPE_TARGET_ONE);
        types->SetTargetFlags(TYPE_ICE, ATTACKTYPE_TARGET_ONE);
        types->SetTargetFlags(TYPE_AREA, ATTACKTYPE_TARGET_AREA);
        magics = main->Install(MainManagerMember<cltMagicManager>(), new cltMagicManager(PROGRAMMODE_SERVER));
        // The server's reports are written to a log under Config, and TakeLoggedReports reads them
        // from there.
        dir.MakeDir("Config");
        if (!MainManager<cltLog>(main.get())) main->Install(MainManagerMember<cltLog>(), new cltLog());
        // Hands main's HitOperation on to the battle rules under test. The attack arrives by
        // reference and is passed on by address.
        main->onHit = [this](SI32 id, const sAttackInfo& a, SI16 reach, sDamageInfo& t, cltMapCommon* m) {
            return BattleHitOperation(*main, id, &a, reach, &t, m);
        };
        main->CurrentClock = 10000;
    }

    cltCharCommon* Char(SI32 id, SI32 kind, SI32 x, SI32 y, SI32 side, SI32 mapIndex = 5) {
        // An id that is already in use keeps its slot, so a test can place the same character
        // again.
        if (!cm->GetChar(id)) AddOwnSlot(id);
        cltCharCommon* c = Place(id, id, kind, x, y, nullptr, 0, id * 10, mapIndex);
        c->SetLife(100);
        // Both maxima are set to the current life of 100.
        c->clParam.siMaxLife = c->clParam.siClassicMaxLife = 100;
        c->GetPersonInfo()->clIP.clCommon.siLevel = 30;
        c->clParam.siAttackRange = 1;
        c->clStatus.siValue1 = static_cast<SI16>(side);
        // The tiles belong to the one map of the fixture, so a character placed on another map,
        // such as 6, is not entered in them.
        if (mapIndex == kMapIndex) map->SetCharAt(id, x, y);
        return c;
    }
    // The aimed record of a target with its rates.
    static sDamageInfo Aim(const cltCharCommon* t, SI32 hitRate, SI32 evasion = 0) {
        sShort3 place;
        // The place is taken at the moment of aiming. A test may change it afterwards to aim at a
        // point away from the character.
        place.Set(static_cast<SI16>(t->GetMapIndex()), t->GetX(), t->GetY());
        sDamageInfo d;
        d.Set(t->GetId(), &place, hitRate, evasion, 0);
        return d;
    }
    // The aimed record comes by value, so the caller's own is unchanged whatever the hit writes
    // into it.
    bool Hit(SI32 attacker, SI32 type, SI32 power, SI16 range, sDamageInfo aimed) {
        const sAttackInfo attack{type, power, 0};
        return main->HitOperation(attacker, &attack, range, &aimed, map);
    }

    // The reports since the last call, "[caption] text" (the server logs its reports).
    static std::vector<std::string> TakeLoggedReports() {
        std::vector<std::string> lines;
        // No log file means that nothing was reported since the last call, and the list stays
        // empty.
        if (FILE* f = platform::OpenFile("Config\\MsgBoxError.log", "r")) {
            char line[512];
            while (std::fgets(line, sizeof line, f)) {
                std::string text = line;
                const size_t tab = text.find('\t');
                // Keeps what stands before the first tab, or the whole line without its newline if
                // there is no tab. Padding spaces at the end are dropped below.
                text = text.substr(0, tab == std::string::npos ? text.find('\n') : tab);
                while (!text.empty() && text.back() == ' ') text.pop_back();
                lines.push_back(text);
            }
            std::fclose(f);
            // Deleting the log is what limits the next call to new reports. The file is closed
            // first, as an open one can't be removed on Windows.
            platform::RemoveFile("Config\\MsgBoxError.log");
        }
        return lines;
    }

    cltAttackTypeInfo* types = nullptr;
    cltMagicManager* magics = nullptr;
};

TEST_F(BattleTest, TheHitRollWithAndWithoutTheDodgeBand) {
    cltCharCommon* a = Char(1, KIND_HERO, 10, 10, SIDE_A);
    cltCharCommon* t = Char(8500, KIND_WOLF, 11, 10, SIDE_B);
    SentAround sent1(Server(1));
    struct Case {
        bool perTenThousand;
        SI32 hitRate, evasion, roll;
        const char* outcome;  // "hit", "dodge" or "miss"
    };
    // Without the switch the roll is out of 100 and hits up to and including the rate, so a rate
    // of 0 still hits on roll 0. With it the roll is out of 10000 and a dodge band of half the
    // evasion follows the hits: rate 7000 and evasion 2000 give a hit up to 7000, a dodge from
    // 7001 to 8000 and a miss from 8001. Evasion 2001 halves to 1000 as well, so its edge is the
    // same.
    const Case cases[] = {
        {false, 100, 0, 0, "hit"},     {false, 100, 0, 99, "hit"},     {false, 0, 0, 0, "hit"},
        {false, 0, 0, 1, "miss"},      {true, 7000, 2000, 0, "hit"},   {true, 7000, 2000, 7000, "hit"},
        {true, 7000, 2000, 7001, "dodge"}, {true, 7000, 2000, 8000, "dodge"}, {true, 7000, 2000, 8001, "miss"},
        {true, 7000, 2000, 9999, "miss"},  {true, 7000, 2001, 8000, "dodge"}, {true, 7000, 2001, 8001, "miss"},
    };
    for (const Case& c : cases) {
        main->SetCountrySwitch(Switch_HealthAddChange, c.perTenThousand);
        main->damages.clear();
        sent1.clear();
        // the hit roll, then the critical roll of the struck target: exactly two draws on a hit
        platform::ScriptGameRand({c.roll, 999, 12345});
        const bool landed = Hit(1, TYPE_SWORD, 50, 1, Aim(t, c.hitRate, c.evasion));
        const std::string outcome = c.outcome;
        EXPECT_EQ(landed, outcome == "hit") << c.roll;
        EXPECT_EQ(main->damages.size(), outcome == "hit" ? 1u : 0u) << c.roll;
        if (outcome == "hit") {
            EXPECT_EQ(platform::GameRand(), 12345) << "two draws on a hit";
            EXPECT_TRUE(sent1.empty());
            continue;
        }
        EXPECT_EQ(platform::GameRand(), 999) << "one draw on a miss";
        ASSERT_EQ(sent1.size(), 1u);
        const auto& sent = sent1[0];
        EXPECT_TRUE(sent.nearby);
        // 5 bytes of header and 24 of body.
        ASSERT_EQ(sent.bytes.size(), 29u);
        EXPECT_EQ(GetPacketType(sent.bytes.data()), GAMEMSG_RESPONSE_HIT);
        // only the unique, the miss or dodge flag and the monster flag are set; the rest is zero
        std::vector<UI8> expected(24, 0);
        // The unique lies with its low byte first: 8500 is 0x2134, so the bytes are 0x34 and 0x21.
        expected[0] = 8500 & 0xFF;
        expected[1] = 8500 >> 8;
        // Byte 18 of the body marks a miss and byte 19 a dodge.
        expected[outcome == "miss" ? 18 : 19] = 1;
        EXPECT_EQ(std::vector<UI8>(sent.bytes.begin() + 5, sent.bytes.end()), expected) << c.roll;
    }
    // a person aimed at gets the not-a-monster flag
    main->SetCountrySwitch(Switch_HealthAddChange, false);
    cltCharCommon* p = Char(2, KIND_DOG, 11, 11, SIDE_B);
    sent1.clear();
    // Roll 99 against a rate of 0 is a plain miss, with no dodge band while the switch is off.
    platform::ScriptGameRand({99});
    EXPECT_FALSE(Hit(1, TYPE_SWORD, 50, 1, Aim(p, 0)));
    ASSERT_EQ(sent1.size(), 1u);
    EXPECT_EQ(sent1[0].bytes[5 + 20], 1);
    EXPECT_EQ(t->GetAttacker(), 1);
    (void)a;
}

TEST_F(BattleTest, TheStruckTargetsOfEachFlag) {
    Char(1, KIND_HERO, 10, 10, SIDE_A);
    cltCharCommon* far = Char(8500, KIND_WOLF, 15, 10, SIDE_B);
    // flag 1 out of reach: resolved, nobody struck
    platform::ScriptGameRand({0});
    // True says that the hit was resolved, not that somebody was struck: the wolf stands 5 tiles
    // off with a reach of 1, and the damage list stays empty.
    EXPECT_TRUE(Hit(1, TYPE_SWORD, 50, 1, Aim(far, 100)));
    EXPECT_TRUE(main->damages.empty());
    // a poisoned target is struck on another map; an unpoisoned one is refused
    cltCharCommon* away = Char(8501, KIND_WOLF, 11, 10, SIDE_B, 6);
    platform::ScriptGameRand({0, 999});
    // Here the result is false although the roll of 0 lands, because the target is on map 6 and is
    // not poisoned.
    EXPECT_FALSE(Hit(1, TYPE_ONE, 50, 1, Aim(away, 100)));
    // Bit 1 of the status is the poison, and it alone turns the refusal into a strike.
    away->clStatus.siStatus |= 1;
    platform::ScriptGameRand({0, 999});
    EXPECT_TRUE(Hit(1, TYPE_ONE, 50, 1, Aim(away, 100)));
    ASSERT_EQ(main->damages.size(), 1u);
    EXPECT_EQ(main->damages[0].target, 8501);
    // an attack type without flags is reported and strikes nobody
    TakeLoggedReports();
    platform::ScriptGameRand({0});
    EXPECT_TRUE(Hit(1, TYPE_NONE, 50, 1, Aim(far, 100)));
    EXPECT_EQ(TakeLoggedReports(), (std::vector<std::string>{"[A1284] attacktype:42 kind:1"}));
    // Still the one strike on the poisoned wolf, so the type without flags has added none.
    EXPECT_EQ(main->damages.size(), 1u);
}

// The power falls with the distance from the aimed point: 100 percent on it, 67 at distance 1 and
// 34 at distance 2. The wolf at distance 3, the one on the attacker's side and the one on map 6
// get nothing.
TEST_F(BattleTest, AnAreaStrikesTheEnemiesRoundTheAimedPointWithItsFallOff) {
    Char(1, KIND_HERO, 10, 10, SIDE_A);
    cltCharCommon* centre = Char(8500, KIND_WOLF, 20, 20, SIDE_B);
    Char(8501, KIND_WOLF, 21, 20, SIDE_B);
    Char(8502, KIND_WOLF, 22, 22, SIDE_B);
    Char(8503, KIND_WOLF, 23, 20, SIDE_B);  // distance 3
    Char(8504, KIND_WOLF, 20, 21, SIDE_A);  // a friend
    Char(8505, KIND_WOLF, 20, 20, SIDE_B, 6);  // another map
    // A range of 0 strikes the same three targets with the same fall-off as a range of 2.
    for (SI16 range : {SI16(0), SI16(2)}) {
        main->damages.clear();
        // One hit roll serves the whole area, followed by a critical roll for each of the three
        // struck.
        platform::ScriptGameRand({0, 999, 999, 999});
        EXPECT_TRUE(Hit(1, TYPE_AREA, 100, range, Aim(centre, 100)));
        ASSERT_EQ(main->damages.size(), 3u) << range;
        EXPECT_EQ(main->damages[0].target, 8500);
        EXPECT_EQ(main->damages[0].attack.siPower, 100);
        EXPECT_EQ(main->damages[1].attack.siPower, 67);
        EXPECT_EQ(main->damages[2].attack.siPower, 34);
    }
    // a strong attack keeps its power positive
    main->damages.clear();
    platform::ScriptGameRand({0, 999, 999, 999});
    EXPECT_TRUE(Hit(1, TYPE_AREA, 100000, 2, Aim(centre, 100)));
    ASSERT_EQ(main->damages.size(), 3u);
    // 100000 x 67 / 100, a result too large for a signed 16-bit number.
    EXPECT_EQ(main->damages[1].attack.siPower, 67000);
    // of 21 candidates the first 20 in the manager's order, not the order of their tiles
    for (SI32 i = 0; i < 21; ++i) Char(9000 + i, KIND_WOLF, 34 - i % 5, 34 - i / 5, SIDE_B);
    std::vector<SI32> order;
    const cltIDManager* ids = cm->GetIDManager();
    for (SI32 i = 0; i < ids->GetActiveNum(); ++i)
        if (ids->GetActiveId(i) >= 9000) order.push_back(ids->GetActiveId(i));
    // The 21st candidate is cut off here, as an area strikes at most 20.
    order.resize(20);
    main->damages.clear();
    // One hit roll and 20 critical rolls, which is the full use of these 21 draws.
    platform::ScriptGameRand(std::vector<int>(21, 0));
    sDamageInfo aimed = Aim(cm->GetChar(9000), 100);
    // Moves the aimed point from the tile of 9000 to (32, 32), the middle of the block. All 21
    // wolves are then within 2 tiles, while those of the first part are at least 9 away.
    aimed.clShort3.siSecond = 32;
    aimed.clShort3.siThird = 32;
    EXPECT_TRUE(Hit(1, TYPE_AREA, 100, 5, aimed));
    std::vector<SI32> struck;
    for (const auto& d : main->damages) struck.push_back(d.target);
    EXPECT_EQ(struck, order);
}

// Characters do not block one another: two on one tile are both struck, and one that stays on a
// tile another has left is struck too.
TEST_F(BattleTest, AnAreaStrikesEveryCharacterOfATileAnotherHasLeft) {
    Char(1, KIND_HERO, 10, 10, SIDE_A);
    cltCharCommon* centre = Char(8500, KIND_WOLF, 20, 20, SIDE_B);
    cltCharCommon* second = Char(8501, KIND_WOLF, 20, 20, SIDE_B);
    cltCharCommon* fourth = Char(8503, KIND_WOLF, 21, 21, SIDE_B);
    cltCharCommon* passer = Char(8502, KIND_WOLF, 21, 21, SIDE_B);
    // stepped onto their tiles in turn, as the characters' own placing does
    for (cltCharCommon* c : {centre, second, fourth, passer}) map->ClearCharAt(c->GetX(), c->GetY());
    for (cltCharCommon* c : {centre, second, fourth, passer}) c->PlaceOnMap();
    passer->RemoveFromMap();  // walks on: the tile's entry goes, its other character stays
    passer->SetX(30);
    passer->SetY(30);
    // The passer is now 10 tiles from the aimed point and must not be among the struck.
    passer->PlaceOnMap();
    main->damages.clear();
    platform::ScriptGameRand({0, 999, 999, 999});
    EXPECT_TRUE(Hit(1, TYPE_AREA, 100, 2, Aim(centre, 100)));
    std::vector<SI32> struck;
    for (const auto& d : main->damages) struck.push_back(d.target);
    // Sorted because this test asks who is struck, not in what order.
    std::sort(struck.begin(), struck.end());
    EXPECT_EQ(struck, (std::vector<SI32>{8500, 8501, 8503}));
}

TEST_F(BattleTest, TheCriticalChanceInItsOrder) {
    cltCharCommon* a = Char(1, KIND_HERO, 10, 10, SIDE_A);
    cltCharCommon* t = Char(8500, KIND_WOLF, 11, 10, SIDE_B);
    // the chance c is found by the roll just below and at it
    auto critical = [&](SI32 roll) {
        main->damages.clear();
        platform::ScriptGameRand({0, roll});
        EXPECT_TRUE(Hit(1, TYPE_SWORD, 50, 1, Aim(t, 100)));
        return !main->damages.empty() && main->damages[0].critical;
    };
    // rate 99 gains nothing from the item (99 / 100 = 0)
    a->clParam.siCriticalRate = 99;
    // With this item held the rate gains 5 for each full hundred: 300 / 100 x 5 = 15, while 99 /
    // 100 is 0 in whole numbers and adds nothing.
    a->GetPersonInfo()->clCharItem.clItem[2].siUnique = 13600;
    EXPECT_TRUE(critical(98));
    EXPECT_FALSE(critical(99));
    // 300 with the item: 315
    a->clParam.siCriticalRate = 300;
    EXPECT_TRUE(critical(314));
    EXPECT_FALSE(critical(315));
    // The item is taken away again, so the curse and the blessing below work on the plain 300.
    a->GetPersonInfo()->clCharItem.clItem[2].siUnique = 0;
    // a critical curse of 50 % halves it
    a->clStatus.siStatus |= 8;
    // 300 x 50 / 100 = 150. The percentage is set together with status bit 8, which marks the
    // curse.
    a->siCriticalCursePercent = 50;
    EXPECT_TRUE(critical(149));
    EXPECT_FALSE(critical(150));
    a->clStatus.siStatus &= ~8;
    // a critical blessing of 20 % on 300: 360
    cltMagicKindRecord bless = {};
    bless.uiCategory = MAGIC_CATEGORY_SELF;
    bless.siDuration = 100;
    const SI32 kind = magics->GetMagicKindInfo()->FindKindByCode("MAGIC_SPEAR_DEATHBLOW");
    ASSERT_GT(kind, 0);
    // The kind gets its record before SetBless puts the blessing on the character.
    magics->SetMagicKind(kind, bless);
    a->clBless.SetBless(kind, 0);
    // The blessing's strength follows the level of its skill. Level 71 gives 20 percent here, so
    // 300 + 300 x 20 / 100 = 360.
    a->GetPersonInfo()->clCharSkill.clSkill[cltMagicKindInfo::GetEffectNumber(kind)].uiLevel = 71;
    EXPECT_TRUE(critical(359));
    EXPECT_FALSE(critical(360));
}

// ---- the magic's queued hits ----

class MagicHitTest : public BattleTest {
protected:
    // A record has 24 bytes and four more for each extra value its code uses: two for a ring make
    // 32, three for a square 36. All three extras are written into the local struct, but siSize
    // decides how much of it is queued.
    void Queue(SI32 code, SI32 kind, SI32 caster, SI32 target, SI32 value, SI32 e0 = 0, SI32 e1 = 0, SI32 e2 = 0) {
        sMagicHitInfo hit;
        std::memset(&hit, 0, sizeof hit);
        hit.siSize = code == MAGIC_HIT_RING ? 32 : code == MAGIC_HIT_SQUARE ? 36 : 24;
        hit.siKind = kind;
        hit.siHitCode = code;
        hit.siCasterUnique = caster;
        hit.siTargetUnique = target;
        hit.siValue = value;
        hit.siExtra[0] = e0, hit.siExtra[1] = e1, hit.siExtra[2] = e2;
        ASSERT_TRUE(magics->QueueHit(&hit, hit.siSize));
    }
};

// Good and bad records are queued together to show which of them end a pass. The over-long, the
// cut and the unknown ones are passed over and the queue runs empty, whereas a missing caster
// stops the pass.
TEST_F(MagicHitTest, EachHitCodeAndTheBadRecords) {
    Char(1, KIND_HERO, 10, 10, SIDE_A);
    cltCharCommon* t = Char(8500, KIND_WOLF, 11, 10, SIDE_B);
    SentAround sent8500(Server(8500));
    t->SetLife(50);
    // an over-long record is reported and the next one taken; a cut one is skipped
    UI8 big[256] = {};
    ASSERT_TRUE(magics->QueueHit(big, 256));
    // Ten bytes are less than the 24 of the smallest record. This one is skipped without a report,
    // as just two reports are expected below.
    ASSERT_TRUE(magics->QueueHit(big, 10));
    Queue(MAGIC_HIT_HEAL, 8, 1, 8500, 20);
    UI8 cut[28] = {};
    std::memcpy(cut, big, sizeof cut);
    const SI32 ring = MAGIC_HIT_RING;
    // The hit code lies at offset 8. Written as a ring, it makes the 28 bytes too short, since a
    // ring needs 32.
    std::memcpy(cut + 8, &ring, 4);
    ASSERT_TRUE(magics->QueueHit(cut, sizeof cut));  // a ring without its radius
    Queue(77777, 1, 1, 8500, 5);
    TakeLoggedReports();
    BattleMagicHitOperation(*main);
    EXPECT_EQ(TakeLoggedReports(), (std::vector<std::string>{"[dsfv8dfjd] fSDfcv9df:256", "[fdsf93jfdf] dv9ejd:77777"}));
    EXPECT_EQ(magics->GetPendingHitCount(), 0);
    // the heal: life up and 231 with code 4, the new life and the value
    EXPECT_EQ(t->GetLife(), 70);
    ASSERT_EQ(sent8500.size(), 1u);
    const auto& sent = sent8500[0].bytes;
    ASSERT_EQ(sent.size(), 29u);
    sMsgCharStatus body;
    std::memcpy(&body, sent.data() + 5, sizeof body);
    EXPECT_EQ(body.siCharUnique, 8500);
    EXPECT_EQ(body.clEffect.siStatusBit, 4);
    EXPECT_EQ(body.clEffect.siValue1, 70);
    EXPECT_EQ(body.clEffect.siValue2, 20);

    // 35001 of kind 73 strikes with the ice type; others with the magic type
    platform::ScriptGameRand({0, 999, 0, 999});
    Queue(MAGIC_HIT_TARGET, 73, 1, 8500, 40);
    Queue(MAGIC_HIT_TARGET, 3, 1, 8500, 41);
    BattleMagicHitOperation(*main);
    ASSERT_EQ(main->damages.size(), 2u);
    EXPECT_EQ(main->damages[0].attack.siAttackType, TYPE_ICE);
    EXPECT_EQ(main->damages[0].attack.siPower, 40);
    EXPECT_EQ(main->damages[0].attack.siMagicKind, 73);
    EXPECT_EQ(main->damages[1].attack.siAttackType, TYPE_MAGIC);

    // a missing caster ends the pass: the rest stay queued
    Queue(MAGIC_HIT_TARGET, 3, 4444, 8500, 41);
    Queue(MAGIC_HIT_TARGET, 3, 1, 8500, 41);
    BattleMagicHitOperation(*main);
    EXPECT_EQ(magics->GetPendingHitCount(), 1);
    // Drops the record that is still waiting, so the test leaves no hit behind.
    magics->ClearAll();
}

// Distance is the larger of the two offsets: from the caster at (10, 10) the wolf at (13, 12) is
// max(3, 2) = 3 away. A ring of 3 strikes exactly that distance, so the nearer wolf at 2 is left
// out as well as the friend at 3.
TEST_F(MagicHitTest, TheRingStrikesItsTilesAndTheSquareOnlyItsTarget) {
    Char(1, KIND_HERO, 10, 10, SIDE_A);
    Char(8500, KIND_WOLF, 13, 12, SIDE_B);  // distance 3
    Char(8501, KIND_WOLF, 7, 7, SIDE_B);    // distance 3
    Char(8502, KIND_WOLF, 12, 10, SIDE_B);  // distance 2
    Char(8503, KIND_WOLF, 10, 13, SIDE_A);  // a friend at 3
    platform::ScriptGameRand({0, 999, 0, 999, 0, 999});
    Queue(MAGIC_HIT_RING, 6, 1, 0, 90, 3, 3);
    BattleMagicHitOperation(*main);
    ASSERT_EQ(main->damages.size(), 2u);
    // dy from -3 down the rows: (7, 7) first
    EXPECT_EQ(main->damages[0].target, 8501);
    EXPECT_EQ(main->damages[1].target, 8500);
    EXPECT_EQ(main->damages[0].attack.siPower, 30);  // max(0, 1) x 90 / 3

    main->damages.clear();
    platform::ScriptGameRand({0, 999, 0, 999});
    // The wolf at (12, 10) is an enemy within 3 tiles of the point (13, 12), yet just the named
    // target is struck, with the full 55.
    Queue(MAGIC_HIT_SQUARE, 14, 1, 8500, 55, 3, 13, 12);
    BattleMagicHitOperation(*main);
    ASSERT_EQ(main->damages.size(), 1u);
    EXPECT_EQ(main->damages[0].target, 8500);
    EXPECT_EQ(main->damages[0].attack.siPower, 55);
}

// A healed summon's owner is sent its record of it; without switch 105 a magic strike hits at 100 unless
// the server's PVP-rates setting gives the caster's own magic hit rate (here 30).
TEST_F(MagicHitTest, AHealedSummonsOwnerHearsOfItAndThePvpRatesGiveTheCastersRate) {
    Char(1, KIND_HERO, 10, 10, SIDE_A);
    if (!cm->GetChar(3)) AddOwnSlot(3);
    // The link is made from both sides: the owner is placed with 8600 as its summon, and the
    // identity below names character 3, person 30 and entry 2 of the owner's list.
    Place(3, 3, KIND_HERO, 12, 12, nullptr, 8600, 30);
    OwnClient owner(Server(3));
    sCharIdentity identity{};
    identity.uiIdentity = IDENTITY_SUMMON;
    identity.siOwnerCharUnique = 3;
    identity.siOwnerPersonID = 30;
    identity.siSummonIndex = 2;
    if (!cm->GetChar(8600)) AddOwnSlot(8600);
    cltCharCommon* summon = Place(8600, 8600, KIND_DOG, 13, 12, &identity);
    summon->clParam.siMaxLife = summon->clParam.siClassicMaxLife = 100;
    summon->SetLife(40);
    sSummon& record = cm->GetChar(3)->GetPersonInfo()->clSummonInfo.clSummon[2];
    // Entry 2 needs a kind to count as a filled summon record; its life is then expected to follow
    // the heal, 40 + 25 = 65.
    record.siKind = KIND_DOG;
    Queue(MAGIC_HIT_HEAL, 8, 1, 8600, 25);
    BattleMagicHitOperation(*main);
    EXPECT_EQ(record.clIP.siLife, 65);
    const auto& got = owner.All();
    ASSERT_FALSE(got.empty());
    // Just the last message is looked at, as the owner's client may have been sent others before
    // it.
    EXPECT_EQ(GetPacketType(got.back().data()), GAMEMSG_RESPONSE_SUMMONUPDATE);

    // the classic magic rate: 1 x 120 / (1 + 3) + 30 = 60
    cm->GetChar(1)->clParam.siHit = 1;
    cm->GetChar(1)->clParam.siExtraHit = 0;
    Char(8500, KIND_WOLF, 11, 10, SIDE_B)->clParam.siEvasion = 3;
    for (const bool pvpRates : {false, true}) {
        main->uiWorldSetting[18] = pvpRates ? 1 : 0;
        main->damages.clear();
        // 99 lands at a rate of 100 and misses at 60, so one and the same roll tells the two rates
        // apart.
        platform::ScriptGameRand({99, 999});  // the hit roll, then the critical
        Queue(MAGIC_HIT_TARGET, 3, 1, 8500, 41);
        BattleMagicHitOperation(*main);
        EXPECT_EQ(main->damages.size(), pvpRates ? 0u : 1u) << pvpRates;
    }
    // The setting is put back to 0 after the loop, which ends with it on.
    main->uiWorldSetting[18] = 0;
    magics->ClearAll();
}

// ReadMagicHit takes a record only if its size covers what its code needs: 36 bytes for a square,
// so 35 fails, and at least 24 for any, so 23 fails.
TEST(MagicHitRecordTest, ReadBackBySize) {
    sMagicHitInfo hit{};
    hit.siHitCode = MAGIC_HIT_SQUARE;
    hit.siExtra[2] = 9;
    sMagicHitInfo out;
    EXPECT_TRUE(ReadMagicHit(&hit, 36, &out));
    EXPECT_EQ(out.siExtra[2], 9);
    EXPECT_FALSE(ReadMagicHit(&hit, 35, &out));
    EXPECT_FALSE(ReadMagicHit(&hit, 23, &out));
    hit.siHitCode = MAGIC_HIT_HEAL;
    EXPECT_TRUE(ReadMagicHit(&hit, 24, &out));
    // out still held the 9 of the first read and the source holds it too, so the 0 shows that the
    // read clears the extras it does not fill.
    EXPECT_EQ(out.siExtra[2], 0) << "past the record's length nothing is read";
}

}  // namespace
