// The peer's script text: what each step and field turns into, the lines it refuses, and a front that
// repeats its script for each client in turn.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "common/protocol/Msg0100Person.h"
#include "tests/peer/PeerScript.h"
#include "tests/peer/TestPeer.h"
#include "tests/support/FixtureWriter.h"

namespace {

// One script takes in most step kinds and field kinds, so a change in the parser shows here first.
// The options packed, corrupt and within stand among the fields and must not end up in the body.
TEST(PeerScript, StepsAndFieldsParse) {
    peer::Script script;
    std::string error;
    ASSERT_TRUE(peer::ParseScript("# a comment\n"
                                  "send game 1 d:-2 b:0x5A w:460 x:A0B1 z:2 s:4:ab packed corrupt within:900\n"
                                  "\n"
                                  "expect front 23 size:65 at:5:6162 within:300   # trailing comment\n"
                                  "drop front\n"
                                  "wait 250\n"
                                  "send front 1002 worlds:3 rand:5:9\n"
                                  "connected front 2 within:4000\n",
                                  &script, &error))
        << error;
    // Eight lines give six steps: the comment line and the empty line add none, so an index here
    // is not a line number.
    ASSERT_EQ(script.size(), 6u);
    const peer::Step& send = script[0];
    EXPECT_EQ(send.kind, peer::Step::Kind::Send);
    EXPECT_EQ(send.link, peer::Link::Game);
    EXPECT_EQ(send.type, 1);
    EXPECT_TRUE(send.packed && send.corrupt && !send.raw);
    EXPECT_EQ(send.limitMs, 900u);
    std::vector<UI8> body;
    for (const peer::BodyPart& p : send.body) body.insert(body.end(), p.bytes.begin(), p.bytes.end());
    // The fields follow each other without padding, numbers low byte first: -2 is FEFFFFFF, 0x5A
    // is 5A, 460 (0x01CC) is CC01, then A0B1, two zeros, and "ab" filled up with zeros to four
    // bytes.
    EXPECT_EQ(peer::ToHex(body.data(), body.size()), "FEFFFFFF5ACC01A0B1000061620000");

    const peer::Step& expect = script[1];
    EXPECT_EQ(expect.kind, peer::Step::Kind::Expect);
    EXPECT_EQ(expect.limitMs, 300u);
    // Offset 5 is the first byte after the five-byte header, so at:5:6162 asks for "ab" at the
    // start of the body. The 64-byte call fails on the size alone, as the bytes still match; the
    // later 'c' fails on the bytes alone.
    std::vector<UI8> msg(65, 0);
    msg[5] = 'a';
    msg[6] = 'b';
    EXPECT_TRUE(expect.predicate(msg.data(), 65));
    EXPECT_FALSE(expect.predicate(msg.data(), 64));
    msg[6] = 'c';
    EXPECT_FALSE(expect.predicate(msg.data(), 65));

    EXPECT_EQ(script[2].kind, peer::Step::Kind::Drop);
    EXPECT_EQ(script[3].limitMs, 250u);
    ASSERT_EQ(script[4].body.size(), 2u);
    // A world list stays a count until BuildBody runs, because its records name a port known only
    // then; the rand field is already five finished bytes after parsing.
    EXPECT_EQ(script[4].body[0].kind, peer::BodyPart::Kind::Worlds);
    EXPECT_EQ(script[4].body[0].worlds, 3);
    EXPECT_EQ(script[4].body[1].bytes.size(), 5u);
    EXPECT_EQ(script[5].kind, peer::Step::Kind::Connected);
    EXPECT_EQ(script[5].link, peer::Link::Front);
    EXPECT_EQ(script[5].count, 2u);
    EXPECT_EQ(script[5].limitMs, 4000u);
}

// A request as the client sends it: the header, then the body.
std::vector<UI8> Request(UI16 type, const std::vector<UI8>& body) {
    // The header is the size in bytes 0 and 1, a check byte left at 0, and the type in bytes 3 and
    // 4, each low byte first. Type 240 with seven body bytes gives 0C 00 00 F0 00 before the body.
    std::vector<UI8> msg(5, 0);
    msg[0] = static_cast<UI8>((5 + body.size()) & 0xFF);
    msg[1] = static_cast<UI8>((5 + body.size()) >> 8);
    msg[3] = static_cast<UI8>(type & 0xFF);
    msg[4] = static_cast<UI8>(type >> 8);
    msg.insert(msg.end(), body.begin(), body.end());
    return msg;
}

TEST(PeerScript, RepliesTakeTheirPartsFromTheRequest) {
    peer::Script script;
    std::string error;
    ASSERT_TRUE(peer::ParseScript("on game 240 reply 241 echo:0:4 d:4321 echo:6:4\n"
                                  "on game 117 reply 118 chat:JoAnn:77\n"
                                  "on game 100 reply 177 z:2 echo\n",
                                  &script, &error))
        << error;
    ASSERT_EQ(script.size(), 3u);
    EXPECT_EQ(script[0].kind, peer::Step::Kind::On);
    EXPECT_EQ(script[0].type, 240);
    EXPECT_EQ(script[0].replyType, 241);

    // a part past the request's end is zeros
    const std::vector<UI8> order = peer::BuildBody(script[0].body, 0, Request(240, {1, 2, 3, 4, 5, 6, 7}));
    // echo:0:4 counts from the body, not the header, and gives 01020304; 4321 is 0x10E1, so
    // E1100000; echo:6:4 finds just the byte 07 and fills up with three zeros.
    EXPECT_EQ(peer::ToHex(order.data(), order.size()), "01020304E1100000" "07000000");
    const std::vector<UI8> whole = peer::BuildBody(script[2].body, 0, Request(100, {9, 8}));
    // An echo without a range takes the whole body, here 09 08 after the two zero bytes of z:2.
    EXPECT_EQ(peer::ToHex(whole.data(), whole.size()), "00000908");

    // the chat request's text comes back as the speaker's chat record
    sChatRequest chat{};
    const char said[] = "hello there";
    std::memcpy(chat.szText, said, sizeof said);
    const auto* raw = reinterpret_cast<const UI8*>(&chat);
    const std::vector<UI8> line =
        peer::BuildBody(script[1].body, 0, Request(117, std::vector<UI8>(raw, raw + 8 + sizeof said)));
    sMsgChat back{};
    ASSERT_GE(line.size(), offsetof(sMsgChat, szText));
    // The record is as long as its text needs, so the copy takes the smaller of the two sizes, and
    // the rest of back stays zero.
    std::memcpy(&back, line.data(), std::min(line.size(), sizeof back));
    EXPECT_EQ(static_cast<size_t>(back.siSize), line.size());
    EXPECT_EQ(back.siCharId, 77);
    EXPECT_EQ(back.siKind, 0);
    // The name stands at the head of szText with no end mark of its own; siNameLength tells where
    // it stops and the spoken text starts.
    EXPECT_EQ(std::string(back.szText, back.siNameLength), "JoAnn");
    EXPECT_STREQ(back.szText + back.siNameLength, "hello there");
    // a request cut inside its text gives what it holds
    const std::vector<UI8> cut = peer::BuildBody(script[1].body, 0, Request(117, std::vector<UI8>(raw, raw + 10)));
    std::memcpy(&back, cut.data(), std::min(cut.size(), sizeof back));
    // The request holds only "he", without an end mark, and back still holds the longer text from
    // before. The comparison passes only because the new record brings its own terminating zero;
    // without it "hello there" would show through.
    EXPECT_STREQ(back.szText + back.siNameLength, "he");
}

TEST(PeerScript, BadLinesAreRefusedWithTheirNumber) {
    // Each entry breaks one rule, among them an odd number of hex digits, a text longer than its
    // field, a count of 0, an echo outside a reply, an echo with a start but no length, and a
    // repeat with no waiting step before it.
    const char* const bad[] = {"send moon 1", "send game", "send game 1 q:1", "expect game 3 at:5:ABC",
                               "wait", "hop game", "send game 1 s:2:abc", "expect game 2 size:x",
                               "connected game", "connected game 0", "connected game 1 size:5",
                               "send game 1 echo", "on game 117 118", "on game 117 reply 118 chat:NoUnique",
                               "on game 117 reply 118 chat:AVeryLongSpeakerName:1", "on game 240 reply 241 echo:1",
                               "repeat", "repeat front"};
    for (const char* line : bad) {
        peer::Script script;
        std::string error;
        EXPECT_FALSE(peer::ParseScript(std::string("wait 1\n") + line + "\n", &script, &error)) << line;
        // rfind with position 0 can match only at the very start, so this tests that the error
        // begins with the line number.
        EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
    }
}

}  // namespace

