// What every request handler shares: the one request clock, the person test, texts read within
// the message, the database frame and a pending mark that does not outlive a refused send.
#include <gtest/gtest.h>

#include "common/protocol/DbMsg5000Startup.h"
#include "common/protocol/Msg0100PersonRequests.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "server/requests/RequestConventions.h"
#include "tests/server/requests/support/RequestHarness.h"

namespace {

using requesttest::BodyBuilder;
using requesttest::Bytes;
using requesttest::RequestMsg;

class RequestConventions : public requesttest::RequestTest {};

// Two families giving one type different handlers would refuse the tables and the server's start.
TEST_F(RequestConventions, TheProgramRegistersNoTypeTwiceWithAnotherHandler) {
    EXPECT_TRUE(server->InitDBMsgTable()) << server->Tables().Refusal();
    EXPECT_TRUE(server->InitGameMsgTable()) << server->Tables().Refusal();
    EXPECT_STREQ(server->Tables().Request(GAMEMSG_REQUEST_ADDCOUNT).pszName, "DoMsg_GAMEMSG_REQUEST_ADDCOUNT");
}

TEST_F(RequestConventions, OneClockServesEveryThrottledRequest) {
    servertest::OnlinePerson& p = Sender(7, 4242);
    struct Step {
        UI32 at;
        SI32 interval;
        bool tooSoon;
    } steps[] = {
        {kStartClock, 1000, false},
        {kStartClock + 999, 1000, true},   // another request type, the same clock
        {kStartClock + 999, 500, false},   // a shorter interval passes and restarts the clock
        {kStartClock + 1998, 1000, true},
        {kStartClock + 1999, 1000, false},
        {0xFFFFFF00u, 1000, false},
        {0x00000100u, 1000, true},         // 512 ms later across the wrap
        {0x00000300u, 1000, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        SetClock(s.at);
        EXPECT_EQ(IsRequestTooSoon(p.character, s.interval), s.tooSoon);
    }
}

TEST_F(RequestConventions, AThrottledRequestThatFailsItsChecksStillBlocksTheNext) {
    servertest::OnlinePerson& p = Sender(7, 4242);
    BodyBuilder noChannel(kChannelingPageBody), channel(kChannelingPageBody);
    noChannel.Text(0, "nochannel");
    channel.Text(0, "abc@RB");
    Send(7, GAMEMSG_REQUEST_CHANNELINGPAGE, noChannel.bytes);  // passes the throttle, then finds no page
    Advance(999);
    Send(7, GAMEMSG_REQUEST_CHANNELINGPAGE, channel.bytes);
    EXPECT_TRUE(p.TakeSent().empty());
    Advance(1);
    Send(7, GAMEMSG_REQUEST_CHANNELINGPAGE, channel.bytes);
    EXPECT_EQ(p.TakeSent().size(), 1u);
}

TEST_F(RequestConventions, TheCommonTestsInTheirOrder) {
    Sender(7, 4242);
    Sender(8, 0);  // not loaded from the database yet
    EXPECT_NE(PassRequestTests(server.get(), 7, {}), nullptr);
    EXPECT_EQ(PassRequestTests(server.get(), 8, {}), nullptr);
    EXPECT_NE(PassRequestTests(server.get(), 8, {false, 0}), nullptr);
    EXPECT_EQ(PassRequestTests(server.get(), 9, {false, 0}), nullptr);  // no character
    // a person test that fails leaves the clock alone; the throttle that passes stamps it
    EXPECT_EQ(PassRequestTests(server.get(), 8, {true, 1000}), nullptr);
    EXPECT_NE(PassRequestTests(server.get(), 8, {false, 1000}), nullptr);
    EXPECT_EQ(PassRequestTests(server.get(), 8, {false, 1000}), nullptr);
}

TEST_F(RequestConventions, TextsAreReadWithinTheFieldAndTheMessage) {
    const std::string full(20, 'A');
    struct Case {
        const char* what;
        Bytes body;
        UI32 at, field;
        size_t buffer;
        std::string want;
    } cases[] = {
        {"a full field without its 0", BodyBuilder(40).Text(0, full).Text(20, "next").bytes, 0, 20, 64, full.substr(0, 19)},
        {"a text with its 0", BodyBuilder(40).Text(0, "abc").bytes, 0, 20, 64, "abc"},
        {"the message ends inside the field", BodyBuilder(8).Text(2, "abcdef").bytes, 2, 20, 64, "abcdef"},
        {"a field past the message", BodyBuilder(8).bytes, 8, 20, 64, ""},
        {"a smaller buffer", BodyBuilder(40).Text(0, full).bytes, 0, 20, 5, "AAAA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes msg = RequestMsg(20, c.body);
        char out[64];
        std::memset(out, 'x', sizeof out);
        EXPECT_EQ(CopyBodyText(msg.data(), c.at, c.field, out, c.buffer), c.want.size());
        EXPECT_EQ(std::string(out), c.want);
    }
}

TEST_F(RequestConventions, TheDatabaseFrameHasItsSizeTypeAndRequesterInPlace) {
    sDBRequest_Head head(0x1234, 8);
    head.usCharID = 0x0102;
    const UI8 golden[8] = {0x08, 0x00, 0x00, 0x34, 0x12, 0x00, 0x02, 0x01};
    EXPECT_EQ(std::memcmp(&head, golden, sizeof golden), 0);
}

TEST_F(RequestConventions, APendingMarkIsClearedWhenTheLinkRefusesTheRequest) {
    const sDBRequest_Value request(5100, 77);
    UI8 pending = 0;
    Server().bRefuseDB = true;
    EXPECT_FALSE(SendDBRequest(server.get(), 3, &request, &pending));
    EXPECT_EQ(pending, 0);
    Server().bRefuseDB = false;
    EXPECT_TRUE(SendDBRequest(server.get(), 3, &request, &pending));
    EXPECT_EQ(pending, 1);
    ASSERT_EQ(Server().DBOn(3).size(), 1u);
    EXPECT_EQ(Server().DBOn(3)[0].size(), sizeof request);
    EXPECT_TRUE(Server().DBOn(0).empty());
}

}  // namespace
