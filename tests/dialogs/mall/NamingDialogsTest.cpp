// The naming quest list and the title choice over a fixture naming table with the naming switch on.
#include <gtest/gtest.h>

#include "NLib/CountrySwitches.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/protocol/Msg7900EventQuest.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltNamingQuestManager.h"
#include "common/systems/cltQuestManager.h"
#include "dialogs/mall/events/NamingDialogs.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "tests/dialogs/mall/MallFixture.h"

namespace {

using malltest::MallFixture;

// Checks the naming quest list and the title choice against a small table of three quest types
// written to the game folder. SetUp writes layouts and table files, loads the naming manager from
// them and registers the one item a quest asks for. The tests then set the player's level per type
// in siNamingLevel, open a window and compare its rows, its texts and the requests it sends.
// Levels have to be set before the window opens, because the rows are compared straight after
// opening.
class NamingDialogsTest : public MallFixture {
protected:
    void SetUp() override {
        MallFixture::SetUp();
        malltest::WriteMallLayout(CNNamingQuestListDlg::Layout());
        malltest::WriteMallLayout(CNSelectNamingDlg::Layout());
        // The texts the windows put together: names for the three types, explanation patterns
        // whose # marks are replaced by amount, target and title, and the words for the bonuses.
        LoadTextTable({{10089, "Hunt"}, {10090, "Gather"}, {10091, "Third"}, {10098, "kill #NUM# #NAME# for #TITLE#"},
                       {10099, "bring #NUM# #NAME# for #TITLE#"}, {4399, "atk"}, {4400, "def"}, {8431, "t8431"},
                       {8432, "t8432"}, {10155, "t10155"}});
        const UI32 area = client->uiServiceArea;  // the naming table is read as the fixture reads it
        client->uiServiceArea = 0;
        client->SetCountrySwitch(Switch_NamingQuest, true);
        // type 0 hunts (levels 1 to 3), type 1 gathers (one level), type 2 has a third category (one
        // level); the manager keeps a record for every level up to the highest, so a type's rows end
        // only at its highest level
        testsupport::WriteTable("Quest\\NamingQuest.txt", "<data>\ntype\tfile\tkind\n0\tHunter\t1\n1\tGather\t2\n"
                                                          "2\tThird\t3\n");
        const char* head = "<data>\nlevel\ttitle\tg\ttarget\tcount\tdesc\tb1\tb2\tb3\tb4\n";
        // The columns b1 to b4 are bonuses. Level 1 has 5 in b1, shown as "atk5% ", and Gather has
        // 9 in b2, shown as "def9% ". A zero adds no text.
        testsupport::WriteTable("Quest\\Naming\\Hunter.txt", std::string(head) +
                                                                 "1\tPup\t0\tKIND_NONE\t10\tHunt pups\t5\t0\t0\t0\n"
                                                                 "2\tDog\t0\tKIND_NONE\t20\tHunt dogs\t5\t7\t0\t0\n"
                                                                 "3\tWolf\t0\tKIND_NONE\t30\tHunt wolves\t0\t0\t0\t0\n");
        testsupport::WriteTable("Quest\\Naming\\Gather.txt",
                                std::string(head) + "1\tPicker\t1\t5030\t3\tPick\t0\t9\t0\t0\n");
        testsupport::WriteTable("Quest\\Naming\\Third.txt", std::string(head) + "1\tOdd\t0\t0\t1\tOdd one\t0\t0\t0\t0\n");
        naming = client->Install(MainManagerMember<cltNamingQuestManager>(), new cltNamingQuestManager());
        // Has to run after the files are written and before the area is put back on the next line.
        naming->LoadNamingQuest(cltNamingQuestManager::kListFile);
        client->uiServiceArea = area;
        // The Gather quest names item 5030 as its target, and the window takes the name "Herb"
        // from this record.
        AddItemOfType(5030, 1);
    }
    void AddItemOfType(SI32 unique, SI32 type) {
        cltItem item;
        item.InitUnique(unique);
        items->AddItemInfo(0, 0, "Herb", type, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0, nullptr, false, 0);
    }
    cltCharClient* Me() { return MainManager<cltCharManager>(client)->GetCharClient(PLAYER_CHAR_ID); }
    // Joins a row's cells with "|" so that a whole list can be compared at once. A cell without
    // text becomes empty, which gives the double bar in "Gather|Picker||1".
    static std::vector<std::string> Rows(CListBox* list, SI16 columns) {
        std::vector<std::string> out;
        for (SI16 r = 0; r < list->GetRowCount(); ++r) {
            std::string row;
            for (SI16 c = 0; c < columns; ++c) row += std::string(c ? "|" : "") + (list->GetText(r, c) ? list->GetText(r, c) : "");
            out.push_back(row);
        }
        return out;
    }
    cltNamingQuestManager* naming = nullptr;
};

TEST_F(NamingDialogsTest, TheListHoldsTheNextLevelOfEveryUnfinishedType) {
    // Level 1 of type 0 is done, so its row offers level 2: the type's name, the next title "Dog",
    // the present title "Pup" and the level.
    Me()->siNamingLevel[0] = 1;
    Me()->siNamingLevel[2] = 1;  // finished
    auto* d = Open<CNNamingQuestListDlg>();
    ASSERT_NE(d, nullptr);
    // type 1 at level 0 has no column 2
    EXPECT_EQ(Rows(d->GetList(), 4), (std::vector<std::string>{"Hunt|Dog|Pup|2", "Gather|Picker||1"}));
    // The data stored with a row is its quest type. It is needed because finished types are left
    // out, so row number and type can differ.
    EXPECT_EQ(d->GetList()->GetItemData(0, 1), 0);
    EXPECT_EQ(d->GetList()->GetItemData(1, 3), 1);

    Me()->siNamingLevel[0] = 3;  // every level done
    // The level changed while the window was open, so the test closes it, pumps and opens it again
    // to get a new list.
    d->OnEvent(EVENT_BUTTON_CLICKED, 0);
    Pump();
    d = Open<CNNamingQuestListDlg>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Rows(d->GetList(), 4), (std::vector<std::string>{"Gather|Picker||1"}));
}

