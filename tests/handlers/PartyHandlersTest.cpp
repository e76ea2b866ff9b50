/*
 * Feeds party messages to the client and checks what reaches the real party and invitation
 * dialogs, the own character's party index, the notices and the head texts. The builders lay out
 * the message bodies, Dispatch hands them to the handlers, and Slots reads the dialog's members
 * back as strings to compare. The party window has to be open before the messages that change it,
 * since the slots live there; siPartyIndex on the own character is a separate value that can
 * differ from the window's. The last test stands apart and compares the registered handlers with
 * the listed message types.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/records/DialogIndexSocial.h"
#include "client/net/ClientHandlers.h"
#include "common/protocol/Msg5800Party.h"
#include "common/protocol/MsgTypes.h"
#include "dialogs/social/party/CNPartyDlg.h"
#include "dialogs/social/party/CNPartyInviteDlg.h"
#include "programs/vardun/ClientRoot.h"
#include "tests/handlers/SocialHandlerFixture.h"

namespace {

using testsupport::MsgBuilder;

// The party messages against the real party dialog (30) and invitation dialog (31).
class PartyHandlersTest : public testsupport::SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        // DLG_PARTY is bound to the real dialog class here, so CreateInterface builds a window
        // with real slots to read.
        DialogClasses().Set(DLG_PARTY, {&Construct<CNPartyDlg>, nullptr, nullptr});
    }
    CNPartyDlg* OpenPartyDialog() {
        client->CreateInterface(DLG_PARTY, false);
        return client->GetDialogAs<CNPartyDlg>(DLG_PARTY);
    }
    // The used slots as "slot unique name level exp map".
    static std::vector<std::string> Slots(const CNPartyDlg& party) {
        std::vector<std::string> out;
        for (SI32 slot = 0; slot < kPartySlots; ++slot) {
            const sPartyMember& m = party.GetMember(slot);
            // Empty slots are left out and the slot number is written in front, so gaps stay
            // visible. "1 22 Second 10 0 7" is slot 1, unique 22, level 10, no experience, map 7.
            if (!m.uiUsed) continue;
            out.push_back(std::to_string(slot) + (m.uiLeader ? " leader " : " ") + std::to_string(m.siCharUnique) + " " +
                          m.szName + " " + std::to_string(m.siLevel) + " " + std::to_string(m.siExp) + " " +
                          std::to_string(m.clPos.siMapIndex));
        }
        return out;
    }
    // One member takes 36 bytes: unique, level 10, a 20-byte name, map, the position 3 and 4, and
    // two filler bytes. The builder passed in is returned so that the caller can go on appending.
    static MsgBuilder& Member(MsgBuilder& m, SI32 unique, const char* name) {
        return m.I32(unique).I32(10).Text(name, 20).I16(kMapIndex).I16(3).I16(4).Zeros(2);
    }
    // Party 5 with two members. The leader is named by person id, apart from the members' uniques,
    // and the first member is followed by four more bytes that the second lacks.
    static MsgBuilder Create(SI32 leaderPersonId) {
        MsgBuilder m(GAMEMSG_RESPONSE_PARTY_CREATE);
        m.I32(5).I32(leaderPersonId);
        Member(m, 11, "Lead").I32(0);
        Member(m, 22, "Second");
        return m;
    }
    // The slot is a signed 16-bit value at offset 2, which lets a test send -1.
    static MsgBuilder AddUser(SI16 slot, SI32 unique, const char* name, UI8 leader = 0) {
        MsgBuilder m(GAMEMSG_RESPONSE_PARTY_ADDUSER);
        m.U8(leader).Zeros(1).I16(slot).I32(unique).I32(40).Text(name, 20).I16(kMapIndex).I16(1).I16(2).Zeros(2);
        return m;
    }
    // Leaving, forced leaving and a change of leader share this body. The chained calls give a
    // reference to the temporary builder, so std::move hands its content to the returned value
    // before the temporary ends.
    static MsgBuilder Slot(UI16 type, SI16 slot, SI32 unique) { return std::move(MsgBuilder(type).I16(slot).Zeros(2).I32(unique)); }
};

// IsLeader depends on whether the leader's person id is the own one, so the second message, naming
// another person, clears it. The mark on slot 0 is a value of its own.
TEST_F(PartyHandlersTest, FormingTellsWhetherThePlayerLeadsAndKeepsThePartyOnTheOwnCharacter) {
    CNPartyDlg* party = OpenPartyDialog();
    ASSERT_NE(party, nullptr);
    Dispatch(Create(kOwnPersonId));
    EXPECT_TRUE(party->IsLeader());
    EXPECT_EQ(party->GetPartyIndex(), 5);
    EXPECT_EQ(Slots(*party), (std::vector<std::string>{"0 leader 11 Lead 10 0 7", "1 22 Second 10 0 7"}));
    Dispatch(Create(kOwnPersonId + 1));
    EXPECT_FALSE(party->IsLeader());
    EXPECT_EQ(me->siPartyIndex, 5);
}

TEST_F(PartyHandlersTest, MemberChangesReachTheDialogOnlyForTheSixSlots) {
    CNPartyDlg* party = OpenPartyDialog();
    ASSERT_NE(party, nullptr);
    // The name is 20 characters long and 19 are kept, leaving room for the terminator.
    Dispatch(AddUser(2, 33, "TwentyCharactersName", 1));
    Dispatch(AddUser(1, 55, "Left"));
    Dispatch(AddUser(4, 44, "Out"));
    EXPECT_EQ(Slots(*party), (std::vector<std::string>{"1 55 Left 40 0 7", "2 leader 33 TwentyCharactersNam 40 0 7",
                                                       "4 44 Out 40 0 7"}));
    Dispatch(Slot(GAMEMSG_RESPONSE_PARTY_LEAVE, 1, 55));
    Dispatch(Slot(GAMEMSG_RESPONSE_PARTY_FORCEDLEAVE, 4, 44));
    Dispatch(Slot(GAMEMSG_RESPONSE_PARTY_CHANGELEADER, 2, 33));  // the leader's slot moves to 0
    const std::vector<std::string> kept{"0 leader 33 TwentyCharactersNam 40 0 7"};
    EXPECT_EQ(Slots(*party), kept);
    // Valid slots are 0 to 5, so these lie just below, just above and far above the range. None of
    // the four messages may change a slot, although unique 33 belongs to a real member.
    for (SI16 slot : {SI16(-1), SI16(6), SI16(300)}) {
        Dispatch(AddUser(slot, 66, "Far"));
        Dispatch(Slot(GAMEMSG_RESPONSE_PARTY_LEAVE, slot, 33));
        Dispatch(Slot(GAMEMSG_RESPONSE_PARTY_CHANGELEADER, slot, 33));
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_NOTIFYEXP).I32(33).I16(slot).Zeros(2).I32(9));
    }
    EXPECT_EQ(Slots(*party), kept);
}

TEST_F(PartyHandlersTest, OnlyGainedExperienceIsTold) {
    CNPartyDlg* party = OpenPartyDialog();
    ASSERT_NE(party, nullptr);
    Dispatch(AddUser(2, 33, "Ann"));
    // Had the 0 or the -3 been taken, the result would be 0, 22 or -3 instead of 25.
    for (SI32 exp : {25, 0, -3}) Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_NOTIFYEXP).I32(33).I16(2).Zeros(2).I32(exp));
    EXPECT_EQ(party->GetMember(2).siExp, 25);
}

// The party the window shows is the one that ends, whatever the character's own index says.
TEST_F(PartyHandlersTest, OnlyTheWindowsOwnPartyBreaksUp) {
    CNPartyDlg* party = OpenPartyDialog();
    ASSERT_NE(party, nullptr);
    me->siPartyIndex = 5;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_DELETE).I32(5));  // the window is in no party
    EXPECT_TRUE(Notices().empty());
    EXPECT_EQ(me->siPartyIndex, 5);
    Dispatch(Create(kOwnPersonId));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_DELETE).I32(6));
    EXPECT_TRUE(party->IsInParty());
    EXPECT_TRUE(Notices().empty());
    // The own index goes to 0 while the window still shows party 5. The party ends all the same,
    // because the message is compared with the window's index.
    me->siPartyIndex = 0;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_DELETE).I32(5));
    EXPECT_FALSE(party->IsInParty());
    EXPECT_TRUE(Slots(*party).empty());
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t1993/t1994"}));
    EXPECT_EQ(me->siPartyIndex, 0);
    // left already: the end of the old party says nothing
    Dispatch(Create(kOwnPersonId));
    // Reset empties the window alone: the own index stays 5, and the delete message finds no party
    // to end, so the earlier notice remains the only one.
    party->Reset();
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_DELETE).I32(5));
    EXPECT_EQ(Notices().size(), 1u);
    EXPECT_EQ(me->siPartyIndex, 5);
}

// A plain invitation carries no party index and the dialog holds 0 for it; the invitation to join
// adds one. With index 0 it is ignored and person 77 stays, with 8 it replaces both values.
TEST_F(PartyHandlersTest, InvitationsAndTheRefusal) {
    client->CreateInterface(DLG_PARTYINVITE, false);
    auto* invite = client->GetDialogAs<CNPartyInviteDlg>(DLG_PARTYINVITE);
    ASSERT_NE(invite, nullptr);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_INVITE).Text("Asker", 20).I32(77));
    EXPECT_EQ(invite->GetPersonId(), 77);
    EXPECT_EQ(invite->GetPartyIndex(), 0);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_JOININVITE).Text("Other", 20).I32(78).I32(0));  // no party yet
    EXPECT_EQ(invite->GetPersonId(), 77);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_JOININVITE).Text("Asker", 20).I32(79).I32(8));
    EXPECT_EQ(invite->GetPersonId(), 79);
    EXPECT_EQ(invite->GetPartyIndex(), 8);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_INVITEREJECT).Text("Shy", 20));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t1266/declined Shy"}));
}

TEST_F(PartyHandlersTest, TheMemberNoticesNeedThePartyDialog) {
    // The same five messages run twice, without the dialog and then with it, so the difference
    // comes from the window and the member added in between.
    auto notices = [this] {
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_JOIN).I32(9).I16(1).U16(2));
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_CHANGEITEMGETPATTERN).U16(3));
        cltItem item;
        item.siUnique = 5000;
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_NOTIFYITEMGET).I32(22).Raw(&item, sizeof item));
        // Position and level messages name the member by unique and carry no slot; 22 has to lead
        // to Ann in slot 3.
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_NOTIFYPOS).I32(22).I16(8).I16(5).I16(6).Zeros(2));
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_NOTIFYLEVELUP).I32(22).I32(51));
    };
    notices();
    EXPECT_EQ(me->siPartyIndex, 0);
    EXPECT_TRUE(HeadTexts().empty());
    CNPartyDlg* party = OpenPartyDialog();
    ASSERT_NE(party, nullptr);
    Dispatch(AddUser(3, 22, "Ann"));
    notices();
    EXPECT_EQ(party->GetPartyIndex(), 9);
    // The join brought rule 2 and the message after it rule 3, so the later one stands.
    EXPECT_EQ(party->GetItemMode(), 3);
    EXPECT_EQ(HeadTexts(), (std::vector<std::string>{"t5850", "t5850", "t5855"}));  // the join's rule, the new rule, the item
    const sPartyMember& ann = party->GetMember(3);
    EXPECT_EQ(ann.clPos.siMapIndex, 8);
    EXPECT_EQ(ann.clPos.siX, 5);
    EXPECT_EQ(ann.clPos.siY, 6);
    EXPECT_EQ(ann.siLevel, 51);
    EXPECT_EQ(me->siPartyIndex, 9);
}

TEST_F(PartyHandlersTest, WatchModeDropsTheGuardedMessagesButNotTheMembersNotices) {
    CNPartyDlg* party = OpenPartyDialog();
    ASSERT_NE(party, nullptr);
    // Ann and the invitation window are in place before watch mode starts, so the dropped messages
    // would have something to change.
    Dispatch(AddUser(3, 22, "Ann"));
    client->CreateInterface(DLG_PARTYINVITE, false);
    client->bWatchMode = true;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_INVITE).Text("Asker", 20).I32(77));
    Dispatch(Create(kOwnPersonId));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_INVITEREJECT).Text("Shy", 20));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_JOIN).I32(9).I16(1).U16(2));
    Dispatch(Slot(GAMEMSG_RESPONSE_PARTY_LEAVE, 3, 22));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_NOTIFYEXP).I32(22).I16(3).Zeros(2).I32(9));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_CHANGEITEMGETPATTERN).U16(3));
    EXPECT_FALSE(party->IsInParty());
    EXPECT_EQ(Slots(*party), (std::vector<std::string>{"3 22 Ann 40 0 7"}));
    EXPECT_EQ(party->GetItemMode(), 1);
    EXPECT_EQ(client->GetDialogAs<CNPartyInviteDlg>(DLG_PARTYINVITE)->GetPersonId(), 0);
    EXPECT_TRUE(Notices().empty());
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_NOTIFYLEVELUP).I32(22).I32(51));
    EXPECT_EQ(party->GetMember(3).siLevel, 51);
}

}  // namespace

namespace {

// Every registered type once, under its listed name, with a handler; the blocks' counts as listed.
// Types that act alike share one handler function, so the functions are not counted.
TEST(HandlerCatalogue, EveryTypeIsRegisteredOnceAndTheBlocksHoldTheirCounts) {
    RegisterClientProgram();
    std::map<UI16, UI16> perBlock;
    std::set<UI16> types;
    for (ClientHandlerRows rows : ClientHandlerFamilies().Get())
        for (const sClientHandlerRow& row : rows) {
            EXPECT_TRUE(types.insert(row.uiType).second) << "registered twice: " << row.uiType;
            const sMsgTypeEntry* listed = FindMsgType(row.uiType);
            // An unlisted type has to end the test here, since the next line reads through the
            // pointer.
            ASSERT_NE(listed, nullptr) << row.uiType;
            EXPECT_STREQ(row.pszName, listed->pszName);
            EXPECT_NE(row.pHandler, nullptr) << row.uiType;
            // Integer division drops the last two digits, so type 5213 counts towards block 5200.
            ++perBlock[row.uiType / 100 * 100];
        }
    EXPECT_EQ(types.size(), 648u);
    // Operator [] gives 0 for a block without handlers, so a block left out fails against its
    // count.
    for (const sMsgBlockEntry& b : kMsgBlocks) EXPECT_EQ(perBlock[b.uiBlock], b.uiCount) << b.uiBlock;
    // The loop over the rows finds types that are registered but not listed; this one finds the
    // opposite, and together they make the two sets equal.
    for (const sMsgTypeEntry& e : kMsgTypes) EXPECT_TRUE(types.count(e.uiType)) << "not registered: " << e.uiType;
}

}  // namespace
