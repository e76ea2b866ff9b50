/*
 * Drives the cursor manager with generated .ani files in a temporary game folder, a device that
 * records the handles made, shown and freed, and a clock that moves only when told. A test writes
 * its files first, because the manager loads its slots while being constructed. After that,
 * selecting a slot, applying it or stepping past a frame's time should each appear as one more
 * entry in the device's shown list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "graphics/CursorManager.h"
#include "platform/Clock.h"
#include "tests/support/AniFixture.h"
#include "tests/support/GameFolder.h"
#include "tests/support/RecordingCursorDevice.h"

using namespace testsupport;

namespace {

class CursorManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetCursorDevice(&device);
        platform::SetFakeClock(5000);
    }
    void TearDown() override {
        // Runs before the fixture's members are destroyed, so the platform never keeps a pointer
        // to a dead device.
        platform::SetCursorDevice(nullptr);
        platform::ClearFakeClock();
    }
    // A cursor of `frames` one-colour frames, each shown for `jiffies`.
    void WriteCursor(const char* path, int frames, uint32_t jiffies = 6) {
        AniFixture ani;
        // Each frame gets its own colour: 0x100000, 0x200000 and so on.
        for (int i = 0; i < frames; ++i) ani.icons.push_back(IconFile(SolidIcon(0x100000u * (i + 1))));
        ani.rate = jiffies;
        dir.Write(path, ani.Bytes());
    }
    TempGameFolder dir;
    RecordingCursorDevice device;
};

}  // namespace

TEST_F(CursorManagerTest, MissingFilesLeaveEmptySlotsAndTheIndexStillMoves) {
    WriteCursor("Cursor/cursor_click.ani", 1);
    CCursorManager cursors;
    EXPECT_EQ(device.made, 1);
    for (SI32 slot = 0; slot < CURSOR_SLOTS; ++slot) EXPECT_EQ(cursors.HasCursor(slot), slot == CURSOR_CLICK) << slot;
    EXPECT_EQ(cursors.GetCursorIndex(), CURSOR_NORMAL);
    cursors.SetCursorIndex(CURSOR_GRAB);
    EXPECT_EQ(cursors.GetCursorIndex(), CURSOR_GRAB);
    cursors.ApplyCursor();
    cursors.Step();
    EXPECT_TRUE(device.shown.empty());
    // Indices just outside either end are ignored and the current slot stays.
    cursors.SetCursorIndex(-1);
    cursors.SetCursorIndex(CURSOR_SLOTS);
    EXPECT_EQ(cursors.GetCursorIndex(), CURSOR_GRAB);
}

TEST_F(CursorManagerTest, SettingTheCurrentSlotAgainShowsNothing) {
    WriteCursor("cursor/CURSOR_CLICK.ani", 2);  // found whatever the case
    WriteCursor("cursor/Cursor_Normal.ANI", 1);
    CCursorManager cursors;
    cursors.SetCursorIndex(CURSOR_CLICK);
    cursors.SetCursorIndex(CURSOR_CLICK);
    EXPECT_EQ(device.shown.size(), 1u);
    cursors.ApplyCursor();  // WM_SETCURSOR shows it again
    EXPECT_EQ(device.shown.size(), 2u);
    EXPECT_EQ(device.shown[0], device.shown[1]);
    cursors.SetCursorIndex(CURSOR_NORMAL);
    EXPECT_EQ(device.shown.size(), 3u);
}

TEST_F(CursorManagerTest, TheCurrentCursorStepsItsFramesAtItsRate) {
    WriteCursor("Cursor/cursorani_attack.ani", 3, 6);  // 100 ms a frame
    WriteCursor("Cursor/cursorani_npc.ani", 2, 6);
    CCursorManager cursors;
    // One handle is made per frame, 3 + 2, at construction.
    ASSERT_EQ(device.made, 5);
    EXPECT_TRUE(device.shown.empty());  // nothing is shown before it is asked for
    cursors.SetCursorIndex(CURSOR_ATTACK);
    const int attack = device.shown.back();  // its first frame's handle
    for (int step = 1; step <= 4; ++step) {
        platform::AdvanceFakeClock(99);
        cursors.Step();
        // At 99 ms nothing new is shown: the count is still the first show plus the step - 1
        // changes so far.
        EXPECT_EQ(device.shown.size(), size_t(step));
        platform::AdvanceFakeClock(1);
        cursors.Step();
        // Steps 1 to 4 expect offsets 1, 2, 0, 1, so the animation wraps after its third frame.
        EXPECT_EQ(device.shown.back(), attack + step % 3) << step;
    }
    // another slot starts from its own first frame; the one left no longer moves
    cursors.SetCursorIndex(CURSOR_NPC);
    const size_t shown = device.shown.size();
    // Handles are numbered in the order they are made, so this cursor's first frame follows the
    // three attack frames.
    EXPECT_EQ(device.shown.back(), attack + 3);
    platform::AdvanceFakeClock(50);
    cursors.Step();
    EXPECT_EQ(device.shown.size(), shown);
}

TEST_F(CursorManagerTest, DestructionFreesEveryCursorAndAReloadReplacesASlot) {
    WriteCursor("Cursor/cursorani_html.ani", 2);
    {
        CCursorManager cursors;
        EXPECT_TRUE(cursors.HasCursor(CURSOR_HTML));
        EXPECT_TRUE(cursors.LoadCursorFile(31, "Cursor\\cursorani_html.ani"));
        EXPECT_EQ(device.made, 4);
        // A failed load still empties the slot: handles 3 and 4 from the load before are freed.
        EXPECT_FALSE(cursors.LoadCursorFile(31, "Cursor\\none.ani"));
        EXPECT_FALSE(cursors.HasCursor(31));
        EXPECT_EQ(device.freed, (std::vector<int>{3, 4}));
        // Slot 32 is refused although the same file loaded into slot 31.
        EXPECT_FALSE(cursors.LoadCursorFile(32, "Cursor\\cursorani_html.ani"));
    }
    // Leaving the scope destroys the manager, which frees the remaining handles 1 and 2 made by
    // its constructor.
    EXPECT_EQ(device.freed, (std::vector<int>{3, 4, 1, 2}));
}
