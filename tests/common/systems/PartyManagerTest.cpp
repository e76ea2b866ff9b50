/*
 * Drives the party manager, and at the end the small group manager, and checks results through the
 * packets each character's client received and the state left on the characters. The fixture
 * starts a server-mode world with a fresh party manager. Tests place persons first, then join them
 * into a party, act on the manager or the party, and read the packets back. Reading drains a
 * client's queue, so each look covers just the traffic since the previous one, and an unread
 * packet shows up in a later check. The last two tests build their own objects without the
 * fixture.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/NPacket.h"
#include "NLib/NShareBuffer.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "common/combat/cltBattleWorld.h"
#include "common/logic/cltGameBattleRules.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg5800Party.h"
#include "tests/support/FakeClientCore.h"
#include "common/systems/cltPartyManager.h"
#include "common/systems/cltSmallGroupManager.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeQuestQueries.h"
#include "tests/support/FixtureWriter.h"

namespace {

using chartest::KIND_HERO;

// One received packet taken apart: size counts the whole packet with its header, while body starts
// after the header.
struct sSent {
    UI16 type;
    size_t size;
    std::vector<UI8> body;
};

class PartyManagerTest : public chartest::CharTest {
protected:
    void SetUp() override {
        chartest::CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        // The text manager is global, so it is initialised both here and in TearDown to keep the
        // text loaded below from reaching other tests.
        g_clTextMgr.Init();
        const std::string texts = testsupport::TableBytes("3098\tAdventurers of the west\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(texts.data(), texts.size(), 1));
        // The fixture keeps a plain pointer for the tests to use and never deletes the manager
        // itself.
        parties = main->Install(MainManagerMember<cltPartyManager>(), new cltPartyManager());
    }
    void TearDown() override {
        g_clTextMgr.Init();
        chartest::CharTest::TearDown();
    }
    // Person n: character id 10 + n, char unique 100 + n, person id 1000 + n.
    cltCharServer* Person(SI32 n, SI32 x = 10, SI32 y = 10) {
        // An existing character slot is reused, so the same person can be placed again without
        // adding a second slot.
        cltCharServer* s = cm->GetCharServer(10 + n) ? cm->GetCharServer(10 + n) : AddOwnSlot(10 + n);
        Place(10 + n, 100 + n, KIND_HERO, x, y, nullptr, 0, 1000 + n);
        Client(10 + n);
        EXPECT_NE(s, nullptr);
        // Persons start alive; the break-up test sets life to 0 to get the other case.
        if (s) s->SetLife(50);
        return s;
    }
    // What the character's own client was sent since the last look.
    std::vector<sSent> Sent(cltCharServer* s) {
        std::vector<sSent> out;
        chartest::OwnClient& own = Client(s->GetId());
        for (const auto& m : own.All())
            out.push_back({GetPacketType(m.data()), m.size(), std::vector<UI8>(m.begin() + kPacketHeaderSize, m.end())});
        // own is a reference to the client's queue, so clearing it here is what makes the next
        // call start empty.
        own.clear();
        return out;
    }
    // Copies a packet body into its struct. A size mismatch fails the test, but the copy still
    // takes the smaller of the two sizes, so it never reads or writes past either end and missing
    // bytes stay zero.
    template <class Body>
    static Body BodyOf(const sSent& s) {
        Body b{};
        EXPECT_EQ(s.body.size(), sizeof b);
        std::memcpy(&b, s.body.data(), sizeof b < s.body.size() ? sizeof b : s.body.size());
        return b;
    }
    // A party of the persons' in order (the first leads); each character carries its index.
    SI32 Party(std::initializer_list<SI32> persons) {
        // Stays -1 until the first person has created the party; an empty list therefore returns
        // -1.
        SI32 index = -1;
        for (SI32 n : persons) {
            if (index < 0)
                index = parties->CreateParty(1000 + n, 100 + n, 10);
            else
                parties->GetParty(index)->AddMember(1000 + n, 100 + n, 10);
            // The helper writes the index onto the character itself, so that tests can see
            // LeaveParty set it back to 0. A person who was never placed has no character and is
            // skipped.
            if (cltCharCommon* c = cm->GetChar(10 + n)) c->siPartyIndex = static_cast<SI16>(index);
        }
        return index;
    }

    cltPartyManager* parties = nullptr;
};

}  // namespace

TEST_F(PartyManagerTest, TheLastMemberLeavingBreaksThePartyUpAndTellsBoth) {
    cltCharServer* a = Person(1);
    cltCharServer* b = Person(2);
    const SI32 index = Party({1, 2});
    // Index 0 on a character means no party, so a real party has to lie above it.
    ASSERT_GT(index, 0);
    EXPECT_TRUE(parties->IsPartyMember(1002, index));
    EXPECT_FALSE(parties->IsPartyMember(1003, index));
    EXPECT_EQ(parties->LeaveParty(1002, index), PARTY_LEAVE_BREAKUP);
    for (cltCharServer* c : {a, b}) {
        const auto sent = Sent(c);
        ASSERT_EQ(sent.size(), 1u);
        // The break-up replaces the leave packet: the one who left and the one who stayed each get
        // a single delete packet.
        EXPECT_EQ(sent[0].type, GAMEMSG_RESPONSE_PARTY_DELETE);
        EXPECT_EQ(sent[0].size, 9u);
        EXPECT_EQ(BodyOf<sPartyDeleteBody>(sent[0]).siPartyIndex, index);
        EXPECT_EQ(c->siPartyIndex, 0);
    }
    EXPECT_EQ(parties->GetParty(index), nullptr);
    EXPECT_EQ(parties->GetPartyCount(), 0);
    // The party is gone by now, so leaving it again gives -1 rather than one of the leave results.
    EXPECT_EQ(parties->LeaveParty(1002, index), -1);
}

TEST_F(PartyManagerTest, ALeaderLeavingHandsSlotZeroToTheFirstOnlineMember) {
    cltCharServer* leader = Person(1);
    Person(2);
    cltCharServer* online = Person(3);
    const SI32 index = Party({1, 2, 3});
    // slot 1's member goes offline
    cm->DeleteChar(12);
    // Receives the slot the new leader came from. Slot 1 is skipped as offline, so person 3 moves
    // from slot 2 to slot 0 and slot 2 becomes free.
    SI16 slot = -1;
    EXPECT_EQ(parties->LeaveParty(1001, index, &slot), PARTY_LEAVE_NEWLEADER);
    EXPECT_EQ(slot, 2);
    const cltParty* party = parties->GetParty(index);
    ASSERT_NE(party, nullptr);
    EXPECT_EQ(party->GetMember(0)->siPersonID, 1003);
    EXPECT_TRUE(party->GetMember(0)->bLeader);
    EXPECT_FALSE(party->GetMember(2)->bUsed);
    EXPECT_TRUE(party->IsLeader(1003));
    // The offline member in slot 1 still counts: three members minus the leaver makes two.
    EXPECT_EQ(party->GetMemberCount(), 2);
    // The order matters to a receiver that applies the packets one by one: first slot 0 loses
    // character 101, then 103 is named in its old slot 2 as the new leader.
    const auto sent = Sent(online);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].type, GAMEMSG_RESPONSE_PARTY_LEAVE);
    EXPECT_EQ(sent[0].size, 13u);
    EXPECT_EQ(BodyOf<sPartyMemberSlotBody>(sent[0]).siSlot, 0);
    EXPECT_EQ(BodyOf<sPartyMemberSlotBody>(sent[0]).siCharUnique, 101);
    EXPECT_EQ(sent[1].type, GAMEMSG_RESPONSE_PARTY_CHANGELEADER);
    EXPECT_EQ(sent[1].size, 13u);
    EXPECT_EQ(BodyOf<sPartyMemberSlotBody>(sent[1]).siSlot, 2);
    EXPECT_EQ(BodyOf<sPartyMemberSlotBody>(sent[1]).siCharUnique, 103);
    // The leaver is told of the leaving but not of the new leader.
    const auto toLeaver = Sent(leader);
    ASSERT_EQ(toLeaver.size(), 1u);
    EXPECT_EQ(toLeaver[0].type, GAMEMSG_RESPONSE_PARTY_LEAVE);
    EXPECT_EQ(leader->siPartyIndex, 0);
}

TEST_F(PartyManagerTest, MembersSlotsNameAndTheInTurnRule) {
    const SI32 index = parties->CreateParty(1001, 101, 10);
    cltParty* party = parties->GetParty(index);
    ASSERT_NE(party, nullptr);
    // the default name: text 3098 cut to 14 characters
    EXPECT_STREQ(party->GetName(), "Adventurers of");
    // An empty name is refused.
    EXPECT_FALSE(party->SetName(""));
    // AddMember returns the slot taken; the creator already sits in slot 0.
    EXPECT_EQ(party->AddMember(1002, 102, 20), 1);
    EXPECT_EQ(party->AddMember(1002, 202, 30), 1);  // again: overwritten, not counted
    EXPECT_EQ(party->GetMemberCount(), 2);
    EXPECT_EQ(party->GetMember(1)->siCharUnique, 202);
    // Persons 3 to 6 take slots 2 to 5, which fills the party at six, so person 7 gets -1.
    for (SI32 n = 3; n <= 6; ++n) EXPECT_EQ(party->AddMember(1000 + n, 100 + n, 10), n - 1);
    EXPECT_EQ(party->AddMember(1007, 107, 10), -1);
    EXPECT_FALSE(parties->HasRoom(index));
    EXPECT_EQ(parties->GetTotalMemberCount(), 6);

    // eligible: slots 1, 3 and 4
    const SI32 eligible[] = {202, 104, 105};
    std::vector<SI32> picks;
    // The party remembers whose turn it was between calls. After 105 in slot 4 the search passes
    // slots 5 and 0, which are not eligible, and wraps round to 202.
    for (SI32 i = 0; i < 5; ++i) picks.push_back(party->PickInTurn(eligible, 3));
    EXPECT_EQ(picks, (std::vector<SI32>{202, 104, 105, 202, 104}));
    // An empty list, a null list and a list naming no member all give -1.
    EXPECT_EQ(party->PickInTurn(eligible, 0), -1);
    EXPECT_EQ(party->PickInTurn(nullptr, 3), -1);
    const SI32 nobody[] = {999};
    EXPECT_EQ(party->PickInTurn(nobody, 1), -1);
}

TEST_F(PartyManagerTest, PositionsGoToFarMembersOrEveryoneWithTheFlag) {
    NMsgShareBuffer trace;
    ASSERT_TRUE(trace.Create(64, "PartyManagerTestTrace"));
    parties->SetTrace(&trace);
    cltCharServer* mover = Person(1, 10, 10);
    // The two distances sit on either side of the limit: 19 tiles is still near and gets no
    // position, 20 tiles is far and gets one.
    cltCharServer* near = Person(2, 29, 10);  // 19 tiles
    cltCharServer* far = Person(3, 10, 30);   // 20 tiles
    const SI32 index = Party({1, 2, 3});
    cltParty* party = parties->GetParty(index);
    party->NotifyPosition(11, 10, 10, false);
    EXPECT_TRUE(Sent(mover).empty());
    EXPECT_TRUE(Sent(near).empty());
    auto sent = Sent(far);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, GAMEMSG_RESPONSE_PARTY_NOTIFYPOS);
    EXPECT_EQ(sent[0].size, 17u);
    const sPartyPosBody pos = BodyOf<sPartyPosBody>(sent[0]);
    EXPECT_EQ(pos.siCharId, 11);
    EXPECT_EQ(pos.siMapIndex, kMapIndex);
    EXPECT_EQ(pos.siX, 10);
    EXPECT_EQ(pos.siY, 10);
    // With the flag set, distance no longer counts and even the mover is sent its own position.
    party->NotifyPosition(11, 10, 10, true);
    for (cltCharServer* c : {mover, near, far}) EXPECT_EQ(Sent(c).size(), 1u);
    // the characters' move order reaches the party through the service
    MainService<cltPartyQueries>().NotifyPartyMove(index, 101, 10, 10);
    EXPECT_EQ(Sent(far).size(), 1u);
    std::vector<sMsgShareRecord> records;
    ASSERT_TRUE(trace.ReadRecords(records));
    // the ring outlives a run: the last three are this run's
    ASSERT_GE(records.size(), 3u);
    // Three position notices were made above, two direct and one through the service, and each
    // left a record of kind 140 with value 1.
    for (size_t i = records.size() - 3; i < records.size(); ++i) {
        EXPECT_EQ(records[i].siKind, 140);
        EXPECT_EQ(records[i].siValue1, 1);
    }
    // an item a member received goes to the others, also when the characters tell it through the service
    cltItem item{};
    std::memset(&item, 0, sizeof item);
    item.siUnique = 5010;
    MainService<cltPartyQueries>().NotifyItemGet(index, 12, item);
    // Character 12 is the receiver of the item. Its queue was last read before the move through
    // the service, so finding it empty also shows that this move kept to the distance rule.
    EXPECT_TRUE(Sent(near).empty());
    for (cltCharServer* c : {mover, far}) {
        sent = Sent(c);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].type, GAMEMSG_RESPONSE_PARTY_NOTIFYITEMGET);
        EXPECT_EQ(sent[0].size, 93u);
    }
    records.clear();
    ASSERT_TRUE(trace.ReadRecords(records));
    EXPECT_EQ(records.back().siKind, 140);
    // Item notices share kind 140 with position notices and differ by the first value, 2 instead
    // of 1.
    EXPECT_EQ(records.back().siValue1, 2);
    // The trace buffer is a local of this test while the manager lives on until TearDown, so it
    // must be detached before it goes out of scope.
    parties->SetTrace(nullptr);
}

TEST_F(PartyManagerTest, AChatLineGoesToEveryMemberAsAPartyLineOnlyWithNameAndText) {
    cltCharServer* a = Person(1);
    cltCharServer* b = Person(2);
    cltCharServer* outsider = Person(3);
    cltParty* party = parties->GetParty(Party({1, 2}));
    party->SendChat(11, "Arin", "hello");
    for (cltCharServer* c : {a, b}) {
        const auto sent = Sent(c);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].type, GAMEMSG_RESPONSE_CHAT);
        sMsgChat chat{};
        // The body is cut to its content: 20 fixed bytes, 4 of name, 5 of text and 1 terminator.
        // Checking the size first also keeps the copy below within known bounds.
        ASSERT_EQ(sent[0].body.size(), 20u + 4 + 5 + 1);
        std::memcpy(&chat, sent[0].body.data(), sent[0].body.size());
        EXPECT_EQ(chat.siCharId, 11);
        EXPECT_EQ(chat.siKind, CHAT_KIND_PARTY);
        // Name and text are stored back to back without a separator, so the name length is what
        // splits "Arinhello" after 4 characters.
        EXPECT_EQ(chat.siNameLength, 4);
        EXPECT_EQ(std::string(chat.szText), "Arinhello");
    }
    EXPECT_TRUE(Sent(outsider).empty());
    for (auto [name, text] : {std::pair<const char*, const char*>{"", "hello"}, {"Arin", ""}, {nullptr, "x"}, {"Arin", nullptr}}) {
        party->SendChat(11, name, text);
        EXPECT_TRUE(Sent(a).empty());
    }
}

TEST_F(PartyManagerTest, MemberInfoGoesOutAtMostOncePerThirtySeconds) {
    cltCharServer* a = Person(1);
    cltCharServer* b = Person(2);
    const SI32 index = Party({1, 2});
    parties->AddExperience(index, 1002, 70);
    main->CurrentClock = 30000;
    parties->BroadcastMemberInfo();
    auto sent = Sent(a);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].type, GAMEMSG_RESPONSE_PARTY_NOTIFYEXP);
    EXPECT_EQ(sent[1].size, 17u);
    // The second packet describes slot 1, whose 70 points were added by person id 1002 but are
    // reported under char unique 102.
    const sPartyExpBody exp = BodyOf<sPartyExpBody>(sent[1]);
    EXPECT_EQ(exp.siCharUnique, 102);
    EXPECT_EQ(exp.siSlot, 1);
    EXPECT_EQ(exp.siExp, 70);
    EXPECT_EQ(Sent(b).size(), 2u);
    // The clock is in milliseconds: 59999 is 29999 after the last broadcast and still silent,
    // 60000 is the full 30000 and sends again.
    main->CurrentClock = 59999;
    parties->BroadcastMemberInfo();
    EXPECT_TRUE(Sent(a).empty());
    main->CurrentClock = 60000;
    parties->BroadcastMemberInfo();
    EXPECT_EQ(Sent(a).size(), 2u);
}

TEST_F(PartyManagerTest, ABreakUpSendsMembersOnAnInstanceMapToTown) {
    sMapInfoColumns columns = {};
    columns.siInstanceKind = 1;
    MainManager<cltMapManager>(main.get())->SetMapInfo(kMapIndex, columns);
    cltCharServer* a = Person(1);
    cltCharServer* b = Person(2);
    const SI32 index = Party({1, 2});
    // One member is dead and the other alive, since a break-up treats them differently: the living
    // one gets the warp, the dead one has its wait state cleared and gets no warp to that map.
    b->SetLife(0);
    // A nonzero start value, so that the reset to 0 can be seen.
    b->siWaitState = 7;
    EXPECT_EQ(parties->LeaveParty(1001, index), PARTY_LEAVE_BREAKUP);
    EXPECT_EQ(a->clPendingWarp.GetMapIndex(), 158);
    EXPECT_EQ(a->clPendingWarp.GetX(), 27);
    EXPECT_EQ(a->clPendingWarp.GetY(), 87);
    EXPECT_EQ(a->siWarpReason, 56);
    EXPECT_EQ(b->siWaitState, 0);
    EXPECT_NE(b->clPendingWarp.GetMapIndex(), 158);
}

TEST_F(PartyManagerTest, MembersRunningAQuestOfAClearKindAreCounted) {
    Person(1);
    Person(2);
    Person(3);
    const SI32 index = Party({1, 2, 3});
    cm->DeleteChar(13);  // offline members do not count
    testsupport::FakeQuestQueries quests;
    // The fake would say yes for character 13 too, so it is being offline that keeps it out.
    // Character 12 is refused here, which leaves 11 as the one counted.
    quests.isQuestGoing = [](SI32 id, SI32 kind, cltQuestGoing*) { return kind == 197 && id != 12; };
    EXPECT_EQ(parties->CountMembersWithQuest(index, 197), 1);
    EXPECT_EQ(parties->CountMembersWithQuest(index, 5), 0);
    EXPECT_EQ(parties->CountMembersWithQuest(index + 1, 197), 0);
}

TEST_F(PartyManagerTest, TheGamesKillRewardsTakeThePartysRuleAndItsTurnsByCharacterId) {
    Person(1);
    Person(2);
    Person(3);
    const SI32 index = Party({1, 2, 3});
    cltBattleWorld world;
    cltGameKillRewards rewards(*main, world);
    // A new party starts with the in-turn rule without anyone setting it.
    EXPECT_EQ(rewards.PartyItemRule(index), PARTY_ITEMRULE_INTURN);
    parties->GetParty(index)->SetItemRule(3);
    EXPECT_EQ(rewards.PartyItemRule(index), 3);
    EXPECT_EQ(rewards.PartyItemRule(index + 1), 0);  // no party: no rule, nobody gets the drop
    // by turns among the eligible members 12 and 13
    const SI32 ids[] = {12, 13};
    std::vector<SI32> picks;
    for (SI32 i = 0; i < 3; ++i) picks.push_back(rewards.NextItemTaker(index, ids, 2));
    EXPECT_EQ(picks, (std::vector<SI32>{12, 13, 12}));
    // With no party or no eligible member the answer is 0, not the -1 that PickInTurn gives.
    EXPECT_EQ(rewards.NextItemTaker(index + 1, ids, 2), 0);
    EXPECT_EQ(rewards.NextItemTaker(index, ids, 0), 0);
}

TEST_F(PartyManagerTest, TheTwoHundredAndFirstPartyFails) {
    for (SI32 i = 1; i <= MAX_PARTY_NUMBER; ++i) ASSERT_GT(parties->CreateParty(i, i, 1), 0);
    EXPECT_EQ(parties->CreateParty(9999, 9999, 1), -1);
    // Every index is in use at this point, so freeing 7 leaves it as the one place the next party
    // can take.
    parties->DeleteParty(parties->GetParty(7));
    EXPECT_EQ(parties->CreateParty(9999, 9999, 1), 7);
}

TEST(SmallGroupTest, PairsGroupsAndNames) {
    auto groups = std::make_unique<cltSmallGroupManager>();
    const SI32 first = groups->CreateGroup(1, 11, "a", 2, 12, "b");
    EXPECT_GT(first, 0);
    // The same two people in reverse order are still the same pair, so a second group is refused
    // with -1.
    EXPECT_EQ(groups->CreateGroup(2, 12, "b", 1, 11, "a"), -1);
    // a third member: the pair no longer blocks
    EXPECT_TRUE(groups->FindGroup(first)->AddMember(3, 13, "Nineteen_characters_abcde"));
    // Names are cut to 19 characters.
    EXPECT_STREQ(groups->FindGroup(first)->GetMember(2)->szName, "Nineteen_characters");
    EXPECT_GT(groups->CreateGroup(1, 11, "a", 2, 12, "b"), 0);
    // Two groups exist already, so counting starts at 3. The first numbers 1 and 2 repeat in each
    // pair, and the differing second numbers are enough to make the pairs distinct.
    for (SI32 i = 3; i <= MAX_SMALLGROUP_NUMBER; ++i) ASSERT_GT(groups->CreateGroup(1, 100 + i, "x", 2, 5000 + i, "y"), 0);
    // A full table gives 0, which tells it apart from the -1 for a pair that already has a group.
    EXPECT_EQ(groups->CreateGroup(1, 1, "x", 2, 2, "y"), 0);
    cltSmallGroup* g = groups->FindGroup(first);
    // The group holds 11, 12 and 13, so two more fill it at five and a sixth is refused.
    EXPECT_TRUE(g->AddMember(4, 14, "d"));
    EXPECT_TRUE(g->AddMember(5, 15, "e"));
    EXPECT_FALSE(g->AddMember(6, 16, "f"));
    g->RemoveMember(13);
    EXPECT_EQ(g->GetMemberCount(), 4);
    // Removing 13 empties entry 2 and the later members keep their places, so the hole is the free
    // entry.
    EXPECT_EQ(g->FindFreeEntry(), 2);
    EXPECT_EQ(groups->FindGroup(0), nullptr);
}

// The client's own party is the party dialog's, asked through the client core.
TEST(PartyManagerOwnParty, TheOwnPartyIsTheDialogsSlots) {
    cltPartyManager parties;
    // No client core exists yet, and the question is answered with false.
    EXPECT_FALSE(parties.IsMyPartyMember(7));
    testsupport::FakeClientCore core;
    core.partyMembers = {7};
    EXPECT_TRUE(parties.IsMyPartyMember(7));
    // Being listed in the dialog is enough for IsMyPartyMember, but the presence check also needs
    // the player to be in a party.
    EXPECT_FALSE(parties.IsMyPartyMemberPresent(7)) << "not while the player is in no party";
    core.inParty = true;
    EXPECT_TRUE(parties.IsMyPartyMemberPresent(7));
    EXPECT_FALSE(parties.IsMyPartyMember(8));
}
