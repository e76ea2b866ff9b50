/*
 * Checks the Yezo dialog as the minister, rank 4, and as other ranks: what it asks on opening, how
 * an answer fills the war page, which input Set refuses and the exact bytes it sends. An answer
 * fills the edits and picks the village in the combo; the timer then derives the fifth value and
 * the heading from what is typed. Set reads the same controls back, and the answer that follows it
 * is taken as its confirmation. The rank has to be set before opening for the controls to get the
 * right mode.
 */
#include <gtest/gtest.h>

#include "NLib/CountrySwitches.h"
#include "dialogs/government/ministry/CNYezoBaseDlg.h"
#include "interface/CComboBox.h"
#include "tests/dialogs/government/GovernmentFixture.h"

namespace governmenttest {
namespace {

using Base = CNYezoBaseDlg;
using War = CNYezoJapanWarDlg;

class Yezo : public GovernmentFixture {
protected:
    static constexpr SI32 kYezoSound = 91;
    void SetUp() override {
        GovernmentFixture::SetUp();
        // The sound number is found by name through this table, so the entry must exist before a
        // dialog opens; 91 is just a value the test can recognise.
        MainManager<cltNameValueTable>(client)->Add("SOUND_EFFECT_YEZO", kYezoSound);
    }
    Base* Open(UI8 rank) {
        // The rank comes first because the mode checked after opening depends on it.
        SetRank(rank);
        client->CreateInterface(DLG_YEZOBASE, false);
        return client->GetDialogAs<Base>(DLG_YEZOBASE);
    }
    static MsgBuilder Info(SI32 village, SI32 v1 = 100, SI32 v2 = 200, SI32 v3 = 35, SI32 v4 = 7) {
        MsgBuilder m = Head(GAMEMSG_RESPONSE_GETYEZOINFO);
        // The body is the four war values and then the village, each 32 bits wide.
        m.I32(v1).I32(v2).I32(v3).I32(v4).I32(village);
        return m;
    }
    static CComboBox* Combo(Base* yezo) {
        return dynamic_cast<CComboBox*>(yezo->GetWarPage()->GetControl(War::ID_COMBO));
    }
    static CControllerObj* Edit(Base* yezo, SI16 n) {
        // n counts from 1: edits 1 to 4 are the values sent by the server, edit 5 the derived one.
        return yezo->GetWarPage()->GetControl(static_cast<SI16>(War::ID_EDIT_FIRST + n - 1));
    }
};

TEST_F(Yezo, OpeningAsksAndSetsTheModeOfTheMinisterOrAViewer) {
    for (bool minister : {true, false}) {
        Base* yezo = Open(minister ? 4 : 3);
        ASSERT_NE(yezo, nullptr);
        EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(GAMEMSG_REQUEST_GETYEZOINFO).Bytes()});
        for (SI16 n = 1; n <= 5; ++n) EXPECT_EQ(Edit(yezo, n)->m_uiTextFormat, minister ? 36u : 38u);
        EXPECT_EQ(dynamic_cast<CEditBox*>(Edit(yezo, 1))->IsReadOnly(), !minister);
        EXPECT_EQ(Combo(yezo)->IsEnabled(), minister);
        EXPECT_EQ(yezo->GetControl(Base::ID_SET)->IsEnabled(), minister);
        EXPECT_EQ(yezo->GetControl(Base::ID_WHISPER)->IsEnabled(), !minister);
        // The timer runs for the minister alone, the one who can type values to recompute from.
        EXPECT_EQ(yezo->m_bActionTimer, minister);
        EXPECT_FALSE(yezo->GetControl(Base::ID_PAGE)->IsShown());  // switch 90 is off
        EXPECT_TRUE(yezo->GetWarPage()->m_bShow);
        EXPECT_FALSE(yezo->GetAngelPage()->m_bShow);
        yezo->DeleteDialog();
        EndPass();
        ClearSent();
    }
}

TEST_F(Yezo, TheAnswerShowsTheWarValuesAndTheVillage) {
    Base* yezo = Open(4);
    struct Case {
        SI32 village;
        SI16 item;
    } cases[] = {{5, 1}, {89, -1}, {0, -1}, {88, 2}};
    for (const Case& c : cases) {
        // The combo holds villages 1, 5 and 88 as items 0, 1 and 2, so village 5 selects item 1.
        // Village 0 has no name and 89 lies past the last number, so both leave nothing selected.
        Dispatch(Info(c.village));
        EXPECT_EQ(Combo(yezo)->GetCount(), 3);  // every named village 0..88
        EXPECT_EQ(Combo(yezo)->m_siSelected, c.item) << c.village;
    }
    // One sound over the opening and four answers.
    EXPECT_EQ(client->sounds, std::vector<SI32>{kYezoSound});
    EXPECT_EQ(Text(Edit(yezo, 1)), "100");
    EXPECT_EQ(Text(Edit(yezo, 4)), "7");
    EXPECT_EQ(Text(Edit(yezo, 5)), "33");
    EXPECT_STREQ(yezo->m_szTitle, "yezo Sage");
    EXPECT_EQ(Text(yezo->GetControl(Base::ID_HEADING)), "yezo Saget2048");
    // the timer recomputes the derived value and the heading from what is typed
    Type(Edit(yezo, 3), "65");
    Type(yezo->GetControl(Base::ID_GREETING), "Hi");
    yezo->Action();
    EXPECT_EQ(Text(Edit(yezo, 5)), "36");
    EXPECT_EQ(Text(yezo->GetControl(Base::ID_HEADING)), "Sage wrote 2");
    // one byte short: nothing changes
    std::vector<UI8> shortBody = Info(1, 999).Bytes();
    shortBody.pop_back();
    // The size field matches the cut buffer, so it is the body length that stops the answer. If it
    // were read, the first edit would show 999.
    SetPacketSize(shortBody.data(), static_cast<UI16>(shortBody.size()));
    client->InBufferMessageOperation(shortBody.data(), 1);
    EXPECT_EQ(Text(Edit(yezo, 1)), "100");
}

