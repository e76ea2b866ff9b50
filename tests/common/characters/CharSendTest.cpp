/*
 * Follows a message from a character to its destination and checks the bytes that arrive. In the
 * server SendNetMsg puts it into the send ring of the character's session, compressed from a set
 * size on; in the client it is handed to the main object, which collects it in sent. A server send
 * needs an established session, and the sent counter grows for queued messages, not for dropped
 * ones. The last test sends to groups of characters and reads several rings to see who was
 * reached.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "NLib/NPacket.h"
#include "NLib/NSession.h"
#include "platform/Socket.h"
#include "tests/common/characters/CharTestSupport.h"

using namespace chartest;

namespace {

class CharSendTest : public CharTest {
protected:
    // A server character with an established session whose send ring holds ringSize bytes.
    cltCharCommon* Connected(UI32 ringSize = 100000) {
        // The server writes its reports and logs below Config, so the directory is made before the
        // start.
        dir.MakeDir("Config");
        Start(PROGRAMMODE_SERVER);
        session.CreateBuffers(1024, ringSize, false, false);
        session.SetState(SESSION_STATE_ESTABLISHED);
        cltCharCommon* c = Place(8500, 8500, KIND_WOLF);
        c->SetSession(&session);
        return c;
    }
    // Everything queued so far.
    std::vector<UI8> Queued() {
        std::vector<UI8> out;
        const UI8* block = nullptr;
        UI32 length = 0;
        // The ring can hand out its content in several blocks, so it is read until none is left.
        // Reading also empties it: the next call returns just what was sent in between.
        while (session.GetSendBuffer()->GetSendBlock(&block, &length)) {
            out.insert(out.end(), block, block + length);
            session.GetSendBuffer()->Consume(length);
        }
        return out;
    }

    // The character is given a pointer to this session, which the tests also use to change the
    // state and read the ring.
    NSession session;
};

}  // namespace

TEST_F(CharSendTest, TheServerCompressesFromTheThresholdUp) {
    cltCharCommon* c = Connected();
    // The limit itself counts as large enough: 199 bytes go out unchanged and 200 are compressed.
    main->uiSendCompressThreshold = 200;
    const auto small = TestMessage(300, 199, true);
    c->SendNetMsg(small.data());
    EXPECT_EQ(Queued(), small);

    const auto big = TestMessage(301, 200, true);
    c->SendNetMsg(big.data());
    const auto packed = Queued();
    ASSERT_GE(packed.size(), kPacketHeaderSize);
    EXPECT_LT(packed.size(), big.size());
    // The size in the header must be that of the packed message, since the receiver uses it to
    // find the end.
    EXPECT_EQ(GetPacketSize(packed.data()), packed.size());
    EXPECT_EQ(GetPacketType(packed.data()), 301 | kPacketCompressed);
    UI8 body[300];
    // The header of 5 bytes stays uncompressed, so unpacking starts behind it and yields 200 - 5 =
    // 195 bytes.
    const UI32 n = NLzfDecompress(packed.data() + 5, static_cast<UI32>(packed.size() - 5), body, sizeof body);
    ASSERT_EQ(n, 195u);
    EXPECT_EQ(std::memcmp(body, big.data() + 5, n), 0);

    // a body the compressor cannot fit into the buffer goes as it was
    const auto noise = TestMessage(302, 11004, false);
    c->SendNetMsg(noise.data());
    EXPECT_EQ(Queued(), noise);

    // A threshold of 0 turns compression off and does not mean that everything is compressed.
    main->uiSendCompressThreshold = 0;
    c->SendNetMsg(big.data());
    EXPECT_EQ(Queued(), big);
    // The four are the small one, the big one, the noise and the big one again. Compressed or not,
    // a message counts once.
    EXPECT_EQ(main->siSentMsgCount.load(), 4);
}

TEST_F(CharSendTest, AnOversizedMessageIsReportedAndDropped) {
    cltCharCommon* c = Connected();
    // 11004 bytes are still accepted in the test above, while 11006 are refused without reaching
    // the ring or the counter.
    std::vector<UI8> huge(11006);
    SetPacketSize(huge.data(), 11006);
    SetPacketType(huge.data(), 250);
    c->SendNetMsg(huge.data());
    // in the server a report is a line of Config\MsgBoxError.log
    EXPECT_NE(dir.Read("Config/MsgBoxError.log").find("cmd:250 size:11006"), std::string::npos);
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(main->siSentMsgCount.load(), 0);
}

TEST_F(CharSendTest, AFullRingClosesTheLinkLogsOnceAndCountsOnlyQueuedMessages) {
    // A ring of 300 bytes takes one message of 180. The second finds 120 bytes free and does not
    // fit.
    cltCharCommon* c = Connected(300);
    // The session is put back to the unused state before Attach gives it a socket, and is marked
    // as established again afterwards so that sending is possible.
    session.SetState(SESSION_STATE_NONE);
    ASSERT_TRUE(session.Attach(platform::CreateTcpSocket(), platform::SockAddrV4{}));
    session.SetState(SESSION_STATE_ESTABLISHED);
    const auto m = TestMessage(303, 180, false);
    c->SendNetMsg(m.data());
    c->SendNetMsg(m.data());  // 120 bytes free
    c->SendNetMsg(m.data());  // the link is already closing
    EXPECT_EQ(main->siSentMsgCount.load(), 1);
    EXPECT_EQ(session.GetState(), SESSION_STATE_CLOSING);
    const std::string log = dir.Read("Config/ErrorLog.log");
    const size_t line = log.find("SendNetMsg dropped cmd:303 size:180");
    EXPECT_NE(line, std::string::npos) << log;
    // Searching on from behind the first hit shows that the third send, made while the link is
    // closing, adds no second line.
    EXPECT_EQ(log.find("SendNetMsg dropped", line + 1), std::string::npos) << log;
}

TEST_F(CharSendTest, NoEstablishedSessionNoSend) {
    cltCharCommon* c = Connected();
    const auto m = TestMessage(304, 50, false);
    // A session that is attached but not yet established takes no message, and neither does a
    // character without a session.
    session.SetState(SESSION_STATE_ATTACHED);
    c->SendNetMsg(m.data());
    c->SetSession(nullptr);
    c->SendNetMsg(m.data());
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(main->siSentMsgCount.load(), 0);
}

TEST_F(CharSendTest, TheClientHandsEveryMessageToTheMainObject) {
    Start(PROGRAMMODE_CLIENT);
    cltCharCommon* c = Place(60, 100, KIND_HERO);
    ASSERT_EQ(c->GetSession(), nullptr);
    const auto m = TestMessage(305, 40, false);
    c->SendNetMsg(m.data());
    cltMsg msg(306, 3, "abc");
    c->SendNetMsg(msg);
    ASSERT_EQ(main->sent.size(), 2u);
    EXPECT_EQ(main->sent[0], m);
    // The message has 8 bytes: 5 of header and the 3 of its body.
    EXPECT_EQ(main->sent[1], std::vector<UI8>(msg.Bytes(), msg.Bytes() + 8));
}

TEST_F(CharSendTest, PassFlagsAreStoredAndAnnouncedWithMessage231) {
    Start(PROGRAMMODE_CLIENT);
    // Two different bytes in the unique make the byte order visible: 0x02 has to come before 0x01.
    cltCharCommon* c = Place(60, 0x0102, KIND_HERO);
    c->SetPassFlagA(1);
    c->SetPassFlagB(3);
    EXPECT_EQ(c->GetPassFlagA(), 1);
    EXPECT_EQ(c->GetPassFlagB(), 3);
    ASSERT_EQ(main->sent.size(), 2u);
    // size 29, type 231, char unique, 2 reserved, effect kind 11, value, 3 reserved, three zero values
    std::vector<UI8> expected(29, 0);
    const UI8 head[] = {29, 0, 0, 231, 0, 0x02, 0x01, 0, 0, 11, 0, 0, 0, 1};
    std::memcpy(expected.data(), head, sizeof head);
    EXPECT_EQ(main->sent[0], expected);
    // Both flags use the same layout. Byte 9 tells them apart, 11 for A and 16 for B, and byte 13
    // holds the value.
    EXPECT_EQ(main->sent[1][9], 16);
    EXPECT_EQ(main->sent[1][13], 3);
}

TEST_F(CharSendTest, GroupsReachOnlyTheirCharactersWithASession) {
    mapType = 12;
    Start(PROGRAMMODE_SERVER);
    struct Member {
        SI32 id, mapIndex, guild;
        SI16 channel;
        bool session;
    };
    // 8503 has the map, guild and channel of 8500 but no session, so it must be missing from each
    // result below. The others differ in map, guild or channel, which lets a wrong filter show.
    const Member members[] = {{8500, 5, 40, 1, true}, {8501, 6, 40, 2, true}, {8502, 5, 41, 1, true},
                              {8503, 5, 40, 1, false}};
    NSession sessions[4];
    for (SI32 i = 0; i < 4; ++i) {
        const Member& m = members[i];
        sessions[i].CreateBuffers(64, 4096, false, false);
        sessions[i].SetState(SESSION_STATE_ESTABLISHED);
        cltCharCommon* c = Place(m.id, m.id, KIND_WOLF, 1, 1, nullptr, 0, 0, m.mapIndex);
        sPersonGuildInfo& g = c->GetPersonInfo()->clBI.clGuild;
        g.Set(0, 7, m.guild, "Wolves", 1, 0, 0, 0);
        static_cast<cltCharServer*>(c)->siChannel = m.channel;
        if (m.session) c->SetSession(&sessions[i]);
    }
    // Sends one message, then lists the ids whose ring holds something. The rings are emptied on
    // the way, so one group's message is not counted for the next.
    auto receivers = [&](auto send) {
        cltMsg msg(400, 2, "ok");
        send(msg);
        std::vector<SI32> out;
        for (SI32 i = 0; i < 4; ++i) {
            const UI8* block;
            UI32 length;
            if (sessions[i].GetSendBuffer()->GetSendBlock(&block, &length)) {
                out.push_back(members[i].id);
                sessions[i].GetSendBuffer()->Consume(length);
            }
        }
        return out;
    };
    using V = std::vector<SI32>;
    EXPECT_EQ(receivers([&](cltMsg& m) { cm->SendMsgToAllChars(m); }), (V{8500, 8501, 8502}));
    EXPECT_EQ(receivers([&](cltMsg& m) { cm->SendMsgToMapChars(m, 5); }), (V{8500, 8502}));
    EXPECT_EQ(receivers([&](cltMsg& m) { cm->SendMsgToChannel(m, 2); }), (V{8501}));
    // The guild reaches across maps and channels: 8501 is on map 6 and channel 2 but has guild 40.
    EXPECT_EQ(receivers([&](cltMsg& m) { cm->SendMsgToGuild(m, 40, "Wolves"); }), (V{8500, 8501}));
    // The number alone is not enough. With a name that differs, or with none, the guild's members
    // get nothing.
    EXPECT_EQ(receivers([&](cltMsg& m) { cm->SendMsgToGuild(m, 40, "Wolf"); }), V{});
    EXPECT_EQ(receivers([&](cltMsg& m) { cm->SendMsgToGuild(m, 40, nullptr); }), V{});
    EXPECT_EQ(receivers([&](cltMsg& m) { cm->SendMsgToMapTypeChars(m, 12); }), (V{8500, 8501, 8502}));
    EXPECT_EQ(cm->PersonIdFromName("Someone"), 0);  // person id 0 of the first with a session
    EXPECT_TRUE(cm->DisconnectPerson(0));
}
