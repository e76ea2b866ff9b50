/*
 * Pins the file checksum, the record that pairs it with a path and size, and the list built from
 * such records. Files are written into a temporary game folder and read back by relative name, so
 * that folder object has to stay alive during the lookups. An in-memory stdio stream stands in for
 * a file where the test must see how the reads end. The later tests fix the record's comparison
 * codes, the list's count limits and the record's byte layout.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/NFileChecksum.h"
#include "tests/support/GameFolder.h"

using testsupport::TempGameFolder;

namespace {

// A stream whose reads are recorded, to see the blocks the checksum asks for.
struct CountingStream {
    std::string data;
    size_t pos = 0;
    // One entry in each per read call, in order, so the last value of got tells how reading ended.
    std::vector<size_t> asked, got;
};

ssize_t CookieRead(void* cookie, char* buf, size_t size) {
    auto* s = static_cast<CountingStream*>(cookie);
    // At the end of the data this gives 0, which stdio takes as end of file. The subtraction is
    // unsigned, so pos must not lie past the end.
    size_t n = std::min(size, s->data.size() - s->pos);
    std::memcpy(buf, s->data.data() + s->pos, n);
    s->pos += n;
    s->asked.push_back(size);
    s->got.push_back(n);
    return static_cast<ssize_t>(n);
}

int CookieSeek(void* cookie, off64_t* offset, int whence) {
    auto* s = static_cast<CountingStream*>(cookie);
    off64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? off64_t(s->pos) : off64_t(s->data.size());
    // A cookie seek has to report the new absolute position through offset and return 0; stdio
    // relies on that value for its own position.
    s->pos = static_cast<size_t>(base + *offset);
    *offset = static_cast<off64_t>(s->pos);
    return 0;
}

// Gives the checksum of the same bytes read through a real file, for comparison with a stream or
// with other contents.
UI32 Reference(const std::string& bytes) {
    TempGameFolder dir;
    dir.Write("ref.bin", bytes);
    UI32 size = 0;
    return ChecksumOfPath("ref.bin", &size);
}

}  // namespace

TEST(FileChecksum, KnownValuesAndTheFilePositionIsKept) {
    TempGameFolder dir;
    // The lookup below uses backslashes and other letter case, so it also covers the path
    // resolving.
    dir.Write("Item/Data/check.txt", "123456789");
    UI32 size = 0;
    // pinned: the table is shared with every program that compares these checksums
    EXPECT_EQ(ChecksumOfPath("item\\data\\CHECK.TXT", &size), 0x41D14155u);
    EXPECT_EQ(size, 9u);
    EXPECT_EQ(ChecksumOfPath("missing.txt", &size), 0u);
    EXPECT_EQ(size, 0u);

    FILE* f = std::fopen((dir.Path() + "/Item/Data/check.txt").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // Starts in the middle: the checksum must still cover all nine bytes, equal to the value by
    // path, and then put the position back at 4, where the next byte is '5'.
    std::fseek(f, 4, SEEK_SET);
    EXPECT_EQ(ChecksumOfFile(f, nullptr), 0x41D14155u);
    EXPECT_EQ(std::ftell(f), 4);
    EXPECT_EQ(std::fgetc(f), '5');
    std::fclose(f);

    // one changed byte changes the checksum
    EXPECT_NE(Reference("123456788"), 0x41D14155u);
    EXPECT_NE(Reference(std::string(9, '\0')), Reference(std::string(9, '\1')));
}

TEST(FileChecksum, BlockBoundariesAndReadingToTheEmptyRead) {
    // values from an independent computation over bytes (i * 31 + i / 512) mod 256
    const struct {
        size_t size;
        UI32 checksum;
    } cases[] = {{65535, 0x448E90DDu}, {65536, 0xFA1DC61Du}, {65537, 0x8530A630u}};
    for (const auto& c : cases) {
        CountingStream s;
        s.data.resize(c.size);
        // i * 31 alone repeats every 256 bytes. Adding i / 512 makes the 512-byte stretches
        // differ: byte 0 is 0, but byte 512 is 15872 + 1, whose low byte is 1. Reading a stretch
        // twice or out of order would then change the input.
        for (size_t i = 0; i < s.data.size(); ++i) s.data[i] = static_cast<char>(i * 31 + (i >> 9));
        // No write or close callback is needed: the stream is read-only and the loop owns its
        // data.
        FILE* f = fopencookie(&s, "rb", {CookieRead, nullptr, CookieSeek, nullptr});
        ASSERT_NE(f, nullptr);
        UI32 size = 0;
        EXPECT_EQ(ChecksumOfFile(f, &size), c.checksum) << c.size;
        std::fclose(f);
        EXPECT_EQ(size, c.size);
        ASSERT_FALSE(s.got.empty());
        EXPECT_EQ(s.got.back(), 0u);  // read until a read gives nothing
        EXPECT_EQ(Reference(s.data), c.checksum);
    }
}

TEST(FileChecksum, FillAndCompare) {
    TempGameFolder dir;
    dir.Write("a.txt", "alpha");
    dir.Write("b.txt", "alpha");
    dir.Write("c.txt", "alphabet");
    dir.Write("d.txt", "alphb");
    dir.Write("empty.txt", "");

    sFileChecksum a("a.txt");
    EXPECT_STREQ(a.szPath, "a.txt");
    EXPECT_EQ(a.GetSize(), 5u);
    EXPECT_NE(a.GetChecksum(), 0u);
    // Compare returns 1 for a match. The failures come in a fixed order: -1 for the path, -2 for
    // the size, -3 for the checksum, so each case below makes the earlier fields equal.
    EXPECT_EQ(a.Compare(a), 1);
    sFileChecksum copy = a;
    EXPECT_EQ(copy.Compare(a), 1);

    sFileChecksum b("b.txt");  // same size and checksum, other path
    EXPECT_EQ(b.GetChecksum(), a.GetChecksum());
    EXPECT_EQ(a.Compare(b), -1);
    sFileChecksum c("c.txt");
    // With the path forced equal, the sizes 8 and 5 decide.
    std::strcpy(c.szPath, "a.txt");
    EXPECT_EQ(a.Compare(c), -2);
    sFileChecksum d("d.txt");
    // Path and size (5) now both match, which leaves the checksum to differ.
    std::strcpy(d.szPath, "a.txt");
    EXPECT_EQ(a.Compare(d), -3);

    sFileChecksum e;
    // An empty file fails just like a missing one, and the record keeps its empty path.
    EXPECT_FALSE(e.Fill("empty.txt"));
    EXPECT_EQ(e.GetSize(), 0u);
    EXPECT_STREQ(e.szPath, "");
    EXPECT_FALSE(e.Fill("nothing.txt"));
    EXPECT_FALSE(e.Fill(nullptr));

    // a path is kept to 259 characters
    std::string longName(300, 'n');
    sFileChecksum l;
    l.Fill(longName.c_str());  // no such file: nothing stored
    EXPECT_STREQ(l.szPath, "");
}

TEST(FileChecksum, ListCreateGetAndEquals) {
    TempGameFolder dir;
    dir.Write("one.txt", "1");
    dir.Write("two.txt", "22");
    char paths[3][FILECHECKSUM_PATH_SIZE] = {"one.txt", "two.txt", "gone.txt"};

    NFileChecksumList list;
    // Succeeds although gone.txt was not written; one unreadable file does not fail the list.
    ASSERT_TRUE(list.Create(paths, 3));
    EXPECT_EQ(list.GetCount(), 3);
    ASSERT_NE(list.Get(1), nullptr);
    EXPECT_EQ(list.Get(1)->GetSize(), 2u);
    EXPECT_EQ(list.Get(2)->GetSize(), 0u);  // unreadable: kept with size 0
    EXPECT_EQ(list.Get(3), nullptr);
    EXPECT_EQ(list.Get(-1), nullptr);
    EXPECT_EQ(list.Get(256 + 1), nullptr);  // the whole index counts, not its low byte

    NFileChecksumList same;
    ASSERT_TRUE(same.Create(paths, 3));
    // Copies, so that one record can be altered while both lists stay as they are.
    std::vector<sFileChecksum> records = {*same.Get(0), *same.Get(1), *same.Get(2)};
    EXPECT_TRUE(list.Equals(records.data(), 3));
    EXPECT_FALSE(list.Equals(records.data(), 2));
    EXPECT_FALSE(list.Equals(records.data(), 3 + 256));
    // Flips one checksum bit; path and size still match, so the checksum alone must make the lists
    // unequal.
    records[1].uiChecksum ^= 1;
    EXPECT_FALSE(list.Equals(records.data(), 3));

    // A refused Create also drops the three earlier records.
    EXPECT_FALSE(list.Create(paths, 0));
    EXPECT_EQ(list.GetCount(), 0);
    std::vector<std::array<char, FILECHECKSUM_PATH_SIZE>> many(256);
    for (auto& p : many) std::strcpy(p.data(), "one.txt");
    // The arrays lie one after another in the vector, so they can be passed as rows of a plain
    // two-dimensional array.
    auto* raw = reinterpret_cast<const char(*)[FILECHECKSUM_PATH_SIZE]>(many.data());
    EXPECT_FALSE(list.Create(raw, 256));  // not 0 records from the low byte
    EXPECT_TRUE(list.Create(raw, 255));
    EXPECT_EQ(list.GetCount(), 255);
    list.Destroy();
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(FileChecksum, RecordBytesRoundTrip) {
    // path, then checksum and size as little-endian 32-bit words
    UI8 bytes[sizeof(sFileChecksum)] = {};
    // Copies the 10 characters without a terminator; the zeroed array supplies it.
    std::memcpy(bytes, "Item\\a.txt", 10);
    const UI8 tail[8] = {0x78, 0x56, 0x34, 0x12, 0x05, 0x00, 0x00, 0x00};
    // The path takes bytes 0 to 259, the checksum starts at 260 and the size at 264. The bytes 78
    // 56 34 12 read as 0x12345678.
    std::memcpy(bytes + 260, tail, 8);
    sFileChecksum r;
    std::memcpy(&r, bytes, sizeof r);
    EXPECT_STREQ(r.szPath, "Item\\a.txt");
    EXPECT_EQ(r.GetChecksum(), 0x12345678u);
    EXPECT_EQ(r.GetSize(), 5u);
    UI8 back[sizeof r];
    std::memcpy(back, &r, sizeof r);
    EXPECT_EQ(std::memcmp(back, bytes, sizeof bytes), 0);
}
