// The patch list (1003): what the launcher reads, and what it refuses before using any of it.
#include <gtest/gtest.h>

#include <cstring>

#include "NLib/NPacket.h"
#include "common/protocol/PatchMsg.h"

namespace {

// The size is non-zero because an empty archive is refused. The first digest byte repeats the
// version's low 8 bits, which lets a test tell entries apart.
sPatchEntry Entry(SI32 version, const std::string& url) {
    sPatchEntry e;
    e.siVersion = version;
    e.uiSize = 10;
    e.uiDigest[0] = static_cast<UI8>(version);
    e.url = url;
    return e;
}

TEST(PatchList, ByteLayoutAndRoundTrip) {
    const std::vector<UI8> msg = BuildPatchList({Entry(7, "http://h/a.zip"), Entry(9, "https://h/b.zip")});
    // Header 5, count 2, then for each entry version 4, size 4, digest 16 and address length 2,
    // followed by the address: 7 + 52 + 14 + 15 = 88 bytes.
    ASSERT_EQ(msg.size(), 5u + 2 + 2 * (4 + 4 + 16 + 2) + 14 + 15);
    EXPECT_EQ(GetPacketType(msg.data()), PATCHMSG_PATCH_LIST);
    const UI8 head[] = {2, 0, 7, 0, 0, 0, 10, 0, 0, 0, 7};  // count, version 7, size 10, digest
    EXPECT_EQ(std::memcmp(msg.data() + 5, head, sizeof head), 0);
    std::vector<sPatchEntry> out;
    std::string why;
    // Installed version 6 is below the first entry's 7, as the reader requires.
    ASSERT_TRUE(ReadPatchList(msg.data(), msg.size(), 6, out, &why)) << why;
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].siVersion, 9);
    EXPECT_EQ(out[1].url, "https://h/b.zip");
    EXPECT_EQ(out[1].uiDigest[0], 9);
}

TEST(PatchList, DamagedListsAreRefused) {
    const std::vector<UI8> good = BuildPatchList({Entry(7, "http://h/a.zip")});
    // Overwrites bytes in place and keeps the length. With one entry the offsets are count 5,
    // version 7, size 11, digest 15, address length 31 and address 33.
    auto with = [&good](size_t offset, std::vector<UI8> bytes) {
        std::vector<UI8> m = good;
        std::memcpy(m.data() + offset, bytes.data(), bytes.size());
        return m;
    };
    std::vector<UI8> trailing = good;
    trailing.push_back(0);
    // The size field is set to the new length, here and for the cut list, so that the reader gets
    // past its size check and fails on the intended damage.
    SetPacketSize(trailing.data(), static_cast<UI16>(trailing.size()));
    std::vector<UI8> cut(good.begin(), good.end() - 3);
    SetPacketSize(cut.data(), static_cast<UI16>(cut.size()));
    const struct {
        const char* name;
        std::vector<UI8> msg;
        SI32 installed;
        const char* why;
    } cases[] = {
        {"count past the body", with(5, {2, 0}), 0, "cut short"},
        {"address past the body", cut, 0, "cut short"},
        {"bytes after the last entry", trailing, 0, "bytes after"},
        {"size field disagrees", with(0, {0xFF, 0}), 0, "size"},
        {"version not above the installed", good, 7, "out of order"},
        {"empty archive", with(11, {0, 0, 0, 0}), 0, "bad size"},
        {"address with a blank", with(good.size() - 2, {' '}), 0, "bad byte"},
        {"zero address length", with(31, {0, 0}), 0, "bad length"},
    };
    for (const auto& c : cases) {
        std::vector<sPatchEntry> out;
        std::string why;
        EXPECT_FALSE(ReadPatchList(c.msg.data(), c.msg.size(), c.installed, out, &why)) << c.name;
        // Matching the reason shows that the case failed on its own damage and not on an earlier
        // check.
        EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
        EXPECT_TRUE(out.empty()) << c.name;
    }
}

}  // namespace
