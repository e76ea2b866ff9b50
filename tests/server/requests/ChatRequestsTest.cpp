// The chat line: who hears each chat kind and in which record, the slash commands (whisper and
// party invitation by name, the GM commands for game masters only), the filter, the megaphone, the
// head message and the mute.
#include <gtest/gtest.h>

#include "NLib/CWordFilter.h"
#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg0100Notice.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg0100PersonRequests.h"
#include "common/protocol/Msg5800Party.h"
#include "common/protocol/Msg8100ServerEventBodies.h"
#include "common/systems/cltGMInfoManager.h"
#include "common/systems/cltPartyManager.h"
#include "platform/CodePage.h"
#include "tests/server/requests/support/TalkHarness.h"

namespace {

using requesttest::BodyBuilder;
using requesttest::Bytes;

// Each test speaks through Say or Send and reads back what every person received. Ids come in
// pairs: Person(5, ...) has character id 5, which chat records carry, and person id 1005, which
// party and database records carry.
class ChatRequest : public requesttest::TalkTest {
protected:
    // Entering a cell is what makes a person a local listener and speaker. Someone made with
    // Person alone is online but stands in no cell, so whispers, guild and party lines still reach
    // him while local chat does not.
    servertest::OnlinePerson& Placed(SI32 id, const char* name, SI16 gmLevel = 0) {
        servertest::OnlinePerson& p = Person(id, name, 30, gmLevel);
        p.character.EnterCell();
        return p;
    }
    // The clock moves 400 ms before the line is sent, because a line that follows a delivered one
    // sooner is dropped. Tests can therefore call Say back to back. The body ends with the text's
    // terminating zero, which the + 1 makes room for.
    void Say(SI32 id, const std::string& line, UI16 kind = 1, SI32 extra = 0) {
        Advance(400);
        Send(id, kMsgChat, BodyBuilder(offsetof(sChatRequest, szText) + line.size() + 1)
                               .Put<UI16>(2, kind).Put<SI32>(4, extra).Text(8, line).bytes);
    }
    // Both tables have to be on disk before Load reads them. The first holds the single bad word
    // and the second only its column heading, so no allowed word can lift the mask.
    void LoadFilter(const char* word) {
        testsupport::WriteTable("GImg/mirror1.txt", std::string("<data>\nword\tnote\n") + word + "\n<end>\n");
        testsupport::WriteTable("GImg/mirror2.txt", "<data>\nword\tnote\n<end>\n");
        server->uiServiceArea = 0;
        server->Install(MainManagerMember<CWordFilter>(), new CWordFilter())->Load(kBadWordFile, kAllowedWordFile);
    }
};

// Each of the four persons shares something different with the speaker: near his surroundings,
// resident the home village, member the guild and the party. A line delivered by the wrong
// relation therefore shows up at the wrong person.
TEST_F(ChatRequest, EachKindReachesItsListeners) {
    servertest::OnlinePerson& speaker = Placed(5, "Speaker");
    servertest::OnlinePerson& near = Placed(6, "Near");
    servertest::OnlinePerson& resident = Person(7, "Resident");  // not in a cell
    servertest::OnlinePerson& member = Person(8, "Member");
    cltPersonInfo& s = *speaker.character.GetPersonInfo();
    s.clBI.siHomeVillage = 4;
    resident.character.GetPersonInfo()->clBI.siHomeVillage = 4;
    s.clBI.clGuild.Set(1, 4, 77, "Guild", 2, 0, 0, 0);
    member.character.GetPersonInfo()->clBI.clGuild.Set(1, 4, 77, "Guild", 2, 0, 0, 0);
    auto* parties = server->Install(MainManagerMember<cltPartyManager>(), new cltPartyManager());
    const SI32 party = parties->CreateParty(1005, 5, 30);
    // Membership is kept in two places, the party's member list and each character's siPartyIndex,
    // and the test has to set both by hand.
    parties->GetParty(party)->AddMember(1008, 8, 30);
    speaker.character.siPartyIndex = static_cast<SI16>(party);
    member.character.siPartyIndex = static_cast<SI16>(party);

    struct Case {
        UI16 kind;
        UI16 type;  // the message the listeners get
        std::vector<servertest::OnlinePerson*> hear;
    } cases[] = {
        {1, GAMEMSG_RESPONSE_CHAT, {&speaker, &near}},                 // around, itself included
        {5, GAMEMSG_RESPONSE_CHAT, {&speaker, &resident}},             // the village's residents
        {13, GAMEMSG_RESPONSE_CHAT, {&speaker, &member}},              // the guild
        {10, GAMEMSG_RESPONSE_CHAT, {&speaker, &member}},              // the party
        {3, GAMEMSG_RESPONSE_NAMED_LINE, {}},                          // not a chief
        {11, GAMEMSG_RESPONSE_NAMED_LINE, {}},                         // not the ruler
    };
    std::vector<servertest::OnlinePerson*> all = {&speaker, &near, &resident, &member};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The extra value 99 goes out with every kind, so the check below can show that it is
        // passed on for kind 1 and replaced by 0 for the others.
        Say(5, "hello", c.kind, 99);
        for (servertest::OnlinePerson* p : all) {
            const std::vector<Bytes> got = Received(*p, c.type);
            const bool hears = std::find(c.hear.begin(), c.hear.end(), p) != c.hear.end();
            ASSERT_EQ(got.size(), hears ? 1u : 0u) << p->character.GetName();
            if (!hears) continue;
            // The length counts 20 bytes of fields, the 7 letters of Speaker and the 6 bytes of
            // hello with its end, 33 in all. The name has no end of its own; its length at offset
            // 4 tells where the line begins.
            EXPECT_EQ(BodyAt<UI16>(got[0], 0), 20 + 7 + 6);
            EXPECT_EQ(BodyAt<UI16>(got[0], 2), 5);
            EXPECT_EQ(BodyAt<UI16>(got[0], 4), 7);
            EXPECT_EQ(BodyAt<UI16>(got[0], 6), c.kind);
            EXPECT_EQ(BodyAt<SI32>(got[0], 12), c.kind == 1 ? 99 : 0);  // the extra value in local chat
            EXPECT_EQ(TextAt(got[0], 20), "Speakerhello");
        }
    }
    // the chief's notices: to the village's map type and to its residents; the ruler's to all
    s.clCharRank.Set(1, kMapType);
    // The resident moves to the chief's village while the speaker's own home stays 4. That is why
    // kind 9 below reaches the resident and not the chief who sent it.
    resident.character.GetPersonInfo()->clBI.siHomeVillage = kMapType;
    s.clBI.uiGRank = 1;
    struct Notice {
        UI16 kind;
        std::vector<servertest::OnlinePerson*> hear;
        std::string title;
    } notices[] = {
        {3, {&speaker, &near, &resident, &member}, "ToMap"},
        {9, {&resident}, "ToVillage"},
        {11, {&speaker, &near, &resident, &member}, "Speaker"},
    };
    // Kind 3 also reaches resident and member, who stand in no cell: the map decides here, not the
    // surroundings. The title runs straight into the text, as in ToMaphear ye.
    for (const Notice& n : notices) {
        SCOPED_TRACE(n.kind);
        Say(5, "hear ye", n.kind);
        for (servertest::OnlinePerson* p : all) {
            const std::vector<Bytes> got = Received(*p, GAMEMSG_RESPONSE_NAMED_LINE);
            const bool hears = std::find(n.hear.begin(), n.hear.end(), p) != n.hear.end();
            ASSERT_EQ(got.size(), hears ? 1u : 0u) << p->character.GetName();
            if (hears) {
                EXPECT_EQ(TextAt(got[0], sChatNoticeInfo::kTitleAt), n.title + "hear ye");
            }
        }
    }
    // Nine lines were said in this test, six in the first loop and three notices, yet the counter
    // stands at 1, so siChat does not count every kind.
    EXPECT_EQ(server->clTalkCounts.siChat, 1);
}

