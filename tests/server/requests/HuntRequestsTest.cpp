// The hunting grounds: the entry only of the sender's own village's ready ground, the chief's monster
// lines within their counts and the total of 60, the doll stock's limit and the room an outgoing
// stack needs; the instant-dungeon boards' requests and the status of the guilds inside.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "NLib/Managers.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/DbMsg1700Hunt.h"
#include "common/protocol/DbMsg9000NewMarket.h"
#include "common/protocol/Msg1900HuntRequests.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltGuildManager.h"
#include "NLib/Services.h"
#include "common/services/ServerCore.h"
#include "common/systems/cltHuntManager.h"
#include "server/requests/HuntRequests.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// In the hunt message to the database the person id stands at 8 and the character id at 12.
// Different values show up a swap of the two.
constexpr SI32 kId = 5, kPid = 990;
constexpr SI32 kVillage = 7;  // the test map's village
constexpr SI32 kWolf = 40, kBear = 41;
constexpr SI32 kFox = 42;
// These must stay 9000 above their kinds, since GetDollUnique works the number out: wolf 40 gives
// 9040. Otherwise a monster line would find no dolls in the stock.
constexpr SI16 kWolfDoll = 9040, kBearDoll = 9041, kFoxDoll = 9042;

// A kind's doll is 9000 + kind.
class DollWorld : public cltHuntWorld {
public:
    // Apart from GetDollUnique the world gives idle answers: no characters, no hunt maps, no
    // monsters, chief 0 and a constant Rand. A test of spawning, warping or experience would need
    // a world that does more.
    void ForEachChar(const std::function<void(const sChar&)>&) override {}
    bool IsHuntMap(SI32) override { return false; }
    bool GetMapSize(SI32, SI32&, SI32&) override { return false; }
    bool FindEmptyPosNear(SI32, SI32, SI32, SI32, SI32&, SI32&) override { return false; }
    SI32 MakeMonster(SI32, SI32, SI32, SI32) override { return 0; }
    void RemoveMapMonsters(SI32) override {}
    void WarpToGate(SI32, SI32) override {}
    SI32 GetChiefPersonId(SI32) override { return 0; }
    void GiveExp(SI32, SI64) override {}
    // Ties a monster line to the stock that feeds it: the line names a kind, the stock holds item
    // uniques.
    SI32 GetDollUnique(SI32 kind) override { return 9000 + kind; }
    bool IsJoker(SI32) override { return false; }
    SI32 Rand() override { return 0; }
};

// Tests write monster lines and doll stock straight into the village's ground, standing in for the
// database's results, then send requests as the chief and count what goes out. The dungeon tests
// build on the same set-up.
class HuntRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        hunts = server->Install(MainManagerMember<cltHuntManager>(),
                                new cltHuntManager(nullptr, PROGRAMMODE_SERVER, 6, "Interface/Portrait/Portrait_House.bmp"));
        // The manager keeps working with this object of the fixture, and gets its doll numbers
        // from it.
        hunts->SetWorld(&world);
        // Makes a ground for village 7 alone. Village 8 has none, which the tests use as the other
        // village.
        hunts->MakeUnit(kVillage);
        items = testsupport::AddGiftItems(server.get(), {kWolfDoll, kBearDoll, kFoxDoll}, ITEMTYPE_DOLL);
        p = &Sender(kId, kPid, "Chief");
        // Rank 6 in village 7 makes the sender its chief. The same rank in another village doesn't
        // let him set lines here.
        p->character.GetPersonInfo()->clCharRank.Set(6, kVillage);
    }
    // Gives the live ground, not a copy. It can be called only once the village's unit has been
    // made.
    cltHuntPart& Part() { return *hunts->GetHuntUnit(kVillage)->Hunt(); }
    // The client's body has the level before the count, while clMonster and the database message
    // have the count first. Wolves at level 10 and count 30 are sent as 10, 30 but stored as
    // {kWolf, 30, 10}.
    void SetLine(SI32 kind, SI16 level, SI16 count, SI32 village = kVillage) {
        Send(kId, GAMEMSG_REQUEST_HUNT_SETMONSTER,
             BodyBuilder(12).Put<SI32>(0, village).Put<SI32>(4, kind).Put<SI16>(8, level).Put<SI16>(10, count).bytes);
    }
    // A running total: nothing is cleared, so the expected numbers grow through a test and a
    // refusal shows as an unchanged count.
    size_t Sent() { return Server().DBOn(0).size(); }

    DollWorld world;
    cltHuntManager* hunts = nullptr;
    cltItemManager* items = nullptr;
    servertest::OnlinePerson* p = nullptr;
};

