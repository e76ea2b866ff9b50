/*
 * Checks the hyungzo minister's office: its settings, prison terms, accusations, imprisonment,
 * police officers and list of criminals. The fixture adds layouts, texts and a sound to the shared
 * office fixture, and its builders write server messages byte by byte, with incomplete records
 * among the good ones. Tests open the dialog as minister (rank 6) or with another rank, dispatch
 * such messages, click on a page and compare list rows, notices and exact request bytes. Rights
 * depend on the rank at opening, while the worn prison item may change afterwards, since it is
 * looked at when a prisoner is sent.
 */
#include <gtest/gtest.h>

#include "NLib/ServiceArea.h"
#include "common/protocol/Msg0100WhisperAnswer.h"
#include "common/protocol/Msg0400MinistryBodies.h"
#include "dialogs/government/ministry/CNHyungzoBaseDlg.h"
#include "interface/CCheckBox.h"
#include "interface/CListBox.h"
#include "tests/dialogs/government/OfficeFixture.h"
#include "tests/dialogs/government/RulerLayouts.h"

namespace governmenttest {
namespace {

using Base = CNHyungzoBaseDlg;
using Main = CNHyungzoMainDlg;
using User = CNHyungzoUserDlg;
using Police = CNHyungzoPoliceDlg;
using Criminals = CNHyungzoCriminalListDlg;

// One prison term as the answer carries it. The length is in seconds, though the list shows whole
// minutes.
struct sPrison {
    SI32 day, seconds;
    const char* name;
};

class Justice : public OfficeFixture {
protected:
    static constexpr SI32 kJusticeSound = 65;
    void SetUp() override {
        // The base set-up comes first, because the lines after it use what it prepares, such as
        // the client that holds the name table.
        OfficeFixture::SetUp();
        WriteHyungzoLayouts();
        MainManager<cltNameValueTable>(client)->Add("SOUND_EFFECT_HYUNGZO", kJusticeSound);
    }
    std::string ExtraTexts() const override {
        std::string rows = OfficeFixture::ExtraTexts();
        // A row is the key followed by the same text in five columns. Most texts are just "t" and
        // the key, so a notice such as "t2019/t2020" names its title and body by number.
        auto text = [&rows](int key, const std::string& t) {
            rows += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {567, 1506, 1556, 1564, 2020, 2021, 2022, 2023, 2025, 2026, 2027, 2028, 2029, 2030, 2031,
                        2033, 2035, 2036, 2037, 2038, 2039, 2042, 2043, 5547})
            text(key, "t" + std::to_string(key));
        // These texts keep their placeholders, so the tests also see the values put into them: a
        // limit of 30 shows as "30 at most".
        text(1252, "%d min");
        text(2018, "%s judges %d");
        text(2032, "%d chars");
        text(2034, "%d at most");
        text(2040, "accuse %s?");
        text(2041, "#user# held #min#");
        text(2047, "hyungzo %s");
        return rows;
    }
    Base* Open(UI8 rank) { return OpenAs<Base>(DLG_HYUNGZOBASE, rank); }
    // The layout holds only with four values and at most 50 prisons, which nothing here checks.
    static MsgBuilder Info(std::initializer_list<UI16> values, std::initializer_list<sPrison> prisons = {}) {
        MsgBuilder m = Head(GAMEMSG_RESPONSE_GETHYUNGZOINFO, "Judge");
        for (UI16 v : values) m.U16(v);
        SI32 n = 0;
        for (const sPrison& p : prisons) {
            // A record takes 4 + 4 + 20 + 50 + 2 = 80 bytes.
            m.I32(p.day).I32(p.seconds).Text(p.name, 20).Text("theft", 50).Zeros(2);
            ++n;
        }
        // Fills the unused slots, so the body always has room for 50 records: with four terms, 46
        // * 80 zero bytes follow.
        m.Zeros(80 * (50 - n));
        return m;
    }
    static CControllerObj* Edit(Base* d, SI16 n) {
        // n counts from 1, so box 1 is ID_EDIT_FIRST itself. The cast is needed because the sum is
        // an int.
        return d->GetMainPage()->GetControl(static_cast<SI16>(Main::ID_EDIT_FIRST + n - 1));
    }
    static CRadioButton* Radio(Base* d, SI16 n) {
        return dynamic_cast<CRadioButton*>(d->GetMainPage()->GetControl(static_cast<SI16>(Main::ID_RADIO_FIRST + n - 1)));
    }
    void WearPrisonItem(bool wear) { Person().clCharItem.clItem[hyungzo::kPrisonItemSlot].siUnique = wear ? 23510 : 0; }
    static MsgBuilder PoliceList(SI32 result) {
        MsgBuilder m(GAMEMSG_RESPONSE_HYUNGZO_LIST1);
        // The result comes before the records; the dialog ignores the list unless it reports
        // success, which is 1 here.
        m.I32(result);
        // Each record is 32 + 20 + 4 + 4 = 60 bytes. Ann and Bob are complete, and the four
        // between them each lack one part: the text, the name, the first number or the second.
        // Leaving one of them in the list would shift the row numbers that a selection uses.
        m.Text("t", 32).Text("Ann", 20).I32(1).I32(5);
        m.Text("", 32).Text("NoText", 20).I32(1).I32(5);
        m.Text("t", 32).Text("", 20).I32(1).I32(5);
        m.Text("t", 32).Text("ZeroA", 20).I32(0).I32(5);
        m.Text("t", 32).Text("ZeroB", 20).I32(1).I32(0);
        m.Text("t", 32).Text("Bob", 20).I32(2).I32(12);
        m.Zeros(60);
        return m;
    }
    static MsgBuilder CriminalList(const std::string& longReason) {
        MsgBuilder m(GAMEMSG_RESPONSE_HYUNGZO_LIST2);
        m.I32(1);
        // A record is 32 + 20 + 52 + 4 + 4 = 112 bytes. The reason field is wider than the 50
        // bytes a request has for it, so a long reason must be cut on the way out. NoReason and
        // Zero are incomplete and get no row.
        m.Text("t", 32).Text("Cat", 20).Text(longReason, 52).I32(1).Zeros(4);
        m.Text("t", 32).Text("NoReason", 20).Text("", 52).I32(1).Zeros(4);
        m.Text("t", 32).Text("Zero", 20).Text("x", 52).I32(0).Zeros(4);
        m.Text("t", 32).Text("Dan", 20).Text("spam", 52).I32(3).Zeros(4);
        // Four records and 26 empty ones make 30 slots.
        m.Zeros(112 * 26);
        return m;
    }
};

TEST_F(Justice, OpeningAsksAndGivesTheMinisterOrAViewerTheirRights) {
    testsupport::FakeQuestQueries quests;
    std::vector<SI32> conditions;
    RecordConditions(quests, conditions);
    for (bool minister : {true, false}) {
        // The recorder keeps adding to the same vector, so it is emptied before each opening.
        conditions.clear();
        Base* d = Open(minister ? 6 : 1);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(GAMEMSG_REQUEST_GETHYUNGZOINFO).Bytes()});
        // A request without a body is 5 bytes long; the sizes checked in later tests build on
        // this.
        EXPECT_EQ(client->sent[0].size(), 5u);
        EXPECT_EQ(conditions, std::vector<SI32>{44});
        EXPECT_EQ(d->GetControl(Base::ID_SET)->IsEnabled(), minister);
        EXPECT_EQ(d->GetControl(Base::ID_WHISPER)->IsEnabled(), !minister);
        EXPECT_EQ(dynamic_cast<CEditBox*>(Edit(d, 1))->IsReadOnly(), !minister);
        EXPECT_EQ(Edit(d, 2)->m_uiTextFormat, minister ? 4u : 6u);
        EXPECT_EQ(Radio(d, 3)->IsEnabled(), minister);
        EXPECT_EQ(d->GetUserPage()->GetControl(User::ID_IMPRISON)->IsEnabled(), minister);
        EXPECT_TRUE(d->GetMainPage()->m_bShow);
        EXPECT_FALSE(d->GetUserPage()->m_bShow);
        EXPECT_FALSE(d->GetPolicePage()->m_bShow);
        EXPECT_FALSE(d->GetCriminalList()->m_bShow);
        EXPECT_EQ(d->m_bActionTimer, minister);
        Close(DLG_HYUNGZOBASE);
    }
}

