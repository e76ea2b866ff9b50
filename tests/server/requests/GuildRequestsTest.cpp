// The guild requests: who may found, join, accept, remove, leave, appoint and spread the status
// points, the capacity by level, the hall chief's fee, and the answers' and records' sizes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg2700Guild.h"
#include "common/protocol/Msg2900GuildBodies.h"
#include "common/protocol/Msg2900GuildHouseRequests.h"
#include "common/protocol/Msg2900GuildInfoBodies.h"
#include "common/protocol/Msg2900MyGuildRequests.h"
#include "common/records/DateMoney.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltGuildManager.h"
#include "common/systems/cltRankManager.h"
#include "tests/server/requests/support/RequestHarness.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// Sends guild requests from a master, a second master, a plain member and an outsider, and checks
// which become database records and how their bytes are laid out. The fixture builds one level 5
// guild in a village with a guild hall and hands it to the guild manager. Tests then change that
// guild through TheGuild() to reach a limit. A request only sends a record and leaves the guild as
// it is, so a test that needs the later state sets it by hand. A dropped request shows as a count
// that did not grow.
constexpr SI32 kGuild = 51;
constexpr SI32 kMasterPid = 100, kDeputyPid = 101, kMemberPid = 102, kApplicantPid = 103, kOutsiderPid = 104;
constexpr SI32 kMasterId = 4, kDeputyId = 5, kMemberId = 6, kOutsiderId = 7;
constexpr SI32 kGuildHallKind = 170;

class GuildRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        // Villages come first: the hall is added to the village's slots before MakeUnit gives that
        // village its guild hall unit, which the fee test writes into.
        villages = server->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager(PROGRAMMODE_SERVER));
        server->Install(MainManagerMember<cltStrKindSet>(), new cltStrKindSet())->Build();
        // 17 is also the rank kind the tests hand to SetRank together with the village to name the
        // hall's chief, so the two numbers must stay the same.
        guilds = server->Install(MainManagerMember<cltGuildManager>(), new cltGuildManager(cm, PROGRAMMODE_SERVER, 17, ""));
        ranks = server->Install(MainManagerMember<cltRankManager>(), new cltRankManager());
        villages->AddVillage(kHere, "V", 1, 1, 0, 0, false, false);
        villages->AddVillage(kNoHall, "W", 1, 1, 0, 0, false, false);
        villages->GetVillage(kHere)->clStrSlots.Add(kGuildHallKind, 0);
        guilds->MakeUnit(kHere);
        server->clDate.Set(10, 3, 4, 0, 0);
        cltGuild g = Guild();
        ASSERT_TRUE(guilds->AddGuild(&g));
        master = &Member(kMasterId, kMasterPid, "Master", GUILD_GRADE_MASTER);
        deputy = &Member(kDeputyId, kDeputyPid, "Deputy", GUILD_GRADE_DEPUTY);
        member = &Member(kMemberId, kMemberPid, "Member", 2);
        outsider = &Sender(kOutsiderId, kOutsiderPid, "Outsider");
        Level(*outsider, 40);
    }
    // Three members with the grades 1 (master), 4 (second master) and 2 (plain), plus one
    // applicant. Level 5 is also the sum the status points must reach, and status 1 marks a
    // registered guild.
    static cltGuild Guild() {
        cltGuild g;
        g.Init();
        g.siUnique = kGuild;
        std::strncpy(g.szName, "Guildname", sizeof g.szName);
        g.siVillageUnique = kHere;
        g.siMasterPersonID = kMasterPid;
        g.siLevel = 5;
        g.uiStatus = 1;
        const std::pair<SI32, UI8> members[] = {{kMasterPid, 1}, {kDeputyPid, 4}, {kMemberPid, 2}};
        for (SI32 i = 0; i < 3; ++i) {
            g.clMember[i].siPersonID = members[i].first;
            g.clMember[i].uiGrade = members[i].second;
            // The entries are called M0 to M2, unlike the online characters' names, so an answer
            // shows which of the two sources it used.
            std::snprintf(g.clMember[i].szName, sizeof g.clMember[i].szName, "M%d", i);
        }
        g.clApplicant[0].siPersonID = kApplicantPid;
        return g;
    }
    // Membership is kept twice: here in the person's own record, and as an entry in the guild.
    // Both have to give the same guild and grade at the start.
    servertest::OnlinePerson& Member(SI32 id, SI32 pid, const char* name, UI8 grade) {
        servertest::OnlinePerson& p = Sender(id, pid, name);
        p.character.GetPersonInfo()->clBI.clGuild.Set(grade, kHere, kGuild, "Guildname", 1, 0, 0, 0);
        return p;
    }
    static void Level(servertest::OnlinePerson& p, SI32 level) { p.character.GetPersonInfo()->clIP.clCommon.siLevel = level; }
    cltGuild& TheGuild() { return *guilds->GetGuild(kGuild); }
    // Keeps the session 0 records of one type in sending order, so a test can index them without
    // minding other records.
    std::vector<Bytes> DB(UI16 type) {
        std::vector<Bytes> out;
        for (const Bytes& b : Server().DBOn(0))
            if (GetPacketType(b.data()) == type) out.push_back(b);
        return out;
    }
    // Counts the records of all sessions and types, so 0 proves that nothing went out at all.
    size_t Sent() { return Server().dbSent.size(); }
    void Clear() { Server().dbSent.clear(); }
    static Bytes Two(SI32 a, SI32 b) { return BodyBuilder(8).Put(0, a).Put(4, b).bytes; }

    static constexpr SI32 kHere = kMapType;
    static constexpr SI32 kNoHall = 3;
    cltVillageManager* villages = nullptr;
    cltGuildManager* guilds = nullptr;
    cltRankManager* ranks = nullptr;
    servertest::OnlinePerson *master = nullptr, *deputy = nullptr, *member = nullptr, *outsider = nullptr;
};