TEST_F(NamingDialogsTest, ARowShowsItsTargetExplanationAndBonuses) {
    auto* d = Open<CNNamingQuestListDlg>();
    ASSERT_NE(d, nullptr);
    // No level is set here, so the three types stand at level 0 and each offers its first level.
    ASSERT_EQ(d->GetList()->GetRowCount(), 3);  // Hunt, Gather, Third
    d->ShowLevelInfo(1);
    EXPECT_EQ(d->TextOf(CNNamingQuestListDlg::ID_TITLE), "Pick");
    EXPECT_EQ(d->TextOf(CNNamingQuestListDlg::ID_NAMING), "Picker");
    EXPECT_EQ(d->TextOf(CNNamingQuestListDlg::ID_TARGET), "Herb");
    EXPECT_EQ(d->TextOf(CNNamingQuestListDlg::ID_COUNT), "3");
    EXPECT_EQ(d->TextOf(CNNamingQuestListDlg::ID_EXPLAIN), "bring 3 Herb for Picker");
    EXPECT_EQ(d->TextOf(CNNamingQuestListDlg::ID_BONUS), "def9% ");
    d->ShowLevelInfo(0);
    EXPECT_EQ(d->TextOf(CNNamingQuestListDlg::ID_BONUS), "atk5% ");
    // A result of 0 from rfind means the text starts with this pattern. The rest of the sentence
    // is not compared.
    EXPECT_EQ(d->TextOf(CNNamingQuestListDlg::ID_EXPLAIN).rfind("kill 10 ", 0), 0u);
    // a third category fills only the names and the bonuses
    d->ShowLevelInfo(2);
    EXPECT_EQ(d->TextOf(CNNamingQuestListDlg::ID_NAMING), "Odd");
    EXPECT_EQ(d->TextOf(CNNamingQuestListDlg::ID_EXPLAIN), "");
    // The 10 is left over from the Hunt row shown just before, since the third type's own count is
    // 1. The check depends on that order of calls.
    EXPECT_EQ(d->TextOf(CNNamingQuestListDlg::ID_COUNT), "10");
    EXPECT_EQ(d->TextOf(CNNamingQuestListDlg::ID_BONUS), "");
    EXPECT_EQ(d->GetSelectedType(), 2);
    EXPECT_EQ(d->GetSelectedLevel(), 1);
}

