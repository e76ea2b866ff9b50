/*
 * Runs CNByungzoDlg against a fake client and a fake clock, checking which controls each rank may
 * use, which hours its combos offer and which requests it sends. A test opens the dialog with a
 * rank, dispatches a server answer built by Info, then fills the controls as a player would.
 * Action is the dialog's timer step and copies the controls into the dialog's own state, so tests
 * call it before reading the war time, war value or heading. Outcomes are read from the bytes and
 * notices recorded on the client, which are cleared first wherever only the next click should
 * count.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/NTimeUtil.h"
#include "dialogs/government/ministry/CNByungzoDlg.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "tests/dialogs/government/OfficeFixture.h"

namespace governmenttest {
namespace {

using Office = CNByungzoDlg;

SI32 Minutes(const platform::SYSTEMTIME& t) { return static_cast<SI32>(cltCommonLogic::SystemTimeToMinutes(t)); }
// Renders a time for text comparison; a time that cannot be formatted gives "<bad>", so the
// failure shows up in the expectation instead of leaving the buffer unread.
std::string FormatTime(const platform::SYSTEMTIME& t) {
    char text[64];
    return FormatSystemTime(&t, text, sizeof text, false) ? text : "<bad>";
}

class Byungzo : public OfficeFixture {
protected:
    Office* Open(UI8 rank) { return OpenAs<Office>(DLG_BYUNGZO, rank); }
    // The parameters are ordered by how often tests change them, not by the wire: the body holds
    // choice, value, war time, a 16-bit count of sets, two zero bytes that bring the next field
    // back to a four-byte boundary, then the war value.
    static MsgBuilder Info(SI32 choice = 40, SI32 warTime = 0, UI16 sets = 3, SI32 warValue = 200, SI32 value = 7) {
        MsgBuilder m = Head(GAMEMSG_RESPONSE_GETBYUNGZOINFO);
        m.I32(choice).I32(value).I32(warTime).U16(sets).Zeros(2).I32(warValue);
        return m;
    }
    static CComboBox* Combo(Office* d, SI16 id) { return dynamic_cast<CComboBox*>(d->GetControl(id)); }
    // The items of a combo as "first..last", or "" for none; the selected item's text after "@".
    static std::string Items(Office* d, SI16 id) {
        // A control that is absent or is not a combo gives the same "" as an empty combo, so an
        // expected "" cannot tell these cases apart.
        CComboBox* c = Combo(d, id);
        if (!c || c->GetCount() == 0) return "";
        std::string s = std::string(c->GetItemText(0)) + ".." + c->GetItemText(static_cast<SI16>(c->GetCount() - 1));
        if (c->m_siSelected >= 0) s += std::string("@") + c->GetItemText(c->m_siSelected);
        return s;
    }
    // The combo holding only the value, selected.
    static void SetCombo(Office* d, SI16 id, SI32 value) {
        // A failed ASSERT leaves only this helper; the calling test runs on with the combo
        // unchanged.
        CComboBox* c = Combo(d, id);
        ASSERT_NE(c, nullptr);
        // Replacing the list lets a test plant a time the dialog would not offer, such as one an
        // hour in the past.
        c->Clear();
        sComboBoxItem item;
        item.Set(value, std::to_string(value).c_str());
        c->AddItem(&item);
        c->SetCurSel(0, false);
    }
    // Minutes are dropped, so a time passed here has to fall on a whole hour to be compared with
    // what the dialog sends.
    static void SetCombos(Office* d, const platform::SYSTEMTIME& t) {
        SetCombo(d, Office::ID_YEAR, t.wYear);
        SetCombo(d, Office::ID_MONTH, t.wMonth);
        SetCombo(d, Office::ID_DAY, t.wDay);
        SetCombo(d, Office::ID_HOUR, t.wHour);
    }
    // n counts from the first radio button; a control that is not a radio button reads as
    // unchecked.
    static bool Checked(Office* d, SI32 n) {
        auto* r = dynamic_cast<CRadioButton*>(d->GetControl(static_cast<SI16>(Office::ID_RADIO_FIRST + n)));
        return r && r->IsChecked();
    }
    // Shifts a time by minutes, negative for the past. If the addition fails the test is marked
    // failed, but the result is still returned and the test continues.
    static platform::SYSTEMTIME At(SI32 minutesFromNow, platform::SYSTEMTIME from = kNow) {
        platform::SYSTEMTIME t{};
        EXPECT_TRUE(AddMinutesToTime(&from, minutesFromNow, &t));
        return t;
    }
};

TEST_F(Byungzo, OpeningSetsTheWindowAndTheModeOfTheMinisterOrAViewer) {
    testsupport::FakeQuestQueries quests;
    std::vector<SI32> conditions;
    RecordConditions(quests, conditions);
    // Rank 5 is the minister and rank 2 a viewer. Both passes share one quest recorder, so the
    // list is cleared to prove that each opening reports condition 109 exactly once.
    for (bool minister : {true, false}) {
        conditions.clear();
        Office* d = Open(minister ? 5 : 2);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(GAMEMSG_REQUEST_GETBYUNGZOINFO).Bytes()});
        // The request has no body, so its five bytes are the message header alone; the other sizes
        // expected in these tests add their fields to that.
        EXPECT_EQ(client->sent[0].size(), 5u);
        EXPECT_EQ(conditions, std::vector<SI32>{109});
        EXPECT_EQ(FormatTime(d->GetWindowStart()), "2026-03-10 13:00:00");
        EXPECT_EQ(FormatTime(d->GetWindowEnd()), "2026-03-20 00:00:00");
        // These are the lists before any answer has arrived: the current year and a full month of
        // days, the same for both ranks. The answer then narrows or empties them.
        EXPECT_EQ(Items(d, Office::ID_YEAR), "2026..2026@2026");
        EXPECT_EQ(Items(d, Office::ID_DAY), "1..31@1");
        Dispatch(Info());
        for (SI16 n = 0; n < 3; ++n)
            EXPECT_EQ(d->GetControl(static_cast<SI16>(Office::ID_RADIO_FIRST + n))->IsEnabled(), minister);
        for (SI16 id : {Office::ID_YEAR, Office::ID_MONTH, Office::ID_DAY, Office::ID_HOUR})
            EXPECT_EQ(d->GetControl(id)->IsEnabled(), minister) << id;
        for (SI16 id : {Office::ID_SET, Office::ID_SET_GREETING}) EXPECT_EQ(d->GetControl(id)->IsEnabled(), minister);
        EXPECT_EQ(d->GetControl(Office::ID_WHISPER)->IsEnabled(), !minister);
        EXPECT_EQ(d->GetControl(Office::ID_WAR_VALUE)->m_uiTextFormat, minister ? 36u : 38u);
        EXPECT_EQ(dynamic_cast<CEditBox*>(d->GetControl(Office::ID_WAR_VALUE))->IsReadOnly(), !minister);
        EXPECT_EQ(d->m_bActionTimer, minister);
        if (minister) {
            // pre-filled for ten hours from now: the window's hours of that day
            EXPECT_EQ(Items(d, Office::ID_MONTH), "3..3@3");
            // The window ends on the 20th at 00:00, so the 19th is the last day with an hour to
            // offer.
            EXPECT_EQ(Items(d, Office::ID_DAY), "10..19@10");
            EXPECT_EQ(Items(d, Office::ID_HOUR), "13..23@13");
        } else {
            EXPECT_EQ(Items(d, Office::ID_YEAR), "");  // a viewer's combos are emptied
            EXPECT_EQ(Items(d, Office::ID_HOUR), "");
        }
        // Ten sets are allowed and the answer reports three made, leaving 7.
        EXPECT_EQ(Text(d->GetControl(Office::ID_SETS_LEFT)), "7");
        EXPECT_EQ(Text(d->GetControl(Office::ID_WAR_VALUE)), "200");
        Close(DLG_BYUNGZO);
    }
    // a window across the new year spans both years
    platform::SetFakeLocalTime({2026, 12, 1, 28, 0, 0, 0, 0});
    // The clock stands at 28 December, so a window reaching some ten days ahead ends in January
    // and both years are listed.
    Office* d = Open(5);
    EXPECT_EQ(Items(d, Office::ID_YEAR), "2026..2027@2026");
}

TEST_F(Byungzo, TheCombosOfferOnlyTheWindowsHours) {
    Office* d = Open(5);
    Dispatch(Info());
    // the last day of the window: its hours up to the end
    Combo(d, Office::ID_DAY)->SetCurSel(9, true);
    // Index 9 of the days 10 to 19 is the 19th, a full day inside the window, while index 0 is the
    // 10th, where hours start at 13.
    EXPECT_EQ(Items(d, Office::ID_HOUR), "0..23@0");
    Combo(d, Office::ID_DAY)->SetCurSel(0, true);
    EXPECT_EQ(Items(d, Office::ID_HOUR), "13..23@13");
    // a day outside the window changes nothing
    d->FillTimeCombos(2026, 3, 25);
    EXPECT_EQ(Items(d, Office::ID_HOUR), "13..23@13");
    EXPECT_EQ(Items(d, Office::ID_DAY), "10..19@10");
    // a year alone refills month, day and hour
    SetCombo(d, Office::ID_DAY, 12);
    Combo(d, Office::ID_YEAR)->SetCurSel(0, true);
    EXPECT_EQ(Items(d, Office::ID_DAY), "10..19@10");
    EXPECT_EQ(Items(d, Office::ID_HOUR), "0..23@0");
    // the timer reads the war time and value from the controls
    Type(d->GetControl(Office::ID_WAR_VALUE), "321");
    // Index 5 of the hours 0 to 23 is 5 o'clock, and with day 10 selected the war time becomes 10
    // March 05:00. Passing false sets the index quietly, leaving Action to pick the value up.
    Combo(d, Office::ID_HOUR)->SetCurSel(5, false);
    d->Action();
    EXPECT_EQ(d->GetWarValue(), 321);
    EXPECT_EQ(d->GetWarTime(), Minutes({2026, 3, 0, 10, 5, 0, 0, 0}));
}

TEST_F(Byungzo, TheAnswerMarksTheChoiceAndShowsAWarTimeAlreadySet) {
    Office* d = Open(5);
    // Choices 40, 50 and 60 map to the radio buttons 0, 1 and 2; an unknown choice such as 45
    // falls back to the first.
    struct Case {
        SI32 choice, marked;
    } cases[] = {{40, 0}, {50, 1}, {60, 2}, {45, 0}};
    for (const Case& c : cases) {
        Dispatch(Info(c.choice));
        for (SI32 n = 0; n < 3; ++n) EXPECT_EQ(Checked(d, n), n == c.marked) << c.choice;
    }
    EXPECT_EQ(client->sounds, std::vector<SI32>{kByungzoSound});  // the first answer only
    EXPECT_STREQ(d->m_szTitle, "byungzo Sage");
    EXPECT_EQ(Text(d->GetControl(Office::ID_HEADING)), "byungzo Saget2048");
    Type(d->GetControl(Office::ID_GREETING), "Hey");
    d->Action();
    EXPECT_EQ(Text(d->GetControl(Office::ID_HEADING)), "Sage war 3");
    // a war time set shows in the combos, disabled for everyone
    const SI32 war = Minutes({2026, 3, 0, 15, 8, 0, 0, 0});
    // The minister and a player of rank 0 must see the same thing: with a war time in the answer
    // the combos hold full ranges around it and are locked even for rank 5.
    for (UI8 rank : {5, 0}) {
        Close(DLG_BYUNGZO);
        d = Open(rank);
        Dispatch(Info(40, war, 9));
        EXPECT_EQ(Items(d, Office::ID_YEAR), "2026..2026@2026");
        EXPECT_EQ(Items(d, Office::ID_MONTH), "1..12@3");
        EXPECT_EQ(Items(d, Office::ID_DAY), "1..31@15");
        EXPECT_EQ(Items(d, Office::ID_HOUR), "0..23@8");
        for (SI16 id : {Office::ID_YEAR, Office::ID_MONTH, Office::ID_DAY, Office::ID_HOUR})
            EXPECT_FALSE(d->GetControl(id)->IsEnabled());
        // Nine sets made out of ten leave one.
        EXPECT_EQ(Text(d->GetControl(Office::ID_SETS_LEFT)), "1");
    }
    // a short body changes nothing
    DispatchShort(Info(60, 0, 0, 555));
    EXPECT_EQ(Text(d->GetControl(Office::ID_WAR_VALUE)), "200");
    EXPECT_TRUE(Checked(d, 0));
}

TEST_F(Byungzo, SetChecksTheWarValueTheCountAndTheWarTime) {
    // The answer's war time is given in minutes, so cases can place it relative to this value.
    const SI32 now = Minutes(kNow);
    // The cases sit on both sides of each limit: 719 minutes ahead is refused and 720 accepted,
    // 14,400 accepted and 14,401 refused, war value 600 accepted and 601 refused. A changed war
    // value is refused 100 minutes after the last war and accepted after 721.
    struct Case {
        const char* name;
        SI32 answerWarTime;  // 0: none
        UI16 sets;
        const char* warValue;
        platform::SYSTEMTIME clock;  // now at the set
        SI32 warAhead;               // minutes from kNow the combos show
        const char* greeting;
        const char* notice;  // "": sent
    } cases[] = {
        {"value changed 100 minutes after the war", now - 100, 3, "300", kNow, 720, "Go", "t2019/t6373"},
        {"value changed 721 minutes after", now - 721, 3, "300", kNow, 720, "Go", ""},
        {"the same value", now - 100, 3, "200", kNow, 720, "Go", ""},
        {"nine sets made", 0, 9, "200", kNow, 720, "Go", ""},
        {"ten sets made", 0, 10, "200", kNow, 720, "Go", "t2019/t6374"},
        {"war value 99", 0, 3, "99", kNow, 720, "Go", "t2019/t6368"},
        {"war value 601", 0, 3, "601", kNow, 720, "Go", "t2019/t6368"},
        {"war value 600", 0, 3, "600", kNow, 720, "Go", ""},
        {"719 minutes ahead", 0, 3, "200", At(1), 720, "Go", "t2019/t6369"},
        {"14,400 minutes ahead", 0, 3, "200", kNow, 14400, "Go", ""},
        {"14,401 minutes ahead", 0, 3, "200", At(-1), 14400, "Go", "t2019/t6369"},
        {"in the past", 0, 3, "200", kNow, -60, "Go", "t2019/t6369"},
        {"no greeting", 0, 3, "200", kNow, 720, "", "t2019/t2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have moved the clock, so each one starts from the same time before
        // the dialog opens.
        platform::SetFakeLocalTime(kNow);
        Office* d = Open(5);
        Dispatch(Info(40, c.answerWarTime, c.sets, 200));
        Type(d->GetControl(Office::ID_WAR_VALUE), c.warValue);
        Type(d->GetControl(Office::ID_GREETING), c.greeting);
        SetCombos(d, At(c.warAhead));
        d->Action();  // the timer copies the controls: the checks still compare with the answer
        // The combos hold only whole hours, so odd distances come from moving the clock: a war 720
        // minutes after kNow is 719 minutes ahead once the clock has gone on by one.
        platform::SetFakeLocalTime(c.clock);
        // Drops the request sent on opening, so that what is recorded next comes from the click.
        ClearSent();
        Click(d, Office::ID_SET);
        // A refused set must show exactly its notice and send nothing; an accepted one sends
        // exactly one request and shows no notice.
        if (c.notice[0]) {
            EXPECT_TRUE(client->sent.empty());
            EXPECT_EQ(Notices(), std::vector<std::string>{c.notice});
        } else {
            EXPECT_EQ(SentTypes(), std::vector<UI16>{GAMEMSG_REQUEST_SETBYUNGZOINFO});
            EXPECT_TRUE(Notices().empty());
        }
        Close(DLG_BYUNGZO);
    }
}

TEST_F(Byungzo, TheSetRequestsAndTheAnswerAfterASet) {
    Office* d = Open(5);
    Dispatch(Info(40, 0, 3, 200, 7));
    // Selecting the button and delivering its change event are separate steps here; the choice is
    // read after both and becomes 50.
    dynamic_cast<CRadioButton*>(d->GetControl(Office::ID_RADIO_FIRST + 1))->Select();
    Click(d, Office::ID_RADIO_FIRST + 1, EVENT_RADIOBUTTON_CHANGED);
    EXPECT_EQ(d->GetChoice(), 50);
    Type(d->GetControl(Office::ID_GREETING), "Go");
    Type(d->GetControl(Office::ID_WAR_VALUE), "250");
    const platform::SYSTEMTIME war = At(24 * 60);
    SetCombos(d, war);
    ClearSent();
    Click(d, Office::ID_SET);
    // Greeting, choice, war time and war value come from the controls, while 7 and the count 3 are
    // returned as the answer gave them. The size is 5 + 256 + 5 * 4 = 281 bytes.
    const std::vector<UI8> golden = MsgBuilder(GAMEMSG_REQUEST_SETBYUNGZOINFO)
                                        .Text("Go", 256).I32(50).I32(7).I32(Minutes(war)).I32(3).I32(250).Bytes();
    EXPECT_EQ(golden.size(), 281u);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{golden});
    // the next answer shows only the notice, and still takes the war fields
    ClearSent();
    // The answer says choice 60, yet button 1 must stay marked: after a set the player's choice is
    // kept, while four sets made still turn into 6 left.
    Dispatch(Info(60, 0, 4, 300));
    EXPECT_EQ(Notices(), std::vector<std::string>{"t2045/t2046"});
    EXPECT_TRUE(Checked(d, 1));
    EXPECT_EQ(Text(d->GetControl(Office::ID_SETS_LEFT)), "6");
    EXPECT_EQ(Text(d->GetControl(Office::ID_WAR_VALUE)), "300");
    // the greeting and the choice alone, unless the first state flag is up
    ClearSent();
    Click(d, Office::ID_SET_GREETING);
    // The body is the 256-byte greeting and the four-byte choice, so 5 + 256 + 4 = 265 bytes.
    const std::vector<UI8> second = MsgBuilder(GAMEMSG_REQUEST_SETBYUNGZOINFO2).Text("Go", 256).I32(50).Bytes();
    EXPECT_EQ(second.size(), 265u);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{second});
    client->uiWorldSetting[0] = 1;
    ClearSent();
    Click(d, Office::ID_SET_GREETING);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(Notices(), std::vector<std::string>{"t2019/t6493"});
    Click(d, 0);
    // The click on control 0 asks for the close; the dialog is looked up once the pass has ended.
    EndPass();
    EXPECT_EQ(client->GetDialog(DLG_BYUNGZO), nullptr);
}

}  // namespace
}  // namespace governmenttest