TEST_F(Justice, TheAnswerFillsTheSettingsAndThePrisonTerms) {
    Base* d = Open(6);
    // An answer that is too short must leave no trace, not even the sound.
    DispatchShort(Info({5, 100, 30, 60}));
    EXPECT_TRUE(client->sounds.empty());
    Dispatch(Info({5, 100, 30, 60}, {{725, 59, "Eve"}, {0, 600, "NoDay"}, {30, 0, "NoTime"}, {31, 1800, "Fay"}}));
    // The same answer twice must neither repeat the sound nor double the rows of the list.
    Dispatch(Info({5, 100, 30, 60}, {{725, 59, "Eve"}, {0, 600, "NoDay"}, {30, 0, "NoTime"}, {31, 1800, "Fay"}}));
    EXPECT_EQ(client->sounds, std::vector<SI32>{kJusticeSound});
    EXPECT_EQ(Text(Edit(d, 1)), "5");
    EXPECT_EQ(Text(Edit(d, 3)), "30");
    // The fourth value has radio buttons instead of a box; 60 belongs to the third one.
    EXPECT_TRUE(Radio(d, 3)->IsChecked());
    EXPECT_EQ(d->GetMainPage()->GetValue4(), 60);
    EXPECT_STREQ(d->m_szTitle, "hyungzo Judge");
    CControllerObj* list = d->GetAnnouncementPage()->GetControl(CNHyungzoAnnouncementDlg::ID_LIST);
    // Day 725 is two years of 360 days and 5 days, so it shows as 2/1/6; day 31 is 0/2/2. NoDay
    // and NoTime have a zero in one field and are left out.
    EXPECT_EQ(Rows(list, 0), (std::vector<std::string>{"2/1/6", "0/2/2"}));
    EXPECT_EQ(Rows(list, 1), (std::vector<std::string>{"Eve", "Fay"}));
    // Seconds are divided down to whole minutes: 59 gives 0 and 1800 gives 30. Eve keeps her row
    // although it reads 0 min, because the test for an empty term is on the seconds.
    EXPECT_EQ(Rows(list, 2), (std::vector<std::string>{"0 min", "30 min"}));
    Type(d->GetControl(Base::ID_GREETING), "Order");
    d->Action();
    // The 5 is the length of "Order", counted when Action runs.
    EXPECT_EQ(Text(d->GetControl(Base::ID_HEADING)), "Judge judges 5");
}

