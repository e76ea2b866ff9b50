/*
 * Checks the error reports, the log files and some services of the main object. Most tests work in
 * a temporary game folder and set a fake local time, so that whole lines and dated paths can be
 * compared. ReportError depends on the program mode and the calling thread: it goes to the error
 * sink or an installed box, or writes a line to a file. Without a main object neither ReportError
 * nor LogErrorLine leaves anything behind.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "platform/ErrorSink.h"
#include "platform/SystemTime.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using testsupport::TempGameFolder;
using testsupport::TestMainObject;

namespace {
// getline ends at the last newline without adding an empty entry, so the size is the number of
// lines written.
std::vector<std::string> Lines(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}
}  // namespace

// The line keeps the caption, which alone names the table in some reports.
TEST(ReportError, LogsTheCaptionAndTheFirst255CharactersUnchangedInServerAndEditorModes) {
    for (SI32 mode : {PROGRAMMODE_MAPEDIT, PROGRAMMODE_SERVER}) {
        TempGameFolder dir;
        dir.MakeDir("Config");
        TestMainObject main(mode);
        platform::SetFakeLocalTime({2009, 3, 0, 7, 14, 5, 9, 0});
        std::string text(300, 'x');
        // The text is passed as an argument, so its own "%d%s" must reach the log unformatted.
        // With 300 characters it is also longer than the 255 that are kept.
        text.replace(10, 4, "%d%s");
        EXPECT_EQ(ReportError("Caption", "%s", text.c_str()), 0);
        platform::ClearFakeLocalTime();
        auto lines = Lines(dir.Read("Config/MsgBoxError.log"));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], "[Caption] " + text.substr(0, 255) + " \t 03/07/09 \t 14:05:09");
    }
}

// The fault log goes through the main object's writer as given (a '%' the format fills stays), and
// nothing is written before there is one.
TEST(LogErrorLine, WritesTheFaultLogOfTheMainObjectAndNothingWithoutOne) {
    TempGameFolder dir;
    dir.MakeDir("Config");
    LogErrorLine("before %d", 1);
    EXPECT_FALSE(dir.Exists("Config/ErrorLog.log"));
    TestMainObject main(PROGRAMMODE_SERVER);
    platform::SetFakeLocalTime({2009, 3, 0, 7, 14, 5, 9, 0});
    LogErrorLine("SetChar() id:%d charunique:%d mapindex:%d", 5, 6, 7);
    LogErrorLine("%s", "100% full");
    platform::ClearFakeLocalTime();
    const auto lines = Lines(dir.Read("Config/ErrorLog.log"));
    // Only the last two lines are compared, so lines already in the file do not matter.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "SetChar() id:5 charunique:6 mapindex:7 \t 03/07/09 \t 14:05:09");
    EXPECT_EQ(lines.back(), "100% full \t 03/07/09 \t 14:05:09");
}

TEST(ReportError, ClientModeReachesTheSinkAndNothingHappensWithoutAMainObject) {
    TempGameFolder dir;
    dir.MakeDir("Config");
    platform::SetErrorEcho(false);
    // Taking the records also empties them, so reports from earlier tests do not count here.
    platform::TakeRecordedErrors();
    EXPECT_EQ(ReportError("Early", "before %d", 1), 0);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
    {
        TestMainObject main(PROGRAMMODE_CLIENT);
        EXPECT_EQ(ReportError("Error", "Not LoadFromFile %s", "HuntmapInfo"), 1);
        auto rec = platform::TakeRecordedErrors();
        ASSERT_EQ(rec.size(), 1u);
        EXPECT_EQ(rec[0].caption, "Error");
        EXPECT_EQ(rec[0].text, "Not LoadFromFile HuntmapInfo");
        EXPECT_FALSE(dir.Exists("Config/MsgBoxError.log"));
        // a worker thread in the client logs as well, and never waits on a box
        std::thread([] { ReportError("Worker", "from a thread"); }).join();
        // join has returned, so the worker's report is complete. Unlike the main thread's report,
        // it is also written to the file.
        EXPECT_EQ(platform::TakeRecordedErrors().size(), 1u);
        EXPECT_TRUE(dir.Exists("Config/MsgBoxError.log"));
    }
    EXPECT_EQ(pclClient, nullptr);
    platform::SetErrorEcho(true);
}

// With a box installed only the client's main thread shows it; a client worker and every other
// program mode write the line instead, so no thread but the main one ever waits on a box.
TEST(ReportError, OnlyTheClientsMainThreadShowsAnInstalledBox) {
    // One row per combination of mode and thread. A shown box passes its answer, 7, through
    // ReportError and leaves no line; a written line goes with an answer of 0.
    struct Case {
        SI32 mode;
        bool worker;
        int answer;     // what ReportError returns
        int boxes;      // times the box was shown
        size_t lines;   // lines in Config/MsgBoxError.log
    } cases[] = {
        {PROGRAMMODE_CLIENT, false, 7, 1, 0},
        {PROGRAMMODE_CLIENT, true, 0, 0, 1},
        {PROGRAMMODE_SERVER, false, 0, 0, 1},
        {PROGRAMMODE_MAPEDIT, false, 0, 0, 1},
        {PROGRAMMODE_MAPEDIT, true, 0, 0, 1},
    };
    platform::SetErrorEcho(false);
    for (const Case& c : cases) {
        TempGameFolder dir;
        dir.MakeDir("Config");
        TestMainObject main(c.mode);
        int boxes = 0;
        platform::SetErrorBox([&](const char*, const char*) { ++boxes; return 7; });
        platform::TakeRecordedErrors();
        // Starts at a value no row expects, so a report that never ran cannot pass.
        int answer = -1;
        auto report = [&] { answer = ReportError("Caption", "100%% of %s", "it"); };
        if (c.worker) std::thread(report).join();
        else report();
        // The box refers to the local counter, so it is taken out before that goes out of scope.
        platform::SetErrorBox({});
        platform::TakeRecordedErrors();
        const std::string what = "mode " + std::to_string(c.mode) + (c.worker ? " worker" : " main");
        EXPECT_EQ(answer, c.answer) << what;
        EXPECT_EQ(boxes, c.boxes) << what;
        std::vector<std::string> lines;
        if (dir.Exists("Config/MsgBoxError.log")) lines = Lines(dir.Read("Config/MsgBoxError.log"));
        ASSERT_EQ(lines.size(), c.lines) << what;
        if (c.lines) {
            // Cuts off the time stamp, which is not faked here. The doubled percent sign comes out
            // as one after formatting.
            EXPECT_EQ(lines[0].substr(0, lines[0].find(" \t ")), "[Caption] 100% of it") << what;
        }
    }
    platform::SetErrorEcho(true);
}

TEST(Log, ConcurrentWritersGiveWholeLines) {
    TempGameFolder dir;
    cltLog log;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&log, t] {
            for (int i = 0; i < 5000; ++i) log.Write("Shared.log", "thread %d line %d padding-padding", t, i);
        });
    for (auto& th : threads) th.join();
    auto lines = Lines(dir.Read("Shared.log"));
    // 8 threads with 5000 lines each make 40000. A broken or mixed line would change this count or
    // fail the checks of start and end below.
    ASSERT_EQ(lines.size(), 40000u);
    for (const auto& l : lines) {
        ASSERT_EQ(l.rfind("thread ", 0), 0u) << l;
        ASSERT_NE(l.find("padding-padding \t "), std::string::npos) << l;
    }
}

TEST(Log, LongTextsAreCutAt2047) {
    TempGameFolder dir;
    cltLog log;
    log.Write("a.log", "%s", std::string(3000, 'y').c_str());
    auto lines = Lines(dir.Read("a.log"));
    ASSERT_EQ(lines.size(), 1u);
    // The separator before the date directly follows the text, so its position is the length of
    // the text kept.
    EXPECT_EQ(lines[0].find(" \t "), 2047u);
}

TEST(Log, DatedLogsGoIntoYearMonthAndNameFolders) {
    TempGameFolder dir;
    cltLog log;
    platform::SetFakeLocalTime({2009, 12, 5, 25, 8, 0, 0, 0});
    // The dated log does not create the Config folder itself; without it the text is dropped, and
    // only the second call leaves a line.
    log.WriteDated("MiniGameLog", "no Config yet");
    EXPECT_FALSE(dir.Exists("Config"));
    dir.MakeDir("Config");
    log.WriteDated("MiniGameLog", "score %d", 10);
    platform::SetFakeLocalTime({2009, 3, 6, 7, 8, 0, 0, 0});
    log.WriteDated("horse", "x");
    platform::ClearFakeLocalTime();
    auto lines = Lines(dir.Read("Config/2009Year/12Month/MiniGameLog/MiniGameLog20091225.txt"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "score 10 \t 12/25/09 \t 08:00:00");
    // The month folder has no leading zero, "3Month", while the file name pads month and day to
    // two digits: 20090307.
    EXPECT_TRUE(dir.Exists("Config/2009Year/3Month/horse/horse20090307.txt"));
}

TEST(Log, DatedLogRootIsASetting) {
    TempGameFolder dir;
    dir.MakeDir("logs/Config");
    cltLog log;
    // Config is now looked for below this root, so the dated path starts at logs/Config.
    log.SetLogRoot((dir.Path() + "/logs").c_str());
    platform::SetFakeLocalTime({2010, 1, 5, 2, 8, 0, 0, 0});
    log.WriteDated("a", "x");
    platform::ClearFakeLocalTime();
    EXPECT_TRUE(dir.Exists("logs/Config/2010Year/1Month/a/a20100102.txt"));
}

TEST(Log, MemoryErrorLogAppendsPlainLines) {
    TempGameFolder dir;
    dir.MakeDir("config");
    WriteMemoryErrorLog("first");
    WriteMemoryErrorLog("second");
    // These lines carry no date or time, unlike those of the other logs.
    EXPECT_EQ(dir.Read("config/Memory_Error.log"), "first\nsecond\n");
}

TEST(MainObject, ServiceAreaSwitchesAndTextColumns) {
    TestMainObject main(PROGRAMMODE_SERVER, ConstServiceArea_Japan);
    // The argument is a mask of areas. Japan is 4, so 255 and 4 contain it, while 2 | 8 does not.
    EXPECT_TRUE(main.IsWhereServiceArea(255));
    EXPECT_TRUE(main.IsWhereServiceArea(4));
    EXPECT_FALSE(main.IsWhereServiceArea(2 | 8));
    EXPECT_EQ(main.GetTextColumn(), 3);
    // Several areas share one column, for example 8, 32 and 128 all use 4. No area, or two at once
    // as in 3, gives column 0.
    struct { UI32 area; SI32 column; } columns[] = {{1, 1}, {2, 2}, {64, 2}, {4, 3}, {8, 4}, {32, 4}, {128, 4}, {16, 5}, {0, 0}, {3, 0}};
    for (auto c : columns) {
        main.uiServiceArea = c.area;
        EXPECT_EQ(main.GetTextColumn(), c.column) << c.area;
    }
    main.uiServiceArea = ConstServiceArea_Japan;
    main.siDevRegion = DEVREGION_KOREA;
    EXPECT_EQ(main.GetTextColumn(), 3);  // the developer region counts in the client only
    main.siProgramMode = PROGRAMMODE_CLIENT;
    EXPECT_EQ(main.GetTextColumn(), 1);

    // Switches run from 1 to 160; setting one outside that range has no effect and it reads as
    // off.
    for (SI32 n : {0, 161, -1}) {
        main.SetCountrySwitch(n, true);
        EXPECT_FALSE(main.IsCountrySwitch(n));
    }
    // 31 and 32 are neighbours, so finding 32 still off after 31 was set shows that one switch
    // does not touch the next. The check of 33 below does the same for 32.
    for (SI32 n : {1, 31, 32, 122, 160}) {
        EXPECT_FALSE(main.IsCountrySwitch(n));
        main.SetCountrySwitch(n, true);
        EXPECT_TRUE(main.IsCountrySwitch(n));
    }
    EXPECT_FALSE(main.IsCountrySwitch(33));
    main.SetCountrySwitch(32, false);
    EXPECT_FALSE(main.IsCountrySwitch(32));
    EXPECT_EQ(main.GetUniqueFromHash("KIND_ANY"), 0);
}

TEST(MainObject, OwnedManagersAreFreedInReverseOrder) {
    // Declared outside the inner block, because the probes still write to it while the main object
    // is being destroyed.
    std::vector<int> order;
    struct Probe {
        std::vector<int>* order; int id;
        ~Probe() { order->push_back(id); }
    };
    {
        TestMainObject main;
        // Own takes over the pointer, so the test deletes neither probe. The later one goes first,
        // which lets a manager use earlier ones until its own end.
        main.Own(new Probe{&order, 1});
        main.Own(new Probe{&order, 2});
        EXPECT_NE(MainManager<cltLog>(&main), nullptr);
    }
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
}
