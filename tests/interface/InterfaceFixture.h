/*
 * Provides the surroundings in which interface tests run and watch what happens. InterfaceTest
 * installs a manager in a test main object and sends it messages; the manager passes them to
 * TestDialog and TestControl objects, which append a line to the shared Log() for most calls that
 * reach them. Tests then compare those lines, the recorded mouse captures or the dialog order.
 * SetUp must have run before any helper that uses the manager, and TearDown frees the manager
 * again.
 */
#pragma once
// A main object with an interface manager over the 800 x 600 screen area, a cursor the test moves,
// a recorded mouse capture, and dialogs and controls that record what reaches them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NClientUtil.h"
#include "interface/CInterfaceMgr.h"
#include "interface/InterfaceScreen.h"
#include "platform/ErrorSink.h"
#include "platform/UiMsg.h"
#include "tests/support/FakeClientCore.h"
#include "tests/support/TestMainObject.h"

namespace interfacetest {

// What happened, in order, across every recording dialog and control of a test.
inline std::vector<std::string>& Log() {
    // A static inside an inline function is one object for the whole program, so every source file
    // writes to the same log. It outlives single tests, which is why SetUp clears it.
    static std::vector<std::string> log;
    return log;
}

// Its answers to keys, characters and mouse messages are set by the test, which decides whether a
// message counts as used.
class TestControl : public CControllerObj {
public:
    TestControl(CDialogController* parent, const char* name) : CControllerObj(parent), name(name) {}
    ~TestControl() override { Log().push_back(name + " deleted"); }

    void SetFocus(bool focus) override {
        // The base runs first, so lines it may cause appear before this control's own.
        CControllerObj::SetFocus(focus);
        Log().push_back(name + (focus ? " focus" : " unfocus"));
    }
    // Unlike keys and mouse messages, characters are answered without a log line.
    bool CharProc(UI32, uintptr_t*, intptr_t*) override { return charUsed; }
    bool KeyProc(UI32 message, uintptr_t*, intptr_t*) override {
        Log().push_back(name + " key " + std::to_string(message));
        return keyUsed;
    }
    bool MouseProc(UI32 message, SI16 x, SI16 y, uintptr_t*, intptr_t*) override {
        Log().push_back(name + " mouse " + std::to_string(message) + " " + std::to_string(x) + "," +
                        std::to_string(y));
        return mouseUsed;
    }
    void OnHotKey() override { Log().push_back(name + " hotkey"); }
    // Counted rather than logged, so repaints do not disturb comparisons of the log.
    void Refresh() override { ++refreshes; }

    std::string name;
    bool charUsed = false;
    bool keyUsed = false;
    bool mouseUsed = false;
    int refreshes = 0;
};

class TestDialog : public CDialogBase {
public:
    using Handler = std::function<void(TestDialog* dialog, SI32 event, SI32 controlId)>;

    explicit TestDialog(std::string name) : name(std::move(name)) {}
    // Logs itself first, then its controls, then its children. Clearing here fixes that order;
    // left to the members' own destruction, children would go before controls.
    ~TestDialog() override {
        Log().push_back(name + " deleted");
        controls.clear();
        children.clear();
    }

    // A top-level dialog (kind 1) or a child of parent, not closable unless asked.
    static TestDialog* Make(const char* name, SI16 id, SI16 x, SI16 y, SI16 w, SI16 h, bool closable = false,
                            CDialogController* parent = nullptr, SI32 remember = 0) {
        // Returns a plain pointer that no list here owns, even when a parent is given; AddChild is
        // the way to get an owned child.
        auto* d = new TestDialog(name);
        d->CreateDialog(id, parent ? DIALOG_KIND_CHILD : DIALOG_KIND_TOP, parent, &Callback, "", "", 0, true, 9, x,
                        y, w, h, true, false, closable, remember);
        return d;
    }
    // A child owned by this dialog.
    TestDialog* AddChild(const char* childName, SI16 x, SI16 y, SI16 w, SI16 h) {
        auto* child = new TestDialog(childName);
        // Owned before it is created, so it is freed with this dialog. The child also gets this
        // dialog's id.
        children.emplace_back(child);
        child->CreateDialog(m_siDialogId, DIALOG_KIND_CHILD, this, &Callback, "", "", 0, true, 9, x, y, w, h, true,
                            false, false, 0);
        return child;
    }
    TestControl* AddControl(const char* controlName, SI16 id, SI16 kind, SI16 x, SI16 y, SI16 w, SI16 h) {
        auto* c = new TestControl(this, controlName);
        controls.emplace_back(c);
        // Width and height are passed twice, as the control's size and as its surface size.
        c->Create(id, kind, "", 0, true, 9, x, y, w, h, w, h);
        return c;
    }

