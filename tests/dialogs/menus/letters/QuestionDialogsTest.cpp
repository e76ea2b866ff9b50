// The server's questions through their handlers: the administrators' notice, the recommender
// question and its request, the auto-hunting question, its answer and its result line.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg0100Questions.h"
#include "common/protocol/Msg5900AdminNotices.h"
#include "common/protocol/Msg7200VillageWarBodies.h"
#include "dialogs/menus/letters/CNAutoHuntingDlg.h"
#include "dialogs/menus/letters/CNNoticeAdminDlg.h"
#include "dialogs/menus/letters/CNRecommendPersonDlg.h"
#include "dialogs/standins/EntryDialogStandIns.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/menus/letters/LettersFixture.h"

namespace {

using testsupport::MsgBuilder;

class QuestionDialogsTest : public letterstest::LettersFixture {
protected:
    // The cast gives null both when no dialog stands at the index and when one of another class
    // does, so a test's null check covers the two cases.
    CNAutoHuntingDlg* Question() { return dynamic_cast<CNAutoHuntingDlg*>(client->GetDialog(CNAutoHuntingDlg::kIndex)); }
    CNRecommendPersonDlg* Recommend() {
        return dynamic_cast<CNRecommendPersonDlg*>(client->GetDialog(CNRecommendPersonDlg::kIndex));
    }
    // The body is the limit in seconds, the question's id, two 16-bit numbers for the terms line,
    // and the text without a terminator, whose end is the end of the packet.
    static MsgBuilder AutoHuntInfo(SI32 limit, SI32 id, SI16 b, UI16 c, const std::string& text) {
        return MsgBuilder(GAMEMSG_RESPONSE_AUTOHUNT_INFO).I32(limit).I32(id).I16(b).U16(c).Raw(text.data(), text.size());
    }
};

TEST_F(QuestionDialogsTest, TheAdminNoticeShowsTheServersTextAsItIsInTheAreasFont) {
    struct Case {
        UI32 area;
        const char* font;
        SI16 height;
    } cases[] = {{ConstServiceArea_English, "Times New Roman", 14}, {ConstServiceArea_QZTChina, "Times New Roman", 14},
                 {ConstServiceArea_Europe, "Times New Roman", 14},  {ConstServiceArea_China, "KaiTi_GB2312", 18},
                 {ConstServiceArea_Korea, "Gulim", 20}};
    for (const Case& c : cases) {
        client->uiServiceArea = c.area;
        // Cleared in each round, since the check below wants exactly one sound for one notice.
        client->sounds.clear();
        // without its terminator, and with a format sign that stays text
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_NOTICEADMIN).Raw("closed at 5%s", 12));
        auto* notice = dynamic_cast<CNNoticeAdminDlg*>(client->GetDialog(CNNoticeAdminDlg::kIndex));
        ASSERT_NE(notice, nullptr);
        ASSERT_NE(notice->TextBox(), nullptr);
        // Twelve bytes end right after the percent sign, so the "s" of the literal is not part of
        // the packet. A handler that read on past the given length would show it.
        EXPECT_STREQ(notice->TextBox()->GetText(), "closed at 5%");
        EXPECT_STREQ(notice->TextBox()->m_szFontName, c.font);
        EXPECT_EQ(notice->TextBox()->m_siFontHeight, c.height);
        EXPECT_EQ(notice->TextBox()->m_siFontWeight, 700);
        EXPECT_EQ(notice->TextBox()->m_uiTextColor, InterfaceRGB(0, 0, 255));
        EXPECT_STREQ(notice->Picture()->m_szImageFile, CNNoticeAdminDlg::kPicture);
        EXPECT_EQ(client->sounds, std::vector<SI32>{kNoticeAdminSound});
    }
    // the close button deletes it
    client->GetDialog(CNNoticeAdminDlg::kIndex)->m_pCallback(client->GetDialog(CNNoticeAdminDlg::kIndex), 0, 0, nullptr);
    // The delete is queued by the callback and carried out inside Gone, so the dialog must not be
    // touched after this.
    EXPECT_TRUE(Gone(CNNoticeAdminDlg::kIndex));
}

TEST_F(QuestionDialogsTest, TheLoginRoadsAdminNoticeReachesTheDialogAndANullTextDeletesIt) {
    cltEntryDialogStandIns entry(*client);
    // Null has two outcomes, depending on what is open: here there is no dialog and none may be
    // created, while the same call at the end of the test removes the open one.
    entry.ShowAdminNotice(nullptr);  // nothing built for nothing
    EXPECT_EQ(client->GetDialog(CNNoticeAdminDlg::kIndex), nullptr);
    entry.ShowAdminNotice("check your mail");
    auto* notice = dynamic_cast<CNNoticeAdminDlg*>(client->GetDialog(CNNoticeAdminDlg::kIndex));
    ASSERT_NE(notice, nullptr);
    EXPECT_STREQ(notice->TextBox()->GetText(), "check your mail");
    entry.ShowAdminNotice(nullptr);
    EXPECT_TRUE(Gone(CNNoticeAdminDlg::kIndex));
}

