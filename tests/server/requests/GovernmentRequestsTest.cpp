// The government: the lock over the ministers' page changes (not the Izo's), the ruler's
// appointments (the 180-day gap, not for a dismissal; never himself nor another ministry's head)
// and one policy setting a day with the policy answer's flag.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "common/protocol/DbMsg5800Ministry.h"
#include "common/protocol/Msg0100AutoHunt.h"
#include "common/protocol/Msg0400MinistryBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltMinisterMgr.h"
#include "server/requests/GovernmentRequests.h"
#include "tests/server/requests/support/RequestHarness.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// Sends the ministry requests as the ruler, several ministers and a plain citizen, and checks
// which of them reach the database and with what bytes. The post in a person's record decides who
// may ask, the minister manager holds names and lists, and the first state byte of the server is
// the government lock. No database answer is played back, so the lists stay as the fixture filled
// them while the records pile up. GovernmentRequest covers appointments and policy;
// MinistryListRequest builds on it with two more ministers and filled lists.
constexpr SI32 kRulerId = 4, kIzoId = 5, kByungzoId = 6, kCitizenId = 7;

class GovernmentRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        ministers = server->Install(MainManagerMember<cltMinisterMgr>(), new cltMinisterMgr());
        ruler = &Official(kRulerId, 100, "Ruler", 1);
        Official(kIzoId, 101, "Izoman", 2);
        Official(kByungzoId, 102, "Byungman", 5);
        citizen = &Official(kCitizenId, 103, "Citizen", 0);
        // The two names are also written into the ministries' own heads. The appointment tests
        // need them there: a dismissal must name the sitting minister, and Byungman must be known
        // as the head of another ministry.
        std::strcpy(ministers->GetIzo()->clInfo.clHead.szPersonName, "Izoman");
        std::strcpy(ministers->GetByungzo()->clInfo.clHead.szPersonName, "Byungman");
        // Two clocks are set apart: clDate counts the 180 days between appointments, while sTime
        // gives the calendar day for the one policy setting a day.
        server->clDate.Set(10, 3, 4, 0, 0);
        server->sTime.wYear = 2010;
        server->sTime.wMonth = 5;
        server->sTime.wDay = 6;
    }
    servertest::OnlinePerson& Official(SI32 id, SI32 pid, const char* name, UI8 post) {
        servertest::OnlinePerson& p = Sender(id, pid, name);
        p.character.GetPersonInfo()->clBI.uiGRank = post;
        return p;
    }
    // Byte 0 holds the choice, byte 4 the name and byte 24 the dismissal flag. The post in the
    // resulting record is the choice plus one: choice 1 becomes post 2, the Izo's, and choice 6
    // becomes post 7.
    static Bytes Appoint(SI32 choice, const char* name, UI8 dismiss = 0) {
        return BodyBuilder(28).Put(0, choice).Text(4, name).Put(24, dismiss).bytes;
    }
    std::vector<Bytes> Session4() { return Server().DBOn(4); }
    // Goes through the day count, so month and year ends need no care from the caller.
    void Days(SI32 n) { server->clDate.SetFromDays(server->clDate.GetDateVary() + n); }

    cltMinisterMgr* ministers = nullptr;
    servertest::OnlinePerson *ruler = nullptr, *citizen = nullptr;
};

