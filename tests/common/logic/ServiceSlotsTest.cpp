#include <gtest/gtest.h>

#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "common/logic/StandInManagers.h"
#include "common/services/NPCGroupQueries.h"
#include "common/services/BlackWarQueries.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestServerObject.h"

namespace {

// A black-war manager that answers the lower layers: the war runs.
class cltAnsweringBlackWarManager : public cltBlackWarManager, public cltBlackWarQueries {
public:
    bool IsBlackWarRunning() override { return true; }
    void SetRanking(const char*, const char (&)[BLACKWAR_RANK_LINES][BLACKWAR_RANK_TEXT],
                    const char (&)[BLACKWAR_RANK_LINES][BLACKWAR_RANK_TEXT]) override {}
};

// The NPC groups' server form answering the kind records its own way: the row's class is the common
// base, the form built is what answers.
class cltAnsweringNPCGroups : public cltNPCGroupManagerServer {
public:
    using cltNPCGroupManagerServer::cltNPCGroupManagerServer;
    SI32 GetNPCGroupLevel(SI32 kind) override { return kind == 5 ? 30 : 0; }
};

}  // namespace

TEST(ServiceSlotsTest, TheMainObjectsManagerFillsItsInterfacesSlotUntilItIsFreedOrReplaced) {
    testsupport::TempGameFolder dir;
    testsupport::TestServerObject main;
    ASSERT_EQ(pclClient, &main);
    const auto wars = MainManagerMember<cltBlackWarManager>();

    main.Install(wars, new cltBlackWarManager());  // the stand-in only names its interface
    EXPECT_EQ(InstalledService<cltBlackWarQueries>(), nullptr);
    EXPECT_FALSE(MainService<cltBlackWarQueries>().IsBlackWarRunning());

    auto* owner = main.Install(wars, new cltAnsweringBlackWarManager());
    EXPECT_EQ(InstalledService<cltBlackWarQueries>(), static_cast<cltBlackWarQueries*>(owner));
    EXPECT_TRUE(MainService<cltBlackWarQueries>().IsBlackWarRunning());

    main.Install(wars, new cltBlackWarManager());  // the owner is freed with its slot
    EXPECT_EQ(InstalledService<cltBlackWarQueries>(), nullptr);

    main.Install(wars, new cltAnsweringBlackWarManager());
    main.FreeManagers();
    EXPECT_EQ(InstalledService<cltBlackWarQueries>(), nullptr);
}

TEST(ServiceSlotsTest, AnotherMainObjectsManagerLeavesTheSlotAlone) {
    testsupport::TempGameFolder dir;
    testsupport::TestServerObject main;
    testsupport::TestServerObject other;
    ASSERT_EQ(pclClient, &main);
    other.Install(MainManagerMember<cltBlackWarManager>(), new cltAnsweringBlackWarManager());
    EXPECT_EQ(InstalledService<cltBlackWarQueries>(), nullptr);
}

TEST(ServiceSlotsTest, AFormOfTheRowsClassThatImplementsTheInterfaceFillsTheSlot) {
    testsupport::TempGameFolder dir;
    testsupport::TestServerObject main;
    const auto groups = MainManagerMember<cltNPCGroupManager>();
    auto* plain = main.Install(groups, new cltNPCGroupManagerServer(nullptr));  // no groups loaded
    EXPECT_EQ(InstalledService<cltNPCGroupQueries>(), static_cast<cltNPCGroupQueries*>(plain));
    EXPECT_EQ(MainService<cltNPCGroupQueries>().GetNPCGroupLevel(5), 0);

    auto* owner = main.Install(groups, new cltAnsweringNPCGroups(nullptr));
    EXPECT_EQ(InstalledService<cltNPCGroupQueries>(), static_cast<cltNPCGroupQueries*>(owner));
    EXPECT_EQ(MainService<cltNPCGroupQueries>().GetNPCGroupLevel(5), 30);
    main.FreeManagers();
    EXPECT_EQ(InstalledService<cltNPCGroupQueries>(), nullptr);
}
