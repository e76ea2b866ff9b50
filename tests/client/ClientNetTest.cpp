// The client's links and message path without a peer: building and binding the links, the front
// server's address, the send refusals, the least dispatcher and the lost-link notice.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "common/records/DialogIndexMenus.h"
#include "common/characters/cltCharClient.h"
#include "client/dialogtable/NoticeWindows.h"
#include "platform/Paths.h"
#include "tests/client/ClientLinksFixture.h"
#include "tests/support/MsgBuilder.h"

namespace {

using testsupport::FileForm;

// Feeds hand-built messages straight to the client's dispatcher and drives NetPass by setting the
// clock and the state fields. The base fixture supplies the client with its links and recording
// dialogs.
class ClientNet : public testsupport::ClientLinksTest<> {
protected:
    // A message of the given type with a body.
    static std::vector<UI8> Msg(UI16 type, const std::vector<UI8>& body) {
        // The size field covers header and body: an empty body gives 5. The copy is skipped for an
        // empty body because the vector's data pointer may then be null.
        std::vector<UI8> m(kPacketHeaderSize + body.size());
        SetPacketSize(m.data(), static_cast<UI16>(m.size()));
        SetPacketType(m.data(), type);
        if (!body.empty()) std::memcpy(m.data() + kPacketHeaderSize, body.data(), body.size());
        return m;
    }
    // The login answer, type 1. Its 8-byte body holds the character's unique at 0, the two keys at
    // 4 and 5 and the server's version at 6, so the whole message is 13 bytes.
    static std::vector<UI8> GameLogin(SI32 charUnique, UI8 keyA, UI8 keyB, SI16 version) {
        std::vector<UI8> body(8);
        std::memcpy(body.data(), &charUnique, 4);
        body[4] = keyA;
        body[5] = keyB;
        std::memcpy(body.data() + 6, &version, 2);
        return Msg(1, body);
    }
    // Sends the record as its raw bytes. The slot travels inside it, as the index in clBI, not in
    // the header.
    static std::vector<UI8> CharSlot(UI16 type, UI8 slot, UI16 kind) {
        sCharSlotInfo info;
        info.clBI.SetIndex(slot);
        info.clBI.SetKind(kind);
        std::vector<UI8> body(sizeof info);
        std::memcpy(body.data(), &info, sizeof info);
        return Msg(type, body);
    }
    // Hands over a complete plain message, past the receive buffer and the coder, and returns the
    // dispatcher's answer.
    SI32 Dispatch(const std::vector<UI8>& m) { return client->InBufferMessageOperation(m.data(), 1); }
};

// Pool index and user id differ by one: session 0, the game link, belongs to user 1 and session 1,
// the front link, to user 2. User and session must point at each other, and the ids 0 and 3 on
// either side of the range have no binding.
TEST_F(ClientNet, InitNetworkBuildsTwoLinksBoundToCharactersOneAndTwo) {
    NSessionPool& pool = client->GetNetPool();
    ASSERT_EQ(pool.GetCount(), 2);
    for (SI32 i = 0; i < 2; ++i) {
        NSession* s = pool.GetSession(i);
        EXPECT_EQ(s->GetRecvBuffer()->GetRingSize(), 300000u);
        EXPECT_EQ(s->GetSendBuffer()->GetSize(), 300000u);
        ASSERT_NE(s->GetUser(), nullptr);
        EXPECT_EQ(s->GetUser()->GetUserId(), i + 1);
        EXPECT_EQ(s->GetUser()->GetSession(), s);
        // each user is a client character, in the character manager at its id
        auto* character = dynamic_cast<cltCharClient*>(s->GetUser());
        ASSERT_NE(character, nullptr);
        EXPECT_EQ(MainManager<cltCharManager>(client)->GetChar(i + 1), character);
        EXPECT_EQ(client->GetMyCharBinding(i + 1), s->GetUser());
    }
    EXPECT_EQ(client->GetGameSession(), pool.GetSession(0));
    EXPECT_EQ(client->GetFrontSession(), pool.GetSession(1));
    EXPECT_EQ(client->GetMyCharBinding(0), nullptr);
    EXPECT_EQ(client->GetMyCharBinding(3), nullptr);
    // the person requests ride the game link, which sends nothing before the game server's first
    // answer (the peer test sees them arrive)
    EXPECT_FALSE(client->RequestPersonName(5));
    EXPECT_FALSE(client->RequestPersonRecord(5));
}

// The first call runs before a file exists and must fail. Afterwards leading blanks are skipped
// and a space or a tab ends the word. A word of 200 letters is cut to 127, which with the
// terminator fills the 128-byte buffers, and both buffers get the same text.
TEST_F(ClientNet, ServerIPIsTheFirstWordOfThePlainOrContainerFile) {
    char host[128], copy[128];
    EXPECT_FALSE(client->ReadServerIP(host, sizeof host, copy, sizeof copy));
    const std::string longWord(200, 'a');
    struct Case {
        FileForm form;
        std::string text;
        std::string word;
    } cases[] = {
        {FileForm::Plain, " 127.0.0.1  10.0.0.9\r\n", "127.0.0.1"},
        {FileForm::Container, "front.example.net\tsecond", "front.example.net"},
        {FileForm::Plain, longWord + " x", std::string(127, 'a')},
    };
    for (const Case& c : cases) {
        testsupport::WriteGameFile("ServerIP.dat", c.text, c.form);
        ASSERT_TRUE(client->ReadServerIP(host, sizeof host, copy, sizeof copy)) << c.text;
        EXPECT_EQ(std::string(host), c.word);
        EXPECT_EQ(std::string(copy), c.word);
    }
}

TEST_F(ClientNet, FrontTriesComeOnlyMoreThanASecondApartAndNeedServerIP) {
    using Texts = std::vector<std::string>;
    // Runs four passes from a fresh login state and returns the status texts gathered after each
    // one. With the last try at 0, the pass at 1,000 is too early and 1,001 tries; 2,001 is
    // exactly 1,000 later and waits, 2,002 tries again. The texts pile up, so a second try shows
    // as a second entry.
    auto passes = [&] {
        client->clUserState = cltClient::USERSTATE_FRONT_CONNECTING;
        client->siLoginInProgress = 1;
        std::vector<Texts> shown;
        for (UI32 t : {1000u, 1001u, 2001u, 2002u}) {
            client->CurrentClock = t;
            client->NetPass();
            shown.push_back(Dialogs().ShownStatus());
        }
        Dialogs().clStatus.clear();
        // Without this the next run, whose clock starts at 1,000 again, would measure from the try
        // made in this one.
        client->uiLastFrontConnectTry = 0;
        return shown;
    };
    // nothing listens at port 0: each try shows text 938, none is made at 1,000 or 2,001, and the
    // client goes on trying
    testsupport::WriteGameFile("ServerIP.dat", "127.0.0.1");
    client->uiFrontServerPort = 0;
    EXPECT_EQ(passes(), (std::vector<Texts>{{}, {"T938"}, {"T938"}, {"T938", "T938"}}));
    EXPECT_EQ(client->clUserState, cltClient::USERSTATE_FRONT_CONNECTING);
    EXPECT_EQ(client->siLoginInProgress, 1);
    // a ServerIP.dat that is missing, empty or names no address stops the login at the first try
    // with text 939: the next submit is taken at once
    for (const char* text : {static_cast<const char*>(nullptr), "", " \r\n", "\x8F\x01garbled", "10.0.0.300", "host_name"}) {
        SCOPED_TRACE(text ? text : "missing");
        if (text) testsupport::WriteGameFile("ServerIP.dat", text);
        else platform::RemoveFile("ServerIP.dat");
        // Set before each run so that its clearing can be seen. The stop at the first try also
        // ends the connecting state, which is why the pass at 2,002 adds no second text.
        std::strcpy(client->szPassword, "secret");
        EXPECT_EQ(passes(), (std::vector<Texts>{{}, {"T939"}, {"T939"}, {"T939"}}));
        EXPECT_EQ(client->clUserState, cltClient::USERSTATE_NONE);
        EXPECT_EQ(client->siLoginInProgress, 0);
        EXPECT_STREQ(client->szPassword, "");
    }
}

// This client never gets a character manager, so SetupMyChars binds nothing. At 5,000 with no
// earlier try a front connection would be due; the empty status list shows that NetPass did not
// even begin one.
TEST_F(ClientNet, NoNetworkPassBeforeTheCharacterManagerExists) {
    cltClient unbound;
    testsupport::RecordingEntryDialogs& dialogs = testsupport::InstallRecordingEntryDialogs(unbound);
    unbound.InitNetwork();
    unbound.SetupMyChars();
    unbound.StartNetLinks();
    EXPECT_EQ(unbound.GetMyCharBinding(1), nullptr);
    unbound.clUserState = cltClient::USERSTATE_FRONT_CONNECTING;
    unbound.CurrentClock = 5000;
    unbound.NetPass();
    EXPECT_TRUE(dialogs.clStatus.empty());
}

TEST_F(ClientNet, RefusedRecordsAndUnreadyLinksSendNothing) {
    // One byte over the limit: the record keeps its type, but size and data size stay 0, and the
    // send calls below refuse it by that. The largest allowed, 10,999 bytes of data, makes 11,004
    // with the 5-byte header.
    cltMsg refused(321, 11000);
    EXPECT_EQ(refused.GetSize(), 0);
    EXPECT_EQ(refused.GetType(), 321);
    EXPECT_EQ(refused.GetDataSize(), 0u);
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "cltMsg");
    EXPECT_EQ(errors[0].text, "type:321 datasize:11000");
    cltMsg largest(321, 10999);
    EXPECT_EQ(largest.GetSize(), 11004);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());

    NSendBuffer* game = client->GetGameSession()->GetSendBuffer();
    NSendBuffer* front = client->GetFrontSession()->GetSendBuffer();
    // before the coders are keyed nothing goes out
    EXPECT_EQ(client->SendMsg(largest), 0);
    EXPECT_EQ(client->SendFrontMsg(largest), 0);
    // Setting the ready flags takes away the first reason for refusal, so what stops the next two
    // sends is the record itself.
    client->uiGameCoderReady = 1;
    client->uiFrontCoderReady = 1;
    EXPECT_EQ(client->SendMsg(refused), 0);
    EXPECT_EQ(client->SendFrontMsg(refused), 0);
    EXPECT_EQ(game->GetPending(), 0u);
    EXPECT_EQ(front->GetPending(), 0u);
}

