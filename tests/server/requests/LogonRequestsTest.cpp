// The logon handed to the front server and its answer, and the character-select requests passed to
// the database manager: the slots, the account and the session each is checked against, and the
// records' bytes.
#include <gtest/gtest.h>

#include "NLib/CWordFilter.h"
#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltDataFileCheckList.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/FrontMsg.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "server/requests/LogonRequests.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/support/FixtureWriter.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// The session number of the sender. It differs from the account and from person 901, so a record
// that carried the wrong one of the three would be noticed.
constexpr SI32 kId = 3;
constexpr SI32 kAccount = 77;

// Fixture for a connection that has not entered the game yet: person id 0, an account that may be
// missing, and a list of slots. Tests send a request and then read frontSent or dbSent, where a
// dropped request shows as an empty list.
class LogonRequest : public requesttest::RequestTest {
protected:
    // The waiting character of a connection from an address, with the account once the front
    // server confirmed it and a person in slot 1.
    servertest::OnlinePerson& Waiting(SI32 account = kAccount) {
        // The character starts without a person id of its own; the only person is the one in slot
        // 1. Passing account 0 gives the state before the front server has answered.
        servertest::OnlinePerson& p = Online(kId, 0, "");
        p.character.GetPersonInfo()->clBI.SetKind(9);
        p.character.GetPersonInfo()->clBI.siIDNum = account;
        p.character.GetSlotRecords()[1].clBI.clPerson.siPersonID = 901;
        // The address is set while the session is in the NONE state, and the session is
        // established again afterwards. The test that blanks the address goes through the same
        // three steps.
        p.session.SetState(SESSION_STATE_NONE);
        p.session.SetAddress("10.0.0.5", 0);
        p.session.SetState(SESSION_STATE_ESTABLISHED);
        return p;
    }
    // A make request of a hero kind whose client asked for more than it may: abilities, game-master
    // mode, post and angel bytes.
    static BodyBuilder MakeBody(const std::string& name) {
        // The request claims account 999, while the sender has 77, so a record built from the
        // request would show it. Kind 3 at 26 and the name at 80 are the parts that may pass; the
        // village at 28 is not set here. The numbers from 824 on ask for abilities and life far
        // above the starting values.
        BodyBuilder b(888);
        b.Put<SI32>(0, 999).Put<UI8>(25, 7).Put<UI16>(26, 3).Put<UI8>(29, 1).Put<UI8>(30, 1).Put<UI8>(31, 1);
        b.Put<SI32>(40, 9).Put<SI32>(44, 9).Text(80, name);
        b.Put<SI32>(824 + 8, 50).Put<SI32>(824 + 12, 50).Put<SI32>(824 + 24, 9).Put<SI32>(824 + 32, 9999);
        return b;
    }
    std::vector<UI16> DBTypes() {
        std::vector<UI16> out;
        for (const auto& s : Server().dbSent) out.push_back(GetPacketType(s.bytes.data()));
        return out;
    }
};

TEST_F(LogonRequest, TheLogonGoesToTheFrontServerAndCountsItsKind) {
    Waiting(0);
    // Kind 1 is left out on purpose of the loop, so its counter must stay 0 while kinds 0 and 2
    // count one each.
    for (UI8 kind : {0, 2, 3}) {
        BodyBuilder b(48);
        b.Put<SI32>(0, 555).Text(4, "account").Text(24, "secret-password-long").Put<UI8>(44, kind);
        Send(kId, GAMEMSG_REQUEST_GAMELOGIN, b.bytes);
    }
    EXPECT_EQ(server->siLogonCount[0], 1);
    EXPECT_EQ(server->siLogonCount[1], 0);
    EXPECT_EQ(server->siLogonCount[2], 1);  // kind 3 counts nowhere
    // Kind 3 is missing from the counters but is still forwarded, hence three messages for two
    // counted logons.
    ASSERT_EQ(Server().frontSent.size(), 3u);
    const Bytes& m = Server().frontSent[0];
    // The fields add up to the size: a 5-byte header, the sender at 5, a number at 7, then texts
    // of 20 bytes at 11, 40 at 31 and 20 at 71, which ends at 91.
    ASSERT_EQ(m.size(), 91u);
    EXPECT_EQ(GetPacketType(m.data()), FRONTMSG_REQUEST_SERVERLOGIN);
    EXPECT_EQ(At<UI16>(m, 5), kId);
    EXPECT_EQ(At<UI32>(m, 7), 555u);
    EXPECT_STREQ(reinterpret_cast<const char*>(m.data() + 11), "account");
    // The password sent has 20 characters and fills bytes 24 to 43 of the request right up to the
    // kind at 44, with no room for an ending zero. One character is given up so the text ends
    // inside its field.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.data() + 31)), "secret-password-lon");  // cut at 19
    EXPECT_STREQ(reinterpret_cast<const char*>(m.data() + 71), "10.0.0.5");
}

