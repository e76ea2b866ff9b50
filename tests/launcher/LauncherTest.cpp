// The launcher's update against the test patch server, in the test's own process.
#include "tests/launcher/LauncherFixture.h"

#include <sys/stat.h>

#include <cerrno>

#include "NLib/NZipArchive.h"
#include "NLib/ServiceArea.h"
#include "launcher/PatchApply.h"
#include "platform/InstanceGuard.h"

namespace launchertest {
namespace {

// The fixture's key starts at version 100 and its Data/Old.txt holds "old", so both patches are
// due. Patch 102 overwrites the file that patch 101 has just replaced, which shows the order they
// were applied in.
TEST_F(LauncherTest, MissingVersionsAreUnpackedInOrderAndRecordedEach) {
    server.SetPatches({{101, Zip({{"Data/Old.txt", "from 101"}, {"Data/New/A.txt", "a101"}})},
                       {102, Zip({{"data/old.txt", "from 102"}})}});
    cltLauncher launcher;
    const sLauncherStatus s = Update(launcher);
    EXPECT_EQ(s.phase, LauncherPhase::UpToDate) << s.message;
    // The last question sent 100 although 102 is installed by now: one answer from the server
    // carried both patches, and the launcher did not ask again between them.
    EXPECT_EQ(server.LastAsked(), 100);
    EXPECT_EQ(s.version, 102);
    EXPECT_EQ(KeyVersion(), 102);
    // the later patch wins, whatever the case of its names
    EXPECT_EQ(folder.Read("Data/Old.txt"), "from 102");
    EXPECT_EQ(folder.Read("Data/New/A.txt"), "a101");
    // The entry data/old.txt has to land on the existing Data/Old.txt. On a file system that tells
    // case apart, a second file beside the first would leave the game reading the old one.
    EXPECT_FALSE(folder.Exists("Data/old.txt"));
    // The working folder and the downloaded zip are cleared once a patch is in place.
    EXPECT_FALSE(folder.Exists("Download/Unpack"));
    EXPECT_FALSE(folder.Exists("Download/101.zip"));
}

// The server's newest patch is 100, the very version in the key. If it were applied by mistake,
// a.txt would appear in the game folder.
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
    // A zip without a comment ends in a 22-byte end record, so cutting 40 bytes takes that whole
    // record and part of the file directory before it. The headers alone are longer than 40 bytes,
    // so the subtraction cannot wrap.
    std::string truncated = Zip({{"Data/Old.txt", std::string(3000, 'q')}});
    truncated.resize(truncated.size() - 40);
    struct Case {
        const char* name;
        std::vector<peer::PatchPeer::Patch> patches;
        peer::PatchPeer::Http http;
        bool cutList;
        bool stopServer;
        // A part of the status message, looked up with find. The "no server" text stops before the
        // port number because the port differs from run to run.
        const char* message;
        bool diskFull = false;  // the second unpacked file finds the disk full
    };
    // an entry over the reader's cap: 64 MiB of zeros and one byte more deflate to some 64 KB
    const std::string tooLarge = Zip({{"Data/Old.txt", "new"}, {"Data/Big.bin", std::string(NZipArchive::kMaxEntrySize + 1, '\0')}});
    // Several archives put a good Data/Old.txt before the bad entry. A launcher that placed files
    // while still reading the archive would have changed that file before it met the bad one, and
    // the snapshots would differ. The cases share one game folder without a reset between them,
    // which works because each has to leave the folder unchanged.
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
        {"entry too large", {{101, tooLarge}}, peer::PatchPeer::Http::Serve, false, false,
         "Patch 101 (Patch101.zip) failed: the patch archive's file Data/Big.bin is too large (67108865 bytes; at "
         "most 67108864)"},
        {"disk full", {{101, Zip({{"Data/Old.txt", "new"}, {"Data/Two.txt", "2"}})}}, peer::PatchPeer::Http::Serve, false,
         false, "Patch 101 (Patch101.zip) failed: the patch could not be unpacked into the download folder: the disk is full",
         true},
        {"no server", {{101, good}}, peer::PatchPeer::Http::Serve, false, true,
         "The patch server could not be asked: the patch server 127.0.0.1:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetPatches(c.patches);
        server.SetHttp(c.http);
        server.SetCutList(c.cutList);
        // Nothing starts the server again within the loop, so the case that stops it has to stay
        // last in the table.
        if (c.stopServer) server.Stop();
        size_t writes = 0;
        if (c.diskFull)
            PatchApplySeams().write = [&writes](const std::string& path, const void* data, size_t size, int* error) {
                // The first file goes through the real write, and the second call fails as a full
                // disk would. The patch is then half unpacked when the error comes, which is the
                // state the clean-up has to deal with.
                if (++writes < 2) return platform::WriteFileAtomic(path, data, size, error);
                *error = ENOSPC;
                return false;
            };
        // The snapshot leaves out the key store and the launcher's log, as the log grows with each
        // run. The version in the key is therefore compared on its own below.
        const auto before = Snapshot();
        cltLauncher launcher;
        const sLauncherStatus s = Update(launcher);
        // The hook refers to this round's counter, which ends with the loop body, and it would
        // also make the next case's writes fail. It has to be cleared before either happens.
        PatchApplySeams().write = nullptr;
        EXPECT_EQ(s.phase, LauncherPhase::Failed);
        EXPECT_NE(s.message.find(c.message), std::string::npos) << s.message;
        EXPECT_EQ(s.version, 100);
        EXPECT_EQ(KeyVersion(), 100);
        EXPECT_EQ(Snapshot(), before);
        // Snapshot lists regular files alone, so an empty folder left behind would pass the
        // comparison above and needs its own check.
        EXPECT_FALSE(folder.Exists("Download/Unpack"));
        EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/../a.txt"));
    }
    // the log names each failure, never a download address
    const std::string log = folder.Read("Config/LauncherLog.log");
    EXPECT_NE(log.find("Patch 101 (Patch101.zip) failed"), std::string::npos);
    // Looks for the scheme separator rather than one address, so an address from whichever case is
    // found. The log holds the lines of all the cases, since they ran in the same folder.
    EXPECT_EQ(log.find("://"), std::string::npos);
}

// Patch 101 is whole and patch 102 is not a zip. The key must stand at 101 afterwards: the version
// is recorded after each patch, not once at the end of the update.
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
    // The retry runs on the same launcher without a second Start. It must ask from 101, the
    // version the first attempt got to, and carry on with 102.
    launcher.BeginUpdate();
    ASSERT_TRUE(launcher.WaitUpdate(20000));
    s = launcher.GetStatus();
    EXPECT_EQ(s.phase, LauncherPhase::UpToDate) << s.message;
    EXPECT_EQ(server.LastAsked(), 101);
    EXPECT_EQ(KeyVersion(), 102);
}

