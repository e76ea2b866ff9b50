// Chat lines by kind, whisper results and whispers, the administrator's notice, named lines and the
// server's web page.
#include "client/cltClient.h"
#include "tests/handlers/HandlerFixture.h"

#include <cstring>

#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexSocial.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg5800Party.h"
#include "dialogs/entry/notices/CNEventNoticeDlg.h"
#include "dialogs/menus/notices/CNNoticeBoxDlg.h"
#include "dialogs/social/chat/CNChatDlg.h"
#include "dialogs/social/chat/CNResidentsDlg.h"
#include "dialogs/social/party/CNPartyDlg.h"
#include "interface/CEditBox.h"
#include "tests/dialogs/entry/CharPagesLayouts.h"
#include "interface/CChatEdit.h"
#include "platform/UrlOpener.h"

namespace testsupport {
namespace {

// The view's lines added since the last call, as "key name|text".
std::vector<std::string> NewLines(const CChatEdit* view, size_t& seen) {
    // The caller owns the seen counter and each call moves it to the view's line count, so a line
    // is returned once and a second call with nothing new returns an empty list. A null view
    // returns empty and leaves the counter alone.
    std::vector<std::string> out;
    for (; view && seen < view->GetLineCount(); ++seen) {
        const sChatEditData& l = view->GetLine(seen);
        // Key 12505, name Bob and text hello become "12505 Bob|hello"; a line without a name keeps
        // the bar, as in "12505 |village Dan reached 21".
        out.push_back(std::to_string(l.key) + " " + l.szName + "|" + l.szText);
    }
    return out;
}

// The chat lines reach the real chat window (195), residents dialog (135), party dialog (30), event
// notice (40) and notice box (192).
class Chat : public HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        // 300 is the number that Line() puts in its second field, so the lines sent by these tests
        // belong to this character and the balloons start with 300.
        speaker = AddOther(2, 300);
        // The classes are set before CreateInterface asks for a dialog. The notice box is only
        // registered here, because the handlers under test open it themselves.
        DialogClasses().Set(DLG_CHAT, {&Construct<CNChatDlg>, nullptr, nullptr});
        DialogClasses().Set(DLG_NOTICEBOX, {&Construct<CNNoticeBoxDlg>, nullptr, nullptr});
        client->CreateInterface(DLG_CHAT, false);
        chat = client->GetDialogAs<CNChatDlg>(DLG_CHAT);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use chat
        // without checking it again.
        ASSERT_NE(chat, nullptr);
    }
    // Reading also consumes: lines returned here are not returned again, and a bare call serves to
    // throw away what has gathered so far.
    std::vector<std::string> ChatLines() { return NewLines(chat->GetView(), chatSeen); }
    CNNoticeBoxDlg* Box() { return client->GetDialogAs<CNNoticeBoxDlg>(DLG_NOTICEBOX); }
    // A chat line as the server sends it: the record's used bytes.
    static MsgBuilder Line(SI16 kind, SI16 nameLength, const std::string& area, SI32 textNumber = 0, UI8 flag = 0) {
        // The name length is written as given and not checked against the area, so tests can send
        // lengths that do not fit. With length 3, "Bobhello" splits into Bob and hello.
        MsgBuilder m(GAMEMSG_RESPONSE_CHAT);
        // The flag and its three zeros fill four bytes, which puts the text number at 12, the 33
        // at 16 and the area at 20 of the body.
        m.I16(0).I16(300).I16(nameLength).I16(kind).U8(flag).Zeros(3).I32(textNumber).I32(33);
        m.Raw(area.data(), area.size()).U8(0);
        return m;
    }
    cltCharClient* speaker = nullptr;
    CNChatDlg* chat = nullptr;
    size_t chatSeen = 0;
};

// With the texts the chat window and the residents dialog fill their lines from.
class ChatTexts : public Chat {
protected:
    void SetUp() override {
        Chat::SetUp();
        // The same text goes into all five language columns, so the expected lines do not depend
        // on the column the client reads.
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        for (const auto& [key, t] : {std::pair{5734, "<%s>"}, std::pair{7226, "%s %s reached %d"},
                                     std::pair{5561, "guild"}, std::pair{1217, "village"}})
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        // The table has to be written before LoadTexts, which reads it into the client.
        WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
    }
};

