// The whisper store's routing, the whisper windows (send, answer, minimise, chat log) and the
// reject-list and auto-answer dialogs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/NPacket.h"
#include "common/records/DialogIndexSocial.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg0100WhisperAnswer.h"
#include "dialogs/social/chat/CNWhisperStoreDlgs.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "platform/Paths.h"
#include "platform/SystemTime.h"
#include "tests/dialogs/social/WhisperFixture.h"

namespace {

using socialtest::WhisperFixture;

class WhisperTest : public WhisperFixture {
protected:
    void TearDown() override {
        // The fake time is set by a platform function and not through the fixture, so left in
        // place it would carry over into the tests that run later.
        platform::ClearFakeLocalTime();
        WhisperFixture::TearDown();
    }
    // At least one message must have been sent. The reference points into the sent list, so it
    // must not be used after a further send or a clear.
    const std::vector<UI8>& LastSent() const { return client->sent.back(); }
    // An accepted, shown window of the partner (the answer to the player's own request).
    CNPrivateChatDlg* OpenAccepted(SI32 i, SI32 id, const char* name) {
        // An empty text stands for the partner's answer to a request of the player, so the window
        // opens without a question. The caller has to pass the slot that is the next free one,
        // since i is only used to read the window back.
        Answer124(id, name, "");
        return Window(i);
    }
    void Type(CNPrivateChatDlg* window, const char* line) {
        window->GetInput()->SetText(line);
        // Event 16 from the input field submits the line typed there.
        window->OnEvent(16, CNPrivateChatDlg::ID_INPUT);
    }
};

TEST_F(WhisperTest, ANewPartnersLineAsksTheServerAndItsAnswerOpensAHiddenWindowThatAsks) {
    // A first line from an unknown partner opens nothing yet. It only sends the request, and the
    // window appears once the server's answer arrives.
    Line118(7, "Friend", "hi there");
    ASSERT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_OPENWHISPER}));
    const std::vector<UI8>& request = LastSent();
    SI16 unique = 0;
    std::memcpy(&unique, request.data() + kPacketHeaderSize + offsetof(sWhisperRequest, siCharUnique), 2);
    EXPECT_EQ(unique, 7);
    // The line travels inside the request and comes back with the answer, so it is not lost while
    // no window exists to show it.
    EXPECT_NE(std::string(request.begin(), request.end()).find("hi there"), std::string::npos);
    EXPECT_EQ(Window(0), nullptr);

    Answer124(7, "Friend", "hi there");
    Answer124(8, "Other", "hello");
    CNPrivateChatDlg* first = Window(0);
    CNPrivateChatDlg* second = Window(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first->IsShown());
    // Each window's place depends on its slot, so a second one does not cover the first: it lies 5
    // further right and 17 further down.
    EXPECT_EQ(second->m_siX - first->m_siX, 5);
    EXPECT_EQ(second->m_siY - first->m_siY, 17);
    EXPECT_STREQ(first->GetTitleText(), "         Friend ( Lv.30 )");
    EXPECT_EQ(ViewLines(first->GetView()), (std::vector<std::string>{"Friend|hi there 1"}));
    ASSERT_NE(Box(1), nullptr);
    EXPECT_STREQ(Box(1)->GetRequest().szTitle, "t5752");
    EXPECT_STREQ(Box(1)->GetRequest().szText, "Other asks");
    // The question's number is the window's slot, and the window gets it back in RetMsgBox with
    // the answer.
    EXPECT_EQ(Box(1)->GetRequest().siMsgNumber, 1);
    EXPECT_EQ(Box(1)->GetRequest().pOwner, second);

    client->sent.clear();
    second->RetMsgBox(true, 1, nullptr, 0);
    ASSERT_EQ(client->sent.size(), 1u);
    const std::vector<UI8>& ok = LastSent();
    EXPECT_EQ(GetPacketType(ok.data()), GAMEMSG_REQUEST_WHISPERANSWER);
    // Five bytes of header and 24 of body: the partner's unique from byte 0, the name from byte 2
    // and the yes or no at byte 22.
    EXPECT_EQ(ok.size(), 29u);
    EXPECT_EQ(ok[kPacketHeaderSize + 0], 8);
    EXPECT_STREQ(reinterpret_cast<const char*>(ok.data() + kPacketHeaderSize + 2), "Other");
    EXPECT_EQ(ok[kPacketHeaderSize + 22], 1);
    EXPECT_TRUE(second->IsShown());

    // A no is sent to the server too, with 0 at byte 22. The window then closes, and its slot is
    // empty after the delete pass.
    first->RetMsgBox(false, 0, nullptr, 0);
    EXPECT_EQ(LastSent()[kPacketHeaderSize + 22], 0);
    DeletePass();
    EXPECT_EQ(Window(0), nullptr);
}

