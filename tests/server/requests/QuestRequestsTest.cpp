// The quests: start by the type's order and the prerequisite types by service area, the claim's
// items (the picked one only) and its tired scaling, close and cancel by state, the naming claim,
// and the client's condition reports within their window.
#include <gtest/gtest.h>

#include "NLib/NStatistics.h"

#include <cstring>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0000Quest.h"
#include "common/protocol/DbMsg0300Items.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltQuestManager.h"
#include "server/requests/QuestRequests.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/support/FakeEventQueries.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// Sender gets both: kId is the number that requests are sent under, while kPid is what the
// database messages carry at offset 8. The money message holds kId too, at 12.
constexpr SI32 kId = 5, kPid = 700;
constexpr SI32 kBattle1 = 1, kBattle2 = 15, kPlainType = 16;
constexpr SI16 kSword = 5000, kPotion = 5001;

// One online person, Seeker, faces a server with its own quest manager and two known items. A test
// fills the manager through AddQuest, or writes a held record into the person, then sends actions
// with State and reads what went to the database and the client.
class QuestRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        // Installed before any request is sent, because AddQuest registers through this pointer
        // and the start looks quests up in the same manager.
        quests = server->Install(MainManagerMember<cltQuestManager>(), new cltQuestManager(PROGRAMMODE_SERVER, 1));
        testsupport::AddGiftItems(server.get(), {kSword, kPotion}, ITEMTYPE_ETC);
        p = &Sender(kId, kPid, "Seeker");
        p->character.GetPersonInfo()->clIP.clCommon.siLevel = 10;
        p->character.EnterCell();
    }
    // A quest whose condition (kind 12: money of at least 0) is always met, or another condition.
    void AddQuest(SI32 type, SI32 unique, const cltQuestReward& reward = {}, SI16 kind = 12, SI32 goal = 0,
                  SI32 param = 0) {
        // All prerequisites are zero, so a start is decided by the type's order and, for the
        // second battle type, by the service area.
        const SI32 pre[QUEST_PREREQUISITES] = {};
        cltQuestClearCondition cond{};
        cond.siKind = kind;
        // The parameters swap places here: goal comes first in the argument list but goes into
        // siPara2, and param into siPara1. A hunt of two monsters of kind 30 is passed as (3, 2,
        // 30) and stored as siPara1 = 30, siPara2 = 2.
        cond.siPara1 = param;
        cond.siPara2 = goal;
        // A failed ASSERT leaves only this helper, so the calling test would run on without its
        // quest.
        ASSERT_TRUE(quests->AddQuest(type, unique, pre, cond, reward, "t", ""));
        // the type's order list: eight header lines, then index and unique
        std::string list;
        // The list holds a single entry at index 0, such as "0 301", which makes the quest added
        // last the next one of its type. The test that adds 312 to 316 to one type in turn relies
        // on that.
        for (int i = 0; i < 8; ++i) list += "header\n";
        list += "0 " + std::to_string(unique) + "\n";
        quests->ReadQuestTypeList(type, list.data(), list.size());
    }
    // A reference into the live person record: what a test writes here is what the next request
    // works on, with no start needed first.
    cltPersonQuestInfo& Q() { return p->character.GetPersonInfo()->clQuestInfo; }
    // A held quest of the type going, its condition met, with a money reward; then its claim.
    void ClaimHeld(cltQuestCommonInfo& record, SI32 type, SI16 unique, SI64 money) {
        // The unique has to stand both in the held record and in the type's row. Condition and
        // reward come from the record, so these claims need no AddQuest.
        record.siUnique = unique;
        record.clClearCond.siKind = 12;
        record.clReward.siMoney = money;
        Q().clQuest[type].siCurQuestUnique = unique;
        // siValue[0] is the row's state: 20 while the quest is going, 40 once it is claimed.
        Q().clQuest[type].siValue[0] = 20;
        State(static_cast<SI16>(type), unique, 40);
    }
    // Sends one quest action: 20 starts, 40 claims and 50 closes. Put writes as many bytes as its
    // argument's type has, so the parameters have to stay SI16 for the offsets 0, 2, 4 and 6 to
    // fill the 8-byte body exactly.
    void State(SI16 type, SI16 unique, SI16 action, SI16 picked = 0) {
        Send(kId, GAMEMSG_REQUEST_QUEST_CLEAR, BodyBuilder(8).Put(0, type).Put(2, unique).Put(4, action).Put(6, picked).bytes);
    }
    // Keeps the order of sending, so comparing with a whole vector checks the sequence and that
    // nothing else was sent.
    std::vector<UI16> DBTypes() const {
        std::vector<UI16> out;
        for (const auto& s : server->dbSent) out.push_back(GetPacketType(s.bytes.data()));
        return out;
    }
    // Returns copies, which stay valid after ClearSent has emptied the server's list.
    std::vector<Bytes> DBOfType(UI16 type) const {
        std::vector<Bytes> out;
        for (const auto& s : server->dbSent)
            if (GetPacketType(s.bytes.data()) == type) out.push_back(s.bytes);
        return out;
    }
    // Drops the messages to both the database and the client. Called between a start and its
    // claim, it leaves only the claim's messages for the checks that follow.
    void ClearSent() {
        server->dbSent.clear();
        p->TakeSent();
    }

    cltQuestManager* quests = nullptr;
    servertest::OnlinePerson* p = nullptr;
};

