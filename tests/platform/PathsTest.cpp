/*
 * Checks that paths written with backslashes, in a letter case unlike the disk's, reach the files
 * and folders that exist. The tests make a TempGameFolder, fill it through that object and then
 * pass relative names to the platform functions, so those names must resolve inside the folder.
 * What the functions return is compared with what the folder object finds on disk. The cases cover
 * opening, creating and atomic replacing.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/Paths.h"
#include "tests/support/GameFolder.h"

using testsupport::TempGameFolder;

TEST(Paths, BackslashesAndCaseResolveToWhatExists) {
    TempGameFolder dir;
    dir.Write("textmgr/TEXTMGR.TXT", "abc");
    EXPECT_EQ(platform::ResolvePath("TextMgr\\TextMgr.txt"), "textmgr/TEXTMGR.TXT");
    FILE* f = platform::OpenFile("TextMgr\\TextMgr.txt", "rb");
    ASSERT_NE(f, nullptr);
    char buf[4] = {};
    EXPECT_EQ(std::fread(buf, 1, 3, f), 3u);
    std::fclose(f);
    EXPECT_STREQ(buf, "abc");
}

TEST(Paths, MissingPartsKeepTheGivenCase) {
    TempGameFolder dir;
    dir.MakeDir("config");
    // Matching goes part by part: "Config" exists as "config" and takes that case, while "New" and
    // "File.log" match nothing and stay as given.
    EXPECT_EQ(platform::ResolvePath("Config\\New\\File.log"), "config/New/File.log");
    EXPECT_EQ(platform::ResolvePath("a\\\\b"), "a/b");
    EXPECT_TRUE(platform::MakeDirectories("Config\\New\\Deep"));
    EXPECT_TRUE(dir.Exists("config/New/Deep"));
    // A second folder beside "config" would mean that creation skipped the case-blind lookup.
    EXPECT_FALSE(dir.Exists("Config"));
}

TEST(Paths, ListingCacheNoticesNewEntries) {
    TempGameFolder dir;
    dir.MakeDir("data");
    // This miss has to come before the write, so that a listing of "data" remembered from it would
    // be out of date.
    EXPECT_FALSE(platform::FileExists("DATA\\x.TXT"));
    dir.Write("data/X.txt", "1");
    EXPECT_TRUE(platform::FileExists("DATA\\x.TXT"));
}

TEST(Paths, MakeDirectoryNeedsItsParent) {
    TempGameFolder dir;
    EXPECT_FALSE(platform::MakeDirectory("a\\b"));
    EXPECT_TRUE(platform::MakeDirectory("a"));
    // The parent is found without regard to case, so "b" lands in the existing "a".
    EXPECT_TRUE(platform::MakeDirectory("A\\b"));
    EXPECT_TRUE(dir.Exists("a/b"));
    EXPECT_FALSE(platform::OpenFile("nofolder\\x.txt", "w"));
}

TEST(Paths, AtomicWriteReplacesTheFile) {
    TempGameFolder dir;
    ASSERT_TRUE(platform::WriteFileAtomic("k.txt", "one", 3));
    // The other case must replace k.txt and not create a second file next to it.
    ASSERT_TRUE(platform::WriteFileAtomic("K.TXT", "second", 6));
    EXPECT_EQ(dir.Read("k.txt"), "second");
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(platform::ReadWholeFile("k.txt", bytes));
    EXPECT_EQ(bytes.size(), 6u);
    // The last argument is a size limit: 6 bytes on disk against 5 allowed is refused.
    EXPECT_FALSE(platform::ReadWholeFile("k.txt", bytes, 5));
}

// The temporary file of the write is made to land on /dev/full, which answers every write as a full
// disk does: the write fails with the code that says so, and neither file is left.
TEST(Paths, AnAtomicWriteOnAFullDiskSaysSo) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    TempGameFolder dir;
    // Must equal the temporary name that WriteFileAtomic builds, target plus ".tmp" plus process
    // id, or the write misses the link.
    const std::string tmp = dir.Path() + "/k.txt.tmp" + std::to_string(getpid());
    std::filesystem::create_symlink("/dev/full", tmp);
    const std::string bytes(10000, 'x');
    int error = 0;
    EXPECT_FALSE(platform::WriteFileAtomic("k.txt", bytes.data(), bytes.size(), &error));
    EXPECT_TRUE(platform::IsDiskFullError(error)) << error;
    EXPECT_FALSE(dir.Exists("k.txt"));
    EXPECT_FALSE(std::filesystem::is_symlink(tmp));
    // error still holds the disk-full code here, so the 0 checked next proves that success resets
    // it.
    ASSERT_TRUE(platform::WriteFileAtomic("k.txt", "one", 3, &error));
    EXPECT_EQ(error, 0);
    EXPECT_FALSE(platform::IsDiskFullError(0));
}

TEST(Paths, BlanksAtTheEndOfAPartAreDropped) {
    TempGameFolder dir;
    dir.Write("gimg/PVP_count.SPR", "x");
    EXPECT_EQ(platform::ResolvePath("GImg\\PVP_count.SPR "), "gimg/PVP_count.SPR");
    EXPECT_EQ(platform::ResolvePath("GImg  \\PVP_count.SPR"), "gimg/PVP_count.SPR");
    EXPECT_TRUE(platform::FileExists("GImg\\PVP_COUNT.spr  "));
    // a part of blanks only goes; blanks before a name stay
    EXPECT_EQ(platform::ResolvePath("a\\  \\b"), "a/b");
    // The blank in front belongs to the name and stays; the one behind is dropped.
    EXPECT_EQ(platform::ResolvePath(" a\\b "), " a/b");
    // a missing part is created without its blanks
    EXPECT_TRUE(platform::MakeDirectories("Config \\New "));
    EXPECT_TRUE(dir.Exists("Config/New"));
}
