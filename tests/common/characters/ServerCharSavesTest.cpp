// The server character's saves to the database manager: byte layouts and when each goes out.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg0000Quest.h"
#include "tests/common/characters/CharTestSupport.h"
#include "common/characters/QuestClearCond.h"
#include "tests/support/FakeQuestQueries.h"
#include "tests/support/GoingQuests.h"
#include "tests/support/FakeServerCore.h"

namespace {

using namespace chartest;

// A hand-made request: the size and type, then the values put at their offsets.
class Bytes {
public:
    // The size lands in bytes 0 and 1 and the type in bytes 3 and 4, an odd offset, hence memcpy.
    // All other bytes start at zero, and the tests compare whole vectors, so a gap byte the sender
    // leaves unset would fail the comparison.
    Bytes(UI16 size, UI16 type) : m_b(size, 0) {
        std::memcpy(m_b.data(), &size, 2);
        std::memcpy(m_b.data() + 3, &type, 2);
    }
    // T sets how many bytes are written, so callers name it: At<SI16>(34, 2) fills 34 and 35,
    // while a bare 2 would be taken as an int and spill into the next field. Nothing checks that
    // offset plus the width stays inside the size given to the constructor.
    template <class T>
    Bytes& At(size_t offset, T value) {
        std::memcpy(m_b.data() + offset, &value, sizeof value);
        return *this;
    }
    // Copies an object as it lies in memory, padding included, so the packet has to hold the same
    // bytes throughout, not just equal fields.
    Bytes& Raw(size_t offset, const void* data, size_t size) {
        std::memcpy(m_b.data() + offset, data, size);
        return *this;
    }
    // Lets a finished chain initialise a vector directly. Inside EXPECT_EQ the tests convert
    // explicitly, because the comparison template does not apply this conversion by itself. The
    // result is a copy and outlives the temporary chain.
    operator std::vector<UI8>() const { return m_b; }

private:
    std::vector<UI8> m_b;
};

// Runs one hero, character 7 with person id 70, in server mode and records each database message
// instead of sending it. Tests write the person's data directly, call a save and compare the
// recorded bytes.
class ServerCharSavesTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        // Returning true tells the sender that the link took the message, which is what lets it
        // drop its change marks. The bytes are copied because the packet pointer is only known to
        // be good during the call.
        main->onSendDBMsg = [this](SI32 session, const void* packet, size_t size) {
            const UI8* b = static_cast<const UI8*>(packet);
            db.emplace_back(b, b + size);
            sessions.push_back(session);
            return true;
        };
        // Well past 60000: below one minute the timed quest saves are held back, as the test that
        // sets 59999 shows.
        main->CurrentClock = 100000;
        p = AddOwnSlot(7);
        // The two coordinates differ so that a swap would show: the position save must carry 12 at
        // offset 14 and 13 at offset 16.
        Place(7, 7, KIND_HERO, 12, 13, nullptr, 0, 70);
        person = p->GetPersonInfo();
    }
    cltItem Item(SI16 unique, SI16 count) {
        cltItem item;
        item.siUnique = unique;
        item.siItemNum = count;
        return item;
    }
    // One entry per recorded message, in sending order; sessions holds the session at the same
    // index. Clear both together, or the indexes no longer match.
    std::vector<std::vector<UI8>> db;
    std::vector<SI32> sessions;
    cltCharServer* p = nullptr;
    // Points at the hero's live data, not a copy. A test that places character 7 again has to
    // fetch it again.
    cltPersonInfo* person = nullptr;
    testsupport::FakeServerCore server;
};