// Takes one quest without a reward through start, claim and close, and compares the database row
// byte by byte at the start and at the close.
TEST_F(QuestRequest, StartClaimCloseGolden) {
    AddQuest(kPlainType, 301);
    State(kPlainType, 302, 20);
    EXPECT_TRUE(server->dbSent.empty()) << "not the type's next quest";
    State(kPlainType, 301, 20);
    ASSERT_EQ(server->dbSent.size(), 1u);
    EXPECT_EQ(server->dbSent[0].session, 2);
    // The start's row carries the person at 8, the type at 12, the unique at 20, the state 20 at
    // 22 and the condition's kind 12 at 24. The bytes not named have to be zero.
    EXPECT_EQ(server->dbSent[0].bytes, BodyBuilder(32).Put<UI16>(0, 32).Put<UI16>(3, 30).Put<SI32>(8, kPid)
                                            .Put<SI32>(12, kPlainType).Put<SI16>(20, 301).Put<SI16>(22, 20)
                                            .Put<SI16>(24, 12).bytes);
    const auto out = p->TakeSent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], requesttest::RequestMsg(GAMEMSG_RESPONSE_CHAR_QUESTEFFECT,
                                              BodyBuilder(8).Put<SI32>(0, p->character.GetCharUnique()).Put<SI32>(4, 1).bytes));
    ClearSent();
    State(kPlainType, 301, 40);
    EXPECT_EQ(Q().clQuest[kPlainType].siValue[0], 40);
    ASSERT_EQ(DBTypes(), std::vector<UI16>{DBMSG_REQUEST_SETQUESTINFO}) << "no reward, only the row";
    // Offset 9 is the 5 header bytes plus the 4 of the character's unique, so this reads the
    // effect number: 1 at the start, 2 at the claim.
    EXPECT_EQ(At<SI32>(p->TakeSent().at(0), 9), 2);
    ClearSent();
    State(kPlainType, 999, 50);
    EXPECT_TRUE(server->dbSent.empty()) << "a unique the row does not hold";
    State(kPlainType, 301, 50);
    ASSERT_EQ(server->dbSent.size(), 1u);
    // The close empties unique, state and kind in the row, and the word at 16, zero at the start,
    // is now 1.
    EXPECT_EQ(server->dbSent[0].bytes, BodyBuilder(32).Put<UI16>(0, 32).Put<UI16>(3, 30).Put<SI32>(8, kPid)
                                            .Put<SI32>(12, kPlainType).Put<SI32>(16, 1).bytes);
}