// Kind 5 shows both windows at work: the chat window gets the plain name, while the residents
// dialog gets it through text 5734, which turns Bob into <Bob>.
TEST_F(ChatTexts, EachKindGoesToItsWindows) {
    client->CreateInterface(DLG_RESIDENTS, false);
    const CChatEdit* residents = client->GetDialogAs<CNResidentsDlg>(DLG_RESIDENTS)->GetView();
    size_t residentsSeen = 0;
    struct Case {
        SI16 kind;
        std::vector<std::string> chat, residents, calls, balloons;
    };
    // Kind 2 ends in the recorded whisper call and in neither window. Kinds 0 and 1 give the same
    // chat line and differ only in the balloon's second number, 2 against 0.
    const Case cases[] = {
        {2, {}, {}, {"whisper 0 300 Bob:hello 33 -"}, {}},
        {5, {"12505 Bob|hello"}, {"12505 <Bob>|hello"}, {}, {}},
        {13, {"12540 Bob|hello"}, {}, {}, {}},
        {10, {}, {}, {}, {}},  // no party dialog
        {0, {"12500 Bob|hello"}, {}, {}, {"300 2:hello"}},
        {1, {"12500 Bob|hello"}, {}, {}, {"300 0:hello"}},
    };
    for (const Case& c : cases) {
        // The recorded calls and balloons pile up, so they are emptied for each case. The two
        // views need no such step, since their seen counters already skip older lines.
        client->calls.clear();
        client->balloons.clear();
        Dispatch(Line(c.kind, 3, "Bobhello"));
        EXPECT_EQ(ChatLines(), c.chat) << c.kind;
        EXPECT_EQ(NewLines(residents, residentsSeen), c.residents) << c.kind;
        EXPECT_EQ(client->calls, c.calls) << c.kind;
        EXPECT_EQ(client->balloons, c.balloons) << c.kind;
    }
}

TEST_F(Chat, PartyLinesNeedThePartyDialogAndMembership) {
    DialogClasses().Set(DLG_PARTY, {&Construct<CNPartyDlg>, nullptr, nullptr});
    client->CreateInterface(DLG_PARTY, false);
    const CChatEdit* view = client->GetDialogAs<CNPartyDlg>(DLG_PARTY)->GetView();
    // The dialog is open but there is no party yet, so the line must reach neither the party view
    // nor the chat window.
    Dispatch(Line(10, 3, "Bobhi"));
    EXPECT_TRUE(ChatLines().empty());
    EXPECT_EQ(view->GetLineCount(), 0u);
    auto block = [](SI32 unique, const char* name) {
        // The block starts zeroed and the name is copied without its end mark; the zeros behind it
        // end the string.
        sPartyMemberBlock b = {};
        b.siCharUnique = unique;
        std::memcpy(b.szName, name, std::strlen(name));
        return b;
    };
    auto* party = client->GetDialogAs<CNPartyDlg>(DLG_PARTY);
    party->PartyCreated(9, false, block(300, "Bob"), block(client->siMyCharUnique, "Me"));
    // The view is asked for again after the party is created, so the count below comes from the
    // view the dialog holds now.
    view = party->GetView();
    const size_t before = view->GetLineCount();
    // Drops any line the creation may have left in the chat window, so the next comparison sees
    // the party line alone.
    ChatLines();
    // The same message as before, so membership is the only thing that has changed.
    Dispatch(Line(10, 3, "Bobhi"));
    EXPECT_EQ(ChatLines(), std::vector<std::string>{"12510 Bob|hi"});
    ASSERT_EQ(view->GetLineCount(), before + 1);
    EXPECT_STREQ(view->GetLine(before).szName, "Bob");
    EXPECT_STREQ(view->GetLine(before).szText, "hi");
}

TEST_F(Chat, TheEatingAnnouncementSkipsTheChatWindowButSetsTheBalloon) {
    // The first three bytes are the name, so the text is "EatenNow: Apple", and the balloon keeps
    // that text whole, prefix included.
    Dispatch(Line(8, 3, "BobEatenNow: Apple"));
    EXPECT_TRUE(ChatLines().empty());
    EXPECT_EQ(client->balloons, std::vector<std::string>{"300 2:EatenNow: Apple"});
}

TEST_F(Chat, AnItemChatTakesTextNumbersFrom1To5999) {
    struct Case {
        SI32 number;
        std::string balloon;
    };
    // 42 replaces the message's own text with text 42, which appears here as t42. 0 and 6000 lie
    // just outside the range on either side and leave "own" in place.
    const Case cases[] = {{42, "300 2:t42"}, {0, "300 2:own"}, {6000, "300 2:own"}};
    for (const Case& c : cases) {
        client->balloons.clear();
        Dispatch(Line(8, 3, "Bobown", c.number));
        EXPECT_EQ(client->balloons, std::vector<std::string>{c.balloon}) << c.number;
    }
}