TEST_F(GovernmentRequest, TheLockStopsEveryMinistersChangeButTheIzos) {
    server->uiStateBytes[0] = 1;
    Send(kByungzoId, GAMEMSG_REQUEST_SETBYUNGZOINFO, Bytes(260, 0));
    Send(kByungzoId, GAMEMSG_REQUEST_SETBYUNGZOINFO2, Bytes(260, 0));
    Send(kIzoId, GAMEMSG_REQUEST_SETIZOINFO, Bytes(280, 0));
    EXPECT_EQ(ministers->GetByungzo()->GetSetRequests(), 0);
    // The Izo's change was accepted, yet nothing went to the database: a page change only raises
    // the count of set requests at this point.
    EXPECT_TRUE(Server().dbSent.empty());
    EXPECT_EQ(ministers->GetIzo()->GetSetRequests(), 1);
    server->uiStateBytes[0] = 0;
    Send(kCitizenId, GAMEMSG_REQUEST_SETBYUNGZOINFO, Bytes(260, 0));
    Send(kByungzoId, GAMEMSG_REQUEST_SETBYUNGZOINFO, Bytes(260, 0));
    EXPECT_EQ(ministers->GetByungzo()->GetSetRequests(), 1) << "only the holder of the post";
    // The 256 letters fill the text field to its end and leave no room for a closing zero, so the
    // server has to make one by cutting the last letter. The 7 behind them must come through
    // untouched.
    Send(kByungzoId, GAMEMSG_REQUEST_SETBYUNGZOINFO2, BodyBuilder(260).Text(0, std::string(300, 'x').substr(0, 256)).Put<SI32>(256, 7).bytes);
    const std::vector<Bytes> db = Server().DBOn(0);
    ASSERT_EQ(db.size(), 1u);
    // 12 bytes of head, 256 of text and 4 for the number make 272, which puts the number at byte
    // 268.
    EXPECT_EQ(db[0].size(), 272u);
    EXPECT_EQ(At<UI16>(db[0], 6), kByungzoId);
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(db[0].data()) + 12), 255u) << "cut to 255 and a zero";
    EXPECT_EQ(At<SI32>(db[0], 268), 7);
}

// The gap runs from the day an appointment is sent, since no answer comes back here and the second
// one is refused all the same. The refused try on day 179 does not restart it, or the one on day
// 180 would fail too. Dismissals neither wait for the gap nor reset it, but must name the minister
// in office.
TEST_F(GovernmentRequest, OneAppointmentToAPostIn180DaysDismissalsUnlimited) {
    Send(kRulerId, GAMEMSG_REQUEST_SETMINISTER, Appoint(1, "Newizo"));
    Days(179);
    Send(kRulerId, GAMEMSG_REQUEST_SETMINISTER, Appoint(1, "Otherizo"));
    ASSERT_EQ(Session4().size(), 1u) << "179 days later";
    Send(kRulerId, GAMEMSG_REQUEST_SETMINISTER, Appoint(1, "Izoman", 1));
    Send(kRulerId, GAMEMSG_REQUEST_SETMINISTER, Appoint(1, "Izoman", 1));
    Send(kRulerId, GAMEMSG_REQUEST_SETMINISTER, Appoint(1, "Nobody", 1));
    Days(1);
    Send(kRulerId, GAMEMSG_REQUEST_SETMINISTER, Appoint(1, "Otherizo"));
    const std::vector<Bytes> db = Session4();
    ASSERT_EQ(db.size(), 4u) << "two dismissals of the minister, none of another name, 180 days later";
    // The game year has 360 days and the month 30, and months and days count from one: 3600 + 2 *
    // 30 + 3 = 3663, written here as 3600 + 90 + 4 - 31.
    const SI32 first = 10 * 360 + 3 * 30 + 4 - 31;
    const Bytes golden = BodyBuilder(40).Put<UI16>(0, 40).Put<UI16>(3, 5854).Put<UI16>(6, 2).Put<SI32>(8, 100)
                             .Text(12, "Newizo").Put<SI32>(36, first).bytes;
    EXPECT_EQ(db[0], golden);
    // A dismissal carries neither name nor date; those bytes stay zero.
    EXPECT_EQ(db[1], BodyBuilder(40).Put<UI16>(0, 40).Put<UI16>(3, 5854).Put<UI16>(6, 2).Put<SI32>(8, 100).bytes);
    EXPECT_EQ(At<SI32>(db[3], 36), first + 180);
}