TEST_F(ServerCharSavesTest, LevelInfoGoesForAPersonAndIsKeptAsTheLastSaved) {
    // Needs 33 bits, so a sender that cut it to 32 would store 0x23456789 and fail.
    person->clIP.clCommon.siExp = 0x123456789;
    person->clIP.clCommon.siLevel = 21;
    person->clIP.siFameExp = 300;
    person->clIP.siFameLevel = 4;
    person->clBI.siValue40[0] = 77;
    EXPECT_TRUE(p->LevelInfoChanged());
    // The two arguments go straight into the message, 2 at offset 34 and 9 at offset 36.
    p->SendLevelInfo(2, 9);
    // Bytes 12 to 15 stay zero: the person id ends at 12 and the 64-bit experience starts at 16.
    const std::vector<UI8> expected = Bytes(48, 22)
                                          .At<UI16>(6, 7)
                                          .At<SI32>(8, 70)
                                          .At<SI64>(16, 0x123456789)
                                          .At<SI32>(24, 21)
                                          .At<SI32>(28, 300)
                                          .At<SI16>(32, 4)
                                          .At<SI16>(34, 2)
                                          .At<SI32>(36, 9)
                                          .At<SI32>(40, 77);
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(db[0], expected);
    // Sending is what refreshes the remembered values; no other call comes between the true answer
    // above and this false one.
    EXPECT_FALSE(p->LevelInfoChanged());
    // a non-person and a person id of 0 send nothing
    Place(8500, 8500, KIND_WOLF);
    Server(8500)->SendLevelInfo(0, 0);
    // The character itself stays in place, so the zero person id alone is what stops the second
    // send.
    person->clBI.clPerson.Set(0, "Someone");
    p->SendLevelInfo(0, 0);
    EXPECT_EQ(db.size(), 1u);
}

TEST_F(ServerCharSavesTest, ThePositionSaveCarriesLifeManaAndTheValuesBehindThePosition) {
    person->clIP.clCommon.siLife = 55;
    person->clIP.clCommon.siMana = 66;
    person->clBI.siPosValue = 3;
    // Four different values at offsets 28, 32, 36 and 40, so a wrong order or stride shows up; for
    // i = 3 the value 103 must be at 40.
    for (SI32 i = 0; i < 4; ++i) person->clBI.siValue40[i] = 100 + i;
    p->SendPositionSave();
    const std::vector<UI8> expected = Bytes(44, 26)
                                          .At<UI16>(6, 7)
                                          .At<SI32>(8, 70)
                                          .At<SI16>(12, 5)
                                          .At<SI16>(14, 12)
                                          .At<SI16>(16, 13)
                                          .At<SI16>(18, 3)
                                          .At<SI32>(20, 55)
                                          .At<SI32>(24, 66)
                                          .At<SI32>(28, 100)
                                          .At<SI32>(32, 101)
                                          .At<SI32>(36, 102)
                                          .At<SI32>(40, 103);
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(db[0], expected);
}

TEST_F(ServerCharSavesTest, TheEquipmentSaveSendsTheChangedPositionsOnce) {
    person->clCharItem.clItem[2] = Item(5000, 1);
    person->clCharItem.clItem[6] = Item(5100, 2);
    // Two levels of marks: these pick the positions, while bEquipChanged decides whether
    // SendEquipSave looks at them at all. A position marked without raising the other flag is not
    // sent.
    p->clStep.bEquipDirty[2] = p->clStep.bEquipDirty[6] = 1;
    p->SendEquipSave();
    EXPECT_TRUE(db.empty()) << "nothing changed";
    p->clStep.bEquipChanged = 1;
    p->SendEquipSave();
    ASSERT_EQ(db.size(), 2u);
    const cltItem first = person->clCharItem.clItem[2];
    EXPECT_EQ(db[0], std::vector<UI8>(Bytes(100, 320).At<UI16>(6, 7).At<SI32>(8, 70).At<SI16>(12, 2).Raw(16, &first, sizeof first)));
    sDBRequest_SetEquipItem second;
    std::memcpy(&second, db[1].data(), sizeof second);
    EXPECT_EQ(second.siPos, 6);
    EXPECT_EQ(second.clItem.siUnique, 5100);
    // Raising only the overall flag again shows that the marks of positions 2 and 6 were cleared
    // as well; otherwise both items would go out a second time.
    p->clStep.bEquipChanged = 1;
    p->SendEquipSave();
    EXPECT_EQ(db.size(), 2u) << "the marks were cleared";
}

// The inventory positions marked changed go out as DB 318 each, once.
TEST_F(ServerCharSavesTest, TheItemPositionSaveSendsTheMarkedPositionsOnce) {
    person->clCharItem.clItem[20] = Item(5000, 3);
    p->MarkItemChanged(20, 1);
    // Position 33 was given no item here and still goes out: the mark decides, not the content, so
    // an emptied position reaches the database too.
    p->MarkItemChanged(33, 1);
    p->SendItemPositionSave();
    ASSERT_EQ(db.size(), 2u);
    const cltItem first = person->clCharItem.clItem[20];
    EXPECT_EQ(db[0], std::vector<UI8>(Bytes(100, 318).At<UI16>(6, 7).At<SI32>(8, 70).At<SI16>(12, 20).Raw(16, &first, sizeof first)));
    // Byte 12 is the low byte of the 16-bit position, enough to tell 33 from 20.
    EXPECT_EQ(db[1][12], 33);
    p->SendItemPositionSave();
    EXPECT_EQ(db.size(), 2u) << "the marks were cleared";
}

