// The friend list: opening and closing with its request, the rows of an answer 6210 by group, the
// buttons on a typed name, the warp question and its answer, and the move to another group.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/map/cltMapManager.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg6000Community.h"
#include "common/protocol/Msg6800FriendWarp.h"
#include "client/requests/cltPrivateChatManager.h"
#include "dialogs/social/chat/CNWhisperStoreDlgs.h"
#include "interface/CCheckBox.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "tests/dialogs/social/FriendsFixture.h"

namespace {

// The tests play both sides of the list: clicks and typed names stand for the player, while
// ListBody and Fill stand for the server's answer. Row and Frame read back what the list box then
// holds. Entry i of a body belongs to the friend placed in slot i by Befriend, so the two must be
// set up in the same order.
class FriendListTest : public socialtest::FriendsFixture {
protected:
    // GetMapInfo returns a const record, so the name is written into the map table itself through
    // a cast and stays there for the later lookups of the test.
    void NameMap(SI32 index, const char* name) {
        auto* info = const_cast<sMapInfo*>(maps->GetMapInfo(index));
        std::strncpy(info->szMapName, name, sizeof info->szMapName - 1);
    }
    // The six columns are read as text, in the order name, map, level, home village and the two
    // that follow; an empty cell gives an empty string.
    std::vector<std::string> Row(SI16 row) {
        std::vector<std::string> out;
        for (SI16 c = 0; c < 6; ++c) out.emplace_back(List()->GetList()->GetText(row, c));
        return out;
    }
    SI16 Frame(SI16 row) { return List()->GetList()->GetItem(row, 0)->siImageFrame[0]; }
    // A 6210 body whose entry i carries map 30 + i, level 10 + i, home village, kind and rank.
    std::vector<UI8> ListBody(const std::vector<std::pair<SI32, SI32>>& homeAndKind) {
        // The body starts as zeros, so friends without an entry in homeAndKind carry 0 in all four
        // values.
        std::vector<UI8> b(sizeof(sFriendListBody), 0);
        auto put = [&b](size_t at, SI32 v) { std::memcpy(b.data() + at, &v, sizeof v); };
        for (size_t i = 0; i < homeAndKind.size(); ++i) {
            // The body holds separate arrays of four-byte values, not one record per friend. They
            // begin 400 bytes apart, which is room for 100 friends; entry 1 has its map at 2504,
            // its level at 2904, its home at 3304 and its kind at 3704.
            put(2500 + 4 * i, static_cast<SI32>(30 + i));
            put(2900 + 4 * i, static_cast<SI32>(10 + i));
            put(3300 + 4 * i, homeAndKind[i].first);
            put(3700 + 4 * i, homeAndKind[i].second);
        }
        return b;
    }
    void Fill(const std::vector<UI8>& body) {
        // Nothing is created here: without an existing list dialog the answer is dropped.
        if (auto* list = client->GetDialogAs<CNNewFriendDlg>(CNNewFriendDlg::kIndex))
            list->FillList(body.data(), static_cast<UI32>(body.size()));
    }
};

TEST_F(FriendListTest, OpeningAlwaysAsksForTheListAndClosingDisarmsTheMove) {
    List()->Toggle();
    EXPECT_TRUE(List()->IsShown());
    List()->Toggle();
    EXPECT_FALSE(List()->IsShown());
    List()->Toggle();
    // Three toggles give two requests and two reports, since the closing one in the middle neither
    // sends nor reports anything.
    ASSERT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_FRIENDLIST, GAMEMSG_REQUEST_FRIENDLIST}));
    EXPECT_EQ(SentSizes(), (std::vector<size_t>{6, 6}));
    EXPECT_EQ(reports, (std::vector<SI32>{121, 121}));

    Befriend(0, 70, "Pal", 1, true);
    Type("Pal");
    Click(CNNewFriendDlg::ID_MOVE);
    EXPECT_TRUE(List()->IsMovePending());
    // Control 0 closes the list. A move left armed would otherwise turn the first tab click after
    // reopening into a move.
    Click(0);
    EXPECT_FALSE(List()->IsShown());
    EXPECT_FALSE(List()->IsMovePending());
    EXPECT_FALSE(List()->IsOpen());
}

