// The server's create step over a game folder: the shared step's managers, but nothing the server
// has no use for: with no pointer to show, it makes no cursor manager and reads no cursor file.
#include <gtest/gtest.h>

#include "NLib/Managers.h"
#include "NLib/cltManagerSet.h"
#include "common/items/cltItemManager.h"
#include "platform/ErrorSink.h"
#include "server/core/ServerApi.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/GameFolder.h"
#include "tests/support/ItemFixtureFolder.h"

TEST(ServerCreate, TheHeadlessServerMakesTheSharedManagersButNoCursors) {
    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    platform::SetErrorEcho(false);
    testsupport::WriteItemFixtureFolder();
    dir.Write("Cursor/cursor_normal.ani", "RIFF");
    {
        cltServer server;
        server.Create();
        EXPECT_NE(server.Managers().pclItemManager, nullptr);
        EXPECT_NE(server.Managers().pclCM, nullptr);
        EXPECT_EQ(server.Managers().pclCursorManager, nullptr);
    }
    platform::TakeRecordedErrors();
    platform::SetErrorEcho(true);
}
