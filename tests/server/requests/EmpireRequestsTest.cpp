// Empires through the program's rows: who may invite (the founding village's chief) and whom (a
// chief or master outside any empire), a join only against its waiting invitation, leaving and
// dropping members by way (both secede types), the contribution's amount and funds, the founding
// test and the information view.
#include <gtest/gtest.h>

#include <string>

#include "NLib/Managers.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg6300Empire.h"
#include "common/protocol/Msg0100NoticeAnswers.h"
#include "common/protocol/Msg7600CountryAnswers.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltEmpireManager.h"
#include "common/systems/cltGuildManager.h"
#include "common/systems/cltRankManager.h"
#include "server/requests/EmpireRequests.h"
#include "tests/server/requests/support/RequestHarness.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// Empire 7 of villages 3 (founding) and 4 and guild 11. Persons: 1 chief of 3, 2 chief of 4, 3 chief
// of 5 (no empire), 4 master of guild 12, 5 a plain player, 6 a master of guild 11.
class EmpireRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        empires = server->Install(MainManagerMember<cltEmpireManager>(), new cltEmpireManager());
        halls = server->Install(MainManagerMember<cltCityHallManager>(), new cltCityHallManager(cm, PROGRAMMODE_SERVER, 1, ""));
        ranks = server->Install(MainManagerMember<cltRankManager>(), new cltRankManager());
        cltEmpireInfo info;
        info.siUnique = 7;
        info.siVillage[0] = 3;
        info.siVillage[1] = 4;
        info.siGuild[0] = 11;
        // The fixture is of no use without this empire, so a failure here ends the setup.
        ASSERT_TRUE(empires->AddEmpire(info));
        const char* names[] = {"", "Founder", "Member", "Chief", "Master", "Plain", "Guildman"};
        for (SI32 i = 1; i <= 6; ++i) p[i] = &Sender(i, 1000 + i, names[i]);
        // A chief is entered twice, in the character's own rank and in the rank manager under the
        // village's key. Both must name the same person, so that he counts as holding the post.
        for (auto [who, village] : {std::pair{1, 3}, {2, 4}, {3, 5}}) {
            Info(who).clCharRank.Set(1, village);
            sBytePair key;
            key.Set(1, static_cast<SI8>(village));
            sPersonIdName holder;
            holder.Set(1000 + who, names[who]);
            ranks->SetRank(&key, &holder);
        }
        // The last argument ties the guild to an empire: 0 for guild 12, which may still be
        // invited, and 7 for guild 11, which already belongs to one.
        Info(4).clBI.clGuild.Set(GUILD_GRADE_MASTER, 5, 12, "Twelve", 1, 0, 0, 0);
        Info(6).clBI.clGuild.Set(GUILD_GRADE_MASTER, 3, 11, "Eleven", 1, 0, 0, 7);
    }
    cltPersonInfo& Info(SI32 i) { return *p[i]->character.GetPersonInfo(); }
    // Kind 0 invites a village's chief and kind 1 a guild's master, found by the name that fills
    // the other 20 bytes.
    static Bytes Invite(UI8 kind, const std::string& name) { return BodyBuilder(21).Put(0, kind).Text(1, name).bytes; }
    // The inviter is given by person number, 1001 for player 1, and not by character number.
    static Bytes Join(UI8 kind, SI32 inviter, SI32 empire) {
        return BodyBuilder(12).Put(0, kind).Put(4, inviter).Put(8, empire).bytes;
    }
    // Way 0 is the founder dropping a member, way 1 a village leaving and way 2 a guild leaving.
    // The village and guild fields matter only for way 0.
    static Bytes Secede(UI8 way, SI32 village, SI32 guild) {
        return BodyBuilder(12).Put(0, way).Put(4, village).Put(8, guild).bytes;
    }
    // Returns the messages and clears the list, so each call shows what was sent since the last
    // one. An empty result therefore speaks only for the steps just before it.
    std::vector<Bytes> DB() {
        std::vector<Bytes> out = Server().DBOn(0);
        Server().dbSent.clear();
        return out;
    }
    // Fills in the length and the type, which every expected record shares; the caller adds the
    // fields from offset 8 on.
    static BodyBuilder Record(UI16 type, size_t size) {
        BodyBuilder b(size);
        b.Put<UI16>(0, static_cast<UI16>(size)).Put<UI16>(3, type);
        return b;
    }
    cltEmpireManager* empires = nullptr;
    cltCityHallManager* halls = nullptr;
    cltRankManager* ranks = nullptr;
    servertest::OnlinePerson* p[7] = {};
};

