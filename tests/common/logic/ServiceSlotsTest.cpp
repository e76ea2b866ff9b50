#include <gtest/gtest.h>

#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "common/logic/StandInManagers.h"
#include "common/services/NPCGroupQueries.h"
#include "common/services/QuestQueries.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestServerObject.h"

namespace {

// A quest manager that answers the lower layers: one type by name.
class cltAnsweringQuestManager : public cltQuestManager, public cltQuestQueries {
public:
    SI32 FindQuestType(const char* name) override { return name && name[0] == 'Q' ? 7 : -1; }
    bool IsQuestGoing(SI32, SI32, cltQuestGoing*) override { return false; }
    bool FindQuest(SI32, SI32&, SI32&) override { return false; }
    SI32 GetQuestOrder(SI32, SI32) override { return 0; }
    bool CheckQuestRecord(SI32, SI32) override { return false; }
    bool GetQuestStatusText(SI32, SI32, char*, SI32) override { return false; }
    SI32 GetQuestNPCKind(SI32) override { return 0; }
    bool GetQuestClearCond(const cltPersonInfo&, SI32, SI32, cltQuestClearCond&, SI32&) override { return false; }
    bool IsAllClear(const cltPersonQuestInfo&, SI32) override { return false; }
    void DrawQuestGuide(SI32, SI32) override {}
};

// The NPC groups' server form as it will answer the kind records: the row's class is the common
// base, the form built is what implements the interface.
class cltAnsweringNPCGroups : public cltNPCGroupManagerServer, public cltNPCGroupQueries {
public:
    using cltNPCGroupManagerServer::cltNPCGroupManagerServer;
    SI32 GetNPCGroupLevel(SI32 kind) override { return kind == 5 ? 30 : 0; }
    SI32 GetNPCGroupKinds(SI32, SI32, SI32*, SI32) override { return 0; }
};

}  // namespace

TEST(ServiceSlotsTest, TheMainObjectsManagerFillsItsInterfacesSlotUntilItIsFreedOrReplaced) {
    testsupport::TempGameFolder dir;
    testsupport::TestServerObject main;
    ASSERT_EQ(pclClient, &main);
    const auto quests = MainManagerMember<cltQuestManager>();

    main.Install(quests, new cltQuestManager());  // the stand-in only names its interface
    EXPECT_EQ(InstalledService<cltQuestQueries>(), nullptr);
    EXPECT_EQ(MainService<cltQuestQueries>().FindQuestType("QUEST_TYPE_BATTLE1"), -1);

    auto* owner = main.Install(quests, new cltAnsweringQuestManager());
    EXPECT_EQ(InstalledService<cltQuestQueries>(), static_cast<cltQuestQueries*>(owner));
    EXPECT_EQ(MainService<cltQuestQueries>().FindQuestType("QUEST_TYPE_BATTLE1"), 7);

    main.Install(quests, new cltQuestManager());  // the owner is freed with its slot
    EXPECT_EQ(InstalledService<cltQuestQueries>(), nullptr);

    main.Install(quests, new cltAnsweringQuestManager());
    main.FreeManagers();
    EXPECT_EQ(InstalledService<cltQuestQueries>(), nullptr);
}

TEST(ServiceSlotsTest, AnotherMainObjectsManagerLeavesTheSlotAlone) {
    testsupport::TempGameFolder dir;
    testsupport::TestServerObject main;
    testsupport::TestServerObject other;
    ASSERT_EQ(pclClient, &main);
    other.Install(MainManagerMember<cltQuestManager>(), new cltAnsweringQuestManager());
    EXPECT_EQ(InstalledService<cltQuestQueries>(), nullptr);
}

TEST(ServiceSlotsTest, AFormOfTheRowsClassThatImplementsTheInterfaceFillsTheSlot) {
    testsupport::TempGameFolder dir;
    testsupport::TestServerObject main;
    const auto groups = MainManagerMember<cltNPCGroupManager>();
    main.Install(groups, new cltNPCGroupManagerServer(nullptr));  // the stand-in's form names the interface only
    EXPECT_EQ(InstalledService<cltNPCGroupQueries>(), nullptr);
    EXPECT_EQ(MainService<cltNPCGroupQueries>().GetNPCGroupLevel(5), 0);

    auto* owner = main.Install(groups, new cltAnsweringNPCGroups(nullptr));
    EXPECT_EQ(InstalledService<cltNPCGroupQueries>(), static_cast<cltNPCGroupQueries*>(owner));
    EXPECT_EQ(MainService<cltNPCGroupQueries>().GetNPCGroupLevel(5), 30);
    main.FreeManagers();
    EXPECT_EQ(InstalledService<cltNPCGroupQueries>(), nullptr);
}