// One message sets both the own character and the keys of the game link's coder. Before it
// arrives, IsMyId(0) must be false, so an unset own id does not match a character 0.
TEST_F(ClientNet, GameLoginSetsTheOwnCharacterAndTheGameCoder) {
    EXPECT_FALSE(client->IsMyId(0));
    ASSERT_EQ(Dispatch(GameLogin(4321, 0x5A, 0xC3, 460)), 1);
    EXPECT_EQ(client->siMyCharUnique, 4321);
    EXPECT_TRUE(client->IsMyId(4321));
    EXPECT_FALSE(client->IsMyId(4322));
    EXPECT_EQ(client->uiGameCoderReady, 1);
    NPacketCoder& coder = client->GetGameSession()->GetCoderA();
    EXPECT_EQ(coder.GetKeyA(), 0x5A);
    EXPECT_EQ(coder.GetKeyB(), 0xC3);
    // the same version as the Korean client's does not quit
    EXPECT_EQ(QuitRequestTime, 0u);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());

    // a short answer changes nothing
    std::vector<UI8> shortLogin = GameLogin(99, 1, 2, 460);
    // Body and size field are shortened together, from 13 to 12 bytes, so the message agrees with
    // itself and only its 7-byte body is too short.
    shortLogin.pop_back();
    SetPacketSize(shortLogin.data(), 12);
    Dispatch(shortLogin);
    EXPECT_EQ(client->siMyCharUnique, 4321);

    // a newer server: the report with texts 818 and 819, then the quit request
    Dispatch(GameLogin(4321, 1, 2, 461));
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "Old client");
    EXPECT_EQ(errors[0].text, "client 460 server 461");
    EXPECT_EQ(QuitRequestTime, 1u);
}

