// VardunServer's start in the sample server folder with one thing wrong: a table cut, emptied or
// garbled ends the start before anyone can connect, with a line naming the file (and the row where
// one is short) and exit code 1; a used port is named with the system's reason; a log that cannot be
// written is said once on the terminal. The outside servers' ports stay unset: the start does not
// need them. Every wait is bounded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "platform/Clock.h"
#include "tests/programs/server/ChildLines.h"
#include "tests/support/GameFolder.h"

namespace {

using Child = programtest::ChildLines;
namespace fs = std::filesystem;

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class ServerStart : public ::testing::Test {
protected:
    void SetUp() override {
        pristine = dir.Path() + "/pristine";
        Child writer;
        ASSERT_TRUE(writer.Start(VARDUN_SAMPLE_FOLDER_PATH, {pristine, "--server"}));
        ASSERT_EQ(writer.Process().Finish(), 0);
    }
    // A fresh copy of the sample server folder.
    std::string Copy(const std::string& name) {
        const std::string folder = dir.Path() + "/" + name;
        fs::remove_all(folder);
        fs::copy(pristine, folder, fs::copy_options::recursive);
        return folder;
    }
    // Starts the server in the folder on the port, its error lines among its output lines.
    bool Start(Child& server, const std::string& folder, unsigned port = 0) {
        return server.Start(VARDUN_SERVER_PATH, {"--folder", folder, "--service-area", "8", "--client-port", std::to_string(port)},
                            true);
    }
    // The exit code of a start that is to fail: its last line or a LISTEN line within 60 s, then its
    // end; a server that listens is stopped and gives -2.
    static int Refused(Child& server) {
        const UI32 start = platform::GetMilliseconds();
        while (!server.Has(kRefused) && !server.Has("LISTEN ") && !server.Has("the client listener could not be opened") &&
               platform::GetMilliseconds() - start < 60000)
            platform::SleepMs(10);
        if (server.Has("LISTEN ")) {
            server.Process().Terminate(10000);
            return -2;
        }
        return server.Process().Finish();
    }
    static constexpr const char* kRefused = "the server does not start: its tables did not load whole";
    // The port of the server's LISTEN line; 0 when it did not come within 60 s.
    static unsigned Listening(Child& server) {
        unsigned port = 0;
        const std::string line = server.WaitFor("LISTEN ", 60000);
        return std::sscanf(line.c_str(), "LISTEN %u", &port) == 1 ? port : 0;
    }

    testsupport::TempGameFolder dir;
    std::string pristine;
};

}  // namespace