TEST_F(LogonRequest, TheUserLimitRefusesPlayersPastIt) {
    Waiting(0);
    // The second connection both raises the number of connected users to two and serves as the
    // game master who may change the limit.
    servertest::OnlinePerson& other = Online(kId + 1, 0, "");
    other.character.GetPersonInfo()->clBI.SetKind(9);
    BodyBuilder b(48);
    b.Text(4, "account").Put<UI8>(44, 1);
    EXPECT_EQ(server->DoGMCommand(kId, "/limituser 1"), 0);  // not a game master
    other.character.SetGMLevel(100);
    // The command answers 0 when it refuses and 1 when it takes the number. Both 0 and 3001 are
    // refused even from a game master.
    EXPECT_EQ(server->DoGMCommand(kId + 1, "/limituser 0"), 0);
    EXPECT_EQ(server->DoGMCommand(kId + 1, "/limituser 3001"), 0);
    ASSERT_EQ(server->DoGMCommand(kId + 1, "/limituser 1"), 1);
    EXPECT_EQ(server->siUserLimit, 1);
    // With two connected and a limit of 1 the logon is neither forwarded nor counted. Once the
    // limit is 2 the same request passes, so being exactly at the limit is still allowed.
    Send(kId, GAMEMSG_REQUEST_GAMELOGIN, b.bytes);  // two connected, one allowed
    EXPECT_TRUE(Server().frontSent.empty());
    EXPECT_EQ(server->siLogonCount[1], 0);
    Send(kId + 1, GAMEMSG_REQUEST_GAMELOGIN, b.bytes);  // a game master passes
    EXPECT_EQ(Server().frontSent.size(), 1u);
    ASSERT_EQ(server->DoGMCommand(kId + 1, "/limituser 2"), 1);
    Send(kId, GAMEMSG_REQUEST_GAMELOGIN, b.bytes);
    EXPECT_EQ(Server().frontSent.size(), 2u);
    // The two are the game master's logon and the player's later one; the refused attempt left no
    // trace in the counter.
    EXPECT_EQ(server->siLogonCount[1], 2);
}

TEST_F(LogonRequest, TheLogonsByKeyAndByAccountGoToTheFrontServer) {
    Waiting(0);
    // The value is expected back in the last two bytes of the logon by key, at 2079. The logon by
    // account ends without it.
    server->uiFrontKeyValue = 0x1234;
    BodyBuilder key(2073);
    // The body is 4 + 2048 + 20 + 1 = 2073 bytes. Both texts fill their fields completely, so each
    // must lose its last character on the way: 2048 become 2047 and 20 become 19.
    key.Put<UI32>(0, 4321).Text(4, std::string(2048, 'k')).Text(2052, "second-text-of-twent").Put<UI8>(2072, 2);
    Send(kId, GAMEMSG_REQUEST_LOGINBYKEY, key.bytes);
    BodyBuilder account(75);
    // The body is 4 + 30 + 40 + 1 = 75 bytes. The name carries a part after the underscore, which
    // is cut off before forwarding, so only "player" arrives.
    account.Put<UI32>(0, 4322).Text(4, "player_publisher").Text(34, "publisher-secret").Put<UI8>(74, 0);
    Send(kId, GAMEMSG_REQUEST_LOGINBYACCOUNT, account.bytes);
    // Nobody is online under this number, so the request vanishes and the front server gets two
    // messages, not three.
    Send(kId + 1, GAMEMSG_REQUEST_LOGINBYACCOUNT, account.bytes);  // no such sender
    ASSERT_EQ(Server().frontSent.size(), 2u);
    const Bytes& k = Server().frontSent[0];
    // After the 11 bytes of header, sender and number come 2048 and 20 bytes of text and the
    // 2-byte key value: 11 + 2048 + 20 + 2 = 2081.
    ASSERT_EQ(k.size(), 2081u);
    EXPECT_EQ(GetPacketType(k.data()), 8);
    EXPECT_EQ(At<UI16>(k, 5), kId);
    EXPECT_EQ(At<UI32>(k, 7), 4321u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(k.data() + 11)), std::string(2047, 'k'));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(k.data() + 2059)), "second-text-of-twen");
    EXPECT_EQ(At<UI16>(k, 2079), 0x1234);
    const Bytes& a = Server().frontSent[1];
    // The same 11 leading bytes are followed by texts of 30 and 40 bytes, which gives 81. The name
    // thus owns bytes 11 to 40, the range the loop below checks for leftovers.
    ASSERT_EQ(a.size(), 81u);
    EXPECT_EQ(GetPacketType(a.data()), 12);
    EXPECT_EQ(At<UI32>(a, 7), 4322u);
    EXPECT_STREQ(reinterpret_cast<const char*>(a.data() + 11), "player");
    for (size_t i = 11 + 6; i < 41; ++i) EXPECT_EQ(a[i], 0) << i;  // nothing of the cut part stays
    EXPECT_STREQ(reinterpret_cast<const char*>(a.data() + 41), "publisher-secret");
    EXPECT_EQ(server->siLogonCount[2], 1);
    EXPECT_EQ(server->siLogonCount[0], 1);
}