// Types 3 and 8 both fill a slot, and the record's index decides which one. Index 5 is outside the
// list and must be dropped without landing in another slot.
TEST_F(ClientNet, CharacterListFillsTheSlotItsRecordNames) {
    Dispatch(CharSlot(3, 1, 7));
    Dispatch(CharSlot(8, 2, 9));
    Dispatch(CharSlot(3, 5, 11));  // no such slot
    EXPECT_EQ(client->clCharListInfo[0].clBI.GetKind(), 0);
    EXPECT_EQ(client->clCharListInfo[1].clBI.GetKind(), 7);
    EXPECT_EQ(client->clCharListInfo[2].clBI.GetKind(), 9);

    std::vector<UI8> cut = CharSlot(3, 0, 13);
    // One byte less than a full record, with the size field matching. Slot 0 has to stay empty, so
    // a partial record is never copied.
    cut.resize(cut.size() - 1);
    SetPacketSize(cut.data(), static_cast<UI16>(cut.size()));
    Dispatch(cut);
    EXPECT_EQ(client->clCharListInfo[0].clBI.GetKind(), 0);

    Dispatch(Msg(10, {0, 0, 1}));
    EXPECT_TRUE(client->clCharListInfo[1].IsEmpty());
    EXPECT_STREQ(client->clCharListInfo[1].clBI.GetName(), "NOPERSONNAME");
    EXPECT_EQ(client->clCharListInfo[2].clBI.GetKind(), 9);
}