// The outsider's level goes back to 40 before the next tries, which leaves the missing hall and
// the existing membership as their only obstacles.
TEST_F(GuildRequest, FoundingNeedsLevel40NoGuildAndAHall) {
    const Bytes body = BodyBuilder(20).Put<SI32>(0, kHere).Text(4, "Newguild").bytes;
    Level(*outsider, 39);
    Send(kOutsiderId, GAMEMSG_REQUEST_GUILD_CREATE, body);
    EXPECT_EQ(Sent(), 0u) << "level 39";
    Level(*outsider, 40);
    Send(kOutsiderId, GAMEMSG_REQUEST_GUILD_CREATE, BodyBuilder(20).Put<SI32>(0, kNoHall).Text(4, "Newguild").bytes);
    Send(kMemberId, GAMEMSG_REQUEST_GUILD_CREATE, body);
    EXPECT_EQ(Sent(), 0u) << "a village without a guild hall, a founder in a guild";
    Send(kOutsiderId, GAMEMSG_REQUEST_GUILD_CREATE, body);
    const std::vector<Bytes> sent = DB(DBMSG_REQUEST_GUILD_CREATEGUILD);
    ASSERT_EQ(sent.size(), 1u);
    const Bytes golden = {40, 0, 0, 0x8C, 0x0A, 0, 0, 0, 104, 0, 0, 0, 7, 0, 0, 0, 7, 0, 0, 0,
                          'N', 'e', 'w', 'g', 'u', 'i', 'l', 'd', 0, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(sent[0].size(), 40u);
    // The first 36 bytes are fixed; the last four hold the game date and are compared with the
    // server's own date word.
    EXPECT_EQ(Bytes(sent[0].begin(), sent[0].begin() + 36), golden);
    EXPECT_EQ(At<UI32>(sent[0], 36), server->clDate.GetWord());
}

// Level 0 has no room at all, levels 2 and 3 give 8 and level 7 gives 10. From 73 up the tried
// levels all give 32, so a rising level cannot push the count past the clMember entries.
TEST_F(GuildRequest, CapacityByLevelIsCappedAtTheMemberEntries) {
    const std::pair<SI32, SI32> table[] = {{0, 0}, {2, 8}, {3, 8}, {7, 10}, {73, 32}, {76, 32}, {84, 32}, {85, 32}};
    for (const auto& [level, capacity] : table) {
        TheGuild().siLevel = level;
        EXPECT_EQ(TheGuild().GetMaxMemberCount(), capacity) << "level " << level;
    }
}

TEST_F(GuildRequest, AcceptingNeedsAnApplicantAndRoom) {
    TheGuild().siLevel = 2;
    // Together with the three members of the fixture this fills entries 0 to 7, the 8 places of
    // level 2.
    for (SI32 i = 3; i < 8; ++i) TheGuild().clMember[i].siPersonID = 200 + i;
    Send(kMasterId, GAMEMSG_REQUEST_GUILD_CONFIRMMEMBER, Two(1, kApplicantPid));
    EXPECT_EQ(Sent(), 0u) << "8 of 8 members at level 2";
    // Makes room again, so that the next two refusals come from the person named and from the
    // sender, not from a full guild.
    TheGuild().clMember[7].siPersonID = 0;
    Send(kMasterId, GAMEMSG_REQUEST_GUILD_CONFIRMMEMBER, Two(1, kOutsiderPid));
    Send(kMemberId, GAMEMSG_REQUEST_GUILD_CONFIRMMEMBER, Two(1, kApplicantPid));
    EXPECT_EQ(Sent(), 0u) << "not an applicant; a plain member deciding";
    // The first number is the decision. 7 is neither yes nor no, yet the record goes out with 0,
    // so only an exact 1 can let somebody in.
    Send(kDeputyId, GAMEMSG_REQUEST_GUILD_CONFIRMMEMBER, Two(7, kApplicantPid));
    const std::vector<Bytes> sent = DB(DBMSG_REQUEST_GUILD_CONFIRMJOIN);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 24u);
    EXPECT_EQ(At<SI32>(sent[0], 8), kDeputyPid);
    EXPECT_EQ(At<SI32>(sent[0], 16), 0) << "a decision other than 1 goes as a refusal";
    EXPECT_EQ(At<SI32>(sent[0], 20), kApplicantPid);
}

