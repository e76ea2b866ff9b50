// The world list: its row order, icons and information texts, the row buttons' places, the refresh
// from fresh records, and entering a world.
#include <cstring>
#include <string>
#include <vector>

#include "common/records/DialogIndexSocial.h"
#include "common/protocol/FrontMsg.h"
#include "dialogs/entry/CNSelectWorldListDlg.h"
#include "dialogs/entry/EntryFamily.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "tests/dialogs/entry/EntryFixture.h"

namespace {

// Only `number` has to be given. Braced rows fill the fields in this order, so `{1, 0, 1,
// "Closed", "Shut"}` is load 0 and state 1, while a braced status record puts the state before the
// load.
struct sWorld {
    UI16 number;
    UI16 load = 0;
    UI16 state = 0;
    const char* name = nullptr;  // "W<number>" when null
    const char* title = "";
};

// Everything the tests look up later derives from the number: world 1 gets key 1001, port 7001
// and, with no name given, the name "W1". The record starts zeroed, so a name shorter than its
// field stays terminated.
sWorldInfo Record(const sWorld& w) {
    sWorldInfo r{};
    r.uiWorldNo = w.number;
    const std::string name = w.name ? w.name : "W" + std::to_string(w.number);
    std::memcpy(r.szName, name.data(), std::min(name.size(), sizeof r.szName));
    r.uiWorldKey = 1000u + w.number;
    std::snprintf(r.szIP, sizeof r.szIP, "10.0.0.%d", w.number);
    r.uiPort = static_cast<UI16>(7000 + w.number);
    r.stStatus.uiLoad = w.load;
    r.stStatus.uiState = w.state;
    std::memcpy(r.szTitle, w.title, std::strlen(w.title));
    return r;
}

// The list as answer 1002 fills it.
void LoadList(NWorldList& list, const std::vector<sWorld>& worlds) {
    // The records take the same path as a real answer, written into a message by one list and
    // parsed out of it by the other, so the tests run on what survives that trip.
    NWorldList server;
    // List indexes start at 1, whereas dialog rows start at 0: the first world is `GetByIndex(1)`
    // but `GetRow(0)`.
    for (size_t i = 0; i < worlds.size(); ++i) server.SetRecord(static_cast<SI32>(i + 1), Record(worlds[i]));
    std::vector<UI8> msg(NWorldList::kMaxListMsgSize);
    ASSERT_GT(server.BuildList(FRONTMSG_WORLDLIST, msg.data(), msg.size()), 0u);
    ASSERT_TRUE(list.LoadList(msg.data()));
}

std::vector<UI16> Numbers(const std::vector<sWorldInfo>& rows) {
    std::vector<UI16> out;
    for (const sWorldInfo& r : rows) out.push_back(r.uiWorldNo);
    return out;
}

std::vector<sWorld> Ascending(int count) {
    std::vector<sWorld> worlds;
    for (int n = 1; n <= count; ++n) worlds.push_back({static_cast<UI16>(n)});
    return worlds;
}

// Each test starts with a dialog built for the English service area but not yet shown or filled.
// Tests put worlds into the client's list first and then call `Show()`, which makes the rows.
class WorldListDialogTest : public entrytest::EntryFixture {
protected:
    void SetUp() override {
        EntryFixture::SetUp();
        // Must come before `Build`, because the places of the row buttons depend on the area at
        // that time.
        client->uiServiceArea = ConstServiceArea_English;
        dlg = Build<CNSelectWorldListDlg>(CNSelectWorldListDlg::kIndex);
        ASSERT_NE(dlg, nullptr);
    }
    void Worlds(const std::vector<sWorld>& worlds) { LoadList(client->clWorldList, worlds); }
    // Calls the dialog's handler directly with the row's button as the sender. Event 0 is a click
    // and 1 a double click.
    void Click(SI32 row, SI32 event) { dlg->Notify(event, 0, dlg->GetRowButton(row)); }