TEST_F(Chat, NameLengthsOutsideTheAreaAreDropped) {
    // 20 and 300 reach past the eight characters sent and -1 is negative; each must drop the whole
    // line, balloon included, rather than cut the name shorter.
    for (SI16 length : {20, -1, 300}) Dispatch(Line(0, length, "Bobhello"));
    EXPECT_TRUE(ChatLines().empty());
    EXPECT_TRUE(client->balloons.empty());
    // The area holds 20 characters, so a length of 19 is still taken and leaves exactly one
    // character, x, as the text.
    Dispatch(Line(0, 19, "NineteenCharsName12x"));
    EXPECT_EQ(ChatLines(), std::vector<std::string>{"12500 NineteenCharsName12|x"});
}

TEST_F(Chat, WhisperResultsByValue) {
    struct Case {
        SI16 result;
        std::vector<std::string> heads;
        std::vector<SI32> sounds;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {1, {"sent Amy"}, {72}, {}},
        {-1, {"away Amy"}, {71}, {}},
        {0, {"none Amy"}, {71}, {}},
        {-2, {}, {}, {"gone 300"}},
    };
    for (const Case& c : cases) {
        // Init empties the head texts, so the last case, which expects none, does not see the text
        // of the case before it.
        MainManager<cltScreenMsg>(client)->Init();
        client->sounds.clear();
        client->calls.clear();
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_WHISPER_RESULT).I16(c.result).Text("Amy", 22).I32(300));
        EXPECT_EQ(HeadTexts(), c.heads) << c.result;
        EXPECT_EQ(client->sounds, c.sounds) << c.result;
        EXPECT_EQ(client->calls, c.calls) << c.result;
    }
    // Empties the error record first, so the single error counted below comes from the value 7
    // alone.
    platform::TakeRecordedErrors();
    // 7 is none of the four known results. It must be reported, with the number at the end of the
    // error text.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_WHISPER_RESULT).I16(7).Text("Amy", 22).I32(300));
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "fdsf83jf");
    EXPECT_EQ(errors[0].text, "fds83jf:7");
}

TEST_F(Chat, AWhisperWithoutAPartnerShowsTexts900And901) {
    MsgBuilder m(GAMEMSG_RESPONSE_WHISPER);
    // The 16-bit number after the two bytes is the partner. With 0 there the whisper is not passed
    // on and the notice appears instead; the second message differs only in carrying 300.
    m.U8(1).U8(0).I16(0).I32(12).Text("Amy", 20).Text("Sub", 20).Text("hey", 4);
    Dispatch(m);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t900/t901"});
    MsgBuilder w(GAMEMSG_RESPONSE_WHISPER);
    w.U8(1).U8(0).I16(300).I32(12).Text("Amy", 20).Text("Sub", 20).Text("hey", 4);
    Dispatch(w);
    EXPECT_EQ(client->calls, std::vector<std::string>{"whisper 1 300 Amy:hey 12 Sub"});
}

TEST_F(Chat, AShutDownNoticeSendsTheClientToTheFrontServerWithoutAnInformationWindow) {
    // The client starts as logged on to the game, so the move to the front server's state is
    // visible afterwards.
    client->clUserState = cltClient::USERSTATE_GAME_LOGON;
    MsgBuilder m(GAMEMSG_RESPONSE_ADMIN_NOTICE);
    // The last number selects the course: 1 here means the shutdown with its notice box of kind 2
    // and sound 75, while 0 in the next test opens the information window.
    m.Text("ops@example", 64).Put(platform::SYSTEMTIME{2030, 1, 0, 2, 3, 4, 5, 0}).I32(1);
    Dispatch(m);
    EXPECT_EQ(client->clUserState.load(), cltClient::USERSTATE_FRONT_CONNECTING);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetKind(), 2);
    EXPECT_EQ(client->GetDialog(DLG_ERRORPRINT1), nullptr);
    EXPECT_EQ(client->sounds, std::vector<SI32>{75});
}

