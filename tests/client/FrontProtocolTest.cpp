// The front-server protocol without a server: each answer handed to the client as the front link
// hands it, the game-server logon, the banner cookie and the adapter text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/NPacket.h"
#include "NLib/ServiceArea.h"
#include "client/net/FrontProtocol.h"
#include "platform/NetAdapters.h"
#include "tests/client/ClientLinksFixture.h"

namespace {

using Bytes = std::vector<UI8>;
using Texts = std::vector<std::string>;

// Builds a zero-filled message of exactly size bytes with its size and type fields set. The header
// takes the first 5 bytes, so the tests put fields from offset 5 on, and a 5-byte message is a
// bare header. The size goes through UI16; the largest message built here is 43235 bytes, which
// still fits.
Bytes Msg(UI16 type, size_t size) {
    Bytes m(size, 0);
    SetPacketSize(m.data(), static_cast<UI16>(size));
    SetPacketType(m.data(), type);
    return m;
}
// Copies with memcpy because most field offsets (5, 7, 11, 31) are not aligned for their types.
// The width written is that of T, so callers name it explicitly. There is no bounds check: the
// message must already be large enough.
template <class T>
void Put(Bytes& m, size_t at, T v) {
    std::memcpy(m.data() + at, &v, sizeof v);
}
// Writes no terminator. The text ends correctly only because Msg filled the rest of the field with
// zeros.
void PutText(Bytes& m, size_t at, const char* text) { std::memcpy(m.data() + at, text, std::strlen(text)); }

// The member order matters, because the tests fill this positionally: {4, 1} is code 4 with kind
// 1, and {0, 0, "", 95, -1} reaches down to refused. Members left out keep the defaults.
struct Result {
    UI16 code = 0;
    SI32 kind = 0;
    const char* second = "";
    SI16 flag = 95;
    SI32 refused = 0;
};
// A login result (1000) laid out byte by byte.
Bytes LoginResult(const Result& r) {
    // Offsets: code 5, account number 7, account 11 (20 bytes), flag 31, block kind 33, five date
    // values 37 to 56, reason 57, second text 88, refusal value 108. That last SI32 ends at 112,
    // the full size, so cutting a single byte makes the message too short.
    Bytes m = Msg(1000, 112);
    Put<UI16>(m, 5, r.code);
    Put<SI32>(m, 7, 777);
    PutText(m, 11, "FrontSpelling");
    Put<SI16>(m, 31, r.flag);
    Put<SI32>(m, 33, r.kind);
    const SI32 until[5] = {2024, 5, 6, 7, 8};
    for (int i = 0; i < 5; ++i) Put<SI32>(m, 37 + 4 * i, until[i]);
    PutText(m, 57, "cheating");
    PutText(m, 88, r.second);
    Put<SI32>(m, 108, r.refused);
    return m;
}

// A client whose game-link sends are recorded.
class SendRecordingClient : public cltClient {
public:
    // Copies the bytes, so a recorded message stays valid after the caller's cltMsg is gone.
    // Returning 1 without calling the base class keeps the test off the network.
    SI32 SendMsg(cltMsg& msg) override {
        sent.emplace_back(msg.Bytes(), msg.Bytes() + msg.GetSize());
        return 1;
    }
    // Grows with each send in order; a test clears it before checking the next step on its own.
    std::vector<Bytes> sent;
};

class FrontProtocol : public testsupport::ClientLinksTest<SendRecordingClient> {
protected:
    // Only the pointer is passed, so the client learns the length from the size field inside the
    // message. A test that resizes a vector must therefore call SetPacketSize as well.
    void Front(const Bytes& m) { client->OnFrontMsg(m.data()); }
    // A login in progress with what the player typed.
    void Typed() {
        // Account, password, progress flag and state are put back on each call, since a handled
        // result changes them. Other client fields, such as the kept world name, survive from one
        // case to the next.
        std::strcpy(client->szAccount, "player");
        std::strcpy(client->szPassword, "secret");
        client->siLoginInProgress = 1;
        client->clUserState = cltClient::USERSTATE_FRONT_CONNECTED;
        Dialogs().clStatus.clear();
        Dialogs().clNotify.clear();
        Dialogs().clAdminNotice.clear();
    }
    // A log that does not exist yet reads as empty text, so counting in it gives 0 instead of
    // failing.
    std::string Log() { return dir.Exists("Config/ErrorLog.log") ? dir.Read("Config/ErrorLog.log") : ""; }
    static size_t Count(const std::string& text, const std::string& what) {
        size_t n = 0;
        // Searching resumes one character after each hit, so overlapping matches would be counted
        // too.
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
};

TEST_F(FrontProtocol, EveryFailedResultClearsTheLoginAndThePasswordAndShowsItsText) {
    // In the blocked result (4) the kind picks the middle part: 1 gives the end date, 2 "for
    // good", and 3, an unknown kind, drops both that part and the reason. The date values 2024, 5,
    // 6, 7, 8 come out without padding as "2024-5-6 7:8". An empty shown list means no status
    // text, yet the login must still be cleared.
    struct Case {
        Result result;
        Texts shown;
    } cases[] = {
        {{1}, {"T928"}},
        {{2}, {"T929"}},
        {{3}, {"T930"}},
        {{4, 1}, {"T931.until 2024-5-6 7:8.reason cheating.T935"}},
        {{4, 2}, {"T931.for good.reason cheating.T935"}},
        {{4, 3}, {"T931.T935"}},
        {{5}, {"T936"}},
        {{11}, {"T6080"}},
        {{12}, {}},
        {{15}, {}},
        {{18}, {}},
        {{30}, {}},
        {{7}, {"error 7"}},
        {{10}, {"error 10"}},
        {{19}, {"error 19"}},
        {{20}, {"error 20"}},
        {{29}, {"error 29"}},
        {{31}, {"error 31"}},
        {{65535}, {"error 65535"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result.code);
        Typed();
        Front(LoginResult(c.result));
        EXPECT_EQ(Dialogs().ShownStatus(), c.shown);
        EXPECT_EQ(client->siLoginInProgress, 0);
        EXPECT_EQ(client->szPassword[0], 0);
        // Compares all 20 bytes: zeroing just the first would pass the check above while leaving
        // "ecret" in memory.
        EXPECT_EQ(std::memcmp(client->szPassword, std::string(20, '\0').data(), 20), 0);
        EXPECT_STREQ(client->szAccount, "player");
        EXPECT_EQ(client->clUserState, cltClient::USERSTATE_FRONT_CONNECTED);
        EXPECT_TRUE(Dialogs().clAdminNotice.empty());
    }
    // an unknown block kind is logged once, never shown in a box
    Typed();
    // The table above already sent kind 3 once, so this is its second arrival and the count of 1
    // proves that repeats are not logged again.
    Front(LoginResult({4, 3}));
    EXPECT_EQ(Count(Log(), "fdf2jdsf fdf93jf:3"), 1u);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

TEST_F(FrontProtocol, ResultZeroTakesTheFrontServersAccountAndTheWorldListValues) {
    // The order of the cases matters. The second sends an empty name and expects "Eastwind", which
    // only the first case can have left behind. The flags 90 and 89 sit on either side of the
    // value where bWorldListFlag turns on.
    struct Case {
        SI16 flag;
        const char* second;
        bool worldFlag;
        const char* kept;
    } cases[] = {{90, "Eastwind", true, "Eastwind"}, {89, "", false, "Eastwind"}, {-5, "North", false, "North"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        Typed();
        Front(LoginResult({0, 0, c.second, c.flag}));
        EXPECT_EQ(client->clUserState, cltClient::USERSTATE_LOGIN_OK);
        EXPECT_EQ(client->siAccountNumber, 777);
        EXPECT_STREQ(client->szAccount, "FrontSpelling");
        EXPECT_STREQ(client->szPassword, "secret");  // kept for the game server
        EXPECT_EQ(client->siLoginInProgress, 1);
        EXPECT_EQ(client->bWorldListFlag, c.worldFlag);
        EXPECT_STREQ(client->szLoginWorldName, c.kept);
        // text 926, shown although the client holds the account and password: a login on its way
        // says how far it came
        ASSERT_EQ(Dialogs().clStatus.size(), 1u);
        EXPECT_EQ(Dialogs().clStatus[0].text, "T926");
        EXPECT_TRUE(Dialogs().clStatus[0].shown);
    }
    // a 20-byte account with no terminator keeps 19 characters
    Bytes m = LoginResult({});
    // Fills offsets 11 to 30 completely. The next byte is the low byte of the flag, 95 and not
    // zero, so an unbounded string copy would run on into it.
    std::memset(m.data() + 11, 'a', 20);
    Front(m);
    EXPECT_EQ(std::string(client->szAccount), std::string(19, 'a'));
}

TEST_F(FrontProtocol, AdminNoticeTextByEditionAndTheRefusedConnection) {
    Typed();
    Front(LoginResult({6}));
    EXPECT_EQ(Dialogs().clAdminNotice, Texts{""});
    EXPECT_TRUE(Dialogs().ShownStatus().empty());
    client->uiServiceArea = ConstServiceArea_English;
    Typed();
    Front(LoginResult({6}));
    ASSERT_EQ(Dialogs().clAdminNotice.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test. The byte \x92
    // is the apostrophe of Windows code page 1252; the escape ends there because t is not a hex
    // digit.
    EXPECT_EQ(Dialogs().clAdminNotice[0].rfind("At the current moment you haven\x92t registered", 0), 0u);
    EXPECT_EQ(client->siLoginInProgress, 0);

    // -1 at offset 108: the notify box, and the login otherwise untouched
    Typed();
    // The code is 0, which alone would mean success. The refusal value must win over it, so the
    // account name and the state stay as Typed left them.
    Front(LoginResult({0, 0, "", 95, -1}));
    ASSERT_EQ(Dialogs().clNotify.size(), 1u);
    EXPECT_EQ(Dialogs().clNotify[0].title, "T836");
    EXPECT_EQ(Dialogs().clNotify[0].text, "T6264");
    EXPECT_TRUE(Dialogs().clStatus.empty());
    EXPECT_EQ(client->clUserState, cltClient::USERSTATE_FRONT_CONNECTED);
    EXPECT_EQ(client->siLoginInProgress, 1);
    EXPECT_STREQ(client->szAccount, "player");
    EXPECT_EQ(client->szPassword[0], 0);  // the login is over: nothing keeps the password
}

TEST_F(FrontProtocol, ShortAnswersAndUnknownTypesChangeNothingAndAreLoggedOnce) {
    Typed();
    // Each of the first four messages is too short: 9 bytes where 10 are needed, 111 for 112, 48
    // for 49, and a list of 435 bytes that announces two records and would need 863.
    Bytes key = Msg(30000, 9);
    Bytes result = LoginResult({0});
    result.resize(111);
    SetPacketSize(result.data(), 111);
    Bytes web = Msg(1007, 48);
    PutText(web, 9, "webuser");
    Bytes list = Msg(1002, 7 + 428);
    Put<UI16>(list, 5, 2);  // two records announced, one held
    // Everything is sent twice so that the log counts below can tell one line per type from one
    // line per message.
    for (int i = 0; i < 2; ++i) {
        Front(key);
        Front(result);
        Front(web);
        Front(list);
        Front(Msg(4242, 5));
        Front(Msg(4243, 9));
    }
    EXPECT_EQ(client->uiFrontCoderReady, 0);
    EXPECT_EQ(client->clUserState, cltClient::USERSTATE_FRONT_CONNECTED);
    EXPECT_STREQ(client->szAccount, "player");
    EXPECT_EQ(client->clWorldList.GetCount(), 0);
    EXPECT_TRUE(Dialogs().clStatus.empty());
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
    const std::string log = Log();
    for (const char* line : {"OnFrontMsg front message refused type:30000", "OnFrontMsg front message refused type:1000",
                             "OnFrontMsg front message refused type:1007", "OnFrontMsg front message refused type:1002",
                             "fds974jjkfd fdoi7jh3:4242", "fds974jjkfd fdoi7jh3:4243"})
        EXPECT_EQ(Count(log, line), 1u) << line;

    // the smallest sizes that hold them are taken
    Front(Msg(30000, 10));
    EXPECT_EQ(client->uiFrontCoderReady, 1);
    // The same types that were refused above must still be accepted once complete; a logged
    // refusal does not block the type. Growing the vector keeps "webuser" at 9 and adds a zero
    // byte, and the 20-byte password field at 29 now ends exactly at 49.
    web.resize(49);
    SetPacketSize(web.data(), 49);
    PutText(web, 29, "webpass");
    Front(web);
    EXPECT_STREQ(client->szAccount, "webuser");
    EXPECT_STREQ(client->szPassword, "webpass");
    EXPECT_EQ(Dialogs().strAccountBox, "webuser");
    EXPECT_EQ(Dialogs().strPasswordBox, "webpass");
}

TEST_F(FrontProtocol, WorldListAndLoadFigures) {
    // count is what the message announces and entries is what it really holds. Records are 428
    // bytes and start at 7, with the id at offset 24 in each, so the ids run 100, 101 and so on.
    auto worlds = [](UI16 count, UI16 entries) {
        Bytes m = Msg(1002, 7 + entries * 428u);
        Put<UI16>(m, 5, count);
        for (UI16 i = 0; i < entries; ++i) Put<UI32>(m, 7 + i * 428u + 24, 100u + i);
        return m;
    };
    // One 6-byte record follows the count. Its first word (2) is read back below as uiPicture and
    // its last (1234) as uiLoad.
    Bytes status = Msg(9002, 7 + 6);
    Put<UI16>(status, 5, 1);
    Put<UI16>(status, 7, 2);
    Put<UI16>(status, 9, 1);
    Put<UI16>(status, 11, 1234);

    // 9002 before any list (net state below 5) is ignored
    client->clUserState = cltClient::USERSTATE_FRONT_ANSWERED;
    Front(worlds(1, 1));
    ASSERT_EQ(client->clUserState, cltClient::USERSTATE_WORLD_LIST);
    // Taking the list moved the state on, so it is set back by hand. The world then exists while
    // the state is still too low, and a load of 0 shows that the state check, not a missing world,
    // stopped the figures.
    client->clUserState = cltClient::USERSTATE_FRONT_ANSWERED;
    Front(status);
    sWorldStatus st;
    ASSERT_TRUE(client->clWorldList.GetStatusById(100, &st));
    EXPECT_EQ(st.uiLoad, 0);
    client->clUserState = cltClient::USERSTATE_WORLD_LIST;
    Front(status);
    ASSERT_TRUE(client->clWorldList.GetStatusById(100, &st));
    EXPECT_EQ(st.uiPicture, 2);
    EXPECT_EQ(st.uiLoad, 1234);

    // 101 records: the first 100 are kept
    Front(worlds(101, 101));
    EXPECT_EQ(client->clWorldList.GetCount(), 100);
    sWorldInfo w;
    EXPECT_TRUE(client->clWorldList.FindById(199, &w));
    EXPECT_FALSE(client->clWorldList.FindById(200, &w));
    // an empty list is still a list
    client->clUserState = cltClient::USERSTATE_FRONT_ANSWERED;
    Front(worlds(0, 0));
    EXPECT_EQ(client->clUserState, cltClient::USERSTATE_WORLD_LIST);
    EXPECT_EQ(client->clWorldList.GetCount(), 0);
}

TEST_F(FrontProtocol, TheLogonCarriesTheAccountNumberTheFrontSpellingAndTheTypedPassword) {
    client->siGameState = GAMESTATE_GAME_LOGON;
    Typed();
    Front(LoginResult({0}));
    // Set by hand because no game server connects here. GameLogon returns 0 while it has to wait
    // and 1 once the step is done.
    client->clUserState = cltClient::USERSTATE_GAME_CONNECTED;
    // waits for the game server's first answer
    EXPECT_EQ(client->GameLogon(), 0);
    EXPECT_TRUE(client->sent.empty());
    client->uiGameCoderReady = 1;
    ASSERT_EQ(client->GameLogon(), 1);
    EXPECT_EQ(client->clUserState, cltClient::USERSTATE_GAME_LOGON);
    ASSERT_EQ(client->sent.size(), 1u);
    // Account number at 5, account at 9, password at 29, interface byte at 49, and the remaining
    // bytes up to 53 zero. Comparing whole vectors also checks the size, the type and that the
    // unused bytes are zero.
    Bytes expected = Msg(2, 53);
    Put<SI32>(expected, 5, 777);
    PutText(expected, 9, "FrontSpelling");
    PutText(expected, 29, "secret");
    expected[49] = 1;
    EXPECT_EQ(client->sent[0], expected);
    EXPECT_EQ(std::memcmp(client->szPassword, std::string(20, '\0').data(), 20), 0);

    // the interface byte is the client's copy; the publisher modes that skip the logon send nothing
    client->sent.clear();
    client->uiInterfaceSwitchCopy = 0;
    ASSERT_EQ(client->GameLogon(), 1);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0][49], 0);
    // Each mode is set alone and put back to 0, so neither can hide a failure of the other. The
    // raw pointer is needed because the standard smart pointers have no ->* operator.
    for (UI8 cltClient::*mode : {&cltClient::uiRolbaneMode, &cltClient::uiWebLoginMode}) {
        client->sent.clear();
        client.get()->*mode = 1;
        EXPECT_EQ(client->GameLogon(), 1);
        EXPECT_TRUE(client->sent.empty());
        client.get()->*mode = 0;
    }
    // Returns 1 although the game coder is not ready, so in this mode the logon does not wait for
    // the server's first answer.
    client->siProgramMode = PROGRAMMODE_MAPEDIT;
    client->uiGameCoderReady = 0;
    EXPECT_EQ(client->GameLogon(), 1);
}

// The Japanese edition's charge page asks with the password again: only that edition keeps a copy past
// the logon, and a return to the login wipes it.
TEST_F(FrontProtocol, OnlyTheJapaneseEditionKeepsThePasswordForItsChargePage) {
    for (const UI32 area : {UI32{ConstServiceArea_Korea}, UI32{ConstServiceArea_Japan}}) {
        client->uiServiceArea = area;
        // Starts each pass without a kept copy, so the text compared after the logon can only come
        // from that logon.
        client->WipeChargePassword();
        client->siGameState = GAMESTATE_GAME_LOGON;
        Typed();
        Front(LoginResult({0}));
        client->clUserState = cltClient::USERSTATE_GAME_CONNECTED;
        client->uiGameCoderReady = 1;
        ASSERT_EQ(client->GameLogon(), 1);
        EXPECT_EQ(client->szPassword[0], 0);
        EXPECT_STREQ(client->szChargePassword, area == ConstServiceArea_Japan ? "secret" : "") << area;
        client->ResetLogin();
        EXPECT_EQ(client->szChargePassword[0], 0);
    }
}

TEST(FrontProtocolText, BannerValueOfTheCookie) {
    // The value ends at a semicolon or at the end of the cookie. A second equals sign before that
    // point gives the default, while one after the semicolon does no harm. The limit is 19
    // characters, because the 20-byte output also holds the terminator.
    struct Case {
        const char* cookie;
        const char* value;
    } cases[] = {
        {nullptr, "GAME"},
        {"tkbanner=abc123", "abc123"},
        {"tkbanner=abc;path=/", "abc"},
        {"tkbanner=", "GAME"},
        {"tkbanner=a=b", "GAME"},
        {"tkbanner=x;y=z", "x"},
        {"tkbann=1", "GAME"},                       // shorter than 9
        {"other=12345678", "GAME"},                 // no tkbanner
        {"tkbanner=1234567890123456789", "1234567890123456789"},
        {"tkbanner=12345678901234567890", "GAME"},  // 20 characters
    };
    for (const Case& c : cases) {
        char out[20];
        GetBannerValue(c.cookie, out);
        EXPECT_STREQ(out, c.value) << (c.cookie ? c.cookie : "null");
    }
    // This cookie is 11 + 244 = 255 characters long and falls back to the default. One character
    // less, 254, is still parsed, although the value itself is only "v" both times.
    const std::string longCookie = "tkbanner=v;" + std::string(244, 'x');
    char out[20];
    GetBannerValue(longCookie.c_str(), out);
    EXPECT_STREQ(out, "GAME");
    GetBannerValue(longCookie.substr(0, 254).c_str(), out);
    EXPECT_STREQ(out, "v");
}

TEST(FrontProtocolText, AdapterTextIsTwelveUpperCaseDigitsOrEmpty) {
    // Starts with text in the buffer, so the first check proves that a failed lookup empties it
    // and does not merely leave it alone.
    char text[20] = "x";
    GetMacAddressTextOfAddress("127.0.0.1", text, sizeof text);
    EXPECT_STREQ(text, "");
    GetMacAddressTextOfAddress("not an address", text, sizeof text);
    EXPECT_STREQ(text, "");
    GetMacAddressTextOfSocket(platform::kNoSocket, text, sizeof text);
    EXPECT_STREQ(text, "");
    // Depends on the machine: where no adapter qualifies, the loop checks nothing and the test
    // still passes. Loopback is skipped because its text is expected to be empty, as checked
    // above.
    for (const platform::NetAdapter& a : platform::ListIPv4Adapters()) {
        if (a.loopback || !a.hasHardwareAddress) continue;
        // 16 bytes hold the longest dotted address, 15 characters, and 13 hold twelve digits, each
        // with its terminator.
        char dotted[16], expected[13];
        platform::FormatDottedV4(a.addr, dotted, sizeof dotted);
        std::snprintf(expected, sizeof expected, "%02X%02X%02X%02X%02X%02X", a.hardwareAddress[0], a.hardwareAddress[1],
                      a.hardwareAddress[2], a.hardwareAddress[3], a.hardwareAddress[4], a.hardwareAddress[5]);
        GetMacAddressTextOfAddress(dotted, text, sizeof text);
        EXPECT_STREQ(text, expected) << a.name;
        // With room for 5 bytes the text is cut to 4 digits plus the terminator, not refused or
        // left empty.
        GetMacAddressTextOfAddress(dotted, text, 5);
        EXPECT_EQ(std::string(text), std::string(expected, 4));
    }
}

}  // namespace
