// The friend request dialog's queue and answers, the group name dialog's boxes and store, and the
// memo dialog's memo in both directions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "tests/dialogs/social/FriendsFixture.h"

namespace {

// The dialogs are driven by their own events, while Request and SetMemo bring in what the server
// would deliver. Closing a dialog for good takes two steps: the event marks it, and DeletePass
// removes it, so a check for nullptr must come after the pass.
class FriendSmallDialogsTest : public socialtest::FriendsFixture {
protected:
    // The character id is always the person id plus 1000, so person 70 must come back as character
    // 1070 and a mix-up of the two shows. The group is 1.
    void Request(SI32 personId, const char* name) {
        if (auto* accept = client->GetDialogAs<CNFriendAddAcceptDlg>(CNFriendAddAcceptDlg::kIndex))
            accept->QueueRequest(1, personId, personId + 1000, name);
    }
    void SetMemo(const char* text) {
        // Unlike Request, this opens the dialog when there is none, so a memo can arrive after the
        // dialog has been deleted.
        if (auto* memo = client->OpenDialogAs<CNFriendMemoDlg>(CNFriendMemoDlg::kIndex)) memo->SetMemo(text);
    }
    // Gives an empty string while no request is on show.
    std::string Shown() { return Accept()->IsShowing() ? Accept()->GetCurrent().szName : ""; }
    void DeletePass() { MainManager<CInterfaceMgr>(client)->ProcessDeletes(); }
    void OpenGroupNames() { List()->OnEvent(0, CNNewFriendDlg::ID_GROUPNAMES); }
    void OpenMemoOf(const char* name) {
        List()->GetNameBox()->SetText(name);
        List()->OnEvent(0, CNNewFriendDlg::ID_MEMO);
    }
};

TEST_F(FriendSmallDialogsTest, RequestsAreShownOneAtATimeOncePerPersonAndNotInWatchMode) {
    Accept();
    EXPECT_FALSE(Accept()->IsShown());
    Request(70, "Ann");
    Request(70, "Ann");
    Request(71, "Bob");
    Request(72, "");
    Request(0, "Nobody");
    // Ann and Bob remain: the repeated person, the empty name and person id 0 are turned away.
    EXPECT_EQ(Accept()->GetQueuedCount(), 2);
    // A tick takes the oldest request out of the queue and shows it, which leaves Bob as the one
    // waiting.
    Accept()->Action();
    EXPECT_EQ(Shown(), "Ann");
    EXPECT_TRUE(Accept()->IsShown());
    EXPECT_EQ(Accept()->GetTextBox()->GetText(), std::string("Ann asks"));
    Request(70, "Ann");  // the one shown
    Accept()->Action();  // still shown: the next waits
    EXPECT_EQ(Shown(), "Ann");
    EXPECT_EQ(Accept()->GetQueuedCount(), 1);

    Accept()->OnEvent(2, CNFriendAddAcceptDlg::ID_ACCEPT);  // any event accepts
    ASSERT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_FRIENDADDACCEPT}));
    EXPECT_EQ(client->sent[0].size(), 37u);
    EXPECT_EQ(Body<sFriendAddRequest>(0).siPersonId, 70);
    EXPECT_EQ(Body<sFriendAddRequest>(0).siCharId, 1070);
    EXPECT_EQ(Body<sFriendAddRequest>(0).uiGroup, 1);
    EXPECT_FALSE(Accept()->IsShown());
    Accept()->Action();
    EXPECT_EQ(Shown(), "Bob");
    Accept()->OnEvent(2, CNFriendAddAcceptDlg::ID_REFUSE);  // a right click does not refuse
    EXPECT_EQ(Shown(), "Bob");
    Accept()->OnEvent(0, CNFriendAddAcceptDlg::ID_REFUSE);
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_FRIENDADDACCEPT, GAMEMSG_REQUEST_FRIENDADDREFUSE}));
    EXPECT_EQ(Body<sFriendAddRequest>(1).siPersonId, 71);

    Request(73, "Cy");
    Accept()->Action();
    // The request is gone without an answer, so the count of messages stays at the two sent
    // before.
    Accept()->OnEvent(0, 0);  // the close button answers nothing
    EXPECT_FALSE(Accept()->IsShown());
    EXPECT_EQ(client->sent.size(), 2u);

    client->bWatchMode = true;
    Request(74, "Dee");
    EXPECT_EQ(Accept()->GetQueuedCount(), 0);
}

TEST_F(FriendSmallDialogsTest, TheQueueHoldsAHundredRequests) {
    Accept();
    // Ids start at 1 because a request from person 0 is not queued. The 101st finds the queue full
    // and is dropped, so the last one shown is P100.
    for (SI32 i = 1; i <= 101; ++i) Request(i, ("P" + std::to_string(i)).c_str());
    EXPECT_EQ(Accept()->GetQueuedCount(), 100);
    std::string last;
    while (Accept()->GetQueuedCount() > 0) {
        Accept()->Action();
        last = Shown();
        // A tick does not take the next request while one is on show; without this Close the count
        // would stop falling and the loop would never end.
        Accept()->Close();
    }
    EXPECT_EQ(last, "P100");
}

