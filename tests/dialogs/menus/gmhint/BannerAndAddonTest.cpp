// The opening banner: its table's rows, the audience rule of run mode 4, the button row, web pages
// through the opener only, the 200 ms return to the front; and the add-on window's page, opened only
// when the edition sets one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/ClientHooks.h"
#include "dialogs/menus/MenusFamily.h"
#include "dialogs/menus/hint/CNOpeningBannerDlg.h"
#include "dialogs/standins/EntryDialogStandIns.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceMgr.h"
#include "platform/ErrorSink.h"
#include "platform/UrlOpener.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/menus/gmhint/GMHintLayouts.h"

namespace {

std::string Row(int i, int selector, const std::string& address = "") {
    return "Pic" + std::to_string(i) + ".SPR\t" + (address.empty() ? "https://example.org/" + std::to_string(i) : address) +
           "\t" + std::to_string(selector);
}

// Prepares a client with the menu dialogs, one text row and both layouts, but no banner table: a
// test writes that itself through Table before it calls Banner.
class BannerAndAddonTest : public testsupport::ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        RegisterMenusDialogClasses(DialogClasses());
        InstallClientHooks(client.get());
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        texts += "6235\tget the add-on\tget the add-on\tget the add-on\tget the add-on\tget the add-on\n";
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        client->uiServiceArea = ConstServiceArea_English;  // the table comes from the container
        client->siProgramMode = 2;
        gmhinttest::WriteLayout(gmhinttest::OpeningBannerLayout());
        gmhinttest::WriteLayout(gmhinttest::DownloadAddonLayout());
        auto opener = std::make_unique<platform::RecordingUrlOpener>();
        // Ownership moves to the platform on the next line; the raw pointer stays usable until
        // TearDown installs another opener.
        urls = opener.get();
        platform::InstallUrlOpener(std::move(opener));
        // Drops errors recorded during the preparation, so a test counts only its own.
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        platform::InstallUrlOpener(nullptr);
        // The page address is shared by all add-on windows and would otherwise carry over into the
        // next test.
        CNDownloadAddonDlg::DownloadPage().clear();
        ActionFixture::TearDown();
    }
    // Creating the dialog also loads the table. The result is null when no dialog of this type is
    // registered under the index, and a dialog without banners is still returned, with m_bCreated
    // false.
    CNOpeningBannerDlg* Banner() {
        client->CreateInterface(CNOpeningBannerDlg::kIndex, false);
        return dynamic_cast<CNOpeningBannerDlg*>(client->GetDialog(CNOpeningBannerDlg::kIndex));
    }
    static void Table(const std::vector<std::string>& rows) {
        gmhinttest::WriteBannerTable(rows, testsupport::FileForm::Container);
    }
    platform::RecordingUrlOpener* urls = nullptr;
};

TEST_F(BannerAndAddonTest, AMissingTableShowsTheErrorAndNoWindow) {
    CNOpeningBannerDlg* b = Banner();
    ASSERT_NE(b, nullptr);
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "Error");
    EXPECT_EQ(errors[0].text, "Opening Banner Load Error");
    // The dialog object exists even after the failed load; only its window was not built.
    EXPECT_FALSE(b->m_bCreated);
    EXPECT_EQ(b->GetCount(), 0);
}

TEST_F(BannerAndAddonTest, TheLoginRoadsStandInsOpenTheRealBanner) {
    Table({Row(0, 0)});
    cltEntryDialogStandIns(*client).OpenOpeningBanner();
    auto* b = dynamic_cast<CNOpeningBannerDlg*>(client->GetDialog(CNOpeningBannerDlg::kIndex));
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->m_bCreated);
    EXPECT_EQ(b->GetCount(), 1);
}