TEST_F(EmpireRequest, OnlyTheFoundingChiefInvitesAndOnlyChiefsOrMastersOutsideEmpires) {
    // Six refusals: the chief of a village that did not found the empire, a chief already in the
    // empire, a plain player asked as chief and as master, the master of a member guild, and an
    // unknown kind.
    Send(2, GAMEMSG_REQUEST_EMPIRE_INVITE, Invite(0, "Chief"));
    Send(1, GAMEMSG_REQUEST_EMPIRE_INVITE, Invite(0, "Member"));
    Send(1, GAMEMSG_REQUEST_EMPIRE_INVITE, Invite(0, "Plain"));
    Send(1, GAMEMSG_REQUEST_EMPIRE_INVITE, Invite(1, "Plain"));
    Send(1, GAMEMSG_REQUEST_EMPIRE_INVITE, Invite(1, "Guildman"));
    Send(1, GAMEMSG_REQUEST_EMPIRE_INVITE, Invite(2, "Chief"));
    // The inviter's packets are checked as well, so a refused invitation gives no answer to either
    // side.
    for (SI32 i = 1; i <= 6; ++i) EXPECT_TRUE(p[i]->TakeSent().empty()) << i;

    Send(1, GAMEMSG_REQUEST_EMPIRE_INVITE, Invite(0, "Chief"));
    // The packet carries empire 7, its founding village 3 and the inviter's person number, the
    // values the invited player must send back to join.
    const Bytes invitation = BodyBuilder(21).Put<UI16>(0, 21).Put<UI16>(3, GAMEMSG_RESPONSE_EMPIRE_INVITE).Put<UI8>(5, 0)
                                 .Put<SI32>(9, 7).Put<SI32>(13, 3).Put<SI32>(17, 1001).bytes;
    EXPECT_EQ(p[3]->TakeSent(), std::vector<Bytes>{invitation});
    // The inviter gets the same packet with 2 in place of the kind.
    Bytes copy = invitation;
    copy[5] = 2;
    EXPECT_EQ(p[1]->TakeSent(), std::vector<Bytes>{copy});
}