    void Action() override { Log().push_back(name + " action"); }
    void ReleaseFocus() override {
        // Logged before the base acts, so lines the base causes follow this one. SetFocus below
        // keeps the same order.
        Log().push_back(name + " release");
        CDialogBase::ReleaseFocus();
    }
    void SetFocus(bool focus) override {
        Log().push_back(name + (focus ? " setfocus" : " killfocus"));
        CDialogBase::SetFocus(focus);
    }

    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
        // Valid only for dialogs that are TestDialog objects, so no other class may register this
        // callback.
        auto* d = static_cast<TestDialog*>(dialog);
        Log().push_back(d->name + " event " + std::to_string(event) + " of " + std::to_string(controlId));
        if (d->onEvent) d->onEvent(d, event, controlId);
    }

    std::string name;
    Handler onEvent;
    std::vector<std::unique_ptr<TestControl>> controls;
    std::vector<std::unique_ptr<TestDialog>> children;
};

// Every test starts with an empty log, default dialog places and windows not fixed, whatever ran
// before it.
class InterfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        platform::TakeRecordedErrors();
        Log().clear();
        g_clDialogPosTable = cltDialogPosTable();
        g_clClientSettings.bFixWindows = false;
        // Reads cursorX and cursorY at the time of the call, so a test can move the cursor at any
        // point.
        core.getCursorPos = [this](SI32& x, SI32& y) {
            x = cursorX;
            y = cursorY;
            return true;
        };
        core.setMouseCapture = [this](bool on) { captures.push_back(on); };
        // The main object takes over the manager; mgr is only a shortcut to it.
        mgr = main.Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        mgr->SetScreenArea(80, 67, 880, 590);  // the 800 x 600 screen
    }
    void TearDown() override {
        // Comes first, so that any errors or dialog places recorded while the managers go are
        // dropped by the lines below. From here on mgr must not be used.
        main.FreeManagers();
        g_clDialogPosTable = cltDialogPosTable();
        g_clClientSettings.bFixWindows = false;
        platform::TakeRecordedErrors();
    }

    // The cursor at a back-buffer point (the client point plus (80, 40)).
    void CursorAt(SI32 x, SI32 y) {
        // With the offset of (80, 40), the back-buffer point (180, 140) becomes the client point
        // (100, 100).
        cursorX = x - kInterfaceOffsetX;
        cursorY = y - kInterfaceOffsetY;
    }
    bool Send(UI32 message, uintptr_t wParam = 0, intptr_t lParam = 0) {
        // Passes the addresses of its own copies, so a change the manager makes to them is not
        // seen by the test.
        return mgr->MsgProc(message, &wParam, &lParam);
    }
    // A mouse message with the cursor at a back-buffer point.
    bool Mouse(UI32 message, SI32 x, SI32 y) {
        // Moves the cursor first, so the position in lParam and the one the manager can ask for
        // agree.
        CursorAt(x, y);
        return Send(message, 0, platform::MakePointLParam(cursorX, cursorY));
    }
    bool Logged(const std::string& line) const {
        for (const std::string& l : Log())
            if (l == line) return true;
        return false;
    }
    std::vector<CDialogController*> ZOrder() const {
        std::vector<CDialogController*> out;
        // Follows the manager's links from the front dialog backwards, so element 0 is the
        // topmost.
        for (CDialogController* d = mgr->GetFront(); d; d = d->GetNextDialog()) out.push_back(d);
        return out;
    }

    // the client core's answers: the cursor the test moves and the recorded capture
    testsupport::FakeClientCore core;
    testsupport::TestMainObject main{PROGRAMMODE_CLIENT};
    CInterfaceMgr* mgr = nullptr;
    SI32 cursorX = 0;
    SI32 cursorY = 0;
    std::vector<bool> captures;
};

}  // namespace interfacetest