TEST_F(FriendSmallDialogsTest, GroupNameBoxesHoldTheEditionsLengths) {
    struct Case {
        UI32 area;
        SI32 held;
    } cases[] = {{ConstServiceArea_English, 10}, {ConstServiceArea_China, 12}, {ConstServiceArea_Korea, 19}};
    for (const Case& c : cases) {
        client->uiServiceArea = c.area;
        OpenGroupNames();
        ASSERT_NE(GroupNames(), nullptr);
        // The capacity counts the end byte, so a box that holds 10 characters has a capacity of
        // 11.
        for (SI32 k = 1; k <= 4; ++k) EXPECT_EQ(GroupNames()->GetBox(k)->GetCapacity() - 1, c.held) << c.area;
        GroupNames()->OnEvent(0, 0);
        // The dialog must be really gone before the next round, so that its boxes are built anew
        // with the lengths of the next edition.
        DeletePass();
        EXPECT_EQ(GroupNames(), nullptr);
    }
}

TEST_F(FriendSmallDialogsTest, GroupNamesAreStoredOnlyWhenAllFourAreValid) {
    // Only group 2 has a stored name; the other three boxes fall back to their default texts.
    std::memcpy(Record().szGroupName[2], "Guild", 5);
    OpenGroupNames();
    ASSERT_NE(GroupNames(), nullptr);
    EXPECT_TRUE(GroupNames()->IsShown());
    const char* expected[] = {"t6868", "Guild", "t6870", "t6871"};
    for (SI32 k = 1; k <= 4; ++k) EXPECT_STREQ(GroupNames()->GetBox(k)->GetText(), expected[k - 1]);

    GroupNames()->GetBox(1)->SetText("Mates");
    GroupNames()->GetBox(3)->SetText("");
    GroupNames()->OnEvent(0, CNFriendChangeGroupNameDlg::ID_OK);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(Notices(), (std::vector<std::string>{"/9 to 19"}));
    // One empty box rejects all four and puts the earlier texts back, so the valid "Mates" in box
    // 1 is lost as well.
    for (SI32 k = 1; k <= 4; ++k) EXPECT_STREQ(GroupNames()->GetBox(k)->GetText(), expected[k - 1]);

    GroupNames()->GetBox(1)->SetText("a bad one");
    GroupNames()->OnEvent(0, CNFriendChangeGroupNameDlg::ID_OK);
    ASSERT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_FRIENDGROUPNAME}));
    EXPECT_EQ(client->sent[0].size(), 105u);
    const auto names = Body<sFriendGroupNames>(0);
    // The body has five names of 20 bytes, 100 of the 105. Groups count from 1 and name 0 stays
    // empty.
    EXPECT_EQ(names.szGroupName[0][0], 0);
    // The filtered word is replaced by stars of the same length and the name is still sent.
    // Default texts left in their boxes go out as names too.
    EXPECT_STREQ(names.szGroupName[1], "a *** one");
    EXPECT_STREQ(names.szGroupName[2], "Guild");
    EXPECT_STREQ(names.szGroupName[4], "t6871");
    DeletePass();
    EXPECT_EQ(GroupNames(), nullptr);
}

TEST_F(FriendSmallDialogsTest, TheMemoIsAskedForSentWithinItsLengthAndShownNoLongerThanItsField) {
    Befriend(6, 70, "Pal", 1, true);
    OpenMemoOf("Pal");
    ASSERT_NE(Memo(), nullptr);
    EXPECT_EQ(Memo()->GetPersonID(), 70);
    EXPECT_EQ(reports, (std::vector<SI32>{169}));
    EXPECT_STREQ(Memo()->m_szTitle, "memo of Pal");
    ASSERT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_FRIENDMEMO}));
    EXPECT_EQ(client->sent[0].size(), 9u);
    EXPECT_EQ(Body<SI32>(0), 70);

    client->sent.clear();
    // One length below and one above what is accepted: an empty memo and one of 202 bytes both
    // give the notice, while 201 bytes are sent.
    for (size_t n : {size_t(0), size_t(202)}) {
        Memo()->GetMemoBox()->SetText(std::string(n, 'm').c_str());
        Memo()->OnEvent(0, CNFriendMemoDlg::ID_SAVE);
    }
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t6778/100 to 200", "t6778/100 to 200"}));
    EXPECT_TRUE(client->sent.empty());
    const std::string memo(201, 'm');
    Memo()->GetMemoBox()->SetText(memo.c_str());
    Memo()->OnEvent(0, CNFriendMemoDlg::ID_SAVE);
    ASSERT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_FRIENDMEMOSET}));
    EXPECT_EQ(client->sent[0].size(), 213u);
    const auto sent = Body<sFriendMemoSet>(0);
    EXPECT_EQ(sent.siPersonId, 70);
    EXPECT_EQ(std::string(sent.szMemo), memo);
    EXPECT_TRUE(Memo()->IsShown());

    client->sent.clear();
    // The box still holds the memo that was just accepted, so the missing person alone stops the
    // save.
    Memo()->SetPersonID(0);
    Memo()->OnEvent(0, CNFriendMemoDlg::ID_SAVE);
    EXPECT_TRUE(client->sent.empty());

    // a body of 201 bytes without an end, and more behind it
    SetMemo(std::string(250, 'x').c_str());
    EXPECT_EQ(std::string(Memo()->GetMemoBox()->GetText()), std::string(201, 'x'));
    Memo()->OnEvent(0, 0);
    DeletePass();
    EXPECT_EQ(Memo(), nullptr);
    SetMemo("again");
    ASSERT_NE(Memo(), nullptr);
    EXPECT_STREQ(Memo()->GetMemoBox()->GetText(), "again");
}

}  // namespace
