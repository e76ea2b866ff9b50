/*
 * Drives the izo minister's office through a test client and checks what it shows, sends and
 * refuses. The usual test opens the dialog at a rank, feeds it a hand-built information answer,
 * presses buttons on the price, tax and market pages, then compares box texts, notices or the
 * exact bytes of the request. The pages keep numbers of their own beside the box texts, and Set
 * compares a typed rate with the page's number. The day counts too: the step buttons open only
 * when today is more than 30 days past the last change, so the day is set before the answer
 * arrives.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "dialogs/government/ministry/CNIzoBaseDlg.h"
#include "interface/CCheckBox.h"
#include "tests/dialogs/government/OfficeFixture.h"
#include "tests/support/RecordingDialogs.h"
#include "common/records/DialogIndexMenus.h"

namespace governmenttest {
namespace {

using Office = CNIzoBaseDlg;
using Price = CNIzoPriceValueDlg;
using Tax = CNIzoWorldTradeTaxDlg;
using Market = CNIzoMarketPriceDlg;

// These defaults pass the checks that Set makes, so a test changes just the field it is about. The
// fields do not stand in message order; Info puts the switch before the tax numbers and the second
// rate last.
struct sValues {
    SI32 priceRate = 60;
    SI16 secondRate = 5;
    SI32 taxRange = 120;
    SI32 taxRate = 10;
    SI32 dropRate = 7;
    UI8 taxSwitch = 1;
};

class Izo : public OfficeFixture {
protected:
    // The dialog counts 30-day months and 360-day years, so day 100 is three months and ten days
    // and shows as 0/4/11.
    static constexpr SI32 kLastChange = 100;
    Office* Open(UI8 rank) { return OpenAs<Office>(DLG_IZOBASE, rank); }
    static MsgBuilder Info(const sValues& v = {}) {
        // The order and widths below are the message layout, so the zero gaps must stay. Without
        // the three bytes after the one-byte switch, the tax and drop numbers would be read from
        // the wrong place.
        MsgBuilder m = Head(GAMEMSG_RESPONSE_GETIZOINFO);
        m.I32(kLastChange).I32(1234).I32(v.priceRate).I64(12345).I32(389).Zeros(12).U8(v.taxSwitch).Zeros(3)
            .I32(v.taxRange).I32(v.taxRate).I32(v.dropRate).I16(v.secondRate).Zeros(6);
        return m;
    }
    // The minister's office with an answer, today far past the last change.
    Office* MinisterWithInfo(const sValues& v = {}) {
        // Day 131 is 31 days after the change, the first day on which the step buttons open. It
        // must be set before the dispatch, because the answer decides whether they are enabled.
        SetToday(kLastChange + 31);
        Office* d = Open(2);
        Dispatch(Info(v));
        // Set refuses an empty greeting, so one is typed here for the tests that press it.
        Type(d->GetControl(Office::ID_GREETING), "Hi");
        // Drops the opening request, so that client->sent later holds just what a test's own
        // clicks caused.
        ClearSent();
        return d;
    }
    static CControllerObj* PriceBox(Office* d, SI16 id) { return d->GetPricePage()->GetControl(id); }
    static CControllerObj* TaxBox(Office* d, SI16 id) { return d->GetTaxPage()->GetControl(id); }
};

TEST_F(Izo, OpeningAsksAndSetsTheModeOfTheMinisterOrAViewer) {
    testsupport::FakeQuestQueries quests;
    std::vector<SI32> conditions;
    RecordConditions(quests, conditions);
    for (bool minister : {true, false}) {
        conditions.clear();
        Office* d = Open(minister ? 2 : 5);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(GAMEMSG_REQUEST_GETIZOINFO).Bytes()});
        EXPECT_EQ(conditions, std::vector<SI32>{111});
        EXPECT_EQ(d->GetControl(Office::ID_SET)->IsEnabled(), minister);
        EXPECT_EQ(d->GetControl(Office::ID_WHISPER)->IsEnabled(), !minister);
        // The button that the rank rules out gets the same colour as an unselected tab further
        // down.
        EXPECT_EQ(d->GetControl(minister ? Office::ID_WHISPER : Office::ID_SET)->m_uiTextColor, InterfaceRGB(140, 150, 180));
        EXPECT_EQ(PriceBox(d, Price::ID_UP)->IsEnabled(), minister);
        EXPECT_EQ(dynamic_cast<CEditBox*>(d->GetControl(Office::ID_GREETING))->IsReadOnly(), !minister);
        // Action rebuilds the heading from the greeting, which a viewer cannot edit, so only the
        // minister's dialog needs the timer.
        EXPECT_EQ(d->m_bActionTimer, minister);
        EXPECT_TRUE(d->GetPricePage()->m_bShow);
        EXPECT_FALSE(d->GetTaxPage()->m_bShow);
        EXPECT_FALSE(d->GetMarketPage()->m_bShow);
        Close(DLG_IZOBASE);
    }
    Office* d = Open(0);
    Click(d, Office::ID_TAB_FIRST + 2);
    EXPECT_TRUE(d->GetMarketPage()->m_bShow);
    EXPECT_FALSE(d->GetPricePage()->m_bShow);
    EXPECT_EQ(d->GetControl(Office::ID_TAB_FIRST + 2)->m_uiTextColor, InterfaceRGB(50, 60, 85));
    EXPECT_EQ(d->GetControl(Office::ID_TAB_FIRST)->m_uiTextColor, InterfaceRGB(140, 150, 180));
}

TEST_F(Izo, TheAnswerFillsThePages) {
    Office* d = MinisterWithInfo();
    EXPECT_EQ(client->sounds, std::vector<SI32>{kIzoSound});
    EXPECT_EQ(Text(d->GetControl(Office::ID_LAST_CHANGE)), "0/4/11");
    EXPECT_STREQ(d->m_szTitle, "izo Sage");
    // The heading from the answer stays although the greeting has been typed since. Action then
    // replaces it and counts the greeting's characters: "Hi" gives the 2.
    EXPECT_EQ(Text(d->GetControl(Office::ID_HEADING)), "izo Saget2048");
    d->Action();
    EXPECT_EQ(Text(d->GetControl(Office::ID_HEADING)), "Sage izo 2");
    EXPECT_EQ(Text(PriceBox(d, Price::ID_AMOUNT)), "1,234");
    EXPECT_EQ(Text(PriceBox(d, Price::ID_RATE)), "60");
    EXPECT_EQ(Text(PriceBox(d, Price::ID_AMOUNT2)), "12,345 won");
    // Day 389 is 360 + 29: one full year, then the 30th day of the first month.
    EXPECT_EQ(Text(PriceBox(d, Price::ID_DATE)), "day 1-1-30 0h");
    EXPECT_TRUE(dynamic_cast<CCheckBox*>(TaxBox(d, Tax::ID_SWITCH))->IsChecked());
    EXPECT_EQ(Text(TaxBox(d, Tax::ID_RANGE)), "120");
    EXPECT_EQ(Text(TaxBox(d, Tax::ID_RATE)), "10");
    EXPECT_EQ(Text(d->GetMarketPage()->GetControl(Market::ID_RATE)), " 7");
    // the percentage shown without the second rate
    for (auto [rate, shown] : {std::pair{75, "13 %"}, {51, "1 %"}, {50, "0 %"}}) {
        // The expected figures equal half of what the rate has above 50, rounded up: 75 gives 12.5
        // and shows 13, 51 gives 0.5 and shows 1.
        sValues v;
        v.priceRate = rate;
        Dispatch(Info(v));
        EXPECT_EQ(Text(PriceBox(d, Price::ID_PERCENT)), shown);
    }
    // Just the first answer plays the sound; the three sent in the loop add none.
    EXPECT_EQ(client->sounds.size(), 1u);
    // the steps open the day after the 30th from the last change
    for (auto [today, on] : {std::pair{kLastChange + 31, true}, {kLastChange + 30, false}}) {
        // The answer is dispatched again after each change of day, so the pages compare 131 - 100
        // = 31, which opens the buttons, and 130 - 100 = 30, which closes them.
        SetToday(today);
        Dispatch(Info());
        for (SI16 id : {Price::ID_UP, Price::ID_DOWN})
            EXPECT_EQ(PriceBox(d, id)->IsEnabled(), on) << today;
        for (SI16 id : {Tax::ID_RANGE_UP, Tax::ID_RATE_DOWN}) EXPECT_EQ(TaxBox(d, id)->IsEnabled(), on) << today;
        EXPECT_EQ(d->GetMarketPage()->GetControl(Market::ID_UP)->IsEnabled(), on);
    }
    // the body ends with the second rate at 354; one byte less changes nothing
    sValues changed;
    changed.priceRate = 70;
    // Info ends with six padding bytes. Cutting seven also takes a byte of the second rate, and
    // the whole answer is dropped, the price rate included; cutting six leaves every value
    // complete.
    DispatchShort(Info(changed), 7);
    EXPECT_EQ(Text(PriceBox(d, Price::ID_RATE)), "60");
    DispatchShort(Info(changed), 6);
    EXPECT_EQ(Text(PriceBox(d, Price::ID_RATE)), "70");
}

TEST_F(Izo, TheSecondRateShowsWithItsSwitch) {
    // The switch is set before the dialog opens and receives its answer. With it on, the second
    // rate is shown and the percentage box stays empty.
    client->SetCountrySwitch(Switch_Izo_TinTinPercent, true);
    Office* d = MinisterWithInfo();
    EXPECT_EQ(Text(PriceBox(d, Price::ID_SECOND)), "5");
    EXPECT_EQ(Text(PriceBox(d, Price::ID_PERCENT)), "");
}

TEST_F(Izo, ThePageButtonsStepWithinTheirLimits) {
    sValues v;
    v.taxRange = 150;
    v.dropRate = 15;
    Office* d = MinisterWithInfo(v);
    // The text is a marker: at the limit of 150 the press must leave the box alone, not just the
    // number. The next press down steps the page's number by 5 and overwrites the marker.
    Type(TaxBox(d, Tax::ID_RANGE), "typed");
    Click(d->GetTaxPage(), Tax::ID_RANGE_UP);
    EXPECT_EQ(d->GetTaxPage()->siTaxRange, 150);
    EXPECT_EQ(Text(TaxBox(d, Tax::ID_RANGE)), "typed");
    Click(d->GetTaxPage(), Tax::ID_RANGE_DOWN);
    EXPECT_EQ(Text(TaxBox(d, Tax::ID_RANGE)), "145");
    Click(d->GetMarketPage(), Market::ID_UP);
    EXPECT_EQ(d->GetMarketPage()->siDropRate, 15);
    EXPECT_EQ(Text(d->GetMarketPage()->GetControl(Market::ID_RATE)), " 15");
    Click(d->GetMarketPage(), Market::ID_DOWN);
    EXPECT_EQ(Text(d->GetMarketPage()->GetControl(Market::ID_RATE)), " 14");
    // the check box sets the tax switch
    dynamic_cast<CCheckBox*>(TaxBox(d, Tax::ID_SWITCH))->SetChecked(false);
    // SetChecked alters the box alone; the event is what makes the page read it.
    Click(d->GetTaxPage(), Tax::ID_SWITCH, EVENT_CHECKBOX_CHANGED);
    EXPECT_EQ(d->GetTaxPage()->uiTaxSwitch, 0);
    // the price rate stops at 75
    for (int i = 0; i < 20; ++i) Click(d->GetPricePage(), Price::ID_UP);
    // Fifteen presses lead from 60 to 75, and the other five change nothing.
    EXPECT_EQ(Text(PriceBox(d, Price::ID_RATE)), "75");
    // an answer's values far out of range step to the limits and are refused, without overflow
    Close(DLG_IZOBASE);
    v.taxRange = INT32_MAX;
    v.priceRate = INT32_MIN;
    d = MinisterWithInfo(v);
    Click(d->GetTaxPage(), Tax::ID_RANGE_UP);
    EXPECT_EQ(d->GetTaxPage()->siTaxRange, 150);
    // 60 is within the range, so the refusal comes from the one-step check. Its distance from
    // INT32_MIN does not fit in 32 bits, so that check must not subtract in plain SI32.
    Type(PriceBox(d, Price::ID_RATE), "60");
    Click(d, Office::ID_SET);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t2019/t2061"});
}

TEST_F(Izo, SetChecksTheRatesTheDaysAndTheGreeting) {
    // The answer gives a price rate of 60 and a second rate of 5, and the one-step check measures
    // from these. Typing 62 is two steps and fails, while 49 and 76 already fail the range check
    // with another notice.
    struct Case {
        const char* name;
        bool second;
        const char* rate;
        int ups;  // presses of + after typing
        const char* secondRate;
        SI32 today;
        const char* greeting;
        const char* notice;  // "": sent
    } cases[] = {
        {"rate 49", false, "49", 0, nullptr, kLastChange + 31, "Hi", "t2019/t2060"},
        {"rate 76", false, "76", 0, nullptr, kLastChange + 31, "Hi", "t2019/t2060"},
        {"one press", false, nullptr, 1, nullptr, kLastChange + 31, "Hi", ""},
        // the buttons move the page's rate too, so three presses still pass the one-step check
        {"three presses", false, nullptr, 3, nullptr, kLastChange + 31, "Hi", ""},
        {"typed 62", false, "62", 0, nullptr, kLastChange + 31, "Hi", "t2019/t2061"},
        {"second rate 0", true, "60", 0, "0", kLastChange + 31, "Hi", "t2019/t8664"},
        {"second rate 11", true, "60", 0, "11", kLastChange + 31, "Hi", "t2019/t8664"},
        {"second rate two steps", true, "60", 0, "7", kLastChange + 31, "Hi", "t2019/t8665"},
        {"second rate one step", true, "60", 0, "6", kLastChange + 31, "Hi", ""},
        {"within 30 days", false, "60", 0, nullptr, kLastChange + 30, "Hi", "t2063/t2062"},
        {"no greeting", false, "60", 0, nullptr, kLastChange + 31, "", "t2019/t2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The client outlives the single case, so the switch is written each time, also to turn it
        // off again.
        client->SetCountrySwitch(Switch_Izo_TinTinPercent, c.second);
        Office* d = MinisterWithInfo();
        if (c.rate) Type(PriceBox(d, Price::ID_RATE), c.rate);
        for (int i = 0; i < c.ups; ++i) Click(d->GetPricePage(), Price::ID_UP);
        if (c.secondRate) Type(PriceBox(d, Price::ID_SECOND), c.secondRate);
        Type(d->GetControl(Office::ID_GREETING), c.greeting);
        // The day moves only now, after the answer has opened the buttons at 31 days, so the
        // 30-day case reaches the check that Set itself makes.
        SetToday(c.today);
        Click(d, Office::ID_SET);
        if (c.notice[0]) {
            EXPECT_TRUE(client->sent.empty());
            EXPECT_EQ(Notices(), std::vector<std::string>{c.notice});
        } else {
            EXPECT_EQ(SentTypes(), std::vector<UI16>{GAMEMSG_REQUEST_SETIZOINFO});
        }
        Close(DLG_IZOBASE);
    }
}

TEST_F(Izo, TheSetRequestTheNoticeAfterItAndHelp) {
    Office* d = MinisterWithInfo();
    Click(d->GetPricePage(), Price::ID_UP);
    Click(d->GetTaxPage(), Tax::ID_RATE_UP);
    Click(d->GetMarketPage(), Market::ID_DOWN);
    Click(d, Office::ID_SET);
    // Each stepped number is one away from the answer: 60 to 61, 10 to 11 and 7 to 6. The switch
    // and the range go back as they came.
    const std::vector<UI8> golden = MsgBuilder(GAMEMSG_REQUEST_SETIZOINFO)
                                        .Text("Hi", 256).I32(61).I32(1).I32(120).I32(11).I32(6).I32(0).Bytes();
    // 5 header bytes, 256 for the greeting and six numbers of 4 bytes make 285.
    EXPECT_EQ(golden.size(), 285u);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{golden});
    ClearSent();
    sValues v;
    // 70 differs from the 61 in the box, so a refill by this answer would show.
    v.priceRate = 70;
    Dispatch(Info(v));
    EXPECT_EQ(Notices(), std::vector<std::string>{"t2045/t2046"});
    EXPECT_EQ(Text(PriceBox(d, Price::ID_RATE)), "61");  // the boxes keep what was set
    Click(d, Office::ID_HELP);
    EXPECT_EQ(Dlg<testsupport::RecordingHint>(DLG_HINT)->clTopics, std::vector<std::string>{"NULL"});
}

}  // namespace
}  // namespace governmenttest
