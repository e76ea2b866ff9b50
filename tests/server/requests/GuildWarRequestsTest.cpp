// Guild wars and dungeons: the reservation list by the local time, who may invite and answer (only
// the invited master, only while the invitation waits), the busy slots on both roads, the dungeon
// applicants' limit and the shown amounts by service area, and the event's dates. The pending
// offers' own rules: one per pair and kind, the expiry and the leave.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/ServiceArea.h"
#include "common/protocol/DbMsg2700Guild.h"
#include "common/protocol/Msg2900GuildBodies.h"
#include "common/protocol/Msg2900GuildInfoBodies.h"
#include "common/protocol/Msg2900GuildWarRequests.h"
#include "common/protocol/Msg7900EventQuest.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltGuildManager.h"
#include "common/systems/cltGuildWarReserve.h"
#include "server/requests/GuildWarRequests.h"
#include "server/requests/PendingOffers.h"
#include "tests/server/requests/support/RequestHarness.h"

namespace {

using requesttest::BodyBuilder;
using requesttest::Bytes;

// Guilds 1..4: home, away, a level-3 guild, one whose master is offline.
constexpr SI32 kHome = 1, kAway = 2, kLow = 3, kOffline = 4;
// Requests are sent under these connection ids, while guild records and database checks use person
// ids. MasterOf gives 101 to 103 for the same three masters. Guild 4 has no connection id because
// its master is never connected.
constexpr SI32 kHomeId = 4, kAwayId = 5, kLowId = 6;

// Each test begins with four guilds in the manager and the masters of guilds 1 to 3 connected. A
// test sends requests as one of these masters, then reads the reservation units, the messages sent
// to a master or the packets queued for the database. Book and LocalTime set up states directly,
// without going through a request.
class GuildWarRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        guilds = server->Install(MainManagerMember<cltGuildManager>(), new cltGuildManager(cm, PROGRAMMODE_SERVER, 17, ""));
        server->CreateServerManagers();
        wars = server->GetGuildWarReserve();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // reservation manager.
        ASSERT_NE(wars, nullptr);
        const char* names[] = {"", "Homeguild", "Awayguild", "Lowguild", "Farguild"};
        // Only guild 3 gets level 3, below the level 4 an invitation needs; the others get 5. The
        // empty first name lets the guild number index the array directly.
        for (SI32 u = kHome; u <= kOffline; ++u) AddGuild(u, names[u], u == kLow ? 3 : 5);
        // Guild 4 is left out here, so masters[4] stays null and must not be passed to
        // Invitations.
        for (auto [id, u] : {std::pair{kHomeId, kHome}, {kAwayId, kAway}, {kLowId, kLow}}) {
            servertest::OnlinePerson& p = Sender(id, MasterOf(u), "Master");
            // The person carries his own copy of the guild membership. It has to agree with the
            // master id in the guild record that AddGuild wrote, or he would be master on one side
            // only.
            p.character.GetPersonInfo()->clBI.clGuild.Set(GUILD_GRADE_MASTER, 7, u, names[u], 1, 0, 0, 0);
            masters[u] = &p;
        }
        server->uiGuildWarSwitch = 1;
    }
    static SI32 MasterOf(SI32 guild) { return 100 + guild; }
    // The master is entered twice, as the guild's master id and as member 0 with the master grade.
    // The ASSERT at the end leaves only this helper, so the caller goes on after a failed add.
    void AddGuild(SI32 unique, const char* name, SI32 level) {
        cltGuild g;
        g.Init();
        g.siUnique = unique;
        std::strncpy(g.szName, name, sizeof g.szName - 1);
        g.siLevel = level;
        g.siMasterPersonID = MasterOf(unique);
        g.clMember[0].siPersonID = MasterOf(unique);
        g.clMember[0].uiGrade = GUILD_GRADE_MASTER;
        std::strncpy(g.clMember[0].szName, "Master", sizeof g.clMember[0].szName);
        ASSERT_TRUE(guilds->AddGuild(&g));
    }
    // An invitation names the away guild by its text, at offset 8 after the room and the slot. The
    // answer built by Consent names both guilds by number instead.
    static Bytes Invite(SI32 room, SI32 slot, const char* away) {
        return BodyBuilder(24).Put(0, room).Put(4, slot).Text(8, away).bytes;
    }
    // The accept flag is a single byte at 0, so the room starts at 4. The home guild's number is
    // at 12 and the away guild's at 32.
    static Bytes Consent(UI8 accept, SI32 room, SI32 slot, SI32 home, SI32 away) {
        return BodyBuilder(52).Put(0, accept).Put(4, room).Put(8, slot).Put(12, home).Put(32, away).bytes;
    }
    // The invitations that reached a master.
    size_t Invitations(SI32 guild) {
        // Counting also takes the messages, so a second call sees only what arrived after the
        // first. One test calls this just to empty the queue and ignores the result.
        size_t n = 0;
        for (const Bytes& m : masters[guild]->TakeSent())
            if (GetPacketType(m.data()) == GAMEMSG_RESPONSE_GUILDWAR_APPLYINFO) ++n;
        return n;
    }
    // Writes the reservation straight into the unit, with no invitation, answer or check for a
    // busy guild. The names are placeholders, since the tests look at the guild numbers.
    void Book(SI32 room, SI32 slot, SI32 home, SI32 away) { wars->GetUnit(room, slot)->Set(slot, home, "H", away, "A"); }
    void LocalTime(UI16 hour, UI16 minute) {
        server->sTime.wHour = hour;
        server->sTime.wMinute = minute;
    }

    cltGuildManager* guilds = nullptr;
    cltGuildWarReserveManager* wars = nullptr;
    // Indexed by guild number, which is why there are five places; 0 and 4 stay null.
    servertest::OnlinePerson* masters[5] = {};
};

