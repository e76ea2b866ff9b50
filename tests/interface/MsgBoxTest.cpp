/*
 * Drives message boxes the way the program does: a request goes to the dialog manager, simulated
 * keys and clicks reach the open box, and the answer returns through the asking dialog's
 * RetMsgBox, which records it. The manager builds a box through the core's openDialog hook, so the
 * tests look it up in the manager's dialog list rather than creating it themselves. An answered
 * box stays in that list until ProcessDeletes runs, which is why the tests call it between
 * requests. The last test uses the same fixture for the paging of a popup list.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "NLib/NTextMgr.h"
#include "interface/CButton.h"
#include "interface/CMsgBoxDlg.h"
#include "interface/CPopupListDlg.h"
#include "interface/CEditBox.h"
#include "tests/interface/InterfaceFixture.h"
#include "tests/support/FixtureWriter.h"

namespace interfacetest {
namespace {

using namespace platform;

// A dialog that records the answers of its message boxes.
class OwnerDlg : public TestDialog {
public:
    using TestDialog::TestDialog;
    struct Answer {
        bool ok;
        SI16 number;
        std::vector<UI8> data;
        SI16 length;
    };
    void RetMsgBox(bool ok, SI16 number, UI8* data, SI16 length) override {
        // Copies 256 bytes whatever length says, so the caller must pass a full 256-byte buffer.
        // Tests can then also check the bytes past length, and the copy outlives the box.
        answers.push_back({ok, number, std::vector<UI8>(data, data + 256), length});
        // Runs after the answer is stored, so a callback that opens another box adds its answer
        // behind this one.
        if (onAnswer) onAnswer();
    }
    std::vector<Answer> answers;
    std::function<void()> onAnswer;
};

class MsgBoxTest : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        g_clTextMgr.Init();
        // The button labels come from these ids, and each text differs, so a label taken from the
        // wrong id shows up in the kind checks.
        const std::string texts =
            testsupport::TableBytes("3887\tYes\n3888\tNo\n3889\tConfirm\n3890\tRefuse\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(texts.data(), texts.size(), 1));
        // the dialog table's index 0, and a 1,024 x 768 drawing screen
        core.openDialog = [this](SI16 index) {
            // Counts each call of the hook, before the index is looked at. A request that reuses
            // an open box must leave the count unchanged.
            ++built;
            if (index == kMsgBoxDialogId) (new CMsgBoxDlg())->Create();
        };
        // The expected place of a 280 x 120 box follows from this size: x = (1024 - 280) / 2 + 40
        // = 412 and y = (768 - 120) / 2 = 324.
        core.getScreenXSize = [] { return 1024; };
        core.getScreenYSize = [] { return 768; };
        owner = new OwnerDlg("owner");
        owner->CreateDialog(30, DIALOG_KIND_TOP, nullptr, &TestDialog::Callback, "", "", 0, true, 9, 100, 100, 100,
                            100, true, false, false, 0);
    }
    void TearDown() override {
        g_clTextMgr.Init();
        InterfaceTest::TearDown();
    }

    // Walks the manager's list from the front and returns the message box, or null when none is
    // listed. More than one box fails the test, but the walk still finishes and returns the last
    // one found.
    CMsgBoxDlg* Box() {
        CMsgBoxDlg* found = nullptr;
        int count = 0;
        for (CDialogController* d = mgr->GetFront(); d; d = d->GetNextDialog())
            if (d->m_siDialogId == kMsgBoxDialogId) {
                found = dynamic_cast<CMsgBoxDlg*>(d);
                ++count;
            }
        EXPECT_LE(count, 1);
        return found;
    }
    CMsgBoxDlg* Ask(OwnerDlg* who, const char* title, const char* text, SI16 kind, SI16 number,
                    const UI8* data = nullptr, SI16 length = 0) {
        // The request is a local that ends with this call, while the answer comes later, so the
        // box cannot depend on this object once ShowMsgBox has returned.
        sMsgBox request{};
        request.Set(who, title, text, kind, number);
        mgr->ShowMsgBox(&request, data, length);
        return Box();
    }
    // A left click at a control of the box.
    void Click(CMsgBoxDlg* box, const CControllerObj* control) {
        // Control positions are relative to the box, while the mouse takes screen positions. With
        // the box at (412, 324) and a control at (103, 86), the click lands at (520, 415), 5
        // pixels inside the control's corner.
        const SI32 x = box->m_siX + control->m_siX + 5, y = box->m_siY + control->m_siY + 5;
        Mouse(WM_LBUTTONDOWN, x, y);
        Mouse(WM_LBUTTONUP, x, y);
    }
    static std::array<SI32, 2> Pos(const CControllerObj* c) { return {c->m_siX, c->m_siY}; }

    OwnerDlg* owner = nullptr;
    int built = 0;
};

TEST_F(MsgBoxTest, ButtonsFollowTheKindAlsoWhenABoxIsReplaced) {
    CMsgBoxDlg* box = Ask(owner, "Title", "One button", MSGBOX_KIND_OK, 1);
    ASSERT_NE(box, nullptr);
    // modal, top-most, in front, centred on the drawing screen
    EXPECT_EQ((std::array<SI32, 4>{box->m_siX, box->m_siY, box->m_siWidth, box->m_siHeight}),
              (std::array<SI32, 4>{(1024 - 280) / 2 + 40, (768 - 120) / 2, 280, 120}));
    EXPECT_TRUE(box->m_bTopMost && box->m_bModal && mgr->IsModalActive());
    EXPECT_EQ(mgr->GetFront(), box);
    EXPECT_TRUE(box->m_bClosable);
    EXPECT_EQ(box->GetTextBox()->m_siId, CMsgBoxDlg::ID_TEXT);
    EXPECT_TRUE(box->GetTextBox()->IsReadOnly() && box->GetTextBox()->IsMultiLine());
    EXPECT_STREQ(box->GetTextBox()->GetText(), "One button");

    struct Case {
        SI16 kind;
        std::array<SI32, 2> okPos;
        const char* okText;
        bool cancelShown;
        const char* cancelText;
    };
    // The order of the rows matters, because they all act on one open box. A one-button request
    // hides the cancel button without touching its text: the first row still sees the initial
    // "CANCEL", the third the "No" left by the second. The OK button must also move back from 50
    // to 103 when a pair gives way to a single button.
    const Case cases[] = {
        {MSGBOX_KIND_OK, {103, 86}, "Confirm", false, "CANCEL"},
        {MSGBOX_KIND_OKCANCEL, {50, 86}, "Yes", true, "No"},  // replaces a one-button box
        {MSGBOX_KIND_OK, {103, 86}, "Confirm", false, "No"},
        {MSGBOX_KIND_OTHER_PAIR, {50, 86}, "Confirm", true, "Refuse"},
    };
    for (const Case& c : cases) {
        // No box is answered in this loop, so each request must come back with the very same
        // object.
        ASSERT_EQ(Ask(owner, "Title", "Text", c.kind, 2), box) << c.kind;
        EXPECT_EQ(Pos(box->GetOkButton()), c.okPos) << c.kind;
        EXPECT_STREQ(box->GetOkButton()->GetStoredText(), c.okText) << c.kind;
        EXPECT_EQ(box->GetOkButton()->m_uiTextFormat, BUTTON_FORMAT);
        EXPECT_EQ(box->GetCancelButton()->IsShown(), c.cancelShown) << c.kind;
        EXPECT_EQ(Pos(box->GetCancelButton()), (std::array<SI32, 2>{155, 86}));
        EXPECT_STREQ(box->GetCancelButton()->GetStoredText(), c.cancelText) << c.kind;
        EXPECT_EQ(box->GetOkButton()->m_siWidth, 72);
    }
    // Five requests, one before the loop and four in it, cost a single build.
    EXPECT_EQ(built, 1);
}

TEST_F(MsgBoxTest, EachWayOfClosingAnswersOnce) {
    struct Case {
        const char* how;
        bool ok;
    };
    const Case cases[] = {{"enter", true}, {"space", true}, {"ok", true}, {"cancel", false},
                          {"close", false}, {"escape", false}};
    // Goes up with each case, from 10 to 15, so an answer carrying an earlier box's number would
    // be noticed.
    SI16 number = 10;
    for (const Case& c : cases) {
        owner->answers.clear();
        // The two-button kind is needed here, since the "cancel" case clicks a button that the
        // one-button kind hides.
        CMsgBoxDlg* box = Ask(owner, "Title", "Sure?", MSGBOX_KIND_OKCANCEL, number);
        ASSERT_NE(box, nullptr) << c.how;
        const std::string how = c.how;
        // Enter and space arrive as characters, 13 and 32, but escape as a key press with its
        // virtual key code.
        if (how == "enter") Send(WM_CHAR, 13);
        else if (how == "space") Send(WM_CHAR, 32);
        else if (how == "ok") Click(box, box->GetOkButton());
        else if (how == "cancel") Click(box, box->GetCancelButton());
        else if (how == "close") Click(box, box->GetCloseButton());
        else Send(WM_KEYDOWN, VK_ESCAPE);
        // Checked before ProcessDeletes, so the answer has to arrive during the input itself, and
        // exactly once.
        ASSERT_EQ(owner->answers.size(), 1u) << c.how;
        EXPECT_EQ(owner->answers[0].ok, c.ok) << c.how;
        EXPECT_EQ(owner->answers[0].number, number) << c.how;
        // the box goes with the next pass; the next request builds a new one
        mgr->ProcessDeletes();
        EXPECT_EQ(Box(), nullptr) << c.how;
        EXPECT_FALSE(mgr->IsModalActive());
        ++number;
    }
}

TEST_F(MsgBoxTest, TitleTextAndDataComeBackWithTheAnswer) {
    // This box is left unanswered, so the first case of the loop below reuses it and also shows an
    // empty title being replaced by a real one.
    CMsgBoxDlg* box = Ask(owner, "", "No title", MSGBOX_KIND_OK, 1);
    EXPECT_STREQ(box->m_szTitle, "");
    EXPECT_EQ(box->GetTitleImage(), nullptr);
    EXPECT_STREQ(box->GetTextBox()->GetText(), "No title");

    // 255 bytes come back whole; no data, too much or a length of 0 give length 0 and zeroes
    std::vector<UI8> data(256);
    // Fills in 1 to 255, and the last byte wraps to 0. The 255 bytes that can be kept are thus all
    // non-zero and cannot be mistaken for the zero fill.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<UI8>(i + 1);
    struct Case {
        const UI8* data;
        SI16 length;
        SI16 kept;
    };
    // A length of 256 is refused as a whole, not cut down to 255, and a negative length counts as
    // no data.
    const Case cases[] = {{data.data(), 255, 255}, {nullptr, 0, 0}, {data.data(), 256, 0},
                          {data.data(), 0, 0},     {data.data(), -4, 0}, {data.data(), 1, 1}};
    for (const Case& c : cases) {
        owner->answers.clear();
        box = Ask(owner, "With title", "Text", MSGBOX_KIND_OK, 3, c.data, c.length);
        EXPECT_STREQ(box->m_szTitle, "With title");
        Send(WM_CHAR, 13);
        ASSERT_EQ(owner->answers.size(), 1u);
        const OwnerDlg::Answer& a = owner->answers[0];
        EXPECT_EQ(a.length, c.kept) << c.length;
        for (SI16 i = 0; i < 256; ++i) ASSERT_EQ(a.data[i], i < c.kept ? data[i] : 0) << c.length << " " << i;
        mgr->ProcessDeletes();
    }
}

TEST_F(MsgBoxTest, ASecondRequestReplacesTheFirstAndAGoneOwnerGetsNoAnswer) {
    auto* second = new OwnerDlg("second");
    second->CreateDialog(31, DIALOG_KIND_TOP, nullptr, &TestDialog::Callback, "", "", 0, true, 9, 300, 100, 100,
                         100, true, false, false, 0);
    CMsgBoxDlg* box = Ask(owner, "First", "First question", MSGBOX_KIND_OK, 1);
    ASSERT_EQ(Ask(second, "Second", "Second question", MSGBOX_KIND_OKCANCEL, 2), box);
    EXPECT_STREQ(box->m_szTitle, "Second");
    EXPECT_STREQ(box->GetTextBox()->GetText(), "Second question");
    Send(WM_CHAR, 13);
    // The replaced request is dropped silently: its owner is not even told "no".
    EXPECT_TRUE(owner->answers.empty());
    ASSERT_EQ(second->answers.size(), 1u);
    EXPECT_EQ(second->answers[0].number, 2);
    mgr->ProcessDeletes();

    // an owner deleted while its box is open: no answer, the box still closes
    box = Ask(second, "Title", "Question", MSGBOX_KIND_OKCANCEL, 3);
    delete second;
    Send(WM_CHAR, 13);
    mgr->ProcessDeletes();
    EXPECT_EQ(Box(), nullptr);
    // an owner that asks again while answering keeps the box, with the new question
    box = Ask(owner, "Title", "First", MSGBOX_KIND_OKCANCEL, 5);
    owner->onAnswer = [this] {
        owner->onAnswer = nullptr;
        Ask(owner, "Title", "Follow-up", MSGBOX_KIND_OK, 6);
    };
    Send(WM_CHAR, 13);
    mgr->ProcessDeletes();
    // The box survives the delete pass because the new request came in while the first was being
    // answered. Without that request, the pass would have removed it.
    ASSERT_EQ(Box(), box);
    EXPECT_STREQ(box->GetTextBox()->GetText(), "Follow-up");
    Send(WM_KEYDOWN, VK_ESCAPE);
    mgr->ProcessDeletes();
    EXPECT_EQ(Box(), nullptr);
    // The owner's list was still empty before request 5, so the two entries are the answers to 5
    // and 6, in that order.
    ASSERT_EQ(owner->answers.size(), 2u);
    EXPECT_EQ(owner->answers[1].number, 6);
    EXPECT_FALSE(owner->answers[1].ok);

    // the answer also reaches a page of a listed dialog
    OwnerDlg page("page");
    page.CreateDialog(30, DIALOG_KIND_CHILD, owner, &TestDialog::Callback, "", "", 0, true, 9, 0, 0, 50, 50, true,
                      false, false, 0);
    box = Ask(&page, "Title", "Question", MSGBOX_KIND_OK, 4);
    Send(WM_KEYDOWN, VK_ESCAPE);
    ASSERT_EQ(page.answers.size(), 1u);
    EXPECT_FALSE(page.answers[0].ok);
    mgr->ProcessDeletes();
}

// ---- The popup list ----

TEST_F(MsgBoxTest, ThePopupListPagesBothWays) {
    auto* popup = new CPopupListDlg();
    popup->Create();
    // The second Create is deliberate: the ids, positions and frames checked below must hold after
    // a repeated call.
    popup->Create();
    EXPECT_EQ(popup->m_siDialogId, kPopupListDialogId);
    EXPECT_FALSE(popup->m_bMovable || popup->m_bClosable);
    EXPECT_EQ(popup->GetBackButton()->m_siId, CPopupListDlg::ID_PAGE_BACK);
    EXPECT_EQ(Pos(popup->GetBackButton()), (std::array<SI32, 2>{5, 3}));
    EXPECT_EQ(popup->GetBackButton()->m_siImageFrame, 0);
    EXPECT_EQ(popup->GetForwardButton()->m_siId, CPopupListDlg::ID_PAGE_FORWARD);
    EXPECT_EQ(Pos(popup->GetForwardButton()), (std::array<SI32, 2>{290, 3}));
    EXPECT_EQ(popup->GetForwardButton()->m_siImageFrame, 4);
    // The ids run on from 7 and the texts stand 30 pixels apart, so text 2 has id 9 and sits at x
    // = 90.
    for (SI32 i = 0; i < kPopupListTexts; ++i) {
        EXPECT_EQ(popup->GetText(i)->m_siId, 7 + i);
        EXPECT_EQ(Pos(popup->GetText(i)), (std::array<SI32, 2>{30 + 30 * i, 10}));
    }
    // Joins the stored texts into one string. The fields hold placeholder letters, "a" at first
    // and "b" once a page has been filled in, not characters of the text that was set.
    auto texts = [popup] {
        std::string s;
        for (SI32 i = 0; i < kPopupListTexts; ++i) s += popup->GetText(i)->GetStoredText();
        return s;
    };

    popup->SetText("0123456789abcdef");  // two pages of eight
    EXPECT_EQ(popup->GetTextLength(), 16);
    EXPECT_EQ(texts(), "aaaaaaaaa");
    auto click = [this, popup](CButton* button) {
        const SI32 x = popup->m_siX + button->m_siX + 3, y = popup->m_siY + button->m_siY + 3;
        Mouse(WM_LBUTTONDOWN, x, y);
        Mouse(WM_LBUTTONUP, x, y);
    };
    // Forward has no upper limit at the end of the text: 16 characters make two pages of eight,
    // yet three clicks lead to page 3.
    click(popup->GetForwardButton());
    click(popup->GetForwardButton());
    click(popup->GetForwardButton());
    EXPECT_EQ(popup->GetPage(), 3);
    EXPECT_EQ(texts(), "bbbbbbbbb");
    // SetText puts the "a" placeholders back but keeps the page number, so the next back click
    // goes from 3 to 2. Going back fills the fields only if the text has at least page x 8
    // characters.
    popup->SetText("0123456789abcdef");
    click(popup->GetBackButton());  // page 2: 16 >= 16
    EXPECT_EQ(popup->GetPage(), 2);
    EXPECT_EQ(texts(), "bbbbbbbbb");
    popup->SetText(std::string(9, 'z').c_str());
    click(popup->GetBackButton());  // page 1: 9 >= 8
    EXPECT_EQ(texts(), "bbbbbbbbb");
    // Longer texts are cut to 255 characters.
    popup->SetText(std::string(300, 'z').c_str());
    EXPECT_EQ(popup->GetTextLength(), 255);
    popup->SetText("short");
    // Forward fills the fields without the length check that back makes: 5 characters are far
    // fewer than 2 x 8 = 16, and the "b" letters still appear.
    click(popup->GetForwardButton());  // page 2
    EXPECT_EQ(texts(), "bbbbbbbbb");
    popup->SetText("short");
    click(popup->GetBackButton());  // page 1: 5 < 8, the placeholders stay
    EXPECT_EQ(popup->GetPage(), 1);
    EXPECT_EQ(texts(), "aaaaaaaaa");
}

}  // namespace
}  // namespace interfacetest