// A save the link refuses keeps its mark (equipment and skills alike) and goes on the next step.
TEST_F(ServerCharSavesTest, ARefusedSaveKeepsItsMarkUntilTheLinkTakesIt) {
    bool refuse = true;
    // Replaces the fixture's recorder and reads refuse by reference, so flipping the local below
    // changes the answer. It leaves sessions empty.
    main->onSendDBMsg = [&](SI32, const void* packet, size_t size) {
        if (refuse) return false;
        const UI8* b = static_cast<const UI8*>(packet);
        db.emplace_back(b, b + size);
        return true;
    };
    person->clCharItem.clItem[3] = Item(5000, 1);
    person->clCharSkill.clSkill[4].siSkillExp = 77;
    p->clStep.bEquipDirty[3] = 1;
    p->clStep.bEquipChanged = 1;
    p->clStep.bSkillExpDirty[4] = 1;
    p->clStep.bSkillExpChanged = 1;
    p->SendEquipSave();
    p->SaveSkillExp();
    EXPECT_EQ(p->clStep.bEquipDirty[3], 1);
    EXPECT_EQ(p->clStep.bSkillExpDirty[4], 1);
    refuse = false;
    // Neither overall flag is raised again before this retry, so a refused send must leave those
    // standing along with the position and skill marks.
    p->SendEquipSave();
    p->SaveSkillExp();
    ASSERT_EQ(db.size(), 2u);
    EXPECT_EQ(GetPacketType(db[0].data()), 320);
    EXPECT_EQ(GetPacketType(db[1].data()), 204);
    p->clStep.bEquipChanged = p->clStep.bSkillExpChanged = 1;
    p->SendEquipSave();
    p->SaveSkillExp();
    EXPECT_EQ(db.size(), 2u) << "taken, so the marks are gone";
}

TEST_F(ServerCharSavesTest, ASummonsEquipmentGoesThroughItsOwner) {
    Place(7, 7, KIND_HERO, 12, 13, nullptr, 8500, 70);  // its summon out
    person = p->GetPersonInfo();
    sCharIdentity identity;
    // The owner sits in the upper 16 bits and the summon index in the lower: (7 << 16) | 1 is
    // 458753, read back below as owner 7 and index 1.
    identity.Set(IDENTITY_SUMMON, (7 << 16) | 1, 70);
    Place(8500, 8500, KIND_DOG, 10, 10, &identity);
    cltCharServer* summon = Server(8500);
    ASSERT_EQ(summon->GetParentCharId(), 7);
    ASSERT_EQ(summon->GetSummonIndex(), 1);
    person->clSummonInfo.GetSummon(1)->siKind = 10;
    // The equipment is stored in the owner's data, while the marks saying what changed sit on the
    // summon's own character. The save has to join the two.
    person->clSummonInfo.GetEquipItems(1)->clItem[4] = Item(6000, 1);
    summon->clStep.bStepFlag = 1;
    summon->clStep.bEquipDirty[4] = 1;
    summon->SendSummonEquipSave();
    const cltItem item = person->clSummonInfo.GetEquipItems(1)->clItem[4];
    ASSERT_EQ(db.size(), 1u);
    // The head and person id name the owner, 7 and 70, not character 8500. The summon is told only
    // by its index at offset 12.
    EXPECT_EQ(db[0], std::vector<UI8>(Bytes(108, 383)
                                          .At<UI16>(6, 7)
                                          .At<SI32>(8, 70)
                                          .At<SI32>(12, 1)
                                          .At<SI16>(16, 4)
                                          .Raw(20, &item, sizeof item)
                                          .At<SI16>(104, 1)));
    // an index out of range, or an owner gone: nothing, and the flag cleared all the same
    identity.Set(IDENTITY_SUMMON, (7 << 16) | 3, 70);
    Place(8500, 8500, KIND_DOG, 10, 10, &identity);
    // The owner is still found, so it is index 3 that stops this save.
    ASSERT_EQ(summon->GetParentCharId(), 7);
    summon->clStep.bStepFlag = 1;
    summon->clStep.bEquipDirty[4] = 1;
    summon->SendSummonEquipSave();
    EXPECT_EQ(summon->clStep.bStepFlag, 0);
    // Back to the valid index 1, leaving the missing owner as the sole reason for the next save to
    // send nothing.
    identity.Set(IDENTITY_SUMMON, (7 << 16) | 1, 70);
    Place(8500, 8500, KIND_DOG, 10, 10, &identity);
    summon->clStep.bStepFlag = 1;
    cm->DeleteChar(7);
    summon->SendSummonEquipSave();
    EXPECT_EQ(summon->clStep.bStepFlag, 0);
    EXPECT_EQ(db.size(), 1u);
}

