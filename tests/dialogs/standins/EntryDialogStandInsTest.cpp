// The login road's stand-ins as the program runs them: the login dialog's submit at the start and its
// boxes, the world list's own choice, the character select that never enters, and the notices that
// keep only what they show; each shown in the client's dialog table.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/NClientSettings.h"
#include "NLib/NWorldList.h"
#include "client/cltClient.h"
#include "common/protocol/FrontMsg.h"
#include "dialogs/standins/EntryDialogStandIns.h"
#include "interface/CDialogController.h"
#include "platform/ErrorSink.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/GameFolder.h"

namespace {

constexpr SI16 kLoginDialog = 47;
constexpr SI16 kWorldListDialog = 42;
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
        client.reset();
        g_clClientSettings.bInterfaceSwitch = m_savedSwitch;
        platform::TakeRecordedErrors();
    }
    // The client's own entry dialogs: the maker the program root installs.
    cltEntryDialogStandIns* StandIns() { return dynamic_cast<cltEntryDialogStandIns*>(&client->GetEntryDialogs()); }
    bool TableShows(SI16 index) const { return client->GetDialog(index) && client->GetDialog(index)->IsShown(); }
    void Worlds(const std::vector<const char*>& names) {
        NWorldList server;
        for (size_t i = 0; i < names.size(); ++i) {
            sWorldInfo w{};
            std::memcpy(w.szName, names[i], std::strlen(names[i]));
            std::memcpy(w.szIP, "127.0.0.1", 9);
            w.uiPort = static_cast<UI16>(6001 + i);
            server.SetRecord(static_cast<SI32>(i + 1), w);
        }
        std::vector<UI8> msg(NWorldList::kMaxListMsgSize);
        ASSERT_GT(server.BuildList(FRONTMSG_WORLDLIST, msg.data(), msg.size()), 0u);
        ASSERT_TRUE(client->clWorldList.LoadList(msg.data()));
    }

    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    std::unique_ptr<cltClient> client;

private:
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

TEST_F(EntryStandInsTest, TheWorldListEntersTheFirstWorldAndHidesOrStaysShownWithoutOne) {
    cltEntryDialogStandIns* list = StandIns();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->WorldListExists());
    list->ShowWorldList();  // the client has no world
    EXPECT_TRUE(list->IsWorldListShown());
    EXPECT_TRUE(TableShows(kWorldListDialog));
    EXPECT_STREQ(client->szSelectedWorldName, "");

    Worlds({"Ashfall", "Brightwater"});
    list->ShowWorldList();
    EXPECT_FALSE(list->IsWorldListShown());
    EXPECT_FALSE(TableShows(kWorldListDialog));
    EXPECT_STREQ(client->szSelectedWorldName, "Ashfall");
    EXPECT_STREQ(client->szGameServerIP, "127.0.0.1");
    EXPECT_EQ(client->uiGameServerPort, 6001);
    list->OpenOpeningBanner();  // nothing to open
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