// A front server for any number of log-ins: standing answers, then each link keyed in turn.
TEST(PeerScript, ARepeatComesAfterAStepThatWaits) {
    peer::Script script;
    std::string error;
    ASSERT_TRUE(peer::ParseScript("on front 3 reply 1002 worlds:1\n"
                                  "connected front 1\n"
                                  "send front 30000 z:2 b:17 z:1 b:34\n"
                                  "repeat\n",
                                  &script, &error))
        << error;
    ASSERT_EQ(script.size(), 4u);
    EXPECT_EQ(script[3].kind, peer::Step::Kind::Repeat);
    EXPECT_FALSE(peer::ParseScript("send front 30000 z:2\nwait 10\nrepeat\n", &script, &error));
    EXPECT_EQ(error.rfind("line 3:", 0), 0u) << error;
    // the shipped front script of the own-server road is one of them
    EXPECT_TRUE(peer::ParseScript(testsupport::ReadFixture("client/SampleFront.peer"), &script, &error)) << error;
    EXPECT_EQ(script.back().kind, peer::Step::Kind::Repeat);
}

namespace {

// A plain link to the peer's front port on loopback, reading with a time limit.
class FrontLink {
public:
    explicit FrontLink(UI16 port) : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        timeval limit{5, 0};
        // The limit of five seconds is set before any read, so a peer that sends nothing makes the
        // test fail instead of hang.
        setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        m_connected = connect(m_socket, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    // Closing the socket at the end of each loop pass is what makes the next client a new
    // connection to the peer.
    ~FrontLink() { close(m_socket); }
    // The type of the first message that comes, 0 when none comes in time.
    UI16 FirstType() {
        UI8 head[5];
        size_t got = 0;
        // TCP may hand over the header in pieces, so it reads on until all five bytes are there. A
        // failed connect skips the loop and ends in 0.
        while (m_connected && got < sizeof head) {
            const ssize_t n = recv(m_socket, head + got, sizeof head - got, 0);
            if (n <= 0) return 0;
            got += static_cast<size_t>(n);
        }
        // The type can be read without a decoder because the peer sends front messages uncoded.
        // Bytes 30 75 give 0x7530, which is 30000.
        return got == sizeof head ? static_cast<UI16>(head[3] | head[4] << 8) : 0;
    }

private:
    int m_socket;
    bool m_connected = false;
};

}  // namespace

// Each client that comes after the last one left is keyed in its turn: the connected step counts from
// the connections the pass before took.
TEST(PeerScript, ARepeatingFrontKeysEveryLinkInItsTurn) {
    peer::Script script;
    std::string error;
    ASSERT_TRUE(peer::ParseScript("connected front 1 within:5000\nsend front 30000 z:2 b:17 z:1 b:34\nrepeat\n", &script,
                                  &error))
        << error;
    peer::TestPeer peer([](const std::string&) {});
    // Port 0 lets the system pick a free port, so FrontPort must be asked after Begin.
    ASSERT_TRUE(peer.Begin(0));
    peer.Run(std::move(script));
    // The clients meet the targets 1, 2 and 3 in turn, since each pass adds its one connection to
    // those before. Without that base the second pass would find its count already reached and
    // could key the first client twice.
    for (int client = 0; client < 3; ++client) {
        FrontLink link(peer.FrontPort());
        EXPECT_EQ(link.FirstType(), peer::kFrontKeyType) << "client " << client;
    }
    // The script is now waiting for a fourth client, so it has neither failed nor finished. This
    // holds only within that step's 5,000 ms.
    EXPECT_FALSE(peer.Finished());
    peer.Stop();
}

// The game server's peer: its links by name, "db" for every database session in an on step only,
// and the hold and release steps.
TEST(PeerScript, TheServerSidesLinksParse) {
    peer::Script script;
    std::string error;
    ASSERT_TRUE(peer::ParseScript("on db 5017 reply 5018 echo\n"
                                  "expect db3 5100 size:76\n"
                                  "hold logdb\n"
                                  "send master 13001 d:1\n"
                                  "connected front 2\n"
                                  "drop dblink2\n"
                                  "send trade 8 d:0\n"
                                  "release logdb\n",
                                  &script, &error))
        << error;
    ASSERT_EQ(script.size(), 8u);
    EXPECT_EQ(script[7].kind, peer::Step::Kind::Release);
    EXPECT_EQ(script[7].link, peer::Link::LogDb);
    EXPECT_EQ(script[0].link, peer::Link::Db);
    // DbLink(3) counts on from Db0, so the five database links must stay next to each other and in
    // order in the enum.
    EXPECT_EQ(script[1].link, peer::DbLink(3));
    EXPECT_EQ(script[2].kind, peer::Step::Kind::Hold);
    EXPECT_EQ(script[2].link, peer::Link::LogDb);
    EXPECT_EQ(script[3].link, peer::Link::Master);
    EXPECT_EQ(script[5].link, peer::Link::DbLink2);
    EXPECT_EQ(script[6].link, peer::Link::Trade);
    EXPECT_STREQ(peer::LinkName(peer::Link::Db4), "db4");
    // "db" names five sessions at once, so steps that act on a single link refuse it; a hold needs
    // a link, and the sessions end at db4.
    for (const char* bad : {"send db 5 d:1\n", "expect db 5\n", "hold\n", "release db\n", "send db5 5\n"})
        EXPECT_FALSE(peer::ParseScript(bad, &script, &error)) << bad;
}