// A row that counts its calls, for the slots a test fills.
SI32 g_rowCalls = 0;
// Ignores the message and only counts. The counter is shared between tests, so each sets it to 0
// before dispatching.
void CountingHandler(cltClient*, const UI8*) { ++g_rowCalls; }

// The limits are tried from both sides: type 8208 is the last one accepted and 8209 is refused, a
// message of 11,005 bytes passes and one of 11,006 does not. Type 100 has a row, so its zero calls
// show that the size is checked before the row is used.
TEST_F(ClientNet, DispatcherRefusesLargeTypesAndSizesBeforeTheTableAndStampsEveryMessage) {
    // Static because the handler table keeps a pointer to the row, not a copy.
    static const sClientHandlerRow row{8208, "TEST_8208", &CountingHandler, 0};
    client->pHandler[8208] = &row;
    client->pHandler[100] = &row;
    struct Case {
        UI16 type;
        size_t bodySize;
        SI32 answer;
        SI32 calls;
        const char* report;
    } cases[] = {
        {8208, 11000, 1, 1, nullptr},  // size 11,005
        {8209, 0, 0, 0, "Msg:8209 Size:5"},
        {100, 11001, 0, 0, "Msg:100 Size:11006"},
        {65535, 3, 0, 0, "Msg:65535 Size:8"},
    };
    UI32 clock = 100;
    for (const Case& c : cases) {
        g_rowCalls = 0;
        // Each pass gets a new clock value, so the stamp compared below cannot be left over from
        // the pass before. A refused message moves it too, since it still proves that the server
        // answered.
        client->CurrentClock = ++clock;
        EXPECT_EQ(Dispatch(Msg(c.type, std::vector<UI8>(c.bodySize))), c.answer) << c.type;
        EXPECT_EQ(g_rowCalls, c.calls) << c.type;
        EXPECT_EQ(client->uiLastServerAnswer, clock) << c.type;
        const auto errors = platform::TakeRecordedErrors();
        ASSERT_EQ(errors.size(), c.report ? 1u : 0u) << c.type;
        if (!c.report) continue;
        EXPECT_EQ(errors[0].caption, "InBufferMessageOperation");
        EXPECT_EQ(errors[0].text, c.report);
    }
}

