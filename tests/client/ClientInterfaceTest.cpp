/*
 * Checks how the interface manager is tied to the client, its window and the window procedure. The
 * screen area test needs just a bare manager; the others share a fixture that builds a recording
 * client over a null window, creates the interface and then installs the client's hooks. From
 * there messages go in through MainWndProc, and the manager offers them to its dialogs before the
 * client acts on them. A small dialog that records its callbacks shows who received what, and a
 * fake clock keeps the timers predictable.
 */
#include <gtest/gtest.h>

#include <vector>

#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "client/ClientHooks.h"
#include "client/dialogtable/ClientInterface.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexMenus.h"
#include "client/frame/MainWindow.h"
#include "client/StartUp.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CMsgBoxDlg.h"
#include "interface/InterfaceScreen.h"
#include "platform/Clock.h"
#include "platform/NullWindow.h"
#include "tests/client/RecordingClient.h"

using namespace platform;
using testsupport::ClientRecord;
using testsupport::RecordingClient;

namespace {

TEST(ClientScreenArea, FollowsTheScreenMode) {
    struct Case {
        SI32 mode;
        bool fullScreen;
        sScreenRect screen;
        sScreenRect inner;
    };
    // The inner area lies 80 inside the screen area on each side: 880 - 80 = 800 and 590 - 80 =
    // 510 in the first row. The full-screen flag matters in mode 2, where the width grows from
    // 1040 - 80 = 960 to 1104 - 80 = 1024. Mode 3 gives empty areas.
    const Case cases[] = {
        {1, false, {80, 67, 880, 590}, {160, 147, 800, 510}},
        {4, true, {80, 67, 880, 590}, {160, 147, 800, 510}},
        {2, false, {80, 40, 1040, 770}, {160, 120, 960, 690}},
        {2, true, {80, 40, 1104, 810}, {160, 120, 1024, 730}},
        {3, false, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& k : cases) {
        // A new manager for each case, so an area left by the previous mode can't pass for this
        // one's.
        CInterfaceMgr mgr;
        SetClientScreenArea(mgr, k.mode, k.fullScreen);
        const sScreenRect& s = mgr.GetScreenArea();
        const sScreenRect& in = mgr.GetInnerArea();
        EXPECT_EQ((std::vector<SI32>{s.left, s.top, s.right, s.bottom}),
                  (std::vector<SI32>{k.screen.left, k.screen.top, k.screen.right, k.screen.bottom}))
            << k.mode << k.fullScreen;
        EXPECT_EQ((std::vector<SI32>{in.left, in.top, in.right, in.bottom}),
                  (std::vector<SI32>{k.inner.left, k.inner.top, k.inner.right, k.inner.bottom}))
            << k.mode << k.fullScreen;
    }
}

class ClosableDialog : public CDialogBase {
public:
    ClosableDialog() {
        CreateDialog(20, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, 100, 100, 200, 100, true, false,
                     true, 0);
    }
    void Action() override { ++actions; }
    // The cast holds because this class alone registers the callback. Event and id share one
    // number: event 2 from id 5 would be 2005, and event 0 from id 0 is 0.
    static void Callback(CDialogController* d, SI32 event, SI32 id, CControllerObj*) {
        static_cast<ClosableDialog*>(d)->events.push_back(event * 1000 + id);
    }
    std::vector<SI32> events;
    int actions = 0;
};

class ClientInterfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The mode has to be set before CreateClientInterface, which takes the screen area from
        // it: mode 1 gives the bottom of 590 that the first test expects.
        g_clStartupValues.siScreenMode = 1;
        SetFakeClock(50000);
        client = new RecordingClient(record);
        client->pclWindow = &window;
        CreateClientInterface(client);
        InstallClientHooks(client);
    }
    void TearDown() override {
        // Does nothing when a test has already deleted the client and set the pointer to null.
        delete client;
        ClearFakeClock();
    }

    ClientRecord record;
    RecordingClient* client = nullptr;
    NullWindow window;
    // The exit dialog (22) the window procedure opens.
    bool ExitDialogShown() const { return client->IsDialogShown(DLG_EXIT); }
};

