// The login road's stand-ins as the program runs them: the notices that keep only what they show,
// built in the client's dialog table; the login road's own dialogs are not there.
#include <gtest/gtest.h>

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
#include "common/records/DialogIndexMenus.h"

namespace {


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
        // Takes the recorded errors out, so that none is left for the next test.
        platform::TakeRecordedErrors();
    }
    // The stand-ins as the program root's maker wraps them.
    cltEntryDialogStandIns* StandIns() {
        // Made at the first call and kept, so later calls in a test see the same texts.
        if (!m_standIns) m_standIns = MakeEntryDialogStandIns(*client);
        return dynamic_cast<cltEntryDialogStandIns*>(m_standIns.get());
    }

    // Members are destroyed in reverse order, so the folder and the code page outlast the client.
    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    std::unique_ptr<cltClient> client;

private:
    std::unique_ptr<cltEntryDialogs> m_standIns;
    bool m_savedSwitch = false;
};

TEST_F(EntryStandInsTest, TheLoginRoadsDialogsAndTheGamePanelsAreNotThere) {
    cltEntryDialogStandIns* select = StandIns();
    ASSERT_NE(select, nullptr);
    // Asking for the character selection builds nothing, and the results read afterwards stay
    // false and 0.
    select->CreateCharSelect();
    EXPECT_FALSE(select->CharSelectExists());
    EXPECT_FALSE(select->TakeCharSelectEnter());
    EXPECT_EQ(select->TakeLoginResult(), 0);

    for (SI32 index : {13, 193, 194, 195, 277, 279}) {
        // Showing a panel leaves it absent, so the caller must not expect it to exist afterwards.
        select->ShowPanel(index);
        EXPECT_FALSE(select->PanelExists(index)) << index;
        EXPECT_FALSE(select->IsPanelShown(index)) << index;
    }
}

TEST_F(EntryStandInsTest, TheNoticesShowTheLastTextGivenAndTheNotifyBoxIsBuilt) {
    cltEntryDialogStandIns* notices = StandIns();
    ASSERT_NE(notices, nullptr);
    // Fifty notices in a row replace one another, so only the one numbered 49 is kept.
    for (int i = 0; i < 50; ++i) notices->ShowNotifyText("T836", ("notice " + std::to_string(i)).c_str());
    EXPECT_EQ(notices->GetNotifyTitle(), "T836");
    EXPECT_EQ(notices->GetNotifyText(), "notice 49");
    EXPECT_NE(client->GetDialog(DLG_NOTIFYMSG), nullptr);
    // Null is taken as an empty text and clears both strings instead of keeping the old ones.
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
