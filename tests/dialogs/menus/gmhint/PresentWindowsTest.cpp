// The present windows: presents of notice 176 kind 54 paged, the present line, the mall request and
// the answer that opens the note in write mode; the note's counter, its request and its refusals;
// notes of kind 55 shown newest first.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "client/ClientHooks.h"
#include "common/records/DialogIndexMall.h"
#include "handlers/ConnectionHandlers.h"
#include "client/net/ClientHandlers.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg6800Present.h"
#include "dialogs/menus/MenusFamily.h"
#include "dialogs/menus/present/CNPresentDlgs.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CStaticText.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/menus/gmhint/GMHintLayouts.h"
#include "tests/support/MsgBuilder.h"

namespace {

using testsupport::MsgBuilder;

// Feeds presents and notes in as server messages and checks the windows they open and the requests
// these send. Notice packs a message and passes it to the client's message handling, which needs
// the handler table filled in SetUp. Presents and Thanks then look up the windows by index, and
// SentOf picks the outgoing messages of one type. Presents are shown oldest first and notes newest
// first.
class PresentWindowsTest : public testsupport::ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        RegisterMenusDialogClasses(DialogClasses());
        testsupport::RegisterRecordingPanel<123>();
        InstallClientHooks(client.get());
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        text(6098, "%s from %s: %s x%d");
        text(8652, "from %s");
        text(6121, "to %s");
        text(6122, "%s thanks (%s)");
        text(6123, "%d/%d");
        text(6103, "Send");
        text(3889, "Close");
        text(1287, "kind");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        gmhinttest::WriteLayout(gmhinttest::GetPresentLayout());
        gmhinttest::WriteLayout(gmhinttest::ThanksPresentLayout());
        // The handler families are shared by the whole process. They are emptied here and in
        // TearDown, so rows from one test do not reach the next.
        ClientHandlerFamilies().Clear();
        ClientHandlerFamilies().Register(ConnectionHandlerRows());
        // Runs after Register, because the client's table is filled from the registered rows.
        FillClientHandlerTable(client.get());
    }
    void TearDown() override {
        ClientHandlerFamilies().Clear();
        ActionFixture::TearDown();
    }
    // Notice 176: kind 54 a present, 55 a note.
    void Notice(SI16 notice, SI16 kind, const char* sender, const char* message, const char* item = "",
                SI32 value = 0, SI32 frame = 0, const char* second = "") {
        MsgBuilder m(GAMEMSG_RESPONSE_PRESENT);
        // The order and widths must follow the message's layout: texts take fixed fields of 20,
        // 200, 50 and 20 bytes. One wrong width would shift the fields behind it.
        m.I16(notice).I16(0).I16(kind).Text(sender, 20).Text(message, 200).Text(item, 50).I32(value).I32(frame).Text(second, 20);
        const std::vector<UI8> bytes = m.Bytes();
        client->InBufferMessageOperation(bytes.data(), 1);
    }
    CNGetPresentDlg* Presents() { return dynamic_cast<CNGetPresentDlg*>(client->GetDialog(CNGetPresentDlg::kIndex)); }
    // The read and the write note are one class under two indexes, so the caller says which one it
    // means.
    CNThanksPresentDlg* Thanks(SI16 index) { return dynamic_cast<CNThanksPresentDlg*>(client->GetDialog(index)); }
    std::vector<std::vector<UI8>> SentOf(UI16 type) const {
        std::vector<std::vector<UI8>> out;
        // The type sits in the five-byte header; shorter messages are left out before it is read.
        for (const auto& m : client->sent)
            if (m.size() >= 5 && GetPacketType(m.data()) == type) out.push_back(m);
        return out;
    }
};

