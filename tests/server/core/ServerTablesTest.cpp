// Both handler tables: a fixture family of each registered before the tables are filled, the
// database-response dispatch with its range and record checks, and the client-request dispatch's
// sender, type, size, stamp and count checks; both dispatches again on a server that posts a trace
// record of each message.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "NLib/NShareBuffer.h"
#include "server/core/ServerSettings.h"
#include "tests/server/core/ServerFixture.h"
#include "tests/support/ConnectedPerson.h"

namespace {

using servertest::ClientMsg;

// Feeds database records and client requests to the server's dispatchers and checks which are
// handled, counted, logged or traced. Fixture rows are registered first, then the tables are
// filled from them, and each message runs through the checks to its row's handler. The recording
// handlers put an entry of this type into g_calls, the list shared by the tests, so an empty list
// means that no recording handler ran. The traced fixtures repeat the checks on a server that also
// posts to a ring, and the last test uses a server whose tables were never filled.
struct sCall {
    UI16 type;
    UI16 size;
    SI32 sender;
};
// Global because the handlers are plain functions with no place for a test's own state. It
// outlives a test, so SetUp and each table case clear it before counting.
std::vector<sCall> g_calls;

// A database record has no sending character, so the sender is recorded as 0.
void RecordDB(cltServer*, const UI8* record) { g_calls.push_back({GetPacketType(record), GetPacketSize(record), 0}); }
void RecordRequest(cltServer*, const UI8* msg, SI32 sender) {
    g_calls.push_back({GetPacketType(msg), GetPacketSize(msg), sender});
}
// Leaves no entry in g_calls, and has another address than RecordRequest, which is what makes a
// second row for a type a conflict.
void Ignore(cltServer*, const UI8*, SI32) {}
void IgnoreDB(cltServer*, const UI8*) {}

// The last column is the least body after the 5-byte header: 3 asks for 8 bytes in all, 95 for
// 100. Type 9118 is the last the table holds, so the row for 9119 has no place in it and must be
// skipped without harm to the others.
const sServerDBRow kFixtureDBRows[] = {
    {9118, "DBMSG_RESPONSE_FIXTURE_LAST", &RecordDB, 3},
    {700, "DBMSG_RESPONSE_FIXTURE_LONG", &RecordDB, 95},  // reads 100 bytes in all
    {9119, "DBMSG_RESPONSE_FIXTURE_OUTSIDE", &RecordDB, 0},
    {5601, "DBMSG_RESPONSE_FIXTURE_NOTICE", &RecordDB, 3},
};
// The rows are out of type order on purpose of the lookup: a row is found by its type, not by its
// position here. Type 8208 is the last of the table, and type 21 asks for 5 + 8 = 13 bytes.
const sServerRequestRow kFixtureRequestRows[] = {
    {8208, "GAMEMSG_REQUEST_FIXTURE_LAST", &RecordRequest, 0},
    {20, "GAMEMSG_REQUEST_FIXTURE", &RecordRequest, 0},
    {21, "GAMEMSG_REQUEST_FIXTURE_LONG", &RecordRequest, 8},
    {1200, "GAMEMSG_REQUEST_IGNORED", &Ignore, 0},
};

class ServerTables : public servertest::ServerTest {
protected:
    // The families have to be registered before the base SetUp, since the tables are filled there;
    // a row registered later stays out until a table is filled again.
    void SetUp() override {
        families.db.Register(kFixtureDBRows);
        families.request.Register(kFixtureRequestRows);
        ServerTest::SetUp();
        g_calls.clear();
    }
    // A database record of the size with its type; the length handed on is the size unless given.
    void Db(UI16 type, UI16 size, size_t length = SIZE_MAX) {
        // At least 8 bytes are allocated even for a smaller size field, so that Db(9118, 4, 8)
        // hands on 8 bytes that exist.
        std::vector<UI8> record(std::max<size_t>(size, 8), 0);
        SetPacketSize(record.data(), size);
        SetPacketType(record.data(), type);
        // SIZE_MAX stands for "not given", which leaves 0 and other short lengths free to be
        // tested.
        server->DBMsgOperation(record.data(), length == SIZE_MAX ? size : length);
    }
    // The request cases in order; with a ring, each message past the checks also leaves its trace
    // record there, and a refused one none.
    void CheckRequests(NMsgShareBuffer* ring) {
        // The one connected character; ids 9 and 40000 in the cases therefore find nobody.
        servertest::OnlinePerson& sender = Online(7, 4242);
        struct Case {
            const char* what;
            SI32 sender;
            UI16 type;
            UI16 size;
            bool enabled;
            SI32 result;
            bool handled;
            const char* line;  // the error log's new line, null for none
        } cases[] = {
            {"last type", 7, 8208, 5, true, 1, true, nullptr},
            {"type past the table", 7, 8209, 5, true, 0, false, "NotProperMsgFromClient1 Cmd:8209 PersonID:4242"},
            {"largest size", 7, 20, 11005, true, 1, true, nullptr},
            {"size past the limit", 7, 20, 11006, true, 0, false, "NotProperMsgFromClient2 Cmd:20 Size:11006 PersonID:4242"},
            {"both past: the type's line", 7, 8300, 11006, true, 0, false, "NotProperMsgFromClient1 Cmd:8300 PersonID:4242"},
            {"unregistered type", 7, 3, 5, true, 1, false, "NotDefinedMsg:3, size:5 user:4242"},
            {"a handler that does nothing", 7, 1200, 5, true, 1, false, nullptr},
            {"body shorter than its row", 7, 21, 12, true, 1, false, "ShortMsgFromClient Cmd:21 Size:12 PersonID:4242"},
            {"disabled type", 7, 20, 5, false, 1, false, nullptr},
            {"no character at the id", 9, 20, 5, true, 0, false, nullptr},
            {"id outside the table", 40000, 20, 5, true, 0, false, nullptr},
        };
        // Each case sets its own starting state and compares with counts taken just before the
        // call, so that it does not depend on the cases before it.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            g_calls.clear();
            // For types past the table this changes nothing and returns false; the result is not
            // needed here.
            server->Tables().SetEnabled(c.type, c.enabled);
            // A zero stamp against a clock of 5000 tells whether this very message stamped the
            // sender.
            sender.character.dwLastMsgClock = 0;
            server->CurrentClock = 5000;
            const SI32 counted = server->clServerStatistics.siClientMsgReceived;
            const size_t lines = LogLines().size();
            const size_t traced = ring ? Records(*ring).size() : 0;
            const std::vector<UI8> msg = ClientMsg(c.type, c.size);
            // The result tells whether the message passed the checks, not whether a handler ran:
            // an unregistered, short or disabled type still gives 1.
            EXPECT_EQ(server->InBufferMessageOperation(msg.data(), c.sender), c.result);
            EXPECT_EQ(g_calls.size(), c.handled ? 1u : 0u);
            if (c.handled) {
                EXPECT_EQ(g_calls[0].sender, c.sender);
            }
            // a message past the checks is counted and stamps its sender, enabled or not
            EXPECT_EQ(server->clServerStatistics.siClientMsgReceived, counted + (c.result == 1 ? 1 : 0));
            // For the ids 9 and 40000 this also shows that the refused message did not stamp
            // character 7 instead.
            EXPECT_EQ(sender.character.dwLastMsgClock, c.result == 1 ? 5000u : 0u);
            if (ring) {
                const std::vector<sMsgShareRecord> posted = Records(*ring);
                ASSERT_EQ(posted.size(), traced + (c.result == 1 ? 1 : 0));
                if (c.result == 1) {
                    // A request's record has kind 110 and carries the type as its first value.
                    EXPECT_EQ(std::make_pair(posted.back().siKind, posted.back().siValue1), std::make_pair(110, SI32(c.type)));
                }
            }
            const std::vector<std::string> after = LogLines();
            if (c.line) {
                // Exactly one new line: a message past both limits, type 8300 with 11006 bytes,
                // reports its type and not its size as well.
                ASSERT_EQ(after.size(), lines + 1);
                EXPECT_EQ(after.back(), c.line);
            } else {
                EXPECT_EQ(after.size(), lines);
            }
            // The switch belongs to the table and would outlast the case; type 20 is used again
            // after it was disabled.
            server->Tables().SetEnabled(c.type, true);
        }
        // a sender whose link is not established is refused silently
        sender.session.SetState(SESSION_STATE_NONE);
        // An enabled type in a valid size, so that only the session's state can be the reason for
        // the 0.
        const std::vector<UI8> msg = ClientMsg(20, 5);
        EXPECT_EQ(server->InBufferMessageOperation(msg.data(), 7), 0);
    }
    // Reading does not use the records up: each call returns all that the ring holds, so callers
    // compare the count before and after a message and look at the last record.
    static std::vector<sMsgShareRecord> Records(NMsgShareBuffer& ring) {
        std::vector<sMsgShareRecord> records;
        EXPECT_TRUE(ring.ReadRecords(records));
        return records;
    }
};

