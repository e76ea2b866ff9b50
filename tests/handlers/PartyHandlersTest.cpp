#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "client/dialogtable/DialogIndex.h"
#include "client/net/ClientHandlers.h"
#include "common/protocol/Msg5800Party.h"
#include "common/protocol/MsgTypes.h"
#include "programs/vardun/ClientRoot.h"
#include "tests/handlers/SocialHandlerFixture.h"

namespace {

using testsupport::MsgBuilder;

class PartyHandlersTest : public testsupport::SocialFixture {
protected:
    void OpenPartyDialog() {
        RegisterPanel(DLG_PARTY);
        client->CreateInterface(DLG_PARTY, false);
        ASSERT_TRUE(client->HasDialog(DLG_PARTY));
    }
    static MsgBuilder& Member(MsgBuilder& m, SI32 unique, const char* name) {
        return m.I32(unique).I32(10).Text(name, 20).I16(kMapIndex).I16(3).I16(4).Zeros(2);
    }
    static MsgBuilder Create(SI32 leaderPersonId) {
        MsgBuilder m(GAMEMSG_RESPONSE_PARTY_CREATE);
        m.I32(5).I32(leaderPersonId);
        Member(m, 11, "Lead").I32(0);
        Member(m, 22, "Second");
        return m;
    }
    static MsgBuilder Slot(UI16 type, SI16 slot, SI32 unique) { return std::move(MsgBuilder(type).I16(slot).Zeros(2).I32(unique)); }
};

TEST_F(PartyHandlersTest, FormingTellsWhetherThePlayerLeadsAndKeepsThePartyOnTheOwnCharacter) {
    Dispatch(Create(kOwnPersonId));
    Dispatch(Create(kOwnPersonId + 1));
    EXPECT_EQ(social->calls, (std::vector<std::string>{"create 5 leads 11 22", "create 5 member 11 22"}));
    EXPECT_EQ(me->siPartyIndex, 5);
}

TEST_F(PartyHandlersTest, MemberChangesReachTheDialogOnlyForTheSixSlots) {
    MsgBuilder add(GAMEMSG_RESPONSE_PARTY_ADDUSER);
    add.U8(1).Zeros(1).I16(2).I32(33).I32(40).Text("TwentyCharactersName", 20).I16(kMapIndex).I16(1).I16(2).Zeros(2);
    Dispatch(add);
    Dispatch(Slot(GAMEMSG_RESPONSE_PARTY_LEAVE, 1, 1));
    Dispatch(Slot(GAMEMSG_RESPONSE_PARTY_FORCEDLEAVE, 4, 44));
    Dispatch(Slot(GAMEMSG_RESPONSE_PARTY_CHANGELEADER, 3, 33));
    for (SI16 slot : {SI16(-1), SI16(6), SI16(300)}) {
        Dispatch(Slot(GAMEMSG_RESPONSE_PARTY_LEAVE, slot, 33));
        Dispatch(Slot(GAMEMSG_RESPONSE_PARTY_CHANGELEADER, slot, 33));
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_NOTIFYEXP).I32(33).I16(slot).Zeros(2).I32(9));
    }
    EXPECT_EQ(social->calls, (std::vector<std::string>{"add 2 leader 33 TwentyCharactersName 40 7", "leave 1 1",
                                                        "expel 44 4", "leader 33 3"}));
}

TEST_F(PartyHandlersTest, OnlyGainedExperienceIsTold) {
    for (SI32 exp : {0, -3, 25}) Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_NOTIFYEXP).I32(33).I16(2).Zeros(2).I32(exp));
    EXPECT_EQ(social->calls, (std::vector<std::string>{"exp 33 2 25"}));
}

TEST_F(PartyHandlersTest, OnlyThePlayersOwnPartyBreaksUp) {
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_DELETE).I32(5));  // in no party
    me->siPartyIndex = 5;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_DELETE).I32(6));
    EXPECT_TRUE(social->calls.empty());
    EXPECT_TRUE(Notices().empty());
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_DELETE).I32(5));
    EXPECT_EQ(social->calls, (std::vector<std::string>{"clear"}));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t1993/t1994"}));
    EXPECT_EQ(me->siPartyIndex, 0);
}

TEST_F(PartyHandlersTest, InvitationsAndTheRefusal) {
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_INVITE).Text("Asker", 20).I32(77));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_JOININVITE).Text("Asker", 20).I32(77).I32(0));  // no party yet
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_JOININVITE).Text("Asker", 20).I32(77).I32(8));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_INVITEREJECT).Text("Shy", 20));
    EXPECT_EQ(social->calls, (std::vector<std::string>{"invite 77 Asker", "joininvite Asker 77 8"}));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t1266/declined Shy"}));
}

TEST_F(PartyHandlersTest, TheMemberNoticesNeedThePartyDialog) {
    auto notices = [this] {
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_JOIN).I32(9).I16(1).U16(2));
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_CHANGEITEMGETPATTERN).U16(3));
        cltItem item;
        item.siUnique = 5000;
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_NOTIFYITEMGET).I32(22).Raw(&item, sizeof item));
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_NOTIFYPOS).I32(22).I16(8).I16(5).I16(6).Zeros(2));
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_NOTIFYLEVELUP).I32(22).I32(51));
    };
    notices();
    EXPECT_TRUE(social->calls.empty());
    OpenPartyDialog();
    notices();
    EXPECT_EQ(social->calls, (std::vector<std::string>{"join 9 2", "rule 3", "item 22 5000", "pos 22 8 5 6", "level 22 51"}));
    EXPECT_EQ(me->siPartyIndex, 9);
}

TEST_F(PartyHandlersTest, WatchModeDropsTheGuardedMessagesButNotTheMembersNotices) {
    OpenPartyDialog();
    client->bWatchMode = true;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_INVITE).Text("Asker", 20).I32(77));
    Dispatch(Create(kOwnPersonId));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_INVITEREJECT).Text("Shy", 20));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_JOIN).I32(9).I16(1).U16(2));
    Dispatch(Slot(GAMEMSG_RESPONSE_PARTY_LEAVE, 1, 1));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_NOTIFYEXP).I32(33).I16(2).Zeros(2).I32(9));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_CHANGEITEMGETPATTERN).U16(3));
    EXPECT_TRUE(social->calls.empty());
    EXPECT_TRUE(Notices().empty());
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTY_NOTIFYLEVELUP).I32(22).I32(51));
    EXPECT_EQ(social->calls, (std::vector<std::string>{"level 22 51"}));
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
            ASSERT_NE(listed, nullptr) << row.uiType;
            EXPECT_STREQ(row.pszName, listed->pszName);
            EXPECT_NE(row.pHandler, nullptr) << row.uiType;
            ++perBlock[row.uiType / 100 * 100];
        }
    EXPECT_EQ(types.size(), 648u);
    for (const sMsgBlockEntry& b : kMsgBlocks) EXPECT_EQ(perBlock[b.uiBlock], b.uiCount) << b.uiBlock;
    for (const sMsgTypeEntry& e : kMsgTypes) EXPECT_TRUE(types.count(e.uiType)) << "not registered: " << e.uiType;
}

}  // namespace