// A slot is half an hour, and the list starts after the running one. At 10:10 slot 20 is running,
// so position 0 holds slot 21. At 23:40 slot 47 is running and nothing is left of the day.
TEST_F(GuildWarRequest, ReserveListStartsAtTheNextSlot) {
    Book(0, 21, kHome, kAway);
    Book(0, 47, kHome, kLow);
    const Bytes room0 = BodyBuilder(4).Put<SI32>(0, 0).bytes;
    LocalTime(23, 40);
    Send(kHomeId, GAMEMSG_REQUEST_GUILDWAR_RESERVELIST, room0);
    LocalTime(10, 10);
    Send(kHomeId, GAMEMSG_REQUEST_GUILDWAR_RESERVELIST, room0);
    Send(kHomeId, GAMEMSG_REQUEST_GUILDWAR_RESERVELIST, BodyBuilder(4).Put<SI32>(0, 5).bytes);
    const std::vector<Bytes> out = masters[kHome]->TakeSent();
    ASSERT_EQ(out.size(), 2u) << "room 5 dropped";
    // 2117 is the 5-byte header plus 48 records of 44 bytes, so the answer keeps its full size
    // even when it lists nothing.
    EXPECT_EQ(out[0].size(), 2117u);
    EXPECT_EQ(Bytes(out[0].begin() + 5, out[0].end()), Bytes(2112, 0)) << "23:40: nothing after slot 47";
    EXPECT_EQ(requesttest::At<SI32>(out[1], 5), 21);
    EXPECT_EQ(requesttest::At<SI32>(out[1], 9), kHome);
    // Slot 47 sits at position 47 - 21 = 26, its record starting 26 * 44 bytes into the body. The
    // away guild's number is at 24 in the record, after the slot at 0 and the home guild at 4.
    EXPECT_EQ(requesttest::At<SI32>(out[1], 5 + 26 * 44 + 24), kLow) << "slot 47 at position 26";
}

