// A party end to end against the project's own server and the database manager's peer: an
// invitation declined and then accepted after all, a kill's experience shared between the two
// members by their levels, the party's leave, and the shares kept across a log-in.
#include <gtest/gtest.h>

#include <string>

#include "common/protocol/Msg0100PersonRequests.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg5800Party.h"
#include "common/records/TupleRecords.h"
#include "common/records/cltPersonInfo.h"
#include "tests/programs/server/InProcessRoad.h"
#include "tests/support/SampleGameFolder.h"

namespace {

using roadtest::InProcessRoad;
using roadtest::RoadPlayer;
using roadtest::ValueAt;

constexpr SI32 kRaccoon = 30;  // the sample world's monster kind
constexpr SI32 kRaccoonLevel = 30;
// worth its kind's experience value and its level less one
constexpr SI32 kRaccoonWorth = testsupport::kSampleRaccoonExp + kRaccoonLevel - 1;

class PartyRoad : public InProcessRoad {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartServer()); }
    SI64 Exp(SI32 personId) { return Char(personId)->GetPersonInfo()->clIP.clCommon.siExp; }
    // A raccoon of the level beside the hero, made by the server's character maker, felled by the hero's hits; the
    // sample hero's hit rate against it is 0, so that only a draw of 0 lands, and the draws of these
    // passes are fixed at 0.
    bool Kill(RoadPlayer& p) {
        cltCharServer* hero = Char(p.personId);
        const SI32 raccoon = server->ReturnZeroStub11(kRaccoon, hero->GetX() + 1, hero->GetY(), hero->GetMapIndex(), nullptr,
                                                      nullptr, kRaccoonLevel, 0, 0, 0, 0);
        if (raccoon <= 0) return false;
        Chars().GetChar(raccoon)->SetLife(1);
        const SI32 heroId = hero->GetId();
        UI32 lastHit = 0;
        rigged = true;
        const bool fell = Until(
            [&] {
                if (!Chars().IsLiveCharId(raccoon)) return true;
                if (platform::GetMilliseconds() - lastHit >= 300) {
                    lastHit = platform::GetMilliseconds();
                    UI8 hit[4 + sizeof(sDamageInfo)] = {};
                    sDamageInfo target;
                    target.siKind = raccoon;
                    std::memcpy(hit, &heroId, sizeof heroId);
                    std::memcpy(hit + 4, &target, sizeof target);
                    Send(p, GAMEMSG_REQUEST_HIT, hit, sizeof hit);
                }
                return false;
            },
            20000);
        rigged = false;
        return fell;
    }
};