// Runs a hunt and a delivery just below and exactly at their goals. A claim below the goal must
// leave the state at 20 and send nothing; one at the goal pays and moves it to 40.
TEST_F(QuestRequest, AClaimWaitsUntilItsConditionIsMet) {
    cltQuestReward reward{};
    reward.siMoney = 5;
    reward.siExp = 10;
    // a hunt of two monsters of kind 30, and a delivery of three potions
    const struct {
        const char* name;
        SI16 kind;
        SI32 param, goal, count, potions;
        bool paid;
    } cases[] = {
        {"taken, nothing felled", 3, 30, 2, 0, 0, false},
        {"one of two felled", 3, 30, 2, 1, 0, false},
        {"both felled", 3, 30, 2, 2, 0, true},
        {"two of three potions", 2, kPotion, 3, 0, 2, false},
        {"three potions", 2, kPotion, 3, 0, 3, true},
    };
    SI16 unique = 311;
    for (const auto& k : cases) {
        // Raised before its first use, so the cases run with the uniques 312 to 316.
        ++unique;
        AddQuest(kBattle1, unique, reward, k.kind, k.goal, k.param);
        // Clears the row that the case before left behind, which may stand at 40, so that this
        // case's start is accepted.
        Q().Init();
        cltItem& bag = p->character.GetPersonInfo()->clCharItem.clItem[15];
        // Empties the slot first, so the hunting cases carry no potions and a delivery case has
        // exactly its own number.
        bag.Init();
        if (k.potions > 0) {
            bag.siUnique = kPotion;
            bag.siItemNum = static_cast<SI16>(k.potions);
        }
        State(kBattle1, unique, 20);
        ASSERT_TRUE(Q().IsGoing(kBattle1)) << k.name;
        // Stands in for the felled monsters: siValue[3] is the progress that the hunt's claim
        // compares with the goal. It is written after the start, which sets up the row.
        Q().clQuest[kBattle1].siValue[3] = static_cast<SI16>(k.count);
        ClearSent();
        State(kBattle1, unique, 40);
        EXPECT_EQ(Q().clQuest[kBattle1].siValue[0], k.paid ? 40 : 20) << k.name;
        EXPECT_EQ(DBOfType(DBMSG_REQUEST_CHANGEMONEY).size(), k.paid ? 1u : 0u) << k.name;
        // A refused claim is silent on both sides: no row is written and the client gets no
        // answer.
        if (!k.paid) {
            EXPECT_TRUE(server->dbSent.empty()) << k.name;
            EXPECT_TRUE(p->TakeSent().empty()) << k.name;
        }
    }
}

// Service area 8 holds the second battle type back while the first is unfinished; area 1 does not.
// Quest 101 is never taken, so the area is the only thing that changes between the two starts.
TEST_F(QuestRequest, TheSecondBattleTypeWaitsForTheFirstOutsideKorea) {
    AddQuest(kBattle1, 101);
    AddQuest(kBattle2, 151);
    server->uiServiceArea = 8;
    State(kBattle2, 151, 20);
    EXPECT_FALSE(Q().IsGoing(kBattle2));
    server->uiServiceArea = 1;
    State(kBattle2, 151, 20);
    EXPECT_TRUE(Q().IsGoing(kBattle2));
}

TEST_F(QuestRequest, AChoiceClaimGivesOnlyThePickedItem) {
    cltQuestReward reward{};
    reward.bChooseItem = 1;
    reward.siItemUnique[0] = kSword;
    reward.siItemNum[0] = 1;
    reward.siItemUnique[1] = kPotion;
    reward.siItemNum[1] = 4;
    AddQuest(kPlainType, 301, reward);
    State(kPlainType, 301, 20);
    ClearSent();
    // The pick counts from 0, so 1 below means siItemUnique[1], the potions. The refused pick 6
    // leaves the quest going, which lets the same quest be claimed again.
    State(kPlainType, 301, 40, 6);
    EXPECT_TRUE(server->dbSent.empty()) << "no such pick";
    // Installed just before the good claim, so its counts come from that claim alone. The amount
    // is added, not the number of messages: four potions in one message count as 4.
    auto* statistics = server->Install(MainManagerMember<NStatistics>(), new NStatistics());
    State(kPlainType, 301, 40, 1);
    const auto given = DBOfType(DBMSG_REQUEST_INPUTITEMTOPERSON);
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(At<SI16>(given[0], 20), kPotion);
    EXPECT_EQ(At<SI16>(given[0], 22), 4);
    EXPECT_EQ(statistics->GetValue("Item", kPotion, "Quest"), 4) << "the day's item statistics";
    EXPECT_EQ(statistics->GetValue("Item", kSword, "Quest"), 0);
}

