// The login road's stand-ins as the program runs them: the login dialog's submit at the start and its
// boxes, the character select that never enters, and the notices that
// keep only what they show; each shown in the client's dialog table.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/NClientSettings.h"
#include "client/cltClient.h"
#include "dialogs/standins/EntryDialogStandIns.h"
#include "interface/CDialogController.h"
#include "platform/ErrorSink.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/GameFolder.h"

namespace {

constexpr SI16 kLoginDialog = 47;
constexpr SI16 kCharSelectDialog = 49;
constexpr SI16 kNotifyDialog = 16;

class EntryStandInsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        m_savedSwitch = g_clClientSettings.bInterfaceSwitch;
        g_clClientSettings.bInterfaceSwitch = true;
        client = std::make_unique<cltClient>();
    }
    void TearDown() override {
        m_standIns.reset();
        client.reset();
        g_clClientSettings.bInterfaceSwitch = m_savedSwitch;
        platform::TakeRecordedErrors();
    }
    // The stand-ins as the program root's maker wraps them.
    cltEntryDialogStandIns* StandIns() {
        if (!m_standIns) m_standIns = MakeEntryDialogStandIns(*client);
        return dynamic_cast<cltEntryDialogStandIns*>(m_standIns.get());
    }
    bool TableShows(SI16 index) const { return client->GetDialog(index) && client->GetDialog(index)->IsShown(); }

    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    std::unique_ptr<cltClient> client;

private:
    std::unique_ptr<cltEntryDialogs> m_standIns;
    bool m_savedSwitch = false;
};

TEST_F(EntryStandInsTest, TheLoginSubmitsOnceAtTheStartAndAStatusShowsItUnlessTheClientHoldsCredentials) {
    cltEntryDialogStandIns* login = StandIns();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->TakeLoginResult(), 1);
    EXPECT_EQ(login->TakeLoginResult(), 0);
    EXPECT_EQ(login->TakeLoginResult(), 0);

    login->ShowLogin();
    EXPECT_TRUE(login->IsLoginShown());
    EXPECT_TRUE(TableShows(kLoginDialog));
    login->HideLogin();
    EXPECT_FALSE(login->IsLoginShown());
    EXPECT_FALSE(TableShows(kLoginDialog));
    ASSERT_NE(client->GetDialog(kLoginDialog), nullptr);  // hidden, not deleted

    // the client holds an account and a password: the status line is ignored
    std::strcpy(client->szAccount, "player");
    std::strcpy(client->szPassword, "secret");
    login->SetLoginStatus("T926");
    EXPECT_FALSE(login->IsLoginShown());
    EXPECT_FALSE(TableShows(kLoginDialog));
    client->szPassword[0] = 0;
    login->SetLoginStatus("T928");
    EXPECT_TRUE(login->IsLoginShown());
    EXPECT_TRUE(TableShows(kLoginDialog));
}

TEST_F(EntryStandInsTest, TheBoxesGiveWhatTheyShowCutTo19Characters) {
    cltEntryDialogStandIns* login = StandIns();
    ASSERT_NE(login, nullptr);
    char account[cltEntryDialogs::kLoginTextSize];
    char password[cltEntryDialogs::kLoginTextSize];
    std::memset(account, 'x', sizeof account);
    std::memset(password, 'x', sizeof password);
    login->GetLoginAccount(account);
    login->GetLoginPassword(password);
    EXPECT_STREQ(account, "");  // nothing typed
    EXPECT_STREQ(password, "");

    struct Case {
        const char* shown;
        std::string given;
    } cases[] = {{"webuser", "webuser"}, {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrs"}, {nullptr, ""}};
    for (const Case& c : cases) {
        login->SetLoginAccountBox(c.shown);
        login->SetLoginPasswordBox(c.shown);
        login->GetLoginAccount(account);
        login->GetLoginPassword(password);
        EXPECT_EQ(std::string(account), c.given);
        EXPECT_EQ(std::string(password), c.given);
    }
}


TEST_F(EntryStandInsTest, TheCharacterSelectIsBuiltAndNeverEntersAndTheGamePanelsAreNotThere) {
    cltEntryDialogStandIns* select = StandIns();
    ASSERT_NE(select, nullptr);
    EXPECT_FALSE(select->CharSelectExists());
    select->CreateCharSelect();
    EXPECT_TRUE(select->CharSelectExists());
    EXPECT_NE(client->GetDialog(kCharSelectDialog), nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(select->TakeCharSelectEnter());

    for (SI32 index : {13, 193, 194, 195, 277, 279}) {
        select->ShowPanel(index);
        EXPECT_FALSE(select->PanelExists(index)) << index;
        EXPECT_FALSE(select->IsPanelShown(index)) << index;
    }
}

TEST_F(EntryStandInsTest, TheNoticesShowTheLastTextGivenAndTheNotifyBoxIsBuilt) {
    cltEntryDialogStandIns* notices = StandIns();
    ASSERT_NE(notices, nullptr);
    for (int i = 0; i < 50; ++i) notices->ShowNotifyText("T836", ("notice " + std::to_string(i)).c_str());
    EXPECT_EQ(notices->GetNotifyTitle(), "T836");
    EXPECT_EQ(notices->GetNotifyText(), "notice 49");
    EXPECT_NE(client->GetDialog(kNotifyDialog), nullptr);
    notices->ShowNotifyText(nullptr, nullptr);
    EXPECT_EQ(notices->GetNotifyTitle(), "");
    EXPECT_EQ(notices->GetNotifyText(), "");

    notices->ShowAdminNotice("first");
    notices->ShowAdminNotice("second");
    EXPECT_EQ(notices->GetAdminNoticeText(), "second");
    notices->ShowAdminNotice(nullptr);
    EXPECT_EQ(notices->GetAdminNoticeText(), "");
}

}  // namespace