// The request that answers applicants also removes members: decision 0 with a member's person
// takes him out. The second master may do that to a plain member, but the master is out of reach
// for everyone, himself included.
TEST_F(GuildRequest, NobodyRemovesTheMaster) {
    Send(kDeputyId, GAMEMSG_REQUEST_GUILD_CONFIRMMEMBER, Two(0, kMasterPid));
    Send(kMasterId, GAMEMSG_REQUEST_GUILD_CONFIRMMEMBER, Two(0, kMasterPid));
    EXPECT_EQ(Sent(), 0u);
    Send(kDeputyId, GAMEMSG_REQUEST_GUILD_CONFIRMMEMBER, Two(0, kMemberPid));
    EXPECT_EQ(DB(DBMSG_REQUEST_GUILD_CONFIRMJOIN).size(), 1u);
}

// The person at byte 8 is the sender, so one can only take oneself out. The outsider, who has no
// guild, is dropped like the master.
TEST_F(GuildRequest, TheMasterCannotLeaveASecondMasterCan) {
    const Bytes body = BodyBuilder(4).Put<SI32>(0, kGuild).bytes;
    Send(kMasterId, GAMEMSG_REQUEST_GUILD_LEAVE, body);
    Send(kOutsiderId, GAMEMSG_REQUEST_GUILD_LEAVE, body);
    EXPECT_EQ(Sent(), 0u);
    Send(kDeputyId, GAMEMSG_REQUEST_GUILD_LEAVE, body);
    const std::vector<Bytes> sent = DB(DBMSG_REQUEST_GUILD_LEAVEGUILD);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 16u);
    EXPECT_EQ(At<SI32>(sent[0], 8), kDeputyPid);
    EXPECT_EQ(At<SI32>(sent[0], 12), kGuild);
}