TEST_F(LogonRequest, TheFrontServersAnswerGivesTheAccountAndAsksForTheList) {
    servertest::OnlinePerson& w = Waiting(0);
    // The first three rows each spoil one thing: a sender who is not there, a failed result, an
    // account of 0. The good row has to be last, because dbSent is not cleared between rows and
    // the earlier ones expect it empty.
    struct Case {
        UI16 sender;
        SI32 result, account;
        bool asks;
    } cases[] = {{9, 1, 88, false}, {kId, 0, 88, false}, {kId, 1, 0, false}, {kId, 1, 88, true}};
    for (const Case& c : cases) {
        BodyBuilder m(SERVERLOGIN_ANSWER_SIZE);
        // These messages go straight into FrontMsgOperation, not through Send, so the test writes
        // the header's size and type itself. The fields then start at 5.
        SetPacketSize(m.bytes.data(), SERVERLOGIN_ANSWER_SIZE);
        SetPacketType(m.bytes.data(), FRONTMSG_RESPONSE_SERVERLOGIN);
        m.Put<UI16>(5, c.sender).Put<SI32>(7, c.result).Put<SI32>(11, c.account);
        server->FrontMsgOperation(m.bytes.data(), m.bytes.size());
        EXPECT_EQ(Server().dbSent.size(), c.asks ? 1u : 0u) << c.sender << " " << c.result;
    }
    // The account from the answer is now the character's own. Later requests are checked against
    // this number, so it has to be in place before the list is asked for.
    EXPECT_EQ(w.character.GetPersonInfo()->clBI.siIDNum, 88);
    ASSERT_EQ(Server().dbSent.size(), 1u);
    EXPECT_EQ(Server().dbSent[0].session, 1);
    EXPECT_EQ(At<SI32>(Server().dbSent[0].bytes, 8), 88);
    // a short answer is dropped
    BodyBuilder shortAnswer(10);
    // The message gives its true length of 10, but the account would begin at byte 11. The count
    // below stays at the one request already sent, so nothing is read past the end.
    SetPacketSize(shortAnswer.bytes.data(), 10);
    SetPacketType(shortAnswer.bytes.data(), FRONTMSG_RESPONSE_SERVERLOGIN);
    server->FrontMsgOperation(shortAnswer.bytes.data(), shortAnswer.bytes.size());
    EXPECT_EQ(Server().dbSent.size(), 1u);
}

