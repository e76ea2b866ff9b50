/*
 * Runs TextTableReader over UTF-16 tables held in memory, in plain files and in container files.
 * SetBuffer or a load call supplies the text, SetColumns binds variables to the columns, and
 * ReadRow overwrites those variables row by row until IsEnd. Rows start after a "<data>" row and
 * the title row below it, and an "<end>" row stops them early. Text cells are converted to the
 * process code page, which is global, so tests that change it set it back. Load faults also go to
 * a shared list, which is filled only while it is being watched.
 */
#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "NLib/AtbNameTable.h"
#include "NLib/NLoadFaults.h"
#include "NLib/NNCRFile.h"
#include "NLib/NTextTable.h"
#include "platform/CodePage.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using testsupport::FileForm;
using testsupport::TableBytes;
using testsupport::TempGameFolder;
using testsupport::Utf16Bytes;

namespace {

// Reads every row of `bytes` with an integer and an 8-byte text column, as "int,text".
std::vector<std::string> ReadIntText(const std::string& bytes, bool* endedByEndRow = nullptr) {
    TextTableReader r;
    r.SetBuffer(bytes.data(), bytes.size());
    SI32 n = -1;
    char text[8];
    TextTableColumn cols[] = {{TEXTTABLE_INT32, &n, 4}, {TEXTTABLE_TEXT, text, sizeof text}, {TEXTTABLE_END, nullptr, 0}};
    r.SetColumns(cols);
    std::vector<std::string> rows;
    // The guard stops a reader that never reaches its end. The IsEnd check after the loop then
    // fails instead of the test hanging.
    for (int guard = 0; !r.IsEnd() && guard < 100; ++guard) {
        // Both variables are spoiled before each read, so a cell missing from a short row shows as
        // empty or 0 only if the reader clears it.
        std::memset(text, '#', sizeof text);
        n = -1;
        // strnlen keeps the copy inside the eight bytes even if the reader left no terminator.
        if (r.ReadRow()) rows.push_back(std::to_string(n) + "," + std::string(text, strnlen(text, sizeof text)));
    }
    EXPECT_TRUE(r.IsEnd());
    EXPECT_FALSE(r.ReadRow());
    if (endedByEndRow) *endedByEndRow = r.IsEnd();
    return rows;
}

using Rows = std::vector<std::string>;

}  // namespace