TEST_F(GuildRequest, OneSecondMasterAndRemovalNeedsGrade4) {
    auto body = [](SI32 pid, UI8 appoint) { return BodyBuilder(8).Put(0, pid).Put(4, appoint).bytes; };
    Send(kMasterId, GAMEMSG_REQUEST_GUILD_SETSUBMASTER, body(kMemberPid, 1));
    Send(kMasterId, GAMEMSG_REQUEST_GUILD_SETSUBMASTER, body(kMemberPid, 0));
    Send(kDeputyId, GAMEMSG_REQUEST_GUILD_SETSUBMASTER, body(kDeputyPid, 0));
    EXPECT_EQ(Sent(), 0u) << "a second one; removing a grade-2 member; the second master asking";
    Send(kMasterId, GAMEMSG_REQUEST_GUILD_SETSUBMASTER, body(kDeputyPid, 0));
    // Does what the database's answer would do. The record alone leaves Deputy at grade 4 in the
    // guild, and the post would still count as taken.
    TheGuild().clMember[1].uiGrade = 2;
    Send(kMasterId, GAMEMSG_REQUEST_GUILD_SETSUBMASTER, body(kMemberPid, 1));
    const std::vector<Bytes> sent = DB(DBMSG_REQUEST_GUILD_SETSECONDMASTER);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(std::make_pair(At<SI32>(sent[0], 16), sent[0][20]), std::make_pair(kDeputyPid, UI8{0}));
    EXPECT_EQ(std::make_pair(At<SI32>(sent[1], 16), sent[1][20]), std::make_pair(kMemberPid, UI8{1}));
}

// Eight numbers of 4 bytes each must add up to the guild's level, 5 here, with none below zero.
TEST_F(GuildRequest, StatusMustAddUpToTheLevelWithoutNegatives) {
    auto status = [](std::initializer_list<SI32> values) {
        BodyBuilder b(32);
        size_t at = 0;
        for (SI32 v : values) b.Put(at++ * 4, v);
        return b.bytes;
    };
    server->SetCountrySwitch(Switch_GuildstatusBugFix, true);
    // These points add up to 5 and come from the master, so nothing but the switch can stop them.
    Send(kMasterId, GAMEMSG_REQUEST_GUILD_SETSTATUS, status({1, 1, 1, 1, 1}));
    EXPECT_EQ(Sent(), 0u) << "the switch on";
    server->SetCountrySwitch(Switch_GuildstatusBugFix, false);
    Send(kMasterId, GAMEMSG_REQUEST_GUILD_SETSTATUS, status({1, 1, 1, 1}));
    // 10 and -5 make 5 as well; the sum alone would let this pass, so the sign has to be checked
    // for each value.
    Send(kMasterId, GAMEMSG_REQUEST_GUILD_SETSTATUS, status({10, -5}));
    Send(kDeputyId, GAMEMSG_REQUEST_GUILD_SETSTATUS, status({5}));
    EXPECT_EQ(Sent(), 0u) << "4 of 5; a negative value; not the master";
    Send(kMasterId, GAMEMSG_REQUEST_GUILD_SETSTATUS, status({0, 2, 0, 0, 0, 0, 0, 3}));
    const std::vector<Bytes> sent = DB(DBMSG_REQUEST_GUILD_SETSTATUS);
    ASSERT_EQ(sent.size(), 1u);
    // 20 bytes of head and 8 * 4 of points make 52. The second value sits at 20 + 4 = 24 and the
    // eighth at 20 + 28 = 48.
    EXPECT_EQ(sent[0].size(), 52u);
    EXPECT_EQ(At<SI32>(sent[0], 16), kGuild);
    EXPECT_EQ(At<SI32>(sent[0], 24), 2);
    EXPECT_EQ(At<SI32>(sent[0], 48), 3);
}