TEST_F(LogonRequest, ChoosingASlotAsksForThePersonWithTheAddressAndTiredState) {
    servertest::OnlinePerson& w = Waiting();
    w.character.bTiredSystem = 1;
    w.character.dwPlayingTime = 1234;
    // Slots 3 and -1 are out of range and dropped. Slot 0 is sent although the only person stands
    // in slot 1: choosing checks the range, not whether the slot is filled, unlike the deletions
    // further down.
    for (SI32 slot : {3, -1, 0}) Send(kId, GAMEMSG_REQUEST_SELECTCHAR, BodyBuilder(4).Put<SI32>(0, slot).bytes);
    ASSERT_EQ(Server().dbSent.size(), 1u);
    const Bytes& r = Server().dbSent[0].bytes;
    EXPECT_EQ(Server().dbSent[0].session, 1);
    // The address has the bytes from 16 to 35, the tired flag stands at 36, and the playing time
    // follows at 40 on a 4-byte boundary, which ends the record at 44.
    ASSERT_EQ(r.size(), 44u);
    EXPECT_EQ(GetPacketType(r.data()), DBMSG_REQUEST_PERSONTOTALINFOGETBYIDNUM);
    EXPECT_EQ(At<UI16>(r, 6), kId);
    EXPECT_EQ(At<SI32>(r, 8), kAccount);
    EXPECT_EQ(At<SI32>(r, 12), 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(r.data() + 16), "10.0.0.5");
    EXPECT_EQ(r[36], 1);
    EXPECT_EQ(At<UI32>(r, 40), 1234u);
}

TEST_F(LogonRequest, ChoosingWithoutAnAccountOrAddressIsDropped) {
    servertest::OnlinePerson& w = Waiting(0);
    Send(kId, GAMEMSG_REQUEST_SELECTCHAR, BodyBuilder(4).bytes);
    // The account is filled in before the address is blanked, so each of the two requests fails
    // for one reason alone.
    w.character.GetPersonInfo()->clBI.siIDNum = kAccount;
    w.session.SetState(SESSION_STATE_NONE);
    w.session.SetAddress("", 0);
    w.session.SetState(SESSION_STATE_ESTABLISHED);
    Send(kId, GAMEMSG_REQUEST_SELECTCHAR, BodyBuilder(4).bytes);
    EXPECT_TRUE(Server().dbSent.empty());
}

TEST_F(LogonRequest, ChoosingIsDroppedInABattleOrWhileHeld) {
    servertest::OnlinePerson& w = Waiting();
    cltMapManager* maps = MainManager<cltMapManager>(server.get());
    ASSERT_NE(maps, nullptr);
    sMapInfoColumns pk{};
    // Both maps get the same battle mark. Without it on 158 the later pass there would prove
    // nothing, since an ordinary map would let the character go anyway.
    pk.siPKField = 1;
    maps->SetMapInfo(0, pk);
    maps->SetMapInfo(158, pk);
    // Clears the list before sending, so the result speaks only for this one request and the calls
    // below can follow each other freely.
    const auto choose = [&] {
        Server().dbSent.clear();
        Send(kId, GAMEMSG_REQUEST_SELECTCHAR, BodyBuilder(4).Put<SI32>(0, 1).bytes);
        return !Server().dbSent.empty();
    };
    w.character.SetLastHitClock();
    // The hold includes its last millisecond: at 20,000 the character is still held, at 20,001 it
    // is free.
    Advance(20000);
    EXPECT_FALSE(choose());  // struck 20,000 ms ago on a battle map
    Advance(1);
    EXPECT_TRUE(choose());
    // The character is struck anew and the test does not advance the clock again, so from here on
    // the hold would apply at every call. What lets the next two through is first the status word
    // and then the map.
    w.character.SetLastHitClock();
    w.character.clStatus.siStatus = 32;
    EXPECT_TRUE(choose());  // freed by the status word
    w.character.clStatus.siStatus = 0;
    w.character.GetPersonInfo()->clBI.SetMapIndex(158);
    EXPECT_TRUE(choose());  // the beginners' map holds nobody
    // This is a different word from siStatus, though the number is the same. Set here, it holds
    // the character even on map 158, while 32 in siStatus released it above.
    w.character.clStatus.uiFlagWord = 32;
    EXPECT_FALSE(choose());
}

