// The tables the client loads while it is created, as the layers above the records reach them.
#include <gtest/gtest.h>

#include <string>

#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "client/cltClient.h"
#include "common/records/cltEmoticonInfo.h"
#include "graphics/GraphicsHost.h"
#include "platform/ErrorSink.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"

namespace {

TEST(ClientTables, AChatLinesEmoticonCodeFindsItsFrameThroughTheGraphicsHost) {
    platform::SetErrorEcho(false);
    testsupport::TempGameFolder dir;
    std::string rows = "<data>\nnumber\tname\tcode\tfirst\tcount\thold\n";
    for (int i = 0; i < 12; ++i) rows += std::to_string(i) + "\tE\t" + std::to_string(10 + i) + "x\t0\t1\t0\n";
    testsupport::WriteTable("Data/EmoticonInfo.txt", rows);  // no service area: the plain file
    cltClient client;
    client.Install(MainManagerMember<cltEmoticonInfo>(), new cltEmoticonInfo())->Load();
    SetService<CGraphicsHost>(&client);
    // the chat layout compares the three bytes after "~" with each entry in order
    const char* line = "~20x";
    SI32 frame = -1;
    for (SI16 k = 0; k < MAX_EMOTICON_NUMBER && frame < 0; ++k) {
        const char* entry = MainService<CGraphicsHost>().GetEmoticonEntry(k);
        if (entry && std::string(entry, 3) == std::string(line + 1, 3)) frame = k;
    }
    EXPECT_EQ(frame, 10);
    EXPECT_EQ(MainService<CGraphicsHost>().GetEmoticonEntry(60), nullptr);
    SetService<CGraphicsHost>(nullptr);
    platform::TakeRecordedErrors();
}

}  // namespace