TEST_F(EmpireRequest, AJoinNeedsItsWaitingInvitation) {
    Send(3, GAMEMSG_REQUEST_SERVER_REPLY, Join(0, 1001, 7));
    EXPECT_TRUE(DB().empty()) << "not invited";
    Send(1, GAMEMSG_REQUEST_EMPIRE_INVITE, Invite(0, "Chief"));
    // Two invitations from one inviter wait side by side; the second does not replace the first.
    Send(1, GAMEMSG_REQUEST_EMPIRE_INVITE, Invite(1, "Master"));
    // Each of these three differs from the waiting invitation in one point. They are refused
    // without using it up, as the right join below still works.
    Send(3, GAMEMSG_REQUEST_SERVER_REPLY, Join(0, 1001, 8));
    Send(3, GAMEMSG_REQUEST_SERVER_REPLY, Join(1, 1001, 7));
    Send(5, GAMEMSG_REQUEST_SERVER_REPLY, Join(0, 1001, 7));
    EXPECT_TRUE(DB().empty()) << "another empire, another kind, another player";
    Send(3, GAMEMSG_REQUEST_SERVER_REPLY, Join(0, 1001, 7));
    // The first join used up the invitation, so the repeat adds nothing and two records remain,
    // one for the village and one for the guild.
    Send(3, GAMEMSG_REQUEST_SERVER_REPLY, Join(0, 1001, 7));
    Send(4, GAMEMSG_REQUEST_SERVER_REPLY, Join(1, 1001, 7));
    const std::vector<Bytes> db = DB();
    ASSERT_EQ(db.size(), 2u);
    // A village's join carries 0 at 16 and the village at 24; a guild's carries 1 at 16 and the
    // guild at 28.
    EXPECT_EQ(db[0], ((Record(DBMSG_REQUEST_EMPIRE_JOIN, 32)).Put<SI32>(8, 1).Put<SI32>(12, 3).Put<SI32>(16, 0)
                          .Put<SI32>(20, 7).Put<SI32>(24, 5).bytes));
    EXPECT_EQ(db[1], ((Record(DBMSG_REQUEST_EMPIRE_JOIN, 32)).Put<SI32>(8, 1).Put<SI32>(12, 4).Put<SI32>(16, 1)
                          .Put<SI32>(20, 7).Put<SI32>(28, 12).bytes));
}

TEST_F(EmpireRequest, SecedeByWayOnBothTypes) {
    // Both request types must give the same refusals and the same records.
    for (UI16 type : {GAMEMSG_REQUEST_EMPIRE_SECEDE, GAMEMSG_REQUEST_EMPIRE_SECEDE2}) {
        SCOPED_TRACE(type);
        // Player 2's village is in the empire but did not found it, so he may not drop anyone, not
        // even his own village by way 0.
        Send(2, type, Secede(0, 4, 0));
        Send(1, type, Secede(0, 9, 0));
        Send(1, type, Secede(0, 0, 12));
        Send(5, type, Secede(1, 0, 0));
        Send(4, type, Secede(2, 0, 0));
        Send(1, type, Secede(3, 0, 0));
        EXPECT_TRUE(DB().empty()) << "a member's drop, strangers, no empire, way 3";
        Send(1, type, Secede(0, 4, 0));
        Send(1, type, Secede(0, 0, 11));
        Send(1, type, Secede(0, 0, 0));
        // The 99 is ignored: a chief who leaves takes out his own village, so the record below
        // names 4.
        Send(2, type, Secede(1, 99, 0));
        Send(6, type, Secede(2, 0, 0));
        const std::vector<Bytes> db = DB();
        ASSERT_EQ(db.size(), 5u);
        // The 1 at offset 12 marks the founder's way; the records of those who leave by themselves
        // do not set it.
        EXPECT_EQ(db[0], (Record(DBMSG_REQUEST_EMPIRE_SECEDE, 32).Put<SI32>(8, 1).Put<UI8>(12, 1).Put<SI32>(20, 7).Put<SI32>(24, 4).bytes));
        EXPECT_EQ(db[1], (Record(DBMSG_REQUEST_EMPIRE_SECEDE, 32).Put<SI32>(8, 1).Put<UI8>(12, 1).Put<SI32>(16, 1).Put<SI32>(20, 7)
                              .Put<SI32>(28, 11).bytes));
        EXPECT_EQ(db[2], (Record(DBMSG_REQUEST_EMPIRE_SECEDE, 32).Put<SI32>(8, 1).Put<UI8>(12, 1).Put<SI32>(20, 7).bytes));
        EXPECT_EQ(db[3], (Record(DBMSG_REQUEST_EMPIRE_SECEDE, 32).Put<SI32>(8, 2).Put<SI32>(20, 7).Put<SI32>(24, 4).bytes));
        EXPECT_EQ(db[4], (Record(DBMSG_REQUEST_EMPIRE_SECEDE, 32).Put<SI32>(8, 6).Put<SI32>(16, 1).Put<SI32>(20, 7).Put<SI32>(28, 11).bytes));
    }
}