TEST_F(BannerAndAddonTest, AnEmptyTableShowsNoWindowAndNoError) {
    // The row has an empty picture name and therefore gives no banner. Unlike a missing table,
    // this is not reported as an error.
    Table({"\thttps://example.org/none\t0"});
    CNOpeningBannerDlg* b = Banner();
    EXPECT_FALSE(b->m_bCreated);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

// Rows past the fifth are dropped. Five buttons of 30 pixels that end at 690 start at 540, and the
// last one stands at 660.
TEST_F(BannerAndAddonTest, SevenRowsGiveFiveBannersWithButtonsEndingAt690) {
    std::vector<std::string> rows;
    for (int i = 0; i < 7; ++i) rows.push_back(Row(i, 0));
    Table(rows);
    CNOpeningBannerDlg* b = Banner();
    ASSERT_TRUE(b->m_bCreated);
    EXPECT_TRUE(b->m_bShow);
    EXPECT_TRUE(b->m_bTopMost);
    ASSERT_EQ(b->GetCount(), 5);
    for (SI32 i = 0; i < 5; ++i) {
        ASSERT_NE(b->GetButton(i), nullptr);
        EXPECT_EQ(b->GetButton(i)->m_siId, CNOpeningBannerDlg::ID_FIRST_BUTTON + i);
        EXPECT_EQ(b->GetButton(i)->m_siX, 540 + 30 * i);
        // Each button takes four consecutive image frames, so button 3 starts at frame 12.
        EXPECT_EQ(b->GetButton(i)->m_siImageFrame, 4 * i);
    }
    EXPECT_EQ(b->GetButton(4)->m_siX + b->GetButton(4)->m_siWidth, 690);
    EXPECT_EQ(b->GetButton(4)->m_siY, 520);
    // A button click only changes the current banner; the address is opened by the click on the
    // picture, and it must be that of banner 3.
    b->OnControl(EVENT_BUTTON_CLICKED, CNOpeningBannerDlg::ID_FIRST_BUTTON + 3);
    EXPECT_EQ(b->GetCurrent(), 3);
    EXPECT_STREQ(b->GetPicture()->m_szImageFile, "Pic3.SPR");
    b->OnControl(EVENT_IMAGESTATIC_LBUTTONUP, CNOpeningBannerDlg::ID_PICTURE);
    EXPECT_EQ(urls->opened, (std::vector<std::string>{"https://example.org/3"}));
}

TEST_F(BannerAndAddonTest, RunModeFourTakesOnlyTheRowsOfThePublisherMode) {
    // The selectors alternate 1, 0, 1, 0. In run mode 4 a row is taken when its selector equals
    // the publisher mode, so mode 0 keeps Pic1 and Pic3 and mode 2 keeps nothing; run mode 2
    // ignores the selector.
    Table({Row(0, 1), Row(1, 0), Row(2, 1), Row(3, 0)});
    const struct {
        SI32 runMode;
        SI16 publisher;
        std::vector<std::string> pictures;
    } cases[] = {{4, 0, {"Pic1.SPR", "Pic3.SPR"}},
                 {4, 1, {"Pic0.SPR", "Pic2.SPR"}},
                 {4, 2, {}},
                 {2, 0, {"Pic0.SPR", "Pic1.SPR", "Pic2.SPR", "Pic3.SPR"}}};
    for (const auto& c : cases) {
        client->siRunMode = c.runMode;
        client->siQuillmartJPMode = c.publisher;
        // A new dialog for each case starts with an empty list. LoadBanners reads the table
        // without building a window, and returns true even when no row fits.
        CNOpeningBannerDlg b;
        ASSERT_TRUE(b.LoadBanners());
        std::vector<std::string> got;
        for (SI32 i = 0; i < b.GetCount(); ++i) got.emplace_back(b.GetBanner(i).szPicture);
        EXPECT_EQ(got, c.pictures) << c.runMode << " " << c.publisher;
    }
}

TEST_F(BannerAndAddonTest, OnlyWebAddressesAreOpenedAndTheWindowReturnsToTheFront) {
    Table({Row(0, 0, "javascript:alert(1)")});
    CNOpeningBannerDlg* b = Banner();
    ASSERT_TRUE(b->m_bCreated);
    // The address is loaded and the banner is shown as usual; the scheme is refused only at the
    // click.
    b->OnControl(EVENT_IMAGESTATIC_LBUTTONUP, CNOpeningBannerDlg::ID_PICTURE);
    EXPECT_TRUE(urls->opened.empty());
    EXPECT_EQ(b->m_uiActionInterval, 200u);
    EXPECT_TRUE(b->m_bActionTimer);
    client->CreateInterface(CNDownloadAddonDlg::kIndex, false);  // another window in front
    // The top-most flag is taken off so that the other window can really come to the front; the
    // assertion below proves that it did before Action is tried.
    b->SetTopMost(false);
    auto* manager = MainManager<CInterfaceMgr>(client);
    manager->BringToFront(client->GetDialog(CNDownloadAddonDlg::kIndex));
    ASSERT_NE(manager->GetFront(), b);
    // Action is called directly instead of waiting for the 200 ms timer.
    b->Action();
    EXPECT_EQ(manager->GetFront(), b);
}

TEST_F(BannerAndAddonTest, TheAddonWindowExplainsAndOpensOnlyASetWebPage) {
    client->CreateInterface(CNDownloadAddonDlg::kIndex, false);
    auto* d = dynamic_cast<CNDownloadAddonDlg*>(client->GetDialog(CNDownloadAddonDlg::kIndex));
    ASSERT_NE(d, nullptr);
    // The explanation is the text of key 6235 written in SetUp.
    EXPECT_STREQ(d->GetExplain()->GetText(), "get the add-on");
    d->OnControl(EVENT_BUTTON_CLICKED, CNDownloadAddonDlg::ID_DOWNLOAD);
    EXPECT_TRUE(urls->opened.empty());
    // An address that is set but does not lead to the web is treated like an empty one: the click
    // opens nothing.
    CNDownloadAddonDlg::DownloadPage() = "file:///etc/passwd";
    d->OnControl(EVENT_BUTTON_CLICKED, CNDownloadAddonDlg::ID_DOWNLOAD);
    EXPECT_TRUE(urls->opened.empty());
    CNDownloadAddonDlg::DownloadPage() = "https://example.org/addon";
    // The list holds exactly one entry, which also shows that the two earlier clicks left nothing
    // behind.
    d->OnControl(EVENT_BUTTON_CLICKED, CNDownloadAddonDlg::ID_DOWNLOAD);
    EXPECT_EQ(urls->opened, (std::vector<std::string>{"https://example.org/addon"}));
}

}  // namespace