TEST_F(ClientInterfaceTest, TheManagerSeesTheWindowsMessagesFirst) {
    ASSERT_NE(MainManager<CInterfaceMgr>(client), nullptr);
    EXPECT_EQ(MainManager<CInterfaceMgr>(client)->GetScreenArea().bottom, 590);
    auto* dialog = new ClosableDialog();
    // ESC closes the focus dialog instead of opening the exit dialog
    MainWndProc(window, UiMsg{WM_KEYDOWN, VK_ESCAPE, 0});
    EXPECT_EQ(dialog->events, std::vector<SI32>{0});
    EXPECT_FALSE(ExitDialogShown());
    dialog->Show(false);
    MainWndProc(window, UiMsg{WM_KEYDOWN, VK_ESCAPE, 0});
    EXPECT_TRUE(ExitDialogShown());

    // outside the game the window's timer runs the dialogs' action timers
    dialog->m_bActionTimer = true;
    // The fake clock stands at 50000, so a last action at 0 is long enough ago for the timer to be
    // due.
    dialog->m_uiLastActionTime = 0;
    MainWndProc(window, UiMsg{WM_TIMER, 1, 0});
    EXPECT_EQ(dialog->actions, 1);
}

TEST_F(ClientInterfaceTest, TheCursorAndTheCaptureAreTheWindows) {
    auto* dialog = new ClosableDialog();
    // Dialogs are placed 80 right and 40 down of the window's own coordinates. The cursor at 70,
    // 110 therefore counts as 150, 150, inside the dialog at 100, 100, while 10, 10 counts as 90,
    // 50 and misses it.
    window.SetCursorPos(100 + 50 - 80, 100 + 50 - 40);
    EXPECT_TRUE(MainManager<CInterfaceMgr>(client)->IsMouseOverDialog());
    window.SetCursorPos(10, 10);
    EXPECT_FALSE(MainManager<CInterfaceMgr>(client)->IsMouseOverDialog());
    MainManager<CInterfaceMgr>(client)->SetImageCapture(static_cast<SI16>(3), 0);
    EXPECT_TRUE(window.MouseCaptured());
    MainManager<CInterfaceMgr>(client)->ReleaseImageCapture();
    EXPECT_FALSE(window.MouseCaptured());
    (void)dialog;
}

TEST_F(ClientInterfaceTest, AMessageBoxIsTheDialogTablesIndexZero) {
    // Together with the base view these extras make a screen of 1024 by 768. A box of 280 by 120
    // then lands at 372 + 40 = 412 across and 324 down.
    client->siExtraWidth = 1024 - cltClient::kBaseViewWidth;  // the screen mode's extras
    client->siExtraHeight = 768 - cltClient::kBaseViewHeight;
    auto* owner = new ClosableDialog();
    sMsgBox request{};
    request.Set(owner, "Title", "Question", 1, 7);
    CInterfaceMgr* mgr = MainManager<CInterfaceMgr>(client);
    mgr->ShowMsgBox(&request, nullptr, 0);
    auto* box = dynamic_cast<CMsgBoxDlg*>(mgr->GetFront());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_siX, (1024 - 280) / 2 + 40);
    EXPECT_EQ(box->m_siY, (768 - 120) / 2);
    EXPECT_EQ(client->GetDialog(DLG_MSGBOX0), box);
    // one box at a time
    client->CreateInterface(DLG_MSGBOX0, false);
    mgr->ShowMsgBox(&request, nullptr, 0);
    int boxes = 0;
    for (CDialogController* d = mgr->GetFront(); d; d = d->GetNextDialog()) boxes += d->m_siDialogId == 0;
    EXPECT_EQ(boxes, 1);
    // The list runs from front to back: the box, then its owner, then nothing.
    EXPECT_EQ(box->GetNextDialog(), owner);
    EXPECT_EQ(owner->GetNextDialog(), nullptr);
}

TEST_F(ClientInterfaceTest, TheHooksGoWithTheClient) {
    delete client;
    client = nullptr;
    EXPECT_EQ(InstalledService<cltClientCore>(), nullptr);
    // the window procedure reaches the interface manager through the main object alone
    ASSERT_EQ(pclClient, nullptr);
    MainWndProc(window, UiMsg{WM_TIMER, 1, 0});
    MainWndProc(window, UiMsg{WM_IME_NOTIFY, IMN_SETOPENSTATUS, 0});
    MainWndProc(window, UiMsg{WM_KEYDOWN, VK_ESCAPE, 0});
}

}  // namespace
