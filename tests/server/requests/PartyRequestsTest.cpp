// Parties through the program's rows: each answer's bytes, who may invite and be invited, that an
// accept needs the inviter's waiting offer, leaving (break-up, new leader, a plain member), the
// leader's removal, the instance-map hold, the six-member limit, the list and the item mode.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <unistd.h>

#include "NLib/Managers.h"
#include "NLib/NShareBuffer.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg5800Party.h"
#include "common/systems/cltPartyManager.h"
#include "server/core/ServerSettings.h"
#include "server/requests/PartyRequests.h"
#include "server/requests/PendingOffers.h"
#include "tests/server/requests/support/RequestHarness.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// Persons 1..8 in slots 1..8, person id 1000 + slot, char unique = slot, level 10 + slot.
class PartyRequest : public requesttest::RequestTest {
protected:
    // Entry 0 of the names and of p stays unused, so that an index is the slot itself. The levels
    // differ from person to person, which lets a test tell whose level a packet carries: 11 for
    // Alpha, 12 for Bravo.
    void SetUp() override {
        RequestTest::SetUp();
        parties = server->Install(MainManagerMember<cltPartyManager>(), new cltPartyManager());
        const char* names[] = {"", "Alpha", "Bravo", "Charlie", "Delta", "Echo", "Fox", "Golf", "Hotel"};
        for (SI32 i = 1; i <= 8; ++i) {
            p[i] = &Sender(i, 1000 + i, names[i]);
            p[i]->character.GetPersonInfo()->clIP.clCommon.siLevel = static_cast<SI16>(10 + i);
            p[i]->character.GetPersonInfo()->clIP.clCommon.siLife = 100;
        }
    }
    static Bytes One(SI32 v) { return BodyBuilder(4).Put(0, v).bytes; }
    static Bytes Two(SI32 a, SI32 b) { return BodyBuilder(8).Put(0, a).Put(4, b).bytes; }
    // Takes the packets away as it reads them, so a second call gives just what came in between.
    std::vector<UI16> Types(SI32 i) {
        std::vector<UI16> out;
        for (const Bytes& m : p[i]->TakeSent()) out.push_back(GetPacketType(m.data()));
        return out;
    }
    void DrainAll() {
        for (SI32 i = 1; i <= 8; ++i) p[i]->TakeSent();
    }
    // Slot 1 invites slot 2 into a new party and slot 2 accepts: the index.
    SI32 Pair(SI32 leader, SI32 second) {
        // The invitation names the other by slot, the accept names the inviter by person id.
        // Swapping the two would leave the accept without a matching offer. The packets of both
        // steps are dropped, and the result is 0 if no party came about.
        Send(leader, GAMEMSG_REQUEST_PARTY_INVITE, One(second));
        Send(second, GAMEMSG_REQUEST_PARTY_INVITEACCEPT, One(1000 + leader));
        DrainAll();
        return Char(leader).siPartyIndex;
    }
    // Joins an existing party, so both messages carry its index as well. Unlike Pair it leaves the
    // packets in place; call DrainAll before counting any.
    void Join(SI32 leader, SI32 who) {
        Send(leader, GAMEMSG_REQUEST_PARTY_JOININVITE, Two(who, Char(leader).siPartyIndex));
        Send(who, GAMEMSG_REQUEST_PARTY_JOIN, Two(Char(leader).siPartyIndex, 1000 + leader));
    }
    cltCharServer& Char(SI32 i) { return p[i]->character; }

    cltPartyManager* parties = nullptr;
    servertest::OnlinePerson* p[9] = {};
};

// The same server posting to a trace ring of its own, which the test reads.
class TracedPartyRequest : public PartyRequest {
protected:
    // The server is handed just the ring's name. The ring itself is created here, before a test
    // sends its first request.
    void SetUp() override {
        PartyRequest::SetUp();
        ASSERT_TRUE(ring.Create(1000, m_ringName.c_str()));
    }
    // m_ringName is set when the fixture is constructed, hence it is ready by the time the server
    // is made.
    std::unique_ptr<servertest::RecordingServer> MakeServer() override {
        cltServerSettings settings;
        settings.szTraceRing = m_ringName;
        return std::make_unique<requesttest::RequestServer>(settings);
    }
    // The party's trace points so far, in order (the dispatcher's own records left out).
    std::vector<SI32> Points() {
        // Reading does not empty the ring, so each call returns the points from the start of the
        // test and the expected lists grow.
        std::vector<sMsgShareRecord> records;
        EXPECT_TRUE(ring.ReadRecords(records));
        std::vector<SI32> out;
        for (const sMsgShareRecord& r : records)
            if (r.siKind == 150) out.push_back(r.siValue1);
        return out;
    }
    // The process id keeps test processes running side by side from sharing a ring.
    const std::string m_ringName = "VardunPartyTrace" + std::to_string(getpid());
    NMsgShareBuffer ring;
};

