// The guild dungeon list with its reward tiers, and the application for a dungeon map with the
// applicants' order, the question and its answer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/records/DialogIndexMenus.h"
#include "common/items/cltGuildDungeonItemInfo.h"
#include "common/protocol/Msg2900GuildBodies.h"
#include "common/protocol/Msg2900GuildInfoBodies.h"
#include "common/records/cltNameValueTable.h"
#include "dialogs/social/guild/CNGuildDungeonDlg.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/social/GuildInfoFixture.h"

namespace {

using guildinfotest::GuildInfoFixture;
using testsupport::MsgBuilder;

// Record fills the reward table, ListDungeons plays the server's list answer, and Choose picks a
// row in the dungeon list. The reward tests need them in that order, because the tiers are looked
// up when a row is chosen.
class GuildDungeonTest : public GuildInfoFixture {
protected:
    void SetUp() override {
        GuildInfoFixture::SetUp();
        // The pointer is kept so that Record can change the very table installed in the client.
        table = client->Install(MainManagerMember<cltGuildDungeonItemInfo>(), new cltGuildDungeonItemInfo());
    }
    CNGuildDungeonDlg* Dungeons() { return Dlg<CNGuildDungeonDlg>(CNGuildDungeonDlg::kIndex); }
    CNGuildDungeonApplyDlg* Apply() { return Dlg<CNGuildDungeonApplyDlg>(CNGuildDungeonApplyDlg::kIndex); }
    // Both vectors need at least five entries, since the loop reads five from each.
    void Record(SI32 slot, SI32 map, SI32 item, std::vector<SI32> bounds, std::vector<SI32> counts) {
        auto* r = new cltGuildDungeonItem{};
        r->siKey = map;
        r->siValue = item;
        for (size_t j = 0; j < 5; ++j) {
            r->siLimit[j] = bounds[j];
            r->siItem[j] = counts[j];
        }
        // The table's slot owns its record, so the old one is freed before the pointer is
        // replaced. A slot can be filled again this way.
        delete table->pclInfo[slot];
        table->pclInfo[slot] = r;
    }
    void NameItem(SI32 unique, const char* name) {
        cltItem item;
        item.InitUnique(unique);
        items->AddItemInfo(0, 0, name, 1, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0, nullptr, false, 0);
    }
    void ListDungeons(const std::vector<SI32>& maps) {
        sGuildDungeonListAnswer list{};
        for (size_t i = 0; i < maps.size(); ++i) {
            list.siMapIndex[i] = maps[i];
            std::snprintf(list.szGuild[i], sizeof list.szGuild[i], "G%d", static_cast<int>(i));
            list.siAmount[i] = static_cast<SI32>(10 * i);
            // The amount of money lies beyond 32 bits, so a value cut down on its way to the list
            // would show. Entry 3 gets guild G3, amount 30 and money 5000000003.
            list.siMoney[i] = 5000000000LL + static_cast<SI64>(i);
        }
        DispatchRecord(GAMEMSG_RESPONSE_GUILDDUNGEON_LIST, list);
    }
    void Choose(SI16 row) {
        // A failed assertion here leaves only this helper, and the calling test goes on. The event
        // is sent by hand after the selection, because the dialog reads the selected row when it
        // handles the event.
        ASSERT_TRUE(Dungeons()->GetDungeons()->SetSelectIndex(row));
        Dungeons()->OnEvent(24, CNGuildDungeonDlg::ID_DUNGEONS);
    }
    cltGuildDungeonItemInfo* table = nullptr;
};

TEST_F(GuildDungeonTest, TheListAsksOnceAndMakesARowForEachPositiveMap) {
    NameMap(40, "Den");
    NameMap(41, "Pit");
    Dungeons();
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], MsgBuilder(GAMEMSG_REQUEST_GUILDDUNGEON_LIST).I32(0).Bytes());
    // The entries with maps 0 and -3 are left out, but the others keep the data of their own
    // index: Pit is the second row and still shows G3 and 30.
    ListDungeons({40, 0, -3, 41});
    EXPECT_EQ(Rows(Dungeons()->GetDungeons(), 4),
              (std::vector<std::string>{"Den|G0|0|5000000000", "Pit|G3|30|5000000003"}));
    // The row data holds the map, so row 1 gives 41 although that map stood at index 3 of the
    // answer.
    EXPECT_EQ(Dungeons()->GetDungeons()->GetItemData(1, 0), 41);
}

