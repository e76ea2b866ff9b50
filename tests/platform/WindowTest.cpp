/*
 * Checks how SDL events become the UiMsg messages that a Window gives out through Peek, and tests
 * the keyboard device, clipboard, timers, desktop size and quit signals around it. The
 * SdlWindowTest cases push hand-made events into SDL's queue, then empty the window and compare
 * codes, parameters and order. The queue and timer tests use NullWindow, a fake clock or times
 * passed in directly, so that due times are exact. Several cases change state shared by the whole
 * process, such as the clock, the code page or the desktop size, so each change has to be undone
 * for the tests that follow.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <csignal>
#include <string>
#include <utility>
#include <vector>

#include "platform/Clock.h"
#include "platform/Clipboard.h"
#include "platform/CodePage.h"
#include "platform/InputMethod.h"
#include "platform/NullWindow.h"
#include "platform/QuitSignals.h"
#include "platform/Presenter.h"
#include "platform/SdlWindow.h"
#include "platform/Window.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/ScopedEnv.h"

using namespace platform;

namespace {

// An SDL window on SDL's dummy video driver, with helpers that push SDL events at it.
class SdlWindowTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, so the tests can use window and id
    // without checking them.
    void SetUp() override {
        std::string error;
        window = CreateSdlWindow(WindowDesc{}, &error);
        ASSERT_TRUE(window) << error;
        ASSERT_NE(window->Native(), nullptr);
        id = SDL_GetWindowID(window->Native());
        Drain();  // whatever the driver said about the new window
    }

    void Drain() {
        UiMsg m;
        while (window->Peek(m)) {}
    }
    // Empties the whole queue and drops every message with another code, so two codes can't be
    // taken from one batch by two calls. Use TakeAll where order, or the absence of other
    // messages, matters.
    std::vector<UiMsg> Take(uint32_t code) {
        std::vector<UiMsg> out;
        UiMsg m;
        while (window->Peek(m))
            if (m.code == code) out.push_back(m);
        return out;
    }
    std::vector<UiMsg> TakeAll() {
        std::vector<UiMsg> out;
        UiMsg m;
        while (window->Peek(m)) out.push_back(m);
        return out;
    }

    // Only queues the event; the window translates it when Peek is called. The modifiers travel in
    // the event itself, since SDL_PushEvent doesn't change SDL's own keyboard state. A failed
    // ASSERT in this helper leaves the helper, not the test that called it.
    void Key(SDL_Keycode key, SDL_Scancode scan, Uint16 mod, bool down = true) {
        SDL_Event e = {};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = id;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = scan;
        e.key.keysym.mod = mod;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    // clicks stands for SDL's own count of presses in quick succession: 1 for a single click, 2
    // for the second of a pair.
    void Button(Uint8 button, bool down, Uint8 clicks, int x, int y) {
        SDL_Event e = {};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = id;
        e.button.button = button;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = clicks;
        e.button.x = x;
        e.button.y = y;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }

    // Declared before window, so it is set before SetUp creates the window and is undone only
    // after the window has gone.
    testsupport::ScopedEnv driver{"SDL_VIDEODRIVER", "dummy"};
    std::unique_ptr<Window> window;
    Uint32 id = 0;
};

}  // namespace

TEST_F(SdlWindowTest, CtrlLettersGiveTheirControlCharactersAsKeyboardInput) {
    // The expected character is the letter's place in the alphabet: C is the 3rd letter, X the
    // 24th and V the 22nd.
    const struct {
        SDL_Keycode key;
        SDL_Scancode scan;
        uintptr_t ch;
    } cases[] = {{SDLK_c, SDL_SCANCODE_C, 3}, {SDLK_x, SDL_SCANCODE_X, 24}, {SDLK_v, SDL_SCANCODE_V, 22}};
    for (const auto& c : cases) {
        Key(c.key, c.scan, KMOD_LCTRL);
        const std::vector<UiMsg> all = TakeAll();
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[0].code, WM_KEYDOWN);
        // SDL's letter key codes are lower-case ASCII while virtual keys are upper-case: SDLK_c is
        // 99, and 99 - 97 + 65 gives 67, which is 'C'.
        EXPECT_EQ(all[0].wParam, static_cast<uintptr_t>(c.key - 'a' + 'A'));
        EXPECT_EQ(all[1].code, WM_CHAR);
        EXPECT_EQ(all[1].wParam, c.ch);
        EXPECT_GE(all[1].lParam, 16);  // not taken for a synthesised character
    }
}

TEST_F(SdlWindowTest, KeysGiveVirtualKeysAndTheCharactersOfEditingKeys) {
    const struct {
        SDL_Keycode key;
        SDL_Scancode scan;
        uintptr_t vk;
        uintptr_t ch;  // 0: no character
    } cases[] = {
        {SDLK_RETURN, SDL_SCANCODE_RETURN, VK_RETURN, 13}, {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, VK_BACK, 8},
        {SDLK_TAB, SDL_SCANCODE_TAB, VK_TAB, 9},           {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, VK_ESCAPE, 27},
        {SDLK_F11, SDL_SCANCODE_F11, VK_F11, 0},           {SDLK_INSERT, SDL_SCANCODE_INSERT, VK_INSERT, 0},
        {SDLK_a, SDL_SCANCODE_A, 'A', 0},                  {SDLK_7, SDL_SCANCODE_7, '7', 0},
    };
    for (const auto& c : cases) {
        Key(c.key, c.scan, KMOD_NONE);
        Key(c.key, c.scan, KMOD_NONE, false);
        const std::vector<UiMsg> all = TakeAll();
        // A key with a character gives down, character and up; the others give down and up. Plain
        // letters and digits belong to the second group, because their characters come from
        // SDL_TEXTINPUT events and none is pushed here.
        ASSERT_EQ(all.size(), c.ch ? 3u : 2u) << c.vk;
        EXPECT_EQ(all[0].code, WM_KEYDOWN);
        EXPECT_EQ(all[0].wParam, c.vk);
        if (c.ch) {
            EXPECT_EQ(all[1].code, WM_CHAR);
            EXPECT_EQ(all[1].wParam, c.ch);
        }
        EXPECT_EQ(all.back().code, WM_KEYUP);
        EXPECT_EQ(all.back().wParam, c.vk);
    }
}

TEST_F(SdlWindowTest, AltMakesSystemKeysWithoutCharacters) {
    // The event carries no modifier, yet Alt's own press must already count as a system key.
    Key(SDLK_LALT, SDL_SCANCODE_LALT, KMOD_NONE);
    Key(SDLK_q, SDL_SCANCODE_Q, KMOD_LALT);
    Key(SDLK_q, SDL_SCANCODE_Q, KMOD_LALT, false);
    const std::vector<UiMsg> all = TakeAll();
    // Exactly three messages for three events: the count is what shows that Alt+Q adds no
    // character message.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].code, WM_SYSKEYDOWN);
    EXPECT_EQ(all[0].wParam, static_cast<uintptr_t>(VK_MENU));
    EXPECT_EQ(all[1].code, WM_SYSKEYDOWN);
    EXPECT_EQ(all[1].wParam, static_cast<uintptr_t>('Q'));
    EXPECT_EQ(all[2].code, WM_SYSKEYUP);
}

// What a message handler sees: the message and the input context while it is handled.
struct Seen {
    UiMsg msg;
    std::string composition;
    std::string attributes;
    std::string result;
};

TEST_F(SdlWindowTest, TypedTextGivesOneByteCharactersAndDoubleByteResults) {
    // The code page decides what the typed UTF-8 is converted to, so it must be set before the
    // event is read. In CP949 this syllable takes two bytes.
    testsupport::CodePageScope korean(CodePage::CP949);
    SDL_Event e = {};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = id;
    // One SDL event carries both characters, and the window has to split it into two messages of
    // different kinds.
    SDL_strlcpy(e.text.text, "a\xEB\xB0\x94", sizeof e.text.text);  // "a" and one Hangul syllable
    Push(e);
    std::vector<Seen> seen;
    UiMsg m;
    while (window->Peek(m)) seen.push_back({m, GetInputContext().composition, "", GetInputContext().result});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].msg.code, WM_CHAR);
    EXPECT_EQ(seen[0].msg.wParam, static_cast<uintptr_t>('a'));
    EXPECT_GE(seen[0].msg.lParam, 16);
    // a double-byte character never arrives as two character bytes
    EXPECT_EQ(seen[1].msg.code, WM_IME_COMPOSITION);
    EXPECT_EQ(seen[1].msg.lParam, GCS_RESULTSTR);
    EXPECT_EQ(seen[1].result, Utf8ToAnsi("\xEB\xB0\x94"));
    EXPECT_EQ(seen[1].result.size(), 2u);
}

TEST_F(SdlWindowTest, ACompositionStartsChangesAndEndsWithItsResult) {
    testsupport::CodePageScope korean(CodePage::CP949);
    // Stands in for an input method reporting its unfinished text; start and length are passed on
    // in SDL's own fields.
    auto editing = [&](const char* utf8, int start, int length) {
        SDL_Event e = {};
        e.type = SDL_TEXTEDITING;
        e.edit.windowID = id;
        SDL_strlcpy(e.edit.text, utf8, sizeof e.edit.text);
        e.edit.start = start;
        e.edit.length = length;
        Push(e);
    };
    editing("\xE3\x85\x8E", 1, 0);  // the jamo h
    editing("\xED\x95\x98", 1, 0);  // the syllable ha
    SDL_Event commit = {};
    commit.type = SDL_TEXTINPUT;
    commit.text.windowID = id;
    SDL_strlcpy(commit.text.text, "\xED\x95\x98", sizeof commit.text.text);
    Push(commit);
    editing("", 0, 0);  // the input method empties its composition: it has already ended
    std::vector<Seen> seen;
    UiMsg m;
    // The context is copied right after each Peek because it belongs to the message being handled;
    // read after the loop, it would show only the last state.
    while (window->Peek(m)) {
        const InputContext& c = GetInputContext();
        seen.push_back({m, c.composition, c.attributes, c.result});
    }
    const std::string jamo = Utf8ToAnsi("\xE3\x85\x8E"), syllable = Utf8ToAnsi("\xED\x95\x98");
    // Four events give five messages: the first edit gives a start and a composition, the second a
    // composition, the commit a result and an end, and the final empty edit nothing.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].msg.code, WM_IME_STARTCOMPOSITION);
    EXPECT_EQ(seen[1].msg.code, WM_IME_COMPOSITION);
    EXPECT_EQ(seen[1].msg.lParam, GCS_COMPSTR | GCS_COMPATTR);
    EXPECT_EQ(seen[1].composition, jamo);
    // There is one attribute per byte of the converted text, not per character, so a two-byte jamo
    // has two zero bytes.
    EXPECT_EQ(seen[1].attributes, std::string(jamo.size(), '\0'));
    EXPECT_EQ(seen[2].msg.code, WM_IME_COMPOSITION);
    EXPECT_EQ(seen[2].composition, syllable);
    EXPECT_EQ(seen[3].msg.code, WM_IME_COMPOSITION);
    EXPECT_EQ(seen[3].msg.lParam, GCS_RESULTSTR);
    EXPECT_EQ(seen[3].result, syllable);
    // The composition must already be empty when the result arrives, or a handler that draws both
    // would show the syllable twice.
    EXPECT_EQ(seen[3].composition, "");
    EXPECT_EQ(seen[4].msg.code, WM_IME_ENDCOMPOSITION);
}

TEST_F(SdlWindowTest, TheWindowIsTheKeyboardDeviceAndItsClipboardIsSdlsWhileItIsOpen) {
    testsupport::CodePageScope korean(CodePage::CP949);
    EXPECT_TRUE(IsKeyboardDevice(window.get()));
    GetKeyboardDevice().StartTextInput(TextInputRect{10, 20, 1, 14});
    GetKeyboardDevice().SetTextInputRect(TextInputRect{30, 20, 1, 14});
    EXPECT_TRUE(SDL_IsTextInputActive());
    const std::string hangul = Utf8ToAnsi("\xEB\xB0\x94\xEB\x8B\xA4");
    // Callers pass text in the current code page, while SDL's clipboard holds UTF-8. The checks
    // below look at SDL's side directly and then read the text back through the interface, so both
    // conversions are covered.
    ASSERT_TRUE(GetClipboard().SetText(hangul));
    EXPECT_FALSE(GetMemoryClipboard().HasText());
    char* utf8 = SDL_GetClipboardText();
    ASSERT_NE(utf8, nullptr);
    EXPECT_STREQ(utf8, "\xEB\xB0\x94\xEB\x8B\xA4");
    // SDL_GetClipboardText allocates the string it returns, and the caller frees it with SDL_free.
    SDL_free(utf8);
    std::string back;
    ASSERT_TRUE(GetClipboard().GetText(&back));
    EXPECT_EQ(back, hangul);
    // Destroying the window must also withdraw it as keyboard device and clipboard; otherwise the
    // calls below would reach an object that no longer exists.
    window.reset();
    EXPECT_FALSE(GetKeyboardDevice().IsKeyHeld(VK_SHIFT));  // the null device again
    EXPECT_TRUE(GetClipboard().SetText("x"));
    EXPECT_TRUE(GetMemoryClipboard().HasText());
}

TEST(NullWindowTest, RecordsTheTextInputCallsAndIsTheKeyboardDevice) {
    NullWindow w;
    ASSERT_TRUE(IsKeyboardDevice(&w));
    w.SetKeyHeld(VK_SHIFT, true);
    EXPECT_TRUE(GetKeyboardDevice().IsKeyHeld(VK_SHIFT));
    GetKeyboardDevice().StartTextInput(TextInputRect{1, 2, 1, 14});
    GetKeyboardDevice().SetTextInputRect(TextInputRect{8, 2, 1, 14});
    // Both calls land in one list in the order made, and the start flag tells StartTextInput from
    // a later move of the rectangle.
    ASSERT_EQ(w.TextInputCalls().size(), 2u);
    EXPECT_TRUE(w.TextInputCalls()[0].start);
    EXPECT_FALSE(w.TextInputCalls()[1].start);
    EXPECT_EQ(w.TextInputCalls()[1].rect.x, 8);
}

TEST_F(SdlWindowTest, ASecondClickIsADoubleClick) {
    Button(SDL_BUTTON_LEFT, true, 1, 10, 20);
    Button(SDL_BUTTON_LEFT, false, 1, 10, 20);
    Button(SDL_BUTTON_LEFT, true, 2, 10, 20);
    Button(SDL_BUTTON_LEFT, false, 2, 10, 20);
    // No earlier right press was pushed, so the double click can only come from the click count in
    // the event, not from presses the window remembers. A release stays a plain button-up even
    // with a count of 2.
    Button(SDL_BUTTON_RIGHT, true, 2, 3, 4);
    const std::vector<UiMsg> all = TakeAll();
    std::vector<uint32_t> codes;
    for (const UiMsg& m : all) codes.push_back(m.code);
    EXPECT_EQ(codes, (std::vector<uint32_t>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP,
                                            WM_RBUTTONDBLCLK}));
    EXPECT_EQ(PointX(all[2].lParam), 10);
    EXPECT_EQ(PointY(all[2].lParam), 20);
    // The button bits describe the state after the event: set on the press, already clear on the
    // release.
    EXPECT_TRUE(all[0].wParam & MK_LBUTTON);
    EXPECT_FALSE(all[1].wParam & MK_LBUTTON);
}

TEST_F(SdlWindowTest, AWheelNotchIs120AndTowardTheUserNegative) {
    SDL_Event e = {};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = id;
    e.wheel.y = -1;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Push(e);
    // Two notches in one event give a single message of 2 * 120 = 240, not two messages.
    e.wheel.y = 2;
    Push(e);
    e.wheel.y = 1;
    // With the flipped direction SDL reports the opposite sign, so the window must turn it back: 1
    // becomes -1, and -1 * 120 is -120.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Push(e);
    const std::vector<UiMsg> wheel = Take(WM_MOUSEWHEEL);
    ASSERT_EQ(wheel.size(), 3u);
    EXPECT_EQ(WheelDelta(wheel[0].wParam), -120);
    EXPECT_EQ(WheelDelta(wheel[1].wParam), 240);
    EXPECT_EQ(WheelDelta(wheel[2].wParam), -120);
}

TEST_F(SdlWindowTest, WindowEventsAndPointerMoves) {
    SDL_Event e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = id;
    for (Uint8 ev : {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_FOCUS_LOST,
                     SDL_WINDOWEVENT_CLOSE}) {
        e.window.event = ev;
        Push(e);
    }
    SDL_Event move = {};
    move.type = SDL_MOUSEMOTION;
    move.motion.windowID = id;
    move.motion.x = 799;
    move.motion.y = 5;
    Push(move);
    move.motion.windowID = id + 100;  // another window's
    Push(move);
    const std::vector<UiMsg> all = TakeAll();
    // Six events were pushed, and the one with the foreign window id must give nothing.
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0].code, WM_ACTIVATEAPP);
    EXPECT_EQ(all[0].wParam, 1u);
    EXPECT_EQ(all[1].code, WM_PAINT);
    EXPECT_EQ(all[2].code, WM_ACTIVATEAPP);
    EXPECT_EQ(all[2].wParam, 0u);
    EXPECT_EQ(all[3].code, WM_CLOSE);
    EXPECT_EQ(all[4].code, WM_MOUSEMOVE);
    EXPECT_EQ(PointX(all[4].lParam), 799);
    EXPECT_EQ(PointY(all[4].lParam), 5);
}

TEST_F(SdlWindowTest, TheCursorIsSdlsMousePositionAndTheCaptureIsHarmlessWithoutFocus) {
    // The warp also queues a motion event, which is why exactly one WM_MOUSEMOVE is expected
    // below.
    SDL_WarpMouseInWindow(window->Native(), 123, 45);
    int x = 0, y = 0;
    ASSERT_TRUE(window->GetCursorPos(x, y));
    EXPECT_EQ(x, 123);
    EXPECT_EQ(y, 45);
    const std::vector<UiMsg> moves = Take(WM_MOUSEMOVE);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(PointX(moves[0].lParam), 123);
    window->SetMouseCapture(true);
    window->SetMouseCapture(false);
    // After this there is no SDL window to ask, so GetCursorPos must report failure. The capture
    // calls have nothing to compare; they pass by returning normally.
    window->Destroy();
    EXPECT_FALSE(window->GetCursorPos(x, y));
    window->SetMouseCapture(true);
}

// SDL's state runs ahead of the messages the program has taken: while a click is handled the cursor
// is where the click was, not where the pointer went after it.
TEST_F(SdlWindowTest, TheCursorIsWhereThePointerMessageBeingHandledPutsIt) {
    Button(SDL_BUTTON_LEFT, true, 1, 200, 150);
    Button(SDL_BUTTON_LEFT, false, 1, 200, 150);
    SDL_WarpMouseInWindow(window->Native(), 700, 20);  // moved on before the program reads the click
    int x = 0, y = 0;
    UiMsg m;
    // SDL's own mouse state already says 700, 20, so 200, 150 can only come from the message just
    // taken.
    ASSERT_TRUE(window->Peek(m));
    EXPECT_EQ(m.code, WM_LBUTTONDOWN);
    ASSERT_TRUE(window->GetCursorPos(x, y));
    EXPECT_EQ(std::pair(x, y), std::pair(200, 150));
    ASSERT_TRUE(window->Peek(m));
    EXPECT_EQ(m.code, WM_LBUTTONUP);
    ASSERT_TRUE(window->GetCursorPos(x, y));
    EXPECT_EQ(std::pair(x, y), std::pair(200, 150));
    // the move taken, the cursor follows
    EXPECT_EQ(Take(WM_MOUSEMOVE).size(), 1u);
    ASSERT_TRUE(window->GetCursorPos(x, y));
    EXPECT_EQ(std::pair(x, y), std::pair(700, 20));
}

// The picture scaled into the 800 x 600 window: the cursor, a mouse move and a click give the
// picture's pixel drawn under the pointer, twice as large, and letterboxed below and above.
TEST_F(SdlWindowTest, PointerPointsAreThePicturesPixelsWhereThePresenterDrawsIt) {
    struct sCase {
        int pictureWidth, pictureHeight, windowX, windowY, x, y;
    };
    // A 400 x 300 picture fills the window at twice its size, so 200, 100 becomes 100, 50. A 400 x
    // 200 one is drawn 800 x 400 with bars of 100 above and below: y 300 gives (300 - 100) / 2 =
    // 100, and y 50 gives (50 - 100) / 2 = -25. A point in a bar therefore lies outside the
    // picture and isn't clamped to its edge.
    for (const sCase& c : {sCase{400, 300, 200, 100, 100, 50}, sCase{400, 200, 200, 300, 100, 100},
                           sCase{400, 200, 10, 50, 5, -25}, sCase{800, 600, 123, 45, 123, 45}}) {
        SCOPED_TRACE(::testing::Message() << c.pictureWidth << "x" << c.pictureHeight);
        platform::Presenter presenter(window->Native());
        ASSERT_TRUE(presenter.Open(c.pictureWidth, c.pictureHeight, false)) << SDL_GetError();
        // Opening the presenter may queue window messages, and they are cleared so that only the
        // warp's move is left to count.
        Drain();
        SDL_WarpMouseInWindow(window->Native(), c.windowX, c.windowY);
        const std::vector<UiMsg> moves = Take(WM_MOUSEMOVE);
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(PointX(moves[0].lParam), c.x);
        EXPECT_EQ(PointY(moves[0].lParam), c.y);
        int x = 0, y = 0;
        ASSERT_TRUE(window->GetCursorPos(x, y));
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        // The click is pushed in window coordinates, like the warp, and must go through the same
        // conversion as the move.
        Button(SDL_BUTTON_LEFT, true, 1, c.windowX, c.windowY);
        const std::vector<UiMsg> downs = Take(WM_LBUTTONDOWN);
        ASSERT_FALSE(downs.empty());
        EXPECT_EQ(PointX(downs[0].lParam), c.x);
        EXPECT_EQ(PointY(downs[0].lParam), c.y);
    }
}

TEST_F(SdlWindowTest, ADestroyedWindowStillGivesPostedMessages) {
    // The quit message is posted to the window's own queue and must survive Destroy with its exit
    // code. The key press, which is input for the window, must be gone.
    window->PostQuit(3);
    Key(SDLK_a, SDL_SCANCODE_A, KMOD_NONE);
    window->Destroy();
    EXPECT_TRUE(window->IsDestroyed());
    EXPECT_EQ(window->Native(), nullptr);
    UiMsg m;
    ASSERT_TRUE(window->Peek(m));
    EXPECT_EQ(m.code, WM_QUIT);
    EXPECT_EQ(m.wParam, 3u);
    EXPECT_FALSE(window->Peek(m));
}

TEST(SdlDesktop, TheDummyDriverHasADesktopAndAFakeOneOverridesIt) {
    // This test doesn't use the fixture, so it has to choose the dummy driver itself.
    testsupport::ScopedEnv driver{"SDL_VIDEODRIVER", "dummy"};
    const DesktopSize real = Desktop::Size();
    EXPECT_GT(real.width, 0);
    EXPECT_GT(real.height, 0);
    // The fake size hides the real one until it is cleared. It is shared state, so leaving it set
    // would change what later tests see.
    Desktop::SetFakeSize(1024, 599);
    EXPECT_EQ(Desktop::Size().width, 1024);
    EXPECT_EQ(Desktop::Size().height, 599);
    Desktop::ClearFakeSize();
    EXPECT_EQ(Desktop::Size().width, real.width);
}

TEST(WindowQueue, PostedMessagesComeBeforeInputAndTimersLast) {
    SetFakeClock(1000);
    NullWindow w;
    // Set at 1000 with a period of 100, the timer falls due at 1100, exactly where the clock is
    // moved to below. Timer, key and command are queued in the reverse of the expected order, so
    // the result can't be mere arrival order.
    w.SetTimer(7, 100);
    w.QueueInput(UiMsg{WM_KEYDOWN, 'A', 0});
    w.Post(UiMsg{WM_COMMAND, 5, 0});
    AdvanceFakeClock(100);
    std::vector<uint32_t> codes;
    UiMsg m;
    while (w.Peek(m)) codes.push_back(m.code);
    EXPECT_EQ(codes, (std::vector<uint32_t>{WM_COMMAND, WM_KEYDOWN, WM_TIMER}));
    ClearFakeClock();
}

TEST(WindowQueue, AMessageWaitedForStaysForTheNextPeekInItsOrder) {
    NullWindow window;
    // With nothing queued and no time allowed, the wait must return false at once.
    EXPECT_FALSE(window.WaitReady(0));
    window.QueueInput(UiMsg{WM_KEYDOWN, 'A', 0});
    window.QueueInput(UiMsg{WM_KEYUP, 'A', 0});
    // Waiting may look at the queue but not take from it or reorder it: the key-down must still
    // come before the key-up.
    EXPECT_TRUE(window.WaitReady(1000));
    UiMsg m;
    ASSERT_TRUE(window.Peek(m));
    EXPECT_EQ(m.code, static_cast<uint32_t>(WM_KEYDOWN));
    ASSERT_TRUE(window.Peek(m));
    EXPECT_EQ(m.code, static_cast<uint32_t>(WM_KEYUP));
}

TEST(WindowQueue, ATimerGivesOneMessageHoweverLateAndCountsOnFromThen) {
    Timers t;
    // The arguments are id, period and current time, so timer 1 is first due at 2000 and timer 2
    // at 50.
    t.Set(1, 2000, 0);
    t.Set(2, 50, 0);
    uintptr_t id = 0;
    EXPECT_FALSE(t.TakeDue(49, id));
    EXPECT_EQ(t.MsUntilNext(49), 1u);
    // Both timers are overdue at 5000. Each call gives out one of them, and timer 1 comes first
    // although timer 2 fell due earlier.
    ASSERT_TRUE(t.TakeDue(5000, id));
    EXPECT_EQ(id, 1u);
    ASSERT_TRUE(t.TakeDue(5000, id));
    EXPECT_EQ(id, 2u);
    EXPECT_FALSE(t.TakeDue(5000, id));  // one message each, however many periods passed
    // The next due time counts from when the message was taken: 5000 + 50 = 5050, so 5049 is still
    // too early.
    EXPECT_FALSE(t.TakeDue(5049, id));
    ASSERT_TRUE(t.TakeDue(5050, id));
    EXPECT_EQ(id, 2u);
    t.Set(2, 10, 5050);  // setting again replaces it
    t.Kill(1);
    EXPECT_FALSE(t.TakeDue(6999, id) && id == 1);
    // the 32-bit clock wraps
    Timers w;
    // Due after 100 ms: 16 of them reach the wrap and the other 84 end at 0x54. At 0x0F only 31
    // have passed. Comparing raw clock values instead of elapsed time would fail here.
    w.Set(3, 100, 0xFFFFFFF0u);
    EXPECT_FALSE(w.TakeDue(0x0000000Fu, id));
    EXPECT_TRUE(w.TakeDue(0x00000054u, id));
}

TEST(QuitSignals, SigtermAndSigintRaiseTheRequestOnce) {
    // Must come before the raises, because the default action of both signals ends the process.
    // std::raise returns only after the handler has run, so the request can be checked without
    // waiting.
    InstallQuitSignals();
    EXPECT_FALSE(TakeQuitSignal());
    std::raise(SIGTERM);
    EXPECT_TRUE(TakeQuitSignal());
    // Taking the request clears it, so one signal can't be answered twice.
    EXPECT_FALSE(TakeQuitSignal());
    std::raise(SIGINT);
    EXPECT_TRUE(TakeQuitSignal());
    RestoreQuitSignals();
}
