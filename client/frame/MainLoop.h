#pragma once
// The main loop: each pass takes up to ten window messages (so that a flood of input cannot starve
// the game), then acts on the quit request, then runs the main object's network pass and its
// game-state pass with the pass's frame time.
#include <optional>
#include <vector>

#include "NLib/NDataTypes.h"
#include "platform/UiMsg.h"

namespace platform {
class Window;
}

// Accelerator flags.
enum : UI8 {
    FVIRTKEY = 0x01,
    FNOINVERT = 0x02,
    FSHIFT = 0x04,
    FCONTROL = 0x08,
    FALT = 0x10,
};

struct sAccelerator {
    UI8 uiFlags = FVIRTKEY;
    UI16 uiKey = 0;  // a virtual key
    UI16 uiCommand = 0;
};

// Keys that become commands: a key press whose Shift, Ctrl and Alt states are exactly the entry's
// goes to the window procedure as WM_COMMAND (the command id in the low word, 1 in the high word).
class cltAcceleratorTable {
public:
    cltAcceleratorTable() = default;
    explicit cltAcceleratorTable(std::vector<sAccelerator> entries) : m_entries(std::move(entries)) {}

    // The command of the message, when it is the press of an entry's key with its modifiers.
    bool Find(const platform::Window& window, const platform::UiMsg& msg, UI16& command) const;
    // Sends the command to the window procedure; true when the message was translated.
    bool Translate(platform::Window& window, const platform::UiMsg& msg) const;
    size_t Size() const { return m_entries.size(); }

private:
    std::vector<sAccelerator> m_entries;
};

// The client's accelerator table (client/ClientCommands.cpp).
cltAcceleratorTable LoadClientAccelerators();

// The passes begun since the program started.
UI32 MainLoopPassCount();
// One pass; the exit code once the quit message has been taken.
std::optional<int> MainLoopPass(platform::Window& window, const cltAcceleratorTable& accelerators);
// How long the loop may rest after a pass that began at passStart, now being now: in the game until
// the frame clock's next frame (not at all while a drawn frame's logic is due), before the game
// until one frame delay has passed since the pass began (the login screen is drawn once a pass);
// 0 without a main object. Input, posted messages and timers end a rest early.
UI32 MainLoopRestMs(UI32 passStart, UI32 now);
// Passes until the quit message, resting between them; its code.
int RunMainLoop(platform::Window& window, const cltAcceleratorTable& accelerators);
