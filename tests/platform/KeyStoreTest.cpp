/*
 * Checks a registry-like key store that keeps each key as a folder and its values as lines of a
 * values.reg file. The fixture sends the store to a temporary folder through XDG_CONFIG_HOME. The
 * tests go from mapping key names to folders, through writing and reading values with one or two
 * open handles, to damaged files, a deleted key and a write that runs out of room. Several of them
 * look at the file itself, so its text format is pinned here too.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/KeyStore.h"
#include "tests/support/GameFolder.h"
#include "tests/support/ScopedEnv.h"

using platform::KeyDisposition;
using platform::KeyRoot;
using platform::KeyValueType;
using platform::StoreKey;

namespace {

// Points the store at a temporary folder for one test.
class KeyStoreTest : public ::testing::Test {
protected:
    testsupport::TempGameFolder m_dir;
    // Must come after the folder, whose path it uses as its value.
    testsupport::ScopedEnv m_config{"XDG_CONFIG_HOME", m_dir.Path()};
};

// Turns text into the form Read returns. A view built with an explicit length keeps zero bytes
// inside the data.
std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, so
// callers must check for that before comparing two readings.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// While it lives, no file of the process can grow past `bytes`: a write beyond fails part-way, as
// on a full disk (SIGXFSZ ignored, so the write reports the error instead of ending the process).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        // Just the soft limit is lowered. The hard limit stays, because an ordinary process could
        // not raise it again afterwards.
        limit.rlim_cur = bytes;
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // The limit is lifted before the signal handler returns; the other order would leave a moment
    // in which a long write could end the process.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    // Tells whether the limit took hold; without it a write expected to fail would succeed.
    bool Set() const { return m_set; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = SIG_DFL;
    bool m_set = false;
};

}  // namespace

TEST_F(KeyStoreTest, KeysAreFoldersBelowTheConfigHomeAndPartsCannotLeaveIt) {
    const std::string root = m_dir.Path() + "/registry";
    EXPECT_EQ(platform::KeyStoreRoot(KeyRoot::CurrentUser), root);
    // A backslash separates parts, and one at the end is ignored, but an empty part makes the
    // whole key invalid and gives an empty folder. Characters with a meaning in paths are written
    // as percent codes: ".." becomes "%2E%2E" and "/" becomes "%2F". The percent sign itself
    // becomes "%25", so that two different keys cannot end up in the same folder through it.
    const struct {
        const char* key;
        std::string folder;
    } cases[] = {
        {"Software\\Tevrak\\Vardun", root + "/Software/Tevrak/Vardun"},
        {"Software\\Tevrak\\Vardun\\", root + "/Software/Tevrak/Vardun"},
        {"Software\\Lindrop\\Brisel Online", root + "/Software/Lindrop/Brisel Online"},
        {"..\\..\\etc", root + "/%2E%2E/%2E%2E/etc"},
        {"a/b\\c%d", root + "/a%2Fb/c%25d"},
        {"Software\\\\Twice", ""},
        {"\\Lead", ""},
        {"", ""},
        {"\\", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::KeyFolder(KeyRoot::CurrentUser, c.key), c.folder) << c.key;
    // A single part of 256 characters is refused; Linux file systems commonly allow 255 bytes in a
    // name.
    EXPECT_EQ(platform::KeyFolder(KeyRoot::CurrentUser, std::string(256, 'k')), "");

    // without XDG_CONFIG_HOME the home folder's .config is used; a relative setting is ignored
    setenv("XDG_CONFIG_HOME", "relative/config", 1);
    const char* home = std::getenv("HOME");
    // Checked just where HOME is an absolute path, since a test environment may lack one.
    if (home && home[0] == '/') {
        EXPECT_EQ(platform::KeyStoreRoot(KeyRoot::CurrentUser), std::string(home) + "/.config/registry");
    }
}

TEST_F(KeyStoreTest, ValuesOfEveryTypeRoundTripThroughTheFile) {
    StoreKey key;
    KeyDisposition d;
    ASSERT_TRUE(key.Create(KeyRoot::CurrentUser, "Software\\Tevrak\\Vardun", &d));
    EXPECT_EQ(d, KeyDisposition::CreatedNew);
    const uint32_t version = 4242;
    // The 23 bytes include a tab, line breaks, a backslash and a zero byte, which would break a
    // file of tab-separated lines if they were not escaped. The length is given so that the string
    // does not stop at the zero.
    const std::string odd = std::string("tab\there\nline\\back\r\0end", 23);
    ASSERT_TRUE(key.Write("VERSION", KeyValueType::Dword, &version, 4));
    ASSERT_TRUE(key.Write("PATH", KeyValueType::String, "/home/a b/Vardun\0", 17));
    ASSERT_TRUE(key.Write("Odd\tName", KeyValueType::String, odd.data(), odd.size()));
    ASSERT_TRUE(key.Write("Blob", KeyValueType::Binary, "\x00\xFF\x10", 3));
    ASSERT_TRUE(key.Write("Empty", KeyValueType::Binary, nullptr, 0));
    // A Dword must be exactly four bytes, so two are refused.
    EXPECT_FALSE(key.Write("Bad", KeyValueType::Dword, &version, 2));
    EXPECT_FALSE(key.Write("", KeyValueType::Dword, &version, 4));

    StoreKey again;
    // Another spelling of the same key finds the existing folder instead of making a second one
    // beside it.
    ASSERT_TRUE(again.Create(KeyRoot::CurrentUser, "software\\TEVRAK\\vardun", &d));
    EXPECT_EQ(d, KeyDisposition::OpenedExisting);
    KeyValueType t;
    std::vector<uint8_t> data;
    ASSERT_TRUE(again.Read("version", t, data));  // names match without case
    EXPECT_EQ(t, KeyValueType::Dword);
    // 4242 is 0x1092, stored with the low byte first.
    EXPECT_EQ(data, (std::vector<uint8_t>{0x92, 0x10, 0, 0}));
    ASSERT_TRUE(again.Read("PATH", t, data));
    EXPECT_EQ(t, KeyValueType::String);
    EXPECT_EQ(data, Bytes(std::string_view("/home/a b/Vardun\0", 17)));
    ASSERT_TRUE(again.Read("Odd\tName", t, data));
    EXPECT_EQ(data, Bytes(odd));
    ASSERT_TRUE(again.Read("Blob", t, data));
    EXPECT_EQ(t, KeyValueType::Binary);
    EXPECT_EQ(data, (std::vector<uint8_t>{0, 0xFF, 0x10}));
    ASSERT_TRUE(again.Read("Empty", t, data));
    EXPECT_TRUE(data.empty());
    EXPECT_FALSE(again.Read("Missing", t, data));

    // replacing a value keeps the others, and no temporary file is left beside the key
    const uint32_t next = 7;
    ASSERT_TRUE(again.Write("Version", KeyValueType::Dword, &next, 4));
    // The first handle sees what the second one wrote, so a handle must not answer from values it
    // remembered earlier.
    ASSERT_TRUE(key.Read("VERSION", t, data));
    EXPECT_EQ(data[0], 7);
    ASSERT_TRUE(key.Read("Blob", t, data));
    const std::string text = m_dir.Read("registry/Software/Tevrak/Vardun/values.reg");
    // The value was replaced under the name "Version", but the line keeps the spelling it was
    // first written with.
    EXPECT_NE(text.find("VERSION\tdword\t7\n"), std::string::npos);
    // The terminator is part of a string's data and appears in the file as a backslash and a zero
    // digit.
    EXPECT_NE(text.find("PATH\tsz\t/home/a b/Vardun\\0\n"), std::string::npos);
    int files = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(m_dir.Path() + "/registry/Software/Tevrak/Vardun")) ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(KeyStoreTest, DamagedLinesAreSkippedAndAVanishedKeyFails) {
    // Between two good lines stand one without tabs, a number with a letter after it, a bad hex
    // digit, an unknown escape and a number beyond 32 bits. "Text" comes last to show that reading
    // goes on after the damage.
    m_dir.Write("registry/K/values.reg",
                "Good\tdword\t12\nnotabs\nBad\tdword\t12x\nHex\tbinary\t0G\nEsc\tsz\ta\\q\n"
                "Big\tdword\t99999999999\nText\tsz\tfine\n");
    StoreKey key;
    ASSERT_TRUE(key.Create(KeyRoot::CurrentUser, "K", nullptr));
    KeyValueType t;
    std::vector<uint8_t> data;
    EXPECT_TRUE(key.Read("Good", t, data));
    EXPECT_TRUE(key.Read("Text", t, data));
    for (const char* name : {"notabs", "Bad", "Hex", "Esc", "Big"}) EXPECT_FALSE(key.Read(name, t, data)) << name;

    std::filesystem::remove_all(m_dir.Path() + "/registry/K");
    EXPECT_FALSE(key.Read("Good", t, data));
    const uint32_t v = 1;
    // Writing through the open handle does not bring the deleted key back; it fails.
    EXPECT_FALSE(key.Write("Good", KeyValueType::Dword, &v, 4));
    key.Close();
    EXPECT_FALSE(key.Read("Good", t, data));
}

TEST_F(KeyStoreTest, AWriteThatFailsHalfwayLeavesThePreviousFileWhole) {
    StoreKey key;
    ASSERT_TRUE(key.Create(KeyRoot::CurrentUser, "Software\\Tevrak\\Vardun", nullptr));
    const uint32_t version = 7;
    const char path[] = "/games/Vardun";
    ASSERT_TRUE(key.Write("VERSION", KeyValueType::Dword, &version, 4));
    // sizeof counts the terminator, so 14 bytes are stored and expected back.
    ASSERT_TRUE(key.Write("PATH", KeyValueType::String, path, sizeof path));
    const std::string file = key.Folder() + "/values.reg";
    const std::string before = ReadFile(file);
    ASSERT_FALSE(before.empty());

    const std::string longer(4000, 'p');
    {
        // The old contents plus 16 bytes fit, while the new ones need more than 4000, so the write
        // begins and then fails. The inner block ends the limit before anything else is checked.
        FileSizeLimit limit(before.size() + 16);
        ASSERT_TRUE(limit.Set());
        EXPECT_FALSE(key.Write("PATH", KeyValueType::String, longer.c_str(), longer.size() + 1));
    }
    EXPECT_EQ(ReadFile(file), before);
    KeyValueType t;
    std::vector<uint8_t> data;
    ASSERT_TRUE(key.Read("PATH", t, data));
    EXPECT_EQ(data, Bytes(std::string_view(path, sizeof path)));
    ASSERT_TRUE(key.Read("VERSION", t, data));
    EXPECT_EQ(data.size(), 4u);
    // nothing of the failed write is left beside the file
    int files = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(key.Folder())) ++files;
    // The one file is values.reg; a leftover temporary file would make it two.
    EXPECT_EQ(files, 1);

    // and the key takes the write once there is room
    EXPECT_TRUE(key.Write("PATH", KeyValueType::String, longer.c_str(), longer.size() + 1));
    ASSERT_TRUE(key.Read("PATH", t, data));
    EXPECT_EQ(data.size(), longer.size() + 1);
}