TEST_F(FriendListTest, OnlineRowsShowWhereTheFriendIsAndOfflineRowsOnlyTheName) {
    NameMap(30, "Forest");
    NameMap(31, "Harbour");
    NameMap(5, "Oakvale");
    Befriend(0, 70, "Near", 2, true);
    Befriend(1, 71, "Home", 2, true);
    Befriend(2, 72, "Away", 2, false);
    Befriend(3, 73, "Other", 3, true);
    Befriend(4, 74, "", 2, true);  // no name: no row
    // Slot 0 has home 0, which leaves the village column empty, and slot 1 has home 5, the map
    // named Oakvale. Slot 2 has full data as well, yet its row must show the name alone because
    // that friend is offline.
    const std::vector<UI8> body = ListBody({{0, 7}, {5, 1}, {5, 5}, {0, 5}, {0, 5}});
    // The group has to be chosen before the fill, because the fill picks the rows by the selected
    // group. Slot 3 is in group 3 and is left out here.
    List()->SelectGroup(2);
    Fill(body);
    ASSERT_EQ(List()->GetList()->GetRowCount(), 3);
    EXPECT_EQ(Row(0), (std::vector<std::string>{"Near", "Forest", "10", "", "t6882", "no post"}));
    EXPECT_EQ(Row(1), (std::vector<std::string>{"Home", "Harbour", "11", "Oakvale", "t6883", "no post"}));
    EXPECT_EQ(Row(2), (std::vector<std::string>{"Away", "", "", "", "", ""}));
    // The picture in the first column tells the state: frame 12 for an online friend, 11 for an
    // offline one.
    EXPECT_EQ(Frame(0), 12);
    EXPECT_EQ(Frame(2), 11);

    Click(CNNewFriendDlg::ID_GROUP_ALL);
    EXPECT_EQ(List()->GetSelectedGroup(), 0);
    Fill(body);
    // Group 0 takes in all groups, so "Other" joins the three rows. The friend without a name is
    // still skipped.
    EXPECT_EQ(List()->GetList()->GetRowCount(), 4);
    EXPECT_EQ(List()->GetGroupButton(0)->m_siFontWeight, 700);
    EXPECT_EQ(List()->GetGroupButton(2)->m_siFontWeight, 400);
}

TEST_F(FriendListTest, AChangedRecordMakesTheNextTickAskForTheList) {
    Befriend(0, 70, "Pal", 1, true);
    List()->Toggle();
    Fill(ListBody({}));
    // Drops the request sent on opening, so that whatever is counted below comes from the ticks.
    client->sent.clear();
    // The list has been filled and the record has not changed since, so a tick stays silent.
    // Without this check a list that asked on every tick would pass the test.
    List()->Action();
    EXPECT_TRUE(client->sent.empty());
    cltFriendList fresh;
    fresh.Copy(&Record());
    fresh.uiByte[0] = 0;
    Record().Copy(&fresh);  // what 6219 does
    List()->Action();
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_FRIENDLIST}));
}

TEST_F(FriendListTest, ButtonsActOnANameOfAtMostNineteenBytes) {
    const std::string name19(19, 'n'), name20(20, 'n');
    Befriend(3, 70, name19.c_str(), 1, true);
    List()->SelectGroup(2);
    // A name of 20 bytes would leave no room for the end byte in a 20-byte field. It is refused
    // just like an empty one, by all six buttons and without a notice.
    for (const std::string& typed : {name20, std::string()}) {
        Type(typed);
        for (SI32 id : {CNNewFriendDlg::ID_DELETE, CNNewFriendDlg::ID_WHISPER, CNNewFriendDlg::ID_ADD,
                        CNNewFriendDlg::ID_MINIHOME, CNNewFriendDlg::ID_WARP, CNNewFriendDlg::ID_MEMO})
            Click(id);
    }
    EXPECT_TRUE(client->sent.empty());
    EXPECT_TRUE(Notices().empty());
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(Memo(), nullptr);

    Type(name19);
    Click(CNNewFriendDlg::ID_DELETE);
    Click(CNNewFriendDlg::ID_WHISPER);
    Click(CNNewFriendDlg::ID_ADD);
    Click(CNNewFriendDlg::ID_MINIHOME);
    ASSERT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_FRIENDDEL, GAMEMSG_REQUEST_OPENWHISPER,
                                              GAMEMSG_REQUEST_FRIENDADD, GAMEMSG_REQUEST_COMMUNITYPAGE}));
    EXPECT_EQ(client->sent[0].size(), 9u);
    // Delete and whisper send the person id found through the typed name, not the name itself.
    EXPECT_EQ(Body<SI32>(0), 70);
    EXPECT_EQ(Body<SI32>(1), 70);
    EXPECT_EQ(client->sent[2].size(), 26u);
    // The group comes from the tab selected in the list, 2, and not from the friend's present
    // group, 1. The body is one byte of group and 20 of name, 21 of the 26 bytes.
    EXPECT_EQ(Body<sFriendAdd>(2).uiGroup, 2);
    EXPECT_EQ(std::string(Body<sFriendAdd>(2).szName), name19);
    EXPECT_EQ(client->sent[3].size(), 29u);
    // The page is asked for by name, so the character number stays 0.
    EXPECT_EQ(Body<sCommunityPageRequest>(3).siCharUnique, 0);
    EXPECT_EQ(std::string(Body<sCommunityPageRequest>(3).szText), name19);

    client->sent.clear();
    Type("Hero");
    // This add is answered with the one notice expected below and sends nothing; the single
    // request in the end is the one for "Stranger".
    Click(CNNewFriendDlg::ID_ADD);
    Type("Stranger");
    Click(CNNewFriendDlg::ID_DELETE);  // not in the list: only add sends it
    Click(CNNewFriendDlg::ID_ADD);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t2458/t2459"}));
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_FRIENDADD}));
}

