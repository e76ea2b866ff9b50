// The dialog table and its factory, on recording dialogs and an interface manager.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "client/ClientHooks.h"
#include "client/dialogtable/DialogTable.h"
#include "client/cltClient.h"
#include "common/characters/cltCharManager.h"
#include "interface/CInterfaceMgr.h"
#include "platform/ErrorSink.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/GameFolder.h"
#include "tests/support/RecordingDialogs.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexSocial.h"

namespace {

using testsupport::RecordingPanel;

// A plain recording panel at the index of the row being built.
template <SI16 kIndex>
CDialogBase* MakePanelAt() {
    // The maker in a row takes no arguments, so the index is bound as a template argument:
    // MakePanelAt<DLG_EXIT> and MakePanelAt<DLG_LOGIN> are two separate functions.
    return new RecordingPanel(kIndex);
}

// Runs a test on a table of recording dialogs with a new client and interface manager. The table,
// the interface switch and the recorded errors are global and outlive a test, so TearDown resets
// them; a test may therefore replace rows or turn the switch off without cleaning up itself.
class DialogTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        m_savedSwitch = g_clClientSettings.bInterfaceSwitch;
        // With the switch off the status bar's row builds nothing, so it is on by default here and
        // the old value is kept for TearDown.
        g_clClientSettings.bInterfaceSwitch = true;
        DialogClasses().ResetToDefaults();
        testsupport::RegisterRecordingDialogs();
        // These two rows are set after the recording dialogs are registered, because a later Set
        // replaces what a row held.
        DialogClasses().Set(DLG_EXIT, {&MakePanelAt<DLG_EXIT>, nullptr, nullptr});
        DialogClasses().Set(DLG_LOGIN, {&MakePanelAt<DLG_LOGIN>, nullptr, nullptr});
        client = std::make_unique<cltClient>();
        // The fixture keeps a borrowed pointer to the manager it hands to the client; it must not
        // be used once the client is reset.
        mgr = client->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        InstallClientHooks(client.get());
    }
    void TearDown() override {
        // The client goes before the table is reset, so its dialogs are gone while the rows they
        // were built from still stand.
        client.reset();
        g_clClientSettings.bInterfaceSwitch = m_savedSwitch;
        DialogClasses().ResetToDefaults();
        platform::TakeRecordedErrors();
    }
    // The player's characters of ids 1 and 2, as the links bind them.
    void AddOwnCharacter() {
        client->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        client->InitNetwork();
        client->SetupMyChars();
        // A failed ASSERT leaves this helper and not the calling test, which would run on and fail
        // at its own checks.
        ASSERT_NE(MainManager<cltCharManager>(client)->GetChar(1), nullptr);
    }
    // Yields null both for an empty slot and for a dialog of another class, so a non-null result
    // proves that the slot is filled and that its class is T.
    template <class T = RecordingPanel>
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

TEST(DialogRows, TheTableNames315ClassesAndLeaves74RowsEmpty) {
    // 315 named rows and 74 empty ones make 389, so the valid indices run from 0 to 388; 389 and
    // -1 below lie just outside and give a row without a class name.
    EXPECT_EQ(CountDialogRows(true), 315);
    EXPECT_EQ(CountDialogRows(false), 74);
    EXPECT_STREQ(GetDialogRow(0).className, "CMsgBoxDlg");
    EXPECT_STREQ(GetDialogRow(388).className, "CNGuildHutmapRequestDlg");
    EXPECT_EQ(GetDialogRow(389).className, nullptr);
    EXPECT_EQ(GetDialogRow(-1).className, nullptr);
    EXPECT_EQ(GetDialogRow(13).gate, eDialogGate::InterfaceSwitch);
    EXPECT_EQ(GetDialogRow(219).step, eDialogStep::Hide);
    EXPECT_EQ(GetDialogRow(32).gate, eDialogGate::OwnCharacter);
    // The whisper mark is tested at 139, at 148 and just past it at 149.
    EXPECT_TRUE(GetDialogRow(139).whisper && GetDialogRow(148).whisper && !GetDialogRow(149).whisper);
}

