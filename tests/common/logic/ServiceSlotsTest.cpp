#include <gtest/gtest.h>

#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "common/logic/StandInManagers.h"
#include "common/services/NPCGroupQueries.h"
#include "common/services/PartyQueries.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestServerObject.h"

namespace {

// A party manager that answers the lower layers: one member by unique.
class cltAnsweringPartyManager : public cltPartyManager, public cltPartyQueries {
public:
    bool GetPartyMembers(SI32, cltPartyMemberEntry (&)[MAX_PARTY_MEMBER]) override { return false; }
    void NotifyPartyMove(SI32, SI32, SI32, SI32) override {}
    bool IsPartyMember(SI32, SI32) override { return false; }
    bool IsMyPartyMember(SI32 charUnique) override { return charUnique == 7; }
    bool IsMyPartyMemberPresent(SI32) override { return false; }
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
    const auto parties = MainManagerMember<cltPartyManager>();

    main.Install(parties, new cltPartyManager());  // the stand-in only names its interface
    EXPECT_EQ(InstalledService<cltPartyQueries>(), nullptr);
    EXPECT_FALSE(MainService<cltPartyQueries>().IsMyPartyMember(7));

    auto* owner = main.Install(parties, new cltAnsweringPartyManager());
    EXPECT_EQ(InstalledService<cltPartyQueries>(), static_cast<cltPartyQueries*>(owner));
    EXPECT_TRUE(MainService<cltPartyQueries>().IsMyPartyMember(7));

    main.Install(parties, new cltPartyManager());  // the owner is freed with its slot
    EXPECT_EQ(InstalledService<cltPartyQueries>(), nullptr);

    main.Install(parties, new cltAnsweringPartyManager());
    main.FreeManagers();
    EXPECT_EQ(InstalledService<cltPartyQueries>(), nullptr);
}

TEST(ServiceSlotsTest, AnotherMainObjectsManagerLeavesTheSlotAlone) {
    testsupport::TempGameFolder dir;
    testsupport::TestServerObject main;
    testsupport::TestServerObject other;
    ASSERT_EQ(pclClient, &main);
    other.Install(MainManagerMember<cltPartyManager>(), new cltAnsweringPartyManager());
    EXPECT_EQ(InstalledService<cltPartyQueries>(), nullptr);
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