TEST_F(GuildWarRequest, InvitationNeedsLevel4AnOnlineMasterAndFreeGuilds) {
    // Four refusals in a row: a guild below level 4, a guild whose master is offline, slot 48 when
    // the last is 47, and the sender's own guild.
    Send(kHomeId, GAMEMSG_REQUEST_GUILDWAR_APPLY, Invite(0, 30, "Lowguild"));
    Send(kHomeId, GAMEMSG_REQUEST_GUILDWAR_APPLY, Invite(0, 30, "Farguild"));
    Send(kHomeId, GAMEMSG_REQUEST_GUILDWAR_APPLY, Invite(0, 48, "Awayguild"));
    Send(kHomeId, GAMEMSG_REQUEST_GUILDWAR_APPLY, Invite(0, 30, "Homeguild"));
    EXPECT_EQ(Invitations(kLow), 0u);
    // Room 0 is still free at slot 30. The refusal therefore shows that a guild's busy slot is
    // looked up in all rooms and not just in the one asked for.
    Book(3, 30, kLow, kAway);
    Send(kHomeId, GAMEMSG_REQUEST_GUILDWAR_APPLY, Invite(0, 30, "Awayguild"));
    EXPECT_EQ(Invitations(kAway), 0u) << "the away guild fights at that slot in room 3 (result 4)";
    server->uiGuildWarSwitch = 0;
    // Slot 31 is booked by nobody, so only the switch can stop this invitation. The same body gets
    // through once the switch is on again.
    Send(kHomeId, GAMEMSG_REQUEST_GUILDWAR_APPLY, Invite(0, 31, "Awayguild"));
    EXPECT_EQ(Invitations(kAway), 0u) << "the switch off";
    server->uiGuildWarSwitch = 1;
    Send(kHomeId, GAMEMSG_REQUEST_GUILDWAR_APPLY, Invite(0, 31, "Awayguild"));
    const std::vector<Bytes> out = masters[kAway]->TakeSent();
    ASSERT_EQ(out.size(), 1u);
    // 53 is the 5-byte header plus a body of 48. The inviting guild's number is at 8 in the body,
    // its name at 12 and the invited guild's name at 32.
    EXPECT_EQ(out[0].size(), 53u);
    EXPECT_EQ(requesttest::At<SI32>(out[0], 5 + 8), kHome);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out[0].data()) + 5 + 12), "Homeguild");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out[0].data()) + 5 + 32), "Awayguild");
}

TEST_F(GuildWarRequest, OnlyTheInvitedMasterConsentsWhileTheInvitationWaits) {
    Send(kAwayId, GAMEMSG_REQUEST_GUILDWAR_ANSWER, Consent(1, 0, 31, kHome, kAway));
    EXPECT_FALSE(wars->IsTaken(0, 31)) << "no invitation";
    Send(kHomeId, GAMEMSG_REQUEST_GUILDWAR_APPLY, Invite(0, 31, "Awayguild"));
    Send(kLowId, GAMEMSG_REQUEST_GUILDWAR_ANSWER, Consent(1, 0, 31, kHome, kAway));
    // The right master answers here, but for slot 32. The answer has to match the slot of the
    // waiting invitation, not just the pair of guilds.
    Send(kAwayId, GAMEMSG_REQUEST_GUILDWAR_ANSWER, Consent(1, 0, 32, kHome, kAway));
    EXPECT_FALSE(wars->IsTaken(0, 31)) << "another guild's master; another slot";
    // This still succeeds after the two wrong answers, so a refused answer does not use up the
    // invitation.
    Send(kAwayId, GAMEMSG_REQUEST_GUILDWAR_ANSWER, Consent(1, 0, 31, kHome, kAway));
    EXPECT_TRUE(wars->IsTaken(0, 31));
    EXPECT_EQ(wars->GetUnit(0, 31)->siAwayGuild, kAway);

    Send(kHomeId, GAMEMSG_REQUEST_GUILDWAR_APPLY, Invite(1, 40, "Awayguild"));
    // Advancing by exactly the offer's duration is enough: an offer is already over at its end
    // time.
    Advance(kGuildWarOfferMs);
    Send(kAwayId, GAMEMSG_REQUEST_GUILDWAR_ANSWER, Consent(1, 1, 40, kHome, kAway));
    EXPECT_FALSE(wars->IsTaken(1, 40)) << "expired";
}

TEST_F(GuildWarRequest, TheInvitedMastersLeaveEndsTheInvitation) {
    Send(kHomeId, GAMEMSG_REQUEST_GUILDWAR_APPLY, Invite(0, 31, "Awayguild"));
    // Without this check the free slot at the end could also mean that the invitation was never
    // stored.
    ASSERT_EQ(PendingOffers(server.get()).Count(), 1u);
    server->LeaveServerLists(kAwayId, MasterOf(kAway), 0);
    Send(kAwayId, GAMEMSG_REQUEST_GUILDWAR_ANSWER, Consent(1, 0, 31, kHome, kAway));
    EXPECT_FALSE(wars->IsTaken(0, 31));
}