TEST_F(Chat, AnAdminNoticeShowsItsSenderAndTime) {
    MsgBuilder m(GAMEMSG_RESPONSE_ADMIN_NOTICE);
    // The third member of SYSTEMTIME is the day of the week, so the 0 is no part of the date: the
    // rest reads 2030-1-2 3:4:5, without leading zeros.
    m.Text("ops@example", 64).Put(platform::SYSTEMTIME{2030, 1, 0, 2, 3, 4, 5, 0}).I32(0);
    Dispatch(m);
    auto* window = dynamic_cast<testsupport::HandlerErrorPrint<CNErrorPrint1Dlg>*>(client->GetDialog(DLG_ERRORPRINT1));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->strTitle, "t836");
    EXPECT_EQ(window->Text(), "ops@example 2030-1-2 3:4:5");
    // the operators' own address is named by its text
    client->Whole().strOperatorAddress = "ops@example";
    // The second notice is read through the same window pointer, so the handler has to refill the
    // open window and not replace it.
    Dispatch(m);
    EXPECT_EQ(window->Text(), "the operators 2030-1-2 3:4:5");
}

TEST_F(Chat, OnlyWebAddressesAreOpened) {
    auto recording = std::make_unique<platform::RecordingUrlOpener>();
    // Ownership moves into InstallUrlOpener on the next line, so this plain pointer is taken first
    // to read the record later.
    platform::RecordingUrlOpener* opener = recording.get();
    platform::InstallUrlOpener(std::move(recording));
    // The scheme is matched without regard to case, so HTTPS passes. Another scheme, a bare
    // program name and an empty address open nothing.
    for (const char* address : {"http://a.b/c", "file:///etc/passwd", "calc.exe", "HTTPS://a.b/d", ""}) {
        MsgBuilder m(GAMEMSG_RESPONSE_OPEN_WEBPAGE);
        m.Raw(address, std::strlen(address)).U8(0);
        Dispatch(m);
    }
    EXPECT_EQ(opener->opened, (std::vector<std::string>{"http://a.b/c", "HTTPS://a.b/d"}));
    // Removes the recorder so that later tests do not inherit it. The check above is an EXPECT,
    // which goes on after a failure, so this line is reached either way; opener must not be used
    // after it.
    platform::InstallUrlOpener(nullptr);
}

TEST_F(Chat, NamedLinesNeedANameLengthInsideTheArea) {
    // Neither length fits the five characters of "Kimhi", and both lines must vanish completely.
    // Length 3 below splits the same area into Kim and hi.
    for (SI32 length : {-1, 20}) Dispatch(MsgBuilder(GAMEMSG_RESPONSE_NAMED_LINE).I32(0).I32(length).U8(0).Raw("Kimhi", 5).U8(0));
    EXPECT_TRUE(HeadTexts().empty());
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_NAMED_LINE).I32(0).I32(3).U8(0).Raw("Kimhi", 5).U8(0));
    EXPECT_EQ(HeadTexts(), std::vector<std::string>{"[Kim]hi"});
    const cltScreenMsg* head = MainManager<cltScreenMsg>(client.get());
    EXPECT_EQ(head->GetMsgColor(head->GetMsgCount() - 1), 0xFFFFu);  // yellow
    // the chat window's flag: the line goes there too once the status bar exists
    const auto flagged = [] { return MsgBuilder(GAMEMSG_RESPONSE_NAMED_LINE).I32(0).I32(3).U8(1).Raw("Kimhi", 5).U8(0); };
    Dispatch(flagged());
    EXPECT_TRUE(ChatLines().empty());
    client->CreateInterface(DLG_STATUSBAR, false);
    // A line without the flag goes first while the status bar exists. The single chat line
    // expected below therefore shows both that the flagged line arrived and that this one did not.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_NAMED_LINE).I32(0).I32(3).U8(0).Raw("Kimhi", 5).U8(0));
    Dispatch(flagged());
    EXPECT_EQ(ChatLines(), std::vector<std::string>{"12515 Kim|hi"});
}

TEST_F(Chat, TheInformationPrintShowsItsFourTextsUnlessWatching) {
    auto info = [] { return MsgBuilder(GAMEMSG_RESPONSE_INFO_PRINT).Text("acc", 32).Text("ch", 20).Text("ip", 20).Text("why", 8); };
    // Watch mode is tried first, while no window exists yet, so a null dialog proves that the
    // message opened nothing.
    client->bWatchMode = true;
    Dispatch(info());
    EXPECT_EQ(client->GetDialog(DLG_ERRORPRINT), nullptr);
    client->bWatchMode = false;
    Dispatch(info());
    auto* window = dynamic_cast<testsupport::HandlerErrorPrint<CNErrorPrintDlg>*>(client->GetDialog(DLG_ERRORPRINT));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->strTitle, "t887");
    EXPECT_EQ(window->Text(), "acc|ch|ip|why");
}