// The states 0, 1 and 2 give the whole reward, half of it and nothing: 1000 money becomes 1000,
// 500 and 0. The single potion is halved in whole numbers, 1 / 2 = 0, so state 1 already gives
// none.
TEST_F(QuestRequest, TheTiredStateScalesWhatAClaimGives) {
    cltQuestReward reward{};
    reward.siMoney = 1000;
    reward.siExp = 300;
    reward.siItemUnique[0] = kPotion;
    reward.siItemNum[0] = 1;
    AddQuest(kPlainType, 301, reward);
    struct Case {
        UI8 tired;
        SI64 money;
        size_t items;
    };
    for (const Case& k : {Case{0, 1000, 1}, Case{1, 500, 0}, Case{2, 0, 0}}) {
        // Forgets the claim before, so quest 301 can be started afresh for each tired state.
        Q().Init();
        p->character.uiTiredState = k.tired;
        State(kPlainType, 301, 20);
        ClearSent();
        State(kPlainType, 301, 40);
        const auto money = DBOfType(DBMSG_REQUEST_CHANGEMONEY);
        // A sum of zero sends no money message at all, rather than one with an amount of 0.
        if (k.money == 0) {
            EXPECT_TRUE(money.empty()) << int(k.tired);
        } else {
            ASSERT_EQ(money.size(), 1u) << int(k.tired);
            EXPECT_EQ(At<SI64>(money[0], 16), k.money);
            EXPECT_EQ(At<SI16>(money[0], 14), 2);
        }
        EXPECT_EQ(DBOfType(DBMSG_REQUEST_INPUTITEMTOPERSON).size(), k.items) << "one halved to 0 gives none";
    }
}