TEST_F(ChatRequest, SlashTWhispersByNameAndAnythingElseIsAMasterOrderForGameMastersOnly) {
    servertest::OnlinePerson& speaker = Placed(5, "Speaker");
    servertest::OnlinePerson& to = Person(7, "Hearer");
    // The first word after the blank is the name and the rest is the line, so Hearer gets see you.
    // The record has the layout of ordinary chat with kind 2, and the sender gets a separate
    // result that carries the name.
    Say(5, "/t Hearer see you");
    std::vector<Bytes> got = Received(to, GAMEMSG_RESPONSE_CHAT);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(BodyAt<UI16>(got[0], 6), 2);
    EXPECT_EQ(BodyAt<SI32>(got[0], 16), 0);
    EXPECT_EQ(TextAt(got[0], 20), "Speakersee you");
    got = Received(speaker, GAMEMSG_RESPONSE_WHISPER_RESULT);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(BodyAt<SI16>(got[0], 0), 1);
    EXPECT_EQ(TextAt(got[0], 2), "Hearer");

    // A capital T works as well. An unknown name gives result -1 with the name sent back, and the
    // attempt still counts: siWhisper is 2 after one delivered and one failed whisper.
    Say(5, "/T Nobody hi");
    got = Received(speaker, GAMEMSG_RESPONSE_WHISPER_RESULT);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(BodyAt<SI16>(got[0], 0), -1);
    EXPECT_EQ(TextAt(got[0], 2), "Nobody");
    EXPECT_EQ(server->clTalkCounts.siWhisper, 2);

    // no blank after the t: a GM command, refused to a player and unknown to a game master
    servertest::OnlinePerson& gm = Placed(6, "Master", 100);
    // Player and game master get the same refusal text, so the answer does not tell a player
    // whether such a command exists.
    for (servertest::OnlinePerson* p : {&speaker, &gm}) {
        Say(p->character.GetId(), "/tHearer hi");
        got = Received(*p, GAMEMSG_RESPONSE_NAMED_LINE);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(TextAt(got[0], sChatNoticeInfo::kTitleAt), "FAILMaster Order Error");
    }
    EXPECT_TRUE(Received(to, GAMEMSG_RESPONSE_CHAT).empty());
    // a player's command does nothing even when it is one the server carries out
    const SI16 before = server->siUserLimit;
    Say(5, "/limituser 7");
    EXPECT_EQ(server->siUserLimit, before);
    Say(6, "/limituser 7");
    EXPECT_EQ(server->siUserLimit, 7);
    // a command the GM table lists needs its level
    auto* table = server->Install(MainManagerMember<cltGMInfoManager>(), new cltGMInfoManager(cltGMInfoManager::NoFile{}));
    // Until this entry exists, level 100 is enough for the command. With 150 listed the same
    // person is refused and the limit stays at 7; raised to exactly 150 he passes, so the level is
    // a minimum that includes itself.
    table->Add(150, "limituser", "", "", GM_ATB_NONE);
    Say(6, "/limituser 9");
    EXPECT_EQ(server->siUserLimit, 7);
    // Nothing was read from the game master since the loop, so this single line is the refusal of
    // limituser 9. The limituser 7 that was carried out sent him no named line.
    ASSERT_EQ(Received(gm, GAMEMSG_RESPONSE_NAMED_LINE).size(), 1u);
    gm.character.SetGMLevel(150);
    Say(6, "/limituser 9");
    EXPECT_EQ(server->siUserLimit, 9);
}