TEST_F(LogonRequest, DeletionsNeedTheAccountsPersonInTheSlot) {
    Waiting();
    // Slots 3 and -1 are out of range; 0 and 2 are within it but hold nobody; only slot 1, with
    // person 901, may be sent. The sizes tell the two requests apart: 13 is the slot and a 12-byte
    // code, 16 adds a number at 14.
    struct Case {
        UI16 type;
        size_t size;
        SI8 slot;
        bool sent;
    } cases[] = {
        {GAMEMSG_REQUEST_DELETECHAR, 13, 3, false},          {GAMEMSG_REQUEST_DELETECHAR, 13, -1, false},
        {GAMEMSG_REQUEST_DELETECHAR, 13, 0, false},          {GAMEMSG_REQUEST_DELETECHAR, 13, 1, true},
        {GAMEMSG_REQUEST_DELETECHAR_RESERVE, 16, 2, false},  {GAMEMSG_REQUEST_DELETECHAR_RESERVE, 16, 1, true},
        {GAMEMSG_REQUEST_DELETECHAR_RESERVE, 16, 3, false},  {GAMEMSG_REQUEST_DELETECHAR_RESERVE, 16, -1, false},
    };
    // The reserved deletion carries the server's date, so the year must be known before the rows
    // run.
    server->sTime.wYear = 2026;
    for (const Case& c : cases) {
        Server().dbSent.clear();
        BodyBuilder b(c.size);
        // The code has 12 characters and fills its field to the end, so the last one must give way
        // to the ending zero in the record.
        b.Put<SI8>(0, c.slot).Text(1, "code-longer!");
        if (c.size == 16) b.Put<UI16>(14, 1);
        Send(kId, c.type, b.bytes);
        ASSERT_EQ(Server().dbSent.size(), c.sent ? 1u : 0u) << c.type << " " << int(c.slot);
        if (!c.sent) continue;
        const Bytes& r = Server().dbSent[0].bytes;
        EXPECT_EQ(Server().dbSent[0].session, 1);
        // The request names neither account nor person. Both come from the server's side, the
        // person id by looking up slot 1, so a client cannot point a deletion at somebody else's
        // character.
        EXPECT_EQ(At<SI32>(r, 8), kAccount);
        EXPECT_EQ(At<SI32>(r, 12), 1);
        EXPECT_EQ(At<SI32>(r, 16), 901);
        EXPECT_STREQ(reinterpret_cast<const char*>(r.data() + 20), "code-longer");  // the field less one
        EXPECT_STREQ(reinterpret_cast<const char*>(r.data() + 32), "10.0.0.5");
        if (c.size == 13) {
            EXPECT_EQ(r.size(), 52u);
            EXPECT_EQ(GetPacketType(r.data()), DBMSG_REQUEST_DELPERSON);
        } else {
            // The reserved record has the plain deletion's fields in the same places up to 52.
            // From there it goes on with the server's date, year first, and at 68 the number the
            // request had at 14.
            EXPECT_EQ(r.size(), 72u);
            EXPECT_EQ(GetPacketType(r.data()), DBMSG_REQUEST_PREDELPERSON);
            EXPECT_EQ(At<UI16>(r, 52), 2026);
            EXPECT_EQ(At<UI16>(r, 68), 1);
        }
    }
}

TEST_F(LogonRequest, ANewCharacterStartsOnMap158FromTheDefaults) {
    Waiting();
    server->uiServiceArea = ConstServiceArea_English;
    // The switch changes only the life at 32 within the ability part, from 20 to 40. The value
    // next to it at 36 stays 20 in both passes, and the requested 9999 reaches neither.
    for (bool health : {false, true}) {
        server->SetCountrySwitch(Switch_HealthAddChange, health);
        Server().dbSent.clear();
        // Scripted again on each pass, so that both passes get the same numbers at 34 and 36 and
        // can be compared with fixed values.
        ScriptRandom({6, 22});
        Send(kId, GAMEMSG_REQUEST_MAKECHAR, MakeBody("abcdefghijklmnopqrstuvw").bytes);
        ASSERT_EQ(Server().dbSent.size(), 1u);
        const Bytes& r = Server().dbSent[0].bytes;
        ASSERT_EQ(r.size(), 17184u);
        EXPECT_EQ(GetPacketType(r.data()), DBMSG_REQUEST_MAKEPERSON);
        EXPECT_EQ(Server().dbSent[0].session, 1);
        EXPECT_EQ(At<UI16>(r, 6), kId);
        EXPECT_EQ(At<SI32>(r, 8), kAccount);  // the sender's own account, not the request's
        // The basic information begins at 8 in the record, so request offset 80 is read at 88. The
        // 23 letters sent are cut to 19, which leaves room for the ending zero.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.data() + 8 + 80)), "abcdefghijklmnopqrs");
        EXPECT_EQ(At<UI16>(r, 8 + 26), 3);
        EXPECT_EQ(At<SI8>(r, 8 + 28), 0);
        EXPECT_EQ(At<SI16>(r, 8 + 32), 158);
        EXPECT_EQ(At<SI16>(r, 8 + 34), 30);
        EXPECT_EQ(At<SI16>(r, 8 + 36), 90);
        EXPECT_EQ(At<SI16>(r, 8 + 824 + 28), 1);
        EXPECT_EQ(At<SI32>(r, 8 + 824 + 32), health ? 40 : 20);
        EXPECT_EQ(At<SI32>(r, 8 + 824 + 36), 20);
        EXPECT_EQ(At<SI32>(r, 8 + 824 + 8), 5);   // the requested vitality is not taken
        EXPECT_EQ(At<SI32>(r, 8 + 824 + 24), 5);  // nor the wisdom
        // These are the places MakeBody filled with a client's wishes. All of them must come out
        // as 0, or a new character would start with rights or goods it asked for itself.
        for (size_t at : {25u, 29u, 30u, 31u, 40u, 44u})
            EXPECT_EQ(r[8 + at], 0) << "byte " << at << " of the basic information";
    }
}