// A server that posts a trace record of each message to a ring of its own, which the test reads.
class TracedServerTables : public ServerTables {
protected:
    // The server gets the ring's name when it is made in the base SetUp; the test then attaches
    // its own ring object under the same name.
    void SetUp() override {
        ServerTables::SetUp();
        ASSERT_TRUE(ring.Create(1000, m_ringName.c_str()));
    }
    // The trace is switched on through the settings, so the server must be made with them;
    // everything else stays at the defaults.
    std::unique_ptr<servertest::RecordingServer> MakeServer() override {
        cltServerSettings settings;
        settings.szTraceRing = m_ringName;
        return std::make_unique<servertest::RecordingServer>(settings);
    }
    // The process id keeps test processes running at the same time from sharing one ring. The name
    // is a member with an initializer, so it is ready before SetUp and MakeServer use it.
    const std::string m_ringName = "VardunServerTrace" + std::to_string(getpid());
    NMsgShareBuffer ring;
};

}  // namespace

TEST_F(ServerTables, TheLastDBTypeIsDispatchedTheNextDroppedAndARecordMustHoldItsSize) {
    // The counts below are relative to this value and cover what was received, whether handled or
    // not.
    const SI32 received = server->clServerStatistics.siDBMsgReceived;
    server->CurrentClock = 777;
    Db(9118, 8);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].type, 9118);
    // The clock was set to 777 just before, so the stamp can only come from this record.
    EXPECT_EQ(server->uiLastDBMsgClock, 777u);
    const size_t lines = LogLines().size();
    Db(9119, 8);  // outside the table: counted, no handler, no line
    EXPECT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(server->clServerStatistics.siDBMsgReceived, received + 2);
    EXPECT_EQ(LogLines().size(), lines);

    // a record under 8 bytes, or shorter than its size field, is dropped with a line
    Db(9118, 4, 8);
    EXPECT_TRUE(HasLine("DBMsgOperation: Msg:9118 Size:4 in 8 bytes dropped"));
    // The size field claims 40 bytes but 12 are handed on; a handler trusting the field would read
    // past them.
    Db(9118, 40, 12);
    EXPECT_TRUE(HasLine("DBMsgOperation: Msg:9118 Size:40 in 12 bytes dropped"));
    // Four bytes are less than a header, so this line can name neither type nor size.
    std::vector<UI8> tiny(4, 0);
    server->DBMsgOperation(tiny.data(), tiny.size());
    EXPECT_TRUE(HasLine("DBMsgOperation: a record of 4 bytes dropped"));
    // a record shorter than its row asks: received, but not handled
    Db(700, 99);
    EXPECT_TRUE(HasLine("DBMsgOperation: Msg:700 Size:99 below 100"));
    // The row's 95 and the 5 header bytes make exactly 100, the least that is handled.
    Db(700, 100);
    EXPECT_EQ(g_calls.size(), 2u);
    // The four are 9118, 9119 and type 700 twice, with 99 and with 100 bytes.
    EXPECT_EQ(server->clServerStatistics.siDBMsgReceived, received + 4);  // the malformed ones are not counted

    // an unregistered type reaches the empty default; the family's row outside the table is skipped
    EXPECT_STREQ(server->Tables().DB(3).pszName, "DoMsgDBNotDefined");
    Db(3, 8);
    EXPECT_EQ(g_calls.size(), 2u);
}

