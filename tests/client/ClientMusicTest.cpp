/*
 * Checks three small client services: the compass text between two map positions, the current
 * folder path and the choice of the audio output. The first two use a fixture whose client has a
 * sound manager over a recording output; the compass test also loads its texts into the global
 * text manager. The last test installs the real output and puts the default back afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/ClientAreaNames.h"
#include "client/media/ClientSound.h"
#include "client/cltClient.h"
#include "graphics/CSoundManager.h"
#include "platform/Audio.h"
#include "platform/ErrorSink.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/RecordingAudio.h"
#include "tests/support/FakeGameSystemManagers.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/ScopedEnv.h"

namespace {

class ClientServicesTest : public ::testing::Test {
protected:
    // The recording output is installed before the client and its sound manager are created, and
    // TearDown removes them in the opposite order.
    void SetUp() override {
        platform::SetErrorEcho(false);
        auto recording = std::make_unique<platform::RecordingAudio>();
        audio = recording.get();
        platform::InstallAudio(std::move(recording));
        client = std::make_unique<cltClient>();
        client->Install(MainManagerMember<CSoundManager>(), new CSoundManager(client.get()));
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        client.reset();
        platform::InstallAudio(nullptr);
        platform::ClearGameRandScript();
        platform::TakeRecordedErrors();
    }

    testsupport::TempGameFolder dir;
    platform::RecordingAudio* audio = nullptr;
    std::unique_ptr<cltClient> client;
};

// Replaces the contents of the global text manager. The ASSERT leaves only this helper, not the
// test that called it, which is why a failed load shows up again as wrong texts.
void LoadTexts(const std::string& rows) {
    g_clTextMgr.Init();
    const std::string bytes = testsupport::TableBytes(rows);
    ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
}

}  // namespace

// The map's axes run diagonally on the screen: x + 1 alone is SE, y + 1 alone is SW, and both
// together are S. The last case, 30 in x and 2 in y, gives SE, so the angle decides and not just
// the two signs, which would say S.
TEST_F(ClientServicesTest, TheCompassTextFollowsTheDirectionOnTheScreen) {
    LoadTexts("1014\tSE\n1015\tS\n1016\tSW\n1017\tW\n1018\tNW\n1019\tN\n1020\tNE\n1021\tE\n1022\there\n");
    struct Case {
        SI32 x, y;
        const char* text;
    } cases[] = {
        {11, 11, "S"},  {9, 11, "W"},  {9, 9, "N"},   {11, 9, "E"},    {10, 11, "SW"},
        {9, 10, "NW"},  {11, 10, "SE"}, {10, 9, "NE"}, {10, 10, "here"}, {40, 12, "SE"},
    };
    for (const Case& c : cases) {
        char text[16] = {};
        EXPECT_TRUE(client->GetDirectionText(10, 10, c.x, c.y, text, sizeof text));
        EXPECT_STREQ(text, c.text) << c.x << "," << c.y;
    }
    // With size 0 there is no room even for a terminator: the call still succeeds but must not
    // touch the buffer.
    char untouched[4] = "ab";
    EXPECT_TRUE(client->GetDirectionText(10, 10, 11, 11, untouched, 0));
    EXPECT_STREQ(untouched, "ab");
}

TEST_F(ClientServicesTest, TheCurrentFolderEndsWithASeparator) {
    EXPECT_FALSE(GetCurrentFolderPath(nullptr));
    char path[kCurrentFolderPathSize];
    ASSERT_TRUE(GetCurrentFolderPath(path));
    EXPECT_EQ(std::string(path), platform::GetCurrentDirectory() + "/");
}

TEST(ClientSound, TheClientInstallsTheOpenAlOutput) {
    // Makes OpenAL Soft use its null backend, so that Open works on a machine without a sound
    // device. It has to be set before the output is opened.
    testsupport::ScopedEnv drivers("ALSOFT_DRIVERS", "null");
    InstallClientAudio();
    EXPECT_STREQ(platform::GetAudio().Name(), "openal");
    EXPECT_TRUE(platform::GetAudio().Open());
    // Removing the output falls back to one named "null", which is the platform's own and not the
    // OpenAL backend chosen above.
    platform::InstallAudio(nullptr);
    EXPECT_STREQ(platform::GetAudio().Name(), "null");
}
