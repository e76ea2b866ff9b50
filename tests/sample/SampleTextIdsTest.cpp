// The text numbers the client's code asks the text manager for by a literal number, scanned over the
// source tree, against the sample folder's text tables: a number neither in the tables nor on the
// list of those not yet written fails, and so does a listed number that is written now or no longer
// asked for (take it off the list). Numbers reached through names or tables are not scanned.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/FixtureWriter.h"

namespace {

namespace fs = std::filesystem;

// The folders of the client's code, under the source root.
constexpr const char* kClientFolders[] = {"NLib", "client", "common", "dialogs", "graphics", "handlers", "interface"};
// The sample folder's text tables (tests/fixtures), as the sample folder joins them.
constexpr const char* kSampleTables[] = {"items/folder/TextMgr.txt", "client/SampleTexts.txt",
                                         "client/SampleWindowTexts.txt", "client/SampleGameWindowTexts.txt"};
constexpr const char* kNotYetWritten = "client/SampleTextsNotYetWritten.txt";

// Each number asked for as GetTxtFromMgr(N) in the files under the folders, with the first file that
// asks for it.
std::map<int, std::string> AskedNumbers(const fs::path& root, const std::vector<std::string>& folders) {
    static const std::regex call(R"(GetTxtFromMgr\(\s*([0-9]+)\s*\))");
    std::map<int, std::string> asked;
    for (const std::string& folder : folders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(e.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            for (std::sregex_iterator m(s.begin(), s.end(), call), end; m != end; ++m)
                asked.emplace(std::stoi((*m)[1].str()), fs::relative(e.path(), root).string());
        }
    }
    return asked;
}

// The numbers at the start of the lines of a text (a table's first column, or a list with comments
// after '#').
std::set<int> LeadingNumbers(const std::string& text) {
    std::set<int> numbers;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        size_t digits = 0;
        while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) ++digits;
        if (digits > 0 && (digits == line.size() || !std::isalnum(static_cast<unsigned char>(line[digits]))))
            numbers.insert(std::stoi(line.substr(0, digits)));
    }
    return numbers;
}

// What the scan reports: each asked number neither written nor listed, each listed number written
// or no longer asked for.
std::vector<std::string> ScanFindings(const std::map<int, std::string>& asked, const std::set<int>& written,
                                      const std::set<int>& listed) {
    std::vector<std::string> out;
    for (const auto& [number, file] : asked)
        if (!written.count(number) && !listed.count(number))
            out.push_back("text " + std::to_string(number) + " (" + file + ") is in no sample table");
    for (int number : listed) {
        if (written.count(number)) out.push_back("text " + std::to_string(number) + " is written now");
        else if (!asked.count(number)) out.push_back("text " + std::to_string(number) + " is no longer asked for");
    }
    return out;
}

fs::path SourceRoot() { return fs::path(VARDUN_FIXTURES).parent_path().parent_path(); }

TEST(SampleTextIds, APlantedNumberMissingFromTheTablesIsNamedWithItsFile) {
    const fs::path root = fs::temp_directory_path() / ("vardun-textids-" + std::to_string(std::random_device{}()));
    fs::create_directories(root / "dialogs" / "a");
    std::ofstream(root / "dialogs" / "a" / "Planted.cpp")
        << "SetText(GetTxtFromMgr(1227));\nSetText(GetTxtFromMgr( 987654 ));\nGetTxtFromMgr(n);\n";
    std::ofstream(root / "dialogs" / "a" / "Notes.txt") << "GetTxtFromMgr(555)\n";
    const std::map<int, std::string> asked = AskedNumbers(root, {"dialogs", "absent"});
    fs::remove_all(root);
    EXPECT_EQ(asked, (std::map<int, std::string>{{1227, "dialogs/a/Planted.cpp"}, {987654, "dialogs/a/Planted.cpp"}}));
    const std::set<int> written = LeadingNumbers("key\tEnglish\n1227\tItem\n12270x\tnot a number\n");
    EXPECT_EQ(written, std::set<int>{1227});
    EXPECT_EQ(ScanFindings(asked, written, {}),
              std::vector<std::string>{"text 987654 (dialogs/a/Planted.cpp) is in no sample table"});
    EXPECT_EQ(ScanFindings(asked, written, {987654}), std::vector<std::string>{});
    EXPECT_EQ(ScanFindings(asked, written, {987654, 1227, 42}),
              (std::vector<std::string>{"text 42 is no longer asked for", "text 1227 is written now"}));
}

TEST(SampleTextIds, EveryNumberTheClientAsksForIsInTheSampleTablesOrListedAsNotYetWritten) {
    const std::map<int, std::string> asked =
        AskedNumbers(SourceRoot(), std::vector<std::string>(std::begin(kClientFolders), std::end(kClientFolders)));
    ASSERT_GT(asked.size(), 100u) << "the scan found almost nothing under " << SourceRoot();
    std::set<int> written;
    for (const char* table : kSampleTables)
        for (int n : LeadingNumbers(testsupport::ReadFixture(table))) written.insert(n);
    const std::set<int> listed = LeadingNumbers(testsupport::ReadFixture(kNotYetWritten));
    for (const std::string& finding : ScanFindings(asked, written, listed)) ADD_FAILURE() << finding;
    std::printf("%d texts asked for by number, %d of them not yet written\n", static_cast<int>(asked.size()),
                static_cast<int>(listed.size()));
}

}  // namespace