// The room for a claim's items: piles they grow count, a slot locked for a give on its way does not.
TEST_F(QuestRequest, AClaimsItemsNeedRoomForAllOfThemAtOnce) {
    constexpr SI16 kHerb = 5002;
    testsupport::AddGiftItems(server.get(), {kHerb}, ITEMTYPE_ETC);
    cltQuestReward reward{};
    reward.siItemUnique[0] = kPotion;
    reward.siItemNum[0] = 2;
    reward.siItemUnique[1] = kHerb;
    reward.siItemNum[1] = 2;
    AddQuest(kPlainType, 301, reward);
    cltItem* slots = p->character.GetPersonInfo()->clCharItem.clItem;
    struct Case {
        const char* what;
        bool piles, locked;
        // Counts give messages, one for each kind of item and not for each piece: two potions and
        // two herbs make 2.
        size_t given;
    } cases[] = {
        {"a full inventory with a pile of each", true, false, 2},
        {"two empty slots, one of them locked", false, true, 0},
        {"two empty slots", false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The filler is an item the reward does not hold, so none of these slots can take in the
        // potions or herbs. Only slots 15 and 16 decide the case.
        for (SI32 i = PERSONITEM_INV0; i < MAX_ITEM_PER_PERSON; ++i) slots[i].InitUnique(kSword);
        slots[15].Init();
        slots[16].Init();
        if (c.piles) {
            slots[15].InitUnique(kPotion);
            slots[15].siItemNum = 5;
            slots[16].InitUnique(kHerb);
            slots[16].siItemNum = 5;
        }
        // Takes off the lock set by the case before; otherwise slot 16 would still be shut in the
        // last case, which needs both slots.
        for (SI32 i = 0; i < MAX_ITEM_PER_PERSON; ++i) p->character.SetSlotValue(i, 0);
        // One free slot is left for two kinds of item. The potions alone would fit, yet the
        // expected number is 0 and not 1: the claim gives everything or nothing.
        if (c.locked) p->character.SetSlotValue(16, 1);
        Q().Init();
        State(kPlainType, 301, 20);
        ClearSent();
        State(kPlainType, 301, 40);
        EXPECT_EQ(DBOfType(DBMSG_REQUEST_INPUTITEMTOPERSON).size(), c.given);
        // A claim refused for lack of room stays at 20, so it can be made again once there is
        // room.
        EXPECT_EQ(Q().clQuest[kPlainType].siValue[0], c.given ? 40 : 20);
    }
}

// A held quest that would give nothing (the tired state takes it all) keeps its delivered items and
// stays open, rather than taking them for nothing.
TEST_F(QuestRequest, AHeldClaimThatGivesNothingTakesNoDeliveredItems) {
    cltItem& bag = p->character.GetPersonInfo()->clCharItem.clItem[15];
    bag.InitUnique(kPotion);
    bag.siItemNum = 3;
    cltQuestCommonInfo& record = Q().clSpecialQuestInfo;
    record.siUnique = 77;
    record.clClearCond.siKind = 2;  // bring three potions
    record.clClearCond.siPara1 = kPotion;
    record.clClearCond.siPara2 = 3;
    record.clReward.siMoney = 1000;
    Q().clQuest[QUEST_TYPE_SPECIAL].siCurQuestUnique = 77;
    Q().clQuest[QUEST_TYPE_SPECIAL].siValue[0] = 20;
    // State 2 brings the 1000 money down to 0, and money is all this quest gives. The three
    // potions do meet the condition, so the refusal comes from the empty reward.
    p->character.uiTiredState = 2;
    ClearSent();
    State(QUEST_TYPE_SPECIAL, 77, 40);
    EXPECT_EQ(bag.siUnique, kPotion);
    EXPECT_EQ(bag.siItemNum, 3);
    EXPECT_TRUE(server->dbSent.empty());
    EXPECT_EQ(Q().clQuest[QUEST_TYPE_SPECIAL].siValue[0], 20);
    // Only the tired state changes before the second claim, which shows that the refused one left
    // the quest and the potions fit for use.
    p->character.uiTiredState = 0;
    State(QUEST_TYPE_SPECIAL, 77, 40);
    EXPECT_EQ(DBOfType(DBMSG_REQUEST_CHANGEMONEY).size(), 1u) << "rested, the claim goes through";
}

TEST_F(QuestRequest, CancelOnlyAGoingQuest) {
    AddQuest(kPlainType, 301);
    State(kPlainType, 301, 20);
    // A claimed quest that is not yet closed: its row still holds the unique, but a cancel accepts
    // only state 20.
    Q().clQuest[kPlainType].siValue[0] = 40;
    ClearSent();
    Send(kId, GAMEMSG_REQUEST_QUESTCANCEL, BodyBuilder(4).Put<SI16>(0, kPlainType).bytes);
    EXPECT_TRUE(server->dbSent.empty());
    Q().clQuest[kPlainType].siValue[0] = 20;
    Send(kId, GAMEMSG_REQUEST_QUESTCANCEL, BodyBuilder(4).Put<SI16>(0, kPlainType).bytes);
    EXPECT_FALSE(Q().IsGoing(kPlainType));
    EXPECT_EQ(DBTypes(), std::vector<UI16>{DBMSG_REQUEST_SETQUESTINFO});
}

// The claim empties the naming record and the row's unique but keeps state 40 in the row. The
// title goes out first, then the emptied record, then the row, and no money or item message is
// among them.
TEST_F(QuestRequest, ANamingClaimClearsTheNamingRecordWithoutAReward) {
    cltPersonQuestInfo& q = Q();
    q.clNamingQuestInfo.siUnique = 77;
    q.clNamingQuestInfo.clClearCond.siKind = 12;
    q.clNamingQuestInfo.clReward.siNamingType = 3;
    q.clNamingQuestInfo.clReward.siNamingLevel = 2;
    q.clQuest[QUEST_TYPE_NAMING].siCurQuestUnique = 77;
    q.clQuest[QUEST_TYPE_NAMING].siValue[0] = 20;
    State(QUEST_TYPE_NAMING, 77, 40);
    EXPECT_EQ(q.clNamingQuestInfo.siUnique, 0);
    EXPECT_EQ(q.clQuest[QUEST_TYPE_NAMING].siCurQuestUnique, 0);
    EXPECT_EQ(q.clQuest[QUEST_TYPE_NAMING].siValue[0], 40);
    EXPECT_EQ(DBTypes(), (std::vector<UI16>{DBMSG_REQUEST_SETNAMING, DBMSG_REQUEST_SETNAMINGQUESTINFO,
                                            DBMSG_REQUEST_SETQUESTINFO}));
    const auto naming = DBOfType(DBMSG_REQUEST_SETNAMING);
    // The record's naming type 3 goes to offset 12 and its level 2 to offset 16.
    EXPECT_EQ(naming.at(0), BodyBuilder(20).Put<UI16>(0, 20).Put<UI16>(3, 40).Put<SI32>(8, kPid).Put<SI32>(12, 3)
                                .Put<SI32>(16, 2).bytes);
}

TEST_F(QuestRequest, ConditionReportsFiveAWindowAndNotTheServersOwnKinds) {
    // taken quests of the client's kind 5 (opening the status window, six times), of kills (3) and
    // of the league reservation (195)
    const struct {
        SI32 type;
        SI16 unique, kind;
    } taken[] = {{kPlainType, 301, 5}, {kBattle1, 311, 3}, {kBattle2, 321, 195}};
    for (const auto& t : taken) {
        AddQuest(t.type, t.unique, {}, t.kind, 6);
        // The rows are written by hand, so all three quests are going without a start and its
        // checks. siValue[1] has to hold the condition's kind, as a started row does.
        Q().clQuest[t.type].siCurQuestUnique = t.unique;
        Q().clQuest[t.type].siValue[0] = 20;
        Q().clQuest[t.type].siValue[1] = t.kind;
    }
    // A report names only a kind of condition, at offset 4, and no quest; the server finds the
    // going quest it counts for.
    auto report = [&](SI16 kind) {
        Send(kId, GAMEMSG_REQUEST_QUEST_PROGRESS, BodyBuilder(10).Put<SI16>(4, kind).bytes);
    };
    auto count = [&](SI32 type) { return Q().clQuest[type].siValue[3]; };
    // Both kinds have a going quest here, so the zero counts come from refusing the kind and not
    // from a missing quest.
    report(195);
    report(3);
    EXPECT_EQ(count(kBattle1), 0) << "3 is not the client's";
    EXPECT_EQ(count(kBattle2), 0) << "the league reservation's kind is the server's";
    EXPECT_TRUE(DBOfType(DBMSG_REQUEST_SETQUESTINFO).empty());
    // The clock stands still, so all six fall into one window and the sixth is dropped. The two
    // refused reports before them used up none of the five. Each counted report writes the row
    // once.
    for (int i = 0; i < 6; ++i) report(5);
    EXPECT_EQ(count(kPlainType), 5);
    EXPECT_EQ(DBOfType(DBMSG_REQUEST_SETQUESTINFO).size(), 5u);
    State(kPlainType, 301, 40);
    EXPECT_EQ(Q().clQuest[kPlainType].siValue[0], 20) << "five of six: not yet met";
    // Moves the clock on into a new window, where reports count again.
    Advance(1000);
    report(5);
    EXPECT_EQ(count(kPlainType), 6);
    // the sixth report meets the condition: the quest is cleared
    State(kPlainType, 301, 40);
    EXPECT_EQ(Q().clQuest[kPlainType].siValue[0], 40);
}

// The held record says mission 1 and the row says 2. The log line gives the record's unique first,
// then the row's, and the client still gets its answer.
TEST_F(QuestRequest, AMissionThatDoesNotMatchItsRowIsLoggedAndCleared) {
    Q().clMissionQuestInfo.siUnique = 1;
    Q().clQuest[QUEST_TYPE_MISSION1].siCurQuestUnique = 2;
    Send(kId, GAMEMSG_REQUEST_MISSIONQUEST, BodyBuilder(4).bytes);
    EXPECT_EQ(Q().clMissionQuestInfo.siUnique, 0);
    EXPECT_EQ(LogLines("Config\\QuestError.log"), std::vector<std::string>{"Name[Seeker], Mission1QuestUnique[1, 2]"});
    const auto out = p->TakeSent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].size(), 133u);
}