TEST_F(LogonRequest, AMakeRequestOutOfRangeIsDropped) {
    servertest::OnlinePerson& w = Waiting();
    server->uiServiceArea = ConstServiceArea_English;
    // Kinds 0 and 9 fail with a valid village, then villages 5 and -1 fail with a valid kind, so
    // no row is refused for two reasons at once.
    struct Case {
        UI16 kind;
        SI8 village;
    } cases[] = {{0, 0}, {9, 0}, {1, 5}, {1, -1}};  // no village 5 on the test server
    for (const Case& c : cases) {
        BodyBuilder b = MakeBody("Name");
        b.Put<UI16>(26, c.kind).Put<SI8>(28, c.village);
        Send(kId, GAMEMSG_REQUEST_MAKECHAR, b.bytes);
        EXPECT_TRUE(Server().dbSent.empty()) << c.kind << " " << int(c.village);
    }
    // The body is complete and in range again; only the missing account is left to stop it.
    w.character.GetPersonInfo()->clBI.siIDNum = 0;  // no account yet
    Send(kId, GAMEMSG_REQUEST_MAKECHAR, MakeBody("Name").bytes);
    EXPECT_TRUE(Server().dbSent.empty());
}

TEST_F(LogonRequest, NamesFollowTheEditionsAlphabetWithoutBadWords) {
    // An empty name passes this check, so it judges the characters alone and not the length. Area
    // 0 has no alphabet, and there even plain letters fail.
    EXPECT_TRUE(IsValidCharName("", ConstServiceArea_English));
    EXPECT_TRUE(IsValidCharName("Abc123", ConstServiceArea_USA));
    EXPECT_FALSE(IsValidCharName("Abc 123", ConstServiceArea_English));
    EXPECT_FALSE(IsValidCharName("Ab*c", ConstServiceArea_Korea));
    EXPECT_FALSE(IsValidCharName("Abc", 0));
    // The row "word, note" is a heading and not an entry, which the count of 1 below confirms. The
    // second table has a heading and nothing else.
    testsupport::WriteTable("GImg/mirror1.txt", "<data>\nword\tnote\nBADWORD\n<end>\n");
    testsupport::WriteTable("GImg/mirror2.txt", "<data>\nword\tnote\n<end>\n");
    server->uiServiceArea = 0;  // the plain tables, not the container
    server->Install(MainManagerMember<CWordFilter>(), new CWordFilter())->Load(kBadWordFile, kAllowedWordFile);
    ASSERT_EQ(MainManager<CWordFilter>(server.get())->GetBadWordCount(), 1);
    Waiting();
    for (UI32 area : {ConstServiceArea_Korea, ConstServiceArea_China, ConstServiceArea_Japan, ConstServiceArea_English,
                      ConstServiceArea_USA, ConstServiceArea_Europe, ConstServiceArea_Taiwan}) {
        server->uiServiceArea = area;
        // The first name fails by its space, the second by the listed word. That word is found in
        // the middle of a name and in other letter case: the table has BADWORD, the name Badword.
        for (const char* name : {"bad name", "isBadwordHere"}) Send(kId, GAMEMSG_REQUEST_MAKECHAR, MakeBody(name).bytes);
        EXPECT_TRUE(Server().dbSent.empty()) << area;
        // The counter-check for each area: a clean name must get through, otherwise an area that
        // refused everything would pass the test. The list is then cleared for the next area.
        Send(kId, GAMEMSG_REQUEST_MAKECHAR, MakeBody("Goodname").bytes);
        EXPECT_EQ(Server().dbSent.size(), 1u) << area;
        Server().dbSent.clear();
    }
}