TEST_F(PresentWindowsTest, ThreePresentsPageOneToThreeAndNextStaysOnTheLast) {
    Notice(54, 1, "Ann", "first", "Sword", 2, 7, "Bo");
    Notice(54, 2, "Cid", "second", "Shield", 1, 8, "Di");
    Notice(54, 3, "Eve", "third", "", 0, 9, "Fay");
    CNGetPresentDlg* d = Presents();
    ASSERT_NE(d, nullptr);
    // Later presents join the open window and do not move it off page 1.
    EXPECT_STREQ(d->GetPageText()->GetText(), "1/3");
    // Text 6098 takes the kind, the sender, the item and the count, here "kind", "Ann", "Sword"
    // and 2.
    EXPECT_STREQ(d->GetLine()->GetText(), "kind from Ann: Sword x2");
    EXPECT_STREQ(d->GetMessage()->GetText(), "first");
    EXPECT_EQ(d->GetPicture()->m_siImageFrame, 7);
    d->OnControl(EVENT_BUTTON_CLICKED, CNGetPresentDlg::ID_NEXT);
    d->OnControl(EVENT_BUTTON_CLICKED, CNGetPresentDlg::ID_NEXT);
    EXPECT_STREQ(d->GetPageText()->GetText(), "3/3");
    // The third present has no item text, so the shorter text 8652 with just the sender is used.
    EXPECT_STREQ(d->GetLine()->GetText(), "from Eve");
    // Already on page 3 of 3, so the click changes nothing and pages do not wrap round to the
    // first.
    d->OnControl(EVENT_BUTTON_CLICKED, CNGetPresentDlg::ID_NEXT);
    EXPECT_EQ(d->GetPage(), 3);
    d->OnControl(EVENT_BUTTON_CLICKED, CNGetPresentDlg::ID_PREV);
    EXPECT_STREQ(d->GetPageText()->GetText(), "2/3");
}

TEST_F(PresentWindowsTest, APresentWithoutItemTextAndSenderGivesAnEmptyLine) {
    Notice(54, 1, "", "just a note");
    EXPECT_STREQ(Presents()->GetLine()->GetText(), "");
    EXPECT_STREQ(Presents()->GetMessage()->GetText(), "just a note");
}

TEST_F(PresentWindowsTest, TheMallButtonOpensTheMallAndAsksForItsFirstPage) {
    Notice(54, 1, "Ann", "hi", "Sword", 1, 0, "Bo");
    // Forgets earlier messages, so the single request counted below comes from the button.
    client->sent.clear();
    Presents()->OnControl(EVENT_BUTTON_CLICKED, CNGetPresentDlg::ID_MALL);
    EXPECT_NE(client->GetDialog(DLG_ITEMMALLMANAGER1), nullptr);
    const auto sent = SentOf(6802);
    ASSERT_EQ(sent.size(), 1u);
    // The bytes are the size 9 in the low byte first, then the type 0x92, 0x1A, which is 0x1A92 =
    // 6802, and the page 1 as a 32-bit number.
    EXPECT_EQ(sent[0], (std::vector<UI8>{9, 0, 0, 0x92, 0x1A, 1, 0, 0, 0}));
}

TEST_F(PresentWindowsTest, AnsweringOpens224InWriteModeOnlyForKindsOneToFour) {
    for (SI16 kind : {0, 5}) {
        Notice(54, kind, "Ann", "hi", "Sword", 1, 0, "Bo");
        // Moves to the present just added. In the first round there is one page and the click does
        // nothing; in the second it goes from kind 0 on to kind 5.
        Presents()->OnControl(EVENT_BUTTON_CLICKED, CNGetPresentDlg::ID_NEXT);
        Presents()->OnControl(EVENT_BUTTON_CLICKED, CNGetPresentDlg::ID_ANSWER);
        EXPECT_EQ(client->GetDialog(CNThanksPresentDlg::kWriteIndex), nullptr) << kind;
    }
    // A present with neither kind nor sender is put before the one to answer, so the loop below
    // has to page past it.
    Notice(54, 0, "", "no sender", "", 0, 0, "Bo");
    Notice(54, 4, "Ann", "hi", "Sword", 1, 0, "Bo");
    CNGetPresentDlg* d = Presents();
    while (d->GetPage() < d->GetCount()) d->OnControl(EVENT_BUTTON_CLICKED, CNGetPresentDlg::ID_NEXT);
    d->OnControl(EVENT_BUTTON_CLICKED, CNGetPresentDlg::ID_ANSWER);
    CNThanksPresentDlg* t = Thanks(CNThanksPresentDlg::kWriteIndex);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->IsWriting());
    EXPECT_FALSE(t->GetNote()->IsReadOnly());
    // The receiver of the answer is the sender of the present on the current page.
    EXPECT_STREQ(t->m_szTitle, "to Ann");
    EXPECT_STREQ(t->GetSend()->GetText(), "Send");
    // Writing has a single note, so the page text gives way to the letter counter.
    EXPECT_FALSE(t->GetPageText()->IsShown());
    EXPECT_TRUE(t->GetCounter()->IsShown());

    t->GetNote()->SetText("thank you");
    client->sent.clear();
    t->OnControl(EVENT_BUTTON_CLICKED, CNThanksPresentDlg::ID_SEND);
    const auto sent = SentOf(GAMEMSG_REQUEST_PRESENT_ANSWER);
    ASSERT_EQ(sent.size(), 1u);
    // Five bytes of header and 242 of body. A change in the body's layout shows up here first.
    ASSERT_EQ(sent[0].size(), 247u);
    sMsgPresentAnswer body;
    // Copied out and not cast, since the body starts at offset 5 and need not be aligned for the
    // struct.
    std::memcpy(&body, sent[0].data() + 5, sizeof body);
    EXPECT_EQ(body.siKind, 4);
    EXPECT_STREQ(body.szReceiver, "Ann");
    // The present's second name comes back with the answer unchanged.
    EXPECT_STREQ(body.szSecondName, "Bo");
    EXPECT_STREQ(body.szNote, "thank you");
}

