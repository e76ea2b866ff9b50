/*
 * Checks which manager object answers through the interface slots InstalledService and
 * MainService. The tests create a server's common logic, install managers through Install and
 * compare the slot with the installed object converted to its interface. The slot follows installs
 * on the object pclClient points to, which is the first server created; installs on a second
 * server leave it empty. Replacing a manager refills the slot, and FreeManagers clears it.
 */
#include <gtest/gtest.h>

#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "common/items/RestoreListQueries.h"
#include "common/services/NPCGroupQueries.h"
#include "common/systems/cltNPCGroupManager.h"
#include "common/systems/cltRestoreListManager.h"
#include "server/core/ServerApi.h"
#include "tests/support/GameFolder.h"

namespace {

// A restore-list manager answering its own way: its lists are some address of its own.
class cltAnsweringRestoreLists : public cltRestoreListManager {
public:
    // The pointer is only compared with nullptr and must not be read through: it is the manager's
    // own address, which differs from the null that a plain manager answers when the folder holds
    // no lists.
    const cltRestoreLists* GetRestoreLists() override { return reinterpret_cast<const cltRestoreLists*>(this); }
};

// The NPC groups' server form answering the kind records its own way: the row's class is the common
// base, the form built is what answers.
class cltAnsweringNPCGroups : public cltNPCGroupManagerServer {
public:
    using cltNPCGroupManagerServer::cltNPCGroupManagerServer;
    // Kind 5 answers 30, while the plain server form answers 0 for it, so one call tells which of
    // the two objects the slot reaches.
    SI32 GetNPCGroupLevel(SI32 kind) override { return kind == 5 ? 30 : 0; }
};

}  // namespace

TEST(ServiceSlotsTest, TheMainObjectsManagerFillsItsInterfacesSlotUntilItIsFreedOrReplaced) {
    testsupport::TempGameFolder dir;
    cltServer main;
    main.cltCommonLogic::Create();
    ASSERT_EQ(pclClient, &main);
    const auto lists = MainManagerMember<cltRestoreListManager>();

    // The template argument comes from lists, so Install returns a typed pointer that can be
    // converted to the interface for the comparison.
    auto* plain = main.Install(lists, new cltRestoreListManager());  // no lists in the folder
    EXPECT_EQ(InstalledService<cltRestoreListQueries>(), static_cast<cltRestoreListQueries*>(plain));
    EXPECT_EQ(MainService<cltRestoreListQueries>().GetRestoreLists(), nullptr);

    auto* owner = main.Install(lists, new cltAnsweringRestoreLists());
    EXPECT_EQ(InstalledService<cltRestoreListQueries>(), static_cast<cltRestoreListQueries*>(owner));
    EXPECT_NE(MainService<cltRestoreListQueries>().GetRestoreLists(), nullptr);

    plain = main.Install(lists, new cltRestoreListManager());  // the owner is freed with its slot
    EXPECT_EQ(InstalledService<cltRestoreListQueries>(), static_cast<cltRestoreListQueries*>(plain));

    // Filled again first, so that the null after FreeManagers comes from the freeing.
    main.Install(lists, new cltAnsweringRestoreLists());
    main.FreeManagers();
    EXPECT_EQ(InstalledService<cltRestoreListQueries>(), nullptr);
}

TEST(ServiceSlotsTest, AnotherMainObjectsManagerLeavesTheSlotAlone) {
    testsupport::TempGameFolder dir;
    cltServer main;
    main.cltCommonLogic::Create();
    cltServer other;
    other.cltCommonLogic::Create();
    ASSERT_EQ(pclClient, &main);
    // Same row and same manager class as in the test above; only the server doing the install
    // differs.
    other.Install(MainManagerMember<cltRestoreListManager>(), new cltAnsweringRestoreLists());
    EXPECT_EQ(InstalledService<cltRestoreListQueries>(), nullptr);
}

TEST(ServiceSlotsTest, AFormOfTheRowsClassThatImplementsTheInterfaceFillsTheSlot) {
    testsupport::TempGameFolder dir;
    cltServer main;
    main.cltCommonLogic::Create();
    // The row is keyed by the common class, so the interface has to be found on the object
    // installed and not on the row's class.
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