TEST_F(ServerTables, TheSecondDBLinkTakesOnlyItsNoticeAndTheLogLinkOnlyType2) {
    std::vector<UI8> record(16, 0);
    SetPacketSize(record.data(), 16);
    // Type 9118 has a handler in the table and is still not called from this link, so the link's
    // own choice of type comes before the table.
    for (UI16 type : {UI16(5601), UI16(5600), UI16(9118)}) {
        SetPacketType(record.data(), type);
        server->DBLink2MsgOperation(record.data(), record.size());
    }
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].type, 5601);

    const size_t lines = LogLines().size();
    SetPacketType(record.data(), 2);
    // Type 2 passes without a line; any handler call would show in g_calls, which must stay at the
    // one entry from the second link.
    server->LogDBMsgOperation(record.data(), record.size());
    EXPECT_EQ(LogLines().size(), lines);
    SetPacketType(record.data(), 4);
    server->LogDBMsgOperation(record.data(), record.size());
    EXPECT_TRUE(HasLine("LogDBErr:Msg:4 Size:16"));
    EXPECT_EQ(g_calls.size(), 1u);

    // both links drop a record shorter than its size field
    SetPacketSize(record.data(), 40);
    // Types 2 and 5601 are the ones these links accept, so the drops that follow can only come
    // from the size.
    SetPacketType(record.data(), 2);
    server->LogDBMsgOperation(record.data(), 12);
    EXPECT_TRUE(HasLine("LogDBMsgOperation: Msg:2 Size:40 in 12 bytes dropped"));
    SetPacketType(record.data(), 5601);
    server->DBLink2MsgOperation(record.data(), 12);
    EXPECT_TRUE(HasLine("DBLink2MsgOperation: Msg:5601 Size:40 in 12 bytes dropped"));
    EXPECT_EQ(g_calls.size(), 1u);
}