TEST_F(GuildWarRequest, AcceptanceStopsAtABusySlotNotAtThreeHomeReservations) {
    Send(kHomeId, GAMEMSG_REQUEST_GUILDWAR_APPLY, Invite(0, 12, "Awayguild"));
    // The away guild gets busy only after the invitation went out, so the refusal has to come from
    // a second check made on acceptance.
    Book(2, 12, kLow, kAway);
    Send(kAwayId, GAMEMSG_REQUEST_GUILDWAR_ANSWER, Consent(1, 0, 12, kHome, kAway));
    EXPECT_FALSE(wars->IsTaken(0, 12)) << "the away guild fights at slot 12 by now (result 4)";

    // The roles turn round here: the away guild invites the home guild, and that offer must still
    // wait while the home guild's three reservations are booked below.
    Send(kAwayId, GAMEMSG_REQUEST_GUILDWAR_APPLY, Invite(0, 10, "Homeguild"));
    Book(1, 1, kHome, kLow);
    Book(1, 2, kHome, kLow);
    Book(1, 3, kHome, kLow);
    // Empties the away master's queue. The first invitation of this test is still in it and would
    // be counted below.
    Invitations(kAway);
    Send(kHomeId, GAMEMSG_REQUEST_GUILDWAR_APPLY, Invite(0, 11, "Awayguild"));
    EXPECT_EQ(Invitations(kAway), 0u) << "the home of three reservations invites no more (result 8)";
    // The inviting guild is the home side of this war, so kAway stands first. For the accepting
    // guild it is an away war, which its three home reservations do not prevent.
    Send(kHomeId, GAMEMSG_REQUEST_GUILDWAR_ANSWER, Consent(1, 0, 10, kAway, kHome));
    EXPECT_TRUE(wars->IsTaken(0, 10)) << "but accepts";
}

TEST_F(GuildWarRequest, DungeonApplicationsStopAtFifty) {
    constexpr SI32 kMap = 300;
    // Guilds 10 to 59 make exactly 50 applicants for map 300, so the next one is the 51st. Map 301
    // has none.
    for (SI32 u = 10; u < 60; ++u) {
        AddGuild(u, "G", 1);
        guilds->GetGuild(u)->siDungeonMap = kMap;
    }
    masters[kHome]->TakeSent();
    Send(kHomeId, GAMEMSG_REQUEST_GUILDDUNGEON_APPLY, BodyBuilder(4).Put<SI32>(0, kMap).bytes);
    Send(kHomeId, GAMEMSG_REQUEST_GUILDDUNGEON_APPLY, BodyBuilder(4).Put<SI32>(0, kMap + 1).bytes);
    const std::vector<Bytes> out = masters[kHome]->TakeSent();
    // Only the full map is answered at once. The application for map 301 goes to the database and
    // brings the sender no message here.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], Bytes({13, 0, 0, 0x7F, 0x0B, 0, 0, 0, 0, 0x2C, 0x01, 0, 0})) << "{0, map} as 2943";
    const std::vector<Bytes> db = Server().DBOn(0);
    ASSERT_EQ(db.size(), 1u);
    // The packet carries guild 1, map 0x012D = 301 and the sender's connection id 4, each in four
    // bytes from offset 8.
    EXPECT_EQ(db[0], Bytes({20, 0, 0, 0xB6, 0x0A, 0, 0, 0, 1, 0, 0, 0, 0x2D, 0x01, 0, 0, 4, 0, 0, 0}));
    // The application is written into the guild's record by hand. It is for map 301 and the next
    // request for 302, so one application on any map blocks another.
    guilds->GetGuild(kHome)->siDungeonMap = kMap + 1;
    Send(kHomeId, GAMEMSG_REQUEST_GUILDDUNGEON_APPLY, BodyBuilder(4).Put<SI32>(0, kMap + 2).bytes);
    // DBOn leaves the earlier packet in place, so a size of 1 means nothing was added.
    EXPECT_EQ(Server().DBOn(0).size(), 1u) << "applied already";
}

