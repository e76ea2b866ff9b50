/*
 * Checks how a dialog passes on input and focus, runs its action timer, remembers its position and
 * manages children and radio groups. Dialogs and controls of the fixture log their callbacks, and
 * a test compares the lines added since a mark, so both the order and the absence of a call are
 * verified. Input arrives by two routes: through the fixture's mouse helper, or by calling MsgProc
 * directly after placing the cursor, which shows the dialog's own return value.
 */
#include <gtest/gtest.h>

#include "tests/interface/InterfaceFixture.h"

using namespace interfacetest;
using namespace platform;

namespace {

class DialogTest : public InterfaceTest {
protected:
    // The log from the given line on.
    std::vector<std::string> Since(size_t from) const {
        // The mark is a log size taken just before the step under test. The log must not be
        // cleared in between, since a mark beyond its end would give an invalid range.
        return std::vector<std::string>(Log().begin() + static_cast<std::ptrdiff_t>(from), Log().end());
    }
};

using Lines = std::vector<std::string>;

TEST_F(DialogTest, SetFocusByMouseFollowsItsRules) {
    TestDialog* d = TestDialog::Make("d", 5, 100, 100, 300, 300);
    TestControl* list = d->AddControl("list", 1, CONTROLLER_KIND_LISTVIEW, 0, 0, 50, 50);
    TestControl* edit = d->AddControl("edit", 2, CONTROLLER_KIND_EDITBOX, 60, 0, 50, 50);
    TestControl* button = d->AddControl("button", 3, CONTROLLER_KIND_BUTTON, 120, 0, 50, 50);

    d->SetFocusByMouse(list);
    ASSERT_EQ(d->m_pFocusController, list);

    size_t mark = Log().size();
    d->SetFocusByMouse(list);  // already focused
    // The button is first hidden and then disabled through its fields. Either state alone must be
    // enough to refuse the focus, without a release or any other line in the log.
    button->m_bShow = false;
    d->SetFocusByMouse(button);
    button->m_bShow = true;
    button->m_bEnable = false;
    d->SetFocusByMouse(button);
    button->m_bEnable = true;
    EXPECT_EQ(Since(mark), Lines{});
    EXPECT_EQ(d->m_pFocusController, list);

    // from a list view to an edit box the dialog does not release its focus first
    mark = Log().size();
    d->SetFocusByMouse(edit);
    // Just one line: the list view is not even told that it lost the focus, although the dialog
    // now points to the edit box.
    EXPECT_EQ(Since(mark), Lines{"edit focus"});
    EXPECT_EQ(d->m_pFocusController, edit);

    // any other change releases it first
    mark = Log().size();
    d->SetFocusByMouse(button);
    // The dialog's release comes first and takes the focus from the old control; only then does
    // the new control receive it.
    EXPECT_EQ(Since(mark), (Lines{"d release", "edit unfocus", "button focus"}));
    mark = Log().size();
    d->SetFocusByMouse(list);
    EXPECT_EQ(Since(mark), (Lines{"d release", "button unfocus", "list focus"}));
}

TEST_F(DialogTest, ReleaseFocusReachesVisibleChildrenAndGivesTheMouseBack) {
    TestDialog* d = TestDialog::Make("d", 5, 100, 100, 300, 300);
    TestDialog* shown = d->AddChild("shown", 10, 10, 50, 50);
    TestDialog* hidden = d->AddChild("hidden", 70, 10, 50, 50);
    hidden->m_bShow = false;
    TestControl* inChild = shown->AddControl("inChild", 1, CONTROLLER_KIND_BUTTON, 0, 0, 20, 20);
    // The focus is held by a control of the child, so releasing it on the parent has to reach down
    // one level.
    shown->SetFocusController(inChild);
    // Drops captures recorded during setup, so the last entry checked below belongs to the focus
    // change.
    captures.clear();
    const size_t mark = Log().size();
    d->SetFocus(false);
    // There is no line for the hidden child, because the release skips children that are not
    // shown.
    EXPECT_EQ(Since(mark), (Lines{"d killfocus", "d release", "shown release", "inChild unfocus"}));
    EXPECT_EQ(shown->m_pFocusController, nullptr);
    EXPECT_FALSE(captures.empty());
    EXPECT_FALSE(captures.back());
    (void)hidden;
}

TEST_F(DialogTest, SetFocusControllerMovesTheFocusOnlyOnAChange) {
    TestDialog* d = TestDialog::Make("d", 5, 100, 100, 300, 300);
    TestControl* a = d->AddControl("a", 1, CONTROLLER_KIND_BUTTON, 0, 0, 50, 50);
    TestControl* b = d->AddControl("b", 2, CONTROLLER_KIND_BUTTON, 60, 0, 50, 50);
    const size_t mark = Log().size();
    d->SetFocusController(a);
    d->SetFocusController(a);
    d->SetFocusController(b);
    d->SetFocusController(nullptr);
    // Four calls give four lines: the second call for a changes nothing, the move to b logs two
    // lines, and a null controller simply takes the focus away.
    EXPECT_EQ(Since(mark), (Lines{"a focus", "a unfocus", "b focus", "b unfocus"}));
    EXPECT_EQ(d->m_pFocusController, nullptr);
}

TEST_F(DialogTest, AReleasedHotKeyTriggersTheFirstCreatedControlUnlessAnEditBoxHasTheFocus) {
    TestDialog* d = TestDialog::Make("d", 5, 100, 100, 300, 300);
    TestControl* first = d->AddControl("first", 1, CONTROLLER_KIND_BUTTON, 0, 0, 50, 50);
    TestControl* second = d->AddControl("second", 2, CONTROLLER_KIND_BUTTON, 60, 0, 50, 50);
    TestControl* edit = d->AddControl("edit", 3, CONTROLLER_KIND_EDITBOX, 120, 0, 50, 50);
    // Both controls share the key, so only creation order can decide which one is triggered.
    first->m_uiHotKey = second->m_uiHotKey = 'K';

    uintptr_t key = 'K';
    intptr_t lParam = 0;
    // Pressing the key does nothing; the hot key acts on release.
    EXPECT_FALSE(d->MsgProc(WM_KEYDOWN, &key, &lParam, false));
    size_t mark = Log().size();
    EXPECT_TRUE(d->MsgProc(WM_KEYUP, &key, &lParam, false));
    EXPECT_EQ(Since(mark), Lines{"first hotkey"});

    d->SetFocusController(edit);
    mark = Log().size();
    EXPECT_FALSE(d->MsgProc(WM_KEYUP, &key, &lParam, false));
    // The edit box is offered the key message (257 is WM_KEYUP) and does not use it, yet no hot
    // key runs. Typing the letter into an edit box must not press a button.
    EXPECT_EQ(Since(mark), Lines{"edit key 257"});

    // the focus control's own key handling comes first
    d->SetFocusController(second);
    // Makes the control report the key as used, which ends the handling there: MsgProc returns
    // true and the first control's hot key is not triggered.
    second->keyUsed = true;
    mark = Log().size();
    EXPECT_TRUE(d->MsgProc(WM_KEYUP, &key, &lParam, false));
    EXPECT_EQ(Since(mark), Lines{"second key 257"});
}

TEST_F(DialogTest, MouseMessagesReachControlsInDialogCoordinates) {
    TestDialog* d = TestDialog::Make("d", 5, 100, 100, 300, 300);
    TestControl* c = d->AddControl("c", 1, CONTROLLER_KIND_BUTTON, 10, 10, 50, 50);
    TestDialog* child = d->AddChild("child", 100, 100, 100, 100);
    TestControl* inChild = child->AddControl("inChild", 1, CONTROLLER_KIND_BUTTON, 5, 5, 40, 40);

    size_t mark = Log().size();
    // The screen point 130,125 less the dialog's 100,100 is 30,25, inside the control. The logged
    // 513 is WM_LBUTTONDOWN.
    Mouse(WM_LBUTTONDOWN, 130, 125);
    EXPECT_EQ(Since(mark).front(), "c mouse 513 30,25");

    // a child's point is relative to its parent's position too
    mark = Log().size();
    Mouse(WM_LBUTTONDOWN, 100 + 100 + 10, 100 + 100 + 12);
    // 210 - 100 - 100 = 10 and 212 - 100 - 100 = 12. The point is relative to the child, not to
    // the control at 5,5 within it.
    EXPECT_EQ(Since(mark).front(), "inChild mouse 513 10,12");

    // a hidden child sees nothing
    child->m_bShow = false;
    mark = Log().size();
    Mouse(WM_LBUTTONDOWN, 210, 212);
    // Only the child's control must be missing; the dialog itself may still log something for this
    // click, so the lines are searched and not compared as a whole.
    for (const std::string& line : Since(mark)) EXPECT_EQ(line.find("inChild"), std::string::npos) << line;

    // a dialog that takes no mouse input passes every mouse message by
    d->m_bMouseInput = false;
    mark = Log().size();
    Mouse(WM_LBUTTONDOWN, 130, 125);
    for (const std::string& line : Since(mark)) EXPECT_EQ(line.find("c mouse"), std::string::npos) << line;
    (void)c;
    (void)inChild;
}

TEST_F(DialogTest, FocusControlSeesMessagesFirstAndAClickOnNothingReleasesIt) {
    TestDialog* d = TestDialog::Make("d", 5, 100, 100, 300, 300);
    TestControl* focus = d->AddControl("focus", 1, CONTROLLER_KIND_BUTTON, 10, 10, 50, 50);
    TestControl* other = d->AddControl("other", 2, CONTROLLER_KIND_BUTTON, 100, 10, 50, 50);
    d->SetFocusController(focus);

    uintptr_t w = 0;
    intptr_t l = 0;
    // Makes the focus control claim the message in CharProc, the first step, so KeyProc would log
    // a line if it were still called.
    focus->charUsed = true;
    size_t mark = Log().size();
    EXPECT_TRUE(d->MsgProc(WM_KEYDOWN, &w, &l, false));
    EXPECT_EQ(Since(mark), Lines{});  // CharProc took it before KeyProc
    focus->charUsed = false;

    // Message parameters stay 0 in this test; the dialog takes the mouse point from the cursor
    // position.
    CursorAt(100 + 110, 100 + 20);
    mark = Log().size();
    EXPECT_FALSE(d->MsgProc(WM_LBUTTONDOWN, &w, &l, false));
    // The focus control is offered the click although 110,20 is outside its rectangle. As it does
    // not use it, the control under the mouse comes next.
    EXPECT_EQ(Since(mark), (Lines{"focus mouse 513 110,20", "other mouse 513 110,20"}));

    // an image static with the focus is not offered the message before the control under the mouse
    focus->m_siKind = CONTROLLER_KIND_IMAGESTATIC;
    mark = Log().size();
    d->MsgProc(WM_LBUTTONUP, &w, &l, false);
    EXPECT_EQ(Since(mark), Lines{"other mouse 514 110,20"});
    // Made a button again so that the next click is offered to it first once more.
    focus->m_siKind = CONTROLLER_KIND_BUTTON;

    CursorAt(100 + 250, 100 + 250);
    mark = Log().size();
    EXPECT_FALSE(d->MsgProc(WM_LBUTTONDOWN, &w, &l, false));
    // No control lies at 250,250. After the focus control has declined the click, the dialog
    // releases the focus, and the message still counts as unhandled.
    EXPECT_EQ(Since(mark), (Lines{"focus mouse 513 250,250", "d release", "focus unfocus"}));
    EXPECT_EQ(d->m_pFocusController, nullptr);
    (void)other;
}

TEST_F(DialogTest, AScrollBarUnderTheMouseEndsTheDialogsHandling) {
    TestDialog* d = TestDialog::Make("d", 5, 100, 100, 300, 300);
    // Created first, the scroll bar wins the hit test where the two overlap. Neither it nor the
    // button beneath logs a mouse line, and no mouse-over is set.
    d->AddControl("scroll", 1, CONTROLLER_KIND_SCROLLBAR, 10, 10, 20, 100);
    d->AddControl("under", 2, CONTROLLER_KIND_BUTTON, 10, 10, 100, 100);
    uintptr_t w = 0;
    intptr_t l = 0;
    CursorAt(115, 115);
    const size_t mark = Log().size();
    EXPECT_FALSE(d->MsgProc(WM_MOUSEMOVE, &w, &l, false));
    EXPECT_EQ(Since(mark), Lines{});
    EXPECT_EQ(d->m_pMouseOverController, nullptr);
}

TEST_F(DialogTest, ACoveredDialogClearsItsMouseOver) {
    TestDialog* d = TestDialog::Make("d", 5, 100, 100, 300, 300);
    TestControl* c = d->AddControl("c", 1, CONTROLLER_KIND_BUTTON, 10, 10, 50, 50);
    uintptr_t w = 0;
    intptr_t l = 0;
    CursorAt(120, 120);
    d->MsgProc(WM_MOUSEMOVE, &w, &l, false);
    EXPECT_EQ(d->m_pMouseOverController, c);
    // The last argument tells the dialog that another one covers the point; it then has to drop
    // the mouse-over it set a moment ago.
    d->MsgProc(WM_MOUSEMOVE, &w, &l, true);
    EXPECT_EQ(d->m_pMouseOverController, nullptr);
    EXPECT_FALSE(c->m_bMouseOver);

    // through the manager: a dialog in front over the point covers the one behind
    d->MsgProc(WM_MOUSEMOVE, &w, &l, false);
    // Created later at the same place, this dialog is in front at 120,120, so the manager must
    // reach the same result by itself.
    TestDialog::Make("front", 6, 100, 100, 100, 100);
    Mouse(WM_MOUSEMOVE, 120, 120);
    EXPECT_EQ(d->m_pMouseOverController, nullptr);
}

TEST_F(DialogTest, ActionTimerFiresPastItsIntervalAndRunsEveryChild) {
    TestDialog* d = TestDialog::Make("d", 5, 100, 100, 300, 300);
    TestDialog* child = d->AddChild("child", 10, 10, 50, 50);
    TestDialog* hidden = d->AddChild("hidden", 70, 10, 50, 50);
    hidden->m_bShow = false;
    d->m_bActionTimer = true;
    d->m_uiActionInterval = 1000;
    d->m_uiLastActionTime = 5000;
    struct Step {
        UI32 now;
        bool fires;
    };
    // The steps build on each other, because firing stores the time. From 5000, 6000 is exactly
    // 1000 away and does not fire, while 6001 does. Then 5000 lies 1001 before 6001 and fires,
    // 4000 is again exactly 1000 away, and 3999 fires. So the distance must exceed the interval,
    // in either direction, and a clock that jumps back cannot stall the timer.
    const Step steps[] = {{6000, false}, {6001, true}, {6500, false}, {5000, true}, {4000, false}, {3999, true}};
    for (const Step& s : steps) {
        const size_t mark = Log().size();
        mgr->Action(s.now);
        // The hidden child acts too: visibility matters for drawing and input but not for the
        // action timer.
        const Lines expected = s.fires ? Lines{"d action", "child action", "hidden action"} : Lines{};
        EXPECT_EQ(Since(mark), expected) << s.now;
    }
    // children run with their parent whatever their own timers; without the timer nothing runs
    EXPECT_FALSE(child->m_bActionTimer);
    d->m_bActionTimer = false;
    const size_t mark = Log().size();
    mgr->Action(100000);
    EXPECT_EQ(Since(mark), Lines{});
}

TEST_F(DialogTest, HidingAndDeletingRememberThePosition) {
    TestDialog* d = TestDialog::Make("d", 9, 123, 145, 300, 300);
    d->Show(false);
    sDialogPos* entry = g_clDialogPosTable.Get(9);
    EXPECT_EQ(entry->uiFlag, 1);
    EXPECT_EQ(entry->siX, 123);
    EXPECT_EQ(entry->siY, 145);

    TestDialog* e = TestDialog::Make("e", 10, 222, 111, 300, 300);
    // The position is stored at the time of the request, so it can be checked before
    // ProcessDeletes carries out the deletion.
    e->DeleteDialog();
    entry = g_clDialogPosTable.Get(10);
    EXPECT_EQ(entry->uiFlag, 1);
    EXPECT_EQ(entry->siX, 222);
    EXPECT_EQ(entry->siY, 111);
    mgr->ProcessDeletes();

    // a dialog that remembers its position writes it when destroyed
    TestDialog* f = TestDialog::Make("f", 11, 200, 210, 300, 300, false, nullptr, 1);
    // Moved after creation, so 250 in the table can only come from the destructor and not from the
    // starting position of 200.
    f->m_siX = 250;
    delete f;
    EXPECT_EQ(g_clDialogPosTable.Get(11)->siX, 250);
}

TEST_F(DialogTest, CreateDialogTakesAStoredPlaceOnlyWithFixWindowsRememberOneAndAFit) {
    struct Case {
        bool fixWindows;
        SI32 remember;
        UI16 flag;
        SI32 storedX;
        bool stored;
    };
    // The first case meets every condition; each of the others breaks a single one: fixed windows
    // off, remember 0, remember 2 (just 1 counts), no stored entry, and a stored x of 2000 at
    // which the dialog does not fit.
    const Case cases[] = {
        {true, 1, 1, 300, true},    {false, 1, 1, 300, false}, {true, 0, 1, 300, false},
        {true, 2, 1, 300, false},   {true, 1, 0, 300, false},  {true, 1, 1, 2000, false},
    };
    for (const Case& k : cases) {
        g_clClientSettings.bFixWindows = k.fixWindows;
        *g_clDialogPosTable.Get(12) = sDialogPos{k.flag, k.storedX, 200};
        // Creation is what reads the table, so the setting and the entry have to be in place
        // before this line.
        TestDialog* d = TestDialog::Make("d", 12, 150, 160, 200, 100, false, nullptr, k.remember);
        EXPECT_EQ(d->m_siX, k.stored ? k.storedX : 150) << k.fixWindows << k.remember << k.flag << k.storedX;
        EXPECT_EQ(d->m_siY, k.stored ? 200 : 160);
        // Turned off before the delete so that the destructor does not write this dialog's
        // position back into the table.
        d->m_siRememberPos = 0;
        delete d;
    }
}

TEST_F(DialogTest, ASixteenthChildIsReportedAndNotRouted) {
    TestDialog* d = TestDialog::Make("d", 5, 100, 100, 300, 300);
    // Fills the child list exactly to its limit, which must not report anything; the next child is
    // the one too many.
    for (int i = 0; i < kMaxChildDialogs; ++i) d->AddChild("child", 0, 0, 10, 10);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
    TestDialog* extra = d->AddChild("extra", 200, 200, 50, 50);
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "Child Dialog Insert Error");
    EXPECT_EQ(errors[0].text, "Child Dialog Num Exceed");
    // The extra child still knows its parent, but the dialog does not pass messages on to it.
    EXPECT_EQ(extra->m_pParent, d);
    extra->AddControl("lost", 1, CONTROLLER_KIND_BUTTON, 0, 0, 40, 40);
    const size_t mark = Log().size();
    // This point is 10,10 inside the extra child and within its control, so the click would be
    // logged if the child were routed.
    Mouse(WM_LBUTTONDOWN, 100 + 200 + 10, 100 + 200 + 10);
    for (const std::string& line : Since(mark)) EXPECT_EQ(line.find("lost"), std::string::npos) << line;
}