// Five refusals leave nothing behind: the ruler's own name, the head of another ministry, a choice
// of 7, an empty name and a sender who is not the ruler. Choice 6 passing afterwards shows that
// the limit lies between 6 and 7.
TEST_F(GovernmentRequest, TheRulerAppointsNeitherHimselfNorAnotherMinistrysHead) {
    Send(kRulerId, GAMEMSG_REQUEST_SETMINISTER, Appoint(1, "Ruler"));
    Send(kRulerId, GAMEMSG_REQUEST_SETMINISTER, Appoint(1, "Byungman"));
    Send(kRulerId, GAMEMSG_REQUEST_SETMINISTER, Appoint(7, "Newman"));
    Send(kRulerId, GAMEMSG_REQUEST_SETMINISTER, Appoint(1, ""));
    Send(kIzoId, GAMEMSG_REQUEST_SETMINISTER, Appoint(2, "Newman"));
    EXPECT_TRUE(Server().dbSent.empty());
    Send(kRulerId, GAMEMSG_REQUEST_SETMINISTER, Appoint(6, "Newman"));
    ASSERT_EQ(Session4().size(), 1u);
    EXPECT_EQ(At<UI16>(Session4()[0], 6), 7) << "Gongzo's post";
}

TEST_F(GovernmentRequest, OnePolicyADayAndTheAnswerSaysSo) {
    // the editable flag of the policy answer (11 bytes) the person gets
    auto editable = [&](servertest::OnlinePerson& p, SI32 id) {
        p.TakeSent();
        Send(id, GAMEMSG_REQUEST_GETVARDUNPOLICY, {});
        const std::vector<Bytes> out = p.TakeSent();
        // 99 stands for a missing or wrongly sized answer, so that it cannot be mistaken for a
        // flag of 0 or 1.
        return out.size() == 1 && out[0].size() == 11 ? out[0][5 + 4] : UI8{99};
    };
    EXPECT_EQ(editable(*ruler, kRulerId), 1);
    EXPECT_EQ(editable(*citizen, kCitizenId), 0);
    const Bytes hours = BodyBuilder(4).Put<SI16>(0, 8).Put<SI16>(2, 20).bytes;
    // A refused hour does not use up the day: the valid setting right after it still goes out.
    Send(kRulerId, GAMEMSG_REQUEST_SETVARDUNPOLICY, BodyBuilder(4).Put<SI16>(0, 24).bytes);
    Send(kRulerId, GAMEMSG_REQUEST_SETVARDUNPOLICY, hours);
    Send(kRulerId, GAMEMSG_REQUEST_SETVARDUNPOLICY, hours);
    const std::vector<Bytes> db = Session4();
    ASSERT_EQ(db.size(), 1u) << "hour 24; the second setting of the day";
    // The record dates the setting by sTime, 2010, 5 and 6, not by the game date.
    EXPECT_EQ(db[0], BodyBuilder(24).Put<UI16>(0, 24).Put<UI16>(3, 5870).Put<SI32>(8, 100).Put<SI16>(12, 8)
                         .Put<SI16>(14, 20).Put<SI16>(16, 2010).Put<SI16>(18, 5).Put<SI16>(20, 6).bytes);
    EXPECT_EQ(editable(*ruler, kRulerId), 0);
    // Only the day of the month moves on, and that is enough to open the policy again.
    server->sTime.wDay = 7;
    EXPECT_EQ(editable(*ruler, kRulerId), 1);
    Send(kRulerId, GAMEMSG_REQUEST_SETVARDUNPOLICY, hours);
    EXPECT_EQ(Session4().size(), 2u);
}

TEST_F(GovernmentRequest, TheMinistriesListsReachTheirReaders) {
    citizen->TakeSent();
    Send(kCitizenId, GAMEMSG_REQUEST_HOZO_LIST1, {});
    EXPECT_TRUE(citizen->TakeSent().empty()) << "the applicants are the Hozo's";
    for (UI16 type : {GAMEMSG_REQUEST_HOZO_LIST2, GAMEMSG_REQUEST_HYUNGZO_LIST1, GAMEMSG_REQUEST_HYUNGZO_LIST2})
        Send(kCitizenId, type, {});
    const std::vector<Bytes> out = citizen->TakeSent();
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].size(), 3209u);
    EXPECT_EQ(out[1].size(), 429u);
    EXPECT_EQ(out[2].size(), 3369u);
    ASSERT_EQ(Server().DBOn(0).size(), 1u);
    EXPECT_EQ(Server().DBOn(0)[0], Bytes({8, 0, 0, 0xD4, 0x16, 0, 0, 0})) << "the criminal list asked again";
}

