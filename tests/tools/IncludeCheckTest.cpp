/*
 * Runs the include check on small source trees and compares the problems it reports. Most tests
 * build a tree in a temporary folder, write a manifest of layers, targets and links beside it, and
 * plant faults one by one or in groups. Where a tree is expected to be in order, the test first
 * shows that it yields no problem, so that what is reported later comes from the planted change.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/GameFolder.h"
#include "tools/includecheck/IncludeCheck.h"

using includecheck::Check;
using includecheck::Format;

namespace {

std::string Fixture() { return testsupport::FixturePath("includecheck"); }

// Turns problems into their printed form, so that a test can compare whole lines and a failure
// shows them all.
std::vector<std::string> Lines(const std::vector<includecheck::Problem>& problems) {
    std::vector<std::string> out;
    for (const auto& p : problems) out.push_back(Format(p));
    return out;
}

}  // namespace

// The fixture tree's records source includes an items header; records does not link items.
TEST(IncludeCheck, NamesFileAndLineOfAnIncludeUpTheLayers) {
    // The first argument is the manifest, the second the root that the reported paths are relative
    // to. The count is asserted, not just expected, because the lines below read the first
    // element.
    const auto problems = Check(Fixture() + "/targets.txt", Fixture());
    ASSERT_EQ(problems.size(), 1u) << testing::PrintToString(Lines(problems));
    EXPECT_EQ(problems[0].file, "common/records/Record.cpp");
    EXPECT_EQ(problems[0].line, 3);
    EXPECT_NE(problems[0].text.find("common/items/Item.h"), std::string::npos);
    EXPECT_NE(problems[0].text.find("records does not link"), std::string::npos);
}

// Each manifest change below is a fault the check must name.
TEST(IncludeCheck, RefusesLinksUpOrRoundAndSourcesOutsideEveryTarget) {
    // The tree is copied because this test adds files and manifests to it; the fixture itself
    // stays as it is for the other tests. The manifest is not copied here, since each case writes
    // its own.
    testsupport::TempGameFolder dir;
    for (const char* folder : {"common", "client", "dialogs", "handlers", "programs", "server"})
        std::filesystem::copy(Fixture() + "/" + folder, dir.Path() + "/" + folder,
                              std::filesystem::copy_options::recursive);
    std::ifstream in(Fixture() + "/targets.txt");
    const std::string base((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The extra text is added to the end of the fixture's manifest, and the expected text is a
    // part of one reported line. The same link from records to items stands twice because it
    // causes two problems, a link up the layers and a circle. The row with no extra text expects
    // the include that the fixture already has wrong.
    struct Case {
        std::string extra;
        std::string expected;
    } cases[] = {
        {"link records items\n", "links items of a higher layer"},
        {"link records items\n", "link each other"},
        {"", "includes \"common/items/Item.h\""},
        {"link client dialogs_entry\n", "links dialogs_entry of a higher layer"},
        {"link dialogs_social dialogs_entry\n", "of another family, dialogs/entry"},
        // the server and its program reach no client-side target and no device library, also
        // through a lower target
        {"link server_core client\n", "headless target server_core reaches client, a client-side target"},
        {"link VardunServer dialogs_entry\n", "headless target VardunServer reaches dialogs_entry, a client-side target"},
        {"device records\n", "headless target server_core reaches records, which links a device library"},
        {"link dialogs_social handlers\n", "links handlers of a higher layer"},
    };
    for (const auto& c : cases) {
        // Each case starts again from the unchanged base, so the added lines do not pile up from
        // one case to the next.
        dir.Write("targets.txt", base + c.extra);
        const auto lines = Lines(Check(dir.Path() + "/targets.txt", dir.Path()));
        bool found = false;
        // Looks for a part of any line, because one added line can cause several problems and a
        // case names just one of them.
        for (const auto& l : lines) found = found || l.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << c.expected << " in " << testing::PrintToString(lines);
    }

    // a source that no target builds
    dir.Write("common/items/Stray.cpp", "int x;\n");
    // Puts the plain manifest back, so that the last case's link is gone when the stray source is
    // checked.
    dir.Write("targets.txt", base);
    const auto lines = Lines(Check(dir.Path() + "/targets.txt", dir.Path()));
    // The line has no line number, as the problem concerns the file as a whole.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "common/items/Stray.cpp: is built by no target"), lines.end())
        << testing::PrintToString(lines);
}

// An empty list would read as a tree in order, so a wrong manifest path must yield a problem of
// its own.
TEST(IncludeCheck, AMissingManifestIsAProblem) {
    EXPECT_EQ(Check(Fixture() + "/none.txt", Fixture()).size(), 1u);
}

// The program root may include every layer; the client core may not include a dialog, a dialog not a
// handler, and only the base library defines members of the main object's base.
TEST(IncludeCheck, TheRootReachesTheDialogsTheClientCoreDoesNot) {
    testsupport::TempGameFolder dir;
    for (const char* folder : {"common", "client", "dialogs", "handlers", "programs", "server"})
        std::filesystem::copy(Fixture() + "/" + folder, dir.Path() + "/" + folder,
                              std::filesystem::copy_options::recursive);
    std::filesystem::copy(Fixture() + "/targets.txt", dir.Path() + "/targets.txt");
    // Takes the items include out of the records source, the one problem the fixture tree has;
    // without this the check for an empty list below would fail.
    dir.Write("common/records/Record.cpp", "#include \"common/records/Record.h\"\n");
    auto lines = Lines(Check(dir.Path() + "/targets.txt", dir.Path()));
    EXPECT_TRUE(lines.empty()) << testing::PrintToString(lines);

    dir.Write("client/Core.cpp",
              "#include \"client/Core.h\"\n#include \"dialogs/entry/Login.h\"\n\n"
              "int Core() { return 1; }\n"
              "bool cltCommonLogic::IsShown() const {\n"
              "    return cltCommonLogic::Static(1);\n}\n"
              "SI32 cltCommonLogic::Count(SI32 a,\n"
              "                           SI32 b);\n");
    dir.Write("dialogs/social/Chat.cpp", "#include \"dialogs/social/Chat.h\"\n#include \"handlers/ChatHandlers.h\"\n");
    lines = Lines(Check(dir.Path() + "/targets.txt", dir.Path()));
    // The whole list is compared, so a further problem, a missing one or a changed order fails as
    // well.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "client/Core.cpp:2: includes \"dialogs/entry/Login.h\" of target dialogs_entry, which "
                         "client does not link",
                         "client/Core.cpp:5: defines a member of cltCommonLogic, which only NLib may define",
                         "client/Core.cpp:8: defines a member of cltCommonLogic, which only NLib may define",
                         "dialogs/social/Chat.cpp:2: includes \"handlers/ChatHandlers.h\" of target handlers, which "
                         "dialogs_social does not link"}));
}

// A header its folder keeps for itself: its folder and that folder's tests include it; any other
// file, a test of another folder or a benchmark among them, is refused. The fixture trees under tests/fixtures are
// no tests.
TEST(IncludeCheck, AFoldersOwnHeaderIsIncludedByThatFolderAndItsTestsAlone) {
    testsupport::TempGameFolder dir;
    for (const char* folder : {"common", "client", "dialogs", "handlers", "programs", "server"})
        std::filesystem::copy(Fixture() + "/" + folder, dir.Path() + "/" + folder,
                              std::filesystem::copy_options::recursive);
    std::ifstream in(Fixture() + "/targets.txt");
    const std::string base((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The own line names the header first and then the folders that may include it, here the
    // server core and its tests.
    dir.Write("targets.txt", base + "own server/core/Server.h server/core tests/server/core\n");
    // Both sources are rewritten without the includes that would be reported, so the first check
    // can expect an empty list.
    dir.Write("common/records/Record.cpp", "#include \"common/records/Record.h\"\n");
    dir.Write("programs/server/main.cpp", "int main() { return 0; }\n");
    const std::string planted = "#include \"server/core/Server.h\"\n";
    dir.Write("tests/server/core/ServerTest.cpp", planted);
    // A file in a folder below the permitted one counts as part of it, and a header is held to the
    // rule like a source.
    dir.Write("tests/server/core/support/Fixture.h", "#pragma once\n" + planted);
    dir.Write("tests/fixtures/tree/server/Other.cpp", planted);
    auto lines = Lines(Check(dir.Path() + "/targets.txt", dir.Path()));
    EXPECT_TRUE(lines.empty()) << testing::PrintToString(lines);

    dir.Write("programs/server/main.cpp", "// the root\n" + planted);
    dir.Write("tests/server/requests/ChatTest.cpp", planted);
    // The folder coreish begins with the letters of the permitted tests/server/core but is another
    // folder, so a comparison of leading letters alone would wrongly let it pass.
    dir.Write("tests/server/coreish/Test.cpp", planted);
    dir.Write("bench/bench_chat.cpp", planted);
    lines = Lines(Check(dir.Path() + "/targets.txt", dir.Path()));
    const std::string refused = ": includes \"server/core/Server.h\", which only server/core and tests/server/core include";
    // the product folders' problems first, then the benchmarks' and the tests'
    EXPECT_EQ(lines, (std::vector<std::string>{"programs/server/main.cpp:2" + refused,
                                               "bench/bench_chat.cpp:1" + refused,
                                               "tests/server/coreish/Test.cpp:1" + refused,
                                               "tests/server/requests/ChatTest.cpp:1" + refused}));
}

// The two program sides of the characters: a side's file may include the shared target's headers,
// not the other side's, and no link joins what the sides keep apart.
TEST(IncludeCheck, TheCharacterSidesIncludeAndLinkOnlyTheirOwn) {
    testsupport::TempGameFolder dir;
    // This manifest is written out whole instead of being taken from the fixture. Three targets
    // share the folder common/characters and so its layer 9, which means that the layer order
    // cannot keep the two sides apart; the side lines do that. The shared target is of the kind
    // folder, the two sides list their files.
    const std::string base =
        "layer common/characters 9\nlayer client 14\nlayer server 18\n"
        "headless server\nclientside client\nside server characters_server\nside client characters_client\n"
        "target characters common/characters folder\nfile characters common/characters/Common.cpp\n"
        "target characters_server common/characters files\nfile characters_server common/characters/Server.cpp\n"
        "link characters_server characters\n"
        "target characters_client common/characters files\nfile characters_client common/characters/Client.cpp\n"
        "link characters_client characters\n"
        "target client client folder\nfile client client/Core.cpp\nlink client characters_client\n"
        "target server_core server/core folder\nfile server_core server/core/Server.cpp\n"
        "link server_core characters_server\n";
    // Each side's source includes its own header and the shared one, which its link to characters
    // permits.
    for (const char* name : {"Common", "Server", "Client"}) {
        dir.Write(std::string("common/characters/") + name + ".h", "#pragma once\n");
        dir.Write(std::string("common/characters/") + name + ".cpp",
                  std::string("#include \"common/characters/") + name + ".h\"\n#include \"common/characters/Common.h\"\n");
    }
    dir.Write("client/Core.cpp", "#include \"common/characters/Client.h\"\n");
    dir.Write("server/core/Server.cpp", "#include \"common/characters/Server.h\"\n");
    dir.Write("targets.txt", base);
    auto lines = Lines(Check(dir.Path() + "/targets.txt", dir.Path()));
    EXPECT_TRUE(lines.empty()) << testing::PrintToString(lines);

    // a planted include across the sides, and one from the shared target into a side
    dir.Write("common/characters/Server.cpp", "#include \"common/characters/Client.h\"\n");
    dir.Write("common/characters/Common.cpp", "#include \"common/characters/Server.h\"\n");
    lines = Lines(Check(dir.Path() + "/targets.txt", dir.Path()));
    // The faults come in the order of the file names, not in the order they were written above.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "common/characters/Common.cpp:1: includes \"common/characters/Server.h\" of target "
                         "characters_server, which characters does not link",
                         "common/characters/Server.cpp:1: includes \"common/characters/Client.h\" of target "
                         "characters_client, which characters_server does not link"}));
    // Restores both sources, so that the cases below differ from a tree in order by their added
    // link alone.
    dir.Write("common/characters/Server.cpp", "#include \"common/characters/Server.h\"\n");
    dir.Write("common/characters/Common.cpp", "#include \"common/characters/Common.h\"\n");

    // Here the expected text is a whole reported line, beginning with the folder of the target at
    // fault.
    const struct {
        std::string extra;
        std::string expected;
    } cases[] = {
        {"link characters_server characters_client\n",
         "common/characters: target characters_server of the server side reaches characters_client of the client side"},
        {"link server_core characters_client\n", "server/core: headless target server_core reaches characters_client, the client side"},
        {"link client characters_server\n", "client: client-side target client reaches characters_server, the server side"},
    };
    for (const auto& c : cases) {
        dir.Write("targets.txt", base + c.extra);
        lines = Lines(Check(dir.Path() + "/targets.txt", dir.Path()));
        // Other lines may stand beside the expected one. In the first case server_core links
        // characters_server, which now links characters_client, so the server core reaches the
        // client side as well.
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.expected), lines.end()) << testing::PrintToString(lines);
    }
}