// Slash lines pass the filter unmasked but for game masters of levels 90 to 99.
TEST_F(ChatRequest, SlashLinesPassTheFilterUnmaskedButForGameMastersBelow100) {
    // The table holds BAD in capitals while the line says bad, so the match ignores case. The mask
    // puts one star for each letter. The levels 89, 90, 99 and 100 stand on both sides of each
    // border.
    LoadFilter("BAD");
    servertest::OnlinePerson& to = Person(7, "Hearer");
    struct Case {
        SI16 gmLevel;
        std::string heard;
    } cases[] = {{0, "Speakerso bad"}, {89, "Speakerso bad"}, {90, "Speakerso ***"}, {99, "Speakerso ***"},
                 {100, "Speakerso bad"}};
    SI32 id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gmLevel);
        // Every case needs a person with a new id and its own level, but all are called Speaker so
        // that the expected text stays the same. The name is then entered for the newest id.
        Placed(id, "Speaker", c.gmLevel);
        server->AddNameHash("Speaker", id);
        Say(id, "/t Hearer so bad");
        const std::vector<Bytes> got = Received(to, GAMEMSG_RESPONSE_CHAT);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(TextAt(got[0], 20), c.heard);
        ++id;
        server->AddNameHash("Hearer", 7);
    }
}

