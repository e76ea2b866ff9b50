/*
 * Feeds hand-built answers about friends, memos, votes and speeches through the client's message
 * dispatch and checks what they leave in the friend list, the dialogs and the client's records of
 * calls, sounds and sent packets. Those records add up over a test, so an expected count also
 * covers the messages dispatched earlier in it. Befriend writes a friend straight into the list
 * where a test needs one to start from, while Add builds the answer that makes the client do so. A
 * refused message is checked by what stays unchanged.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/NPacket.h"
#include "common/records/DialogIndexSocial.h"
#include "common/protocol/Msg6200Friends.h"
#include "dialogs/social/friends/CNFriendSmallDlgs.h"
#include "dialogs/social/friends/CNNewFriendDlg.h"
#include "dialogs/social/people/CNVoteKingDlg.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "tests/dialogs/social/FriendsLayouts.h"
#include "tests/handlers/SocialHandlerFixture.h"

namespace {

using testsupport::MsgBuilder;

class FriendHandlersTest : public testsupport::SocialFixture {
protected:
    // The base has to run first because it makes the client. The class row has to be set before
    // CreateInterface, which builds the window from it.
    void SetUp() override {
        SocialFixture::SetUp();
        RegisterPanel(DLG_NEWFRIEND);
        client->CreateInterface(DLG_NEWFRIEND, false);
    }
    cltFriendList& Friends() { return *friends; }
    // Fills the parallel arrays of the list at one index with no range check, so slot has to be 0
    // to 99. siValue keeps what it had.
    void Befriend(SI32 slot, SI32 personId, const char* name, UI8 group, bool connected) {
        Friends().clFriend[slot].Set(personId, name);
        Friends().uiGroup[slot] = group;
        Friends().uiByte[slot] = connected ? 1 : 0;
    }
    // Reads the type out of the recorded packets' own bytes, in the order of sending, so kinds and
    // order can be compared without the bodies.
    std::vector<UI16> SentTypes() const {
        std::vector<UI16> out;
        for (const auto& m : client->sent) out.push_back(GetPacketType(m.data()));
        return out;
    }
    // Counted from the start of the body: slot at 0, the group (fixed at 2) at 2, one filler byte,
    // the person id at 4, the char id at 8, 20 bytes of name at 12 and 8 zero bytes, 40 in all.
    // Without the filler the ids and the name would sit one byte early.
    static MsgBuilder Add(SI16 slot, SI32 personId, const char* name, SI32 charId) {
        MsgBuilder m(GAMEMSG_RESPONSE_FRIENDADD);
        m.I16(slot).U8(2).Zeros(1).I32(personId).I32(charId).Text(name, 20).Zeros(8);
        return m;
    }
};

TEST_F(FriendHandlersTest, AddingAndRemovingKeepToTheHundredSlots) {
    Dispatch(Add(4, 70, "Pal", 12));
    EXPECT_EQ(Friends().clFriend[4].siPersonID, 70);
    EXPECT_STREQ(Friends().clFriend[4].szName, "Pal");
    EXPECT_EQ(Friends().uiGroup[4], 2);
    EXPECT_EQ(Friends().uiByte[4], 1);
    // Copied after the good add, so the byte comparison below would show a stray write in whatever
    // slot it landed.
    cltFriendList before;
    before.Copy(&Friends());
    // -1 and 100 lie just outside the slots 0 to 99. The delete names person 70, who really is in
    // the list, so the slot is the reason to refuse it.
    for (SI16 slot : {SI16(-1), SI16(100), SI16(3000)}) {
        Dispatch(Add(slot, 71, "Far", 0));
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_FRIENDDEL).I16(slot).Zeros(2).I32(70));
    }
    // Slot 5 is free and in range: here the person id of 0, and then the empty name, make the add
    // fail.
    Dispatch(Add(5, 0, "NoId", 0));
    Dispatch(Add(5, 72, "", 0));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_FRIENDDEL).I16(4).Zeros(2).I32(99));  // another person
    EXPECT_EQ(std::memcmp(&before, &Friends(), sizeof before), 0);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_FRIENDDEL).I16(4).Zeros(2).I32(70));
    EXPECT_EQ(Friends().clFriend[4].siPersonID, 0);
    // One request for the good add and one for the good delete. The nine refused messages between
    // them (six in the loop, three after it) ask for nothing.
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_FRIENDLIST, GAMEMSG_REQUEST_FRIENDLIST}));
}

TEST_F(FriendHandlersTest, GroupChangesNeedASlotAndAGroupInRangeAndTheSamePerson) {
    Befriend(3, 70, "Pal", 1, false);
    // The list is not reset between cases, so expected is the state after that row. The four
    // refused rows come first, while the group is still 1; then 5, the highest group accepted
    // here, and 0 are stored. Group 6 is already out of range.
    struct Case {
        SI16 slot;
        UI8 group;
        SI32 personId;
        UI8 expected;
    } cases[] = {{3, 6, 70, 1}, {100, 2, 70, 1}, {-1, 2, 70, 1}, {3, 2, 71, 1}, {3, 5, 70, 5}, {3, 0, 70, 0}};
    for (const Case& c : cases) {
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_FRIENDCHANGEGROUP).I16(c.slot).U8(c.group).Zeros(1).I32(c.personId));
        EXPECT_EQ(Friends().uiGroup[3], c.expected) << c.slot << " " << int(c.group);
    }
    // One request for each of the two accepted rows.
    EXPECT_EQ(client->sent.size(), 2u);
}

TEST_F(FriendHandlersTest, GroupNamesAreStoredOnlyWithAResultAndThenTheListIsAskedFor) {
    MsgBuilder refused(GAMEMSG_RESPONSE_FRIENDCHANGEGROUPNAME);
    // After the result byte come 100 bytes of names, 20 to a name. "Mates" starts at byte 20 of
    // them and is therefore group 1.
    Dispatch(refused.U8(0).Zeros(20).Text("Mates", 20).Zeros(60));
    EXPECT_EQ(Friends().szGroupName[1][0], 0);
    EXPECT_TRUE(client->sent.empty());
    MsgBuilder stored(GAMEMSG_RESPONSE_FRIENDCHANGEGROUPNAME);
    Dispatch(stored.U8(1).Zeros(20).Text("Mates", 20).Zeros(60));
    EXPECT_STREQ(Friends().szGroupName[1], "Mates");
    ASSERT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_FRIENDLIST}));
    EXPECT_EQ(client->sent[0].size(), 6u);
}

TEST_F(FriendHandlersTest, LoginAndLogoutMarkTheFriendAndTheLoginSoundsUnlessWatching) {
    Befriend(7, 70, "Pal", 0, false);
    // The message carries no slot: the friend is found by person id 70, and the 15 ends up in
    // siValue at the friend's index.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_FRIENDLOGIN).U8(0).Zeros(3).I32(70).I32(15));
    EXPECT_EQ(Friends().uiByte[7], 1);
    EXPECT_EQ(Friends().siValue[7], 15);
    EXPECT_EQ(client->calls, (std::vector<std::string>{"login Pal"}));
    EXPECT_EQ(client->sounds, (std::vector<SI32>{81}));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_FRIENDLOGOUT).I32(70));
    EXPECT_EQ(Friends().uiByte[7], 0);
    EXPECT_EQ(Friends().siValue[7], 0);

    // The logout left uiByte[7] at 0, so a login handled in watch mode would be seen as a 1 here,
    // and as a second sound.
    client->bWatchMode = true;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_FRIENDLOGIN).U8(0).Zeros(3).I32(70).I32(15));
    EXPECT_EQ(Friends().uiByte[7], 0);
    EXPECT_EQ(client->sounds.size(), 1u);
    // Counted over all three messages, so the login in watch mode adds no request to the two
    // before it.
    EXPECT_EQ(client->sent.size(), 2u);
}

TEST_F(FriendHandlersTest, TheDetailListGoesToTheDialogWhole) {
    // The panel made in SetUp gives way to the real dialog, since the rows of its list box are
    // checked. Layout and class row both have to be in place before CreateInterface.
    client->DestroyInterface(client->GetDialog(DLG_NEWFRIEND));
    friendstest::WriteLayout(friendstest::NewFriendLayout());
    DialogClasses().Set(DLG_NEWFRIEND, {&Construct<CNNewFriendDlg>, nullptr, nullptr});
    client->CreateInterface(DLG_NEWFRIEND, false);
    auto* list = client->GetDialogAs<CNNewFriendDlg>(DLG_NEWFRIEND);
    ASSERT_NE(list, nullptr);
    // The body below is zero but for the level, so the name in column 0 can only come from this
    // entry of the friend list.
    Befriend(0, 70, "Pal", 0, true);
    std::vector<UI8> body(sizeof(sFriendListBody), 0);
    const SI32 level = 42;
    std::memcpy(body.data() + 2900, &level, sizeof level);  // the first friend's level
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_FRIENDLIST).Raw(body.data(), body.size() - 1));  // one byte short
    EXPECT_EQ(list->GetList()->GetRowCount(), 0);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_FRIENDLIST).Raw(body.data(), body.size()));
    ASSERT_EQ(list->GetList()->GetRowCount(), 1);
    EXPECT_STREQ(list->GetList()->GetText(0, 0), "Pal");
    EXPECT_STREQ(list->GetList()->GetText(0, 2), "42");
}

TEST_F(FriendHandlersTest, RequestsOfOthersAreQueuedButNotTheOwnOrIncomplete) {
    // The chained calls work on a temporary. The lambda returns a builder by value, which is made
    // from it before the temporary ends.
    auto request = [](SI32 charId, SI32 personId, const char* name) {
        return std::move(MsgBuilder(GAMEMSG_RESPONSE_FRIENDADDREQUEST).U8(1).Zeros(3).I32(charId).I32(personId).Text(name, 21));
    };
    client->CreateInterface(DLG_FRIENDADDACCEPT, false);
    auto* accept = client->GetDialogAs<CNFriendAddAcceptDlg>(DLG_FRIENDADDACCEPT);
    ASSERT_NE(accept, nullptr);
    Dispatch(request(5, 70, "Asker"));
    // Each of these three spoils one field of the good request: the player's own person id, a char
    // id of 0, an empty name.
    Dispatch(request(5, kOwnPersonId, "Me"));
    Dispatch(request(0, 70, "Asker"));
    Dispatch(request(5, 70, ""));
    ASSERT_EQ(accept->GetQueuedCount(), 1);
    // The request has to be taken from the queue before GetCurrent can show it.
    accept->ShowNextRequest();
    const sFriendAddRequest& shown = accept->GetCurrent();
    EXPECT_EQ(shown.uiGroup, 1);
    EXPECT_EQ(shown.siCharId, 5);
    EXPECT_EQ(shown.siPersonId, 70);
    EXPECT_STREQ(shown.szName, "Asker");
}

// The memo and the ballot are built with their answers: the memo's text and the candidate table
// behind the ballot's head.
TEST_F(FriendHandlersTest, TheMemoAndTheBallotOpenWithTheirAnswers) {
    friendstest::WriteLayout(friendstest::MemoLayout());
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_FRIENDMEMO).Text("old friend", 11));
    auto* memo = client->GetDialogAs<CNFriendMemoDlg>(DLG_FRIENDMEMO);
    ASSERT_NE(memo, nullptr);
    EXPECT_STREQ(memo->GetMemoBox()->GetText(), "old friend");

    sVoteKingCandidate candidate{};
    candidate.siNumber = 3;
    std::strcpy(candidate.szName, "Ann");
    MsgBuilder list(GAMEMSG_RESPONSE_VOTEKINGLIST);
    // Puts the one candidate in the first place of the table and fills up with zeros to exactly
    // kVoteKingListBody bytes, so the second candidate reads as number 0.
    list.Zeros(kVoteKingCandidatesAt).Raw(&candidate, sizeof candidate).Zeros(kVoteKingListBody - kVoteKingCandidatesAt - sizeof candidate);
    Dispatch(list);
    auto* ballot = client->GetDialogAs<CNVoteKingDlg>(DLG_VOTEKING);
    ASSERT_NE(ballot, nullptr);
    EXPECT_EQ(ballot->GetCandidate(0).siNumber, 3);
    EXPECT_STREQ(ballot->GetCandidate(0).szName, "Ann");
    EXPECT_EQ(ballot->GetCandidate(1).siNumber, 0);
}

TEST_F(FriendHandlersTest, MemoAndElectionNotices) {
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_FRIENDMEMOSET).U8(0));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_FRIENDMEMOSET).U8(1));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_VOTEKINGNOTICE).Zeros(2).Text("King", 5));
    MsgBuilder none(GAMEMSG_RESPONSE_VOTEKINGRANK);
    // 480 bytes are 20 names of 20 bytes followed by 20 counts of 4. With all of them empty the
    // notice is a text of its own instead of a ranking.
    Dispatch(none.Zeros(480));
    MsgBuilder two(GAMEMSG_RESPONSE_VOTEKINGRANK);
    // The names fill 2 * 20 + 18 * 20 = 400 bytes before the first count, so 3 belongs to Ann and
    // 8 to Bob.
    two.Text("Ann", 20).Text("Bob", 20).Zeros(18 * 20).I32(3).I32(8).Zeros(18 * 4);
    Dispatch(two);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t6778/t6781", "t6778/t6780", "t1409/vote King", "t5749/t5751",
                                                   "t5749/[Ann 3][Bob 8]"}));
}

TEST_F(FriendHandlersTest, TheVoteCountStartsOnlyWithCandidatesAndATotalAndAsksWhileNotRunning) {
    // The names take 400 bytes (20 + 380), the candidate count is the byte after them, and three
    // filler bytes put the total at 404.
    auto start = [](UI8 count, SI32 total) {
        return std::move(MsgBuilder(GAMEMSG_RESPONSE_VOTESTATUS_START).Text("Ann", 20).Zeros(380).U8(count).Zeros(3).I32(total).I32(4));
    };
    // The counts 0 and 21 fall outside 1 to 20, and the third message has candidates but a total
    // of 0. None of them may open the window.
    Dispatch(start(0, 10));
    Dispatch(start(21, 10));
    Dispatch(start(2, 0));
    EXPECT_EQ(client->GetDialog(DLG_VOTESTATUS), nullptr);
    Dispatch(start(2, 10));
    auto* status = client->GetDialogAs<CNVoteStatusDlg>(DLG_VOTESTATUS);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetState(), CNVoteStatusDlg::STATE_COUNTING);
    // The 6 votes are not shown at once: a single Step brings the shown count from 0 to 1.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_VOTESTATUS_COUNT).I32(6).I32(0));
    status->Step();
    EXPECT_EQ(status->GetShownCount(0), 1);
    EXPECT_EQ(status->GetShownCount(1), 0);
    EXPECT_EQ(status->GetCounted(), 1);  // of the total 10: still counting
    EXPECT_EQ(status->GetState(), CNVoteStatusDlg::STATE_COUNTING);
    EXPECT_TRUE(client->sent.empty());
    // without a count window to take them, the counts ask for the start
    client->DestroyInterface(status);
    // An empty row leaves nothing to build the window with, so the next counts find no window.
    DialogClasses().Set(DLG_VOTESTATUS, {});
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_VOTESTATUS_COUNT).I32(6).I32(1));
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_VOTESTATUS}));
}

TEST_F(FriendHandlersTest, ASpeechGoesOverALivingCharacterOnlyBoundedByItsFields) {
    cltCharClient* other = AddOther(2, 55);
    MsgBuilder m(GAMEMSG_RESPONSE_ELECTIONSTUMP_START);
    // a candidate line that fills its field without an end keeps 20 characters
    Dispatch(m.I32(55).Text(std::string(21, 'c').c_str(), 21).Text("Vote me", 256));
    EXPECT_TRUE(other->IsStumpSpeechRunning());
    EXPECT_EQ(std::string(other->szNameText1), std::string(20, 'c'));
    EXPECT_STREQ(other->szNameText2, "Vote me");
    MsgBuilder gone(GAMEMSG_RESPONSE_ELECTIONSTUMP_START);
    // No character has the unique 56, so this start has nobody to put its texts on.
    Dispatch(gone.I32(56).Text("Title", 21).Text("Vote me", 256));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_ELECTIONSTUMP_END).I32(55));
    EXPECT_FALSE(other->IsStumpSpeechRunning());
    EXPECT_STREQ(other->szNameText1, "");
    EXPECT_STREQ(other->szNameText2, "");
}

}  // namespace