TEST_F(PresentWindowsTest, TheCounterTurnsRedOnlyAboveTwoHundredAndAKindOutsideOneToFourSendsNothing) {
    client->CreateInterface(CNThanksPresentDlg::kWriteIndex, false);
    CNThanksPresentDlg* t = Thanks(CNThanksPresentDlg::kWriteIndex);
    // The counter is refreshed from Action, so the window needs its timer; the test calls Action
    // itself instead of waiting.
    EXPECT_TRUE(t->m_bActionTimer);
    t->OpenWrite(5, "Ann", "Bo");
    // Inserts one letter at a time at the end, as typing does. The box refuses those after the
    // 199th, so typing alone cannot reach the red colour.
    for (int i = 0; i < 250; ++i) t->GetNote()->InsertText(t->GetNote()->GetLength(), "x");  // typed: 199 kept
    t->Action();
    EXPECT_STREQ(t->GetCounter()->GetText(), "199/200");
    EXPECT_NE(t->GetCounter()->m_uiTextColor, CNThanksPresentDlg::kLongColor);
    // Kind 5 lies outside one to four, so the click sends nothing although the note is filled.
    t->OnControl(EVENT_BUTTON_CLICKED, CNThanksPresentDlg::ID_SEND);
    EXPECT_TRUE(SentOf(GAMEMSG_REQUEST_PRESENT_ANSWER).empty());
    // a longer note put in whole shows the warning colour
    t->GetNote()->SetText(std::string(201, 'y').c_str());
    t->Action();
    EXPECT_STREQ(t->GetCounter()->GetText(), "201/200");
    EXPECT_EQ(t->GetCounter()->m_uiTextColor, CNThanksPresentDlg::kLongColor);
}

TEST_F(PresentWindowsTest, NotesOfKind55AreShownNewestFirstReadOnly) {
    Notice(55, 1, "Ann", "first thanks");
    Notice(55, 2, "Cid", "second thanks");
    CNThanksPresentDlg* t = Thanks(CNThanksPresentDlg::kReadIndex);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->IsWriting());
    EXPECT_STREQ(t->GetPageText()->GetText(), "1/2");
    // The second note arrived last and takes page 1; the next page leads back to the older one.
    EXPECT_STREQ(t->GetNote()->GetText(), "second thanks");
    EXPECT_TRUE(t->GetNote()->IsReadOnly());
    EXPECT_STREQ(t->m_szTitle, "Cid thanks (kind)");
    EXPECT_STREQ(t->GetSend()->GetText(), "Close");
    t->OnControl(EVENT_BUTTON_CLICKED, CNThanksPresentDlg::ID_NEXT);
    EXPECT_STREQ(t->GetNote()->GetText(), "first thanks");
    // The same button that sends in write mode closes in read mode, as its text "Close" says.
    t->OnControl(EVENT_BUTTON_CLICKED, CNThanksPresentDlg::ID_SEND);  // reading: it closes
    EXPECT_TRUE(SentOf(GAMEMSG_REQUEST_PRESENT_ANSWER).empty());
    // Closing just marks the window; it can still be found until the deletes are processed.
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(CNThanksPresentDlg::kReadIndex), nullptr);
}

}  // namespace
