// The hint browser: the file list's reading and its greatest-first order, the topics of a hint file,
// "NULL" as the first file, the reports of missing files, the topic texts by number, the wide text
// box of three editions, and the readers' limits on outside files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/ClientHooks.h"
#include "dialogs/menus/MenusFamily.h"
#include "dialogs/menus/hint/CNHintDlg.h"
#include "dialogs/menus/hint/HintFiles.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "platform/ErrorSink.h"
#include "platform/Paths.h"
#include "tests/support/CodePageScope.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/menus/gmhint/GMHintLayouts.h"

namespace {

// Six lines that both readers pass over before the first entry. A test file without them would
// lose its first six entries.
constexpr char kHead[] = "h1\nh2\nh3\nh4\nh5\nh6\n";

// Builds a hint file whose lines are a title, a tab and a key. Topics(3) gives the keys 5, 6 and
// 7; the browser adds 20000 to a key to find its text, so Topic0 shows text 20005, "help 5".
std::string Topics(int count, int firstKey = 5) {
    std::string text = kHead;
    for (int i = 0; i < count; ++i) text += "Topic" + std::to_string(i) + "\t" + std::to_string(firstKey + i) + "\r\n";
    return text;
}

// Gives the browser a list file and two hint files on disk, "cherry" with three topics and "apple"
// with two. Open builds the window, which reads the list at once; ShowHint or a chosen row then
// reads a hint file and fills the topics. Rows and Errors turn the window's list and the recorded
// reports into plain strings for comparison.
class HintBrowserTest : public testsupport::ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        RegisterMenusDialogClasses(DialogClasses());
        InstallClientHooks(client.get());
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        text(3313, "Help");
        text(3439, "Files");
        text(1858, "Tahoma");
        // Covers the keys 5 to 29. Key 40, used by the "apple" file, falls outside and so has no
        // text.
        for (int key = 20005; key < 20030; ++key) text(key, "help " + std::to_string(key - 20000));
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        // English selects the letter E at the end of the file names, which is why the helpers
        // below write filelistE.txt and names such as cherryE.txt.
        client->uiServiceArea = ConstServiceArea_English;
        gmhinttest::WriteLayout(gmhinttest::HintLayout());
        // A line holds a name, a file key and a number that must be above zero. Zero and Below are
        // skipped and reading goes on, but the two cells of "Two" end the list, so "After" is not
        // reached. The carriage return after Cherry's number must not spoil it.
        WriteList(std::string(kHead) +
                  "Apple\tapple\t1\n"
                  "Zero\tzero\t0\n"
                  "Below\tbelow\t-3\n"
                  "Cherry\tcherry\t2\r\n"
                  "banana\tbanana\t3\n"
                  "Two\tcells\n"
                  "After\tafter\t4\n");
        WriteHint("cherry", Topics(3));
        WriteHint("apple", Topics(2, 40));  // key 40 names no text
        // Empties the error record, so a test sees just the reports made after SetUp.
        platform::TakeRecordedErrors();
    }
    static void WriteList(const std::string& text) { testsupport::WriteGameFile("hintdlg\\NHintDlg\\filelistE.txt", text); }
    static void WriteHint(const std::string& key, const std::string& text) {
        testsupport::WriteGameFile("hintdlg\\NHintDlg\\" + key + "E.txt", text);
    }
    CNHintDlg* Open() {
        client->CreateInterface(CNHintDlg::kIndex, false);
        return dynamic_cast<CNHintDlg*>(client->GetDialog(CNHintDlg::kIndex));
    }
    static std::vector<std::string> Rows(const CNHintDlg* d) {
        std::vector<std::string> out;
        for (SI16 r = 0; r < d->GetFiles()->GetRowCount(); ++r) out.emplace_back(d->GetFiles()->GetText(r, 0));
        return out;
    }
    static std::vector<std::string> Errors() {
        std::vector<std::string> out;
        // Taking the errors also clears them, so two calls in a row report different stretches of
        // the test.
        for (const auto& e : platform::TakeRecordedErrors()) out.push_back(e.caption + "/" + e.text);
        return out;
    }
};