TEST_F(QuestionDialogsTest, TheRecommenderQuestionOpensOutsideQZTChinaAndTheAnswerHidesIt) {
    client->uiServiceArea = ConstServiceArea_QZTChina;
    // The same message is sent under both areas, so the service area alone decides whether the
    // question opens.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_RECOMMEND_ASK));
    EXPECT_EQ(Recommend(), nullptr);
    client->uiServiceArea = ConstServiceArea_Korea;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_RECOMMEND_ASK));
    CNRecommendPersonDlg* dlg = Recommend();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->IsShown());
    // Centred, then moved 40 to the right: a dialog 260 wide on a screen 800 wide would stand at
    // 270 + 40 = 310. The height is centred without a shift.
    EXPECT_EQ(dlg->m_siX, (client->GetScreenXSize() - dlg->m_siWidth) / 2 + 40);
    EXPECT_EQ(dlg->m_siY, (client->GetScreenYSize() - dlg->m_siHeight) / 2);

    // The array is zero filled after "Alice", and sizeof sends the whole 20-byte field, not just
    // the five letters.
    const char name[20] = "Alice";
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_RECOMMENDED).Raw(name, sizeof name));
    // Title and text in one string: key 1328 is the title, and key 1327 with the name put in is
    // the text.
    EXPECT_EQ(Notices(), std::vector<std::string>{"t1328/recommended by Alice"});
    // The answer hides the dialog without deleting it, which is why the pointer taken above can
    // still be used.
    EXPECT_FALSE(dlg->IsShown());
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(QuestionDialogsTest, TheRecommendersNameIsCutTo19AndASlotOutsideTheFourIsSentAs255) {
    struct Case {
        std::string typed;
        SI16 button;
        SI32 slot;
        std::string name;
        // What the packet carries for the slot: 2 goes out unchanged, while 4 and -1 lie on either
        // side of the valid 0 to 3 and both become 255. The last case types "Bob" but presses the
        // button for no name, so the name goes out empty and the slot is still sent.
        UI8 sentSlot;
    } cases[] = {
        {std::string(25, 'r'), CNRecommendPersonDlg::ID_SEND, 2, std::string(19, 'r'), 2},
        {"Bob", CNRecommendPersonDlg::ID_SEND, 4, "Bob", 255},
        {"Bob", CNRecommendPersonDlg::ID_SEND, -1, "Bob", 255},
        {"Bob", CNRecommendPersonDlg::ID_NO_NAME, 0, "", 0},
    };
    // One dialog serves all the cases, because sending hides it and Open shows it again.
    client->CreateInterface(CNRecommendPersonDlg::kIndex, false);
    CNRecommendPersonDlg* dlg = Recommend();
    ASSERT_NE(dlg, nullptr);
    for (const Case& c : cases) {
        client->sent.clear();
        dlg->Open();
        client->siSelectedCharSlot = c.slot;
        dlg->NameBox()->SetText(c.typed.c_str());
        dlg->OnControl(0, CNRecommendPersonDlg::ID_IDLE);  // the third button does nothing
        EXPECT_TRUE(client->sent.empty());
        dlg->OnControl(0, c.button);
        const auto sent = SentOf(GAMEMSG_REQUEST_RECOMMEND_PERSON);
        ASSERT_EQ(sent.size(), 1u) << c.typed;
        // The body is 20 bytes of name and one of slot, 21 in all, which leaves 5 of the 26 for
        // the header.
        ASSERT_EQ(sent[0].size(), 26u);
        const UI8* body = sent[0].data() + kPacketHeaderSize;
        // The length is bounded by the field, so a name without a terminator would fail the
        // comparison and not read into the slot byte.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(body), strnlen(reinterpret_cast<const char*>(body), 20)), c.name);
        EXPECT_EQ(body[19], 0);  // always terminated
        EXPECT_EQ(body[20], c.sentSlot);
        EXPECT_FALSE(dlg->IsShown());
    }
}

