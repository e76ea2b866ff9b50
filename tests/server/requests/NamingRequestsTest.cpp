// The naming quests: a start while one runs, records that disagree (logged, cleared, started) and
// the choice of a title within the type's highest level.
#include <gtest/gtest.h>

#include <algorithm>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "common/protocol/Msg1100Village.h"
#include "common/protocol/Msg7900EventQuest.h"
#include "common/systems/cltNamingQuestManager.h"
#include "tests/server/requests/support/TalkHarness.h"
#include "tests/support/FixtureWriter.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// Fixture for the naming quests. Tests write the quest tables, load them into a manager and send
// requests as one person; results are read from that person's quest record, his packets, the error
// log or the database queue.
class NamingRequest : public requesttest::TalkTest {
protected:
    // Starting a quest and choosing a title use the same body: the type at 0 and the level at 4.
    static Bytes Naming(SI32 type, SI32 level) { return BodyBuilder(8).Put<SI32>(0, type).Put<SI32>(4, level).bytes; }
    // Naming type 1 with its levels 1 and 2.
    void InstallNamingLevels() {
        server->SetCountrySwitch(Switch_NamingQuest, true);
        // Two types are listed, and both files get the same two levels. All of them must be
        // written before LoadNamingQuest reads them.
        testsupport::WriteTable("Quest\\NamingQuest.txt", "<data>\ntype\tfile\tkind\n0\tGather\t2\n1\tHunt\t2\n",
                                testsupport::FileForm::Container);
        for (const char* file : {"Quest\\Naming\\Gather.txt", "Quest\\Naming\\Hunt.txt"})
            testsupport::WriteTable(file,
                                    "<data>\nlevel\ttitle\tg\ttarget\tcount\tdesc\tb1\tb2\tb3\tb4\n"
                                    "1\tA\t1\t5030\t1\td\t0\t0\t0\t0\n2\tB\t2\t5040\t2\td\t0\t0\t0\t0\n",
                                    testsupport::FileForm::Container);
        cltNamingQuestManager* naming = server->Install(MainManagerMember<cltNamingQuestManager>(), new cltNamingQuestManager());
        ASSERT_TRUE(naming->LoadNamingQuest(cltNamingQuestManager::kListFile));
    }
    // True just for type 1 at level 2, the quest the start tests ask for.
    static bool Started(const servertest::OnlinePerson& p) {
        const cltQuestCommonInfo& q = p.character.GetPersonInfo()->clQuestInfo.clNamingQuestInfo;
        return q.clReward.siNamingType == 1 && q.clReward.siNamingLevel == 2;
    }
};

TEST_F(NamingRequest, AStartWhileOneRunsIsAnsweredAndDisagreeingRecordsAreRepairedFirst) {
    InstallNamingLevels();
    servertest::OnlinePerson& p = Person(5, "Namer");
    // He already has level 1 of this type, so level 2 is the next one to earn.
    p.character.siNamingLevel[1] = 1;
    cltQuestCommonInfo& quest = p.character.GetPersonInfo()->clQuestInfo.clNamingQuestInfo;
    // The quest record and the character's own naming record both say 12, which counts as a quest
    // that is running.
    quest.siUnique = 12;
    p.character.clNamingRecord.siUnique = 12;
    Send(5, GAMEMSG_REQUEST_NAMINGQUEST_START, Naming(1, 2));
    const std::vector<Bytes> got = Received(p, GAMEMSG_RESPONSE_SERVERRESPONSEVALUE);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], requesttest::RequestMsg(GAMEMSG_RESPONSE_SERVERRESPONSEVALUE, {0, 0, 0x49, 0x75, 0, 0, 0, 0}));
    // The refused start must not have written its reward into the record.
    EXPECT_FALSE(Started(p));

    // Now the two records disagree, 12 against 0. The stale siPara1 stands for progress left
    // behind by the old quest.
    p.character.clNamingRecord.siUnique = 0;
    quest.clClearCond.siPara1 = 9;
    Send(5, GAMEMSG_REQUEST_NAMINGQUEST_START, Naming(1, 2));
    // The log line gives the quest record's number first and the character's second, as they were
    // before the repair.
    EXPECT_EQ(LogLines("Config\\QuestError.log"), (std::vector<std::string>{"Name[Namer], NamingQuestUnique[12, 0]"}));
    // The number is 0 even though a quest has just been started, so siUnique alone does not tell
    // whether one runs; Started looks at the reward instead.
    EXPECT_EQ(quest.siUnique, 0);
    EXPECT_TRUE(Started(p));
}

