/*
 * Drives the readers and writers of the small start-up files against a temporary game folder. A
 * test puts a file there itself or lets the code under test write it, then compares the values
 * read back, the return codes and the recorded errors. The error record and the client settings
 * are shared by the whole process, so tests that count errors empty the record just before the
 * step they measure, and the fixture empties it again afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NLib/NClientSettings.h"
#include "NLib/NNCRFile.h"
#include "NLib/NStartupFiles.h"
#include "platform/ErrorSink.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using testsupport::TempGameFolder;

namespace {

// Holds the five outputs of ReadGameMode. They start at -9, a value that none of the tables
// expects, so an output that was not written shows up in the comparison.
struct GameMode {
    SI32 program = -9, screen = -9, full = -9, fourth = -9, run = -9;
    bool Read() { return ReadGameMode(program, screen, full, fourth, run); }
    std::vector<SI32> Values() const { return {program, screen, full, fourth, run}; }
};

// Unpacks a container and returns its body. The string is built from the reported length, because
// the buffer is larger than the body. A plain file gives a marker text, so a comparison with an
// expected body fails visibly.
std::string ContainerBody(const std::string& file) {
    std::vector<UI8> body(2048);
    UI32 length = 0;
    if (!LoadNCRFile(file.c_str(), body.data(), body.size(), &length)) return "<not a container>";
    return std::string(reinterpret_cast<const char*>(body.data()), length);
}

// gtest builds a new fixture object for each test, so dir is not shared between tests. Taking the
// errors in TearDown keeps them out of the next test's counts.
class StartupFilesTest : public ::testing::Test {
protected:
    void SetUp() override { platform::SetErrorEcho(false); }
    void TearDown() override { platform::TakeRecordedErrors(); }
    TempGameFolder dir;
};

}  // namespace

TEST_F(StartupFilesTest, GameModeTakesDefaultsAfterTheLastNumberRead) {
    // The empty text shows the full set of defaults, 2 1 0 0 4. A shorter text keeps the numbers
    // it has and takes the rest from that set, so "3" gives 3 1 0 0 4. A number too large for SI32
    // becomes INT32_MAX and the scan goes on, while a sixth number is ignored.
    const struct {
        const char* text;
        std::vector<SI32> expected;
    } cases[] = {
        {"2 1 1", {2, 1, 1, 0, 4}},
        {"3", {3, 1, 0, 0, 4}},
        {"", {2, 1, 0, 0, 4}},
        {"2 2 0 7 1\r\n9", {2, 2, 0, 7, 1}},
        {"2 x 1", {2, 1, 0, 0, 4}},  // the scan stops at the first text that is no number
        {"  -1\t2", {-1, 2, 0, 0, 4}},
        {"99999999999 1", {INT32_MAX, 1, 0, 0, 4}},
    };
    for (const auto& c : cases) {
        dir.Write("GameMode.dat", c.text);
        // Built anew for each case, so values from the case before cannot make this one pass.
        GameMode m;
        ASSERT_TRUE(m.Read()) << c.text;
        EXPECT_EQ(m.Values(), c.expected) << c.text;
    }
}

TEST_F(StartupFilesTest, AMissingGameModeIsReportedAndLeavesTheOutputs) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT);
    // Drops whatever was recorded while the main object was built, so that the single error
    // expected below belongs to Read.
    platform::TakeRecordedErrors();
    GameMode m;
    EXPECT_FALSE(m.Read());
    EXPECT_EQ(m.Values(), (std::vector<SI32>{-9, -9, -9, -9, -9}));
    auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, " No <GameMode.dat> file");
    EXPECT_EQ(errors[0].text, "Error");

    // a container whose body the file does not hold is unreadable too
    std::vector<UI8> image = BuildNCRImage("2 1 1", 5);
    // The image was built for the five-byte body and now lacks its last two bytes. Read refuses it
    // instead of scanning the damaged container as plain text.
    image.resize(image.size() - 2);
    dir.Write("GameMode.dat", image);
    EXPECT_FALSE(m.Read());
}

TEST_F(StartupFilesTest, WriteGameModeRefusesOutOfRangeModesAndRoundTripsAsAContainer) {
    EXPECT_FALSE(WriteGameMode(2, 3, 0, 4));
    EXPECT_FALSE(WriteGameMode(0, 1, 0, 4));
    EXPECT_FALSE(WriteGameMode(4, 1, 0, 4));
    // The refusals come before anything is written: not even an empty file is left behind.
    EXPECT_FALSE(dir.Exists("GameMode.dat"));

    ASSERT_TRUE(WriteGameMode(2, 2, 1, 5));
    EXPECT_TRUE(IsNCRFile("GameMode.dat"));
    // Four arguments become five numbers. The fourth number is written as 0, and the last
    // argument, 5, lands in the fifth place.
    EXPECT_EQ(ContainerBody("GameMode.dat"), "2 2 1 0 5");
    GameMode m;
    ASSERT_TRUE(m.Read());
    EXPECT_EQ(m.Values(), (std::vector<SI32>{2, 2, 1, 0, 5}));

    // only exactly 1 is full screen
    ASSERT_TRUE(WriteGameMode(1, 0, 2, 4));
    EXPECT_EQ(ContainerBody("GameMode.dat"), "1 0 0 0 4");
}

// The 1 stands at offset 2003, after "3 2" and 2,000 blanks. Were it read, the third value would
// be 1 and not the default 0.
TEST_F(StartupFilesTest, AContainerBodyLongerThanALineIsCut) {
    std::string body = "3 2";
    body.append(2000, ' ');
    body += "1";  // beyond the 1,023 bytes kept
    ASSERT_TRUE(WriteNCRFile("GameMode.dat", body.data(), body.size()));
    GameMode m;
    ASSERT_TRUE(m.Read());
    EXPECT_EQ(m.Values(), (std::vector<SI32>{3, 2, 0, 0, 4}));
}

TEST_F(StartupFilesTest, FullScreenFile) {
    SI32 flag = 7;
    EXPECT_FALSE(ReadFullScreen(flag));
    EXPECT_EQ(flag, 7);  // a missing file keeps GameMode.dat's flag
    // A file that is there but holds no number counts as a successful read of 0, unlike a missing
    // file.
    dir.Write("FullScreen.txt", "abc");
    EXPECT_TRUE(ReadFullScreen(flag));
    EXPECT_EQ(flag, 0);
    dir.Write("FullScreen.txt", "1\n");
    EXPECT_TRUE(ReadFullScreen(flag));
    EXPECT_EQ(flag, 1);

    // A negative flag is refused and the old file stays. The line feed proves it, since the writer
    // itself adds none. A 2 is accepted but stored as 0.
    EXPECT_FALSE(WriteFullScreen(-1));
    EXPECT_EQ(dir.Read("FullScreen.txt"), "1\n");
    EXPECT_TRUE(WriteFullScreen(2));
    EXPECT_EQ(dir.Read("FullScreen.txt"), "0");
    EXPECT_TRUE(WriteFullScreen(1));
    EXPECT_EQ(dir.Read("FullScreen.txt"), "1");
}

TEST_F(StartupFilesTest, ServiceAreaWordsAreExactAndCaseSensitive) {
    // The known words map to single bits from 1 to 128, and 0 means that the word is unknown. A
    // different case or one extra letter is enough for 0.
    const struct {
        const char* word;
        UI32 area;
    } cases[] = {
        {"SERVICEAREA_KOREA", 1},   {"SERVICEAREA_CHINA", 2},    {"SERVICEAREA_JAPAN", 4},
        {"SERVICEAREA_ENGLISH", 8}, {"SERVICEAREA_TAIWAN", 16},  {"SERVICEAREA_USA", 32},
        {"SERVICEAREA_QZTCHINA", 64}, {"SERVICEAREA_EUROPE", 128}, {"servicearea_korea", 0},
        {"SERVICEAREA_KOREAX", 0},  {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ServiceAreaFromName(c.word), c.area) << c.word;
}

TEST_F(StartupFilesTest, ReadServiceAreaSetsTheSettingsBytesOnlyForAKnownWord) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT);
    platform::TakeRecordedErrors();
    // The settings are global, so the check for an unchanged bInterfaceSwitch needs this known
    // start.
    g_clClientSettings.SetDefaults();
    UI32 area = 77;
    EXPECT_FALSE(ReadServiceArea(area, 0));
    // A missing file leaves the caller's area alone, whereas an unknown word further down sets it
    // to 0.
    EXPECT_EQ(area, 77u);
    auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, " No <ServiceArea.txt> file");

    dir.Write("ServiceArea.txt", "servicearea_korea\r\n");
    EXPECT_FALSE(ReadServiceArea(area, 0));
    EXPECT_EQ(area, 0u);
    errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "vc38fj");
    EXPECT_EQ(errors[0].text, "fd3:servicearea_korea");
    EXPECT_FALSE(g_clClientSettings.bInterfaceSwitch);

    // Leading blanks are skipped and the word ends at the next blank, so the trailing words do no
    // harm.
    dir.Write("ServiceArea.txt", "  SERVICEAREA_JAPAN trailing words\n");
    EXPECT_TRUE(ReadServiceArea(area, 3));
    EXPECT_EQ(area, ConstServiceArea_Japan);
    EXPECT_TRUE(g_clClientSettings.bInterfaceSwitch);
    EXPECT_TRUE(g_clClientSettings.bInterfaceSwitchCopy);
    EXPECT_TRUE(g_clClientSettings.bFullScreen);
    EXPECT_TRUE(g_clClientSettings.bFullScreenChoice);
    // The second argument decides both full-screen bytes: 3 has set them above, and 0 clears them
    // again.
    EXPECT_TRUE(ReadServiceArea(area, 0));
    EXPECT_FALSE(g_clClientSettings.bFullScreen);
    EXPECT_FALSE(g_clClientSettings.bFullScreenChoice);
}

TEST_F(StartupFilesTest, VersionFile) {
    EXPECT_EQ(ReadVersion(), 0);
    // ReadVersion answers 0 for a missing file and for one without a number, so a stored 0 could
    // not be told from either.
    EXPECT_FALSE(WriteVersion(0));
    EXPECT_FALSE(dir.Exists("Version.dat"));
    ASSERT_TRUE(WriteVersion(1234));
    EXPECT_EQ(ContainerBody("Version.dat"), "1234");
    EXPECT_EQ(ReadVersion(), 1234);
    // The reader takes plain text as well as the container that WriteVersion makes.
    dir.Write("Version.dat", "987\r\n");
    EXPECT_EQ(ReadVersion(), 987);
    dir.Write("Version.dat", "none");
    EXPECT_EQ(ReadVersion(), 0);
}

TEST_F(StartupFilesTest, TestServerNames) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT);
    platform::TakeRecordedErrors();
    char text[16];
    GetTestServerName(1, text, sizeof text);
    EXPECT_STREQ(text, "jpn1");
    GetTestServerName(0, text, sizeof text);
    EXPECT_STREQ(text, "\xC5\xD7\xBD\xBA\xC6\xAE");
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
    // A number without a name still fills the buffer with a fallback text, and it records one
    // error.
    GetTestServerName(5, text, sizeof text);
    EXPECT_STREQ(text, "\xBE\xF8\xC0\xBD");
    auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "fhjskhfjd");
}

TEST_F(StartupFilesTest, AnEmptyServerIPFileGivesAnEmptyWord) {
    dir.Write("ServerIP.dat", "");
    // The start value shows that an empty file really overwrites the word.
    char word[8] = "x";
    ASSERT_TRUE(ReadServerIPWord(word, sizeof word));
    EXPECT_STREQ(word, "");
    // The address has eight characters, but the buffer holds seven and the terminator, so the
    // final 1 is lost.
    dir.Write("ServerIP.dat", "  10.0.0.1 x");
    ASSERT_TRUE(ReadServerIPWord(word, sizeof word));
    EXPECT_STREQ(word, "10.0.0.");  // cut to the buffer
}