TEST_F(EmpireRequest, AContributionNeedsAnAmountAboveZeroAndTheFunds) {
    halls->MakeUnit(4);
    // The contribution comes out of the village's funds and not the chief's own money.
    halls->GetCityHallUnit(4)->GetStrInfo()->clMoney.itMoney = 500;
    // No amount, a negative one, and one more than the 500 in the funds.
    for (SI32 amount : {0, -5, 501}) Send(2, GAMEMSG_REQUEST_EMPIRE_CONTRIBUTE, BodyBuilder(4).Put(0, amount).bytes);
    Send(3, GAMEMSG_REQUEST_EMPIRE_CONTRIBUTE, BodyBuilder(4).Put<SI32>(0, 1).bytes);
    EXPECT_TRUE(DB().empty()) << "no empire for village 5";
    // The whole of the funds may be given; the limit is passed only at 501.
    Send(2, GAMEMSG_REQUEST_EMPIRE_CONTRIBUTE, BodyBuilder(4).Put<SI32>(0, 500).bytes);
    const std::vector<Bytes> db = DB();
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(db[0], ((Record(DBMSG_REQUEST_EMPIRE_CONTRIBUTE, 32)).Put<SI32>(8, 2).Put<SI32>(12, 7)
                          .Put<SI32>(16, 4).Put<SI64>(24, 500).bytes));
}

TEST_F(EmpireRequest, FoundingEndsAtTheCityHallLookup) {
    // village 5's chief is in no empire and holds his post; the city hall shows 999,999,999 at most
    halls->MakeUnit(5);
    halls->GetCityHallUnit(5)->GetStrInfo()->clMoney.itMoney = 999999999;
    // Player 3 meets the conditions on his post and has no empire, while player 1 already belongs
    // to one; neither request reaches the database.
    Send(3, GAMEMSG_REQUEST_EMPIRE_CREATE, {});
    Send(1, GAMEMSG_REQUEST_EMPIRE_CREATE, {});
    EXPECT_TRUE(DB().empty());
}

TEST_F(EmpireRequest, TheInformationViewOfTheOwnTheFirstOrAVillagesEmpire) {
    // The body has a flag for the first empire at 0, a flag for the player's own at 1, and a
    // village number at 4.
    Send(5, GAMEMSG_REQUEST_EMPIRE_INFO, BodyBuilder(8).Put<SI32>(4, 5).bytes);
    EXPECT_TRUE(p[5]->TakeSent().empty()) << "village 5 is in no empire";
    Send(2, GAMEMSG_REQUEST_EMPIRE_INFO, BodyBuilder(8).Put<UI8>(1, 1).bytes);
    std::vector<Bytes> out = p[2]->TakeSent();
    ASSERT_EQ(out.size(), 1u);
    // Five bytes of header and 464 of body, with the empire's number at body offset 184.
    ASSERT_EQ(out[0].size(), 469u);
    EXPECT_EQ(out[0][5], 0);
    EXPECT_EQ(out[0][6], 1);
    EXPECT_EQ(At<SI32>(out[0], 9), 0) << "no list for the own empire";
    EXPECT_EQ(At<SI32>(out[0], 5 + 184), 7);
    // Player 5 belongs to no empire and still gets the first one, with its list of villages.
    Send(5, GAMEMSG_REQUEST_EMPIRE_INFO, BodyBuilder(8).Put<UI8>(0, 1).bytes);
    out = p[5]->TakeSent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0][5], 1);
    EXPECT_EQ(At<SI32>(out[0], 9), 3) << "record 0's first village";
    // Village 4 leads to empire 7, so a player outside it can view it through any of its villages.
    Send(5, GAMEMSG_REQUEST_EMPIRE_INFO, BodyBuilder(8).Put<SI32>(4, 4).bytes);
    EXPECT_EQ(p[5]->TakeSent().size(), 1u);
}

}  // namespace