TEST_F(PartyRequest, InviteAndAcceptMakeAPartyOfTwo) {
    Send(1, GAMEMSG_REQUEST_PARTY_INVITE, One(2));
    std::vector<Bytes> invite = p[2]->TakeSent();
    ASSERT_EQ(invite.size(), 1u);
    // Five bytes of header, the inviter's name in 20, then his person id at 25, which the accept
    // has to give back.
    EXPECT_EQ(invite[0].size(), 29u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&invite[0][5])), "Alpha");
    EXPECT_EQ(At<SI32>(invite[0], 25), 1001);

    Send(2, GAMEMSG_REQUEST_PARTY_INVITEACCEPT, One(1001));
    const SI32 index = Char(1).siPartyIndex;
    // An index of 0 means no party, so a real one is above it.
    ASSERT_GT(index, 0);
    EXPECT_EQ(Char(2).siPartyIndex, index);
    for (SI32 i : {1, 2}) {
        const std::vector<Bytes> out = p[i]->TakeSent();
        ASSERT_EQ(out.size(), 1u) << i;
        const Bytes& m = out[0];
        // The header and the index take 9 bytes, then come two members of 40 bytes each, at 9 and
        // 49. Inside a member the person id is at 0, the slot at 4, the level at 8, the name at
        // 12, x at 34 and y at 36; the leader's x is thus at 43 and the other's y at 85.
        ASSERT_EQ(m.size(), 89u);
        EXPECT_EQ(GetPacketType(m.data()), GAMEMSG_RESPONSE_PARTY_CREATE);
        EXPECT_EQ(At<SI32>(m, 5), index);
        EXPECT_EQ(At<SI32>(m, 9), 1001);
        EXPECT_EQ(At<SI32>(m, 13), 1);
        EXPECT_EQ(At<SI32>(m, 17), 11);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&m[21])), "Alpha");
        EXPECT_EQ(At<SI16>(m, 43), 10) << "the leader's x";
        EXPECT_EQ(At<SI32>(m, 49), 1002);
        EXPECT_EQ(At<SI32>(m, 53), 2);
        EXPECT_EQ(At<SI32>(m, 57), 12);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&m[61])), "Bravo");
        EXPECT_EQ(At<SI16>(m, 85), 10) << "the member's y";
    }
    EXPECT_TRUE(parties->GetParty(index)->IsLeader(1001));
    // The accept used the offer up.
    EXPECT_EQ(PendingOffers(server.get()).Count(), 0u);
}

TEST_F(PartyRequest, InvitationsToMembersOrRefusersAndStrayAcceptsAreDropped) {
    const SI32 index = Pair(1, 2);
    // Bravo already has a party, so this invitation does not reach him.
    Send(3, GAMEMSG_REQUEST_PARTY_INVITE, One(2));
    // The refusal covers both kinds of invitation, to a new party and into an existing one.
    Char(4).clTalk.bPartyInviteReject = 1;
    Send(3, GAMEMSG_REQUEST_PARTY_INVITE, One(4));
    Send(1, GAMEMSG_REQUEST_PARTY_JOININVITE, Two(4, index));
    EXPECT_TRUE(Types(2).empty());
    EXPECT_TRUE(Types(4).empty());

    // a forged accept naming an asker who never invited
    Send(5, GAMEMSG_REQUEST_PARTY_INVITEACCEPT, One(1006));
    // The party and its leader are real here, but no offer to person 5 stands, so naming them
    // correctly is not enough.
    Send(5, GAMEMSG_REQUEST_PARTY_JOIN, Two(index, 1001));
    EXPECT_EQ(Char(5).siPartyIndex, 0);
    EXPECT_EQ(Char(6).siPartyIndex, 0);
    EXPECT_EQ(parties->GetParty(index)->GetMemberCount(), 2);

    // the inviter joined another party before the accept
    Send(6, GAMEMSG_REQUEST_PARTY_INVITE, One(7));
    // The offer to 7 was for a new party with 6. Now that 6 belongs to another, accepting must
    // neither found a second party nor bring 7 into this one.
    Join(1, 6);
    ASSERT_EQ(Char(6).siPartyIndex, index);
    Send(7, GAMEMSG_REQUEST_PARTY_INVITEACCEPT, One(1006));
    EXPECT_EQ(Char(7).siPartyIndex, 0);
    EXPECT_EQ(parties->GetPartyCount(), 1);

    // a decline reaches the inviter once, with the decliner's name
    DrainAll();
    Send(3, GAMEMSG_REQUEST_PARTY_INVITE, One(8));
    Send(8, GAMEMSG_REQUEST_PARTY_INVITEREFUSE, One(1003));
    // The second decline of the same invitation is dropped, hence the one packet below.
    Send(8, GAMEMSG_REQUEST_PARTY_INVITEREFUSE, One(1003));
    const std::vector<Bytes> refused = p[3]->TakeSent();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].size(), 25u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&refused[0][5])), "Hotel");
    // the invitation still stands: an accept after the decline makes the party
    Send(8, GAMEMSG_REQUEST_PARTY_INVITEACCEPT, One(1003));
    EXPECT_GT(Char(8).siPartyIndex, 0);
    EXPECT_EQ(Char(8).siPartyIndex, Char(3).siPartyIndex);
}

