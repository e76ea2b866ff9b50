// The play match NPC's menu (the two layouts, the application and its answer) and the black-army
// MVP ranking (the map list, the requests by position, the five rows).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/records/DialogIndexMall.h"
#include "common/protocol/Msg2900GuildInfoBodies.h"
#include "common/protocol/Msg7200VillageWarBodies.h"
#include "dialogs/social/guild/CNGuildDungeonDlg.h"
#include "dialogs/social/guild/CNPlayMatchDlg.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/social/GuildInfoFixture.h"

namespace {

using guildinfotest::GuildInfoFixture;
using testsupport::MsgBuilder;

// The two lookups ask the client again on each call and give nullptr once the dialog has left its
// table, so the tests use them to check both opening and closing. A pointer kept from an earlier
// call must not be used after ProcessDeletes.
class PlayMatchTest : public GuildInfoFixture {
protected:
    CNPlayMatchDlg* Match() { return dynamic_cast<CNPlayMatchDlg*>(client->GetDialog(CNPlayMatchDlg::kIndex)); }
    CNBlackArmyMVPDlg* MVP() { return dynamic_cast<CNBlackArmyMVPDlg*>(client->GetDialog(CNBlackArmyMVPDlg::kIndex)); }
    // Works as a toggle for the dialogs tested here: opening an index that is already open closes
    // it. The closed dialog is looked up as gone only after ProcessDeletes has run.
    void Open(SI16 index) { client->CreateInterface(index, false); }
    // Needs at least five scores, since the loop reads indexes 0 to 4 without a check. Every row
    // gets a name, "name 1" to "name 5", even with a score of 0, so a blank row in the list shows
    // that the score decided it and not a missing name.
    void Ranking(std::vector<SI32> scores) {
        sBlackArmyMVPAnswer answer{};
        answer.siPosition = 3;
        for (SI32 i = 0; i < 5; ++i) {
            answer.siScore[i] = scores[static_cast<size_t>(i)];
            std::snprintf(answer.szName[i], sizeof answer.szName[i], "name %d", static_cast<int>(i + 1));
        }
        DispatchRecord(GAMEMSG_RESPONSE_BLACKARMY_MVP, answer);
    }
};

TEST_F(PlayMatchTest, TheOlderLayoutOffersTheDungeonsAndADisabledBattleButton) {
    Open(CNPlayMatchDlg::kIndex);
    ASSERT_NE(Match(), nullptr);
    EXPECT_STREQ(Match()->GetText()->GetStoredText(), "fee 5000");
    ASSERT_NE(Match()->GetButton(CNPlayMatchDlg::ID_DUNGEON), nullptr);
    ASSERT_NE(Match()->GetButton(CNPlayMatchDlg::ID_BATTLE), nullptr);
    EXPECT_FALSE(Match()->GetButton(CNPlayMatchDlg::ID_BATTLE)->IsEnabled());
    EXPECT_EQ(Match()->GetButton(CNPlayMatchDlg::ID_HUNTINGMAP), nullptr);
    // The event goes straight to OnEvent, without a button, so the handler itself has to ignore an
    // id that this layout doesn't have.
    Match()->OnEvent(0, CNPlayMatchDlg::ID_HUNTINGMAP);  // no such button here
    EXPECT_EQ(client->GetDialog(DLG_GUILDDUNGEON2), nullptr);
    Match()->OnEvent(0, CNPlayMatchDlg::ID_DUNGEON);
    EXPECT_NE(dynamic_cast<CNGuildDungeonDlg*>(client->GetDialog(CNGuildDungeonDlg::kIndex)), nullptr);
    Match()->OnEvent(0, CNPlayMatchDlg::ID_MVP);
    EXPECT_NE(MVP(), nullptr);

    // Drops whatever the dialogs opened above have sent, so that the application is the only
    // packet counted.
    client->sent.clear();
    Match()->OnEvent(0, CNPlayMatchDlg::ID_APPLY);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], MsgBuilder(GAMEMSG_REQUEST_BLACKARMY_APPLY).U8(0).Bytes());
    // a second open closes it
    Open(CNPlayMatchDlg::kIndex);
    ProcessDeletes();
    EXPECT_EQ(Match(), nullptr);
}

TEST_F(PlayMatchTest, TheNewerLayoutOpensTheTwoEventDialogs) {
    // Has to be set before the menu is opened, because the layout's controls are checked right
    // after Open.
    client->SetCountrySwitch(Switch_NewGuildHuntMapWar, true);
    // Plain CDialogBase factories fill these slots, as the test only asks whether a dialog was
    // created and needs none of its behaviour.
    for (SI16 index : {387, 388})
        DialogClasses().Set(index, {[]() -> CDialogBase* { return new CDialogBase(); }, nullptr, nullptr});
    Open(CNPlayMatchDlg::kIndex);
    ASSERT_NE(Match(), nullptr);
    EXPECT_EQ(Match()->GetButton(CNPlayMatchDlg::ID_DUNGEON), nullptr);
    EXPECT_EQ(Match()->GetButton(CNPlayMatchDlg::ID_BATTLE), nullptr);
    // GetButton gives nullptr for the id, and this lookup shows that no control of another kind
    // holds it either.
    EXPECT_EQ(Match()->GetController(CNPlayMatchDlg::ID_DUNGEON), nullptr);
    Match()->OnEvent(0, CNPlayMatchDlg::ID_HUNTINGMAP);
    Match()->OnEvent(0, CNPlayMatchDlg::ID_BATTLEGUILD);
    EXPECT_NE(client->GetDialog(DLG_GUILDDUNGEON2), nullptr);
    EXPECT_NE(client->GetDialog(DLG_GUILDHUTMAPREQUEST), nullptr);
    // The reverse of the older layout's check: here the dungeon event has no button behind it and
    // must open nothing.
    Match()->OnEvent(0, CNPlayMatchDlg::ID_DUNGEON);
    EXPECT_EQ(client->GetDialog(CNGuildDungeonDlg::kIndex), nullptr);
}

