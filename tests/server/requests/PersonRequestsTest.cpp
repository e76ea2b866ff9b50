// The person requests: leaving, whispers with their refusal and cut, open whispers and calls, head
// messages, the free warp and the return home, skill masters and the four refusal flags.
#include <gtest/gtest.h>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg0100LowLevelWarp.h"
#include "common/protocol/Msg0100Masters.h"
#include "common/protocol/Msg0100NoticeAnswers.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg0100PersonRequests.h"
#include "common/protocol/Msg0100WhisperAnswer.h"
#include "common/systems/cltSkillMasterList.h"
#include "tests/server/requests/support/TalkHarness.h"
#include "tests/server/requests/support/WarpHarness.h"

namespace {

using requesttest::BodyBuilder;
using requesttest::Bytes;

// Each test sends a request as the person with the given character id, then reads what that person
// or another one was sent. Received and TakeSent hand over what came since they were last asked,
// so an empty result later in a test speaks of the latest request alone.
class PersonRequest : public requesttest::TalkTest {
protected:
    // The name field runs from 2 to 21 and the text starts at 22, so both lie at fixed places
    // however short the name is. At most 255 characters of text are put in.
    Bytes Whisper(UI16 unique, const std::string& name, const std::string& text) {
        return BodyBuilder(sizeof(sWhisperBody)).Put<UI16>(0, unique).Text(2, name).Text(22, text.substr(0, 255)).bytes;
    }
};

// The two requests differ in the answer's type: the exit is answered with GAME_READY, the game
// server leave with its own response. A dead or locked person gets no answer, and the mark stays
// 0.
TEST_F(PersonRequest, LeavingAnswersHeaderOnlyAndMarksANormalLogoutUnlessLockedOrDead) {
    struct Case {
        UI16 request, answer;
    } cases[] = {{GAMEMSG_REQUEST_EXIT, GAMEMSG_RESPONSE_GAME_READY}, {GAMEMSG_REQUEST_GAMESERVER_LEAVE, GAMEMSG_RESPONSE_GAMESERVER_LEAVE}};
    for (const Case& c : cases) {
        // The id grows with the number of people, 5 and then 6, so each case has a fresh person
        // whose mark has not been set by the case before.
        servertest::OnlinePerson& p = Person(static_cast<SI32>(people.size()) + 5, "Leaver");
        Send(p.character.GetId(), c.request, {});
        const std::vector<Bytes> sent = Received(p, c.answer);
        ASSERT_EQ(sent.size(), 1u);
        // The whole message is compared with one built from an empty body, so a single byte after
        // the header would fail here.
        EXPECT_EQ(sent[0], requesttest::RequestMsg(c.answer, {}));
        EXPECT_EQ(p.character.bBoardFlag1, 1);
    }
    servertest::OnlinePerson& dead = Person(20, "Dead");
    dead.character.GetPersonInfo()->clIP.clCommon.siLife = 0;
    servertest::OnlinePerson& held = Person(21, "Held");
    // Bit 32 of uiFlagWord is what makes this person locked. The life is left alone, so the two
    // refusals are tested apart.
    held.character.clStatus.uiFlagWord |= 32;
    for (servertest::OnlinePerson* p : {&dead, &held}) {
        Send(p->character.GetId(), GAMEMSG_REQUEST_EXIT, {});
        EXPECT_TRUE(p->TakeSent().empty());
        EXPECT_EQ(p->character.bBoardFlag1, 0);
    }
}

// Three things are followed in turn: the layout and cut of a delivered whisper, the refusal flag
// against an ordinary sender, and the same flag against a game master in and out of the mode. The
// waits between them keep the 400 ms limit from being the cause of a missing line.
TEST_F(PersonRequest, AWhisperIsCutTo100AndReachesARefusingPersonOnlyFromAGameMasterInMode) {
    servertest::OnlinePerson& from = Person(5, "Teller", 42);
    servertest::OnlinePerson& gm = Person(6, "Master", 50, 100, true);
    servertest::OnlinePerson& to = Person(7, "Hearer");
    const std::string text(255, 'w');
    Send(5, GAMEMSG_REQUEST_WHISPER, Whisper(7, "Hearer", text));
    std::vector<Bytes> got = Received(to, GAMEMSG_RESPONSE_CHAT);
    ASSERT_EQ(got.size(), 1u);
    // 20 + "Teller" + 100 characters + the zero
    EXPECT_EQ(BodyAt<UI16>(got[0], 0), 20 + 6 + 100 + 1);
    EXPECT_EQ(got[0].size(), kPacketHeaderSize + 127u);
    EXPECT_EQ(BodyAt<UI16>(got[0], 2), 5);
    // The six letters of Teller. The name and the text follow each other without a separator from
    // 20 on, so this length tells where the text begins.
    EXPECT_EQ(BodyAt<UI16>(got[0], 4), 6);
    EXPECT_EQ(BodyAt<UI16>(got[0], 6), 2);
    // The game master mark: 0 for Teller here, 1 for the whisper from person 6 further down.
    EXPECT_EQ(BodyAt<UI8>(got[0], 8), 0);
    // The 42 given to Person for the teller comes back in the message.
    EXPECT_EQ(BodyAt<SI32>(got[0], 16), 42);
    EXPECT_EQ(TextAt(got[0], 20), "Teller" + std::string(100, 'w'));
    EXPECT_EQ(server->clTalkCounts.siWhisper, 1);

    to.character.clTalk.bWhisperChatReject = 1;
    // Without this wait the next whisper could be dropped for coming too soon after the first, and
    // the empty result would say nothing about the refusal flag.
    Advance(400);
    Send(5, GAMEMSG_REQUEST_WHISPER, Whisper(7, "Hearer", "hi"));
    EXPECT_TRUE(Received(to, GAMEMSG_RESPONSE_CHAT).empty());
    // The same receiver still refuses whispers; what differs is the sender, who was made with the
    // game master argument set to true.
    Send(6, GAMEMSG_REQUEST_WHISPER, Whisper(7, "Hearer", "hi"));
    got = Received(to, GAMEMSG_RESPONSE_CHAT);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(BodyAt<UI8>(got[0], 8), 1);
    // a game master out of game-master mode is refused too
    reinterpret_cast<UI8*>(gm.character.GetPersonInfo())[192] = 0;
    // Person 6 had a line delivered just above, so the interval has to pass before a missing line
    // can be put down to the mode.
    Advance(400);
    Send(6, GAMEMSG_REQUEST_WHISPER, Whisper(7, "Hearer", "hi"));
    EXPECT_TRUE(Received(to, GAMEMSG_RESPONSE_CHAT).empty());
    (void)from;
}

// "one" goes at 0 ms, "two" at 399 and "three" at 400. The dropped "two" must not restart the
// interval: if it did, "three" would come 1 ms after it and be lost as well.
TEST_F(PersonRequest, AWhisperWithin400MsOfTheLastDeliveredLineIsDropped) {
    Person(5, "Teller");
    servertest::OnlinePerson& to = Person(7, "Hearer");
    Send(5, GAMEMSG_REQUEST_WHISPER, Whisper(7, "Hearer", "one"));
    Advance(399);
    Send(5, GAMEMSG_REQUEST_WHISPER, Whisper(7, "Hearer", "two"));
    Advance(1);
    Send(5, GAMEMSG_REQUEST_WHISPER, Whisper(7, "Hearer", "three"));
    const std::vector<Bytes> got = Received(to, GAMEMSG_RESPONSE_CHAT);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(TextAt(got[1], 20), "Tellerthree");
}

// The unique and the name must both fit the same person. 7 is online but is not called Nobody, and
// Hearer is online but is not 300, so both whispers fail and the sender is told.
TEST_F(PersonRequest, AWhisperToANameOfNobodyAnswersMinus2WithTheCharUnique) {
    servertest::OnlinePerson& from = Person(5, "Teller");
    servertest::OnlinePerson& to = Person(7, "Hearer");
    for (UI16 unique : {UI16{7}, UI16{300}}) {
        Advance(400);
        Send(5, GAMEMSG_REQUEST_WHISPER, Whisper(unique, unique == 7 ? "Nobody" : "Hearer", "hi"));
        const std::vector<Bytes> got = Received(from, GAMEMSG_RESPONSE_WHISPER_RESULT);
        ASSERT_EQ(got.size(), 1u);
        // The 28 bytes are a 16-bit result at 0, a name field of 20 bytes from 2 and the asked
        // unique as 32 bits at 24, with 2 bytes between the name and the unique.
        EXPECT_EQ(got[0].size(), kPacketHeaderSize + 28u);
        EXPECT_EQ(BodyAt<SI16>(got[0], 0), -2);
        EXPECT_EQ(TextAt(got[0], 2), "NULL");
        EXPECT_EQ(BodyAt<SI32>(got[0], 24), unique);
    }
    // Neither half match may deliver the line: the real Hearer hears nothing, though one whisper
    // had the right unique and the other the right name.
    EXPECT_TRUE(Received(to, GAMEMSG_RESPONSE_CHAT).empty());
}

// The person can be asked for by character id, by person id or by name, with the other two keys
// left 0 or empty. All three ways must give the same 308 bytes.
TEST_F(PersonRequest, AnOpenWhisperNamesThePersonOrNoName) {
    servertest::OnlinePerson& asker = Person(5, "Asker");
    servertest::OnlinePerson& other = Person(7, "Other", 64, 100, true);
    CopyStringN(other.character.GetPersonInfo()->clBI.szAccountID, "acct7", 20);
    auto open = [&](SI32 personId, SI16 id, const std::string& name) {
        Advance(400);
        Send(5, GAMEMSG_REQUEST_OPENWHISPER,
             BodyBuilder(sizeof(sWhisperRequest)).Put<SI32>(0, personId).Put<SI16>(4, id).Text(6, name).Text(26, "hello").bytes);
        std::vector<Bytes> got = Received(asker, GAMEMSG_RESPONSE_WHISPER);
        // EXPECT is used because a fatal ASSERT needs a function that returns nothing. An empty
        // answer is returned instead of reading got[0], and the size check in the caller then
        // stops the test.
        EXPECT_EQ(got.size(), 1u);
        return got.empty() ? Bytes{} : got[0];
    };
    // Person id 1007 belongs to character 7; the skill master test below uses the same pair.
    for (const Bytes& a : {open(0, 7, ""), open(1007, 0, ""), open(0, 0, "Other")}) {
        ASSERT_EQ(a.size(), kPacketHeaderSize + 308u);
        // The body is compared as a whole, so the bytes between the fields count too. The 64 is
        // the number given to Person, and the asker's own text is handed back at 48.
        Bytes want = BodyBuilder(308).Put<UI8>(0, 1).Put<SI16>(2, 7).Put<SI32>(4, 64).Text(8, "Other").Text(28, "acct7")
                         .Text(48, "hello").bytes;
        EXPECT_EQ(Bytes(a.begin() + kPacketHeaderSize, a.end()), want);
    }
    // An unknown name is still answered, with a body of the same size: the leading 1, the ids and
    // the text stay zero, and two fixed words fill the name and account fields, compared letter by
    // letter.
    const Bytes none = open(0, 0, "Ghost");
    ASSERT_EQ(none.size(), kPacketHeaderSize + 308u);
    EXPECT_EQ(Bytes(none.begin() + kPacketHeaderSize, none.end()),
              BodyBuilder(308).Text(8, "NONAME").Text(28, "NONMAE").bytes);
}

// Flag 0 puts the caller's name in the message and flag 1 the called person's own. The name in the
// request, "x", appears in neither. The two calls go out with no time between them, so the whisper
// interval is not expected to hold them back.
TEST_F(PersonRequest, AWhisperCallCarriesTheCallerAndTheNameTheFlagPicks) {
    Person(5, "Caller");
    servertest::OnlinePerson& called = Person(7, "Called");
    for (UI8 flag : {UI8{0}, UI8{1}}) {
        Send(5, GAMEMSG_REQUEST_WHISPERANSWER, BodyBuilder(24).Put<SI16>(0, 7).Text(2, "x").Put<UI8>(22, flag).bytes);
        const std::vector<Bytes> got = Received(called, GAMEMSG_RESPONSE_WHISPER_REQUEST);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(Bytes(got[0].begin() + kPacketHeaderSize, got[0].end()),
                  BodyBuilder(32).Put<UI16>(0, 5).Text(8, flag ? "Called" : "Caller").Put<UI8>(28, flag).bytes);
    }
    Send(5, GAMEMSG_REQUEST_WHISPERANSWER, BodyBuilder(24).Put<SI16>(0, 9).bytes);  // nobody there
    EXPECT_TRUE(called.TakeSent().empty());
}

// The three asks are the same request; what changes is the state of the person asked about. With
// no message set there is no answer at all, not an empty one.
TEST_F(PersonRequest, AHeadMessageIsAnsweredWhileSetAndShown) {
    servertest::OnlinePerson& asker = Person(5, "Asker");
    servertest::OnlinePerson& other = Person(7, "Other");
    auto ask = [&] {
        Advance(400);
        Send(5, GAMEMSG_REQUEST_HIDE_HEADCHAT, BodyBuilder(2).Put<UI16>(0, 7).bytes);
        return Received(asker, GAMEMSG_RESPONSE_HEADCHAT);
    };
    EXPECT_TRUE(ask().empty());
    other.character.clTalk.bHeadMsg = 1;
    CopyStringN(other.character.clTalk.szHeadMsg, "selling", 128);
    const std::vector<Bytes> got = ask();
    ASSERT_EQ(got.size(), 1u);
    // "selling" has 7 letters, and with its zero that makes 8, the same length the field at 2
    // carries. The other 5 bytes are fixed.
    EXPECT_EQ(got[0].size(), kPacketHeaderSize + 8u + 5u);
    EXPECT_EQ(BodyAt<UI16>(got[0], 0), 7);
    EXPECT_EQ(BodyAt<SI16>(got[0], 2), 8);
    EXPECT_EQ(TextAt(got[0], 4), "selling");
    // bHeadMsg and the text stay set, so the hidden flag by itself is enough to silence the
    // answer.
    other.character.clTalk.bHeadMsgHidden = 1;
    EXPECT_TRUE(ask().empty());
}

// The maps and gates are laid out so that each refusal in the table has one cause. WarpOf sends
// the request and reads the pending warp from the character rather than from a message.
class FreeWarp : public requesttest::WarpTest {
protected:
    void SetUp() override {
        // The base set-up comes first; the calls after it add to the villages, maps and gates of
        // that world.
        WarpTest::SetUp();
        villages->AddVillage(3, "Third", 1, 1, 0, 0, false, false);
        AddMap(3, 3, 1, 100);
        // The map itself admits levels 1 to 100, so a refusal of level 11 must come from the rule
        // for the beginners' map and not from this range.
        AddMap(108, 50, 1, 100);
        // The range 20 to 40 holds level 31, so that level is refused by the free warp's own
        // limit, while level 19 fails on the range.
        AddMap(120, 51, 20, 40);
        AddGate(1, 108, 11, 12);
        AddGate(2, 120, 13, 14);
        AddGate(3, 3, 15, 16);
    }
    // A gate on the test map's (1, 1) arriving at (x, y).
    void AddGate(SI32 unique, SI32 dest, SI32 x, SI32 y) { WarpTest::AddGate(unique, dest, 1, 1, x, y); }
    // The pending warp's map, x, y and reason, or 0s.
    std::vector<SI32> WarpOf(servertest::OnlinePerson& p, SI32 map) {
        // The warp and its reason are cleared first, so that values left by an earlier request
        // cannot pass for the result of this one.
        p.character.clPendingWarp.Init();
        p.character.siWarpReason = 0;
        Send(p.character.GetId(), GAMEMSG_REQUEST_FREEWARP, BodyBuilder(4).Put<SI32>(0, map).bytes);
        const sWarpInfo& w = p.character.clPendingWarp;
        if (!w.GetWarp()) return {0, 0, 0, 0};
        return {static_cast<SI32>(w.uiMapIndex), static_cast<SI32>(w.uiX), static_cast<SI32>(w.uiY), p.character.siWarpReason};
    }
};

// A warp to an ordinary map takes the arrival point of the gate leading there and reason 2200:
// level 30 to map 120 uses gate 2 and lands at (13, 14). The village map 3 lands at its gate's
// (15, 16) too, but with reason 2300. A row of zeros means no warp was set.
TEST_F(FreeWarp, LowLevelsWarpToTheGateArrivalOrTheVillage) {
    struct Case {
        SI32 level, map;
        std::vector<SI32> warp;
    } cases[] = {
        {10, 108, {108, 11, 12, 2200}},
        {11, 108, {0, 0, 0, 0}},   // the beginners' map admits level 10 at most
        {30, 120, {120, 13, 14, 2200}},
        {31, 120, {0, 0, 0, 0}},   // above the free warp's level
        {19, 120, {0, 0, 0, 0}},   // below the map's range
        {30, 3, {3, 15, 16, 2300}},
        {30, 400, {0, 0, 0, 0}},
        {30, 121, {0, 0, 0, 0}},   // no map there
    };
    for (const Case& c : cases) {
        // The rows share the same EXPECT, so the trace names the level and the map of a row that
        // fails.
        SCOPED_TRACE(testing::Message() << c.level << " to " << c.map);
        servertest::OnlinePerson& p = Person(static_cast<SI32>(people.size()) + 5, "Walker", c.level);
        EXPECT_EQ(WarpOf(p, c.map), c.warp);
    }
    // a gate point off the map is refused
    AddGate(5, 122, 1100, 12);
    // Level 30 lies within this map's 1 to 100 and within the free warp's limit, which leaves the
    // gate's x of 1100 as the cause of the refusal.
    AddMap(122, 53, 1, 100);
    EXPECT_EQ(WarpOf(Person(39, "Far", 30), 122), (std::vector<SI32>{0, 0, 0, 0}));
    servertest::OnlinePerson& stopped = Person(40, "Stopped", 5);
    // Level 5 may go to map 108 otherwise, so status bit 32 alone stops this person.
    stopped.character.clStatus.siStatus |= 32;
    EXPECT_EQ(WarpOf(stopped, 108), (std::vector<SI32>{0, 0, 0, 0}));
}

// The ask for village 8 fails although the tickets are there, because the home village is 7. The
// ask for 7 becomes one database request, and the ask without a ticket stops again.
TEST_F(PersonRequest, TheReturnHomeSpendsATicketOfTheHomeVillageOnly) {
    servertest::OnlinePerson& p = Sender(5, 505, "Homer", {{20, 24000, 3}});
    p.character.GetPersonInfo()->clIP.clCommon.siLife = 10;
    p.character.GetPersonInfo()->clBI.siHomeVillage = 7;
    Send(5, GAMEMSG_REQUEST_VILLAGEWARP, BodyBuilder(4).Put<SI32>(0, 8).bytes);
    EXPECT_TRUE(Server().dbSent.empty());
    Send(5, GAMEMSG_REQUEST_VILLAGEWARP, BodyBuilder(4).Put<SI32>(0, 7).bytes);
    ASSERT_EQ(Server().DBOn(0).size(), 1u);
    // The expected request is built field by field and compared as raw bytes, so a field not set
    // here must also match its initial value.
    sDBRequest_WarpVillage want{};
    want.clHead = sDBRequest_Head(DBMSG_REQUEST_WARPVILLAGE, sizeof want);
    want.clHead.usCharID = 5;
    want.siPersonID = 505;
    want.siSlot = 20;
    want.siItemUnique = 24000;
    // One ticket is spent out of the three in slot 20.
    want.siCount = 1;
    want.siVillage = 7;
    const auto* w = reinterpret_cast<const UI8*>(&want);
    EXPECT_EQ(Server().DBOn(0)[0], Bytes(w, w + sizeof want));
    // without a ticket nothing goes
    p.character.GetPersonInfo()->clCharItem.clItem[20].siUnique = 0;
    // The request sent above is still in the list and has to be cleared, or the last check would
    // find it.
    Server().dbSent.clear();
    Send(5, GAMEMSG_REQUEST_VILLAGEWARP, BodyBuilder(4).Put<SI32>(0, 7).bytes);
    EXPECT_TRUE(Server().dbSent.empty());
}

// A skill with no master listed gets no answer instead of an empty list. For skill 4 the entry
// joins the stored ids with the name, abilities and home village of the online person 7.
TEST_F(PersonRequest, SkillMastersListTheQualifiedAndNothingWithoutAny) {
    servertest::OnlinePerson& asker = Person(5, "Asker");
    servertest::OnlinePerson& master = Person(7, "Master");
    auto* list = server->Install(MainManagerMember<cltSkillMasterList>(), new cltSkillMasterList());
    master.character.clParam.clTotalBA.siHnd = 33;
    master.character.clParam.clTotalBA.siLuk = 44;
    master.character.GetPersonInfo()->clBI.siHomeVillage = 9;
    ASSERT_TRUE(list->Insert(7, 4, 50, 1007));
    auto ask = [&](SI16 skill) {
        Send(5, GAMEMSG_REQUEST_MASTERLIST, BodyBuilder(2).Put<SI16>(0, skill).bytes);
        return Received(asker, GAMEMSG_RESPONSE_MASTERLIST);
    };
    EXPECT_TRUE(ask(120).empty());
    EXPECT_TRUE(ask(5).empty());
    const std::vector<Bytes> got = ask(4);
    ASSERT_EQ(got.size(), 1u);
    // The head is the skill and the number of entries, 2 bytes each, and one entry takes 56 bytes.
    // The offsets below written as 4 + n count from the start of that entry.
    EXPECT_EQ(got[0].size(), kPacketHeaderSize + 4u + 56u);
    EXPECT_EQ(BodyAt<SI16>(got[0], 0), 4);
    EXPECT_EQ(BodyAt<SI16>(got[0], 2), 1);
    EXPECT_EQ(BodyAt<SI16>(got[0], 4), 7);
    EXPECT_EQ(TextAt(got[0], 6), "Master");
    EXPECT_EQ(BodyAt<SI16>(got[0], 4 + 44), 33);
    EXPECT_EQ(BodyAt<SI16>(got[0], 4 + 46), 44);
    EXPECT_EQ(BodyAt<SI16>(got[0], 4 + 48), 9);
    EXPECT_EQ(BodyAt<SI32>(got[0], 4 + 52), 1007);
    // Three asks were made and two are counted, so one of them is turned away before the count.
    EXPECT_EQ(server->clTalkCounts.siSkillMasterAsked, 2);
}

TEST_F(PersonRequest, TheFourRefusalFlagsAreStoredFromTheirRequests) {
    servertest::OnlinePerson& p = Person(5, "Refuser");
    // This is a reference to the live state, so the flag pointers in the table see what each
    // request changes. A copy would stay as it was.
    const cltCharServer::sTalkState& t = p.character.clTalk;
    struct Case {
        UI16 type;
        const UI8* flag;
    } cases[] = {
        {GAMEMSG_REQUEST_REFUSE_WHISPER, &t.bWhisperChatReject},
        {GAMEMSG_REQUEST_REFUSE_TRADE, &t.bPrivateTradeReject},
        {GAMEMSG_REQUEST_REFUSE_PARTY, &t.bPartyInviteReject},
        {GAMEMSG_REQUEST_REFUSE_FRIEND, &t.bFriendAddReject},
    };
    for (const Case& c : cases) {
        Send(5, c.type, BodyBuilder(1).Put<UI8>(0, 1).bytes);
        EXPECT_EQ(*c.flag, 1) << c.type;
        // Sending 0 after 1 shows that the value of the request is stored; a handler that merely
        // set the flag would fail here.
        Send(5, c.type, BodyBuilder(1).Put<UI8>(0, 0).bytes);
        EXPECT_EQ(*c.flag, 0) << c.type;
    }
}

}  // namespace