TEST_F(FriendListTest, WarpAsksByTheRightTheCharacterHasAndItsAnswerSendsTheFriend) {
    Befriend(2, 70, "Pal", 1, true);
    Type("Pal");
    Click(CNNewFriendDlg::ID_WARP);
    // With neither right in the inventory there is a notice and no question.
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t1413/t2460"}));
    EXPECT_EQ(Box(), nullptr);

    Person().clCharItem.clItem[20].siUnique = 24000;
    Person().clCharItem.clItem[20].siItemNum = 1;
    Click(CNNewFriendDlg::ID_WARP);
    ASSERT_NE(Box(), nullptr);
    EXPECT_STREQ(Box()->GetRequest().szTitle, "t1418");
    EXPECT_STREQ(Box()->GetRequest().szText, "ticket to Pal?");

    // The ticket is still in slot 20, so this also shows that the free right goes first when both
    // are held.
    Person().clCharItem.clItem[11].siUnique = 23470;  // a free right
    Click(CNNewFriendDlg::ID_WARP);
    ASSERT_NE(Box(), nullptr);
    EXPECT_STREQ(Box()->GetRequest().szTitle, "t3189");
    EXPECT_STREQ(Box()->GetRequest().szText, "go to Pal?");
    UI8 data[4];
    // The answers below are given from this copy, so they do not depend on the box still being
    // there.
    std::memcpy(data, Box()->GetData(), sizeof data);
    EXPECT_TRUE(client->sent.empty());

    // A refusal sends nothing, even with complete data.
    List()->RetMsgBox(false, 0, data, 4);
    List()->RetMsgBox(true, 0, data, 1);  // too short to hold the person id
    EXPECT_TRUE(client->sent.empty());
    List()->RetMsgBox(true, 0, data, 4);
    ASSERT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_WARPTOPERSON}));
    EXPECT_EQ(client->sent[0].size(), 13u);
    EXPECT_EQ(Body<sWarpToPerson>(0).siPersonId, 70);
    EXPECT_EQ(Body<sWarpToPerson>(0).siMode, 2);
}

