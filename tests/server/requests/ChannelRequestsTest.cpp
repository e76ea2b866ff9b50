// The channel pages answered as 6834 and the web-login requests handed to the local agent, through
// the dispatcher and the program's rows.
#include <gtest/gtest.h>

#include "common/protocol/AgentMsg.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "server/core/ServerSettings.h"
#include "tests/server/requests/support/RequestHarness.h"

namespace {

using requesttest::BodyBuilder;
using requesttest::Bytes;

class ChannelRequests : public requesttest::RequestTest {
protected:
    // The address a channel-page request answers, or "" for none; sent a second (or the gap) after
    // the last.
    std::string PageOf(servertest::OnlinePerson& p, const std::string& account, UI32 gap = 1000) {
        // Time moves before the request, so a call with the default gap is on time; a smaller gap
        // tries the limit.
        Advance(gap);
        Send(p.character.GetId(), GAMEMSG_REQUEST_CHANNELINGPAGE, BodyBuilder(kChannelingPageBody).Text(0, account).bytes);
        const std::vector<Bytes> sent = p.TakeSent();
        // The empty string stands for a dropped request, which the tables below use as their
        // expected value.
        if (sent.empty()) return "";
        EXPECT_EQ(sent.size(), 1u);
        EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_RESPONSE_OPENWEBPAGE);
        EXPECT_EQ(sent[0].size(), 1029u);
        return std::string(reinterpret_cast<const char*>(sent[0].data() + kPacketHeaderSize));
    }
};

TEST_F(ChannelRequests, TheWholeSuffixAfterTheFirstAtNamesTheChannel) {
    servertest::OnlinePerson& p = Sender(7, 4242);
    // Taken from the server's settings, so the expected addresses follow whatever host the harness
    // sets.
    const std::string host = server->Settings().szBillingHost;
    struct Case {
        std::string account, address;
    } cases[] = {
        {"abc@RB", "http://" + host + "/channeling/rolbane/notice.asp"},
        {"abc@LD", "http://" + host + "/channeling/lindrop/notice.asp"},
        {"abc@CV", "http://" + host + "/channeling/carva/notice.asp"},
        {"abc@TK", "https://" + host + "/channeling/payment/term.asp?user_id=abc@TK"},
        {"x@FV", "https://" + host + "/channeling/fervost/term.asp?user_id=x@FV"},
        {"abc@RBX", ""},
        {"abc@rb", ""},
        {"a@b@FV", ""},
        {"abc@" + std::string(30, 'R'), ""},
        {"RB", ""},
    };
    // The refused accounts show how strict the match is. RBX is not taken for RB, rb differs by
    // case, and a@b@FV has the suffix b@FV because the first @ counts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        EXPECT_EQ(PageOf(p, c.account), c.address);
    }
}

TEST_F(ChannelRequests, ASecondRequestWithinASecondOrWithoutAPersonIsDropped) {
    servertest::OnlinePerson& p = Sender(7, 4242);
    // Person id 0 stands for a character whose person is not loaded; its request is on time and
    // well formed, yet gets no page.
    servertest::OnlinePerson& unloaded = Sender(8, 0);
    EXPECT_NE(PageOf(p, "abc@RB"), "");
    // 999 ms is one short of the interval; the same request a full second after the last was
    // answered in the line above.
    EXPECT_EQ(PageOf(p, "abc@RB", 999), "");
    EXPECT_EQ(PageOf(unloaded, "abc@RB"), "");
    // a body one byte short of the family's least is refused before its handler, with its line
    Advance(1000);
    Send(7, GAMEMSG_REQUEST_CHANNELINGPAGE, BodyBuilder(kChannelingPageBody - 1).Text(0, "abc@RB").bytes);
    EXPECT_TRUE(p.TakeSent().empty());
    EXPECT_TRUE(HasLine("ShortMsgFromClient Cmd:6833 Size:152 PersonID:4242"));
}

TEST_F(ChannelRequests, WebLoginRequestsReachTheAgentAsItsRecords) {
    Sender(7, 4242);
    const std::string account(20, 'A');  // no terminator: the agent gets 19 and a 0
    Send(7, GAMEMSG_REQUEST_WEBLOGINKEY, BodyBuilder(kWebLoginKeyBody).Text(0, account).Text(20, "key").bytes);
    Advance(1000);
    Send(7, GAMEMSG_REQUEST_WEBLOGINPAGE,
         BodyBuilder(kWebLoginPageBody).Text(0, "acc").Text(20, std::string(128, 'k')).Text(148, "/page").bytes);
    // The last key request is 1999 ms old by now, but the page request only 999. That the next one
    // is refused shows that both types share one clock.
    Advance(999);
    Send(7, GAMEMSG_REQUEST_WEBLOGINKEY, BodyBuilder(kWebLoginKeyBody).Text(0, "again").bytes);  // too soon
    ASSERT_EQ(Server().agentSent.size(), 2u);

    BodyBuilder key(164);
    key.Put<UI16>(0, 164).Put<UI16>(3, AGENTMSG_REQUEST_WEBLOGINKEY).Put<SI32>(8, 7).Put<SI32>(12, 4242);
    key.Text(16, account.substr(0, 19)).Text(36, "key");
    // Whole records are compared, so the bytes between and after the texts have to agree too, not
    // only the fields.
    EXPECT_EQ(Server().agentSent[0], key.bytes);

    BodyBuilder page(424);
    // The page text starts at 164, the full size of the key record: 16 + 20 + 128.
    page.Put<UI16>(0, 424).Put<UI16>(3, AGENTMSG_REQUEST_WEBLOGINPAGE).Put<SI32>(8, 7).Put<SI32>(12, 4242);
    page.Text(16, "acc").Text(36, std::string(127, 'k')).Text(164, "/page");
    EXPECT_EQ(Server().agentSent[1], page.bytes);
}

}  // namespace