TEST_F(PartyRequest, JoinTellsTheJoinerAndTheOthersAndTheSeventhIsDropped) {
    const SI32 index = Pair(1, 2);
    // The joiner's packet carries the item rule, so 3 is expected at its end, after his entry
    // number 2.
    parties->GetParty(index)->SetItemRule(3);
    Send(1, GAMEMSG_REQUEST_PARTY_JOININVITE, Two(3, index));
    const std::vector<Bytes> ask = p[3]->TakeSent();
    ASSERT_EQ(ask.size(), 1u);
    EXPECT_EQ(ask[0].size(), 33u);
    EXPECT_EQ(At<SI32>(ask[0], 25), 1001);
    EXPECT_EQ(At<SI32>(ask[0], 29), index);
    Send(3, GAMEMSG_REQUEST_PARTY_JOIN, Two(index, 1001));
    const std::vector<Bytes> joined = p[3]->TakeSent();
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0], (BodyBuilder(13).Put<UI16>(0, 13).Put<UI16>(3, GAMEMSG_RESPONSE_PARTY_JOIN)
                               .Put<SI32>(5, index).Put<SI16>(9, 2).Put<SI16>(11, 3).bytes));
    for (SI32 i : {1, 2}) {
        const std::vector<Bytes> out = p[i]->TakeSent();
        ASSERT_EQ(out.size(), 1u);
        const Bytes& m = out[0];
        // The others get the newcomer instead: a leader mark of 0, entry 2, slot 3, level 13 and
        // his name.
        EXPECT_EQ(m.size(), 45u);
        EXPECT_EQ(m[5], 0) << "not the leader";
        EXPECT_EQ(At<SI16>(m, 7), 2);
        EXPECT_EQ(At<SI32>(m, 9), 3);
        EXPECT_EQ(At<SI32>(m, 13), 13);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&m[17])), "Charlie");
    }
    // Three more bring the party to its limit of six, after which even the invitation is refused.
    for (SI32 who : {4, 5, 6}) Join(1, who);
    EXPECT_EQ(parties->GetParty(index)->GetMemberCount(), 6);
    DrainAll();
    Send(1, GAMEMSG_REQUEST_PARTY_JOININVITE, Two(7, index));
    EXPECT_TRUE(Types(7).empty()) << "no free entry";
    // an offer made before the party filled up still finds no entry
    parties->GetParty(index)->ExpelMember(1006);
    // With five members there is room, so 7 gets an offer. Then 8 takes the last entry, and the
    // accept has to look for a free one again rather than rely on the invitation.
    Send(1, GAMEMSG_REQUEST_PARTY_JOININVITE, Two(7, index));
    Join(1, 8);
    Send(7, GAMEMSG_REQUEST_PARTY_JOIN, Two(index, 1001));
    EXPECT_EQ(Char(7).siPartyIndex, 0);
    EXPECT_EQ(parties->GetParty(index)->GetMemberCount(), 6);
}

