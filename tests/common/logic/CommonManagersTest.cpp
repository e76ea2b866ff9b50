/*
 * Builds the common managers over a temporary game folder filled with item fixtures, once as a
 * client and once as a server, and checks which slots of the manager set are filled. The fixture
 * class writes its files before a test body runs, because the item manager reads them while the
 * managers are being created. Checks then go through the main object: its slots, its item lookup
 * pointer, and a few values that show the tables were read and tied together.
 */
#include <gtest/gtest.h>

#include <memory>

#include "NLib/cltManagerSet.h"
#include "common/logic/CommonManagers.h"
#include "common/items/cltDiseaseManager.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemManagerServer.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltSkillManager.h"
#include "graphics/CursorManager.h"
#include "platform/ErrorSink.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"
#include "tests/support/ItemFixtureFolder.h"

using testsupport::TempGameFolder;
using testsupport::TestMainObject;

namespace {

class CommonManagersTest : public ::testing::Test {
protected:
    // The temporary folder member is constructed before SetUp runs, so it is in place when the
    // fixture files are written. Taking the recorded errors first drops those left by an earlier
    // test.
    void SetUp() override {
        platform::SetErrorEcho(false);
        platform::TakeRecordedErrors();
        testsupport::WriteItemFixtureFolder();
    }
    void TearDown() override { platform::TakeRecordedErrors(); }

    TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
};

}  // namespace

TEST_F(CommonManagersTest, BuildsEveryManagerOverTheGameFolder) {
    auto main = std::make_unique<TestMainObject>(PROGRAMMODE_CLIENT, ConstServiceArea_Korea);
    ASSERT_TRUE(CreateCommonManagers(main.get(), nullptr));

    ASSERT_NE(main->Managers().pclNameValueTable, nullptr);
    ASSERT_NE(main->Managers().pclItemManager, nullptr);
    // The lookup pointer must be the item manager of the set itself, seen through its
    // cltItemLookup base, and not a second object.
    EXPECT_EQ(main->pclItemLookup, static_cast<const cltItemLookup*>(main->Managers().pclItemManager));
    EXPECT_NE(main->Managers().pclKindInfoSet, nullptr);
    EXPECT_NE(main->Managers().pclSkillManager, nullptr);
    EXPECT_NE(main->Managers().pclHorseManager, nullptr);
    EXPECT_NE(main->Managers().pclSystemNPCManager, nullptr);
    EXPECT_NE(main->Managers().pclForeignMerchantManager, nullptr);
    EXPECT_NE(main->Managers().pclTraderManager, nullptr);
    EXPECT_NE(main->Managers().pclRecommandProductInfo, nullptr);
    EXPECT_NE(main->Managers().pclBuyCashItemInfo, nullptr);
    EXPECT_NE(main->Managers().pclGuildDungeonItemInfo, nullptr);
    EXPECT_NE(main->Managers().pclEventStructureInfo, nullptr);
    ASSERT_NE(main->Managers().pclDiseaseManager, nullptr);
    EXPECT_NE(main->Managers().pclOrderBuffer, nullptr);  // the client's order requests
    EXPECT_NE(main->Managers().pclHeadChatManager, nullptr);  // the screen messages, in every mode
    EXPECT_NE(main->Managers().pclFatherList, nullptr);
    // with the null cursor device the slots stay empty
    ASSERT_NE(main->Managers().pclCursorManager, nullptr);
    EXPECT_FALSE(main->Managers().pclCursorManager->HasCursor(CURSOR_NORMAL));

    // the item files were read by the manager's own start-up
    EXPECT_NE(main->Managers().pclItemManager->GetItemInfo(1000), nullptr);
    // the name table answers through the main object
    EXPECT_EQ(main->GetUniqueFromHash("no such name"), 0);
    // curing items are bound once the diseases exist
    const cltItemInfo* cure = main->Managers().pclItemManager->GetItemInfo(5000);
    ASSERT_NE(cure, nullptr);
    EXPECT_EQ(cure->siDiseaseUnique, 700);
}

TEST_F(CommonManagersTest, TheServerModeBuildsTheServerItemManager) {
    auto main = std::make_unique<TestMainObject>(PROGRAMMODE_SERVER, ConstServiceArea_Korea);
    ASSERT_TRUE(CreateCommonManagers(main.get(), nullptr));
    // The slot's static type is the base class, so the cast is what tells the server form from the
    // client one.
    EXPECT_NE(dynamic_cast<cltItemManagerServer*>(main->Managers().pclItemManager), nullptr);
    EXPECT_NE(main->Managers().pclOrderBuffer, nullptr);  // built in every mode; only the client sends from it
    EXPECT_NE(main->Managers().pclHeadChatManager, nullptr);
    EXPECT_NE(main->Managers().pclFatherList, nullptr);
    // Destroys the main object before the end of the scope, so that the global can be checked
    // afterwards; it must not keep pointing at the freed object.
    main.reset();
    EXPECT_EQ(pclClient, nullptr);
}