TEST_F(WhisperTest, AGMPartnersFirstLineOpensTheWindowShownAndAcceptsWithoutAsking) {
    // The same answer that opens a hidden, asking window for a player opens this one shown when
    // the GM flag is set, and the yes is sent at once.
    Answer124(9, "Keeper", "welcome", true);
    ASSERT_NE(Window(0), nullptr);
    EXPECT_TRUE(Window(0)->IsShown());
    EXPECT_EQ(Box(0), nullptr);
    ASSERT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_WHISPERANSWER}));
    EXPECT_EQ(LastSent()[kPacketHeaderSize + 22], 1);
}

TEST_F(WhisperTest, RejectedNamesWatchModeAndAnEleventhPartnerOpenAndSendNothing) {
    // The reject list and the watch mode are each tried with both kinds of line, because either
    // one could open a window or send a request.
    Store()->AddReject("Pest");
    Line118(3, "Pest", "buy gold");
    Answer124(3, "Pest", "buy gold");
    client->bWatchMode = true;
    Line118(4, "Friend", "hi");
    Answer124(4, "Friend", "hi");
    client->bWatchMode = false;
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(Window(0), nullptr);

    // Fills all ten window slots. The empty texts open them without questions.
    for (SI32 i = 0; i < 10; ++i) Answer124(100 + i, ("P" + std::to_string(i)).c_str(), "");
    ASSERT_NE(Window(9), nullptr);
    client->sent.clear();
    // Called on the store itself to see its result: with no slot left it is -1 for both values of
    // the last argument, and no request goes out for a window that could not open.
    EXPECT_EQ(Store()->OnWhisper(false, 200, "Late", "hi", 1, false), -1);
    EXPECT_EQ(Store()->OnWhisper(false, 200, "Late", "hi", 1, true), -1);
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(WhisperTest, ALineForAHiddenUnacceptedWindowAsksAgainInTheSameBox) {
    Answer124(7, "Friend", "one");
    ASSERT_NE(Box(0), nullptr);
    // Puts a different question into the box, so the check below can only pass if the second line
    // sets the box up again.
    sMsgBox other{};
    other.Set(Window(0), "other", "other", 1, 5);
    Box(0)->SetUp(other, nullptr, 0);
    Line118(7, "Friend", "two");
    EXPECT_STREQ(Box(0)->GetRequest().szText, "Friend asks");
    EXPECT_EQ(Box(0)->GetRequest().siMsgNumber, 0);
    // Lines that arrive before the player has accepted are kept in the hidden window in their
    // order.
    EXPECT_EQ(ViewLines(Window(0)->GetView()), (std::vector<std::string>{"Friend|one 1", "Friend|two 1"}));
}

TEST_F(WhisperTest, TheOwnLineIsMaskedShownAndQueuedForTheLowHalfOfThePartnerId) {
    // The id is 65543, whose low sixteen bits are 7. The queue holds that 7, while the window was
    // opened under the whole id.
    CNPrivateChatDlg* window = OpenAccepted(0, 0x10007, "Friend");
    ASSERT_NE(window, nullptr);
    Type(window, "a bad word");
    // The filter runs before the line is shown and before it is queued, so both hold the same
    // masked text.
    EXPECT_EQ(ViewLines(window->GetView()), (std::vector<std::string>{"Hero|a *** word 1"}));
    EXPECT_EQ(Queued(), (std::vector<std::string>{"7 Friend a *** word"}));
    EXPECT_STREQ(window->GetInput()->GetText(), "");
}

TEST_F(WhisperTest, WithoutAWordListTheLineIsRefusedAndNothingSent) {
    // Replaces the fixture's filter with one that has loaded no lists. The window then refuses the
    // line instead of letting it go out unmasked.
    client->Install(MainManagerMember<CWordFilter>(), new CWordFilter());
    CNPrivateChatDlg* window = OpenAccepted(0, 7, "Friend");
    Type(window, "hello");
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t1853/t1854"}));
    EXPECT_TRUE(ViewLines(window->GetView()).empty());
    EXPECT_TRUE(Queued().empty());
}

TEST_F(WhisperTest, WhileTheAutoAnswerIsOnTheOwnLineIsRefusedAndEachPartnerLineGetsOneReply) {
    CNPrivateChatDlg* window = OpenAccepted(0, 7, "Friend");
    // The log is ticked so that a refused line would leave a file behind if it got that far.
    window->GetSaveLogBox()->SetChecked(true);
    Store()->SetAutoAnswerText("away");
    Store()->SetAutoAnswerOn(true);
    Type(window, "hello");
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t10021/t10020"}));
    EXPECT_TRUE(ViewLines(window->GetView()).empty());  // neither shown nor logged
    EXPECT_FALSE(dir.Exists(CNPrivateChatDlg::LogFileName("Hero")));
    Line118(7, "Friend", "one");
    Line118(7, "Friend", "two");
    // Every partner line gets its own reply, even two in a row from the same partner. Reading the
    // queue also empties it for the check below.
    EXPECT_EQ(Queued(), (std::vector<std::string>{"7 Friend away", "7 Friend away"}));
    // The switch stays on; only the text is gone, and an empty text queues no reply.
    Store()->SetAutoAnswerText("");
    Line118(7, "Friend", "three");
    EXPECT_TRUE(Queued().empty());
}

TEST_F(WhisperTest, DeclinedAndAbsentAnswersReachTheMatchingWindow) {
    CNPrivateChatDlg* window = OpenAccepted(0, 7, "Friend");
    EXPECT_TRUE(client->AddWhisperPartnerLine(7, "Friend declined"));
    // The result tells whether an open window belongs to the id; for partner 8 there is none.
    EXPECT_FALSE(client->AddWhisperPartnerLine(8, "Other declined"));
    client->WhisperPartnerGone(7);
    EXPECT_EQ(ViewLines(window->GetView()),
              (std::vector<std::string>{"|Friend declined 1", "|Friend is away 5"}));
}

TEST_F(WhisperTest, ALineOfTheGMTextsNameIsColouredAsTheSystems) {
    CNPrivateChatDlg* window = OpenAccepted(0, 7, "GM");
    // The GM flag is false here, so colour 5 comes from the name alone, which equals the text 599
    // of the fixture.
    Line118(7, "GM", "notice");
    EXPECT_EQ(ViewLines(window->GetView()), (std::vector<std::string>{"GM|notice 5"}));
}

TEST_F(WhisperTest, TheLogHoldsOnlyLinesWhileTickedInTheOwnCharactersFileOfTheDay) {
    // The third value is the day of the week and the fourth the day of the month, so the file name
    // ends in 03.
    platform::SetFakeLocalTime(platform::SYSTEMTIME{2007, 12, 1, 3, 9, 5, 7, 0});
    CNPrivateChatDlg* window = OpenAccepted(0, 7, "Friend");
    // the box's caption, left-aligned on one line
    EXPECT_STREQ(window->GetSaveLogBox()->GetText(), "t5955");
    EXPECT_EQ(window->GetSaveLogBox()->m_uiTextFormat, 36u);
    Type(window, "before");
    Line118(7, "Friend", "unticked");
    // The file is not even created while the box is unticked, and the two lines so far are not
    // added later.
    EXPECT_FALSE(platform::FileExists("ChatLog/Hero_20071203.txt"));
    window->GetSaveLogBox()->SetChecked(true);
    Type(window, "after");
    Line118(7, "Friend", "answer");
    // A log line holds the time, the speaker, the one spoken to and the text, separated by tabs.
    // Own and partner lines go to the same file with the two names swapped.
    EXPECT_EQ(dir.Read("ChatLog/Hero_20071203.txt"),
              "[09:05:07]\tHero\tFriend\tafter\n[09:05:07]\tFriend\tHero\tanswer\n");
}

TEST_F(WhisperTest, TheLogFileNameKeepsAServerNameInsideTheFolder) {
    platform::SetFakeLocalTime(platform::SYSTEMTIME{2007, 12, 1, 3, 9, 5, 7, 0});
    // Slashes, backslashes and tabs become underscores, and so does a dot at the very start. Dots
    // further in stay, because without a separator beside them they no longer lead to another
    // folder.
    const struct {
        const char* name;
        const char* file;
    } cases[] = {
        {"a/../b", "ChatLog/a_.._b_20071203.txt"},
        {"..\\x", "ChatLog/_._x_20071203.txt"},
        {"tab\tname", "ChatLog/tab_name_20071203.txt"},
        {"Hero", "ChatLog/Hero_20071203.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(CNPrivateChatDlg::LogFileName(c.name), c.file) << c.name;

    // The same rule is tried through the window, with the odd name as the player's own, since the
    // own name is what names the file.
    Person().clBI.clPerson.Set(0, "a/../b");
    CNPrivateChatDlg* window = OpenAccepted(0, 7, "Friend");
    window->GetSaveLogBox()->SetChecked(true);
    Type(window, "hi");
    EXPECT_TRUE(dir.Exists("ChatLog/a_.._b_20071203.txt"));
    EXPECT_FALSE(dir.Exists("b_20071203.txt"));
}

TEST_F(WhisperTest, MinimisedWindowsShareTheFirstFreePlaceAndOneIconRestoresThemAll) {
    // Takes places 1 and 2, so the first free one for the whisper windows is 3.
    socialtest::HoldIconPlace(*client, 30, 1);
    socialtest::HoldIconPlace(*client, 97, 2);
    CNPrivateChatDlg* a = OpenAccepted(0, 7, "Friend");
    CNPrivateChatDlg* b = OpenAccepted(1, 8, "Other");
    // Position and width are noted before minimising, because the window itself is moved and
    // narrowed to the icon and has to come back to exactly these values.
    const SI16 ax = a->m_siX, ay = a->m_siY, aw = a->m_siWidth;
    a->OnEvent(0, CNPrivateChatDlg::ID_MINIMIZE);
    b->OnEvent(0, CNPrivateChatDlg::ID_MINIMIZE);
    EXPECT_EQ(Store()->GetIconPlace(), 3);
    for (CNPrivateChatDlg* w : {a, b}) {
        // Both windows lie on the same spot, as they share one place between them and do not take
        // one each.
        EXPECT_EQ(w->m_siX, client->GetScreenXSize() - 130);
        EXPECT_EQ(w->m_siY, 215);
        EXPECT_EQ(w->m_siWidth, 34);
        EXPECT_TRUE(w->GetIconButton()->IsShown());
        EXPECT_FALSE(w->GetInput()->IsShown());
    }
    // The icon of either window restores both, and the shared place is given back: the store's
    // place is 0 again.
    b->OnEvent(0, CNPrivateChatDlg::ID_ICON);
    EXPECT_EQ(a->GetMinimized(), 0);
    EXPECT_EQ(b->GetMinimized(), 0);
    EXPECT_EQ(Store()->GetIconPlace(), 0);
    EXPECT_EQ(a->m_siX, ax);
    EXPECT_EQ(a->m_siY, ay);
    EXPECT_EQ(a->m_siWidth, aw);
    EXPECT_FALSE(a->GetIconButton()->IsShown());
    EXPECT_TRUE(a->GetInput()->IsShown());
}

TEST_F(WhisperTest, ASecondCreateOfABuiltWindowClosesIt) {
    CNPrivateChatDlg* window = OpenAccepted(0, 7, "Friend");
    // Creating into the slot of an open window closes that window. It stays in the slot until the
    // delete pass removes it.
    client->CreateInterface(DLG_PRIVATECHAT0, false);
    EXPECT_EQ(Window(0), window);  // nothing new into a filled slot
    DeletePass();
    EXPECT_EQ(Window(0), nullptr);
}

TEST_F(WhisperTest, TheRejectListShowsTheStoresNamesAndRemovesTheSelectedOne) {
    CNPrivateChatDlg* window = OpenAccepted(0, 7, "Friend");
    // Puts the window's partner on the reject list, so adding "Friend" again below must not make a
    // second row.
    window->OnEvent(0, CNPrivateChatDlg::ID_REJECT);
    Store()->AddReject("Pest");
    Store()->AddReject("Friend");  // listed once
    window->OnEvent(0, CNPrivateChatDlg::ID_REJECTLIST);
    auto* list = dynamic_cast<CNPrivateChatRejectDlg*>(client->GetDialog(DLG_PRIVATECHATREJECT));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetList()->GetRowCount(), 2);
    EXPECT_EQ(list->GetList()->m_uiTextFormat, 36u);
    EXPECT_FALSE(list->GetList()->m_bGrid);
    EXPECT_STREQ(list->GetList()->GetText(0, 0), "Friend");
    EXPECT_STREQ(list->GetList()->GetText(1, 0), "Pest");

    // Without a chosen row the button removes nothing, not even the first name.
    list->OnEvent(0, CNPrivateChatRejectDlg::ID_REMOVE);  // no row chosen
    EXPECT_TRUE(Store()->IsRejected("Friend"));
    ASSERT_TRUE(list->GetList()->SetSelectIndex(0));
    // The event copies the selected row's name into the name field. Setting the index alone does
    // not tell the dialog about the choice.
    list->OnEvent(24, CNPrivateChatRejectDlg::ID_LIST);
    EXPECT_STREQ(list->GetNameField()->GetText(), "Friend");
    list->OnEvent(0, CNPrivateChatRejectDlg::ID_REMOVE);
    EXPECT_FALSE(Store()->IsRejected("Friend"));
    // The list is filled again at once, without waiting for a tick or a second opening.
    ASSERT_EQ(list->GetList()->GetRowCount(), 1);
    EXPECT_STREQ(list->GetList()->GetText(0, 0), "Pest");

    // The same button closes the reject list when it is already open.
    window->OnEvent(0, CNPrivateChatDlg::ID_REJECTLIST);
    DeletePass();
    EXPECT_EQ(client->GetDialog(DLG_PRIVATECHATREJECT), nullptr);
}

TEST_F(WhisperTest, AnAutoAnswerWithAnEmptyTextIsOnAndRepliesNothing) {
    CNPrivateChatDlg* window = OpenAccepted(0, 7, "Friend");
    client->CreateInterface(CNAutoAnswerDlg::kIndex, false);
    auto* dialog = dynamic_cast<CNAutoAnswerDlg*>(client->GetDialog(CNAutoAnswerDlg::kIndex));
    ASSERT_NE(dialog, nullptr);
    dialog->GetInput()->SetText("");
    dialog->GetUseBox()->SetChecked(true);
    // Submitting hands text and switch to the store and closes the dialog.
    dialog->OnEvent(0, CNAutoAnswerDlg::ID_SUBMIT);
    DeletePass();
    EXPECT_EQ(client->GetDialog(CNAutoAnswerDlg::kIndex), nullptr);
    EXPECT_TRUE(Store()->IsAutoAnswerOn());
    Line118(7, "Friend", "hi");
    // The switch alone refuses the own line, whether or not there is a text to reply with. So the
    // queue stays empty for both lines, but only the own one gives a notice.
    Type(window, "mine");
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t10021/t10020"}));

    // opened again it shows the store's text and switch
    Store()->SetAutoAnswerText("back soon");
    client->CreateInterface(CNAutoAnswerDlg::kIndex, false);
    dialog = dynamic_cast<CNAutoAnswerDlg*>(client->GetDialog(CNAutoAnswerDlg::kIndex));
    EXPECT_STREQ(dialog->GetInput()->GetText(), "back soon");
    EXPECT_TRUE(dialog->GetUseBox()->IsChecked());
}

}  // namespace