TEST_F(ChatRequest, APartyInvitationByNameComesFromTheLeaderOrANewParty) {
    servertest::OnlinePerson& leader = Placed(5, "Leader");
    servertest::OnlinePerson& member = Person(6, "Member");
    servertest::OnlinePerson& guest = Person(7, "Guest");
    auto* parties = server->Install(MainManagerMember<cltPartyManager>(), new cltPartyManager());
    // without a party: a new-party invitation
    Say(5, "/p Guest");
    // The new-party invitation has a body of 24 bytes, the inviter's name and his person id 1005.
    // The invitation to an existing party further down is a message of its own, with the party
    // number added at offset 24.
    std::vector<Bytes> got = Received(guest, GAMEMSG_RESPONSE_PARTY_INVITE);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(Bytes(got[0].begin() + kPacketHeaderSize, got[0].end()), BodyBuilder(24).Text(0, "Leader").Put<SI32>(20, 1005).bytes);

    const SI32 party = parties->CreateParty(1005, 5, 30);
    parties->GetParty(party)->AddMember(1006, 6, 30);
    leader.character.siPartyIndex = member.character.siPartyIndex = static_cast<SI16>(party);
    Say(6, "/p Guest");  // a member who does not lead
    // TakeSent returns messages of every type, so this proves that the guest got nothing at all
    // and not merely no invitation.
    EXPECT_TRUE(guest.TakeSent().empty());
    Say(5, "/P Guest");
    got = Received(guest, GAMEMSG_RESPONSE_PARTY_JOININVITE);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(Bytes(got[0].begin() + kPacketHeaderSize, got[0].end()),
              BodyBuilder(28).Text(0, "Leader").Put<SI32>(20, 1005).Put<SI32>(24, party).bytes);
    guest.character.clTalk.bPartyInviteReject = 1;
    Say(5, "/p Guest");
    EXPECT_TRUE(guest.TakeSent().empty());
}

TEST_F(ChatRequest, AMegaphoneTakesTheBigOneFirstAndNeedsOne) {
    servertest::OnlinePerson& speaker = Placed(5, "Speaker");
    cltPersonInfo& p = *speaker.character.GetPersonInfo();
    Say(5, "to all", 12);
    EXPECT_TRUE(Server().dbSent.empty());
    // The small megaphone lies in the earlier slot 16 and the big one in slot 30. A search that
    // took the first one found would ask for slot 16, so slot 30 and uiBig 1 prove the preference.
    p.clCharItem.clItem[16].siUnique = 24045;
    p.clCharItem.clItem[16].siItemNum = 2;
    p.clCharItem.clItem[30].siUnique = 24047;
    p.clCharItem.clItem[30].siItemNum = 3;
    Say(5, "to all", 12);
    ASSERT_EQ(Server().DBOn(0).size(), 1u);
    // The request is compared byte for byte, so it starts zeroed: the bytes after the text have to
    // be 0 in the sent record too. The item is a copy of the slot with its number set to 1, the
    // amount to be used up.
    sDBRequest_Megaphone want{};
    want.clHead = sDBRequest_Head(DBMSG_REQUEST_MEGAPHONE, sizeof want);
    want.clHead.usCharID = 5;
    want.siPersonID = 1005;
    want.siSlot = 30;
    want.clItem = p.clCharItem.clItem[30];
    want.clItem.siItemNum = 1;
    want.uiBig = 1;
    CopyStringN(want.szText, "to all", sizeof want.szText);
    const auto* w = reinterpret_cast<const UI8*>(&want);
    EXPECT_EQ(Server().DBOn(0)[0], Bytes(w, w + sizeof want));
    EXPECT_EQ(p.clCharItem.clItem[30].siItemNum, 3);  // the database takes it
}

TEST_F(ChatRequest, TheHeadMessageGoesAroundUnlessAShopIsOpenAndLocalChatClearsIt) {
    servertest::OnlinePerson& speaker = Placed(5, "Speaker");
    servertest::OnlinePerson& near = Placed(6, "Near");
    // A nonzero first byte marks the shop as open. The head message is then neither stored nor
    // sent, and setting the byte back to 0 is enough for the same line to pass.
    speaker.character.uiPersonalShop[0] = 1;
    Say(5, "my shop", 4);
    EXPECT_EQ(speaker.character.clTalk.bHeadMsg, 0);
    EXPECT_TRUE(near.TakeSent().empty());
    speaker.character.uiPersonalShop[0] = 0;
    Say(5, "my shop", 4);
    EXPECT_EQ(speaker.character.clTalk.bHeadMsg, 1);
    EXPECT_STREQ(speaker.character.clTalk.szHeadMsg, "my shop");
    for (servertest::OnlinePerson* p : {&speaker, &near}) {
        const std::vector<Bytes> got = Received(*p, GAMEMSG_RESPONSE_HEADCHAT);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(BodyAt<UI16>(got[0], 0), 5);
        // The length 8 is the 7 characters of my shop and the terminating zero.
        EXPECT_EQ(BodyAt<SI16>(got[0], 2), 8);
        EXPECT_EQ(TextAt(got[0], 4), "my shop");
    }
    // A line of kind 1 takes the head message down again.
    Say(5, "plain");
    EXPECT_EQ(speaker.character.clTalk.bHeadMsg, 0);
}