// The household ministry's two lists, filled as the database fills them: {name, level, person}.
struct sListed {
    // The place in the list, counted from 0. Places may be skipped, as the Angel at place 2 shows,
    // and a skipped one stays zero and counts as empty.
    SI32 siIndex;
    const char* pszName;
    SI32 siLevel;
    SI32 siPersonID;
};
// Builds a whole list record: 12 bytes of head with the record's length at its start, then the
// fixed number of entries. Field positions come from offsetof, so they follow sHozoAngelEntry if
// its layout changes. Place 2, for example, starts at 12 + 2 * HOZO_ANGEL_ENTRY_SIZE.
Bytes AngelListRecord(std::initializer_list<sListed> entries) {
    BodyBuilder record(12 + HOZO_ANGEL_ENTRIES * HOZO_ANGEL_ENTRY_SIZE);
    record.Put<UI16>(0, static_cast<UI16>(record.bytes.size())).Put<SI32>(8, 1);
    for (const sListed& e : entries) {
        const UI32 at = 12 + static_cast<UI32>(e.siIndex) * HOZO_ANGEL_ENTRY_SIZE;
        record.Text(at + offsetof(sHozoAngelEntry, szName), e.pszName)
            .Put<SI32>(at + offsetof(sHozoAngelEntry, siValue1), e.siLevel)
            .Put<SI32>(at + offsetof(sHozoAngelEntry, siPersonID), e.siPersonID);
    }
    return record.bytes;
}

class MinistryListRequest : public GovernmentRequest {
protected:
    static constexpr SI32 kHozoId = 8, kHyungzoId = 9;
    void SetUp() override {
        GovernmentRequest::SetUp();
        hozo = &Official(kHozoId, 104, "Hozoman", 3);
        hyungzo = &Official(kHyungzoId, 105, "Hyungman", 6);
        // The citizen (103) stands at place 0 of the applicants. Place 1 has a name but level 0,
        // which the appointment test needs for a refusal.
        ASSERT_TRUE(ministers->GetHozo()->SetAngelApplyerList(AngelListRecord({{0, "Applicant", 30, 103}, {1, "Nolevel", 0, 106}}).data()));
        ASSERT_TRUE(ministers->GetHozo()->SetAngelList(AngelListRecord({{2, "Angel", 50, 107}}).data()));
    }
    // The records sent on session 0, each taken once.
    std::vector<Bytes> Taken() {
        std::vector<Bytes> out = Server().DBOn(0);
        Server().dbSent.clear();
        return out;
    }
    Bytes One() {
        std::vector<Bytes> out = Taken();
        EXPECT_EQ(out.size(), 1u);
        return out.empty() ? Bytes{} : out[0];
    }
    servertest::OnlinePerson *hozo = nullptr, *hyungzo = nullptr;
};

// Flag 1 applies and flag 0 strikes off; index -1 means the sender himself, and any other index
// names a place in the applicants' list.
TEST_F(MinistryListRequest, AngelApplicationsAreOncePerPersonAndOnlyTheHozoStrikesOthersOff) {
    const auto apply = [&](SI32 sender, UI8 flag, SI32 index) {
        Send(sender, GAMEMSG_REQUEST_HOZO_SET1, BodyBuilder(8).Put<UI8>(0, flag).Put<SI32>(4, index).bytes);
        return Taken();
    };
    EXPECT_TRUE(apply(kCitizenId, 1, 0).empty()) << "listed already";
    EXPECT_TRUE(apply(kIzoId, 0, -1).empty()) << "not listed";
    EXPECT_TRUE(apply(kIzoId, 2, -1).empty());
    EXPECT_TRUE(apply(kIzoId, 0, 0).empty()) << "only the Hozo names an applicant";
    EXPECT_TRUE(apply(kHozoId, 0, 50).empty());
    EXPECT_TRUE(apply(kHozoId, 0, 3).empty()) << "an empty place";
    // The index 7 is ignored for an application: the record holds 101, the sender's own person, so
    // nobody can apply for someone else.
    const auto applied = apply(kIzoId, 1, 7);
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0], BodyBuilder(16).Put<UI16>(0, 16).Put<UI16>(3, 5836).Put<UI16>(6, kIzoId).Put<SI32>(8, 101)
                              .Put<UI8>(12, 1).bytes);
    const auto struck = apply(kHozoId, 0, 0);
    ASSERT_EQ(struck.size(), 1u);
    EXPECT_EQ(At<SI32>(struck[0], 8), 103);
    EXPECT_EQ(struck[0][12], 0);
    // The citizen was struck off just above and can still withdraw, because a request leaves the
    // list in memory as it was.
    EXPECT_EQ(apply(kCitizenId, 0, -1).size(), 1u) << "one's own withdrawal";
}

