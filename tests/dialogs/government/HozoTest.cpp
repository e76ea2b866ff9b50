/*
 * Tests the hozo office with its pages and its appointment window, from opening to the exact bytes
 * of the requests. A test sets rank, switches and day first, opens the office, dispatches a 407 or
 * a list, then clicks and compares. MinisterWithInfo is the common start for editing: the office
 * is answered and the opening requests are cleared. Money is typed in won but travels in units of
 * 100,000, so a box with 300000 corresponds to 3 in a packet. Loops that reopen the office delete
 * it and end the pass first, because a second open closes it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/ServiceArea.h"
#include "dialogs/government/ministry/CNHozoBaseDlg.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "common/protocol/Msg5700Quest.h"
#include "tests/dialogs/government/GovernmentFixture.h"
#include "tests/support/FakeQuestQueries.h"

namespace governmenttest {
namespace {

using Base = CNHozoBaseDlg;

class Hozo : public GovernmentFixture {
protected:
    // Works only while the office is closed: creating it again closes it. Rank and switches should
    // be set before, as the controls are prepared on opening.
    Base* Open() {
        client->CreateInterface(DLG_HOZOBASE, false);
        return client->GetDialogAs<Base>(DLG_HOZOBASE);
    }
    // 407 with the values at their offsets; the name field is given whole.
    static MsgBuilder Info(SI64 prize2 = 3, SI64 prize = 2, SI32 lastChange = 100, const char* name = "Sage") {
        // The body has 360 bytes. Four zero bytes before each I64 bring prize2 to offset 320 and
        // prize to 336. Day 389 shows as 1/1/30 and day 390 as 1/2/1: months have 30 days and
        // years 360. The 4 and 390 go to the bankruptcy page, and the 6 becomes the dividend of
        // 600000.
        MsgBuilder m = Head(GAMEMSG_RESPONSE_GETHOZOINFO, name);
        m.I32(120).I32(30).I32(1234567).I32(389).Zeros(4).I64(prize2).I32(lastChange).Zeros(4).I64(prize).I32(7)
            .U16(4).Zeros(2).I32(390).I16(6).Zeros(2);
        return m;
    }
    // A minister's office with 407 shown, today 200 days after a change on day 100.
    Base* MinisterWithInfo(SI64 prize2 = 3, SI64 prize = 2) {
        SetRank(3);
        // Day 200 is 100 days past the default last change, beyond the wait of more than 30 days
        // that the set check asks for.
        SetToday(200);
        Base* hozo = Open();
        Dispatch(Info(prize2, prize));
        ClearSent();
        return hozo;
    }
};

TEST_F(Hozo, TheMinisterEditsAndAViewerOnlyReads) {
    // Ranks on both sides of the minister's 3 are viewers, so the right belongs to that rank alone
    // and not to ranks from 3 upward.
    struct Case {
        UI8 rank;
        bool minister;
    } cases[] = {{3, true}, {1, false}, {4, false}};
    for (const Case& c : cases) {
        SetRank(c.rank);
        client->SetCountrySwitch(Switch_Puchikomi, true);
        Base* hozo = Open();
        ASSERT_NE(hozo, nullptr);
        EXPECT_EQ(SentTypes(), std::vector<UI16>{GAMEMSG_REQUEST_GETHOZOINFO});
        // The request is nothing but the 5-byte header.
        EXPECT_EQ(client->sent[0].size(), 5u);
        for (SI16 id : {Base::ID_GREETING, Base::ID_RESIDENT_A, Base::ID_RESIDENT_B, Base::ID_PRIZE2, Base::ID_PRIZE})
            EXPECT_EQ(dynamic_cast<CEditBox*>(hozo->Find(id))->IsReadOnly(), !c.minister) << id;
        for (SI16 id : {Base::ID_PAGE, Base::ID_WHISPER}) {
            // The reverse of the edit boxes: these two buttons serve visitors, so the minister
            // finds them grey.
            EXPECT_EQ(hozo->Find(id)->IsEnabled(), !c.minister);
            if (c.minister) {
                EXPECT_EQ(hozo->Find(id)->m_uiTextColor, InterfaceRGB(225, 225, 225));
            }
        }
        EXPECT_EQ(hozo->Find(Base::ID_SET)->IsEnabled(), c.minister);
        EXPECT_EQ(hozo->m_bActionTimer, c.minister);
        if (c.minister) {
            EXPECT_EQ(hozo->m_uiActionInterval, 500u);
            Dispatch(Info());
            Type(hozo->Find(Base::ID_GREETING), "Hello there");
            // Calls the timer's work directly instead of waiting for the 500 interval. The heading
            // counts the typed greeting: "Hello there" has 11 characters.
            hozo->Action();
            EXPECT_EQ(Text(hozo->Find(Base::ID_HEADING)), "Sage typed 11");
        }
        // a second open closes it
        client->CreateInterface(DLG_HOZOBASE, false);
        // Closing only marks the dialog; it is gone after the pass, and the next rank can then
        // open a new one.
        EndPass();
        EXPECT_EQ(client->GetDialog(DLG_HOZOBASE), nullptr);
        ClearSent();
    }
}

TEST_F(Hozo, SwitchesAndTheEditionHideButtons) {
    struct Case {
        bool puchikomi, bankruptcy;
        // The two cases turn everything around at once, so each button is seen both shown and
        // hidden.
        UI32 area;
    } cases[] = {{false, false, ConstServiceArea_Korea}, {true, true, ConstServiceArea_English}};
    for (const Case& c : cases) {
        client->SetCountrySwitch(Switch_Puchikomi, c.puchikomi);
        client->SetCountrySwitch(Switch_Button6HozoDlg, c.bankruptcy);
        client->uiServiceArea = c.area;
        Base* hozo = Open();
        const bool korea = c.area == ConstServiceArea_Korea;
        EXPECT_EQ(hozo->Find(Base::ID_PAGE)->IsShown(), c.puchikomi);
        EXPECT_EQ(hozo->Find(Base::ID_TAB_BANKRUPTCY)->IsShown(), c.bankruptcy);
        // Help and close depend on the edition alone, not on the two switches.
        EXPECT_EQ(hozo->Find(Base::ID_HELP)->IsShown(), !korea);
        EXPECT_EQ(hozo->Find(Base::ID_CLOSE)->IsShown(), !korea);
        hozo->DeleteDialog();
        EndPass();
    }
}

TEST_F(Hozo, TheAnswerFillsThePagesAndAfterASetOnlyTheDoneNotice) {
    SetRank(1);
    Base* hozo = Open();
    // a name without its zero keeps 19 characters
    Dispatch(Info(3, 2, 389, "ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(Text(hozo->Find(Base::ID_RESIDENT_A)), "120");
    EXPECT_EQ(Text(hozo->Find(Base::ID_RESIDENT_B)), "30");
    // 3 units of 100,000 from the packet.
    EXPECT_EQ(Text(hozo->Find(Base::ID_PRIZE2)), "300000");
    EXPECT_EQ(Text(hozo->Find(Base::ID_PRIZE)), "200000");
    EXPECT_EQ(Text(hozo->Find(Base::ID_NEWCHAR_RATE)), "7");
    EXPECT_EQ(Text(hozo->Find(Base::ID_AMOUNT)), "1,234,567t2085");
    EXPECT_EQ(Text(hozo->Find(Base::ID_DAY)), "day 1/1/30");
    EXPECT_EQ(Text(hozo->Find(Base::ID_LAST_CHANGE)), "changed 1/1/30");
    // The 20 letters fill the name field with no room for a zero, so the copy has to stop at 19
    // and end the text itself.
    EXPECT_STREQ(hozo->GetMinisterName(), "ABCDEFGHIJKLMNOPQRS");
    EXPECT_STREQ(hozo->m_szTitle, "hozo ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(Text(hozo->Find(Base::ID_HEADING)), "hozo ABCDEFGHIJKLMNOPQRSt2048");
    EXPECT_EQ(Text(hozo->Find(Base::ID_GREETING)), "Welcome");
    EXPECT_EQ(Text(hozo->Find(CNHozoBankruptcyDlg::ID_CURRENT)), "4 since 1/2/1");
    // the dividend box exists only with the tutorial village
    EXPECT_EQ(hozo->Find(Base::ID_DIVIDEND), nullptr);
    // one byte short: dropped before the office sees it
    std::vector<UI8> shortBody = Info(9, 9).Bytes();
    // Of the 360 bytes the last two are padding, so 358 are needed. Cutting three also removes the
    // second byte of the last value.
    shortBody.resize(shortBody.size() - 3);  // 357 body bytes
    // The header must state the new length, so that the body's size is the thing being tested.
    SetPacketSize(shortBody.data(), static_cast<UI16>(shortBody.size()));
    client->InBufferMessageOperation(shortBody.data(), 1);
    // An accepted packet would have shown 900000.
    EXPECT_EQ(Text(hozo->Find(Base::ID_PRIZE2)), "300000");
    hozo->DeleteDialog();
    EndPass();

    Base* minister = MinisterWithInfo();
    // One unit above the 3 from the answer, the largest step the check lets through.
    Type(minister->Find(Base::ID_PRIZE2), "400000");
    Click(minister, Base::ID_SET);
    ASSERT_EQ(SentTypes(), std::vector<UI16>{GAMEMSG_REQUEST_SETHOZOINFO});
    ClearSent();
    Dispatch(Info(9, 9));
    EXPECT_EQ(Notices(), std::vector<std::string>{"t2045/t2046"});
    // The answer carried 9 for both prizes. The first answer after a set only confirms it, so the
    // typed 400000 stays and the set mark is cleared.
    EXPECT_EQ(Text(minister->Find(Base::ID_PRIZE2)), "400000");
    EXPECT_FALSE(minister->IsSetSent());
}

TEST_F(Hozo, SetChecksEachValueInOrder) {
    // Each refused row has a single bad value, so its notice tells which check caught it. The
    // answer gave 3 and 2 units: 500000 is two units above 3 and is refused, 400000 is one above
    // and is sent. For the first resident value 99 and 151 fail while 150 passes, and for the
    // second 41 fails while 0 passes. Day 130 is exactly 30 days after the change and still too
    // early; day 131 is enough.
    struct Case {
        const char *a, *b, *prize2, *prize, *greeting;
        SI32 today;
        std::string notice;  // empty: sent
    } cases[] = {
        {"99", "10", "300000", "200000", "Hi", 200, "t2019/t2075"},
        {"151", "10", "300000", "200000", "Hi", 200, "t2019/t2075"},
        {"120", "41", "300000", "200000", "Hi", 200, "t2019/t2075"},
        {"120", "10", "500000", "200000", "Hi", 200, "t2078/step 100,000 won"},
        {"120", "10", "400000", "200000", "Hi", 200, ""},
        {"120", "10", "300000", "400000", "Hi", 200, "t2078/prize step 100,000 won"},
        {"120", "10", "300000", "300000", "Hi", 130, "t2063/t2062"},
        {"120", "10", "300000", "300000", "", 131, "t2019/t2024"},
        {"150", "0", "300000", "100000", "Hi", 131, ""},
    };
    for (const Case& c : cases) {
        Base* hozo = MinisterWithInfo();
        // Replaces the day 200 set by MinisterWithInfo. This works after opening because the date
        // is read when Set is clicked.
        SetToday(c.today);
        Type(hozo->Find(Base::ID_RESIDENT_A), c.a);
        Type(hozo->Find(Base::ID_RESIDENT_B), c.b);
        Type(hozo->Find(Base::ID_PRIZE2), c.prize2);
        Type(hozo->Find(Base::ID_PRIZE), c.prize);
        Type(hozo->Find(Base::ID_GREETING), c.greeting);
        Click(hozo, Base::ID_SET);
        if (c.notice.empty()) {
            EXPECT_EQ(SentTypes(), std::vector<UI16>{GAMEMSG_REQUEST_SETHOZOINFO}) << c.a << c.prize2;
            EXPECT_TRUE(Notices().empty());
        } else {
            EXPECT_TRUE(client->sent.empty()) << c.notice;
            EXPECT_EQ(Notices(), std::vector<std::string>{c.notice});
        }
        hozo->DeleteDialog();
        EndPass();
        ClearSent();
    }
    // units below one after a last value of one
    Base* hozo = MinisterWithInfo(1, 1);
    Type(hozo->Find(Base::ID_PRIZE2), "0");
    Click(hozo, Base::ID_SET);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t2019/low 100,000 won 5,000,000 won"});
    ClearSent();
    // Makes prize2 valid again, otherwise its notice would come before the check of the second
    // prize is reached.
    Type(hozo->Find(Base::ID_PRIZE2), "100000");
    Type(hozo->Find(Base::ID_PRIZE), "0");
    Click(hozo, Base::ID_SET);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t2063/prize low 100,000 won 1,000,000 won"});
}

TEST_F(Hozo, TheSetRequestIsTheGreetingAndFiveValues) {
    for (bool dividend : {false, true}) {
        // Set before opening, since the dividend box is created with the page.
        client->SetCountrySwitch(Switch_TutorialVillage, dividend);
        Base* hozo = MinisterWithInfo(3, 2);
        Type(hozo->Find(Base::ID_RESIDENT_A), "120");
        Type(hozo->Find(Base::ID_RESIDENT_B), "30");
        Type(hozo->Find(Base::ID_GREETING), "Be welcome");
        if (dividend) {
            EXPECT_EQ(Text(hozo->Find(Base::ID_DIVIDEND)), "600000");
        }
        Click(hozo, Base::ID_SET);
        ASSERT_EQ(client->sent.size(), 1u);
        // Won in the boxes go back to units: 300000 is sent as 3. The dividend arrives as two
        // bytes but leaves as eight, and without its box a 0 fills the place, so the length does
        // not depend on the switch: 5 + 256 + 4 + 4 + 3 * 8 = 293.
        const std::vector<UI8> golden = MsgBuilder(GAMEMSG_REQUEST_SETHOZOINFO)
                                            .Text("Be welcome", 256).I32(120).I32(30).I64(3).I64(2)
                                            .I64(dividend ? 6 : 0).Bytes();
        EXPECT_EQ(golden.size(), 293u);
        EXPECT_EQ(client->sent[0], golden);
        hozo->DeleteDialog();
        EndPass();
        ClearSent();
    }
}

TEST_F(Hozo, AngelPagesApplyWithdrawAndAskForLists) {
    SetRank(0);
    Base* hozo = Open();
    ClearSent();
    CNHozoPageDlg* apply = hozo->GetPage(Base::PAGE_APPLYER);
    Click(apply, 2033);
    Click(apply, 2034);
    ASSERT_EQ(client->sent.size(), 2u);
    // The first byte is 1 to apply and 0 to withdraw. Index -1 stands for the player himself,
    // where the appointment window sends the index of a list entry. Three padding bytes align the
    // index: 5 + 1 + 3 + 4 = 13.
    EXPECT_EQ(client->sent[0], MsgBuilder(GAMEMSG_REQUEST_HOZO_SET1).U8(1).Zeros(3).I32(-1).Bytes());
    EXPECT_EQ(client->sent[1], MsgBuilder(GAMEMSG_REQUEST_HOZO_SET1).U8(0).Zeros(3).I32(-1).Bytes());
    EXPECT_EQ(client->sent[0].size(), 13u);
    ClearSent();
    CNHozoPageDlg* angel = hozo->GetPage(Base::PAGE_ANGEL);
    // The applicant list is for the minister, so a player of rank 0 gets a notice and no request
    // goes out.
    Click(angel, 2029);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t2100/t2101"});
    Click(angel, 2030);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(GAMEMSG_REQUEST_HOZO_LIST2).Bytes()});
    ClearSent();
    SetRank(3);
    // The same button on the same open page now sends the request, because the rank is read at the
    // click.
    Click(angel, 2029);
    EXPECT_EQ(SentTypes(), std::vector<UI16>{GAMEMSG_REQUEST_HOZO_LIST1});
    // the page buttons show one page each
    Click(hozo, Base::ID_TAB_FIRST + 5);
    EXPECT_TRUE(angel->m_bShow);
    EXPECT_FALSE(hozo->GetPage(Base::PAGE_RESIDENT)->m_bShow);
    EXPECT_EQ(hozo->Find(Base::ID_TAB_FIRST + 5)->m_uiTextColor, InterfaceRGB(50, 60, 85));
    EXPECT_EQ(hozo->Find(Base::ID_TAB_FIRST)->m_uiTextColor, InterfaceRGB(140, 150, 180));
}

// Builds a list answer: a result of 1, then 50 fixed entries of 32 + 20 + 3 * 4 = 64 bytes. The
// second number is twice the first, so a mix-up of columns would show. At most 50 entries may be
// given, since the count of zero bytes is unsigned and would wrap around.
MsgBuilder List(UI16 type, std::initializer_list<std::tuple<const char*, const char*, SI32, SI32>> entries) {
    MsgBuilder m(type);
    m.I32(1);
    size_t n = 0;
    for (const auto& [text, name, value, person] : entries) {
        m.Text(text, 32).Text(name, 20).I32(value).I32(value * 2).I32(person);
        ++n;
    }
    m.Zeros((50 - n) * 64);
    return m;
}

TEST_F(Hozo, TheAppointmentWindowListsAndActsOnItsSelection) {
    SetRank(3);
    Base* hozo = Open();
    CNHozoAppointmentDlg* window = hozo->GetAppointment();
    EXPECT_FALSE(window->m_bShow);
    // Ben has person 0 and Cid has value 0, and both are left out. Ann and Dan remain, so Dan is
    // row 1 of the list but entry 3 of the packet.
    Dispatch(List(GAMEMSG_RESPONSE_HOZO_LIST1,
                  {{"a", "Ann", 5, 11}, {"b", "Ben", 3, 0}, {"c", "Cid", 0, 12}, {"d", "Dan", 8, 13}}));
    ASSERT_TRUE(window->m_bShow);
    auto* list = dynamic_cast<CListBox*>(window->GetControl(CNHozoAppointmentDlg::ID_LIST));
    ASSERT_EQ(list->GetRowCount(), 2);
    EXPECT_STREQ(list->GetText(1, 0), "Dan");
    EXPECT_STREQ(list->GetText(1, 1), "8");
    EXPECT_STREQ(list->GetText(1, 2), "16");
    EXPECT_STREQ(window->m_szTitle, "t2103");
    ClearSent();
    Click(window, CNHozoAppointmentDlg::ID_APPOINT);  // nothing selected
    EXPECT_TRUE(client->sent.empty());
    // Setting the index only moves the list's mark; the event that follows is what tells the
    // window about it.
    list->SetSelectIndex(1);
    Click(window, CNHozoAppointmentDlg::ID_LIST, EVENT_LISTBOX_SELECTION);
    Click(window, CNHozoAppointmentDlg::ID_APPOINT);
    Click(window, CNHozoAppointmentDlg::ID_REMOVE);
    ASSERT_EQ(client->sent.size(), 2u);
    // Sends 3, Dan's place in the packet, and not his row 1. A row index would name Ben.
    EXPECT_EQ(client->sent[0], MsgBuilder(GAMEMSG_REQUEST_HOZO_SET2).I32(3).U8(1).Zeros(3).Bytes());
    // For an applicant Remove is a refusal: SET1 with 0, the message that withdraws an
    // application, but with the entry's index.
    EXPECT_EQ(client->sent[1], MsgBuilder(GAMEMSG_REQUEST_HOZO_SET1).U8(0).Zeros(3).I32(3).Bytes());
    // a new list clears the selection
    Dispatch(List(GAMEMSG_RESPONSE_HOZO_LIST2, {{"x", "Eve", 1, 20}, {"y", "Fay", 2, 21}}));
    // An index kept from the applicants would point at a different person in the angel list.
    EXPECT_EQ(window->GetSelected(), -1);
    EXPECT_STREQ(window->m_szTitle, "t2105");
    EXPECT_FALSE(window->GetControl(CNHozoAppointmentDlg::ID_APPOINT)->IsEnabled());
    ClearSent();
    Click(window, CNHozoAppointmentDlg::ID_REMOVE);
    EXPECT_TRUE(client->sent.empty());
    list->SetSelectIndex(0);
    Click(window, CNHozoAppointmentDlg::ID_LIST, EVENT_LISTBOX_SELECTION);
    Click(window, CNHozoAppointmentDlg::ID_REMOVE);
    // In the angel list the same button dismisses, with SET2 and 0 instead of SET1.
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(GAMEMSG_REQUEST_HOZO_SET2).I32(0).U8(0).Zeros(3).Bytes()});
    // control 0 hides it
    Click(window, 0);
    // The window is hidden and not deleted, and the office stays open, so a later list can show it
    // again.
    EXPECT_FALSE(window->m_bShow);
    EXPECT_NE(client->GetDialog(DLG_HOZOBASE), nullptr);
}

TEST_F(Hozo, AngelsAndOthersSeeTheAngelListDifferently) {
    // The second argument makes the player an angel without giving him the minister's rank.
    SetRank(0, 1);
    Base* hozo = Open();
    CNHozoAppointmentDlg* window = hozo->GetAppointment();
    // an applicant list for a player who is not the minister keeps the previous list
    Dispatch(List(GAMEMSG_RESPONSE_HOZO_LIST2, {{"x", "Eve", 1, 20}}));
    Dispatch(List(GAMEMSG_RESPONSE_HOZO_LIST1, {{"a", "Ann", 5, 11}, {"d", "Dan", 8, 13}}));
    auto* list = dynamic_cast<CListBox*>(window->GetControl(CNHozoAppointmentDlg::ID_LIST));
    // The applicant list had two valid entries, so a single row with Eve shows that it was not
    // taken over.
    ASSERT_EQ(list->GetRowCount(), 1);
    EXPECT_STREQ(list->GetText(0, 0), "Eve");
    // the angel resigns
    Dispatch(List(GAMEMSG_RESPONSE_HOZO_LIST2, {{"x", "Eve", 1, 20}}));
    EXPECT_EQ(Text(window->GetControl(CNHozoAppointmentDlg::ID_REMOVE)), "t2104");
    ClearSent();
    Click(window, CNHozoAppointmentDlg::ID_REMOVE);
    // An angel needs no selection to resign; -1 stands for himself.
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(GAMEMSG_REQUEST_HOZO_SET2).I32(-1).U8(0).Zeros(3).Bytes()});
    // neither minister nor angel: both disabled
    SetRank(0, 0);
    Dispatch(List(GAMEMSG_RESPONSE_HOZO_LIST2, {{"x", "Eve", 1, 20}}));
    EXPECT_FALSE(window->GetControl(CNHozoAppointmentDlg::ID_APPOINT)->IsEnabled());
    EXPECT_FALSE(window->GetControl(CNHozoAppointmentDlg::ID_REMOVE)->IsEnabled());
    // a result other than 1 is dropped
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_HOZO_LIST2).I32(0).Text("x", 32).Text("Gus", 20).I32(1).I32(1).I32(9).Zeros(49 * 64));
    EXPECT_EQ(list->GetRowCount(), 1);
}

TEST_F(Hozo, BankruptcySetsOnceAYearAfterConfirming) {
    client->SetCountrySwitch(Switch_Button6HozoDlg, true);
    SetRank(3);
    Base* hozo = Open();
    CNHozoBankruptcyDlg* page = hozo->GetBankruptcy();
    auto* combo = dynamic_cast<CComboBox*>(page->GetControl(CNHozoBankruptcyDlg::ID_COMBO));
    // The list offers 2 to 5, so the chosen number is the row plus 2.
    ASSERT_EQ(combo->GetCount(), 4);
    EXPECT_STREQ(combo->GetItemText(0), "2");
    EXPECT_STREQ(combo->GetItemText(3), "5");
    EXPECT_EQ(combo->m_siSelected, 0);
    CControllerObj* set = page->GetControl(CNHozoBankruptcyDlg::ID_SET);
    // The last change is day 100: day 459 is 359 days later and still closed, day 460 completes
    // the 360-day year. SetInfo is called again each time because it decides the button's state
    // from today.
    for (auto [today, enabled] : {std::pair{459, false}, std::pair{460, true}}) {
        SetToday(today);
        page->SetInfo(3, 100);
        EXPECT_EQ(set->IsEnabled(), enabled) << today;
    }
    // Row 2 holds "4", which is the number expected in the request.
    combo->SetCurSel(2, false);
    Click(page, CNHozoBankruptcyDlg::ID_SET);
    const CMsgBoxDlg* box = ShownBox();
    ASSERT_NE(box, nullptr);
    ClearSent();
    // Answers yes for the player through the office, which owns the reply although the button is
    // on the page.
    hozo->RetMsgBox(true, 0, nullptr, 0);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(GAMEMSG_REQUEST_HOZO_SETBANKRUPTCY).I32(4).Bytes()});
    EXPECT_EQ(client->sent[0].size(), 9u);
    // The page shows the new value with today's date at once, before any answer is dispatched. Day
    // 460 is 360 + 3 * 30 + 10, hence 1/4/11.
    EXPECT_EQ(Text(page->GetControl(CNHozoBankruptcyDlg::ID_CURRENT)), "4 since 1/4/11");
    // control 0 of a page leaves the page to the office
    Click(page, 0);
    EndPass();
    // Ending the pass would have removed the page if control 0 had closed it.
    EXPECT_EQ(hozo->GetBankruptcy(), page);
}

}  // namespace
}  // namespace governmenttest

namespace governmenttest {
namespace {

// Opening the office and asking for the angel list report their quest conditions for a going quest.
TEST_F(Hozo, OpeningAndTheAngelListReportTheirQuestConditions) {
    testsupport::FakeQuestQueries quests;
    // Reports a quest as going for kinds 108 and 154 only, so a report of a different kind would
    // not come from this fake.
    quests.isQuestGoing = [](SI32, SI32 kind, cltQuestGoing* going) {
        going->siQuestType = 4;
        going->siQuestUnique = 300;
        return kind == 108 || kind == 154;
    };
    // Picks the quest reports out of the sent packets in their order. The body is copied out
    // because a packet's bytes after the 5-byte header need not be aligned for the struct.
    auto reports = [&] {
        std::vector<SI16> kinds;
        for (const auto& m : client->sent)
            if (GetPacketType(m.data()) == GAMEMSG_REQUEST_QUEST_PROGRESS) {
                sMsgQuestProgress body{};
                std::memcpy(&body, m.data() + kPacketHeaderSize, sizeof body);
                kinds.push_back(body.siKind);
            }
        return kinds;
    };
    SetRank(0);
    // Empties the list so that the first report can only come from opening.
    ClearSent();
    Base* hozo = Open();
    EXPECT_EQ(reports(), std::vector<SI16>{108});
    ClearSent();
    Click(hozo->GetPage(Base::PAGE_ANGEL), 2030);
    EXPECT_EQ(reports(), std::vector<SI16>{154});
    // The list request is last, so the quest report goes out before it.
    EXPECT_EQ(SentTypes().back(), GAMEMSG_REQUEST_HOZO_LIST2);
}

}  // namespace
}  // namespace governmenttest