TEST_F(GuildRequest, HallChiefsDecisionPaysAtLeastTenPerMille) {
    cltFee fee;
    // A rate of 5 per mille would give 5,000 on the 1,000,000 in the record; the 10,000 found
    // there shows that at least 10 per mille is taken.
    fee.siFeeRate = 5;
    // The hall's fee lives in the raw bytes of the unit's kind part, so it is copied in as a
    // block.
    std::memcpy(guilds->GetStrUnit(kHere)->uiKindPart.uiBytes, &fee, sizeof fee);
    TheGuild().uiStatus = 0;
    const Bytes body = BodyBuilder(8).Put<SI32>(0, kGuild).Put<UI8>(4, 1).bytes;
    Send(kOutsiderId, GAMEMSG_REQUEST_GUILD_CONFIRMREGISTER, body);
    EXPECT_EQ(Sent(), 0u) << "not the hall's chief";
    sBytePair rank;
    // The chief is found by rank kind and village, not by guild: the outsider belongs to no guild
    // and may still decide once he holds the rank.
    rank.Set(17, kHere);
    sPersonIdName chief;
    chief.Set(kOutsiderPid, "Chief");
    ranks->SetRank(&rank, &chief);
    Send(kOutsiderId, GAMEMSG_REQUEST_GUILD_CONFIRMREGISTER, body);
    TheGuild().uiStatus = 1;
    Send(kOutsiderId, GAMEMSG_REQUEST_GUILD_CONFIRMREGISTER, body);
    const std::vector<Bytes> sent = DB(DBMSG_REQUEST_GUILD_CONFIRMHALL);
    ASSERT_EQ(sent.size(), 1u) << "a settled guild has nothing to decide";
    EXPECT_EQ(sent[0].size(), 48u);
    EXPECT_EQ(sent[0][20], 1);
    EXPECT_EQ(At<SI64>(sent[0], 24), 1000000);
    EXPECT_EQ(At<SI64>(sent[0], 32), 10000);
}

TEST_F(GuildRequest, AnswersHaveTheirSizes) {
    // Drops what the master has been sent so far, so that the four answers start at index 0.
    master->TakeSent();
    Send(kMasterId, GAMEMSG_REQUEST_GUILD_LIST, Two(kHere, 259));
    Send(kMasterId, GAMEMSG_REQUEST_GUILD_MYGUILD, BodyBuilder(4).Put<SI32>(0, 999).bytes);
    Send(kMasterId, GAMEMSG_REQUEST_GUILD_MEMBERLIST, {});
    Send(kMasterId, GAMEMSG_REQUEST_GUILD_VILLAGELIST, {});
    const std::vector<Bytes> out = master->TakeSent();
    ASSERT_EQ(out.size(), 4u);
    const std::pair<UI16, size_t> sizes[] = {{2913, 2709}, {2915, 2453}, {2947, 933}, {2949, 105}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(GetPacketType(out[i].data()), sizes[i].first);
        EXPECT_EQ(out[i].size(), sizes[i].second) << sizes[i].first;
    }
    const Bytes& list = out[0];
    EXPECT_EQ(At<SI32>(list, 5), kGuild);
    EXPECT_EQ(At<SI16>(list, 5 + 300), 3) << "member count";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(list.data()) + 5 + 1050), "M0") << "the master's name";
    // The second number of the request comes back unchanged behind the list.
    EXPECT_EQ(At<SI32>(list, 5 + 2700), 259);
    EXPECT_EQ(At<SI32>(out[1], 5), 0) << "unknown guild";
    // An unknown guild still gets a full-size answer, with zeros from byte 13 to its end: 2453 -
    // 13 = 2440.
    EXPECT_EQ(Bytes(out[1].begin() + 13, out[1].end()), Bytes(2440, 0));
    const Bytes& members = out[2];
    EXPECT_EQ(At<SI32>(members, 5), kDeputyPid) << "the sender left out";
    EXPECT_EQ(members[5 + 896], 1);
    EXPECT_EQ(At<SI32>(members, 5 + 8), 0);
    // One byte a village, found at 5 plus the village's number.
    EXPECT_EQ(out[3][5 + kHere], 1);
    EXPECT_EQ(out[3][5 + kNoHall], 0);
}

