// The peer's script text: what each step and field turns into, and the lines it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST(PeerScript, BadLinesAreRefusedWithTheirNumber) {
    const char* const bad[] = {"send moon 1", "send game", "send game 1 q:1", "expect game 3 at:5:ABC",
                               "wait", "hop game", "send game 1 s:2:abc", "expect game 2 size:x",
                               "connected game", "connected game 0", "connected game 1 size:5"};
    for (const char* line : bad) {
        peer::Script script;
        std::string error;
        EXPECT_FALSE(peer::ParseScript(std::string("wait 1\n") + line + "\n", &script, &error)) << line;
        EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
    }
}

}  // namespace