TEST_F(Justice, TheSettingsAreCheckedBeforeTheyAreSent) {
    // Values just outside a limit fail and the limits themselves pass: 3 to 10 for the first, up
    // to 300 for the second, 5 to 60 for the third. The row with 10, 300 and 60 gets past all
    // three, so it shows the fourth value being refused at 50 and, with 100, the greeting being
    // checked last.
    struct Case {
        const char* values[3];
        UI16 answered4;
        const char* greeting;
        std::string notice;  // empty: sent
    } cases[] = {
        {{"2", "20", "5"}, 20, "Hi", "t2019/t2020"},   {{"11", "20", "5"}, 20, "Hi", "t2019/t2020"},
        {{"3", "301", "5"}, 20, "Hi", "t2019/t2021"},  {{"3", "20", "4"}, 20, "Hi", "t2019/t2022"},
        {{"10", "300", "60"}, 50, "Hi", "t2019/t2023"}, {{"10", "300", "60"}, 100, "", "t2019/t2024"},
        {{"3", "20", "5"}, 100, "Hi", ""},
    };
    for (const Case& c : cases) {
        Base* d = Open(6);
        // The fourth value comes from the answer, as no radio button is pressed in this loop.
        Dispatch(Info({5, 100, 30, c.answered4}));
        for (SI16 n = 1; n <= 3; ++n) Type(Edit(d, n), c.values[n - 1]);
        Type(d->GetControl(Base::ID_GREETING), c.greeting);
        ClearSent();
        Click(d, Base::ID_SET);
        if (c.notice.empty()) {
            const std::vector<UI8> golden = MsgBuilder(GAMEMSG_REQUEST_SETHYUNGZOINFO)
                                                .Text("Hi", 256)
                                                .I16(3)
                                                .I16(20)
                                                .I16(5)
                                                .I16(100)
                                                .Bytes();
            // 5 + 256 + 4 * 2 = 269, as the settings go out as 16-bit numbers.
            EXPECT_EQ(golden.size(), 269u);
            EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{golden});
        } else {
            EXPECT_TRUE(client->sent.empty()) << c.notice;
            EXPECT_EQ(Notices(), std::vector<std::string>{c.notice});
        }
        Close(DLG_HYUNGZOBASE);
    }
    // a radio button chosen after an answer of 50 gives the value
    Base* d = Open(6);
    Dispatch(Info({5, 100, 30, 50}));
    // 50 matches none of the five buttons, so all stay clear and the value cannot be sent until
    // one is chosen.
    for (SI16 n = 1; n <= 5; ++n) EXPECT_FALSE(Radio(d, n)->IsChecked());
    Radio(d, 2)->SetCheck(true, true);
    EXPECT_EQ(d->GetMainPage()->GetValue4(), 40);
}

