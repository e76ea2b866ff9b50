// Copy and paste between two edit boxes through SDL's clipboard on a real (virtual) X display.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "interface/CEditBox.h"
#include "platform/Clipboard.h"
#include "platform/CodePage.h"
#include "platform/InputMethod.h"
#include "platform/SdlClipboard.h"
#include "platform/UiMsg.h"
#include "tests/interface/InterfaceFixture.h"
#include "tests/support/CodePageScope.h"

using namespace interfacetest;
using namespace platform;

namespace {

// Takes text from one box to another through a single SdlClipboard, checking that SDL holds it as
// UTF-8 and that the second box ends up with the first one's CP949 bytes. The fixture starts SDL's
// video subsystem, which SDL's clipboard needs, before a test and shuts it down afterwards.
class EditBoxSdlClipboard : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        // Must precede the initialisation, which is when SDL reads it.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SetClipboard(&clipboard);
    }
    void TearDown() override {
        SetClipboard(nullptr);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        InterfaceTest::TearDown();
    }
    SdlClipboard clipboard;
};

bool Char(CEditBox& b, uintptr_t c) {
    // Not below 16, so the box takes the character as typed.
    intptr_t l = 0x10001;
    return b.CharProc(WM_CHAR, &c, &l);
}

}  // namespace

TEST_F(EditBoxSdlClipboard, TwoHangulSyllablesCopiedFromOneBoxPasteIntoAnother) {
    testsupport::CodePageScope korean(CodePage::CP949);
    TestDialog* d = TestDialog::Make("d", 5, 100, 100, 400, 300);
    const std::string syllables = "\xB0\xA1\xB3\xAA";  // two Hangul syllables in CP949
    CEditBox from(d), to(d);
    from.Create(7, "", "", 0, false, 1, 10, 10, 200, 20, 200, 20, false, false);
    to.Create(8, "", "", 0, false, 1, 10, 40, 200, 20, 200, 20, false, false);
    from.SetText(syllables.c_str());
    // SetText leaves the caret at the end, where Shift+End would select nothing.
    from.SetCaret(0);
    // select all with Shift+End through a keyboard that holds Shift
    struct Shift : KeyboardDevice {
        bool IsKeyHeld(int vk) const override { return vk == VK_SHIFT; }
        void StartTextInput(const TextInputRect&) override {}
        void SetTextInputRect(const TextInputRect&) override {}
    } shift;
    SetKeyboardDevice(&shift);
    uintptr_t end = VK_END;
    intptr_t l = 0x10001;
    from.KeyProc(WM_KEYDOWN, &end, &l);
    // The keyboard is a local, so it is removed before the first assertion that could return
    // early.
    SetKeyboardDevice(nullptr);
    ASSERT_TRUE(from.HasSelection());
    ASSERT_TRUE(Char(from, 3));
    // what SDL holds is UTF-8
    char* utf8 = SDL_GetClipboardText();
    ASSERT_NE(utf8, nullptr);
    // Four CP949 bytes become six in UTF-8. A failed EXPECT goes on, so the string is still freed.
    EXPECT_EQ(std::string(utf8), AnsiToUtf8(syllables));
    SDL_free(utf8);
    // 22 is Ctrl+V, as 3 above is Ctrl+C.
    ASSERT_TRUE(Char(to, 22));
    EXPECT_EQ(std::string(to.GetText()), syllables);
}
