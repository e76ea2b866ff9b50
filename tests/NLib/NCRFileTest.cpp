/*
 * Checks the NCR container, a 24-byte header with signature, two version numbers, body length and
 * key, followed by the body scrambled under that key. The tests put files into a temporary game
 * folder, pass them through the loaders, writers and file tools, and compare bytes or results.
 * Damaged files are cut from a good image or start from a bare header whose length does not match
 * what follows. The folder object must be alive during the calls, because relative names resolve
 * inside it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/NNCRFile.h"
#include "platform/Random.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"

using testsupport::FileForm;
using testsupport::TempGameFolder;

namespace {

// A container made by hand: "hello" under the key 'K'. Pins the header layout and the transform, so
// files written by an earlier build stay readable.
const std::vector<UI8> kHello = {
    'N', 'C', 'R', 0, 1, 0, 1, 0, 5, 0, 0, 0, 'K', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0x8D, 0x92, 0x42, 0xBC, 0xE9};

std::string Str(const std::vector<UI8>& v) { return std::string(v.begin(), v.end()); }

// Builds only the 24 header bytes, so the length is a claim that need not be backed by a body. The
// versions sit at 4 and 6, the 32-bit length at 8 and the key at 12. memcpy stores the length in
// host byte order, which gives the file's low-byte-first layout on a little-endian machine.
std::vector<UI8> Header(UI32 length, UI8 key = 'C') {
    std::vector<UI8> h(NCR_HEADER_SIZE, 0);
    h[0] = 'N'; h[1] = 'C'; h[2] = 'R';
    h[4] = 1; h[6] = 1;
    std::memcpy(&h[8], &length, 4);
    h[12] = key;
    return h;
}

}  // namespace

TEST(NCRContainer, HandMadeFileDecodesAndTheWriterFillsTheHeader) {
    TempGameFolder dir;
    dir.Write("hello.dat", kHello);
    char buf[5];
    UI32 len = 0;
    ASSERT_TRUE(LoadNCRFile("hello.dat", buf, sizeof buf, &len));
    EXPECT_EQ(len, 5u);
    EXPECT_EQ(std::string(buf, 5), "hello");

    // 85 leaves 10 when divided by 25, the number of letters from 'A' to 'Y', so the writer has to
    // pick 'K' and its output can be compared with the hand-made bytes.
    platform::ScriptGameRand({25 * 3 + 10});  // key 'A' + 10
    ASSERT_TRUE(WriteNCRFile("hello2.dat", "hello", 5));
    EXPECT_EQ(Str(kHello), dir.Read("hello2.dat"));

    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(WriteNCRFile("Five.dat", "12345", 5));
        std::string f = dir.Read("Five.dat");
        // 24 header bytes plus 5 body bytes: scrambling neither pads nor lengthens the body.
        ASSERT_EQ(f.size(), 29u);
        sNCRHeader h;
        std::memcpy(&h, f.data(), sizeof h);
        EXPECT_EQ(h.uiSignature, NCR_SIGNATURE);
        EXPECT_EQ(h.uiVersion1, 1);
        EXPECT_EQ(h.uiVersion2, 1);
        EXPECT_EQ(h.uiBodyLength, 5u);
        EXPECT_GE(h.uiKey, 'A');
        EXPECT_LE(h.uiKey, 'Y');
        EXPECT_EQ(h.uiZero, 0);
        for (UI8 r : h.uiReserved) EXPECT_EQ(r, 0);
    }
}

TEST(NCRContainer, DescramblingRestoresEveryKeyAndHidesTheText) {
    std::vector<UI8> plain(1000);
    // The shifted term keeps the pattern from repeating every 256 bytes: index 0 gives 0, while
    // index 256 gives 1792 + 32, which is 32 as a byte.
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<UI8>(i * 7 + (i >> 3));
    std::vector<UI8> scrambled(plain.size()), back(plain.size());
    // The counter is an int because a UI8 would wrap from 255 to 0 and never end the loop. Key 0
    // is included and must change the text too.
    for (int key = 0; key < 256; ++key) {
        ScrambleNCR(plain.data(), scrambled.data(), plain.size(), static_cast<UI8>(key));
        EXPECT_NE(scrambled, plain);
        DescrambleNCR(scrambled.data(), back.data(), plain.size(), static_cast<UI8>(key));
        ASSERT_EQ(back, plain) << "key " << key;
    }
    // chained: a run of equal bytes does not scramble to a run
    std::vector<UI8> zeros(16, 0), out(16);
    ScrambleNCR(zeros.data(), out.data(), 16, 'Q');
    EXPECT_NE(out[5], out[6]);
}

TEST(NCRContainer, ReadersRefuseShortOrOversizedBodies) {
    TempGameFolder dir;
    std::vector<UI8> body = BuildNCRImage("0123456789", 10);
    ASSERT_EQ(body.size(), 34u);
    dir.Write("good.dat", body);
    // The header still claims 10 body bytes, but only 9 follow it.
    dir.Write("truncated.dat", std::vector<UI8>(body.begin(), body.end() - 1));
    // Claims 1000 body bytes, while the file of 100 bytes holds 76.
    std::vector<UI8> longer = Header(1000);
    longer.resize(100, 'x');
    dir.Write("longer.dat", longer);
    // 20 bytes end inside the header, although the signature and the length field are intact.
    dir.Write("short.dat", std::vector<UI8>(body.begin(), body.begin() + 20));
    // In 32 bits 0xFFFFFFF0 + 24 wraps to 8, which would look smaller than the file, so a length
    // check must not rest on such a sum.
    std::vector<UI8> huge = Header(0xFFFFFFF0u);
    dir.Write("huge.dat", huge);

    char buf[64];
    UI32 len = 0;
    // LoadNCRFile needs no room for a terminator: a buffer of exactly 10 bytes takes the 10-byte
    // body, and 9 is refused.
    struct Case { const char* file; size_t bufSize; bool ok; } cases[] = {
        {"good.dat", 64, true}, {"good.dat", 10, true}, {"good.dat", 9, false},
        {"truncated.dat", 64, false}, {"longer.dat", 64, false}, {"short.dat", 64, false},
        {"huge.dat", 64, false}, {"missing.dat", 64, false},
    };
    for (const Case& c : cases) {
        std::memset(buf, '#', sizeof buf);
        EXPECT_EQ(LoadNCRFile(c.file, buf, c.bufSize, &len), c.ok) << c.file << " " << c.bufSize;
        if (c.ok) {
            EXPECT_EQ(std::string(buf, len), "0123456789");
        } else {
            EXPECT_EQ(buf[0], '#') << "nothing written for " << c.file;
        }
    }

    std::unique_ptr<UI8[]> alloc;
    ASSERT_TRUE(LoadNCRFileAlloc("good.dat", alloc, len));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(alloc.get()), len), "0123456789");
    // The allocating loader leaves zeros behind the body. Ten are checked here, so the block must
    // hold at least 20 bytes.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(alloc[10 + i], 0);
    for (const char* bad : {"truncated.dat", "longer.dat", "short.dat", "huge.dat"})
        EXPECT_FALSE(LoadNCRFileAlloc(bad, alloc, len)) << bad;

    // sniffing readers need a byte for the terminator
    struct Sniff { const char* file; size_t size; NCRSniff result; } sniffs[] = {
        {"good.dat", 11, NCRSniff::Container}, {"good.dat", 10, NCRSniff::Refused},
        {"truncated.dat", 64, NCRSniff::Refused}, {"short.dat", 64, NCRSniff::Refused},
        {"missing.dat", 64, NCRSniff::Unreadable},
    };
    // The body takes 10 bytes and the terminator one, so 11 passes and 10 is refused. A damaged
    // file that begins with the signature is Refused, not handed back as plain text.
    for (const Sniff& s : sniffs) {
        std::memset(buf, '#', sizeof buf);
        EXPECT_EQ(LoadSniffedNCRText(s.file, buf, s.size), s.result) << s.file << " " << s.size;
        if (s.result == NCRSniff::Container) {
            EXPECT_STREQ(buf, "0123456789");
        }
    }
}

TEST(NCRContainer, SniffingReadersSeeTheSameTextPlainOrInAContainer) {
    TempGameFolder dir;
    const std::string text = "2 1 0 0 4\r\n";
    testsupport::WriteGameFile("GameMode.dat", text, FileForm::Container);
    testsupport::WriteGameFile("Plain.dat", text);
    char buf[1024];
    UI32 len = 0;
    // The name differs in case from the one written, so the lookup has to ignore case.
    ASSERT_EQ(LoadSniffedNCRText("gamemode.DAT", buf, sizeof buf, &len), NCRSniff::Container);
    EXPECT_EQ(len, text.size());
    EXPECT_EQ(std::string(buf), text);
    EXPECT_EQ(LoadSniffedNCRText("Plain.dat", buf, sizeof buf), NCRSniff::Plain);
    EXPECT_EQ(dir.Read("Plain.dat"), text);
}

TEST(NCRContainer, FileToolsEncodeDecodeAndRecognise) {
    TempGameFolder dir;
    dir.Write("plain.txt", std::string("some text\r\n"));
    dir.Write("empty.txt", std::string());
    EXPECT_EQ(EncodeFileToNCR("plain.txt", "enc.dat"), NCR_ENCODE_DONE);
    EXPECT_TRUE(IsNCRFile("enc.dat"));
    EXPECT_FALSE(IsNCRFile("plain.txt"));
    EXPECT_TRUE(DecodeNCRFile("enc.dat", "dec.txt"));
    EXPECT_EQ(dir.Read("dec.txt"), "some text\r\n");

    dir.Write("dest.dat", std::string("untouched"));
    EXPECT_EQ(EncodeFileToNCR("enc.dat", "dest.dat"), NCR_ENCODE_ALREADY);
    EXPECT_EQ(dir.Read("dest.dat"), "untouched");
    // An empty source is an error here, although WriteNCRFile accepts an empty body.
    EXPECT_EQ(EncodeFileToNCR("empty.txt", "x.dat"), NCR_ENCODE_FAILED);
    EXPECT_EQ(EncodeFileToNCR("missing.txt", "x.dat"), NCR_ENCODE_FAILED);
    EXPECT_FALSE(dir.Exists("x.dat"));

    EXPECT_FALSE(DecodeNCRFile("plain.txt", "x.txt"));
    std::string enc = dir.Read("enc.dat");
    dir.Write("cut.dat", enc.substr(0, enc.size() - 1));
    EXPECT_FALSE(DecodeNCRFile("cut.dat", "x.txt"));
    // Covers both refused decodes above: neither may leave an output file behind.
    EXPECT_FALSE(dir.Exists("x.txt"));

    // IsNCRFile wants a whole header; the letters alone are not enough
    dir.Write("23.dat", std::string("NCR") + std::string(20, '\0'));
    // 3 + 21 makes exactly one header. Its version fields are zero and it is still recognised, so
    // a true result says nothing about the version.
    dir.Write("24.dat", std::string("NCR") + std::string(21, '\0'));
    EXPECT_FALSE(IsNCRFile("23.dat"));
    EXPECT_TRUE(IsNCRFile("24.dat"));
}

TEST(NCRContainer, WritersReportFailedAndShortWrites) {
    TempGameFolder dir;
    EXPECT_FALSE(WriteNCRFile("NoSuchFolder\\file.dat", "abc", 3));
    EXPECT_FALSE(WriteWholeFile("NoSuchFolder/file.dat", "abc", 3));
    // the device takes the open and refuses the bytes
    EXPECT_FALSE(WriteNCRFile("/dev/full", "abc", 3));
    // A writer that buffers its output meets this refusal only when it flushes, so its result has
    // to cover that step as well.
    EXPECT_FALSE(WriteWholeFile("/dev/full", "abc", 3));
    EXPECT_TRUE(WriteNCRFile("Empty.dat", "", 0));
    EXPECT_EQ(dir.Read("Empty.dat").size(), NCR_HEADER_SIZE);
}

TEST(FixtureWriter, WritesUtf16TablesWithCrLfPlainAndInContainers) {
    TempGameFolder dir;
    // A lone LF gains a CR, an existing CR LF is not doubled, and the UTF-8 bytes C3 A9 become the
    // single unit 00E9.
    EXPECT_EQ(testsupport::TableBytes("a\tb\nc\r\n\xC3\xA9"),
              testsupport::Utf16Bytes(u"a\tb\r\nc\r\n\u00E9"));
    testsupport::WriteTable("Data\\Sub\\T.txt", "x\n", FileForm::Container);
    testsupport::WriteTable("Data/Plain.txt", "x\n");
    // The explicit length of 6 keeps the embedded zero bytes; without it the string would end
    // after the 'x'.
    EXPECT_EQ(dir.Read("Data/Plain.txt"), std::string("x\0\r\0\n\0", 6));
    FileBuffer f;
    ASSERT_TRUE(f.Load("data\\sub\\t.TXT"));
    char buf[16];
    UI32 len = 0;
    ASSERT_TRUE(DecodeNCRImage(f.Data(), f.Size(), true, reinterpret_cast<UI8*>(buf), sizeof buf, &len));
    EXPECT_EQ(std::string(buf, len), dir.Read("Data/Plain.txt"));
}