// Runs without a ring, so the trace comparisons are left out; the traced fixture runs the same
// cases with one.
TEST_F(ServerTables, TheRequestChecksInOrder) { CheckRequests(nullptr); }

TEST_F(ServerTables, FamiliesFillTheirRowsInOrderAndOnlyOnce) {
    EXPECT_STREQ(server->Tables().Request(20).pszName, "GAMEMSG_REQUEST_FIXTURE");
    // A type inside the table without a row gets the named default, unlike a type outside it,
    // which has neither name nor handler.
    EXPECT_STREQ(server->Tables().Request(19).pszName, "DoMsgNotDefined");
    // a type outside a table reads as an empty row, never past the table
    EXPECT_EQ(server->Tables().Request(60000).pHandler, nullptr);
    EXPECT_EQ(server->Tables().DB(65535).pszName, nullptr);
    EXPECT_FALSE(server->Tables().IsEnabled(9000));
    // Static, so the rows outlive every use the server's tables can make of them during the test.
    static const sServerRequestRow later[] = {{22, "GAMEMSG_REQUEST_LATER", &Ignore, 0}};
    cltServerHandlerFamilies<ServerRequestRows>& requests = server->Tables().Families().request;
    requests.Register(later);
    requests.Register(later);
    requests.Register(kFixtureRequestRows);  // already there: stays first
    // The fixture's family and the later one: registering a family again adds no second entry.
    EXPECT_EQ(requests.Get().size(), 2u);
    // Registering only extends the list of families; the table keeps its old rows until
    // InitGameMsgTable fills it again.
    EXPECT_STREQ(server->Tables().Request(22).pszName, "DoMsgNotDefined");
    server->InitGameMsgTable();
    EXPECT_STREQ(server->Tables().Request(22).pszName, "GAMEMSG_REQUEST_LATER");
    // the dispatcher follows the refilled rows: the later row's handler records nothing
    Online(7, 4242);
    const std::vector<UI8> msg = ClientMsg(22, 5);
    // A result of 1 alone would also come from the default row; the name checked above shows that
    // the new row is in place.
    EXPECT_EQ(server->InBufferMessageOperation(msg.data(), 7), 1);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_STREQ(server->Tables().Request(8208).pszName, "GAMEMSG_REQUEST_FIXTURE_LAST");
    // Type 8209 is one past the last, so there is no switch to set.
    EXPECT_FALSE(server->Tables().SetEnabled(8209, false));
}

