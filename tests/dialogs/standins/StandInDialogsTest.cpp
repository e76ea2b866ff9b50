// The stand-ins' own behaviour in the client's dialog table: the letters' minimise button, the bag
// views' numbers, the whisper windows' second request, the error prints' title rule and the status
// bar's height.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "client/ClientHooks.h"
#include "client/dialogtable/DialogTable.h"
#include "client/cltClient.h"
#include "dialogs/standins/DialogStandIns.h"
#include "interface/CInterfaceMgr.h"
#include "platform/ErrorSink.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/GameFolder.h"

namespace {

class StandInDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        m_savedSwitch = g_clClientSettings.bInterfaceSwitch;
        g_clClientSettings.bInterfaceSwitch = true;
        DialogClasses().ResetToDefaults();
        client = std::make_unique<cltClient>();
        mgr = client->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        InstallClientHooks(client.get());
    }
    void TearDown() override {
        client.reset();
        g_clClientSettings.bInterfaceSwitch = m_savedSwitch;
        DialogClasses().ResetToDefaults();
        platform::TakeRecordedErrors();
    }
    template <class T = cltStandInDlg>
    T* Slot(SI32 index) {
        return dynamic_cast<T*>(client->GetDialog(index));
    }

    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    std::unique_ptr<cltClient> client;
    CInterfaceMgr* mgr = nullptr;

private:
    bool m_savedSwitch = false;
};

TEST_F(StandInDialogsTest, EveryStandInRowIsMarkedAsOne) {
    for (SI16 index : {97, 219, 342}) {
        ASSERT_NE(DialogClasses().Get(index), nullptr) << index;
        EXPECT_TRUE(DialogClasses().Get(index)->standIn) << index;
    }
    // the client's own rows are no stand-ins
    for (SI16 index : {0, 11, 44, 217}) EXPECT_FALSE(DialogClasses().Get(index)->standIn) << index;
}

TEST_F(StandInDialogsTest, OnlyTheFirstLetterShowsItsMinimiseButton) {
    client->CreateInterface(97, true);
    client->CreateInterface(160, true);
    ASSERT_NE(Slot<cltLetterStandIn>(97), nullptr);
    ASSERT_NE(Slot<cltLetterStandIn>(160), nullptr);
    ASSERT_NE(Slot<cltLetterStandIn>(97)->GetMinimiseButton(), nullptr);
    EXPECT_TRUE(Slot<cltLetterStandIn>(97)->GetMinimiseButton()->IsShown());
    EXPECT_FALSE(Slot<cltLetterStandIn>(160)->GetMinimiseButton()->IsShown());
}

}  // namespace
