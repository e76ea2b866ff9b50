/*
 * Pins down the results of the Path...A functions on backslash paths, mostly as pairs of input and
 * expected text. Functions that edit their argument run through Apply, which hands them a MAX_PATH
 * buffer and returns what is left in it. Others write to a separate output buffer or return a
 * pointer into their argument. Most cases are pure text work; the last test needs a folder on
 * disk, and the double-byte test changes the process's code page and sets it back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/CodePage.h"
#include "platform/ShellPath.h"
#include "tests/support/GameFolder.h"

using namespace platform;

namespace {

// Runs an in-place path function on a MAX_PATH buffer holding `in`.
template <class F>
std::string Apply(const std::string& in, F f) {
    // The copy is unchecked, so in may have at most MAX_PATH - 1 characters. The result of f is
    // dropped, which is why callers that care about it check it inside their lambda.
    char buf[MAX_PATH] = {};
    std::strcpy(buf, in.c_str());
    f(buf);
    return buf;
}

struct InOut {
    const char* in;
    const char* out;
};

}  // namespace

// A ".." takes the part before it away, and at the root it just vanishes. In the third case name_3
// and name_4 are each removed by the ".." behind them, leaving name_1\name_2. A server and share
// count as root, so "share" survives the "..".
TEST(ShellPath, CanonicalizeDropsDotPartsAndNeverClimbsAboveTheRoot) {
    const InOut cases[] = {
        {"A:\\name_1\\.\\name_2\\..\\name_3", "A:\\name_1\\name_3"},
        {"A:\\name_1\\..\\name_2\\.\\name_3", "A:\\name_2\\name_3"},
        {"A:\\name_1\\.\\name_2\\.\\name_3\\..\\name_4\\..", "A:\\name_1\\name_2"},
        {"C:\\..", "C:\\"},
        {"C:", "C:\\"},
        {"\\..\\a", "\\a"},
        {"Data\\Sub\\", "Data\\Sub\\"},
        {"..\\a", "a"},
        {"\\\\server\\share\\..\\x", "\\\\server\\share\\x"},
        {"", "\\"},
    };
    for (const InOut& c : cases) {
        char out[MAX_PATH];
        ASSERT_TRUE(PathCanonicalizeA(out, c.in)) << c.in;
        EXPECT_STREQ(out, c.out) << c.in;
    }
    char out[MAX_PATH];
    // MAX_PATH characters leave no room for the terminator.
    EXPECT_FALSE(PathCanonicalizeA(out, std::string(MAX_PATH, 'a').c_str()));
}

TEST(ShellPath, CombineAndAppend) {
    struct Case {
        const char* dir;
        const char* file;
        const char* out;
    } cases[] = {
        {"C:\\Game", "Data\\a.txt", "C:\\Game\\Data\\a.txt"},
        {"C:\\Game\\", "..\\a.txt", "C:\\a.txt"},
        {"C:\\Game\\Bin", "\\Data", "C:\\Data"},      // one '\' goes under the root
        {"C:\\Game", "D:\\x", "D:\\x"},               // an absolute file replaces the folder
        {"C:\\Game", "", "C:\\Game"},
        {"Game", nullptr, "Game"},
        {nullptr, "a\\.\\b", "a\\b"},
    };
    for (const Case& c : cases) {
        char out[MAX_PATH];
        ASSERT_NE(PathCombineA(out, c.dir, c.file), nullptr) << c.dir << " + " << c.file;
        EXPECT_STREQ(out, c.out);
    }
    // Filled beforehand to show that a failed call empties the output.
    char out[MAX_PATH] = "x";
    EXPECT_EQ(PathCombineA(out, nullptr, nullptr), nullptr);
    EXPECT_STREQ(out, "");
    // 200 + 1 + 70 characters make 271, more than a MAX_PATH buffer holds.
    EXPECT_EQ(PathCombineA(out, std::string(200, 'a').c_str(), std::string(70, 'b').c_str()), nullptr);

    EXPECT_EQ(Apply("Data", [](char* p) { EXPECT_TRUE(PathAppendA(p, "\\Sub\\a.txt")); }), "Data\\Sub\\a.txt");
    EXPECT_EQ(Apply("Data", [](char* p) { EXPECT_TRUE(PathAppendA(p, "")); }), "Data");
    // 250 + 1 + 10 characters make 261, which does not fit; unlike PathCombineA, the failed append
    // leaves the text as it was.
    EXPECT_EQ(Apply(std::string(250, 'd'), [](char* p) { EXPECT_FALSE(PathAppendA(p, "0123456789")); }),
              std::string(250, 'd'));
}

TEST(ShellPath, ExtensionsAndFileNames) {
    EXPECT_STREQ(PathFindExtensionA("Data\\a.b.txt"), ".txt");
    EXPECT_STREQ(PathFindExtensionA("Da.ta\\file"), "");
    EXPECT_STREQ(PathFindExtensionA("file.a b"), "");  // no extension after a space
    EXPECT_EQ(PathFindExtensionA(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_STREQ(PathFindFileNameA("C:\\Game\\a.txt"), "a.txt");
    // A backslash at the end does not start a new, empty name; it stays with the last part.
    EXPECT_STREQ(PathFindFileNameA("C:\\Game\\Bin\\"), "Bin\\");
    // The colon of a drive ends the folder part just as a backslash does.
    EXPECT_STREQ(PathFindFileNameA("C:a.txt"), "a.txt");
    EXPECT_STREQ(PathFindFileNameA("name"), "name");

    // A null extension stands for ".exe".
    EXPECT_EQ(Apply("a", [](char* p) { EXPECT_TRUE(PathAddExtensionA(p, nullptr)); }), "a.exe");
    // Adding refuses a name that already has an extension, while renaming replaces it or appends
    // where there is none.
    EXPECT_EQ(Apply("a.txt", [](char* p) { EXPECT_FALSE(PathAddExtensionA(p, ".dat")); }), "a.txt");
    EXPECT_EQ(Apply("a.txt", [](char* p) { EXPECT_TRUE(PathRenameExtensionA(p, ".dat")); }), "a.dat");
    EXPECT_EQ(Apply("a", [](char* p) { EXPECT_TRUE(PathRenameExtensionA(p, ".dat")); }), "a.dat");
    EXPECT_EQ(Apply("Data\\a.txt", PathRemoveExtensionA), "Data\\a");
    EXPECT_EQ(Apply("C:\\Game\\a.txt", PathStripPathA), "a.txt");
}

TEST(ShellPath, BackslashesFileSpecsAndRoots) {
    // The returned pointer is at the new terminator, so it reads as an empty string.
    EXPECT_EQ(Apply("Data", [](char* p) { EXPECT_STREQ(PathAddBackslashA(p), ""); }), "Data\\");
    EXPECT_EQ(Apply("Data\\", [](char* p) { EXPECT_NE(PathAddBackslashA(p), nullptr); }), "Data\\");
    EXPECT_EQ(Apply("", [](char* p) { EXPECT_NE(PathAddBackslashA(p), nullptr); }), "");
    // 259 characters and the terminator already fill the buffer, so the call returns null and
    // changes nothing.
    EXPECT_EQ(Apply(std::string(259, 'a'), [](char* p) { EXPECT_EQ(PathAddBackslashA(p), nullptr); }),
              std::string(259, 'a'));
    EXPECT_EQ(Apply("Data\\", PathRemoveBackslashA), "Data");
    // Without its backslash "C:\" would no longer be a root, so it is kept.
    EXPECT_EQ(Apply("C:\\", PathRemoveBackslashA), "C:\\");

    const InOut lastParts[] = {
        {"C:\\a\\b.txt", "C:\\a"}, {"C:\\a.txt", "C:\\"}, {"\\a", "\\"}, {"a.txt", ""},
        {"\\\\server\\share", "\\\\server"}, {"C:\\", "C:\\"},
    };
    for (const InOut& c : lastParts) EXPECT_EQ(Apply(c.in, PathRemoveFileSpecA), c.out) << c.in;
    // Nothing can be cut from a bare root, hence false. The temporary string lives until the
    // statement ends, so the function has a writable buffer.
    EXPECT_FALSE(PathRemoveFileSpecA(std::string("C:\\").data()));

    const InOut roots[] = {{"C:\\Game\\Bin\\a.txt", "C:\\"}, {"\\Game\\a", "\\"}, {"\\\\srv\\share\\x", "\\\\srv\\share"},
                           {"Game\\a", ""}};
    for (const InOut& c : roots) EXPECT_EQ(Apply(c.in, PathStripToRootA), c.out) << c.in;

    for (const char* root : {"\\", "C:\\", "\\\\server", "\\\\server\\share"}) EXPECT_TRUE(PathIsRootA(root)) << root;
    // "C:" lacks the backslash that makes a drive root, and a share with a backslash behind it no
    // longer counts as one.
    for (const char* no : {"", "C:", "C:\\a", "\\a", "\\\\server\\share\\"}) EXPECT_FALSE(PathIsRootA(no)) << no;
    EXPECT_TRUE(PathIsRelativeA("Data\\a"));
    EXPECT_FALSE(PathIsRelativeA("\\Data"));
    // A drive letter alone makes a path not relative, even with no backslash after it.
    EXPECT_FALSE(PathIsRelativeA("C:Data"));
    EXPECT_TRUE(PathIsUNCA("\\\\server\\x"));
    EXPECT_FALSE(PathIsUNCA("\\server"));
    // Drives count from 0 at A in either case, so 'c' gives 2 and 'Z' 25; -1 means no drive
    // letter.
    EXPECT_EQ(PathGetDriveNumberA("c:\\x"), 2);
    EXPECT_EQ(PathGetDriveNumberA("Z:"), 25);
    EXPECT_EQ(PathGetDriveNumberA("1:\\"), -1);
    EXPECT_EQ(PathGetDriveNumberA("\\x"), -1);
}

TEST(ShellPath, CommonPrefixesComparePartsWithoutCase) {
    char common[MAX_PATH];
    // Whole parts are compared: "Data" and "DATA2" differ, so the prefix ends after "C:\Game", 7
    // characters without the backslash.
    EXPECT_EQ(PathCommonPrefixA("C:\\Game\\Data\\a", "c:\\game\\DATA2", common), 7);
    EXPECT_STREQ(common, "C:\\Game");
    // At a drive root the backslash belongs to the prefix, which makes it 3 and not 2.
    EXPECT_EQ(PathCommonPrefixA("C:\\a", "C:\\b", common), 3);
    EXPECT_STREQ(common, "C:\\");
    EXPECT_EQ(PathCommonPrefixA("C:\\a", "D:\\a", common), 0);
    EXPECT_STREQ(common, "");
    EXPECT_EQ(PathCommonPrefixA("C:\\a", "C:\\a", nullptr), 0);  // nothing without an output

    EXPECT_TRUE(PathIsPrefixA("C:\\Game\\Bin", "c:\\game"));
    EXPECT_FALSE(PathIsPrefixA("C:\\Gamer", "C:\\Game"));
    EXPECT_TRUE(PathIsSameRootA("C:\\a\\b", "c:\\x"));
    EXPECT_FALSE(PathIsSameRootA("C:\\a", "D:\\a"));
    // Relative paths have no root to compare, so a shared first part is not enough.
    EXPECT_FALSE(PathIsSameRootA("a\\b", "a\\c"));
}

TEST(ShellPath, ArgumentsBlanksAndQuotes) {
    // The blank inside the quotes does not start the arguments; the first one outside does.
    EXPECT_EQ(Apply("\"C:\\My Game\\run.exe\" -x y", PathRemoveArgsA), "\"C:\\My Game\\run.exe\"");
    EXPECT_EQ(Apply("run.exe ", PathRemoveArgsA), "run.exe");
    EXPECT_EQ(Apply("  a b  ", PathRemoveBlanksA), "a b");
    EXPECT_EQ(Apply("My Game", [](char* p) { EXPECT_TRUE(PathQuoteSpacesA(p)); }), "\"My Game\"");
    EXPECT_EQ(Apply("Game", [](char* p) { EXPECT_FALSE(PathQuoteSpacesA(p)); }), "Game");
    // 257 characters with two quotes and a terminator come to 260, which is already refused, and
    // the text stays unquoted.
    EXPECT_EQ(Apply(std::string(257, ' '), [](char* p) { EXPECT_FALSE(PathQuoteSpacesA(p)); }), std::string(257, ' '));
    EXPECT_EQ(Apply("\"My Game\"", PathUnquoteSpacesA), "My Game");
    // Quotes are removed as a pair, so a lone opening one stays.
    EXPECT_EQ(Apply("\"open", PathUnquoteSpacesA), "\"open");
}

TEST(ShellPath, TrailBytesEqualToBackslashAreNotSeparators) {
    // The code page is shared by the whole process, so the old one is kept to be set back at the
    // end.
    CodePage old = GetCodePage();
    SetCodePage(CodePage::CP932);
    // 0x95 0x5C is one double-byte character whose trail byte is '\'
    const std::string name = "Data\\\x95\x5C";
    // The literal is split because "\x5Ca" would be read as one longer hex escape.
    EXPECT_EQ(std::string(PathFindFileNameA((name + "a").c_str())), "\x95\x5C" "a");
    // The last byte equals a backslash but ends a character, so a real separator must still be
    // added.
    EXPECT_EQ(Apply(name, [](char* p) { PathAddBackslashA(p); }), name + "\\");
    EXPECT_EQ(Apply(name + "\\x.txt", PathRemoveFileSpecA), name);
    char out[MAX_PATH];
    // The ".." has to remove the double-byte part whole, not just the bytes after its trail byte.
    ASSERT_TRUE(PathCanonicalizeA(out, (name + "\\..\\b").c_str()));
    EXPECT_STREQ(out, "Data\\b");
    SetCodePage(old);
}

TEST(ShellPath, ExistenceGoesThroughTheResolver) {
    testsupport::TempGameFolder dir;
    dir.Write("config/File.TXT", "x");
    EXPECT_TRUE(PathFileExistsA("Config\\file.txt"));
    EXPECT_TRUE(PathIsDirectoryA("CONFIG"));
    EXPECT_FALSE(PathIsDirectoryA("Config\\file.txt"));
    EXPECT_FALSE(PathFileExistsA("Config\\none.txt"));
    EXPECT_FALSE(PathFileExistsA(nullptr));
}