// A hunting ground's drop turned into money waits in the ground's earnings for its periodic pass.
TEST_F(HuntRequest, TheGroundsEarningsTakeTheDropsTurnedIntoMoney) {
    MainService<cltServerCore>().AddHuntEarnings(kVillage, 21);
    MainService<cltServerCore>().AddHuntEarnings(kVillage, 4);
    MainService<cltServerCore>().AddHuntEarnings(kVillage + 1, 9);  // no hunting ground there
    // 21 + 4 = 25. The 9 for the village without a ground is dropped and doesn't land in this one.
    EXPECT_EQ(Part().siIncome, 25);
}

TEST_F(HuntRequest, OnlyTheOwnVillagesReadyGroundIsEntered) {
    // Five wolves at level 10, with four dolls to make them from: one short, so the ground isn't
    // ready.
    Part().clMonster[0] = {kWolf, 5, 10};
    Part().clDoll[0] = {kWolfDoll, 4};
    Send(kId, GAMEMSG_REQUEST_HUNT_ENTER, BodyBuilder(2).Put<SI16>(0, kVillage).bytes);
    EXPECT_EQ(server->clServerStatistics.siHuntVisits, 0) << "five to hunt, four dolls";
    // As many dolls as monsters is enough. The stock is filled before the other village is tried,
    // so that refusal can't come from a lack of dolls at home.
    Part().clDoll[0].siCount = 5;
    Send(kId, GAMEMSG_REQUEST_HUNT_ENTER, BodyBuilder(2).Put<SI16>(0, kVillage + 1).bytes);
    EXPECT_EQ(server->clServerStatistics.siHuntVisits, 0) << "another village's ground";
    Send(kId, GAMEMSG_REQUEST_HUNT_ENTER, BodyBuilder(2).Put<SI16>(0, kVillage).bytes);
    EXPECT_EQ(server->clServerStatistics.siHuntVisits, 1);
    // One entry raises both of the ground's counters as well as the server's statistic.
    EXPECT_EQ(Part().siValue[0], 1);
    EXPECT_EQ(Part().siValue[1], 1);
}

TEST_F(HuntRequest, MonsterLinesKeepTheirLimits) {
    // 100 dolls of each kind keep the stock out of the way, so the refusals below come from the
    // limits on level and count.
    Part().clDoll[0] = {kWolfDoll, 100};
    Part().clDoll[1] = {kBearDoll, 100};
    struct Case {
        SI32 kind;
        SI16 level, count;
        bool sent;
    };
    // 31 is over the 30 a line may have, and levels 0 and 101 lie just outside 1 to 100. The
    // accepted case has to stay last, because Sent adds up and an earlier success would spoil the
    // zeros after it.
    for (const Case& k : {Case{kWolf, 10, 31, false}, Case{kWolf, 0, 5, false}, Case{kWolf, 101, 5, false},
                          Case{kWolf, 10, 30, true}}) {
        SetLine(k.kind, k.level, k.count);
        EXPECT_EQ(Sent(), k.sent ? 1u : 0u) << k.count << " " << k.level;
    }
    const Bytes golden = BodyBuilder(28).Put<UI16>(0, 28).Put<UI16>(3, 1700).Put<SI32>(8, kPid).Put<SI32>(12, kId)
                             .Put<SI32>(16, kVillage).Put<SI16>(20, 0).Put<SI16>(22, kWolf).Put<SI16>(24, 30)
                             .Put<SI16>(26, 10).bytes;
    EXPECT_EQ(Server().DBOn(0).at(0), golden);
    // the database set it: 30 wolves in line 2, then bears
    Part().clMonster[2] = {kWolf, 30, 10};
    // Refused by the line's own limit of 30. The next one, with 30, brings the total to exactly 60
    // and is sent, which makes two requests with the golden one.
    SetLine(kBear, 10, 31);
    SetLine(kBear, 10, 30);
    EXPECT_EQ(Sent(), 2u) << "30 + 30 is the most";
    // Written by hand as if the database had set the bears too: 30 + 30 = 60, and the ground is
    // full.
    Part().clMonster[0] = {kBear, 30, 10};
    // Gives the fox its dolls, so the refusal of a single fox rests on the total, which would be
    // 61.
    Part().clDoll[2] = {kFoxDoll, 100};
    SetLine(kFox, 10, 1);
    EXPECT_EQ(Sent(), 2u) << "a new line over 60";
    SetLine(kWolf, 10, 20);
    ASSERT_EQ(Sent(), 3u) << "the same kind replaces its count";
    EXPECT_EQ(At<SI16>(Server().DBOn(0).back(), 20), 2);
    // Moves the sender's rank to village 8. The line is the one just accepted, so the rank's
    // village is what refuses it.
    p->character.GetPersonInfo()->clCharRank.Set(6, kVillage + 1);
    SetLine(kWolf, 10, 20);
    EXPECT_EQ(Sent(), 3u) << "not this village's chief";
}