TEST_F(Chat, NoticesAndLinesHandedOnWhole) {
    std::string title(32, 'T');  // a full title field, no end of its own
    entrytest::WriteEventNoticeLayout();
    // The body follows the full title directly, so the title has to be ended by its field width
    // and the body found by its position, not by searching for a zero.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_EVENT_NOTICE).Raw(title.data(), title.size()).Text("body", 8));
    auto* notice = client->GetDialogAs<CNEventNoticeDlg>(DLG_EVENTNOTICE);
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->GetTextBox(), nullptr);
    EXPECT_STREQ(notice->GetTextBox()->GetText(), "body");
    // The event line's slot must carry this clock value as its time.
    client->CurrentClock = 5000;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_EVENT_LINE).I32(7).I32(-2));
    const cltScreenMsg* head = MainManager<cltScreenMsg>(client);
    EXPECT_STREQ(head->GetSlotText(SCREENSLOT_H), "event 7 -2");  // the event line: shown, stamped
    EXPECT_TRUE(head->IsSlotShown(SCREENSLOT_H));
    EXPECT_EQ(head->GetSlotTime(SCREENSLOT_H), 5000u);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_NOTICEBOX_NAME).I32(44).Text("Carol", 20));
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetKind(), 14);
}

// A member's achievement: the level (at 20) above 20 is a level line of the kind's tab (at 32: 1
// guild, 2 village); at 20 or below it needs a skill level above 30 and a named skill.
TEST_F(ChatTexts, AchievementsReachTheTabOfTheirKind) {
    auto achievement = [](SI32 level, SI32 skillLevel, UI16 kind) {
        // The name fills 20 bytes, which puts the level at 20, the skill level at 24, the 5 at 28
        // and the kind at 32.
        return MsgBuilder(GAMEMSG_RESPONSE_MEMBER_ACHIEVEMENT).Text("Dan", 20).I32(level).I32(skillLevel).I32(5).U16(kind);
    };
    struct Case {
        SI32 level, skillLevel;
        UI16 kind;
        std::vector<std::string> lines;
    };
    // Level 21 wins over skill level 31, and 35 needs no skill at all. Level 20 is not above 20
    // and gives no line here even with skill level 31; kind 3 belongs to no tab.
    const Case cases[] = {{21, 31, 2, {"12505 |village Dan reached 21"}}, {35, 0, 1, {"12540 |guild Dan reached 35"}},
                          {20, 31, 2, {}}, {21, 31, 3, {}}};
    for (const Case& c : cases) {
        Dispatch(achievement(c.level, c.skillLevel, c.kind));
        EXPECT_EQ(ChatLines(), c.lines) << c.level << " " << c.kind;
    }
}

TEST_F(Chat, HeadChatSetsTheFixedBalloonUnlessTurnedOff) {
    // One check at the end covers three messages: 300 is a known character, 999 is not, and the
    // third arrives with the setting on. Only the first may leave a balloon.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_HEADCHAT).I16(300).Zeros(2).Text("hey", 8));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_HEADCHAT).I16(999).Zeros(2).Text("nobody", 8));
    g_clClientSettings.bHeadChatNotice = true;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_HEADCHAT).I16(300).Zeros(2).Text("off", 8));
    EXPECT_EQ(client->balloons, std::vector<std::string>{"300 1!:hey"});
}

TEST_F(Chat, AWhisperRequestOpensTheTalkOrTellsOfTheRefusal) {
    auto answer = [](UI8 accepted) {
        return MsgBuilder(GAMEMSG_RESPONSE_WHISPER_REQUEST).I16(300).Zeros(6).Text("Bob", 20).U8(accepted);
    };
    Dispatch(answer(1));
    // An accepted request sends one message and records no call, as the single call expected after
    // the refusal shows.
    ASSERT_EQ(client->sent.size(), 1u);
    Dispatch(answer(0));
    EXPECT_EQ(client->calls, std::vector<std::string>{"partner 300:refused Bob"});
    EXPECT_EQ(Notices(), std::vector<std::string>{"t5753/refused Bob"});
    // With the whisper window open the refusal goes there, so the number of notices stays at one.
    client->whisperWindowOpen = true;
    Dispatch(answer(0));
    EXPECT_EQ(Notices().size(), 1u);  // the open window took it
    client->bWatchMode = true;
    client->calls.clear();
    Dispatch(answer(0));
    EXPECT_TRUE(client->calls.empty());
}

}  // namespace
}  // namespace testsupport