TEST_F(HintBrowserTest, TheFileListIsGreatestFirstSkipsNumbersNotAboveZeroAndEndsAtALineOfTwoCells) {
    CNHintDlg* d = Open();
    ASSERT_NE(d, nullptr);
    // Case is ignored in the order: c, b, a. A plain byte comparison would put the lower-case
    // "banana" first.
    EXPECT_EQ(Rows(d), (std::vector<std::string>{"Cherry", "banana", "Apple"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(HintBrowserTest, NullOpensTheFirstSortedFileWithTitle3313AndItsTopics) {
    CNHintDlg* d = Open();
    d->ShowHint("NULL");
    EXPECT_STREQ(d->m_szTitle, "Help");
    // Three topics show that Cherry, the first row after sorting, was opened, and not Apple, which
    // comes first in the file and has two.
    ASSERT_EQ(d->GetTopics()->GetCount(), 3);
    EXPECT_EQ(d->GetTopics()->m_siSelected, 0);
    EXPECT_STREQ(d->GetTitleText()->GetText(), "Topic0");
    EXPECT_STREQ(d->GetText()->GetText(), "help 5");
    // shown again on the open browser: the topics are listed once
    d->ShowHint("NULL");
    EXPECT_EQ(d->GetTopics()->GetCount(), 3);
    d->GetTopics()->SetCurSel(2, true);
    EXPECT_STREQ(d->GetTitleText()->GetText(), "Topic2");
    // The third topic has key 5 + 2 = 7.
    EXPECT_STREQ(d->GetText()->GetText(), "help 7");
}

TEST_F(HintBrowserTest, ChoosingAFileLoadsItsTopicsAndAKeyWithoutTextShowsNULL) {
    CNHintDlg* d = Open();
    d->ShowHint("NULL");
    d->GetFiles()->SetSelectIndex(2);  // Apple
    // Row 2 is read by the handler, so it is selected before the event is sent.
    d->OnControl(EVENT_LISTBOX_SELECTION, CNHintDlg::ID_FILES);
    EXPECT_EQ(d->GetTopics()->GetCount(), 2);
    // After a file is chosen the heading is the file's name; it turns into a topic's title once a
    // topic is picked.
    EXPECT_STREQ(d->GetTitleText()->GetText(), "Apple");
    EXPECT_STREQ(d->GetText()->GetText(), "NULL");
}

TEST_F(HintBrowserTest, MissingFilesAreReportedAndChangeNothing) {
    CNHintDlg* d = Open();
    d->ShowHint("cherry");
    ASSERT_EQ(d->GetTopics()->GetCount(), 3);
    // Drops whatever opening the browser and the first hint recorded, so the next check sees the
    // missing file alone.
    Errors();
    d->ShowHint("gone");
    EXPECT_EQ(Errors(), (std::vector<std::string>{"fileError/not NHintDlg"}));
    EXPECT_EQ(d->GetTopics()->GetCount(), 3);
    // The list file is read when the window is built, so the old window has to go before the
    // missing list can be noticed.
    client->DestroyInterface(d);

    platform::RemoveFile("hintdlg\\NHintDlg\\filelistE.txt");
    d = Open();
    EXPECT_EQ(Errors(), (std::vector<std::string>{"fileError/not HintDlgList"}));
    EXPECT_EQ(d->GetFiles()->GetRowCount(), 0);
}

TEST_F(HintBrowserTest, TheFilesOfAnAreaWithoutALetterAreNeverOpened) {
    client->uiServiceArea = 0;
    CNHintDlg* d = Open();
    d->ShowHint("cherry");
    // The first report comes from building the window and the second from ShowHint. cherryE.txt
    // does exist, but without a letter no name leads to it.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"fileError/not HintDlgList", "fileError/not NHintDlg"}));
    EXPECT_EQ(d->GetTopics()->GetCount(), 0);
}

TEST_F(HintBrowserTest, EnglishQZTChinaAndEuropeGiveTheTextBox1024Bytes) {
    const std::pair<UI32, bool> cases[] = {{ConstServiceArea_English, true}, {ConstServiceArea_QZTChina, true},
                                           {ConstServiceArea_Europe, true},  {ConstServiceArea_Japan, false},
                                           {ConstServiceArea_Korea, false}};
    for (const auto& [area, wide] : cases) {
        // The box gets its size while the window is built, so the area is set first and a new
        // window is made for each case.
        client->uiServiceArea = area;
        CNHintDlg* d = Open();
        EXPECT_EQ(d->GetText()->GetCapacity() == CNHintDlg::kWideTextBuffer, wide) << area;
        client->DestroyInterface(d);
    }
}

TEST_F(HintBrowserTest, ASecondCreateClosesTheBrowser) {
    CNHintDlg* d = Open();
    // Create on an existing window just asks for its removal; the manager carries it out in
    // ProcessDeletes. d must not be used after that.
    d->Create();
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(CNHintDlg::kIndex), nullptr);
}

// ---- the readers ----

TEST(HintFilesTest, TopicsStopAtTwentyAndAtALineWithoutTitleOrKey) {
    hintfiles::sHintTopic topics[hintfiles::kMaxEntries];
    const std::string many = Topics(21);
    // The twenty-first topic is dropped and the array is filled exactly, with Topic19 in its last
    // element.
    EXPECT_EQ(hintfiles::ReadTopics(many.data(), many.size(), topics), 20);
    EXPECT_STREQ(topics[19].szTitle, "Topic19");
    // In order: a line without a tab, one with an empty title and one whose key is just a carriage
    // return each stop after the first topic. The last body has no final line break, yet its
    // second line counts.
    const std::pair<const char*, int> ends[] = {
        {"A\t1\nno tab\nB\t2\n", 1}, {"A\t1\n\t3\nB\t2\n", 1}, {"A\t1\nB\t\r\nC\t2\n", 1}, {"A\t1\nB\t2", 2}};
    for (const auto& [body, count] : ends) {
        const std::string text = kHead + std::string(body);
        EXPECT_EQ(hintfiles::ReadTopics(text.data(), text.size(), topics), count) << body;
    }
    // A file that ends inside the six heading lines has no topics.
    EXPECT_EQ(hintfiles::ReadTopics("h1\nh2\n", 6, topics), 0);
}

TEST(HintFilesTest, LongLinesAreCutAndCellsToTheirFields) {
    hintfiles::sHintFileEntry files[hintfiles::kMaxEntries];
    // the number of a line over 1,024 bytes is lost with its tail, which never reads as a line of its own
    std::string text = std::string(kHead) + std::string(300, 'n') + "\t" + std::string(300, 'k') + "\t" +
                       std::string(500, ' ') + "7\n" + "Next\tnext\t1\n";
    // The first line is 300 + 1 + 300 + 1 + 500 + 1 = 1103 bytes, so its 7 lies beyond the cut.
    // Without a number above zero the entry is skipped, but it still has three cells and so does
    // not end the list.
    EXPECT_EQ(hintfiles::ReadFileList(text.data(), text.size(), files), 1);
    EXPECT_EQ(std::string(files[0].szName), "Next");
    text = std::string(kHead) + std::string(300, 'n') + "\t" + std::string(300, 'k') + "\t9\n";
    ASSERT_EQ(hintfiles::ReadFileList(text.data(), text.size(), files), 1);
    // This line has 603 bytes and keeps its number; now the fields set the limit, at 127
    // characters for the name and for the key.
    EXPECT_EQ(std::string(files[0].szName), std::string(127, 'n'));
    EXPECT_EQ(std::string(files[0].szKey), std::string(127, 'k'));
    std::string list = kHead;
    for (int i = 0; i < 25; ++i) list += "F" + std::to_string(i) + "\tf\t1\n";
    EXPECT_EQ(hintfiles::ReadFileList(list.data(), list.size(), files), 20);
}

TEST(HintFilesTest, CollationFoldsCaseFirstAndPutsDoubleByteCharactersAfterSingleBytes) {
    testsupport::CodePageScope cp(platform::CodePage::CP949);
    // By plain byte value "Banana" would come first, as B is 0x42 and a is 0x61.
    EXPECT_LT(hintfiles::Collate("apple", "Banana"), 0);
    EXPECT_LT(hintfiles::Collate("a", "ab"), 0);
    // Read as a signed char, 0xB0 is negative and would sort below "z"; the comparison has to
    // treat it as the start of a double-byte character.
    EXPECT_GT(hintfiles::Collate("\xB0\xA1", "z"), 0);
    EXPECT_LT(hintfiles::Collate("\xB0\xA1", "\xB0\xA2"), 0);
    EXPECT_EQ(hintfiles::Collate("same", "same"), 0);
}

}  // namespace