TEST_F(HuntRequest, TheStockFillsToItsLimitAndTakingNeedsRoom) {
    // Room for 10 more up to the stock's 10,000. The request asks for 20 and is cut to 10 instead
    // of being refused.
    Part().clDoll[3] = {kWolfDoll, 9990};
    cltItem& held = p->character.GetPersonInfo()->clCharItem.clItem[20];
    held.siUnique = kWolfDoll;
    held.siItemNum = 50;
    Send(kId, GAMEMSG_REQUEST_HUNT_ITEMIN, BodyBuilder(12).Put<SI32>(0, kVillage).Put<SI32>(4, kWolfDoll)
                                              .Put<SI16>(8, 20).Put<SI16>(10, 20).bytes);
    ASSERT_EQ(Sent(), 1u);
    const Bytes in = Server().DBOn(0)[0];
    EXPECT_EQ(GetPacketType(in.data()), DBMSG_REQUEST_HUNTSTORAGEINPUT);
    EXPECT_EQ(At<SI16>(in, 16), 20);
    EXPECT_EQ(At<SI16>(in, 18), 3);
    EXPECT_EQ(At<SI16>(in, 26), 10) << "9,990 + 10 fills it";
    // Fills inventory slots 15 to 34, the giver's slot 20 included, with full stacks of another
    // doll. There is then neither an empty slot nor a stack to join.
    for (SI32 s = 15; s <= 34; ++s) {
        cltItem& it = p->character.GetPersonInfo()->clCharItem.clItem[s];
        it.siUnique = kBearDoll;
        it.siItemNum = 10000;
    }
    const Bytes take = BodyBuilder(12).Put<SI32>(0, kVillage).Put<SI32>(4, kWolfDoll).Put<SI16>(8, 5).Put<SI16>(10, 3).bytes;
    Send(kId, GAMEMSG_REQUEST_HUNT_ITEMOUT, take);
    EXPECT_EQ(Sent(), 1u) << "no room";
    // Frees just the last of the filled slots, so the search has to go through to the end, and the
    // request names 34.
    p->character.GetPersonInfo()->clCharItem.clItem[34].Init();
    Send(kId, GAMEMSG_REQUEST_HUNT_ITEMOUT, take);
    ASSERT_EQ(Sent(), 2u);
    const Bytes out = Server().DBOn(0)[1];
    EXPECT_EQ(GetPacketType(out.data()), DBMSG_REQUEST_HUNTSTORAGEOUTPUT);
    EXPECT_EQ(At<SI16>(out, 16), 3);
    EXPECT_EQ(At<SI16>(out, 18), 34);
}

TEST_F(HuntRequest, TheInstantDungeonBoardsAskTheDatabase) {
    Send(kId, GAMEMSG_REQUEST_INSTANTDUNGEON_HALLOFFAME, BodyBuilder(4).Put<SI32>(0, 3).bytes);
    Send(kId, GAMEMSG_REQUEST_INSTANTDUNGEON_RANKING, BodyBuilder(4).Put<UI8>(0, 2).Put<SI16>(2, 4).bytes);
    const auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 2u);
    // Both packets are compared whole. The first carries the client's 3 on at 12; the second
    // widens the client's 16-bit 4 at offset 2 to 32 bits at 12.
    EXPECT_EQ(sent[0], BodyBuilder(20).Put<UI16>(0, 20).Put<UI16>(3, 8926).Put<UI16>(6, kId).Put<UI16>(8, 1)
                           .Put<SI32>(12, 3).Put<UI8>(16, 10).bytes);
    EXPECT_EQ(sent[1], BodyBuilder(16).Put<UI16>(0, 16).Put<UI16>(3, 8928).Put<UI16>(6, kId).Put<UI16>(8, 1)
                           .Put<UI8>(10, 2).Put<SI32>(12, 4).bytes);
}

