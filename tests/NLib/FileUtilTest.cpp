/*
 * Exercises the small helpers for text formatting, paths, memory and tag output, with most weight
 * on what happens at their limits. The directory tests share one application object, so they
 * create it, use it through Get and destroy it before they end. The path helpers work in 260-byte
 * buffers. The arena, byte buffer and tag writer tests run a sequence of calls on one object,
 * where each expected number depends on the calls before it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NLib/NFileUtil.h"
#include "NLib/TagWriter.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "platform/VirtualMemory.h"
#include "tests/support/GameFolder.h"

using testsupport::TempGameFolder;

TEST(FormatText512, KeepsTheFirst511Bytes) {
    char buf[512];
    std::string big(600, 'x');
    EXPECT_EQ(FormatText512(buf, "%s", big.c_str()), buf);
    // 511 characters and the terminator fill the 512 bytes.
    EXPECT_EQ(std::string(buf), big.substr(0, 511));
    FormatText512(buf, "%d-%s", 7, "ok");
    EXPECT_STREQ(buf, "7-ok");

    // the cut never keeps half of a double-byte character
    platform::CodePage old = platform::GetCodePage();
    // Where the cut may fall depends on the current code page, so it is set for this call and put
    // back before the result is checked.
    platform::SetCodePage(platform::CodePage::CP949);
    // After 510 letters one byte of room is left. The lead byte 0xB0 would fit but its second byte
    // would not, so both are dropped.
    FormatText512(buf, "%s\xB0\xA1tail", std::string(510, 'a').c_str());
    platform::SetCodePage(old);
    EXPECT_EQ(std::string(buf), std::string(510, 'a'));
}

TEST(NApplicationDirectory, KnowsTheProgramFolderAndMakesItCurrent) {
    TempGameFolder dir;  // restores the current directory afterwards
    ASSERT_TRUE(NApplicationDirectory::Create());
    ASSERT_TRUE(NApplicationDirectory::Create());  // once only
    std::string exe = platform::GetExecutablePath();
    // The folder is kept without a trailing slash.
    std::string folder = exe.substr(0, exe.rfind('/'));
    EXPECT_STREQ(NApplicationDirectory::Get()->GetDirectory(), folder.c_str());
    EXPECT_EQ(platform::GetCurrentDirectory(), folder);
    NApplicationDirectory::Destroy();
}

TEST(NApplicationDirectory, ResolvesGamePrefixesAgainstTheProgramFolder) {
    TempGameFolder dir;
    dir.MakeDir("Game/Bin");
    dir.Write("Game/data/A.TXT", "x");
    ASSERT_TRUE(NApplicationDirectory::Create());
    NApplicationDirectory* app = NApplicationDirectory::Get();
    const std::string game = dir.Path() + "/Game";
    // Takes the program's path, not its folder. The file Vardun does not exist here; its folder is
    // enough, and it becomes the current directory.
    ASSERT_TRUE(app->Init((game + "/Bin/Vardun").c_str()));
    EXPECT_EQ(platform::GetCurrentDirectory(), game + "/Bin");

    // a program in <game>/Bin: ..\Data\a.txt is <game>\Data\a.txt, which the resolver finds
    const char* resolved = app->Resolve("..\\Data\\a.txt");
    ASSERT_NE(resolved, nullptr);
    // The ".." removes Bin from the stored folder. That part keeps its forward slashes and the
    // rest its backslashes; the resolver on the next line accepts the mix and finds the real
    // letter case.
    EXPECT_EQ(std::string(resolved), game + "\\Data\\a.txt");
    EXPECT_EQ(platform::ResolvePath(resolved), game + "/data/A.TXT");

    // A leading ".\", a leading "\" and a bare name all mean the program folder. Each "..\" climbs
    // one level, so two of them leave both Bin and Game.
    struct Case {
        const char* path;
        std::string want;
    } cases[] = {
        {".\\Config\\x.dat", game + "/Bin\\Config\\x.dat"},
        {"\\Config\\x.dat", game + "/Bin\\Config\\x.dat"},
        {"Config\\x.dat", game + "/Bin\\Config\\x.dat"},
        {"..\\..\\x", dir.Path() + "\\x"},
        {"..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\x", "\\x"},  // not above the first level
    };
    for (const Case& c : cases) EXPECT_EQ(std::string(app->Resolve(c.path)), c.want) << c.path;
    EXPECT_EQ(app->Resolve(nullptr), nullptr);

    // Init refuses a folder that does not exist, a path of 601 characters and one nested 70 levels
    // deep.
    EXPECT_FALSE(app->Init((game + "/Missing/Vardun").c_str()));
    EXPECT_FALSE(app->Init(("/" + std::string(600, 'a')).c_str()));
    std::string deep;
    for (int i = 0; i < 70; ++i) deep += "/d";
    EXPECT_FALSE(app->Init((deep + "/Vardun").c_str()));
    NApplicationDirectory::Destroy();
}

TEST(PathCompositions, WorkOn260ByteBuffers) {
    char path[260] = "Data\\Old.txt";
    ASSERT_TRUE(PathReplaceFileName(path, "New.txt"));
    EXPECT_STREQ(path, "Data\\New.txt");

    std::strcpy(path, "Map");
    // The helper puts in the separator between the old path and the formatted part.
    ASSERT_TRUE(PathAppendFormat(path, "Map%02d\\%s", 7, "a.map"));
    EXPECT_STREQ(path, "Map\\Map07\\a.map");
    // 250 characters, a separator and 10 more make 261. On refusal the path stays as it was.
    std::strcpy(path, std::string(250, 'p').c_str());
    EXPECT_FALSE(PathAppendFormat(path, "%s", "0123456789"));  // would pass 259 characters
    EXPECT_EQ(std::strlen(path), 250u);

    std::strcpy(path, "C:\\Game\\.\\Sub\\..\\a.txt");
    ASSERT_TRUE(PathCanonicalizeInPlace(path));
    EXPECT_STREQ(path, "C:\\Game\\a.txt");

    char out[260];
    EXPECT_TRUE(PathCopyExtension("Data\\a.b.txt", out));
    EXPECT_STREQ(out, ".txt");
    EXPECT_TRUE(PathCopyFileName("Data\\a.b.txt", out));
    EXPECT_STREQ(out, "a.b.txt");
    EXPECT_TRUE(PathCopyRoot("C:\\Game\\Bin", out));
    EXPECT_STREQ(out, "C:\\");
    // A relative path has no root: the call fails and leaves an empty string, whereas
    // PathCombineExisting below leaves its output untouched on failure.
    EXPECT_FALSE(PathCopyRoot("Game\\Bin", out));
    EXPECT_STREQ(out, "");
}

TEST(PathCompositions, CombineNeedsAnExistingFolder) {
    TempGameFolder dir;
    dir.MakeDir("config");
    char out[260] = "unchanged";
    EXPECT_FALSE(PathCombineExisting(out, "Missing", "a.txt"));
    EXPECT_STREQ(out, "unchanged");
    // The ".." cancels Log, so that folder need not exist. Config is found on disk as "config",
    // but the result keeps the caller's spelling.
    ASSERT_TRUE(PathCombineExisting(out, "Config", "Log\\.\\..\\a.txt"));
    EXPECT_STREQ(out, "Config\\a.txt");
}

TEST(NVirtualArena, HandsOutReservedMemoryFrontToBack) {
    NVirtualArena arena;
    EXPECT_EQ(arena.Alloc(1), nullptr);  // nothing reserved yet
    const size_t page = platform::PageSize();
    // The size is rounded up to whole pages, here from 5 bytes short of three. Init only reserves;
    // pages are committed as Alloc reaches them.
    UI8* base = static_cast<UI8*>(arena.Init(3 * page - 5));
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(arena.ReservedSize(), 3 * page);
    EXPECT_EQ(arena.CommittedSize(), 0u);

    UI8* a = static_cast<UI8*>(arena.Alloc(10));
    UI8* b = static_cast<UI8*>(arena.Alloc(10));
    EXPECT_EQ(a, base);
    // Blocks follow each other directly, with no rounding up to an alignment.
    EXPECT_EQ(b, base + 10);
    EXPECT_EQ(arena.CommittedSize(), page);

    UI8* c = static_cast<UI8*>(arena.Alloc(page + 1));
    ASSERT_EQ(c, base + 20);
    // 20 + page + 1 bytes are now in use, which reaches into the second page.
    EXPECT_EQ(arena.CommittedSize(), 2 * page);
    std::memset(a, 1, 20 + page + 1);  // every byte handed out is writable

    // The refused request must not use up anything: the next one asks for exactly the remainder
    // and succeeds.
    EXPECT_EQ(arena.Alloc(2 * page), nullptr);  // passes the reservation
    EXPECT_NE(arena.Alloc(3 * page - arena.UsedSize()), nullptr);
    EXPECT_EQ(arena.Alloc(1), nullptr);
    // Writing the last reserved byte shows that the final page was committed too.
    base[3 * page - 1] = 7;

    arena.Release();
    EXPECT_EQ(arena.Base(), nullptr);
    EXPECT_EQ(arena.Alloc(1), nullptr);
    EXPECT_EQ(arena.Init(0), nullptr);
}

TEST(NByteBuffer, OwnsItsBytesAndCopiesWideCharsWithinBoth) {
    NByteBuffer a, b;
    ASSERT_TRUE(a.Resize(8));
    EXPECT_EQ(a.Size(), 8u);
    EXPECT_EQ(a.Data()[7], 0);
    std::memset(a.Data(), 0x41, 8);
    ASSERT_TRUE(b.Resize(4));
    // The count is in two-byte cells, so 2 cells fill all 4 bytes of b.
    EXPECT_TRUE(NByteBuffer::CopyWideChars(b, a, 2));
    EXPECT_EQ(b.Data()[3], 0x41);
    EXPECT_FALSE(NByteBuffer::CopyWideChars(b, a, 3));  // b holds only two cells
    // Now the source is the short one: a has room for 3 cells, but b holds 2.
    EXPECT_FALSE(NByteBuffer::CopyWideChars(a, b, 3));
    a.Zero();
    EXPECT_EQ(a.Data()[0], 0);
    a.Free();
    EXPECT_EQ(a.Data(), nullptr);
    EXPECT_EQ(a.Size(), 0u);
}

TEST(TagWriter, WritesNestedTags) {
    TagWriter w(256);
    EXPECT_TRUE(w.OpenTag("BasicInfo"));
    EXPECT_TRUE(w.AddInt("idnum", -5));
    EXPECT_TRUE(w.AddText("name", "abc"));
    // Too large for 32 bits. The next value, INT64_MIN, has no positive counterpart in 64 bits, so
    // its digits cannot come from simply negating it.
    EXPECT_TRUE(w.AddInt64("exp", 5000000000LL));
    EXPECT_TRUE(w.AddInt64("min", INT64_MIN));
    EXPECT_TRUE(w.CloseTag("BasicInfo"));
    EXPECT_STREQ(w.Text(),
                 "<BasicInfo><idnum>-5</idnum><name>abc</name><exp>5000000000</exp>"
                 "<min>-9223372036854775808</min></BasicInfo>");
    EXPECT_FALSE(w.AddText("name", nullptr));
    EXPECT_FALSE(w.OpenTag(nullptr));
    w.Clear();
    EXPECT_STREQ(w.Text(), "");
}

TEST(TagWriter, FailsAndAppendsNothingInsteadOfOverflowing) {
    // The capacity includes the terminator, so at most 19 characters fit.
    TagWriter w(20);
    ASSERT_TRUE(w.OpenTag("BankAccount"));  // 13 bytes
    const std::string before = w.Text();
    EXPECT_FALSE(w.AddInt("money", 1));      // 18 more
    EXPECT_FALSE(w.AddInt64("money", 1));
    // The opening "<v>" alone would fit, 13 + 3 = 16, but the whole element needs 13 more
    // characters. Nothing may stay behind from such a partial fit.
    EXPECT_FALSE(w.AddText("v", "abcdef"));
    EXPECT_FALSE(w.CloseTag("BankAccount"));
    EXPECT_EQ(w.Text(), before);
    EXPECT_TRUE(w.OpenTag("abcd"));         // exactly fills 19 bytes and the terminator
    EXPECT_EQ(w.Length(), 19u);
    // Even an empty name needs its two brackets, and no room is left.
    EXPECT_FALSE(w.OpenTag(""));
    EXPECT_EQ(w.Length(), 19u);
}