TEST_F(NamingRequest, AStartedQuestIsRunningAndASecondStartKeepsItsProgress) {
    InstallNamingLevels();
    servertest::OnlinePerson& p = Person(5, "Namer");
    p.character.siNamingLevel[1] = 1;
    // This quest is started by a request and not set up by hand, so the second start meets the
    // records as the server itself leaves them.
    Send(5, GAMEMSG_REQUEST_NAMINGQUEST_START, Naming(1, 2));
    ASSERT_TRUE(Started(p));
    cltQuestCommonInfo& quest = p.character.GetPersonInfo()->clQuestInfo.clNamingQuestInfo;
    quest.clClearCond.siPara2 = 1;  // progress made
    // Takes away any answer to the first start, so the count below covers the second one alone.
    Received(p, GAMEMSG_RESPONSE_SERVERRESPONSEVALUE);
    Send(5, GAMEMSG_REQUEST_NAMINGQUEST_START, Naming(1, 2));
    const std::vector<Bytes> got = Received(p, GAMEMSG_RESPONSE_SERVERRESPONSEVALUE);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], requesttest::RequestMsg(GAMEMSG_RESPONSE_SERVERRESPONSEVALUE, {0, 0, 0x49, 0x75, 0, 0, 0, 0}));
    // A restart would have reset this counter; the 1 shows that the running quest was left alone.
    EXPECT_EQ(quest.clClearCond.siPara2, 1);
    EXPECT_TRUE(Started(p));
}

TEST_F(NamingRequest, ATitleAboveTheTypesHighestLevelIsNoChoice) {
    server->SetCountrySwitch(Switch_NamingQuest, true);
    testsupport::WriteTable("Quest\\NamingQuest.txt", "<data>\ntype\tfile\tkind\n0\tGather\t2\n",
                            testsupport::FileForm::Container);
    testsupport::WriteTable("Quest\\Naming\\Gather.txt",
                            "<data>\nlevel\ttitle\tg\ttarget\tcount\tdesc\tb1\tb2\tb3\tb4\n"
                            "1\tA\t1\t5030\t1\td\t0\t0\t0\t0\n2\tB\t2\t5040\t2\td\t0\t0\t0\t0\n",
                            testsupport::FileForm::Container);
    cltNamingQuestManager* naming = server->Install(MainManagerMember<cltNamingQuestManager>(), new cltNamingQuestManager());
    ASSERT_TRUE(naming->LoadNamingQuest(cltNamingQuestManager::kListFile));
    ASSERT_EQ(naming->GetMaxLevel(0), 2);
    servertest::OnlinePerson& p = Person(5, "Namer");
    // His level 5 is above the two levels that type 0 has. Level 3 is thus within what he holds,
    // and its refusal comes from the type's highest level.
    p.character.siNamingLevel[0] = 5;
    p.character.siNamingLevel[14] = 1;
    Send(5, GAMEMSG_REQUEST_NAMINGQUEST_SETNAMING, Naming(0, 3));
    // Types 14 and 15 are not in the loaded table. For type 14 the asked level 2 is also above the
    // 1 he holds.
    Send(5, GAMEMSG_REQUEST_NAMINGQUEST_SETNAMING, Naming(15, 1));
    Send(5, GAMEMSG_REQUEST_NAMINGQUEST_SETNAMING, Naming(14, 2));
    // Checked before the valid choice is sent, so the single message counted below must come from
    // that choice.
    EXPECT_TRUE(Server().DBOn(2).empty());
    Send(5, GAMEMSG_REQUEST_NAMINGQUEST_SETNAMING, Naming(0, 2));
    const std::vector<Bytes> sent = Server().DBOn(2);
    ASSERT_EQ(sent.size(), 1u);
    // The whole message is compared: 20 bytes, with the chosen type 0 at offset 12 and the level 2
    // at offset 16.
    EXPECT_EQ(sent[0], (Bytes{20, 0, 0, 44, 0, 0, 0, 0, 0xED, 0x03, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0}));
}

}  // namespace