TEST_F(GuildDungeonTest, TheNewerWarSendsTheListToTheSecondWindowOnly) {
    // The switch decides which window the answer goes to, so this dialog stays empty although it
    // is open and has asked.
    client->SetCountrySwitch(Switch_NewGuildHuntMapWar, true);
    Dungeons();
    ListDungeons({40});
    EXPECT_EQ(Dungeons()->GetDungeons()->GetRowCount(), 0);
}

TEST_F(GuildDungeonTest, TheRewardShowsTheTiersOfEveryRecordOfTheMapAndTheLastRecordsItem) {
    NameItem(5010, "Sword");
    NameItem(5020, "Shield");
    // A tier runs from its own bound plus one to the next bound: 0 and 10 give 1 ~ 10, 10 and 20
    // give 11 ~ 20. The fifth has no next bound and shows 40 ~ as it stands.
    Record(0, 40, 5010, {0, 10, 20, 30, 40}, {1, 2, 3, 4, 5});
    Record(7, 41, 5010, {0, 1, 2, 3, 4}, {0, 0, 0, 0, 0});
    Record(9, 40, 5020, {5, 6, 7, 8, 9}, {9, 9, 9, 9, 9});
    Dungeons();
    ListDungeons({40, 42});
    Choose(0);
    // Slots 0 and 9 both belong to map 40 and give five tiers each; slot 7 belongs to map 41 and
    // adds none.
    ASSERT_EQ(Dungeons()->GetTiers()->GetRowCount(), 10);
    const std::vector<std::string> tiers = Rows(Dungeons()->GetTiers(), 2);
    EXPECT_EQ(std::vector<std::string>(tiers.begin(), tiers.begin() + 5),
              (std::vector<std::string>{"1 ~ 10|1", "11 ~ 20|2", "21 ~ 30|3", "31 ~ 40|4", "40 ~|5"}));
    EXPECT_EQ(tiers[5], "6 ~ 6|9");
    // Both matching records name an item, and the one in the higher slot wins: 5020 from slot 9
    // replaces 5010 from slot 0.
    EXPECT_EQ(Dungeons()->GetRewardItem(), 5020);
    EXPECT_STREQ(Dungeons()->GetItemName()->GetStoredText(), "Shield");

    // a map without a record: no tiers, no item
    Choose(1);
    EXPECT_EQ(Dungeons()->GetTiers()->GetRowCount(), 0);
    EXPECT_EQ(Dungeons()->GetRewardItem(), 0);
    EXPECT_STREQ(Dungeons()->GetItemName()->GetStoredText(), "");
}

TEST_F(GuildDungeonTest, TheApplyWindowListsTheFlaggedMapsAndAsksForTheChosenOnesApplicants) {
    NameMap(12, "Cave");
    NameMap(250, "Hollow");
    // GetMapInfo gives a pointer to const, so the cast is needed to flag the map in place. The
    // flags are set before the window opens because its map list is read right after that.
    for (SI32 m : {12, 250}) const_cast<sMapInfo*>(maps->GetMapInfo(m))->bGuildDungeon = 1;
    SetGrade(1);
    Apply();
    ASSERT_EQ(Apply()->GetMaps()->GetCount(), 2);
    EXPECT_STREQ(Apply()->GetMaps()->GetItemText(1), "Hollow");
    EXPECT_EQ(Apply()->GetMaps()->GetItemData(0), 12);
    EXPECT_EQ(Apply()->GetMaps()->GetItemData(1), 250);
    EXPECT_TRUE(Apply()->GetApplyButton()->IsEnabled());
    EXPECT_TRUE(client->sent.empty());
    // Opening the window has sent nothing. Choosing a map asks for that map's applicants, here
    // with the map 250 and not the combo index 1.
    ASSERT_TRUE(Apply()->GetMaps()->SetCurSel(1, true));
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], MsgBuilder(GAMEMSG_REQUEST_GUILDDUNGEON_STATUS).I32(250).Bytes());
    EXPECT_EQ(Apply()->GetChosenMap(), 250);
}

TEST_F(GuildDungeonTest, OnlyAMasterMayApply) {
    for (UI8 grade : {0, 2, 3, 4}) {
        SetGrade(grade);
        EXPECT_FALSE(Apply()->GetApplyButton()->IsEnabled()) << int(grade);
        // The window is destroyed in each round so that the next Apply() builds a new one and
        // judges the button by the new grade.
        client->DestroyInterface(Apply());
    }
}