TEST_F(NamingDialogsTest, StartNeedsAChosenRowThenSendsItsTypeAndLevel) {
    auto* d = Open<CNNamingQuestListDlg>();
    ASSERT_NE(d, nullptr);
    // Without a chosen row the click plays the failure sound and sends nothing.
    d->OnEvent(EVENT_BUTTON_CLICKED, CNNamingQuestListDlg::ID_START);
    EXPECT_TRUE(Sent(GAMEMSG_REQUEST_NAMINGQUEST_START).empty());
    EXPECT_EQ(client->sounds, (std::vector<SI32>{client->GetUniqueFromHash("SOUND_EFFECT_FAILURE")}));
    d->ShowLevelInfo(1);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNNamingQuestListDlg::ID_START);
    const auto sent = Sent(GAMEMSG_REQUEST_NAMINGQUEST_START);
    ASSERT_EQ(sent.size(), 1u);
    // The last eight bytes are the type and the level, both 1 for the chosen Gather row.
    EXPECT_EQ(sent[0], (std::vector<UI8>{13, 0, 0, 0x78, 0x1E, 1, 0, 0, 0, 1, 0, 0, 0}));
    // The window stays open after the request, so a refusal can still be shown in its explanation
    // text.
    EXPECT_EQ(client->GetDialog(CNNamingQuestListDlg::kIndex), d);
    d->SetQuestExplain("refused");
    EXPECT_EQ(d->TextOf(CNNamingQuestListDlg::ID_EXPLAIN), "refused");
}

TEST_F(NamingDialogsTest, AGoingOpenNamingQuestIsReported) {
    client->Install(MainManagerMember<cltQuestManager>(), new cltQuestManager(PROGRAMMODE_MAPEDIT, 0));
    cltPersonQuestInfo& q = Me()->GetPersonInfo()->clQuestInfo;
    // Puts quest 7 in slot 20 with a condition that opening this window fulfils. It must be set up
    // before Open, which sends the report; the slot, the quest and the value 4 come back in it.
    q.clQuest[20].siCurQuestUnique = 7;
    q.clNamingQuestInfo.clClearCond.siKind = CNNamingQuestListDlg::kOpenNamingQuest;
    q.clNamingQuestInfo.clClearCond.siPara1 = 4;
    ASSERT_NE(Open<CNNamingQuestListDlg>(), nullptr);
    const auto sent = Sent(GAMEMSG_REQUEST_QUEST_PROGRESS);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::vector<UI8>{15, 0, 0, 0x46, 0x16, 20, 0, 7, 0, 126, 0, 4, 0, 0, 0}));
}

TEST_F(NamingDialogsTest, TheTitleChoiceListsEveryEarnedLevelAndSends) {
    Me()->siNamingLevel[0] = 3;
    auto* d = Open<CNSelectNamingDlg>();
    ASSERT_NE(d, nullptr);
    // Level 3 earns the titles of levels 1 to 3, listed from the highest down.
    EXPECT_EQ(Rows(d->GetList(), 2), (std::vector<std::string>{"Wolf|3", "Dog|2", "Pup|1"}));
    d->OnEvent(EVENT_BUTTON_CLICKED, CNSelectNamingDlg::ID_SELECT);  // no row: closes only
    Pump();
    EXPECT_TRUE(Sent(GAMEMSG_REQUEST_NAMINGQUEST_SETNAMING).empty());
    EXPECT_EQ(client->GetDialog(CNSelectNamingDlg::kIndex), nullptr);

    d = Open<CNSelectNamingDlg>();
    ASSERT_NE(d, nullptr);
    // Row 1 is "Dog", so the request carries type 0 and level 2.
    d->GetList()->SetSelectIndex(1);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNSelectNamingDlg::ID_SELECT);
    Pump();
    d = Open<CNSelectNamingDlg>();
    ASSERT_NE(d, nullptr);
    // A row is selected here too, yet the reset button sends zero for both type and level.
    d->GetList()->SetSelectIndex(0);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNSelectNamingDlg::ID_RESET);
    Pump();
    EXPECT_EQ(client->GetDialog(CNSelectNamingDlg::kIndex), nullptr);
    const auto sent = Sent(GAMEMSG_REQUEST_NAMINGQUEST_SETNAMING);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (std::vector<UI8>{13, 0, 0, 0x7A, 0x1E, 0, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(sent[1], (std::vector<UI8>{13, 0, 0, 0x7A, 0x1E, 0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