// A launcher stopped while it moves a patch into place, at a chosen step of a chosen file as a kill
// would leave it: the next start puts the originals back before anything else, an update without the
// patch server leaves the old version whole, and one with it applies the patch whole. Stopped once
// every file was in place, the next start finishes the patch instead.
TEST_F(LauncherTest, AMoveStoppedHalfWayIsSettledAtTheNextStart) {
    folder.Write("Data/A.txt", "a100");
    folder.Write("Data/B.txt", "b100");
    // Five files: three replace existing ones, one of them under a name in another case, and two
    // are new, one of which needs a new folder. Undoing therefore has to restore originals as well
    // as remove additions.
    const std::string patch = Zip({{"Data/A.txt", "a101"},
                                   {"data/b.TXT", "b101"},
                                   {"Data/Old.txt", "old101"},
                                   {"Data/New/D.txt", "d101"},
                                   {"E.txt", "e101"}});
    const auto before = Snapshot();
    // The expected names follow the game folder's spelling: data/b.TXT from the archive changes
    // Data/B.txt and adds no entry of its own.
    auto after = before;
    after["Data/A.txt"] = "a101";
    after["Data/B.txt"] = "b101";
    after["Data/Old.txt"] = "old101";
    after["Data/New/D.txt"] = "d101";
    after["E.txt"] = "e101";
    // a patch server that is not there
    UI16 closedPort = 0;
    {
        // The peer is started just to learn a port number and ends with this block, so afterwards
        // nothing answers there.
        peer::PatchPeer gone;
        ASSERT_TRUE(gone.Begin());
        closedPort = gone.Port();
    }
    const struct {
        // The file is a zero-based index into the patch. With five files the indexes run from 0 to
        // 4, and 5 together with Placed is the point after the last file, where the patch counts
        // as whole.
        size_t file;
        MoveStep step;
        bool finished;
    } cases[] = {{0, MoveStep::BackUp, false}, {0, MoveStep::MoveIn, false}, {1, MoveStep::MoveIn, false},
                 {2, MoveStep::BackUp, false}, {3, MoveStep::MoveIn, false}, {4, MoveStep::MoveIn, false},
                 {5, MoveStep::Placed, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.file) + " step " + std::to_string(static_cast<int>(c.step)));
        // The round before ended with patch 101 installed. Writing the old files back does not
        // remove what the patch added, so Data/New and E.txt are deleted too and the key returns
        // to 100. The assertion below stops the test if a round would start from another state.
        for (const auto& [name, bytes] : before) folder.Write(name, bytes);
        std::filesystem::remove_all(folder.Path() + "/Data/New");
        std::filesystem::remove(folder.Path() + "/E.txt");
        SetKey(100, "client.sh");
        ASSERT_EQ(Snapshot(), before);
        server.SetPatches({{101, patch}});
        // Asked with the file's index and the step; true makes the launcher stop there and leave
        // its journal and backups lying, instead of putting the files back as it does after an
        // ordinary failure.
        PatchApplySeams().stopAt = [&c](size_t file, MoveStep step) { return file == c.file && step == c.step; };
        {
            // This launcher has to be destroyed before the next one starts, because it holds the
            // instance lock and a second Start would be refused as already running.
            cltLauncher stopped;
            const sLauncherStatus s = Update(stopped);
            EXPECT_EQ(s.phase, LauncherPhase::Failed);
            EXPECT_NE(s.message.find("stopped"), std::string::npos) << s.message;
        }
        // Left in place, the hook would stop the later update of this round at the same point
        // again.
        PatchApplySeams().stopAt = nullptr;
        // The journal is what the next start recovers from, so without it the rest of the round
        // would prove nothing.
        ASSERT_TRUE(folder.Exists("Download/Backup.journal"));
        EXPECT_NE(Snapshot(), before);

        {
            // With no server to reach, no patch can be downloaded. Whatever state the folder is in
            // afterwards comes from the recovery in Start alone.
            testsupport::ScopedEnv offline(cltLauncher::kPortVariable, std::to_string(closedPort));
            cltLauncher next;
            const sLauncherStatus s = Update(next);
            EXPECT_NE(next.RecoveryLine().find(c.finished ? "it is finished, patch 101 is installed"
                                                          : "was undone: the files it had replaced are back"),
                      std::string::npos)
                << next.RecoveryLine();
            EXPECT_EQ(next.RecoveryLine().find("missing"), std::string::npos) << next.RecoveryLine();
            EXPECT_EQ(s.phase, LauncherPhase::Failed);
            EXPECT_NE(s.message.find("could not be asked"), std::string::npos) << s.message;
            EXPECT_EQ(Snapshot(), c.finished ? after : before);
            // Finishing the patch includes recording its version; undoing it leaves the key at
            // 100. Files and key must agree, or the next update would skip a patch or repeat one.
            EXPECT_EQ(KeyVersion(), c.finished ? 101 : 100);
            EXPECT_EQ(s.version, KeyVersion());
            for (const char* left : {"Download/Backup.journal", "Download/Backup", "Download/Unpack"})
                EXPECT_FALSE(folder.Exists(left)) << left;
        }
        cltLauncher online;
        // The server counts downloads over all rounds, so the difference is compared. A finished
        // patch needs 0 more, as the key already says 101; an undone one is fetched again, which
        // makes 1.
        const UI32 downloads = server.Downloads();
        const sLauncherStatus s = Update(online);
        EXPECT_EQ(s.phase, LauncherPhase::UpToDate) << s.message;
        // The offline start settled the journal, so this second start has nothing to report.
        EXPECT_TRUE(online.RecoveryLine().empty());
        EXPECT_EQ(server.Downloads() - downloads, c.finished ? 0u : 1u);
        EXPECT_EQ(Snapshot(), after);
        EXPECT_EQ(KeyVersion(), 101);
    }
    EXPECT_NE(folder.Read("Config/LauncherLog.log").find("An interrupted update of patch 101 was undone"),
              std::string::npos);
}