TEST_F(QuestRequest, HeldQuestRecordsGolden) {
    cltPersonQuestInfo& q = Q();
    ClaimHeld(q.clKindbloomQuestInfo, QUEST_TYPE_KINDBLOOM, 5, 40);
    ASSERT_EQ(DBTypes(), (std::vector<UI16>{DBMSG_REQUEST_CHANGEMONEY, DBMSG_REQUEST_SETKINDBLOOMQUESTINFO,
                                            DBMSG_REQUEST_SETQUESTINFO}));
    // Only the first 24 of the 152 bytes are built; the rest has to be zero. The sum at 16 is 64
    // bits wide.
    Bytes money(152, 0);
    std::memcpy(money.data(), BodyBuilder(24).Put<UI16>(0, 152).Put<UI16>(3, 46).Put<SI32>(8, kPid).Put<SI16>(12, kId)
                                  .Put<SI16>(14, 2).Put<SI64>(16, 40).bytes.data(), 24);
    EXPECT_EQ(server->dbSent[0].bytes, money);
    EXPECT_EQ(server->dbSent[1].bytes, BodyBuilder(128).Put<UI16>(0, 128).Put<UI16>(3, 34).Put<SI32>(8, kPid).bytes)
        << "the cleared record";
    const auto done = p->TakeSent();
    ASSERT_FALSE(done.empty());
    EXPECT_EQ(done[0].size(), 101u);
    EXPECT_EQ(At<SI64>(done[0], 5), 40);

    ClearSent();
    q.clMissionQuestInfo.siUnique = 1;
    q.clMissionQuestInfo.clClearCond.siKind = 3;
    q.siMissionValue = 900;
    // The row's state is left alone here: the mission cancel goes by the unique in its body, while
    // the quest cancel further down needs the row at 20.
    q.clQuest[QUEST_TYPE_MISSION1].siCurQuestUnique = 1;
    Send(kId, GAMEMSG_REQUEST_MISSIONQUEST_CANCEL, BodyBuilder(4).Put<SI32>(0, 2).bytes);
    EXPECT_TRUE(server->dbSent.empty()) << "another mission";
    Send(kId, GAMEMSG_REQUEST_MISSIONQUEST_CANCEL, BodyBuilder(4).Put<SI32>(0, 1).bytes);
    ASSERT_EQ(DBTypes(), (std::vector<UI16>{DBMSG_REQUEST_SETMISSIONQUESTINFO, DBMSG_REQUEST_SETQUESTINFO}));
    EXPECT_EQ(server->dbSent[0].bytes,
              BodyBuilder(136).Put<UI16>(0, 136).Put<UI16>(3, 133).Put<SI32>(8, kPid).bytes)
        << "the time value cleared with the record";

    // the quest cancel of the mission's type clears its time value too
    ClearSent();
    q.clMissionQuestInfo.siUnique = 1;
    // Set again because the cancel before cleared it. A value left standing would show up both in
    // the 136-byte message and in the field itself.
    q.siMissionValue = 900;
    q.clQuest[QUEST_TYPE_MISSION1].siCurQuestUnique = 1;
    q.clQuest[QUEST_TYPE_MISSION1].siValue[0] = 20;
    Send(kId, GAMEMSG_REQUEST_QUESTCANCEL, BodyBuilder(4).Put<SI16>(0, QUEST_TYPE_MISSION1).bytes);
    ASSERT_FALSE(DBOfType(DBMSG_REQUEST_SETMISSIONQUESTINFO).empty());
    EXPECT_EQ(DBOfType(DBMSG_REQUEST_SETMISSIONQUESTINFO)[0],
              BodyBuilder(136).Put<UI16>(0, 136).Put<UI16>(3, 133).Put<SI32>(8, kPid).bytes);
    EXPECT_EQ(q.siMissionValue, 0);
}