TEST_F(ChatRequest, TextsAreCutWithoutHalvingADoubleByteCharacter) {
    // The old code page is read before the constructor sets the new one. The destructor puts it
    // back even when an ASSERT leaves the test early, so later tests do not run under code page
    // 949.
    struct CodePage949 {
        platform::CodePage before = platform::GetCodePage();
        CodePage949() { platform::SetCodePage(platform::CodePage::CP949); }
        ~CodePage949() { platform::SetCodePage(before); }
    } codePage;
    servertest::OnlinePerson& speaker = Placed(5, "Speaker");
    servertest::OnlinePerson& to = Person(7, "Hearer");
    const std::string wide = "\xB0\xA1";
    // the whisper's 100 characters, the head message's 127
    Say(5, "/t Hearer " + std::string(99, 'a') + wide + "zz");
    const std::vector<Bytes> got = Received(to, GAMEMSG_RESPONSE_CHAT);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(TextAt(got[0], 20), "Speaker" + std::string(99, 'a'));
    Say(5, std::string(126, 'b') + wide + "zz", 4);
    EXPECT_EQ(std::string(speaker.character.clTalk.szHeadMsg), std::string(126, 'b'));
    // Here 125 letters and two bytes make exactly 127, so the character stays. With 126 letters it
    // would end at 128 and was dropped above.
    Say(5, std::string(125, 'b') + wide + "zz", 4);
    EXPECT_EQ(std::string(speaker.character.clTalk.szHeadMsg), std::string(125, 'b') + wide);
}

TEST_F(ChatRequest, AMutedSpeakerIsToldAndNobodyHearsHim) {
    servertest::OnlinePerson& speaker = Placed(5, "Speaker");
    servertest::OnlinePerson& near = Placed(6, "Near");
    speaker.character.clTalk.clMuteEnd.wYear = 2027;
    speaker.character.clTalk.clMuteEnd.wMonth = 3;
    // Kind 1 is answered with the speaker's name and the time the mute ends, year at offset 20 and
    // month at 22. Kind 8 is stopped without an answer.
    for (UI16 kind : {UI16{1}, UI16{8}}) {
        Say(5, "let me speak", kind);
        const std::vector<Bytes> got = Received(speaker, GAMEMSG_RESPONSE_MUTE);
        EXPECT_TRUE(Received(near, GAMEMSG_RESPONSE_CHAT).empty());
        if (kind == 8) {
            EXPECT_TRUE(got.empty());  // the item line is not answered
            continue;
        }
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].size(), kPacketHeaderSize + 38u);
        EXPECT_EQ(TextAt(got[0], 0), "Speaker");
        EXPECT_EQ(BodyAt<UI16>(got[0], 20), 2027);
        EXPECT_EQ(BodyAt<UI16>(got[0], 22), 3);
    }
}

TEST_F(ChatRequest, LinesWithin400MsOfTheLastDeliveredOneAreDropped) {
    Placed(5, "Speaker");
    servertest::OnlinePerson& near = Placed(6, "Near");
    Say(5, "one");
    Advance(0);
    // This goes through Send because Say would move the clock on. The line arrives in the same
    // millisecond as the first and is dropped, while three comes exactly 400 ms after one and is
    // delivered.
    Send(5, kMsgChat, BodyBuilder(12).Put<UI16>(2, 1).Text(8, "two").bytes);
    Say(5, "three");
    const std::vector<Bytes> got = Received(near, GAMEMSG_RESPONSE_CHAT);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(TextAt(got[1], 20), "Speakerthree");
}

}  // namespace