TEST_F(ServerTables, ATypeRegisteredTwiceWithAnotherHandlerIsRefusedAndTheSameHandlerChangesNothing) {
    // Name and least body differ from the first row, 9 against 0, but the handler is the same, and
    // only the handler decides whether two rows conflict.
    static const sServerRequestRow sameRequest[] = {{20, "GAMEMSG_REQUEST_FIXTURE_AGAIN", &RecordRequest, 9}};
    static const sServerRequestRow otherRequest[] = {{21, "GAMEMSG_REQUEST_PLANTED", &Ignore, 0}};
    static const sServerDBRow sameDB[] = {{700, "DBMSG_RESPONSE_FIXTURE_AGAIN", &RecordDB, 3}};
    static const sServerDBRow otherDB[] = {{5601, "DBMSG_RESPONSE_PLANTED", &IgnoreDB, 0}};

    server->Tables().Families().request.Register(sameRequest);
    server->Tables().Families().db.Register(sameDB);
    // Filling again with the repeated types succeeds, and the checks below show that name and
    // least body are still those of the first row.
    EXPECT_TRUE(server->InitGameMsgTable());
    EXPECT_TRUE(server->InitDBMsgTable());
    EXPECT_STREQ(server->Tables().Request(20).pszName, "GAMEMSG_REQUEST_FIXTURE");
    EXPECT_EQ(server->Tables().RequestSlot(20).uiMinBody, 0);
    EXPECT_STREQ(server->Tables().DB(700).pszName, "DBMSG_RESPONSE_FIXTURE_LONG");
    EXPECT_EQ(server->Tables().DBSlot(700).uiMinBody, 95);

    server->Tables().Families().request.Register(otherRequest);
    server->Tables().Families().db.Register(otherDB);
    // The fill reports the conflict through its result as well as by a log line with the type and
    // both names.
    EXPECT_FALSE(server->InitGameMsgTable());
    EXPECT_TRUE(HasLine("InitGameMsgTable: type 21 is registered twice with other handlers: "
                        "GAMEMSG_REQUEST_FIXTURE_LONG and GAMEMSG_REQUEST_PLANTED"));
    EXPECT_FALSE(server->InitDBMsgTable());
    EXPECT_TRUE(HasLine("InitDBMsgTable: type 5601 is registered twice with other handlers: "
                        "DBMSG_RESPONSE_FIXTURE_NOTICE and DBMSG_RESPONSE_PLANTED"));
    // the first row stays: its handler still answers
    EXPECT_EQ(server->Tables().Request(21).pHandler, &RecordRequest);
    // The least privileged outcome is not an empty row: a conflict leaves the first handler in
    // place, so the type goes on being answered.
    EXPECT_EQ(server->Tables().DB(5601).pHandler, &RecordDB);
}

TEST_F(TracedServerTables, EveryRequestPastTheChecksIsTracedAndMeetsTheSameChecks) { CheckRequests(&ring); }