    CNSelectWorldListDlg* dlg = nullptr;
};

// With the switch on, rows go by rising load and those of load 0 follow the loaded ones: 100, 200,
// 300 give worlds 3, 5, 2, then 4 and 1. World 11 would lead with its load of 50, but its last
// place overrides the sort.
TEST(WorldRowOrder, WorldElevenGoesLastAndSwitch38OrdersByLoad) {
    NWorldList list;
    LoadList(list, Ascending(13));
    EXPECT_EQ(Numbers(OrderWorldRows(list, false, nullptr)),
              (std::vector<UI16>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 11}));

    // loads: 1 none, 2 300, 3 100, 4 none, 11 50 (stays last), 5 200
    LoadList(list, {{1, 0}, {2, 300}, {3, 100}, {4, 0}, {5, 200}, {11, 50}});
    // (an exchange sort: the worlds of load 0 need not keep their list order)
    EXPECT_EQ(Numbers(OrderWorldRows(list, true, nullptr)), (std::vector<UI16>{3, 5, 2, 4, 1, 11}));
    // the login answer's world moves to the top ...
    EXPECT_EQ(Numbers(OrderWorldRows(list, true, "W2")), (std::vector<UI16>{2, 3, 5, 4, 1, 11}));
    // ... unless it is in the last row, or no name matches exactly
    EXPECT_EQ(Numbers(OrderWorldRows(list, true, "W11")), (std::vector<UI16>{3, 5, 2, 4, 1, 11}));
    // "W" begins the name of every world here, so a prefix comparison would wrongly move a row.
    EXPECT_EQ(Numbers(OrderWorldRows(list, true, "W")), (std::vector<UI16>{3, 5, 2, 4, 1, 11}));
    // without switch 38 the login world stays where it is
    EXPECT_EQ(Numbers(OrderWorldRows(list, false, "W2")), (std::vector<UI16>{1, 2, 3, 4, 5, 11}));
}

TEST(WorldRowOrder, IconFramesAndInformationTexts) {
    // State 0 goes by load: frame 1 starts at 1500 and frame 2 at 2500, or at 800 and 1500 with
    // `china` set. State 2 gives frame 3, and states 1 and 3 give frame 0 even at load 3000. The 9
    // passed in is the current frame, which state 7 hands back.
    struct Case {
        UI16 state, load;
        bool china;
        SI32 frame;
    } cases[] = {
        {0, 1499, false, 0}, {0, 1500, false, 1}, {0, 2500, false, 2}, {0, 1500, true, 2},
        {0, 799, true, 0},   {0, 800, true, 1},   {1, 3000, false, 0}, {2, 0, false, 3},
        {2, 0, true, 3},     {3, 3000, false, 0}, {7, 3000, false, 9},  // any other state keeps the frame
    };
    for (const Case& c : cases)
        EXPECT_EQ(WorldIconFrame({0, c.state, c.load}, c.china, 9), c.frame) << c.state << " " << c.load;

    // The upper bounds belong to the lower step: 500000 still gives 1130 and 500001 gives 1129. A
    // negative crowd falls in the lowest step.
    const std::pair<SI32, SI32> texts[] = {{-5, 1130},     {500000, 1130},  {500001, 1129},  {1000001, 1128},
                                           {2000000, 1128}, {2000001, 1127}, {5000000, 1127}, {5000001, 1126}};
    for (const auto& [crowd, text] : texts) EXPECT_EQ(WorldInfoTextNumber(crowd), text) << crowd;
}

TEST_F(WorldListDialogTest, RowButtonsSitByTheServiceArea) {
    // Row 13 exists, hidden, before any world is loaded: the buttons come with the dialog, and
    // filling the list only shows them.
    CIconButton* row = dlg->GetRowButton(13);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_siX, 346);
    EXPECT_EQ(row->m_siY, 168);
    EXPECT_EQ(row->m_siWidth, 212);
    EXPECT_FALSE(row->IsShown());
    EXPECT_EQ(row->GetUserValue(), 13);
    EXPECT_FALSE(dlg->IsShown());
    EXPECT_EQ(dlg->GetCloseButton(), nullptr);  // the layout asks for one; the dialog has none

    // A changed area needs a new dialog, so the old one is closed and `dlg` is taken again from
    // `Build`.
    client->CloseDialog(CNSelectWorldListDlg::kIndex);
    client->uiServiceArea = 0;
    // Set before `Build`, as the button's caption is checked without the dialog being shown.
    Texts("5729\tGo\n");
    dlg = Build<CNSelectWorldListDlg>(CNSelectWorldListDlg::kIndex);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->GetRowButton(13)->m_siX, 265);
    EXPECT_EQ(dlg->GetRowButton(13)->m_siY, 101);
    EXPECT_EQ(dlg->GetRowButton(13)->m_siHeight, 33);
    EXPECT_STREQ(dlg->GetEnterButton()->GetText(), "Go");
}