class TestRadio : public TestControl, public CRadioGroupMember {
public:
    // A control that also takes part in a radio group. The dialog finds the members by the group
    // number they report, and SetCheck only logs the request with its notify flag, so no checked
    // state is kept here.
    TestRadio(CDialogController* parent, const char* name, SI32 group) : TestControl(parent, name), group(group) {}
    SI32 GetRadioGroup() const override { return group; }
    void SetCheck(bool checked, bool notify) override {
        Log().push_back(name + (checked ? " check" : " uncheck") + (notify ? " notify" : ""));
    }
    SI32 group;
};

TEST_F(DialogTest, RadioGroupsUncheckTheOtherMembersOfTheGroup) {
    TestDialog* d = TestDialog::Make("d", 5, 100, 100, 300, 300);
    auto add = [d](const char* name, SI16 id, SI32 group) {
        auto* r = new TestRadio(d, name, group);
        // The dialog's list takes ownership first; Create then registers the control under its id.
        d->controls.emplace_back(r);
        r->Create(id, CONTROLLER_KIND_RADIOBUTTON, "", 0, true, 9, 0, 0, 10, 10, 10, 10);
    };
    add("a", 1, 1);
    add("b", 2, 1);
    add("c", 3, 2);
    add("d", 4, 1);
    size_t mark = Log().size();
    // Group 1 holds ids 1, 2 and 4. Id 2 is the one to keep, so a and d are unchecked with
    // notification, while c belongs to group 2 and is left alone.
    d->UncheckRadioGroup(1, 2);
    EXPECT_EQ(Since(mark), (Lines{"a uncheck notify", "d uncheck notify"}));
    mark = Log().size();
    d->ClearRadioGroup(2, 0);
    // Clearing a group reaches its member without the notify flag, unlike the unchecking above.
    EXPECT_EQ(Since(mark), Lines{"c uncheck"});
}

TEST_F(DialogTest, NotifyHandsTheControlsIdToTheCallback) {
    TestDialog* d = TestDialog::Make("d", 5, 100, 100, 300, 300);
    TestControl* c = d->AddControl("c", 42, CONTROLLER_KIND_BUTTON, 0, 0, 10, 10);
    // The callback receives the id of the control passed as the last argument, which is how one
    // callback can tell the controls of a dialog apart.
    d->Notify(EVENT_BUTTON_DBCLICKED, 0, c);
    EXPECT_TRUE(Logged("d event 1 of 42"));
}

}  // namespace
