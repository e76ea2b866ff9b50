// The logon handed to the front server and its answer, and the character-select requests passed to
// the database manager: the slots, the account and the session each is checked against, and the
// records' bytes.
#include <gtest/gtest.h>

#include "NLib/CountrySwitches.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/FrontMsg.h"
#include "common/protocol/Msg0000Welcome.h"
#include "server/requests/LogonRequests.h"
#include "tests/server/requests/support/RequestHarness.h"

namespace {

using requesttest::BodyBuilder;
using requesttest::Bytes;

constexpr SI32 kId = 3;
constexpr SI32 kAccount = 77;

template <class T>
T At(const Bytes& b, size_t at) {
    T v{};
    std::memcpy(&v, b.data() + at, sizeof v);
    return v;
}

class LogonRequest : public requesttest::RequestTest {
protected:
    // The waiting character of a connection from an address, with the account once the front
    // server confirmed it and a person in slot 1.
    servertest::OnlinePerson& Waiting(SI32 account = kAccount) {
        servertest::OnlinePerson& p = Online(kId, 0, "");
        p.character.GetPersonInfo()->clBI.SetKind(9);
        p.character.GetPersonInfo()->clBI.siIDNum = account;
        p.character.GetSlotRecords()[1].clBI.clPerson.siPersonID = 901;
        p.session.SetState(SESSION_STATE_NONE);
        p.session.SetAddress("10.0.0.5", 0);
        p.session.SetState(SESSION_STATE_ESTABLISHED);
        return p;
    }
    std::vector<UI16> DBTypes() {
        std::vector<UI16> out;
        for (const auto& s : Server().dbSent) out.push_back(GetPacketType(s.bytes.data()));
        return out;
    }
};

TEST_F(LogonRequest, TheLogonGoesToTheFrontServerAndCountsItsKind) {
    Waiting(0);
    for (UI8 kind : {0, 2, 3}) {
        BodyBuilder b(48);
        b.Put<SI32>(0, 555).Text(4, "account").Text(24, "secret-password-long").Put<UI8>(44, kind);
        Send(kId, GAMEMSG_REQUEST_GAMELOGIN, b.bytes);
    }
    EXPECT_EQ(server->siLogonCount[0], 1);
    EXPECT_EQ(server->siLogonCount[1], 0);
    EXPECT_EQ(server->siLogonCount[2], 1);  // kind 3 counts nowhere
    ASSERT_EQ(Server().frontSent.size(), 3u);
    const Bytes& m = Server().frontSent[0];
    ASSERT_EQ(m.size(), 91u);
    EXPECT_EQ(GetPacketType(m.data()), FRONTMSG_REQUEST_SERVERLOGIN);
    EXPECT_EQ(At<UI16>(m, 5), kId);
    EXPECT_EQ(At<UI32>(m, 7), 555u);
    EXPECT_STREQ(reinterpret_cast<const char*>(m.data() + 11), "account");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.data() + 31)), "secret-password-lon");  // cut at 19
    EXPECT_STREQ(reinterpret_cast<const char*>(m.data() + 71), "10.0.0.5");
}

TEST_F(LogonRequest, TheFrontServersAnswerGivesTheAccountAndAsksForTheList) {
    servertest::OnlinePerson& w = Waiting(0);
    struct Case {
        UI16 sender;
        SI32 result, account;
        bool asks;
    } cases[] = {{9, 1, 88, false}, {kId, 0, 88, false}, {kId, 1, 0, false}, {kId, 1, 88, true}};
    for (const Case& c : cases) {
        BodyBuilder m(SERVERLOGIN_ANSWER_SIZE);
        SetPacketSize(m.bytes.data(), SERVERLOGIN_ANSWER_SIZE);
        SetPacketType(m.bytes.data(), FRONTMSG_RESPONSE_SERVERLOGIN);
        m.Put<UI16>(5, c.sender).Put<SI32>(7, c.result).Put<SI32>(11, c.account);
        server->FrontMsgOperation(m.bytes.data(), m.bytes.size());
        EXPECT_EQ(Server().dbSent.size(), c.asks ? 1u : 0u) << c.sender << " " << c.result;
    }
    EXPECT_EQ(w.character.GetPersonInfo()->clBI.siIDNum, 88);
    ASSERT_EQ(Server().dbSent.size(), 1u);
    EXPECT_EQ(Server().dbSent[0].session, 1);
    EXPECT_EQ(At<SI32>(Server().dbSent[0].bytes, 8), 88);
    // a short answer is dropped
    BodyBuilder shortAnswer(10);
    SetPacketSize(shortAnswer.bytes.data(), 10);
    SetPacketType(shortAnswer.bytes.data(), FRONTMSG_RESPONSE_SERVERLOGIN);
    server->FrontMsgOperation(shortAnswer.bytes.data(), shortAnswer.bytes.size());
    EXPECT_EQ(Server().dbSent.size(), 1u);
}