TEST_F(WorldListDialogTest, ShowFillsTheRowsAndTheKeptRowsTexts) {
    Texts("1130\t%s crowd %I64d/%I64d\n");
    std::vector<sWorld> worlds = Ascending(13);
    worlds[0].title = "First";
    Worlds(worlds);

    dlg->Show();
    EXPECT_TRUE(dlg->IsShown());
    EXPECT_EQ(dlg->GetRowCount(), 13);
    // World 11 is moved behind 13, so it stands in row 12, the last one filled.
    EXPECT_EQ(dlg->GetRow(12)->uiWorldNo, 11);
    for (SI32 i = 0; i < 13; ++i) EXPECT_TRUE(dlg->GetRowButton(i)->IsShown()) << i;
    EXPECT_FALSE(dlg->GetRowButton(13)->IsShown());
    EXPECT_STREQ(dlg->GetRowButton(12)->GetText(), "[ W11 ]");
    // No row was clicked: showing the dialog writes the text of the selected row, which is row 0
    // at first. The world's title fills the `%s`.
    EXPECT_STREQ(dlg->GetInfoBox()->GetText(), "First crowd 0/0");

    // Hiding drops the rows but not the selected row number, so a later `Show()` has to check that
    // number against the new list.
    dlg->Hide();
    EXPECT_FALSE(dlg->HasRows());
    EXPECT_FALSE(dlg->IsShown());
}

TEST_F(WorldListDialogTest, AKeptRowPastAShorterListBecomesTheFirst) {
    Worlds(Ascending(13));
    dlg->Show();
    Click(12, 0);
    EXPECT_EQ(dlg->GetSelectedRow(), 12);
    dlg->Hide();
    EXPECT_EQ(dlg->GetSelectedRow(), 12);  // kept between openings

    // Row 12 is still selected here, but three worlds fill only rows 0 to 2.
    Worlds(Ascending(3));
    dlg->Show();
    EXPECT_EQ(dlg->GetSelectedRow(), 0);
    dlg->Notify(0, 0, dlg->GetEnterButton());  // enters the first world, not a row past the list
    EXPECT_FALSE(dlg->IsShown());
    EXPECT_STREQ(client->szSelectedWorldName, "W1");
}

TEST_F(WorldListDialogTest, FreshRecordsReplaceTheRowOfTheirKeyAndTheIconsFollow) {
    Worlds({{1, 100}, {2, 100}});
    dlg->Show();
    EXPECT_EQ(dlg->GetRowButton(1)->GetIconFrame(), 0);
    // Changing a copy of the record keeps its key, 1002, by which the dialog finds the row to
    // replace.
    sWorldInfo second;
    ASSERT_TRUE(client->clWorldList.GetByIndex(2, &second));
    // State 2 with the load unchanged, so the move from frame 0 to 3 can come only from the state.
    second.stStatus = {0, 2, 100};
    client->clWorldList.SetRecord(2, second);
    // The dialog stays open: `Action()` alone brings in the new record, with no second `Show()`.
    dlg->Action();
    EXPECT_EQ(dlg->GetRow(1)->stStatus.uiState, 2);
    EXPECT_EQ(dlg->GetRowButton(1)->GetIconFrame(), 3);
    EXPECT_EQ(dlg->GetRow(0)->stStatus.uiState, 0);
}

