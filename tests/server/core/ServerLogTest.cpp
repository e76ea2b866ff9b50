// The server's one log: faults in Config\ErrorLog.log, reports in Config\MsgBoxError.log without
// their caption, each through the server's own log writer.
#include <gtest/gtest.h>

#include <string>

#include "server/core/ServerLog.h"
#include "tests/server/core/ServerFixture.h"

namespace {

class ServerLog : public servertest::ServerTest {};

TEST_F(ServerLog, FaultsAndReportsGoToTheirFilesWithTheirTextsAsGiven) {
    const size_t before = LogLines("Config\\MsgBoxError.log").size();
    ServerLogError(server.get(), "fault %d at %s", 7, "here");
    ServerReport(server.get(), "the caption", "%s", "100% sure");
    const std::string longText(300, 'x');
    ServerReport(server.get(), "the caption", "%s", longText.c_str());

    EXPECT_TRUE(HasLine("fault 7 at here"));
    const std::vector<std::string> reports = LogLines("Config\\MsgBoxError.log");
    ASSERT_EQ(reports.size(), before + 2);
    EXPECT_EQ(reports[before], "100% sure");  // a "%" in the text stands; no caption
    EXPECT_EQ(reports[before + 1], std::string(255, 'x'));
    for (const std::string& line : LogLines()) EXPECT_EQ(line.find("100% sure"), std::string::npos);
}

}  // namespace