TEST(TextTableReader, FindsTheDataAndEndRowsAndCutsCells) {
    // "<data>" counts only at the start of a row's first cell, and more text may follow it. A
    // byte-order mark in front is part of that cell and hides it. The last cell is lost when the
    // text stops without a line end: "2\ty" gives "2," and a lone "2" gives "0,". A backslash
    // followed by r becomes CR LF, so four of them need eight characters and are cut to seven, in
    // the middle of the last pair.
    struct Case {
        const char* name;
        std::string bytes;
        Rows rows;
    } cases[] = {
        {"capitals", TableBytes("comment\n<DATA>\ntitle\t1\n1\tx\n"), {"1,x"}},
        {"continued first cell", TableBytes("<data>more\t?\n9\ttitle\n1\tx\n"), {"1,x"}},
        {"data row with more cells", TableBytes("<data>\t5\tz\n7\ttitle\n1\tx\n"), {"1,x"}},
        {"data in a later cell does not count", TableBytes("x\t<data>\nt\n1\tx\n"), {}},
        {"end row", TableBytes("<data>\nt\n1\tx\n<end>\n2\ty\n"), {"1,x"}},
        {"END with cells", TableBytes("<data>\nt\n1\tx\n<END>\t3\tz\n2\ty\n"), {"1,x"}},
        {"not quite end", TableBytes("<data>\nt\n<enx\t4\n<en\t5\n<en"), {"0,4", "0,5", "0,"}},
        {"empty line zeroes every column", TableBytes("<data>\nt\n1\tx\n\n2\ty\n"), {"1,x", "0,", "2,y"}},
        {"last row without CR LF", TableBytes("<data>\nt\n1\tx\n2\ty"), {"1,x", "2,"}},
        {"last row of one cut cell", TableBytes("<data>\nt\n1\tx\n2"), {"1,x", "0,"}},
        {"short and long rows", TableBytes("<data>\nt\n1\n3\tx\textra\n"), {"1,", "3,x"}},
        {"byte-order mark hides the first data row",
         Utf16Bytes(u"\uFEFF<data>\r\n9\tq\r\n<data>\r\ntitle\r\n1\tx\r\n"), {"1,x"}},
        {"byte-order mark only", Utf16Bytes(u"\uFEFF<data>\r\ntitle\r\n1\tx\r\n"), {}},
        {"no data row", TableBytes("1\tx\n2\ty\n"), {}},
        {"data row at the end of the text", TableBytes("a\n<data>"), {}},
        {"data row ended by a lone CR", Utf16Bytes(u"<data>\r"), {}},
        {"title row without an end", Utf16Bytes(u"<data>\r\ntitle"), {}},
        {"data row with cells and no title", Utf16Bytes(u"<data>\tx"), {}},
        {"CR without LF at the end", Utf16Bytes(u"<data>\r\nt\r\n1\tx\r"), {"1,x"}},
        {"text cut to its buffer", TableBytes("<data>\nt\n1\tabcdefghij\n"), {"1,abcdefg"}},
        {"numbers", TableBytes("<data>\nt\n -12abc\n+7\nabc\n99999999999\n-99999999999\n-2147483648\n"),
         {"-12,", "7,", "0,", "2147483647,", "-2147483648,", "-2147483648,"}},
        {"backslash r", TableBytes("<data>\nt\n1\ta\\rb\n2\t\\\\r\n3\ta\\\n4\t\\r\\r\\r\\r\n"),
         {"1,a\r\nb", "2,\\\r\n", "3,a\\", "4,\r\n\r\n\r\n\r"}},
        {"empty text", "", {}},
        {"odd byte at the end is dropped", TableBytes("<data>\nt\n1\tx\n") + "Z", {"1,x"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadIntText(c.bytes), c.rows) << c.name;
}

TEST(TextTableReader, ConvertsAllSixTypesIdenticallyPlainAndInTheContainer) {
    TempGameFolder dir;
    // The line before "<data>" is skipped as a comment, and the one after it is the title row.
    std::string src = "Generated table\n<data>\nint\tint64\tfloat\tdouble\ttext\twide\n";
    const int kRows = 300;
    for (int i = 0; i < kRows; ++i) {
        // The first column runs from -5000 into positive numbers, and the second passes 32 bits
        // from i = 1 on.
        src += std::to_string(i * 37 - 5000) + "\t" + std::to_string(static_cast<SI64>(i) * 123456789012LL) + "\t" +
               std::to_string(i) + ".25\t" + std::to_string(i) + ".125e-3\tname" + std::to_string(i) +
               "\t\xEB\x8B\xA8" + std::to_string(i) + "\n";
    }
    src += "<end>\n";
    testsupport::WriteTable("Data\\Gen.txt", src);
    // The same source goes into the container form, so the different ways of loading can be
    // compared row for row.
    testsupport::WriteTable("Data\\GenNCR.txt", src, FileForm::Container);

    struct Row {
        SI32 i;
        SI64 l;
        float f;
        double d;
        char t[16];
        char16_t w[8];
        // Texts are compared only up to their terminators. The bytes behind them are never set
        // here and may differ between equal rows.
        bool operator==(const Row& o) const {
            return i == o.i && l == o.l && f == o.f && d == o.d && std::strcmp(t, o.t) == 0 &&
                   std::u16string(w) == std::u16string(o.w);
        }
    };
    // Takes the table in by one of three ways: 0 is the plain file, 1 is the reader's own
    // container load, and 2 decodes the container by hand and passes the body to SetBuffer.
    auto load = [](int how) {
        TextTableReader r;
        bool ok = false;
        // The file was written as "Data\Gen.txt". Other letter case here, and a forward slash in
        // the container's path, must still find it.
        if (how == 0) ok = r.LoadFile("data\\gen.TXT");
        if (how == 1) ok = r.LoadNCRFile("Data/GenNCR.txt");
        if (how == 2) {
            FileBuffer f;
            // The file's size is enough for the body, since the file holds a header as well. The
            // vector dies at the end of this block, before any row is read, so this way relies on
            // SetBuffer keeping its own copy.
            std::vector<UI8> body(f.Load("Data/GenNCR.txt") ? f.Size() : 0);
            UI32 len = 0;
            ok = DecodeNCRImage(f.Data(), f.Size(), true, body.data(), body.size(), &len) && r.SetBuffer(body.data(), len);
        }
        EXPECT_TRUE(ok) << how;
        Row row;
        // The third value is the room in the column's own units: bytes for TEXT and char16_t
        // elements for WTEXT, so row.w has 8 and not 16.
        TextTableColumn cols[] = {{TEXTTABLE_INT32, &row.i, 4},    {TEXTTABLE_INT64, &row.l, 8},
                                  {TEXTTABLE_FLOAT, &row.f, 4},    {TEXTTABLE_DOUBLE, &row.d, 8},
                                  {TEXTTABLE_TEXT, row.t, 16},     {TEXTTABLE_WTEXT, row.w, 8},
                                  {TEXTTABLE_END, nullptr, 0}};
        // The bindings point into the single local row. Each read overwrites it, and push_back
        // saves a copy.
        r.SetColumns(cols);
        std::vector<Row> rows;
        while (!r.IsEnd())
            if (r.ReadRow()) rows.push_back(row);
        return rows;
    };
    std::vector<Row> plain = load(0);
    // This has to stop the test on a wrong count, because the loop below indexes up to row 299.
    ASSERT_EQ(plain.size(), static_cast<size_t>(kRows));
    EXPECT_EQ(load(1), plain);
    EXPECT_EQ(load(2), plain);
    for (int i : {0, 1, 150, kRows - 1}) {
        const Row& r = plain[static_cast<size_t>(i)];
        EXPECT_EQ(r.i, i * 37 - 5000);
        EXPECT_EQ(r.l, static_cast<SI64>(i) * 123456789012LL);
        // A quarter is exact in binary, so the floats can be compared directly. The double below
        // is computed by multiplying with 1e-3, which may round differently from parsing, so it
        // gets a small tolerance.
        EXPECT_EQ(r.f, static_cast<float>(i + 0.25));
        EXPECT_DOUBLE_EQ(r.d, (i + 0.125) * 1e-3);
        EXPECT_EQ(std::string(r.t), "name" + std::to_string(i));
        std::u16string w = u"\uB2E8" + platform::Utf8ToUtf16(std::to_string(i));
        EXPECT_EQ(std::u16string(r.w), w.substr(0, 7));
    }
}

TEST(TextTableReader, NumberCellsFollowTheCLibrary) {
    std::string src = "<data>\nt\n";
    const char* cells[] = {"1.5",  " -2.25e2", "+3",    "abc", "1e400", "-1e400", "1e-400",
                           "0x10", "inf",      ".5x",   "+-1", "-",     "7e",     "9223372036854775808"};
    // Each cell is repeated in three columns, so a single row shows how float, double and 64-bit
    // integer read the same characters.
    for (const char* c : cells) src += std::string(c) + "\t" + c + "\t" + c + "\n";
    std::string bytes = TableBytes(src);
    TextTableReader r;
    r.SetBuffer(bytes.data(), bytes.size());
    float f;
    double d;
    SI64 l;
    // Numbers are bound with size 0 and still fill, so their width comes from the type. The empty
    // last entry ends the list.
    TextTableColumn cols[] = {{TEXTTABLE_FLOAT, &f, 0}, {TEXTTABLE_DOUBLE, &d, 0}, {TEXTTABLE_INT64, &l, 0}, {}};
    r.SetColumns(cols);
    const double inf = std::numeric_limits<double>::infinity();
    // Same order as the cells above. The integer reader stops at the first character that is no
    // decimal digit: "1e400" is infinity as a double but 1 as an integer, and "0x10" is 16 against
    // 0. The last cell is one more than a 64-bit integer can hold and is clamped to the maximum.
    struct Want { double d; SI64 l; } want[] = {
        {1.5, 1}, {-225, -2}, {3, 3}, {0, 0}, {inf, 1}, {-inf, -1}, {0, 1}, {16, 0}, {inf, 0}, {0.5, 0},
        {0, 0}, {0, 0}, {7, 7}, {9223372036854775808.0, std::numeric_limits<SI64>::max()}};
    for (const Want& w : want) {
        ASSERT_TRUE(r.ReadRow());
        EXPECT_EQ(d, w.d);
        EXPECT_EQ(f, static_cast<float>(w.d));
        EXPECT_EQ(l, w.l);
    }
    // No row may be left, which ties the number of expectations to the number of cells.
    EXPECT_FALSE(r.ReadRow());
}

TEST(TextTableReader, TextCellsKeepDoubleByteCharactersWhole) {
    // The size is in bytes and includes the terminator. Two double-byte characters in 4 bytes
    // leave room for three, so only the first is kept whole. In 5 bytes the CP1252 cell keeps its
    // CR but loses the LF. Since a trail byte can equal a backslash, an r after such a character
    // must not be taken for a line break.
    struct Case {
        platform::CodePage cp;
        std::u16string cell;
        size_t size;
        std::string want;
    } cases[] = {
        // U+30BD is 83 5C in CP932; U+529F is A5 5C in CP950: the trail byte is a backslash
        {platform::CodePage::CP932, u"\u30BDr\\r\u30BD", 16, "\x83\x5Cr\r\n\x83\x5C"},
        {platform::CodePage::CP950, u"\u529Fr", 16, "\xA5\x5Cr"},
        {platform::CodePage::CP932, u"\u30BD\u30BD", 4, "\x83\x5C"},
        {platform::CodePage::CP949, u"\uB2E8\uB2E8", 4, "\xB4\xDC"},
        {platform::CodePage::CP1252, u"\u00E9t\u00E9\\r", 5, "\xE9t\xE9\r"},
        {platform::CodePage::CP1252, u"x", 1, ""},
    };
    for (const Case& c : cases) {
        platform::SetCodePage(c.cp);
        std::string bytes = Utf16Bytes(u"<data>\r\nt\r\n" + c.cell + u"\r\n");
        TextTableReader r;
        r.SetBuffer(bytes.data(), bytes.size());
        char text[20];
        // The array is larger than any size in the table, so text[c.size] is a valid guard just
        // behind the bound part.
        std::memset(text, '#', sizeof text);
        TextTableColumn cols[] = {{TEXTTABLE_TEXT, text, static_cast<SI32>(c.size)}, {}};
        r.SetColumns(cols);
        ASSERT_TRUE(r.ReadRow());
        EXPECT_EQ(std::string(text), c.want) << c.want;
        EXPECT_EQ(text[c.size], '#') << "wrote past the buffer";
    }
    // The page belongs to the whole process and would otherwise carry over into later tests.
    platform::SetCodePage(platform::CodePage::CP1252);
}

TEST(TextTableReader, WideCellsAreCutToTheirBuffer) {
    std::string bytes = TableBytes("<data>\nt\nabcdef\tab\n");
    TextTableReader r;
    r.SetBuffer(bytes.data(), bytes.size());
    char16_t w[6], w2[6];
    std::fill(std::begin(w), std::end(w), u'#');
    // The size 4 means three characters and a terminator, which makes w[4] the first element that
    // must stay untouched.
    TextTableColumn cols[] = {{TEXTTABLE_WTEXT, w, 4}, {TEXTTABLE_WTEXT, w2, 6}, {}};
    r.SetColumns(cols);
    ASSERT_TRUE(r.ReadRow());
    EXPECT_EQ(std::u16string(w), u"abc");
    EXPECT_EQ(w[4], u'#');
    EXPECT_EQ(std::u16string(w2), u"ab");
}

TEST(TextTableReader, BindsAtMost64ColumnsAndKeepsThemOverAReload) {
    SI32 v[70];
    std::fill(std::begin(v), std::end(v), -1);
    // Seventy columns and the end entry. Binding stops after 64, so v[64] and those behind it must
    // keep their -1.
    TextTableColumn cols[71];
    for (int i = 0; i < 70; ++i) cols[i] = {TEXTTABLE_INT32, &v[i], 4};
    cols[70] = {};
    std::string row;
    for (int i = 0; i < 70; ++i) row += std::to_string(i + 1) + "\t";
    std::string bytes = TableBytes("<data>\nt\n" + row + "\n");
    TextTableReader r;
    // Columns can be bound before there is any text; the bindings wait for the buffer.
    r.SetColumns(cols);
    EXPECT_EQ(r.GetColumnCount(), 64);
    r.SetBuffer(bytes.data(), bytes.size());
    ASSERT_TRUE(r.ReadRow());
    EXPECT_EQ(v[63], 64);
    EXPECT_EQ(v[64], -1);
    // the same bindings read a second text from its own "<data>" row
    std::string second = TableBytes("x\n<data>\nt\n5\n");
    r.SetBuffer(second.data(), second.size());
    ASSERT_TRUE(r.ReadRow());
    EXPECT_EQ(v[0], 5);
    // The new row has one cell, so the other bound columns are cleared: v[63] goes from 64 to 0,
    // while the unbound v[64] is still -1.
    EXPECT_EQ(v[63], 0);
    EXPECT_EQ(v[64], -1);
}

TEST(TextTableReader, FailedLoadsLeaveNoRowsOrTheEarlierText) {
    TempGameFolder dir;
    testsupport::WriteTable("Plain.txt", "<data>\nt\n1\tx\n2\ty\n");
    testsupport::WriteTable("Box.txt", "<data>\nt\n3\tz\n", FileForm::Container);
    std::string box = dir.Read("Box.txt");
    // Two bytes less than the container promises makes its load fail.
    dir.Write("Cut.txt", box.substr(0, box.size() - 2));
    dir.MakeDir("Folder.txt");

    TextTableReader r;
    EXPECT_TRUE(r.IsEnd());
    EXPECT_FALSE(r.ReadRow());
    ASSERT_TRUE(r.LoadFile("plain.txt"));
    // The name is kept as the caller wrote it, not as it is spelled on disk.
    EXPECT_STREQ(r.GetFileName(), "plain.txt");
    EXPECT_FALSE(r.LoadFile("Missing.txt"));
    EXPECT_FALSE(r.LoadNCRFile("Missing.txt"));
    EXPECT_FALSE(r.LoadNCRFile("Plain.txt"));  // no mark
    EXPECT_FALSE(r.LoadNCRFile("Cut.txt"));
    SI32 n = 0;
    TextTableColumn cols[] = {{TEXTTABLE_INT32, &n, 4}, {}};
    r.SetColumns(cols);
    // None of the four failed loads replaced the text or moved the position, so the first row is
    // still next.
    ASSERT_TRUE(r.ReadRow());  // still the plain text
    EXPECT_EQ(n, 1);

    ASSERT_TRUE(r.LoadNCRFile("BOX.txt"));
    ASSERT_TRUE(r.ReadRow());
    EXPECT_EQ(n, 3);

    // a big body arrives in many parts; bytes after the body and an odd last byte are not text
    std::string big = "<data>\nt\n";
    for (int i = 0; i < 20000; ++i) big += std::to_string(i) + "\tsome padding text\n";
    std::string bigBytes = TableBytes(big) + "Z";
    std::vector<UI8> image = BuildNCRImage(bigBytes.data(), bigBytes.size());
    // These extra bytes lie behind the body. They must stay out of the table, although they would
    // be valid UTF-16 text.
    image.insert(image.end(), {'t', 0, 'a', 0, 'i', 0, 'l', 0});
    dir.Write("Big.txt", image);
    ASSERT_TRUE(r.LoadNCRFile("Big.txt"));
    SI32 count = 0, last = -1;
    // An exact count of 20000 shows that neither the odd byte nor the appended tail became another
    // row.
    while (!r.IsEnd())
        if (r.ReadRow()) ++count, last = n;
    EXPECT_EQ(count, 20000);
    EXPECT_EQ(last, 19999);

    // The big table has been read to its end by now. A failed load must not make any of its rows
    // available again.
    EXPECT_FALSE(r.LoadFile("Folder.txt"));
    EXPECT_TRUE(r.IsEnd());
    EXPECT_FALSE(r.ReadRow());
    r.Release();
    EXPECT_TRUE(r.IsEnd());
}

// While a start is watched, the reader notes each table that is there but cannot be taken whole,
// naming the file (and the row a cut ends in); missing files are their loaders' to judge, and
// nothing is noted without a watch.
TEST(TextTableReader, AWatchedStartNotesTablesCutEmptiedOrWithoutData) {
    TempGameFolder dir;
    testsupport::WriteTable("Whole.txt", "<data>\nt\n1\tx\n2\ty\n");
    testsupport::WriteTable("CutRow.txt", "<data>\nt\n1\tx\n2\ty");  // no line end after the last row
    testsupport::WriteTable("NoData.txt", "title\n1\tx\n");
    dir.Write("Empty.txt", "");
    testsupport::WriteTable("Box.txt", "<data>\nt\n3\tz\n", FileForm::Container);
    const std::string box = dir.Read("Box.txt");
    dir.Write("CutBox.txt", box.substr(0, box.size() - 4));
    dir.Write("Plain.box", dir.Read("Whole.txt"));
    // Both numbers leave out the header: the bytes really there, four short, and the bytes the
    // body should have.
    const std::string cutBox = "CutBox.txt: is cut short: its container holds " + std::to_string(box.size() - 4 - NCR_HEADER_SIZE) +
                               " of " + std::to_string(box.size() - NCR_HEADER_SIZE) + " bytes";
    struct Case {
        const char* file;
        bool container;
        std::string fault;  // empty: none
    } cases[] = {
        {"Whole.txt", false, ""},
        {"Missing.txt", false, ""},
        {"Box.txt", true, ""},
        {"CutRow.txt", false, "CutRow.txt: row 2: the file ends inside the row (no line end): its last cell is lost"},
        {"NoData.txt", false, "NoData.txt: has no <data> row: none of its rows can be read"},
        {"Empty.txt", false, "Empty.txt: is empty"},
        {"Empty.txt", true, "Empty.txt: is empty"},
        {"CutBox.txt", true, cutBox},
        {"Plain.box", true, "Plain.box: is not a container"},
    };
    for (const Case& c : cases) {
        // Runs each file with and without the watch, so a fault noted while nobody watches would
        // show up too.
        for (bool watched : {false, true}) {
            WatchLoadFaults(watched);
            {
                // The inner block ends the reader's life before the list is taken, so a note made
                // as late as its destruction would still be counted.
                TextTableReader r;
                SI32 n = 0;
                TextTableColumn cols[] = {{TEXTTABLE_INT32, &n, 4}, {}};
                r.SetColumns(cols);
                // Rows are read to the end because some faults lie in them, such as the cut second
                // row.
                if (c.container ? r.LoadNCRFile(c.file) : r.LoadFile(c.file))
                    while (!r.IsEnd()) r.ReadRow();
            }
            const std::vector<std::string> noted = TakeLoadFaults();
            WatchLoadFaults(false);
            const std::vector<std::string> expected =
                watched && !c.fault.empty() ? std::vector<std::string>{c.fault} : std::vector<std::string>{};
            EXPECT_EQ(noted, expected) << c.file << (watched ? " watched" : "");
        }
    }
    // a table read twice is one fault
    WatchLoadFaults(true);
    // Two separate readers meet the same fault, so the merging has to happen in the shared list
    // and not in a reader.
    for (int i = 0; i < 2; ++i) {
        TextTableReader r;
        r.LoadFile("NoData.txt");
        r.ReadRow();
    }
    // The total comes back beside the list, and here both must be 1.
    size_t total = 0;
    EXPECT_EQ(TakeLoadFaults(&total).size(), 1u);
    EXPECT_EQ(total, 1u);
    WatchLoadFaults(false);
}

// The pattern every loader follows, on a checked-in fixture: container when a service area is set.
TEST(TextTableReader, LoadsAFixtureTheWayTheLoadersDo) {
    TempGameFolder dir;
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT, ConstServiceArea_Korea);
    // The first name in the fixture is Korean. Its expected bytes below are CP949, so the page
    // must be set before the rows are read.
    platform::SetCodePage(platform::CodePage::CP949);
    testsupport::WriteTableFromFixture("Data\\SampleKinds.txt", "NLib/SampleKinds.txt", FileForm::Container);

    AtbNameTable atb;
    // The values are separate bits, so a parsed result shows which names were found: 3 is 1 and 2,
    // and 5 is 1 and 4.
    atb.Add("ATB_MOVE", 1);
    atb.Add("ATB_HERO", 2);
    atb.Add("ATB_BOSS", 4);
    TextTableReader r;
    ASSERT_TRUE(main.IsWhereServiceArea(255));
    ASSERT_TRUE(r.LoadNCRFile("Data\\SampleKinds.txt"));
    SI32 unique;
    char name[32], kind[64], attributes[128];
    float scale;
    TextTableColumn cols[] = {{TEXTTABLE_INT32, &unique, 4}, {TEXTTABLE_TEXT, name, sizeof name},
                              {TEXTTABLE_TEXT, kind, sizeof kind}, {TEXTTABLE_TEXT, attributes, sizeof attributes},
                              {TEXTTABLE_FLOAT, &scale, 4}, {TEXTTABLE_END, nullptr, 0}};
    r.SetColumns(cols);
    std::vector<std::string> rows;
    while (!r.IsEnd()) {
        // A call that yields no row is skipped without ending the loop, since only IsEnd decides
        // when to stop.
        if (!r.ReadRow()) continue;
        char line[256];
        // Numbers and texts are joined into one line, so a single comparison covers the whole row,
        // including the kind lookup and the attribute bits.
        std::snprintf(line, sizeof line, "%d %s %d %u %.2f", unique, name, main.GetUniqueFromHash(kind),
                      atb.Parse(attributes), scale);
        rows.push_back(line);
    }
    // The rows already hold converted bytes, so the page can be restored before they are compared.
    platform::SetCodePage(platform::CodePage::CP1252);
    // The row of zeros has the form an empty line takes: its name is empty too, which leaves two
    // blanks in a row. Code that loads such a table has to expect rows like this.
    EXPECT_EQ(rows, (std::vector<std::string>{"1 \xB0\xED\xBA\xED\xB8\xB0 0 3 1.50", "2 Wolf 0 5 0.75",
                                              "0  0 0 0.00", "3 Owl 0 0 0.00"}));
}