TEST_F(LauncherTest, AFileThatCannotBePlacedPutsBackWhatWasMoved) {
    folder.Write("Data/Keep.txt", "keep");
    // the last entry needs a folder where the game folder has a file
    server.SetPatches({{101, Zip({{"Data/Keep.txt", "changed"}, {"Data/Fresh/New.txt", "n"}, {"Data/Old.txt/x", "x"}})}});
    // Taken after SetPatches and before the update. The entries ahead of the failing one change
    // Data/Keep.txt and add Data/Fresh/New.txt, and neither may remain. Here the launcher puts
    // things back in the same run, without a restart.
    const auto before = Snapshot();
    cltLauncher launcher;
    const sLauncherStatus s = Update(launcher);
    EXPECT_EQ(s.phase, LauncherPhase::Failed);
    EXPECT_NE(s.message.find("could not be made"), std::string::npos) << s.message;
    EXPECT_EQ(Snapshot(), before);
    // The new folder would be empty once its file is gone, and the snapshot does not see empty
    // folders.
    EXPECT_FALSE(folder.Exists("Data/Fresh"));
    EXPECT_EQ(KeyVersion(), 100);
}

TEST_F(LauncherTest, StartRefusesWhileAnotherLauncherOrTheClientRuns) {
    {
        // The first launcher keeps its lock until the end of this block. The refusals below are
        // then about the game and not about this launcher.
        cltLauncher first;
        std::string message;
        ASSERT_TRUE(first.Start(&message)) << message;
        cltLauncher second;
        EXPECT_FALSE(second.Start(&message));
        EXPECT_EQ(message, "The launcher is already running.");
    }
    // The test takes the guard under the client's window class name, as a running client would.
    // The launcher's own lock is a separate one, hence the other message.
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
    // Both copies hold the shared guard at the same time, so the launcher has to notice holders
    // that did not lock it exclusively.
    for (platform::InstanceGuard& copy : copies)
        ASSERT_EQ(copy.AcquireShared(GetWindowClassName(ConstServiceArea_English, PROGRAMMODE_CLIENT)),
                  platform::InstanceGuard::Result::Acquired);
    EXPECT_FALSE(launcher.Start(&message));
    EXPECT_EQ(message, "The game is running. Close it before updating.");
    for (platform::InstanceGuard& copy : copies) copy.Release();
    // The same launcher object was refused twice before. A refused Start must leave nothing behind
    // that blocks a later one once the game has closed.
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
        // The content is kept and written back at the end of the round, so each case has one
        // broken file and its message cannot come from the case before.
        const std::string kept = folder.Read(c.file);
        if (c.content) folder.Write(c.file, c.content);
        else platform::RemoveFile(c.file);
        cltLauncher launcher;
        std::string message;
        EXPECT_FALSE(launcher.Start(&message));
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        folder.Write(c.file, kept);
    }
    // The three files are back in place, so this refusal comes from the key's FILENAME value, and
    // the message has to name it.
    NRegistry reg;
    ASSERT_TRUE(reg.Create(platform::KeyRoot::CurrentUser, kKey, NREGISTRY_KEY_ALL_ACCESS));
    ASSERT_TRUE(reg.WriteString("FILENAME", ""));
    cltLauncher launcher;
    std::string message;
    EXPECT_FALSE(launcher.Start(&message));
    EXPECT_NE(message.find("FILENAME"), std::string::npos) << message;
}