TEST_F(DialogTableTest, OutOfRangeEmptyAndUnbuiltRowsDoNothing) {
    // 389 and -1 lie just past the two ends of the table; the other three indices are inside it
    // and still leave their slots null.
    for (SI16 index : {389, -1, 14, 194, 385}) {  // 385: a class not built yet
        client->CreateInterface(index, true);
        EXPECT_EQ(client->GetDialog(index), nullptr) << index;
    }
    EXPECT_EQ(mgr->GetFront(), nullptr);
}

TEST_F(DialogTableTest, ASecondRequestCallsCreateAgainAndTheLastKeepFlagHolds) {
    client->CreateInterface(DLG_LOGIN, true);
    RecordingPanel* login = Slot(47);
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->m_bKeepOnCloseAll);
    EXPECT_EQ(login->m_siDialogId, 47);
    EXPECT_TRUE(mgr->IsDialog(login));
    client->CreateInterface(DLG_LOGIN, false);
    // The same pointer shows that the second request reuses the object, so Create has now run
    // twice on it.
    EXPECT_EQ(Slot(47), login);
    EXPECT_EQ(login->siCreateCalls, 2);
    EXPECT_FALSE(login->m_bKeepOnCloseAll);
}

TEST_F(DialogTableTest, TheSoundOptionsWaitForThePlayersCharacter) {
    // Row 32 has the OwnCharacter gate. The request made too early leaves the slot empty, so it is
    // repeated once the characters are bound.
    client->CreateInterface(DLG_SOUNDONOFF, true);
    EXPECT_EQ(client->GetDialog(DLG_SOUNDONOFF), nullptr);
    AddOwnCharacter();
    client->CreateInterface(DLG_SOUNDONOFF, true);
    EXPECT_NE(Slot<testsupport::RecordingSoundOnOff>(32), nullptr);
}

TEST_F(DialogTableTest, TheInterfaceSwitchGatesTheStatusBarWhichIsBuiltHidden) {
    g_clClientSettings.bInterfaceSwitch = false;
    client->CreateInterface(DLG_STATUSBAR, true);
    EXPECT_EQ(client->GetDialog(DLG_STATUSBAR), nullptr);
    // Without a status bar the height is 0; below, the built bar reports its full height although
    // it is still hidden.
    EXPECT_EQ(client->GetStatusBarHeight(), 0);
    g_clClientSettings.bInterfaceSwitch = true;
    client->CreateInterface(DLG_STATUSBAR, true);
    ASSERT_NE(client->GetDialog(DLG_STATUSBAR), nullptr);
    EXPECT_TRUE(client->GetDialog(DLG_STATUSBAR)->m_bCreated);
    EXPECT_FALSE(client->IsDialogShown(DLG_STATUSBAR));
    EXPECT_EQ(client->GetStatusBarHeight(), testsupport::RecordingStatusBar::kHeight);
}

TEST_F(DialogTableTest, DestroyingEmptiesTheSlotAndANewRequestBuildsAnew) {
    client->CreateInterface(DLG_PARTY, false);
    CDialogBase* party = client->GetDialog(DLG_PARTY);
    ASSERT_NE(party, nullptr);
    client->DestroyInterface(party);
    EXPECT_EQ(client->GetDialog(DLG_PARTY), nullptr);
    EXPECT_EQ(mgr->GetFront(), nullptr);
    client->CreateInterface(DLG_PARTY, false);
    ASSERT_NE(Slot(30), nullptr);
    // A count of 1 marks a new object, where a reused one would show 2. The pointers are not
    // compared, since the allocator may hand out the freed address again.
    EXPECT_EQ(Slot(30)->siCreateCalls, 1);
}

TEST_F(DialogTableTest, DestroyingTheFocusDialogLeavesNoFocus) {
    client->CreateInterface(DLG_PARTY, false);
    client->CreateInterface(DLG_NOTIFYMSG, false);
    CDialogBase* party = client->GetDialog(DLG_PARTY);
    mgr->BringToFront(party);
    ASSERT_EQ(mgr->GetFocusDialog(), party);
    client->DestroyInterface(party);
    // The focus becomes null and does not pass to the notify dialog, which is still in its slot.
    EXPECT_EQ(mgr->GetFocusDialog(), nullptr);
    EXPECT_NE(client->GetDialog(DLG_NOTIFYMSG), nullptr);
}