// Logging and showing are counted apart. Type 0 comes twice, 9000 three times and 7 once: that
// makes 6 log entries but only 3 boxes, one for each type.
TEST_F(ClientNet, ThePeersBadMessagesAreLoggedEachTimeAndShownOncePerType) {
    const UI32 logged = client->clMsgReports.GetLoggedCount();
    // type 0 has no row: the default handler reports it
    for (int pass = 0; pass < 2; ++pass) EXPECT_EQ(Dispatch(Msg(0, {})), 1);
    auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "InBufferMessageOperation");
    EXPECT_EQ(errors[0].text, "Msg:0 Size:5");
    // a refused type likewise; another type shows its own box
    for (int pass = 0; pass < 3; ++pass) Dispatch(Msg(9000, {}));
    Dispatch(Msg(7, {1}));
    errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].text, "Msg:9000 Size:5");
    EXPECT_EQ(errors[1].text, "Msg:7 Size:6");
    EXPECT_EQ(client->clMsgReports.GetLoggedCount(), logged + 6);
}

// The row asks for at least 8 body bytes. A single I32 gives 4, so the handler is not called, yet
// the dispatcher still answers 1. With 4 + 2 + 1 + 1 = 8 bytes the limit is met exactly and the
// handler runs once.
TEST_F(ClientNet, ABodyShorterThanItsRowsMinimumIsDroppedAndLogged) {
    static const sClientHandlerRow row{300, "TEST_300", &CountingHandler, 8};
    client->pHandler[300] = &row;
    g_rowCalls = 0;
    const UI32 logged = client->clMsgReports.GetLoggedCount();
    EXPECT_EQ(Dispatch(testsupport::MsgBuilder(300).I32(7).Bytes()), 1);
    EXPECT_EQ(g_rowCalls, 0);
    EXPECT_EQ(client->clMsgReports.GetLoggedCount(), logged);  // a log line, no report
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
    EXPECT_EQ(Dispatch(testsupport::MsgBuilder(300).I32(7).I16(1).U8(2).U8(3).Bytes()), 1);
    EXPECT_EQ(g_rowCalls, 1);
    // the landed play-time row needs its two words
    EXPECT_EQ(client->pHandler[266]->uiMinBody, 8);
}

// The notice needs both the logged-on link state and the in-game state; either one alone shows
// nothing. Three passes with a single notice show that uiLostLinkNoticeShown holds back the
// repeats.
TEST_F(ClientNet, AGameLinkDownInGameShowsTheNoticeOncePerRun) {
    struct Case {
        UI32 netState;
        SI32 gameState;
        size_t notices;
    } cases[] = {
        {cltClient::USERSTATE_GAME_LOGON, GAMESTATE_IN_GAME, 1},
        {cltClient::USERSTATE_GAME_LOGON, GAMESTATE_LOGIN, 0},
        {cltClient::USERSTATE_GAME_CONNECTED, GAMESTATE_IN_GAME, 0},
    };
    for (const Case& c : cases) {
        cltClient& cl = *client;
        g_NoticeWindows.Reset();
        // Each case starts without the exit dialog, the notice or the shown flag. If one were left
        // over from the first case, the counts of the later ones would be wrong.
        cl.DestroyInterface(cl.GetDialog(DLG_EXITCONFIRM));
        cl.uiLostLinkNoticeShown = 0;
        cl.clUserState = c.netState;
        cl.siGameState = c.gameState;
        for (int pass = 0; pass < 3; ++pass) cl.NetPass();
        ASSERT_EQ(static_cast<size_t>(g_NoticeWindows.siShowCountA), c.notices) << c.netState << " " << c.gameState;
        // The dialog does not exist in the cases without a notice, so a null result counts as 0
        // creations.
        auto* exitConfirm = testsupport::DialogAs<testsupport::RecordingPanel>(&cl, 21);
        EXPECT_EQ(exitConfirm ? static_cast<size_t>(exitConfirm->siCreateCalls) : 0u, c.notices);
        if (!c.notices) continue;
        EXPECT_EQ(g_NoticeWindows.strCaptionA, "Link lost");
        EXPECT_EQ(g_NoticeWindows.strEditA, "The game server closed the link.");
        EXPECT_TRUE(g_NoticeWindows.bBroughtToFront);
    }
}

}  // namespace
