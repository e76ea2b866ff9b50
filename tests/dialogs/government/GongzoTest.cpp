/*
 * Drives the gongzo office through a test client: an information answer is built by hand and
 * dispatched like a packet, then the controls, notices and sent requests are compared. Minister()
 * prepares an office that already has its answer and a greeting and clears what opening sent, so
 * that a test sees only what its own clicks cause. The last change stays at day 100 and the tests
 * move today around it. Steps change values held in the dialog, and these go to the server after
 * Apply and a confirmed box.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "dialogs/government/ministry/CNGongzoDlg.h"
#include "tests/dialogs/government/OfficeFixture.h"

namespace governmenttest {
namespace {

using Office = CNGongzoDlg;

class Gongzo : public OfficeFixture {
protected:
    static constexpr SI32 kLastChange = 100;
    // Weapon values 1..6 with pool 10, armour values 7..12 with pool 5, value 13 and the shares.
    static constexpr SI16 kValues[14] = {99, 20, 20, 15, 15, 10, 10, 10, 5, 15, 3, 12, 0, 4};
    // Indexed like kValues, with slot 0 unused by the rows: entry 1 is 30 and row 1 reads "30%",
    // entry 6 is 5 and row 6 reads "5%".
    static constexpr SI16 kShares[14] = {0, 30, 25, 20, 10, 10, 5, 0, 0, 0, 0, 0, 0, 0};

    Office* Open(UI8 rank) { return OpenAs<Office>(DLG_GONGZO, rank); }
    // The body is Head's 300 bytes, then the day, both pools, four zero bytes, 14 values, 14
    // shares and the rate, 376 bytes in all. Fields are placed by call order alone, so moving one
    // shifts those after it. firstValue replaces value 1 only; slot 0 keeps 99, which would appear
    // in a row if the indexing slipped by one.
    static MsgBuilder Info(SI16 weaponPool = 10, SI16 armourPool = 5, SI64 rate = 40, SI16 firstValue = 20) {
        MsgBuilder m = Head(GAMEMSG_RESPONSE_GETGONGZOINFO);
        m.I32(kLastChange).I16(weaponPool).I16(armourPool).Zeros(4);
        for (SI32 i = 0; i < 14; ++i) m.I16(i == 1 ? firstValue : kValues[i]);
        for (SI16 s : kShares) m.I16(s);
        m.I64(rate);
        return m;
    }
    // The minister's office with an answer on the day given (from the last change).
    Office* Minister(SI32 daysAfter = 30, SI16 weaponPool = 10, SI64 rate = 40, SI16 firstValue = 20) {
        // The day is set before opening and answering because the edit buttons depend on it. The
        // greeting is typed after the answer, which brings a greeting of its own, and must not be
        // empty or Apply is refused.
        SetToday(kLastChange + daysAfter);
        Office* d = Open(7);
        Dispatch(Info(weaponPool, 5, rate, firstValue));
        Type(d->GetControl(Office::ID_GREETING), "Hi");
        ClearSent();
        return d;
    }
    // Rows count from 1 while the control ids start at ID_VALUE_FIRST, hence the - 1.
    static std::string Row(Office* d, SI32 row) { return Text(d->GetControl(static_cast<SI16>(Office::ID_VALUE_FIRST + row - 1))); }
    static std::string Pool(Office* d) { return Text(d->GetControl(Office::ID_POOL)); }
};

TEST_F(Gongzo, AViewerSeesTheValuesWithEveryButtonGrey) {
    testsupport::FakeQuestQueries quests;
    std::vector<SI32> conditions;
    RecordConditions(quests, conditions);
    SetToday(kLastChange + 40);
    Office* d = Open(2);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(GAMEMSG_REQUEST_GETGONGZOINFO).Bytes()});
    EXPECT_EQ(conditions, std::vector<SI32>{110});
    Dispatch(Info());
    EXPECT_EQ(client->sounds, std::vector<SI32>{kGongzoSound});
    // Walks the ids as one unbroken range, so a control added between ID_ROW_FIRST and ID_APPLY
    // has to be grey for a viewer too.
    for (SI16 id = Office::ID_ROW_FIRST; id <= Office::ID_APPLY; ++id) {
        EXPECT_FALSE(d->GetControl(id)->IsEnabled()) << id;
        EXPECT_EQ(d->GetControl(id)->m_uiTextColor, InterfaceRGB(225, 225, 225)) << id;
    }
    EXPECT_TRUE(dynamic_cast<CEditBox*>(d->GetControl(Office::ID_GREETING))->IsReadOnly());
    EXPECT_FALSE(d->IsEditable());
    EXPECT_FALSE(d->m_bActionTimer);
    for (SI32 row = 1; row <= 6; ++row) EXPECT_EQ(Row(d, row), std::to_string(kValues[row])) << row;
    EXPECT_EQ(Text(d->GetControl(Office::Static(9))), "30%");
    EXPECT_EQ(Text(d->GetControl(Office::Static(19))), "5%");
    EXPECT_EQ(Text(d->GetControl(Office::Static(20))), "t4115");
    EXPECT_EQ(Pool(d), "10 free");
    EXPECT_EQ(Text(d->GetControl(Office::ID_RATE)), "40");
    EXPECT_EQ(Text(d->GetControl(Office::ID_DATE)), "0/4/11");
    EXPECT_STREQ(d->m_szTitle, "gongzo Sage");
    // clicks change nothing
    Click(d, Office::Plus(1));
    // Click calls the dialog's callback directly and passes by the grey state, so this checks that
    // the handler itself refuses a viewer.
    Click(d, Office::ID_RATE_UP);
    Click(d, Office::ID_APPLY);
    EXPECT_EQ(Row(d, 1), "20");
    EXPECT_EQ(Text(d->GetControl(Office::ID_RATE)), "40");
    EXPECT_EQ(ShownBox(), nullptr);
    // a short body changes nothing
    DispatchShort(Info(10, 5, 40, 45));
    // The cut answer carried 45 for value 1; the row still showing 20 proves that it was dropped
    // whole.
    EXPECT_EQ(Row(d, 1), "20");
}

TEST_F(Gongzo, TheMinisterEditsFromThirtyDaysAfterTheLastChange) {
    // At 29 days the minister's timer and Apply already work, but the step and rate buttons wait
    // for day 30.
    Office* d = Minister(29);
    EXPECT_TRUE(d->m_bActionTimer);
    d->Action();
    // The 2 is the length of the greeting "Hi" that Minister() typed.
    EXPECT_EQ(Text(d->GetControl(Office::ID_HEADING)), "Sage works 2");
    EXPECT_FALSE(d->GetControl(Office::Plus(1))->IsEnabled());
    EXPECT_FALSE(d->GetControl(Office::ID_RATE_DOWN)->IsEnabled());
    EXPECT_TRUE(d->GetControl(Office::ID_APPLY)->IsEnabled());
    EXPECT_FALSE(d->GetControl(Office::ID_WHISPER)->IsEnabled());
    Close(DLG_GONGZO);
    d = Minister(30);
    EXPECT_TRUE(d->GetControl(Office::Plus(1))->IsEnabled());
    EXPECT_TRUE(d->GetControl(Office::ID_RATE_DOWN)->IsEnabled());
}

TEST_F(Gongzo, TheButtonsStepTheRowsThePoolAndTheRate) {
    Office* d = Minister(30, 10, 100, 50);
    Click(d, Office::Plus(1));  // at 50: ignored
    EXPECT_EQ(Row(d, 1), "50");
    EXPECT_EQ(Pool(d), "10 free");
    // A step moves 5 between a row and the pool: row 2 goes from 20 to 15 and the pool from 10 to
    // 15. A step writes the pool as a bare number, while an answer or a mode change writes it with
    // "free".
    Click(d, Office::Minus(2));
    EXPECT_EQ(Row(d, 2), "15");
    EXPECT_EQ(Pool(d), "15");
    EXPECT_EQ(d->GetValue(2), 15);
    Click(d, Office::Plus(6));
    Click(d, Office::Plus(6));
    Click(d, Office::Plus(6));
    Click(d, Office::Plus(6));
    // Four steps of 5 take row 6 from 10 to 30 and the pool from 15 to -5. The pool may go below
    // zero while editing; Apply is what refuses it, with a notice and no box.
    EXPECT_EQ(Pool(d), "-5");
    EXPECT_EQ(d->GetValue(6), 30);
    Click(d, Office::ID_RATE_UP);
    EXPECT_EQ(Text(d->GetControl(Office::ID_RATE)), "100");
    Click(d, Office::ID_RATE_DOWN);
    EXPECT_EQ(Text(d->GetControl(Office::ID_RATE)), "95");
    Click(d, Office::ID_APPLY);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t2053/t2054"});
    EXPECT_EQ(ShownBox(), nullptr);
    EXPECT_TRUE(client->sent.empty());
    // a rate far out of range steps from its limit
    Close(DLG_GONGZO);
    // Adding 5 to INT64_MAX would overflow, so the expected 100 needs the rate brought to its
    // limit before the step.
    d = Minister(30, 10, INT64_MAX);
    Click(d, Office::ID_RATE_UP);
    EXPECT_EQ(d->GetRate(), 100);
}

TEST_F(Gongzo, ApplyAsksThenSendsOrRestores) {
    Office* d = Minister();
    Click(d, Office::Minus(1));
    Click(d, Office::ID_RATE_UP);
    Click(d, Office::ID_APPLY);
    ASSERT_NE(ShownBox(), nullptr);
    EXPECT_EQ(Pool(d), "15 free");
    // Stands for the player's yes to the box; the request goes out from here.
    d->RetMsgBox(true, 0, nullptr, 0);
    MsgBuilder golden(GAMEMSG_REQUEST_SETGONGZOINFO);
    // The pool comes first, then a zero in slot 0 where the answer had 99, then value 1 after its
    // step. With the 5 header bytes the size is 5 + 256 + 2 + 28 + 2 + 8 = 301.
    golden.Text("Hi", 256).I16(15).I16(0).I16(15);
    for (SI32 i = 2; i < 14; ++i) golden.I16(kValues[i]);
    golden.I16(5).I64(45);
    EXPECT_EQ(golden.Bytes().size(), 301u);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{golden.Bytes()});
    // the next answer shows only the notice and leaves the rows
    ClearSent();
    Dispatch(Info());
    EXPECT_EQ(Notices(), std::vector<std::string>{"t2045/t2046"});
    // The answer carried 20 for value 1, so 15 shows that it was taken as the reply to the set and
    // not as new data.
    EXPECT_EQ(Row(d, 1), "15");
    // cancelling asks for the server's values again
    ClearSent();
    d->RetMsgBox(false, 0, nullptr, 0);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(GAMEMSG_REQUEST_GETGONGZOINFO).Bytes()});
    // an empty greeting asks nothing
    Type(d->GetControl(Office::ID_GREETING), "");
    ClearSent();
    Click(d, Office::ID_APPLY);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t2019/t2024"});
}

TEST_F(Gongzo, TheArmourRowsShowAndEditTheirOwnValues) {
    client->SetCountrySwitch(Switch_GongZoArmorPercent, true);
    Office* d = Minister();
    Click(d, Office::ID_ARMOUR_MODE);
    EXPECT_EQ(d->GetMode(), Office::MODE_ARMOUR);
    // In armour mode row r shows value 6 + r: row 1 shows value 7, which is 10, and row 5 shows
    // value 11, which is 12. Rows 4 and 6 are hidden, so values 10 and 12 have no row.
    struct Shown {
        SI32 row;
        const char* value;
        const char* label;
    } shown[] = {{1, "10", "t8246"}, {2, "5", "t8249"}, {3, "15", "t8248"}, {5, "12", "t8247"}};
    for (const Shown& s : shown) {
        EXPECT_EQ(Row(d, s.row), s.value) << s.row;
        EXPECT_EQ(Text(d->GetControl(Office::Static(18 + 2 * s.row))), s.label) << s.row;
        EXPECT_EQ(Text(d->GetControl(Office::Static(7 + 2 * s.row))), "") << s.row;
    }
    for (SI32 row : {4, 6}) {
        for (SI16 id : {Office::Plus(row), Office::Minus(row), static_cast<SI16>(Office::ID_VALUE_FIRST + row - 1)})
            EXPECT_FALSE(d->GetControl(id)->IsShown()) << row;
        EXPECT_EQ(Text(d->GetControl(Office::Static(18 + 2 * row))), "");
    }
    EXPECT_FALSE(d->GetControl(Office::Static(27))->IsShown());
    EXPECT_FALSE(d->GetControl(Office::Static(31))->IsShown());
    EXPECT_EQ(Pool(d), "5 free");
    // + on row 3 raises value 9, and the same row shows it
    Click(d, Office::Plus(3));
    EXPECT_EQ(d->GetValue(9), 20);
    EXPECT_EQ(d->GetValue(11), 12);
    EXPECT_EQ(Pool(d), "0");
    Click(d, Office::ID_WEAPON_MODE);
    Click(d, Office::ID_ARMOUR_MODE);
    // Going to weapon mode and back redraws the rows, so 20 here proves that the step was kept in
    // the values and not just in the control's text.
    EXPECT_EQ(Row(d, 3), "20");
    EXPECT_EQ(Row(d, 5), "12");
    Click(d, Office::ID_WEAPON_MODE);
    // Row 3 is value 3 again, untouched by the step that went to value 9.
    EXPECT_EQ(Row(d, 3), "15");
    EXPECT_TRUE(d->GetControl(Office::Plus(4))->IsShown());
    EXPECT_EQ(Pool(d), "10 free");
}

}  // namespace
}  // namespace governmenttest