TEST_F(LogonRequest, ADifferentDataFileListClosesTheSessionFiveStepsLater) {
    servertest::OnlinePerson& w = Waiting();
    Send(kId, GAMEMSG_REQUEST_DATAFILE_CHECKLIST, BodyBuilder(4).bytes);  // the server has no list: dropped
    EXPECT_EQ(w.character.bKickPending, 0);
    dir.Write("Data/A.txt", std::string("alpha"));
    dir.Write("Data/B.txt", std::string("beta!"));
    auto* list = server->Install(MainManagerMember<cltDataFileCheckList>(), new cltDataFileCheckList());
    list->Add("Data\\A.txt");
    list->Add("Data\\B.txt");
    ASSERT_EQ(list->GetCount(), 2);
    // The client's list: the server's entries, a count and how far the message holds them.
    const auto listBody = [&](SI32 count, SI32 records, size_t body) {
        BodyBuilder b(body);
        b.Put<SI32>(0, count);
        for (SI32 i = 0; i < records && 4 + (i + 1) * sizeof(sDataFileCheck) <= body; ++i)
            b.Put(4 + i * sizeof(sDataFileCheck), *list->Get(i % 2));
        return b;
    };
    // One record takes 136 bytes. Apart from the exact list, each row must close the session,
    // including the counts that cannot be true, where the server must not read as many records as
    // the client claims.
    struct Case {
        const char* what;
        BodyBuilder body;
        bool closes;
    } cases[] = {
        {"the same list", listBody(2, 2, 4 + 2 * 136), false},
        {"another count", listBody(1, 1, 4 + 136), true},
        {"records past the body", listBody(2, 2, 4 + 136 + 100), true},
        {"a count of 81 (80 records fit a message)", listBody(81, 80, 4 + 80 * 136), true},
        {"a negative count", listBody(-1, 0, 4), true},
    };
    BodyBuilder changed = listBody(2, 2, 4 + 2 * 136);
    // Byte 128 of the second record is its checksum, at 4 + 136 + 128 = 268. Everything else stays
    // equal, so a difference of one in a single file is enough.
    changed.Put<UI32>(4 + 136 + 128, list->Get(1)->uiChecksum + 1);
    for (const Case& c : cases) {
        // Countdown and pending mark are both put back before each row. Left standing from a
        // closing row, they would make the next one look as if it closed too.
        w.character.OrderKick(0);
        w.character.bKickPending = 0;
        Send(kId, GAMEMSG_REQUEST_DATAFILE_CHECKLIST, c.body.bytes);
        EXPECT_EQ(w.character.bKickPending, c.closes ? 1 : 0) << c.what;
        EXPECT_EQ(w.character.siKickCountdown, c.closes ? 5 : 0) << c.what;
    }
    w.character.bKickPending = 0;
    Send(kId, GAMEMSG_REQUEST_DATAFILE_CHECKLIST, changed.bytes);
    EXPECT_EQ(w.character.bKickPending, 1) << "one checksum changed";
    // the per-frame step counts the close down: the session ends at the fifth pass
    for (SI32 pass = 1; pass <= 5; ++pass) {
        // Checked before each step, so the passes see 5, 4, 3, 2 and 1. The clock moves 1001 ms
        // each time because the countdown runs only once a second; a shorter step would not be
        // counted.
        EXPECT_EQ(w.character.siKickCountdown, 6 - pass) << pass;
        server->CurrentClock += 1001;  // the once-a-second pass
        w.character.PersonAction();
    }
    EXPECT_EQ(w.character.bKickPending, 0);
    EXPECT_EQ(w.character.siKickCountdown, 0);
}

TEST_F(LogonRequest, TheReadyNoticeSetsTheFlag) {
    servertest::OnlinePerson& w = Waiting();
    // The request has no body; its arrival alone sets the flag.
    Send(kId, GAMEMSG_REQUEST_CLIENTREADY, {});
    EXPECT_EQ(w.character.bReady, 1);
}

}  // namespace
