// The stand-ins' own behaviour in the client's dialog table: the bag views' numbers, the whisper
// windows' second request, the error prints' title rule and the status bar's height.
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
#include "dialogs/standins/WorldDialogStandIns.h"
#include "interface/CButton.h"
#include "interface/CInterfaceMgr.h"
#include "platform/UiMsg.h"
#include "platform/ErrorSink.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/GameFolder.h"
#include "common/records/DialogIndexCore.h"

namespace {

class StandInDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        m_savedSwitch = g_clClientSettings.bInterfaceSwitch;
        g_clClientSettings.bInterfaceSwitch = true;
        // The dialog class table is shared between tests. It is reset before the client is built
        // and again after the client is gone, so no changed row carries over.
        DialogClasses().ResetToDefaults();
        client = std::make_unique<cltClient>();
        mgr = client->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        // The hooks get the client's address, so they are installed once the client and its
        // interface manager exist.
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
    // A plain pointer to the manager installed in the client. Tests use it for key messages and
    // delete passes.
    CInterfaceMgr* mgr = nullptr;

private:
    bool m_savedSwitch = false;
};

TEST_F(StandInDialogsTest, EveryStandInRowIsMarkedAsOne) {
    for (SI16 index : {182, 310}) {
        // Stops the test when a row is missing, since the next line reads through the pointer.
        ASSERT_NE(DialogClasses().Get(index), nullptr) << index;
        EXPECT_TRUE(DialogClasses().Get(index)->standIn) << index;
    }
    // the client's own rows are no stand-ins
    for (SI16 index : {0, 11, 44, 217}) EXPECT_FALSE(DialogClasses().Get(index)->standIn) << index;
}

}  // namespace

TEST_F(StandInDialogsTest, AStandInThePlayerOpenedClosesByItsButtonAndByEscape) {
    // Runs the same check twice, once with the close button and once with Escape. Each round must
    // leave the slot empty, so that the next CreateInterface builds a new dialog.
    for (const bool escape : {false, true}) {
        client->CreateInterface(DLG_MINE, false);
        CDialogBase* dialog = client->GetDialog(DLG_MINE);
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->GetCloseButton(), nullptr);
        if (escape) {
            mgr->BringToFront(dialog);  // it has the focus
            // MsgProc takes the key and the second parameter by address, so both need variables of
            // their own.
            uintptr_t key = platform::VK_ESCAPE;
            intptr_t none = 0;
            EXPECT_TRUE(mgr->MsgProc(platform::WM_KEYDOWN, &key, &none));  // the game does not see it
        } else {
            // Sends the click as the button itself would, with the button as the sender.
            dialog->Notify(EVENT_BUTTON_CLICKED, 1, dialog->GetCloseButton());
        }
        // Closing only requests the removal. The slot becomes empty in this pass, so the check
        // must come after it.
        mgr->ProcessDeletes();
        EXPECT_EQ(client->GetDialog(DLG_MINE), nullptr) << escape;
    }
}