TEST_F(DialogTableTest, ADialogTheTableDoesNotHoldIsNotDeleted) {
    // An object on the stack, which must not reach delete; the null pointer after it has to be
    // accepted as well.
    CDialogBase outside;
    client->DestroyInterface(&outside);
    client->DestroyInterface(nullptr);
    client->CreateInterface(DLG_EXIT, false);
    RecordingPanel foreign(22);  // same index, another object
    client->DestroyInterface(&foreign);
    // The slot survives because the index alone is not enough: the dialog passed in must be the
    // very object the table holds.
    EXPECT_NE(client->GetDialog(DLG_EXIT), nullptr);
}

TEST_F(DialogTableTest, EmptyDialogsAreConstructedButNotBuilt) {
    for (SI16 index : {44, 105, 136, 196}) {
        client->CreateInterface(index, true);
        ASSERT_NE(client->GetDialog(index), nullptr) << index;
        // The object and its keep flag are there, but it has not been created, so a filled slot
        // does not imply m_bCreated.
        EXPECT_FALSE(client->GetDialog(index)->m_bCreated) << index;
        EXPECT_TRUE(client->GetDialog(index)->m_bKeepOnCloseAll) << index;
    }
}

TEST_F(DialogTableTest, ALayerAboveReplacesAClass) {
    // Static, because a lambda with captures would not convert to the plain function pointer that
    // the row takes.
    static SI32 built = 0;
    DialogClasses().Set(DLG_CHARSTATUS, {[]() -> CDialogBase* {
                                 ++built;
                                 return new RecordingPanel(DLG_CHARSTATUS);
                             },
                             nullptr, nullptr});
    client->CreateInterface(DLG_CHARSTATUS, true);
    EXPECT_EQ(built, 1);
    EXPECT_NE(client->GetDialog(DLG_CHARSTATUS), nullptr);
}

TEST_F(DialogTableTest, TheStartUpDialogsAreKeptOnClosingAll) {
    // The sound options, 32, are among the start-up dialogs and need the player's character, so it
    // is bound first; 13 relies on the interface switch from SetUp.
    AddOwnCharacter();
    client->CreateStartupDialogs();
    for (SI16 index : {13, 16, 32, 42, 47, 238, 239, 240}) {
        ASSERT_NE(client->GetDialog(index), nullptr) << index;
        EXPECT_TRUE(client->GetDialog(index)->m_bKeepOnCloseAll) << index;
    }
    EXPECT_EQ(client->GetDialog(DLG_SELECTCHAR), nullptr);  // not among them
    // the emoticon picker deletes itself without an emoticon table; closing all adds nothing
    const size_t queued = mgr->QueuedDeleteCount();
    mgr->CloseAll();
    EXPECT_EQ(mgr->QueuedDeleteCount(), queued);
    EXPECT_FALSE(client->IsDialogShown(DLG_LOGIN));
}

// A message box that records the requests it is shown.
struct RecordingMsgBox : RecordingPanel, CMsgBoxTarget {
    RecordingMsgBox() : RecordingPanel(DLG_MSGBOX0) {}
    void SetUp(const sMsgBox& request, const UI8*, SI16 dataLength) override {
        ++shown;
        lastLength = dataLength;
        text = request.szText;
    }
    // Static, because the table's maker creates the box and the test holds no pointer to it. The
    // values last beyond a test, so the count is set to 0 before use.
    static inline SI32 shown = 0;
    static inline SI16 lastLength = 0;
    static inline std::string text;
};

TEST_F(DialogTableTest, MessageBoxesTakeRequestsShorterThan256Bytes) {
    DialogClasses().Set(DLG_MSGBOX0, {[]() -> CDialogBase* { return new RecordingMsgBox(); }, nullptr, nullptr});
    RecordingMsgBox::shown = 0;
    sMsgBox box{};
    RecordingPanel owner(16);
    box.Set(&owner, "title", "text", 0, 1);
    UI8 data[256] = {};
    // The limit lies between 255 and 256 bytes of data: 256 is refused and 255 is passed on whole.
    // A null request is dropped too, whatever its length.
    client->PushMsgBox(&box, data, 256);
    client->PushMsgBox(nullptr, data, 10);
    EXPECT_EQ(RecordingMsgBox::shown, 0);
    client->PushMsgBox(&box, data, 255);
    EXPECT_EQ(RecordingMsgBox::shown, 1);
    EXPECT_EQ(RecordingMsgBox::lastLength, 255);
    EXPECT_EQ(RecordingMsgBox::text, "text");
}

}  // namespace
