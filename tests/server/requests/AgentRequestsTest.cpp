// The local agent's messages for one player: relayed to the client as 6834, 6841 and 6839 when the
// person is online as the character the agent names; texts cut to their fields.
#include <gtest/gtest.h>

#include "common/protocol/AgentMsg.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "tests/server/requests/support/RequestHarness.h"

namespace {

using requesttest::BodyBuilder;
using requesttest::Bytes;

// An agent message: the header, the character id and person id, the texts at their places.
Bytes AgentMsg(UI16 type, SI32 charId, SI32 personId, const std::string& text, const std::string& second = {},
               bool terminated = true) {
    // The closing 0 is counted only when terminated is set, so without it the message ends on the
    // text's last letter. A one-letter text with its 0 makes 16 + 1 + 1 = 18 bytes, the size the
    // drop line in the last test names.
    const size_t textEnd = kAgentMsgText + text.size() + (terminated ? 1 : 0);
    // A second text stands at a fixed place whatever the first one's length, so the size is then
    // counted from that place and terminated no longer changes it.
    const size_t size = second.empty() ? textEnd : kAgentMsgSecondText + second.size() + 1;
    BodyBuilder m(size);
    m.Put<UI16>(0, static_cast<UI16>(size)).Put<UI16>(3, type).Put(kAgentMsgCharId, charId).Put(kAgentMsgPersonId, personId);
    m.Text(kAgentMsgText, text);
    if (!second.empty()) m.Text(kAgentMsgSecondText, second);
    return m.bytes;
}

// Reads up to the first 0, so the message must hold one at or after this place. A field cut
// without its 0 would run into the next one and fail the comparison.
std::string TextAt(const Bytes& msg, size_t at) { return std::string(reinterpret_cast<const char*>(msg.data() + at)); }

class AgentRequests : public requesttest::RequestTest {
protected:
    void Agent(const Bytes& msg) { server->AgentMsgOperation(msg.data(), msg.size()); }
};

TEST_F(AgentRequests, EachAgentTypeReachesTheClientAsItsMessageCutToItsFields) {
    // Both texts are longer than their fields: 1500 letters must arrive as 1023 and a 0, and 300
    // as 259 and a 0. That gives 5 + 1024 = 1029 bytes for one text and 1029 + 260 = 1289 for two.
    const std::string longText(1500, 'u'), path(300, 'p');
    struct Case {
        const char* what;
        Bytes msg;
        UI16 type;
        UI16 size;
        std::string first, second;
    } cases[] = {
        {"a web address", AgentMsg(AGENTMSG_WEBURL, 15, 4242, longText), GAMEMSG_RESPONSE_OPENWEBPAGE, 1029,
         longText.substr(0, 1023), ""},
        {"a web login", AgentMsg(AGENTMSG_RESPONSE_WEBLOGINPAGE, 15, 4242, "token", path), GAMEMSG_RESPONSE_PORTALLOGIN_PAGE,
         1289, "token", path.substr(0, 259)},
        {"a game slot", AgentMsg(AGENTMSG_RESPONSE_WEBLOGINKEY, 15, 4242, "slot"), GAMEMSG_RESPONSE_PORTALLOGIN_GAMESLOT,
         1029, "slot", ""},
        {"a text without its 0 ends at the message's end", AgentMsg(AGENTMSG_WEBURL, 15, 4242, "http://a/b", {}, false),
         GAMEMSG_RESPONSE_OPENWEBPAGE, 1029, "http://a/b", ""},
    };
    // Both ids must agree with those in the messages, as either one being different is enough for
    // a drop (see the next test).
    servertest::OnlinePerson& p = Sender(15, 4242);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Agent(c.msg);
        const std::vector<Bytes> sent = p.TakeSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(GetPacketType(sent[0].data()), c.type);
        // An assertion and not an expectation, since the reads below rely on the message having
        // its full length.
        ASSERT_EQ(sent[0].size(), c.size);
        EXPECT_EQ(TextAt(sent[0], kPacketHeaderSize), c.first);
        if (c.size > 1029) {
            EXPECT_EQ(TextAt(sent[0], kPacketHeaderSize + kWebTextSize), c.second);
        }
    }
}

TEST_F(AgentRequests, AMessageForAnotherCharacterOrNoPersonIsDropped) {
    servertest::OnlinePerson& p = Sender(15, 4242);
    // The person id is the right one here, so only the character id can be the reason for the
    // drop.
    Agent(AgentMsg(AGENTMSG_WEBURL, 12, 4242, "http://a"));  // he is online as 15
    Agent(AgentMsg(AGENTMSG_WEBURL, 15, 0, "http://a"));
    Agent(AgentMsg(AGENTMSG_WEBURL, 15, 999, "http://a"));  // not online
    EXPECT_TRUE(p.TakeSent().empty());
}

TEST_F(AgentRequests, OtherTypesAndShortMessagesAreTheLinksErrors) {
    servertest::OnlinePerson& p = Sender(15, 4242);
    Agent(AgentMsg(3, 15, 4242, "x"));
    EXPECT_TRUE(HasLine("LocalAgentMsgOperation: Msg:3 Size:18 in 18 bytes dropped"));
    Bytes shortMsg = AgentMsg(AGENTMSG_WEBURL, 15, 4242, "");
    shortMsg.resize(15);
    // The size field is set to the new length, so the message agrees with itself and is dropped
    // for being under the 16 bytes that come before the text.
    SetPacketSize(shortMsg.data(), 15);
    Agent(shortMsg);
    EXPECT_TRUE(HasLine("LocalAgentMsgOperation: Msg:2 Size:15 in 15 bytes dropped"));
    EXPECT_TRUE(p.TakeSent().empty());
}

}  // namespace
