#pragma once
// A game folder of one edition with its start-up files, the edition's key in a key store of the
// test's own, and the test patch server in the same process.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "NLib/NRegistry.h"
#include "launcher/cltLauncher.h"
#include "platform/Paths.h"
#include "tests/peer/PatchPeer.h"
#include "tests/support/GameFolder.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ZipWriter.h"

namespace launchertest {

inline constexpr char kKey[] = "Software\\Tevrak\\VardunEng";

class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Begin());
        config = std::make_unique<testsupport::ScopedEnv>("XDG_CONFIG_HOME", folder.Path() + "/.keys");
        // the instance locks of this test alone
        runtime = std::make_unique<testsupport::ScopedEnv>("XDG_RUNTIME_DIR", folder.Path() + "/.keys");
        port = std::make_unique<testsupport::ScopedEnv>(cltLauncher::kPortVariable, std::to_string(server.Port()));
        folder.Write("GameMode.dat", "2 1 0 0 4");
        folder.Write("ServiceArea.txt", "SERVICEAREA_ENGLISH");
        folder.Write("ServerIP.dat", "127.0.0.1");
        folder.Write("Data/Old.txt", "old");
        folder.MakeDir(".keys");
        SetKey(100, "client.sh");
    }

    void SetKey(SI32 version, const char* fileName) {
        NRegistry reg;
        ASSERT_TRUE(reg.Create(platform::KeyRoot::CurrentUser, kKey, NREGISTRY_KEY_ALL_ACCESS));
        ASSERT_TRUE(reg.WriteDword("VERSION", static_cast<UI32>(version)));
        ASSERT_TRUE(reg.WriteString("FILENAME", fileName));
    }
    static SI32 KeyVersion() {
        NRegistry reg;
        UI32 v = 0;
        EXPECT_TRUE(reg.Create(platform::KeyRoot::CurrentUser, kKey, NREGISTRY_KEY_READ) && reg.ReadDword("VERSION", v));
        return static_cast<SI32>(v);
    }

    static std::string Zip(const testsupport::ZipEntries& entries) {
        const std::string path = "made.zip";
        EXPECT_TRUE(testsupport::WriteZip(platform::ResolvePath(path), entries));
        std::string bytes;
        std::vector<uint8_t> raw;
        EXPECT_TRUE(platform::ReadWholeFile(path, raw));
        platform::RemoveFile(path);
        return std::string(raw.begin(), raw.end());
    }

    // Every file below the game folder but the key store and the launcher's log, with its bytes.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder.Path())) {
            const std::string rel = std::filesystem::relative(e.path(), folder.Path()).string();
            if (!e.is_regular_file() || rel.rfind(".keys", 0) == 0 || rel == "Config/LauncherLog.log") continue;
            files[rel] = folder.Read(rel);
        }
        return files;
    }

    // Start and a whole update, bounded.
    sLauncherStatus Update(cltLauncher& launcher) {
        std::string message;
        EXPECT_TRUE(launcher.Start(&message)) << message;
        launcher.BeginUpdate();
        EXPECT_TRUE(launcher.WaitUpdate(20000));
        return launcher.GetStatus();
    }

    testsupport::TempGameFolder folder;
    peer::PatchPeer server;
    std::unique_ptr<testsupport::ScopedEnv> config;
    std::unique_ptr<testsupport::ScopedEnv> runtime;
    std::unique_ptr<testsupport::ScopedEnv> port;
};

}  // namespace launchertest