TEST_F(GuildWarRequest, DungeonAmountsShownByTheServiceArea) {
    // Entry gives a const reference, hence the cast to fill entry 0 with map 300, the holder guild
    // and the two amounts that the answer shows scaled.
    const_cast<sGuildDungeonStatus&>(server->GetGuildDungeon()->Entry(0)) = {300, kAway, 500000, 1000000};
    for (UI32 area : {UI32{ConstServiceArea_Korea}, UI32{ConstServiceArea_Europe}}) {
        server->uiServiceArea = area;
        Send(kHomeId, GAMEMSG_REQUEST_GUILDDUNGEON_LIST, {});
    }
    const std::vector<Bytes> out = masters[kHome]->TakeSent();
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].size(), 877u);
    EXPECT_EQ(requesttest::At<SI32>(out[0], 5), 300);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out[0].data()) + 5 + 120), "Awayguild");
    // Korea is shown 3 percent of the stored amounts: 500000 becomes 15000 and 1000000 becomes
    // 30000. Europe is shown a hundredth of that, 150 and 300.
    EXPECT_EQ(requesttest::At<SI32>(out[0], 5 + 512), 15000);
    EXPECT_EQ(requesttest::At<SI64>(out[0], 5 + 632), 30000);
    EXPECT_EQ(requesttest::At<SI32>(out[1], 5 + 512), 150);
    EXPECT_EQ(requesttest::At<SI64>(out[1], 5 + 632), 300);
}

TEST_F(GuildWarRequest, EventAnswersOutsideItsDays) {
    masters[kHome]->TakeSent();
    for (UI16 day : {2, 5}) {
        server->sTime.wYear = 2010;
        server->sTime.wMonth = 10;
        server->sTime.wDay = day;
        Send(kHomeId, GAMEMSG_REQUEST_KINDBLOOM_DONATE, BodyBuilder(8).Put<SI32>(0, 21).bytes);
    }
    // Both days send the same request, so the single answer, with result 2, belongs to 5 October.
    const std::vector<Bytes> out = masters[kHome]->TakeSent();
    ASSERT_EQ(out.size(), 1u) << "2 October has no effect";
    EXPECT_EQ(out[0], Bytes({9, 0, 0, 0xDD, 0x1E, 2, 0, 0, 0}));
}

// An offer is found by both persons, its kind and its four values, and lives from the given time
// for the given duration: made at 1000 for 100, it is open at 1050 and over at 1100.
TEST(PendingOffers, OnePerPairAndKindEndedByAnswerExpiryOrLeave) {
    cltPendingOffers offers;
    offers.Offer(1, 2, kOfferGuildWar, {0, 5, 0, 0}, 1000, 100);
    offers.Offer(1, 2, kOfferGuildWar, {0, 6, 0, 0}, 1000, 100);
    offers.Offer(1, 3, kOfferGuildWar, {0, 6, 0, 0}, 1000, 100);
    offers.Offer(1, 2, 2, {0, 6, 0, 0}, 1000, 100);
    EXPECT_EQ(offers.Count(), 3u) << "the second offer to 2 replaced the first";
    // The values of the replaced offer no longer match. The failed Take leaves the newer offer in
    // place, as the next line takes it.
    EXPECT_FALSE(offers.Take(1, 2, kOfferGuildWar, {0, 5, 0, 0}, 1050));
    EXPECT_TRUE(offers.Take(1, 2, kOfferGuildWar, {0, 6, 0, 0}, 1050));
    EXPECT_FALSE(offers.Take(1, 2, kOfferGuildWar, {0, 6, 0, 0}, 1050)) << "answered once";
    EXPECT_FALSE(offers.Take(1, 3, kOfferGuildWar, {0, 6, 0, 0}, 1100)) << "expired";
    offers.OnPersonLeave(2);
    // Asked for 1050, when the offer of kind 2 would still be open, so only the leave explains its
    // absence.
    EXPECT_FALSE(offers.IsPending(1, 2, 2, 1050));
    // The offer to person 3 is gone too, although 3 never left: it had expired.
    EXPECT_EQ(offers.Count(), 0u);
}

}  // namespace
