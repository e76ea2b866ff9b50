/*
 * Checks the registry wrapper against a store kept in files under a temporary folder. The fixture
 * points XDG_CONFIG_HOME at that folder while a test runs, and gtest makes a new fixture object
 * for each test. The tests open a key by service area or by name, write values and read them back
 * through the same object, a second one, another process or the raw store key. Much of what they
 * check is the open state: a read or write that fails closes the key, so a test has to open it
 * again before going on.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "NLib/NRegistry.h"
#include "NLib/cltCommonLogic.h"
#include "tests/support/GameFolder.h"
#include "tests/support/ScopedEnv.h"

namespace {

class RegistryTest : public ::testing::Test {
protected:
    // Must stay above m_config, whose initializer calls m_dir.Path(); members are built in this
    // order and destroyed in reverse, so the variable is dropped before the folder.
    testsupport::TempGameFolder m_dir;
    testsupport::ScopedEnv m_config{"XDG_CONFIG_HOME", m_dir.Path()};
};

}  // namespace

TEST_F(RegistryTest, VersionAndPathPersistAcrossProcesses) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        NRegistry r;
        bool ok = r.OpenForServiceArea(ConstServiceArea_Japan) &&
                  r.WriteDword("VERSION", 1234) && r.WriteString("PATH", "/games/Brisel Online") &&
                  r.WriteString("FILENAME", "Vardun");
        // _exit runs no destructors, so neither r nor the child's copy of the fixture is torn
        // down: the folder stays for the parent, and the values must have reached the store by the
        // writes alone.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    NRegistry r;
    ASSERT_TRUE(r.OpenForServiceArea(ConstServiceArea_Japan));
    EXPECT_EQ(r.GetDisposition(), NREGISTRY_OPENED_EXISTING_KEY);
    EXPECT_EQ(r.GetVersion(), 1234u);
    EXPECT_STREQ(r.GetPath(), "/games/Brisel Online");
    char name[16] = {};
    size_t length = 0;
    EXPECT_TRUE(r.ReadValue("FILENAME", name, sizeof name, &length));
    // The length counts the terminator: six letters and the zero.
    EXPECT_EQ(length, 7u);
    EXPECT_STREQ(name, "Vardun");
    EXPECT_TRUE(m_dir.Exists("registry/Software/Lindrop/Brisel Online/values.reg"));
    r.ResetVersion();
    EXPECT_EQ(r.GetVersion(), 0u);
    // A closed key also gives version 0, so this tells a reset from a failure.
    EXPECT_TRUE(r.IsOpen());
}

TEST_F(RegistryTest, EditionKeysAndKoreaForUnknownAreas) {
    const struct {
        UI32 area;
        const char* key;
    } cases[] = {
        {ConstServiceArea_Korea, "Software\\Tevrak\\Vardun"},
        {0, "Software\\Tevrak\\Vardun"},
        {3, "Software\\Tevrak\\Vardun"},
        {256, "Software\\Tevrak\\Vardun"},
        {ConstServiceArea_China, "Software\\Tevrak\\ZazuvaDezav"},
        {ConstServiceArea_Japan, "Software\\Lindrop\\Brisel Online"},
        {ConstServiceArea_English, "Software\\Tevrak\\VardunEng"},
        {ConstServiceArea_Taiwan, "Software\\Tevrak\\VardunTaiwan"},
        {ConstServiceArea_USA, "Software\\Tevrak\\Solmarin"},
        {ConstServiceArea_QZTChina, "Software\\Tevrak\\VardunQZTCHINA"},
        {ConstServiceArea_Europe, "Software\\Tevrak\\VardunEurope"},
    };
    for (const auto& c : cases) EXPECT_STREQ(NRegistry::GetServiceAreaKey(c.area), c.key) << c.area;

    NRegistry korea, unknown;
    ASSERT_TRUE(korea.OpenForServiceArea(ConstServiceArea_Korea));
    EXPECT_EQ(korea.GetDisposition(), NREGISTRY_CREATED_NEW_KEY);
    ASSERT_TRUE(korea.WriteDword("VERSION", 77));
    ASSERT_TRUE(unknown.OpenForServiceArea(12345));
    // Area 12345 falls back to the Korea key, which the object above has just created and still
    // holds open; hence "existing", and its 77 is read here.
    EXPECT_EQ(unknown.GetDisposition(), NREGISTRY_OPENED_EXISTING_KEY);
    EXPECT_EQ(unknown.GetVersion(), 77u);

    // the main object's start-up: the Korea key, then the edition's own key with a run-mode suffix
    NRegistry edition;
    ASSERT_TRUE(edition.Create(platform::KeyRoot::CurrentUser,
                               (std::string(NRegistry::GetServiceAreaKey(ConstServiceArea_USA)) + "_test").c_str(),
                               NREGISTRY_KEY_ALL_ACCESS));
    EXPECT_TRUE(edition.WriteDword("VERSION", 5));
    edition.Close();
    EXPECT_TRUE(m_dir.Exists("registry/Software/Tevrak/Solmarin_test/values.reg"));
}

TEST_F(RegistryTest, AClosedKeyAndAFailingReadOrWrite) {
    NRegistry r;
    EXPECT_STREQ(r.GetPath(), "Registry Error");
    EXPECT_EQ(r.GetVersion(), 0u);
    UI32 v = 9;
    EXPECT_FALSE(r.ReadDword("VERSION", v));
    EXPECT_FALSE(r.WriteDword("VERSION", 1));
    EXPECT_FALSE(r.WriteString("PATH", "x"));

    // a read that fails closes the key: the next calls find it closed
    ASSERT_TRUE(r.OpenForServiceArea(ConstServiceArea_Korea));
    ASSERT_TRUE(r.WriteDword("VERSION", 3));
    EXPECT_FALSE(r.ReadDword("MISSING", v));
    // The failed read leaves the destination as it was, still 9 from its declaration.
    EXPECT_EQ(v, 9u);
    EXPECT_FALSE(r.IsOpen());
    EXPECT_EQ(r.GetVersion(), 0u);
    EXPECT_STREQ(r.GetPath(), "Registry Error");

    // no PATH value: empty, and the key is closed after it
    ASSERT_TRUE(r.OpenForServiceArea(ConstServiceArea_Korea));
    EXPECT_STREQ(r.GetPath(), "");
    EXPECT_FALSE(r.IsOpen());

    // a value of the wrong type or too big for the destination fails likewise
    ASSERT_TRUE(r.OpenForServiceArea(ConstServiceArea_Korea));
    // The text "12" is not converted to a number: the stored type has to match the one asked for.
    ASSERT_TRUE(r.WriteString("VERSION2", "12"));
    EXPECT_FALSE(r.ReadDword("VERSION2", v));
    EXPECT_FALSE(r.IsOpen());
    ASSERT_TRUE(r.OpenForServiceArea(ConstServiceArea_Korea));
    // 300 characters do not fit the path buffer, and the result is an empty string, not the first
    // part of the path.
    ASSERT_TRUE(r.WriteString("PATH", std::string(300, 'p').c_str()));
    EXPECT_STREQ(r.GetPath(), "");
    EXPECT_FALSE(r.IsOpen());

    // a key opened for reading refuses writes
    NRegistry ro;
    ASSERT_TRUE(ro.Create(platform::KeyRoot::CurrentUser, "Software\\Tevrak\\Vardun", NREGISTRY_KEY_READ));
    // The 3 written near the start of this test; the failed reads and reopenings since then did
    // not touch it.
    EXPECT_EQ(ro.GetVersion(), 3u);
    EXPECT_FALSE(ro.WriteDword("VERSION", 4));
    EXPECT_FALSE(ro.IsOpen());
    EXPECT_FALSE(ro.Create(platform::KeyRoot::CurrentUser, nullptr, NREGISTRY_KEY_READ));
}

TEST_F(RegistryTest, APathThatFillsTheBufferIsCutAndTerminated) {
    NRegistry r;
    ASSERT_TRUE(r.OpenForServiceArea(ConstServiceArea_Korea));
    // 259 characters and the terminator make 260 bytes, the longest path that comes back whole.
    ASSERT_TRUE(r.WriteString("PATH", std::string(259, 'q').c_str()));
    EXPECT_EQ(std::strlen(r.GetPath()), 259u);
    // 260 bytes with no terminator among them
    platform::StoreKey raw;
    // Written through the raw store key, since WriteString stores a terminator with the text. r
    // stays open on the same key and sees the new value.
    ASSERT_TRUE(raw.Create(platform::KeyRoot::CurrentUser, "Software\\Tevrak\\Vardun", nullptr));
    const std::string full(260, 'z');
    ASSERT_TRUE(raw.Write("PATH", platform::KeyValueType::String, full.data(), full.size()));
    // The last of the 260 bytes gives way to the terminator, so one 'z' is lost.
    EXPECT_EQ(std::string(r.GetPath()), std::string(259, 'z'));
}
