/*
 * Checks how a set of hot buttons turns mouse positions into button states, callbacks and redraws.
 * The buttons write each callback, with their state at that moment, to one shared log, so the
 * tests can compare the exact order of events across buttons. The fixture fills the set, draws it
 * once to connect the buttons to the window, and empties the log before each test begins. Mouse
 * down and up return the index of the button they hit, or -1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NLib/NWindowClasses.h"

namespace {

// Shared by all buttons so that calls to a and b stay in one sequence. It outlives a single test,
// which is why SetUp clears it.
std::vector<std::string> g_log;

class TestWindow : public NHotWindow {
public:
    // Just a non-null token: the buttons' Draw ignores its argument, so the pointer is never used
    // as a real context here.
    NDrawContext* GetDrawContext() override { return reinterpret_cast<NDrawContext*>(this); }
    void ReleaseDrawContext(NDrawContext*) override {}
    void ShowHandCursor() override { ++siHand; }
    SI32 siHand = 0;
};

class TestButton : public NHotButton {
public:
    TestButton(const char* name, SI32 x, SI32 y) : NHotButton(x, y, 10, 10), m_name(name) {}
    void Draw(NDrawContext*) override { Log("draw"); }
    void OnMouseEnter() override { Log("enter"); }
    void OnPress(SI32, SI32) override { Log("press"); }
    void OnRelease(SI32, SI32) override { Log("release"); }

private:
    // The number is the state while the callback runs: 1 normal, 2 pressed, 3 hovered. "a press 3"
    // followed by "a draw 2" therefore shows that OnPress runs before the state changes and the
    // redraw after it.
    void Log(const char* what) { g_log.push_back(m_name + " " + what + " " + std::to_string(siState)); }
    std::string m_name;
};

struct HotButtons : ::testing::Test {
    void SetUp() override {
        g_log.clear();
        ASSERT_EQ(set.Create(&window, 3), 3);
        ASSERT_TRUE(set.Set(0, &a));
        // Slot 1 stays empty on purpose, so lookups and mouse moves also have to cope with a gap.
        ASSERT_TRUE(set.Set(2, &b));
        set.DrawAll(nullptr);  // gives the buttons the window
        g_log.clear();
    }
    TestWindow window;
    // Each button is 10 by 10, so a covers x 0 to 9 and b covers x 10 to 19, with no space between
    // them.
    TestButton a{"a", 0, 0}, b{"b", 10, 0};
    NHotButtonSet set;
};

}  // namespace

TEST_F(HotButtons, SetGetAndEdges) {
    EXPECT_EQ(a.siIndex, 0);
    EXPECT_EQ(a.siState, HOTBUTTON_NORMAL);
    EXPECT_EQ(a.pclSet, &set);
    EXPECT_EQ(a.pclWindow, &window);
    EXPECT_EQ(set.Get(2), &b);
    EXPECT_EQ(set.Get(1), nullptr);
    EXPECT_EQ(set.Get(3), nullptr);
    EXPECT_EQ(set.Get(-1), nullptr);
    EXPECT_FALSE(set.Set(3, &a));
    // A set on which Create was never called has no slots, so even index 0 is refused.
    NHotButtonSet none;
    EXPECT_FALSE(none.Set(0, &a));

    EXPECT_TRUE(a.HitTest(0, 0));
    EXPECT_TRUE(a.HitTest(9, 9));
    EXPECT_FALSE(a.HitTest(10, 5));  // right edge
    EXPECT_FALSE(a.HitTest(5, 10));  // bottom edge
    EXPECT_FALSE(a.HitTest(-1, 5));
}

TEST_F(HotButtons, PressAndReleaseInside) {
    set.OnMouseMove(5, 5);
    EXPECT_EQ(set.GetHotButton(), &a);
    EXPECT_EQ(a.siState, HOTBUTTON_HOVERED);
    EXPECT_EQ(set.OnMouseDown(5, 5), 0);
    EXPECT_EQ(a.siState, HOTBUTTON_PRESSED);
    EXPECT_EQ(set.OnMouseUp(6, 6), 0);
    EXPECT_EQ(a.siState, HOTBUTTON_HOVERED);
    EXPECT_EQ(a.siToggle, 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a enter 1", "a draw 3", "a press 3", "a draw 2",
                                               "a release 2", "a draw 3"}));
    // Move, press and release all happened over the button, giving three cursor calls in total.
    EXPECT_EQ(window.siHand, 3);
}

TEST_F(HotButtons, PressInsideReleaseOutside) {
    set.OnMouseMove(5, 5);
    EXPECT_EQ(set.OnMouseDown(5, 5), 0);
    // x = 10 already lies on b, yet the release gives -1 and b does not become hot: only a mouse
    // move picks a new hot button.
    EXPECT_EQ(set.OnMouseUp(10, 5), -1);  // on the right edge: outside
    EXPECT_EQ(a.siState, HOTBUTTON_NORMAL);
    EXPECT_EQ(set.GetHotButton(), nullptr);
    EXPECT_EQ(set.OnMouseUp(5, 5), -1);  // no hot button any more
    EXPECT_EQ(set.OnMouseDown(5, 5), -1);

    // a press that misses the hot button releases it
    set.OnMouseMove(5, 5);
    g_log.clear();
    EXPECT_EQ(set.OnMouseDown(30, 30), -1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a release 3", "a draw 1"}));
    EXPECT_EQ(set.GetHotButton(), nullptr);
}

TEST_F(HotButtons, MovingFromOneButtonOntoAnother) {
    set.OnMouseMove(5, 5);
    g_log.clear();
    set.OnMouseMove(7, 5);  // still on a: nothing redrawn
    EXPECT_TRUE(g_log.empty());
    set.OnMouseMove(12, 5);
    // The old button is redrawn as normal before the new one is entered, so two buttons are not
    // shown as hovered together.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a draw 1", "b enter 1", "b draw 3"}));
    EXPECT_EQ(set.GetHotButton(), &b);
    set.OnMouseMove(50, 50);
    EXPECT_EQ(b.siState, HOTBUTTON_NORMAL);
    EXPECT_EQ(set.GetHotButton(), nullptr);

    set.Clear();
    EXPECT_EQ(set.Get(0), nullptr);
    set.OnMouseMove(5, 5);
    EXPECT_EQ(set.GetHotButton(), nullptr);
}
