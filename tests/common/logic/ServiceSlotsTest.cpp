#include <gtest/gtest.h>

#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "common/logic/StandInManagers.h"
#include "common/services/NPCGroupQueries.h"
#include "common/services/GachaQueries.h"
#include "server/core/cltServer.h"
#include "tests/support/GameFolder.h"

namespace {

// A gacha manager that answers the lower layers: every item is rare.
class cltAnsweringGachaManager : public cltGachaManager, public cltGachaQueries {
public:
    bool IsRareItem(SI32) override { return true; }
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
    cltServer main;
    main.cltCommonLogic::Create();
    ASSERT_EQ(pclClient, &main);
    const auto gacha = MainManagerMember<cltGachaManager>();

    main.Install(gacha, new cltGachaManager());  // the stand-in only names its interface
    EXPECT_EQ(InstalledService<cltGachaQueries>(), nullptr);
    EXPECT_FALSE(MainService<cltGachaQueries>().IsRareItem(5));

    auto* owner = main.Install(gacha, new cltAnsweringGachaManager());
    EXPECT_EQ(InstalledService<cltGachaQueries>(), static_cast<cltGachaQueries*>(owner));
    EXPECT_TRUE(MainService<cltGachaQueries>().IsRareItem(5));

    main.Install(gacha, new cltGachaManager());  // the owner is freed with its slot
    EXPECT_EQ(InstalledService<cltGachaQueries>(), nullptr);

    main.Install(gacha, new cltAnsweringGachaManager());
    main.FreeManagers();
    EXPECT_EQ(InstalledService<cltGachaQueries>(), nullptr);
}

TEST(ServiceSlotsTest, AnotherMainObjectsManagerLeavesTheSlotAlone) {
    testsupport::TempGameFolder dir;
    cltServer main;
    main.cltCommonLogic::Create();
    cltServer other;
    other.cltCommonLogic::Create();
    ASSERT_EQ(pclClient, &main);
    other.Install(MainManagerMember<cltGachaManager>(), new cltAnsweringGachaManager());
    EXPECT_EQ(InstalledService<cltGachaQueries>(), nullptr);
}

TEST(ServiceSlotsTest, AFormOfTheRowsClassThatImplementsTheInterfaceFillsTheSlot) {
    testsupport::TempGameFolder dir;
    cltServer main;
    main.cltCommonLogic::Create();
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
