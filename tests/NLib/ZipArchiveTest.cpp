/*
 * Tests reading entries from a zip archive, both from a file in a temporary game folder and from a
 * block of memory. A read takes two steps, FindEntry to choose the entry and ReadCurrent to unpack
 * it, while ReadZipEntry does the whole job in one call. Good entries must come back complete, and
 * damaged or oversized ones must fail without leaving old data in the buffer.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/NZipArchive.h"
#include "platform/ErrorSink.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"
#include "tests/support/ZipWriter.h"

namespace {

class ZipArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        ASSERT_TRUE(testsupport::WriteZip(dir.Path() + "/Objects.mz",
                                          {{"tree/tree.txt", "tree\n\nTileXsize\n1 2 3 4 5 6 7 8\n"},
                                           {"tree/tree1.mpr", std::string(3000, 'x')},
                                           {"empty.txt", ""}}));
    }
    // Empties the error record, so reports from one test are not counted in the next.
    void TearDown() override { platform::TakeRecordedErrors(); }
    testsupport::TempGameFolder dir;
};

}  // namespace

TEST_F(ZipArchiveTest, EntriesAreFoundWithoutCaseAndReadWholeWithZeroedPadding) {
    NZipBuffer out;
    // the game path goes through the resolver: any case, backslashes
    ASSERT_TRUE(ReadZipEntry("OBJECTS.MZ", "TREE/Tree.TXT", out, 10));
    ASSERT_EQ(out.size, 32u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out.pData.get()), out.size), "tree\n\nTileXsize\n1 2 3 4 5 6 7 8\n");
    // The 10 extra bytes asked for lie behind the data and are not part of size, which stays 32.
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(out.pData[out.size + i], 0);

    NZipArchive zip;
    ASSERT_TRUE(zip.Open(".\\objects.mz"));
    ASSERT_TRUE(zip.FindEntry("tree/TREE1.MPR"));
    ASSERT_TRUE(zip.ReadCurrent(out));
    EXPECT_EQ(out.size, 3000u);
    EXPECT_TRUE(zip.FindEntry("EMPTY.txt"));
    // An empty entry is a success with size 0, not a failure.
    EXPECT_TRUE(zip.ReadCurrent(out, 2));
    EXPECT_EQ(out.size, 0u);
    EXPECT_FALSE(zip.FindEntry("tree/tree2.mpr"));
    EXPECT_FALSE(zip.FindEntry(nullptr));

    EXPECT_FALSE(ReadZipEntry("none.mz", "tree/tree.txt", out));
    EXPECT_EQ(out.pData, nullptr);
    // Starts with the signature of a local file header but has no central directory. The length of
    // 16 includes the literal's terminating zero.
    dir.Write("notzip.mz", std::string("PK\x03\x04 not really", 16));
    EXPECT_FALSE(zip.Open("notzip.mz"));
    EXPECT_FALSE(zip.ReadCurrent(out));
}

TEST_F(ZipArchiveTest, ADamagedEntryOrAnOversizedOneGivesNoBuffer) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT);  // reports need a main object
    // Starts from an empty record, so the count of exactly one report below is due to the
    // oversized entry.
    platform::TakeRecordedErrors();
    std::string bytes = dir.Read("Objects.mz");
    NZipArchive zip;
    ASSERT_TRUE(zip.OpenMemory(bytes.data(), bytes.size()));
    NZipBuffer out;
    ASSERT_TRUE(zip.FindEntry("tree/tree1.mpr"));
    ASSERT_TRUE(zip.ReadCurrent(out));

    // the stated size in the central directory raised past the cap
    std::string big = bytes;
    // The first central directory header, which describes tree/tree.txt; its uncompressed size is
    // the 4-byte field at offset 24.
    const size_t central = big.find("PK\x01\x02");
    ASSERT_NE(central, std::string::npos);
    const UI32 huge = static_cast<UI32>(NZipArchive::kMaxEntrySize + 1);
    std::memcpy(&big[central + 24], &huge, 4);
    ASSERT_TRUE(zip.OpenMemory(big.data(), big.size()));
    ASSERT_TRUE(zip.FindEntry("tree/tree.txt"));
    EXPECT_FALSE(zip.ReadCurrent(out));
    // out held the 3,000 bytes of the earlier successful read, so the failed one must have
    // released them.
    EXPECT_EQ(out.pData, nullptr);
    const auto reports = platform::TakeRecordedErrors();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, "Zip entry too large:tree/tree.txt");

    // the compressed bytes of the first entry spoiled: inflating or the CRC check fails
    std::string spoiled = bytes;
    // XOR with a non-zero value changes every byte it touches. The directory at the end stays
    // intact, so the entry is still found and only reading it fails.
    for (size_t i = 60; i < 80 && i < spoiled.size(); ++i) spoiled[i] = static_cast<char>(spoiled[i] ^ 0x5A);
    ASSERT_TRUE(zip.OpenMemory(spoiled.data(), spoiled.size()));
    ASSERT_TRUE(zip.FindEntry("tree/tree.txt"));
    EXPECT_FALSE(zip.ReadCurrent(out));
    EXPECT_EQ(out.size, 0u);
}