// Runs both kinds of quest with the event switch off and then on. The server's own totals grow
// either way; only the event's progress depends on the switch.
TEST_F(QuestRequest, TheServerEventCountsASpecialClaimAndATypesLastClose) {
    testsupport::FakeServerEventQueries events;
    std::vector<std::vector<SI32>> progress;
    events.addEventQuestProgress = [&](SI32 kind, SI32 value, SI32 amount) { progress.push_back({kind, value, amount}); };
    AddQuest(kPlainType, 301);
    auto special = [&] {
        ClaimHeld(Q().clSpecialQuestInfo, QUEST_TYPE_SPECIAL, 9, 40);
        State(QUEST_TYPE_SPECIAL, 9, 50);
    };
    auto plain = [&] {
        // Empties the row so that quest 301 can be taken again. It is the only quest in its type's
        // list, so each close here is the type's last.
        Q().clQuest[kPlainType] = {};
        State(kPlainType, 301, 20);
        State(kPlainType, 301, 40);
        State(kPlainType, 301, 50);
    };
    special();
    plain();
    EXPECT_TRUE(progress.empty()) << "the switch is off";
    EXPECT_EQ(server->siSpecialQuestsDone, 1);
    EXPECT_EQ(server->siQuestMoneyTotal, 40);

    server->SetCountrySwitch(Switch_Server_Event, true);
    // The rate turns up as the amount of each event progress, 3. It does not touch the money: the
    // total goes from 40 to 80, not to 160.
    p->character.siRewardRate = 3;
    special();
    plain();
    EXPECT_EQ(progress, (std::vector<std::vector<SI32>>{{4, QUEST_TYPE_SPECIAL, 3}, {4, kPlainType, 3}}))
        << "once for the special claim (not again at its close), once for the type's last quest";
    EXPECT_EQ(server->siSpecialQuestsDone, 2);
    EXPECT_EQ(server->siQuestMoneyTotal, 80);
}

}  // namespace