// List 1 holds the applicants, where a choice appoints; list 0 holds the angels, where it
// dismisses. An index of -1 is the sender's own resignation.
TEST_F(MinistryListRequest, TheHozoAppointsListedPeopleWithALevelAndAnAngelMayResign) {
    const auto set = [&](SI32 sender, SI32 index, UI8 list) {
        Send(sender, GAMEMSG_REQUEST_HOZO_SET2, BodyBuilder(8).Put<SI32>(0, index).Put<UI8>(4, list).bytes);
        return Taken();
    };
    EXPECT_TRUE(set(kCitizenId, 0, 1).empty());
    EXPECT_TRUE(set(kHozoId, 1, 1).empty()) << "level 0";
    EXPECT_TRUE(set(kHozoId, 5, 1).empty()) << "no name";
    EXPECT_TRUE(set(kHozoId, -1, 0).empty()) << "the Hozo is no angel";
    const auto appointed = set(kHozoId, 0, 1);
    ASSERT_EQ(appointed.size(), 1u);
    EXPECT_EQ(appointed[0], BodyBuilder(16).Put<UI16>(0, 16).Put<UI16>(3, 5838).Put<UI16>(6, kHozoId).Put<SI32>(8, 103)
                                .Put<UI8>(12, 1).bytes);
    EXPECT_EQ(At<SI32>(set(kHozoId, 2, 0).at(0), 8), 107) << "an angel dismissed";
    // The angel byte in the person's own record is what lets him resign; the citizen is not in the
    // angel list, which holds only 107.
    citizen->character.GetPersonInfo()->clBI.uiAngel = 1;
    EXPECT_EQ(At<SI32>(set(kCitizenId, -1, 0).at(0), 8), 103) << "the angel resigns";
    server->uiStateBytes[0] = 1;
    // The same request went through further up, so only the lock can be the reason here.
    EXPECT_TRUE(set(kHozoId, 0, 1).empty()) << "government lock";
}

TEST_F(MinistryListRequest, TheJusticeMinisterNamesThePoliceAndThePoliceAccuse) {
    Send(kCitizenId, GAMEMSG_REQUEST_HYUNGZO_SETPOLICE, BodyBuilder(21).Text(0, "Officer").Put<UI8>(20, 1).bytes);
    Send(kHyungzoId, GAMEMSG_REQUEST_HYUNGZO_SETPOLICE, BodyBuilder(21).Put<UI8>(20, 1).bytes);
    EXPECT_TRUE(Taken().empty()) << "not the minister; no name";
    // Twenty letters fill the name field without a closing zero, and the record keeps 19 of them.
    // The flag follows the 20 name bytes at 8 + 20 = 28.
    Send(kHyungzoId, GAMEMSG_REQUEST_HYUNGZO_SETPOLICE,
         BodyBuilder(21).Text(0, std::string(20, 'o')).Put<UI8>(20, 1).bytes);
    const Bytes police = One();
    ASSERT_EQ(police.size(), 30u);
    EXPECT_EQ(At<UI16>(police, 3), 5842);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(police.data()) + 8), std::string(19, 'o'));
    EXPECT_EQ(police[28], 1);

    const auto accuse = [&](SI32 sender, const char* name, const char* reason, UI8 add) {
        Send(sender, GAMEMSG_REQUEST_HYUNGZO_SETCRIMINAL, BodyBuilder(71).Text(0, name).Text(20, reason).Put<UI8>(70, add).bytes);
        return Taken();
    };
    cltPersonInfo& officer = *citizen->character.GetPersonInfo();
    // Being an officer takes two things, this byte and the badge 23490 worn in slot 11, so the
    // first accusation fails with only the byte set.
    officer.clBI.uiPolice = 1;
    EXPECT_TRUE(accuse(kCitizenId, "Thief", "stole", 1).empty()) << "without the badge";
    officer.clCharItem.clItem[11].siUnique = 23490;
    EXPECT_TRUE(accuse(kCitizenId, "Thief", "", 1).empty()) << "no reason";
    EXPECT_TRUE(accuse(kCitizenId, "Thief", "stole", 0).empty()) << "the minister takes names off";
    EXPECT_TRUE(accuse(kHyungzoId, "Thief", "stole", 1).empty()) << "the minister is no officer";
    const auto added = accuse(kCitizenId, "Thief", "stole", 1);
    ASSERT_EQ(added.size(), 1u);
    ASSERT_EQ(added[0].size(), 88u);
    EXPECT_EQ(At<UI16>(added[0], 6), kCitizenId);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(added[0].data()) + 28), "stole");
    EXPECT_EQ(At<SI32>(added[0], 80), 60);
    EXPECT_EQ(added[0][84], 1);
    // Taking a name off is the minister's right by his post: he has neither the police byte nor
    // the badge.
    EXPECT_EQ(accuse(kHyungzoId, "Thief", "freed", 0).size(), 1u);
}

