/*
 * Checks what follows a kill, by running the two entry points of the kill rules on characters
 * placed for each case. PVPEndOperation is called for a hero's death and settles death code, war
 * records, points, loot and duel results; VillageWarKillOperation is called for a dead monster and
 * settles experience, war scores, map totals and event counts. The rules run with their outward
 * calls overridden, so a test reads what they asked for from lists, and what they sent from the
 * recorded client messages and database requests. Random rolls are scripted where loot depends on
 * them. Both operations leave the dead character in place, so a test can repeat a kill.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "common/combat/cltBattleWorld.h"
#include "common/combat/cltPVPEnd.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/DbMsg0000Quest.h"
#include "common/protocol/DbMsg0100PVP.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/Msg0200PVPRecord.h"
#include "common/protocol/Msg8100PVPDuel.h"
#include "platform/Random.h"
#include "platform/SystemTime.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/GoingQuests.h"

using namespace chartest;

namespace {

// Queued behind the scripted rolls. If the next draw after an operation returns it, the operation
// used exactly the rolls given; one roll too few or too many brings up another value.
constexpr SI32 kSentinel = 4321;

// Fixes the map properties the rules ask for: only map 300 has a mother map and only map 50
// carries flag E. The tests choose these numbers to reach the branches that depend on them.
class MapWorld : public cltBattleWorld {
public:
    bool HasMotherMap(SI32 mapIndex) override { return mapIndex == 300; }
    bool MapFlagE(SI32 mapIndex) override { return mapIndex == 50; }
};

// The kill rules with their calls to the outside replaced. Questions such as MapValue are answered
// from maps a test fills in, and requests are appended to lists. The lists live as long as the
// object, so a test that loops over cases clears them itself.
class ScriptedPVPEnd : public cltPVPEnd {
public:
    using cltPVPEnd::cltPVPEnd;
    bool SendDB(const void* request, size_t size) override {
        const auto* p = static_cast<const UI8*>(request);
        // Keeps a copy of the bytes, so a test can compare the request after the operation has
        // returned.
        sent.emplace_back(p, p + size);
        return false;  // not connected: the rules go on silently
    }
    // A map without an entry answers -1. The count comes first because indexing a std::map would
    // insert a 0 for the missing key.
    SI32 MapValue(SI32 mapIndex) override { return mapValues.count(mapIndex) ? mapValues[mapIndex] : -1; }
    // Only the presence of the key counts, not the stored bool: a map is made missing by erasing
    // its entry, not by setting it to false.
    bool MapExists(SI32 mapIndex) override { return existing.count(mapIndex) != 0; }
    SI32 MakeChars(SI32 kind, SI32 count, SI32, SI32, SI32) override {
        asked.push_back({kind, count});
        // The request is noted and then still goes to the real rules, with the last three
        // arguments as 0.
        return cltPVPEnd::MakeChars(kind, count, 0, 0, 0);
    }
    void CountMonsterAttackKill(SI32 kind) override { attackKills.push_back(kind); }
    void CountServerEventQuestKill(UI8 mark, SI32 amount, SI32 deadId, SI32 scorerId) override {
        questKills.push_back({mark, amount, deadId, scorerId});
    }
    void TopUpInstanceMonsters(SI32 mapIndex) override { topUps.push_back(mapIndex); }
    void CountVillageEventKill(SI32 village, SI32 slot, SI32 deadId) override {
        villageKills.push_back({village, slot, deadId});
    }
    void RecordServerEventPoints(SI32 personId, SI64 points) override { eventPoints.push_back({personId, points}); }
    SI32 ParentMap(SI32 mapIndex) override { return parents.count(mapIndex) ? parents[mapIndex] : 0; }
    std::vector<std::vector<SI32>> villageKills;
    std::vector<std::pair<SI32, SI64>> eventPoints;
    std::map<SI32, SI32> parents;
    std::vector<std::vector<SI32>> questKills;
    std::vector<SI32> topUps;
    void RecordDuelReward(SI32 personId, SI32 value) override { rewards.push_back({personId, value}); }
    // Succeeds for any number and hands back one piece of it, so the reward tests depend only on
    // whether the winner has room.
    bool MakeRewardItem(SI32 unique, cltItem* item) override {
        item->siUnique = static_cast<SI16>(unique);
        item->SetItemNum(1);
        return true;
    }
    std::vector<SI32> attackKills;
    std::vector<std::pair<SI32, SI32>> rewards;
    std::vector<std::vector<UI8>> sent;
    std::map<SI32, SI32> mapValues;
    std::map<SI32, bool> existing;
    std::vector<std::pair<SI32, SI32>> asked;
};

class PVPEndTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        // Needs the kinds that Start sets up. The wolf is the stand-by monster of these tests and
        // must carry the monster attribute; the dog is not given it here.
        kinds->GetKindInfo(KIND_WOLF)->uiAtb |= ATB_MONSTER;
        pvp = std::make_unique<ScriptedPVPEnd>(*main, world);
    }
    void TearDown() override {
        // The rand script and the fake local time belong to the platform, not to the fixture, and
        // would otherwise reach into the next test.
        platform::ClearGameRandScript();
        platform::ClearFakeLocalTime();
        CharTest::TearDown();
    }
    // Places a character with full life of 100 and person ID id * 10, so character 2 is person 20.
    // Calling it again with the same id places the character anew, which the case loops use to
    // start from a fresh state. An identity of 0 means that no identity is passed at all.
    cltCharServer* Char(SI32 id, SI32 kind, SI32 level = 10, SI32 mapIndex = 5, UI8 identity = 0) {
        if (!cm->GetChar(id)) AddOwnSlot(id);
        sCharIdentity ident;
        ident.uiIdentity = identity;
        cltCharCommon* c = Place(id, id, kind, 10, 10, identity ? &ident : nullptr, 0, id * 10, mapIndex);
        c->clParam.siMaxLife = c->clParam.siClassicMaxLife = 100;
        c->SetLife(100);
        c->GetPersonInfo()->clIP.clCommon.siLevel = static_cast<SI16>(level);
        Watch(id);
        // Drops the client of an earlier call with this id along with the messages it recorded,
        // then creates an empty one.
        clients.erase(id);
        Client(id);
        return Server(id);
    }
    static void Script(std::vector<int> values) {
        values.push_back(kSentinel);
        platform::ScriptGameRand(values);
    }
    static void ExpectAllDrawn() { EXPECT_EQ(platform::GameRand(), kSentinel); }
    // The bodies of the messages of a type a character was sent.
    std::vector<std::vector<UI8>> Bodies(cltCharServer* c, UI16 type) {
        // Joins two sources: messages sent to the character's own client and messages sent around
        // it. The direct ones always come first, so the order is not that of sending across the
        // two. The header is cut off, so byte 0 of a result is the first byte of the body.
        std::vector<std::vector<UI8>> out;
        std::vector<std::vector<UI8>> sent = Client(c->GetId()).All();
        for (const auto& m : Around(c->GetId()).All()) sent.push_back(m.bytes);
        for (const auto& m : sent)
            if (GetPacketType(m.data()) == type) out.emplace_back(m.begin() + kPacketHeaderSize, m.end());
        return out;
    }

    MapWorld world;
    std::unique_ptr<ScriptedPVPEnd> pvp;
};

TEST_F(PVPEndTest, TheWarRecordTravelsWithItsUnsetBytesZero) {
    // Declared without an initializer, so the zeros in the gaps have to come from the type itself.
    // The gaps are byte 1 behind the kind and bytes 10 and 11 before the village points; the
    // numbers are stored low byte first.
    sMsgPVPRecord r;
    r.uiKind = 1, r.siScore = 0x0102, r.siDeaths = 3, r.siCounter = 4, r.siPoints = 5, r.siVillagePoints = 0x01020304;
    const UI8 expected[16] = {1, 0, 0x02, 0x01, 3, 0, 4, 0, 5, 0, 0, 0, 0x04, 0x03, 0x02, 0x01};
    EXPECT_EQ(std::memcmp(&r, expected, sizeof expected), 0);
    sMsgPVPDuel d;
    d.siKind = 3, d.siValue1 = 4, d.siValue2 = 0x0203;
    const UI8 duel[32] = {3, 0, 0, 0, 4, 0, 0, 0, 0x03, 0x02};
    EXPECT_EQ(std::memcmp(&d, duel, sizeof duel), 0);
}

TEST_F(PVPEndTest, DeathCausesInTheirOrder) {
    struct Case {
        UI8 killerIdentity;
        UI8 eventMark;
        SI32 victimMap;
        SI16 code;
    };
    // The rows show which cause wins when several apply. Mark 2 on maps 385 and 124 gives 10, even
    // over identity 5; the map with a mother map gives 9 over identities 5 and 9; on plain map 5
    // the identity or the mark decides.
    const Case cases[] = {
        {5, 0, 5, 4},    {0, 2, 5, 1},   {6, 0, 5, 5},   {9, 0, 5, 6},   {5, 0, 300, 9},
        {5, 2, 385, 10}, {0, 2, 124, 10}, {9, 0, 300, 9}, {0, 0, 5, 0},
    };
    for (const Case& c : cases) {
        cltCharServer* k = Char(8500, KIND_WOLF, 10, 5, c.killerIdentity);
        k->uiEventMark = c.eventMark;
        cltCharServer* v = Char(2, KIND_HERO, 10, c.victimMap);
        // Cleared beforehand, so the last row, with neither identity nor mark, shows that the code
        // is left at 0.
        v->siDeathCode = 0;
        pvp->PVPEndOperation(8500, 2);
        EXPECT_EQ(v->siDeathCode, c.code) << int(c.killerIdentity) << " " << int(c.eventMark) << " " << c.victimMap;
    }
}

TEST_F(PVPEndTest, AWarScoreOfOneFallsToZeroAndTheVictimIsTold) {
    cltCharServer* k = Char(8500, KIND_WOLF);
    k->SetName("Raider");
    k->uiEventMark = 2;
    cltCharServer* v = Char(2, KIND_HERO);
    v->siWarKillScore = 1;
    v->siWarDeaths = 4;
    pvp->PVPEndOperation(8500, 2);
    EXPECT_EQ(v->siWarKillScore, 0);
    EXPECT_EQ(v->siWarDeaths, 5);
    EXPECT_STREQ(v->szKillerName, "Raider");
    const auto bodies = Bodies(v, GAMEMSG_RESPONSE_PVP_RECORD);
    ASSERT_EQ(bodies.size(), 1u);
    // Byte 0 is the kind, bytes 2 and 3 the score, 4 and 5 the deaths. The score of 1 ends at 0
    // rather than below, and the fifth death is counted.
    EXPECT_EQ(bodies[0], (std::vector<UI8>{0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // the second war's record carries its further counter
    cltCharServer* k2 = Char(8501, KIND_WOLF, 10, 5, 6);
    // With the mark at 0 only identity 6 is left to decide, so this death goes to the second war.
    // It costs 2 points there, 7 becoming 5, and leaves the counter at 9.
    k2->uiEventMark = 0;
    v->siWar2Score = 7, v->siWar2Counter = 9;
    pvp->PVPEndOperation(8501, 2);
    EXPECT_EQ(v->siWar2Score, 5);
    EXPECT_EQ(Bodies(v, GAMEMSG_RESPONSE_PVP_RECORD).back(),
              (std::vector<UI8>{1, 0, 5, 0, 1, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(PVPEndTest, PVPPointsByTheLevelGap) {
    pvp->bPVPPoints = true;
    struct Case {
        SI32 killerLevel, victimLevel, points;
    };
    // The gap is victim level less killer level. Above 10 it earns 10 points, from 10 down to -10
    // it earns 5, below -10 it earns 1; the four rows are the gaps 11, 10, -10 and -11.
    for (const Case& c : {Case{10, 21, 10}, Case{10, 20, 5}, Case{20, 10, 5}, Case{21, 10, 1}}) {
        cltCharServer* k = Char(1, KIND_HERO, c.killerLevel);
        k->uiPVPMarkWord = 4;
        k->siPVPPoints = 0;
        cltCharServer* v = Char(2, KIND_HERO, c.victimLevel);
        pvp->PVPEndOperation(1, 2);
        EXPECT_EQ(k->siPVPPoints, c.points) << c.killerLevel << " " << c.victimLevel;
        EXPECT_EQ(v->siDeathCode, 2);
    }
}

TEST_F(PVPEndTest, APVPFieldKillLootsBySlotAndAlwaysRecordsTheKill) {
    world.uiPVPSetting = 1;
    pvp->uiPVPLoot = 1;
    struct Case {
        int roll;
        SI32 slot;  // -1: nothing looted
    };
    // The rolls sit on the edges of the bands: 4 still takes slot 2 while 5 takes slot 8, 19 takes
    // slot 1 while 20 takes slot 6, 44 and 45 part slots 6 and 7, and from 70 on nothing is lost.
    const Case cases[] = {{0, 2}, {4, 2}, {5, 8}, {14, 0}, {19, 1}, {20, 6}, {44, 6}, {45, 7}, {69, 7}, {70, -1}, {99, -1}};
    for (const Case& c : cases) {
        cltCharServer* k = Char(1, KIND_HERO, 10, 50);
        cltCharServer* v = Char(2, KIND_HERO, 10, 50);
        k->SetName("Winner");
        v->SetName("Loser");
        k->uiPVPMarkWord = v->uiPVPMarkWord = 0x20;
        // The six slots are refilled every round, each with the number 1000 + slot, so the item in
        // the request tells which slot it was taken from.
        for (SI32 s : {0, 1, 2, 6, 7, 8}) {
            v->GetPersonInfo()->clCharItem.clItem[s] = cltItem();
            v->GetPersonInfo()->clCharItem.clItem[s].siUnique = static_cast<SI16>(1000 + s);
            v->GetPersonInfo()->clCharItem.clItem[s].SetItemNum(1);
        }
        pvp->sent.clear();
        // A second roll is drawn only when an item is looted. The two script lengths prove that
        // together with ExpectAllDrawn: a roll of 70 must be the only one.
        Script(c.slot >= 0 ? std::vector<int>{c.roll, 19} : std::vector<int>{c.roll});
        pvp->PVPEndOperation(1, 2);
        ExpectAllDrawn();
        // The loot request goes out before the kill request, so the kill is the last entry in
        // either case and the only one when nothing is looted.
        ASSERT_EQ(pvp->sent.size(), c.slot >= 0 ? 2u : 1u) << c.roll;
        const std::vector<UI8>& kill = pvp->sent.back();
        ASSERT_EQ(kill.size(), 64u);
        EXPECT_EQ(GetPacketType(kill.data()), DBMSG_REQUEST_PVPKILL);
        EXPECT_EQ(v->siDeathCode, 8);
        // 0x20 is 32, so both sides end 10 lower, the winner as well as the loser.
        EXPECT_EQ(k->uiPVPMarkWord, 22u);
        EXPECT_EQ(v->uiPVPMarkWord, 22u);
        if (c.slot < 0) continue;
        const std::vector<UI8>& loot = pvp->sent[0];
        ASSERT_EQ(loot.size(), 244u);
        sDBRequest_PVPLootItem r;
        std::memcpy(&r, loot.data(), sizeof r);
        EXPECT_EQ(r.siSlot, c.slot) << c.roll;
        EXPECT_EQ(r.clLoserItem.siUnique, 1000 + c.slot);
    }
}

TEST_F(PVPEndTest, TheKillAndLootRequestsAreByteExact) {
    world.uiPVPSetting = 1;
    pvp->uiPVPLoot = 1;
    cltCharServer* k = Char(1, KIND_HERO, 10, 50);
    cltCharServer* v = Char(2, KIND_HERO, 10, 50);
    k->SetName("Win");
    v->SetName("Lose");
    k->uiPVPMarkWord = v->uiPVPMarkWord = 0x20;
    cltItem& item = v->GetPersonInfo()->clCharItem.clItem[2];
    item = cltItem();
    item.siUnique = 0x0203;
    item.SetItemNum(1);
    Script({0, 19});
    pvp->PVPEndOperation(1, 2);
    ASSERT_EQ(pvp->sent.size(), 2u);

    std::vector<UI8> loot(244, 0);
    // The size is in bytes 0 and 1 and the type in bytes 3 and 4, low byte first, so 0x32, 0x01 is
    // 0x0132. Byte 8 holds 20, the loser's person ID, and byte 12 the looted slot 2.
    const UI8 head[] = {244, 0, 0, 0x32, 0x01, 0, 1, 0, 20, 0, 0, 0, 2, 0};
    std::copy(std::begin(head), std::end(head), loot.begin());
    // item refers to the loser's own slot and is read after the kill, so the match also shows that
    // the slot still holds the item once the request has gone out.
    std::memcpy(&loot[16], &item, sizeof item);
    std::memcpy(&loot[101], "Lose", 4);
    loot[124] = 10;
    loot[128] = 15;  // the winner's first free inventory slot
    std::memcpy(&loot[132], &item, sizeof item);
    std::memcpy(&loot[216], "Win", 3);
    loot[236] = 2;
    loot[240] = 1;  // 19 is below 20
    EXPECT_EQ(pvp->sent[0], loot);

    std::vector<UI8> kill(64, 0);
    // Behind the header come the character numbers 1 and 2 at bytes 8 and 12, then the person IDs
    // 10 and 20 at bytes 16 and 20. The names follow at 24 and 44.
    const UI8 khead[] = {64, 0, 0, 117, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 10, 0, 0, 0, 20};
    std::copy(std::begin(khead), std::end(khead), kill.begin());
    std::memcpy(&kill[24], "Win", 3);
    std::memcpy(&kill[44], "Lose", 4);
    EXPECT_EQ(pvp->sent[1], kill);
}

TEST_F(PVPEndTest, ADuelEndClearsStatusesSendsResultsAndLogs) {
    RecordGifts({2781});
    // The duel log is written into this directory under a name built from the local date, so the
    // clock is faked to make the file name predictable.
    dir.MakeDir("Config");
    if (!MainManager<cltLog>(main.get())) main->Install(MainManagerMember<cltLog>(), new cltLog());
    platform::SYSTEMTIME now{};
    now.wYear = 2026, now.wMonth = 12, now.wDay = 27, now.wHour = 20;
    platform::SetFakeLocalTime(now);
    main->SetCountrySwitch(Switch_ValenTineWar, true);
    struct Case {
        SI32 loserLevel;
        bool rewarded;
    };
    main->CurrentClock = 70000;  // past the quest save's first minute
    // The winner has level 10. A loser of 21 is 11 levels away and brings no reward; one of 20 is
    // exactly 10 away and still does.
    for (const Case& c : {Case{21, false}, Case{20, true}}) {
        cltCharServer* w = Char(1, KIND_HERO, 10);
        cltCharServer* l = Char(2, KIND_HERO, c.loserLevel);
        // each side's duel-winning quest (clear kind 194)
        testsupport::GoingQuests quests;
        quests.Take(1, *w->GetPersonInfo(), 5, 194, 0, 3);
        quests.Take(2, *l->GetPersonInfo(), 5, 194, 0, 3);
        w->SetName("Ann");
        l->SetName("Bo");
        w->siDuelValue = 1, l->siDuelValue = 1;
        w->siDuelGroup = 1, l->siDuelGroup = 2;
        w->bDuelRewarded = false;
        // Placing the characters and handing out quests may have left messages behind. Everything
        // is cleared here, so the counts below cover the duel's end alone.
        w->clCalls.clear(), l->clCalls.clear(), Around(1).clear(), Around(2).clear(), Client(1).clear(), Client(2).clear();
        w->clStatus.siStatus |= 1 | 512, l->clStatus.siStatus |= 4;
        pvp->PVPEndOperation(1, 2);
        EXPECT_EQ(l->siDeathCode, 8);
        EXPECT_EQ(w->siDuelValue, 0);
        EXPECT_EQ(l->siDuelValue, -100);
        const bool gave = Gifts(1) == std::vector<std::string>{"Gift 2781 1 48"};
        // the winner's quest counts the win, saved; the loser's does not
        const auto saves = DBOfType(DBMSG_REQUEST_SETQUESTINFO);
        // The saves were copied out above; clearing the list keeps this round's save out of the
        // next round's count of one.
        dbSent.clear();
        EXPECT_EQ(gave, c.rewarded) << c.loserLevel;
        EXPECT_EQ(testsupport::GoingQuests::Count(*w->GetPersonInfo(), 5), 1);
        EXPECT_EQ(testsupport::GoingQuests::Count(*l->GetPersonInfo(), 5), 0);
        ASSERT_EQ(saves.size(), 1u);
        SI32 savedPerson = 0;
        std::memcpy(&savedPerson, saves[0].data() + 8, sizeof savedPerson);
        EXPECT_EQ(savedPerson, w->GetPersonID());
        // every lasting state lifted, each told off to the characters around (eight messages 231)
        for (cltCharServer* who : {w, l}) {
            // 0x3CF has eight bits set, one for each of the eight messages. The winner had only
            // bits 1 and 512 and the loser only 4, so the off messages go out whether or not a
            // state was on.
            EXPECT_EQ(who->clStatus.siStatus & 0x3CF, 0) << who->GetId();
            size_t offs = 0;
            for (const auto& m : Around(who->GetId()).All())
                offs += GetPacketType(m.bytes.data()) == GAMEMSG_RESPONSE_CHAR_EFFECT;
            EXPECT_EQ(offs, 8u) << who->GetId();
        }
        std::vector<SentAround::Msg> others;
        for (const auto& m : Around(1).All())
            if (GetPacketType(m.bytes.data()) != GAMEMSG_RESPONSE_CHAR_EFFECT) others.push_back(m);
        ASSERT_EQ(others.size(), 1u);
        EXPECT_TRUE(others[0].nearby);
        // Both sides get kind 3; byte 4 tells them apart, 4 for the winner and 5 for the loser.
        // Byte 8 is 1 and 2, which here equals the character number as well as the duel group.
        EXPECT_EQ(Bodies(w, GAMEMSG_RESPONSE_PVP_DUEL)[0],
                  (std::vector<UI8>{3, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                    0, 0, 0, 0, 0}));
        EXPECT_EQ(Bodies(l, GAMEMSG_RESPONSE_PVP_DUEL)[0][4], 5);
        EXPECT_EQ(Bodies(l, GAMEMSG_RESPONSE_PVP_DUEL)[0][8], 2);
    }
    ASSERT_TRUE(dir.Exists("Config/PVPLog_20261227.log"));
    // Searched as a part of the file, because the time that follows varies from the expected text.
    EXPECT_NE(dir.Read("Config/PVPLog_20261227.log").find(" PVPEND_DIE \tWINOPERSON : \t[Ann]\t \t LOSEPERSON2 : \t[Bo]\t Time"), std::string::npos);
}

TEST_F(PVPEndTest, AVillageWarVictoryGivesTheVillagesLivingPersonsExperience) {
    cltCharServer* k = Char(1, KIND_HERO, 12);
    k->GetPersonInfo()->clBI.siHomeVillage = 3;
    cltCharServer* mate = Char(2, KIND_HERO, 40);
    mate->GetPersonInfo()->clBI.siHomeVillage = 3;
    cltCharServer* dead = Char(3, KIND_HERO, 50);
    dead->GetPersonInfo()->clBI.siHomeVillage = 3;
    dead->SetLife(0);
    cltCharServer* other = Char(4, KIND_HERO, 50);
    other->GetPersonInfo()->clBI.siHomeVillage = 5;
    cltCharServer* target = Char(8500, KIND_WOLF, 10, 5, 7);
    target->GetPersonInfo()->clBI.siHomeVillage = 5;
    // Runs once before a war is declared, to show that killing a character of another village is
    // not enough by itself.
    pvp->VillageWarKillOperation(1, 8500);
    auto exp = [](cltCharServer* c) { return c->GetPersonInfo()->clIP.clCommon.siExp; };
    EXPECT_EQ(exp(k), 0);  // not at war
    // The index is the killer's village and the value its enemy: village 3 is at war with 5, the
    // village of the target.
    pvp->siVillageAtWarWith[3] = 5;
    pvp->VillageWarKillOperation(1, 8500);
    // Each person gets 100 times their own level, not the killer's: level 12 gives 1200 and level
    // 40 gives 4000. The dead villager and the one from village 5 get nothing.
    EXPECT_EQ(exp(k), 1200);
    EXPECT_EQ(exp(mate), 4000);
    for (cltCharServer* s : {dead, other}) EXPECT_EQ(exp(s), 0);
}

TEST_F(PVPEndTest, BlackArmyPointsByKindWithTheReform) {
    main->SetCountrySwitch(Switch_BlackWarReform, true);
    struct Case {
        const char* kind;
        SI32 points;
    };
    const Case cases[] = {{"KIND_NEWCATAR", 1},  {"KIND_NEWRIFLE", 2},  {"KIND_NEWDAEGUM", 3}, {"KIND_REDSHABEL", 8},
                          {"KIND_BLUESHABEL", 8}, {"KIND_BLACKBOSS", 20}, {"KIND_OTHER", 0}};
    for (const Case& c : cases) {
        main->hashValues.clear();
        // Only this one name resolves in each round, and it resolves to the wolf, so the same
        // monster stands for a different rank every time. The names have to be set before the
        // first kill reads them.
        main->hashValues[c.kind] = KIND_WOLF;
        MapWorld fresh;  // the kind numbers are looked up once per world
        ScriptedPVPEnd rules(*main, fresh);
        rules.bBlackWarRuns = true;
        cltCharServer* s = Char(1, KIND_HERO);
        s->GetPersonInfo()->clBI.siHomeVillage = 4;
        s->siWarPoints = 0, s->siWarKillScore = 0;
        Around(1).clear();
        Client(1).clear();
        cltCharServer* d = Char(8500, KIND_WOLF);
        d->uiEventMark = 2;
        rules.VillageWarKillOperation(1, 8500);
        EXPECT_EQ(s->siWarPoints, c.points) << c.kind;
        EXPECT_EQ(s->siPVPPoints, c.points) << c.kind;
        // The kill itself always counts as one, even for a kind that is worth no points.
        EXPECT_EQ(s->siWarKillScore, 1) << c.kind;
        // The same points go to the scorer and to the scorer's home village, number 4.
        EXPECT_EQ(rules.clWarScores.GetWarPoints(4), c.points) << c.kind;
        EXPECT_EQ(rules.bBlackWarBossKilled, c.points == 20) << c.kind;
        EXPECT_EQ(rules.siBlackWarKills, 1);
    }
}

TEST_F(PVPEndTest, TheWarScoreTableSortsItsFirst99) {
    cltVillageWarScores t;
    // The lead changes twice, village 5 with 10, then 7 with 30, then 5 again with 35, so a lookup
    // must go by village and not by row.
    t.AddWarPoints(5, 10);
    t.AddWarPoints(7, 30);
    t.AddWarPoints(5, 25);
    t.AddWarPoints(0, 99);
    t.AddWarPoints(100, 99);
    EXPECT_EQ(t.GetWarPoints(5), 35);
    EXPECT_EQ(t.GetWarPoints(7), 30);
    EXPECT_EQ(t.GetWarPoints(0), 0);
    // Shows that the points added for village 100, just past the end, did not land in the last
    // valid entry.
    EXPECT_EQ(t.GetWarPoints(99), 0);
}

TEST_F(PVPEndTest, ADuelRewardWithoutRoomGoesByPostAndEitherWayIsRecorded) {
    RecordGifts({2781});
    main->SetCountrySwitch(Switch_ValenTineWar, true);
    // The value says whether the winner has room: 0 fills the inventory and the reward goes by
    // post, 1 leaves it free and no request is sent. The levels are 2 apart, so the reward is due
    // both times.
    for (const SI32 answer : {0, 1}) {
        cltCharServer* w = Char(1, KIND_HERO, 10);
        cltCharServer* l = Char(2, KIND_HERO, 12);
        w->SetName("Ann");
        w->siDuelValue = 1, l->siDuelValue = 1;
        w->siDuelGroup = 1, l->siDuelGroup = 2;
        w->bDuelRewarded = false;
        // no room: the own inventory full of another item
        if (answer == 0)
            for (SI32 slot = PERSONITEM_INV0; slot < PERSONITEM_HORSE0; ++slot) w->GetPersonInfo()->clCharItem.clItem[slot].InitUnique(1);
        pvp->sent.clear();
        pvp->rewards.clear();
        pvp->PVPEndOperation(1, 2);
        // Set on both paths, so a reward sent by post counts as given just like one put into the
        // inventory.
        EXPECT_TRUE(w->bDuelRewarded);
        EXPECT_EQ(pvp->rewards, (std::vector<std::pair<SI32, SI32>>{{w->GetPersonID(), 1}})) << answer;
        if (answer == 1) {
            EXPECT_TRUE(pvp->sent.empty());
            continue;
        }
        ASSERT_EQ(pvp->sent.size(), 1u);
        const std::vector<UI8>& post = pvp->sent[0];
        ASSERT_EQ(post.size(), 124u);
        // Reads a 32-bit number from any offset by copying, since the byte buffer need not be
        // aligned for it.
        auto at = [&post](size_t offset) {
            SI32 v = 0;
            std::memcpy(&v, &post[offset], sizeof v);
            return v;
        };
        EXPECT_EQ(post[0] | post[1] << 8, 124);
        EXPECT_EQ(post[3] | post[4] << 8, 1820);
        EXPECT_EQ(at(8), 48);  // the reward's notice
        EXPECT_EQ(at(12), w->GetPersonID());
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&post[16])), "Ann");  // the winner's name
        EXPECT_EQ(post[36] | post[37] << 8, 2781);
    }
}

TEST_F(PVPEndTest, TheMonsterAttackCountsOnlyItsOwnMonsters) {
    Char(1, KIND_HERO);
    // Identity 11 marks the wolf as a monster of the attack. The dog below has no identity, so its
    // death must not be counted.
    Char(8500, KIND_WOLF, 10, 5, 11);
    Char(8501, KIND_DOG);
    pvp->VillageWarKillOperation(1, 8500);
    pvp->VillageWarKillOperation(1, 8501);
    EXPECT_EQ(pvp->attackKills, std::vector<SI32>{KIND_WOLF});
}

TEST_F(PVPEndTest, TheMoonAsksForItsRabbitsAndGetsNone) {
    // The rules look up their kinds by name, so both names are bound before the first kill: the
    // wolf becomes the moon and the dog its rabbit.
    main->hashValues["KIND_MOON"] = KIND_WOLF;
    main->hashValues["KIND_COSMOSRABBIT2"] = KIND_DOG;
    Char(1, KIND_HERO);
    Char(8500, KIND_WOLF);
    const SI32 before = cm->GetIDManager()->GetActiveNum();
    pvp->VillageWarKillOperation(1, 8500);
    ASSERT_EQ(pvp->asked.size(), 1u);
    EXPECT_EQ(pvp->asked[0], (std::pair<SI32, SI32>{KIND_DOG, 100}));
    // The number of character IDs in use is the same as before the kill: 100 rabbits were asked
    // for and none was created.
    EXPECT_EQ(cm->GetIDManager()->GetActiveNum(), before);
}

TEST_F(PVPEndTest, AnInstanceMonsterRaisesTheNamedMapsTotals) {
    main->hashValues["KIND_GMONBONUS"] = KIND_DOG;
    cltCharServer* k = Char(1, KIND_HERO);
    k->siKillBonus = 3;
    cltCharServer* d = Char(8500, KIND_WOLF, 10, 5, 10);
    d->siIdentityPoints = 40;
    // The monster dies on map 5, but the totals are kept under the map this value names, 77.
    pvp->mapValues[5] = 77;
    pvp->VillageWarKillOperation(1, 8500);  // map 77 is missing: nothing
    EXPECT_EQ(pvp->clMapTotals[77].siPoints, 0);
    EXPECT_EQ(pvp->clMapTotals[77].siKills, 0);
    pvp->existing[77] = true;
    pvp->VillageWarKillOperation(1, 8500);
    EXPECT_EQ(pvp->clMapTotals[77].siPoints, 40);
    // The killer's bonus of 3 is the number of kills credited. With a bonus of 0 the kill still
    // counts as one, which takes the total from 3 to 4 further down.
    EXPECT_EQ(pvp->clMapTotals[77].siKills, 3);
    k->siKillBonus = 0;
    pvp->VillageWarKillOperation(1, 8500);
    EXPECT_EQ(pvp->clMapTotals[77].siKills, 4);
    EXPECT_TRUE(pvp->topUps.empty());

    // the bonus monster has the instance manager top up the monsters of its own map
    Char(8501, KIND_DOG, 10, 5, 10);
    pvp->VillageWarKillOperation(1, 8501);
    // The list names map 5, where the bonus monster died, and not map 77, which holds the totals.
    EXPECT_EQ(pvp->topUps, std::vector<SI32>{5});
    pvp->existing.clear();
    pvp->VillageWarKillOperation(1, 8501);  // nothing of the step without map 77
    EXPECT_EQ(pvp->topUps.size(), 1u);
}

// The map an instance monster's kill counts for is the head its map record names.
TEST_F(PVPEndTest, AnInstanceMapsTotalsGoToTheParentMapItsRecordNames) {
    // Uses the plain rules instead of the scripted ones, so the parent and the existence of the
    // map come from the map manager's own records.
    cltPVPEnd plain(*main, world);
    Char(1, KIND_HERO);
    Char(8500, KIND_WOLF, 10, 5, 10)->siIdentityPoints = 40;
    cltMapManager* maps = MainManager<cltMapManager>(main.get());
    sMapInfoColumns columns{};
    columns.siParent = 9;  // a head whose map is not loaded
    maps->SetMapInfo(5, columns);
    plain.VillageWarKillOperation(1, 8500);
    EXPECT_EQ(plain.clMapTotals[9].siPoints, 0);
    columns.siParent = 5;
    maps->SetMapInfo(5, columns);
    plain.VillageWarKillOperation(1, 8500);
    EXPECT_EQ(plain.clMapTotals[5].siPoints, 40);
    EXPECT_EQ(plain.clMapTotals[5].siKills, 1);
}

TEST_F(PVPEndTest, OnAMotherMap4InstanceTheKillerScoresAndTheServerEventRecordsItWithItsSwitch) {
    cltCharServer* k = Char(1, KIND_HERO);
    cltCharServer* d = Char(8500, KIND_WOLF, 10, 5, 10);
    d->siIdentityPoints = 40;
    pvp->mapValues[5] = 77;
    pvp->existing[77] = true;
    pvp->VillageWarKillOperation(1, 8500);  // another mother map: no points for the killer
    EXPECT_EQ(k->siPointTotal, 0);
    // Points for the killer depend on the parent of the totals map: 77 has to belong to 4. An
    // unlisted parent answers 0, which is why the kill before earned nothing.
    pvp->parents[77] = 4;
    pvp->VillageWarKillOperation(1, 8500);
    EXPECT_EQ(k->siPointTotal, 40);
    EXPECT_TRUE(pvp->eventPoints.empty());  // the switch is off
    main->SetCountrySwitch(Switch_Server_Event, true);
    pvp->VillageWarKillOperation(1, 8500);
    EXPECT_EQ(k->siPointTotal, 80);
    // One entry of 40, though the killer's total is 80: the kill made before the switch was on is
    // not recorded afterwards.
    EXPECT_EQ(pvp->eventPoints, (std::vector<std::pair<SI32, SI64>>{{k->GetPersonID(), 40}}));
}

TEST_F(PVPEndTest, AVillageEventMonsterNamesItsVillageAndSlot) {
    Char(1, KIND_HERO);
    if (!cm->GetChar(8500)) AddOwnSlot(8500);
    sCharIdentity identity;
    // Two numbers share one value: the low 16 bits hold the village and the high 16 bits the slot.
    // Char can set only the identity byte, so this monster is placed directly.
    identity.Set(9, (7 << 16) | 2, 0);  // village 2, slot 7
    Place(8500, 8500, KIND_WOLF, 10, 10, &identity);
    Char(8501, KIND_WOLF);  // no identity: not the event's
    pvp->VillageWarKillOperation(1, 8500);
    pvp->VillageWarKillOperation(1, 8501);
    EXPECT_EQ(pvp->villageKills, (std::vector<std::vector<SI32>>{{2, 7, 8500}}));
}

TEST_F(PVPEndTest, ASecondWarKillLowersItsSideAndScoresByKind) {
    main->hashValues["KIND_CATAR"] = KIND_WOLF;
    main->hashValues["KIND_BLACKBOSS"] = KIND_DOG;
    cltCharServer* s = Char(1, KIND_HERO);
    s->siWar2Deaths = 4, s->siWar2Counter = 6;
    // Puts a new monster of the given kind and side in slot 8500, replacing the one before it.
    auto monster = [&](SI32 kind, SI16 side) {
        if (!cm->GetChar(8500)) AddOwnSlot(8500);
        sCharIdentity identity;
        // The cast to UI16 keeps a side of -1 within the low 16 bits, as 0xFFFF, instead of
        // letting its sign fill the upper half too.
        identity.Set(6, static_cast<UI16>(side), 0);
        Place(8500, 8500, kind, 10, 10, &identity);
    };
    // Entry 3 ties the wolf to the counter with the same index in each side's siKindCount.
    pvp->siSecondWarKind[3] = KIND_WOLF;
    pvp->clSecondWar[1].siKindCount[3] = 1;
    pvp->clSecondWar[1].siMonsters = 1;
    monster(KIND_WOLF, 1);
    pvp->VillageWarKillOperation(1, 8500);  // the war does not run: nothing
    EXPECT_EQ(s->siWar2Score, 0);
    EXPECT_EQ(pvp->clSecondWar[1].siMonsters, 1);

    pvp->bSecondWarRuns = true;
    pvp->VillageWarKillOperation(1, 8500);
    pvp->VillageWarKillOperation(1, 8500);  // the counters stop at 0
    EXPECT_EQ(pvp->clSecondWar[1].siKindCount[3], 0);
    EXPECT_EQ(pvp->clSecondWar[1].siMonsters, 0);
    // Each of the two kills scores 1, although the side's counters had already reached 0 with the
    // first.
    EXPECT_EQ(s->siWar2Score, 2);
    const auto records = Bodies(s, GAMEMSG_RESPONSE_PVP_RECORD);
    ASSERT_EQ(records.size(), 2u);
    sMsgPVPRecord r;
    std::memcpy(&r, records[1].data(), sizeof r);
    EXPECT_EQ(r.uiKind, PVPRECORD_SECONDWAR);
    EXPECT_EQ(r.siScore, 2);
    EXPECT_EQ(r.siDeaths, 4);
    EXPECT_EQ(r.siCounter, 6);

    monster(KIND_DOG, 0);
    pvp->VillageWarKillOperation(1, 8500);
    // The boss adds 20 to the 2 points already there. Only its own side, 0, changes to boss state
    // 2.
    EXPECT_EQ(s->siWar2Score, 22);
    EXPECT_EQ(pvp->clSecondWar[0].siBossState, 2);
    EXPECT_EQ(pvp->clSecondWar[1].siBossState, 0);

    monster(KIND_DOG, -1);  // a negative side: nothing
    pvp->VillageWarKillOperation(1, 8500);
    EXPECT_EQ(s->siWar2Score, 22);
}

TEST_F(PVPEndTest, TheServerEventsQuestMonstersCountForTheScorer) {
    // the killer is a summon: its owner scores
    Char(3, KIND_HERO);
    // Owner and summon must name each other: character 3 is placed again with 8600 as its summon,
    // and the identity below names 3 and person 30 as owner. The ASSERT further down makes sure
    // the link holds before any kill.
    Place(3, 3, KIND_HERO, 10, 10, nullptr, 8600, 30);
    sCharIdentity identity{};
    identity.uiIdentity = IDENTITY_SUMMON;
    identity.siOwnerCharUnique = 3;
    identity.siOwnerPersonID = 30;
    if (!cm->GetChar(8600)) AddOwnSlot(8600);
    ASSERT_EQ(Place(8600, 8600, KIND_DOG, 10, 10, &identity)->GetParentCharId(), 3);
    for (UI8 mark : {0, 2, 4, 5}) {
        Char(8500, KIND_WOLF)->uiEventMark = mark;
        pvp->VillageWarKillOperation(8600, 8500);
    }
    // Marks 0 and 2 leave no entry, while 4 and 5 count one each. The last number is 3, the owner,
    // though 8600 made the kill.
    EXPECT_EQ(pvp->questKills, (std::vector<std::vector<SI32>>{{4, 1, 8500, 3}, {5, 1, 8500, 3}}));
}

}  // namespace