TEST_F(LogonRequest, ChoosingASlotAsksForThePersonWithTheAddressAndTiredState) {
    servertest::OnlinePerson& w = Waiting();
    w.character.bTiredSystem = 1;
    w.character.dwPlayingTime = 1234;
    for (SI32 slot : {3, -1, 2}) Send(kId, GAMEMSG_REQUEST_SELECTCHAR, BodyBuilder(4).Put<SI32>(0, slot).bytes);
    ASSERT_EQ(Server().dbSent.size(), 1u);
    const Bytes& r = Server().dbSent[0].bytes;
    EXPECT_EQ(Server().dbSent[0].session, 1);
    ASSERT_EQ(r.size(), 44u);
    EXPECT_EQ(GetPacketType(r.data()), DBMSG_REQUEST_PERSONTOTALINFOGETBYIDNUM);
    EXPECT_EQ(At<UI16>(r, 6), kId);
    EXPECT_EQ(At<SI32>(r, 8), kAccount);
    EXPECT_EQ(At<SI32>(r, 12), 2);
    EXPECT_STREQ(reinterpret_cast<const char*>(r.data() + 16), "10.0.0.5");
    EXPECT_EQ(r[36], 1);
    EXPECT_EQ(At<UI32>(r, 40), 1234u);
}

TEST_F(LogonRequest, ChoosingWithoutAnAccountOrAddressIsDropped) {
    servertest::OnlinePerson& w = Waiting(0);
    Send(kId, GAMEMSG_REQUEST_SELECTCHAR, BodyBuilder(4).bytes);
    w.character.GetPersonInfo()->clBI.siIDNum = kAccount;
    w.session.SetState(SESSION_STATE_NONE);
    w.session.SetAddress("", 0);
    w.session.SetState(SESSION_STATE_ESTABLISHED);
    Send(kId, GAMEMSG_REQUEST_SELECTCHAR, BodyBuilder(4).bytes);
    EXPECT_TRUE(Server().dbSent.empty());
}

TEST_F(LogonRequest, DeletionsNeedTheAccountsPersonInTheSlot) {
    Waiting();
    struct Case {
        UI16 type;
        size_t size;
        SI8 slot;
        bool sent;
    } cases[] = {
        {GAMEMSG_REQUEST_DELETECHAR, 13, 3, false},          {GAMEMSG_REQUEST_DELETECHAR, 13, -1, false},
        {GAMEMSG_REQUEST_DELETECHAR, 13, 0, false},          {GAMEMSG_REQUEST_DELETECHAR, 13, 1, true},
        {GAMEMSG_REQUEST_DELETECHAR_RESERVE, 16, 2, false},  {GAMEMSG_REQUEST_DELETECHAR_RESERVE, 16, 1, true},
    };
    server->sTime.wYear = 2026;
    for (const Case& c : cases) {
        Server().dbSent.clear();
        BodyBuilder b(c.size);
        b.Put<SI8>(0, c.slot).Text(1, "code-longer!");
        if (c.size == 16) b.Put<UI16>(14, 1);
        Send(kId, c.type, b.bytes);
        ASSERT_EQ(Server().dbSent.size(), c.sent ? 1u : 0u) << c.type << " " << int(c.slot);
        if (!c.sent) continue;
        const Bytes& r = Server().dbSent[0].bytes;
        EXPECT_EQ(Server().dbSent[0].session, 1);
        EXPECT_EQ(At<SI32>(r, 8), kAccount);
        EXPECT_EQ(At<SI32>(r, 12), 1);
        EXPECT_EQ(At<SI32>(r, 16), 901);
        EXPECT_STREQ(reinterpret_cast<const char*>(r.data() + 20), "code-longer");  // the field less one
        EXPECT_STREQ(reinterpret_cast<const char*>(r.data() + 32), "10.0.0.5");
        if (c.size == 13) {
            EXPECT_EQ(r.size(), 52u);
            EXPECT_EQ(GetPacketType(r.data()), DBMSG_REQUEST_DELPERSON);
        } else {
            EXPECT_EQ(r.size(), 72u);
            EXPECT_EQ(GetPacketType(r.data()), DBMSG_REQUEST_PREDELPERSON);
            EXPECT_EQ(At<UI16>(r, 52), 2026);
            EXPECT_EQ(At<UI16>(r, 68), 1);
        }
    }
}