TEST_F(Justice, PagesTheirConditionsAndTheSetButton) {
    testsupport::FakeQuestQueries quests;
    std::vector<SI32> conditions;
    RecordConditions(quests, conditions);
    Base* d = Open(6);
    conditions.clear();
    ClearSent();
    // Changing the page reports a condition of its own, and for the police page also asks for the
    // list. The vector is not cleared in between, so the later check sees both conditions in
    // order.
    Click(d, Base::ID_TAB_ANNOUNCEMENT);
    EXPECT_TRUE(d->GetAnnouncementPage()->m_bShow);
    EXPECT_FALSE(d->GetMainPage()->m_bShow);
    EXPECT_EQ(conditions, std::vector<SI32>{137});
    EXPECT_FALSE(d->GetControl(Base::ID_SET)->IsEnabled());
    // The button belongs to the dialog, not to a page, so it must do nothing while a page without
    // settings is shown.
    Click(d, Base::ID_SET);
    EXPECT_TRUE(client->sent.empty());
    Click(d, Base::ID_TAB_POLICE);
    EXPECT_EQ(conditions, (std::vector<SI32>{137, 155}));
    EXPECT_TRUE(d->GetPolicePage()->m_bShow);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(GAMEMSG_REQUEST_HYUNGZO_LIST1).Bytes()});
    Click(d, Base::ID_TAB_SETTINGS);
    EXPECT_TRUE(d->GetControl(Base::ID_SET)->IsEnabled());
    Click(d, Base::ID_TAB_USER);
    EXPECT_TRUE(d->GetUserPage()->m_bShow);
    EXPECT_FALSE(d->GetControl(Base::ID_SET)->IsEnabled());
}

TEST_F(Justice, AnAccusationNeedsLevelTwentyAndAName) {
    Base* d = Open(0);
    User* user = d->GetUserPage();
    Type(user->GetControl(User::ID_ACCUSED), "Cheat");
    // The level is checked when the button is pressed, so 19 and 20 can be tried on the same open
    // dialog.
    SetLevel(19);
    ClearSent();
    Click(user, User::ID_ACCUSE);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t2037/t2038"});
    EXPECT_EQ(ShownBox(), nullptr);
    SetLevel(20);
    Click(user, User::ID_ACCUSE);
    ASSERT_NE(ShownBox(), nullptr);
    EXPECT_STREQ(ShownBox()->GetRequest().szTitle, "accuse Cheat?");
    EXPECT_STREQ(ShownBox()->GetRequest().szText, "Cheat held 5");
    // The box carries the name with it as 20 bytes, and the request is built from these when the
    // answer comes back, not from the edit box.
    std::vector<UI8> data(ShownBox()->GetData(), ShownBox()->GetData() + ShownBox()->GetDataLength());
    ASSERT_EQ(data.size(), 20u);
    // Stands in for the player pressing yes. Sending also empties the edit box, which the last
    // accusation below relies on.
    d->RetMsgBox(true, Base::kAccuseBox, data.data(), static_cast<SI16>(data.size()));
    const std::vector<UI8> golden = MsgBuilder(GAMEMSG_REQUEST_REPORTUSER).Text("Cheat", 20).Bytes();
    EXPECT_EQ(golden.size(), 25u);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{golden});
    EXPECT_EQ(Text(user->GetControl(User::ID_ACCUSED)), "");
    // Three bytes without a terminating zero: the handler must go by the length it is given and
    // fill the name up to 20 bytes.
    UI8 shortData[3] = {'C', 'a', 'b'};
    ClearSent();
    d->RetMsgBox(true, Base::kAccuseBox, shortData, 3);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(GAMEMSG_REQUEST_REPORTUSER).Text("Cab", 20).Bytes()});
    ClearSent();
    Click(user, User::ID_ACCUSE);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t567/t2039"});
    Close(DLG_HYUNGZOBASE);
    // Set before opening, because that is when the button is enabled or disabled.
    client->uiServiceArea = ConstServiceArea_China;
    EXPECT_FALSE(Open(0)->GetUserPage()->GetControl(User::ID_ACCUSE)->IsEnabled());
}