TEST_F(QuestionDialogsTest, TheAutoHuntingQuestionShowsItsTextsAndFocusesTheAnswer) {
    // Set before the packet arrives, because the terms line is composed with the name when the
    // question opens.
    me->SetName("Hero");
    Dispatch(AutoHuntInfo(600, 77, 3, 2, "type %n back"));
    CNAutoHuntingDlg* dlg = Question();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->GetLimit(), 600);
    EXPECT_EQ(dlg->GetQuestionId(), 77);
    // Had the text been used as a format, "%n" would not have come through as typed.
    EXPECT_STREQ(dlg->Question()->GetStoredText(), "Q: type %n back");  // the server's text is no format
    // 600 seconds become 10 minutes, the 3 is shown as sent, and the last number is the 2 from the
    // packet times the level of 50.
    EXPECT_STREQ(dlg->Terms()->GetText(), "Hero has 10 min, 3, 100");  // level 50 times 2
    EXPECT_EQ(dlg->Question()->m_siFontHeight, 20);
    EXPECT_STREQ(dlg->m_szTitle, "t3685");
    EXPECT_EQ(dlg->m_uiActionInterval, 200u);
    EXPECT_EQ(MainManager<CInterfaceMgr>(client.get())->GetFocusDialog(), dlg);
    EXPECT_EQ(dlg->m_pFocusController, dlg->Answer());
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(QuestionDialogsTest, EnterOrTheButtonSendsTheAnswerEvenWhenEmpty) {
    Dispatch(AutoHuntInfo(600, 77, 3, 2, "q"));
    CNAutoHuntingDlg* dlg = Question();
    ASSERT_NE(dlg, nullptr);
    // The same control is used twice in this test, and the event decides: Enter in the answer box
    // sends, event 0 there does not. Sending leaves the dialog open, so the button can send a
    // second answer.
    dlg->OnControl(CNAutoHuntingDlg::kEventEnter, CNAutoHuntingDlg::ID_ANSWER);
    dlg->Answer()->SetText(std::string(300, 'a').c_str());
    dlg->OnControl(0, CNAutoHuntingDlg::ID_SEND);
    dlg->OnControl(0, CNAutoHuntingDlg::ID_ANSWER);  // a click in the box sends nothing
    const auto sent = SentOf(GAMEMSG_REQUEST_AUTOHUNT_ANSWER);
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& m : sent) {
        // Four bytes of id and 256 of text make 260, and again 5 are left for the header.
        ASSERT_EQ(m.size(), 265u);
        SI32 id = 0;
        // Copied out because a field inside a packet need not be aligned for a direct read.
        std::memcpy(&id, m.data() + kPacketHeaderSize, sizeof id);
        EXPECT_EQ(id, 77);
    }
    const char* empty = reinterpret_cast<const char*>(sent[0].data() + kPacketHeaderSize + 4);
    EXPECT_EQ(strnlen(empty, 256), 0u);
    const char* typed = reinterpret_cast<const char*>(sent[1].data() + kPacketHeaderSize + 4);
    // The edit box may cut the 300 letters by a limit of its own, so the exact length is left
    // open. What is fixed is that the text ends within its 256 bytes and holds nothing but the
    // letters typed.
    const size_t length = strnlen(typed, 256);
    EXPECT_LE(length, 255u);
    EXPECT_EQ(std::string(typed, length), std::string(length, 'a'));
}

TEST_F(QuestionDialogsTest, TheResultCountsTheLimitDownAndTheWholeLimitShowsNothingMore) {
    Dispatch(AutoHuntInfo(600, 77, 3, 2, "q"));
    CNAutoHuntingDlg* dlg = Question();
    ASSERT_NE(dlg, nullptr);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_AUTOHUNT_COUNT).I32(100).I32(9));
    // 600 less the 100 used leaves 500, and the 9 from the packet is passed on to the result line.
    EXPECT_EQ(dlg->GetLimit(), 500);
    EXPECT_STREQ(dlg->Result()->GetStoredText(), "500 left, 9");
    // a use the limit cannot take without wrapping is refused
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_AUTOHUNT_COUNT).I32(INT32_MIN).I32(5));
    // Taking INT32_MIN from 500 would give 2147484148, just above the largest 32-bit value of
    // 2147483647, so limit and line stay as they were.
    EXPECT_EQ(dlg->GetLimit(), 500);
    EXPECT_STREQ(dlg->Result()->GetStoredText(), "500 left, 9");
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_AUTOHUNT_COUNT).I32(500).I32(4));
    // Using up all 500 brings the limit to 0, yet the line keeps its old text: the limit is
    // updated even when nothing new is shown.
    EXPECT_EQ(dlg->GetLimit(), 0);
    EXPECT_STREQ(dlg->Result()->GetStoredText(), "500 left, 9");
    // the time-out notice closes the question
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_AUTOHUNT_RESULT).U8(1).Zeros(3).I32(0).I16(3));
    // Only the closing is checked here; Gone also carries out the queued delete, so dlg is
    // dangling from now on.
    EXPECT_TRUE(Gone(CNAutoHuntingDlg::kIndex));
}

}  // namespace
