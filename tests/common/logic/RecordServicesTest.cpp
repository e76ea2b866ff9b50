/*
 * Checks the path a question takes from the game's records to the system that owns the answer. The
 * records ask MainService<cltRecordServices>(); with the forwarder installed, the question goes on
 * to the owner's service, and without it a neutral answer comes back. The fakes play the owners,
 * and their function members supply the answers. Two of the tests ask first with no owner and then
 * with fakes in place, and the other removes the forwarder while a fake stays installed.
 */
#include <gtest/gtest.h>

#include "NLib/Services.h"
#include "common/records/RecordServices.h"
#include "common/records/cltKindInfo.h"
#include "common/services/RecordServicesForwarder.h"
#include "tests/support/FakeCharacterServices.h"
#include "tests/support/FakeEventQueries.h"
#include "tests/support/FakeMagicEffects.h"
#include "tests/support/FakeQuestQueries.h"
#include "tests/support/FakeSystemQueries.h"
#include "tests/support/FakeVillageQueries.h"

namespace {

// Every question of the records, asked through their own slot.
struct sRecordAnswers {
    SI32 groupLevel, groupKinds, firstKind, skill, attack, magic, quest, villageLevel;
    bool village;
};

sRecordAnswers Ask() {
    // Looked up anew on each call, so Ask uses the service installed at that moment.
    cltRecordServices& asks = MainService<cltRecordServices>();
    // Zeroed at the start, so villageLevel has a defined value even when GetVillageLevel answers
    // false without writing it.
    sRecordAnswers a{};
    SI32 kinds[4] = {};
    a.groupLevel = asks.GetNPCGroupLevel(5);
    // The 4 is the size of kinds. The call returns how many kinds there are and writes the kinds
    // themselves into the array.
    a.groupKinds = asks.GetNPCGroupKinds(1, 10, kinds, 4);
    a.firstKind = kinds[0];
    a.skill = asks.GetPlayerSkillLevel(3);
    cltKindInfo kind{cltKindCreateValues{}};
    a.attack = asks.GetCharParamAttack(1, kind, 10, cltKindAbility{}).siSecond[1];
    a.magic = asks.FindMagicKind("MAGIC_X");
    a.quest = asks.FindQuestType("QUEST_X");
    a.village = asks.GetVillageLevel(7, a.villageLevel);
    return a;
}

}  // namespace

TEST(RecordServicesTest, TheForwarderAsksEachOwnerAndAnswersAsTheNullObjectsWithoutThem) {
    InstallRecordServicesForwarder();
    const sRecordAnswers none = Ask();  // no owner installed: the owners' null objects answer
    EXPECT_EQ(none.groupLevel, 0);
    EXPECT_EQ(none.groupKinds, 0);
    EXPECT_EQ(none.skill, 0);
    EXPECT_EQ(none.attack, 0);
    // Kinds and types use -1 for "none", while the levels, the count and the attack use 0.
    EXPECT_EQ(none.magic, -1);
    EXPECT_EQ(none.quest, -1);
    EXPECT_FALSE(none.village);

    testsupport::FakeNPCGroupQueries groups;
    // The fakes compute their answers from the arguments, which shows that these arrive unchanged:
    // kind 5 gives 50 here, and village 7 gives level 8 below.
    groups.getNPCGroupLevel = [](SI32 kind) { return kind * 10; };
    groups.getNPCGroupKinds = [](SI32, SI32, SI32* kinds, SI32) {
        kinds[0] = 42;
        return 1;
    };
    testsupport::FakeVillageQueries villages;
    villages.getVillageLevel = [](SI32 village, SI32& level) {
        level = village + 1;
        return true;
    };
    testsupport::FakeCharacterServices chars;
    chars.getPlayerSkillLevel = [](SI32 skill) { return skill + 20; };
    chars.getCharParamAttack = [](SI32, const cltKindInfo&, SI32 level, const cltKindAbility&) {
        cltKindAttackValues v;
        // Ask passes level 10 and reads this same element, so 30 must come back through the
        // returned struct.
        v.siSecond[1] = level * 3;
        return v;
    };
    testsupport::FakeMagicEffects magic;
    // Testing the first letter separates the two name lookups: a quest name that arrived here
    // would give -1 instead of 9.
    magic.findMagicKind = [](const char* name) { return name[0] == 'M' ? 9 : -1; };
    testsupport::FakeQuestQueries quests;
    quests.findQuestType = [](const char* name) { return name[0] == 'Q' ? 4 : -1; };

    const sRecordAnswers a = Ask();
    EXPECT_EQ(a.groupLevel, 50);
    EXPECT_EQ(a.groupKinds, 1);
    EXPECT_EQ(a.firstKind, 42);
    EXPECT_EQ(a.skill, 23);
    EXPECT_EQ(a.attack, 30);
    EXPECT_EQ(a.magic, 9);
    EXPECT_EQ(a.quest, 4);
    EXPECT_TRUE(a.village);
    EXPECT_EQ(a.villageLevel, 8);
}

TEST(RecordServicesTest, WithoutTheForwarderTheRecordsGetTheNeutralAnswers) {
    testsupport::FakeMagicEffects magic;  // a fake installs the forwarder too
    magic.findMagicKind = [](const char*) { return 9; };
    // Takes away the forwarder alone. The magic fake stays, as the 9 after the forwarder is
    // installed again shows, so the -1 in between comes from the records' own neutral service.
    ClearService<cltRecordServices>(InstalledService<cltRecordServices>());
    EXPECT_EQ(MainService<cltRecordServices>().FindMagicKind("MAGIC_X"), -1);
    InstallRecordServicesForwarder();
    EXPECT_EQ(MainService<cltRecordServices>().FindMagicKind("MAGIC_X"), 9);
}

TEST(RecordServicesTest, TheItemRulesQuestionsReachTheGameSystems) {
    InstallRecordServicesForwarder();
    cltRecordServices& asks = MainService<cltRecordServices>();
    // Starts at a value other than the fake's 60, so the later check proves that the answer was
    // written.
    SI32 rate = 7;
    cltQuestGoing going;
    EXPECT_FALSE(asks.IsEventTimeNow("Chuseok_Monster_Appear"));  // no owners: the null answers
    EXPECT_FALSE(asks.IsRareGachaItem(13600));
    EXPECT_FALSE(asks.GetMinisterRate(rate));
    EXPECT_FALSE(asks.IsQuestGoing(1, 87, &going));

    testsupport::FakeEventTimeQueries events;
    events.isEventTime = [](const char* name) { return name[0] == 'C'; };
    testsupport::FakeGachaQueries gacha;
    gacha.isRareItem = [](SI32 unique) { return unique == 13600; };
    testsupport::FakeMinisterQueries ministers;
    ministers.getRate = [](SI32& r) {
        r = 60;
        return true;
    };
    testsupport::FakeQuestQueries quests;
    quests.isQuestGoing = [](SI32 charId, SI32 kind, cltQuestGoing* g) {
        // Handing the kind back as the goal shows in one value that 87 reached the fake and that
        // the caller's record was filled.
        g->siGoal = kind;
        return charId == 1;
    };
    EXPECT_TRUE(asks.IsEventTimeNow("Chuseok_Monster_Appear"));
    EXPECT_TRUE(asks.IsRareGachaItem(13600));
    EXPECT_FALSE(asks.IsRareGachaItem(13601));
    EXPECT_TRUE(asks.GetMinisterRate(rate));
    EXPECT_EQ(rate, 60);
    EXPECT_TRUE(asks.IsQuestGoing(1, 87, &going));
    EXPECT_EQ(going.siGoal, 87);
}