TEST_F(FriendListTest, TheMoveIsArmedByANameAndSpentOrCancelledByTheNextEvent) {
    Befriend(5, 70, "Pal", 1, true);
    Click(CNNewFriendDlg::ID_MOVE);  // empty box
    EXPECT_FALSE(List()->IsMovePending());
    Type("Pal");
    Click(CNNewFriendDlg::ID_MOVE);
    // The first click arms the move and this second one cancels it.
    Click(CNNewFriendDlg::ID_MOVE);
    EXPECT_FALSE(List()->IsMovePending());
    Click(CNNewFriendDlg::ID_MOVE);
    // Event 24 is the row selection of the list box; it too cancels an armed move, without sending
    // anything.
    Click(CNNewFriendDlg::ID_LIST, 24);
    EXPECT_FALSE(List()->IsMovePending());
    EXPECT_TRUE(client->sent.empty());
    // One report for each of the four clicks on the move button, including the one with an empty
    // box and the one that cancelled.
    EXPECT_EQ(reports, (std::vector<SI32>{170, 170, 170, 170}));

    // armed: the five tabs blink every tick
    Click(CNNewFriendDlg::ID_MOVE);
    std::vector<SI16> frames;
    for (int tick = 0; tick < 3; ++tick) {
        List()->Action();
        for (SI32 g = 0; g < CNNewFriendDlg::kGroups; ++g) frames.push_back(List()->GetGroupButton(g)->m_siImageFrame);
    }
    // All five tabs change together, the selected one included: frame 12, then 0, then 12 again.
    EXPECT_EQ(frames, (std::vector<SI16>{12, 12, 12, 12, 12, 0, 0, 0, 0, 0, 12, 12, 12, 12, 12}));
    client->sent.clear();
    Click(CNNewFriendDlg::ID_GROUP_ALL + 3);
    // The move goes out before the new list is asked for; in the other order the list could still
    // show the friend in the old group.
    ASSERT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_FRIENDMOVEGROUP, GAMEMSG_REQUEST_FRIENDLIST}));
    EXPECT_EQ(client->sent[0].size(), 13u);
    EXPECT_EQ(Body<sFriendMoveGroup>(0).uiGroup, 3);
    EXPECT_EQ(Body<sFriendMoveGroup>(0).siPersonId, 70);
    EXPECT_EQ(List()->GetSelectedGroup(), 3);
    // The third tick left the tabs at frame 12, so the first tick after the move has to put them
    // back to 0.
    List()->Action();
    EXPECT_EQ(List()->GetGroupButton(0)->m_siImageFrame, 0);

    // armed, then the box emptied: the tab click does nothing and disarms
    client->sent.clear();
    Click(CNNewFriendDlg::ID_MOVE);
    Type("");
    Click(CNNewFriendDlg::ID_GROUP_ALL + 1);
    EXPECT_TRUE(client->sent.empty());
    // The click is used up by the armed move: it does not even select group 1.
    EXPECT_EQ(List()->GetSelectedGroup(), 3);
    EXPECT_FALSE(List()->IsMovePending());
}

TEST_F(FriendListTest, ARowSelectionFillsTheNameBox) {
    Befriend(0, 70, "Pal", 0, false);
    List()->Toggle();
    Fill(ListBody({}));
    // The event carries no row number, so the row must be selected in the list box before the
    // event is raised.
    ASSERT_TRUE(List()->GetList()->SetSelectIndex(0));
    Click(CNNewFriendDlg::ID_LIST, 24);
    EXPECT_STREQ(List()->GetNameBox()->GetText(), "Pal");
}

// The auto-answer button builds the auto-answer dialog with the whisper store's text; a second click
// keeps the open one.
TEST_F(FriendListTest, TheAutoAnswerButtonOpensTheAutoAnswerDialog) {
    ASSERT_NE(client->pclPrivateChatManager, nullptr);
    client->pclPrivateChatManager->SetAutoAnswerText("out fishing");
    client->pclPrivateChatManager->SetAutoAnswerOn(true);
    Click(CNNewFriendDlg::ID_AUTOANSWER);
    auto* answer = dynamic_cast<CNAutoAnswerDlg*>(client->GetDialog(CNAutoAnswerDlg::kIndex));
    ASSERT_NE(answer, nullptr);
    EXPECT_STREQ(answer->GetInput()->GetText(), "out fishing");
    EXPECT_TRUE(answer->GetUseBox()->IsChecked());
    // A dialog built or filled again would show "out fishing", so this text proves that the second
    // click leaves the input alone.
    answer->GetInput()->SetText("changed");
    Click(CNNewFriendDlg::ID_AUTOANSWER);
    EXPECT_EQ(client->GetDialog(CNAutoAnswerDlg::kIndex), answer);
    EXPECT_STREQ(answer->GetInput()->GetText(), "changed");
}

TEST_F(FriendListTest, TheFriendCommandHidesTheListUntilTheServiceAreaIsKnown) {
    List();
    client->uiServiceArea = 0;
    // With service area 0 the command neither shows the list nor sends a request; the same command
    // does both once the area is set.
    client->OnCommand(23);
    EXPECT_FALSE(List()->IsShown());
    EXPECT_TRUE(client->sent.empty());
    client->uiServiceArea = ConstServiceArea_Korea;
    client->OnCommand(23);
    EXPECT_TRUE(List()->IsShown());
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_FRIENDLIST}));
}

}  // namespace