TEST_F(LogonRequest, ANewCharacterStartsOnMap158WithTheFixedAbilities) {
    Waiting();
    server->uiServiceArea = ConstServiceArea_English;
    for (bool health : {false, true}) {
        server->SetCountrySwitch(Switch_HealthAddChange, health);
        Server().dbSent.clear();
        BodyBuilder b(888);
        b.Put<SI32>(0, 999).Text(80, "abcdefghijklmnopqrstuvw").Put<SI32>(824 + 8, 5).Put<SI32>(824 + 12, 5).Put<SI32>(824 + 24, 9);
        Send(kId, GAMEMSG_REQUEST_MAKECHAR, b.bytes);
        ASSERT_EQ(Server().dbSent.size(), 1u);
        const Bytes& r = Server().dbSent[0].bytes;
        ASSERT_EQ(r.size(), 17184u);
        EXPECT_EQ(GetPacketType(r.data()), DBMSG_REQUEST_MAKEPERSON);
        EXPECT_EQ(At<SI32>(r, 8), kAccount);  // the sender's own account, not the request's
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.data() + 8 + 80)), "abcdefghijklmnopqrs");
        EXPECT_EQ(At<SI16>(r, 8 + 32), 158);
        const SI16 x = At<SI16>(r, 8 + 34), y = At<SI16>(r, 8 + 36);
        EXPECT_TRUE(x >= 24 && x <= 30 && y >= 68 && y <= 90) << x << "," << y;
        EXPECT_EQ(At<SI16>(r, 8 + 824 + 28), 1);
        EXPECT_EQ(At<SI32>(r, 8 + 824 + 32), health ? 40 : 20);
        EXPECT_EQ(At<SI32>(r, 8 + 824 + 36), 20);
        EXPECT_EQ(At<SI32>(r, 8 + 824 + 24), health ? 5 : 9);  // wisdom kept unless the switch
    }
}

TEST_F(LogonRequest, NamesFollowTheEditionsAlphabet) {
    EXPECT_TRUE(IsValidCharName("", ConstServiceArea_English));
    EXPECT_TRUE(IsValidCharName("Abc123", ConstServiceArea_USA));
    EXPECT_FALSE(IsValidCharName("Abc 123", ConstServiceArea_English));
    EXPECT_FALSE(IsValidCharName("Ab*c", ConstServiceArea_Korea));
    EXPECT_FALSE(IsValidCharName("Abc", 0));
    Waiting();
    server->uiServiceArea = ConstServiceArea_English;
    BodyBuilder b(888);
    b.Text(80, "bad name");
    Send(kId, GAMEMSG_REQUEST_MAKECHAR, b.bytes);
    EXPECT_TRUE(Server().dbSent.empty());
}

TEST_F(LogonRequest, TheReadyNoticeSetsTheFlag) {
    servertest::OnlinePerson& w = Waiting();
    Send(kId, GAMEMSG_REQUEST_CLIENTREADY, {});
    EXPECT_EQ(w.character.bReady, 1);
}

}  // namespace