TEST_F(ServerCharSavesTest, HorseSaveAndLooks) {
    cltHorse horse;
    horse.siHorseType = 3;
    // The arguments and the message run in opposite order: the last argument, 4, goes to offset 12
    // and the first, 2, to offset 14.
    p->SendHorseSave(2, horse, 4);
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(db[0], std::vector<UI8>(Bytes(116, 0).At<UI16>(6, 7).At<SI32>(8, 70).At<SI16>(12, 4).At<SI16>(14, 2).Raw(
                         16, &horse, sizeof horse)));
    person->clHorseInfo.siCurrentHorseIndex = 1;
    person->clHorseInfo.clHorse[1].siHorseType = 9;
    SentAround& around = Watch(7);
    // The call answers true even when nobody is told; what differs is whether a message goes
    // around. Switch 12 is raised either way.
    EXPECT_TRUE(p->SendMsg7218(0));  // not the current horse: only the mark
    EXPECT_TRUE(around.empty());
    EXPECT_EQ(p->GetUpdateSwitch(12).uiOn, 1);
    EXPECT_TRUE(p->SendMsg7218(1));
    ASSERT_EQ(around.size(), 1u);
    const SentAround::Msg m = around[0];
    EXPECT_FALSE(m.nearby) << "the others in the cell only";
    ASSERT_EQ(m.bytes.size(), 9u);
    SI16 unique = 0, type = 0;
    std::memcpy(&unique, m.bytes.data() + 5, 2);
    std::memcpy(&type, m.bytes.data() + 7, 2);
    EXPECT_EQ(unique, 7);
    EXPECT_EQ(type, 9);
}

TEST_F(ServerCharSavesTest, QuestProgressAndTheQuestConditionSave) {
    testsupport::FakeQuestQueries quests;
    // Stands in for the quest lookup: character 7 has a going quest for whatever kind is asked, of
    // type 5 for kind 72, 41 for kind 73 and 3 otherwise. The type is also the index of the row in
    // clQuest.
    quests.isQuestGoing = [](SI32 charId, SI32 kind, cltQuestGoing* going) {
        if (charId != 7) return false;
        going->siQuestType = kind == 72 ? 5 : kind == 73 ? 41 : 3;
        going->siQuestUnique = 900;
        going->siPara1 = kind == 194 ? 0 : 11;
        going->siPara2 = 12;
        return true;
    };
    cltQuestRecord& row = person->clQuestInfo.clQuest[3];
    row.siCurQuestUnique = 900;
    row.siValue[0] = 20;
    // the stamp is never stored: past the first minute every change is saved
    main->CurrentClock = 60001;
    p->UpdateTimedRecord(194, 0, 1);
    p->UpdateTimedRecord(194, 0, 1);
    ASSERT_EQ(db.size(), 2u);
    EXPECT_EQ(row.siValue[3], 2);
    // The row is read after both updates, with its count at 2, so it matches the second message
    // only. Just 14 bytes of it are sent; bytes 30 and 31 stay zero.
    const std::vector<UI8> second = Bytes(32, 30).At<SI32>(8, 70).At<SI32>(12, 3).Raw(16, &row, 14);
    EXPECT_EQ(db[1], second);
    EXPECT_EQ(sessions, (std::vector<SI32>{0, 0}));
    EXPECT_EQ(p->GetUpdateSwitch(11).uiOn, 1);
    // type 5 whose state has another condition saves nothing; type 41 saves whatever its condition
    db.clear(), sessions.clear();
    person->clQuestInfo.clQuest[5].siValue[0] = 20;
    person->clQuestInfo.clQuest[5].siValue[1] = 99;
    p->SaveQuestCondition(72);
    EXPECT_TRUE(db.empty());
    person->clQuestInfo.clQuest[41].siValue[0] = 20;
    person->clQuestInfo.clQuest[41].siValue[1] = 99;
    p->SaveQuestCondition(73);
    ASSERT_EQ(db.size(), 1u);
    // Condition saves go out on session 2, whereas the progress saves above used session 0.
    EXPECT_EQ(sessions[0], 2);
    // The values 11 and 12 come from the lookup's siPara1 and siPara2, copied into the row as it
    // is saved.
    EXPECT_EQ(person->clQuestInfo.clQuest[41].siValue[2], 11);
    EXPECT_EQ(person->clQuestInfo.clQuest[41].siValue[3], 12);
}

