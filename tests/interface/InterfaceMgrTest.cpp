/*
 * Drives the interface manager with window messages and cursor points, and checks how it orders,
 * focuses, moves and deletes dialogs and how it handles item drags, image capture and message
 * boxes. Tests build dialogs with TestDialog::Make, act through Mouse, Send or the dialogs' own
 * methods, and read the result from the manager, ZOrder() and the shared Log(). Dialogs and
 * controls add their events to that log, so a test clears it before a step whose exact entries
 * matter. Function members of core and the switches of main stand for the client. DeleteDialog
 * only queues a dialog: a later message or ProcessDeletes() destroys it, and its pointer holds
 * until then.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "common/records/cltItem.h"
#include "platform/CodePage.h"
#include "tests/interface/InterfaceFixture.h"
#include "tests/support/CodePageScope.h"

using namespace interfacetest;
using namespace platform;

namespace {

class InterfaceMgrTest : public InterfaceTest {};

using Dialogs = std::vector<CDialogController*>;

// Top-most dialogs form a block at the front of the list. Setting the flag moves a dialog to the
// head of that block, so b, flagged after a, ends up ahead of it.
TEST_F(InterfaceMgrTest, TopMostDialogsStayInFront) {
    TestDialog* a = TestDialog::Make("a", 1, 100, 100, 100, 100);
    TestDialog* b = TestDialog::Make("b", 2, 100, 100, 100, 100);
    TestDialog* n = TestDialog::Make("n", 3, 100, 100, 100, 100);
    EXPECT_EQ(ZOrder(), (Dialogs{n, b, a}));  // each new dialog comes to the front
    a->SetTopMost(true);
    b->SetTopMost(true);
    EXPECT_EQ(ZOrder(), (Dialogs{b, a, n}));
    // n is not top-most, so it can rise only to the place right behind the block, where it already
    // is.
    mgr->BringToFront(n);
    EXPECT_EQ(ZOrder(), (Dialogs{b, a, n}));
    n->SetTopMost(true);
    EXPECT_EQ(ZOrder(), (Dialogs{n, b, a}));
    EXPECT_EQ(mgr->GetFocusDialog(), n);
    // with every dialog top-most a new one goes to the back
    TestDialog* late = TestDialog::Make("late", 4, 100, 100, 100, 100);
    EXPECT_EQ(ZOrder(), (Dialogs{n, b, a, late}));
    // Focus and order are separate: the newest dialog gets the keys although it stands last.
    EXPECT_EQ(mgr->GetFocusDialog(), late);
    // off again: in front of the dialogs that are not top-most
    b->SetTopMost(false);
    EXPECT_EQ(ZOrder(), (Dialogs{n, a, b, late}));
}

// Show(true) on a dialog that is already visible still raises it and gives it the focus, so
// callers can use it to activate a dialog.
TEST_F(InterfaceMgrTest, ShowingADialogBringsItToTheFrontAndHidingDropsTheFocus) {
    TestDialog* a = TestDialog::Make("a", 1, 100, 100, 100, 100);
    TestDialog* b = TestDialog::Make("b", 2, 300, 100, 100, 100);
    EXPECT_EQ(mgr->GetFocusDialog(), b);
    a->Show(true);
    EXPECT_EQ(ZOrder(), (Dialogs{a, b}));
    EXPECT_EQ(mgr->GetFocusDialog(), a);
    a->Show(false);
    // The focus is not handed to b, though b is still visible: after a hide no dialog has it.
    EXPECT_EQ(mgr->GetFocusDialog(), nullptr);
    EXPECT_TRUE(Logged("a killfocus"));
}

TEST_F(InterfaceMgrTest, PanelsBuiltAndHiddenUnderAFocusKeeperLeaveTheWindowTheKeysAndTheFront) {
    TestDialog* window = TestDialog::Make("window", 1, 100, 100, 100, 100);
    ASSERT_EQ(mgr->GetFocusDialog(), window);
    TestDialog* shown = nullptr;
    {
        // The keeper notes the focus dialog when it is built and, when its scope ends, gives that
        // dialog back both the focus and the front. The inner braces matter, since the checks
        // after them need its destructor to have run.
        CKeepFocus keep(mgr);
        // After this line no dialog has the focus, so the keeper cannot rely on finding its dialog
        // still focused at the end.
        TestDialog::Make("hidden", 2, 300, 100, 50, 50)->Show(false);  // takes the focus and drops it
        shown = TestDialog::Make("shown", 3, 300, 300, 50, 50);         // takes it and keeps it
        EXPECT_EQ(mgr->GetFocusDialog(), shown);
    }
    EXPECT_EQ(mgr->GetFocusDialog(), window);
    EXPECT_EQ(ZOrder().front(), window);
    // nothing comes back that was hidden or had no focus to keep
    mgr->BringToFront(shown);
    {
        CKeepFocus keep(mgr);
        // Here the noted dialog is itself hidden inside the scope. Restoring it would give the
        // keys to an invisible dialog, so the focus stays empty.
        shown->Show(false);
    }
    EXPECT_EQ(mgr->GetFocusDialog(), nullptr);
}

TEST_F(InterfaceMgrTest, ClickingADialogGivesItTheFocusAndTheFront) {
    TestDialog* a = TestDialog::Make("a", 1, 100, 100, 100, 100);
    TestDialog* b = TestDialog::Make("b", 2, 300, 100, 100, 100);
    // Only a, spanning 100 to 200 both ways, contains the point. It lies behind b, so the click
    // has to raise it as well as focus it.
    EXPECT_TRUE(Mouse(WM_LBUTTONDOWN, 150, 150));
    EXPECT_EQ(ZOrder(), (Dialogs{a, b}));
    EXPECT_EQ(mgr->GetFocusDialog(), a);
    // No control used the press, so it landed on the dialog's free area and starts moving the
    // dialog.
    EXPECT_TRUE(mgr->IsDragging());
    EXPECT_TRUE(Logged("a setfocus"));
    EXPECT_TRUE(Mouse(WM_LBUTTONUP, 150, 150));
    EXPECT_FALSE(mgr->IsDragging());
    // a click on no dialog drops the focus
    Log().clear();
    // The return value tells whether the interface used the message; false leaves the click to the
    // game.
    EXPECT_FALSE(Mouse(WM_LBUTTONDOWN, 600, 500));
    EXPECT_EQ(mgr->GetFocusDialog(), nullptr);
    EXPECT_TRUE(Logged("a killfocus"));

    // a dialog that uses the message takes the focus too
    TestControl* button = b->AddControl("button", 1, CONTROLLER_KIND_BUTTON, 10, 10, 50, 50);
    // The control now claims mouse messages. (320, 120) is (20, 20) in b and so inside the button:
    // b gets focus and front, but no dialog drag begins.
    button->mouseUsed = true;
    EXPECT_TRUE(Mouse(WM_LBUTTONDOWN, 320, 120));
    EXPECT_EQ(mgr->GetFocusDialog(), b);
    EXPECT_EQ(ZOrder(), (Dialogs{b, a}));
    EXPECT_FALSE(mgr->IsDragging());
}

TEST_F(InterfaceMgrTest, EscapeClicksTheCloseButtonOfAClosableFocusDialog) {
    TestDialog* closable = TestDialog::Make("closable", 1, 100, 100, 100, 100, true);
    ASSERT_NE(closable->GetController(0), nullptr);
    // The last argument of Make asks for a close button, which becomes control 0. It sits 20
    // pixels from the right edge: 100 - 20 = 80.
    EXPECT_EQ(closable->GetController(0)->m_siX, 80);  // width - 20
    EXPECT_TRUE(Send(WM_KEYDOWN, VK_ESCAPE));
    // The log line gives the event code and then the control's id, so this is a click event (code
    // 0) from control 0, just as if the button had been pressed.
    EXPECT_TRUE(Logged("closable event 0 of 0"));

    // closable without a control 0: the key is used, nothing is sent
    TestDialog* bare = TestDialog::Make("bare", 2, 300, 100, 100, 100, false);
    // The flag is set by hand because Make was told to build no close button, which gives a
    // closable dialog without control 0.
    bare->m_bClosable = true;
    Log().clear();
    ASSERT_EQ(bare->GetController(0), nullptr);
    EXPECT_TRUE(Send(WM_KEYDOWN, VK_ESCAPE));
    EXPECT_EQ(Log(), std::vector<std::string>{});

    // not closable: the key goes on
    TestDialog* plain = TestDialog::Make("plain", 3, 500, 100, 100, 100, false);
    ASSERT_EQ(mgr->GetFocusDialog(), plain);
    EXPECT_FALSE(Send(WM_KEYDOWN, VK_ESCAPE));
    EXPECT_FALSE(Logged("plain event 0 of 0"));

    // the input method's context message passes on with its long parameter cleared
    uintptr_t w = 1;
    intptr_t l = 0x7F;
    // The parameters go in by pointer so that the change reaches the caller. The long parameter
    // holds flags for the input method windows the system may show; with it zero, the default
    // handling shows none of them.
    EXPECT_FALSE(mgr->MsgProc(WM_IME_SETCONTEXT, &w, &l));
    EXPECT_EQ(l, 0);
}

// While a dialog is modal, clicks outside it are used up, but keys and moves that it does not use
// still return false.
TEST_F(InterfaceMgrTest, AModalDialogTakesEveryMessageUntilItGoes) {
    TestDialog* other = TestDialog::Make("other", 1, 400, 100, 100, 100);
    TestDialog* modal = TestDialog::Make("modal", 2, 100, 100, 100, 100);
    TestControl* ok = modal->AddControl("ok", 4, CONTROLLER_KIND_BUTTON, 10, 10, 40, 20);
    // Puts the modal candidate behind first, so that the order checked below can only come from
    // SetModal.
    mgr->BringToFront(other);
    modal->SetModal(true);
    EXPECT_EQ(ZOrder(), (Dialogs{modal, other}));
    EXPECT_TRUE(mgr->IsModalActive());
    EXPECT_EQ(mgr->GetFocusDialog(), modal);

    // a click elsewhere is swallowed and the dialog there sees nothing
    Log().clear();
    EXPECT_TRUE(Mouse(WM_LBUTTONDOWN, 450, 150));
    EXPECT_EQ(mgr->GetFocusDialog(), modal);
    EXPECT_FALSE(Logged("other setfocus"));
    // The last position is kept in client coordinates, which are 80 less across and 40 less down
    // than the points these tests pass. It is updated even for a click that was swallowed.
    EXPECT_EQ(mgr->GetLastMouseX(), 450 - 80);
    // a key the dialog does not use reaches the game (ESC too, the dialog not being closable); a move
    // updates the last position
    EXPECT_FALSE(Send(WM_KEYDOWN, 'A'));
    EXPECT_FALSE(Send(WM_KEYDOWN, VK_ESCAPE));
    EXPECT_FALSE(Mouse(WM_MOUSEMOVE, 300, 200));
    EXPECT_EQ(mgr->GetLastMouseX(), 300 - 80);
    EXPECT_EQ(mgr->GetLastMouseY(), 200 - 40);
    // a release the dialog uses keeps the position of the message
    ok->mouseUsed = true;
    // (120, 120) is (20, 20) in the modal dialog, inside the ok control, which now uses the
    // message.
    EXPECT_TRUE(Mouse(WM_LBUTTONUP, 120, 120));
    EXPECT_EQ(mgr->GetLastMouseX(), 120 - 80);

    // deleting the modal dialog ends the modal state
    modal->DeleteDialog();
    // The delete is only queued above. Any message makes the manager work off its queue, and
    // WM_NULL does so without other effects.
    Send(WM_NULL);
    EXPECT_FALSE(mgr->IsModalActive());
    EXPECT_TRUE(Mouse(WM_LBUTTONDOWN, 450, 150));
    EXPECT_EQ(mgr->GetFocusDialog(), other);
}

TEST_F(InterfaceMgrTest, ModalStateClearsWhenNoListedDialogIsModal) {
    TestDialog* modal = TestDialog::Make("modal", 2, 100, 100, 100, 100);
    modal->SetModal(true);
    // Clears the dialog's flag behind the manager's back. The manager's own state stays set until
    // the next message finds no modal dialog in its list.
    modal->m_bModal = false;
    EXPECT_TRUE(mgr->IsModalActive());
    Send(WM_NULL);
    EXPECT_FALSE(mgr->IsModalActive());
    // SetModal(false) sets the state too, and the next message clears it
    modal->SetModal(false);
    EXPECT_TRUE(mgr->IsModalActive());
    Send(WM_NULL);
    EXPECT_FALSE(mgr->IsModalActive());
}

TEST_F(InterfaceMgrTest, DraggingMovesTheDialogAndSnapsToTheScreenEdges) {
    TestDialog* d = TestDialog::Make("d", 1, 300, 200, 200, 100);
    ASSERT_TRUE(Mouse(WM_LBUTTONDOWN, 310, 210));
    // Drops whatever the press recorded, so that the list shows only the capture made by the first
    // move.
    captures.clear();
    EXPECT_TRUE(Mouse(WM_MOUSEMOVE, 330, 230));
    // The mouse travelled 20 pixels each way from the press at (310, 210), and the dialog moves by
    // the same amount from (300, 200).
    EXPECT_EQ(d->m_siX, 320);
    EXPECT_EQ(d->m_siY, 220);
    EXPECT_EQ(captures, std::vector<bool>{true});
    // moves of the mouse that would put the dialog at x
    SI32 mouseX = 330;
    // A move shifts the dialog by the mouse's travel since the previous message, starting from
    // where the dialog now stands. The helper therefore works from the current m_siX: after the
    // snap from 84 to 80, a travel of 5 gives 85, although the pointer is no longer at its first
    // place on the dialog.
    auto dragTo = [&](SI32 x) {
        mouseX += x - d->m_siX;
        return Mouse(WM_MOUSEMOVE, mouseX, 230);
    };
    // the screen area starts at 80: a move to 84 snaps to the edge, a move to 85 does not
    EXPECT_TRUE(dragTo(84));
    EXPECT_EQ(d->m_siX, 80);
    EXPECT_TRUE(dragTo(85));
    EXPECT_EQ(d->m_siX, 85);
    // the inner area starts at 160 and 10 pixels of the dialog stay in it: -30 fits, -31 does not
    EXPECT_TRUE(dragTo(-30));
    EXPECT_EQ(d->m_siX, -30);
    // A refused move is still used, since the drag goes on; the dialog just keeps its last fitting
    // position. At -30 the right edge is 170, which is 10 past 160; at -31 it would be only 9.
    EXPECT_TRUE(dragTo(-31));
    EXPECT_EQ(d->m_siX, -30);
    EXPECT_EQ(d->m_siY, 220);
    // the release ends the drag
    EXPECT_TRUE(Mouse(WM_LBUTTONUP, 0, 230));
    EXPECT_FALSE(mgr->IsDragging());
    EXPECT_EQ(captures.back(), false);
    EXPECT_FALSE(Mouse(WM_MOUSEMOVE, 50, 240));
    EXPECT_EQ(d->m_siX, -30);
    // a dialog that may not move stays where it is
    d->m_bMovable = false;
    // The dialog spans -30 to 170 across and 220 to 320 down, so the press does hit it; only the
    // move is turned down.
    ASSERT_TRUE(Mouse(WM_LBUTTONDOWN, 0, 230));
    EXPECT_FALSE(Mouse(WM_MOUSEMOVE, 40, 250));
    EXPECT_EQ(d->m_siX, -30);
}

// The cases come in pairs on either side of each limit. Rule 1: 790 leaves 800 - 790 = 10 pixels
// inside. Rule 3: 511 + 70 = 581 reaches the bar, 511 + 65 = 576 does not. Rule 4: 520 + 70 = 590
// just touches the screen bottom, 521 + 70 = 591 passes it. The height of 768 takes rule 3 out of
// play, so that rule 4 decides alone.
TEST_F(InterfaceMgrTest, FitsOnScreenRules) {
    // screen area (80, 67)-(880, 590), inner area (160, 147)-(800, 510)
    struct Case {
        SI32 x, y, w, h, screenHeight;
        bool fits;
        const char* why;
    };
    const Case cases[] = {
        {300, 200, 200, 100, 600, true, "well inside"},
        {-30, 200, 200, 100, 600, true, "rule 1: 10 pixels inside on the left"},
        {-31, 200, 200, 100, 600, false, "rule 1: 9 pixels inside on the left"},
        {790, 200, 200, 100, 600, true, "rule 1: 10 pixels inside on the right"},
        {791, 200, 200, 100, 600, false, "rule 1: 9 pixels inside on the right"},
        {300, 34, 200, 100, 600, false, "rule 2: above 35 without room at the top"},
        {300, 35, 200, 100, 600, true, "rule 2: at 35"},
        {300, 511, 200, 70, 600, false, "rule 3: into the bottom bar and below the inner area"},
        {300, 511, 200, 65, 600, true, "rule 3: down to the bottom bar"},
        {300, 510, 200, 70, 600, true, "rule 3: into the bar but not below the inner area"},
        {300, 510, 200, 100, 600, true, "rule 4: a dialog higher than 80 at the inner bottom"},
        {300, 511, 200, 100, 768, false, "rule 4: a dialog higher than 80 below the inner bottom"},
        {300, 520, 200, 70, 768, true, "rule 4: a lower dialog with its bottom on the screen"},
        {300, 521, 200, 70, 768, false, "rule 4: a lower dialog whose bottom leaves the screen"},
    };
    for (const Case& k : cases) {
        const SI32 height = k.screenHeight;
        core.getScreenYSize = [height] { return height; };
        EXPECT_EQ(mgr->FitsOnScreen(k.x, k.y, k.w, k.h), k.fits) << k.why;
    }
    // without the client the screen is 600 high
    core.getScreenYSize = nullptr;
    // This rectangle is refused only by the bar rule of a 600 high screen. At 768 it would fit,
    // its bottom being 581, so the result shows which height is assumed.
    EXPECT_FALSE(mgr->FitsOnScreen(300, 511, 200, 70));
}

TEST_F(InterfaceMgrTest, SnapTakesEachEdgeWithinFourPixels) {
    // Edges snap from either side, 84 and 76 both going to 80. Right and bottom edges count too:
    // 684 + 200 = 884 is 4 past 880 and gives 680, and 494 + 100 = 594 gives 490. At 675 and 485
    // the far edges are 5 short, so nothing moves.
    struct Case {
        SI32 x, y, toX, toY;
    };
    // screen area (80, 67)-(880, 590), dialog 200 x 100
    const Case cases[] = {{84, 71, 80, 67},   {85, 72, 85, 72},    {76, 63, 80, 67},
                          {684, 494, 680, 490}, {675, 485, 675, 485}, {300, 300, 300, 300}};
    for (const Case& k : cases) {
        SI32 x = k.x, y = k.y;
        mgr->Snap(&x, &y, 200, 100);
        EXPECT_EQ(x, k.toX) << k.x;
        EXPECT_EQ(y, k.toY) << k.y;
    }
}

TEST_F(InterfaceMgrTest, ADialogDeletedInItsOwnHandlerGoesOnlyAfterItsMsgProc) {
    TestDialog* d = TestDialog::Make("d", 1, 100, 100, 100, 100);
    TestControl* button = d->AddControl("button", 7, CONTROLLER_KIND_BUTTON, 10, 10, 50, 50);
    button->mouseUsed = true;
    // Asks for the deletion while the dialog's own code is still on the call stack. The log entry
    // after it shows that the dialog is still alive at that point.
    d->onEvent = [](TestDialog* self, SI32, SI32) {
        self->DeleteDialog();
        Log().push_back("handler returns");
    };
    // used: deleted right after its MsgProc returned
    struct Clicker : TestControl {
        using TestControl::TestControl;
        bool MouseProc(UI32 message, SI16, SI16, uintptr_t*, intptr_t*) override {
            // Notify runs the parent's handler before it returns, so the parent has asked for its
            // own deletion while this method still has a line to run.
            if (message == WM_LBUTTONDOWN) GetParent()->Notify(EVENT_BUTTON_CLICKED, 1, this);
            Log().push_back("mouseproc returns");
            return true;
        }
    };
    // The dialog owns its controls, so this destroys the plain button and leaves its pointer
    // dangling; from here on only clicker may be used.
    d->controls.clear();
    auto* clicker = new Clicker(d, "clicker");
    d->controls.emplace_back(clicker);
    clicker->Create(7, CONTROLLER_KIND_BUTTON, "", 0, true, 9, 10, 10, 50, 50, 50, 50);
    EXPECT_TRUE(d->IsShown());
    Log().clear();
    EXPECT_TRUE(Mouse(WM_LBUTTONDOWN, 120, 120));
    // The dialog goes only after the control's MouseProc has returned, yet within the same
    // message. The control follows its dialog because the dialog's destructor releases it.
    EXPECT_EQ(Log(), (std::vector<std::string>{"d event 0 of 7", "handler returns", "mouseproc returns",
                                                "d deleted", "clicker deleted"}));
    EXPECT_EQ(ZOrder(), Dialogs{});
    EXPECT_EQ(mgr->GetFocusDialog(), nullptr);

    // not used: deleted at the next message
    TestDialog* e = TestDialog::Make("e", 2, 100, 100, 100, 100);
    e->onEvent = [](TestDialog* self, SI32, SI32) { self->DeleteDialog(); };
    // Called directly and not from a message, so there is no MsgProc whose end could trigger the
    // delete. The dialog waits in the queue and keeps the focus.
    e->Notify(EVENT_BUTTON_CLICKED, 1, nullptr);
    EXPECT_EQ(mgr->QueuedDeleteCount(), 1u);
    EXPECT_FALSE(Logged("e deleted"));
    EXPECT_EQ(mgr->GetFocusDialog(), e);
    Send(WM_NULL);
    EXPECT_TRUE(Logged("e deleted"));
    EXPECT_EQ(mgr->GetFocusDialog(), nullptr);
}

TEST_F(InterfaceMgrTest, EveryQueuedDialogIsDeletedOnceThroughTheClientsTable) {
    std::vector<CDialogController*> destroyed;
    core.deleteDialog = [&destroyed](CDialogController* d) {
        destroyed.push_back(d);
        delete d;
        return true;
    };
    std::vector<TestDialog*> dialogs;
    for (int i = 0; i < 130; ++i) dialogs.push_back(TestDialog::Make("d", static_cast<SI16>(i), 100, 100, 50, 50));
    for (TestDialog* d : dialogs) d->DeleteDialog();
    // A second entry for the same dialog would delete it twice.
    dialogs[5]->DeleteDialog();  // asked twice, queued once
    EXPECT_EQ(mgr->QueuedDeleteCount(), 130u);
    // Returns true when something was deleted and false on an empty queue, as the last check
    // shows.
    EXPECT_TRUE(mgr->ProcessDeletes());
    EXPECT_EQ(destroyed.size(), 130u);
    EXPECT_EQ(mgr->GetFront(), nullptr);
    EXPECT_FALSE(mgr->ProcessDeletes());
}

TEST_F(InterfaceMgrTest, ADialogDestroyedWhileQueuedLeavesTheQueue) {
    TestDialog* d = TestDialog::Make("d", 1, 100, 100, 50, 50);
    d->DeleteDialog();
    // The destructor takes the dialog out of the queue. Otherwise the next pass would delete freed
    // memory.
    delete d;
    EXPECT_EQ(mgr->QueuedDeleteCount(), 0u);
    EXPECT_FALSE(mgr->ProcessDeletes());
}

TEST_F(InterfaceMgrTest, CloseAllHidesTheKeptDialogsAndQueuesTheOthers) {
    TestDialog* kept = TestDialog::Make("kept", 1, 100, 100, 50, 50);
    kept->m_bKeepOnCloseAll = true;
    TestDialog::Make("gone", 2, 200, 100, 50, 50);
    // The kept dialog is hidden at once and stays in the list; the other remains there until the
    // queue is worked off.
    mgr->CloseAll();
    EXPECT_EQ(mgr->GetFocusDialog(), nullptr);
    EXPECT_FALSE(kept->IsShown());
    mgr->ProcessDeletes();
    EXPECT_EQ(ZOrder(), Dialogs{kept});
    EXPECT_TRUE(Logged("gone deleted"));
}

// Turns click-and-drop on and lays out an inventory from 100 to 300 both ways. In the dialog's own
// coordinates the list view covers 10 to 110, the button 120 to 170 across and 10 to 60 down, and
// the rest is free area. Drops outside are recorded as pairs of item number and slot.
class DragDropTest : public InterfaceMgrTest {
protected:
    void SetUp() override {
        InterfaceMgrTest::SetUp();
        main.SetCountrySwitch(Switch_ClickAndDrop, true);
        std::memset(static_cast<void*>(&item), 0, sizeof item);
        item.siUnique = 5010;
        core.dropItemOutside = [this](const cltItem& i, SI32 slot) {
            drops.push_back({i.siUnique, slot});
        };
        inventory = TestDialog::Make("inventory", kInventoryDialogId, 100, 100, 200, 200);
        list = inventory->AddControl("list", 1, CONTROLLER_KIND_LISTVIEW, 10, 10, 100, 100);
        button = inventory->AddControl("button", 2, CONTROLLER_KIND_BUTTON, 120, 10, 50, 50);
    }
    void Start(SI32 source, SI32 slot) {
        // StartDrag refuses a second drag, so one left from an earlier case has to end first. A
        // failing ASSERT leaves only this helper; the calling test goes on.
        mgr->EndDrag();
        ASSERT_TRUE(mgr->StartDrag(&item, source, 1, slot, 0, 0, 0));
    }

    cltItem item;
    std::vector<std::pair<SI32, SI32>> drops;
    TestDialog* inventory = nullptr;
    TestControl* list = nullptr;
    TestControl* button = nullptr;
};

TEST_F(DragDropTest, ARightClickEndsTheDrag) {
    Start(kInventoryDialogId, 3);
    EXPECT_FALSE(mgr->StartDrag(&item, kInventoryDialogId, 1, 4, 0, 0, 0));  // one drag at a time
    // The press is tried over the inventory and the release over no dialog: either one cancels the
    // drag and is used.
    EXPECT_TRUE(Mouse(WM_RBUTTONDOWN, 150, 150));
    EXPECT_EQ(mgr->GetDragItem(), nullptr);
    Start(kInventoryDialogId, 3);
    EXPECT_TRUE(Mouse(WM_RBUTTONUP, 600, 500));
    EXPECT_EQ(mgr->GetDragItem(), nullptr);
}

// An item is dropped only if its source is 197, 238, 239 or 240 and its slot lies in 0 to 79. For
// any other pair in the table the release still ends the drag, but nothing is dropped.
TEST_F(DragDropTest, AnInventoryItemReleasedOverNoDialogGoesToDropOutside) {
    struct Case {
        SI32 source, slot;
        bool dropped;
    };
    const Case cases[] = {{197, 0, true},  {238, 79, true}, {239, 5, true},  {240, 5, true},
                          {197, 80, false}, {197, -1, false}, {241, 5, false}, {100, 5, false}};
    for (const Case& k : cases) {
        drops.clear();
        Start(k.source, k.slot);
        EXPECT_TRUE(Mouse(WM_LBUTTONUP, 600, 500)) << k.source << " " << k.slot;
        EXPECT_EQ(mgr->GetDragItem(), nullptr);
        const std::vector<std::pair<SI32, SI32>> expected =
            k.dropped ? std::vector<std::pair<SI32, SI32>>{{5010, k.slot}} : std::vector<std::pair<SI32, SI32>>{};
        EXPECT_EQ(drops, expected) << k.source << " " << k.slot;
    }
    // a press over no dialog keeps the drag
    Start(kInventoryDialogId, 3);
    Mouse(WM_LBUTTONDOWN, 600, 500);
    EXPECT_NE(mgr->GetDragItem(), nullptr);
}

TEST_F(DragDropTest, OnlyAListViewTakesAPressOrReleaseDuringADrag) {
    Start(kInventoryDialogId, 3);
    Log().clear();
    Mouse(WM_LBUTTONUP, 100 + 20, 100 + 20);
    // The release reached the list view at (20, 20), and the manager left the drag alone. Ending
    // it is up to the list view, and this test control does not do so.
    EXPECT_NE(mgr->GetDragItem(), nullptr);
    EXPECT_TRUE(Logged("list mouse 514 20,20"));  // the list view handles the drop itself

    Log().clear();
    // (130, 20) in the dialog is on the button. The press ends the drag and is used up, so the
    // button never sees it.
    EXPECT_TRUE(Mouse(WM_LBUTTONDOWN, 100 + 130, 100 + 20));
    EXPECT_EQ(mgr->GetDragItem(), nullptr);
    EXPECT_FALSE(Logged("button mouse 513 130,20"));

    // over a dialog's free area the message goes on to the dialogs
    Start(kInventoryDialogId, 3);
    Mouse(WM_LBUTTONDOWN, 100 + 150, 100 + 150);
    EXPECT_NE(mgr->GetDragItem(), nullptr);
    // The item drag and the dialog drag are separate states: the press on the free area starts
    // moving the inventory while the item is still held.
    EXPECT_TRUE(mgr->IsDragging());

    // without the switch a drag item is left alone
    main.SetCountrySwitch(Switch_ClickAndDrop, false);
    // The same right click cancels the drag when the switch is on.
    Mouse(WM_RBUTTONDOWN, 600, 500);
    EXPECT_NE(mgr->GetDragItem(), nullptr);
}

TEST_F(InterfaceMgrTest, BothImageCaptureFormsSetTheCaptureAndSetModalReleasesIt) {
    mgr->SetImageCapture(static_cast<SI16>(12), 3);
    EXPECT_TRUE(mgr->IsImageCapture());
    EXPECT_EQ(mgr->GetCaptureImage(), 12);
    EXPECT_EQ(mgr->GetCaptureFrame(), 3);
    // Capturing a picture also captures the mouse, and the release below gives it back.
    EXPECT_EQ(captures, std::vector<bool>{true});
    mgr->ReleaseImageCapture();
    EXPECT_FALSE(mgr->IsImageCapture());
    EXPECT_EQ(mgr->GetCaptureImage(), 0);
    EXPECT_EQ(mgr->GetCaptureFrame(), 0);
    EXPECT_EQ(captures, (std::vector<bool>{true, false}));

    mgr->SetImageCapture("GImg\\Item.spr", 7);
    EXPECT_TRUE(mgr->IsImageCapture());
    EXPECT_STREQ(mgr->GetCaptureFile(), "GImg\\Item.spr");
    EXPECT_EQ(mgr->GetCaptureFrame(), 7);
    mgr->ReleaseImageCapture();
    EXPECT_STREQ(mgr->GetCaptureFile(), "");

    TestDialog* d = TestDialog::Make("d", 1, 100, 100, 50, 50);
    mgr->SetImageCapture(static_cast<SI16>(1), 1);
    // Either value passed to SetModal ends the capture, by image number or by file; the second
    // half repeats it with false.
    d->SetModal(true);
    EXPECT_FALSE(mgr->IsImageCapture());
    mgr->SetImageCapture("x.spr", 1);
    d->SetModal(false);
    EXPECT_FALSE(mgr->IsImageCapture());
    EXPECT_STREQ(mgr->GetCaptureFile(), "");
}

TEST_F(InterfaceMgrTest, SetFaceNameCutsAtThirtyOneBytesWithoutSplittingACharacter) {
    // Whether a byte starts a double-byte character depends on the code page, so the cut can be
    // checked only with a fixed one.
    testsupport::CodePageScope korean(CodePage::CP949);
    EXPECT_STREQ(mgr->GetFaceName(), "Tahoma");
    const std::string ascii(40, 'f');
    mgr->SetFaceName(ascii.c_str());
    EXPECT_EQ(std::string(mgr->GetFaceName()), ascii.substr(0, 31));
    // 30 single bytes, then a double-byte character that would take bytes 31 and 32
    const std::string mixed = std::string(30, 'f') + "\xB0\xA1" + "x";
    mgr->SetFaceName(mixed.c_str());
    // A cut at 31 bytes would keep the lead byte 0xB0 without its second half, so the name ends
    // one byte earlier.
    EXPECT_EQ(std::string(mgr->GetFaceName()), std::string(30, 'f'));
    mgr->SetFaceName(nullptr);
    EXPECT_STREQ(mgr->GetFaceName(), "Tahoma");
}

// A dialog that is also a message box target, so the manager can pass it a request. SetUp logs the
// text and the data length, which lets the test tell the two calls apart.
class TestMsgBox : public TestDialog, public CMsgBoxTarget {
public:
    TestMsgBox() : TestDialog("box") {}
    void SetUp(const sMsgBox& request, const UI8*, SI16 length) override {
        Log().push_back(std::string("setup ") + request.szText + " " + std::to_string(length));
    }
};

TEST_F(InterfaceMgrTest, ShowMsgBoxHandsTheRequestToDialogZeroBuiltWhenMissing) {
    TestDialog* owner = TestDialog::Make("owner", 30, 100, 100, 50, 50);
    int built = 0;
    // Called with the index of the dialog to build. CreateDialog must enter the box in the
    // manager's list, since the manager looks there for dialog 0 afterwards; the second request
    // finds it and builds nothing.
    core.openDialog = [&built](SI16 index) {
        ++built;
        auto* box = new TestMsgBox();
        box->CreateDialog(index, DIALOG_KIND_TOP, nullptr, &TestDialog::Callback, "", "", 0, true, 9, 350, 300, 280,
                          120, true, false, true, 1);
    };
    sMsgBox request{};
    request.Set(owner, "title", "question", 1, 9);
    mgr->ShowMsgBox(&request, nullptr, 0);
    mgr->ShowMsgBox(&request, nullptr, 3);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(Logged("setup question 0"));
    EXPECT_TRUE(Logged("setup question 3"));
    // no owner: nothing
    request.pOwner = nullptr;
    Log().clear();
    mgr->ShowMsgBox(&request, nullptr, 0);
    mgr->ShowMsgBox(nullptr, nullptr, 0);
    EXPECT_EQ(Log(), std::vector<std::string>{});

    // Set cuts and leaves a missing text as it was
    const std::string longTitle(200, 't');
    request.Set(owner, longTitle.c_str(), nullptr, 0, 1);
    // 127 of the 200 characters are kept.
    EXPECT_EQ(std::string(request.szTitle).size(), 127u);
    EXPECT_STREQ(request.szText, "question");
}

TEST_F(InterfaceMgrTest, DialogAtCursorFindsTheFrontMostVisibleDialogAndItsControl) {
    TestDialog* back = TestDialog::Make("back", 1, 100, 100, 200, 200);
    TestDialog* front = TestDialog::Make("front", 2, 150, 150, 100, 100);
    TestDialog* child = front->AddChild("child", 10, 10, 50, 50);
    TestControl* inChild = child->AddControl("inChild", 1, CONTROLLER_KIND_BUTTON, 5, 5, 20, 20);
    CDialogController* dialog = nullptr;
    CControllerObj* control = nullptr;
    // The point (170, 170) is (20, 20) in front, (10, 10) in child and so inside inChild, which
    // spans 5 to 25. It also lies in back, so the order decides, and the search has to go down
    // into child dialogs.
    CursorAt(150 + 10 + 10, 150 + 10 + 10);
    ASSERT_TRUE(mgr->DialogAtCursor(&dialog, &control));
    EXPECT_EQ(dialog, front);
    EXPECT_EQ(control, inChild);
    // Writing the flag directly leaves order and focus as they are, so only visibility can change
    // the result.
    front->m_bShow = false;
    ASSERT_TRUE(mgr->DialogAtCursor(&dialog, &control));
    EXPECT_EQ(dialog, back);
    // The control is reset to null when the dialog found has none at the point, so no stale
    // pointer remains from the search before.
    EXPECT_EQ(control, nullptr);
    // back starts at 100, and its left edge belongs to it: 99 misses and 100 hits.
    CursorAt(99, 150);
    EXPECT_FALSE(mgr->IsMouseOverDialog());
    CursorAt(100, 150);
    EXPECT_TRUE(mgr->IsMouseOverDialog());
    // A child is reached through its parent and is not in the manager's own list, hence the two
    // different answers.
    EXPECT_TRUE(mgr->IsDialogOrChild(child));
    EXPECT_FALSE(mgr->IsDialog(child));
}

TEST_F(InterfaceMgrTest, TheClientsCorrectionMovesTheCursorPoint) {
    TestDialog* d = TestDialog::Make("d", 1, 100, 100, 100, 100);
    d->AddControl("c", 1, CONTROLLER_KIND_BUTTON, 10, 10, 50, 50);
    core.adjustMouse = [](SI32&, SI32& y) { y -= 26; };
    Log().clear();
    Mouse(WM_LBUTTONDOWN, 130, 130 + 26);
    // The correction turns 156 back into 130, which is 30 in the dialog. Uncorrected it would be
    // 56, still on the control, so it is the logged position that proves the shift.
    EXPECT_TRUE(Logged("c mouse 513 30,30"));
}

}  // namespace
