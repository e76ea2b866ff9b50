// The peer's script text: what each step and field turns into, and the lines it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "common/protocol/Msg0100Person.h"
#include "tests/peer/PeerScript.h"

namespace {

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
    ASSERT_EQ(script.size(), 6u);
    const peer::Step& send = script[0];
    EXPECT_EQ(send.kind, peer::Step::Kind::Send);
    EXPECT_EQ(send.link, peer::Link::Game);
    EXPECT_EQ(send.type, 1);
    EXPECT_TRUE(send.packed && send.corrupt && !send.raw);
    EXPECT_EQ(send.limitMs, 900u);
    std::vector<UI8> body;
    for (const peer::BodyPart& p : send.body) body.insert(body.end(), p.bytes.begin(), p.bytes.end());
    EXPECT_EQ(peer::ToHex(body.data(), body.size()), "FEFFFFFF5ACC01A0B1000061620000");

    const peer::Step& expect = script[1];
    EXPECT_EQ(expect.kind, peer::Step::Kind::Expect);
    EXPECT_EQ(expect.limitMs, 300u);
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
    EXPECT_EQ(peer::ToHex(order.data(), order.size()), "01020304E1100000" "07000000");
    const std::vector<UI8> whole = peer::BuildBody(script[2].body, 0, Request(100, {9, 8}));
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
    std::memcpy(&back, line.data(), std::min(line.size(), sizeof back));
    EXPECT_EQ(static_cast<size_t>(back.siSize), line.size());
    EXPECT_EQ(back.siCharId, 77);
    EXPECT_EQ(back.siKind, 0);
    EXPECT_EQ(std::string(back.szText, back.siNameLength), "JoAnn");
    EXPECT_STREQ(back.szText + back.siNameLength, "hello there");
    // a request cut inside its text gives what it holds
    const std::vector<UI8> cut = peer::BuildBody(script[1].body, 0, Request(117, std::vector<UI8>(raw, raw + 10)));
    std::memcpy(&back, cut.data(), std::min(cut.size(), sizeof back));
    EXPECT_STREQ(back.szText + back.siNameLength, "he");
}

TEST(PeerScript, BadLinesAreRefusedWithTheirNumber) {
    const char* const bad[] = {"send moon 1", "send game", "send game 1 q:1", "expect game 3 at:5:ABC",
                               "wait", "hop game", "send game 1 s:2:abc", "expect game 2 size:x",
                               "connected game", "connected game 0", "connected game 1 size:5",
                               "send game 1 echo", "on game 117 118", "on game 117 reply 118 chat:NoUnique",
                               "on game 117 reply 118 chat:AVeryLongSpeakerName:1", "on game 240 reply 241 echo:1"};
    for (const char* line : bad) {
        peer::Script script;
        std::string error;
        EXPECT_FALSE(peer::ParseScript(std::string("wait 1\n") + line + "\n", &script, &error)) << line;
        EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
    }
}

}  // namespace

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
    EXPECT_EQ(script[1].link, peer::DbLink(3));
    EXPECT_EQ(script[2].kind, peer::Step::Kind::Hold);
    EXPECT_EQ(script[2].link, peer::Link::LogDb);
    EXPECT_EQ(script[3].link, peer::Link::Master);
    EXPECT_EQ(script[5].link, peer::Link::DbLink2);
    EXPECT_EQ(script[6].link, peer::Link::Trade);
    EXPECT_STREQ(peer::LinkName(peer::Link::Db4), "db4");
    for (const char* bad : {"send db 5 d:1\n", "expect db 5\n", "hold\n", "release db\n", "send db5 5\n"})
        EXPECT_FALSE(peer::ParseScript(bad, &script, &error)) << bad;
}