// Over condition kinds counted to a goal and kinds met exactly: the going quest of the kind moves
// on for the value it counts, saved and marked for the client; another kind's and a finished one
// stay; at the goal it can be cleared, and a count past it is not kept (an exact condition would
// never be met again).
TEST_F(ServerCharSavesTest, IncQuestParaAdvancesTheGoingQuestsOfTheKindToTheirGoal) {
    const struct {
        SI32 kind, para1, value;
    } cases[] = {{3, 11, 11}, {130, 12, 12}, {63, 5000, 5000}, {144, 0, 0}, {194, 0, 0}, {33, 0, 0}, {38, 0, 0}};
    // The first three are quest types and so row indexes. A goal of 2 leaves one step short of it
    // and lets the next one overshoot.
    constexpr SI32 kGoing = 3, kOther = 7, kFinished = 9, kGoal = 2;
    for (const auto& c : cases) {
        // Wipes the rows of the previous case; it must come before the Take calls, which fill
        // them.
        std::memset(static_cast<void*>(&person->clQuestInfo), 0, sizeof person->clQuestInfo);
        testsupport::GoingQuests quests;
        quests.Take(7, *person, kGoing, c.kind, c.para1, kGoal);
        // Keeps the other quest's kind different from the case's even if kind 5 is ever added to
        // the table.
        quests.Take(7, *person, kOther, c.kind == 5 ? 6 : 5, c.para1, kGoal);
        quests.Take(7, *person, kFinished, c.kind, c.para1, kGoal).siValue[0] = 40;
        p->SetUpdateSwitch(11, 0, 0);
        db.clear(), sessions.clear();
        const cltQuestClearCond goal{static_cast<SI16>(c.kind), c.para1, kGoal};
        // A quest whose value is 0 accepts any value, so there is no wrong one to try.
        if (c.para1 != 0) {
            EXPECT_EQ(p->IncQuestPara(c.kind, c.para1 + 1, 1), 0) << c.kind << ": another value";
        }
        EXPECT_EQ(p->IncQuestPara(c.kind, c.value, 1), 1) << c.kind;
        EXPECT_FALSE(p->IsQuestClearCond(kGoing, &goal)) << c.kind;
        EXPECT_EQ(p->GetUpdateSwitch(11).uiOn, 1) << c.kind;
        // The count stands at 1 and 5 more would make 6; it has to be held at the goal of 2.
        p->IncQuestPara(c.kind, c.value, 5);
        EXPECT_EQ(testsupport::GoingQuests::Count(*person, kGoing), kGoal) << c.kind;
        EXPECT_TRUE(p->IsQuestClearCond(kGoing, &goal)) << c.kind;
        EXPECT_EQ(p->IncQuestPara(c.kind, c.value, 1), 0) << c.kind << ": at the goal";
        EXPECT_TRUE(p->IsQuestClearCond(kGoing, &goal)) << c.kind;
        EXPECT_EQ(testsupport::GoingQuests::Count(*person, kOther), 0) << c.kind;
        EXPECT_EQ(testsupport::GoingQuests::Count(*person, kFinished), 0) << c.kind;
        // each step saved: the person, the type and the row's first 14 bytes (DB 30)
        ASSERT_EQ(db.size(), 2u) << c.kind;
        // Two messages in all: the first step and the capped one. The calls that returned 0 saved
        // nothing, so the row as it stands now equals the second message.
        const std::vector<UI8> saved =
            Bytes(32, 30).At<SI32>(8, 70).At<SI32>(12, kGoing).Raw(16, &person->clQuestInfo.clQuest[kGoing], 14);
        EXPECT_EQ(db[1], saved) << c.kind;
        EXPECT_EQ(sessions, (std::vector<SI32>{0, 0})) << c.kind;
    }
}