TEST_F(PartyRoad, ADeclinedInvitationAcceptedAfterAllSharesAKillByLevelUntilTheLeave) {
    RoadPlayer& aldric = Enter("player", 0, roadtest::kAldric);
    RoadPlayer& load = Enter("load0001", 0, roadtest::kLoad);
    cltCharServer& leader = *Char(roadtest::kAldric);
    cltCharServer& member = *Char(roadtest::kLoad);

    // the invitation as the invited client reads it
    const SI32 invited = member.GetCharUnique();
    ASSERT_TRUE(Send(aldric, GAMEMSG_REQUEST_PARTY_INVITE, invited));
    ASSERT_TRUE(Until([&] { return load.Count(GAMEMSG_RESPONSE_PARTY_INVITE) == 1; })) << load.Types();
    const auto invite = load.Body<sPartyInviteBody>(GAMEMSG_RESPONSE_PARTY_INVITE);
    EXPECT_STREQ(invite.szName, "Aldric");
    EXPECT_EQ(invite.siPersonId, roadtest::kAldric);

    // no, then yes: the party is made all the same
    ASSERT_TRUE(Send(load, GAMEMSG_REQUEST_PARTY_INVITEREFUSE, invite.siPersonId));
    ASSERT_TRUE(Until([&] { return aldric.Count(GAMEMSG_RESPONSE_PARTY_INVITEREJECT) == 1; }));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(aldric.Last(GAMEMSG_RESPONSE_PARTY_INVITEREJECT).data())),
              "Load0001");
    ASSERT_TRUE(Send(load, GAMEMSG_REQUEST_PARTY_INVITEACCEPT, invite.siPersonId));
    ASSERT_TRUE(Until([&] {
        return aldric.Count(GAMEMSG_RESPONSE_PARTY_CREATE) == 1 && load.Count(GAMEMSG_RESPONSE_PARTY_CREATE) == 1;
    })) << load.Types();
    const std::vector<UI8> formed = load.Last(GAMEMSG_RESPONSE_PARTY_CREATE);
    ASSERT_EQ(formed.size(), 84u);
    const SI32 index = ValueAt<SI32>(formed, 0);
    EXPECT_GT(index, 0);
    EXPECT_EQ(leader.siPartyIndex, index);
    EXPECT_EQ(member.siPartyIndex, index);
    EXPECT_EQ(ValueAt<SI32>(formed, 4), roadtest::kAldric);
    EXPECT_EQ(ValueAt<SI32>(formed, 8), leader.GetCharUnique());
    EXPECT_EQ(ValueAt<SI32>(formed, 12), 12);
    EXPECT_STREQ(reinterpret_cast<const char*>(&formed[16]), "Aldric");
    EXPECT_EQ(ValueAt<SI32>(formed, 44), roadtest::kLoad);
    EXPECT_EQ(ValueAt<SI32>(formed, 48), member.GetCharUnique());
    EXPECT_EQ(ValueAt<SI32>(formed, 52), 10);
    EXPECT_STREQ(reinterpret_cast<const char*>(&formed[56]), "Load0001");
    EXPECT_EQ(aldric.Last(GAMEMSG_RESPONSE_PARTY_CREATE), formed);

    // the leader's kill: both members near, each gets the share of its level, and each client hears
    // its own gain
    const SI64 leaderBefore = Exp(roadtest::kAldric), memberBefore = Exp(roadtest::kLoad);
    ASSERT_TRUE(Kill(aldric)) << "the raccoon did not fall";
    ASSERT_TRUE(Until([&] { return Exp(roadtest::kAldric) > leaderBefore && Exp(roadtest::kLoad) > memberBefore; }))
        << Exp(roadtest::kAldric) << " " << Exp(roadtest::kLoad);
    const SI64 leaderGain = Exp(roadtest::kAldric) - leaderBefore, memberGain = Exp(roadtest::kLoad) - memberBefore;
    // the worth raised by a tenth for the second member, shared by the levels 12 and 10
    constexpr SI32 kShared = kRaccoonWorth + kRaccoonWorth * 10 / 100;
    EXPECT_EQ(leaderGain, 12 * kShared / 22);
    EXPECT_EQ(memberGain, 10 * kShared / 22);
    // the gain notice: the char unique, then the amount at 4
    ASSERT_TRUE(Until([&] { return load.Count(GAMEMSG_RESPONSE_GET_EXP) > 0; })) << load.Types();
    const std::vector<UI8> told = load.Last(GAMEMSG_RESPONSE_GET_EXP, 12);
    EXPECT_EQ(ValueAt<SI16>(told, 0), static_cast<SI16>(member.GetCharUnique()));
    EXPECT_EQ(ValueAt<SI32>(told, 4), memberGain);

    // the member leaves: a party of two breaks up for both
    ASSERT_TRUE(Send(load, GAMEMSG_REQUEST_PARTY_LEAVE, index));
    ASSERT_TRUE(Until([&] {
        return aldric.Count(GAMEMSG_RESPONSE_PARTY_DELETE) == 1 && load.Count(GAMEMSG_RESPONSE_PARTY_DELETE) == 1;
    })) << aldric.Types();
    EXPECT_EQ(ValueAt<SI32>(aldric.Last(GAMEMSG_RESPONSE_PARTY_DELETE), 0), index);
    EXPECT_EQ(leader.siPartyIndex, 0);
    EXPECT_EQ(member.siPartyIndex, 0);

    // the shares are the persons' own: saved and back after a log-in
    const SI64 leaderExp = Exp(roadtest::kAldric), memberExp = Exp(roadtest::kLoad);
    LogOut(aldric);
    LogOut(load);
    EnterAgain(aldric, "player", 0);
    EnterAgain(load, "load0001", 0);
    EXPECT_EQ(Exp(roadtest::kAldric), leaderExp);
    EXPECT_EQ(Exp(roadtest::kLoad), memberExp);
}

}  // namespace