// Thirteen requests go in and nine records come out, in the order sent. The sizes table therefore
// has to follow the order of the requests that pass, and a new request in between shifts the
// indexes used at the end.
TEST_F(GuildRequest, RecordsHaveTheirSizes) {
    server->SetCountrySwitch(Switch_Guild_GuildMaster_Change, true);
    sBytePair rank;
    rank.Set(17, kHere);
    sPersonIdName chief;
    chief.Set(kMasterPid, "Chief");
    ranks->SetRank(&rank, &chief);
    // Exactly the sum of the second gift: 101 is refused and 100, all he has, goes through.
    master->character.GetPersonInfo()->clIP.siMoney = 100;
    Send(kMasterId, GAMEMSG_REQUEST_GUILD_REGISTER, Two(kGuild, kHere));
    // A registered guild cannot register again. Status 0 opens the way for the second try and
    // stays for the rest of the test.
    TheGuild().uiStatus = 0;
    Send(kMasterId, GAMEMSG_REQUEST_GUILD_REGISTER, Two(kGuild, kHere));
    Send(kOutsiderId, GAMEMSG_REQUEST_GUILD_JOIN, BodyBuilder(4).Put<SI32>(0, kGuild).bytes);
    Send(kMasterId, GAMEMSG_REQUEST_GUILD_MOVEVILLAGE, Two(kGuild, kHere));
    Send(kMasterId, GAMEMSG_REQUEST_GUILD_GIVEMONEY, BodyBuilder(8).Put<SI64>(0, 101).bytes);
    Send(kMasterId, GAMEMSG_REQUEST_GUILD_GIVEMONEY, BodyBuilder(8).Put<SI64>(0, 100).bytes);
    Send(kMasterId, GAMEMSG_REQUEST_GUILD_SETFEE, Two(kHere, 11));
    // The request gives the rate in per cent and the record in per mille, so 3 becomes 30.
    Send(kMasterId, GAMEMSG_REQUEST_GUILD_SETFEE, Two(kHere, 3));
    Send(kMasterId, GAMEMSG_REQUEST_GUILD_CHANGEMARK, BodyBuilder(4).Put<SI32>(0, 9).bytes);
    Send(kMasterId, GAMEMSG_REQUEST_GUILD_CHANGENAME, BodyBuilder(13).Text(0, "Renamed").bytes);
    Send(kMasterId, GAMEMSG_REQUEST_GUILD_CHANGEMASTER, BodyBuilder(4).Put<SI32>(0, kMemberPid).bytes);
    // The master already holds the post he would claim, so his request is dropped and only the
    // member's becomes the last record.
    Send(kMasterId, GAMEMSG_REQUEST_GUILD_APPLYMASTER, BodyBuilder(2).bytes);
    Send(kMemberId, GAMEMSG_REQUEST_GUILD_APPLYMASTER, BodyBuilder(2).bytes);
    const std::pair<UI16, size_t> sizes[] = {{2702, 28}, {2704, 2456}, {2710, 28}, {2720, 32}, {2726, 24},
                                             {2730, 24}, {2732, 36}, {2734, 24}, {9044, 36}};
    const std::vector<requesttest::Bytes> all = Server().DBOn(0);
    ASSERT_EQ(all.size(), std::size(sizes)) << "a registered guild, too much money, rate 11, the master claiming";
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(GetPacketType(all[i].data()), sizes[i].first);
        EXPECT_EQ(all[i].size(), sizes[i].second) << sizes[i].first;
    }
    EXPECT_EQ(At<SI32>(all[4], 20), 30) << "the rate in per mille";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(all[6].data()) + 20), "Renamed");
}

}  // namespace