TEST_F(LauncherTest, TheRunModeSuffixNamesTheKey) {
    // The last number is 2 where the fixture writes 4, and that alone adds "_test" to the key's
    // name. The fixture filled the plain key, so Start is refused, yet Settings already tells
    // which key was looked up.
    folder.Write("GameMode.dat", "2 1 0 0 2");
    cltLauncher launcher;
    std::string message;
    // the "_test" key has no FILENAME
    EXPECT_FALSE(launcher.Start(&message));
    EXPECT_EQ(launcher.Settings().key, std::string(kKey) + "_test");
}

TEST(PatchEntryNames, OnlyNamesInsideTheGameFolderAreTaken) {
    // A name is judged part by part, with both slashes as separators: "..a" is an ordinary name
    // while ".." climbs, also with a space after it. Empty and "." parts, drive letters and
    // control characters are refused. So is download/ in any case, the folder where the launcher
    // keeps its journal and backups. The literal "a\x01" "b" is split because \x01b would be read
    // as one character.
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
    // The name goes into messages and the log, so it is the last part of the path alone: the
    // query, the fragment and a user name or password before the host must not show up in it.
    EXPECT_EQ(cltLauncher::FileNameOfAddress("http://h/p/Patch7.zip?token=secret#x"), "Patch7.zip");
    EXPECT_EQ(cltLauncher::FileNameOfAddress("http://user:pw@h/Patch7.zip"), "Patch7.zip");
}

}  // namespace
}  // namespace launchertest