TEST_F(WorldListDialogTest, AClickShowsTheRowAndADoubleClickEntersWhereTheAccountMay) {
    Texts("1130\t%s %I64d %I64d\n");
    Worlds({{1, 0, 1, "Closed", "Shut"}, {2, 0, 0, "Open", ""}});
    // Without this flag a world of state 1 can be selected but not entered.
    client->bWorldListFlag = false;
    dlg->Show();
    Click(0, 0);
    EXPECT_STREQ(dlg->GetExplainBox()->GetText(), "");
    EXPECT_STREQ(dlg->GetInfoBox()->GetText(), "Shut 0 0");
    // an empty short title clears both boxes
    Click(1, 0);
    EXPECT_STREQ(dlg->GetExplainBox()->GetText(), "");
    EXPECT_STREQ(dlg->GetInfoBox()->GetText(), "");

    Click(0, 1);  // state 1, unprivileged: nothing
    EXPECT_TRUE(dlg->IsShown());
    EXPECT_STREQ(client->szSelectedWorldName, "");

    client->bWorldListFlag = true;
    Click(0, 1);
    EXPECT_FALSE(dlg->IsShown());
    EXPECT_FALSE(dlg->HasRows());
    EXPECT_STREQ(client->szSelectedWorldName, "Closed");
    EXPECT_STREQ(client->szGameServerIP, "10.0.0.1");
    EXPECT_EQ(client->uiGameServerPort, 7001);
    sWorldInfo expected;
    ASSERT_TRUE(client->clWorldList.GetByIndex(1, &expected));
    // Compares all bytes, so the selected world has to be a full copy of the list's record, not
    // just its name, address and port.
    EXPECT_EQ(std::memcmp(&client->clSelectedWorld, &expected, sizeof expected), 0);
}

TEST_F(WorldListDialogTest, KoreaSetsTheAgeGradeFromTheWorldsName) {
    // Set after the dialog was built, so the Korean rule has to be looked up when the dialog is
    // shown or clicked.
    client->uiServiceArea = ConstServiceArea_Korea;
    Worlds({{1, 0, 0, "Gaia(18\xBC\xBC)"}, {2, 0, 0, "Gaia(18)"}});
    dlg->Show();
    // This click comes first so that the 1 expected after the second proves a reset: a name whose
    // number lacks the two bytes before the bracket must not leave the earlier 18 standing.
    Click(0, 0);
    EXPECT_EQ(client->siHourCounter, 18);
    Click(1, 0);
    EXPECT_EQ(client->siHourCounter, 1);
}

TEST_F(WorldListDialogTest, TheFamilyAnswersTheLoginRoadFromTheRealDialog) {
    auto* dialogs = dynamic_cast<cltEntryFamilyDialogs*>(&client->GetEntryDialogs());
    ASSERT_NE(dialogs, nullptr);
    // Existing means built, not visible, so this holds while the next check is false.
    EXPECT_TRUE(dialogs->WorldListExists());
    EXPECT_FALSE(dialogs->IsWorldListShown());
    Worlds(Ascending(2));
    // Has to go through the dialog's own filling, not merely make it visible, for the two rows to
    // be there.
    dialogs->ShowWorldList();
    EXPECT_TRUE(dialogs->IsWorldListShown());
    EXPECT_EQ(dlg->GetRowCount(), 2);
    client->CloseDialog(CNSelectWorldListDlg::kIndex);
    EXPECT_FALSE(dialogs->WorldListExists());
}

TEST_F(WorldListDialogTest, TheGamePanelsAreTheDialogsBuiltAtTheirRows) {
    auto* dialogs = dynamic_cast<cltEntryFamilyDialogs*>(&client->GetEntryDialogs());
    ASSERT_NE(dialogs, nullptr);
    // 195 is the number under which the family finds the `DLG_CHAT` dialog, and it answers false
    // until that dialog is built.
    EXPECT_FALSE(dialogs->PanelExists(195));
    dialogs->ShowPanel(195);  // nothing to show
    client->CreateInterface(DLG_CHAT, true);
    ASSERT_TRUE(dialogs->PanelExists(195));
    // Hidden first, so that the panel being shown at the end is the work of `ShowPanel`.
    client->GetDialog(DLG_CHAT)->Show(false);
    EXPECT_FALSE(dialogs->IsPanelShown(195));
    dialogs->ShowPanel(195);
    EXPECT_TRUE(dialogs->IsPanelShown(195));
}

}  // namespace
