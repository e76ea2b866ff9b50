/*
 * Plays scripted input and answers back to the program and records what it was asked to show.
 * Windows made through the factory belong to the caller, with a plain pointer left behind for
 * inspection.
 */
#include "platform/NullWindow.h"

#include <algorithm>

#include "platform/Clock.h"

namespace platform {

NullWindow::NullWindow(const WindowDesc& desc)
    : m_title(desc.title), m_fullScreen(desc.fullScreen), m_shown(desc.shown), m_width(desc.width),
      m_height(desc.height) {}

void NullWindow::SetKeyHeld(int virtualKey, bool held) {
    if (held) m_held.insert(virtualKey);
    else m_held.erase(virtualKey);
}

int NullWindow::MessageBox(const char* caption, const char* text) {
    m_boxes.push_back(Box{caption ? caption : "", text ? text : ""});
    return bNoBoxes ? 0 : 1;
}

Window::Answer NullWindow::Ask(const char* caption, const char* text) {
    m_boxes.push_back(Box{caption ? caption : "", text ? text : ""});
    ++m_questions;
    // The question is already recorded and counted here, but the scripted answers stay for later
    // questions.
    if (bNoBoxes) return Answer::NotShown;
    if (clYesNoAnswers.empty()) return Answer::No;
    const bool answer = clYesNoAnswers.front();
    clYesNoAnswers.erase(clYesNoAnswers.begin());
    return answer ? Answer::Yes : Answer::No;
}

bool NullWindow::PollInput(UiMsg& msg) {
    if (m_input.empty()) return false;
    msg = m_input.front();
    m_input.pop_front();
    return true;
}

// A wait of 1000 ms sleeps 5 ms, which keeps headless loops quick without spinning.
void NullWindow::WaitInput(uint32_t timeoutMs) { SleepMs(std::min<uint32_t>(timeoutMs, 5)); }

WindowFactory NullWindowFactory(NullWindow** made) {
    // The variable behind made must outlive the factory, and its pointer is good just as long as
    // the returned window lives.
    return [made](const WindowDesc& desc, std::string*) -> std::unique_ptr<Window> {
        auto window = std::make_unique<NullWindow>(desc);
        if (made) *made = window.get();
        return window;
    };
}

}  // namespace platform