TEST_F(GuildDungeonTest, ApplicantsFollowTheExchangeOrderAndEmptyNamesMakeNoRow) {
    Apply();
    sGuildDungeonStatusAnswer status{};
    // The equal values show that the order is not stable. Swapping whenever a later value is
    // larger, A5 changes places with B9, then A5 in second place with D9. This leaves B, D, C, A,
    // where a stable sort would keep A before C.
    const char* names[] = {"A", "B", "C", "D", ""};
    const SI32 values[] = {5, 9, 5, 9, 3};
    for (SI32 i = 0; i < 5; ++i) {
        std::snprintf(status.szGuild[i], sizeof status.szGuild[i], "%s", names[i]);
        status.siValue[i] = values[i];
    }
    // Exactly 13 bytes are copied without a terminator, so the row comes out right only if the
    // reader stops at the end of the field.
    std::memcpy(status.szGuild[5], "Thirteenchars", 13);  // a name filling its field
    status.siValue[5] = 1;
    DispatchRecord(GAMEMSG_RESPONSE_GUILDDUNGEON_APPLYLIST, status);
    // the exchanges leave the two nines as B, D and the two fives as C, A
    EXPECT_EQ(Rows(Apply()->GetStatus(), 2),
              (std::vector<std::string>{"B|9", "D|9", "C|5", "A|5", "Thirteenchars|1"}));
}

TEST_F(GuildDungeonTest, ApplyingAsksWithTheMapAndTheAcceptedAnswerNeedsFourBytes) {
    NameMap(12, "Cave");
    const_cast<sMapInfo*>(maps->GetMapInfo(12))->bGuildDungeon = 1;
    SetGrade(1);
    Apply();
    ASSERT_TRUE(Apply()->GetMaps()->SetCurSel(0, true));
    // Choosing the map has already sent a status request. Clearing it lets the checks below count
    // only what the application sends.
    client->sent.clear();
    Apply()->OnEvent(0, CNGuildDungeonApplyDlg::ID_APPLY);
    ASSERT_NE(Question(), nullptr);
    EXPECT_STREQ(Question()->szTitle, "t6735");
    EXPECT_STREQ(Question()->szText, "apply Cave");
    SI32 asked = 0;
    std::memcpy(&asked, QuestionData(), sizeof asked);
    EXPECT_EQ(asked, 12);

    UI8 data[4];
    std::memcpy(data, &asked, sizeof data);
    // One byte is too short for the map and false means the player declined, so neither call sends
    // anything. The accepted answer with all four bytes does.
    Apply()->RetMsgBox(true, 0, data, 1);
    Apply()->RetMsgBox(false, 0, data, 4);
    EXPECT_TRUE(client->sent.empty());
    Apply()->RetMsgBox(true, 0, data, 4);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], MsgBuilder(GAMEMSG_REQUEST_GUILDDUNGEON_APPLY).I32(12).Bytes());

    Apply()->OnEvent(0, CNGuildDungeonApplyDlg::ID_HELP);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t6931/t6930"}));
}

TEST_F(GuildDungeonTest, ASuccessfulApplicationAsksAgainWithTheSuccessSoundAndAFailureNotifies) {
    // The notice window is created up front so that the notices of both answers are collected in
    // it.
    client->CreateInterface(DLG_NOTIFYMSG, false);
    MainManager<cltNameValueTable>(client)->Add("SOUND_EFFECT_SUCCESS", 72);
    MainManager<cltNameValueTable>(client)->Add("SOUND_EFFECT_FAILED", 82);
    NameMap(12, "Cave");
    const_cast<sMapInfo*>(maps->GetMapInfo(12))->bGuildDungeon = 1;
    Apply();
    ASSERT_TRUE(Apply()->GetMaps()->SetCurSel(0, true));
    client->sent.clear();
    // The first field is the outcome and the last the map. Success asks for the status of map 12
    // again, which lets the applicant list show the new entry.
    DispatchRecord(GAMEMSG_RESPONSE_GUILDDUNGEON_APPLY, sGuildDungeonApplyAnswer{1, {}, 12});
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], MsgBuilder(GAMEMSG_REQUEST_GUILDDUNGEON_STATUS).I32(12).Bytes());
    DispatchRecord(GAMEMSG_RESPONSE_GUILDDUNGEON_APPLY, sGuildDungeonApplyAnswer{0, {}, 12});
    // Each outcome looks up its sound by name in the value table, so 72 belongs to the success and
    // 82 to the failure.
    EXPECT_EQ(client->sounds, (std::vector<SI32>{72, 82}));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t6739/dungeon Cave", "t6739/t6748"}));
}

}  // namespace
