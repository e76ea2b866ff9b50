// The launcher's update against the test patch server, in the test's own process.
#include "tests/launcher/LauncherFixture.h"

#include <sys/stat.h>

#include "NLib/ServiceArea.h"
#include "launcher/PatchApply.h"
#include "platform/InstanceGuard.h"

namespace launchertest {
namespace {

TEST_F(LauncherTest, MissingVersionsAreUnpackedInOrderAndRecordedEach) {
    server.SetPatches({{101, Zip({{"Data/Old.txt", "from 101"}, {"Data/New/A.txt", "a101"}})},
                       {102, Zip({{"data/old.txt", "from 102"}})}});
    cltLauncher launcher;
    const sLauncherStatus s = Update(launcher);
    EXPECT_EQ(s.phase, LauncherPhase::UpToDate) << s.message;
    EXPECT_EQ(server.LastAsked(), 100);
    EXPECT_EQ(s.version, 102);
    EXPECT_EQ(KeyVersion(), 102);
    // the later patch wins, whatever the case of its names
    EXPECT_EQ(folder.Read("Data/Old.txt"), "from 102");
    EXPECT_EQ(folder.Read("Data/New/A.txt"), "a101");
    EXPECT_FALSE(folder.Exists("Data/old.txt"));
    EXPECT_FALSE(folder.Exists("Download/Unpack"));
    EXPECT_FALSE(folder.Exists("Download/101.zip"));
}

TEST_F(LauncherTest, NothingMissingIsUpToDateWithoutADownload) {
    server.SetPatches({{100, Zip({{"a.txt", "x"}})}});
    cltLauncher launcher;
    EXPECT_EQ(Update(launcher).phase, LauncherPhase::UpToDate);
    EXPECT_EQ(server.Downloads(), 0u);
    EXPECT_FALSE(folder.Exists("a.txt"));
}

// Each bad input says why, keeps the version and leaves the game folder as it was.
TEST_F(LauncherTest, BadInputsChangeNothing) {
    const std::string good = Zip({{"Data/Old.txt", "new"}});
    std::string truncated = Zip({{"Data/Old.txt", std::string(3000, 'q')}});
    truncated.resize(truncated.size() - 40);
    struct Case {
        const char* name;
        std::vector<peer::PatchPeer::Patch> patches;
        peer::PatchPeer::Http http;
        bool cutList;
        bool stopServer;
        const char* message;
    };
    const Case cases[] = {
        {"climbing name", {{101, Zip({{"Data/Old.txt", "new"}, {"../a.txt", "out"}})}}, peer::PatchPeer::Http::Serve, false, false,
         "Patch 101 (Patch101.zip) failed: the patch archive names a file outside the game folder: ../a.txt"},
        {"absolute name", {{101, Zip({{"/tmp/a.txt", "out"}})}}, peer::PatchPeer::Http::Serve, false, false,
         "outside the game folder"},
        {"truncated zip", {{101, truncated}}, peer::PatchPeer::Http::Serve, false, false,
         "Patch 101 (Patch101.zip) failed: the patch archive"},
        {"HTTP 404", {{101, good}}, peer::PatchPeer::Http::NotFound, false, false,
         "Patch 101 (Patch101.zip) failed: the patch server answered HTTP 404"},
        {"broken off", {{101, good}}, peer::PatchPeer::Http::BreakOff, false, false, "Patch 101 (Patch101.zip) failed: the download"},
        {"1003 cut short", {{101, good}}, peer::PatchPeer::Http::Serve, true, false,
         "The patch server could not be asked: the patch server's list is damaged: the patch list is cut short"},
        {"no server", {{101, good}}, peer::PatchPeer::Http::Serve, false, true,
         "The patch server could not be asked: the patch server 127.0.0.1:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetPatches(c.patches);
        server.SetHttp(c.http);
        server.SetCutList(c.cutList);
        if (c.stopServer) server.Stop();
        const auto before = Snapshot();
        cltLauncher launcher;
        const sLauncherStatus s = Update(launcher);
        EXPECT_EQ(s.phase, LauncherPhase::Failed);
        EXPECT_NE(s.message.find(c.message), std::string::npos) << s.message;
        EXPECT_EQ(s.version, 100);
        EXPECT_EQ(KeyVersion(), 100);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/../a.txt"));
    }
    // the log names each failure, never a download address
    const std::string log = folder.Read("Config/LauncherLog.log");
    EXPECT_NE(log.find("Patch 101 (Patch101.zip) failed"), std::string::npos);
    EXPECT_EQ(log.find("://"), std::string::npos);
}

TEST_F(LauncherTest, AFailedPatchKeepsTheLastWholeOneAndCanBeTriedAgain) {
    const std::string second = Zip({{"Data/Two.txt", "2"}});
    server.SetPatches({{101, Zip({{"Data/One.txt", "1"}})}, {102, "not a zip"}});
    cltLauncher launcher;
    sLauncherStatus s = Update(launcher);
    EXPECT_EQ(s.phase, LauncherPhase::Failed);
    EXPECT_NE(s.message.find("Patch 102"), std::string::npos) << s.message;
    EXPECT_EQ(KeyVersion(), 101);
    EXPECT_EQ(folder.Read("Data/One.txt"), "1");

    server.SetPatches({{101, ""}, {102, second}});
    launcher.BeginUpdate();
    ASSERT_TRUE(launcher.WaitUpdate(20000));
    s = launcher.GetStatus();
    EXPECT_EQ(s.phase, LauncherPhase::UpToDate) << s.message;
    EXPECT_EQ(server.LastAsked(), 101);
    EXPECT_EQ(KeyVersion(), 102);
}

TEST_F(LauncherTest, AFileThatCannotBePlacedPutsBackWhatWasMoved) {
    folder.Write("Data/Keep.txt", "keep");
    // the last entry needs a folder where the game folder has a file
    server.SetPatches({{101, Zip({{"Data/Keep.txt", "changed"}, {"Data/Fresh/New.txt", "n"}, {"Data/Old.txt/x", "x"}})}});
    const auto before = Snapshot();
    cltLauncher launcher;
    const sLauncherStatus s = Update(launcher);
    EXPECT_EQ(s.phase, LauncherPhase::Failed);
    EXPECT_NE(s.message.find("could not be made"), std::string::npos) << s.message;
    EXPECT_EQ(Snapshot(), before);
    EXPECT_FALSE(folder.Exists("Data/Fresh"));
    EXPECT_EQ(KeyVersion(), 100);
}

TEST_F(LauncherTest, StartRefusesWhileAnotherLauncherOrTheClientRuns) {
    {
        cltLauncher first;
        std::string message;
        ASSERT_TRUE(first.Start(&message)) << message;
        cltLauncher second;
        EXPECT_FALSE(second.Start(&message));
        EXPECT_EQ(message, "The launcher is already running.");
    }
    platform::InstanceGuard client;
    ASSERT_EQ(client.Acquire(GetWindowClassName(ConstServiceArea_English, PROGRAMMODE_CLIENT)),
              platform::InstanceGuard::Result::Acquired);
    cltLauncher launcher;
    std::string message;
    EXPECT_FALSE(launcher.Start(&message));
    EXPECT_EQ(message, "The game is running. Close it before updating.");
    client.Release();
    // copies on a developer's machine share the guard: the game still runs
    folder.Write("Config/master.dat", "global");
    platform::InstanceGuard copies[2];
    for (platform::InstanceGuard& copy : copies)
        ASSERT_EQ(copy.AcquireShared(GetWindowClassName(ConstServiceArea_English, PROGRAMMODE_CLIENT)),
                  platform::InstanceGuard::Result::Acquired);
    EXPECT_FALSE(launcher.Start(&message));
    EXPECT_EQ(message, "The game is running. Close it before updating.");
    for (platform::InstanceGuard& copy : copies) copy.Release();
    EXPECT_TRUE(launcher.Start(&message)) << message;
}

TEST_F(LauncherTest, StartNamesWhatIsMissing) {
    struct Case {
        const char* file;
        const char* content;  // null: removed
        const char* message;
    };
    const Case cases[] = {
        {"GameMode.dat", nullptr, "No <GameMode.dat> file"},
        {"ServiceArea.txt", "SERVICEAREA_MOON", "ServiceArea.txt names no edition"},
        {"ServerIP.dat", nullptr, "No <ServerIP.dat> file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string kept = folder.Read(c.file);
        if (c.content) folder.Write(c.file, c.content);
        else platform::RemoveFile(c.file);
        cltLauncher launcher;
        std::string message;
        EXPECT_FALSE(launcher.Start(&message));
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        folder.Write(c.file, kept);
    }
    NRegistry reg;
    ASSERT_TRUE(reg.Create(platform::KeyRoot::CurrentUser, kKey, NREGISTRY_KEY_ALL_ACCESS));
    ASSERT_TRUE(reg.WriteString("FILENAME", ""));
    cltLauncher launcher;
    std::string message;
    EXPECT_FALSE(launcher.Start(&message));
    EXPECT_NE(message.find("FILENAME"), std::string::npos) << message;
}

TEST_F(LauncherTest, TheRunModeSuffixNamesTheKey) {
    folder.Write("GameMode.dat", "2 1 0 0 2");
    cltLauncher launcher;
    std::string message;
    // the "_test" key has no FILENAME
    EXPECT_FALSE(launcher.Start(&message));
    EXPECT_EQ(launcher.Settings().key, std::string(kKey) + "_test");
}

TEST(PatchEntryNames, OnlyNamesInsideTheGameFolderAreTaken) {
    const struct {
        const char* name;
        bool safe;
    } cases[] = {
        {"a.txt", true}, {"Data/Sub/a.txt", true}, {"Data\\a.txt", true}, {"Data/", true}, {"..a", true},
        {"../a.txt", false}, {"Data/../../a", false}, {"..\\a", false}, {".. /a", false}, {"/etc/a", false},
        {"\\a", false}, {"C:/a", false}, {"c:a", false}, {"Data//a", false}, {"./a", false}, {"", false},
        {"download/x", false}, {"a\x01" "b", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSafeEntryName(c.name), c.safe) << c.name;
}

TEST(PatchAddresses, TheShownNameHasNoQuery) {
    EXPECT_EQ(cltLauncher::FileNameOfAddress("http://h/p/Patch7.zip?token=secret#x"), "Patch7.zip");
    EXPECT_EQ(cltLauncher::FileNameOfAddress("http://user:pw@h/Patch7.zip"), "Patch7.zip");
}

}  // namespace
}  // namespace launchertest