TEST_F(PartyRequest, LeavingBreaksUpPassesTheLeadOrFreesTheEntry) {
    const SI32 two = Pair(1, 2);
    // One person alone is no party. Both get a delete packet and no leave packet, and both are
    // free to join again.
    Send(2, GAMEMSG_REQUEST_PARTY_LEAVE, One(two));
    for (SI32 i : {1, 2}) {
        const std::vector<Bytes> out = p[i]->TakeSent();
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0], (BodyBuilder(9).Put<UI16>(0, 9).Put<UI16>(3, GAMEMSG_RESPONSE_PARTY_DELETE).Put<SI32>(5, two).bytes));
        EXPECT_EQ(Char(i).siPartyIndex, 0);
    }
    EXPECT_EQ(parties->GetPartyCount(), 0);

    const SI32 three = Pair(1, 2);
    Join(1, 3);
    DrainAll();
    Send(1, GAMEMSG_REQUEST_PARTY_LEAVE, One(three));
    const cltParty* party = parties->GetParty(three);
    // With three, the party outlives its leader: the second member moves up to entry 0 and leads.
    EXPECT_EQ(party->GetMember(0)->siPersonID, 1002);
    EXPECT_TRUE(party->IsLeader(1002));
    for (SI32 i : {2, 3}) {
        const std::vector<Bytes> out = p[i]->TakeSent();
        ASSERT_EQ(out.size(), 2u);
        // The leave names entry 0 and slot 1, the change of leader entry 1 and slot 2. That 1 is
        // Bravo's place before he moved up, so the order of the two packets matters to whoever
        // keeps the list.
        EXPECT_EQ(out[0], (BodyBuilder(13).Put<UI16>(0, 13).Put<UI16>(3, GAMEMSG_RESPONSE_PARTY_LEAVE)
                               .Put<SI16>(5, 0).Put<SI32>(9, 1).bytes));
        EXPECT_EQ(out[1], (BodyBuilder(13).Put<UI16>(0, 13).Put<UI16>(3, GAMEMSG_RESPONSE_PARTY_CHANGELEADER)
                               .Put<SI16>(5, 1).Put<SI32>(9, 2).bytes));
    }
    EXPECT_EQ(Types(1), std::vector<UI16>{GAMEMSG_RESPONSE_PARTY_LEAVE});
    EXPECT_EQ(Char(1).siPartyIndex, 0);

    // Bravo can invite now, which shows that the lead really passed to him. With 3 gone again two
    // members remain, enough for the party to stand, so no delete packet follows.
    Join(2, 4);
    DrainAll();
    Send(3, GAMEMSG_REQUEST_PARTY_LEAVE, One(three));
    EXPECT_EQ(Types(2), std::vector<UI16>{GAMEMSG_RESPONSE_PARTY_LEAVE});
    EXPECT_EQ(Types(3), std::vector<UI16>{GAMEMSG_RESPONSE_PARTY_LEAVE});
    EXPECT_EQ(parties->GetParty(three)->GetMemberCount(), 2);
}

TEST_F(PartyRequest, TheLeaderRemovesOthersButNotItselfNorOnAnInstanceMap) {
    const SI32 index = Pair(1, 2);
    Join(1, 3);
    DrainAll();
    // Both are refused: the leader naming himself, and a plain member naming another. The second
    // value is the slot, not the person id.
    Send(1, GAMEMSG_REQUEST_PARTY_FORCELEAVE, Two(index, 1));
    Send(2, GAMEMSG_REQUEST_PARTY_FORCELEAVE, Two(index, 3));
    EXPECT_EQ(parties->GetParty(index)->GetMemberCount(), 3);

    sMapInfoColumns columns = {};
    // A map with an instance kind holds the party together: the leader can remove nobody, and a
    // member cannot leave of his own accord.
    columns.siInstanceKind = 1;
    MainManager<cltMapManager>(server.get())->SetMapInfo(kMapIndex, columns);
    Send(1, GAMEMSG_REQUEST_PARTY_FORCELEAVE, Two(index, 3));
    Send(3, GAMEMSG_REQUEST_PARTY_LEAVE, One(index));
    EXPECT_EQ(parties->GetParty(index)->GetMemberCount(), 3);
    EXPECT_EQ(Char(3).siPartyIndex, index);
    // Puts the plain map back, so the removal that just failed can succeed below.
    MainManager<cltMapManager>(server.get())->SetMapInfo(kMapIndex, sMapInfoColumns{});
    // Covers the two refusals before the map change as well, since nothing was taken from the
    // queues in between.
    for (SI32 i = 1; i <= 3; ++i) EXPECT_TRUE(Types(i).empty());

    Send(1, GAMEMSG_REQUEST_PARTY_FORCELEAVE, Two(index, 3));
    const Bytes removed = BodyBuilder(13).Put<UI16>(0, 13).Put<UI16>(3, GAMEMSG_RESPONSE_PARTY_FORCEDLEAVE)
                              .Put<SI16>(5, 2).Put<SI32>(9, 3).bytes;
    // The one removed gets the same packet as those who stay, with his entry 2 and slot 3.
    for (SI32 i = 1; i <= 3; ++i) {
        const std::vector<Bytes> out = p[i]->TakeSent();
        ASSERT_EQ(out.size(), 1u) << i;
        EXPECT_EQ(out[0], removed);
    }
    EXPECT_EQ(Char(3).siPartyIndex, 0);

    // This leaves the leader alone, so after the removal the party is deleted too, in that order.
    Send(1, GAMEMSG_REQUEST_PARTY_FORCELEAVE, Two(index, 2));
    EXPECT_EQ(Types(1), (std::vector<UI16>{GAMEMSG_RESPONSE_PARTY_FORCEDLEAVE, GAMEMSG_RESPONSE_PARTY_DELETE}));
    EXPECT_EQ(Char(1).siPartyIndex, 0);
    EXPECT_EQ(parties->GetPartyCount(), 0);
}