// Each limit is tried on both sides: 30 minutes pass and 31 do not, level 99 passes and level 100
// does not. The seal, 23510, has to be in slot 12 of the minister before any of the later refusals
// mean anything.
TEST_F(MinistryListRequest, PrisonNeedsTheSealAPlayerOnlineOfLevel99AndUpTo30Minutes) {
    servertest::OnlinePerson& target = Sender(10, 110, "Target");
    target.character.GetPersonInfo()->clIP.clCommon.siLevel = 99;
    const auto imprison = [&](const char* name, SI32 minutes) {
        Send(kHyungzoId, GAMEMSG_REQUEST_HYUNGZO_PRISON,
             BodyBuilder(80).Put<SI32>(4, minutes).Text(8, name).Text(28, "auto hunting").bytes);
        return Taken();
    };
    EXPECT_TRUE(imprison("Target", 10).empty()) << "without the seal";
    hyungzo->character.GetPersonInfo()->clCharItem.clItem[12].siUnique = 23510;
    EXPECT_TRUE(imprison("Target", 0).empty());
    EXPECT_TRUE(imprison("Target", 31).empty());
    EXPECT_TRUE(imprison("Nobody", 10).empty()) << "not online";
    const auto sent = imprison("Target", 30);
    ASSERT_EQ(sent.size(), 1u);
    sDBRequest_Prison r;
    ASSERT_EQ(sent[0].size(), sizeof r);
    std::memcpy(&r, sent[0].data(), sizeof r);
    EXPECT_EQ(At<UI16>(sent[0], 3), DBMSG_REQUEST_PRISON);
    EXPECT_EQ(r.usCharID, kHyungzoId);
    EXPECT_STREQ(r.szName, "Target");
    // The person in the record is the minister who orders it; the prisoner is known by name alone.
    EXPECT_EQ(r.siPersonID, 105);
    // The request gives minutes and the record seconds: 30 * 60 = 1800, both for what is left and
    // for the total.
    EXPECT_EQ(r.clPrison.siSeconds, 1800);
    EXPECT_EQ(r.clPrison.siTotalSeconds, 1800);
    EXPECT_STREQ(r.clPrison.szReason, "auto hunting");
    EXPECT_EQ(r.siDateVary, server->clDate.GetDateVary());
    target.character.GetPersonInfo()->clIP.clCommon.siLevel = 100;
    EXPECT_TRUE(imprison("Target", 30).empty()) << "level 100";
    // Back to a level that passes, so the last refusal can only come from the lock.
    target.character.GetPersonInfo()->clIP.clCommon.siLevel = 99;
    server->uiStateBytes[0] = 1;
    EXPECT_TRUE(imprison("Target", 30).empty()) << "government lock";
}

}  // namespace
