#include <gtest/gtest.h>

#include <string>

#include "graphics/LogoClip.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace {

TEST(LogoClip, PlayingAClipLogsOneLineAndReturns) {
    testsupport::TempGameFolder dir;
    dir.MakeDir("Config");
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT, ConstServiceArea_Korea);
    PlayLogoClip("Logo\\Intro.avi");
    const std::string log = dir.Read("Config/ErrorLog.log");
    EXPECT_EQ(log.rfind("video clips are not supported \t ", 0), 0u) << log;
    EXPECT_EQ(log.find('\n'), log.size() - 1) << log;
}

}  // namespace
