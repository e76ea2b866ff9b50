#pragma once
// A window without a device, for tests and headless runs: input is what the test queues, key states
// what it sets, and text-input calls and message boxes are recorded instead of done.
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "platform/Window.h"

namespace platform {

class NullWindow : public Window {
public:
    explicit NullWindow(const WindowDesc& desc = WindowDesc());

    // Input as if from the user, taken by Peek after the posted messages.
    void QueueInput(const UiMsg& msg) { m_input.push_back(msg); }
    size_t PendingInput() const { return m_input.size(); }
    void SetKeyHeld(int virtualKey, bool held);
    void SetForeground(bool foreground) { m_foreground = foreground; }
    void SetMinimized(bool minimized) { m_minimized = minimized; }
    void SetCursorPos(int x, int y) {
        m_cursorX = x;
        m_cursorY = y;
    }
    bool MouseCaptured() const { return m_captured; }
    // The text-input calls, in order.
    struct TextInputCall {
        bool start;  // StartTextInput, else SetTextInputRect
        TextInputRect rect;
    };
    const std::vector<TextInputCall>& TextInputCalls() const { return m_textInput; }

    struct Box {
        std::string caption;
        std::string text;
    };
    const std::vector<Box>& Boxes() const { return m_boxes; }
    // Questions are kept with the boxes; each takes (and removes) the first scripted answer, No once
    // none is left.
    std::vector<bool> clYesNoAnswers;
    // As a display without message boxes: boxes and questions are kept but not shown (MessageBox
    // gives 0, Ask NotShown) and take no answer.
    bool bNoBoxes = false;
    size_t Questions() const { return m_questions; }
    // The FlashWindow calls, in order (true = invert).
    const std::vector<bool>& Flashes() const { return m_flashes; }
    const std::string& Title() const { return m_title; }
    bool FullScreen() const { return m_fullScreen; }

    void Show() override { m_shown = true; }
    bool IsShown() const override { return m_shown; }
    void Hide() override { m_shown = false; }
    void SetClientSize(int width, int height) override {
        m_width = width;
        m_height = height;
    }
    bool GetClientSize(int& width, int& height) const override {
        width = m_width;
        height = m_height;
        return !m_destroyed;
    }
    void SetPosition(int x, int y) override {
        m_x = x;
        m_y = y;
    }
    void Focus() override { m_focused = true; }
    int X() const { return m_x; }
    int Y() const { return m_y; }
    bool Focused() const { return m_focused; }
    void Destroy() override {
        m_destroyed = true;
        m_shown = false;
        m_input.clear();
    }
    bool IsDestroyed() const override { return m_destroyed; }
    bool IsForeground() const override { return m_foreground; }
    bool IsMinimized() const override { return m_minimized; }
    void Minimize() override { m_minimized = true; }
    void FlashWindow(bool invert) override { m_flashes.push_back(invert); }
    bool IsKeyHeld(int virtualKey) const override { return m_held.count(virtualKey) != 0; }
    bool GetCursorPos(int& x, int& y) const override {
        x = m_cursorX;
        y = m_cursorY;
        return !m_destroyed;
    }
    void SetMouseCapture(bool capture) override { m_captured = capture; }
    void StartTextInput(const TextInputRect& rect) override { m_textInput.push_back({true, rect}); }
    void SetTextInputRect(const TextInputRect& rect) override { m_textInput.push_back({false, rect}); }
    int MessageBox(const char* caption, const char* text) override;
    Answer Ask(const char* caption, const char* text) override;

protected:
    bool PollInput(UiMsg& msg) override;
    void WaitInput(uint32_t timeoutMs) override;

private:
    std::deque<UiMsg> m_input;
    std::set<int> m_held;
    std::vector<Box> m_boxes;
    size_t m_questions = 0;
    std::vector<bool> m_flashes;
    std::vector<TextInputCall> m_textInput;
    std::string m_title;
    bool m_fullScreen = false;
    bool m_shown = false;
    bool m_destroyed = false;
    bool m_foreground = true;
    bool m_minimized = false;
    bool m_captured = false;
    int m_cursorX = 0;
    int m_cursorY = 0;
    int m_width = 0;
    int m_height = 0;
    int m_x = 0;
    int m_y = 0;
    bool m_focused = false;
};

// A factory of null windows that keeps the last one made, for tests that look at it afterwards.
WindowFactory NullWindowFactory(NullWindow** made = nullptr);

}  // namespace platform