TEST_F(PlayMatchTest, TheApplicationAnswerGoesIntoTheMenuWhenOpenElseIntoTheNotifyWindow) {
    Open(16);
    struct Case {
        SI32 result;
        const char* text;
        const char* notice;
    };
    // Results -1 to -6 each have their own text under the title t428. Both 0 and -7 show the unit
    // under t431, and the unit is counted from one there: the answer carries 2 and the text reads
    // "unit 3".
    const Case cases[] = {
        {-1, "t5852", "t428/t5852"}, {-2, "t5866", "t428/t5866"}, {-3, "t5853", "t428/t5853"},
        {-4, "t5869", "t428/t5869"}, {-5, "t5870", "t428/t5870"}, {-6, "t5875", "t428/t5875"},
        {0, "unit 3", "t431/unit 3"}, {-7, "unit 3", "t431/unit 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        Open(CNPlayMatchDlg::kIndex);
        // The same answer is sent twice in each round. With the menu open its text changes and no
        // notice appears; with the menu gone the text arrives as a notice.
        DispatchRecord(GAMEMSG_RESPONSE_PLAYMATCH_RESULT, sBlackArmyApplyAnswer{c.result, 2});
        ASSERT_NE(Match(), nullptr);
        EXPECT_STREQ(Match()->GetText()->GetStoredText(), c.text);
        EXPECT_TRUE(Notices().empty());
        Open(CNPlayMatchDlg::kIndex);  // closes it
        // Without this the menu could still be found, and the second answer would not be tested
        // against a closed menu.
        ProcessDeletes();
        ASSERT_EQ(Match(), nullptr);
        DispatchRecord(GAMEMSG_RESPONSE_PLAYMATCH_RESULT, sBlackArmyApplyAnswer{c.result, 2});
        EXPECT_EQ(Notices(), std::vector<std::string>{c.notice});
        // Notices pile up in the notify window, so they are emptied here; otherwise the next
        // round's check that there are none would fail.
        Notify()->clTexts.clear();
    }
}

TEST_F(PlayMatchTest, TheMVPWindowListsTheWarMapsAndAsksByPosition) {
    // The maps are named before the window opens because its list is checked straight after. Map
    // 180 becomes entry 0 and map 194 becomes entry 14.
    for (SI32 i = 0; i < 15; ++i) NameMap(180 + i, ("War " + std::to_string(i)).c_str());
    Open(CNBlackArmyMVPDlg::kIndex);
    ASSERT_NE(MVP(), nullptr);
    ASSERT_EQ(MVP()->GetMaps()->GetCount(), 15);
    EXPECT_STREQ(MVP()->GetMaps()->GetItemText(0), "War 0");
    EXPECT_STREQ(MVP()->GetMaps()->GetItemText(14), "War 14");
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], MsgBuilder(GAMEMSG_REQUEST_BLACKARMY_MVP).I32(0).Bytes());
    // Opening has already sent one request, for position 0. Choosing an entry sends another, which
    // carries the position in the list, 14, and not the map index 194.
    ASSERT_TRUE(MVP()->GetMaps()->SetCurSel(14, true));
    ASSERT_EQ(client->sent.size(), 2u);
    EXPECT_EQ(client->sent[1], MsgBuilder(GAMEMSG_REQUEST_BLACKARMY_MVP).I32(14).Bytes());
    // Read as a Windows colour value, 255 is pure red, and 700 is the bold font weight.
    EXPECT_EQ(MVP()->GetWarLose()->m_uiTextColor, 255u);
    EXPECT_EQ(MVP()->GetWarLose()->m_siFontWeight, 700);
    EXPECT_STREQ(MVP()->GetWarLose()->GetStoredText(), "t5874");
    Open(CNBlackArmyMVPDlg::kIndex);  // a second open closes it
    ProcessDeletes();
    EXPECT_EQ(MVP(), nullptr);
}

TEST_F(PlayMatchTest, TheRankingHasFiveRowsBlankWhereNobodyScored) {
    Open(CNBlackArmyMVPDlg::kIndex);
    // Scores of 0 and -1 both blank their row, but the row keeps its place: the third entry still
    // shows rank 3 instead of moving up to 2.
    Ranking({10, 0, 7, 0, -1});
    EXPECT_EQ(Rows(MVP()->GetList(), 3),
              (std::vector<std::string>{"1|10|name 1", "||", "3|7|name 3", "||", "||"}));
    EXPECT_FALSE(MVP()->GetWarLose()->IsShown());
    // With no score above zero the five rows stay and the lost-war text appears. The next answer
    // shows that a single score, even in the last row, hides it again.
    Ranking({0, 0, 0, 0, 0});
    EXPECT_EQ(MVP()->GetList()->GetRowCount(), 5);
    EXPECT_TRUE(MVP()->GetWarLose()->IsShown());
    Ranking({0, 0, 0, 0, 4});
    EXPECT_FALSE(MVP()->GetWarLose()->IsShown());
    // names filling their 20 bytes end there
    sBlackArmyMVPAnswer full{};
    // Row 0 needs a score, or it would be blank and its name would not show. The fill covers all
    // five names without a terminator, so a read that ran past the first name's 20 bytes would
    // give a longer text.
    full.siScore[0] = 1;
    std::memset(full.szName, 'n', sizeof full.szName);
    DispatchRecord(GAMEMSG_RESPONSE_BLACKARMY_MVP, full);
    EXPECT_EQ(std::string(MVP()->GetList()->GetText(0, 2)), std::string(20, 'n'));
}

}  // namespace