TEST_F(Yezo, SetChecksTheValuesTheVillageAndTheGreeting) {
    struct Case {
        const char* values[4];
        const char* greeting;
        std::string notice;  // empty: sent
    } cases[] = {
        {{"9", "10", "0", "0"}, "Hi", "t2019/t2093"},
        {{"10", "15001", "0", "0"}, "Hi", "t2019/t2094"},
        {{"10", "10", "1001", "0"}, "Hi", "t2019/t2095"},
        {{"10", "10", "0", "3001"}, "Hi", "t2019/t2096"},
        {{"10", "10", "0", "0"}, "", "t2019/t2024"},
        {{"10", "15000", "1000", "3000"}, "Hi", ""},
    };
    // Each refused case breaks one rule: the first value must be at least 10, the others at most
    // 15000, 1000 and 3000, and the greeting must not be empty. The last case sits exactly on
    // these limits and goes through.
    for (const Case& c : cases) {
        Base* yezo = Open(4);
        // The answer picks village 5, so the village check cannot be what refuses a case.
        Dispatch(Info(5));
        for (SI16 n = 1; n <= 4; ++n) Type(Edit(yezo, n), c.values[n - 1]);
        Type(yezo->GetControl(Base::ID_GREETING), c.greeting);
        ClearSent();
        Click(yezo, Base::ID_SET);
        if (c.notice.empty()) {
            EXPECT_EQ(SentTypes(), std::vector<UI16>{GAMEMSG_REQUEST_SETYEZOINFO});
        } else {
            EXPECT_TRUE(client->sent.empty()) << c.notice;
            EXPECT_EQ(Notices(), std::vector<std::string>{c.notice});
        }
        yezo->DeleteDialog();
        EndPass();
        ClearSent();
    }
}

TEST_F(Yezo, TheSetRequestAndAVillageNoLongerKnown) {
    Base* yezo = Open(4);
    Dispatch(Info(5));
    Type(yezo->GetControl(Base::ID_GREETING), "Go");
    // the combo's item 2 ("Ash") is picked, then the village goes away
    Combo(yezo)->SetCurSel(2, false);
    // The dialog is told of the new choice by this event; the expected request then carries 88,
    // the village of item 2, and no longer 5.
    Click(yezo->GetWarPage(), War::ID_COMBO, EVENT_COMBOBOX_SELECTION_CHANGED);
    ClearSent();
    Click(yezo, Base::ID_SET);
    const std::vector<UI8> golden =
        MsgBuilder(GAMEMSG_REQUEST_SETYEZOINFO).Text("Go", 256).I32(100).I32(200).I32(35).I32(7).I32(88).Bytes();
    // 5 bytes of header, 256 of greeting and five 32-bit fields: 5 + 256 + 20 = 281.
    EXPECT_EQ(golden.size(), 281u);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{golden});
    // after a set the next answer shows only the done notice
    ClearSent();
    // The answer carries 500 as its first value, yet the edit keeps 100: it is used up as the
    // reply to the set.
    Dispatch(Info(1, 500));
    EXPECT_EQ(Notices(), std::vector<std::string>{"t2045/t2046"});
    EXPECT_EQ(Text(Edit(yezo, 1)), "100");
    // Item 2 is still picked in the combo, but its village can no longer be found, so Set gives a
    // notice and sends nothing.
    villages->DeleteAllVillages();
    ClearSent();
    Click(yezo, Base::ID_SET);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(Notices(), std::vector<std::string>{"t1898/t2097"});
}

TEST_F(Yezo, PagesAndTheAngelButtons) {
    Base* yezo = Open(0);
    ClearSent();
    Click(yezo, Base::ID_TAB_ANGEL);
    EXPECT_TRUE(yezo->GetAngelPage()->m_bShow);
    EXPECT_FALSE(yezo->GetWarPage()->m_bShow);
    EXPECT_EQ(yezo->GetControl(Base::ID_TAB_ANGEL)->m_uiTextColor, InterfaceRGB(50, 60, 85));
    Click(yezo->GetAngelPage(), 2200);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t2100/t2101"});
    Click(yezo->GetAngelPage(), 2201);
    Click(yezo->GetApplyPage(), 2204);
    Click(yezo->GetApplyPage(), 2205);
    // Control 2200 was refused for rank 0 and adds no message, which leaves one for each of the
    // other three clicks.
    ASSERT_EQ(client->sent.size(), 3u);
    EXPECT_EQ(client->sent[0], MsgBuilder(GAMEMSG_REQUEST_HOZO_LIST2).Bytes());
    EXPECT_EQ(client->sent[1], MsgBuilder(GAMEMSG_REQUEST_HOZO_SET1).U8(1).Zeros(3).I32(-1).Bytes());
    EXPECT_EQ(client->sent[2], MsgBuilder(GAMEMSG_REQUEST_HOZO_SET1).U8(0).Zeros(3).I32(-1).Bytes());
    // The rank is looked at when the button is clicked: the dialog opened with rank 0 now lets
    // 2200 through.
    SetRank(4);
    ClearSent();
    Click(yezo->GetAngelPage(), 2200);
    EXPECT_EQ(SentTypes(), std::vector<UI16>{GAMEMSG_REQUEST_HOZO_LIST1});
    // Event id 0 closes the dialog, and it is gone once the pass has ended.
    Click(yezo, 0);
    EndPass();
    EXPECT_EQ(client->GetDialog(DLG_YEZOBASE), nullptr);
}

}  // namespace
}  // namespace governmenttest