TEST_F(Justice, ImprisonmentChecksItsFieldsTheRankAndTheItem) {
    // Each refused case breaks one condition and keeps the others. Minutes run from 1 to 30. The
    // item without the rank and the rank without the item fail with the same notice, so both are
    // needed.
    struct Case {
        UI8 rank;
        bool item;
        const char* name;
        const char* reason;
        const char* minutes;
        std::string notice;  // empty: sent
    } cases[] = {
        {6, true, "", "r", "5", "t2029/t2030"},        {6, true, "Gus", "", "5", "t2031/25 chars"},
        {6, true, "Gus", "r", "0", "t2033/30 at most"}, {6, true, "Gus", "r", "31", "t2033/30 at most"},
        {6, false, "Gus", "r", "30", "t2035/t2036"},    {1, true, "Gus", "r", "30", "t2035/t2036"},
        {6, true, "Gus", "lied", "30", ""},
    };
    for (const Case& c : cases) {
        Base* d = Open(c.rank);
        User* user = d->GetUserPage();
        // Written after opening and before the click, and in each case, so that nothing is left
        // over from the one before.
        WearPrisonItem(c.item);
        Type(user->GetControl(User::ID_PRISONER), c.name);
        Type(user->GetControl(User::ID_REASON), c.reason);
        Type(user->GetControl(User::ID_MINUTES), c.minutes);
        ClearSent();
        Click(user, User::ID_IMPRISON);
        if (c.notice.empty()) {
            const std::vector<UI8> golden =
                MsgBuilder(GAMEMSG_REQUEST_HYUNGZO_PRISON).I32(0).I32(30).Text("Gus", 20).Text("lied", 50).Zeros(2).Bytes();
            // 5 + 80 = 85: the body has the shape of a prison record in the answer, but its second
            // number is the typed minutes, not seconds.
            EXPECT_EQ(golden.size(), 85u);
            EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{golden});
        } else {
            EXPECT_TRUE(client->sent.empty()) << c.notice;
            EXPECT_EQ(Notices(), std::vector<std::string>{c.notice});
        }
        Close(DLG_HYUNGZOBASE);
    }
}

TEST_F(Justice, ThePolicePageListsCompleteOfficersAndAppointsForTheMinister) {
    for (bool minister : {true, false}) {
        Base* d = Open(minister ? 6 : 2);
        Police* police = d->GetPolicePage();
        Dispatch(PoliceList(0));  // not a success: nothing
        EXPECT_TRUE(Rows(police->GetControl(Police::ID_LIST)).empty());
        Dispatch(PoliceList(1));
        EXPECT_EQ(Rows(police->GetControl(Police::ID_LIST)), (std::vector<std::string>{"Ann", "Bob"}));
        EXPECT_EQ(Rows(police->GetControl(Police::ID_LIST), 1), (std::vector<std::string>{"5", "12"}));
        Type(police->GetControl(Police::ID_OFFICER), "Hal");
        ClearSent();
        Click(police, Police::ID_APPOINT);
        // Row 1 is Bob, although he is the sixth record of the message, because the incomplete
        // ones have no row.
        dynamic_cast<CListBox*>(police->GetControl(Police::ID_LIST))->SetSelectIndex(1);
        // The page learns of the selection from this event, so it must come before the dismissal.
        Click(police, Police::ID_LIST, EVENT_LISTBOX_SELECTION);
        Click(police, Police::ID_DISMISS);
        if (minister) {
            // One message serves both actions: the last byte is 1 to appoint and 0 to dismiss.
            const std::vector<std::vector<UI8>> golden = {
                MsgBuilder(GAMEMSG_REQUEST_HYUNGZO_SETPOLICE).Text("Hal", 20).U8(1).Bytes(),
                MsgBuilder(GAMEMSG_REQUEST_HYUNGZO_SETPOLICE).Text("Bob", 20).U8(0).Bytes()};
            EXPECT_EQ(golden[0].size(), 26u);
            EXPECT_EQ(client->sent, golden);
        } else {
            EXPECT_TRUE(client->sent.empty());
        }
        // anyone adds a criminal with a name and a reason
        ClearSent();
        Type(police->GetControl(Police::ID_CRIMINAL), "Ivy");
        // The reason is still empty here, so the first press must send nothing.
        Click(police, Police::ID_ADD);
        EXPECT_TRUE(client->sent.empty());
        Type(police->GetControl(Police::ID_REASON), "fraud");
        Click(police, Police::ID_ADD);
        const std::vector<UI8> add =
            MsgBuilder(GAMEMSG_REQUEST_HYUNGZO_SETCRIMINAL).Text("Ivy", 20).Text("fraud", 50).U8(1).Bytes();
        // 5 + 20 + 50 + 1 = 76.
        EXPECT_EQ(add.size(), 76u);
        EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{add});
        ClearSent();
        Click(police, Police::ID_CRIMINALS);
        EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(GAMEMSG_REQUEST_HYUNGZO_LIST2).Bytes()});
        Close(DLG_HYUNGZOBASE);
    }
}