// Map 320 and its copies 321.., each held by guild 50 + its index; an instance of kind 1 is a guild's.
class DungeonStatus : public HuntRequest {
protected:
    void SetUp() override {
        HuntRequest::SetUp();
        // The map manager is one the server already has. The guild manager isn't, and has to be
        // installed.
        maps = MainManager<cltMapManager>(server.get());
        guilds = server->Install(MainManagerMember<cltGuildManager>(), new cltGuildManager(cm, PROGRAMMODE_SERVER, 17, ""));
    }
    // Mother 0 makes the original dungeon; otherwise the map is also registered as a copy of its
    // mother. The values follow from the index: map 322 belongs to guild 372, started 3 seconds
    // ago and scores 3220. Without a guild the owner key stays but leads to nobody.
    void AddDungeon(SI32 mapIndex, SI32 mother, bool withGuild = true) {
        sMapInfoColumns c{};
        c.siMapType = 1;
        c.siInstanceKind = 1;
        c.siMother = mother;
        maps->SetMapInfo(mapIndex, c);
        if (mother != 0) maps->AddCloneMap(mother, mapIndex);
        auto* map = new cltMapCommon();
        map->clInstance.siOwnerKey = 50 + mapIndex;
        // Counts from 319 so that map 320 has run for 1000 ms and each further one a second
        // longer. Each entry's time thereby tells which map it came from.
        map->clInstance.uiStartTime = server->CurrentClock - 1000 * (mapIndex - 319);
        map->clInstance.siScore = mapIndex * 10;
        // A failing ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(maps->SetMap(mapIndex, map));
        if (!withGuild) return;
        cltGuild g;
        g.Init();
        g.siUnique = 50 + mapIndex;
        // Copies at most one byte less than the field and so leaves its last byte as Init set it.
        std::strncpy(g.szName, ("Guild" + std::to_string(mapIndex)).c_str(), sizeof g.szName - 1);
        g.siMark = mapIndex - 300;
        ASSERT_TRUE(guilds->AddGuild(&g));
    }
    // No answer gives an empty vector, while an answer always gives the full table, however many
    // entries are in use. The checks are EXPECT because ASSERT can't be used in a function that
    // returns a value.
    std::vector<sInstantDungeonStatus> Ask() {
        Send(kId, GAMEMSG_REQUEST_INSTANTDUNGEON_STATUS, BodyBuilder(4).bytes);
        const auto out = p->TakeSent();
        if (out.empty()) return {};
        EXPECT_EQ(out.size(), 1u);
        EXPECT_EQ(GetPacketType(out[0].data()), GAMEMSG_RESPONSE_INSTANTDUNGEON_STATUS);
        // 5 header bytes and 192 for the table. The size is the same with one dungeon or ten.
        EXPECT_EQ(out[0].size(), 197u);
        std::vector<sInstantDungeonStatus> entries(kInstantDungeonStatusEntries);
        std::memcpy(entries.data(), out[0].data() + kPacketHeaderSize, kInstantDungeonStatusBody);
        return entries;
    }

    cltMapManager* maps = nullptr;
    cltGuildManager* guilds = nullptr;
};

TEST_F(DungeonStatus, NothingWithoutTheDungeonMap) {
    // With no dungeon map set the server sends no packet at all, not a table of blank entries.
    EXPECT_TRUE(Ask().empty());
}

TEST_F(DungeonStatus, TheDungeonsGuildFirstThenItsCopiesUpToSix) {
    AddDungeon(320, 0);
    auto entries = Ask();
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_STREQ(entries[0].szGuildName, "Guild320");
    EXPECT_EQ(entries[0].siMark, 20);
    // 30 minutes are 1,800,000 ms, and this dungeon started 1000 ms ago. The exact match needs
    // CurrentClock to stand still between AddDungeon and the request.
    EXPECT_EQ(entries[0].uiTimeMs, 1800000u - 1000u);
    EXPECT_EQ(entries[0].siScore, 3200);
    EXPECT_EQ(entries[1].szGuildName[0], 0) << "no copies";

    AddDungeon(321, 320, false);  // its guild is gone
    // Nine more copies, so there are far more than the table has room for.
    for (SI32 m = 322; m <= 330; ++m) AddDungeon(m, 320);
    entries = Ask();
    ASSERT_EQ(entries.size(), 6u);
    // 321 is skipped without leaving a gap, so 322 moves up behind the original. Five copies fit
    // after it, and the list ends at 326.
    const char* names[] = {"Guild320", "Guild322", "Guild323", "Guild324", "Guild325", "Guild326"};
    for (SI32 i = 0; i < 6; ++i) EXPECT_STREQ(entries[i].szGuildName, names[i]) << i;
    // Map 326 started (326 - 319) * 1000 = 7000 ms ago.
    EXPECT_EQ(entries[5].uiTimeMs, 1800000u - 7000u);
    EXPECT_EQ(entries[5].siScore, 3260);
}

}  // namespace