TEST_F(ServerCharSavesTest, TwoGoingQuestsOfOneKindBothMoveOn) {
    testsupport::GoingQuests quests;
    // Same kind 3 for all three, wanting the values 11, 0 and 12. The goal of 10 is far enough
    // away that the cap plays no part.
    quests.Take(7, *person, 4, 3, 11, 10);
    quests.Take(7, *person, 22, 3, 0, 10);
    quests.Take(7, *person, 23, 3, 12, 10);
    p->UpdateTimedRecord(3, 11, 2);
    EXPECT_EQ(testsupport::GoingQuests::Count(*person, 4), 2);
    EXPECT_EQ(testsupport::GoingQuests::Count(*person, 22), 2) << "a quest counting 0 takes any kind";
    EXPECT_EQ(testsupport::GoingQuests::Count(*person, 23), 0);
    EXPECT_EQ(db.size(), 2u);
    // within the first minute of the server's clock the stamp holds the save back
    db.clear();
    // The count still moves from 2 to 3 in memory; only the database message is withheld.
    main->CurrentClock = 59999;
    p->UpdateTimedRecord(3, 11, 1);
    EXPECT_EQ(testsupport::GoingQuests::Count(*person, 4), 3);
    EXPECT_TRUE(db.empty());
}

TEST_F(ServerCharSavesTest, SummonSaves) {
    sSummon* first = person->clSummonInfo.GetSummon(0);
    sSummon* third = person->clSummonInfo.GetSummon(2);
    first->siKind = 10;
    first->clIP.siLife = 30;
    first->clIP.siMana = 5;
    third->siKind = 11;
    third->clIP.siLife = 0;
    third->clIP.siMana = 8;
    // Index 1 was given no kind and yields no message, so the second one recorded carries index 2.
    p->UpdateSummons(2, 3);
    ASSERT_EQ(db.size(), 2u);
    sDBRequest_SetSummon a, b;
    std::memcpy(&a, db[0].data(), sizeof a);
    std::memcpy(&b, db[1].data(), sizeof b);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_SETSUMMON);
    EXPECT_EQ(a.clHead.usCharID, 7);
    EXPECT_EQ(a.siPersonID, 70);
    EXPECT_EQ(a.siAction, 2);
    EXPECT_EQ(a.uiIndex, 0);
    EXPECT_EQ(a.clSummon.clIP.siLife, 30);
    EXPECT_EQ(b.uiIndex, 2);
    EXPECT_EQ(b.clSummon.uiValueA, 3) << "a dead summon";
    EXPECT_EQ(b.clSummon.clIP.siLife, 0);
    // The summon had 8 mana left, but with life at 0 it is saved with none.
    EXPECT_EQ(b.clSummon.clIP.siMana, 0);
    p->UpdateSummons(2, 4);
    EXPECT_EQ(db.size(), 2u) << "no such index";
    // index 5 only under switch 139
    db.clear();
    // The summon is passed in directly, so the index is judged on its own: the same call sends
    // nothing before the switch and one message after it.
    p->SendSummonSave(6, 5, *first);
    EXPECT_TRUE(db.empty());
    main->SetCountrySwitch(Switch_SummonHouse, true);
    p->SendSummonSave(6, 5, *first);
    EXPECT_EQ(db.size(), 1u);
}

TEST_F(ServerCharSavesTest, ChangedSkillsAreSavedOnce) {
    person->clCharSkill.clSkill[4].siSkillExp = 1234;
    p->clStep.bSkillExpChanged = 1;
    p->clStep.bSkillExpDirty[4] = 1;
    p->SaveSkillExp();
    // Nothing is marked again in between, so a second message would mean the first call left its
    // marks standing.
    p->SaveSkillExp();
    ASSERT_EQ(db.size(), 1u);
    // The skill index takes a single byte at offset 12; bytes 13 to 15 stay zero before the
    // experience at 16.
    EXPECT_EQ(db[0], std::vector<UI8>(Bytes(20, 204).At<UI16>(6, 7).At<SI32>(8, 70).At<UI8>(12, 4).At<SI32>(16, 1234)));
}

}  // namespace