TEST_F(Justice, TheCriminalListShowsItselfImprisonsAndRemoves) {
    testsupport::FakeQuestQueries quests;
    std::vector<SI32> conditions;
    RecordConditions(quests, conditions);
    Base* d = Open(6);
    WearPrisonItem(true);
    Criminals* window = d->GetCriminalList();
    conditions.clear();
    // 50 characters fill the request's field completely and leave no room for the terminating
    // zero, so 49 are expected below.
    const std::string reason50(50, 'r');
    // The arrival of the list opens the window; no click is needed.
    Dispatch(CriminalList(reason50));
    EXPECT_TRUE(window->m_bShow);
    EXPECT_EQ(conditions, std::vector<SI32>{137});
    EXPECT_EQ(Rows(window->GetControl(Criminals::ID_LIST)), (std::vector<std::string>{"Cat", "Dan"}));
    ClearSent();
    Click(window, Criminals::ID_IMPRISON);  // nothing selected
    EXPECT_TRUE(client->sent.empty());
    dynamic_cast<CListBox*>(window->GetControl(Criminals::ID_LIST))->SetSelectIndex(0);
    Click(window, Criminals::ID_LIST, EVENT_LISTBOX_SELECTION);
    Click(window, Criminals::ID_IMPRISON);
    const std::string reason49(49, 'r');
    // Nobody enters a length in this window; it sends the full 30 minutes.
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(GAMEMSG_REQUEST_HYUNGZO_PRISON)
                                                              .I32(0)
                                                              .I32(30)
                                                              .Text("Cat", 20)
                                                              .Text(reason49, 50)
                                                              .Zeros(2)
                                                              .Bytes()});
    ClearSent();
    // The selection survives the imprisonment, so Cat can be removed without being picked again.
    Click(window, Criminals::ID_REMOVE);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(GAMEMSG_REQUEST_HYUNGZO_SETCRIMINAL)
                                                              .Text("Cat", 20)
                                                              .Text(reason49, 50)
                                                              .U8(0)
                                                              .Bytes()});
    Click(window, 0);
    EXPECT_FALSE(window->m_bShow);
    // Closing only hides the window, and the dialog keeps the same object for the next list.
    EXPECT_EQ(d->GetCriminalList(), window);
    // a viewer neither imprisons nor removes
    Close(DLG_HYUNGZOBASE);
    d = Open(1);
    Dispatch(CriminalList("spam"));
    // The old pointer belonged to the dialog that was just closed, so it must be fetched again.
    window = d->GetCriminalList();
    dynamic_cast<CListBox*>(window->GetControl(Criminals::ID_LIST))->SetSelectIndex(0);
    Click(window, Criminals::ID_LIST, EVENT_LISTBOX_SELECTION);
    ClearSent();
    // The prison item is still worn from above, so it is the rank that stops the imprisonment.
    Click(window, Criminals::ID_IMPRISON);
    Click(window, Criminals::ID_REMOVE);
    EXPECT_TRUE(client->sent.empty());
}

}  // namespace
}  // namespace governmenttest