TEST_F(TracedServerTables, EveryWholeDBRecordIsTracedAndMeetsTheSameChecks) {
    // Traced and handled are separate columns because the trace is posted for every whole record,
    // before the row is consulted: type 9119 and the 99-byte record leave a trace without a
    // handler call.
    struct Case {
        const char* what;
        UI16 type;
        UI16 size;
        size_t length;
        bool traced;
        bool handled;
    } cases[] = {
        {"the last type", 9118, 8, 8, true, true},
        {"outside the table", 9119, 8, 8, true, false},
        {"shorter than its row", 700, 99, 99, true, false},
        {"as long as its row", 700, 100, 100, true, true},
        {"shorter than its size field", 9118, 40, 12, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_calls.clear();
        const size_t before = Records(ring).size();
        Db(c.type, c.size, c.length);
        EXPECT_EQ(g_calls.size(), c.handled ? 1u : 0u);
        const std::vector<sMsgShareRecord> posted = Records(ring);
        ASSERT_EQ(posted.size(), before + (c.traced ? 1 : 0));
        if (c.traced) {
            // A database record has kind 100, where a request has 110; the type is the first value
            // in both.
            EXPECT_EQ(std::make_pair(posted.back().siKind, posted.back().siValue1), std::make_pair(100, SI32(c.type)));
        }
    }
    EXPECT_TRUE(HasLine("DBMsgOperation: Msg:700 Size:99 below 100"));
}

namespace {

// The same type twice within one family, with one handler, which is no conflict and must lead to a
// single call for each message.
const sServerRequestRow kTwiceRows[] = {
    {7610, "GAMEMSG_REQUEST_FIXTURE_TWICE", &RecordRequest, 0},
    {7610, "GAMEMSG_REQUEST_FIXTURE_TWICE", &RecordRequest, 0},
    {303, "GAMEMSG_REQUEST_FIXTURE_303", &RecordRequest, 0},
};

class ServerRequestRules : public ServerTables {
protected:
    // These families go in before the base SetUp adds its own and fills the tables, so they come
    // first in the order of registration.
    void SetUp() override {
        families.request.Register(ServerIgnoredRequestRows());
        families.request.Register(kTwiceRows);
        ServerTables::SetUp();
    }
    // The default of 5 bytes is a bare header, enough for a row that asks for no body.
    SI32 Send(SI32 sender, UI16 type, UI16 size = 5) {
        const std::vector<UI8> msg = ClientMsg(type, size);
        return server->InBufferMessageOperation(msg.data(), sender);
    }
};

}  // namespace

TEST_F(ServerRequestRules, TheIgnoredTypesAndATypeStoredTwiceTakeOneEntryEach) {
    Online(7, 4242);
    const size_t lines = LogLines().size();
    EXPECT_EQ(ServerIgnoredRequestRows().size(), 31u);
    for (const sServerRequestRow& row : ServerIgnoredRequestRows()) {
        SCOPED_TRACE(row.uiType);
        EXPECT_STREQ(server->Tables().Request(row.uiType).pszName, "GAMEMSG_REQUEST_IGNORED");
        EXPECT_EQ(Send(7, row.uiType), 1);
    }
    // An ignored type has a row of its own, so it writes no "NotDefinedMsg" line as a type without
    // a row would.
    EXPECT_EQ(LogLines().size(), lines);
    EXPECT_EQ(Send(7, 7610), 1);
    // One call for the doubled type, and none recorded for all the ignored ones sent before it.
    EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(ServerRequestRules, PacketEnableSwitchesATypeAndADisabledTypeStillKeepsItsSenderAlive) {
    servertest::OnlinePerson& gm = Online(7, 4242);
    // Level 100 is enough for the command and 99 is not; the two persons stand on either side of
    // that limit.
    gm.character.SetGMLevel(100);
    servertest::OnlinePerson& player = Online(8, 4343);
    player.character.SetGMLevel(99);
    struct Case {
        SI32 sender;
        const char* line;
        SI32 result;
    } cases[] = {
        {8, "/packetenable 303 0", 0},  // not a game master
        {7, "/packetenable 8209 0", 0},
        {7, "/packetenable x 0", 0},
        {7, "/packetenable 303", 0},
        {7, "/packetenable 303 0 1", 0},
        {7, "/otherthing 303 0", 0},
    };
    // Each refused command must leave type 303 enabled, including those that begin like a valid
    // one, such as the line with a third argument.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(server->DoGMCommand(c.sender, c.line), c.result);
        EXPECT_TRUE(server->Tables().IsEnabled(303));
    }
    ASSERT_EQ(server->DoGMCommand(7, "/packetenable 303 0"), 1);
    EXPECT_FALSE(server->Tables().IsEnabled(303));
    // only disabled types for longer than the idle cut: each still stamps its sender
    for (UI32 at = 0; at <= 240000; at += 60000) {
        // Five messages go out at clocks 1000 to 241000, a minute apart. If a disabled type did
        // not stamp its sender, the silence would add up over the loop.
        server->CurrentClock = 1000 + at;
        EXPECT_EQ(Send(8, 303), 1);
        EXPECT_FALSE(player.character.CheckSilence());
    }
    // The result of 1 came from passing the checks only; none of the five reached the handler.
    EXPECT_TRUE(g_calls.empty());
    ASSERT_EQ(server->DoGMCommand(7, "/packetenable 303 1"), 1);
    EXPECT_EQ(Send(8, 303), 1);
    EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(ServerRequestRules, EachSenderWritesAtMostTenErrorLinesAMinute) {
    Online(7, 4242);
    Online(8, 4343);
    server->CurrentClock = 1000;
    const size_t lines = LogLines().size();
    for (int i = 0; i < 8; ++i) Send(7, 3);
    for (int i = 0; i < 8; ++i) Send(7, 8300);  // the type line shares the sender's minute
    Send(8, 3);                                 // another sender has its own
    const std::vector<std::string> after = LogLines();
    // Sender 7 writes ten lines, eight for type 3 and two for type 8300, and sender 8 writes one:
    // 11.
    ASSERT_EQ(after.size(), lines + 11);
    EXPECT_EQ(after.back(), "NotDefinedMsg:3, size:5 user:4343");
    EXPECT_EQ(after[after.size() - 2], "NotProperMsgFromClient1 Cmd:8300 PersonID:4242");
    // Of the 16 messages from sender 7, 16 - 10 = 6 lines were held back.
    EXPECT_EQ(server->siErrorLinesHeld, 6);
    // The minute counts from the first line at 1000, so at 60999 it still runs and a seventh line
    // is held.
    server->CurrentClock = 1000 + 59999;
    Send(7, 3);
    EXPECT_EQ(LogLines().size(), lines + 11);
    // Exactly 60000 after the first line a new minute begins and the line is written.
    server->CurrentClock = 1000 + 60000;
    Send(7, 3);
    EXPECT_EQ(LogLines().size(), lines + 12);
    // The count of held lines goes on over the minutes and does not return to zero with a new one.
    EXPECT_EQ(server->siErrorLinesHeld, 7);
}

// A server whose request table was never built refuses every message and says so once.
TEST(ServerUnbuiltTable, EveryMessageIsRefusedAndReportedOnce) {
    platform::SetErrorEcho(false);
    testsupport::TempGameFolder dir;
    // The report log read at the end lies in this folder.
    dir.MakeDir("Config");
    cltServer server;
    server.CreateLogWriter();
    // Built by hand, without the fixture, because the fixture fills the tables. The character
    // table is still needed so that the sender can be found.
    cltCharManager* cm = server.Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_SERVER));
    server.pclCharTable = cm;
    // The sender is connected and valid, which leaves the unbuilt table as the reason for the
    // refusal. Declared after the server, it is also destroyed before it.
    testsupport::ConnectedPerson person(cm, 1, 4242, "Early");
    EXPECT_FALSE(server.Tables().IsRequestTableBuilt());
    for (UI16 type : {UI16(3), UI16(20), UI16(1200)}) {
        const std::vector<UI8> msg = ClientMsg(type, 5);
        // On a filled table these three types all give 1: one undefined, one recorded, one
        // ignored.
        EXPECT_EQ(server.InBufferMessageOperation(msg.data(), 1), 0);
    }
    EXPECT_EQ(server.clServerStatistics.siClientMsgReceived, 0);
    // the server's reports go to its report log
    const std::vector<std::string> reports = servertest::LogLines("Config\\MsgBoxError.log");
    // Three messages were refused but one report was written, and it names the first, type 3.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "the request table was not built: Cmd:3 refused");
    std::vector<UI8> record(8, 0);
    SetPacketSize(record.data(), 8);
    SetPacketType(record.data(), 20);
    server.DBMsgOperation(record.data(), record.size());  // nothing to call yet: dropped
}