TEST_F(ServerStart, ATableCutEmptiedOrGarbledEndsTheStartBeforeItListensNamingItsFile) {
    enum class Damage { Cut, Empty, Garble, Remove };
    struct Case {
        const char* file;
        Damage damage;
        const char* line;  // the start of the fault's line
    } cases[] = {
        {"Data/MapInfoE.txt", Damage::Cut, "Data\\MapInfoE.txt: is cut short: its container holds"},
        {"Data/MapInfoE.txt", Damage::Garble, "Data\\MapInfoE.txt: has no <data> row"},
        {"Data/kindinfo_Unique.txt", Damage::Empty, "data/kindinfo_Unique.txt: is empty"},
        {"Data/KindInfo_Create.txt", Damage::Garble, "Data/KindInfo_Create.txt: has no <data> row"},
        {"map/Village/Village.Map", Damage::Cut, "[LoadMapFile] Map file cut short:map\\Village\\Village.Map"},
        {"Data/GateInfoE.txt", Damage::Cut, "Data/GateInfoE.txt: is cut short"},
        {"TextMgr/TextMgr.txt", Damage::Empty, "TextMgr\\TextMgr.txt: is empty"},
        {"NPCGroup/NPCGroupListE.txt", Damage::Remove, "[fdsfk] vefd: NPCGroup\\NPCGroupListE.txt"},
        // a plain table cut inside a row: the row is named
        {"ServerData/GachaProductE.txt", Damage::Cut, "ServerData/GachaProductE.txt: row 4: the file ends inside the row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(static_cast<int>(c.damage)));
        const std::string folder = Copy("case");
        const std::string path = folder + "/" + c.file;
        std::string bytes = ReadBytes(path);
        ASSERT_GT(bytes.size(), 24u);
        switch (c.damage) {
            case Damage::Cut: bytes.resize(bytes.size() / 2); break;
            case Damage::Empty: bytes.clear(); break;
            case Damage::Garble:  // the container's header stays, its body does not
                for (size_t i = 24; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
                break;
            case Damage::Remove: break;
        }
        if (c.damage == Damage::Remove) fs::remove(path);
        else WriteBytes(path, bytes);

        Child server;
        ASSERT_TRUE(Start(server, folder));
        EXPECT_EQ(Refused(server), 1) << server.Last();
        EXPECT_NE(server.WaitFor(c.line, 1000), "") << server.Last();
    }
    // a level table cut in half names the first row it lacks and the rows it needs
    const std::string folder = Copy("levels");
    const std::string levels = ReadBytes(folder + "/LevelUpExp.dat");
    WriteBytes(folder + "/LevelUpExp.dat", levels.substr(0, levels.size() / 2));
    Child server;
    ASSERT_TRUE(Start(server, folder));
    EXPECT_EQ(Refused(server), 1) << server.Last();
    const std::string line = server.WaitFor("LevelUpExp.dat: row ", 1000);
    int row = 0, held = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "LevelUpExp.dat: row %d: missing: the file holds %d of its 100 rows", &row, &held), 2)
        << line;
    EXPECT_EQ(row, held + 1);
    EXPECT_GT(held, 0);
    EXPECT_LT(held, 100);
}

TEST_F(ServerStart, TheMapTablesReportKeepsItsCaptionInTheErrorLog) {
    const std::string folder = Copy("map");
    const std::string bytes = ReadBytes(folder + "/Data/MapInfoE.txt");
    WriteBytes(folder + "/Data/MapInfoE.txt", bytes.substr(0, bytes.size() / 2));
    Child server;
    ASSERT_TRUE(Start(server, folder));
    EXPECT_EQ(Refused(server), 1) << server.Last();
    std::istringstream log(ReadBytes(folder + "/Config/MsgBoxError.log"));
    std::string first;
    std::getline(log, first);
    EXPECT_EQ(first.substr(0, first.find(" \t ")), "[Not LoadFromFile MapInfo] Error: Data\\MapInfoE.txt");
}

TEST_F(ServerStart, ASecondServerOnAUsedPortNamesThePortAndTheReason) {
    const std::string folder = Copy("first");
    Child first;
    ASSERT_TRUE(Start(first, folder));
    const unsigned port = Listening(first);
    ASSERT_NE(port, 0u) << first.Last();
    Child second;
    ASSERT_TRUE(Start(second, Copy("second"), port));
    EXPECT_EQ(Refused(second), 1) << second.Last();
    const std::string expected = "the client listener could not be opened on 127.0.0.1:" + std::to_string(port) + ": Address already in use";
    EXPECT_NE(second.WaitFor(expected, 1000), "") << second.Last();
    EXPECT_EQ(first.Process().Terminate(10000), 0);
}

// A log the server may not write (a folder stands where the file would be, which fails for any
// user, as a read-only folder does for all but root) is said on the terminal once; the server runs.
TEST_F(ServerStart, ALogThatCannotBeWrittenIsSaidOnTheTerminalOnce) {
    const std::string folder = Copy("unwritable");
    fs::remove(folder + "/Config/ErrorLog.log");
    fs::create_directories(folder + "/Config/ErrorLog.log");
    Child server;
    ASSERT_TRUE(Start(server, folder));
    ASSERT_NE(Listening(server), 0u) << server.Last();
    EXPECT_EQ(server.Process().Terminate(10000), 0);
    EXPECT_NE(server.WaitFor("STOP 15", 1000), "");
    const std::vector<std::string> told = server.All("the log Config\\ErrorLog.log cannot be written (Is a directory)");
    EXPECT_EQ(told.size(), 1u) << server.Last();
}
