// The government: the lock over the ministers' page changes (not the Izo's), the ruler's
// appointments (the 180-day gap, not for a dismissal; never himself nor another ministry's head)
// and one policy setting a day with the policy answer's flag.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "common/protocol/DbMsg5800Ministry.h"
#include "common/protocol/Msg0400MinistryBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltMinisterMgr.h"
#include "server/requests/GovernmentRequests.h"
#include "tests/server/requests/support/RequestHarness.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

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
        std::strcpy(ministers->GetIzo()->clInfo.clHead.szPersonName, "Izoman");
        std::strcpy(ministers->GetByungzo()->clInfo.clHead.szPersonName, "Byungman");
        server->clDate.Set(10, 3, 4, 0, 0);
        server->sTime.wYear = 2010;
        server->sTime.wMonth = 5;
        server->sTime.wDay = 6;
    }
    servertest::OnlinePerson& Official(SI32 id, SI32 pid, const char* name, UI8 post) {
        servertest::OnlinePerson& p = Sender(id, pid, name);
        p.character.GetPersonInfo()->clBI.uiValue30[0] = post;
        return p;
    }
    static Bytes Appoint(SI32 choice, const char* name, UI8 dismiss = 0) {
        return BodyBuilder(28).Put(0, choice).Text(4, name).Put(24, dismiss).bytes;
    }
    std::vector<Bytes> Session4() { return Server().DBOn(4); }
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
    EXPECT_TRUE(Server().dbSent.empty());
    EXPECT_EQ(ministers->GetIzo()->GetSetRequests(), 1);
    server->uiStateBytes[0] = 0;
    Send(kCitizenId, GAMEMSG_REQUEST_SETBYUNGZOINFO, Bytes(260, 0));
    Send(kByungzoId, GAMEMSG_REQUEST_SETBYUNGZOINFO, Bytes(260, 0));
    EXPECT_EQ(ministers->GetByungzo()->GetSetRequests(), 1) << "only the holder of the post";
    Send(kByungzoId, GAMEMSG_REQUEST_SETBYUNGZOINFO2, BodyBuilder(260).Text(0, std::string(300, 'x').substr(0, 256)).Put<SI32>(256, 7).bytes);
    const std::vector<Bytes> db = Server().DBOn(0);
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(db[0].size(), 272u);
    EXPECT_EQ(At<UI16>(db[0], 6), kByungzoId);
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(db[0].data()) + 12), 255u) << "cut to 255 and a zero";
    EXPECT_EQ(At<SI32>(db[0], 268), 7);
}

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
    const SI32 first = 10 * 360 + 3 * 30 + 4 - 31;
    const Bytes golden = BodyBuilder(40).Put<UI16>(0, 40).Put<UI16>(3, 5854).Put<UI16>(6, 2).Put<SI32>(8, 100)
                             .Text(12, "Newizo").Put<SI32>(36, first).bytes;
    EXPECT_EQ(db[0], golden);
    EXPECT_EQ(db[1], BodyBuilder(40).Put<UI16>(0, 40).Put<UI16>(3, 5854).Put<UI16>(6, 2).Put<SI32>(8, 100).bytes);
    EXPECT_EQ(At<SI32>(db[3], 36), first + 180);
}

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
        return out.size() == 1 && out[0].size() == 11 ? out[0][5 + 4] : UI8{99};
    };
    EXPECT_EQ(editable(*ruler, kRulerId), 1);
    EXPECT_EQ(editable(*citizen, kCitizenId), 0);
    const Bytes hours = BodyBuilder(4).Put<SI16>(0, 8).Put<SI16>(2, 20).bytes;
    Send(kRulerId, GAMEMSG_REQUEST_SETVARDUNPOLICY, BodyBuilder(4).Put<SI16>(0, 24).bytes);
    Send(kRulerId, GAMEMSG_REQUEST_SETVARDUNPOLICY, hours);
    Send(kRulerId, GAMEMSG_REQUEST_SETVARDUNPOLICY, hours);
    const std::vector<Bytes> db = Session4();
    ASSERT_EQ(db.size(), 1u) << "hour 24; the second setting of the day";
    EXPECT_EQ(db[0], BodyBuilder(24).Put<UI16>(0, 24).Put<UI16>(3, 5870).Put<SI32>(8, 100).Put<SI16>(12, 8)
                         .Put<SI16>(14, 20).Put<SI16>(16, 2010).Put<SI16>(18, 5).Put<SI16>(20, 6).bytes);
    EXPECT_EQ(editable(*ruler, kRulerId), 0);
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

}  // namespace