TEST_F(PartyRequest, MemberListAndItemMode) {
    const SI32 index = Pair(1, 2);
    Send(3, GAMEMSG_REQUEST_PARTY_MEMBERLIST, One(index));
    EXPECT_TRUE(Types(3).empty()) << "not a member";
    Send(2, GAMEMSG_REQUEST_PARTY_MEMBERLIST, One(index));
    const std::vector<Bytes> list = p[2]->TakeSent();
    // One packet for each member, the asker included: the leader first with his mark set, then
    // entry 1.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0][5], 1);
    EXPECT_EQ(At<SI32>(list[0], 9), 1);
    EXPECT_EQ(list[1][5], 0);
    EXPECT_EQ(At<SI16>(list[1], 7), 1);
    EXPECT_EQ(At<SI16>(list[1], 37), 0) << "map index";

    Send(2, GAMEMSG_REQUEST_PARTY_ITEMMODE, BodyBuilder(2).Put<SI16>(0, 4).bytes);
    EXPECT_TRUE(Types(1).empty()) << "only the leader";
    // The value is kept and sent on as it came, a negative one too. The leader gets the notice
    // along with the other member.
    Send(1, GAMEMSG_REQUEST_PARTY_ITEMMODE, BodyBuilder(2).Put<SI16>(0, -7).bytes);
    EXPECT_EQ(parties->GetParty(index)->GetItemRule(), -7);
    const Bytes mode =
        BodyBuilder(7).Put<UI16>(0, 7).Put<UI16>(3, GAMEMSG_RESPONSE_PARTY_CHANGEITEMGETPATTERN).Put<SI16>(5, -7).bytes;
    for (SI32 i : {1, 2}) {
        const std::vector<Bytes> out = p[i]->TakeSent();
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0], mode);
    }
}

}  // namespace

TEST_F(TracedPartyRequest, TheAcceptsMarkArrivalTheTakenInviterAndTheirAnswers) {
    Send(2, GAMEMSG_REQUEST_PARTY_INVITEACCEPT, One(1001));
    EXPECT_EQ(Points(), std::vector<SI32>{1}) << "no invitation: arrived, nothing more";

    // Alpha invites 3 while he has no party and then founds one with 2. The offer to 3 is out of
    // date by the time it is accepted.
    Send(1, GAMEMSG_REQUEST_PARTY_INVITE, One(3));
    Pair(1, 2);
    Send(3, GAMEMSG_REQUEST_PARTY_INVITEACCEPT, One(1001));
    EXPECT_TRUE(p[3]->TakeSent().empty());
    // The first 1 is from the accept above. Pair's accept adds 1 and 3, the late one adds 1 and 2.
    EXPECT_EQ(Points(), (std::vector<SI32>{1, 1, 3, 1, 2})) << "answered, then the inviter had a party by now";

    Join(1, 4);
    Send(5, GAMEMSG_REQUEST_PARTY_JOIN, Two(Char(1).siPartyIndex, 1001));
    EXPECT_EQ(Char(5).siPartyIndex, 0);
    // Joins have numbers of their own: 5 on arrival and 6 once answered. Person 5 was not invited,
    // so his join adds a lone 5.
    EXPECT_EQ(Points(), (std::vector<SI32>{1, 1, 3, 1, 2, 5, 6, 5})) << "a join answered, a stray one only arrives";
}
